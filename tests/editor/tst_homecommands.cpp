// The home tree's context menu per kind of item (built, not run), the right
// click, and the item commands it offers.

#include "common/scriptedprompts.h"
#include "homecmds_fixture.h"

#include "editor/formrules.h"
#include "editor/homecommands.h"
#include "model/ioxml.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// "slot" per entry, "-" per separator, "moveTo[room, ...]" for the submenu;
// a disabled entry gets " off: <tooltip>".
QStringList describe(const QMenu *menu)
{
    // Yields one string per action in menu order, so position n here is also menu->actions()[n].
    // Tests rely on this when they read value(1) and then open that same action's submenu.
    QStringList out;
    for (QAction *a : menu->actions()) {
        QString line;
        if (a->isSeparator())
            line = QStringLiteral("-");
        else if (QMenu *sub = a->menu()) {
            // The rooms are listed by their visible text, because the submenu entries differ in
            // text and data rather than in a slot name. A submenu without entries comes out as
            // "moveTo[]".
            QStringList rooms;
            for (QAction *r : sub->actions())
                rooms << r->text();
            line = QStringLiteral("moveTo[%1]").arg(rooms.join(QStringLiteral(", ")));
        } else
            line = a->objectName();
        // Applied after the branches above, so a disabled submenu gets its tooltip too, as in
        // "moveTo[] off: Moves with its device". Separators are left out to keep "-" exact.
        if (!a->isSeparator() && !a->isEnabled())
            line += QStringLiteral(" off: ") + a->toolTip();
        out << line;
    }
    return out;
}

// Finds a top-level entry by object name, which is also the name of the slot it runs. It does not
// look into submenus, and returns null when no entry matches.
QAction *entry(const QMenu *menu, const QString &name)
{
    for (QAction *a : menu->actions())
        if (a->objectName() == name)
            return a;
    return nullptr;
}

} // namespace

// Slots of the page that the menu entries run.
class Receiver : public QObject
{
    Q_OBJECT
public:
    // Names in the order the slots ran. Tests compare the whole list, so a slot that runs twice,
    // or an extra one, fails as well as a missing one.
    QStringList ran;
public slots:
    void goSelectRule() { ran << QStringLiteral("goSelectRule"); }
    void deleteItem() { ran << QStringLiteral("deleteItem"); }
    void showPropertiesItem() { ran << QStringLiteral("showPropertiesItem"); }
    void moveIOToRoom() { ran << QStringLiteral("moveIOToRoom"); }
    void itemLightOn() { ran << QStringLiteral("itemLightOn"); }
};

// The usual course of a test is: create model objects in the room "living", call fillTree() to
// show them, set the page's context item, run a command, then check model, page and recorded
// dialogs. HomeFixture supplies the page, the tree and the scripted dialog openers. The kitchen is
// a spare room, outside the room list until a test adds it.
class TestHomeCommands : public QObject, private HomeFixture
{
    Q_OBJECT

    Room *kitchen = nullptr;

    // Builds the menu without receiver or parent, so the unique_ptr is its sole owner and nothing
    // can be run from it. The text description outlives the menu.
    QStringList menuOf(QTreeWidgetItem *item)
    {
        std::unique_ptr<QMenu> menu(HomeCommands::buildPopupMenu(item, nullptr, nullptr));
        return describe(menu.get());
    }

private slots:
    // Runs once for the whole class, while init() and cleanup() run around every test function and
    // again for every data row.
    void initTestCase() { ScriptedPrompts::enable(); }

    void init()
    {
        // The kitchen is created after the home and not added to it, so a test starts with a
        // single room and therefore without "Move to..." entries.
        setUpHome(false);
        kitchen = new Room("Kitchen", "cuisine");
    }

    // Ownership of the kitchen depends on the test: once in the room list it belongs to the list,
    // otherwise it is deleted here. The check must come before tearDownHome(), while the list is
    // still as the test left it.
    void cleanup()
    {
        // Only the tests that need a second room hand the kitchen to the list.
        if (!RoomList::instance()->containsRoom(kitchen))
            delete kitchen;
        kitchen = nullptr;
        tearDownHome();
    }

    // Each row gives an IO type, whether it is created as an input, and the full expected menu.
    // With one room in the home, no row contains a "moveTo" entry.
    void menus_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("input");
        QTest::addColumn<QStringList>("entries");
        // The trailing comma matters, since the body is appended directly before the split. With
        // the body "showPropertiesItem" the result is four entries: goSelectRule, deleteItem, "-",
        // showPropertiesItem.
        const QString head = QStringLiteral("goSelectRule,deleteItem,-,");
        auto list = [&](const QString &body) { return (head + body).split(QLatin1Char(',')); };
        QTest::newRow("digital light") << "WODigital" << false
                                       << list("itemLightOn,itemLightOff,-,showPropertiesItem");
        QTest::newRow("dali") << "WODali" << false << list("itemLightOn,itemLightOff,-,showPropertiesItem");
        QTest::newRow("dali rgb") << "WODaliRVB" << false << list("itemLightOn,itemLightOff,-,showPropertiesItem");
        // A shutter offers conversion to the other kind only: a standard one to smart, and a smart
        // one, in the next row, back to standard. The movement entries are the same for both.
        QTest::newRow("shutter") << "WOVolet" << false
                                 << list("itemConvertShutterSmart,-,itemVoletUp,itemVoletDown,itemVoletStop,-,"
                                         "showPropertiesItem");
        QTest::newRow("smart shutter") << "WOVoletSmart" << false
                                       << list("itemConvertShutterStandard,-,itemVoletUp,itemVoletDown,"
                                               "itemVoletStop,-,showPropertiesItem");
        QTest::newRow("camera") << "Axis" << false << list("itemShowCamera,-,showPropertiesItem");
        QTest::newRow("remote ui") << "RemoteUI" << false << list("openRemoteUIEditor,-,showPropertiesItem");
        QTest::newRow("time range") << "InPlageHoraire" << true << list("itemPlagesHoraires,-,showPropertiesItem");
        // The three switch types convert into one another, and each menu leaves out its own type:
        // a WIDigitalBP offers Triple and Long, but not BP.
        QTest::newRow("switch") << "WIDigitalBP" << true
                                << list("itemConvertInterTriple,itemConvertInterLong,-,showPropertiesItem");
        QTest::newRow("switch3") << "WIDigitalTriple" << true
                                 << list("itemConvertInterBP,itemConvertInterLong,-,showPropertiesItem");
        QTest::newRow("switch long") << "WIDigitalLong" << true
                                     << list("itemConvertInterBP,itemConvertInterTriple,-,showPropertiesItem");
        QTest::newRow("temperature") << "WITemp" << true << list("itemTempWizard,-,showPropertiesItem");
        // This output gets no on and off entries, unlike the other lights above, so only the
        // common entries remain.
        QTest::newRow("web light") << "WebOutputLight" << false << list("showPropertiesItem");
    }

    void menus()
    {
        QFETCH(QString, type);
        QFETCH(bool, input);
        QFETCH(QStringList, entries);
        // The IO has to exist before fillTree(), which builds the items from the model. itemOf()
        // then finds the item that stands for this IO.
        IOBase *io = makeIO(living, type.toUtf8().constData(), "X", input);
        fillTree(*page);
        QTreeWidgetItem *item = itemOf(tree.get(), io);
        // QVERIFY leaves the test function on failure, so the menu is not built for a null item.
        QVERIFY(item);
        QCOMPARE(menuOf(item), entries);
    }

    void entryTexts()
    {
        IOBase *shutter = makeIO(living, "WOVoletSmart", "S", false);
        IOBase *plain = makeIO(living, "WOVolet", "P", false);
        fillTree(*page);
        std::unique_ptr<QMenu> menu(HomeCommands::buildPopupMenu(itemOf(tree.get(), shutter), nullptr, nullptr));
        // Separators are skipped because they carry no text. The list also fixes the order of the
        // entries, not just their wording.
        QStringList texts;
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                texts << a->text();
        QCOMPARE(texts, (QStringList{"Display the associated rules", "Delete...", "Convert to normal shutter", "Up",
                                     "Down", "Stop", "Properties"}));
        // The image path is read from a property of the action, since a QIcon does not tell which
        // file it was loaded from.
        QCOMPARE(entry(menu.get(), "goSelectRule")->property("iconPath").toString(), QStringLiteral(":/img/go-last.png"));
        QCOMPARE(entry(menu.get(), "deleteItem")->property("iconPath").toString(),
                 QStringLiteral(":/img/user-trash.png"));
        QCOMPARE(entry(menu.get(), "itemVoletUp")->property("iconPath").toString(),
                 QStringLiteral(":/img/icon_shutter.png"));
        QCOMPARE(entry(menu.get(), "showPropertiesItem")->property("iconPath").toString(),
                 QStringLiteral(":/img/document-properties.png"));
        // The standard shutter is needed only for its conversion entry, whose text is the
        // counterpart of "Convert to normal shutter" above.
        std::unique_ptr<QMenu> other(HomeCommands::buildPopupMenu(itemOf(tree.get(), plain), nullptr, nullptr));
        QCOMPARE(entry(other.get(), "itemConvertShutterSmart")->text(), QStringLiteral("Convert to smart shutter"));
    }

    void roomMenuAndMoveTo()
    {
        // One output and one input, so that the move entry is checked for both kinds of IO.
        IOBase *lamp = makeIO(living, "WODigital", "Lamp", false);
        IOBase *button = makeIO(living, "WIDigitalBP", "Button", true);
        fillTree(*page);
        // One room: no "Move to...".
        QCOMPARE(menuOf(itemOf(tree.get(), living)),
                 (QStringList{"goSelectRule", "deleteItem", "-", "showPropertiesItem"}));
        QVERIFY(!menuOf(itemOf(tree.get(), lamp)).join(',').contains("moveTo"));

        // From here the list owns the kitchen, and cleanup() will leave it alone. The garage is
        // handed over at once and needs no pointer here.
        RoomList::instance()->addRoom(kitchen);
        RoomList::instance()->addRoom(new Room("Garage", "garage"));
        fillTree(*page);
        // A room's own menu stays the same however many rooms there are, since only items inside a
        // room can be moved.
        QCOMPARE(menuOf(itemOf(tree.get(), living)),
                 (QStringList{"goSelectRule", "deleteItem", "-", "showPropertiesItem"}));
        // The submenu sits between goSelectRule and deleteItem, hence index 1. The home has three
        // rooms, but Living is not offered because the lamp is already there.
        QCOMPARE(menuOf(itemOf(tree.get(), lamp)).value(1), QStringLiteral("moveTo[Kitchen, Garage]"));
        QCOMPARE(menuOf(itemOf(tree.get(), button)).value(1), QStringLiteral("moveTo[Kitchen, Garage]"));

        // Running the entry moves the IO and marks the page modified.
        Receiver receiver;
        QTreeWidgetItem *item = itemOf(tree.get(), lamp);
        // moveIOToRoom() receives only the chosen action. The IO to move comes from the page's
        // context item, so it must be set first.
        page->setContextItem(item);
        std::unique_ptr<QMenu> menu(HomeCommands::buildPopupMenu(item, &receiver, nullptr));
        QMenu *move = menu->actions().value(1)->menu();
        QVERIFY(move);
        QCOMPARE(move->title(), QStringLiteral("Move to..."));
        QAction *toKitchen = move->actions().value(0);
        // The target room travels in the action's data as a void pointer, so the move does not
        // depend on room names being unique.
        QCOMPARE(toKitchen->data().value<void *>(), static_cast<void *>(kitchen));
        QCOMPARE(toKitchen->property("iconPath").toString(), roomIcon(kitchen));
        // Triggering shows that the entry is connected to the right slot. Receiver only records
        // the call, so the move itself is made by calling the command directly below.
        toKitchen->trigger();
        QCOMPARE(receiver.ran, QStringList{"moveIOToRoom"});
        HomeCommands commands(*page);
        commands.moveIOToRoom(toKitchen);
        QVERIFY(kitchen->hasOutput(lamp));
        QVERIFY(!living->hasOutput(lamp));
        QVERIFY(page->modified);
        // The lamp's item is looked up again instead of reusing the earlier pointer, so this
        // checks where the tree shows the lamp after the move.
        QCOMPARE(roomItemOf(itemOf(tree.get(), lamp))->room, kitchen);

        // A stale action without a room does nothing.
        page->modified = false;
        QAction empty;
        // A default QAction has no data, so the room pointer read from it is null. The flag was
        // reset just before, because the real move had set it.
        commands.moveIOToRoom(&empty);
        QVERIFY(!page->modified);
    }

    void deviceMemberAndClimate()
    {
        // A second room makes moving possible in principle. Without it the move entry would be
        // missing altogether and its disabled state could not be seen.
        RoomList::instance()->addRoom(kitchen);
        Device *device = makeDevice(living, "Plug");
        IOBase *member = makeIO(living, "WODigital", "Relay", false);
        // The relay is now both an IO of the living room and a member of the device. It is the
        // membership that locks the move entry.
        device->addItem(member);
        Device *climate = makeDevice(living, "Thermostat", "climate", "thermostat");
        IOBase *level = makeIO(living, "InPlageHoraire", "Level 1", true);
        climate->addItem(level);
        // The link ties the IO's id to a level of the climate program. The tree then shows this
        // member below a program item.
        climate->links.push_back({"heat_level1", level->param("id"), ""});
        fillTree(*page);

        // A member moves with its device.
        std::unique_ptr<QMenu> memberMenu(
            HomeCommands::buildPopupMenu(itemOf(tree.get(), member), nullptr, nullptr));
        QCOMPARE(describe(memberMenu.get()).value(1), QStringLiteral("moveTo[] off: Moves with its device"));
        // QMenu hides the tooltips of its actions by default. Without this setting the user would
        // see a greyed entry but not the reason for it.
        QVERIFY(memberMenu->toolTipsVisible());

        // The device item itself.
        QTreeWidgetItem *deviceItem = itemOf(tree.get(), device);
        std::unique_ptr<QMenu> deviceMenu(HomeCommands::buildPopupMenu(deviceItem, nullptr, nullptr));
        QCOMPARE(entry(deviceMenu.get(), "deleteItem")->text(), QStringLiteral("Delete device and its IOs..."));
        // The plug is a device as well, but not a climate one, so it has no time program to edit.
        QVERIFY(!describe(deviceMenu.get()).contains("editClimateProgram"));

        // The climate device offers its time program; its program member cannot be deleted alone.
        QCOMPARE(menuOf(itemOf(tree.get(), climate)),
                 (QStringList{"goSelectRule", "moveTo[Kitchen]", "deleteItem", "-", "editClimateProgram", "-",
                              "showPropertiesItem"}));
        QTreeWidgetItem *levelItem = itemOf(tree.get(), level);
        QVERIFY(levelItem);
        std::unique_ptr<QMenu> levelMenu(HomeCommands::buildPopupMenu(levelItem, nullptr, nullptr));
        // A program member combines three sets of entries: the locked move and delete of a device
        // member, the program editor of its device, and the time range entry of its own type.
        QCOMPARE(describe(levelMenu.get()),
                 (QStringList{"goSelectRule", "moveTo[] off: Moves with its device",
                              "deleteItem off: Deleted with its device", "-", "editClimateProgram", "-",
                              "itemPlagesHoraires", "-", "showPropertiesItem"}));
        QVERIFY(levelMenu->toolTipsVisible());

        // The program item: one entry.
        auto *program = dynamic_cast<QTreeWidgetItemProgram *>(levelItem->parent());
        // The cast succeeds only if the member sits directly under a program item, so this also
        // checks the shape of the tree.
        QVERIFY(program);
        std::unique_ptr<QMenu> programMenu(HomeCommands::buildPopupMenu(program, nullptr, nullptr));
        QCOMPARE(describe(programMenu.get()), QStringList{"editClimateProgram"});
        QCOMPARE(programMenu->actions().first()->text(), QStringLiteral("Edit the time program..."));
        QCOMPARE(programMenu->actions().first()->property("iconPath").toString(),
                 QStringLiteral(":/img/icon_clock.png"));

        // The climate device is found from the program item, from a member below it and from the
        // device's own item. Another kind of device, or no item, gives null.
        QCOMPARE(HomeCommands::climateDeviceOf(program), climate);
        QCOMPARE(HomeCommands::climateDeviceOf(levelItem), climate);
        QCOMPARE(HomeCommands::climateDeviceOf(itemOf(tree.get(), climate)), climate);
        QCOMPARE(HomeCommands::climateDeviceOf(deviceItem), nullptr);
        QCOMPARE(HomeCommands::climateDeviceOf(nullptr), nullptr);

        // Properties of a program member, and a double click on the program item,
        // open the climate program.
        HomeCommands commands(*page);
        // The dialog is only watched, with no answer prepared, so both openings are recorded and
        // change nothing. That is why the page must still be unmodified at the end.
        openers.watch(QStringLiteral("DialogClimateProgram"));
        page->setContextItem(levelItem);
        commands.showPropertiesItem();
        page->setContextItem(program);
        commands.showPropertiesItem();
        QCOMPARE(openers.opened(), (QStringList{"DialogClimateProgram", "DialogClimateProgram"}));
        QCOMPARE(openers.calls[0].request.device, climate);
        QCOMPARE(openers.calls[0].request.flag, false); // writable format
        QVERIFY(!page->modified);
    }

    void climateProgramRemovesIOs()
    {
        Device *climate = makeDevice(living, "Thermostat", "climate", "proxy");
        IOBase *level1 = makeIO(living, "InPlageHoraire", "L1", true);
        IOBase *level2 = makeIO(living, "InPlageHoraire", "L2", true);
        for (IOBase *io : {level1, level2})
            climate->addItem(io);
        climate->links.push_back({"heat_level1", level1->param("id"), ""});
        climate->links.push_back({"heat_level2", level2->param("id"), ""});
        // The format is kept in the shared room list, so it is cleared again at the end of the
        // test.
        RoomList::instance()->format = QStringLiteral("3"); // newer than the tool writes
        fillTree(*page);
        page->setContextItem(itemOf(tree.get(), climate));
        openers.answer(QStringLiteral("DialogClimateProgram"), [level2](const DialogRequest &) {
            // The dialog deleted the second level's IO and then was cancelled.
            DialogOutcome o;
            // Only "changed" is set, not "accepted". The command must act on it anyway, because
            // the IO is gone even though the dialog was cancelled.
            o.changed = true;
            // The IO is deleted before the command sees this outcome, so the pointer can serve to
            // identify the removed item but must not be followed.
            o.ios = {level2};
            RoomList::instance()->deleteInput(level2);
            return o;
        });
        HomeCommands(*page).editClimateProgram();
        QCOMPARE(openers.calls.value(0).request.flag, true); // read-only
        QVERIFY(page->modified);
        // The context item is dropped after the removal, so a later command cannot act on an item
        // from before the change.
        QCOMPARE(page->contextItem(), nullptr);
        QCOMPARE(page->rulesRefreshed, 1);
        // Only the deleted IO disappears from the tree. The other level is still found.
        QVERIFY(itemOf(tree.get(), level1));
        QVERIFY(!itemOf(tree.get(), level2));
        RoomList::instance()->format.clear();
    }

    // The typed text is read as a leading whole number: blanks are skipped, a sign is accepted,
    // and reading stops at the first other character. "12abc" gives 12, and "abc" gives 0 because
    // no digit comes first.
    void propertiesRoomAndRule_data()
    {
        QTest::addColumn<QString>("hits");
        QTest::addColumn<int>("stored");
        QTest::newRow("number") << "7" << 7;
        QTest::newRow("12abc") << "12abc" << 12;
        QTest::newRow("abc") << "abc" << 0;
        QTest::newRow("leading blanks") << "  5" << 5;
        QTest::newRow("negative") << "-3" << -3;
    }

    void propertiesRoomAndRule()
    {
        QFETCH(QString, hits);
        QFETCH(int, stored);
        // The starting value 4 differs from every expected result in the rows, so a count that was
        // never stored cannot pass.
        living->hits = 4;
        fillTree(*page);
        HomeCommands commands(*page);
        openers.answer(QStringLiteral("DialogListProperties"), [hits](const DialogRequest &request) {
            DialogOutcome o;
            o.accepted = true;
            // The answer starts from what the dialog was given and overwrites single values.
            // Adding a key that exists replaces its value.
            o.params = request.params;
            o.params.add("name", "Lounge");
            o.params.add("type", "sam");
            o.params.add("hits", hits.toStdString());
            return o;
        });
        QTreeWidgetItem *roomItem = itemOf(tree.get(), living);
        page->setContextItem(roomItem);
        commands.showPropertiesItem();
        // value(0) returns a copy. Binding its member to a const reference keeps that copy alive
        // until the end of the function, so the second dialog below does not affect it.
        const DialogRequest &asked = openers.calls.value(0).request;
        // Rooms and rules share this dialog, and the kind tells them apart: 3 for the room here, 4
        // for the rule below.
        QCOMPARE(asked.kind, 3);
        QCOMPARE(asked.params.get("name"), std::string("Living"));
        QCOMPARE(asked.params.get("type"), std::string("salon"));
        QCOMPARE(asked.params.get("hits"), std::string("4"));
        QCOMPARE(living->name, std::string("Lounge"));
        QCOMPARE(living->type, std::string("sam"));
        QCOMPARE(living->hits, stored);
        // The text is read through the item fetched before the edit, so the change must reach the
        // existing item.
        QCOMPARE(roomItem->text(0), QStringLiteral("Lounge"));
        QVERIFY(page->modified);

        // A rule: name and type only, the rest untouched.
        Rule *rule = makeRule("Evening", "Lights");
        // An extra parameter that the dialog is not given. It must survive the edit, which a
        // replacement of the whole map would not allow.
        rule->params.add("enabled", "false");
        // This item lives on the stack and outside the tree. The context item is therefore cleared
        // at the end, before the item goes out of scope.
        QTreeWidgetItemRule ruleItem(rule);
        page->setContextItem(&ruleItem);
        openers.answer(QStringLiteral("DialogListProperties"), [](const DialogRequest &request) {
            DialogOutcome o;
            o.accepted = true;
            o.params = request.params;
            o.params.add("name", "Night");
            return o;
        });
        commands.showPropertiesItem();
        QCOMPARE(openers.calls.value(1).request.kind, 4);
        // Two parameters, although the rule holds at least three: "enabled" is not passed to the
        // dialog.
        QCOMPARE(openers.calls.value(1).request.params.size(), 2);
        QCOMPARE(rule->params.get("name"), std::string("Night"));
        QCOMPARE(rule->params.get("type"), std::string("Lights"));
        QCOMPARE(rule->params.get("enabled"), std::string("false"));
        page->setContextItem(nullptr);
    }

    void propertiesIO()
    {
        // Two different hosts, so that the entries in the map keyed by host can be told apart.
        IOBase *lamp = makeIO(living, "WODigital", "Lamp", false, {{"host", "10.0.0.9"}});
        IOBase *web = makeIO(living, "WebOutputLight", "Web", false, {{"host", "10.0.0.8"}});
        fillTree(*page);
        HomeCommands commands(*page);
        auto edit = [](const DialogRequest &request) {
            DialogOutcome o;
            o.accepted = true;
            o.params = request.params;
            o.params.add("name", "Renamed");
            o.params.add("wago_841", "true");
            o.params.remove("var");
            return o;
        };
        // Each queued answer serves one dialog. Two are queued for the two edits, and the third
        // call further down finds none, which counts as a cancel.
        openers.answer(QStringLiteral("DialogIOProperties"), edit);
        openers.answer(QStringLiteral("DialogIOProperties"), edit);
        // The map is static and outlives a single test, so old entries for both hosts are removed
        // before checking what this test adds.
        Havrel::wago841ByHost.erase("10.0.0.9");
        Havrel::wago841ByHost.erase("10.0.0.8");
        page->setContextItem(itemOf(tree.get(), lamp));
        commands.showPropertiesItem();
        // The flag's sense depends on the dialog: true means editable here, but read-only for the
        // climate program dialog.
        QVERIFY(openers.calls.value(0).request.flag); // editable
        QCOMPARE(lamp->param("name"), std::string("Renamed"));
        QVERIFY(!lamp->params().exists("var")); // the whole map is replaced
        // The "wago_841" value from the dialog is stored per host, so the key is the lamp's host
        // parameter and not its id.
        QCOMPARE(Havrel::wago841ByHost.at("10.0.0.9"), true);
        QVERIFY(itemOf(tree.get(), lamp)->text(0).contains(QStringLiteral("Renamed")));
        QVERIFY(page->modified);
        page->setContextItem(itemOf(tree.get(), web));
        commands.showPropertiesItem();
        QVERIFY(!Havrel::wago841ByHost.count("10.0.0.8")); // not a controller IO

        // Cancelled: nothing changes.
        page->modified = false;
        page->setContextItem(itemOf(tree.get(), lamp));
        commands.showPropertiesItem();
        // The name is still the one from the first, accepted edit. A repeated edit would show in
        // the modified flag, which was reset before.
        QCOMPARE(lamp->param("name"), std::string("Renamed"));
        QVERIFY(!page->modified);
    }

    // The editor opens only when both conditions hold: the implementation is documented and the
    // format is not too new. If either fails, the information dialog opens instead.
    void propertiesDevice_data()
    {
        QTest::addColumn<QString>("impl");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("documented") << "thermostat" << "2" << "DialogEditDevice";
        QTest::newRow("undocumented") << "nothing_known" << "" << "DialogDeviceInfo";
        QTest::newRow("newer format") << "thermostat" << "3" << "DialogDeviceInfo";
    }

    void propertiesDevice()
    {
        QFETCH(QString, impl);
        QFETCH(QString, format);
        QFETCH(QString, dialog);
        Device *device = makeDevice(living, "Dev", "generic", impl.toUtf8().constData());
        RoomList::instance()->format = format;
        fillTree(*page);
        // Prepared in every row, but used only where the editor is expected. In the other rows the
        // comparison of opened dialogs shows that it was not asked for.
        openers.answer(QStringLiteral("DialogEditDevice"), [](const DialogRequest &) {
            DialogOutcome o;
            o.accepted = true;
            o.changed = true;
            return o;
        });
        openers.watch(QStringLiteral("DialogDeviceInfo"));
        page->setContextItem(itemOf(tree.get(), device));
        HomeCommands(*page).showPropertiesItem();
        QCOMPARE(openers.opened(), QStringList{dialog});
        QCOMPARE(openers.calls[0].request.device, device);
        // The edit is the only way to modify the page here. Showing the information dialog must
        // leave it unmodified.
        QCOMPARE(page->modified, dialog == QLatin1String("DialogEditDevice"));
        RoomList::instance()->format.clear();
    }

    void itemDialogsFitTheirItems()
    {
        IOBase *range = makeIO(living, "InPlageHoraire", "Range", true);
        IOBase *camera = makeIO(living, "Axis", "Cam", false);
        IOBase *panel = makeIO(living, "RemoteUI", "Panel", false);
        IOBase *lamp = makeIO(living, "WODigital", "Lamp", false);
        fillTree(*page);
        auto accept = [](const DialogRequest &) {
            DialogOutcome o;
            o.accepted = true;
            return o;
        };
        openers.answer(QStringLiteral("DialogEditTimeRange"), accept);
        // The camera view is only watched and gets no accepted answer, unlike the two editors
        // around it.
        openers.watch(QStringLiteral("DialogCameraView"));
        openers.answer(QStringLiteral("DialogRemoteUIEditor"), accept);
        HomeCommands commands(*page);

        // Stale or unfitting context items: nothing opens.
        for (QTreeWidgetItem *item : {itemOf(tree.get(), lamp), itemOf(tree.get(), living),
                                      static_cast<QTreeWidgetItem *>(nullptr)}) {
            // Four commands run for each of three context items: an output of another type, a room
            // and no item at all. Each command has to check the item itself, since it cannot rely
            // on having been started from a fitting menu.
            page->setContextItem(item);
            commands.itemPlagesHoraires();
            commands.itemShowCamera();
            commands.openRemoteUIEditor();
            commands.editClimateProgram();
        }
        page->setContextItem(itemOf(tree.get(), camera));
        commands.itemPlagesHoraires(); // a camera is no time range
        // Covers all thirteen calls so far: twelve from the loop and the one on the camera.
        QVERIFY(openers.calls.isEmpty());

        page->setContextItem(itemOf(tree.get(), range));
        commands.itemPlagesHoraires();
        QVERIFY(page->modified);
        // Reset so that the next two checks each show the effect of a single command.
        page->modified = false;
        page->setContextItem(itemOf(tree.get(), camera));
        commands.itemShowCamera();
        QVERIFY(!page->modified); // the camera view changes nothing
        page->setContextItem(itemOf(tree.get(), panel));
        commands.openRemoteUIEditor();
        QVERIFY(page->modified);
        QCOMPARE(openers.opened(), (QStringList{"DialogEditTimeRange", "DialogCameraView", "DialogRemoteUIEditor"}));
        QCOMPARE(openers.calls[0].request.io, range);
        QCOMPARE(openers.calls[1].request.io, camera);
        QCOMPARE(openers.calls[2].request.io, panel);
    }

    void cancelledDialogsChangeNothing()
    {
        IOBase *lamp = makeIO(living, "WODigital", "Lamp", false);
        fillTree(*page);
        page->setContextItem(itemOf(tree.get(), lamp));
        // No opener is scripted in this test, so the dialog request reaches UiPrompt, which
        // answers with the queued result and records the dialog's name as text.
        UiPrompt::queueResult(QDialog::Rejected);
        HomeCommands(*page).showPropertiesItem();
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("DialogIOProperties"));
        page->setContextItem(itemOf(tree.get(), living));
        // A queued result is used up by one dialog, so the second dialog needs its own.
        UiPrompt::queueResult(QDialog::Rejected);
        HomeCommands(*page).showPropertiesItem();
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("DialogListProperties"));
        QVERIFY(!page->modified);
        QCOMPARE(lamp->param("name"), std::string("Lamp"));
    }

    void rightClick()
    {
        IOBase *lamp = makeIO(living, "WODigital", "Lamp", false);
        fillTree(*page);
        tree->resize(300, 400);
        tree->show();
        // The click position is computed from the layout of the items, which needs a shown tree.
        // The lamp also has to be unfolded, because visualItemRect() gives an empty rectangle for
        // an item under a closed parent.
        QVERIFY(QTest::qWaitForWindowExposed(tree.get()));
        QTreeWidgetItem *lampItem = itemOf(tree.get(), lamp);
        tree->expandAll();

        // On an item: the context item becomes it and the entry runs.
        Receiver receiver;
        HomeCommands commands(*page);
        // The choice is queued before the menu opens and is made by visible text, not by slot
        // name: "Switch on" is the entry that runs itemLightOn.
        UiPrompt::queueMenuEntry(QStringLiteral("Switch on"));
        commands.showPopup(tree->visualItemRect(lampItem).center(), &receiver);
        QCOMPARE(page->contextItem(), lampItem);
        QCOMPARE(receiver.ran, QStringList{"itemLightOn"});

        // On empty space: the add menu, and the context item stays.
        QMenu add;
        bool roomAsked = false;
        QObject::connect(add.addAction(QStringLiteral("Room")), &QAction::triggered, [&] { roomAsked = true; });
        page->setAddMenu(&add);
        UiPrompt::queueMenuEntry(QStringLiteral("Room"));
        // Near the bottom of the 400 pixel high tree, well below the few rows, so no item lies
        // under the point.
        commands.showPopup(QPoint(150, 390), &receiver);
        QVERIFY(roomAsked);
        QCOMPARE(page->contextItem(), lampItem);
        QCOMPARE(UiPrompt::lastRecord().kind, UiPrompt::Kind::Menu);
        // The menu is a local variable, so the page must let go of it before the function ends.
        page->setAddMenu(nullptr);
    }

    // On the real page: every entry of every menu reaches a slot of the page,
    // and the right click and the add button show the page's menus.
    void pageWiring()
    {
        RoomList::instance()->addRoom(kitchen);
        // Pairs of IO type and input flag. Each IO is also named after its type, which is how the
        // camera is found again further down.
        const std::vector<std::pair<const char *, bool>> types{
            {"WODigital", false},   {"WOVolet", false},     {"WOVoletSmart", false}, {"Axis", false},
            {"RemoteUI", false},    {"InPlageHoraire", true}, {"WIDigitalBP", true},  {"WIDigitalTriple", true},
            {"WIDigitalLong", true}, {"WITemp", true}};
        for (const auto &t : types)
            makeIO(living, t.first, t.first, t.second);
        Device *climate = makeDevice(living, "Thermostat", "climate", "thermostat");
        IOBase *level = makeIO(living, "InPlageHoraire", "Level", true);
        climate->addItem(level);
        climate->links.push_back({"heat_level1", level->param("id"), ""});

        FormRules form;
        form.PopulateRoomsTree();
        QTreeWidget *home = form.homeTree();
        // Living and Kitchen. The real page reads the same shared room list that the fixture
        // fills.
        QVERIFY(home->topLevelItemCount() == 2);
        // With this policy Qt emits a signal with the click position instead of opening a menu of
        // its own, which lets the page build one for the item.
        QCOMPARE(home->contextMenuPolicy(), Qt::CustomContextMenu);
        int entries = 0;
        // A std::function rather than a plain lambda, because the check calls itself for submenus.
        // A failing QVERIFY2 inside it leaves only the current call, but still marks the test as
        // failed.
        std::function<void(QMenu *)> check = [&](QMenu *menu) {
            for (QAction *a : menu->actions()) {
                if (a->isSeparator())
                    continue;
                if (a->menu()) {
                    check(a->menu());
                    continue;
                }
                // The object name plus "()" is the slot's signature, so itemVoletUp becomes
                // "itemVoletUp()". An entry whose name has no matching slot on the page fails
                // here.
                const QByteArray slot = a->objectName().toLatin1() + "()";
                QVERIFY2(form.metaObject()->indexOfSlot(slot.constData()) >= 0, slot.constData());
                // disconnect() returns true only if the connection existed, which makes it a test
                // of the wiring without running the slot. The leading "1" is the code that Qt's
                // SLOT() macro puts before a signature.
                QVERIFY2(QObject::disconnect(a, SIGNAL(triggered()), &form, QByteArray("1" + slot).constData()),
                         slot.constData());
                ++entries;
            }
        };
        for (QTreeWidgetItemIterator it(home); *it; ++it) {
            // The menu has the tree as parent and is also held by the unique_ptr. Deleting it
            // first is fine, since a QObject removes itself from its parent's children.
            std::unique_ptr<QMenu> menu(HomeCommands::buildPopupMenu(*it, &form, home));
            check(menu.get());
        }
        // Guards against passing with empty menus, where the loop would find nothing to check. A
        // lower bound leaves room for new entries.
        QVERIFY(entries > 60);

        // The add button carries the add menu, which also opens on empty space.
        auto *add = form.findChild<QPushButton *>(QStringLiteral("ioexplorer_add"));
        QVERIFY(add);
        QCOMPARE(add->menu(), form.addMenu());
        form.resize(800, 600);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        home->expandAll();
        // Clears earlier prompts and records, so that the record read below comes from this right
        // click.
        UiPrompt::reset();
        UiPrompt::queueCancel(); // the add menu, closed without a choice
        form.showPopup_tree(QPoint(5, home->viewport()->height() - 2));
        QCOMPARE(UiPrompt::lastRecord().kind, UiPrompt::Kind::Menu);
        // A click on empty space sets no context item, and none had been set on this page before.
        QCOMPARE(form.contextItem, nullptr);

        // A right click on a camera runs the camera view through the page's slot.
        openers.watch(QStringLiteral("DialogCameraView"));
        QTreeWidgetItem *camera = nullptr;
        for (QTreeWidgetItemIterator it(home); *it; ++it)
            if ((*it)->text(0).contains(QStringLiteral("Axis")))
                camera = *it;
        QVERIFY(camera);
        // The tree may be longer than its viewport. Scrolling first puts the camera's rectangle
        // inside the visible area, where the click position can be resolved to the item.
        home->scrollToItem(camera);
        UiPrompt::queueMenuEntry(QStringLiteral("Display the camera view"));
        form.showPopup_tree(home->visualItemRect(camera).center());
        QCOMPARE(form.contextItem, camera);
        QCOMPARE(openers.opened(), QStringList{"DialogCameraView"});
    }
};

// Creates the application object that widgets need and runs the private slots as tests. The moc
// file is included after it because the Q_OBJECT classes are defined in this source file and not
// in a header.
QTEST_MAIN(TestHomeCommands)
#include "tst_homecommands.moc"

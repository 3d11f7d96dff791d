// The add menu (entries, order, what each calls) and addHavrelItem's dispatch
// to the creation dialogs through the page's dialog openers, with the
// controller dialog's "Ok, next" repeat and the launchers.

#include "common/scriptedprompts.h"
#include "homecmds_fixture.h"

#include "editor/addmenu.h"
#include "editor/formrules.h"
#include "editor/launchers.h"
#include "iodialogs/dialognewroom.h"
#include "model/idregistry.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Builds the outcome of an accepted dialog, so a scripted answer names only what differs. An IO
// reported without okNext ends the sequence, and ioType stays empty unless the answer has to state
// which side was created. A cancelled dialog is a default-constructed DialogOutcome instead.
DialogOutcome created(IOBase *io, bool okNext = false, const char *ioType = "")
{
    DialogOutcome o;
    o.accepted = true;
    o.io = io;
    o.okNext = okNext;
    o.ioType = ioType;
    return o;
}

} // namespace

// Runs the add menu's commands against the page, tree, room and dialog openers that the private
// HomeFixture base supplies. Most tests queue scripted dialog answers, call AddCommands or
// Launchers, then check the recorded requests, the room's IOs and the tree items. QObject has to
// stay the first base, because moc requires it.
class TestAddMenu : public QObject, private HomeFixture
{
    Q_OBJECT

    QStringList childTexts(Room *room)
    {
        // Names are listed in tree order, so comparisons also check the order of insertion. If the
        // room has no tree item the loop does not run and the result is empty, the same as for a
        // room without children.
        QStringList texts;
        QTreeWidgetItem *item = itemOf(tree.get(), room);
        for (int i = 0; item && i < item->childCount(); ++i)
            texts << QString::fromStdString(ioOfTreeItem(item->child(i))->param("name"));
        return texts;
    }

private slots:
    // Runs once, ahead of every test, so prompts raised later are met by the scripted handling.
    // Each expected message is then announced by the test that causes it.
    void initTestCase() { ScriptedPrompts::enable(); }

    // Qt Test calls init and cleanup around each test function and each data row, so every row
    // gets a fresh home. Checks such as openers.calls[0] and an unset page->modified rely on that.
    void init() { setUpHome(true); }
    void cleanup() { tearDownHome(); }

    void menuEntries()
    {
        // One log takes both the entry labels, written by the walk below, and the calls those
        // entries make. Because a label is added just before its trigger, the element following it
        // is what that entry called.
        QStringList calls;
        AddMenuTargets targets;
        targets.addHavrelItem = [&](int hw, int item) { calls << QStringLiteral("item %1 %2").arg(hw).arg(item); };
        targets.addIOFromParams = [&](Params &p) {
            calls << QStringLiteral("map %1 %2").arg(QString::fromStdString(p.get("type")),
                                                     QString::fromStdString(p.get("io_type")));
            // The menu passes just type and io_type; a name and an id are added further along. On
            // a mismatch QCOMPARE returns from this lambda only, but the test is still recorded as
            // failed.
            QCOMPARE(p.size(), 2);
        };
        targets.openHueWizard = [&] { calls << QStringLiteral("hue"); };
        targets.openZigbee2mqttDevice = [&] { calls << QStringLiteral("zigbee"); };
        targets.openHomeAssistantDiscovery = [&] { calls << QStringLiteral("ha"); };
        std::unique_ptr<QMenu> menu(buildAddMenu(nullptr, targets));

        // Top level, in order.
        QStringList top;
        // Submenus and plain entries are both listed by their text and separators become "-", so
        // one comparison covers entries, order and grouping.
        for (QAction *a : menu->actions())
            top << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(top, (QStringList{"Room", "-", "Wago PLC", "OneWire", "Web", "GPIO",
                                   "Open Lightning Architecture (DMX)", "Lan Devices", "KNX", "Hue", "Mqtt",
                                   "Zigbee2mqtt device", "Home Assistant MQTT discovery...", "Reolink",
                                   "VELUX KLF 200", "-", "Device from a template...", "-", "Camera", "Music zone",
                                   "Audio amplifier", "Remote UI", "-", "Internal Variable", "Scenario variable",
                                   "Time/Scheduling Variable"}));
        // The index counts separators too: 0 is Room, 1 the separator, 2 Wago PLC and 3 OneWire.
        // Inserting an entry near the top shifts these positions.
        QCOMPARE(menu->actions()[0]->property("iconPath").toString(), QStringLiteral(":/img/rooms/various_small.png"));
        QCOMPARE(menu->actions()[3]->property("iconPath").toString(), QStringLiteral(":/img/onewire.png"));

        // Trigger every entry, depth first.
        std::function<void(QMenu *, const QString &)> walk = [&](QMenu *m, const QString &path) {
            for (QAction *a : m->actions()) {
                if (a->isSeparator())
                    continue;
                if (a->menu()) {
                    // A submenu's action is descended into rather than triggered. Its text becomes
                    // a prefix, so equal names stay distinct: "Wago PLC > Switch" and "Mqtt >
                    // Switch" are separate labels.
                    walk(a->menu(), path + a->text() + QStringLiteral(" > "));
                    continue;
                }
                calls << path + a->text();
                a->trigger();
            }
        };
        walk(menu.get(), QString());
        // The patterns are anchored and case sensitive, which keeps entry labels out of the
        // counts. "Hue > Hue Wizard" does not match ^(hue|zigbee|ha)$, while the logged call "hue"
        // does.
        const QStringList items = calls.filter(QRegularExpression("^item "));
        const QStringList maps = calls.filter(QRegularExpression("^map "));
        QCOMPARE(items.size(), 24);
        QCOMPARE(maps.size(), 36);
        QCOMPARE(calls.filter(QRegularExpression("^(hue|zigbee|ha)$")), (QStringList{"hue", "zigbee", "ha"}));
        // Returns the call logged right after the given label. For an unknown label indexOf gives
        // -1, so value(0) returns the first label, "Room", which equals none of the expected
        // calls, and the comparison fails.
        auto after = [&](const QString &entry) { return calls.value(calls.indexOf(entry) + 1); };
        QCOMPARE(after("Room"), QStringLiteral("item 0 0"));
        QCOMPARE(after("Wago PLC > Switch"), QStringLiteral("item 1 1"));
        QCOMPARE(after("Wago PLC > Analog Input/Output"), QStringLiteral("item 1 12"));
        QCOMPARE(after("Web > Light"), QStringLiteral("item 6 2"));
        QCOMPARE(after("Web > String Output"), QStringLiteral("item 6 15"));
        QCOMPARE(after("OneWire > Temperature sensor"), QStringLiteral("map OWTemp input"));
        QCOMPARE(after("Lan Devices > Wake On Lan Output"), QStringLiteral("map WOLOutputBool output"));
        QCOMPARE(after("KNX > Smart Shutter"), QStringLiteral("map KNXOutputShutterSmart output"));
        QCOMPARE(after("Hue > Hue Wizard"), QStringLiteral("hue"));
        QCOMPARE(after("Hue > Philips Hue"), QStringLiteral("map HueOutputLightRGB output"));
        QCOMPARE(after("Mqtt > Switch"), QStringLiteral("map MqttInputSwitch input"));
        QCOMPARE(after("VELUX KLF 200 > Rain sensor"), QStringLiteral("map Klf200InputSwitch input"));
        QCOMPARE(after("Device from a template..."), QStringLiteral("item 0 21"));
        QCOMPARE(after("Remote UI > Relay Output"), QStringLiteral("item 0 20"));
        QCOMPARE(after("Time/Scheduling Variable"), QStringLiteral("item 0 11"));
    }

    void dispatch_data()
    {
        // The first two columns are the arguments of addHavrelItem, dialog is the opener expected
        // to run, and kind is the number passed to it. An empty dialog name means the combination
        // opens nothing.
        QTest::addColumn<int>("hw");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("kind");
        QTest::newRow("wago shutter") << 1 << 3 << "DialogNewVolet" << 0;
        QTest::newRow("wago dali") << 1 << 4 << "DialogNewDali" << 0;
        QTest::newRow("wago dali rgb") << 1 << 5 << "DialogNewDaliRGB" << 0;
        QTest::newRow("wago temp") << 1 << 6 << "DialogNewTemp" << 0;
        QTest::newRow("wago analog") << 1 << 12 << "DialogNewAnalog" << 0;
        // All web items share one dialog, so the item number travels as its kind: 6/2 asks for
        // kind 2 and 6/17 for kind 17. The dialogs that serve a single item get 0.
        QTest::newRow("web light") << 6 << 2 << "DialogNewWebIO" << 2;
        QTest::newRow("web rgb") << 6 << 5 << "DialogNewWebIO" << 5;
        QTest::newRow("web temp") << 6 << 6 << "DialogNewWebIO" << 6;
        QTest::newRow("web string in") << 6 << 14 << "DialogNewWebIO" << 14;
        QTest::newRow("web string out") << 6 << 15 << "DialogNewWebIO" << 15;
        QTest::newRow("web analog in") << 6 << 16 << "DialogNewWebIO" << 16;
        QTest::newRow("web analog out") << 6 << 17 << "DialogNewWebIO" << 17;
        QTest::newRow("camera") << 0 << 7 << "DialogNewCamera" << 0;
        QTest::newRow("audio") << 0 << 8 << "DialogNewAudio" << 0;
        QTest::newRow("internal") << 0 << 9 << "DialogNewInternal" << 0;
        QTest::newRow("scenario") << 0 << 10 << "DialogNewScenario" << 0;
        QTest::newRow("time") << 0 << 11 << "DialogNewTime" << 0;
        QTest::newRow("amplifier") << 0 << 13 << "DialogNewAVReceiver" << 0;
        QTest::newRow("remote ui") << 0 << 19 << "DialogRemoteUI" << 0;
        QTest::newRow("remote relay") << 0 << 20 << "DialogNewRemoteUIRelay" << 0;
        // These item numbers are valid, but not for this hardware. They open no dialog and
        // announce no expected prompt, unlike the numbers in unknownTypes, which raise a warning.
        QTest::newRow("web switch: nothing") << 6 << 1 << "" << 0;
        QTest::newRow("web shutter: nothing") << 6 << 3 << "" << 0;
        QTest::newRow("wago string: nothing") << 1 << 14 << "" << 0;
    }

    void dispatch()
    {
        QFETCH(int, hw);
        QFETCH(int, item);
        QFETCH(QString, dialog);
        QFETCH(int, kind);
        // Every dialog is watched, not just the expected one, so a wrong dispatch shows up in
        // openers.opened(). DialogNewWago is included although no row expects it.
        for (const char *name : {"DialogNewVolet", "DialogNewDali", "DialogNewDaliRGB", "DialogNewTemp",
                                 "DialogNewAnalog", "DialogNewWebIO", "DialogNewCamera", "DialogNewAudio",
                                 "DialogNewInternal", "DialogNewScenario", "DialogNewTime", "DialogNewAVReceiver",
                                 "DialogRemoteUI", "DialogNewRemoteUIRelay", "DialogNewWago"})
            openers.watch(QLatin1String(name));
        // Starts at a value no row expects, which proves that addItemDialog writes the kind even
        // when it returns an empty name: the "nothing" rows require 0, and an untouched -1 would
        // fail.
        int seen = -1;
        QCOMPARE(addItemDialog(hw, item, &seen), dialog);
        QCOMPARE(seen, kind);

        // The table lookup above and the real command are checked against the same row, so the two
        // cannot drift apart unnoticed.
        AddCommands(*page).addHavrelItem(hw, item);
        QCOMPARE(openers.opened(), dialog.isEmpty() ? QStringList() : QStringList{dialog});
        if (!dialog.isEmpty()) {
            QCOMPARE(openers.calls[0].request.room, living);
            QCOMPARE(openers.calls[0].request.kind, kind);
            QCOMPARE(openers.calls[0].request.parent, nullptr);
        }
        // Marked before the dialog, whatever it created (here: cancelled).
        QVERIFY(page->modified);
        QCOMPARE(itemOf(tree.get(), living)->childCount(), 0);
    }

    void singleDialogAddsItsIO()
    {
        openers.answer(QStringLiteral("DialogNewVolet"), [](const DialogRequest &r) {
            return created(makeIO(r.room, "WOVolet", "Shutter", false));
        });
        openers.answer(QStringLiteral("DialogNewInternal"), [](const DialogRequest &r) {
            return created(makeIO(r.room, "InternalBool", "Flag", false)); // kind 3
        });
        openers.answer(QStringLiteral("DialogNewTemp"), [](const DialogRequest &r) {
            return created(makeIO(r.room, "WITemp", "Temp", true));
        });
        // The three additions run in the order of the expected names: 1/3 gives Shutter, 0/9 gives
        // Flag and 1/6 gives Temp. The child indexes checked below follow from that order.
        AddCommands add(*page);
        add.addHavrelItem(1, 3);
        add.addHavrelItem(0, 9);
        add.addHavrelItem(1, 6);
        QCOMPARE(childTexts(living), (QStringList{"Shutter", "Flag", "Temp"}));
        QTreeWidgetItem *roomItem = itemOf(tree.get(), living);
        QVERIFY(dynamic_cast<QTreeWidgetItemOutput *>(roomItem->child(1))); // both kinds: an output item
        QVERIFY(dynamic_cast<QTreeWidgetItemInput *>(roomItem->child(2)));
        // Each addition selects its new item, so after three of them the last one, Temp, is
        // current.
        QCOMPARE(tree->currentItem(), roomItem->child(2));
    }

    void okNextRepeats_data()
    {
        QTest::addColumn<int>("item");
        // Each number scripts one opening of the dialog, so the length of the list is also the
        // expected number of openings. {2, 2, 1} opens it three times and creates three IOs; {2,
        // 0} opens it twice and keeps the IO from the first.
        QTest::addColumn<QList<int>>("script"); // 2 ok-next, 1 ok, 0 cancel
        QTest::addColumn<QStringList>("items");
        QTest::newRow("next next ok") << 1 << QList<int>{2, 2, 1} << QStringList{"IO 0", "IO 1", "IO 2"};
        QTest::newRow("next cancel") << 1 << QList<int>{2, 0} << QStringList{"IO 0"};
        QTest::newRow("cancel") << 2 << QList<int>{0} << QStringList{};
        QTest::newRow("outputs next ok") << 2 << QList<int>{2, 1} << QStringList{"IO 0", "IO 1"};
    }

    void okNextRepeats()
    {
        QFETCH(int, item);
        QFETCH(QList<int>, script);
        QFETCH(QStringList, items);
        int n = 0;
        for (int step : script) {
            // One answer is queued per step and they are used up in order. step and item are
            // captured by value because the loop variable changes, while n is shared by reference
            // so numbering continues across answers.
            openers.answer(QStringLiteral("DialogNewWago"), [step, item, &n](const DialogRequest &r) {
                if (step == 0)
                    return DialogOutcome();
                // The counter moves only when an IO is created, so a cancelled step uses no
                // number. The byte array is a named variable because makeIO gets a pointer into
                // it.
                const QByteArray name = QStringLiteral("IO %1").arg(n++).toUtf8();
                IOBase *io = makeIO(r.room, item == 1 ? "WIDigitalBP" : "WODigital", name.constData(), item == 1);
                return created(io, step == 2);
            });
        }
        // A single command drives the whole script: it reopens the dialog while the outcome says
        // okNext and stops at a plain Ok or a cancel.
        AddCommands(*page).addHavrelItem(1, item);
        QCOMPARE(openers.calls.size(), script.size());
        // Repeats must ask for the same kind as the first opening, so a run of inputs cannot turn
        // into outputs halfway.
        for (const auto &call : openers.calls)
            QCOMPARE(call.request.kind, item);
        QCOMPARE(childTexts(living), items);
        // With no IO created there is no child to compare with, so the selection is checked only
        // for non-empty results. Otherwise the last IO of the run is current.
        if (!items.isEmpty())
            QCOMPARE(tree->currentItem(), itemOf(tree.get(), living)->child(items.size() - 1));
    }

    void wrongKindIsNotShown()
    {
        // An input dialog reporting an output (or the analog dialog's other side) adds no item.
        openers.answer(QStringLiteral("DialogNewWago"), [](const DialogRequest &r) {
            return created(makeIO(r.room, "WODigital", "Out", false));
        });
        openers.answer(QStringLiteral("DialogNewAnalog"), [](const DialogRequest &r) {
            return created(makeIO(r.room, "WIAnalog", "In", true), false, "WOAnalog");
        });
        openers.answer(QStringLiteral("DialogNewAnalog"), [](const DialogRequest &r) {
            return created(makeIO(r.room, "WIAnalog", "In2", true), false, "WIAnalog");
        });
        openers.answer(QStringLiteral("DialogNewAnalog"), [](const DialogRequest &r) {
            return created(makeIO(r.room, "WOAnalog", "Out2", false), false, "WOAnalog");
        });
        // Four runs yield two items. Item 1 asks for an input and gets an output, so nothing is
        // shown. The first analog answer pairs an input with "WOAnalog" and is dropped too; the
        // next two report matching sides and appear as In2 and Out2.
        AddCommands add(*page);
        add.addHavrelItem(1, 1);
        add.addHavrelItem(1, 12);
        add.addHavrelItem(1, 12);
        add.addHavrelItem(1, 12);
        QCOMPARE(childTexts(living), (QStringList{"In2", "Out2"}));
    }

    void roomChecks()
    {
        // Rooms, none selected.
        page->setCurrentRoom(nullptr);
        openers.watch(QStringLiteral("DialogNewWago"));
        AddCommands add(*page);
        ScriptedPrompts::expect(QStringLiteral("You must select a room prior adding elements!"));
        add.addHavrelItem(1, 1);
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("You must select a room prior adding elements!"));
        QCOMPARE(UiPrompt::lastRecord().title, QStringLiteral("Havrel Installer"));
        QCOMPARE(UiPrompt::lastRecord().icon, QMessageBox::Warning);
        // The room check comes before the page is marked modified and before any dialog opens, so
        // a refused command leaves no trace. This differs from a cancelled dialog, which for most
        // items still marks the page.
        QVERIFY(!page->modified);
        QVERIFY(openers.calls.isEmpty());

        // No room at all; item 21 and the launchers check too.
        RoomList::instance()->clear();
        tree->clear();
        // Item 21 is included because it takes its own path, with different marking rules, yet
        // must make the same check. Hardware 0 with item 1 is no menu combination, but the room
        // check answers before the dispatch matters.
        for (int item : {1, 7, 21}) {
            UiPrompt::reset();
            ScriptedPrompts::expect(QStringLiteral("You need to add one room at least!"));
            add.addHavrelItem(0, item);
            QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("You need to add one room at least!"));
        }
        Launchers launchers(*page);
        // The three launchers share one signature, so the list can hold them as pointers to
        // members and each goes through the same check.
        for (auto run : {&Launchers::openHueWizard, &Launchers::openZigbee2mqttDevice,
                         &Launchers::openHomeAssistantDiscovery}) {
            UiPrompt::reset();
            ScriptedPrompts::expect(QStringLiteral("You need to add one room at least!"));
            (launchers.*run)();
            QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("You need to add one room at least!"));
        }
        QVERIFY(!page->modified);
        QVERIFY(openers.calls.isEmpty());
    }

    void unknownTypes_data()
    {
        QTest::addColumn<int>("item");
        // The values lie just outside the known numbers: 18 is the gap between 17 and 19, -1 is
        // below the first item and 22 is one past the template entry.
        QTest::newRow("18") << 18;
        QTest::newRow("-1") << -1;
        QTest::newRow("22") << 22;
    }

    void unknownTypes()
    {
        QFETCH(int, item);
        ScriptedPrompts::expect(QStringLiteral("Unknown type (%1)").arg(item));
        // A room is selected here, so the command passes the room check and reaches the type
        // check. For item 18 the text must read "Unknown type (18)".
        AddCommands(*page).addHavrelItem(0, item);
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("Unknown type (%1)").arg(item));
        QVERIFY(page->modified); // marked before the warning
    }

    void newRoomThroughItsDialog()
    {
        // The real dialog, filled by the scripted answer; no room selected first.
        page->setCurrentRoom(nullptr);
        // The answer works on the live dialog and clicks its Ok button, so the dialog's own accept
        // code runs and result() reports what it decided. Any other dialog type is rejected, which
        // makes the room count below fail.
        UiPrompt::queueDialog([](QDialog *dialog) {
            auto *d = qobject_cast<DialogNewRoom *>(dialog);
            if (!d)
                return int(QDialog::Rejected);
            d->findChild<QLineEdit *>(QStringLiteral("edit_name"))->setText(QStringLiteral("Office"));
            // Row 3 of the type list is the one stored as "bureau", checked below. The row
            // position matters, so reordering that list breaks this test.
            d->findChild<QListWidget *>(QStringLiteral("list_type"))->setCurrentRow(3);
            d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            return d->result();
        });
        AddCommands add(*page);
        add.addHavrelItem(0, 0);
        // The fixture's room is at index 0, so the new one is at index 1. It must also become the
        // page's current room and the selected tree item, because the next addition relies on
        // that.
        QCOMPARE(RoomList::instance()->roomCount(), 2);
        Room *office = RoomList::instance()->getRoom(1);
        QCOMPARE(office->name, std::string("Office"));
        QCOMPARE(office->type, std::string("bureau"));
        QCOMPARE(page->currentRoom(), office);
        QTreeWidgetItem *officeItem = itemOf(tree.get(), office);
        QVERIFY(officeItem);
        QCOMPARE(tree->currentItem(), officeItem);
        QVERIFY(page->modified);

        // A following camera goes into it.
        openers.answer(QStringLiteral("DialogNewCamera"), [](const DialogRequest &r) {
            return created(makeIO(r.room, "Axis", "Cam", false));
        });
        add.addHavrelItem(0, 7);
        // value(0) yields a default-constructed call if nothing was opened, so the comparison
        // fails cleanly instead of reading past the end of the list.
        QCOMPARE(openers.calls.value(0).request.room, office);
        QCOMPARE(childTexts(office), QStringList{"Cam"});

        // Cancelled: no room, no item.
        UiPrompt::queueResult(QDialog::Rejected);
        add.addHavrelItem(0, 0);
        QCOMPARE(RoomList::instance()->roomCount(), 2);
        QCOMPARE(tree->topLevelItemCount(), 2);
    }

    void deviceFromTemplate()
    {
        openers.watch(QStringLiteral("showDeviceCreatedNotes"));
        openers.watch(QStringLiteral("DialogNewDevice"));
        // Cancelled: not marked modified (unlike the other items).
        AddCommands add(*page);
        add.addHavrelItem(0, 21);
        QCOMPARE(openers.opened(), QStringList{"DialogNewDevice"});
        QVERIFY(!page->modified);

        // The first round supplies notes and the second none. The notes display must follow the
        // device dialog in the first and stay closed in the second.
        for (bool withNotes : {true, false}) {
            openers.answer(QStringLiteral("DialogNewDevice"), [withNotes](const DialogRequest &r) {
                DialogOutcome o;
                o.accepted = true;
                // The device already holds its IO when the outcome is returned, so its tree item
                // must come out with one child and expanded.
                Device *d = makeDevice(r.room, "Heater");
                d->addItem(makeIO(r.room, "WODigital", "Relay", false));
                o.device = d;
                o.room = r.room;
                if (withNotes)
                    o.notes = QStringList{"Wire it.", "Test it."};
                return o;
            });
            // Clearing the record makes the indexes start over in each round: calls[0] is the
            // device dialog and calls[1] the notes.
            openers.calls.clear();
            add.addHavrelItem(0, 21);
            QVERIFY(page->modified);
            auto *deviceItem = dynamic_cast<QTreeWidgetItemDevice *>(tree->currentItem());
            QVERIFY(deviceItem);
            QVERIFY(deviceItem->isExpanded());
            QCOMPARE(deviceItem->childCount(), 1);
            if (withNotes) {
                QCOMPARE(openers.opened(), (QStringList{"DialogNewDevice", "showDeviceCreatedNotes"}));
                QCOMPARE(openers.calls[1].request.texts, (QStringList{"Wire it.", "Test it."}));
                QCOMPARE(openers.calls[1].request.params.get("name"), std::string("Heater"));
            } else {
                QCOMPARE(openers.opened(), QStringList{"DialogNewDevice"});
            }
            // Reset so that the second round has to set the flag itself; otherwise its check would
            // pass on the value left by the first.
            page->modified = false;
        }
    }

    void hueWizard()
    {
        // Has to run before the wizard, since it takes output_0 and output_1. The three new
        // outputs must then be numbered from output_2.
        IdRegistry_reserve();
        openers.answer(QStringLiteral("WizardHue"), [](const DialogRequest &) {
            DialogOutcome o;
            o.accepted = true;
            for (const char *name : {"A", "B", "C"}) {
                Params p;
                p.add("name", name);
                p.add("type", "HueOutputLightRGB");
                p.add("io_type", "input"); // not consulted
                // The id from the wizard is replaced by a newly allocated one, as the list of ids
                // below shows. The io_type above says input, yet the IOs land in the room's
                // outputs.
                p.add("id", "kept?");
                o.paramsList.push_back(p);
            }
            return o;
        });
        Launchers(*page).openHueWizard();
        QCOMPARE(living->outputs.size(), size_t(4));
        QStringList ids;
        // Starts at 1 because outputs[0] is "First", created by the reservation helper. That is
        // also why there are four outputs but three tree items.
        for (size_t i = 1; i < living->outputs.size(); ++i)
            ids << QString::fromStdString(living->outputs[i]->param("id"));
        QCOMPARE(ids, (QStringList{"output_2", "output_3", "output_4"}));
        QCOMPARE(childTexts(living), (QStringList{"A", "B", "C"})); // "First" was made without an item
    }

    void zigbeeKeepsItsName()
    {
        openers.answer(QStringLiteral("DialogZigbee2mqtt"), [](const DialogRequest &) {
            DialogOutcome o;
            o.accepted = true;
            o.params.add("name", "Door");
            o.params.add("type", "MqttInputSwitch");
            o.params.add("io_type", "input");
            o.params.add("id", "zigbee_id");
            return o;
        });
        // The properties dialog opens second and receives the first dialog's parameters. Returning
        // them unchanged stands for a user who just confirms, so any difference in the final IO
        // comes from the code around the dialogs.
        openers.answer(QStringLiteral("DialogIOProperties"), [](const DialogRequest &r) {
            DialogOutcome o;
            o.accepted = true;
            o.params = r.params;
            return o;
        });
        Launchers(*page).openZigbee2mqttDevice();
        QCOMPARE(openers.opened(), (QStringList{"DialogZigbee2mqtt", "DialogIOProperties"}));
        QCOMPARE(living->inputs.size(), size_t(1));
        QCOMPARE(living->inputs[0]->param("name"), std::string("Door"));
        // The name survives both dialogs but the supplied "zigbee_id" does not: the IO ends up
        // with the generated io_0.
        QCOMPARE(living->inputs[0]->param("id"), std::string("io_0"));
    }

    void homeAssistant()
    {
        Room *garage = new Room("Garage", "garage");
        RoomList::instance()->addRoom(garage);
        // The tree is refilled so that Garage has an item before the launcher adds children under
        // it; itemOf must find that item afterwards.
        fillTree(*page);
        page->setCurrentRoom(nullptr); // not needed: the dialog chooses the room
        openers.answer(QStringLiteral("DialogHomeAssistantMqtt"), [garage](const DialogRequest &r) {
            DialogOutcome o;
            o.accepted = true;
            o.room = garage;
            // QVERIFY expands to a bare return, which does not compile in a lambda that returns a
            // DialogOutcome. Calling qVerify directly records the failure and lets the lambda go
            // on.
            QTest::qVerify(r.room == nullptr, "room", "", __FILE__, __LINE__);
            o.ios = {makeIO(garage, "MqttInputSwitch", "S1", true), makeIO(garage, "MqttOutputLight", "L1", false)};
            Device *climate = makeDevice(garage, "Clim", "climate", "proxy");
            climate->addItem(makeIO(garage, "MqttInputTemp", "T", true));
            o.devices = {climate};
            o.notes = QStringList{"line 1", "line 2"};
            return o;
        });
        ScriptedPrompts::expect(QStringLiteral("line 1\nline 2"));
        Launchers(*page).openHomeAssistantDiscovery();
        QTreeWidgetItem *garageItem = itemOf(tree.get(), garage);
        // Two loose IOs plus one device make three children, with the IOs first and in the order
        // given. The device's own temperature input sits below the device item, not directly below
        // the room.
        QCOMPARE(garageItem->childCount(), 3);
        QVERIFY(dynamic_cast<QTreeWidgetItemInput *>(garageItem->child(0)));
        QVERIFY(dynamic_cast<QTreeWidgetItemOutput *>(garageItem->child(1)));
        auto *deviceItem = dynamic_cast<QTreeWidgetItemDevice *>(garageItem->child(2));
        QVERIFY(deviceItem && deviceItem->isExpanded());
        QCOMPARE(deviceItem->childCount(), 1);
        QVERIFY(page->modified);
        QCOMPARE(UiPrompt::lastRecord().title, QStringLiteral("Home Assistant MQTT discovery"));
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("line 1\nline 2"));
        QCOMPARE(UiPrompt::lastRecord().icon, QMessageBox::Information);
    }

    // On the real page: the add menu's entries reach the page, a new room
    // becomes the current room, and the next IO goes into it.
    void onThePage()
    {
        FormRules form;
        form.PopulateRoomsTree();
        // The flag is cleared after the tree is filled and before the spy is attached, so later
        // checks measure just what the menu entries do.
        form.setProjectModified(false);
        QSignalSpy modified(&form, &FormRules::projectModified);
        QMenu *menu = form.addMenu();
        QVERIFY(menu);
        // Searches one menu level, so an entry in a submenu takes two lookups: first the submenu's
        // action, then the entry inside its menu.
        auto find = [](QMenu *m, const QString &text) -> QAction * {
            for (QAction *a : m->actions())
                if (a->text() == text)
                    return a;
            return nullptr;
        };

        // "Wago PLC" > "Switch" with rooms but none selected.
        form.currentRoom = nullptr;
        ScriptedPrompts::expect(QStringLiteral("You must select a room prior adding elements!"));
        find(find(menu, QStringLiteral("Wago PLC"))->menu(), QStringLiteral("Switch"))->trigger();
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("You must select a room prior adding elements!"));
        // The refusal must neither set the flag nor emit the signal, so both are checked.
        QVERIFY(!form.isProjectModified());
        QCOMPARE(modified.count(), 0);

        // Just the name is filled in and the type list is left alone, so the room gets the
        // dialog's default type, expected below as "misc".
        UiPrompt::queueDialog([](QDialog *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("edit_name"))->setText(QStringLiteral("Attic"));
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            return dialog->result();
        });
        find(menu, QStringLiteral("Room"))->trigger();
        // New rooms are appended, so the last index is the one just created, however many rooms
        // the fixture set up.
        Room *attic = RoomList::instance()->getRoom(RoomList::instance()->roomCount() - 1);
        QCOMPARE(attic->name, std::string("Attic"));
        QCOMPARE(attic->type, std::string("misc"));
        QCOMPARE(form.currentRoom, attic);
        QVERIFY(form.isProjectModified());
        auto *roomItem = dynamic_cast<QTreeWidgetItemRoom *>(form.homeTree()->currentItem());
        QVERIFY(roomItem && roomItem->room == attic);

        openers.answer(QStringLiteral("DialogNewCamera"), [](const DialogRequest &r) {
            return created(makeIO(r.room, "Axis", "Cam", false));
        });
        find(menu, QStringLiteral("Camera"))->trigger();
        QCOMPARE(openers.calls.value(0).request.room, attic);
        QCOMPARE(roomItem->childCount(), 1);
        QCOMPARE(form.homeTree()->currentItem(), roomItem->child(0));

        // A type map: "Mqtt" > "Switch" through the properties dialog.
        openers.answer(QStringLiteral("DialogIOProperties"), [](const DialogRequest &r) {
            DialogOutcome o;
            o.accepted = true;
            o.params = r.params;
            return o;
        });
        // Set explicitly, so this step does not depend on which room the camera step left current.
        form.currentRoom = attic;
        find(find(menu, QStringLiteral("Mqtt"))->menu(), QStringLiteral("Switch"))->trigger();
        QCOMPARE(openers.calls.value(1).request.params.get("type"), std::string("MqttInputSwitch"));
        // The menu supplied only type and io_type, so "New IO" is a default name filled in before
        // the properties dialog opens. Index 1 is used because the camera dialog was call 0.
        QCOMPARE(openers.calls.value(1).request.params.get("name"), std::string("New IO"));
        QCOMPARE(attic->inputs.size(), size_t(1));
        QCOMPARE(roomItem->childCount(), 2);
    }

private:
    // Identifiers a deleted IO left named in rules are skipped.
    void IdRegistry_reserve()
    {
        // Both ways of occupying an identifier are covered: output_0 belongs to a real IO, while
        // output_1 is registered by name with no IO behind it. The allocator has to skip both.
        makeIO(living, "WODigital", "First", false); // takes output_0
        IdRegistry::instance()->add("output_1");
    }
};

// Provides main with an application object, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(TestAddMenu)
#include "tst_addmenu.moc"

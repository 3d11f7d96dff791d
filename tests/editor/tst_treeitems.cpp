/*
 * Checks how rooms, IOs, devices and rules turn into tree rows, and how those rows are removed
 * again. Each test builds a small project in memory, and fill() makes the room's row and lets
 * addRoomChildItems() create the rows below it, with a callback that refreshes each new one.
 * Texts, tooltips, icons and nesting are then read back from the rows. The one tree is shared by
 * all tests and its rows point at project objects, so tree and project are emptied together, the
 * tree first.
 */
#include "editor/treeitems.h"
#include "common/testproject.h"

#include <QFile>
#include <QTreeWidget>
#include <QtTest>

using namespace TestProject;

namespace {

// Compares the rendered pixels at one fixed size, as QIcon has no comparison of its own. The path
// is tested first because a missing picture gives an empty image, and two empty images would count
// as equal.
bool showsIcon(const QTreeWidgetItem *item, const QString &path)
{
    if (!QFile::exists(path))
        return false;
    return item->icon(0).pixmap(24, 24).toImage() == QIcon(path).pixmap(24, 24).toImage();
}

// The device case must come first: a device row is also an output row, so the output branch would
// catch it too. Rows of other kinds are left as they are.
void refresh(QTreeWidgetItem *item)
{
    if (auto *device = dynamic_cast<QTreeWidgetItemDevice *>(item))
        device->updateText();
    else if (auto *input = dynamic_cast<QTreeWidgetItemInput *>(item))
        input->updateText();
    else if (auto *output = dynamic_cast<QTreeWidgetItemOutput *>(item))
        output->updateText();
}

} // namespace

class TestTreeItems : public QObject
{
    Q_OBJECT

private:
    QTreeWidget tree;

    // Builds the room's row and everything below it, and refreshes each row as it is created. If a
    // list is given, it receives the rows in creation order. The tree owns the returned row, which
    // is valid until that row is removed or the tree is cleared.
    QTreeWidgetItemRoom *fill(Havrel::Room *room, QList<QTreeWidgetItem *> *created = nullptr)
    {
        auto *roomItem = new QTreeWidgetItemRoom(room);
        tree.addTopLevelItem(roomItem);
        roomItem->updateText();
        addRoomChildItems(roomItem, [created](QTreeWidgetItem *item) {
            refresh(item);
            if (created)
                created->append(item);
        });
        return roomItem;
    }

    // Reads the first column of the direct children in display order. Grandchildren are left out,
    // so nesting is checked one level at a time.
    static QStringList childTexts(const QTreeWidgetItem *item)
    {
        QStringList texts;
        for (int i = 0; i < item->childCount(); ++i)
            texts << item->child(i)->text(0);
        return texts;
    }

private slots:
    void init()
    {
        // Rows hold pointers to project objects, so the rows go first and no row is left pointing
        // at a deleted object.
        tree.clear();
        clear();
    }

    // init() only clears before a test, so what the last test built has to be removed here.
    void cleanupTestCase()
    {
        tree.clear();
        clear();
    }

    void roomIcons_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("icon");
        QTest::newRow("salon") << "salon" << ":/img/rooms/lounge_small.png";
        // The type is matched exactly. "Salon" with a capital and "salon " with a trailing blank
        // both miss the lounge entry and fall back to the "various" picture.
        QTest::newRow("Salon") << "Salon" << ":/img/rooms/various_small.png";
        QTest::newRow("bathroom") << "bathroom" << ":/img/rooms/bathroom_small.png";
        QTest::newRow("chambre") << "chambre" << ":/img/rooms/bedroom_small.png";
        QTest::newRow("cave") << "cave" << ":/img/rooms/cellar_small.png";
        QTest::newRow("hall") << "hall" << ":/img/rooms/corridor_small.png";
        QTest::newRow("sam") << "sam" << ":/img/rooms/diningroom_small.png";
        QTest::newRow("garage") << "garage" << ":/img/rooms/garage_small.png";
        QTest::newRow("kitchen") << "kitchen" << ":/img/rooms/kitchen_small.png";
        QTest::newRow("bureau") << "bureau" << ":/img/rooms/office_small.png";
        QTest::newRow("exterieur") << "exterieur" << ":/img/rooms/outside_small.png";
        QTest::newRow("misc") << "misc" << ":/img/rooms/various_small.png";
        QTest::newRow("blank") << "salon " << ":/img/rooms/various_small.png";
    }

    void roomIcons()
    {
        QFETCH(QString, type);
        QFETCH(QString, icon);
        // The namespace is needed here: the new variable is also called room and hides the
        // function within its own initializer.
        Havrel::Room *room = TestProject::room("Room", type.toStdString());
        QCOMPARE(roomIcon(room), icon);
        QTreeWidgetItemRoom *item = fill(room);
        QVERIFY(showsIcon(item, icon));
        // The tooltip shows the type as stored, even where the icon is the fallback one, so an
        // unknown type can still be read there.
        QCOMPARE(item->toolTip(0), QStringLiteral("Room (%1)").arg(type));
        QCOMPARE(item->statusTip(0), item->toolTip(0));
        QCOMPARE(item->type(), int(QTreeWidgetItem::UserType));
    }

    void ioTexts()
    {
        Havrel::Room *living = room("Living", "salon");
        // The parameters matter to the tooltips: "var" gives one number, "var_up" and "var_down"
        // give two, and an IO with neither gets none.
        io(living, "WIDigitalBP", "input_0", "Hall", {{"var", "3"}});
        io(living, "WebInputTemp", "input_1", "Web temp");
        io(living, "WOVoletSmart", "output_0", "Shutter", {{"var_up", "4"}, {"var_down", "5"}});
        io(living, "WODigital", "output_1", "Lamp", {{"var", "2"}});
        io(living, "InternalBool", "intern_0", "Away");
        io(living, "xPLOutputSwitch", "output_2", "Old lamp");
        io(living, "InPlageHoraire", "input_2", "Schedule");

        QTreeWidgetItemRoom *roomItem = fill(living);
        // Inputs first (the kind-3 variable only among the outputs), then outputs.
        QCOMPARE(childTexts(roomItem),
                 (QStringList{"Hall", "Web temp", "Schedule", "Shutter", "Lamp", "Away", "Old lamp"}));

        QTreeWidgetItem *hall = roomItem->child(0);
        QVERIFY(dynamic_cast<QTreeWidgetItemInput *>(hall));
        // The name, the type in brackets, then "#3" taken from the IO's "var" parameter.
        QCOMPARE(hall->toolTip(0), QStringLiteral("Hall (WIDigitalBP) #3"));
        QCOMPARE(hall->statusTip(0), hall->toolTip(0));
        QVERIFY(showsIcon(hall, ":/img/icon_inter.png"));

        QTreeWidgetItem *web = roomItem->child(1);
        QCOMPARE(web->toolTip(0), QStringLiteral("Web temp (WebInputTemp)"));
        QVERIFY(showsIcon(web, ":/img/temp.png"));
        QVERIFY(showsIcon(roomItem->child(2), ":/img/icon_clock.png"));

        QTreeWidgetItem *shutter = roomItem->child(3);
        QVERIFY(dynamic_cast<QTreeWidgetItemOutput *>(shutter));
        // "var_up" 4 and "var_down" 5 are appended in that order, giving " #4 #5".
        QVERIFY(shutter->toolTip(0).endsWith(QStringLiteral(" #4 #5")));
        QVERIFY(showsIcon(shutter, ":/img/icon_shutter.png"));
        QCOMPARE(roomItem->child(4)->toolTip(0), QStringLiteral("Lamp (WODigital) #2"));

        QTreeWidgetItem *away = roomItem->child(5);
        QVERIFY(dynamic_cast<QTreeWidgetItemOutput *>(away));
        QVERIFY(showsIcon(away, ":/img/icon_bool_on.png"));
        // Compared with a fresh item, so this holds whatever the default colour is: a supported
        // type must not set one.
        QCOMPARE(away->foreground(0).color(), QTreeWidgetItem().foreground(0).color());

        // A deprecated type: kept, greyed, with a second tooltip line.
        QTreeWidgetItem *old = roomItem->child(6);
        // The grey form of its own pictogram, not the plain one.
        QVERIFY(showsIcon(old, ":/img/greyed/icon_light_on.png"));
        QVERIFY(!showsIcon(old, ":/img/icon_light_on.png"));
        QCOMPARE(old->foreground(0).color(), QColor(Qt::gray));
        QCOMPARE(old->toolTip(0), QStringLiteral("Old lamp (xPLOutputSwitch)\nNot supported by the server: "
                                                 "kept in the file but it will not run"));
        QCOMPARE(old->statusTip(0), old->toolTip(0));

        QCOMPARE(ioOfTreeItem(old), Havrel::RoomList::instance()->findOutput("output_2"));
        // The room lookup accepts a row inside a room, the room row itself or null. A room row
        // stands for no IO, so ioOfTreeItem() gives null for it.
        QCOMPARE(roomItemOf(old), roomItem);
        QCOMPARE(roomItemOf(roomItem), roomItem);
        QCOMPARE(roomItemOf(nullptr), static_cast<QTreeWidgetItemRoom *>(nullptr));
        QCOMPARE(ioOfTreeItem(roomItem), static_cast<Havrel::IOBase *>(nullptr));
    }

    // Follows a device with program members, a plain sensor and a member in another room from
    // creation through collapsing to removal. The steps build on each other, so their order
    // matters.
    void devicesAndPrograms()
    {
        Havrel::Room *living = room("Living", "salon");
        Havrel::Room *garage = room("Garage", "garage");
        Havrel::Device *climate = device(living, "climate", "device_0", "Living climate", {{"impl", "thermostat"}});
        Havrel::IOBase *range = member(climate, io(living, "InPlageHoraire", "input_2", "Range"), "heat_level1");
        Havrel::IOBase *sensor = member(climate, io(living, "WebInputTemp", "input_3", "Sensor"), "temperature");
        Havrel::IOBase *setpoint = member(climate, io(living, "InternalInt", "intern_1", "Setpoint"),
                                          "heat_level1_setpoint");
        // A member standing in another room stays under its own room.
        Havrel::IOBase *remote = member(climate, io(garage, "WIDigitalBP", "input_9", "Remote"), "presence");
        Havrel::Device *plug = device(garage, "zigbee_plug", "device_1", "Plug");
        member(plug, io(garage, "MqttOutputLight", "output_3", "Relay"), "state");

        QList<QTreeWidgetItem *> created;
        QTreeWidgetItemRoom *livingItem = fill(living, &created);
        // The range, the sensor and the setpoint are in this room too, but as device members they
        // go below the device, which leaves a single direct child.
        QCOMPARE(livingItem->childCount(), 1);
        auto *climateItem = dynamic_cast<QTreeWidgetItemDevice *>(livingItem->child(0));
        QVERIFY(climateItem);
        QVERIFY(dynamic_cast<QTreeWidgetItemOutput *>(climateItem));
        QCOMPARE(ioOfTreeItem(climateItem), static_cast<Havrel::IOBase *>(climate));
        // With an "impl" parameter the brackets hold type and implementation. The plug further
        // down has none and shows its type alone.
        QCOMPARE(climateItem->toolTip(0), QStringLiteral("Living climate (climate / thermostat)"));
        QVERIFY(showsIcon(climateItem, ":/img/chip.png"));

        // The program members under one "Program" child, the sensor directly under the device.
        QCOMPARE(childTexts(climateItem), (QStringList{"Program", "Sensor"}));
        auto *program = dynamic_cast<QTreeWidgetItemProgram *>(climateItem->child(0));
        QVERIFY(program);
        QCOMPARE(program->device, climate);
        QCOMPARE(program->toolTip(0), QStringLiteral("Time program, edited from the climate"));
        QVERIFY(showsIcon(program, ":/img/icon_program.png"));
        // Program members are labelled by their role in the device, not by their own names "Range"
        // and "Setpoint".
        QCOMPARE(childTexts(program), (QStringList{"Heating level 1", "Heating level 1 setpoint"}));
        QCOMPARE(ioOfTreeItem(program->child(0)), range);
        QCOMPARE(ioOfTreeItem(program->child(1)), setpoint);
        QCOMPARE(ioOfTreeItem(climateItem->child(1)), sensor);

        // The callback saw every item once, in creation order.
        QCOMPARE(created.size(), 5);
        QCOMPARE(created.first(), static_cast<QTreeWidgetItem *>(climateItem));
        QCOMPARE(created.count(program), 1);

        QTreeWidgetItemRoom *garageItem = fill(garage);
        // Members put aside come after the room's own items.
        QCOMPARE(childTexts(garageItem), (QStringList{"Plug", "Remote"}));
        QCOMPARE(ioOfTreeItem(garageItem->child(1)), remote);
        QCOMPARE(garageItem->child(0)->toolTip(0), QStringLiteral("Plug (zigbee_plug)"));
        QCOMPARE(childTexts(garageItem->child(0)), QStringList{"Relay"});

        tree.expandAll();
        // Only the program row is folded; the device above it stays open, so its other members
        // remain visible.
        collapseProgramItems(&tree);
        QVERIFY(!program->isExpanded());
        QVERIFY(climateItem->isExpanded());

        // The last program member removed alone takes the empty program item along.
        removeIOItems(&tree, {range});
        QCOMPARE(program->childCount(), 1);
        QList<QTreeWidgetItem *> dying;
        // The callback reports each row that goes, the member first and then the emptied program
        // row. The stored pointers are only compared afterwards, because the rows behind them no
        // longer exist.
        removeIOItems(&tree, {setpoint}, [&dying](QTreeWidgetItem *item) { dying << item; });
        QCOMPARE(dying.size(), 2);
        QCOMPARE(dying.last(), static_cast<QTreeWidgetItem *>(program));
        QCOMPARE(childTexts(climateItem), QStringList{"Sensor"});

        // A device goes with its subtree; a member listed too is not deleted twice.
        Havrel::IOBase *relay = ioOfTreeItem(garageItem->child(0)->child(0));
        QVERIFY(relay);
        // The relay's row lies below the plug's row, so both entries lead to the same subtree. It
        // must be deleted only once, whatever order the list has.
        removeIOItems(&tree, {relay, plug});
        QCOMPARE(childTexts(garageItem), QStringList{"Remote"});
    }

    // The room row is filled while the room is still empty and the device is added later, as when
    // a device is created with the tree already on screen.
    void addDeviceAfterCreation()
    {
        Havrel::Room *living = room("Living", "salon");
        QTreeWidgetItemRoom *roomItem = fill(living);
        Havrel::Device *climate = device(living, "climate", "device_0", "Climate", {{"impl", "proxy"}});
        member(climate, io(living, "InternalInt", "intern_4", "Default"), "heat_default");
        member(climate, io(living, "WebInputTemp", "input_4", "Probe"), "temperature");
        QList<QTreeWidgetItem *> created;
        QTreeWidgetItemDevice *item = addDeviceItem(roomItem, climate, [&created](QTreeWidgetItem *child) {
            refresh(child);
            created << child;
        });
        QVERIFY(item);
        QCOMPARE(created.size(), 4); // device, probe (input), program, default
        // The default setpoint joined the device first, but its row is made with the outputs,
        // after the inputs. The probe therefore comes first, and the program row appears only when
        // the default needs it.
        QCOMPARE(childTexts(item), (QStringList{"Probe", "Program"}));
        QCOMPARE(childTexts(item->child(1)), QStringList{"Heating default setpoint"});
        QCOMPARE(memberParentItem(nullptr, nullptr, {}), static_cast<QTreeWidgetItem *>(nullptr));
        // With nothing passed as the third argument no device row can be found for the member, so
        // the room's row is the fallback parent.
        QCOMPARE(memberParentItem(roomItem, climate->members.front(), {}), static_cast<QTreeWidgetItem *>(roomItem));
    }

    // Unlike removeIOItems(), which is used above for rows, this removal also reaches the project.
    // Deleting the plug takes its relay along, and with it the rule whose only action used that
    // relay.
    void deleteThroughHomeTree()
    {
        Havrel::Room *garage = room("Garage", "garage");
        Havrel::Device *plug = device(garage, "zigbee_plug", "device_1", "Plug");
        member(plug, io(garage, "MqttOutputLight", "output_3", "Relay"), "state");
        Havrel::IOBase *lamp = io(garage, "WODigital", "output_4", "Lamp");
        Havrel::Rule *usesRelay = rule("Relay rule", "Test");
        standardAction(usesRelay, Havrel::RoomList::instance()->findOutput("output_3"));
        QTreeWidgetItemRoom *roomItem = fill(garage);

        removeIOFromHomeTree(&tree, plug);
        QCOMPARE(childTexts(roomItem), QStringList{"Lamp"});
        QCOMPARE(Havrel::RuleList::instance()->count(), 0);
        QCOMPARE(Havrel::RoomList::instance()->findOutput("output_3"), static_cast<Havrel::IOBase *>(nullptr));
        // The lamp stands in the same room but is no member of the plug, so its row and its IO
        // must both survive.
        QCOMPARE(ioOfTreeItem(roomItem->child(0)), lamp);
    }

    // The first column shows the rule's type and the second its name, the reverse of the order in
    // which rule() takes them.
    void ruleItems()
    {
        Havrel::Rule *evening = rule("Evening", "Lights");
        auto *item = new QTreeWidgetItemRule(evening);
        tree.setColumnCount(2);
        tree.addTopLevelItem(item);
        item->updateText();
        QCOMPARE(item->text(0), QStringLiteral("Lights"));
        QCOMPARE(item->text(1), QStringLiteral("Evening"));
        QVERIFY(showsIcon(item, ":/img/icon_rule.png"));
        QCOMPARE(item->type(), int(QTreeWidgetItem::UserType));
    }
};

// The rows and icons need a GUI application object, which this main creates. The moc file follows
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestTreeItems)
#include "tst_treeitems.moc"

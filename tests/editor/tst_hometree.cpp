// The home tree's drag payload and its drop on rooms (through dropIOOnRoom, not a
// nested drag loop), with devices and their members.

#include "ruleside_fixture.h"

#include "editor/hometreewidget.h"
#include "editor/treeitems.h"
#include "model/iobase.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidgetItemIterator>
#include <QUrl>

using namespace RuleSide;

namespace {

// Drives a HomeTreeWidget built from the loaded project and checks where an IO ends up after a
// drop, both in the room model and in the tree. init reloads the project before each test
// function, so changes to the shared RoomList do not carry over, and each tree is filled after
// that because its items stand for the live model objects. Rooms become top-level items in
// RoomList order, which is why the tests treat topLevelItem(1) and room(1) as the same room.
// itemOf and centre then turn an IO into the point that the drop functions take.
void fill(HomeTreeWidget &tree)
{
    for (Havrel::Room *room : Havrel::RoomList::instance()->rooms) {
        auto *item = new QTreeWidgetItemRoom(room);
        tree.addTopLevelItem(item);
        item->updateText();
        addRoomChildItems(item, {});
    }
    // Qt gives an invalid rectangle for an item under a collapsed parent, so centre would return a
    // useless point for the IOs without this.
    tree.expandAll();
}

// Walks the whole tree, nested levels included, and compares pointers, so an IO from before a
// reload is not found. Gives null when no item matches.
QTreeWidgetItem *itemOf(QTreeWidget &tree, const Havrel::IOBase *io)
{
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        if (ioOfTreeItem(*it) == io)
            return *it;
    }
    return nullptr;
}

// The point is in viewport coordinates, the same system that itemAt and the mouse events sent to
// the viewport use.
QPoint centre(QTreeWidget &tree, QTreeWidgetItem *item)
{
    return tree.visualItemRect(item).center();
}

} // namespace

class TestHomeTree : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(load()); }
    void cleanupTestCase() { clearProject(); }

    void construction()
    {
        HomeTreeWidget tree;
        QVERIFY(tree.acceptDrops());
        QVERIFY(!tree.dragEnabled());
        QVERIFY(!tree.draggedIO);
        QCOMPARE(tree.dragStartPosition, QPoint(0, 0));
    }

    void payload()
    {
        // The caller owns the returned data. No QDrag takes it over here, so the unique_ptr has to
        // free it.
        std::unique_ptr<QMimeData> data(HomeTreeWidget::ioMimeData(input("input_0")));
        QVERIFY(data->hasFormat("text/uri-list"));
        QCOMPARE(data->urls().size(), 1);
        // The identifier is stored as a relative URL without a scheme, so toString gives it back
        // unchanged.
        QCOMPARE(data->urls().first().toString(), QStringLiteral("input_0"));
    }

    void dropOnAnotherRoom()
    {
        HomeTreeWidget tree;
        tree.resize(400, 800);
        fill(tree);
        Havrel::IOBase *light = output("output_0");
        QTreeWidgetItem *lightItem = itemOf(tree, light);
        QTreeWidgetItem *kitchen = tree.topLevelItem(1);
        // The current item is deliberately not the one being moved, so the later check shows that
        // a drop leaves the selection alone.
        QTreeWidgetItem *current = itemOf(tree, input("input_4"));
        tree.setCurrentItem(current);
        QSignalSpy moved(&tree, &HomeTreeWidget::ioMoved);

        // Onto an IO of the kitchen: its room counts.
        const QPoint target = centre(tree, kitchen->child(0));
        QVERIFY(tree.canDropIOAt(light, target));
        QVERIFY(tree.dropIOOnRoom(light, target));
        QCOMPARE(moved.count(), 1);
        QCOMPARE(Havrel::RoomList::instance()->roomOfOutput(light), room(1));
        // lightItem was fetched before the drop: the same item is reparented, not replaced by a
        // new one.
        QCOMPARE(lightItem->parent(), kitchen);
        // The moved item goes last: a room with 3 children then has 4, and the item sits at index
        // 3.
        QCOMPARE(kitchen->indexOfChild(lightItem), kitchen->childCount() - 1);
        QCOMPARE(tree.currentItem(), current);

        // The move is written and read back.
        QTemporaryDir dir;
        QVERIFY(saveAndReload(dir));
        // Looked up again by identifier, because light points into the model from before the
        // reload.
        QCOMPARE(Havrel::RoomList::instance()->roomOfOutput(output("output_0")), room(1));
    }

    void refusedDrops()
    {
        HomeTreeWidget tree;
        tree.resize(400, 800);
        fill(tree);
        Havrel::IOBase *light = output("output_0");
        QSignalSpy moved(&tree, &HomeTreeWidget::ioMoved);
        QTreeWidgetItem *lounge = tree.topLevelItem(0);
        // Its own room, an IO of its room, empty space below the items.
        const QPoint own = centre(tree, lounge);
        const QPoint sibling = centre(tree, lounge->child(0));
        const QPoint below(10, tree.viewport()->height() - 2);
        // Guards the test itself: if the expanded rows grew to fill the height, the point would
        // hit an item and no longer stand for empty space.
        QVERIFY(!tree.itemAt(below));
        for (const QPoint &point : {own, sibling, below}) {
            QVERIFY(!tree.canDropIOAt(light, point));
            // The drop must refuse by itself, without relying on the caller having asked
            // canDropIOAt first.
            QVERIFY(!tree.dropIOOnRoom(light, point));
        }
        // The target is a valid other room, so the refusal can come from the null IO alone.
        QVERIFY(!tree.dropIOOnRoom(nullptr, centre(tree, tree.topLevelItem(1))));
        QCOMPARE(moved.count(), 0);
        QCOMPARE(Havrel::RoomList::instance()->roomOfOutput(light), room(0));
        QCOMPARE(itemOf(tree, light)->parent(), lounge);
    }

    // A device moves with its members and its whole item; a member alone does not.
    void devices()
    {
        Params params;
        params.add("name", "Thermostat");
        params.add("type", "climate");
        Havrel::Device *device = Havrel::RoomList::instance()->createDevice(params, room(0));
        QVERIFY(device);
        Havrel::IOBase *member = input("intern_0");
        // Must come before fill, so that the tree is built with the member nested under its
        // device.
        QVERIFY(device->addItem(member));

        HomeTreeWidget tree;
        tree.resize(400, 800);
        fill(tree);
        QTreeWidgetItem *deviceItem = itemOf(tree, device);
        QVERIFY(dynamic_cast<QTreeWidgetItemDevice *>(deviceItem));
        QTreeWidgetItem *memberItem = itemOf(tree, member);
        QVERIFY(memberItem);
        QTreeWidgetItem *kitchen = tree.topLevelItem(1);
        const QPoint target = centre(tree, kitchen);

        // The same point accepts the device further down, so it is the membership that blocks this
        // move.
        QVERIFY(!tree.canDropIOAt(member, target));
        QVERIFY(!tree.dropIOOnRoom(member, target));

        QSignalSpy moved(&tree, &HomeTreeWidget::ioMoved);
        QVERIFY(tree.dropIOOnRoom(device, target));
        QCOMPARE(moved.count(), 1);
        Havrel::RoomList *rooms = Havrel::RoomList::instance();
        QCOMPARE(rooms->roomOfOutput(device), room(1));
        // The device is looked up among the outputs and this member among the inputs; one move has
        // to update both.
        QCOMPARE(rooms->roomOfInput(member), room(1));
        QCOMPARE(deviceItem->parent(), kitchen);
        QCOMPARE(kitchen->indexOfChild(deviceItem), kitchen->childCount() - 1);
        // The member may hang directly under the device or one level deeper, and both layouts are
        // accepted.
        QVERIFY(memberItem->parent() == deviceItem || memberItem->parent()->parent() == deviceItem);
    }

    // The command form of the move works on any tree, and without a room item
    // for the target it moves the model only.
    void moveIOToRoomWithoutTargetItem()
    {
        HomeTreeWidget tree;
        fill(tree);
        Havrel::IOBase *light = output("output_0");
        QTreeWidgetItem *lightItem = itemOf(tree, light);
        // takeTopLevelItem hands over ownership, hence the delete, which also frees the kitchen's
        // child items. lightItem sits under the first room and stays valid.
        delete tree.takeTopLevelItem(1);
        QVERIFY(HomeTreeWidget::moveIOToRoom(&tree, light, room(1)));
        QCOMPARE(Havrel::RoomList::instance()->roomOfOutput(light), room(1));
        // The tree now lags behind the model: the light belongs to room(1) but its item stays
        // where it was.
        QCOMPARE(lightItem->parent(), tree.topLevelItem(0));
        // Already there: refused.
        QVERIFY(!HomeTreeWidget::moveIOToRoom(&tree, light, room(1)));
        QVERIFY(!HomeTreeWidget::moveIOToRoom(&tree, nullptr, room(0)));
    }

    // Drags from elsewhere (no IO dragged by this tree) are refused at the door.
    void foreignDragRefused()
    {
        HomeTreeWidget tree;
        tree.resize(400, 400);
        fill(tree);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        QMimeData data;
        data.setText("input_0");
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree.viewport(), &enter);
        QVERIFY(!enter.isAccepted());

        // Same data and same position as the refused event, so acceptance depends on draggedIO and
        // not on the payload.
        tree.draggedIO = output("output_0");
        QDragEnterEvent own(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree.viewport(), &own);
        QVERIFY(own.isAccepted());
        tree.draggedIO = nullptr;
    }

    // A press and a short move, or a room item, start no drag.
    void noDragStart()
    {
        HomeTreeWidget tree;
        tree.resize(400, 400);
        fill(tree);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        QTreeWidgetItem *lounge = tree.topLevelItem(0);
        const QPoint start = centre(tree, lounge);
        QTest::mousePress(tree.viewport(), Qt::LeftButton, Qt::NoModifier, start);
        // The press records the point from which the drag distance is measured.
        QCOMPARE(tree.dragStartPosition, start);
        QCOMPARE(tree.currentItem(), lounge);
        // A room item gives no IO: even a long move returns at once.
        QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(0, 2 * QApplication::startDragDistance())),
                         tree.viewport()->mapToGlobal(QPointF(start)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        // The position is twice the start distance away, 20 pixels for a distance of 10, so the
        // threshold is passed and the missing IO is what prevents the drag.
        QCoreApplication::sendEvent(tree.viewport(), &move);
        QVERIFY(!tree.draggedIO);
        QCOMPARE(tree.currentIO(), nullptr);
        tree.setCurrentItem(lounge->child(0));
        QCOMPARE(tree.currentIO(), ioOfTreeItem(lounge->child(0)));
        QTest::mouseRelease(tree.viewport(), Qt::LeftButton, Qt::NoModifier, start);
    }
};

// QTEST_MAIN supplies the QApplication that widgets need. The moc include must follow because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestHomeTree)
#include "tst_hometree.moc"

/*
 * Lets the user drag an IO from the tree onto another room. A left press records the start point,
 * and a long enough move starts a drag with draggedIO set for its duration. The enter, move and
 * drop handlers rely on that pointer, not on the MIME data, so drags from elsewhere are refused. A
 * drop changes the model first and then re-parents the matching tree items. moveIOToRoom is static
 * and also serves the menu command, which gives both routes the same result.
 */
#include "editor/hometreewidget.h"

#include "editor/rulerows.h"
#include "editor/treeitems.h"
#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTreeWidgetItemIterator>
#include <QUrl>

#include <algorithm>

HomeTreeWidget::HomeTreeWidget(QWidget *parent)
    : QTreeWidget(parent)
{
    setAcceptDrops(true);
    // Qt's built-in item drag stays off because mouseMoveEvent starts its own.
    setDragEnabled(false);
}

HomeTreeWidget::~HomeTreeWidget() = default;

QMimeData *HomeTreeWidget::ioMimeData(const Havrel::IOBase *io)
{
    auto *data = new QMimeData;
    const QString id = io ? RuleRows::fromStd(io->param("id")) : QString();
    data->setUrls({QUrl(id, QUrl::TolerantMode)});
    return data;
}

Havrel::IOBase *HomeTreeWidget::currentIO() const
{
    return ioOfTreeItem(currentItem());
}

void HomeTreeWidget::mousePressEvent(QMouseEvent *event)
{
    // The base class goes first so that the pressed item is already current when a drag begins.
    QTreeWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        dragStartPosition = event->position().toPoint();
}

void HomeTreeWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint position = event->position().toPoint();
    if ((position - dragStartPosition).manhattanLength() < QApplication::startDragDistance())
        return;
    QTreeWidgetItem *current = currentItem();
    // The cursor must still be over the current item, otherwise a quick move could drag an item
    // other than the one under it.
    if (!current || itemAt(position) != current)
        return;
    Havrel::IOBase *io = ioOfTreeItem(current);
    if (!io)
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(ioMimeData(io));
    draggedIO = io;
    // Blocks until the drag ends, so the handlers of this tree run inside this call while
    // draggedIO is set.
    drag->exec(Qt::CopyAction | Qt::MoveAction);
    draggedIO = nullptr;
}

void HomeTreeWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (draggedIO)
        event->acceptProposedAction();
    else
        event->ignore();
}

bool HomeTreeWidget::canDropIOAt(const Havrel::IOBase *io, QPoint position) const
{
    if (!io || io->device)
        return false;
    QTreeWidgetItemRoom *roomItem = roomItemOf(itemAt(position));
    if (!roomItem)
        return false;
    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    const int index = rooms->roomIndexOf(io);
    if (index < 0)
        return false;
    return rooms->getRoom(index) != roomItem->room;
}

void HomeTreeWidget::dragMoveEvent(QDragMoveEvent *event)
{
    // The base class provides auto-scrolling, and its verdict on the event is then replaced by the
    // one below.
    QTreeWidget::dragMoveEvent(event);
    if (draggedIO && canDropIOAt(draggedIO, event->position().toPoint()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void HomeTreeWidget::dropEvent(QDropEvent *event)
{
    // The base dropEvent is not called, so the scrolling started by dragMoveEvent has to be
    // stopped here.
    stopAutoScroll();
    if (draggedIO && dropIOOnRoom(draggedIO, event->position().toPoint()))
        event->acceptProposedAction();
    else
        event->ignore();
}

bool HomeTreeWidget::dropIOOnRoom(Havrel::IOBase *io, QPoint position)
{
    QTreeWidgetItemRoom *roomItem = roomItemOf(itemAt(position));
    if (!io || io->device || !roomItem)
        return false;
    if (!moveIOToRoom(this, io, roomItem->room))
        return false;
    emit ioMoved();
    return true;
}

bool HomeTreeWidget::moveIOToRoom(QTreeWidget *tree, Havrel::IOBase *io, Havrel::Room *room)
{
    // Lists the IO together with its members, so that items can be matched against the whole
    // group.
    const std::vector<Havrel::IOBase *> moving = Havrel::ioWithMembers(io);
    if (!Havrel::RoomList::instance()->moveIO(io, room))
        return false;
    if (!tree)
        return true;

    QTreeWidgetItem *target = nullptr;
    // Items are collected first and moved after the loop, because re-parenting during the walk
    // would upset the iterator.
    QList<QTreeWidgetItem *> collected;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem *item = *it;
        if (auto *roomItem = dynamic_cast<QTreeWidgetItemRoom *>(item)) {
            if (roomItem->room == room)
                target = roomItem;
            continue;
        }
        Havrel::IOBase *itemIO = ioOfTreeItem(item);
        if (!itemIO || std::find(moving.begin(), moving.end(), itemIO) == moving.end())
            continue;
        // Only items directly under a room are moved. Members nested under a device item travel
        // along with it.
        if (dynamic_cast<QTreeWidgetItemRoom *>(item->parent()))
            collected.append(item);
    }
    if (!target)
        return true;
    // Taking an item out of the tree can change the current item, so it is remembered here and
    // restored after the moves.
    QTreeWidgetItem *current = tree->currentItem();
    for (QTreeWidgetItem *item : collected) {
        item->parent()->removeChild(item);
        target->addChild(item);
    }
    if (current)
        tree->setCurrentItem(current);
    return true;
}

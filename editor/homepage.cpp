/*
 * Keeps the room tree in step with the model by adding items for rooms, inputs and outputs. An
 * input or output is placed by first searching the tree for the item of its room, so the room has
 * to be added before its IOs. The small page state at the end just records that something was
 * modified.
 */
#include "editor/homepage.h"

#include "editor/treeitems.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

HomePage::~HomePage() = default;

QTreeWidgetItemRoom *HomePage::findRoomItem(Havrel::Room *room) const
{
    QTreeWidget *tree = homeTree();
    if (!tree || !room)
        return nullptr;
    // The iterator visits nested items too, so other kinds of item are skipped by the cast.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        auto *item = dynamic_cast<QTreeWidgetItemRoom *>(*it);
        if (item && item->room == room)
            return item;
    }
    return nullptr;
}

QTreeWidgetItem *HomePage::addItemRoom(Havrel::Room *room, bool select)
{
    QTreeWidget *tree = homeTree();
    if (!tree || !room)
        return nullptr;
    auto *item = new QTreeWidgetItemRoom(room);
    item->setSizeHint(0, QSize(24, 24));
    tree->addTopLevelItem(item);
    if (select)
        tree->setCurrentItem(item);
    item->updateText();
    markModified();
    return item;
}

QTreeWidgetItem *HomePage::addItemInput(Havrel::IOBase *io, Havrel::Room *room, bool select)
{
    // Runs before the checks, so the page counts as modified even when no item is added and null
    // is returned.
    markModified();
    QTreeWidgetItemRoom *roomItem = findRoomItem(room);
    if (!roomItem || !io)
        return nullptr;
    auto *item = new QTreeWidgetItemInput(io);
    roomItem->addChild(item);
    if (select)
        homeTree()->setCurrentItem(item);
    item->updateText();
    return item;
}

QTreeWidgetItem *HomePage::addItemOutput(Havrel::IOBase *io, Havrel::Room *room, bool select)
{
    markModified();
    QTreeWidgetItemRoom *roomItem = findRoomItem(room);
    if (!roomItem || !io)
        return nullptr;
    auto *item = new QTreeWidgetItemOutput(io);
    roomItem->addChild(item);
    if (select)
        homeTree()->setCurrentItem(item);
    item->updateText();
    return item;
}

HomePageState::HomePageState(QTreeWidget *tree, QWidget *page)
    : m_tree(tree)
    , m_page(page)
{
}

// The flag stays set once raised, while the counter tells how often a change was announced.
void HomePageState::markModified()
{
    modified = true;
    ++modifiedCount;
}

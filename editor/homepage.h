#pragma once

class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class QTreeWidgetItemRoom;
class QWidget;

namespace Havrel {
class IOBase;
class Room;
}

// What the home tree's commands need of the editor page: its trees, the page
// state they act on, the modified flag and the item adders. The editor page
// implements it; HomePageState is a stand-alone implementation.
class HomePage
{
public:
    virtual ~HomePage();

    virtual QWidget *pageWidget() const = 0;
    virtual QTreeWidget *homeTree() const = 0;
    virtual QTreeWidgetItem *contextItem() const = 0;
    virtual void setContextItem(QTreeWidgetItem *item) = 0;
    virtual Havrel::Room *currentRoom() const = 0;
    virtual void setCurrentRoom(Havrel::Room *room) = 0;
    // Sets the modified flag and announces it.
    virtual void markModified() = 0;
    // Empties the condition and action trees and fills the rule tree again from
    // the rule list.
    virtual void refreshRules() = 0;
    // The add menu, run on a right click in empty space; may be null.
    virtual QMenu *addMenu() const = 0;

    // The first room item of the home tree, in tree order, that carries the room.
    virtual QTreeWidgetItemRoom *findRoomItem(Havrel::Room *room) const;
    // A room item appended to the home tree, current when select is set.
    virtual QTreeWidgetItem *addItemRoom(Havrel::Room *room, bool select);
    // An input (output) item under the room's item, current when select is set;
    // null when the room has no item. Both mark the page modified.
    virtual QTreeWidgetItem *addItemInput(Havrel::IOBase *io, Havrel::Room *room, bool select);
    virtual QTreeWidgetItem *addItemOutput(Havrel::IOBase *io, Havrel::Room *room, bool select);
};

// A page state of its own around a home tree: for the commands used without
// the full page, and for tests.
class HomePageState : public HomePage
{
public:
    explicit HomePageState(QTreeWidget *tree, QWidget *page = nullptr);

    QWidget *pageWidget() const override { return m_page; }
    QTreeWidget *homeTree() const override { return m_tree; }
    QTreeWidgetItem *contextItem() const override { return m_context; }
    void setContextItem(QTreeWidgetItem *item) override { m_context = item; }
    Havrel::Room *currentRoom() const override { return m_room; }
    void setCurrentRoom(Havrel::Room *room) override { m_room = room; }
    void markModified() override;
    void refreshRules() override { ++rulesRefreshed; }
    QMenu *addMenu() const override { return m_addMenu; }
    void setAddMenu(QMenu *menu) { m_addMenu = menu; }

    bool modified = false;
    int modifiedCount = 0;
    int rulesRefreshed = 0;

private:
    QTreeWidget *m_tree;
    QWidget *m_page;
    QTreeWidgetItem *m_context = nullptr;
    Havrel::Room *m_room = nullptr;
    QMenu *m_addMenu = nullptr;
};

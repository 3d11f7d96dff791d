#pragma once

#include <QPoint>
#include <QString>

class QAction;
class QMenu;
class QObject;
class QTreeWidgetItem;
class QWidget;
class HomePage;

namespace Havrel {
class Device;
}

// The home tree's context menu and the item commands it, the double clicks and
// the rule tree's menu run: properties, the climate time program, the time
// ranges, the camera view, the remote UI editor and the move to another room.
// Commands act on the page's context item as it is when they run, and do nothing
// for an item they do not fit.
class HomeCommands
{
public:
    explicit HomeCommands(HomePage &page);

    // The menu of an item, built without being run. Each entry's triggered
    // signal goes to the receiver's slot of the entry's object name (a receiver
    // without such a slot, or none, leaves the entry unconnected). The caller
    // owns the menu; null for no item.
    static QMenu *buildPopupMenu(QTreeWidgetItem *item, QObject *receiver, QWidget *parent);

    // The right click at a point of the tree's viewport: the add menu on empty
    // space, else the item's menu at the cursor, after the context item became
    // that item.
    void showPopup(const QPoint &point, QObject *receiver);

    void showPropertiesItem();
    void editClimateProgram();
    void itemPlagesHoraires();
    void itemShowCamera();
    void openRemoteUIEditor();
    // The action is the "Move to..." entry that was triggered; its data holds the room.
    void moveIOToRoom(const QAction *action);

    // The climate device whose time program the item edits: a program item's
    // device, an editable climate device item's device, or the owner of a
    // program member; null otherwise.
    static Havrel::Device *climateDeviceOf(QTreeWidgetItem *item);

private:
    HomePage &m_page;
};

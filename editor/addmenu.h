#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "model/params.h"

class HomePage;
class QMenu;
class QWidget;

namespace Havrel {
class IOBase;
class Room;
}

// What the add menu's entries call on the page.
struct AddMenuTargets
{
    std::function<void(int hwType, int item)> addHavrelItem;
    std::function<void(Params &params)> addIOFromParams;
    std::function<void()> openHueWizard;
    std::function<void()> openZigbee2mqttDevice;
    std::function<void()> openHomeAssistantDiscovery;
};

// Hardware families of the add menu.
enum HavrelHardware { HwNone = 0, HwWago = 1, HwWeb = 6 };

// The add menu of the home tree, entries in their fixed order, each calling one
// of the targets. The caller owns the menu.
QMenu *buildAddMenu(QWidget *parent, const AddMenuTargets &targets);

// The dialog that an add-menu item opens for a family, through the page's
// dialog openers; empty when that pair creates nothing. kind receives the kind
// handed to the dialog (controller digital IOs, web IOs).
QString addItemDialog(int hwType, int item, int *kind);

// addHavrelItem: creates a room, or IOs in the current room through the dialog
// of the family and item, and adds the items of what was created. The
// controller's digital IO dialogs repeat while they are closed with "Ok, next".
class AddCommands
{
public:
    explicit AddCommands(HomePage &page);

    void addHavrelItem(int hwType, int item);

private:
    void newRoom();
    std::vector<Havrel::IOBase *> repeatedWago(int item, Havrel::Room *room);

    HomePage &m_page;
};

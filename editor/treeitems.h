#pragma once

#include <QString>
#include <QTreeWidgetItem>

#include <functional>
#include <vector>

class QTreeWidget;

namespace Havrel {
class Device;
class IOBase;
class Room;
class Rule;
}

// Items of the home tree and the rule tree. Each points at the model object it
// shows and never owns it; the kinds are told apart by class, not by type number.

class QTreeWidgetItemRoom : public QTreeWidgetItem
{
public:
    explicit QTreeWidgetItemRoom(Havrel::Room *room);
    void updateText();

    Havrel::Room *room;
};

class QTreeWidgetItemInput : public QTreeWidgetItem
{
public:
    explicit QTreeWidgetItemInput(Havrel::IOBase *io);
    void updateText();

    Havrel::IOBase *io;
};

class QTreeWidgetItemOutput : public QTreeWidgetItem
{
public:
    explicit QTreeWidgetItemOutput(Havrel::IOBase *io);
    void updateText();

    Havrel::IOBase *io;
};

// A device answers as an output item too; its IO is the device.
class QTreeWidgetItemDevice : public QTreeWidgetItemOutput
{
public:
    explicit QTreeWidgetItemDevice(Havrel::Device *device);
    void updateText();

    Havrel::Device *device() const;
};

// Groups the time-program members of a climate device.
class QTreeWidgetItemProgram : public QTreeWidgetItem
{
public:
    explicit QTreeWidgetItemProgram(Havrel::Device *device);
    void updateDecoration();

    Havrel::Device *device;
};

class QTreeWidgetItemRule : public QTreeWidgetItem
{
public:
    explicit QTreeWidgetItemRule(Havrel::Rule *rule);
    void updateText();

    Havrel::Rule *rule;
};

// Called for every item the builders create, right after it is attached.
using TreeItemCallback = std::function<void(QTreeWidgetItem *)>;
// Called for every item just before the removers delete it (with its subtree).
using TreeItemDeleteCallback = std::function<void(QTreeWidgetItem *)>;

// Greys an item whose IO has a type the server no longer runs.
void markUnsupportedIOItem(QTreeWidgetItem *item);

QString roomIcon(const Havrel::Room *room);
QString ioDisplayName(const Havrel::IOBase *io);
// The item or its nearest room ancestor; null when none.
QTreeWidgetItemRoom *roomItemOf(QTreeWidgetItem *item);
// The IO of an input, output or device item; null otherwise.
Havrel::IOBase *ioOfTreeItem(QTreeWidgetItem *item);
void collapseProgramItems(QTreeWidget *tree);
// Whether the GUI type is one the home tree lists among inputs.
bool isInputGuiType(const std::string &guiType);

void addRoomChildItems(QTreeWidgetItem *roomItem, const TreeItemCallback &callback);
QTreeWidgetItemDevice *addDeviceItem(QTreeWidgetItem *roomItem, Havrel::Device *device,
                                     const TreeItemCallback &callback);
QTreeWidgetItem *memberParentItem(QTreeWidgetItem *parent, Havrel::IOBase *io,
                                  const TreeItemCallback &callback);

void removeIOItems(QTreeWidget *tree, const std::vector<Havrel::IOBase *> &ios,
                   const TreeItemDeleteCallback &aboutToDelete = {});
void removeEmptyProgramItems(QTreeWidget *tree, const TreeItemDeleteCallback &aboutToDelete = {});
// Deletes the IO (a device with its members, and the rules using them) from the
// model, then its items.
void removeIOFromHomeTree(QTreeWidget *tree, Havrel::IOBase *io,
                          const TreeItemDeleteCallback &aboutToDelete = {});

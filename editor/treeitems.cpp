/*
 * Builds, labels and removes the rows that show rooms, IOs, devices and rules. Rows hold plain
 * pointers into the model, and the updateText methods copy names, icons and tips from there, so
 * they have to run again after a model change. The builders attach a row first and then hand it to
 * the callback; apart from program groups they leave it without text. The removers compare IO
 * pointers without following them, which lets the model objects be destroyed before their rows.
 */
#include "editor/treeitems.h"
#include "model/textutils.h"

#include "widgets/roomicon.h"

#include "ioproperties/core/climateprogram.h"
#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "model/rule.h"
#include "resources/icons/icons.h"

#include <QCoreApplication>
#include <QDebug>
#include <QIcon>
#include <QLoggingCategory>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace {

// What it did, off in a normal run: QT_LOGGING_RULES="havrel.editor.debug=true" shows it.
Q_LOGGING_CATEGORY(lcTrace, "havrel.editor", QtInfoMsg)

// The resource path of the item's pictogram, from which its grey form is found.
constexpr int IconPathRole = Qt::UserRole + 1;


QString param(const Havrel::IOBase *io, const char *key)
{
    return io ? fromStd(io->param(key)) : QString();
}

void setTips(QTreeWidgetItem *item, const QString &text)
{
    item->setToolTip(0, text);
    item->setStatusTip(0, text);
}

// Icons are loaded once per path: a large project shows the same few thousands of times.
QIcon cachedIcon(const QString &path)
{
    // Shared by all callers and never emptied, so it grows to one entry per distinct path. It has
    // no lock and belongs to the GUI thread.
    static QHash<QString, QIcon> cache;
    auto it = cache.find(path);
    if (it == cache.end())
        it = cache.insert(path, QIcon(path));
    return *it;
}

void setItemIcon(QTreeWidgetItem *item, const QString &path)
{
    item->setIcon(0, cachedIcon(path));
    // A QIcon cannot tell which path it came from, so the path is kept beside it for
    // markUnsupportedIOItem.
    item->setData(0, IconPathRole, path);
}

// Covers the same GUI types as isInputGuiType; a type added only there would get a row with the
// unknown icon.
QString inputIcon(const std::string &gui)
{
    if (gui == "switch" || gui == "switch3" || gui == "switch_long")
        return QStringLiteral(":/img/icon_inter.png");
    if (gui == "temp")
        return QStringLiteral(":/img/temp.png");
    if (gui == "time_range" || gui == "time")
        return QStringLiteral(":/img/icon_clock.png");
    if (gui == "analog_in")
        return QStringLiteral(":/img/icon_analog.png");
    if (gui == "string_in")
        return QStringLiteral(":/img/text.png");
    return QStringLiteral(":/img/icon_unkown.png");
}

QString outputIcon(const std::string &gui)
{
    if (gui == "light" || gui == "light_dimmer" || gui == "light_rgb")
        return QStringLiteral(":/img/icon_light_on.png");
    if (gui == "shutter" || gui == "shutter_smart")
        return QStringLiteral(":/img/icon_shutter.png");
    if (gui == "scenario")
        return QStringLiteral(":/img/icon_scenario.png");
    if (gui == "timer")
        return QStringLiteral(":/img/icon_timer.png");
    if (gui == "var_bool")
        return QStringLiteral(":/img/icon_bool_on.png");
    if (gui == "var_int")
        return QStringLiteral(":/img/icon_int.png");
    if (gui == "var_string")
        return QStringLiteral(":/img/text_var.png");
    if (gui == "string_out")
        return QStringLiteral(":/img/text_out.png");
    // An IO of this type can also stand among a room's outputs, and then shows the same picture as
    // an input.
    if (gui == "string_in")
        return QStringLiteral(":/img/text.png");
    if (gui == "audio" || gui == "avreceiver")
        return QStringLiteral(":/img/icon_sound.png");
    if (gui == "camera")
        return QStringLiteral(":/img/icon_camera_on.png");
    if (gui == "analog_out")
        return QStringLiteral(":/img/icon_analog_out.png");
    if (gui == "remote_ui")
        return QStringLiteral(":/img/remoteui.png");
    return QStringLiteral(":/img/icon_unkown.png");
}

template <typename Item>
Item *attach(QTreeWidgetItem *parent, Item *item, const TreeItemCallback &callback)
{
    // Attached before the callback runs, so the callback can already reach the parent and the
    // tree; from here on the parent owns the item.
    parent->addChild(item);
    if (callback)
        callback(item);
    return item;
}

} // namespace

// ---- Items -------------------------------------------------------------------

QTreeWidgetItemRoom::QTreeWidgetItemRoom(Havrel::Room *room)
    : QTreeWidgetItem(QTreeWidgetItem::UserType), room(room)
{
}

void QTreeWidgetItemRoom::updateText()
{
    if (!room)
        return;
    const QString name = fromStd(room->name);
    setText(0, name);
    setItemIcon(this, roomIcon(room));
    setTips(this, name + QStringLiteral(" (") + fromStd(room->type) + QLatin1Char(')'));
}

QTreeWidgetItemInput::QTreeWidgetItemInput(Havrel::IOBase *io)
    : QTreeWidgetItem(QTreeWidgetItem::UserType), io(io)
{
}

void QTreeWidgetItemInput::updateText()
{
    if (!io)
        return;
    // The row may show a time-program label, while the tip below uses the stored name.
    setText(0, ioDisplayName(io));
    qCDebug(lcTrace).noquote() << "QTreeWidgetItemInput::updateText(): Type:" << fromStd(io->guiType);
    setItemIcon(this, inputIcon(io->guiType));
    const std::string type = io->param("type");
    QString tip = param(io, "name") + QStringLiteral(" (") + fromStd(type) + QLatin1Char(')');
    // For these types the tip ends with the "var" parameter: name "Hall", type "WITemp" and var
    // "7" give "Hall (WITemp) #7".
    if (type == "WIDigitalBP" || type == "WIDigitalTriple" || type == "WIDigitalLong" || type == "WITemp"
        || type == "WIAnalog")
        tip += QStringLiteral(" #") + param(io, "var");
    setTips(this, tip);
    // Has to come last: it reads the icon path and the tip set just above and changes both.
    markUnsupportedIOItem(this);
}

QTreeWidgetItemOutput::QTreeWidgetItemOutput(Havrel::IOBase *io)
    : QTreeWidgetItem(QTreeWidgetItem::UserType), io(io)
{
}

void QTreeWidgetItemOutput::updateText()
{
    if (!io)
        return;
    setText(0, ioDisplayName(io));
    setItemIcon(this, outputIcon(io->guiType));
    const std::string type = io->param("type");
    QString tip = param(io, "name") + QStringLiteral(" (") + fromStd(type) + QLatin1Char(')');
    // One number for a plain output, two for a shutter: var_up "3" and var_down "4" add " #3 #4".
    if (type == "WODigital" || type == "WOAnalog")
        tip += QStringLiteral(" #") + param(io, "var");
    else if (type == "WOVolet" || type == "WOVoletSmart")
        tip += QStringLiteral(" #") + param(io, "var_up") + QStringLiteral(" #") + param(io, "var_down");
    setTips(this, tip);
    markUnsupportedIOItem(this);
}

QTreeWidgetItemDevice::QTreeWidgetItemDevice(Havrel::Device *device)
    : QTreeWidgetItemOutput(device)
{
}

// The downcast holds because the constructor accepts only a Device; io must not be pointed at
// another kind of IO later.
Havrel::Device *QTreeWidgetItemDevice::device() const
{
    return static_cast<Havrel::Device *>(io);
}

// Hides the base method rather than overriding it, since updateText is not virtual. Called through
// a QTreeWidgetItemOutput pointer, the output version runs instead, so code that picks by class
// has to test for a device before an output.
void QTreeWidgetItemDevice::updateText()
{
    if (!io)
        return;
    const QString name = param(io, "name");
    setText(0, name);
    setItemIcon(this, QStringLiteral(":/img/chip.png"));
    const QString type = param(io, "type");
    const QString impl = param(io, "impl");
    // The implementation is added only when there is one: "Boiler (type / impl)", otherwise
    // "Boiler (type)".
    setTips(this, impl.isEmpty() ? name + QStringLiteral(" (") + type + QLatin1Char(')')
                                 : name + QStringLiteral(" (") + type + QStringLiteral(" / ") + impl
                                       + QLatin1Char(')'));
}

QTreeWidgetItemProgram::QTreeWidgetItemProgram(Havrel::Device *device)
    : QTreeWidgetItem(QTreeWidgetItem::UserType), device(device)
{
}

// The text is fixed and does not depend on the device, so one call after creation is enough.
void QTreeWidgetItemProgram::updateDecoration()
{
    setText(0, QCoreApplication::translate("HomeTree", "Program"));
    setItemIcon(this, QStringLiteral(":/img/icon_program.png"));
    setTips(this, QCoreApplication::translate("HomeTree", "Time program, edited from the climate"));
}

QTreeWidgetItemRule::QTreeWidgetItemRule(Havrel::Rule *rule)
    : QTreeWidgetItem(QTreeWidgetItem::UserType), rule(rule)
{
}

void QTreeWidgetItemRule::updateText()
{
    if (!rule)
        return;
    setItemIcon(this, QStringLiteral(":/img/icon_rule.png"));
    setText(0, fromStd(rule->params.get("type")));
    setText(1, fromStd(rule->params.get("name")));
}

// ---- Free functions ----------------------------------------------------------

void markUnsupportedIOItem(QTreeWidgetItem *item)
{
    // Room, program and rule items have no IO here and are left unchanged.
    Havrel::IOBase *io = ioOfTreeItem(item);
    if (!io || io->isSupported())
        return;
    // Works on what updateText stored and writes the grey path back under the same role. A second
    // call without updateText in between would grey the grey path and add the note to the tip
    // twice.
    setItemIcon(item, greyedIconPath(item->data(0, IconPathRole).toString()));
    item->setForeground(0, QColor(Qt::gray));
    setTips(item, item->toolTip(0) + QLatin1Char('\n')
                      + QCoreApplication::translate("HomeTree",
                                                    "Not supported by the server: kept in the file but it will not run"));
}

QString roomIcon(const Havrel::Room *room)
{
    // A null room asks for the icon of an empty type.
    return roomIconPath(room ? room->type : std::string());
}

QString ioDisplayName(const Havrel::IOBase *io)
{
    if (!io)
        return QString();
    // A climate program member is shown by the label of its key; its stored name is used only when
    // there is no such key.
    const std::string key = climateProgramKeyOf(io);
    if (!key.empty())
        return climateProgramParamLabel(key);
    return param(io, "name");
}

QTreeWidgetItemRoom *roomItemOf(QTreeWidgetItem *item)
{
    // Starts at the item itself, so a room item answers with itself.
    for (QTreeWidgetItem *it = item; it; it = it->parent()) {
        if (auto *room = dynamic_cast<QTreeWidgetItemRoom *>(it))
            return room;
    }
    return nullptr;
}

Havrel::IOBase *ioOfTreeItem(QTreeWidgetItem *item)
{
    if (auto *input = dynamic_cast<QTreeWidgetItemInput *>(item))
        return input->io;
    // Device items are caught here as well, being output items. Program items are not, although
    // they hold a device, so removeIOItems cannot find them by IO.
    if (auto *output = dynamic_cast<QTreeWidgetItemOutput *>(item))
        return output->io;
    return nullptr;
}

void collapseProgramItems(QTreeWidget *tree)
{
    if (!tree)
        return;
    // Only the program groups are folded; rooms and devices keep their state.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (dynamic_cast<QTreeWidgetItemProgram *>(*it))
            (*it)->setExpanded(false);
    }
}

bool isInputGuiType(const std::string &gui)
{
    // An input whose type is missing from this list gets no row from addRoomChildItems or
    // addDeviceItem.
    return gui == "time" || gui == "temp" || gui == "switch" || gui == "switch3" || gui == "analog_in"
        || gui == "string_in" || gui == "time_range" || gui == "switch_long";
}

void addRoomChildItems(QTreeWidgetItem *roomItem, const TreeItemCallback &callback)
{
    auto *roomEntry = dynamic_cast<QTreeWidgetItemRoom *>(roomItem);
    Havrel::Room *room = roomEntry ? roomEntry->room : nullptr;
    if (!room || (room->inputs.empty() && room->outputs.empty()))
        return;

    // Members of a device wait here until both lists are read, because a member may be listed
    // before its device has a row. With inputs {temp of D} and outputs {lamp, D}, the room gets
    // lamp and D, and temp then goes under D.
    struct Aside
    {
        Havrel::IOBase *io;
        bool asInput;
    };
    std::vector<Aside> aside;
    std::unordered_map<const Havrel::Device *, QTreeWidgetItemDevice *> deviceItems;

    for (Havrel::IOBase *io : room->inputs) {
        // Devices are skipped among the inputs; their row comes from the outputs, so one listed in
        // both does not appear twice.
        if (!io || io->isDevice() || !isInputGuiType(io->guiType))
            continue;
        if (io->device)
            aside.push_back({io, true});
        else
            attach(roomItem, new QTreeWidgetItemInput(io), callback);
    }
    for (Havrel::IOBase *io : room->outputs) {
        if (!io)
            continue;
        if (Havrel::Device *device = io->asDevice()) {
            deviceItems[device] = attach(roomItem, new QTreeWidgetItemDevice(device), callback);
        } else if (io->device) {
            aside.push_back({io, false});
        } else {
            attach(roomItem, new QTreeWidgetItemOutput(io), callback);
        }
    }
    for (const Aside &entry : aside) {
        // A member whose device has no row in this room stays directly under the room.
        QTreeWidgetItem *parent = roomItem;
        auto found = deviceItems.find(entry.io->device);
        if (found != deviceItems.end())
            parent = memberParentItem(found->second, entry.io, callback);
        if (entry.asInput)
            attach(parent, new QTreeWidgetItemInput(entry.io), callback);
        else
            attach(parent, new QTreeWidgetItemOutput(entry.io), callback);
    }
}

// Adds the device's row and then rows for its members found in the room's lists. It does not look
// for rows that already exist, so members that have one would be shown twice.
QTreeWidgetItemDevice *addDeviceItem(QTreeWidgetItem *roomItem, Havrel::Device *device,
                                     const TreeItemCallback &callback)
{
    auto *roomEntry = dynamic_cast<QTreeWidgetItemRoom *>(roomItem);
    if (!roomEntry || !device)
        return nullptr;
    auto *deviceItem = attach(roomItem, new QTreeWidgetItemDevice(device), callback);
    // A room item without a room still gets the device row, but no members.
    if (Havrel::Room *room = roomEntry->room) {
        for (Havrel::IOBase *io : room->inputs) {
            if (io && io->device == device && isInputGuiType(io->guiType))
                attach(memberParentItem(deviceItem, io, callback), new QTreeWidgetItemInput(io), callback);
        }
        for (Havrel::IOBase *io : room->outputs) {
            if (io && io->device == device)
                attach(memberParentItem(deviceItem, io, callback), new QTreeWidgetItemOutput(io), callback);
        }
    }
    return deviceItem;
}

// Finds the row a member belongs under. This is the given parent, except for a climate program
// member of a device item, which goes into that item's program group; the group is made the first
// time it is needed.
QTreeWidgetItem *memberParentItem(QTreeWidgetItem *parent, Havrel::IOBase *io, const TreeItemCallback &callback)
{
    if (!parent)
        return nullptr;
    auto *deviceItem = dynamic_cast<QTreeWidgetItemDevice *>(parent);
    if (!deviceItem || !belongsToClimateProgram(io))
        return parent;
    // An existing group is reused, which keeps one group per device item however many members
    // arrive.
    for (int i = 0; i < parent->childCount(); ++i) {
        if (auto *program = dynamic_cast<QTreeWidgetItemProgram *>(parent->child(i)))
            return program;
    }
    // Not made through attach(), because the group is decorated before the callback sees it. Its
    // callback also runs before that of the member about to be added.
    auto *program = new QTreeWidgetItemProgram(deviceItem->device());
    parent->addChild(program);
    program->updateDecoration();
    if (callback)
        callback(program);
    return program;
}

void removeIOItems(QTreeWidget *tree, const std::vector<Havrel::IOBase *> &ios,
                   const TreeItemDeleteCallback &aboutToDelete)
{
    if (!tree)
        return;
    // These pointers serve only as keys. They may already be dangling, as they are when
    // removeIOFromHomeTree calls, so nothing here may read through them.
    const std::unordered_set<const Havrel::IOBase *> going(ios.begin(), ios.end());
    std::vector<QTreeWidgetItem *> collected;
    std::unordered_set<QTreeWidgetItem *> collectedSet;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        Havrel::IOBase *io = ioOfTreeItem(*it);
        if (io && going.count(io) && collectedSet.insert(*it).second)
            collected.push_back(*it);
    }
    std::vector<QTreeWidgetItem *> roots;
    // Deleting an item deletes its subtree, so only the topmost collected items are kept. For
    // device D with members M1 and M2 all listed, D alone is deleted; deleting M1 as well would
    // free it twice.
    for (QTreeWidgetItem *item : collected) {
        bool underCollected = false;
        for (QTreeWidgetItem *up = item->parent(); up; up = up->parent()) {
            if (collectedSet.count(up)) {
                underCollected = true;
                break;
            }
        }
        if (!underCollected)
            roots.push_back(item);
    }
    for (QTreeWidgetItem *item : roots) {
        // Called for the topmost item only; whoever tracks single rows has to walk its children
        // here. The IOs behind them may be gone.
        if (aboutToDelete)
            aboutToDelete(item);
        delete item;
    }
    // A program group that lost its last member was not collected above, as it has no IO of its
    // own.
    removeEmptyProgramItems(tree, aboutToDelete);
}

void removeEmptyProgramItems(QTreeWidget *tree, const TreeItemDeleteCallback &aboutToDelete)
{
    if (!tree)
        return;
    // Gathered first so that no row is deleted while the iterator stands on it.
    std::vector<QTreeWidgetItem *> empty;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (dynamic_cast<QTreeWidgetItemProgram *>(*it) && (*it)->childCount() == 0)
            empty.push_back(*it);
    }
    for (QTreeWidgetItem *item : empty) {
        if (aboutToDelete)
            aboutToDelete(item);
        delete item;
    }
}

// Without an IO nothing happens; without a tree the model is still changed and only the rows are
// skipped.
void removeIOFromHomeTree(QTreeWidget *tree, Havrel::IOBase *io, const TreeItemDeleteCallback &aboutToDelete)
{
    if (!io)
        return;
    // The members have to be listed while the IO still exists; after the deletion below it could
    // no longer be asked.
    const std::vector<Havrel::IOBase *> ios = Havrel::ioWithMembers(io);
    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    // An IO of both kinds is deleted through the input side alone.
    if (io->kind == Havrel::IOBase::InputKind || io->kind == Havrel::IOBase::BothKind)
        rooms->deleteInput(io);
    else if (io->kind == Havrel::IOBase::OutputKind)
        rooms->deleteOutput(io);
    // The list only identifies items now; its IOs are gone.
    removeIOItems(tree, ios, aboutToDelete);
}

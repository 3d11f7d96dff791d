/*
 * Builds the context menu of an item in the home tree and runs the commands behind its entries.
 * Entries are wired by slot name to a receiver, which is expected to call back into the commands
 * here. showPopup stores the clicked item as the page's context item before the menu opens, and
 * the commands read it from there instead of taking it as an argument. A command checks that the
 * item fits, hands a request to a dialog, copies accepted values back into the model, refreshes
 * the item's text and marks the page modified. Time program edits share one path through
 * climateDeviceOf.
 */
#include "editor/homecommands.h"
#include "model/textutils.h"

#include "widgets/uiprompt.h"
#include "editor/dialogopeners.h"
#include "editor/homepage.h"
#include "editor/hometreewidget.h"
#include "editor/treeitems.h"
#include "ioproperties/core/climateprogram.h"
#include "model/iobase.h"
#include "model/iodoc.h"
#include "model/ioxml.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "model/rule.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QIcon>
#include <QMenu>
#include <QTreeWidget>

#include <sstream>

namespace {



// The slot name serves twice: as the object name of the action and as the target of the
// connection. For "deleteItem" the lookup uses "deleteItem()", and the connection uses
// "1deleteItem()", the form that Qt's SLOT() macro produces. Looking the slot up first avoids Qt's
// runtime warning about a missing slot. The signature has no arguments, so a receiver that needs
// to know which action fired must find that out itself.
QAction *addEntry(QMenu *menu, const QString &text, const QString &icon, const char *slot, QObject *receiver)
{
    QAction *action = menu->addAction(QIcon(icon), text);
    action->setObjectName(QLatin1String(slot));
    // A QIcon does not give back the path it was loaded from, so the path is kept beside it as a
    // dynamic property.
    action->setProperty("iconPath", icon);
    if (receiver) {
        const QByteArray signature = QByteArray(slot) + "()";
        if (receiver->metaObject()->indexOfSlot(signature.constData()) >= 0)
            QObject::connect(action, SIGNAL(triggered()), receiver, QByteArray("1" + signature).constData());
    }
    return action;
}

bool isType(const Havrel::IOBase *io, std::initializer_list<const char *> types)
{
    const std::string type = io->param("type");
    for (const char *t : types) {
        if (type == t)
            return true;
    }
    return false;
}

// The room whose list holds the IO on the item's side.
Havrel::Room *roomOfItemIO(QTreeWidgetItem *item, Havrel::IOBase *io)
{
    // An item that is not an input item, a device item included, is looked up among the outputs.
    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    if (dynamic_cast<QTreeWidgetItemInput *>(item))
        return rooms->roomOfInput(io);
    return rooms->roomOfOutput(io);
}

// Offers each room except the one the IO is in now. An IO that belongs to a device gets a disabled
// submenu with a tooltip instead, the same rule that canDropIOAt applies to drags. If the IO is
// found in no room, own is null and no room is skipped.
void addMoveMenu(QMenu *menu, QTreeWidgetItem *item, Havrel::IOBase *io, QObject *receiver)
{
    QMenu *move = menu->addMenu(QCoreApplication::translate("FormRules", "Move to..."));
    move->menuAction()->setObjectName(QStringLiteral("moveTo"));
    if (io->device) {
        move->menuAction()->setEnabled(false);
        move->menuAction()->setToolTip(QCoreApplication::translate("FormRules", "Moves with its device"));
        // QMenu does not show the tooltips of its actions unless this is switched on.
        menu->setToolTipsVisible(true);
        return;
    }
    const Havrel::Room *own = roomOfItemIO(item, io);
    for (Havrel::Room *room : Havrel::RoomList::instance()->rooms) {
        if (room == own)
            continue;
        QAction *entry = addEntry(move, fromStd(room->name), roomIcon(room), "moveIOToRoom", receiver);
        // The room travels as a void pointer, and moveIOToRoom casts it back to the same type.
        // Both casts must name Havrel::Room, and the room must stay alive for as long as the entry
        // can be triggered.
        entry->setData(QVariant::fromValue(static_cast<void *>(room)));
    }
}

// Tells whether there is a description for the device's "impl" parameter. showPropertiesItem needs
// one to offer the editing dialog and otherwise shows the information dialog.
bool deviceHasDoc(const Havrel::Device *device)
{
    return !IODoc::deviceDoc(fromStd(device->param("impl"))).isEmpty();
}

// The leading decimal integer, as a stream extraction reads it; 0 when none.
int leadingInt(const std::string &text)
{
    // "12 times" gives 12 and "abc" gives 0. A number too large for an int ends up at the nearest
    // int limit, and a minus sign is accepted.
    std::istringstream stream(text);
    int value = 0;
    stream >> value;
    return value;
}

} // namespace

// Keeps a reference to the page, which must therefore outlive this object.
HomeCommands::HomeCommands(HomePage &page)
    : m_page(page)
{
}

// The tests run from the most specific item to the most general. A device item is settled in its
// own branch and does not reach the membership test, so a device that is not a climate one gives
// null. The remaining items count only if their IO belongs to a program.
Havrel::Device *HomeCommands::climateDeviceOf(QTreeWidgetItem *item)
{
    if (!item)
        return nullptr;
    if (auto *program = dynamic_cast<QTreeWidgetItemProgram *>(item))
        return program->device;
    if (auto *deviceItem = dynamic_cast<QTreeWidgetItemDevice *>(item))
        return isClimateIO(deviceItem->device()) ? deviceItem->device() : nullptr;
    Havrel::IOBase *io = ioOfTreeItem(item);
    if (io && belongsToClimateProgram(io))
        return io->device;
    return nullptr;
}

// Entries are added in a fixed order, which the numbered comments follow. Kinds of item are told
// apart by dynamic_cast, then outputs and inputs are refined by the "type" parameter or by
// guiType. The item is not stored in the menu, so the context item has to be set separately before
// an entry is triggered.
QMenu *HomeCommands::buildPopupMenu(QTreeWidgetItem *item, QObject *receiver, QWidget *parent)
{
    if (!item)
        return nullptr;
    auto *menu = new QMenu(parent);
    // A program item gets this single entry and leaves early, so moving, deleting and properties
    // are not offered for it.
    if (dynamic_cast<QTreeWidgetItemProgram *>(item)) {
        addEntry(menu, QCoreApplication::translate("FormRules", "Edit the time program..."), QStringLiteral(":/img/icon_clock.png"), "editClimateProgram",
                 receiver);
        return menu;
    }

    // May be null for an item that carries no IO. The IO-dependent entries below are then left
    // out, and gui stays empty so that it matches none of the names.
    Havrel::IOBase *io = ioOfTreeItem(item);
    const bool isDevice = dynamic_cast<QTreeWidgetItemDevice *>(item) != nullptr;
    const bool isOutput = dynamic_cast<QTreeWidgetItemOutput *>(item) != nullptr;
    const bool isInput = dynamic_cast<QTreeWidgetItemInput *>(item) != nullptr;
    const std::string gui = io ? io->guiType : std::string();

    // 1
    addEntry(menu, QCoreApplication::translate("FormRules", "Display the associated rules"), QStringLiteral(":/img/go-last.png"), "goSelectRule", receiver);
    // 2
    if (io && Havrel::RoomList::instance()->roomCount() >= 2)
        addMoveMenu(menu, item, io, receiver);
    // 3
    QAction *remove = addEntry(menu, isDevice ? QCoreApplication::translate("FormRules", "Delete device and its IOs...") : QCoreApplication::translate("FormRules", "Delete..."),
                               QStringLiteral(":/img/user-trash.png"), "deleteItem", receiver);
    // A program member cannot be deleted on its own. The entry stays visible but disabled, and its
    // tooltip gives the reason.
    if (io && belongsToClimateProgram(io)) {
        remove->setEnabled(false);
        remove->setToolTip(QCoreApplication::translate("FormRules", "Deleted with its device"));
        menu->setToolTipsVisible(true);
    }
    menu->addSeparator();
    // 4
    if (climateDeviceOf(item)) {
        // Reached by climate device items and by program members, since program items have already
        // returned above.
        addEntry(menu, QCoreApplication::translate("FormRules", "Edit the time program..."), QStringLiteral(":/img/icon_clock.png"), "editClimateProgram",
                 receiver);
        menu->addSeparator();
    }
    if (isOutput && io) {
        // 5
        if (isType(io, {"WODigital", "WODali", "WODaliRVB"})) {
            addEntry(menu, QCoreApplication::translate("FormRules", "Switch on"), QStringLiteral(":/img/icon_light_on.png"), "itemLightOn", receiver);
            addEntry(menu, QCoreApplication::translate("FormRules", "Switch off"), QStringLiteral(":/img/icon_light_on.png"), "itemLightOff", receiver);
            menu->addSeparator();
        }
        // 6
        if (gui == "camera") {
            addEntry(menu, QCoreApplication::translate("FormRules", "Display the camera view"), QStringLiteral(":/img/icon_camera_on.png"), "itemShowCamera",
                     receiver);
            menu->addSeparator();
        }
        // 7
        if (isType(io, {"WOVolet", "WOVoletSmart"})) {
            // The type lets both shutter kinds in, then guiType picks the direction. Only the
            // conversion to the other kind is offered, which matches the guiType checks in
            // convertToSmartShutter and convertToStandardShutter.
            const QString shutter = QStringLiteral(":/img/icon_shutter.png");
            if (gui == "shutter_smart")
                addEntry(menu, QCoreApplication::translate("FormRules", "Convert to normal shutter"), shutter, "itemConvertShutterStandard", receiver);
            else
                addEntry(menu, QCoreApplication::translate("FormRules", "Convert to smart shutter"), shutter, "itemConvertShutterSmart", receiver);
            menu->addSeparator();
            addEntry(menu, QCoreApplication::translate("FormRules", "Up"), shutter, "itemVoletUp", receiver);
            addEntry(menu, QCoreApplication::translate("FormRules", "Down"), shutter, "itemVoletDown", receiver);
            addEntry(menu, QCoreApplication::translate("FormRules", "Stop"), shutter, "itemVoletStop", receiver);
            menu->addSeparator();
        }
        // 8
        if (gui == "remote_ui") {
            addEntry(menu, QCoreApplication::translate("FormRules", "Edit Remote UI"), QStringLiteral(":/img/logo_header.png"), "openRemoteUIEditor",
                     receiver);
            menu->addSeparator();
        }
    }
    if (isInput && io) {
        const QString inter = QStringLiteral(":/img/icon_inter.png");
        // 9
        if (gui == "time_range") {
            addEntry(menu, QCoreApplication::translate("FormRules", "Edit the time ranges..."), QStringLiteral(":/img/icon_clock.png"),
                     "itemPlagesHoraires", receiver);
            menu->addSeparator();
        }
        // 10 to 12
        if (gui == "switch") {
            // Each switch kind offers the two kinds it is not, the same pairs that
            // IOConversions::acceptsSwitch allows. A "switch3", for example, can become a normal
            // or a long press switch. A new kind needs an entry here as well as a case there.
            addEntry(menu, QCoreApplication::translate("FormRules", "Convert in triple switch..."), inter, "itemConvertInterTriple", receiver);
            addEntry(menu, QCoreApplication::translate("FormRules", "Convert in long press switch..."), inter, "itemConvertInterLong", receiver);
            menu->addSeparator();
        } else if (gui == "switch3") {
            addEntry(menu, QCoreApplication::translate("FormRules", "Convert in normal switch..."), inter, "itemConvertInterBP", receiver);
            addEntry(menu, QCoreApplication::translate("FormRules", "Convert in long press switch..."), inter, "itemConvertInterLong", receiver);
            menu->addSeparator();
        } else if (gui == "switch_long") {
            addEntry(menu, QCoreApplication::translate("FormRules", "Convert in normal switch..."), inter, "itemConvertInterBP", receiver);
            addEntry(menu, QCoreApplication::translate("FormRules", "Convert in triple switch..."), inter, "itemConvertInterTriple", receiver);
            menu->addSeparator();
        }
        // 13
        if (gui == "temp") {
            addEntry(menu, QCoreApplication::translate("FormRules", "Link a setpoint..."), QStringLiteral(":/img/temp.png"), "itemTempWizard", receiver);
            menu->addSeparator();
        }
    }
    // 14
    addEntry(menu, QCoreApplication::translate("FormRules", "Properties"), QStringLiteral(":/img/document-properties.png"), "showPropertiesItem", receiver);
    return menu;
}

// The point is in viewport coordinates, as itemAt expects, while the menu itself opens at the
// global cursor position.
void HomeCommands::showPopup(const QPoint &point, QObject *receiver)
{
    QTreeWidget *tree = m_page.homeTree();
    if (!tree)
        return;
    QTreeWidgetItem *item = tree->itemAt(point);
    if (!item) {
        // The add menu belongs to the page, so unlike the item menu below it is not deleted after
        // use.
        if (QMenu *add = m_page.addMenu())
            UiPrompt::execMenu(add, QCursor::pos());
        return;
    }
    // Must come before the menu runs, because a triggered command reads the context item while the
    // menu call is still in progress.
    m_page.setContextItem(item);
    QMenu *menu = buildPopupMenu(item, receiver, tree);
    UiPrompt::execMenu(menu, QCursor::pos());
    // The tree is the menu's parent and would otherwise keep every menu opened so far until the
    // tree itself is destroyed.
    delete menu;
}

// Picks the dialog by kind of item, and the order of the tests matters. Device items come before
// the climateDeviceOf test, because that test also accepts climate devices and would open their
// time program instead of their properties. Rooms and rules follow, and what is left is handled as
// a plain input or output. Cancelling a dialog leaves the model untouched.
void HomeCommands::showPropertiesItem()
{
    QTreeWidgetItem *item = m_page.contextItem();
    if (!item)
        return;
    if (dynamic_cast<QTreeWidgetItemProgram *>(item)) {
        editClimateProgram();
        return;
    }
    if (auto *deviceItem = dynamic_cast<QTreeWidgetItemDevice *>(item)) {
        Havrel::Device *device = deviceItem->device();
        if (!device)
            return;
        DialogRequest request;
        request.parent = m_page.pageWidget();
        request.device = device;
        request.io = device;
        // Editing needs both a writable IO format and a description of the device. If either is
        // missing, the information dialog opens and its outcome is ignored.
        if (Havrel::isIoFormatWritable(Havrel::RoomList::instance()->format) && deviceHasDoc(device)) {
            const DialogOutcome outcome = openDialog(QStringLiteral("DialogEditDevice"), request);
            // Accepting without a change does not mark the page modified.
            if (outcome.accepted && outcome.changed) {
                deviceItem->updateText();
                m_page.markModified();
            }
        } else {
            openDialog(QStringLiteral("DialogDeviceInfo"), request);
        }
        return;
    }
    if (climateDeviceOf(item)) {
        editClimateProgram();
        return;
    }
    if (auto *roomItem = dynamic_cast<QTreeWidgetItemRoom *>(item)) {
        Havrel::Room *room = roomItem->room;
        if (!room)
            return;
        DialogRequest request;
        request.parent = m_page.pageWidget();
        request.kind = 3;
        request.room = room;
        // The dialog works on text, so the hit count goes out as a string and comes back through
        // leadingInt. Input without a leading number therefore sets it to 0.
        request.params.add("name", room->name);
        request.params.add("type", room->type);
        request.params.add("hits", std::to_string(room->hits));
        const DialogOutcome outcome = openDialog(QStringLiteral("DialogListProperties"), request);
        if (!outcome.accepted)
            return;
        // Written only after the accept, directly into the room that the model holds. The item's
        // text is refreshed afterwards so that the tree shows the new name.
        room->name = outcome.params.get("name");
        room->type = outcome.params.get("type");
        room->hits = leadingInt(outcome.params.get("hits"));
        roomItem->updateText();
        m_page.markModified();
        return;
    }
    if (auto *ruleItem = dynamic_cast<QTreeWidgetItemRule *>(item)) {
        Havrel::Rule *rule = ruleItem->rule;
        if (!rule)
            return;
        DialogRequest request;
        request.parent = m_page.pageWidget();
        request.kind = 4;
        // Only the name and type of the rule are offered for editing, and only these two are
        // written back.
        request.params.add("name", rule->params.get("name"));
        request.params.add("type", rule->params.get("type"));
        const DialogOutcome outcome = openDialog(QStringLiteral("DialogListProperties"), request);
        if (!outcome.accepted)
            return;
        rule->params.add("name", outcome.params.get("name"));
        rule->params.add("type", outcome.params.get("type"));
        ruleItem->updateText();
        m_page.markModified();
        return;
    }
    auto *input = dynamic_cast<QTreeWidgetItemInput *>(item);
    auto *output = dynamic_cast<QTreeWidgetItemOutput *>(item);
    Havrel::IOBase *io = ioOfTreeItem(item);
    if (!io)
        return;
    DialogRequest request;
    request.io = io;
    // The dialog receives the whole parameter set, and an accept replaces the IO's whole set with
    // the one returned. The outcome must therefore contain the parameters that were not edited
    // too, or they are lost.
    request.params = io->params();
    request.flag = true; // editable
    const DialogOutcome outcome = openDialog(QStringLiteral("DialogIOProperties"), request);
    if (!outcome.accepted)
        return;
    io->params() = outcome.params;
    if (input)
        input->updateText();
    else if (output)
        output->updateText();
    // These types keep a per-host setting besides their own parameters. The list to compare with
    // depends on whether the item is an input or not.
    const bool addressed = input ? isType(io, {"WIDigitalBP", "WIDigitalTriple", "WIDigitalLong"})
                                 : isType(io, {"WODigital", "WOVolet", "WOVoletSmart"});
    // The map is keyed by host, so IOs with the same "host" share one entry and the last accepted
    // edit decides it. Any text other than exactly "true", including an empty one, stores false.
    if (addressed)
        Havrel::wago841ByHost[io->param("host")] = io->param("wago_841") == "true";
    m_page.markModified();
}

// Finds the device again from the context item, so it works from a program item, a climate device
// or a program member. The dialog reports two separate things: whether something changed, and
// which IOs it removed.
void HomeCommands::editClimateProgram()
{
    Havrel::Device *climate = climateDeviceOf(m_page.contextItem());
    if (!climate)
        return;
    DialogRequest request;
    request.parent = m_page.pageWidget();
    request.device = climate;
    request.io = climate;
    request.flag = !Havrel::isIoFormatWritable(Havrel::RoomList::instance()->format); // read-only
    const DialogOutcome outcome = openDialog(QStringLiteral("DialogClimateProgram"), request);
    // Whatever closed it: an accept that deleted program IOs may precede a cancel.
    if (outcome.changed)
        m_page.markModified();
    if (!outcome.ios.empty()) {
        // The context item may be one of the items about to be removed. Clearing it first keeps
        // the page from holding a pointer to a deleted item.
        m_page.setContextItem(nullptr);
        removeIOItems(m_page.homeTree(), outcome.ios);
        // The rule tree is filled again from the rule list, so that it does not go on showing rows
        // from before the removal.
        m_page.refreshRules();
    }
}

// Checks the item again although the menu offers the entry only for time ranges, because the
// context item can differ by the time the command runs. An accept counts as a change.
void HomeCommands::itemPlagesHoraires()
{
    auto *input = dynamic_cast<QTreeWidgetItemInput *>(m_page.contextItem());
    if (!input || !input->io || input->io->guiType != "time_range")
        return;
    DialogRequest request;
    request.io = input->io;
    if (openDialog(QStringLiteral("DialogEditTimeRange"), request).accepted)
        m_page.markModified();
}

// Only displays the camera, so the outcome is ignored and the page is not marked modified.
void HomeCommands::itemShowCamera()
{
    auto *output = dynamic_cast<QTreeWidgetItemOutput *>(m_page.contextItem());
    if (!output || !output->io || output->io->guiType != "camera")
        return;
    DialogRequest request;
    request.io = output->io;
    openDialog(QStringLiteral("DialogCameraView"), request);
}

void HomeCommands::openRemoteUIEditor()
{
    auto *output = dynamic_cast<QTreeWidgetItemOutput *>(m_page.contextItem());
    if (!output || !output->io || output->io->guiType != "remote_ui")
        return;
    DialogRequest request;
    request.io = output->io;
    if (openDialog(QStringLiteral("DialogRemoteUIEditor"), request).accepted) {
        // The accepted edit may have altered what the item shows, so its text is refreshed before
        // the change is announced.
        output->updateText();
        m_page.markModified();
    }
}

// Completes an entry made by addMoveMenu. The context item says what to move, and the action's
// data says where to.
void HomeCommands::moveIOToRoom(const QAction *action)
{
    QTreeWidgetItem *item = m_page.contextItem();
    if (!item || !action)
        return;
    // An action without data gives a null pointer here, and the command then does nothing.
    auto *room = static_cast<Havrel::Room *>(action->data().value<void *>());
    if (!room)
        return;
    Havrel::IOBase *io = ioOfTreeItem(item);
    // The page is marked modified only if the model accepted the move.
    if (io && HomeTreeWidget::moveIOToRoom(m_page.homeTree(), io, room))
        m_page.markModified();
}

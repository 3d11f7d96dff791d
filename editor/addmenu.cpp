/*
 * Builds the home tree's add menu and carries out what its entries ask for. Entries report either
 * a hardware family with an item number, or a pair of type and direction parameters, to the
 * callbacks in AddMenuTargets. For the numbered route, addItemDialog maps family and item to a
 * dialog name, and AddCommands opens that dialog for the current room and puts the created IOs on
 * the page. The item numbers are thus a contract between buildAddMenu, addItemDialog and
 * addHavrelItem, and changing one in a single place breaks the route.
 */
#include "editor/addmenu.h"

#include "widgets/uiprompt.h"
#include "editor/dialogopeners.h"
#include "editor/homepage.h"
#include "editor/iofromparams.h"
#include "editor/launchers.h"
#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QTreeWidget>

namespace {

// "://img/x.png" names the same resource as ":/img/x.png".
QString resourcePath(const char *path)
{
    // The test needs both slashes after the colon, so a path that is already in the short form
    // passes through unchanged. Removing one character at index 1 drops the first of the two
    // slashes.
    QString text = QLatin1String(path);
    if (text.startsWith(QLatin1String("://")))
        text.remove(1, 1);
    return text;
}

// Adds one clickable entry. The callback may be empty: the entry is then still shown, and choosing
// it does nothing.
QAction *entry(QMenu *menu, const QString &text, const char *icon, std::function<void()> run)
{
    QAction *action = menu->addAction(QIcon(resourcePath(icon)), text);
    // The normalised path is kept as a property because a QIcon offers no way to ask which file it
    // was made from.
    action->setProperty("iconPath", resourcePath(icon));
    // The menu is the context object of the connection, so the connection ends with the menu. The
    // callback is moved into the lambda, which keeps it alive after this function has returned.
    QObject::connect(action, &QAction::triggered, menu, [run = std::move(run)] {
        if (run)
            run();
    });
    return action;
}

QMenu *submenu(QMenu *menu, const QString &title, const char *icon)
{
    QMenu *sub = menu->addMenu(QIcon(resourcePath(icon)), title);
    // A submenu appears in its parent through its menuAction, so the property goes there, where a
    // walk over the parent's actions finds it just as for a plain entry.
    sub->menuAction()->setProperty("iconPath", resourcePath(icon));
    return sub;
}

// One row of the tables given to typeEntries. The text is the untranslated source string; type and
// direction become the "type" and "io_type" parameters.
struct TypeEntry
{
    const char *text;
    const char *icon;
    const char *type;
    const char *direction;
};

// Adds entries that bypass the item numbers and addItemDialog: each hands its type and direction
// straight to addIOFromParams.
void typeEntries(QMenu *menu, const AddMenuTargets &targets, std::initializer_list<TypeEntry> entries)
{
    for (const TypeEntry &e : entries) {
        const std::string type = e.type;
        const std::string direction = e.direction;
        // The callback is copied, as are the two strings, because the lambda runs on a later
        // click, when the targets reference may no longer be valid.
        auto add = targets.addIOFromParams;
        // The text is translated here, at build time, so a menu keeps the language it was built
        // in. The context has to stay "FormRules", the one used in the QT_TRANSLATE_NOOP marks, or
        // the lookup finds nothing.
        entry(menu, QCoreApplication::translate("FormRules", e.text), e.icon, [add, type, direction] {
            // The target takes a non-const reference, so it gets a fresh object on every click,
            // and changes it makes cannot leak into the next one.
            Params params;
            params.add("type", type);
            params.add("io_type", direction);
            if (add)
                add(params);
        });
    }
}

// Adds an entry that reports a family and an item number to addHavrelItem. As in typeEntries, the
// callback is copied because it outlives this call.
void itemEntry(QMenu *menu, const AddMenuTargets &targets, const char *text, const char *icon, int hw, int item)
{
    auto add = targets.addHavrelItem;
    entry(menu, QCoreApplication::translate("FormRules", text), icon, [add, hw, item] {
        if (add)
            add(hw, item);
    });
}

} // namespace

// Item numbers are reused across families: 2 is a light for both HwWago and HwWeb, and only the
// pair selects the dialog. Submenus are children of the menu, so deleting the menu frees them too.
QMenu *buildAddMenu(QWidget *parent, const AddMenuTargets &t)
{
    auto *menu = new QMenu(parent);
    itemEntry(menu, t, QT_TRANSLATE_NOOP("FormRules", "Room"), ":/img/rooms/various_small.png", HwNone, 0);
    menu->addSeparator();

    QMenu *wago = submenu(menu, QStringLiteral("Wago PLC"), ":/img/logo_wago.png");
    itemEntry(wago, t, QT_TRANSLATE_NOOP("FormRules", "Switch"), ":/img/icon_inter.png", HwWago, 1);
    itemEntry(wago, t, QT_TRANSLATE_NOOP("FormRules", "Light"), ":/img/icon_light_on.png", HwWago, 2);
    itemEntry(wago, t, QT_TRANSLATE_NOOP("FormRules", "Shutter"), ":/img/icon_shutter.png", HwWago, 3);
    itemEntry(wago, t, QT_TRANSLATE_NOOP("FormRules", "DALI/DMX"), ":/img/icon_light_on.png", HwWago, 4);
    itemEntry(wago, t, QT_TRANSLATE_NOOP("FormRules", "DALI/DMX RGB"), ":/img/icon_light_on.png", HwWago, 5);
    itemEntry(wago, t, QT_TRANSLATE_NOOP("FormRules", "Temperature sensor"), ":/img/temp.png", HwWago, 6);
    // One entry serves both directions. Item 12 leads to a dialog in which the user chooses, and
    // addHavrelItem checks the result against that choice.
    itemEntry(wago, t, QT_TRANSLATE_NOOP("FormRules", "Analog Input/Output"), ":/img/icon_analog.png", HwWago, 12);

    QMenu *onewire = submenu(menu, QStringLiteral("OneWire"), ":/img/onewire.png");
    typeEntries(onewire, t, {{QT_TRANSLATE_NOOP("FormRules", "Temperature sensor"), ":/img/temp.png", "OWTemp", "input"}});

    QMenu *web = submenu(menu, QStringLiteral("Web"), "://img/web.png");
    itemEntry(web, t, QT_TRANSLATE_NOOP("FormRules", "Light"), ":/img/icon_light_on.png", HwWeb, 2);
    itemEntry(web, t, QT_TRANSLATE_NOOP("FormRules", "RGB Light"), ":/img/icon_light_on.png", HwWeb, 5);
    itemEntry(web, t, QT_TRANSLATE_NOOP("FormRules", "Temperature sensor"), ":/img/temp.png", HwWeb, 6);
    // Unlike the Wago entry, input and output have separate numbers here, because addItemDialog
    // passes the item on as the dialog's kind: 16 for the input, 17 for the output.
    itemEntry(web, t, QT_TRANSLATE_NOOP("FormRules", "Analog Input"), ":/img/icon_analog.png", HwWeb, 16);
    itemEntry(web, t, QT_TRANSLATE_NOOP("FormRules", "Analog Output"), ":/img/icon_analog_out.png", HwWeb, 17);
    itemEntry(web, t, QT_TRANSLATE_NOOP("FormRules", "String Input"), ":/img/text.png", HwWeb, 14);
    itemEntry(web, t, QT_TRANSLATE_NOOP("FormRules", "String Output"), ":/img/text_out.png", HwWeb, 15);

    QMenu *gpio = submenu(menu, QStringLiteral("GPIO"), ":/img/gpio.png");
    typeEntries(gpio, t,
                {{QT_TRANSLATE_NOOP("FormRules", "Switch input"), ":/img/icon_inter.png", "GpioInputSwitch", "input"},
                 {QT_TRANSLATE_NOOP("FormRules", "Switch triple click"), ":/img/icon_inter.png", "GpioInputSwitchTriple", "input"},
                 {QT_TRANSLATE_NOOP("FormRules", "Switch long press"), ":/img/icon_inter.png", "GpioInputSwitchLongPress", "input"},
                 {QT_TRANSLATE_NOOP("FormRules", "Light"), ":/img/icon_light_on.png", "GpioOutputSwitch", "output"},
                 {QT_TRANSLATE_NOOP("FormRules", "Shutter"), ":/img/icon_shutter.png", "GpioOutputShutter", "output"},
                 {QT_TRANSLATE_NOOP("FormRules", "Smart Shutter"), ":/img/icon_shutter.png", "GpioOutputShutterSmart", "output"}});

    QMenu *ola = submenu(menu, QStringLiteral("Open Lightning Architecture (DMX)"), "://img/ola.png");
    typeEntries(ola, t,
                {{QT_TRANSLATE_NOOP("FormRules", "Light dimmer"), ":/img/icon_light_on.png", "OLAOutputLightDimmer", "output"},
                 {QT_TRANSLATE_NOOP("FormRules", "Light RGB"), ":/img/icon_light_on.png", "OLAOutputLightRGB", "output"}});

    QMenu *lan = submenu(menu, QStringLiteral("Lan Devices"), ":/img/lan.png");
    typeEntries(lan, t,
                {{QT_TRANSLATE_NOOP("FormRules", "Ping Switch"), ":/img/icon_inter.png", "PingInputSwitch", "input"},
                 {QT_TRANSLATE_NOOP("FormRules", "Wake On Lan Output"), ":/img/icon_tor_on.png", "WOLOutputBool", "output"}});

    QMenu *knx = submenu(menu, QStringLiteral("KNX"), "://img/knx.png");
    typeEntries(knx, t,
                {{QT_TRANSLATE_NOOP("FormRules", "Normal Switch"), ":/img/icon_inter.png", "KNXInputSwitch", "input"},
                 {QT_TRANSLATE_NOOP("FormRules", "Switch triple"), ":/img/icon_inter.png", "KNXInputSwitchTriple", "input"},
                 {QT_TRANSLATE_NOOP("FormRules", "Switch Long press"), ":/img/icon_inter.png", "KNXInputSwitchLongPress", "input"},
                 {QT_TRANSLATE_NOOP("FormRules", "Analog input"), ":/img/icon_analog.png", "KNXInputAnalog", "input"},
                 {QT_TRANSLATE_NOOP("FormRules", "Temperature sensor"), ":/img/temp.png", "KNXInputTemp", "input"},
                 {QT_TRANSLATE_NOOP("FormRules", "Analog output"), ":/img/icon_analog_out.png", "KNXOutputAnalog", "output"},
                 {QT_TRANSLATE_NOOP("FormRules", "Light"), ":/img/icon_light_on.png", "KNXOutputLight", "output"},
                 {QT_TRANSLATE_NOOP("FormRules", "Light dimmer"), ":/img/icon_light_on.png", "KNXOutputLightDimmer", "output"},
                 {QT_TRANSLATE_NOOP("FormRules", "Light RGB"), ":/img/icon_light_on.png", "KNXOutputLightRGB", "output"},
                 {QT_TRANSLATE_NOOP("FormRules", "Shutter"), ":/img/icon_shutter.png", "KNXOutputShutter", "output"},
                 {QT_TRANSLATE_NOOP("FormRules", "Smart Shutter"), ":/img/icon_shutter.png", "KNXOutputShutterSmart", "output"}});

    QMenu *hue = submenu(menu, QStringLiteral("Hue"), "://img/hue.png");
    // The wizard callback is passed on as it is, without a type or an item number, so this entry
    // does not go through addHavrelItem.
    entry(hue, QCoreApplication::translate("FormRules", "Hue Wizard"), ":/img/icon_light_on.png", t.openHueWizard);
    typeEntries(hue, t, {{QT_TRANSLATE_NOOP("FormRules", "Philips Hue"), ":/img/icon_light_on.png", "HueOutputLightRGB", "output"}});

    QMenu *mqtt = submenu(menu, QStringLiteral("Mqtt"), "://img/mqtt.png");
    typeEntries(mqtt, t,
                {{QT_TRANSLATE_NOOP("FormRules", "Temperature sensor"), ":/img/temp.png", "MqttInputTemp", "input"},
                 {QT_TRANSLATE_NOOP("FormRules", "Switch"), ":/img/icon_inter.png", "MqttInputSwitch", "input"},
                 {QT_TRANSLATE_NOOP("FormRules", "Analog Input"), ":/img/icon_analog.png", "MqttInputAnalog", "input"},
                 {QT_TRANSLATE_NOOP("FormRules", "String Input"), ":/img/text.png", "MqttInputString", "input"},
                 {QT_TRANSLATE_NOOP("FormRules", "Light"), ":/img/icon_light_on.png", "MqttOutputLight", "output"},
                 {QT_TRANSLATE_NOOP("FormRules", "Analog Output"), ":/img/icon_analog_out.png", "MqttOutputAnalog", "output"},
                 {QT_TRANSLATE_NOOP("FormRules", "String Output"), ":/img/text_out.png", "MqttOutputString", "output"},
                 {QT_TRANSLATE_NOOP("FormRules", "Light Dimmer"), ":/img/icon_light_on.png", "MqttOutputLightDimmer", "output"},
                 {QT_TRANSLATE_NOOP("FormRules", "Light Dimmer RGB"), ":/img/icon_light_on.png", "MqttOutputLightRGB", "output"},
                 {QT_TRANSLATE_NOOP("FormRules", "Shutter"), ":/img/icon_shutter.png", "MqttOutputShutter", "output"}});
    // This entry and the next are added to the top-level menu, not to the Mqtt submenu, and so
    // appear directly below it.
    entry(menu, QCoreApplication::translate("FormRules", "Zigbee2mqtt device"), ":/img/zigbee2mqtt.png", t.openZigbee2mqttDevice);
    entry(menu, QCoreApplication::translate("FormRules", "Home Assistant MQTT discovery..."), ":/img/mqtt.png", t.openHomeAssistantDiscovery);

    QMenu *reolink = submenu(menu, QStringLiteral("Reolink"), "://img/reolink.png");
    typeEntries(reolink, t, {{QT_TRANSLATE_NOOP("FormRules", "Switch"), ":/img/icon_inter.png", "ReolinkInputSwitch", "input"}});

    QMenu *velux = submenu(menu, QStringLiteral("VELUX KLF 200"), ":/img/velux.png");
    typeEntries(velux, t,
                {{QT_TRANSLATE_NOOP("FormRules", "Window or roller shutter"), ":/img/icon_shutter.png", "Klf200OutputShutterSmart", "output"},
                 {QT_TRANSLATE_NOOP("FormRules", "Rain sensor"), ":/img/icon_inter.png", "Klf200InputSwitch", "input"}});
    menu->addSeparator();

    // Item 21 has no dialog name in addItemDialog; addHavrelItem branches to the template launcher
    // before it gets that far.
    itemEntry(menu, t, QT_TRANSLATE_NOOP("FormRules", "Device from a template..."), ":/img/chip.png", HwNone, 21);
    menu->addSeparator();

    itemEntry(menu, t, QT_TRANSLATE_NOOP("FormRules", "Camera"), ":/img/icon_camera_on.png", HwNone, 7);
    itemEntry(menu, t, QT_TRANSLATE_NOOP("FormRules", "Music zone"), ":/img/icon_sound.png", HwNone, 8);
    itemEntry(menu, t, QT_TRANSLATE_NOOP("FormRules", "Audio amplifier"), ":/img/icon_sound.png", HwNone, 13);
    QMenu *remote = submenu(menu, QCoreApplication::translate("FormRules", "Remote UI"), ":/img/remoteui.png");
    itemEntry(remote, t, QT_TRANSLATE_NOOP("FormRules", "Remote UI device"), ":/img/remoteui.png", HwNone, 19);
    itemEntry(remote, t, QT_TRANSLATE_NOOP("FormRules", "Relay Output"), ":/img/icon_relay.png", HwNone, 20);
    menu->addSeparator();

    itemEntry(menu, t, QT_TRANSLATE_NOOP("FormRules", "Internal Variable"), ":/img/text_var.png", HwNone, 9);
    itemEntry(menu, t, QT_TRANSLATE_NOOP("FormRules", "Scenario variable"), ":/img/icon_scenario.png", HwNone, 10);
    itemEntry(menu, t, QT_TRANSLATE_NOOP("FormRules", "Time/Scheduling Variable"), ":/img/icon_clock.png", HwNone, 11);
    return menu;
}

// Items 7 to 11, 13, 19 and 20 ignore the family, while the others give an empty name for a family
// that does not offer them. For example, HwWeb with 14 gives "DialogNewWebIO" and kind 14, and
// HwWeb with 3 gives an empty string.
QString addItemDialog(int hwType, int item, int *kind)
{
    // Cleared first, so that kind is 0 for dialogs that take none and for pairs without a dialog.
    // A null pointer is accepted.
    if (kind)
        *kind = 0;
    auto withKind = [kind](const char *dialog, int k) {
        if (kind)
            *kind = k;
        return QLatin1String(dialog);
    };
    switch (item) {
    case 1:
        return hwType == HwWago ? withKind("DialogNewWago", 1) : QString();
    case 2:
        if (hwType == HwWago)
            return withKind("DialogNewWago", 2);
        return hwType == HwWeb ? withKind("DialogNewWebIO", 2) : QString();
    case 3:
        return hwType == HwWago ? QStringLiteral("DialogNewVolet") : QString();
    case 4:
        return hwType == HwWago ? QStringLiteral("DialogNewDali") : QString();
    case 5:
        if (hwType == HwWago)
            return QStringLiteral("DialogNewDaliRGB");
        return hwType == HwWeb ? withKind("DialogNewWebIO", 5) : QString();
    case 6:
        if (hwType == HwWago)
            return QStringLiteral("DialogNewTemp");
        return hwType == HwWeb ? withKind("DialogNewWebIO", 6) : QString();
    case 7:
        return QStringLiteral("DialogNewCamera");
    case 8:
        return QStringLiteral("DialogNewAudio");
    case 9:
        return QStringLiteral("DialogNewInternal");
    case 10:
        return QStringLiteral("DialogNewScenario");
    case 11:
        return QStringLiteral("DialogNewTime");
    // With HwWago all three numbers open the same dialog and kind stays 0; with HwWeb the number
    // itself becomes the kind.
    case 12:
    case 16:
    case 17:
        if (hwType == HwWago)
            return QStringLiteral("DialogNewAnalog");
        return hwType == HwWeb ? withKind("DialogNewWebIO", item) : QString();
    case 13:
        return QStringLiteral("DialogNewAVReceiver");
    case 14:
    case 15:
        return hwType == HwWeb ? withKind("DialogNewWebIO", item) : QString();
    case 19:
        return QStringLiteral("DialogRemoteUI");
    case 20:
        return QStringLiteral("DialogNewRemoteUIRelay");
    // Items 0 and 21 also end here, but addHavrelItem has dealt with them before it asks for a
    // dialog.
    default:
        return QString();
    }
}

// Only a reference is kept, so the page must outlive this object.
AddCommands::AddCommands(HomePage &page)
    : m_page(page)
{
}

void AddCommands::newRoom()
{
    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    // The count is taken before the dialog opens, because growth is the proof that a room was
    // made. With 3 rooms before and 4 after, the new one is at index 3; an accepted dialog that
    // leaves the count at 3 changes nothing on the page.
    const int before = rooms->roomCount();
    const DialogOutcome outcome = openDialog(QStringLiteral("DialogNewRoom"), DialogRequest());
    // The dialog appends the room it made; the last room is that one.
    if (!outcome.accepted || rooms->roomCount() <= before)
        return;
    Havrel::Room *room = rooms->getRoom(rooms->roomCount() - 1);
    // The new room becomes the current one, so IOs added next go into it.
    m_page.setCurrentRoom(room);
    m_page.addItemRoom(room, true);
    if (QTreeWidget *tree = m_page.homeTree())
        tree->expandAll();
}

// Opens the digital IO dialog again and again until it is cancelled or closed without "next". IOs
// from earlier rounds are kept on a cancel: two rounds with "next" followed by a cancel still
// return two IOs.
std::vector<Havrel::IOBase *> AddCommands::repeatedWago(int item, Havrel::Room *room)
{
    std::vector<Havrel::IOBase *> created;
    // The number is both the kind requested from the dialog and the value compared with io->kind
    // below, so 1 and 2 must stay in step with the kinds of IOBase.
    const int kind = item == 1 ? 1 : 2;
    for (;;) {
        DialogRequest request;
        request.room = room;
        request.kind = kind;
        const DialogOutcome outcome = openDialog(QStringLiteral("DialogNewWago"), request);
        if (!outcome.accepted)
            break;
        Havrel::IOBase *io = outcome.io;
        // An IO of another kind is left out of the result, but the loop goes on if "next" was
        // chosen.
        if (io && (io->kind == kind || io->kind == Havrel::IOBase::BothKind))
            created.push_back(io);
        if (!outcome.okNext)
            break;
    }
    return created;
}

void AddCommands::addHavrelItem(int hwType, int item)
{
    // The room is read once, before any dialog runs, so the dialog request and the new tree items
    // refer to the same room.
    Havrel::Room *room = m_page.currentRoom();
    if (!room) {
        // Without a current room only a new room can be made. Every other item, the device
        // template included, ends after checkCurrentRoom.
        if (item == 0) {
            m_page.markModified();
            newRoom();
        } else {
            checkCurrentRoom(m_page);
        }
        return;
    }
    // Handled before markModified, so this command does not mark the page as modified by itself.
    if (item == 21) {
        Launchers(m_page).addDeviceFromTemplate();
        return;
    }
    // Marked before any dialog opens, whatever it then creates.
    m_page.markModified();
    if (item == 0) {
        newRoom();
        return;
    }
    // Numbers outside the range, and the unused 18, are reported to the user. A known item with a
    // family that does not offer it passes this test and ends silently at the empty dialog name.
    if (item < 0 || item > 21 || item == 18) {
        UiPrompt::warning(m_page.pageWidget(), QCoreApplication::translate("FormRules", "Havrel Installer"), QCoreApplication::translate("FormRules", "Unknown type (%1)").arg(item));
        return;
    }

    std::vector<Havrel::IOBase *> created;
    int kind = 0;
    const QString dialog = addItemDialog(hwType, item, &kind);
    if (dialog.isEmpty())
        return;
    // Both digital items, 1 and 2, arrive here with this name. The kind from addItemDialog is not
    // used for them, since repeatedWago derives it again from the item.
    if (dialog == QLatin1String("DialogNewWago")) {
        created = repeatedWago(item, room);
    } else {
        DialogRequest request;
        request.room = room;
        request.kind = kind;
        const DialogOutcome outcome = openDialog(dialog, request);
        // A cancelled dialog and an accepted one without an IO are treated alike: nothing is added
        // to the tree.
        Havrel::IOBase *io = outcome.accepted ? outcome.io : nullptr;
        if (io && dialog == QLatin1String("DialogNewAnalog")) {
            // The analog dialog chooses the direction itself.
            const bool input = io->kind == Havrel::IOBase::InputKind || io->kind == Havrel::IOBase::BothKind;
            const bool output = io->kind == Havrel::IOBase::OutputKind || io->kind == Havrel::IOBase::BothKind;
            // Any ioType other than "WIAnalog" counts as an output. If the dialog reports
            // "WIAnalog" but the IO is a pure output, the IO gets no tree item; one of BothKind
            // passes either way.
            const bool wantsInput = outcome.ioType == "WIAnalog";
            if (!(wantsInput ? input : output))
                io = nullptr;
        }
        if (io)
            created.push_back(io);
    }

    for (Havrel::IOBase *io : created) {
        // Output is tested first, so an IO of BothKind gets one item, as an output, and not a
        // second one as an input.
        if (io->kind == Havrel::IOBase::OutputKind || io->kind == Havrel::IOBase::BothKind)
            m_page.addItemOutput(io, room, true);
        else if (io->kind == Havrel::IOBase::InputKind)
            m_page.addItemInput(io, room, true);
    }
}

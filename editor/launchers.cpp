/*
 * Runs the larger creation dialogs by name and turns their outcomes into home tree items. The
 * device and discovery commands receive objects the dialog already made, so only items are added
 * and the page is marked modified. The Zigbee2MQTT and Hue commands receive parameter maps
 * instead, and the IOs are created here or through addIOFromParams. A dialog that is not accepted
 * ends its command without touching the tree.
 */
#include "editor/launchers.h"

#include "widgets/uiprompt.h"
#include "editor/dialogopeners.h"
#include "editor/homepage.h"
#include "editor/iofromparams.h"
#include "editor/treeitems.h"
#include "model/iobase.h"
#include "model/roomlist.h"

#include <QCoreApplication>
#include <QTreeWidget>

namespace {

} // namespace

// A null item fails all three casts and is left alone like any foreign item.
void updateIOItemText(QTreeWidgetItem *item)
{
    // A device item is an output item too: it comes first.
    if (auto *device = dynamic_cast<QTreeWidgetItemDevice *>(item))
        device->updateText();
    else if (auto *input = dynamic_cast<QTreeWidgetItemInput *>(item))
        input->updateText();
    else if (auto *output = dynamic_cast<QTreeWidgetItemOutput *>(item))
        output->updateText();
}

Launchers::Launchers(HomePage &page)
    : m_page(page)
{
}

void Launchers::addDeviceFromTemplate()
{
    DialogRequest request;
    request.parent = m_page.pageWidget();
    request.room = m_page.currentRoom();
    const DialogOutcome outcome = openDialog(QStringLiteral("DialogNewDevice"), request);
    if (!outcome.accepted || !outcome.device)
        return;
    // The item goes under the room the dialog reports, which need not be the page's current one.
    QTreeWidgetItemRoom *roomItem = m_page.findRoomItem(outcome.room);
    if (!roomItem)
        return;
    QTreeWidgetItemDevice *deviceItem = addDeviceItem(roomItem, outcome.device, updateIOItemText);
    if (deviceItem) {
        deviceItem->setExpanded(true);
        m_page.homeTree()->setCurrentItem(deviceItem);
    }
    m_page.markModified();
    // The notes come last, when the device already has its item and the page is marked; closing
    // them in any way undoes nothing.
    if (!outcome.notes.isEmpty()) {
        DialogRequest notes;
        notes.parent = m_page.pageWidget();
        notes.io = outcome.device;
        notes.device = outcome.device;
        notes.params.add("name", outcome.device->param("name"));
        notes.texts = outcome.notes;
        openDialog(QStringLiteral("showDeviceCreatedNotes"), notes);
    }
}

void Launchers::openZigbee2mqttDevice()
{
    // addIOFromParams repeats this check, but asking here keeps the user from filling in a dialog
    // whose result would then be refused.
    if (!checkCurrentRoom(m_page))
        return;
    DialogOutcome outcome = openDialog(QStringLiteral("DialogZigbee2mqtt"), DialogRequest());
    if (!outcome.accepted)
        return;
    addIOFromParams(m_page, outcome.params);
}

void Launchers::openHomeAssistantDiscovery()
{
    // Weaker than checkCurrentRoom on purpose of the flow below: with rooms but no current one the
    // dialog still opens on a null room, and the target room is read from its outcome.
    if (Havrel::RoomList::instance()->roomCount() == 0) {
        UiPrompt::warning(m_page.pageWidget(), QCoreApplication::translate("FormRules", "Havrel Installer"), QCoreApplication::translate("FormRules", "You need to add one room at least!"));
        return;
    }
    DialogRequest request;
    request.parent = m_page.pageWidget();
    request.room = m_page.currentRoom();
    const DialogOutcome outcome = openDialog(QStringLiteral("DialogHomeAssistantMqtt"), request);
    if (!outcome.accepted)
        return;
    Havrel::Room *room = outcome.room;
    for (Havrel::IOBase *io : outcome.ios) {
        if (!io)
            continue;
        // An IO that is both input and output gets an output item only, so it appears once in this
        // pass.
        if (io->kind == Havrel::IOBase::OutputKind || io->kind == Havrel::IOBase::BothKind)
            m_page.addItemOutput(io, room, true);
        else
            m_page.addItemInput(io, room, true);
    }
    // Devices get their items in a second pass after the plain IOs, and only when the tree has an
    // item for the room.
    if (QTreeWidgetItemRoom *roomItem = m_page.findRoomItem(room)) {
        for (Havrel::Device *device : outcome.devices) {
            if (QTreeWidgetItemDevice *item = addDeviceItem(roomItem, device, updateIOItemText))
                item->setExpanded(true);
        }
    }
    m_page.markModified();
    if (!outcome.notes.isEmpty())
        UiPrompt::information(m_page.pageWidget(), QCoreApplication::translate("FormRules", "Home Assistant MQTT discovery"),
                              outcome.notes.join(QLatin1Char('\n')));
}

void Launchers::openHueWizard()
{
    if (!checkCurrentRoom(m_page))
        return;
    const DialogOutcome outcome = openDialog(QStringLiteral("WizardHue"), DialogRequest());
    if (!outcome.accepted)
        return;
    Havrel::Room *room = m_page.currentRoom();
    for (const Params &light : outcome.paramsList) {
        // The outcome is const, so the identifier goes into a copy. Computing an identifier
        // reserves nothing, hence each one is used for its IO before the next light asks for
        // another.
        Params copy = light;
        copy.add("id", Havrel::makeUniqueId("output_"));
        // Hue lights are outputs whatever their "io_type" says.
        Havrel::IOBase *io = Havrel::RoomList::instance()->createOutput(copy, room);
        m_page.addItemOutput(io, room, true);
    }
}

/*
 * Registers the Home Assistant discovery dialog, which imports IOs and devices itself; the opener
 * passes them on so that the caller can add their tree items.
 */
#include "editor/dialogopeners.h"

#include "widgets/uiprompt.h"
#include "model/room.h" // before the templates header, which declares Room * a meta-type
#include "devices/core/devicetemplates.h"
#include "model/textutils.h"
#include "mqtt/dialoghomeassistantmqtt.h"

void installMqttOpeners(DialogOpeners &openers)
{
    openers.set(QStringLiteral("DialogHomeAssistantMqtt"), [](const DialogRequest &request) {
        DialogOutcome outcome;
        DialogHomeAssistantMqtt dialog(DeviceTemplates::load(currentLanguage()), request.room, request.parent);
        outcome.accepted = UiPrompt::exec(&dialog) == QDialog::Accepted;
        if (!outcome.accepted)
            return outcome;
        const HomeAssistantDiscovery::ImportResult &result = dialog.result();
        // The lists are copied while the dialog is still alive, since the outcome outlives it.
        outcome.ios.assign(result.ios.cbegin(), result.ios.cend());
        outcome.devices.assign(result.devices.cbegin(), result.devices.cend());
        // The room chosen in the dialog wins over the one in the request, which only served to
        // open it.
        outcome.room = dialog.selectedRoom();
        outcome.notes = result.report;
        return outcome;
    });
}

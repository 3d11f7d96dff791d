/*
 * Registers the device dialogs under the names that openDialog is called with. Each opener builds
 * its dialog from the request, runs it, and copies what the caller needs into the outcome before
 * the dialog is destroyed. The information and edit openers need a device in the request and show
 * nothing without one.
 */
#include "editor/dialogopeners.h"

#include "widgets/uiprompt.h"
#include "devices/core/devicetemplates.h"
#include "devices/dialogdeviceinfo.h"
#include "devices/dialogeditdevice.h"
#include "devices/dialognewdevice.h"
#include "model/iobase.h"
#include "model/textutils.h"

#include <memory>

void installDeviceOpeners(DialogOpeners &openers)
{
    openers.set(QStringLiteral("DialogNewDevice"), [](const DialogRequest &request) {
        DialogOutcome outcome;
        DialogNewDevice dialog(DeviceTemplates::load(currentLanguage()), request.room, request.parent);
        // Acceptance without a created device is reported as not accepted, so the lines below can
        // rely on the pointer.
        outcome.accepted = UiPrompt::exec(&dialog) == QDialog::Accepted && dialog.createdDevice();
        if (outcome.accepted) {
            outcome.device = dialog.createdDevice();
            outcome.io = outcome.device;
            outcome.room = dialog.createdRoom();
            outcome.notes = dialog.notes();
        }
        return outcome;
    });
    openers.set(QStringLiteral("showDeviceCreatedNotes"), [](const DialogRequest &request) {
        DialogOutcome outcome;
        // The function hands over a dialog made on the heap; the smart pointer deletes it once it
        // has been closed. How it was closed does not matter, the outcome counts as accepted.
        std::unique_ptr<QDialog> dialog(showDeviceCreatedNotes(QString::fromStdString(request.params.get("name")),
                                                               request.texts, request.parent));
        UiPrompt::exec(dialog.get());
        outcome.accepted = true;
        return outcome;
    });
    openers.set(QStringLiteral("DialogDeviceInfo"), [](const DialogRequest &request) {
        DialogOutcome outcome;
        if (!request.device)
            return outcome;
        DialogDeviceInfo dialog(request.device, request.parent);
        UiPrompt::exec(&dialog);
        outcome.accepted = true;
        return outcome;
    });
    openers.set(QStringLiteral("DialogEditDevice"), [](const DialogRequest &request) {
        DialogOutcome outcome;
        if (!request.device)
            return outcome;
        DialogEditDevice dialog(request.device, request.parent);
        outcome.accepted = UiPrompt::exec(&dialog) == QDialog::Accepted;
        // Accepting is not enough to report a change: with the dialog's applied flag unset,
        // accepted is true and changed stays false.
        outcome.changed = outcome.accepted && dialog.applied;
        outcome.device = request.device;
        return outcome;
    });
}

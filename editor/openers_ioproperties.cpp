// The editor page's openers of the IO property editors and dialogs.

#include "editor/dialogopeners.h"

#include "app/widgets/uiprompt.h"
#include "iodialogs/dialogioproperties.h"
#include "ioproperties/dialogclimateprogram.h"
#include "ioproperties/dialogedittimerange.h"
#include "ioproperties/dialoglistproperties.h"

void installIOPropertiesOpeners(DialogOpeners &openers)
{
    // An existing IO's parameters, or the map of an IO about to be created; the
    // caller writes back or creates from the edited copy.
    openers.set(QStringLiteral("DialogIOProperties"), [](const DialogRequest &request) {
        DialogOutcome outcome;
        DialogIOProperties dialog(request.params, request.flag, request.parent);
        outcome.accepted = UiPrompt::exec(&dialog) == QDialog::Accepted;
        if (outcome.accepted)
            outcome.params = dialog.getParams();
        return outcome;
    });

    // The weekly ranges of a time-range input, stored once accepted.
    openers.set(QStringLiteral("DialogEditTimeRange"), [](const DialogRequest &request) {
        DialogOutcome outcome;
        if (!request.io)
            return outcome;
        DialogEditTimeRange dialog(request.io);
        outcome.accepted = UiPrompt::exec(&dialog) == QDialog::Accepted;
        if (outcome.accepted)
            dialog.saveTimeRange();
        return outcome;
    });

    // A climate's programs; the flag asks for read-only. What it changed and the
    // IOs it deleted count whatever closed it.
    openers.set(QStringLiteral("DialogClimateProgram"), [](const DialogRequest &request) {
        DialogOutcome outcome;
        if (!request.device)
            return outcome;
        DialogClimateProgram dialog(request.device, request.flag ? 1 : 0, request.parent);
        outcome.accepted = UiPrompt::exec(&dialog) == QDialog::Accepted;
        outcome.changed = dialog.isModified();
        outcome.ios = dialog.removedIOs();
        return outcome;
    });

    // The property list of a room (kind 3) or a rule (kind 4).
    openers.set(QStringLiteral("DialogListProperties"), [](const DialogRequest &request) {
        DialogOutcome outcome;
        DialogListProperties dialog(request.params, request.kind, request.parent);
        dialog.setEditedRoom(request.room);
        outcome.accepted = UiPrompt::exec(&dialog) == QDialog::Accepted;
        if (outcome.accepted)
            outcome.params = dialog.getParams();
        return outcome;
    });
}

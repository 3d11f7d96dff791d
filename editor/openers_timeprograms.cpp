// Openers of the time range editor, the climate program dialog and the property list.

#include "editor/dialogopeners.h"

#include "widgets/uiprompt.h"
#include "ioproperties/dialogclimateprogram.h"
#include "ioproperties/dialogedittimerange.h"
#include "ioproperties/dialoglistproperties.h"
#include "model/iobase.h"

void installTimeProgramOpeners(DialogOpeners &openers)
{
    openers.set(QStringLiteral("DialogEditTimeRange"), [](const DialogRequest &request) {
        DialogOutcome outcome;
        if (!request.io)
            return outcome;
        // The dialog works on the request's IO, but saving is a separate step taken after an
        // acceptance; leaving it out would lose the edited ranges.
        DialogEditTimeRange dialog(request.io);
        outcome.accepted = UiPrompt::exec(&dialog) == QDialog::Accepted;
        if (outcome.accepted)
            dialog.saveTimeRange();
        return outcome;
    });
    openers.set(QStringLiteral("DialogClimateProgram"), [](const DialogRequest &request) {
        DialogOutcome outcome;
        // An explicit device wins; otherwise the IO is asked for its device side. An IO that is no
        // device gives null and ends at the check below without a dialog.
        Havrel::Device *climate = request.device ? request.device : (request.io ? request.io->asDevice() : nullptr);
        if (!climate)
            return outcome;
        DialogClimateProgram dialog(climate, request.flag ? 1 : 0, request.parent);
        outcome.accepted = UiPrompt::exec(&dialog) == QDialog::Accepted;
        // Read whatever closed it: stored time ranges survive a cancel.
        outcome.changed = dialog.modified;
        // Here the list holds IOs the dialog removed, unlike the discovery import where it holds
        // new ones. It is filled after a cancel too, so callers must look at it even when accepted
        // is false.
        outcome.ios = dialog.removedIOs;
        return outcome;
    });
    openers.set(QStringLiteral("DialogListProperties"), [](const DialogRequest &request) {
        DialogOutcome outcome;
        DialogListProperties dialog(request.params, request.kind, request.parent);
        // Set before the dialog runs, so the room is known for as long as the user is editing.
        dialog.setEditedRoom(request.room);
        outcome.accepted = UiPrompt::exec(&dialog) == QDialog::Accepted;
        if (outcome.accepted)
            outcome.params = dialog.getParams();
        return outcome;
    });
}

#include "editor/openers_iodialogs.h"

#include "app/widgets/uiprompt.h"
#include "editor/dialogopeners.h"
#include "iodialogs/dialognewdali.h"
#include "iodialogs/dialognewvolet.h"
#include "iodialogs/dialognewwago.h"

namespace {

// Runs a creation dialog and reads back what it made.
template <typename Dialog>
DialogOutcome runCreation(Dialog &dialog)
{
    DialogOutcome outcome;
    outcome.accepted = UiPrompt::exec(&dialog) == QDialog::Accepted;
    if (outcome.accepted) {
        outcome.io = dialog.getIO();
    }
    return outcome;
}

template <typename Dialog>
DialogOpener roomDialog()
{
    return [](const DialogRequest &request) {
        Dialog dialog(request.room, nullptr);
        DialogOutcome outcome = runCreation(dialog);
        if (outcome.accepted)
            outcome.room = request.room;
        return outcome;
    };
}

} // namespace

void installIODialogOpeners(DialogOpeners &openers)
{
    openers.set(QStringLiteral("DialogNewWago"), [](const DialogRequest &request) {
        DialogNewWago dialog(request.kind, request.room, nullptr);
        DialogOutcome outcome = runCreation(dialog);
        if (outcome.accepted) {
            outcome.room = request.room;
            outcome.ioType = dialog.getIOType();
            outcome.okNext = dialog.isNextRequested();
        }
        return outcome;
    });
    openers.set(QStringLiteral("DialogNewVolet"), roomDialog<DialogNewVolet>());
    openers.set(QStringLiteral("DialogNewDali"), roomDialog<DialogNewDali>());
    openers.set(QStringLiteral("DialogNewDaliRGB"), roomDialog<DialogNewDaliRGB>());
}

#include "editor/openers_iodialogs.h"

#include "app/widgets/uiprompt.h"
#include "editor/dialogopeners.h"
#include "iodialogs/dialogcameraview.h"
#include "iodialogs/dialognewcamera.h"
#include "iodialogs/dialognewdali.h"
#include "iodialogs/dialognewtime.h"
#include "iodialogs/dialognewvariables.h"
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
    openers.set(QStringLiteral("DialogNewTemp"), roomDialog<DialogNewTemp>());
    openers.set(QStringLiteral("DialogNewInternal"), roomDialog<DialogNewInternal>());
    openers.set(QStringLiteral("DialogNewScenario"), roomDialog<DialogNewScenario>());
    openers.set(QStringLiteral("DialogNewTime"), roomDialog<DialogNewTime>());
    openers.set(QStringLiteral("DialogNewCamera"), roomDialog<DialogNewCamera>());
    openers.set(QStringLiteral("DialogCameraView"), [](const DialogRequest &request) {
        DialogOutcome outcome;
        if (!request.io)
            return outcome;
        DialogCameraView viewer(request.io, nullptr);
        viewer.startCamera();
        outcome.accepted = UiPrompt::exec(&viewer) == QDialog::Accepted;
        return outcome;
    });
}

/*
 * Registers the IO creation dialogs, the Hue wizard and the camera viewer by name. Most creation
 * dialogs differ only in their class and share roomDialog; those that also take a kind or report
 * an IO type have their own lambda around runTyped. Both ways end in runCreation, which runs the
 * dialog and fetches the IO it made. These dialogs are built without a parent widget, so the
 * request's parent plays no part here.
 */
#include "editor/openers_iodialogs.h"

#include "widgets/uiprompt.h"
#include "editor/dialogopeners.h"
#include "iodialogs/dialogcameraview.h"
#include "iodialogs/dialognewanalog.h"
#include "iodialogs/dialognewaudio.h"
#include "iodialogs/dialognewcamera.h"
#include "iodialogs/dialognewdali.h"
#include "iodialogs/dialognewtime.h"
#include "iodialogs/dialognewvariables.h"
#include "iodialogs/dialognewvolet.h"
#include "iodialogs/dialognewwebio.h"
#include "iodialogs/wizardhue.h"
#include "iodialogs/dialognewwago.h"

namespace {

// Runs a creation dialog and reads back what it made.
template <typename Dialog>
DialogOutcome runCreation(Dialog &dialog)
{
    // The dialog belongs to the caller and outlives this call, which lets the caller query it
    // further, as runTyped does for the type. Any class with a getIO method fits; it is asked only
    // after an acceptance.
    DialogOutcome outcome;
    outcome.accepted = UiPrompt::exec(&dialog) == QDialog::Accepted;
    if (outcome.accepted) {
        outcome.io = dialog.getIO();
    }
    return outcome;
}

// The same for a dialog that chooses among several IO types.
template <typename Dialog>
DialogOutcome runTyped(Dialog &dialog, const DialogRequest &request)
{
    DialogOutcome outcome = runCreation(dialog);
    if (outcome.accepted) {
        // The room is the one requested, not read back from the dialog. After a cancel both room
        // and type keep their defaults.
        outcome.room = request.room;
        outcome.ioType = dialog.getIOType();
    }
    return outcome;
}

// Makes an opener for one dialog class. The returned function captures nothing and builds a new
// dialog at each call, so no entry carries over from one opening to the next. The class must take
// a room and a parent in its constructor and offer getIO.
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
        DialogOutcome outcome = runTyped(dialog, request);
        // Read while the dialog still exists, and only after an acceptance, so a cancel never asks
        // the caller to go on to a next IO.
        outcome.okNext = outcome.accepted && dialog.isNextRequested();
        return outcome;
    });
    openers.set(QStringLiteral("DialogNewVolet"), roomDialog<DialogNewVolet>());
    openers.set(QStringLiteral("DialogNewAnalog"), [](const DialogRequest &request) {
        DialogNewAnalog dialog(request.room, nullptr);
        return runTyped(dialog, request);
    });
    openers.set(QStringLiteral("DialogNewDali"), roomDialog<DialogNewDali>());
    openers.set(QStringLiteral("DialogNewDaliRGB"), roomDialog<DialogNewDaliRGB>());
    openers.set(QStringLiteral("DialogNewTemp"), roomDialog<DialogNewTemp>());
    openers.set(QStringLiteral("DialogNewInternal"), roomDialog<DialogNewInternal>());
    openers.set(QStringLiteral("DialogNewScenario"), roomDialog<DialogNewScenario>());
    openers.set(QStringLiteral("DialogNewTime"), roomDialog<DialogNewTime>());
    openers.set(QStringLiteral("DialogNewWebIO"), [](const DialogRequest &request) {
        // Room first and kind second here, the reverse of DialogNewWago.
        DialogNewWebIO dialog(request.room, request.kind, nullptr);
        return runTyped(dialog, request);
    });
    openers.set(QStringLiteral("DialogNewAudio"), roomDialog<DialogNewAudio>());
    openers.set(QStringLiteral("DialogNewAVReceiver"), roomDialog<DialogNewAVReceiver>());
    // The wizard creates no IO: it hands back one parameter map per light, and the caller creates
    // the outputs. The request is ignored, so the caller picks the room.
    openers.set(QStringLiteral("WizardHue"), [](const DialogRequest &) {
        DialogOutcome outcome;
        WizardHue wizard(nullptr);
        outcome.accepted = UiPrompt::exec(&wizard) == QDialog::Accepted;
        if (outcome.accepted)
            outcome.paramsList = wizard.lightParams;
        return outcome;
    });
    openers.set(QStringLiteral("DialogNewCamera"), roomDialog<DialogNewCamera>());
    openers.set(QStringLiteral("DialogCameraView"), [](const DialogRequest &request) {
        DialogOutcome outcome;
        if (!request.io)
            return outcome;
        DialogCameraView viewer(request.io, nullptr);
        // The camera is started before the dialog runs, because exec returns only when the viewer
        // has been closed.
        viewer.startCamera();
        outcome.accepted = UiPrompt::exec(&viewer) == QDialog::Accepted;
        return outcome;
    });
}

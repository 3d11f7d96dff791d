// The wall-panel dialogs, opened by the editor page by class name.

#include "widgets/uiprompt.h"
#include "editor/dialogopeners.h"
#include "remoteui/dialognewremoteuirelay.h"
#include "remoteui/dialogremoteui.h"
#include "remoteui/dialogremoteuieditor.h"

namespace {

// Shared by the dialogs that create an output: the class must take a room and a parent and offer
// getOutput, which is asked only after an acceptance.
template <typename Dialog>
DialogOutcome runCreation(const DialogRequest &request)
{
    DialogOutcome outcome;
    Dialog dialog(request.room, request.parent);
    outcome.accepted = UiPrompt::exec(&dialog) == QDialog::Accepted;
    if (outcome.accepted) {
        outcome.io = dialog.getOutput();
        outcome.room = request.room;
    }
    return outcome;
}

} // namespace

void installRemoteUIOpeners(DialogOpeners &openers)
{
    // Each instance of the template has the opener's signature, so its address is registered
    // directly, without a lambda.
    openers.set(QStringLiteral("DialogRemoteUI"), &runCreation<DialogRemoteUI>);
    openers.set(QStringLiteral("DialogNewRemoteUIRelay"), &runCreation<DialogNewRemoteUIRelay>);
    openers.set(QStringLiteral("DialogRemoteUIEditor"), [](const DialogRequest &request) {
        DialogOutcome outcome;
        // This dialog edits an existing IO; without one nothing is opened.
        if (!request.io)
            return outcome;
        DialogRemoteUIEditor dialog(request.io, request.parent);
        outcome.accepted = UiPrompt::exec(&dialog) == QDialog::Accepted;
        // Each acceptance counts as a change, whether or not a value differs.
        outcome.changed = outcome.accepted;
        return outcome;
    });
}

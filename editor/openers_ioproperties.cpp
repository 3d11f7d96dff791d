// The editor page's openers of the IO property editors and dialogs.

#include "editor/dialogopeners.h"

#include "widgets/uiprompt.h"
#include "iodialogs/dialogioproperties.h"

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
}

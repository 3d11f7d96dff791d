#include "editor/dialogopeners.h"

#include "widgets/formdialogs.h"
#include "widgets/uiprompt.h"
#include "editor/dialogiolist.h"

// The IO chooser of the rule forms' variable values. The request's io is the
// reference IO, its kind 1 for an input and 2 for an output; the outcome's io is
// the chosen one.
void installRuleFormOpeners(DialogOpeners &openers)
{
    openers.set(QStringLiteral("DialogIOList"), [](const DialogRequest &request) {
        DialogOutcome outcome;
        const bool input = request.kind == 1;
        DialogIOList dialog(input ? request.io : nullptr, input ? nullptr : request.io, request.parent);
        outcome.accepted = UiPrompt::exec(&dialog) == QDialog::Accepted;
        if (outcome.accepted)
            outcome.io = input ? dialog.getInput() : dialog.getOutput();
        return outcome;
    });
    FormDialogs::setIOChooser([](Havrel::IOBase *input, Havrel::IOBase *output, QWidget *parent) -> Havrel::IOBase * {
        DialogRequest request;
        request.parent = parent;
        request.io = input ? input : output;
        request.kind = input ? 1 : 2;
        if (!request.io)
            return nullptr;
        const DialogOutcome outcome = openDialog(QStringLiteral("DialogIOList"), request);
        return outcome.accepted ? outcome.io : nullptr;
    });
}

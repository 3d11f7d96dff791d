#include "editor/dialogopeners.h"

#include "widgets/formdialogs.h"
#include "model/iobase.h"

// The IO properties that the script editor's tree shows, through the page's
// "DialogIOProperties" opener. Read-only requests write nothing back.
void installScriptOpeners(DialogOpeners &)
{
    FormDialogs::setIOPropertiesViewer([](Havrel::IOBase *io, bool editable, QWidget *parent) {
        DialogRequest request;
        request.parent = parent;
        request.io = io;
        request.params = io->params();
        request.flag = editable;
        const DialogOutcome outcome = openDialog(QStringLiteral("DialogIOProperties"), request);
        if (outcome.accepted && editable)
            io->params() = outcome.params;
        return outcome.accepted;
    });
}

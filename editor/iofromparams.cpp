/*
 * Creates one IO in the page's current room. The room check runs first, then the caller's map is
 * completed and shown in the properties dialog, and only an accepted edit reaches the room list
 * and the home tree. The map is completed in place before the dialog opens, so what was added to
 * it stays there after a cancel.
 */
#include "editor/iofromparams.h"

#include "widgets/uiprompt.h"
#include "editor/dialogopeners.h"
#include "editor/homepage.h"
#include "model/iobase.h"
#include "model/roomlist.h"

#include <QCoreApplication>

bool checkCurrentRoom(HomePage &page)
{
    if (page.currentRoom())
        return true;
    // The texts are only marked for extraction here and translated in the call below; both places
    // must name the same context, or the lookup finds no translation.
    const char *text = Havrel::RoomList::instance()->roomCount() == 0
                           ? QT_TRANSLATE_NOOP("FormRules", "You need to add one room at least!")
                           : QT_TRANSLATE_NOOP("FormRules", "You must select a room prior adding elements!");
    UiPrompt::warning(page.pageWidget(), QCoreApplication::translate("FormRules", "Havrel Installer"),
                      QCoreApplication::translate("FormRules", text));
    return false;
}

Havrel::IOBase *addIOFromParams(HomePage &page, Params &params)
{
    if (!checkCurrentRoom(page))
        return nullptr;
    Havrel::Room *room = page.currentRoom();
    if (!params.find("name"))
        params.add("name", "New IO");
    // Only computed: a cancelled dialog leaves no IO and no reserved identifier.
    params.add("id", Havrel::makeUniqueId("io_"));

    DialogRequest request;
    request.room = room;
    request.params = params;
    request.flag = true; // editable
    DialogOutcome outcome = openDialog(QStringLiteral("DialogIOProperties"), request);
    if (!outcome.accepted)
        return nullptr;

    // The direction is the caller's, not the edited copy's.
    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    if (params.get("io_type") == "input") {
        // The IO is built from the dialog's edited map, while the caller's map still holds the
        // values from before the edit.
        Havrel::IOBase *io = rooms->createInput(outcome.params, room);
        page.addItemInput(io, room, true);
        return io;
    }
    Havrel::IOBase *io = rooms->createOutput(outcome.params, room);
    page.addItemOutput(io, room, true);
    return io;
}

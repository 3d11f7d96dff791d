/*
 * Answers what rule rows need to know about an IO (key, room, label) and about their place in a
 * list, giving an empty string or -1 when there is no answer.
 */
#include "editor/rulerows.h"
#include "model/textutils.h"

#include "ioproperties/core/climateprogram.h"
#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "model/rulesxml.h"

#include <QTreeWidget>

namespace RuleRows {



std::string keyOf(const Havrel::IOBase *io, bool asInput)
{
    return io ? Havrel::ruleReferenceId(io, asInput) : std::string();
}

QString roomNameOf(const Havrel::IOBase *io)
{
    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    const int index = rooms->roomIndexOf(io);
    if (index < 0)
        return QString();
    const Havrel::Room *room = rooms->getRoom(index);
    return room ? fromStd(room->name) : QString();
}

QString displayName(const Havrel::IOBase *io)
{
    return io ? climateProgramIOName(io) : QString();
}

int entryIndex(const QTreeWidget *tree, const QTreeWidgetItem *row, int listLength)
{
    // indexOfTopLevelItem gives -1 for a nested or foreign row, and the other overload passes that
    // on.
    if (!tree || !row)
        return -1;
    // Compared by address only: a row freed by a rebuild is never dereferenced.
    return entryIndex(listLength, tree->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(row)));
}

int entryIndex(int listLength, int index)
{
    return index >= 0 && index < listLength ? index : -1;
}

bool canMove(int listLength, int index, bool up)
{
    if (entryIndex(listLength, index) < 0)
        return false;
    // In a list of 3, index 0 cannot go up and index 2 cannot go down; index 3 was already refused
    // above.
    return up ? index > 0 : index < listLength - 1;
}

} // namespace RuleRows

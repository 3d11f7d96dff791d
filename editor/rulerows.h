#pragma once

#include <QString>

#include <string>

#include "model/textutils.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace Havrel {
class IOBase;
}

// Helpers shared by the condition and action rows.
namespace RuleRows {

using ::fromStd;
using ::toStd;
// The key under which a rule's maps hold the IO's values.
std::string keyOf(const Havrel::IOBase *io, bool asInput);
// Name of the room that holds the IO; empty when it is in no room.
QString roomNameOf(const Havrel::IOBase *io);
// Display name of the IO (time-program label for a climate program member).
QString displayName(const Havrel::IOBase *io);
// The row's position among the tree's top-level rows when it stands for an entry
// of a list of that length; -1 otherwise (no row, a row of another tree, a stale
// row, an index past the list).
int entryIndex(const QTreeWidget *tree, const QTreeWidgetItem *row, int listLength);
// The index when it lies within a list of that length; -1 otherwise.
int entryIndex(int listLength, int index);
// Whether the entry at the index of a list of that length can move one place
// up or down (false for an index outside the list).
bool canMove(int listLength, int index, bool up);

} // namespace RuleRows

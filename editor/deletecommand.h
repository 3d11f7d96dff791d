#pragma once

#include <QString>

class HomePage;
class QTreeWidgetItem;
struct DeleteImpact;

// Deletion of a room, an IO or a device from the home tree after the preview
// of what goes with it. What goes is computed once, before anything is
// removed, and exactly that is deleted.
namespace DeleteCommand {

// The preview's subject for an item, with its kind (0 IO, 1 device, 2 room);
// empty for an item that cannot be deleted.
QString subjectOf(QTreeWidgetItem *item, int *kind);

// Deletes in the model exactly what the impact lists: its rules that use the
// going IOs, then the IOs (taken out of script triggers, and their identifiers
// that remaining rules still name reserved). The impact only identifies deleted
// objects afterwards.
void deleteImpactSet(const DeleteImpact &impact);

// deleteItem of the page: acts on the context item.
void deleteItem(HomePage &page);

} // namespace DeleteCommand

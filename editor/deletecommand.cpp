#include "editor/deletecommand.h"

#include "widgets/dialogdeleteimpact.h"
#include "widgets/uiprompt.h"
#include "editor/homepage.h"
#include "editor/treeitems.h"
#include "ioproperties/core/climateprogram.h"
#include "model/deleteimpact.h"
#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "model/rulelist.h"

#include <QCoreApplication>
#include <QTreeWidget>

#include <algorithm>

namespace DeleteCommand {

QString subjectOf(QTreeWidgetItem *item, int *kind)
{
    const QString text = item ? item->text(0) : QString();
    int k = -1;
    QString subject;
    if (dynamic_cast<QTreeWidgetItemDevice *>(item)) {
        k = DialogDeleteImpact::SubjectDevice;
        subject = QCoreApplication::translate("FormRules", "device \"%1\" and its IOs").arg(text);
    } else if (dynamic_cast<QTreeWidgetItemRoom *>(item)) {
        k = DialogDeleteImpact::SubjectRoom;
        subject = QCoreApplication::translate("FormRules", "room \"%1\" and everything in it").arg(text);
    } else if (ioOfTreeItem(item)) {
        k = DialogDeleteImpact::SubjectIO;
        subject = QLatin1Char('"') + text + QLatin1Char('"');
    }
    if (kind)
        *kind = k;
    return subject;
}

void deleteImpactSet(const DeleteImpact &impact)
{
    Havrel::RuleList *rules = Havrel::RuleList::instance();
    for (Havrel::Rule *rule : impact.deletedRules) {
        if (rules->indexOf(rule) >= 0)
            rules->remove(rule);
    }
    // The listed rules are gone: this takes the IOs out of script triggers and
    // reserves the identifiers that the remaining rules still name.
    rules->removeRulesUsing(impact.ios);

    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    // Members after their device: destroyed first, each leaves its device's list.
    for (auto it = impact.ios.rbegin(); it != impact.ios.rend(); ++it) {
        Havrel::IOBase *io = *it;
        for (Havrel::Room *room : rooms->rooms)
            room->removeIO(io);
        delete io;
    }
}

void deleteItem(HomePage &page)
{
    QTreeWidgetItem *item = page.contextItem();
    if (!item)
        return;
    Havrel::IOBase *io = ioOfTreeItem(item);
    auto *roomItem = dynamic_cast<QTreeWidgetItemRoom *>(item);
    Havrel::Room *room = roomItem ? roomItem->room : nullptr;
    if (!io && !room)
        return;
    QWidget *parent = page.pageWidget();
    if (io && !isOutsideClimateProgram(io)) {
        UiPrompt::information(parent, QCoreApplication::translate("FormRules", "Havrel Installer"),
                              QCoreApplication::translate("FormRules", "Deleted with its device"));
        return;
    }

    // Computed once: the preview and the deletion describe the same set.
    const DeleteImpact impact = io ? DeleteImpact::ofIO(io) : DeleteImpact::ofRoom(room);
    int kind = 0;
    const QString subject = subjectOf(item, &kind);
    {
        DialogDeleteImpact dialog(subject, impact, kind, parent);
        if (UiPrompt::exec(&dialog) != QDialog::Accepted)
            return;
    }

    page.markModified();
    page.setContextItem(nullptr);
    QTreeWidget *tree = page.homeTree();
    // Items first, while what they point at still exists: the tree's current-item
    // handlers may look at the item that becomes current.
    removeIOItems(tree, impact.ios);
    if (room) {
        if (QTreeWidgetItemRoom *own = page.findRoomItem(room))
            delete own;
    }
    deleteImpactSet(impact);
    if (room) {
        // Its IOs went with the impact; a member of one of its devices kept in
        // another room went too, as the preview said.
        Havrel::RoomList *rooms = Havrel::RoomList::instance();
        rooms->removeRoom(room);
        page.setCurrentRoom(rooms->roomCount() > 0 ? rooms->getRoom(rooms->roomCount() - 1) : nullptr);
    }
    page.refreshRules();
}

} // namespace DeleteCommand

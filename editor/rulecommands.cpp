/*
 * Holds the steps behind the rule commands, working on the trees and the project's lists without
 * opening a dialog. Small helpers propose names and find the rule item to act on; others clone and
 * delete rules. The largest one, linkSetpoint, ties a temperature input to a setpoint through a
 * shared heating identifier and can add the two rules that compare them. Its hooks let the caller
 * follow along with tree items while the objects are being made.
 */
#include "editor/rulecommands.h"

#include "editor/rulerows.h"
#include "editor/treeitems.h"
#include "model/iobase.h"
#include "model/params.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "model/rule.h"
#include "model/rulelist.h"

#include <QTreeWidget>

#include <memory>

using RuleRows::fromStd;
using RuleRows::toStd;

namespace RuleCommands {

QString proposedRuleType(const Havrel::Room *currentRoom)
{
    return currentRoom ? fromStd(currentRoom->name) : QString();
}

// Only the first selected item counts, and only an input gives a name; with an output or a room
// selected the proposal is empty.
QString proposedRuleName(const QTreeWidget *homeTree)
{
    if (!homeTree)
        return QString();
    const QList<QTreeWidgetItem *> selected = homeTree->selectedItems();
    if (selected.isEmpty())
        return QString();
    auto *input = dynamic_cast<QTreeWidgetItemInput *>(selected.first());
    return input && input->io ? fromStd(input->io->param("name")) : QString();
}

// Uses the current item, which Qt tracks apart from the selection, so the result can differ from
// firstSelectedRuleItem. An item without a rule counts as none.
QTreeWidgetItemRule *currentRuleItem(const QTreeWidget *rulesTree)
{
    if (!rulesTree)
        return nullptr;
    auto *item = dynamic_cast<QTreeWidgetItemRule *>(rulesTree->currentItem());
    return item && item->rule ? item : nullptr;
}

QTreeWidgetItemRule *firstSelectedRuleItem(const QTreeWidget *rulesTree)
{
    if (!rulesTree)
        return nullptr;
    const QList<QTreeWidgetItem *> selected = rulesTree->selectedItems();
    if (selected.isEmpty())
        return nullptr;
    auto *item = dynamic_cast<QTreeWidgetItemRule *>(selected.first());
    return item && item->rule ? item : nullptr;
}

// The copy joins the project's rule list at once; the returned pointer is for showing or editing
// it, not for the caller to delete.
Havrel::Rule *cloneRule(const Havrel::Rule *rule)
{
    if (!rule)
        return nullptr;
    Havrel::Rule *copy = rule->clone();
    Havrel::RuleList::instance()->add(copy);
    return copy;
}

bool deleteRule(Havrel::Rule *rule)
{
    Havrel::RuleList *rules = Havrel::RuleList::instance();
    // Membership is checked by pointer first, so a null rule or one that is not in the list gives
    // false and the list stays as it was.
    if (!rule || rules->indexOf(rule) < 0)
        return false;
    rules->remove(rule);
    return true;
}

// Counts up from 0 and returns the first number the lookup finds no IO for: with "0", "1" and "3"
// in use the answer is "2". Nothing is reserved, so a second call before the identifier is stored
// gives the same one.
std::string freeHeatingId()
{
    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    for (unsigned long long n = 0;; ++n) {
        std::string candidate = std::to_string(n);
        if (!rooms->findHeatingIO(candidate, 1))
            return candidate;
    }
}

// Looks for the setpoint in the room of the temperature, creates it when missing, links the two,
// then makes the rules if asked. The early returns come before any link is written, and the status
// tells which step stopped.
SetpointResult linkSetpoint(Havrel::IOBase *temperature, const QString &setpointName, bool createRules,
                            const SetpointHooks &hooks)
{
    SetpointResult result;
    if (!temperature || temperature->guiType != "temp")
        return result;
    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    Havrel::Room *room = rooms->roomOfInput(temperature);
    if (!room) {
        result.status = SetpointResult::NoRoom;
        return result;
    }

    const std::string name = toStd(setpointName);
    Havrel::IOBase *setpoint = nullptr;
    // An integer variable of exactly that name in the same room is reused, and created stays
    // false. With two of the same name the first one wins.
    for (Havrel::IOBase *io : room->inputs) {
        if (io && io->guiType == "var_int" && io->param("name") == name) {
            setpoint = io;
            break;
        }
    }
    if (!setpoint) {
        Params params;
        params.add("name", name);
        params.add("type", "InternalInt");
        params.add("save", "true");
        setpoint = rooms->createInput(params, room);
        if (!setpoint) {
            result.status = SetpointResult::CreateFailed;
            return result;
        }
        result.created = true;
        // The IO was requested as an input, yet its kind may say output or both; the hook is
        // called only in those two cases.
        if ((setpoint->kind == Havrel::IOBase::OutputKind || setpoint->kind == Havrel::IOBase::BothKind)
            && hooks.setpointCreated)
            hooks.setpointCreated(setpoint, room);
    }

    // Computed once before either write, so both IOs share the same value. A reused setpoint or an
    // already linked temperature has its former identifier replaced.
    const std::string heatingId = freeHeatingId();
    setpoint->setParam("chauffage_id", heatingId);
    temperature->setParam("chauffage_id", heatingId);
    setpoint->setParam("value", "20");
    setpoint->setParam("rw", "true");
    setpoint->setParam("visible", "true");
    result.status = SetpointResult::Linked;
    result.setpoint = setpoint;
    result.heatingId = heatingId;

    if (!createRules)
        return result;
    const std::string key = RuleRows::keyOf(temperature, true);
    const std::string setpointId = setpoint->param("id");
    for (const char *type : {"heat on", "heat off"}) {
        Params params;
        params.add("name", room->name);
        params.add("type", type);
        // Owned here until the rule list takes it.
        auto rule = std::make_unique<Havrel::Rule>(params);
        // At this point the rule has its name and type but no condition and is not in the rule
        // list yet.
        if (hooks.ruleCreated)
            hooks.ruleCreated(rule.get());
        auto condition = std::make_unique<Havrel::Condition>(Havrel::Condition::Standard);
        condition->trigger = true;
        condition->addInput(temperature);
        // The fixed value stays empty because the comparison is against another IO, named in
        // valueVars. The three maps must use the same key, which ties their entries to this input.
        condition->values.add(key, "");
        // The two operators complement each other: with the setpoint at 20, a reading of 20 meets
        // "heat on" alone and 20.5 meets "heat off" alone.
        condition->operators.add(key, std::string(type) == "heat on" ? "INF=" : "SUP");
        condition->valueVars.add(key, setpointId);
        // Kept because release empties the smart pointer, while the hook still needs the condition
        // after the rule has taken it.
        Havrel::Condition *added = condition.get();
        rule->addCondition(condition.release());
        if (hooks.conditionAdded)
            hooks.conditionAdded(rule.get(), added);
        // Stored before the release on the next line, after which get would return null. The
        // result only refers to the rules; the rule list holds them.
        result.rules.push_back(rule.get());
        Havrel::RuleList::instance()->add(rule.release());
    }
    return result;
}

} // namespace RuleCommands

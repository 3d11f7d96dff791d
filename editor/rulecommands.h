#pragma once

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QTreeWidget;
class QTreeWidgetItemRule;

namespace Havrel {
class Condition;
class IOBase;
class Room;
class Rule;
}

// What the rule commands of the editor page do to the model, apart from their
// questions: new, clone and delete rules, and linking a temperature to a
// heating setpoint with its two rules.
namespace RuleCommands {

// Proposed type of a new rule: the current room's name, empty without one.
QString proposedRuleType(const Havrel::Room *currentRoom);
// Proposed name: the "name" of the home tree's first selected item when it is
// an input row; empty otherwise.
QString proposedRuleName(const QTreeWidget *homeTree);

// The rule row that is current (first selected) in the rule tree; null when that
// row is missing or not a rule row carrying a rule.
QTreeWidgetItemRule *currentRuleItem(const QTreeWidget *rulesTree);
QTreeWidgetItemRule *firstSelectedRuleItem(const QTreeWidget *rulesTree);

// Appends a clone of the rule ("name" + " (copy)") to the rule list; null for null.
Havrel::Rule *cloneRule(const Havrel::Rule *rule);
// Takes the rule out of the rule list and destroys it; false when it was not listed.
bool deleteRule(Havrel::Rule *rule);

// ---- Heating setpoint ----

// Page hooks run while the link is made, so the trees mirror the model.
struct SetpointHooks
{
    // A setpoint IO was created in the room.
    std::function<void(Havrel::IOBase *setpoint, Havrel::Room *room)> setpointCreated;
    // A rule was made; its condition and its place in the rule list follow.
    std::function<void(Havrel::Rule *rule)> ruleCreated;
    // The condition was appended to the rule.
    std::function<void(Havrel::Rule *rule, Havrel::Condition *condition)> conditionAdded;
};

struct SetpointResult
{
    enum Status {
        NotATemperature, // null IO or GUI type other than "temp"
        NoRoom,          // no room lists it as an input: "Internal error!"
        CreateFailed,    // the room list made no setpoint
        Linked,
    };
    Status status = NotATemperature;
    Havrel::IOBase *setpoint = nullptr;
    bool created = false;
    std::string heatingId;
    std::vector<Havrel::Rule *> rules; // "heat on", "heat off", in the rule list
};

// First whole number from 0, as text, that no "var_int" input carries as its
// "chauffage_id".
std::string freeHeatingId();
// Finds (first "var_int" input of the room with that exact name) or creates the
// setpoint in the temperature's room, gives both one heating number, resets the
// setpoint's "value", "rw", "visible", and with createRules appends the rules
// "heat on" and "heat off" named after the room.
SetpointResult linkSetpoint(Havrel::IOBase *temperature, const QString &setpointName, bool createRules,
                            const SetpointHooks &hooks = {});

} // namespace RuleCommands

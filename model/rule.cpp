/*
 * Builds, edits, copies and prints automation rules. A Rule owns its conditions and actions and
 * deletes them; these only point at IOs, which the rooms own. Edits by index go through small list
 * helpers, and Rule::clone() calls the clone() of its parts while the IO pointers stay shared. Use
 * of an IO is split into usesIO() and hasScriptInput(), because removing an IO destroys the rule
 * in the first case only.
 */
#include "model/rule.h"

#include <algorithm>
#include <iostream>

#include "model/iobase.h"

namespace Havrel {

namespace {

// Removes an entry but destroys nothing it points at. With 3 entries, -1 and 0 both remove the
// first, 2 the last, and 3 nothing.
template <typename T>
void takeAt(std::vector<T> &list, int index)
{
    if (list.empty())
        return;
    if (index < 1)
        index = 0;
    if (index < static_cast<int>(list.size()))
        list.erase(list.begin() + index);
}

// Same index rule as takeAt(), but hands the entry back; null means the list was empty or the
// index past its end.
template <typename T>
T takeEntry(std::vector<T> &list, int index)
{
    if (list.empty())
        return nullptr;
    if (index < 1)
        index = 0;
    if (index >= static_cast<int>(list.size()))
        return nullptr;
    T entry = list[index];
    list.erase(list.begin() + index);
    return entry;
}

// Out-of-range indexes are ignored here rather than taken as the first entry; index 0 has nothing
// above it to swap with.
template <typename T>
void swapUp(std::vector<T> &list, int i)
{
    if (i >= 1 && i < static_cast<int>(list.size()))
        std::swap(list[i - 1], list[i]);
}

template <typename T>
void swapDown(std::vector<T> &list, int i)
{
    if (i >= 0 && i + 1 < static_cast<int>(list.size()))
        std::swap(list[i], list[i + 1]);
}

bool listHas(const std::vector<IOBase *> &list, const IOBase *io)
{
    for (const IOBase *entry : list) {
        if (entry == io)
            return true;
    }
    return false;
}

std::string ioLabel(const IOBase *io)
{
    if (!io)
        return "(none)";
    return io->params().getRef("name") + " [" + io->params().getRef("id") + "]";
}

} // namespace

// Condition

Condition::Condition(int type)
    : type(type)
{
}

void Condition::addInput(IOBase *io)
{
    inputs.push_back(io);
}

void Condition::removeInputAt(int index)
{
    takeAt(inputs, index);
}

void Condition::removeScriptInputAt(int index)
{
    takeAt(scriptInputs, index);
}

// An IO in inputs or output stays: a rule that uses it there is destroyed as a whole by
// RuleList::removeRulesUsing().
void Condition::removeIO(IOBase *io)
{
    scriptInputs.erase(std::remove(scriptInputs.begin(), scriptInputs.end(), io), scriptInputs.end());
}

// Copied field by field, so a new member must be added here too. The IO pointers are shared with
// the original, and the caller owns the copy.
Condition *Condition::clone() const
{
    auto *copy = new Condition(type);
    copy->trigger = trigger;
    copy->inputs = inputs;
    copy->values = values;
    copy->operators = operators;
    copy->valueVars = valueVars;
    copy->script = script;
    copy->scriptInputs = scriptInputs;
    copy->output = output;
    copy->outputValue = outputValue;
    copy->outputValueVar = outputValueVar;
    copy->outputOperator = outputOperator;
    return copy;
}

// Action

Action::Action(int type)
    : type(type)
{
}

void Action::addOutput(IOBase *io)
{
    outputs.push_back(io);
}

void Action::removeOutputAt(int index)
{
    takeAt(outputs, index);
}

Action *Action::clone() const
{
    auto *copy = new Action(type);
    copy->outputs = outputs;
    copy->values = values;
    copy->valueVars = valueVars;
    copy->mailSender = mailSender;
    copy->mailRecipients = mailRecipients;
    copy->mailSubject = mailSubject;
    copy->attachment = attachment;
    copy->message = message;
    copy->script = script;
    copy->touchscreenAction = touchscreenAction;
    copy->touchscreenCamera = touchscreenCamera;
    return copy;
}

// Rule

Rule::Rule(const Params &params)
    : params(params)
{
}

// Inside the initializer the name params means the parameter; it needs std::move because a named
// rvalue reference would otherwise be copied.
Rule::Rule(Params &&params)
    : params(std::move(params))
{
}

Rule::~Rule()
{
    for (Condition *condition : conditions)
        delete condition;
    for (Action *action : actions)
        delete action;
}

void Rule::addCondition(Condition *condition)
{
    conditions.push_back(condition);
}

void Rule::addAction(Action *action)
{
    actions.push_back(action);
}

Condition *Rule::removeCondition(int index)
{
    return takeEntry(conditions, index);
}

Action *Rule::removeAction(int index)
{
    return takeEntry(actions, index);
}

void Rule::moveConditionUp(int index)
{
    swapUp(conditions, index);
}

void Rule::moveConditionDown(int index)
{
    swapDown(conditions, index);
}

void Rule::moveActionUp(int index)
{
    swapUp(actions, index);
}

void Rule::moveActionDown(int index)
{
    swapDown(actions, index);
}

bool Rule::usesIO(const IOBase *io) const
{
    // Needed before the loops: a condition without an output holds null there, and a null io would
    // match it.
    if (!io)
        return false;
    for (const Condition *condition : conditions) {
        if (condition->output == io || listHas(condition->inputs, io))
            return true;
    }
    for (const Action *action : actions) {
        if (listHas(action->outputs, io))
            return true;
    }
    return false;
}

// Kept apart from usesIO() because a trigger can be dropped from the script condition while the
// rule stays.
bool Rule::hasScriptInput(const IOBase *io) const
{
    if (!io)
        return false;
    for (const Condition *condition : conditions) {
        if (listHas(condition->scriptInputs, io))
            return true;
    }
    return false;
}

Rule *Rule::clone() const
{
    auto *copy = new Rule(params);
    // The name is the one attribute changed: "Lamp" gives "Lamp (copy)", and cloning that gives
    // "Lamp (copy) (copy)".
    copy->params.add("name", params.getRef("name") + " (copy)");
    copy->conditions.reserve(conditions.size());
    for (const Condition *condition : conditions)
        copy->addCondition(condition->clone());
    copy->actions.reserve(actions.size());
    for (const Action *action : actions)
        copy->addAction(action->clone());
    return copy;
}

void Rule::dump() const
{
    std::ostream &out = std::cout;
    out << "Rule \"" << params.getRef("name") << "\" type \"" << params.getRef("type") << "\"\n";
    for (const Condition *c : conditions) {
        out << "  Condition type " << c->type << (c->trigger ? " (trigger)" : "") << "\n";
        for (const IOBase *io : c->inputs)
            out << "    input " << ioLabel(io) << "\n";
        for (const IOBase *io : c->scriptInputs)
            out << "    script input " << ioLabel(io) << "\n";
        if (c->output)
            out << "    output " << ioLabel(c->output) << "\n";
    }
    for (const Action *a : actions) {
        out << "  Action type " << a->type << "\n";
        for (const IOBase *io : a->outputs)
            out << "    output " << ioLabel(io) << "\n";
    }
    // Flushed so that the text is out even if the program stops soon afterwards.
    out.flush();
}

} // namespace Havrel

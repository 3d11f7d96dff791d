#pragma once

#include "editor/ruleentrytreewidget.h"

#include <QString>

#include <memory>

namespace Havrel {
class Condition;
class IOBase;
class Rule;
}

// The conditions of the current rule, one two-line row per condition. Row i
// stands for condition i of the rule: rows hold no pointer. IOs dragged from the
// home tree may be dropped here; each accepted identifier is announced with
// ioDropped, on which the page adds a standard condition.
class ConditionTreeWidget : public RuleEntryTreeWidget
{
    Q_OBJECT
public:
    explicit ConditionTreeWidget(QWidget *parent = nullptr);

protected:
    bool acceptsDroppedId(const std::string &id) const override;
};

namespace ConditionRows {

// Rewrites the row from the condition (texts, two-line roles, tips, icon).
void write(QTreeWidgetItem *row, const Havrel::Condition *condition);
// Resource path of the row icon for a condition type; empty for unknown types.
QString iconPath(int type);
// "INF" -> "<", "INF=" -> "<=", "SUP" -> ">", "SUP=" -> ">="; others unchanged.
QString operatorText(const std::string &op);
// Compared value a new standard condition on an IO of that GUI type gets; null
// text when it gets none.
QString defaultValue(const std::string &guiType);

enum class Pick { Ok, WrongItem, NoIO };
// The IO of the home tree's item that a new condition of the type (1 standard,
// 4 output event) is made on. WrongItem: the caller warns ("You must select an
// input." / "You must select an output."); NoIO: the command ends silently.
Pick pickIO(int type, QTreeWidgetItem *homeItem, Havrel::IOBase **io);
// A new condition of the type with its default values: types 1 and 4 on the IO
// (null for a null IO), 2 and 3 without one; null for any other type.
std::unique_ptr<Havrel::Condition> make(int type, Havrel::IOBase *io);

// Moves the condition at the index one place up or down; false when nothing
// moved (also for an index outside the list).
bool move(Havrel::Rule *rule, int index, bool up);
// Removes and destroys the condition at the index; false for an index outside.
bool remove(Havrel::Rule *rule, int index);

} // namespace ConditionRows

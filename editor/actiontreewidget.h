#pragma once

#include "editor/ruleentrytreewidget.h"

#include <QString>

#include <memory>

namespace Havrel {
class Action;
class IOBase;
class Rule;
}

// The actions of the current rule, one two-line row per action. Row i stands
// for action i of the rule: rows hold no pointer. Outputs dragged from the home
// tree may be dropped here; each accepted identifier is announced with
// ioDropped, on which the page adds a standard action.
class ActionTreeWidget : public RuleEntryTreeWidget
{
    Q_OBJECT
public:
    explicit ActionTreeWidget(QWidget *parent = nullptr);

protected:
    bool acceptsDroppedId(const std::string &id) const override;
};

namespace ActionRows {

// Rewrites the row from the action (texts, two-line roles, tips, icon).
void write(QTreeWidgetItem *row, const Havrel::Action *action);
QString iconPath(int type);
// Value a new standard action on an output of that GUI type sends; null text
// when it gets none.
QString defaultValue(const std::string &guiType);

enum class Pick { Ok, WrongItem, NoIO };
// The IO of the home tree's item that a new standard action is made on.
// WrongItem: the caller warns "You must select an output."; NoIO: ends silently.
Pick pickIO(QTreeWidgetItem *homeItem, Havrel::IOBase **io);
// A new action of the type 1 to 5 with its default values (type 1 on the IO,
// null for a null IO); null for any other type.
std::unique_ptr<Havrel::Action> make(int type, Havrel::IOBase *io);

bool move(Havrel::Rule *rule, int index, bool up);
bool remove(Havrel::Rule *rule, int index);

} // namespace ActionRows

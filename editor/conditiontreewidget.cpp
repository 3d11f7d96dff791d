/*
 * Fills and edits the list of conditions of a rule. pickIO takes an IO from the selected home tree
 * item, make builds a condition with default values on it, and write shows a condition in a tree
 * row. move and remove change only the rule; since rows are matched to conditions by index, the
 * caller has to bring the tree into line afterwards.
 */
#include "editor/conditiontreewidget.h"

#include "widgets/twolineitemdelegate.h"
#include "editor/rulerows.h"
#include "editor/treeitems.h"
#include "model/iobase.h"
#include "model/roomlist.h"
#include "model/rule.h"

#include <QCoreApplication>
#include <QDebug>
#include <QIcon>

using namespace RuleRows;

ConditionTreeWidget::ConditionTreeWidget(QWidget *parent)
    : RuleEntryTreeWidget(parent)
{
}

// Decides which dragged identifiers the tree takes: any that the room list knows, as an input or
// as an output.
bool ConditionTreeWidget::acceptsDroppedId(const std::string &id) const
{
    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    return rooms->findInput(id) || rooms->findOutput(id);
}

namespace ConditionRows {

QString iconPath(int type)
{
    switch (type) {
    case Havrel::Condition::Standard:
        return QStringLiteral(":/img/icon_condition.png");
    case Havrel::Condition::Output:
        return QStringLiteral(":/img/icon_rule_out.png");
    case Havrel::Condition::Start:
        return QStringLiteral(":/img/icon_rule_start.png");
    case Havrel::Condition::Script:
        return QStringLiteral(":/img/icon_rule_script.png");
    default:
        return QString();
    }
}

// Whole strings are compared, so "INF" does not catch "INF=". The "==" that make sets falls
// through and is shown as it is.
QString operatorText(const std::string &op)
{
    if (op == "INF")
        return QStringLiteral("<");
    if (op == "INF=")
        return QStringLiteral("<=");
    if (op == "SUP")
        return QStringLiteral(">");
    if (op == "SUP=")
        return QStringLiteral(">=");
    return fromStd(op);
}

QString defaultValue(const std::string &gui)
{
    if (gui == "switch" || gui == "time" || gui == "timer" || gui == "scenario"
        || gui == "time_range" || gui == "var_bool")
        return QStringLiteral("true");
    if (gui == "switch3" || gui == "switch_long")
        return QStringLiteral("1");
    // Null rather than empty, because make tests isNull to decide whether to store a value. A
    // "var_int" IO, for example, gets an operator but no value.
    return QString();
}

// A row that is not yet in a tree has no tree widget, and is then skipped.
static void resizeColumns(QTreeWidgetItem *row)
{
    if (QTreeWidget *tree = row->treeWidget()) {
        for (int column = 0; column < 3; ++column)
            tree->resizeColumnToContents(column);
    }
}

// A missing condition, or one without its IO, leaves the row exactly as it was, without resizing.
// For a standard condition only the first input is shown.
void write(QTreeWidgetItem *row, const Havrel::Condition *condition)
{
    if (!row || !condition)
        return;
    const int type = condition->type;
    if (type == Havrel::Condition::Standard || type == Havrel::Condition::Output) {
        const bool standard = type == Havrel::Condition::Standard;
        const Havrel::IOBase *io = standard
            ? (condition->inputs.empty() ? nullptr : condition->inputs.front())
            : condition->output;
        if (!io)
            return;
        // Standard conditions keep operator, value and variable in maps under this key, whereas
        // output conditions have one plain field for each. The key must be formed as in make, or
        // the lookups miss.
        const std::string key = keyOf(io, standard);
        const std::string op = standard ? condition->operators.get(key) : condition->outputOperator;
        const std::string value = standard ? condition->values.get(key) : condition->outputValue;
        const std::string variable = standard ? condition->valueVars.get(key) : condition->outputValueVar;

        const Havrel::IOBase *variableIO = nullptr;
        // The condition may compare with another IO instead of a fixed value. If its id is
        // unknown, a warning is logged and the row falls back to the stored value.
        if (!variable.empty()) {
            Havrel::RoomList *rooms = Havrel::RoomList::instance();
            variableIO = standard ? rooms->findInput(variable) : rooms->findOutput(variable);
            if (!variableIO)
                qWarning() << "Rule condition uses an unknown IO id as value:" << fromStd(variable);
        }
        if (variableIO) {
            row->setData(2, TwoLineItemDelegate::FirstLineRole, displayName(variableIO));
            row->setData(2, TwoLineItemDelegate::SecondLineRole, roomNameOf(variableIO));
        }
        row->setText(1, operatorText(op));
        if (!variableIO) {
            row->setText(2, fromStd(value));
            // Rows are rewritten in place, so the two-line roles are cleared; otherwise the name
            // and room of a variable shown earlier would remain.
            row->setData(2, TwoLineItemDelegate::FirstLineRole, QVariant());
            row->setData(2, TwoLineItemDelegate::SecondLineRole, QVariant());
        }
        const QString roomName = roomNameOf(io);
        row->setData(0, TwoLineItemDelegate::FirstLineRole, displayName(io));
        row->setData(0, TwoLineItemDelegate::SecondLineRole, roomName);
        const QString tip = QStringLiteral("Input: ") + fromStd(io->param("type"))
            + QStringLiteral(" - ") + roomName;
        for (int column = 0; column < 3; ++column) {
            row->setToolTip(column, tip);
            row->setStatusTip(column, tip);
        }
        row->setSizeHint(0, QSize(0, 25));
        row->setIcon(0, QIcon(iconPath(type)));
    } else if (type == Havrel::Condition::Start) {
        row->setText(0, QCoreApplication::translate("FormRules", "Start"));
        row->setIcon(0, QIcon(iconPath(type)));
    } else if (type == Havrel::Condition::Script) {
        row->setText(0, QCoreApplication::translate("FormRules", "Script"));
        row->setIcon(0, QIcon(iconPath(type)));
    }
    // Comes last because the column widths depend on the contents set above.
    resizeColumns(row);
}

// GUI types of outputs that may also serve in a standard condition. Other outputs can be used only
// through an output condition.
static bool conditionOutputGui(const std::string &gui)
{
    return gui == "timer" || gui == "scenario" || gui == "var_bool" || gui == "var_int"
        || gui == "var_string" || gui == "avreceiver" || gui == "audio";
}

// The io pointer must not be null. It is cleared first, so the caller never sees a stale IO when
// the result is not Ok.
Pick pickIO(int type, QTreeWidgetItem *homeItem, Havrel::IOBase **io)
{
    *io = nullptr;
    if (type == Havrel::Condition::Standard) {
        if (auto *input = dynamic_cast<QTreeWidgetItemInput *>(homeItem)) {
            if (!input->io)
                return Pick::WrongItem;
            *io = input->io;
            return Pick::Ok;
        }
        // An output item is the second choice for a standard condition, accepted only for the GUI
        // types listed in conditionOutputGui.
        if (auto *output = dynamic_cast<QTreeWidgetItemOutput *>(homeItem)) {
            Havrel::IOBase *candidate = ioOfTreeItem(output);
            if (candidate && conditionOutputGui(candidate->guiType)) {
                *io = candidate;
                return Pick::Ok;
            }
        }
        return Pick::WrongItem;
    }
    if (type == Havrel::Condition::Output) {
        if (!dynamic_cast<QTreeWidgetItemOutput *>(homeItem))
            return Pick::WrongItem;
        *io = ioOfTreeItem(homeItem);
        // The item was of the right sort but carries no IO, which is kept apart from WrongItem so
        // that no warning is given.
        return *io ? Pick::Ok : Pick::NoIO;
    }
    // Start and script conditions need no selection, so the result is Ok with a null IO, which
    // make accepts for them.
    return Pick::Ok;
}

// The caller owns the result. Every condition made here starts with trigger set.
std::unique_ptr<Havrel::Condition> make(int type, Havrel::IOBase *io)
{
    switch (type) {
    case Havrel::Condition::Standard: {
        if (!io)
            return nullptr;
        auto condition = std::make_unique<Havrel::Condition>(type);
        condition->trigger = true;
        condition->addInput(io);
        const std::string key = keyOf(io, true);
        condition->operators.add(key, "==");
        // For a "switch3" IO this stores "1", so write shows "==" and "1" in the last two columns.
        const QString value = defaultValue(io->guiType);
        if (!value.isNull())
            condition->values.add(key, toStd(value));
        return condition;
    }
    case Havrel::Condition::Output: {
        if (!io)
            return nullptr;
        auto condition = std::make_unique<Havrel::Condition>(type);
        condition->trigger = true;
        condition->output = io;
        condition->outputOperator = "==";
        // A new output condition starts as "== changed".
        condition->outputValue = "changed";
        return condition;
    }
    case Havrel::Condition::Start:
    case Havrel::Condition::Script: {
        auto condition = std::make_unique<Havrel::Condition>(type);
        condition->trigger = true;
        return condition;
    }
    default:
        return nullptr;
    }
}

// canMove gets the list size and the direction, so the rule is asked to move only when there is a
// place to move to.
bool move(Havrel::Rule *rule, int index, bool up)
{
    if (!rule || !canMove(static_cast<int>(rule->conditions.size()), index, up))
        return false;
    if (up)
        rule->moveConditionUp(index);
    else
        rule->moveConditionDown(index);
    return true;
}

bool remove(Havrel::Rule *rule, int index)
{
    if (!rule || entryIndex(static_cast<int>(rule->conditions.size()), index) < 0)
        return false;
    // removeCondition takes the condition out of the rule and returns it, and it is destroyed
    // here. Pointers to it are invalid afterwards.
    delete rule->removeCondition(index);
    return true;
}

} // namespace ConditionRows

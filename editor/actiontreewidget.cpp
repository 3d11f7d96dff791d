/*
 * Creates a rule's actions, shows them as tree rows, and moves or removes them. The tree widget
 * accepts dropped ids that belong to an output. In ActionRows, pickIO takes the output from a tree
 * item, make builds an action with a default value for it, and write puts an action into a row.
 * The functions move and remove change only the rule and take no row, so the tree has to be
 * updated separately.
 */
#include "editor/actiontreewidget.h"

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

ActionTreeWidget::ActionTreeWidget(QWidget *parent)
    : RuleEntryTreeWidget(parent)
{
}

// Looks the id up among the outputs only; an id that findOutput does not know is refused.
bool ActionTreeWidget::acceptsDroppedId(const std::string &id) const
{
    return Havrel::RoomList::instance()->findOutput(id) != nullptr;
}

namespace ActionRows {

// An unknown type gives a null string and so a row without an icon.
QString iconPath(int type)
{
    switch (type) {
    case Havrel::Action::Standard:
        return QStringLiteral(":/img/icon_action.png");
    case Havrel::Action::Touchscreen:
        return QStringLiteral(":/img/icon_action_touchscreen.png");
    case Havrel::Action::Mail:
        return QStringLiteral(":/img/icon_rule_mail.png");
    case Havrel::Action::Push:
        return QStringLiteral(":/img/icon_action_push.png");
    case Havrel::Action::Script:
        return QStringLiteral(":/img/icon_rule_script.png");
    default:
        return QString();
    }
}

// The start value for a new action, by the output's GUI type: "shutter" gives "toggle", "timer"
// gives "true". For other types the result is a null string, which make() takes as "store no
// value".
QString defaultValue(const std::string &gui)
{
    if (gui == "light" || gui == "light_dimmer" || gui == "light_rgb" || gui == "shutter"
        || gui == "shutter_smart" || gui == "var_bool")
        return QStringLiteral("toggle");
    if (gui == "scenario" || gui == "timer")
        return QStringLiteral("true");
    return QString();
}

static void resizeColumns(QTreeWidgetItem *row)
{
    // A row that is not in a tree yet has no columns to resize, so it can be written before it is
    // inserted.
    if (QTreeWidget *tree = row->treeWidget()) {
        tree->resizeColumnToContents(0);
        tree->resizeColumnToContents(1);
    }
}

// Can be called again on the same row after the action has changed. A null row or action is
// ignored, and so is a standard action without an output, whose row stays untouched.
void write(QTreeWidgetItem *row, const Havrel::Action *action)
{
    if (!row || !action)
        return;
    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    switch (action->type) {
    case Havrel::Action::Standard: {
        const Havrel::IOBase *io = action->outputs.empty() ? nullptr : action->outputs.front();
        if (!io)
            return;
        const std::string key = keyOf(io, false);
        const std::string variable = action->valueVars.get(key);
        const Havrel::IOBase *variableIO = nullptr;
        if (!variable.empty()) {
            // A value can be the id of another IO instead of a literal. If the id is unknown, a
            // warning is logged and the row shows the literal value stored under the same key.
            variableIO = rooms->findOutput(variable);
            if (!variableIO)
                qWarning() << "Rule action uses an unknown IO id as value:" << fromStd(variable);
        }
        if (variableIO) {
            row->setData(1, TwoLineItemDelegate::FirstLineRole, displayName(variableIO));
            row->setData(1, TwoLineItemDelegate::SecondLineRole, roomNameOf(variableIO));
        } else {
            row->setText(1, fromStd(action->values.get(key)));
            // Empty variants clear the two lines left from an earlier write, when the value may
            // still have been a variable.
            row->setData(1, TwoLineItemDelegate::FirstLineRole, QVariant());
            row->setData(1, TwoLineItemDelegate::SecondLineRole, QVariant());
        }
        const QString roomName = roomNameOf(io);
        row->setData(0, TwoLineItemDelegate::FirstLineRole, displayName(io));
        row->setData(0, TwoLineItemDelegate::SecondLineRole, roomName);
        const QString tip = QStringLiteral("Output: ") + fromStd(io->param("type"))
            + QStringLiteral(" - ") + roomName;
        for (int column = 0; column < 2; ++column) {
            row->setToolTip(column, tip);
            row->setStatusTip(column, tip);
        }
        row->setFlags(row->flags() | Qt::ItemIsEditable);
        row->setSizeHint(0, QSize(0, 25));
        row->setIcon(0, QIcon(iconPath(action->type)));
        break;
    }
    case Havrel::Action::Mail:
        row->setText(0, QCoreApplication::translate("FormRules", "EMail"));
        row->setIcon(0, QIcon(iconPath(action->type)));
        break;
    case Havrel::Action::Script:
        row->setText(0, QCoreApplication::translate("FormRules", "Script"));
        row->setIcon(0, QIcon(iconPath(action->type)));
        break;
    case Havrel::Action::Touchscreen: {
        row->setText(0, QCoreApplication::translate("FormRules", "Touchscreen"));
        row->setIcon(0, QIcon(iconPath(action->type)));
        if (action->touchscreenAction == "view_camera") {
            // The camera is stored by id and may no longer exist; the row then shows a placeholder
            // name instead of reading from a null pointer.
            const Havrel::IOBase *camera = rooms->findOutput(action->touchscreenCamera);
            const QString name = camera ? fromStd(camera->param("name"))
                                        : QStringLiteral("UNKNOWN Camera!");
            row->setText(1, QStringLiteral("View camera '%1'").arg(name));
        } else {
            row->setText(1, QStringLiteral("Unknown Touchscreen action!"));
        }
        break;
    }
    case Havrel::Action::Push:
        row->setText(0, QCoreApplication::translate("FormRules", "Push Notification"));
        row->setIcon(0, QIcon(iconPath(action->type)));
        break;
    default:
        break;
    }
    resizeColumns(row);
}

// Sets *io to null before anything else, so the caller never sees an old pointer. An item of
// another class, or a null item, gives WrongItem; an output item without an IO behind it gives
// NoIO.
Pick pickIO(QTreeWidgetItem *homeItem, Havrel::IOBase **io)
{
    *io = nullptr;
    if (!dynamic_cast<QTreeWidgetItemOutput *>(homeItem))
        return Pick::WrongItem;
    *io = ioOfTreeItem(homeItem);
    return *io ? Pick::Ok : Pick::NoIO;
}

// Returns null for a standard action without an IO and for a type outside the accepted ones. The
// caller owns the result until it hands it to a rule.
std::unique_ptr<Havrel::Action> make(int type, Havrel::IOBase *io)
{
    if (type == Havrel::Action::Standard) {
        if (!io)
            return nullptr;
        auto action = std::make_unique<Havrel::Action>(type);
        action->addOutput(io);
        const QString value = defaultValue(io->guiType);
        if (!value.isNull())
            action->values.add(keyOf(io, false), toStd(value));
        return action;
    }
    // These types need no output, so io is ignored. The test relies on the order of the enum: a
    // new type placed between Mail and Push is accepted here as well.
    if (type >= Havrel::Action::Mail && type <= Havrel::Action::Push)
        return std::make_unique<Havrel::Action>(type);
    return nullptr;
}

// Returns false without changing anything if there is no rule or canMove refuses the step; true
// means that the order has changed.
bool move(Havrel::Rule *rule, int index, bool up)
{
    if (!rule || !canMove(static_cast<int>(rule->actions.size()), index, up))
        return false;
    if (up)
        rule->moveActionUp(index);
    else
        rule->moveActionDown(index);
    return true;
}

bool remove(Havrel::Rule *rule, int index)
{
    if (!rule || entryIndex(static_cast<int>(rule->actions.size()), index) < 0)
        return false;
    // removeAction takes the action out of the rule and hands it back, so it has to be deleted
    // here. Pointers to it kept elsewhere are invalid afterwards.
    delete rule->removeAction(index);
    return true;
}

} // namespace ActionRows

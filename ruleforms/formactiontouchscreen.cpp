#include "ruleforms/formactiontouchscreen.h"

FormActionTouchscreen::FormActionTouchscreen(QWidget *parent)
    : RuleEntryForm(QStringLiteral("FormActionTouchscreen"), false, parent)
{
}

void FormActionTouchscreen::setAction(QTreeWidgetItem *item, Havrel::Rule *rule, Havrel::Action *action)
{
    m_action = action;
    showEntry(item, rule);
}

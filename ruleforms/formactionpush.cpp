/*
 * Keeps the action's pointer and hands its row and rule on to the base form.
 */
#include "ruleforms/formactionpush.h"

FormActionPush::FormActionPush(QWidget *parent)
    : RuleEntryForm(QStringLiteral("FormActionPush"), false, parent)
{
}

void FormActionPush::setAction(QTreeWidgetItem *item, Havrel::Rule *rule, Havrel::Action *action)
{
    m_action = action;
    showEntry(item, rule);
}

#include "ruleforms/formconditionstd.h"

FormConditionStd::FormConditionStd(QWidget *parent)
    : RuleEntryForm(QStringLiteral("FormConditionStd"), parent)
{
}

void FormConditionStd::setCondition(QTreeWidgetItem *item, Havrel::Rule *rule, Havrel::Condition *condition)
{
    m_condition = condition;
    showEntry(item, rule);
}

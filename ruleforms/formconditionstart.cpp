#include "ruleforms/formconditionstart.h"

FormConditionStart::FormConditionStart(QWidget *parent)
    : RuleEntryForm(QStringLiteral("FormConditionStart"), true, parent)
{
}

void FormConditionStart::setCondition(QTreeWidgetItem *item, Havrel::Rule *rule, Havrel::Condition *condition)
{
    m_condition = condition;
    showEntry(item, rule);
}

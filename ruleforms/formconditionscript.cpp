#include "ruleforms/formconditionscript.h"

FormConditionScript::FormConditionScript(QWidget *parent)
    : RuleEntryForm(QStringLiteral("FormConditionScript"), true, parent)
{
}

void FormConditionScript::setCondition(QTreeWidgetItem *item, Havrel::Rule *rule, Havrel::Condition *condition)
{
    m_condition = condition;
    showEntry(item, rule);
}

#include "ruleforms/formactionscript.h"

FormActionScript::FormActionScript(QWidget *parent)
    : RuleEntryForm(QStringLiteral("FormActionScript"), false, parent)
{
}

void FormActionScript::setAction(QTreeWidgetItem *item, Havrel::Rule *rule, Havrel::Action *action)
{
    m_action = action;
    showEntry(item, rule);
}

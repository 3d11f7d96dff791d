#include "ruleforms/formactionstd.h"

FormActionStd::FormActionStd(QWidget *parent)
    : RuleEntryForm(QStringLiteral("FormActionStd"), parent)
{
}

void FormActionStd::setAction(QTreeWidgetItem *item, Havrel::Rule *rule, Havrel::Action *action)
{
    m_action = action;
    showEntry(item, rule);
}

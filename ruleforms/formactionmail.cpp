#include "ruleforms/formactionmail.h"

FormActionMail::FormActionMail(QWidget *parent)
    : RuleEntryForm(QStringLiteral("FormActionMail"), false, parent)
{
}

void FormActionMail::setAction(QTreeWidgetItem *item, Havrel::Rule *rule, Havrel::Action *action)
{
    m_action = action;
    showEntry(item, rule);
}

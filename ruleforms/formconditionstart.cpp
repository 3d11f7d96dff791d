/*
 * Shows one fixed sentence and has no controls that could alter the condition; setCondition()
 * keeps the pointer for condition() and passes the row and rule to the base form.
 */
#include "ruleforms/formconditionstart.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

FormConditionStart::FormConditionStart(QWidget *parent)
    : RuleEntryForm(QStringLiteral("FormConditionStart"), true, parent)
{
    resize(412, 116);
    setHeaderIcon(QStringLiteral(":/img/icon_rule_start.png"));
    m_text = new QLabel(contentFrame());
    m_text->setObjectName(QStringLiteral("label_3"));
    contentLayout()->addWidget(m_text);
    setStyleSheet(frameStyleSheet(objectName()));
    // Sets the label's text, so it must follow the label's creation.
    retranslateForm();
}

void FormConditionStart::retranslateForm()
{
    m_text->setText(tr("This condition is true only once at startup."));
}

void FormConditionStart::setCondition(QTreeWidgetItem *item, Havrel::Rule *rule, Havrel::Condition *condition)
{
    m_condition = condition;
    showEntry(item, rule);
}

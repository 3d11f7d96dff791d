/*
 * Gives a script condition two buttons, one for its trigger inputs and one for its script.
 * setCondition() supplies the pointer both click handlers use; with a null condition they do
 * nothing. Neither handler signals a change to the row.
 */
#include "ruleforms/formconditionscript.h"

#include "widgets/uiprompt.h"
#include "model/rule.h"
#include "ruleforms/dialoginputeventscript.h"
#include "ruleforms/formhelpers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

FormConditionScript::FormConditionScript(QWidget *parent)
    : RuleEntryForm(QStringLiteral("FormConditionScript"), true, parent)
{
    resize(423, 128);
    setHeaderPlaceholders(QStringLiteral("action_type"), QStringLiteral("action_name"));
    setHeaderIcon(QStringLiteral(":/img/icon_rule_script.png"));
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(0);
    // Inputs take grid row 0 and the script row 1. Both calls must precede retranslateForm(),
    // which writes through the two labels and the two buttons.
    m_editInput = RuleFormHelpers::addButtonRow(grid, 0, contentFrame(), m_inputsLabel, "label_3", "btEditInput");
    m_editScript = RuleFormHelpers::addButtonRow(grid, 1, contentFrame(), m_scriptLabel, "label_13", "btEditScript");
    contentLayout()->addLayout(grid);
    setStyleSheet(frameStyleSheet(objectName()));
    retranslateForm();
    connect(m_editScript, &QPushButton::clicked, this, &FormConditionScript::on_btEditScript_clicked);
    connect(m_editInput, &QPushButton::clicked, this, &FormConditionScript::on_btEditInput_clicked);
}

void FormConditionScript::retranslateForm()
{
    m_inputsLabel->setText(tr("Trigger inputs:"));
    m_scriptLabel->setText(tr("Script:"));
    m_editInput->setText(tr("Select inputs..."));
    m_editScript->setText(tr("Edit script..."));
    setButtonStyled(m_editInput);
    setButtonStyled(m_editScript);
}

// The condition is borrowed, not owned, and has to stay alive while the buttons can be clicked.
void FormConditionScript::setCondition(QTreeWidgetItem *item, Havrel::Rule *rule, Havrel::Condition *condition)
{
    m_condition = condition;
    showEntry(item, rule);
}

void FormConditionScript::on_btEditScript_clicked()
{
    // Hands over the condition's own script member rather than a local copy.
    if (m_condition)
        RuleFormHelpers::editScript(m_condition->script);
}

void FormConditionScript::on_btEditInput_clicked()
{
    // The dialog is built around the condition, so a null one stops here.
    if (!m_condition)
        return;
    // The dialog edits the condition while it runs: its result says nothing more.
    DialogInputEventScript dialog(m_condition, nullptr);
    UiPrompt::exec(&dialog);
}

/*
 * Builds one labelled button that opens the action's script. setAction() has to come first: it
 * stores the pointer the click handler works on, and until then a click does nothing.
 */
#include "ruleforms/formactionscript.h"

#include "model/rule.h"
#include "ruleforms/formhelpers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

FormActionScript::FormActionScript(QWidget *parent)
    : RuleEntryForm(QStringLiteral("FormActionScript"), false, parent)
{
    resize(423, 122);
    setHeaderIcon(QStringLiteral(":/img/icon_rule_script.png"));
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(0);
    m_editScript = RuleFormHelpers::addButtonRow(grid, 0, contentFrame(), m_scriptLabel, "label_13", "btEditScript");
    contentLayout()->addLayout(grid);
    setStyleSheet(frameStyleSheet(objectName()));
    // Runs after addButtonRow(), because it writes through both the label and the button pointer.
    retranslateForm();
    connect(m_editScript, &QPushButton::clicked, this, &FormActionScript::on_btEditScript_clicked);
}

void FormActionScript::retranslateForm()
{
    m_scriptLabel->setText(tr("Script :"));
    m_editScript->setText(tr("Edit script..."));
    setButtonStyled(m_editScript);
}

// The action is not owned: it must outlive its display here, since a later click reads its script
// through this pointer.
void FormActionScript::setAction(QTreeWidgetItem *item, Havrel::Rule *rule, Havrel::Action *action)
{
    m_action = action;
    showEntry(item, rule);
}

void FormActionScript::on_btEditScript_clicked()
{
    if (m_action)
        RuleFormHelpers::editScript(m_action->script);
}

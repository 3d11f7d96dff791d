/*
 * Creates a rule from two text fields once they pass the checks. A refused entry shows its message
 * and returns without accept(); a good one is turned into parameters, then into a rule that enters
 * RuleList before the dialog is accepted.
 */
#include "editor/dialognewrule.h"
#include "ui_dialognewrule.h"

#include "model/textutils.h"

#include "model/params.h"
#include "model/rule.h"
#include "model/rulelist.h"

#include <QEvent>

DialogNewRule::DialogNewRule(const QString &name, const QString &type, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DialogNewRule)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui->edit_name->setText(name);
    ui->edit_type->setText(type);
    ui->label_error_exists->hide();
    ui->label_error_empty->hide();
}

DialogNewRule::~DialogNewRule()
{
    delete ui;
}

void DialogNewRule::on_buttonBox_accepted()
{
    if (ui->edit_name->text().isEmpty() || ui->edit_type->text().isEmpty()) {
        ui->label_error_empty->show();
        return;
    }
    const std::string name = toStd(ui->edit_name->text());
    const std::string type = toStd(ui->edit_type->text());
    Havrel::RuleList *rules = Havrel::RuleList::instance();
    // Type and name are looked up together, so a name already used under another type is still
    // accepted.
    if (rules->findRule(type, name)) {
        ui->label_error_empty->hide();
        ui->label_error_exists->show();
        return;
    }
    Params params;
    params.add("type", type);
    params.add("name", name);
    m_rule = new Havrel::Rule(params);
    // From here the list holds the rule; the dialog keeps only a pointer, which its destructor
    // leaves alone.
    rules->add(m_rule);
    accept();
}

void DialogNewRule::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

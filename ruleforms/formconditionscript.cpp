#include "ruleforms/formconditionscript.h"

#include "model/rule.h"

#include <QLabel>
#include <QVBoxLayout>

FormConditionScript::FormConditionScript(QWidget *parent)
    : QWidget(parent, Qt::Popup)
{
    setObjectName(QStringLiteral("FormConditionScript"));
    auto *layout = new QVBoxLayout(this);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("labelSummary"));
    layout->addWidget(m_summary);
    hide();
}

void FormConditionScript::setCondition(QTreeWidgetItem *item, Havrel::Rule *rule, Havrel::Condition *condition)
{
    m_item = item;
    m_rule = rule;
    m_condition = condition;
    QString text;
    if (rule) {
        const std::string name = rule->params.get("name");
        const std::string type = rule->params.get("type");
        text = QString::fromUtf8(name.data(), qsizetype(name.size())) + QStringLiteral(" (")
            + QString::fromUtf8(type.data(), qsizetype(type.size())) + QLatin1Char(')');
    }
    m_summary->setText(text);
    adjustSize();
}

#include "ruleforms/ruleentryform.h"

#include "model/rule.h"

#include <QLabel>
#include <QVBoxLayout>

RuleEntryForm::RuleEntryForm(const QString &objectName, QWidget *parent)
    : QWidget(parent, Qt::Popup)
{
    setObjectName(objectName);
    auto *layout = new QVBoxLayout(this);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("labelSummary"));
    layout->addWidget(m_summary);
    hide();
}

void RuleEntryForm::showEntry(QTreeWidgetItem *item, Havrel::Rule *rule)
{
    m_item = item;
    m_rule = rule;
    QString text;
    if (rule) {
        const std::string name = rule->params.get("name");
        const std::string type = rule->params.get("type");
        text = QString::fromStdString(name) + QStringLiteral(" (") + QString::fromStdString(type)
            + QLatin1Char(')');
    }
    m_summary->setText(text);
    adjustSize();
}

#pragma once

#include "ruleforms/ruleentryform.h"

class QLabel;

namespace Havrel {
class Condition;
}

// Popup form of a start condition: only says what the condition does.
class FormConditionStart : public RuleEntryForm
{
    Q_OBJECT
public:
    explicit FormConditionStart(QWidget *parent = nullptr);

    // Shows the row's rule; writes nothing.
    void setCondition(QTreeWidgetItem *item, Havrel::Rule *rule, Havrel::Condition *condition);

    Havrel::Condition *condition() const { return m_condition; }

protected:
    void retranslateForm() override;

private:
    Havrel::Condition *m_condition = nullptr;
    QLabel *m_text = nullptr;
};

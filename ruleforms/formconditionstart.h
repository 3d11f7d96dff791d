#pragma once

#include "ruleforms/ruleentryform.h"

namespace Havrel {
class Condition;
}

// Popup form that edits one condition of a rule (conditions at start).
class FormConditionStart : public RuleEntryForm
{
    Q_OBJECT
public:
    explicit FormConditionStart(QWidget *parent = nullptr);

    // Remembers the clicked row, its rule and its condition, and shows them.
    void setCondition(QTreeWidgetItem *item, Havrel::Rule *rule, Havrel::Condition *condition);

    Havrel::Condition *condition() const { return m_condition; }

private:
    Havrel::Condition *m_condition = nullptr;
};

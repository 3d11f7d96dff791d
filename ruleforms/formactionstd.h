#pragma once

#include "ruleforms/ruleentryform.h"

namespace Havrel {
class Action;
}

// Popup form that edits one action of a rule (standard actions).
class FormActionStd : public RuleEntryForm
{
    Q_OBJECT
public:
    explicit FormActionStd(QWidget *parent = nullptr);

    // Remembers the clicked row, its rule and its action, and shows them.
    void setAction(QTreeWidgetItem *item, Havrel::Rule *rule, Havrel::Action *action);

    Havrel::Action *action() const { return m_action; }

signals:
    // A new value was written into the action shown for the row.
    void actionChanged(QTreeWidgetItem *item, Havrel::Action *action);

private:
    Havrel::Action *m_action = nullptr;
};

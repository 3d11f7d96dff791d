#pragma once

#include "ruleforms/ruleentryform.h"

namespace Havrel {
class Action;
}

// Popup form that edits one action of a rule (e-mail actions).
class FormActionMail : public RuleEntryForm
{
    Q_OBJECT
public:
    explicit FormActionMail(QWidget *parent = nullptr);

    // Remembers the clicked row, its rule and its action, and shows them.
    void setAction(QTreeWidgetItem *item, Havrel::Rule *rule, Havrel::Action *action);

    Havrel::Action *action() const { return m_action; }

private:
    Havrel::Action *m_action = nullptr;
};

#pragma once

#include "ruleforms/ruleentryform.h"

class QLabel;
class QPushButton;

namespace Havrel {
class Action;
}

// Popup form of a script action: opens the script editor on its Lua script.
class FormActionScript : public RuleEntryForm
{
    Q_OBJECT
public:
    explicit FormActionScript(QWidget *parent = nullptr);

    // Shows the row's rule; writes nothing.
    void setAction(QTreeWidgetItem *item, Havrel::Rule *rule, Havrel::Action *action);

    Havrel::Action *action() const { return m_action; }

public slots:
    void on_btEditScript_clicked();

protected:
    void retranslateForm() override;

private:
    Havrel::Action *m_action = nullptr;
    QLabel *m_scriptLabel = nullptr;
    QPushButton *m_editScript = nullptr;
};

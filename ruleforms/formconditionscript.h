#pragma once

#include "ruleforms/ruleentryform.h"

class QLabel;
class QPushButton;

namespace Havrel {
class Condition;
}

// Popup form of a script condition: opens the script editor on its Lua script and
// the dialog of its trigger inputs.
class FormConditionScript : public RuleEntryForm
{
    Q_OBJECT
public:
    explicit FormConditionScript(QWidget *parent = nullptr);

    // Shows the row's rule; writes nothing.
    void setCondition(QTreeWidgetItem *item, Havrel::Rule *rule, Havrel::Condition *condition);

    Havrel::Condition *condition() const { return m_condition; }

public slots:
    void on_btEditScript_clicked();
    void on_btEditInput_clicked();

protected:
    void retranslateForm() override;

private:
    Havrel::Condition *m_condition = nullptr;
    QLabel *m_inputsLabel = nullptr;
    QLabel *m_scriptLabel = nullptr;
    QPushButton *m_editInput = nullptr;
    QPushButton *m_editScript = nullptr;
};

#pragma once

#include "ruleforms/ioline.h"
#include "ruleforms/ruleentryform.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class RuleActionMenu;

namespace Havrel {
class Condition;
class IOBase;
}

// Popup form that edits one standard condition (an input compared with a value or
// with another IO) or one output-event condition. Every change is written into the
// condition at once; loading writes nothing.
class FormConditionStd : public RuleEntryForm
{
    Q_OBJECT
public:
    explicit FormConditionStd(QWidget *parent = nullptr);

    // Loads the form; the row and the rule are remembered, null forgets them.
    void setCondition(QTreeWidgetItem *item, Havrel::Rule *rule, Havrel::Condition *condition);
    void addMenuEntry(const QString &title, const QString &description, const QString &value);

    Havrel::Condition *condition() const { return m_condition; }
    QMenu *valueMenu() const { return m_menu; }

signals:
    // The operator, value or variable value of the condition changed: its row is to
    // be written again.
    void conditionChanged(QTreeWidgetItem *item, Havrel::Condition *condition);

public slots:
    void menuAction(RuleActionMenu *action);
    void on_btMore_clicked();
    void on_editValue_textChanged(const QString &text);
    void on_buttonMore_clicked();
    void on_comboOp_currentIndexChanged(int index);
    void on_checkTrigger_stateChanged(int state);

protected:
    void retranslateForm() override;

private:
    // The compared IO: the first input of a standard condition, the output of an
    // output-event condition; null when there is none.
    Havrel::IOBase *comparedIO() const;
    bool isOutputEvent() const;
    void refreshRow();

    Havrel::Condition *m_condition = nullptr;
    bool m_loading = false;
    QMenu *m_menu = nullptr;
    IOLine m_line;
    QLabel *m_opLabel = nullptr;
    QLabel *m_valueLabel = nullptr;
    QLabel *m_triggerLabel = nullptr;
    QComboBox *m_comboOp = nullptr;
    QLineEdit *m_editValue = nullptr;
    QPushButton *m_buttonMore = nullptr;
    QCheckBox *m_checkTrigger = nullptr;
    QPushButton *m_btMore = nullptr;
};

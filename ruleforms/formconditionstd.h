#pragma once

#include <QWidget>

class QLabel;
class QTreeWidgetItem;

namespace Havrel {
class Rule;
class Condition;
}

// Popup form that edits one condition of a rule (standard and output-event conditions). Created once by the editor
// page with the page as parent; hidden until a row is loaded into it.
class FormConditionStd : public QWidget
{
    Q_OBJECT
public:
    explicit FormConditionStd(QWidget *parent = nullptr);

    // Remembers the clicked row, its rule and its condition, and shows them.
    void setCondition(QTreeWidgetItem *item, Havrel::Rule *rule, Havrel::Condition *condition);

    QTreeWidgetItem *item() const { return m_item; }
    Havrel::Rule *rule() const { return m_rule; }
    Havrel::Condition *condition() const { return m_condition; }

private:
    QTreeWidgetItem *m_item = nullptr;
    Havrel::Rule *m_rule = nullptr;
    Havrel::Condition *m_condition = nullptr;
    QLabel *m_summary = nullptr;
};

#pragma once

#include <QWidget>

class QLabel;
class QTreeWidgetItem;

namespace Havrel {
class Rule;
class Action;
}

// Popup form that edits one action of a rule (e-mail actions). Created once by the editor
// page with the page as parent; hidden until a row is loaded into it.
class FormActionMail : public QWidget
{
    Q_OBJECT
public:
    explicit FormActionMail(QWidget *parent = nullptr);

    // Remembers the clicked row, its rule and its action, and shows them.
    void setAction(QTreeWidgetItem *item, Havrel::Rule *rule, Havrel::Action *action);

    QTreeWidgetItem *item() const { return m_item; }
    Havrel::Rule *rule() const { return m_rule; }
    Havrel::Action *action() const { return m_action; }

private:
    QTreeWidgetItem *m_item = nullptr;
    Havrel::Rule *m_rule = nullptr;
    Havrel::Action *m_action = nullptr;
    QLabel *m_summary = nullptr;
};

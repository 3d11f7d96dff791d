#pragma once

#include <QWidget>

class QLabel;
class QTreeWidgetItem;

namespace Havrel {
class Rule;
}

// What every popup form of a rule's condition or action row shares: created once by the
// editor page with the page as parent, hidden until a row is loaded into it, and
// remembering the clicked row and its rule (null makes it forget them).
class RuleEntryForm : public QWidget
{
    Q_OBJECT
public:
    QTreeWidgetItem *item() const { return m_item; }
    Havrel::Rule *rule() const { return m_rule; }

protected:
    RuleEntryForm(const QString &objectName, QWidget *parent);
    // Remembers the row and its rule and shows the rule's name and type.
    void showEntry(QTreeWidgetItem *item, Havrel::Rule *rule);

private:
    QTreeWidgetItem *m_item = nullptr;
    Havrel::Rule *m_rule = nullptr;
    QLabel *m_summary = nullptr;
};

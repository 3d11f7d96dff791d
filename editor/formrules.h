#pragma once

#include <QWidget>

class QEvent;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace Havrel {
class Room;
class Rule;
}

// The main editing page: the home tree of rooms and their IOs beside the rule tree.
// It keeps the page state the editing commands work on and the project's modified
// flag, raised at every write and announced by projectModified.
class FormRules : public QWidget
{
    Q_OBJECT
public:
    explicit FormRules(QWidget *parent = nullptr);
    ~FormRules() override;

    // Fills the home tree from the room list; expects an empty tree.
    void PopulateRoomsTree();
    // Fills the rule tree from the rule list; expects an empty tree.
    void PopulateRulesTree();

    bool isProjectModified() const { return m_modified; }
    Havrel::Rule *getCurrentRule() const;

    QTreeWidget *homeTree() const { return m_treeHome; }
    QTreeWidget *rulesTree() const { return m_treeRules; }

    Havrel::Room *currentRoom = nullptr;
    QTreeWidgetItem *contextItem = nullptr;
    QTreeWidgetItem *conditionItem = nullptr;
    QTreeWidgetItem *actionItem = nullptr;

signals:
    void projectModified(bool modified);

public slots:
    void ClearProject();
    void setProjectModified(bool modified);

private slots:
    void on_tree_home_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void on_tree_rules_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_labelHome = nullptr;
    QLabel *m_labelRules = nullptr;
    QTreeWidget *m_treeHome = nullptr;
    QTreeWidget *m_treeRules = nullptr;
    bool m_modified = false;
};

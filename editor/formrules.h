#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

#include "model/params.h"

class QEvent;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

class HomePage;
class FormActionMail;
class FormActionPush;
class FormActionScript;
class FormActionStd;
class FormActionTouchscreen;
class FormConditionScript;
class FormConditionStart;
class FormConditionStd;
class QTreeWidgetItemInput;
class QTreeWidgetItemOutput;
class QTreeWidgetItemRoom;
class QTreeWidgetItemRule;

namespace Ui {
class FormRules;
}

namespace Havrel {
class Action;
class Condition;
class IOBase;
class Room;
class Rule;
}

// The main editing page: the home tree of rooms, IOs, devices and climate
// programs beside the rule tree and the conditions and actions of the current
// rule. Items only point at model objects; the page keeps the current room, the
// items the commands act on and the project's modified flag, raised at every
// write and announced by projectModified.
class FormRules : public QWidget
{
    Q_OBJECT
public:
    explicit FormRules(QWidget *parent = nullptr);
    ~FormRules() override;

    // Fill the trees from the model; each expects its tree empty.
    void PopulateRoomsTree();
    void PopulateRulesTree();

    // The rule of the rule tree's current item, or null.
    Havrel::Rule *getCurrentRule();
    // The first room item (tree order) that carries the room, or null.
    QTreeWidgetItemRoom *findRoomItem(Havrel::Room *room);

    // Append one item and mark the project modified.
    QTreeWidgetItemRoom *addItemRoom(Havrel::Room *room, bool select);
    QTreeWidgetItemInput *addItemInput(Havrel::IOBase *io, Havrel::Room *room, bool select);
    QTreeWidgetItemOutput *addItemOutput(Havrel::IOBase *io, Havrel::Room *room, bool select);
    QTreeWidgetItemRule *addItemRule(Havrel::Rule *rule, bool select);
    QTreeWidgetItem *addItemCondition(Havrel::Condition *condition, bool select, bool openForm);
    QTreeWidgetItem *addItemAction(Havrel::Action *action, bool select, bool openForm);

    // Row writers of the condition and action trees; also used by the popup forms.
    static void updateItemCondition(QTreeWidgetItem *item, Havrel::Condition *condition);
    static void updateItemAction(QTreeWidgetItem *item, Havrel::Action *action);

    // Runs the refresher that matches the item's class (device, input, output).
    void updateIOItemText(QTreeWidgetItem *item);

    // Type-map creation and the integration launchers of the add menu.
    // The map receives "name" (when it had none) and the new "id".
    void addIOFromParams(Params &params);
    void addDeviceFromTemplate();
    void openHueWizard();
    void openZigbee2mqttDevice();
    void openHomeAssistantDiscovery();

    bool isProjectModified() const { return m_modified; }
    QTreeWidget *homeTree() const;
    QTreeWidget *rulesTree() const;
    QTreeWidget *conditionTree() const;
    QTreeWidget *actionTree() const;
    QMenu *addMenu() const { return m_addMenu; }
    QMenu *conditionMenu() const { return m_conditionMenu; }
    QMenu *actionMenu() const { return m_actionMenu; }

    // The page as the home tree's commands see it (trees, page state, adders).
    HomePage &homePage() const;
    // Empties the condition and action trees and fills the rule tree again.
    void refreshRules();

    FormConditionStd *formConditionStd() const { return m_formConditionStd; }
    FormConditionStart *formConditionStart() const { return m_formConditionStart; }
    FormConditionScript *formConditionScript() const { return m_formConditionScript; }
    FormActionStd *formActionStd() const { return m_formActionStd; }
    FormActionMail *formActionMail() const { return m_formActionMail; }
    FormActionScript *formActionScript() const { return m_formActionScript; }
    FormActionTouchscreen *formActionTouchscreen() const { return m_formActionTouchscreen; }
    FormActionPush *formActionPush() const { return m_formActionPush; }

private:
    Ui::FormRules *ui = nullptr;

public:
    Havrel::Room *currentRoom = nullptr;

private:
    QMenu *m_addMenu = nullptr;
    QMenu *m_conditionMenu = nullptr;
    QMenu *m_actionMenu = nullptr;

public:
    QTreeWidgetItem *contextItem = nullptr;
    QTreeWidgetItem *conditionItem = nullptr;
    QTreeWidgetItem *actionItem = nullptr;

signals:
    void projectModified(bool modified);

public slots:
    void addHavrelItem(int hw_type, int item);
    void showPopup_tree(QPoint point);
    void showPopup_condition(QPoint point);
    void showPopup_action(QPoint point);
    void showPopup_rule(QPoint point);
    void deleteItem();
    void deleteItemCondition();
    void deleteItemAction();
    void goSelectRule();
    void showPropertiesItem();
    void cloneRule();
    void addCondition(int type);
    void addAction(int type);
    void itemLightOn();
    void itemLightOff();
    void itemVoletUp();
    void itemVoletDown();
    void itemVoletStop();
    void itemShowCamera();
    void itemPlagesHoraires();
    void editClimateProgram();
    void itemConvertInterTriple();
    void itemConvertInterBP();
    void itemConvertInterLong();
    void itemConvertShutterStandard();
    void itemConvertShutterSmart();
    void itemTempWizard();
    void openRemoteUIEditor();
    void ClearProject();
    void setProjectModified(bool modified);
    void moveIOToRoom();
    void on_bt_action_down_clicked();
    void on_bt_action_up_clicked();
    void on_bt_condition_down_clicked();
    void on_bt_condition_up_clicked();
    void on_tree_rules_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void on_bt_action_del_clicked();
    void on_bt_condition_del_clicked();
    void on_tree_action_itemClicked(QTreeWidgetItem *item, int column);
    void on_tree_condition_itemClicked(QTreeWidgetItem *item, int column);
    void on_filterEditRules_textChanged(QString text);
    void on_filterEditHome_textChanged(QString text);
    void on_bt_rules_del_clicked();
    void on_tree_rules_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void on_bt_rules_add_clicked();
    void on_tree_home_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void on_tree_home_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);

protected:
    void changeEvent(QEvent *event) override;

private:
    void markModified() { setProjectModified(true); }
    void buildAddMenu();
    void buildRuleMenus();
    // Empties the condition and action trees and forgets every pointer to their rows.
    void clearConditionAndActionTrees();
    // After a command that may have deleted items: forgets every pointer of the
    // page that no tree holds any more (compared by address, never read).
    void dropStalePointers();
    // Drops what the popup forms hold of rows that are going.
    void resetRuleForms();

    // Rule-side helpers of the condition, action, rule and conversion commands.
    void rebuildRuleSideTrees();
    void reshowFirstSelectedRule();
    void moveConditionRow(bool up);
    void moveActionRow(bool up);
    // The condition side when true, else the action side.
    void moveRuleEntry(bool conditions, bool up);
    void deleteRuleEntry(bool conditions);
    void showRuleEntryPopup(bool conditions, QPoint point);
    // Index of the clicked row's entry in the current rule (rule set), or -1.
    int clickedEntryIndex(bool conditions, QTreeWidgetItem *&item, Havrel::Rule *&rule);
    std::vector<Havrel::Rule *> rulesOfRuleTree() const;
    // kind: an IOConversions::SwitchKind.
    void convertSwitch(int kind, const QString &question);
    void convertShutter(bool toSmart);

    bool m_modified = false;
    FormConditionStd *m_formConditionStd = nullptr;
    FormConditionStart *m_formConditionStart = nullptr;
    FormConditionScript *m_formConditionScript = nullptr;
    FormActionStd *m_formActionStd = nullptr;
    FormActionMail *m_formActionMail = nullptr;
    FormActionScript *m_formActionScript = nullptr;
    FormActionTouchscreen *m_formActionTouchscreen = nullptr;
    FormActionPush *m_formActionPush = nullptr;
    class PageState;
    std::unique_ptr<PageState> m_pageState;
};

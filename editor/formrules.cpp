/*
 * Runs the rule editor page: a home tree of rooms and IOs, a rule list, and the condition and
 * action trees of the current rule. Filling walks the model lists and adds rows; when a rule
 * becomes current, both side trees are rebuilt from its entries, and a click on a row opens the
 * form for that entry's type. Commands reach the page through PageState, and menus leave their
 * target row in contextItem, conditionItem or actionItem. Those pointers do not own their rows, so
 * code that deletes rows has to clear them or call dropStalePointers().
 */
#include "editor/formrules.h"
#include "model/textutils.h"
#include "ui_formrules.h"

#include "widgets/twolineitemdelegate.h"
#include "widgets/uiprompt.h"
#include "editor/actiontreewidget.h"
#include "editor/conditiontreewidget.h"
#include "editor/addmenu.h"
#include "editor/controllertests.h"
#include "editor/deletecommand.h"
#include "editor/dialogopeners.h"
#include "editor/dialognewrule.h"
#include "editor/homecommands.h"
#include "editor/homepage.h"
#include "editor/ioconversions.h"
#include "editor/iofromparams.h"
#include "editor/launchers.h"
#include "editor/hometreewidget.h"
#include "editor/rulecommands.h"
#include "editor/rulerows.h"
#include "editor/treeitems.h"
#include "ioproperties/core/climateprogram.h"
#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "model/rule.h"
#include "model/rulelist.h"
#include "ruleforms/formactionmail.h"
#include "ruleforms/formactionpush.h"
#include "ruleforms/formactionscript.h"
#include "ruleforms/formactionstd.h"
#include "ruleforms/formactiontouchscreen.h"
#include "ruleforms/formconditionscript.h"
#include "ruleforms/formconditionstart.h"
#include "ruleforms/formconditionstd.h"
#include "ruleforms/tempwizard.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QElapsedTimer>
#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QTreeWidgetItemIterator>

#include <functional>
#include <unordered_set>

namespace {


// Lets the window breathe while a large project is shown. Each pass over the
// events lays out the whole tree again, so passes are spaced a frame apart
// rather than made after every single item.
class EventPump
{
public:
    // The clock starts at construction, so the first pass over the events comes 16 ms into the
    // fill at the earliest.
    EventPump() { m_timer.start(); }
    void maybeRun()
    {
        // Items added at 5, 10 and 17 ms lead to one pass, at the third. The timer restarts after
        // processEvents() has returned, so the time spent on layout does not count towards the
        // next interval.
        if (m_timer.elapsed() >= 16) {
            QCoreApplication::processEvents();
            m_timer.restart();
        }
    }

private:
    QElapsedTimer m_timer;
};

// Shared by the condition and action forms: the last argument names the loader, since conditions
// go in through setCondition() and actions through setAction(). The entry is loaded before show(),
// so a form that was hidden comes up with its new content.
template <typename Form, typename Entry>
void placeForm(Form *form, QTreeWidget *tree, QTreeWidgetItem *item, Havrel::Rule *rule, Entry *entry,
               void (Form::*load)(QTreeWidgetItem *, Havrel::Rule *, Entry *))
{
    (form->*load)(item, rule, entry);
    if (form->layout())
        form->layout()->update();
    // The point (-width, 0) in the tree's coordinates puts the form's right edge on the tree's
    // left edge. With the tree at global x 500 and a form 300 wide, the form moves to x 200.
    form->move(tree->mapToGlobal(QPoint(-form->width(), 0)));
    form->setFocus(Qt::OtherFocusReason);
    form->show();
}

} // namespace

// ---- The page as the commands see it -----------------------------------------

class FormRules::PageState : public HomePage
{
public:
    // Runs in the page's initializer list, before setupUi(): it may store the address but must not
    // call into the page yet.
    explicit PageState(FormRules *page)
        : m_page(page)
    {
    }

    QWidget *pageWidget() const override { return m_page; }
    QTreeWidget *homeTree() const override { return m_page->homeTree(); }
    QTreeWidgetItem *contextItem() const override { return m_page->contextItem; }
    // Writes the page's own pointer, not a copy. A command that is about to delete the context row
    // sets null here first, because refreshRules() later dereferences contextItem.
    void setContextItem(QTreeWidgetItem *item) override { m_page->contextItem = item; }
    Havrel::Room *currentRoom() const override { return m_page->currentRoom; }
    void setCurrentRoom(Havrel::Room *room) override { m_page->currentRoom = room; }
    void markModified() override { m_page->setProjectModified(true); }
    void refreshRules() override { m_page->refreshRules(); }
    QMenu *addMenu() const override { return m_page->addMenu(); }
    QTreeWidgetItemRoom *findRoomItem(Havrel::Room *room) const override { return m_page->findRoomItem(room); }
    QTreeWidgetItem *addItemRoom(Havrel::Room *room, bool select) override
    {
        return m_page->addItemRoom(room, select);
    }
    // The result can be null: the page makes an IO row only under a room that has a row in the
    // home tree.
    QTreeWidgetItem *addItemInput(Havrel::IOBase *io, Havrel::Room *room, bool select) override
    {
        return m_page->addItemInput(io, room, select);
    }
    QTreeWidgetItem *addItemOutput(Havrel::IOBase *io, Havrel::Room *room, bool select) override
    {
        return m_page->addItemOutput(io, room, select);
    }

private:
    FormRules *m_page;
};

// ---- Construction ------------------------------------------------------------

FormRules::FormRules(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::FormRules)
    , m_pageState(std::make_unique<PageState>(this))
{
    currentRoom = nullptr;
    m_modified = false;

    // The forms exist before setupUi() connects the on_... slots, because the slot for the current
    // rule reaches resetRuleForms(), which dereferences each of them.
    m_formConditionStd = new FormConditionStd(this);
    m_formConditionStart = new FormConditionStart(this);
    m_formConditionScript = new FormConditionScript(this);
    m_formActionStd = new FormActionStd(this);
    m_formActionMail = new FormActionMail(this);
    m_formActionScript = new FormActionScript(this);
    m_formActionTouchscreen = new FormActionTouchscreen(this);
    m_formActionPush = new FormActionPush(this);

    ui->setupUi(this);
    // The frames got their "class" after the sheet had first styled them: apply
    // the sheet again so that its class rules take hold.
    const QString sheet = styleSheet();
    setStyleSheet(QString());
    setStyleSheet(sheet);

    // These forms report edits with the row and the entry they were given, and the row is written
    // again from the entry. The slots ignore a null row or a null entry.
    connect(m_formActionStd, &FormActionStd::actionChanged, this, &FormRules::updateItemAction);
    connect(m_formConditionStd, &FormConditionStd::conditionChanged, this, &FormRules::updateItemCondition);
    connect(m_formActionTouchscreen, &FormActionTouchscreen::actionChanged, this, &FormRules::updateItemAction);
    // The forms open the page's dialogs (the IO chooser) through hooks that the
    // openers plug in.
    DialogOpeners::instance();

    // Both menu builders attach their menus to buttons of the ui, so they have to come after
    // setupUi().
    buildAddMenu();
    buildRuleMenus();

    connect(ui->tree_home, &QWidget::customContextMenuRequested, this, &FormRules::showPopup_tree);
    connect(ui->tree_home, &HomeTreeWidget::ioMoved, this, [this]() { markModified(); });
    connect(ui->tree_condition, &QWidget::customContextMenuRequested, this, &FormRules::showPopup_condition);
    connect(ui->tree_action, &QWidget::customContextMenuRequested, this, &FormRules::showPopup_action);
    connect(ui->tree_rules, &QWidget::customContextMenuRequested, this, &FormRules::showPopup_rule);
    // IOs dropped from the home tree: a condition or an action made from the home
    // tree's current item, which the drag carries.
    connect(ui->tree_condition, &ConditionTreeWidget::ioDropped, this, [this]() { addCondition(1); });
    connect(ui->tree_action, &ActionTreeWidget::ioDropped, this, [this]() { addAction(1); });
}

FormRules::~FormRules()
{
    // Frees only the Ui object. The widgets it points to are children of this page and go with the
    // QWidget destructor.
    delete ui;
}

QTreeWidget *FormRules::homeTree() const
{
    return ui->tree_home;
}

QTreeWidget *FormRules::rulesTree() const
{
    return ui->tree_rules;
}

QTreeWidget *FormRules::conditionTree() const
{
    return ui->tree_condition;
}

QTreeWidget *FormRules::actionTree() const
{
    return ui->tree_action;
}

HomePage &FormRules::homePage() const
{
    return *m_pageState;
}

// Rebuilds the rule list from the model. The side trees are emptied first, as their rows and forms
// stand for entries of rules that may be gone. contextItem is dropped only when it is a rule row,
// since clear() deletes those; it is dereferenced for that test, so it must be null or a live row
// on entry.
void FormRules::refreshRules()
{
    clearConditionAndActionTrees();
    if (contextItem && contextItem->treeWidget() == ui->tree_rules)
        contextItem = nullptr;
    ui->tree_rules->clear();
    PopulateRulesTree();
}

// The menu gets its commands as callbacks that capture this page, so it must not fire them once
// the page is gone. The call to the builder needs its leading :: because this method has the same
// name and would hide the free function.
void FormRules::buildAddMenu()
{
    AddMenuTargets targets;
    targets.addHavrelItem = [this](int hwType, int item) { addHavrelItem(hwType, item); };
    targets.addIOFromParams = [this](Params &params) { addIOFromParams(params); };
    targets.openHueWizard = [this]() { openHueWizard(); };
    targets.openZigbee2mqttDevice = [this]() { openZigbee2mqttDevice(); };
    targets.openHomeAssistantDiscovery = [this]() { openHomeAssistantDiscovery(); };
    // A page without parent widget still owns its menu, so none leaks.
    m_addMenu = ::buildAddMenu(parentWidget() ? parentWidget() : this, targets);
    m_addMenu->setObjectName(QStringLiteral("menuAdd"));
    ui->ioexplorer_add->setMenu(m_addMenu);
}

// The numbers given to the two helpers go unchanged to addCondition() and addAction(), which check
// them against the enum ranges. They must stay equal to the type values in Havrel::Condition and
// Havrel::Action: the script condition, for example, ends as addCondition(3).
void FormRules::buildRuleMenus()
{
    QWidget *owner = parentWidget() ? parentWidget() : static_cast<QWidget *>(this);

    m_conditionMenu = new QMenu(owner);
    m_conditionMenu->setObjectName(QStringLiteral("menuCondition"));
    ui->bt_condition_add->setMenu(m_conditionMenu);
    auto condition = [this](const QString &icon, const QString &text, int type) {
        QAction *action = m_conditionMenu->addAction(QIcon(icon), text);
        // The type is captured by value: the helper's parameter is gone by the time the user picks
        // the entry.
        connect(action, &QAction::triggered, this, [this, type]() { addCondition(type); });
    };
    condition(QStringLiteral(":/img/icon_condition.png"), tr("Normal Condition"), 1);
    condition(QStringLiteral(":/img/icon_rule_out.png"), tr("Condition on output event"), 4);
    condition(QStringLiteral(":/img/icon_rule_start.png"), tr("Condition at start"), 2);
    condition(QStringLiteral(":/img/icon_rule_script.png"), tr("Script Condition"), 3);

    m_actionMenu = new QMenu(owner);
    m_actionMenu->setObjectName(QStringLiteral("menuAction"));
    ui->bt_action_add->setMenu(m_actionMenu);
    auto action = [this](const QString &icon, const QString &text, int type) {
        QAction *entry = m_actionMenu->addAction(QIcon(icon), text);
        connect(entry, &QAction::triggered, this, [this, type]() { addAction(type); });
    };
    action(QStringLiteral(":/img/icon_action.png"), tr("Normal Action"), 1);
    action(QStringLiteral(":/img/icon_rule_mail.png"), tr("E-Mail Action"), 2);
    action(QStringLiteral(":/img/icon_rule_script.png"), tr("Script Action"), 3);
    action(QStringLiteral(":/img/icon_action_touchscreen.png"), tr("Touchscreen Action"), 4);
    action(QStringLiteral(":/img/icon_action_push.png"), tr("Push Notification Action"), 5);
}

void FormRules::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

// ---- Modified state and clearing -------------------------------------------

void FormRules::setProjectModified(bool modified)
{
    // Stored before the signal goes out, so a slot that reads the flag back sees the new state.
    // The signal is sent on each call, also when the value did not change.
    m_modified = modified;
    emit projectModified(modified);
}

void FormRules::ClearProject()
{
    setProjectModified(false);
    // The model lists are already empty: nothing below may read an item's object.
    contextItem = nullptr;
    ui->tree_home->clear();
    clearConditionAndActionTrees();
    ui->tree_rules->clear();
    // Reset after the home tree was cleared, because that tree's current-item slot writes
    // currentRoom too.
    currentRoom = nullptr;
}

// The saved row pointers and the forms let go before the rows are cleared, so none of them is left
// with a deleted row. Callers can rely on conditionItem and actionItem being null afterwards.
void FormRules::clearConditionAndActionTrees()
{
    conditionItem = nullptr;
    actionItem = nullptr;
    resetRuleForms();
    ui->tree_condition->clearItems();
    ui->tree_action->clearItems();
}

void FormRules::resetRuleForms()
{
    m_formConditionStd->hide();
    m_formConditionStart->hide();
    m_formConditionScript->hide();
    m_formActionStd->hide();
    m_formActionMail->hide();
    m_formActionScript->hide();
    m_formActionTouchscreen->hide();
    m_formActionPush->hide();
    // Hiding a form does not make it forget the row, the rule and the entry it was last given.
    // Passing null for all three keeps a hidden form from holding objects that are about to be
    // deleted.
    m_formConditionStd->setCondition(nullptr, nullptr, nullptr);
    m_formConditionStart->setCondition(nullptr, nullptr, nullptr);
    m_formConditionScript->setCondition(nullptr, nullptr, nullptr);
    m_formActionStd->setAction(nullptr, nullptr, nullptr);
    m_formActionMail->setAction(nullptr, nullptr, nullptr);
    m_formActionScript->setAction(nullptr, nullptr, nullptr);
    m_formActionTouchscreen->setAction(nullptr, nullptr, nullptr);
    m_formActionPush->setAction(nullptr, nullptr, nullptr);
}

// Sets contextItem, conditionItem and actionItem to null when their rows no longer exist. It is
// called after operations that may have deleted rows, without having to know which ones.
void FormRules::dropStalePointers()
{
    std::unordered_set<const QTreeWidgetItem *> alive;
    for (QTreeWidget *tree : {static_cast<QTreeWidget *>(ui->tree_home), ui->tree_rules,
                              static_cast<QTreeWidget *>(ui->tree_condition),
                              static_cast<QTreeWidget *>(ui->tree_action)}) {
        // The iterator visits hidden and collapsed rows as well, so a row that a filter hides
        // still counts as present.
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            alive.insert(*it);
    }
    // Only the addresses are compared. A saved pointer may refer to a deleted row here, so it must
    // not be dereferenced before this test.
    for (QTreeWidgetItem **pointer : {&contextItem, &conditionItem, &actionItem}) {
        if (*pointer && !alive.count(*pointer))
            *pointer = nullptr;
    }
}

// ---- Filling ----------------------------------------------------------------

void FormRules::PopulateRoomsTree()
{
    QTreeWidget *home = ui->tree_home;
    // Painting stays off until the filter has been applied, so half-built states are not drawn.
    // Rows are appended to what the tree already holds; ClearProject() is what empties it before a
    // reload.
    home->setUpdatesEnabled(false);
    QCoreApplication::processEvents();

    home->setHeaderLabels(QStringList(tr("Home")));

    ui->tree_condition->header()->setSectionsMovable(false);
    ui->tree_condition->header()->resizeSection(0, 240);
    ui->tree_condition->header()->resizeSection(1, 100);
    ui->tree_condition->header()->resizeSection(2, 240);
    ui->tree_action->header()->setSectionsMovable(false);
    ui->tree_action->header()->resizeSection(0, 240);
    ui->tree_action->header()->resizeSection(1, 240);
    ui->tree_rules->header()->setSectionsMovable(false);
    ui->tree_rules->header()->resizeSection(0, 200);
    ui->tree_rules->header()->resizeSection(1, 200);

    EventPump pump;
    // The callback refers to the pump on this stack frame, so it must not be kept beyond this
    // call. It writes each item's text and then lets pending events run if a frame's time has
    // passed.
    const TreeItemCallback refresh = [this, &pump](QTreeWidgetItem *item) {
        updateIOItemText(item);
        pump.maybeRun();
    };
    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    // Only the first room is selected. Making it current runs the home tree's slot, which gives
    // currentRoom its starting value.
    for (int index = 0; index < rooms->roomCount(); ++index) {
        QTreeWidgetItemRoom *roomItem = addItemRoom(rooms->getRoom(index), index == 0);
        addRoomChildItems(roomItem, refresh);
    }

    // The order matters: expandAll() opens the program items too, so they can be collapsed only
    // after it.
    home->expandAll();
    collapseProgramItems(home);
    // The box keeps its text across a reload or a new project: the tree must
    // match what the box says.
    const QString homeFilter = ui->filterEditHome->text();
    if (!homeFilter.isEmpty())
        on_filterEditHome_textChanged(homeFilter);

    QCoreApplication::processEvents();
    home->setUpdatesEnabled(true);
}

void FormRules::PopulateRulesTree()
{
    ui->tree_rules->setHeaderLabels(QStringList{tr("Type"), tr("Name")});
    ui->tree_condition->header()->setSectionResizeMode(QHeaderView::Interactive);
    ui->tree_action->header()->setSectionResizeMode(QHeaderView::Interactive);
    ui->tree_rules->header()->setSectionResizeMode(QHeaderView::Interactive);

    Havrel::RuleList *rules = Havrel::RuleList::instance();
    EventPump pump;
    ui->tree_rules->setUpdatesEnabled(false);
    // Only the first rule is selected, and that fills the condition and action trees through the
    // current-item slot. Rows are appended, so refreshRules() clears the tree before coming here.
    for (int index = 0; index < rules->count(); ++index) {
        addItemRule(rules->get(index), index == 0);
        pump.maybeRun();
    }
    // Refilled after a load or a deletion while the box still holds a filter.
    const QString rulesFilter = ui->filterEditRules->text();
    if (!rulesFilter.isEmpty())
        on_filterEditRules_textChanged(rulesFilter);
    ui->tree_rules->setUpdatesEnabled(true);
    QCoreApplication::processEvents();
}

// The leading :: selects the free function. Without it this method would call itself without end.
void FormRules::updateIOItemText(QTreeWidgetItem *item)
{
    ::updateIOItemText(item);
}

// ---- Item adders ------------------------------------------------------------

QTreeWidgetItemRoom *FormRules::addItemRoom(Havrel::Room *room, bool select)
{
    auto *item = new QTreeWidgetItemRoom(room);
    ui->tree_home->addTopLevelItem(item);
    item->setSizeHint(0, QSize(24, 24));
    if (select)
        ui->tree_home->setCurrentItem(item);
    item->updateText();
    // Reached for new rooms and also while PopulateRoomsTree() shows a project, so filling the
    // tree calls markModified() as well.
    markModified();
    return item;
}

// Adds a row only; it does not put the IO into the room's list, which is left to the caller. The
// row is made after the room's row has been found, so an unknown room gives null and leaves no
// orphan item.
QTreeWidgetItemInput *FormRules::addItemInput(Havrel::IOBase *io, Havrel::Room *room, bool select)
{
    QTreeWidgetItemInput *item = nullptr;
    if (QTreeWidgetItemRoom *roomItem = findRoomItem(room)) {
        item = new QTreeWidgetItemInput(io);
        roomItem->addChild(item);
        if (select)
            ui->tree_home->setCurrentItem(item);
        item->updateText();
    }
    markModified();
    return item;
}

// Works like addItemInput() with an output row: null when the room has no row, and no change to
// the room's own list.
QTreeWidgetItemOutput *FormRules::addItemOutput(Havrel::IOBase *io, Havrel::Room *room, bool select)
{
    QTreeWidgetItemOutput *item = nullptr;
    if (QTreeWidgetItemRoom *roomItem = findRoomItem(room)) {
        item = new QTreeWidgetItemOutput(io);
        roomItem->addChild(item);
        if (select)
            ui->tree_home->setCurrentItem(item);
        item->updateText();
    }
    markModified();
    return item;
}

QTreeWidgetItemRule *FormRules::addItemRule(Havrel::Rule *rule, bool select)
{
    auto *item = new QTreeWidgetItemRule(rule);
    ui->tree_rules->addTopLevelItem(item);
    // Making the row current rebuilds the side trees for this rule, so conditions and actions
    // added to the rule earlier show up at once.
    if (select)
        ui->tree_rules->setCurrentItem(item);
    item->updateText();
    markModified();
    return item;
}

// Appends a row at the end of the tree and writes it from the condition. Since a row's place tells
// which entry it stands for, the condition must be the matching entry of the current rule's list,
// as it is when the rows are added in list order.
QTreeWidgetItem *FormRules::addItemCondition(Havrel::Condition *condition, bool select, bool openForm)
{
    auto *item = new QTreeWidgetItem(ui->tree_condition);
    updateItemCondition(item, condition);
    if (select)
        ui->tree_condition->setCurrentItem(item);
    // Opens the form as a click would. The click slot looks the entry up through the current rule,
    // so the condition has to be in that rule's list already.
    if (openForm)
        on_tree_condition_itemClicked(item, 0);
    markModified();
    return item;
}

QTreeWidgetItem *FormRules::addItemAction(Havrel::Action *action, bool select, bool openForm)
{
    auto *item = new QTreeWidgetItem(ui->tree_action);
    updateItemAction(item, action);
    if (select)
        ui->tree_action->setCurrentItem(item);
    // Goes through the click slot, which finds the action by the row's place in the current rule;
    // the action must therefore be in the list before its row is added.
    if (openForm)
        on_tree_action_itemClicked(item, 0);
    markModified();
    return item;
}

// ---- Row writers --------------------------------------------------------------

void FormRules::updateItemCondition(QTreeWidgetItem *item, Havrel::Condition *condition)
{
    if (item && condition)
        ConditionRows::write(item, condition);
}

void FormRules::updateItemAction(QTreeWidgetItem *item, Havrel::Action *action)
{
    if (item && action)
        ActionRows::write(item, action);
}

// ---- Lookups -------------------------------------------------------------------

Havrel::Rule *FormRules::getCurrentRule()
{
    // Follows the current row, not the selection. No current row gives null, which the callers
    // check before they touch entries.
    auto *item = dynamic_cast<QTreeWidgetItemRule *>(ui->tree_rules->currentItem());
    return item ? item->rule : nullptr;
}

// Matches by the room's address and walks hidden rows too, so a room that the filter hides is
// still found and can take new IO rows.
QTreeWidgetItemRoom *FormRules::findRoomItem(Havrel::Room *room)
{
    for (QTreeWidgetItemIterator it(ui->tree_home); *it; ++it) {
        auto *roomItem = dynamic_cast<QTreeWidgetItemRoom *>(*it);
        if (roomItem && roomItem->room == room)
            return roomItem;
    }
    return nullptr;
}

// ---- Current items ---------------------------------------------------------------

void FormRules::on_tree_home_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *)
{
    // When no room item is found, currentRoom keeps its last value, so there is still a room to
    // base proposals for a new rule on.
    if (QTreeWidgetItemRoom *roomItem = roomItemOf(current))
        currentRoom = roomItem->room;
}

// Shows the rule that became current. The side trees and forms are emptied before the row is
// examined, so a null row leaves them empty instead of showing the previous rule. Other methods
// also call it directly to force a rebuild.
void FormRules::on_tree_rules_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *)
{
    clearConditionAndActionTrees();
    auto *ruleItem = dynamic_cast<QTreeWidgetItemRule *>(current);
    if (!ruleItem || !ruleItem->rule)
        return;
    // Added in list order, so that row i stands for entry i. Nothing is selected or opened here,
    // otherwise showing a rule would bring up a form for each of its entries.
    for (Havrel::Condition *condition : ruleItem->rule->conditions)
        addItemCondition(condition, false, false);
    for (Havrel::Action *action : ruleItem->rule->actions)
        addItemAction(action, false, false);
}

// Narrows the rule list to the rules that use the context IO by writing into the filter box, whose
// slot does the work. An input with the id io_12 gives the text "inout:io_12", which is looked for
// among both the outputs of actions and the inputs of conditions.
void FormRules::goSelectRule()
{
    if (!contextItem)
        return;
    QString text = QStringLiteral("inout:");
    if (auto *input = dynamic_cast<QTreeWidgetItemInput *>(contextItem)) {
        if (input->io)
            text += fromStd(input->io->param("id"));
    } else if (auto *output = dynamic_cast<QTreeWidgetItemOutput *>(contextItem)) {
        if (output->io)
            text += fromStd(output->io->param("id"));
    }
    ui->filterEditRules->setText(text);
}

void FormRules::on_tree_home_itemDoubleClicked(QTreeWidgetItem *item, int)
{
    // The properties command reads its target from contextItem, so the row is stored there before
    // the call.
    contextItem = item;
    showPropertiesItem();
}

void FormRules::on_tree_rules_itemDoubleClicked(QTreeWidgetItem *, int)
{
    contextItem = ui->tree_rules->currentItem();
    showPropertiesItem();
}

// ---- Filters ---------------------------------------------------------------------

void FormRules::on_filterEditHome_textChanged(QString text)
{
    QTreeWidget *home = ui->tree_home;
    if (text.isEmpty()) {
        for (QTreeWidgetItemIterator it(home); *it; ++it)
            (*it)->setHidden(false);
        return;
    }
    for (QTreeWidgetItemIterator it(home); *it; ++it) {
        auto *roomItem = dynamic_cast<QTreeWidgetItemRoom *>(*it);
        if (!roomItem || !roomItem->room)
            continue;
        const QStringList texts{fromStd(roomItem->room->name), fromStd(roomItem->room->type)};
        // The test covers the room's name and type, ignoring case: "kit" keeps a room named
        // "Kitchen". IO rows are not tested themselves; they disappear and come back with their
        // room.
        roomItem->setHidden(texts.filter(text, Qt::CaseInsensitive).isEmpty());
    }
}

void FormRules::on_filterEditRules_textChanged(QString text)
{
    QTreeWidget *rules = ui->tree_rules;
    if (text.isEmpty()) {
        for (QTreeWidgetItemIterator it(rules); *it; ++it)
            (*it)->setHidden(false);
        // Returns before the current row is set below, so emptying the box brings the rows back
        // without changing the current rule.
        return;
    }

    // Everything before the first colon, or the whole text if there is none. "output:lamp" gives
    // "output" and searches the actions; "kitchen" is no known prefix, so it is matched against
    // the names and types of the rules.
    const QString prefix = text.section(QLatin1Char(':'), 0, 0).toLower();
    const bool outputs = prefix == QLatin1String("output") || prefix == QLatin1String("inout");
    const bool inputs = prefix == QLatin1String("input") || prefix == QLatin1String("inout");

    QTreeWidgetItem *firstShown = nullptr;
    if (!outputs && !inputs) {
        for (QTreeWidgetItemIterator it(rules); *it; ++it) {
            auto *ruleItem = dynamic_cast<QTreeWidgetItemRule *>(*it);
            if (!ruleItem || !ruleItem->rule)
                continue;
            const QStringList texts{fromStd(ruleItem->rule->params.get("name")),
                                    fromStd(ruleItem->rule->params.get("type"))};
            const bool shown = !texts.filter(text, Qt::CaseInsensitive).isEmpty();
            ruleItem->setHidden(!shown);
            if (shown && !firstShown)
                firstShown = ruleItem;
        }
    } else {
        // Cuts the prefix and its colon: for "inout:io_12" that is 5 + 1 characters, leaving
        // "io_12". Unlike the plain filter, the comparison that follows is exact and
        // case-sensitive. The text is the slot's own copy, so the box keeps what was typed.
        const std::string identifier = text.remove(0, prefix.length() + 1).toStdString();
        auto matches = [&identifier](const Havrel::IOBase *io) {
            return io && (io->param("name") == identifier || io->param("id") == identifier);
        };
        for (QTreeWidgetItemIterator it(rules); *it; ++it) {
            auto *ruleItem = dynamic_cast<QTreeWidgetItemRule *>(*it);
            if (!ruleItem || !ruleItem->rule)
                continue;
            bool shown = false;
            if (outputs) {
                for (const Havrel::Action *action : ruleItem->rule->actions) {
                    for (const Havrel::IOBase *io : action->outputs)
                        shown = shown || matches(io);
                }
            }
            // With "inout" the conditions are searched only if no action matched: one hit is
            // enough to show the rule.
            if (inputs && !shown) {
                for (const Havrel::Condition *condition : ruleItem->rule->conditions) {
                    for (const Havrel::IOBase *io : condition->inputs)
                        shown = shown || matches(io);
                }
            }
            ruleItem->setHidden(!shown);
            if (shown && !firstShown)
                firstShown = ruleItem;
        }
    }
    // Makes the first match current, so the side trees show a rule that is visible. With no match
    // this is null, which empties them. During a refill it replaces the row that
    // PopulateRulesTree() had selected.
    rules->setCurrentItem(firstShown);
}

// ---- Condition and action rows -------------------------------------------------

int FormRules::clickedEntryIndex(bool conditions, QTreeWidgetItem *&item, Havrel::Rule *&rule)
{
    // Both references are outputs: rule is set in any case, possibly to null, and a null row is
    // replaced by the tree's current one. An index of 0 or more implies that there is a rule,
    // which is why the click slots use rule after testing the index alone.
    rule = getCurrentRule();
    if (!rule)
        return -1;
    QTreeWidget *tree = conditions ? static_cast<QTreeWidget *>(ui->tree_condition) : ui->tree_action;
    // The form gets the clicked row: its entry is the one at that row's place.
    if (!item)
        item = tree->currentItem();
    const int count = static_cast<int>(conditions ? rule->conditions.size() : rule->actions.size());
    const int index = RuleRows::entryIndex(tree, item, count);
    if (index >= 0)
        markModified();
    return index;
}

// Finds the condition by the row's place in the current rule and opens the form for its type. A
// negative index means the row stands for no entry, and nothing is opened.
void FormRules::on_tree_condition_itemClicked(QTreeWidgetItem *item, int)
{
    Havrel::Rule *rule = nullptr;
    const int index = clickedEntryIndex(true, item, rule);
    if (index < 0)
        return;
    QTreeWidget *tree = ui->tree_condition;
    Havrel::Condition *condition = rule->conditions[static_cast<size_t>(index)];
    switch (condition->type) {
    // Both kinds are built around an IO, an input or an output, and share one form.
    case Havrel::Condition::Standard:
    case Havrel::Condition::Output:
        placeForm(m_formConditionStd, tree, item, rule, condition, &FormConditionStd::setCondition);
        break;
    case Havrel::Condition::Start:
        placeForm(m_formConditionStart, tree, item, rule, condition, &FormConditionStart::setCondition);
        break;
    case Havrel::Condition::Script:
        placeForm(m_formConditionScript, tree, item, rule, condition, &FormConditionScript::setCondition);
        break;
    default:
        break;
    }
}

void FormRules::on_tree_action_itemClicked(QTreeWidgetItem *item, int)
{
    Havrel::Rule *rule = nullptr;
    const int index = clickedEntryIndex(false, item, rule);
    if (index < 0)
        return;
    QTreeWidget *tree = ui->tree_action;
    // The index was checked against the size of the action list in clickedEntryIndex(), so this
    // access stays in range.
    Havrel::Action *action = rule->actions[static_cast<size_t>(index)];
    switch (action->type) {
    case Havrel::Action::Standard:
        placeForm(m_formActionStd, tree, item, rule, action, &FormActionStd::setAction);
        break;
    case Havrel::Action::Mail:
        placeForm(m_formActionMail, tree, item, rule, action, &FormActionMail::setAction);
        break;
    case Havrel::Action::Script:
        placeForm(m_formActionScript, tree, item, rule, action, &FormActionScript::setAction);
        break;
    case Havrel::Action::Touchscreen:
        placeForm(m_formActionTouchscreen, tree, item, rule, action, &FormActionTouchscreen::setAction);
        break;
    case Havrel::Action::Push:
        placeForm(m_formActionPush, tree, item, rule, action, &FormActionPush::setAction);
        break;
    default:
        break;
    }
}

// ---- Add menu and item commands ---------------------------------------------
// The commands open the dialogs of other parts of the program through the
// page's dialog openers; a dialog that is not plugged in ends as cancelled.

void FormRules::addHavrelItem(int hw_type, int item)
{
    // The command object is a temporary made for this one call. Whatever has to last longer, such
    // as the current room or the context row, goes through the page state.
    AddCommands(*m_pageState).addHavrelItem(hw_type, item);
}

// The leading :: calls the free function; without it the name would find this one-argument method.
void FormRules::addIOFromParams(Params &params)
{
    ::addIOFromParams(*m_pageState, params);
}

void FormRules::addDeviceFromTemplate()
{
    Launchers(*m_pageState).addDeviceFromTemplate();
}

void FormRules::openHueWizard()
{
    Launchers(*m_pageState).openHueWizard();
}

void FormRules::openZigbee2mqttDevice()
{
    Launchers(*m_pageState).openZigbee2mqttDevice();
}

void FormRules::openHomeAssistantDiscovery()
{
    Launchers(*m_pageState).openHomeAssistantDiscovery();
}

void FormRules::showPopup_tree(QPoint point)
{
    HomeCommands(*m_pageState).showPopup(point, this);
    // An entry of the popup may have deleted rows, among them the one that contextItem was set to.
    dropStalePointers();
}

void FormRules::deleteItem()
{
    // The command sets contextItem to null itself, but it also removes IO rows and refills the
    // rule list, so the other saved rows are checked as well.
    DeleteCommand::deleteItem(*m_pageState);
    dropStalePointers();
}

void FormRules::showPropertiesItem()
{
    HomeCommands(*m_pageState).showPropertiesItem();
}

void FormRules::itemShowCamera()
{
    HomeCommands(*m_pageState).itemShowCamera();
}

void FormRules::itemPlagesHoraires()
{
    HomeCommands(*m_pageState).itemPlagesHoraires();
}

void FormRules::editClimateProgram()
{
    HomeCommands(*m_pageState).editClimateProgram();
    // The climate program dialog can report deleted IOs, whose rows may have gone with them.
    dropStalePointers();
}

void FormRules::openRemoteUIEditor()
{
    HomeCommands(*m_pageState).openRemoteUIEditor();
}

void FormRules::moveIOToRoom()
{
    // sender() is the menu action that fired this slot and tells the command which entry was
    // picked. In a direct call there is no sender, and the cast passes null on.
    HomeCommands(*m_pageState).moveIOToRoom(qobject_cast<QAction *>(sender()));
}

void FormRules::itemLightOn()
{
    // The light and shutter tests act on the row remembered in contextItem, which need not be the
    // home tree's current row.
    ControllerTests::run(ControllerTests::LightOn, contextItem);
}

void FormRules::itemLightOff()
{
    ControllerTests::run(ControllerTests::LightOff, contextItem);
}

void FormRules::itemVoletUp()
{
    ControllerTests::run(ControllerTests::ShutterUp, contextItem);
}

void FormRules::itemVoletDown()
{
    ControllerTests::run(ControllerTests::ShutterDown, contextItem);
}

void FormRules::itemVoletStop()
{
    ControllerTests::run(ControllerTests::ShutterStop, contextItem);
}

// ---- Condition and action commands ---------------------------------------------
// Row i of the condition (action) tree stands for entry i of the current rule;
// every command checks the row's index against the rule's list first.

void FormRules::addCondition(int type)
{
    // Turns away numbers outside the enum. The test relies on Standard being the lowest and Output
    // the highest value, so a new type has to lie between them or this line must change too.
    if (type < Havrel::Condition::Standard || type > Havrel::Condition::Output)
        return;
    Havrel::IOBase *io = nullptr;
    if (type == Havrel::Condition::Standard || type == Havrel::Condition::Output) {
        // These two kinds take their IO from the home tree's current row. A row of the wrong kind
        // gets a message, while NoIO ends silently. Start and script conditions skip this and go
        // on with a null IO.
        switch (ConditionRows::pickIO(type, ui->tree_home->currentItem(), &io)) {
        case ConditionRows::Pick::WrongItem:
            UiPrompt::warning(this, tr("Havrel Installer"),
                              type == Havrel::Condition::Standard ? tr("You must select an input.")
                                                                  : tr("You must select an output."));
            return;
        case ConditionRows::Pick::NoIO:
            return;
        case ConditionRows::Pick::Ok:
            break;
        }
    }
    // Tested before anything is made, so that no condition is created without a rule to put it in.
    Havrel::Rule *rule = getCurrentRule();
    if (!rule)
        return;
    std::unique_ptr<Havrel::Condition> condition = ConditionRows::make(type, io);
    if (!condition)
        return;
    // release() empties the smart pointer, so the address is copied first. The rule gets the
    // condition before the row exists, because opening the form looks it up in the rule's list.
    Havrel::Condition *added = condition.get();
    rule->addCondition(condition.release());
    addItemCondition(added, true, true);
    markModified();
}

void FormRules::addAction(int type)
{
    // As in addCondition(), this relies on the order of the enum: Standard must stay the lowest
    // value and Push the highest.
    if (type < Havrel::Action::Standard || type > Havrel::Action::Push)
        return;
    Havrel::IOBase *io = nullptr;
    // Only a standard action needs an output picked in the home tree. Mail, script, touchscreen
    // and push actions are made with a null IO.
    if (type == Havrel::Action::Standard) {
        switch (ActionRows::pickIO(ui->tree_home->currentItem(), &io)) {
        case ActionRows::Pick::WrongItem:
            UiPrompt::warning(this, tr("Havrel Installer"), tr("You must select an output."));
            return;
        case ActionRows::Pick::NoIO:
            return;
        case ActionRows::Pick::Ok:
            break;
        }
    }
    Havrel::Rule *rule = getCurrentRule();
    if (!rule)
        return;
    std::unique_ptr<Havrel::Action> action = ActionRows::make(type, io);
    if (!action)
        return;
    // The address is copied before release() gives it up, and the action joins the rule before its
    // row is added, so the form opened for the row finds it.
    Havrel::Action *added = action.get();
    rule->addAction(action.release());
    addItemAction(added, true, true);
    markModified();
}

// Calls the slot directly, because setting the row that is already current would send no signal
// and leave the old rows in place.
void FormRules::rebuildRuleSideTrees()
{
    on_tree_rules_currentItemChanged(ui->tree_rules->currentItem(), nullptr);
}

// Shows the selected rule afresh. The current row is set to null in between, since the tree
// signals only a change: setting the same row again would not rebuild the side trees. The row is
// read before that step, and with no selection nothing happens.
void FormRules::reshowFirstSelectedRule()
{
    const QList<QTreeWidgetItem *> selected = ui->tree_rules->selectedItems();
    if (selected.isEmpty())
        return;
    QTreeWidgetItem *item = selected.first();
    ui->tree_rules->setCurrentItem(nullptr);
    ui->tree_rules->setCurrentItem(item);
}

void FormRules::moveConditionRow(bool up)
{
    moveRuleEntry(true, up);
}

void FormRules::moveActionRow(bool up)
{
    moveRuleEntry(false, up);
}

void FormRules::moveRuleEntry(bool conditions, bool up)
{
    QTreeWidget *tree = conditions ? static_cast<QTreeWidget *>(ui->tree_condition) : ui->tree_action;
    // A reference to the member itself, so the assignment below updates conditionItem or
    // actionItem and not a local copy.
    QTreeWidgetItem *&remembered = conditions ? conditionItem : actionItem;
    remembered = tree->currentItem();
    if (!remembered)
        return;
    Havrel::Rule *rule = getCurrentRule();
    if (!rule)
        return;
    const int count = static_cast<int>(conditions ? rule->conditions.size() : rule->actions.size());
    // Turns the row into an index of the rule's list; a negative result stops the move before the
    // model is touched.
    const int index = RuleRows::entryIndex(tree, remembered, count);
    if (index < 0)
        return;
    if (conditions)
        ConditionRows::move(rule, index, up);
    else
        ActionRows::move(rule, index, up);
    // The move changed only the model, so the rows are made again in the new order. The rebuild
    // also sets conditionItem and actionItem to null, so the row pointer taken above must not be
    // used after it.
    rebuildRuleSideTrees();
    markModified();
}

void FormRules::on_bt_condition_up_clicked()
{
    moveConditionRow(true);
}

void FormRules::on_bt_condition_down_clicked()
{
    moveConditionRow(false);
}

void FormRules::on_bt_action_up_clicked()
{
    moveActionRow(true);
}

void FormRules::on_bt_action_down_clicked()
{
    moveActionRow(false);
}

void FormRules::deleteItemCondition()
{
    deleteRuleEntry(true);
}

void FormRules::deleteItemAction()
{
    deleteRuleEntry(false);
}

// Deletes the entry of the row saved in conditionItem or actionItem, which the caller sets
// beforehand: the delete buttons take the current row, the popup the row under the mouse. Without
// a saved row nothing is asked.
void FormRules::deleteRuleEntry(bool conditions)
{
    // The row the question names is the row deleted, whatever is current.
    QTreeWidgetItem *row = conditions ? conditionItem : actionItem;
    if (!row)
        return;
    const QString name = row->data(0, TwoLineItemDelegate::FirstLineRole).toString();
    if (UiPrompt::question(this, tr("Havrel Installer"), tr("Are you sure to delete the item \"%1\"").arg(name),
                           QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The rule and the index are read after the question, so they match what the lists hold at the
    // moment of removal.
    Havrel::Rule *rule = getCurrentRule();
    if (!rule)
        return;
    QTreeWidget *tree = conditions ? static_cast<QTreeWidget *>(ui->tree_condition) : ui->tree_action;
    const int count = static_cast<int>(conditions ? rule->conditions.size() : rule->actions.size());
    const int index = RuleRows::entryIndex(tree, row, count);
    if (index < 0)
        return;
    markModified();
    // No form may keep the entry that goes, whether or not the trees are rebuilt.
    resetRuleForms();
    if (conditions)
        ConditionRows::remove(rule, index);
    else
        ActionRows::remove(rule, index);
    // The trees still have the row of the entry that went. With entries 0, 1 and 2 and entry 1
    // removed, old row 2 would point past the end of a list of two; rebuilding puts rows and
    // entries back in step.
    reshowFirstSelectedRule();
    dropStalePointers();
}

void FormRules::on_bt_condition_del_clicked()
{
    // Hands the current row to deleteItemCondition(), which takes no argument because the popup
    // menu triggers it as well.
    conditionItem = ui->tree_condition->currentItem();
    deleteItemCondition();
    markModified();
}

void FormRules::on_bt_action_del_clicked()
{
    // The same handover for actions: the row goes into actionItem before the shared delete code
    // reads it.
    actionItem = ui->tree_action->currentItem();
    deleteItemAction();
    markModified();
}

void FormRules::showPopup_condition(QPoint point)
{
    showRuleEntryPopup(true, point);
}

void FormRules::showPopup_action(QPoint point)
{
    showRuleEntryPopup(false, point);
}

// Offers deletion for the row under the mouse. That row is saved in conditionItem or actionItem
// before the menu opens, since the slot behind the entry reads it from there. A click on an empty
// area opens no menu.
void FormRules::showRuleEntryPopup(bool conditions, QPoint point)
{
    QTreeWidget *tree = conditions ? static_cast<QTreeWidget *>(ui->tree_condition) : ui->tree_action;
    QTreeWidgetItem *row = tree->itemAt(point);
    if (!row)
        return;
    (conditions ? conditionItem : actionItem) = row;
    QMenu menu(tree);
    QAction *entry = menu.addAction(QIcon(QStringLiteral(":/img/user-trash.png")), tr("Delete"));
    connect(entry, &QAction::triggered, this,
            conditions ? &FormRules::deleteItemCondition : &FormRules::deleteItemAction);
    // The menu opens at the cursor's global position, because the point is relative to the tree
    // and serves only to find the row.
    UiPrompt::execMenu(&menu, QCursor::pos());
}

// ---- Rule commands -------------------------------------------------------------

void FormRules::showPopup_rule(QPoint point)
{
    QTreeWidgetItem *row = ui->tree_rules->itemAt(point);
    if (!row)
        return;
    // Read by the Properties entry. Clone and delete take their row from the rule tree itself,
    // through RuleCommands.
    contextItem = row;
    QMenu menu(ui->tree_rules);
    QAction *clone = menu.addAction(QIcon(QStringLiteral(":/img/clone.png")), tr("Clone rule"));
    connect(clone, &QAction::triggered, this, &FormRules::cloneRule);
    QAction *properties =
        menu.addAction(QIcon(QStringLiteral(":/img/document-properties.png")), tr("Properties"));
    connect(properties, &QAction::triggered, this, &FormRules::showPropertiesItem);
    menu.addSeparator();
    QAction *remove = menu.addAction(QIcon(QStringLiteral(":/img/user-trash.png")), tr("Delete"));
    connect(remove, &QAction::triggered, this, &FormRules::on_bt_rules_del_clicked);
    UiPrompt::execMenu(&menu, QCursor::pos());
    // Deleting from this menu removes a rule row, and rebuilding the side trees replaces their
    // rows.
    dropStalePointers();
}

void FormRules::on_bt_rules_add_clicked()
{
    // Proposes a name based on the home tree and a type based on the current room; the user can
    // change both before confirming.
    DialogNewRule dialog(RuleCommands::proposedRuleName(ui->tree_home),
                         RuleCommands::proposedRuleType(currentRoom));
    if (UiPrompt::exec(&dialog) != QDialog::Accepted)
        return;
    Havrel::Rule *rule = dialog.getRule();
    if (!rule) {
        UiPrompt::critical(this, tr("Havrel Installer"), tr("Error when creating the object!"));
        return;
    }
    // The dialog has already put the rule into the rule list, so only its row is missing. Adding
    // it to the list here would enter it twice.
    addItemRule(rule, true);
}

void FormRules::cloneRule()
{
    if (UiPrompt::question(this, tr("Havrel Installer"), tr("Are you sure to clone the selected rule?"),
                           QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // Looked up after the question, so the clone is made from the row that is current once the
    // user has agreed.
    QTreeWidgetItemRule *item = RuleCommands::currentRuleItem(ui->tree_rules);
    if (!item)
        return;
    addItemRule(RuleCommands::cloneRule(item->rule), true);
}

void FormRules::on_bt_rules_del_clicked()
{
    if (!RuleCommands::firstSelectedRuleItem(ui->tree_rules))
        return;
    if (UiPrompt::question(this, tr("Havrel Installer"), tr("Are you sure to delete the rule?"),
                           QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // Read again after the question: the row deleted is the one still selected.
    QTreeWidgetItemRule *item = RuleCommands::firstSelectedRuleItem(ui->tree_rules);
    if (!item)
        return;
    Havrel::Rule *rule = item->rule;
    // The rows and the forms show the rule's entries: let them go first.
    clearConditionAndActionTrees();
    // The row is about to be deleted, and contextItem must not outlive it.
    if (contextItem == item)
        contextItem = nullptr;
    // The rule goes before its row, so the row must not be read in between. Deleting the row can
    // make a neighbour current; the slot that then runs looks at the new row only and ignores the
    // previous one.
    RuleCommands::deleteRule(rule);
    delete item;
    // The row's deletion may have made another rule current and filled the side trees with it.
    // They are emptied again before the rule that is selected now is shown.
    clearConditionAndActionTrees();
    reshowFirstSelectedRule();
    dropStalePointers();
    markModified();
}

// ---- Conversions ------------------------------------------------------------

std::vector<Havrel::Rule *> FormRules::rulesOfRuleTree() const
{
    // Collected in row order. The iterator does not skip hidden rows, so a filter does not shorten
    // the result.
    std::vector<Havrel::Rule *> rules;
    for (QTreeWidgetItemIterator it(ui->tree_rules); *it; ++it) {
        auto *item = dynamic_cast<QTreeWidgetItemRule *>(*it);
        if (item && item->rule)
            rules.push_back(item->rule);
    }
    return rules;
}

// Common path of the three switch conversions; kind is a SwitchKind that the slots pass as an int.
// The context row must be an input whose present type the target accepts, otherwise it returns
// without asking.
void FormRules::convertSwitch(int kind, const QString &question)
{
    const auto target = static_cast<IOConversions::SwitchKind>(kind);
    auto *item = dynamic_cast<QTreeWidgetItemInput *>(contextItem);
    if (!item || !item->io || !IOConversions::acceptsSwitch(item->io->guiType, target))
        return;
    Havrel::IOBase *io = item->io;
    if (UiPrompt::question(this, tr("Havrel Installer"), question, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // Receives the type the switch had before the conversion. Whether rules need rewriting depends
    // on the old and the new type together, so the old one is kept for rewritesRules().
    std::string oldGuiType;
    switch (IOConversions::convertSwitch(io, target, &oldGuiType)) {
    // Both failures return before the row text, the rule filter and the modified state are
    // touched.
    case IOConversions::Result::NotImplemented:
        UiPrompt::warning(this, tr("Havrel Installer"), tr("Sorry, this is not implemented !"));
        return;
    case IOConversions::Result::NotApplicable:
        return;
    case IOConversions::Result::Converted:
        break;
    }
    item->updateText();
    // Filters the rule list to the rules that use this IO, so the user sees the affected ones
    // while the next question is open.
    goSelectRule();
    if (IOConversions::rewritesRules(oldGuiType, target)
        && UiPrompt::question(this, tr("Havrel Installer"), tr("Do you want to automatically convert the rules?"),
                              QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes) {
        // Every row of the rule tree, also those the filter hides.
        const IOConversions::RuleRewrite rewrite = IOConversions::rewriteSwitchRules(io, target, rulesOfRuleTree());
        // Gives one message however many rules were left over; notConverted only has to be above
        // zero. It is shown for the push button target alone.
        if (target == IOConversions::SwitchKind::PushButton && rewrite.notConverted > 0)
            UiPrompt::warning(this, tr("Havrel Installer"),
                              tr("Warning, the rules with double/triple were not converted, do it manually."));
        // The rule on display may be among those rewritten, so its rows are made again from the
        // model.
        rebuildRuleSideTrees();
    }
    // The IO has been converted at this point. Answering No leaves the rules as they are and still
    // ends here.
    markModified();
}

void FormRules::itemConvertInterTriple()
{
    convertSwitch(int(IOConversions::SwitchKind::TripleClick),
                  tr("Are you sure to convert this switch into a triple click switch?"));
}

void FormRules::itemConvertInterBP()
{
    convertSwitch(int(IOConversions::SwitchKind::PushButton),
                  tr("Are you sure to convert this switch into a standard switch?"));
}

void FormRules::itemConvertInterLong()
{
    convertSwitch(int(IOConversions::SwitchKind::LongPress),
                  tr("Are you sure to convert this switch into a long press switch?"));
}

void FormRules::convertShutter(bool toSmart)
{
    auto *item = dynamic_cast<QTreeWidgetItemOutput *>(contextItem);
    if (!item)
        return;
    Havrel::IOBase *io = ioOfTreeItem(item);
    // The type the shutter must have now. Converting to smart expects "shutter" and converting
    // back expects "shutter_smart", so an IO that already has the target type is left alone
    // without a question.
    const char *from = toSmart ? "shutter" : "shutter_smart";
    if (io && io->guiType != from)
        return;
    if (UiPrompt::question(this, tr("Havrel Installer"),
                           toSmart ? tr("Do you want to convert to a smart shutter?")
                                   : tr("Do you want to convert to normal shutter?"),
                           QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes
        || !io)
        return;
    const IOConversions::Result result =
        toSmart ? IOConversions::convertToSmartShutter(io) : IOConversions::convertToStandardShutter(io);
    if (result == IOConversions::Result::NotImplemented) {
        UiPrompt::warning(this, tr("Havrel Installer"), tr("Sorry, this is not implemented !"));
        return;
    }
    // Any other result leaves the row text and the modified state as they were.
    if (result != IOConversions::Result::Converted)
        return;
    item->updateText();
    markModified();
}

void FormRules::itemConvertShutterStandard()
{
    convertShutter(false);
}

void FormRules::itemConvertShutterSmart()
{
    convertShutter(true);
}

// ---- Heating setpoint -------------------------------------------------------

void FormRules::itemTempWizard()
{
    auto *item = dynamic_cast<QTreeWidgetItemInput *>(contextItem);
    // The wizard applies only to an input row whose IO has the type "temp"; for another row it
    // does not open.
    if (!item || !item->io || item->io->guiType != "temp")
        return;
    Havrel::IOBase *temperature = item->io;
    TempWizard wizard;
    if (UiPrompt::exec(&wizard) != QDialog::Accepted)
        return;
    markModified();
    const QString name = wizard.field(QStringLiteral("consigneName")).toString();
    const bool createRules = wizard.field(QStringLiteral("checkRules")).toBool();

    // linkSetpoint() does the work on the model and reports each new object through these hooks,
    // so that the page can add the matching rows.
    RuleCommands::SetpointHooks hooks;
    hooks.setpointCreated = [this](Havrel::IOBase *setpoint, Havrel::Room *room) {
        addItemOutput(setpoint, room, true);
    };
    hooks.ruleCreated = [this](Havrel::Rule *rule) { addItemRule(rule, true); };
    // Ignores its rule argument and adds the row to the condition tree on display. It therefore
    // relies on ruleCreated having run first, which made the new rule current; otherwise the row
    // would land under another rule.
    hooks.conditionAdded = [this](Havrel::Rule *, Havrel::Condition *condition) {
        addItemCondition(condition, true, true);
    };
    const RuleCommands::SetpointResult result = RuleCommands::linkSetpoint(temperature, name, createRules, hooks);
    if (result.status == RuleCommands::SetpointResult::NoRoom)
        UiPrompt::critical(this, tr("Havrel Installer"), tr("Internal error!"));
}

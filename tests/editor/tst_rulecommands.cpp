// New, clone and delete rule, and the heating setpoint link with its rules,
// on the ruleside fixture project.

#include "ruleside_page.h"

#include "ruleforms/formconditionstd.h"
#include "ruleforms/tempwizard.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include "editor/rulecommands.h"
#include "editor/treeitems.h"
#include "model/iobase.h"

#include <QTest>
#include <QTreeWidget>

using namespace RuleSide;

// Runs the rule commands twice over: first as plain functions on the loaded project, then through
// the editor page whose buttons, menu and wizard reach the same commands. The project lives in the
// RoomList and RuleList singletons, so a test changes shared state and checks it there, usually
// against a count taken beforehand. In the page tests the replies to dialogs, menus and message
// boxes are queued in UiPrompt before the slot is called, because the slot asks for them while it
// runs. Several tests also save and reload the project, after which objects must be looked up
// again by id, name or index.
class TestRuleCommands : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and skips that function when the check fails,
    // so a test may change or delete project objects without restoring them.
    void init() { QVERIFY(load()); }
    void cleanupTestCase() { clearProject(); }

    // The proposed type is the room's name, the proposed name that of a selected input. A null
    // room, an empty selection, a selected room or a selected output all give an empty string.
    void proposals()
    {
        QCOMPARE(RuleCommands::proposedRuleType(nullptr), QString());
        QCOMPARE(RuleCommands::proposedRuleType(room(1)), QStringLiteral("Kitchen"));

        QTreeWidget tree;
        QCOMPARE(RuleCommands::proposedRuleName(&tree), QString());
        // The tree is on the stack and takes ownership of the items added to it, directly or
        // through a parent item, so they must come from new and are not deleted here.
        auto *roomItem = new QTreeWidgetItemRoom(room(0));
        tree.addTopLevelItem(roomItem);
        auto *inputItem = new QTreeWidgetItemInput(input("input_0"));
        roomItem->addChild(inputItem);
        auto *outputItem = new QTreeWidgetItemOutput(output("output_0"));
        roomItem->addChild(outputItem);
        roomItem->setSelected(true);
        QCOMPARE(RuleCommands::proposedRuleName(&tree), QString());
        // Each row is deselected before the next is selected, so exactly one row is selected at
        // each check and the answer can only come from that one.
        roomItem->setSelected(false);
        inputItem->setSelected(true);
        QCOMPARE(RuleCommands::proposedRuleName(&tree), QStringLiteral("Wall switch"));
        inputItem->setSelected(false);
        outputItem->setSelected(true);
        QCOMPARE(RuleCommands::proposedRuleName(&tree), QString());
    }

    // Both lookups must give null for an empty tree and for a row that is not a rule row, so
    // callers can test the result instead of the row's type.
    void ruleRows()
    {
        QTreeWidget tree;
        QVERIFY(!RuleCommands::currentRuleItem(&tree));
        QVERIFY(!RuleCommands::firstSelectedRuleItem(&tree));
        // Passing the tree to the constructor already appends the row; adding it a second time is
        // not needed.
        auto *plain = new QTreeWidgetItem(&tree);
        auto *ruleItem = new QTreeWidgetItemRule(ruleNamed("Lights"));
        tree.addTopLevelItem(ruleItem);
        // A rule row that carries no rule. It has the right item type, yet currentRuleItem() must
        // still give null for it, so a caller that gets a row can rely on its rule being there.
        auto *bare = new QTreeWidgetItemRule(nullptr);
        tree.addTopLevelItem(bare);
        tree.setCurrentItem(plain);
        QVERIFY(!RuleCommands::currentRuleItem(&tree));
        QVERIFY(!RuleCommands::firstSelectedRuleItem(&tree));
        tree.setCurrentItem(bare);
        QVERIFY(!RuleCommands::currentRuleItem(&tree));
        // Making a row current also selects it in the tree's default selection mode, which is why
        // both lookups find the same row.
        tree.setCurrentItem(ruleItem);
        QCOMPARE(RuleCommands::currentRuleItem(&tree), ruleItem);
        QCOMPARE(RuleCommands::firstSelectedRuleItem(&tree), ruleItem);
    }

    // The copy carries " (copy)", the same type, conditions and actions on the
    // same IOs; the original is unchanged. Both are written and read back.
    void cloneRule()
    {
        Havrel::Rule *lights = ruleNamed("Lights");
        const int before = Havrel::RuleList::instance()->count();
        Havrel::Rule *copy = RuleCommands::cloneRule(lights);
        QVERIFY(copy && copy != lights);
        QCOMPARE(Havrel::RuleList::instance()->count(), before + 1);
        // The copy is appended, so existing rules keep their index.
        QCOMPARE(Havrel::RuleList::instance()->rules.back(), copy);
        QCOMPARE(copy->params.get("name"), std::string("Lights (copy)"));
        QCOMPARE(copy->params.get("type"), std::string("Lounge"));
        QCOMPARE(lights->params.get("name"), std::string("Lights"));
        QCOMPARE(copy->conditions.size(), lights->conditions.size());
        QCOMPARE(copy->actions.size(), lights->actions.size());
        // The conditions are separate objects while the inputs they point to are shared. If the
        // condition itself were shared, editing the copy would change the original too.
        QVERIFY(copy->conditions[0] != lights->conditions[0]);
        QCOMPARE(copy->conditions[0]->inputs, lights->conditions[0]->inputs);
        // Values and operators are keyed by the id of the input they belong to, here "input_0"
        // compared with "==" to "true".
        QCOMPARE(copy->conditions[0]->values.get("input_0"), std::string("true"));
        QCOMPARE(copy->conditions[0]->operators.get("input_0"), std::string("=="));
        QCOMPARE(copy->actions[0]->outputs, lights->actions[0]->outputs);

        // The suffix is added without looking for one already there, so cloning a clone gives
        // "Lights (copy) (copy)".
        Havrel::Rule *again = RuleCommands::cloneRule(copy);
        QCOMPARE(again->params.get("name"), std::string("Lights (copy) (copy)"));
        QVERIFY(!RuleCommands::cloneRule(nullptr));

        QTemporaryDir dir;
        QVERIFY(saveAndReload(dir));
        // The rules are found by name from here on, because the pointers above belong to the
        // project as it was before the reload.
        QVERIFY(ruleNamed("Lights (copy)"));
        QCOMPARE(ruleNamed("Lights (copy)")->conditions.size(), size_t(3));
    }

    // The return value tells whether a rule left the list. Null and a rule that is not listed both
    // give false and leave the count as it was.
    void deleteRule()
    {
        Havrel::RuleList *rules = Havrel::RuleList::instance();
        const int before = rules->count();
        QVERIFY(RuleCommands::deleteRule(ruleNamed("Triple")));
        QCOMPARE(rules->count(), before - 1);
        QVERIFY(!ruleNamed("Triple"));
        QVERIFY(!RuleCommands::deleteRule(nullptr));
        // This rule lives on the stack and was not added to the list. The command has to check the
        // list before it deletes, since deleting a stack object is undefined behaviour.
        Havrel::Rule loose(Params{});
        QVERIFY(!RuleCommands::deleteRule(&loose));
        QCOMPARE(rules->count(), before - 1);
    }

    // A new setpoint in the temperature's room, heating number 0, and the two
    // rules, in the order and with the hooks' calls the page mirrors.
    void setpointCreatedWithRules()
    {
        Havrel::IOBase *temperature = input("input_3");
        // The hooks write to this list in the order they fire, so one comparison below checks both
        // which calls came and their sequence.
        QStringList calls;
        RuleCommands::SetpointHooks hooks;
        hooks.setpointCreated = [&](Havrel::IOBase *io, Havrel::Room *where) {
            calls << QStringLiteral("setpoint %1 in %2").arg(QString::fromStdString(io->param("id")),
                                                              QString::fromStdString(where->name));
        };
        hooks.ruleCreated = [&](Havrel::Rule *rule) {
            // Not yet in the list, still without its condition.
            QCOMPARE(Havrel::RuleList::instance()->indexOf(rule), -1);
            // The page must therefore not expect conditions when it hears of a rule; they are
            // announced separately by conditionAdded.
            QVERIFY(rule->conditions.empty());
            calls << QStringLiteral("rule ") + QString::fromStdString(rule->params.get("type"));
        };
        // By the time this hook fires the condition is already in its rule, so a page can build
        // the condition's row from the rule.
        hooks.conditionAdded = [&](Havrel::Rule *rule, Havrel::Condition *condition) {
            QCOMPARE(rule->conditions.size(), size_t(1));
            QCOMPARE(rule->conditions[0], condition);
            calls << QStringLiteral("condition");
        };
        // Taken before the link, this count is also the index of the first rule it appends.
        const int before = Havrel::RuleList::instance()->count();
        // The third argument asks for the two heating rules; the hooks are optional, as the calls
        // without them in the later tests show.
        RuleCommands::SetpointResult result =
            RuleCommands::linkSetpoint(temperature, QStringLiteral("Setpoint"), true, hooks);
        QCOMPARE(result.status, RuleCommands::SetpointResult::Linked);
        QVERIFY(result.created);
        Havrel::IOBase *setpoint = result.setpoint;
        QCOMPARE(setpoint->param("id"), std::string("intern_3"));
        // The setpoint comes first because both rules refer to it. Then each rule is followed at
        // once by its own condition, "heat on" before "heat off".
        QCOMPARE(calls, (QStringList{"setpoint intern_3 in Lounge", "rule heat on", "condition",
                                     "rule heat off", "condition"}));
        QCOMPARE(setpoint->param("name"), std::string("Setpoint"));
        QCOMPARE(setpoint->param("type"), std::string("InternalInt"));
        QCOMPARE(setpoint->param("save"), std::string("true"));
        // The same number is written to the setpoint and, as checked below, to the temperature.
        // This shared chauffage_id is what ties the two together.
        QCOMPARE(setpoint->param("chauffage_id"), std::string("0"));
        QCOMPARE(setpoint->param("value"), std::string("20"));
        QCOMPARE(setpoint->param("rw"), std::string("true"));
        QCOMPARE(setpoint->param("visible"), std::string("true"));
        QCOMPARE(temperature->param("chauffage_id"), std::string("0"));
        QCOMPARE(Havrel::RoomList::instance()->roomOfInput(setpoint), room(0));

        Havrel::RuleList *rules = Havrel::RuleList::instance();
        QCOMPARE(rules->count(), before + 2);
        // With n rules before the call, "heat on" sits at index n and "heat off" at n + 1.
        checkHeatingRules(rules->get(before), rules->get(before + 1), temperature, "intern_3");

        // Everything is written and read back.
        QTemporaryDir dir;
        QVERIFY(saveAndReload(dir));
        // Reloading replaces the project's objects, so temperature, setpoint and the rule list are
        // fetched anew before any of them is used.
        temperature = input("input_3");
        setpoint = input("intern_3");
        QVERIFY(setpoint);
        QCOMPARE(setpoint->guiType, std::string("var_int"));
        QCOMPARE(setpoint->param("chauffage_id"), std::string("0"));
        QCOMPARE(setpoint->param("value"), std::string("20"));
        QCOMPARE(setpoint->param("rw"), std::string("true"));
        QCOMPARE(setpoint->param("visible"), std::string("true"));
        QCOMPARE(setpoint->param("save"), std::string("true"));
        QCOMPARE(temperature->param("chauffage_id"), std::string("0"));
        rules = Havrel::RuleList::instance();
        QCOMPARE(rules->count(), before + 2);
        checkHeatingRules(rules->get(before), rules->get(before + 1), temperature, "intern_3");
    }

    // Same name again: the setpoint is reused, gets a new number (its old one
    // still counts as taken) and its value back to 20; no rules when not asked.
    void setpointReusedWithoutRules()
    {
        Havrel::IOBase *temperature = input("input_3");
        RuleCommands::SetpointResult first = RuleCommands::linkSetpoint(temperature, "Setpoint", false);
        QVERIFY(first.created);
        QCOMPARE(first.heatingId, std::string("0"));
        // Moves the value away from the default, so that the return to 20 after the second call
        // can be seen.
        first.setpoint->setParam("value", "23");
        const int rulesBefore = Havrel::RuleList::instance()->count();
        const int inputsBefore = Havrel::RoomList::instance()->inputCount();
        bool created = false;
        RuleCommands::SetpointHooks hooks;
        // This hook stands for a newly made setpoint only. Firing it on reuse would make a
        // listening page add a second row for the same IO.
        hooks.setpointCreated = [&](Havrel::IOBase *, Havrel::Room *) { created = true; };
        RuleCommands::SetpointResult second = RuleCommands::linkSetpoint(temperature, "Setpoint", false, hooks);
        QCOMPARE(second.status, RuleCommands::SetpointResult::Linked);
        QVERIFY(!second.created);
        QVERIFY(!created);
        QCOMPARE(second.setpoint, first.setpoint);
        // The setpoint still holds 0 when the free number is looked for, so the search gives 1,
        // and both the setpoint and the temperature move from 0 to 1.
        QCOMPARE(second.heatingId, std::string("1"));
        QCOMPARE(first.setpoint->param("chauffage_id"), std::string("1"));
        QCOMPARE(temperature->param("chauffage_id"), std::string("1"));
        QCOMPARE(first.setpoint->param("value"), std::string("20"));
        // Unchanged counts show that reuse neither adds a second setpoint nor, with the flag
        // false, any rule.
        QCOMPARE(Havrel::RoomList::instance()->inputCount(), inputsBefore);
        QCOMPARE(Havrel::RuleList::instance()->count(), rulesBefore);
        QVERIFY(second.rules.empty());

        // Names compare exactly: another case makes a new setpoint.
        RuleCommands::SetpointResult third = RuleCommands::linkSetpoint(temperature, "setpoint", false);
        QVERIFY(third.created);
        QVERIFY(third.setpoint != first.setpoint);
    }

    // A number only a temperature still carries is free again; other rooms'
    // setpoints take theirs.
    void heatingNumbers()
    {
        // Only the temperature holds 0 here, and that does not block the number, so 0 is still
        // offered.
        input("input_3")->setParam("chauffage_id", "0");
        QCOMPARE(RuleCommands::freeHeatingId(), std::string("0"));
        Havrel::IOBase *level = input("intern_0");
        // Now an internal variable carries 0 as well, which does block it, and the next free
        // number becomes 1. The link further down must take that 1.
        level->setParam("chauffage_id", "0");
        QCOMPARE(RuleCommands::freeHeatingId(), std::string("1"));
        Params params;
        params.add("name", "Kitchen temp");
        params.add("type", "WITemp");
        // Created directly in room 1, because linkSetpoint() works out the setpoint's room from
        // the room that lists the temperature.
        Havrel::IOBase *kitchenTemp = Havrel::RoomList::instance()->createInput(params, room(1));
        RuleCommands::SetpointResult result = RuleCommands::linkSetpoint(kitchenTemp, "Kitchen setpoint", true);
        QCOMPARE(result.heatingId, std::string("1"));
        QCOMPARE(Havrel::RoomList::instance()->roomOfInput(result.setpoint), room(1));
        QCOMPARE(result.rules.size(), size_t(2));
        // The rules take the room's name as their name; "heat on" and "heat off" are in the type.
        // Rules of different rooms are therefore told apart by name.
        QCOMPARE(result.rules[0]->params.get("name"), std::string("Kitchen"));
    }

    // A refused link must leave no trace: no new input, no new rule and no number on the
    // temperature. The status tells the reasons apart.
    void notATemperature()
    {
        const int rules = Havrel::RuleList::instance()->count();
        const int inputs = Havrel::RoomList::instance()->inputCount();
        // Null gets the same status as an input of another type, so a caller needs no separate
        // null check.
        QCOMPARE(RuleCommands::linkSetpoint(input("input_0"), "Setpoint", true).status,
                 RuleCommands::SetpointResult::NotATemperature);
        QCOMPARE(RuleCommands::linkSetpoint(nullptr, "Setpoint", true).status,
                 RuleCommands::SetpointResult::NotATemperature);
        // A temperature that no room lists.
        Params params;
        params.add("id", "loose_temp");
        params.add("type", "WITemp");
        // The type is accepted as a temperature, so this call gets past the first check and stops
        // at the room lookup, which gives NoRoom.
        Havrel::IOBase loose(params, "temp", 1, 1, "21");
        QCOMPARE(RuleCommands::linkSetpoint(&loose, "Setpoint", true).status,
                 RuleCommands::SetpointResult::NoRoom);
        QCOMPARE(Havrel::RuleList::instance()->count(), rules);
        QCOMPARE(Havrel::RoomList::instance()->inputCount(), inputs);
        // The heating number may only be written once the room is known; otherwise a failed call
        // would leave a number on the temperature with no setpoint to match.
        QVERIFY(!loose.params().exists("chauffage_id"));
    }

    // ---- On the editor page ----

    // The dialog proposes the selected input's name and the current room's name.
    void pageNewRule()
    {
        Page p;
        FormRules &page = p.page;
        QTreeWidgetItem *switchItem = p.homeItemOf(input("input_4"));
        // Changing the current row of the home tree also moves the page's current room, here to
        // Kitchen, and the type proposal comes from that room.
        page.homeTree()->setCurrentItem(switchItem);
        QCOMPARE(page.currentRoom, room(1));
        QString proposedName, proposedType;
        // The callback runs inside on_bt_rules_add_clicked() when the page opens its dialog, so it
        // must be queued before the click. It plays the user, and the strings it captures by
        // reference are checked afterwards.
        UiPrompt::queueDialog([&](QDialog *dialog) {
            proposedName = dialog->findChild<QLineEdit *>("edit_name")->text();
            proposedType = dialog->findChild<QLineEdit *>("edit_type")->text();
            // A duplicate first: refused, the dialog stays open.
            dialog->findChild<QLineEdit *>("edit_name")->setText("Kitchen");
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            // If the duplicate were accepted the dialog would be closed by now. Returning early
            // avoids typing into it, and the check for the name "Night" below then fails.
            if (!dialog->isVisible())
                return dialog->result();
            dialog->findChild<QLineEdit *>("edit_name")->setText("Night");
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            return dialog->result();
        });
        const int before = Havrel::RuleList::instance()->count();
        // The flag is cleared just before the action, so that a set flag afterwards can only come
        // from the action.
        page.setProjectModified(false);
        page.on_bt_rules_add_clicked();
        QCOMPARE(proposedName, QStringLiteral("Kitchen switch"));
        QCOMPARE(proposedType, QStringLiteral("Kitchen"));
        QCOMPARE(Havrel::RuleList::instance()->count(), before + 1);
        Havrel::Rule *rule = Havrel::RuleList::instance()->rules.back();
        QCOMPARE(rule->params.get("name"), std::string("Night"));
        // The new rule becomes the current one, and its empty condition tree shows that the page
        // no longer displays the rule selected before.
        QCOMPARE(page.getCurrentRule(), rule);
        QCOMPARE(page.rulesTree()->topLevelItemCount(), before + 1);
        QCOMPARE(page.conditionTree()->topLevelItemCount(), 0);
        QVERIFY(page.isProjectModified());

        // A room current: no name proposed. Cancel adds nothing, marks nothing.
        page.homeTree()->setCurrentItem(page.homeTree()->topLevelItem(0));
        page.setProjectModified(false);
        UiPrompt::queueDialog([&](QDialog *dialog) {
            proposedName = dialog->findChild<QLineEdit *>("edit_name")->text();
            proposedType = dialog->findChild<QLineEdit *>("edit_type")->text();
            dialog->reject();
            return int(QDialog::Rejected);
        });
        page.on_bt_rules_add_clicked();
        QCOMPARE(proposedName, QString());
        QCOMPARE(proposedType, QStringLiteral("Lounge"));
        QCOMPARE(Havrel::RuleList::instance()->count(), before + 1);
        QVERIFY(!page.isProjectModified());
    }

    void pageCloneRule()
    {
        Page p;
        FormRules &page = p.page;
        p.selectRule("Triple");
        const int before = Havrel::RuleList::instance()->count();
        page.setProjectModified(false);
        // Answering No comes first: the question is asked, but the rule count and the modified
        // flag stay as they are.
        UiPrompt::queueButton(QMessageBox::No);
        page.cloneRule();
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("Are you sure to clone the selected rule?"));
        QCOMPARE(Havrel::RuleList::instance()->count(), before);
        QVERIFY(!page.isProjectModified());
        UiPrompt::queueButton(QMessageBox::Yes);
        page.cloneRule();
        QCOMPARE(Havrel::RuleList::instance()->count(), before + 1);
        Havrel::Rule *copy = page.getCurrentRule();
        QCOMPARE(copy->params.get("name"), std::string("Triple (copy)"));
        // With n rules before, rows run from 0 to n - 1, so the copy is row n, the last one, and
        // becomes current.
        QCOMPARE(page.rulesTree()->currentItem(), page.rulesTree()->topLevelItem(before));
        QCOMPARE(page.conditionTree()->topLevelItemCount(), 2);
        QVERIFY(page.isProjectModified());
    }

    void pageDeleteRule()
    {
        Page p;
        FormRules &page = p.page;
        p.selectRule("Compare");
        const int before = Havrel::RuleList::instance()->count();
        // The refusal is tried on the same selected rule that is deleted below, which also shows
        // that No leaves the selection usable.
        UiPrompt::queueButton(QMessageBox::No);
        page.setProjectModified(false);
        page.on_bt_rules_del_clicked();
        QCOMPARE(Havrel::RuleList::instance()->count(), before);
        QVERIFY(!page.isProjectModified());

        UiPrompt::queueButton(QMessageBox::Yes);
        page.on_bt_rules_del_clicked();
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("Are you sure to delete the rule?"));
        QCOMPARE(Havrel::RuleList::instance()->count(), before - 1);
        QVERIFY(!ruleNamed("Compare"));
        // The list and the tree are checked separately, since the page has to remove the row as
        // well as the rule.
        QCOMPARE(page.rulesTree()->topLevelItemCount(), before - 1);
        QVERIFY(page.isProjectModified());
        // The trees show the rule now selected, if any, never the deleted one.
        Havrel::Rule *shown = page.getCurrentRule();
        // The current rule may be null after a deletion, so it is tested before its conditions are
        // read.
        if (shown)
            QCOMPARE(page.conditionTree()->topLevelItemCount(), int(shown->conditions.size()));

        // Down to the last rule: all three rule-side trees end empty.
        while (page.rulesTree()->topLevelItemCount() > 0) {
            // The first row is selected explicitly each time round, so the loop does not depend on
            // which row the page selects after a deletion. Each click asks once and uses up one
            // queued Yes.
            page.rulesTree()->setCurrentItem(page.rulesTree()->topLevelItem(0));
            UiPrompt::queueButton(QMessageBox::Yes);
            page.on_bt_rules_del_clicked();
        }
        QCOMPARE(Havrel::RuleList::instance()->count(), 0);
        QCOMPARE(page.conditionTree()->topLevelItemCount(), 0);
        QCOMPARE(page.actionTree()->topLevelItemCount(), 0);
        // Nothing selected: nothing happens, nothing asked.
        const int asked = UiPrompt::history().size();
        page.on_bt_rules_del_clicked();
        QCOMPARE(UiPrompt::history().size(), asked);
    }

    void pageRuleMenu()
    {
        Page p;
        FormRules &page = p.page;
        page.show();
        // The row's rectangle is needed to aim the popup, and it is only dependable once the
        // window is shown and the rows are laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTreeWidget *tree = page.rulesTree();
        tree->setCurrentItem(tree->topLevelItem(1));
        const int before = Havrel::RuleList::instance()->count();
        // Two answers are queued in the order they are used: first the menu entry, then the
        // confirmation that cloning asks for.
        UiPrompt::queueMenuEntry(QStringLiteral("Clone rule"));
        UiPrompt::queueButton(QMessageBox::Yes);
        page.showPopup_rule(tree->visualItemRect(tree->topLevelItem(1)).center());
        QCOMPARE(Havrel::RuleList::instance()->count(), before + 1);
        QCOMPARE(Havrel::RuleList::instance()->rules.back()->params.get("name"), std::string("Triple (copy)"));
    }

    // The wizard run through the page: the setpoint's row under its room, two
    // rules, the "heat off" condition row selected with its form open.
    void pageTempWizard()
    {
        Page p;
        FormRules &page = p.page;
        Havrel::IOBase *temperature = input("input_3");
        // The wizard command acts on contextItem, the row a context menu was opened on. The test
        // sets it directly instead of opening a menu.
        page.contextItem = p.homeItemOf(temperature);
        const int before = Havrel::RuleList::instance()->count();
        // Names the setpoint on the first page, moves on, and finishes on the next one. The
        // finished wizard's result is handed back as the dialog's return value.
        UiPrompt::queueDialog([](QDialog *dialog) {
            auto *wizard = qobject_cast<TempWizard *>(dialog);
            auto *intro = qobject_cast<IntroPage *>(wizard->currentPage());
            intro->nameEdit()->setText(QStringLiteral("Lounge setpoint"));
            wizard->next();
            wizard->button(QWizard::FinishButton)->click();
            return wizard->result();
        });
        page.setProjectModified(false);
        page.itemTempWizard();
        QVERIFY(page.isProjectModified());
        Havrel::IOBase *setpoint = nullptr;
        // The setpoint's id is chosen during the link, so the test finds it by the name typed into
        // the wizard.
        for (Havrel::IOBase *io : room(0)->inputs) {
            if (io->param("name") == "Lounge setpoint")
                setpoint = io;
        }
        QVERIFY(setpoint);
        QTreeWidgetItem *setpointItem = p.homeItemOf(setpoint);
        // The setpoint is stored among the room's inputs, yet its row in the home tree is an
        // output row.
        QVERIFY(dynamic_cast<QTreeWidgetItemOutput *>(setpointItem));
        QCOMPARE(setpointItem->parent(), page.homeTree()->topLevelItem(0));
        QCOMPARE(Havrel::RuleList::instance()->count(), before + 2);
        QCOMPARE(page.rulesTree()->topLevelItemCount(), before + 2);
        Havrel::Rule *off = Havrel::RuleList::instance()->rules.back();
        QCOMPARE(off->params.get("type"), std::string("heat off"));
        QCOMPARE(page.getCurrentRule(), off);
        QCOMPARE(page.conditionTree()->topLevelItemCount(), 1);
        // "heat off" is the last rule made, so its condition is the one left selected, and the
        // form must be bound to that same condition object.
        QCOMPARE(page.conditionTree()->currentItem(), page.conditionTree()->topLevelItem(0));
        QCOMPARE(page.formConditionStd()->condition(), off->conditions[0]);
        QTreeWidgetItem *row = page.conditionTree()->topLevelItem(0);
        // The stored operator "SUP" is displayed as ">". The value column gives the setpoint's
        // name, read from a custom data role, rather than a fixed number.
        QCOMPARE(row->text(1), QStringLiteral(">"));
        QCOMPARE(row->data(2, Qt::UserRole + 100).toString(), QStringLiteral("Lounge setpoint"));

        QTemporaryDir dir;
        QVERIFY(saveAndReload(dir));
        QCOMPARE(Havrel::RuleList::instance()->count(), before + 2);
        QCOMPARE(input("input_3")->param("chauffage_id"), std::string("0"));
    }

    // Not a temperature, or cancelled: no wizard, or nothing changed.
    void pageTempWizardNoOp()
    {
        Page p;
        FormRules &page = p.page;
        const int inputs = Havrel::RoomList::instance()->inputCount();
        const int rules = Havrel::RuleList::instance()->count();
        // A switch, an output and a room row in turn. Each must be turned down before a dialog
        // opens, which the empty prompt history confirms.
        for (QTreeWidgetItem *item : {p.homeItemOf(input("input_0")), p.homeItemOf(output("output_0")),
                                      page.homeTree()->topLevelItem(0)}) {
            page.contextItem = item;
            page.itemTempWizard();
        }
        QCOMPARE(UiPrompt::history().size(), 0);
        page.contextItem = p.homeItemOf(input("input_3"));
        UiPrompt::queueResult(QDialog::Rejected);
        page.setProjectModified(false);
        page.itemTempWizard();
        // One history entry shows that the wizard did open this time, so the unchanged project
        // below is due to the cancel and not to an early return.
        QCOMPARE(UiPrompt::history().size(), 1);
        QVERIFY(!page.isProjectModified());
        QCOMPARE(Havrel::RoomList::instance()->inputCount(), inputs);
        QCOMPARE(Havrel::RuleList::instance()->count(), rules);
        QVERIFY(!input("input_3")->params().exists("chauffage_id"));
    }

private:
    // Compares both rules with what linkSetpoint() must build, and is used on the fresh rules and
    // on the reloaded ones. A failing check returns from this helper only: the failure is
    // recorded, but the calling test goes on.
    static void checkHeatingRules(Havrel::Rule *on, Havrel::Rule *off, Havrel::IOBase *temperature,
                                  const std::string &setpointId)
    {
        QVERIFY(on && off);
        const std::string id = temperature->param("id");
        // The two rules share the same temperature and setpoint and differ only in type and
        // operator. With the setpoint at 20, a reading of 21 meets "SUP" and so belongs to "heat
        // off".
        const struct { Havrel::Rule *rule; const char *type; const char *op; } expected[] = {
            {on, "heat on", "INF="}, {off, "heat off", "SUP"}};
        for (const auto &e : expected) {
            QCOMPARE(e.rule->params.get("type"), std::string(e.type));
            QCOMPARE(e.rule->params.get("name"), std::string("Lounge"));
            // Type and name are the only parameters a generated rule has, and it starts without
            // actions; the link supplies just the condition.
            QCOMPARE(e.rule->params.size(), 2);
            QVERIFY(e.rule->actions.empty());
            QCOMPARE(e.rule->conditions.size(), size_t(1));
            const Havrel::Condition *condition = e.rule->conditions[0];
            QCOMPARE(condition->type, int(Havrel::Condition::Standard));
            QVERIFY(condition->trigger);
            QCOMPARE(condition->inputs, std::vector<Havrel::IOBase *>{temperature});
            // The value entry must exist for the temperature's id but stay empty. What the reading
            // is compared with is the setpoint's id in valueVars, so changing the setpoint needs
            // no change to the rule.
            QVERIFY(condition->values.exists(id));
            QCOMPARE(condition->values.get(id), std::string());
            QCOMPARE(condition->operators.get(id), std::string(e.op));
            QCOMPARE(condition->valueVars.get(id), setpointId);
        }
    }
};

// With Qt Widgets in use this main creates a QApplication, which the trees and dialogs need. The
// moc file is included below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestRuleCommands)
#include "tst_rulecommands.moc"

// Condition rows, the defaults of new conditions, drops, moves and deletes, on
// the ruleside fixture project.

#include "ruleside_page.h"

#include "ruleforms/formconditionstart.h"
#include "ruleforms/formconditionstd.h"

#include "widgets/twolineitemdelegate.h"
#include "editor/conditiontreewidget.h"
#include "editor/hometreewidget.h"
#include "editor/rulerows.h"
#include "editor/treeitems.h"
#include "model/iobase.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace RuleSide;

namespace {

// The tests read column data under these two roles. An invalid value there means that the column
// carries plain text only, a valid one that it was written as a two-line cell.
constexpr int First = TwoLineItemDelegate::FirstLineRole;
constexpr int Second = TwoLineItemDelegate::SecondLineRole;

// Builds a drop payload with one URL per identifier, in the given order. An identifier such as
// "input_0" becomes a relative URL without a scheme. The caller owns the result, so the tests put
// it straight into a unique_ptr.
QMimeData *urls(const QStringList &ids)
{
    auto *data = new QMimeData;
    QList<QUrl> list;
    for (const QString &id : ids)
        list.append(QUrl(id, QUrl::TolerantMode));
    data->setUrls(list);
    return data;
}

} // namespace

// Checks how a rule's conditions become rows of the condition tree and how edits go back into the
// rule. The tests down to the row index checks call ConditionRows, RuleRows and the tree widget
// directly, on rows they add themselves. The page tests then drive the same operations through the
// editor page's slots, with the answers to its prompts queued beforehand, and compare the rule's
// list with the tree. Every test starts from a freshly loaded project, so it may reorder or delete
// conditions without affecting the next one.
class TestConditionTree : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and also before each data row. A pointer to a rule or condition is
    // therefore looked up inside the test that uses it and not kept in the class.
    void init() { QVERIFY(load()); }
    void cleanupTestCase() { clearProject(); }

    void treeSetup()
    {
        ConditionTreeWidget tree;
        verifyEntryTreeSetup(tree);
    }

    // Column 0 holds the IO's name over its room, column 1 the operator and column 2 the value.
    // The first three conditions of "Lights" are a standard condition, an output event and a start
    // condition, in that order, and other tests below count on this too.
    void standardAndOutputRows()
    {
        ConditionTreeWidget tree;
        tree.setColumnCount(3);
        Havrel::Rule *lights = ruleNamed("Lights");
        QVERIFY(lights);
        QTreeWidgetItem *standard = addRow(tree, lights->conditions[0]);
        QCOMPARE(standard->data(0, First).toString(), QStringLiteral("Wall switch"));
        QCOMPARE(standard->data(0, Second).toString(), QStringLiteral("Lounge"));
        QCOMPARE(standard->text(1), QStringLiteral("=="));
        QCOMPARE(standard->text(2), QStringLiteral("true"));
        // The value is a literal and not the name of an IO, so column 2 has to stay free of the
        // two-line roles.
        QVERIFY(!standard->data(2, First).isValid());
        for (int column = 0; column < 3; ++column) {
            QCOMPARE(standard->toolTip(column), QStringLiteral("Input: WIDigitalBP - Lounge"));
            QCOMPARE(standard->statusTip(column), QStringLiteral("Input: WIDigitalBP - Lounge"));
        }
        QCOMPARE(standard->sizeHint(0), QSize(0, 25));

        // An output event shows its own operator and value, and reads "Input: " too.
        QTreeWidgetItem *event = addRow(tree, lights->conditions[1]);
        QCOMPARE(event->data(0, First).toString(), QStringLiteral("Ceiling"));
        QCOMPARE(event->text(1), QStringLiteral(">="));
        QCOMPARE(event->text(2), QStringLiteral("changed"));
        QCOMPARE(event->toolTip(0), QStringLiteral("Input: WODigital - Lounge"));

        QTreeWidgetItem *start = addRow(tree, lights->conditions[2]);
        // A condition without an IO puts its label into the plain text of column 0. The first-line
        // role stays unset, which also decides what the delete question can show for such a row.
        QCOMPARE(start->text(0), QStringLiteral("Start"));
        QVERIFY(!start->data(0, First).isValid());
        // A bare script condition with no IO and no rule around it is enough, because its label
        // follows from the type alone.
        Havrel::Condition script(Havrel::Condition::Script);
        QCOMPARE(addRow(tree, &script)->text(0), QStringLiteral("Script"));
    }

    // The left column is the operator as stored in the project, the right one what the row shows.
    // The lookup is exact and minds the case: "SUP" becomes ">", while the lower-case "sup" is no
    // known operator and comes back unchanged.
    void operatorTexts_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("INF") << "INF" << "<";
        QTest::newRow("INF=") << "INF=" << "<=";
        QTest::newRow("SUP") << "SUP" << ">";
        QTest::newRow("SUP=") << "SUP=" << ">=";
        QTest::newRow("==") << "==" << "==";
        QTest::newRow("!=") << "!=" << "!=";
        QTest::newRow("other") << "sup" << "sup";
    }
    void operatorTexts()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(ConditionRows::operatorText(stored.toStdString()), shown);
    }

    // A variable that names an IO is shown on two lines; cleared, the plain value
    // returns and the two-line roles go.
    void variableValue()
    {
        ConditionTreeWidget tree;
        tree.setColumnCount(3);
        // This condition has both a stored value and an entry in valueVars for "input_3". The
        // entry wins as long as it names a known IO, so the row shows "Level" over "Lounge" and
        // not the number.
        Havrel::Condition *condition = ruleNamed("Compare")->conditions[0];
        QTreeWidgetItem *row = addRow(tree, condition);
        QCOMPARE(row->text(1), QStringLiteral(">="));
        QCOMPARE(row->data(2, First).toString(), QStringLiteral("Level"));
        QCOMPARE(row->data(2, Second).toString(), QStringLiteral("Lounge"));

        // Only the variable is removed; the value "19" is still stored under the same id. Writing
        // over the same row must set the text and also take away both roles, or the row would keep
        // the old name beside the new value.
        condition->valueVars.remove("input_3");
        ConditionRows::write(row, condition);
        QCOMPARE(row->text(2), QStringLiteral("19"));
        QVERIFY(!row->data(2, First).isValid());
        QVERIFY(!row->data(2, Second).isValid());
    }

    void unknownVariable()
    {
        ConditionTreeWidget tree;
        tree.setColumnCount(3);
        Havrel::Condition *condition = ruleNamed("Compare")->conditions[1];
        // This has to be announced before the row is added, because the warning comes while it is
        // written. The text must match exactly, and the test fails if the message never arrives.
        QTest::ignoreMessage(QtWarningMsg, "Rule condition uses an unknown IO id as value: \"nosuch_7\"");
        QTreeWidgetItem *row = addRow(tree, condition);
        // With the variable unresolved the row falls back to the stored value, here "5", and the
        // operator is still written as usual.
        QCOMPARE(row->text(2), QStringLiteral("5"));
        QCOMPARE(row->text(1), QStringLiteral("!="));
        QVERIFY(!row->data(2, First).isValid());
    }

    // Without its IO the row is left alone; an IO in no room gives an empty
    // second line and a tip ending in " - ".
    void missingIOAndNoRoom()
    {
        ConditionTreeWidget tree;
        tree.setColumnCount(3);
        // A standard condition with an empty input list. Writing its row must not reach for a
        // first input, and it leaves the operator column empty as well.
        Havrel::Condition empty(Havrel::Condition::Standard);
        QTreeWidgetItem *row = addRow(tree, &empty);
        QVERIFY(row->text(1).isEmpty());
        QVERIFY(!row->data(0, First).isValid());

        Params params;
        params.add("id", "loose_1");
        params.add("name", "Loose");
        params.add("type", "WIDigitalBP");
        // This IO is never added to a room, so there is no room name to show. It is declared
        // before the condition that points to it and therefore outlives it.
        Havrel::IOBase loose(params, "switch", 0, 1, "true");
        std::unique_ptr<Havrel::Condition> condition = ConditionRows::make(1, &loose);
        row = addRow(tree, condition.get());
        QCOMPARE(row->data(0, First).toString(), QStringLiteral("Loose"));
        // QString treats null and empty as equal, so this accepts either form of an empty second
        // line.
        QCOMPARE(row->data(0, Second).toString(), QString());
        QCOMPARE(row->toolTip(0), QStringLiteral("Input: WIDigitalBP - "));
    }

    // Which home-tree item a new condition is made from, and its defaults.
    void newConditions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("itemKind"); // input, output, room
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("pick");
        QTest::addColumn<QString>("value"); // null: no entry

        // The outcomes travel through the data table as int, which needs no metatype registration
        // for the enum; the test casts the result of pickIO in the same way.
        const int ok = int(ConditionRows::Pick::Ok);
        const int wrong = int(ConditionRows::Pick::WrongItem);
        // Type 1 takes inputs and, among outputs, the two internal variables listed here, but not
        // a light. Type 4 takes outputs only. A room fits neither.
        QTest::newRow("switch") << 1 << "input" << "input_0" << ok << "true";
        QTest::newRow("triple") << 1 << "input" << "input_1" << ok << "1";
        QTest::newRow("long") << 1 << "input" << "input_2" << ok << "1";
        // A null string says that the new condition must have no value entry at all, which is
        // different from an entry holding an empty text.
        QTest::newRow("temp") << 1 << "input" << "input_3" << ok << QString();
        QTest::newRow("var_int output") << 1 << "output" << "intern_0" << ok << QString();
        QTest::newRow("var_bool output") << 1 << "output" << "intern_1" << ok << "true";
        QTest::newRow("light output") << 1 << "output" << "output_0" << wrong << QString();
        QTest::newRow("room") << 1 << "room" << "" << wrong << QString();
        QTest::newRow("event on output") << 4 << "output" << "output_0" << ok << QString();
        QTest::newRow("event on input") << 4 << "input" << "input_0" << wrong << QString();
        QTest::newRow("event on room") << 4 << "room" << "" << wrong << QString();
    }
    // Builds the home-tree item named by the row, lets pickIO choose the IO from it and, if that
    // succeeds, has make build the condition. The two calls are checked one after the other
    // because make receives just the IO and never sees the item.
    void newConditions()
    {
        QFETCH(int, type);
        QFETCH(QString, itemKind);
        QFETCH(QString, id);
        QFETCH(int, pick);
        QFETCH(QString, value);

        std::unique_ptr<QTreeWidgetItem> item;
        const std::string sid = id.toStdString();
        if (itemKind == "input")
            item.reset(new QTreeWidgetItemInput(input(sid.c_str())));
        else if (itemKind == "output")
            item.reset(new QTreeWidgetItemOutput(output(sid.c_str())));
        else
            item.reset(new QTreeWidgetItemRoom(room(0)));

        // Filled in by pickIO. It is used further down only when the outcome was Ok, which is why
        // the rows with a wrong item return early.
        Havrel::IOBase *io = nullptr;
        QCOMPARE(int(ConditionRows::pickIO(type, item.get(), &io)), pick);
        if (pick != int(ConditionRows::Pick::Ok))
            return;
        std::unique_ptr<Havrel::Condition> condition = ConditionRows::make(type, io);
        QVERIFY(condition);
        QCOMPARE(condition->type, type);
        QVERIFY(condition->trigger);
        if (type == 1) {
            QCOMPARE(condition->inputs.size(), size_t(1));
            QCOMPARE(condition->inputs[0], io);
            // Operators and values are kept per IO id, so they are looked up with the id of the
            // row's item, for example "input_0".
            QCOMPARE(condition->operators.get(sid), std::string("=="));
            const std::string *stored = condition->values.find(sid);
            // First compares whether an entry exists with whether one is expected. Only then is
            // the pointer read, so "temp", which expects none, never dereferences null.
            QCOMPARE(stored != nullptr, !value.isNull());
            if (stored)
                QCOMPARE(QString::fromStdString(*stored), value);
        } else {
            // An output event keeps its IO, operator and value in fields of its own and not in the
            // maps by id. The default value is "changed" whatever the output is, so the value
            // column of the table is not read for type 4.
            QCOMPARE(condition->output, io);
            QCOMPARE(condition->outputOperator, std::string("=="));
            QCOMPARE(condition->outputValue, std::string("changed"));
        }
    }

    void startScriptAndOtherTypes()
    {
        // Start and script conditions refer to no IO, so make accepts null for these two types and
        // still returns a condition.
        for (int type : {2, 3}) {
            std::unique_ptr<Havrel::Condition> condition = ConditionRows::make(type, nullptr);
            QVERIFY(condition);
            QVERIFY(condition->inputs.empty());
            QVERIFY(!condition->output);
            QVERIFY(condition->trigger);
        }
        // Types 0 and 5 lie just outside the range of known types and give null even with a valid
        // IO. Type 1 is known but cannot be made without one.
        QVERIFY(!ConditionRows::make(0, input("input_0")));
        QVERIFY(!ConditionRows::make(5, input("input_0")));
        QVERIFY(!ConditionRows::make(1, nullptr));
        // An input item without IO warns.
        QTreeWidgetItemInput bare(nullptr);
        Havrel::IOBase *io = nullptr;
        // The two bare items give different outcomes: an input item without its IO counts as a
        // wrong item, while an output item without its IO is reported as NoIO.
        QCOMPARE(ConditionRows::pickIO(1, &bare, &io), ConditionRows::Pick::WrongItem);
        QTreeWidgetItemOutput bareOutput(nullptr);
        QCOMPARE(ConditionRows::pickIO(4, &bareOutput, &io), ConditionRows::Pick::NoIO);
    }

    // Inputs and outputs are accepted; an unknown identifier ends the drop with
    // false and keeps what came before it.
    void drops()
    {
        ConditionTreeWidget tree;
        // The tree does not add conditions by itself on a drop. It emits ioDropped once per
        // accepted identifier, and the spy counts these signals.
        QSignalSpy spy(&tree, &ConditionTreeWidget::ioDropped);
        std::unique_ptr<QMimeData> data(urls({"input_0", "output_0", "intern_0"}));
        QVERIFY(tree.dropMimeData(nullptr, 0, data.get(), Qt::CopyAction));
        QCOMPARE(spy.count(), 3);
        // The signals follow the order of the URLs in the payload.
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("input_0"));

        spy.clear();
        // "input_4" is signalled, "nosuch" stops the loop, and "input_0" after it is never
        // reached. This gives one signal together with a false result.
        data.reset(urls({"input_4", "nosuch", "input_0"}));
        QVERIFY(!tree.dropMimeData(nullptr, 0, data.get(), Qt::MoveAction));
        QCOMPARE(spy.count(), 1);

        QMimeData text;
        text.setText("input_0");
        QVERIFY(tree.dropMimeData(nullptr, 0, &text, Qt::CopyAction)); // no URL, nothing added
        // A null payload is refused, unlike a payload without URLs, which counts as handled.
        QVERIFY(!tree.dropMimeData(nullptr, 0, nullptr, Qt::CopyAction));
    }

    void movesAndDeletes()
    {
        Havrel::Rule *lights = ruleNamed("Lights");
        Havrel::Condition *a = lights->conditions[0];
        Havrel::Condition *b = lights->conditions[1];
        Havrel::Condition *c = lights->conditions[2];
        // The last argument is true for up and false for down. The first entry cannot go up, the
        // last cannot go down, and indexes outside the list or a null rule are refused. The order
        // is compared afterwards to show that a refused move changes nothing.
        QVERIFY(!ConditionRows::move(lights, 0, true));
        QVERIFY(!ConditionRows::move(lights, 2, false));
        QVERIFY(!ConditionRows::move(lights, 3, true));
        QVERIFY(!ConditionRows::move(lights, -1, false));
        QVERIFY(!ConditionRows::move(nullptr, 0, false));
        QCOMPARE(lights->conditions, (std::vector<Havrel::Condition *>{a, b, c}));
        // Starting from a, b, c, moving index 0 down swaps a and b and gives b, a, c. Moving index
        // 2 up then swaps a and c and gives b, c, a.
        QVERIFY(ConditionRows::move(lights, 0, false));
        QCOMPARE(lights->conditions, (std::vector<Havrel::Condition *>{b, a, c}));
        QVERIFY(ConditionRows::move(lights, 2, true));
        QCOMPARE(lights->conditions, (std::vector<Havrel::Condition *>{b, c, a}));

        QVERIFY(!ConditionRows::remove(lights, 3));
        QVERIFY(!ConditionRows::remove(lights, -1));
        // Index 1 now holds c, because of the moves above. After this only a and b are compared,
        // and c must not be dereferenced any more.
        QVERIFY(ConditionRows::remove(lights, 1));
        QCOMPARE(lights->conditions, (std::vector<Havrel::Condition *>{b, a}));
    }

    // Rows are tied to entries by position only: a row past the list, of another
    // tree or already removed has no entry.
    void rowIndexChecks()
    {
        ConditionTreeWidget tree;
        ConditionTreeWidget other;
        for (int i = 0; i < 3; ++i)
            new QTreeWidgetItem(&tree);
        auto *foreign = new QTreeWidgetItem(&other);
        // The last argument is the number of entries behind the tree. Row 1 of three is valid, but
        // row 2 with only two entries is past the list and gives -1.
        QCOMPARE(RuleRows::entryIndex(&tree, tree.topLevelItem(1), 3), 1);
        QCOMPARE(RuleRows::entryIndex(&tree, tree.topLevelItem(2), 2), -1);
        QCOMPARE(RuleRows::entryIndex(&tree, foreign, 3), -1);
        QCOMPARE(RuleRows::entryIndex(&tree, nullptr, 3), -1);
        // Taking an item out of the tree hands it to the caller, so it has no position left and
        // must be deleted here.
        QTreeWidgetItem *gone = tree.takeTopLevelItem(0);
        QCOMPARE(RuleRows::entryIndex(&tree, gone, 3), -1);
        delete gone;
    }

    // ---- On the editor page ----

    void pageAddConditions()
    {
        Page p;
        FormRules &page = p.page;
        Havrel::Rule *lights = ruleNamed("Lights");
        // The page selects the first rule by itself, so the tests need not pick "Lights" before
        // they edit it.
        QCOMPARE(page.getCurrentRule(), lights);
        QTreeWidget *tree = page.conditionTree();
        QCOMPARE(tree->topLevelItemCount(), 3);

        // addCondition gets no IO passed to it; it reads the home tree's current item, so this
        // must be set first.
        page.homeTree()->setCurrentItem(p.homeItemOf(input("input_0")));
        // Clears the flag so that the check further down proves that adding the condition set it,
        // and not something done while the page was being built.
        page.setProjectModified(false);
        page.addCondition(1);
        QCOMPARE(lights->conditions.size(), size_t(4));
        QCOMPARE(lights->conditions[3]->inputs[0], input("input_0"));
        QCOMPARE(lights->conditions[3]->values.get("input_0"), std::string("true"));
        QCOMPARE(tree->topLevelItemCount(), 4);
        QCOMPARE(tree->currentItem(), tree->topLevelItem(3));
        QVERIFY(page.isProjectModified());
        // Its form is open on it.
        QVERIFY(page.formConditionStd()->isVisible());
        QCOMPARE(page.formConditionStd()->condition(), lights->conditions[3]);
        QCOMPARE(page.formConditionStd()->item(), tree->topLevelItem(3));

        // A room is no input, nor an output.
        page.homeTree()->setCurrentItem(page.homeTree()->topLevelItem(0));
        // The prompt comes up inside addCondition, so its text has to be announced before the
        // call.
        ScriptedPrompts::expect(QStringLiteral("You must select an input."));
        page.addCondition(1);
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("You must select an input."));
        QCOMPARE(UiPrompt::lastRecord().title, QStringLiteral("Havrel Installer"));
        ScriptedPrompts::expect(QStringLiteral("You must select an output."));
        page.addCondition(4);
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("You must select an output."));
        QCOMPARE(lights->conditions.size(), size_t(4));

        // A start condition needs no IO, so it is added although a room is still selected in the
        // home tree.
        page.addCondition(2);
        QCOMPARE(lights->conditions.size(), size_t(5));
        QVERIFY(page.formConditionStart()->isVisible());
        QCOMPARE(tree->topLevelItem(4)->text(0), QStringLiteral("Start"));
        // An unknown type adds nothing and, unlike a wrong item, is not announced as a prompt
        // here.
        page.addCondition(7);
        QCOMPARE(lights->conditions.size(), size_t(5));

        // Without a current rule nothing is made.
        page.rulesTree()->setCurrentItem(nullptr);
        // Type 3 needs no IO either, so the missing rule is the only thing that can keep this
        // condition from being made.
        page.addCondition(3);
        QCOMPARE(lights->conditions.size(), size_t(5));

        // What the page added is written and read back.
        QTemporaryDir dir;
        QVERIFY(saveAndReload(dir));
        // The rule is looked up by name again, because reloading builds the project anew and the
        // earlier pointer may no longer be used.
        QCOMPARE(ruleNamed("Lights")->conditions.size(), size_t(5));
    }

    // A drop adds a condition made from the home tree's current item.
    void pageDrop()
    {
        Page p;
        FormRules &page = p.page;
        page.homeTree()->setCurrentItem(p.homeItemOf(input("input_4")));
        // dropMimeData is protected in QTreeWidget, so the test needs the derived type to call it
        // directly.
        auto *tree = static_cast<ConditionTreeWidget *>(page.conditionTree());
        std::unique_ptr<QMimeData> data(urls({"input_4"}));
        QVERIFY(tree->dropMimeData(nullptr, 0, data.get(), Qt::CopyAction));
        Havrel::Rule *lights = ruleNamed("Lights");
        QCOMPARE(lights->conditions.size(), size_t(4));
        QCOMPARE(lights->conditions[3]->inputs[0], input("input_4"));
        QCOMPARE(tree->topLevelItem(3)->data(0, First).toString(), QStringLiteral("Kitchen switch"));

        // The same through the view's own drop handling, with the home tree's payload.
        page.show();
        // The view needs a real size and layout before a position in its viewport means anything.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        std::unique_ptr<QMimeData> payload(HomeTreeWidget::ioMimeData(input("input_4")));
        // Three pixels above the bottom edge, below the last row, so that the drop falls on the
        // empty area.
        const QPoint below(5, tree->viewport()->height() - 3);
        // Enter, move and drop are sent to the viewport in the order a real drag produces them,
        // since the view prepares its drop state in the earlier steps. The payload belongs to the
        // test and must live until the last event is handled.
        QDragEnterEvent enter(below, Qt::CopyAction, payload.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(below, Qt::CopyAction, payload.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree->viewport(), &move);
        QVERIFY(move.isAccepted());
        QDropEvent drop(below, Qt::CopyAction, payload.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree->viewport(), &drop);
        QCOMPARE(lights->conditions.size(), size_t(5));
        QCOMPARE(tree->topLevelItemCount(), 5);
    }

    void pageMove()
    {
        Page p;
        FormRules &page = p.page;
        Havrel::Rule *lights = ruleNamed("Lights");
        Havrel::Condition *a = lights->conditions[0];
        Havrel::Condition *b = lights->conditions[1];
        Havrel::Condition *c = lights->conditions[2];
        QTreeWidget *tree = page.conditionTree();
        tree->setCurrentItem(tree->topLevelItem(0));
        page.on_bt_condition_up_clicked();
        QCOMPARE(lights->conditions, (std::vector<Havrel::Condition *>{a, b, c}));
        QVERIFY(page.isProjectModified()); // also when nothing moved
        // The row is fetched again and not kept from before, because the page may have replaced
        // the items when it rewrote the tree.
        tree->setCurrentItem(tree->topLevelItem(0));
        page.on_bt_condition_down_clicked();
        // Moving row 0 down turns a, b, c into b, a, c, so "Ceiling" must now be the first row and
        // "Wall switch" the second.
        QCOMPARE(lights->conditions, (std::vector<Havrel::Condition *>{b, a, c}));
        // The rows were written again from the rule.
        QCOMPARE(tree->topLevelItemCount(), 3);
        QCOMPARE(tree->topLevelItem(0)->data(0, First).toString(), QStringLiteral("Ceiling"));
        QCOMPARE(tree->topLevelItem(1)->data(0, First).toString(), QStringLiteral("Wall switch"));
    }

    // The question names the remembered row, and that row goes, even when the
    // current row is another one.
    void pageDeleteNamedRow()
    {
        Page p;
        FormRules &page = p.page;
        Havrel::Rule *lights = ruleNamed("Lights");
        Havrel::Condition *a = lights->conditions[0];
        Havrel::Condition *b = lights->conditions[1];
        Havrel::Condition *c = lights->conditions[2];
        QTreeWidget *tree = page.conditionTree();
        tree->setCurrentItem(tree->topLevelItem(0));
        // The remembered row is set to 1 while the current row is 0. If the page deleted the
        // current row, a would be missing from the list and not b.
        page.conditionItem = tree->topLevelItem(1);
        UiPrompt::queueButton(QMessageBox::Yes);
        page.deleteItemCondition();
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("Are you sure to delete the item \"Ceiling\""));
        QCOMPARE(lights->conditions, (std::vector<Havrel::Condition *>{a, c}));
        QCOMPARE(tree->topLevelItemCount(), 2);
        // The item behind this pointer is gone with its row, so the page must forget it or a later
        // delete would use a dangling pointer.
        QVERIFY(!page.conditionItem);

        // Start conditions show nothing between the quotes.
        page.conditionItem = tree->topLevelItem(1);
        UiPrompt::queueButton(QMessageBox::No);
        page.setProjectModified(false);
        page.deleteItemCondition();
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("Are you sure to delete the item \"\""));
        QCOMPARE(lights->conditions.size(), size_t(2));
        QVERIFY(!page.isProjectModified()); // No from the menu path
        QVERIFY(b);

        // No from the button still marks the project modified.
        tree->setCurrentItem(tree->topLevelItem(0));
        UiPrompt::queueButton(QMessageBox::No);
        page.on_bt_condition_del_clicked();
        QVERIFY(page.isProjectModified());
        QCOMPARE(lights->conditions.size(), size_t(2));
    }

    // A row with no entry behind it (the trees out of step) is left alone.
    void pageStaleRows()
    {
        Page p;
        FormRules &page = p.page;
        Havrel::Rule *lights = ruleNamed("Lights");
        QTreeWidget *tree = page.conditionTree();
        // A fourth row for a rule with three conditions: its index 3 is one past the last entry.
        auto *stray = new QTreeWidgetItem(tree);
        page.setProjectModified(false);
        tree->setCurrentItem(stray);
        page.on_tree_condition_itemClicked(stray, 0);
        QVERIFY(!page.isProjectModified());
        QVERIFY(!page.formConditionStd()->isVisible());
        page.conditionItem = stray;
        UiPrompt::queueButton(QMessageBox::Yes);
        page.deleteItemCondition();
        QCOMPARE(lights->conditions.size(), size_t(3));
        // The button works on the current row, so with a stray row it must not touch the rule
        // either.
        page.on_bt_condition_down_clicked();
        QCOMPARE(lights->conditions.size(), size_t(3));

        // A click on a real row opens its form and marks the project modified.
        page.setProjectModified(false);
        tree->setCurrentItem(tree->topLevelItem(0));
        page.on_tree_condition_itemClicked(tree->topLevelItem(0), 0);
        QVERIFY(page.isProjectModified());
        QVERIFY(page.formConditionStd()->isVisible());
        QCOMPARE(page.formConditionStd()->condition(), lights->conditions[0]);
    }

    void pageContextMenu()
    {
        Page p;
        FormRules &page = p.page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTreeWidget *tree = page.conditionTree();
        Havrel::Rule *lights = ruleNamed("Lights");
        const QPoint point = tree->visualItemRect(tree->topLevelItem(0)).center();
        // The menu and the question that follows both run inside showPopup_condition, so the two
        // answers are queued before it is called.
        UiPrompt::queueMenuEntry(QStringLiteral("Delete"));
        UiPrompt::queueButton(QMessageBox::Yes);
        page.showPopup_condition(point);
        QCOMPARE(lights->conditions.size(), size_t(2));
        // The standard condition in row 0 was deleted, which moves the output event to the front.
        QCOMPARE(lights->conditions[0]->type, int(Havrel::Condition::Output));
        // Off the rows no menu opens.
        const int asked = UiPrompt::history().size();
        page.showPopup_condition(QPoint(5, tree->viewport()->height() - 3));
        QCOMPARE(UiPrompt::history().size(), asked);
    }

    void clearItemsDropsRowDelegates()
    {
        ConditionTreeWidget tree;
        new QTreeWidgetItem(&tree);
        new QTreeWidgetItem(&tree);
        // A QPointer turns null when its object is deleted, which is how the test sees that
        // clearItems destroyed the delegate.
        QPointer<QStyledItemDelegate> rowDelegate = new QStyledItemDelegate;
        // Qt does not take ownership of a row delegate, and it stays set for the row number even
        // after the items are gone. Without the cleanup, the next item to land in row 1 would be
        // drawn with it.
        tree.setItemDelegateForRow(1, rowDelegate);
        QAbstractItemDelegate *treeDelegate = tree.itemDelegate();
        tree.clearItems();
        QCOMPARE(tree.topLevelItemCount(), 0);
        QVERIFY(rowDelegate.isNull());
        // Only delegates of single rows go; the one for the whole tree has to survive, since the
        // rows written next depend on it.
        QCOMPARE(tree.itemDelegate(), treeDelegate);
    }
};

QTEST_MAIN(TestConditionTree)
#include "tst_conditiontree.moc"

// Action rows, the defaults of new actions, drops, moves and deletes, on the
// ruleside fixture project.

#include "ruleside_page.h"

#include "ruleforms/formactionmail.h"
#include "ruleforms/formactionstd.h"

#include "widgets/twolineitemdelegate.h"
#include "editor/actiontreewidget.h"
#include "editor/treeitems.h"
#include "model/iobase.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace RuleSide;

namespace {

// Two-line cells hold their lines under these roles, while plain cells are read through text(). An
// invalid value under First therefore shows that a cell is in its plain form.
constexpr int First = TwoLineItemDelegate::FirstLineRole;
constexpr int Second = TwoLineItemDelegate::SecondLineRole;

} // namespace

// Tests the row functions directly on the model first, then the same operations through the page,
// where the selection, the prompts and the modified flag also take part.
class TestActionTree : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, and loading clears the old project
    // first. Changes made by one test don't reach the next, and model pointers must not be kept
    // between tests.
    void init() { QVERIFY(load()); }
    void cleanupTestCase() { clearProject(); }

    void treeSetup()
    {
        ActionTreeWidget tree;
        verifyEntryTreeSetup(tree);
    }

    // Follows a standard action through its forms: a fixed value, a value taken from another IO, a
    // value IO that can't be found, and no output at all.
    void standardRows()
    {
        ActionTreeWidget tree;
        tree.setColumnCount(2);
        Havrel::Rule *lights = ruleNamed("Lights");
        QTreeWidgetItem *row = addRow(tree, lights->actions[0]);
        QCOMPARE(row->data(0, First).toString(), QStringLiteral("Ceiling"));
        QCOMPARE(row->data(0, Second).toString(), QStringLiteral("Lounge"));
        QCOMPARE(row->text(1), QStringLiteral("toggle"));
        QCOMPARE(row->toolTip(1), QStringLiteral("Output: WODigital - Lounge"));
        QCOMPARE(row->statusTip(0), QStringLiteral("Output: WODigital - Lounge"));
        QVERIFY(row->flags() & Qt::ItemIsEditable);
        QCOMPARE(row->sizeHint(0), QSize(0, 25));

        // The value of another IO, on two lines; then plain again.
        Havrel::Action *byVariable = lights->actions[1];
        row = addRow(tree, byVariable);
        QCOMPARE(row->data(0, First).toString(), QStringLiteral("Kitchen light"));
        QCOMPARE(row->data(0, Second).toString(), QStringLiteral("Kitchen"));
        QCOMPARE(row->data(1, First).toString(), QStringLiteral("Level"));
        QCOMPARE(row->data(1, Second).toString(), QStringLiteral("Lounge"));
        // The key is the id of the action's output and the value is the id of the IO to read from.
        // No IO has the id "nosuch_3", so the lookup fails when the row is written again.
        byVariable->valueVars.add("output_3", "nosuch_3");
        // Must come before the write: the expected warning is registered in advance, and the test
        // fails if it never arrives.
        QTest::ignoreMessage(QtWarningMsg, "Rule action uses an unknown IO id as value: \"nosuch_3\"");
        // Writes into the same row on purpose. The "Level" and "Lounge" lines from the previous
        // write have to be removed, not just left beside an empty text.
        ActionRows::write(row, byVariable);
        QVERIFY(!row->data(1, First).isValid());
        QCOMPARE(row->text(1), QString());

        // An action without outputs has no name to show and no value to edit, so its row carries
        // no first line and is not editable.
        Havrel::Action empty(Havrel::Action::Standard);
        row = addRow(tree, &empty);
        QVERIFY(!row->data(0, First).isValid());
        QVERIFY(!(row->flags() & Qt::ItemIsEditable));
    }

    // Types 2 to 5 each have a fixed text in the first column. Types 0 and 6 lie just outside the
    // known range and must leave both columns empty.
    void otherTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("touch"); // touchscreen action
        QTest::addColumn<QString>("camera");
        QTest::addColumn<QString>("column0");
        QTest::addColumn<QString>("column1");
        QTest::newRow("mail") << 2 << "" << "" << "EMail" << "";
        QTest::newRow("script") << 3 << "" << "" << "Script" << "";
        QTest::newRow("push") << 5 << "" << "" << "Push Notification" << "";
        // No camera in the project has the id "cam_9", so the placeholder name is shown;
        // knownCamera() covers the case where the id is found.
        QTest::newRow("unknown camera") << 4 << "view_camera" << "cam_9" << "Touchscreen"
                                        << "View camera 'UNKNOWN Camera!'";
        QTest::newRow("other touch") << 4 << "show_page" << "" << "Touchscreen"
                                     << "Unknown Touchscreen action!";
        QTest::newRow("type 0") << 0 << "" << "" << "" << "";
        QTest::newRow("type 6") << 6 << "" << "" << "" << "";
    }
    void otherTypes()
    {
        QFETCH(int, type);
        QFETCH(QString, touch);
        QFETCH(QString, camera);
        QFETCH(QString, column0);
        QFETCH(QString, column1);
        ActionTreeWidget tree;
        tree.setColumnCount(2);
        Havrel::Action action(type);
        action.touchscreenAction = touch.toStdString();
        action.touchscreenCamera = camera.toStdString();
        QTreeWidgetItem *row = addRow(tree, &action);
        QCOMPARE(row->text(0), column0);
        QCOMPARE(row->text(1), column1);
    }

    void knownCamera()
    {
        Params params;
        params.add("name", "Porch");
        params.add("type", "Axis");
        Havrel::IOBase *camera = Havrel::RoomList::instance()->createCamera(params, room(0));
        QVERIFY(camera);
        ActionTreeWidget tree;
        tree.setColumnCount(2);
        Havrel::Action action(Havrel::Action::Touchscreen);
        action.touchscreenAction = "view_camera";
        // The id is assigned on creation, so it is read back from the camera instead of being
        // written out here.
        action.touchscreenCamera = camera->param("id");
        QCOMPARE(addRow(tree, &action)->text(1), QStringLiteral("View camera 'Porch'"));
    }

    // A null QString in the value column means that no default may be stored at all, which is
    // different from storing an empty one. The lights, shutters and var_bool get "toggle"; var_int
    // and var_string get nothing.
    void newActions_data()
    {
        QTest::addColumn<QString>("itemKind");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("pick");
        QTest::addColumn<QString>("value");
        const int ok = int(ActionRows::Pick::Ok);
        const int wrong = int(ActionRows::Pick::WrongItem);
        QTest::newRow("light") << "output" << "output_0" << ok << "toggle";
        QTest::newRow("shutter") << "output" << "output_1" << ok << "toggle";
        QTest::newRow("smart shutter") << "output" << "output_2" << ok << "toggle";
        QTest::newRow("var_bool") << "output" << "intern_1" << ok << "toggle";
        QTest::newRow("var_int") << "output" << "intern_0" << ok << QString();
        QTest::newRow("var_string") << "output" << "intern_2" << ok << QString();
        QTest::newRow("input") << "input" << "input_0" << wrong << QString();
        QTest::newRow("room") << "room" << "" << wrong << QString();
    }
    void newActions()
    {
        QFETCH(QString, itemKind);
        QFETCH(QString, id);
        QFETCH(int, pick);
        QFETCH(QString, value);
        const std::string sid = id.toStdString();
        // The item belongs to no tree, so the test owns it and frees it itself.
        std::unique_ptr<QTreeWidgetItem> item;
        if (itemKind == "input")
            item.reset(new QTreeWidgetItemInput(input(sid.c_str())));
        else if (itemKind == "output")
            item.reset(new QTreeWidgetItemOutput(output(sid.c_str())));
        else
            item.reset(new QTreeWidgetItemRoom(room(0)));
        Havrel::IOBase *io = nullptr;
        QCOMPARE(int(ActionRows::pickIO(item.get(), &io)), pick);
        // Input and room items end here, because there is no output to build an action from.
        if (pick != int(ActionRows::Pick::Ok))
            return;
        std::unique_ptr<Havrel::Action> action = ActionRows::make(1, io);
        QCOMPARE(action->outputs, std::vector<Havrel::IOBase *>{io});
        const std::string *stored = action->values.find(sid);
        // Checks the presence of the entry before its text: for intern_0 the value is null, so
        // find() must return a null pointer, while output_0 must have an entry that reads
        // "toggle".
        QCOMPARE(stored != nullptr, !value.isNull());
        if (stored)
            QCOMPARE(QString::fromStdString(*stored), value);
    }

    // A scenario is created as an input, yet it can be the target of an action, and its default is
    // "true" instead of "toggle".
    void scenarioAndOtherTypes()
    {
        Params params;
        params.add("name", "Movie");
        params.add("type", "Scenario");
        Havrel::IOBase *scenario = Havrel::RoomList::instance()->createInput(params, room(1));
        QVERIFY(scenario);
        QCOMPARE(ActionRows::make(1, scenario)->values.get(scenario->param("id")), std::string("true"));
        // These types work without an IO. Type 1 does need one, so it yields null below, as do the
        // unknown types 0 and 6.
        for (int type = 2; type <= 5; ++type) {
            std::unique_ptr<Havrel::Action> action = ActionRows::make(type, nullptr);
            QVERIFY(action);
            QVERIFY(action->outputs.empty());
        }
        QVERIFY(!ActionRows::make(0, nullptr));
        QVERIFY(!ActionRows::make(6, nullptr));
        QVERIFY(!ActionRows::make(1, nullptr));
        // An output item that holds no IO is told apart from an item of the wrong kind: the result
        // is NoIO, not WrongItem.
        QTreeWidgetItemOutput bare(nullptr);
        Havrel::IOBase *io = nullptr;
        QCOMPARE(ActionRows::pickIO(&bare, &io), ActionRows::Pick::NoIO);
    }

    // Only outputs: an identifier that only an input has is refused.
    void drops()
    {
        ActionTreeWidget tree;
        QSignalSpy spy(&tree, &ActionTreeWidget::ioDropped);
        QMimeData data;
        // Each URL is just an IO id. Both ids belong to outputs, so the single drop sends
        // ioDropped twice.
        data.setUrls({QUrl("output_0"), QUrl("intern_0")});
        QVERIFY(tree.dropMimeData(nullptr, 0, &data, Qt::CopyAction));
        QCOMPARE(spy.count(), 2);
        spy.clear();
        QMimeData inputOnly;
        inputOnly.setUrls({QUrl("input_0")});
        QVERIFY(!tree.dropMimeData(nullptr, 0, &inputOnly, Qt::CopyAction));
        QCOMPARE(spy.count(), 0);
    }

    // ---- On the editor page ----

    void pageAddActions()
    {
        // No rule is selected by the test: once filled, the page already shows "Lights", as the
        // count of two actions below confirms.
        Page p;
        FormRules &page = p.page;
        Havrel::Rule *lights = ruleNamed("Lights");
        QTreeWidget *tree = page.actionTree();
        QCOMPARE(tree->topLevelItemCount(), 2);
        // addAction(1) takes its IO from the current item of the home tree, so the selection has
        // to be made before the call.
        page.homeTree()->setCurrentItem(p.homeItemOf(output("output_1")));
        page.addAction(1);
        QCOMPARE(lights->actions.size(), size_t(3));
        QCOMPARE(lights->actions[2]->values.get("output_1"), std::string("toggle"));
        // The new row becomes the current one and its form opens on the stored action itself, not
        // on a copy.
        QCOMPARE(tree->currentItem(), tree->topLevelItem(2));
        QVERIFY(page.formActionStd()->isVisible());
        QCOMPARE(page.formActionStd()->action(), lights->actions[2]);

        page.homeTree()->setCurrentItem(p.homeItemOf(input("input_0")));
        // The prompt is announced before the call that raises it. The refused action must leave
        // the rule at three actions.
        ScriptedPrompts::expect(QStringLiteral("You must select an output."));
        page.addAction(1);
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("You must select an output."));
        QCOMPARE(lights->actions.size(), size_t(3));
        page.addAction(2); // needs no IO
        QCOMPARE(lights->actions.size(), size_t(4));
        QVERIFY(page.formActionMail()->isVisible());
        QCOMPARE(tree->topLevelItem(3)->text(0), QStringLiteral("EMail"));
        // Unknown types add nothing, neither below the range nor above it.
        page.addAction(0);
        page.addAction(6);
        QCOMPARE(lights->actions.size(), size_t(4));

        QTemporaryDir dir;
        QVERIFY(saveAndReload(dir));
        // Reloading replaces the whole project, so the rule is looked up by name again instead of
        // going through the earlier pointer.
        QCOMPARE(ruleNamed("Lights")->actions.size(), size_t(4));
        QCOMPARE(ruleNamed("Lights")->actions[2]->values.get("output_1"), std::string("toggle"));
    }

    void pageDrop()
    {
        Page p;
        FormRules &page = p.page;
        // The dropped id is also made the current home item, so the selection and the drop data
        // agree on output_3.
        page.homeTree()->setCurrentItem(p.homeItemOf(output("output_3")));
        auto *tree = static_cast<ActionTreeWidget *>(page.actionTree());
        QMimeData data;
        data.setUrls({QUrl("output_3")});
        // Goes through the tree's own drop handler, so this covers the path from the signal to the
        // page adding the action as third row.
        QVERIFY(tree->dropMimeData(nullptr, 0, &data, Qt::MoveAction));
        QCOMPARE(ruleNamed("Lights")->actions.size(), size_t(3));
        QCOMPARE(tree->topLevelItem(2)->data(0, First).toString(), QStringLiteral("Kitchen light"));
    }

    void pageMoveAndDelete()
    {
        Page p;
        FormRules &page = p.page;
        Havrel::Rule *lights = ruleNamed("Lights");
        Havrel::Action *a = lights->actions[0];
        Havrel::Action *b = lights->actions[1];
        QTreeWidget *tree = page.actionTree();
        tree->setCurrentItem(tree->topLevelItem(1));
        // Moving row 1 up turns {a, b} into {b, a}, and the row texts have to follow the model.
        page.on_bt_action_up_clicked();
        QCOMPARE(lights->actions, (std::vector<Havrel::Action *>{b, a}));
        QCOMPARE(tree->topLevelItem(0)->data(0, First).toString(), QStringLiteral("Kitchen light"));
        tree->setCurrentItem(tree->topLevelItem(1));
        // The last row can't go further down, so the order stays {b, a}.
        page.on_bt_action_down_clicked();
        QCOMPARE(lights->actions, (std::vector<Havrel::Action *>{b, a}));

        // The remembered row goes, not the current one.
        tree->setCurrentItem(tree->topLevelItem(1));
        // The current row holds a and the remembered row holds b. Only a remains afterwards, which
        // shows which of the two was used.
        page.actionItem = tree->topLevelItem(0);
        // The answer has to be queued before the delete, since the question is asked and answered
        // within that call.
        UiPrompt::queueButton(QMessageBox::Yes);
        page.deleteItemAction();
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("Are you sure to delete the item \"Kitchen light\""));
        QCOMPARE(lights->actions, (std::vector<Havrel::Action *>{a}));
        QCOMPARE(tree->topLevelItemCount(), 1);

        // Clears the flag left by the changes above, so the check below depends on the delete
        // button alone. Answering No keeps the action, but the flag is set all the same.
        page.setProjectModified(false);
        tree->setCurrentItem(tree->topLevelItem(0));
        UiPrompt::queueButton(QMessageBox::No);
        page.on_bt_action_del_clicked();
        QVERIFY(page.isProjectModified());
        QCOMPARE(lights->actions.size(), size_t(1));

        // This row has no action behind it: it sits at index 1 while the rule holds one action.
        // Confirming its deletion must not take away the real action, and the row is used again
        // below.
        auto *stray = new QTreeWidgetItem(tree);
        page.actionItem = stray;
        UiPrompt::queueButton(QMessageBox::Yes);
        page.deleteItemAction();
        QCOMPARE(lights->actions.size(), size_t(1));
        page.setProjectModified(false);
        tree->setCurrentItem(stray);
        // Clicking a row without an action must not mark the project as modified.
        page.on_tree_action_itemClicked(stray, 0);
        QVERIFY(!page.isProjectModified());
    }

    // The last argument is true for up and false for down. The refused cases are the first row
    // going up, the last going down and an index past the end.
    void movesAndDeletes()
    {
        Havrel::Rule *lights = ruleNamed("Lights");
        Havrel::Action *a = lights->actions[0];
        Havrel::Action *b = lights->actions[1];
        QVERIFY(!ActionRows::move(lights, 0, true));
        QVERIFY(!ActionRows::move(lights, 1, false));
        QVERIFY(!ActionRows::move(lights, 2, true));
        QVERIFY(ActionRows::move(lights, 1, true));
        QCOMPARE(lights->actions, (std::vector<Havrel::Action *>{b, a}));
        Havrel::Rule *triple = ruleNamed("Triple");
        QVERIFY(!ActionRows::move(triple, 0, false)); // a single action never moves
        // Index 2 is one past the end of two actions, so nothing is removed. The order is {b, a}
        // by now, so removing index 0 drops b and leaves a.
        QVERIFY(!ActionRows::remove(lights, 2));
        QVERIFY(ActionRows::remove(lights, 0));
        QCOMPARE(lights->actions, (std::vector<Havrel::Action *>{a}));
    }
};

// Supplies main() with the application object that the widgets need. The moc output is included
// after it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestActionTree)
#include "tst_actiontree.moc"

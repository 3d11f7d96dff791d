/*
 * Drives a complete FormRules page and checks what its trees, menus, popup forms, filters and
 * modified flag show after each step. Rooms and rules live in singletons shared by the tests, so
 * the model and the page are cleared and filled in separate steps, gathered in load(). Choosing a
 * rule fills the condition and action trees; typing in the rule filter hides rows and can move the
 * current rule, which refills those trees. Dialogs are answered by results queued before the call
 * that opens them. Row pointers kept by the page must be dropped when their rows go.
 */
#include "common/scriptedprompts.h"
#include "editor/formrules.h"

#include "widgets/clearlineedit.h"
#include "editor/actiontreewidget.h"
#include "editor/conditiontreewidget.h"
#include "editor/dialogopeners.h"
#include "editor/hometreewidget.h"
#include "editor/treeitems.h"
#include "common/testproject.h"
#include "model/ioxml.h"
#include "model/rulesxml.h"
#include "ruleforms/formactionstd.h"
#include "ruleforms/formconditionstd.h"
#include "widgets/uiprompt.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMetaMethod>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QTreeWidgetItemIterator>
#include <QtTest>

namespace {

// The source directory is built in as a string literal, so the test finds its files from any
// working directory.
QString fixture(const char *file)
{
    return QStringLiteral(HAVREL_SOURCE_DIR "/tests/editor/fixtures/house/") + QLatin1String(file);
}

// Includes filtered rows too, because a filter hides rows and does not remove them; shownRules()
// is the one that leaves them out.
QStringList topTexts(QTreeWidget *tree, int column = 0)
{
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts << tree->topLevelItem(i)->text(column);
    return texts;
}

QStringList shownRules(QTreeWidget *tree)
{
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (!tree->topLevelItem(i)->isHidden())
            texts << tree->topLevelItem(i)->text(1);
    }
    return texts;
}

// Searches all levels, parents before their children, and returns the first row whose text is
// equal in full: "Lamp" does not find "Old lamp". Gives null when there is none.
QTreeWidgetItem *findItem(QTreeWidget *tree, const QString &text)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->text(0) == text)
            return *it;
    }
    return nullptr;
}

} // namespace

class TestFormRules : public QObject
{
    Q_OBJECT

private:
    // Loads the fixture the way the main window does.
    void load(FormRules &page)
    {
        // Both the model and the page are emptied before loading, since either may hold the
        // project of an earlier load. The IOs come before the rules, which refer to them.
        TestProject::clear();
        page.ClearProject();
        QVERIFY(Havrel::loadIOXml(fixture("io.xml")));
        QVERIFY(Havrel::loadRulesXml(fixture("rules.xml")));
        page.PopulateRoomsTree();
        page.PopulateRulesTree();
        // Last, because filling the trees raises the flag.
        page.setProjectModified(false);
    }

private slots:
    void initTestCase()
    {
        // No prompt or dialog may wait for a user here.
        ScriptedPrompts::enable();
    }

    void cleanupTestCase()
    {
        TestProject::clear();
        UiPrompt::setScripted(false);
    }

    void form()
    {
        // The page gets a parent here because its menus then belong to that parent. The window on
        // the stack deletes the page.
        QWidget window;
        auto *page = new FormRules(&window);
        QCOMPARE(page->objectName(), QStringLiteral("FormRules"));
        QCOMPARE(page->size(), QSize(835, 643));
        QCOMPARE(page->windowTitle(), QStringLiteral("Form"));
        QVERIFY(page->styleSheet().contains(QStringLiteral("QFrame .HeaderButton::menu-indicator")));

        // Asks for the base class by name, then casts: a plain QTreeWidget under the right name
        // would fail here.
        QVERIFY(qobject_cast<HomeTreeWidget *>(page->findChild<QTreeWidget *>("tree_home")));
        QVERIFY(qobject_cast<ConditionTreeWidget *>(page->findChild<QTreeWidget *>("tree_condition")));
        QVERIFY(qobject_cast<ActionTreeWidget *>(page->findChild<QTreeWidget *>("tree_action")));
        QVERIFY(page->findChild<ClearLineEdit *>("filterEditHome"));
        QVERIFY(page->findChild<ClearLineEdit *>("filterEditRules"));
        for (const char *name : {"splitter", "splitter_2"})
            QVERIFY(!page->findChild<QSplitter *>(name)->childrenCollapsible());
        QCOMPARE(page->findChild<QSplitter *>("splitter")->count(), 3);

        auto *add = page->findChild<QPushButton *>("ioexplorer_add");
        QCOMPARE(add->text(), QStringLiteral("Add Item   "));
        QCOMPARE(add->property("class").toString(), QStringLiteral("HeaderButton"));
        QCOMPARE(add->menu(), page->addMenu());
        QCOMPARE(page->findChild<QPushButton *>("bt_condition_add")->menu(), page->conditionMenu());
        QCOMPARE(page->findChild<QPushButton *>("bt_action_add")->menu(), page->actionMenu());
        QVERIFY(page->findChild<QPushButton *>("bt_rules_del")->text().isEmpty());
        // The popup forms have labels of the same names, in windows of their own.
        QLabel *conditionsLabel = nullptr;
        for (QLabel *label : page->findChildren<QLabel *>("label_4")) {
            if (label->window() == page->window())
                conditionsLabel = label;
        }
        QVERIFY(conditionsLabel);
        QCOMPARE(conditionsLabel->text(), QStringLiteral("Conditions"));
        QCOMPARE(page->findChild<QFrame *>("frame_5")->property("class").toString(), QStringLiteral("FrameHeader"));

        // The menus hang on the page's parent widget.
        QCOMPARE(page->addMenu()->parent(), static_cast<QObject *>(&window));
        QStringList conditionEntries;
        for (QAction *action : page->conditionMenu()->actions())
            conditionEntries << action->text();
        QCOMPARE(conditionEntries, (QStringList{"Normal Condition", "Condition on output event",
                                                "Condition at start", "Script Condition"}));
        QCOMPARE(page->actionMenu()->actions().size(), 5);
        QCOMPARE(page->addMenu()->actions().first()->text(), QStringLiteral("Room"));

        QTreeWidget *home = page->homeTree();
        QVERIFY(home->isHeaderHidden());
        QCOMPARE(home->minimumWidth(), 280);
        QCOMPARE(home->contextMenuPolicy(), Qt::CustomContextMenu);
        QCOMPARE(home->iconSize(), QSize(24, 24));
        QVERIFY(!home->rootIsDecorated());
        QVERIFY(home->uniformRowHeights());
        QVERIFY(home->isAnimated());
        QVERIFY(!home->expandsOnDoubleClick());
        QTreeWidget *rules = page->rulesTree();
        QCOMPARE(rules->headerItem()->text(0), QStringLiteral("Type"));
        QCOMPARE(rules->headerItem()->text(1), QStringLiteral("Name"));
        QCOMPARE(rules->header()->defaultSectionSize(), 200);
        QTreeWidget *conditions = page->conditionTree();
        QCOMPARE(conditions->columnCount(), 3);
        QVERIFY(conditions->alternatingRowColors());
        QVERIFY(!conditions->header()->stretchLastSection());
        QCOMPARE(conditions->header()->defaultSectionSize(), 180);
        QCOMPARE(page->actionTree()->headerItem()->text(0), QStringLiteral("Output"));

        // The eight popup forms are the page's children, hidden.
        QCOMPARE(page->formConditionStd()->parentWidget(), page);
        QVERIFY(page->formActionStd()->isHidden());

        // One signal and the 47 slots of the page, in their order.
        const QMetaObject *meta = page->metaObject();
        QStringList slotNames;
        int signalCount = 0;
        // methodOffset() skips the methods of the base classes, so only those declared by the page
        // are counted. A slot added to or removed from the page changes the number checked below,
        // and one added at either end changes the names.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Slot)
                slotNames << QString::fromLatin1(method.name());
            else if (method.methodType() == QMetaMethod::Signal)
                ++signalCount;
        }
        QCOMPARE(signalCount, 1);
        QCOMPARE(slotNames.size(), 47);
        QCOMPARE(slotNames.first(), QStringLiteral("addHavrelItem"));
        QCOMPARE(slotNames.last(), QStringLiteral("on_tree_home_currentItemChanged"));
        QVERIFY(meta->indexOfSlot("addHavrelItem(int,int)") >= 0);

        // Constructing fills nothing and emits nothing.
        QCOMPARE(home->topLevelItemCount(), 0);
        QVERIFY(!page->isProjectModified());
    }

    void pageWithoutParentOwnsItsMenus()
    {
        FormRules page;
        QCOMPARE(page.addMenu()->parent(), static_cast<QObject *>(&page));
        QCOMPARE(page.actionMenu()->parent(), static_cast<QObject *>(&page));
    }

    void emptyProject()
    {
        FormRules page;
        TestProject::clear();
        // Filling from an empty model must not count as a change: no room and no rule means no
        // signal.
        QSignalSpy modified(&page, &FormRules::projectModified);
        page.PopulateRoomsTree();
        page.PopulateRulesTree();
        QCOMPARE(page.homeTree()->topLevelItemCount(), 0);
        QCOMPARE(page.rulesTree()->topLevelItemCount(), 0);
        QCOMPARE(page.currentRoom, static_cast<Havrel::Room *>(nullptr));
        QCOMPARE(page.conditionTree()->topLevelItemCount(), 0);
        QCOMPARE(modified.count(), 0);
    }

    void loadedProject()
    {
        FormRules page;
        load(page);
        QTreeWidget *home = page.homeTree();
        QCOMPARE(topTexts(home), (QStringList{"Living", "Salon two", "Garage"}));
        QCOMPARE(home->headerItem()->text(0), QStringLiteral("Home"));
        Havrel::RoomList *rooms = Havrel::RoomList::instance();
        QCOMPARE(page.currentRoom, rooms->getRoom(0));
        QCOMPARE(home->currentItem(), home->topLevelItem(0));
        QCOMPARE(home->topLevelItem(0)->sizeHint(0), QSize(24, 24));
        QCOMPARE(home->topLevelItem(1)->toolTip(0), QStringLiteral("Salon two (Salon)"));

        QTreeWidgetItem *living = home->topLevelItem(0);
        QStringList livingTexts;
        for (int i = 0; i < living->childCount(); ++i)
            livingTexts << living->child(i)->text(0);
        // "Program" is missing from this list because it is a child of the climate device, one
        // level further down.
        QCOMPARE(livingTexts, (QStringList{"Hall", "Web temp", "Shutter", "Away", "Old lamp", "Living climate"}));
        QCOMPARE(living->child(0)->toolTip(0), QStringLiteral("Hall (WIDigitalBP) #3"));
        QCOMPARE(living->child(4)->foreground(0).color(), QColor(Qt::gray));
        QTreeWidgetItem *climate = living->child(5);
        QCOMPARE(climate->toolTip(0), QStringLiteral("Living climate (climate / thermostat)"));
        QTreeWidgetItem *program = findItem(home, QStringLiteral("Program"));
        QVERIFY(dynamic_cast<QTreeWidgetItemProgram *>(program));
        QCOMPARE(program->parent(), climate);
        QCOMPARE(program->childCount(), 2);
        QCOMPARE(program->child(0)->text(0), QStringLiteral("Heating level 1"));
        QVERIFY(!program->isExpanded());
        QVERIFY(climate->isExpanded());
        QCOMPARE(home->topLevelItem(2)->child(0)->toolTip(0), QStringLiteral("Plug (zigbee_plug)"));

        QTreeWidget *rules = page.rulesTree();
        QCOMPARE(topTexts(rules, 0), (QStringList{"Lights", "Climate", "Misc"}));
        QCOMPARE(topTexts(rules, 1), (QStringList{"Evening", "Heat", "Nothing"}));
        QCOMPARE(page.getCurrentRule(), Havrel::RuleList::instance()->get(0));
        // The first rule becomes current when the tree is filled, and this brings in its one
        // condition and one action.
        QCOMPARE(page.conditionTree()->topLevelItemCount(), 1);
        QCOMPARE(page.actionTree()->topLevelItemCount(), 1);
        QVERIFY(!page.isProjectModified());
        QCOMPARE(page.findRoomItem(rooms->getRoom(2)), home->topLevelItem(2));
        QCOMPARE(page.findRoomItem(nullptr), static_cast<QTreeWidgetItemRoom *>(nullptr));
    }

    void modifiedSignal()
    {
        FormRules page;
        QSignalSpy modified(&page, &FormRules::projectModified);
        page.ClearProject();
        QCOMPARE(modified.count(), 1);
        // takeFirst() also removes the record, so the count of 2 below belongs to the two calls
        // alone. The signal goes out on each call, even when the flag already has that value.
        QCOMPARE(modified.takeFirst().at(0).toBool(), false);
        page.setProjectModified(true);
        page.setProjectModified(true);
        QCOMPARE(modified.count(), 2);
        QVERIFY(page.isProjectModified());
        modified.clear();

        load(page);
        // Filling raises the flag once per room, rule and listed row; the loader clears it.
        QVERIFY(modified.count() > 6);
        // Three rooms and three rules account for six signals, the listed rows and load() itself
        // for the rest. The last one must be the false that load() ends with.
        QCOMPARE(modified.last().at(0).toBool(), false);

        // A rule without conditions and actions leaves the flag alone...
        modified.clear();
        QTreeWidget *rules = page.rulesTree();
        rules->setCurrentItem(rules->topLevelItem(2));
        QCOMPARE(modified.count(), 0);
        QCOMPARE(page.conditionTree()->topLevelItemCount(), 0);
        QVERIFY(!page.isProjectModified());
        // ...one with rows raises it.
        rules->setCurrentItem(rules->topLevelItem(1));
        // Two rows are listed for "Heat", and each sends its signal.
        QCOMPARE(modified.count(), 2);
        QVERIFY(page.isProjectModified());
        QCOMPARE(page.conditionTree()->topLevelItem(0)->data(0, Qt::UserRole + 100).toString(),
                 QStringLiteral("Sensor"));
    }

    void conditionClickOpensForm()
    {
        FormRules page;
        load(page);
        QSignalSpy modified(&page, &FormRules::projectModified);
        QTreeWidget *conditions = page.conditionTree();
        QTreeWidgetItem *row = conditions->topLevelItem(0);
        conditions->setCurrentItem(row);
        // The slot is called directly, so the test needs no mouse and no shown page. The click
        // alone already raises the flag, before anything is edited in the form.
        page.on_tree_condition_itemClicked(row, 0);
        QCOMPARE(modified.count(), 1);
        QCOMPARE(page.formConditionStd()->item(), row);
        // The same object, not a copy: the form is given the rule's own condition.
        QCOMPARE(page.formConditionStd()->condition(), Havrel::RuleList::instance()->get(0)->conditions.front());
        page.formConditionStd()->hide();

        // Changing rule empties the rows: the form and the page forget them.
        page.conditionItem = row;
        page.rulesTree()->setCurrentItem(page.rulesTree()->topLevelItem(2));
        QCOMPARE(page.conditionItem, static_cast<QTreeWidgetItem *>(nullptr));
        QCOMPARE(page.formConditionStd()->item(), static_cast<QTreeWidgetItem *>(nullptr));
    }

    void clearProjectForgetsItems()
    {
        FormRules page;
        load(page);
        // These three point at rows that ClearProject() removes; each has to be null afterwards.
        page.contextItem = page.homeTree()->topLevelItem(1);
        page.conditionItem = page.conditionTree()->topLevelItem(0);
        page.actionItem = page.actionTree()->topLevelItem(0);
        TestProject::clear();
        QSignalSpy modified(&page, &FormRules::projectModified);
        page.ClearProject();
        QCOMPARE(modified.count(), 1);
        QCOMPARE(page.currentRoom, static_cast<Havrel::Room *>(nullptr));
        QCOMPARE(page.contextItem, static_cast<QTreeWidgetItem *>(nullptr));
        QCOMPARE(page.conditionItem, static_cast<QTreeWidgetItem *>(nullptr));
        QCOMPARE(page.actionItem, static_cast<QTreeWidgetItem *>(nullptr));
        QCOMPARE(page.homeTree()->topLevelItemCount(), 0);
        QCOMPARE(page.rulesTree()->topLevelItemCount(), 0);
        QCOMPARE(page.conditionTree()->topLevelItemCount(), 0);
    }

    void currentRoom()
    {
        FormRules page;
        load(page);
        Havrel::RoomList *rooms = Havrel::RoomList::instance();
        QTreeWidget *home = page.homeTree();
        // "Lamp" lies in "Salon two", the room at index 1. A row selects the room that it lies in,
        // however deep: "Program" is two levels below Living.
        home->setCurrentItem(findItem(home, QStringLiteral("Lamp")));
        QCOMPARE(page.currentRoom, rooms->getRoom(1));
        home->setCurrentItem(findItem(home, QStringLiteral("Program")));
        QCOMPARE(page.currentRoom, rooms->getRoom(0));
        // Losing the current row does not lose the room: the page keeps the last one, here Living.
        home->setCurrentItem(nullptr);
        QCOMPARE(page.currentRoom, rooms->getRoom(0));
    }

    void homeFilter()
    {
        FormRules page;
        load(page);
        QLineEdit *box = page.findChild<QLineEdit *>("filterEditHome");
        QTreeWidget *home = page.homeTree();
        // Case is ignored and a part of the name or type is enough: "gar" below finds Garage.
        box->setText(QStringLiteral("SALON"));
        // Matches the type "salon" of Living and the name and type of "Salon two".
        QVERIFY(!home->topLevelItem(0)->isHidden());
        QVERIFY(!home->topLevelItem(1)->isHidden());
        QVERIFY(home->topLevelItem(2)->isHidden());
        box->setText(QStringLiteral("gar"));
        QVERIFY(home->topLevelItem(0)->isHidden());
        QVERIFY(!home->topLevelItem(2)->isHidden());
        // Never hides a single IO, whatever its name.
        box->setText(QStringLiteral("liv"));
        // isHidden() tells about the row's own state, so a child of a hidden room still counts as
        // not hidden.
        for (QTreeWidgetItemIterator it(home); *it; ++it) {
            if (!dynamic_cast<QTreeWidgetItemRoom *>(*it))
                QVERIFY(!(*it)->isHidden());
        }
        QCOMPARE(page.currentRoom, Havrel::RoomList::instance()->getRoom(0));
        box->clear();
        for (QTreeWidgetItemIterator it(home); *it; ++it)
            QVERIFY(!(*it)->isHidden());
    }

    void ruleFilter_data()
    {
        // Two kinds of filter. Plain text is looked for in name and type, ignoring case. With
        // input:, output: or inout: in front, in any case, the rest is compared with the
        // identifiers and names of the IOs a rule uses, and for identifiers case and blanks count:
        // input:input_0 finds "Evening", input:Input_0 finds nothing.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("empty") << "" << QStringList{"Evening", "Heat", "Nothing"};
        QTest::newRow("name any case") << "eVEN" << QStringList{"Evening"};
        QTest::newRow("type") << "misc" << QStringList{"Nothing"};
        QTest::newRow("input id") << "input:input_0" << QStringList{"Evening"};
        QTest::newRow("input name") << "input:Sensor" << QStringList{"Heat"};
        QTest::newRow("capital prefix") << "INPUT:input_3" << QStringList{"Heat"};
        QTest::newRow("identifier case") << "input:Input_0" << QStringList{};
        QTest::newRow("blank after colon") << "input: input_0" << QStringList{};
        QTest::newRow("output name") << "Output:Lamp" << QStringList{"Evening"};
        QTest::newRow("output is not input") << "output:input_0" << QStringList{};
        // inout: looks on both sides of a rule, so output_0 is found in "Heat" without saying
        // where it is used.
        QTest::newRow("inout both") << "inout:output_0" << QStringList{"Heat"};
        // A prefix with nothing after it matches no rule, unlike an empty filter, which shows them
        // all.
        QTest::newRow("inout alone") << "inout:" << QStringList{};
        QTest::newRow("prefix without colon") << "input" << QStringList{};
        QTest::newRow("shorter beginning is text") << "inp" << QStringList{};
        // "eve" alone is part of "Evening", but the colon belongs to the text when no known prefix
        // stands before it.
        QTest::newRow("text with colon") << "eve:" << QStringList{};
    }

    void ruleFilter()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        FormRules page;
        load(page);
        QLineEdit *box = page.findChild<QLineEdit *>("filterEditRules");
        box->setText(QStringLiteral("x")); // a change whatever the row's text
        box->setText(text);
        QCOMPARE(box->text(), text);
        QCOMPARE(shownRules(page.rulesTree()), shown);
        if (text.isEmpty())
            return;
        // The filter also moves the current rule: to the first rule still shown, or to none, which
        // empties both detail trees.
        QTreeWidgetItem *current = page.rulesTree()->currentItem();
        if (shown.isEmpty()) {
            QCOMPARE(current, static_cast<QTreeWidgetItem *>(nullptr));
            QCOMPARE(page.conditionTree()->topLevelItemCount(), 0);
            QCOMPARE(page.actionTree()->topLevelItemCount(), 0);
        } else {
            QVERIFY(current);
            QCOMPARE(current->text(1), shown.first());
        }
    }

    void goSelectRule()
    {
        FormRules page;
        load(page);
        QLineEdit *box = page.findChild<QLineEdit *>("filterEditRules");
        page.goSelectRule(); // no context item
        QVERIFY(box->text().isEmpty());

        // For a room only the prefix is written, with no identifier after it; as ruleFilter_data
        // shows, that hides all the rules.
        page.contextItem = page.homeTree()->topLevelItem(1);
        page.goSelectRule();
        QCOMPARE(box->text(), QStringLiteral("inout:"));

        // For an IO or a device the filter gets its identifier: "Hall" is input_0, which leaves
        // "Evening".
        page.contextItem = findItem(page.homeTree(), QStringLiteral("Hall"));
        page.goSelectRule();
        QCOMPARE(box->text(), QStringLiteral("inout:input_0"));
        QCOMPARE(shownRules(page.rulesTree()), QStringList{"Evening"});
        // The same text again does not run the filter again.
        page.rulesTree()->setCurrentItem(page.rulesTree()->topLevelItem(2));
        // QLineEdit sends no change signal for equal text, so the rule picked by hand stays
        // current.
        page.goSelectRule();
        QCOMPARE(page.rulesTree()->currentItem(), page.rulesTree()->topLevelItem(2));

        page.contextItem = findItem(page.homeTree(), QStringLiteral("Plug"));
        page.goSelectRule();
        QCOMPARE(box->text(), QStringLiteral("inout:device_1"));
    }

    // A filter typed before a reload still applies to the refilled trees.
    void filtersSurviveReload()
    {
        FormRules page;
        load(page);
        page.findChild<QLineEdit *>("filterEditHome")->setText(QStringLiteral("gar"));
        page.findChild<QLineEdit *>("filterEditRules")->setText(QStringLiteral("input:Sensor"));
        // load() empties and refills the trees but leaves the filter boxes alone, so their text
        // has to be applied to the new rows.
        load(page);
        QTreeWidget *home = page.homeTree();
        QVERIFY(home->topLevelItem(0)->isHidden());
        QVERIFY(!home->topLevelItem(2)->isHidden());
        QCOMPARE(shownRules(page.rulesTree()), QStringList{"Heat"});
        // The first rule shown becomes current, not row 0, which is hidden.
        QCOMPARE(page.rulesTree()->currentItem()->text(1), QStringLiteral("Heat"));
    }

    void doubleClicks()
    {
        FormRules page;
        load(page);
        QTreeWidget *rules = page.rulesTree();
        rules->setCurrentItem(rules->topLevelItem(1));
        // Each double click opens its properties dialog; cancelled here.
        UiPrompt::queueResult(QDialog::Rejected);
        page.on_tree_rules_itemDoubleClicked(rules->topLevelItem(2), 0);
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("DialogListProperties"));
        // The context item is the tree's current row, 1, and not row 2 that was passed. With a
        // mouse the first press has already made the clicked row current, so both are the same.
        QCOMPARE(page.contextItem, rules->topLevelItem(1));
        QTreeWidgetItem *hall = findItem(page.homeTree(), QStringLiteral("Hall"));
        UiPrompt::queueResult(QDialog::Rejected);
        page.on_tree_home_itemDoubleClicked(hall, 0);
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("DialogIOProperties"));
        // The home tree differs: here the row passed to the slot becomes the context item, though
        // another row is current.
        QCOMPARE(page.contextItem, hall);
    }

    void languageChangeKeepsContents()
    {
        FormRules page;
        load(page);
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers the event before it returns, so the texts can be checked at once.
        // Setting the texts again must not clear the filled trees.
        QCoreApplication::sendEvent(&page, &change);
        QCOMPARE(page.homeTree()->topLevelItemCount(), 3);
        QCOMPARE(page.rulesTree()->headerItem()->text(0), QStringLiteral("Type"));
        // The popup forms have a "label" of their own: the page's is in its header bar.
        QCOMPARE(page.findChild<QFrame *>("frame_5")->findChild<QLabel *>("label")->text(), QStringLiteral("Home"));
        QCOMPARE(page.conditionMenu()->actions().first()->text(), QStringLiteral("Normal Condition"));
    }

    void addWithoutRoom()
    {
        FormRules page;
        TestProject::clear();
        page.ClearProject();
        QSignalSpy modified(&page, &FormRules::projectModified);
        // A room first: a cancelled dialog changes nothing but the flag that the
        // command raises before any dialog.
        DialogOpeners::instance().set(QStringLiteral("DialogNewRoom"),
                                      [](const DialogRequest &) { return DialogOutcome(); });
        // With no room in the project, adding an item asks for a new room first, which is why
        // DialogNewRoom is replaced. A default DialogOutcome stands for Cancel.
        page.addHavrelItem(0, 0);
        // The openers are shared, so the replacement is taken out before another test can meet it.
        DialogOpeners::instance().reset();
        QCOMPARE(modified.count(), 1);
        QCOMPARE(page.homeTree()->topLevelItemCount(), 0);
    }

    void screenshot()
    {
        FormRules page;
        load(page);
        page.resize(1100, 700);
        page.show();
        // The sheet's fonts and colours take effect when the page is shown, so wait for that
        // before reading them.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.rulesTree()->setCurrentItem(page.rulesTree()->topLevelItem(1));
        // The class rules of the sheet hold: dark header bars, white bold titles.
        auto *header = page.findChild<QFrame *>("frame_5");
        const QImage bar = header->grab().toImage();
        // Samples one pixel in the middle, close to the lower edge. Lightness runs from 0 to 255,
        // and below 100 counts as dark.
        QVERIFY(bar.pixelColor(bar.width() / 2, bar.height() - 3).lightness() < 100);
        QVERIFY(header->height() >= 35);
        auto *title = header->findChild<QLabel *>("label");
        QCOMPARE(title->palette().color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY(title->font().bold());
        // The picture is written beside the test program and replaced by the next run.
        const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/formrules.png");
        QVERIFY(page.grab().save(path));
        QVERIFY(QFileInfo(path).size() > 0);
    }
};

QTEST_MAIN(TestFormRules)
#include "tst_formrules.moc"

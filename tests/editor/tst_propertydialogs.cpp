// The property dialogs opened through the editor page's seam on a fixture project:
// what OK writes, that Cancel writes nothing, and that the result survives a save
// and a reload.

#include "common/scriptedprompts.h"
#include "homecmds_fixture.h"

#include "editor/homecommands.h"
#include "iodialogs/dialogioproperties.h"
#include "ioproperties/core/climateprogram.h"
#include "ioproperties/widgetioproperties.h"
#include "model/ioxml.h"
#include "model/rulesxml.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTreeWidgetItemIterator>
#include <QTest>

#include <ctime>

namespace {

// HAVREL_SOURCE_DIR is a string literal set at build time and joined to the path by the compiler,
// so it must be defined for this target.
QString fixture(const char *file)
{
    return QStringLiteral(HAVREL_SOURCE_DIR "/tests/editor/fixtures/house/") + QLatin1String(file);
}

// Pressing the real button makes the dialog run its own checks, which returning Accepted from a
// scripted answer would not show. The dialog must have a buttonBox with an Ok button.
void clickOk(QDialog *dialog)
{
    dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
}

// Fields are found by parameter name: "coeff_a" looks up "edit_coeff_a". The result is null if the
// dialog has no such field.
QLineEdit *lineEdit(QDialog *dialog, const char *param)
{
    return dialog->findChild<QLineEdit *>(QStringLiteral("edit_") + QLatin1String(param));
}

} // namespace

// The tests share one pattern: set the page's context item, queue a function that edits the
// dialog, and run the command that opens it. They then check the model in memory and, where
// something was written, check it again after a save and a reload.
class TestPropertyDialogs : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTreeWidget> tree;
    // The page keeps a pointer to the tree's widget. It is declared after the tree so that it is
    // destroyed first, and the explicit resets follow the same order.
    std::unique_ptr<HomePageState> page;

    // When a test calls this a second time, page and tree must already have been dropped, as
    // reload does, because assigning the new tree deletes the old widget.
    void loadHouse()
    {
        resetProject();
        QVERIFY(Havrel::loadIOXml(fixture("io.xml")));
        QVERIFY(Havrel::loadRulesXml(fixture("rules.xml")));
        tree = std::make_unique<QTreeWidget>();
        page = std::make_unique<HomePageState>(tree.get());
        fillTree(*page);
    }

    // Only the IO file is written and read back, not the rules. Afterwards page and tree are null
    // and the old project is gone, so tests must look up rooms and IOs again and must not use a
    // HomeCommands made on the old page.
    void reload(const QString &folder)
    {
        QString error;
        QVERIFY2(Havrel::saveIOXml(folder + QStringLiteral("/io.xml"), &error), qPrintable(error));
        page.reset();
        tree.reset();
        resetProject();
        QVERIFY(Havrel::loadIOXml(folder + QStringLiteral("/io.xml")));
    }

private slots:
    void initTestCase()
    {
        ScriptedPrompts::enable();
        // In POSIX notation the sign is reversed, so "UTC-2" means two hours ahead of UTC, with no
        // daylight saving. tzset makes the C library pick up the change, and local times no longer
        // depend on the machine's own zone.
        qputenv("TZ", "UTC-2");
        tzset();
    }
    void init() { loadHouse(); }
    void cleanup()
    {
        // The count is read first but compared last, because a failing QCOMPARE returns at once
        // and would skip the clean-up.
        const int pending = UiPrompt::pendingAnswers();
        page.reset();
        tree.reset();
        resetProject();
        QCOMPARE(pending, 0);
    }

    void ioPropertiesOkWritesAndSurvivesReload()
    {
        IOBase *web = RoomList::instance()->findInput("input_1");
        QVERIFY(web);
        // A copy, so that later changes to the IO cannot alter what it is compared with.
        const Params before = web->params();
        HomeCommands commands(*page);

        // Cancel after edits: nothing reaches the IO.
        UiPrompt::queueDialog([](QDialog *dialog) {
            lineEdit(dialog, "name")->setText(QStringLiteral("Not kept"));
            return int(QDialog::Rejected);
        });
        page->setContextItem(itemOf(tree.get(), web));
        commands.showPropertiesItem();
        QCOMPARE(web->params(), before);
        QVERIFY(!page->modified);

        // A refused number keeps the dialog open with a warning; corrected, OK closes it.
        QString dialogName;
        UiPrompt::Record warning;
        int resultAfterWarning = -1;
        // Capturing the locals by reference works because this function runs inside
        // showPropertiesItem, while they are still in scope.
        UiPrompt::queueDialog([&](QDialog *dialog) {
            dialogName = dialog->objectName();
            lineEdit(dialog, "name")->setText(QStringLiteral("Hall temperature"));
            // "1e3" is a valid number in exponent form but not a plain one, so it must be refused.
            // The later value, 1234567.25, must keep all its digits, both in memory and in the
            // saved file.
            lineEdit(dialog, "coeff_a")->setText(QStringLiteral("1e3"));
            // The answer to the warning has to be queued before the click, since the warning opens
            // and is answered within clickOk.
            UiPrompt::queueButton(QMessageBox::Ok);
            clickOk(dialog);
            warning = UiPrompt::lastRecord();
            resultAfterWarning = dialog->result();
            lineEdit(dialog, "coeff_a")->setText(QStringLiteral("1234567.25"));
            clickOk(dialog);
            return dialog->result();
        });
        page->setContextItem(itemOf(tree.get(), web));
        commands.showPropertiesItem();
        QCOMPARE(dialogName, QStringLiteral("DialogIOProperties"));
        QCOMPARE(warning.title, QStringLiteral("Havrel Installer"));
        QCOMPARE(warning.text, QStringLiteral("coeff_a must be a plain number."));
        // A QDialog that has not finished reports 0, which is Rejected, so this value shows that
        // the first OK did not accept the dialog.
        QCOMPARE(resultAfterWarning, int(QDialog::Rejected));
        QCOMPARE(web->param("name"), std::string("Hall temperature"));
        QCOMPARE(web->param("coeff_a"), std::string("1234567.25"));
        // Fields the test did not touch must come through OK unchanged.
        QCOMPARE(web->param("type"), std::string("WebInputTemp"));
        QVERIFY(page->modified);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        reload(folder.path());
        IOBase *again = RoomList::instance()->findInput("input_1");
        QVERIFY(again);
        QCOMPARE(again->param("name"), std::string("Hall temperature"));
        QCOMPARE(again->param("coeff_a"), std::string("1234567.25"));
    }

    // The same edits are made twice, first rejected and then accepted, so the only difference
    // between the two outcomes is how the dialog ended.
    void timeRangesOkSavedCancelDropped()
    {
        IOBase *range = RoomList::instance()->findInput("input_2");
        QVERIFY(range);
        HomeCommands commands(*page);
        const auto addInstantEveryDay = [](QDialog *dialog) {
            dialog->findChild<QPushButton *>(QStringLiteral("addButton"))->click();
            auto *ranges = dialog->findChild<QTreeWidget *>(QStringLiteral("treeRanges"));
            // The row is made current before the time is set and applied, so that the edit goes to
            // the newly added range.
            ranges->setCurrentItem(ranges->topLevelItem(0));
            dialog->findChild<QTimeEdit *>(QStringLiteral("timeEditFixStart"))->setTime(QTime(6, 30));
            dialog->findChild<QPushButton *>(QStringLiteral("pushButtonApply"))->click();
            // The months belong to the whole IO and not to one range, so this edit checks a second
            // value that Cancel must drop.
            dialog->findChild<QCheckBox *>(QStringLiteral("checkBoxAugust"))->setChecked(false);
        };
        UiPrompt::queueDialog([&](QDialog *dialog) {
            addInstantEveryDay(dialog);
            return int(QDialog::Rejected);
        });
        page->setContextItem(itemOf(tree.get(), range));
        commands.itemPlagesHoraires();
        QVERIFY(range->weekdayRanges[0].empty());
        // months holds one bit for each month, and 4095 has all twelve set.
        QCOMPARE(range->months, 4095);
        QVERIFY(!page->modified);

        UiPrompt::queueDialog([&](QDialog *dialog) {
            addInstantEveryDay(dialog);
            return int(QDialog::Accepted);
        });
        // The context item set for the cancelled run is still in place, so it is not set again.
        commands.itemPlagesHoraires();
        QVERIFY(page->modified);
        QCOMPARE(range->weekdayRanges[6].size(), size_t(1));
        // August is the eighth month and therefore bit 7: 4095 - 128 = 3967.
        QCOMPARE(range->months, 4095 & ~(1 << 7));

        QTemporaryDir folder;
        reload(folder.path());
        IOBase *again = RoomList::instance()->findInput("input_2");
        QVERIFY(again);
        QCOMPARE(again->months, 4095 & ~(1 << 7));
        // The one range must have been written for every day of the week. Hours and minutes are
        // stored as text without padding, so half past six is "6" and "30".
        for (const auto &day : again->weekdayRanges) {
            QCOMPARE(day.size(), size_t(1));
            QCOMPARE(day.front().start_hour, std::string("6"));
            QCOMPARE(day.front().start_min, std::string("30"));
            // No end of its own: the end repeats the start.
            QCOMPARE(day.front().end_hour, day.front().start_hour);
            QCOMPARE(day.front().end_min, day.front().start_min);
        }
    }

    // Switching the heating program off removes IOs, so the change passes through two dialogs: the
    // program itself and a preview that has to be confirmed.
    void climateProgramShrinksThroughThePreview()
    {
        Device *climate = RoomList::instance()->findDevice("device_0");
        QVERIFY(climate);
        HomeCommands commands(*page);
        page->setContextItem(itemOf(tree.get(), climate));

        // Cancelled: nothing changes.
        UiPrompt::queueDialog([](QDialog *dialog) {
            dialog->findChild<QCheckBox *>(QStringLiteral("heatProgram"))->setChecked(false);
            return int(QDialog::Rejected);
        });
        commands.editClimateProgram();
        QVERIFY(!page->modified);
        QVERIFY(RoomList::instance()->findInput("input_2"));

        // Program off, preview confirmed: the level IOs go, with their tree rows.
        UiPrompt::queueDialog([](QDialog *dialog) {
            dialog->findChild<QCheckBox *>(QStringLiteral("heatProgram"))->setChecked(false);
            // This is the preview's answer. It is queued while the first dialog is still open
            // because pressing OK opens the preview before the click returns.
            UiPrompt::queueResult(QDialog::Accepted);
            dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
            return dialog->result();
        });
        page->setContextItem(itemOf(tree.get(), climate));
        commands.editClimateProgram();
        QVERIFY(page->modified);
        QVERIFY(!RoomList::instance()->findInput("input_2"));
        // The iterator visits rows at every depth and yields null at the end, so a leftover row is
        // found wherever it hangs in the tree.
        for (QTreeWidgetItemIterator it(tree.get()); *it; ++it)
            QVERIFY((*it)->text(0) != QLatin1String("Level one range"));

        QTemporaryDir folder;
        reload(folder.path());
        // The old pointer belonged to the project that reload discarded, so the device is looked
        // up afresh.
        climate = RoomList::instance()->findDevice("device_0");
        QVERIFY(climate);
        QCOMPARE(climateLevelCount(climate, 0), 0);
        QVERIFY(!RoomList::instance()->findInput("input_2"));
        // The links to the removed level IOs must be gone from the file too, leaving only the
        // temperature link.
        QCOMPARE(climate->links.size(), size_t(1));
        QCOMPARE(climate->links.front().role, std::string("temperature"));
    }

    void roomPropertiesRenameAndHits()
    {
        Room *living = RoomList::instance()->rooms.at(0);
        HomeCommands commands(*page);
        // Edits one property through the nested input dialog: it selects the row whose first
        // column equals the key, queues the text, then presses Modify. The queueing must come
        // before the click, which opens the input dialog and waits for its answer. The key has to
        // exist, since value(0) is null when nothing matches.
        const auto modify = [](QDialog *dialog, const char *key, const QString &text) {
            auto *list = dialog->findChild<QTreeWidget *>(QStringLiteral("treeProperties"));
            list->setCurrentItem(list->findItems(QLatin1String(key), Qt::MatchExactly).value(0));
            UiPrompt::queueDialog([text](QDialog *input) {
                static_cast<QInputDialog *>(input)->setTextValue(text);
                return int(QDialog::Accepted);
            });
            dialog->findChild<QPushButton *>(QStringLiteral("modifyButton"))->click();
        };
        UiPrompt::Record refusal;
        int resultAfterRefusal = -1;
        UiPrompt::queueDialog([&](QDialog *dialog) {
            auto *ok = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
            modify(dialog, "name", QStringLiteral("Living")); // back to itself: no duplicate
            // The input dialog takes any text; the value is only refused when OK is pressed on the
            // properties dialog.
            modify(dialog, "hits", QStringLiteral("lots"));
            UiPrompt::queueButton(QMessageBox::Ok);
            ok->click();
            refusal = UiPrompt::lastRecord();
            resultAfterRefusal = dialog->result();
            // The same dialog is corrected and accepted, so this also shows that a refusal leaves
            // it usable.
            modify(dialog, "hits", QStringLiteral("12"));
            modify(dialog, "name", QStringLiteral("Lounge"));
            ok->click();
            return dialog->result();
        });
        page->setContextItem(itemOf(tree.get(), living));
        commands.showPropertiesItem();
        QCOMPARE(refusal.text, QStringLiteral("The hits of a room must be a whole number."));
        QCOMPARE(resultAfterRefusal, int(QDialog::Rejected)); // stayed open
        QCOMPARE(living->name, std::string("Lounge"));
        QCOMPARE(living->hits, 12);
        QVERIFY(page->modified);

        QTemporaryDir folder;
        reload(folder.path());
        QCOMPARE(RoomList::instance()->rooms.at(0)->name, std::string("Lounge"));
        QCOMPARE(RoomList::instance()->rooms.at(0)->hits, 12);

        // Renamed back to itself only: accepted, not a duplicate of itself.
        loadHouse();
        // The earlier commands object refers to a page that reload destroyed, so a new one is made
        // for the freshly loaded house.
        HomeCommands reloaded(*page);
        living = RoomList::instance()->rooms.at(0);
        UiPrompt::queueDialog([&](QDialog *dialog) {
            modify(dialog, "name", QStringLiteral("Living"));
            dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
            return dialog->result();
        });
        page->setContextItem(itemOf(tree.get(), living));
        reloaded.showPropertiesItem();
        // Pressing OK marks the page as modified even though the name ends up the same.
        QVERIFY(page->modified);
        QCOMPARE(living->name, std::string("Living"));
    }

    void readOnlyOffersClose()
    {
        IOBase *web = RoomList::instance()->findInput("input_1");
        // With false as second argument the dialog only displays the IO. It is built directly
        // here, without the page or a queued answer.
        DialogIOProperties dialog(web, false);
        auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        // Comparing the whole set of buttons also rules out an Ok or Cancel beside Close.
        QCOMPARE(box->standardButtons(), QDialogButtonBox::StandardButtons(QDialogButtonBox::Close));
        QVERIFY(!lineEdit(&dialog, "name")->isEnabled());
        // Close has the reject role, so a caller never takes a read-only visit for an accepted
        // edit.
        box->button(QDialogButtonBox::Close)->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestPropertyDialogs)
#include "tst_propertydialogs.moc"

// The time range editor: rows per distinct range, load, apply, add, delete and
// months, in a fixed time zone.

#include "ioproperties/dialogedittimerange.h"

#include "app/widgets/twolineitemdelegate.h"
#include "model/iobase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QTreeWidget>

#include <ctime>
#include <memory>

namespace {

// Edits the time ranges of one IO through the editor's widgets, then reads the result from the
// IO's weekdayRanges and months. init makes a fresh IO for each test; a test fills its days before
// building the dialog, which loads them. One row stands for one distinct range, however many days
// hold it, so tests address ranges by row and days by check box. Apply and delete work on the
// dialog's own state, and nothing reaches the IO until saveTimeRange. Times are kept as text, so
// fixedRange takes strings: "7" and "07" are different ranges.
TimeRange fixedRange(const char *sh, const char *sm, const char *eh, const char *em)
{
    // The seconds and both types keep the defaults of TimeRange. A row for 7:30 therefore reads
    // 07:30:00.
    TimeRange r;
    r.start_hour = sh;
    r.start_min = sm;
    r.end_hour = eh;
    r.end_min = em;
    return r;
}

// Built directly and owned by the test, outside any room, so there is no room list to clear
// afterwards.
std::unique_ptr<Havrel::IOBase> timeRangeIO()
{
    Params params;
    params.add("type", "InPlageHoraire");
    params.add("id", "input_7");
    params.add("name", "Schedule");
    return std::make_unique<Havrel::IOBase>(params, "time_range", 0, Havrel::IOBase::InputKind, "");
}

// The values 0 to 6 index both weekdayRanges and the check box names in day(), so their order must
// not change.
enum Day { Mon, Tue, Wed, Thu, Fri, Sat, Sun };

} // namespace

class TestDialogEditTimeRange : public QObject
{
    Q_OBJECT

    std::unique_ptr<Havrel::IOBase> io;

    static QTreeWidget *tree(DialogEditTimeRange &d) { return d.findChild<QTreeWidget *>(QStringLiteral("treeRanges")); }
    static QString line(DialogEditTimeRange &d, int row, int which)
    {
        // The two lines of a row are stored under the delegate's own roles in column 0, so text()
        // would not be the way to read them. A value of which other than 1 means the second line.
        return tree(d)->topLevelItem(row)->data(0, which == 1 ? TwoLineItemDelegate::FirstLineRole
                                                              : TwoLineItemDelegate::SecondLineRole).toString();
    }
    static QCheckBox *box(DialogEditTimeRange &d, const char *name)
    {
        return d.findChild<QCheckBox *>(QLatin1String(name));
    }
    static QCheckBox *day(DialogEditTimeRange &d, int index)
    {
        // In the order of Day, Monday first. The index is not checked and must lie between 0 and
        // 6.
        const char *names[] = {"checkBoxMonday", "checkBoxTuesday", "checkBoxWednesday", "checkBoxThursday",
                               "checkBoxFriday", "checkBoxSaturday", "checkBoxSunday"};
        return box(d, names[index]);
    }
    // Making a row current loads its range into the fields. Apply and delete rebuild the rows, so
    // a row has to be selected again after either of them.
    static void select(DialogEditTimeRange &d, int row) { tree(d)->setCurrentItem(tree(d)->topLevelItem(row)); }
    static void apply(DialogEditTimeRange &d) { d.findChild<QPushButton *>(QStringLiteral("pushButtonApply"))->click(); }
    template <typename T>
    static T *child(DialogEditTimeRange &d, const char *name)
    {
        return d.findChild<T *>(QLatin1String(name));
    }

private slots:
    void initTestCase()
    {
        // POSIX counts the offset westwards, so UTC-2 means two hours ahead of UTC, with no summer
        // time. tzset() makes the C library read the variable again, and it has to happen before
        // any sunrise is computed.
        qputenv("TZ", "UTC-2");
        tzset();
    }
    // Assigning frees the IO of the previous test; the dialog that pointed to it went out of scope
    // with that test.
    void init() { io = timeRangeIO(); }

    void sharedRangeLoadsAndMoves()
    {
        const TimeRange evening = fixedRange("7", "30", "22", "0");
        for (int d : {Mon, Wed, Fri})
            io->weekdayRanges[d].push_back(evening);
        // Start and end are equal, which makes this an instant: its row says Execute and has no
        // second line.
        io->weekdayRanges[Tue].push_back(fixedRange("8", "0", "8", "0"));
        DialogEditTimeRange dialog(io.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Time Range Editor"));
        // Four stored ranges give two rows: the three equal ones share the first, found on Monday,
        // and Tuesday's makes the second.
        QCOMPARE(tree(dialog)->topLevelItemCount(), 2);
        QCOMPARE(line(dialog, 0, 1), QStringLiteral("Start at 07:30:00"));
        QCOMPARE(line(dialog, 0, 2), QStringLiteral("Stop at 22:00:00"));
        QCOMPARE(line(dialog, 1, 1), QStringLiteral("Execute at 08:00:00"));
        QVERIFY(line(dialog, 1, 2).isEmpty());
        // No row is current yet, so there is no range for the fields to edit.
        QVERIFY(!child<QWidget>(dialog, "groupBoxRange")->isEnabled());

        select(dialog, 0);
        QVERIFY(child<QWidget>(dialog, "groupBoxRange")->isEnabled());
        for (int d = Mon; d <= Sun; ++d)
            QCOMPARE(day(dialog, d)->isChecked(), d == Mon || d == Wed || d == Fri);
        QVERIFY(box(dialog, "checkBoxEndTime")->isChecked());
        QCOMPARE(child<QTimeEdit>(dialog, "timeEditFixStart")->time(), QTime(7, 30));
        QCOMPARE(child<QTimeEdit>(dialog, "timeEditFixEnd")->time(), QTime(22, 0));

        for (int d : {Mon, Wed, Fri})
            day(dialog, d)->setChecked(false);
        // The range moves from three days to Tuesday, which already holds another one.
        day(dialog, Tue)->setChecked(true);
        apply(dialog);
        // Apply also drops the selection, which disables the fields again.
        QVERIFY(!child<QWidget>(dialog, "groupBoxRange")->isEnabled());
        QCOMPARE(tree(dialog)->topLevelItemCount(), 2);
        // Nothing reaches the IO before saving.
        QCOMPARE(io->weekdayRanges[Mon].size(), size_t(1));
        // Called directly, since the dialog is never run. This is the step that copies the edited
        // days to the IO.
        dialog.saveTimeRange();
        QVERIFY(io->weekdayRanges[Mon].empty());
        QVERIFY(io->weekdayRanges[Wed].empty());
        QVERIFY(io->weekdayRanges[Fri].empty());
        // Appended at the end of the day it moved to, texts without leading zeros.
        QCOMPARE(io->weekdayRanges[Tue].size(), size_t(2));
        QCOMPARE(io->weekdayRanges[Tue][1], evening);
    }

    void distinctRowsAndEqualRanges()
    {
        io->weekdayRanges[Mon].push_back(fixedRange("7", "0", "9", "0"));
        io->weekdayRanges[Tue].push_back(fixedRange("07", "0", "9", "0")); // a leading zero: another row
        io->weekdayRanges[Wed].push_back(fixedRange("10", "0", "11", "0"));
        io->weekdayRanges[Wed].push_back(fixedRange("10", "0", "11", "0"));
        DialogEditTimeRange dialog(io.get());
        // The equal pair on Wednesday shares one row; Monday and Tuesday differ in text and get
        // one each.
        QCOMPARE(tree(dialog)->topLevelItemCount(), 3);
        select(dialog, 2);
        // Deleting a row takes one matching range from each of its days, not all of them, so one
        // of Wednesday's two remains.
        dialog.findChild<QPushButton *>(QStringLiteral("delButton"))->click();
        dialog.saveTimeRange();
        QCOMPARE(io->weekdayRanges[Wed].size(), size_t(1)); // one of the two equal ones
        QCOMPARE(io->weekdayRanges[Mon].size(), size_t(1));
    }

    void applyWithoutEndMakesAnInstant()
    {
        io->weekdayRanges[Thu].push_back(fixedRange("6", "0", "7", "0"));
        DialogEditTimeRange dialog(io.get());
        select(dialog, 0);
        box(dialog, "checkBoxEndTime")->setChecked(false);
        QVERIFY(!child<QWidget>(dialog, "frameEnd")->isEnabled());
        apply(dialog);
        QCOMPARE(line(dialog, 0, 1), QStringLiteral("Execute at 06:00:00"));
        dialog.saveTimeRange();
        const TimeRange &r = io->weekdayRanges[Thu].at(0);
        // An instant is stored as an end equal to the start: the old end of 7:00 is overwritten
        // with 6:00.
        QCOMPARE(r.end_hour, std::string("6"));
        QCOMPARE(r.end_type, 0);
        QVERIFY(!r.hasEnd());
    }

    void sunStartMeetingAFixedEndTodayKeepsItsEnd()
    {
        // A fixed end set to today's sunrise: the two meet today only.
        TimeRange probe;
        probe.start_type = TimeRange::Sunrise;
        probe.start_offset = 0;
        const int sunrise = probe.startSecondsToday();
        TimeRange r = probe;
        r.end_type = TimeRange::Fixed;
        r.end_offset = 1;
        // Splits the seconds since midnight into clock parts. For example, 20000 gives 5 hours,
        // 2000 / 60 = 33 minutes and 20 seconds.
        r.end_hour = std::to_string(sunrise / 3600);
        r.end_min = std::to_string(sunrise % 3600 / 60);
        r.end_sec = std::to_string(sunrise % 60);
        // Confirms the premise: the start computed from the sun and the fixed end agree to the
        // second today.
        QVERIFY(r.isZeroLengthToday());
        io->weekdayRanges[Sat].push_back(r);
        DialogEditTimeRange dialog(io.get());
        const QTime clock = QTime(0, 0).addSecs(sunrise);
        QCOMPARE(line(dialog, 0, 1), QStringLiteral("Start at Sunrise (%1)").arg(clock.toString(QStringLiteral("HH:mm:ss"))));
        QCOMPARE(line(dialog, 0, 2), QStringLiteral("Stop at ") + clock.toString(QStringLiteral("HH:mm:ss")));

        select(dialog, 0);
        // The length is zero today, but start and end are of different types and will drift apart
        // on other days. Reading this range as an instant would lose its end.
        QVERIFY(box(dialog, "checkBoxEndTime")->isChecked());
        QCOMPARE(child<QComboBox>(dialog, "comboTypeStart")->currentIndex(), 1);
        QCOMPARE(child<QComboBox>(dialog, "comboSunStart")->currentIndex(), 0);
        // Index 0 is the exact sun time, so there is no offset to edit.
        QVERIFY(!child<QTimeEdit>(dialog, "timeEditOffsetStart")->isEnabled());
        QCOMPARE(child<QTimeEdit>(dialog, "timeEditFixEnd")->time(), clock);
        // Loading and applying without an edit must not alter any part of the range, which the
        // comparison of the whole value checks.
        apply(dialog); // unchanged
        dialog.saveTimeRange();
        QCOMPARE(io->weekdayRanges[Sat].at(0), r);
    }

    void sunRowTexts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("factor");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("prefix");
        // The factor 0 makes the stored 30 minutes irrelevant, so no offset appears in the text.
        QTest::newRow("exact sunset") << 2 << 0 << "30" << "Execute at Sunset (";
        // A factor of 1 shows its offset even when that is zero, which sets it apart from the
        // exact time.
        QTest::newRow("sunrise plus nothing") << 1 << 1 << "0" << "Execute at Sunrise +00:00 (";
        // The prefixes stop at the bracket because the clock time after it depends on the day the
        // test runs.
        QTest::newRow("noon minus") << 3 << -1 << "30" << "Execute at Noon -30:00 (";
    }

    void sunRowTexts()
    {
        QFETCH(int, kind);
        QFETCH(int, factor);
        QFETCH(QString, minutes);
        QFETCH(QString, prefix);
        TimeRange r;
        // Start and end are set alike to make an instant, so the row has one line.
        r.start_type = r.end_type = kind;
        r.start_offset = r.end_offset = factor;
        r.start_min = r.end_min = minutes.toStdString();
        io->weekdayRanges[Sun].push_back(r);
        DialogEditTimeRange dialog(io.get());
        QVERIFY2(line(dialog, 0, 1).startsWith(prefix), qPrintable(line(dialog, 0, 1)));
        QVERIFY(line(dialog, 0, 2).isEmpty());
    }

    void exactSunTimeStoresFactorZero()
    {
        io->weekdayRanges[Mon].push_back(fixedRange("6", "0", "6", "0"));
        DialogEditTimeRange dialog(io.get());
        select(dialog, 0);
        // The entries of this combo box follow the type constants, so the constant serves as the
        // index.
        child<QComboBox>(dialog, "comboTypeStart")->setCurrentIndex(TimeRange::Sunset);
        child<QComboBox>(dialog, "comboSunStart")->setCurrentIndex(0);
        // An offset left over in the field must not be stored for an exact time: the hour is
        // expected as 0, neither this 1 nor the earlier 6.
        child<QTimeEdit>(dialog, "timeEditOffsetStart")->setTime(QTime(1, 0));
        apply(dialog);
        dialog.saveTimeRange();
        const TimeRange &r = io->weekdayRanges[Mon].at(0);
        QCOMPARE(r.start_type, int(TimeRange::Sunset));
        QCOMPARE(r.start_offset, 0);
        QCOMPARE(r.start_hour, std::string("0"));
    }

    void addedRows()
    {
        io->weekdayRanges[Mon].push_back(fixedRange("6", "0", "7", "0"));
        // 4095 has the lowest twelve bits set, one for each month.
        io->months = 4095;
        DialogEditTimeRange dialog(io.get());
        auto *add = dialog.findChild<QPushButton *>(QStringLiteral("addButton"));
        auto *del = dialog.findChild<QPushButton *>(QStringLiteral("delButton"));
        del->click(); // no current row: nothing
        QCOMPARE(tree(dialog)->topLevelItemCount(), 1);
        add->click();
        add->click();
        QCOMPARE(tree(dialog)->topLevelItemCount(), 3);
        QCOMPARE(line(dialog, 1, 1), QStringLiteral("New empty range..."));
        QCOMPARE(line(dialog, 1, 2), QStringLiteral("Click to edit"));
        // Adding leaves nothing selected, so a new row must be picked before it can be edited.
        QVERIFY(!tree(dialog)->currentItem());

        // Deleting a new row touches no day; the refill drops every unapplied new row.
        select(dialog, 2);
        del->click();
        QCOMPARE(tree(dialog)->topLevelItemCount(), 1);

        // The refill left one row, so the new one is at index 1.
        add->click();
        select(dialog, 1);
        QCOMPARE(child<QTimeEdit>(dialog, "timeEditFixStart")->time(), QTime(0, 0));
        QVERIFY(!box(dialog, "checkBoxEndTime")->isChecked());
        for (int d = Mon; d <= Sun; ++d)
            QVERIFY(day(dialog, d)->isChecked());
        apply(dialog);
        dialog.saveTimeRange();
        for (int d = Mon; d <= Sun; ++d) {
            // New ranges are appended, so the last one of each day is the one just applied. Its
            // isNew mark must be gone, as it stands only for a row not yet applied.
            const TimeRange &last = io->weekdayRanges[d].back();
            QCOMPARE(last, TimeRange());
            QVERIFY(!last.isNew);
        }
        QCOMPARE(io->weekdayRanges[Mon].size(), size_t(2));
    }

    void addThenOkChangesOnlyMonths()
    {
        io->weekdayRanges[Mon].push_back(fixedRange("6", "0", "7", "0"));
        io->months = 4095;
        DialogEditTimeRange dialog(io.get());
        for (QCheckBox *month : dialog.findChildren<QCheckBox *>())
            if (month->objectName() == QLatin1String("checkBoxJanuary") || month->objectName() == QLatin1String("checkBoxDecember"))
                QVERIFY(month->isChecked());
        // This row is never applied, so saving has to ignore it and leave the days as they were.
        dialog.findChild<QPushButton *>(QStringLiteral("addButton"))->click();
        box(dialog, "checkBoxJanuary")->setChecked(false);
        box(dialog, "checkBoxDecember")->setChecked(false);
        dialog.saveTimeRange();
        // January is bit 0 and December bit 11: 4095 - 1 - 2048 = 2046.
        QCOMPARE(io->months, 4095 & ~1 & ~(1 << 11));
        QCOMPARE(io->weekdayRanges[Mon].size(), size_t(1));
        for (int d = Tue; d <= Sun; ++d)
            QVERIFY(io->weekdayRanges[d].empty());

        // Bit 5 alone is June. A second dialog is needed because the first one loaded the months
        // when it was built.
        io->months = 1 << 5;
        DialogEditTimeRange june(io.get());
        QVERIFY(box(june, "checkBoxJune")->isChecked());
        QVERIFY(!box(june, "checkBoxJuly")->isChecked());
    }
};

// Defines its own main(), so these tests run as a separate program and the time zone set above
// does not reach the others.
QTEST_MAIN(TestDialogEditTimeRange)
#include "tst_dialogedittimerange.moc"

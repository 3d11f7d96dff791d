// The time range editor, the climate program dialog and the property list, on
// real widgets.

#include "common/scriptedprompts.h"
#include "widgets/dialogdeleteimpact.h"
#include "widgets/uiprompt.h"
#include "editor/dialogopeners.h"
#include "ioproperties/core/climateprogram.h"
#include "ioproperties/dialogclimateprogram.h"
#include "ioproperties/dialogedittimerange.h"
#include "ioproperties/dialoglistproperties.h"
#include "common/testproject.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QtTest>

#include <ctime>

using namespace TestProject;

namespace {

// Tests build a small project of rooms, IOs and devices, open a dialog on part of it, work its
// child widgets and compare the project with what is expected. Prompts opened on the way take
// their answers from UiPrompt, so an answer is queued before the click or call that opens the
// prompt. Edits stay in the dialog until saveTimeRange(), accept() or getParams() hands them over,
// and several tests look at the project on both sides of that step. The two roles here hold the
// two text lines of a range row.
constexpr int FirstLine = Qt::UserRole + 100;
constexpr int SecondLine = Qt::UserRole + 101;

// Hours and minutes are kept as the given text, with no padding: "7" and "07" make different
// ranges. Seconds, types and offsets keep the defaults of TimeRange.
TimeRange fixedRange(const char *sh, const char *sm, const char *eh, const char *em)
{
    TimeRange range;
    range.start_hour = sh;
    range.start_min = sm;
    range.end_hour = eh;
    range.end_min = em;
    return range;
}

// Finds a child by type and object name. A miss ends the whole run through qFatal, which is why
// callers use the result without a check.
template <typename T>
T *child(QWidget *dialog, const char *name)
{
    T *found = dialog->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// The row texts are read from the item data under FirstLine, in tree order, not from the item's
// display text.
QStringList firstLines(QTreeWidget *tree)
{
    QStringList lines;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        lines << tree->topLevelItem(i)->data(0, FirstLine).toString();
    return lines;
}

// Answers the next text input with a text, or cancels it (null text).
void answerText(const QString &text)
{
    // The text is captured by value because the callback runs later, after answerText() has
    // returned. isNull() keeps two cases apart: QString() cancels the input, while
    // QStringLiteral("") confirms it with an empty text.
    UiPrompt::queueDialog([text](QDialog *dialog) {
        auto *input = qobject_cast<QInputDialog *>(dialog);
        if (!input || text.isNull())
            return int(QDialog::Rejected);
        input->setTextValue(text);
        return int(QDialog::Accepted);
    });
}

} // namespace

// Each test starts from a fresh project with one room and one time range IO, made in init().
// cleanup() then checks the prompts in both directions, so a test must queue exactly as many
// answers as its dialogs ask for.
class TestTimeProgramDialogs : public QObject
{
    Q_OBJECT

private:
    // Both pointers are set again by init() before each test. The room holds the climate devices,
    // and the IO is the one the range editor works on.
    Havrel::Room *living = nullptr;
    Havrel::IOBase *ranges = nullptr;

private slots:
    void initTestCase()
    {
        // tzset() makes the C library read TZ again. With UTC fixed, the times worked out for
        // today do not depend on the zone of the machine.
        qputenv("TZ", "UTC");
        tzset();
        ScriptedPrompts::enable();
    }
    void init()
    {
        clear();
        // cleanup() judges the pending answers and the prompt history, so neither may carry over
        // from the test before.
        UiPrompt::reset();
        living = room("Living", "salon");
        ranges = io(living, "InPlageHoraire", "input_1", "Schedule");
    }
    void cleanup()
    {
        // An answer left in the queue means that an expected prompt never opened. The loop below
        // catches the opposite, a prompt that opened with no answer waiting for it.
        QCOMPARE(UiPrompt::pendingAnswers(), 0);
        for (const UiPrompt::Record &record : UiPrompt::history())
            QVERIFY2(record.answered, qPrintable(record.text));
    }
    void cleanupTestCase() { clear(); }

    // ---- time ranges ----

    void oneRowPerRangeWithItsWeekdays()
    {
        // The same range on days 0, 2 and 4 must come out as one row with Monday, Wednesday and
        // Friday ticked: day 0 is Monday.
        const TimeRange morning = fixedRange("7", "30", "22", "0");
        for (int day : {0, 2, 4})
            ranges->weekdayRanges[day].push_back(morning);
        TimeRange zero = morning;
        zero.start_hour = "07"; // a leading zero makes another range
        ranges->weekdayRanges[1].push_back(zero);
        // One bit per month, twelve in all: 4095 is 4096 - 1, so each month is ticked.
        ranges->months = 4095;
        DialogEditTimeRange dialog(ranges);
        auto *tree = child<QTreeWidget>(&dialog, "treeRanges");
        // Four stored ranges give two rows: the three equal ones share a row, and "07" on Tuesday
        // has its own. The comparison is on the stored text, although both would display as
        // 07:30:00.
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(tree->topLevelItem(0)->data(0, FirstLine).toString(), QStringLiteral("Start at 07:30:00"));
        QCOMPARE(tree->topLevelItem(0)->data(0, SecondLine).toString(), QStringLiteral("Stop at 22:00:00"));
        // Without a current row there is nothing to edit, so the group stays disabled until one is
        // selected, and it is disabled again after an apply.
        QVERIFY(!child<QGroupBox>(&dialog, "groupBoxRange")->isEnabled());
        for (const char *month : {"checkBoxJanuary", "checkBoxDecember"})
            QVERIFY(child<QCheckBox>(&dialog, month)->isChecked());

        tree->setCurrentItem(tree->topLevelItem(0));
        QVERIFY(child<QGroupBox>(&dialog, "groupBoxRange")->isEnabled());
        QVERIFY(child<QCheckBox>(&dialog, "checkBoxMonday")->isChecked());
        QVERIFY(child<QCheckBox>(&dialog, "checkBoxWednesday")->isChecked());
        QVERIFY(child<QCheckBox>(&dialog, "checkBoxFriday")->isChecked());
        QVERIFY(!child<QCheckBox>(&dialog, "checkBoxTuesday")->isChecked());
        QVERIFY(child<QCheckBox>(&dialog, "checkBoxEndTime")->isChecked());
        QCOMPARE(child<QTimeEdit>(&dialog, "timeEditFixStart")->time(), QTime(7, 30));

        // Applied on Tuesday only: it leaves the three days and joins Tuesday's end.
        for (const char *day : {"checkBoxMonday", "checkBoxWednesday", "checkBoxFriday"})
            child<QCheckBox>(&dialog, day)->setChecked(false);
        // Tuesday already holds the "07" range, so the moved one lands at index 1 behind it.
        child<QCheckBox>(&dialog, "checkBoxTuesday")->setChecked(true);
        child<QPushButton>(&dialog, "pushButtonApply")->click();
        QVERIFY(!child<QGroupBox>(&dialog, "groupBoxRange")->isEnabled());
        // Nothing reaches the IO before the opener saves.
        QCOMPARE(ranges->weekdayRanges[0].size(), size_t(1));
        dialog.saveTimeRange();
        QVERIFY(ranges->weekdayRanges[0].empty());
        QVERIFY(ranges->weekdayRanges[2].empty());
        QCOMPARE(ranges->weekdayRanges[1].size(), size_t(2));
        // The hour is written back without the leading zero that the row shows, so it stays equal
        // to other ranges stored as "7".
        QCOMPARE(ranges->weekdayRanges[1][1].start_hour, std::string("7"));
        QCOMPARE(ranges->weekdayRanges[1][1].start_min, std::string("30"));
    }

    void addApplyAndMonths()
    {
        DialogEditTimeRange dialog(ranges);
        auto *tree = child<QTreeWidget>(&dialog, "treeRanges");
        child<QPushButton>(&dialog, "addButton")->click();
        QCOMPARE(firstLines(tree), QStringList({"New empty range..."}));
        QCOMPARE(tree->topLevelItem(0)->data(0, SecondLine).toString(), QStringLiteral("Click to edit"));
        // A new row starts with the days ticked and no end time. The days are not touched below,
        // so the range is expected on all seven.
        tree->setCurrentItem(tree->topLevelItem(0));
        for (const char *day : {"checkBoxMonday", "checkBoxSunday"})
            QVERIFY(child<QCheckBox>(&dialog, day)->isChecked());
        QVERIFY(!child<QCheckBox>(&dialog, "checkBoxEndTime")->isChecked());
        child<QTimeEdit>(&dialog, "timeEditFixStart")->setTime(QTime(8, 0));
        child<QPushButton>(&dialog, "pushButtonApply")->click();
        // Without an end the row reads "Execute at" and its second line is null, where a range
        // with an end has "Stop at".
        QCOMPARE(firstLines(tree), QStringList({"Execute at 08:00:00"}));
        QVERIFY(tree->topLevelItem(0)->data(0, SecondLine).isNull());
        child<QCheckBox>(&dialog, "checkBoxJanuary")->setChecked(false);
        dialog.saveTimeRange();
        for (const auto &day : ranges->weekdayRanges) {
            QCOMPARE(day.size(), size_t(1));
            // A range without an end is stored with its end equal to its start, here 8 and 8, and
            // not with an empty end.
            QCOMPARE(day[0].end_hour, std::string("8"));
        }
        // January is the lowest bit: unticking it turns 4095 into 4094.
        QCOMPARE(ranges->months, 4094);
    }

    void deleteAndCancel()
    {
        // Two equal ranges on the same day also share one row, so the number of rows can be lower
        // than the number of ranges on a day.
        ranges->weekdayRanges[3].push_back(fixedRange("6", "0", "7", "0"));
        ranges->weekdayRanges[3].push_back(fixedRange("6", "0", "7", "0"));
        DialogEditTimeRange dialog(ranges);
        auto *tree = child<QTreeWidget>(&dialog, "treeRanges");
        QCOMPARE(tree->topLevelItemCount(), 1);
        child<QPushButton>(&dialog, "delButton")->click(); // no current row: nothing
        tree->setCurrentItem(tree->topLevelItem(0));
        child<QPushButton>(&dialog, "delButton")->click();
        // One of the two equal ranges goes.
        QCOMPARE(tree->topLevelItemCount(), 1);
        // saveTimeRange() is not called, so the deletion stays inside the dialog and the IO keeps
        // both ranges.
        dialog.reject();
        QCOMPARE(ranges->weekdayRanges[3].size(), size_t(2));
    }

    void sunRangeKeepsItsEnd()
    {
        // A sunrise start with a fixed end at today's sunrise: no length today, but
        // its end is its own and must survive an apply.
        TimeRange probe;
        probe.start_type = TimeRange::Sunrise;
        // With offset 0 the row text goes straight from "Sunrise" to the bracket, with no offset
        // in between, as checked below.
        probe.start_offset = 0;
        const int sunrise = probe.startSecondsToday();
        TimeRange range = probe;
        range.end_type = TimeRange::Fixed;
        range.end_offset = 1;
        // Splits the seconds since midnight into clock parts. For example 20710 gives 20710 / 3600
        // = 5 hours, 20710 / 60 % 60 = 345 % 60 = 45 minutes and 20710 % 60 = 10 seconds, so
        // 05:45:10.
        range.end_hour = std::to_string(sunrise / 3600);
        range.end_min = std::to_string(sunrise / 60 % 60);
        range.end_sec = std::to_string(sunrise % 60);
        // Guards the setup: unless start and end fall on the same second today, the rest would not
        // exercise the case.
        QVERIFY(range.isZeroLengthToday());
        ranges->weekdayRanges[0].push_back(range);

        DialogEditTimeRange dialog(ranges);
        auto *tree = child<QTreeWidget>(&dialog, "treeRanges");
        QVERIFY(tree->topLevelItem(0)->data(0, FirstLine).toString().startsWith(QStringLiteral("Start at Sunrise (")));
        tree->setCurrentItem(tree->topLevelItem(0));
        // The end box is ticked although the length today is zero, since start and end are of
        // different types and drift apart on other days. Two fixed times that are equal count as
        // no end instead.
        QVERIFY(child<QCheckBox>(&dialog, "checkBoxEndTime")->isChecked());
        QCOMPARE(child<QComboBox>(&dialog, "comboTypeStart")->currentIndex(), 1);
        QCOMPARE(child<QComboBox>(&dialog, "comboSunStart")->currentIndex(), 0);
        // Applied with nothing changed, so a difference in the stored range could only come from
        // the trip through the widgets.
        child<QPushButton>(&dialog, "pushButtonApply")->click();
        dialog.saveTimeRange();
        QCOMPARE(ranges->weekdayRanges[0].size(), size_t(1));
        const TimeRange &stored = ranges->weekdayRanges[0][0];
        QCOMPARE(stored.end_type, int(TimeRange::Fixed));
        QCOMPARE(stored.end_hour, range.end_hour);
        QCOMPARE(stored.start_offset, 0);
    }

    void sunOffsetTexts()
    {
        TimeRange range;
        range.start_type = TimeRange::Sunset;
        // The offset supplies the sign and start_min the amount: -1 with "30" reads "-30:00",
        // thirty minutes before sunset.
        range.start_offset = -1;
        range.start_min = "30";
        range.end_hour = "23";
        ranges->weekdayRanges[6].push_back(range);
        TimeRange plus;
        // Start and end are both Noon with the same offset, so this is a single moment and the row
        // reads "Execute at".
        plus.start_type = TimeRange::Noon;
        plus.end_type = TimeRange::Noon;
        ranges->weekdayRanges[6].push_back(plus);
        DialogEditTimeRange dialog(ranges);
        const QStringList lines = firstLines(child<QTreeWidget>(&dialog, "treeRanges"));
        // Only the beginning is compared, up to the bracket; the rest of the line is left open.
        QVERIFY2(lines.at(0).startsWith(QStringLiteral("Start at Sunset -30:00 (")), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(1).startsWith(QStringLiteral("Execute at Noon +00:00 (")), qPrintable(lines.at(1)));
    }

    // ---- the climate program ----

    void climateWithoutProgram()
    {
        // Only "impl" is set, so the values checked below are the dialog's own fallbacks for
        // parameters that are absent.
        Havrel::Device *climate = device(living, "climate", "device_0", "Living", {{"impl", "Thermostat"}});
        DialogClimateProgram dialog(climate, 0);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Time program of \"Living\""));
        QVERIFY(!child<QCheckBox>(&dialog, "heatProgram")->isChecked());
        QCOMPARE(child<QDoubleSpinBox>(&dialog, "heatDefault")->value(), 17.0);
        QCOMPARE(child<QDoubleSpinBox>(&dialog, "coolDefault")->value(), 26.0);
        QCOMPARE(child<QDoubleSpinBox>(&dialog, "minGapSpin")->value(), 2.0);
        auto *enabled = child<QCheckBox>(&dialog, "programEnabledCheck");
        QVERIFY(!enabled->isEnabled());
        QVERIFY(enabled->isChecked());

        // Program on over no levels: ten rows created by the server, count 10 stored.
        child<QCheckBox>(&dialog, "heatProgram")->setChecked(true);
        const QList<QLabel *> notes = dialog.findChildren<QLabel *>();
        // Each matching label adds 1, as a bool counts as 0 or 1. isHidden() is used because the
        // dialog is never shown: isVisible() would be false for all labels, while isHidden() tells
        // only whether the label itself is hidden.
        int created = 0;
        for (QLabel *label : notes)
            created += label->text() == QStringLiteral("Created by the server at its next start") && !label->isHidden();
        QCOMPARE(created, 10);
        // No answer is queued: adding levels removes nothing, so accept() must finish without a
        // question.
        dialog.accept();
        QVERIFY(dialog.modified);
        QCOMPARE(climateLevelCount(climate, 0), 10);
        QVERIFY(dialog.removedIOs.empty());
    }

    void shrinkingAsksFirst()
    {
        Havrel::Device *climate = device(living, "climate", "device_0", "Living", {{"impl", "Thermostat"}});
        // The range and its setpoint are attached to the device under the names of level 1. These
        // two are what must go when the program is switched off.
        Havrel::IOBase *range1 = member(climate, io(living, "InPlageHoraire", "input_2", "Level 1"), "heat_level1");
        Havrel::IOBase *setpoint1 =
            member(climate, io(living, "InternalInt", "intern_1", "Setpoint 1", {{"value", "19.26"}}),
                   "heat_level1_setpoint");
        // The level count is a device parameter of its own, so it has to agree with the members
        // attached above.
        climate->deviceParams.push_back({"heat_levels", "1"});
        // The range is the only condition of this rule, so deleting the range takes the rule with
        // it. The rule count of 0 at the end checks that.
        Havrel::Rule *usesRange = rule("Morning", "Test");
        standardCondition(usesRange, range1);

        DialogClimateProgram dialog(climate, 0);
        // The box shows one decimal, so 19.26 appears as 19.3. The rounding is for display only:
        // after the cancelled accept() the IO still holds "19.26".
        QCOMPARE(child<QDoubleSpinBox>(&dialog, "heatLevel1")->value(), 19.3);
        child<QCheckBox>(&dialog, "heatProgram")->setChecked(false);
        QString subject;
        // Capturing by reference works because the callback runs inside accept() below, while the
        // local is still alive.
        UiPrompt::queueDialog([&](QDialog *confirm) {
            subject = confirm->findChild<QLabel *>() ? confirm->windowTitle() : QString();
            return int(QDialog::Rejected);
        });
        dialog.accept();
        // Cancelled: nothing written, the dialog stays open.
        QVERIFY(!dialog.modified);
        QCOMPARE(climateLevelCount(climate, 0), 1);
        QVERIFY(climate->hasMember(range1));
        QCOMPARE(setpoint1->param("value"), std::string("19.26"));

        // The same dialog is accepted a second time with its edits intact, so the question comes
        // again and needs an answer of its own.
        UiPrompt::queueResult(QDialog::Accepted);
        dialog.accept();
        QVERIFY(dialog.modified);
        // One range and one setpoint, reported so that the caller learns which IOs are gone.
        QCOMPARE(dialog.removedIOs.size(), size_t(2));
        QCOMPARE(climateLevelCount(climate, 0), 0);
        QCOMPARE(Havrel::RuleList::instance()->count(), 0);
    }

    void unchangedWritesNothing()
    {
        Havrel::Device *climate = device(living, "climate", "device_0", "Living",
                                         {{"impl", "Thermostat"}});
        // 35 lies above what the box can hold, so it shows 30.0. An untouched box must not count
        // as an edit, or opening the dialog and pressing OK would turn the stored 35 into 30.
        climate->deviceParams.push_back({"heat_default_setpoint", "35"});
        DialogClimateProgram dialog(climate, 0);
        QCOMPARE(child<QDoubleSpinBox>(&dialog, "heatDefault")->value(), 30.0);
        dialog.accept();
        QVERIFY(!dialog.modified);
        QCOMPARE(deviceParamValue(climate, "heat_default_setpoint", ""), std::string("35"));
    }

    void readOnlyShowsClose()
    {
        Havrel::Device *climate = device(living, "climate", "device_0", "Living", {{"impl", "Thermostat"}});
        // The second argument selects the mode: 0 edits, as in the tests above, and 1 only shows
        // the program.
        DialogClimateProgram dialog(climate, 1);
        auto *box = child<QDialogButtonBox>(&dialog, "buttonBox");
        // Close is the only button, so there is no OK through which an edit could be written.
        QCOMPARE(box->standardButtons(), QDialogButtonBox::StandardButtons(QDialogButtonBox::Close));
        QVERIFY(!child<QCheckBox>(&dialog, "heatProgram")->isEnabled());
        QVERIFY(!child<QDoubleSpinBox>(&dialog, "minGapSpin")->isEnabled());
    }

    void climateThroughOpener()
    {
        Havrel::Device *climate = device(living, "climate", "device_0", "Living", {{"impl", "Thermostat"}});
        // openDialog() comes back only when the dialog is done, so the edit is made in the
        // callback. accept() has to be called there because it is what writes the values to the
        // device.
        UiPrompt::queueDialog([](QDialog *dialog) {
            dialog->findChild<QDoubleSpinBox *>(QStringLiteral("minGapSpin"))->setValue(3.5);
            dialog->accept();
            return int(QDialog::Accepted);
        });
        DialogRequest request;
        request.device = climate;
        const DialogOutcome outcome = openDialog(QStringLiteral("DialogClimateProgram"), request);
        QVERIFY(outcome.accepted);
        QVERIFY(outcome.changed);
        QCOMPARE(deviceParamValue(climate, "program_min_gap", ""), std::string("3.5"));
    }

    // ---- property lists ----

    void roomProperties()
    {
        Params params;
        params.add("name", "Living");
        params.add("type", "salon");
        params.add("hits", "0");
        // Mode 3 is the list of a room, whose set of properties is fixed: values can be changed,
        // but rows are neither added nor removed. generalList() uses mode 0, where both buttons
        // work.
        DialogListProperties dialog(params, 3);
        QVERIFY(!child<QPushButton>(&dialog, "addButton")->isEnabled());
        QVERIFY(!child<QPushButton>(&dialog, "delButton")->isEnabled());
        auto *tree = child<QTreeWidget>(&dialog, "treeProperties");
        // The rows are in alphabetical order and not in the order added: hits, name, type. The
        // fixed indices in this test and the next rely on that.
        QCOMPARE(tree->topLevelItem(2)->text(0), QStringLiteral("type"));
        tree->setCurrentItem(tree->topLevelItem(2));
        // Queued before the click, since the click opens the message box and returns only once it
        // is answered.
        UiPrompt::queueButton(QMessageBox::Ok);
        child<QPushButton>(&dialog, "modifyButton")->click();
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("This property can't be changed!"));

        tree->setCurrentItem(tree->topLevelItem(0));
        // The value is taken as typed. Whether it is a whole number is checked only on OK, so
        // getParams() can hold "12ab" for a while.
        answerText(QStringLiteral("12ab"));
        child<QPushButton>(&dialog, "modifyButton")->click();
        QCOMPARE(dialog.getParams().get("hits"), std::string("12ab"));
        UiPrompt::queueButton(QMessageBox::Ok);
        child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("The hits of a room must be a whole number."));
        // A dialog that was never accepted has the result Rejected, so this shows that OK was
        // refused and the dialog can still be corrected.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // The hits row is still the current one, so the new value replaces "12ab".
        answerText(QStringLiteral("4"));
        child<QPushButton>(&dialog, "modifyButton")->click();
        child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void duplicateRooms()
    {
        Havrel::Room *other = room("Kitchen", "salon");
        // Type and hits now match the parameters below, which leaves the name as the only
        // difference between the two rooms.
        other->hits = 0;
        Params params;
        params.add("name", "Living");
        params.add("type", "salon");
        params.add("hits", "0");

        // Renamed back to its own name: no duplicate of itself.
        DialogListProperties same(params, 3);
        // Tells the duplicate check which room is being edited. That room is in the project under
        // the same name, type and hits, and would otherwise clash with itself.
        same.setEditedRoom(living);
        auto *tree = child<QTreeWidget>(&same, "treeProperties");
        tree->setCurrentItem(tree->topLevelItem(1));
        answerText(QStringLiteral("Living"));
        child<QPushButton>(&same, "modifyButton")->click();
        child<QDialogButtonBox>(&same, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(same.result(), int(QDialog::Accepted));

        // Renamed to another room of the same type and hits: refused.
        DialogListProperties clash(params, 3);
        clash.setEditedRoom(living);
        tree = child<QTreeWidget>(&clash, "treeProperties");
        // Row 1 is the name, between hits and type.
        tree->setCurrentItem(tree->topLevelItem(1));
        answerText(QStringLiteral("Kitchen"));
        child<QPushButton>(&clash, "modifyButton")->click();
        UiPrompt::queueButton(QMessageBox::Ok);
        child<QDialogButtonBox>(&clash, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("This room already exists!"));
        QCOMPARE(clash.result(), int(QDialog::Rejected));
    }

    void generalList()
    {
        Params params;
        params.add("name", "x");
        params.add("type", "y");
        DialogListProperties dialog(params, 0);
        auto *add = child<QPushButton>(&dialog, "addButton");
        const struct {
            const char *name;
            const char *refusal;
        } refusals[] = {{"as_light", "This property name is reserved!"},
                        {"autoscenario_1", "This property name is reserved!"},
                        {"name", "This property already exists!"}};
        for (const auto &refused : refusals) {
            // Each round opens two prompts, the name input and then the refusal, so the answers
            // are queued in that order.
            answerText(QLatin1String(refused.name));
            UiPrompt::queueButton(QMessageBox::Ok);
            add->click();
            QCOMPARE(UiPrompt::lastRecord().text, QLatin1String(refused.refusal));
        }
        // Accepted, then its value input cancelled: it stays with an empty value.
        answerText(QStringLiteral("As_light"));
        // Null, so the second input, the one for the value, is cancelled and not confirmed as
        // empty.
        answerText(QString());
        add->click();
        QVERIFY(dialog.getParams().exists("As_light"));
        QCOMPARE(dialog.getParams().get("As_light"), std::string());

        auto *tree = child<QTreeWidget>(&dialog, "treeProperties");
        // Looked up by its text, because the property just added may have shifted the rows.
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            if (tree->topLevelItem(i)->text(0) == QLatin1String("name"))
                tree->setCurrentItem(tree->topLevelItem(i));
        }
        UiPrompt::queueButton(QMessageBox::Ok);
        child<QPushButton>(&dialog, "delButton")->click();
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("This property cannot be deleted!"));
        // An empty value is refused silently.
        answerText(QStringLiteral(""));
        child<QPushButton>(&dialog, "modifyButton")->click();
        QCOMPARE(dialog.getParams().get("name"), std::string("x"));
    }
};

QTEST_MAIN(TestTimeProgramDialogs)
#include "tst_timeprogramdialogs.moc"

// The climate program dialog on climates built through the model's create
// operations: defaults, level counts up and down with the deletion preview,
// cancel, values written only when changed, read-only and unoffered modes.

#include "ioproperties/dialogclimateprogram.h"

#include "app/widgets/uiprompt.h"
#include "ioproperties/core/climateprogram.h"
#include "ioproperties/wheelguard.h"
#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "model/rulelist.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using Havrel::Device;
using Havrel::IOBase;
using Havrel::RoomList;

namespace {

// Runs the climate program dialog on a climate held by the RoomList singleton, then checks its
// widgets, the climate's parameters and links, and the room's inputs. A test builds the model
// first and the dialog second, since the values shown are loaded from the model. Edits go through
// widgets found by object name and are committed by a click on OK, except time ranges, which are
// stored as soon as their own editor is accepted. Prompts are scripted: an answer must be queued
// before the click that raises the prompt. After each test cleanup empties the singletons and
// fails on answers left over or prompts left unanswered.
struct Climate
{
    // Handed to the RoomList and not deleted here. Both pointers are meant for use only until
    // cleanup clears that list.
    Havrel::Room *room = nullptr;
    Device *device = nullptr;

    // The mode list decides which half of the dialog can be used: "off,heat" leaves cooling greyed
    // out, the default offers both.
    explicit Climate(const char *modes = "off,heat,cool,auto")
    {
        room = new Havrel::Room("Living", "salon");
        RoomList::instance()->addRoom(room);
        Params params;
        params.add("type", "climate");
        params.add("impl", "Thermostat");
        params.add("name", "Living climate");
        device = RoomList::instance()->createDevice(params, room);
        // This is the one device parameter the fixture sets. defaults() relies on that when it
        // counts a single parameter after an unchanged OK.
        setDeviceParamValue(device, "modes", modes);
        // Heating and cooling need an output each to be offered.
        for (const char *role : {"output_heat", "output_cool"}) {
            Params output;
            output.add("type", "WODigital");
            output.add("name", role);
            IOBase *io = RoomList::instance()->createOutput(output, room);
            device->addItem(io);
            // The creation parameters carry no id, so it is read back from the created output; the
            // link can only be made after createOutput.
            device->links.push_back({role, io->param("id"), ""});
        }
    }

    // A program IO made by the room list, made a member and linked under the key.
    IOBase *add(const std::string &key, const char *type, std::initializer_list<std::pair<const char *, const char *>> extra = {})
    {
        Params params;
        params.add("type", type);
        params.add("name", key);
        for (const auto &entry : extra)
            params.add(entry.first, entry.second);
        IOBase *io = RoomList::instance()->createInput(params, room);
        // Membership and link are separate records of the same IO, and the deletion test checks
        // both: the roles left in the links and hasMember for the sensor.
        device->addItem(io);
        device->links.push_back({key, io->param("id"), ""});
        return io;
    }
    // Mode 0 is heating and 1 is cooling, as the heat_levels and cool_levels parameters show;
    // levels count from 1. The role comes from the same key function the model code offers, so the
    // tests do not spell it out.
    IOBase *level(int mode, int n) { return add(climateLevelKey(mode, n), "InPlageHoraire"); }
    // The value is passed as text at creation, so a number finer than the editor shows, such as
    // 19.26, reaches the IO unrounded.
    IOBase *setpoint(int mode, int n, const char *value)
    {
        return add(climateLevelSetpointKey(mode, n), "InternalInt", {{"value", value}});
    }
};

// findChild searches the whole widget tree and gives null when no object has both this type and
// this name. Callers use the result at once, so object names in the dialog are part of what these
// tests depend on.
template <typename T>
T *child(QDialog &dialog, const char *name)
{
    return dialog.findChild<T *>(QLatin1String(name));
}

// Clicking the real button takes the same path as a user. The click is synchronous: a confirmation
// it raises has been answered from the queue by the time this returns.
void clickOk(QDialog &dialog)
{
    child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
}

} // namespace

// Tests keep their dialogs on the stack, so these are destroyed before cleanup clears the model
// they point into.
class TestDialogClimateProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UiPrompt::setScripted(true); }
    void cleanup()
    {
        // The counts are taken before reset() and compared after the singletons are cleared. A
        // failing QCOMPARE returns from the function at once, so comparing earlier would skip the
        // clearing and leave this test's rooms to the next one.
        const int pending = UiPrompt::pendingAnswers();
        const auto history = UiPrompt::history();
        UiPrompt::reset();
        Havrel::RuleList::instance()->clear();
        RoomList::instance()->clear();
        QCOMPARE(pending, 0);
        // The counterpart of the pending check: that one finds a prompt that was expected and did
        // not come, this one a prompt that came with no answer queued.
        for (const UiPrompt::Record &record : history)
            QVERIFY2(record.answered, qPrintable(record.text));
    }

    void defaults()
    {
        // No program IO is linked and no level count is stored, so the numbers below are the
        // dialog's own defaults.
        Climate climate;
        DialogClimateProgram dialog(climate.device, 0);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Time program of \"Living climate\""));
        QVERIFY(!child<QCheckBox>(dialog, "heatProgram")->isChecked());
        QVERIFY(!child<QCheckBox>(dialog, "coolProgram")->isChecked());
        QCOMPARE(child<QDoubleSpinBox>(dialog, "heatDefaultSetpoint")->value(), 17.0);
        QCOMPARE(child<QDoubleSpinBox>(dialog, "coolDefaultSetpoint")->value(), 26.0);
        QCOMPARE(child<QDoubleSpinBox>(dialog, "minGap")->value(), 2.0);
        QCOMPARE(child<QDoubleSpinBox>(dialog, "heatDefaultSetpoint")->suffix(), QStringLiteral(" \u00B0C"));
        // The dialog is never shown, so isVisible() would be false for every label and prove
        // nothing. isVisibleTo() tells whether the label would appear once the dialog does.
        for (QLabel *label : dialog.findChildren<QLabel *>())
            QVERIFY2(!label->text().startsWith(QLatin1String("Level ")) || !label->isVisibleTo(&dialog),
                     qPrintable(label->text()));
        // Without a program_enabled IO there is nothing to switch, so the box is greyed out but
        // still ticked. The deletion test adds that IO and finds the box enabled.
        auto *enabled = child<QCheckBox>(dialog, "programEnabled");
        QVERIFY(!enabled->isEnabled());
        QVERIFY(enabled->isChecked());
        // Setpoint editors do not take the wheel unless focused.
        auto *spin = child<QDoubleSpinBox>(dialog, "heatLevel1Setpoint");
        // A spin box starts with Qt::WheelFocus, where turning the wheel over it is enough to give
        // it focus. StrongFocus leaves only tab and click.
        QCOMPARE(spin->focusPolicy(), Qt::StrongFocus);
        QVERIFY(spin->findChild<WheelGuard *>());

        clickOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isModified());
        QCOMPARE(climate.device->deviceParams.size(), size_t(1)); // only "modes"
    }

    void checkingProgramOverNoLevels()
    {
        Climate climate;
        DialogClimateProgram dialog(climate.device, 0);
        // The stored count is 0, so ticking the box has no earlier number to return to and
        // proposes ten levels.
        child<QCheckBox>(dialog, "heatProgram")->setChecked(true);
        QCOMPARE(dialog.effectiveLevelCount(0), 10);
        auto *note = child<QLabel>(dialog, "heatLevel10Note");
        QVERIFY(note->isVisibleTo(&dialog));
        QCOMPARE(note->text(), QStringLiteral("Created by the server at its next start"));
        // A level without an IO has no value to edit: its row shows the note in place of the
        // setpoint editor.
        QVERIFY(!child<QDoubleSpinBox>(dialog, "heatLevel10Setpoint")->isVisibleTo(&dialog));
        clickOk(dialog);
        QVERIFY(UiPrompt::history().isEmpty()); // nothing to delete, no preview
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.isModified());
        QCOMPARE(deviceParamValue(climate.device, "heat_levels", ""), std::string("10"));
        // Cooling was not touched, yet its count is expected as an explicit 0 and not as the empty
        // fallback.
        QCOMPARE(deviceParamValue(climate.device, "cool_levels", ""), std::string("0"));
    }

    void uncheckingPreviewsThenDeletes()
    {
        Climate climate;
        // Filled in the order removedIOs() is expected to report: the time range and then the
        // setpoint of each level, followed by the default setpoint.
        std::vector<IOBase *> program;
        for (int n = 1; n <= 3; ++n) {
            program.push_back(climate.level(0, n));
            program.push_back(climate.setpoint(0, n, "19"));
        }
        program.push_back(climate.add(climateDefaultKey(0), "InternalInt", {{"value", "17"}}));
        // Cooling has no levels either, so turning heating off leaves no program, and this switch
        // goes too. That makes 3 x 2 level IOs + 1 default + 1 switch = 8 deletions.
        IOBase *enabled = climate.add("program_enabled", "InternalBool", {{"value", "true"}});
        // Linked in the same way as the program IOs but not part of the program, so it has to
        // survive the deletion.
        IOBase *sensor = climate.add("target_temp", "WebInputTemp");
        setClimateLevelCount(climate.device, 0, 3);
        const size_t roomIOs = climate.room->inputs.size();

        DialogClimateProgram dialog(climate.device, 0);
        QVERIFY(child<QCheckBox>(dialog, "programEnabled")->isEnabled());
        QVERIFY(child<QDoubleSpinBox>(dialog, "heatLevel3Setpoint")->isVisibleTo(&dialog));
        // Unticking only changes the notes. No answer is queued yet, so a prompt raised here
        // instead of on OK would fail the test in cleanup.
        child<QCheckBox>(dialog, "heatProgram")->setChecked(false);
        for (int n = 1; n <= 3; ++n) {
            auto *note = child<QLabel>(dialog, qPrintable(QStringLiteral("heatLevel%1Note").arg(n)));
            QVERIFY(note->isVisibleTo(&dialog));
            QCOMPARE(note->text(), QStringLiteral("Deleted with its time ranges"));
        }
        // Level 4 lies beyond the stored count of 3, so there is nothing to announce for it.
        QVERIFY(!child<QLabel>(dialog, "heatLevel4Note")->isVisibleTo(&dialog));

        // Cancelled preview: the dialog stays open and nothing changed.
        QString heading;
        // The function runs inside the clickOk below, while heading is still alive, which is why
        // capturing by reference works. It picks the heading by its first word, as the
        // confirmation may hold other labels.
        UiPrompt::queueDialog([&](QDialog *confirm) {
            for (QLabel *label : confirm->findChildren<QLabel *>())
                if (label->text().startsWith(QLatin1String("Delete ")))
                    heading = label->text();
            return int(QDialog::Rejected);
        });
        clickOk(dialog);
        QCOMPARE(heading, QStringLiteral("Delete 8 program IO(s) of \"Living climate\"?"));
        QVERIFY(dialog.result() != QDialog::Accepted);
        QVERIFY(!dialog.isModified());
        QCOMPARE(climate.room->inputs.size(), roomIOs);
        QCOMPARE(deviceParamValue(climate.device, "heat_levels", ""), std::string("3"));

        // The same dialog is used again: the box is still unticked after the cancel, so OK raises
        // the preview a second time.
        UiPrompt::queueResult(QDialog::Accepted);
        clickOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.isModified());
        std::vector<IOBase *> expected = program;
        expected.push_back(enabled);
        // Order counts in this comparison. Only addresses are compared; the IOs have left the room
        // by now, so nothing may be read through these pointers.
        QCOMPARE(dialog.removedIOs(), expected);
        QCOMPARE(climate.room->inputs.size(), roomIOs - 8);
        QCOMPARE(deviceParamValue(climate.device, "heat_levels", ""), std::string("0"));
        std::vector<std::string> roles;
        for (const auto &link : climate.device->links)
            roles.push_back(link.role);
        // The links of the eight IOs are gone and the remaining ones keep their order.
        QCOMPARE(roles, (std::vector<std::string>{"output_heat", "output_cool", "target_temp"}));
        QVERIFY(climate.device->hasMember(sensor));
    }

    void valuesWrittenOnlyWhenChanged()
    {
        Climate climate;
        setDeviceParamValue(climate.device, "heat_default_setpoint", "35"); // above the range shown
        // The editor shows one decimal, so 19.26 appears as 19.3.
        IOBase *setpoint = climate.setpoint(0, 1, "19.26");
        climate.level(0, 1);
        IOBase *setpoint2 = climate.setpoint(0, 2, "18");
        // Limits in the wrong order and a step of zero: the editor is expected to swap them to 10
        // to 30 and to step by 0.5.
        setpoint2->setParam("value_min", "30");
        setpoint2->setParam("value_max", "10");
        setpoint2->setParam("step", "0");
        climate.level(0, 2);
        setClimateLevelCount(climate.device, 0, 2);
        {
            DialogClimateProgram dialog(climate.device, 0);
            QCOMPARE(child<QDoubleSpinBox>(dialog, "heatDefaultSetpoint")->value(), 30.0);
            QCOMPARE(child<QDoubleSpinBox>(dialog, "heatLevel1Setpoint")->value(), 19.3);
            auto *bounded = child<QDoubleSpinBox>(dialog, "heatLevel2Setpoint");
            QCOMPARE(bounded->minimum(), 10.0);
            QCOMPARE(bounded->maximum(), 30.0);
            QCOMPARE(bounded->singleStep(), 0.5);
            // Two editors now show something other than what is stored, 30.0 for 35 and 19.3 for
            // 19.26. Comparing them with the stored values would report changes nobody made, so OK
            // must leave both alone.
            clickOk(dialog);
            QVERIFY(!dialog.isModified());
        }
        QCOMPARE(deviceParamValue(climate.device, "heat_default_setpoint", ""), std::string("35"));
        QCOMPARE(setpoint->param("value"), std::string("19.26"));

        DialogClimateProgram dialog(climate.device, 0);
        child<QDoubleSpinBox>(dialog, "heatLevel1Setpoint")->setValue(20.5);
        child<QDoubleSpinBox>(dialog, "minGap")->setValue(1.5);
        // Whole numbers are stored without decimals: 24 becomes "24", while 20.5 and 1.5 keep
        // theirs.
        child<QDoubleSpinBox>(dialog, "coolDefaultSetpoint")->setValue(24);
        clickOk(dialog);
        QVERIFY(dialog.isModified());
        QVERIFY(dialog.removedIOs().empty());
        QCOMPARE(setpoint->param("value"), std::string("20.5"));
        QCOMPARE(setpoint2->param("value"), std::string("18"));
        QCOMPARE(deviceParamValue(climate.device, "program_min_gap", ""), std::string("1.5"));
        QCOMPARE(deviceParamValue(climate.device, "cool_default_setpoint", ""), std::string("24"));
    }

    void coolingOffDisablesTheDefault()
    {
        Climate climate;
        IOBase *off = climate.add("cool_default_off", "InternalBool", {{"value", "false"}});
        setClimateLevelCount(climate.device, 1, 1); // a cooling program keeps its cool-off IO
        DialogClimateProgram dialog(climate.device, 0);
        auto *check = child<QCheckBox>(dialog, "coolDefaultOff");
        auto *spin = child<QDoubleSpinBox>(dialog, "coolDefaultSetpoint");
        QVERIFY(!check->isChecked());
        QVERIFY(spin->isEnabled());
        // The setpoint follows the tick at once, before OK, because a default that is off has no
        // temperature.
        check->setChecked(true);
        QVERIFY(!spin->isEnabled());
        clickOk(dialog);
        // The switch is kept in two places, the linked IO and the device parameter, and OK has to
        // update both.
        QCOMPARE(off->param("value"), std::string("true"));
        QCOMPARE(deviceParamValue(climate.device, "cool_default_off", ""), std::string("true"));
    }

    void timeRangesStoredAtOnce()
    {
        Climate climate;
        IOBase *range = climate.level(0, 1);
        climate.setpoint(0, 1, "19");
        setClimateLevelCount(climate.device, 0, 1);
        DialogClimateProgram dialog(climate.device, 0);
        // Plays the user in the nested editor. Adding a range does not select it, so the row is
        // made current before Apply; it is row 0 because the level starts with no ranges.
        UiPrompt::queueDialog([](QDialog *editor) {
            editor->findChild<QPushButton *>(QStringLiteral("addButton"))->click();
            auto *tree = editor->findChild<QTreeWidget *>(QStringLiteral("treeRanges"));
            tree->setCurrentItem(tree->topLevelItem(0));
            editor->findChild<QPushButton *>(QStringLiteral("pushButtonApply"))->click();
            return int(QDialog::Accepted);
        });
        child<QPushButton>(dialog, "heatLevel1TimeRanges")->click();
        QVERIFY(dialog.isModified());
        // A new range is ticked for all seven days, so one addition puts one range into each day.
        for (const auto &day : range->weekdayRanges)
            QCOMPARE(day.size(), size_t(1));
        dialog.reject(); // cancelling the program keeps the stored ranges
        QVERIFY(dialog.isModified());
        QCOMPARE(range->weekdayRanges[6].size(), size_t(1));
    }

    void unofferedModeAndReadOnly()
    {
        Climate climate("off,heat");
        QVERIFY(climateOffersMode(climate.device, 0));
        QVERIFY(!climateOffersMode(climate.device, 1));
        {
            DialogClimateProgram dialog(climate.device, 0);
            QVERIFY(!child<QCheckBox>(dialog, "coolProgram")->isEnabled()); // no program to turn off
            QVERIFY(!child<QDoubleSpinBox>(dialog, "coolDefaultSetpoint")->isEnabled());
            QCOMPARE(child<QWidget>(dialog, "coolingBox")->toolTip(), QStringLiteral("This climate does not offer this mode"));
            QVERIFY(child<QCheckBox>(dialog, "heatProgram")->isEnabled());
        }
        // With two cooling levels stored, the box becomes usable although cooling is still not
        // offered; otherwise the program could not be turned off.
        setClimateLevelCount(climate.device, 1, 2);
        {
            DialogClimateProgram dialog(climate.device, 0);
            QVERIFY(child<QCheckBox>(dialog, "coolProgram")->isEnabled());
        }

        // The second argument opens the dialog read-only: Close is the only button and the editors
        // are disabled.
        DialogClimateProgram shown(climate.device, 1);
        auto *box = child<QDialogButtonBox>(shown, "buttonBox");
        QCOMPARE(box->standardButtons(), QDialogButtonBox::StandardButtons(QDialogButtonBox::Close));
        for (QWidget *widget : shown.findChildren<QWidget *>()) {
            // Close sits in the button box and must stay usable, so the buttons whose parent is
            // that box are left out of the check.
            if (qobject_cast<QDoubleSpinBox *>(widget) || qobject_cast<QCheckBox *>(widget)
                || (qobject_cast<QPushButton *>(widget) && widget->parent() != box))
                QVERIFY2(!widget->isEnabled(), qPrintable(widget->objectName()));
        }
        box->button(QDialogButtonBox::Close)->click();
        QCOMPARE(shown.result(), int(QDialog::Rejected));
        QVERIFY(!shown.isModified());
        QCOMPARE(deviceParamValue(climate.device, "cool_levels", ""), std::string("2"));
    }
};

// Defines main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestDialogClimateProgram)
#include "tst_dialogclimateprogram.moc"

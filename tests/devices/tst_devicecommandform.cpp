// The device command form against the shipped thermostat documentation: rows, the
// command text composed and read back, kept keys, notes, warnings and the range check.

#include "devices/devicecommandform.h"
#include "model/appsettings.h"
#include "model/iodoc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

// One range serves the three setpoints. 7 to 35 by 0.5 is 56 steps, so the middle is 21; 40 lies
// outside it and 21.25 falls between two steps, which the tests below use.
LinkRange setpointRange()
{
    LinkRange range;
    range.hasMin = range.hasMax = range.hasStep = true;
    range.min = 7;
    range.max = 35;
    range.step = 0.5;
    range.unit = QStringLiteral("°C");
    return range;
}

// A thermostat with a sensor, a setpoint and a heating relay; with autoRange also
// the low and high setpoints.
CommandValues thermostat(bool autoRange, const QString &minRange = QString())
{
    CommandValues values;
    // current_temp is linked but not writable, and output_cool is missing. That is why the form
    // offers no row for the measured temperature and no "cool" mode.
    values.linkedRoles = {"current_temp", "target_temp", "output_heat"};
    values.writableRoles = {"target_temp", "output_heat"};
    values.ranges.insert("target_temp", setpointRange());
    if (autoRange) {
        for (const char *role : {"target_temp_low", "target_temp_high"}) {
            values.linkedRoles.insert(role);
            values.writableRoles.insert(role);
            values.ranges.insert(role, setpointRange());
        }
    }
    // Tests for null, not for empty: the default argument leaves min_range out of the parameters
    // altogether, while an empty text would be stored as one.
    if (!minRange.isNull())
        values.params.insert("min_range", minRange);
    return values;
}

// Read anew on each call, in the language set at that time, so initTestCase must choose English
// before its first use.
QJsonObject thermostatDoc()
{
    return IODoc::deviceDoc(QStringLiteral("thermostat"));
}

// The form names its widgets after the command key, so the tick box of "mode" is "check_mode" and
// its editor "edit_mode". Renaming them in the form breaks these lookups.
QCheckBox *check(DeviceCommandForm &form, const char *field)
{
    return form.findChild<QCheckBox *>(QStringLiteral("check_") + QLatin1String(field));
}

// Gives null when the row exists but its editor is of another class than T.
template <typename T>
T *editor(DeviceCommandForm &form, const char *field)
{
    return form.findChild<T *>(QStringLiteral("edit_") + QLatin1String(field));
}

} // namespace

// Each test loads a form in the same order, setDevice() and then setValue(), and reads the result
// from value() or from the row widgets. Where the signal spy is created matters: before the load
// it proves that loading is silent, after it it counts edits alone.
class TestDeviceCommandForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The expected labels, notes and tooltips below are the English ones, so the language is
        // fixed before any documentation is read.
        AppSettings::instance()->settings().setValue(QStringLiteral("ui/lang"), QStringLiteral("en"));
        QVERIFY(IODoc::isJsonCommand(thermostatDoc()));
    }

    void rowsAndNotes()
    {
        DeviceCommandForm form;
        QSignalSpy changed(&form, &DeviceCommandForm::valueChanged);
        form.setDevice(thermostatDoc(), thermostat(false));
        form.setValue(QString());
        QCOMPARE(changed.count(), 0);
        // The rows are mode and target_temp. The low and high setpoints have no link on this
        // device and are counted in the fields note instead.
        QCOMPARE(form.rows().size(), 2);
        QCOMPARE(check(form, "mode")->text(), QStringLiteral("Mode"));
        QCOMPARE(check(form, "target_temp")->text(), QStringLiteral("Target temperature"));
        auto *mode = editor<QComboBox>(form, "mode");
        // Off needs no output and heat has its relay; cool is left out for want of output_cool.
        QCOMPARE(mode->count(), 2);
        QCOMPARE(mode->itemText(0), QStringLiteral("Off"));
        QCOMPARE(mode->itemData(1).toString(), QStringLiteral("heat"));
        auto *target = editor<QDoubleSpinBox>(form, "target_temp");
        QCOMPARE(target->value(), 21.0); // the middle of 7 to 35 by 0.5
        QCOMPARE(target->suffix(), QStringLiteral(" °C"));
        QCOMPARE(target->minimumWidth(), 130);
        // The low and high setpoints need links: the fields note says so.
        QVERIFY(!form.fieldsNote()->isHidden());
        QCOMPARE(form.fieldsNote()->text(), QStringLiteral("2 more field(s) need a link on this device"));
        QCOMPARE(form.fieldsNote()->toolTip(), QStringLiteral("Low target, High target"));
        QVERIFY(form.keptNote()->isHidden());
        // With nothing ticked the command is an empty text, not an empty object.
        QCOMPARE(form.value(), QString());

        // A device with no field to offer still says so.
        DeviceCommandForm empty;
        // A document that takes JSON commands but describes no field, with nothing linked.
        empty.setDevice(QJsonObject{{"command_format", "json"}}, CommandValues());
        QCOMPARE(empty.fieldsNote()->text(),
                 QStringLiteral("No field to offer: this device has no linked IO to command yet."));
    }

    void composing()
    {
        DeviceCommandForm form;
        form.setDevice(thermostatDoc(), thermostat(false));
        form.setValue(QString());
        // Created after the load, so the counts below are the edits alone.
        QSignalSpy changed(&form, &DeviceCommandForm::valueChanged);
        // Choosing in an unticked editor ticks its row.
        editor<QComboBox>(form, "mode")->setCurrentIndex(1);
        QVERIFY(check(form, "mode")->isChecked());
        editor<QDoubleSpinBox>(form, "target_temp")->setValue(21.5);
        QCOMPARE(form.value(), QStringLiteral(R"({"mode":"heat","target_temp":21.5})"));
        // Choosing the mode also ticked its row, yet the two edits gave one signal each: the tick
        // and the new value are reported together.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.last().first().toString(), QStringLiteral(R"({"mode":"heat","target_temp":21.5})"));
        check(form, "mode")->setChecked(false);
        QCOMPARE(form.value(), QStringLiteral(R"({"target_temp":21.5})"));
        QCOMPARE(changed.count(), 3);
    }

    void readBack_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QString>("keptNote");
        QTest::newRow("mode and setpoint") << R"({"mode":"heat","target_temp":21.5})"
                                           << R"({"mode":"heat","target_temp":21.5})"
                                           << QStringList{"mode", "target_temp"} << "";
        // Keys without a row are written after those with one, so swing_mode, first in the stored
        // text, comes back last.
        QTest::newRow("key without a row") << R"({"swing_mode":"on","mode":"heat"})"
                                           << R"({"mode":"heat","swing_mode":"on"})" << QStringList{"mode"}
                                           << "Sent as is: swing_mode";
        // A bare mode word is read as the mode row and composed as an object.
        QTest::newRow("mode word") << "heat" << R"({"mode":"heat"})" << QStringList{"mode"} << "";
        // The blank in front is enough for the text not to be read as an object: no row is ticked
        // and nothing is sent.
        QTest::newRow("blank before brace") << R"( {"mode":"heat"})" << "" << QStringList{} << "";
        QTest::newRow("unreadable") << "[1,2]" << "" << QStringList{} << "";
        // The row expects a number, so a text leaves it unticked and the member is kept unchanged,
        // quotes included.
        QTest::newRow("setpoint as text") << R"({"target_temp":"21"})" << R"({"target_temp":"21"})"
                                          << QStringList{} << "Sent as is: target_temp";
        // 21.25 lies between the steps 21 and 21.5 and must come back exactly, not rounded to one
        // of them.
        QTest::newRow("finer than the step") << R"({"target_temp":21.25})" << R"({"target_temp":21.25})"
                                             << QStringList{"target_temp"} << "";
        // Here the row is ticked, unlike for a text: a number beyond the bounds is still a number
        // the editor can show.
        QTest::newRow("out of bounds") << R"({"target_temp":40})" << R"({"target_temp":40})"
                                       << QStringList{"target_temp"} << "";
        QTest::newRow("mode the device lacks") << R"({"mode":"cool"})" << R"({"mode":"cool"})"
                                               << QStringList{"mode"} << "";
    }
    void readBack()
    {
        QFETCH(QString, stored);
        QFETCH(QString, sent);
        QFETCH(QStringList, ticked);
        QFETCH(QString, keptNote);
        DeviceCommandForm form;
        QSignalSpy changed(&form, &DeviceCommandForm::valueChanged);
        form.setDevice(thermostatDoc(), thermostat(false));
        form.setValue(stored);
        // Loading stored text must not count as a change, even where value() then differs from it,
        // as for the bare mode word.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(form.value(), sent);
        QStringList isTicked;
        for (const DeviceCommandForm::CommandRow &row : form.rows()) {
            if (row.check->isChecked())
                isTicked << row.field.name;
        }
        // Compares the order too: rows() keeps mode before target_temp.
        QCOMPARE(isTicked, ticked);
        QCOMPARE(form.keptNote()->isHidden(), keptNote.isEmpty());
        if (!keptNote.isEmpty())
            QCOMPARE(form.keptNote()->text(), keptNote);
    }

    void storedValuesKeptWithTheirNote()
    {
        DeviceCommandForm form;
        form.setDevice(thermostatDoc(), thermostat(false));
        form.setValue(QStringLiteral(R"({"target_temp":40})"));
        auto *target = editor<QDoubleSpinBox>(form, "target_temp");
        // The upper bound is raised from 35 to 40, as a spin box would otherwise cut the stored
        // value down to its maximum.
        QCOMPARE(target->maximum(), 40.0);
        QCOMPARE(target->value(), 40.0);
        QCOMPARE(target->toolTip(), QStringLiteral("The value 40 is outside the bounds of this device (7 to 35). "
                                                   "It is kept as is unless you change it."));
        // The background colour is the sign of a warned row that these tests look for; the tooltip
        // carries the reason.
        QVERIFY(target->styleSheet().contains(QStringLiteral("#ffe8b3")));
        // Editing the row lets the spin box value count and clears the warning.
        target->setValue(30);
        QCOMPARE(form.value(), QStringLiteral(R"({"target_temp":30})"));
        QVERIFY(!target->styleSheet().contains(QStringLiteral("#ffe8b3")));

        form.setValue(QStringLiteral(R"({"target_temp":21.25})"));
        // The step of 0.5 needs one decimal, the stored 21.25 two. The load also takes the bound
        // raised for 40 back to 35.
        QCOMPARE(target->decimals(), 2);
        QCOMPARE(target->maximum(), 35.0);

        form.setValue(QStringLiteral(R"({"mode":"cool"})"));
        auto *mode = editor<QComboBox>(form, "mode");
        // Off and Heat plus an item appended for the stored "cool", shown by its raw word.
        QCOMPARE(mode->count(), 3);
        QCOMPARE(mode->currentText(), QStringLiteral("cool"));
        QCOMPARE(mode->toolTip(), QStringLiteral("cool needs the link output_cool, which this device lacks or "
                                                 "cannot write. It is kept as is unless you change it."));
        // A later load drops the appended item again.
        form.setValue(QStringLiteral(R"({"mode":"heat"})"));
        QCOMPARE(mode->count(), 2);

        // A text member for a number row is kept; ticking the row sends its number.
        DeviceCommandForm fresh;
        fresh.setDevice(thermostatDoc(), thermostat(false));
        fresh.setValue(QStringLiteral(R"({"target_temp":"21"})"));
        check(fresh, "target_temp")->setChecked(true);
        // 21 is also the value an untouched row starts from, so this shows that the text gives way
        // to a number, not where that number comes from.
        QCOMPARE(fresh.value(), QStringLiteral(R"({"target_temp":21})"));
    }

    // The stored word stays until the first edit. Ticking the setpoint then sends both rows as one
    // object, with 21 as the middle of the range.
    void modeWordWrittenBackAsObject()
    {
        DeviceCommandForm form;
        form.setDevice(thermostatDoc(), thermostat(false));
        form.setValue(QStringLiteral("heat"));
        QSignalSpy changed(&form, &DeviceCommandForm::valueChanged);
        check(form, "target_temp")->setChecked(true);
        QCOMPARE(changed.last().first().toString(), QStringLiteral(R"({"mode":"heat","target_temp":21})"));
    }

    void rangeCheck_data()
    {
        QTest::addColumn<QString>("minRange");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<QString>("note");
        // Without min_range the gap is 0, so the pair fails just for being the wrong way round.
        QTest::newRow("low above high") << QString() << 22.0 << 21.0
                                        << "Low and high must be at least 0 apart, low below high: the server "
                                           "refuses the pair otherwise.";
        // A difference of 0 meets a gap of 0.
        QTest::newRow("equal without gap") << QString() << 21.0 << 21.0 << "";
        // 22 - 21 = 1, less than the gap of 1.5.
        QTest::newRow("closer than the gap") << "1.5" << 21.0 << 22.0
                                             << "Low and high must be at least 1.5 apart, low below high: the "
                                                "server refuses the pair otherwise.";
        // 22 - 20.5 = 1.5, exactly the gap, which is enough.
        QTest::newRow("gap met") << "1.5" << 20.5 << 22.0 << "";
        QTest::newRow("negative gap counts as none") << "-3" << 21.0 << 21.0 << "";
    }
    void rangeCheck()
    {
        QFETCH(QString, minRange);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(QString, note);
        DeviceCommandForm form;
        form.setDevice(thermostatDoc(), thermostat(true, minRange));
        // arg() writes 22.0 as 22 and 20.5 as 20.5, with a point whatever the locale, so the text
        // stays valid JSON.
        form.setValue(QStringLiteral(R"({"target_temp_low":%1,"target_temp_high":%2})").arg(low).arg(high));
        QCOMPARE(form.rangeNote()->isHidden(), note.isEmpty());
        if (!note.isEmpty())
            QCOMPARE(form.rangeNote()->text(), note);
        const bool warned = editor<QDoubleSpinBox>(form, "target_temp_low")->styleSheet().contains("#ffe8b3");
        QCOMPARE(warned, !note.isEmpty());
        // The pair is sent all the same.
        QVERIFY(form.value().contains(QStringLiteral("target_temp_high")));
    }
};

// The class is declared in this .cpp file, so the moc code for its Q_OBJECT has to be included
// below it.
QTEST_MAIN(TestDeviceCommandForm)
#include "tst_devicecommandform.moc"

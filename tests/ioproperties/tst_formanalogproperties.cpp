// The analog scaling form: defaults, the range checks and what it writes.

#include "ioproperties/formanalogproperties.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

// Drives a FormAnalogProperties through its child widgets, found by object name, and compares the
// texts and numbers it reports. Each test builds its own form, so no state passes between tests. A
// slot ending in _data supplies rows, and the slot of the same name runs once per row.
// validationError() gives the verdict on the typed range, and saveRange() then writes into a
// Params object that the test owns and inspects.
class TestFormAnalogProperties : public QObject
{
    Q_OBJECT

    static QLineEdit *edit(FormAnalogProperties &form, const char *name)
    {
        // findChild gives null for an unknown name and the callers use the result directly, so
        // each name passed in must match a line edit in the form.
        return form.findChild<QLineEdit *>(QLatin1String(name));
    }
    // Types as the user does: the validator refuses what cannot start a number.
    static void type(QLineEdit *field, const QString &text)
    {
        // Cleared first, so that what remains is only what this call typed. keyClicks sends one
        // character at a time: a refused key drops out and the next ones still arrive.
        field->clear();
        QTest::keyClicks(field, text);
    }

private slots:
    void defaults()
    {
        FormAnalogProperties form;
        QCOMPARE(form.objectName(), QStringLiteral("FormAnalogProperties"));
        QCOMPARE(form.getCoeff(), 1.0);
        QCOMPARE(form.getOffset(), 0.0);
        QCOMPARE(form.getStep(), 1.0);
        for (const char *name : {"spin_coeff", "spin_offset", "spin_step"}) {
            auto *spin = form.findChild<QDoubleSpinBox *>(QLatin1String(name));
            QVERIFY(spin);
            QCOMPARE(spin->minimum(), -10000.0);
            QCOMPARE(spin->maximum(), 10000.0);
            QCOMPARE(spin->singleStep(), 0.01);
            QCOMPARE(spin->decimals(), 2);
        }
        QCOMPARE(edit(form, "edit_value_min")->placeholderText(), QStringLiteral("unbounded"));
        QVERIFY(form.validationError().isEmpty());
        Params params;
        // With both bounds empty the form is valid and saving creates no key at all, rather than
        // keys with empty values.
        form.saveRange(params);
        QVERIFY(params.empty());
    }

    void range_data()
    {
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("storedMin"); // null: not written
        QTest::addColumn<QString>("storedMax");
        const QString plain = QStringLiteral("The minimum and maximum values must be plain numbers.");
        const QString order = QStringLiteral("The minimum value cannot be greater than the maximum value.");
        QTest::newRow("both empty") << "" << "" << "" << QString() << QString();
        QTest::newRow("only minimum") << "10" << "" << "" << "10" << QString();
        QTest::newRow("only maximum") << "" << "-3.5" << "" << QString() << "-3.5";
        // Equal bounds pass: the order error needs a minimum strictly above the maximum.
        QTest::newRow("equal") << "5" << "5" << "" << "5" << "5";
        QTest::newRow("minimum above") << "5.5" << "5" << order << QString() << QString();
        // As text "9" sorts after "10" and would be refused; as numbers 9 is below 10, so both are
        // stored.
        QTest::newRow("compared as numbers") << "9" << "10" << "" << "9" << "10";
        QTest::newRow("lone minus") << "-" << "" << plain << QString() << QString();
        // One bad field blocks both: the minimum "1" is fine on its own, yet it is not stored
        // either.
        QTest::newRow("lone point in maximum") << "1" << "." << plain << QString() << QString();
    }

    void range()
    {
        QFETCH(QString, minimum);
        QFETCH(QString, maximum);
        QFETCH(QString, error);
        QFETCH(QString, storedMin);
        QFETCH(QString, storedMax);
        FormAnalogProperties form;
        // setText skips the validator, as a text pasted or left over would.
        edit(form, "edit_value_min")->setText(minimum);
        edit(form, "edit_value_max")->setText(maximum);
        QCOMPARE(form.validationError(), error);
        Params params;
        // A value present beforehand shows whether saveRange touches the key. An empty maximum or
        // a refused range must leave "keep" in place, and a stored one replaces it.
        params.add("value_max", "keep");
        form.saveRange(params);
        QCOMPARE(params.find("value_min") ? QString::fromStdString(params.get("value_min")) : QString(), storedMin);
        QCOMPARE(QString::fromStdString(params.get("value_max")), storedMax.isNull() ? QStringLiteral("keep") : storedMax);
    }

    void separatorsRefusedWhateverTheLocale_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // The refused character drops out and its neighbours close up, so "1,5" ends as 15 and not
        // as one and a half.
        QTest::newRow("comma decimal") << "1,5" << "15";
        QTest::newRow("group separator") << "1,000" << "1000";
        QTest::newRow("exponent") << "1e3" << "13";
        QTest::newRow("point decimal") << "1.5" << "1.5";
    }

    void separatorsRefusedWhateverTheLocale()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        const QLocale before;
        // Set before the form is built, so that anything it takes from the default locale at
        // construction is German, where the comma is the decimal sign. It is put back at once to
        // keep the other tests independent of it.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        FormAnalogProperties form;
        QLocale::setDefault(before);
        QLineEdit *minimum = edit(form, "edit_value_min");
        type(minimum, typed);
        QCOMPARE(minimum->text(), kept);
        QVERIFY(form.validationError().isEmpty());
        // Pasted past the keyboard, the same text is refused on OK.
        minimum->setText(typed);
        // Typed and kept texts are equal only in the "1.5" row, so that row must give no error and
        // the other three must give one.
        QCOMPARE(form.validationError().isEmpty(), typed == kept);
    }

    void hiddenRowsNeitherCheckedNorWritten()
    {
        FormAnalogProperties form(nullptr, false);
        // A lone "-" is an error in a visible row, so the empty validationError() below shows that
        // hidden rows are skipped and not merely valid.
        edit(form, "edit_value_min")->setText(QStringLiteral("-"));
        edit(form, "edit_value_max")->setText(QStringLiteral("3"));
        QVERIFY(form.getMinValue().isNull());
        QVERIFY(form.validationError().isEmpty());
        Params params;
        form.saveRange(params);
        QVERIFY(params.empty());
        QCOMPARE(form.getStep(), 1.0);
        // The form is never shown, so isVisible() would be false for each child. isVisibleTo()
        // asks whether the label would appear if the form did.
        QVERIFY(!form.findChild<QLabel *>(QStringLiteral("label_step"))->isVisibleTo(&form));

        // Shown again, the earlier texts count.
        form.setRangeFieldsVisible(true);
        QCOMPARE(form.getMaxValue(), QStringLiteral("3"));
        QCOMPARE(form.validationError(), QStringLiteral("The minimum and maximum values must be plain numbers."));
        edit(form, "edit_value_min")->setText(QStringLiteral("-1"));
        // Params is still empty from the save above, so both values found next come from this
        // call.
        form.saveRange(params);
        QCOMPARE(params.get("value_min"), std::string("-1"));
        QCOMPARE(params.get("value_max"), std::string("3"));
        // The unit is taken as typed.
        edit(form, "edit_unit")->setText(QStringLiteral(" °C"));
        QCOMPARE(form.getUnit(), QStringLiteral(" °C"));
    }
};

QTEST_MAIN(TestFormAnalogProperties)
#include "tst_formanalogproperties.moc"

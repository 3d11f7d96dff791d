// The DALI device parameters dialog: its form, the ranges of its six values
// and how it ends.

#include "plc/dialogdalideviceconfig.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

// The six values are described once, in fields(), and both form() and clamping() run over that
// table. There is no shared state: each test builds its own dialog, so no setup or cleanup is
// needed.
class TestDialogDaliDeviceConfig : public QObject
{
    Q_OBJECT

    using Setter = void (DialogDaliDeviceConfig::*)(int);
    using Getter = int (DialogDaliDeviceConfig::*)() const;

    // One row of the form. The member pointers let a single loop call any setter or getter, as in
    // (dialog.*f.set)(value).
    struct Field
    {
        // The object name of the label, also used as the message when a check fails for this row;
        // the visible text is in the next member.
        const char *label;
        const char *text;
        const char *spin;
        // Both limits belong to the range, so a value equal to one of them is kept.
        int minimum;
        int maximum;
        Setter set;
        Getter get;
    };

    // The order carries meaning: the index is the row in the form and also the field number in
    // clamping_data(), from 0 for the fade rate to 5 for the power on level. A row put in between
    // shifts the numbers there.
    static QList<Field> fields()
    {
        return {
            {"label", "Fade rate", "spinFadeRate", 1, 15, &DialogDaliDeviceConfig::setFadeRate,
             &DialogDaliDeviceConfig::fadeRate},
            {"label_2", "Fade time", "spinFadeTime", 0, 15, &DialogDaliDeviceConfig::setFadeTime,
             &DialogDaliDeviceConfig::fadeTime},
            {"label_3", "Max value", "spinMax", 1, 100, &DialogDaliDeviceConfig::setMaxValue,
             &DialogDaliDeviceConfig::maxValue},
            {"label_4", "Min value", "spinMin", 1, 100, &DialogDaliDeviceConfig::setMinValue,
             &DialogDaliDeviceConfig::minValue},
            {"label_5", "System failure level", "spinSysFail", 0, 100,
             &DialogDaliDeviceConfig::setSystemFailureLevel, &DialogDaliDeviceConfig::systemFailureLevel},
            {"label_6", "Power on level", "spinPowerOn", 0, 100, &DialogDaliDeviceConfig::setPowerOnLevel,
             &DialogDaliDeviceConfig::powerOnLevel},
        };
    }

private slots:
    void form()
    {
        DialogDaliDeviceConfig dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("DialogDaliDeviceConfig"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Dali device configuration"));
        // Checked before the dialog is shown, so this is the size it is built with.
        QCOMPARE(dialog.size(), QSize(287, 269));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));

        auto *group = dialog.findChild<QGroupBox *>(QStringLiteral("groupBox"));
        QVERIFY(group);
        QCOMPARE(group->title(), QStringLiteral("Configuration"));
        auto *form = dialog.findChild<QFormLayout *>(QStringLiteral("formLayout"));
        QVERIFY(form);
        QCOMPARE(form->fieldGrowthPolicy(), QFormLayout::AllNonFixedFieldsGrow);
        // Must agree with the table, since the loop below asks the form for one row per entry and
        // uses the items unchecked.
        QCOMPARE(form->rowCount(), 6);

        auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QVERIFY(box);
        QCOMPARE(box->orientation(), Qt::Horizontal);
        QCOMPARE(box->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

        const QList<Field> all = fields();
        for (int row = 0; row < all.size(); ++row) {
            const Field &f = all.at(row);
            // The label sits in a horizontal layout of the label column.
            auto *labelLayout = qobject_cast<QHBoxLayout *>(form->itemAt(row, QFormLayout::LabelRole)->layout());
            // The cast gives null for a missing layout as well as for one of another kind, so a
            // label placed directly in the form fails here with its name.
            QVERIFY2(labelLayout, f.label);
            auto *label = qobject_cast<QLabel *>(labelLayout->itemAt(0)->widget());
            QVERIFY2(label, f.label);
            QCOMPARE(label->objectName(), QString::fromLatin1(f.label));
            QCOMPARE(label->text(), QString::fromLatin1(f.text));
            // Found by its place in the form and only then compared by name, so two swapped spin
            // boxes are noticed.
            auto *spin = qobject_cast<QSpinBox *>(form->itemAt(row, QFormLayout::FieldRole)->widget());
            QVERIFY2(spin, f.spin);
            QCOMPARE(spin->objectName(), QString::fromLatin1(f.spin));
            QCOMPARE(spin->minimum(), f.minimum);
            QCOMPARE(spin->maximum(), f.maximum);
        }
    }

    // Each setter clamps to its range; each getter reads its own spin box.
    void clamping_data()
    {
        // An index into fields(), not a form of its own; the row names say which value is meant.
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("shown");
        // Below the range the lower limit is shown, so 0 becomes 1 for the fade rate, while the
        // fade time, which starts at 0, keeps it.
        QTest::newRow("fade rate 0") << 0 << 0 << 1;
        QTest::newRow("fade rate 16") << 0 << 16 << 15;
        QTest::newRow("fade rate 7") << 0 << 7 << 7;
        QTest::newRow("fade time 0") << 1 << 0 << 0;
        QTest::newRow("fade time 99") << 1 << 99 << 15;
        // The levels end at 100, so a raw 254 is cut to 100 and not converted in proportion.
        QTest::newRow("max 254") << 2 << 254 << 100;
        QTest::newRow("max 0") << 2 << 0 << 1;
        QTest::newRow("min 80") << 3 << 80 << 80;
        QTest::newRow("sys fail -1") << 4 << -1 << 0;
        QTest::newRow("power on -5") << 5 << -5 << 0;
        QTest::newRow("power on 90") << 5 << 90 << 90;
    }

    void clamping()
    {
        QFETCH(int, field);
        QFETCH(int, value);
        QFETCH(int, shown);
        DialogDaliDeviceConfig dialog;
        // The marks set below are minimum + 1 + i % 3, which gives 2, 2, 4, 2, 2 and 3 in table
        // order. All lie inside their ranges, so clamping does not change them.
        const QList<Field> all = fields();
        // Mark every other field so a getter reading the wrong box shows.
        for (int i = 0; i < all.size(); ++i)
            (dialog.*all.at(i).set)(all.at(i).minimum + 1 + i % 3);
        const Field &f = all.at(field);
        (dialog.*f.set)(value);
        QCOMPARE((dialog.*f.get)(), shown);
        // The box is read directly too, so a getter and setter that agree with each other but use
        // another box are caught.
        QCOMPARE(dialog.findChild<QSpinBox *>(QString::fromLatin1(f.spin))->value(), shown);
        // The other five must still hold their marks. The formula has to stay the same as in the
        // loop that set them.
        for (int i = 0; i < all.size(); ++i)
            if (i != field)
                QCOMPARE((dialog.*all.at(i).get)(), all.at(i).minimum + 1 + i % 3);
    }

    // No check across fields: a minimum above the maximum is confirmed as is.
    void okKeepsValuesUnchecked()
    {
        DialogDaliDeviceConfig dialog;
        dialog.setMinValue(80);
        // At this moment the minimum is already 80. The setter still takes 20, so neither value
        // pulls the other along.
        dialog.setMaxValue(20);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        // Returns at once with the dialog shown; exec() would block here and the click below would
        // never be reached.
        dialog.open();
        QVERIFY(dialog.isVisible());
        QTest::mouseClick(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The values are read after the dialog has closed, as a caller does once it is accepted.
        QCOMPARE(dialog.minValue(), 80);
        QCOMPARE(dialog.maxValue(), 20);
    }

    void rejectionsDoNotAccept_data()
    {
        QTest::addColumn<int>("how");
        // The number picks the branch in rejectionsDoNotAccept(): 0 clicks Cancel, 1 presses
        // Escape, and anything else closes the window.
        QTest::newRow("cancel") << 0;
        QTest::newRow("escape") << 1;
        QTest::newRow("close") << 2;
    }

    void rejectionsDoNotAccept()
    {
        QFETCH(int, how);
        DialogDaliDeviceConfig dialog;
        // Both spies are in place before the dialog opens, so no signal can be missed.
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        dialog.open();
        // The dialog has to be visible for the close case: QDialog turns closing into a rejection
        // only while it is shown.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        if (how == 0)
            QTest::mouseClick(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel),
                              Qt::LeftButton);
        else if (how == 1)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
        QCOMPARE(accepted.count(), 0);
        // Exactly one, so closing the window must not report the rejection a second time on top of
        // the one from the dialog.
        QCOMPARE(rejected.count(), 1);
        QVERIFY(!dialog.isVisible());
    }

    void languageChangeRetranslates()
    {
        DialogDaliDeviceConfig dialog;
        auto *label = dialog.findChild<QLabel *>(QStringLiteral("label_5"));
        // The texts are spoiled first. Otherwise the comparisons below would pass even if the
        // event did nothing.
        label->setText(QStringLiteral("changed"));
        dialog.setWindowTitle(QStringLiteral("changed"));
        QEvent change(QEvent::LanguageChange);
        // Sent, not posted, so the new texts are in place when the call returns.
        QCoreApplication::sendEvent(&dialog, &change);
        QCOMPARE(label->text(), QStringLiteral("System failure level"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Dali device configuration"));
    }
};

QTEST_MAIN(TestDialogDaliDeviceConfig)
#include "tst_dialogdalideviceconfig.moc"

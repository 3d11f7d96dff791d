// The analog controller IO and web IO dialogs: the params they write, numbers in
// full under a German locale, and the refusals of the scaling form.

#include "common/scriptedprompts.h"
#include "iodialogs/dialognewanalog.h"
#include "iodialogs/dialognewwebio.h"

#include "widgets/uiprompt.h"
#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "dialogtesthelpers.h"

using Havrel::IOBase;
using Havrel::Room;
using Havrel::RoomList;

namespace {
const QSet<QString> Skipped{"id", "host", "port", "var_save"};

// "object=value" settings of the dialog's fields; spin boxes take numbers.
void fill(QDialog &d, const QStringList &fields)
{
    for (const QString &f : fields) {
        const QByteArray name = f.section(QLatin1Char('='), 0, 0).toLatin1();
        const QString value = f.section(QLatin1Char('='), 1);
        if (auto *e = d.findChild<QLineEdit *>(QLatin1String(name)))
            e->setText(value);
        else if (auto *s = d.findChild<QSpinBox *>(QLatin1String(name)))
            s->setValue(value.toInt());
        else if (auto *ds = d.findChild<QDoubleSpinBox *>(QLatin1String(name)))
            ds->setValue(value.toDouble());
        else if (auto *c = d.findChild<QComboBox *>(QLatin1String(name)))
            c->setCurrentText(value);
        else if (auto *r = d.findChild<QRadioButton *>(QLatin1String(name)))
            r->setChecked(true);
        else
            qFatal("no field %s", name.constData());
    }
}
} // namespace

class TestAnalogDialogs : public QObject
{
    Q_OBJECT

    Room *room = nullptr;

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ScriptedPrompts::enable();
    }
    void init()
    {
        room = new Room("Living", "salon");
        RoomList::instance()->addRoom(room);
        UiPrompt::reset();
    }
    void cleanup()
    {
        RoomList::instance()->clear();
        QCOMPARE(UiPrompt::pendingAnswers(), 0);
    }

    void analogParams_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<int>("kind");
        const QStringList defaults{"name=A", "type=WIAnalog", "var=0", "wago_max=32761", "real_max=10", "frequency=15.0",
                                   "unit=", "coeff_a=1", "coeff_b=0", "step=1"};
        QTest::newRow("input defaults") << QStringList{} << defaults << 1;
        QTest::newRow("digits kept") << QStringList{"spin_var=999", "spin_WagoMax=1234567", "spin_UsrMax=999999.99",
                                                    "spin_coeff=0.05", "spin_offset=-12.5", "edit_unit=°C"}
                                     << QStringList{"name=A", "type=WIAnalog", "var=999", "wago_max=1234567", "real_max=999999.99",
                                                    "frequency=15.0", QStringLiteral("unit=°C"), "coeff_a=0.05", "coeff_b=-12.5", "step=1"} << 1;
        QTest::newRow("raw maximum") << QStringList{"spin_WagoMax=9999999", "spin_UsrMax=0.125"}
                                     << QStringList{"name=A", "type=WIAnalog", "var=0", "wago_max=9999999", "real_max=0.125",
                                                    "frequency=15.0", "unit=", "coeff_a=1", "coeff_b=0", "step=1"} << 1;
        QTest::newRow("output range") << QStringList{"radio_output", "edit_value_min=0", "edit_value_max=100", "spin_step=0.5"}
                                      << QStringList{"name=A", "type=WOAnalog", "var=0", "wago_max=32761", "real_max=10", "frequency=15.0",
                                                     "unit=", "coeff_a=1", "coeff_b=0", "step=0.5", "value_min=0", "value_max=100"} << 2;
        QTest::newRow("output, maximum only") << QStringList{"radio_output", "edit_value_max=2.5"}
                                              << QStringList{"name=A", "type=WOAnalog", "var=0", "wago_max=32761", "real_max=10", "frequency=15.0",
                                                             "unit=", "coeff_a=1", "coeff_b=0", "step=1", "value_max=2.5"} << 2;
        QTest::newRow("hidden invalid minimum") << QStringList{"radio_output", "edit_value_min=abc", "radio_input"} << defaults << 1;
    }

    void analogParams()
    {
        QFETCH(QStringList, fields);
        QFETCH(QStringList, params);
        QFETCH(int, kind);
        DialogNewAnalog d(room);
        d.show();
        QCOMPARE(child<QSpinBox>(d, "spin_var")->maximum(), 999);
        QVERIFY(child<QWidget>(d, "edit_value_min")->isHidden());
        child<QLineEdit>(d, "edit_name")->setText(QStringLiteral("A"));
        fill(d, fields);
        pressOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(ownParams(d.getIO(), Skipped), mapOf(params));
        QCOMPARE(d.getIO()->kind, kind);
        QCOMPARE(QString::fromStdString(d.getIOType()), mapOf(params).value(QStringLiteral("type")));
        QVERIFY(UiPrompt::history().isEmpty());
    }

    void analogRefusals()
    {
        DialogNewAnalog d(room);
        d.show();
        pressOk(d);
        QVERIFY(!child<QLabel>(d, "label_error_empty")->isHidden());
        child<QLineEdit>(d, "edit_name")->setText(QStringLiteral("A"));
        fill(d, {"radio_output", "edit_value_min=10", "edit_value_max=2"});
        UiPrompt::queueButton(QMessageBox::Ok);
        pressOk(d);
        QVERIFY(d.isVisible());
        QCOMPARE(UiPrompt::lastRecord().title, QStringLiteral("Havrel Installer"));
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("The minimum value cannot be greater than the maximum value."));
        QVERIFY(room->inputs.empty() && room->outputs.empty());
        fill(d, {"edit_value_max=20"});
        pressOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    void webParams_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<int>("ioKind");
        const QStringList base{"name=W", "url=http://x/a.json", "path=a/b", "file_type=json", "frequency=10000"};
        QTest::newRow("light") << 2 << QStringList{} << base + QStringList{"on_value=", "off_value=", "type=WebOutputLight"} << 2;
        QTest::newRow("light values, text, 0 ms") << 2 << QStringList{"edit_value_on=1", "edit_value_off=0", "data_type=TEXT", "spin_frequency=0"}
            << QStringList{"name=W", "url=http://x/a.json", "path=a/b", "file_type=text", "frequency=0", "on_value=1", "off_value=0", "type=WebOutputLight"} << 2;
        QTest::newRow("rgb light") << 5 << QStringList{"data_type=XML"}
            << QStringList{"name=W", "url=http://x/a.json", "path=a/b", "file_type=xml", "frequency=10000", "type=WebOutputLightRGB"} << 2;
        QTest::newRow("temperature") << 6 << QStringList{} << base + QStringList{"unit=", "coeff_a=1", "coeff_b=0", "type=WebInputTemp"} << 1;
        QTest::newRow("string input") << 14 << QStringList{"edit_value_on=ignored"} << base + QStringList{"type=WebInputString"} << 1;
        QTest::newRow("string output") << 15 << QStringList{} << base + QStringList{"type=WebOutputString"} << 2;
        QTest::newRow("analog input") << 16 << QStringList{"spin_coeff=1234.56", "spin_frequency=1234567"}
            << QStringList{"name=W", "url=http://x/a.json", "path=a/b", "file_type=json", "frequency=1234567", "unit=",
                           "coeff_a=1234.56", "coeff_b=0", "type=WebInputAnalog"} << 1;
        QTest::newRow("analog output") << 17 << QStringList{} << base + QStringList{"unit=", "coeff_a=1", "coeff_b=0", "step=1", "type=WebOutputAnalog"} << 2;
        QTest::newRow("analog output range") << 17 << QStringList{"edit_value_min=-5", "edit_value_max=5"}
            << base + QStringList{"unit=", "coeff_a=1", "coeff_b=0", "step=1", "value_min=-5", "value_max=5", "type=WebOutputAnalog"} << 2;
    }

    void webParams()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, params);
        QFETCH(int, ioKind);
        DialogNewWebIO d(room, kind);
        d.show();
        QVERIFY(child<QComboBox>(d, "io_type")->isHidden());
        QCOMPARE(child<QLineEdit>(d, "edit_value_on")->isHidden(), kind != 2);
        QCOMPARE(d.findChild<QLineEdit *>(QStringLiteral("edit_value_min")) != nullptr, kind == 6 || kind == 16 || kind == 17);
        fill(d, QStringList{"edit_name=W", "edit_url=http://x/a.json", "edit_path=a/b"} + fields);
        pressOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(ownParams(d.getIO(), Skipped), mapOf(params));
        QCOMPARE(d.getIO()->kind, ioKind);
        QCOMPARE(d.getIO()->param("id").rfind(ioKind == 1 ? "input_" : "output_", 0), size_t(0));
    }

    void webRefusals()
    {
        DialogNewWebIO d(room, 17);
        d.show();
        child<QLineEdit>(d, "edit_name")->setText(QStringLiteral("W"));
        pressOk(d); // path and URL empty: the path first
        QVERIFY(!child<QLabel>(d, "label_error_path_empty")->isHidden());
        QVERIFY(child<QLabel>(d, "label_error_url_empty")->isHidden());
        child<QLineEdit>(d, "edit_path")->setText(QStringLiteral(" "));
        pressOk(d);
        QVERIFY(!child<QLabel>(d, "label_error_url_empty")->isHidden());
        QVERIFY(!child<QLabel>(d, "label_error_path_empty")->isHidden()); // stays shown
        child<QLineEdit>(d, "edit_url")->setText(QStringLiteral(" "));
        fill(d, {"edit_value_min=3", "edit_value_max=1"});
        UiPrompt::queueButton(QMessageBox::Ok);
        pressOk(d);
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("The minimum value cannot be greater than the maximum value."));
        QVERIFY(d.isVisible());
        QVERIFY(room->outputs.empty());
        fill(d, {"edit_value_min=x"});
        UiPrompt::queueButton(QMessageBox::Ok);
        pressOk(d);
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("The minimum and maximum values must be plain numbers."));
        QVERIFY(room->outputs.empty());
    }
};

QTEST_MAIN(TestAnalogDialogs)
#include "tst_analogdialogs.moc"

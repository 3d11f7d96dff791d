// The temperature sensor, internal variable, scenario and time dialogs: the params
// they hand to the room list, and where the room list puts the IO.

#include "iodialogs/dialognewtime.h"
#include "iodialogs/dialognewvariables.h"

#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

using Havrel::IOBase;
using Havrel::Room;
using Havrel::RoomList;

#include "dialogtesthelpers.h"

namespace {

// Keys handed to ownParams so that they stay out of the exact comparisons. The id is checked by
// its prefix in temperature() and internal(), and temperature() also checks that host is not
// empty.
const QSet<QString> Skipped{"id", "host", "port"};

} // namespace

// Each test opens a dialog on the shared room, fills its widgets by object name, presses OK and
// compares both the params of getIO() and the room's input and output lists. The room list is a
// singleton, so counts such as "one input" hold only because Qt Test runs init() and cleanup()
// around every data row, not once per test function.
class TestVariableDialogs : public QObject
{
    Q_OBJECT

    Room *room = nullptr;

private slots:
    // Every row gets its own room, registered in the singleton. cleanup() empties the list but
    // leaves the member pointer as it was, so it must not be used again until this has replaced
    // it.
    void init()
    {
        room = new Room("Living", "salon");
        RoomList::instance()->addRoom(room);
    }
    void cleanup() { RoomList::instance()->clear(); }

    // Both ends of the address range. QSpinBox::setValue() clamps silently, so a narrower range
    // would show up as a different var: with a maximum of 63, the second row would give var=63.
    void temperature_data()
    {
        QTest::addColumn<int>("address");
        QTest::newRow("0") << 0;
        QTest::newRow("64") << 64;
    }

    void temperature()
    {
        QFETCH(int, address);
        DialogNewTemp d(room);
        QCOMPARE(d.windowTitle(), QStringLiteral("New temperature sensor"));
        QCOMPARE(child<QSpinBox>(d, "spin_addr")->maximum(), 64);
        // The first OK comes with an empty name and must be refused without creating anything. The
        // same dialog is then completed, so the final count of one input also proves that the
        // refused press left nothing behind.
        pressOk(d);
        // isHidden() rather than isVisible(): this dialog is never shown, so isVisible() would be
        // false even for a label that had been switched on.
        QVERIFY(!child<QLabel>(d, "label_error_empty")->isHidden());
        QVERIFY(room->inputs.empty());
        child<QLineEdit>(d, "edit_name")->setText(QStringLiteral("Sensor"));
        child<QSpinBox>(d, "spin_addr")->setValue(address);
        pressOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(ownParams(d.getIO(), Skipped), mapOf({"name=Sensor", "type=WITemp", QStringLiteral("var=%1").arg(address)}));
        // A starts-with test: rfind() with position 0 can match only at the very beginning, and
        // gives npos otherwise.
        QCOMPARE(d.getIO()->param("id").rfind("input_", 0), size_t(0));
        QVERIFY(!d.getIO()->param("host").empty()); // the controller's
        QCOMPARE(room->inputs.size(), size_t(1));
        QVERIFY(room->outputs.empty());
    }

    void internal_data()
    {
        QTest::addColumn<QString>("kind"); // radio button to click
        QTest::addColumn<bool>("activated");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<bool>>("flags"); // visible, rw, save
        QTest::addColumn<QStringList>("params");
        QTest::newRow("boolean, defaults") << "radioButton_bool" << false << 0 << QString() << QList<bool>{false, false, false}
                                           << QStringList{"name=V", "type=InternalBool", "value=false", "rw=false", "save=false", "visible=false"};
        QTest::newRow("boolean activated, flags") << "radioButton_bool" << true << 5 << "x" << QList<bool>{true, true, true}
                                                  << QStringList{"name=V", "type=InternalBool", "value=true", "rw=true", "save=true", "visible=true"};
        // Text and check box are filled too, yet value must be -250: neither "ignored" nor true
        // may leak in. The negative number also needs a spin box whose minimum lies below zero, or
        // setValue() would clamp it.
        QTest::newRow("integer, text typed before") << "radioButton_int" << true << -250 << "ignored" << QList<bool>{true, false, true}
                                                    << QStringList{"name=V", "type=InternalInt", "value=-250", "rw=false", "save=true", "visible=true"};
        // An empty text is accepted, and value is still expected among the params, with nothing
        // after the equals sign.
        QTest::newRow("empty text") << "radioButton_text" << true << 7 << QString() << QList<bool>{false, true, false}
                                    << QStringList{"name=V", "type=InternalString", "value=", "rw=true", "save=false", "visible=false"};
        QTest::newRow("utf-8 text") << "radioButton_text" << false << 0 << QStringLiteral("été 20°") << QList<bool>{false, false, false}
                                    << QStringList{"name=V", "type=InternalString", QStringLiteral("value=été 20°"), "rw=false", "save=false", "visible=false"};
    }

    void internal()
    {
        QFETCH(QString, kind);
        QFETCH(bool, activated);
        QFETCH(int, number);
        QFETCH(QString, text);
        QFETCH(QList<bool>, flags);
        QFETCH(QStringList, params);
        DialogNewInternal d(room);
        d.show();
        QVERIFY(child<QSpinBox>(d, "value_int")->isHidden());
        QVERIFY(child<QLineEdit>(d, "value_text")->isHidden());
        child<QLineEdit>(d, "edit_name")->setText(QStringLiteral("V"));
        // Every editor is filled; only the chosen kind's is read.
        child<QRadioButton>(d, "radioButton_text")->click();
        child<QLineEdit>(d, "value_text")->setText(text);
        child<QRadioButton>(d, "radioButton_int")->click();
        QVERIFY(child<QLineEdit>(d, "value_text")->isHidden());
        QVERIFY(!child<QSpinBox>(d, "value_int")->isHidden());
        child<QSpinBox>(d, "value_int")->setValue(number);
        child<QRadioButton>(d, "radioButton_bool")->click();
        child<QCheckBox>(d, "value_bool")->setChecked(activated);
        // The wanted kind is clicked last, after the other clicks made to reach each editor, so
        // this click decides. For the boolean rows the button is already checked, and clicking a
        // checked radio button leaves it checked.
        child<QRadioButton>(d, kind.toLatin1().constData())->click();
        // Each flag is set explicitly in both directions, so the expected params do not depend on
        // how the boxes start out.
        child<QCheckBox>(d, "checkBox_visible")->setChecked(flags[0]);
        child<QCheckBox>(d, "checkBox_rw")->setChecked(flags[1]);
        child<QCheckBox>(d, "checkBox_save")->setChecked(flags[2]);
        pressOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(ownParams(d.getIO(), Skipped), mapOf(params));
        QCOMPARE(d.getIO()->param("id").rfind("intern_", 0), size_t(0));
        QCOMPARE(room->inputs.size(), size_t(1));
        QCOMPARE(room->outputs.size(), size_t(1)); // a variable stands in both
    }

    // The three dialogs share one room, so the counts add up: two scenarios accepted make two
    // outputs and two inputs, and the cancelled third leaves them at two.
    void scenario()
    {
        DialogNewScenario defaults(room);
        QVERIFY(child<QCheckBox>(defaults, "checkBox_visible")->isChecked());
        // A single space counts as a name, and it is expected back untrimmed.
        child<QLineEdit>(defaults, "edit_name")->setText(QStringLiteral(" "));
        pressOk(defaults);
        QCOMPARE(ownParams(defaults.getIO(), Skipped), mapOf({"name= ", "type=scenario", "visible=true"}));

        DialogNewScenario hidden(room);
        child<QLineEdit>(hidden, "edit_name")->setText(QStringLiteral("Night"));
        child<QCheckBox>(hidden, "checkBox_visible")->setChecked(false);
        pressOk(hidden);
        QCOMPARE(ownParams(hidden.getIO(), Skipped), mapOf({"name=Night", "type=scenario", "visible=false"}));
        QCOMPARE(room->outputs.size(), size_t(2));

        DialogNewScenario cancelled(room);
        child<QLineEdit>(cancelled, "edit_name")->setText(QStringLiteral("No"));
        child<QDialogButtonBox>(cancelled, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
        QVERIFY(!cancelled.getIO());
        QCOMPARE(room->inputs.size(), size_t(2));
    }

    // The tab column is an index: 0 for date and time, 1 for the timer, 2 for the range. Keys
    // absent from a row matter as well: "only time" expects no day, month or year.
    void timeDialog_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("dateTime"); // date and time chosen
        QTest::addColumn<bool>("backToTime"); // then only time again
        QTest::addColumn<QStringList>("params");
        QTest::newRow("timer") << 1 << false << false
                               << QStringList{"name=T", "type=InputTimer", "hour=0", "min=1", "sec=30", "msec=250",
                                              "autostart=true", "autorestart=false"};
        QTest::newRow("only time") << 0 << false << false << QStringList{"name=T", "type=InputTime", "hour=9", "min=5", "sec=0"};
        QTest::newRow("date and time") << 0 << true << false
                                       << QStringList{"name=T", "type=InputTime", "hour=18", "min=30", "sec=0",
                                                      "day=1", "month=3", "year=2025"};
        // The date was chosen and then dropped, so the result must be 9:05 from the time editor,
        // not 18:30, with no date keys left over.
        QTest::newRow("back to time") << 0 << true << true << QStringList{"name=T", "type=InputTime", "hour=9", "min=5", "sec=0"};
        QTest::newRow("time range") << 2 << false << false << QStringList{"name=T", "type=InPlageHoraire"};
    }

    void timeDialog()
    {
        QFETCH(int, tab);
        QFETCH(bool, dateTime);
        QFETCH(bool, backToTime);
        QFETCH(QStringList, params);
        DialogNewTime d(room);
        d.show();
        auto *tabs = child<QTabWidget>(d, "tab_model");
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(tabs->tabText(1), QStringLiteral("Timer"));
        QVERIFY(!child<QDateTimeEdit>(d, "date_heure")->isEnabled());
        pressOk(d); // no name
        QVERIFY(!child<QLabel>(d, "label_error_empty")->isHidden());
        QVERIFY(room->inputs.empty());

        // All editors are filled whatever the tab, with different times in each, so a value read
        // from the wrong one changes the params.
        child<QLineEdit>(d, "edit_name")->setText(QStringLiteral("T"));
        child<QTimeEdit>(d, "timer")->setTime(QTime(0, 1, 30, 250));
        // Only this box is ticked; the timer row expects autostart=true beside autorestart=false,
        // so swapping the two would be noticed.
        child<QCheckBox>(d, "checkBoxAutoBoot")->setChecked(true);
        child<QTimeEdit>(d, "heure")->setTime(QTime(9, 5, 0));
        child<QDateTimeEdit>(d, "date_heure")->setDateTime(QDateTime(QDate(2025, 3, 1), QTime(18, 30, 0)));
        tabs->setCurrentIndex(tab);
        if (dateTime) {
            child<QRadioButton>(d, "check_datetime")->click();
            QVERIFY(child<QDateTimeEdit>(d, "date_heure")->isEnabled());
            QVERIFY(!child<QTimeEdit>(d, "heure")->isEnabled());
        }
        // Used only together with dateTime: the time editor was disabled by that step, which is
        // what gives the check below its meaning.
        if (backToTime) {
            child<QRadioButton>(d, "check_time")->click();
            QVERIFY(child<QTimeEdit>(d, "heure")->isEnabled());
        }
        pressOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(ownParams(d.getIO(), Skipped), mapOf(params));
        QCOMPARE(room->inputs.size(), size_t(1));
    }

    // Texts are overwritten first, so finding the originals again proves that the event made the
    // dialogs set them anew. No translator is installed here, hence the English source texts.
    void languageChange()
    {
        DialogNewTime time(room);
        DialogNewInternal internal(room);
        child<QTabWidget>(time, "tab_model")->setTabText(0, QStringLiteral("stale"));
        internal.setWindowTitle(QStringLiteral("stale"));
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers at once and does not take ownership, so one event on the stack can
        // serve both dialogs and the results can be checked straight away.
        QCoreApplication::sendEvent(&time, &change);
        QCoreApplication::sendEvent(&internal, &change);
        QCOMPARE(child<QTabWidget>(time, "tab_model")->tabText(0), QStringLiteral("Date/Time"));
        QCOMPARE(internal.windowTitle(), QStringLiteral("New Internal variable"));
    }
};

// Supplies main() with a QApplication, which widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestVariableDialogs)
#include "tst_variabledialogs.moc"

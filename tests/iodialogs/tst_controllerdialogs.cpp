// The controller dialogs: digital IO, shutter, DALI and DALI RGB lights. The
// params they write, their refusals, and the exact datagrams their test buttons
// and the input detection exchange with the controller simulator.

#include "iodialogs/dialognewdali.h"
#include "iodialogs/dialognewvolet.h"
#include "iodialogs/dialognewwago.h"

#include "model/appsettings.h"
#include "model/iobase.h"
#include "model/ioxml.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "peers/controllersim.h"
#include "plc/wagoconnect.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include "widgets/qanimationlabel.h"
#include <QTest>

#include <memory>

using Havrel::IOBase;
using Havrel::Room;
using Havrel::RoomList;

#include "dialogtesthelpers.h"

namespace {

// Passed to ownParams as the keys to leave out, because the expected lists in the data tables do
// not spell them out. The host is read directly in wago841FromHost instead.
const QSet<QString> Skipped{"host", "port", "id", "var_save"};

const QString SimHost = QStringLiteral("127.0.0.2");

} // namespace

// Qt Test runs the private slots as tests and calls init and cleanup around each of them, once per
// data row where a _data slot supplies rows. The helpers above the slots stay outside that section
// so that they are not run as tests. The link, the settings, the room list and the 841 map are
// global, so each test has to leave them as it found them.
class TestControllerDialogs : public QObject
{
    Q_OBJECT

    Room *room = nullptr;
    // Set by connectSim and released by disconnectSim. expectDatagrams dereferences it, so it may
    // run only between those two calls.
    std::unique_ptr<ControllerSim> sim;

    // Brings the link up against a fresh simulator; the datagrams of the
    // connection itself are forgotten.
    void connectSim()
    {
        sim = std::make_unique<ControllerSim>();
        // The simulator is started with ports 0 and the ports in use are read back below, so it
        // has to be running before the link is configured. A failing QVERIFY here returns from
        // this helper, not from the test that called it.
        QVERIFY2(sim->start(0, 0), qPrintable(sim->errorString()));
        WagoConnect &link = WagoConnect::Instance();
        link.setCommandPort(sim->udpPort());
        link.setLocalPort(0);
        link.setModbusPort(sim->modbusPort());
        link.setTickInterval(10);
        // Kept far above the tick interval: expectDatagrams compares the whole received list, so a
        // periodic datagram landing in it would break the comparison.
        link.setHeartbeatInterval(60000);
        AppSettings::instance()->setWagoHost(SimHost);
        link.Connect(SimHost, false);
        QVERIFY(QTest::qWaitFor([&] { return link.isConnected(); }, 15000));
        // The link being up is not enough. This command belongs to the connection and must have
        // arrived before the list is cleared, or it would show up in the first expectDatagrams.
        QVERIFY(sim->waitForCommand(QStringLiteral("WAGO_SET_SERVER_IP")));
        // Runs the event loop a little longer so that stragglers of the connection are received
        // before clearReceived drops them.
        QTest::qWait(50);
        sim->clearReceived();
    }

    void disconnectSim()
    {
        // The link is taken down while the simulator still exists, and the event loop gets a
        // moment to finish before the simulator is destroyed.
        WagoConnect::Instance().Disconnect();
        QTest::qWait(20);
        sim.reset();
    }

    // Waits for the datagrams and checks that nothing more came.
    void expectDatagrams(const QList<QByteArray> &expected)
    {
        // Waits for at least the expected number, so a surplus does not end in a timeout but in
        // the comparison below, which prints both lists.
        QVERIFY(QTest::qWaitFor([&] { return sim->received().size() >= expected.size(); }, 15000));
        // A surplus datagram would arrive after the count is reached; without this pause it would
        // go unnoticed or spill into the next call.
        QTest::qWait(50);
        // Compares content and order, so the expected list must follow the order of the clicks.
        QCOMPARE(sim->received(), expected);
        sim->clearReceived();
    }

private slots:
    void init()
    {
        // A new room for each test and each data row, so the checks on the sizes of inputs and
        // outputs count from zero.
        room = new Room("Living", "salon");
        RoomList::instance()->addRoom(room);
    }
    void cleanup()
    {
        RoomList::instance()->clear();
        // This map outlives the dialogs. wago841FromHost leaves false in it for the host, and a
        // later test expecting wago_841=true would then read false.
        Havrel::wago841ByHost.clear();
    }

    // Checks the form as built, without showing it. Kind 1 is the input form, with the type combo
    // on pager page 1; kind 2 is the output form, with page 0 and no combo.
    void wagoForm()
    {
        DialogNewWago input(1, room);
        QCOMPARE(input.windowTitle(), QStringLiteral("Add Wago item"));
        QCOMPARE(input.size(), QSize(411, 451));
        QVERIFY(input.isModal());
        QVERIFY(!(input.windowFlags() & Qt::WindowContextHelpButtonHint));
        // isHidden reports the widget's own hidden state. isVisible would be false for every child
        // here, as the dialog itself is not shown.
        QVERIFY(child<QLabel>(input, "label_error_empty")->isHidden());
        QCOMPARE(child<QSpinBox>(input, "spin_var")->maximum(), 9999);
        QVERIFY(!child<QCheckBox>(input, "check841")->isEnabled());
        QVERIFY(child<QCheckBox>(input, "check841")->isChecked());
        auto *next = child<QPushButton>(input, "button_ok_next");
        QCOMPARE(next->text(), QStringLiteral("Ok, next"));
        QCOMPARE(child<QDialogButtonBox>(input, "buttonBox")->buttonRole(next), QDialogButtonBox::ActionRole);
        QCOMPARE(child<QStackedWidget>(input, "pager")->currentIndex(), 1);
        QVERIFY(!child<QComboBox>(input, "comboBox")->isHidden());

        DialogNewWago output(2, room);
        QCOMPARE(child<QStackedWidget>(output, "pager")->currentIndex(), 0);
        QVERIFY(child<QComboBox>(output, "comboBox")->isHidden());

        // Checking KNX clears the 841 flag for good.
        child<QCheckBox>(output, "checkKNX")->setChecked(true);
        // Concerns the box, not the param: the KNX rows of wagoParams_data still expect
        // wago_841=true.
        QVERIFY(!child<QCheckBox>(output, "check841")->isChecked());
    }

    // Each row gives the values entered, then the full set of params expected, apart from the
    // skipped keys. The knx key is expected only when the box is checked, while wago_841 is in
    // every row.
    void wagoParams_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("combo");
        QTest::addColumn<bool>("knx");
        QTest::addColumn<int>("address");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<int>("ioKind");
        // For inputs the combo index picks the type: 0 gives WIDigitalBP, 1 WIDigitalTriple and 2
        // WIDigitalLong.
        QTest::newRow("normal switch") << 1 << 0 << false << 12 << "Switch"
                                       << QStringList{"name=Switch", "type=WIDigitalBP", "var=12", "wago_841=true"} << 1;
        QTest::newRow("triple click, knx") << 1 << 1 << true << 3 << "T"
                                           << QStringList{"name=T", "type=WIDigitalTriple", "var=3", "knx=true", "wago_841=true"} << 1;
        // 9999 is the maximum of the address box, so this row covers the upper bound, as the lamp
        // row with 0 covers the low end.
        QTest::newRow("long press, top address") << 1 << 2 << false << 9999 << "L"
                                                 << QStringList{"name=L", "type=WIDigitalLong", "var=9999", "wago_841=true"} << 1;
        // Combo index 2 would mean a long press for an input; with kind 2 the type stays WODigital
        // and gtype=light is added.
        QTest::newRow("light ignores the combo") << 2 << 2 << false << 0 << "Lamp"
                                                 << QStringList{"name=Lamp", "type=WODigital", "var=0", "gtype=light", "wago_841=true"} << 2;
        // A single space is accepted and stored as it is. The refusal concerns an empty name,
        // which wagoEmptyNameAndOkNext covers.
        QTest::newRow("knx light, blank name") << 2 << 0 << true << 7 << " "
                                               << QStringList{"name= ", "type=WODigital", "var=7", "knx=true", "gtype=light", "wago_841=true"} << 2;
        QTest::newRow("utf-8 name") << 1 << 0 << false << 1 << QStringLiteral("Entrée")
                                    << QStringList{QStringLiteral("name=Entrée"), "type=WIDigitalBP", "var=1", "wago_841=true"} << 1;
    }

    // Fills the form from the row, accepts it, then checks the created object both through the
    // dialog's getters and through the room's lists.
    void wagoParams()
    {
        QFETCH(int, kind);
        QFETCH(int, combo);
        QFETCH(bool, knx);
        QFETCH(int, address);
        QFETCH(QString, name);
        QFETCH(QStringList, params);
        QFETCH(int, ioKind);
        DialogNewWago d(kind, room);
        d.show();
        child<QLineEdit>(d, "edit_name")->setText(name);
        // Set for outputs as well, although the combo is hidden there, to show that its index has
        // no effect on them.
        child<QComboBox>(d, "comboBox")->setCurrentIndex(combo);
        child<QCheckBox>(d, "checkKNX")->setChecked(knx);
        child<QSpinBox>(d, "spin_var")->setValue(address);
        pressOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        IOBase *io = d.getIO();
        QVERIFY(io);
        // The whole maps are compared, so an unexpected extra param, such as knx in a row without
        // KNX, fails as much as a missing one.
        QCOMPARE(ownParams(io, Skipped), mapOf(params));
        QCOMPARE(io->kind, ioKind);
        QCOMPARE(QString::fromStdString(d.getIOType()), mapOf(params).value(QStringLiteral("type")));
        QVERIFY(!d.isNextRequested());
        const auto &list = ioKind == 1 ? room->inputs : room->outputs;
        QCOMPARE(list.size(), size_t(1));
        // The same pointer in both places: accepting the dialog puts the object into the room by
        // itself, and the caller must not add it again.
        QCOMPARE(list.front(), io);
    }

    // Follows one entry of the map from dialog to dialog: the first accepted item enters its host
    // as true, the test flips the entry to false, and the next input and shutter both write
    // wago_841=false.
    void wago841FromHost()
    {
        DialogNewWago first(2, room);
        child<QLineEdit>(first, "edit_name")->setText(QStringLiteral("A"));
        pressOk(first);
        const std::string host = first.getIO()->param("host");
        QVERIFY(!host.empty());
        QCOMPARE(Havrel::wago841ByHost.at(host), true); // entered as true

        // The key is the host just read from the first item. The later dialogs must end up with
        // the same host for this entry to apply to them.
        Havrel::wago841ByHost[host] = false;
        DialogNewWago second(1, room);
        child<QLineEdit>(second, "edit_name")->setText(QStringLiteral("B"));
        pressOk(second);
        QCOMPARE(second.getIO()->param("wago_841"), std::string("false"));

        DialogNewVolet shutter(room);
        child<QLineEdit>(shutter, "edit_name")->setText(QStringLiteral("C"));
        pressOk(shutter);
        QCOMPARE(shutter.getIO()->param("wago_841"), std::string("false"));
    }

    // Covers the three ways out of the form: refused for an empty name, accepted by OK or "Ok,
    // next", and cancelled.
    void wagoEmptyNameAndOkNext()
    {
        DialogNewWago d(1, room);
        d.show();
        auto *next = child<QPushButton>(d, "button_ok_next");
        // A refused "Ok, next" leaves no flag behind for the later OK.
        next->click();
        // A refusal keeps the dialog open and shows the error label, so the same dialog can be
        // completed below.
        QVERIFY(d.isVisible());
        QVERIFY(!child<QLabel>(d, "label_error_empty")->isHidden());
        QVERIFY(!d.isNextRequested());
        QVERIFY(room->inputs.empty());
        child<QLineEdit>(d, "edit_name")->setText(QStringLiteral("S1"));
        pressOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(!d.isNextRequested());

        DialogNewWago again(1, room);
        again.show();
        child<QLineEdit>(again, "edit_name")->setText(QStringLiteral("S2"));
        child<QPushButton>(again, "button_ok_next")->click();
        QCOMPARE(again.result(), int(QDialog::Accepted));
        QVERIFY(again.isNextRequested());
        // S1 from the plain OK and S2 from "Ok, next": both buttons create the item, and only the
        // next flag tells them apart.
        QCOMPARE(room->inputs.size(), size_t(2));

        DialogNewWago cancelled(2, room);
        cancelled.show();
        child<QLineEdit>(cancelled, "edit_name")->setText(QStringLiteral("X"));
        child<QDialogButtonBox>(cancelled, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(cancelled.result(), int(QDialog::Rejected));
        // Cancelling with a valid name still creates nothing: getIO is null, so a caller has to
        // check the result or the pointer first.
        QVERIFY(!cancelled.getIO());
        QVERIFY(room->outputs.empty());
    }

    void voletParams_data()
    {
        QTest::addColumn<bool>("smart");
        QTest::addColumn<bool>("impulse");
        QTest::addColumn<QList<int>>("values"); // up, down, time up, time down
        QTest::addColumn<QStringList>("params");
        // A simple shutter has a single time key, taken from the up box.
        QTest::newRow("defaults") << false << false << QList<int>{0, 0, 60, 60}
                                  << QStringList{"name=S", "type=WOVolet", "var_up=0", "var_down=0", "time=60", "wago_841=true"};
        // Of 25 and 17 only 25 is kept, as time=25. The impulse box adds impulse_time=200; without
        // it the key is absent.
        QTest::newRow("simple ignores the hidden down time") << false << true << QList<int>{4, 5, 25, 17}
                                  << QStringList{"name=S", "type=WOVolet", "var_up=4", "var_down=5", "time=25", "impulse_time=200", "wago_841=true"};
        // A smart shutter writes time_up and time_down in place of time. A duration of 0 is
        // accepted, and so is the same address for up and down.
        QTest::newRow("smart") << true << false << QList<int>{9999, 9999, 0, 45}
                               << QStringList{"name=S", "type=WOVoletSmart", "var_up=9999", "var_down=9999", "time_up=0", "time_down=45", "wago_841=true"};
    }

    void voletParams()
    {
        QFETCH(bool, smart);
        QFETCH(bool, impulse);
        QFETCH(QList<int>, values);
        QFETCH(QStringList, params);
        DialogNewVolet d(room);
        d.show();
        QVERIFY(child<QSpinBox>(d, "spin_time_down")->isHidden());
        QCOMPARE(child<QLabel>(d, "label_time_up")->text(), QStringLiteral("Duration (sec.) :"));
        child<QLineEdit>(d, "edit_name")->setText(QStringLiteral("S"));
        // Smart mode is switched on for every row, first to check that the down box appears and
        // the label changes, then so that all four values are entered with the box in view.
        child<QCheckBox>(d, "check_smart")->setChecked(true);
        QVERIFY(!child<QSpinBox>(d, "spin_time_down")->isHidden());
        QCOMPARE(child<QLabel>(d, "label_time_up")->text(), QStringLiteral("Up duration (sec.) :"));
        child<QSpinBox>(d, "spin_var_up")->setValue(values[0]);
        child<QSpinBox>(d, "spin_var_down")->setValue(values[1]);
        child<QSpinBox>(d, "spin_time_up")->setValue(values[2]);
        child<QSpinBox>(d, "spin_time_down")->setValue(values[3]);
        // The row's own mode is set after the values. In the simple rows this hides a down box
        // that already holds a value, which must then stay out of the params.
        child<QCheckBox>(d, "check_smart")->setChecked(smart);
        child<QCheckBox>(d, "check_impulse")->setChecked(impulse);
        pressOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(ownParams(d.getIO(), Skipped), mapOf(params));
        QCOMPARE(room->outputs.size(), size_t(1));
    }

    // The group flag is written as 0 or 1 in every row, unlike the knx key of the digital items,
    // which is left out when unset.
    void daliParams_data()
    {
        QTest::addColumn<bool>("dmx");
        QTest::addColumn<bool>("group");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("fade");
        QTest::addColumn<QStringList>("params");
        QTest::newRow("defaults") << false << false << 1 << 1
                                  << QStringList{"name=L", "line=1", "type=WODali", "address=1", "fade_time=1", "group=0"};
        // The same box value as in the next row, to set the two modes apart: DALI stores 64
        // unchanged.
        QTest::newRow("dali 64") << false << false << 64 << 10
                                 << QStringList{"name=L", "line=1", "type=WODali", "address=64", "fade_time=10", "group=0"};
        // DMX addresses are stored with 100 added, so 64 becomes 164. There is no separate key for
        // the mode.
        QTest::newRow("dmx 64") << true << false << 64 << 1
                                << QStringList{"name=L", "line=1", "type=WODali", "address=164", "fade_time=1", "group=0"};
        QTest::newRow("group 3") << false << true << 3 << 2
                                 << QStringList{"name=L", "line=1", "type=WODali", "address=3", "fade_time=2", "group=1"};
    }

    void daliParams()
    {
        QFETCH(bool, dmx);
        QFETCH(bool, group);
        QFETCH(int, address);
        QFETCH(int, fade);
        QFETCH(QStringList, params);
        DialogNewDali d(room);
        d.show();
        pressOk(d); // no name: refused
        QVERIFY(!child<QLabel>(d, "label_error_empty")->isHidden());
        QVERIFY(room->outputs.empty());
        child<QLineEdit>(d, "edit_name")->setText(QStringLiteral("L"));
        child<QRadioButton>(d, dmx ? "radioDMX" : "radioDALI")->setChecked(true);
        child<QCheckBox>(d, "check_group")->setChecked(group);
        child<QSpinBox>(d, "spin_addr")->setValue(address);
        child<QSpinBox>(d, "spin_time")->setValue(fade);
        // The second attempt on the dialog refused above, so a refusal must leave it usable.
        pressOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(ownParams(d.getIO(), Skipped), mapOf(params));
    }

    // Each colour has its own line, address, fade and group key, prefixed r, g or b. The form has
    // one fade box, whose value goes to all three.
    void daliRgbParams()
    {
        DialogNewDaliRGB defaults(room);
        child<QLineEdit>(defaults, "edit_name")->setText(QStringLiteral("RGB"));
        pressOk(defaults);
        QCOMPARE(ownParams(defaults.getIO(), Skipped),
                 mapOf({"name=RGB", "type=WODaliRVB", "rline=1", "gline=1", "bline=1", "raddress=1", "gaddress=1",
                        "baddress=1", "rfade_time=1", "gfade_time=1", "bfade_time=1", "rgroup=0", "ggroup=0", "bgroup=0"}));

        DialogNewDaliRGB d(room);
        child<QLineEdit>(d, "edit_name")->setText(QStringLiteral("RGB"));
        child<QRadioButton>(d, "radioDMX")->setChecked(true);
        child<QSpinBox>(d, "spin_addr_red")->setValue(1);
        child<QSpinBox>(d, "spin_addr_green")->setValue(2);
        child<QSpinBox>(d, "spin_addr_blue")->setValue(3);
        child<QSpinBox>(d, "spin_time")->setValue(7);
        child<QCheckBox>(d, "check_group_blue")->setChecked(true);
        pressOk(d);
        // DMX turns the addresses 1, 2 and 3 into 101, 102 and 103, and the fade of 7 is repeated
        // per channel. Only the blue group box was checked, so bgroup alone is 1.
        QCOMPARE(ownParams(d.getIO(), Skipped),
                 mapOf({"name=RGB", "type=WODaliRVB", "rline=1", "gline=1", "bline=1", "raddress=101", "gaddress=102",
                        "baddress=103", "rfade_time=7", "gfade_time=7", "bfade_time=7", "rgroup=0", "ggroup=0", "bgroup=1"}));
    }

    // The datagrams of every test button, as the controller receives them.
    void testButtonDatagrams()
    {
        connectSim();
        {
            DialogNewWago d(2, room);
            child<QSpinBox>(d, "spin_var")->setValue(12);
            child<QPushButton>(d, "button_test_enable")->click();
            child<QPushButton>(d, "button_test_disable")->click();
            // KNX changes the command name sent by the same button, from WAGO_SET_OUTPUT to
            // WAGO_SET_KNX_OUTPUT.
            child<QCheckBox>(d, "checkKNX")->setChecked(true);
            child<QSpinBox>(d, "spin_var")->setValue(5);
            child<QPushButton>(d, "button_test_enable")->click();
            expectDatagrams({"WAGO_SET_OUTPUT 12 1", "WAGO_SET_OUTPUT 12 0", "WAGO_SET_KNX_OUTPUT 5 1"});
            QVERIFY(room->outputs.empty()); // testing creates nothing
        }
        {
            DialogNewDali d(room); // no name needed to test
            child<QSpinBox>(d, "spin_addr")->setValue(12);
            child<QSpinBox>(d, "spin_time")->setValue(3);
            child<QPushButton>(d, "pushButton")->click();
            child<QCheckBox>(d, "check_group")->setChecked(true);
            child<QSpinBox>(d, "spin_addr")->setValue(3);
            child<QSpinBox>(d, "spin_time")->setValue(1);
            child<QPushButton>(d, "pushButton")->click();
            child<QRadioButton>(d, "radioDMX")->setChecked(true);
            child<QCheckBox>(d, "check_group")->setChecked(false);
            child<QSpinBox>(d, "spin_addr")->setValue(64);
            child<QPushButton>(d, "pushButton_2")->click();
            // The fields are line, group, address, level and fade. The first button sends level
            // 100 and the second 0. The third datagram has address 164 for DMX 64, and fade 1 left
            // over from the click before.
            expectDatagrams({"WAGO_DALI_SET 1 0 12 100 3", "WAGO_DALI_SET 1 1 3 100 1", "WAGO_DALI_SET 1 0 164 0 1"});
            QVERIFY(child<QLabel>(d, "label_error_empty")->isHidden());
        }
        {
            DialogNewDaliRGB d(room);
            child<QRadioButton>(d, "radioDMX")->setChecked(true);
            child<QSpinBox>(d, "spin_addr_red")->setValue(1);
            child<QSpinBox>(d, "spin_addr_green")->setValue(2);
            child<QSpinBox>(d, "spin_addr_blue")->setValue(3);
            child<QSpinBox>(d, "spin_time")->setValue(7);
            child<QCheckBox>(d, "check_group_blue")->setChecked(true);
            // The names must match the object names in the form exactly, including
            // pushButton_greenoff without its second underscore. Their order here is the order of
            // the datagrams expected below.
            for (const char *button : {"pushButton_red_on", "pushButton_red_off", "pushButton_green_on",
                                       "pushButton_greenoff", "pushButton_blue_on", "pushButton_blue_off"})
                child<QPushButton>(d, button)->click();
            // An on and an off per channel, with the offset DMX addresses. The group field is 1
            // for blue alone, so each channel reads its own group box.
            expectDatagrams({"WAGO_DALI_SET 1 0 101 100 7", "WAGO_DALI_SET 1 0 101 0 7", "WAGO_DALI_SET 1 0 102 100 7",
                             "WAGO_DALI_SET 1 0 102 0 7", "WAGO_DALI_SET 1 1 103 100 7", "WAGO_DALI_SET 1 1 103 0 7"});
        }
        QVERIFY(room->outputs.empty());
        disconnectSim();
    }

    // Reports the detection ignores, then the one it takes.
    void detection_data()
    {
        QTest::addColumn<QList<QByteArray>>("ignored");
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<int>("address");
        QTest::addColumn<bool>("knx");
        // Near misses: a keyword without a value, a longer keyword, the wrong case in either word,
        // another command and an empty datagram.
        const QList<QByteArray> noise{"WAGO INT", "WAGO INTX 3", "wago INT 3", "WAGO_GET_VERSION 2.3", "WAGO int 4", ""};
        QTest::newRow("int") << noise << QByteArray("WAGO INT 12") << 12 << false;
        QTest::newRow("knx, runs of blanks") << noise << QByteArray("WAGO   KNX    7") << 7 << true;
        // 99999 exceeds the address box, whose maximum is 9999, so the value ends up there; the
        // report still counts and stops the detection.
        QTest::newRow("out of range") << noise << QByteArray("WAGO INT 99999") << 9999 << false;
        QTest::newRow("leading number, rest kept") << QList<QByteArray>{} << QByteArray("WAGO KNX 15abc more words") << 15 << true;
        // A word that is not a number is taken as address 0, whereas "WAGO INT" with nothing after
        // it is among the ignored reports.
        QTest::newRow("no number reads 0") << QList<QByteArray>{} << QByteArray("WAGO INT x") << 0 << false;
    }

    void detection()
    {
        QFETCH(QList<QByteArray>, ignored);
        QFETCH(QByteArray, report);
        QFETCH(int, address);
        QFETCH(bool, knx);
        connectSim();
        DialogNewWago d(1, room);
        d.show();
        // 42 is in none of the reports, so finding it later proves that the noise changed nothing.
        child<QSpinBox>(d, "spin_var")->setValue(42);
        // Starts as the opposite of what the report should set, so the check at the end cannot
        // pass unless the detection changes the box.
        child<QCheckBox>(d, "checkKNX")->setChecked(!knx);
        auto *detect = child<QPushButton>(d, "button_detect");
        detect->click();
        QVERIFY(d.isDetecting());
        QCOMPARE(detect->text(), QStringLiteral("Stop..."));
        // The form is locked while detecting, and the buttons and the name must be usable again
        // afterwards.
        QVERIFY(!child<QDialogButtonBox>(d, "buttonBox")->isEnabled());
        QVERIFY(!child<QLineEdit>(d, "edit_name")->isEnabled());
        // The override cursor belongs to the whole application, so every way of ending a detection
        // has to restore it.
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QVERIFY(d.findChild<QAnimationLabel *>());
        QVERIFY(sim->received().isEmpty()); // nothing is asked: the controller reports by itself

        for (const QByteArray &datagram : ignored)
            QVERIFY(sim->sendUnsolicited(datagram));
        // Gives the link time to read the ignored datagrams; the two checks below would prove
        // nothing if they ran before delivery.
        QTest::qWait(100);
        QVERIFY(d.isDetecting());
        QCOMPARE(child<QSpinBox>(d, "spin_var")->value(), 42);

        QVERIFY(sim->sendUnsolicited(report));
        // One accepted report ends the detection by itself, without a second click on the button.
        QVERIFY(QTest::qWaitFor([&] { return !d.isDetecting(); }, 15000));
        QCOMPARE(child<QSpinBox>(d, "spin_var")->value(), address);
        QCOMPARE(child<QCheckBox>(d, "checkKNX")->isChecked(), knx);
        QCOMPARE(detect->text(), QStringLiteral("Detection"));
        QVERIFY(child<QDialogButtonBox>(d, "buttonBox")->isEnabled());
        QVERIFY(!QApplication::overrideCursor());
        // Retried rather than checked once, so the label may disappear a little after the
        // detection has ended.
        QTRY_VERIFY(!d.findChild<QAnimationLabel *>());

        // Stopped: later reports change nothing.
        QVERIFY(sim->sendUnsolicited("WAGO INT 1"));
        QTest::qWait(100);
        // Address 1 differs from the address in every row, so a report still being listened to
        // would show.
        QCOMPARE(child<QSpinBox>(d, "spin_var")->value(), address);
        disconnectSim();
    }

    // Three ways to end a detection without a report: Escape, destruction and the button. Each
    // must bring the cursor back.
    void detectionStopsWithTheDialog()
    {
        connectSim();
        {
            DialogNewWago d(1, room);
            d.show();
            child<QPushButton>(d, "button_detect")->click();
            QVERIFY(d.isDetecting());
            QTest::keyClick(&d, Qt::Key_Escape);
            QCOMPARE(d.result(), int(QDialog::Rejected));
            QVERIFY(!d.isDetecting());
            QVERIFY(!QApplication::overrideCursor());
        }
        {
            // Destroyed while detecting, never closed.
            auto *d = new DialogNewWago(1, room);
            child<QPushButton>(*d, "button_detect")->click();
            QVERIFY(QApplication::overrideCursor());
            // Neither accept nor reject runs here, so the cleanup has to happen on destruction.
            // Otherwise the wait cursor would stay on the application after the dialog is gone.
            delete d;
            QVERIFY(!QApplication::overrideCursor());
        }
        // The stop button itself.
        DialogNewWago d(1, room);
        auto *detect = child<QPushButton>(d, "button_detect");
        detect->click();
        // The button is a toggle: the first click starts the detection, the second stops it.
        detect->click();
        QVERIFY(!d.isDetecting());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(sim->sendUnsolicited("WAGO INT 5"));
        QTest::qWait(100);
        // 0 is the untouched value of the new form; a report still being taken would have made it
        // 5.
        QCOMPARE(child<QSpinBox>(d, "spin_var")->value(), 0);
        QVERIFY(room->inputs.empty());
        disconnectSim();
    }

    // Without a link the click must not start anything: one error is emitted and the form stays as
    // it was.
    void detectionNeedsTheLink()
    {
        // The link is a singleton shared by all the tests, so this holds only if the earlier ones
        // have disconnected.
        QVERIFY(!WagoConnect::Instance().isConnected());
        // Created before the click, since a spy records only what is emitted after it is attached.
        QSignalSpy errors(&WagoConnect::Instance(), &WagoConnect::error);
        DialogNewWago d(1, room);
        child<QPushButton>(d, "button_detect")->click();
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toInt(), 2);
        QVERIFY(!d.isDetecting());
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(child<QPushButton>(d, "button_detect")->text(), QStringLiteral("Detection"));
    }

    // The three channels' address boxes and buttons stand in line, though their
    // labels differ in width ("Green" is the widest).
    void daliRgbChannelsInLine()
    {
        DialogNewDaliRGB d(room);
        d.show();
        // The positions are compared once the window is exposed, when the layout has placed the
        // widgets.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const char *const channels[3][3] = {{"spin_addr_red", "pushButton_red_on", "pushButton_red_off"},
                                            {"spin_addr_green", "pushButton_green_on", "pushButton_greenoff"},
                                            {"spin_addr_blue", "pushButton_blue_on", "pushButton_blue_off"}};
        // Each row of the table is a channel and each column a kind of widget, so the left edges
        // are compared across the rows, one column at a time.
        for (int column = 0; column < 3; ++column) {
            QList<int> lefts;
            for (const auto &channel : channels) {
                auto *widget = d.findChild<QWidget *>(QLatin1String(channel[column]));
                QVERIFY2(widget, channel[column]);
                // Mapped to dialog coordinates, because x() is relative to a widget's own parent
                // and could not be compared if the parents differ.
                lefts << widget->mapTo(&d, QPoint(0, 0)).x();
            }
            QVERIFY2(lefts.at(0) == lefts.at(1) && lefts.at(1) == lefts.at(2), channels[0][column]);
        }
    }

    // Overwrites some texts and checks that the event handler sets them again, combo items
    // included.
    void languageChange()
    {
        DialogNewWago wago(1, room);
        DialogNewDaliRGB rgb(room);
        wago.setWindowTitle(QStringLiteral("stale"));
        child<QComboBox>(wago, "comboBox")->setItemText(2, QStringLiteral("stale"));
        rgb.setWindowTitle(QStringLiteral("stale"));
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack and the texts can be compared right after.
        QCoreApplication::sendEvent(&wago, &change);
        QCoreApplication::sendEvent(&rgb, &change);
        QCOMPARE(wago.windowTitle(), QStringLiteral("Add Wago item"));
        QCOMPARE(child<QComboBox>(wago, "comboBox")->itemText(2), QStringLiteral("Long press switch"));
        QCOMPARE(rgb.windowTitle(), QStringLiteral("New DALI RGB Item ..."));
    }
};

// Supplies main with the application object the widgets need. The moc include below is required
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestControllerDialogs)
#include "tst_controllerdialogs.moc"

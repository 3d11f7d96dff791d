// The light and shutter tests of the home tree: the command texts per type, and
// the exact datagrams that reach the controller simulator, in order.

#include "homecmds_fixture.h"

#include "editor/controllertests.h"
#include "editor/formrules.h"
#include "model/appsettings.h"
#include "peers/controllersim.h"
#include "plc/wagoconnect.h"

#include <QTest>

#include <memory>

using ControllerTests::Test;

namespace {
// A loopback host, so that the link reaches the simulator running in this test and no real
// controller.
const QString SimHost = QStringLiteral("127.0.0.2");

// Adds an output to the room through makeIO. Every one gets the same "X", so the outputs differ
// only by type and by the parameters in extra, which are what the commands are built from.
IOBase *output(Room *room, const char *type, std::initializer_list<std::pair<const char *, const char *>> extra)
{
    return makeIO(room, type, "X", false, extra);
}
} // namespace

// Checks the test commands at two levels. The table test turns an IO and a test into command texts
// without any network, and the datagram test sends the same kinds of commands through the shared
// WagoConnect link and compares what the simulator received. The room is made once and shared by
// the outputs, and the project is reset after the last test.
class TestControllerTests : public QObject
{
    Q_OBJECT

    Room *room = nullptr;

private slots:
    void initTestCase()
    {
        room = new Room("Living", "salon");
        RoomList::instance()->addRoom(room);
    }

    void cleanupTestCase() { resetProject(); }

    void commands_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("params"); // key=value
        QTest::addColumn<int>("test");
        QTest::addColumn<QStringList>("sent");
        // Only the exact text "true" selects the KNX command. An empty value, or "TRUE" in the row
        // further down, falls back to the plain output command.
        const QStringList knx{"var=7", "knx=true"};
        const QStringList plain{"var=7", "knx="};
        const QStringList dali{"group=1", "address=3", "fade_time=0"};
        const QStringList shutter{"var_up=4", "var_down=5"};
        QTest::newRow("knx on") << "WODigital" << knx << int(ControllerTests::LightOn)
                                << QStringList{"WAGO_SET_KNX_OUTPUT 7 1"};
        QTest::newRow("knx off") << "WODigital" << knx << int(ControllerTests::LightOff)
                                 << QStringList{"WAGO_SET_KNX_OUTPUT 7 0"};
        QTest::newRow("digital on") << "WODigital" << plain << int(ControllerTests::LightOn)
                                    << QStringList{"WAGO_SET_OUTPUT 7 1"};
        QTest::newRow("knx TRUE is not knx") << "WODigital" << QStringList{"var=7", "knx=TRUE"}
                                             << int(ControllerTests::LightOff) << QStringList{"WAGO_SET_OUTPUT 7 0"};
        QTest::newRow("dali group on") << "WODali" << dali << int(ControllerTests::LightOn)
                                       << QStringList{"WAGO_DALI_SET 1 1 3 100 0"};
        // The numbers after the leading 1 are the group flag, the address, the level and the fade
        // time. With group=1, address=3 and fade_time=0, switching off gives "1 1 3 0 0", and
        // switching on differs only in the level 100.
        QTest::newRow("dali group off") << "WODali" << dali << int(ControllerTests::LightOff)
                                        << QStringList{"WAGO_DALI_SET 1 1 3 0 0"};
        QTest::newRow("dali device") << "WODali" << QStringList{"group=0", "address=12", "fade_time=4"}
                                     << int(ControllerTests::LightOn) << QStringList{"WAGO_DALI_SET 1 0 12 100 4"};
        // A missing group is sent as 0, the same as for a single device.
        QTest::newRow("dali no group") << "WODali" << QStringList{"address=2", "fade_time=1"}
                                       << int(ControllerTests::LightOff) << QStringList{"WAGO_DALI_SET 1 0 2 0 1"};
        QTest::newRow("dali rgb: nothing") << "WODaliRVB" << dali << int(ControllerTests::LightOn) << QStringList{};
        // The opposite direction is switched off before the wanted one is switched on, so the two
        // outputs are never on together. Up therefore clears 5 first and then sets 4, and the
        // order in the list matters.
        QTest::newRow("up") << "WOVolet" << shutter << int(ControllerTests::ShutterUp)
                            << QStringList{"WAGO_SET_OUTPUT 5 0", "WAGO_SET_OUTPUT 4 1"};
        QTest::newRow("down") << "WOVoletSmart" << shutter << int(ControllerTests::ShutterDown)
                              << QStringList{"WAGO_SET_OUTPUT 4 0", "WAGO_SET_OUTPUT 5 1"};
        QTest::newRow("stop") << "WOVolet" << shutter << int(ControllerTests::ShutterStop)
                              << QStringList{"WAGO_SET_OUTPUT 5 0", "WAGO_SET_OUTPUT 4 0"};
        // Missing parameters are inserted as empty text, which leaves two spaces before the value.
        // The commands are still produced.
        QTest::newRow("empty fields") << "WOVolet" << QStringList{} << int(ControllerTests::ShutterUp)
                                      << QStringList{"WAGO_SET_OUTPUT  0", "WAGO_SET_OUTPUT  1"};
        QTest::newRow("shutter light test") << "WOVolet" << shutter << int(ControllerTests::LightOn) << QStringList{};
        QTest::newRow("light shutter test") << "WODigital" << plain << int(ControllerTests::ShutterStop)
                                            << QStringList{};
        QTest::newRow("web light") << "WebOutputLight" << plain << int(ControllerTests::LightOn) << QStringList{};
        QTest::newRow("scenario") << "Scenario" << plain << int(ControllerTests::LightOff) << QStringList{};
    }

    void commands()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, params);
        QFETCH(int, test);
        QFETCH(QStringList, sent);
        Params p;
        p.add("type", type.toStdString());
        // Splits at the first equals sign only, so "knx=" adds the key with an empty value.
        for (const QString &kv : params)
            p.add(kv.section(QLatin1Char('='), 0, 0).toStdString(), kv.section(QLatin1Char('='), 1).toStdString());
        IOBase io(p, "light", 0, 2, "");
        QCOMPARE(ControllerTests::commands(Test(test), &io), sent);
    }

    // Against the simulator: the datagrams as the controller receives them.
    void datagrams()
    {
        ControllerSim sim;
        // Port 0 lets the system choose free ports. The real numbers are read back from the
        // simulator below and must be given to the link before it connects.
        QVERIFY2(sim.start(0, 0), qPrintable(sim.errorString()));
        WagoConnect &link = WagoConnect::Instance();
        link.setCommandPort(sim.udpPort());
        link.setLocalPort(0);
        link.setModbusPort(sim.modbusPort());
        link.setTickInterval(10);
        // Far longer than the test is meant to run, so that heartbeats do not mix with the
        // datagrams compared below.
        link.setHeartbeatInterval(60000);
        AppSettings::instance()->setWagoHost(SimHost);
        link.Connect(SimHost, false);
        QVERIFY(QTest::qWaitFor([&] { return link.isConnected(); }, 15000));
        // The link sends this command itself when it connects. It has to arrive before the record
        // is cleared, or it would turn up in the exact comparison.
        QVERIFY(sim.waitForCommand(QStringLiteral("WAGO_SET_SERVER_IP")));
        QTest::qWait(50);
        sim.clearReceived();

        IOBase *light = output(room, "WODigital", {{"var", "7"}, {"knx", "true"}});
        IOBase *dali = output(room, "WODali", {{"group", "1"}, {"address", "3"}, {"fade_time", "0"}});
        IOBase *shutter = output(room, "WOVolet", {{"var_up", "4"}, {"var_down", "5"}});
        IOBase *web = output(room, "WebOutputLight", {{"var", "9"}});
        QTreeWidgetItemOutput lightItem(light), daliItem(dali), shutterItem(shutter), webItem(web);
        // Holds a working shutter IO, so only the kind of the item can be the reason that nothing
        // is sent.
        QTreeWidgetItemInput inputItem(shutter); // not an output item: nothing

        ControllerTests::run(ControllerTests::LightOn, &lightItem);
        ControllerTests::run(ControllerTests::LightOn, &daliItem);
        ControllerTests::run(ControllerTests::LightOff, &daliItem);
        ControllerTests::run(ControllerTests::ShutterStop, &shutterItem);
        ControllerTests::run(ControllerTests::ShutterUp, &inputItem);
        ControllerTests::run(ControllerTests::LightOn, &webItem);
        ControllerTests::run(ControllerTests::ShutterDown, nullptr);
        // Comes after the three calls that must send nothing, so a stray command from them would
        // show up before these last two datagrams.
        ControllerTests::run(ControllerTests::ShutterUp, &shutterItem);

        // Eight calls give seven datagrams: one for the light, two for the DALI output, two for
        // the stop and two for the final up.
        const QList<QByteArray> expected{"WAGO_SET_KNX_OUTPUT 7 1", "WAGO_DALI_SET 1 1 3 100 0",
                                         "WAGO_DALI_SET 1 1 3 0 0", "WAGO_SET_OUTPUT 5 0",
                                         "WAGO_SET_OUTPUT 4 0", "WAGO_SET_OUTPUT 5 0",
                                         "WAGO_SET_OUTPUT 4 1"};
        // Waits for at least the expected number, so a surplus does not end in a timeout but fails
        // in the comparison that follows.
        QVERIFY(QTest::qWaitFor([&] { return sim.received().size() >= expected.size(); }, 15000));
        QTest::qWait(50); // nothing more comes
        QCOMPARE(sim.received(), expected);

        // The page's slots act on its context item.
        sim.clearReceived();
        {
            FormRules form;
            // The slots read this pointer when they are called. The items live on the stack
            // outside this block and so outlive the form.
            form.contextItem = &shutterItem;
            form.itemVoletDown();
            form.contextItem = &daliItem;
            form.itemVoletUp(); // not a shutter
            form.itemLightOff();
            form.contextItem = nullptr;
            form.itemLightOn();
        }
        // Down on the shutter gives the first two and light off on the DALI output the third. The
        // shutter command on the DALI item and the call without an item add nothing.
        const QList<QByteArray> fromPage{"WAGO_SET_OUTPUT 4 0", "WAGO_SET_OUTPUT 5 1", "WAGO_DALI_SET 1 1 3 0 0"};
        QVERIFY(QTest::qWaitFor([&] { return sim.received().size() >= fromPage.size(); }, 15000));
        QTest::qWait(50);
        QCOMPARE(sim.received(), fromPage);

        // The link is a shared instance that outlives the simulator, so it is closed while the
        // simulator still exists, and the short wait lets pending events run.
        link.Disconnect();
        QTest::qWait(20);
    }
};

QTEST_MAIN(TestControllerTests)
#include "tst_controllertests.moc"

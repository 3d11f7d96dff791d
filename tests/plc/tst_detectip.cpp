// Local address announcement against the controller simulator.

#include "model/appsettings.h"
#include "peers/controllersim.h"
#include "plc/detectip.h"
#include "plc/wagoconnect.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

// The link, the detector and the settings are shared by the whole process, and only the simulator
// is new for each test. So init() points the link at the new ports and waits until it is quiet,
// and cleanup() takes it down again.
class TestDetectIP : public QObject
{
    Q_OBJECT

    ControllerSim *sim = nullptr;

    WagoConnect &link() { return WagoConnect::Instance(); }

    // Each attempt's socket is a child of the detector while it lasts, so a count of 0 means that
    // all attempts have ended and been released.
    int attemptSockets() const { return DetectIP::instance()->findChildren<QTcpSocket *>().size(); }

private slots:
    void init()
    {
        sim = new ControllerSim(this);
        QVERIFY2(sim->start(0, 0), qPrintable(sim->errorString()));
        link().setCommandPort(sim->udpPort());
        link().setLocalPort(0);
        link().setTickInterval(10);
        // The timeout is counted in ticks, so it scales with the tick interval: 50 ticks of 10
        // make 500.
        link().setReplyTimeoutTicks(50);
        // Long enough to keep repeated heartbeats out of the tests, which compare the whole list
        // of received commands.
        link().setHeartbeatInterval(60000);
        link().setModbusPort(sim->modbusPort());
        AppSettings::instance()->setWagoHost(sim->host());
        link().Connect(sim->host(), false);
        QTRY_VERIFY(link().isConnected());
        // The link announces once by itself on connecting.
        QVERIFY(sim->waitForCommand(QStringLiteral("WAGO_SET_SERVER_IP")));
        // The link's own attempt has to be finished before the list is cleared, or its command
        // could be counted as the test's.
        QTRY_COMPARE(attemptSockets(), 0);
        sim->clearReceived();
    }

    void cleanup()
    {
        link().Disconnect();
        // Lets the event loop finish what the disconnection left pending while the simulator still
        // exists.
        QTest::qWait(20);
        delete sim;
    }

    void announcesLocalAddress()
    {
        DetectIP::instance()->start(sim->host());
        QVERIFY(sim->waitForCommand(QStringLiteral("WAGO_SET_SERVER_IP")));
        // The whole list is compared, so a second announcement or any other command fails the
        // test. The address is this end of the connection, not the controller's 127.0.0.2.
        QCOMPARE(sim->receivedCommands(), QStringList{QStringLiteral("WAGO_SET_SERVER_IP 127.0.0.1")});
        QTRY_COMPARE(attemptSockets(), 0); // released with the connection
        // Nothing was written on the TCP connection.
        QVERIFY(sim->modbusRequests().isEmpty());
    }

    void twoStartsEachAnnounceTheirOwn()
    {
        // Each attempt reads its own socket, however the two interleave.
        DetectIP::instance()->start(sim->host());
        DetectIP::instance()->start(sim->host());
        QVERIFY(sim->waitForCommand(QStringLiteral("WAGO_SET_SERVER_IP"), 2));
        // The wait above ends at the second command; the pause gives a surplus third one time to
        // show up.
        QTest::qWait(50);
        QCOMPARE(sim->receivedCommands(),
                 (QStringList{QStringLiteral("WAGO_SET_SERVER_IP 127.0.0.1"), QStringLiteral("WAGO_SET_SERVER_IP 127.0.0.1")}));
        QTRY_COMPARE(attemptSockets(), 0);
    }

    void failedAttemptReleased()
    {
        // Listening briefly and closing again yields a port number that nobody listens on, so the
        // connection is refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress(QStringLiteral("127.0.0.2")), 0));
        // Must be read before close(), after which the server reports port 0.
        const quint16 port = closed.serverPort();
        closed.close();
        // The detector outlives this test, so the port is put back for the later attempt and for
        // the tests that follow.
        const quint16 saved = DetectIP::instance()->port();
        DetectIP::instance()->setPort(port);
        DetectIP::instance()->start(QStringLiteral("127.0.0.2"));
        QTRY_COMPARE(attemptSockets(), 0);
        DetectIP::instance()->setPort(saved);
        // And a later attempt works normally.
        DetectIP::instance()->start(sim->host());
        QVERIFY(sim->waitForCommand(QStringLiteral("WAGO_SET_SERVER_IP")));
        QCOMPARE(sim->receivedCommands(), QStringList{QStringLiteral("WAGO_SET_SERVER_IP 127.0.0.1")});
    }

    void noAnnouncementOnceTheLinkIsDown()
    {
        // The probe's connection completes after the link was dropped: no
        // command, and no "not connected" error.
        QSignalSpy errors(&link(), &WagoConnect::error);
        DetectIP::instance()->start(sim->host());
        // No event loop runs between the start and this call, so the detector cannot hear of its
        // connection before the link is down.
        link().Disconnect();
        QTRY_COMPARE(attemptSockets(), 0);
        // Time for a wrong command or error to arrive; the empty checks below would mean little
        // without it.
        QTest::qWait(50);
        QVERIFY(errors.isEmpty());
        QVERIFY(sim->receivedCommands().filter(QStringLiteral("WAGO_SET_SERVER_IP")).isEmpty());
    }

    void mappedAddressAsIPv4()
    {
        // Reaching the controller through its IPv4-mapped IPv6 address gives a
        // mapped local address; the controller is told the plain IPv4 one.
        QTcpSocket probe;
        probe.connectToHost(QHostAddress(QStringLiteral("::ffff:127.0.0.2")), sim->modbusPort());
        // Tries the mapped address first, so that a machine without it skips the test instead of
        // failing it.
        if (!probe.waitForConnected(1000))
            QSKIP("no IPv6 socket for mapped addresses here");
        // The trial connection is closed and given time to settle before the list is cleared for
        // the real attempt.
        probe.abort();
        QTest::qWait(20);
        sim->clearReceived();
        DetectIP::instance()->start(QStringLiteral("::ffff:127.0.0.2"));
        QVERIFY(sim->waitForCommand(QStringLiteral("WAGO_SET_SERVER_IP")));
        QCOMPARE(sim->receivedCommands(), QStringList{QStringLiteral("WAGO_SET_SERVER_IP 127.0.0.1")});
    }

    void addressText_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("text");
        QTest::newRow("ipv4") << "10.0.0.5" << "10.0.0.5";
        QTest::newRow("mapped") << "::ffff:10.0.0.5" << "10.0.0.5";
        QTest::newRow("ipv6") << "fe80::1" << "fe80::1";
        QTest::newRow("loopback6") << "::1" << "::1";
    }

    void addressText()
    {
        QFETCH(QString, address);
        QFETCH(QString, text);
        QCOMPARE(DetectIP::addressText(QHostAddress(address)), text);
    }
};

QTEST_GUILESS_MAIN(TestDetectIP)
#include "tst_detectip.moc"

// The controller simulator speaks what the controller tests rely on; checked
// here with a bare UDP socket so that its faults are not mistaken for the link's.

#include "peers/controllersim.h"

#include <QNetworkDatagram>
#include <QTest>
#include <QUdpSocket>

// Each test gets its own simulator and client from init(), so scripted replies, firmware and DALI
// state do not carry over. Within one test the checks build on the state left by the lines before,
// so their order matters.
class TestControllerSim : public QObject
{
    Q_OBJECT

    ControllerSim *sim = nullptr;
    QUdpSocket *client = nullptr;

    // Sends a command and returns the answer, or a null array after the wait.
    QByteArray ask(const QByteArray &command, int waitMs = 15000)
    {
        // The port is read from the simulator because the system picks a new one at each start.
        client->writeDatagram(command, sim->address(), sim->udpPort());
        // The wait runs the event loop. The simulator lives in this same thread, so a blocking
        // socket wait would leave it unable to answer.
        if (!QTest::qWaitFor([this] { return client->hasPendingDatagrams(); }, waitMs))
            return QByteArray();
        // Takes one datagram, the oldest. An answer left unread would be returned by the next call
        // and shift the later comparisons by one.
        return client->receiveDatagram().data();
    }

private slots:
    void init()
    {
        sim = new ControllerSim(this);
        // Port 0 asks the system for a free port, for UDP and for Modbus alike; the chosen ones
        // are checked below.
        QVERIFY2(sim->start(0, 0), qPrintable(sim->errorString()));
        QCOMPARE(sim->host(), QStringLiteral("127.0.0.2"));
        QVERIFY(sim->udpPort() != 0 && sim->modbusPort() != 0);
        client = new QUdpSocket(this);
        QVERIFY(client->bind(QHostAddress(QStringLiteral("127.0.0.1")), 0));
    }

    void cleanup()
    {
        delete client;
        delete sim;
    }

    void heartbeatAndScript()
    {
        QCOMPARE(ask("WAGO_GET_VERSION"), QByteArray("WAGO_GET_VERSION 2.3 750-881"));
        // With an empty second argument the answer ends after the version, without a third word or
        // a trailing blank.
        sim->setFirmware(QStringLiteral("1.9"), QString());
        QCOMPARE(ask("WAGO_GET_VERSION"), QByteArray("WAGO_GET_VERSION 1.9"));
        // The explicit length 3 keeps the zero byte and the B; read as a C string the array would
        // end after A.
        sim->queueReply(QStringLiteral("WAGO_GET_VERSION"), QByteArray("A\0B", 3));
        // Scripted entries are used up in the order queued: the reply goes to the next request,
        // the silence to the one after.
        sim->queueSilence(QStringLiteral("WAGO_GET_VERSION"));
        QCOMPARE(ask("WAGO_GET_VERSION"), QByteArray("A\0B", 3));
        // Silence is the expected result, so the wait is cut to 100 ms instead of the full 15
        // seconds.
        QCOMPARE(ask("WAGO_GET_VERSION", 100), QByteArray());
        QCOMPARE(ask("WAGO_GET_VERSION"), QByteArray("WAGO_GET_VERSION 1.9")); // script used up
        QCOMPARE(ask("WAGO_SET_OUTPUT 1 1"), QByteArray("WAGO_SET_OUTPUT 1 1")); // acknowledged
        sim->setEchoUnknown(false);
        QCOMPARE(ask("WAGO_SET_OUTPUT 1 1", 100), QByteArray());
        // Two requests for the firmware, two for the script and one after it make five; the one
        // left unanswered counts too.
        QCOMPARE(sim->countReceived(QStringLiteral("WAGO_GET_VERSION")), 5);
        QCOMPARE(sim->lastSenderPort(), client->localPort());
    }

    void daliLine()
    {
        SimDaliLine &dali = sim->dali();
        dali.setPresence(QStringLiteral("1010"));
        dali.setBusyPolls(2);
        // The map has 64 places: the four given above, then 60 zeros.
        QCOMPARE(ask("WAGO_DALI_GET_ADDR"), "WAGO_DALI_GET_ADDR 1010" + QByteArray(60, '0'));
        QCOMPARE(ask("WAGO_DALI_ADDRESSING_STATUS 1"), QByteArray("WAGO_DALI_ADDRESSING_STATUS 1"));

        // An addressing keeps the line busy for the given number of polls.
        dali.setNewDevices({2});
        // The answer is not compared, but waiting for it takes it off the socket before the next
        // question.
        ask("WAGO_DALI_ADDRESSING_ADD 1 1");
        // With two busy polls set, the first two status requests give 0 and the third gives 1. The
        // new device shows in the presence text after that.
        QCOMPARE(ask("WAGO_DALI_ADDRESSING_STATUS 1"), QByteArray("WAGO_DALI_ADDRESSING_STATUS 0"));
        QCOMPARE(ask("WAGO_DALI_ADDRESSING_STATUS 1"), QByteArray("WAGO_DALI_ADDRESSING_STATUS 0"));
        QCOMPARE(ask("WAGO_DALI_ADDRESSING_STATUS 1"), QByteArray("WAGO_DALI_ADDRESSING_STATUS 1"));
        QCOMPARE(dali.presenceText().left(4), QStringLiteral("1110"));

        // Groups.
        ask("WAGO_DALI_DEVICE_ADD_GROUP 1 3 2");
        // Groups count from 1, left to right: group 2 is the second digit and group 16 the last,
        // which gives 0100000000000001.
        ask("WAGO_DALI_DEVICE_ADD_GROUP 1 3 16");
        QCOMPARE(ask("WAGO_DALI_GET_DEVICE_GROUP 1 3"), QByteArray("WAGO_DALI_GET_DEVICE_GROUP 3 0100000000000001"));
        ask("WAGO_DALI_DEVICE_DEL_GROUP 1 3 16");
        QCOMPARE(dali.groupText(3), QStringLiteral("0100000000000000"));
        QCOMPARE(dali.groupMembers(2), QList<int>{3});

        // Parameters round trip.
        QCOMPARE(ask("WAGO_DALI_GET_DEVICE_INFO 1 1"), QByteArray("WAGO_DALI_GET_DEVICE_INFO 7 0 100 1 100 100"));
        ask("WAGO_DALI_SET_DEVICE_INFO 1 1 5 3 90 10 80 70");
        QCOMPARE(ask("WAGO_DALI_GET_DEVICE_INFO 1 1"), QByteArray("WAGO_DALI_GET_DEVICE_INFO 5 3 90 10 80 70"));
        // Address 4 is still absent, as presence is now 1110, so the answer is ERROR instead of
        // six numbers.
        QCOMPARE(ask("WAGO_DALI_GET_DEVICE_INFO 1 4"), QByteArray("WAGO_DALI_GET_DEVICE_INFO ERROR"));

        // Switching.
        ask("WAGO_DALI_SET 1 0 1 40 1");
        // The second number selects the kind of target: 0 above addressed device 1, 1 here
        // addresses group 2. Device 3 is that group's one member, so it takes level 60.
        ask("WAGO_DALI_SET 1 1 2 60 1");
        QCOMPARE(dali.device(1).level, 40);
        QCOMPARE(dali.device(3).level, 60);
        ask("WAGO_DALI_CENTRAL 1 1");
        // Device 2 was in neither of the two commands before, so its level shows that the central
        // command reaches beyond them.
        QCOMPARE(dali.device(2).level, 100);
        ask("WAGO_DALI_BLINK 1 3 0 20");
        QVERIFY(dali.device(3).blinking);
        ask("WAGO_DALI_BLINK_STOP 1");
        QVERIFY(!dali.device(3).blinking);

        // Moving and deleting addresses.
        ask("WAGO_DALI_ADDRESSING_CHANGE 1 3 9");
        QVERIFY(!dali.device(3).present);
        QVERIFY(dali.device(9).present);
        // The group membership moves along with the device from address 3 to 9.
        QCOMPARE(dali.groupText(9), QStringLiteral("0100000000000000"));
        ask("WAGO_DALI_ADDRESSING_DEL 1 1");
        QVERIFY(!dali.device(1).present);
        // Deleting makes the line busy as well. No status was asked since, so both polls are still
        // left.
        QCOMPARE(dali.busyPollsLeft(), 2);
    }

    void otherSenderAndUnsolicited()
    {
        // The two sends below name no destination, so the client has to make itself known with a
        // command first.
        ask("WAGO_GET_VERSION");
        QVERIFY(sim->sendFromOtherSender("FROM_ELSEWHERE"));
        QVERIFY(QTest::qWaitFor([this] { return client->hasPendingDatagrams(); }, 15000));
        QNetworkDatagram d = client->receiveDatagram();
        QCOMPARE(d.data(), QByteArray("FROM_ELSEWHERE"));
        QCOMPARE(d.senderAddress(), QHostAddress(QStringLiteral("127.0.0.3")));
        QVERIFY(sim->sendUnsolicited("WAGO_INPUT 1 1"));
        QVERIFY(QTest::qWaitFor([this] { return client->hasPendingDatagrams(); }, 15000));
        d = client->receiveDatagram();
        QCOMPARE(d.senderAddress(), QHostAddress(QStringLiteral("127.0.0.2")));
    }
};

QTEST_GUILESS_MAIN(TestControllerSim)
#include "tst_controllersim.moc"

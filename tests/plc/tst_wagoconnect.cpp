// End-to-end tests of the controller link against the controller simulator.

#include "model/appsettings.h"
#include "peers/controllersim.h"
#include "plc/wagoconnect.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

namespace {
const QString SimHost = QStringLiteral("127.0.0.2");
}

// Reply slots are called by name: this is what a page or dialog offers.
class Receiver : public QObject
{
    Q_OBJECT
public:
    QStringList calls;
    std::function<void()> onReply;
public slots:
    void reply_cb(QString command, QString response)
    {
        calls << command + QLatin1Char('|') + response;
        if (onReply)
            onReply();
    }
};

class TestWagoConnect : public QObject
{
    Q_OBJECT

    ControllerSim *sim = nullptr;
    QStringList events; // connected / disconnected / error N / update a b / response c|r

    WagoConnect &link() { return WagoConnect::Instance(); }

    void fastTimings(int tickMs = 10, int timeoutTicks = 30, int heartbeatMs = 60000)
    {
        link().setTickInterval(tickMs);
        link().setReplyTimeoutTicks(timeoutTicks);
        link().setHeartbeatInterval(heartbeatMs);
    }

    // The timers never fire by themselves: the test ticks the link, so that
    // what it checks is counted in ticks, whatever the machine's load.
    void ticksByHand(int timeoutTicks = 100)
    {
        link().setTickInterval(3600 * 1000);
        link().setHeartbeatInterval(3600 * 1000);
        link().setReplyTimeoutTicks(timeoutTicks);
    }

    // Connected, and the echo of the local address announcement handled. The
    // announcement awaits no reply, so its echo may come after the next command
    // has left: it is then reported with that command, or with none.
    bool announcementAnswered()
    {
        static const QRegularExpression echo(QStringLiteral("^response [^|]*\\|WAGO_SET_SERVER_IP "));
        return link().isConnected() && events.filter(echo).size() == 1;
    }

    // connectToSim() with ticks by hand: one tick each time the events were handled.
    bool connectByHand()
    {
        link().Connect(SimHost, false);
        return QTest::qWaitFor([this] {
            link().mainTick();
            return announcementAnswered();
        }, 15000);
    }

    // Connected, and the local address announcement answered, so that what a
    // test sends next is not mixed with it.
    bool connectToSim()
    {
        link().Connect(SimHost, false);
        return QTest::qWaitFor([this] { return announcementAnswered(); }, 15000);
    }

private slots:
    void initTestCase()
    {
        // Defaults as the controller speaks them.
        WagoConnect &l = WagoConnect::Instance();
        QCOMPARE(l.commandPort(), quint16(4646));
        QCOMPARE(l.localPort(), quint16(4646));
        QCOMPARE(l.modbusPort(), quint16(502));
        QCOMPARE(l.tickInterval(), 50);
        QCOMPARE(l.heartbeatInterval(), 4000);
        QCOMPARE(l.replyTimeoutTicks(), 100);

        connect(&l, &WagoConnect::connected, this, [this](QString &ip, bool proxy) {
            events << QStringLiteral("connected %1 %2").arg(ip).arg(proxy);
        });
        connect(&l, &WagoConnect::disconnected, this, [this] { events << QStringLiteral("disconnected"); });
        connect(&l, &WagoConnect::error, this, [this](int e) { events << QStringLiteral("error %1").arg(e); });
        connect(&l, &WagoConnect::updateNeeded, this, [this](QString v, QString n) {
            events << QStringLiteral("update %1 %2").arg(v, n);
        });
        connect(&l, &WagoConnect::responseReceived, this, [this](QString &c, QString r) {
            events << QStringLiteral("response %1|%2").arg(c, r);
        });
    }

    void init()
    {
        events.clear();
        sim = new ControllerSim(this);
        QVERIFY2(sim->start(0, 0), qPrintable(sim->errorString()));
        link().setCommandPort(sim->udpPort());
        link().setLocalPort(0);
        link().setModbusPort(sim->modbusPort());
        AppSettings::instance()->setWagoHost(SimHost);
        fastTimings();
    }

    void cleanup()
    {
        link().Disconnect();
        QTest::qWait(20); // let the deferred releases run
        delete sim;
        sim = nullptr;
    }

    // ---- connecting, firmware check and announcement ----

    void connect_firmware_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<quint16>("plcType");
        QTest::addColumn<int>("modbusMode");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("update");   // empty: none
        QTest::addColumn<bool>("typeRead");

        const int normal = int(ControllerSim::ModbusMode::Normal);
        QTest::newRow("881 old") << QByteArray("WAGO_GET_VERSION 2.2 750-881") << quint16(0) << normal
                                 << "2.2" << "750-881" << "update 2.2 2.3" << false;
        QTest::newRow("881 current") << QByteArray("WAGO_GET_VERSION 2.3 750-881") << quint16(0) << normal
                                     << "2.3" << "750-881" << "" << false;
        QTest::newRow("text order 10.1") << QByteArray("WAGO_GET_VERSION 10.1 750-841") << quint16(0) << normal
                                         << "10.1" << "750-841" << "update 10.1 2.3" << false;
        QTest::newRow("2.30 not lower") << QByteArray("WAGO_GET_VERSION 2.30 750-849") << quint16(0) << normal
                                        << "2.30" << "750-849" << "" << false;
        QTest::newRow("842 via type") << QByteArray("WAGO_GET_VERSION 1.9") << quint16(842) << normal
                                      << "1.9" << "750-842" << "" << true;
        QTest::newRow("842 old via type") << QByteArray("WAGO_GET_VERSION 1.8") << quint16(842) << normal
                                          << "1.8" << "750-842" << "update 1.8 1.9" << true;
        QTest::newRow("type split reply") << QByteArray("WAGO_GET_VERSION 2.0") << quint16(849)
                                          << int(ControllerSim::ModbusMode::Split)
                                          << "2.0" << "750-849" << "update 2.0 2.3" << true;
        QTest::newRow("type unknown 880") << QByteArray("WAGO_GET_VERSION 2.0") << quint16(880) << normal
                                          << "2.0" << "" << "" << true;
        QTest::newRow("type closed") << QByteArray("WAGO_GET_VERSION 2.0") << quint16(881)
                                     << int(ControllerSim::ModbusMode::CloseWithoutReply)
                                     << "2.0" << "" << "" << true;
        QTest::newRow("type exception") << QByteArray("WAGO_GET_VERSION 2.0") << quint16(881)
                                        << int(ControllerSim::ModbusMode::Exception)
                                        << "2.0" << "" << "" << true;
        QTest::newRow("four words") << QByteArray("WAGO_GET_VERSION 2.4 750-881 x") << quint16(881) << normal
                                    << "2.4" << "750-881" << "" << true;
        QTest::newRow("NUL and trailing bytes")
            << QByteArray("WAGO_GET_VERSION 2.2 750-881\0\x01garbage WAGO", 37) << quint16(0) << normal
            << "2.2" << "750-881" << "update 2.2 2.3" << false;
        QTest::newRow("CR LF line end") << QByteArray("WAGO_GET_VERSION 2.2 750-881\r\n") << quint16(0) << normal
                                        << "2.2" << "750-881" << "update 2.2 2.3" << false;
        QTest::newRow("LF after two words") << QByteArray("WAGO_GET_VERSION 1.9\n") << quint16(842) << normal
                                            << "1.9" << "750-842" << "" << true;
    }

    void connect_firmware()
    {
        QFETCH(QByteArray, answer);
        QFETCH(quint16, plcType);
        QFETCH(int, modbusMode);
        QFETCH(QString, version);
        QFETCH(QString, model);
        QFETCH(QString, update);
        QFETCH(bool, typeRead);

        sim->queueReply(QStringLiteral("WAGO_GET_VERSION"), answer);
        sim->setPlcType(plcType);
        sim->setModbusMode(ControllerSim::ModbusMode(modbusMode));

        QVERIFY(connectToSim());
        QCOMPARE(events.value(0), QStringLiteral("connected 127.0.0.2 0"));
        QCOMPARE(link().getWagoIP(), SimHost);
        QCOMPARE(link().getWagoVersion(), version);

        // The local address is announced right after connecting.
        QVERIFY(sim->waitForCommand(QStringLiteral("WAGO_SET_SERVER_IP")));
        QCOMPARE(sim->receivedCommands(QStringLiteral("WAGO_SET_SERVER_IP")),
                 QStringList{QStringLiteral("WAGO_SET_SERVER_IP 127.0.0.1")});
        QCOMPARE(sim->receivedCommands().first(), QStringLiteral("WAGO_GET_VERSION"));

        if (typeRead) {
            QTRY_COMPARE(sim->modbusRequests().size(), 1);
            const QByteArray frame = sim->modbusRequests().first();
            QCOMPARE(frame.mid(2).toHex(), QByteArray("000000060103201200" "01"));
            // The answer (split: 30 ms apart) is handled when the request ends.
            QTRY_VERIFY(!link().modbus()->isBusy());
        }
        QTest::qWait(40); // anything late
        QCOMPARE(link().getWagoModel(), model);
        if (!typeRead)
            QCOMPARE(sim->modbusRequests().size(), 0);
        QStringList updates = events.filter(QStringLiteral("update"));
        QCOMPARE(updates, update.isEmpty() ? QStringList() : QStringList{update});
        QVERIFY(events.filter(QStringLiteral("error")).isEmpty());
    }

    void simulatedController()
    {
        // At 127.0.0.1 the link hears its own datagrams: the one-word heartbeat
        // echo means the simulated controller.
        link().Connect(QStringLiteral("127.0.0.1"), false);
        link().setCommandPort(link().boundPort()); // before the first tick sends
        QTRY_VERIFY(link().isConnected());
        QCOMPARE(link().getWagoModel(), QStringLiteral("750-999"));
        QCOMPARE(link().getWagoVersion(), QStringLiteral("9.9"));
        QCOMPARE(events.value(0), QStringLiteral("connected 127.0.0.1 0"));

        Receiver r;
        link().SendCommand(QStringLiteral("WAGO_SET_OUTPUT 3 1"), &r, QStringLiteral("reply_cb"));
        QTRY_COMPARE(r.calls, QStringList{QStringLiteral("WAGO_SET_OUTPUT 3 1|WAGO_SET_OUTPUT 3 1")});
        QVERIFY(events.filter(QStringLiteral("update")).isEmpty());
    }

    void heartbeatWrongWordIgnored()
    {
        sim->queueReply(QStringLiteral("WAGO_GET_VERSION"), QByteArray("WAGO_GET_VERSON 2.3 750-881"));
        link().Connect(SimHost, false);
        QVERIFY(QTest::qWaitFor([this] {
            return events.contains(QStringLiteral("response WAGO_GET_VERSION|WAGO_GET_VERSON 2.3 750-881"));
        }, 10000));
        QVERIFY(!link().isConnected()); // ignored, not reported
        QVERIFY(events.filter(QStringLiteral("connected")).isEmpty());
        QVERIFY(events.filter(QStringLiteral("error")).isEmpty());
        // The next heartbeat is answered properly.
        link().heartbeatTick();
        QVERIFY(QTest::qWaitFor([this] { return link().isConnected(); }, 10000));
        QCOMPARE(link().getWagoModel(), QStringLiteral("750-881"));
        QVERIFY(events.filter(QStringLiteral("error")).isEmpty());
    }

    void heartbeatKeepsChecking()
    {
        fastTimings(10, 30, 100);
        QVERIFY(connectToSim());
        QVERIFY(sim->waitForCommand(QStringLiteral("WAGO_GET_VERSION"), 4));
        // A later answer with a new version is taken without a second connected().
        sim->setFirmware(QStringLiteral("2.5"), QString());
        QTRY_COMPARE(link().getWagoVersion(), QStringLiteral("2.5"));
        QCOMPARE(link().getWagoModel(), QStringLiteral("750-881"));
        QCOMPARE(events.filter(QStringLiteral("connected")).size(), 1);
        // A heartbeat left unanswered ends the connection with error 3.
        sim->setSilent(true);
        QTRY_VERIFY(!link().isConnected());
        QStringList tail = events.filter(QRegularExpression(QStringLiteral("^(error|disconnected)")));
        QCOMPARE(tail, (QStringList{QStringLiteral("error 3"), QStringLiteral("disconnected")}));
    }

    // ---- errors ----

    void error3_silentController()
    {
        sim->setSilent(true);
        QElapsedTimer clock;
        clock.start();
        link().Connect(SimHost, false);
        QTRY_VERIFY(events.contains(QStringLiteral("error 3")));
        QVERIFY(clock.elapsed() >= 30 * 10 - 20); // 30 ticks of 10 ms after sending
        QVERIFY(!link().isConnected());
        QVERIFY(!events.contains(QStringLiteral("disconnected"))); // was never connected
        QCOMPARE(link().getWagoIP(), QString());
        QCOMPARE(sim->countReceived(QStringLiteral("WAGO_GET_VERSION")), 1);
        QTest::qWait(100);
        QCOMPARE(events.filter(QStringLiteral("error")).size(), 1); // the link has stopped
    }

    void error3_lateReplyWhileConnected()
    {
        QVERIFY(connectToSim());
        events.clear();
        Receiver r;
        sim->queueSilence(QStringLiteral("WAGO_DALI_GET_ADDR"));
        link().SendCommand(QStringLiteral("WAGO_DALI_GET_ADDR"), &r, QStringLiteral("reply_cb"));
        link().SendCommand(QStringLiteral("WAGO_DALI_CENTRAL 1 1"));
        QTRY_VERIFY(!link().isConnected());
        QCOMPARE(events, (QStringList{QStringLiteral("error 3"), QStringLiteral("disconnected")}));
        // The reply comes after the time-out.
        QVERIFY(sim->sendUnsolicited("WAGO_DALI_GET_ADDR 1"));
        QTest::qWait(100);
        QVERIFY(r.calls.isEmpty()); // never called for a command that timed out
        // What was queued behind it was never sent and is dropped by the next Connect.
        QCOMPARE(sim->countReceived(QStringLiteral("WAGO_DALI_CENTRAL")), 0);
        QCOMPARE(link().queuedCommands(), 1);
        QVERIFY(connectToSim());
        QTest::qWait(100);
        QCOMPARE(sim->countReceived(QStringLiteral("WAGO_DALI_CENTRAL")), 0);
    }

    void error3_lateReplyDuringErrorHandler()
    {
        // The main window shows error 3 in a modal box before the link is down: a
        // reply that comes meanwhile must not reach the slot of the command given up.
        QVERIFY(connectToSim());
        events.clear();
        Receiver r;
        sim->queueSilence(QStringLiteral("WAGO_DALI_GET_ADDR"));
        bool waited = false;
        QMetaObject::Connection box = connect(&link(), &WagoConnect::error, this, [this, &waited](int e) {
            if (e == 3 && !waited) {
                // The reply comes while the box is shown, and is read meanwhile.
                sim->sendUnsolicited("WAGO_DALI_GET_ADDR 1");
                waited = QTest::qWaitFor([this] {
                    return events.contains(QStringLiteral("response |WAGO_DALI_GET_ADDR 1"));
                }, 10000);
            }
        });
        link().SendCommand(QStringLiteral("WAGO_DALI_GET_ADDR"), &r, QStringLiteral("reply_cb"));
        QTRY_VERIFY(!link().isConnected());
        QObject::disconnect(box);
        QVERIFY(waited);
        QVERIFY2(r.calls.isEmpty(), qPrintable(r.calls.join(QLatin1Char(','))));
        QCOMPARE(events.filter(QRegularExpression(QStringLiteral("^(error|disconnected)"))),
                 (QStringList{QStringLiteral("error 3"), QStringLiteral("disconnected")}));
    }

    void error2_beforeConnected()
    {
        sim->setReplyDelay(100);
        link().Connect(SimHost, false);
        link().SendCommand(QStringLiteral("WAGO_SET_OUTPUT 1 1"));
        link().SendCommand(QStringLiteral("WAGO_DALI_CENTRAL 1 0"));
        QCOMPARE(events, (QStringList{QStringLiteral("error 2"), QStringLiteral("error 2")}));
        QTRY_VERIFY(link().isConnected()); // the heartbeat itself went through
        QTest::qWait(50);
        QCOMPARE(sim->countReceived(QStringLiteral("WAGO_SET_OUTPUT")), 0);
        QCOMPARE(sim->countReceived(QStringLiteral("WAGO_DALI_CENTRAL")), 0);

        link().Disconnect();
        events.clear();
        link().SendCommand(QStringLiteral("WAGO_SET_OUTPUT 1 1"));
        QCOMPARE(events, QStringList{QStringLiteral("error 2")});
    }

    void error1_heartbeatSlotForOtherCommand()
    {
        QVERIFY(connectToSim());
        events.clear();
        link().SendCommand(QStringLiteral("WAGO_SET_OUTPUT 2 1"), &link(), QStringLiteral("heartbeat_cb"));
        QTRY_VERIFY(!link().isConnected());
        QCOMPARE(events.mid(0, 2), (QStringList{QStringLiteral("error 1"), QStringLiteral("disconnected")}));
    }

    // ---- the queue ----

    void replySlotHoldsQueue()
    {
        QVERIFY(connectToSim());
        sim->clearReceived();
        events.clear();

        Receiver r;
        QStringList seenBySlot;
        r.onReply = [&] { seenBySlot = events; };
        sim->queueSilence(QStringLiteral("WAGO_DALI_GET_DEVICE_INFO"));
        link().SendCommand(QStringLiteral("WAGO_DALI_GET_DEVICE_INFO 1 5"), &r, QStringLiteral("reply_cb"));
        link().SendCommand(QStringLiteral("WAGO_DALI_BLINK_STOP 1"));
        QVERIFY(sim->waitForCommand(QStringLiteral("WAGO_DALI_GET_DEVICE_INFO")));
        QTest::qWait(150); // ticks pass; the reply has not come
        QCOMPARE(sim->receivedCommands(), QStringList{QStringLiteral("WAGO_DALI_GET_DEVICE_INFO 1 5")});
        QVERIFY(sim->sendUnsolicited("WAGO_DALI_GET_DEVICE_INFO 7 3 254 1 100 90"));
        QTRY_COMPARE(r.calls, QStringList{QStringLiteral("WAGO_DALI_GET_DEVICE_INFO 1 5|WAGO_DALI_GET_DEVICE_INFO 7 3 254 1 100 90")});
        QVERIFY(seenBySlot.isEmpty()); // the slot runs before responseReceived
        QCOMPARE(events.value(0), QStringLiteral("response WAGO_DALI_GET_DEVICE_INFO 1 5|WAGO_DALI_GET_DEVICE_INFO 7 3 254 1 100 90"));
        QVERIFY(sim->waitForCommand(QStringLiteral("WAGO_DALI_BLINK_STOP")));
    }

    void commandsWithoutSlotOneTickApart()
    {
        ticksByHand();
        QVERIFY(connectByHand());
        sim->clearReceived();
        events.clear();
        sim->queueSilence(QStringLiteral("WAGO_SET_OUTPUT"), 2);
        link().SendCommand(QStringLiteral("WAGO_SET_OUTPUT 1 1"));
        link().SendCommand(QStringLiteral("WAGO_SET_OUTPUT 2 1"));
        // One datagram per tick.
        link().mainTick();
        QVERIFY(sim->waitForCommand(QStringLiteral("WAGO_SET_OUTPUT 1 1")));
        QCOMPARE(link().queuedCommands(), 1);
        link().mainTick();
        QVERIFY(sim->waitForCommand(QStringLiteral("WAGO_SET_OUTPUT"), 2));
        QCOMPARE(sim->receivedCommands(),
                 QStringList({QStringLiteral("WAGO_SET_OUTPUT 1 1"), QStringLiteral("WAGO_SET_OUTPUT 2 1")}));
        // The reply to the first comes after the second has left: it is taken as the second's.
        QVERIFY(sim->sendUnsolicited("ACK_FIRST"));
        QTRY_COMPARE(events, QStringList{QStringLiteral("response WAGO_SET_OUTPUT 2 1|ACK_FIRST")});
    }

    void receiverDestroyedWhileWaiting()
    {
        QVERIFY(connectToSim());
        events.clear();
        auto *queued = new Receiver;
        auto *inFlight = new Receiver;
        QPointer<Receiver> q(queued), f(inFlight);
        sim->queueReply(QStringLiteral("WAGO_DALI_GET_ADDR"), QByteArray("WAGO_DALI_GET_ADDR 11"), 120);
        link().SendCommand(QStringLiteral("WAGO_DALI_GET_ADDR"), inFlight, QStringLiteral("reply_cb"));
        link().SendCommand(QStringLiteral("WAGO_DALI_GET_DEVICE_GROUP 1 1"), queued, QStringLiteral("reply_cb"));
        QVERIFY(sim->waitForCommand(QStringLiteral("WAGO_DALI_GET_ADDR")));
        delete inFlight; // in flight
        delete queued;   // still queued
        // No call on the dead objects; replies are still announced and the queue moves on.
        QTRY_COMPARE(events.size(), 2);
        QCOMPARE(events.value(0), QStringLiteral("response WAGO_DALI_GET_ADDR|WAGO_DALI_GET_ADDR 11"));
        QVERIFY(events.value(1).startsWith(QStringLiteral("response WAGO_DALI_GET_DEVICE_GROUP 1 1|")));
        QVERIFY(link().isConnected());
    }

    void otherSenderDropped()
    {
        QVERIFY(connectToSim());
        events.clear();
        Receiver r;
        sim->queueSilence(QStringLiteral("WAGO_DALI_GET_ADDR"));
        link().SendCommand(QStringLiteral("WAGO_DALI_GET_ADDR"), &r, QStringLiteral("reply_cb"));
        QVERIFY(sim->waitForCommand(QStringLiteral("WAGO_DALI_GET_ADDR")));
        QVERIFY2(sim->sendFromOtherSender("WAGO_DALI_GET_ADDR 0000"), qPrintable(sim->errorString()));
        QTest::qWait(80);
        QVERIFY(r.calls.isEmpty());
        QVERIFY(sim->sendUnsolicited("WAGO_DALI_GET_ADDR 1111"));
        QTRY_COMPARE(r.calls, QStringList{QStringLiteral("WAGO_DALI_GET_ADDR|WAGO_DALI_GET_ADDR 1111")});
    }

    void unsolicitedReports()
    {
        QVERIFY(connectToSim());
        QVERIFY(sim->waitForCommand(QStringLiteral("WAGO_SET_SERVER_IP")));
        QTest::qWait(50);
        events.clear();
        // An input report while nothing is in flight reaches responseReceived with no command.
        QVERIFY(sim->sendUnsolicited("WAGO_INPUT 12 1"));
        QTRY_COMPARE(events, QStringList{QStringLiteral("response |WAGO_INPUT 12 1")});
        // One that arrives while a command awaits its reply is taken as that reply.
        events.clear();
        Receiver r;
        sim->queueReply(QStringLiteral("WAGO_DALI_GET_ADDR"), QByteArray("WAGO_DALI_GET_ADDR 1"), 300);
        link().SendCommand(QStringLiteral("WAGO_DALI_GET_ADDR"), &r, QStringLiteral("reply_cb"));
        QVERIFY(sim->waitForCommand(QStringLiteral("WAGO_DALI_GET_ADDR")));
        QVERIFY(sim->sendUnsolicited("WAGO_INPUT 3 0"));
        QTRY_COMPARE(r.calls, QStringList{QStringLiteral("WAGO_DALI_GET_ADDR|WAGO_INPUT 3 0")});
    }

    void lateAnswerToAnotherCommand_data()
    {
        QTest::addColumn<QByteArray>("late");
        QTest::newRow("echo of a command sent without slot") << QByteArray("WAGO_DALI_ADDRESSING_ADD 1 1");
        QTest::newRow("heartbeat answer") << QByteArray("WAGO_GET_VERSION 2.3 750-881");
    }

    void lateAnswerToAnotherCommand()
    {
        QVERIFY(connectToSim());
        events.clear();
        QFETCH(QByteArray, late);
        // The late datagram reaches the link after the awaited command went out,
        // before that command's own answer.
        sim->queueSilence(QStringLiteral("WAGO_DALI_ADDRESSING_ADD"));
        sim->setHandler(QStringLiteral("WAGO_DALI_ADDRESSING_STATUS"), [this, late](const QString &) {
            sim->sendUnsolicited(late);
            return QByteArray("WAGO_DALI_ADDRESSING_STATUS 1");
        });
        Receiver r;
        link().SendCommand(QStringLiteral("WAGO_DALI_ADDRESSING_ADD 1 1"));
        link().SendCommand(QStringLiteral("WAGO_DALI_ADDRESSING_STATUS 1"), &r, QStringLiteral("reply_cb"));
        link().SendCommand(QStringLiteral("WAGO_DALI_GET_ADDR"), &r, QStringLiteral("reply_cb"));
        QVERIFY(QTest::qWaitFor([&] { return r.calls.size() == 2; }, 10000));
        // Each reply reaches its own command; the late one is told as a report.
        QCOMPARE(r.calls, QStringList({QStringLiteral("WAGO_DALI_ADDRESSING_STATUS 1|WAGO_DALI_ADDRESSING_STATUS 1"),
                                       QStringLiteral("WAGO_DALI_GET_ADDR|WAGO_DALI_GET_ADDR ")
                                           + sim->dali().presenceText()}));
        QCOMPARE(events.mid(0, 2), QStringList({QStringLiteral("response |") + QString::fromUtf8(late),
                                                QStringLiteral("response WAGO_DALI_ADDRESSING_STATUS 1|"
                                                               "WAGO_DALI_ADDRESSING_STATUS 1")}));
        QVERIFY(link().isConnected());
        QVERIFY(!events.contains(QStringLiteral("error 1")));
    }

    // ---- connect and disconnect ----

    void connectWhileProbingRestartsCleanly()
    {
        fastTimings(10, 30, 60);
        sim->setSilent(true);
        link().Connect(SimHost, false);
        QVERIFY(sim->waitForCommand(QStringLiteral("WAGO_GET_VERSION")));
        const quint16 firstPort = sim->receivedPorts().first();
        QElapsedTimer clock;
        clock.start();
        link().Connect(SimHost, false); // the first attempt is torn down, not stacked
        QTRY_VERIFY(events.contains(QStringLiteral("error 3")));
        // One tick timer only: the time-out takes its 30 ticks from the second start.
        QVERIFY2(clock.elapsed() >= 280, qPrintable(QString::number(clock.elapsed())));
        QTest::qWait(300);
        QCOMPARE(events.filter(QStringLiteral("error 3")).size(), 1);
        // The first attempt's socket has been released.
        QUdpSocket probe;
        QVERIFY2(probe.bind(QHostAddress::LocalHost, firstPort, QAbstractSocket::DontShareAddress),
                 qPrintable(probe.errorString()));
    }

    void connectWhenConnected()
    {
        QVERIFY(connectToSim());
        QTest::ignoreMessage(QtDebugMsg, "WagoConnect::Connect(): Already connected.");
        link().Connect(QStringLiteral("10.9.9.9"), false);
        QCOMPARE(link().getWagoIP(), SimHost);
        QVERIFY(link().isConnected());
    }

    void disconnect()
    {
        QTest::ignoreMessage(QtDebugMsg, "WagoConnect::Disconnect(): Not connected.");
        link().Disconnect();
        QVERIFY(events.isEmpty());

        QVERIFY(connectToSim());
        link().Disconnect();
        QCOMPARE(events.last(), QStringLiteral("disconnected"));
        QCOMPARE(link().getWagoIP(), QString());
        QCOMPARE(link().getWagoModel(), QString());
        QCOMPARE(link().getWagoVersion(), QString());
        QCOMPARE(link().boundPort(), quint16(0));
    }

    void disconnectFromReplySlot()
    {
        // A handler may stop the link while datagrams are still pending.
        QVERIFY(connectToSim());
        events.clear();
        Receiver r;
        r.onReply = [this] { link().Disconnect(); };
        link().SendCommand(QStringLiteral("WAGO_DALI_GET_ADDR"), &r, QStringLiteral("reply_cb"));
        QTRY_VERIFY(!link().isConnected());
        QVERIFY(sim->sendUnsolicited("late"));
        QTest::qWait(50);
        QCOMPARE(r.calls.size(), 1);
    }

    void modalLoopInReplyHandler()
    {
        // A handler that runs a modal loop (the update question) holds the link's
        // socket: nothing it sends meanwhile could have its reply read, so the link
        // must not time out on it.
        fastTimings(10, 30, 100);
        QVERIFY(connectToSim());
        events.clear();
        Receiver r;
        r.onReply = [] { QTest::qWait(800); }; // longer than heartbeat + time-out
        link().SendCommand(QStringLiteral("WAGO_DALI_GET_ADDR"), &r, QStringLiteral("reply_cb"));
        QTRY_COMPARE(r.calls.size(), 1);
        QVERIFY2(events.filter(QStringLiteral("error")).isEmpty(), qPrintable(events.join(QLatin1Char(','))));
        QVERIFY(link().isConnected());
        // The heartbeats queued meanwhile go out and are answered afterwards.
        const int heartbeats = sim->countReceived(QStringLiteral("WAGO_GET_VERSION"));
        QVERIFY(sim->waitForCommand(QStringLiteral("WAGO_GET_VERSION"), heartbeats + 2));
        QVERIFY(link().isConnected());
        QCOMPARE(link().getWagoModel(), QStringLiteral("750-881"));
    }

    void resetPlc()
    {
        QVERIFY(connectToSim());
        events.clear();
        link().resetPlc();
        QVERIFY(!link().isConnected());
        QCOMPARE(events, QStringList{QStringLiteral("disconnected")});
        QTRY_COMPARE(sim->restartCount(), 1);
        const QByteArray frame = sim->modbusRequests().last();
        QCOMPARE(frame.mid(2).toHex(), QByteArray("0000000601062040" "55aa"));
    }

    void timeoutCountsTicks()
    {
        // The production count: the first heartbeat leaves on the first tick, and a
        // silent controller is given up on the 100th tick of waiting (5 s of 50 ms).
        ticksByHand(100);
        sim->setSilent(true);
        link().Connect(SimHost, false);
        QCOMPARE(sim->received().size(), 0);
        link().mainTick();
        QVERIFY(sim->waitForCommand(QStringLiteral("WAGO_GET_VERSION")));
        for (int tick = 1; tick < 100; ++tick)
            link().mainTick();
        // The heartbeat timer's next round (at 4 s) queues behind the one in flight.
        link().heartbeatTick();
        QCOMPARE(link().queuedCommands(), 1);
        QVERIFY(events.isEmpty());
        QVERIFY(link().awaitingReply());
        link().mainTick();
        QCOMPARE(events, QStringList{QStringLiteral("error 3")});
        QTest::qWait(50);
        QCOMPARE(sim->countReceived(QStringLiteral("WAGO_GET_VERSION")), 1);
    }

    void environmentPorts()
    {
        qputenv("HAVREL_WAGO_UDP_PORT", "14646");
        qputenv("HAVREL_WAGO_UDP_LOCAL_PORT", "14647");
        qputenv("HAVREL_WAGO_MODBUS_PORT", "1502");
        WagoPorts p = WagoPorts::fromEnvironment();
        QCOMPARE(p.command, quint16(14646));
        QCOMPARE(p.local, quint16(14647));
        QCOMPARE(p.modbus, quint16(1502));
        qputenv("HAVREL_WAGO_MODBUS_PORT", "70000"); // not a port: the default stays
        QCOMPARE(WagoPorts::fromEnvironment().modbus, quint16(502));
        qunsetenv("HAVREL_WAGO_UDP_LOCAL_PORT"); // one port both ways
        QCOMPARE(WagoPorts::fromEnvironment().local, quint16(14646));
        qunsetenv("HAVREL_WAGO_UDP_PORT");
        qunsetenv("HAVREL_WAGO_MODBUS_PORT");
        QCOMPARE(WagoPorts::fromEnvironment().command, quint16(4646));
    }

    void versionComparison_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<bool>("lower");
        QTest::newRow("2.2") << "2.2" << "2.3" << true;
        QTest::newRow("1.10") << "1.10" << "2.3" << true;
        QTest::newRow("10.0") << "10.0" << "2.3" << true;
        QTest::newRow("2.30") << "2.30" << "2.3" << false;
        QTest::newRow("3") << "3" << "2.3" << false;
        QTest::newRow("equal") << "1.9" << "1.9" << false;
        QTest::newRow("prefix") << "2" << "2.3" << true;
        QTest::newRow("case") << "2.3A" << "2.3a" << true;
    }

    void versionComparison()
    {
        QFETCH(QString, version);
        QFETCH(QString, minimum);
        QFETCH(bool, lower);
        QCOMPARE(WagoConnect::versionLower(version, minimum), lower);
    }
};

QTEST_GUILESS_MAIN(TestWagoConnect)
#include "tst_wagoconnect.moc"

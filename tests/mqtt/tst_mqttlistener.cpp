#include "mqtt/core/homeassistantdiscovery.h"
#include "mqtt/core/mqttlistener.h"

#include "peers/mosquittorunner.h"
#include "peers/scriptedmqttbroker.h"

#include <QtTest>

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include <ctime>

namespace {

// Turns spaced hex into bytes: "20 02" becomes the two bytes 0x20 0x02. The "%ID" placeholder must
// be joined outside this call, because fromHex drops characters that are not hex digits and would
// mangle it.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

MqttListener::BrokerInfo loopback(quint16 port, const QString &user = QString(),
                                  const QString &password = QString())
{
    MqttListener::BrokerInfo broker;
    broker.host = QStringLiteral("127.0.0.1");
    broker.port = port;
    broker.user = user;
    broker.password = password;
    return broker;
}

// A port on which nothing listens.
quint16 closedPort()
{
    QTcpServer probe;
    // Port 0 lets the system choose a free port. The probe stops listening when it goes out of
    // scope on return, and from then on a connection to that port is refused.
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// A retained PUBLISH at QoS 0.
QByteArray retainedPublish(const QByteArray &topic, const QByteArray &payload)
{
    QByteArray body;
    // MQTT puts a two-byte length, high byte first, before the topic: "t/5" starts with 00 03. The
    // payload has no length of its own and runs to the end of the packet.
    body.append(static_cast<char>(topic.size() >> 8));
    body.append(static_cast<char>(topic.size() & 0xff));
    body.append(topic);
    body.append(payload);
    // 0x31 is packet type 3 (PUBLISH) with the retain bit set. At QoS 0 no packet identifier
    // stands between topic and payload.
    return buildMqttPacket(0x31, body);
}

// The longest stretch in which a 10 ms timer on this thread could not run, in wall
// time and in the thread's own processor time. Only the latter tells work that holds
// the thread from a busy machine that gives the process no processor for a while.
class TickGaps
{
public:
    // Takes the starting values before the timer runs. The wall clock starts here, so m_lastNs can
    // stay 0, but the thread's processor time already has a value and must be read once; otherwise
    // the first stretch would include all work done before construction.
    TickGaps()
    {
        // A coarse timer may shift its ticks to save wake-ups, which would blur the stretches
        // being measured.
        m_ticker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] { tick(); });
        m_clock.start();
        m_lastCpuNs = cpuNs();
        m_ticker.start(10);
    }
    // Also count the stretch up to now.
    double longestMs()
    {
        tick();
        return m_longestNs / 1e6;
    }
    // The idle wait between ticks costs almost no processor time, so this value shows work that
    // blocked the event loop, while longestMs() also holds the ordinary 10 ms of waiting.
    double longestCpuMs()
    {
        tick();
        return m_longestCpuNs / 1e6;
    }

private:
    // This clock belongs to the calling thread, so the object has to be created, ticked and read
    // on the thread under test.
    static qint64 cpuNs()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
    }
    // Measures from the last call to this one and keeps the maximum. Calls at 10, 20 and 150 ms
    // give a longest stretch of 130 ms. The getters call it too, since a stretch still open at the
    // end would otherwise be missed.
    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_longestNs = std::max(m_longestNs, now - m_lastNs);
        m_lastNs = now;
        const qint64 cpu = cpuNs();
        m_longestCpuNs = std::max(m_longestCpuNs, cpu - m_lastCpuNs);
        m_lastCpuNs = cpu;
    }
    QTimer m_ticker;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
    qint64 m_longestNs = 0;
    qint64 m_lastCpuNs = 0;
    qint64 m_longestCpuNs = 0;
};

// Records every signal of a listener in order, as text.
struct Recorder
{
    explicit Recorder(MqttListener *listener)
    {
        QObject::connect(listener, &MqttListener::connected, [this] { events << QStringLiteral("connected"); });
        QObject::connect(listener, &MqttListener::listening, [this] { events << QStringLiteral("listening"); });
        QObject::connect(listener, &MqttListener::message, [this](const QString &topic, const QByteArray &payload) {
            events << QStringLiteral("message ") + topic;
            // A later message on the same topic replaces the earlier payload; how often a topic
            // came can be read from events.
            messages.insert(topic, payload);
        });
        QObject::connect(listener, &MqttListener::finished, [this](const QString &error) {
            events << QStringLiteral("finished");
            // An empty error is appended as well: a session that ends normally leaves one empty
            // string, which differs from an empty list, meaning no finished yet.
            errors << error;
        });
    }
    // Returns true as soon as errors holds an entry. A test that runs a second session on the same
    // recorder must clear errors first, or this returns at once with the old result.
    bool waitFinished(int ms = 8000)
    {
        return QTest::qWaitFor([this] { return !errors.isEmpty(); }, ms);
    }
    QStringList events;
    QStringList errors;
    QMap<QString, QByteArray> messages;
};

} // namespace

// Each test function with a _data partner runs once per row of that table. The scripted broker is
// created anew inside the tests that use it, while the Mosquitto runners live as long as this
// object.
class TestMqttListener : public QObject
{
    Q_OBJECT

private:
    // Started without any login, so clients connect with no user.
    MosquittoRunner m_open;
    // Knows a single user, so a wrong password or a missing user is refused.
    MosquittoRunner m_locked;

private slots:
    void initTestCase()
    {
        // The error texts format seconds with the default locale. Fixing it to English keeps
        // expected texts such as "2.5 s" independent of the machine's settings.
        QLocale::setDefault(QLocale(QLocale::English));
        QString error;
        QVERIFY2(m_open.start({}, &error), qPrintable(error));
        QVERIFY2(m_locked.start({{QStringLiteral("ha"), QStringLiteral("good-pass")}}, &error), qPrintable(error));
    }

    void failureTexts_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("code");
        // Holds QAbstractSocket::SocketError values as plain numbers, for example 1 for a
        // connection closed by the remote host and 2 for a host not found. Rows whose error is not
        // a socket error pass -1.
        QTest::addColumn<int>("socketError");
        QTest::addColumn<bool>("connectSent");
        QTest::addColumn<bool>("connackReceived");
        QTest::addColumn<QString>("text");
        const int refused = MqttClient::ConnectionRefused;
        QTest::newRow("code 1") << refused << 1 << -1 << true << true << "The broker at box:1884 does not speak MQTT 3.1.1.";
        QTest::newRow("code 2") << refused << 2 << -1 << true << true << "The broker at box:1884 refused the connection (code 2).";
        QTest::newRow("code 3") << refused << 3 << -1 << true << true << "The broker at box:1884 refused the connection (code 3).";
        QTest::newRow("code 4") << refused << 4 << -1 << true << true << "The broker at box:1884 refused the user name or the password.";
        QTest::newRow("code 5") << refused << 5 << -1 << true << true << "The broker at box:1884 does not let this user in: check the user and the password.";
        QTest::newRow("protocol") << int(MqttClient::ProtocolError) << 0 << -1 << true << false << "The broker at box:1884 sent data that is not MQTT.";
        QTest::newRow("too large") << int(MqttClient::PacketTooLarge) << 0 << -1 << true << true << "The broker at box:1884 sent a message too large to be read.";
        QTest::newRow("connect timeout") << int(MqttClient::ConnectTimeout) << 0 << -1 << true << false << "The broker at box:1884 stopped answering.";
        QTest::newRow("ping timeout") << int(MqttClient::PingTimeout) << 0 << -1 << true << true << "The broker at box:1884 stopped answering.";
        const int socket = MqttClient::SocketError;
        // This row and the next two share socket error 1 and differ only in the two flags. Only a
        // close after CONNECT was sent and before CONNACK came brings the advice to check the
        // password.
        QTest::newRow("closed before connack") << socket << 0 << 1 << true << false << "The broker at box:1884 closed the connection: check the user and the password.";
        QTest::newRow("closed before connect") << socket << 0 << 1 << false << false << "The broker at box:1884 closed the connection.";
        QTest::newRow("closed later") << socket << 0 << 1 << true << true << "The broker at box:1884 closed the connection.";
        QTest::newRow("not found") << socket << 0 << 2 << false << false << "The broker box was not found: check its address.";
        QTest::newRow("port closed") << socket << 0 << 0 << false << false << "Nothing answers on box:1884: check that the broker runs and listens on this port.";
        QTest::newRow("network") << socket << 0 << 7 << false << false << "Could not reach the broker at box:1884.";
    }
    void failureTexts()
    {
        QFETCH(int, error);
        QFETCH(int, code);
        QFETCH(int, socketError);
        QFETCH(bool, connectSent);
        QFETCH(bool, connackReceived);
        QFETCH(QString, text);
        // Needs no broker or event loop: the text depends on the arguments alone. The error
        // travels through the table as an int and is cast back here.
        QCOMPARE(MqttListener::failureText(MqttClient::ClientError(error), code, socketError, connectSent,
                                           connackReceived, QStringLiteral("box"), 1884),
                 text);
    }

    // Sessions against the stand-in broker.
    void scriptedSessions_data()
    {
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<QList<QByteArray>>("subackSteps");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("listened");
        QTest::addColumn<int>("answerMs");
        // A SUBACK with remaining length 4: two bytes of packet identifier in place of "%ID", then
        // one return code per filter in the order requested. 0x80 refuses "a/#" and 0x00 grants
        // "b" at QoS 0, and one granted filter is enough for the session to listen.
        const QByteArray grantOne = hex("90 04") + "%ID" + hex("80 00");
        const QByteArray refuseAll = hex("90 04") + "%ID" + hex("80 80");
        // Answers have all the time a busy machine needs; only the missing one is waited out.
        QTest::newRow("one of two granted") << QStringList{"a/#", "b"} << QList<QByteArray>{grantOne} << QString() << true
                                            << 20000;
        QTest::newRow("all refused") << QStringList{"a/#", "b"} << QList<QByteArray>{refuseAll}
                                     << "The broker at 127.0.0.1:%1 does not let this user read those topics." << false
                                     << 20000;
        // The filter is wrong because "#" may stand only as the last level. The broker has no
        // SUBACK step here, since the session must end by itself, and the text names the filter
        // instead of the broker, so it has no %1 to fill in.
        QTest::newRow("invalid filter") << QStringList{"ok", "a/#/b"} << QList<QByteArray>{}
                                        << "a/#/b is not a valid MQTT topic filter." << false << 20000;
        QTest::newRow("no filter") << QStringList{} << QList<QByteArray>{}
                                   << "The broker at 127.0.0.1:%1 does not let this user read those topics." << false
                                   << 20000;
        // The broker accepts the connection and then says nothing, so the 2000 ms answer time-out
        // ends the session and appears in the text as "2 s".
        QTest::newRow("suback missing") << QStringList{"a"} << QList<QByteArray>{}
                                        << "No answer from the broker at 127.0.0.1:%1 within 2 s." << false << 2000;
    }
    void scriptedSessions()
    {
        QFETCH(QStringList, filters);
        QFETCH(QList<QByteArray>, subackSteps);
        QFETCH(QString, error);
        QFETCH(bool, listened);
        QFETCH(int, answerMs);
        ScriptedMqttBroker broker;
        // Replies are keyed by the type of the packet received: 1 is CONNECT, 8 is SUBSCRIBE. 20
        // 02 00 00 is a CONNACK that accepts the connection.
        broker.replies[1] = {hex("20 02 00 00")};
        broker.replies[8] = subackSteps;
        QVERIFY(broker.listen());
        // The port is known only after listen(), so the address is filled in here.
        if (error.contains(QLatin1String("%1")))
            error = error.arg(broker.port());
        MqttListener listener;
        Recorder recorder(&listener);
        QElapsedTimer clock;
        clock.start();
        listener.start(loopback(broker.port()), filters, 400, answerMs);
        // The margin comes on top of the answer time-out, so the listener's own time-out fires
        // before the test gives up.
        QVERIFY(recorder.waitFinished(answerMs + 8000));
        QCOMPARE(recorder.errors, QStringList{error});
        QCOMPARE(recorder.events.contains(QStringLiteral("listening")), listened);
        // Holds for every row, including the invalid and the empty filter list: these are reported
        // after the connection is made.
        QCOMPARE(recorder.events.first(), QStringLiteral("connected"));
        // The clock started before the session, so it covers connecting plus the 400 ms window and
        // cannot read less than the window.
        if (listened)
            QVERIFY(clock.elapsed() >= 400);
        QCOMPARE(listener.state(), int(MqttListener::Idle));
        // The broker sees the close a little after the listener reports finished, so this has to
        // be polled.
        QTRY_VERIFY(broker.clientClosed());
    }

    // The window ends while a burst is still handled one packet per slice: what had
    // arrived is handled first, in order, and a malformed packet behind it is reported.
    void windowEndHandlesWhatArrived_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<QString>("error");
        QTest::newRow("good ones only") << QByteArray() << QString();
        // A PUBLISH with remaining length 3 whose topic claims 5 bytes while only one, 0x74,
        // follows.
        QTest::newRow("malformed behind") << hex("30 03 00 05 74") << "The broker at 127.0.0.1:%1 sent data that is not MQTT.";
    }
    void windowEndHandlesWhatArrived()
    {
        QFETCH(QByteArray, tail);
        QFETCH(QString, error);
        QStringList expected{QStringLiteral("connected")};
        // Builds count packets and appends the matching events, so calls must follow the order of
        // the stream. For i = 7 the topic is "t/7" and the bytes are 30 06 00 03, the topic, then
        // "x": 6 = 2 length bytes + 3 topic bytes + 1 payload byte. The longest topic, "t/6999",
        // gives 9, well below 128, so the length always fits in one byte.
        auto burst = [&expected](int from, int count) {
            QByteArray bytes;
            for (int i = from; i < from + count; ++i) {
                const QByteArray topic = "t/" + QByteArray::number(i);
                bytes += char(0x30) + QByteArray(1, char(2 + topic.size() + 1)) + QByteArray(1, char(0))
                         + QByteArray(1, char(topic.size())) + topic + "x";
                expected << QStringLiteral("message ") + QString::fromLatin1(topic);
            }
            return bytes;
        };
        // One write: while the messages before the SUBACK are handled, one per slice,
        // the rest of the write arrives; the window (1 ms) then ends long before the
        // 5,000 slices behind the SUBACK are done.
        QByteArray write = burst(0, 2000) + hex("90 03") + "%ID" + hex("00");
        // Placed between the two bursts, as the SUBACK is in the stream: messages ahead of it must
        // be reported before listening.
        expected << QStringLiteral("listening");
        write += burst(2000, 5000) + tail;
        expected << QStringLiteral("finished");
        ScriptedMqttBroker broker;
        broker.replies[1] = {hex("20 02 00 00")};
        broker.replies[8] = {write};
        QVERIFY(broker.listen());
        if (error.contains(QLatin1String("%1")))
            error = error.arg(broker.port());
        MqttListener listener;
        // With no time allowed per slice, the client handles one packet and returns to the event
        // loop, so the window's timer can fire in the middle of the burst.
        listener.client()->readSliceMs = 0;
        Recorder recorder(&listener);
        // A running event loop: a wait that sleeps between passes would stretch the slices.
        QSignalSpy finished(&listener, &MqttListener::finished);
        listener.start(loopback(broker.port()), {QStringLiteral("#")}, 1, 60000);
        QVERIFY(finished.wait(60000));
        QCOMPARE(recorder.events.size(), expected.size());
        // Compares the whole order: no message may be lost, repeated or delivered after finished,
        // in the malformed row too.
        QCOMPARE(recorder.events, expected);
        QCOMPARE(recorder.errors, QStringList{error});
        QCOMPARE(listener.state(), int(MqttListener::Idle));
        QTRY_VERIFY(broker.clientClosed());
    }

    // A broker that closes right behind a large burst of retained configs: the burst is
    // handled in the usual slices, each message is passed on before the close, and the
    // close ends the session with its own text.
    void closeBehindBurst()
    {
        constexpr int count = 60000;
        QByteArray burst;
        for (int i = 0; i < count; ++i) {
            const QByteArray n = QByteArray::number(i);
            burst += retainedPublish("homeassistant/sensor/node" + n + "/temp/config",
                                     "{\"name\":\"Temperature " + n + "\",\"uniq_id\":\"temp_" + n
                                         + "\",\"stat_t\":\"node" + n + "/temp/state\",\"unit_of_meas\":\"C\","
                                           "\"dev_cla\":\"temperature\",\"val_tpl\":\"{{ value_json.temperature }}\","
                                           "\"dev\":{\"ids\":[\"node_" + n + "\"],\"name\":\"Node " + n + "\"}}");
        }
        ScriptedMqttBroker broker;
        broker.replies[1] = {hex("20 02 00 00")};
        // Played as it is: a step with "%ID" would be copied and searched whole.
        broker.onPacket = [&broker, &burst](const QByteArray &packet) {
            // The upper four bits of the first byte are the packet type; SUBSCRIBE is 0x82, and
            // 0x82 >> 4 is 8. The cast matters where char is signed: the byte would be negative
            // there and the shift would give -8.
            if ((static_cast<quint8>(packet.at(0)) >> 4) == 8)
                broker.play({ScriptedMqttBroker::subackFor(packet), burst, "@close"});
        };
        QVERIFY(broker.listen());
        MqttListener listener;
        int received = 0;
        int outOfOrder = 0;
        // Copied from received when finished arrives, so a message delivered afterwards cannot
        // hide a session that ended too soon. -1 means no finished came.
        int receivedAtEnd = -1;
        QStringList errors;
        // Each config is read as the discovery dialog reads it.
        HomeAssistantDiscovery::State discovery(QStringLiteral("homeassistant"));
        connect(&listener, &MqttListener::message, this, [&](const QString &topic, const QByteArray &payload) {
            // The count so far is also the number expected next, so a lost, repeated or swapped
            // message raises outOfOrder.
            if (topic != QStringLiteral("homeassistant/sensor/node%1/temp/config").arg(received))
                ++outOfOrder;
            HomeAssistantDiscovery::handleMessage(discovery, topic, payload);
            ++received;
        });
        connect(&listener, &MqttListener::finished, this, [&](const QString &error) {
            receivedAtEnd = received;
            errors << error;
        });
        TickGaps gaps;
        // A window of 0 has no end, so only the broker's close can finish this session.
        listener.start(loopback(broker.port()), {QStringLiteral("homeassistant/#")}, 0, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), 120000);
        // Read before the checks below, whose own work on 60,000 entities would otherwise count as
        // a stretch that blocked the timer.
        const double longestGap = gaps.longestCpuMs();
        qInfo("longest stretch without the 10 ms timer: %.1f ms of this thread's processor time, %.1f ms of wall time",
              longestGap, gaps.longestMs());
        QCOMPARE(errors, QStringList{QStringLiteral("The broker at 127.0.0.1:%1 closed the connection.").arg(broker.port())});
        QCOMPARE(receivedAtEnd, count);
        QCOMPARE(outOfOrder, 0);
        // Every config has its own node and unique id, so none may merge with or replace another.
        QCOMPARE(HomeAssistantDiscovery::entities(discovery).size(), count);
        // The limit applies to processor time, so a machine that is merely busy does not fail the
        // test.
        QVERIFY2(longestGap < 100, qPrintable(QString::number(longestGap)));
    }

    // A close seen before the window ends ends the session with its own text, after
    // every message received before it. The SUBACK, which starts a 1 ms window, comes
    // behind 2,000 messages handled one per slice, so the close right behind the whole
    // burst is seen before the window starts; the window then ends while the 20,000
    // messages behind the SUBACK are still handled.
    void closeSeenBeforeTheWindowEnds()
    {
        constexpr int before = 2000;
        constexpr int after = 20000;
        QByteArray head;
        QByteArray tail;
        for (int i = 0; i < before + after; ++i)
            (i < before ? head : tail) += retainedPublish("t/" + QByteArray::number(i), "x");
        ScriptedMqttBroker broker;
        broker.replies[1] = {hex("20 02 00 00")};
        // SUBACK and both bursts go out as one step with the close right behind. The
        // acknowledgement is built from the received packet, since it must carry the identifier of
        // that SUBSCRIBE.
        broker.onPacket = [&](const QByteArray &packet) {
            if ((static_cast<quint8>(packet.at(0)) >> 4) == 8)
                broker.play({head + ScriptedMqttBroker::subackFor(packet) + tail, "@close"});
        };
        QVERIFY(broker.listen());
        MqttListener listener;
        listener.client()->readSliceMs = 0;
        int received = 0;
        int outOfOrder = 0;
        int receivedAtEnd = -1;
        bool closeSeenAtStart = false;
        QStringList errors;
        connect(&listener, &MqttListener::message, this, [&](const QString &topic) {
            if (topic != QStringLiteral("t/%1").arg(received))
                ++outOfOrder;
            ++received;
        });
        // Samples the client at the moment the window starts. The check below fails if the close
        // was not yet waiting then, because the run would not have exercised the case this test is
        // for.
        connect(&listener, &MqttListener::listening, this, [&] { closeSeenAtStart = listener.client()->closeWaiting(); });
        connect(&listener, &MqttListener::finished, this, [&](const QString &error) {
            receivedAtEnd = received;
            errors << error;
        });
        listener.start(loopback(broker.port()), {QStringLiteral("t/#")}, 1, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), 60000);
        QVERIFY2(closeSeenAtStart, "the close was not seen when the window started");
        // A window that simply ran out would give an empty error, so this text shows that the
        // close decided how the session ended.
        QCOMPARE(errors, QStringList{QStringLiteral("The broker at 127.0.0.1:%1 closed the connection.").arg(broker.port())});
        QCOMPARE(receivedAtEnd, before + after);
        QCOMPARE(outOfOrder, 0);
        QCOMPARE(listener.state(), int(MqttListener::Idle));
    }

    // Each window of a few sessions started at staggered moments: none ends early,
    // whatever the moment its timer starts.
    void windowNeverEndsEarly()
    {
        constexpr int windowMs = 1000;
        constexpr int sessions = 5;
        std::vector<std::unique_ptr<ScriptedMqttBroker>> brokers;
        std::vector<std::unique_ptr<MqttListener>> listeners;
        // -1 marks a time not yet taken; the wait below counts these marks in finishedNs to know
        // when all sessions are done.
        std::vector<qint64> subackSentNs(sessions, -1);
        std::vector<qint64> finishedNs(sessions, -1);
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < sessions; ++i) {
            brokers.push_back(std::make_unique<ScriptedMqttBroker>());
            // A plain pointer to the object, captured by value in the lambdas: it stays valid when
            // the vector grows and moves its unique_ptrs.
            ScriptedMqttBroker *broker = brokers.back().get();
            broker->replies[1] = {hex("20 02 00 00")};
            // The SUBACK goes out i × 100 ms after the SUBSCRIBE; the window starts after it.
            broker->onPacket = [&, broker, i](const QByteArray &packet) {
                if ((static_cast<quint8>(packet.at(0)) >> 4) != 8)
                    return;
                // The packet is captured by value because the reference is good only during the
                // callback, while the timer fires up to 400 ms later. With the broker as context,
                // the call is dropped if the broker is destroyed first.
                QTimer::singleShot(i * 100, broker, [&, broker, i, packet] {
                    // Taken before the SUBACK is sent, so the measured span also includes its
                    // delivery. That can only lengthen the span: a window of full length never
                    // looks short.
                    subackSentNs[i] = clock.nsecsElapsed();
                    broker->play({ScriptedMqttBroker::subackFor(packet)});
                });
            };
            QVERIFY(broker->listen());
            listeners.push_back(std::make_unique<MqttListener>());
            connect(listeners.back().get(), &MqttListener::finished, this,
                    [&, i] { finishedNs[i] = clock.nsecsElapsed(); });
        }
        // Started in a separate loop, after all brokers are set up, so that the sessions overlap
        // and only the SUBACK delays stagger their windows.
        for (int i = 0; i < sessions; ++i)
            listeners[i]->start(loopback(brokers[i]->port()), {QStringLiteral("#")}, windowMs, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(std::count(finishedNs.begin(), finishedNs.end(), -1) == 0, 60000);
        for (int i = 0; i < sessions; ++i) {
            // For session 3 the SUBACK leaves about 300 ms after the SUBSCRIBE; with a 1000 ms
            // window, finished must come at least 1000 ms after that SUBACK.
            const double windowSeen = (finishedNs[i] - subackSentNs[i]) / 1e6;
            QVERIFY2(subackSentNs[i] >= 0 && windowSeen >= windowMs,
                     qPrintable(QStringLiteral("session %1 ended after %2 ms").arg(i).arg(windowSeen)));
        }
    }

    // The answer time-out's seconds: default locale, 'g' with six significant digits.
    void noAnswerTexts_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("answerMs");
        QTest::addColumn<QString>("seconds");
        QTest::newRow("whole") << "en" << 5000 << "5";
        QTest::newRow("two digits") << "en" << 10000 << "10";
        QTest::newRow("fraction") << "en" << 300 << "0.3";
        // 1234567 ms is 1234.567 s, which six significant digits round to 1234.57; the English
        // locale then adds the group separator.
        QTest::newRow("six digits, grouped") << "en" << 1234567 << "1,234.57";
        QTest::newRow("German comma") << "de" << 2500 << "2,5";
    }
    void noAnswerTexts()
    {
        QFETCH(QString, locale);
        QFETCH(int, answerMs);
        QFETCH(QString, seconds);
        QLocale::setDefault(QLocale(locale));
        const QString text = MqttListener::noAnswerText(QStringLiteral("box"), 1883, answerMs);
        // Restored before the comparison, because a failing QCOMPARE returns from the function and
        // would leave the German locale set for the tests that follow.
        QLocale::setDefault(QLocale(QLocale::English));
        QCOMPARE(text, QStringLiteral("No answer from the broker at box:1883 within %1 s.").arg(seconds));
    }

    void silentBroker_data()
    {
        QTest::addColumn<int>("answerMs");
        QTest::addColumn<QString>("seconds");
        QTest::newRow("2500 ms") << 2500 << "2.5";
        QTest::newRow("5000 ms") << 5000 << "5";
    }
    void silentBroker()
    {
        QFETCH(int, answerMs);
        QFETCH(QString, seconds);
        ScriptedMqttBroker broker;
        // No replies are set, so the TCP connection succeeds but no CONNACK comes. The time-out
        // has to cover this phase as well as a missing SUBACK.
        QVERIFY(broker.listen());
        MqttListener listener;
        Recorder recorder(&listener);
        listener.start(loopback(broker.port()), {QStringLiteral("#")}, 3000, answerMs);
        QVERIFY(recorder.waitFinished(answerMs + 8000));
        QCOMPARE(recorder.errors, QStringList{QStringLiteral("No answer from the broker at 127.0.0.1:%1 within %2 s.").arg(broker.port()).arg(seconds)});
        // Without a CONNACK the listener must not report connected, even though the socket was
        // open.
        QCOMPARE(recorder.events, QStringList{QStringLiteral("finished")});
    }

    void stopAndRestart()
    {
        ScriptedMqttBroker broker;
        broker.replies[1] = {hex("20 02 00 00")};
        broker.replies[8] = {hex("90 03") + "%ID" + hex("00")};
        QVERIFY(broker.listen());
        MqttListener listener;
        Recorder recorder(&listener);

        // Listening without end until stopped: no finished, later messages dropped.
        listener.start(loopback(broker.port()), {QStringLiteral("#")}, 0, 20000);
        QTRY_VERIFY(recorder.events.contains(QStringLiteral("listening")));
        // A PUBLISH with remaining length 5: topic length 1, topic "a", payload "hi". The one sent
        // after stop() is the same with topic "b".
        broker.play({hex("30 05 00 01 61 68 69")});
        QTRY_VERIFY(recorder.messages.contains(QStringLiteral("a")));
        listener.stop();
        broker.play({hex("30 05 00 01 62 68 69")});
        // Something that must not happen cannot be polled for, so the message gets a fixed time in
        // which it could have arrived.
        QTest::qWait(100);
        QVERIFY(!recorder.messages.contains(QStringLiteral("b")));
        QVERIFY(recorder.errors.isEmpty());

        // A start while a session runs ends the old one silently.
        recorder.events.clear();
        listener.start(loopback(broker.port()), {QStringLiteral("#")}, 0, 20000);
        QTRY_VERIFY(recorder.events.contains(QStringLiteral("listening")));
        // Replaces the endless session with one that has a 200 ms window, so the single finished
        // recorded below can only come from this one.
        listener.start(loopback(broker.port()), {QStringLiteral("#")}, 200, 20000);
        QVERIFY(recorder.waitFinished());
        QCOMPARE(recorder.errors, QStringList{QString()});
        QCOMPARE(recorder.events, (QStringList{"connected", "listening", "connected", "listening", "finished"}));
        // One connection for each of the three starts: stop() and the restart do not reuse an old
        // one.
        QCOMPARE(broker.connectionCount(), 3);
    }

    void passwordNeverLogged()
    {
        QStringList lines;
        // A message handler is a plain function pointer, so its lambda cannot capture anything. A
        // static variable can be used without capture and leads it to the local list.
        static QStringList *sink = nullptr;
        sink = &lines;
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
            if (sink)
                sink->append(text);
        });
        MqttListener listener;
        Recorder recorder(&listener);
        listener.start(loopback(m_locked.port(), QStringLiteral("ha"), QStringLiteral("wrong-Secret-77")),
                       {QStringLiteral("#")}, 100, 20000);
        const bool done = recorder.waitFinished();
        // The handler is put back before any check, since a failed check returns early and would
        // leave it writing to a list that no longer exists.
        qInstallMessageHandler(previous);
        sink = nullptr;
        QVERIFY(done);
        for (const QString &line : std::as_const(lines))
            QVERIFY2(!line.contains(QStringLiteral("Secret-77")), qPrintable(line));
    }

    // The real broker.
    void retainedLiveAndCleared()
    {
        QString error;
        QVERIFY2(m_open.publish(QStringLiteral("zigbee2mqtt/bridge/devices"), "[]", true, {}, {}, &error), qPrintable(error));
        QVERIFY(m_open.publish(QStringLiteral("kitchen/climate/ac/mode/state"), "heat"));
        QVERIFY(m_open.publish(QStringLiteral("kitchen/status"), "online"));
        QVERIFY(m_open.publish(QStringLiteral("hall/status"), "online"));
        // An empty retained payload makes the broker delete the retained message, so a later
        // subscriber gets nothing for this topic.
        QVERIFY(m_open.publish(QStringLiteral("hall/status"), QByteArray())); // cleared
        QVERIFY(m_open.publish(QStringLiteral("other/topic"), "not subscribed"));

        MqttListener listener;
        Recorder recorder(&listener);
        // Published once the subscription stands, and without retain, so it reaches the listener
        // as a live message. The broker sends the retained "heat" and then "cool", hence two
        // events on this topic and "cool" as the last payload.
        connect(&listener, &MqttListener::listening, this, [this] {
            m_open.publish(QStringLiteral("kitchen/climate/ac/mode/state"), "cool", false);
        });
        listener.start(loopback(m_open.port()),
                       {QStringLiteral("zigbee2mqtt/bridge/devices"), QStringLiteral("+/climate/+/#"), QStringLiteral("+/status")},
                       1500, 5000);
        QVERIFY(recorder.waitFinished());
        QCOMPARE(recorder.errors, QStringList{QString()});
        QCOMPARE(recorder.messages.value(QStringLiteral("zigbee2mqtt/bridge/devices")), QByteArray("[]"));
        QCOMPARE(recorder.messages.value(QStringLiteral("kitchen/climate/ac/mode/state")), QByteArray("cool"));
        QCOMPARE(recorder.events.count(QStringLiteral("message kitchen/climate/ac/mode/state")), 2);
        QCOMPARE(recorder.messages.value(QStringLiteral("kitchen/status")), QByteArray("online"));
        QVERIFY(!recorder.messages.contains(QStringLiteral("hall/status")));
        QVERIFY(!recorder.messages.contains(QStringLiteral("other/topic")));
    }

    void logins()
    {
        // Retained, so the broker still has it for the session that connects afterwards.
        QVERIFY(m_locked.publish(QStringLiteral("secret/topic"), "42", true, QStringLiteral("ha"), QStringLiteral("good-pass")));
        MqttListener listener;
        Recorder recorder(&listener);
        listener.start(loopback(m_locked.port(), QStringLiteral("ha"), QStringLiteral("good-pass")),
                       {QStringLiteral("secret/#")}, 800, 5000);
        QVERIFY(recorder.waitFinished());
        QCOMPARE(recorder.errors, QStringList{QString()});
        QCOMPARE(recorder.messages.value(QStringLiteral("secret/topic")), QByteArray("42"));

        const QString refused = QStringLiteral("The broker at 127.0.0.1:%1 does not let this user in: check the user and the password.").arg(m_locked.port());
        // A wrong password and a login without any user must give the same text.
        for (const auto &login : {std::pair<QString, QString>{"ha", "bad"}, {QString(), QString()}}) {
            recorder.errors.clear();
            listener.start(loopback(m_locked.port(), login.first, login.second), {QStringLiteral("#")}, 800, 5000);
            QVERIFY(recorder.waitFinished());
            QCOMPARE(recorder.errors, QStringList{refused});
        }
    }

    // Uses MqttClient directly. Two pings with the ping timer at rest show that both were
    // answered, and the connection must then still be up.
    void keepAliveWithRealBroker()
    {
        MqttClient client;
        client.host = QStringLiteral("127.0.0.1");
        client.port = m_open.port();
        // Two seconds, so the broker would drop a silent client after 3 s and the test sees
        // several pings quickly.
        client.keepAlive = 2;
        QSignalSpy errors(&client, &MqttClient::errorOccurred);
        client.connectToHost();
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), MqttClient::Connected, 20000);
        // Once connected, the client writes nothing but its pings.
        int pings = 0;
        // Connected only after the session is up, so the bytes of the CONNECT packet are not
        // counted as a ping.
        connect(client.findChild<QTcpSocket *>(), &QTcpSocket::bytesWritten, this, [&pings] { ++pings; });
        // The broker drops a client silent for 1.5 keep-alives, and the ping timer ends
        // the connection when an answer fails to come; a ping leaves only once the one
        // before was answered.
        QTRY_VERIFY_WITH_TIMEOUT((pings >= 2 && !client.pingTimer().isActive()) || !errors.isEmpty(), 30000);
        QVERIFY2(errors.isEmpty(), qPrintable(QString::fromLatin1(m_open.log())));
        QCOMPARE(client.state(), MqttClient::Connected);
    }

    void closedPortAndKilledBroker()
    {
        MqttListener listener;
        Recorder recorder(&listener);
        const quint16 port = closedPort();
        listener.start(loopback(port), {QStringLiteral("#")}, 500, 5000);
        QVERIFY(recorder.waitFinished());
        QCOMPARE(recorder.errors, QStringList{QStringLiteral("Nothing answers on 127.0.0.1:%1: check that the broker runs and listens on this port.").arg(port)});

        // A runner of its own, because killing a shared one would break the other tests.
        MosquittoRunner doomed;
        QString error;
        QVERIFY2(doomed.start({}, &error), qPrintable(error));
        recorder.errors.clear();
        listener.start(loopback(doomed.port()), {QStringLiteral("#")}, 0, 5000);
        // The refused session never listened, so this event can only come from the second one,
        // although events was not cleared.
        QTRY_VERIFY(recorder.events.contains(QStringLiteral("listening")));
        doomed.kill();
        QVERIFY(recorder.waitFinished());
        QCOMPARE(recorder.errors, QStringList{QStringLiteral("The broker at 127.0.0.1:%1 closed the connection.").arg(doomed.port())});
    }
};

// Sockets and timers need an event loop but no GUI, so the tests run on a QCoreApplication and
// need no display.
QTEST_GUILESS_MAIN(TestMqttListener)
#include "tst_mqttlistener.moc"

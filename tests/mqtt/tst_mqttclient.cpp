/*
 * Drives an MqttClient over a local socket against a scripted broker and checks what it signals,
 * what it sends and which state it ends in. A Fixture pairs the two: broker.replies, keyed by
 * packet type, answers the client's packets, broker.play sends bytes at a chosen moment, and
 * broker.received keeps what the client sent. Replies and client settings must be in place before
 * the call that uses them. What crosses the socket needs the event loop, so such checks wait with
 * the QTRY macros, while a plain compare right after a call expects the effect at once.
 */
#include "mqtt/core/mqttclient.h"

#include "peers/scriptedmqttbroker.h"

#include <QtTest>

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <memory>

#ifdef Q_OS_LINUX
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

// Spaces are there for reading only and are removed before decoding, so "20 02" gives two bytes.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// A CONNACK with a body of two bytes: flags 0 and return code 0, which accepts the connection.
const QByteArray kConnackOk = hex("20 02 00 00");

// QoS 0 messages "t/0", "t/1", ... with payload "x", in one write; their topics in topics.
QByteArray numberedBurst(int count, QStringList *topics)
{
    QByteArray burst;
    for (int i = 0; i < count; ++i) {
        const QByteArray topic = "t/" + QByteArray::number(i);
        // The topic length is written as a zero byte and one size byte, so "t/12" is preceded by
        // 00 04. That holds for topics up to 255 bytes; the longest here, "t/1999", has six.
        burst += buildMqttPacket(0x30, QByteArray(1, char(0)) + QByteArray(1, char(topic.size())) + topic + "x");
        *topics << QString::fromLatin1(topic);
    }
    return burst;
}

// Every message logged while one lives.
class LogCapture
{
public:
    // qInstallMessageHandler takes a plain function, so the lambda cannot capture this and finds
    // the list through s_lines. Messages are kept and not passed on to the previous handler. One
    // capture may live at a time: a second would take over s_lines, and its end would set it to
    // null.
    LogCapture()
    {
        s_lines = &m_lines;
        m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
            if (s_lines)
                s_lines->append(text);
        });
    }
    ~LogCapture()
    {
        // The old handler goes back before s_lines is cleared, so messages logged from here on no
        // longer reach this object's list.
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    const QStringList &lines() const { return m_lines; }

private:
    static inline QStringList *s_lines = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

// A scripted broker that accepts CONNECT, and a client pointed at it.
struct Fixture
{
    // With acceptConnect false, CONNECT gets no answer until the test sets replies[1] itself. The
    // broker must listen before its port is read.
    explicit Fixture(bool acceptConnect = true)
    {
        if (acceptConnect)
            broker.replies[1] = {kConnackOk};
        broker.listen();
        client.host = QStringLiteral("127.0.0.1");
        client.port = broker.port();
    }
    // Runs the event loop until the client is connected, for at most five seconds. A false result
    // leaves the client as it is, so callers wrap this in QVERIFY.
    bool connectNow()
    {
        client.connectToHost();
        return QTest::qWaitFor([this] { return client.state() == MqttClient::Connected; }, 5000);
    }
    // Declared before the client, so it is destroyed after it and the client never outlives its
    // peer.
    ScriptedMqttBroker broker;
    MqttClient client;
};

} // namespace

class TestMqttClient : public QObject
{
    Q_OBJECT

private slots:
    void connectsWithFreshClientId()
    {
        // Signals are recorded in one list, because their order matters: a slot on connected must
        // already find the client in its Connected state.
        Fixture f;
        QStringList order;
        connect(&f.client, &MqttClient::stateChanged, this, [&order](MqttClient::State s) {
            order << QStringLiteral("state%1").arg(int(s));
        });
        connect(&f.client, &MqttClient::connected, this, [&order] { order << QStringLiteral("connected"); });
        QVERIFY(f.connectNow());
        QCOMPARE(order, (QStringList{"state1", "state2", "connected"}));
        QVERIFY(f.client.keepAliveTimer().isActive());
        QCOMPARE(f.client.keepAliveTimer().interval(), 60000);
        QVERIFY(f.client.connectSent());
        QVERIFY(f.client.connackReceived());

        const QRegularExpression idPattern(QStringLiteral("^havrelinst[0-9a-f]{8}$"));
        const QString first = f.client.clientId;
        QVERIFY(idPattern.match(first).hasMatch());
        // With no user or password set, the client id is the last field of the CONNECT packet, so
        // the packet ends with it.
        const QByteArray connect = f.broker.receivedOfType(1).value(0);
        QVERIFY(connect.endsWith(first.toLatin1()));
        f.client.disconnectFromHost();
        QVERIFY(f.connectNow());
        QVERIFY(idPattern.match(f.client.clientId).hasMatch());
        // The id is made anew for each connection, not once per client object.
        QVERIFY(f.client.clientId != first);
    }

    void refusedBeforeCompletePacket_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("error");
        // "H" is 0x48, packet type 4, and "T" would announce 84 more bytes. The answer has just 26
        // after these two, so a client waiting for a whole packet would never refuse it.
        QTest::newRow("web server") << QByteArray("HTTP/1.1 400 Bad Request\r\n\r\n") << int(MqttClient::ProtocolError);
        // A CONNACK body always has two bytes, so the length 3 alone is enough to refuse.
        QTest::newRow("long connack") << hex("20 03 00 00 00") << int(MqttClient::ProtocolError);
        QTest::newRow("connack flags") << hex("20 02 02 00") << int(MqttClient::ProtocolError);
        // The suffix is a marker for the test function, which turns it into a separate step of the
        // script.
        QTest::newRow("refused code 5, then closed") << hex("20 02 00 05") + "@close" << int(MqttClient::ConnectionRefused);
    }
    void refusedBeforeCompletePacket()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, error);
        Fixture f(false);
        QList<QByteArray> steps;
        if (answer.endsWith("@close")) {
            // Six is the length of "@close", so what remains is the bare CONNACK.
            answer.chop(6);
            steps = {answer, "@close"};
        } else {
            steps = {answer};
        }
        f.broker.replies[1] = steps;
        QSignalSpy errors(&f.client, &MqttClient::errorOccurred);
        QSignalSpy disconnects(&f.client, &MqttClient::disconnected);
        f.client.connectToHost();
        QTRY_COMPARE(errors.size(), 1);
        QCOMPARE(errors.at(0).at(0).value<MqttClient::ClientError>(), MqttClient::ClientError(error));
        QCOMPARE(f.client.state(), MqttClient::Disconnected);
        QCOMPARE(disconnects.size(), 1);
        if (error == MqttClient::ConnectionRefused)
            QCOMPARE(f.client.connackReturnCode(), 5);
        // Gives the broker's close time to arrive, so that a second error would show up in the
        // count below.
        QTest::qWait(50);
        QCOMPARE(errors.size(), 1); // the close that follows changes nothing
    }

    void closedAfterConnect()
    {
        Fixture f(false);
        f.broker.replies[1] = {"@close"};
        QSignalSpy errors(&f.client, &MqttClient::errorOccurred);
        f.client.connectToHost();
        QTRY_COMPARE(errors.size(), 1);
        QCOMPARE(f.client.error(), MqttClient::SocketError);
        // 1 is the value of QAbstractSocket::RemoteHostClosedError. The broker took the CONNECT
        // and hung up, hence sent but not acknowledged.
        QCOMPARE(f.client.socketError(), 1);
        QVERIFY(f.client.connectSent());
        QVERIFY(!f.client.connackReceived());
    }

    // The error is signalled before the client settles in Disconnected, so a slot may start a new
    // attempt from there. The finished attempt must then not overwrite the state of the new one.
    void reconnectFromErrorSlot()
    {
        Fixture f(false);
        f.broker.replies[1] = {"@close"};
        QSignalSpy disconnects(&f.client, &MqttClient::disconnected);
        QList<int> states;
        connect(&f.client, &MqttClient::stateChanged, this, [&states](MqttClient::State s) { states << int(s); });
        bool again = true;
        connect(&f.client, &MqttClient::errorOccurred, this, [&f, &again] {
            // Lets just the first error reconnect; the accepting reply has to be in place before
            // the new CONNECT goes out.
            if (std::exchange(again, false)) {
                f.broker.replies[1] = {kConnackOk};
                f.client.connectToHost();
            }
        });
        f.client.connectToHost();
        QTRY_COMPARE(f.client.state(), MqttClient::Connected);
        QCOMPARE(disconnects.size(), 0);
        QCOMPARE(states, (QList<int>{1, 1, 2})); // no Disconnected between the attempts
        QCOMPARE(f.broker.connectionCount(), 2);
    }

    void qosDeliveries()
    {
        Fixture f;
        QSignalSpy messages(&f.client, &MqttClient::messageReceived);
        QVERIFY(f.connectNow());
        // Collects the acknowledgements in the order they were sent: types 4, 5 and 7 are PUBACK,
        // PUBREC and PUBCOMP. The cast to quint8 keeps a first byte of 0x80 or more from turning
        // negative before the shift.
        auto acks = [&f] {
            QList<QByteArray> out;
            for (const QByteArray &p : f.broker.received) {
                const int type = static_cast<quint8>(p.at(0)) >> 4;
                if (type == 4 || type == 5 || type == 7)
                    out << p.toHex(' ');
            }
            return out;
        };
        // 0x32 is a PUBLISH with QoS 1. Its six bytes are the topic length 00 01, "t", the id 00
        // 09 and the payload "1".
        f.broker.play({hex("32 06 00 01 74 00 09 31")});           // QoS 1, id 9
        QTRY_COMPARE(messages.size(), 1);
        QTRY_COMPARE(acks(), (QList<QByteArray>{"40 02 00 09"}));
        QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("t"));
        QCOMPARE(messages.at(0).at(1).toByteArray(), QByteArray("1"));

        f.broker.play({hex("34 06 00 01 74 00 09 32")});           // QoS 2, id 9
        QTRY_COMPARE(acks().size(), 2);
        // 0x3C is 0x34 with the duplicate bit set. The id is still open, so the client answers
        // with PUBREC again but does not deliver the message twice.
        f.broker.play({hex("3C 06 00 01 74 00 09 32")});           // repeated before PUBREL
        QTRY_COMPARE(acks().size(), 3);
        // Releases id 9, which is why its next use below counts as a new message.
        f.broker.play({hex("62 02 00 09")});                        // PUBREL
        QTRY_COMPARE(acks().size(), 4);
        // An unknown id still gets a PUBCOMP, so that a broker repeating its PUBREL can finish.
        f.broker.play({hex("62 02 00 44")});                        // PUBREL never seen
        QTRY_COMPARE(acks().size(), 5);
        f.broker.play({hex("35 06 00 01 74 00 09 33")});           // id 9 again, retained
        QTRY_COMPARE(acks().size(), 6);
        QCOMPARE(acks(), (QList<QByteArray>{"40 02 00 09", "50 02 00 09", "50 02 00 09",
                                            "70 02 00 09", "70 02 00 44", "50 02 00 09"}));
        // Four PUBLISH packets came in and three are delivered; the one missing is the repeat of
        // "2".
        QTRY_COMPARE(messages.size(), 3);
        QCOMPARE(messages.at(1).at(1).toByteArray(), QByteArray("2"));
        QCOMPARE(messages.at(2).at(1).toByteArray(), QByteArray("3"));
        QCOMPARE(messages.at(2).at(2).toBool(), true);
        QCOMPARE(f.client.state(), MqttClient::Connected);
    }

    void splitAndMergedPackets()
    {
        Fixture f(false);
        // Sends the CONNACK one byte at a time, so the client has to keep partial packets between
        // reads.
        f.broker.replies[1] = {"@split:1", kConnackOk};
        QSignalSpy granted(&f.client, &MqttClient::subscribed);
        QSignalSpy messages(&f.client, &MqttClient::messageReceived);
        QVERIFY(f.connectNow());
        // SUBACK and two messages in one write; the client must take all three.
        f.broker.replies[8] = {"@split:0", hex("90 03") + "%ID" + hex("00 30 05 00 01 61 68 69 30 05 00 01 62 68 6F")};
        // The reply under key 8 answers this SUBSCRIBE, with %ID replaced by its packet id. The
        // SUBACK length 3 counts two bytes for that id and one return code.
        QCOMPARE(f.client.subscribe({QStringLiteral("#")}), quint16(1));
        QTRY_COMPARE(messages.size(), 2);
        QCOMPARE(granted.size(), 1);
        QCOMPARE(messages.at(1).at(0).toString(), QStringLiteral("b"));
        // A message in chunks of three bytes.
        f.broker.play({"@split:3", hex("30 0A 00 03 61 2F 62 70 61 79 6C 64")});
        QTRY_COMPARE(messages.size(), 3);
        // The 12 bytes arrive as four chunks; the length 0A covers 2 + 3 bytes of topic and 5 of
        // payload.
        QCOMPARE(messages.at(2).at(1).toByteArray(), QByteArray("payld"));
    }

    // A slot that disconnects stops the read, whether the rest of the read waits for
    // a later slice or not.
    void slotDisconnectStopsTheRead_data()
    {
        QTest::addColumn<int>("sliceMs");
        QTest::newRow("all at once") << -1;
        QTest::newRow("one packet per slice") << 0;
    }
    // Both messages sit in one write, so the second is already in the client when the slot for the
    // first disconnects. It must be dropped, whether it was next in the loop or waiting for a
    // later slice.
    void slotDisconnectStopsTheRead()
    {
        QFETCH(int, sliceMs);
        Fixture f;
        f.client.readSliceMs = sliceMs;
        QSignalSpy messages(&f.client, &MqttClient::messageReceived);
        QVERIFY(f.connectNow());
        connect(&f.client, &MqttClient::messageReceived, this, [&f] { f.client.disconnectFromHost(); });
        f.broker.play({hex("30 05 00 01 61 68 69") + hex("30 05 00 01 62 68 6F")});
        QTRY_COMPARE(f.client.state(), MqttClient::Disconnected);
        // Time for a slice still scheduled to run and wrongly deliver "b".
        QTest::qWait(50);
        QCOMPARE(messages.size(), 1);
        QTRY_COMPARE(f.broker.receivedOfType(14).size(), 1); // DISCONNECT sent
    }

    // A burst in one read is handled in slices with the event loop running between
    // them; every message still arrives, in order, and a close right behind the burst
    // is reported only after its last message.
    void burstInSlices()
    {
        Fixture f;
        f.client.readSliceMs = 0;
        QStringList topics;
        int handledWhenQueuedCallRan = -1;
        connect(&f.client, &MqttClient::messageReceived, this, [&](const QString &topic) {
            topics << topic;
            // Queued at the first message, this runs as soon as the event loop gets a turn and
            // notes how far the client has come. Without slices it would run after the burst and
            // note 2000.
            if (topics.size() == 1)
                QTimer::singleShot(0, this, [&] { handledWhenQueuedCallRan = int(topics.size()); });
        });
        QStringList order;
        connect(&f.client, &MqttClient::errorOccurred, this, [&] { order << QStringLiteral("error after %1").arg(topics.size()); });
        QVERIFY(f.connectNow());
        constexpr int count = 2000;
        QStringList expected;
        f.broker.play({numberedBurst(count, &expected), "@close"});
        QTRY_COMPARE(order.size(), 1);
        QCOMPARE(order, QStringList{QStringLiteral("error after %1").arg(count)});
        QCOMPARE(topics, expected);
        QCOMPARE(f.client.error(), MqttClient::SocketError);
        // A value strictly between 0 and 2000 proves that the loop ran in the middle of the burst.
        QVERIFY2(handledWhenQueuedCallRan > 0 && handledWhenQueuedCallRan < count,
                 qPrintable(QString::number(handledWhenQueuedCallRan)));
    }

    // The broker closed behind a burst and its close waits for the messages before it:
    // a slot may still disconnect or reconnect, and the old close then reports nothing;
    // what the socket left is handled up to that.
    void whileTheCloseWaits_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("disconnect") << "disconnect";
        QTest::newRow("reconnect") << "reconnect";
    }
    void whileTheCloseWaits()
    {
        QFETCH(QString, action);
        Fixture f;
        f.client.readSliceMs = 0;
        QSignalSpy errors(&f.client, &MqttClient::errorOccurred);
        QSignalSpy disconnects(&f.client, &MqttClient::disconnected);
        QVERIFY(f.connectNow());
        constexpr int count = 500;
        QStringList expected;
        const QByteArray burst = numberedBurst(count, &expected);
        QStringList topics;
        QList<int> states;
        // Number of messages handled when the slot acted, -1 before that. It makes the slot act
        // once, on the first message that finds the close waiting.
        int actedAt = -1;
        connect(&f.client, &MqttClient::messageReceived, this, [&](const QString &topic) {
            topics << topic;
            states << int(f.client.state());
            if (actedAt >= 0 || !f.client.closeWaiting())
                return;
            actedAt = int(topics.size());
            if (action == QLatin1String("disconnect"))
                f.client.disconnectFromHost();
            else
                f.client.connectToHost();
        });
        f.broker.play({burst, "@close"});
        QTRY_VERIFY(actedAt >= 0);
        // Guards the test itself: had the slot acted on the last message, nothing would be left to
        // drop and the next check would prove little.
        QVERIFY2(actedAt < count, "the close came after the last message");
        // Nothing of the old connection is delivered after the slot acted. If it acted at message
        // 40, topics holds t/0 to t/39.
        QCOMPARE(topics, expected.mid(0, actedAt));
        // While the close waits, slots still see Connected, although the broker is already gone.
        QCOMPARE(states, QList<int>(topics.size(), int(MqttClient::Connected)));
        // connectToHost goes straight from the old connection to the new one, so disconnected is
        // emitted for the disconnect row alone.
        QCOMPARE(disconnects.size(), action == QLatin1String("reconnect") ? 0 : 1);

        // A new connection gets only its own messages, and the old close is never reported.
        if (f.client.state() == MqttClient::Disconnected)
            f.client.connectToHost();
        QTRY_COMPARE(f.client.state(), MqttClient::Connected);
        QCOMPARE(f.broker.connectionCount(), 2);
        // A fresh message with topic "new"; waiting for it also gives leftovers of the old
        // connection time to appear.
        f.broker.play({buildMqttPacket(0x30, QByteArray(1, char(0)) + QByteArray(1, char(3)) + "new" + "x")});
        QTRY_COMPARE(topics.last(), QStringLiteral("new"));
        QCOMPARE(topics.count(QStringLiteral("new")), 1);
        QCOMPARE(errors.size(), 0);
    }

    // The end of reading hands over what was read, then the end of it: a close seen
    // before the end of reading is reported after the last message, with its own code;
    // one seen after it is not reported.
    void closeAndEndOfReading_data()
    {
        QTest::addColumn<bool>("closeFirst");
        QTest::newRow("close seen, then reading ends") << true;
        QTest::newRow("reading ends, then the close") << false;
    }
    void closeAndEndOfReading()
    {
        QFETCH(bool, closeFirst);
        Fixture f;
        f.client.readSliceMs = 0;
        QVERIFY(f.connectNow());
        constexpr int count = 500;
        QStringList expected;
        const QByteArray burst = numberedBurst(count, &expected);
        QStringList topics;
        QStringList ends;
        int stoppedAt = -1;
        bool stopped = false;
        connect(&f.client, &MqttClient::messageReceived, this, [&](const QString &topic) {
            topics << topic;
            // Acts once. With closeFirst it holds back until the close has been noticed; otherwise
            // it acts on the very first message.
            if (stoppedAt >= 0 || (closeFirst && !f.client.closeWaiting()))
                return;
            stoppedAt = int(topics.size());
            // Called from inside messageReceived, with messages still to be handled. It must
            // return true here, and delivery then goes on.
            stopped = f.client.handleReceivedAndStopReading();
            if (!closeFirst)
                f.broker.closeClient();
        });
        // Marks the end of the messages when reading was ended first. It must not be emitted in
        // the closeFirst row, where the error takes its place and ends has a single entry.
        connect(&f.client, &MqttClient::receivedHandled, this, [&] {
            ends << QStringLiteral("handled after %1").arg(topics.size());
            f.client.disconnectFromHost();
        });
        connect(&f.client, &MqttClient::errorOccurred, this, [&](MqttClient::ClientError error) {
            ends << QStringLiteral("error %1 after %2").arg(int(error)).arg(topics.size());
        });
        f.broker.play(closeFirst ? QList<QByteArray>{burst, "@close"} : QList<QByteArray>{burst});
        QTRY_COMPARE(ends.size(), 1);
        QVERIFY(stopped);
        QVERIFY2(stoppedAt < count, "reading ended after the last message");
        if (closeFirst) {
            QCOMPARE(ends, QStringList{QStringLiteral("error 1 after %1").arg(count)});
            QCOMPARE(f.client.socketError(), 1);
            QCOMPARE(topics, expected);
        } else {
            // What the socket held when reading ended, in order; the close changes nothing.
            QCOMPARE(ends, QStringList{QStringLiteral("handled after %1").arg(topics.size())});
            // How much the socket held at that moment varies, so the count is open, but it must be
            // an unbroken run from t/0.
            QCOMPARE(topics, expected.mid(0, topics.size()));
            QCOMPARE(f.client.error(), MqttClient::NoError);
        }
        QCOMPARE(f.client.state(), MqttClient::Disconnected);
    }

    void badPackets_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("error");
        // A length has at most four bytes, and a set top bit announces another one. The fourth FF
        // already asks for a fifth, so the packet is refused without waiting.
        QTest::newRow("five length bytes") << hex("30 FF FF FF FF") << int(MqttClient::ProtocolError);
        // Seven bits per byte, lowest first: 81 gives 1, the two 80 give 0, and 20 gives 32 x
        // 2097152 = 67108864. That is one byte more than 64 MiB, and the header alone is enough to
        // refuse it.
        QTest::newRow("above 64 MiB") << hex("30 81 80 80 20") << int(MqttClient::PacketTooLarge);
        QTest::newRow("reserved type") << hex("F0 00") << int(MqttClient::ProtocolError);
        // 0x36 sets both QoS bits, a combination MQTT does not allow.
        QTest::newRow("qos 3") << hex("36 05 00 01 74 00 01") << int(MqttClient::ProtocolError);
        QTest::newRow("second connack") << kConnackOk << int(MqttClient::ProtocolError);
        // The topic claims five bytes, but one is left in the packet.
        QTest::newRow("bad publish") << hex("30 03 00 05 74") << int(MqttClient::ProtocolError);
        QTest::newRow("bad pubrel") << hex("62 01 00") << int(MqttClient::ProtocolError);
        // Nothing was subscribed, yet this is an error and not ignored like the unknown id in
        // subacks(), because 07 is no valid return code.
        QTest::newRow("bad suback") << hex("90 03 00 01 07") << int(MqttClient::ProtocolError);
        QTest::newRow("pingresp with body") << hex("D0 01 00") << int(MqttClient::ProtocolError);
    }
    void badPackets()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, error);
        Fixture f;
        QVERIFY(f.connectNow());
        // Created after the connection stands, so the count covers the bad packet alone.
        QSignalSpy errors(&f.client, &MqttClient::errorOccurred);
        f.broker.play({bytes});
        QTRY_COMPARE(errors.size(), 1);
        QCOMPARE(int(f.client.error()), error);
        QCOMPARE(f.client.state(), MqttClient::Disconnected);
    }

    void hugeMalformedPacketIsLoggedShort()
    {
        Fixture f;
        QVERIFY(f.connectNow());
        LogCapture log;
        // A 60 MiB packet that arrives whole, of a type no broker sends.
        const QByteArray packet = buildMqttPacket(0xF0, QByteArray(60 * 1024 * 1024, 'x'));
        // At 60 MiB the packet stays under the size limit of 64 MiB, so it is refused for its
        // type, as the ProtocolError below confirms.
        QSignalSpy errors(&f.client, &MqttClient::errorOccurred);
        f.broker.play({packet});
        QVERIFY(errors.wait(20000));
        QCOMPARE(f.client.error(), MqttClient::ProtocolError);
        QVERIFY(!log.lines().isEmpty());
        // Printing the packet's content would make a line millions of characters long; the failure
        // text is cut for the same reason.
        for (const QString &line : log.lines())
            QVERIFY2(line.size() < 400, qPrintable(line.left(200)));
    }

    // 0 means that nothing was sent. The broker has no reply for SUBSCRIBE, so the ids given out
    // here stay pending.
    void subscriptionIds()
    {
        Fixture f;
        QCOMPARE(f.client.subscribe({QStringLiteral("a")}), quint16(0)); // not connected
        f.client.connectToHost();
        QCOMPARE(f.client.subscribe({QStringLiteral("a")}), quint16(0)); // connecting
        QTRY_COMPARE(f.client.state(), MqttClient::Connected);
        QCOMPARE(f.client.subscribe({QStringLiteral("a")}), quint16(1));
        QCOMPARE(f.client.subscribe({QStringLiteral("b")}), quint16(2));
        // "#" must fill a whole topic level, so this filter is refused, as is the empty list after
        // it. Neither uses up an id: the last one is still 2.
        QCOMPARE(f.client.subscribe({QStringLiteral("a#")}), quint16(0));
        QCOMPARE(f.client.subscribe({}), quint16(0));
        QCOMPARE(f.client.lastPacketId(), quint16(2));
        f.client.setLastPacketId(65534);
        QCOMPARE(f.client.subscribe({QStringLiteral("c")}), quint16(65535));
        // After 65535 the count wraps, passes over 0, which is not a valid id, then over 1 and 2,
        // and arrives at 3.
        QCOMPARE(f.client.subscribe({QStringLiteral("c")}), quint16(3)); // 1 and 2 still pending
    }

    void everyIdPending()
    {
        Fixture f;
        QVERIFY(f.connectNow());
        // The broker never answers SUBSCRIBE, so each id stays taken and the loop uses up the
        // whole range from 1 to 65535.
        for (int i = 1; i <= 65535; ++i) {
            if (f.client.subscribe({QStringLiteral("x")}) != i)
                QFAIL(qPrintable(QStringLiteral("identifier %1 not given").arg(i)));
        }
        QCOMPARE(f.client.pendingSubscriptionCount(), 65535);
        // With no id free the search has to end and return 0, leaving the connection up.
        QCOMPARE(f.client.subscribe({QStringLiteral("x")}), quint16(0));
        QCOMPARE(f.client.state(), MqttClient::Connected);
    }

    void subacks()
    {
        Fixture f;
        QSignalSpy granted(&f.client, &MqttClient::subscribed);
        QSignalSpy errors(&f.client, &MqttClient::errorOccurred);
        QVERIFY(f.connectNow());
        QCOMPARE(f.client.subscribe({QStringLiteral("a"), QStringLiteral("b")}), quint16(1));
        f.broker.play({hex("90 03 00 07 00")}); // not subscribed: ignored
        // One return code per filter, in the order subscribed: 00 grants "a" and 80 refuses "b",
        // hence true and false. The single signal also shows that the answer for id 7 was passed
        // over.
        f.broker.play({hex("90 04 00 01 00 80")});
        QTRY_COMPARE(granted.size(), 1);
        QCOMPARE(granted.at(0).at(0).value<ushort>(), ushort(1));
        QCOMPARE(granted.at(0).at(1).value<QList<bool>>(), (QList<bool>{true, false}));
        QCOMPARE(f.client.subscribe({QStringLiteral("c")}), quint16(2));
        // Two return codes for a subscription with one filter do not match, which ends the
        // connection.
        f.broker.play({hex("90 04 00 02 00 00")});
        QTRY_COMPARE(errors.size(), 1);
        QCOMPARE(f.client.error(), MqttClient::ProtocolError);
    }

    void keepAlive()
    {
        Fixture f;
        f.client.keepAlive = 1;
        QVERIFY(f.connectNow());
        QElapsedTimer clock;
        clock.start();
        QTRY_COMPARE_WITH_TIMEOUT(f.broker.receivedOfType(12).size(), 1, 20000);
        // The keep-alive is one second, but the clock starts a little after the client's timer
        // did, so the bound leaves some room.
        QVERIFY(clock.elapsed() >= 800);
        QCOMPARE(f.broker.receivedOfType(12).at(0), hex("C0 00"));
        QVERIFY(f.client.pingTimer().isActive());
        f.broker.play({hex("D0 00")});
        // The PINGRESP must stop the ping timer, or it would end a healthy connection.
        QTRY_VERIFY(!f.client.pingTimer().isActive());
        QCOMPARE(f.client.state(), MqttClient::Connected);

        // The next PINGREQ goes unanswered.
        QSignalSpy errors(&f.client, &MqttClient::errorOccurred);
        QVERIFY(errors.wait(20000));
        QCOMPARE(f.client.error(), MqttClient::PingTimeout);
        // Two in total, the answered and the unanswered one: no further ping goes out while an
        // answer is due.
        QCOMPARE(f.broker.receivedOfType(12).size(), 2);
    }

    void keepAliveOff()
    {
        Fixture f;
        f.client.keepAlive = 0;
        QVERIFY(f.connectNow());
        QVERIFY(!f.client.keepAliveTimer().isActive());
        // In CONNECT these bytes are protocol level 4, the clean session flag and a keep-alive of
        // 0, so the broker is told as well that no pings will come.
        QVERIFY(f.broker.receivedOfType(1).at(0).contains(hex("04 02 00 00")));
    }

    void disconnecting()
    {
        Fixture f;
        QVERIFY(f.connectNow());
        QSignalSpy states(&f.client, &MqttClient::stateChanged);
        QSignalSpy disconnects(&f.client, &MqttClient::disconnected);
        f.client.disconnectFromHost();
        // Compared with no wait in between: state change and signal happen inside
        // disconnectFromHost.
        QCOMPARE(states.size(), 1);
        QCOMPARE(disconnects.size(), 1);
        QTRY_VERIFY(f.broker.clientClosed());
        QCOMPARE(f.broker.received.last(), hex("E0 00"));
        f.client.disconnectFromHost();
        QCOMPARE(disconnects.size(), 1); // nothing while disconnected

        // Here CONNECT is never answered. Giving up in that state still signals disconnected but
        // closes the socket without a DISCONNECT packet.
        Fixture silent(false);
        QSignalSpy silentDisconnects(&silent.client, &MqttClient::disconnected);
        silent.client.connectToHost();
        QTRY_COMPARE(silent.broker.receivedOfType(1).size(), 1);
        silent.client.disconnectFromHost();
        QCOMPARE(silentDisconnects.size(), 1);
        QTRY_VERIFY(silent.broker.clientClosed());
        QCOMPARE(silent.broker.received.size(), 1); // only the CONNECT
    }

    void connectTimeout()
    {
        Fixture f(false);
        f.client.connectToHost();
        // Shows that the default limit is longer than 300 ms, so the timeout below must come from
        // the new value.
        QTest::qWait(300);
        QCOMPARE(f.client.state(), MqttClient::Connecting);
        f.client.connectTimeout = 200;
        QSignalSpy errors(&f.client, &MqttClient::errorOccurred);
        // Called while still connecting, this starts a new attempt, which takes up the limit of
        // 200 ms.
        f.client.connectToHost();
        QVERIFY(errors.wait(3000));
        QCOMPARE(f.client.error(), MqttClient::ConnectTimeout);
    }

    // The receive buffer is asked for only where the system grants it whole: a capped
    // request would also end the system's own growth of the buffer.
    void receiveBufferRequest_data()
    {
        QTest::addColumn<int>("requested");
        QTest::addColumn<qint64>("systemLimit");
        QTest::addColumn<int>("asked");
        constexpr int mib8 = 8 * 1024 * 1024;
        // 425984 bytes are far below the 8388608 requested, so nothing is asked for.
        QTest::newRow("stock Linux, 2 x 212992") << mib8 << qint64(425984) << 0;
        QTest::newRow("one byte short") << mib8 << qint64(mib8 - 1) << 0;
        QTest::newRow("raised limit, 2 x 4 MiB") << mib8 << qint64(mib8) << mib8;
        QTest::newRow("higher limit") << mib8 << qint64(64) * 1024 * 1024 << mib8;
        // 0 stands for an unknown limit and holds the request back, while -1 in the next row
        // stands for no limit and lets it through.
        QTest::newRow("limit unknown") << mib8 << qint64(0) << 0;
        QTest::newRow("granted as asked (Windows)") << mib8 << qint64(-1) << mib8;
        QTest::newRow("nothing requested") << 0 << qint64(-1) << 0;
        QTest::newRow("negative request") << -5 << qint64(mib8) << 0;
    }
    void receiveBufferRequest()
    {
        QFETCH(int, requested);
        QFETCH(qint64, systemLimit);
        QFETCH(int, asked);
        QCOMPARE(MqttClient::receiveBufferRequest(requested, systemLimit), asked);
    }

    // What the socket itself is asked for, with the system's limit read from a file of
    // the test's: 8 MiB only where twice rmem_max covers it. The socket's answer is
    // compared with what the system gives a socket that the test asks the same of.
    void receiveBufferOfTheSocket_data()
    {
        QTest::addColumn<QByteArray>("rmemMax"); // empty: no such file
        QTest::addColumn<bool>("asked");
        QTest::newRow("stock Linux, 212992") << QByteArray("212992\n") << false;
        QTest::newRow("4 MiB, granted twice") << QByteArray("4194304\n") << true;
        QTest::newRow("one byte short of 4 MiB") << QByteArray("4194303\n") << false;
        QTest::newRow("64 MiB") << QByteArray("67108864\n") << true;
        QTest::newRow("limit unreadable") << QByteArray() << false;
    }
    void receiveBufferOfTheSocket()
    {
#ifndef Q_OS_LINUX
        QSKIP("the system's limit is read on Linux only");
#else
        QFETCH(QByteArray, rmemMax);
        QFETCH(bool, asked);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("rmem_max"));
        // Leaving the file out makes the path point nowhere, which is the unreadable case.
        if (!rmemMax.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(rmemMax);
        }
        Fixture f;
        // Must be set before connecting: the socket is created and its buffer settled on the way
        // to Connected.
        f.client.rmemMaxPath = path;
        QVERIFY(f.connectNow());
        const QList<QTcpSocket *> sockets = f.client.findChildren<QTcpSocket *>();
        QCOMPARE(sockets.size(), 1);
        const int buffer = sockets.first()->socketOption(QAbstractSocket::ReceiveBufferSizeSocketOption).toInt();

        // A bare socket that gets the request unconditionally. Linux caps it at the machine's real
        // limit and reports twice the amount set, so the expected size is measured here, not
        // computed.
        const int reference = ::socket(AF_INET, SOCK_STREAM, 0);
        QVERIFY(reference >= 0);
        // Holds the requested size for setsockopt, then is overwritten by getsockopt with what the
        // system gave.
        int granted = f.client.receiveBufferBytes;
        socklen_t size = sizeof granted;
        const bool read = ::setsockopt(reference, SOL_SOCKET, SO_RCVBUF, &granted, size) == 0
                          && ::getsockopt(reference, SOL_SOCKET, SO_RCVBUF, &granted, &size) == 0;
        ::close(reference);
        QVERIFY(read);
        // The file decides whether the client asks: twice 4194304 is exactly 8 MiB, twice 4194303
        // is two bytes short. Without a request the buffer keeps the system's own size, which must
        // differ from the reference.
        if (asked)
            QCOMPARE(buffer, granted);
        else
            QVERIFY2(buffer != granted, qPrintable(QStringLiteral("the socket holds %1 bytes, as asked").arg(buffer)));
#endif
    }

    void passwordNeverLogged()
    {
        LogCapture log;
        {
            // The inner block ends the client before the log is examined, so lines written during
            // its destruction are checked too.
            Fixture f(false);
            f.broker.replies[1] = {hex("20 02 00 04")};
            f.client.user = QStringLiteral("bob");
            f.client.password = QStringLiteral("s3cret-Pa55");
            QSignalSpy errors(&f.client, &MqttClient::errorOccurred);
            f.client.connectToHost();
            QVERIFY(errors.wait(3000));
            // Proves that the password was really in use and sent; otherwise its absence from the
            // log would mean nothing.
            QVERIFY(f.broker.receivedOfType(1).at(0).contains("s3cret-Pa55"));
        }
        // An empty log would pass the loop below without checking a line.
        QVERIFY(!log.lines().isEmpty());
        for (const QString &line : log.lines())
            QVERIFY2(!line.contains(QStringLiteral("s3cret")), qPrintable(line));
    }
};

// A QCoreApplication is enough, as sockets and timers need an event loop but no display.
QTEST_GUILESS_MAIN(TestMqttClient)
#include "tst_mqttclient.moc"

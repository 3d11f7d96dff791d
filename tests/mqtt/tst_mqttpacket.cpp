/*
 * Checks the MQTT 3.1.1 packet code by comparing exact bytes in both directions, without a socket.
 * The build functions are held to packets written out in hex, and a refusal is expected as an
 * empty byte array. For input, bytes are appended to an MqttReceiveBuffer, takePacket cuts out one
 * MqttPacket and the parse methods read its body; some tests skip the buffer and fill a packet by
 * hand. The tests share no state, so their order does not matter.
 */
#include "mqtt/core/mqttpacket.h"

#include <QtTest>

namespace {

// fromHex skips characters that are not hex digits, so a typing mistake in a row yields different
// bytes rather than an error.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

MqttPacket packet(quint8 header, const char *bodyHex)
{
    MqttPacket p;
    p.header = header;
    p.body = hex(bodyHex);
    return p;
}

} // namespace

class TestMqttPacket : public QObject
{
    Q_OBJECT

private slots:
    // Seven bits go into each byte, lowest group first, and the high bit says that another byte
    // follows. So 128 becomes 0 with the flag, 80, and then 1, 01. Four bytes hold at most 128^4 -
    // 1 = 268435455; a larger value gives an empty array.
    void remainingLength_data()
    {
        QTest::addColumn<quint32>("value");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("0") << 0u << hex("00");
        QTest::newRow("127") << 127u << hex("7F");
        QTest::newRow("128") << 128u << hex("80 01");
        QTest::newRow("16383") << 16383u << hex("FF 7F");
        QTest::newRow("16384") << 16384u << hex("80 80 01");
        QTest::newRow("2097152") << 2097152u << hex("80 80 80 01");
        QTest::newRow("max") << 268435455u << hex("FF FF FF 7F");
        QTest::newRow("too large") << 268435456u << QByteArray();
        QTest::newRow("far too large") << 0xffffffffu << QByteArray();
    }
    void remainingLength()
    {
        QFETCH(quint32, value);
        QFETCH(QByteArray, bytes);
        QCOMPARE(encodeRemainingLength(value), bytes);
    }

    void connectBytes_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<quint16>("keepAlive");
        QTest::addColumn<QByteArray>("bytes");
        // The length 0E is 14: ten bytes from the protocol name to the keep-alive, then two length
        // bytes and the two of c1. Flags 02 ask for a clean session, and 00 3C is 60 seconds.
        QTest::newRow("anonymous") << "" << "" << quint16(60)
                                   << hex("10 0E 00 04 4D 51 54 54 04 02 00 3C 00 02 63 31");
        QTest::newRow("user only") << "u" << "" << quint16(60)
                                   << hex("10 11 00 04 4D 51 54 54 04 82 00 3C 00 02 63 31 00 01 75");
        // MQTT 3.1.1 forbids a password without a user name, so the password is dropped and the
        // bytes equal the anonymous row.
        QTest::newRow("password without user") << "" << "p" << quint16(60)
                                               << hex("10 0E 00 04 4D 51 54 54 04 02 00 3C 00 02 63 31");
        // Flags C2 are 80 for the user, 40 for the password and 02 for the clean session. The
        // length is 14 + 3 + 4 = 21, hex 15.
        QTest::newRow("user and password") << "u" << "pw" << quint16(0)
                                           << hex("10 15 00 04 4D 51 54 54 04 C2 00 00 00 02 63 31 00 01 75 00 02 70 77");
        // One character takes two bytes in UTF-8, so its length prefix must be 2, not 1.
        QTest::newRow("utf-8 counts bytes") << QString::fromUtf8("\xc3\xa9") << "" << quint16(300)
                                            << hex("10 12 00 04 4D 51 54 54 04 82 01 2C 00 02 63 31 00 02 C3 A9");
    }
    void connectBytes()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(quint16, keepAlive);
        QFETCH(QByteArray, bytes);
        MqttConnectOptions options;
        options.clientId = QStringLiteral("c1");
        options.user = user;
        options.password = password;
        options.keepAlive = keepAlive;
        QCOMPARE(buildConnect(options).toHex(' '), bytes.toHex(' '));
    }

    void connectTooLong()
    {
        MqttConnectOptions options;
        options.clientId = QStringLiteral("c1");
        options.user = QString(65535, QLatin1Char('u'));
        QVERIFY(!buildConnect(options).isEmpty());
        // The user stays set here; without one the password would be dropped and its length would
        // not matter.
        options.password = QString(65536, QLatin1Char('p'));
        QVERIFY(buildConnect(options).isEmpty());
        // Clearing the password leaves the client id as the only field over the limit, and only if
        // bytes are counted, not characters.
        options.password.clear();
        options.clientId = QString(32768, QChar(0xe9)); // 65536 UTF-8 bytes
        QVERIFY(buildConnect(options).isEmpty());
    }

    void subscribeBytes()
    {
        QCOMPARE(buildSubscribe(1, {QStringLiteral("a/#")}).toHex(' '), hex("82 08 00 01 00 03 61 2F 23 00").toHex(' '));
        QCOMPARE(buildSubscribe(0x1234, {QStringLiteral("a"), QStringLiteral("+/b")}).toHex(' '),
                 hex("82 0C 12 34 00 01 61 00 00 03 2B 2F 62 00").toHex(' '));
        // One invalid filter voids the whole packet, even beside a valid one. Packet id 0 and an
        // empty filter list are refused too, as MQTT allows neither.
        QVERIFY(buildSubscribe(1, {QStringLiteral("a/#"), QStringLiteral("a#b")}).isEmpty());
        QVERIFY(buildSubscribe(0, {QStringLiteral("a/#")}).isEmpty());
        QVERIFY(buildSubscribe(1, {}).isEmpty());
    }

    void topicFilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("valid");
        for (const char *ok : {"#", "a/#", "+", "+/b/+", "a//b", "/", "homeassistant/+/+/config"})
            QTest::newRow(ok) << QString::fromLatin1(ok) << true;
        // A wildcard must fill its whole level, and # must also be the last one. Empty levels are
        // legal, which is why a//b passes above.
        for (const char *bad : {"", "a/#/b", "a#", "a/b#", "a+/b", "#/a", "a/++"})
            QTest::newRow(*bad ? bad : "empty") << QString::fromLatin1(bad) << false;
        // The NUL is appended as a QChar because a C string would end before it.
        QTest::newRow("nul") << QStringLiteral("a/").append(QChar(0)) << false;
        QTest::newRow("65535 bytes") << QString(65535, QLatin1Char('a')) << true;
        QTest::newRow("65536 bytes") << QString(65536, QLatin1Char('a')) << false;
    }
    void topicFilter()
    {
        QFETCH(QString, filter);
        QFETCH(bool, valid);
        QCOMPARE(isValidTopicFilter(filter), valid);
    }

    void smallPackets()
    {
        QCOMPARE(buildAckPacket(MqttPuback, 7), hex("40 02 00 07"));
        QCOMPARE(buildAckPacket(MqttPubrec, 7), hex("50 02 00 07"));
        // PUBREL carries the fixed flag bits 0010, which makes its first byte 62 where the other
        // three acks end in 0.
        QCOMPARE(buildAckPacket(MqttPubrel, 7), hex("62 02 00 07"));
        QCOMPARE(buildAckPacket(MqttPubcomp, 0xABCD), hex("70 02 AB CD"));
        QCOMPARE(buildPingReq(), hex("C0 00"));
        QCOMPARE(buildDisconnect(), hex("E0 00"));
        QCOMPARE(buildMqttPacket(0x30, QByteArray(200, 'x')).left(3), hex("30 C8 01"));
    }

    void splitAfterEveryByte()
    {
        const QByteArray bytes = hex("30 05 00 01 74 68 69");
        for (int cut = 1; cut < bytes.size(); ++cut) {
            MqttReceiveBuffer buffer(67108864);
            MqttPacket out;
            buffer.append(bytes.left(cut));
            QCOMPARE(buffer.takePacket(out), MqttReceiveBuffer::NeedMore);
            // An incomplete packet must leave the read position alone, since the next try starts
            // again from the first header byte.
            QCOMPARE(buffer.readPos, 0);
            buffer.append(bytes.mid(cut));
            QCOMPARE(buffer.takePacket(out), MqttReceiveBuffer::Packet);
            QCOMPARE(out.header, quint8(0x30));
            QCOMPARE(out.body, hex("00 01 74 68 69"));
            MqttPublish message;
            QVERIFY(out.parsePublish(message));
            QCOMPARE(message.topic, QStringLiteral("t"));
            QCOMPARE(message.payload, QByteArray("hi"));
            QCOMPARE(message.qos, 0);
            QCOMPARE(message.packetId, quint16(0));
        }
    }

    void lengthChecks_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("result");
        // The fourth length byte still has its continuation flag set, which MQTT forbids. After
        // only three, the next byte could still end the length.
        QTest::newRow("five length bytes") << hex("30 FF FF FF FF") << int(MqttReceiveBuffer::Malformed);
        QTest::newRow("four so far") << hex("30 FF FF FF") << int(MqttReceiveBuffer::NeedMore);
        // 80 80 80 20 decodes to 32 * 128^3 = 67108864, exactly the limit given to the buffer.
        // Starting with 81 adds one, and the packet is refused from its length alone, before a
        // body byte arrives.
        QTest::newRow("at the limit, body missing") << hex("30 80 80 80 20") << int(MqttReceiveBuffer::NeedMore);
        QTest::newRow("one above the limit") << hex("30 81 80 80 20") << int(MqttReceiveBuffer::TooLarge);
        QTest::newRow("one byte") << hex("30") << int(MqttReceiveBuffer::NeedMore);
        QTest::newRow("empty body") << hex("D0 00") << int(MqttReceiveBuffer::Packet);
    }
    void lengthChecks()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, result);
        MqttReceiveBuffer buffer(67108864);
        buffer.append(bytes);
        MqttPacket out;
        QCOMPARE(int(buffer.takePacket(out)), result);
        if (result != MqttReceiveBuffer::Packet)
            QCOMPARE(buffer.available(), int(bytes.size())); // nothing consumed
    }

    void mergedPacketsAndCompaction()
    {
        MqttReceiveBuffer buffer(67108864);
        buffer.append(hex("30 05 00 01 74 68 69 D0 00"));
        MqttPacket out;
        QCOMPARE(buffer.takePacket(out), MqttReceiveBuffer::Packet);
        // The first packet takes 2 + 5 bytes and only moves readPos. Taking the second uses up all
        // 9, which clears the data and resets readPos.
        QCOMPARE(buffer.readPos, 7);
        QCOMPARE(buffer.takePacket(out), MqttReceiveBuffer::Packet);
        QCOMPARE(out.header, quint8(0xD0));
        QVERIFY(out.body.isEmpty());
        QCOMPARE(buffer.readPos, 0);
        QVERIFY(buffer.data.isEmpty());

        // The consumed front stays until it is at least half of the buffer.
        buffer.append(hex("D0 00 30 03 00 01 74 30"));
        QCOMPARE(buffer.takePacket(out), MqttReceiveBuffer::Packet);
        QCOMPARE(buffer.takePacket(out), MqttReceiveBuffer::Packet);
        // The two packets take 2 + 5 of 8 bytes and leave a lone 30. The move to the front happens
        // in the next append, so offsets into data do not survive it.
        QCOMPARE(buffer.readPos, 7);
        buffer.append(hex("03"));
        QCOMPARE(buffer.readPos, 0);
        QCOMPARE(buffer.data, hex("30 03"));
        buffer.append(hex("00 01 75"));
        QCOMPARE(buffer.takePacket(out), MqttReceiveBuffer::Packet);
        QCOMPARE(out.body, hex("00 01 75"));
    }

    void publishReader_data()
    {
        QTest::addColumn<quint8>("header");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("qos");
        QTest::addColumn<int>("packetId");
        QTest::addColumn<bool>("retain");
        // The low header bits are retain (01), QoS (06) and dup (08). So 3C means dup with QoS 2,
        // and its id bytes 01 00 read as 256.
        QTest::newRow("qos 0 retained") << quint8(0x31) << hex("00 01 74 68 69") << true << "t" << QByteArray("hi") << 0 << 0 << true;
        QTest::newRow("qos 1") << quint8(0x32) << hex("00 01 74 00 09 78") << true << "t" << QByteArray("x") << 1 << 9 << false;
        QTest::newRow("qos 2 dup, empty payload") << quint8(0x3C) << hex("00 01 74 01 00") << true << "t" << QByteArray() << 2 << 256 << false;
        QTest::newRow("topic past the end") << quint8(0x30) << hex("00 05 74") << false << "" << QByteArray() << 0 << 0 << false;
        QTest::newRow("no packet id") << quint8(0x32) << hex("00 01 74 00") << false << "" << QByteArray() << 0 << 0 << false;
        QTest::newRow("empty topic") << quint8(0x30) << hex("00 00 68") << false << "" << QByteArray() << 0 << 0 << false;
        QTest::newRow("plus in topic") << quint8(0x30) << hex("00 03 61 2F 2B") << false << "" << QByteArray() << 0 << 0 << false;
        QTest::newRow("hash in topic") << quint8(0x30) << hex("00 01 23") << false << "" << QByteArray() << 0 << 0 << false;
        QTest::newRow("qos 1 id 0") << quint8(0x32) << hex("00 01 74 00 00") << false << "" << QByteArray() << 0 << 0 << false;
        QTest::newRow("qos 3") << quint8(0x36) << hex("00 01 74 00 01") << false << "" << QByteArray() << 0 << 0 << false;
        QTest::newRow("one byte") << quint8(0x30) << hex("00") << false << "" << QByteArray() << 0 << 0 << false;
        QTest::newRow("not a publish") << quint8(0x40) << hex("00 01 74") << false << "" << QByteArray() << 0 << 0 << false;
    }
    void publishReader()
    {
        QFETCH(quint8, header);
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        MqttPacket p;
        p.header = header;
        p.body = body;
        MqttPublish message;
        QCOMPARE(p.parsePublish(message), ok);
        // Refused rows hold placeholders from the topic on; what a failed parse leaves in message
        // is not checked.
        if (!ok)
            return;
        QFETCH(QString, topic);
        QFETCH(QByteArray, payload);
        QFETCH(int, qos);
        QFETCH(int, packetId);
        QFETCH(bool, retain);
        QCOMPARE(message.topic, topic);
        QCOMPARE(message.payload, payload);
        QCOMPARE(message.qos, qos);
        QCOMPARE(int(message.packetId), packetId);
        QCOMPARE(message.retain, retain);
        QCOMPARE(message.dup, bool(header & 0x08));
    }

    void otherReaders()
    {
        bool session = false;
        int code = -1;
        QVERIFY(packet(0x20, "00 00").parseConnack(session, code));
        QVERIFY(!session);
        QCOMPARE(code, 0);
        // Code 5 is a refusal by the broker, yet the packet is well formed: true from parseConnack
        // means readable, not accepted.
        QVERIFY(packet(0x20, "01 05").parseConnack(session, code));
        QVERIFY(session);
        QCOMPARE(code, 5);
        QVERIFY(!packet(0x20, "02 00").parseConnack(session, code));
        QVERIFY(!packet(0x20, "00 00 00").parseConnack(session, code));
        QVERIFY(!packet(0x90, "00 00").parseConnack(session, code));

        quint16 id = 0;
        QList<int> codes;
        // After the id comes one code per filter, where 0x80 means that the broker refused it. A
        // body without codes is malformed.
        QVERIFY(packet(0x90, "00 05 00 80").parseSuback(id, codes));
        QCOMPARE(id, quint16(5));
        QCOMPARE(codes, (QList<int>{0, 0x80}));
        QVERIFY(!packet(0x90, "00 05 03").parseSuback(id, codes));
        QVERIFY(!packet(0x90, "00 05").parseSuback(id, codes));

        QVERIFY(packet(0x62, "01 02").parsePacketId(id));
        QCOMPARE(id, quint16(0x0102));
        QVERIFY(!packet(0x62, "01").parsePacketId(id));
        QVERIFY(!packet(0x62, "01 02 03").parsePacketId(id));
    }

    void fixedHeaders_data()
    {
        QTest::addColumn<int>("header");
        QTest::addColumn<bool>("accepted");
        for (int h : {0x20, 0x30, 0x3B, 0x40, 0x50, 0x62, 0x70, 0x90, 0xB0, 0xD0})
            QTest::newRow(QByteArray::number(h, 16).constData()) << h << true;
        // Refused are wrong flags (21, 36, 60, 91), types that only a client sends (10, 80, A2,
        // C0, E0) and the reserved types 0 and F.
        for (int h : {0x21, 0x36, 0x60, 0x00, 0x10, 0x80, 0xA2, 0xC0, 0xE0, 0xF0, 0x91})
            QTest::newRow(QByteArray::number(h, 16).constData()) << h << false;
    }
    void fixedHeaders()
    {
        QFETCH(int, header);
        QFETCH(bool, accepted);
        MqttPacket p;
        p.header = static_cast<quint8>(header);
        QCOMPARE(p.isValidFixedHeader(), accepted);
    }

    void hexExcerptIsBounded()
    {
        const QByteArray big(1 << 20, '\x41');
        // Only 32 bytes from offset 1000 are printed; the 1048576 - 1000 - 32 = 1047544 bytes
        // after them appear as a count.
        const QByteArray excerpt = mqttHexExcerpt(big, 1000, 32);
        QVERIFY(excerpt.size() < 200);
        QVERIFY(excerpt.startsWith("41 41"));
        QVERIFY(excerpt.contains(QByteArray::number((1 << 20) - 1000 - 32)));
        QCOMPARE(mqttHexExcerpt(hex("01 02"), 0), QByteArray("01 02"));
    }
};

// No GUI application is created, so this runs without a display. The moc include below is needed
// because the Q_OBJECT class lives in a source file.
QTEST_GUILESS_MAIN(TestMqttPacket)
#include "tst_mqttpacket.moc"

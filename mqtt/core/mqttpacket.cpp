/*
 * Turns MQTT 3.1.1 packets into bytes and bytes back into packets, working on byte arrays alone
 * with no socket. A builder assembles a body and passes it to buildMqttPacket, which puts the
 * first byte and the encoded length in front; the two packets without a body are written out
 * whole. On the receiving side, bytes go into the buffer with append, takePacket cuts off one
 * complete packet at a time, and the packet's parse methods then check the body before its fields
 * are used.
 */
#include "mqttpacket.h"

namespace {

constexpr quint32 kMaxRemainingLength = 268435455;
constexpr int kMaxStringBytes = 65535;

// MQTT numbers are big-endian: 0x1234 goes out as 0x12, then 0x34.
void appendUint16(QByteArray &out, quint16 value)
{
    out.append(static_cast<char>(value >> 8));
    out.append(static_cast<char>(value & 0xff));
}

// The casts to unsigned come first because char may be signed, and a byte from 0x80 up would
// otherwise spread its sign bit over the high byte. The caller must have checked that at + 1 lies
// within the array.
quint16 readUint16(const QByteArray &bytes, int at)
{
    return static_cast<quint16>((static_cast<quint8>(bytes.at(at)) << 8) | static_cast<quint8>(bytes.at(at + 1)));
}

// The length prefix has 16 bits, so callers check for 65535 bytes at most beforehand; a size of
// 65536 would be written as 0.
void appendString(QByteArray &out, const QByteArray &utf8)
{
    appendUint16(out, static_cast<quint16>(utf8.size()));
    out.append(utf8);
}

} // namespace

// Writes seven bits per byte, lowest group first, with 0x80 set while more bytes follow. For 200
// the loop writes 72 | 0x80 = 0xC8 and leaves 1, giving C8 01. A value over the maximum would need
// a fifth byte, so it gives an empty array.
QByteArray encodeRemainingLength(quint32 value)
{
    if (value > kMaxRemainingLength)
        return QByteArray();
    QByteArray out;
    while (value > 127) {
        out.append(static_cast<char>((value & 0x7f) | 0x80));
        value >>= 7;
    }
    out.append(static_cast<char>(value));
    return out;
}

QByteArray buildMqttPacket(quint8 firstByte, const QByteArray &body)
{
    // Compared in 64 bits before the narrowing below, so a huge body cannot wrap round to a small
    // length.
    if (static_cast<quint64>(body.size()) > kMaxRemainingLength)
        return QByteArray();
    const QByteArray length = encodeRemainingLength(static_cast<quint32>(body.size()));
    if (length.isEmpty())
        return QByteArray();
    QByteArray out;
    out.reserve(1 + length.size() + body.size());
    out.append(static_cast<char>(firstByte));
    out.append(length);
    out.append(body);
    return out;
}

QByteArray buildConnect(const MqttConnectOptions &options)
{
    const QByteArray clientId = options.clientId.toUtf8();
    const QByteArray user = options.user.toUtf8();
    const QByteArray password = options.password.toUtf8();
    if (clientId.size() > kMaxStringBytes || user.size() > kMaxStringBytes
        || password.size() > kMaxStringBytes)
        return QByteArray();

    // The flags announce which strings follow the client id, so the appends below test the same
    // bits and keep the order client id, user, password. With user and password both set the byte
    // is 0x02 | 0x80 | 0x40 = 0xC2.
    quint8 flags = 0x02; // clean session
    if (!user.isEmpty()) {
        flags |= 0x80;
        if (!password.isEmpty())
            flags |= 0x40;
    }
    QByteArray body;
    appendString(body, QByteArrayLiteral("MQTT"));
    body.append(char(0x04));
    body.append(static_cast<char>(flags));
    appendUint16(body, options.keepAlive);
    appendString(body, clientId);
    if (flags & 0x80)
        appendString(body, user);
    if (flags & 0x40)
        appendString(body, password);
    return buildMqttPacket(0x10, body);
}

// One invalid filter fails the whole packet, not just its own entry. Packet id 0 is refused
// because the protocol reserves it. The low bits of 0x82 are the fixed flags that SUBSCRIBE must
// carry.
QByteArray buildSubscribe(quint16 packetId, const QStringList &filters)
{
    if (packetId == 0 || filters.isEmpty())
        return QByteArray();
    QByteArray body;
    appendUint16(body, packetId);
    for (const QString &filter : filters) {
        if (!isValidTopicFilter(filter))
            return QByteArray();
        appendString(body, filter.toUtf8());
        body.append(char(0x00));
    }
    return buildMqttPacket(0x82, body);
}

QByteArray buildAckPacket(int packetType, quint16 packetId)
{
    QByteArray body;
    appendUint16(body, packetId);
    // PUBREL is the one acknowledgement with a flag bit: type 6 gives 0x62, while PUBACK, type 4,
    // gives 0x40.
    const quint8 first = static_cast<quint8>(((packetType & 0x0f) << 4) | (packetType == MqttPubrel ? 0x02 : 0x00));
    return buildMqttPacket(first, body);
}

QByteArray buildPingReq()
{
    // The explicit size keeps the zero length byte, at which a plain C string would end.
    return QByteArray("\xC0\x00", 2);
}

QByteArray buildDisconnect()
{
    return QByteArray("\xE0\x00", 2);
}

// The size limit counts UTF-8 bytes, not characters. A wildcard must fill its level and # must
// come last: "a/+/b" and "a/#" pass, "a/b#" and "#/a" do not. Empty levels, as in "a//b", are
// allowed.
bool isValidTopicFilter(const QString &filter)
{
    if (filter.isEmpty() || filter.contains(QChar(0)) || filter.toUtf8().size() > kMaxStringBytes)
        return false;
    const QStringList levels = filter.split(QLatin1Char('/'));
    for (int i = 0; i < levels.size(); ++i) {
        const QString &level = levels.at(i);
        if (level.isEmpty())
            continue;
        if (level.contains(QLatin1Char('#')) && (level != QLatin1String("#") || i != levels.size() - 1))
            return false;
        if (level.contains(QLatin1Char('+')) && level != QLatin1String("+"))
            return false;
    }
    return true;
}

// For PUBLISH just the two QoS bits are tested, as both set would mean QoS 3. Packet types that
// only a client sends end in the default and are refused.
bool MqttPacket::isValidFixedHeader() const
{
    const int flags = header & 0x0f;
    switch (type()) {
    case MqttPublishType:
        return (flags & 0x06) != 0x06;
    case MqttPubrel:
        return flags == 0x02;
    case MqttConnack:
    case MqttPuback:
    case MqttPubrec:
    case MqttPubcomp:
    case MqttSuback:
    case MqttUnsuback:
    case MqttPingresp:
        return flags == 0;
    default:
        return false;
    }
}

bool MqttPacket::parseConnack(bool &sessionPresent, int &returnCode) const
{
    if (type() != MqttConnack || body.size() != 2)
        return false;
    const quint8 first = static_cast<quint8>(body.at(0));
    if (first > 1)
        return false;
    // A refusal by the broker still returns true here; the caller has to look at returnCode.
    sessionPresent = first & 0x01;
    returnCode = static_cast<quint8>(body.at(1));
    return true;
}

// Does not look at the packet type, and passes an id of 0 on.
bool MqttPacket::parsePacketId(quint16 &packetId) const
{
    if (body.size() != 2)
        return false;
    packetId = readUint16(body, 0);
    return true;
}

bool MqttPacket::parsePublish(MqttPublish &out) const
{
    if (type() != MqttPublishType || body.size() < 2)
        return false;
    const int qos = (header >> 1) & 0x03;
    if (qos == 3)
        return false;
    const int topicLength = readUint16(body, 0);
    // The packet id is present just for QoS 1 and 2. Topic "a/b" at QoS 1 needs 2 + 3 + 2 = 7
    // bytes, and the payload starts at 7; a body of exactly 7 is valid with an empty payload.
    const int needed = 2 + topicLength + (qos != 0 ? 2 : 0);
    if (body.size() < needed)
        return false;
    const QString topic = QString::fromUtf8(body.constData() + 2, topicLength);
    if (topic.isEmpty() || topic.contains(QLatin1Char('+')) || topic.contains(QLatin1Char('#')))
        return false;
    quint16 packetId = 0;
    if (qos != 0) {
        packetId = readUint16(body, 2 + topicLength);
        if (packetId == 0)
            return false;
    }
    // Written only after the last check, so out is untouched when false is returned.
    out.topic = topic;
    out.payload = body.mid(needed);
    out.qos = qos;
    out.retain = header & 0x01;
    out.dup = header & 0x08;
    out.packetId = packetId;
    return true;
}

// On false, packetId and some codes may already be written, so they must not be used then.
bool MqttPacket::parseSuback(quint16 &packetId, QList<int> &returnCodes) const
{
    if (type() != MqttSuback || body.size() < 3)
        return false;
    packetId = readUint16(body, 0);
    returnCodes.clear();
    for (int i = 2; i < body.size(); ++i) {
        const int code = static_cast<quint8>(body.at(i));
        if (code != 0 && code != 1 && code != 2 && code != 0x80)
            return false;
        returnCodes.append(code);
    }
    return true;
}

void MqttReceiveBuffer::append(const QByteArray &bytes)
{
    if (readPos > 0 && readPos >= data.size() / 2) {
        data.remove(0, readPos);
        readPos = 0;
    }
    data.append(bytes);
}

void MqttReceiveBuffer::clear()
{
    data.clear();
    readPos = 0;
}

// Decodes the length afresh on each call, so a packet that arrives in pieces needs no saved state.
// C8 01 reads as 72 + 1 * 128 = 200.
MqttReceiveBuffer::Result MqttReceiveBuffer::takePacket(MqttPacket &out)
{
    const int size = static_cast<int>(data.size());
    if (size - readPos < 2)
        return NeedMore;
    quint32 value = 0;
    quint32 multiplier = 1;
    int lengthBytes = 0;
    for (;;) {
        const int at = readPos + 1 + lengthBytes;
        if (at >= size)
            return NeedMore;
        const quint8 byte = static_cast<quint8>(data.at(at));
        value += (byte & 0x7f) * multiplier;
        ++lengthBytes;
        if (!(byte & 0x80))
            break;
        if (lengthBytes == 4)
            return Malformed;
        multiplier *= 128;
    }
    // Tested before the body has arrived, so an oversized packet is reported without being
    // collected first. The limit covers the body alone, not the header bytes.
    if (value > static_cast<quint32>(limit))
        return TooLarge;
    const qint64 total = 1 + lengthBytes + static_cast<qint64>(value);
    if (total > size - readPos)
        return NeedMore;
    out.header = static_cast<quint8>(data.at(readPos));
    out.body = data.mid(readPos + 1 + lengthBytes, static_cast<int>(value));
    readPos += static_cast<int>(total);
    if (readPos == size)
        clear();
    return Packet;
}

const char *mqttPacketName(int packetType)
{
    static const char *const names[] = {
        "reserved", "CONNECT", "CONNACK", "PUBLISH", "PUBACK", "PUBREC", "PUBREL", "PUBCOMP",
        "SUBSCRIBE", "SUBACK", "UNSUBSCRIBE", "UNSUBACK", "PINGREQ", "PINGRESP", "DISCONNECT", "reserved"};
    return names[packetType & 0x0f];
}

// With 40 bytes, offset 0 and maxBytes 32, the text is 32 bytes of hex followed by "... (8 more
// bytes)".
QByteArray mqttHexExcerpt(const QByteArray &data, int offset, int maxBytes)
{
    if (offset < 0 || offset >= data.size())
        return QByteArray();
    const qsizetype left = data.size() - offset;
    const QByteArray excerpt = data.mid(offset, maxBytes).toHex(' ');
    if (left <= maxBytes)
        return excerpt;
    return excerpt + " ... (" + QByteArray::number(left - maxBytes) + " more bytes)";
}

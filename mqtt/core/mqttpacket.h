#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// MQTT 3.1.1 as a listening client writes and reads it. Builders return an empty
// array for a packet that cannot be encoded; readers return false for anything
// malformed.

// What CONNECT carries.
struct MqttConnectOptions
{
    QString clientId;
    QString user;     // empty: none
    QString password; // empty: none; never sent without a user name
    quint16 keepAlive = 60;
};

// One received application message.
struct MqttPublish
{
    QString topic;
    QByteArray payload;
    int qos = 0;
    bool retain = false;
    bool dup = false;
    quint16 packetId = 0; // 0 for QoS 0
};

// One received packet: the fixed-header byte and the bytes after the remaining length.
struct MqttPacket
{
    quint8 header = 0;
    QByteArray body;

    int type() const { return header >> 4; }
    bool isValidFixedHeader() const;
    bool parseConnack(bool &sessionPresent, int &returnCode) const;
    bool parsePacketId(quint16 &packetId) const;
    bool parsePublish(MqttPublish &out) const;
    bool parseSuback(quint16 &packetId, QList<int> &returnCodes) const;
};

// Cuts the received byte stream into packets. Consumed bytes stay at the front
// until they are at least half of the buffer, so many small packets from one read
// cost no copying each.
class MqttReceiveBuffer
{
public:
    enum Result { NeedMore = 0, Packet = 1, Malformed = 2, TooLarge = 3 };

    explicit MqttReceiveBuffer(int limit) : limit(limit) {}

    void append(const QByteArray &bytes);
    void clear();
    // Fills out only on Packet; nothing is consumed otherwise.
    Result takePacket(MqttPacket &out);
    // Bytes received and not yet consumed.
    int available() const { return static_cast<int>(data.size()) - readPos; }
    // Unread bytes from the front, at most count of them.
    QByteArray peek(int count) const { return data.mid(readPos, count); }

    QByteArray data;
    int readPos = 0;
    int limit;
};

enum MqttPacketType {
    MqttConnect = 1,
    MqttConnack = 2,
    MqttPublishType = 3,
    MqttPuback = 4,
    MqttPubrec = 5,
    MqttPubrel = 6,
    MqttPubcomp = 7,
    MqttSubscribe = 8,
    MqttSuback = 9,
    MqttUnsubscribe = 10,
    MqttUnsuback = 11,
    MqttPingreq = 12,
    MqttPingresp = 13,
    MqttDisconnect = 14,
};

QByteArray encodeRemainingLength(quint32 value);
QByteArray buildMqttPacket(quint8 firstByte, const QByteArray &body);
QByteArray buildConnect(const MqttConnectOptions &options);
QByteArray buildSubscribe(quint16 packetId, const QStringList &filters);
QByteArray buildAckPacket(int packetType, quint16 packetId);
QByteArray buildPingReq();
QByteArray buildDisconnect();

bool isValidTopicFilter(const QString &filter);

// Name of a packet type for log lines ("CONNECT", "PUBLISH", ...).
const char *mqttPacketName(int packetType);
// Hex of at most maxBytes bytes of data from offset on, for a log line; longer
// data is cut and the cut said.
QByteArray mqttHexExcerpt(const QByteArray &data, int offset, int maxBytes = 32);

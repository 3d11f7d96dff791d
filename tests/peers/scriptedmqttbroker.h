#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QTcpServer;
class QTcpSocket;

// A loopback stand-in for an MQTT broker that answers what a test scripts, for what a
// conforming broker never sends: malformed or oversized packets, split and merged
// packets, late or missing answers, QoS 1 and 2 deliveries, any CONNACK code.
//
// It cuts what the client sends into packets itself (no code of the client's), keeps
// them per connection, and answers each packet type with the scripted steps. A step is
// bytes written as they are, or "@close" (close the connection), "@wait:<ms>" (pause),
// "@split:<n>" (write the following bytes steps in chunks of n bytes, pausing between
// chunks so that they arrive in separate reads). Bounded: the peer drops everything
// after lifetimeMs.
class ScriptedMqttBroker : public QObject
{
public:
    explicit ScriptedMqttBroker(QObject *parent = nullptr);
    ~ScriptedMqttBroker() override;

    QHostAddress address{QHostAddress::LocalHost};
    int stepPauseMs = 10;
    int lifetimeMs = 30000;
    // Steps played for each packet type (1 CONNECT, 8 SUBSCRIBE, 12 PINGREQ, ...). In
    // bytes, "%ID" becomes the two bytes of the received packet's identifier.
    QHash<int, QList<QByteArray>> replies;
    // Called for every received packet after its replies are queued.
    std::function<void(const QByteArray &packet)> onPacket;

    bool listen();
    quint16 port() const;

    // Plays steps on the newest connection now.
    void play(const QList<QByteArray> &steps);
    void closeClient();

    int connectionCount() const { return m_connections; }
    // Whole packets received on the newest connection, in order.
    QList<QByteArray> received;
    // Packets of one type from received.
    QList<QByteArray> receivedOfType(int type) const;
    bool clientClosed() const { return m_clientClosed; }

    // A well-formed reply to a SUBSCRIBE, granting QoS 0 to each filter it holds.
    static QByteArray subackFor(const QByteArray &subscribe);

private:
    void onConnection();
    void onReadyRead();
    void runSteps();

    QTcpServer *m_server = nullptr;
    QPointer<QTcpSocket> m_client;
    QByteArray m_buffer;
    QList<QByteArray> m_pending;
    bool m_running = false;
    int m_split = 0;
    int m_connections = 0;
    bool m_clientClosed = false;
};

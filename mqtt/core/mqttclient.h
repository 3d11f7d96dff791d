#pragma once

#include "mqttdefaults.h"
#include "mqttpacket.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

class QTcpSocket;

// One MQTT 3.1.1 connection over plain TCP with a clean session: connects,
// subscribes at QoS 0, receives and acknowledges; never publishes. No reconnection.
// Safe to re-enter from its own signals (a slot may disconnect or reconnect).
class MqttClient : public QObject
{
    Q_OBJECT

public:
    using ConnectOptions = MqttConnectOptions;

    enum State { Disconnected = 0, Connecting = 1, Connected = 2 };
    Q_ENUM(State)

    enum ClientError {
        NoError = 0,
        SocketError = 1,       // socketError holds the code (1 for a close by the peer)
        ConnectionRefused = 2, // connackReturnCode holds the code
        ProtocolError = 3,
        PacketTooLarge = 4,
        ConnectTimeout = 5,
        PingTimeout = 6,
    };
    Q_ENUM(ClientError)

    static constexpr int kPacketLimit = 67108864;

    explicit MqttClient(QObject *parent = nullptr);
    ~MqttClient() override;

    void connectToHost();
    void disconnectFromHost();
    // Reads no more and handles, in slices, the packets already received; then emits
    // receivedHandled(), or errorOccurred() for a failure among them or for a close seen
    // before this call. A close seen after it is not reported. False, and nothing
    // emitted, when nothing was waiting.
    bool handleReceivedAndStopReading();
    // Packet identifier of the SUBSCRIBE sent, 0 when nothing was sent.
    quint16 subscribe(const QStringList &filters);

    // Set by the owner before connectToHost.
    QString host;
    quint16 port = MqttDefaults::port();
    QString user;
    QString password;
    QString clientId;
    bool keepClientId = false;
    quint16 keepAlive = 60;
    int connectTimeout = 0; // ms to CONNACK; 0 or less: no limit
    // How long received packets are handled before the event loop runs again and the
    // socket is read: during a burst of retained messages mosquitto drops what its
    // queue for the client cannot hold (1000 by default), which a few ms of handling
    // already fill. Below 0: all at once.
    int readSliceMs = 1;
    // Receive buffer asked of the system for the socket, in bytes; 0 or less: the
    // system's own. On a busy machine this process may not run for a while during a
    // burst; what the broker sends meanwhile waits here instead of in the broker's
    // queue for the client, which drops what is above its limit. Never made smaller,
    // and asked only where the system grants it whole (receiveBufferRequest).
    int receiveBufferBytes = 8 * 1024 * 1024;

    // Where Linux tells the largest receive buffer it grants (net.core.rmem_max).
    QString rmemMaxPath = QStringLiteral("/proc/sys/net/core/rmem_max");

    // What to ask for a receive buffer of requested bytes; 0: leave it to the system.
    // systemLimit is the largest buffer the system grants, below 0 when it grants what
    // is asked. Linux caps a request and then stops growing the buffer by itself, so a
    // capped request leaves less than none.
    static int receiveBufferRequest(int requested, qint64 systemLimit);
    // Linux: twice the value in rmemMaxPath, 0 when it cannot be read; elsewhere -1.
    static qint64 systemReceiveBufferLimit(const QString &rmemMaxPath);

    // Read by the owner to explain a failure; kept until the next connectToHost.
    // After the broker closed, state() stays as it was while what it sent before is
    // handled in slices; the close is reported after the last of it.
    State state() const { return m_state; }
    ClientError error() const { return m_error; }
    int connackReturnCode() const { return m_connackReturnCode; }
    int socketError() const { return m_socketError; }
    bool connectSent() const { return m_connectSent; }
    bool connackReceived() const { return m_connackReceived; }

    // For tests: the timers and the identifier bookkeeping.
    const QTimer &keepAliveTimer() const { return m_keepAliveTimer; }
    const QTimer &pingTimer() const { return m_pingTimer; }
    quint16 lastPacketId() const { return m_lastPacketId; }
    void setLastPacketId(quint16 id) { m_lastPacketId = id; }
    int pendingSubscriptionCount() const { return static_cast<int>(m_pendingSubscriptions.size()); }
    // The broker closed and its close waits for what was received before it.
    bool closeWaiting() const { return m_closeWaiting; }

signals:
    void stateChanged(MqttClient::State state);
    void connected();
    void disconnected();
    void subscribed(ushort id, QList<bool> granted);
    void messageReceived(QString topic, QByteArray payload, bool retained);
    void errorOccurred(MqttClient::ClientError error);
    void receivedHandled();

private:
    // Keeps dropped sockets alive until the outermost socket handler returns.
    class SocketBusyGuard
    {
    public:
        explicit SocketBusyGuard(MqttClient *client);
        ~SocketBusyGuard();
        SocketBusyGuard(const SocketBusyGuard &) = delete;
        SocketBusyGuard &operator=(const SocketBusyGuard &) = delete;

    private:
        QPointer<MqttClient> m_client;
    };

    enum DropMode { Graceful, Abort };

    void openSocket();
    void sendConnect();
    void send(const QByteArray &bytes);
    void onReadyRead();
    void handleReceived(int budgetMs);
    void handlePacket(const MqttPacket &packet);
    void onSocketError(int code);
    void failWithSocketError(int code);
    void onKeepAliveTimeout();
    void restartKeepAliveIfIdle();
    void setState(State s);
    void fail(ClientError e);
    void dropSocket(DropMode mode);
    void releaseSocket(DropMode mode);
    void deleteSocketLater(QObject *socket);
    void logRefused(const char *what, const MqttPacket *packet);

    QTcpSocket *m_socket = nullptr;
    State m_state = Disconnected;
    ClientError m_error = NoError;
    int m_connackReturnCode = 0;
    int m_socketError = -1;
    bool m_connectSent = false;
    bool m_connackReceived = false;
    bool m_readingStopped = false;
    bool m_announceHandled = false; // receivedHandled() is still due
    bool m_closeWaiting = false;    // the socket is gone; m_closeCode follows what it left
    int m_closeCode = -1;
    MqttReceiveBuffer m_receiveBuffer{kPacketLimit};
    QTimer m_connectTimer;
    QTimer m_keepAliveTimer;
    QTimer m_pingTimer;
    QTimer m_continueTimer; // the next slice of handleReceived
    quint16 m_lastPacketId = 0;
    QHash<quint16, int> m_pendingSubscriptions;
    QSet<quint16> m_qos2Received;
    quint64 m_socketGeneration = 0;
    int m_busyDepth = 0;
    QList<QObject *> m_socketsToDelete;
};

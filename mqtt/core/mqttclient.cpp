/*
 * Runs one MQTT session over a QTcpSocket. Socket signals append bytes to m_receiveBuffer,
 * handleReceived cuts packets out of it in timed slices, and handlePacket answers the broker and
 * emits the results. Errors end in fail, which drops the socket before it tells the owner. Since a
 * slot may disconnect or reconnect in the middle of this, dropSocket advances m_socketGeneration,
 * and handleReceived and fail compare it before they go on. subscribe works once the CONNACK has
 * been accepted.
 */
#include "mqttclient.h"

#include <QAbstractSocket>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTcpSocket>

MqttClient::SocketBusyGuard::SocketBusyGuard(MqttClient *client) : m_client(client)
{
    ++client->m_busyDepth;
}

MqttClient::SocketBusyGuard::~SocketBusyGuard()
{
    if (!m_client)
        return;
    if (--m_client->m_busyDepth <= 0) {
        m_client->m_busyDepth = 0;
        const QList<QObject *> sockets = std::exchange(m_client->m_socketsToDelete, {});
        for (QObject *socket : sockets)
            socket->deleteLater();
    }
}

MqttClient::MqttClient(QObject *parent) : QObject(parent)
{
    m_connectTimer.setSingleShot(true);
    m_keepAliveTimer.setSingleShot(true);
    m_pingTimer.setSingleShot(true);
    m_continueTimer.setSingleShot(true);
    // With 0 ms the next slice starts once the event loop has come round, so socket events get
    // their turn between two slices.
    m_continueTimer.setInterval(0);
    connect(&m_connectTimer, &QTimer::timeout, this, [this] { fail(ConnectTimeout); });
    connect(&m_keepAliveTimer, &QTimer::timeout, this, &MqttClient::onKeepAliveTimeout);
    connect(&m_pingTimer, &QTimer::timeout, this, [this] { fail(PingTimeout); });
    connect(&m_continueTimer, &QTimer::timeout, this, [this] {
        SocketBusyGuard guard(this);
        if (m_socket || m_closeWaiting)
            handleReceived(readSliceMs);
    });
}

MqttClient::~MqttClient()
{
    if (m_state == Connected)
        send(buildDisconnect());
    dropSocket(Graceful);
}

void MqttClient::connectToHost()
{
    // An earlier connection ends without a signal. This comes first because it also stops the
    // timers and advances the generation, so a handleReceived loop still on the stack leaves the
    // new buffer alone.
    dropSocket(Abort);
    m_error = NoError;
    m_connectSent = false;
    m_connackReceived = false;
    m_connackReturnCode = 0;
    m_socketError = -1;
    m_receiveBuffer.clear();
    m_pendingSubscriptions.clear();
    m_qos2Received.clear();
    // Eight hex digits padded with zeros: a random value of 255 gives havrelinst000000ff. Two
    // clients with the same identifier would push each other off the broker.
    if (!keepClientId)
        clientId = QStringLiteral("havrelinst%1")
                       .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    setState(Connecting);
    if (connectTimeout > 0)
        m_connectTimer.start(connectTimeout);
    openSocket();
}

void MqttClient::openSocket()
{
    m_socket = new QTcpSocket(this);
    QTcpSocket *socket = m_socket;
    connect(socket, &QTcpSocket::connected, this, [this, socket] {
        SocketBusyGuard guard(this);
        // Before CONNECT: the burst of retained messages follows it closely.
        const auto option = QAbstractSocket::ReceiveBufferSizeSocketOption;
        const int asked = receiveBufferRequest(receiveBufferBytes, systemReceiveBufferLimit(rmemMaxPath));
        if (asked > 0 && socket->socketOption(option).toInt() < asked)
            socket->setSocketOption(option, asked);
        sendConnect();
    });
    connect(socket, &QTcpSocket::readyRead, this, [this] {
        SocketBusyGuard guard(this);
        onReadyRead();
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError code) {
        SocketBusyGuard guard(this);
        onSocketError(static_cast<int>(code));
    });
    connect(socket, &QTcpSocket::disconnected, this, [this] {
        SocketBusyGuard guard(this);
        onSocketError(static_cast<int>(QAbstractSocket::RemoteHostClosedError));
    });
    qDebug().noquote() << "MqttClient: connecting to" << host << port << "as" << clientId;
    socket->connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void MqttClient::sendConnect()
{
    m_connectSent = true;
    ConnectOptions options;
    options.clientId = clientId;
    options.user = user;
    options.password = password;
    options.keepAlive = keepAlive;
    const QByteArray packet = buildConnect(options);
    // The CONNECT bytes hold the password: only their size is logged.
    if (packet.isEmpty())
        qWarning("MqttClient: CONNECT cannot be encoded (a text over 65535 bytes); nothing sent.");
    else
        qDebug("MqttClient: CONNECT sent (%lld bytes).", static_cast<long long>(packet.size()));
    send(packet);
}

void MqttClient::send(const QByteArray &bytes)
{
    if (!m_socket || bytes.isEmpty())
        return;
    m_socket->write(bytes);
    if (keepAlive != 0)
        m_keepAliveTimer.start(int(keepAlive) * 1000);
}

void MqttClient::restartKeepAliveIfIdle()
{
    // A running timer is left alone: it counts from the last packet sent, and a packet received
    // must not put off the next ping.
    if (keepAlive != 0 && !m_keepAliveTimer.isActive())
        m_keepAliveTimer.start(int(keepAlive) * 1000);
}

void MqttClient::setState(State s)
{
    if (s == m_state)
        return;
    m_state = s;
    emit stateChanged(s);
}

void MqttClient::logRefused(const char *what, const MqttPacket *packet)
{
    // Only the front of what was refused: a refused packet may be 64 MiB long.
    if (packet) {
        QByteArray whole;
        whole.append(static_cast<char>(packet->header));
        whole.append(packet->body);
        qWarning("MqttClient: %s from %s: %s", what, qPrintable(host),
                 mqttHexExcerpt(whole, 0).constData());
    } else {
        qWarning("MqttClient: %s from %s at byte %d: %s", what, qPrintable(host),
                 m_receiveBuffer.readPos,
                 mqttHexExcerpt(m_receiveBuffer.data, m_receiveBuffer.readPos).constData());
    }
}

void MqttClient::onReadyRead()
{
    if (!m_socket || m_readingStopped)
        return;
    m_receiveBuffer.append(m_socket->readAll());
    handleReceived(readSliceMs);
}

void MqttClient::handleReceived(int budgetMs)
{
    // handlePacket emits signals, and a slot may drop or replace the connection. The buffer then
    // belongs to another session, which the changed generation reveals at the top of the loop.
    const quint64 generation = m_socketGeneration;
    QElapsedTimer slice;
    slice.start();
    for (;;) {
        if (generation != m_socketGeneration)
            return;
        // The first two bytes of a CONNACK are fixed, so another kind of server is refused without
        // waiting for the length it seems to announce: an HTTP answer begins with H, 0x48, and
        // fails at the first byte.
        if (!m_connackReceived) {
            const QByteArray front = m_receiveBuffer.peek(2);
            if ((front.size() >= 1 && static_cast<quint8>(front.at(0)) != 0x20)
                || (front.size() >= 2 && static_cast<quint8>(front.at(1)) != 0x02)) {
                logRefused("not a CONNACK", nullptr);
                fail(ProtocolError);
                return;
            }
        }
        MqttPacket packet;
        switch (m_receiveBuffer.takePacket(packet)) {
        case MqttReceiveBuffer::Malformed:
            logRefused("malformed remaining length", nullptr);
            fail(ProtocolError);
            return;
        case MqttReceiveBuffer::TooLarge:
            logRefused("packet above the size limit", nullptr);
            fail(PacketTooLarge);
            return;
        case MqttReceiveBuffer::Packet:
            handlePacket(packet);
            // The time is looked at after a packet, so a slice handles at least one, even if that
            // takes 3 ms of a 1 ms budget. Without remaining bytes the loop goes on to NeedMore,
            // which deals with a waiting close or the end of reading.
            if (budgetMs >= 0 && slice.elapsed() >= budgetMs && generation == m_socketGeneration
                && m_receiveBuffer.available() > 0) {
                m_continueTimer.start();
                return;
            }
            continue;
        case MqttReceiveBuffer::NeedMore:
            // A close seen before the end of reading ends the connection with its own
            // code, also when reading has ended since.
            if (m_closeWaiting) {
                failWithSocketError(m_closeCode);
                return;
            }
            if (m_readingStopped) {
                if (std::exchange(m_announceHandled, false))
                    emit receivedHandled();
                return;
            }
            // Bytes that came in during the handling are fetched here instead of waiting for
            // another readyRead. An incomplete packet stays in the buffer until the rest follows.
            if (m_socket && m_socket->bytesAvailable() > 0) {
                m_receiveBuffer.append(m_socket->readAll());
                continue;
            }
            return;
        }
    }
}

// Until the CONNACK no other packet is accepted; afterwards the type selects the branch. The
// acknowledgement of a PUBLISH goes out before messageReceived, because a slot may drop the
// connection.
void MqttClient::handlePacket(const MqttPacket &packet)
{
    if (!packet.isValidFixedHeader()) {
        logRefused("refused fixed header", &packet);
        fail(ProtocolError);
        return;
    }
    if (!m_connackReceived) {
        bool sessionPresent = false;
        int code = 0;
        if (!packet.parseConnack(sessionPresent, code)) {
            logRefused("first packet is not a CONNACK", &packet);
            fail(ProtocolError);
            return;
        }
        m_connackReceived = true;
        m_connectTimer.stop();
        if (code != 0) {
            m_connackReturnCode = code;
            qWarning("MqttClient: %s refused the connection with code %d.", qPrintable(host), code);
            fail(ConnectionRefused);
            return;
        }
        setState(Connected);
        restartKeepAliveIfIdle();
        emit connected();
        return;
    }

    switch (packet.type()) {
    case MqttConnack:
        logRefused("second CONNACK", &packet);
        fail(ProtocolError);
        return;
    case MqttPublishType: {
        MqttPublish message;
        if (!packet.parsePublish(message)) {
            logRefused("malformed PUBLISH", &packet);
            fail(ProtocolError);
            return;
        }
        if (message.qos == 1) {
            send(buildAckPacket(MqttPuback, message.packetId));
        } else if (message.qos == 2) {
            send(buildAckPacket(MqttPubrec, message.packetId));
            // With QoS 2 a broker may repeat identifier 7 until it has the PUBREC. It is
            // acknowledged again but delivered once; the PUBREL for 7 removes it, and the next
            // PUBLISH with 7 counts as a new message.
            if (m_qos2Received.contains(message.packetId))
                return; // a repetition before PUBREL
            m_qos2Received.insert(message.packetId);
        }
        emit messageReceived(message.topic, message.payload, message.retain);
        return;
    }
    case MqttPubrel: {
        quint16 id = 0;
        if (!packet.parsePacketId(id)) {
            logRefused("malformed PUBREL", &packet);
            fail(ProtocolError);
            return;
        }
        m_qos2Received.remove(id);
        send(buildAckPacket(MqttPubcomp, id));
        return;
    }
    case MqttSuback: {
        quint16 id = 0;
        QList<int> codes;
        if (!packet.parseSuback(id, codes)) {
            logRefused("malformed SUBACK", &packet);
            fail(ProtocolError);
            return;
        }
        const auto it = m_pendingSubscriptions.constFind(id);
        if (it == m_pendingSubscriptions.constEnd())
            return;
        if (codes.size() != it.value()) {
            logRefused("SUBACK with another number of filters", &packet);
            fail(ProtocolError);
            return;
        }
        m_pendingSubscriptions.remove(id);
        QList<bool> granted;
        granted.reserve(codes.size());
        // 0x80 is the refusal of a filter, lower codes tell the QoS granted: codes 0 and 0x80 give
        // true, false.
        for (int code : std::as_const(codes))
            granted.append(code != 0x80);
        emit subscribed(id, granted);
        return;
    }
    case MqttPingresp:
        if (!packet.body.isEmpty()) {
            logRefused("PINGRESP with a body", &packet);
            fail(ProtocolError);
            return;
        }
        // Of the packets received, PINGRESP alone ends the wait for an answer; a PUBLISH arriving
        // meanwhile does not.
        m_pingTimer.stop();
        restartKeepAliveIfIdle();
        return;
    default:
        return; // PUBACK, PUBREC, PUBCOMP, UNSUBACK: nothing was published or unsubscribed
    }
}

quint16 MqttClient::subscribe(const QStringList &filters)
{
    if (m_state != Connected)
        return 0;
    // Identifier 0 is not allowed in MQTT and means failure here, so 65535 is followed by 1.
    auto next = [](quint16 id) { return static_cast<quint16>(id == 65535 ? 1 : id + 1); };
    quint16 candidate = next(m_lastPacketId);
    // Every identifier pending would loop for ever: give up after one round.
    for (int tried = 1; m_pendingSubscriptions.contains(candidate); ++tried) {
        if (tried >= 65535) {
            qWarning("MqttClient: every packet identifier awaits its SUBACK; nothing subscribed.");
            return 0;
        }
        candidate = next(candidate);
    }
    const QByteArray packet = buildSubscribe(candidate, filters);
    if (packet.isEmpty())
        return 0;
    m_lastPacketId = candidate;
    m_pendingSubscriptions.insert(candidate, static_cast<int>(filters.size()));
    qDebug().noquote() << "MqttClient: SUBSCRIBE" << candidate << filters.join(QLatin1String(", "));
    send(packet);
    return candidate;
}

void MqttClient::onKeepAliveTimeout()
{
    if (m_state != Connected)
        return;
    // A second PINGREQ would restart m_pingTimer and put the timeout off. With keepAlive 60 the
    // ping goes out after 60 s without sending, and PingTimeout follows 60 s later without an
    // answer.
    if (m_pingTimer.isActive()) {
        m_keepAliveTimer.start(int(keepAlive) * 1000);
        return;
    }
    send(buildPingReq());
    m_pingTimer.start(int(keepAlive) * 1000);
}

void MqttClient::onSocketError(int code)
{
    if (m_state == Disconnected || !m_socket)
        return;
    // Seen after the end of reading: what was read before it decides, and the owner
    // ends the connection once that is handled.
    if (m_readingStopped)
        return;
    // The last bytes may still be in the socket, such as a CONNACK with a refusal right before the
    // close; they are taken before the socket goes.
    m_receiveBuffer.append(m_socket->readAll());
    if (m_receiveBuffer.available() == 0) {
        failWithSocketError(code);
        return;
    }
    // What was received before the error decides first, in the usual slices: a burst
    // handled at once would hold the thread for seconds. The socket goes now, its bytes
    // are in the buffer, and nothing more is sent; the connection lasts until the end.
    m_closeWaiting = true;
    m_closeCode = code;
    m_connectTimer.stop();
    m_keepAliveTimer.stop();
    m_pingTimer.stop();
    // Not dropSocket: that would clear m_closeWaiting, and the advanced generation would end a
    // handleReceived loop in progress.
    releaseSocket(Abort);
    m_continueTimer.start();
}

void MqttClient::failWithSocketError(int code)
{
    m_socketError = code;
    qWarning("MqttClient: socket error %d with %s.", code, qPrintable(host));
    fail(SocketError);
}

void MqttClient::fail(ClientError e)
{
    if (m_state == Disconnected)
        return;
    m_error = e;
    dropSocket(Abort);
    // Set without setState, so that errorOccurred comes before stateChanged and its slots already
    // see Disconnected.
    m_state = Disconnected;
    const quint64 generation = m_socketGeneration;
    emit errorOccurred(e);
    // If a slot of errorOccurred has called connectToHost, the generation differs and the last two
    // signals are left out; they would be taken for the end of the new connection.
    if (generation == m_socketGeneration) {
        emit stateChanged(Disconnected);
        emit disconnected();
    }
}

void MqttClient::disconnectFromHost()
{
    if (m_state == Disconnected)
        return;
    if (m_state == Connected)
        send(buildDisconnect());
    dropSocket(Graceful);
    setState(Disconnected);
    emit disconnected();
}

bool MqttClient::handleReceivedAndStopReading()
{
    if ((!m_socket && !m_closeWaiting) || m_readingStopped)
        return false;
    if (m_socket)
        m_receiveBuffer.append(m_socket->readAll());
    m_readingStopped = true;
    // Reading stays stopped although false is returned; dropSocket lifts it. An incomplete packet
    // counts as waiting: one leftover byte gives true, and without a waiting close receivedHandled
    // follows when the next slice finds nothing complete.
    if (m_receiveBuffer.available() == 0)
        return false;
    m_announceHandled = true;
    m_continueTimer.start();
    return true;
}

void MqttClient::dropSocket(DropMode mode)
{
    m_connectTimer.stop();
    m_keepAliveTimer.stop();
    m_pingTimer.stop();
    m_continueTimer.stop();
    m_readingStopped = false;
    m_announceHandled = false;
    m_closeWaiting = false;
    ++m_socketGeneration;
    releaseSocket(mode);
}

void MqttClient::releaseSocket(DropMode mode)
{
    if (!m_socket)
        return;
    // m_socket is null before the socket is closed, and its signals no longer reach this object:
    // closing may emit, which would otherwise lead back into onSocketError.
    QTcpSocket *socket = std::exchange(m_socket, nullptr);
    socket->disconnect(this);
    if (mode == Graceful && socket->state() == QAbstractSocket::ConnectedState) {
        socket->flush();
        socket->disconnectFromHost();
        // The socket lives on until the remaining bytes, such as DISCONNECT, are written, and is
        // deleted when it reports the close or an error. If it closed at once, no signal would
        // follow, so it is deleted directly.
        if (socket->state() != QAbstractSocket::UnconnectedState) {
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] { deleteSocketLater(socket); });
            connect(socket, &QTcpSocket::errorOccurred, this, [this, socket] { deleteSocketLater(socket); });
            return;
        }
        deleteSocketLater(socket);
        return;
    }
    socket->abort();
    deleteSocketLater(socket);
}

void MqttClient::deleteSocketLater(QObject *socket)
{
    // Inside a handler the deletion waits in m_socketsToDelete for the outermost guard: a
    // deleteLater from an event loop nested in a slot could destroy the socket while its own
    // signal is still being delivered.
    if (m_busyDepth <= 0) {
        socket->deleteLater();
        return;
    }
    if (!m_socketsToDelete.contains(socket))
        m_socketsToDelete.append(socket);
}

int MqttClient::receiveBufferRequest(int requested, qint64 systemLimit)
{
    if (requested <= 0)
        return 0;
    // With 8388608 bytes requested, a limit of 425984 gives 0 and one of 8388608 the whole
    // request; a part is not asked for.
    return systemLimit < 0 || systemLimit >= requested ? requested : 0;
}

qint64 MqttClient::systemReceiveBufferLimit(const QString &rmemMaxPath)
{
#ifdef Q_OS_LINUX
    QFile file(rmemMaxPath);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    bool ok = false;
    const qint64 max = file.readAll().trimmed().toLongLong(&ok);
    // Linux doubles the size it is given, after capping it at this value: 4194304 in the file
    // means a limit of 8388608.
    return ok && max > 0 ? 2 * max : 0;
#else
    Q_UNUSED(rmemMaxPath);
    return -1;
#endif
}

/*
 * Plays a scripted MQTT broker. onReadyRead() gathers bytes in m_buffer, cuts whole packets off
 * its front, keeps them in received and passes the steps for each packet type to play().
 * runSteps() drains m_pending and returns by timer after a pause or a chunk. The newest connection
 * replaces the one before it, along with its packets, buffer and waiting steps.
 */
#include "scriptedmqttbroker.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// Length of the whole packet at the front of bytes, 0 while incomplete, -1 when the
// remaining length is malformed.
qsizetype packetLength(const QByteArray &bytes)
{
    // Each length byte carries seven bits, lowest first, and its top bit says that another
    // follows. C1 02 means 65 + 2 * 128 = 321, so the packet is 1 + 2 + 321 = 324 bytes long. A
    // fourth byte that still has the top bit set is malformed.
    qsizetype value = 0;
    qsizetype multiplier = 1;
    for (int i = 1; i <= 4; ++i) {
        if (i >= bytes.size())
            return 0;
        const quint8 b = static_cast<quint8>(bytes.at(i));
        value += (b & 0x7f) * multiplier;
        multiplier *= 128;
        if (!(b & 0x80))
            return bytes.size() >= 1 + i + value ? 1 + i + value : 0;
    }
    return -1;
}

// Packet identifier of a received packet that carries one right after its length.
QByteArray packetIdOf(const QByteArray &packet)
{
    // Skips the type byte and the length bytes: in 82 05 00 0A the length ends at index 1, and the
    // identifier is 00 0A.
    int at = 1;
    while (at < packet.size() && (static_cast<quint8>(packet.at(at)) & 0x80))
        ++at;
    return packet.mid(at + 1, 2);
}

} // namespace

ScriptedMqttBroker::ScriptedMqttBroker(QObject *parent) : QObject(parent)
{
    QTimer::singleShot(lifetimeMs, this, [this] {
        if (m_server)
            m_server->close();
        if (m_client)
            m_client->abort();
    });
}

ScriptedMqttBroker::~ScriptedMqttBroker()
{
    if (m_client)
        m_client->abort();
}

bool ScriptedMqttBroker::listen()
{
    m_server = new QTcpServer(this);
    connect(m_server, &QTcpServer::newConnection, this, &ScriptedMqttBroker::onConnection);
    return m_server->listen(address, 0);
}

quint16 ScriptedMqttBroker::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

void ScriptedMqttBroker::onConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        if (m_client)
            m_client->abort();
        m_client = socket;
        ++m_connections;
        received.clear();
        m_buffer.clear();
        m_pending.clear();
        // Must follow the abort above, whose disconnected handler can still set the flag for the
        // old client.
        m_clientClosed = false;
        connect(socket, &QTcpSocket::readyRead, this, &ScriptedMqttBroker::onReadyRead);
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            if (socket == m_client)
                m_clientClosed = true;
            socket->deleteLater();
        });
    }
}

void ScriptedMqttBroker::onReadyRead()
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    // Late data from a replaced connection must not get into the new one's buffer.
    if (!socket || socket != m_client)
        return;
    m_buffer.append(socket->readAll());
    for (;;) {
        const qsizetype length = packetLength(m_buffer);
        // Zero waits for more bytes. -1 leaves the malformed bytes at the front, so no further
        // packet is cut on this connection.
        if (length <= 0)
            return;
        const QByteArray packet = m_buffer.left(length);
        m_buffer.remove(0, length);
        received.append(packet);
        const int type = static_cast<quint8>(packet.at(0)) >> 4;
        QList<QByteArray> steps = replies.value(type);
        for (QByteArray &step : steps)
            step.replace("%ID", packetIdOf(packet));
        if (!steps.isEmpty())
            play(steps);
        if (onPacket)
            onPacket(packet);
    }
}

void ScriptedMqttBroker::play(const QList<QByteArray> &steps)
{
    m_pending.append(steps);
    // During a pause the timer picks the new steps up, after those already waiting.
    if (!m_running)
        runSteps();
}

void ScriptedMqttBroker::closeClient()
{
    play({QByteArrayLiteral("@close")});
}

void ScriptedMqttBroker::runSteps()
{
    m_running = true;
    while (!m_pending.isEmpty()) {
        if (!m_client) {
            m_pending.clear();
            break;
        }
        QByteArray step = m_pending.takeFirst();
        if (step == "@close") {
            m_client->flush();
            m_client->disconnectFromHost();
            continue;
        }
        int pause = 0;
        if (step.startsWith("@wait:")) {
            pause = step.mid(6).toInt();
        } else if (step.startsWith("@split:")) {
            // Stays in force for later steps until another "@split:"; a size of 0 turns it off.
            m_split = step.mid(7).toInt();
            continue;
        } else if (m_split > 0 && step.size() > m_split) {
            m_client->write(step.left(m_split));
            m_client->flush();
            // The rest goes back to the front, so nothing comes between the chunks. With m_split
            // 4, a 10-byte step goes out as 4, 4 and 2 bytes.
            m_pending.prepend(step.mid(m_split));
            pause = stepPauseMs;
        } else {
            m_client->write(step);
            m_client->flush();
            // The last chunk is followed by a pause too, which keeps the next step apart from it.
            // Without splitting, steps are written back to back and may arrive in one read.
            if (m_split > 0)
                pause = stepPauseMs;
            else
                continue;
        }
        QTimer::singleShot(pause, this, &ScriptedMqttBroker::runSteps);
        // m_running stays true over the pause, so play() only queues meanwhile.
        return;
    }
    m_running = false;
}

QList<QByteArray> ScriptedMqttBroker::receivedOfType(int type) const
{
    QList<QByteArray> out;
    for (const QByteArray &packet : received) {
        if ((static_cast<quint8>(packet.at(0)) >> 4) == type)
            out.append(packet);
    }
    return out;
}

// Walks the filters, each a two-byte length, the text and one options byte: "a/b" takes 2 + 3 + 1
// = 6 bytes. Two filters under identifier 00 0A give 90 04 00 0A 00 00. The reply has a single
// length byte, which is enough for 125 filters.
QByteArray ScriptedMqttBroker::subackFor(const QByteArray &subscribe)
{
    int at = 1;
    while (at < subscribe.size() && (static_cast<quint8>(subscribe.at(at)) & 0x80))
        ++at;
    ++at;
    const QByteArray id = subscribe.mid(at, 2);
    at += 2;
    int filters = 0;
    while (at + 2 <= subscribe.size()) {
        const int length = (static_cast<quint8>(subscribe.at(at)) << 8) | static_cast<quint8>(subscribe.at(at + 1));
        at += 2 + length + 1;
        ++filters;
    }
    QByteArray reply;
    reply.append(char(0x90));
    reply.append(static_cast<char>(2 + filters));
    reply.append(id);
    reply.append(QByteArray(filters, '\0'));
    return reply;
}

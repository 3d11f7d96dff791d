/*
 * Sends text commands to a media server and hands its line-based answers back. sendCommand()
 * stores the receiver and slot in m_pending and writes the line; readTCPPacket() collects bytes
 * until a line feed completes an answer. One command is remembered at a time, so the next must
 * wait for the previous answer.
 */
#include "iodialogs/squeezeserver.h"

#include <QMetaObject>
#include <QTcpSocket>
#include <QUrl>

namespace {
// A server that sends no line end is not allowed to grow the buffer without end.
constexpr int MaxLine = 64 * 1024;
} // namespace

SqueezeServer::SqueezeServer(QObject *parent)
    : QObject(parent)
    , m_socket(new QTcpSocket(this))
{
    connect(m_socket, &QTcpSocket::readyRead, this, &SqueezeServer::readTCPPacket);
    connect(m_socket, &QTcpSocket::connected, this, &SqueezeServer::tcpConnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &SqueezeServer::tcpError);
}

SqueezeServer::~SqueezeServer()
{
    // The socket is a child and is destroyed after this body, so its last signals must not reach a
    // half-destroyed object.
    if (m_socket)
        disconnect(m_socket, nullptr, this, nullptr);
}

void SqueezeServer::connectToServer(const QHostAddress &address, quint16 port)
{
    m_socket->connectToHost(address, port, QIODevice::ReadWrite);
}

void SqueezeServer::sendCommand(const QString &command, QObject *receiver, const QString &slot)
{
    m_pending.command = command;
    m_pending.answer.clear();
    m_pending.slot = slot;
    m_pending.receiver = receiver;
    m_socket->write((command + QLatin1Char('\n')).toLocal8Bit());
}

void SqueezeServer::readTCPPacket()
{
    m_buffer += m_socket->readAll();
    int end;
    while ((end = m_buffer.indexOf('\n')) >= 0) {
        const QByteArray line = m_buffer.left(end);
        m_buffer.remove(0, end + 1);
        m_pending.answer = QString::fromUtf8(line).trimmed();
        // The guarded pointer is null once the asker is deleted, and its answer is then dropped.
        // The queued call lets the slot send a new command after this loop has finished.
        if (m_pending.receiver)
            QMetaObject::invokeMethod(m_pending.receiver, m_pending.slot.toLatin1().constData(), Qt::QueuedConnection,
                                      Q_ARG(QString, m_pending.command), Q_ARG(QString, m_pending.answer));
    }
    if (m_buffer.size() > MaxLine)
        m_buffer.clear();
}

void SqueezeServer::tcpError(QAbstractSocket::SocketError)
{
    emit error();
}

void SqueezeServer::tcpConnected()
{
    emit connected();
}

QStringList squeezeParts(const QString &answer)
{
    return answer.split(QLatin1Char(' '), Qt::KeepEmptyParts, Qt::CaseSensitive);
}

QString squeezeDecode(const QString &part)
{
    return QUrl::fromPercentEncoding(part.toLocal8Bit());
}

/*
 * Serves scripted HTTP replies on an ephemeral port. Each connection gathers its bytes in
 * m_pending until the blank line that ends the request head; answer() then records the request and
 * looks the reply up by path. A reply goes out whole and the link closes, or it stops part way and
 * waits in m_stalled until release() or the stall limit ends it.
 */
#include "imagecataloguepeer.h"

#include <QTcpSocket>
#include <QTimer>

ImageCataloguePeer::ImageCataloguePeer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &ImageCataloguePeer::accept);
}

bool ImageCataloguePeer::listen(const QHostAddress &address)
{
    return m_server.listen(address, 0);
}

QString ImageCataloguePeer::baseUrl() const
{
    return QStringLiteral("http://%1:%2").arg(m_server.serverAddress().toString()).arg(m_server.serverPort());
}

void ImageCataloguePeer::setReply(const QString &path, const Reply &reply)
{
    m_replies.insert(path, reply);
}

void ImageCataloguePeer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            QByteArray &buffer = m_pending[socket];
            buffer += socket->readAll();
            if (buffer.size() > 65536) {
                socket->abort();
                return;
            }
            if (buffer.contains("\r\n\r\n"))
                answer(socket);
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // m_pending and m_stalled hold plain socket pointers, so both must forget a socket once it
        // is destroyed. Walking backwards keeps the remaining indexes valid while entries are
        // removed.
        connect(socket, &QObject::destroyed, this, [this, socket] {
            m_pending.remove(socket);
            for (int i = m_stalled.size() - 1; i >= 0; --i) {
                if (m_stalled[i].socket == socket)
                    m_stalled.removeAt(i);
            }
        });
    }
}

void ImageCataloguePeer::answer(QTcpSocket *socket)
{
    const QByteArray head = m_pending.take(socket);
    const QList<QByteArray> words = head.left(head.indexOf("\r\n")).split(' ');
    if (words.size() < 2) {
        socket->abort();
        return;
    }
    const QString target = QString::fromLatin1(words[1]);
    m_requests << QString::fromLatin1(words[0]) + QLatin1Char(' ') + target;
    // The query is dropped for the lookup but kept in m_requests: "GET /list?x=1" gets the reply
    // set for "/list".
    const QString path = target.section(QLatin1Char('?'), 0, 0);
    const bool known = m_replies.contains(path);
    const Reply reply = known ? m_replies.value(path) : Reply{404, "not found", "text/plain", -1};
    QByteArray response = "HTTP/1.1 " + QByteArray::number(reply.status) + (reply.status == 200 ? " OK" : " Error") + "\r\n";
    response += "Content-Type: " + reply.contentType + "\r\n";
    response += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    response += "Connection: close\r\n\r\n";
    // A stallAfter of -1, or one not below the body size, sends the reply whole. With a 10-byte
    // body and stallAfter 4, first holds 4 bytes and rest 6, while Content-Length has already
    // announced 10.
    if (reply.stallAfter >= 0 && reply.stallAfter < reply.body.size()) {
        socket->write(response);
        const QByteArray first = reply.body.left(int(reply.stallAfter));
        const QByteArray rest = reply.body.mid(int(reply.stallAfter));
        // Counted as stalled once its first part is out.
        QTimer::singleShot(reply.stallDelayMs, socket, [this, socket, first, rest] {
            socket->write(first);
            m_stalled.append({socket, rest});
        });
        // Bounded: a stall that nobody releases ends by closing the link.
        QTimer::singleShot(m_stallLimitMs, socket, [socket] { socket->abort(); });
        return;
    }
    socket->write(response + reply.body);
    // The socket closes only after its buffered bytes are written.
    socket->disconnectFromHost();
}

void ImageCataloguePeer::release()
{
    // Emptied before writing, so a second release() sends nothing twice.
    const QList<Stalled> stalled = m_stalled;
    m_stalled.clear();
    for (const Stalled &s : stalled) {
        s.socket->write(s.rest);
        s.socket->disconnectFromHost();
    }
}

#pragma once

// The image writer's download service for tests: an HTTP server on loopback
// with an ephemeral port, answering each path with a scripted reply. A reply
// may stall part way until released (or its time runs out).

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

class ImageCataloguePeer : public QObject
{
    Q_OBJECT
public:
    struct Reply
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/octet-stream";
        qint64 stallAfter = -1; // bytes of the body sent before stalling
        // The stalled reply's first part is sent this late, so that a client
        // that reports progress at most every so often reports it.
        int stallDelayMs = 300;
    };

    explicit ImageCataloguePeer(QObject *parent = nullptr);

    bool listen(const QHostAddress &address = QHostAddress::LocalHost);
    QString baseUrl() const; // "http://127.0.0.1:<port>"
    void setReply(const QString &path, const Reply &reply);
    // Requests received, as "GET /path?query".
    QStringList requests() const { return m_requests; }
    int stalledCount() const { return int(m_stalled.size()); }
    // Sends the rest of every stalled reply.
    void release();
    void setStallLimitMs(int ms) { m_stallLimitMs = ms; }

private:
    void accept();
    void answer(QTcpSocket *socket);

    struct Stalled
    {
        QTcpSocket *socket;
        QByteArray rest;
    };

    QTcpServer m_server;
    QHash<QString, Reply> m_replies;
    QStringList m_requests;
    QList<Stalled> m_stalled;
    QHash<QTcpSocket *, QByteArray> m_pending;
    int m_stallLimitMs = 15000;
};

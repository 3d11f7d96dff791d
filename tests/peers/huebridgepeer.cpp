/*
 * Plays a bridge on two sockets: a UDP one that records searches and may answer them, and a small
 * HTTP server that hands out a user name and the lights. Each connection collects its bytes in
 * readRequest() until one request is complete, which is then recorded and either answered or held.
 * Held connections wait until one of the release methods is called. answer() writes the reply and
 * closes, so a connection carries one request.
 */
#include "huebridgepeer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include <utility>

namespace {
// Applies to the recorded searches and to the recorded requests separately. What arrives beyond it
// is neither recorded nor answered.
constexpr int MaxRequests = 500;
constexpr int MaxRequestBytes = 64 * 1024;
} // namespace

HueBridgePeer::HueBridgePeer(QObject *parent)
    : QObject(parent)
{
}

HueBridgePeer::~HueBridgePeer() = default;

bool HueBridgePeer::start(const QHostAddress &address)
{
    m_udp = new QUdpSocket(this);
    m_http = new QTcpServer(this);
    // Port 0 lets the system choose both ports; read them back with ssdpPort() and httpPort().
    if (!m_udp->bind(address, 0) || !m_http->listen(address, 0))
        return false;
    connect(m_udp, &QUdpSocket::readyRead, this, &HueBridgePeer::readDatagrams);
    connect(m_http, &QTcpServer::newConnection, this, &HueBridgePeer::newConnection);
    return true;
}

quint16 HueBridgePeer::ssdpPort() const
{
    return m_udp ? m_udp->localPort() : 0;
}

quint16 HueBridgePeer::httpPort() const
{
    return m_http ? m_http->serverPort() : 0;
}

void HueBridgePeer::readDatagrams()
{
    while (m_udp->hasPendingDatagrams()) {
        const QNetworkDatagram d = m_udp->receiveDatagram();
        // The datagram has already been taken from the socket, so the loop still drains the queue
        // and ends.
        if (m_searches.size() >= MaxRequests)
            continue;
        m_searches << d.data();
        if (m_answersSearch)
            m_udp->writeDatagram("HTTP/1.1 200 OK\r\nST: libhue:idl\r\n\r\n", d.senderAddress(), quint16(d.senderPort()));
    }
}

void HueBridgePeer::newConnection()
{
    while (QTcpSocket *socket = m_http->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        // The server hands over each socket here, and it deletes itself once the connection has
        // ended.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void HueBridgePeer::readRequest(QTcpSocket *socket)
{
    // A request may come in several pieces, so the bytes so far are kept on the socket itself and
    // parsed again from the start at each read.
    QByteArray data = socket->property("buffer").toByteArray() + socket->readAll();
    socket->setProperty("buffer", data);
    const int headerEnd = data.indexOf("\r\n\r\n");
    if (headerEnd < 0 || data.size() > MaxRequestBytes || m_requests.size() >= MaxRequests)
        return;
    HueRequest request;
    const QList<QByteArray> lines = data.left(headerEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    int length = 0;
    for (int i = 1; i < lines.size(); ++i) {
        // Splits at the first colon only, so "Host: bridge:8080" gives the value "bridge:8080".
        // Trimming also drops the '\r' left by splitting at '\n'.
        const int colon = lines[i].indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = lines[i].left(colon).trimmed();
        const QByteArray value = lines[i].mid(colon + 1).trimmed();
        request.headers.append({name, value});
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            length = value.toInt();
    }
    // The 4 is the blank line's "\r\n\r\n". With headerEnd 80 and a length of 20, the request is
    // complete at 104 bytes and its body starts at 84. Without a Content-Length the length stays
    // 0.
    if (data.size() < headerEnd + 4 + length)
        return; // the body is still coming
    if (socket->property("taken").toBool())
        return; // a held request is recorded once
    socket->setProperty("taken", true);
    request.body = data.mid(headerEnd + 4, length);
    m_requests << request;

    QByteArray body;
    int status = 200;
    if (request.method == "POST" && request.path == "/api") {
        // A scripted answer goes before the button state and serves one request; the next one
        // depends on m_pressed again.
        if (!m_nextUserAnswer.isEmpty()) {
            body = m_nextUserAnswer;
            m_nextUserAnswer.clear();
        } else if (m_pressed) {
            body = QJsonDocument(QJsonArray{QJsonObject{{"success", QJsonObject{{"username", QString::fromLatin1(m_user)}}}}}).toJson();
        } else {
            body = QJsonDocument(QJsonArray{QJsonObject{{"error", QJsonObject{{"type", 101}, {"address", ""},
                                                                                {"description", "link button not pressed"}}}}})
                       .toJson();
        }
    } else if (request.method == "GET" && request.path == "/api/" + m_user) {
        // Only the socket is kept: the lights are put together at release, so changes made in the
        // meantime show in the answer.
        if (m_holdingLights) {
            m_heldLights.append(socket);
            return;
        }
        body = lightsAnswer();
    } else {
        status = 404;
        body = QJsonDocument(QJsonArray{QJsonObject{{"error", QJsonObject{{"type", 1}, {"description", "unauthorized user"}}}}}).toJson();
    }
    // Here the body is already settled, so a later change of the button state does not alter a
    // held answer.
    if (m_holding && request.method == "POST") {
        m_held.append({socket, body});
        return;
    }
    answer(socket, status, body);
}

void HueBridgePeer::releaseUserAnswers()
{
    m_holding = false;
    // The list is emptied before the first answer is sent, so no entry can be answered twice.
    const auto held = std::exchange(m_held, {});
    for (const auto &[socket, body] : held) {
        if (socket)
            answer(socket, 200, body);
    }
}

void HueBridgePeer::releaseLightsAnswers()
{
    m_holdingLights = false;
    releaseLights(int(m_heldLights.size()));
}

void HueBridgePeer::releaseLights(int count)
{
    // An entry whose socket is gone is skipped but still counts, so fewer than count answers may
    // go out.
    for (; count > 0 && !m_heldLights.isEmpty(); --count) {
        if (const QPointer<QTcpSocket> socket = m_heldLights.takeFirst())
            answer(socket, 200, lightsAnswer());
    }
}

QByteArray HueBridgePeer::lightsAnswer() const
{
    // A set m_lightsAnswer replaces the whole body as it is; otherwise the body is built from
    // m_lights.
    return m_lightsAnswer.value_or(QJsonDocument(QJsonObject{{"lights", m_lights}}).toJson());
}

void HueBridgePeer::answer(QTcpSocket *socket, int status, const QByteArray &body)
{
    socket->write("HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Not Found")
                  + "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size())
                  + "\r\nConnection: close\r\n\r\n" + body);
    // Qt sends the bytes still waiting to be written before it closes, so the reply is not cut
    // off.
    socket->disconnectFromHost();
}

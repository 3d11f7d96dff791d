/*
 * Answers discovery datagrams on UDP and line commands on TCP. readDatagrams() records each
 * request with its sender's port, then has this peer and those in m_others answer it, so one
 * datagram can bring replies from several sockets. readCommands() records each command and replies
 * as m_mode says, with the text from answerFor(). start() must succeed before a peer can answer.
 */
#include "squeezepeer.h"

#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>

namespace {
// Counted over all connections of a peer; beyond it, commands are neither recorded nor answered.
constexpr int MaxCommands = 1000;
} // namespace

SqueezePeer::SqueezePeer(QObject *parent)
    : QObject(parent)
{
}

SqueezePeer::~SqueezePeer() = default;

// Returns false at the first socket that cannot be bound. With port 0 the system picks one, which
// udpPort() and cliPort() then report.
bool SqueezePeer::start(const QHostAddress &address, quint16 udpPort, quint16 cliPort, bool withCli)
{
    m_udp = new QUdpSocket(this);
    if (!m_udp->bind(address, udpPort))
        return false;
    connect(m_udp, &QUdpSocket::readyRead, this, &SqueezePeer::readDatagrams);
    if (withCli) {
        m_cli = new QTcpServer(this);
        if (!m_cli->listen(address, cliPort))
            return false;
        connect(m_cli, &QTcpServer::newConnection, this, &SqueezePeer::newConnection);
    }
    return true;
}

quint16 SqueezePeer::udpPort() const
{
    return m_udp ? m_udp->localPort() : 0;
}

quint16 SqueezePeer::cliPort() const
{
    return m_cli ? m_cli->serverPort() : 0;
}

void SqueezePeer::readDatagrams()
{
    // readyRead is not emitted again while a datagram is left unread, so the loop has to take them
    // all.
    while (m_udp && m_udp->hasPendingDatagrams()) {
        const QNetworkDatagram d = m_udp->receiveDatagram();
        m_requests << d.data();
        m_requestPorts << quint16(d.senderPort());
        answerDiscovery(d.senderAddress(), quint16(d.senderPort()), d.data());
        for (const QPointer<SqueezePeer> &other : m_others)
            if (other)
                other->answerDiscovery(d.senderAddress(), quint16(d.senderPort()), d.data());
    }
}

void SqueezePeer::answerDiscovery(const QHostAddress &to, quint16 port, const QByteArray &request)
{
    if (m_echo)
        m_udp->writeDatagram(request, to, port);
    // At most ten answers go out, whatever m_answers says; 0 sends none.
    for (int i = 0; i < m_answers && i < 10; ++i)
        m_udp->writeDatagram(QByteArrayLiteral("D\x05NAME\x06server"), to, port);
}

void SqueezePeer::newConnection()
{
    while (QTcpSocket *socket = m_cli->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readCommands(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void SqueezePeer::readCommands(QTcpSocket *socket)
{
    while (socket->canReadLine() && m_commands.size() < MaxCommands) {
        const QString command = QString::fromUtf8(socket->readLine()).trimmed();
        m_commands << command;
        // A silent peer still records the command, so a test can see that it arrived.
        if (m_mode == CliMode::Silent)
            continue;
        const QByteArray answer = answerFor(command) + "\n";
        if (m_mode == CliMode::Split) {
            // "player count 2" with its line end is 15 bytes: 7 go out now and 8 after 30 ms, so
            // the client has to join the parts.
            const int half = answer.size() / 2;
            socket->write(answer.left(half));
            socket->flush();
            const QByteArray rest = answer.mid(half);
            // The socket deletes itself on disconnect, which may happen before the timer fires.
            QPointer<QTcpSocket> guard(socket);
            QTimer::singleShot(30, this, [guard, rest] {
                if (guard)
                    guard->write(rest);
            });
        } else {
            socket->write(answer);
        }
    }
}

// Repeats the command with its question mark replaced by the value: with two players, "player
// count ?" gives "player count 2". Whatever it does not recognise comes back unchanged.
QByteArray SqueezePeer::answerFor(const QString &command) const
{
    const QStringList words = command.split(QLatin1Char(' '));
    if (command == QLatin1String("player count ?"))
        return "player count " + QByteArray::number(m_players.size());
    if (words.size() == 4 && words[0] == QLatin1String("player") && words[3] == QLatin1String("?")) {
        // A word that is not a number becomes 0 and so selects the first player. An index out of
        // range falls through to the plain echo, question mark included.
        const int index = words[2].toInt();
        if (index >= 0 && index < m_players.size()) {
            // "id" selects the first value of the pair; any other word in that place selects the
            // second.
            const QByteArray value = words[1] == QLatin1String("id") ? m_players[index].first : m_players[index].second;
            return command.left(command.size() - 1).toUtf8() + value;
        }
    }
    return command.toUtf8();
}

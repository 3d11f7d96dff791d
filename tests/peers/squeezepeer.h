#pragma once

// A stand-in for a media server, for tests: it answers the discovery datagram on
// UDP and serves the player commands of its command-line interface on TCP, both
// on one loopback address (127.0.0.2, 127.0.0.3...). Faults can be played: no
// command-line listener (refusal), silence, answers split over two packets,
// duplicate discovery answers, the request echoed back. Runs on the caller's
// event loop; every loop is bounded.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QStringList>

class QTcpServer;
class QTcpSocket;
class QUdpSocket;

class SqueezePeer : public QObject
{
    Q_OBJECT
public:
    enum class CliMode { Normal, Silent, Split };

    explicit SqueezePeer(QObject *parent = nullptr);
    ~SqueezePeer() override;

    // Ports 0: ephemeral. withCli false: nothing listens on the command-line port.
    bool start(const QHostAddress &address, quint16 udpPort, quint16 cliPort, bool withCli = true);
    quint16 udpPort() const;
    quint16 cliPort() const;

    // Players as sent: (id, name), already percent-encoded where wanted.
    void setPlayers(const QList<QPair<QByteArray, QByteArray>> &players) { m_players = players; }
    void setCliMode(CliMode mode) { m_mode = mode; }
    // Answers per discovery request; 0 keeps quiet.
    void setDiscoveryAnswers(int count) { m_answers = count; }
    // Sends the request itself back, as a broadcast loops back to its sender.
    void setEchoRequest(bool echo) { m_echo = echo; }
    // Another peer answers each request this one receives too, as a broadcast
    // reaches every server.
    void alsoAnswerBy(SqueezePeer *other) { m_others << other; }

    QList<QByteArray> discoveryRequests() const { return m_requests; }
    // The source port of each request, in the same order.
    QList<quint16> discoveryRequestPorts() const { return m_requestPorts; }
    QStringList commands() const { return m_commands; }

private:
    void readDatagrams();
    void answerDiscovery(const QHostAddress &to, quint16 port, const QByteArray &request);
    void newConnection();
    void readCommands(QTcpSocket *socket);
    QByteArray answerFor(const QString &command) const;

    QPointer<QUdpSocket> m_udp;
    QPointer<QTcpServer> m_cli;
    QList<QPair<QByteArray, QByteArray>> m_players;
    CliMode m_mode = CliMode::Normal;
    int m_answers = 1;
    bool m_echo = false;
    QList<QPointer<SqueezePeer>> m_others;
    QList<QByteArray> m_requests;
    QList<quint16> m_requestPorts;
    QStringList m_commands;
};

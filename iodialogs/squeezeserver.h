#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>

class QTcpSocket;

// The command last sent to a media server and the slot its answer goes to.
struct SqueezeCommand
{
    QString command;
    QString answer;
    QString slot;
    QPointer<QObject> receiver;
};

// A media server's command-line client: one TCP connection, one command at a
// time, each complete answer line handed to a named slot of the asker as a
// queued call (command, answer). A line split over several packets is delivered
// once, whole.
class SqueezeServer : public QObject
{
    Q_OBJECT
public:
    explicit SqueezeServer(QObject *parent = nullptr);
    ~SqueezeServer() override;

    void connectToServer(const QHostAddress &address, quint16 port);
    void sendCommand(const QString &command, QObject *receiver, const QString &slot);
    const SqueezeCommand &pending() const { return m_pending; }

signals:
    void error();
    void connected();

private slots:
    void readTCPPacket();
    void tcpError(QAbstractSocket::SocketError socketError);
    void tcpConnected();

private:
    QPointer<QTcpSocket> m_socket;
    QByteArray m_buffer;
    SqueezeCommand m_pending;
};

// The parts of an answer line: split at every single space, empty parts kept.
QStringList squeezeParts(const QString &answer);
// %XX sequences of a part decoded as UTF-8.
QString squeezeDecode(const QString &part);

#pragma once

// A stand-in for Havrel Servers answering the discovery request, for tests.
// It listens on one loopback address and an ephemeral port, records every
// datagram it gets, and answers each request with the scripted datagrams, sent
// in order to the request's sender address and port. Runs on the caller's event
// loop; answers at most `maxAnswers` requests.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>

class QUdpSocket;

class DiscoveryResponder : public QObject
{
    Q_OBJECT
public:
    explicit DiscoveryResponder(QObject *parent = nullptr);
    ~DiscoveryResponder() override;

    bool start(const QHostAddress &address = QHostAddress(QHostAddress::LocalHost), quint16 port = 0);
    void stop();
    QHostAddress address() const { return m_address; }
    quint16 port() const;

    // Datagrams sent back for each request, as they are (no terminator added).
    void setAnswers(const QList<QByteArray> &answers) { m_answers = answers; }
    // Only requests equal to this are answered ("HAVREL_DISCOVER" by default).
    void setExpectedRequest(const QByteArray &request) { m_expected = request; }
    void setMaxAnswers(int count) { m_maxAnswers = count; }

    QList<QByteArray> received() const { return m_received; }
    int answeredRequests() const { return m_answered; }
    bool waitForRequests(int count, int timeoutMs = 15000);

    // Sends a datagram to the last requester, unasked.
    bool sendToLastSender(const QByteArray &datagram);

signals:
    void requestReceived(const QByteArray &datagram);

private:
    void readDatagrams();

    QPointer<QUdpSocket> m_socket;
    QHostAddress m_address;
    QList<QByteArray> m_answers;
    QByteArray m_expected = QByteArrayLiteral("HAVREL_DISCOVER");
    QList<QByteArray> m_received;
    QHostAddress m_lastSender;
    quint16 m_lastSenderPort = 0;
    int m_answered = 0;
    int m_maxAnswers = 1000;
};

/*
 * Records each datagram that reaches one loopback socket and answers those equal to the expected
 * request with the scripted datagrams. start() binds and connects the socket; from then on
 * readDatagrams() runs from the event loop and updates the record, the last sender and the answer
 * count. waitForRequests() pumps that loop itself, and sendToLastSender() relies on the sender
 * stored by the latest read.
 */
#include "discoveryresponder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkDatagram>
#include <QUdpSocket>

DiscoveryResponder::DiscoveryResponder(QObject *parent)
    : QObject(parent)
{
}

DiscoveryResponder::~DiscoveryResponder()
{
    stop();
}

bool DiscoveryResponder::start(const QHostAddress &address, quint16 port)
{
    stop();
    if (!address.isLoopback())
        return false; // tests stay on loopback
    m_socket = new QUdpSocket(this);
    if (!m_socket->bind(address, port)) {
        delete m_socket;
        return false;
    }
    m_address = address;
    connect(m_socket, &QUdpSocket::readyRead, this, &DiscoveryResponder::readDatagrams);
    return true;
}

void DiscoveryResponder::stop()
{
    // Deleting through the QPointer also nulls it, so port() then gives 0 and a second stop() does
    // nothing.
    delete m_socket;
}

quint16 DiscoveryResponder::port() const
{
    return m_socket ? m_socket->localPort() : 0;
}

void DiscoveryResponder::readDatagrams()
{
    while (m_socket && m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        m_received << datagram.data();
        m_lastSender = datagram.senderAddress();
        m_lastSenderPort = static_cast<quint16>(datagram.senderPort());
        emit requestReceived(datagram.data());
        // A datagram that gets no answer still stays in the record and becomes the last sender.
        if (datagram.data() != m_expected || m_answered >= m_maxAnswers)
            continue;
        ++m_answered;
        for (const QByteArray &answer : qAsConst(m_answers))
            m_socket->writeDatagram(answer, m_lastSender, m_lastSenderPort);
    }
}

// Counts recorded datagrams, answered or not. start() and stop() leave the record alone, so the
// count runs over the life of the object.
bool DiscoveryResponder::waitForRequests(int count, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (m_received.size() < count) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

bool DiscoveryResponder::sendToLastSender(const QByteArray &datagram)
{
    if (!m_socket || m_lastSenderPort == 0)
        return false;
    return m_socket->writeDatagram(datagram, m_lastSender, m_lastSenderPort) == datagram.size();
}

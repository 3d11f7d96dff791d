/*
 * Runs one timed listening session on an MqttClient. start connects, the client's connected signal
 * leads to the subscription, a granted SUBACK opens the listening time, and messages are passed on
 * meanwhile. Timeout, refusal and error all end in finish, which reports one text, empty when the
 * time simply ran out; stop and a new start end a session without a report. m_timer serves first
 * for the waits for an answer and then for the listening time, and m_state tells which.
 */
#include "mqttlistener.h"

#include <QAbstractSocket>
#include <QLocale>

namespace {

QString hostAndPort(const QString &host, quint16 port)
{
    return QStringLiteral("%1:%2").arg(host).arg(port);
}

} // namespace

MqttListener::MqttListener(QObject *parent) : QObject(parent), m_client(new MqttClient(this))
{
    m_timer.setSingleShot(true);
    // A coarse timer may end a 3 s window 150 ms early.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &MqttListener::onTimeout);
    connect(m_client, &MqttClient::connected, this, &MqttListener::onClientConnected);
    connect(m_client, &MqttClient::subscribed, this, &MqttListener::onSubscribed);
    connect(m_client, &MqttClient::errorOccurred, this, &MqttListener::onClientError);
    connect(m_client, &MqttClient::messageReceived, this, &MqttListener::onMessage);
    // The second half of finish: the packets that were waiting are handled, and the text kept in
    // m_endText is reported.
    connect(m_client, &MqttClient::receivedHandled, this, [this] {
        if (m_ending)
            finish(m_endText);
    });
}

MqttListener::~MqttListener()
{
    m_timer.stop();
    m_state = Idle;
    m_ending = false;
    m_client->disconnectFromHost();
}

void MqttListener::start(const BrokerInfo &broker, const QStringList &filters, int listenMs,
                         int answerMs)
{
    m_timer.stop();
    m_state = Idle;
    m_ending = false;
    m_client->disconnectFromHost();

    m_broker = broker;
    m_filters = filters;
    m_listenMs = listenMs;
    m_answerMs = answerMs;
    m_subscribeId = 0;

    m_client->host = broker.host;
    m_client->port = broker.port;
    m_client->user = broker.user;
    m_client->password = broker.password;

    // State and timer are ready before the connection is begun, so a failure reported during the
    // call would find a running session.
    m_state = Connecting;
    m_timer.start(answerMs);
    m_client->connectToHost();
}

void MqttListener::stop()
{
    m_timer.stop();
    m_state = Idle;
    m_ending = false;
    m_client->disconnectFromHost();
}

void MqttListener::finish(const QString &text)
{
    if (m_state == Idle)
        return;
    m_timer.stop();
    // What has arrived until now is handled first; an error in it, or a close of the
    // broker seen before now, ends the session with its own text.
    if (!m_ending && m_client->handleReceivedAndStopReading()) {
        // The session stays out of Idle while the waiting packets are handled, so onMessage still
        // passes them on. finish is entered again by receivedHandled or by onClientError, and
        // m_ending then lets it through to the end.
        m_ending = true;
        m_endText = text;
        return;
    }
    m_ending = false;
    // Idle comes before the signal, so a slot of finished may call start at once without its
    // session being overwritten.
    m_state = Idle;
    m_client->disconnectFromHost();
    emit finished(text);
}

QString MqttListener::brokerText() const
{
    return hostAndPort(m_broker.host, m_broker.port);
}

void MqttListener::onClientConnected()
{
    if (m_state != Connecting || m_ending)
        return;
    m_state = Subscribing;
    // The wait starts afresh: with answerMs 5000 the broker has 5 s for the CONNACK and another 5
    // s for the SUBACK.
    m_timer.start(m_answerMs);
    emit connected();
    // A slot of connected may have called stop or start.
    if (m_state != Subscribing)
        return;
    for (const QString &filter : std::as_const(m_filters)) {
        if (!isValidTopicFilter(filter)) {
            finish(tr("%1 is not a valid MQTT topic filter.").arg(filter));
            return;
        }
    }
    m_subscribeId = m_client->subscribe(m_filters);
    if (m_subscribeId == 0)
        finish(tr("The broker at %1 does not let this user read those topics.").arg(brokerText()));
}

void MqttListener::onSubscribed(ushort id, const QList<bool> &granted)
{
    if (m_state != Subscribing || id != m_subscribeId || m_ending)
        return;
    // One granted filter is enough: false, true listens, while false, false ends the session.
    if (!granted.contains(true)) {
        finish(tr("The broker at %1 does not let this user read those topics.").arg(brokerText()));
        return;
    }
    m_state = Listening;
    // Without a positive time the session lasts until stop, another start or an error.
    if (m_listenMs > 0)
        m_timer.start(m_listenMs);
    else
        m_timer.stop();
    emit listening();
}

void MqttListener::onMessage(const QString &topic, const QByteArray &payload, bool retained)
{
    Q_UNUSED(retained);
    // Not limited to Listening: a broker may send retained messages before its SUBACK, and those
    // handled during the ending count too.
    if (m_state != Idle)
        emit message(topic, payload);
}

void MqttListener::onTimeout()
{
    if (m_state == Listening) {
        finish(QString());
    } else if (m_state == Connecting || m_state == Subscribing) {
        finish(noAnswerText(m_broker.host, m_broker.port, m_answerMs));
    }
}

void MqttListener::onClientError(MqttClient::ClientError error)
{
    if (m_state == Idle)
        return;
    // After an error the client has no socket, so finish gets false from it and reports at once.
    // During an ending this text takes the place of m_endText.
    finish(failureText(error, m_client->connackReturnCode(), m_client->socketError(),
                       m_client->connectSent(), m_client->connackReceived(), m_broker.host,
                       m_broker.port));
}

QString MqttListener::noAnswerText(const QString &host, quint16 port, int answerMs)
{
    // 2500 ms becomes 2.5 s, with the decimal sign of the default locale; 3000 becomes 3.
    return tr("No answer from the broker at %1 within %2 s.")
        .arg(hostAndPort(host, port), QLocale().toString(answerMs / 1000.0, 'g', 6));
}

QString MqttListener::failureText(MqttClient::ClientError error, int connackReturnCode,
                                  int socketError, bool connectSent, bool connackReceived,
                                  const QString &host, quint16 port)
{
    const QString broker = hostAndPort(host, port);
    switch (error) {
    case MqttClient::ConnectionRefused:
        switch (connackReturnCode) {
        case 1:
            return tr("The broker at %1 does not speak MQTT 3.1.1.").arg(broker);
        case 4:
            return tr("The broker at %1 refused the user name or the password.").arg(broker);
        case 5:
            return tr("The broker at %1 does not let this user in: check the user and the password.").arg(broker);
        default:
            return tr("The broker at %1 refused the connection (code %2).").arg(broker).arg(connackReturnCode);
        }
    case MqttClient::ProtocolError:
        return tr("The broker at %1 sent data that is not MQTT.").arg(broker);
    case MqttClient::PacketTooLarge:
        return tr("The broker at %1 sent a message too large to be read.").arg(broker);
    case MqttClient::ConnectTimeout:
    case MqttClient::PingTimeout:
        return tr("The broker at %1 stopped answering.").arg(broker);
    default:
        break;
    }
    switch (socketError) {
    case QAbstractSocket::RemoteHostClosedError:
        // After CONNECT but before a CONNACK, a close may mean refused credentials; once a CONNACK
        // came it is reported as a plain close.
        if (connectSent && !connackReceived)
            return tr("The broker at %1 closed the connection: check the user and the password.").arg(broker);
        return tr("The broker at %1 closed the connection.").arg(broker);
    case QAbstractSocket::HostNotFoundError:
        return tr("The broker %1 was not found: check its address.").arg(host);
    case QAbstractSocket::ConnectionRefusedError:
        return tr("Nothing answers on %1: check that the broker runs and listens on this port.").arg(broker);
    default:
        return tr("Could not reach the broker at %1.").arg(broker);
    }
}

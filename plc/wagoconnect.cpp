#include "wagoconnect.h"

#include "model/endpoints.h"
#include "plc/detectip.h"
#include "plc/udpbind.h"

#include <QDebug>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>

namespace {

// What it did, off in a normal run: QT_LOGGING_RULES="havrel.controller.debug=true" shows it.
Q_LOGGING_CATEGORY(lcTrace, "havrel.controller", QtInfoMsg)

const QString HeartbeatCommand = QStringLiteral("WAGO_GET_VERSION");
const QString SimulatedHost = QStringLiteral("127.0.0.1");

// Keywords of the commands the tool sends: a datagram that opens with one of
// them speaks of that command.
const QStringList CommandKeywords = {
    QStringLiteral("WAGO_GET_VERSION"),
    QStringLiteral("WAGO_SET_SERVER_IP"),
    QStringLiteral("WAGO_SET_OUTTYPE"),
    QStringLiteral("WAGO_SET_OUTADDR"),
    QStringLiteral("WAGO_SET_OUTPUT"),
    QStringLiteral("WAGO_SET_KNX_OUTPUT"),
    QStringLiteral("WAGO_SET_DMX_IP"),
    QStringLiteral("WAGO_DALI_ADDRESSING_STATUS"),
    QStringLiteral("WAGO_DALI_GET_ADDR"),
    QStringLiteral("WAGO_DALI_ADDRESSING_NEW"),
    QStringLiteral("WAGO_DALI_ADDRESSING_ADD"),
    QStringLiteral("WAGO_DALI_ADDRESSING_DEL"),
    QStringLiteral("WAGO_DALI_ADDRESSING_CHANGE"),
    QStringLiteral("WAGO_DALI_CENTRAL"),
    QStringLiteral("WAGO_DALI_SET"),
    QStringLiteral("WAGO_DALI_BLINK"),
    QStringLiteral("WAGO_DALI_BLINK_STOP"),
    QStringLiteral("WAGO_DALI_DEVICE_ADD_GROUP"),
    QStringLiteral("WAGO_DALI_DEVICE_DEL_GROUP"),
    QStringLiteral("WAGO_DALI_GET_DEVICE_GROUP"),
    QStringLiteral("WAGO_DALI_GET_DEVICE_INFO"),
    QStringLiteral("WAGO_DALI_SET_DEVICE_INFO"),
};

QString keyword(const QString &text)
{
    return text.section(QLatin1Char(' '), 0, 0);
}

// A late answer to an earlier command (its echo, say) must not be taken for the
// reply that is awaited now: the replies after it would all shift by one.
bool answersAnotherCommand(const QString &reply, const QString &awaited)
{
    const QString word = keyword(reply);
    return word != keyword(awaited) && CommandKeywords.contains(word);
}

} // namespace

WagoPorts WagoPorts::fromEnvironment()
{
    WagoPorts p;
    p.command = Endpoints::port(Endpoints::WagoUdpPort, 0);
    // One UDP port both ways, as with the controller, unless the local one is given apart.
    p.local = Endpoints::port(Endpoints::WagoUdpLocalPort, p.command);
    p.modbus = Endpoints::port(Endpoints::WagoModbusPort, 0);
    return p;
}

WagoConnect &WagoConnect::Instance()
{
    // Lives until the program exits.
    static WagoConnect *link = new WagoConnect();
    return *link;
}

WagoConnect::WagoConnect()
    : QObject(nullptr)
    , m_ports(WagoPorts::fromEnvironment())
{
    m_modbus = new WagoModbus(this);
    m_modbus->setPort(m_ports.modbus);
    DetectIP::instance()->setPort(m_ports.modbus);
}

void WagoConnect::setModbusPort(quint16 port)
{
    m_ports.modbus = port;
    m_modbus->setPort(port);
    DetectIP::instance()->setPort(port);
}

quint16 WagoConnect::boundPort() const
{
    return m_socket ? m_socket->localPort() : 0;
}

bool WagoConnect::versionLower(const QString &version, const QString &minimum)
{
    return QString::compare(version, minimum, Qt::CaseSensitive) < 0;
}

QString WagoConnect::minimumVersion(const QString &model)
{
    if (model == QLatin1String("750-841") || model == QLatin1String("750-849") || model == QLatin1String("750-881"))
        return QStringLiteral("2.3");
    if (model == QLatin1String("750-842"))
        return QStringLiteral("1.9");
    return QString();
}

void WagoConnect::Connect(const QString &ip, bool withProxy)
{
    if (status == Connected) {
        qDebug() << "WagoConnect::Connect(): Already connected.";
        return;
    }
    // An attempt still probing is restarted cleanly, never stacked.
    teardown();

    commands.clear();

    m_socket = new QUdpSocket(this);
    if (!bindUdp(m_socket, m_ports.local))
        qDebug() << "WagoConnect::Connect(): bind failed:" << m_socket->errorString();
    connect(m_socket, &QUdpSocket::readyRead, this, &WagoConnect::readPendingDatagrams);

    wago_ip = ip;
    proxy = withProxy;
    current = WagoCommand();

    m_heartbeatTimer = new QTimer(this);
    m_mainTimer = new QTimer(this);
    connect(m_heartbeatTimer, &QTimer::timeout, this, &WagoConnect::heartbeatTick);
    connect(m_mainTimer, &QTimer::timeout, this, &WagoConnect::mainTick);

    m_heartbeatTimer->start(m_heartbeatMs);
    heartbeatTick();
    m_mainTimer->start(m_tickMs);
}

void WagoConnect::teardown()
{
    // Deferred: this runs from the handlers of these very objects.
    if (m_mainTimer) {
        m_mainTimer->stop();
        m_mainTimer->disconnect(this);
        m_mainTimer->deleteLater();
    }
    if (m_heartbeatTimer) {
        m_heartbeatTimer->stop();
        m_heartbeatTimer->disconnect(this);
        m_heartbeatTimer->deleteLater();
    }
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->close();
        m_socket->deleteLater();
    }
    m_mainTimer = nullptr;
    m_heartbeatTimer = nullptr;
    m_socket = nullptr;
}

void WagoConnect::Disconnect()
{
    teardown();
    wago_ip.clear();
    plc_model.clear();
    plc_version.clear();
    if (status == Connected) {
        status = Disconnected;
        emit disconnected();
    } else {
        qDebug() << "WagoConnect::Disconnect(): Not connected.";
    }
}

void WagoConnect::heartbeatTick()
{
    SendCommand(HeartbeatCommand, this, QStringLiteral("heartbeat_cb"));
}

void WagoConnect::SendCommand(const QString &command, QObject *receiver, const QString &slot)
{
    if (status == Disconnected && command != HeartbeatCommand) {
        emit error(2);
        qDebug() << "WagoConnect::SendCommand(): Not connected.";
        return;
    }
    WagoCommand c;
    c.command = command;
    c.receiver = receiver;
    c.slot = slot;
    c.awaitsReply = receiver && !slot.isEmpty();
    commands.append(c);
}

void WagoConnect::mainTick()
{
    // A reply handler still runs (a modal question, say): until it returns the
    // socket hands over no further reply, so nothing is sent or timed meanwhile.
    if (m_handlerDepth > 0)
        return;
    if (!current.command.isEmpty() && current.awaitsReply && current.response.isEmpty()) {
        ++current.ticks;
        qCDebug(lcTrace).noquote() << QStringLiteral("mainTick(): timeout=%1").arg(current.ticks);
        if (current.ticks < m_timeoutTicks)
            return;
        // Stop ticking first: a handler of error() may run a modal loop.
        const QPointer<QTimer> ticking = m_mainTimer;
        if (ticking)
            ticking->stop();
        const QString command = current.command;
        // Given up: a reply that comes while error() is being shown must not reach its slot.
        current = WagoCommand();
        emit error(3);
        qDebug().noquote() << QStringLiteral("WagoConnect: Error, timeout waiting reply for command: \"%1\"").arg(command);
        // Unless a handler has already started a new attempt, which must live on.
        if (m_mainTimer == ticking)
            Disconnect();
        return;
    }
    if (commands.isEmpty())
        return;

    current = commands.takeFirst();
    qCDebug(lcTrace).noquote() << "mainTick(): send: " + current.command;
    if (wago_ip.isEmpty()) {
        qDebug() << "mainTick(): wago_ip is empty !";
        return;
    }
    if (m_socket)
        m_socket->writeDatagram(current.command.toUtf8(), QHostAddress(wago_ip), m_ports.command);
}

void WagoConnect::readPendingDatagrams()
{
    qCDebug(lcTrace) << "mainTick(): reading...";
    // The socket is looked up before each datagram: a reply slot may stop the link.
    while (m_socket && m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        const QHostAddress sender = datagram.senderAddress();
        qCDebug(lcTrace).noquote() << "Received from: " + sender.toString();
        bool isV4 = false;
        const quint32 v4 = sender.toIPv4Address(&isV4);
        if (!isV4 || QHostAddress(v4).toString() != wago_ip)
            continue;

        QByteArray data = datagram.data();
        const int nul = data.indexOf('\0');
        if (nul >= 0)
            data.truncate(nul);
        // A line end is never part of a reply; a controller that ends its lines
        // must still be understood.
        while (data.endsWith('\n') || data.endsWith('\r'))
            data.chop(1);

        const QString text = QString::fromUtf8(data);
        // Taken out of `current` before any handler runs, so that a handler that
        // lets the event loop run (a modal question) cannot lose a command sent meanwhile.
        WagoCommand answered;
        if (awaitingReply() && answersAnotherCommand(text, current.command)) {
            // Told as a report; the command in flight still waits for its own reply.
            answered.response = text;
        } else {
            answered = current;
            answered.response = text;
            current = WagoCommand();
        }

        ++m_handlerDepth;
        if (answered.receiver && !answered.slot.isEmpty()) {
            const QByteArray slotName = answered.slot.toUtf8();
            if (!QMetaObject::invokeMethod(answered.receiver.data(), slotName.constData(), Qt::DirectConnection,
                                           Q_ARG(QString, answered.command), Q_ARG(QString, answered.response)))
                qDebug() << "WagoConnect: no reply slot" << answered.slot;
        } else if (answered.awaitsReply && !answered.receiver) {
            qDebug() << "WagoConnect: receiver gone, reply to" << answered.command << "dropped";
        }
        emit responseReceived(answered.command, answered.response);
        --m_handlerDepth;
        qCDebug(lcTrace).noquote() << "mainTick(): received: " + answered.response;
    }
}

void WagoConnect::heartbeat_cb(QString command, QString response)
{
    if (command != HeartbeatCommand) {
        emit error(1);
        Disconnect();
        return;
    }
    const QStringList words = response.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    if (words.size() < 2) {
        if (wago_ip == SimulatedHost && status == Disconnected) {
            status = Connected;
            plc_model = QStringLiteral("750-999");
            plc_version = QStringLiteral("9.9");
            emit connected(wago_ip, proxy);
        }
        return;
    }
    if (words.at(0) != command)
        return;
    plc_version = words.at(1);
    if (words.size() == 3)
        plc_model = words.at(2);
    if (status == Connected)
        return;

    status = Connected;
    emit connected(wago_ip, proxy);
    if (status != Connected)
        return; // a handler stopped the link
    DetectIP::instance()->start(wago_ip);
    if (plc_model.isEmpty())
        askPlcType();
    else
        checkFirmware();
}

void WagoConnect::checkFirmware()
{
    const QString minimum = minimumVersion(plc_model);
    if (!minimum.isEmpty() && versionLower(plc_version, minimum))
        emit updateNeeded(plc_version, minimum);
}

void WagoConnect::askPlcType()
{
    QByteArray frame;
    WagoModbus::buildRequest(frame, 3, 0x2012, 1);
    connect(m_modbus, &WagoModbus::requestDone, this, &WagoConnect::modbusTypeDone, Qt::UniqueConnection);
    m_modbus->sendRequest(frame);
}

void WagoConnect::modbusTypeDone(bool success, Modbus &result)
{
    disconnect(m_modbus, &WagoModbus::requestDone, this, &WagoConnect::modbusTypeDone);
    // A late answer after the link stopped belongs to no connection.
    if (!success || result.size() < 11 || status != Connected)
        return;
    const int type = (quint8(result.at(9)) << 8) | quint8(result.at(10));
    switch (type) {
    case 841: plc_model = QStringLiteral("750-841"); break;
    case 849: plc_model = QStringLiteral("750-849"); break;
    case 842: plc_model = QStringLiteral("750-842"); break;
    case 881: plc_model = QStringLiteral("750-881"); break;
    default: return;
    }
    checkFirmware();
}

void WagoConnect::resetPlc()
{
    if (status != Disconnected)
        Disconnect();
    QByteArray frame;
    WagoModbus::buildRequest(frame, 6, 0x2040, 0x55AA);
    connect(m_modbus, &WagoModbus::requestDone, this, &WagoConnect::modbusResetDone, Qt::UniqueConnection);
    m_modbus->sendRequest(frame);
}

void WagoConnect::modbusResetDone(bool success, Modbus &result)
{
    Q_UNUSED(success);
    Q_UNUSED(result);
    disconnect(m_modbus, &WagoModbus::requestDone, this, &WagoConnect::modbusResetDone);
}

void WagoConnect::updateWagoDone()
{
    resetPlc();
}

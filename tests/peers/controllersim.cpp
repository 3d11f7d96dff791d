/*
 * Plays a controller for tests on two sockets: text commands over UDP and 12-byte Modbus requests
 * over TCP. Each datagram is recorded, announced by a signal and, unless m_silent is set, answered
 * from a queued script entry, else a handler, else the built-in answers, which include a simulated
 * line of devices. Modbus requests are recorded too, and m_modbusMode decides whether the reply
 * arrives whole, altered, cut or not at all. start() opens both sockets; what follows runs from
 * the event loop, so a test has to keep events running while it waits.
 */
#include "controllersim.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>

namespace {

QString firstWord(const QString &command)
{
    const int space = command.indexOf(QLatin1Char(' '));
    return space < 0 ? command : command.left(space);
}

int toInt(const QString &text, bool *ok = nullptr)
{
    return text.toInt(ok, 10);
}

} // namespace

// ---------------------------------------------------------------- DALI line

SimDaliLine::SimDaliLine()
    : m_devices(AddressCount)
{
}

// Addresses count from 1, so address 1 is m_devices[0]. An address out of range gets the spare
// m_none, reset on each such call, so writing through the reference changes no real device.
SimDaliDevice &SimDaliLine::device(int address)
{
    if (address < 1 || address > AddressCount)
        return m_none = SimDaliDevice();
    return m_devices[address - 1];
}

const SimDaliDevice &SimDaliLine::device(int address) const
{
    if (address < 1 || address > AddressCount)
        return m_none;
    return m_devices[address - 1];
}

void SimDaliLine::setPresent(int address, bool present)
{
    if (address >= 1 && address <= AddressCount)
        m_devices[address - 1].present = present;
}

// Sets the whole line at once: with 101, addresses 1 and 3 become present and the others absent,
// including those past the end of the text. Groups and levels stay as they were.
void SimDaliLine::setPresence(const QString &flags)
{
    for (int i = 0; i < AddressCount; ++i)
        m_devices[i].present = i < flags.size() && flags.at(i) != QLatin1Char('0');
}

QString SimDaliLine::presenceText() const
{
    QString text;
    text.reserve(AddressCount);
    for (const SimDaliDevice &d : m_devices)
        text += d.present ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

QString SimDaliLine::groupText(int address) const
{
    const SimDaliDevice &d = device(address);
    QString text;
    for (int g = 0; g < 16; ++g)
        text += (d.groups & (1u << g)) ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

QList<int> SimDaliLine::groupMembers(int group) const
{
    QList<int> members;
    if (group < 1 || group > 16)
        return members;
    for (int a = 1; a <= AddressCount; ++a)
        if (m_devices[a - 1].present && (m_devices[a - 1].groups & (1u << (group - 1))))
            members << a;
    return members;
}

// A null result means the keyword is not a DALI one, and builtInAnswer then uses its own fallback;
// an unknown WAGO_DALI_ keyword is echoed. Fields are counted from the keyword at 0, and field 1
// is not looked at: in WAGO_DALI_SET 1 0 5 80 the kind is 0, the address 5 and the level 80.
QByteArray SimDaliLine::handle(const QString &command)
{
    const QStringList f = command.split(QLatin1Char(' '));
    const QString &kw = f.at(0);
    if (!kw.startsWith(QLatin1String("WAGO_DALI_")))
        return QByteArray();
    // A missing field gives -1 and one that is not a number gives 0; valid refuses both as an
    // address.
    auto arg = [&f](int i) { return i < f.size() ? toInt(f.at(i)) : -1; };
    auto valid = [](int a) { return a >= 1 && a <= AddressCount; };
    const QByteArray echo = command.toUtf8();

    if (kw == QLatin1String("WAGO_DALI_ADDRESSING_STATUS")) {
        ++m_statusPolls;
        // Each poll uses up one busy answer: with m_busyLeft at 2 the replies are 0, 0 and then 1.
        if (m_busyLeft > 0) {
            --m_busyLeft;
            return QByteArrayLiteral("WAGO_DALI_ADDRESSING_STATUS 0");
        }
        return QByteArrayLiteral("WAGO_DALI_ADDRESSING_STATUS 1");
    }
    if (kw == QLatin1String("WAGO_DALI_GET_ADDR"))
        return "WAGO_DALI_GET_ADDR " + presenceText().toLatin1();
    if (kw == QLatin1String("WAGO_DALI_ADDRESSING_NEW") || kw == QLatin1String("WAGO_DALI_ADDRESSING_ADD")) {
        // NEW drops every group membership and ADD keeps them. Both bring in the waiting devices
        // once, since the list is emptied, and then set the number of polls that will be answered
        // as busy.
        if (kw == QLatin1String("WAGO_DALI_ADDRESSING_NEW"))
            for (SimDaliDevice &d : m_devices)
                d.groups = 0;
        for (int a : m_newDevices)
            setPresent(a, true);
        m_newDevices.clear();
        m_busyLeft = m_busyPollsAfterAddressing;
        return echo;
    }
    if (kw == QLatin1String("WAGO_DALI_ADDRESSING_DEL")) {
        if (valid(arg(2)))
            m_devices[arg(2) - 1] = SimDaliDevice();
        m_busyLeft = m_busyPollsAfterAddressing;
        return echo;
    }
    if (kw == QLatin1String("WAGO_DALI_ADDRESSING_CHANGE")) {
        const int from = arg(2), to = arg(3);
        // The record moves with its groups and levels, and only from a present device to a free
        // address. Equal addresses fail the test, so the reset below cannot wipe the device just
        // moved. The echo is sent either way.
        if (valid(from) && valid(to) && m_devices[from - 1].present && !m_devices[to - 1].present) {
            m_devices[to - 1] = m_devices[from - 1];
            m_devices[from - 1] = SimDaliDevice();
        }
        m_busyLeft = m_busyPollsAfterAddressing;
        return echo;
    }
    if (kw == QLatin1String("WAGO_DALI_CENTRAL")) {
        const int level = arg(2) == 1 ? 100 : 0;
        for (SimDaliDevice &d : m_devices)
            if (d.present)
                d.level = level;
        return echo;
    }
    if (kw == QLatin1String("WAGO_DALI_SET")) {
        const int kind = arg(2), target = arg(3), level = arg(4);
        if (kind == 0 && valid(target))
            m_devices[target - 1].level = level;
        else if (kind == 1)
            for (int a : groupMembers(target))
                m_devices[a - 1].level = level;
        return echo;
    }
    if (kw == QLatin1String("WAGO_DALI_BLINK")) {
        // The target comes before the kind here, the reverse of WAGO_DALI_SET.
        const int target = arg(2), kind = arg(3);
        m_lastBlink = command;
        if (kind == 0 && valid(target))
            m_devices[target - 1].blinking = true;
        else if (kind == 1)
            for (int a : groupMembers(target))
                m_devices[a - 1].blinking = true;
        return echo;
    }
    if (kw == QLatin1String("WAGO_DALI_BLINK_STOP")) {
        for (SimDaliDevice &d : m_devices)
            d.blinking = false;
        return echo;
    }
    if (kw == QLatin1String("WAGO_DALI_DEVICE_ADD_GROUP") || kw == QLatin1String("WAGO_DALI_DEVICE_DEL_GROUP")) {
        const int a = arg(2), g = arg(3);
        if (valid(a) && g >= 1 && g <= 16) {
            if (kw == QLatin1String("WAGO_DALI_DEVICE_ADD_GROUP"))
                m_devices[a - 1].groups |= quint16(1u << (g - 1));
            else
                m_devices[a - 1].groups &= quint16(~(1u << (g - 1)));
        }
        return echo;
    }
    if (kw == QLatin1String("WAGO_DALI_GET_DEVICE_GROUP")) {
        const int a = arg(2);
        if (!valid(a))
            return QByteArrayLiteral("WAGO_DALI_GET_DEVICE_GROUP ERROR");
        return QStringLiteral("WAGO_DALI_GET_DEVICE_GROUP %1 %2").arg(a).arg(groupText(a)).toLatin1();
    }
    if (kw == QLatin1String("WAGO_DALI_GET_DEVICE_INFO")) {
        const int a = arg(2);
        // An absent device gives ERROR here, whereas WAGO_DALI_GET_DEVICE_GROUP answers for an
        // address that is merely in range.
        if (!valid(a) || !m_devices[a - 1].present)
            return QByteArrayLiteral("WAGO_DALI_GET_DEVICE_INFO ERROR");
        const SimDaliDevice &d = m_devices[a - 1];
        return QStringLiteral("WAGO_DALI_GET_DEVICE_INFO %1 %2 %3 %4 %5 %6")
            .arg(d.fadeRate).arg(d.fadeTime).arg(d.maxLevel).arg(d.minLevel)
            .arg(d.systemFailureLevel).arg(d.powerOnLevel).toLatin1();
    }
    if (kw == QLatin1String("WAGO_DALI_SET_DEVICE_INFO")) {
        const int a = arg(2);
        if (valid(a) && f.size() >= 9) {
            SimDaliDevice &d = m_devices[a - 1];
            d.fadeRate = arg(3);
            d.fadeTime = arg(4);
            d.maxLevel = arg(5);
            d.minLevel = arg(6);
            d.systemFailureLevel = arg(7);
            d.powerOnLevel = arg(8);
        }
        return echo;
    }
    return echo;
}

// ---------------------------------------------------------------- simulator

ControllerSim::ControllerSim(QObject *parent)
    : QObject(parent)
{
}

ControllerSim::~ControllerSim()
{
    stop();
}

// Begins with stop(), so a second start replaces the first sockets. Port 0 lets the system choose,
// and udpPort and modbusPort then give the real ones. If either socket fails, m_error is composed
// before stop() deletes the socket that holds the error text.
bool ControllerSim::start(quint16 udpPort, quint16 modbusPort, const QHostAddress &address)
{
    stop();
    m_address = address;
    m_clock.start();

    m_udp = new QUdpSocket(this);
    if (!m_udp->bind(address, udpPort)) {
        m_error = QStringLiteral("UDP bind %1:%2: %3").arg(address.toString()).arg(udpPort).arg(m_udp->errorString());
        stop();
        return false;
    }
    connect(m_udp, &QUdpSocket::readyRead, this, &ControllerSim::readDatagrams);

    m_modbus = new QTcpServer(this);
    if (!m_modbus->listen(address, modbusPort)) {
        m_error = QStringLiteral("Modbus listen %1:%2: %3").arg(address.toString()).arg(modbusPort).arg(m_modbus->errorString());
        stop();
        return false;
    }
    connect(m_modbus, &QTcpServer::newConnection, this, &ControllerSim::newModbusConnection);
    return true;
}

// Accepted connections are children of m_modbus and are deleted with it, so the buffers keyed by
// them go too. Recorded commands and queued replies stay.
void ControllerSim::stop()
{
    delete m_udp;
    delete m_other;
    if (m_modbus) {
        m_modbus->close();
        delete m_modbus;
    }
    m_modbusBuffers.clear();
}

quint16 ControllerSim::udpPort() const
{
    return m_udp ? m_udp->localPort() : 0;
}

quint16 ControllerSim::modbusPort() const
{
    return m_modbus ? m_modbus->serverPort() : 0;
}

void ControllerSim::setFirmware(const QString &version, const QString &model)
{
    m_version = version;
    m_model = model;
}

void ControllerSim::queueReply(const QString &keyword, const Reply &reply)
{
    m_script[keyword].enqueue(reply);
}

void ControllerSim::queueReply(const QString &keyword, const QByteArray &datagram, int delayMs)
{
    Reply r;
    r.datagram = datagram;
    r.delayMs = delayMs;
    queueReply(keyword, r);
}

void ControllerSim::queueSilence(const QString &keyword, int count)
{
    Reply r;
    r.silent = true;
    for (int i = 0; i < count; ++i)
        queueReply(keyword, r);
}

void ControllerSim::setHandler(const QString &keyword, std::function<QByteArray(const QString &)> handler)
{
    if (handler)
        m_handlers.insert(keyword, std::move(handler));
    else
        m_handlers.remove(keyword);
}

void ControllerSim::clearScript()
{
    m_script.clear();
    m_handlers.clear();
}

QStringList ControllerSim::receivedCommands() const
{
    QStringList list;
    for (const QByteArray &d : m_received)
        list << QString::fromUtf8(d);
    return list;
}

// The match is on leading text, not on the keyword: WAGO_DALI_SET also finds
// WAGO_DALI_SET_DEVICE_INFO. A space at the end of the prefix narrows it to the one keyword.
QStringList ControllerSim::receivedCommands(const QString &prefix) const
{
    QStringList list;
    for (const QString &c : receivedCommands())
        if (c.startsWith(prefix))
            list << c;
    return list;
}

int ControllerSim::countReceived(const QString &prefix) const
{
    return receivedCommands(prefix).size();
}

void ControllerSim::clearReceived()
{
    m_received.clear();
    m_receivedAt.clear();
    m_receivedPorts.clear();
}

// Counts every match since the last clearReceived, so earlier commands count too. The events run
// here are what lets readDatagrams fill the list; a plain sleep would see nothing arrive.
bool ControllerSim::waitForCommand(const QString &prefix, int count, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (countReceived(prefix) < count) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

bool ControllerSim::sendUnsolicited(const QByteArray &datagram)
{
    if (m_lastSender.isNull())
        return false;
    return sendUnsolicited(datagram, m_lastSender, m_replyPort ? m_replyPort : m_lastSenderPort);
}

bool ControllerSim::sendUnsolicited(const QByteArray &datagram, const QHostAddress &to, quint16 port)
{
    if (!m_udp)
        return false;
    return m_udp->writeDatagram(datagram, to, port) == datagram.size();
}

// Sends from another address and a port chosen by the system, so the client sees a datagram from a
// stranger. The extra socket is kept for further calls with the same address.
bool ControllerSim::sendFromOtherSender(const QByteArray &datagram, const QHostAddress &from)
{
    if (m_lastSender.isNull())
        return false;
    if (!m_other || m_other->localAddress() != from) {
        delete m_other;
        m_other = new QUdpSocket(this);
        if (!m_other->bind(from, 0)) {
            m_error = m_other->errorString();
            return false;
        }
    }
    const quint16 port = m_replyPort ? m_replyPort : m_lastSenderPort;
    return m_other->writeDatagram(datagram, m_lastSender, port) == datagram.size();
}

void ControllerSim::readDatagrams()
{
    // Bounded: at most what is pending now.
    for (int guard = 0; m_udp && m_udp->hasPendingDatagrams() && guard < 1000; ++guard) {
        const QNetworkDatagram d = m_udp->receiveDatagram();
        m_received << d.data();
        m_receivedAt << m_clock.elapsed();
        m_receivedPorts << quint16(d.senderPort());
        // Stored before the signal is emitted, so that a slot can already call sendUnsolicited,
        // which needs a known sender.
        m_lastSender = d.senderAddress();
        m_lastSenderPort = quint16(d.senderPort());
        const QString command = QString::fromUtf8(d.data());
        emit commandReceived(command);
        if (!m_silent)
            answer(command);
    }
}

// A queued entry is used up by one command and beats the handler; a silent one takes its turn and
// sends nothing. Scripted datagrams go out without m_replySuffix, and a delay of 0 in them means
// m_replyDelay. Below, null and empty differ: null passes to the next source, while an empty reply
// is still sent.
void ControllerSim::answer(const QString &command)
{
    const QString keyword = firstWord(command);
    auto it = m_script.find(keyword);
    if (it != m_script.end() && !it->isEmpty()) {
        const Reply r = it->dequeue();
        if (!r.silent)
            sendTo(r.datagram, r.delayMs ? r.delayMs : m_replyDelay);
        return;
    }
    QByteArray reply;
    if (auto h = m_handlers.find(keyword); h != m_handlers.end())
        reply = (*h)(command);
    if (reply.isNull())
        reply = builtInAnswer(command);
    if (!reply.isNull())
        sendTo(reply + m_replySuffix, m_replyDelay);
}

QByteArray ControllerSim::builtInAnswer(const QString &command)
{
    if (command == QLatin1String("WAGO_GET_VERSION")) {
        QString text = QStringLiteral("WAGO_GET_VERSION ") + m_version;
        if (!m_model.isEmpty())
            text += QLatin1Char(' ') + m_model;
        return text.toUtf8();
    }
    const QByteArray dali = m_dali.handle(command);
    if (!dali.isNull())
        return dali;
    if (m_echoUnknown)
        return command.toUtf8();
    return QByteArray();
}

// The target is taken now, not when the timer fires, because a datagram from another sender may
// replace m_lastSender in between.
void ControllerSim::sendTo(const QByteArray &datagram, int delayMs)
{
    const QHostAddress to = m_lastSender;
    const quint16 port = m_replyPort ? m_replyPort : m_lastSenderPort;
    if (delayMs <= 0) {
        sendUnsolicited(datagram, to, port);
        return;
    }
    QTimer::singleShot(delayMs, this, [this, datagram, to, port] { sendUnsolicited(datagram, to, port); });
}

// ---------------------------------------------------------------- Modbus

void ControllerSim::clearModbus()
{
    m_modbusRequests.clear();
    m_modbusConnections = 0;
    m_restarts = 0;
}

void ControllerSim::newModbusConnection()
{
    while (m_modbus && m_modbus->hasPendingConnections()) {
        QTcpSocket *s = m_modbus->nextPendingConnection();
        ++m_modbusConnections;
        m_modbusBuffers.insert(s, QByteArray());
        connect(s, &QTcpSocket::readyRead, this, [this, s] { readModbus(s); });
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            m_modbusBuffers.remove(s);
            s->deleteLater();
        });
    }
}

// Needs a full 12-byte request: transaction and protocol in bytes 0 to 3, length in 4 and 5, unit
// in 6, function in 7, then register and value. Exception mode returns early, so it counts no
// restart.
QByteArray ControllerSim::modbusReply(const QByteArray &req)
{
    const quint8 function = quint8(req.at(7));
    QByteArray reply;
    if (m_modbusMode == ModbusMode::Exception) {
        reply = req.left(4);
        reply += QByteArray::fromHex("0003");
        reply += req.at(6);
        reply += char(function | 0x80);
        reply += char(0x02);
        return reply;
    }
    if (function == 3) {
        // Length 5 covers the unit, function, byte count and the two bytes of m_plcType, high byte
        // first. The same value is returned whichever register is asked for.
        reply = req.left(4);
        reply += QByteArray::fromHex("0005");
        reply += req.at(6);
        reply += char(3);
        reply += char(2);
        reply += char(m_plcType >> 8);
        reply += char(m_plcType & 0xff);
    } else {
        // Write single register and anything else: echo the request.
        reply = req;
    }
    // Writing 0x55AA to register 0x2040 counts as a restart request, even in modes that hold back
    // the reply, as readModbus calls this before it acts on them.
    if (function == 6 && quint8(req.at(8)) == 0x20 && quint8(req.at(9)) == 0x40
        && quint8(req.at(10)) == 0x55 && quint8(req.at(11)) == 0xAA) {
        ++m_restarts;
        emit restartRequested();
    }
    if (m_modbusMode == ModbusMode::WrongTransaction) {
        // The conversion back to 16 bits wraps, so transaction 0xFFFF becomes 0, while 0x00FF
        // becomes 0x0100.
        const quint16 tid = quint16((quint8(reply.at(0)) << 8) | quint8(reply.at(1))) + 1;
        reply[0] = char(tid >> 8);
        reply[1] = char(tid & 0xff);
    }
    return reply;
}

void ControllerSim::readModbus(QTcpSocket *s)
{
    QByteArray &buffer = m_modbusBuffers[s];
    buffer += s->readAll();
    // TCP may deliver requests in pieces or joined, so bytes gather per connection and are taken
    // 12 at a time: 30 bytes give two requests and leave 6 for the next call.
    while (buffer.size() >= 12) {
        const QByteArray req = buffer.left(12);
        buffer.remove(0, 12);
        m_modbusRequests << req;
        emit modbusRequestReceived(req);
        const QByteArray reply = modbusReply(req);
        switch (m_modbusMode) {
        case ModbusMode::Normal:
        case ModbusMode::WrongTransaction:
        case ModbusMode::Exception:
            s->write(reply);
            break;
        // The first 5 bytes end in the middle of the length field, so a client has to join two
        // reads. guard is checked because the socket may be gone after 30 ms.
        case ModbusMode::Split: {
            s->write(reply.left(5));
            s->flush();
            QPointer<QTcpSocket> guard(s);
            const QByteArray rest = reply.mid(5);
            QTimer::singleShot(30, this, [guard, rest] {
                if (guard)
                    guard->write(rest);
            });
            break;
        }
        case ModbusMode::Short:
            s->write(reply.left(8));
            s->flush();
            s->disconnectFromHost();
            // Returning at once matters: disconnectFromHost can emit disconnected right away,
            // which removes the entry that buffer refers to.
            return;
        case ModbusMode::NoReply:
            break;
        case ModbusMode::CloseWithoutReply:
            s->disconnectFromHost();
            return;
        }
    }
}

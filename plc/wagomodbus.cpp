#include "wagomodbus.h"

#include "model/appsettings.h"
#include "plc/wagoconnect.h"

#include <QDebug>
#include <QTcpSocket>

namespace {
// Shared by every request of the program.
quint16 transactionCounter = 0;
// A Modbus TCP frame never exceeds 260 bytes (7-byte header + 253-byte PDU).
constexpr int MaxFrame = 260;
} // namespace

WagoModbus::WagoModbus(QObject *parent)
    : QObject(parent)
    , m_port(WagoPorts::fromEnvironment().modbus)
{
    m_socket = new QTcpSocket(this);
    connect(m_socket, &QTcpSocket::readyRead, this, &WagoModbus::modbusReadTCPPacket);
    connect(m_socket, &QTcpSocket::connected, this, &WagoModbus::modbusTcpConnected);
    connect(m_socket, &QTcpSocket::disconnected, this, &WagoModbus::modbusTcpDisconnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &WagoModbus::modbusTcpError);
}

WagoModbus::~WagoModbus()
{
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->setParent(nullptr);
        m_socket->abort();
        m_socket->deleteLater();
    }
}

void WagoModbus::buildRequest(QByteArray &frame, int function, int address, int value)
{
    frame.clear();
    frame.resize(12);
    ++transactionCounter; // wraps from 65535 to 0
    frame[0] = char(transactionCounter >> 8);
    frame[1] = char(transactionCounter & 0xff);
    frame[2] = 0;
    frame[3] = 0;
    const int length = frame.size() - 6;
    frame[4] = char((length >> 8) & 0xff);
    frame[5] = char(length & 0xff);
    frame[6] = 1;
    frame[7] = char(function & 0xff);
    frame[8] = char((address >> 8) & 0xff);
    frame[9] = char(address & 0xff);
    frame[10] = char((value >> 8) & 0xff);
    frame[11] = char(value & 0xff);
}

void WagoModbus::sendRequest(const QByteArray &frame)
{
    if (m_inFlight)
        qDebug() << "WagoModbus::sendRequest(): request under way replaced";
    m_pending = frame;
    m_buffer.clear();
    m_inFlight = true;
    m_socket->abort();
    m_socket->connectToHost(AppSettings::instance()->wagoHost(), m_port, QIODevice::ReadWrite,
                            QAbstractSocket::AnyIPProtocol);
}

void WagoModbus::modbusTcpConnected()
{
    if (m_inFlight)
        m_socket->write(m_pending);
}

bool WagoModbus::frameComplete() const
{
    // The header's length field counts the bytes after it; wait for all of them.
    if (m_buffer.size() < 6)
        return false;
    const int length = (quint8(m_buffer.at(4)) << 8) | quint8(m_buffer.at(5));
    if (length == 0 || 6 + length > MaxFrame)
        return true; // not a frame we can wait for: judge what came
    return m_buffer.size() >= 6 + length;
}

void WagoModbus::modbusReadTCPPacket()
{
    const QByteArray data = m_socket->readAll();
    if (!m_inFlight)
        return;
    m_buffer += data;
    if (frameComplete())
        judge();
}

void WagoModbus::judge()
{
    // Only the length and the transaction identifier are checked.
    const bool success = m_buffer.size() > 10 && m_pending.size() >= 2 && m_buffer.at(0) == m_pending.at(0)
        && m_buffer.at(1) == m_pending.at(1);
    finish(success, m_buffer);
}

void WagoModbus::finish(bool success, QByteArray reply)
{
    m_inFlight = false;
    m_buffer.clear();
    m_socket->close();
    emit requestDone(success, reply);
}

void WagoModbus::modbusTcpError(QAbstractSocket::SocketError socketError)
{
    Q_UNUSED(socketError);
    qDebug().noquote() << "modbusTcpError: error: " + m_socket->errorString();
    if (!m_inFlight)
        return; // the request was answered already; nobody waits for this
    // The last bytes may come with the close.
    m_buffer += m_socket->readAll();
    if (frameComplete()) {
        judge();
        return;
    }
    // Closed or failed before a whole frame came: a failure.
    finish(false, QByteArray());
}

void WagoModbus::modbusTcpDisconnected()
{
    qDebug() << "modbusTcpDisconnected: disconnected !";
}

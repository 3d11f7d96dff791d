#include "detectip.h"

#include "plc/wagoconnect.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <cstdio>

DetectIP *DetectIP::instance()
{
    static DetectIP *detect = new DetectIP();
    return detect;
}

DetectIP::DetectIP(QObject *parent)
    : QObject(parent)
    , m_port(WagoPorts::fromEnvironment().modbus)
{
}

QString DetectIP::addressText(const QHostAddress &address)
{
    bool ok = false;
    const quint32 v4 = address.toIPv4Address(&ok);
    if (ok)
        return QHostAddress(v4).toString();
    return address.toString();
}

void DetectIP::start(const QString &address)
{
    // Each attempt owns its socket: a slow earlier attempt answers for itself.
    auto *socket = new QTcpSocket(this);
    connect(socket, &QTcpSocket::connected, this, &DetectIP::sock_connected);
    connect(socket, &QTcpSocket::errorOccurred, this, &DetectIP::sock_error);
    socket->connectToHost(address, m_port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void DetectIP::sock_connected()
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    if (!socket)
        return;
    const QString local = addressText(socket->localAddress());
    socket->disconnect(this);
    socket->deleteLater();
    // The link may have gone down while the probe connected: nobody to tell, and
    // sending would only raise a "not connected" error the user did not cause.
    if (!WagoConnect::Instance().isConnected())
        return;
    WagoConnect::Instance().SendCommand(QStringLiteral("WAGO_SET_SERVER_IP ") + local, nullptr, QString());
}

void DetectIP::sock_error(QAbstractSocket::SocketError error)
{
    Q_UNUSED(error);
    std::fputs("DetectIP: socket error\n", stdout);
    std::fflush(stdout);
    if (auto *socket = qobject_cast<QTcpSocket *>(sender())) {
        socket->disconnect(this);
        socket->deleteLater();
    }
}

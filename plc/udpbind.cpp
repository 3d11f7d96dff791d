/*
 * Asks Endpoints for the local address at each bind, so a socket bound earlier keeps the one it
 * got.
 */
#include "plc/udpbind.h"

#include "model/endpoints.h"

#include <QUdpSocket>

QHostAddress udpBindAddress()
{
    const std::optional<QString> host = Endpoints::host(Endpoints::UdpBindAddress);
    const QHostAddress address(host.value_or(QString()));
    // A host name cannot be bound to; the default holds.
    return address.isNull() ? QHostAddress(QHostAddress::Any) : address;
}

bool bindUdp(QUdpSocket *socket, quint16 port, QAbstractSocket::BindMode mode)
{
    // Anything but unconnected counts as bound, and port and mode are then ignored.
    if (socket->state() != QAbstractSocket::UnconnectedState)
        return true;
    return socket->bind(udpBindAddress(), port, mode);
}

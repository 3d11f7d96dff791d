#pragma once

#include <QHostAddress>

class QUdpSocket;

// The local address the program's UDP sockets bind to: every local address,
// unless the UdpBindAddress override of model/endpoints.h names one.
QHostAddress udpBindAddress();

// Binds the socket to that address and the port (0: any free one), so that the
// answers to its first datagram come back there; a socket bound already is left
// as it is. False when the bind failed.
bool bindUdp(QUdpSocket *socket, quint16 port = 0,
             QAbstractSocket::BindMode mode = QAbstractSocket::DefaultForPlatform);

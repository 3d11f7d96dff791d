#pragma once

#include <QAbstractSocket>
#include <QObject>
#include <QString>

class QTcpSocket;

// Finds the address of this computer on the controller's network (the local end
// of a TCP connection to the controller's Modbus port) and announces it to the
// controller with "WAGO_SET_SERVER_IP".
class DetectIP : public QObject
{
    Q_OBJECT
public:
    static DetectIP *instance();

    // One announcement attempt with its own socket.
    void start(const QString &address);

    void setPort(quint16 port) { m_port = port; }
    quint16 port() const { return m_port; }

    // Text form of a local address, IPv4-mapped addresses as plain IPv4.
    static QString addressText(const class QHostAddress &address);

public slots:
    void sock_connected();
    void sock_error(QAbstractSocket::SocketError error);

private:
    explicit DetectIP(QObject *parent = nullptr);
    quint16 m_port;
};

#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <QTcpSocket>

// A Modbus TCP reply as received.
using Modbus = QByteArray;

// Minimal Modbus TCP client of the controller: one request at a time, one TCP
// connection per request to the controller host of the settings.
class WagoModbus : public QObject
{
    Q_OBJECT
public:
    explicit WagoModbus(QObject *parent = nullptr);
    ~WagoModbus() override;

    // The 12-byte request frame; takes the next transaction identifier of the
    // process-wide counter.
    static void buildRequest(QByteArray &frame, int function, int address, int value);
    // Connects to the controller host ("havrel/wago_host") and writes the frame.
    // A request still under way is dropped unanswered and replaced.
    void sendRequest(const QByteArray &frame);

    void setPort(quint16 port) { m_port = port; }
    quint16 port() const { return m_port; }
    bool isBusy() const { return m_inFlight; }

signals:
    void requestDone(bool success, Modbus &res);

private slots:
    void modbusTcpConnected();
    void modbusReadTCPPacket();
    void modbusTcpError(QAbstractSocket::SocketError socketError);
    void modbusTcpDisconnected();

private:
    bool frameComplete() const;
    void judge();
    void finish(bool success, QByteArray reply);

    QPointer<QTcpSocket> m_socket;
    QByteArray m_pending;
    QByteArray m_buffer;
    bool m_inFlight = false;
    quint16 m_port;
};

#pragma once

#include "plc/wagomodbus.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QTimer>
#include <QUdpSocket>

// Ports of the controller: the defaults and overrides of model/endpoints.h
// (WagoUdpPort, WagoUdpLocalPort, WagoModbusPort).
struct WagoPorts
{
    quint16 command = 0;
    quint16 local = 0;
    quint16 modbus = 0;

    static WagoPorts fromEnvironment();
};

// One controller command, queued or in flight.
struct WagoCommand
{
    QString command;
    QString response;
    // Held weakly: a receiver destroyed while its command waits is skipped.
    QPointer<QObject> receiver;
    QString slot;
    int ticks = 0;
    // A receiver and a slot were given: the command holds the queue until its
    // reply or its time-out, even when the receiver is gone meanwhile.
    bool awaitsReply = false;
};

// The process-wide command link to the controller: UDP text commands sent one
// per tick from a queue, replies handed to named slots, a heartbeat that makes
// and checks the connection.
class WagoConnect : public QObject
{
    Q_OBJECT
public:
    static WagoConnect &Instance();

    void Connect(const QString &wago_ip, bool proxy);
    void Disconnect();
    // Queues the command (refused with error 2 while not connected, heartbeat
    // excepted). With a receiver and a slot name, the slot (QString command,
    // QString reply) is called by name when the reply comes.
    void SendCommand(const QString &command, QObject *receiver = nullptr, const QString &slot = QString());
    void resetPlc();

    bool isConnected() const { return status == Connected; }
    QString getWagoIP() const { return wago_ip; }
    QString getWagoModel() const { return plc_model; }
    QString getWagoVersion() const { return plc_version; }

    // Text comparison, code unit by code unit, as the controller's versions are compared.
    static bool versionLower(const QString &version, const QString &minimum);
    // Minimum firmware of a model; empty for a model without one.
    static QString minimumVersion(const QString &model);

    // Injectable for tests and simulators; take effect at the next Connect.
    void setCommandPort(quint16 port) { m_ports.command = port; }
    void setLocalPort(quint16 port) { m_ports.local = port; }   // 0: any free port
    void setModbusPort(quint16 port);
    quint16 commandPort() const { return m_ports.command; }
    quint16 localPort() const { return m_ports.local; }
    quint16 modbusPort() const { return m_ports.modbus; }
    quint16 boundPort() const;                                  // port of the running socket
    void setTickInterval(int ms) { m_tickMs = ms; }
    void setHeartbeatInterval(int ms) { m_heartbeatMs = ms; }
    void setReplyTimeoutTicks(int ticks) { m_timeoutTicks = ticks; }
    int tickInterval() const { return m_tickMs; }
    int heartbeatInterval() const { return m_heartbeatMs; }
    int replyTimeoutTicks() const { return m_timeoutTicks; }
    int queuedCommands() const { return commands.size(); }
    // A command was sent and its reply slot still waits for the answer.
    bool awaitingReply() const { return !current.command.isEmpty() && current.awaitsReply && current.response.isEmpty(); }
    WagoModbus *modbus() const { return m_modbus; }

signals:
    void connected(QString &ip, bool proxy);
    void disconnected();
    void updateNeeded(QString version, QString new_version);
    void responseReceived(QString &command, QString response);
    void error(int error);

public slots:
    void readPendingDatagrams();
    void mainTick();
    void heartbeatTick();
    void heartbeat_cb(QString command, QString response);
    void modbusResetDone(bool success, Modbus &result);
    void modbusTypeDone(bool success, Modbus &result);
    void updateWagoDone();

public:
    // Replaces the controller's boot project (the embedded one of its model when both
    // paths are empty) and restarts it; see WagoBootUpdater.
    void updateWago(const QString &programFile, const QString &checkFile);

private:
    enum Status { Disconnected, Connected };

    WagoConnect();
    void askPlcType();
    void checkFirmware();
    void teardown();

    Status status = Disconnected;
    QString wago_ip;
    QString plc_version;
    QString plc_model;
    bool proxy = false;
    QPointer<QUdpSocket> m_socket;
    QPointer<QTimer> m_mainTimer;
    QPointer<QTimer> m_heartbeatTimer;
    QList<WagoCommand> commands;
    WagoCommand current;
    WagoModbus *m_modbus = nullptr;
    // Reply slots and responseReceived handlers running (nested modal loops count).
    int m_handlerDepth = 0;

    WagoPorts m_ports;
    int m_tickMs = 50;
    int m_heartbeatMs = 4000;
    int m_timeoutTicks = 100;
};

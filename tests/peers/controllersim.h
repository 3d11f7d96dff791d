#pragma once

// A stand-in for the WAGO controller running our boot project, for tests.
//
// It binds to one loopback address (127.0.0.2 by default, so that it never
// shares 127.0.0.1 with the program's own socket) and offers:
// - the UDP command server: every datagram received is recorded; the command
//   vocabulary is answered (heartbeat, link table, local address, DALI, output
//   tests), and answers can be scripted per command keyword (raw bytes, delay,
//   silence) to play faults;
// - a Modbus TCP listener: type register read, restart register write, and
//   faulty replies (split, short, wrong transaction, exception, no reply, close);
// - a DALI line of 64 short addresses with presence, group membership, the six
//   device parameters and an addressing that stays busy for some status polls.
//
// Everything runs on the caller's event loop; there are no threads.

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class QTcpServer;
class QTcpSocket;
class QUdpSocket;

// One DALI ballast of the simulated line.
struct SimDaliDevice
{
    bool present = false;
    quint16 groups = 0; // bit g-1 set: member of group g (1..16)
    int fadeRate = 7;
    int fadeTime = 0;
    int maxLevel = 100;
    int minLevel = 1;
    int systemFailureLevel = 100;
    int powerOnLevel = 100;
    int level = 0;      // last level set, percent
    bool blinking = false;
};

// The DALI line 1 behind the simulated master module.
class SimDaliLine
{
public:
    static constexpr int AddressCount = 64;

    SimDaliLine();

    SimDaliDevice &device(int address);             // address 1..64
    const SimDaliDevice &device(int address) const;
    void setPresent(int address, bool present = true);
    void setPresence(const QString &flags);          // "1010..." from address 1
    QString presenceText() const;                    // 64 characters '0'/'1'
    QString groupText(int address) const;            // 16 characters '0'/'1'
    QList<int> groupMembers(int group) const;

    // Status polls answered "busy" after an addressing command (NEW, ADD, DEL, CHANGE).
    void setBusyPolls(int polls) { m_busyPollsAfterAddressing = polls; }
    int busyPollsLeft() const { return m_busyLeft; }
    // Devices that an addressing (NEW or ADD) finds and gives these addresses.
    void setNewDevices(const QList<int> &addresses) { m_newDevices = addresses; }

    // Answer of the controller to one DALI command; empty when it is not a DALI command.
    QByteArray handle(const QString &command);

    // Counters for tests.
    int statusPolls() const { return m_statusPolls; }
    QString lastBlink() const { return m_lastBlink; }

private:
    QVector<SimDaliDevice> m_devices; // index address-1
    int m_busyPollsAfterAddressing = 2;
    int m_busyLeft = 0;
    int m_statusPolls = 0;
    QList<int> m_newDevices;
    QString m_lastBlink;
    SimDaliDevice m_none;
};

class ControllerSim : public QObject
{
    Q_OBJECT
public:
    // How the Modbus listener answers the next requests.
    enum class ModbusMode {
        Normal,            // proper reply in one segment
        Split,             // proper reply in two segments, 30 ms apart
        Short,             // the first 8 bytes of the reply, then close
        WrongTransaction,  // proper reply with transaction identifier + 1
        Exception,         // exception reply (function | 0x80, code 2): 9 bytes
        NoReply,           // read the request, keep the connection open, say nothing
        CloseWithoutReply, // read the request and close at once
    };

    // A scripted answer to a command keyword.
    struct Reply
    {
        QByteArray datagram; // sent as is (may hold NUL and trailing bytes)
        int delayMs = 0;     // send later; 0 sends at once
        bool silent = false; // record the command, answer nothing
    };

    explicit ControllerSim(QObject *parent = nullptr);
    ~ControllerSim() override;

    // Binds the UDP command port and the Modbus listener to the address.
    // Port 0 takes an ephemeral port; read the chosen one back afterwards.
    bool start(quint16 udpPort = 0, quint16 modbusPort = 0,
               const QHostAddress &address = QHostAddress(QStringLiteral("127.0.0.2")));
    void stop();
    QString errorString() const { return m_error; }

    QHostAddress address() const { return m_address; }
    QString host() const { return m_address.toString(); }
    quint16 udpPort() const;
    quint16 modbusPort() const;

    // ---- UDP command server ----
    // Heartbeat answer "WAGO_GET_VERSION <version>[ <model>]"; an empty model
    // gives the two-word answer.
    void setFirmware(const QString &version, const QString &model);
    // Answers every command that has no answer of its own with its own text
    // (true by default), as the boot project acknowledges.
    void setEchoUnknown(bool echo) { m_echoUnknown = echo; }
    // Ignore every datagram (still recorded).
    void setSilent(bool silent) { m_silent = silent; }
    // Delay of every answer, in ms.
    void setReplyDelay(int ms) { m_replyDelay = ms; }
    // Bytes added to every answer (a line end such as "\r\n"), as some command
    // servers end their replies.
    void setReplySuffix(const QByteArray &suffix) { m_replySuffix = suffix; }
    // Next datagrams whose command begins with the keyword (the first word) get
    // these answers, one per datagram, before the built-in vocabulary answers again.
    void queueReply(const QString &keyword, const Reply &reply);
    void queueReply(const QString &keyword, const QByteArray &datagram, int delayMs = 0);
    void queueSilence(const QString &keyword, int count = 1);
    // A permanent answer function for a keyword; returning a null QByteArray
    // falls back to the built-in vocabulary.
    void setHandler(const QString &keyword, std::function<QByteArray(const QString &)> handler);
    void clearScript();

    // Datagrams received, oldest first.
    QList<QByteArray> received() const { return m_received; }
    QStringList receivedCommands() const;             // as text
    QStringList receivedCommands(const QString &prefix) const;
    int countReceived(const QString &prefix) const;
    QList<qint64> receivedTimes() const { return m_receivedAt; } // ms since start()
    QList<quint16> receivedPorts() const { return m_receivedPorts; } // sender port of each
    void clearReceived();
    // Waits (event loop running) until a command starting with prefix has been
    // received `count` times in total; bounded by the time-out.
    bool waitForCommand(const QString &prefix, int count = 1, int timeoutMs = 15000);

    // Sends a datagram the program did not ask for (an input report, say) to the
    // last sender, or to the given endpoint.
    bool sendUnsolicited(const QByteArray &datagram);
    bool sendUnsolicited(const QByteArray &datagram, const QHostAddress &to, quint16 port);
    // Sends from a second socket bound to another loopback address (127.0.0.3 by
    // default) to the last sender: a second controller, or an intruder.
    bool sendFromOtherSender(const QByteArray &datagram,
                             const QHostAddress &from = QHostAddress(QStringLiteral("127.0.0.3")));
    QHostAddress lastSenderAddress() const { return m_lastSender; }
    quint16 lastSenderPort() const { return m_lastSenderPort; }
    // Answers go to the sender's port unless one is set here.
    void setReplyPort(quint16 port) { m_replyPort = port; }

    // ---- Modbus TCP ----
    void setPlcType(quint16 type) { m_plcType = type; }
    void setModbusMode(ModbusMode mode) { m_modbusMode = mode; }
    QList<QByteArray> modbusRequests() const { return m_modbusRequests; }
    int modbusConnections() const { return m_modbusConnections; }
    int restartCount() const { return m_restarts; }
    void clearModbus();

    // ---- DALI ----
    SimDaliLine &dali() { return m_dali; }

signals:
    void commandReceived(const QString &command);
    void modbusRequestReceived(const QByteArray &frame);
    void restartRequested();

private:
    void readDatagrams();
    void answer(const QString &command);
    QByteArray builtInAnswer(const QString &command);
    void sendTo(const QByteArray &datagram, int delayMs);
    void newModbusConnection();
    void readModbus(QTcpSocket *socket);
    QByteArray modbusReply(const QByteArray &request);

    QHostAddress m_address;
    QString m_error;
    QPointer<QUdpSocket> m_udp;
    QPointer<QUdpSocket> m_other;
    QPointer<QTcpServer> m_modbus;
    QHash<QTcpSocket *, QByteArray> m_modbusBuffers;
    QElapsedTimer m_clock;

    QString m_version = QStringLiteral("2.3");
    QString m_model = QStringLiteral("750-881");
    bool m_echoUnknown = true;
    bool m_silent = false;
    int m_replyDelay = 0;
    QByteArray m_replySuffix;
    QHash<QString, QQueue<Reply>> m_script;
    QHash<QString, std::function<QByteArray(const QString &)>> m_handlers;

    QList<QByteArray> m_received;
    QList<qint64> m_receivedAt;
    QList<quint16> m_receivedPorts;
    QHostAddress m_lastSender;
    quint16 m_lastSenderPort = 0;
    quint16 m_replyPort = 0;

    quint16 m_plcType = 881;
    ModbusMode m_modbusMode = ModbusMode::Normal;
    QList<QByteArray> m_modbusRequests;
    int m_modbusConnections = 0;
    int m_restarts = 0;

    SimDaliLine m_dali;
};

#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QIODevice;
class QTcpSocket;
class QTimer;

// A small FTP client (RFC 959) for the controller's file exchanges.
//
// Every operation queues a command and returns its identifier; identifiers are positive and
// increase over the whole process. Commands run one after the other, in order, once control
// returns to the event loop. Each one is announced by commandStarted(id) and ended by
// commandFinished(id, error); after a failed command the rest of the queue is dropped. done()
// follows when the queue has run empty.
//
// Transfers are binary (TYPE I) over a passive data connection (PASV, EPSV on IPv6), and the
// data connection always goes to the address of the control connection's peer, whatever the
// passive reply names. Arguments holding CR or LF are refused, so that no argument can add a
// command of its own. The password never reaches a log line.
//
// The client may be deleted from a slot connected to any of its signals.
class FtpClient : public QObject
{
    Q_OBJECT

public:
    enum State { Unconnected, HostLookup, Connecting, Connected, LoggedIn, Closing };
    Q_ENUM(State)

    enum Error {
        NoError,
        UnknownError,
        HostNotFound,
        ConnectionRefused,
        NotConnected,
        TimedOut,          // no connection or no answer within the time-outs
        ServerError,       // the server refused the command
        InvalidArgument,   // an argument holding CR or LF
        DeviceError,       // the local device could not be read or written
        ProtocolError      // the server's replies make no sense
    };
    Q_ENUM(Error)

    enum Command { None, ConnectToHost, Login, Close, Cd, Get, Put, Remove };
    Q_ENUM(Command)

    // Port of the controller's FTP server (Endpoints::WagoFtpPort).
    static quint16 controllerPort();

    static constexpr int DefaultConnectTimeoutMs = 15000;
    static constexpr int DefaultReplyTimeoutMs = 30000;

    explicit FtpClient(QObject *parent = nullptr);
    ~FtpClient() override;

    int connectToHost(const QString &host, quint16 port = controllerPort());
    int login(const QString &user = QString(), const QString &password = QString());
    int close();
    int cd(const QString &dir);
    // Without a device the data is kept and read with readAll() (readyRead() tells when).
    // A device that is not open is opened for writing.
    int get(const QString &file, QIODevice *dev = nullptr);
    int put(const QByteArray &data, const QString &file);
    // A device that is not open is opened for reading (and closed again afterwards);
    // one that is open is read from its current position to its end.
    int put(QIODevice *dev, const QString &file);
    int remove(const QString &file);

    // Drops every queued command that has not started yet; the running one goes on.
    void clearPendingCommands();
    bool hasPendingCommands() const;

    int currentId() const;
    Command currentCommand() const;
    State state() const { return m_state; }
    Error error() const { return m_error; }
    QString errorString() const;

    qint64 bytesAvailable() const { return m_readBuffer.size(); }
    QByteArray readAll();

    // Time allowed to reach the server (control or data connection) and get its greeting.
    void setConnectTimeout(int ms) { m_connectTimeoutMs = ms; }
    int connectTimeout() const { return m_connectTimeoutMs; }
    // Time a running command may wait for a whole reply, or in a transfer for the next data bytes.
    void setReplyTimeout(int ms) { m_replyTimeoutMs = ms; }
    int replyTimeout() const { return m_replyTimeoutMs; }

signals:
    void stateChanged(int state);
    void commandStarted(int id);
    void commandFinished(int id, bool error);
    void done(bool error);
    void dataTransferProgress(qint64 done, qint64 total);
    void readyRead();

private:
    struct Pending;
    enum class Step {
        Idle, Connecting, Greeting, User, Pass, Cwd, Type, Size, Passive, DataConnecting,
        Transfer, Dele, Quit
    };

    int enqueue(std::unique_ptr<Pending> cmd);
    void scheduleNext();
    void startNext();
    void runCurrent();
    void finishCurrent(bool failed);
    void fail(Error error, const QString &text, bool dropConnection);
    void setState(State state);

    void sendCommand(const QByteArray &verb, const QString &argument, Step step);
    void sendPassive();
    void onReply(int code, const QString &text);
    void onTransferReply(int code, const QString &text);
    void finishLogin();
    void startDataConnection(quint16 port);
    void onDataConnected();
    void onDataReadyRead();
    void onDataBytesWritten(qint64 bytes);
    void onDataDisconnected();
    void onDataError();
    void writeUploadChunk();
    void checkTransferDone();
    void discardData();
    void releaseDevice();
    void abortControl();

    void onControlConnected();
    void onControlReadyRead();
    void onControlDisconnected();
    void onControlError();
    void onTimeout();
    void armTimer(int ms);
    void touch();

    bool needsConnection();
    static QString replyText(int code, const QString &text);

    QTcpSocket *m_control = nullptr;
    QTcpSocket *m_data = nullptr;
    QTimer *m_timer = nullptr;

    QList<Pending *> m_queue;        // owned
    std::unique_ptr<Pending> m_current;
    bool m_nextScheduled = false;
    bool m_failedSinceDone = false;

    State m_state = Unconnected;
    Error m_error = NoError;
    QString m_errorString;
    QString m_host;

    Step m_step = Step::Idle;
    QByteArray m_rx;                 // control bytes not yet split into lines
    int m_multiCode = 0;             // code of the multi-line reply being read, else 0
    QStringList m_multiLines;
    int m_multiSize = 0;

    // The running transfer.
    QPointer<QIODevice> m_deviceGuard;
    bool m_openedDevice = false;
    QByteArray m_upload;             // data of put(QByteArray)
    qint64 m_uploadPos = 0;
    qint64 m_queued = 0;             // upload bytes handed to the data socket
    bool m_uploadFromDevice = false;
    bool m_uploadAllRead = false;
    qint64 m_total = 0;
    qint64 m_done = 0;
    bool m_transferAccepted = false; // 125/150 received
    int m_finalCode = 0;             // final reply of RETR/STOR, 0 while none
    bool m_dataClosed = false;
    bool m_triedEpsv = false;
    QByteArray m_readBuffer;

    int m_connectTimeoutMs = DefaultConnectTimeoutMs;
    int m_replyTimeoutMs = DefaultReplyTimeoutMs;
    int m_inSocketSlot = 0;          // >0 while a socket's signal is being handled
};

// The name under which the controller tools know their FTP client.
using QFtp = FtpClient;

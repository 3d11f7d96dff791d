#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>

class QTcpServer;
class QTcpSocket;
class QTimer;

// A loopback FTP peer that plays what a test scripts, for replies a real server never sends.
//
// Each command verb maps to a list of steps, played in order with a short pause between them.
// A step is bytes written on the control connection as they are, or one of:
//   "@data:<bytes>"    write <bytes> on the data connection (waits for it, bounded)
//   "@closedata"       close the data connection
//   "@awaitdataclose"  wait until the client closes the data connection (bounded)
//   "@closecontrol"    close the control connection
//   "@wait:<ms>"       pause
// In control bytes, "%P1" and "%P2" become the two bytes of the data port and "%PORT" the
// port; the data listener opens when such a reply is sent. Everything is bounded in time: the
// peer stops listening and drops its connections after lifetimeMs.
class ScriptedFtp : public QObject
{
public:
    explicit ScriptedFtp(QObject *parent = nullptr);
    ~ScriptedFtp() override;

    QHostAddress address{QHostAddress::LocalHost}; // of both listeners
    QList<QByteArray> greeting{"220 scripted\r\n"};
    QHash<QByteArray, QList<QByteArray>> replies; // by upper-case verb
    int stepPauseMs = 5;
    int lifetimeMs = 20000;

    bool listen();
    quint16 port() const;

    QList<QByteArray> received;    // command lines, without line ends
    QByteArray uploaded;           // bytes received on data connections
    QList<QByteArray> dataPeers;   // address of each data connection's client

private:
    void onConnection();
    void onDataConnection();
    void play(QList<QByteArray> steps);
    void runSteps();
    QByteArray expand(QByteArray bytes);
    void ensureDataListener();

    QTcpServer *m_server = nullptr;
    QTcpServer *m_dataServer = nullptr;
    QPointer<QTcpSocket> m_control;
    QPointer<QTcpSocket> m_data;
    bool m_dataClosedByClient = false;
    QList<QByteArray> m_pending;
    bool m_running = false;
    int m_waitedMs = 0;
    QTimer *m_life = nullptr;
};

/*
 * Plays scripted FTP replies from a single queue. onConnection() records each command line and
 * hands the steps for its verb to play(), which appends them to m_pending; runSteps() works them
 * off by timer, one at a time, so answers to several commands keep their order. Data connections
 * come in on a second listener, opened when expand() meets a port placeholder.
 */
#include "scriptedftp.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {
constexpr int WaitStepMs = 10;
constexpr int MaxWaitMs = 3000; // for a data connection to come or go
}

ScriptedFtp::ScriptedFtp(QObject *parent)
    : QObject(parent), m_server(new QTcpServer(this)), m_life(new QTimer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &ScriptedFtp::onConnection);
    m_life->setSingleShot(true);
    connect(m_life, &QTimer::timeout, this, [this] {
        m_server->close();
        if (m_dataServer)
            m_dataServer->close();
        if (m_control)
            m_control->abort();
        if (m_data)
            m_data->abort();
        m_pending.clear();
    });
}

ScriptedFtp::~ScriptedFtp() = default;

bool ScriptedFtp::listen()
{
    if (!m_server->listen(address, 0))
        return false;
    // The lifetime counts from here, so lifetimeMs has to be set before listen().
    m_life->start(lifetimeMs);
    return true;
}

quint16 ScriptedFtp::port() const
{
    return m_server->serverPort();
}

void ScriptedFtp::onConnection()
{
    while (QTcpSocket *s = m_server->nextPendingConnection()) {
        // m_control stays set after its client disconnects, since the socket object is kept, so
        // later connections are refused too.
        if (m_control) { // one session at a time
            s->abort();
            s->deleteLater();
            continue;
        }
        s->setParent(this);
        m_control = s;
        connect(s, &QTcpSocket::readyRead, this, [this, s] {
            // An unfinished line stays in the socket until its end arrives.
            while (s->canReadLine()) {
                QByteArray line = s->readLine();
                while (line.endsWith('\n') || line.endsWith('\r'))
                    line.chop(1);
                received << line;
                // "stor a.txt" gives "STOR". A verb without an entry in replies yields no steps
                // and so no answer.
                const QByteArray verb = line.split(' ').value(0).toUpper();
                play(replies.value(verb));
            }
        });
        play(greeting);
    }
}

void ScriptedFtp::ensureDataListener()
{
    if (m_dataServer)
        return;
    m_dataServer = new QTcpServer(this);
    connect(m_dataServer, &QTcpServer::newConnection, this, &ScriptedFtp::onDataConnection);
    m_dataServer->listen(address, 0);
}

void ScriptedFtp::onDataConnection()
{
    while (QTcpSocket *s = m_dataServer->nextPendingConnection()) {
        s->setParent(this);
        if (m_data)
            m_data->abort();
        m_data = s;
        // Must follow the abort above, which can emit disconnected while m_data is still the old
        // socket and so set this flag.
        m_dataClosedByClient = false;
        dataPeers << s->peerAddress().toString().toLatin1();
        connect(s, &QTcpSocket::readyRead, this, [this, s] { uploaded += s->readAll(); });
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            uploaded += s->readAll();
            // A socket already replaced by a newer one leaves the flag alone.
            if (s == m_data)
                m_dataClosedByClient = true;
        });
    }
}

// Fills in the data port, opening the listener first so that the port is known. Port 50000 gives
// 195 for %P1 and 80 for %P2, as 195 * 256 + 80 = 50000.
QByteArray ScriptedFtp::expand(QByteArray bytes)
{
    if (!bytes.contains('%'))
        return bytes;
    if (bytes.contains("%P1") || bytes.contains("%PORT")) {
        ensureDataListener();
        const quint16 p = m_dataServer->serverPort();
        bytes.replace("%P1", QByteArray::number(p / 256));
        bytes.replace("%P2", QByteArray::number(p % 256));
        bytes.replace("%PORT", QByteArray::number(p));
    }
    return bytes;
}

void ScriptedFtp::play(QList<QByteArray> steps)
{
    m_pending += steps;
    // While m_running is set a timer is already due, and a second one would play steps out of
    // turn.
    if (!m_running) {
        m_running = true;
        QTimer::singleShot(0, this, &ScriptedFtp::runSteps);
    }
}

void ScriptedFtp::runSteps()
{
    if (m_pending.isEmpty()) {
        m_running = false;
        return;
    }
    const QByteArray step = m_pending.first();
    int pause = stepPauseMs;
    // Returns true after arranging another try; the step is still first in the queue, so the same
    // one runs again. After 300 waits of 10 ms it returns false and the caller carries on without
    // the connection.
    const auto waitMore = [this] {
        if (m_waitedMs < MaxWaitMs) {
            m_waitedMs += WaitStepMs;
            QTimer::singleShot(WaitStepMs, this, &ScriptedFtp::runSteps);
            return true;
        }
        return false; // give up waiting; the step is dropped
    };
    if (step.startsWith("@data:")) {
        if (!m_data && waitMore())
            return;
        if (m_data)
            m_data->write(step.mid(6));
    } else if (step == "@closedata") {
        if (!m_data && waitMore())
            return;
        if (m_data)
            m_data->disconnectFromHost();
    } else if (step == "@awaitdataclose") {
        if (!m_dataClosedByClient && waitMore())
            return;
    } else if (step == "@closecontrol") {
        if (m_control)
            m_control->disconnectFromHost();
    } else if (step.startsWith("@wait:")) {
        pause = step.mid(6).toInt();
    } else if (m_control) {
        m_control->write(expand(step));
    }
    // The next step gets the full waiting time again.
    m_waitedMs = 0;
    m_pending.removeFirst();
    QTimer::singleShot(pause, this, &ScriptedFtp::runSteps);
}

/*
 * Runs FTP commands one after another over a control connection, with a second, passive-mode
 * connection for each download or upload. The command methods only queue an entry and return its
 * identifier; the event loop later starts the entry, and server replies, socket signals or the
 * timer then move m_step forward until finishCurrent() or fail() ends it. A failure also drops the
 * commands still queued. Slots may delete the client from inside its own signals, so after an emit
 * the code checks that it still exists before touching a member. Sockets and the data device are
 * let go before the result is reported.
 */
#include "plc/ftpclient.h"

#include "model/endpoints.h"

#include <QBuffer>
#include <QIODevice>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

#include <atomic>

// Debug lines are off unless the category is enabled ("havrel.ftp.debug=true").
Q_LOGGING_CATEGORY(lcFtp, "havrel.ftp", QtWarningMsg)

namespace {

// Identifiers are shared by every client of the process, so that an identifier kept by a
// caller never matches a command of another exchange.
std::atomic<int> g_lastCommandId{0};

// Bounds both a finished line and the unfinished rest still waiting for its line feed, so a server
// that sends no line break cannot make the receive buffer grow without end.
constexpr int MaxLineBytes = 8 * 1024;        // one reply line
constexpr int MaxReplyBytes = 64 * 1024;      // one multi-line reply
constexpr qint64 UploadChunk = 64 * 1024;
// The upload loop tops up the socket while fewer bytes than this are waiting. From an empty socket
// that is four chunks (4 x 64 KiB = 256 KiB); since the test comes before the write, the buffer
// stays below 320 KiB however large the file is.
constexpr qint64 UploadHighWater = 256 * 1024;
constexpr int MaxErrorTextChars = 1000;

bool hasLineBreak(const QString &s)
{
    return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n'));
}

// Reply text as shown to the user: no control characters but line breaks, bounded length.
QString cleanText(const QString &text)
{
    // The limit is tested before a character is appended, so a cut text holds 1000 characters plus
    // the three dots. Carriage returns are dropped, which turns CR LF into a plain line feed.
    QString out;
    out.reserve(qMin<qsizetype>(text.size(), MaxErrorTextChars));
    for (QChar c : text) {
        if (out.size() >= MaxErrorTextChars) {
            out += QStringLiteral("...");
            break;
        }
        if (c == QLatin1Char('\n') || c == QLatin1Char('\t') || c.unicode() >= 0x20)
            out += c;
    }
    return out;
}

} // namespace

// One queued command with its arguments. The queue holds plain pointers that it owns; startNext()
// hands the entry over to m_current, which deletes it on reset. A reference to the current entry
// is therefore dangling once finishCurrent() or fail() has run.
struct FtpClient::Pending
{
    int id = 0;
    Command kind = None;
    QString arg;           // host, user, directory or file
    QString secret;        // password; wiped once sent
    quint16 port = 0;
    // The device belongs to the caller and may be deleted while the command waits; the guarded
    // pointer then turns null.
    QPointer<QIODevice> device;
    // Tells "no device was given" from "the device has been deleted since": both leave the pointer
    // null, but the first is a valid download into the read buffer and the second an error.
    bool hasDevice = false;
    QByteArray data;
};

// Marks that a socket or timer signal is being handled, so that sockets dropped meanwhile
// (or by a slot that deletes the client) are deleted later rather than inside their own
// signal.
class FtpClientSlotScope
{
public:
    // A counter and not a flag, because handlers nest: onDataDisconnected() calls
    // onDataReadyRead(), and the inner scope must not end the protection of the outer one.
    explicit FtpClientSlotScope(FtpClient *c, int &depth) : m_client(c), m_depth(&depth) { ++depth; }
    ~FtpClientSlotScope()
    {
        // The counter is a member of the client, so it may only be written while the client
        // exists.
        if (m_client)
            --*m_depth;
    }
    // Handlers ask this after an emit or a call that may emit; when it is false they must return
    // without touching any member.
    bool alive() const { return !m_client.isNull(); }

private:
    QPointer<FtpClient> m_client;
    int *m_depth;
};

FtpClient::FtpClient(QObject *parent) : QObject(parent), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &FtpClient::onTimeout);
}

// Detaches and aborts a socket; a null pointer is accepted. With `later` set the object outlives
// this call, which is needed when one of its own signals may still be on the call stack.
static void dropSocketNow(QTcpSocket *s, QObject *receiver, bool later)
{
    if (!s)
        return;
    // Must come before abort(), which can emit signals itself and would otherwise call back into a
    // client that is in the middle of cleaning up.
    QObject::disconnect(s, nullptr, receiver, nullptr);
    s->abort();
    if (later) {
        // Without a parent the socket is not deleted along with the client's children, which would
        // happen inside the socket's own signal if the client is being deleted from a slot.
        s->setParent(nullptr);
        s->deleteLater();
    } else {
        delete s;
    }
}

FtpClient::~FtpClient()
{
    // Waiting commands are deleted without commandFinished() being emitted for them.
    qDeleteAll(m_queue);
    m_queue.clear();
    releaseDevice();
    const bool later = m_inSocketSlot > 0;
    dropSocketNow(m_data, this, later);
    dropSocketNow(m_control, this, later);
    m_data = m_control = nullptr;
    disconnect(m_timer, nullptr, this, nullptr);
    m_timer->stop();
    // The time-out is handled under the same scope as socket signals, so the timer too may be the
    // sender at this moment and then has to outlive the client.
    if (later) {
        m_timer->setParent(nullptr);
        m_timer->deleteLater();
    }
}

quint16 FtpClient::controllerPort()
{
    return Endpoints::port(Endpoints::WagoFtpPort, 0);
}

// --- queue -----------------------------------------------------------------------------

int FtpClient::enqueue(std::unique_ptr<Pending> cmd)
{
    // Counting starts at 1, which leaves 0 free for currentId() to mean that no command is
    // running.
    cmd->id = ++g_lastCommandId;
    const int id = cmd->id;
    m_queue.append(cmd.release());
    scheduleNext();
    return id;
}

// Posts at most one start at a time: nothing is posted while a start is pending, a command is
// running or the queue is empty. It can therefore be called freely after any change to the queue.
void FtpClient::scheduleNext()
{
    if (m_nextScheduled || m_current || m_queue.isEmpty())
        return;
    m_nextScheduled = true;
    // Queued, so that the caller has the identifier in hand before commandStarted() is emitted for
    // it; callers that compare stored identifiers in their slots depend on this.
    QMetaObject::invokeMethod(this, &FtpClient::startNext, Qt::QueuedConnection);
}

int FtpClient::connectToHost(const QString &host, quint16 port)
{
    auto c = std::make_unique<Pending>();
    c->kind = ConnectToHost;
    c->arg = host;
    c->port = port;
    return enqueue(std::move(c));
}

int FtpClient::login(const QString &user, const QString &password)
{
    auto c = std::make_unique<Pending>();
    c->kind = Login;
    c->arg = user.isEmpty() ? QStringLiteral("anonymous") : user;
    c->secret = user.isEmpty() && password.isEmpty() ? QStringLiteral("anonymous@") : password;
    return enqueue(std::move(c));
}

int FtpClient::close()
{
    auto c = std::make_unique<Pending>();
    c->kind = Close;
    return enqueue(std::move(c));
}

int FtpClient::cd(const QString &dir)
{
    auto c = std::make_unique<Pending>();
    c->kind = Cd;
    c->arg = dir;
    return enqueue(std::move(c));
}

int FtpClient::get(const QString &file, QIODevice *dev)
{
    auto c = std::make_unique<Pending>();
    c->kind = Get;
    c->arg = file;
    c->device = dev;
    // A null device is allowed here: the received bytes then collect in m_readBuffer, are
    // announced by readyRead() and are fetched with readAll().
    c->hasDevice = dev != nullptr;
    return enqueue(std::move(c));
}

int FtpClient::put(const QByteArray &data, const QString &file)
{
    auto c = std::make_unique<Pending>();
    c->kind = Put;
    c->arg = file;
    c->data = data;
    return enqueue(std::move(c));
}

int FtpClient::put(QIODevice *dev, const QString &file)
{
    auto c = std::make_unique<Pending>();
    c->kind = Put;
    c->arg = file;
    c->device = dev;
    // Set even for a null pointer, so that runCurrent() reports a device error instead of
    // uploading an empty file.
    c->hasDevice = true;
    return enqueue(std::move(c));
}

int FtpClient::remove(const QString &file)
{
    auto c = std::make_unique<Pending>();
    c->kind = Remove;
    c->arg = file;
    return enqueue(std::move(c));
}

// Touches only commands that have not started. The running one goes on, and the dropped ones get
// no commandFinished().
void FtpClient::clearPendingCommands()
{
    qDeleteAll(m_queue);
    m_queue.clear();
}

bool FtpClient::hasPendingCommands() const
{
    return !m_queue.isEmpty();
}

int FtpClient::currentId() const
{
    return m_current ? m_current->id : 0;
}

FtpClient::Command FtpClient::currentCommand() const
{
    return m_current ? m_current->kind : None;
}

QString FtpClient::errorString() const
{
    return m_errorString.isEmpty() ? tr("Unknown error") : m_errorString;
}

QByteArray FtpClient::readAll()
{
    QByteArray out;
    // Swapping hands over the bytes and leaves the buffer empty, so each byte is returned once.
    out.swap(m_readBuffer);
    return out;
}

void FtpClient::startNext()
{
    m_nextScheduled = false;
    if (m_current || m_queue.isEmpty())
        return;
    m_current.reset(m_queue.takeFirst());
    // The error of the previous command stays readable until the next one starts.
    m_error = NoError;
    m_errorString.clear();
    QPointer<FtpClient> self(this);
    emit commandStarted(m_current->id);
    // A slot of commandStarted() may have deleted the client or brought the command to an end.
    if (!self || !m_current)
        return;
    runCurrent();
}

// The common end of a command, good or bad. Timer, step and m_current are reset before the signal,
// so slots see an idle client and may queue new commands. Callers must return right after it,
// since the client may be gone.
void FtpClient::finishCurrent(bool failed)
{
    m_timer->stop();
    m_step = Step::Idle;
    if (!m_current)
        return;
    const int id = m_current->id;
    m_current.reset();
    if (failed) {
        // Dropped before the signal, so that commands queued from its slots do run.
        clearPendingCommands();
        // Remembered until done() is emitted. If a slot reacts to a failure by queueing a close(),
        // the close may succeed, yet done() still reports true for the whole run.
        m_failedSinceDone = true;
    }
    QPointer<FtpClient> self(this);
    emit commandFinished(id, failed);
    if (!self)
        return;
    // Tested after commandFinished(), because its slots may have queued more work; done() then
    // waits for that work as well.
    if (!m_current && m_queue.isEmpty()) {
        const bool anyFailed = m_failedSinceDone;
        m_failedSinceDone = false;
        emit done(anyFailed);
        return;
    }
    scheduleNext();
}

// Ends the current command with an error. dropConnection is set where the control conversation can
// no longer be relied on, for example when a reply is still owed; it is false where the server
// merely refused and the next command can use the same connection. Like finishCurrent(), it may
// leave the client deleted.
void FtpClient::fail(Error error, const QString &text, bool dropConnection)
{
    m_error = error;
    m_errorString = text;
    qCDebug(lcFtp).noquote() << "FtpClient: command failed:" << text;
    discardData();
    releaseDevice();
    // The connection is dropped and the state changed before finishCurrent(), so that slots of
    // commandFinished() already find the client unconnected.
    if (dropConnection) {
        abortControl();
        QPointer<FtpClient> self(this);
        setState(Unconnected);
        if (!self)
            return;
    }
    finishCurrent(true);
}

void FtpClient::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

// When this returns false the current command has already been finished as failed, so the caller
// must return at once and not touch its reference to the command.
bool FtpClient::needsConnection()
{
    if (m_control && (m_state == Connected || m_state == LoggedIn))
        return true;
    fail(NotConnected, tr("Not connected to an FTP server"), false);
    return false;
}

QString FtpClient::replyText(int code, const QString &text)
{
    return cleanText(QString::number(code) + QLatin1Char(' ') + text);
}

// --- running one command -------------------------------------------------------------------

void FtpClient::runCurrent()
{
    Pending &c = *m_current;
    if (hasLineBreak(c.arg) || hasLineBreak(c.secret)) {
        // Sent as is, a line break would end the command and start another one.
        fail(InvalidArgument,
             tr("An argument holds a line break (CR or LF); the command was not sent"), false);
        return;
    }

    switch (c.kind) {
    case ConnectToHost: {
        // A new connect replaces any connection still open, together with its half-received
        // replies.
        discardData();
        abortControl();
        m_host = c.arg;
        m_control = new QTcpSocket(this);
        connect(m_control, &QTcpSocket::hostFound, this, [this] {
            FtpClientSlotScope scope(this, m_inSocketSlot);
            setState(Connecting);
        });
        connect(m_control, &QTcpSocket::connected, this, &FtpClient::onControlConnected);
        connect(m_control, &QTcpSocket::readyRead, this, &FtpClient::onControlReadyRead);
        connect(m_control, &QTcpSocket::disconnected, this, &FtpClient::onControlDisconnected);
        connect(m_control, &QTcpSocket::errorOccurred, this, &FtpClient::onControlError);
        // Step and timer are set before the state signal and before connectToHost(), because an
        // error handler called from there chooses its message by m_step.
        m_step = Step::Connecting;
        armTimer(m_connectTimeoutMs);
        QPointer<FtpClient> self(this);
        setState(HostLookup);
        // A slot of stateChanged() may have deleted the client or caused the socket to be dropped.
        if (!self || !m_control)
            return;
        qCDebug(lcFtp).noquote() << "FtpClient: connecting to" << c.arg << c.port;
        // May report a failure at once, through onControlError; nothing may follow.
        m_control->connectToHost(c.arg, c.port);
        return;
    }
    case Login:
        if (!needsConnection())
            return;
        sendCommand("USER", c.arg, Step::User);
        return;
    case Close:
        // Closing without a connection counts as success, so a close() can be queued without
        // knowing whether the connect worked.
        if (!m_control || m_state == Unconnected) {
            abortControl();
            finishCurrent(false);
            return;
        }
        {
            QPointer<FtpClient> self(this);
            setState(Closing);
            if (!self)
                return;
        }
        sendCommand("QUIT", QString(), Step::Quit);
        return;
    case Cd:
        if (!needsConnection())
            return;
        sendCommand("CWD", c.arg, Step::Cwd);
        return;
    case Remove:
        if (!needsConnection())
            return;
        sendCommand("DELE", c.arg, Step::Dele);
        return;
    case Get:
    case Put: {
        if (!needsConnection())
            return;
        // All transfer state is reset here, before any check can fail. The command then goes
        // through TYPE, SIZE (downloads only), EPSV or PASV, the data connection and finally RETR
        // or STOR, each step being started by the answer to the one before. An m_total of 0 means
        // that the size is unknown.
        m_total = 0;
        m_done = 0;
        m_upload.clear();
        m_uploadPos = 0;
        m_queued = 0;
        m_uploadFromDevice = false;
        m_uploadAllRead = false;
        m_transferAccepted = false;
        m_finalCode = 0;
        m_dataClosed = false;
        m_openedDevice = false;
        m_deviceGuard = c.device;
        if (c.hasDevice) {
            QIODevice *dev = c.device;
            if (!dev) {
                fail(DeviceError, tr("The device of the transfer no longer exists"), false);
                return;
            }
            const QIODevice::OpenMode need = c.kind == Get ? QIODevice::WriteOnly : QIODevice::ReadOnly;
            if (!dev->isOpen()) {
                if (!dev->open(need)) {
                    fail(DeviceError,
                         c.kind == Get ? tr("Cannot open the device to receive %1: %2").arg(c.arg, dev->errorString())
                                       : tr("Cannot open the data to send as %1: %2").arg(c.arg, dev->errorString()),
                         false);
                    return;
                }
                // Only a device opened here is closed by releaseDevice(); one the caller had
                // already opened stays open.
                m_openedDevice = true;
            } else if (c.kind == Get ? !dev->isWritable() : !dev->isReadable()) {
                fail(DeviceError,
                     c.kind == Get ? tr("The device to receive %1 is not writable").arg(c.arg)
                                   : tr("The data to send as %1 is not readable").arg(c.arg),
                     false);
                return;
            }
            if (c.kind == Put) {
                m_uploadFromDevice = true;
                // Sending starts at the device's current position: with 1000 bytes and position
                // 200 the total is 800. A sequential device has no known size, hence 0.
                m_total = dev->isSequential() ? 0 : qMax<qint64>(0, dev->size() - dev->pos());
            }
        } else if (c.kind == Put) {
            m_upload = c.data;
            c.data.clear();
            m_total = m_upload.size();
        }
        // Binary mode is set before SIZE, because the size a server reports depends on the
        // transfer type and is later compared with the bytes received.
        sendCommand("TYPE", QStringLiteral("I"), Step::Type);
        return;
    }
    case None:
        break;
    }
    finishCurrent(false);
}

// Sends one line and makes `step` the state in which the next reply is judged. The argument must
// be free of line breaks, which runCurrent() has checked, and m_control must not be null.
void FtpClient::sendCommand(const QByteArray &verb, const QString &argument, Step step)
{
    QByteArray line = verb;
    if (!argument.isEmpty())
        line += ' ' + argument.toUtf8();
    if (verb == "PASS")
        qCDebug(lcFtp) << "FtpClient: -> PASS (hidden)";
    else
        qCDebug(lcFtp).noquote() << "FtpClient: ->" << QString::fromUtf8(line);
    line += "\r\n";
    m_step = step;
    // Each command gets a fresh reply time-out.
    armTimer(m_replyTimeoutMs);
    m_control->write(line);
}

void FtpClient::sendPassive()
{
    // PASV only speaks IPv4; EPSV (RFC 2428) is used where the peer is IPv6.
    const QHostAddress peer = m_control->peerAddress();
    bool isV4 = peer.protocol() == QAbstractSocket::IPv4Protocol;
    if (!isV4) {
        bool ok = false;
        // An IPv6 socket may report an IPv4 peer in mapped form; the conversion succeeds for it
        // and PASV can be used.
        peer.toIPv4Address(&ok);
        isV4 = ok;
    }
    m_triedEpsv = !isV4;
    sendCommand(m_triedEpsv ? "EPSV" : "PASV", QString(), Step::Passive);
}

// Takes one complete reply and decides by m_step what it means. Branches that finish, fail or send
// the next command return at once, because the command or the whole client may no longer exist.
void FtpClient::onReply(int code, const QString &text)
{
    qCDebug(lcFtp).noquote() << "FtpClient: <-" << code << text.left(200);
    // With no command running nobody waits for a reply, so only the server's notice that it is
    // closing has an effect.
    if (!m_current || m_step == Step::Idle) {
        if (code == 421) { // the server is closing the connection
            abortControl();
            setState(Unconnected);
        }
        return;
    }
    const QString reply = replyText(code, text);
    if (code == 421 && m_step != Step::Quit) {
        fail(ServerError, tr("The server closed the connection:\n%1").arg(reply), true);
        return;
    }
    // A 1xx reply leaves step and timer alone: the final reply is still due within the time that
    // began with the command.
    const bool preliminary = code < 200;
    const bool positive = code >= 200 && code < 300;
    Pending &c = *m_current;

    switch (m_step) {
    case Step::Greeting:
        if (preliminary)
            return; // 120: ready in a while
        if (code == 220) {
            m_timer->stop();
            QPointer<FtpClient> self(this);
            setState(Connected);
            if (!self)
                return;
            finishCurrent(false);
        } else {
            fail(ServerError, tr("Connecting to %1 failed:\n%2").arg(m_host, reply), true);
        }
        return;
    case Step::User:
        if (preliminary)
            return;
        // Codes 230 and 202 right after USER mean that no password is wanted, so PASS is skipped.
        if (code == 230 || code == 202) {
            finishLogin();
        } else if (code == 331) {
            const QString password = c.secret;
            c.secret.fill(QLatin1Char(' '));
            c.secret.clear();
            sendCommand("PASS", password, Step::Pass);
        } else {
            fail(ServerError, tr("Login failed:\n%1").arg(reply), false);
        }
        return;
    case Step::Pass:
        if (preliminary)
            return;
        if (code == 230 || code == 202)
            finishLogin();
        else
            fail(ServerError, tr("Login failed:\n%1").arg(reply), false);
        return;
    case Step::Cwd:
        if (preliminary)
            return;
        if (positive)
            finishCurrent(false);
        else
            fail(ServerError, tr("Changing directory failed:\n%1").arg(reply), false);
        return;
    case Step::Dele:
        if (preliminary)
            return;
        if (positive)
            finishCurrent(false);
        else
            fail(ServerError, tr("Removing file failed:\n%1").arg(reply), false);
        return;
    case Step::Quit:
        if (preliminary)
            return;
        abortControl();
        {
            QPointer<FtpClient> self(this);
            setState(Unconnected);
            if (!self)
                return;
        }
        finishCurrent(false);
        return;
    case Step::Type:
        if (preliminary)
            return;
        if (!positive) {
            fail(ServerError, tr("Setting binary mode failed:\n%1").arg(reply), false);
        } else if (c.kind == Get) {
            sendCommand("SIZE", c.arg, Step::Size);
        } else {
            sendPassive();
        }
        return;
    case Step::Size:
        if (preliminary)
            return;
        if (code == 213) {
            bool ok = false;
            const qint64 size = text.trimmed().toLongLong(&ok);
            // An unreadable or negative number is treated like a refused SIZE: the total is 0, and
            // the length checks of the download are off.
            m_total = ok && size >= 0 ? size : 0;
        } else {
            m_total = 0; // no size known; the download may still work
        }
        sendPassive();
        return;
    case Step::Passive: {
        if (preliminary)
            return;
        if (!positive) {
            if (m_triedEpsv) {
                // Clearing the flag allows a single fallback: if PASV is refused too, the command
                // fails instead of trying again.
                m_triedEpsv = false;
                sendCommand("PASV", QString(), Step::Passive);
                return;
            }
            fail(ServerError, tr("Passive mode refused:\n%1").arg(reply), false);
            return;
        }
        // Stays 0 if the text does not match, or if the code is positive but neither 227 nor 229;
        // the range check below then rejects the reply.
        int port = 0;
        if (code == 229) {
            // The first group catches the delimiter and the back references demand the same one in
            // the other places. "(|||50000|)" gives port 50000.
            static const QRegularExpression re(QStringLiteral("\\((.)\\1\\1(\\d{1,5})\\1\\)"));
            const auto m = re.match(text);
            if (m.hasMatch())
                port = m.captured(2).toInt();
        } else if (code == 227) {
            // The address in the reply is ignored: the data connection goes to the control
            // connection's peer, so a server cannot send the client anywhere else.
            // Exactly six numbers: a seventh field or a longer number is no address one can trust.
            static const QRegularExpression re(QStringLiteral(
                "(?<!\\d)(?<!\\d,)(\\d{1,3}),(\\d{1,3}),(\\d{1,3}),(\\d{1,3}),(\\d{1,3}),(\\d{1,3})(?!\\d)(?!,\\d)"));
            const auto m = re.match(text);
            if (m.hasMatch()) {
                const int p1 = m.captured(5).toInt();
                const int p2 = m.captured(6).toInt();
                // The last two numbers are the high and low byte of the port: 195 and 80 give 195
                // * 256 + 80 = 50000. With both at most 255 the result cannot exceed 65535.
                bool valid = p1 <= 255 && p2 <= 255;
                for (int i = 1; i <= 4; ++i)
                    valid = valid && m.captured(i).toInt() <= 255;
                if (valid)
                    port = p1 * 256 + p2;
            }
        }
        // Needed for EPSV above all, whose five digits can reach 99999; the cast to quint16 below
        // would otherwise silently wrap.
        if (port <= 0 || port > 65535) {
            fail(ProtocolError, tr("Unexpected passive-mode reply:\n%1").arg(reply), false);
            return;
        }
        startDataConnection(quint16(port));
        return;
    }
    case Step::DataConnecting:
        // Nothing was asked: a reply now is out of step with the conversation.
        fail(ProtocolError, tr("Unexpected reply from the server:\n%1").arg(reply), true);
        return;
    case Step::Transfer:
        onTransferReply(code, text);
        return;
    case Step::Connecting:
    case Step::Idle:
        return;
    }
}

// --- data connection -------------------------------------------------------------------------

void FtpClient::finishLogin()
{
    // A slot of stateChanged may delete the client.
    QPointer<FtpClient> self(this);
    setState(LoggedIn);
    if (self)
        finishCurrent(false);
}

// Opens the data connection before RETR or STOR is sent; onDataConnected() sends the command. Step
// and timer are set first, as connectToHost() may report an error at once.
void FtpClient::startDataConnection(quint16 port)
{
    discardData();
    m_data = new QTcpSocket(this);
    connect(m_data, &QTcpSocket::connected, this, &FtpClient::onDataConnected);
    connect(m_data, &QTcpSocket::readyRead, this, &FtpClient::onDataReadyRead);
    connect(m_data, &QTcpSocket::bytesWritten, this, &FtpClient::onDataBytesWritten);
    connect(m_data, &QTcpSocket::disconnected, this, &FtpClient::onDataDisconnected);
    connect(m_data, &QTcpSocket::errorOccurred, this, &FtpClient::onDataError);
    m_step = Step::DataConnecting;
    armTimer(m_connectTimeoutMs);
    qCDebug(lcFtp).noquote() << "FtpClient: data connection to" << m_control->peerAddress().toString() << port;
    m_data->connectToHost(m_control->peerAddress(), port);
}

void FtpClient::onDataConnected()
{
    FtpClientSlotScope scope(this, m_inSocketSlot);
    if (!m_current || m_step != Step::DataConnecting)
        return;
    sendCommand(m_current->kind == Get ? "RETR" : "STOR", m_current->arg, Step::Transfer);
    emit dataTransferProgress(0, m_total);
}

// Handles replies to RETR and STOR. A 1xx reply opens the way for upload data, and 3xx or higher
// is a refusal that leaves the control connection usable. A 2xx reply is only noted, since it can
// arrive before the last data or the end of the data connection has been seen.
void FtpClient::onTransferReply(int code, const QString &text)
{
    const bool isGet = m_current->kind == Get;
    if (code < 200) {
        m_transferAccepted = true;
        if (!isGet)
            writeUploadChunk();
        return;
    }
    if (code >= 300) {
        const QString reply = replyText(code, text);
        fail(ServerError,
             isGet ? tr("Downloading file failed:\n%1").arg(reply) : tr("Uploading file failed:\n%1").arg(reply),
             false);
        return;
    }
    m_finalCode = code;
    checkTransferDone();
}

void FtpClient::onDataReadyRead()
{
    FtpClientSlotScope scope(this, m_inSocketSlot);
    if (!m_data)
        return;
    // Read before the checks, so bytes arriving where none are wanted, such as during an upload,
    // are taken out of the socket and dropped.
    const QByteArray chunk = m_data->readAll();
    if (chunk.isEmpty() || !m_current || m_current->kind != Get || m_step != Step::Transfer)
        return;
    touch();
    // Checked before the chunk is stored: with 1000 bytes announced, 900 received and a chunk of
    // 200, the sum of 1100 fails and none of the chunk is kept.
    if (m_total > 0 && m_done + chunk.size() > m_total) {
        // Not the file the size reply announced; and a server that never stops sending
        // must not fill the memory.
        fail(ProtocolError, tr("The server sent more than the %1 bytes of %2").arg(m_total).arg(m_current->arg),
             true);
        return;
    }
    if (m_current->hasDevice) {
        if (!m_deviceGuard) {
            fail(DeviceError, tr("The device of the transfer no longer exists"), true);
            return;
        }
        // A short write counts as failure too, as the rest of the chunk would be missing from the
        // file.
        if (m_deviceGuard->write(chunk) != chunk.size()) {
            fail(DeviceError, tr("Writing %1 failed: %2").arg(m_current->arg, m_deviceGuard->errorString()), true);
            return;
        }
    } else {
        m_readBuffer += chunk;
    }
    m_done += chunk.size();
    emit dataTransferProgress(m_done, m_total);
    if (!scope.alive() || m_current->hasDevice)
        return;
    emit readyRead();
}

// Fills the socket up to the high-water mark. It is called first when the server accepts STOR and
// then after each bytesWritten(), so the speed of the network sets the pace of reading.
void FtpClient::writeUploadChunk()
{
    if (!m_data || !m_transferAccepted || !m_current || m_current->kind != Put)
        return;
    if (m_data->state() != QAbstractSocket::ConnectedState)
        return;
    while (!m_uploadAllRead && m_data->bytesToWrite() < UploadHighWater) {
        QByteArray chunk;
        if (m_uploadFromDevice) {
            if (!m_deviceGuard) {
                fail(DeviceError, tr("The device of the transfer no longer exists"), true);
                return;
            }
            chunk = m_deviceGuard->read(UploadChunk);
            // An empty read before the end of a random-access device is an error. Any other empty
            // read is taken as the end of the data.
            if (chunk.isEmpty() && !m_deviceGuard->atEnd() && !m_deviceGuard->isSequential()) {
                fail(DeviceError, tr("Reading the data to send as %1 failed: %2")
                                      .arg(m_current->arg, m_deviceGuard->errorString()),
                     true);
                return;
            }
        } else {
            chunk = m_upload.mid(m_uploadPos, UploadChunk);
            m_uploadPos += chunk.size();
        }
        // An empty file gets here on the first pass: nothing is written, and the connection is
        // closed straight away below.
        if (chunk.isEmpty()) {
            m_uploadAllRead = true;
            break;
        }
        // Counts what was handed to the socket, while m_done counts what it has written;
        // checkTransferDone() compares the two.
        m_queued += chunk.size();
        m_data->write(chunk);
    }
    if (m_uploadAllRead && m_data->bytesToWrite() == 0) {
        // Closing the data connection tells the server the file is whole. This may report
        // the disconnection at once; nothing may follow.
        m_data->disconnectFromHost();
    }
}

void FtpClient::onDataBytesWritten(qint64 bytes)
{
    FtpClientSlotScope scope(this, m_inSocketSlot);
    if (!m_current || m_current->kind != Put || m_step != Step::Transfer)
        return;
    touch();
    m_done += bytes;
    emit dataTransferProgress(m_done, m_total);
    if (!scope.alive())
        return;
    writeUploadChunk();
}

void FtpClient::onDataDisconnected()
{
    FtpClientSlotScope scope(this, m_inSocketSlot);
    // Outside a transfer the end of the data connection decides nothing, so only the socket is
    // cleared away.
    if (!m_current || m_step != Step::Transfer) {
        discardData();
        return;
    }
    // The last bytes can still be in the socket's buffer. They must be counted before the length
    // check, and storing them may itself fail the command.
    if (m_current->kind == Get && m_data && m_data->bytesAvailable() > 0) {
        onDataReadyRead();
        if (!scope.alive() || !m_current || m_step != Step::Transfer)
            return;
    }
    m_dataClosed = true;
    checkTransferDone();
}

void FtpClient::onDataError()
{
    FtpClientSlotScope scope(this, m_inSocketSlot);
    if (!m_data || !m_current)
        return;
    const auto err = m_data->error();
    if (err == QAbstractSocket::RemoteHostClosedError)
        return; // the end of the data; onDataDisconnected follows
    const QString text = m_data->errorString();
    if (m_step == Step::DataConnecting) {
        // No transfer command was sent yet; the control connection is still in step.
        fail(err == QAbstractSocket::SocketTimeoutError ? TimedOut : UnknownError,
             tr("Data connection to %1 failed: %2").arg(m_host, text), false);
        return;
    }
    // RETR or STOR has been sent and its final reply may still be on the way. The next command
    // would take that reply for its own, so the control connection is dropped as well.
    if (m_step == Step::Transfer)
        fail(UnknownError, tr("Data connection to %1 failed: %2").arg(m_host, text), true);
}

// A transfer is over only when both the final 2xx reply and the end of the data connection have
// been seen. They come in either order, so both handlers call this and the later one completes the
// command. A final code of 0 means no reply yet.
void FtpClient::checkTransferDone()
{
    if (!m_current || m_finalCode == 0 || !m_dataClosed)
        return;
    if (m_current->kind == Get) {
        // With 1000 bytes announced and 600 received the download fails; with an unknown size any
        // length is accepted.
        if (m_total > 0 && m_done < m_total) {
            fail(ProtocolError, tr("Download of %1 ended after %2 of %3 bytes")
                                    .arg(m_current->arg).arg(m_done).arg(m_total),
                 false);
            return;
        }
    } else if (!m_uploadAllRead || m_done < m_queued) {
        // Bytes still in the socket's buffer when the server closed never reached it.
        fail(ProtocolError, tr("The server ended the upload of %1 before all data was sent").arg(m_current->arg),
             false);
        return;
    }
    // The device is closed, if it was opened here, before commandFinished(), so a slot finds the
    // data complete and may reuse the device.
    discardData();
    releaseDevice();
    finishCurrent(false);
}

void FtpClient::discardData()
{
    QTcpSocket *s = m_data;
    m_data = nullptr;
    // Always later: this may run inside one of the socket's own signals.
    dropSocketNow(s, this, true);
}

// Drops the control connection and the reply text collected so far, so that half a reply cannot
// run into the greeting of the next connection. The state is left as it is; setting it is up to
// the caller.
void FtpClient::abortControl()
{
    QTcpSocket *s = m_control;
    m_control = nullptr;
    dropSocketNow(s, this, true);
    m_rx.clear();
    m_multiCode = 0;
    m_multiLines.clear();
    m_multiSize = 0;
}

void FtpClient::releaseDevice()
{
    // The guard is null if the owner has deleted the device in the meantime.
    if (m_openedDevice && m_deviceGuard)
        m_deviceGuard->close();
    m_openedDevice = false;
    m_deviceGuard.clear();
    m_upload.clear();
}

// --- control connection ----------------------------------------------------------------------

void FtpClient::onControlConnected()
{
    FtpClientSlotScope scope(this, m_inSocketSlot);
    if (!m_current || m_step != Step::Connecting)
        return;
    // The server speaks first, so nothing is sent until its 220 arrives. The wait for it gets a
    // connect time-out of its own.
    m_step = Step::Greeting;
    armTimer(m_connectTimeoutMs);
}

// Cuts the received bytes into lines, joins multi-line replies and passes each complete reply to
// onReply(). Malformed or overlong input fails the running command, or just drops the connection
// if there is none.
void FtpClient::onControlReadyRead()
{
    FtpClientSlotScope scope(this, m_inSocketSlot);
    if (!m_control)
        return;
    // Kept to notice, after each reply, that the connection has been dropped or replaced; the
    // remaining lines then must not be applied to it.
    QTcpSocket *socket = m_control;
    // No touch() here: a reply must be whole within the reply time-out, so that a server
    // trickling bytes that never end a reply cannot hold the command forever.
    m_rx += socket->readAll();

    // Split first: a reply may end the connection, and lines left over belong to it.
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (;;) {
        // From "220 a\r\n331 b\r\n23" this takes two lines without their line ends and leaves "23"
        // in m_rx for the next call.
        const qsizetype nl = m_rx.indexOf('\n', start);
        if (nl < 0)
            break;
        QByteArray line = m_rx.mid(start, nl - start);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(line);
        start = nl + 1;
    }
    m_rx.remove(0, start);
    // Worked out before the loop, since handling a reply may clear m_rx, but acted on only after
    // the complete lines have been dealt with.
    const bool overlong = m_rx.size() > MaxLineBytes;

    for (const QByteArray &line : lines) {
        if (!scope.alive() || m_control != socket)
            return;
        if (line.size() > MaxLineBytes) {
            if (m_current)
                fail(ProtocolError, tr("The server sent an overlong reply line"), true);
            else {
                abortControl();
                setState(Unconnected);
            }
            return;
        }
        const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
        // The first digit must be 1 to 5, as in FTP reply codes. The text starts at index 4, after
        // the separator, so a bare "220" has an empty text.
        const bool coded = line.size() >= 3 && line[0] >= '1' && line[0] <= '5' && isDigit(line[1]) && isDigit(line[2]);
        const QString text = QString::fromUtf8(line.size() > 4 ? line.mid(4) : QByteArray());
        if (m_multiCode) {
            // RFC 959: a multi-line reply ends at the line that starts with the same code
            // and a space; any other line, even one that starts with digits, is text.
            if (coded && line.left(3).toInt() == m_multiCode && (line.size() == 3 || line[3] == ' ')) {
                m_multiLines.append(text);
                const int code = m_multiCode;
                const QString all = m_multiLines.join(QLatin1Char('\n'));
                // Reset before onReply(), which may drop the connection or run slots; the next
                // line then starts a new reply.
                m_multiCode = 0;
                m_multiLines.clear();
                m_multiSize = 0;
                onReply(code, all);
            } else {
                m_multiSize += line.size();
                if (m_multiSize > MaxReplyBytes) {
                    if (m_current)
                        fail(ProtocolError, tr("The server sent an overlong reply"), true);
                    else {
                        abortControl();
                        setState(Unconnected);
                    }
                    return;
                }
                // Some servers repeat the code on inner lines: "230-Welcome" within a 230 reply is
                // kept as "Welcome", other lines are kept whole.
                m_multiLines.append(QString::fromUtf8(line.startsWith(QByteArray::number(m_multiCode) + '-')
                                                          ? line.mid(4) : line));
            }
            continue;
        }
        if (line.isEmpty())
            continue;
        // A fourth character must be a space or a hyphen, so "2200 ok" is rejected rather than
        // read as code 220.
        if (!coded || (line.size() > 3 && line[3] != ' ' && line[3] != '-')) {
            if (m_current)
                fail(ProtocolError, tr("Unexpected reply from the server:\n%1").arg(cleanText(QString::fromUtf8(line))), true);
            else {
                abortControl();
                setState(Unconnected);
            }
            return;
        }
        const int code = line.left(3).toInt();
        if (line.size() > 3 && line[3] == '-') {
            m_multiCode = code;
            m_multiLines = QStringList{text};
            m_multiSize = line.size();
            continue;
        }
        onReply(code, text);
    }
    if (!scope.alive() || m_control != socket)
        return;
    if (overlong) {
        if (m_current)
            fail(ProtocolError, tr("The server sent an overlong reply line"), true);
        else {
            abortControl();
            setState(Unconnected);
        }
    }
}

void FtpClient::onControlDisconnected()
{
    FtpClientSlotScope scope(this, m_inSocketSlot);
    // After QUIT the server may close without answering, so this disconnect counts as success; for
    // any other running command it is a failure.
    const bool quitting = m_step == Step::Quit;
    abortControl();
    if (m_current && m_step != Step::Idle) {
        if (quitting) {
            setState(Unconnected);
            if (!scope.alive())
                return;
            finishCurrent(false);
            return;
        }
        fail(NotConnected, tr("The server %1 closed the connection").arg(m_host), true);
        return;
    }
    discardData();
    setState(Unconnected);
}

void FtpClient::onControlError()
{
    FtpClientSlotScope scope(this, m_inSocketSlot);
    if (!m_control)
        return;
    const auto err = m_control->error();
    const QString text = m_control->errorString();
    // While connecting, each error ends the command here, even a close by the server, which falls
    // under the default case. After that phase a close is left to onControlDisconnected().
    if (m_current && (m_step == Step::Connecting || m_step == Step::Greeting)) {
        switch (err) {
        case QAbstractSocket::HostNotFoundError:
            fail(HostNotFound, tr("Host %1 not found").arg(m_host), true);
            return;
        case QAbstractSocket::ConnectionRefusedError:
            fail(ConnectionRefused, tr("Connection refused to host %1").arg(m_host), true);
            return;
        case QAbstractSocket::SocketTimeoutError:
            fail(TimedOut, tr("Connection to %1 timed out").arg(m_host), true);
            return;
        default:
            fail(UnknownError, tr("Connecting to %1 failed: %2").arg(m_host, text), true);
            return;
        }
    }
    if (err == QAbstractSocket::RemoteHostClosedError)
        return; // onControlDisconnected follows
    if (m_current && m_step != Step::Idle) {
        fail(UnknownError, tr("Connection to %1 failed: %2").arg(m_host, text), true);
        return;
    }
    // No command is running, so there is nothing to report as failed; the change of state tells
    // the user of the client.
    abortControl();
    discardData();
    setState(Unconnected);
}

void FtpClient::onTimeout()
{
    FtpClientSlotScope scope(this, m_inSocketSlot);
    if (!m_current)
        return;
    switch (m_step) {
    case Step::Connecting:
    case Step::Greeting:
        fail(TimedOut, tr("Connection to %1 timed out").arg(m_host), true);
        return;
    // Here the control connection is dropped too, unlike in onDataError(), where a failed data
    // connection leaves it open.
    case Step::DataConnecting:
        fail(TimedOut, tr("Data connection to %1 timed out").arg(m_host), true);
        return;
    case Step::Idle:
        return;
    // Covers the steps that wait for a reply and the transfer itself. During a transfer touch()
    // restarts the timer as data moves, so the limit applies to a standstill and not to the whole
    // duration.
    default:
        fail(TimedOut, tr("The server %1 did not answer in time").arg(m_host), true);
        return;
    }
}

// Zero or a negative value means no time limit and also stops a timer left from the step before.
void FtpClient::armTimer(int ms)
{
    if (ms > 0)
        m_timer->start(ms);
    else
        m_timer->stop();
}

// Restarts the running timer with its present interval. If the time-out is switched off the timer
// is inactive and stays so. The connecting steps are left out, so their limit holds for the whole
// attempt.
void FtpClient::touch()
{
    if (m_timer->isActive() && m_step != Step::Connecting && m_step != Step::Greeting
        && m_step != Step::DataConnecting)
        m_timer->start();
}

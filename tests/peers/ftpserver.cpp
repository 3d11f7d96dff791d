/*
 * Runs a Python FTP server as a child process and hands its port to the test. start() prepares the
 * served folder, passes the options as JSON in the environment, launches the embedded script and
 * reads its standard output until the port line arrives. The child's standard input stays open as
 * a lifeline: closing it in stop(), or losing the parent, makes the script exit. Both the failure
 * paths of start() and the destructor go through stop(), which also resets the port.
 */
#include "ftpserver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>

namespace {

// Reads its settings as JSON from HAVREL_FTP_CONFIG, prints "LISTENING <port>" once bound,
// and ends when its standard input closes (the test went away) or its lifetime is over.
const char *const ServerScript = R"PY(
import json, os, sys, threading, logging
try:
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import FTPHandler
    from pyftpdlib.servers import FTPServer
except Exception as e:
    print("NO_PYFTPDLIB %s" % e, flush=True)
    sys.exit(3)

cfg = json.loads(os.environ["HAVREL_FTP_CONFIG"])
logging.basicConfig(level=logging.WARNING, stream=sys.stderr)

auth = DummyAuthorizer()
for u in cfg["users"]:
    auth.add_user(u["name"], u["password"], cfg["root"], perm="elr" if u["readOnly"] else "elradfmwMT")

class Handler(FTPHandler):
    authorizer = auth
    auth_failed_timeout = 0.05
    if cfg.get("banner"):
        banner = cfg["banner"]
    if cfg.get("masquerade"):
        masquerade_address = cfg["masquerade"]

    def ftp_SIZE(self, path):
        if not cfg.get("size", True):
            self.respond("502 Command not implemented.")
            return
        return FTPHandler.ftp_SIZE(self, path)

    def respond(self, resp, logfun=logging.debug):
        if cfg.get("multiline") and resp.startswith("250 "):
            # Lines that look like codes but are not the closing "250 " line are text.
            self.push("250-First line of a long answer\r\n"
                      " 250 an indented line is text\r\n"
                      "2500 is not the code\r\n"
                      "226 another code is text too\r\n"
                      "250-still going\r\n")
        FTPHandler.respond(self, resp, logfun)

server = FTPServer((cfg["host"], 0), Handler)
server.max_cons = 32
print("LISTENING %d" % server.socket.getsockname()[1], flush=True)

def watchdog():
    try:
        sys.stdin.buffer.read()
    finally:
        os._exit(0)
threading.Thread(target=watchdog, daemon=True).start()
t = threading.Timer(cfg["lifetime"], lambda: os._exit(0))
t.daemon = True
t.start()
server.serve_forever(timeout=0.2, handle_exit=True)
)PY";

} // namespace

FtpServer::FtpServer() : FtpServer(Options()) {}

FtpServer::FtpServer(const Options &options) : m_options(options)
{
    // Filled in here so that the configuration start() writes holds at least one account to log in
    // with.
    if (m_options.users.isEmpty())
        m_options.users.append({QStringLiteral("admin"), QStringLiteral("tulk"), false});
}

FtpServer::~FtpServer()
{
    stop();
}

QString FtpServer::pythonProgram()
{
    // Debian's interpreter: the one on PATH may lack Debian's Python packages.
    return QStringLiteral("/usr/bin/python3");
}

QString FtpServer::rootPath() const
{
    // A root given in the options wins. Otherwise the path is empty until start() has created the
    // temporary folder.
    if (!m_options.root.isEmpty())
        return m_options.root;
    return m_ownRoot ? m_ownRoot->path() : QString();
}

QString FtpServer::filePath(const QString &relative) const
{
    // QDir takes an empty path as the current directory, so without a root option call this only
    // after start() has created the folder.
    return QDir(rootPath()).filePath(relative);
}

bool FtpServer::isRunning() const
{
    // Tells that the process runs, not that it listens: inside start() this is already true before
    // the port is known.
    return m_process && m_process->state() == QProcess::Running;
}

QByteArray FtpServer::serverOutput()
{
    // Each read returns only what came since the previous one, so the pieces are collected in
    // m_stderr. That copy outlives the process and is cleared by the next start().
    if (m_process)
        m_stderr += m_process->readAllStandardError();
    return m_stderr;
}

bool FtpServer::start(int timeoutMs)
{
    stop();
    m_error.clear();
    m_stderr.clear();
    m_port = 0;

    if (!QFileInfo(pythonProgram()).isExecutable()) {
        m_error = QStringLiteral("%1 is missing: install Debian's python3 and python3-pyftpdlib")
                      .arg(pythonProgram());
        return false;
    }
    // The temporary folder is made once and kept across stop() and start(), so files put there
    // survive a restart. It is removed together with this object.
    if (m_options.root.isEmpty() && !m_ownRoot) {
        m_ownRoot = std::make_unique<QTemporaryDir>();
        if (!m_ownRoot->isValid()) {
            m_error = QStringLiteral("cannot create the served folder: %1").arg(m_ownRoot->errorString());
            return false;
        }
    }
    if (!QFileInfo(rootPath()).isDir()) {
        m_error = QStringLiteral("served folder %1 does not exist").arg(rootPath());
        return false;
    }

    QJsonArray users;
    for (const User &u : m_options.users)
        users.append(QJsonObject{{"name", u.name}, {"password", u.password}, {"readOnly", u.readOnly}});
    // The keys must match those the script looks up. It reads host, root, users and lifetime
    // without a default, so leaving one out ends the script before it listens. An empty banner or
    // masquerade counts as not set there, and the library's own behaviour stays.
    const QJsonObject cfg{
        {"host", m_options.host},
        {"root", QDir(rootPath()).absolutePath()},
        {"users", users},
        {"banner", m_options.banner},
        {"masquerade", m_options.masqueradeAddress},
        {"size", m_options.sizeCommand},
        {"multiline", m_options.multiLineReplies},
        {"lifetime", m_options.lifetimeSeconds},
    };

    m_process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HAVREL_FTP_CONFIG"), QString::fromUtf8(QJsonDocument(cfg).toJson(QJsonDocument::Compact)));
    env.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
    // Either variable, inherited from the caller's environment, could point the interpreter at
    // other modules than the ones installed for it.
    env.remove(QStringLiteral("PYTHONPATH"));
    env.remove(QStringLiteral("PYTHONHOME"));
    m_process->setProcessEnvironment(env);
    m_process->setProgram(pythonProgram());
    m_process->setArguments({QStringLiteral("-c"), QString::fromUtf8(ServerScript)});
    m_process->start();
    if (!m_process->waitForStarted(5000)) {
        m_error = QStringLiteral("cannot start %1: %2").arg(pythonProgram(), m_process->errorString());
        m_process.reset();
        return false;
    }

    QByteArray out;
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // Waits in slices of 1 to 200 ms, so that the deadline and the state of the process are
        // looked at again in between. With 50 ms left, the slice is 50 ms. Output is gathered in
        // `out` because a line may arrive in several pieces.
        if (!m_process->canReadLine())
            m_process->waitForReadyRead(int(qBound<qint64>(qint64(1), deadline.remainingTime(), qint64(200))));
        out += m_process->readAllStandardOutput();
        if (out.contains("NO_PYFTPDLIB")) {
            m_error = QStringLiteral("pyftpdlib is missing for %1: install python3-pyftpdlib (%2)")
                          .arg(pythonProgram(), QString::fromUtf8(out.trimmed()));
            stop();
            return false;
        }
        const qsizetype at = out.indexOf("LISTENING ");
        // The number is parsed only once its line end is there; otherwise a port cut off in the
        // middle of a read would be taken as complete.
        if (at >= 0 && out.indexOf('\n', at) > at) {
            // The keyword and its space take 10 characters. For "LISTENING 40123\n" at is 0 and
            // the line end is at 15, so 15 - 0 - 10 = 5 characters are taken: "40123". Text that
            // is no number gives 0, which ends the wait as a failure.
            const QByteArray num = out.mid(at + 10, out.indexOf('\n', at) - at - 10).trimmed();
            m_port = quint16(num.toUInt());
            if (m_port != 0)
                return true;
            break;
        }
        // A script that died early is noticed here, without using up the rest of the time-out.
        if (m_process->state() != QProcess::Running)
            break;
    }
    m_error = QStringLiteral("the FTP server did not start listening within %1 ms: %2 %3")
                  .arg(timeoutMs)
                  .arg(QString::fromUtf8(out.trimmed()), QString::fromUtf8(serverOutput().trimmed()));
    stop();
    return false;
}

void FtpServer::stop()
{
    if (!m_process)
        return;
    // Taken before the process object is destroyed, so that serverOutput() can still show it after
    // the stop.
    m_stderr += m_process->readAllStandardError();
    if (m_process->state() != QProcess::NotRunning) {
        // End of file on standard input lets the script's blocking read return, and it then exits.
        // Killing is the fallback when that takes longer than 3 seconds; the second wait collects
        // the killed process before its object is destroyed.
        m_process->closeWriteChannel(); // the server's watchdog ends it
        if (!m_process->waitForFinished(3000)) {
            m_process->kill();
            m_process->waitForFinished(3000);
        }
    }
    m_process.reset();
    m_port = 0;
}

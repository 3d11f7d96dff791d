/*
 * Runs a real mosquitto broker as a child process. start() finds the program, writes a password
 * file if there are users, and tries up to three ports until a TCP connection succeeds. publish()
 * runs mosquitto_pub against the port left in m_port, so start() has to succeed first. The
 * broker's output collects in m_log, and the destructor kills the broker.
 */
#include "mosquittorunner.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <unistd.h>

namespace {

// Searches PATH first and then the system folders, since an ordinary user's PATH often lacks
// /usr/sbin. An empty result means not found.
QString program(const char *name)
{
    QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(QString::fromLatin1(name), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
    return path;
}

// Binds port 0 so that the system picks a port, then reads it back. The probe closes on return, so
// the port is not reserved. A result of 0 means that nothing could be bound.
quint16 freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

// Replaces the file's content and lets everyone read it, so that a broker running as another user
// can open it.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool ok = file.write(bytes) == bytes.size();
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return ok;
}

} // namespace

MosquittoRunner::~MosquittoRunner()
{
    kill();
}

bool MosquittoRunner::start(const QHash<QString, QString> &users, QString *error)
{
    auto failed = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QString mosquitto = program("mosquitto");
    if (mosquitto.isEmpty())
        return failed(QStringLiteral("mosquitto is not installed (Debian package mosquitto)"));
    if (!m_dir.isValid())
        return failed(QStringLiteral("no temporary folder"));
    // A temporary folder starts out open to its owner only; another user must be able to enter it
    // to reach the files inside.
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                            | QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);

    QString passwordFile;
    if (!users.isEmpty()) {
        const QString tool = program("mosquitto_passwd");
        if (tool.isEmpty())
            return failed(QStringLiteral("mosquitto_passwd is not installed"));
        passwordFile = m_dir.filePath(QStringLiteral("passwd"));
        // Without its -c option mosquitto_passwd adds to an existing file, so an empty one has to
        // be there before the first user.
        writeFile(passwordFile, QByteArray());
        for (auto it = users.cbegin(); it != users.cend(); ++it) {
            QProcess passwd;
            passwd.start(tool, {QStringLiteral("-b"), passwordFile, it.key(), it.value()});
            // Each user takes a run of its own, and one run must end before the next, as they all
            // rewrite the same file.
            if (!passwd.waitForFinished(30000) || passwd.exitCode() != 0)
                return failed(QStringLiteral("mosquitto_passwd failed: ") + QString::fromLocal8Bit(passwd.readAllStandardError()));
        }
        // Set again because the tool may have left the file with narrower permissions.
        QFile::setPermissions(passwordFile, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }

    // A few tries: the free port may be taken between the probe and the start.
    for (int attempt = 0; attempt < 3; ++attempt) {
        m_port = freePort();
        QByteArray config = "listener " + QByteArray::number(m_port) + " 127.0.0.1\n"
                            "persistence false\n"
                            "log_dest stdout\n"
                            "log_type error\nlog_type warning\nlog_type notice\n";
        // As root mosquitto drops to its own user, which cannot read our folder.
        if (::geteuid() == 0)
            config += "user root\n";
        // Written out in both cases, so that access does not depend on the broker's default.
        if (passwordFile.isEmpty())
            config += "allow_anonymous true\n";
        else
            config += "allow_anonymous false\npassword_file " + passwordFile.toUtf8() + "\n";
        const QString configFile = m_dir.filePath(QStringLiteral("mosquitto.conf"));
        if (!writeFile(configFile, config))
            return failed(QStringLiteral("cannot write the broker configuration"));

        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(mosquitto, {QStringLiteral("-c"), configFile});
        if (!m_process.waitForStarted(30000))
            return failed(QStringLiteral("mosquitto did not start: ") + m_process.errorString());

        // Restarted for each attempt. The loop also ends as soon as the broker exits, as it does
        // when its port is taken, and the next attempt follows without waiting out the time.
        QElapsedTimer waited;
        waited.start();
        // Generous: on a busy machine the broker may take seconds to listen.
        while (waited.elapsed() < 30000 && m_process.state() == QProcess::Running) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, m_port);
            if (probe.waitForConnected(200)) {
                probe.abort();
                return true;
            }
            QThread::msleep(50);
        }
        // Read before the next attempt, because starting a QProcess again discards its unread
        // output. The final error then covers every attempt.
        m_log += m_process.readAll();
        kill();
    }
    return failed(QStringLiteral("mosquitto did not listen: ") + QString::fromLocal8Bit(m_log));
}

void MosquittoRunner::kill()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        // Waits for the process to end, so that m_process can be started again.
        m_process.waitForFinished(5000);
    }
}

QByteArray MosquittoRunner::log()
{
    // readAll() drains the process buffer, so the text is added to m_log and repeated calls return
    // everything so far.
    m_log += m_process.readAll();
    return m_log;
}

// Sends at QoS 1, so mosquitto_pub exits with success only after the broker has acknowledged the
// message. The payload goes through standard input with -s, which keeps its bytes and line ends as
// they are; an empty one uses -n instead.
bool MosquittoRunner::publish(const QString &topic, const QByteArray &payload, bool retain,
                              const QString &user, const QString &password, QString *error)
{
    const QString tool = program("mosquitto_pub");
    if (tool.isEmpty()) {
        if (error)
            *error = QStringLiteral("mosquitto_pub is not installed (Debian package mosquitto-clients)");
        return false;
    }
    QStringList args{QStringLiteral("-h"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"),
                     QString::number(m_port), QStringLiteral("-t"), topic, QStringLiteral("-q"), QStringLiteral("1")};
    if (retain)
        args << QStringLiteral("-r");
    if (!user.isEmpty())
        args << QStringLiteral("-u") << user << QStringLiteral("-P") << password;
    args << (payload.isEmpty() ? QStringLiteral("-n") : QStringLiteral("-s"));
    QProcess pub;
    pub.setProcessChannelMode(QProcess::MergedChannels);
    pub.start(tool, args);
    if (!pub.waitForStarted(30000))
        return false;
    if (!payload.isEmpty())
        pub.write(payload);
    // With -s the tool reads up to the end of its input; left open, it would wait until the
    // timeout.
    pub.closeWriteChannel();
    const bool ok = pub.waitForFinished(30000) && pub.exitStatus() == QProcess::NormalExit && pub.exitCode() == 0;
    if (!ok && error)
        *error = QString::fromLocal8Bit(pub.readAll());
    return ok;
}

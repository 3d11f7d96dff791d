#pragma once

#include <QByteArray>
#include <QHash>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Debian's mosquitto, started on 127.0.0.1 with a free port for one test program and
// stopped with it. Anonymous, or with a password file of the given users. Retained and
// live messages are published with mosquitto_pub, since the client under test never
// publishes.
class MosquittoRunner
{
public:
    MosquittoRunner() = default;
    ~MosquittoRunner();
    MosquittoRunner(const MosquittoRunner &) = delete;
    MosquittoRunner &operator=(const MosquittoRunner &) = delete;

    // users empty: anonymous access. On failure, error says why.
    bool start(const QHash<QString, QString> &users = {}, QString *error = nullptr);
    void kill();
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    quint16 port() const { return m_port; }

    // An empty payload with retain clears the retained message of the topic.
    bool publish(const QString &topic, const QByteArray &payload, bool retain = true,
                 const QString &user = QString(), const QString &password = QString(),
                 QString *error = nullptr);

    // What the broker wrote, for a failure message.
    QByteArray log();

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    QByteArray m_log;
};

#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A real FTP server for tests: pyftpdlib run by Debian's /usr/bin/python3, on loopback with an
// ephemeral port, serving one folder. start() waits until it listens (bounded); the server is
// stopped by stop() or the destructor, and ends by itself when the test process goes away or
// after its lifetime.
class FtpServer
{
public:
    struct User {
        QString name;
        QString password;
        bool readOnly = false;   // may list and download, not write or delete
    };

    struct Options {
        QString host = QStringLiteral("127.0.0.1");
        QString root;            // served folder; empty: a temporary folder of the server's own
        QList<User> users;       // empty: "admin" / "tulk", read-write
        QString banner;          // greeting text; CR LF inside makes a multi-line greeting
        QString masqueradeAddress; // address named in passive replies instead of the real one
        bool sizeCommand = true; // false: SIZE is answered "502"
        bool multiLineReplies = false; // CWD and DELE answer with multi-line replies
        int lifetimeSeconds = 600;
    };

    FtpServer();
    explicit FtpServer(const Options &options);
    ~FtpServer();
    FtpServer(const FtpServer &) = delete;
    FtpServer &operator=(const FtpServer &) = delete;

    // Starts the server and waits until it listens. False with errorString() on failure,
    // which names a missing python3 or pyftpdlib plainly.
    bool start(int timeoutMs = 15000);
    void stop();
    bool isRunning() const;

    QString host() const { return m_options.host; }
    quint16 port() const { return m_port; }
    QString rootPath() const;
    QString filePath(const QString &relative) const;
    QString errorString() const { return m_error; }
    // What the server wrote on its error output (diagnostics of a failing test).
    QByteArray serverOutput();

    static QString pythonProgram();

private:
    Options m_options;
    std::unique_ptr<QTemporaryDir> m_ownRoot;
    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
    QString m_error;
    QByteArray m_stderr;
};

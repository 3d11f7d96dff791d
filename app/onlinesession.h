#pragma once

#include "app/adminsessioncache.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslError>
#include <QString>
#include <QUrl>

class HttpPost;
class QTimer;
class ServerTrust;

// One conversation with the server's web API for a server dialog: sends the
// config get or put, switches to HTTPS once when the server demands it, logs
// in as administrator once when the server asks for an administrator session,
// and ends every get or put with exactly one signal.
class OnlineSession : public QObject
{
    Q_OBJECT

public:
    enum Kind { ConfigRequest, AdminLogin };

    explicit OnlineSession(QObject *parent = nullptr);
    ~OnlineSession() override;

    void setHost(const QString &host);
    void setCredentials(const QString &user, const QString &password,
                        const QString &adminPassword);
    void get();
    void put(const QString &ioXml, const QString &rulesXml);

    QString host() const { return m_host; }
    QString user() const { return m_user; }
    QUrl apiUrl() const { return m_apiUrl; }
    bool hasAdminPassword() const { return !m_adminPassword.isEmpty(); }
    bool hasAdminSession() const { return !m_adminSession.isEmpty(); }
    bool isBusy() const { return !m_reply.isNull(); }
    // How many handshakes of a remembered certificate needed its errors
    // (such as a name mismatch) passed over.
    int pinnedOverrides() const { return m_pinnedOverrides; }

    // Port the switch to HTTPS goes to; -1 (the default) is 443. The
    // environment variable HAVREL_HTTPS_SWITCH_PORT sets it for simulators.
    void setHttpsPort(int port) { m_httpsPort = port; }
    int httpsPort() const { return m_httpsPort; }
    // The administrator login gives up after this long (5000 ms).
    void setLoginTimeout(int ms) { m_loginTimeout = ms; }
    // A get or put gives up when nothing moves for this long (120 s).
    void setInactivityTimeout(int ms) { m_inactivityTimeout = ms; }
    int inactivityTimeout() const { return m_inactivityTimeout; }
    // A request that still runs after this long is stopped, however it moves
    // (10 min): a server that trickles its answer cannot hold the dialog.
    void setTotalTimeout(int ms) { m_totalTimeout = ms; }
    int totalTimeout() const { return m_totalTimeout; }
    // An answer larger than this is stopped while it arrives (64 MiB).
    void setMaxReplySize(qint64 bytes) { m_maxReplySize = bytes; }
    qint64 maxReplySize() const { return m_maxReplySize; }
    // Certificates remembered per server; the process-wide store by default.
    void setServerTrust(ServerTrust *trust);

    // What deleting a saved login forgets: the administrator password and
    // session kept for the address, and the server certificate trusted there.
    static void forgetServer(const QString &host);

signals:
    void getFinished(bool reached, QByteArray body, QString networkError);
    void putFinished(bool reached, QByteArray body, QString networkError);

private:
    // Clears the state of the previous get or put; false while one runs.
    bool begin(const char *what);
    void send(Kind kind);
    void onReply(HttpPost *reply, Kind kind);
    bool upgradeToHttps();
    void finish(bool reached, const QByteArray &body, const QString &networkError);
    void onSslErrors(HttpPost *reply, const QList<QSslError> &errors);
    void onEncrypted(HttpPost *reply);
    void onInactivity();
    void onDeadline();
    void onDownloadProgress(qint64 received, qint64 total);
    void stop(const QString &reason);

    QTimer *m_watchdog = nullptr;
    QTimer *m_deadline = nullptr;
    QPointer<HttpPost> m_reply;
    ServerTrust *m_trust = nullptr;

    QString m_host;
    QString m_user;
    SecretString m_password;
    SecretString m_adminPassword;
    SecretString m_adminSession;
    QUrl m_apiUrl;
    bool m_putPending = false;
    QString m_ioXml;
    QString m_rulesXml;
    bool m_reloginTried = false;
    bool m_httpsUpgraded = false;
    QByteArray m_heldReply;

    // Why the reply in flight was stopped by the session itself, if it was.
    QString m_abortReason;
    bool m_trustRefused = false;
    int m_pinnedOverrides = 0;

    int m_httpsPort = -1;
    int m_loginTimeout = 5000;
    int m_inactivityTimeout = 120000;
    int m_totalTimeout = 600000;
    qint64 m_maxReplySize = 64 * 1024 * 1024;
};

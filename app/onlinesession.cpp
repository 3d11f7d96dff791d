/*
 * Runs a config get or put as a chain of HTTP posts, one at a time, and reports the outcome by
 * signal. send() builds and starts a request, and onReply() decides whether to report it, repeat
 * it over https, or log in as administrator and then repeat it. Timers, the size limit and the
 * certificate checks stop a request by noting a reason that onReply() later reports. Host and
 * credentials must be set before get() or put(), host first, because the cached administrator
 * login is looked up by host.
 */
#include "app/onlinesession.h"

#include "app/httppost.h"
#include "app/onlineconfig.h"
#include "app/servertrust.h"
#include "model/endpoints.h"

#include <QCoreApplication>
#include <QSslConfiguration>
#include <QTimer>

namespace {

// -1 leaves the port out of the https address, so the default one applies.
int switchPortFromEnvironment()
{
    const std::optional<quint16> port = Endpoints::port(Endpoints::HttpsSwitchPort);
    return port ? int(*port) : -1;
}

// Has the shape of a server refusal, so receivers can read it like a real one. The code is pasted
// in without escaping and must hold no quotes or backslashes.
QByteArray madeUpReply(const char *code)
{
    return QByteArray("{\"success\":\"false\",\"error\":\"") + code + "\"}";
}

} // namespace

OnlineSession::OnlineSession(QObject *parent)
    : QObject(parent),
      m_watchdog(new QTimer(this)),
      m_deadline(new QTimer(this)),
      m_trust(&ServerTrust::instance()),
      m_httpsPort(switchPortFromEnvironment())
{
    m_watchdog->setSingleShot(true);
    connect(m_watchdog, &QTimer::timeout, this, &OnlineSession::onInactivity);
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, &OnlineSession::onDeadline);
}

OnlineSession::~OnlineSession()
{
    m_password.wipe();
    m_adminPassword.wipe();
    m_adminSession.wipe();
    if (m_reply) {
        // Disconnected before the abort, so that no signal it raises reaches onReply() on an
        // object being destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

// Null returns to the process-wide store. The session does not own the store, which must outlive
// its use here.
void OnlineSession::setServerTrust(ServerTrust *trust)
{
    m_trust = trust ? trust : &ServerTrust::instance();
}

void OnlineSession::forgetServer(const QString &host)
{
    AdminSessionCache::instance().remove(host);
    ServerTrust::instance().forgetServer(host, switchPortFromEnvironment());
}

void OnlineSession::setHost(const QString &host)
{
    // Setting the same host again keeps the address reached by an earlier switch to https, and the
    // administrator session with it.
    if (host == m_host && m_apiUrl.isValid())
        return;
    m_host = host;
    m_apiUrl = OnlineConfig::apiUrl(host);
    m_adminSession.wipe();
}

// A typed administrator password wins over the cached one; an empty field falls back to the cache.
void OnlineSession::setCredentials(const QString &user, const QString &password,
                                   const QString &adminPassword)
{
    AdminSessionCache &cache = AdminSessionCache::instance();
    if (user != m_user)
        m_adminSession.wipe();
    m_user = user;
    m_password.assign(password);
    // Without an entry for this host and user, whatever the cache keeps for the host is removed,
    // so a login does not pass from one user to another.
    if (!m_host.isEmpty() && !cache.contains(m_host, user))
        cache.remove(m_host);
    AdminSessionCache::Entry cached = cache.find(m_host, user);
    if (!adminPassword.isEmpty()) {
        // The session in hand survives only if the typed password equals the cached one; otherwise
        // it may stem from another password.
        if (cached.adminPassword.isEmpty() || cached.adminPassword != adminPassword)
            m_adminSession.wipe();
        m_adminPassword.assign(adminPassword);
    } else {
        m_adminPassword.assign(cached.adminPassword);
        if (m_adminSession.isEmpty())
            m_adminSession.assign(cached.adminSession);
    }
    wipeString(cached.adminPassword);
    wipeString(cached.adminSession);
}

// A refused call changes nothing and emits no signal. That is why get() and put() set their own
// state only after this returns true: m_putPending also decides which signal the running request
// ends with.
bool OnlineSession::begin(const char *what)
{
    if (isBusy()) {
        qWarning("OnlineSession::%s(): a request is already in flight.", what);
        return false;
    }
    m_reloginTried = false;
    m_httpsUpgraded = false;
    m_heldReply.clear();
    return true;
}

void OnlineSession::get()
{
    if (!begin("get"))
        return;
    m_putPending = false;
    send(ConfigRequest);
}

void OnlineSession::put(const QString &ioXml, const QString &rulesXml)
{
    if (!begin("put"))
        return;
    // Kept as members because send() may need them again after a switch to https or a login.
    m_putPending = true;
    m_ioXml = ioXml;
    m_rulesXml = rulesXml;
    send(ConfigRequest);
}

void OnlineSession::send(Kind kind)
{
    // Over plain http no administrator session ever travels.
    QString session;
    if (m_apiUrl.scheme() == QLatin1String("https"))
        session = m_adminSession.toString();
    QString password = m_password.toString();
    QByteArray body;
    // The administrator password enters a body only here, and onReply() asks for this kind only
    // once the address is https.
    if (kind == AdminLogin) {
        QString adminPassword = m_adminPassword.toString();
        body = OnlineConfig::adminUnlockRequest(m_user, password, adminPassword);
        wipeString(adminPassword);
    } else if (m_putPending) {
        body = OnlineConfig::putConfigRequest(m_user, password, m_ioXml, m_rulesXml, session);
    } else {
        body = OnlineConfig::getConfigRequest(m_user, password, session);
    }
    wipeString(password);
    wipeString(session);

    // A remembered certificate is the only authority for its server: it
    // verifies by itself, and any other certificate fails verification.
    std::optional<QSslConfiguration> tls;
    const QSslCertificate pinned = m_trust->pinnedCertificate(m_apiUrl);
    if (!pinned.isNull()) {
        tls = QSslConfiguration::defaultConfiguration();
        tls->setCaCertificates({pinned});
    }
    // These describe the request in flight, so a reason left from the previous one must not reach
    // the next.
    m_abortReason.clear();
    m_trustRefused = false;
    auto *reply = new HttpPost(this);
    m_reply = reply;
    // The lambdas carry their own reply, which lets the handlers ignore signals of one that is no
    // longer current.
    connect(reply, &HttpPost::finished, this, [this, reply, kind] { onReply(reply, kind); });
    connect(reply, &HttpPost::sslErrors, this,
            [this, reply](const QList<QSslError> &errors) { onSslErrors(reply, errors); });
    connect(reply, &HttpPost::encrypted, this, [this, reply] { onEncrypted(reply); });
    const int timeout = kind == AdminLogin ? m_loginTimeout : m_inactivityTimeout;
    if (timeout > 0) {
        m_watchdog->setInterval(timeout);
        m_watchdog->start();
        // Any movement on the wire keeps the request alive.
        connect(reply, &HttpPost::moved, this, [this] {
            // A watchdog that has fired or was stopped is inactive and must not be started again
            // by late traffic.
            if (m_watchdog->isActive())
                m_watchdog->start();
        });
    }
    if (m_totalTimeout > 0)
        m_deadline->start(m_totalTimeout);
    connect(reply, &HttpPost::bodyProgress, this, [this, reply](qint64 received, qint64 total) {
        if (reply == m_reply)
            onDownloadProgress(received, total);
    });
    // The credentials travel in the body, never in a header.
    reply->start(m_apiUrl, QByteArrayLiteral("application/x-www-form-urlencoded"), body, tls);
    // The body may hold passwords; drop our copy of it.
    if (body.isDetached())
        body.fill('\0');
}

void OnlineSession::stop(const QString &reason)
{
    if (!m_reply)
        return;
    // The first reason is kept, and it is set before the abort because onReply() may run from
    // within it.
    if (m_abortReason.isEmpty())
        m_abortReason = reason;
    m_reply->abort();
}

void OnlineSession::onInactivity()
{
    // Rounds up to whole seconds: 5000 ms gives 5, 1500 ms gives 2, and the minimum of 1 avoids "0
    // s".
    const int seconds = qMax(1, (m_watchdog->interval() + 999) / 1000);
    stop(QCoreApplication::translate(
             "OnlineSession",
             "The server did not answer within %1 s: the request was stopped. Check "
             "the address and that the server is running, then try again.")
             .arg(seconds));
}

// send() restarts this timer, so a login and the repeated request each get the full time.
void OnlineSession::onDeadline()
{
    const int seconds = qMax(1, (m_deadline->interval() + 999) / 1000);
    stop(QCoreApplication::translate("OnlineSession",
                                     "The server took more than %1 s to answer: the request "
                                     "was stopped. Try again later.")
             .arg(seconds));
}

// Either count above the limit stops the request; a limit of zero or less turns the check off.
void OnlineSession::onDownloadProgress(qint64 received, qint64 total)
{
    // No answer of the API comes near this: refuse to hold an endless one.
    if (m_maxReplySize <= 0 || (received <= m_maxReplySize && total <= m_maxReplySize))
        return;
    stop(QCoreApplication::translate("OnlineSession",
                                     "The server's answer is larger than the %1 bytes an "
                                     "answer may hold: the request was stopped.")
             .arg(m_maxReplySize));
}

void OnlineSession::onSslErrors(HttpPost *reply, const QList<QSslError> &errors)
{
    if (reply != m_reply)
        return;
    const QUrl url = reply->url();
    const QSslCertificate shown = reply->peerCertificate();
    switch (m_trust->check(url, shown)) {
    case ServerTrust::FirstUse:
        // With no certificate there is nothing to remember, so the errors stand.
        if (shown.isNull())
            return;
        m_trust->pin(url, shown);
        reply->ignoreSslErrors(errors);
        break;
    case ServerTrust::Trusted:
        // The very certificate remembered for this server: its identity is
        // settled by the exact match, whatever name it was issued for.
        reply->ignoreSslErrors(errors);
        ++m_pinnedOverrides;
        break;
    // The errors are not passed over here, and the flag makes onReply() report this message before
    // anything else.
    case ServerTrust::Changed:
        m_trustRefused = true;
        m_abortReason = ServerTrust::changedMessage(url);
        break;
    }
}

// Certificates that raise no errors do not pass through onSslErrors(), so they are compared and
// remembered here.
void OnlineSession::onEncrypted(HttpPost *reply)
{
    if (reply != m_reply)
        return;
    const QUrl url = reply->url();
    const QSslCertificate shown = reply->peerCertificate();
    switch (m_trust->check(url, shown)) {
    case ServerTrust::FirstUse:
        m_trust->pin(url, shown);
        break;
    case ServerTrust::Trusted:
        break;
    case ServerTrust::Changed:
        // Also a certificate that verifies against the system's authorities
        // is refused when it is not the one remembered.
        m_trustRefused = true;
        // Set directly, not through stop(), so that it replaces any earlier reason.
        m_abortReason = ServerTrust::changedMessage(url);
        reply->abort();
        break;
    }
}

// Works once per get or put, which rules out a loop with a server that keeps answering
// https_required. The new address stays in place for later requests.
bool OnlineSession::upgradeToHttps()
{
    if (m_httpsUpgraded)
        return false;
    const QUrl url = OnlineConfig::httpsUrl(m_apiUrl, m_httpsPort);
    if (!url.isValid())
        return false;
    m_httpsUpgraded = true;
    m_apiUrl = url;
    return true;
}

void OnlineSession::finish(bool reached, const QByteArray &body, const QString &networkError)
{
    m_heldReply.clear();
    if (m_putPending)
        emit putFinished(reached, body, networkError);
    else
        emit getFinished(reached, body, networkError);
}

void OnlineSession::onReply(HttpPost *reply, Kind kind)
{
    reply->deleteLater();
    if (reply != m_reply)
        return;
    // Cleared before any signal is emitted, so isBusy() is already false and a receiver can start
    // the next request from its slot.
    m_reply = nullptr;
    m_watchdog->stop();
    m_deadline->stop();
    const QString reason = m_abortReason;
    const bool trustRefused = m_trustRefused;
    m_abortReason.clear();
    m_trustRefused = false;

    if (reply->error() != HttpPost::NoError) {
        // A refused certificate is told as such, never hidden behind an
        // earlier answer.
        if (trustRefused) {
            finish(false, QByteArray(), reason);
            return;
        }
        // The https attempt failed after the server had answered over http. That answer,
        // https_required, tells the user more than the network error.
        if (!m_heldReply.isEmpty()) {
            // finish() takes the body by reference and clears m_heldReply first, so passing the
            // member itself would deliver an empty body.
            const QByteArray held = m_heldReply;
            finish(true, held, QString());
            return;
        }
        finish(false, QByteArray(), reason.isEmpty() ? reply->errorString() : reason);
        return;
    }

    m_heldReply.clear();
    const QByteArray body = reply->body();
    const QString code = OnlineConfig::errorCode(body);

    if (code == QLatin1String("https_required") && upgradeToHttps()) {
        m_heldReply = body;
        send(kind);
        return;
    }

    if (kind == AdminLogin) {
        if (!code.isEmpty()) {
            // Only these two codes prove the password useless. After others, such as rate_limited,
            // it is kept for another try.
            if (code == QLatin1String("bad_password") || code == QLatin1String("admin_not_set")) {
                m_adminPassword.wipe();
                m_adminSession.wipe();
                AdminSessionCache::instance().remove(m_host);
            }
            finish(true, body, QString());
            return;
        }
        m_adminSession.assign(OnlineConfig::adminSession(body));
        if (!m_adminSession.isEmpty()) {
            QString adminPassword = m_adminPassword.toString();
            QString session = m_adminSession.toString();
            AdminSessionCache::instance().store(m_host, m_user, adminPassword, session);
            wipeString(adminPassword);
            wipeString(session);
            // Repeats the original get or put, now with the session; m_putPending and the stored
            // files still describe it.
            send(ConfigRequest);
            return;
        }
        finish(true, madeUpReply("no_admin_session"), QString());
        return;
    }

    if (code == QLatin1String("bad_session")) {
        m_adminSession.wipe();
        AdminSessionCache::instance().dropSession(m_host);
        // One login per get or put: a put answered bad_session leads to a login and a second put,
        // and another bad_session then ends the chain.
        if (!m_adminPassword.isEmpty() && !m_reloginTried) {
            m_reloginTried = true;
            // Without a way to https the login is not sent, and the user is told that https is
            // required.
            if (m_apiUrl.scheme() != QLatin1String("https") && !upgradeToHttps()) {
                finish(true, madeUpReply("https_required"), QString());
                return;
            }
            send(AdminLogin);
            return;
        }
        // Even a session fresh from the login was refused, so the password and the cached entry
        // are dropped too.
        if (m_reloginTried) {
            m_adminPassword.wipe();
            m_adminSession.wipe();
            AdminSessionCache::instance().remove(m_host);
        }
        finish(true, body, QString());
        return;
    }

    // Reached means that an answer arrived, not that the server agreed: refusals and unreadable
    // bodies also end here, for the receiver to parse.
    finish(true, body, QString());
}

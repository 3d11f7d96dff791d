/*
 * Drives OnlineSession against a local test server that speaks http and https, and checks both
 * what the caller is told and which requests went out. A test sets up the server, makes a session
 * with newSession(), lets run() do one get or put and then reads the Outcome and the server's
 * request log. The server, the trusted certificates and the admin session cache are shared by the
 * tests, so init() puts them back before every test and every data row. Beyond the normal exchange
 * the tests cover the switch to https, the admin login, certificate changes, timeouts and
 * malformed answers. The last helpers and tables send hand-written HTTP bytes to check the reading
 * of the answer itself.
 */
#include "app/adminsessioncache.h"
#include "app/onlineconfig.h"
#include "app/onlinesession.h"
#include "app/servertrust.h"
#include "model/appsettings.h"
#include "peers/apitestserver.h"

#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

namespace {

// These two are the login of the normal requests, sent as cn_user and cn_pass. The admin password
// below is separate and travels only in the unlock request.
const QString user = QStringLiteral("admin");
const QString household = QStringLiteral("household");
const QString adminPass = QStringLiteral("Adm1n-secret");
const QString ioText = QStringLiteral("<havrel:ioconfig xmlns:havrel=\"u\"><havrel:home/></havrel:ioconfig>");
const QString rulesText = QStringLiteral("<havrel:rules xmlns:havrel=\"u\"/>");

// What one get or put reported through its finished signal. If no signal came in time it keeps
// these defaults, so a check of finishes or reached fails instead of reading stale data.
struct Outcome {
    bool done = false;
    // Counts the signals received; run() adds 100 if the signal of the other operation fired.
    // Comparing with 1 therefore proves that exactly one signal came, and the right one.
    int finishes = 0;
    // True when an answer was delivered, even one that reports a failure. In that case error is
    // empty and body holds the answer; otherwise body is empty and error says what went wrong.
    bool reached = false;
    QByteArray body;
    QString error;
};

} // namespace

class TestOnlineSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void plainGetAndPut();
    void firstUseTrustsAndRemembers();
    void pinnedCertificateAccepted();
    void changedCertificateRefused();
    void switchToHttpsOnce();
    void secondHttpsRequiredDelivered();
    void failedHttpsResendDeliversDemand();
    void adminLoginOncePerRequest();
    void rememberedSessionAndRelogin();
    void wrongAdminPassword();
    void noAdminPasswordKnown();
    void sessionRejectedAfterLogin();
    void loginWithoutSession();
    void adminPasswordOnlyOverHttps();
    void failures_data();
    void failures();
    void inactivityTimeout();
    void loginTimeout();
    void putAfterGetKeepsHttps();
    void credentialsAndCache();
    void cacheKeepsOwnCopies();
    void serverErrorsDelivered_data();
    void serverErrorsDelivered();
    void changedCertificateAfterHttpsDemand();
    void trustKeptInSettings();
    void hostileAnswers_data();
    void hostileAnswers();
    void framedAnswersRead_data();
    void framedAnswersRead();

private:
    Outcome run(OnlineSession &session, bool put = false);
    OnlineSession *newSession(const QString &host, const QString &admin = QString());
    QByteArray requestAt(int i);
    // Address and port as a user would type them, without a scheme, which makes the session start
    // with https. The port is asked for anew because the server picks it when it starts.
    QString httpsHost() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.httpsPort()); }

    // One server for all the tests, started in initTestCase() and stopped in cleanupTestCase().
    ApiTestServer m_server;
    // Owns the sessions made by newSession(). They have no QObject parent, so a session deleted by
    // a test itself must not be in this list.
    QList<OnlineSession *> m_sessions;
};

void TestOnlineSession::initTestCase()
{
    // If the server does not start, this failure makes Qt Test skip all the test functions instead
    // of letting them fail one after the other.
    QString error;
    QVERIFY2(m_server.start(&error), qPrintable(error));
}

void TestOnlineSession::cleanupTestCase()
{
    // init() only frees the sessions of the test before it.
    qDeleteAll(m_sessions);
    m_sessions.clear();
    m_server.stop();
}

// Runs before every test function and, for tests with a table, before every row. Whatever a test
// changes in shared state has to be put back here.
void TestOnlineSession::init()
{
    // The old sessions go first, before the server is reset, so that none of them is still at work
    // when the next test starts.
    qDeleteAll(m_sessions);
    m_sessions.clear();
    // Some tests make the server show another certificate; without this the next test would start
    // with that one.
    m_server.useCertificate("server");
    m_server.clear();
    m_server.expireSessions();
    // Tests call configure() with just the keys they change, so this full set is what they build
    // on. A null admin password means that the server asks for no admin login.
    m_server.configure(QJsonObject{{"users", QJsonObject{{user, household}}},
                                   {"admin_password", QJsonValue::Null},
                                   {"require_https", false},
                                   {"files", QJsonObject{{"io.xml", ioText}, {"rules.xml", rulesText}}},
                                   {"io_format", 2}});
    // Certificates are kept in memory and the store is new for each test, so every server counts
    // as unknown at the start and the user's settings are left alone.
    ServerTrust::instance().setBackend(std::make_unique<MemoryTrustBackend>());
    // The cache is a single instance for the whole program. An entry left behind would give the
    // next session an admin password that its test never set.
    AdminSessionCache::instance().clear();
}

// Makes a session that is ready to send. Without an admin password the session can still have one,
// if the cache holds an entry for this host and user.
OnlineSession *TestOnlineSession::newSession(const QString &host, const QString &admin)
{
    auto *session = new OnlineSession;
    m_sessions.append(session);
    // The test server's https port is not the default one, so a session that starts on http has to
    // be told where to go when it switches.
    session->setHttpsPort(m_server.httpsPort());
    // The host is set before the credentials because a remembered admin login belongs to a host
    // and user together.
    session->setHost(host);
    session->setCredentials(user, household, admin);
    return session;
}

// Starts one get or put, runs the event loop until its signal arrives and returns what it
// reported. The same session can be run again, as several tests do.
Outcome TestOnlineSession::run(OnlineSession &session, bool put)
{
    Outcome outcome;
    // The lambda writes into the local outcome by reference. The connection must be cut before
    // this function returns, or a later run of the same session would write into a variable that
    // is gone.
    auto record = [&outcome](bool reached, const QByteArray &body, const QString &error) {
        ++outcome.finishes;
        outcome.done = true;
        outcome.reached = reached;
        outcome.body = body;
        outcome.error = error;
    };
    // Watches the signal that must not fire: getFinished during a put, putFinished during a get.
    QSignalSpy wrong(&session, put ? &OnlineSession::getFinished : &OnlineSession::putFinished);
    auto c1 = connect(&session, put ? &OnlineSession::putFinished : &OnlineSession::getFinished,
                      this, record);
    if (put)
        session.put(ioText, rulesText);
    else
        session.get();
    QElapsedTimer timer;
    timer.start();
    // qWait() keeps the event loop going, which the session needs for its network replies and
    // timers. The limit of 20 s only ends a run that never reports; the timeouts set by the tests
    // are far shorter.
    while (!outcome.done && timer.elapsed() < 20000)
        QTest::qWait(10);
    QTest::qWait(50); // a second signal would show here
    disconnect(c1);
    // Adding 100 spoils the count for good: one right signal and one wrong one give 101, so the
    // callers' check for 1 fails.
    if (wrong.count() != 0)
        outcome.finishes += 100;
    return outcome;
}

QByteArray TestOnlineSession::requestAt(int i)
{
    const QList<ApiRequest> requests = m_server.requests();
    return i < requests.size() ? requests.at(i).body : QByteArray();
}

// The plain case without admin password or https: one request for the get and one for the put,
// both over http.
void TestOnlineSession::plainGetAndPut()
{
    OnlineSession *session = newSession(m_server.httpAddress());
    Outcome got = run(*session);
    QCOMPARE(got.finishes, 1);
    QVERIFY(got.reached);
    QVERIFY(got.error.isEmpty());
    const OnlineConfig::GetReply reply = OnlineConfig::parseGetReply(got.body);
    QVERIFY(reply.success);
    QVERIFY(reply.hasFiles);
    QCOMPARE(reply.ioXml, ioText);
    QCOMPARE(reply.ioFormat, 2);

    // The put goes through the same session object, which shows that it can be used again after a
    // get has finished.
    Outcome sent = run(*session, true);
    QCOMPARE(sent.finishes, 1);
    QVERIFY(OnlineConfig::parsePutReply(sent.body).success);

    const QList<ApiRequest> requests = m_server.requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0).scheme, QString("http"));
    QCOMPARE(requests.at(0).method, QString("POST"));
    QCOMPARE(requests.at(0).path, QString("/api.php"));
    // The body on the wire must equal what the helper builds, byte for byte. The helper's own
    // output is fixed in the OnlineConfig tests.
    QCOMPARE(requests.at(0).body, OnlineConfig::getConfigRequest(user, household));
    QCOMPARE(requests.at(1).body, OnlineConfig::putConfigRequest(user, household, ioText, rulesText));
    // The login travels in the JSON body alone, so neither of the usual HTTP login headers may
    // show up.
    QVERIFY(!requests.at(0).hasHeader("Authorization"));
    QVERIFY(!requests.at(0).hasHeader("Cookie"));
    // The body is JSON, yet it is announced as a form. A change of this header must be a
    // deliberate one.
    QCOMPARE(requests.at(0).header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(requests.at(0).header("Content-Length"),
             QByteArray::number(requests.at(0).body.size()));
    // Asks the server what it stored, as a success reply alone would not show that the text
    // arrived.
    QCOMPARE(m_server.state().value("files").toObject().value("rules.xml").toString(), rulesText);
}

void TestOnlineSession::firstUseTrustsAndRemembers()
{
    OnlineSession *session = newSession(httpsHost());
    QCOMPARE(session->apiUrl().toString(), QString("https://%1/api.php").arg(httpsHost()));
    const Outcome got = run(*session);
    QVERIFY2(got.reached, qPrintable(got.error));
    QVERIFY(OnlineConfig::parseGetReply(got.body).success);
    // After the first contact the certificate is on record for this URL. Only the fingerprint is
    // compared here.
    QCOMPARE(ServerTrust::instance().pinnedFingerprint(session->apiUrl()),
             ServerTrust::fingerprint(m_server.certificate()));
    QCOMPARE(m_server.requests().at(0).scheme, QString("https"));

    // The server shows another certificate from now on: refused, nothing sent.
    QString error;
    QVERIFY2(m_server.makeCertificate("other", &error), qPrintable(error));
    QVERIFY(m_server.useCertificate("other"));
    m_server.clear();
    // A new session object, so the refusal can only come from the shared trust store and not from
    // something the first session remembered.
    OnlineSession *later = newSession(httpsHost());
    const Outcome refused = run(*later);
    QCOMPARE(refused.finishes, 1);
    QVERIFY(!refused.reached);
    QVERIFY(refused.body.isEmpty());
    // The user gets the special message about a changed certificate, not a general network error,
    // and the line below checks that it names the server.
    QCOMPARE(refused.error, ServerTrust::changedMessage(later->apiUrl()));
    QVERIFY(refused.error.contains(httpsHost()));
    // The log was cleared just before, so an empty log means that no request, and thus no
    // password, went out before the certificate was checked.
    QVERIFY(m_server.requests().isEmpty());

    // Deleting the saved login forgets the certificate: the new one is trusted.
    OnlineSession::forgetServer(httpsHost());
    OnlineSession *fresh = newSession(httpsHost());
    QVERIFY(run(*fresh).reached);
}

void TestOnlineSession::pinnedCertificateAccepted()
{
    // Trust given beforehand through the pinned certificate.
    const QUrl url = OnlineConfig::apiUrl(httpsHost());
    // Pinned without any contact, so this run starts with a known certificate instead of going
    // through the first-use case.
    ServerTrust::instance().pin(url, m_server.certificate());
    OnlineSession *session = newSession(httpsHost());
    const Outcome got = run(*session);
    QVERIFY2(got.reached, qPrintable(got.error));
    QCOMPARE(ServerTrust::instance().check(url, m_server.certificate()), ServerTrust::Trusted);
    // The certificate (issued for 127.0.0.1) verified through the pinned
    // authority: no error had to be passed over.
    QCOMPARE(session->pinnedOverrides(), 0);
}

void TestOnlineSession::changedCertificateRefused()
{
    QString error;
    QVERIFY2(m_server.makeCertificate("pinned", &error), qPrintable(error));
    // Remember another certificate for this server, then meet the real one.
    QVERIFY(m_server.useCertificate("pinned"));
    // The first run is there to have the "pinned" certificate recorded for this address. After the
    // swap below, the server's usual certificate is the one that does not match.
    OnlineSession *first = newSession(httpsHost(), adminPass);
    QVERIFY(run(*first).reached);
    QVERIFY(m_server.useCertificate("server"));
    m_server.clear();
    // With an admin password required, an accepted connection would lead to a login as well. The
    // empty log at the end thus covers both passwords.
    m_server.configure(QJsonObject{{"admin_password", adminPass}});
    OnlineSession *session = newSession(httpsHost(), adminPass);
    const Outcome refused = run(*session);
    QVERIFY(!refused.reached);
    QCOMPARE(refused.error, ServerTrust::changedMessage(session->apiUrl()));
    // Neither the household nor the admin password reached the impostor.
    QVERIFY(m_server.requests().isEmpty());
}

// The address is typed as a full http URL and the server insists on https, so the session repeats
// the request there by itself.
void TestOnlineSession::switchToHttpsOnce()
{
    m_server.configure(QJsonObject{{"require_https", true}});
    OnlineSession *session = newSession(m_server.httpAddress());
    const Outcome got = run(*session);
    QCOMPARE(got.finishes, 1);
    QVERIFY2(got.reached, qPrintable(got.error));
    QVERIFY(OnlineConfig::parseGetReply(got.body).success);
    const QList<ApiRequest> requests = m_server.requests();
    // Two requests for one get: the first is answered with https_required, the second goes over
    // https with the same body. The caller sees a single result.
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0).scheme, QString("http"));
    QCOMPARE(requests.at(1).scheme, QString("https"));
    QCOMPARE(requests.at(1).path, QString("/api.php"));
    QCOMPARE(requests.at(1).body, requests.at(0).body);
    // The session's own URL has changed too, so later requests start on https.
    // putAfterGetKeepsHttps() relies on this.
    QCOMPARE(session->apiUrl().toString(),
             QString("https://127.0.0.1:%1/api.php").arg(m_server.httpsPort()));
}

void TestOnlineSession::secondHttpsRequiredDelivered()
{
    // The extra key "n" makes this answer differ from the first one, so the comparison of bodies
    // shows which of the two was delivered.
    const QByteArray second = R"({"success":"false","error":"https_required","n":2})";
    m_server.scriptReply(ApiTestServer::failureBody("https_required"), "http");
    m_server.scriptReply(second, "https");
    OnlineSession *session = newSession(m_server.httpAddress());
    const Outcome got = run(*session);
    QCOMPARE(got.finishes, 1);
    QVERIFY(got.reached);
    QCOMPARE(got.body, second);
    // A demand for https that comes over https itself is handed to the caller. Switching again at
    // that point would go round in circles.
    QCOMPARE(m_server.requests().size(), 2);
}

void TestOnlineSession::failedHttpsResendDeliversDemand()
{
    // Listening without a port number lets the system choose a free one. Once the socket is closed
    // nothing answers there, so the https resend fails to connect.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    const QByteArray demand = R"({"success":"false","error":"https_required","why":"first"})";
    m_server.scriptReply(demand, "http");
    OnlineSession *session = newSession(m_server.httpAddress());
    // Replaces the port of the real https server that newSession() has set.
    session->setHttpsPort(port);
    const Outcome got = run(*session);
    QCOMPARE(got.finishes, 1);
    // The outcome counts as reached although the resend failed: the first answer did arrive, and
    // its demand for https tells the user more than a refused connection would.
    QVERIFY(got.reached);
    QVERIFY(got.error.isEmpty());
    QCOMPARE(got.body, demand);
}

// Follows one get through the admin login and then checks that the put after it needs no login.
void TestOnlineSession::adminLoginOncePerRequest()
{
    m_server.configure(QJsonObject{{"admin_password", adminPass}});
    OnlineSession *session = newSession(httpsHost(), adminPass);
    const Outcome got = run(*session);
    QCOMPARE(got.finishes, 1);
    QVERIFY2(OnlineConfig::parseGetReply(got.body).success, got.body.constData());
    const QList<ApiRequest> requests = m_server.requests();
    // The three requests are the get without a session, refused with bad_session, the unlock with
    // the admin password, and the same get again with the session just granted.
    QCOMPARE(requests.size(), 3);
    QCOMPARE(requests.at(0).body, OnlineConfig::getConfigRequest(user, household));
    QCOMPARE(requests.at(1).body, OnlineConfig::adminUnlockRequest(user, household, adminPass));
    // The server is asked for the session it handed out, so the value in the third request is
    // checked against its source and not against the client's own memory.
    const QString granted = m_server.state().value("sessions").toArray().at(0).toString();
    QVERIFY(!granted.isEmpty());
    QCOMPARE(requests.at(2).body, OnlineConfig::getConfigRequest(user, household, granted));
    // The cache entry is filed under the host as it was typed, together with the user.
    QVERIFY(AdminSessionCache::instance().contains(httpsHost(), user));
    QCOMPARE(AdminSessionCache::instance().find(httpsHost(), user).adminSession, granted);

    // The put of the same session sends the session at once.
    m_server.clear();
    QVERIFY(OnlineConfig::parsePutReply(run(*session, true).body).success);
    // One request instead of three: the session from the get is sent along from the start.
    QCOMPARE(m_server.requests().size(), 1);
    QCOMPARE(m_server.requests().at(0).body,
             OnlineConfig::putConfigRequest(user, household, ioText, rulesText, granted));
}

void TestOnlineSession::rememberedSessionAndRelogin()
{
    m_server.configure(QJsonObject{{"admin_password", adminPass}});
    // This run only fills the cache. The sessions made after it are given no admin password and
    // have to find it there.
    QVERIFY(run(*newSession(httpsHost(), adminPass)).reached);
    const QString granted = AdminSessionCache::instance().find(httpsHost(), user).adminSession;
    m_server.clear();

    // A second dialog for the same server and user: no typed password needed.
    OnlineSession *second = newSession(httpsHost());
    QVERIFY(second->hasAdminPassword());
    QVERIFY(OnlineConfig::parseGetReply(run(*second).body).success);
    QCOMPARE(m_server.requests().size(), 1);
    QCOMPARE(m_server.requests().at(0).body, OnlineConfig::getConfigRequest(user, household, granted));

    // The server forgot the session: one login with the remembered password.
    m_server.expireSessions();
    m_server.clear();
    OnlineSession *third = newSession(httpsHost());
    const Outcome got = run(*third);
    QVERIFY(OnlineConfig::parseGetReply(got.body).success);
    const QList<ApiRequest> requests = m_server.requests();
    // The get with the stale session is refused, the remembered password is used for one unlock,
    // and the get goes out again with the new session.
    QCOMPARE(requests.size(), 3);
    QCOMPARE(requests.at(1).body, OnlineConfig::adminUnlockRequest(user, household, adminPass));
    // The new session must have replaced the old one in the cache, or each later dialog would have
    // to log in again.
    QVERIFY(AdminSessionCache::instance().find(httpsHost(), user).adminSession != granted);
}

void TestOnlineSession::wrongAdminPassword()
{
    m_server.configure(QJsonObject{{"admin_password", adminPass}});
    OnlineSession *session = newSession(httpsHost(), "wrong");
    const Outcome got = run(*session);
    QCOMPARE(got.finishes, 1);
    QVERIFY(got.reached);
    QCOMPARE(OnlineConfig::errorCode(got.body), QString("bad_password"));
    QCOMPARE(OnlineConfig::parseGetReply(got.body).error, QString("Wrong admin password."));
    // The get and the failed unlock, and nothing more: a get without a session would only be
    // refused again.
    QCOMPARE(m_server.requests().size(), 2);
    // A rejected password is dropped by the session and kept out of the cache, so it is not
    // offered again by itself. The user has to type a new one.
    QVERIFY(!session->hasAdminPassword());
    QVERIFY(!AdminSessionCache::instance().contains(httpsHost(), user));
    QCOMPARE(AdminSessionCache::instance().size(), 0);
}

void TestOnlineSession::noAdminPasswordKnown()
{
    m_server.configure(QJsonObject{{"admin_password", adminPass}});
    OnlineSession *session = newSession(httpsHost());
    const Outcome got = run(*session);
    // With no admin password typed or remembered there is nothing to log in with, so the refusal
    // is passed on at once. The caller can tell from the code that it must ask for one.
    QCOMPARE(OnlineConfig::errorCode(got.body), QString("bad_session"));
    QCOMPARE(m_server.requests().size(), 1);
}

void TestOnlineSession::sessionRejectedAfterLogin()
{
    // The three scripted answers are used up in order by the get, the unlock and the repeated get.
    // The server grants session S1 and then refuses it.
    m_server.scriptReply(ApiTestServer::failureBody("bad_session"));
    m_server.scriptReply(R"({"success":true,"admin_session":"S1"})");
    m_server.scriptReply(ApiTestServer::failureBody("bad_session"));
    OnlineSession *session = newSession(httpsHost(), adminPass);
    const Outcome got = run(*session);
    QCOMPARE(got.finishes, 1);
    QCOMPARE(got.body, ApiTestServer::failureBody("bad_session"));
    // A second login would be sent after the result was reported, so the test waits a little
    // before it counts the requests.
    QTest::qWait(200);
    QCOMPARE(m_server.requests().size(), 3);
    QCOMPARE(m_server.requests().at(2).body, OnlineConfig::getConfigRequest(user, household, "S1"));
    // A password whose session is refused straight away is forgotten like a wrong one, in the
    // session and in the cache.
    QVERIFY(!session->hasAdminPassword());
    QCOMPARE(AdminSessionCache::instance().size(), 0);
}

void TestOnlineSession::loginWithoutSession()
{
    // The login succeeds, but its answer holds no admin_session, so there is nothing to repeat the
    // get with.
    m_server.scriptReply(ApiTestServer::failureBody("bad_session"));
    m_server.scriptReply(R"({"success":true})");
    OnlineSession *session = newSession(httpsHost(), adminPass);
    const Outcome got = run(*session);
    // This body did not come from the server. The session makes it up in the form of a server
    // failure, so the caller gets a message through the same errorMessage() path as for real
    // codes.
    QCOMPARE(got.body, QByteArray(R"({"success":"false","error":"no_admin_session"})"));
    QCOMPARE(m_server.requests().size(), 2);
}

void TestOnlineSession::adminPasswordOnlyOverHttps()
{
    // Typed as a full http address, with an admin password and a remembered session.
    m_server.configure(QJsonObject{{"admin_password", adminPass}});
    // Stored under the full http address, because the cache compares hosts as they were typed.
    // With this entry the session holds admin secrets before its first request.
    AdminSessionCache::instance().store(m_server.httpAddress(), user, adminPass, "old-session");
    OnlineSession *session = newSession(m_server.httpAddress());
    QVERIFY(session->hasAdminSession());
    const Outcome got = run(*session);
    QVERIFY2(OnlineConfig::parseGetReply(got.body).success, got.body.constData());
    const QList<ApiRequest> requests = m_server.requests();
    // The get over http goes without the remembered session and is refused, the unlock goes over
    // https, and the repeated get carries the new session, also over https.
    QCOMPARE(requests.size(), 3);
    // Looks through whatever went over http, so the rule holds even if the number or order of the
    // requests changes one day.
    for (const ApiRequest &r : requests) {
        if (r.scheme != "http")
            continue;
        QVERIFY(!r.body.contains("admin_session"));
        QVERIFY(!r.body.contains("admin_pass"));
        QVERIFY(!r.body.contains(adminPass.toUtf8()));
    }
    QCOMPARE(requests.at(0).scheme, QString("http"));
    QCOMPARE(requests.at(1).scheme, QString("https"));
    QCOMPARE(requests.at(1).body, OnlineConfig::adminUnlockRequest(user, household, adminPass));
}

void TestOnlineSession::failures_data()
{
    // The answer column is a script for the test server: status, headers and body to send, or an
    // instruction such as closing the connection.
    QTest::addColumn<QJsonObject>("answer");
    QTest::addColumn<bool>("reached");
    // The status decides before the body does: the text would read as success, yet a 500 is
    // reported as a network failure.
    QTest::newRow("500") << QJsonObject{{"status", 500}, {"body", R"({"success":true})"}} << false;
    QTest::newRow("404") << QJsonObject{{"status", 404}, {"body", "not here"}} << false;
    QTest::newRow("403") << QJsonObject{{"status", 403}, {"body", ""}} << false;
    // A redirect is not followed. Its page is handed over like any other body and then fails to
    // parse as a reply. The Location points away from the test server, so the log would not show a
    // request sent there.
    QTest::newRow("redirect not followed")
        << QJsonObject{{"status", 302},
                       {"headers", QJsonObject{{"Location", "http://127.0.0.1:9/api.php"}}},
                       {"body", "<html>moved</html>"}}
        << true;
    // Sent as base64 because a NUL and the byte 0xff cannot be written into a JSON string of the
    // script.
    QTest::newRow("garbage") << QJsonObject{{"status", 200}, {"body_b64", QString(QByteArray("\x00\xff{{", 4).toBase64())}} << true;
    QTest::newRow("web page") << QJsonObject{{"status", 200}, {"body", "<html>Login</html>"},
                                             {"headers", QJsonObject{{"Content-Type", "text/html"}}}}
                              << true;
    QTest::newRow("json array") << QJsonObject{{"status", 200}, {"body", "[true]"}} << true;
    QTest::newRow("connection dropped") << QJsonObject{{"close", true}} << false;
}

void TestOnlineSession::failures()
{
    QFETCH(QJsonObject, answer);
    QFETCH(bool, reached);
    m_server.script(answer);
    OnlineSession *session = newSession(m_server.httpAddress());
    const Outcome got = run(*session);
    QCOMPARE(got.finishes, 1);
    QCOMPARE(got.reached, reached);
    // Two kinds of failure: either a body arrived that holds no usable reply, and then the parser
    // gives no text, or no body is delivered and the session supplies the text.
    if (reached) {
        QVERIFY(got.error.isEmpty());
        const OnlineConfig::GetReply reply = OnlineConfig::parseGetReply(got.body);
        QVERIFY(!reply.success);
        QVERIFY(reply.error.isEmpty());
    } else {
        QVERIFY(got.body.isEmpty());
        QVERIFY(!got.error.isEmpty());
    }
    // A failure is reported, never sent again.
    QCOMPARE(m_server.requests().size(), 1);
}

void TestOnlineSession::inactivityTimeout()
{
    // The defaults are 2 minutes without activity, 10 minutes in total and 64 MiB, which is
    // 67108864 bytes. The cast is there because QCOMPARE needs the same type on both sides.
    OnlineSession plain;
    QCOMPARE(plain.inactivityTimeout(), 120000);
    QCOMPARE(plain.totalTimeout(), 600000);
    QCOMPARE(plain.maxReplySize(), qint64(64 * 1024 * 1024));
    m_server.script(QJsonObject{{"stall", 5}, {"body", R"({"success":true})"}});
    OnlineSession *session = newSession(m_server.httpAddress());
    session->setInactivityTimeout(600);
    const Outcome got = run(*session);
    QCOMPARE(got.finishes, 1);
    QVERIFY(!got.reached);
    // The limit of 600 ms appears as 1 s in the message, as whole seconds are shown. The 5 s stall
    // is long enough for the limit to strike first.
    QVERIFY2(got.error == "The server did not answer within 1 s: the request was stopped. Check the address "
                               "and that the server is running, then try again.",
             qPrintable(got.error));
    QVERIFY(!session->isBusy());

    // A dialog closed while its request is in flight drops it quietly.
    m_server.script(QJsonObject{{"stall", 2}, {"body", R"({"success":true})"}});
    // Made by hand and not through newSession(), because the test deletes it itself. In m_sessions
    // it would be deleted a second time.
    auto *closing = new OnlineSession;
    closing->setHost(m_server.httpAddress());
    closing->setCredentials(user, household, adminPass);
    int finished = 0;
    connect(closing, &OnlineSession::getFinished, this, [&finished] { ++finished; });
    closing->get();
    // Long enough for the request to be under way, yet far below the 2 s stall, so the session is
    // still busy when it is deleted.
    QTest::qWait(100);
    QVERIFY(closing->isBusy());
    delete closing;
    QTest::qWait(100);
    // The session is deleted with its request open, and its finished signal must not fire, neither
    // from the destructor nor afterwards.
    QCOMPARE(finished, 0);
}

void TestOnlineSession::loginTimeout()
{
    // The get is answered at once and only the unlock stalls, so it is the login's own limit of
    // 500 ms that ends the run. The inactivity limit still has its default of 2 minutes.
    m_server.scriptReply(ApiTestServer::failureBody("bad_session"));
    m_server.script(QJsonObject{{"stall", 5}, {"body", R"({"success":true,"admin_session":"x"})"}});
    OnlineSession *session = newSession(httpsHost(), adminPass);
    session->setLoginTimeout(500);
    const Outcome got = run(*session);
    QVERIFY(!got.reached);
    QVERIFY(!got.error.isEmpty());
}

void TestOnlineSession::putAfterGetKeepsHttps()
{
    m_server.configure(QJsonObject{{"require_https", true}});
    OnlineSession *session = newSession(m_server.httpAddress());
    QVERIFY(OnlineConfig::parseGetReply(run(*session).body).success);
    m_server.clear();
    // Once switched, the put may switch again if the server asks; here it goes to https at once.
    const Outcome sent = run(*session, true);
    QCOMPARE(sent.finishes, 1);
    QVERIFY(OnlineConfig::parsePutReply(sent.body).success);
    // After the get moved to https, the put no longer tries http first, which saves a refused
    // request.
    QCOMPARE(m_server.requests().size(), 1);
    QCOMPARE(m_server.requests().at(0).scheme, QString("https"));
    // Setting the same host again keeps the switch; a new host starts over.
    session->setHost(m_server.httpAddress());
    QCOMPARE(session->apiUrl().scheme(), QString("https"));
    session->setHost(httpsHost());
    QCOMPARE(session->apiUrl().toString(), QString("https://%1/api.php").arg(httpsHost()));
}

void TestOnlineSession::credentialsAndCache()
{
    AdminSessionCache &cache = AdminSessionCache::instance();
    // The arguments are host, user, admin password and admin session.
    cache.store("box", "alice", "pw-a", "sess-a");
    // Another user for the server drops the entry.
    OnlineSession session;
    session.setHost("box");
    session.setCredentials("bob", "x", QString());
    QVERIFY(!session.hasAdminPassword());
    // The cache holds one entry per host. When bob's credentials are set for the same host,
    // alice's entry is removed as a whole, password included.
    QCOMPARE(cache.size(), 0);

    cache.store("box", "alice", "pw-a", "sess-a");
    OnlineSession alice;
    alice.setHost("box");
    alice.setCredentials("alice", "x", QString());
    QVERIFY(alice.hasAdminPassword());
    QVERIFY(alice.hasAdminSession());
    // A typed password that differs from the cached one forgets the session.
    alice.setCredentials("alice", "x", "pw-b");
    QVERIFY(alice.hasAdminPassword());
    QVERIFY(!alice.hasAdminSession());
    // Hosts are compared exactly.
    QVERIFY(!cache.contains("Box", "alice"));
    // Typing a different password did not remove the cache entry itself; only forgetServer() below
    // does that.
    QVERIFY(cache.contains("box", "alice"));
    OnlineSession::forgetServer("box");
    QVERIFY(!cache.contains("box", "alice"));
}

void TestOnlineSession::cacheKeepsOwnCopies()
{
    // A cache of its own, not the shared instance, so the sizes and entries depend on this test
    // alone.
    AdminSessionCache cache;
    // Put together at run time, so the text has its own buffer on the heap. QString shares such
    // buffers between copies, and wiping a shared one would show in the cache if store() kept no
    // copy of its own.
    QString password = QStringLiteral("pass-") + QString::number(42);
    cache.store("h", "u", password, "s");
    wipeString(password);
    QVERIFY(password.isEmpty());
    AdminSessionCache::Entry entry = cache.find("h", "u");
    QCOMPARE(entry.adminPassword, QString("pass-42"));
    // An entry answers only to its user: for another one find() returns empty fields instead of
    // failing.
    QCOMPARE(cache.find("h", "other").adminPassword, QString());
    // Wiping the caller's copy never touches the cache, nor the reverse.
    wipeString(entry.adminPassword);
    QCOMPARE(cache.find("h", "u").adminPassword, QString("pass-42"));
    // Held across dropSession() to show that a value already handed out stays intact while the
    // cache wipes its own.
    QString held = cache.find("h", "u").adminSession;
    cache.dropSession("h");
    QCOMPARE(held, QString("s"));
    QVERIFY(cache.find("h", "u").adminSession.isEmpty());
    // dropSession() takes only the session. The entry and its password stay, which is what makes
    // the new login in rememberedSessionAndRelogin() possible.
    QVERIFY(cache.contains("h", "u"));
    // The same password again keeps it; a new session replaces the old one.
    cache.store("h", "u", "pass-42", "s2");
    QCOMPARE(cache.find("h", "u").adminSession, QString("s2"));
    cache.remove("h");
    QVERIFY(!cache.contains("h", "u"));
    cache.store("a", "u", "p", "s");
    cache.store("b", "u", "p", "s");
    cache.clear();
    QCOMPARE(cache.size(), 0);

    // The same rule for SecretString: a copy has its own storage, so wiping the original leaves it
    // readable.
    SecretString secret(QStringLiteral("abc"));
    SecretString copy = secret;
    secret.wipe();
    QVERIFY(secret.isEmpty());
    QCOMPARE(copy.toString(), QString("abc"));
    QVERIFY(copy.equals("abc"));
}

void TestOnlineSession::serverErrorsDelivered_data()
{
    // The rows hold failures for which the session does nothing by itself: it passes the answer
    // on, and the text column is what the parser makes of it.
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("text");
    QTest::newRow("internal") << QByteArray(R"({"success":"false","error":"internal"})")
                              << "Internal server error. The details are in the havrel_server log.";
    QTest::newRow("rate_limited")
        << QByteArray(R"({"success":false,"error":"rate_limited","retry_after":"12"})")
        << "Too many attempts, try again in 12 s.";
    QTest::newRow("upgrade_in_progress")
        << QByteArray(R"({"success":"false","error":"upgrade_in_progress"})")
        << "An update is already in progress on this box.";
    QTest::newRow("admin_unavailable")
        << QByteArray(R"({"success":"false","error":"admin_unavailable"})")
        << "Administration is unavailable (havrel-container cannot be reached; it is only "
           "available on Havrel OS). Try again in a moment.";
    QTest::newRow("not_allowed") << QByteArray(R"({"success":"false","error":"not_allowed","msg":"Locked."})")
                                 << "Locked.";
    QTest::newRow("unknown") << QByteArray(R"({"success":"false","error":"disk_full"})")
                             << "disk_full";
    // A failure without a code is still delivered as reached, with an empty text.
    QTest::newRow("no code") << QByteArray(R"({"success":"false"})") << "";
}

void TestOnlineSession::serverErrorsDelivered()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, text);
    m_server.scriptReply(reply);
    // An admin password is at hand, so a login would be possible. The single request counted below
    // shows that these codes do not set one off.
    OnlineSession *session = newSession(httpsHost(), adminPass);
    const Outcome got = run(*session, true);
    QCOMPARE(got.finishes, 1);
    QVERIFY(got.reached);
    QCOMPARE(got.body, reply);
    const OnlineConfig::PutReply parsed = OnlineConfig::parsePutReply(got.body);
    QVERIFY(!parsed.success);
    QCOMPARE(parsed.error, text);
    // No follow-up request for codes that ask for none.
    QCOMPARE(m_server.requests().size(), 1);
    // Only codes about the admin login cost the password. After an unrelated failure the user can
    // try again without typing it.
    QVERIFY(session->hasAdminPassword());
}

void TestOnlineSession::changedCertificateAfterHttpsDemand()
{
    // The https resend meets another certificate: the refusal is what the
    // user is told, not the earlier demand for https.
    QString error;
    QVERIFY2(m_server.makeCertificate("intruder", &error), qPrintable(error));
    QVERIFY(m_server.useCertificate("intruder"));
    // This run records the "intruder" certificate as the known one. The usual certificate that
    // comes back afterwards is then the changed one.
    OnlineSession *first = newSession(httpsHost());
    QVERIFY(run(*first).reached);
    QVERIFY(m_server.useCertificate("server"));
    m_server.clear();
    m_server.configure(QJsonObject{{"require_https", true}});
    OnlineSession *session = newSession(m_server.httpAddress());
    const Outcome got = run(*session);
    QVERIFY(!got.reached);
    QCOMPARE(got.error, ServerTrust::changedMessage(session->apiUrl()));
    // The log holds just the http request. The https connection was refused at the certificate, so
    // the request was not repeated there.
    QCOMPARE(m_server.requests().size(), 1);
    QCOMPARE(m_server.requests().at(0).scheme, QString("http"));
}

// Uses trust stores with their default backend, unlike the other tests, which work on the memory
// backend set in init().
void TestOnlineSession::trustKeptInSettings()
{
    // The default store keeps one certificate per server in the settings.
    ServerTrust trust;
    // Two endpoints on one host: port 8443, and the https default port. Trust is kept per host and
    // port, so they are separate entries.
    const QUrl url("https://10.0.0.5:8443/api.php");
    const QUrl switched("https://10.0.0.5/api.php");
    QCOMPARE(trust.check(url, m_server.certificate()), ServerTrust::FirstUse);
    trust.pin(url, m_server.certificate());
    trust.pin(switched, m_server.certificate());
    QCOMPARE(trust.check(url, m_server.certificate()), ServerTrust::Trusted);
    // The default port is written out in the key, so an address with :443 and one without a port
    // come to the same entry.
    QCOMPARE(ServerTrust::endpointKey(switched), QString("10.0.0.5:443"));
    QVERIFY(AppSettings::instance()->settings().allKeys().filter("server_certs").size() == 2);
    // A second store that was told nothing. It can know the certificates only by reading them from
    // the settings.
    ServerTrust reread;
    QCOMPARE(reread.check(url, m_server.certificate()), ServerTrust::Trusted);
    // An endpoint with a certificate on record and none shown counts as changed, not as first use,
    // so a missing certificate cannot be taken for a new server.
    QCOMPARE(reread.check(url, QSslCertificate()), ServerTrust::Changed);
    // Each typed address forgets the endpoints it is reached at.
    reread.forgetServer("10.0.0.5:8443");
    QCOMPARE(reread.check(url, m_server.certificate()), ServerTrust::FirstUse);
    QCOMPARE(reread.check(switched, m_server.certificate()), ServerTrust::Trusted);
    // An http address also stands for the https address the session would switch to, here port
    // 443, so forgetting it removes that entry.
    reread.forgetServer("http://10.0.0.5/api.php");
    QCOMPARE(reread.check(switched, m_server.certificate()), ServerTrust::FirstUse);
    QVERIFY(AppSettings::instance()->settings().allKeys().filter("server_certs").isEmpty());
}

namespace {

// Script for an answer sent byte for byte, with the status line and headers written by the test.
// Without stallAfter the server closes the connection after the bytes; with it the connection
// stays open for a while, so the client has to give up by itself.
QJsonObject raw(const QByteArray &bytes, double stallAfter = 0)
{
    QJsonObject answer{{"raw_b64", QString::fromLatin1(bytes.toBase64())}};
    if (stallAfter > 0)
        answer.insert("stall_after", stallAfter);
    return answer;
}

// These texts contain the limits set in hostileAnswers(): 600 ms shown as 1 s, 1000000 bytes, and
// 2000 ms shown as 2 s. A change of a limit there needs a change here.
const QString inactivityText = QStringLiteral(
    "The server did not answer within 1 s: the request was stopped. Check the address and that "
    "the server is running, then try again.");
const QString tooLargeText = QStringLiteral(
    "The server's answer is larger than the 1000000 bytes an answer may hold: the request was "
    "stopped.");
const QString tooLongText = QStringLiteral(
    "The server took more than 2 s to answer: the request was stopped. Try again later.");
const QString closedEarlyText = QStringLiteral("The connection closed before the whole answer arrived.");
const QString badAnswerText = QStringLiteral("The server's answer is not an HTTP answer that can be read.");

} // namespace

void TestOnlineSession::hostileAnswers_data()
{
    // error: the exact network error text; "*" any non-empty one; empty: a
    // body is delivered that reads as a failure.
    QTest::addColumn<bool>("https");
    QTest::addColumn<QJsonObject>("answer");
    QTest::addColumn<QString>("error");
    QTest::newRow("stall after the headers")
        << false << raw("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 40\r\n\r\n", 5)
        << inactivityText;
    QTest::newRow("stall inside the body")
        << true << raw("HTTP/1.1 200 OK\r\nContent-Length: 40\r\n\r\n{\"success\":", 5) << inactivityText;
    QTest::newRow("body that never ends") << false << QJsonObject{{"endless", 65536}} << tooLargeText;
    // The declared length is over the limit, so the request ends on the header alone. Waiting for
    // the bytes would end in the inactivity text instead, as just one byte follows.
    QTest::newRow("huge declared length")
        << false << raw("HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\n{", 5) << tooLargeText;
    // The chunk claims 0x7fffffff, that is 2147483647 bytes. Which limit strikes is left open; the
    // answer must end in some error and not in a huge allocation or a long wait.
    QTest::newRow("huge chunk")
        << true << raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n7fffffff\r\n{", 5)
        << QString("*");
    // Data keeps arriving, so the inactivity limit starts again each time. Only the limit on the
    // whole request can stop this one.
    QTest::newRow("trickled body") << false << QJsonObject{{"trickle", 0.2}} << tooLongText;
    // The chunk promises 0x20, that is 32 bytes, but 23 arrive before the connection closes.
    QTest::newRow("chunked cut short")
        << false << raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n20\r\n{\"success\":true,\"config")
        << closedEarlyText;
    // The chunk is whole, 0x10 or 16 bytes, and its text would read as success. Without the
    // closing chunk of size 0 the answer still counts as cut short.
    QTest::newRow("chunked without its last chunk")
        << true << raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10\r\n{\"success\":true}\r\n")
        << closedEarlyText;
    // The 16 bytes that arrive are a complete success reply, but 400 were announced. A closed
    // connection must not turn part of an answer into a success.
    QTest::newRow("shorter than its length")
        << true << raw("HTTP/1.1 200 OK\r\nContent-Length: 400\r\n\r\n{\"success\":true}") << closedEarlyText;
    QTest::newRow("closed inside the headers")
        << false << raw("HTTP/1.1 200 OK\r\nContent-Len") << closedEarlyText;
    QTest::newRow("not http at all") << false << raw("{\"success\":true}\r\n") << badAnswerText;
    QTest::newRow("bad status line") << true << raw("HTTP/1.1 abc\r\n\r\n{\"success\":true}") << badAnswerText;
    QTest::newRow("bad chunk size")
        << false << raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n{}\r\n0\r\n\r\n")
        << badAnswerText;
    // Sizes that a number parser would take: hex digits only, and a bound on the
    // value (past it, a sum of digits would wrap round to a small size).
    for (const char *size : {"0x10", "+10", "10000000000000010"}) {
        // A lenient parser would read all three as 16, which is just the length of the body that
        // follows. The last has 17 digits and is 2^64 + 16, so in 64 bits it would wrap round to
        // 16.
        QTest::addRow("chunk size %s", size)
            << false
            << raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + QByteArray(size)
                   + "\r\n{\"success\":true}\r\n0\r\n\r\n")
            << badAnswerText;
    }
    // With lengths 2 and 3 it is unclear where the body ends. The answer is refused, even though
    // the first length fits the two bytes sent.
    QTest::newRow("two lengths")
        << false << raw("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\n{}") << badAnswerText;
    QTest::newRow("endless header line")
        << true << raw("HTTP/1.1 200 OK\r\nX-Pad: " + QByteArray(20000, 'a') + "\r\n\r\n{}") << badAnswerText;
    // As in failures_data(), a redirect ends the exchange. Its answer is delivered and does not
    // read as success, so no password follows the Location to another scheme or host.
    QTest::newRow("redirect from https to http")
        << true << QJsonObject{{"status", 301}, {"headers", QJsonObject{{"Location", "http://127.0.0.1:9/api.php"}}}}
        << QString();
    QTest::newRow("redirect to another host")
        << true << QJsonObject{{"status", 307}, {"headers", QJsonObject{{"Location", "https://127.0.0.2:9/api.php"}}}}
        << QString();
    QTest::newRow("not modified") << false << QJsonObject{{"status", 304}} << QString();
    // Values of the wrong type must not be converted: the number 1 is not success, so the reply is
    // a failure whatever else it holds.
    QTest::newRow("numbers as strings")
        << false << QJsonObject{{"body", R"({"success":1,"config_files":{"io.xml":1,"rules.xml":2},"io_format":"2"})"}}
        << QString();
    QTest::newRow("array of objects") << true << QJsonObject{{"body", R"([{"success":true}])"}} << QString();
    // 5000 arrays inside each other try the parser's handling of depth. The value of success would
    // be an array in any case, so the reply can only be a failure.
    QTest::newRow("deeply nested")
        << false << QJsonObject{{"body", QString("{\"success\":") + QString(5000, '[') + QString(5000, ']') + "}"}}
        << QString();
    // 1e999 does not fit a double. The reply has success:true next to it and must still read as a
    // failure, so one bad number spoils the whole document.
    QTest::newRow("huge number")
        << false << QJsonObject{{"body", R"({"success":true,"io_format":1e999})"}} << QString();
}

void TestOnlineSession::hostileAnswers()
{
    QFETCH(bool, https);
    QFETCH(QJsonObject, answer);
    QFETCH(QString, error);
    m_server.script(answer);
    // The admin password is given on purpose: a login would be possible, and the loop at the end
    // checks that no answer brought one about.
    OnlineSession *session = newSession(https ? httpsHost() : m_server.httpAddress(), adminPass);
    // Small limits keep the rows short. Inactivity is set well below the total, so a silent server
    // and one that sends slowly end with different texts.
    session->setInactivityTimeout(600);
    session->setTotalTimeout(2000);
    session->setMaxReplySize(1000000);
    const Outcome got = run(*session);
    QCOMPARE(got.finishes, 1);
    QVERIFY(!session->isBusy());
    // An empty error column stands for an answer that is readable as HTTP but not as a successful
    // reply. The other rows must deliver no body at all, not even the part that arrived.
    if (error.isEmpty()) {
        QVERIFY2(got.reached, qPrintable(got.error));
        QVERIFY(!OnlineConfig::parseGetReply(got.body).success);
    } else {
        QVERIFY(!got.reached);
        QVERIFY(got.body.isEmpty());
        if (error == "*")
            QVERIFY(!got.error.isEmpty());
        else
            QCOMPARE(got.error, error);
    }
    // Nothing followed: no redirect, no retry, no login.
    const QList<ApiRequest> requests = m_server.requests();
    QCOMPARE(requests.size(), 1);
    for (const ApiRequest &r : requests) {
        QCOMPARE(r.scheme, QString(https ? "https" : "http"));
        QVERIFY(!r.body.contains("admin_pass"));
    }
}

void TestOnlineSession::framedAnswersRead_data()
{
    QTest::addColumn<bool>("https");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("body");
    // This text is 29 bytes long. The lengths and chunk sizes below are worked out from that, so
    // they must change with it.
    const QByteArray json = R"({"success":false,"error":"x"})";
    // Chunk b is 11 bytes and chunk 12 is 18, together 29. The extension after the semicolon, the
    // space after the size and the trailer line are skipped, and neither the header name nor its
    // value depends on case.
    QTest::newRow("chunks with extension and trailer")
        << true
        << QByteArray("HTTP/1.1 200 OK\r\ntransfer-encoding: Chunked\r\n\r\n"
                      "b;name=v\r\n{\"success\":\r\n12 \r\nfalse,\"error\":\"x\"}\r\n0\r\nX-Sum: 1\r\n\r\n")
        << json;
    // 1D is 29. Leading zeros do not make a size too large, and a last chunk written as 0000 ends
    // the body like a single 0.
    QTest::newRow("zero-padded chunk size")
        << false
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n000000000000001D ; x\r\n") + json
               + "\r\n0000\r\n\r\n"
        << json;
    // The body ends after the announced 29 bytes; what follows on the connection is not part of
    // it.
    QTest::newRow("length, then more bytes")
        << false << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 29\r\n\r\n") + json + "garbage" << json;
    // With neither a length nor chunks the close marks the end of the body, so here a closed
    // connection is no error.
    QTest::newRow("no length: up to the close")
        << true << QByteArray("HTTP/1.0 200 OK\r\nContent-Type: application/json\r\n\r\n") + json << json;
    // An answer with status 100 comes ahead of the real one. It must be skipped and not be taken
    // for a final answer without a body.
    QTest::newRow("interim answer first")
        << false
        << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 29\r\n\r\n") + json
        << json;
    QTest::newRow("bare line feeds") << false << QByteArray("HTTP/1.1 200 OK\nContent-Length: 29\n\n") + json << json;
}

void TestOnlineSession::framedAnswersRead()
{
    QFETCH(bool, https);
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, body);
    // No stall is given, so the server closes after the bytes. Only the row without a length
    // depends on that close.
    m_server.script(raw(answer));
    OnlineSession *session = newSession(https ? httpsHost() : m_server.httpAddress());
    const Outcome got = run(*session);
    QCOMPARE(got.finishes, 1);
    QVERIFY2(got.reached, qPrintable(got.error));
    // The delivered body is the bare JSON, free of chunk sizes, extensions, trailers and surplus
    // bytes.
    QCOMPARE(got.body, body);
    QCOMPARE(m_server.requests().size(), 1);
}

QTEST_MAIN(TestOnlineSession)
#include "tst_onlinesession.moc"

/*
 * Runs a Python web server as a child process and steers it with lines of JSON: command() writes
 * one object to its standard input and reads one line back, and the calls built on it fill in that
 * object or unpack the reply. start() has to succeed first, because command() returns an empty
 * object when no process runs. Replies are matched to commands by order alone, so everything goes
 * through command() except the quit that stop() writes. Certificates and keys are files in m_dir,
 * found again by the name they were made under.
 */
#include "apitestserver.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QtCore/qtestsupport_core.h>

namespace {

QString scriptPath()
{
    // __FILE__ is relative when the compiler cache rewrites paths: name the folder.
    return QStringLiteral(HAVREL_SOURCE_DIR "/tests/peers/havrel_api_server.py");
}

} // namespace

// Names are compared without regard to case, as HTTP requires, and the first match wins when a
// header is repeated. A missing header and an empty one both give an empty value; hasHeader tells
// them apart.
QByteArray ApiRequest::header(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return QByteArray();
}

bool ApiRequest::hasHeader(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

ApiTestServer::ApiTestServer() = default;

ApiTestServer::~ApiTestServer()
{
    stop();
}

bool ApiTestServer::runOpenssl(const QString &name, QString *error)
{
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty()) {
        *error = QStringLiteral("openssl is not installed");
        return false;
    }
    QProcess p;
    p.start(openssl, {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                      QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                      QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                      QStringLiteral("-keyout"), m_dir.filePath(name + QStringLiteral(".key")),
                      QStringLiteral("-out"), m_dir.filePath(name + QStringLiteral(".pem")),
                      QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                      QStringLiteral("/CN=havrel-test-") + name, QStringLiteral("-addext"),
                      QStringLiteral("subjectAltName=IP:127.0.0.1")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        *error = QStringLiteral("openssl failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
        return false;
    }
    return true;
}

bool ApiTestServer::makeCertificate(const QString &name, QString *error)
{
    return runOpenssl(name, error);
}

bool ApiTestServer::useCertificate(const QString &name)
{
    QJsonObject c;
    c.insert(QStringLiteral("cmd"), QStringLiteral("set_cert"));
    c.insert(QStringLiteral("cert"), m_dir.filePath(name + QStringLiteral(".pem")));
    c.insert(QStringLiteral("key"), m_dir.filePath(name + QStringLiteral(".key")));
    return command(c).value(QStringLiteral("ok")).toBool();
}

bool ApiTestServer::start(QString *error)
{
    // A null error is allowed: the messages below and runOpenssl write through the pointer without
    // a check, so it is pointed at a local.
    QString ignored;
    if (!error)
        error = &ignored;
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    if (!QFileInfo::exists(QStringLiteral("/usr/bin/python3"))) {
        *error = QStringLiteral("/usr/bin/python3 is not installed");
        return false;
    }
    if (!runOpenssl(QStringLiteral("server"), error))
        return false;
    QFile pem(m_dir.filePath(QStringLiteral("server.pem")));
    if (pem.open(QIODevice::ReadOnly))
        m_certificate = QSslCertificate(pem.readAll(), QSsl::Pem);

    // Standard output carries the protocol lines, so error output is kept apart and read only for
    // the failure message.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    {scriptPath(), QStringLiteral("--cert"), m_dir.filePath(QStringLiteral("server.pem")),
                     QStringLiteral("--key"), m_dir.filePath(QStringLiteral("server.key")),
                     QStringLiteral("--lifetime"), QStringLiteral("600")});
    if (!m_process.waitForStarted(10000)) {
        *error = QStringLiteral("the API server does not start: ") + m_process.errorString();
        return false;
    }
    // One waitForReadyRead may bring only part of a line, so the loop goes on until a whole one is
    // there, each wait getting what is left of the 15 seconds.
    QDeadlineTimer deadline(15000);
    while (!m_process.canReadLine() && !deadline.hasExpired()) {
        if (!m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            break;
    }
    const QByteArray line = m_process.readLine().trimmed();
    const QList<QByteArray> parts = line.split(' ');
    // The first line has to be READY, the HTTP port and the HTTPS port: READY 40001 40002 splits
    // into three parts. A script that exits early leaves an empty line, which is a single part.
    if (parts.size() != 3 || parts.at(0) != "READY") {
        *error = QStringLiteral("the API server did not come up: ")
                 + QString::fromLocal8Bit(line + m_process.readAllStandardError());
        stop();
        return false;
    }
    m_httpPort = quint16(parts.at(1).toUInt());
    m_httpsPort = quint16(parts.at(2).toUInt());
    return m_httpPort && m_httpsPort;
}

void ApiTestServer::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Quit is asked for first, and closing the channel gives end of input as well; a script still
    // running after 5 seconds is killed.
    m_process.write("{\"cmd\":\"quit\"}\n");
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

QString ApiTestServer::httpAddress() const
{
    return QStringLiteral("http://127.0.0.1:%1/api.php").arg(m_httpPort);
}

QString ApiTestServer::httpsAddress() const
{
    return QStringLiteral("https://127.0.0.1:%1/api.php").arg(m_httpsPort);
}

QJsonObject ApiTestServer::command(const QJsonObject &command)
{
    if (m_process.state() != QProcess::Running)
        return {};
    // Compact JSON has no line breaks, so the newline added here is the only one and marks the end
    // of the command.
    m_process.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
    m_process.waitForBytesWritten(5000);
    QDeadlineTimer deadline(10000);
    while (!m_process.canReadLine() && !deadline.hasExpired()) {
        if (!m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            break;
    }
    return QJsonDocument::fromJson(m_process.readLine()).object();
}

void ApiTestServer::configure(const QJsonObject &settings)
{
    QJsonObject c = settings;
    c.insert(QStringLiteral("cmd"), QStringLiteral("configure"));
    command(c);
}

void ApiTestServer::script(const QJsonObject &answer)
{
    QJsonObject c;
    c.insert(QStringLiteral("cmd"), QStringLiteral("script"));
    c.insert(QStringLiteral("responses"), QJsonArray{answer});
    command(c);
}

void ApiTestServer::scriptReply(const QByteArray &body, const QString &scheme)
{
    QJsonObject answer;
    answer.insert(QStringLiteral("status"), 200);
    // Base64 carries bytes that are not valid UTF-8 through the JSON unchanged.
    answer.insert(QStringLiteral("body_b64"), QString::fromLatin1(body.toBase64()));
    if (!scheme.isEmpty())
        answer.insert(QStringLiteral("scheme"), scheme);
    script(answer);
}

void ApiTestServer::expireSessions()
{
    command(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("expire_sessions")}});
}

void ApiTestServer::clear()
{
    // A client gone since (an earlier test's dialog, say) may have sent a request
    // that the server has not read yet; read after the clear, it would count for the
    // next test. So every connection that reached the server is first recorded or
    // given up. Events run meanwhile, for a live client still writing its request.
    const QJsonObject settle{{QStringLiteral("cmd"), QStringLiteral("settle")}};
    // Each pass sends settle again until the reply says settled. Without a running server that
    // reply never comes, so clear() then takes the full 30 seconds; after the warning it clears
    // all the same.
    if (!QTest::qWaitFor([&] { return command(settle).value(QStringLiteral("settled")).toBool(); }, 30000))
        qWarning("ApiTestServer: requests from before the clear are still coming in");
    command(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clear")}});
}

QJsonObject ApiTestServer::state()
{
    return command(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("state")}});
}

QList<ApiRequest> ApiTestServer::requests()
{
    QList<ApiRequest> result;
    const QJsonArray list = command(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("requests")}})
                                .value(QStringLiteral("requests"))
                                .toArray();
    for (const QJsonValue &v : list) {
        const QJsonObject o = v.toObject();
        ApiRequest r;
        r.scheme = o.value(QStringLiteral("scheme")).toString();
        r.method = o.value(QStringLiteral("method")).toString();
        r.path = o.value(QStringLiteral("path")).toString();
        for (const QJsonValue &h : o.value(QStringLiteral("headers")).toArray()) {
            const QJsonArray pair = h.toArray();
            r.headers.append({pair.at(0).toString().toUtf8(), pair.at(1).toString().toUtf8()});
        }
        r.body = QByteArray::fromBase64(o.value(QStringLiteral("body_b64")).toString().toLatin1());
        result.append(r);
    }
    return result;
}

// success is the text false, not a JSON boolean. The code is put in without escaping, so it must
// hold no quote or backslash.
QByteArray ApiTestServer::failureBody(const QString &code)
{
    return QByteArray("{\"success\":\"false\",\"error\":\"") + code.toUtf8() + "\"}";
}

// Changes the process-wide default, so only connections set up from that default afterwards accept
// the certificate. Call it after start(), which loads m_certificate; one made under another name
// by makeCertificate is not covered.
void ApiTestServer::trustCertificate() const
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificate(m_certificate);
    QSslConfiguration::setDefaultConfiguration(tls);
}

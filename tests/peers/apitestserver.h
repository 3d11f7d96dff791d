#pragma once

// The server's web API for tests: runs tests/peers/havrel_api_server.py with
// Debian's Python on two ephemeral ports of 127.0.0.1 (plain HTTP and HTTPS),
// with a self-signed certificate for IP 127.0.0.1 made here with openssl.
// Commands are sent on the script's standard input and answered line by
// line; every request the server received can be read back whole.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QSslCertificate>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

struct ApiRequest
{
    QString scheme;
    QString method;
    QString path;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
};

class ApiTestServer
{
public:
    ApiTestServer();
    ~ApiTestServer();

    // Makes the certificate and starts the server; false with a reason when
    // openssl or /usr/bin/python3 is missing or the server does not come up.
    bool start(QString *error);
    void stop();

    quint16 httpPort() const { return m_httpPort; }
    quint16 httpsPort() const { return m_httpsPort; }
    QString httpAddress() const;  // "http://127.0.0.1:<port>/api.php"
    QString httpsAddress() const; // "https://127.0.0.1:<port>/api.php"
    QSslCertificate certificate() const { return m_certificate; }
    // Trusts the certificate for the whole test program, as a public one would be.
    void trustCertificate() const;

    // A further self-signed certificate; the server shows it after useCertificate.
    bool makeCertificate(const QString &name, QString *error);
    bool useCertificate(const QString &name);

    QJsonObject command(const QJsonObject &command);
    void configure(const QJsonObject &settings);
    // One scripted answer: status, body, optional extras (stall, close, scheme, headers).
    void script(const QJsonObject &answer);
    void scriptReply(const QByteArray &body, const QString &scheme = QString());
    void expireSessions();
    // Forgets the requests and scripted answers, once every request that reached
    // the server has been recorded: none of an earlier test can land after it.
    void clear();
    QList<ApiRequest> requests();
    QJsonObject state();

    static QByteArray failureBody(const QString &code);

private:
    bool runOpenssl(const QString &name, QString *error);

    QTemporaryDir m_dir;
    QProcess m_process;
    QByteArray m_pending;
    quint16 m_httpPort = 0;
    quint16 m_httpsPort = 0;
    QSslCertificate m_certificate;
};

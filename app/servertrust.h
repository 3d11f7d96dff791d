#pragma once

#include <QByteArray>
#include <QHash>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <memory>

// Where the remembered server certificates are kept. The default keeps them in
// the program's settings; tests give one of their own.
class ServerTrustBackend
{
public:
    virtual ~ServerTrustBackend() = default;
    virtual QString value(const QString &key) const = 0;
    virtual void setValue(const QString &key, const QString &value) = 0;
    virtual void remove(const QString &key) = 0;
};

// Backend in AppSettings, under "havrel/server_certs/": one PEM per server.
class SettingsTrustBackend : public ServerTrustBackend
{
public:
    QString value(const QString &key) const override;
    void setValue(const QString &key, const QString &value) override;
    void remove(const QString &key) override;
};

// Backend kept in memory only.
class MemoryTrustBackend : public ServerTrustBackend
{
public:
    QString value(const QString &key) const override { return m_values.value(key); }
    void setValue(const QString &key, const QString &value) override { m_values.insert(key, value); }
    void remove(const QString &key) override { m_values.remove(key); }

private:
    QHash<QString, QString> m_values;
};

// Trust on first use of a server's HTTPS certificate: the first certificate a
// server shows is remembered (self-signed is fine), later connections accept
// that certificate only. Servers are told apart by host and HTTPS port.
class ServerTrust
{
public:
    enum Verdict { FirstUse, Trusted, Changed };

    explicit ServerTrust(std::unique_ptr<ServerTrustBackend> backend = nullptr);

    // The process-wide store the sessions use unless given another.
    static ServerTrust &instance();

    void setBackend(std::unique_ptr<ServerTrustBackend> backend);

    // "host:port" of an https URL (port 443 when none is given); empty otherwise.
    static QString endpointKey(const QUrl &url);
    // SHA-256 of the certificate's DER form, as lower-case hex.
    static QByteArray fingerprint(const QSslCertificate &certificate);

    QByteArray pinnedFingerprint(const QUrl &url) const;
    // The certificate remembered for the server; null when there is none.
    QSslCertificate pinnedCertificate(const QUrl &url) const;
    Verdict check(const QUrl &url, const QSslCertificate &certificate) const;
    void pin(const QUrl &url, const QSslCertificate &certificate);
    void forget(const QUrl &url);
    // Forgets every endpoint that the address, as typed for a saved login, is
    // reached at: its own and the one of its switch to HTTPS.
    void forgetServer(const QString &address, int httpsPort = -1);

    static QString changedMessage(const QUrl &url);

private:
    std::unique_ptr<ServerTrustBackend> m_backend;
};

// Lets the camera clients (the Synology listing) trust a self-signed DSM the
// same way: its first certificate is remembered, a changed one refused.
void installCameraTlsTrust();

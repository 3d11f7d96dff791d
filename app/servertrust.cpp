/*
 * Remembers one certificate per HTTPS server and compares the ones shown later with it. A URL is
 * reduced to its endpoint, the endpoint to a settings key, and the certificate is kept under that
 * key as PEM text in the backend. check() only reports a verdict and stores nothing; pinning is
 * left to the caller, as the camera hook at the end does on first use.
 */
#include "app/servertrust.h"

#include "common/core/tlstrust.h"

#include "app/onlineconfig.h"
#include "model/appsettings.h"

#include <QCoreApplication>
#include <QCryptographicHash>

namespace {

const char *const keyPrefix = "havrel/server_certs/";

// For example, "nas.local:5001" is stored under "havrel/server_certs/nas.local%3A5001".
QString storeKey(const QString &endpoint)
{
    // The endpoint holds ':' and may hold '/', which the settings store reads as
    // a group separator.
    return QLatin1String(keyPrefix)
           + QString::fromLatin1(QUrl::toPercentEncoding(endpoint, QByteArray(), "/:\\"));
}

} // namespace

QString SettingsTrustBackend::value(const QString &key) const
{
    return AppSettings::instance()->value(key).toString();
}

void SettingsTrustBackend::setValue(const QString &key, const QString &value)
{
    AppSettings::instance()->setValue(key, value);
    AppSettings::instance()->sync();
}

void SettingsTrustBackend::remove(const QString &key)
{
    AppSettings::instance()->settings().remove(key);
    AppSettings::instance()->sync();
}

// A null backend selects the settings store, here and in setBackend(), so the other methods use
// m_backend without a check.
ServerTrust::ServerTrust(std::unique_ptr<ServerTrustBackend> backend)
    : m_backend(backend ? std::move(backend) : std::make_unique<SettingsTrustBackend>())
{
}

ServerTrust &ServerTrust::instance()
{
    static ServerTrust trust;
    return trust;
}

// Entries of the former backend are not carried over; servers pinned there count as first use
// unless the new backend knows them.
void ServerTrust::setBackend(std::unique_ptr<ServerTrustBackend> backend)
{
    m_backend = backend ? std::move(backend) : std::make_unique<SettingsTrustBackend>();
}

QString ServerTrust::endpointKey(const QUrl &url)
{
    if (url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return QString();
    return url.host().toLower() + QLatin1Char(':') + QString::number(url.port(443));
}

QByteArray ServerTrust::fingerprint(const QSslCertificate &certificate)
{
    if (certificate.isNull())
        return QByteArray();
    // Hashing the DER bytes gives a certificate reloaded from its stored PEM the same value as the
    // one the server shows.
    return QCryptographicHash::hash(certificate.toDer(), QCryptographicHash::Sha256).toHex();
}

QSslCertificate ServerTrust::pinnedCertificate(const QUrl &url) const
{
    const QString endpoint = endpointKey(url);
    if (endpoint.isEmpty())
        return QSslCertificate();
    const QString pem = m_backend->value(storeKey(endpoint));
    if (pem.isEmpty())
        return QSslCertificate();
    // Text that does not parse gives a null certificate, just as a missing entry does; check()
    // looks at the stored text itself to tell the two apart.
    return QSslCertificate(pem.toLatin1(), QSsl::Pem);
}

QByteArray ServerTrust::pinnedFingerprint(const QUrl &url) const
{
    return fingerprint(pinnedCertificate(url));
}

ServerTrust::Verdict ServerTrust::check(const QUrl &url, const QSslCertificate &certificate) const
{
    const QString endpoint = endpointKey(url);
    if (endpoint.isEmpty() || m_backend->value(storeKey(endpoint)).isEmpty())
        return FirstUse;
    // A stored text that no longer reads as a certificate matches nothing.
    const QByteArray pinned = pinnedFingerprint(url);
    const QByteArray shown = fingerprint(certificate);
    // A null certificate and an unreadable stored one both have an empty fingerprint; without the
    // first test they would compare equal and count as Trusted.
    return !shown.isEmpty() && shown == pinned ? Trusted : Changed;
}

// Replaces an earlier certificate of the endpoint without comparing, so check() has to come first
// wherever a change matters.
void ServerTrust::pin(const QUrl &url, const QSslCertificate &certificate)
{
    const QString endpoint = endpointKey(url);
    if (endpoint.isEmpty() || certificate.isNull())
        return;
    m_backend->setValue(storeKey(endpoint), QString::fromLatin1(certificate.toPem()));
}

void ServerTrust::forget(const QUrl &url)
{
    const QString endpoint = endpointKey(url);
    if (!endpoint.isEmpty())
        m_backend->remove(storeKey(endpoint));
}

void ServerTrust::forgetServer(const QString &address, int httpsPort)
{
    const QUrl url = OnlineConfig::apiUrl(address);
    // forget() ignores a URL that is not https, so for a plain address only the switched form
    // below can remove an entry.
    forget(url);
    const QUrl switched = OnlineConfig::httpsUrl(url, httpsPort);
    if (switched.isValid())
        forget(switched);
}

QString ServerTrust::changedMessage(const QUrl &url)
{
    return QCoreApplication::translate(
               "OnlineSession",
               "The certificate of the server %1 is not the one it showed before. The "
               "connection was refused: someone may be intercepting it. If the server was "
               "reinstalled, delete its saved login to trust its new certificate.")
        .arg(endpointKey(url));
}

void installCameraTlsTrust()
{
    setCameraTlsTrust([](const QUrl &url, const QSslCertificate &shown, QString *refusal) {
        ServerTrust &trust = ServerTrust::instance();
        switch (trust.check(url, shown)) {
        case ServerTrust::FirstUse:
            trust.pin(url, shown);
            return true;
        case ServerTrust::Trusted:
            return true;
        case ServerTrust::Changed:
            if (refusal)
                *refusal = ServerTrust::changedMessage(url);
            return false;
        }
        // Reached only by a value outside the three verdicts, which is refused.
        return false;
    });
}

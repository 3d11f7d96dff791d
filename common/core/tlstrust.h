#pragma once

#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <functional>

// What the camera clients do with a certificate that does not verify (a
// self-signed Synology DSM): ask the program's trust store, which trusts a
// server's first certificate and refuses a changed one, as for the Havrel Server.
// With no store set, such a certificate is refused, never ignored.
using TlsTrustDecision = std::function<bool(const QUrl &url, const QSslCertificate &shown, QString *refusal)>;

void setCameraTlsTrust(TlsTrustDecision decision);
// True to go on with the certificate; false with the reason in refusal when the
// store gives one.
bool cameraTlsTrusted(const QUrl &url, const QSslCertificate &shown, QString *refusal);

/*
 * Keeps one process-wide trust callback and puts certificates to it, refusing when no callback is
 * set or the certificate is null.
 */
#include "common/core/tlstrust.h"

namespace {
TlsTrustDecision &decision()
{
    static TlsTrustDecision stored;
    return stored;
}
} // namespace

void setCameraTlsTrust(TlsTrustDecision d)
{
    decision() = std::move(d);
}

bool cameraTlsTrusted(const QUrl &url, const QSslCertificate &shown, QString *refusal)
{
    if (!decision() || shown.isNull())
        return false;
    return decision()(url, shown, refusal);
}

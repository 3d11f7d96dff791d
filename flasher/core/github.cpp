/*
 * Builds the API base from the configured endpoint and takes the web host from an address fixed at
 * compile time.
 */
#include "flasher/core/github.h"

#include "model/endpoints.h"

#include <QUrl>

namespace GitHub {

QString apiBase()
{
    QString base = Endpoints::url(Endpoints::GitHubApiUrl).value_or(QUrl()).toString();
    // A loop, so several trailing slashes go too.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

QString webHost()
{
    return QUrl(QStringLiteral(HAVREL_GITHUB_WEB)).host();
}

} // namespace GitHub

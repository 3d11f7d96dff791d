/*
 * Builds the request addresses for a Synology web API and unpacks its JSON replies, without doing
 * any network work itself. A base address ending in a slash goes into infoQuery() and
 * apiRequest(); the login and list functions then append their parameters to a finished request.
 */
#include "iodialogs/core/synologyapi.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace SynologyApi {

QString baseAddress(const QString &typed)
{
    return typed.endsWith(QLatin1Char('/')) ? typed : typed + QLatin1Char('/');
}

QString infoQuery(const QString &base, const QString &api)
{
    return QStringLiteral("%1webapi/query.cgi?api=SYNO.API.Info&method=Query&version=1&query=%2").arg(base, api);
}

QString apiRequest(const QString &base, const QString &path, const QString &api, const QString &method,
                   const QString &version)
{
    // Passing all the strings in one arg() call means a %1 inside a value is not replaced again.
    return QStringLiteral("%1webapi/%2?api=%3&method=%4&version=%5").arg(base, path, api, method, version);
}

QString loginRequest(const QString &loginUrl, const QString &user, const QString &password)
{
    // Encoding keeps a & in a value from starting a new parameter: "a&b" becomes "a%26b". The
    // encoded bytes are plain ASCII, so Latin-1 loses nothing.
    return loginUrl + QStringLiteral("&format=sid&account=") + QString::fromLatin1(QUrl::toPercentEncoding(user))
        + QStringLiteral("&passwd=") + QString::fromLatin1(QUrl::toPercentEncoding(password));
}

QString listRequest(const QString &listUrl, const QString &sid)
{
    // Starts with &, so listUrl must already contain a ? query.
    return listUrl + QStringLiteral("&_sid=") + QString::fromLatin1(QUrl::toPercentEncoding(sid));
}

Reply parseSynoReply(const QByteArray &body)
{
    Reply reply;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        reply.error = true;
        reply.errorText = parseError.errorString();
    } else if (!document.isObject()) {
        reply.error = true;
        reply.errorText = QStringLiteral("JSON is not an object");
    } else if (document.object().value(QStringLiteral("success")) != QJsonValue(true)) {
        reply.error = true;
        reply.errorText = QStringLiteral("API returned error");
    } else if (!document.object().value(QStringLiteral("data")).isObject()) {
        reply.error = true;
        reply.errorText = QStringLiteral("JSON data is not an object");
    } else {
        reply.data = document.object().value(QStringLiteral("data")).toObject();
    }
    return reply;
}

} // namespace SynologyApi

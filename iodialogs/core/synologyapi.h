#pragma once

// Addresses and answers of the Synology DSM Web API, as the camera dialog's
// listing uses them. Pure text work: nothing here is sent.

#include <QJsonObject>
#include <QString>
#include <QUrl>

namespace SynologyApi {

// The address as typed, with one "/" at its end.
QString baseAddress(const QString &typed);

// "<base>webapi/query.cgi?api=SYNO.API.Info&method=Query&version=1&query=<api>".
QString infoQuery(const QString &base, const QString &api);
// "<base>webapi/<path>?api=<api>&method=<method>&version=<version>". Built in one
// pass: a "%1" inside the typed base or the server's path stays as it is.
QString apiRequest(const QString &base, const QString &path, const QString &api, const QString &method,
                   const QString &version);
// The login request: the user name and password percent-encoded, so that "&",
// "#", "+" or "%" in them reach the DSM unchanged.
QString loginRequest(const QString &loginUrl, const QString &user, const QString &password);
QString listRequest(const QString &listUrl, const QString &sid);

struct Reply
{
    QJsonObject data;
    bool error = false;
    QString errorText;
};
// Checks the envelope {"success": true, "data": {...}} of a whole answer body.
Reply parseSynoReply(const QByteArray &body);

} // namespace SynologyApi

#pragma once

// Scripted answers of the web peer and digests, as the flasher's tests write them.

#include <QByteArray>
#include <QCryptographicHash>
#include <QJsonObject>
#include <QString>

#include "peers/apitestserver.h"

// One answer: status and body, plus extras such as "stall", "scheme" or "headers".
inline QJsonObject answer(int status, const QByteArray &body, const QJsonObject &extra = QJsonObject())
{
    QJsonObject result{{QStringLiteral("status"), status},
                       {QStringLiteral("body_b64"), QString::fromLatin1(body.toBase64())}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        result.insert(it.key(), it.value());
    return result;
}

inline QString sha256(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// Starts the web peer as the GitHub API that the flasher asks, its certificate
// trusted, with the stand-in programs of the fixtures first on the search path.
// Empty when it stands; else why not.
inline QString startReleasePeer(ApiTestServer &server, const QString &fixtures)
{
    QString error;
    if (!server.start(&error))
        return error.isEmpty() ? QStringLiteral("the web peer did not start") : error;
    server.trustCertificate();
    qputenv("HAVREL_GITHUB_API_URL", QStringLiteral("https://127.0.0.1:%1/api").arg(server.httpsPort()).toUtf8());
    qputenv("PATH", (fixtures + QStringLiteral(":/usr/bin:/bin")).toLocal8Bit());
    return QString();
}

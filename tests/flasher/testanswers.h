#pragma once

// Scripted answers of the web peer and digests, as the flasher's tests write them.

#include <QByteArray>
#include <QCryptographicHash>
#include <QJsonObject>
#include <QString>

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

#pragma once

// Publishes a fixture of retained messages ([{"topic", "payload"}], the payload an
// object published as compact JSON or a text as it stands) on a test broker.

#include "peers/mosquittorunner.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

inline bool publishFixture(MosquittoRunner &broker, const QString &name, QString *error)
{
    QFile file(QStringLiteral(HAVREL_FIXTURES_DIR "/mqtt/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + file.fileName();
        return false;
    }
    const QJsonArray messages = QJsonDocument::fromJson(file.readAll()).array();
    for (const QJsonValue &entry : messages) {
        const QJsonObject message = entry.toObject();
        const QJsonValue payload = message.value(QLatin1String("payload"));
        const QByteArray bytes = payload.isString() ? payload.toString().toUtf8()
                                                    : QJsonDocument(payload.toObject()).toJson(QJsonDocument::Compact);
        if (!broker.publish(message.value(QLatin1String("topic")).toString(), bytes, true, {}, {}, error))
            return false;
    }
    return !messages.isEmpty();
}

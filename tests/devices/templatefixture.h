#pragma once

#include <QJsonArray>
#include <QJsonObject>

// The template of that "id" in an array of templates, or an empty object.
inline QJsonObject templateOf(const QJsonArray &templates, const QString &id)
{
    for (const QJsonValue &value : templates)
        if (value.toObject().value("id").toString() == id)
            return value.toObject();
    return QJsonObject();
}

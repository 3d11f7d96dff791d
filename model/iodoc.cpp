/*
 * Finds the documentation of IO types and devices in a JSON catalogue and reads single facts out
 * of the entries found. Loading picks a language file, parses it and lower-cases its top-level
 * keys; document() keeps the result for the whole run. The lookups without a catalogue argument
 * pass that shared copy to the ones that take it, and linkRole and parameter then search an array
 * of the device entry. The remaining helpers work on an entry the caller already holds.
 */
#include "model/iodoc.h"

#include "model/textutils.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

namespace IODoc {

namespace {

const QString kDevices = QStringLiteral("devices");

// First element of an array member whose text under key equals value exactly.
QJsonObject firstWith(const QJsonObject &entry, const QString &arrayKey, const QString &key,
                      const QString &value)
{
    // A missing or non-array member reads as an empty array. An element without the key reads as
    // "", so an empty value matches the first such element.
    const QJsonArray items = entry.value(arrayKey).toArray();
    for (const QJsonValue &item : items) {
        const QJsonObject object = item.toObject();
        if (object.value(key).toString() == value)
            return object;
    }
    return QJsonObject();
}

} // namespace

QString resourcePath(const QString &languageCode, const QString &root)
{
    return root + QStringLiteral("/%1/io_doc.json").arg(languageCode);
}

QJsonObject parseCatalogue(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    QJsonObject catalogue;
    // Only the top level is lower-cased below. Device names lie one level deeper and keep their
    // case, which is why deviceDoc compares them one by one.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return catalogue;
    const QJsonObject source = doc.object();
    // Iteration follows the source object's key order, so a later key that
    // lower-cases to the same text overwrites an earlier one.
    for (auto it = source.constBegin(); it != source.constEnd(); ++it)
        catalogue.insert(it.key().toLower(), it.value());
    return catalogue;
}

QJsonObject loadCatalogue(const QString &languageCode, const QString &root)
{
    QFile file(resourcePath(languageCode, root));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // Renaming is allowed because the failed open left the file closed.
        file.setFileName(resourcePath(QStringLiteral("en"), root));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return QJsonObject();
    }
    // A language file that exists but is broken does not fall back to English.
    return parseCatalogue(file.readAll());
}

const QJsonObject &document()
{
    static bool tried = false;
    static QJsonObject catalogue;
    if (!tried) {
        // Set before loading, and kept apart from the catalogue, because an empty result must also
        // count as loaded; otherwise each call would try the files again.
        tried = true;
        catalogue = loadCatalogue(currentLanguage());
    }
    return catalogue;
}

QJsonObject typeDoc(const QJsonObject &catalogue, const QString &typeName)
{
    if (catalogue.isEmpty())
        return QJsonObject();
    const QString name = typeName.toLower();
    // "devices" is a real top-level key, so the direct lookup would otherwise return the whole
    // device table as if it were a type.
    if (name == kDevices)
        return QJsonObject();
    const auto direct = catalogue.constFind(name);
    // A key match wins over any alias, even when its value is not an object and so reads as empty.
    if (direct != catalogue.constEnd())
        return direct.value().toObject();
    for (auto it = catalogue.constBegin(); it != catalogue.constEnd(); ++it) {
        if (it.key() == kDevices)
            continue;
        const QJsonObject entry = it.value().toObject();
        const QJsonArray aliases = entry.value(QStringLiteral("alias")).toArray();
        // Aliases keep the case of the file, so they are lowered here. If two entries share an
        // alias, the first in key order wins.
        for (const QJsonValue &alias : aliases) {
            if (alias.toString().toLower() == name)
                return entry;
        }
    }
    return QJsonObject();
}

QJsonObject deviceDoc(const QJsonObject &catalogue, const QString &impl)
{
    const QJsonObject devices = catalogue.value(kDevices).toObject();
    const QString name = impl.toLower();
    for (auto it = devices.constBegin(); it != devices.constEnd(); ++it) {
        if (it.key().toLower() == name)
            return it.value().toObject();
    }
    return QJsonObject();
}

QJsonObject typeDoc(const QString &typeName)
{
    return typeDoc(document(), typeName);
}

QJsonObject deviceDoc(const QString &impl)
{
    return deviceDoc(document(), impl);
}

QJsonObject linkRole(const QString &impl, const QString &role)
{
    return firstWith(deviceDoc(impl), QStringLiteral("link_roles"), QStringLiteral("role"), role);
}

QJsonObject parameter(const QString &impl, const QString &name)
{
    return firstWith(deviceDoc(impl), QStringLiteral("parameters"), QStringLiteral("name"), name);
}

QString label(const QJsonObject &entry, const QString &fallback)
{
    const QString own = entry.value(QStringLiteral("label")).toString();
    // A label that is not a text reads as "" and leads to the fallback as well.
    if (!own.isEmpty())
        return own;
    QString text = fallback;
    text.replace(QLatin1Char('_'), QLatin1Char(' '));
    // Writing to the first character needs a non-empty text; an empty fallback stays empty.
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

QString roleValueType(const QJsonObject &entry)
{
    const QString type = entry.value(QStringLiteral("value_type")).toString();
    if (type == QLatin1String("number") || type == QLatin1String("bool")
        || type == QLatin1String("string"))
        return type;
    return QString();
}

QStringList replacingRoles(const QJsonObject &deviceEntry, const QString &role)
{
    QStringList roles;
    // contains compares JSON values, so the role is wrapped once as a JSON string; the match is
    // exact and case-sensitive.
    const QJsonValue wanted(role);
    const QJsonArray entries = deviceEntry.value(QStringLiteral("link_roles")).toArray();
    for (const QJsonValue &item : entries) {
        const QJsonObject entry = item.toObject();
        const QJsonArray replaces = entry.value(QStringLiteral("replaces")).toArray();
        if (replaces.contains(wanted))
            roles.append(entry.value(QStringLiteral("role")).toString());
    }
    return roles;
}

} // namespace IODoc

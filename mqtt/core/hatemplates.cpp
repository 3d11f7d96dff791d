/*
 * Reduces Home Assistant templates to a path or a payload with a placeholder, reads JSON values
 * with defaults, and works out availability. A template is matched against a narrow pattern and
 * refused as a whole when anything else is in it, since nothing here evaluates expressions.
 * availabilityList gathers the sources of a config; availabilityState weighs them all against the
 * last payloads, while setConnectedStatus writes the last one into IO parameters. Paths made by
 * valueTemplatePath are walked by valueAtPath, so the two must agree on the "a/[0]/b" form.
 */
#include "homeassistantdiscovery.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <cmath>

namespace HomeAssistantDiscovery {

namespace {

// Group 2 holds the chain of accessors, for example ".a[0]['b']" in "{{ value_json.a[0]['b'] |
// float }}", and is empty for a plain "value". The pattern is anchored at both ends, so text
// around the braces or a second expression makes it fail.
const QRegularExpression &valueTemplateExpression()
{
    static const QRegularExpression re(QStringLiteral(
        R"re(^\{\{\s*(value_json((?:\s*\.\s*[A-Za-z_][A-Za-z0-9_]*|\s*\[\s*(?:'[^']*'|"[^"]*"|\d+)\s*\])+)|value)\s*((?:\|\s*(?:float|int|string|round)(?:\s*\([^()]*\))?\s*)*)\}\}$)re"));
    return re;
}

// Splits the chain one accessor at a time: group 1 is a dotted name, 2 and 3 a quoted key, 4 an
// array index.
const QRegularExpression &accessExpression()
{
    static const QRegularExpression re(QStringLiteral(
        R"re(\.\s*([A-Za-z_][A-Za-z0-9_]*)|\[\s*(?:'([^']*)'|"([^"]*)"|(\d+))\s*\])re"));
    return re;
}

// Not anchored, unlike the value pattern, because a command template may hold fixed text around
// the value and may use the value more than once.
const QRegularExpression &commandValueExpression()
{
    static const QRegularExpression re(QStringLiteral(
        R"re(\{\{\s*value\s*(?:\|\s*(?:float|int|string|round)(?:\s*\([^()]*\))?\s*)*\}\})re"));
    return re;
}

// The value at a path of our form inside a JSON payload; empty when the walk fails.
QString valueAtPath(const QByteArray &payload, const QString &path)
{
    // The payload must be a JSON object at the top; anything else becomes an empty object and the
    // walk ends in empty text.
    QJsonValue current = QJsonDocument::fromJson(payload).object();
    for (const QString &segment : path.split(QLatin1Char('/'))) {
        // Brackets mark an array index, so "[0]" takes the first element and a plain segment looks
        // up a member. A value that is no array reads as an empty one, which the range check
        // catches.
        if (segment.startsWith(QLatin1Char('[')) && segment.endsWith(QLatin1Char(']'))) {
            const int index = segment.mid(1, segment.size() - 2).toInt();
            const QJsonArray array = current.toArray();
            if (index < 0 || index >= array.size())
                return QString();
            current = array.at(index);
        } else {
            current = current.toObject().value(segment);
        }
    }
    return jsonText(current, QString());
}

} // namespace

// An empty path has two meanings that only ok tells apart: the whole payload for an empty template
// or "{{ value }}", and a refusal for a template that does not match. Filters are accepted but
// leave no trace in the path.
QString valueTemplatePath(const QString &valueTemplate, bool *ok)
{
    if (ok)
        *ok = true;
    const QString trimmed = valueTemplate.trimmed();
    if (trimmed.isEmpty())
        return QString();
    const QRegularExpressionMatch match = valueTemplateExpression().match(trimmed);
    if (!match.hasMatch()) {
        if (ok)
            *ok = false;
        return QString();
    }
    QStringList segments;
    auto it = accessExpression().globalMatch(match.captured(2));
    while (it.hasNext()) {
        const QRegularExpressionMatch access = it.next();
        // Groups that took no part in a match read as empty. An index gets its brackets back, and
        // since at most one of the two quoted groups is filled, joining them gives the key.
        if (!access.captured(1).isEmpty())
            segments << access.captured(1);
        else if (!access.captured(4).isEmpty())
            segments << QLatin1Char('[') + access.captured(4) + QLatin1Char(']');
        else
            segments << access.captured(2) + access.captured(3);
    }
    return segments.join(QLatin1Char('/'));
}

QString commandTemplatePayload(const QString &commandTemplate, bool *ok)
{
    if (ok)
        *ok = true;
    // A blank template sends the bare value, so the payload is the placeholder alone.
    if (commandTemplate.trimmed().isEmpty())
        return QStringLiteral("__##VALUE##__");
    auto refuse = [ok] {
        if (ok)
            *ok = false;
        return QString();
    };
    // Statements and comments of the template language are refused before the replacement, as they
    // would otherwise stay in the payload as literal text.
    if (commandTemplate.contains(QLatin1String("{%")) || commandTemplate.contains(QLatin1String("{#")))
        return refuse();
    QString result = commandTemplate;
    result.replace(commandValueExpression(), QStringLiteral("__##VALUE##__"));
    // Braces left after the replacement belong to an expression other than the plain value. By
    // contrast '{"t": {{ value | int }} }' passes and becomes '{"t": __##VALUE##__ }'.
    if (result.contains(QLatin1String("{{")))
        return refuse();
    return result;
}

bool templatePath(const QJsonObject &config, const QString &key, QString &path)
{
    bool ok = true;
    path = valueTemplatePath(config.value(key).toString(), &ok);
    return ok;
}

QString jsonText(const QJsonValue &value, const QString &defaultText)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // Whole numbers are written without exponent or decimals, so 21.0 gives "21". Below 1e15
        // the cast to a 64-bit integer is exact; larger and fractional values take the 15-digit
        // form, where 0.1 stays "0.1".
        if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 1e15)
            return QString::number(static_cast<qint64>(number));
        return QString::number(number, 'g', 15);
    }
    default:
        return defaultText;
    }
}

// Numbers are also accepted as text, so " 21.5 " gives 21.5. Other types read as empty text, fail
// to convert and give the default.
double jsonNumber(const QJsonValue &value, double defaultNumber)
{
    if (value.isDouble())
        return value.toDouble();
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    return ok ? number : defaultNumber;
}

// The default applies when the value is no array; an empty array gives an empty list. Elements
// without a text form become empty strings, which keeps the positions of the others.
QStringList lowerTexts(const QJsonValue &value, const QStringList &defaultList)
{
    if (!value.isArray())
        return defaultList;
    QStringList out;
    for (const QJsonValue &element : value.toArray())
        out << jsonText(element, QString()).toLower();
    return out;
}

bool hasText(const QJsonObject &config, const QString &key)
{
    return !config.value(key).toString().isEmpty();
}

// The order matters to setConnectedStatus, which takes the last entry: the single topic comes
// first, then the list in its own order. The two forms name their template key differently, hence
// the argument to the lambda. A source with an unreadable template stays in the list with pathOk
// false, and callers must check it.
QList<Availability> availabilityList(const QJsonObject &config)
{
    QList<Availability> sources;
    auto source = [](const QJsonObject &object, const QString &topic, const QString &templateKey) {
        Availability a;
        a.topic = topic;
        a.payloadAvailable = jsonText(object.value(QLatin1String("payload_available")), QStringLiteral("online"));
        a.payloadNotAvailable = jsonText(object.value(QLatin1String("payload_not_available")), QStringLiteral("offline"));
        a.path = valueTemplatePath(object.value(templateKey).toString(), &a.pathOk);
        return a;
    };
    const QJsonValue topic = config.value(QLatin1String("availability_topic"));
    if (topic.isString())
        sources << source(config, topic.toString(), QStringLiteral("availability_template"));
    for (const QJsonValue &element : config.value(QLatin1String("availability")).toArray()) {
        const QJsonObject object = element.toObject();
        const QString elementTopic = jsonText(object.value(QLatin1String("topic")), QString());
        if (!elementTopic.isEmpty())
            sources << source(object, elementTopic, QStringLiteral("value_template"));
    }
    return sources;
}

int availabilityState(const QMap<QString, QByteArray> &lastPayloads, const QJsonObject &config)
{
    if (lastPayloads.isEmpty())
        return 0; // nothing seen, whatever the sources are
    bool availableSeen = false;
    bool unavailableSeen = false;
    for (const Availability &source : availabilityList(config)) {
        if (!source.pathOk)
            continue;
        // A source whose topic has brought no payload yet has no say, rather than counting as
        // unavailable.
        const auto it = lastPayloads.constFind(source.topic);
        if (it == lastPayloads.constEnd())
            continue;
        const QString value = source.path.isEmpty() ? QString::fromUtf8(it.value()).trimmed()
                                                    : valueAtPath(it.value(), source.path);
        if (value == source.payloadAvailable)
            availableSeen = true;
        if (value == source.payloadNotAvailable)
            unavailableSeen = true;
    }
    if (!unavailableSeen)
        return availableSeen ? 1 : 0;
    if (!availableSeen)
        return 2;
    // Reached when sources disagree. With one "online" and one "offline", mode "any" gives 1 and
    // every other mode, or none, gives 2.
    return config.value(QLatin1String("availability_mode")).toString() == QLatin1String("any") ? 1 : 2;
}

void setConnectedStatus(Params &params, const QJsonObject &config)
{
    // Cleared first, so that the early returns below leave no status settings from an earlier
    // source behind.
    params.remove("connected_status_topic");
    params.remove("connected_status_path");
    params.remove("connected_status_expr");
    const QList<Availability> sources = availabilityList(config);
    if (sources.isEmpty())
        return;
    const Availability &last = sources.last();
    // The payload is placed between single quotes in the expression, as in value == 'online', so a
    // quote inside it would end the text early.
    if (!last.pathOk || last.payloadAvailable.contains(QLatin1Char('\'')))
        return;
    params.add("connected_status_topic", last.topic.toStdString());
    if (!last.path.isEmpty())
        params.add("connected_status_path", last.path.toStdString());
    params.add("connected_status_expr", QStringLiteral("value == '%1'").arg(last.payloadAvailable).toStdString());
}

} // namespace HomeAssistantDiscovery

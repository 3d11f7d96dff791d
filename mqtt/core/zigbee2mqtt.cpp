/*
 * Reads the gateway's JSON device list and translates a single expose of a device into the key and
 * value pairs of an IO. listedDevices yields the devices, exposes yields what each one offers, and
 * writeIOParams chooses the pairs by the expose's type. No state is kept, and reading is lenient:
 * missing or mistyped members become empty texts, arrays or objects instead of errors.
 * exposeTypeText, needsValue and writeIOParams test the same type names separately, so a change to
 * one type has to be made in each of them.
 */
#include "zigbee2mqtt.h"
#include "model/textutils.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QtDebug>

namespace Zigbee2mqtt {

namespace {

// A missing member, or one that is not a string, reads as the empty text.
QString text(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

QJsonArray features(const QJsonObject &expose)
{
    return expose.value(QLatin1String("features")).toArray();
}

QJsonObject firstFeature(const QJsonObject &expose)
{
    const QJsonArray list = features(expose);
    return list.isEmpty() ? QJsonObject() : list.first().toObject();
}

// Logs the payload from at most 100 bytes before the fault, then a caret line. An offset of 250
// gives from = 150 and 100 dashes before the caret; below 100 the excerpt starts at the beginning
// of the payload.
void logParseError(const QByteArray &payload, const QJsonParseError &error)
{
    qWarning().noquote() << "JSON parse error " + error.errorString() + " at offset: "
                                + QString::number(error.offset);
    const int from = qMax(0, error.offset - 100);
    qWarning().noquote() << QString::fromUtf8(payload.mid(from));
    qWarning().noquote() << QString(error.offset - from, QLatin1Char('-')) + QLatin1Char('^');
}

// Style of an analog input by the expose's name; linkquality only changes the unit.
void writeAnalogStyle(Params &params, const QString &name)
{
    // Power and energy share one style. A name that is not in the table adds no io_style at all.
    static const struct
    {
        const char *name;
        const char *style;
    } styles[] = {{"humidity", "humidity"}, {"pressure", "pressure"}, {"voltage", "voltage"},
                  {"current", "current"},   {"power", "watt"},        {"energy", "watt"},
                  {"luminosity", "luminosity"}};
    if (name == QLatin1String("linkquality")) {
        params.add("unit", "LQI");
        return;
    }
    for (const auto &style : styles) {
        if (name == QLatin1String(style.name)) {
            params.add("io_style", style.style);
            return;
        }
    }
}

} // namespace

QString devicesTopic()
{
    return QStringLiteral("zigbee2mqtt/bridge/devices");
}

// An element that is not an object is read as an empty one and stays in the list, since its type
// is not "Coordinator".
QList<QJsonObject> listedDevices(const QByteArray &payload)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(payload, &error);
    // No early return is needed: after a parse error the document is null, its array is empty and
    // the loop does not run. Valid JSON whose root is not an array also gives no devices, but
    // without a log entry.
    if (error.error != QJsonParseError::NoError)
        logParseError(payload, error);
    QList<QJsonObject> devices;
    const QJsonArray list = document.array();
    for (const QJsonValue &value : list) {
        const QJsonObject device = value.toObject();
        if (text(device, "type") != QLatin1String("Coordinator"))
            devices << device;
    }
    return devices;
}

QString deviceText(const QJsonObject &device)
{
    const QJsonObject definition = device.value(QLatin1String("definition")).toObject();
    // The three texts go into one arg() call, which replaces all places in a single pass. Chained
    // calls would also replace a "%2" that happened to be part of a device's name.
    return QStringLiteral("%1 [%2 - %3]")
        .arg(text(device, "friendly_name"), text(definition, "vendor"), text(definition, "description"));
}

// A device whose definition is missing or null gives an empty list.
QList<QJsonObject> exposes(const QJsonObject &device)
{
    const QJsonArray list = device.value(QLatin1String("definition")).toObject().value(QLatin1String("exposes")).toArray();
    QList<QJsonObject> result;
    for (const QJsonValue &value : list)
        result << value.toObject();
    return result;
}

QString exposeName(const QJsonObject &expose)
{
    // A label that is present wins over the name even when it is empty; the first feature is asked
    // only if the result is empty. An expose with neither, whose first feature is labelled
    // "State", is shown as "State".
    QString name = expose.contains(QLatin1String("label")) ? text(expose, "label") : text(expose, "name");
    const QJsonArray list = features(expose);
    if (name.isEmpty() && !list.isEmpty()) {
        const QJsonObject first = list.first().toObject();
        name = first.contains(QLatin1String("label")) ? text(first, "label") : text(first, "name");
    }
    return name;
}

// The text follows the IO that writeIOParams creates, not the expose's own word: an enum or binary
// expose becomes an input and reads "Switch", while a switch or lock becomes an output and reads
// "Light output". A light needs both state and brightness to get a text, and color_xy then decides
// between RGB and Dimmer. Other types give an empty text.
QString exposeTypeText(const QJsonObject &expose)
{
    const QString type = text(expose, "type");
    if (type == QLatin1String("enum") || type == QLatin1String("binary"))
        return QStringLiteral("Switch");
    if (type == QLatin1String("numeric"))
        return QStringLiteral("Numeric Sensor");
    if (type == QLatin1String("switch") || type == QLatin1String("lock"))
        return QStringLiteral("Light output");
    if (type == QLatin1String("light")) {
        const QJsonArray list = features(expose);
        if (!hasFeature(list, QStringLiteral("state")) || !hasFeature(list, QStringLiteral("brightness")))
            return QString();
        return hasFeature(list, QStringLiteral("color_xy")) ? QStringLiteral("RGB") : QStringLiteral("Dimmer");
    }
    return QString();
}

QString exposeDescription(const QJsonObject &expose)
{
    // A switch or a lock describes itself in its features, which carry no text
    // worth a column; the cell stays empty.
    const QString type = text(expose, "type");
    if (type == QLatin1String("switch") || type == QLatin1String("lock"))
        return QString();
    return text(expose, "description");
}

bool hasFeature(const QJsonArray &features, const QString &name)
{
    // A found feature holds at least its name, so an empty object can only mean that there was no
    // match.
    return !findFeature(features, name).isEmpty();
}

// Returns the first match. The isString test matters for an empty search name, which would
// otherwise match a feature without a name, because text() reads a missing member as empty.
QJsonObject findFeature(const QJsonArray &features, const QString &name)
{
    for (const QJsonValue &value : features) {
        const QJsonObject feature = value.toObject();
        if (feature.value(QLatin1String("name")).isString() && text(feature, "name") == name)
            return feature;
    }
    return QJsonObject();
}

// Adds the name and the broker for any expose, then the pairs that depend on its type. A type
// outside the four branches gets no "type", "io_type" or topics.
void writeIOParams(Params &params, const QJsonObject &device, const QJsonObject &expose,
                   const MqttBroker &broker)
{
    const QString friendly = text(device, "friendly_name");
    const QJsonArray list = features(expose);
    const QJsonObject first = firstFeature(expose);

    QString label = text(expose, "label");
    if (label.isEmpty())
        label = text(expose, "name");
    // The expose's own label comes first. Without one, an expose that has features takes the first
    // feature's label, even over its own name.
    if (text(expose, "label").isEmpty() && !list.isEmpty())
        label = text(first, "label");
    params.add("name", toStd(QStringLiteral("%1 - %2").arg(friendly, label)));

    params.add("host", toStd(broker.host));
    params.add("port", std::to_string(broker.port));
    params.add("user", toStd(broker.user));
    params.add("password", toStd(broker.password));

    // A device named "lamp" reports on zigbee2mqtt/lamp and takes commands on
    // zigbee2mqtt/lamp/set. Inputs get the first topic only.
    const std::string topicSub = toStd(QStringLiteral("zigbee2mqtt/") + friendly);
    const std::string topicPub = topicSub + "/set";
    const QString type = text(expose, "type");
    const QString name = text(expose, "name");
    const std::string property = toStd(text(expose, "property"));

    if (type == QLatin1String("enum") || type == QLatin1String("binary")) {
        params.add("type", "MqttInputSwitch");
        params.add("io_type", "input");
        params.add("topic_sub", topicSub);
        params.add("path", property);
    } else if (type == QLatin1String("numeric")) {
        // A temperature has an IO type of its own and gets neither unit nor style.
        params.add("type", name == QLatin1String("temperature") ? "MqttInputTemp" : "MqttInputAnalog");
        params.add("io_type", "input");
        params.add("topic_sub", topicSub);
        params.add("path", property);
        if (name != QLatin1String("temperature")) {
            params.add("unit", toStd(text(expose, "unit")));
            writeAnalogStyle(params, name);
        }
    } else if (type == QLatin1String("switch") || type == QLatin1String("lock")) {
        // A switch or lock keeps its property and its on and off values in its first feature, not
        // in the expose itself. With the property "state", data becomes {"state": "__##VALUE##__"}
        // and path becomes state; the placeholder is stored as it stands.
        const QString featureProperty = text(first, "property");
        params.add("type", "MqttOutputLight");
        params.add("io_type", "output");
        params.add("topic_sub", topicSub);
        params.add("topic_pub", topicPub);
        params.add("on_value", toStd(text(first, "value_on")));
        params.add("off_value", toStd(text(first, "value_off")));
        params.add("data", toStd(QStringLiteral("{\"%1\": \"__##VALUE##__\"}").arg(featureProperty)));
        params.add("path", toStd(featureProperty));
    } else if (type == QLatin1String("light")) {
        // The brightness property names both the member to send and the path to read. The colour
        // members are fixed instead, so path_x and path_y have to match the color object written
        // in data.
        const QString brightness = text(findFeature(list, QStringLiteral("brightness")), "property");
        params.add("io_type", "output");
        params.add("topic_sub", topicSub);
        params.add("topic_pub", topicPub);
        if (hasFeature(list, QStringLiteral("color_xy"))) {
            params.add("type", "MqttOutputLightRGB");
            params.add("data", toStd(QStringLiteral("{\"color\":{\"x\":__##VALUE_X##__,\"y\":__##VALUE_Y##__},"
                                                   "\"%1\":__##VALUE_BRIGHTNESS##__}")
                                        .arg(brightness)));
            params.add("path_brightness", toStd(brightness));
            params.add("path_x", "color/x");
            params.add("path_y", "color/y");
        } else {
            params.add("type", "MqttOutputLightDimmer");
            params.add("data", toStd(QStringLiteral("{\"%1\": \"__##VALUE##__\"}").arg(brightness)));
            params.add("path", toStd(brightness));
        }
    }
}

bool needsValue(const QJsonObject &expose)
{
    const QString type = text(expose, "type");
    return type == QLatin1String("enum") || type == QLatin1String("binary");
}

// A value that is not a string becomes an empty entry, so the positions stay those of the JSON
// array. Without a "values" member the list is empty.
QStringList exposeValues(const QJsonObject &expose)
{
    QStringList values;
    const QJsonArray list = expose.value(QLatin1String("values")).toArray();
    for (const QJsonValue &value : list)
        values << value.toString();
    return values;
}

} // namespace Zigbee2mqtt

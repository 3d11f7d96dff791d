/*
 * Collects climate entities from MQTT traffic and fills a device template's fields from one of
 * them. handleMessage sorts each message by its topic into the maps of a State: climates, nodes
 * and status per topic prefix. climates() joins those maps only when asked, so a node's
 * announcement or status may arrive before or after its climate topics. applyClimate then turns
 * one entry into template values, with notes on what it found.
 */
#include "esphomediscovery.h"

#include "model/room.h" // before the templates header, which declares Room * a meta-type
#include "devices/core/devicetemplates.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>

namespace EsphomeDiscovery {

namespace {

// The context name must stay equal to the one in the QT_TRANSLATE_NOOP entries of applyClimate, or
// those notes would no longer find their translations.
QString tr(const char *text)
{
    return QCoreApplication::translate("EsphomeDiscovery", text);
}

// Config messages and live topics both end up at this key, so what they say about one climate
// merges into a single entry.
QString keyOf(const QString &prefix, const QString &objectId)
{
    return prefix + QStringLiteral("/climate/") + objectId;
}

} // namespace

// A "+" stands for exactly one level, so the climate and status filters come in pairs, for
// prefixes of one and two levels. The trailing "#" also brings in config topics.
QStringList topicFilters()
{
    return {QStringLiteral("esphome/discover/#"), QStringLiteral("+/climate/+/#"),
            QStringLiteral("+/+/climate/+/#"), QStringLiteral("+/status"), QStringLiteral("+/+/status")};
}

void clear(State &state)
{
    state.climateByKey.clear();
    state.nodeByName.clear();
    state.statusByPrefix.clear();
}

// Levels are counted from the end so the prefix may have several of them:
// "home/ac/climate/living/mode/state" gives prefix "home/ac", object "living", property "mode" and
// kind "state". The outputs are written only on success.
bool parseClimateTopic(const QString &topic, QString &prefix, QString &objectId, QString &property,
                       QString &kind)
{
    const QStringList levels = topic.split(QLatin1Char('/'));
    const int n = static_cast<int>(levels.size());
    // At least five levels are needed, which also leaves one or more for the prefix.
    if (n <= 4)
        return false;
    if (levels.at(n - 4) != QLatin1String("climate")
        || (levels.last() != QLatin1String("state") && levels.last() != QLatin1String("command")))
        return false;
    const QString p = levels.mid(0, n - 4).join(QLatin1Char('/'));
    if (p.isEmpty() || levels.at(n - 3).isEmpty() || levels.at(n - 2).isEmpty())
        return false;
    prefix = p;
    objectId = levels.at(n - 3);
    property = levels.at(n - 2);
    kind = levels.last();
    return true;
}

// Creates the entry when the key is new, so a mere lookup must use find instead, as the removal
// path in handleMessage does.
Climate &climateAt(State &state, const QString &prefix, const QString &objectId)
{
    Climate &climate = state.climateByKey[keyOf(prefix, objectId)];
    climate.topicPrefix = prefix;
    climate.objectId = objectId;
    return climate;
}

// A missing value or one that is not an array gives an empty list, which applyClimate reads as
// "not announced".
QStringList lowerStrings(const QJsonValue &value)
{
    QStringList out;
    for (const QJsonValue &element : value.toArray()) {
        if (element.isString())
            out << element.toString().toLower();
    }
    return out;
}

// Looks at the value of every string entry rather than at key names, so topics are recognised
// whether the config uses long or abbreviated keys. The config is dropped unless its topics
// include the property "mode".
void handleConfig(State &state, const QJsonObject &config)
{
    const QString base = config.value(QLatin1String("~")).toString();
    QString prefix;
    QString objectId;
    QSet<QString> properties;
    for (auto it = config.begin(); it != config.end(); ++it) {
        if (!it.value().isString())
            continue;
        QString topic = it.value().toString();
        // "~" stands for the base topic at the start or end of a value: with base
        // "home/ac/climate/living", "~/mode/state" becomes "home/ac/climate/living/mode/state".
        // This must precede parsing, which needs the full topic.
        if (!base.isEmpty()) {
            if (topic.startsWith(QLatin1Char('~')))
                topic = base + topic.mid(1);
            else if (topic.endsWith(QLatin1Char('~')))
                topic = topic.left(topic.size() - 1) + base;
        }
        QString p, o, property, kind;
        if (!parseClimateTopic(topic, p, o, property, kind))
            continue;
        // The first climate topic found fixes which entity the config describes; topics of another
        // prefix or object are ignored.
        if (prefix.isEmpty() && objectId.isEmpty()) {
            prefix = p;
            objectId = o;
        }
        if (p == prefix && o == objectId)
            properties.insert(property);
    }
    if (prefix.isEmpty() || !properties.contains(QStringLiteral("mode")))
        return;
    Climate &climate = climateAt(state, prefix, objectId);
    climate.discovered = true;
    // Properties already seen in live messages are kept, whereas the mode lists below are replaced
    // by those of the newest config.
    climate.publishes.unite(properties);
    climate.modes = lowerStrings(config.value(QLatin1String("modes")));
    climate.fanModes = lowerStrings(config.value(QLatin1String("fan_modes")));
    climate.swingModes = lowerStrings(config.value(QLatin1String("swing_modes")));
    // A number missing from the config leaves the stored value alone, so an unknown limit stays
    // unknown.
    auto readNumber = [&config](const char *key, double &into) {
        const QJsonValue value = config.value(QLatin1String(key));
        if (value.isDouble())
            into = value.toDouble();
    };
    readNumber("min_temp", climate.minTemp);
    readNumber("max_temp", climate.maxTemp);
    readNumber("temp_step", climate.tempStep);
    // Read after "temp_step", so this key wins when a config holds both.
    readNumber("temperature_step", climate.tempStep);
    climate.name = config.value(QLatin1String("name")).toString();
    if (climate.name.isEmpty()) {
        const char *deviceKey = config.contains(QLatin1String("dev")) ? "dev" : "device";
        climate.name = config.value(QLatin1String(deviceKey)).toObject().value(QLatin1String("name")).toString();
    }
}

// The announcement test comes first because "esphome/discover/status" would otherwise be taken for
// a status topic. Config payloads that are not JSON objects are ignored.
void handleMessage(State &state, const QString &topic, const QByteArray &payload)
{
    const QStringList levels = topic.split(QLatin1Char('/'));
    if (levels.size() == 3 && levels.at(0) == QLatin1String("esphome") && levels.at(1) == QLatin1String("discover")) {
        const QJsonObject object = QJsonDocument::fromJson(payload).object();
        QString name = object.value(QLatin1String("name")).toString();
        if (name.isEmpty())
            name = levels.at(2);
        state.nodeByName.insert(name, Node{object.value(QLatin1String("friendly_name")).toString(),
                                           object.value(QLatin1String("ip")).toString()});
        return;
    }
    if (levels.size() > 1 && levels.last() == QLatin1String("status")) {
        // Trimmed and lowercased because climates() compares the status with exactly "online".
        state.statusByPrefix.insert(levels.mid(0, levels.size() - 1).join(QLatin1Char('/')),
                                    QString::fromUtf8(payload).trimmed().toLower());
        return;
    }
    if (levels.last() == QLatin1String("config")) {
        const QJsonDocument document = QJsonDocument::fromJson(payload);
        if (document.isObject())
            handleConfig(state, document.object());
        return;
    }
    QString prefix, objectId, property, kind;
    if (!parseClimateTopic(topic, prefix, objectId, property, kind))
        return;
    if (!payload.isEmpty()) {
        Climate &climate = climateAt(state, prefix, objectId);
        climate.publishes.insert(property);
        // A command proves that the property exists but says nothing of the device's current
        // value, so only state payloads are stored.
        if (kind == QLatin1String("state"))
            climate.states.insert(property, QString::fromUtf8(payload).trimmed());
        return;
    }
    // An empty state payload withdraws the property. find is used so that clearing an unknown
    // topic does not create an entry.
    const auto it = state.climateByKey.find(keyOf(prefix, objectId));
    if (it == state.climateByKey.end() || kind != QLatin1String("state"))
        return;
    it->publishes.remove(property);
    it->states.remove(property);
    // An entry known only from live topics disappears with its last property; one announced by a
    // config stays.
    if (it->publishes.isEmpty() && !it->discovered)
        state.climateByKey.erase(it);
}

QList<Climate> climates(const State &state)
{
    // Gathered in a pass of its own because an undiscovered entry may come before the announced
    // one that makes it stale.
    QSet<QString> announcedPrefixes;
    for (const Climate &climate : state.climateByKey) {
        if (climate.discovered)
            announcedPrefixes.insert(climate.topicPrefix);
    }
    QList<Climate> list;
    for (const Climate &stored : state.climateByKey) {
        // Status, node details and the stale mark go into a copy; the stored state is left
        // unchanged.
        Climate climate = stored;
        climate.status = state.statusByPrefix.value(climate.topicPrefix);
        // An announced climate is current even when offline. One without a config is stale unless
        // its prefix is online, a missing status counting as not online, and also stale when the
        // same prefix has an announced climate: if "ac/climate/new" has a config, an unannounced
        // "ac/climate/old" is taken as a leftover.
        if (climate.discovered)
            climate.stale = false;
        else if (climate.status != QLatin1String("online"))
            climate.stale = true;
        else
            climate.stale = announcedPrefixes.contains(climate.topicPrefix);
        // The node is found only if its name equals the whole topic prefix; otherwise the friendly
        // name and address keep their stored values.
        const auto node = state.nodeByName.constFind(climate.topicPrefix);
        if (node != state.nodeByName.constEnd()) {
            climate.friendlyName = node->friendlyName;
            climate.ip = node->ip;
        }
        list << climate;
    }
    // Puts current entries ahead of stale ones and keeps the order within each group.
    std::stable_partition(list.begin(), list.end(), [](const Climate &c) { return !c.stale; });
    return list;
}

QString displayName(const Climate &climate)
{
    if (!climate.name.isEmpty())
        return climate.name;
    return climate.friendlyName.isEmpty() ? climate.objectId : climate.friendlyName;
}

bool templateHasField(const QJsonObject &deviceTemplate, const QString &name)
{
    return !DeviceTemplates::fieldSpec(deviceTemplate, name).isEmpty();
}

// applyClimate writes the prefix and object id without checking for those fields, so this test
// belongs before it. The host field is required too, although applyClimate does not fill it.
bool templateFits(const QJsonObject &deviceTemplate)
{
    return templateHasField(deviceTemplate, QStringLiteral("topic_prefix"))
           && templateHasField(deviceTemplate, QStringLiteral("object_id"))
           && templateHasField(deviceTemplate, QStringLiteral("mqtt_host"));
}

// The device's "heat_cool" is the template's "auto", so the device's own "auto" has no
// counterpart. It gives an empty string, which the caller reports as not offered.
QString templateMode(const QString &mode)
{
    if (mode == QLatin1String("heat_cool"))
        return QStringLiteral("auto");
    if (mode == QLatin1String("auto"))
        return QString();
    return mode;
}

// Keeps the template's order, not the device's: with off, heat, cool allowed and cool, dry, off
// offered, the result is off, cool, and dry goes to notOffered. That list is appended to without
// duplicates, so several calls can share it.
QStringList offeredValues(const QJsonObject &field, const QStringList &offered, QStringList &notOffered)
{
    QStringList allowed;
    for (const QJsonValue &value : field.value(QLatin1String("values")).toArray())
        allowed << value.toObject().value(QLatin1String("value")).toString();
    QStringList result;
    for (const QString &word : std::as_const(allowed)) {
        if (offered.contains(word))
            result << word;
    }
    for (const QString &word : offered) {
        if (!allowed.contains(word) && !notOffered.contains(word))
            notOffered << word;
    }
    return result;
}

void setClampedNumber(const QJsonObject &deviceTemplate, QVariantMap &values, const QString &field,
                      double number)
{
    const QJsonObject spec = DeviceTemplates::fieldSpec(deviceTemplate, field);
    // NaN stands for a limit the device never gave; the value already in the map then survives.
    if (spec.isEmpty() || std::isnan(number))
        return;
    if (spec.contains(QLatin1String("min")))
        number = std::max(number, spec.value(QLatin1String("min")).toDouble());
    if (spec.contains(QLatin1String("max")))
        number = std::min(number, spec.value(QLatin1String("max")).toDouble());
    values.insert(field, number);
}

// Works on a copy of the current values, so whatever the climate says nothing about keeps its
// setting. notesOut may be null.
QVariantMap applyClimate(const QJsonObject &deviceTemplate, const Climate &climate,
                         const QVariantMap &current, QStringList *notesOut)
{
    QVariantMap values = current;
    QStringList notes;
    QStringList notOffered;
    auto has = [&deviceTemplate](const char *field) { return templateHasField(deviceTemplate, QString::fromLatin1(field)); };

    values.insert(QStringLiteral("topic_prefix"), climate.topicPrefix);
    values.insert(QStringLiteral("object_id"), climate.objectId);
    // Only a blank name is filled in; one already entered is kept.
    if (has("name") && values.value(QStringLiteral("name")).toString().trimmed().isEmpty()
        && !displayName(climate).isEmpty())
        values.insert(QStringLiteral("name"), displayName(climate));

    // Two setpoints win when both kinds of topic were seen. If neither was, two_point is left as
    // it is.
    const bool dual = climate.publishes.contains(QStringLiteral("target_temperature_low"))
                      || climate.publishes.contains(QStringLiteral("target_temperature_high"));
    const bool single = climate.publishes.contains(QStringLiteral("target_temperature"));
    if (has("two_point") && (dual || single)) {
        values.insert(QStringLiteral("two_point"), dual);
        notes << (dual ? tr("Two setpoints (target_temperature_low and _high).")
                       : tr("One setpoint (target_temperature)."));
    }

    // Without a config or a mode reading, too little is known to treat an unseen property as
    // absent. Past this test, absence counts: an unseen "action" switches with_action off.
    if (!climate.discovered && !climate.states.contains(QStringLiteral("mode"))) {
        notes << tr("Its mode was not read: modes, fan and swing are left as they are.");
    } else {
        if (has("with_action"))
            values.insert(QStringLiteral("with_action"), climate.publishes.contains(QStringLiteral("action")));
        if (has("with_current_temp"))
            values.insert(QStringLiteral("with_current_temp"), climate.publishes.contains(QStringLiteral("current_temperature")));

        if (has("modes")) {
            const QString stateMode = climate.states.value(QStringLiteral("mode"));
            const QStringList source = climate.modes.isEmpty() ? QStringList{stateMode} : climate.modes;
            QStringList offered;
            for (const QString &word : source) {
                const QString templateWord = templateMode(word.toLower());
                if (templateWord.isEmpty()) {
                    if (!notOffered.contains(word))
                        notOffered << word;
                } else {
                    offered << templateWord;
                }
            }
            // A single reading shows just one supported mode, so the modes already set are kept
            // and the new one is added: off and cool with a reading of "heat" offers all three.
            if (climate.modes.isEmpty())
                offered << values.value(QStringLiteral("modes")).toStringList();
            const QStringList chosen = offeredValues(DeviceTemplates::fieldSpec(deviceTemplate, QStringLiteral("modes")),
                                                     offered, notOffered);
            // If nothing matches, the modes already set stay, unlike the fan and swing lists
            // below, which may be emptied.
            if (!chosen.isEmpty())
                values.insert(QStringLiteral("modes"), chosen);
            notes << (climate.modes.isEmpty() ? tr("Mode read: %1.").arg(stateMode)
                                              : tr("Modes: %1.").arg(chosen.join(QStringLiteral(", "))));
        }

        struct Row
        {
            const char *key;
            const char *property;
            const QStringList &list;
            // Holds the untranslated text; it is translated when the note is written, in the
            // language then in use.
            const char *note;
        };
        const Row rows[] = {
            {"fan_modes", "fan_mode", climate.fanModes, QT_TRANSLATE_NOOP("EsphomeDiscovery", "Fan modes: %1.")},
            {"swing_modes", "swing_mode", climate.swingModes, QT_TRANSLATE_NOOP("EsphomeDiscovery", "Swing modes: %1.")},
        };
        for (const Row &row : rows) {
            if (!has(row.key))
                continue;
            const QString key = QString::fromLatin1(row.key);
            const QString property = QString::fromLatin1(row.property);
            if (!climate.publishes.contains(property)) {
                values.insert(key, QStringList());
                continue;
            }
            QStringList list = row.list;
            // With no announced list, the value read is added to those already set, for the same
            // reason as with the modes.
            if (list.isEmpty())
                list = values.value(key).toStringList() << climate.states.value(property).toLower();
            const QStringList written = offeredValues(DeviceTemplates::fieldSpec(deviceTemplate, key), list, notOffered);
            values.insert(key, written);
            notes << tr(row.note).arg(written.join(QStringLiteral(", ")));
        }

        setClampedNumber(deviceTemplate, values, QStringLiteral("temp_min"), climate.minTemp);
        setClampedNumber(deviceTemplate, values, QStringLiteral("temp_max"), climate.maxTemp);
        setClampedNumber(deviceTemplate, values, QStringLiteral("temp_step"), climate.tempStep);
        // The note quotes the device's own limits, which may lie outside the clamped values
        // written above.
        if (!std::isnan(climate.minTemp) && !std::isnan(climate.maxTemp))
            notes << tr("Setpoint from %1 to %2 °C.")
                         .arg(DeviceTemplates::formatNumber(climate.minTemp), DeviceTemplates::formatNumber(climate.maxTemp));
        // A mode, fan or swing value that was never read enters the lists as an empty string and
        // must not appear in the note.
        notOffered.removeAll(QString());
        if (!notOffered.isEmpty())
            notes << tr("Not offered by this template: %1.").arg(notOffered.join(QStringLiteral(", ")));
    }
    if (notesOut)
        *notesOut = notes;
    return values;
}

} // namespace EsphomeDiscovery

/*
 * Sorts the messages of a broker into a State and lists the entities found there. handleMessage
 * takes each message: a config topic below the discovery prefix replaces the entities it announced
 * before, and other topics go to keepPayload, which remembers their last payload within fixed
 * limits. entities() joins the two halves, giving each listed copy the availability that the kept
 * payloads show. Entities are keyed by their config topic, with "#" and the component key appended
 * when one topic announces a whole device.
 */
#include "homeassistantdiscovery.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <vector>

namespace HomeAssistantDiscovery {

namespace {

// Expects a config with its abbreviations already expanded, since it looks up the long key names
// only.
void storeEntity(State &state, const QString &key, const QString &component, const QString &nodeId,
                 const QString &objectId, const QJsonObject &config)
{
    Entity entity;
    entity.key = key;
    entity.component = component;
    entity.nodeId = nodeId;
    entity.objectId = objectId;
    entity.config = config;
    // A missing name falls back to the object id, but a null one leaves the name empty: entityName
    // and entityLabel then show the device's name.
    const QJsonValue name = config.value(QLatin1String("name"));
    if (name.isUndefined())
        entity.name = objectId;
    else if (name.isString())
        entity.name = name.toString().trimmed();
    const QJsonObject device = config.value(QLatin1String("device")).toObject();
    entity.deviceName = device.value(QLatin1String("name")).toString().trimmed();

    // Identifiers come as a list or as a single value; the first one is taken. Failing that, the
    // first connection is joined, so ["mac", "aa:bb"] becomes "mac:aa:bb".
    const QJsonValue identifiers = device.value(QLatin1String("identifiers"));
    QString deviceId = identifiers.isArray() ? jsonText(identifiers.toArray().at(0), QString())
                                             : jsonText(identifiers, QString());
    if (deviceId.isEmpty()) {
        const QJsonArray connections = device.value(QLatin1String("connections")).toArray();
        if (!connections.isEmpty()) {
            QStringList parts;
            for (const QJsonValue &part : connections.at(0).toArray())
                parts << jsonText(part, QString());
            deviceId = parts.join(QLatin1Char(':'));
        }
    }
    // The key is never empty, so each entity ends up with a device id. One that tells nothing
    // about its device or node forms a device of its own.
    for (const QString &fallback : {entity.deviceName, nodeId, key}) {
        if (!deviceId.isEmpty())
            break;
        deviceId = fallback;
    }
    entity.deviceId = deviceId;
    state.entities.insert(key, entity);
}

// The old payload goes first, which keeps keptBytes equal to the sum of the stored sizes. It also
// frees a place, so a known topic can still be updated when the topic limit is reached.
void keepPayload(State &state, const QString &topic, const QByteArray &payload)
{
    const auto it = state.lastPayloads.find(topic);
    if (it != state.lastPayloads.end()) {
        state.keptBytes -= it.value().size();
        state.lastPayloads.erase(it);
    }
    // An empty or oversized payload leaves the topic forgotten rather than showing its previous
    // value.
    if (payload.isEmpty() || payload.size() > kMaxPayloadBytes)
        return;
    // "#" brings every topic of the broker: past the caps, new topics are not kept.
    if (state.lastPayloads.size() >= kMaxKeptTopics || state.keptBytes + payload.size() > kMaxKeptBytes) {
        // The flag limits the warning to one per State, however many topics follow.
        if (!state.payloadCapReached) {
            state.payloadCapReached = true;
            qWarning("HomeAssistantDiscovery: %lld topics (%lld bytes) kept; the payloads of further topics are not kept.",
                     static_cast<long long>(state.lastPayloads.size()), static_cast<long long>(state.keptBytes));
        }
        return;
    }
    state.lastPayloads.insert(topic, payload);
    state.keptBytes += payload.size();
}

} // namespace

State::State(const QString &prefixText) : prefix(normalizePrefix(prefixText)) {}

// " ha// " becomes "ha", and "/" or a blank text becomes "homeassistant". handleMessage relies on
// this when it appends a single slash.
QString normalizePrefix(const QString &prefix)
{
    QString out = prefix.trimmed();
    while (out.endsWith(QLatin1Char('/')))
        out.chop(1);
    return out.isEmpty() ? QStringLiteral("homeassistant") : out;
}

// The second filter covers the first, so a broker may deliver a config twice; handleMessage drops
// the repeat by comparing payloads.
QStringList topicFilters(const QString &prefix)
{
    return {prefix + QStringLiteral("/#"), QStringLiteral("#")};
}

void handleMessage(State &state, const QString &topic, const QByteArray &payload)
{
    const QString start = state.prefix + QLatin1Char('/');
    QStringList levels;
    // "homeassistant/sensor/node/temp/config" leaves four levels, and three without the node.
    // Another count, such as for "homeassistant/status", is treated as an ordinary topic.
    if (topic.startsWith(start) && topic.endsWith(QLatin1String("/config")))
        levels = topic.mid(start.size()).split(QLatin1Char('/'));
    if (levels.size() != 3 && levels.size() != 4) {
        keepPayload(state, topic, payload);
        return;
    }

    const auto seen = state.configPayloads.find(topic);
    if (seen != state.configPayloads.end()) {
        if (seen.value() == payload)
            return;
        seen.value() = payload;
    } else {
        state.configPayloads.insert(topic, payload);
    }

    // The entities of the topic and its components ("topic#key") sit together in the
    // ordered map: two lookups, not a walk over every entity. Keys such as
    // "topic!/config" may sort between them and are kept.
    state.entities.remove(topic);
    // "#" is a wildcard and cannot occur in a published topic, so these keys never collide with
    // those of another config topic.
    const QString componentsStart = topic + QLatin1Char('#');
    for (auto it = state.entities.lowerBound(componentsStart);
         it != state.entities.end() && it.key().startsWith(componentsStart);)
        it = state.entities.erase(it);
    state.badConfigTopics.remove(topic);
    // An empty retained payload withdraws the announcement: the entities are already gone at this
    // point.
    if (payload.trimmed().isEmpty())
        return;
    const QJsonDocument document = QJsonDocument::fromJson(payload);
    if (!document.isObject()) {
        state.badConfigTopics.insert(topic);
        return;
    }
    const QJsonObject expanded = expandAbbreviations(document.object());
    const QString component = levels.first();
    const QString node = levels.size() == 4 ? levels.at(1) : QString();
    const QString object = levels.at(levels.size() - 2);
    if (component != QLatin1String("device")) {
        storeEntity(state, topic, component, node, object, expanded);
        return;
    }

    QJsonObject devicePart = expanded;
    devicePart.remove(QStringLiteral("components"));
    const QJsonObject components = expanded.value(QLatin1String("components")).toObject();
    for (auto it = components.begin(); it != components.end(); ++it) {
        // The base topic must be handed down before expanding, or the component's "~" topics would
        // stay unresolved. A component's own base wins, as do its other keys in the merge below.
        QJsonObject component = it.value().toObject();
        if (!component.contains(QLatin1String("~")) && devicePart.contains(QLatin1String("~")))
            component.insert(QStringLiteral("~"), devicePart.value(QLatin1String("~")));
        const QJsonObject expandedComponent = expandAbbreviations(component);
        QJsonObject merged = devicePart;
        for (auto c = expandedComponent.begin(); c != expandedComponent.end(); ++c)
            merged.insert(c.key(), c.value());
        storeEntity(state, topic + QLatin1Char('#') + it.key(),
                    merged.value(QLatin1String("platform")).toString(), node, it.key(), merged);
    }
}

// Device "Kitchen" with "Lamp" gives "Kitchen Lamp", while "kitchen lamp" is kept as it is, so the
// device is not named twice.
QString entityName(const Entity &entity)
{
    if (!entity.name.isEmpty()) {
        if (!entity.deviceName.isEmpty() && !entity.name.startsWith(entity.deviceName, Qt::CaseInsensitive))
            return entity.deviceName + QLatin1Char(' ') + entity.name;
        return entity.name;
    }
    return entity.deviceName.isEmpty() ? entity.objectId : entity.deviceName;
}

QString entityLabel(const Entity &entity)
{
    if (!entity.name.isEmpty())
        return entity.name;
    return entity.deviceName.isEmpty() ? entity.objectId : entity.deviceName;
}

namespace {

// entityLess, with each entity's name made once rather than at every comparison.
bool entityLessNamed(const Entity &a, const QString &aName, const Entity &b, const QString &bName)
{
    const int byDevice = a.deviceName.compare(b.deviceName, Qt::CaseInsensitive);
    if (byDevice != 0)
        return byDevice < 0;
    // Separates devices that share a name, so that their entities do not mix in the list.
    const int byId = a.deviceId.compare(b.deviceId, Qt::CaseSensitive);
    if (byId != 0)
        return byId < 0;
    return aName.compare(bName, Qt::CaseInsensitive) < 0;
}

} // namespace

bool entityLess(const Entity &a, const Entity &b)
{
    return entityLessNamed(a, entityName(a), b, entityName(b));
}

QList<Entity> entities(const State &state)
{
    // Points into state.entities, which must not change until the copies are made. Sorting these
    // moves a pointer and a name instead of whole configs.
    struct Listed
    {
        const Entity *entity;
        QString name;
    };
    std::vector<Listed> order;
    order.reserve(static_cast<size_t>(state.entities.size()));
    for (const Entity &entity : state.entities)
        order.push_back({&entity, entityName(entity)});
    std::stable_sort(order.begin(), order.end(), [](const Listed &a, const Listed &b) {
        return entityLessNamed(*a.entity, a.name, *b.entity, b.name);
    });
    QList<Entity> list;
    list.reserve(state.entities.size());
    for (const Listed &listed : order) {
        list << *listed.entity;
        // Worked out at listing time, as the availability payload may arrive after the config. The
        // stored entity is not changed.
        list.last().availability = availabilityState(state.lastPayloads, listed.entity->config);
    }
    return list;
}

} // namespace HomeAssistantDiscovery

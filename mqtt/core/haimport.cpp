/*
 * Turns announced Home Assistant entities into IOs and devices of a room, and tells beforehand
 * what one would become. import gathers the topic keys in use, then builds a key per entity, skips
 * it on a match, and otherwise creates a device for a climate or a single IO for other components.
 * Keys of project IOs and of entities are compared as text, so both must keep the same layout.
 * preview translates an entity without creating anything.
 */
#include "homeassistantdiscovery.h"

#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "devices/core/devicetemplates.h"

#include <QCoreApplication>

namespace HomeAssistantDiscovery {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("HomeAssistantDiscovery", text);
}

// State topic and path together name a value, as one JSON topic can feed several IOs: "a/b" with
// path "t" gives "a/b|t". Without a state topic the command topic stands in, and "pub:" keeps it
// apart from state keys.
QString keyOfParams(const std::string &topicSub, const std::string &path, const std::string &topicPub)
{
    if (!topicSub.empty())
        return QString::fromStdString(topicSub) + QLatin1Char('|') + QString::fromStdString(path);
    return QStringLiteral("pub:") + QString::fromStdString(topicPub);
}

} // namespace

void addIOTopicKey(QSet<QString> &keys, const Havrel::IOBase *io)
{
    if (io->param("type").compare(0, 4, "Mqtt") != 0)
        return;
    keys.insert(keyOfParams(io->param("topic_sub"), io->param("path"), io->param("topic_pub")));
}

QSet<QString> usedTopicKeys()
{
    QSet<QString> keys;
    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    for (int i = 0; i < rooms->roomCount(); ++i) {
        const Havrel::Room *room = rooms->getRoom(i);
        for (const Havrel::IOBase *io : room->inputs)
            addIOTopicKey(keys, io);
        for (const Havrel::IOBase *io : room->outputs)
            addIOTopicKey(keys, io);
    }
    return keys;
}

QString entityTopicKey(const Entity &entity, const MqttBroker &broker)
{
    // A climate becomes several IOs, so its mode state stands for the whole. The text copies the
    // "topic|path" layout of keyOfParams, which lets it match the IO of an imported climate that
    // listens to that topic.
    if (entity.component == QLatin1String("climate")) {
        bool ok = true;
        return entity.config.value(QLatin1String("mode_state_topic")).toString() + QLatin1Char('|')
               + valueTemplatePath(entity.config.value(QLatin1String("mode_state_template")).toString(), &ok);
    }
    Params params;
    if (!entityParams(entity, broker, params))
        return QString();
    return keyOfParams(params.get("topic_sub"), params.get("path"), params.get("topic_pub"));
}

ImportResult import(const QList<Entity> &entities, const QJsonArray &templates, const MqttBroker &broker,
                    Havrel::Room *room)
{
    ImportResult result;
    QSet<QString> used = usedTopicKeys();
    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    for (const Entity &entity : entities) {
        const QString name = entityName(entity);
        const QString key = entityTopicKey(entity, broker);
        // An empty key means the entity could not be translated; it passes here so that the branch
        // below can report the reason.
        if (!key.isEmpty() && used.contains(key)) {
            result.report << tr("%1: already in the project, skipped.").arg(name);
            continue;
        }
        QStringList notes;
        if (entity.component == QLatin1String("climate")) {
            ClimatePlan plan;
            QString reason;
            Havrel::Device *device = nullptr;
            if (planClimate(entity, templates, broker, room, plan, &reason)) {
                QStringList applyNotes;
                device = DeviceTemplates::apply(plan.templateObject, plan.values, &applyNotes,
                                                applyClimateTopics(entity), &reason);
                // planClimate and apply each bring notes. They are joined even when apply returns
                // null, but the failure report below leaves them out.
                notes = plan.notes + applyNotes;
            }
            if (!device) {
                result.report << tr("%1: not imported, %2.")
                                     .arg(name, reason.isEmpty() ? tr("the device could not be created") : reason);
                continue;
            }
            result.devices << device;
        } else {
            Params params;
            QString reason;
            if (!entityParams(entity, broker, params, &reason, &notes)) {
                result.report << tr("%1: not imported, %2.").arg(name, reason);
                continue;
            }
            params.add("id", uniqueId(toIdentifier(name), DeviceTemplates::idTaken));
            Havrel::IOBase *io = params.get("io_type") == "input" ? rooms->createInput(params, room)
                                                                  : rooms->createOutput(params, room);
            result.ios << io;
        }
        // Added after a success, so a second entity with the same key in this list is skipped,
        // while a failed one does not block it.
        used.insert(key);
        if (!notes.isEmpty())
            result.report << tr("%1: %2").arg(name, notes.join(QLatin1Char(' ')));
    }
    return result;
}

Preview preview(const Entity &entity, const QJsonArray &templates)
{
    Preview out;
    if (entity.component == QLatin1String("climate")) {
        QJsonObject chosen;
        EsphomeDiscovery::Climate climate;
        if (climateFromEntity(entity, templates, chosen, climate, out.reason))
            out.target = chosen.value(QLatin1String("name")).toString();
        return out;
    }
    Params params;
    // The default broker is enough because the IO type alone is read from the result. On failure
    // target stays empty and reason is filled.
    if (entityParams(entity, MqttBroker(), params, &out.reason))
        out.target = QString::fromStdString(params.get("type"));
    return out;
}

} // namespace HomeAssistantDiscovery

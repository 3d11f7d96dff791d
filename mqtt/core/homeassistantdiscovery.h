#pragma once

#include "esphomediscovery.h"
#include "mqttbroker.h"

#include "model/params.h"

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

namespace Havrel {
class Device;
class IOBase;
class Room;
} // namespace Havrel

namespace DeviceTemplates {
struct Plan;
}

// Home Assistant MQTT discovery: what a search collects, and how an announced entity
// becomes an Mqtt IO of the project.
namespace HomeAssistantDiscovery {

// --- key abbreviations ---------------------------------------------------------------
const QHash<QString, QString> &deviceAbbreviations();
const QHash<QString, QString> &entityAbbreviations();
QJsonObject expandKeys(const QJsonObject &object, const QHash<QString, QString> &table);
QString expandBaseTopic(const QString &value, const QString &base);
// The config with full keys and full topics ("~" applied).
QJsonObject expandAbbreviations(const QJsonObject &config);

// --- templates and JSON values -------------------------------------------------------
// A value template that only picks a member of the JSON payload (or the payload) with
// harmless filters, as a path ("a/[0]/b"); ok false for anything else.
QString valueTemplatePath(const QString &valueTemplate, bool *ok);
// A command template whose only expressions are the value, with "__##VALUE##__" in
// their place; empty and ok false for anything else.
QString commandTemplatePayload(const QString &commandTemplate, bool *ok);
bool templatePath(const QJsonObject &config, const QString &key, QString &path);
QString jsonText(const QJsonValue &value, const QString &defaultText);
double jsonNumber(const QJsonValue &value, double defaultNumber);
QStringList lowerTexts(const QJsonValue &value, const QStringList &defaultList);
bool hasText(const QJsonObject &config, const QString &key);

// --- availability --------------------------------------------------------------------
struct Availability
{
    QString topic;
    QString payloadAvailable;
    QString payloadNotAvailable;
    QString path;
    bool pathOk = true;
};

QList<Availability> availabilityList(const QJsonObject &config);
// 0 nothing decided, 1 available, 2 unavailable.
int availabilityState(const QMap<QString, QByteArray> &lastPayloads, const QJsonObject &config);
// Rewrites "connected_status_topic", "_path" and "_expr" from the last source.
void setConnectedStatus(Params &params, const QJsonObject &config);

// --- collection ----------------------------------------------------------------------
struct Entity
{
    QString key;       // config topic, "#" and the component key for a device-based config
    QString component;
    QString nodeId;
    QString objectId;
    QString name;
    QString deviceId;
    QString deviceName;
    QJsonObject config; // expanded
    int availability = 0;
};

// Payloads of other topics kept per search, and how many topics at most: "#" brings
// every topic of the broker.
constexpr int kMaxPayloadBytes = 1024;
constexpr int kMaxKeptTopics = 20000;
constexpr qint64 kMaxKeptBytes = 4 * 1024 * 1024;

struct State
{
    explicit State(const QString &prefixText = QString());

    QString prefix;
    QMap<QString, Entity> entities;
    QMap<QString, QByteArray> lastPayloads;
    QSet<QString> badConfigTopics;
    // Last payload of each config topic: a config that comes again unchanged (once per
    // subscribed filter) is not read again.
    QHash<QString, QByteArray> configPayloads;
    qint64 keptBytes = 0; // payload bytes in lastPayloads
    // Set once a cap on kept topics or bytes was reached (and logged).
    bool payloadCapReached = false;
};

QString normalizePrefix(const QString &prefix);
QStringList topicFilters(const QString &prefix);
void handleMessage(State &state, const QString &topic, const QByteArray &payload);
QList<Entity> entities(const State &state);
QString entityName(const Entity &entity);
QString entityLabel(const Entity &entity);
bool entityLess(const Entity &a, const Entity &b);

// --- translation into an Mqtt IO -----------------------------------------------------
// Fills params with the Mqtt IO of a non-climate entity; false with a reason when the
// server's Mqtt IOs cannot follow it (params and notes then untouched).
bool entityParams(const Entity &entity, const MqttBroker &broker, Params &params,
                  QString *reason = nullptr, QStringList *notes = nullptr);
void setBaseParams(Params &params, const Entity &entity, const MqttBroker &broker,
                   const QString &ioType, const QString &direction);
QString ioStyle(const QString &ioType, const QString &style);
void setScale(Params &params, const QString &scale);

// --- climates --------------------------------------------------------------------
// Which Home Assistant keys feed which IO of a climate device template.
struct ClimateRole
{
    const char *ioKey;
    const char *property;
    const char *commandTopicKey;    // nullptr: no command side
    const char *commandTemplateKey;
    const char *stateTopicKey;
    const char *stateTemplateKey;
};
const QList<ClimateRole> &climateRoles();

struct ClimatePlan
{
    QJsonObject templateObject;
    QVariantMap values;
    QStringList notes;
};

bool climateFromEntity(const Entity &entity, const QJsonArray &templates, QJsonObject &chosenTemplate,
                       EsphomeDiscovery::Climate &climate, QString &reason, QStringList *notes = nullptr);
bool planClimate(const Entity &entity, const QJsonArray &templates, const MqttBroker &broker,
                 Havrel::Room *room, ClimatePlan &plan, QString *reason = nullptr);
// The hook of DeviceTemplates::apply that points a climate's IOs at the entity's topics.
std::function<void(DeviceTemplates::Plan &)> applyClimateTopics(const Entity &entity);

// --- import ----------------------------------------------------------------------
struct ImportResult
{
    QList<Havrel::IOBase *> ios;
    QList<Havrel::Device *> devices;
    QStringList report;
};

QSet<QString> usedTopicKeys();
void addIOTopicKey(QSet<QString> &keys, const Havrel::IOBase *io);
QString entityTopicKey(const Entity &entity, const MqttBroker &broker);
ImportResult import(const QList<Entity> &entities, const QJsonArray &templates, const MqttBroker &broker,
                    Havrel::Room *room);

// What an entity of the list would become, or why not.
struct Preview
{
    QString target;
    QString reason;
};
Preview preview(const Entity &entity, const QJsonArray &templates);

} // namespace HomeAssistantDiscovery

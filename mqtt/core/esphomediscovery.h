#pragma once

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <limits>

// What the broker tells about ESPHome climates, and how it fills a climate template.
namespace EsphomeDiscovery {

struct Climate
{
    QString topicPrefix;
    QString objectId;
    QString name;
    QString friendlyName; // listed copies only
    QString ip;           // listed copies only
    QSet<QString> publishes;
    QMap<QString, QString> states;
    bool discovered = false;
    QStringList modes;
    QStringList fanModes;
    QStringList swingModes;
    double minTemp = std::numeric_limits<double>::quiet_NaN();
    double maxTemp = std::numeric_limits<double>::quiet_NaN();
    double tempStep = std::numeric_limits<double>::quiet_NaN();
    QString status; // listed copies only
    bool stale = false; // listed copies only
};

struct Node
{
    QString friendlyName;
    QString ip;
};

struct State
{
    QMap<QString, Climate> climateByKey;
    QMap<QString, Node> nodeByName;
    QMap<QString, QString> statusByPrefix;
};

QStringList topicFilters();
void clear(State &state);
void handleMessage(State &state, const QString &topic, const QByteArray &payload);
// Every climate, completed, the likely current ones first.
QList<Climate> climates(const State &state);
QString displayName(const Climate &climate);

bool parseClimateTopic(const QString &topic, QString &prefix, QString &objectId, QString &property,
                       QString &kind);
Climate &climateAt(State &state, const QString &prefix, const QString &objectId);
void handleConfig(State &state, const QJsonObject &config);
QStringList lowerStrings(const QJsonValue &value);

// The template has a field of that name.
bool templateHasField(const QJsonObject &deviceTemplate, const QString &name);
// A climate found on the broker can fill the template: it has "topic_prefix",
// "object_id" and "mqtt_host".
bool templateFits(const QJsonObject &deviceTemplate);
// The form values with what the climate tells written in; notes (when given) say
// what was filled in and what the template cannot take.
QVariantMap applyClimate(const QJsonObject &deviceTemplate, const Climate &climate,
                         const QVariantMap &values, QStringList *notes = nullptr);
QString templateMode(const QString &mode);
QStringList offeredValues(const QJsonObject &field, const QStringList &offered, QStringList &notOffered);
void setClampedNumber(const QJsonObject &deviceTemplate, QVariantMap &values, const QString &field,
                      double number);

} // namespace EsphomeDiscovery

Q_DECLARE_METATYPE(EsphomeDiscovery::Climate)

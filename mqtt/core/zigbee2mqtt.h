#pragma once

#include "mqttbroker.h"

#include "model/params.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// The device list a Zigbee2MQTT gateway publishes, and how one of its exposes
// becomes the params of one Mqtt IO.
namespace Zigbee2mqtt {

// The retained list of the gateway's devices.
QString devicesTopic();

// The devices of a list payload in order, the coordinator left out. A payload that
// is not JSON is logged with the place of the fault and gives no device.
QList<QJsonObject> listedDevices(const QByteArray &payload);

// "friendly_name [vendor - description]".
QString deviceText(const QJsonObject &device);
// The exposes of the device's definition, each taken as an object.
QList<QJsonObject> exposes(const QJsonObject &device);
// Name, Type and Description columns of an expose row.
QString exposeName(const QJsonObject &expose);
QString exposeTypeText(const QJsonObject &expose);
QString exposeDescription(const QJsonObject &expose);

// Only the given array is searched, not the features inside features.
bool hasFeature(const QJsonArray &features, const QString &name);
QJsonObject findFeature(const QJsonArray &features, const QString &name);

// The IO's name, broker, type and topics (and for outputs their payloads) from the
// expose. An enum or binary expose still needs its "on_value": see needsValue().
void writeIOParams(Params &params, const QJsonObject &device, const QJsonObject &expose,
                   const MqttBroker &broker);
// Enum and binary exposes: the value meaning on is chosen among these.
bool needsValue(const QJsonObject &expose);
QStringList exposeValues(const QJsonObject &expose);

} // namespace Zigbee2mqtt

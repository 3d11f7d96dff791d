#pragma once

#include <QJsonObject>

// What the broker tells about ESPHome climates, and how it fills a climate template.
namespace EsphomeDiscovery {

// The template has a field of that name.
bool templateHasField(const QJsonObject &deviceTemplate, const QString &name);
// A climate found on the broker can fill the template: it has "topic_prefix",
// "object_id" and "mqtt_host".
bool templateFits(const QJsonObject &deviceTemplate);

} // namespace EsphomeDiscovery

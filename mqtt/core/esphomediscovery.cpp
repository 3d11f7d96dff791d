#include "esphomediscovery.h"

#include <QJsonArray>

namespace EsphomeDiscovery {

bool templateHasField(const QJsonObject &deviceTemplate, const QString &name)
{
    const QJsonArray fields = deviceTemplate.value(QLatin1String("fields")).toArray();
    for (const QJsonValue &field : fields) {
        const QJsonObject object = field.toObject();
        if (object.value(QLatin1String("name")).toString() == name)
            return !object.isEmpty();
    }
    return false;
}

bool templateFits(const QJsonObject &deviceTemplate)
{
    return templateHasField(deviceTemplate, QStringLiteral("topic_prefix"))
           && templateHasField(deviceTemplate, QStringLiteral("object_id"))
           && templateHasField(deviceTemplate, QStringLiteral("mqtt_host"));
}

} // namespace EsphomeDiscovery

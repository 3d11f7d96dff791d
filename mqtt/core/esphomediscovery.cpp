#include "esphomediscovery.h"

#include "model/room.h" // before the templates header, which declares Room * a meta-type
#include "devices/core/devicetemplates.h"

namespace EsphomeDiscovery {

bool templateHasField(const QJsonObject &deviceTemplate, const QString &name)
{
    return !DeviceTemplates::fieldSpec(deviceTemplate, name).isEmpty();
}

bool templateFits(const QJsonObject &deviceTemplate)
{
    return templateHasField(deviceTemplate, QStringLiteral("topic_prefix"))
           && templateHasField(deviceTemplate, QStringLiteral("object_id"))
           && templateHasField(deviceTemplate, QStringLiteral("mqtt_host"));
}

} // namespace EsphomeDiscovery

#pragma once

#include "model/endpoints.h"

// Where the MQTT features look for a broker before the user says otherwise.
namespace MqttDefaults {

// The broker port of a new record ("HAVREL_MQTT_PORT" overrides 1883).
inline quint16 port()
{
    return Endpoints::port(Endpoints::MqttBrokerPort, 1883);
}

} // namespace MqttDefaults

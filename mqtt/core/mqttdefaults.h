#pragma once

// Where the MQTT features look for a broker before the user says otherwise.
namespace MqttDefaults {

constexpr int kPort = 1883;
// Proposed by the Zigbee2MQTT dialog when no broker was ever remembered.
inline constexpr const char kZigbeeBrokerHost[] = "192.168.0.10";

} // namespace MqttDefaults

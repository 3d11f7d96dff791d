#pragma once

#include "mqttdefaults.h"

#include <QString>

// A broker with its credentials.
struct MqttBroker
{
    QString host;
    int port = MqttDefaults::port();
    QString user;
    QString password;
};

// The broker that most Mqtt IOs of the project use; found is false (and the broker
// a new record) when the project has none.
struct MqttBrokerUse
{
    MqttBroker broker;
    bool found = false;
};

// Whether the host names this very machine: "localhost" or a loopback address.
bool isLocalBrokerHost(const QString &host);
// Host part of a bare host, host:port or URL.
QString hostOfAddress(const QString &address);
// Whether the host typed for a search names the broker of a form, which is given as
// the server sees it (a local broker stands for the server's own host).
bool isSameBrokerHost(const QString &host, const QString &brokerHost,
                      const QString &serverAddress);
// The broker host of a form as this computer reaches it.
QString brokerHostFromHere(const QString &brokerHost, const QString &savedHost,
                           const QString &serverAddress);
// "havrel/mqtt_broker_host", empty when the key is absent.
QString savedMqttBrokerHost();
// Host of the saved server login in use ("havrel/current_auth"), empty when none.
QString currentServerHost();
// Counts the Mqtt IOs of the open project by host, port and user.
MqttBrokerUse mostUsedMqttBroker();

// The broker remembered by the MQTT dialogs ("havrel/mqtt_broker_*"; the password
// through the settings' cipher). A missing host reads as defaultHost.
MqttBroker loadSavedMqttBroker(const QString &defaultHost = QString());
void saveMqttBroker(const MqttBroker &broker);

/*
 * Turns the discovery config of a climate entity into a filled device template, and later puts the
 * entity's own topics on the IOs planned from it. planClimate drives the first stage:
 * climateFromEntity judges the config and picks a template, applyClimate writes the findings into
 * the form values, and the validation decides last. The second stage is the function that
 * applyClimateTopics returns, which works on a plan whose IOs exist. Both stages read the table of
 * climateRoles, so a role is judged and wired from the same config keys.
 */
#include "homeassistantdiscovery.h"

#include "model/room.h" // before the templates header, which declares Room * a meta-type
#include "devices/core/devicetemplates.h"

#include <QCoreApplication>

namespace HomeAssistantDiscovery {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("HomeAssistantDiscovery", text);
}

// Roles a climate can do without: a problem with one of them becomes a note. A problem with
// another role, the current temperature included, refuses the entity.
bool isOptionalRole(const QString &role)
{
    return role == QLatin1String("fan_mode") || role == QLatin1String("swing_mode")
           || role == QLatin1String("action");
}

// A null key, as the read-only roles have for their command, gives an empty text, just like a
// missing key or a value that is not a string.
QString configText(const QJsonObject &config, const char *key)
{
    return key ? config.value(QLatin1String(key)).toString() : QString();
}

} // namespace

// Columns: the key of the planned IO, the property that names the role, then the config keys of
// command topic, command template, state topic and state template. Null command keys mark a role
// that is reported but not commanded. The list is static, so pointers to its rows stay valid.
const QList<ClimateRole> &climateRoles()
{
    static const QList<ClimateRole> roles{
        {"mode", "mode", "mode_command_topic", "mode_command_template", "mode_state_topic", "mode_state_template"},
        {"current_temp", "current_temperature", nullptr, nullptr, "current_temperature_topic", "current_temperature_template"},
        {"target_temp", "target_temperature", "temperature_command_topic", "temperature_command_template",
         "temperature_state_topic", "temperature_state_template"},
        {"target_temp_low", "target_temperature_low", "temperature_low_command_topic", "temperature_low_command_template",
         "temperature_low_state_topic", "temperature_low_state_template"},
        {"target_temp_high", "target_temperature_high", "temperature_high_command_topic", "temperature_high_command_template",
         "temperature_high_state_topic", "temperature_high_state_template"},
        {"action", "action", nullptr, nullptr, "action_topic", "action_template"},
        {"fan_mode", "fan_mode", "fan_mode_command_topic", "fan_mode_command_template", "fan_mode_state_topic", "fan_mode_state_template"},
        {"swing_mode", "swing_mode", "swing_mode_command_topic", "swing_mode_command_template",
         "swing_mode_state_topic", "swing_mode_state_template"},
    };
    return roles;
}

// On true, chosenTemplate and climate are filled; on false, reason is. notes may have grown either
// way, since optional roles are noted as the loop meets them.
bool climateFromEntity(const Entity &entity, const QJsonArray &templates, QJsonObject &chosenTemplate,
                       EsphomeDiscovery::Climate &climate, QString &reason, QStringList *notes)
{
    const QJsonObject &config = entity.config;
    if (configText(config, "temperature_unit").toUpper() == QLatin1String("F")) {
        reason = tr("its temperatures are in °F, Havrel climates in °C");
        return false;
    }
    QSet<QString> roles;
    for (const ClimateRole &row : climateRoles()) {
        const QString role = QString::fromLatin1(row.property);
        // A role that takes commands counts by its command topic: a temperature_state_topic alone
        // does not make a setpoint. The read-only roles count by their state topic.
        const bool considered = row.commandTopicKey ? !configText(config, row.commandTopicKey).isEmpty()
                                                    : !configText(config, row.stateTopicKey).isEmpty();
        if (!considered)
            continue;
        // Just the verdict is wanted here; applyClimateTopics parses the templates again for the
        // path and the payload.
        bool stateOk = true;
        valueTemplatePath(configText(config, row.stateTemplateKey), &stateOk);
        bool commandOk = true;
        if (row.commandTemplateKey)
            commandTemplatePayload(configText(config, row.commandTemplateKey), &commandOk);
        QString problem;
        if (!stateOk || !commandOk)
            problem = tr("its %1 goes through a template Havrel cannot follow").arg(role);
        else if (configText(config, row.stateTopicKey).isEmpty())
            problem = tr("it does not report its %1").arg(role);
        if (problem.isEmpty()) {
            roles.insert(role);
        } else if (isOptionalRole(role)) {
            if (notes)
                *notes << tr("Not imported: %1 (%2).").arg(role, problem);
        } else {
            reason = problem;
            return false;
        }
    }
    if (!roles.contains(QStringLiteral("mode"))) {
        reason = tr("it has no mode topics");
        return false;
    }
    // A complete low and high pair wins over the single setpoint. Half a pair is dropped and the
    // single setpoint is then required, so further down the low role alone tells that there are
    // two setpoints.
    if (roles.contains(QStringLiteral("target_temperature_low")) && roles.contains(QStringLiteral("target_temperature_high"))) {
        roles.remove(QStringLiteral("target_temperature"));
    } else {
        roles.remove(QStringLiteral("target_temperature_low"));
        roles.remove(QStringLiteral("target_temperature_high"));
        if (!roles.contains(QStringLiteral("target_temperature"))) {
            reason = tr("it has no setpoint topics");
            return false;
        }
    }
    const bool roomTemperature = roles.contains(QStringLiteral("current_temperature"));
    const bool twoPoint = roles.contains(QStringLiteral("target_temperature_low"));
    if (twoPoint && !roomTemperature) {
        reason = tr("two setpoints without a current temperature: no template takes that");
        return false;
    }
    const QString id = roomTemperature ? QStringLiteral("esphome_climate") : QStringLiteral("esphome_climate_ir");
    // Emptied first, so that an empty object after the loop means the id was not found.
    chosenTemplate = QJsonObject();
    for (const QJsonValue &value : templates) {
        if (value.toObject().value(QLatin1String("id")).toString() == id) {
            chosenTemplate = value.toObject();
            break;
        }
    }
    if (chosenTemplate.isEmpty()) {
        reason = tr("the device template %1 is missing from this installer").arg(id);
        return false;
    }
    if (!roomTemperature && roles.contains(QStringLiteral("action")) && notes)
        *notes << tr("Not imported: action (the template without room temperature has none).");

    climate = EsphomeDiscovery::Climate();
    const QStringList parts = configText(config, "mode_command_topic").split(QLatin1Char('/'));
    const qsizetype n = parts.size();
    // At least one level must precede "climate", or the prefix would be empty.
    // "home/ac/climate/living/mode/command" has n = 6: levels 2, 4 and 5 match, which gives the
    // prefix "home/ac" and the object id "living".
    if (n > 4 && parts.at(n - 4) == QLatin1String("climate") && parts.at(n - 2) == QLatin1String("mode")
        && parts.at(n - 1) == QLatin1String("command")) {
        climate.topicPrefix = parts.mid(0, n - 4).join(QLatin1Char('/'));
        climate.objectId = parts.at(n - 3);
    } else {
        // Topics of another shape: these two identify the climate, while applyClimateTopics takes
        // the topics themselves from the config.
        climate.topicPrefix = entity.nodeId.isEmpty() ? entity.deviceId : entity.nodeId;
        climate.objectId = entity.objectId;
        if (notes)
            *notes << tr("No room sensor relay: Havrel publishes it on the topics of an ESPHome node only.");
    }
    climate.name = entityLabel(entity);
    climate.publishes = roles;
    climate.discovered = true;
    // The second arguments from here to the temperature step are the Home Assistant defaults, for
    // a config that leaves these keys out.
    climate.modes = lowerTexts(config.value(QLatin1String("modes")),
                               {QStringLiteral("auto"), QStringLiteral("off"), QStringLiteral("cool"),
                                QStringLiteral("heat"), QStringLiteral("dry"), QStringLiteral("fan_only")});
    climate.fanModes = lowerTexts(config.value(QLatin1String("fan_modes")),
                                  {QStringLiteral("auto"), QStringLiteral("low"), QStringLiteral("medium"), QStringLiteral("high")});
    climate.swingModes = lowerTexts(config.value(QLatin1String("swing_modes")), {QStringLiteral("on"), QStringLiteral("off")});
    climate.minTemp = jsonNumber(config.value(QLatin1String("min_temp")), 7);
    climate.maxTemp = jsonNumber(config.value(QLatin1String("max_temp")), 35);
    climate.tempStep = jsonNumber(config.value(QLatin1String("temp_step")), 1);
    return true;
}

// plan is written before the validation, so its content counts only when this returns true. A
// refusal by climateFromEntity leaves it as it was. reason may be null.
bool planClimate(const Entity &entity, const QJsonArray &templates, const MqttBroker &broker,
                 Havrel::Room *room, ClimatePlan &plan, QString *reason)
{
    QJsonObject chosen;
    EsphomeDiscovery::Climate climate;
    QString why;
    QStringList climateNotes;
    if (!climateFromEntity(entity, templates, chosen, climate, why, &climateNotes)) {
        if (reason)
            *reason = why;
        return false;
    }
    // Order matters: the template's defaults, the broker's connection over them, then what the
    // climate tells. The default name is blanked before applyClimate sees the values.
    QVariantMap values = DeviceTemplates::defaults(chosen, room);
    values.insert(QStringLiteral("mqtt_host"), broker.host);
    values.insert(QStringLiteral("mqtt_port"), double(broker.port));
    values.insert(QStringLiteral("mqtt_user"), broker.user);
    values.insert(QStringLiteral("mqtt_password"), broker.password);
    values.insert(QStringLiteral("name"), QString());
    QStringList fillNotes;
    plan.templateObject = chosen;
    plan.values = EsphomeDiscovery::applyClimate(chosen, climate, values, &fillNotes);
    plan.notes = fillNotes + climateNotes;
    const QList<DeviceTemplates::FieldError> errors = DeviceTemplates::validate(chosen, plan.values);
    if (!errors.isEmpty()) {
        if (reason)
            *reason = errors.first().message;
        return false;
    }
    return true;
}

// The config is captured by value, so the returned function may outlive the entity. IOs whose key
// is not in the role table are left untouched.
std::function<void(DeviceTemplates::Plan &)> applyClimateTopics(const Entity &entity)
{
    const QJsonObject config = entity.config;
    return [config](DeviceTemplates::Plan &plan) {
        for (DeviceTemplates::PlannedIO &io : plan.ios) {
            const ClimateRole *row = nullptr;
            for (const ClimateRole &candidate : climateRoles()) {
                if (io.key == candidate.ioKey)
                    row = &candidate;
            }
            if (!row)
                continue;
            // The present parameters are copied first, so that those not named below survive the
            // rewrite.
            Params params;
            for (const auto &entry : io.params)
                params.add(entry.first, entry.second);
            params.add("topic_sub", configText(config, row->stateTopicKey).toStdString());
            // The template's own path belongs to the template's topics. It is removed even when
            // the entity has no value template, since a plain payload must not be read through a
            // leftover path.
            params.remove("path");
            bool ok = true;
            const QString path = valueTemplatePath(configText(config, row->stateTemplateKey), &ok);
            if (!path.isEmpty())
                params.add("path", path.toStdString());
            if (row->commandTopicKey) {
                params.add("topic_pub", configText(config, row->commandTopicKey).toStdString());
                params.add("data", commandTemplatePayload(configText(config, row->commandTemplateKey), &ok).toStdString());
            }
            setConnectedStatus(params, config);
            io.params = params.map();
        }
    };
}

} // namespace HomeAssistantDiscovery

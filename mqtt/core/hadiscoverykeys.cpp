/*
 * Brings a discovery config into its long form, so that other code needs to know one spelling of
 * each key and complete topics. expandAbbreviations does the work in a fixed order: first the keys
 * of the config, then those of its device and origin objects, then the base topic "~" in the topic
 * values, and last the list of availability sources. The two tables are kept apart because the
 * short keys of a device differ from those of an entity, and expandKeys is told which one to use.
 */
#include "homeassistantdiscovery.h"

#include <QJsonArray>

namespace HomeAssistantDiscovery {

namespace {

// Later pairs replace earlier ones with the same short key, so a duplicate in a table goes
// unnoticed.
QHash<QString, QString> tableOf(std::initializer_list<std::pair<const char *, const char *>> pairs)
{
    QHash<QString, QString> table;
    table.reserve(static_cast<qsizetype>(pairs.size()));
    for (const auto &pair : pairs)
        table.insert(QString::fromLatin1(pair.first), QString::fromLatin1(pair.second));
    return table;
}

} // namespace

// Used inside the device and origin objects only: "sw" or "mf" at the top level of a config stays
// as it is. Built on the first call and shared from then on.
const QHash<QString, QString> &deviceAbbreviations()
{
    static const QHash<QString, QString> table = tableOf({
        {"cns", "connections"}, {"ids", "identifiers"}, {"mf", "manufacturer"},
        {"mdl", "model"}, {"mdl_id", "model_id"}, {"hw", "hw_version"},
        {"sw", "sw_version"}, {"sa", "suggested_area"}, {"sn", "serial_number"},
        {"cu", "configuration_url"}, {"url", "support_url"},
    });
    return table;
}

// Serves the top level of a config and, through "t", the elements of its availability list. A key
// missing here is not an error: it passes through unchanged, and code looking for the long name
// will not find it.
const QHash<QString, QString> &entityAbbreviations()
{
    static const QHash<QString, QString> table = tableOf({
        {"act_t", "action_topic"}, {"act_tpl", "action_template"}, {"avty", "availability"},
        {"avty_mode", "availability_mode"}, {"avty_t", "availability_topic"},
        {"avty_tpl", "availability_template"}, {"bri_cmd_t", "brightness_command_topic"},
        {"bri_cmd_tpl", "brightness_command_template"}, {"bri_scl", "brightness_scale"},
        {"bri_stat_t", "brightness_state_topic"}, {"bri_val_tpl", "brightness_value_template"},
        {"clrm", "color_mode"}, {"cmd_t", "command_topic"}, {"cmd_tpl", "command_template"},
        {"cmps", "components"}, {"curr_temp_t", "current_temperature_topic"},
        {"curr_temp_tpl", "current_temperature_template"}, {"dev", "device"},
        {"dev_cla", "device_class"}, {"ent_cat", "entity_category"},
        {"fan_mode_cmd_t", "fan_mode_command_topic"}, {"fan_mode_cmd_tpl", "fan_mode_command_template"},
        {"fan_mode_stat_t", "fan_mode_state_topic"}, {"fan_mode_stat_tpl", "fan_mode_state_template"},
        {"hs_cmd_t", "hs_command_topic"}, {"mode_cmd_t", "mode_command_topic"},
        {"mode_cmd_tpl", "mode_command_template"}, {"mode_stat_t", "mode_state_topic"},
        {"mode_stat_tpl", "mode_state_template"}, {"o", "origin"}, {"obj_id", "object_id"},
        {"opt", "optimistic"}, {"p", "platform"}, {"pl_avail", "payload_available"},
        {"pl_not_avail", "payload_not_available"}, {"pl_cls", "payload_close"},
        {"pl_open", "payload_open"}, {"pl_stop", "payload_stop"}, {"pl_on", "payload_on"},
        {"pl_off", "payload_off"}, {"pos_t", "position_topic"}, {"set_pos_t", "set_position_topic"},
        {"rgb_cmd_t", "rgb_command_topic"}, {"stat_cla", "state_class"}, {"stat_clsd", "state_closed"},
        {"stat_open", "state_open"}, {"stat_on", "state_on"}, {"stat_off", "state_off"},
        {"stat_t", "state_topic"}, {"stat_tpl", "state_template"}, {"stat_val_tpl", "state_value_template"},
        {"sug_dsp_prc", "suggested_display_precision"}, {"sup_clrm", "supported_color_modes"},
        {"swing_mode_cmd_t", "swing_mode_command_topic"}, {"swing_mode_cmd_tpl", "swing_mode_command_template"},
        {"swing_mode_stat_t", "swing_mode_state_topic"}, {"swing_mode_stat_tpl", "swing_mode_state_template"},
        {"t", "topic"}, {"temp_cmd_t", "temperature_command_topic"},
        {"temp_cmd_tpl", "temperature_command_template"}, {"temp_stat_t", "temperature_state_topic"},
        {"temp_stat_tpl", "temperature_state_template"}, {"temp_hi_cmd_t", "temperature_high_command_topic"},
        {"temp_hi_cmd_tpl", "temperature_high_command_template"}, {"temp_hi_stat_t", "temperature_high_state_topic"},
        {"temp_hi_stat_tpl", "temperature_high_state_template"}, {"temp_lo_cmd_t", "temperature_low_command_topic"},
        {"temp_lo_cmd_tpl", "temperature_low_command_template"}, {"temp_lo_stat_t", "temperature_low_state_topic"},
        {"temp_lo_stat_tpl", "temperature_low_state_template"}, {"temp_unit", "temperature_unit"},
        {"uniq_id", "unique_id"}, {"unit_of_meas", "unit_of_measurement"}, {"val_tpl", "value_template"},
        {"xy_cmd_t", "xy_command_topic"},
    });
    return table;
}

QJsonObject expandKeys(const QJsonObject &object, const QHash<QString, QString> &table)
{
    // Nothing abbreviated: the object itself, shared rather than rebuilt key by key.
    auto it = object.begin();
    // Stops at the first short key; reaching the end proves there is none.
    while (it != object.end() && !table.contains(it.key()))
        ++it;
    if (it == object.end())
        return object;
    QJsonObject out;
    // The key itself is the default of the lookup, so long and unknown keys are kept. If an object
    // holds both the short and the long form, the one iterated later stays.
    for (it = object.begin(); it != object.end(); ++it)
        out.insert(table.value(it.key(), it.key()), it.value());
    return out;
}

// With the base "home/lamp", "~/state" becomes "home/lamp/state" and "cmd/~" becomes
// "cmd/home/lamp". One "~" is replaced at most, the leading one first, and a "~" in the middle is
// left alone.
QString expandBaseTopic(const QString &value, const QString &base)
{
    if (base.isEmpty())
        return value;
    if (value.startsWith(QLatin1Char('~')))
        return base + value.mid(1);
    if (value.endsWith(QLatin1Char('~')))
        return value.left(value.size() - 1) + base;
    return value;
}

// Works on a copy and keeps "~" in the result. handleMessage depends on that: it hands the base of
// a device payload on to the components.
QJsonObject expandAbbreviations(const QJsonObject &config)
{
    QJsonObject result = expandKeys(config, entityAbbreviations());
    for (const char *nested : {"device", "origin"}) {
        const QString key = QString::fromLatin1(nested);
        // A device or origin that is not an object is left as it came.
        if (result.value(key).isObject())
            result.insert(key, expandKeys(result.value(key).toObject(), deviceAbbreviations()));
    }
    const QString base = result.value(QLatin1String("~")).toString();
    // Without a base no topic changes, and writing each one back costs a copy of it.
    if (!base.isEmpty()) {
        // The suffix test needs the long names, so the keys must be expanded before: "stat_t"
        // would not match, "state_topic" does. Only values change here, which keeps the iterator
        // valid.
        for (auto it = result.begin(); it != result.end(); ++it) {
            if (it.key().endsWith(QLatin1String("_topic")) && it.value().isString())
                it.value() = expandBaseTopic(it.value().toString(), base);
        }
    }
    // The loop above does not reach these topics: they are nested, and their key is "topic"
    // without an underscore. An availability that is not a list stays untouched.
    const QJsonValue availability = result.value(QLatin1String("availability"));
    if (availability.isArray()) {
        QJsonArray expanded;
        for (const QJsonValue &element : availability.toArray()) {
            // An element that is not an object becomes an empty one, so the list keeps its length.
            // An empty base is harmless, as expandBaseTopic then returns the topic unchanged.
            QJsonObject source = expandKeys(element.toObject(), entityAbbreviations());
            const QJsonValue topic = source.value(QLatin1String("topic"));
            if (topic.isString())
                source.insert(QStringLiteral("topic"), expandBaseTopic(topic.toString(), base));
            expanded.append(source);
        }
        result.insert(QStringLiteral("availability"), expanded);
    }
    return result;
}

} // namespace HomeAssistantDiscovery

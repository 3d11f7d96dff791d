/*
 * Translates one discovered entity, other than a climate, into the parameters of a single IO.
 * entityParams reads the two main topics and picks a translator by component; the translator
 * checks topics and templates first, and either refuses with a reason or fills the Build with an
 * IO type, its topics, payloads and value path. Whatever the IO type cannot express ends as a
 * refusal or as a note to the user. The caller's parameters and notes are touched after a success
 * only.
 */
#include "homeassistantdiscovery.h"

#include "model/room.h" // before the templates header, which declares Room * a meta-type
#include "devices/core/devicetemplates.h"
#include "model/iodoc.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace HomeAssistantDiscovery {

namespace {

// Also translates the constants below, so the context has to be the one in their QT_TRANSLATE_NOOP
// marks, or the lookup finds nothing.
QString tr(const char *text)
{
    return QCoreApplication::translate("HomeAssistantDiscovery", text);
}

// From device class to io_style of an analog input. A class that is not listed gives an empty
// text, and the parameter is then left out.
const QHash<QString, QString> &analogStyles()
{
    static const QHash<QString, QString> table{
        {QStringLiteral("humidity"), QStringLiteral("humidity")},
        {QStringLiteral("moisture"), QStringLiteral("humidity")},
        {QStringLiteral("pressure"), QStringLiteral("pressure")},
        {QStringLiteral("atmospheric_pressure"), QStringLiteral("pressure")},
        {QStringLiteral("voltage"), QStringLiteral("voltage")},
        {QStringLiteral("current"), QStringLiteral("current")},
        {QStringLiteral("power"), QStringLiteral("watt")},
        {QStringLiteral("illuminance"), QStringLiteral("luminosity")},
        {QStringLiteral("speed"), QStringLiteral("speed")},
        {QStringLiteral("wind_speed"), QStringLiteral("speed")},
    };
    return table;
}

// The IO being built, with its notes; handed over only when the entity translates.
struct Build
{
    // A reference, not a copy: the entity must live as long as the Build, which holds within
    // entityParams.
    const QJsonObject &config;
    Params params;
    QStringList notes;
    QString reason;

    QString text(const char *key) const { return config.value(QLatin1String(key)).toString(); }
    QString textOr(const char *key, const char *fallback) const
    {
        return jsonText(config.value(QLatin1String(key)), QString::fromUtf8(fallback));
    }
    void set(const char *key, const QString &value) { params.add(key, value.toStdString()); }
    // Leaves the parameter out altogether when there is no value, instead of storing an empty one.
    void setIfAny(const char *key, const QString &value)
    {
        if (!value.isEmpty())
            set(key, value);
    }
    // Returns false so that a translator can refuse in one statement. The text must be marked with
    // QT_TRANSLATE_NOOP where it is written, because the translation tools cannot follow the
    // variable.
    bool refuse(const char *why)
    {
        reason = tr(why);
        return false;
    }
};

// Marked here and translated when used, so the reasons follow the language installed at that time;
// a constant initialised at start would be too early for it.
const char kNoState[] = QT_TRANSLATE_NOOP("HomeAssistantDiscovery", "it has no state topic");
const char kNoCommand[] = QT_TRANSLATE_NOOP("HomeAssistantDiscovery", "it has no command topic");
const char kNoStateReport[] = QT_TRANSLATE_NOOP("HomeAssistantDiscovery", "it does not report its state");
const char kNoValueReport[] = QT_TRANSLATE_NOOP("HomeAssistantDiscovery", "it does not report its value");
const char kNoBrightness[] = QT_TRANSLATE_NOOP("HomeAssistantDiscovery", "it does not report its brightness");
const char kValueTemplate[] = QT_TRANSLATE_NOOP("HomeAssistantDiscovery", "its value goes through a template Havrel cannot follow");
const char kStateTemplate[] = QT_TRANSLATE_NOOP("HomeAssistantDiscovery", "its state goes through a template Havrel cannot follow");
const char kBrightnessTemplate[] = QT_TRANSLATE_NOOP("HomeAssistantDiscovery", "its brightness goes through a template Havrel cannot follow");
const char kOtherValues[] = QT_TRANSLATE_NOOP("HomeAssistantDiscovery", "it reports other values than the ones it takes");
const char kOffWithBrightness[] = QT_TRANSLATE_NOOP("HomeAssistantDiscovery", "Havrel turns it off with brightness 0: switched off elsewhere with its brightness kept, it still shows on.");
const char kNoColour[] = QT_TRANSLATE_NOOP("HomeAssistantDiscovery", "Its colour is not imported: Havrel reads colours as x and y on a 0 to 255 brightness.");

// Needs a state topic but no command topic. As in the other translators, the refusals come before
// the first parameter is set.
bool binarySensor(Build &b, const Entity &entity, const MqttBroker &broker, const QString &state, QString &path)
{
    if (state.isEmpty())
        return b.refuse(kNoState);
    if (!templatePath(b.config, QStringLiteral("value_template"), path))
        return b.refuse(kValueTemplate);
    setBaseParams(b.params, entity, broker, QStringLiteral("MqttInputSwitch"), QStringLiteral("input"));
    b.set("topic_sub", state);
    b.setIfAny("path", path);
    b.set("on_value", b.textOr("payload_on", "ON"));
    b.set("off_value", b.textOr("payload_off", "OFF"));
    // Classes that have no style of their own name are mapped to a near one; the rest go through
    // as they are, and ioStyle drops those the IO type does not list.
    QString style = b.text("device_class");
    if (style == QLatin1String("opening") || style == QLatin1String("window"))
        style = QStringLiteral("door");
    else if (style == QLatin1String("moisture"))
        style = QStringLiteral("water");
    b.setIfAny("io_style", ioStyle(QStringLiteral("MqttInputSwitch"), style));
    return true;
}

bool sensor(Build &b, const Entity &entity, const MqttBroker &broker, const QString &state, QString &path)
{
    if (state.isEmpty())
        return b.refuse(kNoState);
    if (!templatePath(b.config, QStringLiteral("value_template"), path))
        return b.refuse(kValueTemplate);
    const QString deviceClass = b.text("device_class");
    const QString unit = b.text("unit_of_measurement");
    // The value classes enum, timestamp and date are text even with a unit. A unit or a
    // state_class makes a number, and without both the class decides: "humidity" alone is Analog,
    // no class at all is Text, and "temperature" is Temperature either way.
    enum { Text, Temperature, Analog } kind;
    const bool temperature = deviceClass == QLatin1String("temperature");
    if (deviceClass == QLatin1String("enum") || deviceClass == QLatin1String("timestamp")
        || deviceClass == QLatin1String("date"))
        kind = Text;
    else if (!unit.isEmpty() || b.config.contains(QLatin1String("state_class")))
        kind = temperature ? Temperature : Analog;
    else
        kind = temperature ? Temperature : (deviceClass.isEmpty() ? Text : Analog);

    if (kind == Text) {
        setBaseParams(b.params, entity, broker, QStringLiteral("MqttInputString"), QStringLiteral("input"));
    } else if (kind == Temperature) {
        setBaseParams(b.params, entity, broker, QStringLiteral("MqttInputTemp"), QStringLiteral("input"));
        // The unit is stored when it differs from °C; a missing unit is not stored either, as
        // setIfAny skips it.
        if (unit != QString::fromUtf8("\u00b0C"))
            b.setIfAny("unit", unit);
    } else {
        setBaseParams(b.params, entity, broker, QStringLiteral("MqttInputAnalog"), QStringLiteral("input"));
        b.setIfAny("unit", unit);
        b.setIfAny("io_style", ioStyle(QStringLiteral("MqttInputAnalog"), analogStyles().value(deviceClass)));
        const QJsonValue precision = b.config.value(QLatin1String("suggested_display_precision"));
        // A missing or null precision sets no parameter, which is not the same as a precision of
        // 0.
        if (precision.isDouble())
            b.set("precision", QString::number(precision.toInt()));
    }
    b.set("topic_sub", state);
    b.setIfAny("path", path);
    return true;
}

bool switchEntity(Build &b, const Entity &entity, const MqttBroker &broker, const QString &state,
                  const QString &command, QString &path)
{
    if (command.isEmpty())
        return b.refuse(kNoCommand);
    if (state.isEmpty())
        return b.refuse(kNoStateReport);
    if (!templatePath(b.config, QStringLiteral("value_template"), path))
        return b.refuse(kValueTemplate);
    // The IO has one on_value and one off_value for both directions, so the reported values must
    // equal the commanded ones. payload_on "1" with state_on "ON" is refused; without state_on the
    // command payload counts for both.
    const QString on = b.textOr("payload_on", "ON");
    const QString off = b.textOr("payload_off", "OFF");
    if (jsonText(b.config.value(QLatin1String("state_on")), on) != on
        || jsonText(b.config.value(QLatin1String("state_off")), off) != off)
        return b.refuse(kOtherValues);
    setBaseParams(b.params, entity, broker, QStringLiteral("MqttOutputLight"), QStringLiteral("output"));
    b.set("topic_sub", state);
    b.set("topic_pub", command);
    b.setIfAny("path", path);
    b.set("on_value", on);
    b.set("off_value", off);
    // The message is the bare value, with nothing around it; the json lights below put the same
    // placeholder inside an object.
    b.set("data", QStringLiteral("__##VALUE##__"));
    b.set("io_style", b.text("device_class") == QLatin1String("outlet") ? QStringLiteral("outlet") : QStringLiteral("light"));
    return true;
}

// Chooses between three IO types: colour, dimmer and on/off. The json schema carries everything on
// one pair of topics, while the default schema has separate topics for brightness, and these take
// precedence over the on/off pair.
bool light(Build &b, const Entity &entity, const MqttBroker &broker, const QString &state,
           const QString &command, QString &path)
{
    const QJsonValue schemaValue = b.config.value(QLatin1String("schema"));
    const QString schema = schemaValue.isString() ? schemaValue.toString() : QStringLiteral("default");
    // The factor between a 0 to 100 level and the light's own scale: 255 gives 2.55. See setScale
    // for its use.
    const double scale = jsonNumber(b.config.value(QLatin1String("brightness_scale")), 255);
    const QString scaleText = DeviceTemplates::formatNumber(scale / 100);

    if (schema == QLatin1String("json")) {
        if (command.isEmpty())
            return b.refuse(kNoCommand);
        if (state.isEmpty())
            return b.refuse(kNoStateReport);
        // Colour abilities come as a list of modes or as single flags; both end up in one list,
        // where a duplicate does no harm.
        QStringList modes = lowerTexts(b.config.value(QLatin1String("supported_color_modes")), {});
        for (const char *flag : {"xy", "rgb", "hs", "brightness"}) {
            if (b.config.value(QLatin1String(flag)).toBool())
                modes << QString::fromLatin1(flag);
        }
        // Any mode other than "onoff" implies brightness: ["color_temp"] dims, while ["onoff"] and
        // an empty list do not.
        const bool dims = std::any_of(modes.cbegin(), modes.cend(),
                                      [](const QString &m) { return m != QLatin1String("onoff"); });
        // The colour IO gets no scale expressions, so it fits a brightness of 0 to 255 only. An xy
        // light with a scale of 100 falls to the dimmer below and gets the note about its colour.
        if (scale == 255 && modes.contains(QLatin1String("xy"))) {
            setBaseParams(b.params, entity, broker, QStringLiteral("MqttOutputLightRGB"), QStringLiteral("output"));
            b.set("data", QStringLiteral(R"({"state":"ON","color":{"x":__##VALUE_X##__,"y":__##VALUE_Y##__},"brightness":__##VALUE_BRIGHTNESS##__})"));
            b.set("path_x", QStringLiteral("color/x"));
            b.set("path_y", QStringLiteral("color/y"));
            b.set("path_brightness", QStringLiteral("brightness"));
            b.notes << tr(kOffWithBrightness);
        } else if (dims) {
            // The command says ON whatever the level, and the path reads the brightness alone, so
            // off is expressed as brightness 0.
            setBaseParams(b.params, entity, broker, QStringLiteral("MqttOutputLightDimmer"), QStringLiteral("output"));
            b.set("data", QStringLiteral(R"({"state":"ON","brightness":__##VALUE##__})"));
            b.set("path", QStringLiteral("brightness"));
            setScale(b.params, scaleText);
            b.notes << tr(kOffWithBrightness);
            if (modes.contains(QLatin1String("rgb")) || modes.contains(QLatin1String("hs"))
                || modes.contains(QLatin1String("xy")))
                b.notes << tr(kNoColour);
        } else {
            setBaseParams(b.params, entity, broker, QStringLiteral("MqttOutputLight"), QStringLiteral("output"));
            b.set("data", QStringLiteral(R"({"state":"__##VALUE##__"})"));
            b.set("path", QStringLiteral("state"));
            b.set("on_value", QStringLiteral("ON"));
            b.set("off_value", QStringLiteral("OFF"));
        }
        // Shared by the three json variants: they differ in payload and paths, not in topics.
        b.set("topic_sub", state);
        b.set("topic_pub", command);
        return true;
    }
    // "basic" is another name of the default schema, so both continue below.
    if (schema != QLatin1String("default") && schema != QLatin1String("basic")) {
        b.reason = tr("lights of the %1 schema are not imported").arg(schema);
        return false;
    }

    // With a brightness topic the on/off topics are not used, and neither of them is required. A
    // brightness state is, since the on/off state would not tell the level.
    const QString brightnessCommand = b.text("brightness_command_topic");
    if (!brightnessCommand.isEmpty()) {
        const QString brightnessState = b.text("brightness_state_topic");
        if (brightnessState.isEmpty())
            return b.refuse(kNoBrightness);
        bool ok = true;
        const QString data = commandTemplatePayload(b.text("brightness_command_template"), &ok);
        // templatePath fills path as well as judging the template, and is skipped when the command
        // template has already failed.
        if (!ok || !templatePath(b.config, QStringLiteral("brightness_value_template"), path))
            return b.refuse(kBrightnessTemplate);
        setBaseParams(b.params, entity, broker, QStringLiteral("MqttOutputLightDimmer"), QStringLiteral("output"));
        b.set("topic_sub", brightnessState);
        b.set("topic_pub", brightnessCommand);
        b.setIfAny("path", path);
        b.set("data", data);
        setScale(b.params, scaleText);
        b.notes << tr("Driven by its brightness topic: off is brightness 0.");
    } else {
        if (command.isEmpty())
            return b.refuse(kNoCommand);
        if (state.isEmpty())
            return b.refuse(kNoStateReport);
        if (!templatePath(b.config, QStringLiteral("state_value_template"), path))
            return b.refuse(kStateTemplate);
        setBaseParams(b.params, entity, broker, QStringLiteral("MqttOutputLight"), QStringLiteral("output"));
        b.set("topic_sub", state);
        b.set("topic_pub", command);
        b.setIfAny("path", path);
        b.set("on_value", b.textOr("payload_on", "ON"));
        b.set("off_value", b.textOr("payload_off", "OFF"));
        b.set("data", QStringLiteral("__##VALUE##__"));
    }
    // Reached by dimmers and on/off lights alike: the brightness or switching is imported, and the
    // colour is reported as left out.
    if (b.config.contains(QLatin1String("rgb_command_topic")) || b.config.contains(QLatin1String("hs_command_topic"))
        || b.config.contains(QLatin1String("xy_command_topic")))
        b.notes << tr(kNoColour);
    return true;
}

// The one translator with a command that accepts a missing state topic; the user then gets a note
// that the travel is timed. A value template that cannot be followed refuses the cover even then.
bool cover(Build &b, const Entity &entity, const MqttBroker &broker, const QString &state,
           const QString &command, QString &path)
{
    if (command.isEmpty())
        return b.refuse(kNoCommand);
    if (!templatePath(b.config, QStringLiteral("value_template"), path))
        return b.refuse(kStateTemplate);
    setBaseParams(b.params, entity, broker, QStringLiteral("MqttOutputShutter"), QStringLiteral("output"));
    b.set("topic_pub", command);
    b.set("payload_open", b.textOr("payload_open", "OPEN"));
    b.set("payload_close", b.textOr("payload_close", "CLOSE"));
    b.set("payload_stop", b.textOr("payload_stop", "STOP"));
    // Set with a state topic too, so the travel time is there in both cases.
    b.set("time", QStringLiteral("60"));
    if (state.isEmpty()) {
        b.notes << tr("It reports no state: Havrel times its travel, 60 s until set in its properties.");
    } else {
        b.set("topic_sub", state);
        b.setIfAny("path", path);
        // The config says "state_closed" where the IO parameter is called "state_close"; both
        // defaults are lower case, unlike those of the commands.
        b.set("state_open", b.textOr("state_open", "open"));
        b.set("state_close", b.textOr("state_closed", "closed"));
    }
    return true;
}

// Needs both topics, and both templates must be followed: the command template gives the message
// to send, the value template the path to read.
bool number(Build &b, const Entity &entity, const MqttBroker &broker, const QString &state,
            const QString &command, QString &path)
{
    if (command.isEmpty())
        return b.refuse(kNoCommand);
    if (state.isEmpty())
        return b.refuse(kNoValueReport);
    bool ok = true;
    const QString data = commandTemplatePayload(b.text("command_template"), &ok);
    if (!ok || !templatePath(b.config, QStringLiteral("value_template"), path))
        return b.refuse(kValueTemplate);
    setBaseParams(b.params, entity, broker, QStringLiteral("MqttOutputAnalog"), QStringLiteral("output"));
    b.set("topic_sub", state);
    b.set("topic_pub", command);
    b.setIfAny("path", path);
    b.set("data", data);
    // The defaults are the Home Assistant ones: a number without limits runs from 1 to 100 in
    // steps of 1.
    b.set("value_min", DeviceTemplates::formatNumber(jsonNumber(b.config.value(QLatin1String("min")), 1)));
    b.set("value_max", DeviceTemplates::formatNumber(jsonNumber(b.config.value(QLatin1String("max")), 100)));
    b.set("step", DeviceTemplates::formatNumber(jsonNumber(b.config.value(QLatin1String("step")), 1)));
    b.setIfAny("unit", b.text("unit_of_measurement"));
    return true;
}

} // namespace

// The parameters that each translated IO shares: type, direction, name and broker connection. User
// and password are left out when empty. The name is the long one of entityName, with the device in
// front, because the IO stands alone.
void setBaseParams(Params &params, const Entity &entity, const MqttBroker &broker,
                   const QString &ioType, const QString &direction)
{
    params.add("type", ioType.toStdString());
    params.add("io_type", direction.toStdString());
    params.add("name", entityName(entity).toStdString());
    params.add("host", broker.host.toStdString());
    params.add("port", std::to_string(broker.port));
    if (!broker.user.isEmpty())
        params.add("user", broker.user.toStdString());
    if (!broker.password.isEmpty())
        params.add("password", broker.password.toStdString());
}

// Returns the style if the documentation of the IO type lists it, otherwise an empty text, so that
// an unknown device class never reaches the parameters.
QString ioStyle(const QString &ioType, const QString &style)
{
    if (style.isEmpty())
        return QString();
    const QJsonArray parameters = IODoc::typeDoc(ioType).value(QLatin1String("parameters")).toArray();
    for (const QJsonValue &parameter : parameters) {
        const QJsonObject object = parameter.toObject();
        if (object.value(QLatin1String("name")).toString() != QLatin1String("io_style"))
            continue;
        // The allowed styles are the keys of this object, so contains() tests for the style
        // itself. The first io_style entry decides.
        return object.value(QLatin1String("list_value")).toObject().contains(style) ? style : QString();
    }
    return QString();
}

// The two expressions must stay inverse to each other, or the level would drift from the one sent.
// With the scale "2.55", a level of 40 goes out as 102, and 102 comes back as 40.
void setScale(Params &params, const QString &scale)
{
    params.add("out_expr", ("x * " + scale).toStdString());
    params.add("in_expr", ("x / " + scale).toStdString());
}

// reason and notes may be null. On false, params and notes are as the caller left them; on true,
// params is replaced as a whole, not added to.
bool entityParams(const Entity &entity, const MqttBroker &broker, Params &params, QString *reason,
                  QStringList *notes)
{
    Build b{entity.config, {}, {}, {}};
    const QString state = b.text("state_topic");
    const QString command = b.text("command_topic");
    QString path;
    bool ok = false;
    // A climate is refused here because it takes several IOs; planClimate handles it through a
    // device template. An unknown or empty component ends in the last branch, which names it in
    // the reason.
    const QString &component = entity.component;
    if (component == QLatin1String("binary_sensor"))
        ok = binarySensor(b, entity, broker, state, path);
    else if (component == QLatin1String("sensor"))
        ok = sensor(b, entity, broker, state, path);
    else if (component == QLatin1String("switch"))
        ok = switchEntity(b, entity, broker, state, command, path);
    else if (component == QLatin1String("light"))
        ok = light(b, entity, broker, state, command, path);
    else if (component == QLatin1String("cover"))
        ok = cover(b, entity, broker, state, command, path);
    else if (component == QLatin1String("number"))
        ok = number(b, entity, broker, state, command, path);
    else if (component == QLatin1String("climate"))
        b.refuse(QT_TRANSLATE_NOOP("HomeAssistantDiscovery", "a climate is a device"));
    else
        b.reason = tr("Havrel does not import %1 entities").arg(component);
    if (!ok) {
        if (reason)
            *reason = b.reason;
        return false;
    }
    // Added after the translators, so that it applies to each component in the same way and is not
    // spent on a refused entity.
    setConnectedStatus(b.params, entity.config);
    params = b.params;
    if (notes)
        *notes << b.notes;
    return true;
}

} // namespace HomeAssistantDiscovery

/*
 * Turns a type name and parameters into an IO object through one process-wide registry. The
 * registry fills itself from a fixed table on first use, and registrars can add or replace types
 * afterwards. Names are lower-cased both when stored and when looked up, so their case does not
 * matter to callers. Creation drops bounds that do not apply, then tries the table row, then a
 * registered creator, and ends with a default IO, so it does not return null. Two IOBase methods
 * that depend on the registry or on the sample texts also live here.
 */
#include "model/iofactory.h"

#include <QDebug>

#include <cstddef>
#include <locale>
#include <sstream>
#include <unordered_set>

#include "model/iobase.h"

namespace Havrel {

namespace {

// One constant row per built-in type. The registry keeps pointers to the rows, so the table must
// have static storage and never be copied into something shorter-lived.
struct TypeRow
{
    const char *name;
    bool deprecated;
    const char *guiType;
    int valueType; // 0 boolean, 1 number, 2 text
    int kind;      // 1 input, 2 output, 3 both
    // Kept as text for every value type: sampleValueAsDouble turns "42" into 42, while "true" and
    // "#00FF11" read as 0.
    const char *sampleValue;
};

// Every IO type the server knows, in registration order: the current types first,
// then those the server no longer supports.
const TypeRow kTypeTable[] = {
    {"InputTime", false, "time", 0, 1, "true"},
    {"InPlageHoraire", false, "time_range", 0, 1, "true"},
    {"TimeRange", false, "time_range", 0, 1, "true"},
    {"GpioInputSwitch", false, "switch", 0, 1, "true"},
    {"GpioInputSwitchLongPress", false, "switch_long", 1, 1, "2"},
    {"GpioInputSwitchTriple", false, "switch3", 1, 1, "2"},
    {"OWTemp", false, "temp", 1, 1, "21"},
    {"WIAnalog", false, "analog_in", 1, 1, "42"},
    {"WagoInputAnalog", false, "analog_in", 1, 1, "42"},
    {"WIDigitalBP", false, "switch", 0, 1, "true"},
    {"WIDigital", false, "switch", 0, 1, "true"},
    {"WagoInputSwitch", false, "switch", 0, 1, "true"},
    {"WIDigitalLong", false, "switch_long", 1, 1, "2"},
    {"WagoInputSwitchLongPress", false, "switch_long", 1, 1, "2"},
    {"WIDigitalTriple", false, "switch3", 1, 1, "2"},
    {"WagoInputSwitchTriple", false, "switch3", 1, 1, "2"},
    {"WITemp", false, "temp", 1, 1, "21"},
    {"WagoInputTemp", false, "temp", 1, 1, "21"},
    {"WebInputAnalog", false, "analog_in", 1, 1, "42"},
    {"WebInputTemp", false, "temp", 1, 1, "21"},
    {"WebInputString", false, "string_in", 2, 1, "Test"},
    {"PingInputSwitch", false, "switch", 0, 1, "true"},
    {"KNXInputSwitch", false, "switch", 0, 1, "true"},
    {"KNXInputAnalog", false, "analog_in", 1, 1, "42"},
    {"KNXInputSwitchLongPress", false, "switch_long", 1, 1, "2"},
    {"KNXInputSwitchTriple", false, "switch3", 1, 1, "2"},
    {"KNXInputTemp", false, "temp", 1, 1, "21"},
    {"MqttInputTemp", false, "temp", 1, 1, "19"},
    {"MqttInputAnalog", false, "analog_in", 1, 1, "19"},
    {"MqttInputString", false, "string_in", 2, 1, "Test"},
    {"MqttInputSwitch", false, "switch", 0, 1, "true"},
    {"ReolinkInputSwitch", false, "switch", 0, 1, "true"},
    {"Klf200InputSwitch", false, "switch", 0, 1, "true"},
    {"OutputFake", false, "light", 0, 2, "true"},
    {"GpioOutputSwitch", false, "light", 0, 2, "true"},
    {"GpioOutputShutter", false, "shutter", 2, 2, "true"},
    {"GpioOutputShutterSmart", false, "shutter_smart", 2, 2, "up"},
    {"WOAnalog", false, "analog_out", 1, 2, "42"},
    {"WagoOutputAnalog", false, "analog_out", 1, 2, "42"},
    {"WebOutputAnalog", false, "analog_out", 1, 2, "42"},
    {"WODali", false, "light_dimmer", 2, 2, "42"},
    {"WagoOutputDimmer", false, "light_dimmer", 2, 2, "42"},
    {"WODaliRVB", false, "light_rgb", 2, 2, "#00FF11"},
    {"WagoOutputDimmerRGB", false, "light_rgb", 2, 2, "#00FF11"},
    {"WODigital", false, "light", 0, 2, "true"},
    {"WagoOutputLight", false, "light", 0, 2, "true"},
    {"WOVolet", false, "shutter", 2, 2, "true"},
    {"WagoOutputShutter", false, "shutter", 2, 2, "true"},
    {"WOVoletSmart", false, "shutter_smart", 2, 2, "up"},
    {"WagoOutputShutterSmart", false, "shutter_smart", 2, 2, "up"},
    {"WebOutputString", false, "string_out", 2, 2, "Test"},
    {"WebOutputLight", false, "light", 0, 2, "true"},
    {"WebOutputLightRGB", false, "light_rgb", 2, 2, "#00FF11"},
    {"OLAOutputLightDimmer", false, "light_dimmer", 2, 2, "42"},
    {"OLAOutputLightRGB", false, "light_rgb", 2, 2, "#00FF11"},
    {"WOLOutputBool", false, "var_bool", 0, 2, "true"},
    {"KNXOutputLight", false, "light", 0, 2, "true"},
    {"KNXOutputAnalog", false, "analog_out", 1, 2, "42"},
    {"KNXOutputLightDimmer", false, "light_dimmer", 2, 2, "42"},
    {"KNXOutputLightRGB", false, "light_rgb", 2, 2, "#00FF11"},
    {"KNXOutputShutter", false, "shutter", 2, 2, "true"},
    {"KNXOutputShutterSmart", false, "shutter_smart", 2, 2, "up"},
    {"HueOutputLightRGB", false, "light_rgb", 2, 2, "#00FF11"},
    {"MqttOutputLight", false, "light", 0, 2, "true"},
    {"MqttOutputLightDimmer", false, "light_dimmer", 2, 2, "42"},
    {"MqttOutputLightRGB", false, "light_rgb", 2, 2, "#FF00FF"},
    {"MqttOutputAnalog", false, "analog_out", 1, 2, "42"},
    {"MqttOutputString", false, "string_out", 2, 2, "Test"},
    {"MqttOutputShutter", false, "shutter", 2, 2, "true"},
    {"Klf200OutputShutterSmart", false, "shutter_smart", 2, 2, "up"},
    {"RemoteUi", false, "remote_ui", 2, 2, "Test"},
    {"RemoteUIOutputRelay", false, "light", 0, 2, "true"},
    {"InputTimer", false, "timer", 2, 3, "true"},
    {"Scenario", false, "scenario", 0, 3, "true"},
    {"InternalInt", false, "var_int", 1, 3, "42"},
    {"InternalBool", false, "var_bool", 0, 3, "true"},
    {"InternalString", false, "var_string", 2, 3, "Test"},
    {"AVReceiver", false, "avreceiver", 2, 3, "Test"},
    {"slim", false, "audio", 2, 3, "Test"},
    {"Squeezebox", false, "audio", 2, 3, "Test"},
    {"roon", false, "audio", 2, 3, "Test"},
    {"Axis", false, "camera", 2, 3, "0"},
    {"Planet", false, "camera", 2, 3, "0"},
    {"StandardMjpeg", false, "camera", 2, 3, "0"},
    {"standard_mjpeg", false, "camera", 2, 3, "0"},
    {"SynoSurveillanceStation", false, "camera", 2, 3, "0"},
    {"Foscam", false, "camera", 2, 3, "0"},
    {"WebInputSwitch", true, "switch", 0, 1, "true"},
    {"ZibaseTemp", true, "temp", 1, 1, "21"},
    {"ZibaseAnalogIn", true, "analog_in", 1, 1, "42"},
    {"ZibaseDigitalIn", true, "switch", 0, 1, "true"},
    {"MySensorsInputAnalog", true, "analog_in", 1, 1, "42"},
    {"MySensorsInputString", true, "string_in", 2, 1, "Test"},
    {"MySensorsInputSwitch", true, "switch", 0, 1, "true"},
    {"MySensorsInputSwitchLongPress", true, "switch_long", 1, 1, "2"},
    {"MySensorsInputSwitchTriple", true, "switch3", 1, 1, "2"},
    {"MySensorsInputTemp", true, "temp", 1, 1, "21"},
    {"xPLInputTemp", true, "temp", 1, 1, "21"},
    {"xPLInputSwitch", true, "switch", 0, 1, "true"},
    {"xPLInputAnalog", true, "analog_in", 1, 1, "42"},
    {"xPLInputString", true, "string_in", 2, 1, "Test"},
    {"X10Output", true, "light", 0, 2, "true"},
    {"ZibaseDigitalOut", true, "light", 0, 2, "true"},
    {"MySensorsOutputAnalog", true, "analog_out", 1, 2, "42"},
    {"MySensorsOutputDimmer", true, "light_dimmer", 2, 2, "42"},
    {"MySensorsOutputLight", true, "light", 0, 2, "true"},
    {"MySensorsOutputLightRGB", true, "light_rgb", 2, 2, "#00FF11"},
    {"MySensorsOutputShutter", true, "shutter", 2, 2, "true"},
    {"MySensorsOutputShutterSmart", true, "shutter_smart", 2, 2, "#00FF11"},
    {"MySensorsOutputString", true, "string_out", 2, 2, "Test"},
    {"xPLOutputSwitch", true, "light", 0, 2, "true"},
    {"xPLOutputAnalog", true, "analog_out", 1, 2, "42"},
    {"xPLOutputString", true, "string_out", 2, 2, "Test"},
    {"Gadspot", true, "camera", 2, 3, "0"},
};

// GUI type, value type, kind and sample come from the row, so the kind and value passed to create
// have no effect on a built-in type. With take the parameters are moved and the caller's copy must
// not be read again.
IOBase *createBuiltin(const TypeRow *r, Params &params, bool take)
{
    if (take)
        return new IOBase(std::move(params), r->guiType, r->valueType, r->kind, r->sampleValue);
    return new IOBase(params, r->guiType, r->valueType, r->kind, r->sampleValue);
}

// Analog types whose bounds live in the analog scaling, not in "min"/"max".
const std::unordered_set<std::string> &minMaxTypes()
{
    // Built on first use, because the registry may be filled while other static objects are still
    // being initialised. Entries must be in lower case, since they are compared with lowered
    // names.
    static const std::unordered_set<std::string> types = {
        "wianalog", "wagoinputanalog", "witemp", "wagoinputtemp", "woanalog",
        "wagooutputanalog", "webinputanalog", "webinputtemp", "weboutputanalog",
        "mqttinputanalog", "mqttinputtemp", "mqttoutputanalog", "knxinputanalog",
        "knxinputtemp", "knxoutputanalog", "owtemp", "internalint",
    };
    return types;
}

// Compares characters directly, so neither the locale nor a negative char value matters, unlike
// with std::isdigit.
bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Length of the longest prefix of text (from pos) that reads as a decimal number:
// sign, digits with at most one point, and an exponent only when digits follow it.
std::size_t numberPrefixLength(const std::string &text, std::size_t pos)
{
    // Some results: "-12.5e3x" gives 7, "1.2.3" gives 3, "5." gives 2 and "abc" gives 0.
    std::size_t i = pos;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < text.size() && isAsciiDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isAsciiDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    // A lone sign or point is not a number. Digits on either side of the point are enough, so "5."
    // and ".5" both count.
    if (digits == 0)
        return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // Looks ahead with j and leaves i before the "e", so that "42e+" keeps the length 2 of
        // "42" when no exponent digit follows.
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && isAsciiDigit(text[j])) {
            while (j < text.size() && isAsciiDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i - pos;
}

} // namespace

// Meant for static objects. Going through instance() makes sure the registry and its built-in rows
// exist first, so a registrar that uses a built-in name replaces that entry rather than being
// overwritten by it.
IOFactory::Registrar::Registrar(std::string name, Creator creator, bool deprecated)
{
    IOFactory::instance().registerType(std::move(name), std::move(creator), deprecated);
}

// Registered from here rather than by scattered static objects: the registry
// fills them once when it is first used, so every row is present in any program
// that links the model, whatever the linker drops and whatever the order of
// static initialisation.
IOFactory::IOFactory()
{
    for (const TypeRow &row : kTypeTable) {
        const TypeRow *r = &row;
        // The creator has no take argument, so this one copies the parameters. create() normally
        // goes through the row set on the next line and can then move them.
        registerType(row.name, [r](Params &params) { return createBuiltin(r, params, false); }, row.deprecated);
        // Must follow registerType, which stores a new entry whose row is null.
        m_creators[lowerTypeName(row.name)].row = r;
    }
}

IOFactory &IOFactory::instance()
{
    // Constructed by the first call. The constructor must not call instance() itself, as
    // re-entering the initialisation of a local static is undefined; it uses registerType
    // directly.
    static IOFactory factory;
    return factory;
}

std::string IOFactory::lowerTypeName(std::string name)
{
    // Changes only the letters A to Z, independent of the locale; other bytes, such as those of
    // UTF-8 text, pass unchanged.
    for (char &c : name) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

bool IOFactory::stripsMinMax(const std::string &type)
{
    return minMaxTypes().count(lowerTypeName(type)) != 0;
}

void IOFactory::registerType(std::string name, Creator creator, bool deprecated)
{
    name = lowerTypeName(std::move(name));
    // The name is copied into the deprecated set here because the last line moves it away. For the
    // same reason the bounds test below comes before that move.
    if (deprecated)
        m_deprecated.insert(name);
    const bool minMax = minMaxTypes().count(name) != 0;
    // Replaces an entry of the same name. The null row makes create() use the given creator even
    // where a built-in type had the name before.
    m_creators[std::move(name)] = Entry{std::move(creator), nullptr, minMax};
}

// The caller's params are changed even without take, since unwanted bounds are removed from them
// directly. kind and value matter only for the default IO at the end.
IOBase *IOFactory::create(std::string type, Params &params, int kind, std::string value, bool take)
{
    const std::string lower = lowerTypeName(std::move(type));
    const auto it = m_creators.find(lower);

    // A registered type has the answer stored in its entry, which saves a second hash lookup;
    // other names are looked up in the set. The bounds have to go before any IO is built, because
    // the IO receives these parameters.
    if (it != m_creators.end() ? it->second.stripsMinMax : minMaxTypes().count(lower) != 0) {
        params.remove("min");
        params.remove("max");
    }

    if (it != m_creators.end()) {
        // The row comes before the creator because this path can honour take.
        if (it->second.row)
            return createBuiltin(static_cast<const TypeRow *>(it->second.row), params, take);
        if (it->second.creator) {
            // A creator may return null to decline, and the default IO is then built from params
            // as the creator left them.
            if (IOBase *io = it->second.creator(params))
                return io;
        }
    }

    // An unknown type still yields an IO with its parameters, shown as "unknown" and holding text.
    qDebug() << lower.c_str() << ": Unknown type! Creating a default IO";
    if (take)
        return new IOBase(std::move(params), "unknown", IOBase::TextValue, kind, value);
    return new IOBase(params, "unknown", IOBase::TextValue, kind, value);
}

bool IOFactory::builtinKind(std::string type, std::string &guiType, int &kind) const
{
    const auto it = m_creators.find(lowerTypeName(std::move(type)));
    // Types added with their own creator have no row and give false as well. guiType and kind are
    // then left unchanged.
    if (it == m_creators.end() || !it->second.row)
        return false;
    const auto *row = static_cast<const TypeRow *>(it->second.row);
    guiType = row->guiType;
    kind = row->kind;
    return true;
}

bool IOFactory::isDeprecated(std::string type) const
{
    // False for an unknown name too, so this does not tell whether a type exists; isRegistered
    // does.
    return m_deprecated.count(lowerTypeName(std::move(type))) != 0;
}

bool IOFactory::isRegistered(std::string type) const
{
    return m_creators.count(lowerTypeName(std::move(type))) != 0;
}

std::vector<std::string> IOFactory::typeNames() const
{
    // The set puts the names in alphabetical order. They are the lower-cased registry keys, so
    // "WIDigital" appears as "widigital".
    std::set<std::string> names;
    for (const auto &entry : m_creators) {
        if (m_deprecated.count(entry.first) == 0)
            names.insert(entry.first);
    }
    return std::vector<std::string>(names.begin(), names.end());
}

std::vector<std::string> IOFactory::builtinTypeNames()
{
    // Unlike typeNames, this keeps the spelling and order of the table, includes deprecated types
    // and leaves out those registered elsewhere.
    std::vector<std::string> names;
    for (const TypeRow &row : kTypeTable)
        names.emplace_back(row.name);
    return names;
}

bool IOBase::isSupported() const
{
    // Only a deprecated type counts as unsupported: "X10Output" gives false, while a type the
    // registry does not know gives true.
    return !IOFactory::instance().isDeprecated(m_params.get("type"));
}

// Reads the leading number of the sample text and ignores what follows: " 21abc" gives 21, and a
// text without a leading number gives 0.
double IOBase::sampleValueAsDouble() const
{
    std::size_t start = 0;
    while (start < value.size() && isBlank(value[start]))
        ++start;
    const std::size_t length = numberPrefixLength(value, start);
    if (length == 0)
        return 0.0;

    // Only the measured prefix goes to the stream. Given "42e" whole, the extraction would take in
    // the "e", fail and yield 0 instead of 42.
    std::istringstream stream(value.substr(start, length));
    // The global locale may use a comma as decimal point; the classic one expects the point that
    // numberPrefixLength accepts.
    stream.imbue(std::locale::classic());
    double number = 0.0;
    stream >> number; // out of range saturates to the largest finite value
    return number;
}

} // namespace Havrel

/*
 * Turns the IOs of a project into report rows grouped by bus and, within a bus, by category.
 * addIoToList asks entriesForIo for the rows of one IO and files them in the caller's map under
 * two text keys. The keys are built with zero-padded numbers, so plain text order gives the wanted
 * order of buses, hosts and categories. entriesForIo first converts old type names, because the
 * bus lookup and the per-type branches know only the current ones. Wago types get detailed rows,
 * the other buses one generic row per IO. Names, details and hosts are HTML-escaped here, as the
 * rows carry markup such as icon snippets.
 */
#include "report/ioreport.h"

#include "model/iobase.h"
#include "model/room.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QStringList>

namespace {

// Translates at run time what QT_TRANSLATE_NOOP only marks in the table. The context has to be
// "IoReport" in both places, or the lookup finds nothing.
QString trReport(const char *text)
{
    return QCoreApplication::translate("IoReport", text);
}

// The result is ready-made HTML and must not be escaped again.
QString iconSnippet(const char *resource)
{
    return QStringLiteral("<img src=\"%1\" />").arg(QLatin1String(resource));
}

// The images the reports show, one snippet each.
struct Icons
{
    QString inter = iconSnippet(":/img/icon_inter.png");
    QString analog = iconSnippet(":/img/icon_analog.png");
    QString temp = iconSnippet(":/img/temp.png");
    QString text = iconSnippet(":/img/text.png");
    QString light = iconSnippet(":/img/icon_light_on.png");
    QString shutter = iconSnippet(":/img/icon_shutter.png");
    QString boolean = iconSnippet(":/img/icon_bool_on.png");
    QString integer = iconSnippet(":/img/icon_int.png");
    QString scenario = iconSnippet(":/img/icon_scenario.png");
    QString clock = iconSnippet(":/img/icon_clock.png");
    QString camera = iconSnippet(":/img/icon_camera_on.png");
    QString sound = iconSnippet(":/img/icon_sound.png");
    QString tor = iconSnippet(":/img/icon_tor_on.png");
};

const Icons &icons()
{
    // Built on the first call and shared from then on, so the strings are not created at program
    // start.
    static const Icons all;
    return all;
}

// One row of the gui-type table; order 0 stands for the default category.
struct Category
{
    const char *guiType;
    // Sorts the category within its bus. Rows with the same number and no extra key text fall into
    // one group.
    int order;
    const char *title;
    // A pointer to a member, so the table can name an icon without holding a string; typeIcon
    // applies it to the shared Icons object.
    QString Icons::*icon;
};

// The gui types "switch", "switch3" and "switch_long" share order 100 and so form one group.
// Entries with order 0 have their own title and icon but are sorted among the others, after the
// numbered categories of their direction.
const Category categories[] = {
    {"switch", 100, QT_TRANSLATE_NOOP("IoReport", "Digital inputs"), &Icons::inter},
    {"switch3", 100, QT_TRANSLATE_NOOP("IoReport", "Digital inputs"), &Icons::inter},
    {"switch_long", 100, QT_TRANSLATE_NOOP("IoReport", "Digital inputs"), &Icons::inter},
    {"analog_in", 120, QT_TRANSLATE_NOOP("IoReport", "Analog inputs"), &Icons::analog},
    {"temp", 130, QT_TRANSLATE_NOOP("IoReport", "Temperature inputs"), &Icons::temp},
    {"string_in", 140, QT_TRANSLATE_NOOP("IoReport", "String inputs"), &Icons::text},
    {"light", 200, QT_TRANSLATE_NOOP("IoReport", "Digital outputs"), &Icons::light},
    {"light_dimmer", 220, QT_TRANSLATE_NOOP("IoReport", "Dimmers"), &Icons::light},
    {"light_rgb", 230, QT_TRANSLATE_NOOP("IoReport", "RGB lights"), &Icons::light},
    {"shutter", 240, QT_TRANSLATE_NOOP("IoReport", "Shutters"), &Icons::shutter},
    {"shutter_smart", 240, QT_TRANSLATE_NOOP("IoReport", "Shutters"), &Icons::shutter},
    {"analog_out", 250, QT_TRANSLATE_NOOP("IoReport", "Analog outputs"), &Icons::analog},
    {"string_out", 260, QT_TRANSLATE_NOOP("IoReport", "String outputs"), &Icons::text},
    {"var_bool", 0, QT_TRANSLATE_NOOP("IoReport", "Internal booleans"), &Icons::boolean},
    {"var_int", 0, QT_TRANSLATE_NOOP("IoReport", "Internal integers"), &Icons::integer},
    {"var_string", 0, QT_TRANSLATE_NOOP("IoReport", "Internal strings"), &Icons::text},
    {"scenario", 0, QT_TRANSLATE_NOOP("IoReport", "Scenarios"), &Icons::scenario},
    {"timer", 0, QT_TRANSLATE_NOOP("IoReport", "Timers"), &Icons::clock},
    {"time", 0, QT_TRANSLATE_NOOP("IoReport", "Time events"), &Icons::clock},
    {"time_range", 0, QT_TRANSLATE_NOOP("IoReport", "Time ranges"), &Icons::clock},
    {"camera", 0, QT_TRANSLATE_NOOP("IoReport", "Cameras"), &Icons::camera},
    {"audio", 0, QT_TRANSLATE_NOOP("IoReport", "Audio zones"), &Icons::sound},
    {"avreceiver", 0, QT_TRANSLATE_NOOP("IoReport", "AV receivers"), &Icons::sound},
    {"remote_ui", 0, QT_TRANSLATE_NOOP("IoReport", "Remote UI"), &Icons::tor},
};

// Exact, case-sensitive search. Null means that the gui type is not in the table, and the callers
// fall back to a generic order, title or icon.
const Category *findCategory(const QString &guiType)
{
    for (const Category &category : categories) {
        if (guiType == QLatin1String(category.guiType))
            return &category;
    }
    return nullptr;
}

// 190 lies behind the input orders of the table (100 to 140) and 290 behind the output orders (200
// to 260). addDefault tests for these two numbers, so they must be changed together.
int defaultOrder(bool asInput)
{
    return asInput ? 190 : 290;
}

// Whole base-10 text in 32 bits, else the fallback.
int toInt(const QString &text, int fallback)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : fallback;
}

} // namespace

namespace IoReport {

// "WagoOutputDimmer" becomes "WODali"; a name without an alias, which includes the current names,
// comes back unchanged.
QString legacyTypeName(const QString &type)
{
    static const QHash<QString, QString> aliases = {
        {QStringLiteral("WIDigital"), QStringLiteral("WIDigitalBP")},
        {QStringLiteral("WagoInputSwitch"), QStringLiteral("WIDigitalBP")},
        {QStringLiteral("WagoInputSwitchTriple"), QStringLiteral("WIDigitalTriple")},
        {QStringLiteral("WagoInputSwitchLongPress"), QStringLiteral("WIDigitalLong")},
        {QStringLiteral("WagoInputTemp"), QStringLiteral("WITemp")},
        {QStringLiteral("WagoInputAnalog"), QStringLiteral("WIAnalog")},
        {QStringLiteral("WagoOutputLight"), QStringLiteral("WODigital")},
        {QStringLiteral("WagoOutputShutter"), QStringLiteral("WOVolet")},
        {QStringLiteral("WagoOutputShutterSmart"), QStringLiteral("WOVoletSmart")},
        {QStringLiteral("WagoOutputDimmer"), QStringLiteral("WODali")},
        {QStringLiteral("WagoOutputDimmerRGB"), QStringLiteral("WODaliRVB")},
        {QStringLiteral("WagoOutputAnalog"), QStringLiteral("WOAnalog")},
    };
    return aliases.value(type, type);
}

// Expects a name already passed through legacyTypeName: "WODali" gives 10, but "WagoOutputDimmer"
// would give 99, the number for unclassified types. The numbers also set the order of the buses in
// the report.
int busOfType(const QString &type)
{
    // The groups are turned into a flat name-to-bus table once, on the first call.
    static const QHash<QString, int> buses = [] {
        const struct {
            int bus;
            QStringList names;
        } groups[] = {
            {10, {"WIDigitalBP", "WIDigitalTriple", "WIDigitalLong", "WITemp", "WIAnalog", "WODigital",
                  "WOVolet", "WOVoletSmart", "WODali", "WODaliRVB", "WOAnalog", "WONeon"}},
            {20, {"KNXInputSwitch", "KNXInputSwitchTriple", "KNXInputSwitchLongPress", "KNXInputAnalog",
                  "KNXInputTemp", "KNXOutputLight", "KNXOutputLightDimmer", "KNXOutputLightRGB",
                  "KNXOutputAnalog", "KNXOutputShutter", "KNXOutputShutterSmart"}},
            {30, {"MySensorsInputSwitch", "MySensorsInputSwitchTriple", "MySensorsInputSwitchLongPress",
                  "MySensorsInputAnalog", "MySensorsInputTemp", "MySensorsInputString", "MySensorsOutputLight",
                  "MySensorsOutputDimmer", "MySensorsOutputLightRGB", "MySensorsOutputAnalog",
                  "MySensorsOutputShutter", "MySensorsOutputShutterSmart", "MySensorsOutputString"}},
            {40, {"MqttInputSwitch", "MqttInputAnalog", "MqttInputTemp", "MqttInputString", "MqttOutputLight",
                  "MqttOutputLightDimmer", "MqttOutputLightRGB", "MqttOutputAnalog", "MqttOutputString",
                  "MqttOutputShutter"}},
            {50, {"WebInputSwitch", "WebInputAnalog", "WebInputTemp", "WebInputString", "WebOutputLight",
                  "WebOutputLightRGB", "WebOutputAnalog", "WebOutputString"}},
            {60, {"GpioInputSwitch", "GpioInputSwitchTriple", "GpioInputSwitchLongPress", "GpioOutputSwitch",
                  "GpioOutputShutter", "GpioOutputShutterSmart"}},
            {70, {"HueOutputLightRGB"}},
            {80, {"OLAOutputLightDimmer", "OLAOutputLightRGB"}},
            {90, {"xPLInputSwitch", "xPLInputAnalog", "xPLInputTemp", "xPLInputString", "xPLOutputSwitch",
                  "xPLOutputAnalog", "xPLOutputString"}},
            {95, {"ZibaseDigitalIn", "ZibaseAnalogIn", "ZibaseTemp", "ZibaseDigitalOut"}},
            {96, {"OWTemp"}},
        };
        QHash<QString, int> map;
        for (const auto &group : groups) {
            for (const QString &name : group.names)
                map.insert(name, group.bus);
        }
        return map;
    }();
    return buses.value(type, 99);
}

QString busName(int bus)
{
    switch (bus) {
    case 10: return QStringLiteral("Wago");
    case 20: return QStringLiteral("KNX");
    case 30: return QStringLiteral("MySensors");
    case 40: return QStringLiteral("MQTT");
    case 50: return QStringLiteral("Web");
    case 60: return QStringLiteral("GPIO");
    case 70: return QStringLiteral("Philips Hue");
    case 80: return QStringLiteral("OLA / DMX");
    case 90: return QStringLiteral("xPL");
    case 95: return QStringLiteral("Zibase");
    case 96: return QStringLiteral("1-Wire");
    // Takes in 99 and any number without a name of its own. Only this text is translated.
    default: return QCoreApplication::translate("IoReport", "Others / unclassified");
    }
}

int categoryOrder(const QString &guiType, bool asInput)
{
    const Category *category = findCategory(guiType);
    // An unknown gui type and a table entry with order 0 are treated alike: "var_bool" gives 190
    // as an input and 290 as an output, while "light" gives 200 either way.
    return category && category->order ? category->order : defaultOrder(asInput);
}

QString categoryTitle(const QString &guiType, bool asInput)
{
    // A title from the table comes first. Without one, an empty gui type is named after its
    // direction, and an unknown one is shown in brackets.
    if (const Category *category = findCategory(guiType))
        return trReport(category->title);
    if (guiType.isEmpty())
        return asInput ? QCoreApplication::translate("IoReport", "Other inputs") : QCoreApplication::translate("IoReport", "Other outputs");
    return QCoreApplication::translate("IoReport", "Other (%1)").arg(guiType);
}

QString typeIcon(const QString &guiType)
{
    const Category *category = findCategory(guiType);
    return category ? icons().*(category->icon) : icons().tor;
}

// Returns the raw text, for comparing, parsing and building keys; escapedText is the form for
// display.
QString paramText(const Havrel::IOBase *io, const std::string &key)
{
    return QString::fromStdString(io->param(key));
}

QString escapedText(const std::string &utf8)
{
    return QString::fromStdString(utf8).toHtmlEscaped();
}

// Returns the address as stored, without escaping, because the caller also reads a number from it.
QString addressDetail(const Havrel::IOBase *io, int bus)
{
    auto param = [io](const char *key) { return paramText(io, key); };
    switch (bus) {
    case 20:
        return param("knx_group");
    case 30: {
        const QString node = param("node_id");
        const QString sensor = param("sensor_id");
        // A lone "/" is avoided when neither id is set. Node 3 with sensor 7 gives "3/7", and node
        // 3 alone gives "3/".
        if (node.isEmpty() && sensor.isEmpty())
            return QString();
        return QStringLiteral("%1/%2").arg(node, sensor);
    }
    case 40:
        // The first topic that is filled in wins, so the order of the keys is the order of
        // preference.
        for (const char *key : {"topic_sub", "topic_pub", "path"}) {
            const QString value = param(key);
            if (!value.isEmpty())
                return value;
        }
        return QString();
    case 50: return param("url");
    case 60: return param("gpio");
    case 70: return param("id_hue");
    case 96: return param("ow_id");
    default:
        // Buses without a case of their own take the first of these parameters that has a value.
        for (const char *key : {"var", "address", "url", "gpio"}) {
            const QString value = param(key);
            if (!value.isEmpty())
                return value;
        }
        return QString();
    }
}

int daliLine(const Havrel::IOBase *io, const std::string &lineParam)
{
    QString text = paramText(io, lineParam);
    if (text.isEmpty())
        text = paramText(io, "line");
    const int line = toInt(text, 0);
    return line > 0 ? line : 1;
}

QString hostSortKey(const QString &host)
{
    const QStringList parts = host.split(QLatin1Char('.'));
    if (parts.size() == 4) {
        QString key = QStringLiteral("0");
        for (const QString &part : parts) {
            const int value = toInt(part, -1);
            if (value < 0 || value > 255)
                break;
            key += QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0'));
        }
        // One prefix digit and four parts of three digits make 13. A part that is no number or
        // above 255 ends the loop early, the key stays shorter, and the host is sorted as a name.
        if (key.size() == 13)
            return key;
    }
    return QStringLiteral("1") + host.toLower();
}

QString groupSortKey(int order, const QString &text)
{
    // Padded to four digits, so that comparing text matches comparing numbers: 100 gives "0100|".
    return QStringLiteral("%1|%2").arg(order, 4, 10, QLatin1Char('0')).arg(text);
}

// Gives one row for most types, two for a neon, three for an RGB dimmer, and two or three for a
// Wago shutter. The rows of one IO share bus, name and flags but may belong to different
// categories.
QList<IoReportEntry> entriesForIo(const Havrel::IOBase *io, bool asInput)
{
    const QString type = legacyTypeName(paramText(io, "type"));
    const QString gui = QString::fromStdString(io->guiType);
    const int bus = busOfType(type);
    const QString host = paramText(io, "host");
    const QString port = paramText(io, "port");
    const bool knx = io->param("knx") == "true";

    QString busTitle;
    if (bus == 10) {
        busTitle = QStringLiteral("Wago %1").arg(host.isEmpty() ? QCoreApplication::translate("IoReport", "(host not set)") : host.toHtmlEscaped());
        if (!port.isEmpty() && port != QLatin1String("502"))
            busTitle += QLatin1Char(':') + port.toHtmlEscaped();
    } else if (bus == 99 || host.isEmpty()) {
        busTitle = busName(bus);
    } else {
        busTitle = QStringLiteral("%1 (%2)").arg(busName(bus), host.toHtmlEscaped());
    }

    const QString code = QStringLiteral("%1").arg(bus, 3, 10, QLatin1Char('0'));
    const QString busKey = bus == 99 ? code : QStringLiteral("%1|%2|%3").arg(code, hostSortKey(host), port);

    QString flags;
    // Only the exact text "false" counts as disabled; a missing parameter does not. A disabled IO
    // with the KNX mark reads "disabled, KNX".
    if (io->param("enabled") == "false")
        flags = QCoreApplication::translate("IoReport", "disabled");
    if (knx)
        flags += flags.isEmpty() ? QStringLiteral("KNX") : QStringLiteral(", KNX");

    const QString name = escapedText(io->param("name"));

    QList<IoReportEntry> entries;
    // Adds one row with the values shared by the whole IO. It takes the detail unescaped, because
    // both the displayed text and the sort number come from it.
    auto add = [&](const QString &groupKey, const QString &categoryTitle, const QString &icon,
                   const QString &rawDetail, const QString &suffix, const QString &kind, bool isOther) {
        IoReportEntry entry;
        entry.bus = bus;
        entry.busKey = busKey;
        entry.busTitle = busTitle;
        entry.groupKey = groupKey;
        entry.categoryTitle = categoryTitle;
        entry.isOther = isOther;
        entry.icon = icon;
        entry.detail = rawDetail.toHtmlEscaped();
        entry.name = name + suffix;
        entry.kind = kind;
        entry.flags = flags;
        // A plain number such as "12" sorts as 12; a detail like "1/2/3" or an empty one counts as
        // 0.
        entry.addressNumber = toInt(rawDetail, 0);
        entries.append(entry);
    };
    auto addDefault = [&]() {
        const int order = categoryOrder(gui, asInput);
        // In the two catch-all orders the gui type joins the key, so "0290|camera" and
        // "0290|audio" stay separate groups. The numbered categories leave it out, so that their
        // gui types can share one group.
        const bool other = order == 190 || order == 290;
        add(groupSortKey(order, other ? gui : QString()), categoryTitle(gui, asInput), typeIcon(gui),
            addressDetail(io, bus), QString(), QString(), other);
    };

    // The branches further down apply to Wago types only; an IO on another bus gets its single
    // generic row here.
    if (bus != 10) {
        addDefault();
        return entries;
    }

    // Wago IOs marked as KNX get a group of their own, directly behind the plain digital one: 110
    // after 100, and 210 after 200.
    const int inOrder = knx ? 110 : 100;
    const int outOrder = knx ? 210 : 200;
    const QString inTitle = knx ? QCoreApplication::translate("IoReport", "KNX digital inputs") : QCoreApplication::translate("IoReport", "Digital inputs");
    const QString outTitle = knx ? QCoreApplication::translate("IoReport", "KNX digital outputs") : QCoreApplication::translate("IoReport", "Digital outputs");
    const QString inKey = groupSortKey(inOrder, QString());
    const QString outKey = groupSortKey(outOrder, QString());
    const QString analogKey = groupSortKey(250, QString());
    const Icons &icon = icons();

    // Adds one DALI address, with the parameter names passed in because each colour channel has
    // its own set.
    auto daliRow = [&](const char *address, const char *line, const char *group, const QString &suffix) {
        const bool isGroup = io->param(group) == "true";
        const int number = daliLine(io, line);
        const int order = number * 10 + 300 + (isGroup ? 1 : 0);
        const QString keyText = QString::number(number) + (isGroup ? QStringLiteral("g") : QString());
        const QString heading = (isGroup ? QCoreApplication::translate("IoReport", "DALI line %1 (groups)") : QCoreApplication::translate("IoReport", "DALI line %1"))
                                    .arg(number);
        add(groupSortKey(order, keyText), heading, icon.light, paramText(io, address), suffix,
            isGroup ? QCoreApplication::translate("IoReport", "Group") : QString(), false);
    };

    if (type == QLatin1String("WIDigitalBP")) {
        add(inKey, inTitle, icon.inter, paramText(io, "var"), QString(), QCoreApplication::translate("IoReport", "Push button"), false);
    } else if (type == QLatin1String("WIDigitalTriple")) {
        add(inKey, inTitle, icon.inter, paramText(io, "var"), QString(), QCoreApplication::translate("IoReport", "Triple click"), false);
    } else if (type == QLatin1String("WIDigitalLong")) {
        add(inKey, inTitle, icon.inter, paramText(io, "var"), QString(), QCoreApplication::translate("IoReport", "Long press"), false);
    } else if (type == QLatin1String("WITemp")) {
        add(groupSortKey(130, QString()), QCoreApplication::translate("IoReport", "Temperature inputs"), icon.temp, paramText(io, "var"),
            QString(), QString(), false);
    } else if (type == QLatin1String("WIAnalog")) {
        add(groupSortKey(120, QString()), QCoreApplication::translate("IoReport", "Analog inputs"), icon.analog, paramText(io, "var"),
            QString(), QString(), false);
    } else if (type == QLatin1String("WODigital")) {
        // A digital output has the light icon only if "gtype" says so; otherwise it gets the
        // general on/off icon.
        add(outKey, outTitle, io->param("gtype") == "light" ? icon.light : icon.tor, paramText(io, "var"),
            QString(), QString(), false);
    } else if (type == QLatin1String("WOVolet") || type == QLatin1String("WOVoletSmart")) {
        // Each direction has its own address and therefore its own row.
        add(outKey, outTitle, icon.shutter, paramText(io, "var_up"), QString(), QCoreApplication::translate("IoReport", "Shutter (up)"), false);
        add(outKey, outTitle, icon.shutter, paramText(io, "var_down"), QString(), QCoreApplication::translate("IoReport", "Shutter (down)"),
            false);
        // Tests whether the parameter is present, not whether it has a value, so an empty
        // "var_save" still gives a row.
        if (io->params().exists("var_save"))
            add(outKey, outTitle, icon.shutter, paramText(io, "var_save"), QString(),
                QCoreApplication::translate("IoReport", "Shutter (position save)"), false);
    } else if (type == QLatin1String("WODali")) {
        daliRow("address", "line", "group", QString());
    } else if (type == QLatin1String("WODaliRVB")) {
        // Each colour is resolved separately, so the three rows may end up under different lines
        // or group headings. The suffix tells them apart, as the name is the same.
        daliRow("raddress", "rline", "rgroup", QCoreApplication::translate("IoReport", " (Red)"));
        daliRow("gaddress", "gline", "ggroup", QCoreApplication::translate("IoReport", " (Green)"));
        daliRow("baddress", "bline", "bgroup", QCoreApplication::translate("IoReport", " (Blue)"));
    } else if (type == QLatin1String("WONeon")) {
        // The relay row goes to the digital outputs and the other one to the analog outputs, so
        // one neon appears in two categories.
        add(outKey, outTitle, icon.light, paramText(io, "var_relay"), QString(), QCoreApplication::translate("IoReport", "Neon (relay output)"),
            false);
        add(analogKey, QCoreApplication::translate("IoReport", "Analog outputs"), icon.analog, paramText(io, "var"), QString(),
            QCoreApplication::translate("IoReport", "Neon (analog output)"), false);
    } else if (type == QLatin1String("WOAnalog")) {
        add(analogKey, QCoreApplication::translate("IoReport", "Analog outputs"), icon.analog, paramText(io, "var"), QString(), QString(), false);
    } else {
        // Fallback for a type listed under bus 10 without a branch above: it still appears, with
        // the generic row.
        addDefault();
    }
    return entries;
}

QString roomLabel(const Havrel::Room *room)
{
    const QString name = escapedText(room->name);
    const QString type = escapedText(room->type);
    // The type is added only if it says more than the name: name "Kitchen" with type "kitchen"
    // gives just "Kitchen", while name "Anna" with type "Bedroom" gives "Anna (Bedroom)".
    if (!type.isEmpty() && type.compare(name, Qt::CaseInsensitive) != 0)
        return QStringLiteral("%1 (%2)").arg(name, type);
    return name;
}

// The map is filled over many calls: a bus or category is created when its key first appears, and
// later rows join it. Rows are appended in the order of the calls and not sorted here.
void addIoToList(const Havrel::IOBase *io, bool asInput, const QString &label, IoReportBusMap &map)
{
    for (const IoReportEntry &entry : entriesForIo(io, asInput)) {
        IoReportBus &bus = map[entry.busKey];
        // Written again for each row, which changes nothing as long as equal keys come with equal
        // titles.
        bus.title = entry.busTitle;
        IoReportCategory &category = bus.categories[entry.groupKey];
        category.title = entry.categoryTitle;
        category.rows.append({entry.icon, entry.detail, entry.name, label, entry.kind, entry.flags,
                              entry.addressNumber});
        // Counts rows, not IOs: an RGB dimmer adds 3.
        ++bus.lineCount;
    }
}

// Sorts by number first, so 9 comes before 10, and then by name under the user's locale. Equal
// rows compare false both ways, as sorting requires.
bool rowLessThan(const IoReportRow &a, const IoReportRow &b)
{
    if (a.sortKey != b.sortKey)
        return a.sortKey < b.sortKey;
    return QString::localeAwareCompare(a.name, b.name) < 0;
}

} // namespace IoReport

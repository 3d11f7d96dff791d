/*
 * Qt Test cases that pin down what the IO factory builds for each registered type name: GUI type,
 * value type, kind, starting value, deprecated mark and treatment of the attribute set. Two
 * hand-kept tables supply the expectations; the first is expanded into data rows that are built
 * through createIO() and compared field by field, the second checks the same types as totals. The
 * tests share the one factory from IOFactory::instance(), so a type registered in one test is
 * still there for the next. Qt Test runs the slots in declaration order, and the tests that add or
 * replace types come last, after the registered names have been counted.
 */
#include <QtTest>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/iobase.h"
#include "model/iofactory.h"
#include "model/params.h"

using Havrel::IOBase;

namespace {

// One expected registry entry. The strings are pointers to literals, so they stay valid for the
// whole run and a row can be copied without owning anything.
struct Row
{
    // Goes into the test tag only, so a failing case can be found in the table; no expectation
    // depends on it.
    int no;
    const char *name;
    // Shows in three places: isDeprecated() is true for the name, typeNames() leaves it out, and
    // an IO with that name in its "type" attribute reports isSupported() as false.
    bool deprecated;
    const char *guiType;
    // Rows with 0 start at "true" and rows with 1 at a whole number, but 2 says nothing about the
    // text: WODali has "42", WOVolet "true" and WODaliRVB "#00FF11".
    int valueType;
    // Runs from 1 to 3 in the table, which leaves 7 and 9 free as fallback arguments that no
    // registered type could return by coincidence.
    int kind;
    // The text an IO holds right after creation, read back through valueText(). It is either a
    // plain number or text that does not begin with one; createsEveryRow() relies on that when it
    // works out the numeric sample.
    const char *value;
};

// The type table as the server knows it, kept here apart from the registry so a
// slip in either shows.
const std::vector<Row> &typeTable()
{
    // Names must stay unique with case ignored, because registry lookups ignore case. A new row
    // also needs the totals in registryHoldsExactlyTheTable() and the matching entry in guiTable()
    // raised: one more current "light" type takes that entry from 8 to 9.
    static const std::vector<Row> rows = {
        {   1, "InputTime", false, "time", 0, 1, "true" },
        {   2, "InPlageHoraire", false, "time_range", 0, 1, "true" },
        {   3, "TimeRange", false, "time_range", 0, 1, "true" },
        {   4, "GpioInputSwitch", false, "switch", 0, 1, "true" },
        {   5, "GpioInputSwitchLongPress", false, "switch_long", 1, 1, "2" },
        {   6, "GpioInputSwitchTriple", false, "switch3", 1, 1, "2" },
        {   7, "OWTemp", false, "temp", 1, 1, "21" },
        {   8, "WIAnalog", false, "analog_in", 1, 1, "42" },
        {   9, "WagoInputAnalog", false, "analog_in", 1, 1, "42" },
        {  10, "WIDigitalBP", false, "switch", 0, 1, "true" },
        {  11, "WIDigital", false, "switch", 0, 1, "true" },
        {  12, "WagoInputSwitch", false, "switch", 0, 1, "true" },
        {  13, "WIDigitalLong", false, "switch_long", 1, 1, "2" },
        {  14, "WagoInputSwitchLongPress", false, "switch_long", 1, 1, "2" },
        {  15, "WIDigitalTriple", false, "switch3", 1, 1, "2" },
        {  16, "WagoInputSwitchTriple", false, "switch3", 1, 1, "2" },
        {  17, "WITemp", false, "temp", 1, 1, "21" },
        {  18, "WagoInputTemp", false, "temp", 1, 1, "21" },
        {  19, "WebInputAnalog", false, "analog_in", 1, 1, "42" },
        {  20, "WebInputTemp", false, "temp", 1, 1, "21" },
        {  21, "WebInputString", false, "string_in", 2, 1, "Test" },
        {  22, "PingInputSwitch", false, "switch", 0, 1, "true" },
        {  23, "KNXInputSwitch", false, "switch", 0, 1, "true" },
        {  24, "KNXInputAnalog", false, "analog_in", 1, 1, "42" },
        {  25, "KNXInputSwitchLongPress", false, "switch_long", 1, 1, "2" },
        {  26, "KNXInputSwitchTriple", false, "switch3", 1, 1, "2" },
        {  27, "KNXInputTemp", false, "temp", 1, 1, "21" },
        {  28, "MqttInputTemp", false, "temp", 1, 1, "19" },
        {  29, "MqttInputAnalog", false, "analog_in", 1, 1, "19" },
        {  30, "MqttInputString", false, "string_in", 2, 1, "Test" },
        {  31, "MqttInputSwitch", false, "switch", 0, 1, "true" },
        {  32, "ReolinkInputSwitch", false, "switch", 0, 1, "true" },
        {  33, "Klf200InputSwitch", false, "switch", 0, 1, "true" },
        {  34, "OutputFake", false, "light", 0, 2, "true" },
        {  35, "GpioOutputSwitch", false, "light", 0, 2, "true" },
        {  36, "GpioOutputShutter", false, "shutter", 2, 2, "true" },
        {  37, "GpioOutputShutterSmart", false, "shutter_smart", 2, 2, "up" },
        {  38, "WOAnalog", false, "analog_out", 1, 2, "42" },
        {  39, "WagoOutputAnalog", false, "analog_out", 1, 2, "42" },
        {  40, "WebOutputAnalog", false, "analog_out", 1, 2, "42" },
        {  41, "WODali", false, "light_dimmer", 2, 2, "42" },
        {  42, "WagoOutputDimmer", false, "light_dimmer", 2, 2, "42" },
        {  43, "WODaliRVB", false, "light_rgb", 2, 2, "#00FF11" },
        {  44, "WagoOutputDimmerRGB", false, "light_rgb", 2, 2, "#00FF11" },
        {  45, "WODigital", false, "light", 0, 2, "true" },
        {  46, "WagoOutputLight", false, "light", 0, 2, "true" },
        {  47, "WOVolet", false, "shutter", 2, 2, "true" },
        {  48, "WagoOutputShutter", false, "shutter", 2, 2, "true" },
        {  49, "WOVoletSmart", false, "shutter_smart", 2, 2, "up" },
        {  50, "WagoOutputShutterSmart", false, "shutter_smart", 2, 2, "up" },
        {  51, "WebOutputString", false, "string_out", 2, 2, "Test" },
        {  52, "WebOutputLight", false, "light", 0, 2, "true" },
        {  53, "WebOutputLightRGB", false, "light_rgb", 2, 2, "#00FF11" },
        {  54, "OLAOutputLightDimmer", false, "light_dimmer", 2, 2, "42" },
        {  55, "OLAOutputLightRGB", false, "light_rgb", 2, 2, "#00FF11" },
        {  56, "WOLOutputBool", false, "var_bool", 0, 2, "true" },
        {  57, "KNXOutputLight", false, "light", 0, 2, "true" },
        {  58, "KNXOutputAnalog", false, "analog_out", 1, 2, "42" },
        {  59, "KNXOutputLightDimmer", false, "light_dimmer", 2, 2, "42" },
        {  60, "KNXOutputLightRGB", false, "light_rgb", 2, 2, "#00FF11" },
        {  61, "KNXOutputShutter", false, "shutter", 2, 2, "true" },
        {  62, "KNXOutputShutterSmart", false, "shutter_smart", 2, 2, "up" },
        {  63, "HueOutputLightRGB", false, "light_rgb", 2, 2, "#00FF11" },
        {  64, "MqttOutputLight", false, "light", 0, 2, "true" },
        {  65, "MqttOutputLightDimmer", false, "light_dimmer", 2, 2, "42" },
        {  66, "MqttOutputLightRGB", false, "light_rgb", 2, 2, "#FF00FF" },
        {  67, "MqttOutputAnalog", false, "analog_out", 1, 2, "42" },
        {  68, "MqttOutputString", false, "string_out", 2, 2, "Test" },
        {  69, "MqttOutputShutter", false, "shutter", 2, 2, "true" },
        {  70, "Klf200OutputShutterSmart", false, "shutter_smart", 2, 2, "up" },
        {  71, "RemoteUi", false, "remote_ui", 2, 2, "Test" },
        {  72, "RemoteUIOutputRelay", false, "light", 0, 2, "true" },
        {  73, "InputTimer", false, "timer", 2, 3, "true" },
        {  74, "Scenario", false, "scenario", 0, 3, "true" },
        {  75, "InternalInt", false, "var_int", 1, 3, "42" },
        {  76, "InternalBool", false, "var_bool", 0, 3, "true" },
        {  77, "InternalString", false, "var_string", 2, 3, "Test" },
        {  78, "AVReceiver", false, "avreceiver", 2, 3, "Test" },
        {  79, "slim", false, "audio", 2, 3, "Test" },
        {  80, "Squeezebox", false, "audio", 2, 3, "Test" },
        {  81, "roon", false, "audio", 2, 3, "Test" },
        {  82, "Axis", false, "camera", 2, 3, "0" },
        {  83, "Planet", false, "camera", 2, 3, "0" },
        {  84, "StandardMjpeg", false, "camera", 2, 3, "0" },
        {  85, "standard_mjpeg", false, "camera", 2, 3, "0" },
        {  86, "SynoSurveillanceStation", false, "camera", 2, 3, "0" },
        {  87, "Foscam", false, "camera", 2, 3, "0" },
        {  88, "WebInputSwitch", true, "switch", 0, 1, "true" },
        {  89, "ZibaseTemp", true, "temp", 1, 1, "21" },
        {  90, "ZibaseAnalogIn", true, "analog_in", 1, 1, "42" },
        {  91, "ZibaseDigitalIn", true, "switch", 0, 1, "true" },
        {  92, "MySensorsInputAnalog", true, "analog_in", 1, 1, "42" },
        {  93, "MySensorsInputString", true, "string_in", 2, 1, "Test" },
        {  94, "MySensorsInputSwitch", true, "switch", 0, 1, "true" },
        {  95, "MySensorsInputSwitchLongPress", true, "switch_long", 1, 1, "2" },
        {  96, "MySensorsInputSwitchTriple", true, "switch3", 1, 1, "2" },
        {  97, "MySensorsInputTemp", true, "temp", 1, 1, "21" },
        {  98, "xPLInputTemp", true, "temp", 1, 1, "21" },
        {  99, "xPLInputSwitch", true, "switch", 0, 1, "true" },
        { 100, "xPLInputAnalog", true, "analog_in", 1, 1, "42" },
        { 101, "xPLInputString", true, "string_in", 2, 1, "Test" },
        { 102, "X10Output", true, "light", 0, 2, "true" },
        { 103, "ZibaseDigitalOut", true, "light", 0, 2, "true" },
        { 104, "MySensorsOutputAnalog", true, "analog_out", 1, 2, "42" },
        { 105, "MySensorsOutputDimmer", true, "light_dimmer", 2, 2, "42" },
        { 106, "MySensorsOutputLight", true, "light", 0, 2, "true" },
        { 107, "MySensorsOutputLightRGB", true, "light_rgb", 2, 2, "#00FF11" },
        { 108, "MySensorsOutputShutter", true, "shutter", 2, 2, "true" },
        { 109, "MySensorsOutputShutterSmart", true, "shutter_smart", 2, 2, "#00FF11" },
        { 110, "MySensorsOutputString", true, "string_out", 2, 2, "Test" },
        { 111, "xPLOutputSwitch", true, "light", 0, 2, "true" },
        { 112, "xPLOutputAnalog", true, "analog_out", 1, 2, "42" },
        { 113, "xPLOutputString", true, "string_out", 2, 2, "Test" },
        { 114, "Gadspot", true, "camera", 2, 3, "0" },
    };
    return rows;
}

// Expected totals for one pair of GUI type and kind. The names in a pair must agree on valueType,
// and the last two fields count them by state: "analog_in" has 5 current names (WIAnalog,
// WagoInputAnalog, WebInputAnalog, KNXInputAnalog, MqttInputAnalog) and 3 deprecated ones.
struct GuiRow
{
    const char *guiType;
    int valueType;
    int kind;
    int current;
    int deprecated;
};

// The same table summed up by GUI type (and kind, which splits "var_bool").
const std::vector<GuiRow> &guiTable()
{
    // The current column adds up to 87 and the deprecated one to 27, together the 114 rows of
    // typeTable(). The pair has to be unique, not the GUI type: "var_bool" stands here with kind 2
    // for WOLOutputBool and with kind 3 for InternalBool.
    static const std::vector<GuiRow> rows = {
        { "analog_in", 1, 1, 5, 3 },
        { "analog_out", 1, 2, 5, 2 },
        { "audio", 2, 3, 3, 0 },
        { "avreceiver", 2, 3, 1, 0 },
        { "camera", 2, 3, 6, 1 },
        { "light", 0, 2, 8, 4 },
        { "light_dimmer", 2, 2, 5, 1 },
        { "light_rgb", 2, 2, 7, 1 },
        { "remote_ui", 2, 2, 1, 0 },
        { "scenario", 0, 3, 1, 0 },
        { "shutter", 2, 2, 5, 1 },
        { "shutter_smart", 2, 2, 5, 1 },
        { "string_in", 2, 1, 2, 2 },
        { "string_out", 2, 2, 2, 2 },
        { "switch", 0, 1, 9, 4 },
        { "switch3", 1, 1, 4, 1 },
        { "switch_long", 1, 1, 4, 1 },
        { "temp", 1, 1, 6, 3 },
        { "time", 0, 1, 1, 0 },
        { "time_range", 0, 1, 2, 0 },
        { "timer", 2, 3, 1, 0 },
        { "var_bool", 0, 2, 1, 0 },
        { "var_bool", 0, 3, 1, 0 },
        { "var_int", 1, 3, 1, 0 },
        { "var_string", 2, 3, 1, 0 },
    };
    return rows;
}

// Shifts ASCII letters by their offset, so 'w' - 'a' + 'A' gives 'W'. Digits, underscores and the
// bytes of non-ASCII characters pass through unchanged, and the result does not depend on the
// locale.
std::string upper(std::string s)
{
    for (char &c : s) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return s;
}

// Gives the form in which the factory lists names and words its warning, so the tests build their
// expected text with it. Folding ASCII only matters for "AxisÉ", which has to become "axisÉ" with
// its last character untouched.
std::string lower(std::string s)
{
    for (char &c : s) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

// Takes ownership of the raw pointer that create() returns. params is passed by non-const
// reference because the factory removes "min" and "max" from the caller's set for some types. The
// default kind and value occur nowhere in typeTable(), so a test that omits them still notices if
// the fallback reaches a registered type.
std::unique_ptr<IOBase> createIO(const std::string &type, Params &params, int kind = 7,
                                  const std::string &value = "fallback")
{
    return std::unique_ptr<IOBase>(IOFactory::instance().create(type, params, kind, value));
}

// Has to match the factory's debug message to the letter, since QTest::ignoreMessage() makes a
// test fail when the announced message does not arrive. With an empty name the text simply starts
// at " : Unknown type!".
QByteArray unknownWarning(const std::string &lowerType)
{
    return QByteArray::fromStdString(lowerType) + " : Unknown type! Creating a default IO";
}

} // namespace

// Each slot ending in _data fills the rows for the slot of the same name, which Qt Test then calls
// once per row. The order of the declarations is part of the design, as the registry outlives each
// single test.
class TestIOFactory : public QObject
{
    Q_OBJECT
private slots:
    void createsEveryRow_data();
    void createsEveryRow();
    // Must stay ahead of registerTypeReplacesAndKeepsDeprecated(), which leaves "TestNullType"
    // registered as a current type; run afterwards, this test would find 88 names instead of 87.
    void registryHoldsExactlyTheTable();
    void gatheredByGuiType();
    void stripsMinMax_data();
    void stripsMinMax();
    void unknownType_data();
    void unknownType();
    void isSupported_data();
    void isSupported();
    void sampleValueAsDouble_data();
    void sampleValueAsDouble();
    void registerTypeReplacesAndKeepsDeprecated();
    void takenParamsMoveIntoTheIO();
};

// Expands the 114 table rows into 342 cases, three spellings for each name, to show that lookup
// ignores case.
void TestIOFactory::createsEveryRow_data()
{
    // Text columns are QByteArray, a type that Qt's meta-object system handles and that QCOMPARE
    // prints on failure; the std::string values are converted on the way in and out.
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<bool>("deprecated");
    QTest::addColumn<QByteArray>("guiType");
    QTest::addColumn<int>("valueType");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("value");

    for (const Row &row : typeTable()) {
        const std::string spellings[] = { row.name, lower(row.name), upper(row.name) };
        const char *const labels[] = { "as listed", "lower", "upper" };
        for (int i = 0; i < 3; ++i) {
            // Yields tags such as "046 WagoOutputLight (lower)". The label keeps tags apart where
            // two spellings coincide, as for "slim", which is already lower case.
            QTest::addRow("%03d %s (%s)", row.no, row.name, labels[i])
                << QByteArray::fromStdString(spellings[i]) << row.deprecated
                << QByteArray(row.guiType) << row.valueType << row.kind << QByteArray(row.value);
        }
    }
}

// Builds one IO per row and checks it from three sides: the fields its type fixes, the attributes
// it took from params, and the defaults it should have left alone.
void TestIOFactory::createsEveryRow()
{
    QFETCH(QByteArray, type);
    QFETCH(bool, deprecated);
    QFETCH(QByteArray, guiType);
    QFETCH(int, valueType);
    QFETCH(int, kind);
    QFETCH(QByteArray, value);

    Params params;
    params.add("type", type.toStdString());
    params.add("id", "io_1");
    params.add("name", "Kitchen ceiling");
    params.add("extra", "");
    // Snapshot for two later comparisons: the IO must hold the same attributes, and the caller's
    // set must be unchanged. No "min" or "max" is added here, so the types that strip those keys
    // have to pass as well. The empty "extra" shows that an attribute without text is still kept.
    const Params before = params;

    // The fallback kind and value must not leak into a registered type.
    auto io = createIO(type.toStdString(), params, 9, "fallback");
    QVERIFY(io);
    QCOMPARE(QByteArray::fromStdString(io->guiType), guiType);
    QCOMPARE(io->valueType(), valueType);
    QCOMPARE(io->kind, kind);
    QCOMPARE(QByteArray::fromStdString(io->valueText()), value);
    QVERIFY(io->params() == before);
    // Lookup ignores case, yet the attribute keeps the caller's spelling: an IO made from
    // "WAGOOUTPUTLIGHT" still says so.
    QCOMPARE(QByteArray::fromStdString(io->param("type")), type);
    QVERIFY(params == before);

    // Fields the type does not fix keep the constructor's defaults.
    QVERIFY(io->device == nullptr);
    QVERIFY(!io->isDevice());
    QCOMPARE(io->months, 4095);
    QVERIFY(io->pagesXml.isEmpty());
    QVERIFY(io->keptXml.isEmpty());
    QVERIFY(io->avReceiverInputs.empty());
    for (const auto &day : io->weekdayRanges)
        QVERIFY(day.empty());

    QCOMPARE(IOFactory::instance().isDeprecated(type.toStdString()), deprecated);
    // isSupported() looks up the IO's own "type" attribute, so this also covers the lower and
    // upper spellings stored there.
    QCOMPARE(io->isSupported(), !deprecated);

    bool numeric = false;
    const double expected = QString::fromLatin1(value).toDouble(&numeric);
    QCOMPARE(io->sampleValueAsDouble(), numeric ? expected : 0.0);
}

// Compares the registry with the table as sets of lower-case names. Each table name must be
// registered, and the list of current names must match in both directions, so a missing or an
// added current type is noticed.
void TestIOFactory::registryHoldsExactlyTheTable()
{
    const IOFactory &factory = IOFactory::instance();

    std::set<std::string> current;
    std::set<std::string> all;
    for (const Row &row : typeTable()) {
        QVERIFY2(factory.isRegistered(row.name), row.name);
        // insert() reports false for a name already present, so two rows differing only in case
        // fail here, with the row's name as the message.
        QVERIFY2(all.insert(lower(row.name)).second, row.name);
        if (!row.deprecated)
            current.insert(lower(row.name));
    }
    QCOMPARE(all.size(), std::size_t(114));
    QCOMPARE(current.size(), std::size_t(87));

    // 87 current names, lower case, ascending, none deprecated, nothing extra.
    const std::vector<std::string> names = factory.typeNames();
    QCOMPARE(names.size(), std::size_t(87));
    QVERIFY(std::is_sorted(names.begin(), names.end()));
    // std::set iterates in the byte order that is_sorted() just confirmed for names, so the two
    // can be compared element by element. In that order '_' comes before lower-case letters, which
    // puts "standard_mjpeg" ahead of "standardmjpeg".
    QVERIFY(std::vector<std::string>(current.begin(), current.end()) == names);
    for (const std::string &name : names)
        QVERIFY2(!factory.isDeprecated(name), name.c_str());

    // Two spellings of one camera type are two names.
    QVERIFY(current.count("standardmjpeg"));
    QVERIFY(current.count("standard_mjpeg"));
    QVERIFY(!factory.isRegistered("standard mjpeg"));
    QVERIFY(!factory.isRegistered("WagoOutputLigh"));
}

// Builds an IO for each table row and counts the results by what the IO itself reports, not by
// what the row says. That way guiTable() checks the factory's answers a second time, independently
// of the row-by-row comparison.
void TestIOFactory::gatheredByGuiType()
{
    // (gui type, kind) -> value types seen, current count, deprecated count
    struct Seen
    {
        std::set<int> valueTypes;
        int current = 0;
        int deprecated = 0;
    };
    std::map<std::pair<std::string, int>, Seen> seen;
    for (const Row &row : typeTable()) {
        Params params;
        // Needed for the counts below: isSupported() reads this attribute, and without it each IO
        // would count as current.
        params.add("type", row.name);
        auto io = createIO(row.name, params);
        // The first IO of a pair creates an entry with zero counts. Kind comes from the IO too, so
        // a leaked fallback kind of 7 would open a pair that guiTable() does not have.
        Seen &s = seen[{ io->guiType, io->kind }];
        s.valueTypes.insert(io->valueType());
        (io->isSupported() ? s.current : s.deprecated) += 1;
    }

    // Equal sizes, together with each expected pair being found below, rule out any additional
    // pair.
    QCOMPARE(seen.size(), guiTable().size());
    for (const GuiRow &g : guiTable()) {
        const auto it = seen.find({ g.guiType, g.kind });
        QVERIFY2(it != seen.end(), g.guiType);
        // Comparing with a one-element set demands that the whole group agrees; a single type with
        // another value type would leave two elements.
        QCOMPARE(it->second.valueTypes, std::set<int>{ g.valueType });
        QCOMPARE(it->second.current, g.current);
        QCOMPARE(it->second.deprecated, g.deprecated);
    }
}

void TestIOFactory::stripsMinMax_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<bool>("strips");

    // The list goes by name and does not follow from the value type: GpioInputSwitchLongPress and
    // xPLInputAnalog also have value type 1 but appear among the kept ones below. The three
    // spellings check that this lookup ignores case too.
    const char *const listed[] = {
        "WIAnalog", "WagoInputAnalog", "WITemp", "WagoInputTemp", "WOAnalog",
        "WagoOutputAnalog", "WebInputAnalog", "WebInputTemp", "WebOutputAnalog",
        "MqttInputAnalog", "MqttInputTemp", "MqttOutputAnalog", "KNXInputAnalog",
        "KNXInputTemp", "KNXOutputAnalog", "OWTemp", "InternalInt",
    };
    for (const char *type : listed) {
        QTest::addRow("%s", type) << QByteArray(type) << true;
        QTest::addRow("%s lower", type) << QByteArray::fromStdString(lower(type)) << true;
        QTest::addRow("%s upper", type) << QByteArray::fromStdString(upper(type)) << true;
    }
    // Numeric types outside the list keep their bounds.
    const char *const kept[] = {
        "WagoOutputDimmer", "WODali", "GpioInputSwitchLongPress", "MySensorsInputTemp",
        "xPLInputAnalog", "ZibaseAnalogIn", "InternalBool", "InternalString", "NoSuchType",
        "",
    };
    for (const char *type : kept)
        QTest::addRow("keeps %s", type) << QByteArray(type) << false;
}

// Checks the static stripsMinMax() answer first and then its effect, so that the predicate and
// what create() really does cannot drift apart.
void TestIOFactory::stripsMinMax()
{
    QFETCH(QByteArray, type);
    QFETCH(bool, strips);

    const std::string name = type.toStdString();
    QCOMPARE(IOFactory::stripsMinMax(name), strips);

    Params params;
    params.add("type", name);
    // "min" has text and "max" is empty, since removal goes by the key and not by its content.
    // "minimum" and "Max" are near misses that must survive: attribute keys are matched whole and
    // with case, unlike type names.
    params.add("min", "-10");
    params.add("max", "");
    params.add("minimum", "1");
    params.add("Max", "2");
    // "NoSuchType" and the empty name reach the factory's fallback and make it print its warning.
    // The expectation has to be set before createIO(), and only for these names, because an
    // announced message that never comes fails the test.
    if (!IOFactory::instance().isRegistered(name))
        QTest::ignoreMessage(QtDebugMsg, unknownWarning(lower(name)).constData());
    auto io = createIO(name, params);

    // The caller's set and the IO agree; only the two exact keys go.
    for (const Params *p : { &params, &io->params() }) {
        QCOMPARE(p->exists("min"), !strips);
        QCOMPARE(p->exists("max"), !strips);
        QVERIFY(p->exists("minimum"));
        QVERIFY(p->exists("Max"));
        QCOMPARE(p->get("type"), name);
    }
    if (!strips)
        QCOMPARE(io->param("min"), std::string("-10"));
}

// Unregistered names with differing fallback arguments. The near misses show that names are
// neither trimmed nor loosely matched: "WagoOutputLight " with its trailing blank is not
// "WagoOutputLight".
void TestIOFactory::unknownType_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("value");

    QTest::newRow("unregistered") << QByteArray("NoSuchType") << 1 << QByteArray("");
    QTest::newRow("empty") << QByteArray("") << 2 << QByteArray("x");
    QTest::newRow("kind 0") << QByteArray("Foo") << 0 << QByteArray("");
    QTest::newRow("kind 3, value") << QByteArray("BAR") << 3 << QByteArray("42");
    QTest::newRow("near miss: blank") << QByteArray("WagoOutputLight ") << 2 << QByteArray("");
    QTest::newRow("near miss: inner blank") << QByteArray("Standard Mjpeg") << 3 << QByteArray("");
    QTest::newRow("non-ASCII stays") << QByteArray("AxisÉ") << 3 << QByteArray("");
}

// An unregistered type still yields an IO: kind and value come from the caller, GUI type "unknown"
// and value type 2 from the factory.
void TestIOFactory::unknownType()
{
    QFETCH(QByteArray, type);
    QFETCH(int, kind);
    QFETCH(QByteArray, value);

    const std::string name = type.toStdString();
    Params params;
    params.add("type", name);
    params.add("id", "unknown_1");
    const Params before = params;

    QTest::ignoreMessage(QtDebugMsg, unknownWarning(lower(name)).constData());
    auto io = createIO(name, params, kind, value.toStdString());
    QVERIFY(io);
    QCOMPARE(io->guiType, std::string("unknown"));
    QCOMPARE(io->valueType(), 2);
    QCOMPARE(io->kind, kind);
    QCOMPARE(QByteArray::fromStdString(io->valueText()), value);
    QVERIFY(io->params() == before);
    QVERIFY(params == before);
    // Supported means not marked deprecated, so a name the registry has never seen counts as
    // supported although isRegistered() is false.
    QVERIFY(io->isSupported());
    QVERIFY(!IOFactory::instance().isDeprecated(name));
    QVERIFY(!IOFactory::instance().isRegistered(name));
}

// "hasType" separates a missing attribute from an empty one, which the type column alone could not
// express. Both must count as supported.
void TestIOFactory::isSupported_data()
{
    QTest::addColumn<bool>("hasType");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<bool>("supported");

    QTest::newRow("current") << true << QByteArray("WagoOutputLight") << true;
    QTest::newRow("current, other case") << true << QByteArray("wagooutputlight") << true;
    QTest::newRow("deprecated") << true << QByteArray("xPLInputTemp") << false;
    QTest::newRow("deprecated lower") << true << QByteArray("xplinputtemp") << false;
    QTest::newRow("deprecated upper") << true << QByteArray("XPLINPUTTEMP") << false;
    QTest::newRow("deprecated mixed") << true << QByteArray("gAdSpOt") << false;
    QTest::newRow("unregistered") << true << QByteArray("NoSuchType") << true;
    QTest::newRow("empty type") << true << QByteArray("") << true;
    QTest::newRow("no type") << false << QByteArray() << true;
}

void TestIOFactory::isSupported()
{
    QFETCH(bool, hasType);
    QFETCH(QByteArray, type);
    QFETCH(bool, supported);

    // The attribute decides, not the GUI type the IO was built with.
    Params params;
    if (hasType)
        params.add("type", type.toStdString());
    // Built directly, without the factory, so "light" is the GUI type even where the attribute
    // names something else, such as xPLInputTemp. A result taken from the GUI type would fail
    // those rows.
    IOBase io(params, "light", 0, 2, "true");
    QCOMPARE(io.isSupported(), supported);

    // Editing the attribute changes the answer.
    io.setParam("type", "MySensorsOutputLight");
    QVERIFY(!io.isSupported());
    io.setParam("type", "WODigital");
    QVERIFY(io.isSupported());
}

// The rows spell out the accepted grammar: leading white space, an optional sign, digits with at
// most one point, and an exponent if it has digits. Reading stops at the first character that does
// not fit, and text without a leading number gives 0.
void TestIOFactory::sampleValueAsDouble_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<double>("expected");

    QTest::newRow("21") << QByteArray("21") << 21.0;
    QTest::newRow("42") << QByteArray("42") << 42.0;
    QTest::newRow("19") << QByteArray("19") << 19.0;
    QTest::newRow("zero") << QByteArray("0") << 0.0;
    QTest::newRow("true") << QByteArray("true") << 0.0;
    QTest::newRow("up") << QByteArray("up") << 0.0;
    QTest::newRow("Test") << QByteArray("Test") << 0.0;
    QTest::newRow("colour") << QByteArray("#00FF11") << 0.0;
    QTest::newRow("empty") << QByteArray("") << 0.0;
    QTest::newRow("blanks only") << QByteArray(" \t ") << 0.0;
    QTest::newRow("leading white space") << QByteArray(" \t\n42") << 42.0;
    QTest::newRow("negative decimal") << QByteArray("-3.5") << -3.5;
    QTest::newRow("plus sign") << QByteArray("+7") << 7.0;
    QTest::newRow("point first") << QByteArray(".5") << 0.5;
    QTest::newRow("point last") << QByteArray("5.") << 5.0;
    // The longest valid start counts and the rest is dropped: "21.5 degC" gives 21.5 and "1.2.3"
    // gives 1.2.
    QTest::newRow("trailing text") << QByteArray("21.5 degC") << 21.5;
    QTest::newRow("comma is no separator") << QByteArray("21,5") << 21.0;
    QTest::newRow("exponent") << QByteArray("1e3") << 1000.0;
    QTest::newRow("negative exponent") << QByteArray("25E-1") << 2.5;
    // An incomplete exponent is given up as a whole without spoiling the digits before it, so "1e"
    // gives 1 and "2e+x" gives 2.
    QTest::newRow("exponent without digits") << QByteArray("1e") << 1.0;
    QTest::newRow("exponent sign without digits") << QByteArray("2e+x") << 2.0;
    // These three rows differ from C's strtod(), which would read 26 from "0x1A" and accept "inf"
    // and "nan". Here the hex text ends after its 0, and the two words count as text.
    QTest::newRow("hex reads its 0") << QByteArray("0x1A") << 0.0;
    QTest::newRow("inf is no number") << QByteArray("inf") << 0.0;
    QTest::newRow("nan is no number") << QByteArray("nan") << 0.0;
    QTest::newRow("sign alone") << QByteArray("-") << 0.0;
    QTest::newRow("point alone") << QByteArray(".") << 0.0;
    QTest::newRow("second point ends it") << QByteArray("1.2.3") << 1.2;
}

void TestIOFactory::sampleValueAsDouble()
{
    QFETCH(QByteArray, value);
    QFETCH(double, expected);

    IOBase io(Params(), "analog_in", 1, 1, value.toStdString());
    // QCOMPARE allows doubles a small relative tolerance, which covers values like 1.2 that binary
    // cannot hold exactly.
    QCOMPARE(io.sampleValueAsDouble(), expected);
}

// Changes the shared registry: "TestOnlyType" and "TestNullType" stay registered afterwards. Both
// are names that the table does not use.
void TestIOFactory::registerTypeReplacesAndKeepsDeprecated()
{
    IOFactory &factory = IOFactory::instance();
    // Taken as a baseline rather than written as 87, so the checks below measure only what this
    // test adds.
    const std::size_t currentBefore = factory.typeNames().size();

    // Fresh IOs of the table's types, as the script check reads them.
    for (const auto &c : { std::make_pair("MqttInputTemp", 19.0), std::make_pair("KNXInputTemp", 21.0),
                           std::make_pair("WebInputString", 0.0) }) {
        Params params;
        QCOMPARE(createIO(c.first, params)->sampleValueAsDouble(), c.second);
    }

    // Constructing a Registrar is itself the registration; the final true marks the name as
    // deprecated. The name is then looked up in other spellings to show that runtime registrations
    // ignore case as well.
    IOFactory::Registrar first("TestOnlyType", [](Params &p) {
        return new IOBase(p, "switch", 0, 1, "first");
    }, true);
    QVERIFY(factory.isDeprecated("testonlytype"));
    Params params;
    QCOMPARE(createIO("TESTONLYTYPE", params)->valueText(), std::string("first"));

    // A second registration replaces the creator; the deprecated mark stays.
    factory.registerType("testOnlyType", [](Params &p) {
        // GUI type, value type and text all differ from the first creator, so the checks can tell
        // which of the two ran.
        return new IOBase(p, "light", 0, 2, "second");
    }, false);
    auto io = createIO("TestOnlyType", params);
    QCOMPARE(io->valueText(), std::string("second"));
    QCOMPARE(io->guiType, std::string("light"));
    QVERIFY(factory.isDeprecated("TestOnlyType"));
    // The size is unchanged because a deprecated name is not listed, even after being registered
    // again with false.
    QCOMPARE(factory.typeNames().size(), currentBefore);

    // A creator that gives nothing falls back to the plain IO.
    factory.registerType("TestNullType", [](Params &) -> IOBase * { return nullptr; }, false);
    QTest::ignoreMessage(QtDebugMsg, unknownWarning("testnulltype").constData());
    auto fallback = createIO("TestNullType", params, 3, "v");
    QVERIFY(fallback);
    QCOMPARE(fallback->guiType, std::string("unknown"));
    QCOMPARE(fallback->kind, 3);
    QCOMPARE(fallback->valueText(), std::string("v"));
    // Whether the creator yields an IO plays no part in the listing: "TestNullType" is registered
    // as current and adds one name.
    QCOMPARE(factory.typeNames().size(), currentBefore + 1);
}

// Calls create() directly, as createIO() does not pass the last argument. With that argument true
// the attributes may be taken out of the caller's set, so the checks read them from the IO and not
// from analog or camera.
void TestIOFactory::takenParamsMoveIntoTheIO()
{
    IOFactory &factory = IOFactory::instance();
    // A built-in type: the IO holds what was given, less what its type strips.
    Params analog;
    // No "type" attribute is added: the creator and the stripping must both follow the name given
    // to create().
    analog.add("id", "input_7");
    analog.add("min", "0");
    analog.add("max", "10");
    std::unique_ptr<IOBase> io(factory.create("WIAnalog", analog, 1, std::string(), true));
    QCOMPARE(io->params().get("id"), std::string("input_7"));
    QVERIFY(!io->params().exists("min") && !io->params().exists("max"));
    QCOMPARE(io->guiType, std::string("analog_in"));

    // A built-in name given another creator: that creator runs and sees the
    // attributes whole, taken or not.
    std::string seen;
    // The creator holds a reference to the local seen, so it must not stay registered once this
    // function returns. It copies "id" before building the IO, which shows what the attributes
    // look like on arrival.
    factory.registerType("Gadspot", [&seen](Params &p) {
        seen = p.get("id");
        return new IOBase(p, "camera", 2, 3, "replaced");
    }, true);
    Params camera;
    camera.add("id", "cam_1");
    io.reset(factory.create("gadspot", camera, 3, std::string(), true));
    QCOMPARE(seen, std::string("cam_1"));
    QCOMPARE(io->valueText(), std::string("replaced"));
    QCOMPARE(io->params().get("id"), std::string("cam_1"));
    // Puts back a creator that gives what the table lists for Gadspot, and drops the one that
    // refers to seen.
    factory.registerType("Gadspot", [](Params &p) { return new IOBase(p, "camera", 2, 3, "0"); }, true);
}

// The guiless main sets up a QCoreApplication, so no display is needed. The .moc include after it
// is required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestIOFactory)
#include "tst_iofactory.moc"

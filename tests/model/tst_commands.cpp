/*
 * Checks how JSON commands for devices are described, restricted and written, using the static
 * functions of IODoc. Table rows feed small hand-built entries to the number, list, object and
 * field parsers. The later tests create IOs and devices in the RoomList singleton, read their
 * links with commandsOf, pass the result to parseCommandFields and compose text with commandText.
 * Rooms, IOs and devices live in that shared singleton, so it is emptied after each test. Expected
 * lists are compared in order, which makes the order of fields and values part of what is tested.
 */
#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <clocale>
#include <cmath>
#include <limits>

#include "model/appsettings.h"
#include "model/iobase.h"
#include "model/iocommands.h"
#include "model/iodoc.h"
#include "model/params.h"
#include "model/room.h"
#include "model/roomlist.h"

using Havrel::Device;
using Havrel::IOBase;
using Havrel::RoomList;

namespace {

// Parses test JSON into an object. Text that is empty or malformed gives an empty object without
// any error, so a typing mistake in a literal shows up only as an unexpected result in the test
// that uses it.
QJsonObject json(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// A device entry of the given command fields (and extra top-level members).
QJsonObject entryWith(const QString &fields, const QString &extra = QString())
{
    // The extra members come without braces or a leading comma. The comma is added only when there
    // are some, because a dangling one would be invalid JSON and json() would then return an empty
    // object.
    return json(QStringLiteral("{\"command_format\": \"json\", \"command_fields\": %1%2}")
                    .arg(fields, extra.isEmpty() ? QString() : QStringLiteral(", ") + extra));
}

// Builds by hand what commandsOf otherwise derives from a device, so the rules can be tested
// without rooms or IOs. A role given as writable is not linked automatically; it has to be in both
// lists. Ranges stay empty, and tests that need one insert it afterwards.
CommandValues valuesOf(const QStringList &linked, const QStringList &writable,
                       const QHash<QString, QString> &params = {})
{
    CommandValues values;
    for (const QString &role : linked)
        values.linkedRoles.insert(role);
    for (const QString &role : writable)
        values.writableRoles.insert(role);
    values.params = params;
    return values;
}

// Finds the first field with the given name, or returns nullptr. The pointer refers into the set,
// so it is valid only while that set exists and its list is unchanged.
const CommandField *fieldNamed(const CommandSet &set, const QString &name)
{
    // Iterating by reference matters here: the returned address must be that of the element in the
    // set, not of a loop copy.
    for (const CommandField &field : set.fields) {
        if (field.name == name)
            return &field;
    }
    return nullptr;
}

// Returns the room that holds the IOs and devices of a test, adding one only while the list has
// none. Repeated calls within a test therefore share the same room. The new room is handed to the
// list and is not deleted here.
Havrel::Room *projectRoom()
{
    RoomList *rooms = RoomList::instance();
    if (rooms->roomCount() == 0)
        rooms->addRoom(new Havrel::Room("Salon", "salon"));
    return rooms->getRoom(0);
}

// Creates an input or an output from its type and id plus optional settings such as value_min or
// step. The flag alone picks the factory; the type is not checked against it here, so the caller
// has to pass a matching pair.
IOBase *addIO(bool output, const std::string &type, const std::string &id,
              const std::map<std::string, std::string> &extra = {})
{
    Params params;
    params.add("type", type);
    params.add("id", id);
    for (const auto &item : extra)
        params.add(item.first, item.second);
    RoomList *rooms = RoomList::instance();
    return output ? rooms->createOutput(params, projectRoom()) : rooms->createInput(params, projectRoom());
}

// Creates a climate device whose id follows from impl: "thermostat" gives "climate_thermostat".
// Two devices of the same impl in one test would therefore share an id.
Device *addDevice(const std::string &impl, const std::vector<Havrel::DeviceLink> &links,
                  const std::vector<Havrel::DeviceParam> &deviceParams = {})
{
    Params params;
    params.add("type", "climate");
    params.add("impl", impl);
    params.add("id", "climate_" + impl);
    Device *device = RoomList::instance()->createDevice(params, projectRoom());
    // Links and parameters are assigned straight to the created device, and the IO ids in them are
    // not looked up here. Tests use this to link a role to an IO that does not exist.
    device->links = links;
    device->deviceParams = deviceParams;
    return device;
}

// Thermostat parts: a sensor, setpoint variables with a range and relays.
void addThermostatIOs()
{
    // The sensor gets no range or unit, unlike the setpoints below.
    addIO(false, "MqttInputTemp", "sensor");
    const std::map<std::string, std::string> range = {
        {"value_min", "7"}, {"value_max", "30"}, {"step", "0.5"}, {"unit", "°C"}};
    // The three setpoints share the range 7 to 30 by 0.5. shippedDevices expects exactly these
    // numbers on the target_temp field, so the two must be changed together.
    addIO(false, "InternalInt", "sp", range);
    addIO(false, "InternalInt", "sp_low", range);
    addIO(false, "InternalInt", "sp_high", range);
    addIO(false, "InternalString", "act");
    addIO(true, "MqttOutputLight", "relay_heat");
    addIO(true, "MqttOutputLight", "relay_cool");
    addIO(true, "MqttOutputLight", "valve");
}

} // namespace

// QtTest runs the private slots as tests and takes the rows for a slot from the slot of the same
// name ending in _data. The order of the addColumn calls must match the order of the values
// streamed into each row, and the names must match those in QFETCH.
class TestCommands : public QObject
{
    Q_OBJECT

private slots:
    // Prepares the settings once, before the first test. If a check fails here, QtTest runs none
    // of the test functions, so the later ones can rely on the thermostat entry being found.
    void initTestCase()
    {
        // The language is set before the first device entry is requested.
        AppSettings::instance()->settings().setValue(QStringLiteral("ui/lang"), QStringLiteral("en"));
        QVERIFY(!IODoc::deviceDoc(QStringLiteral("thermostat")).isEmpty());
    }

    // Runs after each test function and after each data row. Without it the rows of
    // shippedDevices, which create the same IO and device ids again and again, would find those of
    // the row before.
    void cleanup()
    {
        RoomList::instance()->clear();
    }

    // A length of -1 means the text is read up to its terminating zero. In rows that must fail,
    // the expected column is a mere filler, as parseNumber() does not use it then.
    void parseNumber_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("expected");

        QTest::newRow("integer") << QByteArray("21") << -1 << true << 21.0;
        QTest::newRow("blanks around") << QByteArray(" \t21.5\n") << -1 << true << 21.5;
        QTest::newRow("negative") << QByteArray("-3") << -1 << true << -3.0;
        QTest::newRow("plus sign") << QByteArray("+4") << -1 << true << 4.0;
        QTest::newRow("leading point") << QByteArray(".5") << -1 << true << 0.5;
        QTest::newRow("trailing point") << QByteArray("5.") << -1 << true << 5.0;
        QTest::newRow("exponent") << QByteArray("1e3") << -1 << true << 1000.0;
        QTest::newRow("signed exponent") << QByteArray("2.5E-1") << -1 << true << 0.25;
        // Only the first two characters count, so "12345" gives 12. The number need not be
        // followed by a zero byte.
        QTest::newRow("length cuts") << QByteArray("12345") << 2 << true << 12.0;
        QTest::newRow("comma decimal") << QByteArray("1,5") << -1 << false << 0.0;
        QTest::newRow("group separator") << QByteArray("1 000") << -1 << false << 0.0;
        QTest::newRow("letters") << QByteArray("abc") << -1 << false << 0.0;
        QTest::newRow("trailing letters") << QByteArray("12abc") << -1 << false << 0.0;
        QTest::newRow("empty") << QByteArray("") << -1 << false << 0.0;
        QTest::newRow("blanks only") << QByteArray("   ") << -1 << false << 0.0;
        QTest::newRow("sign only") << QByteArray("-") << -1 << false << 0.0;
        QTest::newRow("point only") << QByteArray(".") << -1 << false << 0.0;
        QTest::newRow("exponent without digits") << QByteArray("1e") << -1 << false << 0.0;
        // The C function strtod would accept this row and the next two, so a bare call to it is
        // not enough to pass.
        QTest::newRow("hexadecimal") << QByteArray("0x10") << -1 << false << 0.0;
        QTest::newRow("nan") << QByteArray("nan") << -1 << false << 0.0;
        QTest::newRow("infinity") << QByteArray("inf") << -1 << false << 0.0;
        // The value exceeds the range of a double. It must be refused rather than turned into
        // infinity.
        QTest::newRow("overflow") << QByteArray("1e999") << -1 << false << 0.0;
    }

    void parseNumber()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, length);
        QFETCH(bool, ok);
        QFETCH(double, expected);
        // 7 is the result of no row, so it serves as a marker: a failed parse must leave the
        // caller's variable as it was.
        double value = 7;
        QCOMPARE(IODoc::parseNumber(text.constData(), length, value), ok);
        QCOMPARE(value, ok ? expected : 7.0);
    }

    void parseNumberIgnoresLocale()
    {
        // The program runs under the user's locale; numbers in files do not.
        const std::string saved = setlocale(LC_NUMERIC, nullptr);
        // The name of the old locale was copied into a std::string first, because the pointer
        // returned by setlocale may become invalid with this next call. French uses a decimal
        // comma, which makes it a good counter-example.
        setlocale(LC_NUMERIC, "fr_FR.UTF-8");
        double value = 0;
        QVERIFY(IODoc::parseNumber("0.5", -1, value));
        QCOMPARE(value, 0.5);
        QVERIFY(!IODoc::parseNumber("0,5", -1, value));
        // A null pointer is refused even when the length asks for reading up to the terminating
        // zero.
        QVERIFY(!IODoc::parseNumber(nullptr, -1, value));
        // The locale belongs to the whole process, so it is put back for the tests that follow.
        setlocale(LC_NUMERIC, saved.c_str());
    }

    void splitCommaList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");

        // The parts are trimmed to off, heat, an empty one, cool and heat. The empty one is
        // dropped, and so is the second heat; the remaining parts keep the order in which they
        // first appeared.
        QTest::newRow("blanks, empty part, repeat") << " off, heat,,cool , heat" << QStringList{"off", "heat", "cool"};
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("only separators") << " , ," << QStringList{};
        QTest::newRow("case counts") << "a,A" << QStringList{"a", "A"};
        QTest::newRow("one value") << "auto" << QStringList{"auto"};
    }

    void splitCommaList()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(IODoc::splitCommaList(text), expected);
    }

    // Rows give the values, the kept members (extra) and the names whose value is undefined. An
    // empty expected text means that there is nothing to send; the result is then not "{}".
    void commandText_data()
    {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("undefinedNames");

        QTest::newRow("nothing") << QVariantMap{} << "{}" << "" << QStringList{};
        QTest::newRow("form order") << QVariantMap{{"target_temp", 21.5}, {"mode", "heat"}} << "{}"
                                    << R"({"mode":"heat","target_temp":21.5})" << QStringList{};
        QTest::newRow("whole number") << QVariantMap{{"target_temp", 21.0}} << "{}" << R"({"target_temp":21})" << QStringList{};
        // Kept members follow the field values, sorted by key: "a" comes before "swing_mode"
        // although it was written after it.
        QTest::newRow("kept members after, in key order")
            << QVariantMap{{"mode", "heat"}} << R"({"swing_mode": "on", "a": 1})"
            << R"({"mode":"heat","a":1,"swing_mode":"on"})" << QStringList{};
        // The name occurs in both sources. The field's value "cool" wins and the kept "heat"
        // disappears, so the key is written once.
        QTest::newRow("kept member with a value is not repeated")
            << QVariantMap{{"mode", "cool"}} << R"({"mode": "heat"})" << R"({"mode":"cool"})" << QStringList{};
        // "other" is not among the three fields built in commandText(), so its value is ignored
        // and nothing remains to be written.
        QTest::newRow("value without field is dropped") << QVariantMap{{"other", 1}} << "{}" << "" << QStringList{};
        QTest::newRow("kept only") << QVariantMap{} << R"({"x": {"y": [1, 2]}, "b": null})"
                                   << R"({"b":null,"x":{"y":[1,2]}})" << QStringList{};
        QTest::newRow("escapes") << QVariantMap{{"mode", "a\"b\\c"}} << "{}" << "{\"mode\":\"a\\\"b\\\\c\"}" << QStringList{};
        QTest::newRow("negative decimal") << QVariantMap{{"target_temp_low", -0.25}} << "{}"
                                          << R"({"target_temp_low":-0.25})" << QStringList{};
        // An undefined value does not hide the kept member of the same name, so target_temp is
        // still written with the kept 20.
        QTest::newRow("undefined value is no value")
            << QVariantMap{{"mode", "heat"}} << R"({"target_temp": 20})" << R"({"mode":"heat","target_temp":20})"
            << QStringList{"target_temp"};
        QTest::newRow("only undefined values") << QVariantMap{} << "{}" << "" << QStringList{"mode", "target_temp"};
    }

    void commandText()
    {
        QFETCH(QVariantMap, values);
        QFETCH(QString, extra);
        QFETCH(QString, expected);
        QFETCH(QStringList, undefinedNames);
        QList<CommandField> fields;
        for (const char *name : {"mode", "target_temp", "target_temp_low"}) {
            // Only the name is filled in; the composed text is expected to depend on the names and
            // their order, not on the type or range of a field.
            CommandField field;
            field.name = QString::fromLatin1(name);
            fields.append(field);
        }
        // A QHash has no defined order, so a correct member order in the result can come only from
        // the field list and the sorted kept members.
        QHash<QString, QJsonValue> hash;
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            hash.insert(it.key(), QJsonValue::fromVariant(it.value()));
        // These names are put into the hash directly: the key is present but its value is
        // undefined, which differs from a key that is absent.
        for (const QString &name : undefinedNames)
            hash.insert(name, QJsonValue(QJsonValue::Undefined));
        QCOMPARE(IODoc::commandText(fields, hash, json(extra)), expected);
    }

    // Empty text counts as an object without members, while text that is not exactly one object is
    // refused.
    void parseJsonObject_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("members");

        QTest::newRow("empty") << "" << true << 0;
        QTest::newRow("empty object") << "{}" << true << 0;
        QTest::newRow("object") << R"({"mode":"heat","target_temp":21})" << true << 2;
        // JSON itself permits the leading blank, but here the text has to begin with the brace.
        // commandTextKind has a row for the same case.
        QTest::newRow("blank before brace") << R"( {"mode":"heat"})" << false << 0;
        QTest::newRow("array") << "[1]" << false << 0;
        QTest::newRow("broken") << R"({"mode":)" << false << 0;
        QTest::newRow("bare word") << "heat" << false << 0;
        QTest::newRow("trailing text") << R"({"a":1} x)" << false << 0;
    }

    void parseJsonObject()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, members);
        // The object starts with a member that no row expects. It must be gone after success and
        // after failure alike: the "object" row expects 2 members, not 3, and the refused rows
        // expect 0.
        QJsonObject object{{"stale", 1}};
        QCOMPARE(IODoc::parseJsonObject(text, object), ok);
        QCOMPARE(object.size(), members);
    }

    // The kinds are 0 for empty text, 1 for a JSON object, 2 for a bare word listed as a value of
    // the mode field, and 3 for anything else. The word must match exactly, including case and
    // blanks.
    void commandTextKind_data()
    {
        QTest::addColumn<QString>("impl"); // shipped entry, or "custom"
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");

        QTest::newRow("empty") << "thermostat" << "" << 0;
        QTest::newRow("object") << "thermostat" << R"({"mode":"heat"})" << 1;
        QTest::newRow("empty object") << "thermostat" << "{}" << 1;
        QTest::newRow("blank before brace") << "thermostat" << R"( {"mode":"heat"})" << 3;
        QTest::newRow("broken object") << "thermostat" << "{" << 3;
        QTest::newRow("array") << "thermostat" << "[1]" << 3;
        QTest::newRow("mode word") << "thermostat" << "heat" << 2;
        QTest::newRow("mode word other case") << "thermostat" << "Heat" << 3;
        QTest::newRow("mode word with blank") << "thermostat" << "heat " << 3;
        // The same word is refused for the thermostat and accepted for the proxy in the next row,
        // because each entry brings its own list of modes.
        QTest::newRow("not a thermostat mode") << "thermostat" << "fan_only" << 3;
        QTest::newRow("proxy mode") << "proxy" << "fan_only" << 2;
        // "low" is a value of fan_mode in the custom entry, and only values of the field called
        // mode count as bare words.
        QTest::newRow("other field's value") << "custom" << "low" << 3;
        // "heat" is listed in a mode element whose type is "Enum" with a capital, so that element
        // is passed over. The search goes on to the second mode element, which is why "dry" is
        // found in the next row.
        QTest::newRow("type must be enum exactly") << "custom" << "heat" << 3;
        QTest::newRow("second mode element counts") << "custom" << "dry" << 2;
    }

    void commandTextKind()
    {
        QFETCH(QString, impl);
        QFETCH(QString, text);
        QFETCH(int, kind);
        const QJsonObject entry = impl == "custom"
            ? entryWith(R"([{"name": "fan_mode", "type": "enum", "values": ["low"]},
                            {"name": "mode", "type": "Enum", "values": ["heat"]},
                            {"name": "mode", "type": "enum", "values": ["dry"]}])")
            : IODoc::deviceDoc(impl);
        QCOMPARE(IODoc::commandTextKind(text, entry), kind);
    }

    // The format name is compared exactly, so "JSON" in capitals is not recognised, and neither is
    // an entry without the member.
    void isJsonCommand()
    {
        QVERIFY(IODoc::isJsonCommand(IODoc::deviceDoc(QStringLiteral("thermostat"))));
        QVERIFY(IODoc::isJsonCommand(IODoc::deviceDoc(QStringLiteral("proxy"))));
        QVERIFY(!IODoc::isJsonCommand(json(R"({"command_format": "JSON"})")));
        QVERIFY(!IODoc::isJsonCommand(QJsonObject()));
        // Not a JSON-command entry: nothing is offered and nothing reported.
        const CommandSet set = IODoc::parseCommandFields(
            json(R"({"command_fields": [{"name": "mode", "type": "enum", "values": ["off"]}]})"), CommandValues());
        QVERIFY(set.fields.isEmpty() && set.unavailable.isEmpty() && set.notWritable.isEmpty());
    }

    // The result is 0 when the required roles are served, 1 when one is missing and 2 when one is
    // linked but cannot be written. The failed column lists the roles in the order in which they
    // were required.
    void checkRequiredLinks_data()
    {
        QTest::addColumn<QStringList>("roles");
        QTest::addColumn<QStringList>("linked");
        QTest::addColumn<QStringList>("writable");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("failed");

        QTest::newRow("nothing required") << QStringList{} << QStringList{} << QStringList{} << 0 << QStringList{};
        QTest::newRow("linked and writable") << QStringList{"a"} << QStringList{"a"} << QStringList{"a"} << 0 << QStringList{};
        QTest::newRow("linked, cannot write") << QStringList{"a"} << QStringList{"a"} << QStringList{} << 2 << QStringList{"a"};
        // The entry documents b as read-only, so a link alone is enough. Roles without the flag,
        // or not in the entry at all, are held to the stricter rule in the two rows below.
        QTest::newRow("read-only role serves") << QStringList{"b"} << QStringList{"b"} << QStringList{} << 0 << QStringList{};
        QTest::newRow("absent flag means writable") << QStringList{"c"} << QStringList{"c"} << QStringList{} << 2 << QStringList{"c"};
        QTest::newRow("undocumented role must be writable") << QStringList{"u"} << QStringList{"u"} << QStringList{} << 2 << QStringList{"u"};
        QTest::newRow("missing") << QStringList{"a"} << QStringList{} << QStringList{} << 1 << QStringList{"a"};
        QTest::newRow("stood in for") << QStringList{"a"} << QStringList{"v"} << QStringList{"v"} << 0 << QStringList{};
        // Both v and w may replace a, and w comes later in link_roles. It is chosen although v
        // could be written and w cannot, so the check fails and reports w, not a.
        QTest::newRow("last stand-in wins") << QStringList{"a"} << QStringList{"v", "w"} << QStringList{"v"} << 2 << QStringList{"w"};
        QTest::newRow("own link before stand-in") << QStringList{"a"} << QStringList{"a", "v"} << QStringList{"v"} << 2 << QStringList{"a"};
        // A missing role outweighs an unwritable one whatever their order: a alone would give 2,
        // but the missing x makes it 1. Both names are still reported, so the check does not stop
        // at the first failure.
        QTest::newRow("missing after unwritable") << QStringList{"a", "x"} << QStringList{"a"} << QStringList{} << 1 << QStringList{"a", "x"};
        QTest::newRow("unwritable after missing") << QStringList{"x", "a"} << QStringList{"a"} << QStringList{} << 1 << QStringList{"x", "a"};
    }

    void checkRequiredLinks()
    {
        QFETCH(QStringList, roles);
        QFETCH(QStringList, linked);
        QFETCH(QStringList, writable);
        QFETCH(int, result);
        QFETCH(QStringList, failed);
        const QJsonObject entry = json(R"({"link_roles": [
            {"role": "a", "writable": true},
            {"role": "b", "writable": false},
            {"role": "c"},
            {"role": "v", "replaces": ["a", "c"], "writable": true},
            {"role": "w", "replaces": ["a"], "writable": true}]})");
        QStringList out;
        QCOMPARE(IODoc::checkRequiredLinks(QJsonArray::fromStringList(roles), entry,
                                           valuesOf(linked, writable), &out), result);
        QCOMPARE(out, failed);
        // The list of failed roles is optional; leaving it out must not change the result.
        QCOMPARE(IODoc::checkRequiredLinks(QJsonArray::fromStringList(roles), entry,
                                           valuesOf(linked, writable)), result);
    }

    // Without numbers of its own a field ranges from -1000000 to 1000000 by 1 and shows no
    // decimals. Bounds and steps count only as JSON numbers, and bounds in the wrong order are
    // swapped.
    void numberField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("withRange"); // target_temp linked to an IO ranging 10..30 by 0.5 in K
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("unit");

        QTest::newRow("defaults") << R"({"name": "n", "type": "number"})" << false
                                  << -1000000.0 << 1000000.0 << 1.0 << 0 << "";
        QTest::newRow("texts are no numbers") << R"({"name": "n", "type": "number", "min": "5", "max": "9", "step": "0.5"})"
                                              << false << -1000000.0 << 1000000.0 << 1.0 << 0 << "";
        QTest::newRow("wrong order") << R"({"name": "n", "type": "number", "min": 35, "max": 5})" << false
                                     << 5.0 << 35.0 << 1.0 << 0 << "";
        // Each pair is a step and the decimals it needs: 0.25 needs 2, 1.5 needs 1 and 2 needs
        // none. The count stops at 3, so 0.0001 gives 3 and not 4.
        for (const auto &row : QList<QPair<double, int>>{{0.5, 1}, {0.25, 2}, {0.1, 1}, {0.001, 3}, {0.0001, 3},
                                                         {0.05, 2}, {1.5, 1}, {2, 0}, {0.3, 1}}) {
            // Seventeen significant digits are enough to restore a double exactly, so the step
            // read back from the JSON equals the one in the table even for values such as 0.1.
            QTest::addRow("step %g", row.first)
                << QStringLiteral(R"({"name": "n", "type": "number", "step": %1})").arg(row.first, 0, 'g', 17)
                << false << -1000000.0 << 1000000.0 << row.first << row.second << "";
        }
        // A step of zero or below cannot move a value forward, so here and in the next row the
        // default of 1 takes its place.
        QTest::newRow("step 0") << R"({"name": "n", "type": "number", "step": 0})" << false
                                << -1000000.0 << 1000000.0 << 1.0 << 0 << "";
        QTest::newRow("step -2") << R"({"name": "n", "type": "number", "step": -2})" << false
                                 << -1000000.0 << 1000000.0 << 1.0 << 0 << "";
        // The IO replaces all four settings of the field: 7 to 35 becomes 10 to 30, step 1 becomes
        // 0.5 and °C becomes K. The decimals are 1 because they follow the final step, not the
        // documented one.
        QTest::newRow("range of the linked IO")
            << R"({"name": "target_temp", "type": "number", "min": 7, "max": 35, "step": 1, "unit": "°C", "requires_links": ["target_temp"]})"
            << true << 10.0 << 30.0 << 0.5 << 1 << "K";
        // The field's name is not a linked role with a range, so the range is taken from the first
        // role in requires_links.
        QTest::newRow("range through the first required role")
            << R"({"name": "setpoint", "type": "number", "min": 7, "max": 35, "requires_links": ["target_temp", "other"]})"
            << true << 10.0 << 30.0 << 0.5 << 1 << "K";
        // Neither the name nor a required role leads to target_temp here, so its range is not
        // applied although it is available.
        QTest::newRow("no range without requirement")
            << R"({"name": "setpoint", "type": "number", "min": 7, "max": 35})" << true << 7.0 << 35.0 << 1.0 << 0 << "";
    }

    void numberField()
    {
        QFETCH(QString, field);
        QFETCH(bool, withRange);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, step);
        QFETCH(int, decimals);
        QFETCH(QString, unit);
        // Both roles are linked and writable, so requires_links never removes the field and the
        // rows test nothing but the numbers.
        CommandValues values = valuesOf({"target_temp", "other"}, {"target_temp", "other"});
        if (withRange) {
            LinkRange range;
            range.hasMin = range.hasMax = range.hasStep = true;
            range.min = 10;
            range.max = 30;
            range.step = 0.5;
            range.unit = QStringLiteral("K");
            values.ranges.insert(QStringLiteral("target_temp"), range);
        }
        const CommandSet set = IODoc::parseCommandFields(entryWith("[" + field + "]"), values);
        QCOMPARE(set.fields.size(), 1);
        const CommandField &f = set.fields.first();
        // The type is stored as an int and QCOMPARE wants both sides to have the same type, hence
        // the conversion of the enumerator.
        QCOMPARE(f.type, int(CommandField::Number));
        QCOMPARE(f.min, min);
        QCOMPARE(f.max, max);
        QCOMPARE(f.step, step);
        QCOMPARE(f.decimals, decimals);
        QCOMPARE(f.unit, unit);
    }

    void partialLinkRange()
    {
        // Only the valid numbers of the IO replace the field's own; an empty unit keeps the field's.
        CommandValues values = valuesOf({"t"}, {"t"});
        LinkRange range;
        range.hasMax = true;
        range.max = 25;
        values.ranges.insert(QStringLiteral("t"), range);
        // The field has no requires_links; the range is found because the field is named like the
        // role. Its own minimum 30 meets the IO's maximum 25, so the order can only be put right
        // after the two have been merged.
        const CommandSet set = IODoc::parseCommandFields(
            entryWith(R"([{"name": "t", "type": "number", "min": 30, "max": 40, "step": 0.5, "unit": "°C"}])"), values);
        QCOMPARE(set.fields.size(), 1);
        QCOMPARE(set.fields.first().min, 25.0); // 30 and 25 swapped
        QCOMPARE(set.fields.first().max, 30.0);
        QCOMPARE(set.fields.first().step, 0.5);
        QCOMPARE(set.fields.first().unit, QStringLiteral("°C"));
    }

    // Elements with an unknown type or no name, or that are not objects, vanish without a report.
    // Fields that are understood but cannot be used are listed as unavailable, and those blocked
    // by an unwritable link are listed as notWritable as well.
    void fieldSelection()
    {
        const QJsonObject entry = entryWith(R"([
            {"name": "ignored1", "type": "Enum", "values": ["a"]},
            {"name": "ignored2", "type": "string"},
            {"type": "number"},
            {"name": "", "type": "number"},
            {"name": "missing", "type": "number", "requires_links": ["nope"]},
            {"name": "unwritable", "type": "enum", "values": ["a"], "requires_links": ["ro"]},
            {"name": "reader", "type": "number", "requires_links": ["sensor"]},
            {"name": "fan", "type": "enum", "values_param": "fan_modes", "values": ["ignored"]},
            {"name": "swing", "type": "enum", "values_param": "swing_modes"},
            {"name": "empty", "type": "enum", "values": []},
            "not an object"])",
            R"("link_roles": [{"role": "ro", "writable": true}, {"role": "sensor", "writable": false}])");
        // Both roles are linked and neither is writable. That blocks "unwritable", whose role must
        // be written, but not "reader", whose role is documented as read-only. "swing" fails for
        // lack of a swing_modes parameter, and "empty" because its list has no values.
        const CommandSet set = IODoc::parseCommandFields(
            entry, valuesOf({"ro", "sensor"}, {}, {{"fan_modes", " low, ,high,low,auto "}}));
        QStringList offered;
        for (const CommandField &field : set.fields)
            offered.append(field.name);
        // The extra parentheses keep the preprocessor from splitting the macro arguments at the
        // commas inside the braces.
        QCOMPARE(offered, (QStringList{"reader", "fan"}));
        QCOMPARE(set.unavailable, (QStringList{"missing", "unwritable", "swing", "empty"}));
        QCOMPARE(set.notWritable, QStringList{"unwritable"});
        const CommandField *fan = fieldNamed(set, "fan");
        // The parameter takes precedence over the "values" list of the same field, and its text is
        // cleaned like any comma list: the blank part and the second low are dropped.
        QCOMPARE(fan->values, (QStringList{"low", "high", "auto"}));
        QCOMPARE(fan->valuesParam, QStringLiteral("fan_modes"));
        QCOMPARE(fan->type, int(CommandField::Enum));
    }

    void modeListRule_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QStringList>("linked");
        QTest::addColumn<QString>("modes"); // "-" when the device has no modes parameter
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("withdrawn"); // value=reason;... with reason param:X, link:X, values:X+Y, links:X+Y

        // Without a modes parameter, a linked b brings heat and a linked a brings cool and dry.
        // off is always kept. auto needs heat and cool to be offered, and dry needs auto, so
        // withdrawing one value can withdraw others in turn.
        const QString full = R"({"default_when_linked": {"b": ["heat"], "a": ["cool", "dry"]},
                                 "always_includes": ["off"],
                                 "value_requires_values": {"auto": ["heat", "cool"], "dry": ["auto"]}})";
        // off is offered although the parameter leaves it out. The order of the offered values is
        // that of the field, not that of the parameter.
        QTest::newRow("modes parameter lists") << full << QStringList{} << "heat, cool,auto"
                                               << QStringList{"off", "heat", "cool", "auto"} << "dry=param:modes";
        // An empty parameter still counts as present and leaves only off. This differs from "-",
        // where the parameter is absent and the links decide.
        QTest::newRow("empty modes parameter") << full << QStringList{} << ""
                                               << QStringList{"off"} << "heat=param:modes;cool=param:modes;auto=param:modes;dry=param:modes";
        QTest::newRow("modes parameter wins over links") << full << QStringList{"a", "b"} << "heat"
                                                         << QStringList{"off", "heat"} << "cool=param:modes;auto=param:modes;dry=param:modes";
        // The two lists are joined to heat, cool and dry. auto is in neither, and the report names
        // b because the keys of a JSON object are visited in sorted order, so b comes last
        // although it was written first. dry is in the list but falls because auto is gone.
        QTest::newRow("both linked lists, last key reported") << full << QStringList{"a", "b"} << "-"
                                                              << QStringList{"off", "heat", "cool"} << "auto=link:b;dry=values:auto";
        QTest::newRow("one linked list") << full << QStringList{"a"} << "-"
                                         << QStringList{"off", "cool"} << "heat=link:a;auto=link:a;dry=values:auto";
        QTest::newRow("nothing linked: no filter") << full << QStringList{} << "-"
                                                   << QStringList{"off", "heat", "cool", "auto", "dry"} << "";
        // cool is not in the parameter, so auto loses one of its needs and dry then loses auto.
        // The reason for auto names its whole need, heat+cool, not just the missing cool.
        QTest::newRow("chained needs") << full << QStringList{} << "off,heat,auto,dry"
                                       << QStringList{"off", "heat"} << "cool=param:modes;auto=values:heat+cool;dry=values:auto";
        QTest::newRow("empty rule") << "{}" << QStringList{"a"} << "-"
                                    << QStringList{"off", "heat", "cool", "auto", "dry"} << "";
        // An empty rule column makes the entry document no parameter called modes, so the device's
        // "heat" is not used to filter anything.
        QTest::newRow("no documented modes parameter") << "" << QStringList{} << "heat"
                                                       << QStringList{"off", "heat", "cool", "auto", "dry"} << "";
    }

    void modeListRule()
    {
        QFETCH(QString, rule);
        QFETCH(QStringList, linked);
        QFETCH(QString, modes);
        QFETCH(QStringList, offered);
        QFETCH(QString, withdrawn);
        // The first "modes" element has no rule and the second one has. The rule must be found
        // even so, which means that the search may not stop at the first element with the right
        // name.
        const QString parameters = rule.isEmpty()
            ? QStringLiteral(R"("parameters": [{"name": "other"}])")
            : QStringLiteral(R"("parameters": [{"name": "modes"}, {"name": "modes", "list_rule": %1}])").arg(rule);
        const QJsonObject entry = entryWith(
            R"([{"name": "mode", "type": "enum", "values": ["off", "heat", "cool", "auto", "dry"]}])", parameters);
        QHash<QString, QString> params;
        // The key is left out for "-" but inserted with an empty text for "", since the two mean
        // different things to the rule.
        if (modes != "-")
            params.insert(QStringLiteral("modes"), modes);
        const CommandSet set = IODoc::parseCommandFields(entry, valuesOf(linked, linked, params));
        QCOMPARE(set.fields.size(), 1);
        const CommandField &field = set.fields.first();
        QCOMPARE(field.values, offered);

        // Writes down each recorded reason in the order of the values. A value withdrawn for two
        // reasons would appear twice, so comparing the joined text also proves that just one
        // reason is kept for it.
        QStringList reasons;
        for (const QString &value : QStringList{"off", "heat", "cool", "auto", "dry"}) {
            if (field.notInParam.contains(value))
                reasons << value + "=param:" + field.notInParam.value(value);
            if (field.notDefaultForLink.contains(value))
                reasons << value + "=link:" + field.notDefaultForLink.value(value);
            if (field.needsValues.contains(value))
                reasons << value + "=values:" + field.needsValues.value(value).join('+');
            if (field.needsLinks.contains(value))
                reasons << value + "=links:" + field.needsLinks.value(value).join('+');
        }
        QCOMPARE(reasons.join(';'), withdrawn);
    }

    void valuesNeedLinks()
    {
        // Works on every enum field, also one whose values come from a parameter.
        const QJsonObject entry = entryWith(R"([
            {"name": "fan", "type": "enum", "values_param": "fan_modes",
             "value_requires_links": {"turbo": ["booster", "x"], "low": []}},
            {"name": "only", "type": "enum", "values": ["turbo"], "value_requires_links": {"turbo": ["booster"]}}])",
            R"("link_roles": [{"role": "booster", "writable": true}])");
        // booster is linked but not writable, which is enough to withdraw turbo; low has an empty
        // need and stays. The field "only" loses its single value and becomes unavailable. It is
        // not listed as notWritable, because the link was required by a value and not by the
        // field.
        const CommandSet set = IODoc::parseCommandFields(
            entry, valuesOf({"booster"}, {}, {{"fan_modes", "low,turbo"}}));
        QCOMPARE(set.fields.size(), 1);
        QCOMPARE(set.fields.first().values, QStringList{"low"});
        QCOMPARE(set.fields.first().needsLinks.value("turbo"), (QStringList{"booster", "x"}));
        QCOMPARE(set.unavailable, QStringList{"only"});
        QVERIFY(set.notWritable.isEmpty());
    }

    void commandsOfDevice()
    {
        QVERIFY(IODoc::commandsOf(nullptr).linkedRoles.isEmpty());

        // The IOs cover a complete range, none, one in the wrong order and one with unusable
        // texts. The sensor and the relay also give one IO that cannot be written and one that
        // can.
        addIO(false, "MqttInputTemp", "sensor", {{"value_min", "-40"}, {"value_max", "80"}, {"unit", "°C"}});
        addIO(true, "MqttOutputLight", "relay");
        addIO(false, "InternalInt", "sp", {{"value_min", "10"}, {"value_max", "30"}, {"step", "0.5"}});
        addIO(false, "InternalInt", "upside_down", {{"value_min", "40"}, {"value_max", "10"}, {"step", "0"}});
        addIO(false, "InternalInt", "words", {{"value_min", "abc"}, {"value_max", " 12 "}, {"step", "-1"}});
        // Each link is a role with one or two IO ids. "unused" has no first id and so does not
        // count as linked, despite its second id. The role sp and the parameter modes occur twice,
        // to show which of the two is taken.
        Device *device = addDevice("thermostat",
                                   {{"current_temp", "sensor", ""},
                                    {"output_heat", "relay", ""},
                                    {"output_cool", "gone", ""},
                                    {"unused", "", "relay"},
                                    {"command_io", "sensor", "relay"},
                                    {"command_io_gone", "relay", "gone"},
                                    {"sp", "upside_down", ""},
                                    {"sp", "sp", ""},
                                    {"words", "words", ""}},
                                   {{"modes", "heat"}, {"modes", "off,heat"}, {"min_range", "2"}});
        const CommandValues values = IODoc::commandsOf(device);
        // output_cool counts as linked although no IO is called "gone". Only writing through it is
        // ruled out, as the next check shows.
        QCOMPARE(values.linkedRoles, (QSet<QString>{"current_temp", "output_heat", "output_cool", "command_io",
                                                    "command_io_gone", "sp", "words"}));
        // command_io is linked to a sensor but can be written through its second id, the relay.
        // For command_io_gone the second id leads nowhere and the relay in first place still makes
        // it writable.
        QCOMPARE(values.writableRoles, (QSet<QString>{"output_heat", "command_io", "command_io_gone", "sp", "words"}));
        // The later of the two parameters wins.
        QCOMPARE(values.params.value("modes"), QStringLiteral("off,heat"));
        QCOMPARE(values.params.value("min_range"), QStringLiteral("2"));

        const LinkRange sensor = values.ranges.value("current_temp");
        QVERIFY(sensor.hasMin && sensor.hasMax && !sensor.hasStep);
        QCOMPARE(sensor.min, -40.0);
        QCOMPARE(sensor.max, 80.0);
        QCOMPARE(sensor.unit, QStringLiteral("°C"));
        const LinkRange gone = values.ranges.value("output_cool");
        // value() returns an empty range for an absent key too, so this check is what proves that
        // a range was stored for the missing IO.
        QVERIFY(values.ranges.contains("output_cool"));
        QVERIFY(!gone.hasMin && !gone.hasMax && !gone.hasStep && gone.unit.isEmpty());
        // The later link of a role replaces the earlier one's range.
        const LinkRange sp = values.ranges.value("sp");
        QVERIFY(sp.hasMin && sp.hasMax && sp.hasStep);
        QCOMPARE(sp.step, 0.5);
        const LinkRange words = values.ranges.value("words");
        // The settings are judged one by one: "abc" is no number and -1 is no step, yet " 12 " is
        // still taken as the maximum.
        QVERIFY(!words.hasMin && words.hasMax && !words.hasStep);
        QCOMPARE(words.max, 12.0);

        // The minimum 40 lies above the maximum 10. The bounds of an IO are then both dropped,
        // whereas those of a field are swapped by parseCommandFields. The step of 0 is dropped on
        // its own account.
        device->links = {{"sp", "upside_down", ""}};
        const LinkRange flipped = IODoc::commandsOf(device).ranges.value("sp");
        QVERIFY(!flipped.hasMin && !flipped.hasMax && !flipped.hasStep);

        // One lookup serves outputs and inputs; an unknown or empty id gives null.
        QCOMPARE(IODoc::findLinkedIO("relay"), RoomList::instance()->findOutput("relay"));
        QCOMPARE(IODoc::findLinkedIO("sensor"), RoomList::instance()->findInput("sensor"));
        QVERIFY(!IODoc::findLinkedIO("gone"));
        QVERIFY(!IODoc::findLinkedIO(""));
    }

    // The shipped thermostat and proxy, commanded through a real project.
    void shippedDevices_data()
    {
        QTest::addColumn<QString>("impl");
        QTest::addColumn<QStringList>("links");   // role=io
        QTest::addColumn<QString>("modes");      // "-": no modes parameter
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("modeValues");
        QTest::addColumn<QString>("reasons");
        QTest::addColumn<QStringList>("unavailable");
        QTest::addColumn<QStringList>("notWritable");

        // Only the heating output is linked, so cool lacks its link and auto in turn lacks cool.
        // Neither of the two low and high setpoints is linked, which makes their fields
        // unavailable.
        const QStringList heat = {"current_temp=sensor", "target_temp=sp", "action=act", "output_heat=relay_heat"};
        QTest::newRow("heating thermostat")
            << "thermostat" << heat << "-" << QStringList{"mode", "target_temp"} << QStringList{"off", "heat"}
            << "cool=links:output_cool;auto=values:heat+cool"
            << QStringList{"target_temp_low", "target_temp_high"} << QStringList{};
        QTest::newRow("heating and cooling thermostat")
            << "thermostat"
            << QStringList{"current_temp=sensor", "target_temp=sp", "target_temp_low=sp_low", "target_temp_high=sp_high",
                           "action=act", "output_heat=relay_heat", "output_cool=relay_cool"}
            << "-" << QStringList{"mode", "target_temp", "target_temp_low", "target_temp_high"}
            << QStringList{"off", "heat", "cool", "auto"} << "" << QStringList{} << QStringList{};
        // The single role output serves heating and cooling alike, so cool is offered without
        // output_cool. Here the modes parameter excludes auto; in the next row, without the
        // parameter, the default list belonging to output does.
        QTest::newRow("floor zone with modes")
            << "thermostat" << QStringList{"current_temp=sensor", "target_temp=sp", "action=act", "output=valve"}
            << "off,heat,cool" << QStringList{"mode", "target_temp"} << QStringList{"off", "heat", "cool"}
            << "auto=param:modes" << QStringList{"target_temp_low", "target_temp_high"} << QStringList{};
        QTest::newRow("floor zone without modes")
            << "thermostat" << QStringList{"current_temp=sensor", "target_temp=sp", "output=valve"}
            << "-" << QStringList{"mode", "target_temp"} << QStringList{"off", "heat", "cool"}
            << "auto=link:output" << QStringList{"target_temp_low", "target_temp_high"} << QStringList{};
        // Both links exist but cannot be written: one leads to a sensor, the other to no IO at
        // all. target_temp is therefore reported as notWritable, while the mode field survives
        // with off as its only value.
        QTest::newRow("heating relay gone")
            << "thermostat" << QStringList{"target_temp=sensor", "output_heat=nothing"}
            << "-" << QStringList{"mode"} << QStringList{"off"}
            << "heat=links:output_heat;cool=links:output_cool;auto=values:heat+cool"
            << QStringList{"target_temp", "target_temp_low", "target_temp_high"} << QStringList{"target_temp"};
        QTest::newRow("proxy")
            << "proxy"
            << QStringList{"mode=mode_out", "current_temp=sensor", "target_temp=sp", "fan_mode=fan_out", "swing_mode=sensor"}
            << "off,heat,cool,fan_only" << QStringList{"mode", "target_temp", "fan_mode"}
            << QStringList{"off", "heat", "cool", "fan_only"} << "auto=param:modes;dry=param:modes"
            << QStringList{"target_temp_low", "target_temp_high", "swing_mode"} << QStringList{"swing_mode"};
        // Without a link for mode the whole field is unavailable, so the list of mode values is
        // empty and the reasons column is not looked at.
        QTest::newRow("proxy without mode output")
            << "proxy" << QStringList{"target_temp=sp"} << "heat" << QStringList{"target_temp"} << QStringList{}
            << "" << QStringList{"mode", "target_temp_low", "target_temp_high", "fan_mode", "swing_mode"} << QStringList{};
    }

    void shippedDevices()
    {
        QFETCH(QString, impl);
        QFETCH(QStringList, links);
        QFETCH(QString, modes);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, modeValues);
        QFETCH(QString, reasons);
        QFETCH(QStringList, unavailable);
        QFETCH(QStringList, notWritable);

        addThermostatIOs();
        addIO(true, "MqttOutputString", "mode_out");
        addIO(true, "MqttOutputString", "fan_out");
        std::vector<Havrel::DeviceLink> deviceLinks;
        // The text is split at the first equals sign: "target_temp=sp" gives the role target_temp
        // and the IO id sp. The second id of the link stays empty.
        for (const QString &link : links)
            deviceLinks.push_back({link.section('=', 0, 0).toStdString(), link.section('=', 1).toStdString(), ""});
        std::vector<Havrel::DeviceParam> params = {{"fan_modes", "auto,low"}};
        if (modes != "-")
            params.push_back({"modes", modes.toStdString()});
        Device *device = addDevice(impl.toStdString(), deviceLinks, params);

        // The entry is looked up by the impl the device itself reports, so the test follows the
        // whole way from a created device to its fields.
        const QJsonObject doc = IODoc::deviceDoc(QString::fromStdString(device->param("impl")));
        const CommandSet set = IODoc::parseCommandFields(doc, IODoc::commandsOf(device));
        QStringList names;
        for (const CommandField &field : set.fields)
            names.append(field.name);
        QCOMPARE(names, fields);
        QCOMPARE(set.unavailable, unavailable);
        QCOMPARE(set.notWritable, notWritable);

        if (const CommandField *mode = fieldNamed(set, "mode")) {
            QCOMPARE(mode->values, modeValues);
            QStringList found;
            for (const QString &value : QStringList{"off", "heat", "cool", "auto", "dry", "fan_only"}) {
                if (mode->notInParam.contains(value))
                    found << value + "=param:" + mode->notInParam.value(value);
                if (mode->notDefaultForLink.contains(value))
                    found << value + "=link:" + mode->notDefaultForLink.value(value);
                if (mode->needsValues.contains(value))
                    found << value + "=values:" + mode->needsValues.value(value).join('+');
                if (mode->needsLinks.contains(value))
                    found << value + "=links:" + mode->needsLinks.value(value).join('+');
            }
            QCOMPARE(found.join(';'), reasons);
        } else {
            // A missing mode field is accepted only in rows that expect no mode values; otherwise
            // the absence would pass unnoticed.
            QVERIFY(modeValues.isEmpty());
        }
        if (const CommandField *target = fieldNamed(set, "target_temp")) {
            if (links.contains("target_temp=sp")) {
                // The setpoint variable's range narrows the documented one.
                QCOMPARE(target->min, 7.0);
                QCOMPARE(target->max, 30.0);
                QCOMPARE(target->step, 0.5);
                // Follows from the step of 0.5, which needs one decimal.
                QCOMPARE(target->decimals, 1);
                QCOMPARE(target->unit, QStringLiteral("°C"));
            }
        }
        if (const CommandField *fan = fieldNamed(set, "fan_mode"))
            QCOMPARE(fan->values, (QStringList{"auto", "low"}));
    }

    void composedCommandRoundTrip()
    {
        addThermostatIOs();
        Device *device = addDevice("thermostat", {{"target_temp", "sp", ""}, {"output_heat", "relay_heat", ""}});
        const QJsonObject doc = IODoc::deviceDoc(QStringLiteral("thermostat"));
        const CommandSet set = IODoc::parseCommandFields(doc, IODoc::commandsOf(device));
        // The hash has no order of its own; mode comes first in the text because the thermostat's
        // field list has it first. swing_mode is no field of this device and is carried along as a
        // kept member at the end.
        QHash<QString, QJsonValue> values{{"mode", QStringLiteral("heat")}, {"target_temp", 21.5}};
        const QString text = IODoc::commandText(set.fields, values, json(R"({"swing_mode": "on"})"));
        QCOMPARE(text, QStringLiteral(R"({"mode":"heat","target_temp":21.5,"swing_mode":"on"})"));
        // The composed text must be accepted by the same functions that judge typed text, so
        // composing and reading have to keep to the same format.
        QCOMPARE(IODoc::commandTextKind(text, doc), 1);
        QJsonObject back;
        QVERIFY(IODoc::parseJsonObject(text, back));
        QCOMPARE(back.value("target_temp").toDouble(), 21.5);
    }

    // Checks that copying and swapping take the lists and maps along with the plain numbers, since
    // fields are kept and passed around by value.
    void fieldIsAPlainValue()
    {
        CommandField a;
        a.name = "mode";
        a.type = CommandField::Enum;
        a.values = {"off", "heat"};
        a.needsLinks.insert("cool", {"output_cool"});
        CommandField b;
        b.name = "target_temp";
        b.type = CommandField::Number;
        b.min = 7;
        b.max = 35;
        b.step = 0.5;
        b.decimals = 1;
        b.unit = "°C";
        // Taken before the swap, so that it records what a held; b is compared with it afterwards.
        const CommandField copyA = a;
        // The call is unqualified and std::swap is not brought into scope here, so it depends on a
        // swap that can be found through CommandField itself.
        swap(a, b);
        QCOMPARE(a.name, QStringLiteral("target_temp"));
        QCOMPARE(a.decimals, 1);
        QCOMPARE(a.unit, QStringLiteral("°C"));
        // b never had values or needs, so anything still present in a would be left over from
        // before the swap.
        QVERIFY(a.values.isEmpty() && a.needsLinks.isEmpty());
        QCOMPARE(b.values, copyA.values);
        QCOMPARE(b.needsLinks, copyA.needsLinks);
        QCOMPARE(b.type, int(CommandField::Enum));
    }
};

// The guiless variant creates a QCoreApplication, so the tests need no display. The moc output is
// included below it because the class with Q_OBJECT is defined in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestCommands)
#include "tst_commands.moc"

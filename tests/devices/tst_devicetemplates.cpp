/*
 * Follows a device template from its JSON resource to a device created in a room. Defaults fill a
 * set of values, validation checks them against the template and the project, planning turns them
 * into identifiers, IOs, links and parameters, and applying creates the result or nothing. The
 * tests share one project held outside the class, which is emptied and rebuilt before every test
 * and every data row, so a test may add or damage objects freely. Expected labels, messages and
 * orders come from the shipped English document, so rewording or reordering it means updating the
 * tests too.
 */
#include "devices/core/devicetemplates.h"
#include "common/testproject.h"
#include "templatefixture.h"
#include "model/idregistry.h"
#include "model/iodoc.h"

#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QtTest>

using namespace TestProject;
using DeviceTemplates::Values;

namespace {

// Takes the template from the English document, which is why the messages and IO names expected
// further down are in English.
QJsonObject shipped(const QString &id)
{
    return templateOf(DeviceTemplates::load("en"), id);
}

// Reads the resource directly instead of through load(), whose fallback to English would hide a
// missing translation. A file that cannot be opened gives empty bytes, and the comparisons in
// filesParseAndAgree then fail.
QByteArray resource(const QString &lang)
{
    QFile file(":/doc/" + lang + "/device_templates.json");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The same document with every user text blanked, to compare the two languages.
QJsonValue withoutTexts(const QJsonValue &value, const QString &key = QString())
{
    // Keys whose strings are shown to users. A translated string under any other key makes the two
    // languages compare as different.
    static const QStringList texts{"name", "description", "label", "text"};
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        // Each child is visited with its own key, since the key decides whether a string is
        // blanked. The object is a copy, so the caller's document stays as it was.
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = withoutTexts(it.value(), it.key());
        return object;
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        // Elements have no key of their own and inherit the array's, so strings listed under
        // "text" would be blanked as well.
        for (int i = 0; i < array.size(); ++i)
            array[i] = withoutTexts(array.at(i), key);
        return array;
    }
    // A number or boolean under one of these keys is kept, so a difference in type or value still
    // shows.
    if (value.isString() && texts.contains(key))
        return QString("#");
    return value;
}

// Returns a copy of the parameters of the first planned IO with this key. An unknown key gives an
// empty map, so a missing IO appears as a failed comparison and not as a crash.
std::map<std::string, std::string> paramsOf(const DeviceTemplates::Plan &plan, const std::string &key)
{
    for (const auto &io : plan.ios)
        if (io.key == key)
            return io.params;
    return {};
}

// Writes each link as "role=io", with "/commandIo" added when there is one: role "mode" on
// "clim_mode" gives "mode=clim_mode". The order of the links is kept, so comparing the lists
// checks the order too.
QStringList linkTexts(const std::vector<Havrel::DeviceLink> &links)
{
    QStringList texts;
    for (const auto &link : links)
        texts << QString::fromStdString(link.role + "=" + link.io + (link.commandIo.empty() ? "" : "/" + link.commandIo));
    return texts;
}

// Writes each parameter as "name=value" in stored order, so the tests pin the order as well as the
// content.
QStringList paramTexts(const std::vector<Havrel::DeviceParam> &params)
{
    QStringList texts;
    for (const auto &param : params)
        texts << QString::fromStdString(param.name + "=" + param.value);
    return texts;
}

// Pairs the template's key for an IO with the identifier planned for it, such as
// "action:salon_action". at() throws if a planned IO has no "id", so every plan given to this
// helper must carry one.
QStringList keysOf(const DeviceTemplates::Plan &plan)
{
    QStringList keys;
    for (const auto &io : plan.ios)
        keys << QString::fromStdString(io.key + ":" + io.params.at("id"));
    return keys;
}

} // namespace

// The pointers below refer to objects of the shared project and are not deleted here. They are
// valid from init() until the next clear(), so nothing may be kept from one test to the next.
class TestDeviceTemplates : public QObject
{
    Q_OBJECT

    Havrel::Room *living = nullptr;
    // Readable temperature IO "temp_1", used wherever a template asks for a sensor, and as the
    // wrong kind when an output is asked for.
    Havrel::IOBase *sensor = nullptr;
    // Writable IO "relay_1", the heating output that thermostatValues() chooses.
    Havrel::IOBase *relay = nullptr;
    // A second output, for tests where "relay_1" is already used by another field or another
    // thermostat.
    Havrel::IOBase *relay2 = nullptr;

    // Starts from the template's defaults and fills in the name, sensor and output that the tests
    // rely on. The result passes validate(), as validationMessages() asserts before it breaks one
    // value. The name also decides the identifiers: "Salon" leads to "salon" and
    // "salon_target_temp".
    Values thermostatValues(const QString &name = "Salon")
    {
        Values values = DeviceTemplates::defaults(shipped("thermostat_heat"), living);
        values["name"] = name;
        values["current_temp"] = QString("temp_1");
        values["output_heat"] = QString("relay_1");
        return values;
    }

    // The topic prefix and object id end up in the MQTT topics, as in
    // "clim-salon/climate/clim/...". The modes are deliberately given as heat then off, because
    // the plan is expected to write them in the template's order, off then heat.
    Values esphomeValues(bool twoPoint)
    {
        Values values = DeviceTemplates::defaults(shipped("esphome_climate"), living);
        values["name"] = QString("Clim");
        values["topic_prefix"] = QString("clim-salon");
        values["object_id"] = QString("clim");
        values["two_point"] = twoPoint;
        values["modes"] = QStringList{"heat", "off"};
        return values;
    }

private slots:
    // Qt Test calls this before each test function and before each data row. The registry of
    // identifiers is a singleton separate from the project, so it needs its own clear(); otherwise
    // identifiers from an earlier test could remain in it.
    void init()
    {
        clear();
        IdRegistry::instance()->clear();
        living = room("Living", "salon");
        sensor = io(living, "WITemp", "temp_1", "Sensor");
        relay = io(living, "WODigital", "relay_1", "Relay");
        relay2 = io(living, "WODigital", "relay_2", "Relay two");
    }

    // init() clears before a test and not after it, so the project left by the last test is
    // dropped here.
    void cleanupTestCase() { clear(); }

    // Checks that both languages parse, that they differ in user texts alone, and that load()
    // picks the right one.
    void filesParseAndAgree()
    {
        const QJsonArray en = DeviceTemplates::parse(resource("en"));
        const QJsonArray fr = DeviceTemplates::parse(resource("fr"));
        QStringList ids;
        for (const QJsonValue &t : en)
            ids << t.toObject().value("id").toString();
        // The order counts as well as the content: the French name below is read at index 2, which
        // is "thermostat_heat" in this list.
        QCOMPARE(ids, QStringList({"esphome_climate", "esphome_climate_ir", "thermostat_heat", "thermostat_heat_cool",
                                   "thermostat_floor_heat_cool", "thermostat_floor_zone"}));
        // Compares the raw documents and not the output of parse(), so an entry that parse() would
        // skip is compared too.
        QCOMPARE(withoutTexts(QJsonDocument::fromJson(resource("en")).object()),
                 withoutTexts(QJsonDocument::fromJson(resource("fr")).object()));
        QCOMPARE(fr.at(2).toObject().value("name").toString(), QString("Thermostat de chauffage"));
        QCOMPARE(DeviceTemplates::load("fr"), fr);
        // There is no German text, so load() is expected to fall back to the English templates.
        QCOMPARE(DeviceTemplates::load("de"), en);
    }

    // Every placeholder and condition names a field, every link role is
    // documented for the impl and every IO type is registered and current.
    void shippedTemplatesAreConsistent()
    {
        // One catalogue serves both languages, because what is looked up in it is link roles and
        // the impl, and these are not translated.
        const QJsonObject catalogue = IODoc::loadCatalogue("en");
        static const QRegularExpression placeholder("\\{([A-Za-z0-9_]+)\\}");
        for (const QString &lang : {QString("en"), QString("fr")}) {
            for (const QJsonValue &value : DeviceTemplates::parse(resource(lang))) {
                const QJsonObject tmpl = value.toObject();
                const QString id = tmpl.value("id").toString();
                QSet<QString> fields;
                for (const QJsonValue &f : tmpl.value("fields").toArray())
                    fields.insert(f.toObject().value("name").toString());
                // Checks that each "{name}" in a text is a field, or "id", which stands for the
                // device's identifier. QVERIFY2 inside a lambda returns from the lambda alone, so
                // the test is marked as failed while the walk over the other texts goes on.
                const auto checkText = [&](const QString &text, const QString &where) {
                    auto it = placeholder.globalMatch(text);
                    while (it.hasNext()) {
                        const QString name = it.next().captured(1);
                        if (text.contains("```") && !fields.contains(name))
                            continue; // YAML of a note may hold braces of its own
                        QVERIFY2(name == "id" || fields.contains(name), qPrintable(id + " " + where + ": " + name));
                    }
                };
                // A condition is a field name, negated by one leading '!'. Just one is removed, so
                // "!!a" would be looked up as "!a" and fail here. An empty condition means the
                // entry is unconditional.
                const auto checkWhen = [&](const QJsonObject &entry) {
                    QString when = entry.value("when").toString();
                    if (when.startsWith('!'))
                        when.remove(0, 1);
                    QVERIFY2(when.isEmpty() || fields.contains(when), qPrintable(id + " when " + when));
                };
                const QJsonObject attributes = tmpl.value("attributes").toObject();
                for (auto it = attributes.begin(); it != attributes.end(); ++it)
                    checkText(it.value().toString(), "attribute");
                for (const QJsonValue &v : tmpl.value("ios").toArray()) {
                    const QJsonObject entry = v.toObject();
                    checkWhen(entry);
                    const QJsonObject params = entry.value("params").toObject();
                    // A value that is not a string reads as an empty text, which holds no
                    // placeholder and passes.
                    for (auto it = params.begin(); it != params.end(); ++it)
                        checkText(it.value().toString(), entry.value("key").toString());
                    const std::string type = entry.value("type").toString().toStdString();
                    // apply() refuses both unknown and deprecated types, so a template naming one
                    // could not create its device.
                    QVERIFY2(IOFactory::instance().isRegistered(type) && !IOFactory::instance().isDeprecated(type),
                             qPrintable(id + " type " + QString::fromStdString(type)));
                }
                // An impl missing from the catalogue gives an empty object. It is tested first
                // because the role checks below would otherwise fail with a less helpful message.
                const QJsonObject doc = IODoc::deviceDoc(catalogue, tmpl.value("impl").toString());
                QVERIFY2(!doc.isEmpty(), qPrintable(id));
                for (const QJsonValue &v : tmpl.value("links").toArray()) {
                    const QJsonObject link = v.toObject();
                    checkWhen(link);
                    // Becomes true as soon as one documented role equals the link's role, and
                    // stays true for the rest of the loop.
                    bool documented = false;
                    for (const QJsonValue &role : doc.value("link_roles").toArray())
                        documented |= role.toObject().value("role").toString() == link.value("role").toString();
                    QVERIFY2(documented, qPrintable(id + " role " + link.value("role").toString()));
                    // A link can point at an IO the user chose in a field. When it does not, this
                    // reads as an empty string and there is no field to check.
                    const QString field = link.value("io").toObject().value("field").toString();
                    QVERIFY(field.isEmpty() || fields.contains(field));
                }
                for (const QJsonValue &v : tmpl.value("params").toArray()) {
                    checkWhen(v.toObject());
                    checkText(v.toObject().value("value").toString(), "param");
                }
                for (const QJsonValue &v : tmpl.value("notes").toArray()) {
                    checkWhen(v.toObject());
                    checkText(v.toObject().value("text").toString(), "note");
                }
            }
        }
    }

    // The first four rows refuse the whole document without a warning. The last two drop one bad
    // entry with a warning and keep the good template "a" that follows it.
    void parseRefusesWhatIsNotUsable_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("warning");
        const QByteArray good = R"({"id":"a","family":"climate","impl":"proxy"})";
        // The format must be the number 1: the string "1", the number 2 and 1.5 are each refused,
        // although the template inside is usable.
        QTest::newRow("format string") << QByteArray(R"({"format":"1","templates":[)" + good + "]}") << QStringList() << QString();
        QTest::newRow("format 2") << QByteArray(R"({"format":2,"templates":[)" + good + "]}") << QStringList() << QString();
        QTest::newRow("format 1.5") << QByteArray(R"({"format":1.5,"templates":[)" + good + "]}") << QStringList() << QString();
        QTest::newRow("array") << QByteArray("[1]") << QStringList() << QString();
        QTest::newRow("no impl") << QByteArray(R"({"format":1,"templates":[{"id":"x","family":"climate"},)" + good + "]}")
                                 << QStringList{"a"} << QString("Device template \"x\" has no family or no impl: skipped");
        // A bare number converts to an empty object, so it is reported like a template without
        // family or impl, with an empty id in the message.
        QTest::newRow("number element") << QByteArray(R"({"format":1,"templates":[3,)" + good + "]}")
                                        << QStringList{"a"} << QString("Device template \"\" has no family or no impl: skipped");
    }

    void parseRefusesWhatIsNotUsable()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, ids);
        QFETCH(QString, warning);
        // Must be installed before parse() runs. It also makes the test fail if the warning never
        // comes, so the row checks the message as well as the result.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QStringList got;
        for (const QJsonValue &t : DeviceTemplates::parse(json))
            got << t.toObject().value("id").toString();
        QCOMPARE(got, ids);
    }

    // Numbers become text for parameters and messages, so whole values must carry no decimals and
    // none may show an exponent.
    void formatNumber_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("port") << 1883.0 << "1883";
        QTest::newRow("half") << 0.5 << "0.5";
        QTest::newRow("whole") << 16.0 << "16";
        QTest::newRow("negative") << -2.5 << "-2.5";
        QTest::newRow("tenth") << 0.1 << "0.1";
        // This is the double obtained from 0.1 + 0.2; the digits beyond its useful precision must
        // not reach the text.
        QTest::newRow("float noise") << 0.30000000000000004 << "0.3";
        // Negative zero must lose its sign, or a parameter would read "-0".
        QTest::newRow("zero") << -0.0 << "0";
        // 1e20 is beyond the range of a 64-bit integer, so this row rules out formatting whole
        // numbers through an integer cast, and exponent notation too.
        QTest::newRow("big") << 1e20 << "100000000000000000000";
    }

    void formatNumber()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(DeviceTemplates::formatNumber(value), text);
    }

    void defaultsAndTexts()
    {
        // Each field is one edge case: no default, default above the maximum, minimum above the
        // maximum, choices with and without entries, an empty multiple choice and an unknown type.
        const QJsonObject tmpl = QJsonDocument::fromJson(R"({"fields":[
            {"name":"a","type":"number","min":0,"max":50},
            {"name":"b","type":"number","min":0,"max":50,"default":80},
            {"name":"c","type":"number","min":60,"max":50},
            {"name":"e","type":"enum","values":[{"value":"x"},{"value":"y"}]},
            {"name":"f","type":"enum","values":[]},
            {"name":"m","type":"multi","default":[],"values":[{"value":"off"},{"value":"heat"},{"value":"cool"}]},
            {"name":"w","type":"weird"}]})").object();
        const Values values = DeviceTemplates::defaults(tmpl, nullptr);
        // Without a default a number starts at its minimum, here 0. A default outside the range is
        // brought back into it, so 80 becomes 50. With a minimum of 60 above a maximum of 50, the
        // maximum wins.
        QCOMPARE(values.value("a").toDouble(), 0.0);
        QCOMPARE(values.value("b").toDouble(), 50.0);
        QCOMPARE(values.value("c").toDouble(), 50.0);
        // A choice without a default takes its first entry, and gives an empty string when there
        // is none to take.
        QCOMPARE(values.value("e").toString(), QString("x"));
        QCOMPARE(values.value("f"), QVariant(QString()));
        // An empty multiple choice is still stored as a value, while a field of unknown type gets
        // no entry at all.
        QVERIFY(values.contains("m") && values.value("m").toStringList().isEmpty());
        QVERIFY(!values.contains("w"));

        // An empty list counts as false, and so does a field with no value, which is why "!m" and
        // "!absent" both hold.
        QVERIFY(!DeviceTemplates::evalWhen(QJsonObject{{"when", "m"}}, values));
        QVERIFY(DeviceTemplates::evalWhen(QJsonObject{{"when", "!m"}}, values));
        QVERIFY(DeviceTemplates::evalWhen(QJsonObject{{"when", "!absent"}}, values));
        QVERIFY(DeviceTemplates::evalWhen(QJsonObject{{"when", "!!a"}}, values)); // "!a" names no field
        QVERIFY(DeviceTemplates::evalWhen(QJsonObject{{"when", "a"}}, values)); // a number at 0 is true
        // A null room wrapped in a valid QVariant still counts as false: the pointer decides, not
        // the presence of a value.
        QVERIFY(!DeviceTemplates::isTruthy(QVariant::fromValue<Havrel::Room *>(nullptr)));

        // The text follows the order of the template's choices, not that of the selection. From
        // cool, off, cool, turbo, the repeated "cool" and the unknown "turbo" are dropped, leaving
        // "off,cool".
        QCOMPARE(DeviceTemplates::valueText(DeviceTemplates::fieldSpec(tmpl, "m"),
                                            QStringList{"cool", "off", "cool", "turbo"}),
                 QString("off,cool"));
        Values named = values;
        named["m"] = QStringList{"heat"};
        // Replaces field names and "{id}", and leaves everything else as written: "{nope}" names
        // no field, and "{not a name}" has spaces, so it is no placeholder. Numbers go in as
        // formatted text, hence "0" and "50".
        QCOMPARE(DeviceTemplates::substitute("{a}|{m}|{id}|{nope}|{not a name}|{b}", tmpl, named, "dev"),
                 QString("0|heat|dev|{nope}|{not a name}|50"));
    }

    // Accents are reduced to their base letter, "Œ" and "ß" become two letters, other runs of
    // characters become one underscore, and none is left at the end. When no usable letter or
    // digit remains, the result is "device".
    void toIdentifier_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id");
        QTest::newRow("accents") << QString::fromUtf8("Salle à manger") << "salle_a_manger";
        QTest::newRow("digits") << "Clim Salon 2" << "clim_salon_2";
        QTest::newRow("ligature") << QString::fromUtf8("Œuvre - ") << "oeuvre";
        QTest::newRow("sharp s") << QString::fromUtf8("Straße") << "strasse";
        QTest::newRow("chinese") << QString::fromUtf8("客厅") << "device";
        QTest::newRow("punctuation") << "--!!" << "device";
        // Unlike "à", the letter "ø" has no Unicode decomposition into a base letter and a mark,
        // so it is replaced by an underscore.
        QTest::newRow("stroke") << QString::fromUtf8("Søren") << "s_ren";
    }

    void toIdentifier()
    {
        QFETCH(QString, name);
        QFETCH(QString, id);
        // The leading "::" is required: this test slot has the same name and would otherwise hide
        // the free function.
        QCOMPARE(QString::fromStdString(::toIdentifier(name)), id);
    }

    // The name is kept when free; otherwise a suffix counts up from 0 until one is free. With
    // "clim" and "clim_0" taken the result is "clim_1", and once 1 to 9 are taken too it is
    // "clim_10", so the count is not limited to one digit.
    void uniqueIdSkipsTakenOnes()
    {
        std::set<std::string> taken{"clim", "clim_0"};
        const auto isTaken = [&](const std::string &id) { return taken.count(id) > 0; };
        QCOMPARE(uniqueId("clim", isTaken), std::string("clim_1"));
        for (int i = 1; i <= 9; ++i)
            taken.insert("clim_" + std::to_string(i));
        QCOMPARE(uniqueId("clim", isTaken), std::string("clim_10"));
        QCOMPARE(uniqueId("free", isTaken), std::string("free"));
    }

    void thermostatPlan_data()
    {
        QTest::addColumn<QString>("emitter");
        QTest::addColumn<QStringList>("params");
        // These do not depend on the emitter and follow the four that do, so they are appended to
        // each expected list.
        const QStringList shared{"sensor_timeout=9000", "valid_min=-30", "valid_max=60", "put_back_delay=1",
                                 "put_back_delay_max=60"};
        // The emitter selects the hysteresis and the minimum times: 0.5 and 900 for "floor", 0.3
        // and 120 for "electric".
        QTest::newRow("floor") << "floor"
                               << (QStringList{"emitter=floor", "hysteresis=0.5", "min_on_time=900", "min_off_time=900"} + shared);
        QTest::newRow("electric") << "electric"
                                  << (QStringList{"emitter=electric", "hysteresis=0.3", "min_on_time=120", "min_off_time=120"} + shared);
    }

    // Compares the plan whole: attributes, IOs, links and parameters. Map comparisons are exact,
    // so one additional or missing key fails the test.
    void thermostatPlan()
    {
        QFETCH(QString, emitter);
        QFETCH(QStringList, params);
        Values values = thermostatValues();
        values["emitter"] = emitter;
        const auto plan = DeviceTemplates::plan(shipped("thermostat_heat"), values, DeviceTemplates::idTaken);
        const std::map<std::string, std::string> attributes{
            {"id", "salon"}, {"type", "climate"}, {"impl", "thermostat"}, {"name", "Salon"}, {"visible", "true"}};
        QCOMPARE(plan.attributes, attributes);
        // IO identifiers are the device identifier followed by the key: "salon" and "target_temp"
        // give "salon_target_temp".
        QCOMPARE(keysOf(plan), QStringList({"target_temp:salon_target_temp", "action:salon_action"}));
        const std::map<std::string, std::string> target{
            {"id", "salon_target_temp"}, {"type", "InternalInt"}, {"name", "Salon setpoint"}, {"value", "20"},
            {"save", "true"}, {"step", "0.5"}, {"unit", "°C"}, {"value_min", "7"}, {"value_max", "30"},
            {"visible", "false"}};
        QCOMPARE(paramsOf(plan, "target_temp"), target);
        // Links mix IOs the user chose, "temp_1" and "relay_1", with IOs the plan will create. The
        // created ones must be named by their final identifiers.
        QCOMPARE(linkTexts(plan.links), QStringList({"current_temp=temp_1", "target_temp=salon_target_temp",
                                                     "action=salon_action", "output_heat=relay_1"}));
        QCOMPARE(paramTexts(plan.params), params);
        QVERIFY(plan.notes.isEmpty());
    }

    // With two setpoints the pair of low and high targets takes the place of the single target, in
    // the IOs and in the links. The other entries keep their positions.
    void esphomePlan_data()
    {
        QTest::addColumn<bool>("twoPoint");
        QTest::addColumn<QStringList>("ios");
        QTest::addColumn<QStringList>("links");
        QTest::newRow("one setpoint") << false
            << QStringList{"mode:clim_mode", "current_temp:clim_current_temp", "target_temp:clim_target_temp", "action:clim_action"}
            << QStringList{"mode=clim_mode", "current_temp=clim_current_temp", "target_temp=clim_target_temp", "action=clim_action"};
        QTest::newRow("two setpoints") << true
            << QStringList{"mode:clim_mode", "current_temp:clim_current_temp", "target_temp_low:clim_target_temp_low",
                           "target_temp_high:clim_target_temp_high", "action:clim_action"}
            << QStringList{"mode=clim_mode", "current_temp=clim_current_temp", "target_temp_low=clim_target_temp_low",
                           "target_temp_high=clim_target_temp_high", "action=clim_action"};
    }

    void esphomePlan()
    {
        QFETCH(bool, twoPoint);
        QFETCH(QStringList, ios);
        QFETCH(QStringList, links);
        const auto plan = DeviceTemplates::plan(shipped("esphome_climate"), esphomeValues(twoPoint), DeviceTemplates::idTaken);
        QCOMPARE(keysOf(plan), ios);
        QCOMPARE(linkTexts(plan.links), links);
        // The IO key and the MQTT topic use different words for the same setpoint, "target_temp"
        // and "target_temperature", so the expected values need both.
        const std::string setpointKey = twoPoint ? "target_temp_low" : "target_temp";
        const std::string topic = twoPoint ? "target_temperature_low" : "target_temperature";
        const std::map<std::string, std::string> setpoint{
            {"id", "clim_" + setpointKey}, {"type", "MqttOutputAnalog"},
            {"name", twoPoint ? "Clim low setpoint" : "Clim setpoint"},
            {"host", "127.0.0.1"}, {"port", "1883"}, {"connected_status_topic", "clim-salon/status"},
            {"connected_status_expr", "value == 'online'"}, {"visible", "false"},
            {"topic_pub", "clim-salon/climate/clim/" + topic + "/command"},
            {"topic_sub", "clim-salon/climate/clim/" + topic + "/state"}, {"data", "__##VALUE##__"},
            {"step", "0.5"}, {"value_min", "16"}, {"value_max", "30"}, {"unit", "°C"}};
        QCOMPARE(paramsOf(plan, setpointKey), setpoint); // no "user", no "password"
        // The modes come out as off then heat although esphomeValues() gives heat first, because
        // the template's order is used.
        QCOMPARE(paramTexts(plan.params),
                 QStringList({"modes=off,heat", "auto_payload=heat_cool", "heat_levels=0", "cool_levels=0",
                              "heat_default_setpoint=17", "cool_default_setpoint=26", "cool_default_off=false",
                              "program_min_gap=2"}));
        QVERIFY(plan.notes.isEmpty());
    }

    // An identifier counts as taken when an IO or a device has it, and also when a link merely
    // mentions it. Reusing a mentioned one would silently attach that link to the new object.
    void planIdentifiersAreMadeUnique()
    {
        TestProject::io(living, "InternalInt", "salon_target_temp", "Taken");
        Havrel::Device *other = device(living, "climate", "other", "Other");
        // No object has the id "salon_action" or "salon_0"; this link just names them, one as its
        // IO and the other as its command IO.
        other->links.push_back({"current_temp", "salon_action", "salon_0"});
        const auto plan = DeviceTemplates::plan(shipped("thermostat_heat"), thermostatValues(), DeviceTemplates::idTaken);
        // "salon" itself is free, so the device keeps it. Both IOs get the suffix "_0", one
        // because of the existing IO and the other because of the link.
        QCOMPARE(plan.attributes.at("id"), std::string("salon"));
        QCOMPARE(keysOf(plan), QStringList({"target_temp:salon_target_temp_0", "action:salon_action_0"}));

        // Really creates the first device, so that "salon" is taken for the second plan.
        QVERIFY(DeviceTemplates::apply(shipped("thermostat_heat"), thermostatValues(), nullptr, {}));
        const auto second = DeviceTemplates::plan(shipped("thermostat_heat"), thermostatValues(), DeviceTemplates::idTaken);
        // "salon_0" is named by a link only, and counts as taken.
        QCOMPARE(second.attributes.at("id"), std::string("salon_1"));
        // The IOs are named after the final device identifier "salon_1". Those names are free, so
        // they need no suffix of their own.
        QCOMPARE(keysOf(second), QStringList({"target_temp:salon_1_target_temp", "action:salon_1_action"}));

        // A name made of punctuation leaves nothing for an identifier, so the fallback "device" is
        // used. The empty function in the last argument shows that planning also works without a
        // check for taken identifiers.
        const auto empty = DeviceTemplates::plan(shipped("thermostat_heat"), thermostatValues("--"), {});
        QCOMPARE(empty.attributes.at("id"), std::string("device"));
    }

    // The humidity sensor is optional: without it neither its link nor its limit is planned, and
    // choosing it adds both at the end of their lists.
    void floorZoneHumidity()
    {
        TestProject::io(living, "WebInputAnalog", "hum_1", "Humidity");
        Values values = DeviceTemplates::defaults(shipped("thermostat_floor_zone"), living);
        values["name"] = QString("Zone");
        values["current_temp"] = QString("temp_1");
        values["output"] = QString("relay_1");
        auto plan = DeviceTemplates::plan(shipped("thermostat_floor_zone"), values, {});
        QVERIFY(!linkTexts(plan.links).join(' ').contains("humidity"));
        QVERIFY(!paramTexts(plan.params).join(' ').contains("humidity_max"));
        values["humidity"] = QString("hum_1");
        // A plan is a result computed from the values at the time of the call, so it has to be
        // made again after they change.
        plan = DeviceTemplates::plan(shipped("thermostat_floor_zone"), values, {});
        QCOMPARE(linkTexts(plan.links).last(), QString("humidity=hum_1"));
        QCOMPARE(paramTexts(plan.params).last(), QString("humidity_max=60"));
        QCOMPARE(paramTexts(plan.params).at(paramTexts(plan.params).size() - 2), QString("modes=off,heat,cool"));
    }

    // Each row changes one field of a valid set of values. An invalid QVariant means that the
    // field is removed, which differs from an empty string. Expected errors are written as
    // "field|message".
    void validationMessages_data()
    {
        QTest::addColumn<QString>("templateId");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QStringList>("errors");
        // Spaces alone do not count as a name.
        QTest::newRow("blank name") << "esphome_climate" << "name" << QVariant(QString("   "))
                                    << QStringList{"name|Name is required."};
        QTest::newRow("port 0") << "esphome_climate" << "mqtt_port" << QVariant(0.0)
                                << QStringList{"mqtt_port|MQTT port must be between 1 and 65535."};
        QTest::newRow("temp_min -5") << "esphome_climate" << "temp_min" << QVariant(-5.0)
                                     << QStringList{QString::fromUtf8("temp_min|Lowest setpoint must be between 0 °C and 50 °C.")};
        QTest::newRow("no number") << "esphome_climate" << "heat_levels" << QVariant()
                                   << QStringList{"heat_levels|Heating program must be a number."};
        QTest::newRow("text number") << "esphome_climate" << "heat_levels" << QVariant(QString("two"))
                                     << QStringList{"heat_levels|Heating program must be a number."};
        QTest::newRow("no mode") << "esphome_climate" << "modes" << QVariant(QStringList())
                                 << QStringList{"modes|Modes: choose one at least."};
        // Each unknown choice gives its own error, in the order of the selection, while the valid
        // "heat" gives none.
        QTest::newRow("turbo") << "esphome_climate" << "modes" << QVariant(QStringList{"heat", "turbo", "jet"})
                               << QStringList{"modes|Modes: \"turbo\" is not one of the choices.",
                                              "modes|Modes: \"jet\" is not one of the choices."};
        // 35 is within the field's own range of 0 to 50. It is refused because it exceeds the
        // highest setpoint, left at its default of 30, and the error is attached to the lower
        // field.
        QTest::newRow("min above max") << "esphome_climate" << "temp_min" << QVariant(35.0)
                                       << QStringList{"temp_min|Lowest setpoint must not be above Highest setpoint."};
        QTest::newRow("no emitter") << "thermostat_heat" << "emitter" << QVariant()
                                    << QStringList{"emitter|Emitter: \"\" is not one of the choices."};
        QTest::newRow("no sensor") << "thermostat_heat" << "current_temp" << QVariant(QString())
                                   << QStringList{"current_temp|Temperature sensor: choose an IO."};
        // An IO that does not exist can be quoted by its id alone. The next rows find the IO, so
        // their messages show its name, "Relay" or "Sensor".
        QTest::newRow("unknown io") << "thermostat_heat" << "current_temp" << QVariant(QString("ghost"))
                                    << QStringList{"current_temp|Temperature sensor: no IO has the id \"ghost\"."};
        QTest::newRow("wrong kind") << "thermostat_heat" << "current_temp" << QVariant(QString("relay_1"))
                                    << QStringList{"current_temp|Temperature sensor: \"Relay\" is not an IO of the expected kind."};
        QTest::newRow("sensor as output") << "thermostat_heat" << "output_heat" << QVariant(QString("temp_1"))
                                          << QStringList{"output_heat|Heating output: \"Sensor\" is not an IO of the expected kind."};
        QTest::newRow("no room") << "thermostat_heat" << "room" << QVariant()
                                 << QStringList{"room|Room: choose a room."};
    }

    void validationMessages()
    {
        QFETCH(QString, templateId);
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(QStringList, errors);
        const QJsonObject tmpl = shipped(templateId);
        Values values = templateId == "thermostat_heat" ? thermostatValues() : esphomeValues(false);
        values["topic_prefix"] = QString("p");
        values["object_id"] = QString("o");
        // The starting values must be valid, so that every error collected below comes from the
        // one change.
        QVERIFY(DeviceTemplates::validate(tmpl, values).isEmpty());
        if (value.isValid())
            values[field] = value;
        else
            values.remove(field);
        QStringList got;
        for (const auto &error : DeviceTemplates::validate(tmpl, values))
            got << error.field + "|" + error.message;
        QCOMPARE(got, errors);
    }

    // One output must not be driven twice, neither by two fields of the same form nor by two
    // thermostats.
    void validationOfThermostatOutputs()
    {
        const QJsonObject tmpl = shipped("thermostat_heat_cool");
        Values values = DeviceTemplates::defaults(tmpl, living);
        values["name"] = QString("A");
        values["current_temp"] = QString("temp_1");
        values["output_heat"] = QString("relay_1");
        // Both outputs are the same relay. The error goes to the second field and names the first
        // one by its label.
        values["output_cool"] = QString("relay_1");
        auto errors = DeviceTemplates::validate(tmpl, values);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().field, QString("output_cool"));
        QCOMPARE(errors.first().message, QString("Cooling output: \"Relay\" is already chosen for Heating output."));

        // The impl is written "Thermostat" here and "thermostat" in the plan made from the
        // template; the device must be recognised as a thermostat either way.
        Havrel::Device *existing = device(living, "climate", "old", "Old", {{"impl", "Thermostat"}});
        existing->links.push_back({"output_heat", "relay_1", ""});
        // Ends the conflict within the form, so the one error left is about the other thermostat's
        // use of "relay_1".
        values["output_cool"] = QString("relay_2");
        errors = DeviceTemplates::validate(tmpl, values);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().field, QString("output_heat"));
        QCOMPARE(errors.first().message, QString("Heating output: \"Relay\" is already an output of thermostat \"Old\"."));
        // The same sensor for two thermostats is fine, and so is the relay once
        // the other device is no thermostat.
        existing->setParam("impl", "proxy");
        existing->links.push_back({"current_temp", "temp_1", ""});
        QVERIFY(DeviceTemplates::validate(tmpl, values).isEmpty());
    }

    // Faults of the template are reported through validate() like wrong values. Those not tied to
    // a field have an empty field name, hence the texts starting with "|". The unknown IO kind is
    // reported even though its condition "never" names no field and is false.
    void validationOfTheTemplateItself()
    {
        const QJsonObject tmpl = QJsonDocument::fromJson(R"({"impl":"proxy","fields":[{"name":"x","type":"colour","label":"X"}],
            "ios":[{"key":"k","element":"both","when":"never"}]})").object();
        QStringList got;
        for (const auto &error : DeviceTemplates::validate(tmpl, {}))
            got << error.field + "|" + error.message;
        QCOMPARE(got, QStringList({"x|X: this installer does not know the field type \"colour\".",
                                   "|The template has no room field.",
                                   "|The template declares an IO of unknown kind \"both\"."}));
    }

    // Candidates are gathered from every room. They must have an id and a current type, pass the
    // field's filter and suit the link role the field serves.
    void candidatesFollowTheFilter()
    {
        Havrel::IOBase *var = TestProject::io(living, "InternalBool", "var_1", "Var");
        // A deprecated type and, next, an IO without an id: both are temperatures, yet neither may
        // be offered.
        TestProject::io(living, "ZibaseTemp", "old_1", "Deprecated");
        TestProject::io(living, "WITemp", "", "No id");
        Havrel::Room *kitchen = room("Kitchen", "cuisine");
        Havrel::IOBase *kitchenTemp = TestProject::io(kitchen, "WebInputTemp", "temp_2", "Kitchen");
        Havrel::IOBase *number = TestProject::io(kitchen, "InternalInt", "int_1", "Number");
        device(kitchen, "climate", "dev", "Dev");
        const QJsonObject tmpl = shipped("thermostat_heat");
        const auto sensors = DeviceTemplates::candidates(tmpl, DeviceTemplates::fieldSpec(tmpl, "current_temp"));
        QCOMPARE(sensors, (std::vector<Havrel::IOBase *>{sensor, kitchenTemp, number}));
        const auto outputs = DeviceTemplates::candidates(tmpl, DeviceTemplates::fieldSpec(tmpl, "output_heat"));
        QCOMPARE(outputs, (std::vector<Havrel::IOBase *>{var, relay, relay2})); // kind 3 once, among the inputs

        // A role documented as bool refuses a number even when the filter admits it.
        QJsonObject custom = tmpl;
        QJsonArray fields = custom.value("fields").toArray();
        // Picked by position, so a new order of the template's fields would change which one is
        // altered here. Qt's JSON values are copies, so the changed field has to be written back
        // into the array, and the array into the template.
        QJsonObject heat = fields.at(3).toObject();
        heat["io_filter"] = QJsonObject{{"value", "number"}, {"writable", true}};
        fields[3] = heat;
        custom["fields"] = fields;
        QVERIFY(DeviceTemplates::candidates(custom, heat).empty());
        // The filter alone accepts the number, which proves that the empty list above comes from
        // the role's documented kind.
        QVERIFY(DeviceTemplates::passesIOFilter(number, heat.value("io_filter").toObject()));
    }

    // When an input and an output share an id, the output wins whatever the order of creation; the
    // input is found once the output is gone.
    void findIOByIdPrefersOutputs()
    {
        Havrel::IOBase *input = TestProject::io(living, "WITemp", "twin", "In");
        Havrel::IOBase *output = TestProject::io(living, "WODigital", "twin", "Out");
        QCOMPARE(findIOById("twin"), output);
        living->removeIO(output);
        QCOMPARE(findIOById("twin"), input);
        // removeIO() took the output out of the room without destroying it, so the test has to
        // delete it.
        delete output;
    }

    void applyCreatesTheDevice()
    {
        // A successful apply() replaces the caller's notes, so the old entry must be gone even
        // though this template adds none.
        QStringList notes{"stale"};
        Havrel::Device *created = DeviceTemplates::apply(shipped("thermostat_heat"), thermostatValues(), &notes, {});
        QVERIFY(created);
        QVERIFY(notes.isEmpty());
        QCOMPARE(created->param("id"), std::string("salon"));
        QCOMPARE(created->members.size(), size_t(2));
        QCOMPARE(created->members.at(0)->param("id"), std::string("salon_target_temp"));
        // The link between device and member is kept on both sides: the device lists the IO and
        // the IO points back to the device.
        QCOMPARE(created->members.at(0)->device, created);
        // The action IO is an internal one, readable and writable, so the room must list it on
        // both sides.
        QVERIFY(living->hasInput(created->members.at(1)) && living->hasOutput(created->members.at(1)));
        QCOMPARE(linkTexts(created->links), QStringList({"current_temp=temp_1", "target_temp=salon_target_temp",
                                                         "action=salon_action", "output_heat=relay_1"}));
        QCOMPARE(DeviceTemplates::chosenRoom(shipped("thermostat_heat"), thermostatValues()), living);

        Values esphome = esphomeValues(false);
        // This optional field brings in a note and one more link, placed last.
        esphome["remote_temp_source"] = QString("temp_1");
        Havrel::Device *climate = DeviceTemplates::apply(shipped("esphome_climate"), esphome, &notes, {});
        QVERIFY(climate);
        QCOMPARE(notes.size(), 1);
        // Placeholders in notes are replaced like those in parameters: "{topic_prefix}" has become
        // "clim-salon".
        QVERIFY(notes.first().contains("clim-salon/havrel/remote_temp"));
        QVERIFY(!notes.first().contains("{topic_prefix}"));
        // The mode is an output alone and the current temperature an input alone, unlike the
        // internal action IO checked above.
        Havrel::IOBase *mode = findIOById("clim_mode");
        QVERIFY(mode && living->hasOutput(mode) && !living->hasInput(mode));
        Havrel::IOBase *current = findIOById("clim_current_temp");
        QVERIFY(current && living->hasInput(current) && !living->hasOutput(current));
        QCOMPARE(linkTexts(climate->links).last(), QString("remote_temp_source=temp_1"));

        // Hooks may empty the IOs or add a link.
        Values bareValues = thermostatValues("Bare");
        // "relay_1" already belongs to the first thermostat created in this test, and validation
        // would refuse it for a second one.
        bareValues["output_heat"] = QString("relay_2");
        // The hook receives the plan by reference, after it is computed and before anything is
        // created, so its changes decide what the device gets.
        Havrel::Device *bare = DeviceTemplates::apply(shipped("thermostat_heat"), bareValues, nullptr,
                                                      [](DeviceTemplates::Plan &plan) {
                                                          plan.ios.clear();
                                                          plan.links.push_back({"extra", "temp_1", ""});
                                                      });
        QVERIFY(bare && bare->members.empty());
        QCOMPARE(linkTexts(bare->links).last(), QString("extra=temp_1"));
    }

    // A plan that cannot be created whole creates nothing, and says why.
    void applyRefusesHalfMadeDevices_data()
    {
        // Number of the case in the switch below, which says how the hook damages an otherwise
        // valid plan.
        QTest::addColumn<int>("breakage");
        QTest::addColumn<QString>("why");
        QTest::newRow("unknown type") << 0 << "The IO type \"NoSuchType\" is not known to this installer.";
        QTest::newRow("deprecated type") << 1 << "The IO type \"ZibaseTemp\" is no longer supported.";
        QTest::newRow("taken id") << 2 << "The identifier \"temp_1\" is already used in the project.";
        QTest::newRow("twice in plan") << 3 << "The identifier \"salon_target_temp\" is planned twice.";
        QTest::newRow("device id taken") << 4 << "The identifier \"relay_2\" is already used in the project.";
    }

    void applyRefusesHalfMadeDevices()
    {
        QFETCH(int, breakage);
        QFETCH(QString, why);
        // Counted before the call, to prove afterwards that not even the first, valid IO was added
        // to the room.
        const int inputs = static_cast<int>(living->inputs.size());
        const int outputs = static_cast<int>(living->outputs.size());
        QString reason;
        // A refused plan must leave the caller's notes untouched, whereas a successful one
        // replaces them.
        QStringList notes{"kept"};
        Havrel::Device *created = DeviceTemplates::apply(
            shipped("thermostat_heat"), thermostatValues(), &notes,
            [breakage](DeviceTemplates::Plan &plan) {
                // The damage is done to the last planned IO, so creating them one by one and
                // stopping at the error would leave the first one behind. The checks therefore
                // have to come before any creation.
                switch (breakage) {
                case 0: plan.ios.back().params["type"] = "NoSuchType"; break;
                case 1: plan.ios.back().params["type"] = "ZibaseTemp"; break;
                case 2: plan.ios.back().params["id"] = "temp_1"; break;
                // "salon_target_temp" is free in the project and clashes just within the plan, so
                // identifiers must be compared with each other too.
                case 3: plan.ios.back().params["id"] = plan.ios.front().params["id"]; break;
                // "relay_2" is the id of an IO, which shows that devices and IOs share one set of
                // identifiers.
                case 4: plan.attributes["id"] = "relay_2"; break;
                }
            },
            &reason);
        QVERIFY(!created);
        QCOMPARE(reason, why);
        QCOMPARE(static_cast<int>(living->inputs.size()), inputs);
        QCOMPARE(static_cast<int>(living->outputs.size()), outputs);
        QCOMPARE(notes, QStringList{"kept"});
    }

    // apply() validates the values itself, so a caller that skipped validate() still cannot create
    // a device from bad ones.
    void applyRefusesInvalidValues()
    {
        Values values = thermostatValues();
        // A live room that was never added to the project: a non-null pointer is not enough, the
        // room must belong to the project. It is deleted after the call because the values still
        // point to it until then.
        Havrel::Room *gone = new Havrel::Room("Gone", "misc");
        values["room"] = QVariant::fromValue(gone);
        QVERIFY(!DeviceTemplates::apply(shipped("thermostat_heat"), values, nullptr, {}));
        delete gone;
        // Built anew, since the previous set still holds the pointer to the deleted room.
        values = thermostatValues();
        values["output_heat"] = QString();
        QString reason;
        QVERIFY(!DeviceTemplates::apply(shipped("thermostat_heat"), values, nullptr, {}, &reason));
        // The reason is the validation message without its field name, ready to be shown as it is.
        QCOMPARE(reason, QString("Heating output: choose an IO."));
        QCOMPARE(living->devices().size(), size_t(0));
    }
};

// Provides main() with a QCoreApplication, so the test runs without a display. The moc file is
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDeviceTemplates)
#include "tst_devicetemplates.moc"

/*
 * Checks how Home Assistant discovery messages become entities and how those entities become
 * connection parameters for an input or output. JSON literals go through abbreviation expansion
 * first; from there the tests follow two paths: handleMessage, which fills a State with entities,
 * bad topics and kept payloads, and entityParams, which turns one Entity into Params or a reason
 * for refusing it. Template parsing, JSON reading and availability have their own tests because
 * the translation rests on them. Each test builds its own data, so no state passes from one to the
 * next. Within a State test the order of messages matters, since later payloads replace, repeat or
 * remove what earlier ones left.
 */
#include "mqtt/core/homeassistantdiscovery.h"

#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>

using namespace HomeAssistantDiscovery;

namespace {

// Aborts the whole run through qFatal instead of returning an empty object, so a typo in a test
// literal cannot pass for a config without keys. The text must hold a JSON object at the top
// level.
QJsonObject json(const char *text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    // A valid top-level array also ends here, and then the printed parse error reports no error,
    // because the parsing itself succeeded.
    if (!document.isObject())
        qFatal("bad test JSON: %s in %s", qPrintable(error.errorString()), text);
    return document.object();
}

// "key=value" lines of a params map, in key order.
QStringList lines(const Params &params)
{
    // The lines come out in the order in which Params iterates, so expected lists must be written
    // sorted or be sorted before comparing.
    QStringList out;
    for (const auto &entry : params)
        out << QString::fromStdString(entry.first + "=" + entry.second);
    return out;
}

// Builds an entity without going through handleMessage, so nodeId and deviceId stay unset. The
// config is expanded here because the translation rows use short keys such as "stat_t". With no
// "name" in the config and no device name, the entity can only be named after its object id "obj".
Entity entityOf(const char *component, const char *config, const char *deviceName = "")
{
    Entity entity;
    entity.component = QString::fromLatin1(component);
    entity.objectId = QStringLiteral("obj");
    entity.config = expandAbbreviations(json(config));
    entity.name = entity.config.value(QLatin1String("name")).toString();
    entity.deviceName = QString::fromUtf8(deviceName);
    return entity;
}

// One config with an example of each expansion rule: "~" at the start, at the end and alone, known
// and unknown short keys, nested objects with their own key names, a list holding an entry that is
// not an object, and components that must come through untouched.
const char kAbbreviated[] = R"({
            "~": "home/ac", "stat_t": "~/state", "cmd_t": "~/set", "json_attr_t": "~/attr",
            "avty_t": "status/~", "topic": "~/raw", "xyz": "~/x",
            "dev": {"ids": ["d1"], "mf": "Acme", "mdl": "A1", "stat_t": "~/not"},
            "o": {"name": "gw", "sw": "2.0", "url": "support.example.invalid"},
            "avty": [{"t": "~/status", "pl_avail": "up"}, "bad", {"topic": "~"}],
            "cmps": {"c1": {"stat_t": "~/c1"}}})";

} // namespace

// Qt Test runs the private slots in order of declaration and calls a slot once for each row of the
// slot with the same name plus "_data". Rename such a pair together, or the rows are no longer
// found.
class TestHaDiscovery : public QObject
{
    Q_OBJECT

private slots:
    void abbreviations()
    {
        const QJsonObject out = expandAbbreviations(json(kAbbreviated));
        QCOMPARE(out.value("state_topic").toString(), QStringLiteral("home/ac/state"));
        QCOMPARE(out.value("command_topic").toString(), QStringLiteral("home/ac/set"));
        QCOMPARE(out.value("json_attr_t").toString(), QStringLiteral("~/attr")); // short key not in the table
        // The base replaces a trailing "~" as well as a leading one: "status/~" gives
        // "status/home/ac".
        QCOMPARE(out.value("availability_topic").toString(), QStringLiteral("status/home/ac"));
        // At the top level a key called exactly "topic" keeps its "~", while inside the
        // availability list below the same key is expanded.
        QCOMPARE(out.value("topic").toString(), QStringLiteral("~/raw"));
        QCOMPARE(out.value("xyz").toString(), QStringLiteral("~/x"));
        // The base topic itself stays in the result under "~", so expansion does not consume it.
        QCOMPARE(out.value("~").toString(), QStringLiteral("home/ac"));
        const QJsonObject device = out.value("device").toObject();
        // The device object has its own short names: "ids", "mf" and "mdl" are renamed, but
        // "stat_t" is not, as it means nothing there. QJsonObject returns its keys sorted, which
        // fixes the order of the expected list.
        QCOMPARE(device.keys(), (QStringList{"identifiers", "manufacturer", "model", "stat_t"}));
        QCOMPARE(device.value("stat_t").toString(), QStringLiteral("~/not")); // nested: not expanded
        QCOMPARE(out.value("origin").toObject().keys(), (QStringList{"name", "support_url", "sw_version"}));
        const QJsonArray availability = out.value("availability").toArray();
        QCOMPARE(availability.size(), 3);
        QCOMPARE(availability.at(0).toObject().value("topic").toString(), QStringLiteral("home/ac/status"));
        QCOMPARE(availability.at(0).toObject().value("payload_available").toString(), QStringLiteral("up"));
        // The string "bad" keeps its place in the list, so the size stays 3 and the index of the
        // entry after it does not shift. Reading it as an object gives an empty one.
        QVERIFY(availability.at(1).toObject().isEmpty());
        QCOMPARE(availability.at(2).toObject().value("topic").toString(), QStringLiteral("home/ac"));
        // Components are left as they came, because one may bring its own "~". Expanding them here
        // with the outer base would give "home/ac/c1" too early; deviceBasedConfig shows the later
        // step.
        QCOMPARE(out.value("components").toObject().value("c1").toObject().value("stat_t").toString(), QStringLiteral("~/c1"));

        // Both forms of a key: the later in key order wins.
        const QJsonObject both = expandAbbreviations(json(R"({"avty_t": "a", "availability_topic": "b", "stat_t": "c", "state_topic": "d"})"));
        // "availability_topic" sorts before "avty_t", so the short form is written last and "a"
        // stays. In the other pair "stat_t" sorts before "state_topic", because '_' comes before
        // 'e', so the long form wins with "d".
        QCOMPARE(both.value("availability_topic").toString(), QStringLiteral("a"));
        QCOMPARE(both.value("state_topic").toString(), QStringLiteral("d"));
        QCOMPARE(expandAbbreviations(QJsonObject()), QJsonObject());
        // Without a base topic the "~" is left in place; replacing it with nothing would turn
        // "~/x" into the different topic "/x".
        QCOMPARE(expandBaseTopic(QStringLiteral("~/x"), QString()), QStringLiteral("~/x"));
    }

    // Rows give a template, whether it can be followed, and the path it reads. Path steps are
    // joined with '/', and a refused template must give an empty path.
    void valueTemplates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("path");
        // A blank template is accepted with an empty path, the same result as "{{ value }}": the
        // whole payload is the value. An empty path alone therefore does not signal a refusal;
        // only the flag does.
        QTest::newRow("empty") << "  " << true << "";
        QTest::newRow("member") << "{{ value_json.temperature }}" << true << "temperature";
        QTest::newRow("tight, float") << "{{value_json.temperature|float}}" << true << "temperature";
        // float, int and round are accepted and leave no trace in the path, whereas "lower" is
        // refused further down.
        QTest::newRow("round with argument") << "{{ value_json.temperature | round(1) }}" << true << "temperature";
        // An index becomes a step of its own in brackets: a.b[2].c is read as a, b, [2], c.
        QTest::newRow("nested and index") << "{{ value_json.a.b[2].c }}" << true << "a/b/[2]/c";
        QTest::newRow("quoted keys") << "{{ value_json['x y'][\"z\"] }}" << true << "x y/z";
        QTest::newRow("value alone") << "{{ value | int }}" << true << "";
        QTest::newRow("arithmetic") << "{{ value_json.t * 10 }}" << false << "";
        QTest::newRow("comparison") << "{{ value_json.t > 1 }}" << false << "";
        QTest::newRow("if") << "{{ 'ON' if value_json.on else 'OFF' }}" << false << "";
        QTest::newRow("other filter") << "{{ value_json.state | lower }}" << false << "";
        // Text around the expression refuses a value template, since a path can only pick a
        // member. Command templates accept such text.
        QTest::newRow("text outside") << "T={{ value_json.t }}" << false << "";
        QTest::newRow("value_json alone") << "{{ value_json }}" << false << "";
    }
    void valueTemplates()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QString, path);
        // Starting from the opposite of the expected flag makes the comparison below fail if the
        // function returns without setting it.
        bool accepted = !ok;
        QCOMPARE(valueTemplatePath(text, &accepted), path);
        QCOMPARE(accepted, ok);
    }

    // A command template becomes a payload in which the expression is replaced by the placeholder
    // __##VALUE##__. What cannot be expressed by that single substitution is refused and gives an
    // empty payload.
    void commandTemplates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("payload");
        QTest::newRow("empty") << "" << true << "__##VALUE##__";
        QTest::newRow("value") << "{{ value }}" << true << "__##VALUE##__";
        // The surrounding text is copied exactly, including the space before the closing brace,
        // and the int filter is dropped.
        QTest::newRow("json around") << "{\"level\": {{ value | int }} }" << true << "{\"level\": __##VALUE##__ }";
        QTest::newRow("times two") << "{{ value * 2 }}" << false << "";
        QTest::newRow("statement") << "{% if value %}1{% endif %}" << false << "";
        // A template comment refuses the whole template, even though the expression after it would
        // be accepted alone.
        QTest::newRow("comment") << "{# c #}{{ value }}" << false << "";
    }
    void commandTemplates()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QString, payload);
        // The flag starts out wrong on purpose, as in valueTemplates.
        bool accepted = !ok;
        QCOMPARE(commandTemplatePayload(text, &accepted), payload);
        QCOMPARE(accepted, ok);
    }

    void jsonReaders()
    {
        const QJsonObject o = json(R"({"i": 42, "f": 2.5, "big": 1e16, "tiny": 0.00001, "t": true, "s": "7.5", "n": null})");
        QCOMPARE(jsonText(o.value("i"), "d"), QStringLiteral("42"));
        QCOMPARE(jsonText(o.value("f"), "d"), QStringLiteral("2.5"));
        // Large and small numbers come out in exponent form: 1e16 reads "1e+16" and 0.00001 reads
        // "1e-05". Code that uses these texts as numbers must be able to parse that form.
        QCOMPARE(jsonText(o.value("big"), "d"), QStringLiteral("1e+16"));
        QCOMPARE(jsonText(o.value("tiny"), "d"), QStringLiteral("1e-05"));
        QCOMPARE(jsonText(o.value("t"), "d"), QStringLiteral("true"));
        // An explicit null counts as absent and gives the default, just like the missing key on
        // the next line.
        QCOMPARE(jsonText(o.value("n"), "d"), QStringLiteral("d"));
        QCOMPARE(jsonText(o.value("absent"), "d"), QStringLiteral("d"));
        // A number written as text is parsed, so "7.5" gives 7.5 and not the fallback 1.
        QCOMPARE(jsonNumber(o.value("s"), 1), 7.5);
        QCOMPARE(jsonNumber(o.value("t"), 1), 1.0);
        // Numbers and booleans inside the list are turned into text too, so 3 gives "3" and true
        // gives "true".
        QCOMPARE(lowerTexts(QJsonArray{"HEAT", 3, true}, {}), (QStringList{"heat", "3", "true"}));
        // A value that is not a list gives the default list; a single string is not wrapped into a
        // list of one.
        QCOMPARE(lowerTexts(QJsonValue("x"), {"d"}), QStringList{"d"});
    }

    // The state column is 0 when nothing usable is known, 1 for available and 2 for unavailable.
    // The last column lists the parameters that watch the connection; they depend on the config
    // alone, so rows with the same config and different payloads share them.
    void availability_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<QStringList>("payloads"); // topic=payload
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("connected");
        const QString one = R"({"availability_topic": "n/status"})";
        QTest::newRow("nothing kept") << one << QStringList{} << 0 << QStringList{"connected_status_expr=value == 'online'", "connected_status_topic=n/status"};
        QTest::newRow("offline") << one << QStringList{"n/status=offline"} << 2 << QStringList{"connected_status_expr=value == 'online'", "connected_status_topic=n/status"};
        // Whitespace around a payload is ignored when it is compared, so " online\n" still matches
        // "online".
        QTest::newRow("online, spaces") << one << QStringList{"n/status= online\n"} << 1 << QStringList{"connected_status_expr=value == 'online'", "connected_status_topic=n/status"};
        // The payloads of b are JSON numbers and must match the texts "1" and "0". The %1 leaves
        // room for an availability mode after the list.
        const QString two = R"({"availability": [{"topic": "a"}, {"topic": "b", "payload_available": 1, "payload_not_available": 0}]%1})";
        // With no mode given, b being offline outweighs a being online, so the state is 2. With
        // mode "any" in the next row the same payloads give 1. Only one topic can be watched, and
        // in both rows it is b, the last of the list.
        QTest::newRow("mixed, all") << two.arg("") << QStringList{"a=online", "b=0"} << 2 << QStringList{"connected_status_expr=value == '1'", "connected_status_topic=b"};
        QTest::newRow("mixed, any") << two.arg(", \"availability_mode\": \"any\"") << QStringList{"a=online", "b=0"} << 1 << QStringList{"connected_status_expr=value == '1'", "connected_status_topic=b"};
        // Nothing is kept for a, yet the state is 1: a topic that has not been heard does not hold
        // back the one that has.
        QTest::newRow("digits") << two.arg("") << QStringList{"b=1"} << 1 << QStringList{"connected_status_expr=value == '1'", "connected_status_topic=b"};
        const QString json = R"({"availability": [{"topic": "gw/state", "value_template": "{{ value_json.state }}"}]})";
        QTest::newRow("json path") << json << QStringList{"gw/state={\"state\":\"offline\"}"} << 2
                                   << QStringList{"connected_status_expr=value == 'online'", "connected_status_path=state", "connected_status_topic=gw/state"};
        // The payload is there but lacks the member the template asks for, so the state is unknown
        // rather than offline.
        QTest::newRow("json member missing") << json << QStringList{"gw/state={\"other\":1}"} << 0
                                             << QStringList{"connected_status_expr=value == 'online'", "connected_status_path=state", "connected_status_topic=gw/state"};
        // The expression puts the payload between single quotes, so "it's" would end the literal
        // early. No connection parameters are produced in that case.
        QTest::newRow("quote in payload") << "{\"availability_topic\": \"q\", \"payload_available\": \"it's\"}" << QStringList{} << 0 << QStringList{};
        // The last entry decides which topic is watched, and its template is refused. The result
        // is no parameters at all instead of a fall back to topic "a", and the kept "online" is
        // not used for the state because it cannot be read through that template.
        QTest::newRow("last template refused") << R"({"availability_topic": "a", "availability": [{"topic": "b", "value_template": "{{ value_json.x | lower }}"}]})"
                                               << QStringList{"b=online"} << 0 << QStringList{};
        QTest::newRow("none") << "{}" << QStringList{} << 0 << QStringList{};
    }
    void availability()
    {
        QFETCH(QString, config);
        QFETCH(QStringList, payloads);
        QFETCH(int, state);
        QFETCH(QStringList, connected);
        QMap<QString, QByteArray> last;
        // Only the first '=' separates topic from payload, so a payload may contain more of them,
        // and its spaces are kept for the whitespace row.
        for (const QString &entry : payloads)
            last.insert(entry.section('=', 0, 0), entry.section('=', 1).toUtf8());
        const QJsonObject object = json(config.toUtf8().constData());
        QCOMPARE(availabilityState(last, object), state);
        Params params;
        // A path left from an earlier config must be removed even when the new one sets none;
        // otherwise "connected_status_path=stale" shows up in the comparison below.
        params.add("connected_status_path", "stale");
        setConnectedStatus(params, object);
        QCOMPARE(lines(params), connected);
    }

    void collection()
    {
        // Surrounding spaces and trailing slashes are dropped from the prefix; a null or empty
        // prefix falls back to the default one.
        State state(QStringLiteral("  homeassistant// "));
        QCOMPARE(state.prefix, QStringLiteral("homeassistant"));
        QCOMPARE(normalizePrefix(QString()), QStringLiteral("homeassistant"));
        QCOMPARE(topicFilters(state.prefix), (QStringList{"homeassistant/#", "#"}));

        // The topic is prefix, component, object id and "config", with an optional node id before
        // the object id. This first message has no node id; the next two have one.
        handleMessage(state, "homeassistant/light/kitchen/config", R"({"name": "Lamp", "dev": {"name": "Kitchen", "ids": ["k1"]}, "cmd_t": "k/set", "stat_t": "k/state"})");
        // Here the name is an explicit null and the identifier list is empty, so the device id has
        // to come from the connection pair, joined as "mac:aa:bb".
        handleMessage(state, "homeassistant/sensor/node1/temp/config", R"({"name": null, "dev": {"name": "Hall", "ids": [], "cns": [["mac", "aa:bb"]]}, "stat_t": "h/t"})");
        handleMessage(state, "homeassistant/sensor/node2/hum/config", R"({"stat_t": "h/h"})");
        // This topic has too few levels for a config and the next one too many, so both are kept
        // as ordinary payloads and are not reported as bad configs.
        handleMessage(state, "homeassistant/config", "{\"x\":1}");
        handleMessage(state, "homeassistant/a/b/c/d/e/config", "{}");
        handleMessage(state, "homeassistant/switch/bad/config", "not json");
        QCOMPARE(state.entities.size(), 3);
        QVERIFY(state.lastPayloads.contains("homeassistant/config"));
        QVERIFY(state.lastPayloads.contains("homeassistant/a/b/c/d/e/config"));
        QCOMPARE(state.badConfigTopics, QSet<QString>{"homeassistant/switch/bad/config"});

        const Entity lamp = state.entities.value("homeassistant/light/kitchen/config");
        QCOMPARE(lamp.component, QStringLiteral("light"));
        QVERIFY(lamp.nodeId.isEmpty());
        QCOMPARE(lamp.objectId, QStringLiteral("kitchen"));
        QCOMPARE(lamp.deviceId, QStringLiteral("k1"));
        QCOMPARE(entityName(lamp), QStringLiteral("Kitchen Lamp"));
        QCOMPARE(lamp.config.value("command_topic").toString(), QStringLiteral("k/set"));
        const Entity temp = state.entities.value("homeassistant/sensor/node1/temp/config");
        QCOMPARE(temp.nodeId, QStringLiteral("node1"));
        QCOMPARE(temp.deviceId, QStringLiteral("mac:aa:bb"));
        QVERIFY(temp.name.isEmpty());
        // A null name means the entity goes by its device's name alone, here "Hall".
        QCOMPARE(entityName(temp), QStringLiteral("Hall"));
        QCOMPARE(entityLabel(temp), QStringLiteral("Hall"));
        const Entity hum = state.entities.value("homeassistant/sensor/node2/hum/config");
        // A missing name differs from a null one: it falls back to the object id. With no device
        // block, the node id serves as the device id.
        QCOMPARE(hum.name, QStringLiteral("hum"));
        QCOMPARE(hum.deviceId, QStringLiteral("node2"));

        // A valid config mends a bad topic; an empty one removes the entity.
        handleMessage(state, "homeassistant/switch/bad/config", R"({"name": "Kitchen Plug", "dev": {"name": "Kitchen", "ids": "k1"}})");
        QVERIFY(state.badConfigTopics.isEmpty());
        // A payload of whitespace only counts as empty. The count stays at 3 because the plug was
        // added just before and the humidity sensor is removed now.
        handleMessage(state, "homeassistant/sensor/node2/hum/config", " \n");
        QCOMPARE(state.entities.size(), 3);

        const QList<Entity> listed = entities(state);
        QStringList names;
        for (const Entity &e : listed)
            names << entityName(e);
        // The list is ordered for display, not by topic. "Kitchen Plug" already starts with its
        // device name, so the name is not put in front again, while "Lamp" becomes "Kitchen Lamp".
        QCOMPARE(names, (QStringList{"Hall", "Kitchen Lamp", "Kitchen Plug"}));
    }

    // One message on a device topic yields an entity for each component, stored under the topic,
    // '#' and the component key. That key also becomes the object id.
    void deviceBasedConfig()
    {
        State state(QStringLiteral("ha"));
        const QByteArray two = R"({"dev": {"ids": "dev1", "name": "Pump"}, "~": "pump",
            "avty_t": "~/avail", "stat_t": "~/state",
            "cmps": {"a": {"p": "sensor", "val_tpl": "{{ value_json.t }}"},
                     "b": {"p": "binary_sensor", "~": "other", "stat_t": "~/b"}}})";
        handleMessage(state, "ha/device/dev1/config", two);
        QCOMPARE(state.entities.keys(), (QStringList{"ha/device/dev1/config#a", "ha/device/dev1/config#b"}));
        const Entity a = state.entities.value("ha/device/dev1/config#a");
        QCOMPARE(a.component, QStringLiteral("sensor"));
        QCOMPARE(a.objectId, QStringLiteral("a"));
        // Component "a" has neither a state topic nor a base of its own. It takes "~/state" and
        // "pump" from the outer object, which gives "pump/state".
        QCOMPARE(a.config.value("state_topic").toString(), QStringLiteral("pump/state"));
        QCOMPARE(a.config.value("availability_topic").toString(), QStringLiteral("pump/avail"));
        QCOMPARE(a.config.value("value_template").toString(), QStringLiteral("{{ value_json.t }}"));
        // A component's own keys win over the outer ones, the base included: "~/b" is expanded
        // with "other", not with "pump".
        QCOMPARE(state.entities.value("ha/device/dev1/config#b").config.value("state_topic").toString(), QStringLiteral("other/b"));

        // The new message replaces the full set, so component "b", no longer listed, must
        // disappear rather than linger from the first message.
        handleMessage(state, "ha/device/dev1/config", R"({"dev": {"ids": "dev1"}, "cmps": {"a": {"p": "sensor"}}})");
        QCOMPARE(state.entities.keys(), QStringList{"ha/device/dev1/config#a"});
    }

    // A config replaces only its own entities, however close other keys sort to them:
    // "config!" sorts between a topic and its "#" components, "config/" after them.
    void replacementKeepsNeighbours()
    {
        // In character order '!' comes before '#' and '#' before '/'. Removing by a plain topic
        // prefix, or by a key range drawn too wide, would therefore take some of these neighbours
        // along.
        State state(QStringLiteral("ha"));
        handleMessage(state, "ha/device/d/confi/config", R"({"cmps": {"z": {"p": "sensor"}}})");
        handleMessage(state, "ha/device/d/config!/config", R"({"cmps": {"x": {"p": "sensor"}}})");
        handleMessage(state, "ha/device/d/config/config", R"({"cmps": {"y": {"p": "sensor"}}})");
        handleMessage(state, "ha/device/d/config", R"({"cmps": {"a": {"p": "sensor"}, "b": {"p": "switch"}}})");
        handleMessage(state, "ha/sensor/s/config", R"({"name": "s"})");
        handleMessage(state, "ha/sensor/s/config!/config", R"({"name": "t"})");
        const QStringList neighbours{"ha/device/d/confi/config#z", "ha/device/d/config!/config#x",
                                     "ha/device/d/config/config#y", "ha/sensor/s/config!/config"};
        // Six messages give seven entities, because the fourth one carries two components.
        QCOMPARE(state.entities.size(), 7);

        handleMessage(state, "ha/device/d/config", R"({"cmps": {"b": {"p": "switch"}}})");
        QStringList expected = neighbours;
        expected << "ha/device/d/config#b" << "ha/sensor/s/config";
        // The entity keys come out sorted, so the expected list is sorted to match once the two
        // other keys have been appended.
        expected.sort();
        QCOMPARE(state.entities.keys(), expected);

        // An empty payload on a device topic removes its '#' entities; on a plain topic it removes
        // the single entity stored under the topic itself.
        handleMessage(state, "ha/device/d/config", "");
        handleMessage(state, "ha/sensor/s/config", "");
        QCOMPARE(state.entities.keys(), neighbours);
    }

    // Each config arrives once per filter: a repeat changes nothing, and a config that
    // comes back after another one on its topic is read again.
    void repeatedConfigs()
    {
        State state(QStringLiteral("ha"));
        const QString topic = QStringLiteral("ha/light/l/config");
        const QByteArray one = R"({"name": "One"})";
        const QByteArray two = R"({"name": "Two"})";
        // Captures the state by reference, so each call reads the entities as they are at that
        // moment.
        auto names = [&state] {
            QStringList out;
            for (const Entity &e : std::as_const(state.entities))
                out << e.name;
            return out;
        };
        // The last payload equals the first but must be read again, as "Two" came in between.
        // Comparing with anything older than the topic's latest payload would leave "Two" in
        // place.
        for (const QByteArray &payload : {one, one, two, one})
            handleMessage(state, topic, payload);
        QCOMPARE(names(), QStringList{"One"});
        for (const QByteArray &payload : {QByteArray(), QByteArray()})
            handleMessage(state, topic, payload);
        QVERIFY(state.entities.isEmpty());
        // The same bytes were accepted before the removal, so the empty payload must also have
        // reset what repeats are compared with.
        handleMessage(state, topic, one);
        QCOMPARE(names(), QStringList{"One"});
        // A config that does not parse removes the entity the topic had and marks the topic as
        // bad. The repeat must leave both as they are.
        for (const QByteArray &payload : {QByteArray("nope"), QByteArray("nope")})
            handleMessage(state, topic, payload);
        QVERIFY(state.entities.isEmpty());
        QCOMPARE(state.badConfigTopics, QSet<QString>{topic});
        handleMessage(state, topic, two);
        QCOMPARE(names(), QStringList{"Two"});
        QVERIFY(state.badConfigTopics.isEmpty());
    }

    void keptPayloads()
    {
        State state;
        // 1024 bytes is the largest payload that is kept.
        handleMessage(state, "t", QByteArray(1024, 'x'));
        QCOMPARE(state.lastPayloads.value("t").size(), 1024);
        // One byte more drops the topic altogether; keeping the older 1024 bytes would show a
        // value that is no longer the last one.
        handleMessage(state, "t", QByteArray(1025, 'x'));
        QVERIFY(!state.lastPayloads.contains("t"));
        handleMessage(state, "t", "a");
        handleMessage(state, "t", QByteArray());
        QVERIFY(!state.lastPayloads.contains("t"));
        // The byte count must be reduced on each way out, both for the oversized message and for
        // the empty one, or it would drift away from what is held.
        QCOMPARE(state.keptBytes, 0);

        // "#" on a busy broker: the number of topics kept is capped, once logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("topics .* kept"));
        // Topic "t" is gone by now, so all places are free and the last 50 topics are the ones
        // turned away. "busy/0" is among those kept, which the update after the loop relies on.
        for (int i = 0; i < kMaxKeptTopics + 50; ++i)
            handleMessage(state, QStringLiteral("busy/%1").arg(i), "1");
        QCOMPARE(state.lastPayloads.size(), kMaxKeptTopics);
        QVERIFY(state.payloadCapReached);
        handleMessage(state, "busy/0", "22"); // a kept topic still follows its last message
        QCOMPARE(state.lastPayloads.value("busy/0"), QByteArray("22"));
    }

    void order()
    {
        Entity b1 = entityOf("sensor", "{}", "beta");
        b1.deviceId = "b";
        b1.name = "z";
        Entity a1 = entityOf("sensor", "{}", "Alpha");
        a1.deviceId = "a";
        a1.name = "y";
        // A copy of a1 with only the name changed, so the device cannot decide between the two and
        // the name must.
        Entity a2 = a1;
        a2.name = "X";
        QVERIFY(entityLess(a1, b1));
        QVERIFY(entityLess(a2, a1));
        // Checks the opposite direction too: a sort needs a strict order, in which two entities
        // cannot each come before the other.
        QVERIFY(!entityLess(a1, a2));
    }

    // An empty parameter list means the entity is refused, and the last column is then the reason.
    // Otherwise that column holds the expected notes joined with '|'. Host, name and port are left
    // out of the rows because the test adds them.
    void translation_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("config");
        QTest::addColumn<QStringList>("params"); // without the base params; empty when refused
        QTest::addColumn<QString>("reasonOrNotes");

        // JSON booleans as payloads become the texts "true" and "false", and a window takes the
        // door style.
        QTest::newRow("binary_sensor window") << "binary_sensor" << R"({"stat_t": "w/state", "dev_cla": "window", "pl_on": true, "pl_off": false})"
            << QStringList{"io_style=door", "io_type=input", "off_value=false", "on_value=true", "topic_sub=w/state", "type=MqttInputSwitch"} << "";
        // A device class without a matching style just leaves out io_style; the entity is still
        // imported, with the default payloads ON and OFF.
        QTest::newRow("binary_sensor class unknown") << "binary_sensor" << R"({"stat_t": "s", "device_class": "sound", "value_template": "{{ value_json.occupancy }}"})"
            << QStringList{"io_type=input", "off_value=OFF", "on_value=ON", "path=occupancy", "topic_sub=s", "type=MqttInputSwitch"} << "";
        QTest::newRow("binary_sensor no state") << "binary_sensor" << "{}" << QStringList{} << "it has no state topic";
        // Celsius produces no unit parameter, and neither does a missing unit two rows below.
        // Fahrenheit does, since that parameter is what sets it apart.
        QTest::newRow("sensor celsius") << "sensor" << R"({"stat_t": "s", "device_class": "temperature", "unit_of_measurement": "°C", "val_tpl": "{{ value_json.temperature }}"})"
            << QStringList{"io_type=input", "path=temperature", "topic_sub=s", "type=MqttInputTemp"} << "";
        QTest::newRow("sensor fahrenheit") << "sensor" << R"({"stat_t": "s", "device_class": "temperature", "unit_of_measurement": "°F"})"
            << QStringList{"io_type=input", "topic_sub=s", "type=MqttInputTemp", "unit=°F"} << "";
        QTest::newRow("sensor temperature bare") << "sensor" << R"({"stat_t": "s", "device_class": "temperature"})"
            << QStringList{"io_type=input", "topic_sub=s", "type=MqttInputTemp"} << "";
        QTest::newRow("sensor humidity") << "sensor" << R"({"stat_t": "s", "device_class": "humidity", "unit_of_measurement": "%", "suggested_display_precision": 2})"
            << QStringList{"io_style=humidity", "io_type=input", "precision=2", "topic_sub=s", "type=MqttInputAnalog", "unit=%"} << "";
        // The state class alone makes the sensor numeric. A precision given as text is ignored,
        // unlike the bounds of a number entity, where "30" is accepted.
        QTest::newRow("sensor precision as text") << "sensor" << R"({"stat_t": "s", "state_class": "measurement", "suggested_display_precision": "2"})"
            << QStringList{"io_type=input", "topic_sub=s", "type=MqttInputAnalog"} << "";
        QTest::newRow("sensor text") << "sensor" << R"({"stat_t": "s"})" << QStringList{"io_type=input", "topic_sub=s", "type=MqttInputString"} << "";
        // The enum class outweighs the unit: its values are words, so the sensor becomes a string
        // input.
        QTest::newRow("sensor enum with unit") << "sensor" << R"({"stat_t": "s", "device_class": "enum", "unit_of_measurement": "x"})"
            << QStringList{"io_type=input", "topic_sub=s", "type=MqttInputString"} << "";
        // A known numeric class is enough for an analog input even without a unit.
        QTest::newRow("sensor power class no unit") << "sensor" << R"({"stat_t": "s", "device_class": "power"})"
            << QStringList{"io_style=watt", "io_type=input", "topic_sub=s", "type=MqttInputAnalog"} << "";
        QTest::newRow("sensor template refused") << "sensor" << R"({"stat_t": "s", "value_template": "{{ value | lower }}"})" << QStringList{} << "its value goes through a template Havrel cannot follow";
        QTest::newRow("switch outlet") << "switch" << R"({"stat_t": "p/state", "cmd_t": "p/set", "dev_cla": "outlet", "stat_on": "ON"})"
            << QStringList{"data=__##VALUE##__", "io_style=outlet", "io_type=output", "off_value=OFF", "on_value=ON", "topic_pub=p/set", "topic_sub=p/state", "type=MqttOutputLight"} << "";
        // The same on_value and off_value serve for sending and for reading the state back, so a
        // switch that takes "ON" but reports "on" is refused. The comparison respects case; the
        // row above passes because its state value equals the default command payload.
        QTest::newRow("switch other state values") << "switch" << R"({"stat_t": "p/state", "cmd_t": "p/set", "state_on": "on"})" << QStringList{} << "it reports other values than the ones it takes";
        QTest::newRow("switch no command") << "switch" << R"({"stat_t": "p/state"})" << QStringList{} << "it has no command topic";
        QTest::newRow("switch no state") << "switch" << R"({"cmd_t": "p/set"})" << QStringList{} << "it does not report its state";
        // Colour modes are matched without regard to case, so "XY" counts. The command always says
        // ON, which is why off has to be expressed as brightness 0 and a note tells the user so.
        QTest::newRow("json light xy") << "light" << R"({"schema": "json", "stat_t": "l", "cmd_t": "l/set", "sup_clrm": ["XY", "color_temp"]})"
            << QStringList{"data={\"state\":\"ON\",\"color\":{\"x\":__##VALUE_X##__,\"y\":__##VALUE_Y##__},\"brightness\":__##VALUE_BRIGHTNESS##__}", "io_type=output",
                           "path_brightness=brightness", "path_x=color/x", "path_y=color/y", "topic_pub=l/set", "topic_sub=l", "type=MqttOutputLightRGB"}
            << "Havrel turns it off with brightness 0: switched off elsewhere with its brightness kept, it still shows on.";
        // The factor between percent and the light's own range is the scale divided by 100: 100
        // gives 1, 254 gives 2.54 and the default 255 gives 2.55. A scale other than 255 rules out
        // the colour type, so the light is imported as a dimmer with a second note.
        QTest::newRow("json light xy scale 100") << "light" << R"({"schema": "json", "stat_t": "l", "cmd_t": "l/set", "supported_color_modes": ["xy"], "brightness_scale": 100})"
            << QStringList{"data={\"state\":\"ON\",\"brightness\":__##VALUE##__}", "in_expr=x / 1", "io_type=output", "out_expr=x * 1", "path=brightness", "topic_pub=l/set", "topic_sub=l", "type=MqttOutputLightDimmer"}
            << "Havrel turns it off with brightness 0: switched off elsewhere with its brightness kept, it still shows on.|Its colour is not imported: Havrel reads colours as x and y on a 0 to 255 brightness.";
        QTest::newRow("json light color_temp 254") << "light" << R"({"schema": "json", "stat_t": "l", "cmd_t": "l/set", "supported_color_modes": ["color_temp"], "brightness": true, "brightness_scale": 254})"
            << QStringList{"data={\"state\":\"ON\",\"brightness\":__##VALUE##__}", "in_expr=x / 2.54", "io_type=output", "out_expr=x * 2.54", "path=brightness", "topic_pub=l/set", "topic_sub=l", "type=MqttOutputLightDimmer"}
            << "Havrel turns it off with brightness 0: switched off elsewhere with its brightness kept, it still shows on.";
        // The older "rgb" and "brightness" flags stand in for a mode list. At the default scale a
        // value of 40 is sent as 40 * 2.55 = 102.
        QTest::newRow("json light legacy flags") << "light" << R"({"schema": "json", "stat_t": "l", "cmd_t": "l/set", "rgb": true, "brightness": true})"
            << QStringList{"data={\"state\":\"ON\",\"brightness\":__##VALUE##__}", "in_expr=x / 2.55", "io_type=output", "out_expr=x * 2.55", "path=brightness", "topic_pub=l/set", "topic_sub=l", "type=MqttOutputLightDimmer"}
            << "Havrel turns it off with brightness 0: switched off elsewhere with its brightness kept, it still shows on.|Its colour is not imported: Havrel reads colours as x and y on a 0 to 255 brightness.";
        QTest::newRow("json light onoff") << "light" << R"({"schema": "json", "stat_t": "l", "cmd_t": "l/set", "supported_color_modes": ["onoff"]})"
            << QStringList{"data={\"state\":\"__##VALUE##__\"}", "io_type=output", "off_value=OFF", "on_value=ON", "path=state", "topic_pub=l/set", "topic_sub=l", "type=MqttOutputLight"} << "";
        QTest::newRow("template light") << "light" << R"({"schema": "template", "cmd_t": "l/set"})" << QStringList{} << "lights of the template schema are not imported";
        // When a brightness command topic exists, it is preferred over the on/off topics, so
        // "l/set" and "l" do not appear in the result.
        QTest::newRow("default light brightness") << "light" << R"({"cmd_t": "l/set", "stat_t": "l", "bri_cmd_t": "l/bri/set", "bri_stat_t": "l/bri", "bri_scl": 100, "rgb_cmd_t": "l/rgb"})"
            << QStringList{"data=__##VALUE##__", "in_expr=x / 1", "io_type=output", "out_expr=x * 1", "topic_pub=l/bri/set", "topic_sub=l/bri", "type=MqttOutputLightDimmer"}
            << "Driven by its brightness topic: off is brightness 0.|Its colour is not imported: Havrel reads colours as x and y on a 0 to 255 brightness.";
        QTest::newRow("default light brightness unreported") << "light" << R"({"bri_cmd_t": "l/bri/set"})" << QStringList{} << "it does not report its brightness";
        // The reading side would work here, but the command template cannot be followed, and that
        // alone refuses the light.
        QTest::newRow("default light brightness template") << "light" << R"({"bri_cmd_t": "l/bri/set", "bri_stat_t": "b", "bri_cmd_tpl": "{{ value * 2 }}"})" << QStringList{} << "its brightness goes through a template Havrel cannot follow";
        QTest::newRow("default light on/off path") << "light" << R"({"cmd_t": "l/set", "stat_t": "l", "stat_val_tpl": "{{ value_json.state }}", "pl_on": "1", "pl_off": "0"})"
            << QStringList{"data=__##VALUE##__", "io_type=output", "off_value=0", "on_value=1", "path=state", "topic_pub=l/set", "topic_sub=l", "type=MqttOutputLight"} << "";
        QTest::newRow("default light state template") << "light" << R"({"cmd_t": "l/set", "stat_t": "l", "stat_val_tpl": "{{ value_json.state | lower }}"})" << QStringList{} << "its state goes through a template Havrel cannot follow";
        // Without a state topic the position can only be timed, hence the note about the 60
        // seconds. The next row has the same time but no note, because its state is reported.
        QTest::newRow("cover without state") << "cover" << R"({"cmd_t": "c/set"})"
            << QStringList{"io_type=output", "payload_close=CLOSE", "payload_open=OPEN", "payload_stop=STOP", "time=60", "topic_pub=c/set", "type=MqttOutputShutter"}
            << "It reports no state: Havrel times its travel, 60 s until set in its properties.";
        // The explicit null for the stop payload gives the default "STOP", and the missing open
        // state gives "open".
        QTest::newRow("cover with state") << "cover" << R"({"cmd_t": "c/set", "stat_t": "c", "stat_clsd": "shut", "pl_stop": null})"
            << QStringList{"io_type=output", "payload_close=CLOSE", "payload_open=OPEN", "payload_stop=STOP", "state_close=shut", "state_open=open", "time=60", "topic_pub=c/set", "topic_sub=c", "type=MqttOutputShutter"} << "";
        QTest::newRow("number defaults") << "number" << R"({"cmd_t": "n/set", "stat_t": "n"})"
            << QStringList{"data=__##VALUE##__", "io_type=output", "step=1", "topic_pub=n/set", "topic_sub=n", "type=MqttOutputAnalog", "value_max=100", "value_min=1"} << "";
        // Of the three closing braces in the command template the first two end the expression and
        // the third stays in the payload. The unit °C is written out here, whereas a temperature
        // sensor leaves it out.
        QTest::newRow("number bounds") << "number" << "{\"cmd_t\": \"n/set\", \"stat_t\": \"n\", \"min\": 0.5, \"max\": \"30\", \"step\": 0.1, \"unit_of_measurement\": \"°C\", \"cmd_tpl\": \"{\\\"t\\\": {{ value }}}\"}"
            << QStringList{"data={\"t\": __##VALUE##__}", "io_type=output", "step=0.1", "topic_pub=n/set", "topic_sub=n", "type=MqttOutputAnalog", "unit=°C", "value_max=30", "value_min=0.5"} << "";
        QTest::newRow("number unreported") << "number" << R"({"cmd_t": "n/set"})" << QStringList{} << "it does not report its value";
        QTest::newRow("climate") << "climate" << R"({"mode_cmd_t": "x"})" << QStringList{} << "a climate is a device";
        QTest::newRow("select") << "select" << R"({"cmd_t": "x"})" << QStringList{} << "Havrel does not import select entities";
    }
    void translation()
    {
        QFETCH(QString, component);
        QFETCH(QString, config);
        QFETCH(QStringList, params);
        QFETCH(QString, reasonOrNotes);
        const Entity entity = entityOf(component.toLatin1().constData(), config.toUtf8().constData());
        // With empty credentials no user or password parameter is expected, so the comparison also
        // proves that blank ones are not written.
        const MqttBroker broker{QStringLiteral("10.0.0.2"), 1884, QString(), QString()};
        Params out;
        // The marker shows what happens to the caller's parameters: a refusal must leave it alone,
        // and a success must clear it.
        out.add("stale", "x");
        QString reason;
        // Notes are added after those already in the list, so one list can gather the notes of
        // several entities. A refusal adds nothing to it.
        QStringList notes{QStringLiteral("earlier")};
        const bool ok = entityParams(entity, broker, out, &reason, &notes);
        if (params.isEmpty()) {
            QVERIFY(!ok);
            QCOMPARE(reason, reasonOrNotes);
            QCOMPARE(lines(out), QStringList{"stale=x"});
            QCOMPARE(notes, QStringList{"earlier"});
            return;
        }
        QVERIFY2(ok, qPrintable(reason));
        QStringList expected = params;
        // The name is "obj" because the rows have neither an entity name nor a device name, which
        // leaves the object id.
        expected << "host=10.0.0.2" << "name=obj" << "port=1884";
        expected.sort();
        QCOMPARE(lines(out), expected);
        QStringList expectedNotes{QStringLiteral("earlier")};
        // Splitting an empty string gives one empty item, which would be expected as a note; the
        // check avoids that.
        if (!reasonOrNotes.isEmpty())
            expectedNotes << reasonOrNotes.split('|');
        QCOMPARE(notes, expectedNotes);
    }

    void translationCarriesBrokerAndAvailability()
    {
        Entity entity = entityOf("binary_sensor", R"({"name": "Motion", "stat_t": "m", "avty_t": "m/avail", "pl_avail": "up"})", "Garden");
        Params out;
        // The reason and the notes are left out here, so the call must work without them.
        QVERIFY(entityParams(entity, {QStringLiteral("box"), 1883, QStringLiteral("u"), QStringLiteral("p")}, out));
        QCOMPARE(QString::fromStdString(out.get("name")), QStringLiteral("Garden Motion"));
        QCOMPARE(QString::fromStdString(out.get("user")), QStringLiteral("u"));
        QCOMPARE(QString::fromStdString(out.get("password")), QStringLiteral("p"));
        QCOMPARE(QString::fromStdString(out.get("connected_status_topic")), QStringLiteral("m/avail"));
        // The custom payload "up" has to reach the expression in place of the default "online".
        QCOMPARE(QString::fromStdString(out.get("connected_status_expr")), QStringLiteral("value == 'up'"));
    }
};

// Runs the tests with a core application only, so no display is needed. The moc output is included
// below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestHaDiscovery)
#include "tst_hadiscovery.moc"

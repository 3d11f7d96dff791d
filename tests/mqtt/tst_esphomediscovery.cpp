/*
 * Checks how ESPHome messages become a list of climates and then values for a device template's
 * form. Each test passes topics and payloads straight to handleMessage, with no broker, and these
 * build up a State: climates by key, nodes by name and online status by topic prefix. climates()
 * joins the three, marks stale entries and puts the list in order. applyClimate() then merges one
 * climate into a form and explains in notes what it did. Each test makes its own State, so nothing
 * carries over between them.
 */
#include "mqtt/core/esphomediscovery.h"

#include "model/room.h"
#include "devices/core/devicetemplates.h"

#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

using namespace EsphomeDiscovery;

namespace {

// A QSet has no fixed order, so its values are sorted before they can be compared with a list.
QStringList sorted(const QSet<QString> &set)
{
    QStringList list = set.values();
    list.sort();
    return list;
}

// A climate announcement of our own in the discovery layout, abbreviated as nodes send it.
const char kSalonConfig[] =
    "{\"~\": \"salon/climate/clim\", \"name\": \"Salon AC\", \"mode_cmd_t\": \"~/mode/command\","
    " \"mode_stat_t\": \"~/mode/state\", \"temp_cmd_t\": \"~/target_temperature/command\","
    " \"temp_stat_t\": \"~/target_temperature/state\", \"curr_temp_t\": \"~/current_temperature/state\","
    " \"act_t\": \"~/action/state\", \"fan_mode_stat_t\": \"~/fan_mode/state\","
    " \"modes\": [\"off\", \"HEAT\", 3, \"Cool\", \"heat_cool\", \"auto\", \"dry\", \"fan_only\"],"
    " \"fan_modes\": [\"auto\", \"low\", \"turbo\"], \"min_temp\": 7, \"max_temp\": 60,"
    " \"temp_step\": 0.5, \"temperature_step\": 0.05, \"other\": \"hall/climate/x/mode/state\"}";

// Gives an empty object when no template has the id, which fillForm reports before it goes on.
QJsonObject climateTemplate(const char *id)
{
    const QJsonArray all = DeviceTemplates::load(QStringLiteral("en"));
    for (const QJsonValue &t : all) {
        if (t.toObject().value("id").toString() == QLatin1String(id))
            return t.toObject();
    }
    return {};
}

} // namespace

class TestEsphomeDiscovery : public QObject
{
    Q_OBJECT

private slots:
    void climateTopics_data()
    {
        // The key is the topic without its last two levels, the property and state or command. The
        // word climate must stand right before the object id, with a prefix of one or more levels
        // ahead of it.
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("key"); // empty: ignored
        QTest::newRow("one level") << "kitchen/climate/ac/mode/state" << "kitchen/climate/ac";
        QTest::newRow("two levels") << "esphome/kitchen/climate/ac/target_temperature/state" << "esphome/kitchen/climate/ac";
        // An empty level inside the prefix is kept, so the key still matches the topics the node
        // really uses.
        QTest::newRow("empty level counts") << "a//climate/ac/mode/state" << "a//climate/ac";
        QTest::newRow("four levels") << "climate/ac/mode/state" << "";
        QTest::newRow("empty prefix") << "/climate/ac/mode/state" << "";
        QTest::newRow("empty object id") << "kitchen/climate//mode/state" << "";
        // The last level has to be state or command; set is neither.
        QTest::newRow("other kind") << "kitchen/climate/ac/mode/set" << "";
        QTest::newRow("case") << "kitchen/Climate/ac/mode/state" << "";
    }
    void climateTopics()
    {
        QFETCH(QString, topic);
        QFETCH(QString, key);
        State state;
        // The payload is the same for all rows, so the topic alone decides whether a climate
        // appears.
        handleMessage(state, topic, "heat");
        QCOMPARE(state.climateByKey.keys(), key.isEmpty() ? QStringList() : QStringList{key});
    }

    void statesAndClearing()
    {
        State state;
        // Spaces and line ends around a payload are removed before it is stored.
        handleMessage(state, "kitchen/climate/ac/mode/state", "  heat \n");
        // A command shows that the property exists but says nothing about its value: mode stays
        // heat and is not changed to cool, and fan_mode is published without a state.
        handleMessage(state, "kitchen/climate/ac/mode/command", "cool");
        handleMessage(state, "kitchen/climate/ac/fan_mode/command", "low");
        Climate c = state.climateByKey.value("kitchen/climate/ac");
        QCOMPARE(sorted(c.publishes), (QStringList{"fan_mode", "mode"}));
        QCOMPARE(c.states, (QMap<QString, QString>{{"mode", "heat"}}));
        handleMessage(state, "kitchen/climate/ac/fan_mode/command", QByteArray()); // command: nothing
        // An empty payload is how a retained message is cleared. It takes away mode, but fan_mode
        // is left and keeps the climate alive.
        handleMessage(state, "kitchen/climate/ac/mode/state", QByteArray());
        QVERIFY(state.climateByKey.contains("kitchen/climate/ac"));
        // This clears the last property, although it was known from a command and never had a
        // state, and the climate goes with it.
        handleMessage(state, "kitchen/climate/ac/fan_mode/state", QByteArray());
        QVERIFY(!state.climateByKey.contains("kitchen/climate/ac")); // every property cleared
        // Clearing a topic of an unknown climate must not create an entry for it.
        handleMessage(state, "nobody/climate/x/mode/state", QByteArray());
        QVERIFY(state.climateByKey.isEmpty());
    }

    void nodesAndStatus()
    {
        State state;
        // A node is named by the name in its JSON, else by the last level of the topic: x is
        // stored as k2, while kitchen and the unreadable broken keep their topic's name.
        handleMessage(state, "esphome/discover/kitchen", "{}");
        handleMessage(state, "esphome/discover/x", R"({"name": "k2", "friendly_name": "Kitchen 2", "ip": "10.0.0.9"})");
        handleMessage(state, "esphome/discover/broken", "not json");
        // A status is trimmed and put in lower case, and its key is everything before /status, so
        // a prefix such as a/b may have several levels.
        handleMessage(state, "kitchen/status", "Online\n");
        handleMessage(state, "a/b/status", "offline");
        QCOMPARE(state.nodeByName.keys(), (QStringList{"broken", "k2", "kitchen"}));
        QCOMPARE(state.nodeByName.value("k2").ip, QStringLiteral("10.0.0.9"));
        QVERIFY(state.nodeByName.value("kitchen").friendlyName.isEmpty());
        QCOMPARE(state.statusByPrefix.value("kitchen"), QStringLiteral("online"));
        QCOMPARE(state.statusByPrefix.value("a/b"), QStringLiteral("offline"));

        // The prefix k2 is also the name of a node, and that match is what gives the climate its
        // friendly name.
        handleMessage(state, "k2/climate/ac/mode/state", "off");
        const QList<Climate> list = climates(state);
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.at(0).friendlyName, QStringLiteral("Kitchen 2"));
        QCOMPARE(displayName(list.at(0)), QStringLiteral("Kitchen 2"));
    }

    void config()
    {
        State state;
        // The key comes from the mode topics inside the payload, with the tilde replaced by
        // salon/climate/clim, and not from the topic the config arrived on.
        handleMessage(state, "homeassistant/climate/salon/clim/config", kSalonConfig);
        const Climate c = state.climateByKey.value("salon/climate/clim");
        QVERIFY(c.discovered);
        QCOMPARE(state.climateByKey.size(), 1); // the hall topic is of another climate
        // State and command topics of one property count once, so the eight topics of the config
        // give five properties.
        QCOMPARE(sorted(c.publishes), (QStringList{"action", "current_temperature", "fan_mode", "mode", "target_temperature"}));
        // Modes are put in lower case and entries that are not text, such as the 3, are dropped.
        // heat_cool is kept here and translated later, when a form is filled.
        QCOMPARE(c.modes, (QStringList{"off", "heat", "cool", "heat_cool", "auto", "dry", "fan_only"}));
        QCOMPARE(c.fanModes, (QStringList{"auto", "low", "turbo"}));
        QVERIFY(c.swingModes.isEmpty());
        QCOMPARE(c.minTemp, 7.0);
        QCOMPARE(c.maxTemp, 60.0);
        QCOMPARE(c.tempStep, 0.05); // temperature_step wins
        QCOMPARE(c.name, QStringLiteral("Salon AC"));

        // No mode topic: nothing; a name from "dev"; "~" at the end of a value.
        State other;
        // A climate is recognised by a mode topic, so one that names just a temperature topic is
        // left out.
        handleMessage(other, "homeassistant/climate/x/config", R"({"temp_stat_t": "x/climate/c/target_temperature/state"})");
        QVERIFY(other.climateByKey.isEmpty());
        handleMessage(other, "homeassistant/climate/y/config",
                      R"({"~": "y/climate/c", "name": "", "dev": {"name": "Heat pump"}, "mode_stat_t": "mode/state/~", "mode_cmd_t": "~/mode/command", "min_temp": "5"})");
        // "mode/state/~" becomes "mode/state/y/climate/c": not a climate topic, the command one is.
        const Climate y = other.climateByKey.value("y/climate/c");
        // An empty name counts as missing, and the name of the device takes its place.
        QCOMPARE(y.name, QStringLiteral("Heat pump"));
        // The minimum was sent as text, not as a number, so it stays unknown; NaN stands for
        // unknown because 0 would be a valid limit.
        QVERIFY(std::isnan(y.minTemp));
        handleMessage(other, "homeassistant/climate/z/config", R"({"mode_cmd_t": "z/climate/c/mode/command"})");
        QVERIFY(other.climateByKey.value("z/climate/c").name.isEmpty());
        // With neither a name nor a friendly name, the object id is shown.
        QCOMPARE(displayName(other.climateByKey.value("z/climate/c")), QStringLiteral("c"));
    }

    void listing()
    {
        State state;
        handleMessage(state, "b/climate/x/mode/state", "heat"); // no status: stale
        handleMessage(state, "c/climate/y/mode/state", "heat");
        handleMessage(state, "c/status", "online");
        handleMessage(state, "a/climate/z/mode/command", "x");
        handleMessage(state, "a/status", "online");
        // The node is online, but its discovery names another climate under the same prefix, so
        // this one is taken for a leftover and is stale.
        handleMessage(state, "hall/climate/old/mode/state", "heat");
        handleMessage(state, "homeassistant/climate/hall/new/config", R"({"mode_cmd_t": "hall/climate/new/mode/command"})");
        handleMessage(state, "hall/status", "online");
        QStringList order;
        for (const Climate &c : climates(state))
            order << c.topicPrefix + "/" + c.objectId + (c.stale ? " stale" : "");
        // Climates in use come first and stale ones last, each part in order of prefix and object
        // id. A command topic alone is enough to be listed, as a/z shows, and c/y is not stale
        // because nothing under its prefix was announced.
        QCOMPARE(order, (QStringList{"a/z", "c/y", "hall/new", "b/x stale", "hall/old stale"}));
    }

    void fillForm()
    {
        const QJsonObject tmpl = climateTemplate("esphome_climate");
        QVERIFY2(!tmpl.isEmpty(), "no esphome_climate template");
        QVERIFY(templateFits(tmpl));
        State state;
        handleMessage(state, "homeassistant/climate/salon/clim/config", kSalonConfig);
        const Climate c = climates(state).value(0);
        // A name of spaces counts as empty and is filled in, and the old note has to be gone
        // afterwards, since the notes are replaced and not added to.
        QVariantMap form{{"name", "  "}, {"temp_step", 1.0}};
        QStringList notes{"old"};
        const QVariantMap out = applyClimate(tmpl, c, form, &notes);
        QCOMPARE(out.value("topic_prefix").toString(), QStringLiteral("salon"));
        QCOMPARE(out.value("object_id").toString(), QStringLiteral("clim"));
        QCOMPARE(out.value("name").toString(), QStringLiteral("Salon AC"));
        QCOMPARE(out.value("two_point").toBool(), false);
        QCOMPARE(out.value("with_action").toBool(), true);
        QVERIFY(!out.contains("with_current_temp")); // not a field of this template
        // heat_cool is the template's auto, while an announced auto has no counterpart and is left
        // out. Seven modes therefore become six, with auto standing where heat_cool was.
        QCOMPARE(out.value("modes").toStringList(), (QStringList{"off", "heat", "cool", "auto", "dry", "fan_only"}));
        QCOMPARE(out.value("swing_modes").toStringList(), QStringList());
        // The limits are read from the template instead of written here, so the expected values
        // follow it when its ranges change: an announced 60 is cut to the field's maximum, and a
        // step of 0.05 is raised to its minimum.
        const double maxField = DeviceTemplates::fieldSpec(tmpl, "temp_max").value("max").toDouble(60);
        QCOMPARE(out.value("temp_min").toDouble(), 7.0);
        QCOMPARE(out.value("temp_max").toDouble(), std::min(60.0, maxField));
        const double stepMin = DeviceTemplates::fieldSpec(tmpl, "temp_step").value("min").toDouble(0.05);
        QCOMPARE(out.value("temp_step").toDouble(), std::max(0.05, stepMin));
        QCOMPARE(notes.first(), QStringLiteral("One setpoint (target_temperature)."));
        QCOMPARE(notes.at(1), QStringLiteral("Modes: off, heat, cool, auto, dry, fan_only."));
        QVERIFY(notes.at(2).startsWith("Fan modes: "));
        QCOMPARE(notes.at(3), QStringLiteral("Setpoint from 7 to 60 °C."));
        // What the template cannot take is named in the last note, so a dropped mode or fan speed
        // does not go unnoticed.
        QVERIFY(notes.last().startsWith("Not offered by this template: auto"));
        QVERIFY(notes.last().contains("turbo"));

        // A name the user typed stays; no notes pointer still returns the values.
        const QVariantMap typed = applyClimate(tmpl, c, {{"name", "Mine"}});
        QCOMPARE(typed.value("name").toString(), QStringLiteral("Mine"));
    }

    void fillFromStatesOnly()
    {
        const QJsonObject tmpl = climateTemplate("esphome_climate");
        State state;
        handleMessage(state, "k/climate/ac/mode/state", "HEAT");
        handleMessage(state, "k/climate/ac/fan_mode/state", "Quiet");
        handleMessage(state, "k/climate/ac/target_temperature_low/state", "19");
        QStringList notes;
        QVariantMap out = applyClimate(tmpl, climates(state).value(0), {{"modes", QStringList{"off"}}, {"fan_modes", QStringList{"low"}}}, &notes);
        // A mode that was merely read proves one mode and not the full list, so it is added to
        // what the form has: off plus heat. An announced list would replace it.
        QCOMPARE(out.value("modes").toStringList(), (QStringList{"off", "heat"}));
        // A topic for the low setpoint is enough to choose the two-setpoint form.
        QCOMPARE(out.value("two_point").toBool(), true);
        QCOMPARE(notes.at(0), QStringLiteral("Two setpoints (target_temperature_low and _high)."));
        // The note quotes the payload as it was read, while the form gets it in lower case.
        QCOMPARE(notes.at(1), QStringLiteral("Mode read: HEAT."));
        const QStringList fans = out.value("fan_modes").toStringList();
        QVERIFY(fans.contains("low"));

        // Without a mode: only the topics, the name and the setpoint kind change.
        State noMode;
        handleMessage(noMode, "k/climate/ac/target_temperature/state", "20");
        notes.clear();
        // These values must come back unchanged: without a mode, a missing action topic is no
        // proof that the device has none.
        const QVariantMap before{{"modes", QStringList{"cool"}}, {"with_action", true}};
        out = applyClimate(tmpl, climates(noMode).value(0), before, &notes);
        QCOMPARE(out.value("modes").toStringList(), QStringList{"cool"});
        QCOMPARE(out.value("with_action").toBool(), true);
        QCOMPARE(notes.last(), QStringLiteral("Its mode was not read: modes, fan and swing are left as they are."));
    }

    void templateChecks()
    {
        // The template's auto means heat_cool, so the mode that is itself called auto maps to
        // nothing.
        QCOMPARE(templateMode("heat_cool"), QStringLiteral("auto"));
        QVERIFY(templateMode("auto").isEmpty());
        QCOMPARE(templateMode("dry"), QStringLiteral("dry"));
        QJsonObject tmpl{{"fields", QJsonArray{QJsonObject{{"name", "temp_step"}, {"min", 0.1}, {"max", 5}}}}};
        QVariantMap values{{"temp_step", 1.0}};
        // The field allows 0.1 to 5, so 0.05 is raised to 0.1.
        setClampedNumber(tmpl, values, "temp_step", 0.05);
        QCOMPARE(values.value("temp_step").toDouble(), 0.1);
        // NaN means the device gave no number, and the form value stays as it is.
        setClampedNumber(tmpl, values, "temp_step", std::nan(""));
        QCOMPARE(values.value("temp_step").toDouble(), 0.1);
        // The template has no temp_min field, so no value is added for it.
        setClampedNumber(tmpl, values, "temp_min", 3);
        QVERIFY(!values.contains("temp_min"));
        QVERIFY(!templateFits(tmpl));
    }
};

QTEST_GUILESS_MAIN(TestEsphomeDiscovery)
#include "tst_esphomediscovery.moc"

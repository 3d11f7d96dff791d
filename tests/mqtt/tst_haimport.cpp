/*
 * Checks how Home Assistant discovery announcements become Havrel devices and IOs. Configs go
 * through handleMessage into a State that keeps entities by config topic; climateFromEntity,
 * preview and import then work on those entities, using the device templates loaded once for the
 * whole run. Climates are tested first as bare records, then as IOs in a room. The project's rooms
 * are process-wide, and import skips what they already read, so the lists are emptied before each
 * case and the importing tests add their own room first.
 */
#include "mqtt/core/homeassistantdiscovery.h"

#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "model/rulelist.h"
#include "devices/core/devicetemplates.h"

#include <QtTest>

#include <QJsonDocument>

using namespace HomeAssistantDiscovery;

namespace {

// A climate as a heat-pump gateway of ours announces it, with its ESPHome-style topics.
const char kHeatPump[] =
    "{\"name\": \"Heat pump\", \"dev\": {\"ids\": \"hp1\", \"name\": \"Cellar\"},"
    " \"~\": \"cellar/climate/hp\", \"mode_cmd_t\": \"~/mode/command\", \"mode_stat_t\": \"~/mode/state\","
    " \"temp_cmd_t\": \"~/target_temperature/command\", \"temp_stat_t\": \"~/target_temperature/state\","
    " \"curr_temp_t\": \"~/current_temperature/state\", \"act_t\": \"~/action/state\","
    " \"fan_mode_cmd_t\": \"~/fan_mode/command\", \"fan_mode_stat_t\": \"~/fan_mode/state\","
    " \"fan_mode_stat_tpl\": \"{{ value | lower }}\", \"modes\": [\"off\", \"heat\", \"cool\"],"
    " \"min_temp\": 10, \"max_temp\": \"28\", \"avty_t\": \"cellar/status\"}";

// Goes through handleMessage, so the abbreviated keys and the "~" base are resolved as for a
// received announcement. The topic is also the key into state.entities: node7 gives
// homeassistant/climate/node7/hp/config, an empty node id leaves that segment out.
Entity climateEntity(const QByteArray &config, const QString &nodeId = QString())
{
    State state;
    const QString topic = nodeId.isEmpty() ? QStringLiteral("homeassistant/climate/hp/config")
                                           : QStringLiteral("homeassistant/climate/%1/hp/config").arg(nodeId);
    handleMessage(state, topic, config);
    return state.entities.value(topic);
}

// The base must be a non-empty object whose last character is its closing brace, and extra a
// member without a leading comma: {"a": 1} with "b": 2 gives {"a": 1, "b": 2}.
QByteArray with(const char *base, const char *extra)
{
    QByteArray text(base);
    text.chop(1);
    return text + ", " + extra + "}";
}

} // namespace

class TestHaImport : public QObject
{
    Q_OBJECT

    QJsonArray m_templates;

private slots:
    // Qt Test runs this once and skips the other tests if it fails. With no templates, climates
    // would be refused for the missing template, as climateRecord shows, and hide the reason under
    // test.
    void initTestCase()
    {
        m_templates = DeviceTemplates::load(QStringLiteral("en"));
        QVERIFY(!m_templates.isEmpty());
    }

    // Qt Test calls this before each test function and each data row. A room left by
    // importClimateAndIOs would otherwise add its topics to the set that topicKeys expects to hold
    // exactly one key.
    void init()
    {
        Havrel::RuleList::instance()->clear();
        Havrel::RoomList::instance()->clear();
    }

    // With an empty templateId, reasonOrNote is the exact refusal text. With a template it is one
    // note that must be among those returned, and if it is empty the notes go unchecked.
    void climates_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("templateId"); // empty: refused
        QTest::addColumn<QString>("reasonOrNote");
        QTest::newRow("room temperature") << QByteArray(kHeatPump) << "esphome_climate"
                                          << "Not imported: fan_mode (its fan_mode goes through a template Havrel cannot follow).";
        QTest::newRow("fahrenheit") << with(kHeatPump, "\"temp_unit\": \"f\"") << "" << "its temperatures are in °F, Havrel climates in °C";
        // Only the bare letter counts as Fahrenheit: the row above is refused for "f", while the
        // same climate with a degree sign before the letter is accepted.
        QTest::newRow("degree F is not F") << with(kHeatPump, "\"temperature_unit\": \"°F\"") << "esphome_climate" << "";
        QTest::newRow("mode unreported") << QByteArray(R"({"mode_cmd_t": "a/climate/b/mode/command", "temp_cmd_t": "t", "temp_stat_t": "t/s"})")
                                         << "" << "it does not report its mode";
        QTest::newRow("no mode") << QByteArray(R"({"temp_cmd_t": "t", "temp_stat_t": "t/s"})") << "" << "it has no mode topics";
        // Without curr_temp_t the choice falls on the template that has no room temperature. That
        // one has no action either, so act_t costs a note but not the import.
        QTest::newRow("one setpoint, no room temperature") << QByteArray(R"({"mode_cmd_t": "m/c", "mode_stat_t": "m/s", "temp_cmd_t": "t", "temp_stat_t": "t/s", "act_t": "a"})")
                                                           << "esphome_climate_ir" << "Not imported: action (the template without room temperature has none).";
        // A low setpoint without its high partner counts as no setpoint at all.
        QTest::newRow("low only") << QByteArray(R"({"mode_cmd_t": "m/c", "mode_stat_t": "m/s", "temp_lo_cmd_t": "l", "temp_lo_stat_t": "l/s"})")
                                  << "" << "it has no setpoint topics";
        QTest::newRow("two setpoints, no room") << QByteArray(R"({"mode_cmd_t": "m/c", "mode_stat_t": "m/s", "temp_lo_cmd_t": "l", "temp_lo_stat_t": "l/s", "temp_hi_cmd_t": "h", "temp_hi_stat_t": "h/s"})")
                                                << "" << "two setpoints without a current temperature: no template takes that";
        // The multiplication cannot be followed, which refuses the climate because the mode is
        // essential; the unfollowable fan_mode of kHeatPump costs just that function. The row has
        // no setpoints either, so its reason also shows that the mode is judged first.
        QTest::newRow("mode template") << QByteArray(R"({"mode_cmd_t": "m/c", "mode_stat_t": "m/s", "mode_stat_tpl": "{{ value_json.x * 2 }}"})")
                                       << "" << "its mode goes through a template Havrel cannot follow";
    }
    void climates()
    {
        QFETCH(QByteArray, config);
        QFETCH(QString, templateId);
        QFETCH(QString, reasonOrNote);
        const Entity entity = climateEntity(config);
        QJsonObject chosen;
        EsphomeDiscovery::Climate climate;
        QString reason;
        QStringList notes;
        const bool ok = climateFromEntity(entity, m_templates, chosen, climate, reason, &notes);
        if (templateId.isEmpty()) {
            QVERIFY(!ok);
            QCOMPARE(reason, reasonOrNote);
            return;
        }
        QVERIFY2(ok, qPrintable(reason));
        QCOMPARE(chosen.value("id").toString(), templateId);
        // Looks for the note among the others, since a climate may collect several.
        if (!reasonOrNote.isEmpty())
            QVERIFY2(notes.contains(reasonOrNote), qPrintable(notes.join('|')));
        QVERIFY(climate.discovered);
        QVERIFY(climate.publishes.contains("mode"));
    }

    // The same chosen, climate and reason go into call after call, so each one has to overwrite
    // what the one before left there.
    void climateRecord()
    {
        const Entity entity = climateEntity(kHeatPump);
        QJsonObject chosen;
        EsphomeDiscovery::Climate climate;
        QString reason;
        QVERIFY(climateFromEntity(entity, m_templates, chosen, climate, reason));
        // The base topic cellar/climate/hp is split around its middle segment: cellar becomes the
        // prefix and hp the object id.
        QCOMPARE(climate.topicPrefix, QStringLiteral("cellar"));
        QCOMPARE(climate.objectId, QStringLiteral("hp"));
        QCOMPARE(climate.name, QStringLiteral("Heat pump"));
        // max_temp is announced as the string "28" and must still be read as a number.
        QCOMPARE(climate.maxTemp, 28.0);
        // kHeatPump gives neither a step nor a list of fan modes, so this and the next line check
        // the values used in their absence.
        QCOMPARE(climate.tempStep, 1.0);
        QCOMPARE(climate.fanModes, (QStringList{"auto", "low", "medium", "high"}));
        QVERIFY(!climate.publishes.contains("fan_mode"));

        // Not the ESPHome layout: the node id stands for the prefix, with a note.
        const Entity other = climateEntity(R"({"mode_cmd_t": "climate/x/mode/command", "mode_stat_t": "m/s", "temp_cmd_t": "t", "temp_stat_t": "t/s", "modes": "heat"})", "node7");
        QStringList notes;
        QVERIFY(climateFromEntity(other, m_templates, chosen, climate, reason, &notes));
        // Both values come from the config topic homeassistant/climate/node7/hp/config. The
        // command topic climate/x/mode/command has nothing before climate to serve as prefix, and
        // its x is not used as object id.
        QCOMPARE(climate.topicPrefix, QStringLiteral("node7"));
        QCOMPARE(climate.objectId, QStringLiteral("hp"));
        QVERIFY(notes.contains("No room sensor relay: Havrel publishes it on the topics of an ESPHome node only."));
        // modes is the plain string "heat" here, not an array, so it does not narrow the modes to
        // one.
        QCOMPARE(climate.modes.size(), 6);
        // The template is chosen by the entity's topics before it is looked up, so the message can
        // name the missing one.
        QVERIFY(!climateFromEntity(other, QJsonArray(), chosen, climate, reason));
        QCOMPARE(reason, QStringLiteral("the device template esphome_climate_ir is missing from this installer"));
    }

    // Takes announcements all the way to IOs in a room, then imports the same State again. The two
    // sensors share the topic cellar/sensors and differ by JSON key, so topic and key together
    // decide what is a duplicate.
    void importClimateAndIOs()
    {
        auto *room = new Havrel::Room("Cellar", "cellar");
        Havrel::RoomList::instance()->addRoom(room);
        State state;
        handleMessage(state, "homeassistant/climate/hp/config", kHeatPump);
        handleMessage(state, "homeassistant/sensor/cellar/temp/config",
                      R"({"name": "Temperature", "dev": {"ids": "hp1", "name": "Cellar"}, "stat_t": "cellar/sensors", "dev_cla": "temperature", "unit_of_meas": "°C", "val_tpl": "{{ value_json.t }}"})");
        handleMessage(state, "homeassistant/sensor/cellar/hum/config",
                      R"({"name": "Humidity", "dev": {"ids": "hp1", "name": "Cellar"}, "stat_t": "cellar/sensors", "dev_cla": "humidity", "unit_of_meas": "%", "val_tpl": "{{ value_json.h }}"})");
        // Reads key h of cellar/sensors just as Humidity does, so it has to be skipped although
        // its name and config topic are new.
        handleMessage(state, "homeassistant/sensor/cellar/dup/config",
                      R"({"name": "Same", "dev": {"ids": "hp1", "name": "Cellar"}, "stat_t": "cellar/sensors", "val_tpl": "{{ value_json.h }}"})");
        handleMessage(state, "homeassistant/select/cellar/mode/config", R"({"name": "Eco", "cmd_t": "x"})");
        const MqttBroker broker{QStringLiteral("127.0.0.1"), 1883, QStringLiteral("srv"), QStringLiteral("pw")};
        const ImportResult result = import(entities(state), m_templates, broker, room);
        QCOMPARE(result.devices.size(), 1);
        QCOMPARE(result.ios.size(), 2);
        // Humidity comes first although it was announced after Temperature, so results do not
        // follow the order of arrival. The id joins device and entity name in lower case.
        QCOMPARE(result.ios.at(0)->param("id"), std::string("cellar_humidity"));
        QStringList names;
        for (const Havrel::IOBase *io : result.ios)
            names << QString::fromStdString(io->param("name") + " " + io->param("type") + " " + io->param("path") + " " + io->param("user"));
        // Each string holds name, type, path and user. The path is the key taken from value_json,
        // so {{ value_json.t }} gives t, and srv is the user of the broker passed to import.
        QCOMPARE(names, (QStringList{"Cellar Humidity MqttInputAnalog h srv", "Cellar Temperature MqttInputTemp t srv"}));
        QVERIFY(result.report.contains("Cellar Same: already in the project, skipped."));
        QVERIFY(result.report.contains("Eco: not imported, Havrel does not import select entities."));
        QVERIFY(std::any_of(result.report.cbegin(), result.report.cend(), [](const QString &l) {
            return l.startsWith("Cellar Heat pump: ") && l.contains("Not imported: fan_mode");
        }));

        // The climate's IOs follow the entity's own topics.
        bool modeFound = false;
        // The IO reading the mode may sit among the outputs or the inputs, so one flag runs
        // through both loops. Command topic, payload and availability topic are compared where it
        // is an output.
        for (Havrel::IOBase *io : room->outputs) {
            if (io->param("topic_sub") == "cellar/climate/hp/mode/state") {
                modeFound = true;
                QCOMPARE(io->param("topic_pub"), std::string("cellar/climate/hp/mode/command"));
                QCOMPARE(io->param("data"), std::string("__##VALUE##__"));
                QCOMPARE(io->param("connected_status_topic"), std::string("cellar/status"));
            }
        }
        for (Havrel::IOBase *io : room->inputs)
            modeFound = modeFound || io->param("topic_sub") == "cellar/climate/hp/mode/state";
        QVERIFY(modeFound);

        // A second import skips everything the project now reads.
        const ImportResult again = import(entities(state), m_templates, broker, room);
        // The State has not changed, so these empty lists depend on the room holding the IOs of
        // the first import.
        QVERIFY(again.ios.isEmpty());
        QVERIFY(again.devices.isEmpty());
        QVERIFY(again.report.contains("Cellar Heat pump: already in the project, skipped."));
    }

    void topicKeys()
    {
        auto *room = new Havrel::Room("R", "living");
        Havrel::RoomList::instance()->addRoom(room);
        // An output that only publishes still occupies its topic, under a key with the prefix
        // pub:.
        Params pubOnly;
        pubOnly.add("type", "MqttOutputShutter");
        pubOnly.add("topic_pub", "c/set");
        Havrel::RoomList::instance()->createOutput(pubOnly, room);
        // The type differs from the Mqtt types in case alone, and that is enough for its topic x
        // to stay out of the used keys.
        Params notMqtt;
        notMqtt.add("type", "mqttinputswitch");
        notMqtt.add("topic_sub", "x");
        Havrel::RoomList::instance()->createInput(notMqtt, room);
        QCOMPARE(usedTopicKeys(), QSet<QString>{"pub:c/set"});

        State state;
        handleMessage(state, "homeassistant/cover/c/config", R"({"cmd_t": "c/set"})");
        handleMessage(state, "homeassistant/binary_sensor/x/config", R"({"stat_t": "x"})");
        const ImportResult result = import(entities(state), m_templates, MqttBroker(), room);
        QCOMPARE(result.ios.size(), 1); // the cover is there already; the other IO is not Mqtt
        // The config has no name, so the report falls back on c, the object id from the config
        // topic.
        QCOMPARE(result.report.first(), QStringLiteral("c: already in the project, skipped."));

        Entity nameless;
        nameless.component = "sensor";
        nameless.config = QJsonObject{{"state_topic", "z"}};
        // No character of this name can go into an id, so the id becomes "device" instead of an
        // empty string.
        nameless.name = "***";
        const ImportResult made = import({nameless}, m_templates, MqttBroker(), room);
        QCOMPARE(made.ios.size(), 1);
        QCOMPARE(made.ios.at(0)->param("id"), std::string("device"));
    }

    void previews()
    {
        QCOMPARE(preview(climateEntity(kHeatPump), m_templates).target, QStringLiteral("ESPHome climate (MQTT)"));
        Entity select;
        select.component = "select";
        QCOMPARE(preview(select, m_templates).reason, QStringLiteral("Havrel does not import select entities"));
        // Filled by hand, so the config needs the full key state_topic. With no unit, device class
        // or template the value is taken as text.
        Entity sensor;
        sensor.component = "sensor";
        sensor.config = QJsonObject{{"state_topic", "z"}};
        QCOMPARE(preview(sensor, m_templates).target, QStringLiteral("MqttInputString"));
    }
};

// Runs the tests under a QCoreApplication, with no display needed. The moc include below is
// required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestHaImport)
#include "tst_haimport.moc"

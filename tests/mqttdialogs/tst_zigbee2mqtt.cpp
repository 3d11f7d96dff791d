/*
 * Checks how a Zigbee2MQTT device list becomes device names, table columns and input or output
 * parameters. The devices come from a JSON fixture, looked up by friendly name, and an expose is
 * picked by its position in the device's list, so reordering the fixture breaks the tables here.
 * Two tests are data-driven: a _data slot fills the rows and the slot of the same name runs once
 * per row. Nothing is shared between tests, as the helpers read the fixture anew on every call.
 */
#include "mqtt/core/zigbee2mqtt.h"

#include <QtTest>

#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

// Text that is not a JSON object gives an empty object, without an error.
QJsonObject object(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Reads the sample device list. HAVREL_FIXTURES_DIR has to be a string literal set by the build,
// since it is joined to the path at compile time. A file that can't be opened gives empty bytes,
// which show up as missing devices.
QByteArray fixture()
{
    QFile file(QStringLiteral(HAVREL_FIXTURES_DIR "/mqtt/zigbee2mqtt-devices.json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns the first device with exactly this friendly name, or an empty object if there is none,
// which ioParams() checks for before going on.
QJsonObject device(const QString &friendlyName)
{
    for (const QJsonObject &d : Zigbee2mqtt::listedDevices(fixture()))
        if (d.value(QLatin1String("friendly_name")).toString() == friendlyName)
            return d;
    return QJsonObject();
}

// Turns the parameters into key=value lines in the order Params yields them; nothing is sorted
// here.
QStringList entries(const Params &params)
{
    QStringList list;
    for (const auto &entry : params)
        list << QString::fromStdString(entry.first + "=" + entry.second);
    return list;
}

} // namespace

class TestZigbee2mqtt : public QObject
{
    Q_OBJECT

private slots:
    void deviceList()
    {
        const QList<QJsonObject> devices = Zigbee2mqtt::listedDevices(fixture());
        QStringList names;
        for (const QJsonObject &d : devices)
            names << Zigbee2mqtt::deviceText(d);
        // The coordinator is left out; a type that only differs in case is not one.
        QCOMPARE(names, (QStringList{"odd case [ - ]", "hall/plug [Acme - Smart plug with metering]",
                                     "kitchen bulb [Lumo - Colour bulb E27]", "desk lamp [Lumo - Dimmable bulb]",
                                     "front door [Bolt - Door lock]",
                                     "bathroom [Climo - Temperature, humidity and pressure sensor]",
                                     "wall button [Acme - Wireless button]",
                                     "porch light [Lumo - Colour spot without dimming]",
                                     "0x00158d0001aa0009 [ - ]"}));
        // The name comparison above has already proved that these positions exist. The first
        // device has nothing exposed; the plug has four entries, which ioParams_data() uses as 0
        // to 3.
        QVERIFY(Zigbee2mqtt::exposes(devices.first()).isEmpty());
        QCOMPARE(Zigbee2mqtt::exposes(devices.at(1)).size(), 4);

        QVERIFY(Zigbee2mqtt::listedDevices("{\"friendly_name\": \"x\"}").isEmpty()); // not an array
        QVERIFY(Zigbee2mqtt::listedDevices("[1, \"two\"]").size() == 2);            // read as empty devices
    }

    void brokenListIsLogged()
    {
        // Where the fault is, for someone reading the log: the text before it and a marker.
        QByteArray payload = QByteArray(150, ' ') + "[{\"friendly_name\": \"a\",}]";
        // ignoreMessage() also fails the test if the message never comes, so these lines check the
        // log rather than silence it. The 150 spaces put the opening bracket at offset 150, the
        // stray comma at 172 and the brace after it at 173, hence the range 170 to 179.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^JSON parse error .* at offset: 17[0-9]$"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^ {5,}\\[\\{\"friendly_name\": \"a\",\\}\\]$"));
        // At most 100 characters before the fault are shown, so the marker has 100 dashes though
        // the offset is above 170. Some of the leading spaces are therefore cut from the line
        // before it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^-{100}\\^$"));
        QVERIFY(Zigbee2mqtt::listedDevices(payload).isEmpty());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^JSON parse error .* at offset: 1$"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[$"));
        // With the fault at offset 1 there is a single character to show, and a single dash before
        // the marker.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^-\\^$"));
        QVERIFY(Zigbee2mqtt::listedDevices("[").isEmpty());
    }

    // Rows for the three texts shown for an expose. They fix the order in which a name is looked
    // for and the type text chosen from type and features.
    void exposeColumns_data()
    {
        QTest::addColumn<QByteArray>("expose");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("description");
        QTest::newRow("label wins") << QByteArray(R"({"type":"numeric","name":"n","label":"L","description":"d"})")
                                    << "L" << "Numeric Sensor" << "d";
        // Without label or features the name is used. An enum counts as a switch, as does binary
        // in the next row.
        QTest::newRow("name") << QByteArray(R"({"type":"enum","name":"action"})") << "action" << "Switch" << "";
        // Once there are features, the expose's own name n is passed over and the first feature
        // gives the text; the label x of the second plays no part.
        QTest::newRow("empty label, first feature")
            << QByteArray(R"({"type":"binary","name":"n","label":"","features":[{"name":"f","label":"FL"},{"label":"x"}]})")
            << "FL" << "Switch" << "";
        // A feature without a label lends its name. The outer description d is not shown for an
        // expose with features.
        QTest::newRow("feature without label")
            << QByteArray(R"({"type":"switch","features":[{"name":"state"}],"description":"d"})") << "state"
            << "Light output" << "";
        QTest::newRow("nothing to name it") << QByteArray(R"({"type":"lock","features":[]})") << "" << "Light output" << "";
        // For a light the features decide: color_xy gives RGB, brightness without it gives Dimmer,
        // and state alone gives no type text.
        QTest::newRow("rgb")
            << QByteArray(R"({"type":"light","features":[{"name":"state"},{"name":"brightness"},{"name":"color_xy"}]})")
            << "state" << "RGB" << "";
        QTest::newRow("dimmer") << QByteArray(R"({"type":"light","features":[{"name":"state"},{"name":"brightness"}]})")
                                << "state" << "Dimmer" << "";
        QTest::newRow("state only") << QByteArray(R"({"type":"light","features":[{"name":"state"}]})") << "state" << ""
                                    << "";
        // Only the top level of features is searched, so the brightness inside c does not make
        // this a dimmer.
        QTest::newRow("nested brightness not seen")
            << QByteArray(R"({"type":"light","features":[{"name":"state"},{"name":"c","features":[{"name":"brightness"}]}]})")
            << "state" << "" << "";
        // Types are compared with case, so Numeric is unknown and gets no type text, while the
        // name is still read.
        QTest::newRow("type case") << QByteArray(R"({"type":"Numeric","name":"n"})") << "n" << "" << "";
        QTest::newRow("text") << QByteArray(R"({"type":"text","name":"t","description":"d"})") << "t" << "" << "d";
        // A number, a boolean and an array are not converted to text: all three columns stay
        // empty.
        QTest::newRow("not strings") << QByteArray(R"({"type":3,"name":true,"description":[1]})") << "" << "" << "";
    }

    void exposeColumns()
    {
        QFETCH(QByteArray, expose);
        QFETCH(QString, name);
        QFETCH(QString, type);
        QFETCH(QString, description);
        const QJsonObject e = QJsonDocument::fromJson(expose).object();
        QCOMPARE(Zigbee2mqtt::exposeName(e), name);
        QCOMPARE(Zigbee2mqtt::exposeTypeText(e), type);
        QCOMPARE(Zigbee2mqtt::exposeDescription(e), description);
    }

    // Each row names a fixture device, the position of one of its exposes and the parameters
    // expected from it. The four broker parameters are the same for every row, so ioParams() adds
    // them.
    void ioParams_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("expose");
        QTest::addColumn<QStringList>("expected");
        const QString plug = "topic_sub=zigbee2mqtt/hall/plug";
        // An output reads from the device topic and writes to the same topic with /set added. The
        // on and off texts go into separate parameters, and data keeps a placeholder for the
        // value.
        QTest::newRow("switch") << "hall/plug" << 0
                                << QStringList{"data={\"state\": \"__##VALUE##__\"}", "io_type=output",
                                               "name=hall/plug - State", "off_value=OFF", "on_value=ON", "path=state",
                                               "topic_pub=zigbee2mqtt/hall/plug/set", plug, "type=MqttOutputLight"};
        QTest::newRow("power") << "hall/plug" << 1
                               << QStringList{"io_style=watt", "io_type=input", "name=hall/plug - Power", "path=power",
                                              plug, "type=MqttInputAnalog", "unit=W"};
        // Energy shares the watt style with power; the unit, kWh against W, tells them apart.
        QTest::newRow("energy") << "hall/plug" << 2
                                << QStringList{"io_style=watt", "io_type=input", "name=hall/plug - Energy",
                                               "path=energy", plug, "type=MqttInputAnalog", "unit=kWh"};
        QTest::newRow("linkquality") << "hall/plug" << 3
                                     << QStringList{"io_type=input", "name=hall/plug - Linkquality", "path=linkquality",
                                                    plug, "type=MqttInputAnalog", "unit=LQI"};
        // A colour light has one path per part. The nested values are written with a slash,
        // color/x, while data spells out the matching JSON object.
        QTest::newRow("colour light")
            << "kitchen bulb" << 0
            << QStringList{"data={\"color\":{\"x\":__##VALUE_X##__,\"y\":__##VALUE_Y##__},\"brightness\":__##VALUE_BRIGHTNESS##__}",
                           "io_type=output", "name=kitchen bulb - State", "path_brightness=brightness",
                           "path_x=color/x", "path_y=color/y", "topic_pub=zigbee2mqtt/kitchen bulb/set",
                           "topic_sub=zigbee2mqtt/kitchen bulb", "type=MqttOutputLightRGB"};
        // With no brightness feature its name stays empty, and so do path_brightness and the
        // matching key in data. The type is still the colour one.
        QTest::newRow("colour light without brightness")
            << "porch light" << 0
            << QStringList{"data={\"color\":{\"x\":__##VALUE_X##__,\"y\":__##VALUE_Y##__},\"\":__##VALUE_BRIGHTNESS##__}",
                           "io_type=output", "name=porch light - State", "path_brightness=", "path_x=color/x",
                           "path_y=color/y", "topic_pub=zigbee2mqtt/porch light/set",
                           "topic_sub=zigbee2mqtt/porch light", "type=MqttOutputLightRGB"};
        QTest::newRow("dimmer") << "desk lamp" << 0
                                << QStringList{"data={\"brightness\": \"__##VALUE##__\"}", "io_type=output",
                                               "name=desk lamp - State", "path=brightness",
                                               "topic_pub=zigbee2mqtt/desk lamp/set", "topic_sub=zigbee2mqtt/desk lamp",
                                               "type=MqttOutputLightDimmer"};
        // A light with state alone is also written as a dimmer, here with an empty path, although
        // exposeTypeText() returns no text for such a light.
        QTest::newRow("light with state only")
            << "desk lamp" << 1
            << QStringList{"data={\"\": \"__##VALUE##__\"}", "io_type=output", "name=desk lamp - State", "path=",
                           "topic_pub=zigbee2mqtt/desk lamp/set", "topic_sub=zigbee2mqtt/desk lamp",
                           "type=MqttOutputLightDimmer"};
        // A lock is handled as a switched output with its own words: LOCK is on and UNLOCK is off.
        QTest::newRow("lock") << "front door" << 0
                              << QStringList{"data={\"state\": \"__##VALUE##__\"}", "io_type=output",
                                             "name=front door - State", "off_value=UNLOCK", "on_value=LOCK",
                                             "path=state", "topic_pub=zigbee2mqtt/front door/set",
                                             "topic_sub=zigbee2mqtt/front door", "type=MqttOutputLight"};
        const QString bath = "topic_sub=zigbee2mqtt/bathroom";
        // Temperature has a type of its own and carries neither a unit nor a style, unlike the
        // analog inputs below.
        QTest::newRow("temperature") << "bathroom" << 0
                                     << QStringList{"io_type=input", "name=bathroom - Temperature", "path=temperature",
                                                    bath, "type=MqttInputTemp"};
        QTest::newRow("humidity") << "bathroom" << 1
                                  << QStringList{"io_style=humidity", "io_type=input", "name=bathroom - Humidity",
                                                 "path=humidity", bath, "type=MqttInputAnalog", "unit=%"};
        QTest::newRow("pressure") << "bathroom" << 2
                                  << QStringList{"io_style=pressure", "io_type=input", "name=bathroom - Pressure",
                                                 "path=pressure", bath, "type=MqttInputAnalog", "unit=hPa"};
        // A quantity without a known style still gets its unit; io_style is left out rather than
        // written empty.
        QTest::newRow("no style") << "bathroom" << 3
                                  << QStringList{"io_type=input", "name=bathroom - Illuminance", "path=illuminance",
                                                 bath, "type=MqttInputAnalog", "unit=lx"};
        const QString button = "topic_sub=zigbee2mqtt/wall button";
        // No parameter says which action counts as on. That value is left to be chosen, as
        // valuesToChoose() checks.
        QTest::newRow("enum") << "wall button" << 0
                              << QStringList{"io_type=input", "name=wall button - Action", "path=action", button,
                                             "type=MqttInputSwitch"};
        QTest::newRow("binary") << "wall button" << 1
                                << QStringList{"io_type=input", "name=wall button - Contact", "path=contact", button,
                                               "type=MqttInputSwitch"};
        // The path follows the property state_left, not the word state. As the labels are empty,
        // the name ends after the dash.
        QTest::newRow("switch, empty labels")
            << "wall button" << 2
            << QStringList{"data={\"state_left\": \"__##VALUE##__\"}", "io_type=output", "name=wall button - ",
                           "off_value=OFF", "on_value=ON", "path=state_left", "topic_pub=zigbee2mqtt/wall button/set",
                           button, "type=MqttOutputLight"};
        // A type that is neither input nor output gets a name and the broker parameters, but no
        // topic and no io_type.
        QTest::newRow("other type") << "wall button" << 3 << QStringList{"name=wall button - "};
    }

    void ioParams()
    {
        QFETCH(QString, device);
        QFETCH(int, expose);
        QFETCH(QStringList, expected);
        // The :: is needed because the fetched QString device hides the helper function of that
        // name.
        const QJsonObject d = ::device(device);
        QVERIFY(!d.isEmpty());
        MqttBroker broker;
        broker.host = "10.0.0.5";
        broker.port = 1884;
        broker.user = "zig";
        // The equals sign and the space show that the password is passed on unchanged.
        broker.password = "p=w d";
        Params params;
        // value() gives an empty object for a position outside the list, where at() would assert;
        // a wrong index then shows up as a failed comparison.
        Zigbee2mqtt::writeIOParams(params, d, Zigbee2mqtt::exposes(d).value(expose), broker);
        expected << "host=10.0.0.5" << "password=p=w d" << "port=1884" << "user=zig";
        // The broker lines were added at the end, so the list is sorted again; entries() has to
        // yield its lines in that same order.
        expected.sort();
        QCOMPARE(entries(params), expected);
    }

    // An enum and a binary both need a value from the user, but the enum alone brings a list to
    // pick from. A switch already has its on and off texts and needs none.
    void valuesToChoose()
    {
        const QJsonObject button = device("wall button");
        const QList<QJsonObject> exposes = Zigbee2mqtt::exposes(button);
        QVERIFY(Zigbee2mqtt::needsValue(exposes.at(0)));
        QCOMPARE(Zigbee2mqtt::exposeValues(exposes.at(0)), (QStringList{"single", "double", "long"}));
        QVERIFY(Zigbee2mqtt::needsValue(exposes.at(1)));
        QCOMPARE(Zigbee2mqtt::exposeValues(exposes.at(1)), QStringList());
        QVERIFY(!Zigbee2mqtt::needsValue(exposes.at(2)));
        // The number 2 is not text, so it becomes an empty entry instead of being dropped, and c
        // keeps its third place.
        QCOMPARE(Zigbee2mqtt::exposeValues(object(R"({"type":"enum","values":["a",2,"c"]})")),
                 (QStringList{"a", "", "c"}));
    }
};

// Runs without a GUI application, which is enough as long as no test here creates a widget.
QTEST_GUILESS_MAIN(TestZigbee2mqtt)
#include "tst_zigbee2mqtt.moc"

/*
 * Checks how a broker address is recognised, cut down to its host, compared, chosen, counted from
 * the project's inputs and kept in the settings. The first tests are tables that feed strings to
 * one function each. The later ones put inputs into RoomList or values into AppSettings and then
 * ask what the broker functions make of them. Both stores are singletons shared by all tests here,
 * so init empties them before each run.
 */
#include "mqtt/core/esphomediscovery.h"
#include "mqtt/core/mqttbroker.h"

#include "model/appsettings.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "model/rulelist.h"

#include <QtTest>

#include <QJsonArray>

namespace {

void clearProject()
{
    Havrel::RuleList::instance()->clear();
    Havrel::RoomList::instance()->clear();
}

// The returned room is what addIO takes as its second step; after clearProject the tests add a new
// one instead of using the old pointer.
Havrel::Room *addRoom(const char *name)
{
    auto *room = new Havrel::Room(name, "living");
    Havrel::RoomList::instance()->addRoom(room);
    return room;
}

// One Mqtt-like input; an empty value leaves the attribute out.
void addIO(Havrel::Room *room, const char *type, const char *host, const char *port = "",
           const char *user = "", const char *password = "")
{
    Params params;
    params.add("type", type);
    // Unlike the three values below, the host is added even when empty, which is how
    // mostUsedCounts gets an input whose host attribute is there but blank.
    params.add("host", host);
    if (*port)
        params.add("port", port);
    if (*user)
        params.add("user", user);
    if (*password)
        params.add("password", password);
    Havrel::RoomList::instance()->createInput(params, room);
}

// Builds the least a template needs for templateFits: the type is the same for each field, so the
// names alone decide the outcome.
QJsonObject templateWith(const QStringList &fields)
{
    QJsonArray array;
    for (const QString &name : fields)
        array.append(QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("type"), QStringLiteral("text")}});
    return QJsonObject{{QStringLiteral("id"), QStringLiteral("t")}, {QStringLiteral("fields"), array}};
}

} // namespace

class TestBrokerChoice : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // rooms, logins or a saved broker left by another.
    void init()
    {
        clearProject();
        AppSettings::instance()->settings().clear();
    }

    void localHost_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("local");
        QTest::newRow("localhost") << "localhost" << true;
        // The host is trimmed and compared without regard to case, so text straight from a form
        // field can be passed in.
        QTest::newRow("case and spaces") << "  LocalHost " << true;
        QTest::newRow("127.0.0.1") << "127.0.0.1" << true;
        // Loopback is the whole 127 range, not just 127.0.0.1.
        QTest::newRow("127.1.2.3") << "127.1.2.3" << true;
        QTest::newRow("::1") << "::1" << true;
        QTest::newRow("lan address") << "192.168.1.10" << false;
        QTest::newRow("host name") << "box.local" << false;
        // The function expects a bare host: a port makes even a loopback address count as not
        // local, so strip it first.
        QTest::newRow("with port") << "127.0.0.1:1883" << false;
        QTest::newRow("empty") << "" << false;
    }
    void localHost()
    {
        QFETCH(QString, host);
        QFETCH(bool, local);
        QCOMPARE(isLocalBrokerHost(host), local);
    }

    void hostPart_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("host");
        QTest::newRow("bare") << "box" << "box";
        QTest::newRow("port") << "box:1883" << "box";
        QTest::newRow("spaces") << "  box  " << "box";
        QTest::newRow("url") << "https://box:8443/api.php" << "box";
        // The colons of a bare IPv6 address must not be read as the start of a port, so fe80::1
        // comes back whole.
        QTest::newRow("ipv6") << "fe80::1" << "fe80::1";
        // A URL that has no host gives an empty result, not its path.
        QTest::newRow("url without host") << "file:///tmp/x" << "";
    }
    void hostPart()
    {
        QFETCH(QString, address);
        QFETCH(QString, host);
        QCOMPARE(hostOfAddress(address), host);
    }

    void sameBroker_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("broker");
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("same");
        QTest::newRow("local broker is the server") << "192.168.1.5" << "127.0.0.1" << "192.168.1.5:443" << true;
        QTest::newRow("local broker, other server") << "192.168.1.6" << "localhost" << "https://192.168.1.5" << false;
        QTest::newRow("equal") << "192.168.1.5" << "192.168.1.5" << "anything" << true;
        QTest::newRow("case") << "Box" << "box" << "anything" << true;
        QTest::newRow("port kept") << "192.168.1.5" << "192.168.1.5:1883" << "anything" << false;
        // Blank never matches, although both sides are equal once trimmed; otherwise an unfilled
        // form would pass for the same broker.
        QTest::newRow("empty typed host") << "  " << "" << "" << false;
        QTest::newRow("empty with local broker") << "" << "127.0.0.1" << "" << false;
    }
    void sameBroker()
    {
        QFETCH(QString, host);
        QFETCH(QString, broker);
        QFETCH(QString, server);
        QFETCH(bool, same);
        QCOMPARE(isSameBrokerHost(host, broker, server), same);
    }

    // The rows follow the order of choice: a broker that is not local wins, then the saved host if
    // that is not local, then the host part of the server address, and last an empty string.
    void fromHere_data()
    {
        QTest::addColumn<QString>("broker");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("result");
        QTest::newRow("remote broker") << " broker.lan " << "10.0.0.7" << "s" << "broker.lan";
        QTest::newRow("saved host") << "127.0.0.1" << " 10.0.0.7 " << "s" << "10.0.0.7";
        QTest::newRow("saved is local too") << "localhost" << "127.0.0.1" << "https://server.lan:8443/x" << "server.lan";
        QTest::newRow("nothing known") << "localhost" << "" << "" << "";
        QTest::newRow("empty form host") << "" << "10.0.0.7" << "server" << "";
    }
    void fromHere()
    {
        QFETCH(QString, broker);
        QFETCH(QString, saved);
        QFETCH(QString, server);
        QFETCH(QString, result);
        QCOMPARE(brokerHostFromHere(broker, saved, server), result);
    }

    void mostUsedCounts()
    {
        Havrel::Room *a = addRoom("a");
        Havrel::Room *b = addRoom("b");
        // Host, port and user tell brokers apart, and the password does not. A missing port equals
        // 1883, so a with user u counts three inputs against two for b, although just one of the
        // three carries a password.
        addIO(a, "MqttInputTemp", "b");
        addIO(a, "MqttInputTemp", "a", "", "u", "secret");
        addIO(b, "MqttInputSwitch", "a", "1883", "u");
        addIO(b, "MqttInputAnalog", "a", "", "u");
        addIO(b, "MqttInputTemp", "b");
        addIO(b, "mqttinputanalog", "c"); // not an Mqtt type: case matters
        addIO(b, "MqttInputAnalog", "");  // no host
        MqttBrokerUse use = mostUsedMqttBroker();
        QVERIFY(use.found);
        QCOMPARE(use.broker.host, QStringLiteral("a"));
        QCOMPARE(use.broker.port, 1883);
        QCOMPARE(use.broker.user, QStringLiteral("u"));
        QCOMPARE(use.broker.password, QStringLiteral("secret")); // from the first IO met

        // A tie goes to the broker met first in room order.
        clearProject();
        a = addRoom("a");
        addIO(a, "MqttInputTemp", "b");
        addIO(a, "MqttInputTemp", "a");
        addIO(a, "MqttInputTemp", "a");
        addIO(a, "MqttInputTemp", "b");
        QCOMPARE(mostUsedMqttBroker().broker.host, QStringLiteral("b"));

        // A port that is not a number is port 0, another broker.
        clearProject();
        a = addRoom("a");
        // Two inputs with port 0 outnumber the one with the default port, so the result shows that
        // abc was neither skipped nor turned into 1883.
        addIO(a, "MqttInputTemp", "x", "abc");
        addIO(a, "MqttInputTemp", "x", "abc");
        addIO(a, "MqttInputTemp", "x");
        use = mostUsedMqttBroker();
        QCOMPARE(use.broker.port, 0);
    }

    void portOverride()
    {
        // The variable is read when an MqttBroker is constructed, so each check makes a new one;
        // text that is no number falls back to 1883.
        qputenv("HAVREL_MQTT_PORT", "11883");
        QCOMPARE(MqttBroker().port, 11883);
        qputenv("HAVREL_MQTT_PORT", "not a port");
        QCOMPARE(MqttBroker().port, 1883);
        // The environment belongs to the whole process: left set, it would change the default port
        // that mostUsedNone expects.
        qunsetenv("HAVREL_MQTT_PORT");
    }

    void mostUsedNone()
    {
        addRoom("empty");
        const MqttBrokerUse use = mostUsedMqttBroker();
        // With nothing found the broker still holds its defaults, port 1883 included, so callers
        // have to look at found before they use it.
        QVERIFY(!use.found);
        QVERIFY(use.broker.host.isEmpty());
        QCOMPARE(use.broker.port, 1883);
    }

    void serverHost()
    {
        AppSettings *settings = AppSettings::instance();
        QVERIFY(currentServerHost().isEmpty());
        settings->saveAuth({QStringLiteral("u1"), QStringLiteral("p1"), QStringLiteral("first.lan")});
        settings->saveAuth({QStringLiteral("u2"), QStringLiteral("p2"), QStringLiteral("https://second.lan:8443")});
        QCOMPARE(currentServerHost(), QStringLiteral("first.lan")); // no key: the first login
        // The key is a zero-based index into the saved logins, so 1 is the second. The address
        // comes back as it was saved, with scheme and port.
        settings->setValue(QStringLiteral("havrel/current_auth"), 1);
        QCOMPARE(currentServerHost(), QStringLiteral("https://second.lan:8443"));
        // With two logins the valid indexes are 0 and 1; 2 and -1 both give an empty host and do
        // not fall back to the first login.
        settings->setValue(QStringLiteral("havrel/current_auth"), 2);
        QVERIFY(currentServerHost().isEmpty());
        settings->setValue(QStringLiteral("havrel/current_auth"), -1);
        QVERIFY(currentServerHost().isEmpty());
        // Text that is no number acts like a missing key and selects the first login.
        settings->setValue(QStringLiteral("havrel/current_auth"), QStringLiteral("x"));
        QCOMPARE(currentServerHost(), QStringLiteral("first.lan"));
    }

    void savedBroker()
    {
        AppSettings *settings = AppSettings::instance();
        QVERIFY(savedMqttBrokerHost().isEmpty());
        QCOMPARE(loadSavedMqttBroker(QStringLiteral("192.168.0.10")).host, QStringLiteral("192.168.0.10"));

        // The umlaut makes the round trip cover text outside ASCII as well as the cipher.
        saveMqttBroker({QStringLiteral("10.0.0.2"), 1884, QStringLiteral("bob"), QStringLiteral("p\u00e4ss")});
        QCOMPARE(savedMqttBrokerHost(), QStringLiteral("10.0.0.2"));
        const QString stored = settings->value(QStringLiteral("havrel/mqtt_broker_pass")).toString();
        QVERIFY(!stored.isEmpty());
        // What reaches the settings must be the encrypted form; decrypting it with the cipher of
        // the same settings has to give the password back.
        QVERIFY(!stored.contains(QStringLiteral("p\u00e4ss")));
        QCOMPARE(settings->cipher().decryptToString(stored), QStringLiteral("p\u00e4ss"));

        const MqttBroker back = loadSavedMqttBroker(QStringLiteral("unused"));
        QCOMPARE(back.host, QStringLiteral("10.0.0.2"));
        QCOMPARE(back.port, 1884);
        QCOMPARE(back.user, QStringLiteral("bob"));
        QCOMPARE(back.password, QStringLiteral("p\u00e4ss"));

        // A password stored without the cipher is not taken as clear text.
        settings->setValue(QStringLiteral("havrel/mqtt_broker_pass"), QStringLiteral("plain"));
        // A value that cannot be decrypted loads as an empty password, so the caller sees none
        // instead of a wrong one.
        QVERIFY(loadSavedMqttBroker().password.isEmpty());
        settings->setValue(QStringLiteral("havrel/mqtt_broker_pass"), QStringLiteral("plainpassword"));
        QVERIFY(loadSavedMqttBroker().password.isEmpty());
    }

    void templateFits_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("fits");
        const QStringList all{QStringLiteral("topic_prefix"), QStringLiteral("object_id"), QStringLiteral("mqtt_host")};
        QTest::newRow("all three") << (all + QStringList{QStringLiteral("name")}) << true;
        // Leaves out one required field at a time, which shows that each of the three is needed;
        // the row before shows that extra fields do no harm.
        for (const QString &missing : all) {
            QStringList fields = all;
            fields.removeAll(missing);
            QTest::newRow(qPrintable(QStringLiteral("without ") + missing)) << fields << false;
        }
        QTest::newRow("names differ in case") << QStringList{QStringLiteral("Topic_prefix"), QStringLiteral("object_id"), QStringLiteral("mqtt_host")} << false;
    }
    void templateFits()
    {
        QFETCH(QStringList, fields);
        QFETCH(bool, fits);
        QCOMPARE(EsphomeDiscovery::templateFits(templateWith(fields)), fits);
    }
};

// These tests need no widgets, so a core application is enough and no display is required.
QTEST_GUILESS_MAIN(TestBrokerChoice)
#include "tst_brokerchoice.moc"

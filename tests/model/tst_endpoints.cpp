/*
 * Checks how texts become ports, hosts, host and port pairs, URLs, counts and program names, and
 * how an environment variable overrides an endpoint's default. A table of good and bad texts goes
 * through Endpoints::isValid, a few are then compared with their parsed values, and the override
 * rules are tried on entries that exist just for the test. The last test runs the program's listed
 * defaults through the same isValid. The override test sets and unsets variables of the whole
 * process, so its steps depend on their order.
 */
#include "model/endpoints.h"

#include <QtTest>

#include <optional>

// Qt Test keeps column values in QVariant, so a type used with addColumn and QFETCH has to be
// known to the meta-type system.
Q_DECLARE_METATYPE(Endpoint::Kind)
Q_DECLARE_METATYPE(const Endpoint *)

// A test-only entry, so that overrides here never touch a real one.
inline constexpr Endpoint TestPort{"test port", "HAVREL_TEST_ENDPOINT_PORT", Endpoint::Port, "4646"};
inline constexpr Endpoint TestCount{"test limit", "HAVREL_TEST_ENDPOINT_COUNT", Endpoint::Count, "30000"};
// A null fallback means there is no default: without an override, port() has no value to give
// unless the caller passes one.
inline constexpr Endpoint TestNoDefault{"test switch port", "HAVREL_TEST_ENDPOINT_NONE", Endpoint::Port, nullptr};

class TestEndpoints : public QObject
{
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<Endpoint::Kind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");

        QTest::newRow("port empty") << Endpoint::Port << "" << false;
        QTest::newRow("port 0") << Endpoint::Port << "0" << false;
        QTest::newRow("port 1") << Endpoint::Port << "1" << true;
        // 65535 is the largest quint16; 65536 would wrap to 0 if it were narrowed unchecked.
        QTest::newRow("port 65535") << Endpoint::Port << "65535" << true;
        QTest::newRow("port 65536") << Endpoint::Port << "65536" << false;
        QTest::newRow("port 12ab") << Endpoint::Port << "12ab" << false;
        QTest::newRow("port leading blank") << Endpoint::Port << " 80" << false;
        QTest::newRow("port trailing blank") << Endpoint::Port << "80 " << false;
        QTest::newRow("port sign") << Endpoint::Port << "+80" << false;
        QTest::newRow("port negative") << Endpoint::Port << "-1" << false;
        QTest::newRow("port hex") << Endpoint::Port << "0x50" << false;
        // Leading zeros are plain decimal, not octal: parsedValues() expects 80 from this text.
        QTest::newRow("port leading zero") << Endpoint::Port << "080" << true;
        QTest::newRow("port huge") << Endpoint::Port << "99999999999999999999" << false;
        // U+0668 and U+0660 are the Arabic-Indic digits 8 and 0. Unicode counts them as digits, so
        // a check by QChar::isDigit() would let them through.
        QTest::newRow("port arabic digits") << Endpoint::Port << QString::fromUtf8("\u0668\u0660") << false;

        QTest::newRow("host v4") << Endpoint::Host << "127.0.0.1" << true;
        QTest::newRow("host broadcast") << Endpoint::Host << "255.255.255.255" << true;
        QTest::newRow("host v4 out of range") << Endpoint::Host << "127.0.0.256" << false;
        QTest::newRow("host v4 short") << Endpoint::Host << "127.0.1" << false;
        QTest::newRow("host name") << Endpoint::Host << "server.local" << true;
        QTest::newRow("host v6") << Endpoint::Host << "::1" << true;
        QTest::newRow("host empty") << Endpoint::Host << "" << false;
        QTest::newRow("host blank") << Endpoint::Host << " 127.0.0.1" << false;
        QTest::newRow("host with port") << Endpoint::Host << "127.0.0.1:80" << false;
        QTest::newRow("host slash") << Endpoint::Host << "a/b" << false;

        QTest::newRow("host:port") << Endpoint::HostPort << "127.0.0.1:1900" << true;
        QTest::newRow("name:port") << Endpoint::HostPort << "broker.local:1883" << true;
        QTest::newRow("[v6]:port") << Endpoint::HostPort << "[::1]:8080" << true;
        // The whole text is itself a valid IPv6 address, so nothing tells where the address ends
        // and the port begins.
        QTest::newRow("v6 without brackets") << Endpoint::HostPort << "::1:8080" << false;
        QTest::newRow("host only") << Endpoint::HostPort << "127.0.0.1" << false;
        QTest::newRow("port only") << Endpoint::HostPort << ":80" << false;
        QTest::newRow("host:0") << Endpoint::HostPort << "127.0.0.1:0" << false;
        QTest::newRow("host:65536") << Endpoint::HostPort << "127.0.0.1:65536" << false;
        QTest::newRow("host: 80") << Endpoint::HostPort << "127.0.0.1: 80" << false;
        QTest::newRow("host:12ab") << Endpoint::HostPort << "127.0.0.1:12ab" << false;

        QTest::newRow("url http") << Endpoint::Url << "http://127.0.0.1:8080/api" << true;
        QTest::newRow("url https") << Endpoint::Url << "https://api.example.org" << true;
        QTest::newRow("url ftp") << Endpoint::Url << "ftp://127.0.0.1/" << false;
        QTest::newRow("url relative") << Endpoint::Url << "/repos" << false;
        QTest::newRow("url blank") << Endpoint::Url << " http://127.0.0.1/" << false;
        QTest::newRow("url empty") << Endpoint::Url << "" << false;

        QTest::newRow("count 1") << Endpoint::Count << "1" << true;
        QTest::newRow("count 0") << Endpoint::Count << "0" << false;
        // 2 to the power of 32, one more than 32 bits hold, so a count must not go through a
        // 32-bit type.
        QTest::newRow("count large") << Endpoint::Count << "4294967296" << true;
        // The largest qint64. It fits the type and is still refused, so the upper limit for counts
        // lies below it.
        QTest::newRow("count too large") << Endpoint::Count << "9223372036854775807" << false;
        QTest::newRow("count unit") << Endpoint::Count << "10s" << false;

        QTest::newRow("program name") << Endpoint::Program << "pkexec" << true;
        QTest::newRow("program path") << Endpoint::Program << "/usr/bin/sudo" << true;
        QTest::newRow("program relative path") << Endpoint::Program << "bin/sudo" << false;
        QTest::newRow("program blank") << Endpoint::Program << " pkexec" << false;
        QTest::newRow("program empty") << Endpoint::Program << "" << false;
    }

    void parse()
    {
        QFETCH(Endpoint::Kind, kind);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(Endpoints::isValid(kind, text), valid);
    }

    void parsedValues()
    {
        QCOMPARE(Endpoints::parsePort(QStringLiteral("080")), std::optional<quint16>(80));
        // The brackets only mark the address off from the port; the parsed host comes without
        // them.
        QCOMPARE(*Endpoints::parseHostPort(QStringLiteral("[::1]:8080")), (HostAndPort{QStringLiteral("::1"), 8080}));
        QCOMPARE(*Endpoints::parseHostPort(QStringLiteral("127.0.0.2:1900")),
                 (HostAndPort{QStringLiteral("127.0.0.2"), 1900}));
        QCOMPARE(Endpoints::parseCount(QStringLiteral("4294967296")), std::optional<qint64>(4294967296LL));
    }

    // An override that does not parse is refused with one warning that names the
    // variable, however often it is read; the default holds.
    void refusedOverride()
    {
        qputenv(TestPort.variable, "12ab");
        // Must come before the read that warns: it takes up one matching message, and the test
        // fails if that message never arrives.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Ignoring HAVREL_TEST_ENDPOINT_PORT=\"12ab\"")));
        QCOMPARE(Endpoints::port(TestPort), std::optional<quint16>(4646));
        QCOMPARE(Endpoints::port(TestPort), std::optional<quint16>(4646)); // no second warning
        // Another bad value warns again, so the warning is held back per value and not once per
        // variable. "0" is a number but lies outside the port range.
        qputenv(TestPort.variable, "0");
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Ignoring HAVREL_TEST_ENDPOINT_PORT=\"0\"")));
        QCOMPARE(Endpoints::port(TestPort), std::optional<quint16>(4646));
        // A changed variable shows in the next call: 40001 holds at once, and the default is back
        // as soon as the variable is unset.
        qputenv(TestPort.variable, "40001");
        QCOMPARE(Endpoints::port(TestPort), std::optional<quint16>(40001));
        qunsetenv(TestPort.variable);
        QCOMPARE(Endpoints::port(TestPort), std::optional<quint16>(4646));

        // A variable that is set but empty is refused with a warning like other bad text, not
        // taken as absent.
        qputenv(TestCount.variable, "");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("HAVREL_TEST_ENDPOINT_COUNT")));
        QCOMPARE(Endpoints::count(TestCount), std::optional<qint64>(30000));
        qunsetenv(TestCount.variable);

        QCOMPARE(Endpoints::port(TestNoDefault), std::nullopt);
        // With a second argument the result is a plain port, not an optional: 443 is used as there
        // is neither an override nor a default.
        QCOMPARE(Endpoints::port(TestNoDefault, 443), quint16(443));
        qputenv(TestNoDefault.variable, "8443");
        QCOMPARE(Endpoints::port(TestNoDefault), std::optional<quint16>(8443));
        qunsetenv(TestNoDefault.variable);
    }

    // Every default of the program parses as its own kind.
    void defaultsParse_data()
    {
        // The rows point at the entries themselves. A new endpoint is covered once it gets a row
        // here; nothing collects them.
        QTest::addColumn<const Endpoint *>("entry");
        QTest::newRow("WagoUdpPort") << &Endpoints::WagoUdpPort;
        QTest::newRow("WagoModbusPort") << &Endpoints::WagoModbusPort;
        QTest::newRow("WagoFtpPort") << &Endpoints::WagoFtpPort;
        QTest::newRow("WagoHost") << &Endpoints::WagoHost;
        QTest::newRow("DiscoveryAddress") << &Endpoints::DiscoveryAddress;
        QTest::newRow("DiscoveryPort") << &Endpoints::DiscoveryPort;
        QTest::newRow("ImageListUrl") << &Endpoints::ImageListUrl;
        QTest::newRow("MqttBrokerPort") << &Endpoints::MqttBrokerPort;
        QTest::newRow("MqttZigbeeBrokerHost") << &Endpoints::MqttZigbeeBrokerHost;
    }

    void defaultsParse()
    {
        QFETCH(const Endpoint *, entry);
        // A fallback can be null, as in TestNoDefault. This stops such a row before the pointer is
        // turned into text.
        QVERIFY(entry->fallback);
        QVERIFY2(Endpoints::isValid(entry->kind, QString::fromLatin1(entry->fallback)), entry->name);
    }
};

QTEST_GUILESS_MAIN(TestEndpoints)
#include "tst_endpoints.moc"

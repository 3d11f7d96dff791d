// The panel's configuration image: the JSON of the settings, CRC-32 and the exact
// image bytes, checked against values computed here independently.

#include "flasher/core/configimage.h"

#include <QTest>

namespace {

// Bit by bit, without a table: the reference the table-driven routine must match.
quint32 referenceCrc(const QByteArray &data)
{
    // The register starts with all bits set and is inverted at the end, so empty data gives
    // ~0xFFFFFFFF = 0, the value crcKnownValues expects.
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : data) {
        // The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which
        // would also flip the upper 24 bits of the register.
        crc ^= static_cast<quint8>(c);
        // For each bit, 0u - (crc & 1u) is all ones when the lowest bit is set and zero otherwise,
        // so the polynomial is mixed in only in the first case, without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Builds the image by hand: the four letters, the bytes 1 and 0, the JSON length in two bytes, the
// CRC in four, then the JSON and a fill of 0xFF up to size. The JSON must be at most 65535 bytes
// long and fit in size together with the 12 bytes before it; the function does not check this.
QByteArray expectedImage(const QByteArray &json, int size)
{
    const quint32 crc = referenceCrc(json);
    QByteArray image("HAVR");
    // Numbers are split by hand, lowest byte first, so the result does not depend on the host's
    // byte order. A JSON of 26 bytes gives 1a 00, and the CRC 0x74F8A8A5 gives a5 a8 f8 74.
    const unsigned char header[] = {1, 0, static_cast<unsigned char>(json.size() & 0xFF),
                                    static_cast<unsigned char>(json.size() >> 8),
                                    static_cast<unsigned char>(crc), static_cast<unsigned char>(crc >> 8),
                                    static_cast<unsigned char>(crc >> 16), static_cast<unsigned char>(crc >> 24)};
    image.append(reinterpret_cast<const char *>(header), sizeof header);
    image.append(json);
    // The fill is counted from what has been appended so far, so this must stay the last step.
    image.append(size - image.size(), char(0xFF));
    return image;
}

} // namespace

// The tests build on each other: the CRC is checked against fixed values and the bitwise
// reference, the JSON against literal texts, and then whole images against expectedImage, which
// uses that reference CRC and the JSON from toJson.
class TestConfigImage : public QObject
{
    Q_OBJECT

private slots:
    void crcKnownValues()
    {
        // This is the usual check value of CRC-32 for the nine digits.
        QCOMPARE(crc32(QByteArray("123456789")), 0xCBF43926u);
        QCOMPARE(crc32(QByteArray()), 0u);
        QCOMPARE(crc32(QByteArray("{}")), 0xA3A6BF43u);
        QByteArray all;
        // As 7 is odd, i * 7 + 3 runs through all 256 byte values before it repeats, so 1024 steps
        // give each value four times, including those that are negative in a signed char.
        for (int i = 0; i < 1024; ++i)
            all.append(char(i * 7 + 3));
        QCOMPARE(crc32(all), referenceCrc(all));
    }

    void json_data()
    {
        // Each row sets at most one field, given by name and text, on a default configuration. An
        // empty field name changes nothing.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("discovery");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("defaults") << "" << "" << true << QByteArray("{}");
        // A value equal to the default is left out of the JSON, so an untouched configuration
        // gives just {}.
        QTest::newRow("dhcp not written") << "ipMode" << "dhcp" << true << QByteArray("{}");
        QTest::newRow("static") << "ipMode" << "static" << true << QByteArray(R"({"ip_mode":"static"})");
        QTest::newRow("ethernet not written") << "networkInterface" << "ethernet" << true << QByteArray("{}");
        // The comparison with the default is exact. The capital E makes this a different value, so
        // it is written as it stands.
        QTest::newRow("Ethernet is written") << "networkInterface" << "Ethernet" << true
                                             << QByteArray(R"({"network_interface":"Ethernet"})");
        QTest::newRow("pass phrase keeps blanks") << "wifiPassword" << " pass " << true
                                                  << QByteArray(R"({"wifi_password":" pass "})");
        // The é is written as its two UTF-8 bytes c3 a9, not as an escape, while the quotes in the
        // text are escaped with a backslash.
        QTest::newRow("non-ASCII as UTF-8") << "wifiSsid" << "Café \"1\"" << true
                                            << QByteArray("{\"wifi_ssid\":\"Caf\xc3\xa9 \\\"1\\\"\"}");
        // The mode is still the default here; the address is written because it was set.
        QTest::newRow("static fields whatever the mode") << "staticIp" << "10.0.0.7" << true
                                                         << QByteArray(R"({"static_ip":"10.0.0.7"})");
        // Server settings are left out while discovery is on; the next row has the same host with
        // discovery off and expects it to be written.
        QTest::newRow("host with discovery") << "serverHost" << "10.0.0.5" << true << QByteArray("{}");
        QTest::newRow("host") << "serverHost" << "10.0.0.5" << false << QByteArray(R"({"server_host":"10.0.0.5"})");
        QTest::newRow("default port") << "serverPort" << "5454" << false << QByteArray("{}");
        // Zero is not treated as "not set": it differs from the default 5454 and is therefore
        // written.
        QTest::newRow("port 0") << "serverPort" << "0" << false << QByteArray(R"({"server_port":0})");
        QTest::newRow("ssl") << "serverSsl" << "true" << false << QByteArray(R"({"server_ssl":true})");
        QTest::newRow("ssl with discovery") << "serverSsl" << "true" << true << QByteArray("{}");
    }

    void json()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(bool, discovery);
        QFETCH(QByteArray, json);
        DeviceConfig c;
        c.autoDiscovery = discovery;
        if (field == QLatin1String("ipMode")) c.ipMode = value;
        if (field == QLatin1String("networkInterface")) c.networkInterface = value;
        if (field == QLatin1String("wifiPassword")) c.wifiPassword = value;
        if (field == QLatin1String("wifiSsid")) c.wifiSsid = value;
        if (field == QLatin1String("staticIp")) c.staticIp = value;
        if (field == QLatin1String("serverHost")) c.serverHost = value;
        if (field == QLatin1String("serverPort")) c.serverPort = value.toInt();
        // The text of the row is not read for this field; naming it is enough to switch it on.
        if (field == QLatin1String("serverSsl")) c.serverSsl = true;
        QCOMPARE(c.toJson(), json);
    }

    void keysInByteOrder()
    {
        // Each of the eleven keys gets a value that is written, and discovery is off so that the
        // server keys appear too. The fields are set in the reverse of the expected key order.
        DeviceConfig c;
        c.autoDiscovery = false;
        c.wifiSsid = QStringLiteral("s");
        c.wifiPassword = QStringLiteral("p");
        c.staticMask = QStringLiteral("255.255.255.0");
        c.staticIp = QStringLiteral("10.0.0.9");
        c.staticGateway = QStringLiteral("10.0.0.1");
        c.staticDns = QStringLiteral("10.0.0.2");
        c.serverSsl = true;
        c.serverPort = 443;
        c.serverHost = QStringLiteral("h");
        c.networkInterface = QStringLiteral("wifi");
        c.ipMode = QStringLiteral("static");
        // The order is that of the key texts, so static_dns comes before static_gateway and
        // static_ip. The port is a bare number and the switch a bare true, without quotes.
        QCOMPARE(c.toJson(), QByteArray(R"({"ip_mode":"static","network_interface":"wifi","server_host":"h",)"
                                        R"("server_port":443,"server_ssl":true,"static_dns":"10.0.0.2",)"
                                        R"("static_gateway":"10.0.0.1","static_ip":"10.0.0.9",)"
                                        R"("static_mask":"255.255.255.0","wifi_password":"p","wifi_ssid":"s"})"));
    }

    void imageBytes()
    {
        DeviceConfig c;
        c.autoDiscovery = false;
        c.serverHost = QStringLiteral("10.0.0.5");
        const QByteArray image = buildConfigImage(c, 65536);
        QCOMPARE(image.size(), 65536);
        // The worked example: length 0x1a, CRC a5 a8 f8 74.
        QCOMPARE(image.left(12), QByteArray::fromHex("4841565201001a00a5a8f874"));
        // The JSON starts after 4 + 2 + 2 + 4 = 12 bytes and is 26 bytes long.
        QCOMPARE(image.mid(12, 26), QByteArray(R"({"server_host":"10.0.0.5"})"));
        QCOMPARE(image, expectedImage(c.toJson(), 65536));
        // 65536 - 12 - 26 = 65498, so the rest is fill and no byte of the header or JSON happens
        // to be 0xFF.
        QCOMPARE(image.count(char(0xFF)), 65498);
        QCOMPARE(buildConfigImage(c, 65536), image); // same record, same bytes

        const QByteArray empty = buildConfigImage(DeviceConfig(), 65536);
        QCOMPARE(empty, expectedImage("{}", 65536));
        // The CRC of {} is 0xA3A6BF43, as in crcKnownValues, stored lowest byte first.
        QCOMPARE(empty.mid(8, 4), QByteArray::fromHex("43bfa6a3"));
        QVERIFY(configImageError(DeviceConfig(), 65536).isEmpty());
    }

    void oversizeRefused_data()
    {
        QTest::addColumn<int>("ssidLength");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("refused");
        // {"wifi_ssid":"..."} is 16 bytes around the text.
        QTest::newRow("fits exactly") << 100 - 12 - 16 << 100 << false;
        // In the row before, 72 letters give 72 + 16 + 12 = 100 bytes and fill the space exactly.
        // One more letter makes 101 and must be refused.
        QTest::newRow("one byte too long") << 100 - 12 - 16 + 1 << 100 << true;
        // The JSON of 65552 bytes would fit in the 131072 given, so only the two-byte length field
        // can be the reason for the refusal.
        QTest::newRow("beyond the 16-bit length") << 0x10000 << 0x20000 << true;
        // 65519 + 16 = 65535, the highest value the length field can hold, is still accepted.
        QTest::newRow("largest length") << 0xFFFF - 16 << 0x20000 << false;
    }

    void oversizeRefused()
    {
        QFETCH(int, ssidLength);
        QFETCH(int, size);
        QFETCH(bool, refused);
        DeviceConfig c;
        // Plain ASCII letters keep one character equal to one byte, so the JSON is exactly
        // ssidLength + 16 bytes long.
        c.wifiSsid = QString(ssidLength, QLatin1Char('a'));
        // The error text and the image must agree: a refused configuration has a text and no
        // image, an accepted one has an image and no text.
        QCOMPARE(!configImageError(c, size).isEmpty(), refused);
        const QByteArray image = buildConfigImage(c, size);
        if (refused) {
            QVERIFY(image.isEmpty()); // never a wrapped length or an image past the partition
            // The message must give the actual JSON size, which is 89 for the row that is one byte
            // too long.
            QVERIFY(configImageError(c, size).contains(QString::number(c.toJson().size())));
        } else {
            QCOMPARE(image.size(), size);
            QCOMPARE(image, expectedImage(c.toJson(), size));
        }
    }
};

QTEST_GUILESS_MAIN(TestConfigImage)
#include "tst_configimage.moc"

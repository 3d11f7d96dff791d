/*
 * Serialises the panel settings as compact JSON and frames them in a binary image of a given size
 * with a checksum. buildConfigImage first asks configImageError whether the JSON fits, then writes
 * header, JSON and padding. Both obtain the JSON from toJson, which gives the same bytes for the
 * same settings, so the length checked is the length written.
 */
#include "flasher/core/configimage.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>

QByteArray DeviceConfig::toJson() const
{
    QJsonObject json;
    // Values equal to the defaults are left out: DHCP over ethernet with automatic discovery and
    // no other texts gives just {}.
    if (!ipMode.isEmpty() && ipMode != QLatin1String("dhcp"))
        json.insert(QStringLiteral("ip_mode"), ipMode);
    if (!networkInterface.isEmpty() && networkInterface != QLatin1String("ethernet"))
        json.insert(QStringLiteral("network_interface"), networkInterface);
    if (!autoDiscovery) {
        if (!serverHost.isEmpty())
            json.insert(QStringLiteral("server_host"), serverHost);
        if (serverPort != 5454)
            json.insert(QStringLiteral("server_port"), serverPort);
        if (serverSsl)
            json.insert(QStringLiteral("server_ssl"), true);
    }
    // The order of this list does not matter, because QJsonObject keeps its keys sorted. The
    // static addresses are written whenever they are filled, whatever ipMode says.
    const std::pair<const char *, const QString *> texts[] = {
        {"static_dns", &staticDns},     {"static_gateway", &staticGateway}, {"static_ip", &staticIp},
        {"static_mask", &staticMask},   {"wifi_password", &wifiPassword},   {"wifi_ssid", &wifiSsid}};
    for (const auto &text : texts)
        if (!text.second->isEmpty())
            json.insert(QLatin1String(text.first), *text.second);
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

quint32 crc32(const QByteArray &data)
{
    // Built once, on the first call; entry i is the result of shifting byte value i through eight
    // polynomial steps, so the loop below needs one lookup per byte.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data)
        crc = table[(crc ^ static_cast<quint8>(byte)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

QString configImageError(const DeviceConfig &config, int size)
{
    // Counts UTF-8 bytes, not characters, so an accented letter in a network name takes more than
    // one. An image of 4096 bytes leaves 4096 - 12 = 4084 for the JSON.
    const qint64 length = config.toJson().size();
    if (length > 0xFFFF || configImageHeaderSize + length > size)
        return QCoreApplication::translate(
                   "DialogFlashDevice",
                   "The panel settings take %1 bytes, more than the configuration partition can hold (%2 bytes). "
                   "Shorten the texts of the settings.")
            .arg(length)
            .arg(qMax(0, qMin(size - configImageHeaderSize, 0xFFFF)));
    return QString();
}

QByteArray buildConfigImage(const DeviceConfig &config, int size)
{
    if (!configImageError(config, size).isEmpty())
        return QByteArray();
    const QByteArray json = config.toJson();
    const quint32 crc = crc32(json);
    const int n = json.size();
    QByteArray image;
    image.reserve(qMax(size, 0));
    image.append("HAVR", 4);
    image.append(char(0x01));
    image.append(char(0x00));
    // Low byte first: a JSON of 300 bytes (0x012C) is written as 2C 01. The check at the top keeps
    // n within these two bytes.
    image.append(char(n & 0xFF));
    image.append(char((n >> 8) & 0xFF));
    for (int shift = 0; shift < 32; shift += 8)
        image.append(char((crc >> shift) & 0xFFu));
    image.append(json);
    // With size 4096 and a JSON of 100 bytes, 4096 - 112 = 3984 filler bytes follow; a JSON that
    // fills the image exactly gets none.
    if (size - image.size() > 0)
        image.append(size - image.size(), char(0xFF));
    return image;
}

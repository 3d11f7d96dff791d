#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// The network and server settings of a wall panel's configuration partition.
struct DeviceConfig
{
    QString networkInterface; // "ethernet" or "wifi"
    QString ipMode;           // "dhcp" or "static"
    QString staticIp;
    QString staticMask;
    QString staticGateway;
    QString staticDns;
    QString wifiSsid;
    QString wifiPassword;     // exactly as typed
    QString serverHost;
    qint32 serverPort = 5454;
    bool serverSsl = false;
    bool autoDiscovery = true; // the panel finds the server: no server fields written

    // Compact JSON, keys in byte order, each only when it says something.
    QByteArray toJson() const;
};

// CRC-32 (ISO-HDLC / IEEE 802.3): reflected 0xEDB88320, preset and final XOR all ones.
quint32 crc32(const QByteArray &data);

// Header bytes before the JSON: magic "HAVR", version, length, CRC.
constexpr int configImageHeaderSize = 12;

// Why the settings cannot be framed in an image of that size (the JSON does not fit,
// or is longer than the 16-bit length field can say); empty when they can.
QString configImageError(const DeviceConfig &config, int size);

// "HAVR", version 1, JSON length and CRC-32 (little-endian), the JSON, then 0xFF up
// to size. Settings that configImageError refuses give an empty array: an image
// with a wrapped length field, or longer than the partition, is never produced.
QByteArray buildConfigImage(const DeviceConfig &config, int size);

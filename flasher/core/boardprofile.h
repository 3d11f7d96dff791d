#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

// Key of the system the program runs on, as the board list names systems:
// "windows", "linux" or "macos".
QString currentOsKey();

// How one board is flashed.
struct FlashConfig
{
    QString tool;                     // "esptool" or "upgrade_tool"
    QString toolUrl;                  // GitHub repository of the tool (release mode)
    QMap<QString, QString> toolUrls;  // per system key: direct download address
    // Per system key: SHA-256 (hex) of the directly downloaded archive. The tool is
    // run elevated later, so a direct download must match its pinned digest.
    QMap<QString, QString> toolSha256;
    bool toolGithubRelease = false;
    bool requiresSerialPort = false;
    QStringList supportedOs;          // empty: every system
    QString unsupportedOsDocUrl;

    // Release mode: toolUrl whatever the system; else the direct address for the
    // system (key compared exactly), empty when there is none.
    QString toolUrlForOs(const QString &osKey = currentOsKey()) const;
    // Pinned digest of the direct download for the system; empty when none is pinned.
    QString toolSha256ForOs(const QString &osKey = currentOsKey()) const;
    bool hasDirectUrl(const QString &osKey = currentOsKey()) const;
};

// One board of the board list.
struct BoardProfile
{
    QString id;                  // also the prefix of its firmware release tags
    QString name;
    QString platform;            // "esp32" or "linux"
    QString configPartitionName; // file name of the configuration image in the firmware
    QString firmwareRepo;        // GitHub repository of its firmware releases
    FlashConfig flash;

    // Supported everywhere when the list is empty; else the key, in any case, is listed.
    bool isCurrentOsSupported(const QString &osKey = currentOsKey()) const;
};

// The boards of a board list file in file order; empty (with a warning line) when
// it cannot be read or parsed, empty without one when it holds no "boards" array.
std::vector<BoardProfile> loadBoardProfiles(const QString &path);

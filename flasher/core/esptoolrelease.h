#pragma once

#include <QJsonArray>
#include <QList>
#include <QString>

// The release build of the flash tool chosen for this host.
struct EsptoolAsset
{
    QString version; // the release's tag
    QString name;    // the asset's file name as published
    QString url;     // set only when every check passed
    QString sha256;  // 64 lower-case hex digits; empty when none was published
    qint64 size = 0; // set only when every check passed
    QString error;   // empty on success

    // Only a chosen, verifiable build may be downloaded.
    bool isUsable() const { return error.isEmpty() && !url.isEmpty() && !sha256.isEmpty() && size > 0; }
};

// Architecture classes of tool builds.
enum ToolArch { ArchX64 = 1, ArchArm64 = 2, ArchArm32 = 3 };

// Acceptable architecture classes for the host, best first; empty when no build fits.
QList<int> hostArchPreference(const QString &hostOs, const QString &cpuArch);

// A plain file name: not empty, not ".", no "..", no folder part, no control,
// separator, colon or invisible formatting character.
bool isSafeAssetName(const QString &name);

// "v4.8.1", "4.8.1-rc2" and "4.8" give [4, 8, 1], [4, 8, 1] and [4, 8, 0]; a text
// that does not begin with a number pair gives an empty list.
QList<int> parseToolVersion(const QString &text);

namespace EsptoolRelease {
// The archive of the newest regular release that has a build for the host (OS
// "windows", "linux" or "macos"; CPU architecture as QSysInfo names it), checked
// for an HTTPS address, a published SHA-256 and a plausible size.
EsptoolAsset pickAsset(const QJsonArray &releases, const QString &hostOs, const QString &cpuArch);

// Largest tool archive accepted, in bytes.
constexpr qint64 maxAssetSize = 268435456;
} // namespace EsptoolRelease

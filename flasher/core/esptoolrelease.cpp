/*
 * Chooses the esptool archive to download for a host from GitHub's release JSON, without any
 * network access of its own. pickAsset drops drafts and prereleases, sorts the rest by parsed
 * version, and matches asset names through classify against the list from hostArchPreference. The
 * first release with a match ends the search: if its asset fails the address, digest or size
 * check, the result is an error and no older release is tried. The address and size are filled
 * only after the last check, which isUsable relies on.
 */
#include "flasher/core/esptoolrelease.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Captures the 64 digits without the prefix; a digest of another algorithm or length does not
// match.
const QRegularExpression &digestPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^sha256:([0-9a-fA-F]{64})$"));
    return pattern;
}

const QRegularExpression &versionPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^v?(\\d+)\\.(\\d+)(?:\\.(\\d+))?"));
    return pattern;
}

// The system and architecture an asset name announces; empty system, class 0 when none.
void classify(const QString &lowerName, QString &os, int &arch)
{
    QString name = lowerName;
    // The split below cuts at "-", "." and "_" and would tear this name into "x86" and "64", so it
    // is first rewritten as one piece.
    name.replace(QLatin1String("x86-64"), QLatin1String("x64"));
    name.replace(QLatin1String("x86_64"), QLatin1String("x64"));
    static const QRegularExpression separators(QStringLiteral("[-._]"));
    const QStringList pieces = name.split(separators, Qt::SkipEmptyParts);
    // The first piece that names a system or an architecture wins, so the caller must pass os
    // empty and arch 0. "esptool-v4.8.1-win64.zip" gives the pieces esptool, v4, 8, 1, win64 and
    // zip; "win64" sets both windows and ArchX64.
    for (const QString &piece : pieces) {
        if (os.isEmpty()) {
            if (piece == QLatin1String("win") || piece == QLatin1String("windows") || piece == QLatin1String("win64"))
                os = QStringLiteral("windows");
            else if (piece == QLatin1String("linux"))
                os = QStringLiteral("linux");
            else if (piece == QLatin1String("macos") || piece == QLatin1String("darwin") || piece == QLatin1String("osx"))
                os = QStringLiteral("macos");
        }
        if (arch == 0) {
            if (piece == QLatin1String("amd64") || piece == QLatin1String("x64") || piece == QLatin1String("win64"))
                arch = ArchX64;
            else if (piece == QLatin1String("arm64") || piece == QLatin1String("aarch64"))
                arch = ArchArm64;
            else if (piece == QLatin1String("armv7") || piece == QLatin1String("armv7l") || piece == QLatin1String("armhf")
                     || piece == QLatin1String("arm32"))
                arch = ArchArm32;
        }
    }
}

// Newer first; a version that did not parse sorts after every one that did.
bool newer(const QList<int> &a, const QList<int> &b)
{
    // Two unparsed versions must compare false both ways, as the sort needs a strict ordering.
    if (a.isEmpty() || b.isEmpty())
        return !a.isEmpty() && b.isEmpty();
    // The swapped operands turn "less" into "greater". Numbers are compared, not text, so [4, 10,
    // 0] comes before [4, 9, 2].
    return std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end());
}

} // namespace

QList<int> hostArchPreference(const QString &hostOs, const QString &cpuArch)
{
    if (cpuArch == QLatin1String("x86_64") || cpuArch == QLatin1String("amd64"))
        return {ArchX64};
    if (cpuArch == QLatin1String("arm64") || cpuArch == QLatin1String("aarch64")) {
        // Windows on ARM can run x64 programs by emulation, so such a build is an acceptable
        // second choice there.
        if (hostOs == QLatin1String("windows"))
            return {ArchArm64, ArchX64};
        return {ArchArm64};
    }
    if ((cpuArch == QLatin1String("arm") || cpuArch == QLatin1String("armv7")) && hostOs == QLatin1String("linux"))
        return {ArchArm32};
    return {};
}

bool isSafeAssetName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    // Refuses a name with a folder part as this system sees it. The loop below repeats the test
    // for separators, because Qt does not treat a backslash as one on every system.
    if (QFileInfo(name).fileName() != name)
        return false;
    for (const QChar c : name) {
        const ushort code = c.unicode();
        // Formatting characters, such as a right-to-left override, can make a name look different
        // from what it is.
        if (code < 0x20 || code == 0x7F || c == QLatin1Char('/') || c == QLatin1Char(':') || c == QLatin1Char('\\')
            || c.category() == QChar::Other_Format)
            return false;
    }
    return true;
}

QList<int> parseToolVersion(const QString &text)
{
    const QRegularExpressionMatch match = versionPattern().match(text.trimmed());
    if (!match.hasMatch())
        return {};
    QList<int> version;
    for (int i = 1; i <= 3; ++i) {
        // An absent third group is an empty text, which fails to convert and counts as 0; so does
        // a number too large for an int.
        bool ok = false;
        const int value = match.captured(i).toInt(&ok, 10);
        version << (ok ? value : 0);
    }
    return version;
}

EsptoolAsset EsptoolRelease::pickAsset(const QJsonArray &releases, const QString &hostOs, const QString &cpuArch)
{
    EsptoolAsset result;
    const QList<int> preference = hostArchPreference(hostOs, cpuArch);
    if (preference.isEmpty()) {
        result.error = QCoreApplication::translate("EsptoolRelease", "No esptool build exists for this platform (%1).").arg(cpuArch);
        return result;
    }
    struct Release
    {
        QJsonObject object;
        QList<int> version;
    };
    std::vector<Release> regular;
    for (const QJsonValue &value : releases) {
        const QJsonObject release = value.toObject();
        if (release.value(QLatin1String("draft")).toBool(false) || release.value(QLatin1String("prerelease")).toBool(false))
            continue;
        regular.push_back({release, parseToolVersion(release.value(QLatin1String("tag_name")).toString())});
    }
    // The sort is stable, so releases with equal or unparsed versions keep their order from the
    // JSON.
    std::stable_sort(regular.begin(), regular.end(),
                     [](const Release &a, const Release &b) { return newer(a.version, b.version); });

    for (const Release &release : regular) {
        QJsonObject chosen;
        // -1 means no match yet; otherwise a lower rank is better, and on a tie the asset listed
        // first stays.
        int bestRank = -1;
        for (const QJsonValue &value : release.object.value(QLatin1String("assets")).toArray()) {
            const QJsonObject asset = value.toObject();
            const QString name = asset.value(QLatin1String("name")).toString();
            const QString lower = name.toLower();
            if (!(lower.endsWith(QLatin1String(".tar.gz")) || lower.endsWith(QLatin1String(".tgz"))
                  || lower.endsWith(QLatin1String(".zip")))
                || !isSafeAssetName(name))
                continue;
            QString os;
            int arch = 0;
            classify(lower, os, arch);
            if (os.isEmpty() || os != hostOs)
                continue;
            int rank;
            if (arch != 0) {
                // The rank is the position in the preference list: for [ArchArm64, ArchX64] an
                // arm64 asset gets 0, an x64 one 1, and a 32-bit ARM one gives -1 and is skipped.
                rank = preference.indexOf(arch);
                if (rank < 0)
                    continue;
            } else if (hostOs == QLatin1String("macos")) {
                // A macOS archive that names no architecture is accepted, but ranks behind any
                // that names a suitable one. On other systems such an archive is skipped.
                rank = preference.size();
            } else {
                continue;
            }
            if (bestRank < 0 || rank < bestRank) {
                bestRank = rank;
                chosen = asset;
            }
        }
        if (bestRank < 0)
            continue;

        // This release decides, whatever its asset's checks give.
        const QString tag = release.object.value(QLatin1String("tag_name")).toString();
        // Set before the checks, so a refused result still tells which release and file it
        // concerns.
        result.version = tag;
        result.name = chosen.value(QLatin1String("name")).toString();
        const QString url = chosen.value(QLatin1String("browser_download_url")).toString();
        if (!url.startsWith(QLatin1String("https://"))) {
            result.error = QCoreApplication::translate("EsptoolRelease", "Release %1 gives no HTTPS download URL for %2.").arg(tag, result.name);
            return result;
        }
        const QRegularExpressionMatch digest =
            digestPattern().match(chosen.value(QLatin1String("digest")).toString());
        if (!digest.hasMatch()) {
            result.error = QCoreApplication::translate("EsptoolRelease", "GitHub gives no SHA-256 digest for %1 (release %2): refusing to download an "
                              "unverifiable file.")
                               .arg(result.name, tag);
            return result;
        }
        result.sha256 = digest.captured(1).toLower();
        const double size = chosen.value(QLatin1String("size")).toDouble(0);
        // The negated test also catches NaN, and a missing size arrives here as 0. The last test
        // refuses a fraction such as 0.5, which would be cut to zero bytes.
        if (!(size > 0) || size > maxAssetSize || std::trunc(size) < 1) {
            result.error = QCoreApplication::translate("EsptoolRelease", "GitHub gives an unexpected size for %1 (release %2): refusing to download it.")
                               .arg(result.name, tag);
            return result;
        }
        result.size = static_cast<qint64>(std::trunc(size));
        result.url = url;
        return result;
    }
    // Reached when no release had a matching asset, an empty list included.
    result.error = QCoreApplication::translate("EsptoolRelease", "No esptool build for this platform (%1) in the latest releases.").arg(cpuArch);
    return result;
}

/*
 * Lists a board's firmware releases, keeps downloaded packages in a cache folder, and unpacks a
 * package into a temporary folder while checking it against its manifest. fetchReleases and
 * downloadFirmware share one HTTP client and report through callbacks; extractFirmware returns its
 * result directly and takes the path of a package such as downloadFirmware reports. Its steps
 * build on each other: unpack, parse the manifest, match format version and board, check the file
 * names, and only then open the binaries to compare digests.
 */
#include "flasher/core/firmwaremanager.h"

#include "flasher/core/archiveextract.h"
#include "flasher/core/github.h"
#include "flasher/core/httpclient.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <cmath>

namespace {

QString stringOf(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

qint32 integerOf(const QJsonObject &object, const char *key, qint32 fallback)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isDouble())
        return fallback;
    const double number = value.toDouble();
    // JSON numbers are doubles. A fraction such as 115200.5 or a value beyond 32 bits gives the
    // fallback, and the range is tested before the cast because converting an out-of-range double
    // is undefined.
    if (number != std::floor(number) || number < std::numeric_limits<qint32>::min()
        || number > std::numeric_limits<qint32>::max())
        return fallback;
    return qint32(number);
}

// A name the server gives that becomes part of a cache path: one plain file name.
bool isPlainFileName(const QString &name)
{
    // Backslash and colon are refused on every system, although only Windows gives them a meaning
    // in paths.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char(':'));
}

// A path inside the package: relative, every step a plain name.
bool staysInsidePackage(const QString &path)
{
    if (path.isEmpty())
        return true; // found missing later, never opened outside
    // The split keeps empty pieces, so a leading, doubled or trailing slash is refused as an empty
    // step: "/etc/x" gives "", "etc" and "x". A path like "a/../b" fails at its second step.
    const QStringList steps = path.split(QLatin1Char('/'));
    for (const QString &step : steps) {
        if (!isPlainFileName(step))
            return false;
    }
    return true;
}

} // namespace

FirmwareManifest FirmwareManifest::fromJson(const QJsonObject &root)
{
    FirmwareManifest manifest;
    // A missing or malformed version becomes 0, which extractFirmware then refuses because it
    // accepts 1 alone.
    manifest.schemaVersion = integerOf(root, "schema_version", 0);
    manifest.board = stringOf(root, "board");
    manifest.version = stringOf(root, "version");
    manifest.releaseDate = stringOf(root, "release_date");
    const QJsonObject esptool = root.value(QLatin1String("esptool")).toObject();
    manifest.chip = stringOf(esptool, "chip");
    manifest.flashMode = stringOf(esptool, "flash_mode");
    manifest.flashSize = stringOf(esptool, "flash_size");
    manifest.flashFreq = stringOf(esptool, "flash_freq");
    manifest.baudrate = integerOf(esptool, "baudrate", 921600);
    manifest.before = stringOf(esptool, "before");
    manifest.after = stringOf(esptool, "after");
    const QJsonArray binaries = root.value(QLatin1String("binaries")).toArray();
    for (const QJsonValue &entry : binaries) {
        // Entries that are not objects are dropped, while an object with missing fields is kept
        // with empty texts.
        if (!entry.isObject())
            continue;
        const QJsonObject object = entry.toObject();
        manifest.binaries.append(FirmwareBinary{stringOf(object, "filename"), stringOf(object, "offset"),
                                                stringOf(object, "checksum_sha256"),
                                                stringOf(object, "checksum_md5")});
    }
    return manifest;
}

FirmwareManager::FirmwareManager(QObject *parent)
    : QObject(parent)
    , m_httpClient(new HttpClient(this))
{
    // The client is a child of this object and is deleted with it; its progress signal is passed
    // on unchanged.
    connect(m_httpClient, &HttpClient::downloadProgress, this, &FirmwareManager::downloadProgress);
}

QString FirmwareManager::firmwareDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/firmware");
}

void FirmwareManager::fetchReleases(const BoardProfile &board, ReleasesCallback callback)
{
    // The path brings its own leading slash, so none is added after "/repos"; a trailing one is
    // cut to avoid a double slash. An address ending in "/owner/panel/" gives
    // "/repos/owner/panel/releases".
    QString repoPath = QUrl(board.firmwareRepo).path(QUrl::FullyDecoded);
    if (repoPath.endsWith(QLatin1Char('/')))
        repoPath.chop(1);
    const QUrl url(GitHub::apiBase() + QStringLiteral("/repos") + repoPath + QStringLiteral("/releases"));

    // The board and the callback are held by value, so the handler does not depend on the caller's
    // objects still existing when the answer comes.
    m_httpClient->getJson(url, [board, callback = std::move(callback)](bool ok, const QJsonDocument &document) {
        if (!ok) {
            callback(false, {});
            return;
        }
        QList<FirmwareRelease> releases;
        // An answer that is not a JSON array reads as an empty one, so the caller gets success
        // with no releases.
        const QJsonArray answer = document.array();
        for (const QJsonValue &entry : answer) {
            const QJsonObject release = entry.toObject();
            const QString tag = stringOf(release, "tag_name");
            if (!tag.startsWith(board.id))
                continue;
            QString downloadUrl;
            for (const QJsonValue &asset : release.value(QLatin1String("assets")).toArray()) {
                const QJsonObject object = asset.toObject();
                // The first asset with this ending is taken; a release without one is left out of
                // the list.
                if (stringOf(object, "name").endsWith(QLatin1String("-flash.zip"))) {
                    downloadUrl = stringOf(object, "browser_download_url");
                    break;
                }
            }
            if (downloadUrl.isEmpty())
                continue;
            // One character after the board id is skipped as the separator: id "panel7" and tag
            // "panel7-1.2.0" give the version "1.2.0".
            releases.append(FirmwareRelease{tag, tag.mid(board.id.size() + 1), stringOf(release, "published_at"),
                                            downloadUrl});
        }
        callback(true, releases);
    });
}

void FirmwareManager::downloadFirmware(const FirmwareRelease &release, DownloadCallback callback)
{
    // The tag comes from the server and names the cache file: a tag that is not a
    // plain file name would place it elsewhere.
    if (!isPlainFileName(release.tagName)) {
        qWarning() << "Refused firmware tag name:" << release.tagName;
        callback(false, QString());
        return;
    }
    const QString folder = firmwareDir();
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + release.tagName + QStringLiteral("-flash.zip");
    // A file already in the cache is used without a request. Here, as in the refusal above, the
    // callback runs before this method returns, so callers must be ready for that.
    if (QFileInfo(path).isFile()) {
        callback(true, path);
        return;
    }
    // The client writes through a temporary name: an interrupted download never
    // stands in the cache under the package's name.
    m_httpClient->download(
        QUrl(release.downloadUrl), path,
        [path, callback = std::move(callback)](bool ok) {
            if (!ok) {
                // A file left under this name would be taken for a cached package by the next
                // call.
                QFile::remove(path);
                callback(false, QString());
                return;
            }
            callback(true, path);
        },
        0);
}

bool FirmwareManager::extractFirmware(const QString &zipPath, const BoardProfile &board, FirmwareManifest &manifest,
                                      QTemporaryDir &tempDir, QString &error)
{
    // The folder belongs to the caller, and the unpacked files last only as long as it does, so it
    // must be kept until they have been used.
    if (!tempDir.isValid()) {
        error = tr("Cannot create temporary directory.");
        return false;
    }
    // Opened only to tell an unreadable file from a damaged package in the message; unpackArchive
    // gets the path and not this handle.
    QFile zip(zipPath);
    if (!zip.open(QIODevice::ReadOnly)) {
        error = tr("Cannot open firmware ZIP file.");
        return false;
    }
    zip.close();
    // The same limits and name rules as a tool archive: nothing lands outside the folder.
    if (!unpackArchive(zipPath, tempDir.path())) {
        error = tr("Cannot unpack the firmware ZIP file: it is damaged, too large or holds unsafe entries.");
        return false;
    }

    // The manifest is looked for at the top of the package only, not in its subfolders.
    QFile manifestFile(tempDir.filePath(QStringLiteral("manifest.json")));
    if (!manifestFile.open(QIODevice::ReadOnly)) {
        error = tr("Firmware ZIP does not contain manifest.json.");
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(manifestFile.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error = tr("manifest.json parse error: %1").arg(parseError.errorString());
        return false;
    }
    // The caller's manifest is overwritten before it is checked, so after a false result it may
    // hold refused data and must not be used.
    manifest = FirmwareManifest::fromJson(document.object());

    if (manifest.schemaVersion != 1) {
        error = tr("Unsupported firmware manifest version: %1").arg(manifest.schemaVersion);
        return false;
    }
    if (manifest.board != board.id) {
        error = tr("This firmware is for board \"%1\", but you selected board \"%2\".").arg(manifest.board, board.id);
        return false;
    }
    // Every binary is flashed by its name later, the unchecked ones too.
    for (const FirmwareBinary &binary : qAsConst(manifest.binaries)) {
        // All names are checked in a pass of their own, so no binary is opened before the whole
        // list has passed.
        if (!staysInsidePackage(binary.filename)) {
            error = tr("Unsafe file name in manifest.json: %1").arg(binary.filename);
            return false;
        }
    }
    for (const FirmwareBinary &binary : qAsConst(manifest.binaries)) {
        // The configuration image and binaries without a SHA-256 are skipped entirely, so success
        // does not tell that their files exist.
        if (binary.filename == board.configPartitionName || binary.checksumSha256.isEmpty())
            continue;
        const QString path = tempDir.filePath(binary.filename);
        // Empty only when the file cannot be read (an empty file has a digest too).
        const QString digest = QFileInfo(path).isFile() ? fileSha256(path) : QString();
        if (digest.isEmpty()) {
            error = tr("Missing binary file: %1").arg(binary.filename);
            return false;
        }
        // The comparison is exact and fileSha256 gives lower-case hex, so the manifest has to list
        // its digests in lower case.
        if (digest != binary.checksumSha256) {
            error = tr("Checksum mismatch for %1. Firmware may be corrupted.").arg(binary.filename);
            return false;
        }
    }
    return true;
}

void FirmwareManager::cancel()
{
    // Release lists and downloads run through the same client, so this one call serves both.
    m_httpClient->cancel();
}

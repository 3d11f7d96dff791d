/*
 * Finds the external flash tools and installs them into a cache folder, one subfolder per tool. A
 * GitHub release and a direct address differ only in how the archive, its digest and its size
 * limit are determined; both then go through installDownload, finishInstall and
 * replaceInstalledTool. The new copy is built in a ".new" folder beside the installed one and
 * swapped in by renaming, so a failed download or extraction leaves the working tool untouched.
 * Results arrive through callbacks, and one HTTP client serves queries and downloads alike.
 */
#include "flasher/core/flashtoolmanager.h"

#include "flasher/core/archiveextract.h"
#include "flasher/core/esptoolrelease.h"
#include "flasher/core/github.h"
#include "flasher/core/httpclient.h"
#include "model/appsettings.h"
#include "model/endpoints.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>

namespace {

// The setter and the getter share this key, for example "tools/esptool_path".
QString pathKey(const QString &tool)
{
    return QStringLiteral("tools/") + tool + QStringLiteral("_path");
}

// Folders usually carry the execute permission too, so the test for a regular file is needed.
bool isExecutableFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() && info.isExecutable();
}

} // namespace

FlashToolManager::FlashToolManager(QObject *parent)
    : QObject(parent)
    , m_httpClient(new HttpClient(this))
    , m_apiBaseUrl(GitHub::apiBase())
{
    connect(m_httpClient, &HttpClient::downloadProgress, this, &FlashToolManager::downloadProgress);
}

// Turns the repository address into an API query: the path "/owner/repo" becomes
// "/repos/owner/repo/releases" behind the API base. The callback gets an asset or an error text;
// callers test both the text and isUsable().
void FlashToolManager::fetchLatestAsset(const FlashConfig &config, AssetCallback callback)
{
    const QUrl repository(config.toolUrl);
    QString path = repository.path(QUrl::FullyDecoded);
    // A repository path has at least two slashes, as in "/owner/repo"; "/owner" alone is refused
    // before any request is made.
    if (repository.host() != GitHub::webHost() || path.count(QLatin1Char('/')) < 2) {
        callback(EsptoolAsset(), tr("%1 is not a GitHub repository").arg(config.tool));
        return;
    }
    // A trailing slash would otherwise give "/owner/repo//releases".
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    // The path is set as a path: nothing in it can become a query of its own.
    QUrl query(m_apiBaseUrl);
    query.setPath(query.path(QUrl::FullyDecoded) + QStringLiteral("/repos") + path + QStringLiteral("/releases"),
                  QUrl::DecodedMode);
    // Asks for several releases, so that pickAsset has older ones to look at besides the newest.
    query.setQuery(QStringLiteral("per_page=5"));

    m_httpClient->getJson(
        query,
        [this, callback = std::move(callback)](bool ok, const QJsonDocument &document) {
            if (!ok) {
                const int status = m_httpClient->lastHttpStatus();
                // GitHub answers with these two codes when a client has used up its request quota,
                // so the user is told to wait rather than to look for a network fault.
                if (status == 403 || status == 429)
                    callback(EsptoolAsset(), tr("GitHub refused the request (HTTP %1): the API rate limit is "
                                                "probably reached, try again later.")
                                                 .arg(status));
                else
                    callback(EsptoolAsset(), tr("Cannot query GitHub releases: %1").arg(m_httpClient->lastError()));
                return;
            }
            if (!document.isArray()) {
                callback(EsptoolAsset(), tr("Unexpected answer from the GitHub releases API."));
                return;
            }
            const EsptoolAsset asset =
                EsptoolRelease::pickAsset(document.array(), currentOsKey(), QSysInfo::currentCpuArchitecture());
            callback(asset, asset.error);
        },
        QByteArrayLiteral("application/vnd.github+json"));
}

// A GitHub release takes precedence when a direct address is configured as well. The callback's
// text is the executable's path on success and the reason on failure, which can be empty.
void FlashToolManager::downloadTool(const FlashConfig &config, ToolCallback callback)
{
    if (config.toolGithubRelease) {
        downloadToolGithub(config, std::move(callback));
    } else if (config.hasDirectUrl()) {
        downloadToolDirect(config, std::move(callback));
    } else {
        qWarning().noquote() << "No download URL available for tool:" << config.tool;
        callback(false, QString());
    }
}

void FlashToolManager::downloadToolGithub(const FlashConfig &config, ToolCallback callback)
{
    // The asset is chosen by EsptoolRelease, so other tools cannot take this way even if they are
    // marked as GitHub releases.
    if (config.tool != QLatin1String("esptool")) {
        callback(false, tr("Automatic download is not supported for %1").arg(config.tool));
        return;
    }
    fetchLatestAsset(config, [this, config, callback](const EsptoolAsset &asset, const QString &error) {
        // The text can be empty when an asset is merely unusable; FlashRun::onToolDownloaded then
        // shows its general hint.
        if (!error.isEmpty() || !asset.isUsable()) {
            callback(false, error);
            return;
        }
        installAsset(config, asset, callback);
    });
}

void FlashToolManager::installAsset(const FlashConfig &config, const EsptoolAsset &asset, ToolCallback callback)
{
    // The name comes from the API's answer and is joined to the staging path later, so it is
    // checked before any file is touched.
    if (!isSafeAssetName(asset.name)) {
        callback(false, tr("Refusing the unsafe asset name %1").arg(asset.name));
        return;
    }
    // Capped at the size GitHub published: a longer body is not this build.
    installDownload(
        InstallSource{config.tool, asset.name, QUrl(asset.url), asset.size, asset.sha256,
                      tr("Checksum mismatch for %1: the download does not match the digest published by GitHub.")
                          .arg(asset.name),
                      asset.version, true, false},
        std::move(callback));
}

void FlashToolManager::downloadToolDirect(const FlashConfig &config, ToolCallback callback)
{
    const QString address = config.toolUrlForOs();
    if (address.isEmpty() || !address.startsWith(QLatin1String("https://"))) {
        // The form asked to download it: the user is told why nothing came.
        qWarning().noquote() << "No direct download URL for tool:" << config.tool;
        callback(false, tr("No direct download URL for tool: %1").arg(config.tool));
        return;
    }
    const QUrl url(address);
    const QString name = url.fileName(QUrl::FullyDecoded);
    // The name becomes a path in the staging folder.
    if (!isSafeAssetName(name)) {
        callback(false, tr("Refusing the unsafe asset name %1").arg(name));
        return;
    }
    // Nothing published checks this download: it stays on the address's own host
    // over https, and its digest is shown before the tool first runs. A digest
    // pinned at build time must match.
    const QString pinned = config.toolSha256ForOs().trimmed().toLower();
    const qint64 maxBytes = Endpoints::count(Endpoints::ToolDownloadMaxBytes).value_or(EsptoolRelease::maxAssetSize);
    // The address stands in for a version number. Its file may fail to be written without stopping
    // the install, because updateCachedTool leaves tools without GitHub releases alone.
    installDownload(InstallSource{config.tool, name, url, maxBytes, pinned,
                                  tr("Checksum mismatch for %1: the download does not match the configured digest.")
                                      .arg(name),
                                  address, false, true},
                    std::move(callback));
}

// The staging folder, such as "esptool.new", lies beside the final one, so the last step is a
// rename within one folder and not a copy.
void FlashToolManager::installDownload(const InstallSource &source, ToolCallback callback)
{
    const QString staging = toolsDir() + QLatin1Char('/') + source.tool + QStringLiteral(".new");
    QDir(staging).removeRecursively();
    // Checks that the removal really worked: files left by an interrupted install would otherwise
    // end up in the new copy.
    if (QFileInfo::exists(staging) || !QDir().mkpath(staging)) {
        callback(false, tr("Cannot clear the staging folder %1").arg(staging));
        return;
    }
    const QString archive = staging + QLatin1Char('/') + source.archiveName;
    // Cleared up front, so that after a failed download lastDownload() does not report the
    // previous archive.
    m_lastDownload = DownloadedArchive();
    // The callback captures the source by value, because the caller's object is a temporary that
    // is gone by the time the download ends.
    m_httpClient->download(
        source.url, archive,
        [this, source, staging, archive, callback = std::move(callback)](bool ok) {
            if (!ok) {
                QDir(staging).removeRecursively();
                callback(false, m_httpClient->lastError());
                return;
            }
            const QString digest = fileSha256(archive);
            if (!source.sha256.isEmpty() && digest != source.sha256) {
                QDir(staging).removeRecursively();
                callback(false, source.mismatchText);
                return;
            }
            qInfo().noquote() << "Downloaded flash tool archive:" << source.archiveName << "SHA-256:" << digest;
            // Stored before finishInstall, whose callback may read it: FlashRun::onToolDownloaded
            // takes the digest from there.
            m_lastDownload = {source.archiveName, digest};
            finishInstall(source, staging, archive, callback);
        },
        source.maxBytes, source.sameHostOnly ? HttpClient::Redirects::SameHostHttps : HttpClient::Redirects::StaySecure);
}

// Works on a verified archive in the staging folder and makes the swap its last step. Until then a
// failure only costs the staging folder, which is removed before the callback runs.
void FlashToolManager::finishInstall(const InstallSource &source, const QString &staging, const QString &archive,
                                     const ToolCallback &callback)
{
    const QString &tool = source.tool;
    const ArchiveLimits limits = ArchiveLimits::configured();
    const QString executable = extractArchive(archive, staging, tool, limits);
    // Removed whether or not the extraction worked, as the whole staging folder becomes the
    // installed tool and would carry the archive along.
    QFile::remove(archive);
    if (executable.isEmpty()) {
        QDir(staging).removeRecursively();
        callback(false, tr("Cannot extract %1").arg(source.archiveName));
        return;
    }
    QSaveFile versionFile(staging + QStringLiteral("/version.txt"));
    const QByteArray versionText = source.version.toUtf8();
    const bool written = versionFile.open(QIODevice::WriteOnly) && versionFile.write(versionText) == versionText.size()
        && versionFile.commit();
    // For a GitHub tool a missing version file is fatal: with no known version, the next check
    // would offer the same release again.
    if (!written && source.versionRequired) {
        QDir(staging).removeRecursively();
        callback(false, tr("Cannot write the tool version file"));
        return;
    }
    const QString target = toolsDir() + QLatin1Char('/') + tool;
    QString error;
    if (!replaceInstalledTool(target, staging, &error)) {
        QDir(staging).removeRecursively();
        callback(false, error);
        return;
    }
    // Moves the path from the staging folder to the target: "tools/esptool.new/esptool" loses its
    // first 17 characters, and the remaining "/esptool" is appended to "tools/esptool".
    callback(true, target + executable.mid(staging.size()));
}

// Calls ask only for a newer release that was not declined before. The done callback gets true and
// the new path after an install, otherwise false and the path found at the start. Its error text
// is set only when an accepted update failed to install.
void FlashToolManager::updateCachedTool(const FlashConfig &config, AskCallback ask, UpdateDoneCallback done)
{
    const QString path = findTool(config.tool);
    // The closing slash matters: without it a neighbouring folder such as "tools2" would count as
    // part of the cache.
    const QString cache = QDir::fromNativeSeparators(toolsDir()) + QLatin1Char('/');
    // A tool the user chose or one from the search path is theirs to update.
    if (!config.toolGithubRelease || config.tool != QLatin1String("esptool") || path.isEmpty()
        || !QDir::fromNativeSeparators(path).startsWith(cache)) {
        done(false, path, QString());
        return;
    }
    const QString installed = installedVersion(config.tool);
    fetchLatestAsset(config, [this, config, path, installed, ask = std::move(ask),
                              done = std::move(done)](const EsptoolAsset &asset, const QString &error) {
        // A failed check is logged but passed on without an error, so a computer that cannot reach
        // GitHub can still flash with the tool it has.
        if (!error.isEmpty() || !asset.isUsable()) {
            qWarning().noquote() << "Tool update check failed:" << error;
            done(false, path, QString());
            return;
        }
        if (!isNewerVersion(asset.version, installed)) {
            done(false, path, QString());
            return;
        }
        // Stores the one version the user declined, not a general refusal: after a no to 5.0 the
        // question stays away for 5.0 but returns with 5.1.
        const QString declinedKey = QStringLiteral("tools/") + config.tool + QStringLiteral("_declined_version");
        if (AppSettings::instance()->value(declinedKey).toString() == asset.version) {
            done(false, path, QString());
            return;
        }
        if (!ask(asset.version, installed)) {
            AppSettings::instance()->setValue(declinedKey, asset.version);
            done(false, path, QString());
            return;
        }
        installAsset(config, asset, [path, done](bool ok, const QString &text) {
            if (ok) {
                done(true, text, QString());
                return;
            }
            qWarning().noquote() << "Tool update failed:" << text;
            done(false, path, text);
        });
    });
}

// The release query and the archive download use the same client, so this one call stops either.
void FlashToolManager::cancel()
{
    m_httpClient->cancel();
}

QString FlashToolManager::toolsDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/tools");
}

// The first match wins: the path the user configured, then the cached copy, then the search path.
// A configured path that no longer leads to an executable is passed over without an error, and an
// empty result means the tool was not found.
QString FlashToolManager::findTool(const QString &tool)
{
    const QString configured = configuredToolPath(tool);
    if (!configured.isEmpty() && isExecutableFile(configured))
        return QFileInfo(configured).absoluteFilePath();
    const QString cached = toolsDir() + QLatin1Char('/') + tool + QLatin1Char('/') + toolExecutableName(tool);
    if (isExecutableFile(cached))
        return QFileInfo(cached).absoluteFilePath();
    return findInPath(tool);
}

QString FlashToolManager::findInPath(const QString &tool)
{
    // Empty entries are dropped, because an empty folder name would turn into "/esptool" in the
    // root folder. The fixed folders come last, so PATH has the first say.
    QStringList folders = qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    folders << QStringLiteral("/usr/local/bin") << QStringLiteral("/usr/bin")
            << QDir::homePath() + QStringLiteral("/.local/bin");
    const QString name = toolExecutableName(tool);
    for (const QString &folder : folders) {
        const QString candidate = folder + QLatin1Char('/') + name;
        if (isExecutableFile(candidate))
            return QFileInfo(candidate).absoluteFilePath();
    }
    return {};
}

// Storing an empty path undoes the choice, since findTool skips an empty setting.
void FlashToolManager::setToolPath(const QString &tool, const QString &path)
{
    AppSettings::instance()->setValue(pathKey(tool), path);
}

QString FlashToolManager::configuredToolPath(const QString &tool)
{
    return AppSettings::instance()->value(pathKey(tool)).toString();
}

// Empty when the file is missing or cannot be opened; isNewerVersion then treats any readable
// release version as newer.
QString FlashToolManager::installedVersion(const QString &tool)
{
    QFile file(toolsDir() + QLatin1Char('/') + tool + QStringLiteral("/version.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

// A candidate that cannot be parsed is never offered, while an unreadable installed version counts
// as outdated.
bool FlashToolManager::isNewerVersion(const QString &candidate, const QString &installed)
{
    const QList<int> next = parseToolVersion(candidate);
    if (next.isEmpty())
        return false;
    const QList<int> current = parseToolVersion(installed);
    if (current.isEmpty())
        return true;
    // The lists compare number by number: [4, 10] is newer than [4, 9], where a comparison of the
    // texts would say the opposite. If one list is the start of the other, the longer one is
    // newer.
    return next > current;
}

bool FlashToolManager::renamePath(const QString &from, const QString &to)
{
    return QDir().rename(from, to);
}

// Swaps the folders in two renames: the installed copy moves to ".old", then staging takes its
// place. The backup is deleted only after the second rename has worked, so one complete copy
// exists at every moment. On failure error, which may be null, receives the text, and the caller
// removes the staging folder.
bool FlashToolManager::replaceInstalledTool(const QString &target, const QString &staging, QString *error)
{
    const QString old = target + QStringLiteral(".old");
    auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    if (QFileInfo::exists(old)) {
        if (QFileInfo::exists(target)) {
            QDir(old).removeRecursively(); // a leftover backup
        } else if (!renamePath(old, target)) {
            // A swap that stopped half-way: the backup is the installed copy.
            return fail(tr("The previous tool is in %1 and could not be put back into %2.").arg(old, target));
        }
    }
    // False on a first install: there is nothing to move aside and nothing to restore. Otherwise
    // the old folder has to go first, since a rename does not replace a folder that has files in
    // it.
    const bool hadTarget = QFileInfo::exists(target);
    if (hadTarget && !renamePath(target, old))
        return fail(tr("Cannot replace the installed tool in %1").arg(target));
    if (renamePath(staging, target)) {
        QDir(old).removeRecursively();
        return true;
    }
    // The condition itself does the restoring: with a previous copy, renamePath puts it back as
    // part of the test. Only if that fails too does the last message name the backup folder, and
    // the next call starts by trying to move it back.
    if (!hadTarget || renamePath(old, target))
        return fail(tr("Cannot install the tool into %1").arg(target));
    return fail(tr("Cannot install the tool into %1, and the previous one could not be put back: it is in %2.")
                    .arg(target, old));
}

#pragma once

#include "flasher/core/boardprofile.h"
#include "flasher/core/esptoolrelease.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class HttpClient;

// Provides the external flash program of a board: where it is (the user's own path,
// the tool cache, the search path), which version the cache holds, and fetching it
// (GitHub release or direct address), verified, into the cache.
//
// Every operation returns at once and calls its callback exactly once on this
// object's thread, unless the manager is destroyed first.
class FlashToolManager : public QObject
{
    Q_OBJECT
public:
    using AssetCallback = std::function<void(const EsptoolAsset &asset, const QString &error)>;
    // ok, then the installed executable's path or an error text (which may be empty).
    using ToolCallback = std::function<void(bool ok, const QString &text)>;
    using AskCallback = std::function<bool(const QString &latest, const QString &installed)>;
    using UpdateDoneCallback = std::function<void(bool updated, const QString &path, const QString &error)>;

    explicit FlashToolManager(QObject *parent = nullptr);

    // The newest suitable release build of the config's GitHub-released tool.
    void fetchLatestAsset(const FlashConfig &config, AssetCallback callback);
    void downloadTool(const FlashConfig &config, ToolCallback callback);
    void downloadToolGithub(const FlashConfig &config, ToolCallback callback);
    void downloadToolDirect(const FlashConfig &config, ToolCallback callback);
    // Downloads, verifies and installs one release build.
    void installAsset(const FlashConfig &config, const EsptoolAsset &asset, ToolCallback callback);
    // Offers a newer release of a tool this manager installed from GitHub.
    void updateCachedTool(const FlashConfig &config, AskCallback ask, UpdateDoneCallback done);
    // Aborts the running transfer; its operation fails with "Cancelled".
    void cancel();

    HttpClient *httpClient() const { return m_httpClient; }

    // The archive of the last download that passed its checks, and its SHA-256;
    // empty while a download runs.
    struct DownloadedArchive
    {
        QString name;
        QString sha256;
    };
    DownloadedArchive lastDownload() const { return m_lastDownload; }

    // The tool cache root: the application's data folder + "/tools".
    static QString toolsDir();

    // Absolute path of the tool's executable, or empty.
    static QString findTool(const QString &tool);
    static QString findInPath(const QString &tool);
    static void setToolPath(const QString &tool, const QString &path);
    static QString configuredToolPath(const QString &tool);
    // The trimmed "version.txt" of the cached copy; empty when it cannot be read.
    static QString installedVersion(const QString &tool);
    // True when the candidate parses and is above the installed version (or that
    // one does not parse).
    static bool isNewerVersion(const QString &candidate, const QString &installed);

    // Swaps the staging folder in as the installed copy; the previous copy waits in
    // target + ".old" until the swap has succeeded and is put back when it fails.
    bool replaceInstalledTool(const QString &target, const QString &staging, QString *error);

signals:
    void downloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);

protected:
    // Every rename of an installation goes through here.
    virtual bool renamePath(const QString &from, const QString &to);

private:
    // One archive to fetch into tool + ".new", check against its digest and install.
    struct InstallSource
    {
        QString tool;
        QString archiveName;
        QUrl url;
        qint64 maxBytes = 0;
        QString sha256; // empty: nothing published or pinned to check against
        QString mismatchText;
        QString version;      // goes into "version.txt"
        bool versionRequired; // a version file that cannot be written fails the installation
        bool sameHostOnly;    // redirects only to https on the address's own host
    };
    void installDownload(const InstallSource &source, ToolCallback callback);
    // Extracts the checked archive, writes "version.txt" and swaps the copy in.
    void finishInstall(const InstallSource &source, const QString &staging, const QString &archive,
                       const ToolCallback &callback);

    HttpClient *m_httpClient;
    QString m_apiBaseUrl;
    DownloadedArchive m_lastDownload;
};

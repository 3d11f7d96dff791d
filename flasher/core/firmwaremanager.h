#pragma once

#include "flasher/core/boardprofile.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class HttpClient;
class QTemporaryDir;

// One firmware release of a board's repository.
struct FirmwareRelease
{
    QString tagName;
    QString version;     // tagName without the board's id and the character after it
    QString publishedAt;
    QString downloadUrl; // the release's first "-flash.zip" asset
};

// One file of a firmware package to flash.
struct FirmwareBinary
{
    QString filename; // path inside the package
    QString offset;   // exactly as the manifest writes it
    QString checksumSha256;
    QString checksumMd5; // carried along, never checked
};

// The "manifest.json" of a firmware package.
struct FirmwareManifest
{
    qint32 schemaVersion = 0;
    QString board;
    QString version;
    QString releaseDate;
    QString chip;
    QString flashMode;
    QString flashSize;
    QString flashFreq;
    qint32 baudrate = 921600;
    QString before;
    QString after;
    QList<FirmwareBinary> binaries;

    static FirmwareManifest fromJson(const QJsonObject &root);
};

// The wall-panel firmware: the board's release list, package downloads into the
// firmware cache and the unpacking and checks of a package.
class FirmwareManager : public QObject
{
    Q_OBJECT
public:
    using ReleasesCallback = std::function<void(bool ok, const QList<FirmwareRelease> &releases)>;
    using DownloadCallback = std::function<void(bool ok, const QString &path)>;

    explicit FirmwareManager(QObject *parent = nullptr);

    void fetchReleases(const BoardProfile &board, ReleasesCallback callback);
    // Answers at once from the cache when the package is there already.
    void downloadFirmware(const FirmwareRelease &release, DownloadCallback callback);
    // Unpacks the package into tempDir and checks board and binaries; false with a
    // user text in error. manifest holds the package's values once it was read.
    bool extractFirmware(const QString &zipPath, const BoardProfile &board, FirmwareManifest &manifest,
                         QTemporaryDir &tempDir, QString &error);
    void cancel();

    static QString firmwareDir();
    HttpClient *httpClient() const { return m_httpClient; }

signals:
    void downloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);

private:
    HttpClient *m_httpClient;
};

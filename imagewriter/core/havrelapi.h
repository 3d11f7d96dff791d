#pragma once

#include <QJsonArray>
#include <QObject>
#include <QString>

#include <functional>

class NetworkRequest;
class QNetworkAccessManager;

// The checksum of a file: BLAKE2b-256, lower-case hex; empty when the file
// cannot be read.
QString hashFileBlake2b(const QString &path);

// Client of the image download service: lists the published images and
// downloads one, checked by its BLAKE2b digest, into the download folder.
class HavrelApi : public QObject
{
    Q_OBJECT
public:
    using ListCallback = std::function<void(bool ok, QJsonArray images)>;
    using DownloadCallback = std::function<void(bool ok, QString path)>;
    using HashCallback = std::function<void(QString hash)>;

    explicit HavrelApi(QNetworkAccessManager *manager = nullptr, QObject *parent = nullptr);

    QString apiBase() const { return m_apiBase; }
    // The folder downloads go to; created when it is missing.
    static QString downloadFolder();

    void getImageList(ListCallback callback);
    NetworkRequest *downloadImage(const QString &url, const QString &checksum, DownloadCallback callback);
    void calcHash(const QString &path, HashCallback callback);

signals:
    void downloadProgress(qlonglong bytesRead, qlonglong totalBytes);

private:
    QNetworkAccessManager *m_networkManager;
    QString m_apiBase;
};

/*
 * Fetches the image catalogue as JSON and downloads single images into a local folder. A download
 * first hashes whatever file already has the target name and skips the network when the digest
 * matches; otherwise it fetches the file and hashes it again before reporting success. Hashing
 * runs on a worker thread and the steps are chained by signals, so results arrive through
 * callbacks and the calling thread needs a running event loop.
 */
#include "havrelapi.h"

#include "blake2digest.h"
#include "endpoints.h"
#include "networkrequest.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFutureWatcher>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <QtConcurrent>

namespace {

// What it did, off in a normal run: QT_LOGGING_RULES="havrel.machinecreator.catalogue.debug=true" shows it.
Q_LOGGING_CATEGORY(lcTrace, "havrel.machinecreator.catalogue", QtInfoMsg)

} // namespace

QString hashFileBlake2b(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    Blake2bDigest digest;
    // The file passes through one fixed block, so memory use does not grow with the image.
    QByteArray block(10240, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(block.data(), block.size());
        if (n < 0)
            return QString(); // a read error matches no checksum
        if (n == 0)
            break;
        digest.add(block.constData(), size_t(n));
    }
    return digest.hex();
}

// A manager passed in is only borrowed; one created here is a child and goes with this object. The
// address is read once, so a later change of the environment does not reach this instance.
HavrelApi::HavrelApi(QNetworkAccessManager *manager, QObject *parent)
    : QObject(parent)
    , m_networkManager(manager ? manager : new QNetworkAccessManager(this))
    , m_apiBase(ImageWriterEndpoints::catalogueAddress())
{
}

QString HavrelApi::downloadFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    QDir().mkpath(folder);
    return folder;
}

void HavrelApi::getImageList(ListCallback callback)
{
    auto *request = new NetworkRequest(m_apiBase + QStringLiteral("?versions=all"), NetworkRequest::Get, this);
    request->setResultKind(NetworkRequest::Json);
    request->setNetworkManager(m_networkManager);
    request->setHeader(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    connect(request, &NetworkRequest::finishedJson, this, [request, callback](int status, const QJsonDocument &doc) {
        // The request is still emitting this signal, so it may only be deleted later.
        request->deleteLater();
        if (status != 0)
            callback(false, QJsonArray());
        else
            callback(true, doc.array());
    });
    // A request that does not start is deleted at once, and the callback then runs before
    // getImageList returns.
    if (!request->start()) {
        delete request;
        callback(false, QJsonArray());
    }
}

NetworkRequest *HavrelApi::downloadImage(const QString &url, const QString &checksum, DownloadCallback callback)
{
    auto *request = new NetworkRequest(url, NetworkRequest::Get, this);
    request->setResultKind(NetworkRequest::File);
    request->setNetworkManager(m_networkManager);
    connect(request, &NetworkRequest::downloadProgress, this, &HavrelApi::downloadProgress);

    // The name comes from the service: one that names no file, or a folder
    // above the download folder, is refused.
    const QString fileName = url.mid(url.lastIndexOf(QLatin1Char('/')) + 1);
    // An address ending in "/" leaves an empty name here.
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String("..")) {
        qWarning() << "No file name in the image address" << url;
        // Deferred to the event loop, so that the caller holds the returned request before the
        // failure arrives.
        QTimer::singleShot(0, this, [callback] { callback(false, QString()); });
        return request;
    }
    const QString target = downloadFolder() + QLatin1Char('/') + fileName;
    // The caller also holds this pointer and may delete the request while the old file is being
    // hashed; the guard then turns null.
    QPointer<NetworkRequest> guard(request);
    calcHash(target, [this, guard, target, checksum, callback](const QString &hash) {
        // A missing file hashes to an empty string, which would equal an empty checksum, hence the
        // separate test for existence.
        if (QFile::exists(target) && hash == checksum) {
            qCDebug(lcTrace) << "File already downloaded and checksum matches!";
            callback(true, target);
            return;
        }
        if (!guard) {
            callback(false, QString());
            return;
        }
        NetworkRequest *request = guard;
        auto *file = new QFile(target);
        request->setOutputFile(file);
        connect(request, &NetworkRequest::finished, this, [this, request, file, target, checksum, callback](int status) {
            request->deleteLater();
            // Deleting the QFile closes it and flushes its buffer; the hash below reads the file
            // by path and needs all its bytes there.
            delete file;
            if (status != 0) {
                callback(false, QString());
                return;
            }
            calcHash(target, [checksum, target, callback](const QString &hash) {
                if (hash == checksum) {
                    callback(true, target);
                } else {
                    qWarning() << "Checksum does not match!";
                    callback(false, QString());
                }
            });
        });
        if (!request->start()) {
            delete request;
            delete file;
            callback(false, QString());
        }
    });
    return request;
}

void HavrelApi::calcHash(const QString &path, HashCallback callback)
{
    auto *watcher = new QFutureWatcher<QString>;
    // Connected before setFuture, so that a hash that finishes quickly is not missed. The callback
    // runs in the watcher's thread, not on the worker.
    connect(watcher, &QFutureWatcher<QString>::finished, watcher, [watcher, callback] {
        watcher->deleteLater();
        callback(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(hashFileBlake2b, path));
}

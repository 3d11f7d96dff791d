#pragma once

#include <QObject>
#include <QString>

#include <atomic>

class QIODevice;
class UsbDisk;

// Writes one image onto one whole disk and verifies it by reading it back.
class DiskWriter : public QObject
{
    Q_OBJECT
public:
    explicit DiskWriter(QObject *parent = nullptr);

    // The image as one stream of raw bytes (plain, compressed or a tar entry),
    // or none after `error` has been emitted. The caller owns it.
    QIODevice *openImageSource(const QString &filename);

signals:
    void progress(QString status, qlonglong bytesWritten, qlonglong bytesTotal, qlonglong elapsedMs);
    void syncing();
    void finished();
    void error(QString message);

public slots:
    void writeToRemovableDevice(QString filename, UsbDisk *disk);
    void cancelWrite();

private:
    bool cancelRequested() const { return cancelPending.load(); }

    std::atomic<bool> cancelPending{false};
};

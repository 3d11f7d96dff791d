#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <atomic>

class QIODevice;
class UsbDisk;

// Where the last run spent its time, stage by stage: working and waiting for
// the stage next to it. Kept only when asked for (the benchmark), so that a
// normal run reads no clock.
struct StageTimes
{
    enum Clock {
        ReadBusy, ReadWait,   // reading the image; waiting for a free block
        HashBusy, HashWait,   // hashing; waiting for a block read
        WriteBusy, WriteWait, // writing; waiting for a block to write
        WriteRelease,         // letting a written block go
        Flush,                // the flushes while writing
        Sync,                 // the flush after the last block
        VerifyReadBusy, VerifyReadWait,
        VerifyHashBusy, VerifyHashWait,
        ClockCount
    };
    static const char *name(Clock clock);
    std::array<qint64, ClockCount> ns{};
};

// Writes one image onto one whole disk and verifies it by reading it back.
class DiskWriter : public QObject
{
    Q_OBJECT
public:
    explicit DiskWriter(QObject *parent = nullptr);

    void setStageTiming(bool on) { m_stageTiming = on; }
    const StageTimes &stageTimes() const { return m_stageTimes; }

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
    bool m_stageTiming = false;
    StageTimes m_stageTimes;
};

// Image writer figures, beside the command-line tools in the same run:
//   write phase   against dd oflag=direct bs=1M and b2sum -l 256
//   verify phase  against dd iflag=direct bs=1M and b2sum -l 256
//   decompression of gz, xz and zstd against gzip -dc, xz -dc, zstd -dc
//   memory growth over a 4 GiB write
// Needs root (loop devices); makes its loop devices over files of its own in
// the temporary folder, named after its process id, and always detaches them.
// Usage: imagewriter_bench [image MiB, default 1024] [memory-run MiB, default 4096]

#include "blake2digest.h"
#include "diskwriter.h"
#include "imagesource.h"
#include "platform.h"
#include "storage.h"
#include "usbdisk.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

double seconds(QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e9; }

bool shell(const QString &command, double *elapsed = nullptr)
{
    QElapsedTimer t;
    t.start();
    const int rc = QProcess::execute(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    if (elapsed)
        *elapsed = seconds(t);
    if (rc != 0)
        std::fprintf(stderr, "failed: %s\n", qPrintable(command));
    return rc == 0;
}

qint64 rssKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// Disk-image-like content: runs of zeros, repeated text and random blocks.
bool makeImage(const QString &path, qint64 mib)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QRandomGenerator random(42);
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (qint64 i = 0; i < mib; ++i) {
        const int kind = int(i % 4);
        if (kind == 0) {
            block.fill('\0');
        } else if (kind == 1) {
            for (int j = 0; j < block.size(); ++j)
                block[j] = "havrel server image "[j % 20];
        } else {
            random.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
        }
        if (file.write(block) != block.size())
            return false;
    }
    return true;
}

struct Loop
{
    QString backing;
    QString path;
    explicit Loop(qint64 bytes)
    {
        backing = QDir::tempPath() + QStringLiteral("/havrel-imagewriter-bench-%1-%2.img")
                      .arg(QCoreApplication::applicationPid()).arg(bytes);
        QFile file(backing);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(bytes))
            return;
        file.close();
        QProcess p;
        p.start(QStringLiteral("losetup"), {QStringLiteral("--find"), QStringLiteral("--show"), QStringLiteral("--direct-io=on"), backing});
        p.waitForFinished(20000);
        if (p.exitCode() == 0)
            path = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    }
    ~Loop()
    {
        if (!path.isEmpty())
            QProcess::execute(QStringLiteral("losetup"), {QStringLiteral("-d"), path});
        QFile::remove(backing);
    }
    QString name() const { return QFileInfo(path).fileName(); }
    bool isOurs() const
    {
        QFile f(QStringLiteral("/sys/block/") + name() + QStringLiteral("/loop/backing_file"));
        return path.startsWith(QLatin1String("/dev/loop")) && f.open(QIODevice::ReadOnly)
               && QFileInfo(QString::fromLocal8Bit(f.readAll()).trimmed()).canonicalFilePath() == QFileInfo(backing).canonicalFilePath();
    }
};

struct Phases
{
    double write = 0;
    double verify = 0;
    qint64 peakGrowthKiB = 0;
    qint64 baseKiB = 0;
    QString error;
};

Phases runWriter(const QString &image, const Loop &loop)
{
    StorageEnvironment env;
    env.loopDevices << loop.name();
    StorageEnvironment::setCurrent(env);
    Phases phases;
    std::unique_ptr<UsbDisk> disk;
    for (UsbDisk *d : Platform::listDisks()) {
        if (d->physicalDevice() == loop.path)
            disk.reset(new UsbDisk(d));
        delete d;
    }
    if (!disk || !loop.isOurs()) {
        phases.error = QStringLiteral("the loop device is not offered");
        return phases;
    }
    DiskWriter writer;
    QElapsedTimer writeTimer, verifyTimer;
    const qint64 base = rssKiB();
    phases.baseKiB = base;
    qint64 blocks = 0;
    QObject::connect(&writer, &DiskWriter::progress, [&](const QString &status, qlonglong done, qlonglong, qlonglong) {
        if (status == QLatin1String("Writing") && done == 0)
            writeTimer.start();
        if (status == QLatin1String("Verify") && done == 0)
            verifyTimer.start();
        if (++blocks % 64 == 0)
            phases.peakGrowthKiB = qMax(phases.peakGrowthKiB, rssKiB() - base);
    });
    QObject::connect(&writer, &DiskWriter::syncing, [&] { phases.write = seconds(writeTimer); });
    QObject::connect(&writer, &DiskWriter::finished, [&] { phases.verify = seconds(verifyTimer); });
    QObject::connect(&writer, &DiskWriter::error, [&](const QString &m) { phases.error = m; });
    writer.writeToRemovableDevice(image, disk.get());
    return phases;
}

double readThrough(const QString &path, ArchiveStreamDevice::Filter filter)
{
    QString reason;
    QElapsedTimer t;
    t.start();
    std::unique_ptr<ArchiveStreamDevice> device(ArchiveStreamDevice::openCompressed(path, filter, &reason));
    if (!device)
        return -1;
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    qint64 n;
    while ((n = device->read(buffer.data(), buffer.size())) > 0) {
    }
    return n < 0 ? -1 : seconds(t);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (::geteuid() != 0) {
        std::fprintf(stderr, "run as root: the benchmark writes loop devices\n");
        return 2;
    }
    const qint64 mib = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1024;
    const qint64 memoryMib = argc > 2 ? QByteArray(argv[2]).toLongLong() : 4096;
    const QString dir = QDir::tempPath() + QStringLiteral("/havrel-imagewriter-bench-%1").arg(app.applicationPid());
    QDir().mkpath(dir);
    const QString image = dir + QStringLiteral("/image.img");
    std::printf("image: %lld MiB\n", mib);
    if (!makeImage(image, mib))
        return 1;
    int rc = 0;
    {
        Loop loop(mib * 1048576 + 4 * 1048576);
        if (!loop.isOurs()) {
            std::fprintf(stderr, "no loop device\n");
            return 1;
        }
        double dd = 0, b2 = 0, ddRead = 0;
        shell(QStringLiteral("cat %1 > /dev/null").arg(image)); // same page cache start for all
        shell(QStringLiteral("dd if=%1 of=%2 oflag=direct bs=1M status=none").arg(image, loop.path), &dd);
        shell(QStringLiteral("b2sum -l 256 %1 > /dev/null").arg(image), &b2);
        shell(QStringLiteral("dd if=%1 iflag=direct bs=1M count=%2 status=none | b2sum -l 256 > /dev/null").arg(loop.path).arg(mib), &ddRead);
        double ddReadOnly = 0;
        shell(QStringLiteral("dd if=%1 of=/dev/null iflag=direct bs=1M count=%2 status=none").arg(loop.path).arg(mib), &ddReadOnly);
        // The digest alone, in memory, over the same amount of data.
        QByteArray block(1 << 20, '\x5a');
        QElapsedTimer hashTimer;
        hashTimer.start();
        Blake2bDigest digest;
        for (qint64 i = 0; i < mib; ++i)
            digest.add(block.constData(), size_t(block.size()));
        digest.hex();
        const double hashOnly = seconds(hashTimer);
        const Phases p = runWriter(image, loop);
        std::printf("libb2 BLAKE2b-256 in memory: %.2f s\n", hashOnly);
        if (!p.error.isEmpty()) {
            std::fprintf(stderr, "writer failed: %s\n", qPrintable(p.error));
            rc = 1;
        }
        std::printf("dd oflag=direct: %.2f s   b2sum: %.2f s   dd+b2sum: %.2f s   slower of the two: %.2f s\n",
                    dd, b2, dd + b2, qMax(dd, b2));
        std::printf("write phase:  %.2f s = %.2fx dd+b2sum, %.2fx the slower\n", p.write, p.write / (dd + b2), p.write / qMax(dd, b2));
        std::printf("dd iflag=direct: %.2f s   dd iflag=direct + b2sum: %.2f s (serial sum %.2f s)\n", ddReadOnly, ddRead, ddReadOnly + b2);
        std::printf("verify phase: %.2f s = %.2fx dd iflag=direct + b2sum (serial sum)\n", p.verify, p.verify / (ddReadOnly + b2));
    }
    // Decompression on a quarter of the image (xz compresses slowly).
    const qint64 small = qMax<qint64>(64, mib / 4);
    const QString part = dir + QStringLiteral("/part.img");
    shell(QStringLiteral("head -c %1M %2 > %3").arg(small).arg(image, part));
    struct Tool { const char *name; const char *pack; const char *unpack; ArchiveStreamDevice::Filter filter; double ratio; };
    const Tool tools[] = {
        {"gz", "gzip -k -f %1", "gzip -dc %1.gz > /dev/null", ArchiveStreamDevice::Filter::Gzip, 0.8},
        {"xz", "xz -T1 -k -f %1", "xz -T1 -dc %1.xz > /dev/null", ArchiveStreamDevice::Filter::Xz, 0.8},
        {"zst", "zstd -q -k -f %1", "zstd -q -dc %1.zst > /dev/null", ArchiveStreamDevice::Filter::Zstd, 0.6},
    };
    for (const Tool &tool : tools) {
        if (!shell(QString::fromLatin1(tool.pack).arg(part)))
            continue;
        double cli = 0;
        shell(QString::fromLatin1(tool.unpack).arg(part), &cli);
        const double ours = readThrough(part + QLatin1Char('.') + QLatin1String(tool.name), tool.filter);
        std::printf("decompress %s (%lld MiB): tool %.2f s, ours %.2f s = %.2fx the tool's speed (need %.1fx)\n",
                    tool.name, small, cli, ours, cli / ours, tool.ratio);
    }
    QFile::remove(image);
    QFile::remove(part);
    if (memoryMib > 0) {
        // Zeros from a sparse file: the run measures the writer, not the source.
        const QString big = dir + QStringLiteral("/big.img");
        QFile file(big);
        file.open(QIODevice::WriteOnly);
        file.resize(memoryMib * 1048576);
        file.close();
        Loop loop(memoryMib * 1048576 + 4 * 1048576);
        const Phases p = runWriter(big, loop);
        std::printf("memory: %lld MiB written, RSS %.1f MiB at the start, peak growth %.1f MiB (%s)\n", memoryMib,
                    double(p.baseKiB) / 1024.0, double(p.peakGrowthKiB) / 1024.0,
                    p.error.isEmpty() ? "verified" : qPrintable(p.error));
        QFile::remove(big);
    }
    QDir(dir).removeRecursively();
    return rc;
}

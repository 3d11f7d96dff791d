// The disk writer end to end: onto regular files standing in for disks in a
// fake sysfs tree, and onto loop devices made here (as root).

#include "blockring.h"
#include "diskwriter.h"
#include "platform.h"
#include "storage.h"
#include "storagefixture.h"
#include "texts.h"
#include "usbdisk.h"

#include <QProcess>
#include <QScopeGuard>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

// Test data that shows misplaced blocks. Each 4096-byte page has its own filler value, so offset
// 5000 holds (5000 >> 12) + 1 = 2. The filler repeats after 256 pages, that is 1 MiB, and the
// random byte at every 97th offset tells those stretches apart. One seed always gives the same
// bytes.
QByteArray pattern(qint64 size, quint32 seed)
{
    QByteArray data(int(size), Qt::Uninitialized);
    QRandomGenerator generator(seed);
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i % 97 == 0 ? generator.generate() : (i >> 12) + 1);
    return data;
}

// Hands the path back so that calls can be nested. It does so even when the file could not be
// opened, so such a failure shows later, in the test that uses the file.
QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// True only if the program started, ended within a minute and returned 0. With an empty dir it
// runs in the test's own working directory.
bool run(const QString &program, const QStringList &args, const QString &dir = QString())
{
    QProcess process;
    process.setWorkingDirectory(dir);
    process.start(program, args);
    if (!process.waitForStarted(5000)) {
        qWarning("%s is not installed", qPrintable(program));
        return false;
    }
    return process.waitForFinished(60000) && process.exitCode() == 0;
}

// Gives an empty array on failure and fewer bytes at the end of the file, so a comparison with the
// expected bytes fails on the length.
QByteArray readFile(const QString &path, qint64 offset, qint64 length)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return QByteArray();
    return file.read(length);
}

// The signals of one write, counted and collected so that a test can check afterwards what was
// sent and how often.
struct Run
{
    QStringList errors;
    int finished = 0;
    int syncing = 0;
    // Each entry holds the status text, the bytes done and the total; the signal's fourth value is
    // dropped.
    QList<QVariantList> progress;
};

// Runs one write to its end and returns what it signalled. The lambdas have no receiver object, so
// they run directly at the emit and need no event loop.
Run writeImage(const QString &image, UsbDisk *disk, const std::function<void(DiskWriter &)> &prepare = {})
{
    DiskWriter writer;
    Run run;
    QObject::connect(&writer, &DiskWriter::error, [&](const QString &m) { run.errors << m; });
    QObject::connect(&writer, &DiskWriter::finished, [&] { ++run.finished; });
    QObject::connect(&writer, &DiskWriter::syncing, [&] { ++run.syncing; });
    QObject::connect(&writer, &DiskWriter::progress, [&](const QString &s, qlonglong a, qlonglong b, qlonglong) {
        run.progress.append({s, a, b});
    });
    // Comes after the recorders are connected, so a slot added here runs after the same signal has
    // been recorded, and before the write, so that hooks catch its first signals.
    if (prepare)
        prepare(writer);
    writer.writeToRemovableDevice(image, disk);
    return run;
}

// Looks the disk up through Platform::listDisks(), so a disk the program would not offer gives
// null. The caller gets a copy of its own, because the listed objects are deleted here.
std::unique_ptr<UsbDisk> diskNamed(const QString &name)
{
    std::unique_ptr<UsbDisk> found;
    const QList<UsbDisk *> disks = Platform::listDisks();
    for (UsbDisk *d : disks) {
        if (QFileInfo(d->physicalDevice()).fileName() == name)
            found.reset(new UsbDisk(d));
    }
    qDeleteAll(disks);
    return found;
}

} // namespace

// The tests on fake disks follow one path: init() makes a new sysfs tree, addStick() puts a disk
// in it, diskNamed() picks that disk as a user would, and writeImage() runs the writer, after
// which the bytes of the node file are compared. The loop device tests replace the environment
// with that of a real device, and the last two tests drive BlockRing directly.
class TestDiskWriter : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_fs.reset(new FakeSysfs);
        // The root file system lies on another disk, so the stick counts as a plain removable one
        // until identity() mounts something on it.
        m_fs->setMounts({QStringLiteral("22 1 259:2 / / rw - ext4 /dev/nvme0n1p2 rw")});
        // Also replaces the hooks an earlier test put in, some of which capture local variables of
        // that test.
        StorageEnvironment::setCurrent(m_fs->environment());
    }

    // Stick "sdx" of `sectors` 512-byte sectors, its node a regular file full of 0xEE.
    QString addStick(quint64 sectors, quint32 physical = 512)
    {
        FakeDisk stick{QStringLiteral("sdx"), FakeSysfs::usbBus(6), sectors, QStringLiteral("1")};
        stick.physical = physical;
        // identity() uses this number in its mount line, which is what ties /home to this stick.
        stick.number = QStringLiteral("8:16");
        // identity() later writes 6 in its place to pass the stick off as another disk under the
        // same name.
        stick.sequence = 5;
        m_fs->add(stick);
        // 0xEE differs from the zeros of the padding and of the wiped ends, so an area the writer
        // skipped shows up.
        return writeFile(m_fs->devDir() + QStringLiteral("/sdx"), QByteArray(int(sectors * 512), char(0xEE)));
    }

    void writes_data()
    {
        QTest::addColumn<qint64>("imageSize");
        QTest::addColumn<quint64>("sectors");
        QTest::addColumn<QString>("compress"); // program, or empty
        QTest::addColumn<qint64>("padTo");     // bytes written, padding included
        QTest::addColumn<QString>("error");
        // The image is padded with zeros to the next multiple of 4096: 245 * 4096 = 1003520.
        QTest::newRow("1,000,000 bytes") << qint64(1000000) << quint64(8192) << QString() << qint64(1003520) << QString();
        QTest::newRow("empty image") << qint64(0) << quint64(8192) << QString() << qint64(0) << QString();
        // The disk ends at 1954 * 512 = 1000448, before 1003520, so the padding stops at the end
        // of the disk.
        QTest::newRow("end of disk before the 4096 boundary") << qint64(1000000) << quint64(1954) << QString() << qint64(1000448) << QString();
        QTest::newRow("several blocks, compressed") << qint64(5 * 1048576 + 1234) << quint64(20480) << "xz" << qint64(5 * 1048576 + 4096) << QString();
        // 1000 sectors are 512000 bytes, or 500.00 KB, and 1000000 / 1024 gives 976.56 KB.
        QTest::newRow("too large, size known") << qint64(1000000) << quint64(1000) << QString() << qint64(0)
                                               << "Image is too large for this device: image size is 976.56 KB, device size is 500.00 KB";
        // With a compressed image the size is not known beforehand, so the write fails on reaching
        // the end of the disk and the message leaves the image size out.
        QTest::newRow("too large, size unknown") << qint64(1000000) << quint64(1000) << "gzip" << qint64(0)
                                                 << "Image is too large for this device (device size is 500.00 KB)";
        // More blocks than the stages hold between them: the failing writer
        // must not leave the reader waiting for a free block.
        QTest::newRow("too large, size unknown, many blocks") << qint64(24 * 1048576) << quint64(1000) << "gzip" << qint64(0)
                                                              << "Image is too large for this device (device size is 500.00 KB)";
    }
    void writes()
    {
        QFETCH(qint64, imageSize);
        QFETCH(quint64, sectors);
        QFETCH(QString, compress);
        QFETCH(qint64, padTo);
        QFETCH(QString, error);
        const QString node = addStick(sectors);
        const QByteArray image = pattern(imageSize, 3);
        QString path = writeFile(QDir::temp().filePath(QStringLiteral("image.img")), image);
        if (!compress.isEmpty()) {
            // -f replaces the archive that an earlier row left under the same name, and -k keeps
            // the plain image.
            QVERIFY(run(compress, {QStringLiteral("-f"), QStringLiteral("-k"), path}));
            path += compress == QLatin1String("xz") ? QStringLiteral(".xz") : QStringLiteral(".gz");
        }
        std::unique_ptr<UsbDisk> disk = diskNamed(QStringLiteral("sdx"));
        QVERIFY(disk);
        const Run result = writeImage(path, disk.get());
        if (!error.isEmpty()) {
            QCOMPARE(result.errors, QStringList{error});
            QCOMPARE(result.finished, 0);
            return;
        }
        QCOMPARE(result.errors, QStringList());
        QCOMPARE(result.finished, 1);
        QCOMPARE(result.syncing, 1);
        QCOMPARE(readFile(node, 0, imageSize), image);
        QCOMPARE(readFile(node, imageSize, padTo - imageSize), QByteArray(int(padTo - imageSize), '\0'));
        // The old partition tables at both ends are gone.
        const qint64 diskSize = qint64(sectors) * 512;
        // Checked only where the last MiB lies clear of the padded image. For the first row
        // 4194304 > 1003520 + 1048576 holds; the disk of 1954 sectors is too small for it.
        if (diskSize > padTo + 1048576) {
            QCOMPARE(readFile(node, diskSize - 1048576, 1048576), QByteArray(1048576, '\0'));
            // The first MiB is wiped too, so bytes right behind the padding are zero as long as
            // they lie within it. The xz row ends past the first MiB and skips this.
            if (padTo + 16 <= 1048576)
                QCOMPARE(readFile(node, padTo, 16), QByteArray(16, '\0'));
        }
        const QVariantList last = result.progress.last();
        QCOMPARE(last.at(0).toString(), QStringLiteral("Verify"));
        // The padding is not counted: verifying ends at the size of the image.
        QCOMPARE(last.at(1).toLongLong(), imageSize);
        // The total is reported as 0 when the image is compressed, because its unpacked size is
        // not known.
        const qint64 reported = compress.isEmpty() ? imageSize : 0;
        bool sawWriting = false;
        for (const QVariantList &p : result.progress) {
            if (p.at(0).toString() == QLatin1String("Writing")) {
                sawWriting = true;
                QCOMPARE(p.at(2).toLongLong(), reported);
            }
        }
        // Without this the loop above would pass even if no "Writing" progress had come at all.
        QVERIFY(sawWriting);
    }

    void brokenImageIsNeverVerified()
    {
        addStick(20480);
        const QString path = writeFile(QDir::temp().filePath(QStringLiteral("broken.img")), pattern(6 * 1048576, 9));
        QVERIFY(run(QStringLiteral("xz"), {QStringLiteral("-f"), path}));
        QFile xz(path + QStringLiteral(".xz"));
        QVERIFY(xz.open(QIODevice::ReadWrite));
        // Cuts off the last third, so the stream breaks off before its end.
        xz.resize(xz.size() * 2 / 3);
        xz.close();
        std::unique_ptr<UsbDisk> disk = diskNamed(QStringLiteral("sdx"));
        const Run result = writeImage(path + QStringLiteral(".xz"), disk.get());
        QCOMPARE(result.finished, 0);
        // The read error has to stop the run before the flush, and so before verifying as well.
        QCOMPARE(result.syncing, 0);
        QCOMPARE(result.errors.size(), 1);
        QVERIFY2(result.errors.first().startsWith(QLatin1String("Failed to read image file: ")), qPrintable(result.errors.first()));
    }

    // One flipped byte in any compressed form, wherever it lies, fails the
    // read: never a success, never a verify. The image is random, so that the
    // compressors store it as it is and only their checksums see the change.
    void damagedImages_data()
    {
        // The command makes the archive afresh for each row, in a folder of its own.
        QTest::addColumn<QStringList>("pack"); // program and arguments, run in the image's folder
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("fromEnd");      // the flipped byte, counted from the end; 0: the middle
        const QString img = QStringLiteral("disk.img");
        QTest::newRow("gz") << QStringList{"gzip", "-k", img} << "disk.img.gz" << 0;
        // A gzip file ends with a CRC-32 and then the length, four bytes each: 6 from the end hits
        // the first, 2 from the end the second.
        QTest::newRow("gz, its CRC-32") << QStringList{"gzip", "-k", img} << "disk.img.gz" << 6;
        QTest::newRow("gz, its length") << QStringList{"gzip", "-k", img} << "disk.img.gz" << 2;
        QTest::newRow("bz2") << QStringList{"bzip2", "-k", img} << "disk.img.bz2" << 0;
        QTest::newRow("xz") << QStringList{"xz", "-k", img} << "disk.img.xz" << 0;
        QTest::newRow("lzma") << QStringList{"xz", "-k", "--format=lzma", img} << "disk.img.lzma" << 0;
        QTest::newRow("zst") << QStringList{"zstd", "-q", img} << "disk.img.zst" << 0;
        // A zstd frame made by this tool ends with a four-byte checksum, so 2 from the end lies
        // inside it.
        QTest::newRow("zst, its checksum") << QStringList{"zstd", "-q", img} << "disk.img.zst" << 2;
        QTest::newRow("tar.gz") << QStringList{"tar", "czf", "a.tar.gz", img} << "a.tar.gz" << 0;
        QTest::newRow("tar.gz, its CRC-32") << QStringList{"tar", "czf", "a.tar.gz", img} << "a.tar.gz" << 6;
        // --transform renames the lone entry to "disk", so the reader has to accept it without an
        // image ending in its name.
        QTest::newRow("tar.gz, lone entry without an image ending")
            << QStringList{"tar", "czf", "b.tar.gz", "--transform=s/disk.img/disk/", img} << "b.tar.gz" << 0;
        QTest::newRow("tar.bz2") << QStringList{"tar", "cjf", "a.tar.bz2", img} << "a.tar.bz2" << 0;
        QTest::newRow("tar.xz") << QStringList{"tar", "cJf", "a.tar.xz", img} << "a.tar.xz" << 0;
        // The last 12 bytes of an xz stream are its footer; 20 from the end lies just ahead of
        // them, behind the compressed data.
        QTest::newRow("tar.xz, its end") << QStringList{"tar", "cJf", "a.tar.xz", img} << "a.tar.xz" << 20;
        // more.bin is 2 MiB of random bytes packed behind the image, so 1 MiB from the end is
        // inside it. The image itself is intact, and the damage is found only if the archive is
        // read on to its end.
        QTest::newRow("tar.xz, an entry behind the image")
            << QStringList{"tar", "cJf", "c.tar.xz", img, "more.bin"} << "c.tar.xz" << 1048576;
        QTest::newRow("tar.lzma") << QStringList{"tar", "--lzma", "-cf", "a.tar.lzma", img} << "a.tar.lzma" << 0;
        QTest::newRow("tar.zst") << QStringList{"tar", "--zstd", "-cf", "a.tar.zst", img} << "a.tar.zst" << 0;
        QTest::newRow("tar.zst, its checksum") << QStringList{"tar", "--zstd", "-cf", "a.tar.zst", img} << "a.tar.zst" << 2;
    }
    void damagedImages()
    {
        QFETCH(QStringList, pack);
        QFETCH(QString, file);
        QFETCH(int, fromEnd);
        addStick(20480);
        QTemporaryDir dir;
        QByteArray image(3 * 1048576 + 333, Qt::Uninitialized);
        // The fixed seed gives the same random image in each row and run.
        QRandomGenerator(17).fillRange(reinterpret_cast<quint32 *>(image.data()), image.size() / 4);
        writeFile(dir.filePath(QStringLiteral("disk.img")), image);
        writeFile(dir.filePath(QStringLiteral("more.bin")), image.left(2 * 1048576));
        QVERIFY2(run(pack.first(), pack.mid(1), dir.path()), qPrintable(pack.join(' ')));
        const QString path = dir.filePath(file);
        QFile packed(path);
        QVERIFY(packed.open(QIODevice::ReadWrite));
        const qint64 at = fromEnd ? packed.size() - fromEnd : packed.size() / 2;
        char byte = 0;
        QVERIFY(packed.seek(at) && packed.getChar(&byte));
        // getChar() moved the position on by one, so the file is set back before writing. XOR with
        // a value other than zero changes the byte whatever it was.
        QVERIFY(packed.seek(at) && packed.putChar(char(byte ^ 0x55)));
        packed.close();
        std::unique_ptr<UsbDisk> disk = diskNamed(QStringLiteral("sdx"));
        const Run result = writeImage(path, disk.get());
        QCOMPARE(result.finished, 0);
        QCOMPARE(result.syncing, 0);
        // "Writing" entries are allowed here, as the damage may come to light only after earlier
        // blocks have gone to the disk.
        for (const QVariantList &p : result.progress)
            QVERIFY(p.at(0).toString() != QLatin1String("Verify"));
        QCOMPARE(result.errors.size(), 1);
        QVERIFY2(result.errors.first().startsWith(QLatin1String("Failed to read image file: ")), qPrintable(result.errors.first()));
    }

    // The disk must still be the one chosen, and never a system disk.
    void identity_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("error");
        QTest::newRow("replaced by another disk") << "sequence" << "The disk %1 has changed since it was chosen.";
        QTest::newRow("unplugged") << "remove" << "The disk %1 is no longer available.";
        QTest::newRow("now holds /home") << "mount" << "The disk %1 is no longer available.";
        QTest::newRow("not a disk") << "regular" << "Unable to open storage device %1. not a disk";
    }
    void identity()
    {
        QFETCH(QString, change);
        QFETCH(QString, error);
        const QString node = addStick(8192);
        // The disk is looked up before the change, as a user's choice would be, so the writer
        // receives data that is out of date by the time it starts.
        std::unique_ptr<UsbDisk> disk = diskNamed(QStringLiteral("sdx"));
        QVERIFY(disk);
        const QString base = m_fs->root() + QStringLiteral("/sys/block/sdx");
        // Name, node and size stay the same; the sequence number alone shows that another disk has
        // taken the place.
        if (change == QLatin1String("sequence"))
            FakeSysfs::write(base + QStringLiteral("/diskseq"), QStringLiteral("6"));
        else if (change == QLatin1String("remove"))
            QVERIFY(QDir(base).removeRecursively());
        else if (change == QLatin1String("mount"))
            m_fs->setMounts({QStringLiteral("22 1 259:2 / / rw - ext4 /dev/nvme0n1p2 rw"),
                             QStringLiteral("30 22 8:16 / /home rw - ext4 /dev/sdx rw")});
        else {
            // The stick's node is a regular file, which the fake environment lets pass. With that
            // turned off, the check that the node is a real disk refuses it.
            StorageEnvironment env = m_fs->environment();
            env.allowRegularFiles = false;
            StorageEnvironment::setCurrent(env);
        }
        const QByteArray before = readFile(node, 0, 4096);
        const QString image = writeFile(QDir::temp().filePath(QStringLiteral("small.img")), pattern(100000, 1));
        const Run result = writeImage(image, disk.get());
        QCOMPARE(result.errors, QStringList{error.arg(disk->physicalDevice())});
        // The refusal must come before the first write: the start of the node still holds its old
        // bytes.
        QCOMPARE(readFile(node, 0, 4096), before);
    }

    // A disk that cannot be opened for want of rights says which rights.
    void openRefused_data()
    {
        // The hint about rights is expected only when the error is EACCES or EPERM and the user
        // also lacks the rights. A busy disk, or a denial despite the rights, gives the plain
        // reason.
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("rights");
        QTest::addColumn<bool>("hint");
        QTest::newRow("denied, no rights") << EACCES << false << true;
        QTest::newRow("not permitted, no rights") << EPERM << false << true;
        QTest::newRow("denied with rights") << EACCES << true << false;
        QTest::newRow("busy, no rights") << EBUSY << false << false;
    }
    void openRefused()
    {
        QFETCH(int, code);
        QFETCH(bool, rights);
        QFETCH(bool, hint);
        addStick(8192);
        std::unique_ptr<UsbDisk> disk = diskNamed(QStringLiteral("sdx"));
        QVERIFY(disk);
        StorageEnvironment env = m_fs->environment();
        env.diskRights = [rights] { return rights; };
        // Fails the way open() does, with -1 and the code in errno, so no real permissions have to
        // be changed.
        env.openDisk = [code](const char *, int) {
            errno = code;
            return -1;
        };
        StorageEnvironment::setCurrent(env);
        QCOMPARE(canWriteDisks(), rights);
        const QString image = writeFile(QDir::temp().filePath(QStringLiteral("small.img")), pattern(100000, 1));
        const Run result = writeImage(image, disk.get());
        // The expected text comes from the same errno value, so the system's wording need not be
        // spelled out here.
        QString reason = windowsErrorText(quint32(code));
        if (hint)
            reason += QStringLiteral(": writing a disk needs root or the \"disk\" group");
        QCOMPARE(result.errors, QStringList{QStringLiteral("Unable to open storage device ") + disk->physicalDevice() + QStringLiteral(". ") + reason});
    }

    // A cancelled write ends with its own error and never with finished. Whether syncing was sent
    // depends on the stage: verifying comes after it, writing before it.
    void cancel_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<bool>("synced");
        QTest::newRow("while writing") << "Writing" << false;
        QTest::newRow("while verifying") << "Verify" << true;
    }
    void cancel()
    {
        QFETCH(QString, when);
        QFETCH(bool, synced);
        // More blocks than the stages hold, so that they wait for each other.
        addStick(61440);
        const QString image = writeFile(QDir::temp().filePath(QStringLiteral("big.img")), pattern(24 * 1048576, 4));
        std::unique_ptr<UsbDisk> disk = diskNamed(QStringLiteral("sdx"));
        const Run result = writeImage(image, disk.get(), [&](DiskWriter &writer) {
            QObject::connect(&writer, &DiskWriter::progress, &writer, [&writer, when](const QString &status, qlonglong done) {
                // done > 0 waits until the stage has really moved some data. Later progress may
                // call cancelWrite() again, and still a single error is expected.
                if (status == when && done > 0)
                    writer.cancelWrite();
            });
        });
        QCOMPARE(result.errors, QStringList{"Write cancelled."});
        QCOMPARE(result.syncing, synced ? 1 : 0);
        QCOMPARE(result.finished, 0);
    }

    // Raw writes retry the passing faults with growing pauses and give up on
    // the others at once.
    void writeRetries_data()
    {
        QTest::addColumn<QList<int>>("results"); // >0 bytes taken, 0 nothing, <0 -errno
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<QList<int>>("pauses");
        // The pause grows by 200 ms with each failure in a row: 200, then 400, and the third call
        // takes the whole block.
        QTest::newRow("not ready twice") << QList<int>{-EAGAIN, -EAGAIN, 4096} << qint64(4096) << QList<int>{200, 400};
        // Progress resets the pause: 1024 bytes go through between the two failures, so the second
        // one waits 200 ms again and not 400. The remaining 3072 bytes complete the 4096.
        QTest::newRow("partial write restarts the count") << QList<int>{-EBUSY, 1024, -EBUSY, 3072} << qint64(4096) << QList<int>{200, 200};
        // Taking nothing counts as a failure. The pause stops growing at 600 ms, and the tenth
        // attempt in a row is the last, which makes nine pauses.
        QTest::newRow("ten zero writes") << QList<int>(10, 0) << qint64(-1)
                                         << QList<int>{200, 400, 600, 600, 600, 600, 600, 600, 600};
        QTest::newRow("no space is final") << QList<int>{-ENOSPC} << qint64(-1) << QList<int>{};
        // The second result would succeed, so a retry after the I/O error would show up as a
        // return value of 4096.
        QTest::newRow("I/O error is final") << QList<int>{-EIO, 4096} << qint64(-1) << QList<int>{};
    }
    void writeRetries()
    {
        QFETCH(QList<int>, results);
        QFETCH(qint64, expected);
        QFETCH(QList<int>, pauses);
        addStick(64);
        PhysicalDevice device(m_fs->devDir() + QStringLiteral("/sdx"));
        QList<int> slept;
        int call = 0;
        // Pauses are written down and not slept, which keeps the test quick and lets it compare
        // them exactly.
        device.setSleep([&](int ms) { slept << ms; });
        device.setWriteCall([&](int, const void *, size_t, qint64) -> qint64 {
            // Once the list is used up, a call takes nothing, so an attempt too many shows as
            // further pauses.
            const int r = call < results.size() ? results[call] : 0;
            ++call;
            if (r < 0) {
                errno = -r;
                return -1;
            }
            return r;
        });
        QVERIFY(device.open(QIODevice::ReadWrite));
        QByteArray block(4096, 'x');
        QCOMPARE(device.write(block), expected);
        QCOMPARE(slept, pauses);
    }

    // While writing, the disk is flushed after every 128th block, so that
    // it never holds more than 128 MiB unwritten in its cache, then once
    // more after the last block. Told by the bytes written at each flush.
    void flushesAfterEvery128thBlock()
    {
        constexpr qint64 kMiB = 1048576;
        const qint64 imageSize = 256 * kMiB + 100; // 256 whole blocks and a tail
        FakeDisk stick{QStringLiteral("sdx"), FakeSysfs::usbBus(6), quint64(260 * kMiB / 512), QStringLiteral("1")};
        stick.number = QStringLiteral("8:16");
        m_fs->add(stick);
        m_fs->makeNode(QStringLiteral("sdx"), 260 * kMiB);
        QTemporaryDir dir;
        const QString image = dir.filePath(QStringLiteral("zeros.img"));
        {
            QFile file(image);
            // resize() on a new file gives bytes that read as zero, so 256 MiB of image need not
            // be built in memory.
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(imageSize));
        }
        std::unique_ptr<UsbDisk> disk = diskNamed(QStringLiteral("sdx"));
        QVERIFY(disk);
        // Follows the status of the progress signals. Flushes count only between the first
        // "Writing" and the first "Verify", so one made outside that span does not enter the list.
        enum { Before, Writing, Verifying } phase = Before;
        qint64 written = 0;
        QList<qint64> flushedAt;
        StorageEnvironment env = m_fs->environment();
        env.syncDisk = [&](int fd) {
            if (phase == Writing)
                flushedAt << written;
            // The real flush still takes place; the hook merely notes when.
            return ::fdatasync(fd);
        };
        StorageEnvironment::setCurrent(env);
        const Run result = writeImage(image, disk.get(), [&](DiskWriter &writer) {
            QObject::connect(&writer, &DiskWriter::progress, &writer, [&](const QString &status, qlonglong done) {
                if (status == QLatin1String("Writing")) {
                    phase = Writing;
                    // The connection is direct, so this is up to date when the flush for the same
                    // block follows. A queued call would leave an old count.
                    written = done;
                } else if (status == QLatin1String("Verify")) {
                    phase = Verifying;
                }
            }, Qt::DirectConnection);
        });
        QCOMPARE(result.errors, QStringList());
        QCOMPARE(result.finished, 1);
        // Two flushes fall after blocks 128 and 256. The tail of 100 bytes is block 257, and the
        // closing flush comes at the full image size.
        QCOMPARE(flushedAt, (QList<qint64>{128 * kMiB, 256 * kMiB, imageSize}));
    }

    void flushOfClosedDevice()
    {
        addStick(64);
        PhysicalDevice device(m_fs->devDir() + QStringLiteral("/sdx"));
        QString text;
        // Without an open device the flush fails at once and gives its reason through the text
        // argument.
        QVERIFY(!device.flushWithRetries(0, &text));
        QCOMPARE(text, QStringLiteral("device is not open"));
        device.close(); // never opened: touches nothing
    }

    // Onto a real loop device with direct I/O, and a changed byte caught.
    void loopDevice_data()
    {
        QTest::addColumn<bool>("tamper");
        QTest::newRow("written and verified") << false;
        QTest::newRow("a byte changed on the disk") << true;
    }
    void loopDevice()
    {
        QFETCH(bool, tamper);
        if (::geteuid() != 0)
            QSKIP("loop devices need root");
        LoopDevice loop(16 * 1048576);
        QVERIFY2(loop.isValid(), qPrintable(loop.error()));
        StorageEnvironment::setCurrent(loop.environment());
        const QByteArray image = pattern(5 * 1048576 + 100, 11);
        const QString path = writeFile(QDir::temp().filePath(QStringLiteral("loop.img")), image);
        // Without -k gzip replaces the image by the .gz file, which is why the write below uses
        // that name.
        QVERIFY(run(QStringLiteral("gzip"), {QStringLiteral("-f"), path}));
        std::unique_ptr<UsbDisk> disk = diskNamed(loop.name());
        QVERIFY(disk);
        QCOMPARE(disk->physicalDevice(), loop.path());
        QVERIFY(loop.isOurs()); // nothing but our own loop device is written
        const Run result = writeImage(path + QStringLiteral(".gz"), disk.get(), [&](DiskWriter &writer) {
            if (!tamper)
                return;
            // syncing comes after the last write and before verifying. The direct connection
            // changes the byte in that gap, so verifying has to meet it.
            QObject::connect(&writer, &DiskWriter::syncing, &writer, [&] {
                QVERIFY(loop.isOurs());
                const int fd = ::open(QFile::encodeName(loop.backing()).constData(), O_WRONLY);
                const char byte = 0x5A;
                // The offset lies inside the image and the new value differs from the old: 3145735
                // >> 12 is 768, plus 1 is 769, which as a byte is 1 and not 0x5A.
                QCOMPARE(::pwrite(fd, &byte, 1, 3 * 1048576 + 7), ssize_t(1));
                ::fsync(fd);
                ::close(fd);
            }, Qt::DirectConnection);
        });
        if (tamper) {
            QCOMPARE(result.errors, QStringList{"Written data verification failed. Is your USB drive broken?"});
            QCOMPARE(result.finished, 0);
            return;
        }
        QCOMPARE(result.errors, QStringList());
        QCOMPARE(result.finished, 1);
        QCOMPARE(readFile(loop.backing(), 0, image.size()), image);
    }

    // A loop device whose backing file was deleted is still a disk to write:
    // it is offered, written and verified.
    void loopWithDeletedBacking()
    {
        if (::geteuid() != 0)
            QSKIP("loop devices need root");
        LoopDevice loop(8 * 1048576);
        QVERIFY2(loop.isValid(), qPrintable(loop.error()));
        // Takes away the name of the file; the loop device holds it open, so the data remains.
        QVERIFY(loop.deleteBacking());
        QVERIFY(loop.isOurs());
        StorageEnvironment::setCurrent(loop.environment());
        std::unique_ptr<UsbDisk> disk = diskNamed(loop.name());
        QVERIFY(disk);
        QCOMPARE(disk->size(), qlonglong(8 * 1048576));
        const QByteArray image = pattern(2 * 1048576 + 5, 8);
        const QString path = writeFile(QDir::temp().filePath(QStringLiteral("d.img")), image);
        const Run result = writeImage(path, disk.get());
        QCOMPARE(result.errors, QStringList());
        QCOMPARE(result.finished, 1);
        // The backing file has no name any more, so the result is read back through the device
        // node.
        QFile device(loop.path());
        QVERIFY(device.open(QIODevice::ReadOnly));
        QVERIFY(device.read(image.size()) == image);
    }

    // A mounted file system on the target is unmounted before the disk is
    // claimed exclusively, and the write goes through.
    void mountedLoopIsUnmounted()
    {
        if (::geteuid() != 0)
            QSKIP("loop devices need root");
        LoopDevice loop(16 * 1048576);
        QVERIFY2(loop.isValid(), qPrintable(loop.error()));
        QVERIFY(run(QStringLiteral("mkfs.ext4"), {QStringLiteral("-q"), loop.path()}));
        const QString mountPoint = QDir::temp().filePath(QStringLiteral("stick"));
        QVERIFY(QDir().mkpath(mountPoint));
        QVERIFY(run(QStringLiteral("mount"), {loop.path(), mountPoint}));
        // Clears the mount when a check fails early. Declared after the loop device, it runs
        // before that is taken down. After a good write there is nothing left to unmount, and the
        // result of umount is ignored.
        auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {mountPoint}); });
        StorageEnvironment::setCurrent(loop.environment());
        std::unique_ptr<UsbDisk> disk = diskNamed(loop.name());
        QVERIFY(disk);
        // Confirms that the mount is seen before the write; otherwise its absence afterwards would
        // prove nothing.
        QCOMPARE(disk->volumes(), QStringList{mountPoint});
        const QByteArray image = pattern(300000, 5);
        const QString path = writeFile(QDir::temp().filePath(QStringLiteral("m.img")), image);
        QVERIFY(loop.isOurs());
        const Run result = writeImage(path, disk.get());
        QCOMPARE(result.errors, QStringList());
        QCOMPARE(result.finished, 1);
        // Asks the kernel's own list and not the environment of the test, so the unmount must
        // really have happened.
        QFile mounts(QStringLiteral("/proc/self/mountinfo"));
        QVERIFY(mounts.open(QIODevice::ReadOnly));
        QVERIFY(!mounts.readAll().contains(QFile::encodeName(mountPoint)));
        QCOMPARE(readFile(loop.backing(), 0, image.size()), image);
    }

    // The image reader fills a block again only once every stage after it
    // (the hasher and the writer, side by side) has let it go, however far
    // behind the slowest one lags; each stage takes the blocks in the order
    // they were read, up to the end.
    void ringWaitsForTheSlowestStage_data()
    {
        QTest::addColumn<int>("consumers");
        QTest::addColumn<int>("slow");
        QTest::newRow("one stage") << 1 << 0;
        QTest::newRow("two stages, the first one slow") << 2 << 0;
        QTest::newRow("two stages, the second one slow") << 2 << 1;
    }
    void ringWaitsForTheSlowestStage()
    {
        QFETCH(int, consumers);
        QFETCH(int, slow);
        constexpr int kBlocks = 40;
        constexpr int kSize = 4096;
        // Four blocks for 41 passes, so each block is filled many times and one reused too early
        // would be noticed.
        BlockRing ring(4, kSize);
        QVERIFY(ring.isValid());
        ring.restart(consumers);
        std::mutex faultMutex;
        QStringList faults;
        std::atomic<bool> faulted{false};
        // A stage that fails lets go of nothing more: the ring must stop, or
        // the others would wait for it for ever.
        auto fault = [&](const QString &what) {
            {
                std::lock_guard<std::mutex> lock(faultMutex);
                faults << what;
            }
            // Set before the stop: a stage woken by it gets null from take() and, seeing this
            // flag, ends without adding a second fault.
            faulted = true;
            ring.stop();
        };
        // Per stage: blocks taken so far, and whether it waits for the next.
        std::atomic<int> taken[BlockRing::MaxConsumers] = {};
        // waiting is raised just before take() and lowered after it, so with the count in taken
        // the slow stage can see that another one has used up all the blocks it may have.
        std::atomic<bool> waiting[BlockRing::MaxConsumers] = {};
        // Publishes blocks 0 to 39 filled with their own number, then an empty one marked last.
        // fill() returns null once the ring is stopped, which ends the thread.
        std::thread producer([&] {
            for (int n = 0; n <= kBlocks; ++n) {
                BlockRing::Block *block = ring.fill();
                if (!block)
                    return;
                block->last = n == kBlocks;
                block->filled = block->last ? 0 : kSize;
                std::memset(block->data, n, kSize);
                ring.publish();
            }
        });
        auto consume = [&](int c) {
            for (int n = 0;; ++n) {
                waiting[c] = true;
                BlockRing::Block *block = ring.take(c);
                waiting[c] = false;
                if (!block)
                    return faulted ? void() : fault(QStringLiteral("stage %1 stopped at block %2").arg(c).arg(n));
                // Counted before the check for the last block, so a complete run gives 41 and not
                // 40.
                ++taken[c];
                if (block->last)
                    return n == kBlocks ? void() : fault(QStringLiteral("stage %1 ended at block %2").arg(c).arg(n));
                if (c == slow) {
                    // Hold the block until every other stage has run as far
                    // ahead as the ring lets it and waits there.
                    const int ahead = qMin(n + ring.count(), kBlocks + 1);
                    QDeadlineTimer deadline(30000);
                    for (int o = 0; o < consumers; ++o) {
                        // At the limit of 41 the other stage has ended and no longer waits, so its
                        // count alone decides. A fault elsewhere or 30 seconds without success
                        // also ends the loop.
                        while (o != c && !(taken[o] == ahead && (waiting[o] || ahead == kBlocks + 1)) && !faulted && !deadline.hasExpired())
                            std::this_thread::yield();
                    }
                    if (faulted)
                        return;
                    if (deadline.hasExpired())
                        return fault(QStringLiteral("the other stage never got ahead of block %1").arg(n));
                }
                const QByteArray expected(kSize, char(n));
                // By now the reader has had every chance to refill this block. If the ring had let
                // it, the bytes would carry a later number.
                if (block->filled != kSize || QByteArray(block->data, kSize) != expected)
                    return fault(QStringLiteral("stage %1 saw block %2 changed").arg(c).arg(n));
                // Comes after the comparison, as the reader may overwrite the block from here on.
                ring.release(c);
            }
        };
        // A wake-up that the ring loses leaves every stage waiting: that fails
        // with its text rather than running into the test's time limit.
        std::mutex doneMutex;
        std::condition_variable doneChanged;
        int done = 0;
        std::vector<std::thread> stages;
        for (int c = 0; c < consumers; ++c) {
            stages.emplace_back([&, c] {
                consume(c);
                {
                    // done changes under the mutex, so the watchdog cannot miss the last stage
                    // between its test of the count and its wait.
                    std::lock_guard<std::mutex> lock(doneMutex);
                    ++done;
                }
                doneChanged.notify_all();
            });
        }
        std::thread watchdog([&] {
            std::unique_lock<std::mutex> lock(doneMutex);
            // Longer than the 30 seconds a slow stage allows itself, so that more exact fault is
            // reported first.
            if (!doneChanged.wait_for(lock, std::chrono::seconds(120), [&] { return done == consumers; })) {
                const int ended = done;
                // Let go before fault() stops the ring, so that the stages it wakes can count
                // themselves as ended.
                lock.unlock();
                fault(QStringLiteral("the ring stalled with %1 of %2 stages ended").arg(ended).arg(consumers));
            }
        });
        for (std::thread &stage : stages)
            stage.join();
        watchdog.join();
        // The stages are done, but after a fault the reader may still wait for a free block; the
        // stop wakes it so that join() returns.
        ring.stop();
        producer.join();
        // All threads have been joined, so the list is read without its mutex.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        for (int c = 0; c < consumers; ++c)
            QCOMPARE(taken[c].load(), kBlocks + 1);
    }

    // The reader waits for a free block; a release wakes it only when it
    // frees one, that is when the slowest stage lets a block go, not when a
    // stage running ahead does. Two blocks, both read: the reader would wait.
    void releaseWakesTheReaderOnlyForAFreeBlock_data()
    {
        QTest::addColumn<int>("consumers");
        QTest::addColumn<QList<int>>("releases"); // by stage, in order
        QTest::addColumn<QList<int>>("wakeUps");  // after each release
        QTest::newRow("the second stage lets go first") << 2 << QList<int>{1, 0} << QList<int>{0, 1};
        QTest::newRow("the first stage lets go first") << 2 << QList<int>{0, 1} << QList<int>{0, 1};
        // Stage 1 lets both blocks go while stage 0 still holds them, so nothing is free and the
        // count stays 0. Each release by stage 0 then frees one block: 1, then 2.
        QTest::newRow("one stage two blocks ahead") << 2 << QList<int>{1, 1, 0, 0} << QList<int>{0, 0, 1, 2};
        QTest::newRow("one stage") << 1 << QList<int>{0, 0} << QList<int>{1, 2};
    }
    void releaseWakesTheReaderOnlyForAFreeBlock()
    {
        QFETCH(int, consumers);
        QFETCH(QList<int>, releases);
        QFETCH(QList<int>, wakeUps);
        BlockRing ring(2, 4096);
        QVERIFY(ring.isValid());
        ring.restart(consumers);
        // Fills both blocks, so the ring has none free when the releases begin. No thread is
        // waiting: the test reads the ring's count of wake-ups, which makes it independent of
        // timing.
        for (int n = 0; n < ring.count(); ++n) {
            QVERIFY(ring.fill());
            ring.publish();
        }
        QList<int> woken;
        for (int stage : releases) {
            QVERIFY(ring.take(stage));
            ring.release(stage);
            // The count is a running total, so a release that wakes nobody repeats the number
            // before it.
            woken << int(ring.producerWakeUps());
        }
        QCOMPARE(woken, wakeUps);
    }

private:
    // Made anew by init() for each test and row, so changes such as a removed disk or another
    // sequence number do not carry over.
    std::unique_ptr<FakeSysfs> m_fs;
};

QTEST_GUILESS_MAIN(TestDiskWriter)
#include "tst_diskwriter.moc"

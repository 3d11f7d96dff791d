/*
 * Writes an image file to a removable disk and proves the result by reading it back and comparing
 * BLAKE2b digests. The source is opened first, plain or through a decompressor; then the disk's
 * identity is checked, its volumes are released and its partition tables wiped. Two phases follow
 * over one BlockRing and one digest: in the first a reader thread feeds the writer and a hasher,
 * in the second this thread reads the disk for a hasher. Results leave as signals: error() on an
 * early exit, finished() once the digests match. A cancel is a flag polled between steps.
 */
#include "diskwriter.h"

#include "blake2digest.h"
#include "blockring.h"
#include "imagesource.h"
#include "platform.h"
#include "storage.h"
#include "texts.h"
#include "usbdisk.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QMimeDatabase>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

// What it did, off in a normal run: QT_LOGGING_RULES="havrel.machinecreator.writer.debug=true" shows it.
Q_LOGGING_CATEGORY(lcTrace, "havrel.machinecreator.writer", QtInfoMsg)

constexpr qint64 kBlockSize = 1 << 20;
// The hasher and the writer share each block, so the ring needs only cover
// the moments one of them falls behind the other (a busy machine, a slow
// write); twelve keep the writer's memory well within 16 MiB.
constexpr int kRingBlocks = 12;
// Counted in blocks: 128 blocks of 1 MiB make a flush after every 128 MiB, so a failing disk shows
// up during the write and not only at the final sync.
constexpr int kFlushEvery = 128;
constexpr qint64 kWipeSpan = 1 << 20;

// The mask works only when a is a power of two: roundUp(5000, 4096) is 9095 with its low 12 bits
// cleared, 8192.
qint64 roundUp(qint64 n, qint64 a)
{
    return (n + a - 1) & ~(a - 1);
}

bool inheritsAny(const QMimeType &type, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        if (type.inherits(QLatin1String(name)))
            return true;
    }
    return false;
}

// Adds the time of its scope to a clock of StageTimes, when there is one.
struct Timed
{
    qint64 *sink;
    std::chrono::steady_clock::time_point start;
    // A null clock turns the timing off, and then the time is not even read.
    explicit Timed(qint64 *clock)
        : sink(clock)
    {
        if (sink)
            start = std::chrono::steady_clock::now();
    }
    ~Timed()
    {
        // Adds to the clock, so the spans of all blocks sum up.
        if (sink)
            *sink += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
    }
    // A copy would add the same span a second time.
    Timed(const Timed &) = delete;
    Timed &operator=(const Timed &) = delete;
};

// Stops the helper threads of a phase on every way out of it.
struct PhaseThreads
{
    BlockRing &ring;
    std::vector<std::thread> threads;
    // Destroying a thread that is still joinable ends the process, so even an early return has to
    // pass through finish().
    ~PhaseThreads() { finish(); }
    void start(std::function<void()> body) { threads.emplace_back(std::move(body)); }
    // Lets the threads end by themselves, once they have handed on their last block.
    void join()
    {
        // The joinable() test lets join(), finish() and the destructor follow one another.
        for (std::thread &thread : threads) {
            if (thread.joinable())
                thread.join();
        }
    }
    void finish()
    {
        // The stop comes first: a thread waiting in fill() or take() would otherwise never wake,
        // and join() would hang.
        ring.stop();
        join();
    }
};

// The read stage of the write: fills the blocks from the image in order, up
// to and including the block that ends the stream or tells of a failed read.
void readBlocks(BlockRing &ring, QIODevice &source, qint64 *busy, qint64 *wait)
{
    const qint64 size = qint64(ring.blockSize());
    for (;;) {
        BlockRing::Block *block;
        {
            Timed t(wait);
            block = ring.fill();
        }
        if (!block)
            return;
        {
            Timed t(busy);
            qint64 filled = 0;
            // A source may return less than asked for, as a decompressor does, so the block is
            // topped up until it is full or the stream ends. The writer pads a short block with
            // zeros, and one in mid-stream would put those zeros inside the image.
            while (filled < size) {
                const qint64 n = source.read(block->data + filled, size - filled);
                if (n < 0) {
                    qCDebug(lcTrace) << "Failed to read from source: " << source.errorString();
                    // Bytes already read into this block are given up: both consumers test the
                    // flag before they look at the data.
                    block->failed = true;
                    block->error = source.errorString();
                    break;
                }
                if (n == 0)
                    break;
                filled += n;
            }
            block->filled = filled;
            // A partly filled block still goes out as data, and the next turn reads nothing and
            // marks the end. An image of 2.5 MiB gives blocks of 1, 1 and 0.5 MiB and then an
            // empty last one.
            block->last = !block->failed && filled == 0;
        }
        const bool done = block->failed || block->last;
        ring.publish();
        if (done)
            return;
    }
}

// The hash stage of both phases: digests the blocks in the order they were
// read, up to the block that ends the stream.
void hashBlocks(BlockRing &ring, int consumer, Blake2bDigest &digest, qint64 *busy, qint64 *wait)
{
    for (;;) {
        BlockRing::Block *block;
        {
            Timed t(wait);
            block = ring.take(consumer);
        }
        // The closing block is not released: nothing is filled after it, and restart() resets the
        // counts.
        if (!block || block->last || block->failed)
            return;
        {
            Timed t(busy);
            // Takes only the filled bytes. In the write phase the writer may be zeroing the space
            // behind them at the same moment, and that padding must not enter the digest.
            digest.add(block->data, size_t(block->filled));
        }
        ring.release(consumer);
    }
}

} // namespace

const char *StageTimes::name(Clock clock)
{
    // Indexed by the clock's value, so the names must stand in the order of the enumerators.
    static const char *const names[ClockCount] = {"read-busy", "read-wait-free", "hash-busy", "hash-wait-read",
                                                   "write-busy", "write-wait", "write-release", "flush", "sync",
                                                   "verify-read-busy", "verify-read-wait-free",
                                                   "verify-hash-busy", "verify-hash-wait-read"};
    return names[clock];
}

DiskWriter::DiskWriter(QObject *parent)
    : QObject(parent)
{
    cancelPending.store(false);
}

void DiskWriter::cancelWrite()
{
    // Only raises the flag and returns at once; the write stops at its next check, which is before
    // the next block at the latest while blocks are moving.
    cancelPending.exchange(true);
}

QIODevice *DiskWriter::openImageSource(const QString &filename)
{
    // Goes by the file name alone; the content is not looked at.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(filename, QMimeDatabase::MatchExtension);
    QString reason;
    // Tar types are tested before plain compression: the MIME database also counts a compressed
    // tar as a kind of its compression type, so the branch below would take the tar itself for the
    // image.
    if (inheritsAny(type, {"application/x-compressed-tar", "application/x-bzip-compressed-tar",
                           "application/x-lzma-compressed-tar", "application/x-xz-compressed-tar",
                           "application/x-zstd-compressed-tar", "application/x-tar"})) {
        qCDebug(lcTrace) << "Open archive: " << filename;
        bool noEntry = false;
        if (QIODevice *device = ArchiveStreamDevice::openTarEntry(filename, &reason, &noEntry))
            return device;
        if (noEntry) {
            emit error(QStringLiteral("Unable to find a valid image file in archive ") + filename);
        } else {
            emit error(QStringLiteral("Failed to open image archive ") + filename);
            qCDebug(lcTrace) << "Error: " << reason;
        }
        return nullptr;
    }
    // The suffix is enough for zstd, whatever type the MIME database gives the name.
    const bool zst = filename.endsWith(QLatin1String(".zst")) || filename.endsWith(QLatin1String(".zstd"));
    if (zst || inheritsAny(type, {"application/x-gzip", "application/x-bzip", "application/x-lzma", "application/x-xz",
                                  "application/zstd", "application/x-zstd"})) {
        // Zstd stands unless one of the types below matches; lzma and xz share a filter.
        ArchiveStreamDevice::Filter filter = ArchiveStreamDevice::Filter::Zstd;
        if (type.inherits(QStringLiteral("application/x-gzip")))
            filter = ArchiveStreamDevice::Filter::Gzip;
        else if (type.inherits(QStringLiteral("application/x-bzip")))
            filter = ArchiveStreamDevice::Filter::Bzip2;
        else if (type.inherits(QStringLiteral("application/x-xz")) || type.inherits(QStringLiteral("application/x-lzma")))
            filter = ArchiveStreamDevice::Filter::Xz;
        qCDebug(lcTrace) << "Open archive: " << filename;
        if (QIODevice *device = ArchiveStreamDevice::openCompressed(filename, filter, &reason))
            return device;
        emit error(QStringLiteral("Failed to open image archive ") + filename);
        qCDebug(lcTrace) << "Failed:" << reason;
        return nullptr;
    }
    auto *file = new QFile(filename);
    qCDebug(lcTrace) << "Open archive: " << filename;
    // Unbuffered, so that reads go straight into the ring's blocks without a copy through QFile's
    // own buffer.
    if (file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        // Read once from start to end: a wider read-ahead keeps a cold image
        // from stalling the writer.
        adviseSequentialRead(*file);
        return file;
    }
    emit error(QStringLiteral("Failed to open image file ") + filename);
    qCDebug(lcTrace) << "Failed:" << file->errorString();
    delete file;
    return nullptr;
}

void DiskWriter::writeToRemovableDevice(QString filename, UsbDisk *disk)
{
    // A cancel left over from an earlier run must not end this one.
    cancelPending.exchange(false);
    m_stageTimes = StageTimes();
    // Each clock is written by one thread at a time, so the sums need no lock. With timing off it
    // hands out null, which Timed ignores.
    auto clock = [this](StageTimes::Clock c) { return m_stageTiming ? &m_stageTimes.ns[c] : nullptr; };
    // Works on a copy of its own; the caller's object is not touched after this line.
    std::unique_ptr<UsbDisk> target(new UsbDisk(disk));
    const QString cancelled = tr("Write cancelled.");

    emit progress(tr("Checking image file..."), 0, 0, 0);
    std::unique_ptr<QIODevice> source(openImageSource(filename));
    if (!source) {
        emit error(QStringLiteral("Failed to open image file ") + filename);
        return;
    }
    qCDebug(lcTrace) << "QIODevice created";
    emit progress(tr("Unmounting volumes..."), 0, 0, 0);

    // The disk must still be the one the user chose: same path, same device
    // number, same disk sequence. Anything else is refused, never guessed.
    const QString path = target->physicalDevice();
    {
        const QList<UsbDisk *> disks = Platform::listDisks();
        UsbDisk *fresh = nullptr;
        bool changed = false;
        for (UsbDisk *d : disks) {
            if (d->physicalDevice() != path)
                continue;
            if (d->deviceNumber() == target->deviceNumber() && d->diskSequence() == target->diskSequence())
                fresh = d;
            else
                changed = true;
        }
        // Copied before the list is deleted below; after that, fresh serves only as a null test.
        if (fresh)
            target.reset(new UsbDisk(fresh));
        qDeleteAll(disks);
        if (!fresh) {
            emit error(changed ? tr("The disk %1 has changed since it was chosen.").arg(path)
                               : tr("The disk %1 is no longer available.").arg(path));
            return;
        }
    }
    const qint64 diskSize = target->size();
    // A size of 0 or less, from the source or the disk, skips this early test. An image of unknown
    // length is held to the disk's size block by block during the write.
    if (source->size() > 0 && diskSize > 0 && source->size() > diskSize) {
        emit error(tr("Image is too large for this device: image size is %1, device size is %2")
                       .arg(sizeText(source->size()), sizeText(diskSize)));
        return;
    }

    qCDebug(lcTrace) << "Unmounting device...";
    auto device = std::make_unique<PhysicalDevice>(path);
    // The expected identity and the protected file are set before the first calls that act on the
    // disk.
    device->setExpectedIdentity(target->deviceNumber(), target->diskSequence());
    device->setProtectedFile(filename);
    emit progress(tr("Locking volumes..."), 0, 0, 0);
    device->lockAndDismountVolumes();
    if (cancelRequested()) {
        qCDebug(lcTrace) << "Write cancelled by user during preparation";
        emit error(cancelled);
        return;
    }

    emit progress(tr("Formatting drive..."), 0, 0, 0);
    qCDebug(lcTrace) << "Format...";
    qCDebug(lcTrace) << "Opening physical device " << path;
    if (!device->open(QIODevice::ReadWrite)) {
        emit error(QStringLiteral("Unable to open storage device ") + path + QStringLiteral(". ") + device->errorString());
        return;
    }
    // Both ends hold partition tables (GPT keeps a copy at the end).
    QString wipeError;
    if (!device->wipePartitionTable(diskSize, kWipeSpan, &wipeError)) {
        emit error(tr("Error partitioning disk.\n%1").arg(wipeError));
        return;
    }
    if (cancelRequested()) {
        qCDebug(lcTrace) << "Write cancelled by user during preparation";
        emit error(cancelled);
        return;
    }
    int volumes = 0;
    device->lockAndDismountVolumes(&volumes);
    if (volumes > 0)
        qWarning() << "Found" << volumes << "volume(s) on the disk after the wipe" << "- volume(s) locked, continuing with the write";
    BlockRing ring(kRingBlocks, size_t(kBlockSize));
    if (!ring.isValid()) {
        emit error(appendErrorText(tr("Failed to allocate memory for buffer:"), ENOMEM));
        return;
    }
    if (cancelRequested()) {
        qCDebug(lcTrace) << "Write cancelled by user during preparation";
        emit error(cancelled);
        return;
    }

    QElapsedTimer timer;
    timer.start();
    const qint64 totalBytes = source->size();
    const quint32 sector = target->sectorSize();
    // A power of two shares no bit with the number below it: 512 & 511 is 0, but 520 & 519 is 512.
    // roundUp() relies on this.
    const bool power = sector && (sector & (sector - 1)) == 0;
    // A sector size that is 0, no power of two or larger than a block is replaced by 4096.
    const qint64 sectorUnit = power && sector <= kBlockSize ? sector : 4096;
    // 512-byte sectors give 4096 and 8192-byte sectors give 8192. The result is a power of two no
    // larger than a block, so it divides the block size and a rounded length never runs past the
    // buffer.
    const qint64 alignment = qMax<qint64>(sectorUnit, 4096);
    qCDebug(lcTrace) << "Using write alignment of" << alignment << "bytes (device sector size:" << sector << ")";

    // Block length: whole alignment units, cut down to whole sectors at the
    // end of the disk.
    auto blockLength = [&](qint64 n, qint64 offset, bool *cut) {
        // Take a disk of 1049088 bytes (1 MiB + 512) with 512-byte sectors and 100 bytes left at
        // offset 1048576. Whole units give 4096, which passes the end, so the length is cut to 512
        // and fits exactly. With an unknown disk size nothing is cut.
        qint64 length = roundUp(n, alignment);
        *cut = diskSize > 0 && offset + length > diskSize;
        if (*cut)
            length = roundUp(n, sectorUnit);
        return length;
    };

    emit progress(tr("Writing"), 0, totalBytes, timer.elapsed());
    qCDebug(lcTrace) << "Write...";
    qint64 writtenBytes = 0;
    qint64 diskOffset = 0;
    int blocks = 0;
    // If no digest has picked an engine yet, the engines are timed here, before the stages compete
    // for the processor.
    Blake2bDigest digest;
    {
        // The image is read (or decompressed) on a thread of its own; the
        // hasher and this thread, the writer, take every block side by side.
        enum { Writer, Hasher };
        // Two consumers, whose numbers 0 and 1 are Writer and Hasher.
        ring.restart(2);
        // The threads hold references to the ring, the source and the digest. Declared in this
        // inner scope, the guard joins them before any of those is destroyed, on an early return
        // too.
        PhaseThreads stages{ring, {}};
        stages.start([&] { readBlocks(ring, *source, clock(StageTimes::ReadBusy), clock(StageTimes::ReadWait)); });
        stages.start([&] { hashBlocks(ring, Hasher, digest, clock(StageTimes::HashBusy), clock(StageTimes::HashWait)); });
        bool ended = false;
        for (;;) {
            // Leaves ended false, so the ring is stopped below instead of waiting for the hasher.
            if (cancelRequested())
                break;
            BlockRing::Block *block;
            {
                Timed t(clock(StageTimes::WriteWait));
                block = ring.take(Writer);
            }
            if (!block)
                break;
            if (block->last) {
                ended = true;
                break;
            }
            if (block->failed) {
                emit error(tr("Failed to read image file: %1").arg(block->error));
                return;
            }
            const qint64 n = block->filled;
            bool cut = false;
            const qint64 length = blockLength(n, diskOffset, &cut);
            // Even whole sectors do not fit. This is what catches a decompressed image whose size
            // was not known beforehand.
            if (cut && diskOffset + length > diskSize) {
                qCDebug(lcTrace) << "Write of" << length << "bytes at offset" << diskOffset << "would exceed device size" << diskSize;
                emit error(tr("Image is too large for this device (device size is %1)").arg(sizeText(diskSize)));
                return;
            }
            if (cut)
                qCDebug(lcTrace) << "Aligning final write down to the device sector size:" << length << "bytes instead of" << roundUp(n, alignment);
            // Fills the tail so that no bytes of an earlier block reach the disk: 1000 bytes
            // written as 4096 get 3096 zeros. The hasher may still be reading the first n bytes,
            // which stay untouched.
            std::memset(block->data + n, 0, size_t(length - n));
            qint64 written;
            {
                Timed t(clock(StageTimes::WriteBusy));
                written = device->write(block->data, length);
            }
            if (written != length) {
                const QString text = windowsErrorText(device->lastError());
                qCDebug(lcTrace) << "Failed to write " << length << "bytes, got " << written << ": " << text;
                qCDebug(lcTrace) << "writtenBytes = " << writtenBytes << ", totalBytes = " << totalBytes << ", timer = " << timer.elapsed();
                emit error(QStringLiteral("Failed to write to ") + path + QStringLiteral(": ") + text);
                return;
            }
            {
                Timed t(clock(StageTimes::WriteRelease));
                ring.release(Writer);
            }
            // Image bytes and disk bytes are counted apart: they differ once the short final block
            // has been padded.
            writtenBytes += n;
            diskOffset += length;
            emit progress(tr("Writing"), writtenBytes, totalBytes, timer.elapsed());
            // The block was released before the flush, so the reader and the hasher can go on
            // during it.
            if (++blocks == kFlushEvery) {
                QString flushError;
                Timed t(clock(StageTimes::Flush));
                if (!device->flushWithRetries(writtenBytes, &flushError)) {
                    emit error(tr("Failed to flush the disk: %1").arg(flushError));
                    return;
                }
                blocks = 0;
            }
        }
        // The digest is whole once the hasher has reached the end too.
        if (ended)
            stages.join();
        // Without the end of the stream the join above is skipped, as the reader could be waiting
        // for blocks this thread no longer releases; stopping the ring wakes it. From here on no
        // other thread touches the digest.
        stages.finish();
    }
    if (cancelRequested()) {
        qCDebug(lcTrace) << "Write cancelled by user";
        emit error(cancelled);
        return;
    }
    // Can be checked only when the source told its size.
    if (totalBytes > 0 && writtenBytes != totalBytes) {
        emit error(QStringLiteral("Writing failed"));
        return;
    }

    qCDebug(lcTrace) << "Sync...";
    emit syncing();
    QString flushError;
    bool flushed;
    {
        Timed t(clock(StageTimes::Sync));
        flushed = device->flushWithRetries(writtenBytes, &flushError);
    }
    if (!flushed) {
        emit error(tr("Failed to flush the disk: %1").arg(flushError));
        return;
    }
    // Has to be taken before reset() below, which starts the same object afresh for the disk's
    // bytes.
    const QString sourceDigest = digest.hex();

    qCDebug(lcTrace) << "Verify...";
    // A source of unknown size is verified over the bytes that were written.
    const qint64 readBack = totalBytes != 0 ? totalBytes : writtenBytes;
    timer.restart();
    digest.reset();
    emit progress(tr("Verify"), 0, readBack, timer.elapsed());
    if (!device->reopenForRead()) {
        qCDebug(lcTrace) << "reopenForRead failed:" << device->errorString();
        emit error(QStringLiteral("Failed to reopen drive for verification: ") + device->errorString());
        return;
    }
    // Also lifts the stop that ended the write phase; its threads are joined by now. The hasher is
    // the only consumer this time, number 0.
    ring.restart(1);
    {
        // This thread reads the disk back; the hasher digests the blocks before.
        PhaseThreads stages{ring, {}};
        stages.start([&] {
            hashBlocks(ring, 0, digest, clock(StageTimes::VerifyHashBusy), clock(StageTimes::VerifyHashWait));
        });
        qint64 position = 0;
        while (position < readBack && !cancelRequested()) {
            const qint64 chunk = qMin(readBack - position, kBlockSize);
            bool cut = false;
            // The same rounding as in the write, so reads cover whole units and respect the end of
            // the disk.
            const qint64 length = blockLength(chunk, position, &cut);
            BlockRing::Block *block;
            {
                Timed t(clock(StageTimes::VerifyReadWait));
                block = ring.fill();
            }
            if (!block)
                break;
            qint64 got;
            {
                Timed t(clock(StageTimes::VerifyReadBusy));
                got = device->read(block->data, length);
            }
            // A read of 0 bytes is a failure as well, since the loop runs only while bytes are
            // still due.
            if (got <= 0) {
                qCDebug(lcTrace) << "Read failed " << device->errorString();
                emit error(QStringLiteral("Failed to read physical drive (Broken device?). ") + device->errorString());
                return;
            }
            // Leaves out the padding: for a final chunk of 1000 bytes 4096 are read, but 1000
            // count. The digest then covers the same bytes as the source's.
            block->filled = qMin(got, chunk);
            position += block->filled;
            ring.publish();
            emit progress(tr("Verify"), position, readBack, timer.elapsed());
        }
        // The hasher must digest every block read before the ring stops.
        if (BlockRing::Block *end = ring.fill()) {
            // The mark lets the hasher finish the queued blocks and return by itself; stopping the
            // ring at once would make take() return null with blocks still undigested.
            end->last = true;
            ring.publish();
            stages.join();
        }
        stages.finish();
    }
    if (cancelRequested()) {
        qCDebug(lcTrace) << "Verification cancelled by user";
        emit error(cancelled);
        return;
    }
    const QString driveDigest = digest.hex();
    qCDebug(lcTrace) << "Checksums: src(" << sourceDigest << ") drive(" << driveDigest << ")";
    if (sourceDigest == driveDigest) {
        qCDebug(lcTrace) << "Closing device...";
        // Closed before the signal goes out, so a directly connected receiver finds the device
        // already closed.
        device->close();
        emit finished();
    } else {
        qCDebug(lcTrace) << "Cheksum does not match!";
        emit error(QStringLiteral("Written data verification failed. Is your USB drive broken?"));
    }
}

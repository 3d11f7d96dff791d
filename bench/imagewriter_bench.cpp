// Image writer figures, beside the command-line tools in the same run, each a
// median of several rounds, with the page cache warm (image read beforehand)
// and cold (caches dropped before every command):
//   write phase   against the slower of b2sum -l 256 and dd oflag=direct bs=1M
//                 flushing every 128 MiB as the writer does, and beside plain dd
//   verify phase  against dd iflag=direct bs=1M plus b2sum -l 256 (warm)
//   the digest    in memory, ours against the fastest of libb2's variants and
//                 libsodium's
//   decompression of gz, xz and zstd against gzip -dc, xz -T1 -dc, zstd -dc,
//                 and the write of such an image against its decompression
//   a big write   its time per GiB against the image's, and memory growth
//   stage times   per writer run, where each stage of the writer worked and
//                 waited (medians, seconds), when the writer keeps them
// With --compare, another build of this program (say, of an older commit)
// runs its writer in the same rounds, so old and new are measured alike.
//
// Needs root (loop devices and dropping caches). Makes its loop devices over
// files of its own in the temporary folder, named after its process id, and
// detaches them at the end, also when interrupted.
//
// Usage: imagewriter_bench [--size MiB (1024)] [--big MiB (4096, 0: none)]
//                          [--rounds n (3)] [--compare other-imagewriter_bench]
// Internal: --write-once image loop-device, --decompress file gz|xz|zst,
//           --digest-once MiB

#include "blake2digest.h"
#include "diskwriter.h"
#include "havrelapi.h"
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
#include <QRegularExpression>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <functional>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr qint64 MiB = 1048576;

double seconds(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e9; }

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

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
// Synced, so that its write-back does not run into the measurements.
bool makeImage(const QString &path, qint64 mib)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QRandomGenerator random(42);
    QByteArray block(int(MiB), Qt::Uninitialized);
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
    file.flush();
    return ::fsync(file.handle()) == 0;
}

// What an interrupted run must still undo: async-signal-safe copies.
struct Cleanup
{
    char loop[64] = {};
    char backing[512] = {};
};
Cleanup g_cleanup[2];

void onSignal(int)
{
    for (const Cleanup &c : g_cleanup) {
        if (c.loop[0]) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::execlp("losetup", "losetup", "-d", c.loop, static_cast<char *>(nullptr));
                ::_exit(127);
            }
            if (pid > 0)
                ::waitpid(pid, nullptr, 0);
        }
        if (c.backing[0])
            ::unlink(c.backing);
    }
    ::_exit(130);
}

struct Loop
{
    QString backing;
    QString path;
    Cleanup *cleanup;
    Loop(qint64 bytes, int slot)
        : cleanup(&g_cleanup[slot])
    {
        backing = QDir::tempPath() + QStringLiteral("/havrel-imagewriter-bench-%1-%2.img")
                      .arg(QCoreApplication::applicationPid()).arg(bytes);
        std::snprintf(cleanup->backing, sizeof cleanup->backing, "%s", QFile::encodeName(backing).constData());
        QFile file(backing);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(bytes))
            return;
        file.close();
        QProcess p;
        p.start(QStringLiteral("losetup"), {QStringLiteral("--find"), QStringLiteral("--show"), QStringLiteral("--direct-io=on"), backing});
        p.waitForFinished(20000);
        if (p.exitCode() == 0)
            path = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
        std::snprintf(cleanup->loop, sizeof cleanup->loop, "%s", QFile::encodeName(path).constData());
        // Every run writes onto blocks that already exist, as on a real disk:
        // the first writer onto a sparse backing file pays for allocating it.
        if (isOurs())
            shell(QStringLiteral("dd if=/dev/zero of=%1 oflag=direct bs=4M status=none 2>/dev/null; true").arg(path));
    }
    ~Loop()
    {
        if (!path.isEmpty())
            QProcess::execute(QStringLiteral("losetup"), {QStringLiteral("-d"), path});
        QFile::remove(backing);
        *cleanup = Cleanup();
    }
    QString name() const { return QFileInfo(path).fileName(); }
    bool isOurs() const
    {
        QFile f(QStringLiteral("/sys/block/") + name() + QStringLiteral("/loop/backing_file"));
        return path.startsWith(QLatin1String("/dev/loop")) && f.open(QIODevice::ReadOnly)
               && QFileInfo(QString::fromLocal8Bit(f.readAll()).trimmed()).canonicalFilePath() == QFileInfo(backing).canonicalFilePath();
    }
};

// --- in the child: one writer run, one decompression ------------------------

int writeOnce(const QString &image, const QString &loopPath)
{
    StorageEnvironment env;
    env.loopDevices << QFileInfo(loopPath).fileName();
    StorageEnvironment::setCurrent(env);
    std::unique_ptr<UsbDisk> disk;
    for (UsbDisk *d : Platform::listDisks()) {
        if (d->physicalDevice() == loopPath)
            disk.reset(new UsbDisk(d));
        delete d;
    }
    if (!disk) {
        std::printf("error the loop device is not offered\n");
        return 1;
    }
    DiskWriter writer;
    writer.setStageTiming(true);
    QElapsedTimer writeTimer, verifyTimer;
    double write = 0, verify = 0;
    const qint64 base = rssKiB();
    qint64 peak = 0, blocks = 0;
    QString error;
    QObject::connect(&writer, &DiskWriter::progress, [&](const QString &status, qlonglong done, qlonglong, qlonglong) {
        if (status == QLatin1String("Writing") && done == 0)
            writeTimer.start();
        if (status == QLatin1String("Verify") && done == 0)
            verifyTimer.start();
        if (++blocks % 64 == 0)
            peak = qMax(peak, rssKiB() - base);
    });
    QObject::connect(&writer, &DiskWriter::syncing, [&] { write = seconds(writeTimer); });
    QObject::connect(&writer, &DiskWriter::finished, [&] { verify = seconds(verifyTimer); });
    QObject::connect(&writer, &DiskWriter::error, [&](const QString &m) { error = m; });
    writer.writeToRemovableDevice(image, disk.get());
    peak = qMax(peak, rssKiB() - base);
    if (!error.isEmpty()) {
        std::printf("error %s\n", qPrintable(error));
        return 1;
    }
    std::printf("write %.4f verify %.4f growth %lld", write, verify, peak);
    const StageTimes &times = writer.stageTimes();
    for (int c = 0; c < StageTimes::ClockCount; ++c)
        std::printf(" %s %.4f", StageTimes::name(StageTimes::Clock(c)), double(times.ns[size_t(c)]) / 1e9);
    std::printf("\n");
    return 0;
}

int decompressOnce(const QString &path, const QString &kind)
{
    const ArchiveStreamDevice::Filter filter = kind == QLatin1String("gz") ? ArchiveStreamDevice::Filter::Gzip
                                               : kind == QLatin1String("xz") ? ArchiveStreamDevice::Filter::Xz
                                                                            : ArchiveStreamDevice::Filter::Zstd;
    QString reason;
    QElapsedTimer t;
    t.start();
    std::unique_ptr<ArchiveStreamDevice> device(ArchiveStreamDevice::openCompressed(path, filter, &reason));
    if (!device) {
        std::printf("error %s\n", qPrintable(reason));
        return 1;
    }
    QByteArray buffer(int(MiB), Qt::Uninitialized);
    qint64 n;
    while ((n = device->read(buffer.data(), buffer.size())) > 0) {
    }
    if (n < 0) {
        std::printf("error %s\n", qPrintable(device->errorString()));
        return 1;
    }
    std::printf("seconds %.4f\n", seconds(t));
    return 0;
}

// A block of the digest figures: the same bytes in every process.
QByteArray digestBlock()
{
    QByteArray block(int(MiB), Qt::Uninitialized);
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i * 31 + 7);
    return block;
}

// Our digest in a fresh process, as the writer meets it: its first use, then
// a warm-up, untimed, so that the figure does not pay for the clock rising
// from idle.
int digestOnce(qint64 mib)
{
    const QByteArray block = digestBlock();
    {
        Blake2bDigest warmUp;
        for (int i = 0; i < 256; ++i)
            warmUp.add(block.constData(), size_t(block.size()));
    }
    QElapsedTimer t;
    t.start();
    Blake2bDigest d;
    for (qint64 i = 0; i < mib; ++i)
        d.add(block.constData(), size_t(block.size()));
    d.hex();
    std::printf("speed %.1f\n", double(mib) / seconds(t));
    return 0;
}

// --- in the parent ----------------------------------------------------------

// One line of "key value ..." from a child run of a bench program.
// `order` gets the words of the line as given.
QHash<QString, double> child(const QString &program, const QStringList &args, QString *error, QStringList *order = nullptr)
{
    QProcess p;
    p.start(program, args);
    QHash<QString, double> values;
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit) {
        *error = QStringLiteral("did not run");
        return values;
    }
    const QStringList words = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
    if (words.value(0) == QLatin1String("error")) {
        *error = words.mid(1).join(QLatin1Char(' '));
        return values;
    }
    for (int i = 0; i + 1 < words.size(); i += 2)
        values.insert(words[i], words[i + 1].toDouble());
    if (order)
        *order = words;
    return values;
}

enum class Cache { Warm, Cold };

void prepare(Cache cache, const QString &image)
{
    if (cache == Cache::Cold)
        shell(QStringLiteral("sync; echo 3 > /proc/sys/vm/drop_caches"));
    else
        shell(QStringLiteral("cat %1 > /dev/null").arg(image));
}

// "ratio (goal)" and "missed" where the goal is missed; `atMost` tells the
// goal's direction.
void verdict(const char *what, double ratio, double goal, bool atMost)
{
    const bool met = atMost ? ratio <= goal : ratio >= goal;
    std::printf("  %-44s %.2fx   goal %s %.2fx%s\n", what, ratio, atMost ? "<=" : ">=", goal, met ? "" : "   missed");
}

struct Writers
{
    QString self;
    QString other;
    // By writer (this build, the compared one) and run (warm, cold, big,
    // gz, xz and zstd images, the image beside the big one).
    QList<double> write[2][7], verify[2][7];
    double growth[2][7] = {};
    // Stage times by name, in the order the writer gave them.
    QStringList stageNames[2];
    QHash<QString, QList<double>> stages[2][7];
    QString error;

    void run(int which, int slot, const QString &image, const QString &loop)
    {
        QString e;
        QStringList order;
        const QHash<QString, double> v = child(which ? other : self, {QStringLiteral("--write-once"), image, loop}, &e, &order);
        if (!e.isEmpty()) {
            error = (which ? QStringLiteral("compared writer: ") : QString()) + e;
            return;
        }
        write[which][slot] << v.value(QStringLiteral("write"));
        verify[which][slot] << v.value(QStringLiteral("verify"));
        growth[which][slot] = qMax(growth[which][slot], v.value(QStringLiteral("growth")));
        for (const QString &key : v.keys()) {
            if (key != QLatin1String("write") && key != QLatin1String("verify") && key != QLatin1String("growth"))
                stages[which][slot][key] << v.value(key);
        }
        if (stageNames[which].isEmpty())
            stageNames[which] = order.mid(6).filter(QRegularExpression(QStringLiteral("^[a-z-]+$")));
    }
    void printStages(int which, int slot) const
    {
        if (stageNames[which].isEmpty())
            return;
        std::printf("   stages (s):");
        for (const QString &name : stageNames[which])
            std::printf(" %s %.2f", qPrintable(name), median(stages[which][slot].value(name)));
        std::printf("\n");
    }
    int count() const { return other.isEmpty() ? 1 : 2; }
};

// The digest in memory: ours (in a fresh process of each build), libb2's
// entry points and libsodium's, every line once in each round, so that all
// see the same load on the machine.
void digestFigures(int rounds, qint64 mib, const Writers &writers)
{
    std::printf("\ndigest in memory, %lld MiB over one 1 MiB block (MiB/s, median of %d):\n", mib, rounds);
    const QByteArray block = digestBlock();
    struct Line
    {
        QByteArray name;
        std::function<double()> speed; // one round
        QList<double> speeds = {};
    };
    QList<Line> lines;
    const char *oursLabel[2] = {"ours (this build)", "ours (compared)"};
    for (int w = 0; w < writers.count(); ++w) {
        lines.append(Line{oursLabel[w], [&writers, w, mib] {
                          QString e;
                          const QHash<QString, double> v = child(w ? writers.other : writers.self,
                                                                 {QStringLiteral("--digest-once"), QString::number(mib)}, &e);
                          if (!e.isEmpty())
                              std::fprintf(stderr, "digest failed: %s\n", qPrintable(e));
                          return v.value(QStringLiteral("speed"));
                      }});
    }
    const int oursCount = int(lines.size());
    auto timed = [mib](const std::function<void()> &once) {
        QElapsedTimer t;
        t.start();
        once();
        return double(mib) / seconds(t);
    };
    // libb2's variants beside its dispatching entry points; "xop" is left out:
    // it is an instruction set few machines have, and calling it elsewhere traps.
    using Init = int (*)(void *, size_t);
    using Update = int (*)(void *, const uint8_t *, size_t);
    using Final = int (*)(void *, uint8_t *, size_t);
    alignas(64) unsigned char state[512];
    for (const char *variant : {"", "_ref", "_sse2", "_ssse3", "_sse41", "_avx"}) {
        const QByteArray v(variant);
        auto init = reinterpret_cast<Init>(::dlsym(RTLD_DEFAULT, "blake2b_init" + v));
        auto update = reinterpret_cast<Update>(::dlsym(RTLD_DEFAULT, "blake2b_update" + v));
        auto final = reinterpret_cast<Final>(::dlsym(RTLD_DEFAULT, "blake2b_final" + v));
        const QByteArray name = "libb2 blake2b" + (v.isEmpty() ? QByteArray(" (dispatch)") : v);
        if (!init || !update || !final) {
            lines.append(Line{name, {}});
            continue;
        }
        lines.append(Line{name, [&, init, update, final] {
                          return timed([&] {
                              init(state, 32);
                              for (qint64 i = 0; i < mib; ++i)
                                  update(state, reinterpret_cast<const uint8_t *>(block.constData()), size_t(block.size()));
                              uint8_t out[32];
                              final(state, out, 32);
                          });
                      }});
    }
    void *sodium = ::dlopen("libsodium.so.23", RTLD_NOW);
    auto sodiumInit = reinterpret_cast<int (*)()>(sodium ? ::dlsym(sodium, "sodium_init") : nullptr);
    auto gInit = reinterpret_cast<int (*)(void *, const unsigned char *, size_t, size_t)>(sodium ? ::dlsym(sodium, "crypto_generichash_init") : nullptr);
    auto gUpdate = reinterpret_cast<int (*)(void *, const unsigned char *, unsigned long long)>(sodium ? ::dlsym(sodium, "crypto_generichash_update") : nullptr);
    auto gFinal = reinterpret_cast<int (*)(void *, unsigned char *, size_t)>(sodium ? ::dlsym(sodium, "crypto_generichash_final") : nullptr);
    auto gBytes = reinterpret_cast<size_t (*)()>(sodium ? ::dlsym(sodium, "crypto_generichash_statebytes") : nullptr);
    if (sodiumInit && gInit && gUpdate && gFinal && gBytes && gBytes() <= sizeof state && sodiumInit() >= 0) {
        lines.append(Line{"libsodium generichash", [&] {
                          return timed([&] {
                              gInit(state, nullptr, 0, 32);
                              for (qint64 i = 0; i < mib; ++i)
                                  gUpdate(state, reinterpret_cast<const unsigned char *>(block.constData()), block.size());
                              unsigned char out[32];
                              gFinal(state, out, 32);
                          });
                      }});
    } else {
        lines.append(Line{"libsodium generichash", {}});
    }
    {
        // Untimed, so that the first line does not pay for the clock rising
        // from idle.
        Blake2bDigest warmUp;
        for (int i = 0; i < 256; ++i)
            warmUp.add(block.constData(), size_t(block.size()));
    }
    for (int r = 0; r < rounds; ++r) {
        for (Line &line : lines) {
            if (line.speed)
                line.speeds << line.speed();
        }
    }
    double fastest = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const Line &line = lines.at(i);
        if (!line.speed) {
            std::printf("  %-24s %s\n", line.name.constData(), i == lines.size() - 1 ? "not installed" : "not exported");
            continue;
        }
        std::printf("  %-24s %6.0f\n", line.name.constData(), median(line.speeds));
        if (i >= oursCount)
            fastest = qMax(fastest, median(line.speeds));
    }
    for (int w = 0; w < oursCount; ++w)
        verdict(qPrintable(QLatin1String(oursLabel[w]) + QStringLiteral(" / the fastest listed")),
                median(lines.at(w).speeds) / fastest, 0.95, false);
}

// Decompression alone and the write of a compressed image, warm: gz and
// zstd over the whole image, xz over a quarter of it (it packs slowly).
void compressedFigures(const QString &dir, const QString &image, qint64 mib, int rounds, Writers &writers,
                       const QString &loopPath)
{
    struct Tool { const char *name; const char *pack; const char *unpack; qint64 mib; };
    const qint64 quarter = qMax<qint64>(16, mib / 4);
    const Tool tools[] = {
        {"gz", "gzip -k -f %1", "gzip -dc %1.gz > /dev/null", mib},
        {"xz", "xz -T4 -k -f %1", "xz -T1 -dc %1.xz > /dev/null", quarter},
        {"zst", "zstd -q -k -f %1", "zstd -q -dc %1.zst > /dev/null", mib},
    };
    const char *label[2] = {"this build", "compared"};
    std::printf("\ncompressed images (median of %d; speeds against the tool's, writes against decompression):\n", rounds);
    for (int k = 0; k < 3; ++k) {
        const Tool &tool = tools[k];
        const QString part = dir + QStringLiteral("/part.img");
        if (!shell(QStringLiteral("head -c %1M %2 > %3").arg(tool.mib).arg(image, part)) || !shell(QString::fromLatin1(tool.pack).arg(part)))
            continue;
        const QString packed = part + QLatin1Char('.') + QLatin1String(tool.name);
        QList<double> cli, ours[2];
        for (int r = 0; r < rounds; ++r) {
            double t = 0;
            prepare(Cache::Warm, packed);
            shell(QString::fromLatin1(tool.unpack).arg(part), &t);
            cli << t;
            for (int w = 0; w < writers.count(); ++w) {
                QString e;
                prepare(Cache::Warm, packed);
                const QHash<QString, double> v = child(w ? writers.other : writers.self,
                                                       {QStringLiteral("--decompress"), packed, QLatin1String(tool.name)}, &e);
                if (!e.isEmpty())
                    std::fprintf(stderr, "decompression failed: %s\n", qPrintable(e));
                ours[w] << v.value(QStringLiteral("seconds"));
                prepare(Cache::Warm, packed);
                writers.run(w, 3 + k, packed, loopPath);
            }
        }
        std::printf(" %s, %lld MiB: tool %.2f s", tool.name, tool.mib, median(cli));
        for (int w = 0; w < writers.count(); ++w)
            std::printf(", %s %.2f s (write %.2f s)", label[w], median(ours[w]), median(writers.write[w][3 + k]));
        std::printf("\n");
        const QString name = QLatin1String(tool.name);
        if (name == QLatin1String("xz"))
            verdict("xz: ours / xz -T1 -dc (speed)", median(cli) / median(ours[0]), 0.90, false);
        else
            std::printf("  %-44s %.2fx\n", qPrintable(name + QStringLiteral(": ours / the tool (speed)")), median(cli) / median(ours[0]));
        if (writers.count() == 2)
            verdict(qPrintable(name + QStringLiteral(": this build / compared (speed)")), median(ours[1]) / median(ours[0]), 0.95, false);
        for (int w = 0; w < writers.count(); ++w)
            std::printf("  %-44s %.2fx\n", qPrintable(name + QStringLiteral(": write / decompression, ") + QLatin1String(label[w])),
                        median(writers.write[w][3 + k]) / median(ours[w]));
        QFile::remove(part);
        QFile::remove(packed);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--write-once") && args.size() == 4)
        return writeOnce(args[2], args[3]);
    if (args.value(1) == QLatin1String("--decompress") && args.size() == 4)
        return decompressOnce(args[2], args[3]);
    if (args.value(1) == QLatin1String("--digest-once") && args.size() == 3)
        return digestOnce(args[2].toLongLong());

    qint64 mib = 1024, bigMib = 4096;
    int rounds = 3;
    Writers writers;
    writers.self = app.applicationFilePath();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString key = args[i], value = args[i + 1];
        if (key == QLatin1String("--size"))
            mib = value.toLongLong();
        else if (key == QLatin1String("--big"))
            bigMib = value.toLongLong();
        else if (key == QLatin1String("--rounds"))
            rounds = qMax(1, value.toInt());
        else if (key == QLatin1String("--compare"))
            writers.other = QFileInfo(value).absoluteFilePath();
        else {
            std::fprintf(stderr, "unknown option %s\n", qPrintable(key));
            return 2;
        }
    }
    if (mib < 16 || (args.size() % 2) == 0) {
        std::fprintf(stderr, "usage: imagewriter_bench [--size MiB] [--big MiB] [--rounds n] [--compare program]\n");
        return 2;
    }
    if (::geteuid() != 0) {
        std::fprintf(stderr, "run as root: the benchmark writes loop devices and drops caches\n");
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGHUP, onSignal);
    const QString dir = QDir::tempPath() + QStringLiteral("/havrel-imagewriter-bench-%1").arg(app.applicationPid());
    QDir().mkpath(dir);
    const QString image = dir + QStringLiteral("/image.img");
    std::printf("image: %lld MiB, %d rounds%s%s\n", mib, rounds, writers.other.isEmpty() ? "" : ", compared with ",
                qPrintable(writers.other));
    if (!makeImage(image, mib))
        return 1;
    int rc = 0;
    const char *label[2] = {"this build", "compared"};
    // The read-back never reads the image: its hash reference is the warm b2sum.
    double warmB2sum = 0;
    // Lives on into the big write, whose rounds write the image beside it.
    Loop loop(mib * MiB + 4 * MiB, 0);
    if (!loop.isOurs()) {
        std::fprintf(stderr, "no loop device\n");
        return 1;
    }
    {
        for (Cache cache : {Cache::Warm, Cache::Cold}) {
            const int c = int(cache);
            QList<double> dd, ddFlushed, b2, ddRead;
            for (int r = 0; r < rounds && writers.error.isEmpty(); ++r) {
                double t = 0;
                prepare(cache, image);
                shell(QStringLiteral("dd if=%1 of=%2 oflag=direct bs=1M status=none").arg(image, loop.path), &t);
                dd << t;
                // The same copy with the writer's flush after every 128 MiB:
                // what the disk itself allows a writer that flushes.
                prepare(cache, image);
                shell(QStringLiteral("for i in $(seq 0 %3); do dd if=%1 of=%2 oflag=direct bs=1M skip=$((i*128)) seek=$((i*128))"
                                     " count=128 conv=fdatasync,notrunc status=none || exit 1; done")
                          .arg(image, loop.path).arg((mib + 127) / 128 - 1),
                      &t);
                ddFlushed << t;
                prepare(cache, image);
                shell(QStringLiteral("b2sum -l 256 %1 > /dev/null").arg(image), &t);
                b2 << t;
                prepare(cache, image);
                shell(QStringLiteral("dd if=%1 of=/dev/null iflag=direct bs=1M count=%2 status=none").arg(loop.path).arg(mib), &t);
                ddRead << t;
                for (int w = 0; w < writers.count(); ++w) {
                    prepare(cache, image);
                    writers.run(w, c, image, loop.path);
                }
            }
            if (!writers.error.isEmpty())
                break;
            if (cache == Cache::Warm)
                warmB2sum = median(b2);
            const double slower = qMax(median(dd), median(b2));
            const double readHash = median(ddRead) + warmB2sum;
            std::printf("\n%s cache: dd oflag=direct %.2f s (flushed every 128 MiB %.2f s), b2sum %.2f s, dd iflag=direct %.2f s\n",
                        cache == Cache::Warm ? "warm" : "cold", median(dd), median(ddFlushed), median(b2), median(ddRead));
            for (int w = 0; w < writers.count(); ++w) {
                const double write = median(writers.write[w][c]), verify = median(writers.verify[w][c]);
                std::printf(" %s: write %.2f s, verify %.2f s\n", label[w], write, verify);
                verdict("write / max(dd flushed every 128 MiB, b2sum)", write / qMax(median(ddFlushed), median(b2)), 1.10, true);
                std::printf("  %-44s %.2fx\n", "write / max(dd oflag=direct, b2sum)", write / slower);
                verdict("verify / (dd iflag=direct + warm b2sum)", verify / readHash, 1.15, true);
                writers.printStages(w, c);
            }
        }
        if (writers.error.isEmpty())
            compressedFigures(dir, image, mib, rounds, writers, loop.path);
    }
    if (!writers.error.isEmpty()) {
        std::fprintf(stderr, "writer failed: %s\n", qPrintable(writers.error));
        rc = 1;
    }

    digestFigures(rounds, mib, writers);
    {
        QList<double> ours, tool;
        for (int r = 0; r < rounds; ++r) {
            prepare(Cache::Warm, image);
            QElapsedTimer t;
            t.start();
            const bool ok = !hashFileBlake2b(image).isEmpty();
            ours << (ok ? double(mib) / seconds(t) : 0);
            double b = 0;
            prepare(Cache::Warm, image);
            shell(QStringLiteral("b2sum -l 256 %1 > /dev/null").arg(image), &b);
            tool << double(mib) / b;
        }
        std::printf("  %-24s %6.0f\n  %-24s %6.0f\n", "hashFileBlake2b (cached)", median(ours), "b2sum -l 256 (cached)", median(tool));
    }

    if (bigMib > 0 && writers.error.isEmpty()) {
        // The same kind of image, bigger; per GiB against the image written
        // in the same rounds, so that both see the same load on the machine.
        const QString big = dir + QStringLiteral("/big.img");
        if (!makeImage(big, bigMib))
            return 1;
        Loop bigLoop(bigMib * MiB + 4 * MiB, 1);
        for (int r = 0; r < rounds && writers.error.isEmpty(); ++r) {
            for (int w = 0; w < writers.count(); ++w) {
                prepare(Cache::Warm, big);
                writers.run(w, 2, big, bigLoop.path);
                prepare(Cache::Warm, image);
                writers.run(w, 6, image, loop.path);
            }
        }
        if (!writers.error.isEmpty()) {
            std::fprintf(stderr, "writer failed: %s\n", qPrintable(writers.error));
            rc = 1;
        } else {
            std::printf("\nbig write, %lld MiB, warm:\n", bigMib);
            for (int w = 0; w < writers.count(); ++w) {
                const double write = median(writers.write[w][2]);
                const double perGiB = write * 1024.0 / double(bigMib);
                const double imagePerGiB = median(writers.write[w][6]) * 1024.0 / double(mib);
                std::printf(" %s: write %.2f s = %.2f s per GiB (the %lld MiB image beside it: %.2f s per GiB), verify %.2f s\n",
                            label[w], write, perGiB, mib, imagePerGiB, median(writers.verify[w][2]));
                writers.printStages(w, 2);
                verdict(qPrintable(QStringLiteral("per GiB / per GiB of the %1 MiB write").arg(mib)), perGiB / imagePerGiB, 1.10, true);
                const double growth = writers.growth[w][2] / 1024.0;
                std::printf("  %-44s %.1f MiB   goal <= 16.0 MiB%s\n", "memory growth (largest of these runs)", growth,
                            growth <= 16.0 ? "" : "   missed");
            }
        }
        QFile::remove(big);
    }
    QDir(dir).removeRecursively();
    return rc;
}

// Images made here with Debian's gzip, bzip2, xz, zstd and tar read back as
// the raw bytes through the writer's image source.

#include "diskwriter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// About one byte in seven is random and the others hold the number of their 4096-byte block, so
// the data shrinks under compression without becoming trivial, and a block read back in the wrong
// place shows. The same seed gives the same bytes on each run.
QByteArray pattern(int size, quint32 seed)
{
    QByteArray data(size, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    for (int i = 0; i < size; ++i)
        data[i] = char(generator.bounded(7) == 0 ? generator.generate() : i / 4096);
    return data;
}

// Runs a tool in the given folder and waits for it. False covers a tool that does not start, one
// still running after a minute, a crash and a non-zero exit code; a missing tool thus fails the
// test instead of skipping it.
bool run(const QString &program, const QStringList &args, const QString &dir)
{
    QProcess process;
    process.setWorkingDirectory(dir);
    process.start(program, args);
    if (!process.waitForStarted(5000)) {
        qWarning("%s is not installed", qPrintable(program));
        return false;
    }
    // The order counts: the exit status means something once the process has finished, and the
    // exit code once it has ended normally.
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Reads in chunks of 1 MiB until the device reports its end with 0 or an error with a negative
// count. QIODevice::readAll() would not do here, because it returns the bytes alone and cannot
// tell an error from the end.
QByteArray readAll(QIODevice *device, bool *failed)
{
    QByteArray out;
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    *failed = false;
    // The bound keeps a device that never reports an end from hanging the test.
    for (int guard = 0; guard < 100000; ++guard) {
        const qint64 n = device->read(chunk.data(), chunk.size());
        if (n < 0) {
            *failed = true;
            break;
        }
        if (n == 0)
            break;
        // A read may fill less than the chunk; the bytes behind n are left over from earlier
        // reads.
        out.append(chunk.constData(), int(n));
    }
    return out;
}

} // namespace

class TestImageSource : public QObject
{
    Q_OBJECT
private slots:
    // Makes the one raw image that the other tests pack and compare with. Its 3146245 bytes are
    // not a multiple of 512, so a tar entry ends with 507 bytes of padding that must not come out
    // as image data. The file is closed when the function returns, before any tool opens it.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_image = pattern(3 * 1024 * 1024 + 517, 7);
        QFile file(m_dir.filePath(QStringLiteral("core-image.wic")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(m_image);
    }

    // The reported size is known for a plain file and for a tar entry, whose header states it. A
    // file that is just compressed reports 0 and its length shows only by reading to the end.
    void forms_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("file");
        QTest::addColumn<qint64>("reportedSize");
        const qint64 size = 3 * 1024 * 1024 + 517;
        QTest::newRow("plain") << QString() << QStringList() << "core-image.wic" << size;
        // -k keeps core-image.wic, which the later rows pack again, and -f overwrites a result
        // that is already there.
        QTest::newRow("gzip") << "gzip" << QStringList{"-k", "-f", "core-image.wic"} << "core-image.wic.gz" << qint64(0);
        QTest::newRow("bzip2") << "bzip2" << QStringList{"-k", "-f", "core-image.wic"} << "core-image.wic.bz2" << qint64(0);
        QTest::newRow("xz") << "xz" << QStringList{"-k", "-f", "core-image.wic"} << "core-image.wic.xz" << qint64(0);
        QTest::newRow("zstd by its ending") << "zstd" << QStringList{"-q", "-f", "core-image.wic", "-o", "core-image.img.zst"} << "core-image.img.zst" << qint64(0);
        QTest::newRow("tar") << "tar" << QStringList{"cf", "a.tar", "core-image.wic"} << "a.tar" << size;
        QTest::newRow("tar.xz") << "tar" << QStringList{"cJf", "core-image.tar.xz", "core-image.wic"} << "core-image.tar.xz" << size;
        // Here tar stores the entry as "./core-image.wic", and the leading "./" must not keep it
        // from being found as the image.
        QTest::newRow("tar.gz with ./ names") << "tar" << QStringList{"czf", "b.tar.gz", "./core-image.wic"} << "b.tar.gz" << size;
        QTest::newRow("tar.zst") << "tar" << QStringList{"--zstd", "-cf", "c.tar.zst", "core-image.wic"} << "c.tar.zst" << size;
    }
    void forms()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        QFETCH(QString, file);
        QFETCH(qint64, reportedSize);
        // The plain row has no program and opens the raw image directly.
        if (!program.isEmpty())
            QVERIFY2(run(program, args, m_dir.path()), qPrintable(program));
        DiskWriter writer;
        QSignalSpy errors(&writer, &DiskWriter::error);
        std::unique_ptr<QIODevice> source(writer.openImageSource(m_dir.filePath(file)));
        QVERIFY(source);
        QCOMPARE(errors.count(), 0);
        // Asked before the first read, so the size cannot come from having unpacked the data.
        QCOMPARE(source->size(), reportedSize);
        bool failed = false;
        const QByteArray bytes = readAll(source.get(), &failed);
        QVERIFY(!failed);
        // Lengths are compared first because a failure then prints both numbers, while the check
        // of the bytes says no more than that they differ.
        QCOMPARE(bytes.size(), m_image.size());
        QVERIFY(bytes == m_image);
    }

    // Which entry of a tar archive is the image.
    void tarEntries_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("expected"); // empty: no usable entry
        // An entry with an image ending wins over the others. Without one, a single file is taken
        // whatever its name, but two are ambiguous and refused. The ending is matched by case and
        // needs no dot, as "y-sdimg" shows, and a file inside a directory does not count.
        QTest::newRow("readme and hddimg") << QStringList{"README", "disk.hddimg"} << "disk.hddimg";
        QTest::newRow("one text file") << QStringList{"notes.txt"} << "notes.txt";
        QTest::newRow("two without ending") << QStringList{"a.txt", "b.bin"} << QString();
        QTest::newRow("upper-case SDIMG skipped") << QStringList{"x.SDIMG", "y-sdimg"} << "y-sdimg";
        QTest::newRow("only a directory") << QStringList{"dir/inner.img"} << QString();
    }
    void tarEntries()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QStringList top;
        for (const QString &name : files) {
            QDir(dir.path()).mkpath(QFileInfo(name).path());
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Each file holds its own name, so the bytes read back tell which entry was chosen.
            file.write(name.toUtf8());
            // tar gets the top-level names, each once: "dir/inner.img" is passed as "dir", and tar
            // stores the directory together with what is in it. The order of the list is the order
            // in the archive.
            if (!top.contains(name.section('/', 0, 0)))
                top << name.section('/', 0, 0);
        }
        QVERIFY(run(QStringLiteral("tar"), QStringList{"cf", "x.tar"} + top, dir.path()));
        DiskWriter writer;
        QSignalSpy errors(&writer, &DiskWriter::error);
        std::unique_ptr<QIODevice> source(writer.openImageSource(dir.filePath(QStringLiteral("x.tar"))));
        // A refusal is a null source together with exactly one error signal that names the
        // archive.
        if (expected.isEmpty()) {
            QVERIFY(!source);
            QCOMPARE(errors.count(), 1);
            QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Unable to find a valid image file in archive ") + dir.filePath(QStringLiteral("x.tar")));
            return;
        }
        QVERIFY(source);
        bool failed = false;
        QCOMPARE(readAll(source.get(), &failed), expected.toUtf8());
        QVERIFY(!failed);
    }

    // A broken compressed image must fail while it is read, never end early.
    void damaged_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("flipByte");
        QTest::newRow("truncated xz") << "xz" << ".xz" << false;
        QTest::newRow("truncated gzip") << "gzip" << ".gz" << false;
        QTest::newRow("truncated zstd") << "zstd" << ".zst" << false;
        QTest::newRow("damaged gzip") << "gzip" << ".gz" << true;
        QTest::newRow("damaged xz") << "xz" << ".xz" << true;
    }
    void damaged()
    {
        QFETCH(QString, program);
        QFETCH(QString, suffix);
        QFETCH(bool, flipByte);
        QTemporaryDir dir;
        // Works on a copy in its own folder, because gzip and xz remove the file they pack and the
        // shared image is needed by other tests.
        QVERIFY(QFile::copy(m_dir.filePath(QStringLiteral("core-image.wic")), dir.filePath(QStringLiteral("i.img"))));
        QVERIFY(run(program, {QStringLiteral("-q"), QStringLiteral("i.img")}, dir.path()));
        const QString path = dir.filePath(QStringLiteral("i.img") + suffix);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // Either one byte in the middle is changed, which XOR with a non-zero value is sure to do,
        // or the last third of the file is cut off.
        if (flipByte)
            bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x55);
        else
            bytes.chop(bytes.size() / 3);
        // Reading left the position at the old end. Without the seek the new bytes would land
        // there, behind a gap of zeros. The close further down flushes them before the writer
        // opens the file.
        file.resize(0);
        file.seek(0);
        file.write(bytes);
        file.close();
        DiskWriter writer;
        std::unique_ptr<QIODevice> source(writer.openImageSource(path));
        if (!source)
            return; // refused at once is as good
        bool failed = false;
        const QByteArray out = readAll(source.get(), &failed);
        // The number of bytes in the message shows how far the reader got before it took the
        // damage for a normal end.
        QVERIFY2(failed, qPrintable(QStringLiteral("%1 bytes read without an error").arg(out.size())));
        QVERIFY(!source->errorString().isEmpty());
    }

    // gzip members one after the other, and zero bytes behind the last one,
    // read as gzip itself reads them; any other trailing byte is damage.
    void gzipMembers_data()
    {
        QTest::addColumn<bool>("tar");
        QTest::addColumn<QByteArray>("between"); // none: one member only
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<bool>("valid");
        const QByteArray none;
        const QByteArray zeros(700, '\0');
        // An array made from a literal is empty but not null, and gzipMembers() splits the content
        // when "between" is not null. So this row has two members with nothing between them, while
        // "none" gives a single one.
        QTest::newRow("two members") << false << QByteArray("") << none << true;
        QTest::newRow("one member, then zero bytes") << false << none << zeros << true;
        QTest::newRow("two members, then zero bytes") << false << QByteArray("") << zeros << true;
        QTest::newRow("then other bytes") << false << none << QByteArray("junk") << false;
        QTest::newRow("zero bytes, then other bytes") << false << none << zeros + "x" << false;
        // Zero bytes may be followed by more zero bytes alone; even a valid second member behind
        // them counts as damage.
        QTest::newRow("zero bytes between members") << false << zeros << none << false;
        QTest::newRow("tar in two members") << true << QByteArray("") << none << true;
        QTest::newRow("tar, then zero bytes") << true << none << zeros << true;
        QTest::newRow("tar, then other bytes") << true << none << QByteArray("junk") << false;
    }
    // Builds a gzip file from one or two separately packed parts, puts the chosen bytes between
    // and behind them, and reads it through the writer. The valid rows must give the raw image,
    // also when the packed content is a tar archive.
    void gzipMembers()
    {
        QFETCH(bool, tar);
        QFETCH(QByteArray, between);
        QFETCH(QByteArray, tail);
        QFETCH(bool, valid);
        QTemporaryDir dir;
        QByteArray content = m_image;
        if (tar) {
            QVERIFY(QFile::copy(m_dir.filePath(QStringLiteral("core-image.wic")), dir.filePath(QStringLiteral("core-image.wic"))));
            QVERIFY(run(QStringLiteral("tar"), {QStringLiteral("cf"), QStringLiteral("whole"), QStringLiteral("core-image.wic")}, dir.path()));
            QFile whole(dir.filePath(QStringLiteral("whole")));
            QVERIFY(whole.open(QIODevice::ReadOnly));
            // From here the tar archive is what gets split and packed; the result is still
            // compared with the image inside it.
            content = whole.readAll();
        }
        // Each part is compressed on its own by gzip.
        const QList<QByteArray> parts = between.isNull() ? QList<QByteArray>{content}
                                                         : QList<QByteArray>{content.left(1000003), content.mid(1000003)};
        // The cut at 1000003 is no multiple of 512, so in the tar row the second member starts in
        // the middle of the image's data and not at a tar block.
        QByteArray packed;
        for (int i = 0; i < parts.size(); ++i) {
            const QString name = QStringLiteral("part%1").arg(i);
            QFile part(dir.filePath(name));
            QVERIFY(part.open(QIODevice::WriteOnly));
            part.write(parts[i]);
            part.close();
            // gzip replaces the part with a file of the same name plus ".gz", which is read back
            // next.
            QVERIFY(run(QStringLiteral("gzip"), {name}, dir.path()));
            QFile gz(dir.filePath(name + QStringLiteral(".gz")));
            QVERIFY(gz.open(QIODevice::ReadOnly));
            if (i > 0)
                packed += between;
            packed += gz.readAll();
        }
        packed += tail;
        // The name has to fit the content, since the ending says whether a tar archive is expected
        // inside.
        const QString path = dir.filePath(tar ? QStringLiteral("x.tar.gz") : QStringLiteral("x.img.gz"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(packed);
        out.close();

        DiskWriter writer;
        std::unique_ptr<QIODevice> source(writer.openImageSource(path));
        // The source opens for the invalid rows too: the trailing bytes come to light when reading
        // gets to them.
        QVERIFY(source);
        bool failed = false;
        const QByteArray bytes = readAll(source.get(), &failed);
        if (!valid) {
            QVERIFY2(failed, "trailing bytes taken for the end of the image");
            QVERIFY(!source->errorString().isEmpty());
            return;
        }
        QVERIFY2(!failed, qPrintable(source->errorString()));
        QVERIFY(bytes == m_image);
    }

    void refusals()
    {
        DiskWriter writer;
        QSignalSpy errors(&writer, &DiskWriter::error);
        // Named compressed but plain inside: not written as it stands.
        QVERIFY(QFile::copy(m_dir.filePath(QStringLiteral("core-image.wic")), m_dir.filePath(QStringLiteral("fake.img.gz"))));
        QVERIFY(!writer.openImageSource(m_dir.filePath(QStringLiteral("fake.img.gz"))));
        // takeFirst() empties the spy again, so each check sees the message of its own attempt.
        QCOMPARE(errors.takeFirst().at(0).toString(), QStringLiteral("Failed to open image archive ") + m_dir.filePath(QStringLiteral("fake.img.gz")));
        QVERIFY(!writer.openImageSource(m_dir.filePath(QStringLiteral("missing.img"))));
        // Neither missing file has content to look at, so the name alone decides between the
        // "image file" and the "image archive" message.
        QCOMPARE(errors.takeFirst().at(0).toString(), QStringLiteral("Failed to open image file ") + m_dir.filePath(QStringLiteral("missing.img")));
        QVERIFY(!writer.openImageSource(m_dir.filePath(QStringLiteral("missing.tar"))));
        QCOMPARE(errors.takeFirst().at(0).toString(), QStringLiteral("Failed to open image archive ") + m_dir.filePath(QStringLiteral("missing.tar")));
        // An ending the MIME database does not know is a plain file.
        QVERIFY(QFile::copy(m_dir.filePath(QStringLiteral("core-image.wic")), m_dir.filePath(QStringLiteral("disk.qqzz"))));
        std::unique_ptr<QIODevice> plain(writer.openImageSource(m_dir.filePath(QStringLiteral("disk.qqzz"))));
        QVERIFY(plain);
        QCOMPARE(plain->size(), qint64(m_image.size()));
    }

private:
    QTemporaryDir m_dir;
    // The raw bytes of core-image.wic, set once in initTestCase() and the reference for what the
    // sources must return.
    QByteArray m_image;
};

QTEST_GUILESS_MAIN(TestImageSource)
#include "tst_imagesource.moc"

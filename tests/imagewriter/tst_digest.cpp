// The image digest against b2sum -l 256: lengths around the 128-byte block
// of the hash, fed whole and in uneven pieces, and a file.

#include "blake2digest.h"
#include "havrelapi.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString b2sum(const QByteArray &bytes)
{
    QProcess tool;
    tool.start(QStringLiteral("b2sum"), {QStringLiteral("-l"), QStringLiteral("256")});
    if (!tool.waitForStarted(10000)) {
        qWarning("b2sum is not installed");
        return QString();
    }
    tool.write(bytes);
    tool.closeWriteChannel();
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return QString();
    return QString::fromLatin1(tool.readAllStandardOutput().left(64));
}

QByteArray bytes(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    QRandomGenerator random{quint32(size)};
    for (char &c : data)
        c = char(random.generate());
    return data;
}

} // namespace

class TestDigest : public QObject
{
    Q_OBJECT
private slots:
    void matchesB2sum_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("piece"); // bytes per add(), 0: all at once
        QTest::newRow("nothing") << 0 << 0;
        QTest::newRow("one byte") << 1 << 0;
        QTest::newRow("one block less one") << 127 << 0;
        QTest::newRow("one block") << 128 << 0;
        QTest::newRow("one block and one") << 129 << 0;
        QTest::newRow("two blocks, byte by byte") << 256 << 1;
        QTest::newRow("pieces across block ends") << 100000 << 77;
        QTest::newRow("pieces of whole blocks") << 4096 << 128;
        QTest::newRow("1 MiB and one, in 64 KiB pieces") << 1048577 << 65536;
    }
    void matchesB2sum()
    {
        QFETCH(int, size);
        QFETCH(int, piece);
        const QByteArray data = bytes(size);
        const QString expected = b2sum(data);
        QCOMPARE(expected.size(), 64);
        Blake2bDigest digest;
        const int step = piece > 0 ? piece : qMax(size, 1);
        for (int at = 0; at < size; at += step)
            digest.add(data.constData() + at, size_t(qMin(step, size - at)));
        QCOMPARE(digest.hex(), expected);
        // The state starts afresh.
        digest.reset();
        digest.add(data.constData(), size_t(size));
        QCOMPARE(digest.hex(), expected);
    }

    void file()
    {
        QTemporaryDir dir;
        const QByteArray data = bytes(3 * 1048576 + 4321);
        const QString path = dir.filePath(QStringLiteral("image.img"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(data), qint64(data.size()));
        out.close();
        QCOMPARE(hashFileBlake2b(path), b2sum(data));
    }
};

QTEST_GUILESS_MAIN(TestDigest)
#include "tst_digest.moc"

// The image digest against b2sum -l 256: lengths around the 128-byte block
// of the hash, fed whole and in uneven pieces, by every engine this machine
// offers and by the one chosen; the choice of the fastest; and a file.

#include "blake2digest.h"
#include "havrelapi.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <numeric>
#include <vector>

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
        QTest::newRow("3 MiB and a tail, in 1 MiB pieces") << 3 * 1048576 + 4321 << 1048576;
    }
    void matchesB2sum()
    {
        QFETCH(int, size);
        QFETCH(int, piece);
        const QByteArray data = bytes(size);
        const QString expected = b2sum(data);
        QCOMPARE(expected.size(), 64);
        // Any engine may be the one chosen on some machine: none may differ.
        std::vector<Blake2bDigest> digests{Blake2bDigest()};
        QStringList names;
        for (const Blake2bDigest::Engine &engine : Blake2bDigest::engines()) {
            digests.emplace_back(engine);
            names << QLatin1String(engine.name);
        }
        QVERIFY2(names.contains(QLatin1String("libsodium")), qPrintable(names.join(QLatin1Char(' '))));
        const int step = piece > 0 ? piece : qMax(size, 1);
        for (size_t d = 0; d < digests.size(); ++d) {
            Blake2bDigest &digest = digests[d];
            const QString engine = d ? names.at(int(d - 1)) : QStringLiteral("the chosen engine");
            for (int at = 0; at < size; at += step)
                digest.add(data.constData() + at, size_t(qMin(step, size - at)));
            QVERIFY2(digest.hex() == expected, qPrintable(engine));
            // The state starts afresh.
            digest.reset();
            digest.add(data.constData(), size_t(size));
            QVERIFY2(digest.hex() == expected, qPrintable(engine));
        }
    }

    // The engine chosen is the one with the shortest trial, by its best
    // round, among those that give the first engine's digest every time.
    void choosesTheFastestAgreeingEngine_data()
    {
        QTest::addColumn<QList<QList<int>>>("times");   // per engine, per round
        QTest::addColumn<QList<QByteArray>>("digests"); // per engine; "!" once: another digest in the last round
        QTest::addColumn<int>("chosen");
        QTest::newRow("by the best round") << QList<QList<int>>{{5, 5, 5}, {9, 3, 9}, {4, 4, 4}}
                                           << QList<QByteArray>{"a", "a", "a"} << 1;
        QTest::newRow("the first one") << QList<QList<int>>{{2, 2, 2}, {3, 3, 3}} << QList<QByteArray>{"a", "a"} << 0;
        QTest::newRow("a faster engine with another digest") << QList<QList<int>>{{5, 5, 5}, {1, 1, 1}, {4, 4, 4}}
                                                             << QList<QByteArray>{"a", "b", "a"} << 2;
        QTest::newRow("a faster engine whose digest changes") << QList<QList<int>>{{5, 5, 5}, {1, 1, 1}, {4, 4, 4}}
                                                              << QList<QByteArray>{"a", "!", "a"} << 2;
    }
    void choosesTheFastestAgreeingEngine()
    {
        QFETCH(QList<QList<int>>, times);
        QFETCH(QList<QByteArray>, digests);
        QFETCH(int, chosen);
        QList<int> rounds(times.size(), 0);
        QList<int> order;
        const int got = Blake2bDigest::choose(int(times.size()), 3, [&](int e) {
            const int round = rounds[e]++;
            order << e;
            Blake2bDigest::Trial trial;
            trial.ns = times[e].value(round);
            trial.digest = digests[e] == "!" ? (round == 2 ? "b" : "a") : digests[e];
            return trial;
        });
        QCOMPARE(got, chosen);
        // Every engine once in each round.
        const int n = int(times.size());
        QList<int> all(n);
        std::iota(all.begin(), all.end(), 0);
        QCOMPARE(order.size(), 3 * n);
        for (int r = 0; r < 3; ++r) {
            QList<int> round = order.mid(r * n, n);
            std::sort(round.begin(), round.end());
            QCOMPARE(round, all);
        }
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

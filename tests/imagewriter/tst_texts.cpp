/*
 * Checks the texts made for byte counts, for the time left and for system error numbers. Each
 * _data slot fills a table, and Qt Test calls the slot of the same name once per row. The
 * functions under test get all their input as arguments, so the rows do not depend on each other;
 * the time left also depends on the clock.
 */
#include "texts.h"

#include <QTest>

#include <cerrno>

class TestTexts : public QObject
{
    Q_OBJECT
private slots:
    void sizes_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0.00 bytes";
        QTest::newRow("below a kilobyte") << qint64(1023) << "1023.00 bytes";
        QTest::newRow("one kilobyte") << qint64(1024) << "1.00 KB";
        QTest::newRow("one and a half") << qint64(1536) << "1.50 KB";
        QTest::newRow("one megabyte") << qint64(1048576) << "1.00 MB";
        // Units step by 1024, so 1000000000 / 1048576 = 953.67 and the value stays below one GB.
        QTest::newRow("decimal gigabyte") << qint64(1000000000) << "953.67 MB";
        QTest::newRow("16 GB stick") << qint64(15931539456) << "14.84 GB";
        // TB is the largest unit: 2^50 bytes are 1024 of them. A negative count is not scaled at
        // all.
        QTest::newRow("stays in TB") << (qint64(1) << 50) << "1024.00 TB";
        QTest::newRow("negative") << qint64(-5000) << "-5000.00 bytes";
    }
    void sizes()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(sizeText(bytes), text);
    }

    void remaining_data()
    {
        QTest::addColumn<int>("secondsAgo");
        QTest::addColumn<qint64>("done");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("text");
        const qint64 mib = 1 << 20;
        QTest::newRow("nothing done") << 10 << qint64(0) << 100 * mib << "Unknown";
        QTest::newRow("same second") << 0 << 50 * mib << 100 * mib << "Unknown";
        // 50 bytes in 100 seconds is a rate of 0 in whole numbers, which gives no estimate.
        QTest::newRow("slower than a byte a second") << 100 << qint64(50) << 100 * mib << "Unknown";
        QTest::newRow("ten seconds") << 10 << 50 * mib << 100 * mib << "10 seconds";
        QTest::newRow("all done") << 10 << 100 * mib << 100 * mib << "1 second";
        // 1 MiB a second with 90 MiB left is 90 s, and 1.5 minutes rounds up to 2. In the last row
        // 9000 s are 2.5 hours, shown as 3.
        QTest::newRow("90 s reads 2 minutes") << 10 << 10 * mib << 100 * mib << "2 minutes";
        QTest::newRow("61 s reads 1 minute") << 1 << qint64(1000) << qint64(62000) << "1 minute";
        QTest::newRow("hours") << 1 << qint64(1000) << qint64(1000 + 9000 * 1000) << "about 3 hours";
    }
    void remaining()
    {
        QFETCH(int, secondsAgo);
        QFETCH(qint64, done);
        QFETCH(qint64, total);
        QFETCH(QString, text);
        // Taken right before the call, so that the whole seconds elapsed are still secondsAgo.
        const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(-secondsAgo);
        QCOMPARE(timeRemainingText(start, done, total), text);
    }

    void errorTexts()
    {
        QCOMPARE(windowsErrorText(987654), QStringLiteral("Error code: 987654"));
        // The system has a text for ENOSPC; a number it does not know falls back to "Error code:".
        QVERIFY(!windowsErrorText(ENOSPC).startsWith(QLatin1String("Error code")));
        QCOMPARE(appendErrorText(QStringLiteral("Failed:"), 987654), QStringLiteral("Failed:\nError code: 987654"));
    }
};

QTEST_GUILESS_MAIN(TestTexts)
#include "tst_texts.moc"

/*
 * Checks TimeRange and the sunrise and sunset functions behind it against known numbers, mostly
 * for 21 June and 21 December 2024. Results depend on two pieces of process-wide state: the TZ
 * variable, which init() puts back to UTC+2 before each test function and data row, and the
 * message list, which init() empties. Sun calculations are counted through the debug messages they
 * log, caught by a handler that stays installed from initTestCase() to cleanupTestCase(). That
 * count shows whether a result came from the values cached in a TimeRange or was computed again.
 */
#include <QLoggingCategory>
#include <QtTest>

#include <ctime>

#include "model/timerange.h"

namespace {

QStringList g_messages;
QtMessageHandler g_previous = nullptr;

// Passes each message on to the handler that was there before, so the test log keeps its output.
// The null check covers a message that arrives before g_previous is set.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_messages << message;
    if (g_previous)
        g_previous(type, context, message);
}

// Tells cached results from fresh ones by the trace lines logged since init(). It relies on the
// message prefix and on the category enabled in initTestCase(): if either changes, the count stays
// 0 and a test that expects 0 proves nothing.
int countHoraireComputations()
{
    int n = 0;
    for (const QString &m : g_messages)
        n += m.startsWith("Horaire: Computing sunrise/sunset for date") ? 1 : 0;
    return n;
}

// Changing the variable alone may leave the former zone in force; tzset() makes the C library read
// it again. The zone then holds for the whole process until the next call.
void setZone(const char *tz)
{
    qputenv("TZ", tz);
    tzset();
}

} // namespace

class TestTimeRange : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        g_previous = qInstallMessageHandler(collect);
        // The computation's trace is read below; a normal run leaves it off.
        QLoggingCategory::setFilterRules(QStringLiteral("havrel.timerange.debug=true"));
    }
    void cleanupTestCase()
    {
        qInstallMessageHandler(g_previous);
    }
    void init()
    {
        g_messages.clear();
        // POSIX zones: "UTC-2" is two hours east of Greenwich, without summer time.
        setZone("UTC-2");
    }

    void defaults()
    {
        TimeRange r;
        QCOMPARE(r.start_type, 0);
        QCOMPARE(r.end_type, 0);
        QCOMPARE(r.start_offset, 1);
        QCOMPARE(r.end_offset, 1);
        QCOMPARE(r.start_hour, std::string("0"));
        QCOMPARE(r.end_sec, std::string("0"));
        QCOMPARE(r.weekdays, 0);
        QVERIFY(!r.isNew);
        QCOMPARE(r.startSecondsToday(), 0);
        QCOMPARE(r.endSecondsToday(), 0);
        QVERIFY(r.isZeroLengthToday());
    }

    void fixedTime_data()
    {
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("minute");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("expected");
        QTest::newRow("8:30") << "8" << "30" << "0" << 1 << 30600;
        // The offset plays no part in a fixed time: 8 * 3600 + 30 * 60 = 30600 whatever its value.
        QTest::newRow("offset ignored") << "8" << "30" << "0" << -1 << 30600;
        QTest::newRow("offset zero ignored") << "8" << "30" << "0" << 0 << 30600;
        // A field that does not begin with a number counts as 0. In the next row " 7h" gives 7 and
        // "05min" gives 5, so the sum is 25509.
        QTest::newRow("not a number") << "abc" << "" << "x5" << 1 << 0;
        QTest::newRow("leading blanks, trailing junk") << " 7h" << "05min" << "9" << 1 << 7 * 3600 + 5 * 60 + 9;
        QTest::newRow("end of day") << "23" << "59" << "59" << 1 << 86399;
    }
    void fixedTime()
    {
        QFETCH(QString, hour);
        QFETCH(QString, minute);
        QFETCH(QString, second);
        QFETCH(int, offset);
        QFETCH(int, expected);
        TimeRange r;
        r.start_hour = hour.toStdString();
        r.start_min = minute.toStdString();
        r.start_sec = second.toStdString();
        r.start_offset = offset;
        QCOMPARE(r.startSeconds(2024, 6, 21), expected);
        // A fixed time needs no sun computation.
        QCOMPARE(countHoraireComputations(), 0);
    }

    void sunRiseSetKnownAnswers_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<double>("rise");
        QTest::addColumn<double>("set");
        // Decimal hours in universal time: 3.9548 is 3:57 and 19.7697 is 19:46. The local times in
        // sunTimesLocal_data() follow from the same values.
        QTest::newRow("2024-06-21") << 6 << 3.9548 << 19.7697;
        QTest::newRow("2024-12-21") << 12 << 7.5081 << 16.0956;
    }
    void sunRiseSetKnownAnswers()
    {
        QFETCH(int, month);
        QFETCH(double, rise);
        QFETCH(double, set);
        double r = 0, s = 0;
        const int code = sunRiseSet(2024, month, 21, TimeRange::siteLongitude, TimeRange::siteLatitude,
                                    TimeRange::sunAltitude, true, r, s);
        QCOMPARE(code, 0);
        // The tolerance is half a unit of the fourth decimal, about 0.18 seconds.
        QVERIFY2(qAbs(r - rise) < 0.00005, qPrintable(QString::number(r, 'f', 6)));
        QVERIFY2(qAbs(s - set) < 0.00005, qPrintable(QString::number(s, 'f', 6)));
    }

    // At latitude 80 the sun stays down all day in December and up all day in June. Code -1 comes
    // with equal rise and set, code 1 with a span of 24 hours; an ordinary day gives 0, as in the
    // test above.
    void sunRiseSetPolarCodes()
    {
        double r = 0, s = 0;
        QCOMPARE(sunRiseSet(2024, 12, 21, 0.0, 80.0, -35.0 / 60.0, true, r, s), -1);
        QCOMPARE(r, s);
        QCOMPARE(sunRiseSet(2024, 6, 21, 0.0, 80.0, -35.0 / 60.0, true, r, s), 1);
        QVERIFY(qAbs((s - r) - 24.0) < 1e-9);
    }

    void utcOffsetFollowsZone_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("expected");
        // POSIX zone strings count westward and the result counts eastward, so the sign flips:
        // EST5 gives -5 * 3600 = -18000.
        QTest::newRow("UTC") << QByteArray("UTC0") << 0;
        QTest::newRow("two hours east") << QByteArray("UTC-2") << 7200;
        QTest::newRow("five hours west") << QByteArray("EST5") << -18000;
        QTest::newRow("half hour") << QByteArray("IST-5:30") << 19800;
    }
    void utcOffsetFollowsZone()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, expected);
        setZone(zone.constData());
        QCOMPARE(utcOffsetSeconds(), expected);
    }

    void utcOffsetIncludesSummerTime()
    {
        // Whatever the date of the run, the offset in force now is the one the
        // C library gives for now.
        setZone("CET-1CEST,M3.5.0,M10.5.0/3");
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // tm_isdst is positive only while summer time is in force, so the expected value follows
        // the March and October changes.
        QCOMPARE(utcOffsetSeconds(), local.tm_isdst > 0 ? 7200 : 3600);
    }

    void sunTimesLocal_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("month");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("June, +2") << QByteArray("UTC-2") << 6 << QList<int>{5, 57, 21, 46};
        // Minutes are cut, not rounded: 16.0956 h plus one hour is 17:05.7 and is expected as
        // 17:05.
        QTest::newRow("December, +1") << QByteArray("UTC-1") << 12 << QList<int>{8, 30, 17, 5};
        QTest::newRow("June, UTC") << QByteArray("UTC0") << 6 << QList<int>{3, 57, 19, 46};
        // West of Greenwich the hour wraps into 0..23.
        QTest::newRow("June, -5") << QByteArray("EST5") << 6 << QList<int>{22, 57, 14, 46};
        // A half-hour zone moves the minutes too: 3.9548 h + 5.5 h is 9:27.
        QTest::newRow("June, +5:30") << QByteArray("IST-5:30") << 6 << QList<int>{9, 27, 1, 16};
    }
    void sunTimesLocal()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, month);
        QFETCH(QList<int>, expected);
        setZone(zone.constData());
        TimeRange r;
        // -1 is neither an hour nor a minute, so an output left unset shows up in the comparison.
        int rh = -1, rm = -1, sh = -1, sm = -1;
        r.sunTimes(2024, month, 21, rh, rm, sh, sm);
        QCOMPARE((QList<int>{rh, rm, sh, sm}), expected);
        // The call also stores the date and the local times in the object, where later calls for
        // the same date find them.
        QCOMPARE(r.sunYear, 2024);
        QCOMPARE(r.sunMonth, month);
        QCOMPARE(r.sunDay, 21);
        QCOMPARE(r.sunriseHour, expected[0]);
        QCOMPARE(r.sunsetMinute, expected[3]);
    }

    void sunTimesLogLines()
    {
        TimeRange r;
        int rh, rm, sh, sm;
        r.sunTimes(2024, 12, 21, rh, rm, sh, sm);
        // contains() on a string list compares whole entries, so the text must match exactly.
        QVERIFY(g_messages.contains("Horaire: sunrise is at 09:30 and sunset is at 18:5"));
    }

    void sunCacheSparesComputation()
    {
        TimeRange r;
        int rh, rm, sh, sm;
        r.sunTimes(2024, 6, 21, rh, rm, sh, sm);
        QCOMPARE(countHoraireComputations(), 1);
        // The first call is for a fixed time and needs no sun; the second, for sunset, finds the
        // date already cached.
        r.startSeconds(2024, 6, 21);
        r.start_type = TimeRange::Sunset;
        r.startSeconds(2024, 6, 21);
        QCOMPARE(countHoraireComputations(), 1);
        // A copy carries the cache of its source.
        TimeRange copy = r;
        copy.sunTimes(2024, 6, 21, rh, rm, sh, sm);
        QCOMPARE(countHoraireComputations(), 1);
        // Another date replaces the cache.
        r.sunTimes(2024, 12, 21, rh, rm, sh, sm);
        QCOMPARE(countHoraireComputations(), 2);
        QCOMPARE(r.sunMonth, 12);
    }

    void sunBasedTimes()
    {
        // UTC+2, 2024-06-21: sunrise 5:57, sunset 21:46.
        const int sunrise = 5 * 3600 + 57 * 60;
        const int sunset = 21 * 3600 + 46 * 60;
        TimeRange r;
        r.start_type = TimeRange::Sunrise;
        QCOMPARE(r.startSeconds(2024, 6, 21), sunrise);

        r.end_type = TimeRange::Sunset;
        r.end_hour = "1";
        r.end_offset = -1;
        // The offset multiplies the whole hour and minute shift: -1 puts it before the event, 0
        // cancels it and 2 doubles it.
        QCOMPARE(r.endSeconds(2024, 6, 21), sunset - 3600);
        r.end_offset = 0;
        QCOMPARE(r.endSeconds(2024, 6, 21), sunset);
        r.end_offset = 1;
        r.end_min = "15";
        QCOMPARE(r.endSeconds(2024, 6, 21), sunset + 3600 + 900);
        r.end_offset = 2;
        // 78360 + 2 * 4500 = 87360, more than the 86400 seconds of a day: the result is neither
        // wrapped nor clamped at midnight.
        QCOMPARE(r.endSeconds(2024, 6, 21), sunset + 2 * (3600 + 900));

        r.start_type = TimeRange::Noon;
        // Noon is midway between sunrise and sunset, not 12:00: (21420 + 78360) / 2 = 49890, or
        // 13:51:30.
        QCOMPARE(r.startSeconds(2024, 6, 21), (sunrise + sunset) / 2);
    }

    // Fills the cache by hand, so startSeconds() for the same date uses these values and computes
    // nothing. The midpoint of 6:01 and 18:02 is (21660 + 64920) / 2 = 43290, or 12:01:30, so the
    // half minute is kept.
    void noonUsesMidpointTruncated()
    {
        TimeRange r;
        r.sunYear = 2024;
        r.sunMonth = 3;
        r.sunDay = 1;
        r.sunriseHour = 6;
        r.sunriseMinute = 1;
        r.sunsetHour = 18;
        r.sunsetMinute = 2;
        r.start_type = TimeRange::Noon;
        QCOMPARE(r.startSeconds(2024, 3, 1), 12 * 3600 + 60 + 30);
        QCOMPARE(countHoraireComputations(), 0);
    }

    void unknownKindIsZero_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("4") << 4;
        QTest::newRow("-1") << -1;
        QTest::newRow("99") << 99;
    }
    // The hours are set so that a fallback to a fixed 5:00 or 6:00 would be noticed.
    void unknownKindIsZero()
    {
        QFETCH(int, kind);
        TimeRange r;
        r.start_type = kind;
        r.start_hour = "5";
        r.end_type = kind;
        r.end_hour = "6";
        QCOMPARE(r.startSeconds(2024, 6, 21), 0);
        QCOMPARE(r.endSeconds(2024, 6, 21), 0);
        QCOMPARE(countHoraireComputations(), 0);
    }

    // weekdays and the cached sun values stay out of the comparison, while isNew, end_min,
    // start_offset and end_type count. Each b = a clears the earlier differences, so the step
    // after it tests one field alone.
    void equality()
    {
        TimeRange a, b;
        a.weekdays = 127;
        b.weekdays = 1;
        QVERIFY(a == b);
        b.sunYear = 2024;
        b.sunriseHour = 6;
        QVERIFY(a == b);
        b.isNew = true;
        QVERIFY(a != b);
        b = a;
        b.end_min = "1";
        QVERIFY(!(a == b));
        b = a;
        b.start_offset = -1;
        QVERIFY(!(a == b));
        b = a;
        b.end_type = 2;
        QVERIFY(!(a == b));
    }

    void metaType()
    {
        QCOMPARE(QByteArray(QMetaType::fromType<TimeRange>().name()), QByteArray("TimeRange"));
        TimeRange a;
        a.start_hour = "7";
        TimeRange b = a;
        // The variants compare like the type itself, so different weekdays still leave them equal.
        // fromValue() stores a copy, which is why the change to isNew below needs a new variant.
        b.weekdays = 5;
        const QVariant va = QVariant::fromValue(a);
        const QVariant vb = QVariant::fromValue(b);
        QCOMPARE(va.value<TimeRange>().start_hour, std::string("7"));
        QVERIFY(va == vb);
        b.isNew = true;
        QVERIFY(va != QVariant::fromValue(b));
    }
};

QTEST_GUILESS_MAIN(TestTimeRange)
#include "tst_timerange.moc"

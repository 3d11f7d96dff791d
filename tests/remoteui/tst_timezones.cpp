// Panel clock zones: the offered list and the conversions of older zone texts,
// against this machine's zone database.

#include "remoteui/core/timezones.h"

#include <QTest>
#include <QTimeZone>

// Checks the conversions between IANA zone names and POSIX TZ texts, from small text pieces up to
// whole rules and back. Each _data function fills the rows for the slot of the same name, which
// runs once per row. POSIX counts offsets westward, so an expected sign is often the reverse of
// the familiar UTC+1 form.
class TestTimezones : public QObject
{
    Q_OBJECT

private slots:
    void offeredList()
    {
        const QStringList zones = ianaTimezoneList();
        QVERIFY2(zones.size() > 300, "the zone database looks empty");
        QCOMPARE(zones.last(), QStringLiteral("UTC"));
        QVERIFY(zones.contains("Europe/Paris"));
        for (const QString &zone : zones) {
            QVERIFY2(!zone.startsWith("Etc/") && !zone.startsWith("US/") && !zone.startsWith("posix/"),
                     qPrintable(zone));
        }
        QStringList sorted = zones;
        sorted.sort();
        QCOMPARE(zones, sorted);
        const QStringList favourites = favouriteTimezonesFirst(zones);
        QCOMPARE(favourites.mid(0, 3), (QStringList{"America/New_York", "Europe/London", "Europe/Paris"}));
        // Favourites are moved to the front, not copied, so the length stays the same; the next
        // check shows that a favourite missing from the input isn't added.
        QCOMPARE(favourites.size(), zones.size());
        QCOMPARE(favouriteTimezonesFirst({"A/b", "Europe/London"}), (QStringList{"Europe/London", "A/b"}));
    }

    void pieces_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        QTest::newRow("quote sign") << quotePosixAbbreviation("+03") << "<+03>";
        QTest::newRow("quote letters") << quotePosixAbbreviation("CET") << "CET";
        QTest::newRow("quote empty") << quotePosixAbbreviation("") << "";
        QTest::newRow("offset east") << posixOffsetText(3600) << "-1";
        QTest::newRow("offset west") << posixOffsetText(-18000) << "5";
        QTest::newRow("offset half") << posixOffsetText(19800) << "-5:30";
        QTest::newRow("offset -9:30") << posixOffsetText(-34200) << "9:30";
        QTest::newRow("offset 5:45") << posixOffsetText(20700) << "-5:45";
        // With zero hours the sign can't come from the hour number: 45 seconds east must still
        // give -0:00:45.
        QTest::newRow("offset seconds") << posixOffsetText(45) << "-0:00:45";
        QTest::newRow("offset zero") << posixOffsetText(0) << "0";
        const auto at = [](int d, int h, int m = 0, int s = 0) {
            return QDateTime(QDate(2026, 3, d), QTime(h, m, s), Qt::UTC);
        };
        QTest::newRow("last sunday") << posixRuleDate(at(29, 2)) << "M3.5.0";
        QTest::newRow("second sunday") << posixRuleDate(at(8, 2)) << "M3.2.0";
        // 25 March 2026 is the fourth Wednesday but also the last, since 25 + 7 passes 31, so the
        // week is 5. Tuesday the 24th still has the 31st after it and stays week 4.
        QTest::newRow("last wednesday") << posixRuleDate(at(25, 2)) << "M3.5.3";
        QTest::newRow("fourth tuesday") << posixRuleDate(at(24, 2)) << "M3.4.2";
        QTest::newRow("time default") << posixRuleTime(at(1, 2)) << "";
        QTest::newRow("time seconds") << posixRuleTime(at(1, 2, 0, 30)) << "/2:00:30";
        QTest::newRow("time 3") << posixRuleTime(at(1, 3)) << "/3";
        QTest::newRow("time 1:30") << posixRuleTime(at(1, 1, 30)) << "/1:30";
        QTest::newRow("time 0") << posixRuleTime(at(1, 0)) << "/0";
    }

    void pieces()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void normalize_data()
    {
        QTest::addColumn<QString>("legacy");
        QTest::addColumn<QString>("normalized");
        QTest::newRow("empty") << "" << "UTC0";
        QTest::newRow("UTC") << "UTC" << "UTC0";
        // ISO-style +1 means east, which POSIX writes as -1. Normalizing must not be repeated: a
        // minus is flipped too, as the -5 row shows, so a second pass would turn this result into
        // one hour west.
        QTest::newRow("iso +1") << "UTC+1" << "UTC-1";
        QTest::newRow("iso +1:00") << "UTC+1:00" << "UTC-1:00";
        QTest::newRow("iso -5") << "UTC-5" << "UTC5";
        QTest::newRow("posix stays") << "UTC1" << "UTC1";
        QTest::newRow("lower stays") << "utc+1" << "utc+1";
        QTest::newRow("rule stays") << "CET-1CEST,M3.5.0,M10.5.0/3" << "CET-1CEST,M3.5.0,M10.5.0/3";
    }

    void normalize()
    {
        QFETCH(QString, legacy);
        QFETCH(QString, normalized);
        QCOMPARE(normalizeLegacyTimezone(legacy), normalized);
    }

    void zoneRules()
    {
        QCOMPARE(ianaToPosixTz("Europe/Paris"), QStringLiteral("CET-1CEST,M3.5.0,M10.5.0/3"));
        // London starts summer time at 01:00, hence /1, and ends it at 02:00, the POSIX default
        // that is left out. Paris has the default at the start and /3 at the end.
        QCOMPARE(ianaToPosixTz("Europe/London"), QStringLiteral("GMT0BST,M3.5.0/1,M10.5.0"));
        QCOMPARE(ianaToPosixTz("America/New_York"), QStringLiteral("EST5EDT,M3.2.0,M11.1.0"));
        QCOMPARE(ianaToPosixTz("Asia/Tokyo"), QStringLiteral("JST-9"));
        QCOMPARE(ianaToPosixTz("UTC"), QStringLiteral("UTC0"));
        QCOMPARE(ianaToPosixTz("UTC+3"), QStringLiteral("UTC+3"));
        QCOMPARE(ianaToPosixTz("No/Such_Zone"), QStringLiteral("UTC0"));
    }

    void legacyToIana_data()
    {
        QTest::addColumn<QString>("legacy");
        QTest::addColumn<QString>("zone");
        QTest::newRow("UTC0") << "UTC0" << "UTC";
        QTest::newRow("UTC") << "UTC" << "UTC";
        QTest::newRow("empty") << "" << "UTC";
        QTest::newRow("minus zero") << "UTC-0" << "UTC";
        QTest::newRow("exact rule") << "CET-1CEST,M3.5.0,M10.5.0/3" << "Europe/Paris";
        QTest::newRow("new york rule") << "EST5EDT,M3.2.0,M11.1.0" << "America/New_York";
        // The Etc zones are kept out of the offered list, yet one can be the answer here; its name
        // counts westward like the POSIX text.
        QTest::newRow("twelve west") << "UTC12" << "Etc/GMT+12";
        QTest::newRow("half hour") << "UTC-0:30" << "UTC-0:30";
        // Here the plus signs are read as east: one hour, and two in summer. Several zones fit,
        // and Paris is the one chosen.
        QTest::newRow("pair with rules") << "UTC+1UTC+2,M3.5.0,M10.5.0/3" << "Europe/Paris";
        QTest::newRow("pair") << "UTC+1UTC+2" << "Europe/Paris";
    }

    void legacyToIana()
    {
        QFETCH(QString, legacy);
        QFETCH(QString, zone);
        QCOMPARE(posixTzToIana(legacy), zone);
    }

    void legacyPlainOffsetFindsAZoneOfThatOffset()
    {
        // Nine hours east all year: the first such offered zone.
        const QString zone = posixTzToIana("UTC-9");
        QVERIFY(!zone.isEmpty());
        const QTimeZone tz(zone.toUtf8());
        // UTC-9 is nine hours east in POSIX form, 32400 seconds. January and July are both checked
        // so that a zone with summer time can't pass.
        QCOMPARE(tz.offsetFromUtc(QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC)), 9 * 3600);
        QCOMPARE(tz.offsetFromUtc(QDateTime(QDate(2026, 7, 15), QTime(12, 0), Qt::UTC)), 9 * 3600);
    }

    void unknownTextWarns()
    {
        // Must precede the call; the test fails if the warning never comes. Unlike an empty text,
        // which gives UTC, an unknown one gives an empty string.
        QTest::ignoreMessage(QtWarningMsg, "Unknown timezone string, no IANA zone chosen: \"xyz\"");
        QCOMPARE(posixTzToIana("xyz"), QString());
    }
};

QTEST_GUILESS_MAIN(TestTimezones)
#include "tst_timezones.moc"

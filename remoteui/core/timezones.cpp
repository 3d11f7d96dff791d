/*
 * Translates between IANA zone names, POSIX TZ strings and short forms such as "UTC+2", with
 * QTimeZone supplying the offsets. ianaToPosixTz builds a rule from this year's clock changes;
 * posixTzToIana looks a rule up in a table made by running that function over the whole zone list,
 * then falls back to comparing offsets. POSIX counts offsets west of Greenwich as positive, the
 * reverse of Qt and ISO, so signs flip on the way. The zone list and the table are static, filled
 * on first use without a lock, so calls must not overlap across threads.
 */
#include "remoteui/core/timezones.h"

#include <QDebug>
#include <QHash>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>

namespace {

int currentYear()
{
    return QDate::currentDate().year();
}

// January and July stand for the two halves of the year: a zone whose offset is the same at both
// probes is treated as having no daylight time. Noon in mid-month keeps clear of month ends.
QDateTime januaryProbe(int year)
{
    return QDateTime(QDate(year, 1, 15), QTime(12, 0), Qt::UTC);
}

QDateTime julyProbe(int year)
{
    return QDateTime(QDate(year, 7, 15), QTime(12, 0), Qt::UTC);
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Seconds from "[+-]hh" and optional "mm", the sign applied to both.
int signedOffset(const QString &hours, const QString &minutes)
{
    // The sign is read from the text because toInt turns "-0" into plain 0. So "-0" and "30" give
    // -1800, and "-3" and "30" give -12600, not -9000.
    const bool negative = hours.startsWith(QLatin1Char('-'));
    QString digits = hours;
    if (digits.startsWith(QLatin1Char('+')) || digits.startsWith(QLatin1Char('-')))
        digits.remove(0, 1);
    const int seconds = digits.toInt() * 3600 + minutes.toInt() * 60;
    return negative ? -seconds : seconds;
}

QStringList &zoneListCache()
{
    static QStringList cache;
    return cache;
}

} // namespace

QString quotePosixAbbreviation(const QString &abbreviation)
{
    // A name starting with a sign or digit would run into the offset that follows, so "+03"
    // becomes "<+03>", while "CET" stays bare.
    if (abbreviation.isEmpty())
        return abbreviation;
    const QChar first = abbreviation.at(0);
    if (first == QLatin1Char('+') || first == QLatin1Char('-') || first.isDigit())
        return QLatin1Char('<') + abbreviation + QLatin1Char('>');
    return abbreviation;
}

QString posixOffsetText(int offsetSeconds)
{
    // East of Greenwich is negative in POSIX: 19800 gives "-5:30", -12600 gives "3:30" and 0 gives
    // "0".
    QString text = offsetSeconds > 0 ? QStringLiteral("-") : QString();
    // Widened before negating, since the lowest int has no positive counterpart.
    const qint64 a = offsetSeconds < 0 ? -qint64(offsetSeconds) : qint64(offsetSeconds);
    text += QString::number(a / 3600);
    // Seconds also force the minutes field, so 3630 becomes "-1:00:30" and not "-1:30".
    if (a % 3600 >= 60 || a % 60 > 0)
        text += QLatin1Char(':') + twoDigits(int((a % 3600) / 60));
    if (a % 60 > 0)
        text += QLatin1Char(':') + twoDigits(int(a % 60));
    return text;
}

QString posixRuleDate(const QDateTime &wallClock)
{
    const QDate date = wallClock.date();
    const int d = date.day();
    // Week 5 means the last such weekday of the month, chosen when adding 7 days would leave it.
    // Sunday 25 October 2026 gives 25 + 6 >= 31, so M10.5.0; Sunday 8 March 2026 gives (8 - 1) / 7
    // + 1, so M3.2.0. Qt numbers Sunday 7, POSIX 0, hence the modulo.
    const int week = d + 6 >= date.daysInMonth() ? 5 : (d - 1) / 7 + 1;
    return QStringLiteral("M%1.%2.%3").arg(date.month()).arg(week).arg(date.dayOfWeek() % 7);
}

QString posixRuleTime(const QDateTime &wallClock)
{
    const QTime time = wallClock.time();
    // 02:00 is the POSIX default and is left out; 03:00 gives "/3".
    if (time == QTime(2, 0))
        return QString();
    QString text = QLatin1Char('/') + QString::number(time.hour());
    if (time.minute() > 0 || time.second() > 0)
        text += QLatin1Char(':') + twoDigits(time.minute());
    if (time.second() > 0)
        text += QLatin1Char(':') + twoDigits(time.second());
    return text;
}

QString utcOffsetToPosixTz(const QString &text)
{
    if (text == QLatin1String("UTC"))
        return QStringLiteral("UTC0");
    // Skips three characters unchecked, so the text must start with "UTC". "UTC+5:30" becomes
    // "UTC-5:30"; an offset without a sign is kept as it is.
    const QString rest = text.mid(3);
    if (rest.isEmpty())
        return QStringLiteral("UTC0");
    if (rest.startsWith(QLatin1Char('+')))
        return QStringLiteral("UTC-") + rest.mid(1);
    if (rest.startsWith(QLatin1Char('-')))
        return QStringLiteral("UTC") + rest.mid(1);
    return QStringLiteral("UTC") + rest;
}

QString normalizeLegacyTimezone(const QString &text)
{
    // The sign is required, so "UTC5" passes through as POSIX already. Apply this once per value:
    // "UTC+2" becomes "UTC-2", and a second pass would turn that into "UTC2".
    static const QRegularExpression isoOffset(QStringLiteral(R"(^UTC([+-]\d{1,2}(:\d{2})?)?$)"));
    if (text.isEmpty())
        return QStringLiteral("UTC0");
    if (isoOffset.match(text).hasMatch())
        return utcOffsetToPosixTz(text);
    return text;
}

QString ianaToPosixTz(const QString &zoneName)
{
    static const QRegularExpression plainOffset(QStringLiteral(R"(^UTC[+-]?\d{1,2}(?::\d{2})?$)"));
    // Empty, unknown and real UTC names all give "UTC0", so the result does not reveal a failed
    // lookup.
    if (zoneName.isEmpty() || zoneName == QLatin1String("UTC"))
        return QStringLiteral("UTC0");
    // Such text counts as POSIX already. The test must precede the lookup, because QTimeZone also
    // accepts ids like "UTC+02:00", with the opposite sign.
    if (plainOffset.match(zoneName).hasMatch())
        return zoneName;
    const QTimeZone zone(zoneName.toUtf8());
    if (!zone.isValid())
        return QStringLiteral("UTC0");

    const int year = currentYear();
    const QDateTime january = januaryProbe(year);
    const QDateTime july = julyProbe(year);
    const int stdOff = zone.standardTimeOffset(january);
    QString result = quotePosixAbbreviation(zone.abbreviation(january)) + posixOffsetText(stdOff);

    const QTimeZone::OffsetDataList transitions = zone.transitions(
        QDateTime(QDate(year, 1, 1), QTime(0, 0), Qt::UTC), QDateTime(QDate(year, 12, 31), QTime(23, 59, 59), Qt::UTC));
    // A yearly rule needs a switch in each direction, so with fewer than two the zone is written
    // as a fixed offset.
    if (transitions.size() <= 1)
        return result;

    const int dstOff = zone.offsetFromUtc(july);
    result += quotePosixAbbreviation(zone.abbreviation(july));
    // POSIX assumes daylight time is one hour ahead, so the offset is written just when it
    // differs. Paris has 7200 = 3600 + 3600 and gets none.
    if (dstOff != stdOff + 3600)
        result += posixOffsetText(dstOff);

    QDateTime start;
    QDateTime end;
    // POSIX states a switch in the time shown just before it. Paris starts at 01:00 UTC + 3600 =
    // 02:00 and ends at 01:00 UTC + 7200 = 03:00, giving ",M3.5.0,M10.5.0/3". A later switch of
    // the same kind replaces an earlier one.
    for (const QTimeZone::OffsetData &t : transitions) {
        // Wall-clock times of the switches, read field by field.
        if (t.daylightTimeOffset != 0)
            start = t.atUtc.toUTC().addSecs(stdOff);
        else
            end = t.atUtc.toUTC().addSecs(dstOff);
    }
    if (start.isValid() && end.isValid()) {
        result += QLatin1Char(',') + posixRuleDate(start) + posixRuleTime(start) + QLatin1Char(',')
                + posixRuleDate(end) + posixRuleTime(end);
    }
    return result;
}

QStringList ianaTimezoneList()
{
    QStringList &cache = zoneListCache();
    if (!cache.isEmpty())
        return cache;
    static const char *const regions[] = {"Africa/", "America/", "Antarctica/", "Arctic/", "Asia/",
                                          "Atlantic/", "Australia/", "Europe/", "Indian/", "Pacific/"};
    QStringList zones;
    for (const QByteArray &id : QTimeZone::availableTimeZoneIds()) {
        const QString name = QString::fromUtf8(id);
        bool keep = name == QLatin1String("UTC");
        if (!keep && name.contains(QLatin1Char('/'))) {
            // Keeps region/city names and drops aliases such as "US/Eastern" as well as the Etc
            // zones.
            keep = std::any_of(std::begin(regions), std::end(regions),
                               [&name](const char *region) { return name.startsWith(QLatin1String(region)); });
        }
        if (keep)
            zones << name;
    }
    // The sorted order decides which zone wins when several fit.
    std::sort(zones.begin(), zones.end());
    cache = zones;
    return cache;
}

QStringList favouriteTimezonesFirst(QStringList zones)
{
    // Each hit goes to the front, so the final order is New York, London, Paris. The list is
    // passed by value, leaving the cache sorted.
    for (const char *favourite : {"Europe/Paris", "Europe/London", "America/New_York"}) {
        const qsizetype at = zones.indexOf(QLatin1String(favourite));
        if (at >= 0) {
            zones.removeAt(at);
            zones.insert(0, QLatin1String(favourite));
        }
    }
    return zones;
}

QString posixTzToIana(const QString &text)
{
    if (text.isEmpty() || text == QLatin1String("UTC0") || text == QLatin1String("UTC"))
        return QStringLiteral("UTC");

    static QHash<QString, QString> reverse;
    if (reverse.isEmpty()) {
        for (const QString &id : favouriteTimezonesFirst(ianaTimezoneList())) {
            const QString rule = ianaToPosixTz(id);
            // The first zone with a rule keeps it, so Paris wins over others that share its rule.
            // The table stays as built for the year of the first call.
            if (!reverse.contains(rule))
                reverse.insert(rule, id);
        }
    }
    const auto exact = reverse.constFind(text);
    if (exact != reverse.constEnd())
        return *exact;

    const int year = currentYear();
    const QDateTime january = januaryProbe(year);
    const QDateTime july = julyProbe(year);

    static const QRegularExpression plain(QStringLiteral(R"(^UTC([+-]?)(\d{1,2})(?::(\d{2}))?$)"));
    const QRegularExpressionMatch p = plain.match(text);
    if (p.hasMatch()) {
        int off = p.captured(2).toInt() * 3600 + p.captured(3).toInt() * 60;
        // Flips the POSIX sign to Qt's: "UTC-2" gives 7200 and "UTC5" gives -18000.
        if (p.captured(1) != QLatin1String("-"))
            off = -off;
        if (off == 0)
            return QStringLiteral("UTC");
        for (const QString &id : ianaTimezoneList()) {
            const QTimeZone zone(id.toUtf8());
            if (zone.offsetFromUtc(january) == off && zone.offsetFromUtc(july) == off)
                return id;
        }
        if (off % 3600 == 0) {
            // Etc names use the POSIX sense too, so 7200 becomes "Etc/GMT-2".
            const QString etc = QStringLiteral("Etc/GMT%1%2")
                                    .arg(off >= 3600 ? QStringLiteral("-") : QStringLiteral("+"))
                                    .arg(std::abs(off) / 3600);
            // The id list may leave the Etc zones out although the database has them.
            if (QTimeZone(etc.toUtf8()).isValid())
                return etc;
        }
        // Not an IANA name, but ianaToPosixTz returns this form unchanged, so the value survives a
        // round trip.
        return text;
    }

    static const QRegularExpression pair(
        QStringLiteral(R"(^UTC([+-]?\d{1,2})(?::(\d{2}))?(?:-1)?UTC([+-]?\d{1,2})(?::(\d{2}))?(?:,(.*))?$)"));
    const QRegularExpressionMatch m = pair.match(text);
    if (m.hasMatch()) {
        // Signs in this double form are read the ISO way: "UTC+1UTC+2" gives 3600 and 7200.
        const int stdOff = signedOffset(m.captured(1), m.captured(2));
        const int dstOff = signedOffset(m.captured(3), m.captured(4));
        const QString rules = m.captured(5);
        QString firstFit;
        for (const QString &id : favouriteTimezonesFirst(ianaTimezoneList())) {
            const QTimeZone zone(id.toUtf8());
            const int a = zone.offsetFromUtc(january);
            const int b = zone.offsetFromUtc(july);
            // Daylight time may fall in January or July, so the smaller offset is taken as
            // standard and the larger as daylight.
            if (std::min(a, b) != stdOff || std::max(a, b) != dstOff)
                continue;
            if (!rules.isEmpty()) {
                const QString rule = ianaToPosixTz(id);
                const qsizetype comma = rule.indexOf(QLatin1Char(','));
                if (comma >= 0 && rule.mid(comma + 1) == rules)
                    return id;
            }
            // Remembers the first zone with fitting offsets, in case none matches the switch rules
            // exactly.
            if (firstFit.isEmpty())
                firstFit = id;
        }
        if (!firstFit.isEmpty())
            return firstFit;
    }

    qWarning().noquote() << "Unknown timezone string, no IANA zone chosen:" << QLatin1Char('"') + text + QLatin1Char('"');
    // The empty result marks failure; ianaToPosixTz would read it as UTC, so test for it first.
    return QString();
}

/*
 * Turns the start and end of a time range into seconds since midnight for a given date. Fixed
 * times come straight from the stored texts; sun-based ones start from sunTimes, which runs the
 * astronomical formula in sunRiseSet, converts its UT hours with toLocal and keeps the result for
 * the next call. That cache lives in the range itself, which is why the methods that compute
 * seconds are not const. The "today" variants read the local date first and then take the same
 * path.
 */
#include "model/timerange.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QString>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace {

// What it did, off in a normal run: QT_LOGGING_RULES="havrel.timerange.debug=true" shows it.
Q_LOGGING_CATEGORY(lcTrace, "havrel.timerange", QtInfoMsg)

constexpr double kDegToRad = 0.017453292519943295;
constexpr double kRadToDeg = 57.29577951308232;

double sind(double x) { return std::sin(x * kDegToRad); }
double cosd(double x) { return std::cos(x * kDegToRad); }
double atan2d(double y, double x) { return kRadToDeg * std::atan2(y, x); }
double acosd(double x) { return kRadToDeg * std::acos(x); }
// Brings an angle into 0 up to 360 degrees, negatives included: -30 gives -30 + 360 = 330.
double reduce(double x) { return x - 360.0 * std::floor(x / 360.0); }

// Decimal integer at the start of the text (leading blanks skipped, the rest
// ignored); 0 when there is none. Out-of-range values are clamped.
int readInt(const std::string &text)
{
    errno = 0;
    char *end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // An untouched end pointer means that no digit was read, which tells an empty or non-numeric
    // text from a real "0".
    if (end == text.c_str())
        return 0;
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

// The sum is made in long long because an hour count near INT_MAX times 3600 does not fit an int;
// callers clamp the final result.
long long durationOf(const std::string &h, const std::string &m, const std::string &s)
{
    return static_cast<long long>(readInt(h)) * 3600 + static_cast<long long>(readInt(m)) * 60 + readInt(s);
}

int clampToInt(long long v)
{
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

void today(int &year, int &month, int &day)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The tm structure counts years from 1900 and months from 0, while the date methods expect a
    // full year and months 1 to 12.
    year = local.tm_year + 1900;
    month = local.tm_mon + 1;
    day = local.tm_mday;
}

// Local clock hour and minute of a UT time. For an offset of whole hours the
// minute is taken from the UT time itself; for a zone such as UTC+5:30 the
// minute must move with the offset too, so the local time is used whole.
void toLocal(double ut, int offsetSeconds, int &hour, int &minute)
{
    const double offsetHours = offsetSeconds / 3600.0;
    const double local = ut + offsetHours;
    long long h = static_cast<long long>(std::floor(local));
    h %= 24;
    // The remainder keeps the sign of its operand, so a time before midnight needs one more day:
    // UT -0.5 with no offset gives -1, then 23, and the minute comes out as 30, so 23:30.
    if (h < 0)
        h += 24;
    hour = static_cast<int>(h);
    const double minuteSource = offsetSeconds % 3600 == 0 ? ut : local;
    minute = static_cast<int>((minuteSource - std::floor(minuteSource)) * 60.0);
}

} // namespace

// The time fields are compared as texts, so "0" and "00" count as different although both compute
// to zero.
bool TimeRange::operator==(const TimeRange &o) const
{
    return start_type == o.start_type && end_type == o.end_type && start_offset == o.start_offset
        && end_offset == o.end_offset && start_hour == o.start_hour && start_min == o.start_min
        && start_sec == o.start_sec && end_hour == o.end_hour && end_min == o.end_min
        && end_sec == o.end_sec && isNew == o.isNew;
}

// Gives one end of the range. A fixed time ignores offsetFactor; a sun-based one adds the duration
// times the factor, so sunrise at 06:10 with 30 minutes and factor -1 gives 22200 - 1800 = 20400,
// or 05:40. The sum is not wrapped to one day, so it can be negative or exceed 86400. An unknown
// kind gives 0.
static int secondsOf(TimeRange &range, int kind, int offsetFactor, const std::string &h,
                     const std::string &m, const std::string &s, int year, int month, int day)
{
    if (kind == TimeRange::Fixed)
        return clampToInt(durationOf(h, m, s));
    if (kind < TimeRange::Fixed || kind > TimeRange::Noon)
        return 0;
    int rh = 0, rm = 0, sh = 0, sm = 0;
    range.sunTimes(year, month, day, rh, rm, sh, sm);
    const long long rise = static_cast<long long>(rh) * 3600 + rm * 60;
    const long long set = static_cast<long long>(sh) * 3600 + sm * 60;
    long long base = 0;
    if (kind == TimeRange::Sunrise)
        base = rise;
    else if (kind == TimeRange::Sunset)
        base = set;
    else
        base = static_cast<long long>((rise + set) * 0.5);
    return clampToInt(base + durationOf(h, m, s) * offsetFactor);
}

int TimeRange::startSeconds(int year, int month, int day)
{
    return secondsOf(*this, start_type, start_offset, start_hour, start_min, start_sec, year, month, day);
}

int TimeRange::endSeconds(int year, int month, int day)
{
    return secondsOf(*this, end_type, end_offset, end_hour, end_min, end_sec, year, month, day);
}

int TimeRange::startSecondsToday()
{
    int y, m, d;
    today(y, m, d);
    return startSeconds(y, m, d);
}

int TimeRange::endSecondsToday()
{
    int y, m, d;
    today(y, m, d);
    return endSeconds(y, m, d);
}

// The date is read once so that both ends refer to the same day even when midnight passes between
// the two calculations. Computed seconds are compared, so ends of different kinds can be equal.
bool TimeRange::isZeroLengthToday()
{
    int y, m, d;
    today(y, m, d);
    return startSeconds(y, m, d) == endSeconds(y, m, d);
}

void TimeRange::sunTimes(int year, int month, int day, int &sunriseH, int &sunriseM, int &sunsetH,
                         int &sunsetM)
{
    // Four zero times count as an empty cache, so a date match alone is not enough to reuse the
    // entry.
    if (year == sunYear && month == sunMonth && day == sunDay
        && (sunriseHour != 0 || sunriseMinute != 0 || sunsetHour != 0 || sunsetMinute != 0)) {
        sunriseH = sunriseHour;
        sunriseM = sunriseMinute;
        sunsetH = sunsetHour;
        sunsetM = sunsetMinute;
        return;
    }

    qCDebug(lcTrace) << "Horaire: Computing sunrise/sunset for date" << day << "/" << month << "/" << year;

    double rise = 0, set = 0;
    const int code = sunRiseSet(year, month, day, siteLongitude, siteLatitude, sunAltitude, true, rise, set);
    if (code != 0) {
        // On failure the caller gets midnight for both times and the cache keeps its earlier date
        // and values.
        sunriseH = sunriseM = sunsetH = sunsetM = 0;
        qDebug() << "Horaire: Error in sunset/sunrise calculation!";
        return;
    }

    const int offset = utcOffsetSeconds();
    toLocal(rise, offset, sunriseH, sunriseM);
    toLocal(set, offset, sunsetH, sunsetM);

    qCDebug(lcTrace).noquote() << QStringLiteral("Horaire: sunrise is at %1:%2 and sunset is at %3:%4")
                              .arg(sunriseH, 2, 10, QLatin1Char('0'))
                              .arg(sunriseM)
                              .arg(sunsetH, 2, 10, QLatin1Char('0'))
                              .arg(sunsetM);

    sunYear = year;
    sunMonth = month;
    sunDay = day;
    sunriseHour = sunriseH;
    sunriseMinute = sunriseM;
    sunsetHour = sunsetH;
    sunsetMinute = sunsetM;
}

int utcOffsetSeconds()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // mktime reads the UTC fields as local standard time, so the difference from now is the
    // standard offset: in a UTC+1 zone it is 3600. Daylight-saving time is then added separately.
    utc.tm_isdst = 0;
    const std::time_t asLocal = std::mktime(&utc);
    int offset = static_cast<int>(now - asLocal);
    std::tm local{};
    localtime_r(&now, &local);
    if (local.tm_isdst > 0)
        offset += 3600;
    return offset;
}

int sunRiseSet(int year, int month, int day, double longitude, double latitude, double altitude,
               bool upperLimb, double &rise, double &set)
{
    // Day count in which 1 January 2000 is 1. The truncating integer divisions handle month
    // lengths and leap days: 1 March 2000 gives 61.
    const long n = 367L * year - (7L * (year + (month + 9) / 12)) / 4 + (275L * month) / 9 + day - 730530L;
    // Moves the moment to noon at the given longitude, 360 degrees being one day.
    const double d = n + 0.5 - longitude / 360.0;

    const double s = reduce(reduce(818.9874 + 0.985647352 * d) + 180.0 + longitude);

    const double M = reduce(356.0470 + 0.9856002585 * d);
    const double w = 282.9404 + 4.70935e-5 * d;
    const double e = 0.016709 - 1.151e-9 * d;
    // One correction step approximates the eccentric anomaly without iterating, which is enough
    // for an orbit as nearly circular as the Earth's.
    const double E = M + e * kRadToDeg * sind(M) * (1.0 + e * cosd(M));
    double x = cosd(E) - e;
    double y = std::sqrt(1.0 - e * e) * sind(E);
    const double r = std::sqrt(x * x + y * y);
    const double v = atan2d(y, x);
    double lon = v + w;
    if (lon >= 360.0)
        lon -= 360.0;

    x = r * cosd(lon);
    y = r * sind(lon);
    const double o = 23.4393 - 3.563e-7 * d;
    const double z = y * sind(o);
    y = y * cosd(o);
    const double ra = atan2d(y, x);
    const double dec = atan2d(z, std::sqrt(x * x + y * y));

    const double a = s - ra;
    // The angle is first brought to -180 up to 180 so the result stays near noon: 350 becomes -10,
    // giving 12.67 rather than a time one day earlier.
    const double tsouth = 12.0 - (a - 360.0 * std::floor(a / 360.0 + 0.5)) / 15.0;

    // When the upper edge of the sun counts, its centre is lower by the apparent radius, which
    // shrinks with distance.
    if (upperLimb)
        altitude -= 0.2666 / r;

    const double c = (sind(altitude) - sind(latitude) * sind(dec)) / (cosd(latitude) * cosd(dec));
    // Outside -1 to 1 there is no crossing and acos would have no value, so both extremes return
    // before it is called.
    if (c >= 1.0) {
        rise = set = tsouth;
        return -1;
    }
    if (c <= -1.0) {
        rise = tsouth - 12.0;
        set = tsouth + 12.0;
        return +1;
    }
    // The sun's hour angle turns 15 degrees per hour, so c = 0 means 90 degrees: rise and set lie
    // 6 hours either side of tsouth.
    const double h = acosd(c) / 15.0;
    rise = tsouth - h;
    set = tsouth + h;
    return 0;
}

#pragma once

#include <QMetaType>
#include <string>

// One range of a time-range input's day. Start and end are either a fixed clock
// time or tied to the sun (sunrise, sunset, their midpoint) moved by an offset.
struct TimeRange
{
    enum Kind : int { Fixed = 0, Sunrise = 1, Sunset = 2, Noon = 3 };

    // Cache of the sun times of one date.
    int sunYear = 0;
    int sunMonth = 0;
    int sunDay = 0;
    int sunriseHour = 0;
    int sunriseMinute = 0;
    int sunsetHour = 0;
    int sunsetMinute = 0;

    int start_type = 0;
    int end_type = 0;
    int start_offset = 1;
    int end_offset = 1;

    // Texts as stored in the project file; read as integers only to compute.
    std::string start_hour = "0";
    std::string start_min = "0";
    std::string start_sec = "0";
    std::string end_hour = "0";
    std::string end_min = "0";
    std::string end_sec = "0";

    // Editor-only: bit 0 Monday ... bit 6 Sunday; never stored.
    int weekdays = 0;
    // Editor-only: created and not yet applied; never stored.
    bool isNew = false;

    TimeRange() = default;

    // Compares kinds, offsets, the six texts and isNew (not the cache nor weekdays).
    bool operator==(const TimeRange &other) const;
    bool operator!=(const TimeRange &other) const { return !(*this == other); }

    // Seconds since midnight of the date (month 1..12).
    int startSeconds(int year, int month, int day);
    int endSeconds(int year, int month, int day);
    int startSecondsToday();
    int endSecondsToday();
    bool isZeroLengthToday();

    // Local sunrise and sunset of the date at the fixed site, cached in the range.
    void sunTimes(int year, int month, int day, int &sunriseH, int &sunriseM, int &sunsetH, int &sunsetM);

    // Fixed site of the sun computation.
    static constexpr double siteLatitude = 46.422713;
    static constexpr double siteLongitude = 2.548828;
    static constexpr double sunAltitude = -35.0 / 60.0;
};

Q_DECLARE_METATYPE(TimeRange)

// Local offset from UTC in force now, in seconds, daylight-saving time included.
int utcOffsetSeconds();

// Sunrise and sunset of a date as hours of UT. Result: 0 normal, +1 the sun stays
// above the altitude all day, -1 it stays below.
int sunRiseSet(int year, int month, int day, double longitude, double latitude, double altitude,
               bool upperLimb, double &rise, double &set);

// Also reachable as Havrel::TimeRange from model code.
namespace Havrel { using ::TimeRange; }

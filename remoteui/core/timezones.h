#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Clock zones of the wall panels. Panels store IANA names; older files hold a
// POSIX TZ rule or a UTC offset text, converted on loading.

// "<+03>" for an abbreviation that starts with a sign or a digit.
QString quotePosixAbbreviation(const QString &abbreviation);
// Seconds east of UTC as a POSIX offset (west positive): 3600 gives "-1".
QString posixOffsetText(int offsetSeconds);
// "M<month>.<week>.<weekday>" of a switch's wall-clock time.
QString posixRuleDate(const QDateTime &wallClock);
// "/<h>[:mm[:ss]]", empty for 02:00:00.
QString posixRuleTime(const QDateTime &wallClock);
// An ISO-signed "UTC+2" as the POSIX "UTC-2".
QString utcOffsetToPosixTz(const QString &text);
// A stored legacy value with its ISO offsets turned into POSIX ones.
QString normalizeLegacyTimezone(const QString &text);
// The POSIX rule of a zone for the current year; "UTC0" for an unknown zone.
QString ianaToPosixTz(const QString &zone);
// The zones offered to the user, sorted; "UTC" last.
QStringList ianaTimezoneList();
// The list with America/New_York, Europe/London, Europe/Paris moved first.
QStringList favouriteTimezonesFirst(QStringList zones);
// The zone of a normalised legacy value; empty (and a warning) when none fits.
QString posixTzToIana(const QString &text);

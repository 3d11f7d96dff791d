/*
 * Turns byte counts, transfer progress and errno codes into text for the user, with the time texts
 * translated and the size units fixed.
 */
#include "texts.h"

#include <QCoreApplication>

#include <cmath>
#include <cstring>

// Divides by 1024 until the value is below 1024 or TB is reached: 1536 gives "1.50 KB", and 5000
// TB stays in TB.
QString sizeText(qint64 bytes)
{
    static const char *const units[] = {"KB", "MB", "GB", "TB"};
    double x = double(bytes);
    const char *unit = "bytes";
    for (const char *next : units) {
        if (x < 1024.0)
            break;
        x *= 1.0 / 1024.0;
        unit = next;
    }
    return QString::number(x, 'f', 2) + QLatin1Char(' ') + QLatin1String(unit);
}

QString timeRemainingText(const QDateTime &start, qint64 bytesDone, qint64 bytesTotal)
{
    const quint32 elapsed = quint32(start.secsTo(QDateTime::currentDateTimeUtc()));
    if (bytesDone == 0 || elapsed == 0)
        return QCoreApplication::translate("QObject", "Unknown");
    // Whole bytes per second: 1000 of 10000 bytes in 10 s gives 100, leaving 90 s, shown as "2
    // minutes". Fewer bytes than seconds gives 0, which must not reach the division below.
    const qint64 rate = bytesDone / qint64(elapsed);
    if (rate == 0)
        return QCoreApplication::translate("QObject", "Unknown");
    const qint64 r = (bytesTotal - bytesDone) / rate;
    if (r > 7200) {
        const qint64 h = qint64(std::floor(double(r) / 3600.0 + 0.5));
        return QCoreApplication::translate("QObject", "about %1 hours").arg(h);
    }
    if (r > 60) {
        const qint64 m = qint64(std::floor(double(r) / 60.0 + 0.5));
        if (m > 1)
            return QCoreApplication::translate("QObject", "%1 minutes").arg(m);
        return QCoreApplication::translate("QObject", "1 minute");
    }
    if (r > 1)
        return QCoreApplication::translate("QObject", "%1 seconds").arg(r);
    return QCoreApplication::translate("QObject", "1 second");
}

QString windowsErrorText(quint32 code)
{
    char buffer[256];
    buffer[0] = '\0';
    // The GNU strerror_r returns the text, which may not be the buffer.
    const char *text = strerror_r(int(code), buffer, sizeof buffer);
    // strerror_r also has texts for 0 and for codes it does not know; both get the plain number
    // instead.
    if (code == 0 || !text || !*text || std::strncmp(text, "Unknown error", 13) == 0)
        return QStringLiteral("Error code: %1").arg(code);
    return QString::fromLocal8Bit(text);
}

QString appendErrorText(const QString &text, quint32 code)
{
    return text + QLatin1Char('\n') + windowsErrorText(code);
}

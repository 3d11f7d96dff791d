#pragma once

// Where a test leaves the pictures of the windows it grabs, to be looked at.

#include <QDir>
#include <QGuiApplication>
#include <QString>

namespace Shots {

// The folder below `base`, made when missing; on a screen scaled by 2
// (QT_SCALE_FACTOR=2) the pictures go to "scale2" below `base` instead.
inline QString folder(const QString &base, const QString &sub = QString())
{
    QString path = base;
    if (qApp && qApp->devicePixelRatio() > 1.5)
        path += QStringLiteral("/scale2");
    if (!sub.isEmpty())
        path += QLatin1Char('/') + sub;
    QDir().mkpath(path);
    return path;
}

} // namespace Shots

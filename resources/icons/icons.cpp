#include "resources/icons/icons.h"

#include <QFile>

QString greyedIconPath(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString greyed = QStringLiteral(":/img/greyed/") + path.mid(slash + 1);
    return QFile::exists(greyed) ? greyed : path;
}

/*
 * Maps a resource path to its grey counterpart by file name alone, and loads a picture scaled to
 * the device pixels it will cover.
 */
#include "resources/icons/icons.h"

#include <QFile>
#include <QImage>

QString greyedIconPath(const QString &path)
{
    // Without a slash the index is -1, and mid(0) takes the whole path as the file name.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString greyed = QStringLiteral(":/img/greyed/") + path.mid(slash + 1);
    return QFile::exists(greyed) ? greyed : path;
}

QPixmap pictogram(const QString &path, int size, qreal devicePixelRatio)
{
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // Size 16 at ratio 1.5 gives 24 pixels; setting the ratio on the pixmap makes it lay out as 16
    // again.
    const int pixels = qMax(1, qRound(size * ratio));
    QImage image(path);
    if (image.isNull())
        return {};
    if (image.width() < pixels && image.height() < pixels && path.endsWith(QLatin1String(".png"))) {
        const QImage larger(path.chopped(4) + QStringLiteral("@2x.png"));
        if (!larger.isNull())
            image = larger;
    }
    if (image.width() != pixels || image.height() != pixels)
        image = image.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

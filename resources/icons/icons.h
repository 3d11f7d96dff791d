#pragma once

#include <QPixmap>
#include <QString>

// The grey form of a pictogram (":/img/greyed/<file>") shown for an item the server
// does not run; the pictogram itself when it has no grey form.
QString greyedIconPath(const QString &path);

// A pictogram as a label or a painter shows it: `size` pixels square on a screen
// scaled by `devicePixelRatio`, made from the picture that is sharp there (the
// "@2x" one when the plain one is too small). A null pixmap for a missing path.
QPixmap pictogram(const QString &path, int size, qreal devicePixelRatio);

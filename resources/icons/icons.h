#pragma once

#include <QString>

// The grey form of a pictogram (":/img/greyed/<file>") shown for an item the server
// does not run; the pictogram itself when it has no grey form.
QString greyedIconPath(const QString &path);

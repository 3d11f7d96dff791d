#pragma once

// Widgets of the flasher's windows, found by object name.

#include <QComboBox>
#include <QString>
#include <QWidget>

template <typename T>
T *field(QWidget &window, const char *name)
{
    T *w = window.findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

// The first board whose name starts with prefix.
inline void selectBoard(QWidget &dialog, const QString &prefix)
{
    auto *combo = field<QComboBox>(dialog, "comboBoard");
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).startsWith(prefix)) {
            combo->setCurrentIndex(i);
            return;
        }
    }
    qFatal("no board %s", qPrintable(prefix));
}

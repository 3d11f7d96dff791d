#pragma once

// Small helpers of the dialog tests: widgets by object name and the params of a
// created IO as a map.

#include "model/iobase.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QMap>
#include <QPushButton>
#include <QSet>
#include <QString>
#include <QStringList>

template <typename T>
T *child(QObject &d, const char *name)
{
    T *w = d.findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

inline void pressOk(QDialog &d)
{
    child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->click();
}

// The IO's params without the keys the room list fills in.
inline QMap<QString, QString> ownParams(const Havrel::IOBase *io, const QSet<QString> &skipped)
{
    QMap<QString, QString> map;
    for (const auto &[key, value] : io->params().map()) {
        const QString k = QString::fromStdString(key);
        if (!skipped.contains(k))
            map.insert(k, QString::fromStdString(value));
    }
    return map;
}

// "key=value" texts as a map.
inline QMap<QString, QString> mapOf(const QStringList &pairs)
{
    QMap<QString, QString> map;
    for (const QString &kv : pairs)
        map.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
    return map;
}

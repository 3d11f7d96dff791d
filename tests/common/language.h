#pragma once

// The translations the program installs at start for a language, Qt's own texts
// (standard buttons) and ours, from the program's embedded files (a test that
// uses it links `app`); the IO documentation and the device templates follow
// the language setting.

#include "model/appsettings.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

struct Language
{
    QTranslator qt;
    QTranslator app;
    bool loaded = true;

    explicit Language(const QString &code)
    {
        AppSettings::instance()->settings().setValue(QStringLiteral("ui/lang"), code);
        if (code == QLatin1String("en"))
            return;
        if (qt.load(QStringLiteral(":/lang/qt_") + code + QStringLiteral(".qm")))
            QCoreApplication::installTranslator(&qt);
        loaded = app.load(QStringLiteral(":/lang/havrel_installer_") + code + QStringLiteral(".qm"));
        QCoreApplication::installTranslator(&app);
    }
    ~Language()
    {
        QCoreApplication::removeTranslator(&app);
        QCoreApplication::removeTranslator(&qt);
    }
};

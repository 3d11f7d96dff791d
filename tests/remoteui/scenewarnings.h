#pragma once

// Collects the warnings a scene gives while a test runs: a scene that works stays
// silent. Debug lines pass on only with HAVREL_TRACE set.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace SceneWarnings {

inline QStringList &list()
{
    static QStringList warnings;
    return warnings;
}

inline QtMessageHandler &previous()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The offscreen platform's own notice is no fault of the scene.
    const bool platformNotice = message.contains(QLatin1String("does not support propagateSizeHints"));
    if ((type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) && !platformNotice)
        list() << message;
    if (previous() && (qEnvironmentVariableIsSet("HAVREL_TRACE") || (type != QtDebugMsg && type != QtInfoMsg)))
        previous()(type, context, message);
}

inline void install()
{
    previous() = qInstallMessageHandler(collect);
}

inline void uninstall()
{
    qInstallMessageHandler(previous());
}

inline QString text()
{
    return list().join(QLatin1Char('\n'));
}

} // namespace SceneWarnings

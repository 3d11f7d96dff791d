#include "app/platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPalette>
#include <QProcess>
#include <QStyle>
#include <QStyleHints>
#include <QUrl>
#include <QtDebug>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace Platform {

void prepareEnvironment()
{
#ifdef Q_OS_WIN
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:darkmode=0");
#endif
}

void forceLightColorScheme(QApplication &app)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    Q_UNUSED(app);
    QGuiApplication::styleHints()->setColorScheme(Qt::ColorScheme::Light);
#else
    // The desktop's palette may be a dark one; the style's standard palette is light.
    if (QStyle *style = app.style())
        QApplication::setPalette(style->standardPalette());
#endif
}

QString imageWriterPath()
{
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath() + QStringLiteral("/havrel_machinecreator.exe");
#else
    return QCoreApplication::applicationDirPath() + QStringLiteral("/havrel_machinecreator");
#endif
}

bool startImageWriter()
{
    return startImageWriter(imageWriterPath());
}

bool startImageWriter(const QString &program)
{
#ifdef Q_OS_WIN
    return QDesktopServices::openUrl(QUrl::fromLocalFile(program));
#else
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable())
        return false;
    // No shell: the path is run as it is, with no arguments.
    return QProcess::startDetached(info.absoluteFilePath(), QStringList(), info.absolutePath());
#endif
}

QString createPrivateTempDir(const QString &base, const QString &prefix)
{
    // Bounded: a folder left by crashed runs is skipped, not reused.
    constexpr int kMaxCandidates = 100000;
    for (int n = 0; n < kMaxCandidates; ++n) {
        const QString path = QDir(base).filePath(prefix + QString::number(n));
#ifdef Q_OS_UNIX
        const QByteArray native = QFile::encodeName(path);
        if (::mkdir(native.constData(), 0700) != 0) {
            if (errno == EEXIST)
                continue;
            qWarning() << "Platform::createPrivateTempDir(): cannot create" << path << ":"
                       << qt_error_string(errno);
            return QString();
        }
        // The name was free and mkdir made it: check what stands there now.
        struct stat st;
        if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
            qWarning() << "Platform::createPrivateTempDir(): not our own folder:" << path;
            continue;
        }
        if (::chmod(native.constData(), 0700) != 0) {
            qWarning() << "Platform::createPrivateTempDir(): cannot restrict" << path;
            ::rmdir(native.constData());
            return QString();
        }
        return path;
#else
        if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
            continue;
        if (!QDir().mkdir(path))
            continue;
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
#endif
    }
    qWarning() << "Platform::createPrivateTempDir(): no free name under" << base;
    return QString();
}

#ifdef Q_OS_UNIX
namespace {

int g_signalPipe[2] = {-1, -1};
// The exit status a termination signal asked for; 0 while none came. Written and
// read on the window's thread only.
int g_terminationStatus = 0;

// Only async-signal-safe calls here: the number goes through the pipe and the
// event loop does the rest.
void onTerminationSignal(int signal)
{
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &number, 1);
    errno = saved;
}

} // namespace

void quitOnTerminationSignals(QCoreApplication &app)
{
    if (g_signalPipe[0] >= 0)
        return;
    if (::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning() << "Platform::quitOnTerminationSignals(): no pipe:" << std::strerror(errno);
        return;
    }
    auto *notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        unsigned char number = 0;
        if (::read(g_signalPipe[0], &number, 1) != 1)
            return;
        // Every event loop ends, modal ones too, and the window's teardown removes
        // the temporary folder; nothing is asked, as nobody is there to answer.
        // Before the application's loop runs, exit() has no loop to end: the
        // status is kept for exec().
        if (g_terminationStatus == 0)
            g_terminationStatus = 128 + number;
        QCoreApplication::exit(g_terminationStatus);
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

int exec(QCoreApplication &app)
{
    // A signal whose byte is still in the pipe is read by the loop itself.
    if (g_terminationStatus != 0)
        return g_terminationStatus;
    return app.exec();
}
#else
void quitOnTerminationSignals(QCoreApplication &)
{
}

int exec(QCoreApplication &app)
{
    return app.exec();
}
#endif

} // namespace Platform

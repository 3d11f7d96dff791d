#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QLoggingCategory>
#include <QStyleFactory>
#include <QTranslator>

#include <cstdio>
#include <cstring>

#include "app/appversion.h"
#include "app/mainwindow.h"
#include "app/platform.h"
#include "app/servertrust.h"
#include "widgets/uiprompt.h"
#include "model/textutils.h"
#include "model/usernotice.h"

namespace {

// What it did, off in a normal run: QT_LOGGING_RULES="havrel.startup.debug=true" shows it.
Q_LOGGING_CATEGORY(lcTrace, "havrel.startup", QtInfoMsg)

bool hasArgument(int argc, char *argv[], const char *a, const char *b)
{
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], a) == 0 || std::strcmp(argv[i], b) == 0)
            return true;
    }
    return false;
}

void printVersion()
{
    std::fputs("Havrel Version: \n\t", stdout);
    std::fputs(Havrel::kInstallerVersion, stdout);
    std::fputs("\n", stdout);
}

void printHelp(const char *invocation)
{
    printVersion();
    std::fputs("Usage:\n\t", stdout);
    std::fputs(invocation, stdout);
    std::fputs(" [options]\n"
               "\n"
               "\tOptions:\n"
               "\t-h, --help\tDisplay this help.\n"
               "\t-v, --version\tDisplay current version and exit.\n"
               "\n",
               stdout);
}

// Model code reports through UserNotice; here it becomes a message box.
void showNotice(const Havrel::UserNotice &notice)
{
    QWidget *parent = QApplication::activeWindow();
    switch (notice.level) {
    case Havrel::UserNotice::Information:
        UiPrompt::information(parent, notice.title, notice.text);
        break;
    case Havrel::UserNotice::Warning:
        UiPrompt::warning(parent, notice.title, notice.text);
        break;
    case Havrel::UserNotice::Critical:
        UiPrompt::critical(parent, notice.title, notice.text);
        break;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    Platform::prepareEnvironment();

    // The two informational options are answered from the raw argument vector,
    // before the application object needs a display; nothing else is touched.
    if (hasArgument(argc, argv, "--version", "-v")) {
        printVersion();
        std::fflush(stdout);
        return 0;
    }
    if (hasArgument(argc, argv, "--help", "-h")) {
        printHelp(argc > 0 ? argv[0] : "");
        std::fflush(stdout);
        return 0;
    }

    QApplication app(argc, argv);
    Platform::quitOnTerminationSignals(app);
    QApplication::setOrganizationName(QStringLiteral("Havrel"));
    QApplication::setOrganizationDomain(QString::fromLatin1(Havrel::kMakerDomain));
    QApplication::setApplicationName(QStringLiteral("HavrelInstaller"));
    QApplication::setApplicationVersion(QString::fromLatin1(Havrel::kInstallerVersion));

    QStringList paths = QCoreApplication::libraryPaths();
    paths.append(QCoreApplication::applicationDirPath());
    QCoreApplication::setLibraryPaths(paths);

    if (!QApplication::setStyle(QStringLiteral("fusion"))) {
        qDebug() << "Error setting style...";
        qDebug() << "Styles avalaible:";
        const QStringList keys = QStyleFactory::keys();
        for (const QString &key : keys)
            qDebug() << key;
    }
    Platform::forceLightColorScheme(app);

    const QString lang = currentLanguage();
    qCDebug(lcTrace) << "Trying to set language: " + lang;

    QTranslator qtTranslator;
    QTranslator appTranslator;
    const QString appFile = QStringLiteral(":/lang/havrel_installer_") + lang + QStringLiteral(".qm");
    if (QFile::exists(appFile)) {
        if (qtTranslator.load(QStringLiteral(":/lang/qt_") + lang + QStringLiteral(".qm")))
            QCoreApplication::installTranslator(&qtTranslator);
        if (appTranslator.load(appFile))
            QCoreApplication::installTranslator(&appTranslator);
    }

    Havrel::UserNotice::setHandler(showNotice);
    installCameraTlsTrust();

    // The project folder of the command line is opened once the window is on
    // screen, so that the busy dialog and the messages after loading stand over
    // it rather than over an empty desktop.
    const QStringList arguments = QCoreApplication::arguments();
    MainWindow window(arguments.mid(0, 1));
    window.show();
    if (arguments.size() > 1)
        window.openProject(arguments.at(1));
    const int result = Platform::exec(app);
    Havrel::UserNotice::setHandler({});
    return result;
}

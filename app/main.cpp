#include <QApplication>
#include <QTimer>

#include "model/version.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Havrel");
    QApplication::setApplicationName("HavrelInstaller");
    QApplication::setApplicationVersion(Havrel::kVersion);
    // The main window lands with the application shell; until then start and exit.
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}

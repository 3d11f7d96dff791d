/*
 * Creates the application object, which widgets need first, names it, and shows the wizard until
 * the event loop ends.
 */
#include "mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Havrel"));
    QApplication::setOrganizationDomain(QStringLiteral("havrel.io"));
    QApplication::setApplicationName(QStringLiteral("HavrelMachineCreator"));
    MainWindow window;
    window.show();
    return app.exec();
}

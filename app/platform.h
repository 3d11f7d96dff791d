#pragma once

#include <QString>

class QApplication;
class QCoreApplication;

// The few things that differ between Windows and the other desktops.
namespace Platform {

// Before the application object exists: on Windows, asks the platform plug-in for
// light title bars ("windows:darkmode=0") unless the user set QT_QPA_PLATFORM
// (even to an empty value). Elsewhere nothing.
void prepareEnvironment();

// Forces the light colour scheme whatever the desktop uses. Qt before 6.8 has no
// colour-scheme setter: the style's own (light) standard palette stands in for it.
void forceLightColorScheme(QApplication &app);

// Path of the image writer beside this program.
QString imageWriterPath();

// Starts the image writer beside this program, detached, without arguments and
// without a shell in between. False when it could not be started.
bool startImageWriter();
bool startImageWriter(const QString &program);

// Creates a new folder named prefix + n (n = 0, 1, 2, ...) in base, atomically:
// a name that already exists in any form (folder, file, link) is skipped. The
// folder is checked to be a real directory owned by this user and set to owner
// access only. Returns its path, or the empty text when none could be made.
QString createPrivateTempDir(const QString &base, const QString &prefix);

// Ends the program as a quit does when SIGTERM, SIGINT or SIGHUP arrives (a logout,
// a closed terminal): the event loops end, the window's teardown removes the
// temporary folder, and the exit status is 128 + the signal. Windows: nothing.
void quitOnTerminationSignals(QCoreApplication &app);

// The application's event loop, unless a termination signal was already taken
// (while a project loaded before the loop, or in a box shown then): the request
// holds, and its exit status is returned at once.
int exec(QCoreApplication &app);

} // namespace Platform

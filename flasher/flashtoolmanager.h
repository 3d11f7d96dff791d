#pragma once

#include <QObject>
#include <QString>

class QMessageBox;
class QWidget;

// Provides the external flash program of a board: where it is (the user's own path,
// the tool cache, the search path) and which version the cache holds.
class FlashToolManager : public QObject
{
    Q_OBJECT
public:
    explicit FlashToolManager(QObject *parent = nullptr);

    // The tool cache root: the application's data folder + "/tools".
    static QString toolsDir();
    // The executable's file name of a tool on this host.
    static QString executableName(const QString &tool);

    // Absolute path of the tool's executable, or empty.
    static QString findTool(const QString &tool);
    static QString findInPath(const QString &tool);
    static void setToolPath(const QString &tool, const QString &path);
    static QString configuredToolPath(const QString &tool);
    // The trimmed "version.txt" of the cached copy; empty when it cannot be read.
    static QString installedVersion(const QString &tool);
    // True when the candidate parses and is above the installed version (or that
    // one does not parse).
    static bool isNewerVersion(const QString &candidate, const QString &installed);

    // Swaps the staging folder in as the installed copy; the previous copy waits in
    // target + ".old" until the swap has succeeded and is put back when it fails.
    bool replaceInstalledTool(const QString &target, const QString &staging, QString *error);

    static QMessageBox *askToUpdate(const QString &tool, const QString &latest, const QString &installed,
                                    QWidget *parent);
    static QMessageBox *updateFailedBox(const QString &error, QWidget *parent);

protected:
    // Every rename of an installation goes through here.
    virtual bool renamePath(const QString &from, const QString &to);
};

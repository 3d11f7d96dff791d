#pragma once

#include "app/backuparchive.h"

#include <QString>

namespace BackupArchive {

// The main window's record of its temporary folder: what the folder holds,
// so that a backup or a download held there is never saved into it (the
// folder is emptied when the program closes).
class TempProject
{
public:
    enum State { Free = 0, FreshBackup = 1, Occupied = 2 };

    TempProject() = default;
    // The temporary folder is known from the start: saving into it is refused
    // in every state.
    explicit TempProject(const QString &folder);

    void setFolder(const QString &folder);
    QString folder() const { return m_folder; }

    bool openArchive(const QString &archivePath, const QString &tempFolder, Contents &contents,
                     QString &error);
    bool openArchive(const QString &archivePath, Contents &contents, QString &error)
    {
        return openArchive(archivePath, m_folder, contents, error);
    }
    void markDownloaded(const QString &folder);
    void removeFiles();
    void projectOpened(const QString &folder);
    // 0 write, 1 save as a new folder instead, 2 refuse (the temporary folder).
    int stateFor(const QString &target) const;
    bool stateCheck(bool modified, bool invalid) const;
    bool isTemporaryFolder(const QString &target) const;

    // The text a refused save shows.
    static QString refusalText();

    // Creates the first free "havrel_installer_<n>" under base (the system's
    // temporary folder when empty); returns its path, or empty on failure.
    static QString createFolder(const QString &base = QString());
    // Removes what the program may have left in the folder, then the folder
    // when it is empty.
    static void removeFolder(const QString &folder);

    QString path;
    int state = Free;

private:
    QString m_folder;
};

} // namespace BackupArchive

/*
 * Tracks what the temporary folder holds and answers whether a save may go to a given target.
 * Opening an archive or marking a download sets FreshBackup, opening a project keeps or releases
 * the held files, and stateFor() turns the record into a verdict. path is where the held files lie
 * and m_folder the known temporary folder; the two can differ.
 */
#include "app/tempproject.h"

#include "app/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace BackupArchive {

TempProject::TempProject(const QString &folder) : path(folder), m_folder(folder) {}

void TempProject::setFolder(const QString &folder)
{
    m_folder = folder;
    // A path already recorded is kept, as removeFiles() deletes there.
    if (path.isEmpty())
        path = folder;
}

bool TempProject::openArchive(const QString &archivePath, const QString &tempFolder,
                              Contents &contents, QString &error)
{
    if (!readArchive(archivePath, contents, error))
        return false;
    if (writeProject(contents, tempFolder, error)) {
        path = tempFolder;
        state = FreshBackup;
        return true;
    }
    // A failed write may have replaced part of the earlier backup, so that one no longer counts as
    // fresh. An archive that fails to read returns earlier and leaves the state alone.
    if (state == FreshBackup)
        state = Occupied;
    return false;
}

void TempProject::markDownloaded(const QString &folder)
{
    path = folder;
    state = FreshBackup;
}

void TempProject::removeFiles()
{
    // In the Free state nothing is deleted. Other files, such as local_config.xml, stay until
    // removeFolder().
    if (state != Free && !path.isEmpty()) {
        QFile::remove(path + QStringLiteral("/io.xml"));
        QFile::remove(path + QStringLiteral("/rules.xml"));
    }
    state = Free;
}

void TempProject::projectOpened(const QString &folder)
{
    // Files of the project being opened must survive; only a project opened elsewhere releases
    // them. FreshBackup is not lowered to Occupied here.
    if (samePath(path, folder) || isTemporaryFolder(folder)) {
        if (state == Free)
            state = Occupied;
        return;
    }
    removeFiles();
}

bool TempProject::isTemporaryFolder(const QString &target) const
{
    return !target.isEmpty()
           && ((!m_folder.isEmpty() && samePath(m_folder, target))
               || (state != Free && samePath(path, target)));
}

int TempProject::stateFor(const QString &target) const
{
    // Whatever the state: files saved there would go when the program closes.
    if (!target.isEmpty() && !m_folder.isEmpty() && samePath(m_folder, target))
        return Occupied;
    if (state == Free)
        return Free;
    // With no target given while files are held, the answer is to save as a new folder, even when
    // the state is Occupied.
    if (target.isEmpty())
        return FreshBackup;
    if (samePath(path, target))
        return Occupied;
    return Free;
}

bool TempProject::stateCheck(bool modified, bool invalid) const
{
    return state == FreshBackup && !modified && !invalid;
}

QString TempProject::refusalText()
{
    return QCoreApplication::translate("BackupArchive",
                                       "This folder is temporary: it is deleted when the "
                                       "installer closes. Choose another folder.");
}

QString TempProject::createFolder(const QString &base)
{
    // Owner-only, created atomically, never a folder that someone else planted.
    return Platform::createPrivateTempDir(base.isEmpty() ? QDir::tempPath() : base,
                                          QStringLiteral("havrel_installer_"));
}

void TempProject::removeFolder(const QString &folder)
{
    if (folder.isEmpty())
        return;
    // Files are removed by name, not recursively: an unexpected file survives, and rmdir() then
    // fails and leaves the folder.
    QDir dir(folder);
    dir.remove(QStringLiteral("io.xml"));
    dir.remove(QStringLiteral("rules.xml"));
    dir.remove(QStringLiteral("local_config.xml"));
    QDir().rmdir(folder);
}

} // namespace BackupArchive

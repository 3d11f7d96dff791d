/*
 * Loads a project's io.xml and rules.xml and remembers the folder when either file exists but did
 * not read whole, so that a later save into it can be refused. load() reads both files and hands
 * the outcomes to loaded(), which sets the state that blocks() and reason() consult. The record
 * stays until the next loaded() or clear().
 */
#include "app/projectlifecycle.h"

#include "app/backuparchive.h"
#include "model/ioxml.h"
#include "model/rulesxml.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

void ProjectLoadGuard::loaded(const QString &folder, const Havrel::XmlLoadResult &io, bool ioExists,
                              const Havrel::XmlLoadResult &rules, bool rulesExists)
{
    // An existing file that did not read whole, whether or not part of it
    // reached the model: writing over it would lose what was not read.
    m_ioIncomplete = ioExists && !io.ok();
    m_rulesUnreadable = rulesExists && !rules.ok();
    m_rulesError = m_rulesUnreadable ? rules.message() : QString();
    // The folder is set only together with at least one flag, so isActive() can test the folder
    // alone. A load without failures also drops the record of an earlier project.
    m_folder = (m_ioIncomplete || m_rulesUnreadable) ? folder : QString();
}

bool ProjectLoadGuard::load(const QString &folder)
{
    const QString io = folder + QStringLiteral("/io.xml");
    const QString rules = folder + QStringLiteral("/rules.xml");
    Havrel::XmlLoadResult ioResult;
    Havrel::loadIOXml(io, &ioResult);
    const bool ioExists = QFileInfo::exists(io);
    // Pending events run here, so handlers can see a model that has been through the io.xml read
    // only, before the outcome is recorded.
    QCoreApplication::processEvents();
    Havrel::XmlLoadResult rulesResult;
    Havrel::loadRulesXml(rules, &rulesResult);
    QCoreApplication::processEvents();
    loaded(folder, ioResult, ioExists, rulesResult, QFileInfo::exists(rules));
    return m_ioIncomplete;
}

void ProjectLoadGuard::clear()
{
    m_folder.clear();
    m_ioIncomplete = false;
    m_rulesUnreadable = false;
    m_rulesError.clear();
}

bool ProjectLoadGuard::blocks(const QString &target) const
{
    // An inactive guard has an empty folder, which QDir would read as the current directory; the
    // comparisons below must not be reached with it.
    if (!isActive())
        return false;
    if (target.isEmpty())
        return true;
    if (BackupArchive::samePath(target, m_folder))
        return true;
    // A folder that is gone resolves to nothing; compare the texts then.
    return QDir::cleanPath(QDir(target).absolutePath()) == QDir::cleanPath(QDir(m_folder).absolutePath());
}

QString ProjectLoadGuard::reason() const
{
    const QString folder = QDir::toNativeSeparators(m_folder);
    QString what;
    if (m_ioIncomplete && m_rulesUnreadable)
        what = QCoreApplication::translate("MainWindow",
                                           "io.xml was only partly read and rules.xml could not be read when "
                                           "this project was opened.");
    else if (m_ioIncomplete)
        what = QCoreApplication::translate("MainWindow",
                                           "io.xml was only partly read when this project was opened.");
    else
        what = QCoreApplication::translate("MainWindow",
                                           "rules.xml could not be read when this project was opened.");
    return what + QLatin1Char(' ')
           + QCoreApplication::translate("MainWindow",
                                         "Saving it into %1 would overwrite the original files with incomplete "
                                         "data: choose another folder.")
                 .arg(folder);
}

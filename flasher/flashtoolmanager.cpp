/*
 * Locates a flash tool on this machine and swaps a new copy into the tool cache. A lookup tries
 * the path stored in the settings, then the cache folder, then the search path, and accepts a
 * candidate only if it is an executable file. Version texts are compared as lists of numbers. The
 * swap works by renaming folders and keeps the previous copy as a backup until the new one is in
 * place; the message boxes are built here but run by the caller.
 */
#include "flasher/flashtoolmanager.h"

#include "flasher/core/esptoolrelease.h"
#include "flasher/core/httpclient.h"
#include "model/appsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

namespace {

// Tool "esptool" gives the key "tools/esptool_path". Reading and writing the path both go through
// here, so they cannot drift apart.
QString pathKey(const QString &tool)
{
    return QStringLiteral("tools/") + tool + QStringLiteral("_path");
}

bool isExecutableFile(const QString &path)
{
    const QFileInfo info(path);
    // Folders usually carry the execute permission too, so isFile() is what keeps them out.
    // QFileInfo follows symbolic links, so a link to a program passes.
    return info.exists() && info.isFile() && info.isExecutable();
}

} // namespace

FlashToolManager::FlashToolManager(QObject *parent)
    : QObject(parent)
    , m_httpClient(new HttpClient(this))
{
    // Forwards the client's signal as the manager's own, so listeners need not know the client.
    connect(m_httpClient, &HttpClient::downloadProgress, this, &FlashToolManager::downloadProgress);
}

void FlashToolManager::fetchLatestAsset(const FlashConfig &, AssetCallback callback)
{
    callback(EsptoolAsset(), QString());
}

void FlashToolManager::downloadTool(const FlashConfig &, ToolCallback callback)
{
    callback(false, QString());
}

void FlashToolManager::downloadToolGithub(const FlashConfig &, ToolCallback callback)
{
    callback(false, QString());
}

void FlashToolManager::downloadToolDirect(const FlashConfig &, ToolCallback callback)
{
    callback(false, QString());
}

void FlashToolManager::installAsset(const FlashConfig &, const EsptoolAsset &, ToolCallback callback)
{
    callback(false, QString());
}

void FlashToolManager::updateCachedTool(const FlashConfig &config, AskCallback, UpdateDoneCallback done)
{
    done(false, findTool(config.tool), QString());
}

void FlashToolManager::cancel()
{
    m_httpClient->cancel();
}

QString FlashToolManager::toolsDir()
{
    // AppDataLocation depends on the application and organisation names, so these must be set
    // before the first call. The folder is named here, not created.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/tools");
}

QString FlashToolManager::executableName(const QString &tool)
{
#ifdef Q_OS_WIN
    return tool + QStringLiteral(".exe");
#else
    return tool;
#endif
}

QString FlashToolManager::findTool(const QString &tool)
{
    const QString configured = configuredToolPath(tool);
    // A configured path that has gone or is not executable does not end the search; the cache and
    // then the search path are still tried.
    if (!configured.isEmpty() && isExecutableFile(configured))
        return QFileInfo(configured).absoluteFilePath();
    const QString cached = toolsDir() + QLatin1Char('/') + tool + QLatin1Char('/') + executableName(tool);
    if (isExecutableFile(cached))
        return QFileInfo(cached).absoluteFilePath();
    return findInPath(tool);
}

QString FlashToolManager::findInPath(const QString &tool)
{
    // An empty PATH entry would turn into the candidate "/" + name in the root folder, so empty
    // parts are dropped.
    QStringList folders = qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    // Appended after PATH, so these folders matter only when no PATH entry has the tool; the first
    // match wins.
    folders << QStringLiteral("/usr/local/bin") << QStringLiteral("/usr/bin")
            << QDir::homePath() + QStringLiteral("/.local/bin");
    const QString name = executableName(tool);
    for (const QString &folder : folders) {
        const QString candidate = folder + QLatin1Char('/') + name;
        if (isExecutableFile(candidate))
            return QFileInfo(candidate).absoluteFilePath();
    }
    return {};
}

void FlashToolManager::setToolPath(const QString &tool, const QString &path)
{
    // The path is stored unchecked, as findTool() tests it at each lookup. Storing an empty path
    // turns the override off.
    AppSettings::instance()->setValue(pathKey(tool), path);
}

QString FlashToolManager::configuredToolPath(const QString &tool)
{
    return AppSettings::instance()->value(pathKey(tool)).toString();
}

QString FlashToolManager::installedVersion(const QString &tool)
{
    QFile file(toolsDir() + QLatin1Char('/') + tool + QStringLiteral("/version.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

bool FlashToolManager::isNewerVersion(const QString &candidate, const QString &installed)
{
    const QList<int> next = parseToolVersion(candidate);
    if (next.isEmpty())
        return false;
    const QList<int> current = parseToolVersion(installed);
    if (current.isEmpty())
        return true;
    // Lists compare number by number: {4, 10} is above {4, 9}, though as text "4.10" sorts below
    // "4.9". Equal lists give false, and {4, 8, 0} is above {4, 8}.
    return next > current;
}

bool FlashToolManager::renamePath(const QString &from, const QString &to)
{
    // A folder rename does not cross file systems, so the staging folder must be on the same one
    // as the target.
    return QDir().rename(from, to);
}

bool FlashToolManager::replaceInstalledTool(const QString &target, const QString &staging, QString *error)
{
    // The target must not end in a slash: "tools/esptool" gives "tools/esptool.old" beside it, but
    // "tools/esptool/" would put the backup inside the folder being moved.
    const QString old = target + QStringLiteral(".old");
    auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    // Settled before the swap because renaming the target to the backup name fails while an old
    // backup still has that name.
    if (QFileInfo::exists(old)) {
        if (QFileInfo::exists(target)) {
            QDir(old).removeRecursively(); // a leftover backup
        } else if (!renamePath(old, target)) {
            // A swap that stopped half-way: the backup is the installed copy.
            return fail(tr("The previous tool is in %1 and could not be put back into %2.").arg(old, target));
        }
    }
    // Read after the recovery above, so a copy just put back counts as installed and is backed up
    // again.
    const bool hadTarget = QFileInfo::exists(target);
    if (hadTarget && !renamePath(target, old))
        return fail(tr("Cannot replace the installed tool in %1").arg(target));
    if (renamePath(staging, target)) {
        QDir(old).removeRecursively();
        return true;
    }
    // The condition does the rollback itself: with no previous copy there is nothing to restore,
    // otherwise the backup is renamed back. The last message is reached only when that rename
    // fails too, and tells the user where the copy is.
    if (!hadTarget || renamePath(old, target))
        return fail(tr("Cannot install the tool into %1").arg(target));
    return fail(tr("Cannot install the tool into %1, and the previous one could not be put back: it is in %2.")
                    .arg(target, old));
}

QMessageBox *FlashToolManager::askToUpdate(const QString &tool, const QString &latest, const QString &installed,
                                           QWidget *parent)
{
    // The three-argument arg() fills all places in one pass, so a "%1" inside a version text is
    // not replaced again.
    auto *box = new QMessageBox(QMessageBox::Question,
                                QCoreApplication::translate("ToolUpdatePrompt", "Update %1").arg(tool),
                                QCoreApplication::translate("ToolUpdatePrompt",
                                                            "A newer %1 is available: %2 (installed: %3).\n\n"
                                                            "Download and use it?\nIf you decline, the installed "
                                                            "one is used.")
                                    .arg(tool, latest, installed),
                                QMessageBox::Yes | QMessageBox::No, parent);
    // Without this, QMessageBox guesses the format, and a text that looks like markup would be
    // rendered as rich text.
    box->setTextFormat(Qt::PlainText);
    return box;
}

QMessageBox *FlashToolManager::updateFailedBox(const QString &error, QWidget *parent)
{
    auto *box = new QMessageBox(
        QMessageBox::Warning, QCoreApplication::translate("ToolUpdatePrompt", "Update failed"),
        QCoreApplication::translate("ToolUpdatePrompt", "The tool was not updated; the installed one is used.")
            + QLatin1Char('\n') + error,
        QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    return box;
}

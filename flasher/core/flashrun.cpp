/*
 * Carries one flash from the button press to the console as a chain of steps that hand over
 * through callbacks. The preflight looks for the flash tool, offers its download or update and
 * gets the firmware; prepareAndFlash then unpacks the package and adds the configuration image,
 * and runFlashTool builds the commands. Between steps only a few members carry state: the cancel
 * request, whether the tool was checked, notes for the console and the working folder. A way out
 * that ends the run must pass through idle(), or the form stays busy.
 */
#include "flasher/core/flashrun.h"

#include "flasher/core/flashtoolmanager.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTemporaryDir>

// The three pointers are borrowed and not deleted here. They must outlive the run, and the run
// must outlive a pending step, whose callback holds this object's address.
FlashRun::FlashRun(FlashRunHost *host, FirmwareManager *firmwareManager, FlashToolManager *toolManager)
    : m_host(host), m_firmwareManager(firmwareManager), m_toolManager(toolManager)
{
}

// Defined here because the header only forward-declares QTemporaryDir, and the unique_ptr needs
// the complete type to delete it.
FlashRun::~FlashRun() = default;

// The path holds until the next prepareAndFlash or the end of this object, since QTemporaryDir
// removes its folder when it is destroyed.
QString FlashRun::workingFolder() const
{
    return m_tempDir ? m_tempDir->path() : QString();
}

void FlashRun::start()
{
    // Settings the partition cannot hold are refused before anything is fetched.
    const QString tooLong = configImageError(m_host->deviceConfig(), configPartitionSize);
    if (!tooLong.isEmpty()) {
        idle();
        m_host->warning(QCoreApplication::translate("DialogFlashDevice", "Validation Error"), tooLong);
        return;
    }
    startFlashPreflight();
}

// The run does not record which manager is at work, so both are told to stop. The flag is set
// first, so that a callback already finds it if the abort makes it run at once.
void FlashRun::cancel()
{
    m_cancelRequested = true;
    m_toolManager->cancel();
    m_firmwareManager->cancel();
}

// Called before the asynchronous work is launched, not after: downloadFirmware may answer at once
// from the cache, and setting busy afterwards would undo the idle() of a run that has already
// ended.
void FlashRun::startCancellableStep()
{
    m_host->setBusy(true);
    m_host->showCancel();
}

// Also drops a cancel request, so that it cannot end a later step. A caller that still needs the
// request must read it with takeCancelRequest first.
void FlashRun::idle()
{
    m_host->setBusy(false);
    m_cancelRequested = false;
}

// Reads and clears in one go, so a request ends one step only. The callbacks ask before they look
// at their result: a download that succeeded just before the cancel is dropped as well.
bool FlashRun::takeCancelRequest()
{
    const bool requested = m_cancelRequested;
    m_cancelRequested = false;
    return requested;
}

// The form is released before the message is shown, so it is not left busy behind an open dialog.
void FlashRun::failRun(const QString &title, const QString &text)
{
    idle();
    m_host->critical(title, text);
}

// One call takes at most one step, in fixed order: a missing tool first, then the update check,
// then the firmware. The tool callbacks call it again, and the tests are repeated from the top
// against the host's current choices.
void FlashRun::startFlashPreflight()
{
    // Re-entered after a step the form is busy: every way out without a next step
    // leaves it idle.
    const BoardProfile *board = m_host->board();
    if (!board) {
        idle();
        return;
    }
    // A copy, so this pass keeps its settings even if the selection changes while a question is
    // open.
    const FlashConfig flash = board->flash;
    const QString path = FlashToolManager::findTool(flash.tool);
    if (path.isEmpty()) {
        if (flash.toolGithubRelease || flash.hasDirectUrl()) {
            if (!m_host->question(QCoreApplication::translate("DialogFlashDevice", "Download required"),
                    QCoreApplication::translate("DialogFlashDevice", "%1 is required for flashing. Download now?")
                        .arg(flash.tool))) {
                idle();
                return;
            }
            startCancellableStep();
            m_toolManager->downloadTool(flash, [this](bool ok, const QString &text) { onToolDownloaded(ok, text); });
        } else {
            idle();
            m_host->warning(QCoreApplication::translate("DialogFlashDevice", "Tool not found"),
                QCoreApplication::translate("DialogFlashDevice",
                    "%1 was not found. Use the Browse button to locate it, or visit the download page.")
                    .arg(flash.tool));
        }
        return;
    }
    // Set before the check starts: onToolUpdateFinished comes back here, and without the flag the
    // check would repeat forever. It is not reset, so one FlashRun object checks once, even if the
    // check fails.
    if (!m_toolUpdateChecked && flash.toolGithubRelease) {
        m_toolUpdateChecked = true;
        startCancellableStep();
        const QString tool = flash.tool;
        m_toolManager->updateCachedTool(
            flash,
            [this, tool](
                const QString &latest, const QString &installed) { return askForToolUpdate(tool, latest, installed); },
            [this](bool, const QString &, const QString &error) { onToolUpdateFinished(error); });
        return;
    }
    if (m_host->downloadSelected()) {
        const FirmwareRelease *release = m_host->selectedRelease();
        if (!release) {
            idle();
            return;
        }
        startCancellableStep();
        m_firmwareManager->downloadFirmware(
            *release, [this](bool ok, const QString &zip) { onFirmwareDownloaded(ok, zip); });
    } else if (m_host->localFileSelected()) {
        // No cancel button here: a local package needs no download, and the rest runs without a
        // callback.
        m_host->setBusy(true);
        prepareAndFlash(m_host->localFirmwarePath());
    } else {
        idle();
    }
}

// On success text is the path of the installed tool, on failure the reason, which may be empty.
// Success with an empty path counts as a failure.
void FlashRun::onToolDownloaded(bool ok, const QString &text)
{
    if (takeCancelRequest()) {
        idle();
        return;
    }
    if (ok && !text.isEmpty()) {
        // The newest release has just been installed or the tool has no releases to compare, so
        // the update check is skipped.
        m_toolUpdateChecked = true;
        // Nothing published vouches for a direct download: the user sees what ran.
        const BoardProfile *board = m_host->board();
        const FlashToolManager::DownloadedArchive archive = m_toolManager->lastDownload();
        if (board && !board->flash.toolGithubRelease && !archive.sha256.isEmpty())
            m_consoleNotes << QCoreApplication::translate("DialogFlashDevice", "SHA-256 of the downloaded %1: %2")
                                  .arg(archive.name, archive.sha256);
        m_host->toolChanged();
        startFlashPreflight();
        return;
    }
    failRun(QCoreApplication::translate("DialogFlashDevice", "Download failed"),
        QCoreApplication::translate("DialogFlashDevice", "Failed to download the flash tool.") + QLatin1Char('\n')
            + (text.isEmpty() ? QCoreApplication::translate("DialogFlashDevice", "Check your internet connection.")
                              : text));
}

// Runs in the middle of updateCachedTool, which waits for the answer. The form is released while
// the question is open and made busy again whatever the answer, because the done callback is still
// to come. An installed version of "latest" names no number and is shown as unknown.
bool FlashRun::askForToolUpdate(const QString &tool, const QString &latest, const QString &installed)
{
    idle();
    const QString shown = installed.isEmpty() || installed == QLatin1String("latest")
        ? QCoreApplication::translate("DialogFlashDevice", "unknown version")
        : installed;
    const bool yes = m_host->askToolUpdate(tool, latest, shown);
    startCancellableStep();
    return yes;
}

void FlashRun::onToolUpdateFinished(const QString &error)
{
    // Must come before idle(), which clears the request; in the other order a cancelled update
    // would go on to flash.
    const bool cancelled = takeCancelRequest();
    idle();
    if (cancelled)
        return;
    m_host->toolChanged();
    // A failed update does not end the run: it is reported, and the preflight looks for a tool
    // again.
    if (!error.isEmpty())
        m_host->toolUpdateFailed(error);
    startFlashPreflight();
}

void FlashRun::onFirmwareDownloaded(bool ok, const QString &path)
{
    if (takeCancelRequest()) {
        idle();
        return;
    }
    if (!ok) {
        failRun(QCoreApplication::translate("DialogFlashDevice", "Download failed"),
            QCoreApplication::translate(
                "DialogFlashDevice", "Failed to download firmware. Check your internet connection."));
        return;
    }
    prepareAndFlash(path);
}

// Everything from here on happens within this call. The package is unpacked first and the
// configuration image written second, so the user's settings win over a file of the same name in
// the package.
void FlashRun::prepareAndFlash(const QString &zipPath)
{
    m_host->hideCancel();
    const BoardProfile *board = m_host->board();
    if (!board) {
        idle();
        return;
    }
    // The old folder is deleted before the new one is created, so two unpacked packages do not
    // take up disk space together.
    m_tempDir.reset();
    m_tempDir = std::make_unique<QTemporaryDir>();
    if (!m_tempDir->isValid()) {
        failRun(QCoreApplication::translate("DialogFlashDevice", "Error"),
            QCoreApplication::translate("DialogFlashDevice", "Failed to create temporary directory."));
        return;
    }
    FirmwareManifest manifest;
    manifest.baudrate = 921600;
    QString error;
    if (!m_firmwareManager->extractFirmware(zipPath, *board, manifest, *m_tempDir, error)) {
        failRun(QCoreApplication::translate("DialogFlashDevice", "Firmware error"), error);
        return;
    }
    // The settings may have grown while the downloads ran.
    const DeviceConfig settings = m_host->deviceConfig();
    const QString tooLong = configImageError(settings, configPartitionSize);
    if (!tooLong.isEmpty()) {
        failRun(QCoreApplication::translate("DialogFlashDevice", "Error"), tooLong);
        return;
    }
    // Replaces a file of that name that came with the package.
    const QByteArray image = buildConfigImage(settings, configPartitionSize);
    // QSaveFile puts the file in place only on commit, so a short write or a full disk leaves no
    // half image under the final name. On an "esp32" board the image is flashed only if the
    // manifest lists a binary of this name; on a "linux" board it has a command of its own.
    QSaveFile config(m_tempDir->path() + QLatin1Char('/') + board->configPartitionName);
    if (!config.open(QIODevice::WriteOnly) || config.write(image) != image.size() || !config.commit()) {
        failRun(QCoreApplication::translate("DialogFlashDevice", "Error"),
            QCoreApplication::translate("DialogFlashDevice", "Failed to write config image."));
        return;
    }
    runFlashTool(m_tempDir->path(), manifest);
}

// Board and tool are looked up again, as either may have changed since the preflight. The platform
// selects the command builder; one that is neither "esp32" nor "linux" ends the run without a
// message.
void FlashRun::runFlashTool(const QString &folder, const FirmwareManifest &manifest)
{
    const BoardProfile *board = m_host->board();
    if (!board) {
        idle();
        return;
    }
    const QString tool = FlashToolManager::findTool(board->flash.tool);
    if (tool.isEmpty()) {
        failRun(QCoreApplication::translate("DialogFlashDevice", "Error"),
            QCoreApplication::translate("DialogFlashDevice", "Flash tool not found."));
        return;
    }
    QList<FlashCommand> commands;
    if (board->platform == QLatin1String("esp32")) {
        FlashCommands::EsptoolRun run;
        run.tool = tool;
        run.port = m_host->serialPort();
        run.chip = manifest.chip;
        run.baudrate = manifest.baudrate;
        run.before = manifest.before;
        run.after = manifest.after;
        run.flashMode = manifest.flashMode;
        run.flashFreq = manifest.flashFreq;
        run.flashSize = manifest.flashSize;
        // Manifest order is kept. One bad offset stops the whole run before any command starts, so
        // the board is not left with part of the images.
        for (const FirmwareBinary &binary : manifest.binaries) {
            // The offset stands where the tool reads its options: only a number may go there.
            if (!FlashCommands::isFlashOffset(binary.offset)) {
                failRun(QCoreApplication::translate("DialogFlashDevice", "Firmware error"),
                    QCoreApplication::translate(
                        "DialogFlashDevice", "Invalid flash offset \"%1\" for %2 in manifest.json.")
                        .arg(binary.offset, binary.filename));
                return;
            }
            run.images.append({ binary.offset, folder + QLatin1Char('/') + binary.filename });
        }
        commands = FlashCommands::esptoolCommands(run, m_host->eraseFirst());
    } else if (board->platform == QLatin1String("linux")) {
        QString error;
        commands = FlashCommands::upgradeToolCommands(tool, folder, board->configPartitionName, &error);
        if (commands.isEmpty()) {
            failRun(QCoreApplication::translate("DialogFlashDevice", "Error"), error);
            return;
        }
        // Without it the console could only report a program that does not start.
        if (FlashCommands::findElevationProgram().isEmpty()) {
            failRun(QCoreApplication::translate("DialogFlashDevice", "Error"),
                FlashCommands::missingElevationText(board->flash.tool));
            return;
        }
    } else {
        idle();
        return;
    }
    // Taken out before the console opens, so each note is shown once. A run that fails earlier
    // leaves them in place for the next one.
    const QStringList notes = m_consoleNotes;
    m_consoleNotes.clear();
    m_host->runConsole(commands, board->name, notes);
    idle();
}

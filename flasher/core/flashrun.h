#pragma once

#include "flasher/core/boardprofile.h"
#include "flasher/core/configimage.h"
#include "flasher/core/firmwaremanager.h"
#include "flasher/core/flashcommands.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class FlashToolManager;
class QTemporaryDir;

// What a flash run needs of the form that starts it: the choices, read afresh at
// every step, and the ways to show the run's state and to ask the user.
class FlashRunHost
{
public:
    virtual ~FlashRunHost() = default;

    // The selected board; null when none is.
    virtual const BoardProfile *board() const = 0;
    virtual bool downloadSelected() const = 0;
    virtual bool localFileSelected() const = 0;
    // The selected release; null when the selected row is none of the list.
    virtual const FirmwareRelease *selectedRelease() const = 0;
    virtual QString localFirmwarePath() const = 0;
    virtual DeviceConfig deviceConfig() const = 0;
    // The serial port's system location.
    virtual QString serialPort() const = 0;
    virtual bool eraseFirst() const = 0;

    virtual void setBusy(bool busy) = 0;
    virtual void showCancel() = 0;
    virtual void hideCancel() = 0;
    // The tool may have been installed or updated.
    virtual void toolChanged() = 0;

    // A question with Yes and No; true for Yes.
    virtual bool question(const QString &title, const QString &text) = 0;
    virtual void warning(const QString &title, const QString &text) = 0;
    virtual void critical(const QString &title, const QString &text) = 0;
    // The update offer of a cached tool; true when it is to be installed.
    virtual bool askToolUpdate(const QString &tool, const QString &latest, const QString &installed) = 0;
    virtual void toolUpdateFailed(const QString &error) = 0;
    // Runs the commands in the flash console and returns once it is closed. Notes
    // are shown in the console before the first command runs.
    virtual void runConsole(const QList<FlashCommand> &commands, const QString &title, const QStringList &notes) = 0;
};

// One flash from the form: tool download or update check, firmware download, then
// unpacking, configuration image and the console. Each asynchronous step re-enters
// the preflight when done, which finds that step done and takes the next one.
class FlashRun
{
public:
    FlashRun(FlashRunHost *host, FirmwareManager *firmwareManager, FlashToolManager *toolManager);
    ~FlashRun();

    // The form's inputs were validated: start.
    void start();
    // Aborts the running download; the pending step then ends the run without a word.
    void cancel();

    // The working folder of the last preparation; empty before the first one.
    QString workingFolder() const;

    // The size of the panel's configuration partition.
    static constexpr int configPartitionSize = 65536;

    // Used by the steps; public so that a form can be driven step by step.
    void startFlashPreflight();
    void prepareAndFlash(const QString &zipPath);
    void runFlashTool(const QString &folder, const FirmwareManifest &manifest);

private:
    void startCancellableStep();
    void idle();
    bool takeCancelRequest();
    void failRun(const QString &title, const QString &text);
    void onToolDownloaded(bool ok, const QString &text);
    bool askForToolUpdate(const QString &tool, const QString &latest, const QString &installed);
    void onToolUpdateFinished(const QString &error);
    void onFirmwareDownloaded(bool ok, const QString &path);

    FlashRunHost *m_host;
    FirmwareManager *m_firmwareManager;
    FlashToolManager *m_toolManager;
    bool m_toolUpdateChecked = false;
    bool m_cancelRequested = false;
    QStringList m_consoleNotes; // shown before the next run of the tool
    std::unique_ptr<QTemporaryDir> m_tempDir;
};

/*
 * Runs the update dialog between stopping and reconnecting the link; a guarded pointer to the
 * dialog marks a run in progress for both run() and runningDialog().
 */
#include "wagobootupdate.h"

#include "widgets/uiprompt.h"
#include "model/appsettings.h"
#include "plc/dialogwagofirmwareupdate.h"
#include "plc/wagoconnect.h"

#include <QPointer>

namespace {
QPointer<DialogWagoFirmwareUpdate> g_dialog;
}

WagoBootUpdater::Options &WagoBootUpdater::options()
{
    static Options opts;
    return opts;
}

DialogWagoFirmwareUpdate *WagoBootUpdater::runningDialog()
{
    return g_dialog.data();
}

void WagoBootUpdater::run(WagoConnect &link, const QString &programFile, const QString &checkFile)
{
    if (g_dialog) {
        g_dialog->raise();
        g_dialog->activateWindow();
        return;
    }

    AppSettings *settings = AppSettings::instance();
    QString host = link.getWagoIP();
    const QString model = link.getWagoModel();
    if (host.isEmpty())
        host = settings->wagoHost();

    // Must follow the reads above, because Disconnect() clears the link's address and model.
    link.Disconnect();

    const Options &opts = options();
    DialogWagoFirmwareUpdate *dialog = new DialogWagoFirmwareUpdate(
        opts.ftpHost.isEmpty() ? host : opts.ftpHost, model, programFile, checkFile, nullptr);
    if (opts.ftpPort != 0)
        dialog->setFtpPort(opts.ftpPort);
    if (opts.ftpConnectTimeoutMs > 0)
        dialog->setFtpConnectTimeout(opts.ftpConnectTimeoutMs);
    dialog->setRestartWait(opts.restartWaitMs);
    // updateWagoDone() sends the restart over Modbus, so it works while the UDP link is stopped.
    QObject::connect(dialog, &DialogWagoFirmwareUpdate::updateFirmwareDone, &link, &WagoConnect::updateWagoDone);

    g_dialog = dialog;
    UiPrompt::exec(dialog);
    g_dialog = nullptr;
    delete dialog;

    // Takes the stored host even if the upload went to opts.ftpHost or to the link's previous
    // address.
    link.Connect(settings->wagoHost(), false);
}

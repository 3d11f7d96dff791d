#pragma once

#include <QString>

class DialogWagoFirmwareUpdate;
class WagoConnect;

// The controller boot-project update as the controller link runs it: the link is stopped
// (no heartbeat during the upload), the update dialog runs modally and asks the link to
// restart the controller when the upload is over, and the link connects again to the stored
// controller host once the dialog has closed, whatever happened in it.
class WagoBootUpdater
{
public:
    // Injectable for tests and simulators; the defaults are the controller's.
    struct Options
    {
        QString ftpHost;             // empty: the controller's address
        quint16 ftpPort = 0;         // 0: FtpClient::controllerPort()
        int ftpConnectTimeoutMs = 0; // 0: the FTP client's own
        int restartWaitMs = 15000;   // time the controller is given to restart
    };
    static Options &options();

    // The whole update; returns when the dialog has closed. Both paths empty: the boot
    // project embedded for the controller's model. A second call while the dialog of a first
    // one is open only raises that dialog.
    static void run(WagoConnect &link, const QString &programFile, const QString &checkFile);

    // The dialog of the running update, or null.
    static DialogWagoFirmwareUpdate *runningDialog();
};

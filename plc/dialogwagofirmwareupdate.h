#pragma once

#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QString>

class FtpClient;
class QAnimationLabel;

namespace Ui {
class DialogWagoFirmwareUpdate;
}

// Uploads a boot project and its check file into the controller's "PLC" folder over FTP,
// cleans the controller ("persist.dat") and asks for its restart (updateFirmwareDone).
// The pair is the embedded one of the controller model, or two files the user chose.
//
// The dialog cannot be closed while the upload runs or the controller restarts: a half
// written boot project without a restart would leave the controller unusable.
class DialogWagoFirmwareUpdate : public QDialog
{
    Q_OBJECT

public:
    enum class State { Ready, Uploading, Restarting, Done };

    static constexpr int DefaultRestartWaitMs = 15000;

    DialogWagoFirmwareUpdate(const QString &host, const QString &model, const QString &programFile,
                             const QString &checkFile, QWidget *parent = nullptr);
    ~DialogWagoFirmwareUpdate() override;

    // Resource paths of the embedded pair of a model; empty when it has none.
    static QString embeddedProgramPath(const QString &model);
    static QString embeddedCheckPath(const QString &model);

    State state() const { return m_state; }
    bool isBusy() const { return m_state == State::Uploading || m_state == State::Restarting; }

    // Injectable for tests and simulators.
    void setFtpPort(quint16 port) { m_ftpPort = port; }
    quint16 ftpPort() const { return m_ftpPort; }
    void setFtpConnectTimeout(int ms) { m_ftpConnectTimeoutMs = ms; }   // 0: the client's own
    void setRestartWait(int ms) { m_restartWaitMs = ms; }
    int restartWait() const { return m_restartWaitMs; }
    // The client of the running upload, or null.
    FtpClient *ftpClient() const;

    // Refused while busy (Escape, Close, accept()).
    void done(int result) override;

signals:
    void updateFirmwareDone();

private slots:
    void on_buttonStart_clicked();
    void onCommandStarted(int id);
    void onCommandFinished(int id, bool error);
    void updateDataTransferProgress(qint64 done, qint64 total);
    void resetDone();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool openFiles(QString *problem);
    void endFailedUpload();
    void releaseClient(bool closeConnection);
    void setButtonsEnabled(bool enabled);

    Ui::DialogWagoFirmwareUpdate *ui;
    QPointer<QAnimationLabel> m_animation;
    QPointer<FtpClient> m_ftp;
    QFile m_checkFile;
    QFile m_programFile;

    QString m_host;
    QString m_model;
    QString m_programPath;
    QString m_checkPath;

    int m_idConnect = 0;
    int m_idLogin = 0;
    int m_idCd = 0;
    int m_idPutCheck = 0;
    int m_idPutProgram = 0;
    int m_idRemove = 0;

    State m_state = State::Ready;
    quint16 m_ftpPort;
    int m_ftpConnectTimeoutMs = 0;
    int m_restartWaitMs = DefaultRestartWaitMs;
};

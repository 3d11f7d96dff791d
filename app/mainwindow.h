#pragma once

#include <QDir>
#include <QMainWindow>
#include <QString>

#include "app/projectlifecycle.h"
#include "app/tempproject.h"
#include "report/textedit.h"

#include "plc/wagouploader.h"

class FormRules;
class QCloseEvent;
class QLabel;
class QProgressBar;
class QPushButton;

namespace Ui {
class MainWindow;
}

// The configuration tool's main window: a header of menu buttons, the project
// label and command buttons above four pages (editor, DALI line, About, DALI
// master), and a status bar with the upload progress and the controller state.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    // arguments as the process got them: the program, then an optional project folder.
    explicit MainWindow(const QStringList &arguments, QWidget *parent = nullptr);
    ~MainWindow() override;

    FormRules *rulesForm() const;
    // Last component of the project folder, for reports.
    QString projectName() const;
    QString currentProjectPath() const { return projectPath; }
    QString tempFolderPath() const { return m_tempPath; }
    // The new-project placeholder shown for a project without a folder.
    static QString newProjectName();

    bool maybeSave();
    void openProject(const QString &folder);
    bool saveProject();
    bool saveProjectAs();
    bool saveProjectTo(const QString &target);

    BackupArchive::TempProject tempProject;
    // Keeps a project read only in part from being saved over its files.
    const ProjectLoadGuard &loadGuard() const { return m_loadGuard; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

public slots:
    void wagoStatusProgress(int status);
    void wagoConnected(QString &ip, bool proxy);
    void wagoDisconnected();
    void wagoUpdateNeeded(QString version, QString new_version);
    void wagoError(int error);
    void projectChanged(bool changed);

private slots:
    void actionAbout_triggered();
    void actionQuit_triggered();
    void actionAboutQt_triggered();
    void on_actionDALI_triggered();
    void on_pushButtonBack_clicked();
    void on_actionSaveProject_en_ligne_triggered();
    void on_actionOuvrir_un_projet_en_ligne_triggered();
    void on_actionSe_d_connecter_triggered();
    void on_actionProgrammer_l_automate_triggered();
    void on_actionConnect_triggered();
    void button_wagostop_clicked();
    void on_actionLoadProject_triggered();
    void on_actionOpenBackupArchive_triggered();
    void on_actionSave_triggered();
    void on_actionNewProject_triggered();
    void on_actionSaveProject_triggered();
    void on_Pages_currentChanged(int index);
    void closeDaliForm_clicked();
    void on_actionPar_pi_ce_triggered();
    void on_actionPar_Entr_es_Sorties_triggered();
    void on_actionMise_jour_Automate_triggered();
    void on_btConfigure_clicked();
    void on_btHelp_clicked();
    void on_btAutodetect_clicked();
    void on_actionCreateNewImage_triggered();
    void on_actionSet_DMX4ALL_IP_Address_triggered();
    void on_actionUploadDaliMasterCSV_triggered();
    void on_actionUpgrade_PLC_with_custom_firmware_triggered();
    void on_actionFlashRemoteUI_triggered();

private:
    bool projectHasNoFolder() const;
    // False, after saying so, when the temporary folder could not be made.
    bool hasTempFolder();
    // The download command; a discovered address, when given, is shown in the dialog.
    void openFromServer(const QString &address);
    void clearProject();
    void setControllerActions(bool connected);
    void updateWago(const QString &programFile, const QString &checksumFile);
    void applyAboutText();
    void setUpWindow(const QStringList &arguments);

    Ui::MainWindow *ui;
    WagoUploader uploader;
    QString projectPath;
    QLabel *connectionIcon = nullptr;
    QLabel *connectionLabel = nullptr;
    QProgressBar *progressBar = nullptr;
    QPushButton *stopButton = nullptr;
    QDir tempDir;
    // Empty when no private folder could be made; tempDir is then not used.
    QString m_tempPath;
    ProjectLoadGuard m_loadGuard;
    TextEdit report;
    bool m_stopConnected = false;
    // A new project: projectPath holds the placeholder, not a folder.
    bool m_noFolder = true;
};

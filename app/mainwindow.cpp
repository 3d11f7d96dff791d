/*
 * Runs the installer's main window: it holds the current project, the link to the Wago controller
 * and the pages, dialogs and status bar through which both are used. Project data lives in the
 * shared RuleList and RoomList; opening goes through clearProject, then projectPath and
 * m_noFolder, then openProject, while saving ends in saveProjectTo. Commands that replace the
 * project, and closing the window, first pass maybeSave, which can stop them. Controller state
 * arrives as signals from the WagoConnect singleton and WagoUploader, and switches actions and
 * status widgets. Backups and server projects are opened from one private temporary folder,
 * created at startup and removed in the destructor.
 */
#include "app/mainwindow.h"
#include "ui_mainwindow.h"

#include "app/appversion.h"
#include "app/dialogautodetect.h"
#include "app/dialogopenonline.h"
#include "app/dialogsaveonline.h"
#include "app/dialogoptions.h"
#include "app/adminsessioncache.h"
#include "app/platform.h"
#include "widgets/uiprompt.h"
#include "widgets/widgetipaddr.h"
#include "editor/formrules.h"
#include "flasher/dialogflashdevice.h"
#include "model/appsettings.h"
#include "model/ioxml.h"
#include "model/roomlist.h"
#include "model/rulelist.h"
#include "model/rulesxml.h"
#include "plc/dialogconnect.h"
#include "plc/wagoconnect.h"

#include "plc/formdali.h"
#include "plc/formdalimaster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHostAddress>
#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QVBoxLayout>

#include <type_traits>
#include <utility>

namespace {

const QString kTitle = QStringLiteral("Havrel Installer");
// In milliseconds, as QStatusBar::showMessage expects: load and save messages vanish after 3
// seconds.
constexpr int kStatusTimeout = 3000;
constexpr int kProjectLabelRoom = 300;

// Each list gates one controller feature by exact model string, and they differ on purpose of use:
// a 750-880 passes for DALI and DMX but not for an upgrade. A model missing from a list gets a
// refusal message or, for kProposalModels, no prompt at all.
const QStringList kDaliModels = {QStringLiteral("750-841"), QStringLiteral("750-849"),
                                 QStringLiteral("750-880"), QStringLiteral("750-881")};
const QStringList kUpgradeModels = {QStringLiteral("750-841"), QStringLiteral("750-849"),
                                    QStringLiteral("750-881"), QStringLiteral("750-889")};
// Narrower than kUpgradeModels: a 750-889 can be upgraded from the menu, but wagoUpdateNeeded
// never proposes it unasked.
const QStringList kProposalModels = {QStringLiteral("750-841"), QStringLiteral("750-849"),
                                     QStringLiteral("750-881")};
const QStringList kDmxModels = {QStringLiteral("750-841"), QStringLiteral("750-849"),
                                QStringLiteral("750-880"), QStringLiteral("750-881"),
                                QStringLiteral("750-889")};

} // namespace

// Delegates with the process arguments, so the other constructor can be given an explicit list
// instead of the real command line.
MainWindow::MainWindow(QWidget *parent)
    : MainWindow(QCoreApplication::arguments(), parent)
{
}

MainWindow::MainWindow(const QStringList &arguments, QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
    , report(this)
{
    setUpWindow(arguments);
}

// Builds everything the slots rely on, and the order matters: form first, then signal connections
// and status widgets, then the temporary folder, and only then the first project, because loading
// one already uses the rules form, the status bar and tempProject.
void MainWindow::setUpWindow(const QStringList &arguments)
{
    // setupUi also connects slots by name, in the form on_object_signal. Those slots have no
    // connect call here, so renaming one, or its widget or action, silently breaks the link.
    ui->setupUi(this);

    // The DALI forms are added in code rather than in the designer form. Their page is their
    // parent and deletes them. The object name is needed later: on_actionDALI_triggered finds this
    // form again by "widgetDali".
    auto *dali = new FormDali(ui->pageDALI);
    dali->setObjectName(QStringLiteral("widgetDali"));
    ui->pageDALI->layout()->addWidget(dali);
    connect(dali, &FormDali::closeDaliForm, this, &MainWindow::closeDaliForm_clicked);
    auto *daliMaster = new FormDaliMaster(ui->page);
    daliMaster->setObjectName(QStringLiteral("widgetDaliMaster"));
    ui->page->layout()->addWidget(daliMaster);
    connect(daliMaster, &FormDaliMaster::closeDaliForm, this, &MainWindow::closeDaliForm_clicked);

    ui->Pages->setCurrentIndex(0);
    applyAboutText();

    // The header's buttons must all show with room for the project label: where
    // the desktop's font is wider than the one the layout was drawn for, the
    // window starts wider than its usual 984 pixels.
    int headerWidth = ui->toolBarFrame->sizeHint().width() + kProjectLabelRoom;
    // Caps the width to the usable screen. With a header hint of 900 the wish is 900 + 300 = 1200:
    // a 1920 pixel wide screen gives 1200, a 1024 pixel one gives 1024.
    if (const QScreen *screen = this->screen())
        headerWidth = qMin(headerWidth, screen->availableGeometry().width());
    // Only ever widens: a window already wide enough keeps its size.
    if (headerWidth > width())
        resize(headerWidth, height());

    // The menu bar is only a container here; its menus are shown through the header's buttons
    // instead.
    ui->menubar->hide();
    ui->btProject->setMenu(ui->menuProjet);
    ui->btWago->setMenu(ui->menuWago);
    ui->btServer->setMenu(ui->menuCentrale);
    ui->btTools->setMenu(ui->menuTools);

    connect(ui->btHelp, &QPushButton::pressed, this, &MainWindow::actionAbout_triggered);
    connect(ui->btQuit, &QPushButton::pressed, this, &MainWindow::actionQuit_triggered);
    connect(ui->btAboutQt, &QPushButton::pressed, this, &MainWindow::actionAboutQt_triggered);
    connect(ui->widgetRules, &FormRules::projectModified, this, &MainWindow::projectChanged);

    // The link is a singleton shared with the connection dialog and the DALI forms, so the window
    // follows its state through signals, whoever opened or closed it.
    WagoConnect &link = WagoConnect::Instance();
    connect(&link, &WagoConnect::connected, this, &MainWindow::wagoConnected);
    connect(&link, &WagoConnect::disconnected, this, &MainWindow::wagoDisconnected);
    connect(&link, &WagoConnect::updateNeeded, this, &MainWindow::wagoUpdateNeeded);
    connect(&link, &WagoConnect::error, this, &MainWindow::wagoError);

    // These widgets belong to the status bar area for the whole session. The stop button and
    // progress bar start hidden and are shown only while an upload runs.
    stopButton = new QPushButton(this);
    stopButton->setObjectName(QStringLiteral("stopButton"));
    stopButton->setIcon(QIcon(QStringLiteral(":/img/process-stop_16x16.png")));
    stopButton->hide();
    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->hide();
    connectionLabel = new QLabel(tr("Disconnected."), this);
    connectionLabel->setObjectName(QStringLiteral("connectionLabel"));
    connectionIcon = new QLabel(this);
    connectionIcon->setObjectName(QStringLiteral("connectionIcon"));
    connectionIcon->setPixmap(QIcon(QStringLiteral(":/img/user-invisible_16x16.png")).pixmap(16, 16));
    statusBar()->addPermanentWidget(stopButton);
    statusBar()->addPermanentWidget(progressBar);
    statusBar()->addPermanentWidget(connectionLabel);
    statusBar()->addPermanentWidget(connectionIcon);

    connect(&uploader, &WagoUploader::progressUpdate, progressBar, &QProgressBar::setValue);
    connect(&uploader, &WagoUploader::statusUpdate, this, &MainWindow::wagoStatusProgress);

    // A private folder of our own: on a shared temporary directory another user
    // may have taken a name first, and the folder is emptied at exit.
    m_tempPath = Platform::createPrivateTempDir(QDir::tempPath(), QStringLiteral("havrel_installer_"));
    if (!m_tempPath.isEmpty())
        tempDir.setPath(m_tempPath);
    else
        UiPrompt::warning(this, kTitle,
                          tr("No temporary project folder could be created in %1: backup archives and projects "
                             "from the server cannot be opened in this session.")
                              .arg(QDir::toNativeSeparators(QDir::tempPath())));
    // Set even when the path is empty, and before any project is opened, since the calls below
    // already use tempProject.
    tempProject.setFolder(m_tempPath);

    // The first argument after the program name is taken as a project folder; without one the
    // window starts on an empty project.
    if (arguments.size() > 1)
        openProject(arguments.at(1));
    else
        on_actionNewProject_triggered();

    // Restored last, so a remembered size replaces the width computed from the header. Each key is
    // tested first: on a first start there is none, and the computed geometry stays.
    QSettings &settings = AppSettings::instance()->settings();
    if (settings.contains(QStringLiteral("MainWindow/size")))
        resize(settings.value(QStringLiteral("MainWindow/size")).toSize());
    if (settings.contains(QStringLiteral("MainWindow/pos")))
        move(settings.value(QStringLiteral("MainWindow/pos")).toPoint());
}

// The temporary folder goes with everything in it, including a backup or download opened from
// there. The ui object is a plain holder of pointers, not a QObject child, so it needs its own
// delete; the widgets are freed by their parents.
MainWindow::~MainWindow()
{
    if (!m_tempPath.isEmpty())
        BackupArchive::TempProject::removeFolder(m_tempPath);
    delete ui;
}

FormRules *MainWindow::rulesForm() const
{
    return ui ? ui->widgetRules : nullptr;
}

// Translated, so its value depends on the current language; changeEvent therefore sets it again
// when the language changes.
QString MainWindow::newProjectName()
{
    return tr("Nouveau");
}

// Short name for the reports: "/home/u/house" gives "house". A path ending in a slash has an empty
// file name, so "/home/u/house/" is returned whole rather than as nothing.
QString MainWindow::projectName() const
{
    if (projectPath.isEmpty())
        return QString();
    const QString name = QFileInfo(projectPath).fileName();
    return name.isEmpty() ? projectPath : name;
}

// For a new project projectPath holds a display name, not a path, so testing it for emptiness is
// not enough; m_noFolder tells the two apart. Whoever sets projectPath must set the flag with it.
bool MainWindow::projectHasNoFolder() const
{
    return m_noFolder || projectPath.isEmpty();
}

// Built in code because it mixes translated text with the version and site constants, so
// retranslateUi cannot refresh it; changeEvent calls this again. Translations are escaped so that
// a character such as "&" or "<" in them cannot alter the markup.
void MainWindow::applyAboutText()
{
    const QString site = QString::fromLatin1(Havrel::kMakerSite);
    const QString html =
        QStringLiteral("<html><body style=\"color:#cccccc;\">"
                       "<p align=\"center\" style=\"font-size:20pt; font-weight:600;\">%1</p>"
                       "<p align=\"center\" style=\"font-size:10pt; font-style:italic;\">%2</p>"
                       "<p align=\"center\">%3<br/><a href=\"%4\" style=\"color:#8fb8ff;\">%4</a></p>"
                       "<p align=\"center\"><img src=\":/img/havrel.png\"/></p></body></html>")
            .arg(tr("Havrel Installer").toHtmlEscaped(),
                 tr("version: %1").arg(QString::fromLatin1(Havrel::kInstallerVersion)).toHtmlEscaped(),
                 tr("More informations are available on the website:").toHtmlEscaped(), site);
    ui->textEditAbout->setHtml(html);
}

// retranslateUi puts the form's own texts back, so everything set by code has to be written again
// after it: first the name of a folderless project, then the about page, then the title and label,
// which show that name.
void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        if (m_noFolder)
            projectPath = newProjectName();
        applyAboutText();
        // Passes the current modified state, so a language change neither sets nor loses the mark
        // in the label.
        projectChanged(rulesForm()->isProjectModified());
    }
}

// ---- Title and project label ----------------------------------------------

void MainWindow::projectChanged(bool changed)
{
    if (changed) {
        setWindowTitle(QStringLiteral("Havrel Installer: [*] %1").arg(projectPath));
        ui->labelProjectName->setText(tr("[*] %1").arg(projectPath));
    } else {
        setWindowTitle(QStringLiteral("Havrel Installer: %1").arg(projectPath));
        ui->labelProjectName->setText(projectPath);
    }
}

// ---- Controller link state ----------------------------------------------------

void MainWindow::setControllerActions(bool connected)
{
    ui->actionConnect->setEnabled(!connected);
    ui->actionSe_d_connecter->setEnabled(connected);
    ui->actionProgrammer_l_automate->setEnabled(connected);
    ui->actionDALI->setEnabled(connected);
    ui->actionMise_jour_Automate->setEnabled(connected);
    ui->actionSet_DMX4ALL_IP_Address->setEnabled(connected);
}

// The signal's own arguments are not used; the version shown is asked from the link itself.
void MainWindow::wagoConnected(QString &, bool)
{
    setControllerActions(true);
    connectionLabel->setText(tr("Connected (%1)").arg(WagoConnect::Instance().getWagoVersion()));
    connectionIcon->setPixmap(QIcon(QStringLiteral(":/img/user-online_16x16.png")).pixmap(16, 16));
}

void MainWindow::wagoDisconnected()
{
    setControllerActions(false);
    connectionLabel->setText(tr("Disconnected."));
    connectionIcon->setPixmap(QIcon(QStringLiteral(":/img/user-invisible_16x16.png")).pixmap(16, 16));
}

// Turns the link's error number into a message: 2 becomes "not connected", and a number outside 1
// to 3 still gets a general text. Some commands count on this, sending on a closed link so that
// the message comes from here.
void MainWindow::wagoError(int error)
{
    QString text;
    switch (error) {
    case 1:
        text = tr("Connection failed!");
        break;
    case 2:
        text = tr("Wago PLC is not connected!");
        break;
    case 3:
        text = tr("Wait timeout reached, error in communication!");
        break;
    default:
        text = tr("Unknown error!");
        break;
    }
    UiPrompt::critical(this, kTitle, text);
}

// ---- Controller tools ------------------------------------------------------

void MainWindow::updateWago(const QString &programFile, const QString &checksumFile)
{
    WagoConnect::Instance().updateWago(programFile, checksumFile);
}

void MainWindow::on_actionConnect_triggered()
{
    DialogConnect dialog(false, nullptr);
    UiPrompt::exec(&dialog);
}

void MainWindow::on_actionSe_d_connecter_triggered()
{
    WagoConnect::Instance().Disconnect();
}

// Starts the upload and shows its controls. The action is disabled meanwhile so that a second
// upload cannot be started from it; it is enabled again on stop, on success or on failure.
void MainWindow::on_actionProgrammer_l_automate_triggered()
{
    ui->actionProgrammer_l_automate->setEnabled(false);
    stopButton->show();
    progressBar->show();
    // Connecting the same slot twice would make one click run it twice, so m_stopConnected records
    // whether the connection exists. Every disconnect has to clear it.
    if (!m_stopConnected) {
        connect(stopButton, &QPushButton::clicked, this, &MainWindow::button_wagostop_clicked);
        m_stopConnected = true;
    }
    uploader.startUpload(WagoConnect::Instance().getWagoIP());
}

// Asks the uploader to stop, then puts the controls back at once, without waiting for a status
// from the uploader.
void MainWindow::button_wagostop_clicked()
{
    uploader.stopUpload();
    ui->actionProgrammer_l_automate->setEnabled(true);
    stopButton->hide();
    progressBar->hide();
    disconnect(stopButton, &QPushButton::clicked, this, &MainWindow::button_wagostop_clicked);
    m_stopConnected = false;
}

// Drives the progress bar from the uploader's status numbers: 1 to 3 only change the text, 4 is
// success, 5 cancel and 6 failure. In the formats, %p is filled in by QProgressBar with the
// percentage, so translations must keep it.
void MainWindow::wagoStatusProgress(int status)
{
    switch (status) {
    case 1:
        progressBar->setFormat(tr("Please wait..."));
        break;
    case 2:
        progressBar->setFormat(tr("Creating %p%"));
        break;
    case 3:
        progressBar->setFormat(tr("Loading PLC %p%"));
        break;
    case 4:
        progressBar->setFormat(QStringLiteral("%p%"));
        progressBar->setValue(100);
        ui->actionProgrammer_l_automate->setEnabled(true);
        stopButton->hide();
        progressBar->hide();
        // The stop slot may have removed the connection already, so it is only undone when still
        // recorded.
        if (m_stopConnected) {
            disconnect(stopButton, &QPushButton::clicked, this, &MainWindow::button_wagostop_clicked);
            m_stopConnected = false;
        }
        break;
    case 5:
        progressBar->setFormat(tr("Canceled"));
        progressBar->setValue(0);
        break;
    case 6:
        // The link was (or went) down: the table was not written whole.
        progressBar->setFormat(tr("Failed"));
        progressBar->setValue(0);
        // Not simply enabled as after a success: on a lost link wagoDisconnected has disabled the
        // action, and it must stay so until the next connection.
        ui->actionProgrammer_l_automate->setEnabled(WagoConnect::Instance().isConnected());
        stopButton->hide();
        progressBar->hide();
        if (m_stopConnected) {
            disconnect(stopButton, &QPushButton::clicked, this, &MainWindow::button_wagostop_clicked);
            m_stopConnected = false;
        }
        UiPrompt::critical(this, kTitle,
                           tr("The failsafe program could not be sent: the Wago PLC is not connected."));
        break;
    default:
        break;
    }
}

// Checks run from link to model to consent, since the model is only meaningful on an open link.
// The question defaults to No, so pressing Enter by habit does not start an upgrade.
void MainWindow::on_actionMise_jour_Automate_triggered()
{
    WagoConnect &link = WagoConnect::Instance();
    if (!link.isConnected()) {
        // Refused by the link, which reports "not connected" through its error signal.
        link.SendCommand(QStringLiteral("WAGO_DALI_ADDRESSING_STATUS"));
        return;
    }
    if (!kUpgradeModels.contains(link.getWagoModel())) {
        UiPrompt::critical(this, kTitle, tr("Wago PLC upgrade not supported on your PLC!"));
        return;
    }
    if (UiPrompt::question(nullptr, kTitle,
                           tr("Your PLC can be upgraded to the latest version right now, do it?"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes)
        updateWago(QString(), QString());
}

// Raised by the link rather than by the user, so an unsuitable model is passed over in silence
// instead of with an error.
void MainWindow::wagoUpdateNeeded(QString version, QString new_version)
{
    if (!kProposalModels.contains(WagoConnect::Instance().getWagoModel()))
        return;
    const QString text = tr("The WAGO PLC have to be upgraded.\n\n"
                            "It is actually running the version %1, the last version is %2.\n"
                            "You can do it now, but the PLC memory would be cleared.\n\n"
                            "Do you want to do it now?")
                             .arg(version, new_version);
    if (UiPrompt::question(nullptr, kTitle, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes)
        updateWago(QString(), QString());
}

// Needs an accepted connection dialog first, then exactly one program and one checksum file picked
// together. Cancelling either dialog ends the command without a message.
void MainWindow::on_actionUpgrade_PLC_with_custom_firmware_triggered()
{
    DialogConnect dialog(true, this);
    if (UiPrompt::exec(&dialog) != QDialog::Accepted)
        return;
    const QStringList files = UiPrompt::openFileNames(this, tr("Flash PLC with custom firmware"), QDir::homePath(),
                                          tr("Wago Codesys Boot Files (*.PRG *.CHK)"));
    if (files.isEmpty())
        return;
    QString program;
    QString checksum;
    bool tooMany = false;
    // Sorts the picked files by ending, whatever its case. A second file of a kind sets tooMany:
    // "a.PRG" and "b.prg" are refused even if a .CHK was picked too. Files with other endings are
    // passed over.
    for (const QString &path : files) {
        if (path.endsWith(QStringLiteral(".prg"), Qt::CaseInsensitive)) {
            if (!program.isEmpty())
                tooMany = true;
            program = path;
        } else if (path.endsWith(QStringLiteral(".chk"), Qt::CaseInsensitive)) {
            if (!checksum.isEmpty())
                tooMany = true;
            checksum = path;
        }
    }
    if (tooMany) {
        UiPrompt::critical(this, kTitle, tr("Too many files selected, please select only one .PRG and one .CHK file"));
        return;
    }
    // Both are required; a lone .PRG or .CHK falls through to the message below and nothing is
    // sent.
    if (!program.isEmpty() && !checksum.isEmpty()) {
        updateWago(program, checksum);
        return;
    }
    UiPrompt::critical(this, kTitle, tr("Not all required files selected, please select one .PRG and one .CHK file"));
}

void MainWindow::on_actionDALI_triggered()
{
    WagoConnect &link = WagoConnect::Instance();
    if (!link.isConnected()) {
        link.SendCommand(QStringLiteral("WAGO_DALI_ADDRESSING_STATUS"));
        return;
    }
    if (!kDaliModels.contains(link.getWagoModel())) {
        UiPrompt::critical(this, kTitle, tr("DALI configuration tool is not available on your PLC!"));
        return;
    }
    // Page numbers are positions in the form's stack: 0 is where the back and close slots return,
    // 1 the DALI page, 2 the about page. Reordering pages in the form means changing these
    // numbers.
    ui->Pages->setCurrentIndex(1);
    if (auto *dali = ui->pageDALI->findChild<FormDali *>(QStringLiteral("widgetDali")))
        dali->Init();
}

void MainWindow::on_actionSet_DMX4ALL_IP_Address_triggered()
{
    WagoConnect &link = WagoConnect::Instance();
    if (!link.isConnected())
        return;
    if (!kDmxModels.contains(link.getWagoModel())) {
        UiPrompt::critical(this, kTitle, tr("DMX4ALL configuration is not available on your PLC!"));
        return;
    }
    // The dialog lives on the stack and its widgets are its children, so every return below frees
    // them all.
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("DialogDmxAddress"));
    dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    dialog.setWindowTitle(kTitle);
    auto *layout = new QVBoxLayout(&dialog);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(new QLabel(tr("Please enter the IP address of the DMX4ALL:"), &dialog));
    auto *address = new WidgetIPAddr(&dialog);
    address->setObjectName(QStringLiteral("widgetIPAddr"));
    layout->addWidget(address);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (UiPrompt::exec(&dialog) != QDialog::Accepted)
        return;
    const QString text = address->ipAddress();
    QHostAddress ip;
    // QHostAddress also accepts IPv6 text such as "::1", hence the separate protocol test. Nothing
    // is sent to the controller until both tests pass.
    if (!ip.setAddress(text) || ip.protocol() != QAbstractSocket::IPv4Protocol) {
        UiPrompt::critical(this, kTitle, tr("Wrong IP Address!"));
        return;
    }
    link.SendCommand(QStringLiteral("WAGO_SET_DMX_IP %1").arg(text));
    UiPrompt::information(this, kTitle, tr("IP Address changed successfully"));
}

void MainWindow::on_actionUploadDaliMasterCSV_triggered()
{
    DialogConnect dialog(true, this);
    UiPrompt::exec(&dialog);
    ui->Pages->setCurrentIndex(3);
}

// ---- Small commands ------------------------------------------------------------

void MainWindow::actionAbout_triggered()
{
    ui->Pages->setCurrentIndex(2);
}

void MainWindow::actionQuit_triggered()
{
    close();
}

void MainWindow::actionAboutQt_triggered()
{
    QApplication::aboutQt();
}

void MainWindow::on_pushButtonBack_clicked()
{
    ui->Pages->setCurrentIndex(0);
}

// Shared by both DALI forms: either one's close signal leads back to the first page.
void MainWindow::closeDaliForm_clicked()
{
    ui->Pages->setCurrentIndex(0);
}

void MainWindow::on_Pages_currentChanged(int)
{
}

void MainWindow::on_btHelp_clicked()
{
}

// The report window is a member, so it is shown beside the main window without blocking it, and
// the two report commands reuse it: the later one replaces the content.
void MainWindow::on_actionPar_pi_ce_triggered()
{
    report.resize(700, 700);
    report.show();
    report.showByRoom(projectName());
}

void MainWindow::on_actionPar_Entr_es_Sorties_triggered()
{
    report.resize(700, 700);
    report.show();
    report.showIoList(projectName());
}

// Settings are applied only after the dialog is accepted; any other way out leaves them untouched.
void MainWindow::on_btConfigure_clicked()
{
    DialogOptions dialog(nullptr);
    if (UiPrompt::exec(&dialog) == QDialog::Accepted)
        dialog.applySettings();
}

void MainWindow::on_btAutodetect_clicked()
{
    DialogAutoDetect dialog(nullptr);
    if (UiPrompt::exec(&dialog) != QDialog::Accepted)
        return;
    // The address is stored before the server dialog opens and the stored key is looked at again
    // after it closes, because a login may have been saved in between.
    const QString address = dialog.getAddress();
    AppSettings *settings = AppSettings::instance();
    settings->setServerHost(address); // "havrel/havrel_host"
    openFromServer(address);
    // Once a login of that very address is saved, the key must not become a
    // login at the next start: that would empty its user name and password.
    QList<AuthEntry> logins = settings->authList();
    bool saved = false;
    // Runs through the whole list with no early exit: besides looking for the address, it wipes
    // each password held in this list, so stopping at the first match would leave the later ones
    // in memory.
    for (AuthEntry &login : logins) {
        saved = saved || login.host == address;
        wipeString(login.password);
    }
    if (saved)
        settings->settings().remove(QStringLiteral("havrel/havrel_host"));
}

void MainWindow::on_actionFlashRemoteUI_triggered()
{
    DialogFlashDevice dialog(this);
    UiPrompt::exec(&dialog);
}

void MainWindow::on_actionCreateNewImage_triggered()
{
    // Nothing is reported: a missing image writer leaves the window as it is.
    Platform::startImageWriter();
}

// ---- Project life cycle -----------------------------------------------------

bool MainWindow::maybeSave()
{
    if (!rulesForm()->isProjectModified())
        return true;
    if (UiPrompt::question(this, kTitle, tr("The project was modified, do you want to save it?"),
                           QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes)
        return saveProject();
    return true;
}

// Empties the shared lists, the form showing them and the record of the last load together.
// Leaving the load guard set would make the next project inherit the save restriction of a partly
// read one.
void MainWindow::clearProject()
{
    Havrel::RuleList::instance()->clear();
    Havrel::RoomList::instance()->clear();
    rulesForm()->ClearProject();
    m_loadGuard.clear();
}

void MainWindow::on_actionNewProject_triggered()
{
    if (!maybeSave())
        return;
    clearProject();
    // Here projectPath is only a name to display; the flag on the next line keeps it from being
    // used as a folder when saving.
    projectPath = newProjectName();
    m_noFolder = true;
    tempProject.removeFiles();
    projectChanged(false);
}

void MainWindow::on_actionLoadProject_triggered()
{
    if (!maybeSave())
        return;
    const QString folder = UiPrompt::existingDirectory(this, tr("Choose a project folder..."), QDir::homePath(),
                                                       QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // The folder is asked for before anything is cleared, so cancelling keeps the current project.
    if (folder.isEmpty())
        return;
    clearProject();
    projectPath = folder;
    m_noFolder = false;
    tempProject.projectOpened(folder);
    // An empty argument means "use projectPath as already set"; a folder given here, as at
    // startup, would replace it.
    openProject(QString());
}

// Loads projectPath into the shared lists and the form, then reports every problem found. It does
// not clear old data itself, so callers with a project loaded must run clearProject first.
// Problems do not undo the load: what could be read stays open.
void MainWindow::openProject(const QString &folder)
{
    if (!folder.isEmpty()) {
        projectPath = folder;
        m_noFolder = false;
    }

    // An empty cancel text gives no cancel button and a 0 to 0 range shows a busy bar without a
    // percentage. A minimum duration of 0 makes it appear at once.
    QProgressDialog progress(tr("Loading in progress..."), QString(), 0, 0, this);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.show();

    const QString io = projectPath + QStringLiteral("/io.xml");
    const QString rules = projectPath + QStringLiteral("/rules.xml");
    // Reads both files (the event loop runs after each, so the dialog paints)
    // and remembers whether they were read whole.
    const bool truncated = m_loadGuard.load(projectPath);
    const bool rulesUnreadable = m_loadGuard.rulesUnreadable();

    // The trees are filled after the load, since they show the lists it fills. The modified flag
    // is reset after them, so a freshly opened project counts as unchanged.
    rulesForm()->PopulateRoomsTree();
    rulesForm()->PopulateRulesTree();
    rulesForm()->setProjectModified(false);
    statusBar()->showMessage(tr("Project loaded: %1").arg(projectPath), kStatusTimeout);
    // Closed before the messages below, so the application-modal progress window does not stay up
    // beside them.
    progress.close();

    // A rules.xml that did not read leaves the rule tree empty: told now, not
    // only when a save is refused after the work is done.
    if (truncated && rulesUnreadable) {
        UiPrompt::critical(this, kTitle,
                           tr("The files of this project could not be read whole:\n\n"
                              "%1 is not valid or is truncated: only part of it could be loaded.\n"
                              "%2 could not be read: %3\n\n"
                              "To keep those files as they are, the project can only be saved into another folder.")
                               .arg(io, rules, m_loadGuard.rulesError()));
    } else if (truncated) {
        UiPrompt::critical(this, kTitle,
                           tr("The file %1 is not valid or is truncated. Only part of the project could be "
                              "loaded: saving now would overwrite the original file with this incomplete data.")
                               .arg(io));
    } else if (rulesUnreadable) {
        UiPrompt::critical(this, kTitle,
                           tr("The file %1 could not be read: %2\n\n"
                              "The project was loaded without its rules. To keep that file as it is, the project "
                              "can only be saved into another folder.")
                               .arg(rules, m_loadGuard.rulesError()));
    }
    // A format message stands for itself: the write checks are tried only without one, and the
    // rules check only when the io check found nothing, so at most one of these warnings appears.
    const QString format = Havrel::ioFormatMessage();
    if (!format.isEmpty()) {
        UiPrompt::warning(this, kTitle, format);
    } else {
        // What every save would refuse (kept XML nested too deeply, say): better
        // told now than after the work is done.
        QString problem = Havrel::ioXmlWriteProblem();
        if (problem.isEmpty())
            problem = Havrel::rulesXmlWriteProblem();
        if (!problem.isEmpty()) {
            UiPrompt::warning(this, kTitle,
                              tr("This project cannot be saved as it was read:\n\n%1").arg(problem));
        }
    }
    const QStringList missing = Havrel::missingIOSummary();
    if (!missing.isEmpty()) {
        UiPrompt::warning(this, kTitle,
                          tr("Some rules use inputs or outputs that do not exist in this project:\n\n%1\n\n"
                             "Those references have been kept as they are, so saving the project will not "
                             "destroy the rules using them. Fix or remove them if they are not expected.")
                              .arg(missing.join(QLatin1Char('\n'))));
    }
}

// Tells the user why the command stops, so callers just return on false. It is asked after the
// file choice or the save question, when the folder is about to be needed.
bool MainWindow::hasTempFolder()
{
    if (!m_tempPath.isEmpty())
        return true;
    UiPrompt::critical(this, kTitle,
                       tr("The installer could not create its temporary folder, so a backup or a project from "
                          "the server cannot be opened."));
    return false;
}

void MainWindow::on_actionOpenBackupArchive_triggered()
{
    if (!maybeSave())
        return;
    const QString archive = UiPrompt::openFileName(this, tr("Open a backup archive..."), QDir::homePath(),
                                                   tr("Havrel backup (*.zip)"));
    if (archive.isEmpty() || !hasTempFolder())
        return;
    BackupArchive::Contents contents;
    QString error;
    // A failed opening returns before clearProject, so the lists and projectPath still hold the
    // project that was loaded.
    if (!tempProject.openArchive(archive, m_tempPath, contents, error)) {
        UiPrompt::critical(this, kTitle, error);
        return;
    }
    clearProject();
    projectPath = m_tempPath;
    m_noFolder = false;
    openProject(QString());
    if (contents.hasLocalConfig) {
        UiPrompt::information(this, kTitle,
                              tr("This backup also holds local_config.xml (the settings of the box). It was "
                                 "ignored: the installer only handles io.xml and rules.xml. Restore it from the "
                                 "web interface."));
    }
}

void MainWindow::on_actionOuvrir_un_projet_en_ligne_triggered()
{
    openFromServer(QString());
}

// Shared by the menu command, which passes no address, and by autodetection, which passes the one
// found. The dialog is given the temporary folder, and only after it is accepted is the current
// project cleared and that folder loaded.
void MainWindow::openFromServer(const QString &address)
{
    if (!maybeSave() || !hasTempFolder())
        return;
    DialogOpenOnline dialog(m_tempPath, nullptr);
    if (!address.isEmpty())
        dialog.showAddress(address);
    if (UiPrompt::exec(&dialog) != QDialog::Accepted)
        return;
    clearProject();
    projectPath = m_tempPath;
    m_noFolder = false;
    // The downloaded files are the unchanged project, as after a backup import.
    tempProject.markDownloaded(m_tempPath);
    openProject(QString());
}

void MainWindow::on_actionSaveProject_en_ligne_triggered()
{
    const QString format = Havrel::ioFormatMessage();
    // An unchanged, valid backup or download is sent as it is; anything else is
    // saved first (to a folder the user picks when it has none of its own).
    if (!tempProject.stateCheck(rulesForm()->isProjectModified(), !format.isEmpty())) {
        if (!saveProjectTo(QString()))
            return;
    }
    // Built after the save on purpose: saveProjectTo may have moved projectPath to a newly picked
    // folder, and that is the one to send.
    DialogSaveOnline dialog(projectPath, nullptr);
    if (UiPrompt::exec(&dialog) == QDialog::Accepted)
        statusBar()->showMessage(QStringLiteral("Projet envoyé sur la centrale..."), kStatusTimeout);
}

void MainWindow::on_actionSave_triggered()
{
    saveProject();
}

void MainWindow::on_actionSaveProject_triggered()
{
    saveProjectAs();
}

// Plain save: a project without a folder of its own asks for one, any other goes back to where it
// came from. The result reaches maybeSave, so false must mean "not saved".
bool MainWindow::saveProject()
{
    if (projectHasNoFolder())
        return saveProjectAs();
    return saveProjectTo(QString());
}

bool MainWindow::saveProjectAs()
{
    // Tested before the folder dialog, so the user does not pick a folder for a save that
    // saveProjectTo would refuse anyway.
    const QString format = Havrel::ioFormatMessage();
    if (!format.isEmpty()) {
        UiPrompt::critical(this, kTitle, format);
        return false;
    }
    const QString folder = UiPrompt::existingDirectory(this, tr("Choose a project folder..."), QDir::homePath(),
                                                       QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
        return false;
    return saveProjectTo(folder);
}

// Every save ends here. An empty target means the project's present folder, a path means one the
// user picked. The checks run before anything is written: format, then temporary folder state,
// then partial load. Some lead back to saveProjectAs for another folder, the others refuse; true
// is returned only after a completed write.
bool MainWindow::saveProjectTo(const QString &target)
{
    const QString format = Havrel::ioFormatMessage();
    if (!format.isEmpty()) {
        UiPrompt::critical(this, kTitle, format);
        return false;
    }
    // Verdict 1 asks for another folder and 2 refuses with a message; other values go on. The
    // empty target is tested here too, since a folderless project would otherwise be written to
    // its display name taken as a path.
    const int verdict = tempProject.stateFor(target);
    if (verdict == 1 || (target.isEmpty() && projectHasNoFolder()))
        return saveProjectAs();
    if (verdict == 2) {
        UiPrompt::critical(this, kTitle, BackupArchive::TempProject::refusalText());
        return false;
    }
    // A project read only in part never replaces the files it came from.
    if (m_loadGuard.blocks(target)) {
        // For a plain save the user is offered another folder right after the reason. When the
        // blocked folder was picked by hand, the save just ends, and the user can start again.
        if (target.isEmpty()) {
            UiPrompt::warning(this, kTitle, m_loadGuard.reason());
            return saveProjectAs();
        }
        UiPrompt::critical(this, kTitle, m_loadGuard.reason());
        return false;
    }
    const QString folder = target.isEmpty() ? projectPath : target;
    QString reason;
    // State changes only after a successful write: the new folder becomes the project's, temporary
    // files go, the load guard is lifted and the modified flag drops. On failure all of it stays,
    // so the project still counts as modified and can be saved elsewhere.
    if (Havrel::saveProject(folder, &reason)) {
        projectPath = folder;
        m_noFolder = false;
        tempProject.removeFiles();
        m_loadGuard.clear();
        rulesForm()->setProjectModified(false);
        statusBar()->showMessage(tr("Project saved: %1").arg(projectPath), kStatusTimeout);
        return true;
    }
    UiPrompt::critical(this, kTitle, tr("The project could not be written to %1.").arg(folder)
                                         + QStringLiteral("\n\n") + reason);
    return false;
}

// Refusing the event keeps the window open when a save was cancelled or failed. Geometry and last
// project are stored only once closing is certain.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!maybeSave()) {
        event->ignore();
        return;
    }
    event->accept();
    AppSettings *settings = AppSettings::instance();
    settings->setValue(QStringLiteral("MainWindow/size"), size());
    settings->setValue(QStringLiteral("MainWindow/pos"), pos());
    // A project held in the temporary folder is gone at the next start.
    if (m_tempPath.isEmpty() || !projectPath.contains(m_tempPath))
        settings->setValue(QStringLiteral("MainWindow/last_project"), projectPath);
    // Writes the settings out now instead of leaving it to a later moment during shutdown.
    settings->sync();
}

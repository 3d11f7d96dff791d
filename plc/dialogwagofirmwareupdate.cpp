/*
 * Replaces the boot project of a controller over FTP: it opens a check file and a program file,
 * issues the FTP commands for one run, and follows them by their ids. A run takes m_state from
 * Ready through Uploading and Restarting to Done, and a failed step takes it back to Ready for
 * another try. The client reads the two file members while it works, so it is released before they
 * are closed. updateFirmwareDone() goes out when the transfer is over, before the wait for the
 * restart.
 */
#include "dialogwagofirmwareupdate.h"
#include "ui_dialogwagofirmwareupdate.h"

#include "widgets/qanimationlabel.h"
#include "widgets/uiprompt.h"
#include "model/appsettings.h"
#include "plc/ftpclient.h"
#include "resources/icons/icons.h"

#include <QCloseEvent>
#include <QEvent>
#include <QPushButton>
#include <QTimer>

namespace {

const QString Title = QStringLiteral("Havrel Installer");
const QString FtpUser = QStringLiteral("admin");
const QString FtpFolder = QStringLiteral("PLC");
// Names on the controller. The local files may be called anything, since put() is given these
// names separately.
const QString CheckName = QStringLiteral("DEFAULT.CHK");
const QString ProgramName = QStringLiteral("DEFAULT.PRG");
const QString CleanName = QStringLiteral("persist.dat");

// Both path functions ask here, so a model has either both files or neither. A model added here
// needs its two files in the resources.
bool hasEmbeddedPair(const QString &model)
{
    return model == QLatin1String("750-841") || model == QLatin1String("750-849")
        || model == QLatin1String("750-881");
}

} // namespace

// An empty programFile asks for the built-in pair of the model, and checkFile is then ignored.
DialogWagoFirmwareUpdate::DialogWagoFirmwareUpdate(const QString &host, const QString &model,
                                                   const QString &programFile, const QString &checkFile,
                                                   QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DialogWagoFirmwareUpdate)
    , m_host(host)
    , m_model(model)
    , m_programPath(programFile)
    , m_checkPath(checkFile)
    , m_ftpPort(FtpClient::controllerPort())
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    // The form's picture, sharp on a scaled screen.
    ui->label->setPixmap(pictogram(QStringLiteral(":/img/media-flash.png"), 48, ui->label->devicePixelRatioF()));
    ui->progressBar->setValue(0);

    m_animation = new QAnimationLabel(QStringLiteral(":/img/loader.gif"), this);
    ui->vbox_display->addWidget(m_animation, 0, Qt::AlignCenter);
}

// Child objects are deleted in the QObject destructor, which runs after the members of this class
// are gone, so leaving the client to its parent would be too late.
DialogWagoFirmwareUpdate::~DialogWagoFirmwareUpdate()
{
    // Before the file members go: the client reads them.
    delete m_ftp.data();
    delete ui;
}

// "750-841" gives ":/wago_firmwares/750-841/DEFAULT.PRG"; a model without a built-in pair gives an
// empty string, which openFiles() reports as a problem.
QString DialogWagoFirmwareUpdate::embeddedProgramPath(const QString &model)
{
    return hasEmbeddedPair(model) ? QStringLiteral(":/wago_firmwares/%1/DEFAULT.PRG").arg(model) : QString();
}

QString DialogWagoFirmwareUpdate::embeddedCheckPath(const QString &model)
{
    return hasEmbeddedPair(model) ? QStringLiteral(":/wago_firmwares/%1/DEFAULT.CHK").arg(model) : QString();
}

FtpClient *DialogWagoFirmwareUpdate::ftpClient() const
{
    return m_ftp.data();
}

void DialogWagoFirmwareUpdate::setButtonsEnabled(bool enabled)
{
    ui->buttonStart->setEnabled(enabled);
    ui->buttonBox->setEnabled(enabled);
}

// Both files are opened before the first FTP command: the controller's boot project is
// replaced and its memory cleaned only when there is a whole new pair to put in its place.
bool DialogWagoFirmwareUpdate::openFiles(QString *problem)
{
    // QFile needs to be closed before it takes a new name or is opened again.
    m_checkFile.close();
    m_programFile.close();

    QString program = m_programPath;
    QString check = m_checkPath;
    if (program.isEmpty()) {
        program = embeddedProgramPath(m_model);
        check = embeddedCheckPath(m_model);
        if (program.isEmpty()) {
            *problem = m_model.isEmpty()
                ? tr("The PLC model is not known, so no boot project can be chosen for it. "
                     "Connect to the PLC first, or choose the boot project files yourself.")
                : tr("No boot project is available for the PLC model %1. "
                     "Choose the boot project files yourself.").arg(m_model);
            return false;
        }
    }
    else if (check.isEmpty()) {
        *problem = tr("No check file was chosen for the boot project %1.").arg(program);
        return false;
    }

    m_checkFile.setFileName(check);
    m_programFile.setFileName(program);
    // If either file fails to open, both are closed, so the caller never goes on with half a pair.
    for (QFile *file : {&m_checkFile, &m_programFile}) {
        if (!file->open(QIODevice::ReadOnly)) {
            *problem = tr("Cannot read the file %1:\n%2").arg(file->fileName(), file->errorString());
            m_checkFile.close();
            m_programFile.close();
            return false;
        }
    }
    return true;
}

void DialogWagoFirmwareUpdate::on_buttonStart_clicked()
{
    // A second click during a run, or after a finished one, does nothing.
    if (m_state != State::Ready)
        return;

    QString problem;
    if (!openFiles(&problem)) {
        UiPrompt::warning(this, Title, problem);
        return;
    }

    // The button box is disabled too, so the dialog is not left through it while the controller is
    // being written.
    setButtonsEnabled(false);
    m_state = State::Uploading;

    // Each run gets a new client, because releaseClient() gives the former one up for deletion.
    m_ftp = new FtpClient(this);
    if (m_ftpConnectTimeoutMs > 0)
        m_ftp->setConnectTimeout(m_ftpConnectTimeoutMs);
    connect(m_ftp, &FtpClient::dataTransferProgress, this, &DialogWagoFirmwareUpdate::updateDataTransferProgress);
    connect(m_ftp, &FtpClient::commandFinished, this, &DialogWagoFirmwareUpdate::onCommandFinished);
    connect(m_ftp, &FtpClient::commandStarted, this, &DialogWagoFirmwareUpdate::onCommandStarted);

    // The order matters: the folder change needs the login, and the two uploads and the removal
    // use names relative to that folder. The returned ids are how the slots tell which step a
    // signal belongs to.
    m_idConnect = m_ftp->connectToHost(m_host, m_ftpPort);
    m_idLogin = m_ftp->login(FtpUser, AppSettings::instance()->wagoFtpPassword());
    m_idCd = m_ftp->cd(FtpFolder);
    m_idPutCheck = m_ftp->put(&m_checkFile, CheckName);
    m_idPutProgram = m_ftp->put(&m_programFile, ProgramName);
    m_idRemove = m_ftp->remove(CleanName);

    if (m_animation)
        m_animation->start();
}

// QProgressBar replaces %p with its percentage, so only the wording changes with each step; the
// value comes from updateDataTransferProgress().
void DialogWagoFirmwareUpdate::onCommandStarted(int id)
{
    if (id == m_idConnect)
        ui->progressBar->setFormat(QStringLiteral("Connection: %p%"));
    else if (id == m_idLogin)
        ui->progressBar->setFormat(QStringLiteral("Authentification: %p%"));
    else if (id == m_idCd)
        ui->progressBar->setFormat(QStringLiteral("Sélection du contexte: %p%"));
    else if (id == m_idPutCheck || id == m_idPutProgram)
        ui->progressBar->setFormat(QStringLiteral("Mise à jour: %p%"));
    else if (id == m_idRemove)
        ui->progressBar->setFormat(QStringLiteral("Nettoyage: %p%"));
}

void DialogWagoFirmwareUpdate::updateDataTransferProgress(qint64 done, qint64 total)
{
    // Without a total there is no percentage to show.
    if (total <= 0) {
        ui->progressBar->setValue(0);
        return;
    }
    // Multiplying first keeps the fraction: 300 of 1200 gives 25, where dividing first would give
    // 0. The bounds hold the result within 0 to 100 if done exceeds total.
    ui->progressBar->setValue(int(qBound(qint64(0), done * 100 / total, qint64(100))));
}

// A step that ends well needs nothing here, as the next command is already issued. Only the
// removal, whatever its result, or a failed step ends the upload.
void DialogWagoFirmwareUpdate::onCommandFinished(int id, bool error)
{
    if (!m_ftp || m_state != State::Uploading)
        return;

    // The removal is issued last, and a failed earlier step has already left Uploading and is
    // turned away above, so getting here means both files were sent.
    if (id == m_idRemove) {
        // A controller without "persist.dat" is clean already: restart all the same.
        ui->progressBar->setFormat(QStringLiteral("Redémarrage en cours..."));
        ui->progressBar->setValue(100);
        releaseClient(true);
        m_checkFile.close();
        m_programFile.close();
        // Set before the signal goes out, so a receiver that calls back finds the upload over.
        m_state = State::Restarting;
        emit updateFirmwareDone();
        // With the dialog as context, the timer call is dropped if the dialog is destroyed during
        // the wait.
        QTimer::singleShot(m_restartWaitMs, Qt::CoarseTimer, this, &DialogWagoFirmwareUpdate::resetDone);
        return;
    }

    if (!error)
        return;

    // The message is built before the upload is ended, because it reads the error text from m_ftp,
    // which releaseClient() sets to null.
    QString text;
    if (id == m_idConnect)
        text = QStringLiteral("Erreur lors de la connexion à l'automate !");
    else if (id == m_idLogin)
        text = QStringLiteral("Erreur lors de l'authentification à l'automate !");
    else if (id == m_idCd)
        text = QStringLiteral("Erreur lors de contexte !");
    else if (id == m_idPutCheck || id == m_idPutProgram)
        text = QStringLiteral("Erreur lors de la mise à jour de l'automate !%1\n\nAttention, l'automate peut ne "
                              "plus fonctionner maintenant, veuillez relancer le processus de mis à jour.")
                   .arg(m_ftp->errorString());
    else
        return;

    // The upload is over before the message shows, so nothing of it runs behind the box.
    endFailedUpload();
    UiPrompt::warning(this, Title, text);
}

// Puts everything back so that Start works again: the next click opens the files from the
// beginning and creates a new client.
void DialogWagoFirmwareUpdate::endFailedUpload()
{
    if (m_animation)
        m_animation->stop();
    releaseClient(false);
    m_checkFile.close();
    m_programFile.close();
    m_state = State::Ready;
    setButtonsEnabled(true);
}

// Gives up the client in one of two ways: after success the connection is closed properly and the
// client lives until that is done, after a failure it goes as soon as possible.
void DialogWagoFirmwareUpdate::releaseClient(bool closeConnection)
{
    FtpClient *client = m_ftp;
    if (!client)
        return;
    m_ftp = nullptr;
    // Cuts only the connections to this dialog, so late signals of the old client cannot reach a
    // new run, while the client can still listen to itself below.
    disconnect(client, nullptr, this, nullptr);
    if (closeConnection) {
        client->close();
        // Goes once the server has taken its leave (or the client gave up on it).
        connect(client, &FtpClient::done, client, &QObject::deleteLater);
    }
    else {
        client->clearPendingCommands();
        // Deleted later, not at once, because this can run inside a slot called by a signal of
        // this same client.
        client->deleteLater();
    }
}

// Reached by elapsed time alone; the controller is not asked whether it is running again.
void DialogWagoFirmwareUpdate::resetDone()
{
    ui->progressBar->setFormat(QStringLiteral("Mise à jour réussie."));
    ui->progressBar->setValue(0);
    if (m_animation)
        m_animation->stop();
    m_state = State::Done;
    // Start stays off: one update per opening of the dialog.
    ui->buttonBox->setEnabled(true);
}

// accept(), reject() and the Escape key all end up here, so this one check keeps the dialog open
// while it is busy.
void DialogWagoFirmwareUpdate::done(int result)
{
    if (isBusy())
        return;
    QDialog::done(result);
}

// The window's close button is ignored in every state, busy or not; the dialog is left through its
// button box.
void DialogWagoFirmwareUpdate::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

void DialogWagoFirmwareUpdate::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

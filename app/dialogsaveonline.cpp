/*
 * Uploads a project in two requests: a get, whose answer is checked against the local files, and
 * then a put. OK leads through startRequest(), onGetFinished() and sendConfig() to
 * onPutFinished(), and the dialog stays disabled and animated across both requests. Every way out
 * of this chain calls endRequest(), directly or through showError(). The dialog is accepted only
 * after the server reports that it took the configuration.
 */
#include "app/dialogsaveonline.h"
#include "ui_dialogsaveonline.h"

#include "app/dialogonlinelogin.h"
#include "app/onlineconfig.h"
#include "app/onlinesession.h"
#include "widgets/uiprompt.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QStyle>

namespace {
const QString kTitle = QStringLiteral("Havrel Installer");
}

DialogSaveOnline::DialogSaveOnline(const QString &projectFolder, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DialogSaveOnline)
    , m_folder(projectFolder)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui->setupUi(this);

    m_session = new OnlineSession(this);
    connect(m_session, &OnlineSession::getFinished, this, &DialogSaveOnline::onGetFinished);
    connect(m_session, &OnlineSession::putFinished, this, &DialogSaveOnline::onPutFinished);

    // Made last: the index signals sent while the box is filled find m_rows null and are skipped,
    // and load() fills the fields itself.
    m_rows = OnlineLoginRows::fromForm(this, ui);
}

DialogSaveOnline::~DialogSaveOnline()
{
    ui->editAdminPass->clear();
    ui->editPass->clear();
    // Destroying the rows wipes the passwords of the saved logins they hold.
    m_rows.reset();
    delete ui;
}

void DialogSaveOnline::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this); // the address items keep the saved hosts
}

void DialogSaveOnline::updateAdminRow()
{
    m_rows->updateAdminRow();
}

void DialogSaveOnline::on_checkShowPass_toggled(bool checked)
{
    ui->editPass->setEchoMode(checked ? QLineEdit::Normal : QLineEdit::Password);
    ui->editAdminPass->setEchoMode(checked ? QLineEdit::Normal : QLineEdit::Password);
}

void DialogSaveOnline::on_buttonBox_rejected()
{
    reject();
}

void DialogSaveOnline::on_comboIP_currentIndexChanged(int index)
{
    // The box can signal before the constructor has set m_rows.
    if (m_rows)
        m_rows->indexChanged(index);
}

void DialogSaveOnline::on_pushButtonDelPref_clicked()
{
    m_rows->removeSelected();
}

void DialogSaveOnline::on_buttonBox_accepted()
{
    if (m_rows->isWaiting())
        return;
    // Runs before the upload question, so the login is saved even when the user then answers No.
    m_rows->beginRequest();
    startRequest(ui->comboIP->currentText());
}

void DialogSaveOnline::startRequest(const QString &host)
{
    const auto answer = UiPrompt::question(
        this, kTitle, tr("Do you want to upload this configuration to Havrel Server at address %1?").arg(host),
        QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        // Declining here closes the dialog as rejected, while declining the deletion of devices
        // later leaves it open.
        m_rows->endRequest();
        reject();
        return;
    }
    // Set once for both requests: the put that follows passes only the two texts.
    m_session->setHost(host);
    m_session->setCredentials(ui->editUsername->text(), ui->editPass->text(), ui->editAdminPass->text());
    m_session->get();
}

void DialogSaveOnline::showError(const QString &text)
{
    // Shown first, so the dialog accepts no input until the message is closed.
    UiPrompt::critical(this, kTitle, text);
    m_rows->endRequest();
}

bool DialogSaveOnline::readProjectFile(const QString &name, QString &text) const
{
    // Cleared first, so a failure never leaves an earlier text behind.
    text.clear();
    QFile file(m_folder + QLatin1Char('/') + name);
    // Opened without text mode, so the line ends go to the server as they are in the file.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // readAll() has no failure result of its own: a read that breaks off just returns fewer bytes,
    // so the error state must be asked. An empty file that reads without error is a success with
    // an empty text.
    if (file.error() != QFileDevice::NoError)
        return false;
    text = QString::fromUtf8(bytes);
    return true;
}

void DialogSaveOnline::onGetFinished(bool reached, const QByteArray &body, const QString &networkError)
{
    // Brings the administrator row in line with the cache before the branches, some of which leave
    // the dialog open for another try.
    updateAdminRow();
    if (!reached) {
        showError(tr("Failed to connect!\nPlease check your credentials.\nHTTP error: ") + networkError);
        return;
    }
    const OnlineConfig::GetReply reply = OnlineConfig::parseGetReply(body);
    // Without a successful answer there is neither a format nor an io.xml to compare with, so
    // nothing is sent.
    if (!reply.success) {
        if (!reply.error.isEmpty())
            showError(tr("The server refused the request:\n%1").arg(reply.error));
        else
            showError(tr("Error when loading config files!"));
        return;
    }

    // A file that cannot be read would reach the server as an empty text and
    // wipe what it holds: nothing is sent then.
    QString ioXml;
    QString rulesXml;
    for (const QString &name : {QStringLiteral("io.xml"), QStringLiteral("rules.xml")}) {
        // The reference picks which of the two texts this round fills; returning at the first
        // unreadable file leaves both unsent.
        QString &text = name == QLatin1String("io.xml") ? ioXml : rulesXml;
        if (!readProjectFile(name, text)) {
            showError(tr("The project file %1 cannot be read: nothing was sent to the server.")
                          .arg(QDir::toNativeSeparators(m_folder + QLatin1Char('/') + name)));
            return;
        }
    }

    const OnlineConfig::DeviceIds local = OnlineConfig::deviceIds(ioXml);
    // The format matters only when the project has devices: one without them goes on to the next
    // check whatever format the server reports.
    if (!local.ids.isEmpty() && !OnlineConfig::isIoFormatSupported(reply.ioFormat)) {
        showError(tr("This server is too old to store devices: update havrel_server, or remove the devices "
                     "from this project."));
        return;
    }

    // The server's text comes first, the local one second. If the server holds devices A and B and
    // the project only A, B is listed; swapping the two would list what the upload adds.
    const QStringList removed = OnlineConfig::removedDevices(reply.ioXml, ioXml);
    if (!removed.isEmpty()) {
        const auto answer = UiPrompt::warning(
            this, kTitle,
            tr("This will delete %n device(s) on the server: %1\n\nContinue?", nullptr, int(removed.size()))
                .arg(removed.join(QStringLiteral(", "))),
            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
        // Cancel is the default, and any answer but Yes stops before the put. The dialog is
        // enabled again and stays open.
        if (answer != QMessageBox::Yes) {
            m_rows->endRequest();
            return;
        }
    }
    // endRequest() is not called on this path, since onPutFinished() ends the wait.
    sendConfig(ioXml, rulesXml);
}

void DialogSaveOnline::sendConfig(const QString &ioXml, const QString &rulesXml)
{
    m_session->put(ioXml, rulesXml);
}

void DialogSaveOnline::onPutFinished(bool reached, const QByteArray &body, const QString &networkError)
{
    updateAdminRow();
    if (!reached) {
        showError(tr("Failed to connect!\nPlease check your credentials.\nHTTP error: ") + networkError);
        return;
    }
    // A reached server can still refuse the configuration, so the body decides.
    const OnlineConfig::PutReply reply = OnlineConfig::parsePutReply(body);
    if (reply.success) {
        UiPrompt::information(this, kTitle, tr("Configuration successfully uploaded."));
        // Waiting ends before the dialog closes, once the user has dismissed the message.
        m_rows->endRequest();
        accept();
        return;
    }
    // The server's own reason is shown when it gives one, else a general text; both leave the
    // dialog open.
    if (!reply.error.isEmpty())
        showError(tr("The server refused the configuration:\n%1").arg(reply.error));
    else
        showError(tr("Error when loading config files!"));
}

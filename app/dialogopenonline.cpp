/*
 * Runs one request from OK to its answer: the shared login rows save the login and disable the
 * dialog, the session fetches the project, and onGetFinished() writes it to the target folder.
 * Each ending of that method calls endRequest(), directly or through fail(), since the dialog
 * would otherwise stay disabled. Only written files close it as accepted; after an error it stays
 * open for another try.
 */
#include "app/dialogopenonline.h"
#include "ui_dialogopenonline.h"

#include "app/backuparchive.h"
#include "app/dialogonlinelogin.h"
#include "app/onlineconfig.h"
#include "app/onlinesession.h"
#include "widgets/uiprompt.h"

#include <QEvent>
#include <QStyle>

namespace {
const QString kTitle = QStringLiteral("Havrel Installer");

// Text written as a text-mode file would be: platform line ends, UTF-8.
QByteArray textFileBytes(const QString &text)
{
#ifdef Q_OS_WIN
    QString lines = text;
    // Expects bare line feeds: "a\nb" becomes "a\r\nb", four bytes for three.
    lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return lines.toUtf8();
#else
    return text.toUtf8();
#endif
}
} // namespace

DialogOpenOnline::DialogOpenOnline(const QString &targetFolder, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DialogOpenOnline)
    , m_target(targetFolder)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui->setupUi(this);

    m_session = new OnlineSession(this);
    connect(m_session, &OnlineSession::getFinished, this, &DialogOpenOnline::onGetFinished);

    // Filling the address box already emits its index signal, which arrives while m_rows is still
    // null; the slot skips it and the rows fill the fields themselves.
    m_rows = OnlineLoginRows::fromForm(this, ui);
}

DialogOpenOnline::~DialogOpenOnline()
{
    // The fields are emptied while ui still points at them. Deleting ui frees only the struct of
    // pointers; the widgets go with the dialog, their parent.
    ui->editAdminPass->clear();
    ui->editPass->clear();
    m_rows.reset();
    delete ui;
}

void DialogOpenOnline::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi does not touch the address items, which are hosts.
        ui->retranslateUi(this);
    }
}

void DialogOpenOnline::showAddress(const QString &host)
{
    m_rows->showAddress(host);
}

void DialogOpenOnline::updateAdminRow()
{
    m_rows->updateAdminRow();
}

void DialogOpenOnline::on_checkShowPass_toggled(bool checked)
{
    const QLineEdit::EchoMode mode = checked ? QLineEdit::Normal : QLineEdit::Password;
    ui->editPass->setEchoMode(mode);
    // Set even while the administrator row is hidden, so that it matches the check box when it
    // shows again.
    ui->editAdminPass->setEchoMode(mode);
}

void DialogOpenOnline::on_buttonBox_rejected()
{
    reject();
}

void DialogOpenOnline::on_comboIP_currentIndexChanged(int index)
{
    // Null while the constructor is still filling the box.
    if (m_rows)
        m_rows->indexChanged(index);
}

void DialogOpenOnline::on_pushButtonDelPref_clicked()
{
    m_rows->removeSelected();
}

void DialogOpenOnline::on_buttonBox_accepted()
{
    // A request is under way while the animation exists, so a second OK is ignored.
    if (m_rows->isWaiting())
        return;
    // Saves the login before any answer, so it stays saved when the request fails.
    m_rows->beginRequest();
    startRequest(ui->comboIP->currentText());
}

void DialogOpenOnline::startRequest(const QString &host)
{
    m_session->setHost(host);
    // The administrator password is empty here when its row is hidden, because hiding the row
    // clears the field.
    m_session->setCredentials(ui->editUsername->text(), ui->editPass->text(), ui->editAdminPass->text());
    m_session->get();
}

void DialogOpenOnline::fail(const QString &text)
{
    // The dialog stays disabled until the message is closed; only then can a new request start.
    UiPrompt::critical(this, kTitle, text);
    m_rows->endRequest();
}

void DialogOpenOnline::onGetFinished(bool reached, const QByteArray &body, const QString &networkError)
{
    // Done before any branch, so that after an error the administrator row shows what the cache
    // holds now.
    updateAdminRow();
    if (!reached) {
        fail(tr("Failed to connect!\nPlease check your credentials.\nHTTP error: ") + networkError);
        return;
    }
    // Being reached says nothing about the outcome: the body can still carry a refusal or lack the
    // files.
    const OnlineConfig::GetReply reply = OnlineConfig::parseGetReply(body);
    if (reply.success && reply.hasFiles) {
        QString error;
        if (!writeProjectFiles(reply.ioXml, reply.rulesXml, error)) {
            // Nothing usable reached the folder: say so and stay for another try.
            fail(error);
            return;
        }
        m_rows->endRequest();
        accept();
        return;
    }
    // Three failures are told apart: success without the files, a refusal with the server's
    // reason, and an answer that gives no reason.
    if (reply.success)
        fail(tr("The server answer has no io.xml or rules.xml."));
    else if (!reply.error.isEmpty())
        fail(tr("The server refused the request:\n%1").arg(reply.error));
    else
        fail(tr("Failed to load config files!"));
}

bool DialogOpenOnline::writeProjectFiles(const QString &ioXml, const QString &rulesXml, QString &error)
{
    BackupArchive::Contents contents;
    contents.ioXml = textFileBytes(ioXml);
    contents.rulesXml = textFileBytes(rulesXml);
    // Both texts go in one call, which fills error for the caller to show when it returns false.
    return BackupArchive::writeProject(contents, m_target, error);
}

/*
 * Edits a list of DALI devices kept in a tree widget and moves it as CSV to and from a local file
 * or the controller's FTP folder. An exchange queues connect, login and cd, then one get or put;
 * onCommandFinished follows the steps by their ids and closes with endExchange(). A non-null m_ftp
 * marks the exchange as running and refuses a second one, since m_data and m_buffer are shared.
 * After an upload the controller is restarted, and the link is opened again once a fixed wait has
 * passed.
 */
#include "plc/formdalimaster.h"
#include "ui_formdalimaster.h"

#include "widgets/uiprompt.h"
#include "model/appsettings.h"
#include "plc/dialogdalimasteritem.h"
#include "plc/ftpclient.h"
#include "plc/wagoconnect.h"

#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QLoggingCategory>
#include <QProgressDialog>
#include <QSaveFile>
#include <QTimer>
#include <QTreeWidget>

namespace {

// What it did, off in a normal run: QT_LOGGING_RULES="havrel.controller.debug=true" shows it.
Q_LOGGING_CATEGORY(lcTrace, "havrel.controller", QtInfoMsg)
const QString ControllerUser = QStringLiteral("admin");
const QString ControllerFolder = QStringLiteral("PLC");
} // namespace

FormDaliMaster::FormDaliMaster(QWidget *parent)
    : QWidget(parent), ui(new Ui::FormDaliMaster), m_ftpPort(FtpClient::controllerPort())
{
    ui->setupUi(this);
    m_buffer.setBuffer(&m_data);
    setHeaderLabels();
    connect(ui->pushButtonQuit, &QPushButton::clicked, this, &FormDaliMaster::closeDaliForm);
}

FormDaliMaster::~FormDaliMaster()
{
    // The client may write into the buffer, a member: it goes first.
    delete m_ftp.data();
    delete ui;
}

QTreeWidget *FormDaliMaster::deviceList() const
{
    return ui->treeWidget;
}

// These texts come from tr() in code, which retranslateUi() does not refresh, so changeEvent()
// calls this again after a language change.
void FormDaliMaster::setHeaderLabels()
{
    ui->treeWidget->setHeaderLabels({tr("Device Type"), tr("Addresses"), tr("Off Timeout")});
    // Translated headers are longer: an empty list still shows them whole.
    resizeColumns();
}

void FormDaliMaster::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setHeaderLabels();
    }
    QWidget::changeEvent(event);
}

void FormDaliMaster::resizeColumns()
{
    for (int c = 0; c < 3; ++c)
        ui->treeWidget->resizeColumnToContents(c);
}

// The devices are rebuilt from the tree items at each call, so no separate list has to be kept in
// step.
QList<DaliMasterCsv::Device> FormDaliMaster::devices() const
{
    QList<DaliMasterCsv::Device> list;
    for (int i = 0; i < ui->treeWidget->topLevelItemCount(); ++i)
        list.append(DialogDaliMasterItem::itemDevice(ui->treeWidget->topLevelItem(i)));
    return list;
}

// Writes at the buffer's current position, so callers first empty m_data and open m_buffer on it.
void FormDaliMaster::toCsv()
{
    m_buffer.write(DaliMasterCsv::write(devices()));
}

void FormDaliMaster::fromCsv(const QStringList &lines)
{
    ui->treeWidget->clear();
    for (const DaliMasterCsv::Device &d : DaliMasterCsv::read(lines)) {
        auto *item = new QTreeWidgetItem;
        ui->treeWidget->addTopLevelItem(item);
        DialogDaliMasterItem::fillItem(item, d.type, d.numbers[0], d.numbers[1], d.numbers[2], d.numbers[3]);
    }
    resizeColumns();
}

void FormDaliMaster::warn(const QString &text)
{
    UiPrompt::warning(this, tr("Havrel Installer"), text);
}

// --- the list ----------------------------------------------------------------------------

void FormDaliMaster::on_pushButtonAdd_clicked()
{
    DialogDaliMasterItem dialog(ui->treeWidget);
    UiPrompt::exec(&dialog);
    resizeColumns();
}

void FormDaliMaster::on_pushButtonEdit_clicked()
{
    QTreeWidgetItem *item = ui->treeWidget->currentItem();
    if (!item)
        return;
    DialogDaliMasterItem dialog(ui->treeWidget, item);
    UiPrompt::exec(&dialog);
    resizeColumns();
}

void FormDaliMaster::on_pushButtonDel_clicked()
{
    QTreeWidgetItem *item = ui->treeWidget->currentItem();
    if (!item)
        return;
    // Deleting a QTreeWidgetItem also takes it out of its tree, with nothing else to update.
    if (UiPrompt::question(this, tr("Havrel Installer"), tr("Do you want to remove selected item?"),
                           QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes)
        delete item;
}

// --- local files ---------------------------------------------------------------------------

void FormDaliMaster::on_pushButtonLoadFile_clicked()
{
    const QString path = UiPrompt::openFileName(this, tr("Open wago DALI Master file"),
                                                QString::fromLatin1(DaliMasterCsv::FileName), tr("CSV File (*.csv)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        warn(tr("Unable to open file %1 with read access").arg(path));
        return;
    }
    // readLine() keeps the line end, so the strings given to fromCsv() still carry it, as do those
    // from a download.
    QStringList lines;
    while (!file.atEnd())
        lines.append(QString::fromUtf8(file.readLine()));
    file.close();
    fromCsv(lines);
}

void FormDaliMaster::on_pushButtonExportFile_clicked()
{
    const QString path = UiPrompt::saveFileName(this, tr("Save to wago DALI Master file"),
                                                QString::fromLatin1(DaliMasterCsv::FileName), tr("CSV File (*.csv)"));
    if (path.isEmpty())
        return;
    // Written aside and renamed, so that a failed export leaves the old file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        warn(tr("Unable to open file %1 with write access").arg(path));
        return;
    }
    if (m_ftp) {
        // The transfer buffer belongs to the running exchange.
        file.write(DaliMasterCsv::write(devices()));
    } else {
        // ReadWrite does not truncate, so the old bytes are cleared first: 150 new bytes over 200
        // old ones would leave a tail of 50. QBuffer ignores setBuffer() while open, hence the
        // close before it.
        m_data.clear();
        m_buffer.close();
        m_buffer.setBuffer(&m_data);
        m_buffer.open(QIODevice::ReadWrite);
        toCsv();
        m_buffer.close();
        file.write(m_data);
    }
    // The rename happens here; commit() also fails if an earlier write did, so the writes above
    // need no check of their own.
    if (!file.commit())
        warn(tr("Unable to open file %1 with write access").arg(path));
}

// --- exchange with the controller --------------------------------------------------------

bool FormDaliMaster::startExchange()
{
    // A client in m_ftp marks an exchange as running, the restart wait included; callers that get
    // false must leave the shared buffer alone.
    if (m_ftp)
        return false;
    m_progress = new QProgressDialog(this);
    m_progress->setObjectName(QStringLiteral("progressDialog"));
    m_progress->setCancelButton(nullptr);
    m_progress->setWindowModality(Qt::WindowModal);
    // Otherwise reaching 100 would reset and hide the dialog, while the restart of the controller
    // still has to be waited for.
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->show();

    m_ftp = new FtpClient(this);
    if (m_connectTimeoutMs > 0)
        m_ftp->setConnectTimeout(m_connectTimeoutMs);
    connect(m_ftp, &FtpClient::commandStarted, this, &FormDaliMaster::onCommandStarted);
    connect(m_ftp, &FtpClient::commandFinished, this, &FormDaliMaster::onCommandFinished);
    connect(m_ftp, &FtpClient::dataTransferProgress, this, &FormDaliMaster::updateDataTransferProgress);

    AppSettings *settings = AppSettings::instance();
    // The returned ids are what the two command handlers compare against to tell the steps apart.
    // The caller adds its get or put behind these three.
    m_idConnect = m_ftp->connectToHost(settings->wagoHost(), m_ftpPort);
    m_idLogin = m_ftp->login(ControllerUser, settings->wagoFtpPassword());
    m_idCd = m_ftp->cd(ControllerFolder);
    return true;
}

void FormDaliMaster::on_pushButtonLoad_clicked()
{
    if (!startExchange())
        return;
    m_data.clear();
    m_buffer.close();
    m_buffer.setBuffer(&m_data);
    m_buffer.open(QIODevice::ReadWrite);
    // The buffer must stay open until the get has finished: the client writes into it, and
    // onCommandFinished() reads it back.
    m_idGet = m_ftp->get(QString::fromLatin1(DaliMasterCsv::FileName), &m_buffer);
}

void FormDaliMaster::on_pushButtonSend_clicked()
{
    if (!startExchange())
        return;
    m_data.clear();
    m_buffer.close();
    m_buffer.setBuffer(&m_data);
    m_buffer.open(QIODevice::ReadWrite);
    toCsv();
    m_buffer.close();
    m_idPut = m_ftp->put(QByteArray(m_data), QString::fromLatin1(DaliMasterCsv::FileName));
}

void FormDaliMaster::onCommandStarted(int id)
{
    if (!m_progress)
        return;
    if (id == m_idConnect)
        m_progress->setLabelText(tr("Connecting to PLC..."));
    else if (id == m_idLogin)
        m_progress->setLabelText(tr("Login into PLC..."));
    else if (id == m_idCd)
        m_progress->setLabelText(tr("Selecting context..."));
    else if (id == m_idGet)
        m_progress->setLabelText(tr("Downloading configuration from PLC..."));
    else if (id == m_idPut)
        m_progress->setLabelText(tr("Uploading configuration to PLC..."));
}

void FormDaliMaster::updateDataTransferProgress(qint64 done, qint64 total)
{
    if (!m_progress)
        return;
    // 512 of 2048 bytes give 25. A total of 0 or less counts as 1 to avoid dividing by zero, and
    // the clamp to -1..1000 comes before the narrowing to int.
    const qint64 value = done * 100 / (total > 0 ? total : 1);
    m_progress->setValue(int(qBound<qint64>(qint64(-1), value, qint64(1000))));
}

// A failed connect, login or cd ends the exchange, and endExchange() drops the commands still
// queued behind it. A get ends it either way; a successful put keeps it open until the restart
// wait is over.
void FormDaliMaster::onCommandFinished(int id, bool error)
{
    if (id == m_idConnect) {
        if (error) {
            warn(tr("Error connecting to PLC"));
            endExchange();
        } else {
            qCDebug(lcTrace) << "FTP connect ok";
        }
    } else if (id == m_idLogin) {
        if (error) {
            warn(tr("Failed to login into PLC"));
            endExchange();
        } else {
            qCDebug(lcTrace) << "FTP login ok";
        }
    } else if (id == m_idCd) {
        if (error) {
            warn(tr("Failed to switch context on PLC"));
            endExchange();
        } else {
            qCDebug(lcTrace) << "FTP cd ok";
        }
    } else if (id == m_idGet) {
        if (!error) {
            // The download left the position at the end of the data, so reading starts with a
            // rewind.
            m_buffer.seek(0);
            QStringList lines;
            while (!m_buffer.atEnd())
                lines.append(QString::fromUtf8(m_buffer.readLine()));
            fromCsv(lines);
            qCDebug(lcTrace) << "FTP file get ok";
        }
        endExchange();
    } else if (id == m_idPut) {
        if (error) {
            warn(tr("Failed to send configuration to PLC"));
            endExchange();
        } else {
            qCDebug(lcTrace) << "FTP file put ok";
            if (m_progress)
                m_progress->setLabelText(tr("Rebooting PLC... Please wait."));
            WagoConnect::Instance().resetPlc();
            // With this form as context, the call is dropped if the form is destroyed during the
            // wait.
            QTimer::singleShot(m_resetWaitMs, Qt::CoarseTimer, this, &FormDaliMaster::resetDone);
        }
    }
}

void FormDaliMaster::resetDone()
{
    qCDebug(lcTrace) << "Reset done, reconnecting...";
    // Comes before endExchange(), so the progress dialog stays up during this call too.
    WagoConnect::Instance().Connect(AppSettings::instance()->wagoHost(), false);
    endExchange();
}

// Reached from signals of the client itself, so the client is released with deleteLater() rather
// than deleted on the spot. Clearing m_ftp by hand lets the next exchange start at once. Without a
// running exchange nothing happens.
void FormDaliMaster::endExchange()
{
    if (m_ftp) {
        m_ftp->clearPendingCommands();
        m_ftp->deleteLater();
        m_ftp = nullptr;
    }
    if (m_progress) {
        m_progress->hide();
        m_progress->deleteLater();
        m_progress = nullptr;
    }
}

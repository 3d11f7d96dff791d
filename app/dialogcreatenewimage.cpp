/*
 * Lets the user pick a drive and a published image, and downloads that image to a local file. The
 * constructor starts two independent jobs, the drive listing and the fetch of the JSON image list;
 * parseImageList() fills images, from which the machine and version boxes are built. A download
 * runs from on_downloadButton_clicked() through onDownloadData() to onDownloadFinished(), which
 * share m_download, m_file and m_writeError. One that fails after its start ends in
 * failDownload(), and the target file changes only on commit().
 */
#include "app/dialogcreatenewimage.h"
#include "ui_dialogcreatenewimage.h"

#include "widgets/uiprompt.h"
#include "model/endpoints.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtDebug>

namespace {

// What it did, off in a normal run: QT_LOGGING_RULES="havrel.images.debug=true" shows it.
Q_LOGGING_CATEGORY(lcTrace, "havrel.images", QtInfoMsg)

const QString kDownloadTitle = QStringLiteral("Image download");

// Falls back to the home folder when the platform names no download folder or the named one is not
// an existing directory.
QString defaultDownloadFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return QDir::homePath();
}

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

} // namespace

QUrl DialogCreateNewImage::defaultImageListUrl()
{
    return Endpoints::url(Endpoints::ImageListUrl).value_or(QUrl());
}

DialogCreateNewImage::DialogCreateNewImage(QWidget *parent)
    : DialogCreateNewImage(defaultImageListUrl(), parent)
{
}

DialogCreateNewImage::DialogCreateNewImage(const QUrl &imageListUrl, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DialogCreateNewImage)
    , m_downloadFolder(defaultDownloadFolder())
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui->setupUi(this);
    m_driveListing = new DriveList::Listing(this);
    connect(m_driveListing, &DriveList::Listing::finished, this, &DialogCreateNewImage::onDrivesListed);

    listDrives(QStringLiteral("lsblk"), kDriveListTimeoutMs);

    m_listManager = new QNetworkAccessManager(this);
    QNetworkRequest request(imageListUrl);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = m_listManager->get(request);
    // finished() comes from the event loop, so connecting after get() misses nothing.
    connect(reply, &QNetworkReply::finished, this, [this, reply] { parseImageList(reply); });
}

DialogCreateNewImage::~DialogCreateNewImage()
{
    if (m_download) {
        // abort() emits finished(); without the disconnect onDownloadFinished() would run and use
        // the dialog while it is being destroyed.
        m_download->disconnect(this);
        m_download->abort();
    }
    if (m_file)
        m_file->cancelWriting(); // nothing half-written is left behind
    delete ui;
}

void DialogCreateNewImage::listDrives(const QString &program, int timeoutMs)
{
    m_driveListing->setProgram(program);
    ui->targetCombo->clear();
    ui->targetCombo->addItem(tr("Looking for drives..."));
    ui->targetCombo->setEnabled(false);
    m_driveListing->start(timeoutMs);
}

void DialogCreateNewImage::onDrivesListed(const QList<DriveList::Drive> &drives, const QString &error)
{
    // Called first because it clears the box and enables it; the branches below then add one
    // explaining line and disable it again.
    setDrives(drives);
    if (!error.isEmpty()) {
        ui->targetCombo->addItem(tr("No drive list"));
        ui->targetCombo->setEnabled(false);
        ui->statusLabel->setText(tr("The drives could not be listed: %1").arg(error));
    } else if (drives.isEmpty()) {
        ui->targetCombo->addItem(tr("No removable drive found"));
        ui->targetCombo->setEnabled(false);
    }
}

void DialogCreateNewImage::setDrives(const QList<DriveList::Drive> &drives)
{
    m_driveListing->cancel(); // a list given wins over one still under way
    ui->targetCombo->setEnabled(true);
    ui->targetCombo->clear();
    for (const DriveList::Drive &drive : drives)
        ui->targetCombo->addItem(drive.description + QLatin1Char(' ') + drive.root, drive.root);
    // Selects the last drive: three drives give index 2, and an empty list gives -1, which is no
    // selection.
    ui->targetCombo->setCurrentIndex(ui->targetCombo->count() - 1);
}

void DialogCreateNewImage::parseImageList(QNetworkReply *reply)
{
    reply->deleteLater();
    // A reply without valid JSON gives an empty document and so an empty array: the machine box
    // ends up empty and imageListLoaded() is still emitted.
    const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll());
    const QJsonArray list = doc.array();
    qCDebug(lcTrace) << "DialogCreateNewImage::parseImageList():" << list.size() << "images";
    images.clear();
    for (const QJsonValue &value : list) {
        const QJsonObject object = value.toObject();
        Image image;
        image.url = object.value(QLatin1String("url")).toString();
        image.version = object.value(QLatin1String("version")).toString();
        image.type = object.value(QLatin1String("type")).toString();
        // Images are grouped by machine in the order of the list. A missing field becomes an empty
        // string rather than an error.
        images[object.value(QLatin1String("machine")).toString()].append(image);
    }
    ui->machineCombo->clear();
    for (auto it = images.cbegin(); it != images.cend(); ++it)
        ui->machineCombo->addItem(it.key(), it.key());
    // Adding the first machine already makes it current, and this moves on to the last; each
    // change of index refills the versions through on_machineCombo_currentIndexChanged().
    ui->machineCombo->setCurrentIndex(ui->machineCombo->count() - 1);
    emit imageListLoaded();
}

void DialogCreateNewImage::fillVersions(const QString &machine)
{
    ui->versionCombo->clear();
    const bool stableOnly = ui->radioButton_2->isChecked();
    for (const Image &image : images.value(machine)) {
        if (stableOnly && image.type != QLatin1String("stable"))
            continue;
        ui->versionCombo->addItem(image.version, image.version);
    }
    ui->versionCombo->setCurrentIndex(ui->versionCombo->count() - 1);
}

void DialogCreateNewImage::on_machineCombo_currentIndexChanged(int index)
{
    fillVersions(ui->machineCombo->itemText(index));
}

void DialogCreateNewImage::on_radioButton_2_clicked()
{
    fillVersions(ui->machineCombo->currentText());
}

// Both radio button slots refill the same box; fillVersions() looks up the state of radioButton_2
// itself.
void DialogCreateNewImage::on_radioButton_clicked()
{
    fillVersions(ui->machineCombo->currentText());
}

QString DialogCreateNewImage::downloadFileName(const QUrl &url)
{
    if (!isWebAddress(url))
        return QString();
    // The last part of the path as sent, decoded on its own: an encoded slash
    // inside it is part of the name, and refused below.
    const QString encodedPath = url.path(QUrl::FullyEncoded);
    // "/img/a%20b.img" gives "a b.img". For "/img/a%2Fb.img" the last real slash is the one after
    // img, so the name decodes to "a/b.img" and its slash is refused below.
    const QString name = QUrl::fromPercentEncoding(encodedPath.mid(encodedPath.lastIndexOf(QLatin1Char('/')) + 1).toUtf8());
    // The leading dot covers "." and ".." as well as hidden files.
    if (name.isEmpty() || name.size() > 255 || name.startsWith(QLatin1Char('.')))
        return QString();
    // Nothing that leaves the folder, names a device or cannot be a file name
    // on the installer's desktop.
    static const QRegularExpression forbidden(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f\\x7f]"));
    if (name.contains(forbidden) || name.endsWith(QLatin1Char(' ')) || name.endsWith(QLatin1Char('.')))
        return QString();
    // Neither the extension nor the case matters: "con.img" is refused, while "console.img" passes
    // because a dot or the end must follow the device name.
    static const QRegularExpression reserved(QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])(\\..*)?$"),
                                             QRegularExpression::CaseInsensitiveOption);
    if (reserved.match(name).hasMatch())
        return QString();
    return name;
}

void DialogCreateNewImage::on_downloadButton_clicked()
{
    // Set from get() until onDownloadFinished() clears it, which keeps a second download from
    // taking over m_file.
    if (m_download)
        return;
    const QString machine = ui->machineCombo->currentText();
    const QString version = ui->versionCombo->currentText();
    // The loop runs over its own copy, so it stays valid if parseImageList() clears images while a
    // prompt is open.
    const QList<Image> list = images.value(machine);
    for (const Image &image : list) {
        if (image.version != version)
            continue;
        // One download at a time: the first image of that version.
        const QUrl url(image.url);
        if (!isWebAddress(url)) {
            UiPrompt::critical(this, kDownloadTitle,
                               tr("Only http and https addresses can be downloaded: %1").arg(image.url));
            return;
        }
        const QString name = downloadFileName(url);
        if (name.isEmpty()) {
            UiPrompt::critical(this, kDownloadTitle,
                               tr("The address %1 does not end with a usable file name.").arg(image.url));
            return;
        }
        const QString target = m_downloadFolder + QLatin1Char('/') + name;
        if (QFileInfo::exists(target)) {
            const auto answer = UiPrompt::question(
                this, kDownloadTitle,
                tr("There already exists a file called %1 in the current directory. Overwrite?").arg(target),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            if (answer != QMessageBox::Yes)
                return;
            // The old file is replaced only once the new one is complete.
        }
        m_file = std::make_unique<QSaveFile>(target);
        if (!m_file->open(QIODevice::WriteOnly)) {
            UiPrompt::information(this, kDownloadTitle,
                                  tr("Unable to save the file %1: %2.").arg(target, m_file->errorString()));
            m_file.reset();
            return;
        }
        m_target = target;
        // Left over from an earlier failed download, it would make onDownloadData() throw away all
        // new data.
        m_writeError.clear();
        ui->statusLabel->setText(tr("Downloading %1.").arg(target));
        ui->downloadButton->setEnabled(false);
        ui->writeButton->setEnabled(false);
        ui->downloadProgress->setValue(0);

        if (!m_downloadManager)
            m_downloadManager = new QNetworkAccessManager(this);
        QNetworkRequest request(url);
        // Redirects are followed to http and https only, never from https to http.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        m_download = m_downloadManager->get(request);
        connect(m_download, &QNetworkReply::readyRead, this, &DialogCreateNewImage::onDownloadData);
        connect(m_download, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
            // Counted in KiB so that large images fit an int: 3 GiB, or 3221225472 bytes, becomes
            // 3145728. An unknown total arrives as -1 and sets the maximum to 0, which with a
            // minimum of 0 shows a busy bar instead of a share.
            ui->downloadProgress->setMaximum(total > 0 ? int(qMin<qint64>(total / 1024, INT_MAX)) : 0);
            ui->downloadProgress->setValue(total > 0 ? int(qMin<qint64>(received / 1024, INT_MAX)) : 0);
        });
        connect(m_download, &QNetworkReply::finished, this, &DialogCreateNewImage::onDownloadFinished);
        return;
    }
}

void DialogCreateNewImage::onDownloadData()
{
    if (!m_download || !m_file)
        return;
    // Read even after a write error, so that the reply's buffer is emptied; the data is then
    // dropped.
    const QByteArray data = m_download->readAll();
    if (!m_writeError.isEmpty())
        return;
    if (m_file->write(data) != data.size()) {
        // Stored before abort(), because abort() emits finished() and onDownloadFinished() has to
        // find the real cause and not just a cancelled request.
        m_writeError = m_file->errorString();
        m_download->abort();
    }
}

void DialogCreateNewImage::failDownload(const QString &reason)
{
    if (m_file)
        m_file->cancelWriting();
    m_file.reset();
    ui->statusLabel->setText(tr("Download failed: %1").arg(m_target));
    ui->downloadProgress->setValue(0);
    ui->downloadButton->setEnabled(true);
    // An image chosen or downloaded earlier can still be written, so the button follows the label
    // rather than staying off.
    ui->writeButton->setEnabled(!ui->imageFilenameLabel->text().isEmpty());
    UiPrompt::critical(this, kDownloadTitle,
                       tr("The download of %1 failed: %2\nThe partial file was removed.").arg(m_target, reason));
    emit downloadFinished(false);
}

void DialogCreateNewImage::onDownloadFinished()
{
    QNetworkReply *reply = m_download;
    if (!reply)
        return;
    reply->deleteLater();
    // Cleared before the outcome is known, so that the next click on the download button is
    // accepted after success and failure alike.
    m_download.clear();
    // Data that arrived since the last readyRead() is still in the reply and must be written
    // before the size check.
    while (m_writeError.isEmpty() && m_file && reply->bytesAvailable() > 0) {
        const QByteArray data = reply->readAll();
        if (m_file->write(data) != data.size())
            m_writeError = m_file->errorString();
    }

    // Tested before the reply's error, since after abort() that one only says the request was
    // cancelled.
    if (!m_writeError.isEmpty()) {
        failDownload(m_writeError);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        failDownload(reply->errorString());
        return;
    }
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // Catches a connection that closed early without an error. A server that sends no length skips
    // the test.
    if (length.isValid() && m_file->size() != length.toLongLong()) {
        failDownload(tr("only %1 of %2 bytes arrived").arg(m_file->size()).arg(length.toLongLong()));
        return;
    }
    // Only now does the target get the new content; if this step fails, failDownload() drops the
    // file as for any other failure.
    if (!m_file->commit()) {
        const QString error = m_file->errorString();
        failDownload(error);
        return;
    }
    m_file.reset();
    ui->imageFilenameLabel->setText(m_target);
    ui->statusLabel->setText(tr("Downloaded %1.").arg(m_target));
    ui->downloadButton->setEnabled(true);
    ui->writeButton->setEnabled(true);
    emit downloadFinished(true);
}

void DialogCreateNewImage::on_selectImageButton_clicked()
{
    const QString path = UiPrompt::openFileName(this, tr("Open Havrel Image"), m_downloadFolder);
    ui->imageFilenameLabel->setText(path);
    ui->writeButton->setEnabled(true);
}

void DialogCreateNewImage::on_writeButton_clicked()
{
    // Writing belongs to the image writer program.
}

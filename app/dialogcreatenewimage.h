#pragma once

#include "app/drivelist.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;

namespace Ui {
class DialogCreateNewImage;
}

// Lists the published system images of the server's machines, downloads one
// into the download folder (or takes a local image file) and lists the
// removable drives. Writing is the image writer's work: the write button does
// nothing here.
class DialogCreateNewImage : public QDialog
{
    Q_OBJECT
public:
    struct Image {
        QString url;
        QString version;
        QString type;
    };

    // The maker's image list service, plain HTTP, "/update?versions=all".
    static QUrl defaultImageListUrl();

    explicit DialogCreateNewImage(QWidget *parent = nullptr);
    DialogCreateNewImage(const QUrl &imageListUrl, QWidget *parent = nullptr);
    ~DialogCreateNewImage() override;

    QMap<QString, QList<Image>> images;

    // Replaces the drives in the target list (the constructor starts listing the
    // system's; the list shows when it arrives).
    void setDrives(const QList<DriveList::Drive> &drives);
    // Lists the drives again through the program (lsblk, or a stand-in), without
    // waiting for it; a failure or a time-out is said in the status line.
    void listDrives(const QString &program, int timeoutMs);
    bool isListingDrives() const { return m_driveListing->isRunning(); }
    static constexpr int kDriveListTimeoutMs = 30000;
    // Where downloads go; the user's download folder (else home) by default.
    void setDownloadFolder(const QString &folder) { m_downloadFolder = folder; }
    QString downloadFolder() const { return m_downloadFolder; }
    bool isDownloading() const { return !m_download.isNull(); }

    // The file name a download of the address is saved under; empty when the
    // address is not http or https or its last path part is no safe file name.
    static QString downloadFileName(const QUrl &url);

signals:
    void imageListLoaded();
    void downloadFinished(bool ok);

private slots:
    void on_machineCombo_currentIndexChanged(int index);
    void on_radioButton_2_clicked();
    void on_radioButton_clicked();
    void on_downloadButton_clicked();
    void on_selectImageButton_clicked();
    void on_writeButton_clicked();

private:
    void parseImageList(QNetworkReply *reply);
    void onDrivesListed(const QList<DriveList::Drive> &drives, const QString &error);
    void fillVersions(const QString &machine);
    void onDownloadData();
    void onDownloadFinished();
    void failDownload(const QString &reason);

    Ui::DialogCreateNewImage *ui;
    DriveList::Listing *m_driveListing = nullptr;
    QNetworkAccessManager *m_listManager = nullptr;
    QNetworkAccessManager *m_downloadManager = nullptr;
    QPointer<QNetworkReply> m_download;
    std::unique_ptr<QSaveFile> m_file;
    QString m_target;
    QString m_writeError;
    QString m_downloadFolder;
};

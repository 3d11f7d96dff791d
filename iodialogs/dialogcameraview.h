#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QUrl>

class QDialogButtonBox;
class QEvent;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;

namespace Havrel {
class IOBase;
}

// Shows the JPEG snapshots of a camera IO one after the other until the viewer
// is closed or a request fails. Only http and https addresses are fetched; a
// user name and password written into the address go only to the camera's own
// origin, once, when it asks; redirects to another origin are not followed.
class DialogCameraView : public QDialog
{
    Q_OBJECT
public:
    explicit DialogCameraView(Havrel::IOBase *camera, QWidget *parent = nullptr);
    ~DialogCameraView() override;

    // The snapshot address of a camera IO by its "type"; empty for the families
    // that have none.
    static QString snapshotAddress(const Havrel::IOBase *camera);

    // Sends one snapshot request; the viewer sends the next once it is shown.
    void startCamera();
    void done(int result) override;

    int snapshotsShown() const { return m_shown; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void onSnapshotReceived(QNetworkReply *reply);
    void retranslate();
    void stopFetching();
    void fail(const QString &text);

    Havrel::IOBase *camera = nullptr;
    QPointer<QNetworkAccessManager> m_manager;
    QPointer<QNetworkReply> m_reply;
    bool m_stopped = false;
    bool m_nullWarned = false;
    bool m_formatsLogged = false;
    int m_shown = 0;

    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label_cam = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};

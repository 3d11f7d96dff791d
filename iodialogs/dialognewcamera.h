#pragma once

#include "iodialogs/newiodialog.h"
#include <QJsonArray>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace SynologyApi {
struct Reply;
}

namespace Havrel {
class IOBase;
class Room;
}

// A network camera of one of five families, one tab each. On the Synology tab the
// Connect button logs in to the Surveillance Station and lists its cameras, so
// that one is picked by its identifier.
class DialogNewCamera : public NewIODialogBase
{
    Q_OBJECT
public:
    explicit DialogNewCamera(Havrel::Room *room, QWidget *parent = nullptr);
    ~DialogNewCamera() override;

    bool isListing() const { return dsmBusy; }
    // Ends every request still running before the dialog goes.
    void done(int result) override;

private slots:
    void on_buttonBox_accepted();
    void on_pushButtonConnectDsm_clicked();


private:
    void buildForm();
    void retranslate() override;
    QNetworkReply *get(const QString &address);
    // Runs the handler once with the checked answer, or with null after the
    // warning of a network failure.
    void whenAnswered(QNetworkReply *reply, std::function<void(const SynologyApi::Reply *)> handler);
    void queryApiUrl(const QString &api, const QString &method, const QString &version,
                     std::function<void(const QString &)> callback);
    void tryLogin();
    void doLogin(std::function<void(const QString &)> callback);
    void tryGetList();
    void doGetList();
    void getCameraList(std::function<void(const QJsonArray &)> callback);
    void listingFailed(const QString &text);
    void warn(const QString &text);
    void abortRequests();

    QNetworkAccessManager *m_network = nullptr;
    QList<QPointer<QNetworkReply>> m_replies;
    bool dsmBusy = false;
    QString loginUrl;
    QString sid;
    QString listUrl;
    QString m_tlsRefusal;

    QGroupBox *groupBox = nullptr;
    QLabel *label = nullptr;
    QLineEdit *edit_name = nullptr;
    QTabWidget *tab_camera_model = nullptr;
    QList<QLabel *> m_rowLabels;
    QLineEdit *axis_ip = nullptr;
    QLineEdit *axis_cam = nullptr;
    QLabel *label_4 = nullptr;
    QLineEdit *planet_ip = nullptr;
    QListWidget *planet_model = nullptr;
    QLineEdit *std_ip = nullptr;
    QLineEdit *std_url_jpeg = nullptr;
    QLineEdit *std_url_mjpeg = nullptr;
    QLineEdit *std_url_mpeg4 = nullptr;
    QLineEdit *dsm_url = nullptr;
    QLineEdit *dsm_username = nullptr;
    QLineEdit *dsm_password = nullptr;
    QPushButton *pushButtonConnectDsm = nullptr;
    QTreeWidget *treeWidgetDsmCam = nullptr;
    QLineEdit *foscam_ip = nullptr;
    QLineEdit *foscam_port = nullptr;
    QLineEdit *foscam_username = nullptr;
    QLineEdit *foscam_password = nullptr;
    QLabel *label_error_empty = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};

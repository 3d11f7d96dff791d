#pragma once

#include <QDialog>
#include <QHostAddress>
#include <QJsonObject>
#include <QString>

#include <vector>

#include "model/params.h"

class QDialogButtonBox;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QStackedWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class QUdpSocket;

// Finds a Hue bridge by an SSDP search, has it create an API user once its link
// button is pressed, lists its lights and hands back one parameter map per light
// the installer picked; the opener creates the outputs. Lights the project
// already has are shown in the chosen list but give no new map.
class WizardHue : public QDialog
{
    Q_OBJECT
public:
    struct Settings
    {
        QHostAddress searchAddress{QStringLiteral("239.255.255.250")};
        quint16 searchPort = 1900;
        quint16 bridgePort = 80;
        int tickMs = 5000;
        int giveUpTicks = 12;
        static Settings fromEndpoints();
    };

    explicit WizardHue(QWidget *parent = nullptr, const Settings &settings = Settings::fromEndpoints());
    ~WizardHue() override;

    static QByteArray searchDatagram();
    // The result, filled when the dialog is accepted.
    std::vector<Params> lightParams;

private slots:
    void readPendingDatagrams();
    void timeout();
    void apiKeyReceived();
    void configReceived();
    void on_buttonAdd_clicked();
    void on_buttonDel_clicked();
    void on_accepted();
    void on_treeWidgetItemDoubleClicked(QTreeWidgetItem *item, int column);

private:
    void buildForm();
    void searchBridge();
    void createUser();
    void requestConfig();
    QUrl bridgeUrl(const QString &path) const;
    void addSelectedRow(const QString &id, const QString &name, bool existing, const QString &roomName);

    Settings m_settings;
    QUdpSocket *udpSocket = nullptr;
    QTimer *retryTimer = nullptr;
    QHostAddress bridgeAddress;
    bool bridgeFound = false;
    QNetworkAccessManager *networkManager = nullptr;
    QString apiUser;
    int tickCount = 0;
    QJsonObject bridgeConfig;
    bool existingListed = false; // the project's lights are in the chosen list

    QStackedWidget *stackedWidget = nullptr;
    QWidget *bridgeDetectionPage = nullptr;
    QWidget *errorPage = nullptr;
    QWidget *hueSelectionPage = nullptr;
    QTreeWidget *treeAllHue = nullptr;
    QTreeWidget *treeSelectedHue = nullptr;
    QPushButton *buttonAdd = nullptr;
    QPushButton *buttonDel = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};

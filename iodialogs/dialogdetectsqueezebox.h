#pragma once

#include <QDialog>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

class QAnimationLabel;
class QDialogButtonBox;
class QEvent;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class QUdpSocket;
class SqueezeServer;

struct SqueezePlayer
{
    QString server;
    QString id;
    QString name;
};

// Finds the media servers of the local network by a broadcast and lists the
// players each of them knows, visiting the servers one after the other.
class DialogDetectSqueezebox : public QDialog
{
    Q_OBJECT
public:
    // Where the search goes and how long it waits; the program's defaults come
    // from the endpoints, tests point them at loopback.
    struct Settings
    {
        QHostAddress discoveryAddress;
        quint16 discoveryPort = 3483;
        quint16 bindPort = 3483; // 0: any free port
        quint16 cliPort = 9090;
        int windowMs = 2000;
        int serverTimeoutMs = 5000;
        static Settings fromEndpoints();
    };

    explicit DialogDetectSqueezebox(QWidget *parent = nullptr);
    ~DialogDetectSqueezebox() override;

    void setSettings(const Settings &settings) { m_settings = settings; }
    std::optional<SqueezePlayer> selectedPlayer() const;
    bool isSearching() const;
    static QByteArray discoveryRequest();

private slots:
    void on_buttonRefresh_clicked();
    void searchDone();
    void timerDoneAndDiscoverPlayers();
    void readUDPDatagrams();
    void squeezeError();
    void squeezeConnected();
    void squeezePlayerCount(QString cmd, QString res);
    void squeezePlayerId(QString cmd, QString res);
    void squeezePlayerName(QString cmd, QString res);
    void serverTimedOut();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void queryNextServer();
    void askPlayerId();
    void askPlayerName();
    void send(const QString &command, const char *slot);
    void disposeClient();

    Settings m_settings;
    QPointer<QWidget> m_overlay;
    QPointer<QHBoxLayout> m_overlayLayout;
    QPointer<QUdpSocket> m_udp;
    QPointer<SqueezeServer> m_client;
    QPointer<QTimer> m_timer;
    QPointer<QTimer> m_serverTimer;
    QPointer<QAnimationLabel> m_animation;
    QList<QHostAddress> m_servers;
    QList<SqueezePlayer> m_players;
    QStringList m_silentServers;
    int m_serverIndex = 0;
    int m_playerIndex = 0;
    int m_playerCount = 0;
    SqueezePlayer m_current;

    QTreeWidget *treeSqueezebox = nullptr;
    QPushButton *buttonRefresh = nullptr;
    QLabel *label_status = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};

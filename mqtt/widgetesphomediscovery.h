#pragma once

#include "mqtt/core/esphomediscovery.h"
#include "mqtt/core/mqttlistener.h"

#include <QGroupBox>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// Searches a broker for ESPHome climates, under the form of a template they can
// fill; choosing one tells the form, which fills itself from it.
class WidgetEsphomeDiscovery : public QGroupBox
{
    Q_OBJECT

public:
    // The port, user and password that go with a typed host.
    using BrokerForHost = std::function<MqttListener::BrokerInfo(const QString &host)>;

    explicit WidgetEsphomeDiscovery(BrokerForHost brokerForHost, QWidget *parent = nullptr);

    // Unless the user typed an address, follows the form's broker as seen from here.
    void setBrokerHost(const QString &formHost, const QString &savedHost, const QString &serverAddress);
    void showApplied(const EsphomeDiscovery::Climate &climate, const QStringList &notes);
    void setTimes(int listenMs, int answerMs);

    QString brokerHost() const;
    QList<EsphomeDiscovery::Climate> foundClimates() const { return m_foundClimates; }
    MqttListener *listener() const { return m_listener; }

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void search();

signals:
    void climateChosen(EsphomeDiscovery::Climate c);
    void searchFinished();

private:
    void setStatus(const QString &text, bool error);
    void onHostEdited();
    void onMessage(const QString &topic, const QByteArray &payload);
    void onListening();
    void onSearchFinished(const QString &error);
    void onItemChosen(QTreeWidgetItem *item);
    void fillList();

    BrokerForHost m_brokerForHost;
    MqttListener *m_listener = nullptr;
    EsphomeDiscovery::State m_discovery;
    QList<EsphomeDiscovery::Climate> m_foundClimates;
    int m_listenMs = 3000;
    int m_answerMs = 5000;
    bool m_hostEdited = false;
    QLineEdit *m_host = nullptr;
    QPushButton *m_searchButton = nullptr;
    QLabel *m_status = nullptr;
    QTreeWidget *m_list = nullptr;
    QLabel *m_applied = nullptr;
};

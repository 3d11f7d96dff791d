#pragma once

#include <QGroupBox>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// The new-device dialog's seam to the search for ESPHome climates on a broker.
// This box keeps the search group's interface (broker source, broker field,
// chosen climate, applied notes) so that the MQTT tools can take its place.
namespace EsphomeSearch {

// Broker settings a search starts with.
struct BrokerInfo
{
    QString host;
    quint16 port = 1883;
    QString user;
    QString password;
};

// One climate found on the broker, and the field values it tells.
struct Climate
{
    QString topicPrefix;
    QString objectId;
    QString name;
    QVariantMap fields;
};

// The values with what the climate tells written into the template's fields of
// the same names; one note per field written.
QVariantMap applyClimate(const QJsonObject &tmpl, const Climate &climate, const QVariantMap &values,
                         QStringList *notes);

} // namespace EsphomeSearch

class EsphomeSearchBox : public QGroupBox
{
    Q_OBJECT
public:
    using BrokerSource = std::function<EsphomeSearch::BrokerInfo(const QString &host)>;

    EsphomeSearchBox(BrokerSource source, QWidget *parent = nullptr);

    // The form's broker unless it names this machine, then the saved broker,
    // then the server's host; ignored while a search runs.
    void setBrokerHost(const QString &formHost, const QString &savedHost, const QString &serverHost);
    void showApplied(const EsphomeSearch::Climate &climate, const QStringList &notes);
    QString brokerHost() const;
    bool isSearching() const { return false; }
    // What a search would start with: the source's record with the typed host.
    EsphomeSearch::BrokerInfo searchBroker() const;

signals:
    void climateChosen(const EsphomeSearch::Climate &climate);

private:
    BrokerSource m_source;
    QLineEdit *m_host = nullptr;
    QPushButton *m_search = nullptr;
    QLabel *m_status = nullptr;
};

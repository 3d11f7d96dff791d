/*
 * Shows a group box with a broker host field, a button and a status line, and writes a found
 * climate's values into a template's form values. The dialog side supplies the connection settings
 * through a callback; searchBroker combines them with the host in the field. The free function
 * applyClimate works on plain maps and touches no widget.
 */
#include "devices/esphomesearchbox.h"

#include "devices/core/devicetemplates.h"
#include "mqtt/core/mqttbroker.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace EsphomeSearch {

// Works on a copy, so the caller's values stay unchanged. Fields that the climate does not mention
// keep their value.
QVariantMap applyClimate(const QJsonObject &tmpl, const Climate &climate, const QVariantMap &values,
                         QStringList *notes)
{
    QVariantMap result = values;
    for (auto it = climate.fields.begin(); it != climate.fields.end(); ++it) {
        // A climate may tell more than the template asks for; what has no field of that name is
        // left out and gets no note.
        const QJsonObject field = DeviceTemplates::fieldSpec(tmpl, it.key());
        if (field.isEmpty())
            continue;
        result.insert(it.key(), it.value());
        if (notes)
            *notes << QCoreApplication::translate("EsphomeSearchBox", "%1: %2.")
                          .arg(field.value(QLatin1String("label")).toString(),
                               DeviceTemplates::valueText(field, it.value()));
    }
    return result;
}

} // namespace EsphomeSearch

EsphomeSearchBox::EsphomeSearchBox(BrokerSource source, QWidget *parent)
    : QGroupBox(tr("Find it on the MQTT broker"), parent)
    , m_source(std::move(source))
{
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    m_host = new QLineEdit(this);
    m_host->setObjectName(QStringLiteral("brokerHost"));
    m_search = new QPushButton(tr("Search"), this);
    m_search->setObjectName(QStringLiteral("searchButton"));
    row->addWidget(new QLabel(tr("Broker:"), this));
    row->addWidget(m_host, 1);
    row->addWidget(m_search);
    layout->addLayout(row);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("searchStatus"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    connect(m_search, &QPushButton::clicked, this, [this] {
        m_status->setText(tr("This installer cannot search the broker yet: fill the form in by hand."));
    });
}

void EsphomeSearchBox::setBrokerHost(const QString &formHost, const QString &savedHost, const QString &serverHost)
{
    if (isSearching())
        return;
    m_host->setText(brokerHostFromHere(formHost, savedHost, serverHost));
}

void EsphomeSearchBox::showApplied(const EsphomeSearch::Climate &climate, const QStringList &notes)
{
    // With the prefix "hall" and the object id "ac" the text names "hall/climate/ac".
    QString text = tr("Form filled in from %1.").arg(climate.topicPrefix + QStringLiteral("/climate/") + climate.objectId);
    if (!notes.isEmpty())
        text += QLatin1Char(' ') + notes.join(QLatin1Char(' '));
    m_status->setText(text);
}

QString EsphomeSearchBox::brokerHost() const
{
    return m_host->text();
}

EsphomeSearch::BrokerInfo EsphomeSearchBox::searchBroker() const
{
    const QString host = m_host->text().trimmed();
    // An empty callback gives default settings with port 1883. The host is set afterwards, so the
    // typed one wins over whatever the callback filled in.
    EsphomeSearch::BrokerInfo info = m_source ? m_source(host) : EsphomeSearch::BrokerInfo();
    info.host = host;
    return info;
}

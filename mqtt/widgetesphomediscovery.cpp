/*
 * Searches an MQTT broker for ESPHome climates and offers those found for filling in a form. A
 * search clears the earlier results and starts the listener; messages only gather in the discovery
 * state, and the list is built once, when the listener finishes. Rows and m_foundClimates share
 * their order, so a chosen row's index finds the climate to emit. The owner supplies the other
 * connection settings through a callback and reports back what it applied with showApplied().
 */
#include "widgetesphomediscovery.h"

#include "mqtt/core/mqttbroker.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The order has to match the header labels set in the constructor. NameColumn and StatusColumn
// also serve as loop bounds, so a new column belongs between them.
enum Column { NameColumn, PrefixColumn, ObjectIdColumn, PublishesColumn, StatusColumn };

// Prefix "living" and object id "ac" give "living/climate/ac", which tells apart climates that
// share a display name.
QString climateKey(const EsphomeDiscovery::Climate &climate)
{
    return climate.topicPrefix + QStringLiteral("/climate/") + climate.objectId;
}

} // namespace

WidgetEsphomeDiscovery::WidgetEsphomeDiscovery(BrokerForHost brokerForHost, QWidget *parent)
    : QGroupBox(tr("Find it on the MQTT broker"), parent)
    , m_brokerForHost(std::move(brokerForHost))
{
    setObjectName(QStringLiteral("discoveryBox"));
    m_listener = new MqttListener(this);

    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    auto *label = new QLabel(tr("Broker address from this computer:"), this);
    m_host = new QLineEdit(this);
    m_host->setObjectName(QStringLiteral("discoveryHost"));
    m_host->setPlaceholderText(tr("Address of the Havrel box"));
    m_host->setToolTip(tr("The form's broker address is the one the Havrel server uses; 127.0.0.1 there is the "
                          "box itself. Port, user and password are the form's."));
    m_host->installEventFilter(this);
    label->setBuddy(m_host);
    m_searchButton = new QPushButton(tr("Search"), this);
    m_searchButton->setObjectName(QStringLiteral("discoveryButton"));
    // Both are off so that Enter pressed elsewhere in the dialog does not start a search; Enter in
    // the host field is handled by eventFilter().
    m_searchButton->setDefault(false);
    m_searchButton->setAutoDefault(false);
    row->addWidget(label);
    row->addWidget(m_host, 1);
    row->addWidget(m_searchButton);
    layout->addLayout(row);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("discoveryStatus"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    setStatus(tr("Lists the ESPHome climates the broker knows; choosing one fills in the form."), false);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("discoveryList"));
    m_list->setHeaderLabels({tr("Name"), tr("Topic prefix"), tr("Object id"), tr("Publishes"), tr("Status")});
    m_list->setRootIsDecorated(false);
    m_list->setAlternatingRowColors(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Off so that the spare width goes to the Publishes column alone instead of also widening
    // Status.
    m_list->header()->setStretchLastSection(false);
    for (int column = NameColumn; column <= StatusColumn; ++column)
        m_list->header()->setSectionResizeMode(column, column == PublishesColumn ? QHeaderView::Stretch
                                                                                 : QHeaderView::ResizeToContents);
    m_list->hide();
    layout->addWidget(m_list);

    m_applied = new QLabel(this);
    m_applied->setObjectName(QStringLiteral("discoveryApplied"));
    m_applied->setWordWrap(true);
    m_applied->hide();
    layout->addWidget(m_applied);

    // textEdited fires for typing but not for setText(), so a host filled in by setBrokerHost()
    // does not count as the user's own.
    connect(m_host, &QLineEdit::textEdited, this, &WidgetEsphomeDiscovery::onHostEdited);
    connect(m_searchButton, &QPushButton::clicked, this, &WidgetEsphomeDiscovery::search);
    connect(m_listener, &MqttListener::message, this, &WidgetEsphomeDiscovery::onMessage);
    connect(m_listener, &MqttListener::listening, this, &WidgetEsphomeDiscovery::onListening);
    connect(m_listener, &MqttListener::finished, this, &WidgetEsphomeDiscovery::onSearchFinished);
    // Two signals lead to the same handler. A change of current row covers clicks and arrow keys;
    // activation lets the user choose the row that is already current again. A double click on a
    // new row can thus emit climateChosen more than once.
    connect(m_list, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { onItemChosen(current); });
    connect(m_list, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) { onItemChosen(item); });
}

// Follows the form's broker only until the user types a host here. From then on the typed one
// stays for the life of the widget.
void WidgetEsphomeDiscovery::setBrokerHost(const QString &formHost, const QString &savedHost,
                                           const QString &serverAddress)
{
    if (!m_hostEdited)
        m_host->setText(brokerHostFromHere(formHost, savedHost, serverAddress));
}

void WidgetEsphomeDiscovery::showApplied(const EsphomeDiscovery::Climate &climate, const QStringList &notes)
{
    QString text = tr("Form filled in from %1.").arg(climateKey(climate));
    if (!notes.isEmpty())
        text += QLatin1Char(' ') + notes.join(QLatin1Char(' '));
    m_applied->setText(text);
    m_applied->show();
}

// Takes effect at the next search, as the times are handed to the listener when it starts.
void WidgetEsphomeDiscovery::setTimes(int listenMs, int answerMs)
{
    m_listenMs = listenMs;
    m_answerMs = answerMs;
}

// Returns the text as typed, spaces included; search() trims its own copy.
QString WidgetEsphomeDiscovery::brokerHost() const
{
    return m_host->text();
}

bool WidgetEsphomeDiscovery::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Consumed either way, so that Enter never closes the dialog.
            if (m_searchButton->isEnabled())
                search();
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

// Starts a new search from an empty state. With no host it asks for one and leaves the earlier
// results in place.
void WidgetEsphomeDiscovery::search()
{
    const QString host = m_host->text().trimmed();
    MqttListener::BrokerInfo broker = m_brokerForHost ? m_brokerForHost(host) : MqttListener::BrokerInfo();
    // Set after the callback, so the host typed here wins over whatever the callback returned;
    // port, user and password stay the callback's.
    broker.host = host;
    if (host.isEmpty()) {
        setStatus(tr("Type the address of the broker as this computer reaches it."), true);
        m_host->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Messages add to this state, so without clearing it climates of an earlier broker would be
    // listed with the new ones.
    EsphomeDiscovery::clear(m_discovery);
    m_foundClimates.clear();
    m_list->clear();
    m_list->hide();
    m_applied->hide();
    // Allows one search at a time. It comes before start(), so that a finish reported from within
    // that call leaves the button enabled.
    m_searchButton->setEnabled(false);
    setStatus(tr("Connecting to %1:%2...").arg(host).arg(broker.port), false);
    m_listener->start(broker, EsphomeDiscovery::topicFilters(), m_listenMs, m_answerMs);
}

void WidgetEsphomeDiscovery::setStatus(const QString &text, bool error)
{
    m_status->setText(text);
    if (error) {
        m_status->setStyleSheet(QStringLiteral("color: rgb(255, 85, 127);"));
        m_status->setForegroundRole(QPalette::WindowText);
    } else {
        // The red comes from the style sheet, which has to be emptied or it would stay on the
        // messages that follow an error.
        m_status->setStyleSheet(QString());
        m_status->setForegroundRole(QPalette::PlaceholderText);
    }
}

void WidgetEsphomeDiscovery::onHostEdited()
{
    m_hostEdited = true;
}

// Touches no widgets: what a climate is may be spread over several topics, so rows wait for the
// end of the search.
void WidgetEsphomeDiscovery::onMessage(const QString &topic, const QByteArray &payload)
{
    EsphomeDiscovery::handleMessage(m_discovery, topic, payload);
}

void WidgetEsphomeDiscovery::onListening()
{
    setStatus(tr("Listening to the broker..."), false);
}

// Runs for success and failure alike. With three climates read and the error "Connection lost.",
// the list is shown and the status says "Connection lost. What was read before is listed." in the
// error colour.
void WidgetEsphomeDiscovery::onSearchFinished(const QString &error)
{
    m_searchButton->setEnabled(true);
    // What was read before a failure is still worth listing.
    m_foundClimates = EsphomeDiscovery::climates(m_discovery);
    if (!m_foundClimates.isEmpty())
        fillList();

    const int count = m_foundClimates.size();
    if (!error.isEmpty() && count > 0)
        setStatus(tr("%1 What was read before is listed.").arg(error), true);
    else if (!error.isEmpty())
        setStatus(error, true);
    else if (count == 0)
        setStatus(tr("No ESPHome climate on this broker. Check that the node has an mqtt: block and is online, "
                     "or fill in the form by hand."),
                  true);
    else if (count == 1)
        setStatus(tr("One climate found: choose it to fill in the form."), false);
    else
        setStatus(tr("%1 climates found: choose the one to fill in the form with.").arg(count), false);
    // Emitted last, so a receiver finds the list, the status and the button in their final state.
    emit searchFinished();
}

// Appends one row per climate in the order of m_foundClimates. Sorting the tree would break
// onItemChosen(), which relies on equal indexes.
void WidgetEsphomeDiscovery::fillList()
{
    // Keeps changes of the current row during filling from reaching onItemChosen() and filling in
    // the form unasked.
    const QSignalBlocker blocker(m_list);
    for (const EsphomeDiscovery::Climate &climate : std::as_const(m_foundClimates)) {
        QStringList publishes;
        // A low or high target counts as two setpoints even if a single target is published too.
        // With a low target, fan_mode and mode "cool", the cell reads "two setpoints, fan, now
        // cool".
        if (climate.publishes.contains(QStringLiteral("target_temperature_low"))
            || climate.publishes.contains(QStringLiteral("target_temperature_high")))
            publishes << tr("two setpoints");
        else if (climate.publishes.contains(QStringLiteral("target_temperature")))
            publishes << tr("one setpoint");
        if (climate.publishes.contains(QStringLiteral("fan_mode")))
            publishes << tr("fan");
        if (climate.publishes.contains(QStringLiteral("swing_mode")))
            publishes << tr("swing");
        if (climate.publishes.contains(QStringLiteral("action")))
            publishes << tr("action");
        const QString mode = climate.states.value(QStringLiteral("mode"));
        if (!mode.isEmpty())
            publishes << tr("now %1").arg(mode);

        auto *item = new QTreeWidgetItem(m_list);
        item->setText(NameColumn, EsphomeDiscovery::displayName(climate));
        item->setText(PrefixColumn, climate.topicPrefix);
        item->setText(ObjectIdColumn, climate.objectId);
        item->setText(PublishesColumn, publishes.join(QStringLiteral(", ")));
        const QString key = climateKey(climate);
        // The two-argument arg() fills both places in one pass, so a percent sign in the key is
        // not taken for a placeholder.
        item->setToolTip(NameColumn, climate.ip.isEmpty() ? key : QStringLiteral("%1 (%2)").arg(key, climate.ip));
        item->setToolTip(PublishesColumn, item->text(PublishesColumn));
        // Tested first, so a stale climate is shown as old whatever its status says. A status
        // other than online or offline leaves the cell blank.
        if (climate.stale) {
            item->setText(StatusColumn, tr("old or offline"));
            item->setToolTip(StatusColumn,
                             tr("Neither discovered nor online: likely retained messages of a former object id."));
            const QBrush grey = palette().brush(QPalette::Disabled, QPalette::Text);
            for (int column = NameColumn; column <= StatusColumn; ++column)
                item->setForeground(column, grey);
        } else if (climate.status == QLatin1String("online")) {
            item->setText(StatusColumn, tr("online"));
        } else if (climate.status == QLatin1String("offline")) {
            item->setText(StatusColumn, tr("offline"));
        }
    }
    // With no current row, a click on any row, the first included, is a change and so counts as a
    // choice.
    m_list->setCurrentItem(nullptr);
    // Shows at most five rows and scrolls the rest. Eight climates with a header of 24, rows of 20
    // and a frame of 1 give 24 + 100 + 2 + 2 = 128 pixels. The row height is taken from row 0, so
    // the list must not be empty, which the caller checks.
    const int rows = qMin(int(m_foundClimates.size()), 5);
    m_list->setFixedHeight(m_list->header()->sizeHint().height() + rows * m_list->sizeHintForRow(0)
                           + 2 * m_list->frameWidth() + 2);
    m_list->show();
}

void WidgetEsphomeDiscovery::onItemChosen(QTreeWidgetItem *item)
{
    // The item is null when the current row goes away, as when a new search clears the list.
    if (!item || item->parent())
        return;
    const int index = m_list->indexOfTopLevelItem(item);
    // indexOfTopLevelItem() gives -1 for an item not in the tree, and at() needs a valid index, so
    // both ends are checked.
    if (index >= 0 && index < m_foundClimates.size())
        emit climateChosen(m_foundClimates.at(index));
}

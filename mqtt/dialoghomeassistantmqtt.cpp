/*
 * A dialog that listens on an MQTT broker for Home Assistant discovery messages, lists the
 * entities they describe and imports the checked ones into a room. search() starts the listener
 * with a fresh m_state, arriving messages are collected there, and onSearchFinished turns the
 * state into m_entities and rebuilds the tree from it. Rows hold indexes into m_entities, so tree
 * and list must be replaced together. Two broker addresses are kept apart: the one the server uses
 * goes into the imported IOs, while the probe address is where this computer connects for the
 * search.
 */
#include "dialoghomeassistantmqtt.h"

#include "model/appsettings.h"
#include "model/room.h"
#include "model/roomlist.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace HomeAssistantDiscovery;

namespace {

const char kErrorStyle[] = "color: rgb(255, 85, 127);";
// Read when the dialog opens and written by importChecked, so a prefix that was only searched with
// is not remembered.
const QString kPrefixKey = QStringLiteral("havrel/ha_discovery_prefix");
// Item data role for a row's index in m_entities; it lies above Qt::UserRole, clear of the roles
// Qt uses itself.
constexpr int kEntityIndexRole = Qt::UserRole + 1;

} // namespace

// m_state is created here already, before any search, because the message handler,
// onSearchFinished and importChecked dereference it without a test. The listener is a child of the
// dialog and goes away with it.
DialogHomeAssistantMqtt::DialogHomeAssistantMqtt(const QJsonArray &templates, Havrel::Room *room, QWidget *parent)
    : QDialog(parent), m_templates(templates), m_listener(new MqttListener(this)),
      m_state(std::make_unique<State>())
{
    setWindowTitle(tr("Home Assistant MQTT discovery"));
    resize(820, 620);
    auto *layout = new QVBoxLayout(this);

    auto *intro = new QLabel(tr("Lists the entities that Home Assistant MQTT discovery announces on the broker "
                                "(ESPHome, Zigbee2MQTT, Tasmota...). The checked ones are added to the project: "
                                "an MQTT IO each, a climate device for a climate."), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto *serverBox = new QGroupBox(tr("Broker used by the Havrel server"), this);
    auto *form = new QFormLayout(serverBox);
    m_serverHost = new QLineEdit(serverBox);
    m_serverHost->setObjectName(QStringLiteral("serverHost"));
    m_serverHost->setToolTip(tr("Written in the imported IOs. 127.0.0.1 is the Havrel box itself."));
    m_serverPort = new QSpinBox(serverBox);
    m_serverPort->setObjectName(QStringLiteral("serverPort"));
    m_serverPort->setRange(1, 65535);
    m_serverUser = new QLineEdit(serverBox);
    m_serverUser->setObjectName(QStringLiteral("serverUser"));
    m_serverPassword = new QLineEdit(serverBox);
    m_serverPassword->setObjectName(QStringLiteral("serverPassword"));
    m_serverPassword->setEchoMode(QLineEdit::Password);
    form->addRow(tr("Address:"), m_serverHost);
    form->addRow(tr("Port:"), m_serverPort);
    form->addRow(tr("User:"), m_serverUser);
    form->addRow(tr("Password:"), m_serverPassword);
    layout->addWidget(serverBox);

    auto *searchRow = new QHBoxLayout;
    auto *probeLabel = new QLabel(tr("Broker address from this computer:"), this);
    m_probeHost = new QLineEdit(this);
    m_probeHost->setObjectName(QStringLiteral("probeHost"));
    m_probeHost->setPlaceholderText(tr("Address of the Havrel box"));
    m_probeHost->setToolTip(tr("Port, user and password are the ones above; the user and the password of the "
                               "project's broker are only sent to that broker."));
    probeLabel->setBuddy(m_probeHost);
    auto *prefixLabel = new QLabel(tr("Discovery prefix:"), this);
    m_prefix = new QLineEdit(this);
    m_prefix->setObjectName(QStringLiteral("prefix"));
    m_prefix->setPlaceholderText(QStringLiteral("homeassistant"));
    prefixLabel->setBuddy(m_prefix);
    m_searchButton = new QPushButton(tr("Search"), this);
    m_searchButton->setObjectName(QStringLiteral("searchButton"));
    // Push buttons in a dialog are auto-default, so without this Enter could press Search from an
    // unrelated field. The probe address and prefix fields get their Enter handling from
    // eventFilter.
    m_searchButton->setAutoDefault(false);
    searchRow->addWidget(probeLabel, 0);
    searchRow->addWidget(m_probeHost, 2);
    searchRow->addWidget(prefixLabel, 0);
    searchRow->addWidget(m_prefix, 1);
    searchRow->addWidget(m_searchButton, 0);
    layout->addLayout(searchRow);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);

    m_entityList = new QTreeWidget(this);
    m_entityList->setObjectName(QStringLiteral("entityList"));
    m_entityList->setHeaderLabels({tr("Name"), tr("Home Assistant"), tr("Havrel"), tr("Status")});
    m_entityList->setAlternatingRowColors(true);
    m_entityList->header()->setStretchLastSection(true);
    m_entityList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_entityList->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_entityList->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    m_entityList->hide();
    layout->addWidget(m_entityList, 1);

    auto *roomForm = new QFormLayout;
    m_room = new QComboBox(this);
    m_room->setObjectName(QStringLiteral("room"));
    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    for (int i = 0; i < rooms->roomCount(); ++i) {
        Havrel::Room *r = rooms->getRoom(i);
        m_room->addItem(QString::fromStdString(r->name), QVariant::fromValue(r));
    }
    // A null room, or one that is not in the list, leaves the combo box on the first entry it
    // selected by itself.
    const int proposed = m_room->findData(QVariant::fromValue(room));
    if (room && proposed >= 0)
        m_room->setCurrentIndex(proposed);
    roomForm->addRow(tr("Import into the room:"), m_room);
    layout->addLayout(roomForm);

    m_labelError = new QLabel(this);
    m_labelError->setObjectName(QStringLiteral("labelError"));
    m_labelError->setWordWrap(true);
    m_labelError->setStyleSheet(QString::fromLatin1(kErrorStyle));
    m_labelError->hide();
    layout->addWidget(m_labelError);
    // While the list is hidden the spare height gathers above the buttons instead
    // of spreading into the rows; the list's stretch outweighs this one.
    layout->addStretch(0);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("Import"));
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    layout->addWidget(m_buttons);

    // Proposes the broker that the project's IOs already use. This runs before the connections
    // below are made, so filling in the fields triggers no slot.
    const MqttBrokerUse use = mostUsedMqttBroker();
    m_serverHost->setText(use.found ? use.broker.host : QStringLiteral("127.0.0.1"));
    m_serverPort->setValue(use.found ? use.broker.port : int(MqttDefaults::port()));
    if (use.found) {
        m_serverUser->setText(use.broker.user);
        m_serverPassword->setText(use.broker.password);
    }
    m_prefix->setText(AppSettings::instance()->value(kPrefixKey, QStringLiteral("homeassistant")).toString());
    setStatus(tr("Search the broker to list its entities."), false);

    // textEdited fires for typing but not for setText, so the address that refreshProbeHost fills
    // in does not count as the user's own. The same holds for the prefilled user and password.
    connect(m_probeHost, &QLineEdit::textEdited, this, [this] { m_probeHostEdited = true; });
    connect(m_serverHost, &QLineEdit::textChanged, this, &DialogHomeAssistantMqtt::refreshProbeHost);
    connect(m_serverUser, &QLineEdit::textEdited, this, [this] { m_credentialsEdited = true; });
    connect(m_serverPassword, &QLineEdit::textEdited, this, [this] { m_credentialsEdited = true; });
    connect(m_searchButton, &QPushButton::clicked, this, &DialogHomeAssistantMqtt::search);
    connect(m_entityList, &QTreeWidget::itemChanged, this, &DialogHomeAssistantMqtt::updateImportButton);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &DialogHomeAssistantMqtt::importChecked);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Runs directly within the listener's signal, while finished is queued. The messages of a
    // search are therefore in m_state before onSearchFinished reads it.
    connect(m_listener, &MqttListener::message, this, [this](const QString &topic, const QByteArray &payload) {
        handleMessage(*m_state, topic, payload);
    });
    connect(m_listener, &MqttListener::listening, this, [this] { setStatus(tr("Listening to the broker..."), false); });
    // Queued: the end of a search is shown once the socket's call chain has returned.
    connect(m_listener, &MqttListener::finished, this, &DialogHomeAssistantMqtt::onSearchFinished, Qt::QueuedConnection);
    m_probeHost->installEventFilter(this);
    m_prefix->installEventFilter(this);

    // Needed once by hand, because the server address was set before its textChanged was
    // connected.
    refreshProbeHost();
}

DialogHomeAssistantMqtt::~DialogHomeAssistantMqtt() = default;

// Null when the combo box has no entry, so callers have to test it.
Havrel::Room *DialogHomeAssistantMqtt::selectedRoom() const
{
    return m_room->currentData().value<Havrel::Room *>();
}

// The probe address follows the server address until the user types one; from then on it is left
// alone, even when the server address changes.
void DialogHomeAssistantMqtt::refreshProbeHost()
{
    if (m_probeHostEdited)
        return;
    m_probeHost->setText(brokerHostFromHere(m_serverHost->text(), savedMqttBrokerHost(), currentServerHost()));
}

void DialogHomeAssistantMqtt::setStatus(const QString &text, bool error)
{
    m_status->setText(text);
    // A style sheet colour takes precedence over the palette, so an ordinary text has to clear it
    // before the foreground role can show.
    m_status->setStyleSheet(error ? QString::fromLatin1(kErrorStyle) : QString());
    m_status->setForegroundRole(error ? QPalette::WindowText : QPalette::PlaceholderText);
}

// Only the address is trimmed; spaces in a user name or password may be part of it.
MqttBroker DialogHomeAssistantMqtt::serverBroker() const
{
    return MqttBroker{m_serverHost->text().trimmed(), m_serverPort->value(), m_serverUser->text(),
                      m_serverPassword->text()};
}

// The checks come before anything is reset, so refused input leaves the previous result listed and
// still importable. Past them, the old state, entities and rows are dropped together before the
// listener starts.
void DialogHomeAssistantMqtt::search()
{
    MqttListener::BrokerInfo broker;
    broker.host = m_probeHost->text().trimmed();
    // The spin box is limited to 1 to 65535, so the value fits. The port is shared by both
    // addresses; only the host differs.
    broker.port = static_cast<quint16>(m_serverPort->value());
    if (broker.host.isEmpty()) {
        setStatus(tr("Type the address of the broker as this computer reaches it."), true);
        m_probeHost->setFocus();
        return;
    }
    const QString prefix = normalizePrefix(m_prefix->text());
    // The wildcards need their own test, because isValidTopicFilter accepts one that fills a whole
    // level: the prefix "home/+" gives "home/+/#", a valid filter but not a fixed start of topics.
    // The filter test still catches a null character and a prefix that is too long.
    if (prefix.contains(QLatin1Char('+')) || prefix.contains(QLatin1Char('#'))
        || !isValidTopicFilter(prefix + QStringLiteral("/#"))) {
        setStatus(tr("The discovery prefix %1 cannot contain + or #: it is the start of the topics, "
                     "homeassistant by default.").arg(prefix), true);
        m_prefix->setFocus();
        return;
    }
    // The prefilled user and password go along only when the probe address counts as the same
    // broker as the server address. Once the user has typed either of them, they are sent to
    // whatever address is probed. Otherwise both stay empty.
    if (m_credentialsEdited || isSameBrokerHost(broker.host, m_serverHost->text(), currentServerHost())) {
        broker.user = m_serverUser->text();
        broker.password = m_serverPassword->text();
    }
    // Must be in place before start(), as the message handler writes into the current state.
    // Entities of an earlier search would otherwise mix with the new ones.
    m_state = std::make_unique<State>(m_prefix->text());
    m_entities.clear();
    m_entityList->clear();
    m_entityList->hide();
    m_labelError->hide();
    // With the tree empty this disables Import until a new row is checked.
    updateImportButton();
    // Stays disabled until onSearchFinished, so that no second search replaces m_state before the
    // first result is shown. eventFilter looks at the same flag for the Enter key.
    m_searchButton->setEnabled(false);
    setStatus(tr("Connecting to %1:%2...").arg(broker.host).arg(broker.port), false);
    m_listener->start(broker, topicFilters(m_state->prefix), listenMs, answerMs);
}

// Runs for a failed search too: what arrived before the failure is listed, and the error is then
// followed by a note saying so. The text is chosen after the entities are built, because it
// depends on whether there are any.
void DialogHomeAssistantMqtt::onSearchFinished(const QString &error)
{
    m_searchButton->setEnabled(true);
    m_entities = entities(*m_state);
    fillEntityList();
    QString text;
    if (!error.isEmpty())
        text = m_entities.isEmpty() ? error : tr("%1 What was read before is listed.").arg(error);
    else if (!m_entities.isEmpty())
        text = tr("Entities found: %1. Check the ones to import.").arg(m_entities.size());
    else
        text = tr("No Home Assistant discovery config under %1/ on this broker. Check the discovery prefix, "
                  "and that the devices have discovery on.").arg(m_state->prefix);
    if (!m_state->badConfigTopics.isEmpty())
        text += QLatin1Char(' ') + tr("Discovery configs that could not be read: %1.").arg(m_state->badConfigTopics.size());
    // An empty result is shown in the error style even when the listener ended without an error.
    setStatus(text, !error.isEmpty() || m_entities.isEmpty());
    emit searchFinished();
}

// Rebuilds the tree from m_entities, with one group per run of equal device ids and one row per
// entity. Rows that cannot be imported or are already in the project are listed without a check
// box, so the user sees why they are not offered.
void DialogHomeAssistantMqtt::fillEntityList()
{
    // Without the blocker, changes to the items would call updateImportButton, which walks the
    // tree while it is being built. No refresh is missed: new rows start unchecked, and search()
    // has already disabled the button.
    const QSignalBlocker blocker(m_entityList);
    m_entityList->clear();
    if (m_entities.isEmpty()) {
        m_entityList->hide();
        return;
    }
    const QSet<QString> used = usedTopicKeys();
    // The check for what is already in the project uses the server's broker as typed at this
    // moment; later edits of those fields do not update the rows.
    const MqttBroker broker = serverBroker();
    const QBrush grey = palette().brush(QPalette::Disabled, QPalette::Text);
    QTreeWidgetItem *group = nullptr;
    QString groupId;
    for (int i = 0; i < m_entities.size(); ++i) {
        const Entity &entity = m_entities.at(i);
        // A new group starts when the id differs from the previous entity's, so a device's
        // entities must be adjacent to share one: ids A, A, B give two groups, but A, B, A give
        // three. The null test covers a first entity whose id is empty, which would equal the
        // initial groupId.
        if (!group || entity.deviceId != groupId) {
            group = new QTreeWidgetItem(m_entityList);
            group->setText(0, entity.deviceName.isEmpty() ? entity.deviceId : entity.deviceName);
            QFont bold = group->font(0);
            bold.setWeight(QFont::Bold);
            group->setFont(0, bold);
            // Without a check box at first; the group gets one below as soon as it holds a row
            // that can be imported.
            group->setFlags(Qt::ItemIsEnabled);
            group->setExpanded(true);
            groupId = entity.deviceId;
        }
        const Preview view = preview(entity, m_templates);
        const bool known = view.reason.isEmpty() && used.contains(entityTopicKey(entity, broker));
        auto *row = new QTreeWidgetItem(group);
        row->setText(0, entityLabel(entity));
        row->setText(1, entity.component);
        row->setText(2, view.target);
        row->setData(0, kEntityIndexRole, i);
        // Shows the part of the key before the first #: "abc#1" gives "abc".
        row->setToolTip(0, entity.key.section(QLatin1Char('#'), 0, 0));
        QString status;
        // The first match wins: a reason against importing hides that the entity is known, and
        // both hide its availability. An availability other than 1 or 2 leaves the cell empty.
        if (!view.reason.isEmpty())
            status = tr("not imported: %1").arg(view.reason);
        else if (known)
            status = tr("already in the project");
        else if (entity.availability == 2)
            status = tr("offline");
        else if (entity.availability == 1)
            status = tr("online");
        row->setText(3, status);
        row->setToolTip(3, status);
        if (!view.reason.isEmpty() || known) {
            row->setFlags(Qt::ItemIsEnabled);
        } else {
            row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
            row->setCheckState(0, Qt::Unchecked);
            // Auto-tristate links the group and its rows: ticking the group ticks the rows that
            // have a check box, and a partly ticked group shows the middle state. Rows without a
            // check box are not affected.
            group->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsAutoTristate);
            group->setCheckState(0, Qt::Unchecked);
        }
        // An offline entity is greyed as well but keeps its check box, so it can still be
        // imported.
        if (!view.reason.isEmpty() || known || entity.availability == 2) {
            for (int column = 0; column < 4; ++column)
                row->setForeground(column, grey);
        }
    }
    m_entityList->show();
}

// Collects copies in the order of the tree. Group rows are never taken themselves; a ticked group
// counts through its rows. The index is tested against m_entities before it is used.
QList<Entity> DialogHomeAssistantMqtt::checkedEntities() const
{
    QList<Entity> out;
    for (int g = 0; g < m_entityList->topLevelItemCount(); ++g) {
        const QTreeWidgetItem *group = m_entityList->topLevelItem(g);
        for (int c = 0; c < group->childCount(); ++c) {
            const QTreeWidgetItem *row = group->child(c);
            if (!(row->flags() & Qt::ItemIsUserCheckable) || row->checkState(0) != Qt::Checked)
                continue;
            const int index = row->data(0, kEntityIndexRole).toInt();
            if (index >= 0 && index < m_entities.size())
                out << m_entities.at(index);
        }
    }
    return out;
}

void DialogHomeAssistantMqtt::updateImportButton()
{
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!checkedEntities().isEmpty() && selectedRoom());
}

// Tests the selection again instead of relying on the button's state. The import is given the
// server's broker, not the probe address used for the search.
void DialogHomeAssistantMqtt::importChecked()
{
    const QList<Entity> checked = checkedEntities();
    Havrel::Room *room = selectedRoom();
    if (checked.isEmpty() || !room)
        return;
    m_result = import(checked, m_templates, serverBroker(), room);
    // Stores the prefix of the search that found these entities, not the field's text, which may
    // have been edited since. It is stored even when the import below turns out to be empty.
    AppSettings::instance()->setValue(kPrefixKey, m_state->prefix);
    // If nothing at all was created, the dialog stays open and shows the report, which the next
    // search() hides again. A partial result closes it as accepted, with the report kept in
    // m_result.
    if (m_result.ios.isEmpty() && m_result.devices.isEmpty()) {
        m_labelError->setText(m_result.report.join(QLatin1Char('\n')));
        m_labelError->show();
        return;
    }
    accept();
}

// Enter in the address or prefix field starts a search. The key is consumed even while a search is
// running; passed on, it would reach the dialog, where Enter presses the default button.
bool DialogHomeAssistantMqtt::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_probeHost || watched == m_prefix) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (m_searchButton->isEnabled())
                search();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

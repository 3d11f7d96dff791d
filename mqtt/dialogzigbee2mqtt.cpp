/*
 * Connects to a broker, shows the device list it publishes as a tree, and turns the chosen row
 * into IO params. The Connect button starts a listener whose signals drive the rest: acceptance
 * saves the broker, listening turns the button into Disconnect, a message rebuilds the tree, and
 * the end restores the fields. The tree items carry the JSON of their device or expose, so
 * accepting the dialog needs no second lookup. A list loaded from a file takes the same path as
 * one from the broker.
 */
#include "dialogzigbee2mqtt.h"
#include "ui_dialogzigbee2mqtt.h"

#include "widgets/qanimationlabel.h"
#include "widgets/uiprompt.h"
#include "model/endpoints.h"
#include "mqtt/core/mqttbroker.h"
#include "mqtt/core/mqttlistener.h"
#include "mqtt/core/zigbee2mqtt.h"

#include <QFile>
#include <QInputDialog>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTimer>
#include <QtDebug>

namespace {

// What it did, off in a normal run: QT_LOGGING_RULES="havrel.zigbee2mqtt.debug=true" shows it.
Q_LOGGING_CATEGORY(lcTrace, "havrel.zigbee2mqtt", QtInfoMsg)

// Listen until the user disconnects; the broker has this long to answer.
constexpr int kAnswerMs = 10000;

// Gives an empty host when no endpoint is configured, which leaves the field blank for the user to
// fill in.
QString defaultBrokerHost()
{
    return Endpoints::host(Endpoints::MqttZigbeeBrokerHost).value_or(QString());
}

} // namespace

DialogZigbee2mqtt::DialogZigbee2mqtt(QWidget *parent)
    : QDialog(parent)
    , m_form(std::make_unique<Ui::DialogZigbee2mqtt>())
{
    m_form->setupUi(this);
    // Set before the saved port is filled in: a spin box clamps to its range, and Qt's default
    // maximum of 99 would turn 1883 into 99.
    m_form->spinBoxPort->setRange(1, 65535);

    m_listener = new MqttListener(this);
    connect(m_listener, &MqttListener::connected, this, &DialogZigbee2mqtt::brokerAccepted);
    connect(m_listener, &MqttListener::listening, this, &DialogZigbee2mqtt::listening);
    connect(m_listener, &MqttListener::finished, this, &DialogZigbee2mqtt::listenerFinished);
    connect(m_listener, &MqttListener::message, this, [this](const QString &topic, const QByteArray &payload) {
        // Other topics are dropped here, since messageReceived() replaces the whole tree with
        // whatever it is given.
        if (topic == Zigbee2mqtt::devicesTopic())
            messageReceived(payload);
    });

    const MqttBroker saved = loadSavedMqttBroker(defaultBrokerHost());
    m_form->spinBoxPort->setValue(saved.port);
    m_form->lineEditHost->setText(saved.host);
    m_form->lineEditUsername->setText(saved.user);
    m_form->lineEditPassword->setText(saved.password);

    m_form->treeDevices->setModel(&m_model);
    m_form->treeDevices->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_form->pushButtonLoadDemo->hide();
}

DialogZigbee2mqtt::~DialogZigbee2mqtt()
{
    // The view goes with the form after the model member: detach it first.
    m_form->treeDevices->setModel(nullptr);
}

void DialogZigbee2mqtt::on_pushButtonConnect_clicked()
{
    // The one button has two jobs: with a session under way, a click ends it. showIdle() may run
    // again if the listener also reports its end, which changes nothing the second time.
    if (m_listener->state() != MqttListener::Idle) {
        m_listener->stop();
        showIdle();
        return;
    }
    // The fields stay locked for the whole session, so brokerAccepted() can read them again and
    // still get the values that were used to connect.
    setFieldsEnabled(false);
    stopAnimation();
    m_animation = new QAnimationLabel(QStringLiteral(":/img/loader.gif"), this);
    m_form->verticalLayoutConnect->addWidget(m_animation, 0, Qt::AlignCenter);
    m_animation->start();
    // Disabled before start(), so that a failure reported from within that call can still enable
    // it again. Until the listener reports listening or finished, the button cannot be clicked.
    m_form->pushButtonConnect->setEnabled(false);

    MqttListener::BrokerInfo broker;
    broker.host = m_form->lineEditHost->text();
    // The cast loses nothing, because the spin box holds 1 to 65535.
    broker.port = quint16(m_form->spinBoxPort->value());
    broker.user = m_form->lineEditUsername->text();
    broker.password = m_form->lineEditPassword->text();
    // The listening time of 0 means no limit; only the wait for an answer is bounded.
    m_listener->start(broker, {Zigbee2mqtt::devicesTopic()}, 0, kAnswerMs);
}

void DialogZigbee2mqtt::on_pushButtonLoadDemo_clicked()
{
    const QString path = UiPrompt::openFileName(this, tr("Open zigbee2mqtt json file"), QString(),
                                                tr("JSON files (*.*)"));
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        UiPrompt::critical(this, tr("Error"), tr("Could not open json file"));
        return;
    }
    messageReceived(file.readAll());
}

void DialogZigbee2mqtt::on_buttonBox_accepted()
{
    // Asks for column 0 because the Name cell is the one that carries ExposeRole; the type and
    // description cells hold text only.
    const QModelIndexList rows = m_form->treeDevices->selectionModel()->selectedRows(0);
    if (rows.size() != 1) {
        UiPrompt::warning(this, tr("Error"), tr("Please select a device"));
        return;
    }
    QStandardItem *item = m_model.itemFromIndex(rows.first());
    // A top-level QStandardItem has no parent, so a null here means that a device row was selected
    // instead of one of its exposes.
    QStandardItem *deviceItem = item ? item->parent() : nullptr;
    if (!deviceItem) {
        UiPrompt::warning(this, tr("Error"), tr("Please select a parameter from a device, not the full device item"));
        return;
    }
    qCDebug(lcTrace).noquote() << "Selected item: " + item->text();
    qCDebug(lcTrace).noquote() << "Parent item: " + deviceItem->text();

    const QJsonObject expose = item->data(ExposeRole).toJsonObject();
    const QJsonObject device = deviceItem->data(DeviceRole).toJsonObject();
    // Each choice starts afresh, so no key of an earlier, cancelled choice stays.
    m_params.clear();
    // The broker written into the params is the saved one, not the text now in the fields. Fields
    // edited after the last accepted connection therefore have no effect on the IO.
    Zigbee2mqtt::writeIOParams(m_params, device, expose,
                               loadSavedMqttBroker(defaultBrokerHost()));
    // Cancelling the chooser returns without accept(), so the dialog stays open for another
    // choice.
    if (Zigbee2mqtt::needsValue(expose)) {
        const QStringList values = Zigbee2mqtt::exposeValues(expose);
        QInputDialog chooser(this);
        chooser.setObjectName(QStringLiteral("valueChooser"));
        chooser.setWindowTitle(tr("Choose"));
        chooser.setLabelText(tr("Select action from device:"));
        chooser.setInputMode(QInputDialog::TextInput);
        chooser.setComboBoxItems(values);
        chooser.setComboBoxEditable(false);
        // value(0) yields an empty string for an empty list, where at(0) would be out of range.
        chooser.setTextValue(values.value(0));
        if (UiPrompt::exec(&chooser) != QDialog::Accepted)
            return;
        // Added only for exposes that need a value. Choosing "double" from "single" and "double"
        // stores on_value as "double"; an expose without listed values stores an empty string.
        m_params.add("on_value", values.isEmpty() ? std::string() : chooser.textValue().toStdString());
    }
    accept();
}

// Saves the broker once it has accepted the connection, so a mistyped host or password never
// replaces settings that worked.
void DialogZigbee2mqtt::brokerAccepted()
{
    MqttBroker broker;
    broker.host = m_form->lineEditHost->text();
    broker.port = m_form->spinBoxPort->value();
    broker.user = m_form->lineEditUsername->text();
    broker.password = m_form->lineEditPassword->text();
    saveMqttBroker(broker);
}

void DialogZigbee2mqtt::listening()
{
    m_form->pushButtonConnect->setText(tr("Disconnect"));
    m_form->pushButtonConnect->setEnabled(true);
    stopAnimation();
}

// An empty error is a normal end and shows no box.
void DialogZigbee2mqtt::listenerFinished(const QString &error)
{
    showIdle();
    if (error.isEmpty())
        return;
    // The session may end inside the socket's own signal; the box waits until that
    // call has returned rather than running a modal loop within it.
    QTimer::singleShot(0, this, [this, error] { UiPrompt::critical(this, tr("Error"), error); });
}

// Replaces the tree rather than merging into it, so a repeated device list gives no duplicates;
// the current selection is lost. A message that lists no devices leaves the tree empty.
void DialogZigbee2mqtt::messageReceived(const QByteArray &message)
{
    const QList<QJsonObject> devices = Zigbee2mqtt::listedDevices(message);
    m_model.clear();
    // clear() drops the header labels along with the rows, so they have to be set again each time.
    m_model.setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Type"), QStringLiteral("Description")});
    for (const QJsonObject &device : devices)
        addDevice(device);
}

void DialogZigbee2mqtt::showIdle()
{
    setFieldsEnabled(true);
    m_form->pushButtonConnect->setText(tr("Connect"));
    m_form->pushButtonConnect->setEnabled(true);
    stopAnimation();
}

// Builds one device row with a child row per expose. The model owns the items once the device item
// is appended.
void DialogZigbee2mqtt::addDevice(const QJsonObject &device)
{
    auto *deviceItem = new QStandardItem(Zigbee2mqtt::deviceText(device));
    deviceItem->setData(device, DeviceRole);
    deviceItem->setEditable(false);
    for (const QJsonObject &expose : Zigbee2mqtt::exposes(device)) {
        auto *name = new QStandardItem(Zigbee2mqtt::exposeName(expose));
        name->setData(expose, ExposeRole);
        auto *type = new QStandardItem(Zigbee2mqtt::exposeTypeText(expose));
        auto *description = new QStandardItem(Zigbee2mqtt::exposeDescription(expose));
        for (QStandardItem *cell : {name, type, description})
            cell->setEditable(false);
        deviceItem->appendRow({name, type, description});
    }
    // Appended before the span is set: until the item is in the model, row() gives -1 and the view
    // has no row to span.
    m_model.appendRow(deviceItem);
    m_form->treeDevices->setFirstColumnSpanned(deviceItem->row(), QModelIndex(), true);
}

void DialogZigbee2mqtt::setFieldsEnabled(bool enabled)
{
    m_form->lineEditHost->setEnabled(enabled);
    m_form->spinBoxPort->setEnabled(enabled);
    m_form->lineEditUsername->setEnabled(enabled);
    m_form->lineEditPassword->setEnabled(enabled);
}

// Can be called at any time. The QPointer turns null when the label is deleted, so a second call
// returns at once.
void DialogZigbee2mqtt::stopAnimation()
{
    if (!m_animation)
        return;
    m_animation->stop();
    delete m_animation;
}

/*
 * Drives the Zigbee2mqtt dialog as a user would: a device list arrives, a row is selected, OK is
 * pressed and the Params of the new IO are compared. Most tests hand the list straight to
 * messageReceived; the connection tests use local mosquitto brokers instead. Prompts and child
 * dialogs open inside the call that triggers them, so their answers are queued before that call.
 * The broker settings are shared through AppSettings and cleared before every test, which keeps
 * the tests independent.
 */
#include "mqtt/dialogzigbee2mqtt.h"

#include "widgets/qanimationlabel.h"
#include "common/scriptedprompts.h"
#include "editor/dialogopeners.h"
#include "iodialogs/dialogtesthelpers.h"
#include "model/appsettings.h"
#include "mqtt/core/mqttbroker.h"
#include "mqtt/core/mqttlistener.h"
#include "peers/mosquittorunner.h"

#include <QtTest>

#include <QDialogButtonBox>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTcpServer>
#include <QTreeView>

namespace {

const QString kFixture = QStringLiteral(HAVREL_FIXTURES_DIR "/mqtt/zigbee2mqtt-devices.json");

QByteArray fixture()
{
    QFile file(kFixture);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString param(const Params &params, const char *key)
{
    return QString::fromStdString(params.get(key));
}

// Selects the expose row (or the device row when expose is -1) of the device whose
// row text starts with deviceStart.
bool select(DialogZigbee2mqtt &dialog, const QString &deviceStart, int expose)
{
    QStandardItemModel *model = dialog.model();
    // The first device that matches wins, so deviceStart has to be unambiguous.
    for (int row = 0; row < model->rowCount(); ++row) {
        QStandardItem *device = model->item(row);
        if (!device->text().startsWith(deviceStart))
            continue;
        // expose is a child row that the device must have, since child() returns null for a row
        // that does not exist.
        const QModelIndex index = expose < 0 ? device->index() : device->child(expose)->index();
        auto *tree = child<QTreeView>(dialog, "treeDevices");
        // Selecting by rows covers all columns, and clearing first leaves just one selected row.
        tree->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return true;
    }
    return false;
}

// With the keys gone the dialog falls back to its defaults, which fieldsFromTheSettings checks.
void clearSettings()
{
    for (const char *key : {"havrel/mqtt_broker_host", "havrel/mqtt_broker_port", "havrel/mqtt_broker_user",
                            "havrel/mqtt_broker_pass"})
        AppSettings::instance()->settings().remove(QLatin1String(key));
}

// Port 0 lets the system choose a free port. The server closes when probe is destroyed on return,
// so nothing listens on the number handed back.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

class TestDialogZigbee2mqtt : public QObject
{
    Q_OBJECT

private:
    // Started without accounts: it takes any user and password, which listsTheGatewaysDevices
    // relies on.
    MosquittoRunner m_broker;
    // Knows only the user zig with the password "right", so that a login can be refused.
    MosquittoRunner m_locked;

    void fillBroker(DialogZigbee2mqtt &dialog, quint16 port, const QString &user = QString(),
                    const QString &password = QString())
    {
        child<QLineEdit>(dialog, "lineEditHost")->setText("127.0.0.1");
        child<QSpinBox>(dialog, "spinBoxPort")->setValue(port);
        child<QLineEdit>(dialog, "lineEditUsername")->setText(user);
        child<QLineEdit>(dialog, "lineEditPassword")->setText(password);
    }

    bool fieldsEnabled(DialogZigbee2mqtt &dialog)
    {
        return child<QLineEdit>(dialog, "lineEditHost")->isEnabled() && child<QSpinBox>(dialog, "spinBoxPort")->isEnabled()
               && child<QLineEdit>(dialog, "lineEditUsername")->isEnabled()
               && child<QLineEdit>(dialog, "lineEditPassword")->isEnabled();
    }

private slots:
    // Runs once, so both brokers serve all the tests. If one does not start, the run ends here
    // with its error text.
    void initTestCase()
    {
        ScriptedPrompts::enable();
        QString error;
        QVERIFY2(m_broker.start({}, &error), qPrintable(error));
        QVERIFY2(m_locked.start({{QStringLiteral("zig"), QStringLiteral("right")}}, &error), qPrintable(error));
    }

    // Runs before each test and each data row, so a saved broker or a queued answer cannot leak
    // into the next.
    void init()
    {
        UiPrompt::reset();
        clearSettings();
    }

    void cleanup()
    {
        // An answer left over means that an expected prompt never opened, which must fail the
        // test. A failed compare returns before the reset below, but init resets again.
        QCOMPARE(UiPrompt::pendingAnswers(), 0);
        UiPrompt::reset();
    }

    void fieldsFromTheSettings()
    {
        {
            // The block destroys this dialog before the settings change; the second dialog then
            // has to pick up the saved values.
            DialogZigbee2mqtt dialog;
            QCOMPARE(child<QLineEdit>(dialog, "lineEditHost")->text(), QString("192.168.0.10"));
            auto *port = child<QSpinBox>(dialog, "spinBoxPort");
            QCOMPARE(port->value(), 1883);
            QCOMPARE(child<QLineEdit>(dialog, "lineEditUsername")->text(), QString());
            QCOMPARE(child<QLineEdit>(dialog, "lineEditPassword")->echoMode(), QLineEdit::Password);
            QVERIFY(child<QPushButton>(dialog, "pushButtonLoadDemo")->isHidden());
            QCOMPARE(dialog.model()->rowCount(), 0);
            QCOMPARE(dialog.model()->columnCount(), 0);
            // The range is 1 to 65535 and setValue clamps: 0 becomes 1 and 70000 becomes 65535.
            port->setValue(0);
            QCOMPARE(port->value(), 1);
            port->setValue(70000);
            QCOMPARE(port->value(), 65535);
        }
        MqttBroker saved;
        saved.host = "broker.lan";
        saved.port = 1999;
        saved.user = "me";
        saved.password = "s3cret";
        saveMqttBroker(saved);
        // The raw setting must not be the plain password, yet the dialog has to show s3cret again
        // at the end of this test.
        QVERIFY(AppSettings::instance()->value("havrel/mqtt_broker_pass").toString() != "s3cret");
        DialogZigbee2mqtt dialog;
        QCOMPARE(child<QLineEdit>(dialog, "lineEditHost")->text(), QString("broker.lan"));
        QCOMPARE(child<QSpinBox>(dialog, "spinBoxPort")->value(), 1999);
        QCOMPARE(child<QLineEdit>(dialog, "lineEditUsername")->text(), QString("me"));
        QCOMPARE(child<QLineEdit>(dialog, "lineEditPassword")->text(), QString("s3cret"));
    }

    void treeOfDevices()
    {
        DialogZigbee2mqtt dialog;
        dialog.messageReceived(fixture());
        QStandardItemModel *model = dialog.model();
        QCOMPARE(model->columnCount(), 3);
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QString("Name"));
        QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QString("Description"));
        QCOMPARE(model->rowCount(), 9);
        auto *tree = child<QTreeView>(dialog, "treeDevices");
        QStandardItem *plug = model->item(1);
        // A device row reads friendly name, then vendor and description in brackets. It spans all
        // columns, while its child rows use the three columns for name, kind and description.
        QCOMPARE(plug->text(), QString("hall/plug [Acme - Smart plug with metering]"));
        QVERIFY(tree->isFirstColumnSpanned(1, QModelIndex()));
        QCOMPARE(plug->data(DialogZigbee2mqtt::DeviceRole).toJsonObject().value("friendly_name").toString(),
                 QString("hall/plug"));
        QCOMPARE(plug->rowCount(), 4);
        const QStringList row0{plug->child(0, 0)->text(), plug->child(0, 1)->text(), plug->child(0, 2)->text()};
        QCOMPARE(row0, (QStringList{"State", "Light output", ""}));
        const QStringList row1{plug->child(1, 0)->text(), plug->child(1, 1)->text(), plug->child(1, 2)->text()};
        QCOMPARE(row1, (QStringList{"Power", "Numeric Sensor", "Instantaneous measured power"}));
        // Rows keep their JSON object in a role, so details that no column shows, such as the
        // unit, can still be read.
        QCOMPARE(plug->child(1)->data(DialogZigbee2mqtt::ExposeRole).toJsonObject().value("unit").toString(),
                 QString("W"));
        QVERIFY(!plug->child(1, 1)->isEditable());
        QCOMPARE(model->item(2)->child(0, 1)->text(), QString("RGB"));
        QCOMPARE(model->item(3)->child(0, 1)->text(), QString("Dimmer"));
        QCOMPARE(model->item(3)->child(1, 1)->text(), QString());
        QCOMPARE(model->item(0)->rowCount(), 0); // no definition

        // A second list replaces the first; one that is not JSON leaves the headers only.
        dialog.messageReceived(R"([{"friendly_name":"solo","definition":{"vendor":"V","description":"D","exposes":[]}}])");
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->item(0)->text(), QString("solo [V - D]"));
        // The parser logs three lines: the error, the text and a caret under the position. The
        // expectations must be set before the call, and each fails the test if its line does not
        // come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^JSON parse error"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[\\{$"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^-+\\^$"));
        dialog.messageReceived("[{");
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(model->columnCount(), 3);
    }

    void okRefusesWhatIsNotAnExpose()
    {
        DialogZigbee2mqtt dialog;
        dialog.messageReceived(fixture());
        // Without a selection OK only warns. The text is registered first because the prompt opens
        // inside pressOk.
        ScriptedPrompts::expect("Please select a device");
        pressOk(dialog);
        QCOMPARE(UiPrompt::lastRecord().title, QString("Error"));
        QCOMPARE(UiPrompt::lastRecord().icon, QMessageBox::Warning);
        QVERIFY(select(dialog, "hall/plug", -1));
        ScriptedPrompts::expect("Please select a parameter from a device, not the full device item");
        pressOk(dialog);
        // Rejected is also the result of a dialog that was never closed, so this shows that
        // neither press accepted it.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.getParams().empty());
    }

    void okGivesTheIOFromTheSavedBroker()
    {
        MqttBroker saved;
        saved.host = "10.4.4.4";
        saved.port = 1884;
        saved.user = "zig";
        saved.password = "pw";
        saveMqttBroker(saved);
        DialogZigbee2mqtt dialog;
        dialog.messageReceived(fixture());
        // Fields typed since the broker last accepted them are not what the IO gets.
        child<QLineEdit>(dialog, "lineEditHost")->setText("typed.lan");
        QVERIFY(select(dialog, "bathroom", 1));
        pressOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const Params params = dialog.getParams();
        // The type and style follow from the selected expose; host, port, user and password come
        // from the saved broker, so typed.lan must not appear.
        QCOMPARE(param(params, "type"), QString("MqttInputAnalog"));
        QCOMPARE(param(params, "io_style"), QString("humidity"));
        QCOMPARE(param(params, "host"), QString("10.4.4.4"));
        QCOMPARE(param(params, "port"), QString("1884"));
        QCOMPARE(param(params, "user"), QString("zig"));
        QCOMPARE(param(params, "password"), QString("pw"));
    }

    void valueChooser()
    {
        DialogZigbee2mqtt dialog;
        dialog.messageReceived(fixture());
        QVERIFY(select(dialog, "wall button", 0));
        QStringList listed;
        // The lambda runs while pressOk waits for the chooser, so listed is filled before the
        // compares below.
        UiPrompt::queueDialog([&](QDialog *d) {
            auto *chooser = qobject_cast<QInputDialog *>(d);
            if (!chooser)
                return int(QDialog::Rejected);
            listed = chooser->comboBoxItems();
            // Title, label and preselected value go into one front entry, so a single compare
            // covers them and the choices. Here "single", the first choice, is preselected.
            listed.prepend(chooser->windowTitle() + "|" + chooser->labelText() + "|" + chooser->textValue());
            chooser->setTextValue("double");
            return int(QDialog::Accepted);
        });
        pressOk(dialog);
        QCOMPARE(listed, (QStringList{"Choose|Select action from device:|single", "single", "double", "long"}));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(param(dialog.getParams(), "on_value"), QString("double"));
        QCOMPARE(param(dialog.getParams(), "type"), QString("MqttInputSwitch"));
    }

    void cancelledChooserKeepsTheDialogOpen()
    {
        DialogZigbee2mqtt dialog;
        // The dialog must be shown, or isVisible would be false whether or not OK had closed it.
        dialog.show();
        dialog.messageReceived(fixture());
        QVERIFY(select(dialog, "wall button", 1)); // binary without values
        UiPrompt::queueResult(QDialog::Rejected);
        pressOk(dialog);
        QVERIFY(dialog.isVisible());
        // The path is stored before the chooser opens, so a cancel leaves it behind without an
        // on_value. Params are therefore complete only after Accepted.
        QCOMPARE(param(dialog.getParams(), "path"), QString("contact"));
        QVERIFY(!dialog.getParams().exists("on_value"));
        // The next choice starts afresh: the colour light carries no path of the binary.
        QVERIFY(select(dialog, "kitchen bulb", 0));
        pressOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(param(dialog.getParams(), "type"), QString("MqttOutputLightRGB"));
        QVERIFY(!dialog.getParams().exists("path"));

        DialogZigbee2mqtt again;
        again.messageReceived(fixture());
        QVERIFY(select(again, "wall button", 1));
        // Accepting without typing stores an empty on_value; exists tells that apart from a key
        // never written, as after the cancel.
        UiPrompt::queueResult(QDialog::Accepted);
        pressOk(again);
        QCOMPARE(again.result(), int(QDialog::Accepted));
        QVERIFY(again.getParams().exists("on_value"));
        QCOMPARE(param(again.getParams(), "on_value"), QString());
    }

    void demoFile()
    {
        DialogZigbee2mqtt dialog;
        UiPrompt::queuePath(kFixture);
        // The button is hidden, so the slot is called by name through the meta-object; in the same
        // thread this runs at once.
        QMetaObject::invokeMethod(&dialog, "on_pushButtonLoadDemo_clicked");
        QCOMPARE(UiPrompt::lastRecord().text, QString("Open zigbee2mqtt json file"));
        QCOMPARE(dialog.model()->rowCount(), 9);
        // A cancelled file choice ends in an error prompt and keeps the nine rows already shown.
        UiPrompt::queueCancel();
        ScriptedPrompts::expect("Could not open json file");
        QMetaObject::invokeMethod(&dialog, "on_pushButtonLoadDemo_clicked");
        QCOMPARE(dialog.model()->rowCount(), 9);
    }

    void editorPageOpensIt()
    {
        QVERIFY(DialogOpeners::instance().has("DialogZigbee2mqtt"));
        UiPrompt::queueDialog([](QDialog *d) {
            auto *dialog = qobject_cast<DialogZigbee2mqtt *>(d);
            // The opener has to create the dialog without a parent. Rejecting here makes the
            // accepted check below fail.
            if (!dialog || dialog->parent())
                return int(QDialog::Rejected);
            dialog->messageReceived(fixture());
            select(*dialog, "front door", 0);
            pressOk(*dialog);
            return dialog->result();
        });
        DialogOutcome outcome = openDialog("DialogZigbee2mqtt");
        QVERIFY(outcome.accepted);
        QCOMPARE(param(outcome.params, "type"), QString("MqttOutputLight"));
        QCOMPARE(param(outcome.params, "on_value"), QString("LOCK"));

        // A cancelled dialog must hand over empty params, so nothing of the earlier outcome may
        // remain.
        UiPrompt::queueResult(QDialog::Rejected);
        outcome = openDialog("DialogZigbee2mqtt");
        QVERIFY(!outcome.accepted);
        QVERIFY(outcome.params.empty());
    }

    // Against mosquitto: the retained list is shown, a new one replaces it, Disconnect
    // is silent, and the broker that accepted is remembered.
    void listsTheGatewaysDevices()
    {
        QString error;
        // A retained message reaches the dialog although it subscribes later. The info message
        // under the same prefix must not be taken for a device list, or the nine rows would not
        // appear.
        QVERIFY2(m_broker.publish("zigbee2mqtt/bridge/devices", fixture(), true, {}, {}, &error), qPrintable(error));
        QVERIFY2(m_broker.publish("zigbee2mqtt/bridge/info", "{\"version\":\"1\"}", true, {}, {}, &error),
                 qPrintable(error));
        DialogZigbee2mqtt dialog;
        fillBroker(dialog, m_broker.port(), "anyone", "pw");
        auto *connectButton = child<QPushButton>(dialog, "pushButtonConnect");
        connectButton->click();
        // Checked before the event loop runs again, so this is the state that click itself sets:
        // input locked and one animation while connecting.
        QVERIFY(!fieldsEnabled(dialog));
        QVERIFY(!connectButton->isEnabled());
        QCOMPARE(dialog.findChildren<QAnimationLabel *>().size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(connectButton->text(), QString("Disconnect"), 8000);
        QVERIFY(connectButton->isEnabled());
        QVERIFY(!fieldsEnabled(dialog));
        QTRY_COMPARE(dialog.findChildren<QAnimationLabel *>().size(), 0);
        const MqttBroker saved = loadSavedMqttBroker();
        QCOMPARE(saved.host, QString("127.0.0.1"));
        QCOMPARE(saved.port, int(m_broker.port()));
        QCOMPARE(saved.user, QString("anyone"));
        QCOMPARE(saved.password, QString("pw"));
        QTRY_COMPARE_WITH_TIMEOUT(dialog.model()->rowCount(), 9, 5000);

        QVERIFY(m_broker.publish("zigbee2mqtt/bridge/devices",
                                 R"([{"friendly_name":"new","definition":{"exposes":[{"type":"numeric","name":"n"}]}}])",
                                 true, {}, {}, &error));
        QTRY_COMPARE_WITH_TIMEOUT(dialog.model()->rowCount(), 1, 5000);
        QCOMPARE(dialog.model()->item(0)->child(0)->text(), QString("n"));

        // The same button now disconnects, and Idle is expected at once, without waiting.
        connectButton->click();
        QCOMPARE(dialog.listener()->state(), int(MqttListener::Idle));
        QCOMPARE(connectButton->text(), QString("Connect"));
        QVERIFY(fieldsEnabled(dialog));
        // Gives a late error prompt time to show up before the history is checked.
        QTest::qWait(100);
        QVERIFY(UiPrompt::history().isEmpty()); // no box for a disconnect
        QCOMPARE(dialog.model()->rowCount(), 1);
        // An empty retained payload makes the broker delete the retained list, so no later
        // subscriber receives it.
        QVERIFY(m_broker.publish("zigbee2mqtt/bridge/devices", QByteArray(), true, {}, {}, &error));
    }

    void failedConnectionsTellAndForgetNothing_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("text");
        // The texts stop at the colon because the port differs from run to run.
        QTest::newRow("nothing listens") << false << "Nothing answers on 127.0.0.1:";
        QTest::newRow("wrong password") << true << "The broker at 127.0.0.1:";
    }

    void failedConnectionsTellAndForgetNothing()
    {
        QFETCH(bool, locked);
        QFETCH(QString, text);
        MqttBroker saved;
        // Saved first so that the last check can show that a failed attempt did not overwrite it
        // with 127.0.0.1.
        saved.host = "kept.lan";
        saveMqttBroker(saved);
        DialogZigbee2mqtt dialog;
        fillBroker(dialog, locked ? m_locked.port() : closedPort(), "zig", "wrong");
        ScriptedPrompts::expect(text);
        child<QPushButton>(dialog, "pushButtonConnect")->click();
        // The failure arrives through the event loop, so it is waited for; afterwards the dialog
        // must be ready for another try.
        QTRY_COMPARE_WITH_TIMEOUT(UiPrompt::history().size(), 1, 8000);
        QCOMPARE(UiPrompt::lastRecord().title, QString("Error"));
        QCOMPARE(UiPrompt::lastRecord().icon, QMessageBox::Critical);
        QVERIFY(fieldsEnabled(dialog));
        QCOMPARE(child<QPushButton>(dialog, "pushButtonConnect")->text(), QString("Connect"));
        QCOMPARE(dialog.findChildren<QAnimationLabel *>().size(), 0);
        QCOMPARE(loadSavedMqttBroker().host, QString("kept.lan"));
    }
};

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestDialogZigbee2mqtt)
#include "tst_dialogzigbee2mqtt.moc"

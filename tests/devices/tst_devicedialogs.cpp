/*
 * Drives the dialogs that create, show and edit a device, and the edit model beneath them, on a
 * small project rebuilt before each test. Templates are loaded once and turned into devices,
 * either through the creation dialog or directly by thermostat(). Widgets are found by object
 * names made of a prefix and the field, role or parameter key, so those names are part of what is
 * tested. Dialog methods are mostly called directly; where the program opens a dialog itself, an
 * answer has to be queued beforehand. After each test the prompt history is checked for unanswered
 * prompts.
 */
#include "common/scriptedprompts.h"
#include "widgets/uiprompt.h"
#include "devices/core/devicetemplates.h"
#include "devices/deviceedit.h"
#include "devices/dialogdeviceinfo.h"
#include "devices/dialogeditdevice.h"
#include "devices/dialognewdevice.h"
#include "editor/dialogopeners.h"
#include "common/testproject.h"
#include "templatefixture.h"
#include "model/idregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QtTest>

using namespace TestProject;

namespace {

using FieldValues = QList<QPair<QString, QVariant>>;

// Sets a field the way the installer would: types, picks or ticks it.
void setField(QWidget *dialog, const QString &name, const QVariant &value)
{
    // A failed check in this helper leaves the helper but not the test that called it: the test is
    // marked as failed and runs on with the field unset.
    QWidget *editor = dialog->findChild<QWidget *>("field_" + name);
    QVERIFY2(editor, qPrintable(name));
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        line->setText(value.toString());
    } else if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // Looks up the stored value, such as an IO id, not the text shown. An IO the chooser does
        // not offer gives -1 and fails here, rather than silently emptying the choice.
        const int index = combo->findData(value.toString());
        QVERIFY2(index >= 0, qPrintable(name + " " + value.toString()));
        combo->setCurrentIndex(index);
    } else if (auto *spin = qobject_cast<QDoubleSpinBox *>(editor)) {
        spin->setValue(value.toDouble());
    } else if (auto *check = qobject_cast<QCheckBox *>(editor)) {
        check->setChecked(value.toBool());
    } else {
        // What is left is a field of several choices, a container with one tick box for each.
        // Boxes not in the list are unticked, so an empty QStringList clears the field.
        for (QCheckBox *box : editor->findChildren<QCheckBox *>())
            box->setChecked(value.toStringList().contains(box->property("choice").toString()));
    }
}

// Flattens the two levels of the tree into texts: "# Device" for a section, "Name | Salon" for a
// row below it. A deeper level would not show up.
QStringList treeRows(QTreeWidget *tree)
{
    QStringList rows;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *section = tree->topLevelItem(i);
        rows << "# " + section->text(0);
        for (int j = 0; j < section->childCount(); ++j)
            rows << section->child(j)->text(0) + " | " + section->child(j)->text(1);
    }
    return rows;
}

} // namespace

// The rooms, IOs and ids are the same for each test, so expected texts can name them outright.
// Living holds a sensor, a humidity input and two relays, Kitchen a third relay to choose from
// another room.
class TestDeviceDialogs : public QObject
{
    Q_OBJECT

    Havrel::Room *living = nullptr;
    Havrel::Room *kitchen = nullptr;
    // Loaded once, in English, and only read after that.
    QJsonArray templates;

    // The device most tests start from: the template's defaults with a name, a sensor and two
    // relays filled in. Its name "Salon" leads to the id "salon", and its own IOs have ids such as
    // "salon_target_temp", which the expected texts rely on.
    Havrel::Device *thermostat()
    {
        Values values = DeviceTemplates::defaults(templateOf("thermostat_heat_cool"), living);
        values["name"] = QString("Salon");
        values["current_temp"] = QString("temp_1");
        values["output_heat"] = QString("relay_1");
        values["output_cool"] = QString("relay_2");
        Havrel::Device *device = DeviceTemplates::apply(templateOf("thermostat_heat_cool"), values, nullptr, {});
        // QVERIFY cannot stand here: it returns without a value, and this function returns a
        // pointer.
        Q_ASSERT(device);
        return device;
    }
    using Values = DeviceTemplates::Values;

    // The leading :: reaches the free function of the fixture; without it the name would find this
    // one-argument member and not compile.
    QJsonObject templateOf(const QString &id) const { return ::templateOf(templates, id); }

private slots:
    void initTestCase()
    {
        templates = DeviceTemplates::load("en");
        // From here on a prompt without a queued answer fails the running test instead of waiting
        // for a click.
        ScriptedPrompts::enable();
    }

    void init()
    {
        clear();
        // Each test takes the same ids again, "temp_1" or "salon" for instance, so those
        // registered by the test before must be forgotten too.
        IdRegistry::instance()->clear();
        UiPrompt::reset();
        living = room("Living", "salon");
        kitchen = room("Kitchen", "cuisine");
        io(living, "WITemp", "temp_1", "Sensor");
        io(living, "WebInputAnalog", "hum_1", "Humidity");
        io(living, "WODigital", "relay_1", "Relay");
        io(living, "WODigital", "relay_2", "Relay two");
        // In the other room on purpose: tests for a device in Living choose it to show that
        // outputs are not limited to the device's own room.
        io(kitchen, "WODigital", "relay_3", "Relay three");
    }

    void cleanup()
    {
        // Runs after each test, so a prompt nobody scripted is reported with its text.
        for (const UiPrompt::Record &record : UiPrompt::history())
            QVERIFY2(record.answered, qPrintable("unscripted prompt: " + record.text));
    }

    void cleanupTestCase() { clear(); }

    // Each row gives the template, the fields to fill in beyond name and room, and the expected
    // number of member IOs and of notes for the installer.
    void createsEachTemplate_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<FieldValues>("fields");
        QTest::addColumn<int>("members");
        QTest::addColumn<int>("notes");
        // The one row that expects a note; it is also the one that names a remote temperature
        // source.
        QTest::newRow("esphome") << "esphome_climate"
            << FieldValues{{"topic_prefix", "clim"}, {"object_id", "ac"}, {"remote_temp_source", "temp_1"}} << 5 << 1;
        QTest::newRow("esphome ir") << "esphome_climate_ir"
            << FieldValues{{"topic_prefix", "ir"}, {"object_id", "ac"}, {"with_current_temp", true}} << 3 << 0;
        QTest::newRow("heat") << "thermostat_heat"
            << FieldValues{{"current_temp", "temp_1"}, {"output_heat", "relay_3"}, {"emitter", "floor"}} << 2 << 0;
        // Four member IOs against two for heating alone. The sensor and the relays are linked, not
        // owned, so they do not count.
        QTest::newRow("heat cool") << "thermostat_heat_cool"
            << FieldValues{{"current_temp", "temp_1"}, {"output_heat", "relay_1"}, {"output_cool", "relay_2"}} << 4 << 0;
        QTest::newRow("floor") << "thermostat_floor_heat_cool"
            << FieldValues{{"current_temp", "temp_1"}, {"humidity", "hum_1"}, {"output_heat", "relay_1"}, {"output_cool", "relay_2"}}
            << 4 << 0;
        // A multiple choice among the fields: the modes not listed get unticked.
        QTest::newRow("zone") << "thermostat_floor_zone"
            << FieldValues{{"current_temp", "temp_1"}, {"output", "relay_1"}, {"modes", QStringList{"off", "heat"}}} << 2 << 0;
    }

    void createsEachTemplate()
    {
        QFETCH(QString, id);
        QFETCH(FieldValues, fields);
        QFETCH(int, members);
        QFETCH(int, notes);
        DialogNewDevice dialog(templates, living);
        QVERIFY(dialog.selectTemplate(id));
        QCOMPARE(dialog.currentTemplate().value("id").toString(), id);
        setField(&dialog, "name", "New one");
        auto *roomBox = dialog.findChild<QComboBox *>("field_room");
        // The dialog was opened for Living, the first room; index 1 is Kitchen. The checks on
        // Kitchen below thus prove that the choice in the form wins over the room passed in.
        roomBox->setCurrentIndex(1);
        for (const auto &field : fields)
            setField(&dialog, field.first, field.second);
        dialog.createDevice();
        // Compared before the result, so that a refused creation shows its reason in the test
        // output.
        QCOMPARE(dialog.findChild<QLabel *>("labelError")->text(), QString());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        Havrel::Device *device = dialog.createdDevice();
        QVERIFY(device);
        QCOMPARE(dialog.createdRoom(), kitchen);
        QCOMPARE(device->param("impl"), dialog.currentTemplate().value("impl").toString().toStdString());
        QCOMPARE(device->param("name"), std::string("New one"));
        QCOMPARE(int(device->members.size()), members);
        QCOMPARE(dialog.notes().size(), notes);
        // A device stands in its room's inputs, like an input IO.
        QVERIFY(kitchen->hasInput(device));
    }

    void formFollowsTheFields()
    {
        DialogNewDevice dialog(templates, living);
        QVERIFY(dialog.selectTemplate("esphome_climate"));
        // An unknown id is refused and leaves the current form in place: the fields looked up next
        // are still those of esphome_climate.
        QVERIFY(!dialog.selectTemplate("no_such"));
        auto *port = dialog.findChild<QDoubleSpinBox *>("field_mqtt_port");
        // A port is a whole number up to 65535, while the temperature step below keeps one decimal
        // and a unit.
        QCOMPARE(port->decimals(), 0);
        QCOMPARE(port->maximum(), 65535.0);
        auto *step = dialog.findChild<QDoubleSpinBox *>("field_temp_step");
        QCOMPARE(step->decimals(), 1);
        QCOMPARE(step->suffix(), QString::fromUtf8(" °C"));
        auto *password = dialog.findChild<QLineEdit *>("field_mqtt_password");
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        password->setText("  secret ");
        dialog.findChild<QLineEdit *>("field_mqtt_user")->setText("  bob ");
        // Blanks may belong to a password and are kept; those around the user name are cut off.
        QCOMPARE(dialog.values().value("mqtt_password").toString(), QString("  secret "));
        QCOMPARE(dialog.values().value("mqtt_user").toString(), QString("bob"));
        QVERIFY(dialog.findChild<QCheckBox *>("field_two_point")->text() == "Two setpoints");
        QVERIFY(dialog.findChild<QLabel *>("hint_modes")->text().endsWith("\nParameter: Modes (modes)"));
        // The dialog is not shown in this test, so isVisible() would be false in any case.
        // isVisibleTo() tells whether the box would show along with the dialog.
        QVERIFY(dialog.discoveryBox()->isVisibleTo(&dialog));

        // The thermostat's form has no broker group, and an IO field no IO fits says so.
        clear();
        living = room("Living", "salon");
        QVERIFY(dialog.selectTemplate("thermostat_heat"));
        QVERIFY(!dialog.discoveryBox()->isVisibleTo(&dialog));
        auto *sensor = dialog.findChild<QComboBox *>("field_current_temp");
        // The new room holds no IO, so the placeholder is the one entry and the hint says what to
        // do about it.
        QCOMPARE(sensor->count(), 1);
        QCOMPARE(sensor->itemText(0), QString("Choose an IO"));
        QVERIFY(dialog.findChild<QLabel *>("hint_current_temp")->text().contains("No IO of this project fits: create it first."));
    }

    void editsCarryAcrossTemplates()
    {
        DialogNewDevice dialog(templates, living);
        QVERIFY(dialog.selectTemplate("esphome_climate"));
        // A QPointer turns null when its widget is deleted, which lets the test see that the old
        // form is really gone and not just hidden.
        QPointer<QWidget> oldForm = dialog.findChild<QWidget *>("templateForm");
        setField(&dialog, "name", "Typed");
        setField(&dialog, "temp_min", 18.0);
        QVERIFY(dialog.selectTemplate("thermostat_heat"));
        QVERIFY(oldForm.isNull()); // the replaced form is gone, deleted once
        QCOMPARE(dialog.findChildren<QWidget *>("templateForm").size(), 1);
        QCOMPARE(dialog.findChild<QLineEdit *>("field_name")->text(), QString("Typed"));
        QVERIFY(dialog.selectTemplate("esphome_climate_ir"));
        // The 18 was typed two templates earlier. It must survive the change to thermostat_heat in
        // between, so edits are kept by field name and not just handed from one form to the next.
        QCOMPARE(dialog.findChild<QDoubleSpinBox *>("field_temp_min")->value(), 18.0);
    }

    void failedCreateShowsErrorsAndFocus()
    {
        DialogNewDevice dialog(templates, living);
        dialog.show();
        QVERIFY(dialog.selectTemplate("esphome_climate"));
        setField(&dialog, "name", "Clim");
        setField(&dialog, "modes", QStringList());
        setField(&dialog, "temp_min", 40.0);
        dialog.createDevice();
        auto *error = dialog.findChild<QLabel *>("labelError");
        QVERIFY(!error->isHidden());
        // Four faults are made above: prefix and object id left blank, no mode ticked, and a
        // lowest setpoint of 40 above the highest. They are reported together, one to a line, so
        // that the installer can mend them in one go.
        QCOMPARE(error->text(), QString("ESPHome topic prefix is required.\nClimate object id is required.\n"
                                        "Modes: choose one at least.\n"
                                        "Lowest setpoint must not be above Highest setpoint."));
        QVERIFY(!dialog.createdDevice());
        // The dialog was not closed: Rejected is what QDialog reports as long as nobody has
        // accepted it.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // The focus goes to the field of the first message.
        QCOMPARE(dialog.focusWidget(), dialog.findChild<QWidget *>("field_topic_prefix"));
        setField(&dialog, "topic_prefix", "p");
        setField(&dialog, "object_id", "o");
        dialog.createDevice();
        // With prefix and object id filled in, the modes are the first fault left. The field is a
        // group of boxes that takes no typing itself, so its first box gets the focus.
        QCOMPARE(dialog.focusWidget(), dialog.findChild<QWidget *>("field_modes_off")); // first box of the multi
    }

    void noTemplates()
    {
        DialogNewDevice dialog(QJsonArray(), living);
        QCOMPARE(dialog.findChild<QLabel *>("templateDescription")->text(),
                 QString("No device template is available in this installer."));
        // With nothing to choose, Create must be disabled, as it would have no template to work
        // from.
        for (QPushButton *button : dialog.findChildren<QPushButton *>())
            if (button->text() == "Create")
                QVERIFY(!button->isEnabled());
    }

    void brokerComesFromTheProject()
    {
        // Two IOs agree on one broker, which the dialog takes as the starting values of its MQTT
        // fields.
        io(living, "MqttInputTemp", "m1", "A", {{"host", "10.1.1.5"}, {"port", "1884"}, {"user", "u"}, {"password", "pw"}});
        io(living, "MqttInputTemp", "m2", "B", {{"host", "10.1.1.5"}, {"port", "1884"}, {"user", "u"}, {"password", "pw"}});
        DialogNewDevice dialog(templates, living);
        QVERIFY(dialog.selectTemplate("esphome_climate"));
        QCOMPARE(dialog.values().value("mqtt_host").toString(), QString("10.1.1.5"));
        QCOMPARE(dialog.values().value("mqtt_port").toDouble(), 1884.0);
        QCOMPARE(dialog.discoveryBox()->brokerHost(), QString("10.1.1.5"));
        // Searching the form's broker carries its credentials, another one not
        // until the installer edits them.
        MqttListener::BrokerInfo info = dialog.brokerFromForm("10.1.1.5");
        QCOMPARE(info.port, quint16(1884));
        QCOMPARE(info.user, QString("u"));
        info = dialog.brokerFromForm("10.9.9.9");
        QCOMPARE(info.user, QString());
        QCOMPARE(info.password, QString());
        setField(&dialog, "mqtt_user", "other");
        info = dialog.brokerFromForm("10.9.9.9");
        QCOMPARE(info.user, QString("other"));
        // Editing the user makes the credentials the installer's own, and they go along as a pair:
        // "pw" was not touched but is now sent with "other".
        QCOMPARE(info.password, QString("pw"));
        // An edited host wins over the project's broker on the next template.
        setField(&dialog, "mqtt_host", "10.2.2.2");
        // The search box follows the host field as it is edited.
        QCOMPARE(dialog.discoveryBox()->brokerHost(), QString("10.2.2.2"));
        QVERIFY(dialog.selectTemplate("esphome_climate_ir"));
        QCOMPARE(dialog.values().value("mqtt_host").toString(), QString("10.2.2.2"));
    }

    void chosenClimateFillsTheForm()
    {
        DialogNewDevice dialog(templates, living);
        QVERIFY(dialog.selectTemplate("esphome_climate"));
        EsphomeDiscovery::Climate climate;
        climate.topicPrefix = "node";
        climate.objectId = "ac";
        climate.name = "AC";
        climate.discovered = true;
        // Publishing a low and a high target is what marks a climate with two setpoints, so the
        // form must tick two_point below.
        climate.publishes = {"mode", "target_temperature_low", "target_temperature_high"};
        climate.modes = {"heat", "cool"};
        // Emitted by hand in place of a search, so the test needs no broker.
        emit dialog.discoveryBox()->climateChosen(climate);
        QCOMPARE(dialog.values().value("topic_prefix").toString(), QString("node"));
        QVERIFY(dialog.values().value("two_point").toBool());
        QCOMPARE(dialog.values().value("modes").toStringList(), (QStringList{"heat", "cool"}));
        auto *applied = dialog.discoveryBox()->findChild<QLabel *>("discoveryApplied");
        QVERIFY(!applied->isHidden());
        // The text names the climate by its topic: prefix, "climate", object id.
        QVERIFY(applied->text().startsWith("Form filled in from node/climate/ac. Two setpoints"));
        QVERIFY(dialog.selectTemplate("esphome_climate_ir"));
        QCOMPARE(dialog.values().value("topic_prefix").toString(), QString("node")); // counts as an edit
    }

    void createdNotesDialog()
    {
        // The dialog is created without a parent, so the caller has to delete it.
        std::unique_ptr<QDialog> dialog(showDeviceCreatedNotes("Clim", {"first **bold**", "second"}, nullptr));
        QCOMPARE(dialog->windowTitle(), QString("Device created"));
        QVERIFY(dialog->findChild<QLabel *>()->text().startsWith("Clim is created."));
        const QString shown = dialog->findChild<QTextBrowser *>("notesText")->toPlainText();
        // The notes are Markdown: the plain text of the browser no longer has the asterisks around
        // "bold".
        QVERIFY(shown.contains("first bold") && shown.contains("second"));
    }

    void infoDialogTree()
    {
        Havrel::Device *device = thermostat();
        // Two links for the cases the template does not give: an id that no IO has, and a state IO
        // with a different command IO.
        device->links.push_back({"extra", "ghost", ""});
        device->links.push_back({"cmd", "relay_1", "relay_3"});
        DialogDeviceInfo dialog(device);
        QCOMPARE(dialog.windowTitle(), QString("Device: Salon"));
        const QStringList rows = treeRows(dialog.findChild<QTreeWidget *>("deviceTree"));
        // These five rows come first and in this order; the rest is checked by content alone.
        QCOMPARE(rows.mid(0, 5), QStringList({"# Device", "Id | salon", "Name | Salon", "Family | climate",
                                              "Implementation | thermostat"}));
        QVERIFY(rows.contains("# Parameters"));
        QVERIFY(rows.contains("emitter | heat_pump"));
        QVERIFY(rows.contains("current_temp | Sensor (temp_1)"));
        // A broken link is still listed, with its bare id, so that the installer can see what to
        // repair.
        QVERIFY(rows.contains("extra | ghost (not found)"));
        QVERIFY(rows.contains("cmd | Relay (relay_1), commands: Relay three (relay_3)"));
        QVERIFY(rows.contains("Salon setpoint | InternalInt (salon_target_temp)"));

        Havrel::Device *bare = TestProject::device(living, "misc", "bare", "Bare");
        // Without parameters, links or members their sections are left out, but the Implementation
        // row stays with an empty value.
        DialogDeviceInfo empty(bare);
        QCOMPARE(treeRows(empty.findChild<QTreeWidget *>("deviceTree")),
                 QStringList({"# Device", "Id | bare", "Name | Bare", "Family | misc", "Implementation | "}));
    }

    void editDialogRows()
    {
        Havrel::Device *device = thermostat();
        // A parameter the documentation does not describe: it is shown below as plain text, since
        // there is nothing to choose an editor by.
        device->deviceParams.push_back({"undocumented", "1"});
        DialogEditDevice dialog(device);
        // Own IOs show as texts; sensor and outputs get choosers.
        QVERIFY(qobject_cast<QLabel *>(dialog.findChild<QWidget *>("link_target_temp")));
        auto *heat = dialog.findChild<QComboBox *>("link_output_heat");
        QVERIFY(heat);
        QCOMPARE(heat->currentData().toString(), QString("relay_1"));
        // The first entry stands for no link; other tests pick index 0 to remove one.
        QCOMPARE(heat->itemText(0), QString("None"));
        QVERIFY(dialog.findChild<QWidget *>("param_hysteresis"));
        // The id and impl are the device's identity and get no editor.
        QVERIFY(!dialog.findChild<QWidget *>("param_id"));
        QVERIFY(!dialog.findChild<QWidget *>("param_impl"));
        QVERIFY(!dialog.findChild<QWidget *>("param_heat_levels")); // the climate program's own
        bool undocumented = false;
        for (QLabel *label : dialog.findChildren<QLabel *>())
            undocumented |= label->text() == "undocumented = 1";
        QVERIFY(undocumented);

        // OK with nothing changed writes nothing.
        dialog.acceptEdits();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The dialog closes as accepted, but applied stays false, so the caller can tell an OK
        // with edits from one without.
        QVERIFY(!dialog.applied);
    }

    void editDialogWritesEdits()
    {
        Havrel::Device *device = thermostat();
        // Gives the heating link a separate command IO, to see below what becomes of it when
        // another IO is chosen. Index 5 rests on the order in which the template adds its links.
        device->links[5].commandIo = "relay_3"; // output_heat
        DialogEditDevice dialog(device);
        auto *heat = dialog.findChild<QComboBox *>("link_output_heat");
        heat->setCurrentIndex(heat->findData("relay_3"));
        auto *cool = dialog.findChild<QComboBox *>("link_output_cool");
        cool->setCurrentIndex(0);
        // The blanks are cut off before the value is checked and stored.
        dialog.findChild<QLineEdit *>("param_hysteresis")->setText(" 0.8 ");
        auto *emitter = dialog.findChild<QComboBox *>("param_emitter");
        emitter->setCurrentIndex(emitter->findData("fan_coil"));
        // Emptying an editor removes the parameter; it is not kept with an empty value.
        dialog.findChild<QLineEdit *>("param_min_range")->clear();
        dialog.acceptEdits();
        QVERIFY(dialog.applied);
        const Havrel::DeviceLink *link = DeviceEdit::findLink(device, "output_heat");
        QCOMPARE(link->io, std::string("relay_3"));
        // The old command IO belonged to the replaced choice. Had it stayed, the link would read
        // one IO and command another that the dialog no longer shows.
        QCOMPARE(link->commandIo, std::string());
        // "None" removes the whole link rather than leaving one with an empty IO.
        QVERIFY(!DeviceEdit::findLink(device, "output_cool"));
        const DeviceEdit::Values now = DeviceEdit::currentValues(device);
        QCOMPARE(now.params.value("hysteresis"), QString("0.8"));
        QCOMPARE(now.params.value("emitter"), QString("fan_coil"));
        QVERIFY(!now.params.contains("min_range"));
        QCOMPARE(device->param("id"), std::string("salon"));
    }

    void editDialogShowsErrors()
    {
        Havrel::Device *device = thermostat();
        DialogEditDevice dialog(device);
        dialog.show();
        dialog.findChild<QLineEdit *>("param_min_on_time")->setText("2.5");
        // relay_1 already serves heating, so choosing it for cooling makes one IO carry two roles.
        auto *cool = dialog.findChild<QComboBox *>("link_output_cool");
        cool->setCurrentIndex(cool->findData("relay_1"));
        dialog.acceptEdits();
        QVERIFY(!dialog.applied);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // Link errors come before parameter errors, whichever was edited first.
        QCOMPARE(dialog.findChild<QLabel *>("labelError")->text(),
                 QString("Cooling output: \"Relay\" is already linked as Heating output.\n"
                         "Minimum on time must be a whole number."));
        // The cast gives QCOMPARE two operands of the same type, which it needs.
        QCOMPARE(dialog.focusWidget(), static_cast<QWidget *>(cool));
        // One error holds back all edits: the device still has its old relay.
        QCOMPARE(DeviceEdit::findLink(device, "output_cool")->io, std::string("relay_2"));

        // The warning follows the links on screen.
        auto *sensor = dialog.findChild<QComboBox *>("link_current_temp");
        sensor->setCurrentIndex(0);
        auto *warning = dialog.findChild<QLabel *>("labelWarning");
        QVERIFY(!warning->isHidden());
        // Shown as soon as the chooser changes, without pressing OK. It is a warning, not an
        // error: the device still loads.
        QCOMPARE(warning->text(), QString("No IO for Temperature sensor: the device loads without what this link gives."));
    }

    // Each row changes one link or one parameter of the thermostat. The expected errors are
    // written as "key|message", since the dialog uses the key to find the editor to focus.
    void editValidation_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("no such io") << "link" << "output_heat" << "ghost"
                                    << QStringList{"output_heat|Heating output: no IO has the id \"ghost\"."};
        QTest::newRow("own io") << "link" << "current_temp" << "salon_target_temp"
                                << QStringList{"current_temp|Temperature sensor: \"Salon setpoint\" is one of this device's own IOs."};
        QTest::newRow("claimed own io") << "link" << "output_heat" << "salon_target_temp"
                                        << QStringList{"output_heat|Heating output: \"Salon setpoint\" is already linked as Setpoint."};
        QTest::newRow("wrong kind") << "link" << "output_heat" << "temp_1"
                                    << QStringList{"output_heat|Heating output: \"Sensor\" is not an IO of the expected kind."};
        // relay_3 is held by the second thermostat that editValidation() sets up; two thermostats
        // must not drive one output.
        QTest::newRow("other thermostat") << "link" << "output_heat" << "relay_3"
                                          << QStringList{"output_heat|Heating output: \"Relay three\" is already an output of thermostat \"Other\"."};
        // The device has both a heating and a cooling output, so linking a zone valve as well
        // clashes twice, both times under the key that was changed.
        QTest::newRow("replaces") << "link" << "output" << "relay_4"
                                  << QStringList{"output|Zone valve and Heating output cannot both be linked: Zone valve replaces Heating output.",
                                                 "output|Zone valve and Cooling output cannot both be linked: Zone valve replaces Cooling output."};
        QTest::newRow("blank name") << "param" << "name" << "   " << QStringList{"name|Name is required."};
        QTest::newRow("int") << "param" << "min_on_time" << "2.5" << QStringList{"min_on_time|Minimum on time must be a whole number."};
        // Twenty digits do not fit in 64 bits, so the conversion fails and the text is no whole
        // number.
        QTest::newRow("int too big") << "param" << "min_on_time" << "99999999999999999999"
                                     << QStringList{"min_on_time|Minimum on time must be a whole number."};
        // Qt converts "inf" to a double without an error, so it takes a check of its own.
        QTest::newRow("float inf") << "param" << "hysteresis" << "inf" << QStringList{"hysteresis|Hysteresis must be a number."};
        QTest::newRow("float comma") << "param" << "hysteresis" << "0,5" << QStringList{"hysteresis|Hysteresis must be a number."};
        // Not a thousand, whatever the range says of one.
        QTest::newRow("float group separator") << "param" << "hysteresis" << "1,000"
                                               << QStringList{"hysteresis|Hysteresis must be a number."};
        QTest::newRow("float group separator and point") << "param" << "hysteresis" << "1,000.5"
                                                         << QStringList{"hysteresis|Hysteresis must be a number."};
        QTest::newRow("float range") << "param" << "hysteresis" << "9" << QStringList{"hysteresis|Hysteresis must be between 0.1 and 5."};
        // The bounds belong to the range: 5 passes where 9 fails.
        QTest::newRow("bound passes") << "param" << "hysteresis" << "5" << QStringList{};
        // The stored word is compared letter by letter; a capital T is enough to refuse it.
        QTest::newRow("bool") << "param" << "visible" << "True" << QStringList{"visible|Visible must be true or false."};
        QTest::newRow("list") << "param" << "emitter" << "Electric heaters"
                              << QStringList{"emitter|Emitter: \"Electric heaters\" is not one of the choices."};
    }

    void editValidation()
    {
        QFETCH(QString, kind);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QStringList, errors);
        Havrel::Device *device = thermostat();
        // A relay nothing uses, so that the "replaces" row meets that conflict and no other.
        io(living, "WODigital", "relay_4", "Relay four");
        Havrel::Device *other = TestProject::device(kitchen, "climate", "other", "Other", {{"impl", "thermostat"}});
        other->links.push_back({"output", "relay_3", ""});
        DeviceEdit::Values values = DeviceEdit::currentValues(device);
        // The unchanged values must pass first; otherwise the errors below could come from the
        // setup and not from the one value changed.
        QVERIFY(DeviceEdit::validate(device, values).isEmpty());
        if (kind == "link")
            values.links[key] = value;
        else
            values.params[key] = value;
        QStringList got;
        for (const DeviceEdit::Error &error : DeviceEdit::validate(device, values))
            got << error.key + "|" + error.message;
        QCOMPARE(got, errors);
        const auto before = device->links.size();
        // apply() validates again by itself: it refuses values with errors, and in no row does the
        // number of links change.
        QCOMPARE(DeviceEdit::apply(device, values), errors.isEmpty());
        QCOMPARE(device->links.size(), before);
    }

    void editModel()
    {
        Havrel::Device *device = thermostat();
        QVERIFY(DeviceEdit::hasDoc(device));
        // The documentation is found whatever the case of impl, and the end of this test shows
        // that the spelling itself is kept.
        device->setParam("impl", "THERMOSTAT");
        QVERIFY(DeviceEdit::hasDoc(device));
        QStringList roles;
        for (const DeviceEdit::LinkRole &role : DeviceEdit::linkRoles(device))
            roles << role.role;
        // The order is that of the documentation; index 5, taken just below, is output_heat.
        QCOMPARE(roles, QStringList({"current_temp", "target_temp", "target_temp_low", "target_temp_high", "action",
                                     "output_heat", "output_cool", "output", "humidity"}));
        const DeviceEdit::LinkRole heat = DeviceEdit::linkRoles(device).at(5);
        DeviceEdit::Values values = DeviceEdit::currentValues(device);
        // The device's own setpoint is not open to editing, so it is not among the values.
        // effectiveIo() then falls back to the link the device already has.
        QVERIFY(!values.links.contains("target_temp"));
        QCOMPARE(DeviceEdit::effectiveIo(device, values, "target_temp"), QString("salon_target_temp"));
        values.links["output_heat"] = QString();
        QVERIFY(DeviceEdit::isRequired(device, heat, values));
        // An empty id means no link. The role is required because nothing stands in for it yet.
        QCOMPARE(DeviceEdit::missingRequired(device, values), QStringList{"Heating output"});
        values.links["output_heat"] = "gone";
        // An id that no IO has counts as missing too, and the text quotes it so that it can be
        // told from a link never made.
        QCOMPARE(DeviceEdit::missingRequired(device, values), QStringList{"Heating output (\"gone\" not found)"});
        values.links["output"] = "relay_1";
        // The zone valve replaces the heating output, so once it is linked the heating role is no
        // longer required, even with its id still "gone".
        QVERIFY(!DeviceEdit::isRequired(device, heat, values));
        QVERIFY(DeviceEdit::missingRequired(device, values).isEmpty());

        // Identity never changes through editing.
        values = DeviceEdit::currentValues(device);
        values.params["id"] = "changed";
        values.params["type"] = "changed";
        values.params["impl"] = "changed";
        // Succeeds although the three values are left aside: changing the identity is ignored, not
        // reported.
        QVERIFY(DeviceEdit::apply(device, values));
        QCOMPARE(device->param("id"), std::string("salon"));
        QCOMPARE(device->param("type"), std::string("climate"));
        QCOMPARE(device->param("impl"), std::string("THERMOSTAT"));
    }

    void openersArePluggedIn()
    {
        DialogRequest request;
        request.room = living;
        // Queued before openDialog(), which does not return until the dialog is answered; the
        // function runs on the open dialog, in place of the installer.
        UiPrompt::queueDialog([](QDialog *dialog) {
            auto *newDevice = qobject_cast<DialogNewDevice *>(dialog);
            // A dialog of another class is rejected, so a name tied to the wrong dialog shows up
            // as accepted being false.
            if (!newDevice || !newDevice->selectTemplate("thermostat_heat"))
                return int(QDialog::Rejected);
            setField(dialog, "name", "Opened");
            setField(dialog, "current_temp", "temp_1");
            setField(dialog, "output_heat", "relay_1");
            newDevice->createDevice();
            // createDevice() has set the result itself, so a failed creation comes out as rejected
            // here too.
            return dialog->result();
        });
        const DialogOutcome created = openDialog("DialogNewDevice", request);
        QVERIFY(created.accepted);
        QVERIFY(created.device);
        QCOMPARE(created.room, living);

        request.device = created.device;
        UiPrompt::queueDialog([](QDialog *dialog) {
            return qobject_cast<DialogEditDevice *>(dialog) ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        const DialogOutcome edited = openDialog("DialogEditDevice", request);
        // OK without an edit: accepted, but the project does not count as changed.
        QVERIFY(edited.accepted && !edited.changed);
        UiPrompt::queueResult(QDialog::Rejected);
        // Nothing can be refused in a dialog that just shows something, so its outcome is accepted
        // however it was closed.
        QVERIFY(openDialog("DialogDeviceInfo", request).accepted);
        request.texts = QStringList{"note"};
        UiPrompt::queueResult(QDialog::Rejected);
        QVERIFY(openDialog("showDeviceCreatedNotes", request).accepted);
        // An answer left over would mean that one of the openers did not show its dialog.
        QCOMPARE(UiPrompt::pendingAnswers(), 0);
    }
};

QTEST_MAIN(TestDeviceDialogs)
#include "tst_devicedialogs.moc"

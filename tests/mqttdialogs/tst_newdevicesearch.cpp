/*
 * Plays a climate search inside the new-device dialog, from the broker address to the filled form.
 * A local broker is started once and given retained messages, so they are already waiting when the
 * dialog subscribes. The test then points the dialog at that broker, runs the search, selects the
 * single hit and compares the form values and the confirmation text with what was published.
 */
#include "common/scriptedprompts.h"
#include "common/testproject.h"
#include "devices/core/devicetemplates.h"
#include "devices/dialognewdevice.h"
#include "iodialogs/dialogtesthelpers.h"
#include "peers/mosquittorunner.h"

#include <QtTest>

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

// The new-device dialog searching a broker for a climate and filling its form from it.
class TestNewDeviceSearch : public QObject
{
    Q_OBJECT

private:
    MosquittoRunner m_broker;

private slots:
    void initTestCase()
    {
        ScriptedPrompts::enable();
        QString error;
        QVERIFY2(m_broker.start({}, &error), qPrintable(error));
        // In Home Assistant discovery ~ stands for the base topic, so ~/mode/state is
        // salon/climate/hp/mode/state, the topic of the last message. The configuration has no
        // name beside dev, hence the expected name Heat pump.
        const QList<QPair<QString, QByteArray>> retained = {
            {"esphome/discover/salon", R"({"name":"salon","friendly_name":"Salon heat pump","ip":"10.0.0.31"})"},
            {"homeassistant/climate/salon/hp/config",
             R"({"~":"salon/climate/hp","mode_cmd_t":"~/mode/command","mode_stat_t":"~/mode/state",)"
             R"("modes":["off","heat","cool","heat_cool","auto"],"temp_cmd_t":"~/target_temperature/command",)"
             R"("temp_stat_t":"~/target_temperature/state","curr_temp_t":"~/current_temperature/state",)"
             R"("act_t":"~/action/state","min_temp":7,"max_temp":60,"temp_step":0.5,"dev":{"name":"Heat pump"}})"},
            {"salon/status", "online"},
            {"salon/climate/hp/mode/state", "heat"},
        };
        for (const auto &message : retained)
            QVERIFY2(m_broker.publish(message.first, message.second, true, {}, {}, &error), qPrintable(error));
    }

    void chosenClimateFillsTheForm()
    {
        TestProject::clear();
        Havrel::Room *living = TestProject::room("Living", "salon");
        DialogNewDevice dialog(DeviceTemplates::load("en"), living);
        QVERIFY(dialog.selectTemplate("esphome_climate"));
        WidgetEsphomeDiscovery *box = dialog.discoveryBox();
        // The dialog is never shown, so isVisible() would be false; isVisibleTo() tells whether
        // the box would appear along with it.
        QVERIFY(box->isVisibleTo(&dialog));
        box->setTimes(700, 4000);
        child<QDoubleSpinBox>(dialog, "field_mqtt_port")->setValue(m_broker.port());
        auto *host = child<QLineEdit>(*box, "discoveryHost");
        host->clear();
        // Key clicks count as typing, which keeps the form from replacing the address; they add to
        // the present text, so it is cleared first.
        QTest::keyClicks(host, "127.0.0.1");
        QSignalSpy finished(box, &WidgetEsphomeDiscovery::searchFinished);
        child<QPushButton>(*box, "discoveryButton")->click();
        QVERIFY(finished.wait(8000));
        auto *list = child<QTreeWidget>(*box, "discoveryList");
        QCOMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(list->topLevelItem(0)->text(0), QString("Heat pump"));

        // Selecting the row is what fills the form, and the values are read right after, with no
        // event loop in between.
        list->setCurrentItem(list->topLevelItem(0));
        const QVariantMap form = dialog.values();
        QCOMPARE(form.value("topic_prefix").toString(), QString("salon"));
        QCOMPARE(form.value("object_id").toString(), QString("hp"));
        QCOMPARE(form.value("name").toString(), QString("Heat pump"));
        QCOMPARE(form.value("two_point").toBool(), false);
        QCOMPARE(form.value("with_action").toBool(), true);
        // Five modes were announced and four arrive: heat_cool is not among them by that name, and
        // the text checked below reports auto as not offered.
        QCOMPARE(form.value("modes").toStringList(), (QStringList{"off", "heat", "cool", "auto"}));
        QCOMPARE(form.value("temp_min").toDouble(), 7.0);
        QCOMPARE(form.value("temp_step").toDouble(), 0.5);
        const QString applied = child<QLabel>(*box, "discoveryApplied")->text();
        QVERIFY2(applied.startsWith("Form filled in from salon/climate/hp. One setpoint (target_temperature)."),
                 qPrintable(applied));
        QVERIFY2(applied.endsWith("Not offered by this template: auto."), qPrintable(applied));
    }
};

QTEST_MAIN(TestNewDeviceSearch)
#include "tst_newdevicesearch.moc"

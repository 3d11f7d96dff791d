/*
 * Tests the ESPHome discovery box by pressing its button and reading its labels, list and signals.
 * Searches run against an open broker, a password-protected one and a scripted one that drops the
 * connection. The first two are started once and shared, and retained messages outlive a test, so
 * a test that publishes to the open broker removes its messages at the end; the empty-broker test
 * depends on that. A search runs through the event loop: the click changes the labels at once, and
 * searchFinished marks the point where the results can be read.
 */
#include "mqtt/widgetesphomediscovery.h"

#include "common/scriptedprompts.h"
#include "iodialogs/dialogtesthelpers.h"
#include "peers/mosquittorunner.h"
#include "peers/scriptedmqttbroker.h"

#include <QtTest>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

struct Retained
{
    // Borrowed, not copied: the string must live as long as the entry. Literals do; names built at
    // run time need an owner.
    const char *topic;
    QByteArray payload;
};

// A kitchen node announcing a two-setpoint climate with fan modes, plus a hall node
// that went offline and left the state of a climate it no longer announces.
const QList<Retained> kNodes = {
    {"esphome/discover/kitchen", R"({"ip":"192.168.1.40","name":"kitchen","friendly_name":"Kitchen node","port":6053,"mac":"a0b1c2d3e4f5"})"},
    {"homeassistant/climate/kitchen/ac/config",
     R"({"~":"kitchen/climate/ac","name":"Air conditioner","mode_cmd_t":"~/mode/command","mode_stat_t":"~/mode/state",)"
     R"("modes":["off","heat_cool","cool","heat"],"temp_lo_cmd_t":"~/target_temperature_low/command",)"
     R"("temp_lo_stat_t":"~/target_temperature_low/state","temp_hi_cmd_t":"~/target_temperature_high/command",)"
     R"("temp_hi_stat_t":"~/target_temperature_high/state","fan_mode_cmd_t":"~/fan_mode/command",)"
     R"("fan_mode_stat_t":"~/fan_mode/state","fan_modes":["auto","low","high"],"min_temp":16,"max_temp":30,)"
     R"("temp_step":0.5,"avty_t":"kitchen/status","uniq_id":"kitchenclimateac","dev":{"ids":"a0b1c2d3e4f5","name":"kitchen"}})"},
    {"kitchen/status", "online"},
    {"kitchen/climate/ac/mode/state", "heat"},
    {"hall/status", "offline"},
    {"hall/climate/old_fan/mode/state", "cool"},
    {"hall/climate/old_fan/target_temperature/state", "21.5"},
    {"hall/climate/old_fan/action/state", "cooling"},
};

// Fills in the host alone, leaving the other connection settings at their defaults; callers add
// the port and, where needed, a user.
MqttListener::BrokerInfo anonymous(const QString &host)
{
    MqttListener::BrokerInfo broker;
    broker.host = host;
    return broker;
}

// Joins the five columns of a list row, so one comparison covers name, node, object id, summary
// and state, and a failure prints the differing text.
QStringList row(QTreeWidgetItem *item)
{
    QStringList texts;
    for (int column = 0; column < 5; ++column)
        texts << item->text(column);
    return texts;
}

} // namespace

class TestWidgetEsphomeDiscovery : public QObject
{
    Q_OBJECT

private:
    // Started without users, so it takes anonymous clients.
    MosquittoRunner m_broker;
    // Knows the single user esp with the password right, for the refused login.
    MosquittoRunner m_locked;

    // A box searching the test broker, with a short listening time.
    std::unique_ptr<WidgetEsphomeDiscovery> box(MosquittoRunner &broker, const QString &user = QString(),
                                                const QString &password = QString())
    {
        // Read here so that the callback keeps a copy of the number instead of reaching back to
        // the broker object.
        const quint16 port = broker.port();
        auto widget = std::make_unique<WidgetEsphomeDiscovery>([=](const QString &host) {
            MqttListener::BrokerInfo info = anonymous("ignored");
            Q_UNUSED(host);
            info.port = port;
            info.user = user;
            info.password = password;
            return info;
        });
        widget->setTimes(700, 20000);
        child<QLineEdit>(*widget, "discoveryHost")->setText("127.0.0.1");
        return widget;
    }

    // Runs one search to its end and tells whether it ended in time. The spy is made before the
    // click because it records nothing from before its creation. wait() needs a signal that
    // arrives while it waits, so this suits searches that end through the event loop, not ones
    // refused on the spot. Its 8000 ms leave ample room for the 700 used by box().
    bool searched(WidgetEsphomeDiscovery &widget)
    {
        QSignalSpy finished(&widget, &WidgetEsphomeDiscovery::searchFinished);
        child<QPushButton>(widget, "discoveryButton")->click();
        return finished.wait(8000);
    }

    // Publishes the messages as retained. With clear set, the same topics get an empty retained
    // payload, which in MQTT deletes the stored message, so passing the same list twice restores
    // the broker.
    void publish(MosquittoRunner &broker, const QList<Retained> &messages, bool clear = false)
    {
        for (const Retained &message : messages) {
            QString error;
            QVERIFY2(broker.publish(message.topic, clear ? QByteArray() : message.payload, true, {}, {}, &error),
                     qPrintable(error));
        }
    }

private slots:
    void initTestCase()
    {
        ScriptedPrompts::enable();
        // Keeps locale-dependent text the same on any machine; it has to come before the first
        // widget is made.
        QLocale::setDefault(QLocale(QLocale::English));
        QString error;
        QVERIFY2(m_broker.start({}, &error), qPrintable(error));
        QVERIFY2(m_locked.start({{QStringLiteral("esp"), QStringLiteral("right")}}, &error), qPrintable(error));
    }

    void listsTheClimatesOfTheBroker()
    {
        publish(m_broker, kNodes);
        auto widget = box(m_broker);
        auto *status = child<QLabel>(*widget, "discoveryStatus");
        QCOMPARE(status->text(), QString("Lists the ESPHome climates the broker knows; choosing one fills in the form."));
        QSignalSpy chosen(widget.get(), &WidgetEsphomeDiscovery::climateChosen);
        QSignalSpy finished(widget.get(), &WidgetEsphomeDiscovery::searchFinished);
        // Read when it shows: the window it stands for may be over by the next look.
        QString whileListening;
        connect(widget->listener(), &MqttListener::listening, this, [&] { whileListening = status->text(); });
        child<QPushButton>(*widget, "discoveryButton")->click();
        // Checked before the event loop runs again: the click itself must set this text and
        // disable the button.
        QCOMPARE(status->text(), QString("Connecting to 127.0.0.1:%1...").arg(m_broker.port()));
        QVERIFY(!child<QPushButton>(*widget, "discoveryButton")->isEnabled());
        QVERIFY(finished.wait(20000));
        QCOMPARE(whileListening, QString("Listening to the broker..."));
        QVERIFY(child<QPushButton>(*widget, "discoveryButton")->isEnabled());

        auto *list = child<QTreeWidget>(*widget, "discoveryList");
        QVERIFY(!list->isHidden());
        QCOMPARE(list->topLevelItemCount(), 2);
        // Traced from the kitchen messages: the low and high topics give two setpoints, fan_mode
        // gives fan, the mode state gives now heat, and kitchen/status gives online.
        QCOMPARE(row(list->topLevelItem(0)),
                 (QStringList{"Air conditioner", "kitchen", "ac", "two setpoints, fan, now heat", "online"}));
        // The address in brackets comes from the ip of the esphome/discover message, not from the
        // climate configuration.
        QCOMPARE(list->topLevelItem(0)->toolTip(0), QString("kitchen/climate/ac (192.168.1.40)"));
        // With no configuration for it, the row is built from topics alone: hall and old_fan come
        // from hall/climate/old_fan, and old_fan also serves as the name. The retained
        // target_temperature and action topics give one setpoint and action.
        QCOMPARE(row(list->topLevelItem(1)),
                 (QStringList{"old_fan", "hall", "old_fan", "one setpoint, action, now cool", "old or offline"}));
        // A climate that may be gone is drawn in the colour of disabled text but stays in the
        // list.
        QCOMPARE(list->topLevelItem(1)->foreground(0).color(),
                 widget->palette().brush(QPalette::Disabled, QPalette::Text).color());
        QCOMPARE(status->text(), QString("2 climates found: choose the one to fill in the form with."));
        // An empty style sheet means the normal text colour; a search that finds nothing sets a
        // red one.
        QCOMPARE(status->styleSheet(), QString());
        QCOMPARE(list->currentItem(), nullptr);
        QCOMPARE(chosen.count(), 0); // a search never chooses by itself

        list->setCurrentItem(list->topLevelItem(0));
        QCOMPARE(chosen.count(), 1);
        // The first argument of the first recorded signal, unpacked from its QVariant.
        const auto climate = chosen.first().first().value<EsphomeDiscovery::Climate>();
        QCOMPARE(climate.topicPrefix, QString("kitchen"));
        QCOMPARE(climate.fanModes, (QStringList{"auto", "low", "high"}));

        // These sentences are made up here and differ from the climate, which has four modes. The
        // box puts the topic in front and joins them with spaces.
        widget->showApplied(climate, {"Two setpoints (target_temperature_low and _high).", "Modes: off, heat."});
        auto *applied = child<QLabel>(*widget, "discoveryApplied");
        QVERIFY(!applied->isHidden());
        QCOMPARE(applied->text(), QString("Form filled in from kitchen/climate/ac. Two setpoints (target_temperature_low "
                                          "and _high). Modes: off, heat."));
        // A new search forgets the confirmation and the list until it ends.
        child<QPushButton>(*widget, "discoveryButton")->click();
        QVERIFY(applied->isHidden());
        QVERIFY(list->isHidden());
        // The same spy serves the second search, as wait() looks for a new signal. Two rows again,
        // not four, show that the list is rebuilt rather than extended.
        QVERIFY(finished.wait(20000));
        QCOMPARE(list->topLevelItemCount(), 2);
        publish(m_broker, kNodes, true);
    }

    // Checks that the list is five rows high and scrolls beyond that. One retained mode state per
    // node, such as node0/climate/c/mode/state, is enough to have a climate listed.
    void sevenClimatesShowFiveRows()
    {
        QList<Retained> many;
        // Owns the text that the topic pointers in many refer to, so it must stay alive and
        // unchanged until the last publish below.
        QList<QByteArray> topics;
        for (int i = 0; i < 7; ++i)
            topics << QByteArray("node") + QByteArray::number(i) + "/climate/c/mode/state";
        for (const QByteArray &topic : topics)
            many << Retained{topic.constData(), "off"};
        publish(m_broker, many);
        auto widget = box(m_broker);
        // Row positions and the viewport height are real only once the widget is laid out on
        // screen.
        widget->show();
        QVERIFY(searched(*widget));
        auto *list = child<QTreeWidget>(*widget, "discoveryList");
        QCOMPARE(list->topLevelItemCount(), 7);
        QCOMPARE(child<QLabel>(*widget, "discoveryStatus")->text(),
                 QString("7 climates found: choose the one to fill in the form with."));
        QTest::qWait(50); // the fixed height reaches the viewport through the layout
        const int viewport = list->viewport()->height();
        // bottom() is the last pixel line inside a row. With rows 20 high from 0 and a viewport of
        // 100, the fifth ends at 99 and fits, while the sixth ends at 119 and does not.
        QVERIFY(list->visualItemRect(list->topLevelItem(4)).bottom() < viewport);
        QVERIFY(list->visualItemRect(list->topLevelItem(5)).bottom() >= viewport); // the sixth needs scrolling
        publish(m_broker, many, true);
    }

    void emptyBrokerAndRefusedUser()
    {
        auto widget = box(m_broker);
        QVERIFY(searched(*widget));
        auto *status = child<QLabel>(*widget, "discoveryStatus");
        QVERIFY2(status->text().startsWith("No ESPHome climate on this broker."), qPrintable(status->text()));
        QCOMPARE(status->styleSheet(), QString("color: rgb(255, 85, 127);"));
        QVERIFY(child<QTreeWidget>(*widget, "discoveryList")->isHidden());

        // A refused login also has to end with searchFinished, or searched() would run into its
        // timeout.
        auto refused = box(m_locked, "esp", "wrong");
        QVERIFY(searched(*refused));
        QCOMPARE(child<QLabel>(*refused, "discoveryStatus")->text(),
                 QString("The broker at 127.0.0.1:%1 does not let this user in: check the user and the password.")
                     .arg(m_locked.port()));
        QVERIFY(refused->foundClimates().isEmpty());
    }

    // A search that breaks off must keep what it has already read and still name the failure.
    void failureAfterReadingListsWhatWasRead()
    {
        // A broker that delivers one retained state and then drops the connection.
        ScriptedMqttBroker broker;
        broker.replies[1] = {QByteArray::fromHex("20020000")};
        // The lengths are written by hand and must follow any change of the text. In the second
        // packet 0017 is 23, the length of k/climate/ac/mode/state, and 1d is 29: two length
        // bytes, 23 of topic and 4 of heat.
        broker.replies[8] = {QByteArray::fromHex("9007") + "%ID" + QByteArray::fromHex("0000000000"),
                             QByteArray::fromHex("311d0017") + "k/climate/ac/mode/state" + "heat", "@close"};
        QVERIFY(broker.listen());
        const quint16 port = broker.port();
        WidgetEsphomeDiscovery widget([port](const QString &host) {
            MqttListener::BrokerInfo info = anonymous(host);
            info.port = port;
            return info;
        });
        // A long listening time makes the dropped connection end the search, not the clock. Both
        // times together stay below the 8000 ms of searched().
        widget.setTimes(3000, 3000);
        child<QLineEdit>(widget, "discoveryHost")->setText("127.0.0.1");
        QVERIFY(searched(widget));
        QCOMPARE(child<QLabel>(widget, "discoveryStatus")->text(),
                 QString("The broker at 127.0.0.1:%1 closed the connection. What was read before is listed.").arg(port));
        QCOMPARE(child<QTreeWidget>(widget, "discoveryList")->topLevelItemCount(), 1);
        QVERIFY(!child<QTreeWidget>(widget, "discoveryList")->isHidden());
    }

    // Spaces alone count as no address. The search is refused before the listener leaves Idle, and
    // the focus moves to the field to correct.
    void blankAddressIsRefused()
    {
        QDialog dialog;
        auto *widget = new WidgetEsphomeDiscovery([](const QString &host) { return anonymous(host); }, &dialog);
        (new QVBoxLayout(&dialog))->addWidget(widget);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        child<QLineEdit>(*widget, "discoveryHost")->setText("   ");
        // Puts the focus elsewhere first, so that finding it in the address field proves that the
        // search moved it.
        child<QPushButton>(*widget, "discoveryButton")->setFocus();
        widget->search();
        QCOMPARE(child<QLabel>(*widget, "discoveryStatus")->text(),
                 QString("Type the address of the broker as this computer reaches it."));
        QCOMPARE(widget->listener()->state(), int(MqttListener::Idle));
        QTRY_VERIFY(child<QLineEdit>(*widget, "discoveryHost")->hasFocus());
    }

    void enterSearchesAndNeverClosesTheDialog()
    {
        QDialog dialog;
        auto *widget = new WidgetEsphomeDiscovery([this](const QString &host) {
            MqttListener::BrokerInfo info = anonymous(host);
            info.port = m_broker.port();
            return info;
        }, &dialog);
        widget->setTimes(400, 20000);
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(widget);
        auto *ok = new QPushButton("OK", &dialog);
        // In a QDialog, Return in a line edit normally presses the default button. With OK as
        // default, a key press the box lets through would accept and close the dialog.
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        layout->addWidget(ok);
        dialog.show();
        auto *host = child<QLineEdit>(*widget, "discoveryHost");
        host->setText("127.0.0.1");
        QSignalSpy finished(widget, &WidgetEsphomeDiscovery::searchFinished);
        QTest::keyClick(host, Qt::Key_Return);
        QCOMPARE(widget->listener()->state(), int(MqttListener::Connecting));
        QTest::keyClick(host, Qt::Key_Enter); // while searching: nothing
        QVERIFY(finished.wait(20000));
        // One end for two key presses: the second did not queue another search.
        QCOMPARE(finished.count(), 1);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void addressFollowsTheFormUntilTyped()
    {
        WidgetEsphomeDiscovery widget([](const QString &host) { return anonymous(host); });
        auto *host = child<QLineEdit>(widget, "discoveryHost");
        // A loopback address means whichever machine uses it, so the host of the server URL is
        // shown instead, without scheme, port or path. A real name such as broker.lan is taken as
        // it is.
        widget.setBrokerHost("127.0.0.1", "", "https://server.lan:8443/api");
        QCOMPARE(host->text(), QString("server.lan"));
        widget.setBrokerHost("broker.lan", "", "");
        QCOMPARE(host->text(), QString("broker.lan"));
        host->clear();
        // Typing makes the address the user's own; the setBrokerHost() call that follows must not
        // overwrite it.
        QTest::keyClicks(host, "10.0.0.9");
        widget.setBrokerHost("other.lan", "", "");
        QCOMPARE(host->text(), QString("10.0.0.9"));
    }
};

QTEST_MAIN(TestWidgetEsphomeDiscovery)
#include "tst_widgetesphomediscovery.moc"

/*
 * Drives the Home Assistant import dialog through its widgets against a running test broker.
 * Retained discovery configs are published once for the whole run, while init rebuilds a small
 * project of two rooms and one door input before each test. A test then fills in the address,
 * starts a search, waits for searchFinished and looks at the list, the status text or the
 * listener. Searches run asynchronously, so the signal spy has to exist before the click that
 * starts one. One test goes through DialogOpeners, the way the editor opens the dialog.
 */
#include "mqtt/dialoghomeassistantmqtt.h"

#include "publishfixture.h"
#include "common/scriptedprompts.h"

#include "model/appsettings.h"
#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "model/rulelist.h"
#include "devices/core/devicetemplates.h"
#include "editor/dialogopeners.h"

#include <QtTest>

#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTreeWidget>

namespace {

// Finds a widget at any depth by its object name, so those names are part of what the tests rely
// on. A missing one ends the run with its name instead of a crash on a null pointer later.
template <typename T>
T *child(QWidget *dialog, const char *name)
{
    T *widget = dialog->findChild<T *>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

// Looks at the entities below the groups and not at the groups themselves. That matters for Porch
// lamp, which is the label of a group and of the entity in it. Gives null when no entity has the
// label.
QTreeWidgetItem *row(QTreeWidget *tree, const QString &label)
{
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        for (int c = 0; c < tree->topLevelItem(g)->childCount(); ++c) {
            QTreeWidgetItem *item = tree->topLevelItem(g)->child(c);
            if (item->text(0) == label)
                return item;
        }
    }
    return nullptr;
}

// The first row of the dialog, top to bottom, that is higher than its content
// needs or further than the layout's spacing from the row above; the row that
// may grow, and the space above the button box when it may, are left out.
QString spreadRow(QDialog &dialog, const QWidget *mayGrow, bool spaceAboveButtons)
{
    QLayout *layout = dialog.layout();
    QRect above;
    for (int i = 0; i < layout->count(); ++i) {
        // Hidden widgets and spacers count as empty. They are skipped without moving the reference
        // row, so the room a spacer takes shows up as a gap between its neighbours.
        QLayoutItem *item = layout->itemAt(i);
        if (item->isEmpty())
            continue;
        const QRect row = item->geometry();
        // The height of wrapped text depends on its width, so such a row is measured at the width
        // it really has; its plain size hint could be too small or too large.
        const int own = item->hasHeightForWidth() ? item->heightForWidth(row.width()) : item->sizeHint().height();
        if (item->widget() != mayGrow && row.height() > own)
            return QStringLiteral("row %1 is %2 high for %3 of content").arg(i).arg(row.height()).arg(own);
        const bool buttons = qobject_cast<QDialogButtonBox *>(item->widget());
        // QRect::bottom() is the last pixel inside the rectangle, hence the extra 1: a row at 0
        // that is 20 high has its bottom at 19, and a next row at 26 leaves 26 - 19 - 1 = 6
        // pixels.
        const int gap = row.top() - above.bottom() - 1;
        // Before the first visible row the rectangle is null, so the margin at the top is not
        // taken for a gap.
        if (!above.isNull() && !(buttons && spaceAboveButtons) && gap > layout->spacing())
            return QStringLiteral("%1 pixels above row %2 (spacing %3)").arg(gap).arg(i).arg(layout->spacing());
        above = row;
    }
    return QString();
}

// Import is the box's standard Ok button, so it is found by its role and not by its text.
QPushButton *importButton(QWidget *dialog)
{
    return dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
}

} // namespace

class TestDialogHomeAssistant : public QObject
{
    Q_OBJECT

    MosquittoRunner m_broker;
    QJsonArray m_templates;
    // Points at the room made by the latest init; the one before it went when the room list was
    // cleared.
    Havrel::Room *m_garage = nullptr;

private slots:
    void initTestCase()
    {
        ScriptedPrompts::enable();
        QString error;
        QVERIFY2(m_broker.start({}, &error), qPrintable(error));
        // The messages are retained, so the broker hands them to each later subscriber and one
        // publication serves all tests.
        QVERIFY2(publishFixture(m_broker, QStringLiteral("homeassistant-garage.json"), &error), qPrintable(error));
        m_templates = DeviceTemplates::load(QStringLiteral("en"));
    }

    void init()
    {
        Havrel::RuleList::instance()->clear();
        Havrel::RoomList::instance()->clear();
        // Also drops the discovery prefix stored by an import and the login saved by the
        // credentials test, both of which would change what the next dialog shows.
        AppSettings::instance()->settings().clear();
        // The order matters: Hall is room 0, the one a dialog without a room falls back to, and
        // Garage is room 1.
        Havrel::RoomList::instance()->addRoom(new Havrel::Room("Hall", "living"));
        m_garage = new Havrel::Room("Garage", "garage");
        Havrel::RoomList::instance()->addRoom(m_garage);
        // The door is read by the project already, through the same broker.
        Params door;
        door.add("type", "MqttInputSwitch");
        door.add("host", "127.0.0.1");
        // The port comes from the running broker. The dialog takes its server address from this
        // input, so the input also decides what the serverHost and serverPort fields start with.
        door.add("port", std::to_string(m_broker.port()));
        door.add("topic_sub", "garage/door");
        Havrel::RoomList::instance()->createInput(door, m_garage);
    }

    void searchListAndImport()
    {
        DialogHomeAssistantMqtt dialog(m_templates, m_garage);
        // Shortens the time spent listening for retained messages; it has to be set before the
        // search starts.
        dialog.listenMs = 700;
        QCOMPARE(child<QLineEdit>(&dialog, "serverHost")->text(), QStringLiteral("127.0.0.1"));
        QCOMPARE(child<QSpinBox>(&dialog, "serverPort")->value(), int(m_broker.port()));
        QCOMPARE(child<QLineEdit>(&dialog, "prefix")->text(), QStringLiteral("homeassistant"));
        QCOMPARE(dialog.selectedRoom(), m_garage);
        // Nothing is ticked yet, so there is nothing to import.
        QVERIFY(!importButton(&dialog)->isEnabled());
        QLineEdit *probe = child<QLineEdit>(&dialog, "probeHost");
        QVERIFY(probe->text().isEmpty()); // a local broker and no server known

        QTest::keyClicks(probe, QStringLiteral("127.0.0.1"));
        // The spy is connected before the click, so the signal cannot slip by between starting the
        // search and waiting for it.
        QSignalSpy finished(&dialog, &DialogHomeAssistantMqtt::searchFinished);
        QTest::mouseClick(child<QPushButton>(&dialog, "searchButton"), Qt::LeftButton);
        QVERIFY(!child<QPushButton>(&dialog, "searchButton")->isEnabled());
        // The 30 seconds are a ceiling: wait returns as soon as the signal arrives.
        QVERIFY(finished.wait(30000));
        const QString status = child<QLabel>(&dialog, "status")->text();
        // The six are Door, Fan, Temperature, Humidity, Porch lamp and Attic AC, so entities that
        // cannot be imported count too. The config that could not be read is reported apart from
        // them.
        QCOMPARE(status, QStringLiteral("Entities found: 6. Check the ones to import. Discovery configs that could not be read: 1."));

        QTreeWidget *tree = child<QTreeWidget>(&dialog, "entityList");
        QVERIFY(!tree->isHidden());
        QStringList groups;
        for (int g = 0; g < tree->topLevelItemCount(); ++g)
            groups << tree->topLevelItem(g)->text(0);
        QCOMPARE(groups, (QStringList{"Attic", "Garage", "Porch lamp"}));
        // The door matches the input that init created on the same broker and topic, so its row
        // has no check box and cannot be imported twice.
        QCOMPARE(row(tree, "Door")->text(3), QStringLiteral("already in the project"));
        QVERIFY(!(row(tree, "Door")->flags() & Qt::ItemIsUserCheckable));
        QCOMPARE(row(tree, "Fan")->text(3), QStringLiteral("not imported: Havrel does not import fan entities"));
        QCOMPARE(row(tree, "Temperature")->text(2), QStringLiteral("MqttInputTemp"));
        QCOMPARE(row(tree, "Temperature")->text(3), QStringLiteral("online"));
        QCOMPARE(row(tree, "Porch lamp")->text(2), QStringLiteral("MqttOutputLightDimmer"));
        QCOMPARE(row(tree, "Porch lamp")->text(3), QStringLiteral("offline"));
        // Being offline is shown but does not stop an import.
        QVERIFY(row(tree, "Porch lamp")->flags() & Qt::ItemIsUserCheckable);
        QCOMPARE(row(tree, "Attic AC")->text(2), QStringLiteral("ESPHome climate (MQTT)"));
        QCOMPARE(row(tree, "Temperature")->toolTip(0), QStringLiteral("homeassistant/device/garage_gw/config"));

        // Ticking the garage ticks its importable entities.
        row(tree, "Temperature")->parent()->setCheckState(0, Qt::Checked);
        QCOMPARE(row(tree, "Humidity")->checkState(0), Qt::Checked);
        row(tree, "Attic AC")->setCheckState(0, Qt::Checked);
        QVERIFY(importButton(&dialog)->isEnabled());
        QTest::mouseClick(importButton(&dialog), Qt::LeftButton);
        // The dialog has a result() of its own that returns the import, so the accept code has to
        // be asked for through QDialog.
        QCOMPARE(dialog.QDialog::result(), int(QDialog::Accepted));

        const HomeAssistantDiscovery::ImportResult &result = dialog.result();
        // The climate becomes a device made from a template, while the two ticked sensors become
        // plain inputs; that is why three ticks give one device and two IOs.
        QCOMPARE(result.devices.size(), 1);
        QCOMPARE(result.ios.size(), 2);
        QStringList made;
        for (const Havrel::IOBase *io : result.ios)
            made << QString::fromStdString(io->param("name") + "|" + io->param("topic_sub") + "|" + io->param("path") + "|"
                                           + io->param("connected_status_topic") + "|" + io->param("port"));
        const QString port = QString::number(m_broker.port());
        // Both sensors read the same topic and differ in the path inside its payload. The group
        // name goes before the entity name, and the list is in order of name, not of ticking.
        QCOMPARE(made, (QStringList{"Garage Humidity|garage/climate|hum|garage/online|" + port,
                                    "Garage Temperature|garage/climate|temp|garage/online|" + port}));
        // Index 1 is Garage, the room the dialog was opened for.
        QCOMPARE(Havrel::RoomList::instance()->roomIndexOf(result.ios.at(0)), 2 - 1);
        // Importing stores the prefix, so that a later dialog can start with it.
        QCOMPARE(AppSettings::instance()->value("havrel/ha_discovery_prefix").toString(), QStringLiteral("homeassistant"));
    }

    // The editor page's opener runs the dialog and hands back what it created.
    void throughTheEditorOpener()
    {
        bool listed = false;
        // The handler is queued first because open() does not return until the dialog is done. It
        // plays the user inside that call and returns the dialog's result code; capturing listed
        // by reference works since open() ends before this function does.
        UiPrompt::queueDialog([&listed](QDialog *d) {
            auto *dialog = qobject_cast<DialogHomeAssistantMqtt *>(d);
            if (!dialog)
                return int(QDialog::Rejected);
            dialog->listenMs = 500;
            QTest::keyClicks(child<QLineEdit>(dialog, "probeHost"), QStringLiteral("127.0.0.1"));
            QSignalSpy finished(dialog, &DialogHomeAssistantMqtt::searchFinished);
            QTest::mouseClick(child<QPushButton>(dialog, "searchButton"), Qt::LeftButton);
            // On a timeout the dialog is rejected instead of left waiting, and listed stays false,
            // so the check after open() fails.
            if (!finished.wait(30000))
                return int(QDialog::Rejected);
            QTreeWidgetItem *lamp = row(child<QTreeWidget>(dialog, "entityList"), "Porch lamp");
            listed = lamp != nullptr;
            if (lamp)
                lamp->setCheckState(0, Qt::Checked);
            QTest::mouseClick(importButton(dialog), Qt::LeftButton);
            return dialog->QDialog::result();
        });
        DialogRequest request;
        request.room = m_garage;
        const DialogOutcome outcome = DialogOpeners::instance().open(QStringLiteral("DialogHomeAssistantMqtt"), request);
        QVERIFY(listed);
        QVERIFY(outcome.accepted);
        QCOMPARE(outcome.room, m_garage);
        QCOMPARE(outcome.ios.size(), size_t(1));
        // The lamp arrives as a dimmer output in the outcome, together with the note about how it
        // is switched off, so the opener passes on both the IOs and the remarks.
        QCOMPARE(outcome.ios.at(0)->param("type"), std::string("MqttOutputLightDimmer"));
        QCOMPARE(outcome.notes, QStringList{"Porch lamp: Havrel turns it off with brightness 0: switched off elsewhere with its brightness kept, it still shows on."});
    }

    void refusedSearches()
    {
        DialogHomeAssistantMqtt dialog(m_templates, nullptr);
        // Without a room given, the dialog selects the first one of the project.
        QCOMPARE(dialog.selectedRoom(), Havrel::RoomList::instance()->getRoom(0));
        child<QLineEdit>(&dialog, "probeHost")->clear();
        QTest::mouseClick(child<QPushButton>(&dialog, "searchButton"), Qt::LeftButton);
        QCOMPARE(child<QLabel>(&dialog, "status")->text(), QStringLiteral("Type the address of the broker as this computer reaches it."));

        QTest::keyClicks(child<QLineEdit>(&dialog, "probeHost"), QStringLiteral("127.0.0.1"));
        // Plus and hash are wildcards in an MQTT subscription, so a prefix that holds one would
        // match topics outside it.
        child<QLineEdit>(&dialog, "prefix")->setText(QStringLiteral("ha/#"));
        QTest::keyClick(child<QLineEdit>(&dialog, "prefix"), Qt::Key_Return);
        QVERIFY(child<QLabel>(&dialog, "status")->text().startsWith("The discovery prefix ha/# cannot contain + or #"));
        // Still idle: the prefix is checked before a connection is tried.
        QCOMPARE(dialog.listener()->state(), int(MqttListener::Idle));

        // An empty prefix searches under homeassistant; nothing found under another one.
        child<QLineEdit>(&dialog, "prefix")->setText(QStringLiteral("nothing//"));
        // The search finds nothing by design, so a short time is enough. The status then names the
        // place as nothing/ with a single slash.
        dialog.listenMs = 300;
        QSignalSpy finished(&dialog, &DialogHomeAssistantMqtt::searchFinished);
        QTest::keyClick(child<QLineEdit>(&dialog, "prefix"), Qt::Key_Enter);
        // Enter on the keypad starts a search just like Return, and the connection is still being
        // made when the key press returns.
        QCOMPARE(dialog.listener()->state(), int(MqttListener::Connecting));
        QVERIFY(finished.wait(30000));
        QCOMPARE(child<QLabel>(&dialog, "status")->text(),
                 QStringLiteral("No Home Assistant discovery config under nothing/ on this broker. Check the discovery prefix, and that the devices have discovery on."));
    }

    // The spare height goes to the entity list when it shows, else above the
    // buttons: never into bands between the rows.
    void spareHeight()
    {
        DialogHomeAssistantMqtt dialog(m_templates, m_garage);
        dialog.listenMs = 300;
        dialog.show();
        // Row geometry means little until the window is on screen and its layout has been applied.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTreeWidget *tree = child<QTreeWidget>(&dialog, "entityList");
        QDialogButtonBox *buttons = dialog.findChild<QDialogButtonBox *>();
        QVERIFY(tree->isHidden());
        // The layout can settle some time after the window shows, so the check is repeated until
        // the buttons sit in the lowest quarter.
        QTRY_VERIFY_WITH_TIMEOUT(buttons->geometry().bottom() > dialog.height() * 3 / 4, 10000);
        // While the list is hidden no row may grow, and the one gap allowed is the one above the
        // buttons.
        QString spread = spreadRow(dialog, nullptr, true);
        QVERIFY2(spread.isEmpty(), qPrintable(spread));

        QTest::keyClicks(child<QLineEdit>(&dialog, "probeHost"), QStringLiteral("127.0.0.1"));
        QSignalSpy finished(&dialog, &DialogHomeAssistantMqtt::searchFinished);
        QTest::mouseClick(child<QPushButton>(&dialog, "searchButton"), Qt::LeftButton);
        QVERIFY(finished.wait(30000));
        QVERIFY(!tree->isHidden());
        // Taller than its size hint means the list has taken the spare height, so the next check
        // excuses its height but no longer the gap above the buttons.
        QTRY_VERIFY_WITH_TIMEOUT(tree->height() > tree->sizeHint().height(), 10000);
        spread = spreadRow(dialog, tree, false);
        QVERIFY2(spread.isEmpty(), qPrintable(spread));
    }

    void credentialsGoOnlyToTheSameBroker()
    {
        AppSettings::instance()->saveAuth({QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("https://10.9.9.9:443")});
        DialogHomeAssistantMqtt dialog(m_templates, nullptr);
        child<QLineEdit>(&dialog, "serverUser")->setText(QStringLiteral("srv"));
        child<QLineEdit>(&dialog, "serverPassword")->setText(QStringLiteral("secret"));
        // The local server broker stands for the server's host, which the probe now shows.
        QCOMPARE(child<QLineEdit>(&dialog, "probeHost")->text(), QStringLiteral("10.9.9.9"));
        child<QLineEdit>(&dialog, "probeHost")->setText(QStringLiteral("127.0.0.1"));
        dialog.listenMs = 200;
        QSignalSpy finished(&dialog, &DialogHomeAssistantMqtt::searchFinished);
        QTest::mouseClick(child<QPushButton>(&dialog, "searchButton"), Qt::LeftButton);
        // The name and password were put in by setText, not typed, and are held back from a broker
        // that is not known to be the same.
        QVERIFY(dialog.listener()->client()->user.isEmpty());
        // The search button is disabled during a search, so the first one has to end before the
        // second click can work.
        QVERIFY(finished.wait(30000));

        // One typed character makes the credentials the user's own choice, and they are sent
        // although the host still differs: srv plus x gives srvx.
        QTest::keyClicks(child<QLineEdit>(&dialog, "serverUser"), QStringLiteral("x"));
        QTest::mouseClick(child<QPushButton>(&dialog, "searchButton"), Qt::LeftButton);
        QCOMPARE(dialog.listener()->client()->user, QStringLiteral("srvx"));
        QCOMPARE(dialog.listener()->client()->password, QStringLiteral("secret"));
        // Ends the second search by hand, since this test does not wait for it.
        dialog.listener()->stop();

        // Until the probe is typed in, it follows the server broker's address.
        DialogHomeAssistantMqtt other(m_templates, nullptr);
        child<QLineEdit>(&other, "serverHost")->setText(QStringLiteral("broker.lan"));
        QCOMPARE(child<QLineEdit>(&other, "probeHost")->text(), QStringLiteral("broker.lan"));
        QTest::keyClicks(child<QLineEdit>(&other, "probeHost"), QStringLiteral("2"));
        // The typed 2 made broker.lan2 of the probe and ended the link, so this change of the
        // server address no longer reaches it.
        child<QLineEdit>(&other, "serverHost")->setText(QStringLiteral("elsewhere"));
        QCOMPARE(child<QLineEdit>(&other, "probeHost")->text(), QStringLiteral("broker.lan2"));
    }
};

// The dialog is made of widgets, which need a full QApplication.
QTEST_MAIN(TestDialogHomeAssistant)
#include "tst_dialoghomeassistant.moc"

// The controller connection dialog, headless with its real widgets.

#include "model/appsettings.h"
#include "peers/controllersim.h"
#include "plc/dialogconnect.h"
#include "plc/wagoconnect.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Dialogs are made inside each test, but the link and the settings are shared by the process. A
// test that depends on the stored host therefore sets it before building its dialog, and cleanup()
// drops a connection that OK may have started.
class TestDialogConnect : public QObject
{
    Q_OBJECT

    ControllerSim *sim = nullptr;
    // Error codes of the link in order of arrival, emptied before each test.
    QList<int> errors;

    WagoConnect &link() { return WagoConnect::Instance(); }

    // Looks the field up by object name. A renamed widget gives null here, and the callers use the
    // result unchecked.
    static QLineEdit *field(DialogConnect &d) { return d.findChild<QLineEdit *>(QStringLiteral("ip_address")); }
    // Returns null if the box lacks that button, which is how form() checks that both exist.
    static QPushButton *button(DialogConnect &d, QDialogButtonBox::StandardButton which)
    {
        return d.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which);
    }

private slots:
    void initTestCase()
    {
        // Done once for the whole run. The link outlives the tests, so connecting in init() would
        // record each error once more with every test.
        connect(&link(), &WagoConnect::error, this, [this](int e) { errors << e; });
    }

    void init()
    {
        errors.clear();
        sim = new ControllerSim(this);
        QVERIFY2(sim->start(0, 0), qPrintable(sim->errorString()));
        link().setCommandPort(sim->udpPort());
        link().setLocalPort(0);
        link().setModbusPort(sim->modbusPort());
        link().setTickInterval(10);
        // 20 ticks of 10 make 200, which keeps the wait for a failed connection short in
        // emptyAddress().
        link().setReplyTimeoutTicks(20);
        link().setHeartbeatInterval(60000);
    }

    void cleanup()
    {
        link().Disconnect();
        QTest::qWait(20);
        delete sim;
    }

    void form()
    {
        AppSettings::instance()->setWagoHost(QStringLiteral("10.0.0.123"));
        // With false, OK stores the host and connects; with true it only stores it, see
        // hostOnlyLeavesLink().
        DialogConnect d(false);
        QCOMPARE(d.objectName(), QStringLiteral("DialogConnect"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Controller connexion..."));
        QCOMPARE(d.minimumSize(), QSize(485, 0));
        QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(d.findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("PLC IP Address :"));
        const QString help = d.findChild<QLabel *>(QStringLiteral("label_3"))->text();
        QVERIFY(help.contains(QStringLiteral("The default value of the controller IP Address is ")));
        QVERIFY(help.contains(DialogConnect::supportUrl()));
        // Together with the check before, this shows that the placeholder was replaced and not
        // merely followed by the address.
        QVERIFY(!help.contains(QStringLiteral("%SUPPORT_URL%")));
        QVERIFY(button(d, QDialogButtonBox::Ok));
        QVERIFY(button(d, QDialogButtonBox::Cancel));
        // Still the address after a language change.
        field(d)->setText(QStringLiteral("10.1.1.1"));
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&d, &change);
        QCOMPARE(field(d)->text(), QStringLiteral("10.1.1.1"));
    }

    // The wrapped help text is shown whole, down to the support link.
    void helpTextNotCutOff()
    {
        DialogConnect d(false);
        d.show();
        // The label gets its final size when the window is laid out and shown; its height means
        // nothing before.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto *help = d.findChild<QLabel *>(QStringLiteral("label_3"));
        // The height the wrapped text needs depends on the width, so it is asked for at the width
        // the label really has.
        QVERIFY(help->height() >= help->heightForWidth(help->width()));
        // Leaves a picture in the working directory for a look by eye; the test does not depend on
        // it.
        d.grab().save(QStringLiteral("dialogconnect.png"));
    }

    void showsStoredHost()
    {
        AppSettings::instance()->setWagoHost(QStringLiteral("192.168.5.9"));
        DialogConnect d(false);
        QCOMPARE(field(d)->text(), QStringLiteral("192.168.5.9"));
    }

    void okStoresAndConnects()
    {
        AppSettings::instance()->setWagoHost(QStringLiteral("10.0.0.123"));
        DialogConnect d(false);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // The field starts with the stored host, and the keys typed next would be added to that
        // text.
        field(d)->clear();
        QTest::keyClicks(field(d), sim->host());
        // The dialog has closed and stored the host when the click returns. The connection needs
        // the event loop, so it is waited for further down.
        QTest::mouseClick(button(d, QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(!d.isVisible());
        QCOMPARE(AppSettings::instance()->wagoHost(), sim->host());
        // Reads the raw key too, so a renamed key, which would lose the users' stored host, is
        // noticed.
        QCOMPARE(AppSettings::instance()->settings().value(QStringLiteral("havrel/wago_host")).toString(), sim->host());
        QTRY_VERIFY(link().isConnected());
        QCOMPARE(link().getWagoIP(), sim->host());

        // OK while connected: the host is stored, the link stays on the old address.
        DialogConnect again(false);
        again.show();
        field(again)->setText(QStringLiteral("127.0.0.9"));
        // Must come before the click. It also makes the message a requirement: the test fails if
        // it is not printed.
        QTest::ignoreMessage(QtDebugMsg, "WagoConnect::Connect(): Already connected.");
        QTest::mouseClick(button(again, QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(AppSettings::instance()->wagoHost(), QStringLiteral("127.0.0.9"));
        QCOMPARE(link().getWagoIP(), sim->host());
        QVERIFY(link().isConnected());
    }

    void hostOnlyLeavesLink()
    {
        DialogConnect d(true);
        d.show();
        field(d)->setText(sim->host());
        QTest::mouseClick(button(d, QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(AppSettings::instance()->wagoHost(), sim->host());
        // Eight ticks' worth of time, in which a link started by mistake would have sent
        // something.
        QTest::qWait(80);
        QVERIFY(!link().isConnected());
        QVERIFY(sim->received().isEmpty());
    }

    void emptyAddress()
    {
        // Taken as typed; the link then never sends and gives up with error 3.
        DialogConnect d(false);
        d.show();
        field(d)->clear();
        QTest::ignoreMessage(QtDebugMsg, "mainTick(): wago_ip is empty !");
        QTest::mouseClick(button(d, QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(AppSettings::instance()->wagoHost(), QString());
        // The error comes after the reply timeout, hence the retry. Comparing the whole list also
        // rules out a second code.
        QTRY_COMPARE(errors, QList<int>{3});
        QVERIFY(!link().isConnected());
    }

    void cancelChangesNothing()
    {
        AppSettings::instance()->setWagoHost(QStringLiteral("10.0.0.7"));
        DialogConnect d(false);
        d.show();
        // The simulator's real address is entered, so a connection started by mistake would
        // succeed and be seen at the end.
        field(d)->setText(sim->host());
        QTest::mouseClick(button(d, QDialogButtonBox::Cancel), Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(AppSettings::instance()->wagoHost(), QStringLiteral("10.0.0.7"));

        DialogConnect e(false);
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        field(e)->setText(sim->host());
        // Escape goes to the dialog itself and has to end like Cancel: rejected, with the stored
        // host untouched.
        QTest::keyClick(&e, Qt::Key_Escape);
        QCOMPARE(e.result(), int(QDialog::Rejected));
        QCOMPARE(AppSettings::instance()->wagoHost(), QStringLiteral("10.0.0.7"));
        // A wrongly started link would need a moment to connect, so the checks for silence wait
        // first.
        QTest::qWait(50);
        QVERIFY(!link().isConnected());
        QVERIFY(sim->received().isEmpty());
    }
};

// Widgets need a full QApplication, which the variant without a GUI does not create.
QTEST_MAIN(TestDialogConnect)
#include "tst_dialogconnect.moc"

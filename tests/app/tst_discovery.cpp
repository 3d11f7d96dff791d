// Server discovery against a responder on loopback: the dialog's request is
// pointed at 127.0.0.1 and an ephemeral port; nothing is broadcast.

#include "common/scriptedprompts.h"
#include "app/dialogautodetect.h"
#include "app/mainwindow.h"
#include "widgets/uiprompt.h"
#include "model/appsettings.h"
#include "peers/discoveryresponder.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

namespace {

// The tests reach the dialog's widgets by object name, so renaming one in the form means changing
// it here too.
QListWidget *list(DialogAutoDetect &d) { return d.findChild<QListWidget *>(QStringLiteral("list")); }
QPushButton *okButton(DialogAutoDetect &d)
{
    return d.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
}
// Gives the texts in list order, so comparing with an expected list checks number, order and
// content together.
QStringList rows(DialogAutoDetect &d)
{
    QStringList r;
    for (int i = 0; i < list(d)->count(); ++i)
        r << list(d)->item(i)->text();
    return r;
}

// Scripted discovery dialog: OK as soon as the first server is listed.
int okOnFirstAnswer(QDialog *dialog)
{
    auto *l = dialog->findChild<QListWidget *>(QStringLiteral("list"));
    // The wait runs the event loop, which lets the answer arrive. Its 15 seconds are longer than
    // the dialog's 10 second timer, so if the first request is lost there is still time for a
    // second.
    if (!QTest::qWaitFor([l] { return l->count() == 1; }, 15000))
        return int(QDialog::Rejected);
    // Clicking the real button lets the dialog close itself, so the result returned is the
    // dialog's own.
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    return dialog->result();
}

} // namespace

// Each test talks to its own responder, so requests and answers of one test cannot reach another.
// Tests that create the dialog themselves pass address and port to its constructor; those that go
// through the main window pass them in environment variables.
class TestDiscovery : public QObject
{
    Q_OBJECT

    DiscoveryResponder *responder = nullptr;

private slots:
    void initTestCase()
    {
        // QSettings derives its default storage place from these two names, so they are set before
        // the first test touches the settings.
        QCoreApplication::setOrganizationName(QStringLiteral("Havrel"));
        QCoreApplication::setApplicationName(QStringLiteral("HavrelInstaller"));
        ScriptedPrompts::enable();
    }

    // The responder has to be started before a test asks for its port, as that is chosen when it
    // starts.
    void init()
    {
        responder = new DiscoveryResponder(this);
        QVERIFY(responder->start());
        UiPrompt::reset();
    }

    // Also runs after a failed test. Deleting the responder takes it out of its parent's children,
    // so it is not deleted a second time with the test object.
    void cleanup()
    {
        delete responder;
        responder = nullptr;
    }

    void defaults()
    {
        // Variables inherited from the calling shell would change the defaults, so they are
        // removed first.
        qunsetenv("HAVREL_DISCOVERY_ADDR");
        qunsetenv("HAVREL_DISCOVERY_PORT");
        QCOMPARE(DialogAutoDetect::defaultTarget(), QHostAddress(QHostAddress::Broadcast));
        QCOMPARE(DialogAutoDetect::defaultPort(), quint16(4545));
        qputenv("HAVREL_DISCOVERY_ADDR", "127.0.0.1");
        qputenv("HAVREL_DISCOVERY_PORT", "40001");
        QCOMPARE(DialogAutoDetect::defaultTarget(), QHostAddress(QHostAddress::LocalHost));
        QCOMPARE(DialogAutoDetect::defaultPort(), quint16(40001));
        // 99999 is above 65535, the highest port. It must lead back to 4545; cut to 16 bits it
        // would silently become 34463.
        qputenv("HAVREL_DISCOVERY_PORT", "99999");
        QCOMPARE(DialogAutoDetect::defaultPort(), quint16(4545));
        // The environment belongs to the whole process, so the variables must not stay set for the
        // tests that follow.
        qunsetenv("HAVREL_DISCOVERY_ADDR");
        qunsetenv("HAVREL_DISCOVERY_PORT");
    }

    void form()
    {
        DialogAutoDetect d(responder->address(), responder->port());
        QCOMPARE(d.objectName(), QStringLiteral("DialogAutoDetect"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Autodetect"));
        QCOMPARE(d.size(), QSize(424, 185));
        QCOMPARE(d.findChild<QGroupBox *>(QStringLiteral("groupBox"))->title(),
                 QStringLiteral("Havrel Server Autodetection"));
        QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
        // OK has nothing to return until a server is listed.
        QVERIFY(!okButton(d)->isEnabled());
        QCOMPARE(d.timer()->interval(), 10000);
        // The timer already runs although the dialog was not shown: creating the dialog starts the
        // search.
        QVERIFY(d.timer()->isActive());
    }

    // One request of exactly 15 bytes at once, and one more per timer tick.
    void requestBytes()
    {
        DialogAutoDetect d(responder->address(), responder->port());
        QVERIFY(responder->waitForRequests(1));
        QCOMPARE(responder->received().first(), QByteArray("HAVREL_DISCOVER"));
        // Seven characters up to the underscore and eight after it make 15, so no closing zero
        // byte is sent.
        QCOMPARE(responder->received().first().size(), 15);
        // Calling the timer's slot directly saves the wait of 10 seconds for the next tick.
        d.timeout();
        QVERIFY(responder->waitForRequests(2));
        QCOMPARE(responder->received().at(1), QByteArray("HAVREL_DISCOVER"));
        QVERIFY(d.socket()->localPort() != 0);
    }

    // An answer is the prefix HAVREL_IP followed by the address. The rest is taken as UTF-8 text
    // without trimming or checking, so a space or a host name is listed as it came.
    void answers_data()
    {
        QTest::addColumn<QList<QByteArray>>("answers");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("one server") << QList<QByteArray>{"HAVREL_IP192.168.1.20"} << QStringList{"192.168.1.20"};
        QTest::newRow("two servers in order")
            << QList<QByteArray>{"HAVREL_IP10.0.0.5", "HAVREL_IP10.0.0.7"} << QStringList{"10.0.0.5", "10.0.0.7"};
        QTest::newRow("same address once") << QList<QByteArray>{"HAVREL_IP10.0.0.5", "HAVREL_IP10.0.0.5"}
                                           << QStringList{"10.0.0.5"};
        // The prefix alone is still an answer. The expected list has one empty text in it, which
        // differs from an empty list.
        QTest::newRow("empty address") << QList<QByteArray>{"HAVREL_IP"} << QStringList{""};
        QTest::newRow("leading space kept") << QList<QByteArray>{"HAVREL_IP 10.0.0.9"} << QStringList{" 10.0.0.9"};
        QTest::newRow("utf-8 text") << QList<QByteArray>{"HAVREL_IPmaison.local\xc3\xa9"}
                                    << QStringList{QString::fromUtf8("maison.local\xc3\xa9")};
        // A wrong prefix is skipped, and the valid answer behind it still counts.
        QTest::newRow("wrong prefix first")
            << QList<QByteArray>{"havrel_ip10.0.0.1", "HAVREL_I", "HAVREL_IP10.0.0.2"} << QStringList{"10.0.0.2"};
        QTest::newRow("wrong prefix between")
            << QList<QByteArray>{"HAVREL_IP10.0.0.3", "garbage", "HAVREL_IP10.0.0.4"} << QStringList{"10.0.0.3", "10.0.0.4"};
    }

    void answers()
    {
        QFETCH(QList<QByteArray>, answers);
        QFETCH(QStringList, listed);
        responder->setAnswers(answers);
        DialogAutoDetect d(responder->address(), responder->port());
        // The answers arrive through the event loop, so the rows are compared repeatedly until
        // they match or the time runs out.
        QTRY_COMPARE(rows(d), listed);
        QVERIFY(okButton(d)->isEnabled());
        // The first server is selected without a click, so getAddress() has a value as soon as OK
        // is enabled.
        QCOMPARE(list(d)->currentRow(), 0);
        QCOMPARE(d.getAddress(), listed.first());
    }

    // Datagrams that are no answer only: the list stays empty and OK disabled.
    void noValidAnswer()
    {
        responder->setAnswers({"HELLO", "havrel_ip10.0.0.1", QByteArray()});
        DialogAutoDetect d(responder->address(), responder->port());
        QVERIFY(responder->waitForRequests(1));
        // That nothing gets listed cannot be waited for as an event. This pause gives the
        // datagrams time to arrive; without it the list would be empty simply because nothing had
        // been read yet.
        QTest::qWait(150);
        QCOMPARE(list(d)->count(), 0);
        QVERIFY(!okButton(d)->isEnabled());
        QCOMPARE(d.getAddress(), QString());
    }

    // A repeated answer still enables OK; rows stay once listed.
    void repeatedAnswerEnablesOk()
    {
        responder->setAnswers({"HAVREL_IP10.0.0.5"});
        DialogAutoDetect d(responder->address(), responder->port());
        QTRY_COMPARE(list(d)->count(), 1);
        // OK was enabled by the first answer. Switching it off by hand shows that the second,
        // identical one enables it again although it adds no row.
        okButton(d)->setEnabled(false);
        d.timeout();
        QTRY_VERIFY(okButton(d)->isEnabled());
        QCOMPARE(list(d)->count(), 1);
    }

    void doubleClickAccepts()
    {
        responder->setAnswers({"HAVREL_IP10.0.0.5", "HAVREL_IP10.0.0.6"});
        DialogAutoDetect d(responder->address(), responder->port());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTRY_COMPARE(list(d)->count(), 2);
        QSignalSpy accepted(&d, &QDialog::accepted);
        QListWidget *l = list(d);
        // The rectangle is in the coordinates of the viewport, so the mouse events go to the
        // viewport and not to the list itself.
        const QRect rect = l->visualItemRect(l->item(1));
        // Item views report a double click only on the item pressed before, hence the single click
        // first. The second row is used because the first is selected anyway and would prove
        // nothing about the click.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(d.getAddress(), QStringLiteral("10.0.0.6"));
    }

    // The main window's button: the chosen address goes to "havrel/havrel_host".
    void fromTheMainWindow()
    {
        // The main window creates the discovery dialog itself, so the responder can be made known
        // only through the environment, and before the button is used.
        qputenv("HAVREL_DISCOVERY_ADDR", "127.0.0.1");
        qputenv("HAVREL_DISCOVERY_PORT", QByteArray::number(responder->port()));
        responder->setAnswers({"HAVREL_IP192.168.7.7"});
        MainWindow w(QStringList{QStringLiteral("havrel_installer")});
        // Queued entries serve the dialogs in the order they open: first the discovery, then the
        // server dialog.
        UiPrompt::queueDialog(okOnFirstAnswer);
        UiPrompt::queueResult(QDialog::Rejected); // the server dialog that follows
        // The slot is called by its name, as a click would reach it. It returns after both dialogs
        // are finished, so the results can be read at once.
        QMetaObject::invokeMethod(&w, "on_btAutodetect_clicked");
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("DialogOpenOnline"));
        qunsetenv("HAVREL_DISCOVERY_ADDR");
        qunsetenv("HAVREL_DISCOVERY_PORT");
        QCOMPARE(AppSettings::instance()->value(QStringLiteral("havrel/havrel_host")).toString(),
                 QStringLiteral("192.168.7.7"));
        // A single request shows that the first answer was enough and no timer tick was needed.
        QCOMPARE(responder->received().size(), 1);
    }

    // The server dialog that follows shows the server just chosen, not the last
    // saved one; a saved login of that address is offered, another server's is not.
    void serverDialogShowsTheChosenAddress_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("hostKeyKept");
        QTest::newRow("new server") << QStringLiteral("192.168.7.8") << QString() << QString() << true;
        // A saved login of the address: the key would empty it at the next start.
        QTest::newRow("saved server") << QStringLiteral("192.168.7.9") << QStringLiteral("bob")
                                      << QStringLiteral("pw9") << false;
    }

    void serverDialogShowsTheChosenAddress()
    {
        QFETCH(QString, answer);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, hostKeyKept);
        AppSettings *settings = AppSettings::instance();
        // The settings outlast a test, so logins from earlier rows or runs are removed before the
        // two known ones are saved.
        settings->settings().remove(QStringLiteral("authList"));
        settings->saveAuth(AuthEntry{QStringLiteral("alice"), QStringLiteral("pw1"), QStringLiteral("10.0.0.1")});
        settings->saveAuth(AuthEntry{QStringLiteral("bob"), QStringLiteral("pw9"), QStringLiteral("192.168.7.9")});
        settings->setValue(QStringLiteral("havrel/current_auth"), 0);

        qputenv("HAVREL_DISCOVERY_ADDR", "127.0.0.1");
        qputenv("HAVREL_DISCOVERY_PORT", QByteArray::number(responder->port()));
        responder->setAnswers({"HAVREL_IP" + answer.toUtf8()});
        MainWindow w(QStringList{QStringLiteral("havrel_installer")});
        UiPrompt::queueDialog(okOnFirstAnswer);
        QString shownHost, shownUser, shownPassword;
        bool opened = false;
        // The fields are copied while the dialog is open, since it may be gone after the slot
        // returns. Capturing by reference is enough because the function runs before these
        // variables leave their scope.
        UiPrompt::queueDialog([&](QDialog *dialog) {
            opened = dialog->objectName() == QLatin1String("DialogOpenOnline");
            shownHost = dialog->findChild<QComboBox *>(QStringLiteral("comboIP"))->currentText();
            shownUser = dialog->findChild<QLineEdit *>(QStringLiteral("editUsername"))->text();
            shownPassword = dialog->findChild<QLineEdit *>(QStringLiteral("editPass"))->text();
            return int(QDialog::Rejected);
        });
        QMetaObject::invokeMethod(&w, "on_btAutodetect_clicked");
        qunsetenv("HAVREL_DISCOVERY_ADDR");
        qunsetenv("HAVREL_DISCOVERY_PORT");
        // Checked first: if the second dialog never came or was another one, the texts below would
        // mean nothing.
        QVERIFY(opened);
        QCOMPARE(shownHost, answer);
        QCOMPARE(shownUser, user);
        QCOMPARE(shownPassword, password);
        // The stored host depends on the row: it stays for a server without a login and is gone
        // for one whose saved login was shown.
        QCOMPARE(settings->settings().contains(QStringLiteral("havrel/havrel_host")), hostKeyKept);
        // Leaves no logins or host behind for whatever uses the same settings next.
        settings->settings().remove(QStringLiteral("authList"));
        settings->settings().remove(QStringLiteral("havrel/havrel_host"));
    }
};

QTEST_MAIN(TestDiscovery)
#include "tst_discovery.moc"

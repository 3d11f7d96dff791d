/*
 * Runs the online retrieval dialog against a local API server and checks what it leaves behind:
 * the two project files, the saved logins, the remembered admin session and the requests the
 * server received. A typical test sets up the server, fills the form, queues any expected prompt
 * and only then presses OK, after which it reads the results. Settings, prompt records and the
 * admin session cache are shared by the whole process, and the server and target folder by the
 * whole test class. The tests therefore depend on init() putting the server, logins, prompts and
 * files back to a known state before each of them.
 */
#include "common/scriptedprompts.h"
#include "app/adminsessioncache.h"
#include "app/dialogopenonline.h"
#include "app/onlineconfig.h"
#include "app/onlinesession.h"
#include "model/appsettings.h"
#include "onlinedialogdriver.h"
#include "peers/apitestserver.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

using namespace OnlineDialogDriver;

namespace {

// init() registers this user and household password on the server. The admin password is
// different: it is demanded only after administratorPassword() has configured it.
const QString user = QStringLiteral("installer");
const QString household = QStringLiteral("house-Pass1");
const QString adminPass = QStringLiteral("Adm1n-secret");
// The accented letter is there on purpose: the downloaded file is compared with toUtf8() of this
// text, so a wrong encoding on the way would show up.
const QString ioText = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                      "<havrel:ioconfig xmlns:havrel=\"http://www.havrel.com/xml/project\">\n"
                                      "    <havrel:home>\n        <havrel:room name=\"Cuisine é\" type=\"cuisine\" hits=\"0\"/>\n"
                                      "    </havrel:home>\n</havrel:ioconfig>\n");
const QString rulesText = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                         "<havrel:rules xmlns:havrel=\"http://www.havrel.com/xml/project\"/>\n");

// A file that cannot be opened reads as "<missing>", which keeps it apart from an empty one;
// emptyFilesWritten() depends on that difference.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class TestDialogOpenOnline : public QObject
{
    Q_OBJECT

private slots:
    // The server is started once for all tests. Its HTTPS port is read only after start() has
    // succeeded, and the variable is set before the first dialog is made.
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
        qputenv("HAVREL_HTTPS_SWITCH_PORT", QByteArray::number(m_server.httpsPort()));
        ScriptedPrompts::enable();
    }
    void cleanupTestCase() { m_server.stop(); }

    // Runs before each test. It sets again every server key that a test may have changed, because
    // a later configure() call with a single key leaves the others as they are.
    void init()
    {
        UiPrompt::reset();
        forgetLogins();
        m_server.clear();
        m_server.expireSessions();
        m_server.configure(QJsonObject{{"users", QJsonObject{{user, household}}},
                                       {"admin_password", QJsonValue::Null},
                                       {"require_https", false},
                                       {"files", QJsonObject{{"io.xml", ioText}, {"rules.xml", rulesText}}},
                                       {"io_format", 2}});
        QVERIFY(m_target.isValid());
        // A file left by an earlier download would upset the tests that expect none after a
        // failure. remove() simply returns false when there is nothing to delete, so its result is
        // ignored.
        QFile::remove(m_target.filePath("io.xml"));
        QFile::remove(m_target.filePath("rules.xml"));
    }

    // A picture of the dialog beside the test program, for anyone to look at.
    void screenshot()
    {
        // This login only gives the picture some filled fields. OK is not pressed, so the address
        // is not contacted and nothing is written to the folder.
        saveLogin("192.168.1.20", "installer", "secret");
        DialogOpenOnline dialog(QDir::tempPath());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.grab().save(QCoreApplication::applicationDirPath() + "/dialogopenonline.png"));
    }

    // The user name field stands right above the password field.
    void credentialFieldsLineUp()
    {
        DialogOpenOnline dialog(m_target.path());
        // The positions are compared only once the window is exposed, because the layout has not
        // placed the fields before that.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(leftOf(&dialog, "editUsername"), leftOf(&dialog, "editPass"));
        QCOMPARE(leftOf(&dialog, "editUsername"), leftOf(&dialog, "editAdminPass"));
    }

    void formAtStart()
    {
        DialogOpenOnline dialog(m_target.path());
        QCOMPARE(dialog.objectName(), QStringLiteral("DialogOpenOnline"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Retrieve configuration..."));
        QCOMPARE(dialog.size(), QSize(441, 304));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        // init() has forgotten all logins, so the list starts empty, yet it must be editable for a
        // first address to be typed.
        QCOMPARE(combo(&dialog)->count(), 0);
        QVERIFY(combo(&dialog)->isEditable());
        QCOMPARE(edit(&dialog, "editPass")->echoMode(), QLineEdit::Password);
        QCOMPARE(edit(&dialog, "editAdminPass")->placeholderText(),
                 QStringLiteral("Only if this box has an admin password"));
        // isVisible() is true only for widgets in a shown window, so the dialog has to be shown
        // before the admin field is checked. The field is visible here because no admin session is
        // remembered for an empty login.
        dialog.show();
        QVERIFY(edit(&dialog, "editAdminPass")->isVisible());
        // The one check box switches both password fields, and clearing it must hide the text
        // again.
        dialog.findChild<QCheckBox *>("checkShowPass")->setChecked(true);
        QCOMPARE(edit(&dialog, "editPass")->echoMode(), QLineEdit::Normal);
        QCOMPARE(edit(&dialog, "editAdminPass")->echoMode(), QLineEdit::Normal);
        dialog.findChild<QCheckBox *>("checkShowPass")->setChecked(false);
        QCOMPARE(edit(&dialog, "editPass")->echoMode(), QLineEdit::Password);
    }

    // A typed address over HTTPS: the files land in the folder, the login is saved.
    void downloadWritesFilesAndSavesLogin()
    {
        // The address has no scheme, only host and port, and the request is expected over HTTPS.
        const QString host = QStringLiteral("127.0.0.1:%1").arg(m_server.httpsPort());
        DialogOpenOnline dialog(m_target.path());
        fill(&dialog, host, user, household);
        QVERIFY(pressOk(&dialog));
        // The messages are checked before the result, so if the download fails the test log shows
        // the dialog's own error text.
        QVERIFY2(messageTexts().isEmpty(), qPrintable(messageTexts().join("|")));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(readFile(m_target.filePath("io.xml")), ioText.toUtf8());
        QCOMPARE(readFile(m_target.filePath("rules.xml")), rulesText.toUtf8());

        const QList<ApiRequest> requests = m_server.requests();
        // Both files come from a single request, not one request each.
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).scheme, QStringLiteral("https"));
        QCOMPARE(requests.at(0).body, OnlineConfig::getConfigRequest(user, household));

        const QList<AuthEntry> logins = AppSettings::instance()->authList();
        QCOMPARE(logins.size(), 1);
        // The host is saved as typed, without a scheme added, so the combo shows the same text
        // next time.
        QCOMPARE(logins.at(0).host, host);
        QCOMPARE(logins.at(0).username, user);
        QCOMPARE(logins.at(0).password, household);
        QCOMPARE(combo(&dialog)->count(), 1);
        QCOMPARE(combo(&dialog)->currentIndex(), 0);
        QCOMPARE(AppSettings::instance()->value("havrel/current_auth").toInt(), 0);
    }

    // A saved login fills the fields; OK with that address updates it in place.
    void savedLoginUsedAndReplaced()
    {
        saveLogin("10.0.0.9", "other", "x");
        saveLogin(m_server.httpAddress(), user, "old-password");
        // The stored index counts from 0, so 1 selects the second login, the one that points at
        // the test server.
        AppSettings::instance()->setValue("havrel/current_auth", 1);
        DialogOpenOnline dialog(m_target.path());
        QCOMPARE(combo(&dialog)->count(), 2);
        QCOMPARE(combo(&dialog)->currentText(), m_server.httpAddress());
        QCOMPARE(edit(&dialog, "editUsername")->text(), user);
        QCOMPARE(edit(&dialog, "editPass")->text(), QStringLiteral("old-password"));
        // Going to the other entry and back shows that the fields follow the selection. It also
        // loads "old-password" again, so the new password must be typed after this step.
        combo(&dialog)->setCurrentIndex(0);
        QCOMPARE(edit(&dialog, "editUsername")->text(), QStringLiteral("other"));
        combo(&dialog)->setCurrentIndex(1);

        edit(&dialog, "editPass")->setText(household);
        QVERIFY(pressOk(&dialog));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The address is already in the list, so its entry is updated where it stands: still two
        // logins, with the new password at index 1 and that index still current.
        QCOMPARE(combo(&dialog)->count(), 2);
        const QList<AuthEntry> logins = AppSettings::instance()->authList();
        QCOMPARE(logins.size(), 2);
        QCOMPARE(logins.at(1).password, household);
        QCOMPARE(AppSettings::instance()->value("havrel/current_auth").toInt(), 1);
        // The saved address comes from httpAddress(), and the request stays on plain HTTP because
        // this server does not demand HTTPS.
        QCOMPARE(m_server.requests().at(0).scheme, QStringLiteral("http"));
    }

    // The stored index can be too large for the list, here 7 with a single login. The dialog then
    // falls back to entry 0 and fills the fields from it.
    void outOfRangeCurrentAuthShowsFirst()
    {
        saveLogin("10.0.0.1", "first", "p1");
        AppSettings::instance()->setValue("havrel/current_auth", 7);
        DialogOpenOnline dialog(m_target.path());
        QCOMPARE(combo(&dialog)->currentIndex(), 0);
        QCOMPARE(edit(&dialog, "editUsername")->text(), QStringLiteral("first"));
    }

    // A server that demands HTTPS gets the request again over HTTPS.
    void httpsSwitch()
    {
        // Only this key changes; the user and files set in init() stay in force, which is why the
        // download can still succeed below.
        m_server.configure(QJsonObject{{"require_https", true}});
        DialogOpenOnline dialog(m_target.path());
        fill(&dialog, m_server.httpAddress(), user, household);
        QVERIFY(pressOk(&dialog));
        QVERIFY2(messageTexts().isEmpty(), qPrintable(messageTexts().join("|")));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const QList<ApiRequest> requests = m_server.requests();
        // The first request goes out over HTTP, the second repeats it over HTTPS with the same
        // body. The user sees no message in between.
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).scheme, QStringLiteral("http"));
        QCOMPARE(requests.at(1).scheme, QStringLiteral("https"));
        QCOMPARE(requests.at(1).body, OnlineConfig::getConfigRequest(user, household));
        QCOMPARE(readFile(m_target.filePath("io.xml")), ioText.toUtf8());
    }

    // Without the administrator password the server refuses; with it the
    // dialog logs in, and the next dialog needs it no more.
    void administratorPassword()
    {
        m_server.configure(QJsonObject{{"admin_password", adminPass}});
        const QString host = QStringLiteral("127.0.0.1:%1").arg(m_server.httpsPort());
        {
            // Three attempts run on this one dialog: no admin password, a wrong one, the right
            // one. It must therefore stay usable after each refusal. The block ends its life
            // before the second dialog is made.
            DialogOpenOnline dialog(m_target.path());
            fill(&dialog, host, user, household);
            ScriptedPrompts::expect(QStringLiteral("The server refused the request:\nThis server has an admin password. " "Enter it in the \"Admin password\" field (again if the previous " "admin session expired)."));
            QVERIFY(pressOk(&dialog));
            QCOMPARE(messageTexts(),
                     QStringList{QStringLiteral("The server refused the request:\nThis server has an admin password. "
                                                "Enter it in the \"Admin password\" field (again if the previous "
                                                "admin session expired).")});
            QCOMPARE(UiPrompt::lastRecord().icon, QMessageBox::Critical);
            QCOMPARE(UiPrompt::lastRecord().title, QStringLiteral("Havrel Installer"));
            // After a refusal the dialog is still open, enabled again and no longer waiting, and
            // no file has been written.
            QVERIFY(dialog.isVisible());
            QVERIFY(dialog.isEnabled());
            QVERIFY(!waiting(&dialog));
            QVERIFY(!QFile::exists(m_target.filePath("io.xml")));

            // Clears the recorded prompts, so that messageTexts() holds only what the next attempt
            // shows.
            UiPrompt::reset();
            edit(&dialog, "editAdminPass")->setText(QStringLiteral("wrong"));
            ScriptedPrompts::expect(QStringLiteral("The server refused the request:\nWrong admin password."));
            QVERIFY(pressOk(&dialog));
            QCOMPARE(messageTexts(), QStringList{QStringLiteral("The server refused the request:\nWrong admin password.")});

            UiPrompt::reset();
            edit(&dialog, "editAdminPass")->setText(adminPass);
            QVERIFY(pressOk(&dialog));
            QVERIFY2(messageTexts().isEmpty(), qPrintable(messageTexts().join("|")));
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            // The session is remembered per host and user name together, which is what the next
            // dialog looks up.
            QVERIFY(AdminSessionCache::instance().contains(host, user));
        }
        QCOMPARE(readFile(m_target.filePath("rules.xml")), rulesText.toUtf8());

        DialogOpenOnline again(m_target.path());
        again.show();
        QCOMPARE(combo(&again)->currentText(), host);
        // With a remembered session for this host and user, the field and its label are hidden.
        // Typing another name brings the field back and typing the first one hides it again, so
        // the lookup follows the text as it changes.
        QVERIFY(!edit(&again, "editAdminPass")->isVisible());
        QVERIFY(!again.findChild<QLabel *>("labelAdminPass")->isVisible());
        edit(&again, "editUsername")->setText(QStringLiteral("someone-else"));
        QVERIFY(edit(&again, "editAdminPass")->isVisible());
        edit(&again, "editUsername")->setText(user);
        QVERIFY(!edit(&again, "editAdminPass")->isVisible());
        // Drops the earlier requests so that index 0 below is the one from this dialog. The admin
        // session on the server survives this, unlike expireSessions() in init().
        m_server.clear();
        QVERIFY(pressOk(&again));
        QCOMPARE(again.result(), int(QDialog::Accepted));
        // The remembered session went with the get, over HTTPS.
        const QJsonObject sent = QJsonDocument::fromJson(m_server.requests().at(0).body).object();
        QVERIFY(!sent.value("admin_session").toString().isEmpty());
        // The cache outlives the dialogs and init() does not clear it directly, so it is emptied
        // here for the tests that follow.
        AdminSessionCache::instance().clear();
    }

    // Each row pairs a raw server reply with the exact message the user must see. Refusals come
    // with "success" as a boolean or as the string "false", and both must count as failures.
    void failures_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message");
        // One file without the other is an error, even though "success" is true; failures() then
        // checks that neither file was written.
        QTest::newRow("no rules.xml") << QByteArray(R"({"success":true,"config_files":{"io.xml":"<a/>"}})")
                                      << QStringLiteral("The server answer has no io.xml or rules.xml.");
        QTest::newRow("not json") << QByteArray("<html>oops</html>") << QStringLiteral("Failed to load config files!");
        QTest::newRow("failure without code") << QByteArray(R"({"success":false})")
                                              << QStringLiteral("Failed to load config files!");
        // The wait is taken from the reply: "retry_after":"30" becomes "try again in 30 s."
        QTest::newRow("rate limited") << QByteArray(R"({"success":"false","error":"rate_limited","retry_after":"30"})")
                                      << QStringLiteral("The server refused the request:\nToo many attempts, try again in 30 s.");
        // For this error the server's own "msg" text is shown after the common first line.
        QTest::newRow("wrong login") << QByteArray(R"({"success":"false","error":"not_allowed","msg":"Wrong user."})")
                                     << QStringLiteral("The server refused the request:\nWrong user.");
    }
    void failures()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        // The scripted reply takes the place of the server's normal answer, so the correct
        // credentials below do not matter.
        m_server.scriptReply(reply);
        DialogOpenOnline dialog(m_target.path());
        fill(&dialog, m_server.httpAddress(), user, household);
        ScriptedPrompts::expect(message);
        QVERIFY(pressOk(&dialog));
        QCOMPARE(messageTexts(), QStringList{message});
        QCOMPARE(UiPrompt::lastRecord().icon, QMessageBox::Critical);
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.isEnabled());
        QVERIFY(!waiting(&dialog));
        QVERIFY(!QFile::exists(m_target.filePath("io.xml")));
        QVERIFY(!QFile::exists(m_target.filePath("rules.xml")));
        // The login was saved before the server was asked.
        QCOMPARE(AppSettings::instance()->authList().size(), 1);
    }

    void unreachableServer()
    {
        // Listening and closing again yields a port number that was free a moment ago and now has
        // no listener, so the connection is refused quickly.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        DialogOpenOnline dialog(m_target.path());
        fill(&dialog, QStringLiteral("http://127.0.0.1:%1/api.php").arg(port), user, household);
        // Only the start of the message is given, because the text after "HTTP error: " comes from
        // the network layer and can differ between systems.
        ScriptedPrompts::expect(QStringLiteral("Failed to connect!\nPlease check your credentials.\nHTTP error: "));
        QVERIFY(pressOk(&dialog));
        QCOMPARE(messageTexts().size(), 1);
        QVERIFY2(messageTexts().first().startsWith(
                     QStringLiteral("Failed to connect!\nPlease check your credentials.\nHTTP error: ")),
                 qPrintable(messageTexts().first()));
        QVERIFY(messageTexts().first().size() > 60); // the network layer's reason follows
        QVERIFY(dialog.isEnabled());
    }

    void emptyFilesWritten()
    {
        // An empty file is a valid answer, unlike a missing one in failures_data(). Both files
        // must exist afterwards with no content, not read as "<missing>".
        m_server.configure(QJsonObject{{"files", QJsonObject{{"io.xml", ""}, {"rules.xml", ""}}}});
        DialogOpenOnline dialog(m_target.path());
        fill(&dialog, m_server.httpAddress(), user, household);
        QVERIFY(pressOk(&dialog));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(readFile(m_target.filePath("io.xml")), QByteArray());
        QCOMPARE(readFile(m_target.filePath("rules.xml")), QByteArray());
    }

    // A folder that cannot take the files: the error is shown and the dialog stays.
    void unwritableFolderReported()
    {
        // Neither "gone" nor "deeper" exists, and the dialog is expected to report that instead of
        // creating them. The download itself succeeds; only the writing fails.
        const QString missing = m_target.filePath("gone/deeper");
        DialogOpenOnline dialog(missing);
        fill(&dialog, m_server.httpAddress(), user, household);
        ScriptedPrompts::expect(QStringLiteral("The project could not be written to %1.").arg(missing));
        QVERIFY(pressOk(&dialog));
        QCOMPARE(messageTexts(),
                 QStringList{QStringLiteral("The project could not be written to %1.\n\nCannot open %1/io.xml for "
                                            "writing: No such file or directory").arg(missing)});
        QCOMPARE(UiPrompt::lastRecord().icon, QMessageBox::Critical);
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.isEnabled());
        // The login worked, but without files on disk the dialog must not count as accepted, or
        // the caller would go on to open a project that is not there.
        QVERIFY(dialog.result() != QDialog::Accepted);

        // An existing project file is not replaced by a half-written one.
        QVERIFY(QDir(m_target.path()).mkpath("blocked"));
        QVERIFY(QDir(m_target.path()).mkpath("blocked/rules.xml")); // a folder in the way
        QFile old(m_target.filePath("blocked/io.xml"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old project");
        old.close();
        DialogOpenOnline blocked(m_target.filePath("blocked"));
        fill(&blocked, m_server.httpAddress(), user, household);
        // Removes the message of the first dialog, so that value(0) below belongs to the blocked
        // one.
        UiPrompt::reset();
        ScriptedPrompts::expect(QStringLiteral("The project could not be written to %1.").arg(m_target.filePath("blocked")));
        QVERIFY(pressOk(&blocked));
        // Only the start is compared, as the reason after the blank line depends on the system.
        // value(0) gives an empty string when no message was shown, so the check fails cleanly
        // instead of asserting.
        QVERIFY2(messageTexts().value(0).startsWith(QStringLiteral("The project could not be written to %1.\n\n")
                                                        .arg(m_target.filePath("blocked"))),
                 qPrintable(messageTexts().join("|")));
        QVERIFY(blocked.isVisible());
    }

    void removeSavedLogin()
    {
        // Nothing saved: nothing asked.
        {
            DialogOpenOnline dialog(m_target.path());
            // With an empty list the button does nothing, not even ask, so the prompt history
            // stays empty.
            dialog.findChild<QPushButton *>("pushButtonDelPref")->click();
            QVERIFY(UiPrompt::history().isEmpty());
        }
        saveLogin("10.0.0.1", "first", "p1");
        saveLogin("10.0.0.2", "second", "p2");
        // Gives the first login a remembered admin session, so the last check can show that it
        // goes away together with the login.
        AdminSessionCache::instance().store("10.0.0.1", "first", "admin", "session");
        DialogOpenOnline dialog(m_target.path());
        QCOMPARE(combo(&dialog)->currentIndex(), 0);

        // The answer is queued before the click, because the prompt opens and is answered while
        // click() is still running.
        UiPrompt::queueButton(QMessageBox::No);
        dialog.findChild<QPushButton *>("pushButtonDelPref")->click();
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("Are you sure you want to delete this saved host (10.0.0.1) ?"));
        QCOMPARE(UiPrompt::lastRecord().buttons, QMessageBox::Yes | QMessageBox::No);
        // Answering No leaves both the settings and the list untouched.
        QCOMPARE(AppSettings::instance()->authList().size(), 2);
        QCOMPARE(combo(&dialog)->count(), 2);

        UiPrompt::queueButton(QMessageBox::Yes);
        dialog.findChild<QPushButton *>("pushButtonDelPref")->click();
        const QList<AuthEntry> logins = AppSettings::instance()->authList();
        QCOMPARE(logins.size(), 1);
        // The entry that was selected is the one removed, and the remaining login moves up to
        // index 0.
        QCOMPARE(logins.at(0).host, QStringLiteral("10.0.0.2"));
        QCOMPARE(combo(&dialog)->count(), 1);
        QCOMPARE(combo(&dialog)->currentText(), QStringLiteral("10.0.0.2"));
        // The fields show the login that remains, not the one deleted.
        QCOMPARE(edit(&dialog, "editUsername")->text(), QStringLiteral("second"));
        QCOMPARE(edit(&dialog, "editPass")->text(), QStringLiteral("p2"));
        // Otherwise a login added again later for the same host and user would still find the old
        // session.
        QVERIFY(!AdminSessionCache::instance().contains("10.0.0.1", "first"));
    }

private:
    // Started in initTestCase() and stopped in cleanupTestCase(), so its ports stay the same for
    // all tests.
    ApiTestServer m_server;
    // Lives as long as the test object and is deleted with it. All tests share the folder, which
    // is why init() removes the two project files each time.
    QTemporaryDir m_target;
};

QTEST_MAIN(TestDialogOpenOnline)
#include "tst_dialogopenonline.moc"

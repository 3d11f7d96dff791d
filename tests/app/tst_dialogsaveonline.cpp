/*
 * Drives the dialog that sends a project's two files to the server, against a test server in the
 * same program, and checks both ends: what the dialog shows and what the server recorded. A
 * sending test fills the form, queues the button answers and expected messages, presses OK, and
 * only then reads messageTexts() and m_server.requests(). A complete send is a get of the server's
 * present configuration followed by a put of the local files, so a count of one request shows that
 * the dialog stopped in between. Server, settings and project folder are put back to a known state
 * before each test.
 */
#include "common/scriptedprompts.h"
#include "app/adminsessioncache.h"
#include "app/dialogsaveonline.h"
#include "app/onlineconfig.h"
#include "model/appsettings.h"
#include "onlinedialogdriver.h"
#include "peers/apitestserver.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace OnlineDialogDriver;

namespace {

// The account is used on both sides: init() enters the pair in the server's user table and fill()
// types it into the form. Keep the two in step, or the get would be refused before a test reaches
// its subject.
const QString user = QStringLiteral("installer");
const QString household = QStringLiteral("house-Pass1");
const QString adminPass = QStringLiteral("Adm1n-secret");
// Rules without any content, different from the fixture's file, so a test can tell whether the
// server still holds its own rules or received the project's.
const QString serverRules = QStringLiteral("<havrel:rules xmlns:havrel=\"u\"/>");
const QString uploaded = QStringLiteral("Configuration successfully uploaded.");

// Puts device elements into the smallest io document the tests need: one home of format 2 with one
// room. An empty text gives a document without devices. The same helper makes server and local
// files, so two results differ only in their devices.
QString serverIo(const QString &devices)
{
    return QStringLiteral("<havrel:ioconfig xmlns:havrel=\"u\"><havrel:home format=\"2\"><havrel:room name=\"r\">%1"
                          "</havrel:room></havrel:home></havrel:ioconfig>")
        .arg(devices);
}

// A file that cannot be opened gives the same empty array as an empty file. Where the content
// matters, the caller has to check for that, as init() does.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY leaves only this function: if the file cannot be opened the test is marked as failed,
// but the calling test continues. The QFile closes at the end of the scope, so the data is
// completely written before a dialog reads it.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
}

} // namespace

// One server serves all the tests, while each test gets a new project folder. AppSettings and
// AdminSessionCache are process-wide instances, so what one test saves there is visible to the
// next unless it is cleared.
class TestDialogSaveOnline : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
        // Set after start(), because the port comes from the running server, and before the first
        // dialog is created.
        qputenv("HAVREL_HTTPS_SWITCH_PORT", QByteArray::number(m_server.httpsPort()));
        ScriptedPrompts::enable();
    }
    void cleanupTestCase() { m_server.stop(); }

    // Qt Test calls this before each test function and again before each data row, so a row never
    // sees the files or requests of the row before it.
    void init()
    {
        UiPrompt::reset();
        forgetLogins();
        m_server.clear();
        m_server.expireSessions();
        // The starting point is the simplest successful send: one user, no administrator password,
        // plain HTTP allowed, format 2. The server's io.xml has no devices, so an upload cannot
        // delete any and the deletion question stays away until a test puts devices there.
        m_server.configure(QJsonObject{{"users", QJsonObject{{user, household}}},
                                       {"admin_password", QJsonValue::Null},
                                       {"require_https", false},
                                       {"files", QJsonObject{{"io.xml", serverIo(QString())}, {"rules.xml", serverRules}}},
                                       {"io_format", 2}});
        // Replacing the pointer deletes the previous folder with its contents, including files a
        // test has changed or removed.
        m_project.reset(new QTemporaryDir);
        // A real project with devices, and rules with non-ASCII text.
        writeFile(m_project->filePath("io.xml"), readFile(QStringLiteral(HAVREL_FIXTURES_DIR "/projects/devices/io.xml")));
        writeFile(m_project->filePath("rules.xml"), readFile(QStringLiteral(HAVREL_FIXTURES_DIR "/projects/rules/rules.xml")));
        // With a missing fixture both sides of later comparisons could be empty and still match.
        // This check stops the test before that.
        QVERIFY(!readFile(m_project->filePath("io.xml")).isEmpty());
    }

    // A picture of the dialog beside the test program, for anyone to look at.
    void screenshot()
    {
        saveLogin("192.168.1.20", "installer", "secret");
        // Any existing folder will do as the project, because OK is not pressed here.
        DialogSaveOnline dialog(QDir::tempPath());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Only the saving is checked, not the look. Each run writes to the same name.
        QVERIFY(dialog.grab().save(QCoreApplication::applicationDirPath() + "/dialogsaveonline.png"));
    }

    // The user name field stands right above the password field.
    void credentialFieldsLineUp()
    {
        DialogSaveOnline dialog(m_project->path());
        // The positions are compared after the window is exposed, when the layout has placed the
        // fields.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(leftOf(&dialog, "editUsername"), leftOf(&dialog, "editPass"));
        QCOMPARE(leftOf(&dialog, "editUsername"), leftOf(&dialog, "editAdminPass"));
    }

    void formAtStart()
    {
        DialogSaveOnline dialog(m_project->path());
        QCOMPARE(dialog.objectName(), QStringLiteral("DialogSaveOnline"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Send configuration..."));
        QCOMPARE(dialog.size(), QSize(445, 274));
        QVERIFY(!dialog.findChild<QCheckBox *>("havrelfrCheck")->isEnabled());
        // The start mode differs from the mode after hiding the password again: ticking and
        // unticking the box goes from PasswordEchoOnEdit to Normal to Password, so the last
        // comparison is not the same as the first.
        QCOMPARE(edit(&dialog, "editPass")->echoMode(), QLineEdit::PasswordEchoOnEdit);
        dialog.findChild<QCheckBox *>("checkShowPass")->setChecked(true);
        QCOMPARE(edit(&dialog, "editPass")->echoMode(), QLineEdit::Normal);
        dialog.findChild<QCheckBox *>("checkShowPass")->setChecked(false);
        QCOMPARE(edit(&dialog, "editPass")->echoMode(), QLineEdit::Password);
    }

    // The get, then the put whose body carries the two files exactly as on disk.
    void sendWithoutAdministrator()
    {
        DialogSaveOnline dialog(m_project->path());
        fill(&dialog, m_server.httpAddress(), user, household);
        // The answer has to be queued before pressOk(), since the question comes up while that
        // call is running.
        UiPrompt::queueButton(QMessageBox::Yes);
        ScriptedPrompts::expect(uploaded);
        QVERIFY(pressOk(&dialog));
        // The whole list is compared, so an additional message between question and success would
        // fail the test as well.
        QCOMPARE(messageTexts(),
                 (QStringList{QStringLiteral("Do you want to upload this configuration to Havrel Server at address %1?")
                                  .arg(m_server.httpAddress()),
                              uploaded}));
        QCOMPARE(messages().at(0).icon, QMessageBox::Question);
        QCOMPARE(messages().at(1).icon, QMessageBox::Information);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        const QString io = QString::fromUtf8(readFile(m_project->filePath("io.xml")));
        const QString rules = QString::fromUtf8(readFile(m_project->filePath("rules.xml")));
        const QList<ApiRequest> requests = m_server.requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).body, OnlineConfig::getConfigRequest(user, household));
        QCOMPARE(requests.at(1).body, OnlineConfig::putConfigRequest(user, household, io, rules));
        // The comparison above uses the program's own request builder, which would hide a mistake
        // made inside it. Parsing the body and comparing with the bytes on disk checks the content
        // independently, including the non-ASCII text.
        const QJsonObject put = QJsonDocument::fromJson(requests.at(1).body).object();
        QCOMPARE(put.value("config_files").toObject().value("io.xml").toString().toUtf8(),
                 readFile(m_project->filePath("io.xml")));
        QCOMPARE(put.value("config_files").toObject().value("rules.xml").toString().toUtf8(),
                 readFile(m_project->filePath("rules.xml")));
        QCOMPARE(put.value("io_format").toInt(), 2);
        // No administrator password was typed, so there is no session to send along.
        QVERIFY(!put.contains("admin_session"));
        // The server's state shows that the put was stored and not merely received.
        const QJsonObject files = m_server.state().value("files").toObject();
        QCOMPARE(files.value("io.xml").toString(), io);
        QCOMPARE(files.value("rules.xml").toString(), rules);
    }

    // The question comes before any traffic, so No closes the dialog with an empty request list.
    // The typed login is saved all the same: one entry, with the host from the form.
    void noToTheQuestionRejects()
    {
        DialogSaveOnline dialog(m_project->path());
        fill(&dialog, m_server.httpAddress(), user, household);
        UiPrompt::queueButton(QMessageBox::No);
        QVERIFY(pressOk(&dialog));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(m_server.requests().isEmpty());
        QCOMPARE(AppSettings::instance()->authList().size(), 1);
        QCOMPARE(AppSettings::instance()->authList().at(0).host, m_server.httpAddress());
    }

    // An administrator session gained over HTTPS serves the get and the put;
    // the next dialog for that server and user needs no password.
    void sendWithAdministratorSession()
    {
        // Only the changed keys are given. The test relies on the user and the files from init()
        // staying in force.
        m_server.configure(QJsonObject{{"admin_password", adminPass}, {"require_https", true}});
        {
            // The inner scope destroys this dialog before the second one is created. What the
            // second one knows must therefore come from the saved login and the session cache, not
            // from a dialog still alive.
            DialogSaveOnline dialog(m_project->path());
            dialog.show();
            // isVisible() is true only in a shown window, hence the show() before it. Without a
            // cached session the administrator password field is offered.
            QVERIFY(edit(&dialog, "editAdminPass")->isVisible());
            fill(&dialog, m_server.httpAddress(), user, household, adminPass);
            UiPrompt::queueButton(QMessageBox::Yes);
            ScriptedPrompts::expect(uploaded);
            QVERIFY(pressOk(&dialog));
            QCOMPARE(messageTexts().last(), uploaded);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QVERIFY(AdminSessionCache::instance().contains(m_server.httpAddress(), user));
        }
        QList<ApiRequest> requests = m_server.requests();
        const ApiRequest &put = requests.last();
        QCOMPARE(put.scheme, QStringLiteral("https"));
        const QJsonObject body = QJsonDocument::fromJson(put.body).object();
        const QString session = body.value("admin_session").toString();
        QVERIFY(!session.isEmpty());
        // The session value is known only at run time, so it is taken from the body and put into
        // the expected request. The comparison then covers everything else in the body, and the
        // check above makes sure that the session is not empty.
        QCOMPARE(put.body, OnlineConfig::putConfigRequest(user, household,
                                                          QString::fromUtf8(readFile(m_project->filePath("io.xml"))),
                                                          QString::fromUtf8(readFile(m_project->filePath("rules.xml"))),
                                                          session));
        // One administrator login, never over plain HTTP.
        int unlocks = 0;
        for (const ApiRequest &r : requests) {
            const QJsonObject o = QJsonDocument::fromJson(r.body).object();
            if (o.value("action").toString() == QLatin1String("admin_unlock")) {
                ++unlocks;
                QCOMPARE(r.scheme, QStringLiteral("https"));
            }
        }
        // Exactly one unlock means that the get and the put shared a session. Zero would mean that
        // the loop checked no scheme at all.
        QCOMPARE(unlocks, 1);

        // The first dialog's requests include an unlock. They must go before the second send, or
        // the loop below would find it.
        m_server.clear();
        UiPrompt::reset();
        DialogSaveOnline again(m_project->path());
        again.show();
        // There is no fill() for this dialog: server, user and password come from the login saved
        // by the first one.
        QCOMPARE(combo(&again)->currentText(), m_server.httpAddress());
        QVERIFY(!edit(&again, "editAdminPass")->isVisible());
        UiPrompt::queueButton(QMessageBox::Yes);
        ScriptedPrompts::expect(uploaded);
        QVERIFY(pressOk(&again));
        QCOMPARE(messageTexts().last(), uploaded);
        for (const ApiRequest &r : m_server.requests())
            QVERIFY(QJsonDocument::fromJson(r.body).object().value("action").toString() != QLatin1String("admin_unlock"));
        AdminSessionCache::instance().clear();
    }

    // The refusal needs two things at once: a device with an id in the local file and a server of
    // format 1. The first row has both; each of the others lacks one and must upload normally.
    void tooOldServer_data()
    {
        QTest::addColumn<QByteArray>("localIo");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("refused");
        const QByteArray withIds = readFile(QStringLiteral(HAVREL_FIXTURES_DIR "/projects/devices/io.xml"));
        const QByteArray withoutIds = serverIo("<havrel:device name=\"x\"/>").toUtf8();
        QTest::newRow("devices, format 1") << withIds << 1 << true;
        QTest::newRow("devices, format 2") << withIds << 2 << false;
        QTest::newRow("devices without id, format 1") << withoutIds << 1 << false;
        QTest::newRow("no device, format 1") << serverIo(QString()).toUtf8() << 1 << false;
    }
    void tooOldServer()
    {
        QFETCH(QByteArray, localIo);
        QFETCH(int, format);
        QFETCH(bool, refused);
        writeFile(m_project->filePath("io.xml"), localIo);
        m_server.configure(QJsonObject{{"io_format", format}});
        DialogSaveOnline dialog(m_project->path());
        fill(&dialog, m_server.httpAddress(), user, household);
        UiPrompt::queueButton(QMessageBox::Yes);
        // The prompt is expected by the beginning of its text. The full wording is compared after
        // OK, when the message has been recorded.
        ScriptedPrompts::expect(refused ? QStringLiteral("This server is too old to store devices") : uploaded);
        QVERIFY(pressOk(&dialog));
        if (refused) {
            QCOMPARE(messageTexts().last(),
                     QStringLiteral("This server is too old to store devices: update havrel_server, or remove the "
                                    "devices from this project."));
            QCOMPARE(messages().last().icon, QMessageBox::Critical);
            QCOMPARE(m_server.requests().size(), 1); // the get only
            // A refusal leaves the dialog open and enabled, unlike a successful send.
            QVERIFY(dialog.isVisible());
            QVERIFY(dialog.isEnabled());
        } else {
            QCOMPARE(messageTexts().last(), uploaded);
            QCOMPARE(m_server.requests().size(), 2);
        }
    }

    // An upload replaces the server's file, so devices found only there would be lost. The
    // question names those: A and B on the server against B in the project gives 1 device, A.
    void deviceComparison_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("question");
        QTest::newRow("A and B against B")
            << "<havrel:device id=\"A\"/><havrel:device id=\"B\"/>" << "<havrel:device id=\"B\"/>"
            << "This will delete 1 device(s) on the server: A\n\nContinue?";
        // A missing id and an empty one count alike. Such devices cannot be matched by id, so
        // their numbers are compared: 3 on the server less 1 in the project leaves 2, each with
        // its own entry.
        QTest::newRow("three without id against one")
            << "<havrel:device/><havrel:device id=\"\"/><havrel:device/>" << "<havrel:device/>"
            << "This will delete 2 device(s) on the server: (device without id), (device without id)\n\nContinue?";
        // A, A and C against a project without devices gives 2 and not 3, because a repeated id
        // counts once.
        QTest::newRow("duplicates listed once")
            << "<havrel:device id=\"A\"/><havrel:device id=\"A\"/><havrel:device id=\"C\"/>" << QString()
            << "This will delete 2 device(s) on the server: A, C\n\nContinue?";
        // An empty question marks the row in which no warning may appear.
        QTest::newRow("nothing to delete") << "<havrel:device id=\"B\"/>" << "<havrel:device id=\"B\"/>" << QString();
    }
    void deviceComparison()
    {
        QFETCH(QString, server);
        QFETCH(QString, local);
        QFETCH(QString, question);
        m_server.configure(QJsonObject{{"files", QJsonObject{{"io.xml", serverIo(server)}, {"rules.xml", serverRules}}}});
        writeFile(m_project->filePath("io.xml"), serverIo(local).toUtf8());
        DialogSaveOnline dialog(m_project->path());
        fill(&dialog, m_server.httpAddress(), user, household);

        if (question.isEmpty()) {
            // One answer is enough here, for the upload question. The check for two messages
            // proves that no deletion question came in between.
            UiPrompt::queueButton(QMessageBox::Yes);
            ScriptedPrompts::expect(uploaded);
            QVERIFY(pressOk(&dialog));
            QCOMPARE(messageTexts().size(), 2); // confirmation and success only
            QCOMPARE(messageTexts().last(), uploaded);
            return;
        }
        // Cancel: nothing sent, the dialog stays usable.
        UiPrompt::queueButton(QMessageBox::Yes);
        // Answers are used in the order of the questions: Yes to the upload, Cancel to the
        // deletion.
        UiPrompt::queueButton(QMessageBox::Cancel);
        QVERIFY(pressOk(&dialog));
        QCOMPARE(messageTexts().last(), question);
        QCOMPARE(messages().last().icon, QMessageBox::Warning);
        QCOMPARE(messages().last().buttons, QMessageBox::Yes | QMessageBox::Cancel);
        // The get must already have happened, because it brings the devices to compare. A second
        // request would be the put.
        QCOMPARE(m_server.requests().size(), 1);
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.isEnabled());
        QVERIFY(!waiting(&dialog));
        // Yes: sent.
        UiPrompt::reset();
        // The same dialog is used again with its fields still filled. Both questions return, since
        // the server's file has not changed, so two answers are needed.
        UiPrompt::queueButton(QMessageBox::Yes);
        UiPrompt::queueButton(QMessageBox::Yes);
        ScriptedPrompts::expect(uploaded);
        QVERIFY(pressOk(&dialog));
        QCOMPARE(messageTexts().last(), uploaded);
        QCOMPARE(m_server.state().value("files").toObject().value("io.xml").toString(), serverIo(local));
    }

    // A project file that cannot be read is never sent as an empty text.
    void unreadableFileRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("io.xml") << "io.xml";
        QTest::newRow("rules.xml") << "rules.xml";
    }
    void unreadableFileRefused()
    {
        QFETCH(QString, name);
        // Removing the file after init() has written it makes just this one unreadable; the other
        // stays in place.
        QFile::remove(m_project->filePath(name));
        DialogSaveOnline dialog(m_project->path());
        fill(&dialog, m_server.httpAddress(), user, household);
        UiPrompt::queueButton(QMessageBox::Yes);
        ScriptedPrompts::expect(QStringLiteral("The project file %1 cannot be read")
                                    .arg(QDir::toNativeSeparators(m_project->path() + "/" + name)));
        QVERIFY(pressOk(&dialog));
        QCOMPARE(messageTexts().last(),
                 QStringLiteral("The project file %1 cannot be read: nothing was sent to the server.")
                     .arg(QDir::toNativeSeparators(m_project->path() + "/" + name)));
        QCOMPARE(m_server.requests().size(), 1);
        // Checked in both rows: the put carries the two files together, so a failure to read
        // either must leave the server's rules as they were.
        QCOMPARE(m_server.state().value("files").toObject().value("rules.xml").toString(), serverRules);
        QVERIFY(dialog.isEnabled());
    }

    // A reply with a known error code is shown as the text for that code; one without a code gets
    // the general message. Note that "success" may arrive as a string, and that "maybe" does not
    // count as success.
    void putFailures_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused") << QByteArray(R"({"success":"false","error":"upgrade_in_progress"})")
                                 << "The server refused the configuration:\nAn update is already in progress on this box.";
        QTest::newRow("no code") << QByteArray(R"({"success":"maybe"})") << "Error when loading config files!";
    }
    void putFailures()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        DialogSaveOnline dialog(m_project->path());
        fill(&dialog, m_server.httpAddress(), user, household);
        // The get is answered by the server itself, the put by the script.
        m_server.script(QJsonObject{{"status", 200},
                                    {"body", QString::fromUtf8(R"({"success":true,"config_files":{"io.xml":"","rules.xml":""},"io_format":2})")}});
        // Scripted replies are used up in order: the one above goes to the get, this one to the
        // put. The empty io.xml above has no devices, so no deletion question comes between them.
        m_server.scriptReply(reply);
        UiPrompt::queueButton(QMessageBox::Yes);
        ScriptedPrompts::expect(message);
        QVERIFY(pressOk(&dialog));
        QCOMPARE(messageTexts().last(), message);
        QCOMPARE(messages().last().icon, QMessageBox::Critical);
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.isEnabled());
    }

    // An error reply to the get ends the sending before the put. The message speaks of the
    // request, while a refused put speaks of the configuration.
    void getRefused()
    {
        m_server.scriptReply(R"({"success":"false","error":"internal"})");
        DialogSaveOnline dialog(m_project->path());
        fill(&dialog, m_server.httpAddress(), user, household);
        UiPrompt::queueButton(QMessageBox::Yes);
        ScriptedPrompts::expect(QStringLiteral("The server refused the request:\nInternal server error."));
        QVERIFY(pressOk(&dialog));
        QCOMPARE(messageTexts().last(),
                 QStringLiteral("The server refused the request:\nInternal server error. The details are in the "
                                "havrel_server log."));
        QCOMPARE(m_server.requests().size(), 1);
    }

private:
    ApiTestServer m_server;
    // Filled anew by init(); the last folder is deleted together with the test object.
    std::unique_ptr<QTemporaryDir> m_project;
};

QTEST_MAIN(TestDialogSaveOnline)
#include "tst_dialogsaveonline.moc"

// The project's road through the main window, with real widgets and the test
// server: open a folder or a backup, save, save as, the temporary folder, the
// guard on a project read only in part, download and send.

#include "common/scriptedprompts.h"
#include "app/mainwindow.h"
#include "app/onlineconfig.h"
#include "app/projectlifecycle.h"
#include "widgets/uiprompt.h"
#include "editor/formrules.h"
#include "model/appsettings.h"
#include "model/roomlist.h"
#include "model/rule.h"
#include "model/rulelist.h"
#include "model/rulesxml.h"
#include "onlinedialogdriver.h"
#include "peers/apitestserver.h"
#include "zipfixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace OnlineDialogDriver;

namespace {

// The one account the test server is configured with in init. The tests that go online save the
// same pair as a login, so both sides must use these constants.
const QString user = QStringLiteral("installer");
const QString household = QStringLiteral("house-Pass1");
const QString title = QStringLiteral("Havrel Installer");

// A file that cannot be opened reads as the text "<missing>", so comparing it with real content
// fails with a readable value rather than with an empty one.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// QVERIFY returns from the function it stands in, so here it needs a void function, and on failure
// it marks the test as failed and leaves only this helper; the calling slot goes on.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
}

// The name is a path below the projects folder, such as "rules/io.xml", so a fixture is chosen by
// folder and file together.
QByteArray fixture(const QString &name)
{
    return readFile(QStringLiteral(HAVREL_FIXTURES_DIR "/projects/") + name);
}

// The first half of a fixture, as a file cut in the middle.
void writeCutFixture(const QString &path, const QString &name)
{
    QByteArray text = fixture(name);
    text.truncate(text.size() / 2);
    writeFile(path, text);
}

// The full message for an io.xml that was cut while rules.xml was not. It serves both as the
// announced prompt and as the exact text compared afterwards, so a change of wording in the window
// has to be made here too.
QString truncatedText(const QString &io)
{
    return QStringLiteral("The file %1 is not valid or is truncated. Only part of the project could be loaded: "
                          "saving now would overwrite the original file with this incomplete data.")
        .arg(io);
}

// Finds the action by its object name and fires it as a menu click would. The handler runs to its
// end inside this call, prompts included, so answers and expected messages must be queued before
// it, and results can be checked right after it.
void trigger(MainWindow &w, const char *action)
{
    QAction *a = w.findChild<QAction *>(QLatin1String(action));
    QVERIFY2(a, action);
    a->trigger();
}

// Turns the recorded prompts into "kind:text" strings in the order they were asked, so a whole
// exchange can be compared with one list. A cancelled Save on a new project, for example, gives
// the single entry "folder:Choose a project folder...".
QStringList promptKinds()
{
    QStringList kinds;
    for (const UiPrompt::Record &r : UiPrompt::history()) {
        switch (r.kind) {
        case UiPrompt::Kind::Message: kinds << QStringLiteral("message:") + r.text; break;
        case UiPrompt::Kind::Directory: kinds << QStringLiteral("folder:") + r.text; break;
        case UiPrompt::Kind::OpenFile: kinds << QStringLiteral("file:") + r.text; break;
        case UiPrompt::Kind::Dialog: kinds << QStringLiteral("dialog:") + r.text; break;
        default: kinds << QStringLiteral("other"); break;
        }
    }
    return kinds;
}

// The placeholder keeps last() from being called on an empty list and makes a failed comparison
// say that no prompt came up.
QString lastKind()
{
    const QStringList kinds = promptKinds();
    return kinds.isEmpty() ? QStringLiteral("<nothing asked>") : kinds.last();
}

// Counts in the shared model, not in the window's tree, so it shows whether a load or a refusal
// changed the project itself.
int roomCount() { return Havrel::RoomList::instance()->roomCount(); }

// The fixture's rules name IOs its project lacks: loading it warns once.
void expectMissingIOs()
{
    // Only the opening sentence is given, because the list of IOs after it depends on the project.
    // Call this before the step that loads, and once for each load that will warn.
    ScriptedPrompts::expect(QStringLiteral("Some rules use inputs or outputs that do not exist in this project:"));
}

} // namespace

// A slot first prepares files, queued answers and expected messages, then creates a MainWindow or
// triggers one of its actions, and last compares the prompt history, the files on disk and the
// requests the server recorded. A folder given as second argument is loaded while the window is
// constructed, so its messages must be announced before that line.
class TestLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt derives the default place for settings from these two names, so they are set before a
        // window or a saved login can touch the settings.
        QCoreApplication::setOrganizationName(QStringLiteral("Havrel"));
        QCoreApplication::setApplicationName(QStringLiteral("HavrelInstaller"));
        ScriptedPrompts::enable();
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
        // Set only after the start, since the port is asked from the running server.
        qputenv("HAVREL_HTTPS_SWITCH_PORT", QByteArray::number(m_server.httpsPort()));
    }
    void cleanupTestCase() { m_server.stop(); }

    // QtTest calls this before each slot and again before each data row. Prompts, saved logins,
    // the model singletons and the server all outlive a slot, so they are put back to a known
    // state here.
    void init()
    {
        UiPrompt::reset();
        forgetLogins();
        Havrel::RuleList::instance()->clear();
        Havrel::RoomList::instance()->clear();
        m_server.clear();
        // The server's io.xml is the one the local project has, but its rules.xml is the empty
        // fixture. A downloaded project therefore opens without the warning about missing IOs, and
        // the download tests do not expect one.
        m_server.configure(QJsonObject{{"users", QJsonObject{{user, household}}},
                                       {"admin_password", QJsonValue::Null},
                                       {"require_https", false},
                                       {"files", QJsonObject{{"io.xml", QString::fromUtf8(fixture("rules/io.xml"))},
                                                             {"rules.xml", QString::fromUtf8(fixture("empty/rules.xml"))}}},
                                       {"io_format", 2}});
        // Replacing the pointer deletes the previous temporary folder with its content, so each
        // slot and each data row starts with new files.
        m_dirs.reset(new QTemporaryDir);
        QVERIFY(QDir(m_dirs->path()).mkpath("project"));
        QVERIFY(QDir(m_dirs->path()).mkpath("other"));
        writeFile(folder("project") + "/io.xml", fixture("rules/io.xml"));
        // These rules name IOs that the io.xml beside them lacks, which is why tests opening this
        // folder call expectMissingIOs. The folder "other" stays empty as a target for saving.
        writeFile(folder("project") + "/rules.xml", fixture("rules/rules.xml"));
    }

    // ---- The guard on its own ----

    void guardDecisions()
    {
        QTemporaryDir dir;
        ProjectLoadGuard guard;
        Havrel::XmlLoadResult ok;
        ok.status = Havrel::XmlLoadResult::Loaded;
        Havrel::XmlLoadResult failed;
        failed.status = Havrel::XmlLoadResult::Failed;
        // Keeps its default status, which is neither Loaded nor Failed. Whether such a result
        // matters depends on the flag passed with it.
        Havrel::XmlLoadResult notOpened;

        // The arguments come in pairs, first for io.xml and then for rules.xml: the result of
        // reading and whether the file exists.
        guard.loaded(dir.path(), ok, true, ok, true);
        QVERIFY(!guard.isActive());
        QVERIFY(!guard.blocks(QString()));
        // Files that are missing are no original to protect.
        guard.loaded(dir.path(), notOpened, false, notOpened, false);
        QVERIFY(!guard.isActive());

        guard.loaded(dir.path(), failed, true, ok, true);
        QVERIFY(guard.isActive());
        // While the guard is active an empty path is blocked as well, not only the folder the
        // project came from.
        QVERIFY(guard.blocks(QString()));
        QVERIFY(guard.blocks(dir.path()));
        // Folders are compared, not spellings: adding "/." still names the protected folder. A
        // folder below it is a different target and stays allowed.
        QVERIFY(guard.blocks(dir.path() + "/."));
        QVERIFY(!guard.blocks(dir.path() + "/elsewhere"));
        QCOMPARE(guard.reason(), QStringLiteral("io.xml was only partly read when this project was opened. Saving it "
                                                "into %1 would overwrite the original files with incomplete data: "
                                                "choose another folder.").arg(QDir::toNativeSeparators(dir.path())));

        // The same result that was harmless with false now counts, because the file exists but
        // gave nothing. The new call also replaces the former outcome: the reason starts with
        // rules.xml and no longer with io.xml.
        guard.loaded(dir.path(), ok, true, notOpened, true);
        QVERIFY(guard.rulesUnreadable());
        QVERIFY(guard.reason().startsWith("rules.xml could not be read when this project was opened."));
        guard.clear();
        QVERIFY(!guard.blocks(QString()));
    }

    // ---- Folders ----

    void openFolderThenSave()
    {
        // The first entry takes the place of the program name. With no folder after it the window
        // opens on an unnamed project, which it shows as Nouveau.
        MainWindow w(QStringList{"havrel_installer"});
        QCOMPARE(w.windowTitle(), QStringLiteral("Havrel Installer: Nouveau"));
        UiPrompt::queuePath(folder("project"));
        expectMissingIOs();
        trigger(w, "actionLoadProject");
        // The fixture's rules name IOs the project lacks: one warning lists them.
        QCOMPARE(promptKinds().size(), 2);
        QCOMPARE(promptKinds().at(0), QStringLiteral("folder:Choose a project folder..."));
        QVERIFY(promptKinds().at(1).startsWith("message:Some rules use inputs or outputs that do not exist in this "
                                               "project:\n\n• input input_99 (Evening & \"night\", Scripted)\n"));
        QCOMPARE(UiPrompt::lastRecord().icon, QMessageBox::Warning);
        QCOMPARE(w.currentProjectPath(), folder("project"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Havrel Installer: %1").arg(folder("project")));
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Project loaded: %1").arg(folder("project")));
        QVERIFY(roomCount() > 0);
        // Kept for the comparison at the end, when the saved copy is opened again.
        const int rooms = roomCount();

        // One edit, then Save writes the same folder without asking.
        w.rulesForm()->setProjectModified(true);
        // The label carries the "[*] " prefix while there are unsaved changes and loses it after
        // the save below.
        QCOMPARE(w.findChild<QLabel *>("labelProjectName")->text(), QStringLiteral("[*] %1").arg(folder("project")));
        // With the file removed, finding it again after the save proves that Save wrote it; an
        // untouched old file would pass the same check.
        QFile::remove(folder("project") + "/rules.xml");
        // Empties the history, so the check after the trigger speaks of the save alone.
        UiPrompt::reset();
        trigger(w, "actionSave");
        QVERIFY(UiPrompt::history().isEmpty());
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Project saved: %1").arg(folder("project")));
        // The rules naming missing IOs are still there.
        QVERIFY(readFile(folder("project") + "/rules.xml").contains("input_99"));
        QVERIFY(!w.rulesForm()->isProjectModified());
        QCOMPARE(w.findChild<QLabel *>("labelProjectName")->text(), folder("project"));

        // Save as: the other folder becomes the project folder.
        UiPrompt::queuePath(folder("other"));
        trigger(w, "actionSaveProject");
        QCOMPARE(w.currentProjectPath(), folder("other"));
        // Both folders were written from the same project, so the files must agree byte for byte.
        QCOMPARE(readFile(folder("other") + "/io.xml"), readFile(folder("project") + "/io.xml"));
        QCOMPARE(readFile(folder("other") + "/rules.xml"), readFile(folder("project") + "/rules.xml"));

        // Reopening what was saved gives the same project.
        UiPrompt::reset();
        UiPrompt::queuePath(folder("other"));
        expectMissingIOs();
        trigger(w, "actionLoadProject");
        QCOMPARE(roomCount(), rooms);
        // Two prompts, the folder question and the warning about missing IOs: the saved copy still
        // holds the same unresolved references and brings up no further complaint.
        QVERIFY2(UiPrompt::history().size() == 2, qPrintable(promptKinds().join("|")));
    }

    void newProjectAsksForFolder()
    {
        MainWindow w(QStringList{"havrel_installer"});
        w.rulesForm()->setProjectModified(true);
        // Cancelling the folder question has to leave everything as it was: the project stays
        // modified and keeps its placeholder name.
        UiPrompt::queueCancel();
        trigger(w, "actionSave");
        QCOMPARE(promptKinds(), QStringList{"folder:Choose a project folder..."});
        QVERIFY(w.rulesForm()->isProjectModified());
        QCOMPARE(w.currentProjectPath(), QStringLiteral("Nouveau"));

        // The save question: Yes, then no folder, abandons the new project.
        UiPrompt::reset();
        // The answers follow the order of the questions, Yes to saving and then a cancel for the
        // folder. Losing the second answer would mean throwing away changes the user asked to
        // keep.
        UiPrompt::queueButton(QMessageBox::Yes);
        UiPrompt::queueCancel();
        trigger(w, "actionNewProject");
        QCOMPARE(promptKinds(), (QStringList{"message:The project was modified, do you want to save it?",
                                             "folder:Choose a project folder..."}));
        QVERIFY(w.rulesForm()->isProjectModified());
        // No discards the changes.
        UiPrompt::reset();
        UiPrompt::queueButton(QMessageBox::No);
        trigger(w, "actionNewProject");
        QVERIFY(!w.rulesForm()->isProjectModified());

        // A send asks for a folder too; cancelled, no server dialog opens.
        UiPrompt::reset();
        UiPrompt::queueCancel();
        trigger(w, "actionSaveProject_en_ligne");
        // One prompt in the whole history shows that the cancel ended the send before the server
        // dialog.
        QCOMPARE(promptKinds(), QStringList{"folder:Choose a project folder..."});
    }

    // A project read only in part is saved elsewhere before it is sent.
    void partlyLoadedProjectSentFromAnotherFolder()
    {
        // The cut text stays in a variable so that the file can be compared with it after the
        // send.
        QByteArray text = fixture("rules/io.xml");
        text.truncate(text.size() / 2);
        writeFile(folder("project") + "/io.xml", text);
        // Expected in the order of loading: the damaged file first, then the rules whose IOs are
        // missing.
        ScriptedPrompts::expect(truncatedText(folder("project") + "/io.xml"));
        expectMissingIOs();
        MainWindow w(QStringList{"havrel_installer", folder("project")});
        saveLogin(m_server.httpAddress(), user, household);
        // Drops the two messages from loading, so index 0 of the history becomes the explanation
        // given when the send starts.
        UiPrompt::reset();
        UiPrompt::queueButton(QMessageBox::Ok);  // why it is not saved there
        UiPrompt::queuePath(folder("other"));
        // The function runs in place of a user in front of the dialog, and its return value is the
        // result the caller sees. The login saved above has already filled the fields, so pressing
        // OK is enough.
        UiPrompt::queueDialog([](QDialog *d) {
            pressOk(d);
            return d->result();
        });
        UiPrompt::queueButton(QMessageBox::Yes);
        ScriptedPrompts::expect(QStringLiteral("Configuration successfully uploaded."));
        trigger(w, "actionSaveProject_en_ligne");
        // Index 0 is the explanation; the two entries after it show that the folder is chosen
        // before the server dialog opens.
        QCOMPARE(promptKinds().mid(1, 2), (QStringList{"folder:Choose a project folder...", "dialog:DialogSaveOnline"}));
        QCOMPARE(readFile(folder("project") + "/io.xml"), text);
        // The last request is the upload. Its JSON carries the files as strings under
        // config_files, and the text must be that of the new folder, not of the damaged original.
        const QJsonObject put = QJsonDocument::fromJson(m_server.requests().last().body).object();
        QCOMPARE(put.value("config_files").toObject().value("io.xml").toString().toUtf8(),
                 readFile(folder("other") + "/io.xml"));
    }

    void writeFailureReported()
    {
        expectMissingIOs();
        MainWindow w(QStringList{"havrel_installer", folder("project")});
        w.rulesForm()->setProjectModified(true);
        // The parent folder is missing as well. The save does not create the path, so opening
        // io.xml for writing fails with the system's own error.
        const QString gone = folder("missing/deeper");
        UiPrompt::queuePath(gone);
        ScriptedPrompts::expect(QStringLiteral("The project could not be written to %1.").arg(gone));
        trigger(w, "actionSaveProject");
        QCOMPARE(lastKind(), QStringLiteral("message:The project could not be written to %1.\n\nCannot open "
                                            "%1/io.xml for writing: No such file or directory").arg(gone));
        QCOMPARE(UiPrompt::lastRecord().icon, QMessageBox::Critical);
        // A failed target is not adopted: the window keeps its former folder and the modified
        // mark, so the user can try again elsewhere.
        QCOMPARE(w.currentProjectPath(), folder("project"));
        QVERIFY(w.rulesForm()->isProjectModified());
    }

    // A rule holding text XML cannot carry: the refusal comes before either file is
    // touched, and the window names the rule and the reason.
    void refusedRulesLeaveBothFiles()
    {
        expectMissingIOs();
        MainWindow w(QStringList{"havrel_installer", folder("project")});
        // Both files are read before the attempt, since the refusal must leave each of them byte
        // for byte as it was.
        const QByteArray ioBefore = readFile(folder("project") + "/io.xml");
        const QByteArray rulesBefore = readFile(folder("project") + "/rules.xml");
        Havrel::Rule *rule = Havrel::RuleList::instance()->rules.front();
        const QString name = QString::fromStdString(rule->params.get("name"));
        // The bell character, code 7, has no place in XML 1.0, not even as a character reference,
        // so no escaping can save this rule.
        rule->params.add("note", std::string("bell \x07"));
        w.rulesForm()->setProjectModified(true);
        // The model's own reason follows the window's sentence.
        ScriptedPrompts::expect(QStringLiteral("The project could not be written to %1.\n\nThe property \"note\" of "
                                               "rule \"%2\" holds a character that XML cannot store.")
                                    .arg(folder("project"), name));
        trigger(w, "actionSave");
        QCOMPARE(UiPrompt::lastRecord().icon, QMessageBox::Critical);
        QCOMPARE(readFile(folder("project") + "/io.xml"), ioBefore);
        QCOMPARE(readFile(folder("project") + "/rules.xml"), rulesBefore);
        QVERIFY(w.rulesForm()->isProjectModified());
        // The listing must hold exactly the two project files, so a refused save leaves no
        // temporary or partial file behind.
        QCOMPARE(QDir(folder("project")).entryList(QDir::Files), (QStringList{"io.xml", "rules.xml"}));
    }

    // Kept foreign XML deeper than a save can write: said once after loading, with
    // the reason the save would give.
    void tooDeepKeptXmlWarnsAfterLoading()
    {
        QByteArray io = fixture("rules/io.xml");
        const int room = io.indexOf("<havrel:room");
        // The position just after the ">" that closes this start tag, so the inserted block
        // becomes the element's first child.
        const int inside = io.indexOf('>', room) + 1;
        QByteArray deep;
        // 300 opening tags followed by 300 closing ones make well-formed XML nested 300 levels
        // deep. Its namespace is not the project's, so the reader keeps it as foreign content, and
        // the depth is what the save refuses.
        for (int i = 0; i < 300; ++i)
            deep += "<x:n xmlns:x=\"urn:other\">";
        for (int i = 0; i < 300; ++i)
            deep += "</x:n>";
        io.insert(inside, deep);
        writeFile(folder("project") + "/io.xml", io);
        // Announced before the missing IOs because it comes first after loading; the checks below
        // rely on that by taking the first message.
        ScriptedPrompts::expect(QStringLiteral("This project cannot be saved as it was read:\n\nThe kept XML of "));
        expectMissingIOs();
        MainWindow w(QStringList{"havrel_installer", folder("project")});
        QVERIFY2(messages().first().text.contains(QStringLiteral("nested too deeply")), qPrintable(messages().first().text));
        QCOMPARE(messages().first().icon, QMessageBox::Warning);
        // The save says the same.
        UiPrompt::reset();
        w.rulesForm()->setProjectModified(true);
        ScriptedPrompts::expect(QStringLiteral("The project could not be written to %1.\n\nThe kept XML of ").arg(folder("project")));
        trigger(w, "actionSave");
        // The refused save must not have touched the file, so it still equals the bytes written at
        // the start.
        QCOMPARE(readFile(folder("project") + "/io.xml"), io);
    }

    // Truncated, then the format, then the missing IOs: in that order, after the busy dialog.
    void messagesAfterLoadingInOrder()
    {
        QByteArray io = fixture("formatlock/io.xml");
        // Keeps five characters of the closing tag, so the file ends in "</hav". The content of
        // that room stands before the cut and can still be read, and the missing end makes the
        // file truncated.
        io.truncate(io.indexOf("</havrel:room>") + 5);
        writeFile(folder("project") + "/io.xml", io);
        writeFile(folder("project") + "/rules.xml", fixture("rules/rules.xml"));
        MainWindow w(QStringList{"havrel_installer"});
        UiPrompt::queuePath(folder("project"));
        ScriptedPrompts::expect(truncatedText(folder("project") + "/io.xml"));
        ScriptedPrompts::expect(QStringLiteral("This project uses io.xml format \"3\""));
        expectMissingIOs();
        trigger(w, "actionLoadProject");
        const QList<UiPrompt::Record> m = messages();
        // messages() leaves out the folder question, so three prompts remain, one for each problem
        // in this file pair.
        QCOMPARE(m.size(), 3);
        // Only the damaged file is critical, as it stops saving into this folder; the format and
        // the missing IOs are warnings.
        QCOMPARE(m.at(0).icon, QMessageBox::Critical);
        QCOMPARE(m.at(0).text, truncatedText(folder("project") + "/io.xml"));
        QCOMPARE(m.at(1).icon, QMessageBox::Warning);
        QVERIFY2(m.at(1).text.contains("format \"3\""), qPrintable(m.at(1).text));
        QCOMPARE(m.at(2).icon, QMessageBox::Warning);
        QVERIFY(m.at(2).text.startsWith("Some rules use inputs or outputs that do not exist in this project:\n\n"));
        QVERIFY(m.at(2).text.endsWith("\n\nThose references have been kept as they are, so saving the project will "
                                      "not destroy the rules using them. Fix or remove them if they are not expected."));
        for (const UiPrompt::Record &r : m)
            QCOMPARE(r.title, title);
        // The busy dialog must be gone from the window's children, not merely hidden.
        QVERIFY(!w.findChild<QProgressDialog *>());
    }

    // A project file that exists but did not read whole is told at open, with
    // the reader's reason for rules.xml; a missing rules.xml is not.
    void damagedFilesToldAtOpen_data()
    {
        QTest::addColumn<bool>("cutIo");
        // The states are cut, text, folder, missing and whole. For whole the slot leaves the
        // rules.xml that init wrote.
        QTest::addColumn<QString>("rulesState");
        QTest::addColumn<QString>("reasonPart"); // in the reader's reason for rules.xml
        QTest::newRow("rules.xml cut") << false << "cut" << "Premature end of document";
        QTest::newRow("rules.xml not XML") << false << "text" << "line 1, column ";
        QTest::newRow("rules.xml a folder") << false << "folder" << "";
        QTest::newRow("both cut") << true << "cut" << "Premature end of document";
        QTest::newRow("rules.xml missing") << false << "missing" << "";
        QTest::newRow("io.xml cut") << true << "whole" << "";
    }
    void damagedFilesToldAtOpen()
    {
        QFETCH(bool, cutIo);
        QFETCH(QString, rulesState);
        QFETCH(QString, reasonPart);
        const QString io = folder("project") + "/io.xml";
        const QString rules = folder("project") + "/rules.xml";
        if (cutIo)
            writeCutFixture(io, "rules/io.xml");
        if (rulesState == "cut") {
            writeCutFixture(rules, "rules/rules.xml");
        } else if (rulesState == "text") {
            writeFile(rules, "rules: none yet\n");
        } else if (rulesState == "folder") {
            // Unreadable for root as well.
            QVERIFY(QFile::remove(rules));
            // A folder of that name exists but cannot be read as a file, so it counts as damaged,
            // unlike a file that is simply not there.
            QVERIFY(QDir(folder("project")).mkdir("rules.xml"));
        } else if (rulesState == "missing") {
            QVERIFY(QFile::remove(rules));
        }
        // A missing rules.xml is no damage: there is nothing on disk that a later save could
        // overwrite.
        const bool rulesDamaged = rulesState != "whole" && rulesState != "missing";
        QString reason;
        if (rulesDamaged) {
            // The file is read once directly to learn the reader's reason. The window must quote
            // that reason word for word, so the test needs only a fragment of it in the table.
            Havrel::XmlLoadResult result;
            QVERIFY(!Havrel::loadRulesXml(rules, &result));
            reason = result.message();
            QVERIFY(!reason.isEmpty());
            QVERIFY2(reason.contains(reasonPart), qPrintable(reason));
        }

        // Two damaged files share one combined message, and a single one has its own wording. The
        // text stays empty when neither is damaged, and then no such message may appear.
        QString expected;
        if (cutIo && rulesDamaged) {
            expected = QStringLiteral("The files of this project could not be read whole:\n\n"
                                      "%1 is not valid or is truncated: only part of it could be loaded.\n"
                                      "%2 could not be read: %3\n\n"
                                      "To keep those files as they are, the project can only be saved into another "
                                      "folder.")
                           .arg(io, rules, reason);
        } else if (cutIo) {
            expected = truncatedText(io);
        } else if (rulesDamaged) {
            expected = QStringLiteral("The file %1 could not be read: %2\n\nThe project was loaded without its rules. "
                                      "To keep that file as it is, the project can only be saved into another folder.")
                           .arg(rules, reason);
        }
        if (!expected.isEmpty())
            ScriptedPrompts::expect(expected);
        // The warning about missing IOs needs rules to check, so it comes only when rules.xml was
        // read whole.
        const bool rulesRead = rulesState == "whole";
        if (rulesRead)
            expectMissingIOs(); // the cut io.xml lacks IOs the rules name
        MainWindow w(QStringList{"havrel_installer", folder("project")});

        const QList<UiPrompt::Record> m = messages();
        // Each condition adds one message: "io.xml cut" gives 1 + 1 = 2, "both cut" gives 1 + 0 =
        // 1, and "rules.xml missing" gives 0.
        QCOMPARE(m.size(), int(!expected.isEmpty()) + int(rulesRead));
        if (!expected.isEmpty()) {
            QCOMPARE(m.first().text, expected);
            QCOMPARE(m.first().icon, QMessageBox::Critical);
            QCOMPARE(m.first().title, title);
        }
        // The status bar reports the load even for a damaged project, since the window does keep
        // what could be read.
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Project loaded: %1").arg(folder("project")));
        // Rules are taken whole or not at all: a rules.xml cut in the middle leaves an empty list,
        // not its first rules.
        QCOMPARE(Havrel::RuleList::instance()->count() > 0, rulesRead);
        QVERIFY(!w.findChild<QProgressDialog *>());
    }

    // ---- A project read only in part ----

    void partlyLoadedProjectKeptFromItsFolder_data()
    {
        QTest::addColumn<bool>("brokenIo");
        QTest::newRow("io.xml cut") << true;
        QTest::newRow("rules.xml unreadable") << false;
    }
    void partlyLoadedProjectKeptFromItsFolder()
    {
        QFETCH(bool, brokenIo);
        const QString io = folder("project") + "/io.xml";
        const QString rules = folder("project") + "/rules.xml";
        if (brokenIo) {
            writeCutFixture(io, "rules/io.xml");
        } else {
            // The text ends inside an attribute value, so the root element is never closed and the
            // reader has to fail.
            writeFile(rules, "<?xml version=\"1.0\"?>\n<havrel:rules xmlns:havrel=\"http://www.havrel.com/xml/project\">"
                             "<havrel:rule name=\"cut");
        }
        // Taken before the window opens, so the later comparisons cover loading as well as every
        // refused save.
        const QByteArray ioBefore = readFile(io);
        const QByteArray rulesBefore = readFile(rules);

        if (brokenIo) {
            ScriptedPrompts::expect(truncatedText(io));
            expectMissingIOs();
        } else {
            // The reader's reason follows the colon, so only the start is expected. No warning
            // about missing IOs comes in this row, because no rule was loaded.
            ScriptedPrompts::expect(QStringLiteral("The file %1 could not be read: ").arg(rules));
        }
        MainWindow w(QStringList{"havrel_installer", folder("project")});
        if (brokenIo)
            QCOMPARE(messages().first().text, truncatedText(io));
        UiPrompt::reset();

        // The brackets are needed: + binds tighter than ?:, and without them the common ending
        // would be added only to the second text.
        const QString reason =
            (brokenIo ? QStringLiteral("io.xml was only partly read when this project was opened.")
                      : QStringLiteral("rules.xml could not be read when this project was opened."))
            + QStringLiteral(" Saving it into %1 would overwrite the original files with incomplete data: "
                             "choose another folder.").arg(folder("project"));

        // Save says why and asks for another folder; the same folder again is refused.
        ScriptedPrompts::expect(reason);
        // The folder question is answered with the protected folder itself, so the same reason is
        // expected a second time, now as a refusal.
        UiPrompt::queuePath(folder("project"));
        ScriptedPrompts::expect(reason);
        trigger(w, "actionSave");
        QCOMPARE(promptKinds(), (QStringList{"message:" + reason, "folder:Choose a project folder...",
                                             "message:" + reason}));
        // The same text has two weights: a warning when it explains why a folder is asked for,
        // critical when the chosen folder is turned down.
        QCOMPARE(UiPrompt::history().at(0).icon, QMessageBox::Warning);
        QCOMPARE(UiPrompt::history().at(2).icon, QMessageBox::Critical);
        QCOMPARE(readFile(io), ioBefore);
        QCOMPARE(readFile(rules), rulesBefore);

        // Save as into the same folder: refused as well.
        UiPrompt::reset();
        // The trailing slash gives the same folder in another spelling, which must not slip past
        // the guard.
        UiPrompt::queuePath(folder("project") + "/");
        ScriptedPrompts::expect(reason);
        trigger(w, "actionSaveProject");
        QCOMPARE(lastKind(), "message:" + reason);
        QCOMPARE(readFile(io), ioBefore);

        // Another folder is fine, and from then on Save writes there.
        UiPrompt::reset();
        UiPrompt::queuePath(folder("other"));
        trigger(w, "actionSaveProject");
        // A successful save elsewhere moves the project there. The Save below then runs without a
        // prompt, and the damaged originals stay as they were to the end.
        QCOMPARE(w.currentProjectPath(), folder("other"));
        QVERIFY(QFile::exists(folder("other") + "/io.xml"));
        UiPrompt::reset();
        w.rulesForm()->setProjectModified(true);
        trigger(w, "actionSave");
        QVERIFY(UiPrompt::history().isEmpty());
        QCOMPARE(readFile(io), ioBefore);
        QCOMPARE(readFile(rules), rulesBefore);
    }

    // ---- Backups and the temporary folder ----

    void backupThenSave()
    {
        const QString zip = m_dirs->filePath("backup.zip");
        // The members sit in a proj folder inside the archive, so opening has to find them below
        // it. The empty rules fixture keeps the warning about missing IOs out of this test. make
        // returns an error text, empty on success.
        const QString error = ZipFixture::make(
            zip, QJsonArray{ZipFixture::file("proj/io.xml", QString::fromUtf8(fixture("rules/io.xml"))),
                            ZipFixture::file("proj/rules.xml", QString::fromUtf8(fixture("empty/rules.xml"))),
                            ZipFixture::file("proj/local_config.xml", "<config/>")});
        QVERIFY2(error.isEmpty(), qPrintable(error));

        MainWindow w(QStringList{"havrel_installer"});
        // The window already has its temporary folder before an archive is opened; the path is
        // noted to follow the files through it.
        const QString temp = w.tempFolderPath();
        QVERIFY(!temp.isEmpty());
        UiPrompt::queuePath(zip);
        ScriptedPrompts::expect(QStringLiteral("This backup also holds local_config.xml"));
        trigger(w, "actionOpenBackupArchive");
        QCOMPARE(promptKinds(),
                 (QStringList{"file:Open a backup archive...",
                              "message:This backup also holds local_config.xml (the settings of the box). It was "
                              "ignored: the installer only handles io.xml and rules.xml. Restore it from the web "
                              "interface."}));
        QCOMPARE(UiPrompt::lastRecord().icon, QMessageBox::Information);
        // The unpacked copy becomes the current project, so the window works on the temporary
        // folder and not on the archive.
        QCOMPARE(w.currentProjectPath(), temp);
        QCOMPARE(w.windowTitle(), QStringLiteral("Havrel Installer: %1").arg(temp));
        QCOMPARE(readFile(temp + "/io.xml"), fixture("rules/io.xml"));
        // The settings file is not unpacked, in line with the message that it was ignored.
        QVERIFY(!QFile::exists(temp + "/local_config.xml"));
        QVERIFY(roomCount() > 0);

        // Save asks for a folder; the temporary folder itself is refused.
        UiPrompt::reset();
        // Answers the question with the temporary folder, which would vanish with the window
        // together with the user's work.
        UiPrompt::queuePath(temp);
        ScriptedPrompts::expect(QStringLiteral("This folder is temporary"));
        trigger(w, "actionSave");
        QCOMPARE(promptKinds(), (QStringList{"folder:Choose a project folder...",
                                             "message:This folder is temporary: it is deleted when the installer "
                                             "closes. Choose another folder."}));
        QCOMPARE(UiPrompt::lastRecord().icon, QMessageBox::Critical);

        // Another folder: written there, the copies in the temporary folder removed.
        UiPrompt::reset();
        UiPrompt::queuePath(folder("other"));
        trigger(w, "actionSave");
        QCOMPARE(w.currentProjectPath(), folder("other"));
        QVERIFY(QFile::exists(folder("other") + "/rules.xml"));
        // Once the project is stored elsewhere the copies are removed and the state returns to
        // Free.
        QVERIFY(!QFile::exists(temp + "/io.xml"));
        QVERIFY(!QFile::exists(temp + "/rules.xml"));
        QCOMPARE(w.tempProject.state, int(BackupArchive::TempProject::Free));
    }

    void refusedBackupKeepsProject()
    {
        const QString zip = m_dirs->filePath("bad.zip");
        // The archive has one of the two required files, so the refusal is about the missing
        // rules.xml.
        QVERIFY(ZipFixture::make(zip, QJsonArray{ZipFixture::file("io.xml", "<x/>")}).isEmpty());
        expectMissingIOs();
        MainWindow w(QStringList{"havrel_installer", folder("project")});
        // Remembered to show that a refused archive leaves the loaded project in the model and
        // does not clear it first.
        const int rooms = roomCount();
        UiPrompt::reset();
        UiPrompt::queuePath(zip);
        ScriptedPrompts::expect(QStringLiteral("This archive is not a Havrel backup: rules.xml is missing."));
        trigger(w, "actionOpenBackupArchive");
        QCOMPARE(lastKind(),
                 QStringLiteral("message:This archive is not a Havrel backup: rules.xml is missing."));
        QCOMPARE(UiPrompt::lastRecord().icon, QMessageBox::Critical);
        QCOMPARE(w.currentProjectPath(), folder("project"));
        QCOMPARE(roomCount(), rooms);
    }

    // ---- The server ----

    // Download with a saved login, then send unchanged: no save first, and the
    // server receives exactly the files of the temporary folder.
    void downloadThenSendUnchanged()
    {
        saveLogin(m_server.httpAddress(), user, household);
        MainWindow w(QStringList{"havrel_installer"});
        const QString temp = w.tempFolderPath();
        UiPrompt::queueDialog([](QDialog *d) {
            // Checks inside the dialog report through their result. A missing address or a wrong
            // password rejects the dialog, so nothing is downloaded and the comparisons after the
            // trigger fail.
            if (combo(d)->currentText().isEmpty() || edit(d, "editPass")->text() != household)
                return int(QDialog::Rejected); // the saved login must be offered
            pressOk(d);
            return d->result();
        });
        trigger(w, "actionOuvrir_un_projet_en_ligne");
        QCOMPARE(promptKinds(), QStringList{"dialog:DialogOpenOnline"});
        QCOMPARE(w.currentProjectPath(), temp);
        // The file on disk equals what the server was given in init, so the download did not
        // rewrite it.
        QCOMPARE(readFile(temp + "/io.xml"), fixture("rules/io.xml"));
        QCOMPARE(w.tempProject.state, int(BackupArchive::TempProject::FreshBackup));
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Project loaded: %1").arg(temp));
        QVERIFY(roomCount() > 0);
        QVERIFY(!w.rulesForm()->isProjectModified());

        // Removes the requests of the download, so the list afterwards holds those of the send
        // alone.
        m_server.clear();
        UiPrompt::reset();
        UiPrompt::queueDialog([](QDialog *d) {
            pressOk(d);
            return d->result();
        });
        UiPrompt::queueButton(QMessageBox::Yes); // upload to that address?
        ScriptedPrompts::expect(QStringLiteral("Configuration successfully uploaded."));
        trigger(w, "actionSaveProject_en_ligne");
        // No folder question appears although the project lies in the temporary folder: it is
        // unchanged, so it can be sent from there as it is.
        QCOMPARE(promptKinds(),
                 (QStringList{"dialog:DialogSaveOnline",
                              QStringLiteral("message:Do you want to upload this configuration to Havrel Server at "
                                             "address %1?").arg(m_server.httpAddress()),
                              "message:Configuration successfully uploaded."}));
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Projet envoyé sur la centrale..."));
        const QList<ApiRequest> requests = m_server.requests();
        // A send takes two requests, and the upload is the second one, at index 1.
        QCOMPARE(requests.size(), 2);
        // The expected body is built by the program's own function from the files on disk, so any
        // re-saving or change of encoding on the way would show as a difference.
        QCOMPARE(requests.at(1).body, OnlineConfig::putConfigRequest(user, household,
                                                                     QString::fromUtf8(readFile(temp + "/io.xml")),
                                                                     QString::fromUtf8(readFile(temp + "/rules.xml"))));
        QCOMPARE(w.currentProjectPath(), temp);
    }

    // After an edit the downloaded project is first saved to a folder the user
    // picks, and that folder's files are what the server receives.
    void downloadEditThenSend()
    {
        saveLogin(m_server.httpAddress(), user, household);
        MainWindow w(QStringList{"havrel_installer"});
        UiPrompt::queueDialog([](QDialog *d) {
            pressOk(d);
            return d->result();
        });
        trigger(w, "actionOuvrir_un_projet_en_ligne");
        QCOMPARE(w.currentProjectPath(), w.tempFolderPath());
        // This mark is what sets the slot apart from downloadThenSendUnchanged: with it the send
        // has to ask for a folder first.
        w.rulesForm()->setProjectModified(true);

        m_server.clear();
        UiPrompt::reset();
        UiPrompt::queuePath(folder("other"));
        UiPrompt::queueDialog([](QDialog *d) {
            pressOk(d);
            return d->result();
        });
        UiPrompt::queueButton(QMessageBox::Yes);
        ScriptedPrompts::expect(QStringLiteral("Configuration successfully uploaded."));
        trigger(w, "actionSaveProject_en_ligne");
        // The first two prompts fix the order: the edited project is stored before the server
        // dialog opens.
        QCOMPARE(promptKinds().mid(0, 2), (QStringList{"folder:Choose a project folder...", "dialog:DialogSaveOnline"}));
        QCOMPARE(w.currentProjectPath(), folder("other"));
        // Both files in the upload are compared with the chosen folder, which shows that the saved
        // version was sent and not the downloaded copy.
        const QJsonObject put = QJsonDocument::fromJson(m_server.requests().last().body).object();
        QCOMPARE(put.value("config_files").toObject().value("io.xml").toString().toUtf8(),
                 readFile(folder("other") + "/io.xml"));
        QCOMPARE(put.value("config_files").toObject().value("rules.xml").toString().toUtf8(),
                 readFile(folder("other") + "/rules.xml"));
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Projet envoyé sur la centrale..."));
    }

    void cancelledDownloadKeepsProject()
    {
        expectMissingIOs();
        MainWindow w(QStringList{"havrel_installer", folder("project")});
        // Counted before the dialog, since a cancel must leave the loaded rooms in place.
        const int rooms = roomCount();
        UiPrompt::reset();
        // Ends the next dialog as rejected without touching its fields, as pressing Cancel would.
        // The empty request list below shows that the server was not contacted.
        UiPrompt::queueResult(QDialog::Rejected);
        trigger(w, "actionOuvrir_un_projet_en_ligne");
        QCOMPARE(w.currentProjectPath(), folder("project"));
        QCOMPARE(roomCount(), rooms);
        QVERIFY(m_server.requests().isEmpty());
    }

    // A project whose format cannot be written is never sent.
    void formatLockStopsSend()
    {
        // Only io.xml is replaced; the rules from init stay, so loading brings the format warning
        // and then the one about missing IOs.
        writeFile(folder("project") + "/io.xml", fixture("formatlock/io.xml"));
        ScriptedPrompts::expect(QStringLiteral("This project uses io.xml format \"3\""));
        expectMissingIOs();
        MainWindow w(QStringList{"havrel_installer", folder("project")});
        UiPrompt::reset();
        // The same opening words come a second time. At loading they are a warning, as
        // messagesAfterLoadingInOrder shows; here they are critical because they stop the send.
        ScriptedPrompts::expect(QStringLiteral("This project uses io.xml format \"3\""));
        trigger(w, "actionSaveProject_en_ligne");
        // With the loading messages reset, one message is all the send may show: a question before
        // uploading would make it two.
        QCOMPARE(messages().size(), 1);
        QCOMPARE(messages().first().icon, QMessageBox::Critical);
        QVERIFY(messages().first().text.contains("format \"3\""));
        QVERIFY(m_server.requests().isEmpty());
    }

private:
    // Builds a path in the current temporary folder and does not create anything, so it also
    // serves for folders that must not exist, such as "missing/deeper". It needs the folder that
    // init has set up.
    QString folder(const QString &name) const { return m_dirs->filePath(name); }

    // One server for all slots: initTestCase starts it, init clears and configures it again, and
    // cleanupTestCase stops it.
    ApiTestServer m_server;
    // Held by pointer so that init can exchange the folder; the last one is deleted together with
    // the test object.
    std::unique_ptr<QTemporaryDir> m_dirs;
};

QTEST_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"

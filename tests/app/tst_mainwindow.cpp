// The main window with real widgets, headless: its frame, title and label, the
// command-line project, geometry, the temporary folder, the controller state and
// commands, the small shared widgets, and a screenshot for anyone to look at.

#include "common/scriptedprompts.h"
#include "app/mainwindow.h"
#include "app/platform.h"
#include "widgets/clearlineedit.h"
#include "widgets/uiprompt.h"
#include "widgets/widgetipaddr.h"
#include "editor/formrules.h"
#include "model/appsettings.h"
#include "model/iobase.h"
#include "model/ioxml.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "model/rule.h"
#include "model/rulelist.h"
#include "model/rulesxml.h"
#include "peers/controllersim.h"
#include "plc/wagoconnect.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>

#include <sys/stat.h>

namespace {

// The argument lists passed to MainWindow carry the program name first, as argv does, so a project
// folder sits at index 1.
const QString kProgram = QStringLiteral("havrel_installer");

// A start without a project: a window built from this list opens as the unnamed project "Nouveau".
QStringList noArguments() { return {kProgram}; }

// The settings object shared with the application. Through it a test can plant a key before a
// window is built, or read back what closing the window has written.
QSettings &store() { return AppSettings::instance()->settings(); }

// A small project in the model: two rooms with a few IOs and two rules.
void buildProject()
{
    // The room and rule lists are singletons that outlive a single test, so they are emptied
    // first. The tests rely on the result being two rooms with two IOs each, and two rules.
    Havrel::RuleList::instance()->clear();
    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    rooms->clear();
    auto *living = new Havrel::Room("Living room", "living");
    auto *kitchen = new Havrel::Room("Kitchen", "kitchen");
    rooms->addRoom(living);
    rooms->addRoom(kitchen);
    Params light;
    light.add("name", "Ceiling light");
    light.add("type", "WODigital");
    rooms->createOutput(light, living);
    Params shutter;
    shutter.add("name", "Shutter");
    shutter.add("type", "WOVolet");
    rooms->createOutput(shutter, living);
    // The name "Worktop spots" is searched for in the printed report by
    // reportsOpenBesideTheWindow, so a change here has to be made there too.
    Params spot;
    spot.add("name", "Worktop spots");
    spot.add("type", "WODigital");
    rooms->createOutput(spot, kitchen);
    Params var;
    var.add("type", "InternalBool");
    var.add("name", "Night mode");
    rooms->createInput(var, kitchen);
    // Two rules, one per name; commandLineProject and saveThenOpenFolder compare this count after
    // loading the project back from its files.
    for (const char *name : {"Lights off at night", "Morning shutters"}) {
        Params p;
        p.add("name", name);
        p.add("type", "");
        Havrel::RuleList::instance()->add(new Havrel::Rule(p));
    }
}

// Besides its use in init(), this is called between saving a project and opening it again, so that
// whatever the window then shows can only have come from the files.
void clearModel()
{
    Havrel::RuleList::instance()->clear();
    Havrel::RoomList::instance()->clear();
}

// Predicts the number the next MainWindow will use for its temporary folder. It has to be called
// before the window is built, because afterwards that number is taken.
int firstFreeTempNumber()
{
    int n = 0;
    // exists() follows links and answers false for a link whose target is missing, so isSymLink()
    // is asked as well. With a folder at 0 and a dangling link at 1, the loop passes both and
    // returns 2.
    while (QFileInfo(QDir::tempPath() + QStringLiteral("/havrel_installer_") + QString::number(n)).exists()
           || QFileInfo(QDir::tempPath() + QStringLiteral("/havrel_installer_") + QString::number(n)).isSymLink())
        ++n;
    return n;
}

// Flattens a menu into a list of names, in display order, so that one comparison covers the
// entries, their order and the separators.
QStringList actionNames(const QMenu *menu)
{
    QStringList names;
    for (QAction *a : menu->actions()) {
        // A submenu is listed under the object name of its QMenu, not of the action that opens it.
        // This is why the last entry of the File menu reads "menuG_n_rer_fichier_d_impression".
        if (a->isSeparator())
            names << QStringLiteral("-");
        else if (a->menu())
            names << a->menu()->objectName();
        else
            names << a->objectName();
    }
    return names;
}

} // namespace

// Each test builds its own MainWindow, but the windows share process-wide state: the room and rule
// lists, the settings, the prompt history and the single controller link, which talks to a
// simulator. initTestCase() sets this up once, init() and cleanup() bring it back to a known state
// around each test. Dialogs are answered from a queue, so a test queues its answers first, then
// triggers the command, then compares the recorded prompts. A prompt that reports an error is
// announced beforehand with ScriptedPrompts::expect().
class TestMainWindow : public QObject
{
    Q_OBJECT

    ControllerSim *sim = nullptr;

    // Links the window to the simulator, which answers as the given model with firmware 2.3. The
    // result is false when either wait runs past its 5 seconds, so callers wrap it in QVERIFY and
    // stop there.
    bool connectToSim(const QString &model)
    {
        sim->setFirmware(QStringLiteral("2.3"), model);
        // Commands recorded during an earlier connection are dropped first; an old
        // WAGO_SET_SERVER_IP could otherwise satisfy the wait below before the new connection has
        // announced anything.
        sim->clearReceived();
        // The connection completes through later network events. qWaitFor keeps the event loop
        // turning, which a plain sleep would not do.
        WagoConnect::Instance().Connect(sim->host(), false);
        // Connected, and the local address announced, so that nothing of the
        // connection is still under way when the test goes on.
        return QTest::qWaitFor([] { return WagoConnect::Instance().isConnected(); }, 5000)
               && sim->waitForCommand(QStringLiteral("WAGO_SET_SERVER_IP"), 1, 5000);
    }

    // The state is checked first so that cleanup() can call this after any test, including those
    // that never connected or have already lost the link.
    void disconnectLink()
    {
        if (WagoConnect::Instance().isConnected())
            WagoConnect::Instance().Disconnect();
    }

    // Collects the texts of the critical message boxes in the order they appeared, leaving out
    // choosers, dialogs and boxes with another icon. Comparing the result with a one-entry list
    // therefore also proves that no second error was shown.
    static QStringList criticalTexts()
    {
        QStringList texts;
        for (const UiPrompt::Record &r : UiPrompt::history()) {
            if (r.kind == UiPrompt::Kind::Message && r.icon == QMessageBox::Critical)
                texts << r.text;
        }
        return texts;
    }

private slots:
    // Runs once before the first test. The organisation and application names are set before
    // store() is first used, because a QSettings built without arguments derives its file location
    // from them.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Havrel"));
        QCoreApplication::setApplicationName(QStringLiteral("HavrelInstaller"));
        ScriptedPrompts::enable();
        // The tests delete and rewrite the MainWindow settings, so the run stops here if the
        // settings file lies in the user's own ~/.config/Havrel. A set XDG_CONFIG_HOME is accepted
        // as a sign that the location was chosen for the run.
        QVERIFY(!store().fileName().startsWith(QDir::homePath() + QStringLiteral("/.config/Havrel"))
                || qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));

        // The simulator is a child of the test object and is deleted with it. It has to be started
        // before its port numbers are handed to the link below.
        sim = new ControllerSim(this);
        QVERIFY2(sim->start(), qPrintable(sim->errorString()));
        WagoConnect &link = WagoConnect::Instance();
        link.setCommandPort(sim->udpPort());
        // By socket convention a local port of 0 lets the system pick a free one, so the test does
        // not collide with a running installer.
        link.setLocalPort(0);
        link.setModbusPort(sim->modbusPort());
        // Short ticks keep the time-out test quick: 30 ticks of 10 ms give up on a missing reply
        // after about 300 ms, well within the 5000 ms that test waits.
        link.setTickInterval(10);
        link.setReplyTimeoutTicks(30);
        // A minute is far longer than the waits in these tests, so the periodic heartbeat does not
        // mix with the commands they count. Tests that need a heartbeat answer send a command
        // themselves with the heartbeat_cb callback.
        link.setHeartbeatInterval(60000);
    }

    // Runs before each test, and before each row of a test with a data table, so no row sees the
    // prompts, rooms or settings of the one before.
    void init()
    {
        UiPrompt::reset();
        clearModel();
        // Removing a group name removes the keys below it. A leftover MainWindow/size of 1000 by
        // 700 would break the default height in pagesInOrder(), and would defeat the checks that
        // the key is absent before a close.
        store().remove(QStringLiteral("MainWindow"));
    }

    // Runs after a failed test as well. A QVERIFY that fails returns from the test at once, so
    // this is where a link left open or a simulator left silent is put right for the next test.
    void cleanup()
    {
        disconnectLink();
        sim->clearScript();
        sim->setSilent(false);
        // Reset comes last so that a message recorded during the disconnection does not stay
        // either.
        UiPrompt::reset();
    }

    // ---- Frame ----

    void pagesInOrder()
    {
        MainWindow w(noArguments());
        auto *pages = w.findChild<QStackedWidget *>(QStringLiteral("Pages"));
        QVERIFY(pages);
        QCOMPARE(pages->count(), 4);
        // The position of each page is relied on elsewhere: other tests check page 1 for DALI, 2
        // for About and 3 for the DALI master upload. Inserting a page in between shifts those
        // numbers.
        const QStringList names = {QStringLiteral("pageProg"), QStringLiteral("pageDALI"), QStringLiteral("pageAbout"),
                                   QStringLiteral("page")};
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(pages->widget(i)->objectName(), names.at(i));
        QCOMPARE(pages->currentIndex(), 0);
        auto *rules = pages->widget(0)->findChild<FormRules *>(QStringLiteral("widgetRules"));
        QVERIFY(rules);
        QCOMPARE(w.rulesForm(), rules);
        QCOMPARE(w.objectName(), QStringLiteral("MainWindow"));
        // 984 by 726, wider only when the desktop's font needs it for the header.
        QCOMPARE(w.height(), 726);
        QVERIFY(w.width() >= 984);

        // About page: version text, and the page switches.
        auto *about = w.findChild<QTextBrowser *>(QStringLiteral("textEditAbout"));
        QVERIFY(about);
        // The version is written out here, so this text has to follow the version the application
        // shows.
        QVERIFY(about->toPlainText().contains(QStringLiteral("version: v4.9.0")));
        QVERIFY(about->isReadOnly());
        // Press and release are sent separately because a mouseClick would send both and could not
        // tell which of them switches the page. The release follows after the check so that the
        // button is not left held down.
        QTest::mousePress(w.findChild<QPushButton *>(QStringLiteral("btHelp")), Qt::LeftButton);
        QCOMPARE(pages->currentIndex(), 2); // on press, before the release
        QTest::mouseRelease(w.findChild<QPushButton *>(QStringLiteral("btHelp")), Qt::LeftButton);
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("pushButtonBack")), Qt::LeftButton);
        QCOMPARE(pages->currentIndex(), 0);
    }

    // Reads the header from its layout rather than from the list of child widgets, because the
    // layout order is what the user sees from left to right.
    void headerButtons()
    {
        MainWindow w(noArguments());
        auto *frame = w.findChild<QFrame *>(QStringLiteral("toolBarFrame"));
        QVERIFY(frame);
        QLayout *layout = frame->layout();
        QStringList order;
        for (int i = 0; i < layout->count(); ++i) {
            // Layout items without a widget, such as spacers, return null here and are skipped, so
            // a change in spacing does not break the comparison.
            if (QWidget *widget = layout->itemAt(i)->widget())
                order << widget->objectName();
        }
        QCOMPARE(order, (QStringList{"label", "btProject", "btWago", "btServer", "btTools", "labelProjectName",
                                     "btAutodetect", "btConfigure", "btHelp", "btQuit"}));
        const QList<QPair<QString, QString>> menus = {{"btProject", "menuProjet"}, {"btWago", "menuWago"},
                                                      {"btServer", "menuCentrale"}, {"btTools", "menuTools"}};
        for (const auto &pair : menus) {
            auto *button = w.findChild<QPushButton *>(pair.first);
            QVERIFY(button->menu());
            QCOMPARE(button->menu()->objectName(), pair.second);
            // The three trailing spaces are part of the button text. Translations have to keep
            // them too, as germanTexts() checks with "Projektverwaltung   ".
            QVERIFY(button->text().endsWith(QStringLiteral("   ")));
        }
        // mid(1) drops the picture label at the front and the loop skips the project label, which
        // leaves the eight buttons.
        for (const QString &name : order.mid(1)) {
            if (name == QLatin1String("labelProjectName"))
                continue;
            auto *button = w.findChild<QPushButton *>(name);
            QCOMPARE(button->property("class").toString(), QStringLiteral("HeaderButton"));
            QCOMPARE(button->iconSize(), QSize(24, 24));
            QVERIFY2(!button->icon().isNull(), qPrintable(name));
        }
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("labelProjectName"))->property("class").toString(),
                 QStringLiteral("FrameTitle"));
        QVERIFY(!w.findChild<QLabel *>(QStringLiteral("label"))->pixmap().isNull());
        // isHidden() is asked instead of !isVisible(): this window is never shown, so none of its
        // widgets is visible, while isHidden() is true only for one hidden on purpose.
        QVERIFY(w.menuBar()->isHidden());
    }

    // One row per menu: object name, title, and entries in the form actionNames() returns. The
    // object names matter beyond this table, since slots such as on_actionDALI_triggered carry
    // them in their own names.
    void menus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("File") << "menuProjet" << "File"
                              << QStringList{"actionNewProject", "-", "actionLoadProject", "actionOpenBackupArchive", "-",
                                             "actionSave", "actionSaveProject", "-", "menuG_n_rer_fichier_d_impression"};
        QTest::newRow("print") << "menuG_n_rer_fichier_d_impression" << "Create print report"
                               << QStringList{"actionPar_pi_ce", "actionPar_Entr_es_Sorties"};
        QTest::newRow("Wago") << "menuWago" << "Wago PLC"
                              << QStringList{"actionConnect", "actionSe_d_connecter", "-", "actionProgrammer_l_automate",
                                             "actionMise_jour_Automate", "actionUpgrade_PLC_with_custom_firmware", "-",
                                             "actionDALI", "actionSet_DMX4ALL_IP_Address", "actionUploadDaliMasterCSV"};
        QTest::newRow("Server") << "menuCentrale" << "Havrel Server"
                                << QStringList{"actionOuvrir_un_projet_en_ligne", "actionSaveProject_en_ligne"};
        QTest::newRow("Tools") << "menuTools" << "Tools" << QStringList{"actionFlashRemoteUI", "-", "actionCreateNewImage"};
    }

    // findChild searches the whole widget tree, so the print submenu is found by name in the same
    // way as the menus that hang on the header buttons.
    void menus()
    {
        QFETCH(QString, menu);
        QFETCH(QString, title);
        QFETCH(QStringList, entries);
        MainWindow w(noArguments());
        auto *m = w.findChild<QMenu *>(menu);
        QVERIFY(m);
        QCOMPARE(m->title(), title);
        QCOMPARE(actionNames(m), entries);
    }

    // The five disabled actions are those that need a controller, the same five that
    // controllerConnectAndDisconnect() sees switched on and off. The custom firmware upgrade is
    // not among them, because it asks for the address itself.
    void actionsAtStart()
    {
        MainWindow w(noArguments());
        const QStringList disabled = {"actionSe_d_connecter", "actionProgrammer_l_automate", "actionMise_jour_Automate",
                                      "actionDALI", "actionSet_DMX4ALL_IP_Address"};
        // The window's own actions; the report window has its own editing actions.
        for (QAction *a : w.findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly)) {
            // The comparison works in both directions: an action in the list must be disabled and
            // one outside it must be enabled. A new action that starts disabled therefore has to
            // be added to the list.
            if (a->objectName().startsWith(QStringLiteral("action")))
                QCOMPARE(a->isEnabled(), !disabled.contains(a->objectName()));
        }
        QCOMPARE(w.findChild<QAction *>(QStringLiteral("actionSave"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(w.findChild<QAction *>(QStringLiteral("actionNewProject"))->text(), QStringLiteral("New projet..."));
    }

    // ---- Title and project label ----

    void titleAndLabel()
    {
        MainWindow w(noArguments());
        auto *label = w.findChild<QLabel *>(QStringLiteral("labelProjectName"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Havrel Installer: Nouveau"));
        QCOMPARE(label->text(), QStringLiteral("Nouveau"));
        QCOMPARE(w.projectName(), QStringLiteral("Nouveau"));

        w.rulesForm()->setProjectModified(true);
        QCOMPARE(w.windowTitle(), QStringLiteral("Havrel Installer: [*] Nouveau"));
        QCOMPARE(label->text(), QStringLiteral("[*] Nouveau"));
        // In Qt, "[*]" in a window title is a placeholder, drawn as a star only while
        // isWindowModified() is true. windowTitle() returns the raw text with the marker, whereas
        // the label is a plain QLabel and really shows the three characters.
        QVERIFY(!w.isWindowModified());

        w.rulesForm()->setProjectModified(false);
        QCOMPARE(w.windowTitle(), QStringLiteral("Havrel Installer: Nouveau"));
        QCOMPARE(label->text(), QStringLiteral("Nouveau"));
    }

    // A project folder as the first argument is opened; further ones are ignored.
    void commandLineProject()
    {
        // The project is written with the same functions the application uses, so the test needs
        // no fixture files and follows a change of the format.
        QTemporaryDir dir;
        buildProject();
        QVERIFY(Havrel::saveIOXml(dir.path() + QStringLiteral("/io.xml")));
        QVERIFY(Havrel::saveRulesXml(dir.path() + QStringLiteral("/rules.xml")));
        // With the lists empty again, the two rooms and two rules counted below must have been
        // read by the window.
        clearModel();

        MainWindow w({kProgram, dir.path(), QStringLiteral("--ignored")});
        QCOMPARE(Havrel::RoomList::instance()->roomCount(), 2);
        QTreeWidget *home = w.rulesForm()->findChild<QTreeWidget *>(QStringLiteral("tree_home"));
        QCOMPARE(home->topLevelItemCount(), 2);
        QCOMPARE(home->topLevelItem(0)->text(0), QStringLiteral("Living room"));
        QCOMPARE(home->topLevelItem(0)->childCount(), 2);
        QCOMPARE(w.rulesForm()->findChild<QTreeWidget *>(QStringLiteral("tree_rules"))->topLevelItemCount(), 2);
        // Filling the trees must not count as an edit; otherwise a project that was merely opened
        // would ask to be saved on closing.
        QVERIFY(!w.rulesForm()->isProjectModified());
        QCOMPARE(w.windowTitle(), QStringLiteral("Havrel Installer: %1").arg(dir.path()));
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Project loaded: %1").arg(dir.path()));
        // The title holds the whole path but projectName() only its last part: for a folder
        // /tmp/abc the title ends in "/tmp/abc" and the name is "abc".
        QCOMPARE(w.projectName(), QFileInfo(dir.path()).fileName());
        QVERIFY(UiPrompt::history().isEmpty());

        // Editing marks the label; the title keeps the placeholder.
        w.rulesForm()->setProjectModified(true);
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("labelProjectName"))->text(),
                 QStringLiteral("[*] %1").arg(dir.path()));
    }

    // A folder without a project gives an empty project and no message.
    void commandLineFolderWithoutProject()
    {
        QTemporaryDir dir;
        MainWindow w({kProgram, dir.path()});
        QCOMPARE(Havrel::RoomList::instance()->roomCount(), 0);
        QCOMPARE(w.windowTitle(), QStringLiteral("Havrel Installer: %1").arg(dir.path()));
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Project loaded: %1").arg(dir.path()));
        // A missing io.xml and a damaged one are treated differently: here nothing is said, while
        // truncatedProjectWarns() gets a critical message.
        QVERIFY(UiPrompt::history().isEmpty());
    }

    // Starts from a valid file and cuts it, so the damage is of the kind an interrupted copy or a
    // full disk leaves behind.
    void truncatedProjectWarns()
    {
        QTemporaryDir dir;
        buildProject();
        QVERIFY(Havrel::saveIOXml(dir.path() + QStringLiteral("/io.xml")));
        clearModel();
        QFile file(dir.path() + QStringLiteral("/io.xml"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QByteArray whole = file.readAll();
        // The closing tag of the root element lies in the half that is cut away, so what remains
        // cannot be well-formed XML. An odd size rounds down: 1001 bytes leave 500.
        file.resize(whole.size() / 2);
        file.close();

        // The project is loaded inside the MainWindow constructor, so the message has to be
        // announced before the window exists.
        ScriptedPrompts::expect(QStringLiteral("The file %1/io.xml is not valid or is truncated.").arg(dir.path()));
        MainWindow w({kProgram, dir.path()});
        const QStringList critical = criticalTexts();
        // rules.xml was never written in this test. A count of one shows that its absence adds no
        // second message.
        QCOMPARE(critical.size(), 1);
        QVERIFY(critical.first().startsWith(QStringLiteral("The file %1/io.xml is not valid or is truncated.").arg(dir.path())));
    }

    // Save asks for a folder for a new project, writes both files there and
    // makes it the project folder; the folder opens again from the File menu.
    void saveThenOpenFolder()
    {
        QTemporaryDir dir;
        MainWindow w(noArguments());
        // The model is filled directly, without going through the form, so the modified flag is
        // then set by hand as an edit would have done.
        buildProject();
        w.rulesForm()->setProjectModified(true);
        // trigger() returns only after the slot has finished, including the folder chooser it
        // opens, so the answer has to be waiting in the queue beforehand.
        UiPrompt::queuePath(dir.path());
        w.findChild<QAction *>(QStringLiteral("actionSave"))->trigger();
        QCOMPARE(UiPrompt::history().size(), 1);
        QCOMPARE(UiPrompt::history().first().kind, UiPrompt::Kind::Directory);
        QVERIFY(QFileInfo::exists(dir.path() + QStringLiteral("/io.xml")));
        QVERIFY(QFileInfo::exists(dir.path() + QStringLiteral("/rules.xml")));
        QCOMPARE(w.windowTitle(), QStringLiteral("Havrel Installer: %1").arg(dir.path()));
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Project saved: %1").arg(dir.path()));
        QVERIFY(!w.rulesForm()->isProjectModified());

        // The new project empties the model, so the rooms and rules counted after the next open
        // must come from the saved folder.
        w.findChild<QAction *>(QStringLiteral("actionNewProject"))->trigger();
        QCOMPARE(Havrel::RoomList::instance()->roomCount(), 0);
        QCOMPARE(w.windowTitle(), QStringLiteral("Havrel Installer: Nouveau"));

        // Drops the record of the first chooser and any unused answer before the folder is queued
        // again for the open command.
        UiPrompt::reset();
        UiPrompt::queuePath(dir.path());
        w.findChild<QAction *>(QStringLiteral("actionLoadProject"))->trigger();
        QCOMPARE(Havrel::RoomList::instance()->roomCount(), 2);
        QCOMPARE(Havrel::RuleList::instance()->count(), 2);
        QCOMPARE(w.windowTitle(), QStringLiteral("Havrel Installer: %1").arg(dir.path()));
    }

    // The temporary folder is emptied at exit: a save into it is refused.
    void saveIntoTemporaryFolderRefused()
    {
        MainWindow w(noArguments());
        buildProject();
        // The answers are used in order: the first chooser returns the temporary folder, which is
        // refused, and the cancel then ends the command if it asks again.
        UiPrompt::queuePath(w.tempFolderPath());
        UiPrompt::queueCancel();
        w.findChild<QAction *>(QStringLiteral("actionSaveProject"))->trigger();
        // The expected text is taken from the application's own function, so a new wording needs
        // no change here.
        QVERIFY(criticalTexts().contains(BackupArchive::TempProject::refusalText()));
        QVERIFY(!QFileInfo::exists(w.tempFolderPath() + QStringLiteral("/io.xml")));
    }

    // ---- Geometry and close ----

    void geometrySavedAndRestored()
    {
        QTemporaryDir dir;
        {
            // The inner block destroys the first window before the second is built, so the second
            // has nothing but the stored settings to go by.
            MainWindow w({kProgram, dir.path()});
            w.show();
            w.resize(1000, 700);
            w.move(40, 30);
            QVERIFY(w.close());
            QCOMPARE(store().value(QStringLiteral("MainWindow/size")).toSize(), QSize(1000, 700));
            // The stored position is compared with pos() and not with (40, 30), since the window
            // system may place a window somewhere other than asked.
            QCOMPARE(store().value(QStringLiteral("MainWindow/pos")).toPoint(), w.pos());
            QCOMPARE(store().value(QStringLiteral("MainWindow/last_project")).toString(), dir.path());
        }
        const QPoint saved = store().value(QStringLiteral("MainWindow/pos")).toPoint();
        MainWindow again(noArguments());
        // The height of 700 lies below the default of 726, so this size cannot be a default that
        // happens to match.
        QCOMPARE(again.size(), QSize(1000, 700));
        QCOMPARE(again.pos(), saved);
    }

    // A project held in the temporary folder is never recorded as the last one.
    void temporaryProjectNotRecorded()
    {
        // A recognisable old value tells "left alone" apart from "overwritten with an empty
        // string".
        store().setValue(QStringLiteral("MainWindow/last_project"), QStringLiteral("/before"));
        MainWindow w(noArguments());
        const QString temp = w.tempFolderPath();
        QVERIFY(!temp.isEmpty());
        w.openProject(temp);
        QCOMPARE(w.currentProjectPath(), temp);
        w.show();
        QVERIFY(w.close());
        QCOMPARE(store().value(QStringLiteral("MainWindow/last_project")).toString(), QStringLiteral("/before"));
        // The size was written, which shows that closing did store its settings and passed over
        // the project path alone.
        QVERIFY(store().contains(QStringLiteral("MainWindow/size")));
    }

    // Covers two ways through the question on closing, and shows in both that the geometry is
    // stored only once the window really closes.
    void closeAsksForModifiedProject()
    {
        MainWindow w(noArguments());
        w.show();
        w.rulesForm()->setProjectModified(true);

        // Yes, then no folder chosen: the save is abandoned and the window stays.
        UiPrompt::queueButton(QMessageBox::Yes);
        // Two answers are needed: Yes goes to the question, and the cancel to the folder chooser
        // that follows because a new project has no folder yet.
        UiPrompt::queueCancel();
        // QWidget::close() returns false when the close event was ignored, which is how an
        // abandoned save keeps the window open.
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        QCOMPARE(UiPrompt::history().first().text, QStringLiteral("The project was modified, do you want to save it?"));
        QVERIFY(!store().contains(QStringLiteral("MainWindow/size")));

        // No closes without saving.
        UiPrompt::reset();
        UiPrompt::queueButton(QMessageBox::No);
        QVERIFY(w.close());
        QVERIFY(store().contains(QStringLiteral("MainWindow/size")));
    }

    void quitButtonClosesOnPress()
    {
        MainWindow w(noArguments());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // No release is sent: the press alone must close the window. As it lives on the stack,
        // closing merely hides it and isVisible() can still be asked.
        QTest::mousePress(w.findChild<QPushButton *>(QStringLiteral("btQuit")), Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }

    // ---- Temporary folder ----

    void temporaryFolderCreatedAndRemoved()
    {
        // Taken before the window is built; afterwards this number would belong to the window and
        // the search would return the next one.
        const int n = firstFreeTempNumber();
        QString path;
        QString second;
        {
            MainWindow w(noArguments());
            path = w.tempFolderPath();
            QCOMPARE(path, QDir::tempPath() + QStringLiteral("/havrel_installer_") + QString::number(n));
            const QFileInfo info(path);
            QVERIFY(info.isDir());
            QVERIFY(!info.isSymLink());
            struct stat st;
            QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0);
            // st_mode also holds the file type: a folder open to its owner alone reads 040700, and
            // the mask leaves 0700. The mode matters because the system's temporary folder is
            // shared with other users.
            QCOMPARE(int(st.st_mode & 0777), 0700);

            // A second window at the same time gets the next name.
            MainWindow other(noArguments());
            second = other.tempFolderPath();
            QCOMPARE(second, QDir::tempPath() + QStringLiteral("/havrel_installer_") + QString::number(n + 1));

            // These names are removed when the window goes, and the folder can be removed only
            // once it is empty. A further file that the application keeps there would have to be
            // added to its removal and to this list.
            for (const char *name : {"io.xml", "rules.xml", "local_config.xml"}) {
                QFile f(path + QLatin1Char('/') + QLatin1String(name));
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("x");
            }
        }
        // Checked after the inner block because the folders are removed as the windows are
        // destroyed, not when they are closed.
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!QFileInfo::exists(second));
    }

    // The folder is emptied by known file names and not recursively: io.xml goes, notes.txt stays,
    // and the folder stays with it.
    void temporaryFolderKeptWhenOtherFilesRemain()
    {
        QString path;
        {
            MainWindow w(noArguments());
            path = w.tempFolderPath();
            QFile project(path + QStringLiteral("/io.xml"));
            QVERIFY(project.open(QIODevice::WriteOnly));
            project.close();
            QFile other(path + QStringLiteral("/notes.txt"));
            QVERIFY(other.open(QIODevice::WriteOnly));
            other.close();
        }
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(!QFileInfo::exists(path + QStringLiteral("/io.xml")));
        QVERIFY(QFileInfo::exists(path + QStringLiteral("/notes.txt")));
        // The window has left this folder on purpose, so the test removes it; otherwise it would
        // keep its number occupied for later runs.
        QVERIFY(QDir(path).removeRecursively());
    }

    // A name taken by someone else (a link, a file, a folder left by a crash) is
    // skipped; a link is never followed, and what it points at stays untouched.
    void temporaryFolderSkipsTakenNames()
    {
        QTemporaryDir elsewhere;
        // The file carries a name that a window deletes from its own temporary folder. If the link
        // were followed, this io.xml would be missing at the end.
        QFile victim(elsewhere.path() + QStringLiteral("/io.xml"));
        QVERIFY(victim.open(QIODevice::WriteOnly));
        victim.write("someone else's");
        victim.close();
        QFile::setPermissions(elsewhere.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                    | QFileDevice::ReadOther | QFileDevice::ExeOther);

        // Four names in a row are blocked, each in another way, so the window has to arrive at the
        // fifth. If the first free number is 0, the names 0 to 3 are taken and the folder is
        // number 4.
        const int n = firstFreeTempNumber();
        const QString base = QDir::tempPath() + QStringLiteral("/havrel_installer_");
        QVERIFY(QFile::link(elsewhere.path(), base + QString::number(n)));
        QVERIFY(QFile::link(QStringLiteral("/nonexistent/target"), base + QString::number(n + 1))); // dangling
        QFile plain(base + QString::number(n + 2));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        QVERIFY(QDir().mkdir(base + QString::number(n + 3)));

        QString path;
        {
            MainWindow w(noArguments());
            path = w.tempFolderPath();
            QCOMPARE(path, base + QString::number(n + 4));
        }
        QVERIFY(QFileInfo::exists(elsewhere.path() + QStringLiteral("/io.xml")));
        QVERIFY(QFileInfo(base + QString::number(n)).isSymLink());
        QVERIFY(QFileInfo(base + QString::number(n + 3)).isDir()); // left behind, not reused, stays
        QVERIFY(!QFileInfo::exists(path));
        // Each name is tried both ways, since remove() deletes links and plain files and rmdir()
        // deletes an empty folder. The call that does not fit simply fails.
        for (int i = 0; i < 4; ++i) {
            QFile::remove(base + QString::number(n + i));
            QDir().rmdir(base + QString::number(n + i));
        }
    }

    // No folder can be made: the user is told, and nothing is removed at exit.
    void temporaryFolderCannotBeCreated()
    {
        QTemporaryDir dir;
        const QString notADirectory = dir.path() + QStringLiteral("/file");
        QFile file(notADirectory);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QByteArray saved = qgetenv("TMPDIR");
        // On Unix, QDir::tempPath() reads TMPDIR. Pointing it at a plain file makes creating a
        // folder below it fail for every user, root included, which withdrawn permissions would
        // not do.
        qputenv("TMPDIR", notADirectory.toLocal8Bit());
        ScriptedPrompts::expect(QStringLiteral("No temporary project folder"));
        {
            MainWindow w(noArguments());
            // The constructor has already tried to make the folder, so the variable is put back at
            // once, before a failing check could leave the test early. If it was unset before, it
            // is now empty, and Qt then falls back to /tmp.
            qputenv("TMPDIR", saved);
            // An empty path stands for "no temporary folder". Code that uses tempFolderPath() has
            // to check for it before joining a file name to it.
            QCOMPARE(w.tempFolderPath(), QString());
            QCOMPARE(UiPrompt::history().size(), 1);
            QCOMPARE(UiPrompt::history().first().icon, QMessageBox::Warning);
            QVERIFY(UiPrompt::history().first().text.startsWith(QStringLiteral("No temporary project folder")));
        }
        qputenv("TMPDIR", saved);
        QVERIFY(QFileInfo(notADirectory).isFile());
    }

    // ---- Controller link state ----

    void controllerConnectAndDisconnect()
    {
        MainWindow w(noArguments());
        auto *label = w.findChild<QLabel *>(QStringLiteral("connectionLabel"));
        auto *icon = w.findChild<QLabel *>(QStringLiteral("connectionIcon"));
        QCOMPARE(label->text(), QStringLiteral("Disconnected."));
        // The picture is kept as a QImage because images can be compared pixel by pixel, while
        // QPixmap has no comparison of its own.
        const QImage offline = icon->pixmap().toImage();
        QVERIFY(!offline.isNull());

        QVERIFY(connectToSim(QStringLiteral("750-881")));
        QCOMPARE(label->text(), QStringLiteral("Connected (2.3)"));
        QVERIFY(icon->pixmap().toImage() != offline);
        const QStringList toggled = {"actionSe_d_connecter", "actionProgrammer_l_automate", "actionMise_jour_Automate",
                                     "actionDALI", "actionSet_DMX4ALL_IP_Address"};
        for (const QString &name : toggled)
            QVERIFY2(w.findChild<QAction *>(name)->isEnabled(), qPrintable(name));
        // The connect command moves opposite to the five others, so a second connection cannot be
        // started from the menu while one is open.
        QVERIFY(!w.findChild<QAction *>(QStringLiteral("actionConnect"))->isEnabled());

        w.findChild<QAction *>(QStringLiteral("actionSe_d_connecter"))->trigger();
        // Checked without waiting: the disconnected state is reached before trigger() returns.
        QCOMPARE(label->text(), QStringLiteral("Disconnected."));
        QCOMPARE(icon->pixmap().toImage(), offline);
        for (const QString &name : toggled)
            QVERIFY2(!w.findChild<QAction *>(name)->isEnabled(), qPrintable(name));
        QVERIFY(w.findChild<QAction *>(QStringLiteral("actionConnect"))->isEnabled());
        // A disconnection the user asked for is not reported as an error, unlike the two lost
        // links in the tests that follow.
        QVERIFY(criticalTexts().isEmpty());
    }

    // A controller that stops answering: time-out message, then the disconnected state.
    void controllerTimeout()
    {
        MainWindow w(noArguments());
        QVERIFY(connectToSim(QStringLiteral("750-881")));
        // The silence begins after the connection is complete; before that, the connection itself
        // would fail and the test would not reach its point.
        sim->setSilent(true);
        ScriptedPrompts::expect(QStringLiteral("Wait timeout reached, error in communication!"));
        // Stands in for the periodic heartbeat, which is set too far apart to come during the
        // test. The simulator gives no reply, so the link gives up after its 30 ticks.
        WagoConnect::Instance().SendCommand(QStringLiteral("WAGO_GET_VERSION"), &WagoConnect::Instance(),
                                            QStringLiteral("heartbeat_cb"));
        QVERIFY(QTest::qWaitFor([] { return !WagoConnect::Instance().isConnected(); }, 5000));
        sim->setSilent(false);
        QCOMPARE(criticalTexts(), QStringList{QStringLiteral("Wait timeout reached, error in communication!")});
        QCOMPARE(UiPrompt::history().first().title, QStringLiteral("Havrel Installer"));
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("connectionLabel"))->text(), QStringLiteral("Disconnected."));
    }

    // A wrong heartbeat answer.
    void controllerBadHeartbeat()
    {
        MainWindow w(noArguments());
        QVERIFY(connectToSim(QStringLiteral("750-881")));
        ScriptedPrompts::expect(QStringLiteral("Connection failed!"));
        // The reply to this command is not the one heartbeat_cb looks for, so the link takes it as
        // a wrong heartbeat and drops the connection.
        WagoConnect::Instance().SendCommand(QStringLiteral("WAGO_SET_OUTPUT 1 1"), &WagoConnect::Instance(),
                                            QStringLiteral("heartbeat_cb"));
        QVERIFY(QTest::qWaitFor([] { return !WagoConnect::Instance().isConnected(); }, 5000));
        QCOMPARE(criticalTexts(), QStringList{QStringLiteral("Connection failed!")});
        QVERIFY(w.findChild<QAction *>(QStringLiteral("actionConnect"))->isEnabled());
    }

    // Codes 1 to 3 have their own text. 0 and 4 lie just outside on either side and show that an
    // unknown code falls back to a general message.
    void errorTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "Unknown error!";
        QTest::newRow("1") << 1 << "Connection failed!";
        QTest::newRow("2") << 2 << "Wago PLC is not connected!";
        QTest::newRow("3") << 3 << "Wait timeout reached, error in communication!";
        QTest::newRow("4") << 4 << "Unknown error!";
    }

    void errorTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        MainWindow w(noArguments());
        ScriptedPrompts::expect(text);
        // The slot is called directly, so the texts are checked without bringing the link into
        // each error state.
        w.wagoError(code);
        QCOMPARE(criticalTexts(), QStringList{text});
    }

    // Controller commands while disconnected: the link refuses and says so.
    void commandsNeedAConnection()
    {
        MainWindow w(noArguments());
        auto *pages = w.findChild<QStackedWidget *>(QStringLiteral("Pages"));
        for (const char *name : {"actionDALI", "actionMise_jour_Automate"}) {
            UiPrompt::reset();
            ScriptedPrompts::expect(QStringLiteral("Wago PLC is not connected!"));
            // These actions are disabled while disconnected, and trigger() does nothing on a
            // disabled action. The slot is therefore called by its name, put together as "on_" +
            // "actionDALI" + "_triggered".
            QMetaObject::invokeMethod(&w, QByteArray(QByteArray("on_") + name + "_triggered").constData());
            QCOMPARE(criticalTexts(), QStringList{QStringLiteral("Wago PLC is not connected!")});
            QCOMPARE(pages->currentIndex(), 0);
        }
        UiPrompt::reset();
        // The DMX command differs from the two above: without a connection it returns silently,
        // with neither a dialog nor a message.
        QMetaObject::invokeMethod(&w, "on_actionSet_DMX4ALL_IP_Address_triggered");
        QVERIFY(UiPrompt::history().isEmpty());
    }

    // One column per command that depends on the model. The rows differ enough to show that each
    // command has its own list: 750-880 has DALI but no upgrade, 750-889 the reverse.
    void modelsOfTheCommands_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("dali");
        QTest::addColumn<bool>("upgrade");
        QTest::addColumn<bool>("dmx");
        QTest::newRow("750-842") << "750-842" << false << false << false;
        QTest::newRow("750-880") << "750-880" << true << false << true;
        QTest::newRow("750-881") << "750-881" << true << true << true;
        QTest::newRow("750-889") << "750-889" << false << true << true;
    }

    void modelsOfTheCommands()
    {
        QFETCH(QString, model);
        QFETCH(bool, dali);
        QFETCH(bool, upgrade);
        QFETCH(bool, dmx);
        MainWindow w(noArguments());
        QVERIFY(connectToSim(model));
        QCOMPARE(WagoConnect::Instance().getWagoModel(), model);
        auto *pages = w.findChild<QStackedWidget *>(QStringLiteral("Pages"));

        UiPrompt::reset();
        if (!dali)
            ScriptedPrompts::expect(QStringLiteral("DALI configuration tool is not available on your PLC!"));
        w.findChild<QAction *>(QStringLiteral("actionDALI"))->trigger();
        QCOMPARE(criticalTexts().contains(QStringLiteral("DALI configuration tool is not available on your PLC!")), !dali);
        QCOMPARE(pages->currentIndex(), dali ? 1 : 0);
        // Back to the first page, so a DALI page opened for one model does not carry over into the
        // checks below.
        pages->setCurrentIndex(0);

        // Answered No: nothing is updated and the link stays.
        UiPrompt::reset();
        // Only models that can be upgraded use up this answer. For the others it stays in the
        // queue until the reset before the DMX command discards it.
        UiPrompt::queueButton(QMessageBox::No);
        w.findChild<QAction *>(QStringLiteral("actionMise_jour_Automate"))->trigger();
        if (upgrade) {
            QCOMPARE(UiPrompt::history().size(), 1);
            QCOMPARE(UiPrompt::history().first().text,
                     QStringLiteral("Your PLC can be upgraded to the latest version right now, do it?"));
        } else {
            QCOMPARE(criticalTexts(), QStringList{QStringLiteral("Wago PLC upgrade not supported on your PLC!")});
        }
        QVERIFY(WagoConnect::Instance().isConnected());

        UiPrompt::reset();
        UiPrompt::queueResult(QDialog::Rejected);
        w.findChild<QAction *>(QStringLiteral("actionSet_DMX4ALL_IP_Address"))->trigger();
        if (dmx) {
            QCOMPARE(UiPrompt::history().size(), 1);
            QCOMPARE(UiPrompt::history().first().kind, UiPrompt::Kind::Dialog);
        } else {
            QCOMPARE(criticalTexts(), QStringList{QStringLiteral("DMX4ALL configuration is not available on your PLC!")});
        }
    }

    // This table is not the same as the one for the upgrade command: a 750-889 accepts the upgrade
    // from the menu, yet the window does not propose it unasked.
    void updateProposalOnlyForSomeModels_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("asked");
        QTest::newRow("750-841") << "750-841" << true;
        QTest::newRow("750-881") << "750-881" << true;
        QTest::newRow("750-880") << "750-880" << false;
        QTest::newRow("750-889") << "750-889" << false;
    }

    void updateProposalOnlyForSomeModels()
    {
        QFETCH(QString, model);
        QFETCH(bool, asked);
        MainWindow w(noArguments());
        QVERIFY(connectToSim(model));
        UiPrompt::reset();
        UiPrompt::queueButton(QMessageBox::No);
        // The first argument is the version running on the controller, the second the latest one;
        // the sentence below fixes that order with 1.0 and 2.3.
        w.wagoUpdateNeeded(QStringLiteral("1.0"), QStringLiteral("2.3"));
        QCOMPARE(UiPrompt::history().size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(UiPrompt::history().first().text,
                     QStringLiteral("The WAGO PLC have to be upgraded.\n\nIt is actually running the version 1.0, "
                                    "the last version is 2.3.\nYou can do it now, but the PLC memory would be cleared."
                                    "\n\nDo you want to do it now?"));
            QCOMPARE(UiPrompt::history().first().buttons, QMessageBox::Yes | QMessageBox::No);
        }
        // Declining the update must not cost the connection, since the user may go on working with
        // the old program.
        QVERIFY(WagoConnect::Instance().isConnected());
    }

    // An empty "sent" column means that nothing may reach the controller. The test also derives
    // the expected icon from it: information when something was sent, critical when not.
    void dmxAddress_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("message");
        QTest::newRow("valid") << QStringList{"192", "168", "1", "50"} << "WAGO_SET_DMX_IP 192.168.1.50"
                               << "IP Address changed successfully";
        QTest::newRow("empty field") << QStringList{"192", "", "1", "50"} << "" << "Wrong IP Address!";
    }

    void dmxAddress()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, sent);
        QFETCH(QString, message);
        MainWindow w(noArguments());
        QVERIFY(connectToSim(QStringLiteral("750-881")));
        sim->clearReceived();
        UiPrompt::reset();
        // The queued function receives the real dialog and acts as the user, filling the four
        // fields and returning the result code. The row's values are captured by copy.
        UiPrompt::queueDialog([fields](QDialog *dialog) {
            auto *address = dialog->findChild<WidgetIPAddr *>();
            for (int i = 0; i < 4; ++i)
                address->field(i)->setText(fields.at(i));
            return int(QDialog::Accepted);
        });
        ScriptedPrompts::expect(message);
        w.findChild<QAction *>(QStringLiteral("actionSet_DMX4ALL_IP_Address"))->trigger();
        // The address dialog is recorded as well, so the message is looked for at the end of the
        // history and not at its start.
        QCOMPARE(UiPrompt::lastRecord().text, message);
        if (!sent.isEmpty()) {
            QVERIFY(sim->waitForCommand(QStringLiteral("WAGO_SET_DMX_IP")));
            QCOMPARE(sim->receivedCommands(QStringLiteral("WAGO_SET_DMX_IP")), QStringList{sent});
            QCOMPARE(UiPrompt::lastRecord().icon, QMessageBox::Information);
        } else {
            // That nothing is sent can only be seen by waiting; 100 ms leave a stray command time
            // to arrive at the simulator.
            QTest::qWait(100);
            QVERIFY(sim->receivedCommands(QStringLiteral("WAGO_SET_DMX_IP")).isEmpty());
            QCOMPARE(UiPrompt::lastRecord().icon, QMessageBox::Critical);
        }
    }

    // The chosen files are passed as one string with a line break between paths. They need not
    // exist, because the selection is judged by its extensions before anything is read. Capitals
    // make no difference: "a.PRG" and "c.CHK" count like their lower-case forms.
    void customFirmwareFiles_data()
    {
        QTest::addColumn<QString>("files");
        QTest::addColumn<QString>("message");
        QTest::newRow("too many prg") << "/x/a.prg\n/x/b.prg\n/x/c.chk"
                                      << "Too many files selected, please select only one .PRG and one .CHK file";
        QTest::newRow("too many chk") << "/x/a.PRG\n/x/b.chk\n/x/c.CHK"
                                      << "Too many files selected, please select only one .PRG and one .CHK file";
        QTest::newRow("only prg") << "/x/a.prg"
                                  << "Not all required files selected, please select one .PRG and one .CHK file";
        // The .txt file counts as neither kind, which leaves one .CHK and no .PRG.
        QTest::newRow("other files") << "/x/a.txt\n/x/b.chk"
                                     << "Not all required files selected, please select one .PRG and one .CHK file";
    }

    void customFirmwareFiles()
    {
        QFETCH(QString, files);
        QFETCH(QString, message);
        MainWindow w(noArguments());
        // The address is asked before the files, so the answers are queued in that order.
        UiPrompt::queueResult(QDialog::Accepted); // the address dialog
        UiPrompt::queuePath(files);
        ScriptedPrompts::expect(message);
        w.findChild<QAction *>(QStringLiteral("actionUpgrade_PLC_with_custom_firmware"))->trigger();
        // Dialogs enter the history under their class-like name instead of a message text.
        QCOMPARE(UiPrompt::history().first().text, QStringLiteral("DialogConnect"));
        QCOMPARE(criticalTexts(), QStringList{message});
    }

    void customFirmwareStopsOnCancel()
    {
        MainWindow w(noArguments());
        UiPrompt::queueResult(QDialog::Rejected);
        w.findChild<QAction *>(QStringLiteral("actionUpgrade_PLC_with_custom_firmware"))->trigger();
        QCOMPARE(UiPrompt::history().size(), 1); // no file chooser after a cancelled address
    }

    // Unlike the custom firmware command, this one goes on after a cancelled dialog and opens the
    // page at index 3.
    void daliMasterPageWhateverTheDialogSays()
    {
        MainWindow w(noArguments());
        UiPrompt::queueResult(QDialog::Rejected);
        w.findChild<QAction *>(QStringLiteral("actionUploadDaliMasterCSV"))->trigger();
        QCOMPARE(w.findChild<QStackedWidget *>(QStringLiteral("Pages"))->currentIndex(), 3);
    }

    void uploadProgress()
    {
        MainWindow w(noArguments());
        w.show();
        auto *bar = w.findChild<QProgressBar *>(QStringLiteral("progressBar"));
        auto *stop = w.findChild<QPushButton *>(QStringLiteral("stopButton"));
        QAction *upload = w.findChild<QAction *>(QStringLiteral("actionProgrammer_l_automate"));
        QVERIFY(bar->isHidden());
        QVERIFY(stop->isHidden());

        // The number is a state, not a percentage: 1 to 3 are the running steps, 4 the end and 5
        // the cancellation. format() returns the raw text, in which QProgressBar later replaces %p
        // with the percentage.
        w.wagoStatusProgress(1);
        QCOMPARE(bar->format(), QStringLiteral("Please wait..."));
        w.wagoStatusProgress(2);
        QCOMPARE(bar->format(), QStringLiteral("Creating %p%"));
        w.wagoStatusProgress(3);
        QCOMPARE(bar->format(), QStringLiteral("Loading PLC %p%"));
        // An unknown state leaves the text of the last known one in place.
        w.wagoStatusProgress(9);
        QCOMPARE(bar->format(), QStringLiteral("Loading PLC %p%"));
        w.wagoStatusProgress(4);
        QCOMPARE(bar->format(), QStringLiteral("%p%"));
        QCOMPARE(bar->value(), 100);
        // The window has no connection here, so the action began disabled; it is state 4 that
        // enables it.
        QVERIFY(upload->isEnabled());
        QVERIFY(bar->isHidden());
        w.wagoStatusProgress(5);
        QCOMPARE(bar->format(), QStringLiteral("Canceled"));
        QCOMPARE(bar->value(), 0);
    }

    // The whole upload against the simulator: bar and stop button while it runs,
    // both gone and the command enabled again at the end.
    void failsafeUpload()
    {
        buildProject();
        MainWindow w(noArguments());
        w.show();
        QVERIFY(connectToSim(QStringLiteral("750-881")));
        auto *bar = w.findChild<QProgressBar *>(QStringLiteral("progressBar"));
        auto *stop = w.findChild<QPushButton *>(QStringLiteral("stopButton"));
        QAction *upload = w.findChild<QAction *>(QStringLiteral("actionProgrammer_l_automate"));
        // The upload runs on events after trigger() has returned, so the uploading state can be
        // checked right here, before the loop turns again.
        upload->trigger();
        QVERIFY(!upload->isEnabled());
        QVERIFY(bar->isVisible());
        QVERIFY(stop->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(upload->isEnabled(), 10000);
        // "%p%" is the text of state 4. It shows that the upload ran to its end, since a cancelled
        // one would read "Canceled".
        QCOMPARE(bar->format(), QStringLiteral("%p%"));
        QVERIFY(bar->isHidden());
        QVERIFY(stop->isHidden());
        QVERIFY(criticalTexts().isEmpty());
    }

    // Stopped by the user: hidden and enabled at once; the uploader's own
    // "stopped" then only changes the hidden bar.
    void failsafeUploadStopped()
    {
        buildProject();
        MainWindow w(noArguments());
        w.show();
        QVERIFY(connectToSim(QStringLiteral("750-881")));
        auto *bar = w.findChild<QProgressBar *>(QStringLiteral("progressBar"));
        auto *stop = w.findChild<QPushButton *>(QStringLiteral("stopButton"));
        QAction *upload = w.findChild<QAction *>(QStringLiteral("actionProgrammer_l_automate"));
        upload->trigger();
        // Clicked straight after the start, without waiting in between, so the upload cannot have
        // finished on its own.
        QTest::mouseClick(stop, Qt::LeftButton);
        QVERIFY(upload->isEnabled());
        QVERIFY(bar->isHidden());
        QVERIFY(stop->isHidden());
        // The uploader reports its stop later, through the event loop, hence the wait. The widgets
        // above were checked without one because the window resets them itself.
        QTRY_COMPARE_WITH_TIMEOUT(bar->format(), QStringLiteral("Canceled"), 5000);
        QCOMPARE(bar->value(), 0);
    }

    // With the link down the uploader reports a failure: the window says so and
    // does not stay in its uploading state.
    void failsafeUploadWithoutLink()
    {
        MainWindow w(noArguments());
        w.show();
        ScriptedPrompts::expect(QStringLiteral("The failsafe program could not be sent"));
        // Called by name because the action is disabled without a connection and could not be
        // triggered.
        QMetaObject::invokeMethod(&w, "on_actionProgrammer_l_automate_triggered");
        QCOMPARE(criticalTexts(),
                 QStringList{QStringLiteral("The failsafe program could not be sent: the Wago PLC is not connected.")});
        QVERIFY(w.findChild<QProgressBar *>(QStringLiteral("progressBar"))->isHidden());
        QVERIFY(w.findChild<QPushButton *>(QStringLiteral("stopButton"))->isHidden());
        // The action goes back to disabled and not to enabled as after a finished upload, because
        // there is still no connection.
        QVERIFY(!w.findChild<QAction *>(QStringLiteral("actionProgrammer_l_automate"))->isEnabled());
    }

    // ---- Small commands ----

    void reportsOpenBesideTheWindow()
    {
        QTemporaryDir dir;
        buildProject();
        QVERIFY(Havrel::saveIOXml(dir.path() + QStringLiteral("/io.xml")));
        clearModel();
        MainWindow w({kProgram, dir.path()});
        w.findChild<QAction *>(QStringLiteral("actionPar_pi_ce"))->trigger();
        // The report window is a child of the main window and can be found from it, yet isWindow()
        // shows that it stands on its own on the screen.
        auto *report = w.findChild<TextEdit *>();
        QVERIFY(report);
        QVERIFY(report->isVisible());
        QVERIFY(report->isWindow());
        QCOMPARE(report->size(), QSize(700, 700));
        const QString name = QFileInfo(dir.path()).fileName();
        QVERIFY(report->editor()->toPlainText().startsWith(QStringLiteral("By room - %1").arg(name)));
        QVERIFY(report->editor()->toPlainText().contains(QStringLiteral("Worktop spots")));
        // The second report fills the window that is already open: the same pointer now shows the
        // I/O list.
        w.findChild<QAction *>(QStringLiteral("actionPar_Entr_es_Sorties"))->trigger();
        QVERIFY(report->editor()->toPlainText().startsWith(QStringLiteral("I/O list - %1").arg(name)));
        report->close();
    }

    // Relies on no havrel_machinecreator lying beside the test program, which is where
    // Platform::imageWriterPath() points. The failed start must neither raise a prompt nor leave
    // the window disabled.
    void imageWriterMissingLeavesWindowAlone()
    {
        MainWindow w(noArguments());
        w.findChild<QAction *>(QStringLiteral("actionCreateNewImage"))->trigger();
        QVERIFY(UiPrompt::history().isEmpty());
        QVERIFY(w.isEnabled());
    }

    // The queued result ends the dialog at once. Its single record shows that the command ran the
    // dialog and asked nothing further.
    void flasherDialogRunsModally()
    {
        MainWindow w(noArguments());
        UiPrompt::queueResult(QDialog::Rejected);
        w.findChild<QAction *>(QStringLiteral("actionFlashRemoteUI"))->trigger();
        QCOMPARE(UiPrompt::history().size(), 1);
        QCOMPARE(UiPrompt::history().first().text, QStringLiteral("DialogFlashDevice"));
    }

    // ---- Shared widgets ----

    void clearLineEdit()
    {
        ClearLineEdit edit;
        edit.resize(200, 30);
        edit.show();
        QCOMPARE(edit.placeholderText(), QStringLiteral("Filter..."));
        QToolButton *button = edit.clearButton();
        QVERIFY(button->isHidden());
        QCOMPARE(button->toolTip(), QStringLiteral("Clear text"));
        // Real key events are sent, so the button must react to the text as it is typed.
        QTest::keyClicks(&edit, QStringLiteral("abc"));
        QVERIFY(button->isVisible());
        // With a width of 200 the button has to start right of 100 and end before 200, so it sits
        // inside the field at its right end.
        QVERIFY(button->geometry().right() < edit.width());
        QVERIFY(button->x() > edit.width() / 2);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(edit.text(), QString());
        QVERIFY(button->isHidden());
    }

    void widgetIPAddr()
    {
        WidgetIPAddr widget;
        widget.show();
        // Keyboard focus moves only in a window that is on the screen, and the rest of the test
        // follows the focus from field to field.
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QCOMPARE(widget.ipAddress(), QStringLiteral("0.0.0.0"));
        QVERIFY(widget.maximumWidth() <= 120);

        widget.field(0)->setFocus();
        // The field starts with "0"; selecting it lets the typed digits replace it instead of
        // being added to it.
        widget.field(0)->selectAll();
        QTest::keyClicks(widget.field(0), QStringLiteral("192"));
        // The third digit moves the focus on. The check is repeated for a while because the move
        // may come through the event loop.
        QTRY_VERIFY(widget.field(1)->hasFocus());
        // The next field arrives with its "0" selected, so 168 can be typed straight over it
        // without another selectAll().
        QCOMPARE(widget.field(1)->selectedText(), QStringLiteral("0"));
        QTest::keyClicks(widget.field(1), QStringLiteral("168"));
        QTRY_VERIFY(widget.field(2)->hasFocus());
        QTest::keyClicks(widget.field(2), QStringLiteral("1"));
        // A single digit does not fill the field, so the move has to come from the Right key,
        // pressed with the cursor at the end of the text.
        QTest::keyClick(widget.field(2), Qt::Key_Right);
        QVERIFY(widget.field(3)->hasFocus());
        widget.field(3)->selectAll();
        QTest::keyClicks(widget.field(3), QStringLiteral("250"));
        // Gives a delayed change of focus time to happen before the check that there was none.
        QTest::qWait(20);
        QVERIFY(widget.field(3)->hasFocus()); // the last field keeps the focus
        QCOMPARE(widget.ipAddress(), QStringLiteral("192.168.1.250"));
        QTest::keyClick(widget.field(3), Qt::Key_Home);
        QTest::keyClick(widget.field(3), Qt::Key_Left);
        QVERIFY(widget.field(2)->hasFocus());
        // Going left enters the previous field at its end: field 2 holds "1", so the cursor stands
        // at position 1.
        QCOMPARE(widget.field(2)->cursorPosition(), 1);

        // Out of range bytes are refused by the validator.
        widget.field(0)->selectAll();
        QTest::keyClicks(widget.field(0), QStringLiteral("300"));
        QVERIFY(!widget.field(0)->hasAcceptableInput());
        QString empty;
        IPItemValidator validator;
        // Called directly: fixup() turns an empty byte into "0", so a field left blank can become
        // a valid part of an address.
        validator.fixup(empty);
        QCOMPARE(empty, QStringLiteral("0"));
    }

    // ---- Platform ----

    // The image writer is started as the file itself, detached, with no shell in
    // between: a name with shell syntax stays a name.
    void imageWriterStartedWithoutShell()
    {
        QTemporaryDir dir;
        // To a shell this name would be two commands, the second creating a file called pwned.
        // Started as a file, it is one odd but valid name.
        const QString program = dir.path() + QStringLiteral("/writer; touch pwned");
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script writes the number of its arguments to a file called "ran" beside itself. That
        // proves both that it ran and that the name was not split at its spaces.
        script.write("#!/bin/sh\necho \"$#\" > \"$(dirname \"$0\")/ran\"\n");
        script.close();
        QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QVERIFY(Platform::startImageWriter(program));
        // The program runs detached and there is no process object to wait for, so its output file
        // is the sign that it has run.
        QTRY_VERIFY(QFileInfo::exists(dir.path() + QStringLiteral("/ran")));
        QFile ran(dir.path() + QStringLiteral("/ran"));
        QVERIFY(ran.open(QIODevice::ReadOnly));
        QCOMPARE(ran.readAll().trimmed(), QByteArray("0")); // no arguments
        // Looked for in two places: a shell would create the file in the working directory, which
        // need not be the folder of the script.
        QVERIFY(!QFileInfo::exists(QStringLiteral("pwned")));
        QVERIFY(!QFileInfo::exists(dir.path() + QStringLiteral("/pwned")));

        QVERIFY(!Platform::startImageWriter(dir.path() + QStringLiteral("/missing")));
        QCOMPARE(Platform::imageWriterPath(), QCoreApplication::applicationDirPath() + QStringLiteral("/havrel_machinecreator"));
    }

    // Off Windows the platform plug-in option is left alone, set or not.
    void platformOptionLeftAlone()
    {
        const QByteArray saved = qgetenv("QT_QPA_PLATFORM");
        // Tries the variable unset and then set but empty. Qt's environment functions tell the two
        // apart, so both have to come through unchanged.
        qunsetenv("QT_QPA_PLATFORM");
        Platform::prepareEnvironment();
        QVERIFY(!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
        qputenv("QT_QPA_PLATFORM", "");
        Platform::prepareEnvironment();
        QVERIFY(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
        QVERIFY(qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"));
        qputenv("QT_QPA_PLATFORM", saved);
    }

    void lightColours()
    {
        QApplication *app = qApp;
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(30, 30, 30));
        dark.setColor(QPalette::Base, QColor(20, 20, 20));
        // The application is made dark first, so the light colours found below must come from the
        // call under test.
        QApplication::setPalette(dark);
        Platform::forceLightColorScheme(*app);
        // Lightness runs from 0 to 255. The greys set above measure 30 and 20, far below both
        // limits. Nothing puts the old palette back, so the tests that follow run with the light
        // colours.
        QVERIFY(QApplication::palette().color(QPalette::Window).lightness() > 160);
        QVERIFY(QApplication::palette().color(QPalette::Base).lightness() > 200);
    }

    // ---- Translations ----

    void germanTexts()
    {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/lang/havrel_installer_de.qm")));
        // Installed before the window is built, so that the constructor already fetches its texts
        // in German.
        QVERIFY(QCoreApplication::installTranslator(&translator));
        {
            MainWindow w(noArguments());
            QCOMPARE(w.findChild<QPushButton *>(QStringLiteral("btProject"))->text(), QStringLiteral("Projektverwaltung   "));
            QCOMPARE(w.windowTitle(), QStringLiteral("Havrel Installer: Neu"));
            QCOMPARE(w.findChild<QLabel *>(QStringLiteral("connectionLabel"))->text(), QStringLiteral("Getrennt."));
            QCOMPARE(w.findChild<QAction *>(QStringLiteral("actionSave"))->text(), QStringLiteral("Speichern"));
            ScriptedPrompts::expect(QStringLiteral("Die Wago-SPS ist nicht verbunden!"));
            w.wagoError(2);
            QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("Die Wago-SPS ist nicht verbunden!"));
            QCOMPARE(UiPrompt::lastRecord().title, QStringLiteral("Havrel Installer"));

            // Taken back out: the window follows the language change.
            QCoreApplication::removeTranslator(&translator);
            // Qt announces the removed translator through events, so the text is polled. Once the
            // button has changed, the title is compared directly.
            QTRY_COMPARE(w.findChild<QPushButton *>(QStringLiteral("btProject"))->text(), QStringLiteral("Project management   "));
            QCOMPARE(w.windowTitle(), QStringLiteral("Havrel Installer: Nouveau"));
        }
        // For French and Spanish only the presence in the resources is checked, not their texts.
        for (const char *lang : {"fr", "es"})
            QVERIFY(QFileInfo::exists(QStringLiteral(":/lang/havrel_installer_%1.qm").arg(QLatin1String(lang))));
    }

    // ---- Screenshot ----

    void screenshot()
    {
        QTemporaryDir dir;
        buildProject();
        QVERIFY(Havrel::saveIOXml(dir.path() + QStringLiteral("/io.xml")));
        QVERIFY(Havrel::saveRulesXml(dir.path() + QStringLiteral("/rules.xml")));
        clearModel();
        MainWindow w({kProgram, dir.path()});
        w.resize(1280, 800); // a usual desktop; the offscreen screen is smaller
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(connectToSim(QStringLiteral("750-881")));
        // Marked as modified so that the picture also shows the project label with its "[*]".
        w.rulesForm()->setProjectModified(true);
        QTest::qWait(50);
        const QString shot = QCoreApplication::applicationDirPath() + QStringLiteral("/mainwindow.png");
        const QImage image = w.grab().toImage();
        QVERIFY(image.save(shot));
        // Holds at a device pixel ratio of 1. On a screen with a ratio of 2 the grabbed image
        // would be 2560 by 1600 for a window of 1280 by 800.
        QCOMPARE(image.size(), w.size());
        // The header is drawn dark at its bottom, the pages light.
        const QWidget *frame = w.findChild<QWidget *>(QStringLiteral("toolBarFrame"));
        // The image covers the whole window, so the point in the middle of the header, 4 pixels
        // above its lower edge, is converted from header to window coordinates.
        const QPoint bottom = frame->mapTo(&w, QPoint(frame->width() / 2, frame->height() - 4));
        QVERIFY(qGray(image.pixel(bottom)) < 110);
        // Every header button gets its full width, and the project label shows.
        for (QPushButton *button : frame->findChildren<QPushButton *>())
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->objectName()));
        QVERIFY(w.findChild<QLabel *>(QStringLiteral("labelProjectName"))->width() >= 150);
        qInfo("screenshot: %s", qPrintable(shot));
        // Page 2 is the About page. Both pictures land beside the test program and replace those
        // of the previous run.
        w.findChild<QStackedWidget *>(QStringLiteral("Pages"))->setCurrentIndex(2);
        QVERIFY(w.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/mainwindow-about.png")));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

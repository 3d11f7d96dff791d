// The assembled program: every dialog a command of the editor page opens by name is
// plugged in, a name without one is said out loud, and every window the menus open
// comes up and closes again, in English and in French, with a picture of each.

#include "common/scriptedprompts.h"
#include "common/shots.h"
#include "app/mainwindow.h"
#include "editor/addmenu.h"
#include "editor/dialogopeners.h"
#include "model/roomlist.h"
#include "model/rulelist.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

namespace {

// What the page opens by name besides the add menu's table: its context menus,
// launchers and item commands, and the forms' own choosers.
const QStringList pageDialogs = {
    "DialogNewRoom",        "DialogIOProperties",     "DialogListProperties", "DialogClimateProgram",
    "DialogEditTimeRange",  "DialogCameraView",       "DialogDeviceInfo",     "DialogEditDevice",
    "DialogNewDevice",      "showDeviceCreatedNotes", "DialogIOList",         "DialogHomeAssistantMqtt",
    "DialogZigbee2mqtt",    "WizardHue",              "DialogRemoteUIEditor",
};

// Probes addItemDialog() with item numbers 0 to 39 for each of the three hardware values and keeps
// every non-empty name once, in the order first met. The null last argument leaves out the kind,
// since only names matter here. An item numbered 40 or above would not be looked up, so the bound
// has to grow with the table.
QStringList addMenuDialogs()
{
    QStringList names;
    for (int hw : {HwNone, HwWago, HwWeb}) {
        for (int item = 0; item < 40; ++item) {
            const QString name = addItemDialog(hw, item, nullptr);
            if (!name.isEmpty() && !names.contains(name))
                names << name;
        }
    }
    return names;
}

// Each language gets a folder of its own because the picture names are the same in both runs, and
// the French ones would otherwise replace the English ones.
QString shotFolder(const QString &language)
{
    return Shots::folder(QStringLiteral(HAVREL_BINARY_DIR "/screenshots"), QStringLiteral("program/") + language);
}

} // namespace

class TestWholeProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ScriptedPrompts::enable();
    }
    // Runs before every test and every data row, so the French row of menuWindows() starts from
    // the same empty rule and room lists as the English one.
    void init()
    {
        UiPrompt::reset();
        Havrel::RuleList::instance()->clear();
        Havrel::RoomList::instance()->clear();
    }
    void cleanup()
    {
        UiPrompt::reset();
    }

    void everyNamedDialogIsPluggedIn()
    {
        // The two names checked first prove that the sweep found something; an empty list would
        // let the loop below pass with the add menu untested. Missing names are gathered rather
        // than checked one by one, so a single failure lists them all.
        const QStringList add = addMenuDialogs();
        QVERIFY(add.contains(QStringLiteral("DialogNewWago")));
        QVERIFY(add.contains(QStringLiteral("DialogNewWebIO")));
        QStringList missing;
        for (const QString &name : add + pageDialogs) {
            if (!DialogOpeners::instance().has(name))
                missing << name;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    void aMissingDialogIsSaidOutLoud()
    {
        // Both expectations have to be in place before openDialog() runs, because the warning and
        // the prompt come up during that call. QTest also fails the test if the announced warning
        // never arrives.
        QTest::ignoreMessage(QtWarningMsg, "DialogOpeners::open(): no dialog is plugged in for DialogNobody.");
        ScriptedPrompts::expect(QStringLiteral("This command cannot open its window (DialogNobody)"));
        const DialogOutcome outcome = openDialog(QStringLiteral("DialogNobody"));
        QVERIFY(!outcome.accepted);
        QCOMPARE(UiPrompt::lastRecord().icon, QMessageBox::Warning);
    }

    void menuWindows_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringLiteral("en");
        QTest::newRow("French") << QStringLiteral("fr");
    }
    void menuWindows()
    {
        QFETCH(QString, language);
        // Declared outside the inner block so that it outlives the window, and installed before
        // the window is built so that texts translated during construction come out in the tested
        // language.
        QTranslator translator;
        if (language != QLatin1String("en")) {
            QVERIFY(translator.load(QStringLiteral(":/lang/havrel_installer_") + language + QStringLiteral(".qm")));
            QCoreApplication::installTranslator(&translator);
        }
        const QString folder = shotFolder(language);
        {
            MainWindow window({QStringLiteral("havrel_installer")});
            window.resize(1100, 720);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.grab().save(folder + QStringLiteral("/mainwindow.png"));
            // Each page of the window: the editor, the DALI line, About, the DALI master list.
            auto *pages = window.findChild<QStackedWidget *>(QStringLiteral("Pages"));
            QVERIFY(pages);
            // The page number leads the file name, so the pictures sort in stack order and pages
            // with equal object names still get separate files.
            for (int page = 0; page < pages->count(); ++page) {
                pages->setCurrentIndex(page);
                window.grab().save(folder + QStringLiteral("/page%1-%2.png").arg(page).arg(
                                                pages->currentWidget()->objectName()));
            }
            pages->setCurrentIndex(0);

            // The commands that open a window of their own, and the window each opens.
            const struct {
                const char *action;
                const char *dialog;
            } commands[] = {
                {"actionConnect", "DialogConnect"},
                {"actionOuvrir_un_projet_en_ligne", "DialogOpenOnline"},
                {"actionFlashRemoteUI", "DialogFlashDevice"},
            };
            for (const auto &command : commands) {
                auto *action = window.findChild<QAction *>(QLatin1String(command.action));
                QVERIFY2(action, command.action);
                QString opened;
                // The handler is queued before the trigger because the dialog is run inside
                // trigger(). It writes to the local name by reference, so it must be used up
                // within this pass of the loop; if no dialog comes, the name stays empty and the
                // comparison fails.
                UiPrompt::queueDialog([&](QDialog *dialog) {
                    opened = dialog->objectName();
                    dialog->adjustSize();
                    dialog->grab().save(folder + QLatin1Char('/') + opened + QStringLiteral(".png"));
                    return int(QDialog::Rejected);
                });
                action->trigger();
                QCOMPARE(opened, QLatin1String(command.dialog));
            }

            // The options behind the header's configure button.
            auto *configure = window.findChild<QPushButton *>(QStringLiteral("btConfigure"));
            QVERIFY(configure);
            QString opened;
            UiPrompt::queueDialog([&](QDialog *dialog) {
                opened = dialog->objectName();
                dialog->grab().save(folder + QLatin1Char('/') + opened + QStringLiteral(".png"));
                return int(QDialog::Rejected);
            });
            configure->click();
            QCOMPARE(opened, QStringLiteral("DialogOptions"));
        }
        // Reached after the inner block has destroyed the window, so no open window sees the
        // language change. When a check above returns early, the destructor of QTranslator takes
        // the translator out instead.
        if (language != QLatin1String("en"))
            QCoreApplication::removeTranslator(&translator);
    }
};

// The moc include that follows is needed because the class is declared in a source file; it
// supplies the meta-object through which QTest finds the private slots.
QTEST_MAIN(TestWholeProgram)
#include "tst_wholeprogram.moc"

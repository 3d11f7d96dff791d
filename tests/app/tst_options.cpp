// The options dialog read from and written to the settings store, headless.

#include "common/scriptedprompts.h"
#include "app/dialogoptions.h"
#include "app/mainwindow.h"
#include "widgets/uiprompt.h"
#include "model/appsettings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

namespace {

// The settings object is shared by every test here and by the dialogs they open, so a value one
// test writes is still there for the next unless resetStore() clears it.
QSettings &store() { return AppSettings::instance()->settings(); }

// Finds the child by its object name at any depth. findChild() gives null when no child has that
// name and type, and the callers use the result at once, so the object name in the dialog must
// stay in step with this string.
QComboBox *combo(DialogOptions &d) { return d.findChild<QComboBox *>(QStringLiteral("comboLang")); }
QLineEdit *hostEdit(DialogOptions &d) { return d.findChild<QLineEdit *>(QStringLiteral("lineEditWagoIp")); }

// The restart notice comes next.
void expectNotice()
{
    ScriptedPrompts::expect(QStringLiteral("relaunchNotice"));
}

// Counts the dialog records in the prompt history with this text. The tests compare the total with
// 0 or 1, so they depend on init() resetting UiPrompt before each of them.
int notices()
{
    int n = 0;
    for (const UiPrompt::Record &r : UiPrompt::history()) {
        if (r.kind == UiPrompt::Kind::Dialog && r.text == QLatin1String("relaunchNotice"))
            ++n;
    }
    return n;
}

} // namespace

// Qt Test runs the private slots as tests in the order they are declared, while resetStore() stays
// outside that section and is only a helper. Most tests prepare the store first, then construct
// the dialog, which picks up its values on construction, then call applySettings() and look at the
// store and the notice count.
class TestOptions : public QObject
{
    Q_OBJECT

    void resetStore()
    {
        store().remove(QStringLiteral("ui/lang"));
        store().remove(QStringLiteral("havrel/wago_host"));
        AppSettings::instance()->setWagoHost(QStringLiteral("10.0.0.123"));
        store().remove(QStringLiteral("havrel/wago_host"));
        store().sync();
    }

private slots:
    // Runs once, before the first init(), so the organization and application names are set before
    // resetStore() first reaches for the store.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Havrel"));
        QCoreApplication::setApplicationName(QStringLiteral("HavrelInstaller"));
        ScriptedPrompts::enable();
    }

    // Runs before each test and also before each data row, so the rows of
    // storedLanguageIsCurrent() do not see each other's language.
    void init()
    {
        UiPrompt::reset();
        resetStore();
    }

    void form()
    {
        DialogOptions d;
        QCOMPARE(d.objectName(), QStringLiteral("DialogOptions"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Havrel Installer - Options"));
        QCOMPARE(d.size(), QSize(524, 346));
        QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
        auto *tabs = d.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Configuration"));
        QCOMPARE(hostEdit(d)->placeholderText(), QStringLiteral("x.x.x.x"));
        QVERIFY(combo(d)->minimumWidth() >= 160);
    }

    // The embedded translations give their rows; Qt's own files do not.
    void languageRows()
    {
        QVERIFY(QFileInfo::exists(QStringLiteral(":/lang/havrel_installer_de.qm")));
        DialogOptions d;
        QStringList codes;
        QStringList texts;
        for (int i = 0; i < combo(d)->count(); ++i) {
            codes << combo(d)->itemData(i).toString();
            texts << combo(d)->itemText(i);
        }
        // Only the first two rows have a fixed place: the system default with an empty code, then
        // English.
        QCOMPARE(codes.mid(0, 2), (QStringList{QString(), QStringLiteral("en")}));
        QCOMPARE(texts.mid(0, 2), (QStringList{QStringLiteral("System default language"), QStringLiteral("English")}));
        QStringList rest = codes.mid(2);
        // The remaining rows may come in any order, so the codes are sorted before comparing and
        // each text is looked up through the index of its code. The exact comparison also fails on
        // an additional language.
        rest.sort();
        QCOMPARE(rest, (QStringList{"de", "es", "fr"}));
        QCOMPARE(texts.at(codes.indexOf(QStringLiteral("de"))), QStringLiteral("German"));
        QCOMPARE(texts.at(codes.indexOf(QStringLiteral("fr"))), QStringLiteral("French"));
        QCOMPARE(texts.at(codes.indexOf(QStringLiteral("es"))), QStringLiteral("Spanish"));
        QCOMPARE(combo(d)->currentIndex(), 0);
        QCOMPARE(hostEdit(d)->text(), QStringLiteral("10.0.0.123"));
    }

    void storedLanguageIsCurrent_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("current");
        QTest::newRow("en") << "en" << "en";
        QTest::newRow("de") << "de" << "de";
        QTest::newRow("es") << "es" << "es";
        QTest::newRow("empty") << "" << "";
        // Matching is case-sensitive: "EN" does not select the "en" row and ends on the system
        // default, as does "it", which has no row.
        QTest::newRow("EN matches nothing") << "EN" << "";
        QTest::newRow("it matches nothing") << "it" << "";
    }

    void storedLanguageIsCurrent()
    {
        QFETCH(QString, stored);
        QFETCH(QString, current);
        store().setValue(QStringLiteral("ui/lang"), stored);
        DialogOptions d;
        QCOMPARE(combo(d)->currentData().toString(), current);
        // An empty code alone is not enough, because a combo box with no selection (index -1) also
        // yields an empty string. The index shows that row 0 is really selected.
        if (current.isEmpty())
            QCOMPARE(combo(d)->currentIndex(), 0);
    }

    void storedAddressIsShown()
    {
        AppSettings::instance()->setWagoHost(QStringLiteral("192.168.5.9"));
        DialogOptions d;
        QCOMPARE(hostEdit(d)->text(), QStringLiteral("192.168.5.9"));
    }

    // The first OK writes both keys (the language with the empty text), flushes
    // and asks for a restart.
    void firstOkWritesEverything()
    {
        DialogOptions d;
        expectNotice();
        d.applySettings();
        // value() on a missing key also converts to an empty string, so only contains() proves
        // that the empty language was written.
        QVERIFY(store().contains(QStringLiteral("ui/lang")));
        QCOMPARE(store().value(QStringLiteral("ui/lang")).toString(), QString());
        QCOMPARE(store().value(QStringLiteral("havrel/wago_host")).toString(), QStringLiteral("10.0.0.123"));
        // The selected language is still the empty default, yet the notice appears, because the
        // key was absent before.
        QCOMPARE(notices(), 1);
        // Flushed: another reader of the file sees it.
        QSettings reader(store().fileName(), QSettings::IniFormat);
        QVERIFY(reader.contains(QStringLiteral("ui/lang")));
        QCOMPARE(reader.value(QStringLiteral("havrel/wago_host")).toString(), QStringLiteral("10.0.0.123"));
    }

    void unchangedOkWritesNothing()
    {
        store().setValue(QStringLiteral("ui/lang"), QStringLiteral("fr"));
        AppSettings::instance()->setWagoHost(QStringLiteral("10.1.1.1"));
        store().sync();
        DialogOptions d;
        d.applySettings();
        QCOMPARE(notices(), 0);
        QCOMPARE(store().value(QStringLiteral("ui/lang")).toString(), QStringLiteral("fr"));
    }

    void onlyTheAddressChanged()
    {
        store().setValue(QStringLiteral("ui/lang"), QStringLiteral("de"));
        AppSettings::instance()->setWagoHost(QStringLiteral("10.1.1.1"));
        store().sync();
        DialogOptions d;
        hostEdit(d)->setText(QStringLiteral("10.2.2.2"));
        d.applySettings();
        QCOMPARE(AppSettings::instance()->wagoHost(), QStringLiteral("10.2.2.2"));
        QCOMPARE(QSettings(store().fileName(), QSettings::IniFormat).value(QStringLiteral("havrel/wago_host")).toString(),
                 QStringLiteral("10.2.2.2"));
        // The language key already existed and kept its value, and a new address by itself does
        // not ask for a restart.
        QCOMPARE(notices(), 0);
    }

    void languageChangedAsksForRestart()
    {
        store().setValue(QStringLiteral("ui/lang"), QStringLiteral("de"));
        AppSettings::instance()->setWagoHost(QStringLiteral("10.1.1.1"));
        DialogOptions d;
        combo(d)->setCurrentIndex(combo(d)->findData(QStringLiteral("es")));
        // The expectation must be in place before applySettings(), since the notice is raised
        // during that call.
        expectNotice();
        d.applySettings();
        QCOMPARE(store().value(QStringLiteral("ui/lang")).toString(), QStringLiteral("es"));
        QCOMPARE(notices(), 1);
    }

    // The controller's FTP password: its default shown, a change kept enciphered.
    void ftpPasswordChangedAndEnciphered()
    {
        DialogOptions d;
        auto *edit = d.findChild<QLineEdit *>(QStringLiteral("lineEditWagoFtpPass"));
        QVERIFY(edit);
        // Password mode masks only what is displayed; text() still returns the real characters,
        // which the next check relies on.
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        QCOMPARE(edit->text(), QStringLiteral("tulk"));
        edit->setText(QStringLiteral("n3w-Secret"));
        expectNotice(); // the language is stored for the first time too
        d.applySettings();
        QCOMPARE(AppSettings::instance()->wagoFtpPassword(), QStringLiteral("n3w-Secret"));
        QFile file(store().fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Reads the raw bytes instead of going through QSettings, so the plain password would be
        // found under whatever key it stood.
        QVERIFY(!file.readAll().contains("n3w-Secret"));
    }

    // Any text is stored as typed, the empty one too.
    void addressNotValidated()
    {
        AppSettings::instance()->setWagoHost(QStringLiteral("10.1.1.1"));
        // The empty language is stored beforehand, so it counts as unchanged and no notice has to
        // be expected, unlike in firstOkWritesEverything(), where the key is missing.
        store().setValue(QStringLiteral("ui/lang"), QString());
        DialogOptions d;
        hostEdit(d)->clear();
        d.applySettings();
        QVERIFY(store().contains(QStringLiteral("havrel/wago_host")));
        QCOMPARE(store().value(QStringLiteral("havrel/wago_host")).toString(), QString());
    }

    // From the main window: OK applies, Cancel writes nothing.
    void fromTheMainWindow()
    {
        MainWindow w(QStringList{QStringLiteral("havrel_installer")});
        // The callback plays the user once the dialog opens, so it must be queued before the slot
        // is invoked. French is picked before Cancel so that there is a change to discard.
        UiPrompt::queueDialog([](QDialog *dialog) {
            auto *box = dialog->findChild<QComboBox *>(QStringLiteral("comboLang"));
            box->setCurrentIndex(box->findData(QStringLiteral("fr")));
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
            return dialog->result();
        });
        // The window lives in the calling thread, so the slot runs directly and has finished,
        // dialog included, when the next line checks the store.
        QMetaObject::invokeMethod(&w, "on_btConfigure_clicked");
        QVERIFY(!store().contains(QStringLiteral("ui/lang")));

        UiPrompt::queueDialog([](QDialog *dialog) {
            auto *box = dialog->findChild<QComboBox *>(QStringLiteral("comboLang"));
            box->setCurrentIndex(box->findData(QStringLiteral("fr")));
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            return dialog->result();
        });
        // Queued after the options dialog because the notice follows its OK.
        expectNotice();
        QMetaObject::invokeMethod(&w, "on_btConfigure_clicked");
        QCOMPARE(store().value(QStringLiteral("ui/lang")).toString(), QStringLiteral("fr"));
        // There is no reset between the two passes, so a total of 1 also shows that the cancelled
        // one raised no notice.
        QCOMPARE(notices(), 1);
    }
};

// Supplies main() with the application object that widgets need. The moc include below is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestOptions)
#include "tst_options.moc"

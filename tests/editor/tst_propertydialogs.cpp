// The property dialogs opened through the editor page's seam on a fixture project:
// what OK writes, that Cancel writes nothing, and that the result survives a save
// and a reload.

#include "common/scriptedprompts.h"
#include "homecmds_fixture.h"

#include "editor/homecommands.h"
#include "iodialogs/dialogioproperties.h"
#include "ioproperties/widgetioproperties.h"
#include "model/ioxml.h"
#include "model/rulesxml.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString fixture(const char *file)
{
    return QStringLiteral(HAVREL_SOURCE_DIR "/tests/editor/fixtures/house/") + QLatin1String(file);
}

void clickOk(QDialog *dialog)
{
    dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
}

QLineEdit *lineEdit(QDialog *dialog, const char *param)
{
    return dialog->findChild<QLineEdit *>(QStringLiteral("edit_") + QLatin1String(param));
}

} // namespace

class TestPropertyDialogs : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTreeWidget> tree;
    std::unique_ptr<HomePageState> page;

    void loadHouse()
    {
        resetProject();
        QVERIFY(Havrel::loadIOXml(fixture("io.xml")));
        QVERIFY(Havrel::loadRulesXml(fixture("rules.xml")));
        tree = std::make_unique<QTreeWidget>();
        page = std::make_unique<HomePageState>(tree.get());
        fillTree(*page);
    }

    void reload(const QString &folder)
    {
        QString error;
        QVERIFY2(Havrel::saveIOXml(folder + QStringLiteral("/io.xml"), &error), qPrintable(error));
        page.reset();
        tree.reset();
        resetProject();
        QVERIFY(Havrel::loadIOXml(folder + QStringLiteral("/io.xml")));
    }

private slots:
    void initTestCase() { ScriptedPrompts::enable(); }
    void init() { loadHouse(); }
    void cleanup()
    {
        const int pending = UiPrompt::pendingAnswers();
        page.reset();
        tree.reset();
        resetProject();
        QCOMPARE(pending, 0);
    }

    void ioPropertiesOkWritesAndSurvivesReload()
    {
        IOBase *web = RoomList::instance()->findInput("input_1");
        QVERIFY(web);
        const Params before = web->params();
        HomeCommands commands(*page);

        // Cancel after edits: nothing reaches the IO.
        UiPrompt::queueDialog([](QDialog *dialog) {
            lineEdit(dialog, "name")->setText(QStringLiteral("Not kept"));
            return int(QDialog::Rejected);
        });
        page->setContextItem(itemOf(tree.get(), web));
        commands.showPropertiesItem();
        QCOMPARE(web->params(), before);
        QVERIFY(!page->modified);

        // A refused number keeps the dialog open with a warning; corrected, OK closes it.
        QString dialogName;
        UiPrompt::Record warning;
        int resultAfterWarning = -1;
        UiPrompt::queueDialog([&](QDialog *dialog) {
            dialogName = dialog->objectName();
            lineEdit(dialog, "name")->setText(QStringLiteral("Hall temperature"));
            lineEdit(dialog, "coeff_a")->setText(QStringLiteral("1e3"));
            UiPrompt::queueButton(QMessageBox::Ok);
            clickOk(dialog);
            warning = UiPrompt::lastRecord();
            resultAfterWarning = dialog->result();
            lineEdit(dialog, "coeff_a")->setText(QStringLiteral("1234567.25"));
            clickOk(dialog);
            return dialog->result();
        });
        page->setContextItem(itemOf(tree.get(), web));
        commands.showPropertiesItem();
        QCOMPARE(dialogName, QStringLiteral("DialogIOProperties"));
        QCOMPARE(warning.title, QStringLiteral("Havrel Installer"));
        QCOMPARE(warning.text, QStringLiteral("coeff_a must be a plain number."));
        QCOMPARE(resultAfterWarning, int(QDialog::Rejected));
        QCOMPARE(web->param("name"), std::string("Hall temperature"));
        QCOMPARE(web->param("coeff_a"), std::string("1234567.25"));
        QCOMPARE(web->param("type"), std::string("WebInputTemp"));
        QVERIFY(page->modified);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        reload(folder.path());
        IOBase *again = RoomList::instance()->findInput("input_1");
        QVERIFY(again);
        QCOMPARE(again->param("name"), std::string("Hall temperature"));
        QCOMPARE(again->param("coeff_a"), std::string("1234567.25"));
    }

    void readOnlyOffersClose()
    {
        IOBase *web = RoomList::instance()->findInput("input_1");
        DialogIOProperties dialog(web, false);
        auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QCOMPARE(box->standardButtons(), QDialogButtonBox::StandardButtons(QDialogButtonBox::Close));
        QVERIFY(!lineEdit(&dialog, "name")->isEnabled());
        box->button(QDialogButtonBox::Close)->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestPropertyDialogs)
#include "tst_propertydialogs.moc"

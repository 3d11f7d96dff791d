// The IO creation dialogs as the editor page opens them: the real dialogs behind
// the add menu, filled in through the prompt seam, and the tree items the page
// adds for what they created.

#include "common/scriptedprompts.h"
#include "homecmds_fixture.h"

#include "editor/addmenu.h"
#include "editor/launchers.h"
#include "peers/huebridgepeer.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

namespace {

// Fills the dialog's name (and address) and closes it with the named button.
std::function<int(QDialog *)> fillAndPress(const QString &name, int address, const char *button)
{
    // The pointer passed as button is captured as it is, not copied as text, so it has to outlive
    // the queued answer; string literals do.
    return [name, address, button](QDialog *d) {
        d->findChild<QLineEdit *>(QStringLiteral("edit_name"))->setText(name);
        // Dialogs without a spin_var simply ignore the address, which lets one helper fill all the
        // dialogs in these tests.
        if (auto *spin = d->findChild<QSpinBox *>(QStringLiteral("spin_var")))
            spin->setValue(address);
        auto *box = d->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QPushButton *pressed = nullptr;
        // Anything other than "next" or "ok" presses Cancel, so a misspelt button name ends the
        // series instead of failing here.
        if (QLatin1String(button) == QLatin1String("next"))
            pressed = d->findChild<QPushButton *>(QStringLiteral("button_ok_next"));
        else if (QLatin1String(button) == QLatin1String("ok"))
            pressed = box->button(QDialogButtonBox::Ok);
        else
            pressed = box->button(QDialogButtonBox::Cancel);
        // The click runs the dialog's own handlers before it returns, so result() already tells
        // whether the dialog accepted the input.
        pressed->click();
        return d->result();
    };
}

QStringList childTexts(QTreeWidget *tree, Room *room)
{
    QStringList texts;
    // A room without a tree item gives a null item and therefore an empty list, so a size check
    // fails with 0 instead of crashing.
    QTreeWidgetItem *item = itemOf(tree, room);
    for (int i = 0; item && i < item->childCount(); ++i)
        texts << item->child(i)->text(0);
    return texts;
}

} // namespace

// Every test queues its dialog answers first and then calls a page command, which opens the
// dialogs and takes the answers while it runs. Afterwards the room's inputs or outputs and its
// tree rows are compared, because creating an IO has to update both.
class TestIODialogOpeners : public QObject
{
    Q_OBJECT

    HomeFixture home;

private slots:
    void init()
    {
        home.setUpHome(true);
        DialogOpeners::instance().reset(); // the real dialogs, not the recording ones
        ScriptedPrompts::enable();
    }
    void cleanup()
    {
        // An answer still queued means that a dialog the test counted on never opened.
        QCOMPARE(UiPrompt::pendingAnswers(), 0);
        // The reverse check: each prompt that did open must have met a scripted answer, and the
        // text of the first that did not is printed.
        for (const UiPrompt::Record &r : UiPrompt::history())
            QVERIFY2(r.answered, qPrintable(r.text));
        home.tearDownHome();
        UiPrompt::setScripted(false);
    }

    // "Ok, next" opens a fresh dialog until one is closed otherwise; a refused
    // "Ok, next" (no name) keeps the dialog open and does not count later.
    void okNextSeries()
    {
        UiPrompt::queueDialog(fillAndPress(QStringLiteral("Switch 1"), 1, "next"));
        // This answer presses "next" on a dialog without a name, then fills the same dialog and
        // presses "ok". Only the second press may create an IO.
        UiPrompt::queueDialog([](QDialog *d) {
            d->findChild<QPushButton *>(QStringLiteral("button_ok_next"))->click(); // refused: no name
            return fillAndPress(QStringLiteral("Switch 2"), 2, "ok")(d);
        });
        AddCommands(*home.page).addHavrelItem(1, 1);
        QCOMPARE(childTexts(home.tree.get(), home.living).size(), 2);
        QCOMPARE(home.living->inputs.size(), size_t(2));
        // The number typed into the spin box reaches the IO as text, here "1".
        QCOMPARE(home.living->inputs[0]->param("var"), std::string("1"));
        QCOMPARE(home.living->inputs[1]->param("name"), std::string("Switch 2"));
        // Three button presses but two records: the refused press opened neither a new dialog nor
        // any other recorded prompt.
        QCOMPARE(UiPrompt::history().size(), 2);
        QVERIFY(home.page->modified);
    }

    // Two dialogs end with "next" and the third with Cancel. The third is filled in as well, so
    // the count of two shows that Cancel discards a complete entry without undoing the earlier
    // ones.
    void cancelEndsTheSeries()
    {
        UiPrompt::queueDialog(fillAndPress(QStringLiteral("Lamp 1"), 4, "next"));
        UiPrompt::queueDialog(fillAndPress(QStringLiteral("Lamp 2"), 5, "next"));
        UiPrompt::queueDialog(fillAndPress(QStringLiteral("never"), 6, "cancel"));
        // The second argument picks what is created: 1 gave inputs in okNextSeries, while 2 gives
        // WODigital outputs with the gtype "light".
        AddCommands(*home.page).addHavrelItem(1, 2);
        QCOMPARE(home.living->outputs.size(), size_t(2)); // the ones made so far stay
        QCOMPARE(childTexts(home.tree.get(), home.living).size(), 2);
        QCOMPARE(home.living->outputs[1]->param("type"), std::string("WODigital"));
        QCOMPARE(home.living->outputs[1]->param("gtype"), std::string("light"));
    }

    // Each row pairs an item number with the dialog it must open and the type of the output it
    // must create. The column names and types have to match the QFETCH lines in singleDialogs.
    void singleDialogs_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("type");
        QTest::newRow("shutter") << 3 << "DialogNewVolet" << "WOVolet";
        QTest::newRow("dali") << 4 << "DialogNewDali" << "WODali";
        QTest::newRow("dali rgb") << 5 << "DialogNewDaliRGB" << "WODaliRVB";
    }

    void singleDialogs()
    {
        QFETCH(int, item);
        QFETCH(QString, dialog);
        QFETCH(QString, type);
        // One "ok" is enough here: a single answer is queued and a single output is expected.
        UiPrompt::queueDialog(fillAndPress(QStringLiteral("New"), 0, "ok"));
        AddCommands(*home.page).addHavrelItem(1, item);
        // For a dialog, the record's text holds the dialog's name, so this shows which one the
        // item number opened.
        QCOMPARE(UiPrompt::lastRecord().text, dialog);
        QCOMPARE(home.living->outputs.size(), size_t(1));
        QCOMPARE(QString::fromStdString(home.living->outputs[0]->param("type")), type);
        QCOMPARE(childTexts(home.tree.get(), home.living).size(), 1);
    }

    // The wizard as the page runs it, pointed at the stand-in bridge through the
    // endpoint overrides: its lights become outputs of the current room.
    void hueLightsBecomeOutputs()
    {
        HueBridgePeer bridge;
        // The bridge has to be running before its ports are read for the overrides below, since
        // they are not fixed numbers.
        QVERIFY(bridge.start());
        bridge.setLinkPressed(true);
        bridge.setLights(QJsonObject{{"4", QJsonObject{{"name", "Sofa"}}}});
        // The overrides must be in the environment before openHueWizard runs, and they are taken
        // out again as soon as it returns.
        qputenv("HAVREL_HUE_SSDP_ADDR", "127.0.0.2");
        qputenv("HAVREL_HUE_SSDP_PORT", QByteArray::number(bridge.ssdpPort()));
        qputenv("HAVREL_HUE_BRIDGE_PORT", QByteArray::number(bridge.httpPort()));
        qputenv("HAVREL_HUE_TICK_MS", "100");
        UiPrompt::queueDialog([](QDialog *d) {
            auto *box = d->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            auto *all = d->findChild<QTreeWidget *>(QStringLiteral("treeAllHue"));
            // qWaitFor keeps the event loop going while the wizard searches, for at most five
            // seconds. It waits for both the button box and the single light; on a timeout the
            // dialog is rejected and the output count below fails instead of the test hanging.
            if (!QTest::qWaitFor([&] { return !box->isHidden() && all->topLevelItemCount() == 1; }, 5000))
                return int(QDialog::Rejected);
            all->setCurrentItem(all->topLevelItem(0));
            d->findChild<QPushButton *>(QStringLiteral("buttonAdd"))->click();
            box->button(QDialogButtonBox::Ok)->click();
            return d->result();
        });
        Launchers(*home.page).openHueWizard();
        // This comes before the checks because a failing QCOMPARE returns at once and would leave
        // the overrides set for whatever runs next in this process.
        for (const char *name : {"HAVREL_HUE_SSDP_ADDR", "HAVREL_HUE_SSDP_PORT", "HAVREL_HUE_BRIDGE_PORT", "HAVREL_HUE_TICK_MS"})
            qunsetenv(name);
        QCOMPARE(home.living->outputs.size(), size_t(1));
        IOBase *light = home.living->outputs[0];
        QCOMPARE(light->param("type"), std::string("HueOutputLightRGB"));
        QCOMPARE(light->param("name"), std::string("Sofa"));
        QCOMPARE(light->param("host"), std::string("127.0.0.2"));
        // The identifier is the key of the light in the bridge's JSON, "4", not its position in
        // the list.
        QCOMPARE(light->param("id_hue"), std::string("4"));
        // rfind with start position 0 can only match at the very beginning, so this is a prefix
        // test that leaves the number after "output_" open.
        QCOMPARE(light->param("id").rfind("output_", 0), size_t(0));
        QCOMPARE(childTexts(home.tree.get(), home.living).size(), 1);
    }
};

// QTEST_MAIN supplies a main() with the QApplication that widgets need. The .moc include has to
// follow because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestIODialogOpeners)
#include "tst_iodialogopeners.moc"

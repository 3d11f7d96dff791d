// IO creation from a type map: the name and identifier given, the direction,
// the properties dialog's answer, and the room checks.

#include "common/scriptedprompts.h"
#include "homecmds_fixture.h"

#include "editor/iofromparams.h"

#include <QTest>

#include <memory>

// The fixture is a private base, so its page, tree, living and openers are used here as plain
// members. No real properties dialog opens: openers records each request and returns the outcome a
// test has prepared.
class TestIOFromParams : public QObject, private HomeFixture
{
    Q_OBJECT

    void acceptUnchanged()
    {
        // The outcome hands back the request's own parameters, so the IO is built from exactly
        // what addIOFromParams offered. This helper stands outside the private slots, otherwise Qt
        // Test would run it as a test.
        openers.answer(QStringLiteral("DialogIOProperties"), [](const DialogRequest &r) {
            DialogOutcome o;
            o.accepted = true;
            o.params = r.params;
            return o;
        });
    }

private slots:
    void initTestCase() { ScriptedPrompts::enable(); }

    void init() { setUpHome(true); }
    void cleanup() { tearDownHome(); }

    void mqttSwitch()
    {
        acceptUnchanged();
        // Neither a name nor an id is given, so both values checked below must have been filled in
        // by addIOFromParams.
        Params map;
        map.add("type", "MqttInputSwitch");
        map.add("io_type", "input");
        IOBase *io = addIOFromParams(*page, map);
        QVERIFY(io);
        // The dialog got the completed map; the caller's map received them too.
        const DialogRequest &asked = openers.calls.value(0).request;
        QCOMPARE(asked.params.get("name"), std::string("New IO"));
        QCOMPARE(asked.params.get("id"), std::string("io_0"));
        QVERIFY(asked.flag);
        QCOMPARE(map.get("id"), std::string("io_0"));
        QCOMPARE(living->inputs.size(), size_t(1));
        QCOMPARE(io->param("name"), std::string("New IO"));
        QCOMPARE(io->param("id"), std::string("io_0"));
        // The new row must be the current one and lead back to the same IO object, not to a copy.
        QCOMPARE(ioOfTreeItem(tree->currentItem()), io);
        QVERIFY(dynamic_cast<QTreeWidgetItemInput *>(tree->currentItem()));
        QVERIFY(page->modified);
    }

    void nameAndId()
    {
        // Registered twice, once for each of the two IOs this test creates.
        acceptUnchanged();
        acceptUnchanged();
        Params withId;
        withId.add("type", "KNXOutputLight");
        withId.add("io_type", "output");
        // An id supplied by the caller does not survive: the generated "io_0" replaces it, in the
        // caller's map too.
        withId.add("id", "mine");
        addIOFromParams(*page, withId);
        QCOMPARE(withId.get("id"), std::string("io_0"));
        Params emptyName;
        emptyName.add("type", "KNXOutputLight");
        // An empty name that is present is kept as it is; only a missing one becomes "New IO", as
        // in mqttSwitch.
        emptyName.add("name", "");
        addIOFromParams(*page, emptyName);
        QCOMPARE(living->outputs.size(), size_t(2));
        QCOMPARE(living->outputs[1]->param("name"), std::string(""));
        QVERIFY(living->outputs[1]->params().exists("name"));
        // The first IO now holds "io_0", so the second gets the next number.
        QCOMPARE(living->outputs[1]->param("id"), std::string("io_1"));
    }

    // Only the exact text "input" makes an input; another case, an empty value or a missing key
    // all give an output. The hasKey column is needed to tell the last two rows apart, since both
    // carry an empty ioType.
    void direction_data()
    {
        QTest::addColumn<QString>("ioType");
        QTest::addColumn<bool>("hasKey");
        QTest::addColumn<bool>("input");
        QTest::newRow("input") << "input" << true << true;
        QTest::newRow("output") << "output" << true << false;
        QTest::newRow("wrong case") << "Input" << true << false;
        QTest::newRow("empty") << "" << true << false;
        QTest::newRow("none") << "" << false << false;
    }

    void direction()
    {
        QFETCH(QString, ioType);
        QFETCH(bool, hasKey);
        QFETCH(bool, input);
        // The edited copy saying otherwise does not change the direction.
        openers.answer(QStringLiteral("DialogIOProperties"), [input](const DialogRequest &r) {
            DialogOutcome o;
            o.accepted = true;
            o.params = r.params;
            // The answer names the opposite direction: in the "input" row it says "output", yet
            // the IO must still be found among the inputs.
            o.params.add("io_type", input ? "output" : "input");
            return o;
        });
        Params map;
        map.add("type", "MqttInputAnalog");
        if (hasKey)
            map.add("io_type", ioType.toStdString());
        IOBase *io = addIOFromParams(*page, map);
        QVERIFY(io);
        QCOMPARE(living->hasInput(io), input);
        // An IO of BothKind may be listed as an output even when it was created as an input, so
        // hasOutput is not simply the opposite of input.
        QCOMPARE(living->hasOutput(io), !input || io->kind == IOBase::BothKind);
        QCOMPARE(dynamic_cast<QTreeWidgetItemInput *>(tree->currentItem()) != nullptr, input);
    }

    void cancelled()
    {
        // watch records the call but prepares no accepting outcome, so the dialog counts as
        // cancelled and no IO is returned.
        openers.watch(QStringLiteral("DialogIOProperties"));
        Params map;
        map.add("type", "MqttInputSwitch");
        map.add("io_type", "input");
        QCOMPARE(addIOFromParams(*page, map), nullptr);
        QVERIFY(!page->modified);
        QVERIFY(living->inputs.empty());
        // Nothing was reserved: the next one is offered the same identifier.
        Params again;
        again.add("type", "MqttInputSwitch");
        addIOFromParams(*page, again);
        // Index 1 is the second attempt. It is offered "io_0" again, so the number comes from IOs
        // that exist and not from a counter of attempts.
        QCOMPARE(openers.calls.value(1).request.params.get("id"), std::string("io_0"));
    }

    void roomChecks()
    {
        // Rooms still exist at this point, so the missing selection is what gets reported. Once
        // the list is cleared there is still no current room, yet the message changes: an empty
        // list takes precedence.
        page->setCurrentRoom(nullptr);
        Params map;
        map.add("type", "MqttInputSwitch");
        ScriptedPrompts::expect(QStringLiteral("You must select a room prior adding elements!"));
        QCOMPARE(addIOFromParams(*page, map), nullptr);
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("You must select a room prior adding elements!"));
        RoomList::instance()->clear();
        ScriptedPrompts::expect(QStringLiteral("You need to add one room at least!"));
        QCOMPARE(addIOFromParams(*page, map), nullptr);
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("You need to add one room at least!"));
        QCOMPARE(UiPrompt::lastRecord().title, QStringLiteral("Havrel Installer"));
        // Both refusals come before the dialog opens and before the map is completed, which is why
        // the caller's map has gained no id.
        QVERIFY(openers.calls.isEmpty());
        QVERIFY(!map.exists("id"));
    }
};

QTEST_MAIN(TestIOFromParams)
#include "tst_iofromparams.moc"

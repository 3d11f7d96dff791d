#include "model/deleteimpact.h"
#include "common/testproject.h"

#include <QtTest>

using namespace TestProject;

class TestDeleteImpact : public QObject
{
    Q_OBJECT

private:
    Havrel::Room *hall = nullptr;
    Havrel::IOBase *button = nullptr;
    Havrel::IOBase *lamp = nullptr;
    Havrel::IOBase *camera = nullptr; // id, iid and oid
    Havrel::IOBase *away = nullptr;   // kind 3
    Havrel::Device *plug = nullptr;
    Havrel::IOBase *relay = nullptr;
    Havrel::IOBase *power = nullptr;

private slots:
    void init()
    {
        clear();
        hall = room("Hall", "hall");
        button = io(hall, "WIDigitalBP", "input_0", "Button", {{"var", "1"}});
        lamp = io(hall, "WODigital", "output_0", "Lamp", {{"var", "2"}});
        camera = io(hall, "Axis", "input_5_output_5", "Door", {{"iid", "input_5"}, {"oid", "output_5"}});
        away = io(hall, "InternalBool", "intern_0", "Away");
        plug = device(hall, "zigbee_plug", "device_0", "Plug");
        relay = member(plug, io(hall, "MqttOutputLight", "output_1", "Relay"), "state");
        power = member(plug, io(hall, "MqttInputAnalog", "input_1", "Power"), "power");
    }

    void cleanupTestCase() { clear(); }

    void emptyList()
    {
        rule("Some", "Test");
        const DeleteImpact impact = DeleteImpact::collect({});
        QVERIFY(impact.ios.empty());
        QVERIFY(impact.isHarmless());
        QVERIFY(DeleteImpact::ofIO(nullptr).ios.empty());
        QVERIFY(DeleteImpact::ofRoom(nullptr).ios.empty());
    }

    void deviceWithMembers()
    {
        const DeleteImpact impact = DeleteImpact::collect({plug, relay, plug});
        QCOMPARE(impact.ios, (std::vector<Havrel::IOBase *>{plug, relay, power}));
        QVERIFY(impact.contains(power));
        QVERIFY(!impact.contains(lamp));
        QCOMPARE(DeleteImpact::ofIO(plug).ios, impact.ios);
        QCOMPARE(DeleteImpact::ofIO(lamp).ios, std::vector<Havrel::IOBase *>{lamp});
    }

    void deletedRules()
    {
        Havrel::Rule *first = rule("Uses lamp", "Test");
        standardAction(first, lamp);
        Havrel::Rule *unrelated = rule("Unrelated", "Test");
        standardCondition(unrelated, button);
        Havrel::Rule *byOutputCondition = rule("Lamp event", "Test");
        auto *event = new Havrel::Condition(Havrel::Condition::Output);
        event->output = lamp;
        byOutputCondition->addCondition(event);
        // A deleted rule is never listed again, even when it names the lamp as a variable.
        standardCondition(first, button)->valueVars.add("input_0", "output_0");

        const DeleteImpact impact = DeleteImpact::ofIO(lamp);
        QCOMPARE(impact.deletedRules, (std::vector<Havrel::Rule *>{first, byOutputCondition}));
        QVERIFY(impact.silencedRules.empty());
        QVERIFY(impact.danglingIds.empty());
    }

    void silencedScripts()
    {
        // Only a script watching the lamp: kept, silenced.
        Havrel::Rule *only = rule("Only script", "Test");
        scriptCondition(only, {lamp});
        // Script watching the lamp and another IO: keeps a trigger.
        Havrel::Rule *mixed = rule("Mixed script", "Test");
        scriptCondition(mixed, {lamp, button});
        // Start condition keeps it alive.
        Havrel::Rule *started = rule("Started", "Test");
        scriptCondition(started, {lamp});
        started->addCondition(new Havrel::Condition(Havrel::Condition::Start));
        // A triggering standard condition with an input keeps it alive.
        Havrel::Rule *standard = rule("Standard", "Test");
        scriptCondition(standard, {lamp});
        standardCondition(standard, button);
        // Trigger scripts with empty lists count for nothing; a non-trigger script loses the lamp.
        Havrel::Rule *quiet = rule("Quiet", "Test");
        scriptCondition(quiet, {});
        scriptCondition(quiet, {lamp}, false);
        // A non-trigger start condition does not keep it alive either.
        Havrel::Rule *lateStart = rule("Late start", "Test");
        scriptCondition(lateStart, {lamp});
        auto *start = new Havrel::Condition(Havrel::Condition::Start);
        start->trigger = false;
        lateStart->addCondition(start);
        // No conditions at all: never silenced.
        rule("Bare", "Test");
        // Nothing of the lamp: the other triggers do not matter.
        Havrel::Rule *elsewhere = rule("Elsewhere", "Test");
        scriptCondition(elsewhere, {button}, false);

        const DeleteImpact impact = DeleteImpact::ofIO(lamp);
        QVERIFY(impact.deletedRules.empty());
        QCOMPARE(impact.silencedRules, (std::vector<Havrel::Rule *>{only, quiet, lateStart}));
    }

    void danglingIdentifiers()
    {
        Havrel::Rule *variable = rule("Variable", "Test");
        standardCondition(variable, button)->valueVars.add("input_0", "input_5");
        standardAction(variable, lamp)->valueVars.add("output_0", "output_5");
        auto *mail = new Havrel::Action(Havrel::Action::Mail);
        mail->attachment = "input_5_output_5";
        variable->addAction(mail);

        const DeleteImpact impact = DeleteImpact::ofIO(camera);
        QVERIFY(impact.deletedRules.empty());
        QCOMPARE(impact.danglingIds.size(), size_t(3));
        QCOMPARE(impact.danglingIds[0].id, std::string("input_5"));
        QVERIFY(!impact.danglingIds[0].camera);
        QCOMPARE(impact.danglingIds[1].id, std::string("output_5"));
        QVERIFY(!impact.danglingIds[1].camera);
        QCOMPARE(impact.danglingIds[2].id, std::string("input_5_output_5"));
        QVERIFY(impact.danglingIds[2].camera);
        QCOMPARE(impact.danglingIds[2].rule, variable);
    }

    void brokenLinks()
    {
        // Another device links the lamp as io and command io, and the camera by "iid".
        Havrel::Device *scene = device(hall, "scene", "device_1", "Scene");
        scene->links.push_back({"target", "output_0", "output_0"});
        scene->links.push_back({"view", "input_5", ""});
        // The plug links its own members: it goes with them and reports nothing.
        plug->links.push_back({"lamp", "output_0", ""});

        const DeleteImpact lampImpact = DeleteImpact::collect({lamp, plug});
        QCOMPARE(lampImpact.brokenLinks.size(), size_t(2));
        QCOMPARE(lampImpact.brokenLinks[0].device, scene);
        QCOMPARE(lampImpact.brokenLinks[0].role, std::string("target"));
        QCOMPARE(lampImpact.brokenLinks[1].id, std::string("output_0"));

        // Links compare the "id" only.
        QVERIFY(DeleteImpact::ofIO(camera).brokenLinks.empty());
        // Deleting the plug's member breaks the plug's own link.
        const DeleteImpact relayImpact = DeleteImpact::ofIO(relay);
        QCOMPARE(relayImpact.brokenLinks.size(), size_t(1));
        QCOMPARE(relayImpact.brokenLinks[0].device, plug);
        QCOMPARE(relayImpact.brokenLinks[0].role, std::string("state"));
    }

    void wholeRoom()
    {
        Havrel::Rule *usesAway = rule("Away", "Test");
        standardCondition(usesAway, away);
        const DeleteImpact impact = DeleteImpact::ofRoom(hall);
        // Inputs first, then the outputs not yet listed; a kind-3 IO once.
        std::vector<Havrel::IOBase *> sorted = impact.ios;
        std::vector<Havrel::IOBase *> expected = hall->collectIOs();
        std::sort(sorted.begin(), sorted.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(sorted, expected);
        QCOMPARE(impact.ios.front(), button);
        // A device brings its members right after itself.
        const auto at = std::find(impact.ios.begin(), impact.ios.end(), static_cast<Havrel::IOBase *>(plug));
        QVERIFY(at != impact.ios.end() && at + 2 < impact.ios.end());
        QCOMPARE(*(at + 1), relay);
        QCOMPARE(*(at + 2), power);
        QCOMPARE(std::count(impact.ios.begin(), impact.ios.end(), away), 1);
        QCOMPARE(impact.ios.size(), size_t(7));
        QCOMPARE(impact.deletedRules, std::vector<Havrel::Rule *>{usesAway});
    }
};

QTEST_GUILESS_MAIN(TestDeleteImpact)
#include "tst_deleteimpact.moc"

/*
 * Checks how rooms, rules, conditions and actions hold pointers to IOs and let go of them again:
 * editing lists by index, copying rules, and cleaning up when a room is destroyed. The tests build
 * small object graphs, change them and compare the resulting lists, mostly by pointer. The rule
 * list is a singleton and the two destruction counters are globals, so init() resets all of them
 * before each test. An IO subclass feeds the counters from its destructor by asking the rule list
 * whether a rule still uses it, which lets a test check the order of destruction afterwards.
 */
#include <QtTest>

#include <iostream>
#include <sstream>

#include "model/iobase.h"
#include "model/room.h"
#include "model/rule.h"
#include "model/rulelist.h"

using namespace Havrel;

namespace {

// Counts destroyed TrackedIO objects since the last init(). Those on a test's stack are added too,
// but only once that test has returned.
int g_destroyed = 0;
// Stays 0 as long as rules are removed before the IOs they point at; the order cannot be seen from
// the final lists alone.
int g_destroyedWhileUsed = 0;

// An IO that checks, when it is destroyed, that no rule still points at it.
class TrackedIO : public IOBase
{
public:
    // make() has to be static: it supplies the argument of the base constructor, at a time when no
    // TrackedIO exists yet.
    TrackedIO(const char *id, int kind)
        : IOBase(make(id), kind == 2 ? "light" : "switch", 0, kind, "true")
    {
    }
    // The question is asked here, before the IOBase destructor runs, so the pointer handed to the
    // rule list still names a live IOBase.
    ~TrackedIO() override
    {
        ++g_destroyed;
        if (RuleList::instance()->firstRuleUsing(this))
            ++g_destroyedWhileUsed;
    }
    // The id "in_7" gives the name "IO in_7", which dumpWritesNames() searches for.
    static Params make(const char *id)
    {
        Params p;
        p.add("id", id);
        p.add("name", std::string("IO ") + id);
        return p;
    }
};

// Returns a rule that belongs to the caller until it is added to the rule list. The rule reaches
// the IO through the input list of its one condition and does not take the IO over.
Rule *ruleUsingInput(IOBase *io, const char *name)
{
    Params p;
    p.add("name", name);
    p.add("type", "group");
    auto *rule = new Rule(p);
    auto *c = new Condition(Condition::Standard);
    c->addInput(io);
    rule->addCondition(c);
    return rule;
}

} // namespace

class TestRoomsRules : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init() before every test slot and every data row, so a rule that one test
    // leaves in the list cannot reach the next.
    void init()
    {
        RuleList::instance()->clear();
        g_destroyed = 0;
        g_destroyedWhileUsed = 0;
    }

    // Pins the numbers behind the enumerators. Conditions and actions keep their type as a plain
    // int, so inserting or reordering an enumerator would change meanings without a compile error.
    void typeCodes()
    {
        QCOMPARE(int(Condition::Standard), 1);
        QCOMPARE(int(Condition::Start), 2);
        QCOMPARE(int(Condition::Script), 3);
        QCOMPARE(int(Condition::Output), 4);
        QCOMPARE(int(Action::Standard), 1);
        QCOMPARE(int(Action::Mail), 2);
        QCOMPARE(int(Action::Script), 3);
        QCOMPARE(int(Action::Touchscreen), 4);
        QCOMPARE(int(Action::Push), 5);
        Condition c(Condition::Output);
        QVERIFY(c.trigger);
        QVERIFY(c.output == nullptr);
        QVERIFY(c.inputs.empty() && c.scriptInputs.empty() && c.values.empty());
        Action a(Action::Mail);
        QVERIFY(a.outputs.empty() && a.attachment.empty() && a.message.empty());
    }

    void roomLists()
    {
        Room room("Salon", "salon");
        QCOMPARE(room.hits, 0);
        auto *a = new TrackedIO("a", 1);
        auto *b = new TrackedIO("b", 3);
        auto *c = new TrackedIO("c", 1);
        room.addInput(a);
        room.addInput(b);
        room.addOutput(b);
        room.addInput(c);
        QVERIFY(room.hasInput(b) && room.hasOutput(b));
        QVERIFY(!room.hasOutput(a));

        // An index below 1 means the first.
        room.removeInputAt(-3, false);
        // The list was a, b, c. The index -3 took out a, and the false kept it alive, so the test
        // still has to delete it.
        QCOMPARE(room.inputs, (std::vector<IOBase *>{b, c}));
        // With b and c left, index 1 is c. The true deletes it as well, which raises the counter
        // to 1.
        room.removeInputAt(1, true);
        QCOMPARE(g_destroyed, 1);
        QCOMPARE(room.inputs, (std::vector<IOBase *>{b}));
        // One call takes b out of both lists without deleting it: the counter stays at 1, and b is
        // deleted by hand below.
        room.removeIO(b);
        QVERIFY(room.inputs.empty() && room.outputs.empty());
        QCOMPARE(g_destroyed, 1);
        delete a;
        delete b;
    }

    // The expected order is that of first appearance, inputs before outputs: d1 comes from the
    // inputs, x is no device, d2 is new, and the second d1 is skipped. The room deletes what it
    // lists, so nothing is deleted here.
    void devicesListedOnce()
    {
        Room room("Hall", "hall");
        Params p;
        p.add("type", "thermostat");
        auto *d1 = new Device(p);
        auto *d2 = new Device(p);
        auto *io = new TrackedIO("x", 2);
        room.addInput(d1);
        room.addOutput(io);
        room.addOutput(d2);
        room.addOutput(d1);
        QCOMPARE(room.devices(), (std::vector<Device *>{d1, d2}));
    }

    void destroyingRoomRemovesRulesFirst()
    {
        RuleList *rules = RuleList::instance();
        auto *room = new Room("Cuisine", "cuisine");
        auto *both = new TrackedIO("both", 3);
        auto *in = new TrackedIO("in", 1);
        auto *out = new TrackedIO("out", 2);
        auto *elsewhere = new TrackedIO("elsewhere", 1);
        room->addInput(in);
        room->addInput(both);
        room->addOutput(both);
        room->addOutput(out);

        // The first rule reaches an IO of the room through a condition, the second uses only an IO
        // outside it, and the third reaches the room through an action. Just the second may
        // survive.
        rules->add(ruleUsingInput(both, "uses both"));
        rules->add(ruleUsingInput(elsewhere, "stays"));
        Params p;
        p.add("name", "uses out");
        auto *r = new Rule(p);
        auto *a = new Action(Action::Standard);
        a->addOutput(out);
        r->addAction(a);
        rules->add(r);

        // A device in another room loses its member from this room.
        Params dp;
        dp.add("type", "dev");
        Device device(dp);
        device.addItem(in);
        device.addItem(elsewhere);

        // The room's four list entries stand for three objects, since "both" is an input and an
        // output. Deleting entry by entry would free that one twice.
        delete room;
        QCOMPARE(g_destroyed, 3); // the IO of kind 3 once
        QCOMPARE(g_destroyedWhileUsed, 0);
        QCOMPARE(rules->count(), 1);
        QCOMPARE(rules->get(0)->params.get("name"), std::string("stays"));
        // The device outlives the room, so a pointer to the deleted "in" left among its members
        // would dangle.
        QCOMPARE(device.members, (std::vector<IOBase *>{elsewhere}));
        delete elsewhere;
    }

    // The device stands in both lists of the room but is one object. Its member is in no room and
    // outlives it, with its back pointer set to null.
    void destroyingRoomWithDeviceFreesMembersElsewhere()
    {
        auto *room = new Room("A", "misc");
        Params dp;
        dp.add("type", "dev");
        auto *device = new Device(dp);
        room->addInput(device);
        room->addOutput(device);
        auto *member = new TrackedIO("m", 1);
        device->addItem(member);
        delete room;
        QVERIFY(member->device == nullptr);
        delete member;
    }

    // QtTest pairs this with moves() by name. Indexes out of range change nothing here, unlike in
    // the remove methods, where a negative index means the first entry. Moving index 3 of 3 up
    // would otherwise swap with a slot past the end, and moving -1 down with one before the start.
    void moves_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("first up") << 3 << 0 << true << QList<int>{0, 1, 2};
        QTest::newRow("last down") << 3 << 2 << false << QList<int>{0, 1, 2};
        QTest::newRow("single up") << 1 << 0 << true << QList<int>{0};
        QTest::newRow("single down") << 1 << 0 << false << QList<int>{0};
        QTest::newRow("middle up") << 3 << 1 << true << QList<int>{1, 0, 2};
        QTest::newRow("middle down") << 3 << 1 << false << QList<int>{0, 2, 1};
        QTest::newRow("last up") << 3 << 2 << true << QList<int>{0, 2, 1};
        QTest::newRow("past end up") << 3 << 3 << true << QList<int>{0, 1, 2};
        QTest::newRow("negative down") << 3 << -1 << false << QList<int>{0, 1, 2};
    }
    // expected[i] is the creation number of the entry that should end up at position i. For
    // "middle up", {1, 0, 2} means the second one created now stands first.
    void moves()
    {
        QFETCH(int, count);
        QFETCH(int, index);
        QFETCH(bool, up);
        QFETCH(QList<int>, expected);
        // The braces matter: with round brackets this would declare a function instead of a rule.
        Rule rule{Params()};
        std::vector<Condition *> conditions;
        std::vector<Action *> actions;
        for (int i = 0; i < count; ++i) {
            conditions.push_back(new Condition(Condition::Standard));
            rule.addCondition(conditions.back());
            actions.push_back(new Action(Action::Standard));
            rule.addAction(actions.back());
        }
        if (up) {
            rule.moveConditionUp(index);
            rule.moveActionUp(index);
        } else {
            rule.moveConditionDown(index);
            rule.moveActionDown(index);
        }
        for (int i = 0; i < count; ++i) {
            QVERIFY(rule.conditions[i] == conditions[expected[i]]); // same objects, swapped
            QVERIFY(rule.actions[i] == actions[expected[i]]);
        }
    }

    void removeEntriesGiveOwnershipBack()
    {
        Rule rule{Params()};
        auto *c1 = new Condition(Condition::Standard);
        auto *c2 = new Condition(Condition::Start);
        rule.addCondition(c1);
        rule.addCondition(c2);
        // The index -1 is taken as 0. The rule gives the condition up without deleting it, so the
        // unique_ptr has to free it; the same holds for the action below.
        std::unique_ptr<Condition> taken(rule.removeCondition(-1));
        QVERIFY(taken.get() == c1);
        QCOMPARE(rule.conditions, (std::vector<Condition *>{c2}));
        auto *a = new Action(Action::Push);
        rule.addAction(a);
        std::unique_ptr<Action> takenAction(rule.removeAction(0));
        QVERIFY(takenAction.get() == a);
        QVERIFY(rule.actions.empty());
    }

    void conditionAndActionLists()
    {
        // Declared before the condition and the action, so that they are destroyed after them.
        TrackedIO a("a", 1), b("b", 1), c("c", 1);
        Condition cond(Condition::Script);
        cond.scriptInputs = {&a, &b, &a, &c};
        // Removes every occurrence, not just the first: a, b, a, c becomes b, c.
        cond.removeIO(&a);
        QCOMPARE(cond.scriptInputs, (std::vector<IOBase *>{&b, &c}));
        cond.removeScriptInputAt(0);
        QCOMPARE(cond.scriptInputs, (std::vector<IOBase *>{&c}));
        cond.addInput(&a);
        cond.addInput(&b);
        cond.removeInputAt(1);
        QCOMPARE(cond.inputs, (std::vector<IOBase *>{&a}));
        QVERIFY(!cond.values.exists("a")); // adding an input creates no map entry

        Action act(Action::Standard);
        act.addOutput(&a);
        act.addOutput(&b);
        act.values.add("b", "on");
        // An index past the end is ignored, so both outputs remain.
        act.removeOutputAt(5);
        QCOMPARE(act.outputs, (std::vector<IOBase *>{&a, &b}));
        act.removeOutputAt(0);
        QCOMPARE(act.outputs, (std::vector<IOBase *>{&b}));
        // Values are keyed by id and not by position, so removing the output before b leaves b's
        // value in place.
        QCOMPARE(act.values.get("b"), std::string("on"));
    }

    // Condition inputs, condition outputs and action outputs count as use. Script inputs are
    // reported by hasScriptInput() alone, and an IO that is merely named in a string does not
    // count.
    void usesIO()
    {
        TrackedIO in("in", 1), out("out", 2), condOut("co", 2), trigger("t", 1), named("n", 1), cam("cam", 3);
        Rule rule{Params()};
        auto *standard = new Condition(Condition::Standard);
        standard->addInput(&in);
        standard->valueVars.add("in", "n");
        rule.addCondition(standard);
        auto *script = new Condition(Condition::Script);
        script->scriptInputs.push_back(&trigger);
        rule.addCondition(script);
        auto *oc = new Condition(Condition::Output);
        oc->output = &condOut;
        rule.addCondition(oc);
        auto *act = new Action(Action::Standard);
        act->addOutput(&out);
        rule.addAction(act);
        auto *mail = new Action(Action::Mail);
        mail->attachment = "cam";
        rule.addAction(mail);

        QVERIFY(rule.usesIO(&in));
        QVERIFY(rule.usesIO(&out));
        QVERIFY(rule.usesIO(&condOut));
        QVERIFY(rule.refersToIO(&condOut));
        QVERIFY(!rule.usesIO(&trigger));
        QVERIFY(rule.hasScriptInput(&trigger));
        QVERIFY(!rule.usesIO(&named));
        QVERIFY(!rule.usesIO(&cam));
        // A condition's output pointer starts as null, so a bare comparison of pointers could
        // report null as used.
        QVERIFY(!rule.usesIO(nullptr));
    }

    // Fills fields of all the forms at once, whatever the type of the condition or action, so that
    // a field left out of the copying shows up. A field added to either class needs a line here
    // and a check below.
    void cloneCopiesEverything()
    {
        TrackedIO in("in", 1), out("out", 2), trig("t", 1);
        Params p;
        p.add("name", "Lights");
        p.add("type", "Evening");
        p.add("extra", "kept");
        Rule rule(p);
        auto *c = new Condition(Condition::Standard);
        c->trigger = false;
        c->addInput(&in);
        c->values.add("in", "true");
        c->operators.add("in", "==");
        c->valueVars.add("in", "var_1");
        c->script = "return true";
        c->scriptInputs.push_back(&trig);
        c->output = &out;
        c->outputValue = "1";
        c->outputValueVar = "v";
        c->outputOperator = "SUP=";
        rule.addCondition(c);
        auto *a = new Action(Action::Touchscreen);
        a->addOutput(&out);
        a->values.add("out", "on");
        a->valueVars.add("out", "x");
        a->mailSender = "s";
        a->mailRecipients = "r";
        a->mailSubject = "subj";
        a->attachment = "cam";
        a->message = "m";
        a->script = "sc";
        a->touchscreenAction = "view_camera";
        a->touchscreenCamera = "input_3_output_2";
        rule.addAction(a);

        std::unique_ptr<Rule> copy(rule.clone());
        QCOMPARE(copy->params.get("name"), std::string("Lights (copy)"));
        QCOMPARE(copy->params.get("type"), std::string("Evening"));
        QCOMPARE(copy->params.get("extra"), std::string("kept"));
        QCOMPARE(rule.params.get("name"), std::string("Lights"));
        QCOMPARE(int(copy->conditions.size()), 1);
        QCOMPARE(int(copy->actions.size()), 1);
        const Condition *cc = copy->conditions[0];
        // The entries are new objects, while the IO pointers inside them are shared with the
        // original.
        QVERIFY(cc != c);
        QCOMPARE(cc->type, int(Condition::Standard));
        QVERIFY(!cc->trigger);
        QCOMPARE(cc->inputs, c->inputs);
        QVERIFY(cc->values == c->values && cc->operators == c->operators && cc->valueVars == c->valueVars);
        QCOMPARE(cc->script, c->script);
        QCOMPARE(cc->scriptInputs, c->scriptInputs);
        QVERIFY(cc->output == &out);
        QCOMPARE(cc->outputValue, c->outputValue);
        QCOMPARE(cc->outputValueVar, c->outputValueVar);
        QCOMPARE(cc->outputOperator, c->outputOperator);
        const Action *ca = copy->actions[0];
        QVERIFY(ca != a);
        QCOMPARE(ca->type, int(Action::Touchscreen));
        QCOMPARE(ca->outputs, a->outputs);
        QVERIFY(ca->values == a->values && ca->valueVars == a->valueVars);
        QCOMPARE(ca->mailSender, a->mailSender);
        QCOMPARE(ca->mailRecipients, a->mailRecipients);
        QCOMPARE(ca->mailSubject, a->mailSubject);
        QCOMPARE(ca->attachment, a->attachment);
        QCOMPARE(ca->message, a->message);
        QCOMPARE(ca->script, a->script);
        QCOMPARE(ca->touchscreenAction, a->touchscreenAction);
        QCOMPARE(ca->touchscreenCamera, std::string("input_3_output_2"));

        // Editing the clone leaves the original alone.
        copy->conditions[0]->values.add("in", "false");
        QCOMPARE(c->values.get("in"), std::string("true"));

        // The suffix is appended each time; an existing one is neither recognised nor numbered.
        std::unique_ptr<Rule> copy2(copy->clone());
        QCOMPARE(copy2->params.get("name"), std::string("Lights (copy) (copy)"));
    }

    void cloneOfUnnamedRule()
    {
        Rule rule{Params()};
        std::unique_ptr<Rule> copy(rule.clone());
        QCOMPARE(copy->params.get("name"), std::string(" (copy)"));
        QVERIFY(copy->conditions.empty() && copy->actions.empty());
    }

    void dumpWritesNames()
    {
        TrackedIO in("in_7", 1);
        std::unique_ptr<Rule> rule(ruleUsingInput(&in, "Morning"));
        std::ostringstream captured;
        // dump() writes to std::cout, so its buffer is swapped for the string stream during the
        // call.
        std::streambuf *old = std::cout.rdbuf(captured.rdbuf());
        rule->dump();
        // Restored before the checks: a failing QVERIFY returns at once, and std::cout would keep
        // pointing into a destroyed stream.
        std::cout.rdbuf(old);
        const std::string text = captured.str();
        QVERIFY(text.find("Morning") != std::string::npos);
        QVERIFY(text.find("IO in_7") != std::string::npos);
    }
};

// Supplies main() with a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestRoomsRules)
#include "tst_rooms_rules.moc"

/*
 * Exercises the process-wide room list, rule list and identifier registry, plus a few free
 * functions beside them, as Qt Test slots. The helpers build rooms, IOs, devices and rules on the
 * heap and hand them to the lists, and a test then looks up, moves or deletes through the lists.
 * Effects are read back from list contents, surviving rule names, reserved identifiers and
 * counters bumped by the tracked destructors. Since the lists and counters outlive a single test,
 * init() empties them first, so a test can count on exact totals and indexes.
 */
#include <QtTest>

#include <random>

#include "model/idregistry.h"
#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "model/rule.h"
#include "model/rulelist.h"

using namespace Havrel;

namespace {

// Identifiers and number of destroyed TrackedIO objects. The count exposes a double or missing
// deletion, while the set tells which IO went.
std::set<std::string> g_destroyedIds;
int g_destroyCount = 0;

// An IO that reports its own destruction. Kind selects the type text here and the lists in
// addIO(): 1 is input only, 2 is output only, 3 is both.
class TrackedIO : public IOBase
{
public:
    TrackedIO(const Params &p, int kind)
        : IOBase(p, kind == 2 ? "light" : "switch", 0, kind, "true")
    {
    }
    ~TrackedIO() override
    {
        ++g_destroyCount;
        // The parameters belong to the base part, which is still alive while this body runs, so
        // the identifier can be read here.
        g_destroyedIds.insert(param("id"));
    }
};

int g_rulesDestroyed = 0;
// A rule that counts its destruction, so a test can tell a rule that was destroyed from one that
// merely left the list.
class TrackedRule : public Rule
{
public:
    explicit TrackedRule(const char *name)
        : Rule(named(name))
    {
    }
    ~TrackedRule() override { ++g_rulesDestroyed; }
    // Static because it runs inside the base initialiser, before the object exists. All rules made
    // this way have type "g", which the findRule() test depends on.
    static Params named(const char *name)
    {
        Params p;
        p.add("name", name);
        p.add("type", "g");
        return p;
    }
};

RoomList *rooms() { return RoomList::instance(); }
RuleList *rules() { return RuleList::instance(); }

// The new room belongs to the room list from here on: removeRoom() and clear() destroy it, so
// tests must not delete it themselves.
Room *addRoom(const char *name, const char *type = "misc")
{
    auto *room = new Room(name, type);
    rooms()->addRoom(room);
    return room;
}

// An IO put into the lists of its kind.
IOBase *addIO(Room *room, const char *id, int kind,
              std::initializer_list<std::pair<const char *, const char *>> extra = {})
{
    Params p;
    // A null id leaves the "id" parameter out altogether, while an empty string adds it with an
    // empty value. findInputOutput() uses the second form.
    if (id)
        p.add("id", id);
    for (const auto &e : extra)
        p.add(e.first, e.second);
    auto *io = new TrackedIO(p, kind);
    // Kind 1 reaches the first branch only, kind 2 the second only, and kind 3 both, so a kind 3
    // IO is one object listed twice. Deletion has to take it out of both lists and destroy it
    // once.
    if (kind != 2)
        room->addInput(io);
    if (kind != 1)
        room->addOutput(io);
    return io;
}

// A device sits in both lists of its room, like a kind 3 IO. It is a plain Device and not a
// TrackedIO, so its destruction does not show in g_destroyCount.
Device *addDevice(Room *room, const char *id)
{
    Params p;
    p.add("id", id);
    p.add("type", "thermostat");
    auto *d = new Device(p);
    room->addInput(d);
    room->addOutput(d);
    return d;
}

// Adds a rule whose standard condition refers to the IO by pointer. Deleting that IO through the
// room list must take the whole rule along.
TrackedRule *ruleWithInput(const char *name, IOBase *io)
{
    auto *r = new TrackedRule(name);
    auto *c = new Condition(Condition::Standard);
    c->addInput(io);
    r->addCondition(c);
    rules()->add(r);
    return r;
}

// The counterpart of ruleWithInput() for the action side: the reference to the IO sits in an
// action, and the rule has no condition, so conditions[0] must not be read on it.
TrackedRule *ruleWithOutput(const char *name, IOBase *io)
{
    auto *r = new TrackedRule(name);
    auto *a = new Action(Action::Standard);
    a->addOutput(io);
    r->addAction(a);
    rules()->add(r);
    return r;
}

// Names in list order, so a comparison checks both which rules survived and that their order was
// kept.
std::vector<std::string> ruleNames()
{
    std::vector<std::string> names;
    for (Rule *r : rules()->rules)
        names.push_back(r->params.get("name"));
    return names;
}

} // namespace

// Qt Test runs the private slots in declaration order. A slot ending in _data supplies rows for
// the slot of the same name, which then runs once per row.
class TestLists : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row, but not before
    // cleanupTestCase(), which therefore clears the lists itself.
    void init()
    {
        // The room list is reached first: it must bring the rule list into being
        // before itself, so the rule list outlives it at exit (cleanupTestCase).
        rooms()->clear();
        // Clearing the rooms removes just the rules that use their IOs. A rule without any IO
        // would survive into the next test, so the rule list needs its own clear.
        rules()->clear();
        // The counters are reset last because emptying the lists runs the tracked destructors,
        // which would otherwise leave leftovers from the previous test in the totals.
        g_destroyedIds.clear();
        g_destroyCount = 0;
        g_rulesDestroyed = 0;
    }

    void instancesAreProcessWide()
    {
        QVERIFY(RoomList::instance() == RoomList::instance());
        QVERIFY(RuleList::instance() == RuleList::instance());
        QVERIFY(IdRegistry::instance() == IdRegistry::instance());
    }

    // An input is found by "id" or "iid", an output by "id" or "oid". The camera therefore answers
    // to its full identifier on both sides, but to "input_3" only as an input and to "output_2"
    // only as an output.
    void findInputOutput()
    {
        Room *r1 = addRoom("A");
        Room *r2 = addRoom("B");
        IOBase *empty = addIO(r1, "", 1);
        IOBase *in = addIO(r1, "input_0", 1);
        IOBase *both = addIO(r2, "x", 3);
        IOBase *cam = addIO(r2, "input_3_output_2", 3, {{"iid", "input_3"}, {"oid", "output_2"}});
        IOBase *out = addIO(r2, "output_0", 2);
        Q_UNUSED(empty);

        // An IO with an empty identifier is listed, yet an empty search text must not find it.
        QVERIFY(rooms()->findInput("") == nullptr);
        QVERIFY(rooms()->findOutput("") == nullptr);
        QVERIFY(rooms()->findInput("input_0") == in);
        QVERIFY(rooms()->findOutput("input_0") == nullptr);
        QVERIFY(rooms()->findInput("x") == both);
        QVERIFY(rooms()->findOutput("x") == both);
        QVERIFY(rooms()->findInput("input_3") == cam);
        QVERIFY(rooms()->findInput("input_3_output_2") == cam);
        QVERIFY(rooms()->findInput("output_2") == nullptr);
        QVERIFY(rooms()->findOutput("output_2") == cam);
        QVERIFY(rooms()->findOutput("input_3_output_2") == cam);
        QVERIFY(rooms()->findOutput("input_3") == nullptr);
        QVERIFY(rooms()->findOutput("output_0") == out);
        // Case matters.
        QVERIFY(rooms()->findInput("INPUT_0") == nullptr);
    }

    void firstMatchWins()
    {
        Room *r1 = addRoom("A");
        Room *r2 = addRoom("B");
        // Room A holds an IO whose "iid" is "dup" and room B one whose "id" is "dup". The search
        // finishes room A before it looks at B, so the weaker kind of match in the earlier room
        // wins.
        IOBase *byIid = addIO(r1, "other", 1, {{"iid", "dup"}});
        IOBase *byId = addIO(r2, "dup", 1);
        // Rooms in order, and "id" before "iid" only within one IO.
        QVERIFY(rooms()->findInput("dup") == byIid);
        Q_UNUSED(byId);
    }

    // Global indexes number the IOs across rooms in room order, separately for inputs and outputs.
    // An index outside the range, negative included, gives null.
    void globalIndexes()
    {
        Room *r1 = addRoom("A");
        IOBase *both = addIO(r1, "b", 3);
        QCOMPARE(rooms()->inputCount(), 1);
        QCOMPARE(rooms()->outputCount(), 1);
        QVERIFY(rooms()->inputAt(0) == both);
        QVERIFY(rooms()->outputAt(0) == both);
        QVERIFY(rooms()->inputAt(1) == nullptr);
        QVERIFY(rooms()->inputAt(-1) == nullptr);

        // A room without IOs takes up no index: "b" stays input 0, and the inputs of room C follow
        // directly as 1 and 2.
        addRoom("empty");
        Room *r3 = addRoom("C");
        IOBase *i1 = addIO(r3, "i1", 1);
        IOBase *i2 = addIO(r3, "i2", 1);
        IOBase *o1 = addIO(r3, "o1", 2);
        QCOMPARE(rooms()->inputCount(), 3);
        QCOMPARE(rooms()->outputCount(), 2);
        QVERIFY(rooms()->inputAt(1) == i1);
        QVERIFY(rooms()->inputAt(2) == i2);
        QVERIFY(rooms()->inputAt(rooms()->inputCount()) == nullptr);
        QVERIFY(rooms()->outputAt(1) == o1);
        QVERIFY(rooms()->outputAt(2) == nullptr);
    }

    // Rooms are identified by name and type together, compared with case, so two rooms may share
    // the name "Salon". The index and owner lookups go by the IO's pointer.
    void roomLookups()
    {
        Room *a = addRoom("Salon", "salon");
        Room *b = addRoom("Salon", "misc");
        IOBase *out = addIO(b, "o", 2);
        IOBase *both = addIO(b, "b", 3);
        QVERIFY(rooms()->findRoom("Salon", "misc") == b);
        QVERIFY(rooms()->findRoom("Salon", "salon") == a);
        QVERIFY(rooms()->findRoom("salon", "salon") == nullptr);
        QCOMPARE(rooms()->roomIndexOf(out), 1);
        QCOMPARE(rooms()->roomIndexOf(nullptr), -1);
        // The output is in room B, but not among its inputs, so the input side has no owner for
        // it. The kind 3 IO has one on this side.
        QVERIFY(rooms()->roomOfInput(out) == nullptr);
        QVERIFY(rooms()->roomOfOutput(out) == b);
        QVERIFY(rooms()->roomOfInput(both) == b);
        QVERIFY(rooms()->containsRoom(a));
        Room loose("x", "y");
        QVERIFY(!rooms()->containsRoom(&loose));
        QVERIFY(rooms()->getRoom(2) == nullptr);
        QVERIFY(rooms()->getRoom(0) == a);
    }

    void findDeviceAndHasDevices()
    {
        Room *a = addRoom("A");
        // The identifier looks like that of a device, but the object is an ordinary IO. Both
        // device queries must go by what the object is and not by its text.
        addIO(a, "device_0", 1); // not a device
        QVERIFY(!rooms()->hasDevices());
        QVERIFY(rooms()->findDevice("device_0") == nullptr);
        Room *b = addRoom("B");
        Device *d = addDevice(b, "device_0");
        QVERIFY(rooms()->hasDevices());
        QVERIFY(rooms()->findDevice("device_0") == d);
        QVERIFY(rooms()->findDevice("") == nullptr);
    }

    // The second argument picks the role: 0 the time range, 1 the integer variable, 2 the boolean
    // variable. The three IOs share one "chauffage_id", so only their type tells them apart, and
    // other role numbers find nothing.
    void findHeatingIO()
    {
        Room *a = addRoom("A");
        IOBase *plain = new IOBase(Params(), "time_range", 0, 1, "true");
        a->addInput(plain);
        Params p;
        p.add("chauffage_id", "h1");
        IOBase *range = new IOBase(p, "time_range", 0, 1, "true");
        IOBase *integer = new IOBase(p, "var_int", 1, 3, "42");
        IOBase *boolean = new IOBase(p, "var_bool", 0, 3, "true");
        a->addInput(range);
        a->addInput(integer);
        a->addInput(boolean);
        QVERIFY(rooms()->findHeatingIO("h1", 0) == range);
        QVERIFY(rooms()->findHeatingIO("h1", 1) == integer);
        QVERIFY(rooms()->findHeatingIO("h1", 2) == boolean);
        QVERIFY(rooms()->findHeatingIO("h1", 3) == nullptr);
        QVERIFY(rooms()->findHeatingIO("h1", -1) == nullptr);
        QVERIFY(rooms()->findHeatingIO("h2", 0) == nullptr);
        // An empty heating identifier matches IOs without one.
        QVERIFY(rooms()->findHeatingIO("", 0) == plain);
    }

    // removeInput() and removeOutput() work on one list and leave rules alone, unlike the delete
    // functions. The flag decides whether the IO is destroyed once it has been taken out.
    void removeInputOutput()
    {
        Room *a = addRoom("A");
        IOBase *in = addIO(a, "i", 1);
        IOBase *out = addIO(a, "o", 2);
        ruleWithInput("r", in);
        QVERIFY(rooms()->removeInput(in, false));
        // The IO has already left the list, so the second call reports false. With the flag false
        // it is still alive and now belongs to the test.
        QVERIFY(!rooms()->removeInput(in, false));
        QCOMPARE(g_destroyCount, 0);
        QCOMPARE(rules()->count(), 1); // touches no rule
        // The IO is an output, so it is not found among the inputs and the call must not destroy
        // it, even with the flag set. The count of 1 below comes from removeOutput() alone.
        QVERIFY(!rooms()->removeInput(out, true));
        QVERIFY(rooms()->removeOutput(out, true));
        QCOMPARE(g_destroyCount, 1);
        // The rule still points to the detached input, so the rules go before the IO is deleted.
        rules()->clear();
        delete in;
    }

    // The rule using the input stands between two that do not, which checks that removal from the
    // middle skips no neighbour and keeps the order.
    void deleteInputUsedByStandardCondition()
    {
        Room *a = addRoom("A");
        IOBase *in = addIO(a, "input_0", 1);
        IOBase *other = addIO(a, "input_1", 1);
        ruleWithInput("first", other);
        ruleWithInput("uses", in);
        ruleWithInput("last", other);
        QVERIFY(rooms()->deleteInput(in));
        // The extra parentheses keep the commas inside the braces from being read as separators of
        // macro arguments.
        QCOMPARE(ruleNames(), (std::vector<std::string>{"first", "last"}));
        QCOMPARE(g_rulesDestroyed, 1);
        QVERIFY(g_destroyedIds.count("input_0"));
        QVERIFY(rooms()->findInput("input_0") == nullptr);
        QVERIFY(!IdRegistry::instance()->contains("input_0"));
    }

    // The output is used in two different ways, by an action and as the subject of an output
    // condition. Either one is enough for the rule to go with it.
    void deleteOutputUsedByActionAndOutputCondition()
    {
        Room *a = addRoom("A");
        IOBase *out = addIO(a, "output_0", 2);
        ruleWithOutput("action", out);
        auto *r = new TrackedRule("condition");
        auto *c = new Condition(Condition::Output);
        c->output = out;
        r->addCondition(c);
        rules()->add(r);
        QVERIFY(rooms()->deleteOutput(out));
        QCOMPARE(rules()->count(), 0);
    }

    // A script condition's triggers are a weaker link than a standard input: deleting the IO
    // strips it from the trigger list and the rule stays.
    void scriptTriggerOnlyKeepsRule()
    {
        Room *a = addRoom("A");
        IOBase *trigger = addIO(a, "input_0", 1);
        IOBase *other = addIO(a, "input_1", 1);
        auto *r = new TrackedRule("script");
        auto *c = new Condition(Condition::Script);
        c->script = "return getInputValue('input_0')";
        // The trigger is listed twice, on both sides of another IO. Both entries must go, leaving
        // {other}, since one left over would point to a destroyed object.
        c->scriptInputs = {trigger, other, trigger};
        r->addCondition(c);
        rules()->add(r);
        QVERIFY(rules()->firstRuleUsing(trigger) == r);
        QVERIFY(rooms()->deleteInput(trigger));
        QCOMPARE(rules()->count(), 1);
        QCOMPARE(c->scriptInputs, (std::vector<IOBase *>{other}));
        QVERIFY(rules()->firstRuleUsing(other) == r);
        // A script text is no reference: the identifier is not reserved.
        QVERIFY(!IdRegistry::instance()->contains("input_0"));
    }

    // Rows cover the places in a rule where an identifier can stand as text. Those marked true
    // keep the identifier reserved after its IO is gone, because a surviving rule still names it;
    // the rest are keys, constants or free text.
    void textReferencesReserveId_data()
    {
        QTest::addColumn<int>("where");
        QTest::addColumn<bool>("reserved");
        QTest::newRow("condition valueVars") << 0 << true;
        QTest::newRow("condition outputValueVar") << 1 << true;
        QTest::newRow("action valueVars") << 2 << true;
        QTest::newRow("mail attachment") << 3 << true;
        QTest::newRow("push attachment") << 4 << true;
        QTest::newRow("view_camera camera") << 5 << true;
        QTest::newRow("other touchscreen command") << 6 << false;
        QTest::newRow("mail message") << 7 << false;
        QTest::newRow("condition values (a constant)") << 8 << false;
        QTest::newRow("valueVars key") << 9 << false;
        QTest::newRow("script action text") << 10 << false;
    }
    void textReferencesReserveId()
    {
        QFETCH(int, where);
        QFETCH(bool, reserved);
        Room *a = addRoom("A");
        IOBase *cam = addIO(a, "input_3_output_2", 3, {{"iid", "input_3"}, {"oid", "output_2"}});
        IOBase *other = addIO(a, "input_0", 1);
        // This rule holds a pointer to the camera and goes with it. The "text" rule names the
        // camera only by text, so it survives and its text is what counts.
        ruleWithInput("user", cam); // removed with the camera
        auto *r = new TrackedRule("text");
        auto *c = new Condition(where == 1 ? Condition::Output : Condition::Standard);
        auto *act = new Action(Action::Standard);
        // The searched text is the camera's "oid", not its "id", so the test also shows that the
        // secondary identifiers of a deleted IO are considered.
        const std::string id = "output_2";
        switch (where) {
        // The pair is keyed by the input it belongs to and its value names the IO to read. Only
        // the value is a reference; case 9 puts the identifier in the key and expects no
        // reservation.
        case 0: c->addInput(other); c->valueVars.add("input_0", id); break;
        case 1: c->outputValueVar = id; break;
        case 2: act->valueVars.add("x", id); break;
        case 3: act->type = Action::Mail; act->attachment = id; break;
        case 4: act->type = Action::Push; act->attachment = id; break;
        case 5: act->type = Action::Touchscreen; act->touchscreenAction = "view_camera"; act->touchscreenCamera = id; break;
        // The camera field is filled just as in case 5, but the command is not "view_camera", so
        // the field does not count.
        case 6: act->type = Action::Touchscreen; act->touchscreenAction = "show_page"; act->touchscreenCamera = id; break;
        case 7: act->type = Action::Mail; act->message = id; break;
        case 8: c->values.add("input_0", id); break;
        case 9: act->valueVars.add(id, "x"); break;
        case 10: act->type = Action::Script; act->script = id; break;
        }
        r->addCondition(c);
        r->addAction(act);
        rules()->add(r);

        QVERIFY(rooms()->deleteInput(cam));
        QCOMPARE(ruleNames(), (std::vector<std::string>{"text"}));
        QCOMPARE(IdRegistry::instance()->contains(id), reserved);
        // The other identifiers of the camera are named nowhere.
        QVERIFY(!IdRegistry::instance()->contains("input_3"));
        QVERIFY(!IdRegistry::instance()->contains("input_3_output_2"));
    }

    // After the deletion "output_0" is free in the rooms but still named by the surviving rule,
    // and "output_1" is in use. The generator must pass over both and return "output_2"; handing
    // out "output_0" would tie the old rule to an unrelated new IO.
    void reservedIdIsSkippedByGenerator()
    {
        Room *a = addRoom("A");
        IOBase *out0 = addIO(a, "output_0", 2);
        addIO(a, "output_1", 2);
        auto *r = new TrackedRule("keeps");
        auto *act = new Action(Action::Standard);
        act->valueVars.add("output_1", "output_0");
        r->addAction(act);
        rules()->add(r);
        QVERIFY(rooms()->deleteOutput(out0));
        QCOMPARE(rules()->count(), 1);
        QVERIFY(IdRegistry::instance()->contains("output_0"));
        QCOMPARE(rooms()->makeUniqueId("output_"), std::string("output_2"));
    }

    void deleteIdentifierNamedByRemovedRuleIsNotReserved()
    {
        Room *a = addRoom("A");
        IOBase *in = addIO(a, "input_0", 1);
        auto *r = ruleWithInput("self", in);
        // The rule both uses the input and names it as text. Rules using the IO are removed before
        // the remaining texts are looked at, so this mention no longer counts.
        r->conditions[0]->valueVars.add("input_0", "input_0");
        QVERIFY(rooms()->deleteInput(in));
        QVERIFY(!IdRegistry::instance()->contains("input_0"));
    }

    void roomTeardownReservesInStepOrder()
    {
        // The room's IOs are handled one after the other: a rule that goes with a
        // later IO still stood when an earlier IO was handled.
        Room *a = addRoom("A");
        IOBase *first = addIO(a, "input_0", 1);
        IOBase *second = addIO(a, "input_1", 1);
        // Handling input_0 removes "uses first" while "uses second" still names input_0, which is
        // reserved. Handling input_1 then removes "uses second"; the only rule that named input_1
        // is already gone, so that one stays free.
        auto *usesSecond = ruleWithInput("uses second", second);
        usesSecond->conditions[0]->valueVars.add("input_1", "input_0");
        auto *usesFirst = ruleWithInput("uses first", first);
        usesFirst->conditions[0]->valueVars.add("input_0", "input_1");
        rooms()->removeRoom(a);
        QCOMPARE(rules()->count(), 0);
        QVERIFY(IdRegistry::instance()->contains("input_0"));
        QVERIFY(!IdRegistry::instance()->contains("input_1"));
    }

    void batchedRemovalMatchesOneByOne()
    {
        // Two identical random projects: one loses a room's IOs in one walk, the
        // other IO by IO; rules, triggers and reserved identifiers must agree.
        struct Outcome
        {
            // Results are kept as text and not as pointers, because the second run destroys the
            // objects of the first and builds new ones.
            std::vector<std::string> rules;
            std::vector<std::vector<std::string>> triggers;
            std::set<std::string> reserved;
        };
        auto run = [](bool batched) {
            // The second run starts on the leftovers of the first. Clearing the rooms also empties
            // the identifier registry, so reservations of one run cannot leak into the other.
            rules()->clear();
            rooms()->clear();
            // The fixed seed gives both runs the same sequence of draws, hence the same project.
            // Any draw made in only one mode before the removal would make them differ.
            std::mt19937 rng(7);
            Room *doomedRoom = addRoom("doomed");
            Room *keptRoom = addRoom("kept");
            std::vector<IOBase *> all;
            for (int i = 0; i < 40; ++i) {
                const std::string id = "io_" + std::to_string(i);
                // Kinds cycle through 1, 2, 3 while rooms alternate, so both rooms get every kind.
                // For example, i = 2 is a kind 3 IO in the doomed room with "id" io_2 and "oid"
                // oio_2.
                const int kind = 1 + i % 3;
                IOBase *io = addIO(i % 2 ? keptRoom : doomedRoom, nullptr, kind);
                io->setParam("id", id);
                if (kind == 3)
                    io->setParam("oid", "o" + id);
                all.push_back(io);
            }
            auto pick = [&]() { return all[rng() % all.size()]; };
            for (int r = 0; r < 150; ++r) {
                auto *rule = new TrackedRule(("r" + std::to_string(r)).c_str());
                auto *c = new Condition(rng() % 3 == 0 ? Condition::Script : Condition::Standard);
                if (c->type == Condition::Script) {
                    // Script rules only lose triggers when an IO goes, while the standard rules
                    // below may be removed whole, so the mix exercises both outcomes.
                    c->scriptInputs = {pick(), pick()};
                } else {
                    c->addInput(pick());
                    c->valueVars.add("k", pick()->param(rng() % 2 ? "id" : "oid"));
                }
                rule->addCondition(c);
                auto *act = new Action(rng() % 2 ? Action::Standard : Action::Mail);
                if (act->type == Action::Standard && rng() % 2)
                    act->addOutput(pick());
                // Set on both action types, although only the mail action's attachment can reserve
                // an identifier; on a standard action it must have no effect.
                act->attachment = pick()->param("id");
                rule->addAction(act);
                rules()->add(rule);
            }
            if (batched) {
                rooms()->removeRoom(doomedRoom);
            } else {
                // Inputs first, then the outputs not yet seen, so that a kind 3 IO is handled
                // once. Reservations depend on this order, as roomTeardownReservesInStepOrder()
                // shows.
                std::vector<IOBase *> collected = doomedRoom->inputs;
                for (IOBase *io : doomedRoom->outputs) {
                    if (std::find(collected.begin(), collected.end(), io) == collected.end())
                        collected.push_back(io);
                }
                // Removes the rules IO by IO while the IOs are still alive. The room, with its
                // IOs, is destroyed only after the loop.
                for (IOBase *io : collected)
                    rules()->removeRulesUsing(io);
                rooms()->removeRoom(doomedRoom);
            }
            Outcome o;
            o.rules = ruleNames();
            for (Rule *rule : rules()->rules) {
                std::vector<std::string> t;
                for (IOBase *io : rule->conditions[0]->scriptInputs)
                    t.push_back(io->param("id"));
                o.triggers.push_back(t);
            }
            o.reserved = IdRegistry::instance()->ids();
            return o;
        };
        const Outcome batched = run(true);
        const Outcome single = run(false);
        // Guards against an empty comparison: the random project must reserve something, lose some
        // rules and keep others, or the equalities below would prove little.
        QVERIFY(!batched.reserved.empty());
        QVERIFY(batched.rules.size() < 150 && !batched.rules.empty());
        QCOMPARE(batched.rules, single.rules);
        QCOMPARE(batched.triggers, single.triggers);
        QCOMPARE(batched.reserved, single.reserved);
    }

    // Either delete function clears a kind 3 IO out of both lists, whichever side it is called
    // for, and the count rises by one per IO and not by two.
    void deleteKindThreeRemovesBothLists()
    {
        Room *a = addRoom("A");
        IOBase *both = addIO(a, "intern_0", 3);
        IOBase *keep = addIO(a, "intern_1", 3);
        QVERIFY(rooms()->deleteInput(both));
        QCOMPARE(a->inputs, (std::vector<IOBase *>{keep}));
        QCOMPARE(a->outputs, (std::vector<IOBase *>{keep}));
        QCOMPARE(g_destroyCount, 1);
        QVERIFY(rooms()->deleteOutput(keep));
        QVERIFY(a->inputs.empty() && a->outputs.empty());
        QCOMPARE(g_destroyCount, 2);
    }

    // The result tells whether the IO was found in a room, not whether anything happened: its rule
    // is removed although the call returns false. The IO is not destroyed, so the test still has
    // to delete it.
    void deleteNotInAnyRoom()
    {
        addRoom("A");
        Params p;
        p.add("id", "loose");
        auto *loose = new TrackedIO(p, 1);
        ruleWithInput("r", loose);
        QVERIFY(!rooms()->deleteInput(loose));
        QCOMPARE(rules()->count(), 0); // the rules still go
        QVERIFY(!rooms()->deleteInput(nullptr));
        delete loose;
    }

    // Deleting a device takes its members along, whichever room they are in, together with the
    // rules that use the device or a member. The unrelated input and its rule must stay.
    void deleteDeviceCascade()
    {
        Room *a = addRoom("A");
        Room *b = addRoom("B");
        Device *d = addDevice(a, "device_0");
        IOBase *m1 = addIO(a, "input_0", 1);
        IOBase *m2 = addIO(b, "output_0", 2);
        IOBase *m3 = addIO(b, "intern_0", 3);
        IOBase *bystander = addIO(b, "input_1", 1);
        d->addItem(m1);
        d->addItem(m2);
        d->addItem(m3);
        ruleWithInput("m1", m1);
        ruleWithOutput("m2", m2);
        ruleWithOutput("m3", m3);
        ruleWithInput("bystander", bystander);
        ruleWithOutput("device", d);

        QVERIFY(rooms()->deleteInput(d));
        QCOMPARE(ruleNames(), (std::vector<std::string>{"bystander"}));
        QVERIFY(a->inputs.empty() && a->outputs.empty());
        QCOMPARE(b->inputs, (std::vector<IOBase *>{bystander}));
        QVERIFY(b->outputs.empty());
        // Three members were destroyed. The device went too, but as an untracked object it adds
        // nothing here.
        QCOMPARE(g_destroyCount, 3);
        QVERIFY(!rooms()->hasDevices());
    }

    void deleteDeviceMembersOfPlainIOIsNoop()
    {
        Room *a = addRoom("A");
        IOBase *io = addIO(a, "x", 1);
        rooms()->deleteDeviceMembers(io);
        rooms()->deleteDeviceMembers(nullptr);
        QCOMPARE(g_destroyCount, 0);
        // The helper returns the given pointer itself when there are no members, even for null, so
        // its result has one entry and is not empty.
        QCOMPARE(ioWithMembers(nullptr), (std::vector<IOBase *>{nullptr}));
        QCOMPARE(ioWithMembers(io), (std::vector<IOBase *>{io}));
    }

    // A move changes the room lists and nothing else: the object stays the same, so rules keep
    // their pointers. It is refused for the current room, a null argument or a room that is not
    // listed.
    void moveIO()
    {
        Room *a = addRoom("A");
        Room *b = addRoom("B");
        IOBase *in = addIO(a, "i", 1);
        IOBase *both = addIO(a, "both", 3);
        auto *r = ruleWithInput("r", in);

        QVERIFY(!rooms()->moveIO(in, a)); // already there
        // A refused move must leave the order as it was, and not take the IO out and append it
        // again.
        QCOMPARE(a->inputs, (std::vector<IOBase *>{in, both}));
        QVERIFY(!rooms()->moveIO(nullptr, b));
        Room loose("x", "y");
        QVERIFY(!rooms()->moveIO(in, &loose));
        QVERIFY(!rooms()->moveIO(in, nullptr));

        QVERIFY(rooms()->moveIO(in, b));
        QCOMPARE(b->inputs, (std::vector<IOBase *>{in}));
        QCOMPARE(a->inputs, (std::vector<IOBase *>{both}));
        QVERIFY(r->conditions[0]->inputs[0] == in); // rules untouched
        QCOMPARE(rules()->count(), 1);

        QVERIFY(rooms()->moveIO(both, b));
        QVERIFY(a->inputs.empty() && a->outputs.empty());
        // Moved IOs are appended, so "both" comes after "in", and being kind 3 it changes rooms in
        // both lists at once.
        QCOMPARE(b->inputs, (std::vector<IOBase *>{in, both}));
        QCOMPARE(b->outputs, (std::vector<IOBase *>{both}));
    }

    // A device carries its members to the target room even from a different room. The order there
    // is device first, then members as they were added; m1 is input only and so is missing from
    // the outputs.
    void moveDeviceWithMembers()
    {
        Room *a = addRoom("A");
        Room *b = addRoom("B");
        Room *c = addRoom("C");
        Device *d = addDevice(a, "device_0");
        IOBase *m1 = addIO(a, "m1", 1);
        IOBase *m2 = addIO(b, "m2", 3);
        IOBase *other = addIO(a, "other", 1);
        d->addItem(m1);
        d->addItem(m2);

        QVERIFY(!rooms()->moveIO(m1, c)); // members move only with their device
        QVERIFY(a->hasInput(m1));

        QVERIFY(rooms()->moveIO(d, c));
        QCOMPARE(c->inputs, (std::vector<IOBase *>{d, m1, m2}));
        QCOMPARE(c->outputs, (std::vector<IOBase *>{d, m2}));
        QCOMPARE(a->inputs, (std::vector<IOBase *>{other}));
        QVERIFY(a->outputs.empty());
        QVERIFY(b->inputs.empty() && b->outputs.empty());
        QVERIFY(m1->device == d && m2->device == d);
    }

    // An IO that is in no room cannot be moved into one. Were it added, the room would hold a
    // pointer to a stack object that ends with this function.
    void moveIONotInAnyRoom()
    {
        Room *a = addRoom("A");
        Params p;
        TrackedIO loose(p, 1);
        QVERIFY(!rooms()->moveIO(&loose, a));
        QVERIFY(a->inputs.empty());
    }

    // Removing a room destroys its IOs and the rules using them. A room that is not listed is
    // destroyed as well, so the caller must not use or delete it after the call.
    void removeRooms()
    {
        Room *a = addRoom("A");
        Room *b = addRoom("B");
        IOBase *in = addIO(b, "i", 1);
        ruleWithInput("r", in);
        addIO(a, "j", 1);
        rooms()->removeRoomAt(1);
        QCOMPARE(rooms()->roomCount(), 1);
        QCOMPARE(rules()->count(), 0);
        QCOMPARE(g_destroyCount, 1);
        auto *loose = new Room("loose", "misc");
        addIO(loose, "k", 1);
        rooms()->removeRoom(loose); // not listed: still destroyed
        QCOMPARE(g_destroyCount, 2);
        rooms()->removeRoom(a);
        QCOMPARE(rooms()->roomCount(), 0);
        QCOMPARE(g_destroyCount, 3);
    }

    // Clearing covers the rooms, the kept XML, the format and the reserved identifiers. From the
    // rule list it takes just the rules tied to the removed IOs, so "kept", which uses none,
    // stays.
    void clearEmptiesEverything()
    {
        Room *a = addRoom("A");
        Room *b = addRoom("B");
        IOBase *in = addIO(a, "i", 1);
        addIO(b, "o", 2);
        ruleWithInput("r", in);
        auto *kept = new TrackedRule("kept");
        rules()->add(kept);
        rooms()->keptXml << "<havrel:extra/>";
        rooms()->format = "2";
        IdRegistry::instance()->add("reserved");
        rooms()->clear();
        QCOMPARE(rooms()->roomCount(), 0);
        QVERIFY(rooms()->keptXml.isEmpty());
        QVERIFY(rooms()->format.isEmpty());
        QCOMPARE(IdRegistry::instance()->size(), 0);
        QCOMPARE(g_destroyCount, 2);
        QCOMPARE(ruleNames(), (std::vector<std::string>{"kept"}));
    }

    // The rule list owns its rules: remove() and clear() destroy them. findRule() takes the type
    // first and the name second, so swapped arguments find nothing.
    void ruleListOperations()
    {
        auto *a = new TrackedRule("A");
        auto *b = new TrackedRule("B");
        rules()->add(a);
        rules()->add(b);
        rules()->add(a); // listed twice
        QVERIFY(rules()->findRule("g", "B") == b);
        QVERIFY(rules()->findRule("B", "g") == nullptr);
        QVERIFY(rules()->findRule("g", "C") == nullptr);
        QCOMPARE(rules()->indexOf(b), 1);
        QVERIFY(rules()->get(5) == nullptr);
        // Both entries of the rule must go while the object is destroyed once: the count falls
        // from 3 to 1 and the destruction counter reads 1. A remaining entry would be destroyed
        // again by clear().
        rules()->remove(a);
        QCOMPARE(rules()->count(), 1);
        QCOMPARE(g_rulesDestroyed, 1);
        auto *unlisted = new TrackedRule("U");
        // A rule that was never listed is destroyed all the same and the list keeps its length.
        rules()->remove(unlisted);
        QCOMPARE(g_rulesDestroyed, 2);
        QCOMPARE(rules()->count(), 1);
        rules()->clear();
        QCOMPARE(g_rulesDestroyed, 3);
        QCOMPARE(rules()->count(), 0);
    }

    // Script triggers count as use here, although they do not make a rule go when the IO is
    // deleted. Null matches no rule, even with rules present.
    void firstRuleUsing()
    {
        Room *a = addRoom("A");
        IOBase *x = addIO(a, "x", 1);
        IOBase *y = addIO(a, "y", 1);
        auto *s = new TrackedRule("script");
        auto *c = new Condition(Condition::Script);
        c->scriptInputs.push_back(y);
        s->addCondition(c);
        rules()->add(s);
        auto *u = ruleWithInput("uses", x);
        QVERIFY(rules()->firstRuleUsing(x) == u);
        QVERIFY(rules()->firstRuleUsing(y) == s);
        QVERIFY(rules()->firstRuleUsing(nullptr) == nullptr);
    }

    // The collectors return those identifiers of the given set that the rule names, sorted and
    // without repeats. The first also covers the valueVars of actions, which is how "c" gets in;
    // the second covers attachments and the touchscreen camera.
    void identifierCollectors()
    {
        TrackedRule r("r");
        auto *c = new Condition(Condition::Standard);
        c->valueVars.add("k1", "b");
        c->valueVars.add("k2", "a");
        c->outputValueVar = "b";
        r.addCondition(c);
        auto *act = new Action(Action::Standard);
        act->valueVars.add("k", "c");
        act->attachment = "z"; // a standard action has no attachment
        r.addAction(act);
        auto *mail = new Action(Action::Mail);
        mail->attachment = "cam2";
        r.addAction(mail);
        auto *push = new Action(Action::Push);
        push->attachment = "cam1";
        r.addAction(push);
        auto *ts = new Action(Action::Touchscreen);
        ts->touchscreenAction = "view_camera";
        ts->touchscreenCamera = "cam1";
        r.addAction(ts);
        auto *ts2 = new Action(Action::Touchscreen);
        ts2->touchscreenAction = "other";
        ts2->touchscreenCamera = "cam3";
        r.addAction(ts2);

        // "d" is in the set but not in the rule, so it must not be returned. "z" and "cam3" are in
        // both, yet stand in fields that their action does not use. "b" and "cam1" are named twice
        // and come back once.
        const std::set<std::string> ids = {"a", "b", "c", "d", "z", "cam1", "cam2", "cam3"};
        QCOMPARE(ruleConditionIds(&r, ids), (std::vector<std::string>{"a", "b", "c"}));
        QCOMPARE(ruleActionIds(&r, ids), (std::vector<std::string>{"cam1", "cam2"}));
        QVERIFY(ruleConditionIds(&r, {}).empty());
    }

    // The registry is a case-sensitive set: adding "x" twice leaves a size of 1, and the empty
    // identifier is ignored on adding.
    void idRegistry()
    {
        IdRegistry *reg = IdRegistry::instance();
        reg->clear();
        reg->add("");
        QCOMPARE(reg->size(), 0);
        QVERIFY(!reg->contains(""));
        reg->add("x");
        reg->add("x");
        QCOMPARE(reg->size(), 1);
        QVERIFY(reg->contains("x"));
        QVERIFY(!reg->contains("X"));
        reg->clear();
        QVERIFY(!reg->contains("x"));
    }

    // The format is matched as text and not as a number, so "2.0" is refused although it equals 2.
    // An empty format counts as writable.
    void formatWritable_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("writable");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("2") << "2" << true;
        QTest::newRow("3") << "3" << false;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("x") << "x" << false;
        QTest::newRow("2.0") << "2.0" << false;
        QTest::newRow("-1") << "-1" << false;
    }
    void formatWritable()
    {
        QFETCH(QString, format);
        QFETCH(bool, writable);
        QCOMPARE(isIoFormatWritable(format), writable);
    }

    // The position in the table is the type index. Index 6 and index 11 both give "misc", so a
    // name cannot be turned back into a unique index; values outside 0 to 11 fall back to "misc"
    // too.
    void roomTypeNames()
    {
        const std::vector<std::string> expected = {"salon", "cuisine", "chambre", "bureau", "sam", "cave",
                                                   "misc", "garage", "exterieur", "sdb", "hall", "misc"};
        for (int i = 0; i < int(expected.size()); ++i)
            QCOMPARE(roomTypeName(i), expected[i]);
        QCOMPARE(roomTypeName(-1), std::string("misc"));
        QCOMPARE(roomTypeName(100), std::string("misc"));
    }

    void cleanupTestCase()
    {
        // Left populated on purpose: the process-wide teardown at exit must clear
        // the rooms (removing rules) while the rule list still exists.
        rules()->clear();
        rooms()->clear();
        Room *a = addRoom("A");
        IOBase *in = addIO(a, "input_0", 1);
        ruleWithInput("exit", in);
    }
};

// Supplies a main() with a core application and no GUI, so the tests run without a display.
QTEST_GUILESS_MAIN(TestLists)
#include "tst_lists.moc"

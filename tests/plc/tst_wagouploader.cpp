// Link-table upload: the exact datagrams the controller receives, end to end
// through the controller link and the simulator.

#include "model/appsettings.h"
#include "model/iobase.h"
#include "model/rule.h"
#include "model/rulelist.h"
#include "peers/controllersim.h"
#include "plc/wagoconnect.h"
#include "plc/wagouploader.h"

#include <QSignalSpy>
#include <QTest>

#include <map>
#include <memory>
#include <vector>

using Havrel::Action;
using Havrel::Condition;
using Havrel::IOBase;
using Havrel::Rule;
using Havrel::RuleList;

namespace {
// Host given to elements that name none. Commands are expected only for elements on the host
// passed to startUpload, so this has to equal the simulator's host.
const std::string Host = "127.0.0.2";
using Attrs = std::map<std::string, std::string>;
} // namespace

// Checks which commands WagoUploader derives from the rules and how it paces, stops and fails. A
// test fills the shared RuleList through the helpers, then startUpload builds the table at once
// and later ticks queue commands on the WagoConnect singleton, which sends them to the simulator
// as datagrams. The simulator's record and the collected signals are then compared with exact
// lists. Rule list and link outlive a single test, so init() and cleanup() must reset them around
// each test and each data row.
class TestWagoUploader : public QObject
{
    Q_OBJECT

    ControllerSim *sim = nullptr;
    // Owns the elements, while conditions and actions are given plain pointers. Growing the vector
    // moves only the unique_ptrs, so pointers handed out earlier stay valid until cleanup().
    std::vector<std::unique_ptr<IOBase>> ios;
    // A full run reports 1, 2, 3 and 4. A stopped one ends with 5, and a lost link with
    // StatusFailed.
    QList<int> statuses;
    QList<int> progress;
    QList<int> errors;
    // Not reset between tests, so generated ids do not repeat. Conditions and actions look up
    // their values by id, and two elements sharing one would mix up their values.
    int nextId = 0;

    WagoConnect &link() { return WagoConnect::Instance(); }

    // Takes the attributes by value so that missing ones can be filled in without touching the
    // caller's map.
    IOBase *io(Attrs attrs)
    {
        Params p;
        if (!attrs.count("id"))
            attrs["id"] = "io_" + std::to_string(++nextId);
        if (!attrs.count("host"))
            attrs["host"] = Host;
        for (const auto &kv : attrs)
            p.add(kv.first, kv.second);
        ios.emplace_back(new IOBase(p, "switch", 0, 1, "false"));
        return ios.back().get();
    }
    IOBase *button(const std::string &var, Attrs extra = {})
    {
        extra["type"] = extra.count("type") ? extra["type"] : "WIDigitalBP";
        extra["var"] = var;
        return io(extra);
    }
    IOBase *light(const std::string &var, Attrs extra = {})
    {
        // type and var are set after extra was copied, so they win over entries of the same name.
        // extra is there for attributes such as knx or host.
        extra["type"] = "WODigital";
        extra["var"] = var;
        return io(extra);
    }

    // A rule whose first condition tests the input and whose first action
    // sends the values to the outputs.
    void rule(IOBase *input, const std::string &condValue,
              const std::vector<std::pair<IOBase *, std::string>> &outputs)
    {
        auto *r = new Rule(Params());
        auto *c = new Condition(Condition::Standard);
        if (input) {
            c->addInput(input);
            // The value is filed under the element's id, not its var; the action's values below
            // follow the same scheme.
            c->values.add(input->param("id"), condValue);
        }
        r->addCondition(c);
        auto *a = new Action(Action::Standard);
        // Outputs are added in the order given, which the scan cases depend on.
        for (const auto &o : outputs) {
            a->addOutput(o.first);
            a->values.add(o.first->param("id"), o.second);
        }
        r->addAction(a);
        // startUpload receives only a host, so the uploader finds its rules through this shared
        // list.
        RuleList::instance()->add(r);
    }

    // Sets up the rules for one row of upload_data(). The names must match the rows there exactly;
    // the empty first branch keeps "no rule" from ending in the failure below.
    void buildCase(const QString &name)
    {
        if (name == "no rule") {
        } else if (name == "push button switches a light on") {
            rule(button("3"), "1", {{light("5"), "true"}});
        } else if (name == "links to one light") {
            // The three rules share one light object. Input 6 ends with 4, the input of the
            // earlier toggle on that light, while input 4 keeps -1 although input 3 already
            // switches the same light with "true".
            IOBase *l = light("5");
            rule(button("3"), "1", {{l, "true"}});
            rule(button("4"), "1", {{l, "toggle"}});
            rule(button("6"), "1", {{l, "toggle"}});
        } else if (name == "knx push button") {
            // A knx input is numbered from 256 upwards, so var 10 is sent as 266. Knx outputs get
            // no such offset: vars 40 and 41 go out unchanged and are told apart by types 7 and 8.
            rule(button("10", {{"knx", "true"}}), "1", {{light("5"), "true"}});
        } else if (name == "triple click value 2") {
            // For a triple-click input only value 1 is expected to produce a link; value 2 yields
            // no command at all.
            rule(button("3", {{"type", "WIDigitalTriple"}}), "2", {{light("5"), "true"}});
        } else if (name == "triple click value 1") {
            rule(button("3", {{"type", "WIDigitalTriple"}}), "1", {{light("5"), "toggle"}});
        } else if (name == "long press value 1") {
            rule(button("8", {{"type", "WIDigitalLong"}}), "1", {{light("2"), "toggle"}});
        } else if (name == "plain switch input") {
            rule(button("3", {{"type", "WIDigitalIn"}}), "1", {{light("5"), "true"}});
        } else if (name == "scan stops at toggled output") {
            // The analog output in front adds nothing, not even its var 9; the toggled light 7
            // behind it supplies both type and address.
            rule(button("3"), "1", {{io({{"type", "WOAnalog"}, {"var", "9"}}), "50"}, {light("7"), "toggle"}});
        } else if (name == "scan takes the last output") {
            // With two lights set to "false" the later one wins, so the address sent is 8 and not
            // 7.
            rule(button("3"), "1", {{light("7"), "false"}, {light("8"), "false"}});
        } else if (name == "light set to false") {
            rule(button("3"), "1", {{light("5"), "false"}});
        } else if (name == "analog output only") {
            // An output that cannot be linked does not drop the rule: the input is still sent with
            // type 0 and address 0. A rule without outputs, as in the last case, sends nothing.
            rule(button("3"), "1", {{io({{"type", "WOAnalog"}, {"var", "9"}}), "50"}});
        } else if (name == "shutter without impulse") {
            // A shutter sends both vars, 11 and 12, whichever direction the action names. The
            // impulse time decides between type 3 for zero and type 4 for 500.
            rule(button("3"), "1", {{io({{"type", "WOVolet"}, {"var_up", "11"}, {"var_down", "12"}, {"impulse_time", "0"}}), "up"}});
        } else if (name == "smart shutter with impulse") {
            rule(button("3"), "1", {{io({{"type", "WOVoletSmart"}, {"var_up", "11"}, {"var_down", "12"}, {"impulse_time", "500"}}), "down"}});
        } else if (name == "dali device and group") {
            // The address goes in the second place, behind a 1: "1 17" for the first element and
            // "1 2" for the second. The element with group set is expected as type 6, the other as
            // type 5.
            rule(button("3"), "1", {{io({{"type", "WODali"}, {"address", "17"}}), "set 50"}});
            rule(button("4"), "1", {{io({{"type", "WODali"}, {"address", "2"}, {"group", "1"}}), "true"}});
        } else if (name == "knx outputs") {
            rule(button("3"), "1", {{light("40", {{"knx", "true"}}), "toggle"}});
            rule(button("4"), "1", {{light("41", {{"knx", "true"}}), "true"}});
        } else if (name == "other hosts") {
            // One foreign host on either side is enough to drop the rule. The second light's host
            // begins with the same characters as Host, so a comparison by prefix would wrongly let
            // it through.
            rule(button("3", {{"host", "10.0.0.123"}}), "1", {{light("5"), "true"}});
            rule(button("4"), "1", {{light("5", {{"host", "127.0.0.20"}}), "true"}});
        } else if (name == "numbers read like a stream") {
            // Leading blanks and trailing letters are ignored, so " 12abc" becomes 12, and "x5"
            // has no leading digits and becomes 0. A negative input such as -3 is passed on as it
            // is.
            rule(button(" 12abc"), "1", {{light("x5"), "true"}});
            rule(button("-3"), "1", {{light("+7"), "true"}});
        } else if (name == "rules that do not qualify") {
            // Built by hand because rule() takes a single input. Neither 3 nor 4 may appear among
            // the commands.
            auto *twoInputs = new Rule(Params());
            auto *c = new Condition(Condition::Standard);
            c->addInput(button("3"));
            c->addInput(button("4"));
            twoInputs->addCondition(c);
            auto *a = new Action(Action::Standard);
            a->addOutput(light("5"));
            twoInputs->addAction(a);
            RuleList::instance()->add(twoInputs);
            RuleList::instance()->add(new Rule(Params())); // no condition, no action
            rule(button("5"), "1", {});                   // no output
            rule(button("6"), "1", {{light("1"), "true"}}); // this one qualifies
        } else {
            // QFAIL returns from this helper only; upload() carries on, but the row is already
            // marked as failed.
            QFAIL(qPrintable("unknown case " + name));
        }
    }

    // Returns as soon as any closing status is recorded, even one that came before the call, and
    // false on timeout. The caller must still check which status it was.
    bool waitForEnd(int timeoutMs = 5000)
    {
        return QTest::qWaitFor([this] {
            return statuses.contains(4) || statuses.contains(5) || statuses.contains(6);
        }, timeoutMs);
    }

private slots:
    void initTestCase()
    {
        // Connected once for the whole run, since the link is a singleton; doing this in init()
        // would record each error several times.
        connect(&link(), &WagoConnect::error, this, [this](int e) { errors << e; });
    }

    void init()
    {
        statuses.clear();
        progress.clear();
        errors.clear();
        sim = new ControllerSim(this);
        // The simulator must be running before its ports are read below, as it is started with
        // port 0 for both.
        QVERIFY2(sim->start(0, 0), qPrintable(sim->errorString()));
        sim->setEchoUnknown(false); // the boot project does not answer these
        link().setCommandPort(sim->udpPort());
        link().setLocalPort(0);
        link().setModbusPort(sim->modbusPort());
        link().setTickInterval(10);
        link().setReplyTimeoutTicks(50);
        // The short tick keeps the tests fast, and the long heartbeat interval keeps heartbeat
        // traffic out of the exact command lists.
        link().setHeartbeatInterval(60000);
        AppSettings::instance()->setWagoHost(sim->host());
        link().Connect(sim->host(), false);
        QTRY_VERIFY(link().isConnected());
        // The link sends this command itself after connecting. Waiting for it here keeps it from
        // arriving after a test's clearReceived() and spoiling the comparison.
        QVERIFY(sim->waitForCommand(QStringLiteral("WAGO_SET_SERVER_IP")));
    }

    void cleanup()
    {
        // Rules go before the elements they point to.
        RuleList::instance()->clear();
        ios.clear();
        link().Disconnect();
        // Lets pending events run while the simulator still exists.
        QTest::qWait(20);
        delete sim;
    }

    void upload_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("commands");
        auto row = [](const char *name, QStringList commands) { QTest::newRow(name) << QString(name) << commands; };
        row("no rule", {});
        // A link takes two commands, always type before address, and both repeat the input number.
        // The last number is -1 unless an earlier toggle drives the same light.
        row("push button switches a light on", {"WAGO_SET_OUTTYPE 3 2", "WAGO_SET_OUTADDR 3 5 0 -1"});
        row("links to one light", {"WAGO_SET_OUTTYPE 3 2", "WAGO_SET_OUTADDR 3 5 0 -1",
                                   "WAGO_SET_OUTTYPE 4 1", "WAGO_SET_OUTADDR 4 5 0 -1",
                                   "WAGO_SET_OUTTYPE 6 1", "WAGO_SET_OUTADDR 6 5 0 4"});
        row("knx push button", {"WAGO_SET_OUTTYPE 266 2", "WAGO_SET_OUTADDR 266 5 0 -1"});
        row("triple click value 2", {});
        row("triple click value 1", {"WAGO_SET_OUTTYPE 3 1", "WAGO_SET_OUTADDR 3 5 0 -1"});
        row("long press value 1", {"WAGO_SET_OUTTYPE 8 1", "WAGO_SET_OUTADDR 8 2 0 -1"});
        row("plain switch input", {});
        row("scan stops at toggled output", {"WAGO_SET_OUTTYPE 3 1", "WAGO_SET_OUTADDR 3 7 0 -1"});
        row("scan takes the last output", {"WAGO_SET_OUTTYPE 3 0", "WAGO_SET_OUTADDR 3 8 0 -1"});
        row("light set to false", {"WAGO_SET_OUTTYPE 3 0", "WAGO_SET_OUTADDR 3 5 0 -1"});
        row("analog output only", {"WAGO_SET_OUTTYPE 3 0", "WAGO_SET_OUTADDR 3 0 0 -1"});
        row("shutter without impulse", {"WAGO_SET_OUTTYPE 3 3", "WAGO_SET_OUTADDR 3 11 12 -1"});
        row("smart shutter with impulse", {"WAGO_SET_OUTTYPE 3 4", "WAGO_SET_OUTADDR 3 11 12 -1"});
        row("dali device and group", {"WAGO_SET_OUTTYPE 3 5", "WAGO_SET_OUTADDR 3 1 17 -1",
                                      "WAGO_SET_OUTTYPE 4 6", "WAGO_SET_OUTADDR 4 1 2 -1"});
        row("knx outputs", {"WAGO_SET_OUTTYPE 3 7", "WAGO_SET_OUTADDR 3 40 0 -1",
                            "WAGO_SET_OUTTYPE 4 8", "WAGO_SET_OUTADDR 4 41 0 -1"});
        row("other hosts", {});
        row("numbers read like a stream", {"WAGO_SET_OUTTYPE 12 2", "WAGO_SET_OUTADDR 12 0 0 -1",
                                           "WAGO_SET_OUTTYPE -3 2", "WAGO_SET_OUTADDR -3 7 0 -1"});
        row("rules that do not qualify", {"WAGO_SET_OUTTYPE 6 2", "WAGO_SET_OUTADDR 6 1 0 -1"});
    }

    void upload()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, commands);
        buildCase(name);
        sim->clearReceived();

        WagoUploader uploader;
        uploader.setTickInterval(20);
        connect(&uploader, &WagoUploader::statusUpdate, this, [this](int s) { statuses << s; });
        uploader.startUpload(link().getWagoIP());
        // No event loop has run since startUpload, so the first three statuses are emitted inside
        // that call; only sending waits for ticks.
        QCOMPARE(statuses, (QList<int>{1, 2, 3}));
        QVERIFY(waitForEnd());
        QCOMPARE(statuses, (QList<int>{1, 2, 3, 4}));
        QVERIFY(!uploader.isRunning());
        // The link sends the last command on one of its next ticks.
        QVERIFY(QTest::qWaitFor([&] { return sim->received().size() >= commands.size(); }, 10000));
        // For rows without commands the wait above ends at once, so this pause is what would
        // reveal a stray datagram.
        QTest::qWait(40); // nothing more follows
        QCOMPARE(sim->receivedCommands(), commands);
        QVERIFY(errors.isEmpty());
    }

    void paceAndProgress()
    {
        // Two entries: one command per tick (200 ms by default), then the closing
        // tick. The test ticks the uploader itself, so that ticks are counted.
        IOBase *l = light("5");
        rule(button("3"), "1", {{l, "true"}});
        rule(button("9"), "1", {{io({{"type", "WOVolet"}, {"var_up", "1"}, {"var_down", "2"}}), "up"}});
        sim->clearReceived();
        WagoUploader uploader;
        QCOMPARE(uploader.tickInterval(), 200);
        // An interval of an hour keeps the uploader's own timer out of the way, leaving the direct
        // timerUpload() calls as the only ticks.
        uploader.setTickInterval(3600 * 1000);
        connect(&uploader, &WagoUploader::statusUpdate, this, [this](int s) { statuses << s; });
        connect(&uploader, &WagoUploader::progressUpdate, this, [this](int p) { progress << p; });
        uploader.startUpload(link().getWagoIP());
        // Two rules give 0 and 50, the share finished before each rule is handled.
        QCOMPARE(progress, (QList<int>{0, 50})); // building, per rule
        const QStringList commands{"WAGO_SET_OUTTYPE 3 2", "WAGO_SET_OUTADDR 3 5 0 -1", "WAGO_SET_OUTTYPE 9 3",
                                   "WAGO_SET_OUTADDR 9 1 2 -1"};
        for (int tick = 0; tick < commands.size(); ++tick) {
            uploader.timerUpload();
            QCOMPARE(link().queuedCommands(), 1); // one command per tick
            QVERIFY(sim->waitForCommand(commands.at(tick)));
            // The queue must be empty again before the next tick, or the count of 1 checked above
            // would include a leftover.
            QVERIFY(QTest::qWaitFor([this] { return link().queuedCommands() == 0; }, 10000));
        }
        QVERIFY(uploader.isRunning());
        QCOMPARE(statuses, (QList<int>{1, 2, 3}));
        uploader.timerUpload(); // the closing tick
        QCOMPARE(statuses, (QList<int>{1, 2, 3, 4}));
        QVERIFY(!uploader.isRunning());
        // Sending reports progress with each command, so each of the two entries appears twice: 0,
        // 0, 50, 50. 100 is never reported; status 4 marks the end.
        QCOMPARE(progress, (QList<int>{0, 50, 0, 0, 50, 50})); // then per entry
        QCOMPARE(sim->receivedCommands(), commands);
        QVERIFY(uploader.entries().at(0).sent && uploader.entries().at(1).sent);
    }

    void stopWhileBuilding()
    {
        for (int i = 0; i < 5; ++i)
            rule(button(std::to_string(i)), "1", {{light("5"), "true"}});
        sim->clearReceived();
        WagoUploader uploader;
        uploader.setTickInterval(20);
        connect(&uploader, &WagoUploader::statusUpdate, this, [this](int s) { statuses << s; });
        // The signal is delivered directly, so stopUpload() runs inside startUpload() at the first
        // progress report. The rule in hand is still finished, which leaves one entry out of five,
        // and status 3 is never reached.
        connect(&uploader, &WagoUploader::progressUpdate, &uploader, [&uploader] { uploader.stopUpload(); });
        uploader.startUpload(link().getWagoIP());
        QCOMPARE(statuses, (QList<int>{1, 2, 5}));
        QCOMPARE(uploader.entries().size(), 1);
        // Five tick intervals, long enough for a timer left running to send something.
        QTest::qWait(100);
        QVERIFY(sim->receivedCommands().isEmpty());
    }

    void stopWhileSending()
    {
        rule(button("3"), "1", {{light("5"), "true"}});
        rule(button("4"), "1", {{light("6"), "true"}});
        sim->clearReceived();
        WagoUploader uploader;
        uploader.setTickInterval(30);
        connect(&uploader, &WagoUploader::statusUpdate, this, [this](int s) { statuses << s; });
        uploader.startUpload(link().getWagoIP());
        QVERIFY(sim->waitForCommand(QStringLiteral("WAGO_SET_OUTTYPE 3")));
        uploader.stopUpload();
        QVERIFY(waitForEnd());
        QCOMPARE(statuses.last(), 5);
        QTest::qWait(80);
        // The address command for input 3 may already be on its way when the stop comes, so one or
        // two commands are both correct. Nothing for input 4 may follow.
        QVERIFY(sim->receivedCommands().size() <= 2);
        QCOMPARE(sim->countReceived(QStringLiteral("WAGO_SET_OUTTYPE 4")), 0);
    }

    void linkDownReportsFailure()
    {
        rule(button("3"), "1", {{light("5"), "true"}});
        link().Disconnect();
        WagoUploader uploader;
        uploader.setTickInterval(20);
        connect(&uploader, &WagoUploader::statusUpdate, this, [this](int s) { statuses << s; });
        uploader.startUpload(QString());
        // The failure is reported inside startUpload() and is the only status: the run does not
        // even reach 1.
        QCOMPARE(statuses, QList<int>{WagoUploader::StatusFailed});
        QVERIFY(!uploader.isRunning());
        QTest::qWait(80);
        QVERIFY(errors.isEmpty()); // no flood of refused commands
    }

    void linkLostWhileSending()
    {
        // Four rules make eight commands, so plenty remain unsent when the link is cut after the
        // first ones.
        for (int i = 0; i < 4; ++i)
            rule(button(std::to_string(i)), "1", {{light("5"), "true"}});
        sim->clearReceived();
        WagoUploader uploader;
        uploader.setTickInterval(30);
        connect(&uploader, &WagoUploader::statusUpdate, this, [this](int s) { statuses << s; });
        uploader.startUpload(link().getWagoIP());
        // The text is the common beginning of the type and address commands, so either kind
        // counts.
        QVERIFY(sim->waitForCommand(QStringLiteral("WAGO_SET_OUT"), 2));
        link().Disconnect();
        QVERIFY(waitForEnd());
        QCOMPARE(statuses, (QList<int>{1, 2, 3, WagoUploader::StatusFailed}));
        QVERIFY(!uploader.isRunning());
        // The uploader has to notice the lost link itself; queueing further commands on it would
        // show up here as errors.
        QVERIFY(errors.isEmpty());
    }

    void attributeNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::newRow("plain") << "42" << 42;
        QTest::newRow("blanks") << "  \t7" << 7;
        QTest::newRow("sign") << "-12" << -12;
        QTest::newRow("plus") << "+5" << 5;
        QTest::newRow("trailing") << "13px" << 13;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("letters") << "abc" << 0;
        // Reading stops at the point, so the result is cut to 2 and not rounded to 3.
        QTest::newRow("decimal") << "2.9" << 2;
    }

    void attributeNumbers()
    {
        QFETCH(QString, text);
        QFETCH(int, number);
        QCOMPARE(WagoUploader::attributeNumber(text.toStdString()), number);
    }
};

// Provides an event loop without a GUI, which the sockets and timers here need.
QTEST_GUILESS_MAIN(TestWagoUploader)
#include "tst_wagouploader.moc"

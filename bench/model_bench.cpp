// Times the model operations an installer waits on, at the size of a large
// project: 200 rooms, 20,000 IOs, 10,000 rules. Prints the figures; not a test.
#include <QCoreApplication>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "model/idregistry.h"
#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "model/rule.h"
#include "model/rulelist.h"

using namespace Havrel;

namespace {

constexpr int kRooms = 200;
constexpr int kIOsPerRoom = 100;
constexpr int kRules = 10000;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Worst and median of several runs of an operation.
struct Figure
{
    double worst = 0;
    double median = 0;
};

Figure timeRepeated(int runs, const std::function<void()> &op)
{
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        op();
        samples.push_back(msSince(start));
    }
    std::sort(samples.begin(), samples.end());
    return {samples.back(), samples[samples.size() / 2]};
}

long peakRssKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss; // KiB on Linux
}

int g_failures = 0;

void report(const char *what, double ms, double target)
{
    const bool ok = ms < target;
    g_failures += ok ? 0 : 1;
    std::printf("%-52s %10.3f ms   (target < %g ms) %s\n", what, ms, target, ok ? "ok" : "MISSED");
}

Params ioParams(const std::string &id, const char *type, int n)
{
    Params p;
    p.add("id", id);
    p.add("type", type);
    p.add("name", "IO number " + std::to_string(n));
    p.add("host", "10.0.0.123");
    p.add("port", "502");
    p.add("var", std::to_string(n % 512));
    p.add("visible", "true");
    p.add("gui_style", "default");
    return p;
}

} // namespace

struct Project
{
    std::vector<IOBase *> inputs, outputs;
    int inputNo = 0, outputNo = 0, internNo = 0, n = 0;
};

// The project, built through the create operations as the project reader does
// (identifiers given): per room 50 inputs, 45 outputs, 5 internal variables.
Project buildProject()
{
    RoomList *rooms = RoomList::instance();
    RuleList *rules = RuleList::instance();
    std::mt19937 rng(42);
    Project project;
    std::vector<IOBase *> &inputs = project.inputs;
    std::vector<IOBase *> &outputs = project.outputs;
    int &inputNo = project.inputNo, &outputNo = project.outputNo, &internNo = project.internNo, &n = project.n;
    for (int r = 0; r < kRooms; ++r) {
        auto *room = new Room("Room " + std::to_string(r), roomTypeName(r % 12));
        rooms->addRoom(room);
        for (int i = 0; i < kIOsPerRoom; ++i, ++n) {
            if (i < 50) {
                Params p = ioParams("input_" + std::to_string(inputNo++), "WIDigitalBP", n);
                inputs.push_back(rooms->createInput(p, room));
            } else if (i < 95) {
                Params p = ioParams("output_" + std::to_string(outputNo++), "WODigital", n);
                outputs.push_back(rooms->createOutput(p, room));
            } else {
                Params p = ioParams("intern_" + std::to_string(internNo++), "InternalInt", n);
                IOBase *io = rooms->createInput(p, room);
                inputs.push_back(io);
                outputs.push_back(io);
            }
        }
    }

    // Rules: each with one or two standard conditions, one or two standard actions,
    // and now and then a variable value naming another IO.
    std::uniform_int_distribution<std::size_t> pickIn(0, inputs.size() - 1);
    std::uniform_int_distribution<std::size_t> pickOut(0, outputs.size() - 1);
    for (int i = 0; i < kRules; ++i) {
        Params p;
        p.add("name", "Rule " + std::to_string(i));
        p.add("type", "Group " + std::to_string(i % 50));
        auto *rule = new Rule(p);
        for (int c = 0; c < 1 + i % 2; ++c) {
            auto *cond = new Condition(Condition::Standard);
            IOBase *in = inputs[pickIn(rng)];
            cond->addInput(in);
            cond->values.add(in->params().get("id"), "true");
            cond->operators.add(in->params().get("id"), "==");
            if (i % 7 == 0)
                cond->valueVars.add(in->params().get("id"), inputs[pickIn(rng)]->params().get("id"));
            rule->addCondition(cond);
        }
        for (int a = 0; a < 1 + (i / 2) % 2; ++a) {
            auto *act = new Action(Action::Standard);
            IOBase *out = outputs[pickOut(rng)];
            act->addOutput(out);
            act->values.add(out->params().get("id"), "on");
            rule->addAction(act);
        }
        rules->add(rule);
    }
    return project;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    RoomList *rooms = RoomList::instance();
    RuleList *rules = RuleList::instance();

    const auto buildStart = Clock::now();
    Project project = buildProject();
    const double buildMs = msSince(buildStart);
    std::vector<IOBase *> &inputs = project.inputs;
    std::vector<IOBase *> &outputs = project.outputs;
    const int inputNo = project.inputNo, outputNo = project.outputNo, n = project.n;

    std::printf("Project: %d rooms, %d inputs, %d outputs (%d IOs), %d rules; built in %.1f ms\n",
                rooms->roomCount(), rooms->inputCount(), rooms->outputCount(), n, rules->count(), buildMs);
    std::printf("%-52s %10s\n", "operation (worst of the runs)", "time");

    // Lookups: the last IO of the project and an identifier nobody has walk everything.
    const std::string lastInput = "input_" + std::to_string(inputNo - 1);
    const std::string lastOutput = "output_" + std::to_string(outputNo - 1);
    IOBase *found = nullptr;
    Figure f = timeRepeated(50, [&] { found = rooms->findInput(lastInput); });
    if (!found)
        return 2;
    report("findInput, last input of the project", f.worst, 1.0);
    f = timeRepeated(50, [&] { found = rooms->findOutput(lastOutput); });
    if (!found)
        return 2;
    report("findOutput, last output of the project", f.worst, 1.0);
    f = timeRepeated(50, [&] { found = rooms->findInput("input_missing"); });
    report("findInput, identifier nobody has", f.worst, 1.0);
    f = timeRepeated(50, [&] { found = rooms->findDevice("device_missing"); });
    report("findDevice, identifier nobody has", f.worst, 1.0);
    f = timeRepeated(50, [&] { found = rooms->inputAt(rooms->inputCount() - 1); });
    report("inputAt, last global index", f.worst, 1.0);
    Rule *rule = nullptr;
    f = timeRepeated(50, [&] { rule = rules->findRule("Group 49", "Rule 9999"); });
    report("RuleList::findRule, last rule", f.worst, 1.0);

    // A new IO in the full project: the identifier generator walks every IO once.
    f = timeRepeated(10, [&] { (void)rooms->makeUniqueId("input_"); });
    report("makeUniqueId(\"input_\")", f.worst, 10.0);
    {
        // A host is given so that the benchmark never opens the user's settings.
        Params p;
        p.add("host", "10.0.0.123");
        const auto start = Clock::now();
        rooms->createInput(p, rooms->getRoom(0));
        report("createInput without an identifier", msSince(start), 10.0);
    }

    // Deleting one IO with the rules that use it; the worst of several IOs.
    {
        std::vector<double> samples;
        int rulesBefore = rules->count();
        for (int i = 0; i < 20; ++i) {
            IOBase *victim = inputs[(i * 997 + 500) % inputs.size()];
            if (victim->kind == IOBase::BothKind || !rooms->roomOfInput(victim))
                continue;
            const auto start = Clock::now();
            rooms->deleteInput(victim);
            samples.push_back(msSince(start));
        }
        std::sort(samples.begin(), samples.end());
        report("deleteInput with the rules using it", samples.back(), 10.0);
        std::printf("  (%zu IOs deleted, %d rules went with them)\n", samples.size(), rulesBefore - rules->count());
        inputs.clear(); // some are gone; not used below
        outputs.clear();
    }

    // Cloning a rule (and adding the clone to the list).
    f = timeRepeated(50, [&] {
        Rule *copy = rules->get(rules->count() / 2)->clone();
        rules->add(copy);
    });
    report("Rule::clone + RuleList::add", f.worst, 10.0);

    // Deleting a room of 100 IOs with the rules that use them.
    {
        const int index = rooms->roomCount() / 2;
        const std::size_t ios = rooms->getRoom(index)->inputs.size() + rooms->getRoom(index)->outputs.size();
        const int rulesBefore = rules->count();
        const auto start = Clock::now();
        rooms->removeRoomAt(index);
        report("removeRoomAt, a room of 100 IOs", msSince(start), 100.0);
        std::printf("  (%zu list entries, %d rules went with them)\n", ios, rulesBefore - rules->count());
    }

    const double peakMiB = peakRssKiB() / 1024.0;
    const bool memOk = peakMiB < 200.0;
    g_failures += memOk ? 0 : 1;
    std::printf("%-52s %10.1f MiB  (target < 200 MiB) %s\n", "peak memory of the process (getrusage)", peakMiB,
                memOk ? "ok" : "MISSED");

    // Closing the project: rules first, as opening another project does.
    {
        const auto start = Clock::now();
        rules->clear();
        rooms->clear();
        std::printf("%-52s %10.3f ms\n", "clearing the project (rules, then rooms)", msSince(start));
    }
    // At exit the room list goes first, with every rule still there.
    {
        buildProject();
        const auto start = Clock::now();
        rooms->clear();
        const double roomsMs = msSince(start);
        std::printf("%-52s %10.3f ms  (%d rules left)\n", "clearing the rooms with the rules present", roomsMs,
                    rules->count());
        rules->clear();
    }
    return g_failures == 0 ? 0 : 1;
}

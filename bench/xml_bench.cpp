// Saves and reads back a generated project of 200 rooms, 20,000 IOs and 10,000
// rules (or of the number of IOs given as the argument, in rooms of 100 and with
// half as many rules), and compares the io.xml load with a bare QXmlStreamReader pass over the
// same file in the same process. Times are the CPU time of this thread, medians
// of several runs; the load's ratio is the median of each run's load over the
// faster bare pass of that run. Each figure is printed beside its goal, with
// "missed" where the goal is missed. Peak memory is the process's peak resident
// size.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "model/iobase.h"
#include "model/ioxml.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "model/rule.h"
#include "model/rulelist.h"
#include "model/rulesxml.h"

using namespace Havrel;

namespace {

constexpr int iosPerRoom = 100;
int roomCount = 200; // 20,000 IOs
int ruleCount = 10000;
// More runs for a smaller project, whose times are short.
int runs = 5;

// Goals.
constexpr double loadRatioGoal = 1.5;    // io.xml load / bare reader pass
constexpr double loadSaveGoalMs = 600.0; // load and save of both files
// Not above the peak of this program when the files were read whole and written
// through a buffer (112 MiB).
constexpr long peakGoalKiB = 112 * 1024;

std::string num(int n)
{
    return std::to_string(n);
}

void buildProject()
{
    RoomList *rooms = RoomList::instance();
    int in = 0;
    int out = 0;
    int internal = 0;
    for (int r = 0; r < roomCount; ++r) {
        auto *room = new Room("Room " + num(r), "salon");
        room->hits = r;
        rooms->addRoom(room);
        for (int i = 0; i < iosPerRoom; ++i) {
            Params p;
            p.add("name", "IO " + num(r) + "." + num(i));
            switch (i % 10) {
            case 0: {
                p.add("type", "InPlageHoraire");
                p.add("id", "input_" + num(in++));
                IOBase *io = rooms->createInput(p, room);
                for (int day = 0; day < 7; ++day) {
                    TimeRange range;
                    range.start_hour = "7";
                    range.end_hour = "9";
                    range.end_type = 2;
                    io->weekdayRanges[day].push_back(range);
                }
                io->months = 0x0F0F;
                break;
            }
            case 1:
            case 2:
            case 3:
                p.add("type", "WIDigitalBP");
                p.add("id", "input_" + num(in++));
                p.add("host", "10.0.0." + num(r % 250));
                p.add("var", num(i));
                p.add("port", "502");
                p.add("visible", "true");
                rooms->createInput(p, room);
                break;
            case 4:
                p.add("type", "InternalBool");
                p.add("id", "intern_" + num(internal++));
                p.add("save", "true");
                rooms->createInput(p, room);
                break;
            case 5:
                p.add("type", "Axis");
                p.add("iid", "input_" + num(in++));
                p.add("oid", "output_" + num(out++));
                p.add("id", p.get("iid") + "_" + p.get("oid"));
                p.add("host", "10.1.0." + num(i));
                p.add("model", "1");
                rooms->createCamera(p, room);
                break;
            default:
                p.add("type", "WODigital");
                p.add("id", "output_" + num(out++));
                p.add("host", "10.0.0." + num(r % 250));
                p.add("var", num(i));
                p.add("port", "502");
                p.add("visible", "true");
                rooms->createOutput(p, room);
                break;
            }
        }
    }

    // Each rule: a standard condition on one input (and on a second one for every
    // other rule), an output condition for every fifth, a standard action, and a
    // script or a mail for every tenth.
    RuleList *rules = RuleList::instance();
    const int inputs = rooms->inputCount();
    const int outputs = rooms->outputCount();
    for (int k = 0; k < ruleCount; ++k) {
        Params p;
        p.add("name", "Rule " + num(k));
        p.add("type", "Group " + num(k % 50));
        auto *rule = new Rule(p);
        auto *condition = new Condition(Condition::Standard);
        for (int n = 0; n < (k % 2 ? 2 : 1); ++n) {
            IOBase *input = rooms->inputAt((k * 7 + n * 31) % inputs);
            condition->addInput(input);
            condition->values.add(input->param("id"), "true");
            condition->operators.add(input->param("id"), "==");
        }
        rule->addCondition(condition);
        if (k % 5 == 0) {
            auto *outputCondition = new Condition(Condition::Output);
            outputCondition->output = rooms->outputAt((k * 3) % outputs);
            outputCondition->outputOperator = "==";
            outputCondition->outputValue = "false";
            rule->addCondition(outputCondition);
        }
        auto *action = new Action(Action::Standard);
        IOBase *output = rooms->outputAt((k * 13) % outputs);
        action->addOutput(output);
        action->values.add(output->param("id"), "toggle");
        rule->addAction(action);
        if (k % 10 == 0) {
            auto *script = new Action(Action::Script);
            script->script = "local v = havrel:getInputValue(\"input_1\")\nif v then\n  return true\nend\n";
            rule->addAction(script);
        } else if (k % 10 == 5) {
            auto *mail = new Action(Action::Mail);
            mail->mailSender = "house@example.org";
            mail->mailRecipients = "owner@example.org";
            mail->mailSubject = "Rule " + num(k);
            mail->message = "Rule " + num(k) + " ran.\nSee the camera.";
            rule->addAction(mail);
        }
        rules->add(rule);
    }
}

void clearProject()
{
    RuleList::instance()->clear();
    RoomList::instance()->clear();
}

double threadMs()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const std::size_t n = times.size();
    return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

// Peak resident size of the process so far (VmHWM), in KiB.
long peakKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

bool sameFile(const QString &a, const QString &b)
{
    QFile fa(a), fb(b);
    return fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly) && fa.readAll() == fb.readAll();
}

qint64 walk(QXmlStreamReader &reader)
{
    qint64 tokens = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        ++tokens;
    }
    if (reader.hasError())
        std::fprintf(stderr, "bare pass error: %s\n", qPrintable(reader.errorString()));
    return tokens;
}

// The two ways a bare reader can take the same bytes: the file read whole first,
// or the reader on the open file.
qint64 barePassWhole(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray data = file.readAll();
    QXmlStreamReader reader(data);
    return walk(reader);
}

qint64 barePassStreamed(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&file);
    return walk(reader);
}

void row(const char *what, double value, const char *unit, const char *goal, bool met)
{
    std::printf("%-32s %9.*f %-4s %-18s %s\n", what, *unit == 'x' ? 2 : 0, value, unit, goal,
                met ? "ok" : "missed");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1) {
        const int ios = std::max(iosPerRoom, std::atoi(argv[1]));
        roomCount = ios / iosPerRoom;
        ruleCount = roomCount * iosPerRoom / 2;
        runs = std::max(5, 100000 / (roomCount * iosPerRoom));
    }
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QString io = dir.filePath("io.xml");
    const QString rules = dir.filePath("rules.xml");

    buildProject();
    std::printf("project: %d rooms, %d input entries, %d output entries, %d rules\n",
                RoomList::instance()->roomCount(), RoomList::instance()->inputCount(),
                RoomList::instance()->outputCount(), RuleList::instance()->count());

    std::vector<double> saveTimes, loadIoTimes, loadRulesTimes, totalTimes, bareWholeTimes, bareStreamedTimes, ratios;
    QString error;
    qint64 tokens = 0;
    for (int run = 0; run < runs; ++run) {
        double start = threadMs();
        if (!saveProject(folder, &error)) {
            std::fprintf(stderr, "save failed: %s\n", qPrintable(error));
            return 1;
        }
        const double save = threadMs() - start;
        clearProject();

        // The references right before the load, so that both see the same machine.
        start = threadMs();
        tokens = barePassWhole(io);
        const double bareWhole = threadMs() - start;
        start = threadMs();
        barePassStreamed(io);
        const double bareStreamed = threadMs() - start;

        start = threadMs();
        if (!loadIOXml(io)) {
            std::fprintf(stderr, "io.xml load failed\n");
            return 1;
        }
        const double loadIo = threadMs() - start;
        start = threadMs();
        if (!loadRulesXml(rules)) {
            std::fprintf(stderr, "rules.xml load failed\n");
            return 1;
        }
        const double loadRules = threadMs() - start;

        bareWholeTimes.push_back(bareWhole);
        bareStreamedTimes.push_back(bareStreamed);
        // The faster way of the two is the reference, so that neither flatters the load.
        ratios.push_back(loadIo / std::min(bareWhole, bareStreamed));
        saveTimes.push_back(save);
        loadIoTimes.push_back(loadIo);
        loadRulesTimes.push_back(loadRules);
        totalTimes.push_back(save + loadIo + loadRules);
    }

    // The loaded project writes back the same bytes.
    QTemporaryDir again;
    saveProject(again.path());
    const bool identical = sameFile(io, again.filePath("io.xml")) && sameFile(rules, again.filePath("rules.xml"));

    // The same io.xml as an installer might write it by hand: no identifiers, so
    // the load draws every one of them.
    const QString bareIds = dir.filePath("io_noids.xml");
    {
        QFile in(io);
        in.open(QIODevice::ReadOnly);
        QString text = QString::fromUtf8(in.readAll());
        text.remove(QRegularExpression(QStringLiteral(" (id|iid|oid)=\"[^\"]*\"")));
        QFile out(bareIds);
        out.open(QIODevice::WriteOnly);
        out.write(text.toUtf8());
    }
    std::vector<double> noIdTimes;
    int drawn = 0;
    for (int run = 0; run < 3; ++run) {
        clearProject();
        const double start = threadMs();
        if (!loadIOXml(bareIds)) {
            std::fprintf(stderr, "io.xml without ids: load failed\n");
            return 1;
        }
        noIdTimes.push_back(threadMs() - start);
        drawn = RoomList::instance()->inputCount() + RoomList::instance()->outputCount();
    }

    const double ratio = median(ratios);
    const double total = median(totalTimes);
    const long peak = peakKiB();
    char goal[64];

    std::printf("files: io.xml %lld bytes, rules.xml %lld bytes, %lld tokens in io.xml\n",
                static_cast<long long>(QFileInfo(io).size()), static_cast<long long>(QFileInfo(rules).size()),
                static_cast<long long>(tokens));
    std::printf("thread CPU time, median of %d runs\n", runs);
    std::printf("save io.xml + rules.xml:         %9.1f ms\n", median(saveTimes));
    std::printf("load io.xml:                     %9.1f ms\n", median(loadIoTimes));
    std::printf("load rules.xml:                  %9.1f ms\n", median(loadRulesTimes));
    std::printf("bare pass, file read whole:      %9.1f ms\n", median(bareWholeTimes));
    std::printf("bare pass, reader on the file:   %9.1f ms\n", median(bareStreamedTimes));
    std::printf("load io.xml without ids:         %9.1f ms (%d entries drawn, median of 3)\n", median(noIdTimes),
                drawn);
    std::printf("%-32s %9s %-4s %-18s %s\n", "", "", "", "goal", "");
    std::snprintf(goal, sizeof goal, "<= %.1fx", loadRatioGoal);
    row("io.xml load / bare pass:", ratio, "x", goal, ratio <= loadRatioGoal);
    std::snprintf(goal, sizeof goal, "<= %.0f ms", loadSaveGoalMs);
    row("load + save of both files:", total, "ms", goal, total <= loadSaveGoalMs);
    std::snprintf(goal, sizeof goal, "<= %ld KiB", peakGoalKiB);
    row("peak memory:", static_cast<double>(peak), "KiB", goal, peak <= peakGoalKiB);
    std::printf("%-32s %9s %-4s %-18s %s\n", "second save identical:", identical ? "yes" : "NO", "", "yes",
                identical ? "ok" : "missed");
    clearProject();
    return identical ? 0 : 1;
}

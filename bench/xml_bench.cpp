// Writes and reads back a generated project of 200 rooms, 20,000 IOs and 10,000
// rules, and compares the io.xml load with a bare QXmlStreamReader pass over the
// same file. Prints the times (best of several runs) and the peak memory.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <sys/resource.h>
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

constexpr int roomCount = 200;
constexpr int iosPerRoom = 100; // 20,000 IOs
constexpr int ruleCount = 10000;
constexpr int runs = 5;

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

    RuleList *rules = RuleList::instance();
    const int inputs = rooms->inputCount();
    const int outputs = rooms->outputCount();
    for (int k = 0; k < ruleCount; ++k) {
        Params p;
        p.add("name", "Rule " + num(k));
        p.add("type", "Group " + num(k % 50));
        auto *rule = new Rule(p);
        auto *condition = new Condition(Condition::Standard);
        IOBase *input = rooms->inputAt((k * 7) % inputs);
        condition->addInput(input);
        condition->values.add(input->param("id"), "true");
        condition->operators.add(input->param("id"), "==");
        rule->addCondition(condition);
        auto *action = new Action(Action::Standard);
        IOBase *output = rooms->outputAt((k * 13) % outputs);
        action->addOutput(output);
        action->values.add(output->param("id"), "toggle");
        rule->addAction(action);
        if (k % 10 == 0) {
            auto *script = new Action(Action::Script);
            script->script = "local v = havrel:getInputValue(\"input_1\")\nif v then\n  return true\nend\n";
            rule->addAction(script);
        }
        rules->add(rule);
    }
}

void clearProject()
{
    RuleList::instance()->clear();
    RoomList::instance()->clear();
}

double bestOf(const std::vector<double> &times)
{
    return *std::min_element(times.begin(), times.end());
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

long peakKiB()
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

bool sameFile(const QString &a, const QString &b)
{
    QFile fa(a), fb(b);
    return fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly) && fa.readAll() == fb.readAll();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString io = dir.filePath("io.xml");
    const QString rules = dir.filePath("rules.xml");

    buildProject();
    std::printf("project: %d rooms, %d input entries, %d output entries, %d rules\n",
                RoomList::instance()->roomCount(), RoomList::instance()->inputCount(),
                RoomList::instance()->outputCount(), RuleList::instance()->count());
    const long peakAfterBuild = peakKiB();

    QElapsedTimer timer;
    std::vector<double> saveTimes, loadIoTimes, loadRulesTimes, bareTimes;
    QString error;
    for (int run = 0; run < runs; ++run) {
        timer.start();
        if (!saveIOXml(io, &error) || !saveRulesXml(rules, &error)) {
            std::fprintf(stderr, "save failed: %s\n", qPrintable(error));
            return 1;
        }
        saveTimes.push_back(timer.nsecsElapsed() / 1e6);

        clearProject();
        timer.start();
        if (!loadIOXml(io)) {
            std::fprintf(stderr, "io.xml load failed\n");
            return 1;
        }
        loadIoTimes.push_back(timer.nsecsElapsed() / 1e6);
        timer.start();
        if (!loadRulesXml(rules)) {
            std::fprintf(stderr, "rules.xml load failed\n");
            return 1;
        }
        loadRulesTimes.push_back(timer.nsecsElapsed() / 1e6);
    }

    // The loaded project writes back the same bytes.
    const QString io2 = dir.filePath("io2.xml");
    const QString rules2 = dir.filePath("rules2.xml");
    saveIOXml(io2);
    saveRulesXml(rules2);
    const bool identical = sameFile(io, io2) && sameFile(rules, rules2);

    // A bare reader pass over the same io.xml: read the file, walk every token.
    qint64 tokens = 0;
    for (int run = 0; run < runs; ++run) {
        timer.start();
        QFile file(io);
        file.open(QIODevice::ReadOnly);
        const QByteArray data = file.readAll();
        QXmlStreamReader reader(data);
        tokens = 0;
        while (!reader.atEnd()) {
            reader.readNext();
            ++tokens;
        }
        bareTimes.push_back(timer.nsecsElapsed() / 1e6);
        if (reader.hasError())
            std::fprintf(stderr, "bare pass error: %s\n", qPrintable(reader.errorString()));
    }

    // The same io.xml as an installer might write it by hand: no identifiers, so
    // the load draws every one of them.
    const QString bare_ids = dir.filePath("io_noids.xml");
    {
        QFile in(io);
        in.open(QIODevice::ReadOnly);
        QString text = QString::fromUtf8(in.readAll());
        text.remove(QRegularExpression(QStringLiteral(" (id|iid|oid)=\"[^\"]*\"")));
        QFile out(bare_ids);
        out.open(QIODevice::WriteOnly);
        out.write(text.toUtf8());
    }
    std::vector<double> noIdTimes;
    int drawn = 0;
    for (int run = 0; run < 3; ++run) {
        clearProject();
        timer.start();
        if (!loadIOXml(bare_ids)) {
            std::fprintf(stderr, "io.xml without ids: load failed\n");
            return 1;
        }
        noIdTimes.push_back(timer.nsecsElapsed() / 1e6);
        drawn = RoomList::instance()->inputCount() + RoomList::instance()->outputCount();
    }

    const double save = bestOf(saveTimes);
    const double loadIo = bestOf(loadIoTimes);
    const double loadRules = bestOf(loadRulesTimes);
    const double bare = bestOf(bareTimes);
    std::printf("files: io.xml %lld bytes, rules.xml %lld bytes, %lld tokens in io.xml\n",
                static_cast<long long>(QFileInfo(io).size()), static_cast<long long>(QFileInfo(rules).size()),
                static_cast<long long>(tokens));
    std::printf("save io.xml + rules.xml:    best %8.1f ms   median %8.1f ms\n", save, median(saveTimes));
    std::printf("load io.xml:                best %8.1f ms   median %8.1f ms\n", loadIo, median(loadIoTimes));
    std::printf("load rules.xml:             best %8.1f ms   median %8.1f ms\n", loadRules, median(loadRulesTimes));
    std::printf("bare QXmlStreamReader pass: best %8.1f ms   median %8.1f ms\n", bare, median(bareTimes));
    std::printf("load + save:                best %8.1f ms (goal < 1000 ms)\n", save + loadIo + loadRules);
    std::printf("io.xml load / bare pass:    %.2fx (goal <= 3x)\n", loadIo / bare);
    std::printf("load io.xml without ids:    best %8.1f ms   median %8.1f ms (%d entries)\n", bestOf(noIdTimes),
                median(noIdTimes), drawn);
    std::printf("second save identical:      %s\n", identical ? "yes" : "NO");
    std::printf("peak memory: %ld KiB after building, %ld KiB at the end\n", peakAfterBuild, peakKiB());
    clearProject();
    return identical ? 0 : 1;
}

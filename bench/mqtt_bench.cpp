// Collects N retained Home Assistant sensor configs from a mosquitto on loopback the
// way the discovery dialog does (both filters, so every config arrives twice), and
// compares it with mosquitto_sub reading the same filters from the same broker in
// the same run. A 10 ms timer on the collecting thread shows how long the thread was
// held at a stretch. A bare socket reader that only counts bytes shows the broker's
// own delivery time. Each size runs calm, then loaded: busy loops that the bench
// starts beside whatever else the machine does. The growth from 10,000 to 20,000
// configs is judged apart, on pairs of calm collections of both sizes run back to
// back. Prints medians, ratios and goals; not a test.
//
// mqtt_bench [--sizes 10000,20000] [--runs 3] [--cases calm,loaded] [--load <busy loops, 6>]
//            [--pairs <growth pairs, 9>] [--slice-ms <the client's read slice>]
//            [--receive-buffer <bytes, 0: the system's>]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "mqtt/core/homeassistantdiscovery.h"
#include "mqtt/core/mqttlistener.h"
#include "mqtt/core/mqttpacket.h"
#include "tests/peers/mosquittorunner.h"

namespace {

const QString kPrefix = QStringLiteral("homeassistant");
constexpr int kTickMs = 10;
constexpr int kDefaultSlice = -2; // the client's own
constexpr int kDefaultSize = -1;  // the client's own receive buffer
constexpr qint64 kQuietLimitMs = 3000; // no delivery for this long: the rest was dropped

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

QString runsText(const std::vector<double> &values, int decimals = 1)
{
    QStringList parts;
    for (double v : values)
        parts << QString::number(v, 'f', decimals);
    return parts.join(QLatin1Char(' '));
}

QByteArray configPayload(int i)
{
    const QByteArray n = QByteArray::number(i);
    const QByteArray node = QByteArray::number(i / 8);
    return "{\"name\":\"Temperature " + n + "\",\"uniq_id\":\"bench_temp_" + n
           + "\",\"stat_t\":\"bench/node" + node + "/temp" + n
           + "/state\",\"unit_of_meas\":\"\xc2\xb0" "C\",\"dev_cla\":\"temperature\",\"stat_cla\":\"measurement\","
             "\"val_tpl\":\"{{ value_json.temperature }}\",\"avty_t\":\"bench/node" + node
           + "/status\",\"dev\":{\"ids\":[\"bench_node_" + node + "\"],\"name\":\"Node " + node
           + "\",\"mf\":\"Bench\",\"mdl\":\"T1\",\"sw\":\"1.0\"}}";
}

QString configTopic(int i)
{
    return QStringLiteral("%1/sensor/node%2/temp%3/config").arg(kPrefix).arg(i / 8).arg(i);
}

QByteArray publishPacket(const QString &topic, const QByteArray &payload)
{
    const QByteArray name = topic.toUtf8();
    QByteArray body;
    body.append(static_cast<char>(name.size() >> 8));
    body.append(static_cast<char>(name.size() & 0xff));
    body.append(name);
    body.append(payload);
    return buildMqttPacket(0x31, body); // PUBLISH, QoS 0, retained
}

// Connects a bare MQTT client and waits for the broker's CONNACK; what arrived
// after it is left in rest.
bool connectBare(QTcpSocket &socket, quint16 port, const QString &clientId, QByteArray *rest)
{
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(5000))
        return false;
    MqttConnectOptions options;
    options.clientId = clientId;
    socket.write(buildConnect(options));
    QByteArray connack;
    while (connack.size() < 4 && socket.waitForReadyRead(5000))
        connack += socket.readAll();
    if (!connack.startsWith(QByteArray("\x20\x02\x00\x00", 4)))
        return false;
    *rest = connack.mid(4);
    return true;
}

// Publishes the configs over one connection and waits for the broker's PINGRESP,
// which it sends only after it has stored every PUBLISH before it.
bool publishConfigs(quint16 port, int count)
{
    QTcpSocket socket;
    QByteArray reply;
    if (!connectBare(socket, port, QStringLiteral("bench-publisher"), &reply))
        return false;
    auto waitFor = [&socket, &reply](const QByteArray &bytes) {
        QElapsedTimer waited;
        waited.start();
        while (!reply.contains(bytes) && waited.elapsed() < 60000) {
            if (socket.bytesAvailable() > 0 || socket.waitForReadyRead(1000))
                reply += socket.readAll();
            if (socket.state() != QAbstractSocket::ConnectedState)
                return false;
        }
        return reply.contains(bytes);
    };
    QByteArray batch;
    for (int i = 0; i < count; ++i) {
        batch += publishPacket(configTopic(i), configPayload(i));
        if (batch.size() > (1 << 20) || i == count - 1) {
            socket.write(batch);
            batch.clear();
            while (socket.bytesToWrite() > 0)
                if (!socket.waitForBytesWritten(30000))
                    return false;
        }
    }
    socket.write(buildPingReq());
    const bool done = waitFor(QByteArray("\xd0\x00", 2));
    socket.write(buildDisconnect());
    socket.waitForBytesWritten(1000);
    return done;
}

// Time to the last delivery, and how many arrived.
struct Reading
{
    double ms = -1;
    qint64 received = 0;
};

// mosquitto_sub prints one line per delivery into a file (a pipe that we read could
// slow it down); it ends at the full count, or is ended once nothing came for a while
// (the broker dropped the rest).
Reading timeMosquittoSub(quint16 port, int deliveries)
{
    Reading result;
    const QString program = QStandardPaths::findExecutable(QStringLiteral("mosquitto_sub"));
    QTemporaryDir dir;
    if (program.isEmpty() || !dir.isValid()) {
        std::fprintf(stderr, "mosquitto_sub is not installed (Debian package mosquitto-clients)\n");
        return result;
    }
    QStringList args{QStringLiteral("-h"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(port),
                     QStringLiteral("-C"), QString::number(deliveries)};
    for (const QString &filter : HomeAssistantDiscovery::topicFilters(kPrefix))
        args << QStringLiteral("-t") << filter;
    const QString output = dir.filePath(QStringLiteral("out"));
    QProcess sub;
    sub.setStandardOutputFile(output);
    QEventLoop loop;
    QElapsedTimer clock;
    qint64 lastNs = 0;
    qint64 lastSize = 0;
    QObject::connect(&sub, &QProcess::finished, &loop, [&] {
        lastNs = clock.nsecsElapsed();
        loop.quit();
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        const qint64 size = QFileInfo(output).size();
        if (size != lastSize) {
            lastSize = size;
            lastNs = clock.nsecsElapsed();
        } else if ((clock.nsecsElapsed() - lastNs) / 1000000 > kQuietLimitMs) {
            loop.quit();
        }
    });
    clock.start();
    poll.start(20);
    sub.start(program, args);
    if (!sub.waitForStarted(5000)) {
        std::fprintf(stderr, "mosquitto_sub did not start\n");
        return result;
    }
    loop.exec();
    if (sub.state() != QProcess::NotRunning) {
        QObject::disconnect(&sub, nullptr, &loop, nullptr);
        sub.kill();
        sub.waitForFinished(5000);
    }
    QFile lines(output);
    if (lines.open(QIODevice::ReadOnly))
        result.received = lines.readAll().count('\n');
    result.ms = lastNs / 1e6;
    return result;
}

// The broker's own delivery: a bare socket that subscribes the same filters and only
// counts bytes, from SUBSCRIBE to the last byte of the last delivery. Shows how the
// broker's sending of retained messages grows with their number.
Reading timeBrokerDelivery(quint16 port, int size)
{
    Reading result;
    qint64 expected = 6; // the SUBACK of two filters
    for (int i = 0; i < size; ++i)
        expected += 2 * publishPacket(configTopic(i), configPayload(i)).size();
    QTcpSocket socket;
    QByteArray early;
    if (!connectBare(socket, port, QStringLiteral("bench-counter"), &early))
        return result;
    QElapsedTimer clock;
    clock.start();
    socket.write(buildSubscribe(1, HomeAssistantDiscovery::topicFilters(kPrefix)));
    qint64 received = early.size();
    qint64 lastNs = 0;
    while (received < expected) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(static_cast<int>(kQuietLimitMs)))
            break; // nothing for a while: the broker dropped the rest
        received += socket.skip(socket.bytesAvailable());
        lastNs = clock.nsecsElapsed();
    }
    result.ms = lastNs / 1e6;
    result.received = received == expected ? 2 * size : -1;
    socket.write(buildDisconnect());
    socket.waitForBytesWritten(1000);
    return result;
}

// The discovery logic alone on the same messages, each twice as from the two filters.
double timeHandlingAlone(int size)
{
    QList<QPair<QString, QByteArray>> messages;
    for (int i = 0; i < size; ++i)
        messages << qMakePair(configTopic(i), configPayload(i));
    QElapsedTimer clock;
    clock.start();
    HomeAssistantDiscovery::State state(kPrefix);
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto &message : std::as_const(messages)) {
            // A copy, as each delivery brings its own payload.
            const QByteArray payload(message.second.constData(), message.second.size());
            HomeAssistantDiscovery::handleMessage(state, message.first, payload);
        }
    }
    return clock.nsecsElapsed() / 1e6;
}

struct Collection
{
    double ms = 0;        // start to the last delivery handled
    qint64 received = 0;
    double longestGapMs = 0; // between two ticks of the 10 ms timer
    double listMs = 0;    // the entity list handed to the dialog
    qsizetype entities = 0;
    QString error;
};

Collection collect(quint16 port, int deliveries, int sliceMs, int receiveBuffer)
{
    Collection result;
    HomeAssistantDiscovery::State state(kPrefix);
    MqttListener listener;
    if (sliceMs != kDefaultSlice)
        listener.client()->readSliceMs = sliceMs;
    if (receiveBuffer != kDefaultSize)
        listener.client()->receiveBufferBytes = receiveBuffer;
    QEventLoop loop;
    QElapsedTimer clock;
    qint64 lastMessageNs = 0;
    QObject::connect(&listener, &MqttListener::message, &loop,
                     [&](const QString &topic, const QByteArray &payload) {
                         HomeAssistantDiscovery::handleMessage(state, topic, payload);
                         lastMessageNs = clock.nsecsElapsed();
                         if (++result.received == deliveries)
                             loop.quit();
                     });
    QObject::connect(&listener, &MqttListener::finished, &loop, [&](const QString &error) {
        result.error = error;
        loop.quit();
    });
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    qint64 lastTickNs = 0;
    QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        result.longestGapMs = std::max(result.longestGapMs, (now - lastTickNs) / 1e6);
        lastTickNs = now;
        if ((now - lastMessageNs) / 1000000 > kQuietLimitMs)
            loop.quit();
    });
    MqttListener::BrokerInfo broker;
    broker.host = QStringLiteral("127.0.0.1");
    broker.port = port;
    clock.start();
    ticker.start(kTickMs);
    listener.start(broker, HomeAssistantDiscovery::topicFilters(kPrefix), 0, 5000);
    loop.exec();
    ticker.stop();
    result.ms = lastMessageNs / 1e6;
    listener.stop();

    QElapsedTimer listing;
    listing.start();
    result.entities = HomeAssistantDiscovery::entities(state).size();
    result.listMs = listing.nsecsElapsed() / 1e6;
    return result;
}

const char *verdict(bool ok)
{
    return ok ? "ok" : "missed";
}

// Busy loops for the loaded case, each ended with the case or after maxSeconds.
class BusyLoops
{
public:
    BusyLoops(int count, int maxSeconds)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(maxSeconds);
        for (int i = 0; i < count; ++i) {
            m_threads.emplace_back([this, deadline] {
                unsigned long long spins = 0;
                while (!m_stop.load(std::memory_order_relaxed)) {
                    if ((++spins & 0xfffff) == 0 && std::chrono::steady_clock::now() > deadline)
                        break;
                }
            });
        }
    }
    ~BusyLoops()
    {
        m_stop = true;
        for (std::thread &thread : m_threads)
            thread.join();
    }
    BusyLoops(const BusyLoops &) = delete;
    BusyLoops &operator=(const BusyLoops &) = delete;

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    QList<int> sizes{10000, 20000};
    int runs = 3;
    int sliceMs = kDefaultSlice;
    int receiveBuffer = kDefaultSize;
    QStringList cases{QStringLiteral("calm"), QStringLiteral("loaded")};
    int busyLoops = 6;
    int pairs = 9;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args.at(i) == QLatin1String("--sizes")) {
            sizes.clear();
            for (const QString &size : args.at(i + 1).split(QLatin1Char(',')))
                sizes << size.toInt();
        } else if (args.at(i) == QLatin1String("--runs")) {
            runs = std::max(1, args.at(i + 1).toInt());
        } else if (args.at(i) == QLatin1String("--slice-ms")) {
            sliceMs = args.at(i + 1).toInt();
        } else if (args.at(i) == QLatin1String("--cases")) {
            cases = args.at(i + 1).split(QLatin1Char(','));
        } else if (args.at(i) == QLatin1String("--receive-buffer")) {
            receiveBuffer = args.at(i + 1).toInt();
        } else if (args.at(i) == QLatin1String("--load")) {
            busyLoops = std::max(1, args.at(i + 1).toInt());
        } else if (args.at(i) == QLatin1String("--pairs")) {
            pairs = std::max(1, args.at(i + 1).toInt());
        }
    }

    bool allMet = true;
    // One broker per size, kept to the end for the growth pairs.
    std::map<int, std::unique_ptr<MosquittoRunner>> brokers;
    for (int size : std::as_const(sizes)) {
        auto &runner = brokers[size];
        runner = std::make_unique<MosquittoRunner>();
        MosquittoRunner &broker = *runner;
        QString error;
        if (!broker.start({}, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
        if (!publishConfigs(broker.port(), size)) {
            std::fprintf(stderr, "publishing %d configs failed\n", size);
            return 2;
        }
        const int deliveries = 2 * size;
        for (const QString &caseName : std::as_const(cases)) {
            const bool loaded = caseName == QLatin1String("loaded");
            std::vector<double> subTimes;
            qint64 subFewest = deliveries;
            std::vector<double> brokerTimes;
            std::vector<double> ourTimes;
            std::vector<double> listTimes;
            double longestGap = 0;
            qint64 fewestReceived = deliveries;
            QStringList pairs; // per run: collection / bare counter deliveries read
            int bareComplete = 0;
            int bothComplete = 0;
            // Side by side in each run, not a goal: the same collection with the system's
            // receive buffer instead of the client's.
            const bool compareBuffer = receiveBuffer == kDefaultSize;
            QStringList systemBufferReads;
            int systemBufferComplete = 0;
            const QString loadBefore = loadAverage();
            {
                // Bounded: a case of many runs still ends them after half an hour.
                std::unique_ptr<BusyLoops> load;
                if (loaded)
                    load = std::make_unique<BusyLoops>(busyLoops, 1800);
                for (int run = 0; run < runs; ++run) {
                    const Reading sub = timeMosquittoSub(broker.port(), deliveries);
                    if (sub.ms < 0)
                        return 2;
                    // Only runs in which it was sent everything make a reference.
                    if (sub.received == deliveries)
                        subTimes.push_back(sub.ms);
                    subFewest = std::min(subFewest, sub.received);
                    const Reading bare = timeBrokerDelivery(broker.port(), size);
                    if (bare.received == deliveries)
                        brokerTimes.push_back(bare.ms);
                    const Collection c = collect(broker.port(), deliveries, sliceMs, receiveBuffer);
                    if (!c.error.isEmpty()) {
                        std::fprintf(stderr, "collection failed: %s\n", qPrintable(c.error));
                        return 2;
                    }
                    // A short run ends early and lists fewer entities: no time of it counts.
                    if (c.received == deliveries) {
                        ourTimes.push_back(c.ms);
                        listTimes.push_back(c.listMs);
                    }
                    longestGap = std::max(longestGap, c.longestGapMs);
                    fewestReceived = std::min(fewestReceived, c.received);
                    if (bare.received == deliveries) {
                        ++bareComplete;
                        if (c.received == deliveries)
                            ++bothComplete;
                    }
                    pairs << QStringLiteral("%1/%2").arg(c.received).arg(bare.received == deliveries ? QStringLiteral("all")
                                                                                                       : QStringLiteral("short"));
                    if (compareBuffer) {
                        const Collection system = collect(broker.port(), deliveries, sliceMs, 0);
                        systemBufferReads << QString::number(system.received);
                        if (bare.received == deliveries && system.received == deliveries)
                            ++systemBufferComplete;
                    }
                }
            }
            const double sub = median(subTimes);
            const double ours = median(ourTimes);
            const bool oursComplete = !ourTimes.empty();
            // mosquitto_sub reads packet by packet: on a large burst the broker may drop part
            // of it, and such a run is no reference: the ratio is then not judged.
            const bool subComplete = !subTimes.empty();
            const bool ratioOk = subComplete && oursComplete && ours <= 2 * sub;
            const bool gapOk = longestGap <= 100;
            const bool listOk = oursComplete && median(listTimes) <= 100;
            // Wherever the broker's bare delivery arrived whole, the collection reads it whole.
            const bool readJudged = bareComplete > 0;
            const bool readAll = bothComplete == bareComplete;
            allMet = allMet && ratioOk && gapOk && listOk && readJudged && readAll;
            std::printf("%d retained configs, %d deliveries, %d runs, %s", size, deliveries, runs, qPrintable(caseName));
            if (loaded)
                std::printf(" (%d busy loops)", busyLoops);
            std::printf(", load average %s before, %s after\n", qPrintable(loadBefore), qPrintable(loadAverage()));
            if (subTimes.empty())
                std::printf("  mosquitto_sub            no run was sent everything\n");
            else
                std::printf("  mosquitto_sub            median %9.1f ms   (%s; runs sent everything)\n", sub,
                            qPrintable(runsText(subTimes)));
            if (brokerTimes.empty())
                std::printf("  broker delivery (bare)   no run was sent everything\n");
            else
                std::printf("  broker delivery (bare)   median %9.1f ms   (%s; runs sent everything)\n",
                            median(brokerTimes), qPrintable(runsText(brokerTimes)));
            if (oursComplete)
                std::printf("  collection               median %9.1f ms   (%s; %d of %d runs read everything)\n", ours,
                            qPrintable(runsText(ourTimes)), int(ourTimes.size()), runs);
            else
                std::printf("  collection               no run read everything\n");
            if (subComplete && oursComplete)
                std::printf("  collection / mosquitto_sub      %9.2fx     (goal <= 2x) %s\n", ours / sub, verdict(ratioOk));
            else
                std::printf("  collection / mosquitto_sub      (goal <= 2x) not judged: %s\n",
                            subComplete ? "no collection read everything" : "mosquitto_sub was sent everything in no run");
            std::printf("  longest 10 ms timer gap         %9.1f ms   (goal <= 100 ms) %s\n", longestGap, verdict(gapOk));
            if (oursComplete)
                std::printf("  entity list                     %9.1f ms   (goal <= 100 ms) %s\n", median(listTimes),
                            verdict(listOk));
            else
                std::printf("  entity list                     (goal <= 100 ms) not judged: no collection read everything\n");
            std::printf("  deliveries read (fewest of the runs): collection %lld, mosquitto_sub %lld, of %d\n",
                        static_cast<long long>(fewestReceived), static_cast<long long>(subFewest), deliveries);
            std::printf("  per run, collection read / bare counter: %s\n", qPrintable(pairs.join(QLatin1Char(' '))));
            if (readJudged)
                std::printf("  collection read all in %d of the %d runs the bare counter read all (goal: all) %s\n",
                            bothComplete, bareComplete, verdict(readAll));
            else
                std::printf("  the bare counter read all in no run (goal: the collection reads all where it does) "
                            "not judged\n");
            if (compareBuffer)
                std::printf("  for comparison, the system's receive buffer: %s; all in %d of the %d runs\n",
                            qPrintable(systemBufferReads.join(QLatin1Char(' '))), systemBufferComplete, bareComplete);
            if (!loaded)
                std::printf("  discovery logic alone, no network  %9.1f ms\n", timeHandlingAlone(size));
            std::fflush(stdout);
        }
    }
    // The growth is judged on pairs: a collection of each size back to back, the order
    // swapped from one pair to the next. A slower stretch of the machine (another
    // build starting) then lies on both sides of a pair and drops out of its ratio, and
    // the median of the ratios leaves out the pairs that a burst of load hit on one
    // side only. Only pairs in which both collections read every delivery count.
    const bool growthAsked = sizes.contains(10000) && sizes.contains(20000) && cases.contains(QLatin1String("calm"));
    if (!growthAsked) {
        std::printf("20000 / 10000 collection time, calm   (goal <= 2.2x) not judged: sizes 10000 and 20000 not both run "
                    "calm\n");
        return allMet ? 0 : 1;
    }
    std::vector<double> ratios;
    std::vector<double> brokerRatios;
    std::vector<double> small;
    std::vector<double> large;
    int incomplete = 0;
    const QString loadBefore = loadAverage();
    for (int pair = 0; pair < pairs; ++pair) {
        QHash<int, Collection> collected;
        QHash<int, Reading> delivered;
        const QList<int> order = pair % 2 == 0 ? QList<int>{10000, 20000} : QList<int>{20000, 10000};
        for (int size : order)
            collected.insert(size, collect(brokers.at(size)->port(), 2 * size, sliceMs, receiveBuffer));
        for (int size : order)
            delivered.insert(size, timeBrokerDelivery(brokers.at(size)->port(), size));
        const Collection c10 = collected.value(10000);
        const Collection c20 = collected.value(20000);
        if (!c10.error.isEmpty() || !c20.error.isEmpty() || c10.received != 20000 || c20.received != 40000) {
            ++incomplete;
            continue;
        }
        small.push_back(c10.ms);
        large.push_back(c20.ms);
        ratios.push_back(c20.ms / c10.ms);
        if (delivered[10000].received == 20000 && delivered[20000].received == 40000)
            brokerRatios.push_back(delivered[20000].ms / delivered[10000].ms);
    }
    std::printf("growth, %d pairs of calm collections of 10000 and 20000 configs, load average %s before, %s after\n",
                pairs, qPrintable(loadBefore), qPrintable(loadAverage()));
    if (ratios.empty()) {
        allMet = false;
        std::printf("20000 / 10000 collection time, calm   (goal <= 2.2x) not judged: no pair read every delivery\n");
        return 1;
    }
    std::vector<double> sortedRatios = ratios;
    std::sort(sortedRatios.begin(), sortedRatios.end());
    std::printf("  collection 10000           (%s ms)\n", qPrintable(runsText(small)));
    std::printf("  collection 20000           (%s ms)\n", qPrintable(runsText(large)));
    std::printf("  per pair, 20000 / 10000    (%s; %d of %d pairs read every delivery)\n",
                qPrintable(runsText(sortedRatios, 2)), int(ratios.size()), pairs);
    const double growth = median(ratios);
    const bool ok = growth <= 2.2;
    allMet = allMet && ok;
    std::printf("20000 / 10000 collection time, calm, median of the pairs   %6.2fx     (goal <= 2.2x) %s\n", growth,
                verdict(ok));
    // For reading only, not goals: the other statistics, and how much of the growth is
    // the broker's own.
    const double smallest = *std::min_element(small.begin(), small.end());
    const double largest = *std::min_element(large.begin(), large.end());
    std::printf("  for comparison: fastest 20000 / fastest 10000 %6.2fx, median / median %6.2fx\n", largest / smallest,
                median(large) / median(small));
    if (!brokerRatios.empty()) {
        const double brokerGrowth = median(brokerRatios);
        std::printf("20000 / 10000 broker delivery (bare), median of the pairs  %6.2fx\n", brokerGrowth);
        std::printf("collection growth / broker growth    %6.2fx\n", growth / brokerGrowth);
    }
    if (incomplete > 0)
        std::printf("  %d pairs left out: a collection did not read every delivery\n", incomplete);
    return allMet ? 0 : 1;
}

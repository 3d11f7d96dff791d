#include <QtTest>

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/idindex.h"
#include "model/iobase.h"

using namespace Havrel;

namespace {

// The slot the index starts a key's probe at in its first table of 16: the tests
// pick keys by it to meet where they choose, the end of the table included.
int homeSlot(const std::string &key)
{
    return int((static_cast<std::size_t>(Params::hashText(key)) * 0x9E3779B97F4A7C15ull) >> 60);
}

// A key not used yet whose probe starts at the slot.
std::string keyAt(int slot, std::set<std::string> &used)
{
    for (int n = 0;; ++n) {
        std::string key = "io_" + std::to_string(n);
        if (homeSlot(key) == slot && used.insert(key).second)
            return key;
    }
}

// Two keys with one hash, so that only their texts tell them apart.
std::pair<std::string, std::string> hashTwins()
{
    std::unordered_map<std::uint32_t, std::string> seen;
    for (int n = 0;; ++n) {
        std::string key = "id_" + std::to_string(n);
        const auto [it, added] = seen.emplace(Params::hashText(key), key);
        if (!added)
            return {it->second, key};
    }
}

std::unique_ptr<IOBase> ioWithId(const std::string &id)
{
    Params params;
    params.add("id", id);
    return std::make_unique<IOBase>(std::move(params), "test", IOBase::BoolValue, IOBase::InputKind, "");
}

} // namespace

class TestIdIndex : public QObject
{
    Q_OBJECT

private slots:
    void findsWhatWasFiled_data()
    {
        // homes: where the filed keys start their probe, in the order filed;
        // missing: the same for keys looked up but never filed.
        QTest::addColumn<bool>("twins");
        QTest::addColumn<QList<int>>("homes");
        QTest::addColumn<QList<int>>("missing");
        QTest::newRow("collisions") << true << QList<int>{5, 5, 5, 6} << QList<int>{5, 6, 7};
        QTest::newRow("wrapping at the end") << false << QList<int>{15, 15, 15, 0, 14} << QList<int>{15, 14, 0, 1};
        // Eight in sixteen slots is as full as the table gets before it grows.
        QTest::newRow("nearly full") << false << QList<int>{15, 15, 0, 1, 7, 7, 7, 8} << QList<int>{15, 0, 7, 2};
    }

    void findsWhatWasFiled()
    {
        QFETCH(bool, twins);
        QFETCH(QList<int>, homes);
        QFETCH(QList<int>, missing);
        std::set<std::string> used;
        std::vector<std::string> wanted;
        if (twins) {
            const auto [a, b] = hashTwins();
            wanted = {a, b};
            used = {a, b};
        }
        for (int slot : homes)
            wanted.push_back(keyAt(slot, used));
        std::vector<std::string> absent;
        for (int slot : missing)
            absent.push_back(keyAt(slot, used));

        IdIndex index;
        std::vector<std::string> keys;
        std::vector<std::unique_ptr<IOBase>> ios;
        const auto file = [&](const std::string &key) {
            keys.push_back(key);
            ios.push_back(ioWithId(key));
            index.add(ios.back().get(), ios.back()->params(), Params::HotId);
        };
        for (const std::string &key : wanted)
            file(key);
        // A later IO under a filed identifier changes nothing: the first wins.
        const std::unique_ptr<IOBase> late = ioWithId(keys.front());
        index.add(late.get(), late->params(), Params::HotId);

        const auto check = [&] {
            for (std::size_t i = 0; i < ios.size(); ++i)
                QVERIFY2(index.find(keys[i]) == ios[i].get(), keys[i].c_str());
            for (const std::string &key : absent)
                QVERIFY2(!index.find(key), key.c_str());
            QVERIFY(!index.find(std::string()));
        };
        check();
        if (QTest::currentTestFailed())
            return;
        // Growing files every entry anew: one the probe put outside the table is lost.
        for (int n = 0; n < 40; ++n)
            file(keyAt(n % 16, used));
        check();
    }
};

QTEST_GUILESS_MAIN(TestIdIndex)
#include "tst_idindex.moc"

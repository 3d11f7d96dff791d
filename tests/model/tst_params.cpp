/*
 * Checks a map of text keys to text values: what lookups return for absent and empty entries, the
 * order of its keys, its text dump and its word splitter. Every test fills a Params of its own, so
 * the tests share no state. Values go in through add or parse and are read back by key, by
 * position or through a quick lookup for a few frequent keys, and these ways have to agree after
 * an overwrite, removal, copy or move.
 */
#include <QtTest>

#include "model/params.h"

class TestParams : public QObject
{
    Q_OBJECT
private slots:
    void readingNeverInserts()
    {
        Params p;
        p.add("name", "A");
        QCOMPARE(p.get("missing"), std::string());
        QCOMPARE(p.getRef("missing"), std::string());
        QVERIFY(p.find("missing") == nullptr);
        QVERIFY(!p.exists("missing"));
        // Still one entry after four lookups of an absent key, where operator[] of a std::map
        // would have added one.
        QCOMPARE(p.size(), 1);
        const Params &cp = p;
        QCOMPARE(cp.get("name"), std::string("A"));
    }

    void emptyValueIsPresent()
    {
        Params p;
        p.add("host", "");
        QVERIFY(p.exists("host"));
        QVERIFY(p.contains("host"));
        // The same result as for an absent key, so only exists, contains and find can tell an
        // empty value from none.
        QCOMPARE(p.get("host"), std::string());
        QVERIFY(p.find("host") != nullptr);
        p.remove("host");
        QVERIFY(!p.exists("host"));
        p.remove("host"); // absent: nothing happens
        QCOMPARE(p.size(), 0);
    }

    void addOverwrites()
    {
        Params p;
        p.add("name", "A");
        p.add("name", "B");
        QCOMPARE(p.size(), 1);
        QCOMPARE(p.get("name"), std::string("B"));
    }

    void keysAscendBytewise()
    {
        Params p;
        // Added in descending order, so a container that kept the order of insertion would fail.
        // Capital I (0x49) comes before small i (0x69), and "id" before "id2", which it begins.
        for (const char *k : {"iid", "id2", "id", "Id"})
            p.add(k, k);
        // Bytes above 0x7f (UTF-8) sort after ASCII, as unsigned bytes.
        p.add("\xc3\xa9t\xc3\xa9", "x");
        p.add("z", "y");
        std::vector<std::string> keys;
        for (const auto &entry : p)
            keys.push_back(entry.first);
        // The accented key starts with byte 0xc3; compared as a signed char that would be negative
        // and put the key first instead of last.
        const std::vector<std::string> expected = {"Id", "id", "id2", "iid", "z", "\xc3\xa9t\xc3\xa9"};
        QCOMPARE(keys, expected);

        std::string key = "k", value = "v";
        for (int i = 0; i < p.size(); ++i) {
            p.getItem(i, key, value);
            QCOMPARE(key, expected[i]);
        }
    }

    void getItemOutOfRangeLeavesOutputs_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("size") << 2;
        QTest::newRow("minus one") << -1;
        QTest::newRow("far") << 1000;
    }
    void getItemOutOfRangeLeavesOutputs()
    {
        QFETCH(int, index);
        Params p;
        p.add("a", "1");
        p.add("b", "2");
        std::string key = "keep", value = "this";
        p.getItem(index, key, value);
        QCOMPARE(key, std::string("keep"));
        QCOMPARE(value, std::string("this"));
        p.getItem(1, key, value);
        QCOMPARE(key, std::string("b"));
        QCOMPARE(value, std::string("2"));
    }

    void toStringFormat()
    {
        Params p;
        QCOMPARE(p.toString(), std::string("Params::toString():\n"));
        p.add("type", "WODigital");
        p.add("id", "output_0");
        QCOMPARE(p.toString(), std::string("Params::toString():\n\tid:output_0\n\ttype:WODigital\n"));

        // A dump is for logs: secrets are masked, empty ones stay visibly empty.
        p.add("password", "s3cret");
        // The capital P shows that the match on the key ignores case, and that the word may follow
        // a prefix.
        p.add("ftp_Pass", "other");
        p.add("user_pass", "");
        const std::string dump = p.toString();
        QVERIFY(dump.find("s3cret") == std::string::npos);
        QVERIFY(dump.find("other") == std::string::npos);
        // Six characters turn into eight asterisks, so the mask does not give away the length.
        QVERIFY(dump.find("\tpassword:********\n") != std::string::npos);
        QVERIFY(dump.find("\tuser_pass:\n") != std::string::npos);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("empty") << "" << QStringList();
        // The two leading blanks count as one empty word, while a trailing blank adds none; text
        // of blanks alone is therefore a single empty word.
        QTest::newRow("leading blanks") << "  a b" << QStringList{"", "a", "b"};
        QTest::newRow("trailing blank") << "a " << QStringList{"a"};
        QTest::newRow("mixed white space") << "a\t\r\n b\v\fc" << QStringList{"a", "b", "c"};
        QTest::newRow("only blanks") << " \t " << QStringList{""};
        QTest::newRow("one word") << "word" << QStringList{"word"};
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        Params p;
        p.parse(text.toStdString());
        QCOMPARE(p.size(), words.size());
        for (int i = 0; i < words.size(); ++i) {
            QVERIFY(p.exists(std::to_string(i)));
            QCOMPARE(QString::fromStdString(p.get(std::to_string(i))), words[i]);
        }
    }

    void parseManyWordsKeepsNumbering()
    {
        // Keys are texts: "10" sorts before "2" but every word keeps its number.
        Params p;
        p.parse("w0 w1 w2 w3 w4 w5 w6 w7 w8 w9 w10 w11");
        QCOMPARE(p.size(), 12);
        QCOMPARE(p.get("10"), std::string("w10"));
        QCOMPARE(p.get("2"), std::string("w2"));
        std::string key, value;
        // Position 2, not word 2: the keys sort as 0, 1, 10, 11, 2 and so on.
        p.getItem(2, key, value);
        QCOMPARE(key, std::string("10"));
    }

    void frequentKeysStayConsistent()
    {
        // "id", "iid", "oid", "name" and "type" are answered from a cache that
        // every change must keep right.
        Params p;
        QVERIFY(p.hotValue(Params::HotId) == nullptr);
        p.add("id", "input_1");
        p.add("name", "");
        // The caller passes the hash along with the text, and it has to be the hash of that same
        // text.
        QVERIFY(p.hotEquals(Params::HotId, "input_1", Params::hashText("input_1")));
        QVERIFY(!p.hotEquals(Params::HotId, "input_2", Params::hashText("input_2")));
        QVERIFY(p.exists("name"));
        QVERIFY(p.hotEquals(Params::HotName, "", Params::hashText("")));
        p.add("id", "input_2");
        QCOMPARE(*p.hotValue(Params::HotId), std::string("input_2"));
        QVERIFY(p.hotEquals(Params::HotId, "input_2", Params::hashText("input_2")));

        Params copy = p;
        p.add("id", "changed");
        // A cache entry that pointed into the source would now read "changed".
        QCOMPARE(*copy.hotValue(Params::HotId), std::string("input_2"));
        QCOMPARE(copy.get("id"), std::string("input_2"));

        Params assigned;
        assigned.add("oid", "x");
        assigned = copy;
        // Assignment replaces the whole content, so the "oid" held before must vanish from the
        // cache too.
        QVERIFY(assigned.hotValue(Params::HotOid) == nullptr);
        QCOMPARE(*assigned.hotValue(Params::HotId), std::string("input_2"));

        Params moved = std::move(assigned);
        QCOMPARE(*moved.hotValue(Params::HotId), std::string("input_2"));
        // Standard library types mostly promise just a valid but unspecified state after a move;
        // here the source has to be without its "id", in cache and map alike.
        QVERIFY(assigned.hotValue(Params::HotId) == nullptr);
        QVERIFY(!assigned.exists("id"));
        Params target;
        target.add("type", "t");
        target = std::move(moved);
        QVERIFY(target.hotValue(Params::HotType) == nullptr);
        QCOMPARE(target.get("id"), std::string("input_2"));

        target.remove("id");
        QVERIFY(!target.exists("id"));
        QVERIFY(target.hotValue(Params::HotId) == nullptr);
        target.add("iid", "a");
        target.clear();
        QVERIFY(target.hotValue(Params::HotIid) == nullptr);
        QCOMPARE(target.size(), 0);
        // Keys that only resemble the frequent ones are ordinary.
        target.add("ids", "1");
        target.add("Id", "2");
        QVERIFY(target.hotValue(Params::HotId) == nullptr);
        QCOMPARE(target.get("Id"), std::string("2"));
    }

    void copyIsIndependent()
    {
        Params a;
        a.add("x", "1");
        Params b = a;
        // One overwrite and one new key, since either could show up in a if the two shared
        // storage.
        b.add("x", "2");
        b.add("y", "3");
        QCOMPARE(a.get("x"), std::string("1"));
        QCOMPARE(a.size(), 1);
        QVERIFY(a != b);
    }
};

QTEST_GUILESS_MAIN(TestParams)
#include "tst_params.moc"

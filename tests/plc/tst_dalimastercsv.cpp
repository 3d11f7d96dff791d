/*
 * Checks the conversion between a list of devices and text rows of a type name and its numbers,
 * separated by semicolons. Writing and reading are first tested apart, each with a data function
 * that pairs an input with the exact expected result. The round trip then joins them: devices are
 * written to bytes, split into lines, read back and written again, and both the list and the bytes
 * must come out the same. Splitting keeps the line endings, so the reader has to cope with CR LF,
 * LF or none.
 */
#include "plc/dalimastercsv.h"

#include <QTest>

using DaliMasterCsv::Device;

// Needed so that lists of devices can be stored in the test data columns and fetched again.
Q_DECLARE_METATYPE(Device)

namespace {
// Numbers not given are 0. readsRows() compares all four, so a row with fewer numbers is also
// checked for zeros in the rest.
Device dev(const char *type, int a = 0, int b = 0, int c = 0, int d = 0)
{
    Device x;
    x.type = QString::fromLatin1(type);
    x.numbers = {a, b, c, d};
    return x;
}
} // namespace

class TestDaliMasterCsv : public QObject
{
    Q_OBJECT

private slots:
    void writesRows_data();
    void writesRows();
    void readsRows_data();
    void readsRows();
    void roundTripOfEveryType();
    void splitsLinesKeepingEndings();
};

void TestDaliMasterCsv::writesRows_data()
{
    QTest::addColumn<QList<Device>>("devices");
    QTest::addColumn<QByteArray>("csv");
    QTest::newRow("empty list") << QList<Device>{} << QByteArray();
    QTest::newRow("one device, no line ending") << QList<Device>{dev("DaliEcg", 5)} << QByteArray("DaliEcg;5");
    // CR LF stands between rows and not after the last one, so three devices give two line
    // endings.
    QTest::newRow("three devices, two CR LF")
        << QList<Device>{dev("DaliEcg", 1), dev("DaliGroup", 2), dev("PushbuttonSensorType2", 3)}
        << QByteArray("DaliEcg;1\r\nDaliGroup;2\r\nPushbuttonSensorType2;3");
    // The type decides how many numbers are written: one for DaliEcg, DaliGroup and
    // PushbuttonSensorType2, three for MultiSensorType1, four for PushbuttonSensorType1 and
    // MultiSensorType2.
    QTest::newRow("every row form")
        << QList<Device>{dev("DaliEcg", 10), dev("DaliGroup", 4), dev("MultiSensorType1", 20, 21, 10000),
                         dev("PushbuttonSensorType1", 30, 31, 32, 33),
                         dev("MultiSensorType2", 40, 41, 42, 999999999), dev("PushbuttonSensorType2", 50)}
        << QByteArray("DaliEcg;10\r\nDaliGroup;4\r\nMultiSensorType1;20;21;10000\r\n"
                      "PushbuttonSensorType1;30;31;32;33\r\nMultiSensorType2;40;41;42;999999999\r\n"
                      "PushbuttonSensorType2;50");
    // The device carries 7, 8, 9 and 10, but its type has one number, so the row ends after 7.
    QTest::newRow("unused numbers are not written")
        << QList<Device>{dev("DaliEcg", 7, 8, 9, 10)} << QByteArray("DaliEcg;7");
    QTest::newRow("minus sign, no leading zeros")
        << QList<Device>{dev("DaliGroup", -3), dev("DaliEcg", 0)} << QByteArray("DaliGroup;-3\r\nDaliEcg;0");
}

void TestDaliMasterCsv::writesRows()
{
    QFETCH(QList<Device>, devices);
    QFETCH(QByteArray, csv);
    QCOMPARE(DaliMasterCsv::write(devices), csv);
}

void TestDaliMasterCsv::readsRows_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<Device>>("devices");
    QTest::newRow("no lines") << QStringList{} << QList<Device>{};
    QTest::newRow("LF, CR LF and no ending read alike")
        << QStringList{"DaliEcg;1\n", "DaliEcg;2\r\n", "DaliEcg;3"}
        << QList<Device>{dev("DaliEcg", 1), dev("DaliEcg", 2), dev("DaliEcg", 3)};
    QTest::newRow("every row form")
        << QStringList{"DaliGroup;4\r\n", "MultiSensorType1;20;21;10000\r\n", "PushbuttonSensorType1;30;31;32;33\r\n",
                       "MultiSensorType2;40;41;42;5000\r\n"}
        << QList<Device>{dev("DaliGroup", 4), dev("MultiSensorType1", 20, 21, 10000),
                         dev("PushbuttonSensorType1", 30, 31, 32, 33), dev("MultiSensorType2", 40, 41, 42, 5000)};
    // The separator decides: "DaliEcg;" is a row whose number reads as 0, while "DaliEcg" without
    // it, in the next case, is no row at all.
    QTest::newRow("empty address field gives 0") << QStringList{"DaliEcg;\r\n"} << QList<Device>{dev("DaliEcg", 0)};
    QTest::newRow("no separator is skipped") << QStringList{"DaliEcg\r\n", "DaliEcg"} << QList<Device>{};
    // A row with too few numbers is dropped whole; the missing ones are not filled with 0.
    QTest::newRow("multi sensor with two numbers is skipped")
        << QStringList{"MultiSensorType1;1;2\r\n"} << QList<Device>{};
    QTest::newRow("push button type 1 with three numbers is skipped")
        << QStringList{"PushbuttonSensorType1;1;2;3"} << QList<Device>{};
    QTest::newRow("type name case and leading blank matter")
        << QStringList{"daliecg;1\r\n", " DaliEcg;1\r\n", "DALIGROUP;2"} << QList<Device>{};
    // Fields past those the type needs are not looked at, so neither the 8 nor the x spoils its
    // row.
    QTest::newRow("extra fields are ignored")
        << QStringList{"PushbuttonSensorType2;7;8\r\n", "DaliEcg;3;;;x"}
        << QList<Device>{dev("PushbuttonSensorType2", 7), dev("DaliEcg", 3)};
    // The whole field has to be a number: "12ab" gives 0, not 12. The row itself is kept in each
    // case.
    QTest::newRow("letters give 0, minus is kept")
        << QStringList{"DaliGroup;abc\r\n", "DaliGroup;-3\r\n", "DaliGroup;12ab"}
        << QList<Device>{dev("DaliGroup", 0), dev("DaliGroup", -3), dev("DaliGroup", 0)};
    // The first value is the largest that fits in 32 bits. The other two lie one step outside,
    // above and below, and give 0 without wrapping round.
    QTest::newRow("beyond 32 bits gives 0")
        << QStringList{"DaliEcg;2147483647\r\n", "DaliEcg;2147483648\r\n", "DaliEcg;-2147483649"}
        << QList<Device>{dev("DaliEcg", 2147483647), dev("DaliEcg", 0), dev("DaliEcg", 0)};
    QTest::newRow("blanks around numbers are trimmed")
        << QStringList{"MultiSensorType1; 1 ;\t2; 3000 \r\n"} << QList<Device>{dev("MultiSensorType1", 1, 2, 3000)};
    // The reader does no range check, so a caller that needs valid addresses has to test them
    // itself.
    QTest::newRow("out of range addresses are kept as read")
        << QStringList{"DaliEcg;150\r\n", "DaliEcg;0"} << QList<Device>{dev("DaliEcg", 150), dev("DaliEcg", 0)};
    QTest::newRow("empty and foreign lines are skipped, the rest kept in order")
        << QStringList{"\r\n", "Something;1\r\n", "DaliEcg;1\r\n", "\n", "DaliGroup;2"}
        << QList<Device>{dev("DaliEcg", 1), dev("DaliGroup", 2)};
}

void TestDaliMasterCsv::readsRows()
{
    QFETCH(QStringList, lines);
    QFETCH(QList<Device>, devices);
    const QList<Device> got = DaliMasterCsv::read(lines);
    // A failed comparison leaves the function, so the loop below cannot index past the shorter
    // list.
    QCOMPARE(got.size(), devices.size());
    for (qsizetype i = 0; i < got.size(); ++i) {
        QCOMPARE(got[i].type, devices[i].type);
        for (size_t n = 0; n < 4; ++n)
            QCOMPARE(got[i].numbers[n], devices[i].numbers[n]);
    }
}

void TestDaliMasterCsv::roundTripOfEveryType()
{
    QList<Device> devices;
    // The counter runs on across types and passes, so repeated devices of one type get different
    // numbers.
    int k = 1;
    for (int pass = 0; pass < 3; ++pass) {
        for (const QString &type : DaliMasterCsv::typeNames()) {
            Device d;
            d.type = type;
            // Multiplying by 37 modulo 100 scatters the values: counters 1, 2 and 3 give 37, 74
            // and 11. The fourth number, and the third of MultiSensorType1, get 90000 added, so
            // five-digit values are covered as well; counter 4 there would give 90048.
            for (int i = 0; i < DaliMasterCsv::numberCount(type); ++i)
                d.numbers[size_t(i)] = (k++ * 37) % 100 + (i == 3 || (type == "MultiSensorType1" && i == 2) ? 90000 : 0);
            devices.append(d);
        }
    }
    const QByteArray csv = DaliMasterCsv::write(devices);
    QCOMPARE(csv.count("\r\n"), devices.size() - 1);
    QVERIFY(!csv.endsWith('\n'));
    // The split has to come first, as read() takes one string for each line.
    const QList<Device> back = DaliMasterCsv::read(DaliMasterCsv::splitLines(csv));
    QVERIFY(back == devices);
    // Comparing the bytes as well shows that the text form is stable, not just that the devices
    // are equal.
    QCOMPARE(DaliMasterCsv::write(back), csv);
}

void TestDaliMasterCsv::splitsLinesKeepingEndings()
{
    // Empty input gives no line at all, not one empty line.
    QCOMPARE(DaliMasterCsv::splitLines(""), QStringList{});
    QCOMPARE(DaliMasterCsv::splitLines("a\r\nb\nc"), (QStringList{"a\r\n", "b\n", "c"}));
    // An ending closes its line and does not open a further empty one.
    QCOMPARE(DaliMasterCsv::splitLines("a\r\n"), (QStringList{"a\r\n"}));
    QCOMPARE(DaliMasterCsv::splitLines("\n\n"), (QStringList{"\n", "\n"}));
}

QTEST_GUILESS_MAIN(TestDaliMasterCsv)
#include "tst_dalimastercsv.moc"

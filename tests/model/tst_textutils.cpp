/*
 * Checks the free text, number and file helpers against tables of exact results, with stress on
 * empty, padded and refused input. The program has its own main, because one test starts this same
 * executable again with a French locale and reads the language it prints. Otherwise main points
 * the settings at a temporary folder before a test can touch them. The tests share that settings
 * object, the current folder and one scratch folder, so a test that changes the first two puts
 * them back.
 */
#include "model/appsettings.h"
#include "model/textutils.h"

#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>

#include <climits>
#include <cstdio>
#include <limits>

using Fields = std::vector<std::string>;
Q_DECLARE_METATYPE(Fields)
Q_DECLARE_METATYPE(std::string)

namespace {

QByteArray readAll(const QString &path)
{
    // A file that can't be opened reads as empty, so a caller that must tell a missing file from
    // an empty one also has to check that it exists.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &data)
{
    QFile file(path);
    // Opening with WriteOnly cuts an existing file to nothing first. The QFile closes on return,
    // so the data is flushed before the caller goes on.
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

std::string str(const QString &text)
{
    // The result is UTF-8.
    return text.toStdString();
}

} // namespace

// Several slots bear the name of the function they test. Inside the class that name finds the
// slot, so those calls need the leading :: to reach the helper.
class TestTextUtils : public QObject
{
    Q_OBJECT

private slots:
    void splitString_data();
    void splitString();
    void splitStringAppends();
    void clockAndDuration_data();
    void clockAndDuration();
    void intToStdString();
    void currentLanguageFromSetting();
    void currentLanguageFromLocale();
    void base64();
    void base64NoTruncation();
    void url();
    void replaceEraseTrim();
    void roundTo2Decimals_data();
    void roundTo2Decimals();
    void plainNumberText_data();
    void plainNumberText();
    void parseParamsList();
    void absolutePath();
    void copyFileCopies();
    void copyFileRefuses_data();
    void copyFileRefuses();
    void fileWriteCallback();
    void memoryWriteCallback();

private:
    // Lives as long as the test object and is deleted with its content. Slots use different file
    // names in it, so they don't disturb each other.
    QTemporaryDir m_dir;
};

void TestTextUtils::splitString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("delimiters");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("clock") << "08:30:00" << ":" << 0 << QStringList{"08", "30", "00"};
    // A run of delimiters counts as one, and delimiters at the ends give no empty field.
    QTest::newRow("runs and ends") << "a::b:" << ":" << 0 << QStringList{"a", "b"};
    // When maximum is reached the last field takes the remaining text with its delimiters: 2 gives
    // "a" and "b:c:d".
    QTest::newRow("rest in last") << "a:b:c:d" << ":" << 2 << QStringList{"a", "b:c:d"};
    // A maximum above the number of fields pads with empty strings, so a caller may index up to
    // maximum - 1 without a size check. With 0 there is neither limit nor padding.
    QTest::newRow("padded") << "a:b" << ":" << 4 << QStringList{"a", "b", "", ""};
    QTest::newRow("empty padded") << "" << ":" << 3 << QStringList{"", "", ""};
    QTest::newRow("only delimiters") << ":::" << ":" << 0 << QStringList{};
    // Delimiters before the first field are dropped even here, while those behind it belong to the
    // rest and stay.
    QTest::newRow("maximum 1 keeps the rest") << "  a b  " << " " << 1 << QStringList{"a b  "};
    QTest::newRow("several delimiters") << "1 2\t3,,4" << " \t," << 0 << QStringList{"1", "2", "3", "4"};
    QTest::newRow("controller reply") << "WAGO_OK 750-881 01.07 x y" << " " << 4
                                      << QStringList{"WAGO_OK", "750-881", "01.07", "x y"};
    // Five fields are found and six empty ones added to make 11.
    QTest::newRow("time range") << "08:00:00:0:1.0" << ":" << 11
                                << QStringList{"08", "00", "00", "0", "1.0", "", "", "", "", "", ""};
}

void TestTextUtils::splitString()
{
    QFETCH(QString, text);
    QFETCH(QString, delimiters);
    QFETCH(int, maximum);
    QFETCH(QStringList, fields);

    Fields out;
    QCOMPARE(::splitString(str(text), out, str(delimiters), maximum), int(fields.size()));
    QStringList got;
    for (const std::string &f : out)
        got << QString::fromStdString(f);
    QCOMPARE(got, fields);
}

void TestTextUtils::splitStringAppends()
{
    Fields out{"old"};
    // The fields go behind what the vector already holds, and the return value is its whole size:
    // one old entry and two new ones make 3.
    QCOMPARE(::splitString("x y", out, " ", 0), 3);
    QCOMPARE(out, (Fields{"old", "x", "y"}));
    // Padding counts the entries already there.
    QCOMPARE(::splitString("z", out, " ", 5), 5);
    QCOMPARE(out, (Fields{"old", "x", "y", "z", ""}));
}

void TestTextUtils::clockAndDuration_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("milliseconds");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("duration");

    // 3725 is 1 * 3600 + 2 * 60 + 5. The clock shows hours only when there are some, while the
    // duration leaves out each unit that is zero.
    QTest::newRow("3725") << 3725 << 0 << "01:02:05" << "1 heure 2 minutes 5 secondes";
    QTest::newRow("125") << 125 << 0 << "02:05" << "2 minutes 5 secondes";
    QTest::newRow("0") << 0 << 0 << "00:00" << "";
    // Hours aren't wrapped into days, and the field grows past two digits. The space behind hours
    // and minutes stays even when nothing follows.
    QTest::newRow("360000") << 360000 << 0 << "100:00:00" << "100 heures ";
    // Milliseconds are padded to four digits, so 7 becomes .0007 and 250 becomes .0250. The part
    // after the point is a count, not a decimal fraction of a second.
    QTest::newRow("59.0007") << 59 << 7 << "00:59.0007" << "59 secondes 7 ms";
    QTest::newRow("27000") << 27000 << 0 << "07:30:00" << "7 heures 30 minutes ";
    QTest::newRow("61.250") << 61 << 250 << "01:01.0250" << "1 minute 1 seconde 250 ms";
    QTest::newRow("3600") << 3600 << 0 << "01:00:00" << "1 heure ";
    QTest::newRow("7322") << 7322 << 0 << "02:02:02" << "2 heures 2 minutes 2 secondes";
    QTest::newRow("ms only") << 0 << 250 << "00:00.0250" << "250 ms";
    // Milliseconds above 999 aren't carried into the seconds: 12345 is printed as it is.
    QTest::newRow("minute and ms") << 60 << 12345 << "01:00.12345" << "1 minute 12345 ms";
}

void TestTextUtils::clockAndDuration()
{
    QFETCH(int, seconds);
    QFETCH(int, milliseconds);
    QFETCH(QString, clock);
    QFETCH(QString, duration);
    QCOMPARE(QString::fromStdString(secondsToClockText(seconds, milliseconds)), clock);
    QCOMPARE(QString::fromStdString(durationToText(seconds, milliseconds)), duration);
}

void TestTextUtils::intToStdString()
{
    // INT_MIN is the hard case, since its positive counterpart doesn't fit in an int and negating
    // it would overflow.
    const int values[] = {-42, 0, 7, INT_MAX, INT_MIN};
    const char *texts[] = {"-42", "0", "7", "2147483647", "-2147483648"};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(::intToStdString(values[i]), std::string(texts[i]));
}

void TestTextUtils::currentLanguageFromSetting()
{
    AppSettings::instance()->setValue(QStringLiteral("ui/lang"), QStringLiteral("de"));
    QCOMPARE(currentLanguage(), QStringLiteral("de"));
    // An empty stored language is still an answer. It is returned as it is and the system locale
    // isn't asked.
    AppSettings::instance()->setValue(QStringLiteral("ui/lang"), QString());
    QCOMPARE(currentLanguage(), QString());
    // Takes the key out again, so that the tests after this one don't run with a stored language.
    AppSettings::instance()->settings().remove(QStringLiteral("ui/lang"));
    AppSettings::instance()->sync();
}

void TestTextUtils::currentLanguageFromLocale()
{
    // The system locale is read at start: ask a fresh run on a French system.
    QTemporaryDir config;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // An empty settings folder of its own means the child finds no stored language and has to fall
    // back to the locale.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    // LC_ALL outranks the other locale variables, so the result doesn't depend on the machine the
    // test runs on.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("fr_FR.UTF-8"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("fr_FR.UTF-8"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child-language")});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    // The child prints the bare code without a line end, so the whole output can be compared.
    QCOMPARE(child.readAllStandardOutput(), QByteArray("fr"));
}

void TestTextUtils::base64()
{
    QCOMPARE(base64Encode(std::string("abc")), std::string("YWJj"));
    QCOMPARE(base64Encode(std::string("a")), std::string("YQ=="));
    QCOMPARE(base64Encode(std::string("ab")), std::string("YWI="));
    QCOMPARE(base64Encode(std::string()), std::string());
    // A null pointer gives an empty result even with a length of 5, so the length isn't trusted on
    // its own.
    QCOMPARE(base64Encode(nullptr, 5), std::string());
    const unsigned char bytes[] = {0xFB, 0xFF, 0x00};
    // The bits of FB FF 00 split into 62, 63, 60 and 0, which are "+", "/", "8" and "A". This
    // covers the two signs outside letters and digits.
    QCOMPARE(base64Encode(bytes, 3), std::string("+/8A"));

    QCOMPARE(base64Decode("YWJj"), std::string("abc"));
    QCOMPARE(base64Decode(" Y W\r\nJ\tj \n"), std::string("abc"));
    QCOMPARE(base64Decode(std::string("YQ==")), std::string("a"));
    QCOMPARE(base64Decode(std::string("YWI=")), std::string("ab"));
    QCOMPARE(base64Decode(std::string("YWJjZA")), std::string("abc")); // incomplete group dropped
    QCOMPARE(base64Decode(static_cast<const char *>(nullptr)), std::string());
    // The length 3 is needed, because a string built from the literal alone would end before the
    // zero byte.
    QCOMPARE(base64Decode(std::string("+/8A")), std::string("\xFB\xFF\x00", 3));
    // Zero bytes of the data are kept, only padding makes none.
    QCOMPARE(base64Decode(std::string("AAA=")), std::string(2, '\0'));
}

void TestTextUtils::base64NoTruncation()
{
    std::string data;
    // 7 is odd, so each run of 256 steps passes through all byte values, and i / 256 shifts the
    // pattern from run to run. A lost or repeated block would show.
    for (int i = 0; i < 100000; ++i)
        data.push_back(static_cast<char>((i * 7 + i / 256) & 0xFF));
    const std::string encoded = base64Encode(data);
    // Rounded up to whole groups, 100000 bytes give 33334 * 4 = 133336 characters, with no line
    // breaks and no limit from a fixed buffer.
    QCOMPARE(encoded.size(), std::size_t((data.size() + 2) / 3 * 4));
    QCOMPARE(QByteArray::fromStdString(encoded), QByteArray::fromStdString(data).toBase64());
    QVERIFY(base64Decode(encoded) == data);
}

void TestTextUtils::url()
{
    QCOMPARE(urlEncode(" "), std::string("%20"));
    QCOMPARE(urlEncode("/"), std::string("%2F"));
    // Stricter than usual URL encoding: "-" and "." are escaped as well, and of the signs tested
    // here only the underscore stays.
    QCOMPARE(urlEncode("-"), std::string("%2D"));
    QCOMPARE(urlEncode("aZ09_"), std::string("aZ09_"));
    QCOMPARE(urlEncode("\xc3\xa9."), std::string("%C3%A9%2E"));

    QCOMPARE(urlDecode("%2f%2F%41"), std::string("//A"));
    // A plus sign stays a plus sign. Form data that uses it for a space needs its own step.
    QCOMPARE(urlDecode("a+b"), std::string("a+b"));
    // An escape without two hex digits is copied unchanged, including one cut off by the end of
    // the text.
    QCOMPARE(urlDecode("%zz%4"), std::string("%zz%4"));
    QCOMPARE(urlDecode("%"), std::string("%"));
    QCOMPARE(urlDecode("100%"), std::string("100%"));
    QCOMPARE(urlDecode("%00x"), std::string("\0x", 2));
    QCOMPARE(urlDecode(urlEncode("p\xc3\xa4ss w/rd%")), std::string("p\xc3\xa4ss w/rd%"));
    // The first pass turns %25 into "%", which leaves %2F for the second pass to turn into "/".
    QCOMPARE(urlDecodeTwice("%252F"), std::string("/"));

    QCOMPARE(hexPairValue('4', '1'), 0x41);
    QCOMPARE(hexPairValue('f', 'F'), 0xFF);
    // -1 can't be mistaken for a value, since valid pairs give 0 to 255. The '\0' below stands for
    // a text that ends after one digit.
    QCOMPARE(hexPairValue('g', '0'), -1);
    QCOMPARE(hexPairValue('0', '\0'), -1);
}

void TestTextUtils::replaceEraseTrim()
{
    std::string text = "aaa";
    // The search goes on behind the inserted text. If it looked at that text again, replacing "a"
    // by "aa" would never end.
    replaceAll(text, "a", "aa");
    QCOMPARE(text, std::string("aaaaaa"));
    text = "x.y.z";
    replaceAll(text, ".", "");
    QCOMPARE(text, std::string("xyz"));
    text = "keep";
    // An empty search text matches everywhere, so it is treated as nothing to do. Empty markers in
    // eraseBetween below are handled the same way.
    replaceAll(text, "", "x");
    QCOMPARE(text, std::string("keep"));

    text = "a<!--x-->b<!-- y -->c<!--open";
    // The markers go together with what they enclose. An opening marker without a closing one
    // stays, with all text behind it.
    eraseBetween(text, "<!--", "-->");
    QCOMPARE(text, std::string("abc<!--open"));
    text = "a[b]c";
    eraseBetween(text, "[", "");
    QCOMPARE(text, std::string("a[b]c"));
    eraseBetween(text, "", "]");
    QCOMPARE(text, std::string("a[b]c"));

    text = " \tab c\t ";
    // The second argument is a set of characters, not a sequence, so spaces and tabs are removed
    // in whatever order they come.
    trimRight(text, " \t");
    QCOMPARE(text, std::string(" \tab c"));
    trimLeft(text, " \t");
    QCOMPARE(text, std::string("ab c"));
    text = " \t \t";
    // Text made up only of trimmed characters must end up empty, the case where no character to
    // keep is found.
    trimRight(text, " \t");
    QCOMPARE(text, std::string());
    text = "\t\t";
    trimLeft(text, "\t");
    QCOMPARE(text, std::string());
    text = "abc";
    trimLeft(text, "");
    QCOMPARE(text, std::string("abc"));
}

void TestTextUtils::roundTo2Decimals_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    // 0.125 is exact in binary, so this is a true half and not a rounding effect of the literal.
    QTest::newRow("half rounds down") << 0.125 << 0.12;
    // -1.236 would be -1.24 when rounded to nearest. Callers with negative values get the digits
    // cut off instead.
    QTest::newRow("negative truncates") << -1.236 << -1.23;
    QTest::newRow("up") << 1.236 << 1.24;
    QTest::newRow("whole") << 2.0 << 2.0;
    QTest::newRow("zero") << 0.0 << 0.0;
    QTest::newRow("down") << 3.14159 << 3.14;
}

void TestTextUtils::roundTo2Decimals()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    // Values such as 0.12 have no exact double, so a tiny difference is allowed. The 17 digits in
    // the message are enough to tell two doubles apart.
    QVERIFY2(qAbs(::roundTo2Decimals(value) - rounded) < 1e-12, qPrintable(QString::number(::roundTo2Decimals(value), 'g', 17)));
}

void TestTextUtils::plainNumberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("kept digits") << 1234.567 << 3 << "1234.567";
    // The default form of QString::number would give 1.23457e+06 here.
    QTest::newRow("million, no exponent") << 1234567.0 << 3 << "1234567";
    QTest::newRow("large with fraction") << 98765432.25 << 2 << "98765432.25";
    QTest::newRow("trailing zeros") << 20.5 << 3 << "20.5";
    QTest::newRow("whole drops the point") << 20.0 << 3 << "20";
    QTest::newRow("rounded at decimals") << 0.12345 << 3 << "0.123";
    // Zeros are stripped after rounding: 1.9996 becomes 2.000, then "2".
    QTest::newRow("rounds up into whole") << 1.9996 << 3 << "2";
    QTest::newRow("negative") << -12.5 << 2 << "-12.5";
    // Rounding gives a negative zero, and its minus sign must not reach the text.
    QTest::newRow("tiny negative is zero") << -0.0001 << 3 << "0";
    QTest::newRow("zero decimals") << 7.6 << 0 << "8";
    QTest::newRow("small") << 1e-7 << 3 << "0";
}

void TestTextUtils::plainNumberText()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    // Never the user's separators: a German default locale changes nothing.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString got = ::plainNumberText(value, decimals);
    // The default locale belongs to the whole process. It is put back before the comparison,
    // because a failed QCOMPARE leaves the function at once.
    QLocale::setDefault(before);
    QCOMPARE(got, text);
}

void TestTextUtils::parseParamsList()
{
    std::vector<Params> list(1);
    ::parseParamsList("LIST id:1 name:a url:http://x id:2 name:b  flag", list, 1);
    QCOMPARE(list.size(), std::size_t(3));
    QCOMPARE(list[1].size(), 3);
    QCOMPARE(list[1].get("id"), std::string("1"));
    QCOMPARE(list[1].get("name"), std::string("a"));
    QCOMPARE(list[1].get("url"), std::string("http://x"));
    QCOMPARE(list[2].get("id"), std::string("2"));
    QVERIFY(list[2].exists("flag"));
    QCOMPARE(list[2].get("flag"), std::string());

    // A header with nothing behind it adds no record, not even an empty one.
    std::vector<Params> none;
    ::parseParamsList("HEADER", none, 1);
    QVERIFY(none.empty());
}

void TestTextUtils::absolutePath()
{
    const QString cwd = QDir::currentPath();
    QCOMPARE(QString::fromStdString(::absolutePath("file.txt")), QDir::toNativeSeparators(cwd + "/file.txt"));
    // The ".." is resolved in the text of the path, so the result can be compared without looking
    // at the disk.
    QCOMPARE(QString::fromStdString(::absolutePath("a/../b")), QDir::toNativeSeparators(cwd + "/b"));
    QCOMPARE(QString::fromStdString(::absolutePath(str(m_dir.path() + "/x"))), QDir::toNativeSeparators(m_dir.path() + "/x"));
    // Empty stays empty and doesn't become the current folder.
    QCOMPARE(::absolutePath(""), std::string());
}

void TestTextUtils::copyFileCopies()
{
    QByteArray data;
    // 251 is prime, so the pattern doesn't line up with buffers of a power of two, and a block
    // copied twice or left out would be noticed.
    for (int i = 0; i < 100000; ++i)
        data.append(char(i % 251));
    const QString from = m_dir.filePath("copy-from.bin");
    const QString to = m_dir.filePath("copy-to.bin");
    QVERIFY(writeAll(from, data));
    QVERIFY(writeAll(to, "old content that is longer than nothing"));
    QVERIFY(copyFile(str(from), str(to)));
    QCOMPARE(readAll(to), data);
    QCOMPARE(readAll(from), data);

    const QString empty = m_dir.filePath("empty.bin");
    QVERIFY(writeAll(empty, QByteArray()));
    QVERIFY(copyFile(str(empty), str(m_dir.filePath("empty-copy.bin"))));
    // Existence is checked by itself, because an empty source must still produce a file.
    QVERIFY(QFileInfo::exists(m_dir.filePath("empty-copy.bin")));
    QCOMPARE(QFileInfo(m_dir.filePath("empty-copy.bin")).size(), 0);
}

void TestTextUtils::copyFileRefuses_data()
{
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("sourceMissing");
    // The first three rows name the source itself in different ways. Opening such a target for
    // writing would empty the source before it is read, so comparing the two names as text isn't
    // enough.
    QTest::newRow("same name") << "source.txt" << false;
    QTest::newRow("same file, other spelling") << "sub/../source.txt" << false;
    QTest::newRow("link to the source") << "link.txt" << false;
    QTest::newRow("parent is a regular file") << "plain-file/target.txt" << false;
    QTest::newRow("missing folder") << "no-such-folder/target.txt" << false;
    QTest::newRow("under /proc") << "/proc/havrel-copy-target" << false;
    QTest::newRow("source missing") << "target.txt" << true;
}

void TestTextUtils::copyFileRefuses()
{
    QFETCH(QString, to);
    QFETCH(bool, sourceMissing);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString previous = QDir::currentPath();
    // The rows use relative names, so the test works inside its own folder. "sub" has to exist for
    // "sub/../source.txt" to resolve.
    QVERIFY(QDir::setCurrent(dir.path()));
    QVERIFY(QDir().mkdir("sub"));
    QVERIFY(writeAll("plain-file", "x"));
    const QByteArray content = "the source stays as it was";
    if (!sourceMissing)
        QVERIFY(writeAll("source.txt", content));
    QVERIFY(QFile::link(dir.filePath("source.txt"), "link.txt"));

    const bool copied = copyFile("source.txt", str(to));
    // Restored before the checks below, since a failed one returns at once and later tests would
    // be left in a deleted folder.
    QDir::setCurrent(previous);
    QVERIFY(!copied);
    if (!sourceMissing)
        QCOMPARE(readAll(dir.filePath("source.txt")), content);
    if (sourceMissing)
        QVERIFY(!QFileInfo::exists(dir.filePath(to)));
}

void TestTextUtils::fileWriteCallback()
{
    const QString path = m_dir.filePath("callback.bin");
    {
        FileWriteTarget target(str(path));
        // The result counts items, not bytes, as fwrite does: two items of 2 bytes return 2 while
        // 4 bytes are written.
        QCOMPARE(::fileWriteCallback("abcd", 2, 2, &target), std::size_t(2));
        QCOMPARE(::fileWriteCallback("xyz", 1, 3, &target), std::size_t(3));
        QVERIFY(!QFileInfo::exists(path)); // nothing replaces the path before the commit
        QVERIFY(commitFileWrite(target));
    }
    QCOMPARE(readAll(path), QByteArray("abcdxyz"));

    // A target that cannot be opened: all bits set, and the write is not reported done.
    FileWriteTarget broken(str(m_dir.filePath("callback.bin/child")));
    QCOMPARE(::fileWriteCallback("ab", 1, 2, &broken), std::numeric_limits<std::size_t>::max());
    QCOMPARE(::fileWriteCallback("ab", 1, 2, &broken), std::size_t(0));
    QVERIFY(!commitFileWrite(broken));
    FileWriteTarget proc("/proc/havrel-callback-target");
    QCOMPARE(::fileWriteCallback("ab", 1, 2, &proc), std::numeric_limits<std::size_t>::max());
    QVERIFY(!commitFileWrite(proc));

    // Abandoned without commit: the old file stays.
    {
        // Leaving the block destroys the target without a commit, which throws the written data
        // away.
        FileWriteTarget abandoned(str(path));
        QCOMPARE(::fileWriteCallback("new", 1, 3, &abandoned), std::size_t(3));
    }
    QCOMPARE(readAll(path), QByteArray("abcdxyz"));
}

void TestTextUtils::memoryWriteCallback()
{
    MemoryWriteTarget target;
    QCOMPARE(::memoryWriteCallback("abcdef", 3, 2, &target), std::size_t(2));
    QCOMPARE(::memoryWriteCallback("g", 1, 1, &target), std::size_t(1));
    QCOMPARE(target.buffer, std::string("abcdefg"));
    // With a 64-bit size_t this is 2 to the power of 63, and times 4 it wraps to 0. The product
    // must be checked before use, or the call would report 4 items done without storing them.
    const std::size_t huge = std::numeric_limits<std::size_t>::max() / 2 + 1;
    QCOMPARE(::memoryWriteCallback("x", huge, 4, &target), std::size_t(0));
    QCOMPARE(target.buffer, std::string("abcdefg"));
    std::string big(100000, 'q');
    QCOMPARE(::memoryWriteCallback(big.data(), 1, big.size(), &target), big.size());
    // The 7 bytes from before plus 100000 new ones: each call appends and the refused one left
    // nothing behind.
    QCOMPARE(target.buffer.size(), std::size_t(100007));
}

int main(int argc, char **argv)
{
    // Handled before the settings folder is changed below, so the child keeps the one its parent
    // passed in the environment.
    if (argc >= 2 && qstrcmp(argv[1], "--child-language") == 0) {
        QCoreApplication app(argc, argv);
        std::fputs(qPrintable(currentLanguage()), stdout);
        return 0;
    }
    // Never the user's own settings, even when run outside the test wrapper.
    // Static: it outlives the settings object, which writes out at exit.
    static QTemporaryDir config;
    // Has to come before the first use of the settings, which take their folder from this
    // variable.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    TestTextUtils test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_textutils.moc"

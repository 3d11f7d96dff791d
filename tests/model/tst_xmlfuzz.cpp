/*
 * Feeds randomly damaged copies of the XML project fixtures to the loaders and checks that
 * whatever they accept can be saved and loaded again without drifting. mutate() derives each
 * mutant from the untouched original; the test loads it, skips it when the loader refuses, and
 * otherwise calls roundTrip(), which alternates render() and reload(). The loaded project is
 * shared state, so it is reset before each load, and an io file goes in before the rules that
 * refer to it. Each fixture has its own seeded generator, so a failing mutant can be produced
 * again.
 */
#include <QtTest>

#include <QDirIterator>
#include <QTemporaryDir>

#include <random>

#include "model/ioxml.h"
#include "model/projectxml.h"
#include "model/roomlist.h"
#include "model/rulelist.h"
#include "model/rulesxml.h"
#include "model/usernotice.h"
#include "xmltesthelpers.h"

using namespace Havrel;

// Mutated project files, made from the fixtures with a fixed seed, must never
// crash the readers; whatever loads must save, load again and save to the same
// bytes.
namespace {

// Spliced in at arbitrary byte positions. Among them are broken UTF-8 (\xff never occurs in it,
// \xc3 and \xe2\x82 lack their last byte) and numbers too large for an int: -2147483649 is one
// below the smallest 32-bit value.
const char *const tokens[] = {
    "<", ">", "/>", "</", "&", "&amp;", "&#13;", "&#0;", "]]>", "<![CDATA[", "\"", "'", "=", ":",
    "<!--", "-->", "\xff", "\xc3", "\xe2\x82", "\t", "\r\n", " xmlns:havrel=\"urn:other\"", " xmlns=\"urn:d\"",
    "<!DOCTYPE x [<!ENTITY a \"aaaa\">]>", "&a;", "<?pi x?>", "<havrel:room name=\"X\">", "</havrel:room>",
    "<havrel:device id=\"input_0\">", "</havrel:device>", "<havrel:camera/>", "<havrel:pages>", "</havrel:pages>",
    " type=\"InPlageHoraire\"", " type=\"RemoteUI\"", " months=\"1\"", " hits=\"99999999999999\"",
    "<havrel:lundi><havrel:plage start_type=\"99999999999\" end_offset=\"-2147483649\"/></havrel:lundi>",
    "<havrel:input id=\"input_0\"/>", "<havrel:output id=\"\"/>", " id=\"input_0\"", " my:key=\"v\"",
    "<havrel:condition type=\"script\"><havrel:script type=\"lua\"><![CDATA[x]]></havrel:script></havrel:condition>",
    "<havrel:action type=\"mail\"><havrel:mail/></havrel:action>", "<havrel:rule name=\"n\">", "</havrel:rule>",
};

// Put between the quotes of an existing attribute. None contains a double quote, so the attribute
// stays closed and only its meaning changes.
const char *const values[] = {
    "", "InPlageHoraire", "TimeRange", "RemoteUI", "Axis", "slim", "AVReceiver", "InternalBool", "InputTimer",
    "Scenario", "scenario", "WIDigitalBP", "WODigital", "unknown_type", "input_0", "output_0", "device_0",
    "input_2_output_1", "-1", "3", "x", "true", "false", "lua", "view_camera", "standard", "script", "output",
    "mail", "push", "touchscreen", "start", "101", "1111111111111111", "a]]>b", "\xc3\xa9t\xc3\xa9",
};

const char *const names[] = {
    "input", "output", "internal", "camera", "audio", "avr", "remote_ui", "device", "link", "param", "room",
    "home", "lundi", "mardi", "plage", "pages", "rule", "condition", "action", "script", "mail", "push",
};

// Applies one to three edits. The number of case labels sets how often an edit is chosen: a new
// attribute value takes 13 to 19, so 7 in 20, truncation 1 in 20. An edit may find nothing to
// change.
QByteArray mutate(QByteArray data, std::mt19937 &random)
{
    // The C++ standard fixes the sequence of mt19937 but not that of its distributions, so the
    // plain modulo keeps mutants the same across standard libraries. No expression below draws
    // twice, which leaves evaluation order without effect. Adding or removing a draw changes the
    // mutants that follow.
    auto pick = [&random](int bound) { return bound <= 0 ? 0 : int(random() % unsigned(bound)); };
    const int steps = 1 + pick(3);
    // An earlier step can remove every byte, and then there is no valid position left for
    // data[at].
    for (int step = 0; step < steps && !data.isEmpty(); ++step) {
        const int at = pick(int(data.size()));
        switch (pick(20)) {
        case 0:
        case 1:
            data[at] = char(random() & 0xff);
            break;
        case 2:
            data.remove(at, 1 + pick(40));
            break;
        case 3: {
            const int from = pick(int(data.size()));
            data.insert(at, data.mid(from, 1 + pick(120)));
            break;
        }
        case 4:
        case 5:
        case 6:
            data.insert(at, tokens[pick(int(std::size(tokens)))]);
            break;
        case 7:
            data.truncate(at);
            break;
        case 8:
        case 9:
        case 10: {
            // Duplicate one whole line (an element, mostly).
            const qsizetype start = data.lastIndexOf('\n', at) + 1;
            // Without an earlier newline, lastIndexOf() gives -1 and start is 0. When at is itself
            // a newline, or the last line has none, end falls before start and nothing is copied.
            // In "a\nb\nc" with at = 2, start is 2 and end 3, so "b\n" is inserted again.
            const qsizetype end = data.indexOf('\n', at);
            if (end > start)
                data.insert(start, data.mid(start, end - start + 1));
            break;
        }
        case 11:
        case 12: {
            // Rename every element of one name.
            const QByteArray from = QByteArray("havrel:") + names[pick(int(std::size(names)))];
            const QByteArray to = QByteArray("havrel:") + names[pick(int(std::size(names)))];
            // The character after the name keeps "rule" from matching "rules". Closing tags change
            // along with opening ones, as "</havrel:room>" contains "havrel:room>", so the file
            // can stay well-formed with an element in an unexpected role.
            data.replace(from + ' ', to + ' ').replace(from + '>', to + '>').replace(from + '/', to + '/');
            break;
        }
        default: {
            // Replace one attribute value.
            const qsizetype quote = data.indexOf("=\"", at);
            if (quote < 0)
                break;
            const qsizetype close = data.indexOf('"', quote + 2);
            if (close < 0)
                break;
            // quote is the position of the equals sign, so the value starts two further on: in
            // id="ab" quote is 2 and close is 6, and 6 - 2 - 2 = 2 characters are replaced.
            data.replace(quote + 2, close - quote - 2, values[pick(int(std::size(values)))]);
            break;
        }
        }
    }
    return data;
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

} // namespace

class TestXmlFuzz : public QObject
{
    Q_OBJECT

private:
    // Shared by all rows, which overwrite each other's files, and deleted together with the test
    // object.
    QTemporaryDir m_dir;

    // Writes what is loaded (in memory: the saving itself is tested elsewhere);
    // false when the project is refused with a reason.
    bool render(QByteArray &io, QByteArray &rules, QString &problem)
    {
        if (!isIoFormatWritable(RoomList::instance()->format) || !ioXmlWriteProblem().isEmpty()
            || !rulesXmlWriteProblem().isEmpty())
            return false;
        // A failed write still returns true and is reported through problem, so the caller has to
        // check both.
        if (!renderProjectXml(io, &writeIOConfig) || !renderProjectXml(rules, &writeRules))
            problem = QStringLiteral("writing failed without a reason");
        return true;
    }

    QString reload(const QByteArray &io, const QByteArray &rules)
    {
        // Without the reset, data still in memory could hide something missing from the written
        // files.
        XmlTest::resetProject();
        const QString ioPath = m_dir.filePath("io-w.xml");
        const QString rulesPath = m_dir.filePath("rules-w.xml");
        XmlTest::writeAll(ioPath, io);
        XmlTest::writeAll(rulesPath, rules);
        if (!loadIOXml(ioPath))
            return QStringLiteral("the written io.xml does not load");
        if (!loadRulesXml(rulesPath))
            return QStringLiteral("the written rules.xml does not load");
        return QString();
    }

    // What was written loads again, and from the second writing on the bytes
    // stay the same (the first may settle an element that disagrees with its type).
    QString roundTrip()
    {
        QByteArray io[3], rules[3];
        QString problem;
        for (int pass = 0; pass < 3; ++pass) {
            // Only the first pass may be refused, since the mutant itself may not be fit for
            // saving. Later passes hold what the program wrote, so a refusal there is a failure.
            if (!render(io[pass], rules[pass], problem))
                return pass == 0 ? QString() : QStringLiteral("a written project is refused on the next save");
            if (!problem.isEmpty())
                return problem;
            // The sequence is write, load, write, load, write. The third writing is only compared,
            // so it is not loaded.
            if (pass < 2 && !(problem = reload(io[pass], rules[pass])).isEmpty())
                return problem;
        }
        if (io[1] != io[2])
            return QStringLiteral("io.xml changed on the third save");
        if (rules[1] != rules[2])
            return QStringLiteral("rules.xml changed on the third save");
        return QString();
    }

private slots:
    // Runs after each row, failed or not, so no row inherits a loaded project.
    void cleanup() { XmlTest::resetProject(); }

    void mutatedFilesNeverCrash_data()
    {
        QTest::addColumn<QString>("file");
        QDirIterator it(XmlTest::projectFixture(""), {"*.xml"}, QDir::Files, QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext())
            files << it.next();
        // QDirIterator promises no order; sorting keeps the rows in the same order everywhere.
        files.sort();
        for (const QString &file : files)
            QTest::newRow(qPrintable(QDir(XmlTest::projectFixture("")).relativeFilePath(file))) << file;
    }

    void mutatedFilesNeverCrash()
    {
        QFETCH(QString, file);
        const bool rules = QFileInfo(file).fileName() == "rules.xml";
        const QByteArray original = XmlTest::readAll(file);
        QVERIFY(!original.isEmpty());
        // The io.xml beside a rules file, so that references resolve.
        const QString ioBeside = QFileInfo(file).dir().filePath("io.xml");

        // A longer run by hand: HAVREL_FUZZ_COUNT and HAVREL_FUZZ_SEED.
        const uint seed = qEnvironmentVariableIsSet("HAVREL_FUZZ_SEED")
            ? uint(qEnvironmentVariableIntValue("HAVREL_FUZZ_SEED"))
            : 20261221u;
        // Per file, and the same on every run (qHash is seeded per process).
        uint fileSeed = 2166136261u;
        // The folder name goes in as well, so files of the same name in different folders get
        // different mutants. Unsigned multiplication wraps, so its overflow is well defined.
        for (char c : QFileInfo(file).dir().dirName().toUtf8() + QFileInfo(file).fileName().toUtf8())
            fileSeed = (fileSeed ^ uchar(c)) * 16777619u;
        // One generator runs through all mutants of a file, so mutant 250 depends on the draws for
        // 0 to 249. To get it again, repeat the run from the start with the same seed; a larger
        // count leaves the earlier mutants unchanged.
        std::mt19937 random(seed ^ fileSeed);
        UserNoticeRecorder notices;
        // Silences the messages that damaged files provoke. A QVERIFY between here and the
        // restoring call would return early on failure and leave the handler installed, so
        // problems are gathered in failures instead.
        const QtMessageHandler previous = qInstallMessageHandler(quiet);
        const QString mutant = m_dir.filePath("mutant.xml");
        QStringList failures;
        int loaded = 0;
        const int count = qEnvironmentVariableIsSet("HAVREL_FUZZ_COUNT")
            ? qEnvironmentVariableIntValue("HAVREL_FUZZ_COUNT")
            : 400;
        for (int i = 0; i < count && failures.size() < 5; ++i) {
            const QByteArray data = mutate(original, random);
            XmlTest::writeAll(mutant, data);
            XmlTest::resetProject();
            bool ok;
            if (rules) {
                // The result is not checked: the mutated rules are loaded whether or not this
                // succeeds.
                loadIOXml(ioBeside);
                ok = loadRulesXml(mutant);
            } else {
                ok = loadIOXml(mutant);
            }
            // Whatever the outcome, asking about the model must be safe.
            ioXmlWriteProblem();
            rulesXmlWriteProblem();
            missingIOSummary();
            // Refusing a damaged file is a valid outcome, so it is not counted as a failure.
            if (!ok)
                continue;
            ++loaded;
            const QString problem = roundTrip();
            if (!problem.isEmpty()) {
                // This copy goes away with m_dir. With HAVREL_XML_DUMP set to a folder, the mutant
                // is also written there, for example as fuzz-12-io.xml.
                const QString keep = m_dir.filePath(QStringLiteral("failed-%1.xml").arg(i));
                XmlTest::writeAll(keep, data);
                failures << QStringLiteral("mutant %1: %2").arg(i).arg(problem);
                if (qEnvironmentVariableIsSet("HAVREL_XML_DUMP"))
                    XmlTest::writeAll(qEnvironmentVariable("HAVREL_XML_DUMP") + QStringLiteral("/fuzz-%1-%2")
                                          .arg(i).arg(QFileInfo(file).fileName()), data);
            }
        }
        // Restored before the summary, which the quiet handler would swallow.
        qInstallMessageHandler(previous);
        qInfo("%d of %d mutants loaded", loaded, count);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TestXmlFuzz)
#include "tst_xmlfuzz.moc"

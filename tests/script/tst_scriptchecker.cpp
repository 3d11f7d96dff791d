// The off-line script check: outcomes and texts, the script object's methods, print
// into the log, the one-second bound and the restricted environment.

#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "script/core/scriptchecker.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <ctime>

namespace {

// Processor time this thread has used, in milliseconds.
qint64 threadCpuMs()
{
    timespec t{};
    // This clock advances only while the calling thread runs, so time spent waiting for a
    // processor is not counted.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // Whole milliseconds, the rest is cut off: 1 s and 234567890 ns give 1234.
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// A copy of what one run left in the checker. The checker is a shared instance, so a later run can
// change its own members.
struct Outcome
{
    bool result;
    bool hasError;
    std::string message;
};

// Runs the script on the shared checker and copies its state. After a run without error the
// message may still be that of an earlier script, so it means something only with hasError set or
// after a run that writes one.
Outcome check(const QString &script)
{
    ScriptChecker *checker = ScriptChecker::instance();
    const bool result = checker->execute(script.toStdString());
    return {result, checker->hasError, checker->message};
}

// Creates an IO in room 0 and writes its value directly as text. initTestCase adds a room before
// the first call.
void addIO(bool output, const char *type, const char *id, const char *value)
{
    Params params;
    params.add("type", type);
    params.add("id", id);
    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    Havrel::IOBase *io = output ? rooms->createOutput(params, rooms->getRoom(0))
                                : rooms->createInput(params, rooms->getRoom(0));
    io->value = value;
}

// Expected whenever the first returned value is not a boolean: no value at all, the number 1 and
// the string 'true' all end here.
const char *mustReturn = "Error:\nScript must return either \"true\" or \"false\"";

} // namespace

// Runs small Lua scripts through the shared ScriptChecker and compares the returned boolean, the
// error flag and the message. The rooms and IOs are created once before the first test, because
// the script object's getters look ids up among them. A table covers return values, error texts,
// the script object and the reduced set of globals, while separate functions cover printing, run
// time, files and the locale. Checker and room list outlive the single test, so texts from one
// script can still be present during the next.
class TestScriptChecker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Havrel::RoomList *rooms = Havrel::RoomList::instance();
        rooms->addRoom(new Havrel::Room("Lounge", "salon"));
        addIO(false, "WIDigitalBP", "sw", "true");      // boolean input
        addIO(false, "WIDigitalBP", "sw_cap", "True");  // boolean, not "true"
        addIO(false, "InternalInt", "level", "");       // number without text
        addIO(false, "InternalString", "msg", "hello");
        addIO(false, "WIDigitalBP", "both", "true");    // an input ...
        addIO(true, "InternalString", "both", "out");   // ... and an output of that id
        // The id is made of digits so that a script can pass it as a number, see "number as id".
        addIO(true, "WODigital", "42", "false");
    }

    // Each row is a script with its expected outcome. The message of a row without error is left
    // empty and is not compared, since the checker may still hold an older text.
    void outcomes_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("hasError");
        QTest::addColumn<QString>("message"); // exact, or a prefix ending in "..."
        QTest::newRow("empty") << "" << false << true << mustReturn;
        // Only the first returned value decides; the 5 after it is ignored.
        QTest::newRow("true and 5") << "return true, 5" << true << false << "";
        QTest::newRow("false") << "return false" << false << false << "";
        QTest::newRow("number") << "return 1" << false << true << mustReturn;
        QTest::newRow("string true") << "return 'true'" << false << true << mustReturn;
        QTest::newRow("syntax error") << "return (" << false << true
                                      << "Syntax Error:\n[string \"HavrelScript\"]:1:...";
        // Lua puts the chunk name and line in front of a string passed to error(), hence the "1:"
        // before x.
        QTest::newRow("runtime error") << "error('x')" << false << true
                                       << "Error Runtime error :\n\t[string \"HavrelScript\"]:1: x";
        // An error value that is neither string nor number has no text, so the message names its
        // type instead.
        QTest::newRow("error table") << "error({})" << false << true
                                     << "Error Runtime error :\n\t(error object is a table value)";
        QTest::newRow("error nil") << "error()" << false << true
                                   << "Error Runtime error :\n\t(error object is a nil value)";
        // A number is turned into text and gets no position in front, unlike the string in
        // "runtime error".
        QTest::newRow("error number") << "error(7, 0)" << false << true << "Error Runtime error :\n\t7";
        // The escape byte 0x1b starts every precompiled Lua chunk. Such input is refused at
        // loading, so it is reported as a syntax error and not as a runtime one.
        QTest::newRow("bytecode") << "\x1bLua" << false << true << "Syntax Error:\nbinary chunks are not allowed";
        // The script object.
        QTest::newRow("boolean input") << "return havrel:getIOValue('sw')" << true << false << "";
        // The stored text is "True". Only the exact lower-case "true" reads as true, so this is a
        // plain false without an error.
        QTest::newRow("true with capital") << "return havrel:getInputValue('sw_cap')" << false << false << "";
        // A numeric IO with an empty value reads as 0.
        QTest::newRow("empty number") << "return havrel:getIOValue('level') == 0" << true << false << "";
        QTest::newRow("text") << "return havrel:getIOValue('msg') == 'hello'" << true << false << "";
        // The id exists as an input holding "true" and as an output holding "out". The result true
        // shows that the input wins, even when asked through getOutputValue().
        QTest::newRow("input before output") << "return havrel:getOutputValue('both')" << true << false << "";
        // The number 42 is converted to the id "42", whose value "false" arrives as a boolean, not
        // as a string.
        QTest::newRow("number as id") << "return havrel:getIOValue(42) == false" << true << false << "";
        QTest::newRow("unknown id") << "return havrel:getIOValue('nope')" << false << true
                                    << "Error Runtime error :\n\tgetIOValue(): invalid io ID (nope). Requires an "
                                       "existing Input or Output ID.";
        // The error text names getIOValue() whichever of the three getters the script called.
        QTest::newRow("no argument") << "return havrel:getOutputValue()" << false << true
                                     << "Error Runtime error :\n\tgetIOValue(): invalid argument. Requires an Input ID.";
        // The id 'a' does not exist either, yet the message is about the arguments: their count is
        // tested before the id is looked up.
        QTest::newRow("two arguments") << "return havrel:getInputValue('a', 'b')" << false << true
                                       << "Error Runtime error :\n\tgetIOValue(): invalid argument. Requires an Input ID.";
        QTest::newRow("setter without value") << "havrel:setOutputValue('x') return true" << false << true
                                              << "Error Runtime error :\n\tsetOutputValue(): invalid argument. "
                                                 "Requires an Output ID.";
        // select('#', ...) counts the returned values, so the setter returns nothing, not even
        // nil. An unknown id and a table as value are both accepted here.
        QTest::newRow("setter with table") << "return select('#', havrel:setIOValue('x', {})) == 0" << true << false
                                           << "";
        // No IO has the id 'x'; the call hands its argument back at once instead of waiting for a
        // change.
        QTest::newRow("waitForIO") << "return havrel:waitForIO('x') == 'x'" << true << false << "";
        QTest::newRow("setIOParam") << "return havrel:setIOParam('x', 'y', 5) == 5" << true << false << "";
        QTest::newRow("getIOParam") << "return havrel:getIOParam('x', 'y') == 'test'" << true << false << "";
        // The count of arguments is right here, so a nil among them must be refused on its own.
        QTest::newRow("getIOParam nil") << "return havrel:getIOParam('x', nil)" << false << true
                                        << "Error Runtime error :\n\tgetIOParam(): invalid argument. Requires an IO id.";
        QTest::newRow("requestUrl two") << "havrel:requestUrl('u', 'v') havrel:sendPushNotif('m') return true"
                                        << true << false << "";
        QTest::newRow("sendPushNotif three") << "havrel:sendPushNotif('a', 'b', 'c')" << false << true
                                             << "Error Runtime error :\n\tsendPushNotif(): invalid arguments. "
                                                "Requires a string (message) and optional attachment (string).";
        // The script gets a fixed text, not the HOME of the running process.
        QTest::newRow("getEnv") << "return havrel:getEnv('HOME') == 'abc'" << true << false << "";
        // With a dot, 'sw' takes the place of the object itself, so argument 1 has the wrong type.
        // The "..." in the middle splits the expected text into a start and a part to be found
        // anywhere.
        QTest::newRow("dot instead of colon") << "return havrel.getIOValue('sw')" << false << true
                                              << "Error Runtime error :\n\t...bad argument #1...";
        QTest::newRow("new object") << "Havrel()" << false << true
                                    << "Error Runtime error :\n\tHavrel(): Don't create a new object, juste use the "
                                       "existing one \"havrel:...\"";
        QTest::newRow("new through new") << "Havrel.new()" << false << true
                                         << "Error Runtime error :\n\tHavrel(): Don't create a new object, juste use "
                                            "the existing one \"havrel:...\"";
        // Only the first seven characters are compared, as what follows the name is not fixed.
        QTest::newRow("tostring") << "return tostring(havrel):sub(1, 7) == 'Havrel '" << true << false << "";
        QTest::newRow("metatable") << "return getmetatable(havrel) == Havrel" << true << false << "";
        // The restricted environment.
        QTest::newRow("no io") << "return io == nil and package == nil and require == nil and debug == nil"
                               << true << false << "";
        QTest::newRow("no file loaders") << "return dofile == nil and loadfile == nil and module == nil and "
                                            "newproxy == nil and string.dump == nil"
                                         << true << false << "";
        QTest::newRow("os keeps the clock") << "return type(os.time()) == 'number' and type(os.clock()) == "
                                               "'number' and os.date('%Y') ~= nil and os.difftime(2, 1) == 1"
                                            << true << false << "";
        QTest::newRow("loadstring source") << "return loadstring('return true')()" << true << false << "";
        // The reader returns 'return ', then 'true', then parts[3], which is nil and ends the
        // chunk. The joined source is "return true".
        QTest::newRow("load from a reader") << "local parts = {'return ', 'true'} local i = 0 "
                                               "return load(function() i = i + 1 return parts[i] end)()"
                                            << true << false << "";
        // Lua reads \27 as a decimal escape, the same byte as 0x1b in the "bytecode" row.
        // loadstring() reports the refusal as nil plus a message and does not raise an error, so
        // the script can go on.
        QTest::newRow("loadstring bytecode") << "local f, e = loadstring('\\27Lua') return f == nil and e == "
                                                "'binary chunks are not allowed'"
                                             << true << false << "";
        // Level 0 keeps the position out of the error text, so the handler gets exactly 'x' and
        // its return value 'x!' becomes the second result.
        QTest::newRow("xpcall") << "local ok, e = xpcall(function() error('x', 0) end, function(m) return m .. "
                                   "'!' end) return ok == false and e == 'x!'"
                                << true << false << "";
        QTest::newRow("xpcall passes") << "local ok, v = xpcall(function() return 3 end, print) return ok and v == 3"
                                       << true << false << "";
        // Asks for a string of 200 million bytes, more than a script may allocate.
        QTest::newRow("memory cap") << "local s = string.rep('x', 2e8) return true"
                                    << false << true << "Error Memory allocation error :\n\tnot enough memory";
    }
    void outcomes()
    {
        QFETCH(QString, script);
        QFETCH(bool, result);
        QFETCH(bool, hasError);
        QFETCH(QString, message);
        const Outcome outcome = check(script);
        QCOMPARE(outcome.hasError, hasError);
        QCOMPARE(outcome.result, result);
        // Without an error the message may be left over from an earlier row.
        if (!hasError)
            return;
        const QString text = QString::fromStdString(outcome.message);
        if (message.startsWith(QStringLiteral("..."))) {
            QVERIFY2(text.contains(message.mid(3, message.size() - 6)), qPrintable(text));
        } else if (message.endsWith(QStringLiteral("..."))) {
            const QString prefix = message.left(message.size() - 3);
            // Looks for a second "..." inside the text once the closing one is cut off. For "dot
            // instead of colon" the message must start with "Error Runtime error :\n\t" and
            // contain "bad argument #1" somewhere.
            const int inner = prefix.indexOf(QStringLiteral("..."));
            if (inner >= 0) {
                QVERIFY2(text.startsWith(prefix.left(inner)), qPrintable(text));
                QVERIFY2(text.contains(prefix.mid(inner + 3)), qPrintable(text));
            } else {
                QVERIFY2(text.startsWith(prefix), qPrintable(text));
            }
        } else {
            QCOMPARE(text, message);
        }
    }

    // A successful run clears hasError but leaves the message alone, so a caller has to look at
    // the flag first.
    void messageKeptUntilOverwritten()
    {
        check(QStringLiteral("error('first', 0)"));
        ScriptChecker *checker = ScriptChecker::instance();
        QVERIFY(checker->execute("return true"));
        QVERIFY(!checker->hasError);
        QCOMPARE(checker->message, std::string("Error Runtime error :\n\tfirst"));
    }

    void printGoesToTheLog()
    {
        // The spy must exist before the script runs, since it records only signals emitted after
        // its creation.
        QSignalSpy lines(LuaPrinter::instance(), &LuaPrinter::print);
        QVERIFY(check(QStringLiteral("print(nil, true, 1.5, 'a') print() print({}) return true")).result);
        // Each print call emits one signal, whatever its number of arguments, and print() without
        // any still gives an empty line.
        QCOMPARE(lines.count(), 3);
        QCOMPARE(lines.at(0).first().toString(), QStringLiteral("nil true 1.5 a"));
        QCOMPARE(lines.at(1).first().toString(), QString());
        // The address differs from run to run, so only its form is compared.
        QVERIFY2(QRegularExpression(QStringLiteral("^table:0x[0-9a-f]+$"))
                     .match(lines.at(2).first().toString())
                     .hasMatch(),
                 qPrintable(lines.at(2).first().toString()));
    }

    // Each script would run for ever by itself. The rows try places where a stop could get lost:
    // caught by pcall and looped again, inside an error handler, in a coroutine, or after an
    // attempt to remove the hook. In "exit" the loop is reached only if os.exit() returns.
    void endlessLoopsStopNearOneSecond_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("loop") << "while true do end";
        QTest::newRow("loop under pcall") << "while true do pcall(function() while true do end end) end";
        QTest::newRow("xpcall handler") << "xpcall(function() while true do end end, function() while true do end end)";
        QTest::newRow("coroutine") << "local co = coroutine.wrap(function() while true do end end) co()";
        QTest::newRow("remove the hook") << "if debug then debug.sethook() end while true do end";
        QTest::newRow("exit") << "os.exit(1) while true do end";
    }
    void endlessLoopsStopNearOneSecond()
    {
        QFETCH(QString, script);
        QElapsedTimer timer;
        timer.start();
        // Read after the wall clock has started, and read again before that clock is queried, so
        // the processor time measured lies within the wall time.
        const qint64 cpuBefore = threadCpuMs();
        const Outcome outcome = check(script);
        const qint64 cpu = threadCpuMs() - cpuBefore;
        const qint64 measured = timer.elapsed();
        QVERIFY2(measured >= 1000, qPrintable(QString::number(measured)));
        // The loop runs on this thread: its processor time shows a stop near one
        // second, and a busy machine only lowers it.
        QVERIFY2(cpu < 2500, qPrintable(QString::number(cpu)));
        // A script stopped for its run time counts as true and without error; only the message
        // tells that it was aborted.
        QVERIFY(outcome.result);
        QVERIFY(!outcome.hasError);
        const QString message = QString::fromStdString(outcome.message);
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("Aborting script, takes too much time to execute \\((\\d+\\.\\d{6}) sec\\.\\)"))
                .match(message);
        QVERIFY2(match.hasMatch(), qPrintable(message));
        // The stop comes after one second of the run, and the time it reports lies
        // within the call (both clocks count whole milliseconds). A busy machine can
        // only make both longer, so no upper bound on either.
        const double reported = match.captured(1).toDouble();
        QVERIFY2(reported > 1.0, qPrintable(message));
        // The reported seconds are rounded to milliseconds: 1.003000 becomes 1003 and passes with
        // 1002 ms or more measured around the call.
        QVERIFY2(qRound64(reported * 1000) <= measured + 1,
                 qPrintable(QStringLiteral("%1 after %2 ms").arg(message).arg(measured)));
    }

    // Calls the functions that could write, delete, rename or end the process. They must be
    // callable and return, or the script would fail before its last statement.
    void nothingChangesOutside()
    {
        QTemporaryDir dir;
        const QString marker = dir.filePath(QStringLiteral("written"));
        const QString victim = dir.filePath(QStringLiteral("victim"));
        QFile file(victim);
        // The file needs to exist beforehand, otherwise the check that it was not removed or
        // renamed would prove nothing.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep");
        file.close();
        // %1 is the marker and %2 the victim. Both go into one arg() call, which replaces them in
        // a single pass, so a percent sign in a path is not taken for a placeholder.
        const QString script =
            QStringLiteral("os.execute('touch %1') os.remove('%2') os.rename('%2', '%1') "
                           "if io then io.open('%1', 'w'):write('x') end os.exit(0) return os.getenv('HOME') == 'abc'")
                .arg(marker, victim);
        const Outcome outcome = check(script);
        // True means that the script ran past os.exit(0) and that os.getenv() gave the fixed
        // 'abc'.
        QVERIFY(outcome.result);
        QVERIFY(!QFile::exists(marker));
        QVERIFY(QFile::exists(victim));
    }

    void localeRestored()
    {
        // A null second argument only queries. The returned text may be overwritten by the next
        // setlocale() call, hence the copy into a string.
        const std::string before = std::setlocale(LC_ALL, nullptr);
        std::setlocale(LC_NUMERIC, "C.UTF-8");
        const std::string set = std::setlocale(LC_ALL, nullptr);
        check(QStringLiteral("return tostring(1.5) == '1.5'"));
        // Compared with the state just before the check, not with the start of the test, because
        // the numeric locale was changed in between.
        QCOMPARE(std::string(std::setlocale(LC_ALL, nullptr)), set);
        // The locale belongs to the whole process, so it is put back for whatever runs later.
        std::setlocale(LC_ALL, before.c_str());
    }
};

// No widgets are used here, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestScriptChecker)
#include "tst_scriptchecker.moc"

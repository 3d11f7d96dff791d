/*
 * Tests the flash console dialog in two ways. Text chunks go straight into appendOutput() to check
 * how carriage returns and escape sequences change the document, and real processes are started to
 * check order, failure and cancelling. The child is a fixture tool steered by FAKE_FLASH_
 * variables, which logs its arguments to the file named in one of them. init() has to set these
 * before a console starts anything, and the outcome is read from the flashFinished signal, the
 * banner and the log.
 */
#include "common/scriptedprompts.h"
#include "flasher/dialogflashconsole.h"
#include "flasher/qansitextedit.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

#include "testfiles.h"

namespace {

// The escape character that opens a terminal sequence. As a QString it lets the rows below join it
// to plain literals with +.
const QString E = QString(QChar(0x1b));
const QString kFakeTool = QStringLiteral(HAVREL_FIXTURES_DIR "/flasher/fake-flash-tool");

} // namespace

class TestFlashConsole : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void rendersTerminalOutput_data();
    void rendersTerminalOutput();
    void colourSplitAcrossReads();
    void runsEveryCommandInOrder();
    void failingCommandStopsTheRun();
    void programThatCannotStartFailsTheRun();
    void emptyListSucceedsAtOnce();
    void cancelKillsAfterConfirmation();

private:
    QTemporaryDir dir;
    QString logPath;
};

void TestFlashConsole::initTestCase()
{
    ScriptedPrompts::enable();
    // If the tool lost its executable bit, the whole run stops here with a clear cause instead of
    // failing later in each process test.
    QVERIFY(QFileInfo(kFakeTool).isExecutable());
}

void TestFlashConsole::init()
{
    // One log per test function, so lines from an earlier run cannot mix into the comparison.
    logPath = dir.filePath(QStringLiteral("log-%1.txt").arg(QTest::currentTestFunction()));
    qputenv("FAKE_FLASH_LOG", logPath.toLocal8Bit());
    // The variables belong to the whole test process, so an exit code or sleep set by one test
    // would otherwise steer the tool in the next.
    qunsetenv("FAKE_FLASH_EXIT");
    qunsetenv("FAKE_FLASH_SLEEP");
    qunsetenv("FAKE_FLASH_OUTPUT");
}

void TestFlashConsole::cleanup()
{
    // Runs after a failed test too, which matters because a failing QVERIFY leaves the test
    // function early.
    UiPrompt::reset();
}

// Chunks as the process delivers them, and the document they leave.
void TestFlashConsole::rendersTerminalOutput_data()
{
    QTest::addColumn<QStringList>("chunks");
    QTest::addColumn<QString>("shown");
    QTest::newRow("progress overwritten") << QStringList{"50%\r60%\r100%\n"} << "100%\n";
    // A carriage return at the end of a chunk cannot be judged yet. If the next chunk starts with
    // a newline, the two form one line end and "abc" stays; otherwise, as in the next row, the new
    // text overwrites the line.
    QTest::newRow("crlf across chunks") << QStringList{"abc\r", "\ndef"} << "abc\ndef";
    QTest::newRow("cr across chunks overwrites") << QStringList{"10%\r", "20%"} << "20%";
    // The sequence clears the whole line and the text after it starts at the left edge, so no
    // blanks remain in front of "def".
    QTest::newRow("erase line") << QStringList{"abc" + E + "[2Kdef"} << "def";
    // Moving up from l3 lands on l2. Both lines are gone afterwards, and "x" stands where l2 was.
    QTest::newRow("cursor up one") << QStringList{"l1\nl2\nl3" + E + "[Ax"} << "l1\nx";
    QTest::newRow("cursor up zero counts as one") << QStringList{"l1\nl2\nl3" + E + "[0Ax"} << "l1\nx";
    // Two up from l4 lands on l2, so l2, l3 and l4 all give way to "x".
    QTest::newRow("cursor up two") << QStringList{"l1\nl2\nl3\nl4" + E + "[2Ax"} << "l1\nx";
    // A cursor sequence cut in two has no effect, but neither half may show up as text: of "Ax"
    // only the "x" is left.
    QTest::newRow("cursor up split is dropped") << QStringList{"l1\nl2" + E + "[", "Ax"} << "l1\nl2x";
    QTest::newRow("erase split is dropped") << QStringList{"ab" + E, "[2Kc"} << "abc";
}

void TestFlashConsole::rendersTerminalOutput()
{
    QFETCH(QStringList, chunks);
    QFETCH(QString, shown);
    DialogFlashConsole console;
    for (const QString &chunk : chunks)
        console.appendOutput(chunk);
    QCOMPARE(console.consoleView()->toPlainText(), shown);
}

void TestFlashConsole::colourSplitAcrossReads()
{
    DialogFlashConsole console;
    // The code 31 is cut between its digits. Unlike the cursor and erase sequences above, a split
    // colour must be put together again from both chunks.
    console.appendOutput(QStringLiteral("ok ") + E + "[3");
    console.appendOutput(QStringLiteral("1mred") + E + "[0m plain");
    QTextDocument *doc = console.consoleView()->document();
    QCOMPARE(doc->toPlainText(), QStringLiteral("ok red plain"));
    QTextCursor cursor(doc);
    // charFormat() describes the character before the cursor, so position 4 reads the "r" of "red"
    // and position 9 the "l" of "plain".
    cursor.setPosition(4); // inside "red"
    QCOMPARE(cursor.charFormat().foreground().color(), QColor(170, 0, 0));
    cursor.setPosition(9); // inside " plain"
    QVERIFY(cursor.charFormat().foreground().color() != QColor(170, 0, 0));
}

void TestFlashConsole::runsEveryCommandInOrder()
{
    DialogFlashConsole console;
    QSignalSpy finished(&console, &DialogFlashConsole::flashFinished);
    console.startCommands({{kFakeTool, {"erase_flash"}}, {kFakeTool, {"write_flash", "with space"}}},
                          QStringLiteral("Panel"));
    QCOMPARE(console.windowTitle(), QStringLiteral("Flashing Panel"));
    QVERIFY(finished.wait(10000));
    // One signal for the whole run, not one for each command.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    // Tabs separate the logged arguments, so this proves that "with space" arrived as one
    // argument, which the unquoted echo in the console cannot show.
    QCOMPARE(QString::fromUtf8(TestFiles::read(logPath)), QStringLiteral("ARGS\terase_flash\nARGS\twrite_flash\twith space\n"));

    const QString text = console.consoleView()->toPlainText();
    // Each echo on its own line, arguments unquoted; progress collapsed to its last state.
    QVERIFY2(text.startsWith("$ " + kFakeTool + " erase_flash\nConnecting...\nWriting 100 %\n"), qPrintable(text));
    QVERIFY(text.contains("\n$ " + kFakeTool + " write_flash with space\n"));
    QVERIFY(!text.contains(QStringLiteral("50 %")));
    auto *banner = console.findChild<QLabel *>(QStringLiteral("labelBanner"));
    // The dialog has not been shown yet, so isVisible() would be false here. isVisibleTo() asks
    // whether the banner would appear along with it.
    QVERIFY(banner->isVisibleTo(&console));
    QCOMPARE(banner->text(), QStringLiteral("Flash successful. The device is rebooting."));
    QCOMPARE(console.findChild<QPushButton *>(QStringLiteral("buttonCancel"))->text(), QStringLiteral("Close"));

    QDir().mkpath(QStringLiteral(HAVREL_BINARY_DIR "/screenshots"));
    console.show();
    QVERIFY(QTest::qWaitForWindowExposed(&console));
    QVERIFY(console.grab().save(QStringLiteral(HAVREL_BINARY_DIR "/screenshots/flash-console.png")));
}

void TestFlashConsole::failingCommandStopsTheRun()
{
    qputenv("FAKE_FLASH_EXIT", "3");
    DialogFlashConsole console;
    QSignalSpy finished(&console, &DialogFlashConsole::flashFinished);
    console.startCommands({{kFakeTool, {"first"}}, {kFakeTool, {"second"}}}, QStringLiteral("Panel"));
    QVERIFY(finished.wait(10000));
    // Gives a second command, if one were wrongly started, time to write its log line or send
    // another signal before the checks.
    QTest::qWait(200);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QCOMPARE(QString::fromUtf8(TestFiles::read(logPath)), QStringLiteral("ARGS\tfirst\n"));
    QCOMPARE(console.findChild<QLabel *>(QStringLiteral("labelBanner"))->text(),
             QStringLiteral("Flash failed (exit code 3)."));
    QVERIFY(!console.isRunning());
}

void TestFlashConsole::programThatCannotStartFailsTheRun()
{
    DialogFlashConsole console;
    QSignalSpy finished(&console, &DialogFlashConsole::flashFinished);
    const QString missing = dir.filePath(QStringLiteral("no-such-tool"));
    console.startCommand(missing, {"--version"}, QStringLiteral("Panel"));
    // The failure may be reported inside startCommand() or later from the event loop. wait() only
    // notices signals that arrive after it is called, so the count is looked at first.
    QVERIFY(finished.size() == 1 || finished.wait(5000));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QVERIFY(!console.isRunning());
    QVERIFY(console.findChild<QLabel *>(QStringLiteral("labelBanner"))->text().contains(missing));
    // Closing now needs no confirmation.
    console.findChild<QPushButton *>(QStringLiteral("buttonCancel"))->click();
    // Closing after a finished run gives Accepted even though the flash failed. The outcome is
    // told by flashFinished, not by the dialog result.
    QCOMPARE(console.result(), int(QDialog::Accepted));
}

void TestFlashConsole::emptyListSucceedsAtOnce()
{
    DialogFlashConsole console;
    QSignalSpy finished(&console, &DialogFlashConsole::flashFinished);
    console.startCommands({}, QStringLiteral("Panel"));
    // There is no wait before this line: the signal has to be sent from within startCommands().
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
}

void TestFlashConsole::cancelKillsAfterConfirmation()
{
    qputenv("FAKE_FLASH_SLEEP", "30");
    DialogFlashConsole console;
    QSignalSpy finished(&console, &DialogFlashConsole::flashFinished);
    console.startCommand(kFakeTool, {"write_flash"}, QStringLiteral("Panel"));
    // Output on screen proves that the process is up, so the click below meets a running tool and
    // not one still starting.
    QTRY_VERIFY_WITH_TIMEOUT(console.consoleView()->toPlainText().contains(QStringLiteral("Hard resetting")), 10000);
    auto *cancel = console.findChild<QPushButton *>(QStringLiteral("buttonCancel"));

    // The answer is registered before the click because the question opens inside click(). No must
    // leave the process running and send no signal.
    ScriptedPrompts::expect(QStringLiteral("Flashing is in progress."), QMessageBox::No);
    cancel->click();
    QVERIFY(console.isRunning());
    QCOMPARE(finished.size(), 0);

    ScriptedPrompts::expect(QStringLiteral("Flashing is in progress."), QMessageBox::Yes);
    // The process is fetched while it runs and read again after the kill, so the console must keep
    // the object alive past its end.
    auto *tool = console.findChild<QProcess *>();
    QVERIFY(tool);
    cancel->click();
    // Killed, not left to end after its sleep.
    QTRY_COMPARE(tool->state(), QProcess::NotRunning);
    // QProcess reports a killed program as CrashExit; a tool that ended by itself would give
    // NormalExit.
    QCOMPARE(tool->exitStatus(), QProcess::CrashExit);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QCOMPARE(console.result(), int(QDialog::Rejected));
}

QTEST_MAIN(TestFlashConsole)
#include "tst_flashconsole.moc"

/*
 * Checks the command lists built for flashing and runs one of them through the console dialog.
 * Serial boards are tested as plain data: a filled EsptoolRun goes in, and a list of programs with
 * their arguments comes out. For Linux boards a firmware folder is written first, because the
 * commands depend on the files in it. The elevation program is looked up through the process
 * environment, so init() puts that back to a known state before each test function.
 */
#include "flasher/dialogflashconsole.h"
#include "flasher/core/flashcommands.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "testfiles.h"

namespace {

// The build has to define HAVREL_FIXTURES_DIR as a string literal, since the compiler joins it to
// the text that follows.
const QString kFixtures = QStringLiteral(HAVREL_FIXTURES_DIR "/flasher");
const QString kFakeTool = kFixtures + QStringLiteral("/fake-flash-tool");

} // namespace

class TestFlashCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void esptoolRun_data();
    void esptoolRun();
    void flashOffsets_data();
    void flashOffsets();
    void linuxBoardWithoutImage();
    void linuxBoardRunsElevated();
    void missingElevationProgramIsNamed();

private:
    // Lives as long as the test object, so the log and the copied config outlast the dialog that
    // produced them.
    QTemporaryDir dir;
};

void TestFlashCommands::init()
{
    // Clears the override that missingElevationProgramIsNamed() leaves behind, whatever order the
    // tests run in.
    qunsetenv("HAVREL_ELEVATION_PROGRAM");
    // The stand-in elevation program comes first on the search path.
    qputenv("PATH", (kFixtures + QStringLiteral(":/usr/bin:/bin")).toLocal8Bit());
}

void TestFlashCommands::esptoolRun_data()
{
    QTest::addColumn<bool>("erase");
    QTest::addColumn<int>("baudrate");
    // The two rows use different rates, so a fixed rate in the command would fail one of them.
    QTest::newRow("write only") << false << 921600;
    QTest::newRow("erase first") << true << 460800;
}

void TestFlashCommands::esptoolRun()
{
    QFETCH(bool, erase);
    QFETCH(int, baudrate);
    FlashCommands::EsptoolRun run;
    run.tool = QStringLiteral("/cache/esptool");
    run.port = QStringLiteral("/dev/ttyACM0");
    run.chip = QStringLiteral("esp32p4");
    run.baudrate = baudrate;
    run.before = QStringLiteral("default_reset");
    run.after = QStringLiteral("hard_reset");
    run.flashMode = QStringLiteral("dio");
    run.flashFreq = QStringLiteral("80m");
    run.flashSize = QStringLiteral("16MB");
    // The path with a space has to stay a single list element, with no quotes added and no split.
    run.images = {{"0x2000", "/tmp/f/bootloader.bin"}, {"0x10000", "/tmp/f/app with space.bin"}};
    const QString baud = QString::number(baudrate);
    const QStringList write{"--chip", "esp32p4", "--port", "/dev/ttyACM0", "--baud", baud,
                            "--before", "default_reset", "--after", "hard_reset", "write_flash",
                            "--flash_mode", "dio", "--flash_freq", "80m", "--flash_size", "16MB",
                            "0x2000", "/tmp/f/bootloader.bin", "0x10000", "/tmp/f/app with space.bin"};
    QList<FlashCommand> expected;
    // Erasing is a command of its own and comes before the write. It ends with no_reset although
    // run.after says hard_reset, so the chip is not restarted between the two steps.
    if (erase)
        expected << FlashCommand{"/cache/esptool", {"--chip", "esp32p4", "--port", "/dev/ttyACM0", "--baud", baud,
                                                    "--before", "default_reset", "--after", "no_reset", "erase_flash"}};
    expected << FlashCommand{"/cache/esptool", write};
    // Compares length, order and every argument, so an extra or moved option fails as well.
    QCOMPARE(FlashCommands::esptoolCommands(run, erase), expected);
}

void TestFlashCommands::flashOffsets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    // Accepted are 0x or 0X with hex digits after it, or plain decimal digits. Text starting with
    // a dash is refused, so it cannot reach the tool as an option in place of an offset.
    QTest::newRow("hex") << "0x10000" << true;
    QTest::newRow("upper-case hex") << "0X9A0F" << true;
    QTest::newRow("decimal") << "36864" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("bare prefix") << "0x" << false;
    QTest::newRow("option") << "--erase-all" << false;
    QTest::newRow("negative") << "-1" << false;
    // QString's number conversions skip blanks around the digits, so a conversion alone would let
    // this row and the next one through.
    QTest::newRow("blank around") << " 0x1000" << false;
    QTest::newRow("trailing line") << "0x1000\n" << false;
    QTest::newRow("not hex") << "0x10g0" << false;
}

void TestFlashCommands::flashOffsets()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(FlashCommands::isFlashOffset(text), accepted);
}

void TestFlashCommands::linuxBoardWithoutImage()
{
    // The folder holds the config and an unrelated file but no image. The result must then be an
    // empty list plus a message, not a list with only the config command.
    QTemporaryDir folder;
    QVERIFY(TestFiles::write(folder.filePath(QStringLiteral("config_network")), "cfg"));
    QVERIFY(TestFiles::write(folder.filePath(QStringLiteral("readme.txt")), "x"));
    QString error;
    QVERIFY(FlashCommands::upgradeToolCommands(QStringLiteral("/opt/upgrade_tool"), folder.path(),
                                               QStringLiteral("config_network"), &error)
                .isEmpty());
    QCOMPARE(error, QStringLiteral("No update.img found in firmware package."));
}

void TestFlashCommands::linuxBoardRunsElevated()
{
    QTemporaryDir folder;
    // 64 bytes in all: 4 letters and 60 bytes of 0xff. Those are not valid UTF-8, so a config
    // passed through text on its way would differ in the last comparison.
    const QByteArray config = QByteArray("HAVR") + QByteArray(60, '\xff');
    QVERIFY(TestFiles::write(folder.filePath(QStringLiteral("update.img")), "image"));
    QVERIFY(TestFiles::write(folder.filePath(QStringLiteral("config_network")), config));
    QString error;
    const QList<FlashCommand> commands = FlashCommands::upgradeToolCommands(
        kFakeTool, folder.path(), QStringLiteral("config_network"), &error);
    const QString image = folder.path() + QStringLiteral("/update.img");
    const QString configPath = folder.path() + QStringLiteral("/config_network");
    // The elevation program becomes the command and the tool its first argument. Each step is
    // elevated separately, the image first and the config after it.
    QCOMPARE(commands, (QList<FlashCommand>{{"pkexec", {kFakeTool, "uf", image}},
                                            {"pkexec", {kFakeTool, "di", "-p", "config_network", configPath}}}));
    QVERIFY(!FlashCommands::findElevationProgram().isEmpty());

    const QString log = dir.filePath(QStringLiteral("elevated.log"));
    const QString copied = dir.filePath(QStringLiteral("copied-config"));
    // The child process inherits the environment when it starts, so these must be set before
    // startCommands().
    qputenv("FAKE_FLASH_LOG", log.toLocal8Bit());
    qputenv("FAKE_FLASH_CONFIG_NAME", "config_network");
    qputenv("FAKE_FLASH_CONFIG_OUT", copied.toLocal8Bit());
    DialogFlashConsole console;
    QSignalSpy finished(&console, &DialogFlashConsole::flashFinished);
    console.startCommands(commands, QStringLiteral("Luckfox"));
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    // Each command leaves two lines: ELEVATE with the tool path and its arguments, then ARGS as
    // the tool itself saw them. One arg() call with three values fills repeated markers such as %2
    // in every place.
    QCOMPARE(QString::fromUtf8(TestFiles::read(log)),
             QStringLiteral("ELEVATE\t%1\tuf\t%2\nARGS\tuf\t%2\nELEVATE\t%1\tdi\t-p\tconfig_network\t%3\n"
                            "ARGS\tdi\t-p\tconfig_network\t%3\n")
                 .arg(kFakeTool, image, configPath));
    QCOMPARE(TestFiles::read(copied), config);
}

void TestFlashCommands::missingElevationProgramIsNamed()
{
    qputenv("HAVREL_ELEVATION_PROGRAM", "no-such-elevator");
    // elevationProgram() returns the configured name even if nothing by that name exists. Only
    // findElevationProgram() searches, and its empty result means the program is missing.
    QCOMPARE(FlashCommands::elevationProgram(), QStringLiteral("no-such-elevator"));
    QVERIFY(FlashCommands::findElevationProgram().isEmpty());
    QVERIFY(FlashCommands::missingElevationText(QStringLiteral("upgrade_tool")).contains("no-such-elevator"));
    // An absolute path is taken as it stands.
    qputenv("HAVREL_ELEVATION_PROGRAM", (kFixtures + QStringLiteral("/pkexec")).toLocal8Bit());
    QCOMPARE(FlashCommands::findElevationProgram(), kFixtures + QStringLiteral("/pkexec"));
}

// Creates the application object that the console dialog needs. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestFlashCommands)
#include "tst_flashcommands.moc"

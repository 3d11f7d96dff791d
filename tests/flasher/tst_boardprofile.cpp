// The board list: the embedded five boards, the format's defaults and the lookups
// by system.

#include "flasher/core/boardprofile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Loads a board list written by the test.
std::vector<BoardProfile> loadText(const QByteArray &json)
{
    // The folder is deleted with its contents when this function returns, so the loader has to
    // read the whole file before then.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("boards.json"));
    QFile file(path);
    // A short write counts as a failure too. The empty list that results makes the callers that
    // expect one or two boards fail on the size.
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size())
        return {};
    // Closing flushes the buffered bytes. Without it the loader, which opens the file again by its
    // path, could read an empty or cut text.
    file.close();
    return loadBoardProfiles(path);
}

} // namespace

// Two sources feed these tests: the list embedded in the program's resources, and small JSON texts
// that loadText writes to disk. Qt Test runs each slot once for every row of the slot with the
// same name plus "_data", so those pairs must keep matching names and columns.
class TestBoardProfile : public QObject
{
    Q_OBJECT

private slots:
    void embeddedBoards()
    {
        const std::vector<BoardProfile> boards = loadBoardProfiles(QStringLiteral(":/boards.json"));
        // QCOMPARE leaves the function on failure, so the fixed indexes below are used only when
        // there are five boards.
        QCOMPARE(boards.size(), size_t(5));
        const QStringList ids{"waveshare-86-panel", "waveshare-touchlcd-7", "waveshare-touchlcd-8",
                              "waveshare-touchlcd-10", "luckfox-86-panel"};
        // Position counts as well as content: the ids must come in this order, and the checks by
        // index further down rely on it.
        for (size_t i = 0; i < boards.size(); ++i) {
            QCOMPARE(boards[i].id, ids[int(i)]);
            QVERIFY(boards[i].firmwareRepo.endsWith(QLatin1String("/havrel/havrel_remote_ui")));
        }
        QCOMPARE(boards[1].name, QStringLiteral("Waveshare ESP32-P4 Touch LCD 7\""));
        QCOMPARE(boards[3].name, QStringLiteral("Waveshare ESP32-P4 Touch LCD 10.1\""));
        for (size_t i = 0; i < 4; ++i) {
            const BoardProfile &b = boards[i];
            QCOMPARE(b.platform, QStringLiteral("esp32"));
            QCOMPARE(b.configPartitionName, QStringLiteral("config.bin"));
            QCOMPARE(b.flash.tool, QStringLiteral("esptool"));
            QVERIFY(b.flash.toolGithubRelease);
            QVERIFY(b.flash.requiresSerialPort);
            QVERIFY(b.flash.toolUrl.endsWith(QLatin1String("/espressif/esptool")));
            // An empty list sets no limit, which is why the next line expects Windows to be
            // supported.
            QVERIFY(b.flash.supportedOs.isEmpty());
            QVERIFY(b.isCurrentOsSupported(QStringLiteral("windows")));
        }
        const BoardProfile &luckfox = boards[4];
        QCOMPARE(luckfox.platform, QStringLiteral("linux"));
        QCOMPARE(luckfox.configPartitionName, QStringLiteral("config_network"));
        QCOMPARE(luckfox.flash.tool, QStringLiteral("upgrade_tool"));
        QVERIFY(!luckfox.flash.requiresSerialPort);
        // Here the list is filled, so it does limit: Windows is missing from it and is refused
        // below, while Linux passes.
        QCOMPARE(luckfox.flash.supportedOs, (QStringList{"linux", "macos"}));
        QVERIFY(!luckfox.flash.unsupportedOsDocUrl.isEmpty());
        QVERIFY(luckfox.flash.toolUrlForOs(QStringLiteral("linux")).endsWith(QLatin1String(".zip")));
        QVERIFY(luckfox.flash.toolSha256.contains(QStringLiteral("linux")));
        // On Windows: no direct address, not supported.
        QVERIFY(luckfox.flash.toolUrlForOs(QStringLiteral("windows")).isEmpty());
        QVERIFY(!luckfox.flash.hasDirectUrl(QStringLiteral("windows")));
        QVERIFY(!luckfox.isCurrentOsSupported(QStringLiteral("windows")));
        QVERIFY(luckfox.isCurrentOsSupported(QStringLiteral("linux")));
    }

    void toolAddressBySource_data()
    {
        // "flash" is the JSON of one board's flash object, "os" the system asked for, and "url"
        // and "direct" are the expected answers.
        QTest::addColumn<QByteArray>("flash");
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("direct");
        // A single string is used only together with tool_github_release. Without that flag the
        // lookup gives an empty address.
        QTest::newRow("string without release mode") << QByteArray("{\"tool_url\":\"https://x/t\"}") << "windows" << "" << false;
        // With the flag the string comes back, yet it does not count as a direct address.
        QTest::newRow("string in release mode")
            << QByteArray("{\"tool_url\":\"https://x/t\",\"tool_github_release\":true}") << "windows" << "https://x/t" << false;
        // The flag also rules out the object form: the entry for Windows exists but is not
        // returned.
        QTest::newRow("object in release mode")
            << QByteArray("{\"tool_url\":{\"windows\":\"https://x/w\"},\"tool_github_release\":true}") << "windows" << "" << false;
        QTest::newRow("object, direct") << QByteArray("{\"tool_url\":{\"windows\":\"https://x/w\"}}") << "windows" << "https://x/w" << true;
        // "Windows" does not match "windows" here, unlike in supported_os, where case is ignored.
        QTest::newRow("key compared exactly") << QByteArray("{\"tool_url\":{\"Windows\":\"https://x/w\"}}") << "windows" << "" << false;
        QTest::newRow("non-string value") << QByteArray("{\"tool_url\":{\"windows\":5}}") << "windows" << "" << false;
        QTest::newRow("number") << QByteArray("{\"tool_url\":7,\"tool_github_release\":true}") << "linux" << "" << false;
    }

    void toolAddressBySource()
    {
        QFETCH(QByteArray, flash);
        QFETCH(QString, os);
        QFETCH(QString, url);
        QFETCH(bool, direct);
        // The row's text becomes the value of "flash" in a list with one board, so it must be a
        // complete JSON value.
        const auto boards = loadText(QByteArray("{\"boards\":[{\"id\":\"b\",\"flash\":") + flash + "}]}");
        QCOMPARE(boards.size(), size_t(1));
        QCOMPARE(boards[0].flash.toolUrlForOs(os), url);
        QCOMPARE(boards[0].flash.hasDirectUrl(os), direct);
    }

    void supportedSystems_data()
    {
        // Each text starts with a comma because it is placed right after "tool":"t" in the flash
        // object. The empty text of the first row leaves that object valid.
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<bool>("supported");
        QTest::newRow("absent") << QByteArray() << true;
        // An empty list means the same as no list: every system is allowed.
        QTest::newRow("empty") << QByteArray(",\"supported_os\":[]") << true;
        QTest::newRow("other case") << QByteArray(",\"supported_os\":[\"Windows\"]") << true;
        QTest::newRow("others only") << QByteArray(",\"supported_os\":[\"linux\",\"macos\"]") << false;
        // The 3 matches no system, but the list still counts as filled, so Windows is refused
        // instead of being treated as unlimited.
        QTest::newRow("non-string element") << QByteArray(",\"supported_os\":[3]") << false;
    }

    void supportedSystems()
    {
        QFETCH(QByteArray, list);
        QFETCH(bool, supported);
        const auto boards = loadText(QByteArray("{\"boards\":[{\"flash\":{\"tool\":\"t\"") + list + "}}]}");
        QCOMPARE(boards.size(), size_t(1));
        QCOMPARE(boards[0].isCurrentOsSupported(QStringLiteral("windows")), supported);
    }

    void defaultsAndFailures()
    {
        // Wrong types give the defaults, and the board is still listed.
        auto boards = loadText("{\"boards\":[{\"id\":5,\"name\":\"N\",\"flash\":\"x\"}, 7]}");
        // The bare 7 is no object, yet it gives a second board with default values.
        QCOMPARE(boards.size(), size_t(2));
        QVERIFY(boards[0].id.isEmpty());
        QCOMPARE(boards[0].name, QStringLiteral("N"));
        QVERIFY(boards[0].flash.tool.isEmpty());
        QVERIFY(!boards[0].flash.toolGithubRelease);
        QVERIFY(boards[1].name.isEmpty());

        QVERIFY(loadText("{\"boards\":[]}").empty());
        QVERIFY(loadText("{\"other\":[]}").empty());
        // The expected warning has to be announced before the call that causes it. If it never
        // comes, Qt Test fails the test, so this also checks that the warning is given.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^JSON parse error in boards file:"));
        QVERIFY(loadText("{\"boards\":[").empty());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot open boards file:"));
        QVERIFY(loadBoardProfiles(QStringLiteral("/nonexistent/boards.json")).empty());
    }
};

QTEST_GUILESS_MAIN(TestBoardProfile)
#include "tst_boardprofile.moc"

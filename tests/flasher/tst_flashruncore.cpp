// The flash run without any widget: a recording host stands in for the form, the
// packages and tools come from the web peer on 127.0.0.1.

#include "flasher/core/boardprofile.h"
#include "flasher/core/configimage.h"
#include "flasher/core/firmwaremanager.h"
#include "flasher/core/flashrun.h"
#include "flasher/core/flashtoolmanager.h"
#include "model/appsettings.h"
#include "peers/apitestserver.h"

#include "testanswers.h"
#include "testarchives.h"
#include "testfiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The macro must expand to a string literal, because the compiler joins it with the text beside it
// before QStringLiteral sees the whole.
const QString kFixtures = QStringLiteral(HAVREL_FIXTURES_DIR "/flasher");

// The base profile of each test. Tests for another tool assign a fresh FlashConfig() first, since
// the GitHub and serial port flags set here would otherwise carry over to that tool.
BoardProfile esp32Board()
{
    BoardProfile board;
    board.id = QStringLiteral("waveshare-86-panel");
    board.name = QStringLiteral("Panel");
    board.platform = QStringLiteral("esp32");
    board.configPartitionName = QStringLiteral("config.bin");
    board.flash.tool = QStringLiteral("esptool");
    board.flash.toolUrl = QStringLiteral("https://github.com/espressif/esptool");
    board.flash.toolGithubRelease = true;
    board.flash.requiresSerialPort = true;
    return board;
}

// Writes the package to path and returns its bytes, or an empty array when the archive cannot be
// written, which callers check with isEmpty(). The manifest lists config.bin but the archive holds
// none: that name equals the board's configPartitionName, and the run has to produce the file
// itself. A checksum is given for app.bin alone.
QByteArray esp32Package(const QString &path)
{
    const QByteArray app("application");
    const QJsonObject manifest{
        {QStringLiteral("schema_version"), 1},
        {QStringLiteral("board"), QStringLiteral("waveshare-86-panel")},
        {QStringLiteral("esptool"), QJsonObject{{QStringLiteral("chip"), QStringLiteral("esp32p4")}}},
        {QStringLiteral("binaries"),
         QJsonArray{QJsonObject{{QStringLiteral("filename"), QStringLiteral("config.bin")},
                                {QStringLiteral("offset"), QStringLiteral("0x9000")}},
                    QJsonObject{{QStringLiteral("filename"), QStringLiteral("app.bin")},
                                {QStringLiteral("offset"), QStringLiteral("0x10000")},
                                {QStringLiteral("checksum_sha256"), sha256(app)}}}}};
    if (!writeArchive(path, {Entry(QStringLiteral("manifest.json"), QJsonDocument(manifest).toJson()),
                             Entry(QStringLiteral("app.bin"), app)}))
        return QByteArray();
    return TestFiles::read(path);
}

// The form as the run sees it: its choices are fields, every call is noted.
class RecordingHost : public FlashRunHost
{
public:
    BoardProfile boardProfile = esp32Board();
    bool hasBoard = true;
    bool download = false;
    QList<FirmwareRelease> releases;
    QString localPath;
    DeviceConfig config;
    QString port = QStringLiteral("/dev/ttyFAKE0");
    bool erase = false;
    bool answerYes = true;

    // Holds the latest setBusy() value, so a test can poll for the end of a run that finishes in
    // the event loop.
    bool busy = false;
    // Calls in the order they came, dialogs as "kind: title|text". Tests compare these strings
    // exactly, so changing a format here means changing the expectations too.
    QStringList events;
    // Replaced by each runConsole() call, as are the notes, so after two runs they describe the
    // second one.
    QList<FlashCommand> commands;
    QStringList notes;

    // Hands out a pointer to a member, so the host has to outlive the run. Every test declares the
    // host before the FlashRun, and C++ destroys locals in reverse order.
    const BoardProfile *board() const override { return hasBoard ? &boardProfile : nullptr; }
    bool downloadSelected() const override { return download; }
    // Derived from the same flag as downloadSelected(), so exactly one of the two sources is
    // selected at a time.
    bool localFileSelected() const override { return !download; }
    // Points into the list and stays valid until the list is changed, so tests fill releases
    // before they start the run.
    const FirmwareRelease *selectedRelease() const override { return releases.isEmpty() ? nullptr : &releases.first(); }
    QString localFirmwarePath() const override { return localPath; }
    DeviceConfig deviceConfig() const override { return config; }
    QString serialPort() const override { return port; }
    bool eraseFirst() const override { return erase; }

    void setBusy(bool b) override
    {
        events << (b ? QStringLiteral("busy") : QStringLiteral("idle"));
        busy = b;
    }
    void showCancel() override { events << QStringLiteral("cancel shown"); }
    // Notes nothing, so the expected event lists cannot show when the cancel button is taken away.
    void hideCancel() override {}
    void toolChanged() override { events << QStringLiteral("tool changed"); }
    bool question(const QString &title, const QString &text) override
    {
        events << QStringLiteral("question: ") + title + QLatin1Char('|') + text;
        return answerYes;
    }
    void warning(const QString &title, const QString &text) override
    {
        events << QStringLiteral("warning: ") + title + QLatin1Char('|') + text;
    }
    void critical(const QString &title, const QString &text) override
    {
        events << QStringLiteral("critical: ") + title + QLatin1Char('|') + text;
    }
    // Declines each offer, so a run with this host keeps the tool it found.
    bool askToolUpdate(const QString &, const QString &, const QString &) override
    {
        events << QStringLiteral("update offered");
        return false;
    }
    void toolUpdateFailed(const QString &error) override { events << QStringLiteral("update failed: ") + error; }
    // Keeps the commands and returns at once without starting a process. Whatever the run does
    // after the console, such as going idle, is therefore recorded directly behind this entry.
    void runConsole(const QList<FlashCommand> &list, const QString &title, const QStringList &shown) override
    {
        events << QStringLiteral("console: ") + title;
        commands = list;
        notes = shown;
    }
};

} // namespace

// Each test builds its own host, managers and FlashRun, then checks three traces: the host's
// events, the commands for the console and the requests that reached the peer. The server, the
// temporary folder and the fake esptool are shared, and init() puts the rest back to a known state
// before each test.
class TestFlashRunCore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void localPackageReachesTheConsole();
    void cancelledFirmwareDownloadEndsQuietly();
    void declinedToolDownloadStaysIdle();
    void settingsGrownDuringTheDownloads();
    void directToolDownloadShowsItsDigest();
    void plainHttpToolAddressSaysWhy();

private:
    ApiTestServer m_server;
    QTemporaryDir m_dir;
    // Lies in m_dir and not in the tool cache, so clearing the cache in init() leaves it in place.
    QString m_esptool;
};

void TestFlashRunCore::initTestCase()
{
    // startReleasePeer() reports failure as text, with an empty string for success. A failed check
    // in initTestCase() makes Qt Test skip the test functions, which could do nothing without the
    // peer.
    const QString error = startReleasePeer(m_server, kFixtures);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(m_dir.isValid());
    m_esptool = m_dir.filePath(QStringLiteral("esptool"));
    QVERIFY(QFile::copy(kFixtures + QStringLiteral("/fake-flash-tool"), m_esptool));
}

void TestFlashRunCore::init()
{
    m_server.clear();
    QDir(FirmwareManager::firmwareDir()).removeRecursively();
    QDir(FlashToolManager::toolsDir()).removeRecursively();
    AppSettings::instance()->settings().remove(QStringLiteral("tools"));
    // Has to follow the removal of the "tools" group, which would drop the chosen path again.
    // Tests that need a run without a chosen tool remove the group once more themselves.
    FlashToolManager::setToolPath(QStringLiteral("esptool"), m_esptool);
}

void TestFlashRunCore::localPackageReachesTheConsole()
{
    RecordingHost host;
    host.localPath = m_dir.filePath(QStringLiteral("local.zip"));
    QVERIFY(!esp32Package(host.localPath).isEmpty());
    host.config.autoDiscovery = false;
    host.config.serverHost = QStringLiteral("10.0.0.5");
    // Adds a command of its own: the test expects erase_flash first and the write command second,
    // two in all.
    host.erase = true;
    FirmwareManager firmware;
    FlashToolManager tools;
    FlashRun run(&host, &firmware, &tools);
    // The update check passes over a tool the user chose without a request.
    run.start();
    // The first busy and idle pair belongs to the update check, the second to the preparation that
    // ends in the console. Comparing right after start() also pins that the whole run is
    // synchronous when nothing has to be downloaded.
    QCOMPARE(host.events.join(QLatin1Char(',')),
             QStringLiteral("busy,cancel shown,idle,tool changed,busy,console: Panel,idle"));
    QVERIFY(m_server.requests().isEmpty());

    const QString folder = run.workingFolder();
    // The package brought no config.bin, so this file can only come from the run. It must equal
    // the image built from the same settings and partition size.
    QCOMPARE(TestFiles::read(folder + QStringLiteral("/config.bin")),
             buildConfigImage(host.config, FlashRun::configPartitionSize));
    QCOMPARE(host.commands.size(), 2);
    QCOMPARE(host.commands.first().arguments.mid(0, 4), (QStringList{"--chip", "esp32p4", "--port", "/dev/ttyFAKE0"}));
    QCOMPARE(host.commands.first().arguments.last(), QStringLiteral("erase_flash"));
    // The last four arguments are two pairs of offset and file, in the order of the manifest:
    // 0x9000 with the generated config.bin, then 0x10000 with app.bin from the package.
    QCOMPARE(host.commands.last().arguments.mid(host.commands.last().arguments.size() - 4),
             (QStringList{"0x9000", folder + "/config.bin", "0x10000", folder + "/app.bin"}));
    QVERIFY(host.notes.isEmpty());
}

void TestFlashRunCore::cancelledFirmwareDownloadEndsQuietly()
{
    const QByteArray package = esp32Package(m_dir.filePath(QStringLiteral("stalled.zip")));
    m_server.script(answer(200, "[]")); // no newer release of the cached tool
    // The cancel must arrive while this download is still open, which is what the stall entry is
    // for. The peer's answers are scripted in the order of the requests: first the release list,
    // then the package.
    m_server.script(answer(200, package, QJsonObject{{QStringLiteral("stall"), 20}}));
    RecordingHost host;
    host.download = true;
    host.releases << FirmwareRelease{QStringLiteral("waveshare-86-panel-2.0.0"), QStringLiteral("2.0.0"), QString(),
                                     QStringLiteral("https://127.0.0.1:%1/dl/p-flash.zip").arg(m_server.httpsPort())};
    // The tool comes from the tool cache so that the run checks for an update first.
    AppSettings::instance()->settings().remove(QStringLiteral("tools"));
    const QString cached = FlashToolManager::toolsDir() + QStringLiteral("/esptool");
    QVERIFY(QDir().mkpath(cached));
    QVERIFY(QFile::copy(kFixtures + QStringLiteral("/fake-flash-tool"), cached + QStringLiteral("/esptool")));
    FirmwareManager firmware;
    FlashToolManager tools;
    FlashRun run(&host, &firmware, &tools);
    // An empty release list counts as a failed check, which is logged and does not stop the run.
    // Expected messages have to be announced before they appear, and Qt Test fails the test if one
    // never does.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Tool update check failed:"));
    run.start();
    // The second request is the firmware download. Cancelling before it arrives would hit the
    // update check instead and give other events.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requests().size(), 2, 10000);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Download error:"));
    run.cancel();
    QTRY_VERIFY_WITH_TIMEOUT(!host.busy, 10000);
    // The update check, then the download: each cancellable, and a cancel says nothing.
    QCOMPARE(host.events, (QStringList{"busy", "cancel shown", "idle", "tool changed", "busy", "cancel shown", "idle"}));
}

// With the chosen path removed and the cache empty, the run has to ask. After a refusal it goes
// idle without having been busy, and never.zip, which is not created here, is not complained
// about.
void TestFlashRunCore::declinedToolDownloadStaysIdle()
{
    AppSettings::instance()->settings().remove(QStringLiteral("tools"));
    RecordingHost host;
    host.answerYes = false;
    host.localPath = m_dir.filePath(QStringLiteral("never.zip"));
    FirmwareManager firmware;
    FlashToolManager tools;
    FlashRun run(&host, &firmware, &tools);
    run.start();
    QCOMPARE(host.events,
             (QStringList{"question: Download required|esptool is required for flashing. Download now?", "idle"}));
    QVERIFY(m_server.requests().isEmpty());
}

void TestFlashRunCore::settingsGrownDuringTheDownloads()
{
    // The form stays editable while the downloads run: the preparation checks again.
    RecordingHost host;
    host.localPath = m_dir.filePath(QStringLiteral("grown.zip"));
    QVERIFY(!esp32Package(host.localPath).isEmpty());
    host.config.wifiSsid = QString(70000, QLatin1Char('s'));
    // Proves that 70000 characters are too many for the partition, and supplies the exact text
    // that the run has to show.
    const QString reason = configImageError(host.config, FlashRun::configPartitionSize);
    QVERIFY(!reason.isEmpty());
    FirmwareManager firmware;
    FlashToolManager tools;
    FlashRun run(&host, &firmware, &tools);
    // Called directly to skip start(), as if the settings had grown after its checks. The run goes
    // idle before it shows the error, and no command reaches the console.
    run.prepareAndFlash(host.localPath);
    QCOMPARE(host.events, (QStringList{"idle", "critical: Error|" + reason}));
    QVERIFY(host.commands.isEmpty());
}

void TestFlashRunCore::directToolDownloadShowsItsDigest()
{
    AppSettings::instance()->settings().remove(QStringLiteral("tools"));
    const QString toolZip = m_dir.filePath(QStringLiteral("upgrade_tool.zip"));
    QVERIFY(writeArchive(toolZip, {Entry(QStringLiteral("upgrade_tool"),
                                         TestFiles::read(kFixtures + QStringLiteral("/fake-flash-tool")))}));
    const QByteArray toolArchive = TestFiles::read(toolZip);
    m_server.script(answer(200, toolArchive));

    RecordingHost host;
    host.boardProfile.id = QStringLiteral("luckfox-86-panel");
    host.boardProfile.name = QStringLiteral("Linux panel");
    host.boardProfile.platform = QStringLiteral("linux");
    host.boardProfile.configPartitionName = QStringLiteral("config_network");
    host.boardProfile.flash = FlashConfig();
    host.boardProfile.flash.tool = QStringLiteral("upgrade_tool");
    // The address is stored under the key of the running system, so the test works on whichever
    // system it is built for.
    host.boardProfile.flash.toolUrls.insert(
        currentOsKey(), QStringLiteral("https://127.0.0.1:%1/tools/upgrade_tool_v2.17.zip").arg(m_server.httpsPort()));
    host.localPath = m_dir.filePath(QStringLiteral("linux-flash.zip"));
    const QJsonObject manifest{{QStringLiteral("schema_version"), 1},
                               {QStringLiteral("board"), QStringLiteral("luckfox-86-panel")}};
    QVERIFY(writeArchive(host.localPath, {Entry(QStringLiteral("manifest.json"), QJsonDocument(manifest).toJson()),
                                          Entry(QStringLiteral("update.img"), "image")}));
    FirmwareManager firmware;
    FlashToolManager tools;
    FlashRun run(&host, &firmware, &tools);
    QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("Downloaded flash tool archive: upgrade_tool_v2.17.zip "
                                                              "SHA-256: ")
                                               + sha256(toolArchive)));
    run.start();
    // The download finishes in the event loop, so the test waits for the console entry before it
    // reads notes and commands.
    QTRY_VERIFY_WITH_TIMEOUT(host.events.contains(QStringLiteral("console: Linux panel")), 15000);
    QCOMPARE(host.events.first(),
             QStringLiteral("question: Download required|upgrade_tool is required for flashing. Download now?"));
    QCOMPARE(host.notes, QStringList{QStringLiteral("SHA-256 of the downloaded upgrade_tool_v2.17.zip: ")
                                     + sha256(toolArchive)});
    QCOMPARE(host.commands.first().arguments.first(), FlashToolManager::toolsDir() + QStringLiteral("/upgrade_tool/upgrade_tool"));

    // Shown before the tool's first run only.
    host.events.clear();
    // The tool is in the cache now, so this run ends inside start(). The request count of 1
    // further down shows that it neither downloads again nor asks for an update.
    run.start();
    QCOMPARE(host.events.last(), QStringLiteral("idle"));
    QVERIFY(host.events.contains(QStringLiteral("console: Linux panel")));
    QVERIFY(host.notes.isEmpty());
    QCOMPARE(m_server.requests().size(), 1);
}

void TestFlashRunCore::plainHttpToolAddressSaysWhy()
{
    AppSettings::instance()->settings().remove(QStringLiteral("tools"));
    RecordingHost host;
    host.boardProfile.flash = FlashConfig();
    host.boardProfile.flash.tool = QStringLiteral("upgrade_tool");
    host.boardProfile.flash.toolUrls.insert(
        currentOsKey(), QStringLiteral("http://127.0.0.1:%1/tools/upgrade_tool.zip").arg(m_server.httpPort()));
    host.localPath = m_dir.filePath(QStringLiteral("never.zip"));
    FirmwareManager firmware;
    FlashToolManager tools;
    FlashRun run(&host, &firmware, &tools);
    QTest::ignoreMessage(QtWarningMsg, "No direct download URL for tool: upgrade_tool");
    run.start();
    // last() needs a non-empty list. The question is recorded while start() is still running, so
    // there is an entry by the time this is first evaluated.
    QTRY_VERIFY_WITH_TIMEOUT(host.events.last().startsWith(QLatin1String("critical: ")), 10000);
    QCOMPARE(host.events.last(), QStringLiteral("critical: Download failed|Failed to download the flash tool.\n"
                                                "No direct download URL for tool: upgrade_tool"));
    QVERIFY(m_server.requests().isEmpty());
}

QTEST_GUILESS_MAIN(TestFlashRunCore)
#include "tst_flashruncore.moc"

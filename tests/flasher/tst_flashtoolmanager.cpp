// The flash tool's download and installation and its update offer, against a fake
// GitHub (release list and downloads) on 127.0.0.1.

#include "flasher/core/archiveextract.h"
#include "flasher/core/httpclient.h"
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
#include <QSslConfiguration>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The asset name of this host's build, as the release builds are named.
QString hostAssetName(const QString &version)
{
    // x86_64 becomes amd64 and every other architecture arm64. On x86_64, version v4.8.1 gives
    // esptool-v4.8.1-linux-amd64.tar.gz.
    const QString cpu = QSysInfo::currentCpuArchitecture();
    const QString arch = cpu == QLatin1String("x86_64") ? QStringLiteral("amd64") : QStringLiteral("arm64");
    return QStringLiteral("esptool-%1-linux-%2.tar.gz").arg(version, arch);
}

// The version is part of the script's text, so comparing the bytes of an installed program tells
// which release it came from.
QByteArray toolScript(const QString &version)
{
    return QStringLiteral("#!/bin/sh\necho esptool %1\n").arg(version).toUtf8();
}

// A tool archive the way the builds come: the program one folder down.
QByteArray toolArchive(const QString &version, const QString &suffix = QStringLiteral(".tar.gz"))
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tool") + suffix);
    // The entry marked 'd' is the folder itself. The LICENSE beside the program makes the archive
    // more than a single file, so the installation has to find the program in it.
    if (!writeArchive(path, {Entry(QStringLiteral("esptool-linux/"), QByteArray(), 'd'),
                             Entry(QStringLiteral("esptool-linux/esptool"), toolScript(version)),
                             Entry(QStringLiteral("esptool-linux/LICENSE"), "GPL")}))
        return QByteArray();
    // Read into memory here because the temporary folder is deleted when the function returns.
    return TestFiles::read(path);
}

// What a ToolCallback delivered. The text is the program's path on success and the reason on
// failure. The count lets a test tell no answer (0) and a repeated one (2) from the single call it
// expects.
struct ToolResult
{
    int calls = 0;
    bool ok = false;
    QString text;
};

// The outcome of one updateCachedTool() call. The path is filled whether or not an update took
// place, since the caller goes on with that tool. The error stays empty unless an accepted update
// failed.
struct UpdateResult
{
    int calls = 0;
    bool updated = false;
    QString path;
    QString error;
    QStringList asked; // "latest|installed" per question
};

// The tool address is a parameter so that the address tests can pass forms that must be refused.
FlashConfig esptoolConfig(const QString &url = QStringLiteral("https://github.com/espressif/esptool"))
{
    FlashConfig config;
    config.tool = QStringLiteral("esptool");
    config.toolUrl = url;
    config.toolGithubRelease = true;
    config.requiresSerialPort = true;
    return config;
}

// Tests also append ".new" and ".old" to this path: the sibling folders used while an installed
// copy is swapped for a new one.
QString installedFolder()
{
    return FlashToolManager::toolsDir() + QStringLiteral("/esptool");
}

// An upgrade_tool archive as the maker's download service gives it.
QByteArray upgradeToolArchive()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.zip"));
    if (!writeArchive(path, {Entry(QStringLiteral("upgrade_tool"), "#!/bin/sh\necho upgrade\n")}))
        return QByteArray();
    return TestFiles::read(path);
}

// A directly downloaded tool at this address for the running system.
FlashConfig directConfig(const QString &url)
{
    // Leaves the digest unset. Tests that pin one add it to toolSha256 under the same system key.
    FlashConfig config;
    config.tool = QStringLiteral("upgrade_tool");
    config.toolUrls.insert(currentOsKey(), url);
    return config;
}

} // namespace

// The tests script the peer's answers in the order the manager will ask for them, start an
// operation through run() or check(), and then compare the callback's result, the folders on disk
// and the requests the peer saw. Operations that answer before they return are called directly.
// Each test starts with an empty tool cache and no tool settings, so none depends on what another
// one installed.
class TestFlashToolManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void releaseQueryAddress_data();
    void releaseQueryAddress();
    void releaseQueryFailures_data();
    void releaseQueryFailures();
    void onlyEsptoolComesFromGitHub();
    void noDownloadSource();

    void installsTheHostBuild();
    void refusedDownloadsLeaveTheInstalledCopy_data();
    void refusedDownloadsLeaveTheInstalledCopy();
    void unsafeAssetNameTouchesNothing();
    void cancelledDownload();

    void directDownload_data();
    void directDownload();
    void directDownloadSizeLimit_data();
    void directDownloadSizeLimit();
    void directDownloadRedirects_data();
    void directDownloadRedirects();
    void directDownloadChecksTheCertificate();

    void updateOffer();
    void updateOfferSkipped_data();
    void updateOfferSkipped();
    void acceptedUpdateThatFails();

private:
    QJsonObject release(const QString &tag, const QByteArray &archive, const QString &name = QString(),
                        qint64 size = -1) const;
    QString downloadUrl(const QString &name) const;
    ToolResult run(const std::function<void(FlashToolManager &, FlashToolManager::ToolCallback)> &start);
    UpdateResult check(const FlashConfig &config, bool answer);
    void installCached(const QString &version);

    ApiTestServer m_server;
};

// Release queries go to the peer's HTTP port through the environment variable, while the download
// addresses use its HTTPS port. The ports are known only after start(), so it has to come first,
// and the certificate must be trusted before a download can succeed.
void TestFlashToolManager::initTestCase()
{
    QString error;
    QVERIFY2(m_server.start(&error), qPrintable(error));
    m_server.trustCertificate();
    qputenv("HAVREL_GITHUB_API_URL", QStringLiteral("http://127.0.0.1:%1/api").arg(m_server.httpPort()).toUtf8());
}

void TestFlashToolManager::init()
{
    // A failed check returns from a test at once, so a limit set there could outlive it. Clearing
    // it here keeps it away from the next test.
    qunsetenv("HAVREL_TOOL_DOWNLOAD_MAX_BYTES");
    m_server.clear();
    QDir(FlashToolManager::toolsDir()).removeRecursively();
    AppSettings::instance()->settings().remove(QStringLiteral("tools"));
}

QString TestFlashToolManager::downloadUrl(const QString &name) const
{
    return QStringLiteral("https://127.0.0.1:%1/dl/%2").arg(m_server.httpsPort()).arg(name);
}

// Builds one entry of the release list. Digest and size describe the archive passed in, not what
// the peer will serve, so a test can publish one thing and send another. A negative size stands
// for the archive's real size.
QJsonObject TestFlashToolManager::release(const QString &tag, const QByteArray &archive, const QString &name,
                                          qint64 size) const
{
    // Without a name the asset is the one for this host, so the manager finds a matching build.
    const QString assetName = name.isEmpty() ? hostAssetName(tag) : name;
    return QJsonObject{
        {QStringLiteral("tag_name"), tag},
        {QStringLiteral("assets"),
         QJsonArray{QJsonObject{{QStringLiteral("name"), assetName},
                                {QStringLiteral("browser_download_url"), downloadUrl(assetName)},
                                {QStringLiteral("digest"), QStringLiteral("sha256:") + sha256(archive)},
                                {QStringLiteral("size"), double(size < 0 ? archive.size() : size)}}}}};
}

ToolResult TestFlashToolManager::run(
    const std::function<void(FlashToolManager &, FlashToolManager::ToolCallback)> &start)
{
    // Shared with the callback, so the result stays valid for as long as the manager holds on to
    // the callback.
    auto result = std::make_shared<ToolResult>();
    FlashToolManager manager;
    start(manager, [result](bool ok, const QString &text) {
        ++result->calls;
        result->ok = ok;
        result->text = text;
    });
    // A timeout only logs a warning and leaves calls at 0. The caller's comparison with 1 is what
    // fails the test.
    if (!QTest::qWaitFor([&] { return result->calls > 0; }, 20000))
        qWarning("no callback within 20 s");
    QTest::qWait(50); // a second callback would come now
    return *result;
}

// The counterpart of run() for the update offer. Each question is noted before the given answer is
// returned, so a test can check what was offered as well as what followed.
UpdateResult TestFlashToolManager::check(const FlashConfig &config, bool answer)
{
    auto result = std::make_shared<UpdateResult>();
    FlashToolManager manager;
    manager.updateCachedTool(
        config,
        [result, answer](const QString &latest, const QString &installed) {
            result->asked << latest + QLatin1Char('|') + installed;
            return answer;
        },
        [result](bool updated, const QString &path, const QString &error) {
            ++result->calls;
            result->updated = updated;
            result->path = path;
            result->error = error;
        });
    if (!QTest::qWaitFor([&] { return result->calls > 0; }, 20000))
        qWarning("no callback within 20 s");
    QTest::qWait(50);
    return *result;
}

// A copy in the tool cache as an earlier installation left it.
void TestFlashToolManager::installCached(const QString &version)
{
    // A failed QVERIFY in this helper leaves the helper only. The failure is recorded, but the
    // calling test goes on.
    const QString folder = installedFolder();
    QVERIFY(TestFiles::write(folder + QStringLiteral("/esptool"), toolScript(version)));
    // The owner's execute permission is set explicitly, because this copy has to pass as a program
    // that can be run.
    QFile::setPermissions(folder + QStringLiteral("/esptool"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(TestFiles::write(folder + QStringLiteral("/version.txt"), version.toUtf8()));
}

void TestFlashToolManager::releaseQueryAddress_data()
{
    QTest::addColumn<QString>("toolUrl");
    QTest::addColumn<QString>("path"); // empty: refused before asking
    // The address's path is put between /repos and /releases below the API address, here the
    // peer's /api. So /espressif/esptool becomes /api/repos/espressif/esptool/releases, and the
    // next row shows that a trailing slash adds no empty segment.
    QTest::newRow("repository") << "https://github.com/espressif/esptool" << "/api/repos/espressif/esptool/releases?per_page=5";
    QTest::newRow("trailing slash") << "https://github.com/espressif/esptool/" << "/api/repos/espressif/esptool/releases?per_page=5";
    QTest::newRow("further segments") << "https://github.com/espressif/esptool/tree" << "/api/repos/espressif/esptool/tree/releases?per_page=5";
    // An encoded question mark has to stay encoded. Decoded, it would start the query and cut the
    // repository's name short.
    QTest::newRow("question mark stays in the path") << "https://github.com/a/b%3Fx=1" << "/api/repos/a/b%3Fx=1/releases?per_page=5";
    // From here on the rows are refused: a repository needs both owner and name, and the host must
    // be github.com itself.
    QTest::newRow("owner only") << "https://github.com/espressif" << "";
    QTest::newRow("other host") << "https://gitlab.com/espressif/esptool" << "";
    QTest::newRow("sub-domain") << "https://api.github.com/espressif/esptool" << "";
    QTest::newRow("not an address") << "esptool" << "";
}

void TestFlashToolManager::releaseQueryAddress()
{
    QFETCH(QString, toolUrl);
    QFETCH(QString, path);
    // Scripted for the refused rows too, where it stays unused. If a refused address were asked
    // for after all, the request log would show it.
    m_server.script(answer(200, "[]"));
    auto calls = std::make_shared<int>(0);
    auto error = std::make_shared<QString>();
    FlashToolManager manager;
    manager.fetchLatestAsset(esptoolConfig(toolUrl), [calls, error](const EsptoolAsset &, const QString &text) {
        ++*calls;
        *error = text;
    });
    QTRY_COMPARE_WITH_TIMEOUT(*calls, 1, 10000);
    const QList<ApiRequest> requests = m_server.requests();
    if (path.isEmpty()) {
        // The message names the tool and not the address, so it is the same for all refused rows.
        QCOMPARE(*error, QStringLiteral("esptool is not a GitHub repository"));
        QVERIFY(requests.isEmpty());
        return;
    }
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().path, path);
    QCOMPARE(requests.first().header("Accept"), QByteArray("application/vnd.github+json"));
    QCOMPARE(requests.first().header("User-Agent"), QByteArray("HavrelInstaller"));
    QVERIFY(!error->isEmpty()); // an empty list holds no build for this host
}

void TestFlashToolManager::releaseQueryFailures_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    // A 403 and a 429 share the rate limit wording, while other statuses such as 500 give the
    // plain HTTP line.
    QTest::newRow("403") << 403 << QByteArray("{}")
                         << "GitHub refused the request (HTTP 403): the API rate limit is probably reached, try again later.";
    QTest::newRow("429") << 429 << QByteArray("{}")
                         << "GitHub refused the request (HTTP 429): the API rate limit is probably reached, try again later.";
    QTest::newRow("500") << 500 << QByteArray("{}") << "Cannot query GitHub releases: HTTP 500 Internal Server Error";
    // Valid JSON with status 200, but an object where a list is expected. It must be reported as
    // an unexpected answer and not as an empty list.
    QTest::newRow("object") << 200 << QByteArray(R"({"tag_name":"v5.0.0"})")
                            << "Unexpected answer from the GitHub releases API.";
    QTest::newRow("no build for the host") << 200 << QByteArray(R"([{"tag_name":"v5.0.0","assets":[]}])")
                                           << "*";
}

void TestFlashToolManager::releaseQueryFailures()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    m_server.script(answer(status, body));
    const ToolResult result = run([](FlashToolManager &m, FlashToolManager::ToolCallback cb) {
        m.downloadTool(esptoolConfig(), cb);
    });
    QCOMPARE(result.calls, 1);
    QVERIFY(!result.ok);
    if (message == QLatin1String("*"))
        QVERIFY(!result.text.isEmpty()); // the chooser's own reason
    else
        QCOMPARE(result.text, message);
    // A failed query must come to nothing on disk: neither an installed folder nor a half-built
    // one beside it.
    QVERIFY(!QFileInfo::exists(installedFolder()));
    QVERIFY(!QFileInfo::exists(installedFolder() + QStringLiteral(".new")));
}

void TestFlashToolManager::onlyEsptoolComesFromGitHub()
{
    // The GitHub flag and address stay as for esptool and only the tool's name changes, so the
    // refusal can come from the name alone.
    FlashConfig config = esptoolConfig();
    config.tool = QStringLiteral("upgrade_tool");
    // The callback runs before downloadTool() returns, so it may use locals by reference. A
    // QVERIFY inside the lambda leaves only the lambda, and the flag catches the case that it was
    // not called at all.
    bool answered = false;
    FlashToolManager manager;
    // Refused before it returns, without a request.
    manager.downloadTool(config, [&](bool ok, const QString &text) {
        answered = true;
        QVERIFY(!ok);
        QCOMPARE(text, QStringLiteral("Automatic download is not supported for upgrade_tool"));
    });
    QVERIFY(answered);
    QVERIFY(m_server.requests().isEmpty());
}

void TestFlashToolManager::noDownloadSource()
{
    FlashConfig config;
    config.tool = QStringLiteral("upgrade_tool");
    // The only address is for Windows, so on another system the lookup finds none. The callback
    // then gets an empty text, and the reason appears in the log alone.
    config.toolUrls.insert(QStringLiteral("windows"), QStringLiteral("https://127.0.0.1/t.zip"));
    bool answered = false;
    FlashToolManager manager;
    QTest::ignoreMessage(QtWarningMsg, "No download URL available for tool: upgrade_tool");
    manager.downloadTool(config, [&](bool ok, const QString &text) {
        answered = true;
        QVERIFY(!ok);
        QVERIFY(text.isEmpty());
    });
    QVERIFY(answered);
}

void TestFlashToolManager::installsTheHostBuild()
{
    // A copy from before and a swap that an earlier run left half-done are dealt with.
    installCached(QStringLiteral("v4.7.0"));
    // The leftovers simulate an interrupted swap. The checks at the end require both side folders
    // to be gone, so neither may block the new installation or end up in it.
    QVERIFY(TestFiles::write(installedFolder() + QStringLiteral(".old/version.txt"), "v4.6.0"));
    QVERIFY(TestFiles::write(installedFolder() + QStringLiteral(".new/stale"), "x"));

    const QByteArray archive = toolArchive(QStringLiteral("v4.8.1"));
    QVERIFY(!archive.isEmpty());
    const QJsonArray releases{release(QStringLiteral("v4.8.1"), archive)};
    // Two answers in the order of the requests: the release list first, then the archive, which is
    // marked for https.
    m_server.script(answer(200, QJsonDocument(releases).toJson()));
    m_server.script(answer(200, archive, QJsonObject{{QStringLiteral("scheme"), QStringLiteral("https")}}));

    const ToolResult result = run([](FlashToolManager &m, FlashToolManager::ToolCallback cb) {
        m.downloadTool(esptoolConfig(), cb);
    });
    QCOMPARE(result.calls, 1);
    QVERIFY2(result.ok, qPrintable(result.text));
    // The program inside the installed copy, moved up from its folder and runnable.
    const QString program = installedFolder() + QStringLiteral("/esptool");
    QCOMPARE(result.text, program);
    QVERIFY(QFileInfo(program).isExecutable());
    QCOMPARE(TestFiles::read(program), toolScript(QStringLiteral("v4.8.1")));
    // The release tag is stored as it came, with its leading v. This is the text
    // installedVersion() returns.
    QCOMPARE(TestFiles::read(installedFolder() + QStringLiteral("/version.txt")), QByteArray("v4.8.1"));
    QCOMPARE(FlashToolManager::installedVersion(QStringLiteral("esptool")), QStringLiteral("v4.8.1"));
    // The downloaded archive must not stay behind in the folder it was unpacked for.
    QVERIFY(!QFileInfo::exists(installedFolder() + QLatin1String("/") + hostAssetName(QStringLiteral("v4.8.1"))));
    QVERIFY(!QFileInfo::exists(installedFolder() + QStringLiteral(".new")));
    QVERIFY(!QFileInfo::exists(installedFolder() + QStringLiteral(".old")));
    // The settings hold no chosen path after init(), so this lookup finds the freshly installed
    // copy in the cache.
    QCOMPARE(FlashToolManager::findTool(QStringLiteral("esptool")), program);

    const QList<ApiRequest> requests = m_server.requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(1).scheme, QStringLiteral("https"));
    QCOMPARE(requests.at(1).path, QStringLiteral("/dl/") + hostAssetName(QStringLiteral("v4.8.1")));
}

void TestFlashToolManager::refusedDownloadsLeaveTheInstalledCopy_data()
{
    // The fault selects what the test changes in the published or served data. A %1 in the message
    // stands for the asset's name.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("digest mismatch") << "digest"
                                     << "Checksum mismatch for %1: the download does not match the digest published by GitHub.";
    QTest::newRow("longer than published") << "size" << "The answer is larger than expected";
    QTest::newRow("not an archive") << "garbage" << "Cannot extract %1";
    QTest::newRow("no program inside") << "empty" << "Cannot extract %1";
    QTest::newRow("download refused") << "404" << "HTTP 404 Not Found";
}

void TestFlashToolManager::refusedDownloadsLeaveTheInstalledCopy()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    // The older copy is what each fault must leave alone: program, version file and no side
    // folders.
    installCached(QStringLiteral("v4.7.0"));
    const QByteArray good = toolArchive(QStringLiteral("v4.8.1"));
    QByteArray served = good;
    QByteArray published = good;
    qint64 size = -1;
    int status = 200;
    if (fault == QLatin1String("digest")) {
        // The list publishes the good archive's digest, but another archive is served.
        served = toolArchive(QStringLiteral("v6.6.6"));
        QVERIFY(served != good);
        // Publishes the larger of the two sizes. With the good archive at 200 bytes and the served
        // one at 203, a published 200 would stop the download as too long before the digest is
        // compared.
        size = served.size() > good.size() ? served.size() : good.size();
    } else if (fault == QLatin1String("size")) {
        // Publishes one byte less than is served, so the download must be refused for its length
        // although the digest would match.
        size = good.size() - 1;
    } else if (fault == QLatin1String("garbage")) {
        // Digest and size fit these bytes, so the download itself is accepted and the failure
        // comes from unpacking.
        served = published = QByteArray("not an archive at all");
    } else if (fault == QLatin1String("empty")) {
        QTemporaryDir dir;
        // A proper archive without the tool in it. It unpacks, and the installation still has to
        // report it as one it cannot extract.
        QVERIFY(writeArchive(dir.filePath(QStringLiteral("e.tar.gz")), {Entry(QStringLiteral("README"), "x")}));
        served = published = TestFiles::read(dir.filePath(QStringLiteral("e.tar.gz")));
    } else if (fault == QLatin1String("404")) {
        status = 404;
    }
    const QString name = hostAssetName(QStringLiteral("v4.8.1"));
    m_server.script(answer(200, QJsonDocument(QJsonArray{release(QStringLiteral("v4.8.1"), published, name, size)}).toJson()));
    m_server.script(answer(status, served, QJsonObject{{QStringLiteral("scheme"), QStringLiteral("https")}}));

    const ToolResult result = run([](FlashToolManager &m, FlashToolManager::ToolCallback cb) {
        m.downloadTool(esptoolConfig(), cb);
    });
    QCOMPARE(result.calls, 1);
    QVERIFY(!result.ok);
    // arg() is applied only where there is a placeholder, because Qt warns about a text that has
    // none.
    QCOMPARE(result.text, message.contains(QLatin1String("%1")) ? message.arg(name) : message);
    QCOMPARE(TestFiles::read(installedFolder() + QStringLiteral("/esptool")), toolScript(QStringLiteral("v4.7.0")));
    QCOMPARE(FlashToolManager::installedVersion(QStringLiteral("esptool")), QStringLiteral("v4.7.0"));
    QVERIFY(!QFileInfo::exists(installedFolder() + QStringLiteral(".new")));
    QVERIFY(!QFileInfo::exists(installedFolder() + QStringLiteral(".old")));
}

void TestFlashToolManager::unsafeAssetNameTouchesNothing()
{
    // Installing normally clears an old ".new" folder. This file must survive, which proves that
    // the name is checked before anything on disk is touched.
    QVERIFY(TestFiles::write(installedFolder() + QStringLiteral(".new/kept"), "x"));
    EsptoolAsset asset;
    asset.version = QStringLiteral("v4.8.1");
    asset.name = QStringLiteral("../esptool.tar.gz");
    asset.url = downloadUrl(QStringLiteral("esptool.tar.gz"));
    asset.sha256 = sha256("x");
    asset.size = 1;
    bool answered = false;
    FlashToolManager manager;
    // installAsset() is called directly, past the release query, so that the asset's name can be
    // set freely. The answer comes before it returns.
    manager.installAsset(esptoolConfig(), asset, [&](bool ok, const QString &text) {
        answered = true;
        QVERIFY(!ok);
        QCOMPARE(text, QStringLiteral("Refusing the unsafe asset name ../esptool.tar.gz"));
    });
    QVERIFY(answered);
    QVERIFY(QFileInfo::exists(installedFolder() + QStringLiteral(".new/kept")));
    QVERIFY(m_server.requests().isEmpty());
}

void TestFlashToolManager::cancelledDownload()
{
    const QByteArray archive = toolArchive(QStringLiteral("v4.8.1"));
    m_server.script(answer(200, QJsonDocument(QJsonArray{release(QStringLiteral("v4.8.1"), archive)}).toJson()));
    // The stall entry keeps the archive from completing before the cancel. Waiting for the second
    // request makes sure that the cancel meets the download and not the release query.
    m_server.script(answer(200, archive,
                           QJsonObject{{QStringLiteral("scheme"), QStringLiteral("https")}, {QStringLiteral("stall"), 10}}));
    const ToolResult result = run([this](FlashToolManager &m, FlashToolManager::ToolCallback cb) {
        m.downloadTool(esptoolConfig(), cb);
        // Once the download has been asked for, the user cancels.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests().size(), 2, 10000);
        // This still happens inside run()'s start function. The wait above spins the event loop,
        // which is what lets the query finish and the download begin.
        m.cancel();
    });
    QCOMPARE(result.calls, 1);
    QVERIFY(!result.ok);
    // A cancel is reported through the callback like a failure, once and with this fixed text, and
    // leaves no folder behind.
    QCOMPARE(result.text, QStringLiteral("Cancelled"));
    QVERIFY(!QFileInfo::exists(installedFolder()));
    QVERIFY(!QFileInfo::exists(installedFolder() + QStringLiteral(".new")));
}

void TestFlashToolManager::directDownload_data()
{
    QTest::addColumn<QString>("address"); // %1: the peer's HTTPS port
    QTest::addColumn<QString>("pin");     // "good": the served archive's digest
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("requests");
    QTest::newRow("pinned and matching") << "https://127.0.0.1:%1/tools/upgrade_tool_v2.17_for_linux.zip" << "good"
                                         << true << "" << 1;
    // Digests are hexadecimal, so an upper case pin has to match just as well.
    QTest::newRow("pin in upper case") << "https://127.0.0.1:%1/tools/upgrade_tool_v2.17_for_linux.zip" << "GOOD"
                                       << true << "" << 1;
    // Sixty-four zeros have the length of a SHA-256 digest but do not match the archive. The
    // request is made, and the refusal follows once the bytes are there.
    QTest::newRow("digest differs") << "https://127.0.0.1:%1/tools/upgrade_tool_v2.17_for_linux.zip"
                                    << QString(64, QLatin1Char('0')) << false
                                    << "Checksum mismatch for upgrade_tool_v2.17_for_linux.zip: the download does not match the configured digest."
                                    << 1;
    // The default build pins nothing: the download still works.
    QTest::newRow("nothing pinned") << "https://127.0.0.1:%1/tools/upgrade_tool_v2.17_for_linux.zip" << "" << true
                                    << "" << 1;
    // Refused before any request, so it does not matter that the HTTPS port is filled into an http
    // address. The matching pin does not make up for the scheme.
    QTest::newRow("plain http") << "http://127.0.0.1:%1/tools/upgrade_tool.zip" << "good" << false
                                << "No direct download URL for tool: upgrade_tool" << 0;
    // The address ends in a slash, which leaves an empty file name. That is why the expected
    // message ends right after its space.
    QTest::newRow("no file name") << "https://127.0.0.1:%1/tools/" << "good" << false
                                  << "Refusing the unsafe asset name " << 0;
}

void TestFlashToolManager::directDownload()
{
    QFETCH(QString, address);
    QFETCH(QString, pin);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    QFETCH(int, requests);
    const QByteArray archive = upgradeToolArchive();
    QVERIFY(!archive.isEmpty());
    m_server.script(answer(200, archive, QJsonObject{{QStringLiteral("scheme"), QStringLiteral("https")}}));

    const QString url = address.arg(m_server.httpsPort());
    FlashConfig config = directConfig(url);
    // The digest is known only now that the archive exists, so the two words from the table are
    // replaced here. Other values, the empty one included, go into the configuration as they are.
    if (pin == QLatin1String("good"))
        pin = sha256(archive);
    else if (pin == QLatin1String("GOOD"))
        pin = sha256(archive).toUpper();
    config.toolSha256.insert(currentOsKey(), pin);
    if (url.startsWith(QLatin1String("http:")))
        QTest::ignoreMessage(QtWarningMsg, "No direct download URL for tool: upgrade_tool");
    // What was downloaded is in the log before anything runs it.
    if (ok)
        QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("Downloaded flash tool archive: "
                                                                  "upgrade_tool_v2.17_for_linux.zip SHA-256: ")
                                                   + sha256(archive)));

    const ToolResult result = run([config](FlashToolManager &m, FlashToolManager::ToolCallback cb) {
        m.downloadTool(config, cb);
    });
    QCOMPARE(result.calls, 1);
    QCOMPARE(result.ok, ok);
    QCOMPARE(m_server.requests().size(), requests);
    const QString folder = FlashToolManager::toolsDir() + QStringLiteral("/upgrade_tool");
    // Checked for success and failure alike: the folder used for building the new copy must be
    // gone in both cases.
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral(".new")));
    if (!ok) {
        QCOMPARE(result.text, message);
        QVERIFY(!QFileInfo::exists(folder));
        return;
    }
    QCOMPARE(result.text, folder + QStringLiteral("/upgrade_tool"));
    QVERIFY(QFileInfo(result.text).isExecutable());
    // A direct download has no release tag, so its address serves as the version.
    QCOMPARE(FlashToolManager::installedVersion(QStringLiteral("upgrade_tool")), url);
    QCOMPARE(FlashToolManager::findTool(QStringLiteral("upgrade_tool")), result.text);
}

void TestFlashToolManager::directDownloadSizeLimit_data()
{
    QTest::addColumn<QString>("limit");    // HAVREL_TOOL_DOWNLOAD_MAX_BYTES; "archive": the archive's size
    QTest::addColumn<QString>("declared"); // Content-Length; "archive": its size; empty: none
    QTest::addColumn<int>("extra");        // bytes the body has beyond the archive; -1: no body
    QTest::addColumn<QString>("outcome");  // "installed", "too large", "read" (accepted, then cut short)
    // The limit itself: one byte above is refused before the body, the limit is read.
    QTest::newRow("default limit, declared one byte more") << "" << "268435457" << -1 << "too large";
    QTest::newRow("default limit, declared exactly") << "" << "268435456" << 0 << "read";
    QTest::newRow("declared one byte more") << "archive" << "archive+1" << -1 << "too large";
    QTest::newRow("declared exactly") << "archive" << "archive" << 0 << "installed";
    // Without a declared length the bytes have to be counted as they arrive. Exactly the limit
    // passes, and one byte more is refused.
    QTest::newRow("unannounced, exactly") << "archive" << "" << 0 << "installed";
    QTest::newRow("unannounced, one byte more") << "archive" << "" << 1 << "too large";
}

void TestFlashToolManager::directDownloadSizeLimit()
{
    QFETCH(QString, limit);
    QFETCH(QString, declared);
    QFETCH(int, extra);
    QFETCH(QString, outcome);
    const QByteArray archive = upgradeToolArchive();
    QVERIFY(!archive.isEmpty());
    if (limit == QLatin1String("archive"))
        qputenv("HAVREL_TOOL_DOWNLOAD_MAX_BYTES", QByteArray::number(archive.size()));
    // The longer word must be replaced first. For an archive of 200 bytes it becomes 201, while in
    // the opposite order "archive+1" would turn into "200+1", which is no number.
    declared.replace(QLatin1String("archive+1"), QString::number(archive.size() + 1));
    declared.replace(QLatin1String("archive"), QString::number(archive.size()));
    // With -1 there is no body at all, with 0 the archive alone, and with 1 the archive and one
    // added z.
    const QByteArray body = extra < 0 ? QByteArray() : archive + QByteArray(extra, 'z');
    // In HTTP/1.0 the end of the connection marks the end of a body without a declared length,
    // which the unannounced rows depend on.
    QByteArray raw = "HTTP/1.0 200 OK\r\n";
    if (!declared.isEmpty())
        raw += "Content-Length: " + declared.toLatin1() + "\r\n";
    raw += "\r\n" + body;
    // Without a body the connection stays open: only the declared length can refuse it.
    m_server.script(QJsonObject{{QStringLiteral("raw_b64"), QString::fromLatin1(raw.toBase64())},
                                {QStringLiteral("scheme"), QStringLiteral("https")},
                                {QStringLiteral("stall_after"), extra < 0 ? 15 : 0}});

    const FlashConfig config =
        directConfig(QStringLiteral("https://127.0.0.1:%1/tools/upgrade_tool.zip").arg(m_server.httpsPort()));
    auto progress = std::make_shared<QPair<qint64, qint64>>(0, 0);
    if (outcome == QLatin1String("installed"))
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^Downloaded flash tool archive:")));
    const ToolResult result = run([config, progress](FlashToolManager &m, FlashToolManager::ToolCallback cb) {
        // Connected before the download starts, so that no report is missed. The last pair is what
        // remains.
        QObject::connect(&m, &FlashToolManager::downloadProgress, [progress](qlonglong received, qlonglong total) {
            *progress = {received, total};
        });
        m.downloadTool(config, cb);
    });
    // Removed before the comparisons, since a failed one returns from the function at once.
    qunsetenv("HAVREL_TOOL_DOWNLOAD_MAX_BYTES");
    QCOMPARE(result.calls, 1);
    const QString folder = FlashToolManager::toolsDir() + QStringLiteral("/upgrade_tool");
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral(".new")));
    if (outcome == QLatin1String("installed")) {
        QVERIFY2(result.ok, qPrintable(result.text));
        QVERIFY(QFileInfo(result.text).isExecutable());
        return;
    }
    QVERIFY(!result.ok);
    QVERIFY(!QFileInfo::exists(folder));
    if (outcome == QLatin1String("too large")) {
        QCOMPARE(result.text, QStringLiteral("The answer is larger than expected"));
        return;
    }
    // Taken in: the body was read until the peer cut it short.
    QVERIFY2(result.text != QStringLiteral("The answer is larger than expected"), qPrintable(result.text));
    // The total is the declared 268435456 and the received count the few bytes really sent.
    // Together they show that the limit let the answer through and that its body was read.
    QCOMPARE(progress->second, declared.toLongLong());
    QCOMPARE(progress->first, qint64(body.size()));
}

void TestFlashToolManager::directDownloadRedirects_data()
{
    QTest::addColumn<QString>("location"); // %1: the peer's HTTPS port, %2: its HTTP port
    QTest::addColumn<bool>("ok");
    // Only the path differs here. The rows below change one part of the address each: the scheme
    // along with its port, the host's name, or the port alone. localhost is the same machine, yet
    // a different name is enough to refuse it.
    QTest::newRow("same host over https") << "https://127.0.0.1:%1/mirror/upgrade_tool.zip" << true;
    QTest::newRow("same host over http") << "http://127.0.0.1:%2/mirror/upgrade_tool.zip" << false;
    QTest::newRow("another host") << "https://localhost:%1/mirror/upgrade_tool.zip" << false;
    QTest::newRow("another port") << "https://127.0.0.1:%2/mirror/upgrade_tool.zip" << false;
}

void TestFlashToolManager::directDownloadRedirects()
{
    QFETCH(QString, location);
    QFETCH(bool, ok);
    const QByteArray archive = upgradeToolArchive();
    QVERIFY(!archive.isEmpty());
    // Each number in its own place: arg() would give the first to whichever comes first.
    const QString target = QString(location)
                               .replace(QLatin1String("%1"), QString::number(m_server.httpsPort()))
                               .replace(QLatin1String("%2"), QString::number(m_server.httpPort()));
    m_server.script(QJsonObject{{QStringLiteral("status"), 302},
                                {QStringLiteral("scheme"), QStringLiteral("https")},
                                {QStringLiteral("headers"), QJsonObject{{QStringLiteral("Location"), target}}}});
    // Stays unused in the refused rows, where the request count of 1 shows that the redirect was
    // not followed.
    m_server.script(answer(200, archive));

    const FlashConfig config =
        directConfig(QStringLiteral("https://127.0.0.1:%1/tools/upgrade_tool.zip").arg(m_server.httpsPort()));
    if (!ok)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Download error: Redirect")));
    const ToolResult result = run([config](FlashToolManager &m, FlashToolManager::ToolCallback cb) {
        m.downloadTool(config, cb);
    });
    QCOMPARE(result.calls, 1);
    QCOMPARE(result.ok, ok);
    const QString folder = FlashToolManager::toolsDir() + QStringLiteral("/upgrade_tool");
    if (ok) {
        QCOMPARE(m_server.requests().size(), 2);
        QCOMPARE(m_server.requests().last().path, QStringLiteral("/mirror/upgrade_tool.zip"));
        QVERIFY(QFileInfo(result.text).isExecutable());
        return;
    }
    // Refused before the other address is asked for anything.
    QCOMPARE(m_server.requests().size(), 1);
    // The message gives the target without its path, so only scheme, host and port are shown.
    QCOMPARE(result.text, QStringLiteral("Redirect to another address refused: ")
                              + QUrl(target).toDisplayString(QUrl::RemovePath));
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral(".new")));
}

void TestFlashToolManager::directDownloadChecksTheCertificate()
{
    // Nothing pinned: the certificate is all that vouches for the server.
    QString error;
    // The client was told to trust the peer's usual certificate. This one is made under another
    // name and not added to the trusted ones.
    QVERIFY2(m_server.makeCertificate(QStringLiteral("stranger"), &error), qPrintable(error));
    QVERIFY(m_server.useCertificate(QStringLiteral("stranger")));
    m_server.script(answer(200, upgradeToolArchive()));
    const FlashConfig config =
        directConfig(QStringLiteral("https://127.0.0.1:%1/tools/upgrade_tool.zip").arg(m_server.httpsPort()));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Download error:")));
    const ToolResult result = run([config](FlashToolManager &m, FlashToolManager::ToolCallback cb) {
        m.downloadTool(config, cb);
    });
    // The server is shared by the tests, so its usual certificate comes back before any comparison
    // can leave the function early.
    QVERIFY(m_server.useCertificate(QStringLiteral("server")));
    QCOMPARE(result.calls, 1);
    QVERIFY(!result.ok);
    QVERIFY(!result.text.isEmpty());
    // The connection fails while TLS is being set up, so no HTTP request is sent and the peer has
    // none to log.
    QVERIFY(m_server.requests().isEmpty());
    const QString folder = FlashToolManager::toolsDir() + QStringLiteral("/upgrade_tool");
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral(".new")));
}

void TestFlashToolManager::updateOffer()
{
    installCached(QStringLiteral("v4.8.0"));
    const QString program = installedFolder() + QStringLiteral("/esptool");
    // Scripts only the release list. The archive is built to give the published digest, and a test
    // that accepts the offer has to script the download as well.
    const auto offer = [this](const QString &tag) {
        m_server.script(answer(200, QJsonDocument(QJsonArray{release(tag, toolArchive(tag))}).toJson()));
    };

    // Declined: remembered, and the same release is not offered again.
    offer(QStringLiteral("v4.8.1"));
    UpdateResult result = check(esptoolConfig(), false);
    QCOMPARE(result.asked, QStringList{QStringLiteral("v4.8.1|v4.8.0")});
    QCOMPARE(result.calls, 1);
    QVERIFY(!result.updated);
    QCOMPARE(result.path, program);
    QVERIFY(result.error.isEmpty());
    QCOMPARE(AppSettings::instance()->value(QStringLiteral("tools/esptool_declined_version")).toString(),
             QStringLiteral("v4.8.1"));
    offer(QStringLiteral("v4.8.1"));
    // This time the answer would be yes, so the empty list of questions must come from the
    // remembered version and not from another refusal.
    result = check(esptoolConfig(), true);
    QVERIFY(result.asked.isEmpty());
    QCOMPARE(result.path, program);

    // A later release is offered again; accepted, it is installed.
    offer(QStringLiteral("v4.9.0"));
    m_server.script(answer(200, toolArchive(QStringLiteral("v4.9.0")),
                           QJsonObject{{QStringLiteral("scheme"), QStringLiteral("https")}}));
    result = check(esptoolConfig(), true);
    // The declined v4.8.1 blocks only itself: v4.9.0 is offered, still measured against the
    // installed v4.8.0.
    QCOMPARE(result.asked, QStringList{QStringLiteral("v4.9.0|v4.8.0")});
    QVERIFY(result.updated);
    QCOMPARE(result.path, program);
    QVERIFY(result.error.isEmpty());
    QCOMPARE(TestFiles::read(program), toolScript(QStringLiteral("v4.9.0")));
    QCOMPARE(FlashToolManager::installedVersion(QStringLiteral("esptool")), QStringLiteral("v4.9.0"));
}

void TestFlashToolManager::updateOfferSkipped_data()
{
    QTest::addColumn<QString>("where");     // "cache", "path", "own"
    QTest::addColumn<QString>("installed"); // version.txt; "-": none
    QTest::addColumn<QString>("latest");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("requests");
    // One request with no question means that the list was fetched and gave no reason to ask. An
    // offer needs a release newer than the installed one.
    QTest::newRow("same version") << "cache" << "v4.8.1" << "v4.8.1" << 200 << false << 1;
    QTest::newRow("older release") << "cache" << "v5.0.0" << "v4.8.1" << 200 << false << 1;
    // An installed version that cannot be read counts as unknown and leads to an offer, as does
    // the row without a version file. A release tag that cannot be read leads to none.
    QTest::newRow("garbled version file") << "cache" << "latest" << "v4.8.1" << 200 << true << 1;
    QTest::newRow("no version file") << "cache" << "-" << "v4.8.1" << 200 << true << 1;
    QTest::newRow("tag that does not parse") << "cache" << "v4.8.0" << "nightly" << 200 << false << 1;
    // A failed check is logged but not reported as an error, so flashing can go on with the
    // installed tool.
    QTest::newRow("rate limited") << "cache" << "v4.8.0" << "v4.8.1" << 403 << false << 1;
    // Updates concern the cached copy alone. A tool from the search path or chosen by the user is
    // passed over without a request, even though v9.0.0 would be newer.
    QTest::newRow("found on the search path") << "path" << "v4.8.0" << "v9.0.0" << 200 << false << 0;
    QTest::newRow("chosen by the user") << "own" << "v4.8.0" << "v9.0.0" << 200 << false << 0;
}

void TestFlashToolManager::updateOfferSkipped()
{
    QFETCH(QString, where);
    QFETCH(QString, installed);
    QFETCH(QString, latest);
    QFETCH(int, status);
    QFETCH(bool, asked);
    QFETCH(int, requests);
    QTemporaryDir bin;
    QString expected;
    const QByteArray oldPath = qgetenv("PATH");
    if (where == QLatin1String("cache")) {
        // The placeholder version is written only because the helper always creates the file. It
        // is removed again directly below.
        installCached(installed == QLatin1String("-") ? QStringLiteral("x") : installed);
        if (installed == QLatin1String("-"))
            QFile::remove(installedFolder() + QStringLiteral("/version.txt"));
        expected = installedFolder() + QStringLiteral("/esptool");
    } else {
        expected = bin.filePath(QStringLiteral("esptool"));
        QVERIFY(TestFiles::write(expected, toolScript(installed)));
        QFile::setPermissions(expected, QFile::ReadOwner | QFile::ExeOwner);
        // Put in front of the old search path, so that this copy is found before any esptool
        // installed on the machine.
        if (where == QLatin1String("path"))
            qputenv("PATH", bin.path().toUtf8() + ':' + oldPath);
        else
            FlashToolManager::setToolPath(QStringLiteral("esptool"), expected);
    }
    m_server.script(answer(status, QJsonDocument(QJsonArray{release(latest, toolArchive(latest))}).toJson()));
    if (status != 200)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Tool update check failed: GitHub refused")));
    const UpdateResult result = check(esptoolConfig(), false);
    // Restored before the comparisons, as a failed one would otherwise leave the changed path to
    // the tests that follow.
    qputenv("PATH", oldPath);
    QCOMPARE(result.calls, 1);
    QCOMPARE(!result.asked.isEmpty(), asked);
    // The installed version is passed on unread: "v4.8.1|latest" for the garbled file, and
    // "v4.8.1|" when there is none.
    if (asked)
        QCOMPARE(result.asked.first(), latest + QLatin1Char('|') + (installed == QLatin1String("-") ? QString() : installed));
    QVERIFY(!result.updated);
    QCOMPARE(result.path, expected);
    QVERIFY(result.error.isEmpty());
    QCOMPARE(m_server.requests().size(), requests);
}

void TestFlashToolManager::acceptedUpdateThatFails()
{
    installCached(QStringLiteral("v4.8.0"));
    const QByteArray archive = toolArchive(QStringLiteral("v4.8.1"));
    m_server.script(answer(200, QJsonDocument(QJsonArray{release(QStringLiteral("v4.8.1"), archive)}).toJson()));
    // These eight bytes are fewer than the published size, so the length check lets them pass and
    // the digest has to catch them.
    m_server.script(answer(200, "tampered", QJsonObject{{QStringLiteral("scheme"), QStringLiteral("https")}}));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Tool update failed: Checksum mismatch")));
    const UpdateResult result = check(esptoolConfig(), true);
    QCOMPARE(result.calls, 1);
    QVERIFY(!result.updated);
    QCOMPARE(result.path, installedFolder() + QStringLiteral("/esptool"));
    // Unlike a failed check, a failed update that the user accepted hands its reason to the
    // callback. The path still names the old copy, which stays usable as v4.8.0.
    QCOMPARE(result.error, QStringLiteral("Checksum mismatch for %1: the download does not match the digest published by GitHub.")
                               .arg(hostAssetName(QStringLiteral("v4.8.1"))));
    QCOMPARE(FlashToolManager::installedVersion(QStringLiteral("esptool")), QStringLiteral("v4.8.0"));
}

// Provides the application object whose event loop the network requests and the timed waits in
// run() and check() depend on.
QTEST_MAIN(TestFlashToolManager)
#include "tst_flashtoolmanager.moc"

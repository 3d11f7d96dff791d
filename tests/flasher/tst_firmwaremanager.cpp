// Firmware releases and packages: the release list from a fake GitHub API on
// 127.0.0.1, package downloads into the cache, and the checks of crafted packages.

#include "flasher/core/firmwaremanager.h"
#include "flasher/core/httpclient.h"
#include "peers/apitestserver.h"

#include "testanswers.h"
#include "testarchives.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Gives a board with the fields these tests use. The repository address ends with a slash on
// purpose: releaseList checks that the request path has no doubled slash.
BoardProfile board(const QString &id)
{
    BoardProfile b;
    b.id = id;
    b.platform = QStringLiteral("esp32");
    b.configPartitionName = QStringLiteral("config.bin");
    b.firmwareRepo = QStringLiteral("https://github.com/havrel/havrel_remote_ui/");
    return b;
}

QJsonObject release(const QString &tag, const QStringList &assetNames)
{
    QJsonArray assets;
    for (const QString &name : assetNames)
        assets.append(QJsonObject{{QStringLiteral("name"), name},
                                  {QStringLiteral("browser_download_url"), QStringLiteral("https://dl/") + name}});
    return QJsonObject{{QStringLiteral("tag_name"), tag},
                       {QStringLiteral("published_at"), QStringLiteral("2026-03-01T10:00:00Z")},
                       {QStringLiteral("assets"), assets}};
}

// The manifest computes its digests from these same bytes, so they can be changed without touching
// any checksum.
const QByteArray appImage("application image bytes");
const QByteArray bootImage("boot loader bytes");

// The complete, accepted manifest from which the refused ones are made by a single change. The
// refusal rows address the binaries by position: 1 is app.bin and 3 is extra.bin, so a new entry
// belongs at the end.
QJsonObject goodManifest()
{
    return QJsonObject{
        {QStringLiteral("schema_version"), 1},
        {QStringLiteral("board"), QStringLiteral("waveshare-touchlcd-7")},
        {QStringLiteral("version"), QStringLiteral("1.0.0")},
        {QStringLiteral("release_date"), QStringLiteral("2026-03-01")},
        {QStringLiteral("esptool"),
         QJsonObject{{QStringLiteral("chip"), QStringLiteral("esp32p4")},
                     {QStringLiteral("flash_mode"), QStringLiteral("dio")},
                     {QStringLiteral("flash_size"), QStringLiteral("16MB")},
                     {QStringLiteral("flash_freq"), QStringLiteral("80m")},
                     {QStringLiteral("baudrate"), 460800},
                     {QStringLiteral("before"), QStringLiteral("default_reset")},
                     {QStringLiteral("after"), QStringLiteral("hard_reset")}}},
        {QStringLiteral("binaries"),
         QJsonArray{QJsonObject{{QStringLiteral("filename"), QStringLiteral("boot/bootloader.bin")},
                                {QStringLiteral("offset"), QStringLiteral("0x2000")},
                                {QStringLiteral("checksum_sha256"), sha256(bootImage)},
                                {QStringLiteral("checksum_md5"), QStringLiteral("ignored")}},
                    QJsonObject{{QStringLiteral("filename"), QStringLiteral("app.bin")},
                                {QStringLiteral("offset"), QStringLiteral("0x10000")},
                                {QStringLiteral("checksum_sha256"), sha256(appImage)}},
                    // Written by the flasher itself, and a file without digest: unchecked.
                    QJsonObject{{QStringLiteral("filename"), QStringLiteral("config.bin")},
                                {QStringLiteral("offset"), 36864},
                                {QStringLiteral("checksum_sha256"), QStringLiteral("00")}},
                    QJsonObject{{QStringLiteral("filename"), QStringLiteral("extra.bin")},
                                {QStringLiteral("offset"), QStringLiteral("0x400000")}}}}};
}

// Puts the given manifest together with the files it names. config.bin is left out on purpose
// although the manifest lists it: goodPackage shows that the package is accepted without it.
QList<Entry> packageEntries(const QByteArray &manifest)
{
    return {Entry(QStringLiteral("manifest.json"), manifest), Entry(QStringLiteral("boot/bootloader.bin"), bootImage),
            Entry(QStringLiteral("app.bin"), appImage), Entry(QStringLiteral("extra.bin"), "x")};
}

// Returns the manifest as text with one value of one binary replaced. The manifest is taken by
// value, so the caller's object stays as it was for the next row.
QByteArray withBinary(QJsonObject manifest, int index, const char *key, const QJsonValue &value)
{
    // toArray and toObject return copies, so the changed binary has to be put back into the array
    // and the array into the manifest; otherwise the change would be lost.
    QJsonArray binaries = manifest.value(QStringLiteral("binaries")).toArray();
    QJsonObject binary = binaries.at(index).toObject();
    binary.insert(QLatin1String(key), value);
    binaries.replace(index, binary);
    manifest.insert(QStringLiteral("binaries"), binaries);
    return QJsonDocument(manifest).toJson();
}

// Replaces one value at the top level, or removes the key when the value is undefined. A JSON null
// is not undefined and would be written as null.
QByteArray with(QJsonObject manifest, const char *key, const QJsonValue &value)
{
    if (value.isUndefined())
        manifest.remove(QLatin1String(key));
    else
        manifest.insert(QLatin1String(key), value);
    return QJsonDocument(manifest).toJson();
}

} // namespace

// One local server answers for GitHub in the release and download tests: each scripts an answer,
// starts the call and waits for its callback. The package tests need no network; they write an
// archive and pass it to extractFirmware. Downloads go to the folder that firmwareDir names, which
// the tests share, so each must leave it empty.
class TestFirmwareManager : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once before all tests, and init before each test and each data
    // row.
    void initTestCase();
    void init();

    void releaseList();
    void releaseListAnswers_data();
    void releaseListAnswers();
    void downloadIntoCacheOnce();
    void downloadFailuresLeaveNothing();
    void goodPackage();
    void refusedPackages_data();
    void refusedPackages();
    void manifestDefaults();

private:
    ApiTestServer m_server;
    QTemporaryDir m_work;
};

void TestFirmwareManager::initTestCase()
{
    QString error;
    QVERIFY2(m_server.start(&error), qPrintable(error));
    QVERIFY(m_work.isValid());
    // The port is known only once the server has started, so the address is set here. It ends with
    // a slash, and the path seen in releaseList shows that the repository part is joined to it
    // without a second one.
    qputenv("HAVREL_GITHUB_API_URL", QStringLiteral("http://127.0.0.1:%1/api/").arg(m_server.httpPort()).toUtf8());
}

void TestFirmwareManager::init()
{
    // Starts each test with an empty request log; the tests that count requests depend on it.
    m_server.clear();
}

void TestFirmwareManager::releaseList()
{
    // Two of the five releases stay. 1.2.0 has two matching packages, of which the first is taken.
    // touchlcd-7 is another board, "d-FLASH.ZIP" fails because the ending is compared with its
    // case, and 1.1.0 has no assets. The last tag is the bare board id and is kept.
    const QJsonArray releases{
        release(QStringLiteral("waveshare-86-panel-1.2.0"),
                {QStringLiteral("notes.txt"), QStringLiteral("a-flash.zip"), QStringLiteral("b-flash.zip")}),
        release(QStringLiteral("waveshare-touchlcd-7-1.0.0"), {QStringLiteral("c-flash.zip")}),
        release(QStringLiteral("waveshare-86-panel-1.3.0"), {QStringLiteral("d-FLASH.ZIP")}),
        release(QStringLiteral("waveshare-86-panel-1.1.0"), {}),
        release(QStringLiteral("waveshare-86-panel"), {QStringLiteral("e-flash.zip")}),
    };
    // The answer has to be in place before fetchReleases sends its request.
    m_server.script(answer(200, QJsonDocument(releases).toJson()));
    FirmwareManager manager;
    int calls = 0;
    bool ok = false;
    QList<FirmwareRelease> list;
    manager.fetchReleases(board(QStringLiteral("waveshare-86-panel")),
                          [&](bool success, const QList<FirmwareRelease> &found) {
                              ++calls;
                              ok = success;
                              list = found;
                          });
    // The wait runs the event loop, which lets the server answer and the callback run; a plain
    // comparison here would still see 0.
    QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 10000);
    QVERIFY(ok);
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).tagName, QStringLiteral("waveshare-86-panel-1.2.0"));
    QCOMPARE(list.at(0).version, QStringLiteral("1.2.0"));
    QCOMPARE(list.at(0).publishedAt, QStringLiteral("2026-03-01T10:00:00Z"));
    QCOMPARE(list.at(0).downloadUrl, QStringLiteral("https://dl/a-flash.zip"));
    // Nothing follows the board id in this tag, so the version is empty, but the release is still
    // offered.
    QCOMPARE(list.at(1).version, QString());
    QCOMPARE(list.at(1).downloadUrl, QStringLiteral("https://dl/e-flash.zip"));

    const QList<ApiRequest> requests = m_server.requests();
    // One request is enough for the whole list; no second page is asked for.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().path, QStringLiteral("/api/repos/havrel/havrel_remote_ui/releases"));
    // The header may be missing or hold something else, but not GitHub's own media type.
    QVERIFY(!requests.first().hasHeader("Accept") || requests.first().header("Accept") != "application/vnd.github+json");
    QCOMPARE(requests.first().header("User-Agent"), QByteArray("HavrelInstaller"));
}

void TestFirmwareManager::releaseListAnswers_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("ok");
    // Valid JSON of the wrong kind counts as success without releases, while text that does not
    // parse counts as failure.
    QTest::newRow("not an array") << 200 << QByteArray(R"({"tag_name":"waveshare-86-panel-1"})") << true;
    QTest::newRow("empty") << 200 << QByteArray("[]") << true;
    QTest::newRow("not JSON") << 200 << QByteArray("[") << false;
    QTest::newRow("rate limited") << 403 << QByteArray(R"({"message":"rate limit"})") << false;
}

void TestFirmwareManager::releaseListAnswers()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, ok);
    m_server.script(answer(status, body));
    FirmwareManager manager;
    int calls = 0;
    // Both results start with the opposite of what is expected, and the list with one element, so
    // the test passes only if the callback really sets them.
    bool success = !ok;
    QList<FirmwareRelease> list{FirmwareRelease()};
    manager.fetchReleases(board(QStringLiteral("waveshare-86-panel")),
                          [&](bool result, const QList<FirmwareRelease> &found) {
                              ++calls;
                              success = result;
                              list = found;
                          });
    QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 10000);
    QCOMPARE(success, ok);
    QVERIFY(list.isEmpty());
}

void TestFirmwareManager::downloadIntoCacheOnce()
{
    const QByteArray package("PK package bytes");
    m_server.script(answer(200, package));
    FirmwareManager manager;
    // The third field, the publishing time, stays empty because the download does not need it. The
    // address points at the local server.
    const FirmwareRelease r{QStringLiteral("waveshare-86-panel-2.0.0"), QStringLiteral("2.0.0"), QString(),
                            QStringLiteral("http://127.0.0.1:%1/dl/p-flash.zip").arg(m_server.httpPort())};
    int calls = 0;
    QString path;
    manager.downloadFirmware(r, [&](bool ok, const QString &where) {
        ++calls;
        // A failure here leaves only the lambda, not the test. path then stays empty and the
        // comparison below fails as well.
        QVERIFY(ok);
        path = where;
    });
    QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 10000);
    // The file is named after the release tag, not after "p-flash.zip" in the address, so packages
    // of different releases cannot overwrite each other.
    QCOMPARE(path, FirmwareManager::firmwareDir() + QStringLiteral("/waveshare-86-panel-2.0.0-flash.zip"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), package);
    // The package must be the only file, which shows that no partial download stays behind. This
    // needs a folder that was empty before the test.
    QCOMPARE(QDir(FirmwareManager::firmwareDir()).entryList(QDir::Files),
             QStringList{QStringLiteral("waveshare-86-panel-2.0.0-flash.zip")});

    // The second time it answers before returning, without asking the network.
    bool again = false;
    // There is no wait here: the callback has to run before downloadFirmware returns, or the next
    // line still sees false.
    manager.downloadFirmware(r, [&](bool ok, const QString &where) { again = ok && where == path; });
    QVERIFY(again);
    // The count is still that of the first download.
    QCOMPARE(m_server.requests().size(), 1);
    // The next test expects an empty folder, so the package must not stay.
    QFile::remove(path);
}

void TestFirmwareManager::downloadFailuresLeaveNothing()
{
    FirmwareManager manager;
    int calls = 0;
    // The starting values are the opposite of a failure's result, so a callback that is not called
    // or leaves something unset is noticed.
    bool ok = true;
    QString path = QStringLiteral("unset");
    const auto record = [&](bool success, const QString &where) {
        ++calls;
        ok = success;
        path = where;
    };
    // The answer has a body, which must not be stored as a package.
    m_server.script(answer(404, "missing"));
    manager.downloadFirmware(FirmwareRelease{QStringLiteral("waveshare-86-panel-3.0.0"), QString(), QString(),
                                             QStringLiteral("http://127.0.0.1:%1/dl/x").arg(m_server.httpPort())},
                             record);
    QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 10000);
    QVERIFY(!ok);
    QVERIFY(path.isEmpty());
    QCOMPARE(QDir(FirmwareManager::firmwareDir()).entryList(QDir::Files), QStringList());

    // A tag from the server that would leave the cache folder is refused outright.
    calls = 0;
    // Removes the request of the first part, so the empty log checked below speaks only of the
    // refused tag.
    m_server.clear();
    manager.downloadFirmware(FirmwareRelease{QStringLiteral("../../escape"), QString(), QString(),
                                             QStringLiteral("http://127.0.0.1:%1/dl/x").arg(m_server.httpPort())},
                             record);
    // Compared without waiting: the refusal must call back before downloadFirmware returns.
    QCOMPARE(calls, 1);
    QVERIFY(!ok);
    // Gives a request sent by mistake time to arrive; without this the check below could pass too
    // early.
    QTest::qWait(200);
    QVERIFY(m_server.requests().isEmpty());
    // This is where the tag would lead if it were put into the path unchecked.
    QVERIFY(!QFile::exists(FirmwareManager::firmwareDir() + QStringLiteral("/../../escape-flash.zip")));
}

void TestFirmwareManager::goodPackage()
{
    const QString zip = m_work.filePath(QStringLiteral("good-flash.zip"));
    QVERIFY(writeArchive(zip, packageEntries(QJsonDocument(goodManifest()).toJson())));
    FirmwareManager manager;
    FirmwareManifest manifest;
    // The unpacked files live in this folder and go away with it, so it must outlast every read of
    // them, such as that of app.bin below.
    QTemporaryDir temp;
    QString error;
    QVERIFY2(manager.extractFirmware(zip, board(QStringLiteral("waveshare-touchlcd-7")), manifest, temp, error),
             qPrintable(error));
    QCOMPARE(manifest.schemaVersion, 1);
    QCOMPARE(manifest.version, QStringLiteral("1.0.0"));
    QCOMPARE(manifest.releaseDate, QStringLiteral("2026-03-01"));
    QCOMPARE(manifest.chip, QStringLiteral("esp32p4"));
    QCOMPARE(manifest.flashMode, QStringLiteral("dio"));
    QCOMPARE(manifest.flashSize, QStringLiteral("16MB"));
    QCOMPARE(manifest.flashFreq, QStringLiteral("80m"));
    // The value differs from the default 921600, so this shows that it was read from the manifest.
    QCOMPARE(manifest.baudrate, 460800);
    QCOMPARE(manifest.before, QStringLiteral("default_reset"));
    QCOMPARE(manifest.after, QStringLiteral("hard_reset"));
    // All four entries are kept, config.bin among them, although the archive does not hold it and
    // its digest "00" could match no file.
    QCOMPARE(manifest.binaries.size(), 4);
    QCOMPARE(manifest.binaries.at(0).filename, QStringLiteral("boot/bootloader.bin"));
    QCOMPARE(manifest.binaries.at(0).offset, QStringLiteral("0x2000"));
    // The MD5 text is passed on but not compared: "ignored" is no digest at all, and the package
    // was still accepted.
    QCOMPARE(manifest.binaries.at(0).checksumMd5, QStringLiteral("ignored"));
    QCOMPARE(manifest.binaries.at(2).offset, QString()); // a number is no offset text
    QFile app(temp.filePath(QStringLiteral("app.bin")));
    QVERIFY(app.open(QIODevice::ReadOnly));
    QCOMPARE(app.readAll(), appImage);
}

void TestFirmwareManager::refusedPackages_data()
{
    // "selected" is the board the user chose, and "error" the start of the expected message.
    QTest::addColumn<QList<Entry>>("entries");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("error");
    const QJsonObject m = goodManifest();
    const QString touch7 = QStringLiteral("waveshare-touchlcd-7");
    QTest::newRow("schema 2") << packageEntries(with(m, "schema_version", 2)) << touch7
                              << QStringLiteral("Unsupported firmware manifest version: 2");
    // A missing version reads as 0 and is refused like any other unsupported one; it is not taken
    // for 1.
    QTest::newRow("no schema") << packageEntries(with(m, "schema_version", QJsonValue::Undefined)) << touch7
                               << QStringLiteral("Unsupported firmware manifest version: 0");
    QTest::newRow("other board") << packageEntries(QJsonDocument(m).toJson()) << QStringLiteral("waveshare-touchlcd-8")
                                 << QStringLiteral("This firmware is for board \"waveshare-touchlcd-7\", but you "
                                                   "selected board \"waveshare-touchlcd-8\".");
    // The digest is right apart from its case, so this shows that it is compared exactly, as
    // lower-case text.
    QTest::newRow("upper-case digest")
        << packageEntries(withBinary(m, 1, "checksum_sha256", sha256(appImage).toUpper())) << touch7
        << QStringLiteral("Checksum mismatch for app.bin. Firmware may be corrupted.");
    // The list is written out to append one byte to app.bin. extra.bin is missing too, but the
    // manifest lists app.bin earlier, and its error is the one expected.
    QTest::newRow("altered binary")
        << QList<Entry>{Entry(QStringLiteral("manifest.json"), QJsonDocument(m).toJson()),
                        Entry(QStringLiteral("boot/bootloader.bin"), bootImage),
                        Entry(QStringLiteral("app.bin"), appImage + "!")}
        << touch7 << QStringLiteral("Checksum mismatch for app.bin. Firmware may be corrupted.");
    QTest::newRow("missing binary") << QList<Entry>{Entry(QStringLiteral("manifest.json"), QJsonDocument(m).toJson()),
                                                    Entry(QStringLiteral("boot/bootloader.bin"), bootImage)}
                                    << touch7 << QStringLiteral("Missing binary file: app.bin");
    // Entry 3 has no digest, so this shows that names are checked even for files whose content is
    // not.
    QTest::newRow("binary name leaves the folder")
        << packageEntries(withBinary(m, 3, "filename", QStringLiteral("../outside.bin"))) << touch7
        << QStringLiteral("Unsafe file name in manifest.json: ../outside.bin");
    QTest::newRow("absolute binary name")
        << packageEntries(withBinary(m, 1, "filename", QStringLiteral("/etc/hostname"))) << touch7
        << QStringLiteral("Unsafe file name in manifest.json: /etc/hostname");
    QTest::newRow("no manifest") << QList<Entry>{Entry(QStringLiteral("app.bin"), appImage)} << touch7
                                 << QStringLiteral("Firmware ZIP does not contain manifest.json.");
    // The expected text stops after the colon because the parser's own message follows.
    QTest::newRow("manifest not JSON") << packageEntries("{\"schema_version\": 1,") << touch7
                                       << QStringLiteral("manifest.json parse error: ");
    // Here the manifest is good and the archive itself holds the bad name, so the refusal comes
    // from unpacking, not from the manifest's file names.
    QTest::newRow("archive entry leaves the folder")
        << (packageEntries(QJsonDocument(m).toJson()) << Entry(QStringLiteral("../escaped.bin"), "x")) << touch7
        << QStringLiteral("Cannot unpack the firmware ZIP file: it is damaged, too large or holds unsafe entries.");
    QTest::newRow("link in the package")
        << (packageEntries(QJsonDocument(m).toJson()) << Entry(QStringLiteral("link"), QByteArray(), 's',
                                                                QStringLiteral("/etc/passwd")))
        << touch7
        << QStringLiteral("Cannot unpack the firmware ZIP file: it is damaged, too large or holds unsafe entries.");
}

void TestFirmwareManager::refusedPackages()
{
    QFETCH(QList<Entry>, entries);
    QFETCH(QString, selected);
    QFETCH(QString, error);
    QTemporaryDir work;
    // The package gets a folder of its own next to the unpacking folder, both inside work. An
    // entry such as "../escaped.bin" would then land in work, where the search below finds it.
    const QString zip = work.filePath(QStringLiteral("package/p-flash.zip"));
    QVERIFY(QDir().mkpath(work.filePath(QStringLiteral("package"))));
    QVERIFY(writeArchive(zip, entries));
    // QTemporaryDir replaces the six X with random characters, so the path has to be asked from
    // temp.
    QTemporaryDir temp(work.filePath(QStringLiteral("unpacked-XXXXXX")));
    FirmwareManager manager;
    FirmwareManifest manifest;
    QString text;
    QVERIFY(!manager.extractFirmware(zip, board(selected), manifest, temp, text));
    QVERIFY2(text.startsWith(error), qPrintable(text));
    // Nothing was written beside the unpacking folder.
    QStringList outside;
    // Hidden and system entries are included, as a plain search would miss dot files and, on Unix,
    // links whose target does not exist.
    QDirIterator it(work.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // The slash matters: without it, a file beside the folder whose name begins with the
        // folder's name would count as inside.
        if (!file.startsWith(temp.path() + QLatin1Char('/')))
            outside << QDir(work.path()).relativeFilePath(file);
    }
    // Only the package may be left. The full list is compared, so a failure shows the names of the
    // stray files.
    QCOMPARE(outside, QStringList{QStringLiteral("package/p-flash.zip")});
}

void TestFirmwareManager::manifestDefaults()
{
    const FirmwareManifest manifest = FirmwareManifest::fromJson(QJsonDocument::fromJson(R"({
        "schema_version": "1", "board": 7,
        "binaries": [{"filename": "a.bin", "offset": 4096}, "not an object"]})").object());
    // "1" is text, not a number, so it gives 0, a version that extractFirmware refuses.
    QCOMPARE(manifest.schemaVersion, 0);
    QCOMPARE(manifest.board, QString());
    // A missing baud rate has a real default, while the missing texts stay empty.
    QCOMPARE(manifest.baudrate, 921600);
    QCOMPARE(manifest.chip, QString());
    QCOMPARE(manifest.after, QString());
    // The element that is not an object is dropped, so every binary kept comes from an object.
    QCOMPARE(manifest.binaries.size(), 1);
    QCOMPARE(manifest.binaries.first().offset, QString());
    QCOMPARE(manifest.binaries.first().checksumSha256, QString());

    // Missing files and unreadable packages fail with the open text.
    FirmwareManager manager;
    FirmwareManifest unused;
    QTemporaryDir temp;
    QString error;
    // The archive was never created, so opening it fails before any manifest or board is looked
    // at.
    QVERIFY(!manager.extractFirmware(m_work.filePath(QStringLiteral("absent-flash.zip")),
                                     board(QStringLiteral("waveshare-86-panel")), unused, temp, error));
    QCOMPARE(error, QStringLiteral("Cannot open firmware ZIP file."));
}

QTEST_MAIN(TestFirmwareManager)
#include "tst_firmwaremanager.moc"

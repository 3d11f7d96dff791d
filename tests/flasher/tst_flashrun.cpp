// The flash run of the panel form, on real widgets: releases and packages from a
// fake GitHub on 127.0.0.1 (HTTPS, its certificate trusted), the stand-in flash
// program and elevation program, every box scripted and the console driven to its end.

#include "common/scriptedprompts.h"
#include "flasher/core/configimage.h"
#include "flasher/core/firmwaremanager.h"
#include "flasher/dialogflashconsole.h"
#include "flasher/dialogflashdevice.h"
#include "flasher/core/flashtoolmanager.h"
#include "model/appsettings.h"
#include "peers/apitestserver.h"

#include "testanswers.h"
#include "testarchives.h"
#include "testfiles.h"
#include "testwidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSslConfiguration>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

const QString kFixtures = QStringLiteral(HAVREL_FIXTURES_DIR "/flasher");
const QString kPanel = QStringLiteral("Waveshare ESP32-P4 86 Panel");
const QString kPanelId = QStringLiteral("waveshare-86-panel");
const QString kLuckfox = QStringLiteral("Luckfox Pico 86 Panel");
// The combo entry made by useFakePort carries this path as its data, and the expected command
// lines repeat it after --port.
const QString kPort = QStringLiteral("/dev/ttyFAKE0");
// These bytes are both packed as app.bin and hashed into the manifest, so the checksum matches. A
// change here stays consistent because both uses read the same constant.
const QByteArray kApp("application image bytes");

// An ESP32 package: the configuration partition and the application, in that order.
QByteArray esp32Manifest(int baudrate, const QString &appOffset)
{
    // The values set here come back word for word in the command line that esp32RunFromRelease
    // expects, so a change must be made in both places.
    QJsonObject esptool{{QStringLiteral("chip"), QStringLiteral("esp32p4")},
                        {QStringLiteral("flash_mode"), QStringLiteral("dio")},
                        {QStringLiteral("flash_size"), QStringLiteral("16MB")},
                        {QStringLiteral("flash_freq"), QStringLiteral("80m")},
                        {QStringLiteral("before"), QStringLiteral("default_reset")},
                        {QStringLiteral("after"), QStringLiteral("hard_reset")}};
    // A rate of 0 leaves the key out altogether instead of writing a zero. The row "manifest
    // without baud rate" relies on that to reach the form's own rate, 921600.
    if (baudrate > 0)
        esptool.insert(QStringLiteral("baudrate"), baudrate);
    // The order of the binaries is the order of the offset and file pairs on the expected
    // write_flash line: config.bin at 0x9000, then app.bin. The checksum is given for app.bin
    // alone.
    const QJsonObject manifest{
        {QStringLiteral("schema_version"), 1},
        {QStringLiteral("board"), kPanelId},
        {QStringLiteral("esptool"), esptool},
        {QStringLiteral("binaries"),
         QJsonArray{QJsonObject{{QStringLiteral("filename"), QStringLiteral("config.bin")},
                                {QStringLiteral("offset"), QStringLiteral("0x9000")}},
                    QJsonObject{{QStringLiteral("filename"), QStringLiteral("app.bin")},
                                {QStringLiteral("offset"), appOffset},
                                {QStringLiteral("checksum_sha256"), sha256(kApp)}}}}};
    return QJsonDocument(manifest).toJson();
}

// The offset is a parameter so that offsetThatIsNoNumberIsRefused can pass text that is no number;
// other callers take 0x10000, which the expected log repeats.
QList<Entry> esp32Package(int baudrate, const QString &appOffset = QStringLiteral("0x10000"))
{
    // The package's own config.bin is replaced by the form's settings.
    return {Entry(QStringLiteral("manifest.json"), esp32Manifest(baudrate, appOffset)), Entry(QStringLiteral("app.bin"), kApp),
            Entry(QStringLiteral("config.bin"), "stale configuration")};
}

QList<Entry> linuxPackage(const QStringList &images)
{
    // The list of binaries stays empty: for this board the run finds the images as files of the
    // package, not through manifest entries. An empty images list therefore gives a well-formed
    // package with nothing to flash.
    const QJsonObject manifest{{QStringLiteral("schema_version"), 1},
                               {QStringLiteral("board"), QStringLiteral("luckfox-86-panel")},
                               {QStringLiteral("binaries"), QJsonArray()}};
    QList<Entry> entries{Entry(QStringLiteral("manifest.json"), QJsonDocument(manifest).toJson())};
    // Each image holds its own name, for example "image update.img", so that two images of one
    // package differ in content.
    for (const QString &image : images)
        entries << Entry(image, "image " + image.toUtf8());
    return entries;
}

// The machine has no panel attached: one port of our own, kept by stopping the refresh.
void useFakePort(DialogFlashDevice &dialog)
{
    // The timer must stop before the combo is changed, or a later refresh could replace the fake
    // entry with the ports of the machine.
    field<QTimer>(dialog, "serialRefreshTimer")->stop();
    auto *combo = field<QComboBox>(dialog, "comboSerialPort");
    combo->clear();
    // The shown text and the data differ on purpose: the run is expected to use the data,
    // /dev/ttyFAKE0, not the label.
    combo->addItem(QStringLiteral("ttyFAKE0"), kPort);
}

bool releasesSettled(DialogFlashDevice &dialog)
{
    // A failed query settles too: "No releases found" is as good as a filled list here. Tests that
    // care which of the two came check the text themselves.
    return field<QComboBox>(dialog, "comboFirmwareVersion")->itemText(0) != QStringLiteral("Loading...");
}

bool isIdle(DialogFlashDevice &dialog)
{
    // The hidden state is asked for, not isVisible(), because most tests leave the dialog unshown
    // and isVisible() is false for every child of an unshown window. That would make the progress
    // bar and the cancel button look put away even during a download.
    return field<QPushButton>(dialog, "buttonFlash")->isEnabled() && field<QComboBox>(dialog, "comboBoard")->isEnabled()
        && field<QProgressBar>(dialog, "progressFirmware")->isHidden()
        && field<QPushButton>(dialog, "cancelButton")->isHidden();
}

// What one console run showed, read from inside its modal run.
struct ConsoleRun
{
    // Counted instead of flagged, so that a check for 1 also fails on a second console.
    int opened = 0;
    // True when the end of the run was seen within the time limit; success has a meaning only
    // together with it.
    bool ended = false;
    bool success = false;
    QString title;
    // Copied out while the console exists, so that tests can compare the commands after it has
    // closed.
    QList<FlashCommand> commands;
    // State of the form while its console is open: Flash must be disabled, and the download's
    // cancel button must be gone by then.
    bool formBusy = false;
    bool cancelHidden = false;
};

// The next dialog is the flash console: let it run to its end, then close it.
void queueConsole(DialogFlashDevice &dialog, ConsoleRun &run)
{
    // Both references are kept until the prompt comes up, so dialog and run must outlive the
    // console. Call this before the click on Flash: a local package opens the console inside that
    // click.
    UiPrompt::queueDialog([&dialog, &run](QDialog *d) {
        auto *console = qobject_cast<DialogFlashConsole *>(d);
        // Any other dialog is turned away and run.opened stays 0, so an unexpected prompt shows up
        // as a failed check in the caller.
        if (!console)
            return int(QDialog::Rejected);
        ++run.opened;
        run.title = console->windowTitle();
        run.commands = console->commandList();
        run.formBusy = !field<QPushButton>(dialog, "buttonFlash")->isEnabled();
        run.cancelHidden = field<QPushButton>(dialog, "cancelButton")->isHidden();
        bool success = false;
        // Starting from isRunning() keeps the wait from hanging when the run ended before the
        // signal was connected. In that case success stays false, as no result was received.
        bool finished = !console->isRunning();
        QObject::connect(console, &DialogFlashConsole::flashFinished, console, [&](bool ok) {
            success = ok;
            finished = true;
        });
        // The wait turns the event loop inside the console's modal call, which lets the flash
        // processes progress and report. It gives up after 15 seconds and leaves ended false.
        run.ended = QTest::qWaitFor([&] { return finished; }, 15000);
        run.success = success;
        field<QPushButton>(*console, "buttonCancel")->click(); // reads "Close" now
        return console->result();
    });
}

// The release build of the flash tool for this host, as the tool's releases name them.
QString hostToolAsset(const QString &version)
{
    // Any processor other than x86_64 counts as arm64. On x86_64 the version v4.9.0 gives
    // esptool-v4.9.0-linux-amd64.tar.gz.
    const QString arch = QSysInfo::currentCpuArchitecture() == QLatin1String("x86_64") ? QStringLiteral("amd64")
                                                                                         : QStringLiteral("arm64");
    return QStringLiteral("esptool-%1-linux-%2.tar.gz").arg(version, arch);
}

// A tool archive whose program is the stand-in flash tool, one folder down.
QByteArray standInToolArchive()
{
    // The folder goes away with this object on return, which is why the archive is handed back as
    // bytes and not as a path.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tool.tar.gz"));
    // An empty result stands for an archive that could not be written; callers can check for it
    // before they script the server.
    if (!writeArchive(path, {Entry(QStringLiteral("esptool-linux/"), QByteArray(), 'd'),
                             Entry(QStringLiteral("esptool-linux/esptool"),
                                   TestFiles::read(kFixtures + QStringLiteral("/fake-flash-tool")))}))
        return QByteArray();
    return TestFiles::read(path);
}

// The next prompt is a message box made elsewhere and run whole: note what it
// says and end it with button.
void queueBox(QMessageBox::StandardButton button, QStringList &seen, bool *formIdle = nullptr,
              DialogFlashDevice *form = nullptr)
{
    // The button is captured by value, but seen, formIdle and form must live until the box has
    // been shown, which can be long after this call.
    UiPrompt::queueDialog([button, &seen, formIdle, form](QDialog *d) {
        auto *box = qobject_cast<QMessageBox *>(d);
        if (!box)
            return int(QDialog::Rejected);
        // Title and text are joined with a bar so that one comparison covers both, as in "Update
        // esptool|A newer esptool is available...".
        seen << box->windowTitle() + QLatin1Char('|') + box->text();
        // The form is looked at while the box is still open; after the click it may already have
        // moved on to the next step.
        if (formIdle && form)
            *formIdle = isIdle(*form);
        // The box must offer this standard button, since button() returns null for one it does not
        // have.
        box->button(button)->click();
        return box->result();
    });
}

// Flash, let the console run to its end and close it; true when the run succeeded
// and the form is idle again.
bool flashToTheEnd(DialogFlashDevice &dialog, ConsoleRun &run)
{
    // The order matters: with a local package or a cached one the console can open before click()
    // returns, and its answer has to be waiting.
    queueConsole(dialog, run);
    field<QPushButton>(dialog, "buttonFlash")->click();
    // A run with a download goes on after the click, so the wait covers download, console and the
    // form's return to idle. Its 20 seconds leave room for the console's own 15. The two results
    // are read after the wait, when the console has filled them in.
    return QTest::qWaitFor([&] { return run.opened == 1 && isIdle(dialog); }, 20000) && run.ended && run.success;
}

} // namespace

class TestFlashRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init and cleanup around every test function and, for the tests with a data
    // table, around every row.
    void init();
    void cleanup();

    void releaseListFillsTheCombo();
    void lateAnswerForAnotherBoardIsDropped();
    // Qt Test calls a slot ending in _data first to fill the table, then runs the slot of the
    // plain name once for each row.
    void esp32RunFromRelease_data();
    void esp32RunFromRelease();
    void localFileRunHasNoCancel();
    void linuxBoardUsesTheFirstImage();
    void linuxBoardRefusals_data();
    void linuxBoardRefusals();
    void settingsTooLargeForThePartition_data();
    void settingsTooLargeForThePartition();
    void offsetThatIsNoNumberIsRefused();
    void cancelDuringFirmwareDownload();
    void failedFirmwareDownload();
    void missingToolDeclined();
    void missingToolDownloadedThenFlashes();
    void failedToolDownload();
    void cancelDuringToolDownload();
    void updateOfferedOncePerOpening_data();
    void updateOfferedOncePerOpening();

private:
    // The download links contain the server's port, so this and toolReleases can be used only once
    // initTestCase has started the server.
    QString releasesBody(const QString &tag) const;
    void scriptReleases(const QString &tag);
    QString writePackage(const QString &name, const QList<Entry> &entries);
    void chooseLocalFile(DialogFlashDevice &dialog, const QString &zip);
    void openLuckfoxWithPackage(DialogFlashDevice &dialog, const QString &zip);
    QString runFolder(const QList<FlashCommand> &commands, const QString &fileName) const;
    QByteArray toolReleases(const QString &tag, const QByteArray &archive, const QByteArray &digestOf) const;
    void installCachedTool(const QString &version);

    // Its request list is emptied before every test, so counts start from zero each time.
    ApiTestServer m_server;
    QTemporaryDir m_dir;
    QString m_esptool;
    QString m_upgradeTool;
    QString m_log;
    QString m_copied;
};

void TestFlashRun::initTestCase()
{
    // This must come before any dialog is opened, since a real modal box would block the run
    // waiting for a user.
    ScriptedPrompts::enable();
    // The stand-in elevation program first on the path; the stand-in tool is named by the settings.
    const QString error = startReleasePeer(m_server, kFixtures);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(m_dir.isValid());
    m_esptool = m_dir.filePath(QStringLiteral("bin/esptool"));
    m_upgradeTool = m_dir.filePath(QStringLiteral("bin/upgrade_tool"));
    // QFile::copy does not create folders, so the target must exist before the tools are copied
    // into it.
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("bin"))));
    QVERIFY(QFile::copy(kFixtures + QStringLiteral("/fake-flash-tool"), m_esptool));
    QVERIFY(QFile::copy(kFixtures + QStringLiteral("/fake-flash-tool"), m_upgradeTool));
}

void TestFlashRun::init()
{
    m_server.clear();
    // A package left in the cache would be flashed without a download, and the request counts of
    // the next test would be too low.
    QDir(FirmwareManager::firmwareDir()).removeRecursively();
    // An earlier test may have installed the tool here, and the tests for a missing tool need the
    // cache to be empty.
    QDir(FlashToolManager::toolsDir()).removeRecursively();
    // currentTestFunction() gives the same name for each row of a table, so rows share these
    // files. That is why both are removed before the run: a log of the previous row would be
    // compared as if it belonged to this one.
    m_log = m_dir.filePath(QStringLiteral("%1.log").arg(QTest::currentTestFunction()));
    m_copied = m_dir.filePath(QStringLiteral("%1.config").arg(QTest::currentTestFunction()));
    QFile::remove(m_log);
    QFile::remove(m_copied);
    // The flash tool runs as a child process and learns the two paths from the environment it
    // inherits.
    qputenv("FAKE_FLASH_LOG", m_log.toLocal8Bit());
    qputenv("FAKE_FLASH_CONFIG_OUT", m_copied.toLocal8Bit());
    // Variables set by one test stay set for the whole process, so the ones some tests add are
    // taken away here.
    qunsetenv("FAKE_FLASH_CONFIG_NAME");
    qunsetenv("HAVREL_ELEVATION_PROGRAM");
    // By default the tools count as configured. Tests about a missing or cached tool remove these
    // settings again as their first step.
    FlashToolManager::setToolPath(QStringLiteral("esptool"), m_esptool);
    FlashToolManager::setToolPath(QStringLiteral("upgrade_tool"), m_upgradeTool);
}

void TestFlashRun::cleanup()
{
    // The prompt record is shared by the whole process and would otherwise add to the history
    // counts of the next test.
    UiPrompt::reset();
    // Removing the group takes every key below it along, so no tool path remains in the settings
    // after the test.
    AppSettings::instance()->settings().remove(QStringLiteral("tools"));
}

QString TestFlashRun::releasesBody(const QString &tag) const
{
    // For the tag waveshare-86-panel-1.4.0 the path becomes
    // /dl/waveshare-86-panel-1.4.0-flash.zip. All three releases carry this link, but the tests
    // flash the first entry of the list.
    const QString url = QStringLiteral("https://127.0.0.1:%1/dl/%2-flash.zip").arg(m_server.httpsPort()).arg(tag);
    const QJsonArray releases{
        QJsonObject{{QStringLiteral("tag_name"), tag},
                    {QStringLiteral("published_at"), QStringLiteral("2026-03-01T10:00:00Z")},
                    {QStringLiteral("assets"),
                     QJsonArray{QJsonObject{{QStringLiteral("name"), tag + QStringLiteral("-flash.zip")},
                                            {QStringLiteral("browser_download_url"), url}}}}},
        // Another board's release is not listed; one without a date shows the version alone.
        QJsonObject{{QStringLiteral("tag_name"), QStringLiteral("waveshare-touchlcd-7-9.0.0")},
                    {QStringLiteral("assets"),
                     QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("x-flash.zip")},
                                            {QStringLiteral("browser_download_url"), url}}}}},
        QJsonObject{{QStringLiteral("tag_name"), kPanelId + QStringLiteral("-1.0.0")},
                    {QStringLiteral("assets"),
                     QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("old-flash.zip")},
                                            {QStringLiteral("browser_download_url"), url}}}}}};
    return QString::fromUtf8(QJsonDocument(releases).toJson());
}

void TestFlashRun::scriptReleases(const QString &tag)
{
    // Call this before other answers are scripted: the form asks for its releases as soon as it is
    // constructed, so this one is used first.
    m_server.script(answer(200, releasesBody(tag).toUtf8()));
}

QString TestFlashRun::writePackage(const QString &name, const QList<Entry> &entries)
{
    // Rows of one test reuse the same name, so the old package is removed first. An empty path
    // reports that the archive could not be written.
    const QString zip = m_dir.filePath(name);
    QFile::remove(zip);
    return writeArchive(zip, entries) ? zip : QString();
}

// The Linux board flashes a local package; its release list does not matter here.
void TestFlashRun::openLuckfoxWithPackage(DialogFlashDevice &dialog, const QString &zip)
{
    selectBoard(dialog, kLuckfox);
    // Either outcome will do, so no answer is scripted. A timeout here leaves this helper but not
    // the calling test, which then fails at its own checks.
    QTRY_VERIFY_WITH_TIMEOUT(releasesSettled(dialog), 10000);
    chooseLocalFile(dialog, zip);
}

void TestFlashRun::chooseLocalFile(DialogFlashDevice &dialog, const QString &zip)
{
    // The local file mode is chosen first and the path queued before the click, because the file
    // chooser runs within the click and takes its answer from the queue.
    field<QRadioButton>(dialog, "radioLocalFile")->setChecked(true);
    UiPrompt::queuePath(zip);
    field<QPushButton>(dialog, "buttonBrowseFirmware")->click();
}

// The working folder of a run, read off the argument that names one of its files.
QString TestFlashRun::runFolder(const QList<FlashCommand> &commands, const QString &fileName) const
{
    for (const FlashCommand &command : commands) {
        for (const QString &argument : command.arguments) {
            // The slash is part of the match, so a file such as myapp.bin is not taken for
            // app.bin. For /tmp/x/app.bin the result keeps 14 - 7 - 1 = 6 characters, /tmp/x.
            if (argument.endsWith(QLatin1Char('/') + fileName))
                return argument.left(argument.size() - fileName.size() - 1);
        }
    }
    // Empty when no argument names the file; callers check this before they build paths from it.
    return QString();
}

// The tool's release list: one release whose build for this host is the archive,
// published with the digest of digestOf.
QByteArray TestFlashRun::toolReleases(const QString &tag, const QByteArray &archive, const QByteArray &digestOf) const
{
    // The tag serves as the version in the asset name, so the name matches the build the form
    // looks for on this host.
    const QString name = hostToolAsset(tag);
    // The size is that of the real archive in either case. When digestOf holds other bytes than
    // archive, the digest alone is wrong and the install must fail on the checksum.
    const QJsonArray releases{QJsonObject{
        {QStringLiteral("tag_name"), tag},
        {QStringLiteral("assets"),
         QJsonArray{QJsonObject{
             {QStringLiteral("name"), name},
             {QStringLiteral("browser_download_url"),
              QStringLiteral("https://127.0.0.1:%1/dl/%2").arg(m_server.httpsPort()).arg(name)},
             {QStringLiteral("digest"), QStringLiteral("sha256:") + sha256(digestOf)},
             {QStringLiteral("size"), double(archive.size())}}}}}};
    return QJsonDocument(releases).toJson();
}

// The stand-in tool in the tool cache, as an earlier download left it.
void TestFlashRun::installCachedTool(const QString &version)
{
    // The configured path has to go, or the form would use it and not look at the cached copy.
    AppSettings::instance()->settings().remove(QStringLiteral("tools"));
    const QString folder = FlashToolManager::toolsDir() + QStringLiteral("/esptool");
    QVERIFY(QDir().mkpath(folder));
    // QFile::copy refuses to overwrite, so this counts on init having emptied the tool folder.
    QVERIFY(QFile::copy(kFixtures + QStringLiteral("/fake-flash-tool"), folder + QStringLiteral("/esptool")));
    // The version is what installedVersion() later reports. The text "latest" names no version,
    // and the update question shows it as "unknown version".
    QVERIFY(TestFiles::write(folder + QStringLiteral("/version.txt"), version.toUtf8()));
}

void TestFlashRun::releaseListFillsTheCombo()
{
    scriptReleases(kPanelId + QStringLiteral("-1.4.0"));
    DialogFlashDevice dialog;
    auto *combo = field<QComboBox>(dialog, "comboFirmwareVersion");
    // The answer cannot have been handled yet, because the event loop has not run since the dialog
    // was constructed.
    QCOMPARE(combo->itemText(0), QStringLiteral("Loading..."));
    QVERIFY(!combo->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(releasesSettled(dialog), 10000);
    // The server lists three releases; the one for another board must be left out, which leaves
    // 1.4.0 and 1.0.0.
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QStringLiteral("1.4.0  (2026-03-01T10:00:00Z)"));
    QCOMPARE(combo->itemText(1), QStringLiteral("1.0.0"));
    QVERIFY(combo->isEnabled());
    // One query fills the list; a second one here would mean that the form asks again for a board
    // it already knows.
    const QList<ApiRequest> requests = m_server.requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().scheme, QStringLiteral("https"));
    QCOMPARE(requests.first().path, QStringLiteral("/api/repos/havrel/havrel_remote_ui/releases"));

    // Saving an image does not create folders, so the target is made first.
    QDir().mkpath(QStringLiteral(HAVREL_BINARY_DIR "/screenshots"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.grab().save(QStringLiteral(HAVREL_BINARY_DIR "/screenshots/flash-dialog-releases.png")));

    // Another board whose query fails: the list says so and refuses flashing.
    m_server.script(answer(500, "{}"));
    selectBoard(dialog, QStringLiteral("Waveshare ESP32-P4 Touch LCD 8\""));
    // This relies on the board change putting "Loading..." back at once. If the old list stayed,
    // the wait would end immediately and the count below would still be 2.
    QTRY_VERIFY_WITH_TIMEOUT(releasesSettled(dialog), 10000);
    QCOMPARE(combo->count(), 1);
    QCOMPARE(combo->itemText(0), QStringLiteral("No releases found"));
    QVERIFY(!combo->isEnabled());
    // With a port in place the refusal can be put down to the missing releases and not to a
    // missing port.
    useFakePort(dialog);
    ScriptedPrompts::expect(QStringLiteral("No firmware releases available. Check your internet connection."));
    field<QPushButton>(dialog, "buttonFlash")->click();
}

void TestFlashRun::lateAnswerForAnotherBoardIsDropped()
{
    // The first board's list is valid and would fill the combo if it were accepted; the stall only
    // holds it back until the second board has been answered.
    QJsonObject late = answer(200, releasesBody(kPanelId + QStringLiteral("-1.4.0")).toUtf8());
    late.insert(QStringLiteral("stall"), 1);
    m_server.script(late);
    // Answers go out in the order scripted, so this one belongs to the second board.
    m_server.script(answer(500, "{}"));
    DialogFlashDevice dialog;
    // Both answers handled: the first board's list arrives after the second board's answer.
    QSignalSpy answered(dialog.findChild<FirmwareManager *>()->findChild<QNetworkAccessManager *>(),
                        &QNetworkAccessManager::finished);
    // The first query must have reached the server before the board changes, or the second board
    // might be given the stalled answer.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requests().size(), 1, 10000);
    selectBoard(dialog, QStringLiteral("Waveshare ESP32-P4 Touch LCD 8\""));
    auto *combo = field<QComboBox>(dialog, "comboFirmwareVersion");
    QTRY_COMPARE_WITH_TIMEOUT(combo->itemText(0), QStringLiteral("No releases found"), 10000);
    // Without this wait the test would end before the late list arrived and would prove nothing.
    // The checks after it repeat that the combo still shows the second board's result.
    QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 2, 30000);
    QCOMPARE(combo->count(), 1);
    QCOMPARE(combo->itemText(0), QStringLiteral("No releases found"));
    QVERIFY(!combo->isEnabled());
}

void TestFlashRun::esp32RunFromRelease_data()
{
    QTest::addColumn<bool>("erase");
    QTest::addColumn<int>("manifestBaud");
    QTest::addColumn<QString>("baud");
    QTest::newRow("erase first") << true << 460800 << "460800";
    QTest::newRow("write only") << false << 460800 << "460800";
    // A manifest rate of 0 means no rate in the package, so the command must carry 921600.
    QTest::newRow("manifest without baud rate") << false << 0 << "921600";
}

void TestFlashRun::esp32RunFromRelease()
{
    QFETCH(bool, erase);
    QFETCH(int, manifestBaud);
    QFETCH(QString, baud);
    const QString tag = kPanelId + QStringLiteral("-1.4.0");
    const QString zip = writePackage(QStringLiteral("esp32.zip"), esp32Package(manifestBaud));
    QVERIFY(!zip.isEmpty());
    // The list is scripted first and the package second, matching the order in which the form asks
    // for them.
    scriptReleases(tag);
    m_server.script(answer(200, TestFiles::read(zip)));

    DialogFlashDevice dialog;
    QTRY_VERIFY_WITH_TIMEOUT(releasesSettled(dialog), 10000);
    useFakePort(dialog);
    field<QComboBox>(dialog, "comboNetInterface")->setCurrentIndex(1);
    field<QLineEdit>(dialog, "editWifiSsid")->setText(QStringLiteral("Home"));
    field<QLineEdit>(dialog, "editWifiPassword")->setText(QStringLiteral(" secret "));
    field<QCheckBox>(dialog, "checkEraseFlash")->setChecked(erase);

    ConsoleRun run;
    // Queued before the click, although the download delays the console: the prompt must find its
    // answer whenever it comes.
    queueConsole(dialog, run);
    field<QPushButton>(dialog, "buttonFlash")->click();
    // The download runs with a way to cancel it.
    QVERIFY(!field<QPushButton>(dialog, "buttonFlash")->isEnabled());
    QVERIFY(!field<QPushButton>(dialog, "cancelButton")->isHidden());
    QTRY_COMPARE_WITH_TIMEOUT(run.opened, 1, 15000);
    QVERIFY(run.ended);
    QVERIFY(run.success);
    QCOMPARE(run.title, QStringLiteral("Flashing ") + kPanel);
    QVERIFY(run.formBusy);
    QVERIFY(run.cancelHidden);
    // The console's callback has returned its results while the form is still finishing the run,
    // so the idle state is waited for.
    QTRY_VERIFY(isIdle(dialog));

    const QList<ApiRequest> requests = m_server.requests();
    // One request for the list and one for the package: the configured tool leads to no download
    // or version query.
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(1).path, QStringLiteral("/dl/%1-flash.zip").arg(tag));

    // The name of the working folder differs from run to run, so the expected text takes it from
    // the commands themselves.
    const QString folder = runFolder(run.commands, QStringLiteral("app.bin"));
    QVERIFY(!folder.isEmpty());
    const QString link = QStringLiteral("\t--chip\tesp32p4\t--port\t%1\t--baud\t%2\t--before\tdefault_reset").arg(kPort, baud);
    QString expected;
    // Erasing is a command of its own, run first. It ends with no_reset so that the chip stays in
    // its loader for the write that follows, while the write ends with hard_reset to start the new
    // firmware.
    if (erase)
        expected += QStringLiteral("ARGS") + link + QStringLiteral("\t--after\tno_reset\terase_flash\n");
    // The folder is filled into the second text alone, because the call to arg() binds to that
    // literal before the texts are joined. Both %1 marks there are replaced.
    expected += QStringLiteral("ARGS") + link
        + QStringLiteral("\t--after\thard_reset\twrite_flash\t--flash_mode\tdio\t--flash_freq\t80m\t--flash_size\t16MB"
                         "\t0x9000\t%1/config.bin\t0x10000\t%1/app.bin\n")
              .arg(folder);
    // Comparing the whole log also catches an extra call, a missing one or a changed order.
    QCOMPARE(QString::fromUtf8(TestFiles::read(m_log)), expected);
    for (const FlashCommand &command : run.commands)
        QCOMPARE(command.program, m_esptool);

    // The panel got the form's settings, not the package's own file.
    const QByteArray image = buildConfigImage(dialog.deviceConfig(), 65536);
    QCOMPARE(image.size(), 65536);
    // First what the tool read while it ran, then the file in the working folder, which must still
    // exist after the console has closed. Both are the full 65536 bytes built from the form, and
    // not the "stale configuration" of the package.
    QCOMPARE(TestFiles::read(m_copied), image);
    QCOMPARE(TestFiles::read(folder + QStringLiteral("/config.bin")), image);
}

void TestFlashRun::localFileRunHasNoCancel()
{
    const QString zip = writePackage(QStringLiteral("local-flash.zip"), esp32Package(115200));
    // The release query fails on purpose: a local package must be flashable without any release
    // list.
    m_server.script(answer(404, "{}"));
    DialogFlashDevice dialog;
    QTRY_VERIFY_WITH_TIMEOUT(releasesSettled(dialog), 10000);
    useFakePort(dialog);
    chooseLocalFile(dialog, zip);

    ConsoleRun run;
    queueConsole(dialog, run);
    field<QPushButton>(dialog, "buttonFlash")->click();
    QCOMPARE(run.opened, 1); // no download: the console opens within the click
    QVERIFY(run.success);
    QVERIFY(run.cancelHidden);
    // Erasing was not asked for, so there is a single write command, and it carries the manifest's
    // 115200.
    QCOMPARE(run.commands.size(), 1);
    QVERIFY(run.commands.first().arguments.contains(QStringLiteral("115200")));
    QVERIFY(isIdle(dialog));
    QCOMPARE(m_server.requests().size(), 1); // the release list only
}

void TestFlashRun::linuxBoardUsesTheFirstImage()
{
    const QString zip = writePackage(QStringLiteral("luckfox-flash.zip"),
                                     linuxPackage({QStringLiteral("update.img"), QStringLiteral("other.img")}));
    qputenv("FAKE_FLASH_CONFIG_NAME", "config_network");
    DialogFlashDevice dialog;
    // No fake port is set up, since the commands for this board name no serial port.
    openLuckfoxWithPackage(dialog, zip);
    ConsoleRun run;
    queueConsole(dialog, run);
    field<QPushButton>(dialog, "buttonFlash")->click();
    QCOMPARE(run.opened, 1);
    QVERIFY(run.success);
    QCOMPARE(run.title, QStringLiteral("Flashing ") + kLuckfox);

    const QString folder = runFolder(run.commands, QStringLiteral("config_network"));
    QVERIFY(!folder.isEmpty());
    // The form takes the first image in directory order, which depends on the file system. The
    // test lists the folder the same way, unsorted, instead of assuming that update.img comes
    // first.
    const QStringList images = QDir(folder).entryList({QStringLiteral("*.img")}, QDir::Files, QDir::Unsorted);
    QCOMPARE(images.size(), 2);
    const QString image = folder + QLatin1Char('/') + images.first();
    const QString config = folder + QStringLiteral("/config_network");
    // The image is written first, then the settings. Both commands go through pkexec, the default
    // when HAVREL_ELEVATION_PROGRAM is not set, with the tool as its first argument.
    QCOMPARE(run.commands, (QList<FlashCommand>{{"pkexec", {m_upgradeTool, "uf", image}},
                                                {"pkexec", {m_upgradeTool, "di", "-p", "config_network", config}}}));
    QCOMPARE(QString::fromUtf8(TestFiles::read(m_log)),
             QStringLiteral("ELEVATE\t%1\tuf\t%2\nARGS\tuf\t%2\nELEVATE\t%1\tdi\t-p\tconfig_network\t%3\n"
                            "ARGS\tdi\t-p\tconfig_network\t%3\n")
                 .arg(m_upgradeTool, image, config));
    QCOMPARE(TestFiles::read(m_copied), buildConfigImage(dialog.deviceConfig(), 65536));
    QVERIFY(isIdle(dialog));
}

void TestFlashRun::linuxBoardRefusals_data()
{
    QTest::addColumn<QStringList>("images");
    QTest::addColumn<QByteArray>("elevation");
    QTest::addColumn<QString>("message");
    // An empty elevation value leaves the variable unset, so this row is refused for its lack of
    // an image and not for the elevation program.
    QTest::newRow("no image") << QStringList() << QByteArray()
                              << QStringLiteral("No update.img found in firmware package.");
    QTest::newRow("no elevation program")
        << QStringList{QStringLiteral("update.img")} << QByteArray("no-such-elevator")
        << QStringLiteral("upgrade_tool must run with administrator rights through no-such-elevator, which is not "
                          "installed on this computer.");
}

void TestFlashRun::linuxBoardRefusals()
{
    QFETCH(QStringList, images);
    QFETCH(QByteArray, elevation);
    QFETCH(QString, message);
    if (!elevation.isEmpty())
        qputenv("HAVREL_ELEVATION_PROGRAM", elevation);
    const QString zip = writePackage(QStringLiteral("refused-flash.zip"), linuxPackage(images));
    DialogFlashDevice dialog;
    openLuckfoxWithPackage(dialog, zip);
    // Choosing the package left an entry of its own in the prompt history. Clearing it lets the
    // count below stand for the refusal alone.
    UiPrompt::reset();
    ScriptedPrompts::expect(message);
    field<QPushButton>(dialog, "buttonFlash")->click();
    // The box was shown and answered within the click, so its record can be read without waiting.
    const UiPrompt::Record shown = UiPrompt::lastRecord();
    QCOMPARE(shown.icon, QMessageBox::Critical);
    QCOMPARE(shown.title, QStringLiteral("Error"));
    // No console was opened, nothing ran.
    QCOMPARE(UiPrompt::history().size(), 1);
    QVERIFY(!QFile::exists(m_log));
    QVERIFY(isIdle(dialog));
}

void TestFlashRun::settingsTooLargeForThePartition_data()
{
    QTest::addColumn<QString>("button");
    // True takes the package from the release list, false from a local file. The Save button has
    // no download either.
    QTest::addColumn<bool>("download");
    QTest::newRow("flash a local package") << "buttonFlash" << false;
    QTest::newRow("flash a release") << "buttonFlash" << true;
    QTest::newRow("save the config file") << "buttonSaveConfig" << false;
}

void TestFlashRun::settingsTooLargeForThePartition()
{
    QFETCH(QString, button);
    QFETCH(bool, download);
    const QString zip = writePackage(QStringLiteral("too-large.zip"), esp32Package(460800));
    // No answer is scripted for the package, since the settings must be refused before it is
    // requested.
    scriptReleases(kPanelId + QStringLiteral("-1.4.0"));
    DialogFlashDevice dialog;
    QTRY_VERIFY_WITH_TIMEOUT(releasesSettled(dialog), 10000);
    useFakePort(dialog);
    if (!download)
        chooseLocalFile(dialog, zip);
    // Two fields filled to their limit no longer fit the partition.
    field<QComboBox>(dialog, "comboNetInterface")->setCurrentIndex(1);
    // A line edit cuts text at its maximum length. With Qt's default of 32767 the two fields give
    // 65534 characters, two short of 65536, so whatever else the image holds takes it over the
    // limit. One field alone would leave room to spare.
    field<QLineEdit>(dialog, "editWifiSsid")->setText(QString(40000, QLatin1Char('s')));
    field<QLineEdit>(dialog, "editWifiPassword")->setText(QString(40000, QLatin1Char('p')));
    // The expected text is taken from the same check with the same size, so the test follows a
    // change of wording; it must not be empty, or there would be nothing to refuse.
    const QString reason = configImageError(dialog.deviceConfig(), 65536);
    QVERIFY(!reason.isEmpty());
    // The local row has already used the file chooser, which would otherwise count in the history
    // below.
    UiPrompt::reset();
    // The image builder's reason, before a file is chosen or anything is fetched.
    ScriptedPrompts::expect(reason);
    field<QPushButton>(dialog, button.toLatin1().constData())->click();
    const UiPrompt::Record shown = UiPrompt::lastRecord();
    QCOMPARE(shown.text, reason);
    QCOMPARE(shown.title, QStringLiteral("Validation Error"));
    QCOMPARE(UiPrompt::history().size(), 1); // no file chooser, no console
    QCOMPARE(m_server.requests().size(), 1); // the release list only
    QVERIFY(!QFile::exists(m_log));
    QVERIFY(isIdle(dialog));
}

void TestFlashRun::offsetThatIsNoNumberIsRefused()
{
    // In the place of an address the tool would read an option of its own.
    const QString zip = writePackage(QStringLiteral("option-offset.zip"), esp32Package(460800, "--erase-all"));
    DialogFlashDevice dialog;
    QTRY_VERIFY_WITH_TIMEOUT(releasesSettled(dialog), 10000);
    useFakePort(dialog);
    chooseLocalFile(dialog, zip);
    UiPrompt::reset();
    // The message has to name both the bad offset and the file it belongs to. It must come before
    // the console opens, as the offset would end up among the tool's arguments.
    ScriptedPrompts::expect(QStringLiteral("Invalid flash offset \"--erase-all\" for app.bin in manifest.json."));
    field<QPushButton>(dialog, "buttonFlash")->click();
    QCOMPARE(UiPrompt::lastRecord().title, QStringLiteral("Firmware error"));
    QCOMPARE(UiPrompt::history().size(), 1);
    QVERIFY(!QFile::exists(m_log));
    QVERIFY(isIdle(dialog));
}

void TestFlashRun::cancelDuringFirmwareDownload()
{
    const QString tag = kPanelId + QStringLiteral("-2.0.0");
    const QString zip = writePackage(QStringLiteral("cancelled.zip"), esp32Package(460800));
    scriptReleases(tag);
    QJsonObject stalled = answer(200, TestFiles::read(zip));
    // The answer is held back so that the cancel meets a download still in progress.
    stalled.insert(QStringLiteral("stall"), 20);
    m_server.script(stalled);
    DialogFlashDevice dialog;
    QTRY_VERIFY_WITH_TIMEOUT(releasesSettled(dialog), 10000);
    useFakePort(dialog);

    // No console is queued here, because a cancelled download must not lead to one.
    field<QPushButton>(dialog, "buttonFlash")->click();
    // Waiting for the second request makes sure that the package was really asked for before the
    // cancel is pressed.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requests().size(), 2, 10000);
    auto *cancel = field<QPushButton>(dialog, "cancelButton");
    QVERIFY(!cancel->isHidden());
    cancel->click();
    QTRY_VERIFY_WITH_TIMEOUT(isIdle(dialog), 5000);
    // The button must be usable again, as the next download in the same dialog shows it once more.
    QVERIFY(cancel->isEnabled());
    QVERIFY(UiPrompt::history().isEmpty()); // a cancel says nothing
    // A partial file under the final name could be taken for a cached package by the next run, so
    // nothing may remain there.
    QVERIFY(!QFile::exists(FirmwareManager::firmwareDir() + QLatin1Char('/') + tag + QStringLiteral("-flash.zip")));

    // The next Flash asks for the package again and runs.
    m_server.script(answer(200, TestFiles::read(zip)));
    ConsoleRun run;
    QVERIFY(flashToTheEnd(dialog, run));
    const QList<ApiRequest> requests = m_server.requests();
    // The list, the cancelled package and the package again. The same path twice shows that the
    // second Flash fetched the file anew.
    QCOMPARE(requests.size(), 3);
    QCOMPARE(requests.at(2).path, requests.at(1).path);
}

void TestFlashRun::failedFirmwareDownload()
{
    scriptReleases(kPanelId + QStringLiteral("-3.0.0"));
    m_server.script(answer(404, "gone"));
    DialogFlashDevice dialog;
    QTRY_VERIFY_WITH_TIMEOUT(releasesSettled(dialog), 10000);
    useFakePort(dialog);
    // The expectation is set before the click because the box appears later, while the test waits
    // for the form to become idle.
    ScriptedPrompts::expect(QStringLiteral("Failed to download firmware. Check your internet connection."));
    field<QPushButton>(dialog, "buttonFlash")->click();
    QTRY_VERIFY_WITH_TIMEOUT(isIdle(dialog), 10000);
    const UiPrompt::Record shown = UiPrompt::lastRecord();
    QCOMPARE(shown.kind, UiPrompt::Kind::Message);
    QCOMPARE(shown.icon, QMessageBox::Critical);
    QCOMPARE(shown.title, QStringLiteral("Download failed"));
    QCOMPARE(shown.text, QStringLiteral("Failed to download firmware. Check your internet connection."));
    QVERIFY(!QFile::exists(m_log));
}

void TestFlashRun::missingToolDeclined()
{
    AppSettings::instance()->settings().remove(QStringLiteral("tools"));
    // This confirms the starting point: with the settings removed and the cache emptied by init,
    // no tool can be found and the form has to ask.
    QVERIFY(FlashToolManager::findTool(QStringLiteral("esptool")).isEmpty());
    scriptReleases(kPanelId + QStringLiteral("-1.4.0"));
    DialogFlashDevice dialog;
    QTRY_VERIFY_WITH_TIMEOUT(releasesSettled(dialog), 10000);
    useFakePort(dialog);
    // The answer No is handed to the box; nothing else is scripted, so any further prompt would go
    // unanswered.
    ScriptedPrompts::expect(QStringLiteral("esptool is required for flashing. Download now?"), QMessageBox::No);
    field<QPushButton>(dialog, "buttonFlash")->click();
    const UiPrompt::Record asked = UiPrompt::lastRecord();
    QCOMPARE(asked.icon, QMessageBox::Question);
    QCOMPARE(asked.title, QStringLiteral("Download required"));
    QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);
    QVERIFY(isIdle(dialog));
    // A wrongly started download would send its request only once the event loop runs. The short
    // wait gives it that chance before the count is checked.
    QTest::qWait(100);
    QCOMPARE(m_server.requests().size(), 1); // the release list only
}

void TestFlashRun::missingToolDownloadedThenFlashes()
{
    AppSettings::instance()->settings().remove(QStringLiteral("tools"));
    const QString tag = kPanelId + QStringLiteral("-1.4.0");
    const QByteArray archive = standInToolArchive();
    QVERIFY(!archive.isEmpty());
    const QString zip = writePackage(QStringLiteral("after-tool.zip"), esp32Package(460800));
    scriptReleases(tag);
    // The digest is made from the archive itself, so the download passes its check. The order of
    // these answers follows the run: tool list, tool, then package.
    m_server.script(answer(200, toolReleases(QStringLiteral("v4.9.0"), archive, archive)));
    m_server.script(answer(200, archive));
    m_server.script(answer(200, TestFiles::read(zip)));
    DialogFlashDevice dialog;
    QTRY_VERIFY_WITH_TIMEOUT(releasesSettled(dialog), 10000);
    useFakePort(dialog);
    QCOMPARE(field<QLabel>(dialog, "labelToolStatus")->text(), QStringLiteral("Tool not found: esptool"));

    ConsoleRun run;
    // The prompts are queued in the order they will appear: first the question, then the console.
    ScriptedPrompts::expect(QStringLiteral("esptool is required for flashing. Download now?"), QMessageBox::Yes);
    queueConsole(dialog, run);
    field<QPushButton>(dialog, "buttonFlash")->click();
    // With Yes given inside the click, the tool download is already running here and must offer
    // its cancel button.
    QVERIFY(!field<QPushButton>(dialog, "cancelButton")->isHidden());
    QTRY_COMPARE_WITH_TIMEOUT(run.opened, 1, 20000);
    QVERIFY(run.success);
    QTRY_VERIFY(isIdle(dialog));

    // The archive holds the program as esptool-linux/esptool, but it is installed as
    // esptool/esptool, so the archive's own top folder must not show up in the path.
    const QString program = FlashToolManager::toolsDir() + QStringLiteral("/esptool/esptool");
    QCOMPARE(run.commands.size(), 1);
    QCOMPARE(run.commands.first().program, program);
    // The label moves from "Tool not found" to the version taken from the release tag, without the
    // dialog being opened again.
    QCOMPARE(field<QLabel>(dialog, "labelToolStatus")->text(), QStringLiteral("esptool v4.9.0"));
    // Release list, tool list, tool, package: no update check after the download.
    const QList<ApiRequest> requests = m_server.requests();
    QCOMPARE(requests.size(), 4);
    QCOMPARE(requests.at(1).path, QStringLiteral("/api/repos/espressif/esptool/releases?per_page=5"));
    QCOMPARE(requests.at(3).path, QStringLiteral("/dl/%1-flash.zip").arg(tag));
}

void TestFlashRun::failedToolDownload()
{
    AppSettings::instance()->settings().remove(QStringLiteral("tools"));
    scriptReleases(kPanelId + QStringLiteral("-1.4.0"));
    // The refusal comes at the tool's release list, so no archive is ever offered for download.
    m_server.script(answer(403, R"({"message":"rate limit"})"));
    DialogFlashDevice dialog;
    QTRY_VERIFY_WITH_TIMEOUT(releasesSettled(dialog), 10000);
    useFakePort(dialog);
    // Part of the question is enough here: the full text, as missingToolDeclined has it, goes on
    // with "Download now?".
    ScriptedPrompts::expect(QStringLiteral("esptool is required for flashing."), QMessageBox::Yes);
    ScriptedPrompts::expect(QStringLiteral("Failed to download the flash tool.\nGitHub refused the request (HTTP 403)"));
    field<QPushButton>(dialog, "buttonFlash")->click();
    // Two prompts are due, the question and the error. The second comes after the server's answer,
    // hence the wait.
    QTRY_COMPARE_WITH_TIMEOUT(UiPrompt::history().size(), 2, 10000);
    QCOMPARE(UiPrompt::lastRecord().icon, QMessageBox::Critical);
    QCOMPARE(UiPrompt::lastRecord().title, QStringLiteral("Download failed"));
    QVERIFY(isIdle(dialog));
    QVERIFY(FlashToolManager::findTool(QStringLiteral("esptool")).isEmpty());
}

void TestFlashRun::cancelDuringToolDownload()
{
    AppSettings::instance()->settings().remove(QStringLiteral("tools"));
    scriptReleases(kPanelId + QStringLiteral("-1.4.0"));
    // The stalled answer is an empty list. The cancel has to come first, since a handled list
    // without releases would not end in silence.
    QJsonObject stalled = answer(200, "[]");
    stalled.insert(QStringLiteral("stall"), 20);
    m_server.script(stalled);
    DialogFlashDevice dialog;
    QTRY_VERIFY_WITH_TIMEOUT(releasesSettled(dialog), 10000);
    useFakePort(dialog);
    ScriptedPrompts::expect(QStringLiteral("esptool is required for flashing."), QMessageBox::Yes);
    field<QPushButton>(dialog, "buttonFlash")->click();
    // The cancel is pressed only after the tool query has reached the server, so that it
    // interrupts a request under way.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requests().size(), 2, 10000);
    field<QPushButton>(dialog, "cancelButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(isIdle(dialog), 5000);
    QCOMPARE(UiPrompt::history().size(), 1); // the question only: a cancel says nothing
    QVERIFY(FlashToolManager::findTool(QStringLiteral("esptool")).isEmpty());
}

void TestFlashRun::updateOfferedOncePerOpening_data()
{
    QTest::addColumn<QString>("answer");   // "no", "yes", "yes, bad digest"
    QTest::addColumn<QString>("version");  // in the cache after the run
    // Declined takes three requests: releases, tool list, package. Accepting adds the tool archive
    // and makes four, even when the install then fails.
    QTest::addColumn<int>("requests");
    // "latest" is the version the test puts in the cache, so finding it after the run means that
    // the old tool was kept.
    QTest::newRow("declined") << "no" << "latest" << 3;
    QTest::newRow("accepted") << "yes" << "v4.9.0" << 4;
    QTest::newRow("accepted, install fails") << "yes, bad digest" << "latest" << 4;
}

void TestFlashRun::updateOfferedOncePerOpening()
{
    QFETCH(QString, answer);
    QFETCH(QString, version);
    QFETCH(int, requests);
    installCachedTool(QStringLiteral("latest"));
    const QString program = FlashToolManager::toolsDir() + QStringLiteral("/esptool/esptool");
    const QByteArray archive = standInToolArchive();
    const QString zip = writePackage(QStringLiteral("updated.zip"), esp32Package(460800));
    scriptReleases(kPanelId + QStringLiteral("-1.4.0"));
    const bool badDigest = answer == QLatin1String("yes, bad digest");
    // The column variable answer hides the helper function of that name, so the helper is called
    // with the leading colons.
    m_server.script(::answer(200, toolReleases(QStringLiteral("v4.9.0"), archive,
                                               badDigest ? QByteArray("something else") : archive)));
    // The archive is scripted only if it will be fetched. Otherwise the package request would
    // receive the archive, since answers go out in order.
    if (answer != QLatin1String("no"))
        m_server.script(::answer(200, archive));
    m_server.script(::answer(200, TestFiles::read(zip)));
    DialogFlashDevice dialog;
    QTRY_VERIFY_WITH_TIMEOUT(releasesSettled(dialog), 10000);
    useFakePort(dialog);

    QStringList boxes;
    bool idleWhileAsked = false;
    // The boxes are queued before flashToTheEnd adds the console, because the question and any
    // failure notice come before it.
    queueBox(answer == QLatin1String("no") ? QMessageBox::No : QMessageBox::Yes, boxes, &idleWhileAsked, &dialog);
    // The failed install brings up a notice of its own, which must be closed before flashing goes
    // on.
    if (badDigest)
        queueBox(QMessageBox::Ok, boxes);
    ConsoleRun run;
    QVERIFY(flashToTheEnd(dialog, run));
    // Flashing uses the cached path in every row: a declined or failed update leaves the old
    // program there, and a successful one replaces it.
    QCOMPARE(run.commands.first().program, program);
    // The question comes up before the form is locked, so its buttons are still enabled and no
    // progress is shown.
    QVERIFY(idleWhileAsked);
    // value(0) yields an empty string when no box appeared, so the comparison fails with a clear
    // difference instead of reading past the end of the list.
    QCOMPARE(boxes.value(0), QStringLiteral("Update esptool|A newer esptool is available: v4.9.0 (installed: unknown "
                                            "version).\n\nDownload and use it?\nIf you decline, the installed one "
                                            "is used."));
    if (badDigest) {
        QCOMPARE(boxes.size(), 2);
        // Only the beginning is compared, as the rest of the message names what was checked.
        QVERIFY2(boxes.at(1).startsWith(QStringLiteral("Update failed|The tool was not updated; the installed one is "
                                                       "used.\nChecksum mismatch for ")),
                 qPrintable(boxes.at(1)));
    } else {
        QCOMPARE(boxes.size(), 1);
    }
    QCOMPARE(FlashToolManager::installedVersion(QStringLiteral("esptool")), version);
    QCOMPARE(m_server.requests().size(), requests);

    // A second Flash in the same opening: no question, no query, the cached package.
    ConsoleRun again;
    // A fresh record is needed because flashToTheEnd waits for exactly one console in it. No box
    // is queued this time: the question has been dealt with for this opening, even where it was
    // declined or the install failed.
    QVERIFY(flashToTheEnd(dialog, again));
    QCOMPARE(boxes.size(), badDigest ? 2 : 1);
    // The count is unchanged, so neither the tool list nor the package was requested again.
    QCOMPARE(m_server.requests().size(), requests);
}

// QTEST_MAIN supplies a main function with the application object the widgets need. The moc output
// is included below it because the class with Q_OBJECT is declared in a source file and not in a
// header.
QTEST_MAIN(TestFlashRun)
#include "tst_flashrun.moc"

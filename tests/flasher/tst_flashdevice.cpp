/*
 * Operates the flash device dialog through its widgets and checks the results: which groups a
 * board shows, the validation messages, the collected DeviceConfig, the saved image and the tool
 * that is found. Widgets are fetched by object name, so renaming one breaks these tests.
 * initTestCase() first points the search path into a temporary folder and the release list at a
 * closed port, which keeps results independent of the machine's tools and network. Answers to
 * prompts are queued before the click that opens them, and cleanup() clears both the prompts and
 * the tool settings, which would otherwise carry over to the next test.
 */
#include "common/scriptedprompts.h"
#include "flasher/dialogflashdevice.h"
#include "flasher/core/flashtoolmanager.h"
#include "model/appsettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include "testfiles.h"
#include "testwidgets.h"

namespace {

const QString kFakeTool = QStringLiteral(HAVREL_FIXTURES_DIR "/flasher/fake-flash-tool");

} // namespace

class TestFlashDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void boardDecidesTheGroups();
    void validation_data();
    void validation();
    void collectsOnlyTheChosenSettings();
    void savesTheConfigurationImage();
    void refusesAnUnwritableConfigFile();
    void toolLookupOrder();
    void browseRefusesANonExecutable();
    void newerVersion_data();
    void newerVersion();

private:
    // Shared by all tests and not emptied between them, so each test picks its own file names. The
    // "path" folder inside it does not exist until toolLookupOrder() creates it.
    QTemporaryDir dir;
};

void TestFlashDevice::initTestCase()
{
    ScriptedPrompts::enable();
    // Nothing of the machine's own search path: only what a test puts there.
    qputenv("PATH", dir.filePath(QStringLiteral("path")).toLocal8Bit());
    // Release lists are asked of a loopback port where nothing listens: they fail.
    QTcpServer closed;
    // Listening without a port number lets the system pick a free one. It has to be read before
    // close(), because a closed server reports port 0.
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    qputenv("HAVREL_GITHUB_API_URL", QStringLiteral("http://127.0.0.1:%1/").arg(port).toUtf8());
}

void TestFlashDevice::cleanup()
{
    UiPrompt::reset();
    // Removes the key and everything below it, such as the tools/esptool_path entry that
    // toolLookupOrder() stores.
    AppSettings::instance()->settings().remove(QStringLiteral("tools"));
}

void TestFlashDevice::boardDecidesTheGroups()
{
    DialogFlashDevice dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("DialogFlashDevice"));
    // A lower bound and not an exact count, so that adding a board does not break the test.
    QVERIFY(field<QComboBox>(dialog, "comboBoard")->count() >= 5);
    selectBoard(dialog, QStringLiteral("Waveshare ESP32-P4 86"));
    // isHidden() tells only whether the widget itself was hidden. isVisible() would be false for
    // all of them, since the dialog is not on screen yet.
    QVERIFY(!field<QGroupBox>(dialog, "groupSerialPort")->isHidden());
    QVERIFY(!field<QPushButton>(dialog, "buttonFlash")->isHidden());
    QVERIFY(field<QPushButton>(dialog, "buttonSaveConfig")->isHidden());
    selectBoard(dialog, QStringLiteral("Luckfox"));
    QVERIFY(field<QGroupBox>(dialog, "groupSerialPort")->isHidden());
    // Linux is one of the board's systems: it is flashed, not saved.
    QVERIFY(!field<QPushButton>(dialog, "buttonFlash")->isHidden());
    QVERIFY(field<QLabel>(dialog, "labelUnsupportedOs")->isHidden());
    // Without releases the version list says so and stays disabled.
    QTRY_COMPARE_WITH_TIMEOUT(field<QComboBox>(dialog, "comboFirmwareVersion")->currentText(),
                              QStringLiteral("No releases found"), 10000);
    QVERIFY(!field<QComboBox>(dialog, "comboFirmwareVersion")->isEnabled());

    selectBoard(dialog, QStringLiteral("Waveshare ESP32-P4 86"));
    // Index 1 stands for WiFi here and for a static address in the next line, so the screenshot
    // includes the fields that both choices bring up.
    field<QComboBox>(dialog, "comboNetInterface")->setCurrentIndex(1);
    field<QComboBox>(dialog, "comboIpConfig")->setCurrentIndex(1);
    QDir().mkpath(QStringLiteral(HAVREL_BINARY_DIR "/screenshots"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.grab().save(QStringLiteral(HAVREL_BINARY_DIR "/screenshots/flash-dialog.png")));
}

void TestFlashDevice::validation_data()
{
    QTest::addColumn<bool>("wifi");
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QStringList>("staticAddresses"); // empty: DHCP
    QTest::addColumn<QString>("serverHost");          // null: auto-discovery
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    // The message of the first check after the network ones. A row that expects it proves that all
    // its network values were accepted.
    const QString next = QStringLiteral("Please select a serial port.");
    // Blanks count as an empty name. The rows with wifi set to false leave the name empty and get
    // past this check, so it applies to WiFi only.
    QTest::newRow("ssid of blanks") << true << "   " << QStringList() << QString()
                                    << "WiFi SSID is required." << "editWifiSsid";
    // The list order is address, mask, gateway, DNS. An octet may be at most 255, so 256 is
    // refused.
    QTest::newRow("octet too big") << false << "" << QStringList{"192.168.1.256", "255.255.255.0", "10.0.0.1", ""}
                                   << QString() << "Invalid IP address." << "editStaticIp";
    QTest::newRow("three parts") << false << "" << QStringList{"10.0.0", "255.255.255.0", "10.0.0.1", ""}
                                 << QString() << "Invalid IP address." << "editStaticIp";
    // The address has blanks around it and still passes, so the error reported is the one for the
    // mask, which has five parts.
    QTest::newRow("bad mask") << false << "" << QStringList{" 10.0.0.1 ", "1.2.3.4.5", "10.0.0.1", ""}
                              << QString() << "Invalid subnet mask." << "editStaticMask";
    QTest::newRow("bad gateway") << false << "" << QStringList{"10.0.0.1", "255.0.0.0", "a.b.c.d", ""}
                                 << QString() << "Invalid gateway address." << "editStaticGateway";
    QTest::newRow("bad dns") << false << "" << QStringList{"10.0.0.1", "255.0.0.0", "10.0.0.254", "8.8.8"}
                             << QString() << "Invalid DNS address." << "editStaticDns";
    // DNS is the only one of the four addresses that may stay empty; a text that is there but
    // incomplete, as in the row above, is refused.
    QTest::newRow("empty dns passes") << false << "" << QStringList{"10.0.0.1", "255.0.0.0", "10.0.0.254", ""}
                                      << QString() << next << "comboSerialPort";
    // Two blanks make a string that is not null, so auto-discovery is switched off, yet the host
    // still counts as missing.
    QTest::newRow("no server host") << true << "home" << QStringList() << "  "
                                    << "Server host is required when auto-discovery is disabled."
                                    << "editServerHost";
}

void TestFlashDevice::validation()
{
    QFETCH(bool, wifi);
    QFETCH(QString, ssid);
    QFETCH(QStringList, staticAddresses);
    QFETCH(QString, serverHost);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    DialogFlashDevice dialog;
    // Focus is given only to a widget in a window that is really shown, and the focus check below
    // depends on it.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    selectBoard(dialog, QStringLiteral("Waveshare ESP32-P4 86"));
    field<QComboBox>(dialog, "comboNetInterface")->setCurrentIndex(wifi ? 1 : 0);
    field<QLineEdit>(dialog, "editWifiSsid")->setText(ssid);
    // A list that is not empty must have four entries, with an empty text for a DNS left out,
    // because all four are read by index.
    if (!staticAddresses.isEmpty()) {
        field<QComboBox>(dialog, "comboIpConfig")->setCurrentIndex(1);
        field<QLineEdit>(dialog, "editStaticIp")->setText(staticAddresses.at(0));
        field<QLineEdit>(dialog, "editStaticMask")->setText(staticAddresses.at(1));
        field<QLineEdit>(dialog, "editStaticGateway")->setText(staticAddresses.at(2));
        field<QLineEdit>(dialog, "editStaticDns")->setText(staticAddresses.at(3));
    }
    // Asks for null and not for empty, so that a row can switch auto-discovery off and still leave
    // the host blank.
    if (!serverHost.isNull()) {
        field<QCheckBox>(dialog, "checkAutoDiscovery")->setChecked(false);
        field<QLineEdit>(dialog, "editServerHost")->setText(serverHost);
    }
    // The machine may have serial ports; the row after the network checks is then
    // the firmware's.
    if (message.startsWith(QStringLiteral("Please select")) && field<QComboBox>(dialog, "comboSerialPort")->count())
        message = QStringLiteral("No firmware releases available. Check your internet connection."), focus.clear();
    QString got;
    // Every row ends in a failure, the passing ones at a later check. The message must be that of
    // the first check that fails.
    QVERIFY(!dialog.validateInputs(&got));
    QCOMPARE(got, message);
    // The expected focus was cleared above when the message changed to the firmware one, and in
    // that case no widget is checked.
    if (!focus.isEmpty())
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);

    // Flash reports the same message in a warning.
    ScriptedPrompts::expect(message);
    field<QPushButton>(dialog, "buttonFlash")->click();
    QCOMPARE(UiPrompt::lastRecord().title, QStringLiteral("Validation Error"));
}

void TestFlashDevice::collectsOnlyTheChosenSettings()
{
    DialogFlashDevice dialog;
    field<QComboBox>(dialog, "comboNetInterface")->setCurrentIndex(1);
    field<QLineEdit>(dialog, "editWifiSsid")->setText(QStringLiteral("  Home  "));
    field<QLineEdit>(dialog, "editWifiPassword")->setText(QStringLiteral(" p w "));
    // A static address, a server host and a port are typed while DHCP and auto-discovery are still
    // on. None of them may show up in the first config.
    field<QLineEdit>(dialog, "editStaticIp")->setText(QStringLiteral("10.0.0.9"));
    field<QLineEdit>(dialog, "editServerHost")->setText(QStringLiteral("server"));
    field<QSpinBox>(dialog, "spinServerPort")->setValue(1234);
    DeviceConfig config = dialog.deviceConfig();
    QCOMPARE(config.networkInterface, QStringLiteral("wifi"));
    QCOMPARE(config.wifiSsid, QStringLiteral("Home"));
    // The name is trimmed but the password is not, because blanks can be part of a password.
    QCOMPARE(config.wifiPassword, QStringLiteral(" p w "));
    QCOMPARE(config.ipMode, QStringLiteral("dhcp"));
    QVERIFY(config.staticIp.isEmpty());
    QVERIFY(config.autoDiscovery);
    QVERIFY(config.serverHost.isEmpty());
    // The typed 1234 is ignored while auto-discovery is on, and the config carries 5454 instead.
    QCOMPARE(config.serverPort, 5454);

    // The same dialog is switched over without typing again. The WiFi values must now drop out,
    // and the address, host and port entered earlier must appear.
    field<QComboBox>(dialog, "comboNetInterface")->setCurrentIndex(0);
    field<QComboBox>(dialog, "comboIpConfig")->setCurrentIndex(1);
    field<QCheckBox>(dialog, "checkAutoDiscovery")->setChecked(false);
    field<QCheckBox>(dialog, "checkSsl")->setChecked(true);
    config = dialog.deviceConfig();
    QCOMPARE(config.networkInterface, QStringLiteral("ethernet"));
    QVERIFY(config.wifiSsid.isEmpty() && config.wifiPassword.isEmpty());
    QCOMPARE(config.staticIp, QStringLiteral("10.0.0.9"));
    QCOMPARE(config.serverHost, QStringLiteral("server"));
    QCOMPARE(config.serverPort, 1234);
    QVERIFY(config.serverSsl);
    // The typed SSID waits in its hidden field.
    QCOMPARE(field<QLineEdit>(dialog, "editWifiSsid")->text(), QStringLiteral("  Home  "));
}

void TestFlashDevice::savesTheConfigurationImage()
{
    const QString zip = dir.filePath(QStringLiteral("panel-flash.zip"));
    // Two bytes are enough, since saving the configuration must not depend on unpacking the chosen
    // file.
    QVERIFY(TestFiles::write(zip, "PK"));
    const QString target = dir.filePath(QStringLiteral("config.bin"));
    DialogFlashDevice dialog;
    selectBoard(dialog, QStringLiteral("Luckfox"));
    field<QRadioButton>(dialog, "radioLocalFile")->setChecked(true);
    // The path is queued first because the file prompt opens and is answered within click().
    UiPrompt::queuePath(zip);
    field<QPushButton>(dialog, "buttonBrowseFirmware")->click();
    QCOMPARE(field<QLabel>(dialog, "labelFirmwareFile")->text(), QStringLiteral("panel-flash.zip"));

    // A cancelled save writes nothing and says nothing.
    UiPrompt::queueCancel();
    field<QPushButton>(dialog, "buttonSaveConfig")->click();
    QVERIFY(!QFile::exists(target));

    UiPrompt::queuePath(target);
    ScriptedPrompts::expect(QStringLiteral("Configuration file saved successfully."));
    field<QPushButton>(dialog, "buttonSaveConfig")->click();
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The expected bytes come from the same builder, so this line checks that the image reaches
    // the file unchanged. The size and the leading marker are checked on their own below.
    QCOMPARE(bytes, buildConfigImage(dialog.deviceConfig(), 65536));
    QCOMPARE(bytes.size(), 65536);
    QVERIFY(bytes.startsWith("HAVR"));
}

void TestFlashDevice::refusesAnUnwritableConfigFile()
{
    const QString zip = dir.filePath(QStringLiteral("other-flash.zip"));
    QVERIFY(TestFiles::write(zip, "PK"));
    // The parent folder does not exist, so opening the file fails for any user. Removing write
    // permission would not stop a test run as root.
    const QString target = dir.filePath(QStringLiteral("missing-folder/config.bin"));
    DialogFlashDevice dialog;
    selectBoard(dialog, QStringLiteral("Luckfox"));
    field<QRadioButton>(dialog, "radioLocalFile")->setChecked(true);
    UiPrompt::queuePath(zip);
    field<QPushButton>(dialog, "buttonBrowseFirmware")->click();
    UiPrompt::queuePath(target);
    // The message has to contain the full path, so the user can see which location was refused.
    ScriptedPrompts::expect(QStringLiteral("Cannot write to ") + target);
    field<QPushButton>(dialog, "buttonSaveConfig")->click();
    QCOMPARE(UiPrompt::lastRecord().icon, QMessageBox::Critical);
}

void TestFlashDevice::toolLookupOrder()
{
    // The places are filled from lowest to highest priority: search path, cache, then the user's
    // own path. Each step must win over the ones before it while they still hold a usable copy.
    const QString pathDir = dir.filePath(QStringLiteral("path"));
    QVERIFY(QDir().mkpath(pathDir));
    // QFile::copy() keeps the permissions, so the copy is executable too. It fails if the target
    // already exists, hence the check.
    QVERIFY(QFile::copy(kFakeTool, pathDir + QStringLiteral("/esptool")));
    // This folder lies where toolsDir() puts it, so the test deletes it itself further down.
    const QString cacheDir = FlashToolManager::toolsDir() + QStringLiteral("/esptool");
    QVERIFY(QDir().mkpath(cacheDir));
    const QString own = dir.filePath(QStringLiteral("own-esptool"));
    QVERIFY(QFile::copy(kFakeTool, own));

    // The search path when nothing else has it.
    QCOMPARE(FlashToolManager::findTool(QStringLiteral("esptool")), pathDir + QStringLiteral("/esptool"));
    // The cache before the search path, with its version.
    QVERIFY(QFile::copy(kFakeTool, cacheDir + QStringLiteral("/esptool")));
    // The blank and the newline around the version must be trimmed away, both in
    // installedVersion() and in the label text.
    QVERIFY(TestFiles::write(cacheDir + QStringLiteral("/version.txt"), " v4.8.1\n"));
    QCOMPARE(FlashToolManager::findTool(QStringLiteral("esptool")), cacheDir + QStringLiteral("/esptool"));
    QCOMPARE(FlashToolManager::installedVersion(QStringLiteral("esptool")), QStringLiteral("v4.8.1"));
    {
        // The tool status is filled in when the board is chosen, so the cache has to be ready
        // before this point. The inner block ends this dialog before the settings change.
        DialogFlashDevice dialog;
        selectBoard(dialog, QStringLiteral("Waveshare ESP32-P4 86"));
        auto *status = field<QLabel>(dialog, "labelToolStatus");
        QCOMPARE(status->text(), QStringLiteral("esptool v4.8.1"));
        QCOMPARE(status->toolTip(), cacheDir + QStringLiteral("/esptool"));
    }
    // The user's own path first; one that vanished is passed over.
    FlashToolManager::setToolPath(QStringLiteral("esptool"), own);
    QCOMPARE(AppSettings::instance()->value(QStringLiteral("tools/esptool_path")).toString(), own);
    QCOMPARE(FlashToolManager::findTool(QStringLiteral("esptool")), own);
    // No file has this name. The setting is still stored, but the lookup falls back to the cached
    // copy.
    FlashToolManager::setToolPath(QStringLiteral("esptool"), dir.filePath(QStringLiteral("gone")));
    QCOMPARE(FlashToolManager::findTool(QStringLiteral("esptool")), cacheDir + QStringLiteral("/esptool"));
    // The version file goes with the folder, and from then on the installed version is an empty
    // string.
    QVERIFY(QDir(cacheDir).removeRecursively());
    QCOMPARE(FlashToolManager::installedVersion(QStringLiteral("esptool")), QString());

    DialogFlashDevice dialog;
    selectBoard(dialog, QStringLiteral("Luckfox"));
    // This board needs another tool, which is neither in the cache nor on the search path. The
    // label must name it and not report the esptool found before.
    QCOMPARE(field<QLabel>(dialog, "labelToolStatus")->text(), QStringLiteral("Tool not found: upgrade_tool"));
}

void TestFlashDevice::browseRefusesANonExecutable()
{
    const QString plain = dir.filePath(QStringLiteral("notes.txt"));
    // The file is written without execute permission, which is what the dialog must notice.
    QVERIFY(TestFiles::write(plain, "text"));
    DialogFlashDevice dialog;
    selectBoard(dialog, QStringLiteral("Waveshare ESP32-P4 86"));
    UiPrompt::queuePath(plain);
    ScriptedPrompts::expect(QStringLiteral("The selected file is not a valid executable."));
    field<QPushButton>(dialog, "buttonBrowseTool")->click();
    // A refused choice must not be stored. The comparison with an empty path relies on cleanup()
    // having removed the setting made by the test before.
    QCOMPARE(FlashToolManager::configuredToolPath(QStringLiteral("esptool")), QString());
    // The file prompt comes first in the history and the warning after it, so first() gives the
    // title used for choosing the tool.
    QCOMPARE(UiPrompt::history().first().text, QStringLiteral("Locate esptool"));
}

void TestFlashDevice::newerVersion_data()
{
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<bool>("newer");
    QTest::newRow("patch above") << "v4.8.1" << "v4.8.0" << true;
    // The leading "v" is optional and does not count as a difference, and equal versions are not
    // newer.
    QTest::newRow("same") << "v4.8.1" << "4.8.1" << false;
    QTest::newRow("older") << "v4.7.9" << "v4.8.0" << false;
    // The parts are compared as numbers from left to right: 4 equals 4, then 10 is above 9, so the
    // last part no longer matters. Compared as text, "v4.10.0" would sort before "v4.9.9".
    QTest::newRow("minor beats patch") << "v4.10.0" << "v4.9.9" << true;
    // An installed version that is missing or unreadable counts as older, so a readable candidate
    // wins over it. An unreadable candidate, as in the last row, does not win over a readable
    // installed version.
    QTest::newRow("missing installed") << "v4.8.1" << "" << true;
    QTest::newRow("garbled installed") << "v4.8.1" << "latest" << true;
    QTest::newRow("garbled candidate") << "nightly" << "v4.8.0" << false;
}

void TestFlashDevice::newerVersion()
{
    QFETCH(QString, candidate);
    QFETCH(QString, installed);
    QFETCH(bool, newer);
    QCOMPARE(FlashToolManager::isNewerVersion(candidate, installed), newer);
}

QTEST_MAIN(TestFlashDevice)
#include "tst_flashdevice.moc"

/*
 * Drives the DALI device list page through its buttons and checks the list, its CSV form and the
 * FTP exchange with a simulated controller. Dialogs, file choosers and message boxes take their
 * answers from a queue in UiPrompt, so a test queues an answer before the click that needs it and
 * reads the record afterwards. One simulator serves the whole run and is wired to the WagoConnect
 * singleton, while tests that transfer files start their own FTP server and give its port to the
 * page. Transfers run in the event loop, so those tests call waitIdle before they compare files or
 * restart counts.
 */
#include "common/scriptedprompts.h"
#include "widgets/uiprompt.h"
#include "model/appsettings.h"
#include "peers/controllersim.h"
#include "peers/ftpserver.h"
#include "plc/dialogdalimasteritem.h"
#include "plc/formdalimaster.h"
#include "plc/wagoconnect.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using DaliMasterCsv::Device;

namespace {

// Holds one entry of each of the six types in the form the export writes: CR LF between lines and
// none after the last. localFiles compares an export with it byte for byte and cuts off its first
// 11 bytes, the length of "DaliEcg;1" plus CR LF, so a change to the first line must be carried
// over there.
const QByteArray SampleCsv = "DaliEcg;1\r\nDaliGroup;-3\r\nMultiSensorType1;20;21;10000\r\n"
                             "PushbuttonSensorType1;30;31;32;33\r\nMultiSensorType2;40;41;42;999999999\r\n"
                             "PushbuttonSensorType2;50";

QStringList lines(const QByteArray &csv)
{
    return DaliMasterCsv::splitLines(csv);
}

// A file that cannot be opened gives a marker text instead of an empty array, so a missing file
// cannot pass where a test expects an empty one.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// True when the whole array was accepted. The QFile closes on return, so the content is on disk
// before the caller lets a page or server read it.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// The result is null for an unknown name and callers click it unchecked, so the names must match
// the object names in the form.
QPushButton *button(QWidget *w, const char *name)
{
    return w->findChild<QPushButton *>(QString::fromLatin1(name));
}

// Fills the entry dialog: type index, then the spin boxes of that page in order.
std::function<int(QDialog *)> fillDialog(int type, const QList<int> &values, bool ok = true,
                                         QList<int> *shown = nullptr)
{
    // Captures by value because the function runs later, when a click opens the dialog. The
    // pointer in shown is copied too, so the list behind it must outlive that click.
    return [=](QDialog *d) {
        auto *combo = d->findChild<QComboBox *>("comboBox");
        // A type of -1 keeps the page the dialog opened with. Otherwise the combo box is set
        // before the page is looked up, since the choice decides which page is current.
        if (type >= 0)
            combo->setCurrentIndex(type);
        auto *page = d->findChild<QStackedWidget *>("stackedWidget")->currentWidget();
        const QList<QSpinBox *> spins = page->findChildren<QSpinBox *>();
        // Records the values as the dialog presented them, before the loop below overwrites them.
        if (shown) {
            shown->clear();
            for (QSpinBox *s : spins)
                shown->append(s->value());
        }
        // Ends at the shorter of the two lists, so {17} on a page with three boxes changes the
        // first and leaves the other two as they were.
        for (int i = 0; i < values.size() && i < spins.size(); ++i)
            spins[i]->setValue(values[i]);
        auto *box = d->findChild<QDialogButtonBox *>("buttonBox");
        // The click runs the connected slots at once, so result() already tells accepted from
        // rejected on the next line.
        box->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        return d->result();
    };
}

} // namespace

// Qt Test runs the private slots in the order declared here, with init before each test function
// and data row. The _data slots supply the rows of the test with the same name.
class TestFormDaliMaster : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void itemTexts_data();
    void itemTexts();
    void addEditRemove();
    void editClampsToTheSpinBoxes();
    void localFiles();
    void localFileErrors();
    void sendAndFetchThroughTheController();
    void emptyListUploadsAnEmptyFile();
    void exchangeFailures_data();
    void exchangeFailures();
    void secondPressWhileExchangingDoesNothing();

private:
    void waitIdle(FormDaliMaster &page, int ms = 15000);
    // Outlives the single tests, so its counters carry over; a test that counts restarts after
    // earlier ones has to clear them first.
    ControllerSim m_sim;
};

// Points the WagoConnect singleton at the simulator once for the whole run. The simulator has to
// be started first because its ports are read here.
void TestFormDaliMaster::initTestCase()
{
    ScriptedPrompts::enable();
    QVERIFY2(m_sim.start(), qPrintable(m_sim.errorString()));
    AppSettings::instance()->setWagoHost(m_sim.host());
    WagoConnect &link = WagoConnect::Instance();
    link.setCommandPort(m_sim.udpPort());
    // Port 0 lets the system choose a free local port, so the run does not depend on a fixed one.
    link.setLocalPort(0);
    link.setModbusPort(m_sim.modbusPort());
}

// Empties the queue and history, which lets tests index the history from 0. Dropping the stored
// FTP password keeps the wrong one set by a row of exchangeFailures out of the next row.
void TestFormDaliMaster::init()
{
    UiPrompt::reset();
    AppSettings::instance()->settings().remove("havrel/wago_ftp_pass");
}

// Runs the event loop until the exchange flag is down and the progress dialog is gone. A time-out
// fails the test but returns from this helper alone, so the caller still runs its next lines.
void TestFormDaliMaster::waitIdle(FormDaliMaster &page, int ms)
{
    QTRY_VERIFY_WITH_TIMEOUT(!page.isExchanging() && !page.progressDialog(), ms);
}

// The numbers have four places for every type, with unused ones at zero; what a place means
// depends on the type.
void TestFormDaliMaster::itemTexts_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("ballast") << "DaliEcg" << QList<int>{5, 0, 0, 0}
                             << QStringList{"Dali Ballast", "Address: 5", ""};
    QTest::newRow("group") << "DaliGroup" << QList<int>{-3, 0, 0, 0}
                           << QStringList{"Dali Ballast Group", "Group address: -3", ""};
    // The timeout is the third number here (10000) and the fourth for type 2 (500), yet both must
    // appear in the last column.
    QTest::newRow("multi sensor 1") << "MultiSensorType1" << QList<int>{1, 2, 10000, 0}
                                    << QStringList{"Multi Sensor Type 1", "Presence_address: 1 Light_address: 2",
                                                   "10000 ms"};
    QTest::newRow("push button 1") << "PushbuttonSensorType1" << QList<int>{1, 2, 3, 4}
                                   << QStringList{"Push Button Sensor Type 1",
                                                  "Button1: 1 Button2: 2 Button3: 3 Button4: 4", ""};
    QTest::newRow("multi sensor 2") << "MultiSensorType2" << QList<int>{1, 2, 3, 500}
                                    << QStringList{"Multi Sensor Type 2",
                                                   "Presence_address: 1 Light_address: 2 IR_address: 3", "500 ms"};
    QTest::newRow("push button 2") << "PushbuttonSensorType2" << QList<int>{9, 0, 0, 0}
                                   << QStringList{"Push Button Sensor Type 2", "Buttons_address: 9", ""};
}

void TestFormDaliMaster::itemTexts()
{
    QFETCH(QString, type);
    QFETCH(QList<int>, numbers);
    QFETCH(QStringList, texts);
    QTreeWidgetItem item;
    DialogDaliMasterItem::fillItem(&item, type, numbers[0], numbers[1], numbers[2], numbers[3]);
    QCOMPARE(QStringList({item.text(0), item.text(1), item.text(2)}), texts);
    // The raw entry is kept in roles of column 0, the type at +1 and the numbers at +2 to +5,
    // including the zeros that the visible texts leave out.
    QCOMPARE(item.data(0, Qt::UserRole + 1).toString(), type);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(item.data(0, Qt::UserRole + 2 + i).toInt(), numbers[i]);
}

// Works through one list, so the steps build on each other: two entries are added, the first is
// edited twice, and the second is removed.
void TestFormDaliMaster::addEditRemove()
{
    FormDaliMaster page;
    QTreeWidget *list = page.deviceList();
    QCOMPARE(list->headerItem()->text(0), QString("Device Type"));
    QCOMPARE(list->headerItem()->text(1), QString("Addresses"));
    QCOMPARE(list->headerItem()->text(2), QString("Off Timeout"));

    // Cancel adds nothing.
    UiPrompt::queueDialog(fillDialog(2, {7, 8, 9}, false));
    button(&page, "pushButtonAdd")->click();
    QCOMPARE(list->topLevelItemCount(), 0);

    QList<int> shown;
    UiPrompt::queueDialog(fillDialog(2, {7, 8, 12345}, true, &shown));
    button(&page, "pushButtonAdd")->click();
    QCOMPARE(shown, QList<int>({1, 1, 10000})); // fresh dialog: addresses 1, timeout 10000
    UiPrompt::queueDialog(fillDialog(-1, {4})); // starts on the ballast page
    button(&page, "pushButtonAdd")->click();
    QCOMPARE(page.devices().size(), 2);
    QVERIFY(page.devices()[0] == (Device{"MultiSensorType1", {7, 8, 12345, 0}}));
    QVERIFY(page.devices()[1] == (Device{"DaliEcg", {4, 0, 0, 0}}));

    // Edit opens on the entry's type and values; switching type stores only the new numbers.
    list->setCurrentItem(list->topLevelItem(0));
    // Leaves the type alone and types 17 into the first box; the 8 and 12345 have to survive
    // because the dialog was filled from the entry.
    UiPrompt::queueDialog(fillDialog(-1, {17}, true, &shown));
    button(&page, "pushButtonEdit")->click();
    QCOMPARE(shown, QList<int>({7, 8, 12345}));
    QVERIFY(page.devices()[0] == (Device{"MultiSensorType1", {17, 8, 12345, 0}}));
    list->setCurrentItem(list->topLevelItem(0));
    // Index 5 is the page with a single box. The old 8 and 12345 must not linger in the unused
    // places, hence the three zeros expected below.
    UiPrompt::queueDialog(fillDialog(5, {33}));
    button(&page, "pushButtonEdit")->click();
    QVERIFY(page.devices()[0] == (Device{"PushbuttonSensorType2", {33, 0, 0, 0}}));
    QCOMPARE(list->topLevelItemCount(), 2);

    // Remove asks first.
    list->setCurrentItem(list->topLevelItem(1));
    UiPrompt::queueButton(QMessageBox::No);
    button(&page, "pushButtonDel")->click();
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(UiPrompt::lastRecord().text, QString("Do you want to remove selected item?"));
    QCOMPARE(UiPrompt::lastRecord().title, QString("Havrel Installer"));
    // The item is not selected again: a refused removal must leave it current, or this second
    // press would have nothing to remove.
    UiPrompt::queueButton(QMessageBox::Yes);
    button(&page, "pushButtonDel")->click();
    QCOMPARE(list->topLevelItemCount(), 1);
    QVERIFY(page.devices()[0].type == "PushbuttonSensorType2");

    // Without a current item, Edit and Remove do nothing.
    list->setCurrentItem(nullptr);
    // No answer is queued for these two clicks, and an unchanged history size shows that neither
    // button opened a prompt.
    const int asked = UiPrompt::history().size();
    button(&page, "pushButtonEdit")->click();
    button(&page, "pushButtonDel")->click();
    QCOMPARE(UiPrompt::history().size(), asked);

    QSignalSpy quit(&page, &FormDaliMaster::closeDaliForm);
    button(&page, "pushButtonQuit")->click();
    QCOMPARE(quit.count(), 1);
}

// fromCsv keeps 150 and 0 as read, although the boxes go from 1 to 99. The limits act when the
// dialog opens, so pressing OK without typing turns 150 into 99, while Cancel leaves the 0 in
// place.
void TestFormDaliMaster::editClampsToTheSpinBoxes()
{
    FormDaliMaster page;
    page.fromCsv(lines("DaliEcg;150\r\nDaliEcg;0"));
    QTreeWidget *list = page.deviceList();
    QCOMPARE(list->topLevelItem(0)->text(1), QString("Address: 150"));
    QList<int> shown;
    list->setCurrentItem(list->topLevelItem(0));
    UiPrompt::queueDialog(fillDialog(-1, {}, true, &shown));
    button(&page, "pushButtonEdit")->click();
    QCOMPARE(shown, QList<int>({99}));
    QCOMPARE(page.devices()[0].numbers[0], 99);
    list->setCurrentItem(list->topLevelItem(1));
    UiPrompt::queueDialog(fillDialog(-1, {}, false, &shown));
    button(&page, "pushButtonEdit")->click();
    QCOMPARE(shown, QList<int>({1}));
    QCOMPARE(page.devices()[1].numbers[0], 0); // cancelled: unchanged
}

void TestFormDaliMaster::localFiles()
{
    QTemporaryDir dir;
    const QString in = dir.filePath("in.csv");
    const QString out = dir.filePath("out.csv");
    // LF, CR LF and a foreign line on the way in; the export is the canonical form.
    QVERIFY(writeFile(in, "DaliEcg;1\nJunk;1\r\n" + SampleCsv.mid(11)));
    FormDaliMaster page;
    UiPrompt::queuePath(in);
    button(&page, "pushButtonLoadFile")->click();
    QCOMPARE(page.devices().size(), 6);
    UiPrompt::queuePath(out);
    button(&page, "pushButtonExportFile")->click();
    // The bare LF has become CR LF and the Junk line is gone, so the output equals the sample
    // although the input did not.
    QCOMPARE(readFile(out), SampleCsv);
    QCOMPARE(UiPrompt::history()[0].text, QString("Open wago DALI Master file"));
    QCOMPARE(UiPrompt::history()[1].text, QString("Save to wago DALI Master file"));

    // Cancelled choosers change nothing.
    UiPrompt::queueCancel();
    button(&page, "pushButtonLoadFile")->click();
    QCOMPARE(page.devices().size(), 6);

    // An empty list exports an empty file, and reading it clears the list.
    FormDaliMaster empty;
    // Reuses the file with six entries from the first export, so an empty result also proves that
    // the old content was cut off.
    UiPrompt::queuePath(out);
    button(&empty, "pushButtonExportFile")->click();
    QCOMPARE(readFile(out), QByteArray());
    UiPrompt::queuePath(out);
    button(&page, "pushButtonLoadFile")->click();
    QCOMPARE(page.devices().size(), 0);
}

void TestFormDaliMaster::localFileErrors()
{
    QTemporaryDir dir;
    FormDaliMaster page;
    page.fromCsv(lines(SampleCsv));
    const QString missing = dir.filePath("missing.csv");
    UiPrompt::queuePath(missing);
    // The expected warning is announced before the click because it appears while the click is
    // being handled.
    ScriptedPrompts::expect(QString("Unable to open file %1 with read access").arg(missing));
    button(&page, "pushButtonLoadFile")->click();
    QCOMPARE(UiPrompt::lastRecord().text, QString("Unable to open file %1 with read access").arg(missing));
    QCOMPARE(UiPrompt::lastRecord().icon, QMessageBox::Warning);
    // A failed load must leave the current list alone rather than clear it first.
    QCOMPARE(page.devices().size(), 6);

    // The parent folders do not exist, so opening the file for writing has to fail.
    const QString unwritable = dir.filePath("no/such/folder/out.csv");
    UiPrompt::queuePath(unwritable);
    ScriptedPrompts::expect(QString("Unable to open file %1 with write access").arg(unwritable));
    button(&page, "pushButtonExportFile")->click();
    QCOMPARE(UiPrompt::lastRecord().text, QString("Unable to open file %1 with write access").arg(unwritable));

    // A folder in place of the file: nothing written, the folder stays.
    const QString folder = dir.filePath("folder.csv");
    QVERIFY(QDir(dir.path()).mkdir("folder.csv"));
    UiPrompt::queuePath(folder);
    ScriptedPrompts::expect(QString("Unable to open file %1 with write access").arg(folder));
    button(&page, "pushButtonExportFile")->click();
    QCOMPARE(UiPrompt::lastRecord().text, QString("Unable to open file %1 with write access").arg(folder));
    QVERIFY(QFileInfo(folder).isDir());
}

// Sends the sample, follows the restart and the wait after it, then clears the list and fetches it
// back. The two directions share one server, so the second half reads the file the first half
// wrote.
void TestFormDaliMaster::sendAndFetchThroughTheController()
{
    FtpServer::Options o;
    o.host = m_sim.host();
    FtpServer server(o);
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    // The page changes into this folder before a transfer; without it the exchange ends with the
    // warning checked in exchangeFailures.
    QVERIFY(QDir(server.rootPath()).mkdir("PLC"));
    m_sim.clearModbus();
    m_sim.clearReceived();

    FormDaliMaster page;
    page.setFtpPort(server.port());
    // Short enough to keep the test quick, yet long enough for the checks made below while the
    // page still waits.
    page.setResetWait(300);
    page.fromCsv(lines(SampleCsv));
    const QList<Device> sent = page.devices();

    QStringList labels;
    button(&page, "pushButtonSend")->click();
    QVERIFY(page.isExchanging());
    QVERIFY(page.progressDialog());
    QCOMPARE(page.progressDialog()->windowModality(), Qt::WindowModal);
    // The restart follows the upload, so once it is counted the file on the server must be
    // complete.
    QTRY_VERIFY_WITH_TIMEOUT(m_sim.restartCount() == 1, 15000);
    QCOMPARE(readFile(server.filePath("PLC/havrel_dali_master.csv")), SampleCsv);
    QVERIFY(page.isExchanging()); // the wait after the restart
    QCOMPARE(page.progressDialog()->labelText(), QString("Rebooting PLC... Please wait."));
    button(&page, "pushButtonLoad")->click(); // does nothing during the wait
    waitIdle(page);
    QVERIFY(m_sim.waitForCommand("WAGO_GET_VERSION", 1, 5000)); // the link reconnects
    QVERIFY(UiPrompt::history().isEmpty());

    // And back.
    page.fromCsv({});
    // Starting from an empty list makes the later comparison with the sent devices prove that the
    // download filled it.
    QCOMPARE(page.devices().size(), 0);
    button(&page, "pushButtonLoad")->click();
    waitIdle(page);
    QVERIFY(page.devices() == sent);
    // Still 1 from the upload: fetching must not restart the controller.
    QCOMPARE(m_sim.restartCount(), 1);
    QVERIFY(UiPrompt::history().isEmpty());
    // The link is a singleton, so it is closed here rather than left connected for the next test.
    WagoConnect::Instance().Disconnect();
}

void TestFormDaliMaster::emptyListUploadsAnEmptyFile()
{
    FtpServer::Options o;
    o.host = m_sim.host();
    FtpServer server(o);
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    QVERIFY(QDir(server.rootPath()).mkdir("PLC"));
    // An old file with one entry is in place, so skipping the upload of an empty list would show
    // as leftover content.
    QVERIFY(writeFile(server.filePath("PLC/havrel_dali_master.csv"), "DaliEcg;1"));
    FormDaliMaster page;
    page.setFtpPort(server.port());
    page.setResetWait(50);
    button(&page, "pushButtonSend")->click();
    waitIdle(page);
    QCOMPARE(readFile(server.filePath("PLC/havrel_dali_master.csv")), QByteArray());
    WagoConnect::Instance().Disconnect();
}

// The faults hit successive steps: connecting, login, changing folder and the transfer. An empty
// warning means the exchange must end without a message, as when the controller has no list yet.
void TestFormDaliMaster::exchangeFailures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("warning");
    QTest::newRow("controller unreachable") << "refused" << "pushButtonLoad" << "Error connecting to PLC";
    QTest::newRow("login refused") << "password" << "pushButtonSend" << "Failed to login into PLC";
    QTest::newRow("folder missing") << "nofolder" << "pushButtonLoad" << "Failed to switch context on PLC";
    QTest::newRow("upload refused") << "readonly" << "pushButtonSend" << "Failed to send configuration to PLC";
    QTest::newRow("file missing on the controller") << "nofile" << "pushButtonLoad" << "";
}

void TestFormDaliMaster::exchangeFailures()
{
    QFETCH(QString, fault);
    // This local hides the helper of the same name, which is why the click below is written with
    // ::button.
    QFETCH(QString, button);
    QFETCH(QString, warning);
    FtpServer::Options o;
    o.host = m_sim.host();
    // The last field makes the account read-only, so login and folder change succeed and the
    // upload is what fails.
    if (fault == "readonly")
        o.users = {{"admin", "tulk", true}};
    FtpServer server(o);
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    if (fault != "nofolder")
        QVERIFY(QDir(server.rootPath()).mkdir("PLC"));
    if (fault == "password")
        AppSettings::instance()->setWagoFtpPassword("not-the-password");
    quint16 port = server.port();
    if (fault == "refused") {
        // Listening briefly yields a port number that was free; the socket closes at the end of
        // the block, so connecting to that port is refused.
        QTcpServer closed;
        QVERIFY(closed.listen(m_sim.address(), 0));
        port = closed.serverPort();
    }
    m_sim.clearModbus();

    FormDaliMaster page;
    page.setFtpPort(port);
    page.setResetWait(50);
    page.fromCsv(lines(SampleCsv));
    if (!warning.isEmpty())
        ScriptedPrompts::expect(warning);
    ::button(&page, button.toLatin1().constData())->click();
    waitIdle(page);
    // Gives a second message or a late restart time to show up before the history is copied.
    QTest::qWait(100);
    const QList<UiPrompt::Record> asked = UiPrompt::history();
    if (warning.isEmpty()) {
        QVERIFY(asked.isEmpty());
    } else {
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].text, warning);
        QCOMPARE(asked[0].title, QString("Havrel Installer"));
        QCOMPARE(asked[0].icon, QMessageBox::Warning);
    }
    QCOMPARE(page.devices().size(), 6); // untouched
    QCOMPARE(m_sim.restartCount(), 0);
    // Holds in every row, since none puts the file there beforehand and a failed upload must not
    // leave one behind.
    QVERIFY(!QFile::exists(server.filePath("PLC/havrel_dali_master.csv")));
}

void TestFormDaliMaster::secondPressWhileExchangingDoesNothing()
{
    FtpServer::Options o;
    o.host = m_sim.host();
    FtpServer server(o);
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    QVERIFY(QDir(server.rootPath()).mkdir("PLC"));
    QVERIFY(writeFile(server.filePath("PLC/havrel_dali_master.csv"), "DaliGroup;7"));
    FormDaliMaster page;
    page.setFtpPort(server.port());
    button(&page, "pushButtonLoad")->click();
    QProgressDialog *first = page.progressDialog();
    button(&page, "pushButtonLoad")->click();
    button(&page, "pushButtonSend")->click();
    // The same dialog object shows that the extra presses neither restarted the exchange nor
    // opened a second dialog.
    QCOMPARE(page.progressDialog(), first);
    waitIdle(page);
    QCOMPARE(page.devices().size(), 1);
    QVERIFY(page.devices()[0] == (Device{"DaliGroup", {7, 0, 0, 0}}));
    // The simulator is not cleared in this test, so the count relies on exchangeFailures having
    // cleared it and caused no restart. The ignored Send would have raised it.
    QCOMPARE(m_sim.restartCount(), 0);
}

QTEST_MAIN(TestFormDaliMaster)
#include "tst_formdalimaster.moc"

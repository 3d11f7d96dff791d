// The image writer's wizard end to end under the offscreen platform: the
// catalogue and the image come from a service of ours on loopback, the disk
// is a loop device made here. One screenshot per page goes to the build folder.

#include "common/shots.h"
#include "diskwriter.h"
#include "imagecataloguepeer.h"
#include "mainwindow.h"
#include "networkrequest.h"
#include "platform.h"
#include "storagefixture.h"
#include "usbdisk.h"
#include "wizardprompt.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSemaphore>
#include <QStandardPaths>
#include <QStackedWidget>
#include <QTest>

#include <atomic>
#include <unistd.h>

namespace {

// The bytes depend on the index alone: 1 gives 7919 >> 9 = 15 and 2 gives 15838 >> 9 = 30. The
// unsigned product wraps without harm for large indexes.
QByteArray pattern(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char((quint32(i) * 7919u) >> 9);
    return data;
}

// b2sum prints the digest before the file name, and 256 bits are 64 hex digits, hence the first 64
// characters. If the tool does not run, the result is empty.
QString digestOf(const QString &path)
{
    QProcess b2sum;
    b2sum.start(QStringLiteral("b2sum"), {QStringLiteral("-l"), QStringLiteral("256"), path});
    b2sum.waitForFinished(10000);
    return QString::fromLatin1(b2sum.readAllStandardOutput().left(64));
}

// Holds the writer's thread at its first written block until go().
class WriterHold
{
public:
    // The direct connection runs the lambda in the thread that emits the signal, so waiting there
    // stops the write itself while the test goes on. The lambda keeps a pointer to this object,
    // which therefore has to outlive the write.
    explicit WriterHold(DiskWriter *writer)
    {
        QObject::connect(writer, &DiskWriter::progress, writer, [this](const QString &status, qlonglong done) {
            // Holds once: later blocks find m_held set and pass straight through.
            if (!m_held && status == QLatin1String("Writing") && done > 0) {
                m_held = true;
                m_reached.release();
                m_go.tryAcquire(1, 15000); // bounded: a failing test lets it go
            }
        }, Qt::DirectConnection);
    }
    // Looks at the count without taking it, so it can be polled and stays true once the block was
    // reached.
    bool reached() const { return m_reached.available() == 1; }
    void go() { m_go.release(); }

private:
    // Both start at zero. m_reached is released by the writer and m_go by the test; a go() that
    // comes early is kept and lets the writer pass at once.
    QSemaphore m_go, m_reached;
    std::atomic<bool> m_held{false};
};

// One scripted prompt: the kind and text it must have, and the button and file name to answer it
// with.
struct Expected
{
    WizardPrompt::Kind kind;
    QString text;
    QMessageBox::StandardButton answer;
    QString file;
};

} // namespace

class TestWizard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_peer.listen());
        // Set before any window exists, so that each one asks the local peer for its catalogue.
        qputenv("HAVREL_API_ADDR", (m_peer.baseUrl() + QStringLiteral("/images")).toUtf8());
        QDir().mkpath(QStringLiteral(HAVREL_SHOTS_DIR));
        m_raw = pattern(3 * 1048576 + 333);
        const QString raw = m_dir.filePath(QStringLiteral("havrel-box-2.0.img"));
        QFile file(raw);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(m_raw);
        file.close();
        // -k keeps the raw file, which later tests pick as a local image.
        QCOMPARE(QProcess::execute(QStringLiteral("gzip"), {QStringLiteral("-k"), raw}), 0);
        QFile gz(raw + QStringLiteral(".gz"));
        QVERIFY(gz.open(QIODevice::ReadOnly));
        m_gz = gz.readAll();
        const QString digest = digestOf(raw + QStringLiteral(".gz"));
        // The last value is where the peer stalls: after half the file here, which leaves the
        // download page standing until release(). With -1 the reply is sent whole.
        ImageCataloguePeer::Reply image{200, m_gz, "application/octet-stream", m_gz.size() / 2};
        m_peer.setReply(QStringLiteral("/files/havrel-box-2.0.img.gz"), image);
        m_peer.setReply(QStringLiteral("/files/havrel-box-2.1.img.gz"), {200, m_gz, "application/octet-stream", -1});
        const QString base = m_peer.baseUrl();
        // The first arg() fills both %1 places with the size of the packed file, the second fills
        // %2 to %4 in one pass. The digest given to the beta is not that of its file, which
        // wrongDigestIsAFailedDownload() relies on.
        m_catalogue = QStringLiteral(R"([
          {"version": "2.0", "machine": "Havrel Box", "release_type": "stable", "release_date": "2025-03-01T10:00:00Z",
           "filesize": %1, "url": "%2/files/havrel-box-2.0.img.gz", "hash_blake2b": "%3"},
          {"version": "2.1-beta", "machine": "Havrel Box", "release_type": "beta", "release_date": "2025-05-01T10:00:00Z",
           "filesize": %1, "url": "%2/files/havrel-box-2.1.img.gz", "hash_blake2b": "%4"},
          {"version": "1.4", "machine": "Havrel Mini", "release_type": "stable", "release_date": "2024-02-01T10:00:00Z",
           "filesize": 1000, "url": "%2/files/mini.img.gz", "hash_blake2b": "00"}
        ])").arg(m_gz.size()).arg(base, digest, QString(64, QLatin1Char('0'))).toUtf8();
        // Stands in for the message boxes and file dialogs. Prompts must come in the scripted
        // order; one that does not match is answered No and noted, and the script stays as it was.
        // cleanup() then turns the note into a failure.
        WizardPrompt::setHandler([this](WizardPrompt::Kind kind, const QString &, const QString &text, QString *file) {
            if (m_expected.isEmpty() || m_expected.first().kind != kind || m_expected.first().text != text) {
                m_unexpected << text;
                return QMessageBox::No;
            }
            const Expected e = m_expected.takeFirst();
            // Prompts that do not ask for a file may pass no place to put one.
            if (file)
                *file = e.file;
            return e.answer;
        });
    }

    void init()
    {
        // Some tests replace this reply, so the full catalogue is put back before each one.
        m_peer.setReply(QStringLiteral("/images"), {200, m_catalogue, "application/json", -1});
        QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)).removeRecursively();
        m_unexpected.clear();
        m_expected.clear();
    }

    // Checks the script from both sides: no prompt beyond those expected, and none of the expected
    // left over.
    void cleanup()
    {
        QVERIFY2(m_unexpected.isEmpty(), qPrintable(QStringLiteral("unscripted prompts: ") + m_unexpected.join(QStringLiteral(" | "))));
        QVERIFY2(m_expected.isEmpty(), qPrintable(QStringLiteral("prompts not shown: %1").arg(m_expected.size())));
    }

    // Walks through all pages once: choose an image, download it, pick the disk, write, finish.
    // Two holds, the peer's stall and WriterHold, keep the short-lived pages up long enough to be
    // checked and shot.
    void endToEndOntoLoopDevice()
    {
        if (::geteuid() != 0)
            QSKIP("loop devices need root");
        LoopDevice loop(16 * 1048576);
        QVERIFY2(loop.isValid(), qPrintable(loop.error()));
        // Comes before the window, so that its disk list is built from the loop device.
        StorageEnvironment::setCurrent(loop.environment());

        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *stack = w.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        auto *machines = w.findChild<QComboBox *>(QStringLiteral("machineCombo"));
        auto *versions = w.findChild<QComboBox *>(QStringLiteral("versionCombo"));
        auto *next = w.findChild<QPushButton *>(QStringLiteral("continueButton"));
        // The catalogue arrives through the event loop, hence the wait. The filter changes below
        // take effect within the click and are compared at once.
        QTRY_COMPARE(machines->count(), 2);
        QCOMPARE(machines->itemText(0), QStringLiteral("Havrel Box"));
        QCOMPARE(versions->count(), 1); // stable only
        QVERIFY(versions->currentText().startsWith(QLatin1String("2.0 [01/03/2025]")));
        w.findChild<QRadioButton *>(QStringLiteral("radioButtonAll"))->click();
        QCOMPARE(versions->count(), 2);
        QVERIFY(versions->currentText().startsWith(QLatin1String("2.1-beta"))); // newest first
        w.findChild<QRadioButton *>(QStringLiteral("radioButtonStable"))->click();
        shoot(w, "0-image");

        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(stack->currentIndex(), int(MainWindow::PageDownload));
        QVERIFY(!next->isVisible());
        // The peer has sent the first half and waits, so the page cannot move on during the
        // checks.
        QTRY_COMPARE(m_peer.stalledCount(), 1);
        auto *downloadLabel = w.findChild<QLabel *>(QStringLiteral("downloadLabel"));
        QTRY_VERIFY2(downloadLabel->text().startsWith(QLatin1String("Downloading ")), qPrintable(downloadLabel->text()));
        // A maximum of 100 means the bar shows a share of a known size; 0 would be Qt's busy
        // display.
        QCOMPARE(w.findChild<QProgressBar *>(QStringLiteral("downloadProgress"))->maximum(), 100);
        shoot(w, "1-download");
        m_peer.release();

        QTRY_COMPARE_WITH_TIMEOUT(stack->currentIndex(), int(MainWindow::PageDisk), 20000);
        QVERIFY(next->isVisible());
        auto *list = w.findChild<QListView *>(QStringLiteral("listViewStorage"));
        QCOMPARE(list->model()->rowCount(), 1);
        // The disk is already selected without a click, so Continue can be pressed straight away.
        QVERIFY(list->currentIndex().isValid());
        const UsbDisk *disk = static_cast<UsbDiskModel *>(list->model())->diskAt(list->currentIndex().row());
        QCOMPARE(disk->physicalDevice(), loop.path());
        shoot(w, "2-disk");

        // Hold the writer at its first written block until the page is shot.
        WriterHold hold(w.findChild<DiskWriter *>());
        QVERIFY(loop.isOurs()); // nothing but our own loop device is written
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(stack->currentIndex(), int(MainWindow::PageWrite));
        QTRY_VERIFY(hold.reached());
        auto *writeLabel = w.findChild<QLabel *>(QStringLiteral("writeLabel"));
        // The writer is held after its first block, 1048576 bytes, so the label cannot run ahead
        // of this text.
        QTRY_VERIFY(writeLabel->text().startsWith(QLatin1String("Writing 1.00 MB")));
        shoot(w, "3-write");
        hold.go();

        QTRY_COMPARE_WITH_TIMEOUT(stack->currentIndex(), int(MainWindow::PageFinished), 30000);
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("finalLabelTitle"))->text(), QStringLiteral("Image succesfully written on disk."));
        QCOMPARE(next->text(), QStringLiteral("Close"));
        QVERIFY(w.findChild<QPushButton *>(QStringLiteral("restartButton"))->isVisible());
        shoot(w, "4-finished");
        QFile backing(loop.backing());
        QVERIFY(backing.open(QIODevice::ReadOnly));
        // The peer served the gzip file, but the device must hold the unpacked image. The
        // comparison covers the image's length and leaves out the rest of the 16 MiB.
        QVERIFY(backing.read(m_raw.size()) == m_raw);

        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QVERIFY(!w.isVisible());
    }

    // Goes the other way through the wizard: without a catalogue there is nothing to download, but
    // a file from the local disk still leads on to the disk page.
    void catalogueFailsLocalFileStillWorks()
    {
        FakeSysfs fs; // a machine without any disk to offer
        StorageEnvironment::setCurrent(fs.environment());
        m_peer.setReply(QStringLiteral("/images"), {500, "down", "text/plain", -1});
        // Scripted before the window is made, because the window asks for the catalogue by itself
        // and the warning follows from its answer.
        m_expected << Expected{WizardPrompt::Kind::Warning, "Failed to download image list from havrel server", QMessageBox::Ok, {}};
        MainWindow w;
        w.show();
        // The handler removes a prompt from the list when it is shown, so an empty list means the
        // warning has come up.
        QTRY_VERIFY(m_expected.isEmpty());
        auto *stack = w.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        auto *next = w.findChild<QPushButton *>(QStringLiteral("continueButton"));
        QCOMPARE(w.findChild<QComboBox *>(QStringLiteral("machineCombo"))->count(), 0);
        // No image to download: Continue says so and stays.
        m_expected << Expected{WizardPrompt::Kind::Warning, "No image selected", QMessageBox::Ok, {}};
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(stack->currentIndex(), int(MainWindow::PageImage));
        const QString local = m_dir.filePath(QStringLiteral("havrel-box-2.0.img"));
        // For a file dialog the text compared is the folder it opens in, and the file is the one
        // the user is taken to have picked.
        m_expected << Expected{WizardPrompt::Kind::OpenFile, QStandardPaths::writableLocation(QStandardPaths::DownloadLocation), QMessageBox::Ok, local};
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("selectImageButton")), Qt::LeftButton);
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("imageFilenameLabel"))->text(), local);
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(stack->currentIndex(), int(MainWindow::PageDisk));
        // The fake system has no disks, so Continue warns and the page stays.
        m_expected << Expected{WizardPrompt::Kind::Warning, "No disk selected", QMessageBox::Ok, {}};
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(stack->currentIndex(), int(MainWindow::PageDisk));
        // Outside the download and the write, Escape closes without a question.
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
    }

    void wrongDigestIsAFailedDownload()
    {
        FakeSysfs fs;
        StorageEnvironment::setCurrent(fs.environment());
        MainWindow w;
        w.show();
        auto *versions = w.findChild<QComboBox *>(QStringLiteral("versionCombo"));
        QTRY_COMPARE(versions->count(), 1);
        // With all releases shown the newest comes first and becomes the current one: the beta,
        // whose digest does not match.
        w.findChild<QRadioButton *>(QStringLiteral("radioButtonAll"))->click();
        QVERIFY(versions->currentText().startsWith(QLatin1String("2.1-beta")));
        m_expected << Expected{WizardPrompt::Kind::Warning, "Failed to download image file", QMessageBox::Ok, {}};
        // Announced before the download starts. The test also fails if this warning never comes.
        QTest::ignoreMessage(QtWarningMsg, "Checksum does not match!");
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("continueButton")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(m_expected.isEmpty(), 20000);
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("downloadLabel"))->text(), QStringLiteral("Download failed!"));
        QVERIFY(!w.findChild<QPushButton *>(QStringLiteral("continueButton"))->isVisible());
        QCOMPARE(w.findChild<QStackedWidget *>()->currentIndex(), int(MainWindow::PageDownload));
        // The request has ended: Cancel now closes without a question.
        QTRY_VERIFY(!w.findChild<NetworkRequest *>());
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("cancelButton")), Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }

    void closingCancelsTheDownload()
    {
        FakeSysfs fs;
        StorageEnvironment::setCurrent(fs.environment());
        MainWindow w;
        w.show();
        QTRY_COMPARE(w.findChild<QComboBox *>(QStringLiteral("versionCombo"))->count(), 1);
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("continueButton")), Qt::LeftButton);
        // The download has to be under way and stalled, otherwise closing would not ask.
        QTRY_COMPARE(m_peer.stalledCount(), 1);
        // No keeps the window open and the download going; the same question answered Yes closes
        // it.
        m_expected << Expected{WizardPrompt::Kind::Question, "Cancel download ?", QMessageBox::No, {}};
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        m_expected << Expected{WizardPrompt::Kind::Question, "Cancel download ?", QMessageBox::Yes, {}};
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        // The peer sees its stalled connection go, so the request was really cut off and not left
        // running behind the closed window.
        QTRY_COMPARE(m_peer.stalledCount(), 0);
    }

    // The program ends while the catalogue is still on its way: the window goes,
    // and its request with it, without a crash.
    void endingWhileTheCatalogueLoads()
    {
        // Stalls at the first byte, so the catalogue request is still open when the window is
        // destroyed.
        m_peer.setReply(QStringLiteral("/images"), {200, m_catalogue, "application/json", 0});
        FakeSysfs fs;
        StorageEnvironment::setCurrent(fs.environment());
        {
            // The inner block ends the window's life while the event loop can still run
            // afterwards, which the peer needs to notice the dropped request.
            MainWindow w;
            w.show();
            QTRY_COMPARE(m_peer.stalledCount(), 1);
        }
        QTRY_COMPARE(m_peer.stalledCount(), 0);
    }

    // Closing during a write asks, waits for the write to end, then closes
    // without showing the result page.
    void closingCancelsTheWrite()
    {
        FakeSysfs fs;
        // The disk has 16384 sectors of 512 bytes, 8 MiB, which is room enough for the image of
        // about 3 MiB. The node made below has the same size.
        FakeDisk stick{QStringLiteral("sdx"), FakeSysfs::usbBus(6), 16384, QStringLiteral("1")};
        stick.number = QStringLiteral("8:16");
        fs.add(stick);
        fs.makeNode(QStringLiteral("sdx"), 16384 * 512);
        fs.setMounts({});
        StorageEnvironment::setCurrent(fs.environment());
        const QString local = m_dir.filePath(QStringLiteral("havrel-box-2.0.img"));
        MainWindow w;
        w.show();
        auto *stack = w.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        auto *next = w.findChild<QPushButton *>(QStringLiteral("continueButton"));
        QTRY_COMPARE(w.findChild<QComboBox *>(QStringLiteral("versionCombo"))->count(), 1);
        // A local file skips the download page, so the test gets to the write directly.
        m_expected << Expected{WizardPrompt::Kind::OpenFile, QStandardPaths::writableLocation(QStandardPaths::DownloadLocation), QMessageBox::Ok, local};
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("selectImageButton")), Qt::LeftButton);
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(stack->currentIndex(), int(MainWindow::PageDisk));
        WriterHold hold(w.findChild<DiskWriter *>());
        QTest::mouseClick(next, Qt::LeftButton);
        // With the writer held at its first block, the close below is sure to meet a running
        // write.
        QTRY_VERIFY(hold.reached());
        m_expected << Expected{WizardPrompt::Kind::Question, "Cancel write ?", QMessageBox::Yes, {}};
        // Refused even though the answer was Yes: the window has to stay until the writer's thread
        // has ended, and closes by itself after that.
        QVERIFY(!w.close());
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("writeLabel"))->text(), QStringLiteral("Cancelling, please wait..."));
        QVERIFY(!w.findChild<QPushButton *>(QStringLiteral("cancelButton"))->isEnabled());
        // The script is empty at this point, so a second question would be noted as unscripted and
        // fail in cleanup().
        QVERIFY(!w.close()); // a second attempt is refused without a question
        hold.go();
        QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), 20000);
        // Still the write page: a cancelled write must not pass through the result page on its way
        // out.
        QCOMPARE(stack->currentIndex(), int(MainWindow::PageWrite));
    }

private:
    // Handles pending events first, so that the picture shows the latest texts. A failure in here
    // marks the test as failed but returns from this helper alone.
    void shoot(MainWindow &w, const char *name)
    {
        QCoreApplication::processEvents();
        const QString path = Shots::folder(QStringLiteral(HAVREL_SHOTS_DIR)) + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
        QVERIFY2(w.grab().save(path), qPrintable(path));
    }

    ImageCataloguePeer m_peer;
    QTemporaryDir m_dir;
    QByteArray m_raw;
    QByteArray m_gz;
    QByteArray m_catalogue;
    QList<Expected> m_expected;
    // Filled by the prompt handler and read in cleanup(), since the handler runs inside the
    // window's code and cannot end the test from there.
    QStringList m_unexpected;
};

// Needs the full application object, because widgets cannot be made without one.
QTEST_MAIN(TestWizard)
#include "tst_wizard.moc"

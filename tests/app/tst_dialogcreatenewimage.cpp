/*
 * Tests the dialog that lists images and drives and downloads an image. A local server answers
 * with scripted replies in the order they were queued, beginning with the image list that a new
 * dialog asks for, so that reply has to be queued before the dialog is created. Message boxes and
 * file choosers are answered from a queue and recorded, which lets a test check what the user
 * would have seen. Widgets are found by object name and clicked, and the results are read from
 * labels, combo boxes and the download folder. init() empties the server script and the prompt
 * record and makes a new download folder before each test and each data row.
 */
#include "common/scriptedprompts.h"
#include "app/dialogcreatenewimage.h"
#include "app/drivelist.h"
#include "widgets/uiprompt.h"
#include "peers/apitestserver.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// HAVREL_FIXTURES_DIR has to be a string literal, because it is joined to the next one at compile
// time. A file that cannot be opened gives an empty array, not an error.
QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(HAVREL_FIXTURES_DIR "/lsblk/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The history also holds prompts of other kinds, such as file choosers, so only the messages are
// picked out, oldest first.
QStringList messageTexts()
{
    QStringList texts;
    for (const UiPrompt::Record &r : UiPrompt::history())
        if (r.kind == UiPrompt::Kind::Message)
            texts << r.text;
    return texts;
}

QStringList comboTexts(QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

} // namespace

// The slots share one server and one download folder member, so a test may rely only on what
// init() has set up and not on what an earlier test left behind.
class TestDialogCreateNewImage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
        ScriptedPrompts::enable();
    }
    void cleanupTestCase() { m_server.stop(); }
    void init()
    {
        UiPrompt::reset();
        // Drops replies that were queued but not used, such as the second answer in most rows of
        // failedDownloads, which the next test would otherwise receive.
        m_server.clear();
        // Replacing the pointer deletes the previous folder with the files in it.
        m_downloads.reset(new QTemporaryDir);
    }

    // Roots and descriptions are matched by position. The last drive of the laptop shows the
    // fallback: without a usable model name it is called "Removable disk".
    void lsblkListings_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("roots");
        QTest::addColumn<QStringList>("descriptions");
        QTest::newRow("laptop") << "laptop-usb-sd.json"
                                << QStringList{"/dev/sdb", "/dev/sdc", "/dev/mmcblk0"}
                                << QStringList{"SanDisk Ultra (15.9 GB)", "Samsung Flash Drive FIT (64.0 GB)",
                                               "Removable disk (31.9 GB)"};
        QTest::newRow("virtual machine") << "vm-no-removable.json" << QStringList{} << QStringList{};
        QTest::newRow("old util-linux") << "old-util-linux.json" << QStringList{"/dev/sdb"}
                                        << QStringList{"Verbatim STORE N GO (8.1 GB)"};
    }
    void lsblkListings()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, roots);
        QFETCH(QStringList, descriptions);
        const QByteArray json = fixture(file);
        // Without this check a missing fixture would pass the "virtual machine" row, since empty
        // input also gives no drives.
        QVERIFY(!json.isEmpty());
        QStringList gotRoots, gotDescriptions;
        for (const DriveList::Drive &d : DriveList::parseLsblk(json)) {
            gotRoots << d.root;
            gotDescriptions << d.description;
        }
        QCOMPARE(gotRoots, roots);
        QCOMPARE(gotDescriptions, descriptions);
    }

    void lsblkOddInput()
    {
        QVERIFY(DriveList::parseLsblk("").isEmpty());
        QVERIFY(DriveList::parseLsblk("not json").isEmpty());
        // Valid JSON, but an array where an object with blockdevices is expected.
        QVERIFY(DriveList::parseLsblk("[1,2]").isEmpty());
        // A name that would lead outside /dev is not taken.
        QVERIFY(DriveList::parseLsblk(R"({"blockdevices":[{"name":"../etc/x","type":"disk","rm":true,"size":5}]})").isEmpty());
        // Sizes use steps of 1000: 999 is still shown in bytes, and 1500000 / 1000 / 1000 gives
        // 1.5 MB.
        QCOMPARE(DriveList::sizeText(999), QStringLiteral("999 B"));
        QCOMPARE(DriveList::sizeText(1500000), QStringLiteral("1.5 MB"));
    }

    void drivesInTargetList()
    {
        // Answers the dialog's request for images with an empty list; this test is only about
        // drives.
        m_server.scriptReply("[]");
        DialogCreateNewImage dialog(listUrl());
        dialog.setDrives(DriveList::parseLsblk(fixture("laptop-usb-sd.json")));
        auto *target = dialog.findChild<QComboBox *>("targetCombo");
        QCOMPARE(comboTexts(target), (QStringList{"SanDisk Ultra (15.9 GB) /dev/sdb",
                                                  "Samsung Flash Drive FIT (64.0 GB) /dev/sdc",
                                                  "Removable disk (31.9 GB) /dev/mmcblk0"}));
        // The last of the three drives is the one selected. Its item data holds the bare device
        // path, while the visible text puts the description in front.
        QCOMPARE(target->currentIndex(), 2);
        QCOMPARE(target->currentData().toString(), QStringLiteral("/dev/mmcblk0"));
    }

    // The drives are listed by a child process the window never waits for: a
    // stand-in lister answers late, fails, stalls or is missing.
    void drivesListedWithoutWaiting_data()
    {
        // The script becomes the body of a shell program that stands in for lsblk. In the status
        // column %1 is replaced by the path of that program, and an empty status means that no
        // complaint may appear.
        QTest::addColumn<QString>("script"); // empty: no such program
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<QString>("status"); // the start of the status line
        const QString json = QStringLiteral(HAVREL_FIXTURES_DIR "/lsblk/laptop-usb-sd.json");
        QTest::newRow("late answer") << QStringLiteral("sleep 0.3; cat '%1'").arg(json) << 10000
                                     << QStringList{"SanDisk Ultra (15.9 GB) /dev/sdb",
                                                    "Samsung Flash Drive FIT (64.0 GB) /dev/sdc",
                                                    "Removable disk (31.9 GB) /dev/mmcblk0"}
                                     << QString();
        // An answer without drives is not a failure: the list says that none was found and the
        // status line does not complain. "No drive list" is kept for a lister that failed.
        QTest::newRow("no drive") << QStringLiteral("echo '{\"blockdevices\":[]}'") << 10000
                                  << QStringList{"No removable drive found"} << QString();
        QTest::newRow("fails") << QStringLiteral("echo 'no sysfs' >&2; exit 3") << 10000
                               << QStringList{"No drive list"} << QStringLiteral("The drives could not be listed: %1 ended with status 3. no sysfs");
        // exec replaces the shell with sleep, so stopping the child process stops the sleep as
        // well and leaves nothing running. The limit of 300 ms is reported as 0.3 s.
        QTest::newRow("stalls") << QStringLiteral("exec sleep 20") << 300 << QStringList{"No drive list"}
                                << QStringLiteral("The drives could not be listed: %1 gave no answer within 0.3 s.");
        // The reason comes from the system, so only the fixed start of the line is given.
        QTest::newRow("missing") << QString() << 10000 << QStringList{"No drive list"}
                                 << QStringLiteral("The drives could not be listed: ");
    }
    // Checks the dialog twice: right after listDrives returns, and again once the listing has
    // ended.
    void drivesListedWithoutWaiting()
    {
        QFETCH(QString, script);
        QFETCH(int, timeoutMs);
        QFETCH(QStringList, targets);
        QFETCH(QString, status);
        QTemporaryDir dir;
        const QString program = dir.filePath(QStringLiteral("lsblk"));
        // For an empty script no file is written, so the dialog is given a path where there is no
        // program.
        if (!script.isEmpty()) {
            QFile file(program);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("#!/bin/sh\n" + script.toUtf8() + "\n");
            file.close();
            // Without the execute permission the script could not be started and each row would
            // look like the "missing" one.
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        m_server.scriptReply("[]");
        DialogCreateNewImage dialog(listUrl());
        auto *target = dialog.findChild<QComboBox *>("targetCombo");
        dialog.listDrives(program, timeoutMs);
        // Back at once: the listing goes on without the window waiting for it.
        QVERIFY(dialog.isListingDrives());
        QCOMPARE(comboTexts(target), QStringList{"Looking for drives..."});
        // The list cannot be used while it shows the placeholder, so the placeholder cannot be
        // taken for a drive.
        QVERIFY(!target->isEnabled());
        // Runs the event loop until the listing ends. The 5 seconds are shorter than the 20 of the
        // stalled script, so that row passes only if the dialog's own limit of 300 ms takes
        // effect.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isListingDrives(), 5000);
        QCOMPARE(comboTexts(target), targets);
        // The rows expect either one line of explanation or three drives, so more than one entry
        // means that there is something to choose.
        QCOMPARE(target->isEnabled(), targets.size() > 1);
        const QString line = dialog.findChild<QLabel *>("statusLabel")->text();
        if (status.isEmpty())
            QVERIFY2(!line.contains(QStringLiteral("drives could not")), qPrintable(line));
        else
            QVERIFY2(line.startsWith(status.arg(program)), qPrintable(line));
    }

    // An empty name means that the address is refused.
    void fileNames_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "http://h/images/box-1.2.img.xz" << "box-1.2.img.xz";
        // The query is not part of the file name.
        QTest::newRow("https, query") << "https://h/a/b.img?x=1" << "b.img";
        // %2F is an encoded slash. The last part of the address looks like one name, but decoded
        // it becomes ../../etc/passwd and would lead out of the download folder.
        QTest::newRow("encoded slash") << "http://h/a/..%2F..%2Fetc%2Fpasswd" << "";
        QTest::newRow("encoded backslash") << "http://h/a/..%5Cwin.ini" << "";
        QTest::newRow("dot dot") << "http://h/a/.." << "";
        QTest::newRow("hidden") << "http://h/a/.bashrc" << "";
        QTest::newRow("folder") << "http://h/a/" << "";
        // Windows reserves CON as a device name even with an extension.
        QTest::newRow("device name") << "http://h/a/CON.img" << "";
        QTest::newRow("colon") << "http://h/a/C:x.img" << "";
        // %0A decodes to a line break inside the name.
        QTest::newRow("control") << "http://h/a/x%0Ay.img" << "";
        QTest::newRow("ftp") << "ftp://h/a/x.img" << "";
        QTest::newRow("file") << "file:///tmp/x.img" << "";
        QTest::newRow("no host") << "http:///x.img" << "";
    }
    void fileNames()
    {
        QFETCH(QString, url);
        QFETCH(QString, name);
        QCOMPARE(DialogCreateNewImage::downloadFileName(QUrl(url)), name);
    }

    // The reply mixes two machines with stable and beta versions, and the test then changes the
    // choice of machine and of kind. The version list has to follow both.
    void imageListFillsMachinesAndVersions()
    {
        DialogCreateNewImage *dialog = openWithList(QJsonArray{
            image("box", "1.0", "stable"), image("box", "1.1-beta", "beta"), image("box", "1.1", "stable"),
            image("alpha", "0.9", "beta"), image("alpha", "1.0", "stable")});
        auto *machines = dialog->findChild<QComboBox *>("machineCombo");
        auto *versions = dialog->findChild<QComboBox *>("versionCombo");
        // The machines are sorted by name although box came first in the reply, and box is the one
        // selected.
        QCOMPARE(comboTexts(machines), (QStringList{"alpha", "box"}));
        QCOMPARE(machines->currentText(), QStringLiteral("box"));
        QCOMPARE(comboTexts(versions), (QStringList{"1.0", "1.1"}));
        QCOMPARE(versions->currentText(), QStringLiteral("1.1"));
        // radioButton adds the beta versions and radioButton_2 goes back to stable ones only. With
        // both kinds shown, the versions keep the order of the reply.
        dialog->findChild<QRadioButton *>("radioButton")->click();
        QCOMPARE(comboTexts(versions), (QStringList{"1.0", "1.1-beta", "1.1"}));
        // Index 0 is alpha. The beta choice stays in force when the machine changes, so 0.9 is
        // listed as well.
        machines->setCurrentIndex(0);
        QCOMPARE(comboTexts(versions), (QStringList{"0.9", "1.0"}));
        dialog->findChild<QRadioButton *>("radioButton_2")->click();
        QCOMPARE(comboTexts(versions), (QStringList{"1.0"}));
        // The recorded path includes the query, so this also shows that the dialog asks for the
        // address it was given.
        QCOMPARE(m_server.requests().first().method, QStringLiteral("GET"));
        QCOMPARE(m_server.requests().first().path, QStringLiteral("/update?versions=all"));
        delete dialog;

        // A machine without a stable image shows no version while stable is chosen.
        dialog = openWithList(QJsonArray{image("only-beta", "2.0", "beta")});
        QCOMPARE(dialog->findChild<QComboBox *>("versionCombo")->count(), 0);
        delete dialog;
    }

    // An object in place of the array still ends the loading with the signal, and both lists stay
    // empty.
    void listThatIsNoArray()
    {
        m_server.scriptReply(R"({"machine":"box"})");
        DialogCreateNewImage dialog(listUrl());
        QSignalSpy loaded(&dialog, &DialogCreateNewImage::imageListLoaded);
        QVERIFY(loaded.wait(10000));
        QCOMPARE(dialog.findChild<QComboBox *>("machineCombo")->count(), 0);
        QCOMPARE(dialog.findChild<QComboBox *>("versionCombo")->count(), 0);
    }

    // Follows one dialog through three downloads to the same name: a new file, a refused overwrite
    // and an accepted one.
    void downloadWritesTheImage()
    {
        const QByteArray data = payload(300000);
        DialogCreateNewImage *dialog = openWithList(QJsonArray{image("box", "1.0", "stable", "/img/box-1.0.img")});
        auto *label = dialog->findChild<QLabel *>("imageFilenameLabel");
        // The list reply was used up in openWithList, so this one answers the request for the
        // image. Raw bytes cannot be put in a JSON string, hence the base64 form.
        m_server.script(QJsonObject{{"status", 200}, {"body_b64", QString::fromLatin1(data.toBase64())},
                                    {"headers", QJsonObject{{"Content-Type", "application/octet-stream"}}}});
        QCOMPARE(download(dialog), true);
        const QString target = m_downloads->filePath("box-1.0.img");
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), data);
        QCOMPARE(label->text(), target);
        QVERIFY(dialog->findChild<QPushButton *>("writeButton")->isEnabled());
        QVERIFY(dialog->findChild<QPushButton *>("downloadButton")->isEnabled());
        QCOMPARE(dialog->findChild<QLabel *>("statusLabel")->text(), QStringLiteral("Downloaded %1.").arg(target));
        // Only the finished image may be in the folder.
        QCOMPARE(QDir(m_downloads->path()).entryList(QDir::Files), QStringList{"box-1.0.img"});
        QVERIFY(messageTexts().isEmpty());

        // Same name again: asked first; No leaves the file and asks nothing of the server.
        const int before = m_server.requests().size();
        // The answer has to be queued before the click, because the question is asked while the
        // click is being handled.
        UiPrompt::queueButton(QMessageBox::No);
        dialog->findChild<QPushButton *>("downloadButton")->click();
        QCOMPARE(messageTexts(), QStringList{QStringLiteral("There already exists a file called %1 in the current "
                                                            "directory. Overwrite?").arg(target)});
        QCOMPARE(UiPrompt::lastRecord().title, QStringLiteral("Image download"));
        QVERIFY(!dialog->isDownloading());
        // Gives a request sent by mistake time to reach the server before the count is compared.
        QTest::qWait(100);
        QCOMPARE(m_server.requests().size(), before);

        // Yes: replaced.
        UiPrompt::reset();
        UiPrompt::queueButton(QMessageBox::Yes);
        // The new body is shorter than the old file, so leftovers of the old data would show in
        // the comparison.
        m_server.script(QJsonObject{{"status", 200}, {"body", "new image"}});
        QCOMPARE(download(dialog), true);
        QFile again(target);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), QByteArray("new image"));
        delete dialog;
    }

    // A failed download is told apart from a finished one, and leaves nothing behind.
    void failedDownloads_data()
    {
        // Each row is the reply the server gives to the request for the image. The two redirects
        // point away from http and https and have to fail like the other rows.
        QTest::addColumn<QJsonObject>("answer");
        QTest::newRow("not found") << QJsonObject{{"status", 404}, {"body", "no such image"}};
        QTest::newRow("dropped") << QJsonObject{{"close", true}};
        QTest::newRow("redirect to a file")
            << QJsonObject{{"status", 302}, {"headers", QJsonObject{{"Location", "file:///etc/passwd"}}}};
        QTest::newRow("redirect to ftp")
            << QJsonObject{{"status", 302}, {"headers", QJsonObject{{"Location", "ftp://127.0.0.1/x.img"}}}};
    }
    void failedDownloads()
    {
        QFETCH(QJsonObject, answer);
        DialogCreateNewImage *dialog = openWithList(QJsonArray{image("box", "1.0", "stable", "/img/box-1.0.img")});
        m_server.script(answer);
        m_server.script(answer); // Qt sends a GET again once when the connection drops
        const QString target = m_downloads->filePath("box-1.0.img");
        // Announces the error message before the download causes it. The reason in the middle
        // differs from row to row, so the checks below compare the start and the end of the text.
        ScriptedPrompts::expect(QStringLiteral("The download of %1 failed: ").arg(target));
        QCOMPARE(download(dialog), false);
        QCOMPARE(messageTexts().size(), 1);
        QVERIFY2(messageTexts().first().startsWith(QStringLiteral("The download of %1 failed: ").arg(target)),
                 qPrintable(messageTexts().first()));
        QVERIFY(messageTexts().first().endsWith(QStringLiteral("\nThe partial file was removed.")));
        QCOMPARE(UiPrompt::lastRecord().icon, QMessageBox::Critical);
        QCOMPARE(UiPrompt::lastRecord().title, QStringLiteral("Image download"));
        // Hidden files are included, so a partial file with a leading dot would be noticed as
        // well.
        QVERIFY(QDir(m_downloads->path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QCOMPARE(dialog->findChild<QLabel *>("statusLabel")->text(), QStringLiteral("Download failed: %1").arg(target));
        QVERIFY(dialog->findChild<QLabel *>("imageFilenameLabel")->text().isEmpty());
        // No image can be written after a failure, but the download can be tried again.
        QVERIFY(!dialog->findChild<QPushButton *>("writeButton")->isEnabled());
        QVERIFY(dialog->findChild<QPushButton *>("downloadButton")->isEnabled());
        delete dialog;
    }

    void failedDownloadKeepsTheOldFile()
    {
        const QString target = m_downloads->filePath("box-1.0.img");
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("previous image");
        old.close();
        DialogCreateNewImage *dialog = openWithList(QJsonArray{image("box", "1.0", "stable", "/img/box-1.0.img")});
        // The old file makes the dialog ask first. Yes allows it to be replaced, yet the old data
        // has to survive until a download has succeeded.
        UiPrompt::queueButton(QMessageBox::Yes);
        ScriptedPrompts::expect(QStringLiteral("The download of %1 failed: ").arg(target));
        m_server.script(QJsonObject{{"status", 500}, {"body", "broken"}});
        QCOMPARE(download(dialog), false);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("previous image"));
        QCOMPARE(QDir(m_downloads->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"box-1.0.img"});
        delete dialog;
    }

    void addressesRefused_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("message");
        QTest::newRow("ftp") << "ftp://127.0.0.1/box.img" << "Only http and https addresses can be downloaded: ftp://127.0.0.1/box.img";
        QTest::newRow("file") << "file:///etc/passwd" << "Only http and https addresses can be downloaded: file:///etc/passwd";
        // The address is shown in its encoded form, as it stood in the list.
        QTest::newRow("traversal") << "http://127.0.0.1/x/..%2F..%2Fbashrc"
                                   << "The address http://127.0.0.1/x/..%2F..%2Fbashrc does not end with a usable file name.";
        QTest::newRow("no name") << "http://127.0.0.1/images/" << "The address http://127.0.0.1/images/ does not end with a usable file name.";
    }
    void addressesRefused()
    {
        QFETCH(QString, url);
        QFETCH(QString, message);
        QJsonObject entry = image("box", "1.0", "stable");
        // image() builds an address on the test server; this replaces it with the one to be
        // refused.
        entry.insert("url", url);
        DialogCreateNewImage *dialog = openWithList(QJsonArray{entry});
        // The list itself has already been requested, so the comparison is with this count and not
        // with zero.
        const int before = m_server.requests().size();
        ScriptedPrompts::expect(message);
        dialog->findChild<QPushButton *>("downloadButton")->click();
        QCOMPARE(messageTexts().join("|"), message);
        QVERIFY(!dialog->isDownloading());
        QTest::qWait(50);
        QCOMPARE(m_server.requests().size(), before);
        QVERIFY(QDir(m_downloads->path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        delete dialog;
    }

    void unwritableDownloadFolder()
    {
        DialogCreateNewImage *dialog = openWithList(QJsonArray{image("box", "1.0", "stable", "/img/box.img")});
        // Replaces the folder set in openWithList by one that does not exist, so opening the file
        // for writing fails.
        dialog->setDownloadFolder(m_downloads->filePath("missing"));
        ScriptedPrompts::expect(QStringLiteral("Unable to save the file %1: ").arg(m_downloads->filePath("missing/box.img")));
        dialog->findChild<QPushButton *>("downloadButton")->click();
        QCOMPARE(messageTexts().size(), 1);
        QVERIFY(messageTexts().first().startsWith(
            QStringLiteral("Unable to save the file %1: ").arg(m_downloads->filePath("missing/box.img"))));
        // A file that cannot be opened is reported as information, whereas a broken transfer is
        // shown as a critical error.
        QCOMPARE(UiPrompt::lastRecord().icon, QMessageBox::Information);
        QVERIFY(!dialog->isDownloading());
        delete dialog;
    }

    // Saves a picture beside the test program for a person to look at; it is not compared with
    // anything. The window has to be on screen before it is grabbed.
    void screenshot()
    {
        DialogCreateNewImage *dialog = openWithList(QJsonArray{image("box", "1.0", "stable"), image("box", "1.1", "stable")});
        dialog->setDrives(DriveList::parseLsblk(fixture("laptop-usb-sd.json")));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QVERIFY(dialog->grab().save(QCoreApplication::applicationDirPath() + "/dialogcreatenewimage.png"));
        delete dialog;
    }

    void selectImageFile()
    {
        m_server.scriptReply("[]");
        DialogCreateNewImage dialog(listUrl());
        auto *label = dialog.findChild<QLabel *>("imageFilenameLabel");
        auto *write = dialog.findChild<QPushButton *>("writeButton");
        QVERIFY(!write->isEnabled());
        // Stands for the user's choice in the file chooser, whose title is recorded as the text of
        // the prompt.
        UiPrompt::queuePath(QStringLiteral("/images/box.img"));
        dialog.findChild<QPushButton *>("selectImageButton")->click();
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("Open Havrel Image"));
        QCOMPARE(label->text(), QStringLiteral("/images/box.img"));
        UiPrompt::queueCancel();
        dialog.findChild<QPushButton *>("selectImageButton")->click();
        QVERIFY(label->text().isEmpty());
        QVERIFY(write->isEnabled());
        write->click(); // does nothing
        // The two records are the two file choosers, so the click on writeButton has opened no
        // prompt.
        QCOMPARE(UiPrompt::history().size(), 2);
    }

private:
    // The port is known only once the server has started, so the address is built on each call.
    QUrl listUrl() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/update?versions=all").arg(m_server.httpPort())); }

    QJsonObject image(const QString &machine, const QString &version, const QString &type,
                      const QString &path = QStringLiteral("/img/x.img")) const
    {
        return QJsonObject{{"machine", machine}, {"version", version}, {"type", type},
                           {"url", QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.httpPort()).arg(path)}};
    }

    // Creates a dialog with this image list and waits until it is loaded. The caller owns the
    // dialog and has to delete it. If the list does not arrive within 10 seconds there is only a
    // warning, and the dialog is returned all the same.
    DialogCreateNewImage *openWithList(const QJsonArray &list)
    {
        m_server.scriptReply(QJsonDocument(list).toJson(QJsonDocument::Compact));
        auto *dialog = new DialogCreateNewImage(listUrl());
        dialog->setDownloadFolder(m_downloads->path());
        QSignalSpy loaded(dialog, &DialogCreateNewImage::imageListLoaded);
        if (!loaded.wait(10000))
            qWarning("image list not loaded");
        return dialog;
    }

    // Makes the same bytes on each run, beginning with 7, 138 and 13 (269 & 255). The factor 131
    // is odd, so each byte value appears once in every 256 bytes, zeros and line breaks included.
    static QByteArray payload(int size)
    {
        QByteArray data(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            data[i] = char((i * 131 + 7) & 0xff);
        return data;
    }

    // Starts the download and waits for its end; its outcome.
    bool download(DialogCreateNewImage *dialog)
    {
        // The spy is set up before the click so that an early end of the download is not missed.
        QSignalSpy finished(dialog, &DialogCreateNewImage::downloadFinished);
        dialog->findChild<QPushButton *>("downloadButton")->click();
        // A download that was refused or declined does not start and would send no signal, so
        // waiting for one would only cost time. The result is false, as for a failed download.
        if (!dialog->isDownloading())
            return false;
        if (!dialog->findChild<QLabel *>("statusLabel")->text().startsWith(QStringLiteral("Downloading ")))
            return false;
        if (!finished.wait(15000))
            return false;
        // The first argument of the signal tells whether the download succeeded.
        return finished.first().first().toBool();
    }

    ApiTestServer m_server;
    std::unique_ptr<QTemporaryDir> m_downloads;
};

// The dialog is a widget, so a full GUI application is needed here.
QTEST_MAIN(TestDialogCreateNewImage)
#include "tst_dialogcreatenewimage.moc"

/*
 * Tests the record that tracks which project, if any, the temporary folder holds, and the rules
 * for filling, protecting and emptying that folder. The path runs from a zip built by the fixture
 * helper, through openArchive, to the files on disk and the record's state, and the tests check
 * both ends. A record moves between Free, FreshBackup and Occupied as archives are opened,
 * downloads marked and other projects opened. Further tests set the state directly and check the
 * answers derived from it, without going through an archive.
 */
#include "app/tempproject.h"
#include "zipfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using BackupArchive::Contents;
using BackupArchive::TempProject;

namespace {

// The smallest pair the tests use as a valid project. Both texts are written into archives and
// later compared byte for byte with the extracted files, trailing newline included.
const char *const ioText = "<havrel:ioconfig xmlns:havrel=\"http://www.havrel.io/\">"
                           "<havrel:home/></havrel:ioconfig>\n";
const char *const rulesText = "<havrel:rules xmlns:havrel=\"http://www.havrel.io/\"/>\n";

// A file that cannot be opened gives an empty array, the same as an empty file, so a comparison
// with non-empty text also proves that the file exists.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Hidden entries are included so that a leftover dot file would show, and sorting by name lets the
// result be compared with a literal list.
QStringList listing(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

} // namespace

// The slots share only m_work and m_count. Each builds the records and target folders it needs, so
// none depends on the state another has left.
class TestTempProject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void openArchiveWritesOnlyProjectFiles();
    void refusedArchiveTouchesNothing();
    void failedWrite();
    void secondFileFailsBothOrNeither();
    void lifecycle();
    void saveIntoTemporaryFolderRefusedInEveryState_data();
    void saveIntoTemporaryFolderRefusedInEveryState();
    void stateFor();
    void stateCheck_data();
    void stateCheck();
    void folderCreation();

private:
    // The folder is put directly before each file name, so it must end with a slash or be empty:
    // "proj/" gives "proj/io.xml", while "" puts the files at the root of the archive.
    QString zip(const QString &folder, const QString &io, const QString &rules,
                bool withExtras = false);
    // Holds the built archives apart from the folders under test, so that listings of those
    // folders show only what the record wrote.
    QTemporaryDir m_work;
    int m_count = 0;
};

void TestTempProject::initTestCase()
{
    // A failure here makes Qt Test skip the other slots, so a missing interpreter is reported once
    // with its reason.
    QVERIFY2(QFileInfo::exists("/usr/bin/python3"), "/usr/bin/python3 is needed for the zip fixtures");
    QVERIFY(m_work.isValid());
}

QString TestTempProject::zip(const QString &folder, const QString &io, const QString &rules,
                             bool withExtras)
{
    QJsonArray entries{ZipFixture::file(folder + "io.xml", io),
                       ZipFixture::file(folder + "rules.xml", rules)};
    if (withExtras) {
        // None of these three may be extracted. The local_config.xml entry is still reported
        // through Contents, and the "._io.xml" entry would be mistaken for the project file by a
        // match on the end of the name.
        entries.append(ZipFixture::file(folder + "local_config.xml", "<secret/>"));
        entries.append(ZipFixture::file(folder + "notes.txt", "x"));
        entries.append(ZipFixture::file("__MACOSX/" + folder + "._io.xml", "x"));
    }
    // The counter gives each archive its own name, b0.zip, b1.zip and so on, so one test can hold
    // several at once.
    const QString path = m_work.filePath(QString("b%1.zip").arg(m_count++));
    const QString error = ZipFixture::make(path, entries);
    // QVERIFY returns without a value and so cannot be used in a function that returns a string;
    // qFatal stops the run instead.
    if (!error.isEmpty())
        qFatal("%s", qPrintable(error));
    return path;
}

void TestTempProject::openArchiveWritesOnlyProjectFiles()
{
    QTemporaryDir temp;
    TempProject record(temp.path());
    Contents contents;
    QString error;
    QVERIFY2(record.openArchive(zip("proj/", ioText, rulesText, true), contents, error),
             qPrintable(error));
    QVERIFY(contents.hasLocalConfig);
    QCOMPARE(record.state, int(TempProject::FreshBackup));
    QCOMPARE(record.path, temp.path());
    QCOMPARE(listing(temp.path()), QStringList({"io.xml", "rules.xml"}));
    QCOMPARE(readFile(temp.filePath("io.xml")), QByteArray(ioText));

    // A second backup replaces both files and stays fresh.
    const QString io2 = QString(ioText).replace("<havrel:home/>", "<havrel:home format=\"2\"/>");
    QVERIFY(record.openArchive(zip("", io2, rulesText), contents, error));
    QCOMPARE(record.state, int(TempProject::FreshBackup));
    QCOMPARE(readFile(temp.filePath("io.xml")), io2.toUtf8());
    QCOMPARE(listing(temp.path()), QStringList({"io.xml", "rules.xml"}));
}

void TestTempProject::refusedArchiveTouchesNothing()
{
    QTemporaryDir temp;
    TempProject record(temp.path());
    Contents contents;
    QString error;
    // The entries are named "../io.xml" and "../rules.xml", which would land in the parent of the
    // target folder if the names were followed.
    QVERIFY(!record.openArchive(zip("../", ioText, rulesText), contents, error));
    QVERIFY(!record.openArchive(zip("", "<wrong/>", rulesText), contents, error));
    QCOMPARE(error, QString("io.xml in this archive is not a valid Havrel project file."));
    QCOMPARE(record.state, int(TempProject::Free));
    QVERIFY(listing(temp.path()).isEmpty());
    // Nothing lands beside the temporary folder either.
    QCOMPARE(listing(QFileInfo(temp.path()).absolutePath()).filter("io.xml"), QStringList());
}

void TestTempProject::failedWrite()
{
    QTemporaryDir temp;
    TempProject record(temp.path());
    Contents contents;
    QString error;
    QVERIFY(record.openArchive(zip("", ioText, rulesText), contents, error));
    const QString gone = temp.filePath("gone");
    // This overload takes the target folder separately from the record's own. "gone" is never
    // created, so opening io.xml, the first file written, fails.
    QVERIFY(!record.openArchive(zip("", ioText, rulesText), gone, contents, error));
    QVERIFY2(error.startsWith(QString("The project could not be written to %1.\n\nCannot open %1/io.xml").arg(gone)),
             qPrintable(error));
    // The failed write costs the record its fresh state but not its path: it goes from FreshBackup
    // to Occupied. The record below, which held nothing, stays Free after the same failure.
    QCOMPARE(record.state, int(TempProject::Occupied));
    QCOMPARE(record.path, temp.path());

    TempProject freeRecord(temp.path());
    QVERIFY(!freeRecord.openArchive(zip("", ioText, rulesText), gone, contents, error));
    QCOMPARE(freeRecord.state, int(TempProject::Free));
}

// rules.xml cannot be written whole (a file-size limit stands in for a full disk):
// the temporary folder holds no mixed pair, and the message says why.
void TestTempProject::secondFileFailsBothOrNeither()
{
    QTemporaryDir temp;
    TempProject record(temp.path());
    Contents contents;
    QString error;
    // The padding takes rules.xml past the 2048-byte limit set below, while io.xml, at under 100
    // bytes, fits. The first file therefore succeeds and the second fails.
    const QString bigRules = QString(rulesText) + QString(4000, ' ');
    // Built before the limit is lowered, because the limit holds for the whole process and is
    // inherited by its children.
    const QString archive = zip("", ioText, bigRules);

    struct rlimit previous;
    getrlimit(RLIMIT_FSIZE, &previous);
    // By default SIGXFSZ ends the process. Once it is ignored, a write beyond the limit returns an
    // error that the code under test can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = previous;
    // Only the soft limit is lowered. With the hard limit unchanged, the earlier value can be put
    // back without privileges.
    small.rlim_cur = 2048;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool opened = record.openArchive(archive, contents, error);
    // Limit and handler are restored before the checks, since a failing check returns at once and
    // would leave both in force for later tests.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!opened);
    QVERIFY2(error.startsWith(QString("The project could not be written to %1.\n\nWriting %1/rules.xml failed: ")
                                  .arg(temp.path())),
             qPrintable(error));
    QVERIFY(listing(temp.path()).isEmpty());
    QCOMPARE(record.state, int(TempProject::Free));

    // Over an earlier backup: both of its files stay as they were.
    QVERIFY(record.openArchive(zip("", ioText, rulesText), contents, error));
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QVERIFY(!record.openArchive(archive, contents, error));
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);
    QCOMPARE(readFile(temp.filePath("io.xml")), QByteArray(ioText));
    QCOMPARE(readFile(temp.filePath("rules.xml")), QByteArray(rulesText));
    QCOMPARE(listing(temp.path()), QStringList({"io.xml", "rules.xml"}));
}

void TestTempProject::lifecycle()
{
    QTemporaryDir temp;
    QTemporaryDir other;
    TempProject record(temp.path());
    Contents contents;
    QString error;

    // Opening the temporary folder itself while free occupies it.
    record.projectOpened(temp.path());
    QCOMPARE(record.state, int(TempProject::Occupied));
    // The same folder in another spelling must be recognised; taken for a different folder, it
    // would release the record.
    record.projectOpened(temp.path() + "/.");
    QCOMPARE(record.state, int(TempProject::Occupied));

    // A backup opened over an Occupied record makes it fresh again, and opening the temporary
    // folder as a project afterwards keeps it fresh.
    QVERIFY(record.openArchive(zip("", ioText, rulesText), contents, error));
    record.projectOpened(temp.path());
    QCOMPARE(record.state, int(TempProject::FreshBackup));
    // Another folder: the copies go, the record is free.
    record.projectOpened(other.path());
    QCOMPARE(record.state, int(TempProject::Free));
    QVERIFY(listing(temp.path()).isEmpty());

    // A download is a fresh backup too; a new project removes it.
    QFile f(temp.filePath("io.xml"));
    // Creates an empty io.xml in place of a downloaded one; markDownloaded itself is told only the
    // folder.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    record.markDownloaded(temp.path());
    QCOMPARE(record.state, int(TempProject::FreshBackup));
    record.removeFiles();
    QCOMPARE(record.state, int(TempProject::Free));
    QVERIFY(!QFile::exists(temp.filePath("io.xml")));

    // Free: nothing is removed.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    // With the record Free, neither call may delete the io.xml just recreated, because the record
    // does not count it as its own copy.
    record.removeFiles();
    record.projectOpened(other.path());
    QVERIFY(QFile::exists(temp.filePath("io.xml")));
}

void TestTempProject::saveIntoTemporaryFolderRefusedInEveryState_data()
{
    QTest::addColumn<int>("state");
    QTest::newRow("free") << int(TempProject::Free);
    QTest::newRow("fresh") << int(TempProject::FreshBackup);
    QTest::newRow("occupied") << int(TempProject::Occupied);
}

void TestTempProject::saveIntoTemporaryFolderRefusedInEveryState()
{
    QFETCH(int, state);
    QTemporaryDir temp;
    QTemporaryDir download;
    TempProject record(temp.path());
    record.state = state;
    // The answer for the temporary folder does not depend on the record's state: even a Free
    // record reports it as Occupied.
    QCOMPARE(record.stateFor(temp.path()), int(TempProject::Occupied));
    // The path leaves the folder and comes back into it, so a plain comparison of strings would
    // miss the match.
    QCOMPARE(record.stateFor(temp.path() + "/../" + QFileInfo(temp.path()).fileName()),
             int(TempProject::Occupied));
    QVERIFY(record.isTemporaryFolder(temp.path()));
    // Even after a download recorded elsewhere, the temporary folder stays refused.
    record.markDownloaded(download.path());
    // markDownloaded has set the state to FreshBackup, so the state of this row is put back before
    // asking again.
    record.state = state;
    QCOMPARE(record.stateFor(temp.path()), int(TempProject::Occupied));
    QCOMPARE(TempProject::refusalText(),
             QString("This folder is temporary: it is deleted when the installer closes. Choose "
                     "another folder."));
}

void TestTempProject::stateFor()
{
    QTemporaryDir temp;
    QTemporaryDir other;
    TempProject record(temp.path());
    // An empty path asks about no particular folder: the answer is 0 while the record is Free and
    // 1 when it is FreshBackup or Occupied. An unrelated folder gives 0 even while a backup is
    // held.
    QCOMPARE(record.stateFor(QString()), 0);
    QCOMPARE(record.stateFor(other.path()), 0);
    record.state = TempProject::FreshBackup;
    QCOMPARE(record.stateFor(QString()), 1);
    QCOMPARE(record.stateFor(other.path()), 0);
    record.state = TempProject::Occupied;
    QCOMPARE(record.stateFor(QString()), 1);

    // Without a known folder the record still protects the folder it holds.
    TempProject bare;
    QCOMPARE(bare.stateFor(temp.path()), 0);
    // This record was built without a folder, so it learns the path here; the same question gives
    // 0 before the call and 2 after it.
    bare.markDownloaded(temp.path());
    QCOMPARE(bare.stateFor(temp.path()), 2);
    QCOMPARE(bare.stateFor(QString()), 1);
}

void TestTempProject::stateCheck_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("invalid");
    QTest::addColumn<bool>("sendAsIs");
    // Only a fresh backup that is neither modified nor invalid may be sent as it is. Each of the
    // other rows breaks one of these conditions.
    QTest::newRow("fresh") << 1 << false << false << true;
    QTest::newRow("fresh modified") << 1 << true << false << false;
    QTest::newRow("fresh invalid") << 1 << false << true << false;
    QTest::newRow("free") << 0 << false << false << false;
    QTest::newRow("occupied") << 2 << false << false << false;
}

void TestTempProject::stateCheck()
{
    QFETCH(int, state);
    QFETCH(bool, modified);
    QFETCH(bool, invalid);
    TempProject record;
    record.state = state;
    QTEST(record.stateCheck(modified, invalid), "sendAsIs");
}

void TestTempProject::folderCreation()
{
    QTemporaryDir base;
    // Number 0 is taken in advance, so createFolder has to move on to havrel_installer_1.
    QVERIFY(QDir(base.path()).mkdir("havrel_installer_0"));
    const QString folder = TempProject::createFolder(base.path());
    QCOMPARE(QFileInfo(folder).fileName(), QString("havrel_installer_1"));
    QVERIFY(QFileInfo(folder).isDir());
    // These three names do not keep removeFolder from deleting the folder, unlike mine.txt below,
    // which must survive together with its folder.
    for (const char *name : {"io.xml", "rules.xml", "local_config.xml"}) {
        QFile f(folder + "/" + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    TempProject::removeFolder(folder);
    QVERIFY(!QFileInfo::exists(folder));

    // A folder holding other files stays.
    const QString kept = TempProject::createFolder(base.path());
    QFile f(kept + "/mine.txt");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    TempProject::removeFolder(kept);
    QVERIFY(QFileInfo::exists(kept + "/mine.txt"));
}

QTEST_GUILESS_MAIN(TestTempProject)
#include "tst_tempproject.moc"

/*
 * Checks how a backup zip is read and how a project is written to a folder, including the wording
 * of the refusals. Archives are mostly built from JSON entry lists: a row's text goes through
 * parseEntries, makeZip turns it into a numbered file in a shared temporary folder, and
 * readArchive is then called on that file. Encrypted archives are written with libarchive instead,
 * and damaged ones are made by changing the bytes of a good zip. The path and XML helpers are also
 * tested directly, without an archive. Refusal texts are mostly compared whole, so a change of
 * wording in the reader has to be made here too.
 */
#include "app/backuparchive.h"
#include "zipfixture.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <archive.h>
#include <archive_entry.h>

using namespace BackupArchive;

namespace {

// Must keep the root and child that the "io" row of xmlRoot_data asks for. sizeLimits also
// searches this text for the exact room element and swaps it for blanks; if the element were
// spelled differently here, nothing would be replaced and that file would stay small.
const char *const ioText = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<havrel:ioconfig xmlns:havrel=\"http://www.havrel.io/\">"
                           "<havrel:home format=\"2\"><havrel:room name=\"A\"/></havrel:home>"
                           "</havrel:ioconfig>\n";
const char *const rulesText = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<havrel:rules xmlns:havrel=\"http://www.havrel.io/\">"
                              "<havrel:rule name=\"r\"/></havrel:rules>\n";

// Turns a row's JSON into the entry list for makeZip. Text that is not valid JSON gives an empty
// array rather than an error, so a typo in a row builds an archive without entries, and
// readArchive then reports both project files as missing.
QJsonArray parseEntries(const QByteArray &json)
{
    QJsonArray entries = QJsonDocument::fromJson(json).array();
    // "IO" and "RULES" stand for valid project files.
    for (int i = 0; i < entries.size(); ++i) {
        // toObject() returns a copy, so the changed entry has to be stored back into the array at
        // the end of the loop.
        QJsonObject e = entries.at(i).toObject();
        if (e.value("text") == "IO")
            e.insert("text", QString::fromUtf8(ioText));
        else if (e.value("text") == "RULES")
            e.insert("text", QString::fromUtf8(rulesText));
        entries[i] = e;
    }
    return entries;
}

// The path is expected in the form the reader reports it, which can differ from the name given to
// the fixture: "../" is reported as ".." and backslashes come out as slashes.
QString outside(const QString &path)
{
    return QString("This archive is refused: it has a path outside its own folder (%1).").arg(path);
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot with a matching _data
// function runs once for each row of it, and initTestCase runs before the rest.
class TestBackupArchive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readArchive_data();
    void readArchive();
    void sizeLimits();
    void entryLimit();
    void notAZip();
    void bombAndDamage_data();
    void bombAndDamage();
    void unicodeFolder();
    void unsafePath_data();
    void unsafePath();
    void splitEntryPath_data();
    void splitEntryPath();
    void xmlRoot_data();
    void xmlRoot();
    void writeProjectFailure();
    void encryptedEntries_data();
    void encryptedEntries();
    void mangledBytes_data();
    void mangledBytes();

private:
    QString makeZip(const QJsonArray &entries, const QJsonObject &options = QJsonObject());
    // Removed with its contents when the test object is destroyed. Several tests share it, so the
    // files they write by hand carry names that makeZip does not produce.
    QTemporaryDir m_dir;
    // Numbers the archives a0.zip, a1.zip and so on, so that one test cannot pick up the archive
    // of another.
    int m_count = 0;
};

void TestBackupArchive::initTestCase()
{
    // A failed check in initTestCase keeps the test functions from running, so a machine without
    // the interpreter reports this one cause.
    QVERIFY2(QFileInfo::exists("/usr/bin/python3"), "/usr/bin/python3 is needed for the zip fixtures");
    QVERIFY(m_dir.isValid());
}

// Builds an archive and returns its path; an empty string from ZipFixture::make means success. A
// failure ends the whole run through qFatal, because QVERIFY returns without a value and cannot be
// used in a function that returns a QString.
QString TestBackupArchive::makeZip(const QJsonArray &entries, const QJsonObject &options)
{
    const QString path = m_dir.filePath(QString("a%1.zip").arg(m_count++));
    const QString error = ZipFixture::make(path, entries, options);
    if (!error.isEmpty())
        qFatal("%s", qPrintable(error));
    return path;
}

// An empty error column means the archive must be accepted. localConfig is compared only for
// accepted rows, so its value in a refused row has no effect.
void TestBackupArchive::readArchive_data()
{
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("localConfig");

    QTest::newRow("in a folder")
        << QByteArray(R"([{"name":"proj/"},{"name":"proj/io.xml","text":"IO","deflate":true},
                          {"name":"proj/rules.xml","text":"RULES"}])")
        << QString() << false;
    QTest::newRow("at the root")
        << QByteArray(R"([{"name":"io.xml","text":"IO"},{"name":"rules.xml","text":"RULES"}])")
        << QString() << false;
    // Besides the project files, the reader only notes that local_config.xml is there: its text is
    // not XML and the archive still passes. The copies in p/sub and under __MACOSX must not count
    // as a second io.xml or rules.xml, otherwise this row would end in the "twice" message.
    QTest::newRow("local config and others ignored")
        << QByteArray(R"([{"name":"p/io.xml","text":"IO"},{"name":"p/rules.xml","text":"RULES"},
                          {"name":"p/local_config.xml","text":"not even xml"},
                          {"name":"p/readme.txt","text":"x"},{"name":"p/.DS_Store","text":"x"},
                          {"name":"__MACOSX/p/._io.xml","text":"x"},{"name":"__MACOSX/._io.xml","text":"x"},
                          {"name":"p/sub/io.xml","text":"x"},{"name":"p/sub/deeper/rules.xml","text":"x"}])")
        << QString() << true;
    // Both names come down to the folder p once the "." and the empty part are dropped; compared
    // as written they would look like two folders.
    QTest::newRow("dot parts dropped")
        << QByteArray(R"([{"name":"./p/io.xml","text":"IO"},{"name":"p//rules.xml","text":"RULES"}])")
        << QString() << false;
    // The root counts as a folder of its own, so a file there and one in proj are two places.
    QTest::newRow("two folders")
        << QByteArray(R"([{"name":"io.xml","text":"IO"},{"name":"proj/rules.xml","text":"RULES"}])")
        << QString("This archive holds two project folders: there is no telling which one to open.")
        << false;
    // local_config.xml takes part in the one-folder rule even though its contents are not checked.
    // An unrelated file in another folder does not, as unicodeFolder shows with Autre/readme.txt.
    QTest::newRow("local config in another folder")
        << QByteArray(R"([{"name":"proj/io.xml","text":"IO"},{"name":"proj/rules.xml","text":"RULES"},
                          {"name":"other/local_config.xml","text":"x"}])")
        << QString("This archive holds two project folders: there is no telling which one to open.")
        << false;
    // Three complaints would fit here: two folders, io.xml twice and no rules.xml. The duplicate
    // is the one that must be reported.
    QTest::newRow("twice in two folders")
        << QByteArray(R"([{"name":"a/io.xml","text":"IO"},{"name":"b/io.xml","text":"IO"}])")
        << QString("This archive holds io.xml twice: there is no telling which one to open.") << false;
    QTest::newRow("same name twice")
        << QByteArray(R"([{"name":"p/io.xml","text":"IO"},{"name":"p/rules.xml","text":"RULES"},
                          {"name":"p/rules.xml","text":"RULES"}])")
        << QString("This archive holds rules.xml twice: there is no telling which one to open.")
        << false;
    // The deeper rules.xml is passed over before folders are compared, so the answer is a missing
    // file and not two project folders.
    QTest::newRow("deeper file ignored")
        << QByteArray(R"([{"name":"proj/io.xml","text":"IO"},{"name":"proj/sub/rules.xml","text":"RULES"}])")
        << QString("This archive is not a Havrel backup: rules.xml is missing.") << false;
    QTest::newRow("case matters")
        << QByteArray(R"([{"name":"IO.XML","text":"IO"},{"name":"rules.xml","text":"RULES"}])")
        << QString("This archive is not a Havrel backup: io.xml is missing.") << false;
    QTest::newRow("both missing")
        << QByteArray(R"([{"name":"proj/readme.txt","text":"x"}])")
        << QString("This archive is not a Havrel backup: io.xml, rules.xml is missing.") << false;
    QTest::newRow("empty archive") << QByteArray("[]")
        << QString("This archive is not a Havrel backup: io.xml, rules.xml is missing.") << false;
    QTest::newRow("parent path")
        << QByteArray(R"([{"name":"../io.xml","text":"IO"},{"name":"rules.xml","text":"RULES"}])")
        << outside("../io.xml") << false;
    QTest::newRow("absolute path")
        << QByteArray(R"([{"name":"/io.xml","text":"IO"},{"name":"rules.xml","text":"RULES"}])")
        << outside("/io.xml") << false;
    QTest::newRow("drive letter")
        << QByteArray(R"([{"name":"C:/io.xml","text":"IO"},{"name":"rules.xml","text":"RULES"}])")
        << outside("C:/io.xml") << false;
    // In the raw string the doubled backslash is a JSON escape, so the entry name holds single
    // ones.
    QTest::newRow("backslashes")
        << QByteArray(R"([{"name":"proj\\..\\io.xml","text":"IO"},{"name":"rules.xml","text":"RULES"}])")
        << outside("proj/../io.xml") << false; // the zip reader turns them into slashes
    // The path rule covers entries that would otherwise be ignored, and it still applies after
    // both project files have been seen.
    QTest::newRow("ignored file escaping")
        << QByteArray(R"([{"name":"io.xml","text":"IO"},{"name":"rules.xml","text":"RULES"},
                          {"name":"x/../../evil.sh","text":"x"}])")
        << outside("x/../../evil.sh") << false;
    QTest::newRow("folder entry ..")
        << QByteArray(R"([{"name":"io.xml","text":"IO"},{"name":"rules.xml","text":"RULES"},{"name":"../"}])")
        << outside("..") << false;
    QTest::newRow("io.xml empty")
        << QByteArray(R"([{"name":"io.xml","text":""},{"name":"rules.xml","text":"RULES"}])")
        << QString("io.xml in this archive is not a valid Havrel project file.") << false;
    QTest::newRow("io.xml wrong root")
        << QByteArray(R"([{"name":"io.xml","text":"<havrel:rules xmlns:havrel=\"u\"/>"},
                          {"name":"rules.xml","text":"RULES"}])")
        << QString("io.xml in this archive is not a valid Havrel project file.") << false;
    // Only havrel:home may stand directly below the root of io.xml, so the extra havrel:room
    // beside it is enough for a refusal.
    QTest::newRow("io.xml wrong child")
        << QByteArray(R"([{"name":"io.xml","text":"<havrel:ioconfig xmlns:havrel=\"u\"><havrel:home/><havrel:room/></havrel:ioconfig>"},
                          {"name":"rules.xml","text":"RULES"}])")
        << QString("io.xml in this archive is not a valid Havrel project file.") << false;
    QTest::newRow("rules.xml cut short")
        << QByteArray(R"([{"name":"io.xml","text":"IO"},{"name":"rules.xml","text":"<havrel:rules xmlns:havrel=\"u\"><havrel:rule>"}])")
        << QString("rules.xml in this archive is not a valid Havrel project file.") << false;
    // In contrast to io.xml, the children of rules.xml are free; only the root name and
    // well-formed XML matter.
    QTest::newRow("rules.xml any children")
        << QByteArray(R"([{"name":"io.xml","text":"IO"},{"name":"rules.xml","text":"<havrel:rules xmlns:havrel=\"u\"><x/><y><z/></y></havrel:rules>"}])")
        << QString() << false;
    QTest::newRow("encrypted")
        << QByteArray(R"([{"name":"io.xml","text":"IO","patch":{"flags":1}},{"name":"rules.xml","text":"RULES"}])")
        << QString("This archive is refused: io.xml is encrypted.") << false;
    // 41471 is octal 120777, the Unix mode of a symbolic link with full permissions, and the
    // entry's text is the link target. The refusal must come from the entry's own path, which is
    // why the message names ../evil and not /etc/passwd.
    QTest::newRow("link outside")
        << QByteArray(R"([{"name":"io.xml","text":"IO"},{"name":"rules.xml","text":"RULES"},
                          {"name":"../evil","text":"/etc/passwd","mode":41471}])")
        << outside("../evil") << false;
    QTest::newRow("absolute link")
        << QByteArray(R"([{"name":"io.xml","text":"IO"},{"name":"rules.xml","text":"RULES"},
                          {"name":"/abs/evil","text":"/etc/passwd","mode":41471}])")
        << outside("/abs/evil") << false;
    // A link does not stand in for the project file. Its path is harmless, so the entry is passed
    // over and io.xml is reported as missing; the folder in the next row is treated the same way.
    QTest::newRow("link named io.xml")
        << QByteArray(R"([{"name":"p/io.xml","text":"/etc/passwd","mode":41471},{"name":"p/rules.xml","text":"RULES"}])")
        << QString("This archive is not a Havrel backup: io.xml is missing.") << false;
    QTest::newRow("folder named io.xml")
        << QByteArray(R"([{"name":"p/io.xml/"},{"name":"p/rules.xml","text":"RULES"}])")
        << QString("This archive is not a Havrel backup: io.xml is missing.") << false;
    // A project may lie at the root or one folder down. At two levels its files are ignored, which
    // gives the same answer as an archive without them.
    QTest::newRow("project two deep")
        << QByteArray(R"([{"name":"a/b/io.xml","text":"IO"},{"name":"a/b/rules.xml","text":"RULES"}])")
        << QString("This archive is not a Havrel backup: io.xml, rules.xml is missing.") << false;
    // The second folder lists rules.xml before io.xml on purpose: the message must name the first
    // duplicate met in archive order, not the first name in the alphabet.
    QTest::newRow("two whole projects")
        << QByteArray(R"([{"name":"a/io.xml","text":"IO"},{"name":"a/rules.xml","text":"RULES"},
                          {"name":"b/rules.xml","text":"RULES"},{"name":"b/io.xml","text":"IO"}])")
        << QString("This archive holds rules.xml twice: there is no telling which one to open.")
        << false;
    // Folder names are compared with case, so p and P are two folders even where a file system
    // would merge them.
    QTest::newRow("folders differing in case")
        << QByteArray(R"([{"name":"p/io.xml","text":"IO"},{"name":"P/rules.xml","text":"RULES"}])")
        << QString("This archive holds two project folders: there is no telling which one to open.")
        << false;
    // U+2024 and U+FF0E look like full stops but are other characters. Neither may be folded into
    // a real one: the first name is not io.xml, and the pair in the last name is not a parent
    // path, which would have given the "outside" refusal.
    QTest::newRow("look-alike names")
        << QByteArray("[{\"name\":\"io\u2024xml\",\"text\":\"IO\"},{\"name\":\"rules.xml\",\"text\":\"RULES\"},"
                      "{\"name\":\"\uff0e\uff0e/x\",\"text\":\"x\"}]")
        << QString("This archive is not a Havrel backup: io.xml is missing.") << false;
    QTest::newRow("control characters and empty files")
        << QByteArray(R"([{"name":"p\u001b/io.xml","text":"IO"},{"name":"p\u001b/rules.xml","text":"RULES"},
                          {"name":"p\u001b/empty","text":""},{"name":"e/"}])")
        << QString() << false;
    QTest::newRow("zip64 fields")
        << QByteArray(R"([{"name":"p/io.xml","text":"IO","zip64":true},{"name":"p/rules.xml","text":"RULES","zip64":true}])")
        << QString() << false;
    // The patched 3000000 is above the limit of 2097152, yet the answer must be damage and not
    // size, because the two records of the entry disagree.
    QTest::newRow("central size larger than local")
        << QByteArray(R"([{"name":"io.xml","text":"IO"},{"name":"rules.xml","text":"RULES","deflate":true,"patch":{"central_size":3000000}}])")
        << QString("rules.xml is damaged in this archive.") << false;
    QTest::newRow("central size smaller than local")
        << QByteArray(R"([{"name":"io.xml","text":"IO","patch":{"central_size":5}},{"name":"rules.xml","text":"RULES"}])")
        << QString("io.xml is damaged in this archive.") << false;
    QTest::newRow("nested zip is just a file")
        << QByteArray(R"([{"name":"io.xml","text":"IO"},{"name":"rules.xml","text":"RULES"},
                          {"name":"inner.zip","b64":"UEsFBgAAAAAAAAAAAAAAAAAAAAAAAA=="}])")
        << QString() << false;
    // One byte over 2097152 is declared for an entry with only 100 zeros in it. The declared size
    // alone is enough for a refusal, even for a file the reader has no use for.
    QTest::newRow("declared too large, ignored file")
        << QByteArray(R"([{"name":"io.xml","text":"IO"},{"name":"rules.xml","text":"RULES"},
                          {"name":"big.bin","zeros":100,"deflate":true,"patch":{"size":2097153}}])")
        << QString("big.bin is larger than the 2 MiB allowed in a backup.") << false;
}

// Holds readArchive to its contract on both sides: success leaves the error string alone, and
// failure leaves the caller's contents alone.
void TestBackupArchive::readArchive()
{
    QFETCH(QByteArray, entries);
    QFETCH(QString, error);
    QFETCH(bool, localConfig);
    const QString path = makeZip(parseEntries(entries));
    Contents contents;
    // Marker values: if a refused archive had already stored part of its data, "untouched" would
    // be gone, and a message written on success would replace "kept".
    contents.ioXml = "untouched";
    QString message = "kept";
    const bool ok = BackupArchive::readArchive(path, contents, message);
    if (error.isEmpty()) {
        QVERIFY2(ok, qPrintable(message));
        QCOMPARE(message, QString("kept"));
        QVERIFY(contents.ioXml.startsWith("<?xml") || contents.ioXml.startsWith("<havrel"));
        QVERIFY(contents.rulesXml.contains("havrel:rules"));
        QCOMPARE(contents.hasLocalConfig, localConfig);
    } else {
        QVERIFY(!ok);
        QCOMPARE(message, error);
        QCOMPARE(contents.ioXml, QByteArray("untouched"));
    }
}

// Tests each limit at its exact value and one byte above it. The later cases use deflated data, so
// those archives stay small and only the limit for a single file can refuse them.
void TestBackupArchive::sizeLimits()
{
    // Files of exactly 2 MiB pass, and so does an archive of exactly 8 MiB.
    QJsonArray entries = parseEntries(R"([{"name":"p/io.xml","text":"IO"},{"name":"p/rules.xml","text":"RULES"}])");
    // Three blobs of 2097152 bytes take 6291456 of the 8388608. The remaining 2097152 also have to
    // hold the headers and the project files, so the padding entry itself stays below the limit
    // for one file.
    for (int i = 0; i < 3; ++i)
        entries.append(QJsonObject{{"name", QString("p/blob%1.bin").arg(i)}, {"random", 2097152}});
    entries.append(QJsonObject{{"name", "p/pad.bin"}, {"random", 1}});
    // Counting from 0, the project files are entries 0 and 1, the blobs 2 to 4 and pad.bin 5,
    // which is the number given to the pad option. Adding an entry before pad.bin means changing
    // that number.
    const QString exact = makeZip(entries, QJsonObject{{"target_size", 8388608}, {"pad", 5}});
    QCOMPARE(QFileInfo(exact).size(), qint64(8388608));
    Contents contents;
    QString error;
    QVERIFY2(BackupArchive::readArchive(exact, contents, error), qPrintable(error));

    // One extra byte makes 8388609. mangledBytes shows that 1000 stray bytes after a zip are
    // accepted, so the refusal here comes from the size of the archive.
    QFile grow(exact);
    QVERIFY(grow.open(QIODevice::Append));
    grow.write("x");
    grow.close();
    QVERIFY(!BackupArchive::readArchive(exact, contents, error));
    QCOMPARE(error, QString("This archive is larger than the 8 MiB allowed for a backup."));

    QJsonArray twoMiB = parseEntries(R"([{"name":"io.xml","text":"IO"},{"name":"rules.xml","text":"RULES"}])");
    twoMiB.append(QJsonObject{{"name", "exact.bin"}, {"zeros", 2097152}, {"deflate", true}});
    QVERIFY(BackupArchive::readArchive(makeZip(twoMiB), contents, error));
    // Added to the list that has just passed, so over.bin is the only new cause for a refusal.
    twoMiB.append(QJsonObject{{"name", "over.bin"}, {"zeros", 2097153}, {"deflate", true}});
    QVERIFY(!BackupArchive::readArchive(makeZip(twoMiB), contents, error));
    QCOMPARE(error, QString("over.bin is larger than the 2 MiB allowed in a backup."));

    // A project file over the limit is refused by its declared size.
    const QString bigIo = QString::fromUtf8(ioText).replace("<havrel:room name=\"A\"/>",
                                                             QString(2097152, ' '));
    // The room element has been replaced by 2097152 spaces, so the markup around them pushes the
    // file over the limit. It is still well-formed XML with the right root and child, which leaves
    // its size as the only fault.
    QJsonArray big{QJsonObject{{"name", "io.xml"}, {"text", bigIo}, {"deflate", true}},
                   ZipFixture::file("rules.xml", rulesText)};
    QVERIFY(!BackupArchive::readArchive(makeZip(big), contents, error));
    QCOMPARE(error, QString("io.xml is larger than the 2 MiB allowed in a backup."));
}

void TestBackupArchive::entryLimit()
{
    // 64 entries in all: the folder p, the __MACOSX folder (implied by its file),
    // the two project files and 60 others.
    QJsonArray entries = parseEntries(R"([{"name":"p/"},{"name":"p/io.xml","text":"IO"},
                                          {"name":"p/rules.xml","text":"RULES"},
                                          {"name":"__MACOSX/._x","text":"x"}])");
    // These 59 files and __MACOSX/._x are the 60 others.
    for (int i = 0; i < 59; ++i)
        entries.append(ZipFixture::file(QString("p/f%1.txt").arg(i), "x"));
    // The list has 4 + 59 = 63 items. The extra 1 is the __MACOSX folder, which has no item of its
    // own but counts as an entry; p has its own item and is not counted twice.
    QCOMPARE(entries.size() + 1, 64);
    Contents contents;
    QString error;
    QVERIFY2(BackupArchive::readArchive(makeZip(entries), contents, error), qPrintable(error));
    // A 65th entry, even a folder implied by a deeper path.
    entries.append(ZipFixture::file("p/extra/f.txt", "x"));
    // The added path brings two entries, the folder p/extra and the file in it, so the count goes
    // from 64 to 66.
    QVERIFY(!BackupArchive::readArchive(makeZip(entries), contents, error));
    // The replacement puts "the" before 64, so the text compared is the same one as at the end of
    // this test.
    QCOMPARE(error, QString("This archive holds more than 64 entries allowed in a backup.")
                        .replace("more than 64", "more than the 64"));
    // Thousands of entries stop at the 65th: the paths outside the folder that follow
    // it would be refused for that if the reading went on.
    QJsonArray many;
    for (int i = 0; i < 5000; ++i)
        many.append(ZipFixture::file(QString(i < 65 ? "f%1" : "../f%1").arg(i), ""));
    QVERIFY(!BackupArchive::readArchive(makeZip(many), contents, error));
    QCOMPARE(error, QString("This archive holds more than the 64 entries allowed in a backup."));
}

// Whatever stops the file from being read as a zip gives the same message: a missing file, a
// folder, an empty file, foreign data or another archive format.
void TestBackupArchive::notAZip()
{
    Contents contents;
    QString error;
    const QString cannot("This file cannot be read as a zip archive.");
    QVERIFY(!BackupArchive::readArchive(m_dir.filePath("missing.zip"), contents, error));
    QCOMPARE(error, cannot);
    QVERIFY(!BackupArchive::readArchive(m_dir.path(), contents, error));
    QCOMPARE(error, cannot);

    // The third sample is 12 bytes long: the 4-byte signature of a zip entry, the 7 letters of
    // "garbage" and the closing zero. The hex escape ends before the g, which is not a hex digit.
    // It begins like a zip, so a check of the first bytes alone would not be enough.
    const QByteArray samples[] = {QByteArray(), QByteArray("just some text\n"),
                                  QByteArray("PK\x03\x04garbage", 12),
                                  QByteArray(4096, '\xff')};
    for (const QByteArray &bytes : samples) {
        QFile f(m_dir.filePath("bad.zip"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        QVERIFY(!BackupArchive::readArchive(f.fileName(), contents, error));
        QCOMPARE(error, cannot);
    }
    // A gzip-compressed tar is no zip either.
    QProcess tar;
    tar.setWorkingDirectory(m_dir.path());
    QFile io(m_dir.filePath("io.xml"));
    QVERIFY(io.open(QIODevice::WriteOnly));
    io.write(ioText);
    io.close();
    // libarchive can read tar as well, so the refusal depends on the reader accepting zip only.
    // Where tar is not installed, fails or takes over 10 seconds, this part is passed over.
    tar.start("tar", {"czf", "backup.tgz", "io.xml"});
    if (tar.waitForFinished(10000) && tar.exitCode() == 0) {
        QVERIFY(!BackupArchive::readArchive(m_dir.filePath("backup.tgz"), contents, error));
        QCOMPARE(error, cannot);
    }
}

// Each row is a single JSON object for rules.xml, not an array as in readArchive_data.
void TestBackupArchive::bombAndDamage_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("error");
    // A bomb declares little and inflates to 20 MB: reading stops past 2 MiB.
    QTest::newRow("bomb")
        << QByteArray(R"({"name":"rules.xml","zeros":20000000,"deflate":true,"patch":{"size":1000}})")
        << QString("rules.xml is larger than the 2 MiB allowed in a backup.");
    // The real text is well above 20 bytes and well below 2000, so this row declares too much and
    // the next one too little. Neither gets near 2 MiB, which is why the answer is damage and not
    // the size message of the bomb.
    QTest::newRow("shorter than declared")
        << QByteArray(R"({"name":"rules.xml","text":"RULES","deflate":true,"patch":{"size":2000}})")
        << QString("rules.xml is damaged in this archive.");
    QTest::newRow("longer than declared")
        << QByteArray(R"({"name":"rules.xml","text":"RULES","deflate":true,"patch":{"size":20}})")
        << QString("rules.xml is damaged in this archive.");
    // The entry is stored without compression and its size is left alone, so the checksum is the
    // only thing that disagrees.
    QTest::newRow("bad checksum")
        << QByteArray(R"({"name":"rules.xml","text":"RULES","patch":{"crc":305419896}})")
        << QString("rules.xml is damaged in this archive.");
    QTest::newRow("corrupt stream")
        << QByteArray(R"({"name":"rules.xml","text":"RULES","deflate":true,"patch":{"corrupt":true}})")
        << QString("rules.xml is damaged in this archive.");
}

void TestBackupArchive::bombAndDamage()
{
    QFETCH(QByteArray, entry);
    QFETCH(QString, error);
    QJsonObject e = QJsonDocument::fromJson(entry).object();
    if (e.value("text") == "RULES")
        e.insert("text", QString::fromUtf8(rulesText));
    const QJsonArray entries{ZipFixture::file("io.xml", ioText), e};
    Contents contents;
    QString message;
    QVERIFY(!BackupArchive::readArchive(makeZip(entries), contents, message));
    QCOMPARE(message, error);
}

// The accented letters are given as UTF-8 bytes, so the test does not depend on the encoding of
// the source file. readme.txt in Autre must not count as a second project folder, and both files
// have to come back byte for byte.
void TestBackupArchive::unicodeFolder()
{
    const QJsonArray entries{ZipFixture::file(QString::fromUtf8("Maison \xc3\xa9t\xc3\xa9/io.xml"), ioText),
                             ZipFixture::file(QString::fromUtf8("Maison \xc3\xa9t\xc3\xa9/rules.xml"), rulesText),
                             ZipFixture::file(QString::fromUtf8("Autre/readme.txt"), "x")};
    Contents contents;
    QString error;
    QVERIFY2(BackupArchive::readArchive(makeZip(entries), contents, error), qPrintable(error));
    QCOMPARE(contents.ioXml, QByteArray(ioText));
    QCOMPARE(contents.rulesXml, QByteArray(rulesText));
}

// A path is unsafe when one of its parts is exactly "..", when it begins with a slash or
// backslash, or when it begins with a drive letter, with or without a slash after it. Dots inside
// a longer name, as in a..b, do no harm.
void TestBackupArchive::unsafePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("unsafe");
    QTest::newRow("plain") << "proj/io.xml" << false;
    QTest::newRow("root") << "io.xml" << false;
    QTest::newRow("parent") << "../io.xml" << true;
    QTest::newRow("inner parent") << "a/../../b" << true;
    QTest::newRow("backslash parent") << "proj\\..\\io.xml" << true;
    QTest::newRow("absolute") << "/io.xml" << true;
    QTest::newRow("backslash absolute") << "\\io.xml" << true;
    QTest::newRow("drive") << "C:/io.xml" << true;
    QTest::newRow("drive no slash") << "c:io.xml" << true;
    QTest::newRow("dots in a name") << "a..b/...txt" << false;
    QTest::newRow("single dot") << "./io.xml" << false;
    QTest::newRow("just ..") << ".." << true;
}

void TestBackupArchive::unsafePath()
{
    QFETCH(QString, path);
    // QTEST compares the result with the named column of the current row.
    QTEST(isUnsafePath(path), "unsafe");
}

// An empty folder with a name means the root. Both parts empty mean that the entry has no place in
// a project and is ignored: too deep, hidden, under __MACOSX, or without a name.
void TestBackupArchive::splitEntryPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::newRow("root") << "io.xml" << "" << "io.xml";
    QTest::newRow("folder") << "p/io.xml" << "p" << "io.xml";
    QTest::newRow("backslash") << "p\\io.xml" << "p" << "io.xml";
    QTest::newRow("dots and empties") << "./p//./io.xml" << "p" << "io.xml";
    QTest::newRow("too deep") << "p/q/io.xml" << "" << "";
    QTest::newRow("macosx") << "__MACOSX/io.xml" << "" << "";
    QTest::newRow("hidden file") << "p/.io.xml" << "" << "";
    QTest::newRow("hidden folder") << ".git/io.xml" << "" << "";
    QTest::newRow("empty") << "" << "" << "";
}

void TestBackupArchive::splitEntryPath()
{
    QFETCH(QString, path);
    const QPair<QString, QString> place = BackupArchive::splitEntryPath(path);
    QTEST(place.first, "folder");
    QTEST(place.second, "name");
}

// An empty child column means that the elements below the root are not checked by name.
void TestBackupArchive::xmlRoot_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("child");
    QTest::addColumn<bool>("matches");
    // The havrel prefix has to be bound for the XML to be well formed. The address here differs
    // from the one in ioText and the rows still match, so names are compared with their prefix and
    // not by namespace address.
    const QByteArray ns = "xmlns:havrel=\"urn:h\"";
    QTest::newRow("io") << QByteArray(ioText) << "havrel:ioconfig" << "havrel:home" << true;
    QTest::newRow("empty") << QByteArray() << "havrel:rules" << "" << false;
    QTest::newRow("no prefix") << QByteArray("<rules/>") << "havrel:rules" << "" << false;
    QTest::newRow("case") << "<havrel:Rules " + ns + "/>" << "havrel:rules" << "" << false;
    QTest::newRow("grandchildren free")
        << "<havrel:ioconfig " + ns + "><havrel:home><x/></havrel:home></havrel:ioconfig>"
        << "havrel:ioconfig" << "havrel:home" << true;
    // The root is right here, so the check has to read on to the end of the document and not stop
    // after the first element.
    QTest::newRow("trailing garbage") << "<havrel:rules " + ns + "/><more/>" << "havrel:rules"
                                      << "" << false;
    QTest::newRow("not xml") << QByteArray("PK\x03\x04") << "havrel:rules" << "" << false;
}

void TestBackupArchive::xmlRoot()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, root);
    QFETCH(QString, child);
    QTEST(xmlRootMatches(xml, root, child), "matches");
}

void TestBackupArchive::writeProjectFailure()
{
    // A folder of its own, since its permissions are changed below and the shared one has to stay
    // writable.
    QTemporaryDir dir;
    Contents contents;
    contents.ioXml = "new io";
    contents.rulesXml = "new rules";
    QString error;
    QVERIFY(writeProject(contents, dir.path(), error));
    QFile io(dir.filePath("io.xml"));
    QVERIFY(io.open(QIODevice::ReadOnly));
    QCOMPARE(io.readAll(), QByteArray("new io"));
    io.close();

    // writeProject does not create missing folders. Only the start of the message is compared,
    // because the reason given by the system follows it.
    QVERIFY(!writeProject(contents, dir.filePath("missing/folder"), error));
    QVERIFY2(error.startsWith(QString("The project could not be written to %1.\n\nCannot open %1/io.xml for writing: ")
                                  .arg(dir.filePath("missing/folder"))),
             qPrintable(error));

    // A folder that cannot be written keeps its old files whole.
    if (QFile(dir.path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner)
        && !QFileInfo(dir.path()).isWritable()) {
        // Reached only when the folder has really become read-only. For a user such as root it
        // stays writable, and the check is left out.
        contents.ioXml = "newer io";
        QVERIFY(!writeProject(contents, dir.path(), error));
        QVERIFY(io.open(QIODevice::ReadOnly));
        QCOMPARE(io.readAll(), QByteArray("new io"));
        // Write permission is given back so that the temporary folder can be emptied and removed.
        QFile(dir.path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                         | QFileDevice::ExeOwner);
    }
}

void TestBackupArchive::encryptedEntries_data()
{
    QTest::addColumn<QByteArray>("encryption");
    QTest::newRow("traditional") << QByteArray("zipcrypt");
    QTest::newRow("aes128") << QByteArray("aes128");
    QTest::newRow("aes256") << QByteArray("aes256");
}

void TestBackupArchive::encryptedEntries()
{
    // Written by libarchive itself, the way real tools encrypt.
    QFETCH(QByteArray, encryption);
    const QString path = m_dir.filePath(QString("enc-%1.zip").arg(QString(encryption)));
    struct archive *w = archive_write_new();
    archive_write_set_format_zip(w);
    if (archive_write_set_options(w, ("zip:encryption=" + encryption).constData()) != ARCHIVE_OK) {
        // The text belongs to the writer, so it is copied into a QString before the writer is
        // freed.
        const QString why = QString::fromUtf8(archive_error_string(w));
        archive_write_free(w);
        QFAIL(qPrintable("libarchive cannot encrypt here: " + why));
    }
    archive_write_set_passphrase(w, "secret");
    QCOMPARE(archive_write_open_filename(w, QFile::encodeName(path).constData()), ARCHIVE_OK);
    const QByteArray files[][2] = {{"io.xml", ioText}, {"rules.xml", rulesText}};
    for (const auto &file : files) {
        struct archive_entry *e = archive_entry_new();
        archive_entry_set_pathname(e, file[0].constData());
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_perm(e, 0644);
        // A header goes before its data and has to state the size, so the entry is filled in
        // completely before archive_write_header.
        archive_entry_set_size(e, file[1].size());
        QCOMPARE(archive_write_header(w, e), ARCHIVE_OK);
        archive_write_data(w, file[1].constData(), size_t(file[1].size()));
        archive_entry_free(e);
    }
    // Closing writes the central directory at the end of the zip; before that readArchive would
    // find an unfinished file.
    archive_write_close(w);
    archive_write_free(w);

    Contents contents;
    QString error;
    QVERIFY(!BackupArchive::readArchive(path, contents, error));
    // io.xml was written first, so it is the entry the message names.
    QCOMPARE(error, QString("This archive is refused: io.xml is encrypted."));
}

void TestBackupArchive::mangledBytes_data()
{
    QTest::addColumn<int>("prepend");
    QTest::addColumn<int>("append");
    QTest::addColumn<int>("cut");
    QTest::addColumn<bool>("readable");
    // Readers find the directory from the end: a little around a zip is fine.
    QTest::newRow("garbage before") << 1000 << 0 << 0 << true;
    QTest::newRow("garbage after") << 0 << 1000 << 0 << true;
    // A zip comment can be at most 65535 bytes long, so the end record of a zip lies within about
    // that distance of the end of the file. 100000 bytes of noise put it out of reach, 1000 do
    // not.
    QTest::newRow("much garbage after") << 0 << 100000 << 0 << false;
    // The end record takes at least 22 bytes, so cutting off 10 leaves it incomplete.
    QTest::newRow("directory cut short") << 0 << 0 << 10 << false;
    // A negative cut is a divisor: -2 takes away half of the file.
    QTest::newRow("cut in half") << 0 << 0 << -2 << false;
}

void TestBackupArchive::mangledBytes()
{
    QFETCH(int, prepend);
    QFETCH(int, append);
    QFETCH(int, cut);
    QFETCH(bool, readable);
    const QString path = makeZip(parseEntries(R"([{"name":"io.xml","text":"IO","deflate":true},
                                                  {"name":"rules.xml","text":"RULES"}])"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    // The noise differs from run to run. Any "PK" in it is put in lower case, since the records of
    // a zip start with these letters and a chance match could change the result.
    auto noise = [](int n) {
        QByteArray b(n, '\0');
        for (char &c : b)
            c = char(QRandomGenerator::global()->bounded(256));
        return b.replace("PK", "pk"); // no stray signature
    };
    bytes = noise(prepend) + bytes + noise(append);
    // For a file of 600 bytes, a cut of 10 leaves 590, while -2 takes off 600 / 2 = 300.
    bytes.chop(cut >= 0 ? cut : bytes.size() / -cut);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    Contents contents;
    QString error;
    QCOMPARE(BackupArchive::readArchive(path, contents, error), readable);
    if (!readable)
        QCOMPARE(error, QString("This file cannot be read as a zip archive."));
}

// Nothing here opens a window, so the test runs without a GUI application. The .moc include after
// it is needed because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestBackupArchive)
#include "tst_backuparchive.moc"

// Tool archive extraction on archives crafted here: names that leave the folder,
// links, too many entries, too deep, too large, truncated; nothing is written
// outside the target folder, and the executable ends at the top.

#include "flasher/core/archiveextract.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

#include "testarchives.h"

namespace {

// Lists files as sorted relative paths, since the iterator promises no order. Hidden and System
// bring in dot files, fifos and broken links, which a plain listing would miss. Folders are not
// listed, so an empty result can still mean that empty folders exist.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

const QString tool = toolExecutableName(QStringLiteral("esptool"));

} // namespace

class TestArchiveExtract : public QObject
{
    Q_OBJECT

    QTemporaryDir work;
    // Gathered here because extract() returns a string and QVERIFY works only in functions
    // returning void; cleanup() does the check. The list is not cleared, so one stray entry also
    // fails the tests that follow.
    QStringList outside; // anything found beside the target folder
    QString target() const { return work.filePath(QStringLiteral("target")); }

    // Extracts and checks that nothing landed beside the target folder.
    QString extract(const QString &name, const QList<Entry> &entries, const ArchiveLimits &limits = ArchiveLimits())
    {
        const QString archive = work.filePath(QStringLiteral("in/") + name);
        QDir().mkpath(work.filePath(QStringLiteral("in")));
        // An archive left by an earlier row must not stand in for one that could not be written.
        QFile::remove(archive);
        if (!writeArchive(archive, entries))
            qWarning("the test could not write its archive");
        // The target is removed and not made again: leftovers would spoil the file lists, and the
        // extraction has to create the folder itself.
        QDir(target()).removeRecursively();
        const QString result = extractArchive(archive, target(), QStringLiteral("esptool"), limits);
        // Only the archive folder and the target folder exist in the work folder.
        const QStringList top = QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString &entry : top)
            if (entry != QLatin1String("in") && entry != QLatin1String("target"))
                outside << entry;
        return result;
    }

private slots:
    // Runs after every data row, so a stray entry is reported with the row that caused it.
    void cleanup() { QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char(' ')))); }

    void executableMovedToTheTop_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("zip") << "tool.zip";
        QTest::newRow("tar.gz") << "tool.tar.gz";
        // writeArchive() makes a gzip-compressed tar for both names, so this row differs from the
        // one before only in its suffix.
        QTest::newRow("tgz") << "tool.tgz";
    }

    void executableMovedToTheTop()
    {
        QFETCH(QString, name);
        const QString path = extract(name, {{"esptool-linux-amd64/" + tool, "#!binary"},
                                            {"esptool-linux-amd64/LICENSE", "GPL"},
                                            {"esptool-linux-amd64/lib/a.py", QByteArray(5000, 'x')}});
        QCOMPARE(path, QDir(target()).absoluteFilePath(tool));
        // LICENSE is listed twice because it is copied to the top and also stays in its folder.
        // The executable is listed once because it is moved, and lib/a.py remains where it was
        // unpacked.
        QStringList expected{"LICENSE", "esptool-linux-amd64/LICENSE", "esptool-linux-amd64/lib/a.py", tool};
        expected.sort();
        QCOMPARE(filesBelow(target()), expected);
        QFile binary(path);
        QVERIFY(binary.open(QIODevice::ReadOnly));
        QCOMPARE(binary.readAll(), QByteArray("#!binary"));
        // writeArchive() stores files with mode 0644, so the execute permission can only come from
        // the extraction.
        QVERIFY(QFileInfo(path).isExecutable());
    }

    void refused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<Entry>>("entries");
        QTest::addColumn<QString>("warning"); // start of the warning line
        // Placed first in nearly all the lists, so that a good entry precedes the bad one. An
        // empty target folder afterwards then shows that the whole archive was checked before
        // anything was written.
        const Entry exe{tool, "bin"};
        const QString unsafe = QStringLiteral("Unsafe entry in archive:");
        QTest::newRow("parent folder") << "a.zip" << QList<Entry>{exe, {"../evil", "x"}} << unsafe;
        // Starts inside the target, yet the second ".." climbs out of it: the path ends as "evil"
        // beside the target folder.
        QTest::newRow("parent inside") << "a.tar.gz" << QList<Entry>{exe, {"sub/../../evil", "x"}} << unsafe;
        QTest::newRow("absolute") << "a.tar.gz" << QList<Entry>{exe, {"/tmp/evil", "x"}} << unsafe;
        // This one would stay inside the target; a "." component is refused all the same.
        QTest::newRow("dot") << "a.zip" << QList<Entry>{exe, {"./evil", "x"}} << unsafe;
        QTest::newRow("backslash") << "a.tar.gz" << QList<Entry>{exe, {"sub\\evil", "x"}} << unsafe;
        QTest::newRow("backslash parent in zip") << "a.zip" << QList<Entry>{exe, {"..\\evil", "x"}} << unsafe;
        QTest::newRow("colon") << "a.zip" << QList<Entry>{exe, {"c:evil", "x"}} << unsafe;
        QTest::newRow("empty component") << "a.tar.gz" << QList<Entry>{exe, {"sub//evil", "x"}} << unsafe;
        QTest::newRow("symbolic link") << "a.tar.gz" << QList<Entry>{exe, {"link", {}, 's', "/etc/passwd"}} << unsafe;
        QTest::newRow("symbolic link in zip") << "a.zip" << QList<Entry>{exe, {"link", {}, 's', "../.."}} << unsafe;
        // The link points to a folder of the same archive, so even "link/evil" would stay inside
        // the target. The link alone is reason enough to refuse.
        const QList<Entry> throughLink{exe, {"dir/", {}, 'd'}, {"link", {}, 's', "dir"}, {"link/evil", "x"}};
        QTest::newRow("file through a link to a folder") << "a.tar.gz" << throughLink << unsafe;
        QTest::newRow("file through a link to a folder, zip") << "a.zip" << throughLink << unsafe;
        QTest::newRow("link over a folder") << "a.tar.gz" << QList<Entry>{exe, {"dir/evil", "x"}, {"dir", {}, 's', "/tmp"}}
                                            << unsafe;
        QTest::newRow("hard link") << "a.tar.gz" << QList<Entry>{exe, {"hard", {}, 'h', tool}} << unsafe;
        QTest::newRow("fifo") << "a.tar.gz" << QList<Entry>{exe, {"pipe", {}, 'p'}} << unsafe;
        // Neither name breaks a naming rule here; the clash with the earlier entry is what fails,
        // and with a different warning.
        QTest::newRow("given twice") << "a.tar.gz" << QList<Entry>{exe, {tool, "other"}} << "Cannot open tar archive:";
        QTest::newRow("through a file") << "a.tar.gz" << QList<Entry>{exe, {tool + "/inside", "x"}}
                                        << "Cannot open tar archive:";
        // writeArchive() ignores case and writes a real zip here, so the refusal rests on the
        // suffix alone.
        QTest::newRow("upper-case suffix") << "a.ZIP" << QList<Entry>{exe} << "Unsupported archive format:";
        // The tool lies two folders down and is not found, whereas one folder down, as in
        // executableMovedToTheTop(), it is.
        QTest::newRow("no executable") << "a.zip" << QList<Entry>{{"deep/down/" + tool, "bin"}}
                                       << "Tool binary not found after extraction:";
    }

    void refused()
    {
        QFETCH(QString, name);
        QFETCH(QList<Entry>, entries);
        QFETCH(QString, warning);
        // Has to be registered before the call. It also makes the warning compulsory: the test
        // fails if no message with this beginning arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(warning)));
        QVERIFY(extract(name, entries).isEmpty());
        // A refusal by the checks writes nothing at all; only a tool that is not
        // found is refused after unpacking.
        if (QTest::currentDataTag() != QLatin1String("no executable"))
            QVERIFY(filesBelow(target()).isEmpty());
        // This is where "../evil" would land, seen from the target folder.
        QVERIFY(!QFile::exists(work.filePath(QStringLiteral("evil"))));
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/evil")));
    }

    void limitsAtTheirEdges_data()
    {
        QTest::addColumn<QList<Entry>>("entries");
        QTest::addColumn<bool>("accepted");
        ArchiveLimits limits;
        const Entry exe{tool, QByteArray(100, 'e')};
        // Limits below: 6 entries, 1000 bytes, 2 folder levels.
        QTest::newRow("entries, implicit folder counted") << QList<Entry>{exe, {"d/1", "a"}, {"d/2", "b"}, {"d/3", "c"}, {"d/4", "d"}} << true;
        // The tool, the folder "d" that no entry names and five files make 7, one over the limit;
        // the row above stops at 6.
        QTest::newRow("one entry too many") << QList<Entry>{exe, {"d/1", "a"}, {"d/2", "b"}, {"d/3", "c"}, {"d/4", "d"}, {"d/5", "e"}} << false;
        // The tool's 100 bytes count as well: 100 + 900 is exactly 1000.
        QTest::newRow("bytes exactly") << QList<Entry>{exe, {"big", QByteArray(900, 'b')}} << true;
        QTest::newRow("one byte more") << QList<Entry>{exe, {"big", QByteArray(901, 'b')}} << false;
        QTest::newRow("two levels") << QList<Entry>{exe, {"a/b/f", "x"}} << true;
        // A folder counts towards the depth even when it holds no file, while "a/b/f" above has
        // only two folders over its file.
        QTest::newRow("three levels, empty") << QList<Entry>{exe, {"a/b/c/", {}, 'd'}} << false;
        // 4 << 20 is 4194304 zero bytes, which pack into a small archive; the limit has to apply
        // to the unpacked size.
        QTest::newRow("zeros that compress well") << QList<Entry>{exe, {"bomb", QByteArray(4 << 20, '\0')}} << false;
    }

    void limitsAtTheirEdges()
    {
        QFETCH(QList<Entry>, entries);
        QFETCH(bool, accepted);
        ArchiveLimits limits;
        limits.maxArchiveEntries = 6;
        limits.maxExtractedBytes = 1000;
        limits.maxArchiveDepth = 2;
        for (const QString &name : {QStringLiteral("l.zip"), QStringLiteral("l.tar.gz")}) {
            // Inside the loop because one call covers one message, and each of the two formats
            // gives its own warning.
            if (!accepted)
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression("."));
            const QString path = extract(name, entries, limits);
            QCOMPARE(!path.isEmpty(), accepted);
            if (!accepted)
                QVERIFY(filesBelow(target()).isEmpty());
        }
    }

    void truncatedStreamFails()
    {
        const QString archive = work.filePath(QStringLiteral("in/cut.tar.gz"));
        QDir().mkpath(work.filePath(QStringLiteral("in")));
        QByteArray noise;
        // The pattern repeats every 251 bytes. The largest product, 199999 * 7919, is about 1.58
        // billion and still fits a 32-bit int.
        for (int i = 0; i < 200000; ++i)
            noise.append(char((i * 7919) % 251));
        QVERIFY(writeArchive(archive, {{tool, "bin"}, {"data", noise}}));
        QFile file(archive);
        // ReadWrite keeps the content; WriteOnly alone would empty the file before it could be cut
        // in half.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(file.size() / 2));
        file.close();
        // extract() cannot be used because the archive is cut between writing and unpacking, so
        // the target is cleared here.
        QDir(target()).removeRecursively();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("."));
        QVERIFY(extractArchive(archive, target(), QStringLiteral("esptool")).isEmpty());
        // The tool comes first in the archive, yet it must not be left behind when the stream
        // breaks off later.
        QVERIFY(filesBelow(target()).isEmpty());
    }

    void limitsFromTheEnvironment()
    {
        // Expects the HAVREL_ARCHIVE variables to be unset when the test program starts.
        const ArchiveLimits defaults = ArchiveLimits::configured();
        QCOMPARE(defaults.maxExtractedBytes, qint64(1073741824));
        QCOMPARE(defaults.maxArchiveEntries, 10000);
        QCOMPARE(defaults.maxArchiveDepth, 16);
        // With the default limits the window is 20545536 bytes larger than the content limit.
        QCOMPARE(defaults.streamWindow(), qint64(1094287360));
        qputenv("HAVREL_ARCHIVE_MAX_ENTRIES", "3");
        qputenv("HAVREL_ARCHIVE_MAX_DEPTH", "junk"); // refused: the default holds
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("HAVREL_ARCHIVE_MAX_DEPTH"));
        const ArchiveLimits set = ArchiveLimits::configured();
        // Unset before the comparisons, because a failing QCOMPARE returns at once and would leave
        // the values to later tests.
        qunsetenv("HAVREL_ARCHIVE_MAX_ENTRIES");
        qunsetenv("HAVREL_ARCHIVE_MAX_DEPTH");
        QCOMPARE(set.maxArchiveEntries, 3);
        QCOMPARE(set.maxArchiveDepth, 16);
        // The program's default limits apply when none are given.
        qputenv("HAVREL_ARCHIVE_MAX_ENTRIES", "1");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("."));
        const QString archive = work.filePath(QStringLiteral("in/two.zip"));
        QDir().mkpath(work.filePath(QStringLiteral("in")));
        QVERIFY(writeArchive(archive, {{tool, "bin"}, {"other", "x"}}));
        // Two entries exceed the limit of 1. No limits are passed, so the value set just above
        // must be picked up at the time of the call.
        QVERIFY(extractArchive(archive, target(), QStringLiteral("esptool")).isEmpty());
        qunsetenv("HAVREL_ARCHIVE_MAX_ENTRIES");
    }

    void treeValidationCountsTheWholeWalk()
    {
        ArchiveNode root;
        ArchiveNode folder;
        folder.name = QStringLiteral("a");
        for (int i = 0; i < 3; ++i) {
            ArchiveNode file;
            file.name = QString::number(i);
            file.type = ArchiveNode::File;
            file.size = 10;
            folder.children.push_back(file);
        }
        // The folder is filled first because push_back() stores a copy; files added to it later
        // would not reach the root.
        root.children.push_back(folder);
        // Both numbers are budgets that the call reduces: three files of 10 bytes use up 30, and
        // the folder with its three files uses up 4 entries. The root itself is not counted.
        qint64 bytes = 30;
        int entries = 4;
        QVERIFY(validateArchiveTree(root, bytes, entries, 1));
        QCOMPARE(bytes, qint64(0));
        QCOMPARE(entries, 0);
        // The call before has spent both budgets, so they are set again before each check.
        bytes = 29;
        entries = 4;
        QVERIFY(!validateArchiveTree(root, bytes, entries, 1));
        bytes = 30;
        entries = 4;
        QVERIFY(!validateArchiveTree(root, bytes, entries, 0)); // the folder's files lie one level down
    }

    // The tests publish the digest of one copy of an archive and serve another made
    // later: the crafting helper must give the same bytes in any second.
    void craftedArchivesAreTheSameInAnySecond()
    {
        // A folder of its own, since files placed directly in the work folder would count as
        // strays in the next extract().
        QTemporaryDir dir;
        const QList<Entry> entries{{"esptool-linux/", {}, 'd'}, {"esptool-linux/" + tool, "#!binary"}};
        const auto write = [&](const QString &name) {
            const QString path = dir.filePath(name);
            QFile::remove(path);
            QFile file(path);
            // The && binds tighter than the ?:, so a failure to write or to open gives an empty
            // array.
            return writeArchive(path, entries) && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QStringList names{QStringLiteral("a.zip"), QStringLiteral("a.tar.gz")};
        QList<QByteArray> first;
        for (const QString &name : names)
            first << write(name);
        // Taken after the first copies are written, so once the clock shows another second, the
        // new copies are sure to be made in a later one.
        const time_t written = time(nullptr);
        QVERIFY(QTest::qWaitFor([written] { return time(nullptr) != written; }, 10000));
        for (int i = 0; i < names.size(); ++i) {
            // Checked first because two failed writes would both be empty and compare as equal.
            QVERIFY2(!first.at(i).isEmpty(), qPrintable(names.at(i)));
            QVERIFY2(write(names.at(i)) == first.at(i), qPrintable(names.at(i) + QStringLiteral(" differs a second later")));
        }
        // gzip's MTIME field, bytes 4 to 7, holds no time at all.
        const QByteArray gzip = first.at(1);
        // The two gzip magic bytes and method 8, deflate, confirm that the time field is looked
        // for in a gzip header.
        QCOMPARE(gzip.left(3), QByteArray("\x1f\x8b\x08"));
        QCOMPARE(gzip.mid(4, 4), QByteArray(4, '\0'));
    }
};

// No widgets are used, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(TestArchiveExtract)
#include "tst_archiveextract.moc"

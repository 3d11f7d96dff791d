/*
 * Checks how an installed tool folder is exchanged for a new copy, and what is left when a step of
 * that fails. A subclass of the manager counts the renames and refuses chosen ones, so each
 * failure can be produced at will on real folders. The version text in each folder shows which
 * copy ended up where: v5 is the new one, v4 the installed one and v3 a leftover backup.
 */
#include "flasher/core/flashtoolmanager.h"

#include <QTemporaryDir>
#include <QtTest>

#include "testfiles.h"

namespace {

// Fails the renames whose numbers (from 1) are listed.
class FailingRenames : public FlashToolManager
{
public:
    QList<int> failing;
    int count = 0;
    bool swap(const QString &target, const QString &staging, QString *error)
    {
        return replaceInstalledTool(target, staging, error);
    }

protected:
    bool renamePath(const QString &from, const QString &to) override
    {
        // Counted before the test, so the first rename is number 1. A refused rename does not
        // reach the real one and leaves the disk as it was.
        ++count;
        return !failing.contains(count) && FlashToolManager::renamePath(from, to);
    }
};

} // namespace

class TestToolSwap : public QObject
{
    Q_OBJECT

private slots:
    void swapsInTheNewCopy_data();
    void swapsInTheNewCopy();
    void failedRenamesKeepTheInstalledCopy_data();
    void failedRenamesKeepTheInstalledCopy();
};

// The state an earlier run may have left (installed copy, backup) and the result.
void TestToolSwap::swapsInTheNewCopy_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("leftoverOld");
    QTest::newRow("first installation") << false << false;
    QTest::newRow("replacing") << true << false;
    QTest::newRow("leftover backup beside the copy") << true << true;
    // No installed copy, only a backup. The new copy must go in and the backup must still be
    // cleared away.
    QTest::newRow("swap that stopped half-way") << false << true;
}

void TestToolSwap::swapsInTheNewCopy()
{
    QFETCH(bool, installed);
    QFETCH(bool, leftoverOld);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("esptool"));
    const QString staging = target + QStringLiteral(".new");
    QVERIFY(TestFiles::write(staging + QStringLiteral("/version.txt"), "v5"));
    if (installed)
        QVERIFY(TestFiles::write(target + QStringLiteral("/version.txt"), "v4"));
    if (leftoverOld)
        QVERIFY(TestFiles::write(target + QStringLiteral(".old/version.txt"), "v3"));
    FailingRenames manager;
    QString error;
    QVERIFY(manager.swap(target, staging, &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(TestFiles::read(target + QStringLiteral("/version.txt")), QByteArray("v5"));
    // Neither the staging folder nor a backup may stay, whatever the starting state was.
    QVERIFY(!QFileInfo::exists(staging));
    QVERIFY(!QFileInfo::exists(target + QStringLiteral(".old")));
}

// With a copy installed, rename 1 moves it to .old, rename 2 moves the new copy in, and rename 3,
// needed only after a failed second, moves the old one back. So {2} ends with v4 in place, and {2,
// 3} with v4 in .old only.
void TestToolSwap::failedRenamesKeepTheInstalledCopy_data()
{
    QTest::addColumn<QList<int>>("failing");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("installedAfter"); // empty: no installed copy
    QTest::newRow("installed copy cannot move") << QList<int>{1} << "Cannot replace the installed tool in %1"
                                                << QByteArray("v4");
    QTest::newRow("new copy cannot move") << QList<int>{2} << "Cannot install the tool into %1" << QByteArray("v4");
    QTest::newRow("and the old one cannot come back")
        << QList<int>{2, 3} << "Cannot install the tool into %1, and the previous one could not be put back: it is in %1.old."
        << QByteArray();
}

void TestToolSwap::failedRenamesKeepTheInstalledCopy()
{
    QFETCH(QList<int>, failing);
    QFETCH(QString, message);
    QFETCH(QByteArray, installedAfter);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("esptool"));
    const QString staging = target + QStringLiteral(".new");
    QVERIFY(TestFiles::write(staging + QStringLiteral("/version.txt"), "v5"));
    QVERIFY(TestFiles::write(target + QStringLiteral("/version.txt"), "v4"));
    FailingRenames manager;
    manager.failing = failing;
    QString error;
    QVERIFY(!manager.swap(target, staging, &error));
    // Replaces every %1, as the last message names the folder twice.
    QCOMPARE(error, QString(message).replace(QStringLiteral("%1"), target));
    QCOMPARE(TestFiles::read(target + QStringLiteral("/version.txt")), installedAfter);
    // With nothing installed, the previous copy must still exist where the message says it is.
    if (installedAfter.isEmpty())
        QCOMPARE(TestFiles::read(target + QStringLiteral(".old/version.txt")), QByteArray("v4"));
}

QTEST_MAIN(TestToolSwap)
#include "tst_toolswap.moc"

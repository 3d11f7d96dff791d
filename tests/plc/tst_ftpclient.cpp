/*
 * Runs the FTP client against a real server in a temporary folder and against a scripted peer that
 * sends malformed, late or missing replies. Commands are queued and return an identifier at once;
 * the event loop then works through them, and a failure drops the rest of the queue before done is
 * emitted. Events writes these signals into one text log, so a single comparison checks order,
 * results and the absence of dropped commands. Most tests therefore queue commands, wait for one
 * done, and compare the log, the error and the files on the server. The shared server and its
 * files outlive the single tests, so tests must leave the fixture files as they found them.
 */
#include "plc/ftpclient.h"
#include "peers/ftpserver.h"
#include "peers/scriptedftp.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QPointer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>

namespace {

// Everything a client reported, in order.
struct Events : QObject
{
    QStringList log;                      // "S<id>", "F<id>:<0|1>", "D:<0|1>"
    // Pairs of bytes done and total, in order across all transfers since the last clear; a total
    // of 0 stands for an unknown size.
    QList<QPair<qint64, qint64>> progress;
    // Counted rather than flagged, so that a second done for the same queue would be noticed.
    int doneCount = 0;
    bool doneError = false;

    // This object is the context of the connections, so they end with it and a client that lives
    // longer cannot call into a dead log.
    explicit Events(FtpClient *c)
    {
        connect(c, &FtpClient::commandStarted, this, [this](int id) { log << QStringLiteral("S%1").arg(id); });
        connect(c, &FtpClient::commandFinished, this,
                [this](int id, bool e) { log << QStringLiteral("F%1:%2").arg(id).arg(int(e)); });
        connect(c, &FtpClient::done, this, [this](bool e) {
            log << QStringLiteral("D:%1").arg(int(e));
            ++doneCount;
            doneError = e;
        });
        connect(c, &FtpClient::dataTransferProgress, this,
                [this](qint64 d, qint64 t) { progress.append({d, t}); });
    }
};

// The log text of a command that succeeded: ok(3) gives "S3 F3:0". Expected logs are joined with
// spaces, so these pieces fit between others.
QString ok(int id) { return QStringLiteral("S%1 F%1:0").arg(id); }
// As ok(), with the error flag set: failed(3) gives "S3 F3:1".
QString failed(int id) { return QStringLiteral("S%1 F%1:1").arg(id); }

// Every byte value, in runs and in a seeded random tail.
QByteArray binaryData(qsizetype size)
{
    QByteArray data(size, '\0');
    // The fixed seed gives the same bytes in every run, so a failure can be repeated.
    QRandomGenerator rng(0x5eed);
    // The first 65536 bytes count from 0 to 255 over and over, which includes CR, LF and zero
    // bytes that a text-mode transfer would damage. The random tail lets a lost or repeated block
    // show up, which a pure cycle could hide.
    for (qsizetype i = 0; i < size; ++i)
        data[i] = i < 65536 ? char(i % 256) : char(rng.bounded(256));
    return data;
}

// The marker text keeps a missing file apart from an empty one.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// Guards the captured lines, since Qt may call a message handler from whichever thread logs.
QMutex g_logMutex;
QStringList g_logLines;
// The handler to put back after a capture; null while no capture is running.
QtMessageHandler g_previousHandler = nullptr;

// Stores the text of a message of whatever level and does not pass it on, so normal log output is
// silent while this handler is installed.
void captureMessage(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    {
        QMutexLocker lock(&g_logMutex);
        g_logLines << msg;
    }
    Q_UNUSED(type);
    Q_UNUSED(ctx);
}

} // namespace

class TestFtpClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void commandsRunInOrderWithMultiLineReplies();
    void identifiersIncreaseOverTheProcess();
    void commandsWaitForTheEventLoop();
    void loginFailure_data();
    void loginFailure();
    void serverRefusals_data();
    void serverRefusals();
    void commandsQueuedAfterAFailureRun();
    void largeBinaryFiles();
    void emptyFiles();
    void openDevicesStayOpen();
    void downloadWithoutSizeReply();
    void dataConnectionGoesToControlPeer();
    void ipv6UsesExtendedPassive();
    void lineBreaksInArgumentsAreRefused_data();
    void lineBreaksInArgumentsAreRefused();
    void passwordNeverLogged();
    void deletionInsideOwnSignal_data();
    void deletionInsideOwnSignal();
    void connectRefused();
    void connectTimesOut();
    void silentServerTimesOut();
    void notConnected();
    void missingLocalFile();
    void repliesSplitAcrossSegments();
    void closeEndsTheSession();
    void hostileServer_data();
    void hostileServer();

private:
    // Returns null when connecting or login fails, so callers verify the pointer before using it.
    std::unique_ptr<FtpClient> connectedClient(FtpServer &server, const QString &user = QStringLiteral("admin"),
                                               const QString &password = QStringLiteral("tulk"));
    // Shared by the tests that need no special server options; the others start a server of their
    // own.
    std::unique_ptr<FtpServer> m_server;
};

void TestFtpClient::initTestCase()
{
    FtpServer::Options o;
    // Two accounts, the second read-only for the tests of refused writes and deletes.
    o.users = {{"admin", "tulk", false}, {"reader", "readpass", true}};
    // pyftpdlib sends a long banner as "220-<banner>" and "220 "; the lines in between
    // look like replies but are text.
    o.banner = QStringLiteral("Havrel test server\r\n 220 an indented line is text\r\n"
                              "331 another code is text\r\n2201 is not the end\r\n"
                              "220-still the greeting, long enough to be sent on several lines");
    // Makes ordinary commands get multi-line replies as well, so tests on this server also
    // exercise the reply parser.
    o.multiLineReplies = true;
    m_server = std::make_unique<FtpServer>(o);
    QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
    QVERIFY(QDir(m_server->rootPath()).mkdir(QStringLiteral("PLC")));
    // The first file is deleted and written again by one test. The second is the target of deletes
    // that must not happen, so its content is checked after them.
    QVERIFY(writeFile(m_server->filePath("PLC/persist.dat"), "persist"));
    QVERIFY(writeFile(m_server->filePath("PLC/victim.txt"), "still here"));
}

void TestFtpClient::cleanupTestCase()
{
    m_server.reset();
}

std::unique_ptr<FtpClient> TestFtpClient::connectedClient(FtpServer &server, const QString &user,
                                                          const QString &password)
{
    // Queues connect and login and runs them to the end. An Events object attached afterwards
    // therefore sees nothing of the setup, and expected logs start with the test's own commands.
    auto c = std::make_unique<FtpClient>();
    c->setConnectTimeout(5000);
    c->setReplyTimeout(10000);
    QSignalSpy done(c.get(), &FtpClient::done);
    c->connectToHost(server.host(), server.port());
    c->login(user, password);
    // The signal's argument is read when wait() has succeeded; after a time-out the list may be
    // empty.
    if (!done.wait(15000) || done.at(0).at(0).toBool())
        return {};
    return c;
}

// Queues a whole session in one go and expects each command to finish before the next one starts.
// The greeting and the replies contain lines that look like an end but are not, and ending a reply
// early would shift the following results.
void TestFtpClient::commandsRunInOrderWithMultiLineReplies()
{
    FtpClient c;
    Events ev(&c);
    QSignalSpy states(&c, &FtpClient::stateChanged);
    QBuffer buffer;
    const int a = c.connectToHost(m_server->host(), m_server->port());
    const int b = c.login(QStringLiteral("admin"), QStringLiteral("tulk"));
    const int d = c.cd(QStringLiteral("PLC"));     // "250-" ... "250 " with decoys inside
    const int e = c.get(QStringLiteral("persist.dat"), &buffer);
    const int f = c.remove(QStringLiteral("persist.dat"));
    const int g = c.close();
    QTRY_COMPARE_WITH_TIMEOUT(ev.doneCount, 1, 20000);
    QCOMPARE(ev.log.join(' '), QStringList({ok(a), ok(b), ok(d), ok(e), ok(f), ok(g), "D:0"}).join(' '));
    QCOMPARE(buffer.data(), QByteArray("persist"));
    // The download came before the delete in the queue, so the buffer holds the content although
    // the file is gone.
    QVERIFY(!QFile::exists(m_server->filePath("PLC/persist.dat")));
    // Puts the fixture back for a repeated run of this test.
    QVERIFY(writeFile(m_server->filePath("PLC/persist.dat"), "persist"));
    QCOMPARE(c.state(), FtpClient::Unconnected);
    QList<int> seen;
    // Other states may occur in between, so two are checked for presence and only the last one for
    // its position.
    for (const auto &s : states)
        seen << s.at(0).toInt();
    QVERIFY(seen.contains(FtpClient::Connected));
    QVERIFY(seen.contains(FtpClient::LoggedIn));
    QCOMPARE(seen.last(), int(FtpClient::Unconnected));
}

// Two clients draw from one counter, so an identifier is unique across clients; 0 is left free to
// mean no command.
void TestFtpClient::identifiersIncreaseOverTheProcess()
{
    FtpClient one;
    FtpClient two;
    const int a = one.cd("x");
    const int b = two.cd("y");
    const int c = one.close();
    QVERIFY(a > 0);
    QVERIFY(b > a);
    QVERIFY(c > b);
    // Clears the queues before the event loop has run, so these commands are not tried without a
    // connection. The short wait then lets a start that was already scheduled find an empty queue.
    one.clearPendingCommands();
    two.clearPendingCommands();
    QTest::qWait(20);
}

void TestFtpClient::commandsWaitForTheEventLoop()
{
    FtpClient c;
    QSignalSpy started(&c, &FtpClient::commandStarted);
    const int id = c.connectToHost(m_server->host(), m_server->port());
    // Queuing must not emit anything: the caller needs the returned identifier before
    // commandStarted can mention it.
    QCOMPARE(started.count(), 0);
    QCOMPARE(c.currentId(), 0);
    QVERIFY(c.hasPendingCommands());
    // wait() runs the event loop, which is what lets the first command begin.
    QVERIFY(started.wait(5000));
    QCOMPARE(started.at(0).at(0).toInt(), id);
}

void TestFtpClient::loginFailure_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::newRow("wrong password") << "admin" << "wrong";
    QTest::newRow("unknown user") << "nobody" << "tulk";
    QTest::newRow("empty password") << "admin" << "";
}

void TestFtpClient::loginFailure()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    FtpClient c;
    Events ev(&c);
    const int a = c.connectToHost(m_server->host(), m_server->port());
    const int b = c.login(user, password);
    // These two must be dropped after the refused login. They are missing from the expected log,
    // and the file must not exist on the server.
    c.cd(QStringLiteral("PLC"));
    c.put(QByteArray("x"), QStringLiteral("DEFAULT.CHK"));
    QTRY_COMPARE_WITH_TIMEOUT(ev.doneCount, 1, 20000);
    QCOMPARE(ev.log.join(' '), QStringList({ok(a), failed(b), "D:1"}).join(' '));
    QCOMPARE(c.error(), FtpClient::ServerError);
    // 530 is the FTP code for not logged in; the server's own reply has to reach the error text.
    QVERIFY2(c.errorString().contains("530"), qPrintable(c.errorString()));
    QVERIFY(!QFile::exists(m_server->filePath("PLC/DEFAULT.CHK")));
    QVERIFY(!c.hasPendingCommands());
}

// Each row names an account and the operation that the server is to refuse.
void TestFtpClient::serverRefusals_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("what");
    QTest::newRow("missing folder") << "admin" << "tulk" << "cd";
    QTest::newRow("missing file") << "admin" << "tulk" << "get";
    QTest::newRow("refused write") << "reader" << "readpass" << "put";
    QTest::newRow("refused write of a device") << "reader" << "readpass" << "putdevice";
    QTest::newRow("refused delete") << "reader" << "readpass" << "remove";
    QTest::newRow("delete of a missing file") << "admin" << "tulk" << "removemissing";
}

void TestFtpClient::serverRefusals()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, what);
    auto c = connectedClient(*m_server, user, password);
    QVERIFY(c);
    Events ev(c.get());
    QBuffer sink;
    // Names the file without opening it; writeFile uses a QFile of its own, so the client receives
    // a closed device.
    QFile local(QDir(QDir::tempPath()).filePath("upload.bin"));
    QVERIFY(writeFile(local.fileName(), "local data"));
    // In the first row this command is itself the one to fail. In the others it succeeds and sets
    // the folder for the command chosen below.
    int cd = c->cd(what == "cd" ? QStringLiteral("NoSuchFolder") : QStringLiteral("PLC"));
    int failing = cd;
    if (what == "get")
        failing = c->get(QStringLiteral("missing.csv"), &sink);
    else if (what == "put")
        failing = c->put(QByteArray("new"), QStringLiteral("new.bin"));
    else if (what == "putdevice")
        failing = c->put(&local, QStringLiteral("new.bin"));
    else if (what == "remove")
        failing = c->remove(QStringLiteral("victim.txt"));
    else if (what == "removemissing")
        failing = c->remove(QStringLiteral("missing.dat"));
    // None of these may run after the failure.
    c->put(QByteArray("after"), QStringLiteral("after.bin"));
    c->remove(QStringLiteral("victim.txt"));

    QTRY_COMPARE_WITH_TIMEOUT(ev.doneCount, 1, 20000);
    QStringList expected;
    // The two identifiers are equal when the folder change failed, and then no successful step
    // precedes the failure.
    if (failing != cd)
        expected << ok(cd);
    expected << failed(failing) << "D:1";
    QCOMPARE(ev.log.join(' '), expected.join(' '));
    QCOMPARE(c->error(), FtpClient::ServerError);
    // 550 is the FTP code for a file or folder action that was not taken.
    QVERIFY2(c->errorString().contains("550"), qPrintable(c->errorString()));
    QVERIFY(sink.data().isEmpty());
    QVERIFY(!QFile::exists(m_server->filePath("PLC/new.bin")));
    QVERIFY(!QFile::exists(m_server->filePath("PLC/after.bin")));
    // The root is checked too, because after a failed folder change a stray upload would land
    // there.
    QVERIFY(!QFile::exists(m_server->filePath("after.bin")));
    QCOMPARE(readFile(m_server->filePath("PLC/victim.txt")), QByteArray("still here"));
    // A device handed over closed must be closed again, also when the server refuses the upload.
    QVERIFY(!local.isOpen());
    // A refused command leaves the session usable.
    QCOMPARE(c->state(), FtpClient::LoggedIn);
}

// A slot on commandFinished may queue new work after a failure. That work has to run before done,
// which is still emitted once and still reports the earlier error.
void TestFtpClient::commandsQueuedAfterAFailureRun()
{
    auto c = connectedClient(*m_server);
    QVERIFY(c);
    Events ev(c.get());
    QBuffer buffer;
    int retry = 0;
    // The failure has already emptied the queue when the slot below runs, so the identifier queued
    // there is the one command left.
    const int bad = c->cd(QStringLiteral("NoSuchFolder"));
    c->cd(QStringLiteral("PLC")); // dropped
    connect(c.get(), &FtpClient::commandFinished, this, [&](int id, bool error) {
        if (id == bad && error) {
            c->clearPendingCommands(); // as the callers do; must be harmless
            // The path includes the folder because the change into it was dropped with the queue.
            retry = c->get(QStringLiteral("PLC/victim.txt"), &buffer);
        }
    });
    QTRY_COMPARE_WITH_TIMEOUT(ev.doneCount, 1, 20000);
    // The retry succeeds, yet the last entry is D:1: done covers the whole run and not just its
    // last command.
    QCOMPARE(ev.log.join(' '), QStringList({failed(bad), ok(retry), "D:1"}).join(' '));
    QCOMPARE(buffer.data(), QByteArray("still here"));
}

void TestFtpClient::largeBinaryFiles()
{
    // The odd 17 bytes keep the size from being a multiple of a usual buffer size, so the last
    // block is a short one.
    const QByteArray data = binaryData(3 * 1024 * 1024 + 17);
    auto c = connectedClient(*m_server);
    QVERIFY(c);
    Events ev(c.get());

    // Upload from memory and from a file that is not open.
    const QString localPath = QDir(QDir::tempPath()).filePath("big-local.bin");
    QVERIFY(writeFile(localPath, data));
    QFile local(localPath);
    const int putMem = c->put(data, QStringLiteral("PLC/big-mem.bin"));
    const int putDev = c->put(&local, QStringLiteral("PLC/big-dev.bin"));
    // Allows more time than other tests because megabytes are moved.
    QTRY_COMPARE_WITH_TIMEOUT(ev.doneCount, 1, 30000);
    QCOMPARE(ev.log.join(' '), QStringList({ok(putMem), ok(putDev), "D:0"}).join(' '));
    QVERIFY(readFile(m_server->filePath("PLC/big-mem.bin")) == data);
    QVERIFY(readFile(m_server->filePath("PLC/big-dev.bin")) == data);
    QVERIFY(!local.isOpen());
    QVERIFY(!ev.progress.isEmpty());
    // Within one upload the count may not fall. A drop to 0 is accepted because the second upload
    // starts counting again.
    for (int i = 1; i < ev.progress.size(); ++i)
        QVERIFY(ev.progress[i].first >= ev.progress[i - 1].first || ev.progress[i].first == 0);
    // An upload has to report its full size at the end, not stop at the last partial block.
    QVERIFY(ev.progress.contains({data.size(), data.size()}));
    // The size of an upload is known from the array or the file, so the total is right from the
    // first report.
    for (const auto &p : ev.progress) {
        QCOMPARE(p.second, qint64(data.size()));
        QVERIFY(p.first <= p.second);
    }

    // Download into an open buffer, a file that is not open, and the client itself.
    ev.progress.clear();
    ev.log.clear();
    // Back to 0 so that the wait below is for the second done and does not return at once.
    ev.doneCount = 0;
    QBuffer buffer;
    // Opened by the test, unlike the file below, to cover devices that are already open as well as
    // closed ones.
    QVERIFY(buffer.open(QIODevice::ReadWrite));
    const QString outPath = QDir(QDir::tempPath()).filePath("big-down.bin");
    QFile out(outPath);
    QByteArray viaReadAll;
    // The third download has no device, so its bytes stay in the client until they are read here.
    // The first two write to their devices and must add nothing to this array.
    connect(c.get(), &FtpClient::readyRead, this, [&] { viaReadAll += c->readAll(); });
    const int g1 = c->get(QStringLiteral("PLC/big-mem.bin"), &buffer);
    const int g2 = c->get(QStringLiteral("PLC/big-dev.bin"), &out);
    const int g3 = c->get(QStringLiteral("PLC/big-mem.bin"));
    QTRY_COMPARE_WITH_TIMEOUT(ev.doneCount, 1, 30000);
    QCOMPARE(ev.log.join(' '), QStringList({ok(g1), ok(g2), ok(g3), "D:0"}).join(' '));
    QVERIFY(buffer.data() == data);
    QVERIFY(!out.isOpen());
    QVERIFY(readFile(outPath) == data);
    QVERIFY(viaReadAll == data);
    // The total of a download is the server's size reply.
    for (const auto &p : ev.progress)
        QCOMPARE(p.second, qint64(data.size()));
    // One full report for each of the three downloads: a missing one or a duplicate at the end
    // would both fail.
    QCOMPARE(ev.progress.count({data.size(), data.size()}), 3);
}

// A transfer of zero bytes must still create the file and finish, although there is no data to
// drive the progress.
void TestFtpClient::emptyFiles()
{
    auto c = connectedClient(*m_server);
    QVERIFY(c);
    Events ev(c.get());
    QBuffer buffer;
    const int put = c->put(QByteArray(), QStringLiteral("PLC/empty.csv"));
    const int get = c->get(QStringLiteral("PLC/empty.csv"), &buffer);
    QTRY_COMPARE_WITH_TIMEOUT(ev.doneCount, 1, 20000);
    QCOMPARE(ev.log.join(' '), QStringList({ok(put), ok(get), "D:0"}).join(' '));
    QVERIFY(QFile::exists(m_server->filePath("PLC/empty.csv")));
    // Checks the size on the server too, since an empty download alone would not show what was
    // stored.
    QCOMPARE(QFileInfo(m_server->filePath("PLC/empty.csv")).size(), 0);
    QVERIFY(buffer.data().isEmpty());
    // Reports are optional here; if there are some, they have to be 0 of 0.
    for (const auto &p : ev.progress)
        QCOMPARE(p, qMakePair(qint64(0), qint64(0)));
}

void TestFtpClient::openDevicesStayOpen()
{
    auto c = connectedClient(*m_server);
    QVERIFY(c);
    Events ev(c.get());
    QByteArray source("skip:the rest is sent");
    QBuffer in(&source);
    QVERIFY(in.open(QIODevice::ReadOnly));
    // Skips the 5 bytes of "skip:", so the upload has to start at the current position and send
    // the remaining 16 bytes.
    QVERIFY(in.seek(5));
    QBuffer readOnly;
    // Open but not writable, so the client can neither use it as it is nor open it itself.
    QVERIFY(readOnly.open(QIODevice::ReadOnly));
    const int p = c->put(&in, QStringLiteral("PLC/rest.txt"));
    const int g = c->get(QStringLiteral("PLC/rest.txt"), &readOnly); // cannot take the data
    QTRY_COMPARE_WITH_TIMEOUT(ev.doneCount, 1, 20000);
    QCOMPARE(ev.log.join(' '), QStringList({ok(p), failed(g), "D:1"}).join(' '));
    QCOMPARE(readFile(m_server->filePath("PLC/rest.txt")), QByteArray("the rest is sent"));
    QVERIFY(in.isOpen());
    // The upload's 16 of 16 is still the last report, so the failed download added none after it.
    QCOMPARE(ev.progress.last(), qMakePair(qint64(16), qint64(16)));
    QCOMPARE(c->error(), FtpClient::DeviceError);
}

void TestFtpClient::downloadWithoutSizeReply()
{
    FtpServer::Options o;
    // Without this command the client cannot learn the size and has to rely on the end of the data
    // connection.
    o.sizeCommand = false;
    FtpServer server(o);
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    const QByteArray data = binaryData(300000);
    QVERIFY(writeFile(server.filePath("file.bin"), data));
    auto c = connectedClient(server);
    QVERIFY(c);
    Events ev(c.get());
    QBuffer buffer;
    const int id = c->get(QStringLiteral("file.bin"), &buffer);
    QTRY_COMPARE_WITH_TIMEOUT(ev.doneCount, 1, 20000);
    QCOMPARE(ev.log.join(' '), QStringList({ok(id), "D:0"}).join(' '));
    QVERIFY(buffer.data() == data);
    QVERIFY(!ev.progress.isEmpty());
    // A total of 0 tells the receiver that the size is unknown; the byte count still climbs to
    // 300000.
    for (const auto &p : ev.progress)
        QCOMPARE(p.second, qint64(0));
    QCOMPARE(ev.progress.last().first, qint64(data.size()));
}

void TestFtpClient::dataConnectionGoesToControlPeer()
{
    // The passive reply names an address from the documentation range; a client that
    // followed it would never connect.
    FtpServer::Options o;
    o.masqueradeAddress = QStringLiteral("192.0.2.77");
    FtpServer server(o);
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    QVERIFY(writeFile(server.filePath("f.bin"), "payload"));
    auto c = connectedClient(server);
    QVERIFY(c);
    // A client that went to the named address would fail after two seconds instead of five.
    c->setConnectTimeout(2000);
    Events ev(c.get());
    QBuffer buffer;
    // Covers both directions, since a download and an upload each open a data connection of their
    // own.
    const int g = c->get(QStringLiteral("f.bin"), &buffer);
    const int p = c->put(QByteArray("up"), QStringLiteral("g.bin"));
    QTRY_COMPARE_WITH_TIMEOUT(ev.doneCount, 1, 20000);
    QCOMPARE(ev.log.join(' '), QStringList({ok(g), ok(p), "D:0"}).join(' '));
    QCOMPARE(buffer.data(), QByteArray("payload"));
    QCOMPARE(readFile(server.filePath("g.bin")), QByteArray("up"));
}

void TestFtpClient::ipv6UsesExtendedPassive()
{
    {
        // Tries the loopback address in a block of its own, so the probe's port is released before
        // the server starts.
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHostIPv6, 0))
            QSKIP("no IPv6 loopback on this machine");
    }
    FtpServer::Options o;
    // The classic passive reply has room for four address bytes and no more, so a session over
    // IPv6 needs the extended form, which carries just a port.
    o.host = QStringLiteral("::1");
    FtpServer server(o);
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    const QByteArray data = binaryData(70000);
    auto c = connectedClient(server);
    QVERIFY(c);
    Events ev(c.get());
    QBuffer buffer;
    const int p = c->put(data, QStringLiteral("v6.bin"));
    const int g = c->get(QStringLiteral("v6.bin"), &buffer);
    QTRY_COMPARE_WITH_TIMEOUT(ev.doneCount, 1, 20000);
    QCOMPARE(ev.log.join(' '), QStringList({ok(p), ok(g), "D:0"}).join(' '));
    QVERIFY(buffer.data() == data);
}

// Each argument hides a second command behind CR, LF or both. Sent unchanged, it would reach the
// server as a line of its own.
void TestFtpClient::lineBreaksInArgumentsAreRefused_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("argument");
    QTest::newRow("cd CR LF") << "cd" << "PLC\r\nDELE PLC/victim.txt";
    QTest::newRow("cd LF") << "cd" << "PLC\nDELE PLC/victim.txt";
    QTest::newRow("remove CR") << "remove" << "x\rDELE PLC/victim.txt";
    QTest::newRow("get") << "get" << "a.csv\r\nDELE PLC/victim.txt";
    QTest::newRow("put") << "put" << "b.csv\nDELE PLC/victim.txt";
    QTest::newRow("user") << "user" << "admin\r\nDELE PLC/victim.txt";
    QTest::newRow("password") << "password" << "tulk\r\nDELE PLC/victim.txt";
}

void TestFtpClient::lineBreaksInArgumentsAreRefused()
{
    QFETCH(QString, what);
    QFETCH(QString, argument);
    FtpClient c;
    Events ev(&c);
    QBuffer buffer;
    const int a = c.connectToHost(m_server->host(), m_server->port());
    // Stays 0 in the two rows where the login itself is refused. Identifiers are positive, so 0
    // can mean that no separate login took place.
    int first = 0;
    int refused = 0;
    if (what == "user") {
        refused = c.login(argument, "tulk");
    } else if (what == "password") {
        refused = c.login("admin", argument);
    } else {
        first = c.login("admin", "tulk");
        if (what == "cd")
            refused = c.cd(argument);
        else if (what == "remove")
            refused = c.remove(argument);
        else if (what == "get")
            refused = c.get(argument, &buffer);
        else
            refused = c.put(QByteArray("x"), argument);
    }
    c.remove(QStringLiteral("PLC/victim.txt")); // dropped with the queue
    QTRY_COMPARE_WITH_TIMEOUT(ev.doneCount, 1, 20000);
    QStringList expected{ok(a)};
    // In the user and password rows the refusal comes straight after the connect, so there is no
    // login to expect.
    if (first)
        expected << ok(first);
    expected << failed(refused) << "D:1";
    QCOMPARE(ev.log.join(' '), expected.join(' '));
    QCOMPARE(c.error(), FtpClient::InvalidArgument);
    QVERIFY(c.errorString().contains("CR or LF"));
    // The message may name the problem but must not repeat the argument, which is a password in
    // one of the rows.
    QVERIFY(!c.errorString().contains("tulk"));
    // The file survives only if neither the hidden command nor the queued delete was sent.
    QCOMPARE(readFile(m_server->filePath("PLC/victim.txt")), QByteArray("still here"));
}

// Logs in with a wrong and then a right password while debug output is captured, and looks for
// both in the captured lines and for the wrong one in the error text.
void TestFtpClient::passwordNeverLogged()
{
    const QString good = QStringLiteral("Gd-5ecret-for-log");
    const QString bad = QStringLiteral("Bd-5ecret-for-log");
    FtpServer::Options o;
    o.users = {{"admin", good, false}};
    FtpServer server(o);
    QVERIFY2(server.start(), qPrintable(server.errorString()));

    {
        // Drops lines from an earlier capture, which could satisfy the check for the user name
        // below.
        QMutexLocker lock(&g_logMutex);
        g_logLines.clear();
    }
    // Switches on the client's debug category; without it there would be nothing to search.
    QLoggingCategory::setFilterRules(QStringLiteral("havrel.ftp.debug=true"));
    g_previousHandler = qInstallMessageHandler(captureMessage);

    FtpClient c;
    QSignalSpy done(&c, &FtpClient::done);
    c.connectToHost(server.host(), server.port());
    c.login("admin", bad);
    QVERIFY(done.wait(15000));
    // Copied now, because the next session on the same client may replace the error text.
    const QString badError = c.errorString();
    // Reuses the client after a failed login, so connecting again has to work from whatever state
    // that failure left.
    c.connectToHost(server.host(), server.port());
    c.login("admin", good);
    c.cd(".");
    QVERIFY(done.wait(15000));
    // Stored here and checked further down, after the normal message handler is back.
    const bool lastOk = !done.last().at(0).toBool();

    qInstallMessageHandler(g_previousHandler);
    g_previousHandler = nullptr;
    QLoggingCategory::setFilterRules(QStringLiteral("havrel.ftp.debug=false"));

    QVERIFY(lastOk);
    QStringList lines;
    {
        // Takes a copy under the lock, so the searches below run without holding it.
        QMutexLocker lock(&g_logMutex);
        lines = g_logLines;
    }
    const QString all = lines.join('\n');
    QVERIFY2(all.contains("USER admin"), "the debug lines must be on for this test to mean anything");
    // The command name has to appear, which shows that the line is logged with its argument hidden
    // and not left out.
    QVERIFY(all.contains("PASS"));
    QVERIFY(!all.contains(good));
    QVERIFY(!all.contains(bad));
    QVERIFY(!badError.contains(bad));
}

// Pairs the signal in which the client is deleted with the command that is running at that moment,
// so the deletion hits different points of the client's own call chain.
void TestFtpClient::deletionInsideOwnSignal_data()
{
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("command");
    QTest::newRow("commandStarted of a download") << "started" << "get";
    QTest::newRow("first progress of a download") << "progress" << "get";
    QTest::newRow("middle progress of a download") << "progress3" << "get";
    QTest::newRow("middle progress of an upload") << "progress3" << "put";
    QTest::newRow("commandFinished of a download") << "finished" << "get";
    QTest::newRow("commandFinished of an upload") << "finished" << "put";
    QTest::newRow("commandFinished of a failure") << "finished" << "fail";
    QTest::newRow("commandFinished of a login") << "finished" << "login";
    QTest::newRow("commandFinished of the connect") << "finished" << "connect";
    QTest::newRow("done") << "done" << "get";
    QTest::newRow("stateChanged") << "state" << "connect";
    QTest::newRow("readyRead") << "readyRead" << "getbuffer";
}

// A slot deletes the sender while it is still emitting. After the signal returns the client must
// not touch its own members again, or the test ends in a crash.
void TestFtpClient::deletionInsideOwnSignal()
{
    QFETCH(QString, signal);
    QFETCH(QString, command);
    // Two megabytes arrive in many blocks, so the third progress report still lies in the middle
    // of the transfer.
    const QByteArray data = binaryData(2 * 1024 * 1024);
    QVERIFY(writeFile(m_server->filePath("PLC/del.bin"), data));

    // Turns null when the client is destroyed, which the test checks at the end.
    QPointer<FtpClient> c = new FtpClient;
    QBuffer buffer;
    int target = 0;
    int progressCount = 0;
    bool deleted = false;
    // The flag is set before the delete, because destruction may emit signals that lead back here
    // and would delete the client twice.
    auto kill = [&] {
        if (!deleted) {
            deleted = true;
            delete c.data();
        }
    };
    // Commands are queued before the slots are connected; this loses nothing, since commands start
    // from the event loop.
    const int conn = c->connectToHost(m_server->host(), m_server->port());
    const int login = c->login("admin", "tulk");
    if (command == "connect")
        target = conn;
    else if (command == "login")
        target = login;
    else if (command == "get")
        target = c->get("PLC/del.bin", &buffer);
    else if (command == "getbuffer")
        target = c->get("PLC/del.bin");
    else if (command == "put")
        target = c->put(data, "PLC/del-up.bin");
    else
        target = c->cd("NoSuchFolder");
    // Leaves one more command behind the target, so in most rows the queue is not empty when the
    // client goes away.
    c->cd("PLC");

    connect(c, &FtpClient::commandStarted, this, [&](int id) {
        if (signal == "started" && id == target)
            kill();
    });
    connect(c, &FtpClient::dataTransferProgress, this, [&](qint64, qint64) {
        ++progressCount;
        // Counts reports over the whole session; the target is the one transfer in it, so the
        // first and third report belong to it.
        if ((signal == "progress" && progressCount == 1) || (signal == "progress3" && progressCount == 3))
            kill();
    });
    connect(c, &FtpClient::commandFinished, this, [&](int id, bool) {
        if (signal == "finished" && id == target)
            kill();
    });
    connect(c, &FtpClient::done, this, [&](bool) {
        if (signal == "done")
            kill();
    });
    connect(c, &FtpClient::stateChanged, this, [&](int s) {
        // Picks out one state, because the signal is also emitted for others on the way.
        if (signal == "state" && s == FtpClient::Connected)
            kill();
    });
    connect(c, &FtpClient::readyRead, this, [&] {
        if (signal == "readyRead")
            kill();
    });
    // Watches the flag rather than the client, which no longer exists once the wait succeeds.
    QTRY_VERIFY_WITH_TIMEOUT(deleted, 20000);
    QVERIFY(c.isNull());
    QTest::qWait(200); // sockets released later must go quietly

    // The server is still fine for others.
    auto other = connectedClient(*m_server);
    QVERIFY(other);
}

void TestFtpClient::connectRefused()
{
    quint16 port = 0;
    {
        // Takes a free port and gives it up at the end of the block, so nothing listens there when
        // the client connects.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        port = closed.serverPort();
    }
    FtpClient c;
    Events ev(&c);
    const int a = c.connectToHost("127.0.0.1", port);
    c.login("admin", "tulk");
    QTRY_COMPARE_WITH_TIMEOUT(ev.doneCount, 1, 10000);
    // The queued login does not appear in the log: it was dropped without being started.
    QCOMPARE(ev.log.join(' '), QStringList({failed(a), "D:1"}).join(' '));
    QCOMPARE(c.error(), FtpClient::ConnectionRefused);
    QCOMPARE(c.state(), FtpClient::Unconnected);
}

void TestFtpClient::connectTimesOut()
{
    // Accepts the connection but never greets.
    QTcpServer mute;
    QVERIFY(mute.listen(QHostAddress::LocalHost, 0));
    FtpClient c;
    // The connection itself is established by the system, so this limit has to cover the wait for
    // the greeting as well.
    c.setConnectTimeout(300);
    Events ev(&c);
    QElapsedTimer t;
    t.start();
    const int a = c.connectToHost("127.0.0.1", mute.serverPort());
    c.login("admin", "tulk");
    QTRY_COMPARE_WITH_TIMEOUT(ev.doneCount, 1, 10000);
    // Allows 50 ms less than the set 300, because timers may fire slightly early.
    QVERIFY(t.elapsed() >= 250);
    QCOMPARE(ev.log.join(' '), QStringList({failed(a), "D:1"}).join(' '));
    QCOMPARE(c.error(), FtpClient::TimedOut);
    QCOMPARE(c.state(), FtpClient::Unconnected);
}

// Here the greeting does arrive, so the connect succeeds and the reply time-out is what ends the
// login.
void TestFtpClient::silentServerTimesOut()
{
    ScriptedFtp s;
    QVERIFY(s.listen()); // greets, then answers nothing
    FtpClient c;
    c.setReplyTimeout(300);
    Events ev(&c);
    const int a = c.connectToHost("127.0.0.1", s.port());
    const int b = c.login("admin", "tulk");
    QTRY_COMPARE_WITH_TIMEOUT(ev.doneCount, 1, 10000);
    QCOMPARE(ev.log.join(' '), QStringList({ok(a), failed(b), "D:1"}).join(' '));
    QCOMPARE(c.error(), FtpClient::TimedOut);
    // After a time-out the session is given up. A late answer could otherwise be taken for the
    // reply to the next command.
    QCOMPARE(c.state(), FtpClient::Unconnected);
}

// Without a connection the first command fails on its turn and takes the queued one with it; there
// is no time-out to wait for.
void TestFtpClient::notConnected()
{
    FtpClient c;
    Events ev(&c);
    const int a = c.login("admin", "tulk");
    c.cd("PLC");
    QTRY_COMPARE_WITH_TIMEOUT(ev.doneCount, 1, 5000);
    QCOMPARE(ev.log.join(' '), QStringList({failed(a), "D:1"}).join(' '));
    QCOMPARE(c.error(), FtpClient::NotConnected);
}

void TestFtpClient::missingLocalFile()
{
    auto c = connectedClient(*m_server);
    QVERIFY(c);
    Events ev(c.get());
    QFile missing(QDir(QDir::tempPath()).filePath("no-such-file.prg"));
    const int p = c->put(&missing, "PLC/DEFAULT.PRG");
    QTRY_COMPARE_WITH_TIMEOUT(ev.doneCount, 1, 5000);
    QCOMPARE(ev.log.join(' '), QStringList({failed(p), "D:1"}).join(' '));
    // The file is found missing before the upload is requested, so the error is a local one and no
    // empty file appears on the server.
    QCOMPARE(c->error(), FtpClient::DeviceError);
    QVERIFY(!QFile::exists(m_server->filePath("PLC/DEFAULT.PRG")));
}

void TestFtpClient::repliesSplitAcrossSegments()
{
    ScriptedFtp s;
    // The pause sends the steps as separate segments, so the client has to join the parts of a
    // line by itself.
    s.stepPauseMs = 30;
    // A wait notice, then a greeting cut in the middle of its lines, bare LF endings.
    s.greeting = {"120 soon\r\n220-first\n2201 is text\r\n"};
    // The code itself is cut in two: "33" alone must not be judged, and "331 password please" is
    // complete only with the second step.
    s.replies["USER"] = {"33", "1 password please\r\n"};
    // The closing line is split after its code, when it is still unknown whether a space or a dash
    // follows.
    s.replies["PASS"] = {"230-wel", "come\r\n230", " in\r\n"};
    // A client that ended the reply early would take the rest for the next reply.
    s.replies["CWD"] = {"250-a\r\n2500 is text\r\n 250 is text\r\n", "250", " done\r\n"};
    s.replies["DELE"] = {"550 no such file\r\n"};
    QVERIFY(s.listen());
    FtpClient c;
    c.setReplyTimeout(3000);
    Events ev(&c);
    const int a = c.connectToHost("127.0.0.1", s.port());
    // The greeting script lacks its last line; it is written by hand 100 ms later. Until then the
    // client has to keep waiting, since "2201 is text" has no space after the code.
    QTimer::singleShot(100, &s, [&] {
        for (QTcpSocket *sock : s.findChildren<QTcpSocket *>())
            sock->write("220 go\r\n");
    });
    const int b = c.login("admin", "tulk");
    const int d = c.cd("PLC");
    const int e = c.remove("x");
    QTRY_COMPARE_WITH_TIMEOUT(ev.doneCount, 1, 10000);
    QCOMPARE(ev.log.join(' '), QStringList({ok(a), ok(b), ok(d), failed(e), "D:1"}).join(' '));
    // The exact list shows that one command was sent for each complete reply. An early end would
    // have set off the next command too soon or given it the wrong result.
    QCOMPARE(s.received, QList<QByteArray>({"USER admin", "PASS tulk", "CWD PLC", "DELE x"}));
}

// Closing is an ordinary queued command that succeeds, while a command queued behind it finds no
// session and fails.
void TestFtpClient::closeEndsTheSession()
{
    auto c = connectedClient(*m_server);
    QVERIFY(c);
    Events ev(c.get());
    const int a = c->close();
    const int b = c->cd("PLC"); // no session any more
    QTRY_COMPARE_WITH_TIMEOUT(ev.doneCount, 1, 10000);
    QCOMPARE(ev.log.join(' '), QStringList({ok(a), failed(b), "D:1"}).join(' '));
    QCOMPARE(c->error(), FtpClient::NotConnected);
    QCOMPARE(c->state(), FtpClient::Unconnected);
    // Closing without a connection is no failure.
    ev.doneCount = 0;
    // Starts a fresh log, so the second close is judged by itself.
    ev.log.clear();
    const int e = c->close();
    QTRY_COMPARE_WITH_TIMEOUT(ev.doneCount, 1, 5000);
    QCOMPARE(ev.log.join(' '), QStringList({ok(e), "D:0"}).join(' '));
}

namespace {

using Script = QList<QByteArray>; // "VERB\tstep"; the first step of a verb replaces its default

// The answers of a peer that behaves well: login works, and a download delivers the five bytes
// "hello" with a matching size. Rows replace single verbs and inherit the rest. Steps starting
// with @ are instructions to the peer and not text to send.
QHash<QByteArray, QList<QByteArray>> defaultReplies()
{
    return {
        {"USER", {"331 password please\r\n"}},
        {"PASS", {"230 logged in\r\n"}},
        {"CWD", {"250 ok\r\n"}},
        {"TYPE", {"200 binary\r\n"}},
        {"SIZE", {"213 5\r\n"}},
        {"PASV", {"227 Entering Passive Mode (127,0,0,1,%P1,%P2).\r\n"}},
        {"RETR", {"150 here it comes\r\n", "@data:hello", "@closedata", "226 done\r\n"}},
        {"STOR", {"150 send it\r\n", "@awaitdataclose", "226 stored\r\n"}},
        {"DELE", {"250 deleted\r\n"}},
        {"QUIT", {"221 bye\r\n"}},
    };
}

// Builds a script that sends a start and then single characters at intervals. With 60 characters
// and 80 ms it lasts about 4.8 seconds, while each gap stays far below the 500 ms limit; a timer
// restarted by each byte would not fire during it.
Script trickle(const QByteArray &verb, const QByteArray &start, int count, int pauseMs)
{
    Script s{verb + '\t' + start};
    // Adds two steps per round, the pause and then one character without a line end, so the line
    // is never completed.
    for (int i = 0; i < count; ++i)
        s << verb + "\t@wait:" + QByteArray::number(pauseMs) << verb + "\tx";
    return s;
}

} // namespace

// Each row replaces a part of the good session and names the step that must fail. With "none" the
// whole queue has to succeed; in the other rows the error kind and a part of its text are given.
void TestFtpClient::hostileServer_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<QString>("op");       // login, get, put
    QTest::addColumn<QString>("failAt");   // none, connect, login, cd, op
    QTest::addColumn<int>("error");        // expected FtpClient::Error, -1: any
    QTest::addColumn<QString>("message");  // part of errorString
    QTest::addColumn<QByteArray>("content"); // download of a success

    const QByteArray hello = "hello";
    // For rows where timing decides which error is noticed first; the test then just requires that
    // there is one.
    const int any = -1;
    // Passive replies.
    QTest::newRow("PASV port byte over 255") << Script{"PASV\t227 (127,0,0,1,300,1)\r\n"} << "get" << "op"
                                             << int(FtpClient::ProtocolError) << "passive" << QByteArray();
    QTest::newRow("PASV host byte over 255") << Script{"PASV\t227 (999,0,0,1,%P1,%P2)\r\n"} << "get" << "op"
                                             << int(FtpClient::ProtocolError) << "passive" << QByteArray();
    // A search for six numbers could start at the second digit of 1127 and find a valid address;
    // the extra digit has to make the reply invalid.
    QTest::newRow("PASV digits run on") << Script{"PASV\t227 (1127,0,0,1,%P1,%P2)\r\n"} << "get" << "op"
                                        << int(FtpClient::ProtocolError) << "passive" << QByteArray();
    QTest::newRow("PASV port 0") << Script{"PASV\t227 (127,0,0,1,0,0)\r\n"} << "get" << "op"
                                 << int(FtpClient::ProtocolError) << "passive" << QByteArray();
    // Seven numbers are not an address with extra text, so the first six must not be used.
    QTest::newRow("PASV extra field") << Script{"PASV\t227 (127,0,0,1,%P1,%P2,7)\r\n"} << "get" << "op"
                                      << int(FtpClient::ProtocolError) << "passive" << QByteArray();
    QTest::newRow("PASV five fields") << Script{"PASV\t227 (127,0,0,1,%P1)\r\n"} << "get" << "op"
                                      << int(FtpClient::ProtocolError) << "passive" << QByteArray();
    QTest::newRow("PASV without numbers") << Script{"PASV\t227 passive\r\n"} << "get" << "op"
                                          << int(FtpClient::ProtocolError) << "passive" << QByteArray();
    // The parentheses are optional, since servers differ in the wording around the numbers.
    QTest::newRow("PASV without parentheses") << Script{"PASV\t227 Entering Passive Mode 127,0,0,1,%P1,%P2\r\n"}
                                              << "get" << "none" << 0 << "" << hello;
    // The address is ignored and the port is used on the host of the control connection, so the
    // transfer still succeeds.
    QTest::newRow("PASV names another host") << Script{"PASV\t227 (10,255,1,2,%P1,%P2)\r\n"} << "get" << "none"
                                             << 0 << "" << hello;
    // The bytes 0 and 1 make port 1, which is valid in form, so the failure comes from the
    // connection attempt and not from the parser.
    QTest::newRow("PASV names a closed port") << Script{"PASV\t227 (127,0,0,1,0,1)\r\n"} << "get" << "op"
                                              << any << "Data connection" << QByteArray();
    QTest::newRow("PASV trailing comma") << Script{"PASV\t227 (127,0,0,1,%P1,%P2),\r\n"} << "get" << "none"
                                         << 0 << "" << hello;
    // HOST is not a verb of the protocol but tells the test which address the peer listens on; an
    // IPv6 address makes the client use the extended form.
    QTest::newRow("EPSV") << Script{"HOST\t::1", "EPSV\t229 Extended Passive Mode (|||%PORT|)\r\n"} << "get"
                          << "none" << 0 << "" << hello;
    QTest::newRow("EPSV port 0") << Script{"HOST\t::1", "EPSV\t229 (|||0|)\r\n"} << "get" << "op"
                                 << int(FtpClient::ProtocolError) << "passive" << QByteArray();
    // 99999 does not fit into 16 bits. Cut down it would give 34463, a valid but wrong port.
    QTest::newRow("EPSV port over 65535") << Script{"HOST\t::1", "EPSV\t229 (|||99999|)\r\n"} << "get" << "op"
                                          << int(FtpClient::ProtocolError) << "passive" << QByteArray();
    QTest::newRow("EPSV without parentheses") << Script{"HOST\t::1", "EPSV\t229 |||%PORT|\r\n"} << "get" << "op"
                                              << int(FtpClient::ProtocolError) << "passive" << QByteArray();
    // The delimiter may be chosen freely but has to be the same in all places.
    QTest::newRow("EPSV mixed delimiters") << Script{"HOST\t::1", "EPSV\t229 (|!|%PORT|)\r\n"} << "get" << "op"
                                           << int(FtpClient::ProtocolError) << "passive" << QByteArray();
    // PASV names an IPv4 address; the port is taken on the control connection's peer.
    QTest::newRow("EPSV refused, PASV taken")
        << Script{"HOST\t::1", "EPSV\t500 unknown\r\n", "PASV\t227 (127,0,0,1,%P1,%P2)\r\n"} << "get" << "none"
        << 0 << "" << hello;
    QTest::newRow("PASV refused") << Script{"PASV\t502 no passive\r\n"} << "get" << "op"
                                  << int(FtpClient::ServerError) << "502" << QByteArray();

    // Line ends and reply framing.
    QTest::newRow("greeting without line end") << Script{"GREET\t220 ready"} << "login" << "connect"
                                               << int(FtpClient::TimedOut) << "timed out" << QByteArray();
    // Replaces the replies of the whole session, because one verb left with CR LF would not prove
    // that bare LF is enough.
    QTest::newRow("bare LF everywhere")
        << Script{"GREET\t220-hi\n220 there\n", "USER\t331 pw\n", "PASS\t230 in\n", "CWD\t250 ok\n",
                  "TYPE\t200 I\n", "SIZE\t213 5\n", "PASV\t227 (127,0,0,1,%P1,%P2)\n",
                  "RETR\t150 go\n", "RETR\t@data:hello", "RETR\t@closedata", "RETR\t226 done\n"}
        << "get" << "none" << 0 << "" << hello;
    // A code followed directly by the line end counts as a complete reply with empty text.
    QTest::newRow("code without text") << Script{"USER\t331\r\n"} << "login" << "none" << 0 << "" << QByteArray();
    QTest::newRow("reply without code") << Script{"USER\thello there\r\n"} << "login" << "login"
                                        << int(FtpClient::ProtocolError) << "Unexpected reply" << QByteArray();
    // The first digit of a reply code runs from 1 to 5, so 600 has no meaning the client could act
    // on.
    QTest::newRow("code out of range") << Script{"USER\t600 what\r\n"} << "login" << "login"
                                       << int(FtpClient::ProtocolError) << "Unexpected reply" << QByteArray();
    // The second line has the right code but no space after it, so it is text and the reply stays
    // open until the time-out.
    QTest::newRow("multi-line reply never ends") << Script{"USER\t331-more\r\n", "USER\t331still text\r\n"}
                                                 << "login" << "login" << int(FtpClient::TimedOut)
                                                 << "did not answer" << QByteArray();
    {
        // One hundred lines of 1002 bytes each make about 100 KB. No single line is long, so this
        // needs a limit on the reply as a whole.
        QByteArray huge = "331-start\r\n";
        for (int i = 0; i < 100; ++i)
            huge += QByteArray(1000, 'x') + "\r\n";
        QTest::newRow("huge multi-line reply") << Script{"USER\t" + huge} << "login" << "login"
                                               << int(FtpClient::ProtocolError) << "overlong" << QByteArray();
        // The same amount without a line end, which needs a limit on the unfinished line held in
        // the buffer.
        QTest::newRow("huge line") << Script{"USER\t331 " + QByteArray(100000, 'y')} << "login" << "login"
                                   << int(FtpClient::ProtocolError) << "overlong" << QByteArray();
    }
    // Bytes that keep coming but never make a reply must not hold the command forever.
    QTest::newRow("trickle inside a reply line") << trickle("USER", "331 ", 60, 80) << "login" << "login"
                                                 << int(FtpClient::TimedOut) << "did not answer" << QByteArray();
    // The greeting falls under the connect limit, hence a different message than for a command.
    QTest::newRow("trickle inside the greeting") << trickle("GREET", "220 ", 60, 80) << "login" << "connect"
                                                 << int(FtpClient::TimedOut) << "timed out" << QByteArray();
    // Complete lines arrive here instead of single characters. They are valid text inside the
    // reply, but must not extend the time allowed for it either.
    QTest::newRow("trickle of text lines") << [] {
        Script s{"USER\t331-wait\r\n"};
        for (int i = 0; i < 60; ++i)
            s << "USER\t@wait:80" << "USER\tstill waiting\r\n";
        return s;
    }() << "login" << "login" << int(FtpClient::TimedOut) << "did not answer" << QByteArray();

    // Greeting and login.
    QTest::newRow("greeting 421") << Script{"GREET\t421 too many users\r\n"} << "login" << "connect"
                                  << int(FtpClient::ServerError) << "421 too many users" << QByteArray();
    QTest::newRow("greeting 530") << Script{"GREET\t530 go away\r\n"} << "login" << "connect"
                                  << int(FtpClient::ServerError) << "530 go away" << QByteArray();
    // 120 announces a delay, so the client has to go on waiting for the real greeting.
    QTest::newRow("120 then 220") << Script{"GREET\t120 soon\r\n", "GREET\t220 now\r\n"} << "login" << "none"
                                  << 0 << "" << QByteArray();
    // 230 means the user is already logged in, so the login succeeds without a password being
    // asked for.
    QTest::newRow("USER answered 230") << Script{"USER\t230 no password needed\r\n"} << "login" << "none" << 0
                                       << "" << QByteArray();
    // 332 asks for an account, which the login has no argument for, so it counts as a refusal.
    QTest::newRow("USER answered 332") << Script{"USER\t332 need account\r\n"} << "login" << "login"
                                       << int(FtpClient::ServerError) << "332 need account" << QByteArray();
    QTest::newRow("PASS answered 332") << Script{"PASS\t332 need account\r\n"} << "login" << "login"
                                       << int(FtpClient::ServerError) << "332 need account" << QByteArray();
    QTest::newRow("PASS answered 530") << Script{"PASS\t530 wrong\r\n"} << "login" << "login"
                                       << int(FtpClient::ServerError) << "Login failed" << QByteArray();
    QTest::newRow("closed at USER") << Script{"USER\t@closecontrol"} << "login" << "login"
                                    << int(FtpClient::NotConnected) << "closed the connection" << QByteArray();

    // Unasked replies.
    QTest::newRow("unasked reply while idle") << Script{"GREET\t220 hi\r\n250 unasked\r\n"} << "get" << "none"
                                              << 0 << "" << hello;
    // Text without a code cannot be skipped as a surplus reply; the connection is given up and the
    // next command finds none.
    QTest::newRow("unasked garbage while idle") << Script{"GREET\t220 hi\r\nnonsense\r\n"} << "login" << "login"
                                                << int(FtpClient::NotConnected) << "" << QByteArray();
    // Both lines are sent together, so the second one arrives while the data connection is being
    // opened and no command is waiting for it.
    QTest::newRow("unasked reply during data connect")
        << Script{"PASV\t227 (127,0,0,1,%P1,%P2)\r\n200 unasked\r\n"} << "get" << "op"
        << int(FtpClient::ProtocolError) << "200 unasked" << QByteArray();

    // Downloads.
    QTest::newRow("data ends before the size") << Script{"RETR\t150 go\r\n", "RETR\t@data:hel", "RETR\t@closedata",
                                                        "RETR\t226 done\r\n"}
                                               << "get" << "op" << int(FtpClient::ProtocolError) << "ended after"
                                               << QByteArray();
    // The control and data connections are independent, so the final reply may overtake the data;
    // the download has to wait for both.
    QTest::newRow("data closes after the final reply")
        << Script{"RETR\t150 go\r\n", "RETR\t226 done\r\n", "RETR\t@wait:100", "RETR\t@data:hello",
                  "RETR\t@closedata"}
        << "get" << "none" << 0 << "" << hello;
    // The opposite order: the bytes are already there and the connection closed before the
    // transfer is announced.
    QTest::newRow("data before the 150") << Script{"RETR\t@data:hello", "RETR\t@closedata", "RETR\t150 go\r\n",
                                                  "RETR\t226 done\r\n"}
                                         << "get" << "none" << 0 << "" << hello;
    QTest::newRow("data connection silent") << Script{"RETR\t150 go\r\n"} << "get" << "op"
                                            << int(FtpClient::TimedOut) << "did not answer" << QByteArray();
    // Together with the next row this shows that neither the final reply nor the closed data
    // connection is enough to finish a download.
    QTest::newRow("final reply, data never closed")
        << Script{"RETR\t150 go\r\n", "RETR\t@data:hello", "RETR\t226 done\r\n"} << "get" << "op"
        << int(FtpClient::TimedOut) << "did not answer" << QByteArray();
    QTest::newRow("data closed, no final reply")
        << Script{"RETR\t150 go\r\n", "RETR\t@data:hello", "RETR\t@closedata"} << "get" << "op"
        << int(FtpClient::TimedOut) << "did not answer" << QByteArray();
    // The error comes after the transfer was announced and while the data connection is still
    // open, so the client must not wait for that to close.
    QTest::newRow("150 then 550") << Script{"RETR\t150 go\r\n", "RETR\t550 gone\r\n"} << "get" << "op"
                                  << int(FtpClient::ServerError) << "550 gone" << QByteArray();
    QTest::newRow("150, some data, 451") << Script{"RETR\t150 go\r\n", "RETR\t@data:he", "RETR\t451 aborted\r\n"}
                                         << "get" << "op" << int(FtpClient::ServerError) << "451 aborted"
                                         << QByteArray();
    QTest::newRow("421 in a transfer") << Script{"RETR\t150 go\r\n", "RETR\t421 shutting down\r\n"} << "get"
                                       << "op" << int(FtpClient::ServerError) << "421 shutting down"
                                       << QByteArray();
    QTest::newRow("control closed in a download")
        << Script{"RETR\t150 go\r\n", "RETR\t@data:he", "RETR\t@closecontrol"} << "get" << "op"
        << int(FtpClient::NotConnected) << "closed the connection" << QByteArray();
    // An unusable size does not fail the download; it is treated as unknown and the data is
    // accepted as it comes.
    QTest::newRow("SIZE garbage") << Script{"SIZE\t213 12abc\r\n"} << "get" << "none" << 0 << "" << hello;
    QTest::newRow("SIZE negative") << Script{"SIZE\t213 -5\r\n"} << "get" << "none" << 0 << "" << hello;
    // The number has 23 digits and would overflow a 64-bit value, so it must count as unknown and
    // not as some wrapped size.
    QTest::newRow("SIZE beyond 64 bits") << Script{"SIZE\t213 99999999999999999999999\r\n"} << "get" << "none"
                                         << 0 << "" << hello;
    QTest::newRow("SIZE refused") << Script{"SIZE\t550 no size\r\n"} << "get" << "none" << 0 << "" << hello;
    // Five bytes arrive where three were announced, which must not be accepted or cut to size.
    QTest::newRow("data beyond the size") << Script{"SIZE\t213 3\r\n"} << "get" << "op"
                                          << int(FtpClient::ProtocolError) << "more than the 3 bytes"
                                          << QByteArray();
    // The same surplus after the final reply, so the check has to hold for late data too.
    QTest::newRow("data beyond the size, 226 first")
        << Script{"SIZE\t213 3\r\n", "RETR\t150 go\r\n", "RETR\t226 done\r\n", "RETR\t@data:hello",
                  "RETR\t@closedata"}
        << "get" << "op" << int(FtpClient::ProtocolError) << "more than the 3 bytes" << QByteArray();
    // The size is 1000 and five bytes come, so the end of the data is reported as premature
    // despite the success reply.
    QTest::newRow("SIZE larger than the file") << Script{"SIZE\t213 1000\r\n"} << "get" << "op"
                                               << int(FtpClient::ProtocolError) << "ended after" << QByteArray();

    // Uploads.
    QTest::newRow("150 then 452 on upload") << Script{"STOR\t150 go\r\n", "STOR\t452 disk full\r\n"} << "put"
                                            << "op" << int(FtpClient::ServerError) << "452 disk full"
                                            << QByteArray();
    QTest::newRow("upload refused at once") << Script{"STOR\t553 not allowed\r\n"} << "put" << "op"
                                            << int(FtpClient::ServerError) << "553 not allowed" << QByteArray();
    // A success reply must not count while most of the eight megabytes are unsent.
    QTest::newRow("226 without 150 on upload") << Script{"STOR\t226 stored\r\n", "STOR\t@wait:50",
                                                        "STOR\t@closedata"}
                                               << "put" << "op" << any << "" << QByteArray();
    // The server stops reading but reports success. The client has to notice that its data did not
    // all go out.
    QTest::newRow("data closed early in an upload")
        << Script{"STOR\t150 go\r\n", "STOR\t@closedata", "STOR\t226 stored\r\n"} << "put" << "op" << any << ""
        << QByteArray();
    QTest::newRow("control closed in an upload") << Script{"STOR\t150 go\r\n", "STOR\t@closecontrol"} << "put"
                                                 << "op" << int(FtpClient::NotConnected) << "closed the connection"
                                                 << QByteArray();
}

// Builds the peer from the default replies and the row, runs one session against it, and derives
// the expected log from the step that is to fail. The log capture runs alongside to check that the
// password appears in no row.
void TestFtpClient::hostileServer()
{
    QFETCH(Script, script);
    QFETCH(QString, op);
    QFETCH(QString, failAt);
    QFETCH(int, error);
    QFETCH(QString, message);
    QFETCH(QByteArray, content);
    const QString password = QStringLiteral("Pw-h0stile-secret");

    ScriptedFtp peer;
    peer.replies = defaultReplies();
    // Verbs whose defaults have been thrown away already, so a second step for the same verb is
    // appended.
    QSet<QByteArray> replaced;
    for (const QByteArray &item : script) {
        // Splits at the first tab; the verb is in front of it and the step behind it is used
        // unchanged.
        const qsizetype tab = item.indexOf('\t');
        const QByteArray verb = item.left(tab);
        const QByteArray step = item.mid(tab + 1);
        if (verb == "HOST") {
            peer.address = QHostAddress(QString::fromLatin1(step));
            continue;
        }
        // A reference into the peer's own lists. Indexing creates an empty list for a verb without
        // a default, such as EPSV.
        QList<QByteArray> &steps = verb == "GREET" ? peer.greeting : peer.replies[verb];
        // With the steps "RETR 150" and "RETR 226", the first one clears the four default steps
        // and the second one joins it, leaving two.
        if (!replaced.contains(verb)) {
            replaced.insert(verb);
            steps.clear();
        }
        steps << step;
    }
    // Comes after the script has been applied, because the script may change the address to listen
    // on.
    QVERIFY(peer.listen());

    {
        QMutexLocker lock(&g_logMutex);
        g_logLines.clear();
    }
    QLoggingCategory::setFilterRules(QStringLiteral("havrel.ftp.debug=true"));
    g_previousHandler = qInstallMessageHandler(captureMessage);
    // Runs on leaving the function by whatever path, so a failed check cannot leave the capture
    // installed for the next row.
    const auto restoreLog = qScopeGuard([] {
        qInstallMessageHandler(g_previousHandler);
        g_previousHandler = nullptr;
        QLoggingCategory::setFilterRules(QStringLiteral("havrel.ftp.debug=false"));
    });

    // Large enough that a server closing the data connection early cuts it short.
    const QByteArray upload = op == "put" ? binaryData(8 * 1024 * 1024) : QByteArray();
    QBuffer download;
    FtpClient c;
    // Generous until the command that is to time out starts: a busy machine must not
    // make an earlier step time out instead.
    c.setConnectTimeout(20000);
    c.setReplyTimeout(20000);
    Events ev(&c);
    // Keeps names with identifiers in queue order; both the switch of the time-outs and the
    // expected log look steps up here by name.
    QList<QPair<QString, int>> ids;
    const QString host = peer.address.toString();
    ids << qMakePair(QStringLiteral("connect"), c.connectToHost(host, peer.port()));
    ids << qMakePair(QStringLiteral("login"), c.login("admin", password));
    if (op != "login") {
        ids << qMakePair(QStringLiteral("cd"), c.cd("PLC"));
        ids << qMakePair(QStringLiteral("op"), op == "get" ? c.get("data.bin", &download) : c.put(upload, "data.bin"));
    }
    const int after = c.remove("after.bin"); // dropped after a failure
    // Shortens the limits once the command that is to time out starts. In the connect rows the 400
    // ms count, in the others the 500 ms.
    if (error == int(FtpClient::TimedOut)) {
        connect(&c, &FtpClient::commandStarted, this, [&](int id) {
            for (const auto &[name, started] : std::as_const(ids)) {
                if (name == failAt && started == id) {
                    c.setConnectTimeout(400);
                    c.setReplyTimeout(500);
                }
            }
        });
    }
    QSignalSpy doneSpy(&c, &FtpClient::done);
    // Below the client's own time-outs, so a silent server ends through the short ones.
    QVERIFY(doneSpy.wait(12000));
    QCOMPARE(ev.doneCount, 1);

    QStringList expected;
    // Steps before the failing one succeed and later ones leave no trace. For failAt "cd" this
    // gives a good connect, a good login, a failed folder change and then the end.
    for (const auto &[name, id] : ids) {
        if (name == failAt) {
            expected << failed(id);
            break;
        }
        expected << ok(id);
    }
    // The trailing delete runs when nothing failed, so its presence or absence in the log checks
    // the dropping of the queue in each row.
    if (failAt == "none")
        expected << ok(after);
    expected << QStringLiteral("D:%1").arg(failAt == "none" ? 0 : 1);
    QCOMPARE(ev.log.join(' '), expected.join(' '));

    if (failAt == "none") {
        QCOMPARE(c.error(), FtpClient::NoError);
        if (op == "get")
            QCOMPARE(download.data(), content);
    } else {
        // A negative value accepts whatever error is reported, as long as there is one.
        if (error >= 0)
            QCOMPARE(int(c.error()), error);
        else
            QVERIFY(c.error() != FtpClient::NoError);
        // Ignores case, so rows can give a lowercase word such as "passive". An empty text is
        // contained in any message and checks nothing.
        QVERIFY2(c.errorString().contains(message, Qt::CaseInsensitive), qPrintable(c.errorString()));
        // The peer's own record confirms that the dropped command was not sent either, beyond not
        // being reported.
        QVERIFY(!peer.received.contains("DELE after.bin"));
    }
    // The data connection went to the control connection's peer, whatever the reply named.
    for (const QByteArray &address : std::as_const(peer.dataPeers))
        QCOMPARE(QString::fromLatin1(address), host);
    QVERIFY(!c.errorString().contains(password));
    // Held until the function returns. It is declared last and so released first, before the
    // client is destroyed and its messages need the same lock.
    QMutexLocker lock(&g_logMutex);
    QVERIFY(!g_logLines.join('\n').contains(password));
}

// The client needs an event loop and sockets but no windows, so a plain QCoreApplication is enough
// and no display is required.
QTEST_GUILESS_MAIN(TestFtpClient)
#include "tst_ftpclient.moc"

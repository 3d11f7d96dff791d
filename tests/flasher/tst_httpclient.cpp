// The flasher's web client against the web test peer on 127.0.0.1: JSON answers,
// redirects, stalls, oversize bodies, refusals, downloads; one callback each.

#include "flasher/core/httpclient.h"
#include "peers/apitestserver.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What one getJson call delivered. The defaults mean that no callback has come, so calls == 0
// tells silence apart from a reported failure, where calls is 1 and ok is false.
struct JsonResult
{
    int calls = 0;
    bool ok = false;
    QJsonDocument document;
};

struct DownloadResult
{
    int calls = 0;
    bool ok = false;
    // Stays -1 when no open file was found in the folder or fstat failed.
    qint64 largestFile = -1; // the most the file being written ever held
};

// A second hold on the file that the client has open in the folder, found among
// this process's open files; once the client has let it go, its size is the most
// it ever held.
int holdFileOpenIn(const QString &folder)
{
    // The links in /proc name resolved paths, so the folder must be canonical too. The closing
    // slash keeps a neighbour out: with "/tmp/a/" as prefix, "/tmp/ab/x" does not match.
    const QString prefix = QFileInfo(folder).canonicalFilePath() + QLatin1Char('/');
    QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::Files | QDir::System)) {
        // Opening the /proc entry reaches the same inode that the client writes, whatever happens
        // to its name later. The size can therefore still be read after the client has closed,
        // renamed or removed the file. The first match wins, so the client must be the only one
        // with a file open there. The caller closes the descriptor.
        if (QFile::symLinkTarget(fds.filePath(fd)).startsWith(prefix))
            return ::open(QFile::encodeName(fds.filePath(fd)).constData(), O_RDONLY);
    }
    return -1;
}

// Builds one scripted answer for the test peer. The body travels as base64 because a JSON string
// could not carry arbitrary bytes such as those of the package test.
QJsonObject answer(int status, const QByteArray &body, const QJsonObject &extra = QJsonObject())
{
    // The extra fields go in first, so status and body_b64 win if extra holds the same keys.
    QJsonObject a = extra;
    a.insert(QStringLiteral("status"), status);
    a.insert(QStringLiteral("body_b64"), QString::fromLatin1(body.toBase64()));
    return a;
}

QJsonObject redirect(const QString &location)
{
    return QJsonObject{{QStringLiteral("status"), 302},
                       {QStringLiteral("headers"), QJsonObject{{QStringLiteral("Location"), location}}}};
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and feeds each test from the slot
// of the same name ending in _data, where there is one. The server and the folder are shared by
// all of them: a test that leaves a file in the folder breaks the later ones that expect it to be
// empty.
class TestHttpClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void jsonAnswers_data();
    void jsonAnswers();
    void jsonSizeCap_data();
    void jsonSizeCap();
    void refusals_data();
    void refusals();
    void redirects_data();
    void redirects();
    void overallTimeLimitWhileDataTrickles();
    void silentConnectionFailsThroughTransferTimeout();
    void downloadWritesWholeFileUnderItsName();
    void downloadSizeCaps_data();
    void downloadSizeCaps();
    void downloadIntoMissingFolderFailsAtOnce();
    void cancel();
    void destroyedClientCallsNothing();

private:
    QUrl url(const QString &path, bool https = false) const;
    JsonResult getJson(HttpClient &client, const QUrl &target, const QByteArray &accept = QByteArray());
    DownloadResult download(HttpClient &client, const QUrl &target, const QString &path, qint64 maxBytes = 0);

    ApiTestServer m_server;
    QTemporaryDir m_dir;
};

void TestHttpClient::initTestCase()
{
    // Runs once before all tests; a failure here keeps the tests from running at all. The
    // certificate is trusted up front because redirects() makes https requests to the local
    // server.
    QString error;
    QVERIFY2(m_server.start(&error), qPrintable(error));
    QVERIFY(m_dir.isValid());
    m_server.trustCertificate();
}

void TestHttpClient::init()
{
    // Runs before each data row, not just once per test function. The checks on requests() count
    // from zero: jsonAnswers expects exactly one request in every row.
    m_server.clear();
}

void TestHttpClient::cleanup()
{
    // A failed check returns from the test function early, so limits shortened by a test are reset
    // here, where Qt Test gets to in either case. Left set, an 800 ms limit would leak into the
    // tests that follow.
    for (const char *name : {"HAVREL_FLASHER_JSON_TIMEOUT_MS", "HAVREL_FLASHER_JSON_TRANSFER_TIMEOUT_MS",
                             "HAVREL_FLASHER_DOWNLOAD_TRANSFER_TIMEOUT_MS", "HAVREL_FLASHER_MAX_JSON_BYTES"})
        qunsetenv(name);
}

QUrl TestHttpClient::url(const QString &path, bool https) const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                    .arg(https ? QStringLiteral("https") : QStringLiteral("http"))
                    .arg(https ? m_server.httpsPort() : m_server.httpPort())
                    .arg(path));
}

// Turns the asynchronous call into a plain one: it starts the request, runs the event loop until
// the first callback and then a little longer, and returns what was collected. Tests compare calls
// with 1, which catches both a missing and a repeated callback.
JsonResult TestHttpClient::getJson(HttpClient &client, const QUrl &target, const QByteArray &accept)
{
    // Shared with the callback, so that one arriving after this function has given up still writes
    // to live memory.
    auto result = std::make_shared<JsonResult>();
    client.getJson(
        target,
        [result](bool ok, const QJsonDocument &document) {
            ++result->calls;
            result->ok = ok;
            result->document = document;
        },
        accept);
    // After the 20 s the result is returned all the same, with calls at 0; the caller's check then
    // fails and this warning tells why.
    if (!QTest::qWaitFor([&] { return result->calls > 0; }, 20000))
        qWarning("no callback within 20 s");
    QTest::qWait(100); // a second callback would come now
    return *result;
}

DownloadResult TestHttpClient::download(HttpClient &client, const QUrl &target, const QString &path,
                                        qint64 maxBytes)
{
    auto result = std::make_shared<DownloadResult>();
    client.download(
        target, path,
        [result](bool ok) {
            ++result->calls;
            result->ok = ok;
        },
        maxBytes);
    // Has to sit between starting the download and running the event loop. The client has its file
    // open by now, while waiting first could let it finish and close, rename or remove the file
    // before it is found.
    const int held = holdFileOpenIn(QFileInfo(path).path());
    if (!QTest::qWaitFor([&] { return result->calls > 0; }, 20000))
        qWarning("no callback within 20 s");
    QTest::qWait(100);
    struct stat info;
    // Read only after the callback, when the client is done writing. The descriptor still leads to
    // the file even if a failed download has removed its name.
    if (held >= 0 && ::fstat(held, &info) == 0)
        result->largestFile = info.st_size;
    if (held >= 0)
        ::close(held);
    return *result;
}

void TestHttpClient::jsonAnswers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");
    QTest::newRow("object") << QByteArray(R"({"tag_name":"v1"})") << true << QString();
    QTest::newRow("array") << QByteArray(R"([{"tag_name":"v1"},{"tag_name":"v2"}])") << true << QString();
    // For failures the error column is only the beginning of the expected text; what follows it is
    // left open.
    QTest::newRow("not JSON") << QByteArray("<html>") << false << QStringLiteral("Invalid JSON answer: ");
    QTest::newRow("cut short") << QByteArray(R"({"tag_name":)") << false << QStringLiteral("Invalid JSON answer: ");
}

void TestHttpClient::jsonAnswers()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    // Every row is answered with status 200, so a failure can come from the body alone, and
    // lastHttpStatus() must still report 200 then.
    m_server.script(answer(200, body));
    HttpClient client;
    const JsonResult result = getJson(client, url(QStringLiteral("/repos/o/r/releases")),
                                      "application/vnd.github+json");
    QCOMPARE(result.calls, 1);
    QCOMPARE(result.ok, ok);
    QCOMPARE(client.lastHttpStatus(), 200);
    if (ok) {
        QCOMPARE(result.document, QJsonDocument::fromJson(body));
        QVERIFY(client.lastError().isEmpty());
    } else {
        // A failure must hand over a null document, not whatever part could be parsed.
        QVERIFY(result.document.isNull());
        QVERIFY2(client.lastError().startsWith(error), qPrintable(client.lastError()));
    }
    const QList<ApiRequest> requests = m_server.requests();
    // One request also means that an unreadable answer is not fetched again.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().method, QStringLiteral("GET"));
    QCOMPARE(requests.first().header("User-Agent"), QByteArray("HavrelInstaller"));
    QCOMPARE(requests.first().header("Accept"), QByteArray("application/vnd.github+json"));
}

void TestHttpClient::jsonSizeCap_data()
{
    QTest::addColumn<int>("extra");
    QTest::addColumn<bool>("ok");
    QTest::newRow("exactly the cap") << 0 << true;
    QTest::newRow("one byte more") << 1 << false;
}

void TestHttpClient::jsonSizeCap()
{
    QFETCH(int, extra);
    QFETCH(bool, ok);
    // The brackets and quotes take 4 bytes, the letters fill the rest. With extra 0 that is
    // 1048572 + 4 = 1048576 bytes, exactly the cap; with extra 1 it is 1048577. Both bodies are
    // valid JSON, so only the size can decide.
    const QByteArray body = "[\"" + QByteArray(1048576 - 4 + extra, 'a') + "\"]";
    m_server.script(answer(200, body));
    HttpClient client;
    // Ties the number used for the body to the client's real default. If that default changes,
    // this fails instead of the rows quietly missing the edge.
    QCOMPARE(client.maxJsonBytes(), qint64(1048576));
    const JsonResult result = getJson(client, url(QStringLiteral("/big")));
    QCOMPARE(result.calls, 1);
    QCOMPARE(result.ok, ok);
    if (!ok) {
        QCOMPARE(client.abortReason(), int(HttpClient::AbortTooLarge));
        QCOMPARE(client.lastError(), QStringLiteral("The answer is larger than expected"));
    }
}

void TestHttpClient::refusals_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::newRow("403") << 403 << QStringLiteral("HTTP 403 Forbidden");
    QTest::newRow("404") << 404 << QStringLiteral("HTTP 404 Not Found");
    QTest::newRow("429") << 429 << QStringLiteral("HTTP 429 Too Many Requests");
}

// One client makes both requests, so the download also shows that a client can be used again after
// a refusal.
void TestHttpClient::refusals()
{
    QFETCH(int, status);
    QFETCH(QString, text);
    HttpClient client;

    m_server.script(answer(status, R"({"message":"no"})"));
    const JsonResult json = getJson(client, url(QStringLiteral("/api")));
    QCOMPARE(json.calls, 1);
    QVERIFY(!json.ok);
    QCOMPARE(client.lastHttpStatus(), status);
    // Compared as a whole: the "message" from the answer's body must not appear in the text.
    QCOMPARE(client.lastError(), text);
    // For a plain HTTP refusal failureText() returns the caller's own wording, although
    // lastError() is set.
    QCOMPARE(client.failureText(QStringLiteral("fallback")), QStringLiteral("fallback"));

    // A refused download leaves nothing at the path, not even an older file there.
    const QString path = m_dir.filePath(QStringLiteral("refused.bin"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("older");
    old.close();
    m_server.script(answer(status, "refused body"));
    const DownloadResult file = download(client, url(QStringLiteral("/file")), path);
    QCOMPARE(file.calls, 1);
    QVERIFY(!file.ok);
    QCOMPARE(client.lastHttpStatus(), status);
    QCOMPARE(client.lastError(), text);
    QVERIFY(!QFile::exists(path));
    // Looks at the whole folder, so a temporary file left under another name is caught too.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList());
}

void TestHttpClient::redirects_data()
{
    QTest::addColumn<bool>("fromHttps");
    QTest::addColumn<bool>("toHttps");
    QTest::addColumn<bool>("ok");
    QTest::newRow("plain to plain") << false << false << true;
    QTest::newRow("secure to secure") << true << true << true;
    QTest::newRow("plain to secure") << false << true << true;
    // The one refused direction: a request that began over https must not go on over http.
    QTest::newRow("secure to plain") << true << false << false;
}

void TestHttpClient::redirects()
{
    QFETCH(bool, fromHttps);
    QFETCH(bool, toHttps);
    QFETCH(bool, ok);
    // The target is a full URL because a change of scheme also changes the port, which a bare path
    // could not express.
    QJsonObject first = redirect(url(QStringLiteral("/moved"), toHttps).toString());
    // Each scripted answer names the scheme of its own hop: the first belongs to /start, the
    // second to /moved.
    first.insert(QStringLiteral("scheme"), fromHttps ? QStringLiteral("https") : QStringLiteral("http"));
    m_server.script(first);
    QJsonObject second = answer(200, R"({"moved":true})");
    second.insert(QStringLiteral("scheme"), toHttps ? QStringLiteral("https") : QStringLiteral("http"));
    m_server.script(second);

    HttpClient client;
    const JsonResult result = getJson(client, url(QStringLiteral("/start"), fromHttps));
    QCOMPARE(result.calls, 1);
    QCOMPARE(result.ok, ok);
    QStringList paths;
    // Scheme and path together, for example "https /start", so that a hop made over the wrong
    // scheme shows up.
    for (const ApiRequest &request : m_server.requests())
        paths << request.scheme + QLatin1Char(' ') + request.path;
    if (ok) {
        QCOMPARE(result.document.object().value(QStringLiteral("moved")).toBool(), true);
        QCOMPARE(paths.size(), 2);
        QCOMPARE(paths.last(), (toHttps ? QStringLiteral("https") : QStringLiteral("http")) + " /moved");
    } else {
        // The refusal must come before anything is sent to the http address; the second scripted
        // answer stays unused in this row.
        QCOMPARE(paths, QStringList{QStringLiteral("https /start")});
        QVERIFY(!client.lastError().isEmpty());
        // The message is not to show the address of the redirect.
        QVERIFY2(!client.lastError().contains(QStringLiteral("127.0.0.1")), qPrintable(client.lastError()));
    }
}

void TestHttpClient::overallTimeLimitWhileDataTrickles()
{
    // Set before the client is built, so that the limit holds whether it is read on construction
    // or with the request.
    qputenv("HAVREL_FLASHER_JSON_TIMEOUT_MS", "1500");
    // Data keeps arriving, so a limit on silence alone would not end this request. Only the limit
    // on the whole answer can, and it reports AbortTimedOut.
    m_server.script(QJsonObject{{QStringLiteral("trickle"), 0.2}});
    HttpClient client;
    const JsonResult result = getJson(client, url(QStringLiteral("/slow")));
    QCOMPARE(result.calls, 1);
    QVERIFY(!result.ok);
    QCOMPARE(client.abortReason(), int(HttpClient::AbortTimedOut));
    QCOMPARE(client.lastError(), QStringLiteral("Timed out: no complete answer within 1.5 s"));

    // The production limit reads as whole seconds.
    qunsetenv("HAVREL_FLASHER_JSON_TIMEOUT_MS");
    // A new client, built after the variable is gone, has to report the default of 30000 ms. No
    // request is made with it.
    HttpClient standard;
    QCOMPARE(standard.requestTimeoutMs(), 30000);
}

void TestHttpClient::silentConnectionFailsThroughTransferTimeout()
{
    // JSON requests and downloads have separate limits on silence, so both are shortened. The
    // overall JSON limit keeps its 30000 ms and cannot fire first.
    qputenv("HAVREL_FLASHER_JSON_TRANSFER_TIMEOUT_MS", "800");
    qputenv("HAVREL_FLASHER_DOWNLOAD_TRANSFER_TIMEOUT_MS", "800");
    HttpClient client;

    m_server.script(QJsonObject{{QStringLiteral("stall"), 5}, {QStringLiteral("body"), QStringLiteral("{}")}});
    const JsonResult json = getJson(client, url(QStringLiteral("/silent")));
    QCOMPARE(json.calls, 1);
    QVERIFY(!json.ok);
    // This limit does not count as an abort by the client. That tells it apart from the overall
    // limit, which gives AbortTimedOut.
    QCOMPARE(client.abortReason(), int(HttpClient::NotAborted));
    QVERIFY(!client.lastError().isEmpty());

    const QString path = m_dir.filePath(QStringLiteral("silent.bin"));
    m_server.script(QJsonObject{{QStringLiteral("stall"), 5}, {QStringLiteral("body"), QStringLiteral("data")}});
    const DownloadResult file = download(client, url(QStringLiteral("/silent")), path);
    QCOMPARE(file.calls, 1);
    QVERIFY(!file.ok);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList());
}

void TestHttpClient::downloadWritesWholeFileUnderItsName()
{
    // 300000 bytes that run through all 256 values, since 7 is odd: 0, 7, 14 and so on, then i =
    // 37 gives 259, which wraps to 3. Zero bytes and line ends are among them, so stopping at a
    // zero or converting text would show.
    QByteArray body;
    for (int i = 0; i < 300000; ++i)
        body += char(i * 7);
    const QString path = m_dir.filePath(QStringLiteral("package.zip"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older, longer package than the new one would be if truncation failed");
    old.close();

    m_server.script(answer(200, body, QJsonObject{{QStringLiteral("headers"), QJsonObject()}}));
    HttpClient client;
    // Attached before the download starts, so that no signal is missed.
    QSignalSpy progress(&client, &HttpClient::downloadProgress);
    const DownloadResult result = download(client, url(QStringLiteral("/package.zip")), path);
    QCOMPARE(result.calls, 1);
    QVERIFY(result.ok);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), body);
    QVERIFY(!progress.isEmpty());
    // The last signal carries the bytes received and the total; at the end both must be 300000.
    QCOMPARE(progress.last().at(0).toLongLong(), qlonglong(body.size()));
    QCOMPARE(progress.last().at(1).toLongLong(), qlonglong(body.size()));
    // No temporary file stays beside it.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("package.zip")});
    // The folder is shared, and later tests expect to find it empty.
    QFile::remove(path);
}

void TestHttpClient::downloadSizeCaps_data()
{
    QTest::addColumn<QJsonObject>("reply");
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<bool>("ok");
    const QJsonObject sized = answer(200, QByteArray(5000, 'z'));
    // A maxBytes of 0 means no cap. Each row that succeeds has to deliver 5000 bytes, because
    // downloadSizeCaps() checks the finished file against that fixed size.
    QTest::newRow("no cap") << sized << qint64(0) << true;
    QTest::newRow("exactly the cap") << sized << qint64(5000) << true;
    // Same 5000-byte answer as above with a cap one byte lower, which shows that the cap itself is
    // still allowed.
    QTest::newRow("announced length above the cap") << sized << qint64(4999) << false;
    // The cap is no multiple of 4096: 24 times 4096 is 98304 and 25 times is 102400. A client that
    // checks only after writing a whole piece would overshoot 100000.
    QTest::newRow("unannounced body past the cap")
        << QJsonObject{{QStringLiteral("endless"), 4096}} << qint64(100000) << false;
    QTest::newRow("chunked body past the cap")
        << QJsonObject{{QStringLiteral("endless"), 4096}, {QStringLiteral("chunked"), true}} << qint64(100000) << false;
    QTest::newRow("chunked body of exactly the cap")
        << QJsonObject{{QStringLiteral("endless"), 1000}, {QStringLiteral("chunked"), true}, {QStringLiteral("total"), 5000}}
        << qint64(5000) << true;
    QTest::newRow("chunked body one byte past the cap")
        << QJsonObject{{QStringLiteral("endless"), 1000}, {QStringLiteral("chunked"), true}, {QStringLiteral("total"), 5001}}
        << qint64(5000) << false;
    // Larger than what one read takes: the cap holds across reads.
    QTest::newRow("long chunked body past the cap")
        << QJsonObject{{QStringLiteral("endless"), 1048576}, {QStringLiteral("chunked"), true}}
        << qint64(3 * 1048576 + 17) << false;
}

void TestHttpClient::downloadSizeCaps()
{
    QFETCH(QJsonObject, reply);
    QFETCH(qint64, maxBytes);
    QFETCH(bool, ok);
    m_server.script(reply);
    const QString path = m_dir.filePath(QStringLiteral("capped.bin"));
    HttpClient client;
    const DownloadResult result = download(client, url(QStringLiteral("/capped.bin")), path, maxBytes);
    QCOMPARE(result.calls, 1);
    QCOMPARE(result.ok, ok);
    // Judged as the bytes arrive: the file never grows past the cap.
    QVERIFY(result.largestFile >= 0);
    // The check above is needed first: a size of -1 for a file that was never found would pass
    // this comparison unnoticed.
    if (maxBytes > 0)
        QVERIFY2(result.largestFile <= maxBytes, qPrintable(QString::number(result.largestFile)));
    if (ok) {
        QCOMPARE(QFileInfo(path).size(), qint64(5000));
        QFile::remove(path);
    } else {
        // An announced length and a counted one end in the same reason and text, so callers need
        // not tell them apart.
        QCOMPARE(client.abortReason(), int(HttpClient::AbortTooLarge));
        QCOMPARE(client.lastError(), QStringLiteral("The answer is larger than expected"));
        QVERIFY(!QFile::exists(path));
    }
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList());
}

// Calls the client directly and not through download(), whose waiting would hide whether the
// callback came before the call returned.
void TestHttpClient::downloadIntoMissingFolderFailsAtOnce()
{
    HttpClient client;
    int calls = 0;
    // Starts as true, so that the callback has to turn it to false.
    bool ok = true;
    client.download(url(QStringLiteral("/x")), m_dir.filePath(QStringLiteral("missing/x.bin")), [&](bool success) {
        ++calls;
        ok = success;
    });
    QCOMPARE(calls, 1); // before download returned
    QVERIFY(!ok);
    QVERIFY(!client.lastError().isEmpty());
    // Gives a second, delayed callback the time to show itself.
    QTest::qWait(200);
    QCOMPARE(calls, 1);
    // The file is opened before the network is used; without a place to write, no request goes
    // out.
    QVERIFY(m_server.requests().isEmpty());
}

void TestHttpClient::cancel()
{
    HttpClient client;
    client.cancel(); // idle: nothing happens
    QCOMPARE(client.abortReason(), int(HttpClient::NotAborted));

    const QString path = m_dir.filePath(QStringLiteral("cancelled.bin"));
    m_server.script(QJsonObject{{QStringLiteral("trickle"), 0.05}});
    auto result = std::make_shared<DownloadResult>();
    client.download(url(QStringLiteral("/slow.bin")), path, [result](bool ok) {
        ++result->calls;
        result->ok = ok;
    });
    QTest::qWait(500);
    // Makes sure that the download is still running; otherwise the cancel below would hit a
    // finished one and prove nothing.
    QCOMPARE(result->calls, 0);
    client.cancel();
    // The callback may come during cancel() or later from the event loop; the test accepts both,
    // but only one call.
    QTRY_COMPARE_WITH_TIMEOUT(result->calls, 1, 5000);
    QTest::qWait(100);
    QCOMPARE(result->calls, 1);
    QVERIFY(!result->ok);
    QCOMPARE(client.abortReason(), int(HttpClient::AbortCancelled));
    QCOMPARE(client.lastError(), QStringLiteral("Cancelled"));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList());

    // The same client again, now with a JSON request: an earlier cancel must not get in the way of
    // a new request or its own cancel.
    m_server.script(QJsonObject{{QStringLiteral("trickle"), 0.05}});
    auto json = std::make_shared<JsonResult>();
    client.getJson(url(QStringLiteral("/slow")), [json](bool ok, const QJsonDocument &) {
        ++json->calls;
        json->ok = ok;
    });
    QTest::qWait(300);
    client.cancel();
    QTRY_COMPARE_WITH_TIMEOUT(json->calls, 1, 5000);
    QVERIFY(!json->ok);
    QCOMPARE(client.lastError(), QStringLiteral("Cancelled"));
}

void TestHttpClient::destroyedClientCallsNothing()
{
    // Declared outside the client's block because the callback refers to it, and a late call must
    // still find it alive.
    int calls = 0;
    m_server.script(QJsonObject{{QStringLiteral("trickle"), 0.05}});
    {
        HttpClient client;
        client.download(url(QStringLiteral("/slow.bin")), m_dir.filePath(QStringLiteral("gone.bin")),
                        [&](bool) { ++calls; });
        // Lets the transfer get under way, so that the client is destroyed in the middle of it.
        QTest::qWait(300);
    }
    // Runs the event loop once more, so that a callback still queued would be delivered and
    // counted.
    QTest::qWait(300);
    QCOMPARE(calls, 0);
    // Destroying the client must also remove the partly written file.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList());
}

QTEST_MAIN(TestHttpClient)
#include "tst_httpclient.moc"

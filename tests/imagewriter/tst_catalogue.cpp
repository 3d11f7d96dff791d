// The catalogue client and its HTTP request against a download service of
// ours on loopback: the list, downloads checked by their digests, stalls.

#include "havrelapi.h"
#include "imagecataloguepeer.h"
#include "networkrequest.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <optional>

namespace {

// Filled by collect() while that is the installed message handler, and emptied by init() before
// each test function and data row, so positions found in it belong to the running test.
QStringList g_log;
void collect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    // The bare text is kept, without category or severity, so requestEnds() can compare whole
    // messages and anchor its pattern at both ends.
    g_log << message;
}

// What the callback of one download reported. A download still running and a failed one both have
// ok false; done tells them apart.
struct Result
{
    bool done = false;
    bool ok = false;
    QString path;
};

// Takes the expected digest from a separate program rather than from the code under test. 256 bits
// are 64 hex digits, and left(64) cuts off the file name that b2sum prints behind them. If the
// program cannot run, the result is empty.
QString hexDigestOf(const QByteArray &bytes)
{
    QProcess b2sum;
    b2sum.start(QStringLiteral("b2sum"), {QStringLiteral("-l"), QStringLiteral("256")});
    b2sum.write(bytes);
    // b2sum reads its input up to the end, so without this it would go on waiting and print no
    // digest.
    b2sum.closeWriteChannel();
    b2sum.waitForFinished(10000);
    return QString::fromLatin1(b2sum.readAllStandardOutput().left(64));
}

} // namespace

// The functions share one peer, whose replies stay set and whose request list keeps growing. Tests
// therefore compare its size before and after, or look at the last entry, and don't expect
// absolute counts.
class TestCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_peer.listen());
        // Each HavrelApi here is made after this point, so its base address is the peer's, which
        // catalogue() confirms.
        qputenv("HAVREL_API_ADDR", (m_peer.baseUrl() + QStringLiteral("/images")).toUtf8());
        m_image = QByteArray(300000, 'h') + QByteArray("end of image");
        m_digest = hexDigestOf(m_image);
        // Stops the run when b2sum gave nothing; an empty m_digest would make the later digest
        // checks meaningless.
        QCOMPARE(m_digest.size(), 64);
        // The last number is how many bytes go out before the peer stalls; with -1 the body is
        // sent whole.
        m_peer.setReply(QStringLiteral("/files/server.img.xz"), {200, m_image, "application/octet-stream", -1});
        // Same file name, other content: both addresses lead to one file in the download folder,
        // which downloads() relies on.
        m_peer.setReply(QStringLiteral("/other/server.img.xz"), {200, QByteArray("another image"), "application/octet-stream", -1});
        m_peer.setReply(QStringLiteral("/files/slow.img"), {200, m_image, "application/octet-stream", 1000});
    }

    void init()
    {
        // A file left by an earlier test could match the digest and spare the request that the
        // next test wants to see.
        QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)).removeRecursively();
        g_log.clear();
    }

    void hashes()
    {
        QTemporaryDir dir;
        const QString empty = dir.filePath(QStringLiteral("empty"));
        // Opening for writing creates the file, and the temporary QFile closes it again at the end
        // of the statement.
        QFile(empty).open(QIODevice::WriteOnly);
        QCOMPARE(hashFileBlake2b(empty), QStringLiteral("0e5751c026e543b2e8ab2eb06099daa1d1e5df47778f7787faab45cdf12fe3a8"));
        const QString file = dir.filePath(QStringLiteral("image"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(m_image);
        out.close();
        QCOMPARE(hashFileBlake2b(file), m_digest);
        // A file that cannot be read gives an empty string, which differs from the digest of an
        // empty file above.
        QCOMPARE(hashFileBlake2b(dir.filePath(QStringLiteral("missing"))), QString());
    }

    void catalogue_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("count");
        QTest::newRow("a list") << QByteArray(R"([{"machine":"box"},{"machine":"mini"}])") << 200 << true << 2;
        // Valid JSON that is no array still counts as success, with no images; text that cannot be
        // parsed is a failure.
        QTest::newRow("an object is an empty list") << QByteArray(R"({"machine":"box"})") << 200 << true << 0;
        QTest::newRow("not JSON") << QByteArray(R"([{"machine":)") << 200 << false << 0;
        QTest::newRow("server error") << QByteArray("broken") << 500 << false << 0;
    }
    void catalogue()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, ok);
        QFETCH(int, count);
        m_peer.setReply(QStringLiteral("/images"), {status, body, "application/json", -1});
        HavrelApi api;
        QCOMPARE(api.apiBase(), m_peer.baseUrl() + QStringLiteral("/images"));
        // Empty until the callback runs, so the wait below can tell "no answer yet" from an answer
        // that reports failure.
        std::optional<QPair<bool, int>> result;
        api.getImageList([&](bool success, const QJsonArray &images) { result = qMakePair(success, int(images.size())); });
        QTRY_VERIFY(result.has_value());
        QCOMPARE(result->first, ok);
        QCOMPARE(result->second, count);
        // The reply was set for /images alone, so the peer picks it without the query, yet records
        // the query here.
        QCOMPARE(m_peer.requests().last(), QStringLiteral("GET /images?versions=all"));
    }

    // Goes through the ways a request ends. The first signal argument is the status: 0 for
    // success, 1 for a failed or refused request, 2 for an answer that is not valid JSON.
    void requestEnds()
    {
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        // The excerpt and the error's body are trace lines, shown when asked for.
        QLoggingCategory::setFilterRules(QStringLiteral("havrel.machinecreator.network.debug=true"));
        // The check macros return from the function when they fail, so the handler and the filter
        // rules are put back by a guard.
        auto restore = qScopeGuard([previous] {
            qInstallMessageHandler(previous);
            QLoggingCategory::setFilterRules(QString());
        });
        // An empty answer is valid JSON: a null document.
        m_peer.setReply(QStringLiteral("/empty"), {200, QByteArray(), "application/json", -1});
        NetworkRequest empty(m_peer.baseUrl() + QStringLiteral("/empty"), NetworkRequest::Get);
        QSignalSpy emptySpy(&empty, &NetworkRequest::finishedJson);
        QVERIFY(empty.start());
        // The refused second start must not disturb the first: exactly one finishedJson is
        // expected below.
        QVERIFY(!empty.start()); // already running
        QTRY_COMPARE(emptySpy.count(), 1);
        QCOMPARE(emptySpy.at(0).at(0).toInt(), 0);
        QVERIFY(emptySpy.at(0).at(1).value<QJsonDocument>().isNull());

        // A truncated array: status 2, and the excerpt with its marker line.
        m_peer.setReply(QStringLiteral("/cut"), {200, QByteArray(R"([{"a":1},{"b":)"), "application/json", -1});
        NetworkRequest cut(m_peer.baseUrl() + QStringLiteral("/cut"), NetworkRequest::Get);
        QSignalSpy cutSpy(&cut, &NetworkRequest::finishedJson);
        QVERIFY(cut.start());
        QTRY_COMPARE(cutSpy.count(), 1);
        QCOMPARE(cutSpy.at(0).at(0).toInt(), 2);
        const int parse = int(g_log.indexOf(QRegularExpression(QStringLiteral("^JSON parse error .* at offset: \\d+$"))));
        QVERIFY2(parse >= 0, qPrintable(g_log.join('\n')));
        QCOMPARE(g_log.value(parse + 1), QStringLiteral(R"([{"a":1},{"b":)"));
        // The offset is the last word of the error line. Two entries further on, the marker line
        // must have its ^ in that same column, beneath the spot where parsing failed. value()
        // gives an empty string when the entry is absent, so the comparison fails without a crash.
        const int offset = g_log[parse].section(QLatin1Char(' '), -1).toInt();
        QCOMPARE(g_log.value(parse + 2).indexOf(QLatin1Char('^')), offset);

        // An HTTP error ends with status 1 and its body in the log.
        NetworkRequest missing(m_peer.baseUrl() + QStringLiteral("/nothing"), NetworkRequest::Get);
        QSignalSpy missingSpy(&missing, &NetworkRequest::finishedJson);
        QVERIFY(missing.start());
        QTRY_COMPARE(missingSpy.count(), 1);
        QCOMPARE(missingSpy.at(0).at(0).toInt(), 1);
        QVERIFY(g_log.contains(QStringLiteral("Request body: not found")));

        // A file request without its file is refused and ends as a failure.
        NetworkRequest noFile(m_peer.baseUrl() + QStringLiteral("/files/server.img.xz"), NetworkRequest::Get);
        noFile.setResultKind(NetworkRequest::File);
        QSignalSpy noFileSpy(&noFile, &NetworkRequest::finished);
        noFile.cancel(); // before start: nothing
        // start() returns false and finished still arrives, so a caller waiting for the signal
        // alone is not left hanging. The count of one also shows that the cancel() above emitted
        // nothing.
        QVERIFY(!noFile.start());
        QTRY_COMPARE(noFileSpy.count(), 1);
        QCOMPARE(noFileSpy.at(0).at(0).toInt(), 1);
    }

    Result download(HavrelApi &api, const QString &url, const QString &checksum, NetworkRequest **request = nullptr)
    {
        Result result;
        NetworkRequest *r = api.downloadImage(url, checksum, [&](bool ok, const QString &path) {
            result.done = true;
            result.ok = ok;
            result.path = path;
        });
        if (request)
            *request = r;
        return waitFor(result);
    }
    // Runs the event loop until the callback has set done, for at most 20 seconds. Running out of
    // time leaves ok false too, so a test that expects failure also needs done or an expected
    // warning.
    Result &waitFor(Result &result)
    {
        QDeadlineTimer deadline(20000);
        while (!result.done && !deadline.hasExpired())
            QTest::qWait(10);
        return result;
    }

    // The steps build on each other: a wrong file is stored, then replaced by the right one, which
    // then answers two more calls without a request.
    void downloads()
    {
        HavrelApi api;
        QSignalSpy progress(&api, &HavrelApi::downloadProgress);
        const QString url = m_peer.baseUrl() + QStringLiteral("/files/server.img.xz");
        const QString target = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + QStringLiteral("/server.img.xz");
        // The download folder is made when it is missing.
        QTest::ignoreMessage(QtWarningMsg, "Checksum does not match!");
        QVERIFY(!download(api, m_peer.baseUrl() + QStringLiteral("/other/server.img.xz"), m_digest).ok);
        QFile other(target);
        QVERIFY(other.open(QIODevice::ReadOnly));
        // A digest mismatch is reported as failure, but the downloaded file stays in the folder.
        QCOMPARE(other.readAll(), QByteArray("another image"));
        other.close();

        // The same file name with other content is overwritten by the download.
        const Result first = download(api, url, m_digest);
        QVERIFY(first.ok);
        QCOMPARE(first.path, target);
        QVERIFY(progress.count() > 0);
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == m_image);

        // Already there with the right digest: no traffic, no progress.
        const int requests = int(m_peer.requests().size());
        progress.clear();
        const Result again = download(api, url, m_digest);
        QVERIFY(again.ok);
        QCOMPARE(int(m_peer.requests().size()), requests);
        QCOMPARE(progress.count(), 0);
        // Another address ending in the same name shares the file.
        QVERIFY(download(api, m_peer.baseUrl() + QStringLiteral("/other/server.img.xz"), m_digest).ok);
        QCOMPARE(int(m_peer.requests().size()), requests);
    }

    void refusedDigests_data()
    {
        QTest::addColumn<QString>("checksum");
        QTest::newRow("no checksum") << QString();
        // Left empty here; refusedDigests() recognises the row by its tag and makes the value from
        // m_digest.
        QTest::newRow("upper-case hex") << QString();
    }
    void refusedDigests()
    {
        QFETCH(QString, checksum);
        if (QByteArray(QTest::currentDataTag()) == "upper-case hex")
            checksum = m_digest.toUpper();
        // A missing checksum does not switch the check off, and the comparison minds upper and
        // lower case: the right digest in capitals is refused.
        HavrelApi api;
        QTest::ignoreMessage(QtWarningMsg, "Checksum does not match!");
        QVERIFY(!download(api, m_peer.baseUrl() + QStringLiteral("/files/server.img.xz"), checksum).ok);
    }

    // A name from the address that names no file is refused before any traffic.
    void refusedNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << "/files/";
        QTest::newRow("dot") << "/files/.";
        QTest::newRow("dot dot") << "/files/..";
    }
    void refusedNames()
    {
        QFETCH(QString, path);
        HavrelApi api;
        const int requests = int(m_peer.requests().size());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No file name in the image address")));
        const Result result = download(api, m_peer.baseUrl() + path, m_digest);
        QVERIFY(result.done);
        QVERIFY(!result.ok);
        QCOMPARE(int(m_peer.requests().size()), requests);
    }

    void cancelStalledDownload()
    {
        HavrelApi api;
        QSignalSpy progress(&api, &HavrelApi::downloadProgress);
        Result result;
        // QPointer turns null if the request is deleted, so the check before cancel() fails
        // cleanly where a plain pointer would dangle.
        QPointer<NetworkRequest> request = api.downloadImage(m_peer.baseUrl() + QStringLiteral("/files/slow.img"), m_digest,
                                                             [&](bool ok, const QString &) {
                                                                 result.done = true;
                                                                 result.ok = ok;
                                                             });
        QTRY_COMPARE(m_peer.stalledCount(), 1);
        // What came before the stall is shown as progress.
        QTRY_VERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().at(0).toLongLong(), qlonglong(1000));
        // The total is the full length, 300012 bytes, although 1000 have arrived.
        QCOMPARE(progress.last().at(1).toLongLong(), qlonglong(m_image.size()));
        QVERIFY(request);
        request->cancel();
        waitFor(result);
        QVERIFY(result.done);
        QVERIFY(!result.ok);
    }

private:
    ImageCataloguePeer m_peer;
    // Set once in initTestCase(), like m_digest, and only read afterwards.
    QByteArray m_image;
    QString m_digest;
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"

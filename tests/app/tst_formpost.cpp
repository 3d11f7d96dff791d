/*
 * Checks multipart form uploads at two levels: the bytes FormPost builds for a given boundary, and
 * a real request as a local ApiTestServer receives it. The server is started once in initTestCase
 * and shared by the slots that post, so they clear its recorded requests before counting their
 * own. Layout checks pass the boundary "B" by hand, because makeBoundary returns a new one per
 * call. The posting slot instead reads the boundary back from the received Content-Type and
 * rebuilds the expected body from a second FormPost holding the same parts.
 */
#include "app/formpost.h"
#include "peers/apitestserver.h"

#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestFormPost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void encodingSetting();
    void bodyLayout();
    void asciiFields();
    void escapedNames();
    void boundary();
    void filesFromPath();
    void postRecordsExactRequest();
    void certificateNotIgnored();

private:
    ApiTestServer m_server;
};

void TestFormPost::initTestCase()
{
    QString error;
    // A failure in initTestCase makes QtTest skip the other slots, so a server that cannot start
    // shows its own error text once instead of a row of timeouts.
    QVERIFY2(m_server.start(&error), qPrintable(error));
}

void TestFormPost::encodingSetting()
{
    FormPost post;
    QCOMPARE(post.textEncoding(), QString("utf-8"));
    // The name is matched whatever its case and is read back in lower case.
    post.setTextEncoding("UTF-8");
    QCOMPARE(post.textEncoding(), QString("utf-8"));
    post.setTextEncoding("ascii");
    QCOMPARE(post.textEncoding(), QString("ascii"));
    // An encoding outside the accepted names is not taken over: the setting reads ascii both
    // before and after this call.
    post.setTextEncoding("latin1");
    QCOMPARE(post.textEncoding(), QString("ascii"));
    post.setTextEncoding("utf-8");
    // The character is one QChar but two bytes in UTF-8, C3 A9, so the comparison is made on
    // encoded bytes.
    QCOMPARE(post.encodeText(QString::fromUtf8("\xc3\xa9")), QByteArray("\xc3\xa9"));
    post.setAgentHeader("agent/1");
    post.setRefererHeader("http://ref/");
    QCOMPARE(post.agentHeader(), QString("agent/1"));
    QCOMPARE(post.refererHeader(), QString("http://ref/"));
}

void TestFormPost::bodyLayout()
{
    FormPost empty;
    // With nothing queued only the closing delimiter is left, still with its leading CRLF.
    // postRecordsExactRequest compares with these same bytes to show that a post has emptied the
    // queue.
    QCOMPARE(empty.multipartBody("B"), QByteArray("\r\n--B--\r\n"));

    FormPost files;
    files.addFileBytes("f1", "one", "a.txt", "text/plain");
    // The length has to be given: without it QByteArray would measure the literal up to its first
    // zero byte and hold nothing.
    files.addFileBytes("f2", QByteArray("\x00\x01", 2), "b.bin", "application/octet-stream");
    // The first delimiter has no CRLF before it; later ones do, and that CRLF belongs to the
    // delimiter, not to the content of the part before. The two binary bytes must come through
    // unchanged.
    QCOMPARE(files.multipartBody("B"),
             QByteArray("--B\r\n"
                        "Content-Disposition: form-data; name=\"f1\"; filename=\"a.txt\"\r\n"
                        "Content-Type: text/plain\r\n\r\n"
                        "one"
                        "\r\n--B\r\n"
                        "Content-Disposition: form-data; name=\"f2\"; filename=\"b.bin\"\r\n"
                        "Content-Type: application/octet-stream\r\n\r\n"
                        + QByteArray("\x00\x01", 2) + "\r\n--B--\r\n"));

    FormPost mixed;
    mixed.addFileBytes("file", "data", "x.xml", "text/xml");
    mixed.addTextField("name", QString::fromUtf8("caf\xc3\xa9"));
    // Fields come first, whatever the order they were queued in.
    QCOMPARE(mixed.multipartBody("B"),
             QByteArray("--B\r\n"
                        "Content-Disposition: form-data; name=\"name\"\r\n"
                        "Content-Transfer-Encoding: 8bit\r\n\r\n"
                        "caf\xc3\xa9"
                        "\r\n--B\r\n"
                        "Content-Disposition: form-data; name=\"file\"; filename=\"x.xml\"\r\n"
                        "Content-Type: text/xml\r\n\r\n"
                        "data\r\n--B--\r\n"));
}

void TestFormPost::asciiFields()
{
    FormPost post;
    post.setTextEncoding("ascii");
    post.addTextField("a", "1");
    post.addTextField("b", "2");
    // In ascii mode a text part has no Content-Transfer-Encoding line, unlike the utf-8 field in
    // bodyLayout, so the blank line follows the disposition directly.
    QCOMPARE(post.multipartBody("B"),
             QByteArray("--B\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1"
                        "\r\n--B\r\nContent-Disposition: form-data; name=\"b\"\r\n\r\n2"
                        "\r\n--B--\r\n"));
}

void TestFormPost::escapedNames()
{
    FormPost post;
    // A raw quote would close the name and let the rest of the text pass as a filename attribute.
    // Written as %22 it stays inside the one quoted value.
    post.addTextField("x\"; filename=\"evil", "v");
    // Line breaks in names are percent-encoded, CR as %0D and LF as %0A, so the text after them
    // cannot start a header line.
    post.addFileBytes("f\r\nX-Injected: 1", "d", "a\"b\nc.txt", "text/plain");
    const QByteArray body = post.multipartBody("B");
    QVERIFY(body.contains("name=\"x%22; filename=%22evil\"\r\n"));
    QVERIFY(body.contains("name=\"f%0D%0AX-Injected: 1\"; filename=\"a%22b%0Ac.txt\"\r\n"));
    QVERIFY(!body.contains("\r\nX-Injected"));
    FormPost typed;
    // A content type is handled differently from a name: its line breaks are dropped, not encoded,
    // and the remaining text joins the same header line.
    typed.addFileBytes("f", "d", "a.txt", "text/plain\r\nX-Injected: 1");
    QVERIFY(typed.multipartBody("B").contains("Content-Type: text/plainX-Injected: 1\r\n\r\nd"));
    QCOMPARE(FormPost::escapeHeaderValue("plain name.txt"), QString("plain name.txt"));
}

void TestFormPost::boundary()
{
    const QRegularExpression shape("^-{27}[0-9]+$");
    const QByteArray a = FormPost::makeBoundary();
    const QByteArray b = FormPost::makeBoundary();
    QVERIFY(shape.match(QString::fromLatin1(a)).hasMatch());
    // The 27 dashes plus 3 to 30 digits give a length from 30 to 57.
    QVERIFY(a.size() >= 30 && a.size() <= 27 + 30);
    QVERIFY(a != b);
}

void TestFormPost::filesFromPath()
{
    QTemporaryDir dir;
    QFile f(dir.filePath("report.csv"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("a;b\n");
    // Closing flushes the four bytes to disk, where addFileFromPath has to find them.
    f.close();
    FormPost post;
    post.addFileFromPath("up", dir.filePath("report.csv"), "text/csv");
    // A file that cannot be read still gives a part with its name and empty content. The
    // backslashes count as separators, so only missing.txt is left of the path.
    post.addFileFromPath("up", "C:\\dir\\missing.txt", "text/plain");
    post.addFileFromPath("up", "bare", "text/plain");
    const QByteArray body = post.multipartBody("B");
    QVERIFY(body.contains("filename=\"report.csv\"\r\nContent-Type: text/csv\r\n\r\na;b\n\r\n--B"));
    QVERIFY(body.contains("filename=\"missing.txt\"\r\nContent-Type: text/plain\r\n\r\n\r\n--B"));
    QVERIFY(body.contains("filename=\"bare\""));
}

void TestFormPost::postRecordsExactRequest()
{
    m_server.clear();
    FormPost post;
    post.setAgentHeader("HavrelTest/1.0");
    post.setRefererHeader("http://127.0.0.1/form");
    post.addTextField("comment", "hello");
    post.addFileBytes("file", "<xml/>", "io.xml", "text/xml");
    // Posting empties the queue of the first object, so this one keeps the same parts for
    // computing the expected body afterwards.
    FormPost twin;
    twin.addTextField("comment", "hello");
    twin.addFileBytes("file", "<xml/>", "io.xml", "text/xml");

    QList<QByteArray> done;
    connect(&post, &FormPost::uploadDone, this, [&done](QByteArray &bytes) { done.append(bytes); });
    QNetworkReply *reply = post.postData(QString("http://127.0.0.1:%1/upload.php").arg(m_server.httpPort()));
    QVERIFY(reply);
    // The transfer needs a running event loop; the macro keeps it turning until the signal arrives
    // or ten seconds have passed.
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 10000);
    QVERIFY(!post.replyBytes().isEmpty());
    QCOMPARE(done.at(0), post.replyBytes());

    const QList<ApiRequest> requests = m_server.requests();
    QCOMPARE(requests.size(), 1);
    const ApiRequest &r = requests.at(0);
    QCOMPARE(r.path, QString("/upload.php"));
    QCOMPARE(r.header("Host"), QByteArray("127.0.0.1:") + QByteArray::number(m_server.httpPort()));
    QCOMPARE(r.header("User-Agent"), QByteArray("HavrelTest/1.0"));
    QCOMPARE(r.header("Referer"), QByteArray("http://127.0.0.1/form"));
    const QByteArray type = r.header("Content-Type");
    QVERIFY(type.startsWith("multipart/form-data; boundary=---------------------------"));
    // A boundary of dashes and digits holds no equals sign, so everything after the first one is
    // the boundary.
    const QByteArray boundary = type.mid(type.indexOf('=') + 1);
    QCOMPARE(r.body, twin.multipartBody(boundary));
    QCOMPARE(r.header("Content-Length"), QByteArray::number(r.body.size()));

    // The queue is empty after a post; the headers stay.
    QVERIFY(post.multipartBody("B") == QByteArray("\r\n--B--\r\n"));
    QCOMPARE(post.agentHeader(), QString("HavrelTest/1.0"));

    // Header values cannot add header lines of their own.
    m_server.clear();
    FormPost sly;
    sly.setAgentHeader("a\r\nX-Injected: 1");
    sly.setRefererHeader("http://r/\nX-Injected: 2");
    // Both objects append to this list, so it is emptied to let the next wait count only the
    // second upload.
    done.clear();
    connect(&sly, &FormPost::uploadDone, this, [&done](QByteArray &bytes) { done.append(bytes); });
    sly.postData(QString("http://127.0.0.1:%1/upload.php").arg(m_server.httpPort()));
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 10000);
    QCOMPARE(m_server.requests().size(), 1);
    QVERIFY(!m_server.requests().at(0).hasHeader("X-Injected"));
    // The CR and LF are removed and the two pieces join into one value: "a" followed by
    // "X-Injected: 1".
    QCOMPARE(m_server.requests().at(0).header("User-Agent"), QByteArray("aX-Injected: 1"));
}

void TestFormPost::certificateNotIgnored()
{
    // The last check needs an empty request list, which requests of an earlier slot would spoil.
    m_server.clear();
    FormPost post;
    post.addTextField("a", "b");
    int done = 0;
    connect(&post, &FormPost::uploadDone, this, [&done](QByteArray &) { ++done; });
    // The client does not accept the test server's certificate, so the connection ends in the TLS
    // handshake. uploadDone must still fire once, with no reply bytes, and no request may reach
    // the server.
    QNetworkReply *reply = post.postData(QString("https://127.0.0.1:%1/upload.php").arg(m_server.httpsPort()));
    QTRY_COMPARE_WITH_TIMEOUT(done, 1, 10000);
    QCOMPARE(reply->error(), QNetworkReply::SslHandshakeFailedError);
    QVERIFY(post.replyBytes().isEmpty());
    QVERIFY(m_server.requests().isEmpty());
}

QTEST_MAIN(TestFormPost)
#include "tst_formpost.moc"

/*
 * Checks the stateless helpers of OnlineConfig, which build request bodies, read server replies,
 * word error codes, map a typed address to a URL and compare the devices of two XML texts. No
 * server is involved: inputs are literals and results are compared at once. Several tests come in
 * pairs, where the _data slot fills a table and the slot of the same name without that suffix runs
 * once per row, fetching the columns by name. The expected bytes and sentences are written out in
 * full, so a change of wording, key order or indentation in the helpers shows up here.
 */
#include "app/onlineconfig.h"

#include <QJsonDocument>
#include <QtTest>

using namespace OnlineConfig;

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is not a test of its own but fills the table for its partner, so the two must be renamed
// together or the test loses its rows.
class TestOnlineConfig : public QObject
{
    Q_OBJECT

private slots:
    void requestBodies();
    void requestEscapesText();
    void isSuccess_data();
    void isSuccess();
    void errorMessage_data();
    void errorMessage();
    void errorCodeAndSession();
    void getReply_data();
    void getReply();
    void putReply();
    void apiUrl_data();
    void apiUrl();
    void httpsUrl_data();
    void httpsUrl();
    void devices();
};

void TestOnlineConfig::requestBodies()
{
    // The comparison is on bytes, so the alphabetical key order, the four-space indentation and
    // the final line end all count. QJsonObject keeps its keys sorted, which is why the order does
    // not depend on how the body is put together.
    QCOMPARE(getConfigRequest("user", "pw"),
             QByteArray("{\n"
                        "    \"action\": \"config\",\n"
                        "    \"cn_pass\": \"pw\",\n"
                        "    \"cn_user\": \"user\",\n"
                        "    \"type\": \"get\"\n"
                        "}\n"));
    // With a session as third argument the body gains an admin_session key. The call above shows
    // that without one the key is absent altogether, not present with an empty value.
    QCOMPARE(getConfigRequest("user", "pw", "s1"),
             QByteArray("{\n"
                        "    \"action\": \"config\",\n"
                        "    \"admin_session\": \"s1\",\n"
                        "    \"cn_pass\": \"pw\",\n"
                        "    \"cn_user\": \"user\",\n"
                        "    \"type\": \"get\"\n"
                        "}\n"));
    // The two texts go in as JSON strings under their file names, inside a nested object. The put
    // also states the format of its io text, as the number 2; the get requests above carry no such
    // key.
    QCOMPARE(putConfigRequest("user", "pw", "<io/>", "<rules/>"),
             QByteArray("{\n"
                        "    \"action\": \"config\",\n"
                        "    \"cn_pass\": \"pw\",\n"
                        "    \"cn_user\": \"user\",\n"
                        "    \"config_files\": {\n"
                        "        \"io.xml\": \"<io/>\",\n"
                        "        \"rules.xml\": \"<rules/>\"\n"
                        "    },\n"
                        "    \"io_format\": 2,\n"
                        "    \"type\": \"put\"\n"
                        "}\n"));
    QVERIFY(putConfigRequest("u", "p", "a", "b", "sess").contains("\"admin_session\": \"sess\""));
    // The login repeats the user and household password next to the admin password, and unlike the
    // config requests it has no type key.
    QCOMPARE(adminUnlockRequest("user", "pw", "secret"),
             QByteArray("{\n"
                        "    \"action\": \"admin_unlock\",\n"
                        "    \"admin_pass\": \"secret\",\n"
                        "    \"cn_pass\": \"pw\",\n"
                        "    \"cn_user\": \"user\"\n"
                        "}\n"));
}

void TestOnlineConfig::requestEscapesText()
{
    // Quotes, line ends and non-ASCII text travel as JSON strings in UTF-8.
    const QString io = QString::fromUtf8("<a b=\"c\">\n\xc3\xa9t\xc3\xa9</a>");
    // The body is parsed back instead of compared as text, so what counts is that the receiver
    // gets the same strings again, quotes and line ends included.
    const QByteArray body = putConfigRequest("u", "p\"w", io, "", "");
    const QJsonObject o = QJsonDocument::fromJson(body).object();
    QCOMPARE(o.value("cn_pass").toString(), QString("p\"w"));
    QCOMPARE(o.value("config_files").toObject().value("io.xml").toString(), io);
    // This looks for a backslash followed by the letter n. The body also holds real line ends from
    // its indentation, so only the escaped pair shows that the line end inside the io text was
    // encoded.
    QVERIFY(body.contains("\\n"));
    QVERIFY(body.contains("\xc3\xa9t\xc3\xa9"));
}

void TestOnlineConfig::isSuccess_data()
{
    // The column names and types here must match the QFETCH lines of the test below exactly, as a
    // mismatch is only found when the test runs.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("success");
    QTest::newRow("true") << QByteArray(R"({"success":true})") << true;
    // Two spellings count as success: the JSON value true and the exact lower-case string "true".
    // The rows below fix the limits: "True", the number 1, null and a missing key all read as
    // failure.
    QTest::newRow("string true") << QByteArray(R"({"success":"true"})") << true;
    QTest::newRow("string True") << QByteArray(R"({"success":"True"})") << false;
    QTest::newRow("number 1") << QByteArray(R"({"success":1})") << false;
    QTest::newRow("false") << QByteArray(R"({"success":false})") << false;
    QTest::newRow("string false") << QByteArray(R"({"success":"false"})") << false;
    QTest::newRow("missing") << QByteArray(R"({"error":"x"})") << false;
    QTest::newRow("null") << QByteArray(R"({"success":null})") << false;
}

void TestOnlineConfig::isSuccess()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, success);
    // The qualifier is needed: inside this class the plain name finds the test slot, which hides
    // the function brought in by the using directive. The same holds for errorMessage, apiUrl and
    // httpsUrl.
    QCOMPARE(OnlineConfig::isSuccess(QJsonDocument::fromJson(json).object()), success);
}

void TestOnlineConfig::errorMessage_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("text");
    // This row and those down to no_admin_session fix the sentence that a known code is turned
    // into. The code alone decides; no other key of the reply is needed.
    QTest::newRow("bad_session")
        << QByteArray(R"({"error":"bad_session"})")
        << QString("This server has an admin password. Enter it in the \"Admin password\" field "
                   "(again if the previous admin session expired).");
    QTest::newRow("bad_password") << QByteArray(R"({"error":"bad_password"})")
                                  << QString("Wrong admin password.");
    QTest::newRow("https_required")
        << QByteArray(R"({"error":"https_required"})")
        << QString("This server only accepts this request over https. Use its address alone (or "
                   "https://address/api.php) instead of http://.");
    QTest::newRow("admin_not_set")
        << QByteArray(R"({"error":"admin_not_set"})")
        << QString("No admin password is set on this server: leave the \"Admin password\" field "
                   "empty.");
    QTest::newRow("admin_unavailable")
        << QByteArray(R"({"error":"admin_unavailable"})")
        << QString("Administration is unavailable (havrel-container cannot be reached; it is only "
                   "available on Havrel OS). Try again in a moment.");
    QTest::newRow("daemon_unreachable")
        << QByteArray(R"({"error":"daemon_unreachable"})")
        << QString("The server cannot reach its system service (havrel-container) to check the "
                   "admin password. Try again in a moment.");
    QTest::newRow("daemon_too_old")
        << QByteArray(R"({"error":"daemon_too_old"})")
        << QString("Administration is being enabled on this box. Try again in a moment; restart "
                   "the box if this lasts more than 2 minutes.");
    QTest::newRow("upgrade_in_progress") << QByteArray(R"({"error":"upgrade_in_progress"})")
                                         << QString("An update is already in progress on this box.");
    QTest::newRow("household_password_required")
        << QByteArray(R"({"error":"household_password_required"})")
        << QString("Change the household password of this box first.");
    QTest::newRow("admin_already_set") << QByteArray(R"({"error":"admin_already_set"})")
                                       << QString("Someone has just set the admin password of this box.");
    QTest::newRow("internal") << QByteArray(R"({"error":"internal"})")
                              << QString("Internal server error. The details are in the "
                                         "havrel_server log.");
    QTest::newRow("no_admin_session")
        << QByteArray(R"({"error":"no_admin_session"})")
        << QString("The server accepted the admin password but returned no admin session. Try "
                   "again.");
    // Codes are matched with their case. "Bad_Password" is not the known "bad_password", so it is
    // treated as an unknown code and shown as it came.
    QTest::newRow("case matters") << QByteArray(R"({"error":"Bad_Password"})")
                                  << QString("Bad_Password");
    // The waiting time is taken from retry_after only when it is a string: "30" gives "in 30 s",
    // while the number 30 and a missing key in the next two rows both give "later".
    QTest::newRow("rate_limited string")
        << QByteArray(R"({"error":"rate_limited","retry_after":"30"})")
        << QString("Too many attempts, try again in 30 s.");
    QTest::newRow("rate_limited number")
        << QByteArray(R"({"error":"rate_limited","retry_after":30})")
        << QString("Too many attempts, try again later.");
    QTest::newRow("rate_limited missing") << QByteArray(R"({"error":"rate_limited"})")
                                          << QString("Too many attempts, try again later.");
    // The minimum length comes from the reply, again as a string: "12" is put into the sentence as
    // it stands.
    QTest::newRow("password_too_short")
        << QByteArray(R"({"error":"password_too_short","min_length":"12"})")
        << QString("The admin password must have at least 12 characters.");
    QTest::newRow("password_too_short number")
        << QByteArray(R"({"error":"password_too_short","min_length":12})")
        << QString("The admin password must have at least  characters.");
    // For this code the server's own msg is shown if it has one. Without msg, or with an empty one
    // as in the invalid_request row, the text falls back to the code itself.
    QTest::newRow("not_allowed msg") << QByteArray(R"({"error":"not_allowed","msg":"No way."})")
                                     << QString("No way.");
    QTest::newRow("not_allowed bare") << QByteArray(R"({"error":"not_allowed"})")
                                      << QString("not_allowed");
    QTest::newRow("invalid_request empty msg")
        << QByteArray(R"({"error":"invalid_request","msg":""})") << QString("invalid_request");
    QTest::newRow("package_not_found msg")
        << QByteArray(R"({"error":"package_not_found","msg":"Gone."})") << QString("Gone.");
    // An unknown code with no msg becomes the message, so the user sees at least "weird" instead
    // of nothing.
    QTest::newRow("unknown code") << QByteArray(R"({"error":"weird"})") << QString("weird");
    // No error key, or one that is not a string as in the next row, gives an empty text. A caller
    // must therefore be ready for a failure that has no message.
    QTest::newRow("no error") << QByteArray(R"({"success":false})") << QString();
    QTest::newRow("error not a string") << QByteArray(R"({"error":5})") << QString();
}

void TestOnlineConfig::errorMessage()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, text);
    QCOMPARE(OnlineConfig::errorMessage(QJsonDocument::fromJson(json).object()), text);
}

void TestOnlineConfig::errorCodeAndSession()
{
    // Unlike errorMessage, errorCode and adminSession take the raw bytes and parse them
    // themselves, so they must also cope with input that is no JSON at all.
    QCOMPARE(errorCode(R"({"success":"false","error":"bad_session"})"), QString("bad_session"));
    // A successful reply has no error code, even when it carries an error key.
    QCOMPARE(errorCode(R"({"success":true,"error":"bad_session"})"), QString());
    QCOMPARE(errorCode("<html>"), QString());
    // Valid JSON whose top level is an array counts as no reply object, just like the web page
    // above.
    QCOMPARE(errorCode(R"(["error"])"), QString());
    QCOMPARE(adminSession(R"({"success":true,"admin_session":"abc"})"), QString("abc"));
    // The session is taken only from a reply that reports success, and only if it is a string: the
    // number 7 below gives an empty session.
    QCOMPARE(adminSession(R"({"success":"false","admin_session":"abc"})"), QString());
    QCOMPARE(adminSession(R"({"success":true,"admin_session":7})"), QString());
    QCOMPARE(adminSession("garbage"), QString());
}

void TestOnlineConfig::getReply_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("success");
    QTest::addColumn<bool>("hasFiles");
    QTest::addColumn<QString>("ioXml");
    QTest::addColumn<int>("ioFormat");
    QTest::addColumn<QString>("error");
    // After the JSON the values follow the order of the columns: success, hasFiles, ioXml,
    // ioFormat, error. Plain literals are fine here because Qt Test stores them as QString, the
    // type of those columns.
    QTest::newRow("full")
        << QByteArray(R"({"success":true,"config_files":{"io.xml":"I","rules.xml":"R"},"io_format":2})")
        << true << true << "I" << 2 << "";
    // The format must be a whole number. 2.5 is not cut down to 2 but replaced by 1, the value
    // that also stands for a missing format.
    QTest::newRow("format 2.5")
        << QByteArray(R"({"success":true,"config_files":{"io.xml":"I","rules.xml":"R"},"io_format":2.5})")
        << true << true << "I" << 1 << "";
    QTest::newRow("format 0") << QByteArray(R"({"success":true,"io_format":0})") << true << false
                              << "" << 1 << "";
    // 1000 is the highest format passed on. The rows around it show the range: 0 and 1001 both
    // fall back to 1, and so does the string "2".
    QTest::newRow("format 1000") << QByteArray(R"({"success":true,"io_format":1000})") << true
                                 << false << "" << 1000 << "";
    QTest::newRow("format 1001") << QByteArray(R"({"success":true,"io_format":1001})") << true
                                 << false << "" << 1 << "";
    QTest::newRow("format string") << QByteArray(R"({"success":true,"io_format":"2"})") << true
                                   << false << "" << 1 << "";
    QTest::newRow("no files") << QByteArray(R"({"success":"true"})") << true << false << "" << 1
                              << "";
    // hasFiles needs both file names. With io.xml alone it stays false, although ioXml is still
    // filled, so a caller has to look at hasFiles before it uses the text.
    QTest::newRow("only io") << QByteArray(R"({"success":true,"config_files":{"io.xml":"I"}})")
                             << true << false << "I" << 1 << "";
    // hasFiles goes by the presence of the keys, not by their values. Null here, and the number
    // and object in the "wrong types" row, count as present and read as empty text.
    QTest::newRow("null files")
        << QByteArray(R"({"success":true,"config_files":{"io.xml":null,"rules.xml":null}})")
        << true << true << "" << 1 << "";
    // An array that lists the right names is not an object with those keys, so no files are found,
    // while the reply as a whole still succeeds.
    QTest::newRow("files not object")
        << QByteArray(R"({"success":true,"config_files":["io.xml","rules.xml"]})") << true
        << false << "" << 1 << "";
    QTest::newRow("wrong types")
        << QByteArray(R"({"success":true,"config_files":{"io.xml":5,"rules.xml":{}}})") << true
        << true << "" << 1 << "";
    QTest::newRow("failure") << QByteArray(R"({"success":"false","error":"bad_password"})")
                             << false << false << "" << 1 << "Wrong admin password.";
    // Bytes that are not JSON fail without any error text. The same result comes from an empty
    // reply and from a truncated one, so wording the failure is left to the caller.
    QTest::newRow("not json") << QByteArray("<html>oops</html>") << false << false << "" << 1
                              << "";
    QTest::newRow("empty") << QByteArray() << false << false << "" << 1 << "";
    // Both closing braces are missing, so the document does not parse and nothing of it is used:
    // neither success:true nor the io text "I" gets through.
    QTest::newRow("truncated") << QByteArray(R"({"success":true,"config_files":{"io.xml":"I")")
                               << false << false << "" << 1 << "";
}

void TestOnlineConfig::getReply()
{
    QFETCH(QByteArray, json);
    const GetReply r = parseGetReply(json);
    // QTEST compares with the column of the given name in the current row, which saves a QFETCH
    // for each expected value.
    QTEST(r.success, "success");
    QTEST(r.hasFiles, "hasFiles");
    QTEST(r.ioXml, "ioXml");
    QTEST(r.ioFormat, "ioFormat");
    QTEST(r.error, "error");
}

void TestOnlineConfig::putReply()
{
    PutReply r = parsePutReply(R"({"success":true})");
    QVERIFY(r.success);
    QVERIFY(r.error.isEmpty());
    // The put reply uses the same success rule and the same error sentences as the get reply, here
    // with "5" as the seconds to wait.
    r = parsePutReply(R"({"success":"false","error":"rate_limited","retry_after":"5"})");
    QVERIFY(!r.success);
    QCOMPARE(r.error, QString("Too many attempts, try again in 5 s."));
    r = parsePutReply("not json");
    QVERIFY(!r.success);
    QVERIFY(r.error.isEmpty());
    r = parsePutReply(R"({"success":"True"})");
    QVERIFY(!r.success);
    QVERIFY(r.error.isEmpty());
    // Format 1, which parseGetReply reports when the format is missing or unusable, is not
    // supported. A reply without a proper io_format is thus told apart from one that says 2.
    QVERIFY(isIoFormatSupported(2));
    QVERIFY(!isIoFormatSupported(1));
}

void TestOnlineConfig::apiUrl_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("url");
    // An address alone gets https and the path /api.php; a port that was typed stays, as the next
    // row shows.
    QTest::newRow("address") << "192.168.1.20" << "https://192.168.1.20/api.php";
    QTest::newRow("with port") << "192.168.1.20:5454" << "https://192.168.1.20:5454/api.php";
    // Something typed as a full URL is kept as it is, with its http scheme, port and path. This is
    // the way to reach a server over plain http.
    QTest::newRow("full http") << "http://192.168.1.20:5454/api.php"
                               << "http://192.168.1.20:5454/api.php";
    QTest::newRow("full https") << "https://box.local/other.php" << "https://box.local/other.php";
    // The letters HTTP at the start do not make this a URL, because no "://" follows: it is a host
    // name with a port. QUrl then turns the host into lower case.
    QTest::newRow("capitals") << "HTTPBOX:8080" << "https://httpbox:8080/api.php";
    QTest::newRow("name") << "havrel.local" << "https://havrel.local/api.php";
}

void TestOnlineConfig::apiUrl()
{
    QFETCH(QString, typed);
    QFETCH(QString, url);
    QCOMPARE(OnlineConfig::apiUrl(typed).toString(), url);
}

void TestOnlineConfig::httpsUrl_data()
{
    // A port of -1 means none, so the result uses the https default. An empty https column means
    // that the result must be an invalid URL.
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("https");
    // 5454 is the port of the http side and says nothing about https, so it is dropped and not
    // carried over.
    QTest::newRow("port dropped") << "http://192.168.1.20:5454/api.php" << -1
                                  << "https://192.168.1.20/api.php";
    QTest::newRow("path, user, query dropped") << "http://u:p@box/x/y.php?a=1#f" << -1
                                               << "https://box/api.php";
    // A port given by the caller replaces the old one: 8080 goes, 8443 comes. The session tests
    // need this, as their https server does not listen on the default port.
    QTest::newRow("injected port") << "http://127.0.0.1:8080/api.php" << 8443
                                   << "https://127.0.0.1:8443/api.php";
    // There is nothing to switch for a URL that is already https, and the empty result tells the
    // caller so. A missing host and a scheme that merely begins with http give the same.
    QTest::newRow("already https") << "https://box/api.php" << -1 << "";
    QTest::newRow("no host") << "http:///api.php" << -1 << "";
    QTest::newRow("other scheme") << "httpx://box/api.php" << -1 << "";
}

void TestOnlineConfig::httpsUrl()
{
    QFETCH(QString, url);
    QFETCH(int, port);
    QFETCH(QString, https);
    const QUrl result = OnlineConfig::httpsUrl(QUrl(url), port);
    // Both checks matter: the text alone could not tell an invalid URL from one that merely prints
    // as empty.
    QCOMPARE(result.isValid(), !https.isEmpty());
    QCOMPARE(result.toString(), https);
}

void TestOnlineConfig::devices()
{
    const QString server = "<havrel:ioconfig xmlns:havrel=\"urn:h\"><havrel:home>"
                           "<havrel:device id=\"a\"/><havrel:device id=\"b\"/>"
                           "<havrel:device id=\"a\"/><havrel:device/><havrel:device id=\"\"/>"
                           "<havrel:device id=\"c\"/></havrel:home></havrel:ioconfig>";
    // Six devices give three ids: the second "a" is dropped and the order of first appearance
    // kept. The device with no id and the one with an empty id are both counted in withoutId,
    // hence 2.
    const DeviceIds ids = deviceIds(server);
    QCOMPARE(ids.ids, QStringList({"a", "b", "c"}));
    QCOMPARE(ids.withoutId, 2);
    const QString local = "<havrel:ioconfig xmlns:havrel=\"urn:h\"><havrel:home>"
                          "<havrel:device id=\"b\"/><havrel:device/></havrel:home></havrel:ioconfig>";
    // "a" and "c" are missing from the local text. Devices without id cannot be matched, so their
    // numbers are compared: 2 on the server against 1 here gives the placeholder at the end of the
    // list.
    QCOMPARE(removedDevices(server, local), QStringList({"a", "c", "(device without id)"}));
    // What was read before an XML error counts.
    const DeviceIds cut = deviceIds("<r xmlns:havrel=\"urn:h\"><havrel:device id=\"x\"/><<<");
    QCOMPARE(cut.ids, QStringList({"x"}));
}

// The helpers need no window system, so the guiless main creates a plain QCoreApplication. The
// .moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestOnlineConfig)
#include "tst_onlineconfig.moc"

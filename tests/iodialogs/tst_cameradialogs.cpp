// The camera dialog and its Synology listing, the snapshot viewer and the reply
// error text, against the HTTP test peer on 127.0.0.1.

#include "common/scriptedprompts.h"
#include "common/core/replyerrortext.h"
#include "iodialogs/core/synologyapi.h"
#include "common/core/tlstrust.h"
#include "iodialogs/dialogcameraview.h"
#include "iodialogs/dialognewcamera.h"

#include "widgets/uiprompt.h"
#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "peers/apitestserver.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QMessageBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkReply>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

using Havrel::IOBase;
using Havrel::Room;
using Havrel::RoomList;

#include "dialogtesthelpers.h"

namespace {

const QSet<QString> Skipped{"id", "iid", "oid"};

QByteArray jpeg()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

QJsonObject answer(int status, const QByteArray &body, const QJsonObject &headers = {})
{
    QJsonObject a{{QStringLiteral("status"), status}, {QStringLiteral("body_b64"), QString::fromLatin1(body.toBase64())}};
    if (!headers.isEmpty())
        a.insert(QStringLiteral("headers"), headers);
    return a;
}

QJsonObject syno(const QJsonObject &data)
{
    return answer(200, QJsonDocument(QJsonObject{{QStringLiteral("success"), true}, {QStringLiteral("data"), data}}).toJson());
}

// A reply that failed with a given error text, for the masking.
class FakeReply : public QNetworkReply
{
public:
    FakeReply(const QUrl &url, const QString &error, int status)
    {
        setUrl(url);
        setError(QNetworkReply::UnknownNetworkError, error);
        if (status)
            setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
    }
    void abort() override {}
    qint64 readData(char *, qint64) override { return -1; }
};

QStringList promptTexts()
{
    QStringList texts;
    for (const UiPrompt::Record &r : UiPrompt::history())
        texts << r.text;
    return texts;
}

} // namespace

class TestCameraDialogs : public QObject
{
    Q_OBJECT

    Room *room = nullptr;
    ApiTestServer server;

    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(server.httpPort()); }
    QStringList paths()
    {
        QStringList list;
        for (const ApiRequest &r : server.requests())
            list << r.path;
        return list;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        ScriptedPrompts::enable();
    }
    void init()
    {
        room = new Room("Living", "salon");
        RoomList::instance()->addRoom(room);
        server.clear();
        UiPrompt::reset();
    }
    void cleanup()
    {
        RoomList::instance()->clear();
        QCOMPARE(UiPrompt::pendingAnswers(), 0);
    }

    void cameraParams_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("fields"); // object=text
        QTest::addColumn<QStringList>("params");
        QTest::newRow("foscam defaults") << -1 << QStringList{}
                                         << QStringList{"name=Cam", "type=foscam", "port=88", "host=192.168.0.10", "username=", "password="};
        QTest::newRow("axis quad") << 0 << QStringList{"axis_cam=quad", "axis_ip=10.1.1.1"}
                                   << QStringList{"name=Cam", "type=axis", "port=80", "host=10.1.1.1", "model=quad"};
        QTest::newRow("planet untouched") << 1 << QStringList{}
                                          << QStringList{"name=Cam", "type=planet", "port=80", "host=192.168.0.10", "model=ICA-300"};
        QTest::newRow("mjpeg") << 2 << QStringList{"std_ip=h", "std_url_jpeg=j", "std_url_mjpeg=m", "std_url_mpeg4=4"}
                               << QStringList{"name=Cam", "type=standard_mjpeg", "port=80", "host=h", "url_jpeg=j", "url_mjpeg=m", "url_mpeg=4"};
        QTest::newRow("synology, nothing listed") << 3 << QStringList{"dsm_url=http://nas:5000/", "dsm_username=u", "dsm_password=p"}
                                                  << QStringList{"name=Cam", "type=SynoSurveillanceStation", "url=http://nas:5000/",
                                                                 "username=u", "password=p", "camera_id=0"};
    }

    void cameraParams()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, params);
        DialogNewCamera d(room);
        QCOMPARE(child<QTabWidget>(d, "tab_camera_model")->currentIndex(), 4);
        QCOMPARE(child<QLineEdit>(d, "dsm_password")->echoMode(), QLineEdit::PasswordEchoOnEdit);
        child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        QVERIFY(!child<QLabel>(d, "label_error_empty")->isHidden());
        QVERIFY(room->inputs.empty());
        child<QLineEdit>(d, "edit_name")->setText(QStringLiteral("Cam"));
        if (tab >= 0)
            child<QTabWidget>(d, "tab_camera_model")->setCurrentIndex(tab);
        for (const QString &f : fields)
            child<QLineEdit>(d, f.section(QLatin1Char('='), 0, 0).toLatin1().constData())->setText(f.section(QLatin1Char('='), 1));
        child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        IOBase *io = d.getIO();
        QCOMPARE(ownParams(io, Skipped), mapOf(params));
        QCOMPARE(io->kind, 3);
        QCOMPARE(io->param("id"), io->param("iid") + "_" + io->param("oid"));
        QCOMPARE(room->inputs.size(), size_t(1));
        QCOMPARE(room->outputs.size(), size_t(1));
        QVERIFY(server.requests().isEmpty()); // OK sends nothing
    }

    void synologyUrls()
    {
        using namespace SynologyApi;
        QCOMPARE(infoQuery(baseAddress(QStringLiteral("http://n:5000")), QStringLiteral("A")),
                 QStringLiteral("http://n:5000/webapi/query.cgi?api=SYNO.API.Info&method=Query&version=1&query=A"));
        QCOMPARE(baseAddress(QStringLiteral("http://n:5000/")), QStringLiteral("http://n:5000/"));
        // One pass: "%2" typed into the address is not filled in again.
        QCOMPARE(apiRequest(QStringLiteral("http://n/%2/"), QStringLiteral("auth.cgi"), QStringLiteral("X"),
                            QStringLiteral("Login"), QStringLiteral("6")),
                 QStringLiteral("http://n/%2/webapi/auth.cgi?api=X&method=Login&version=6"));
        QCOMPARE(loginRequest(QStringLiteral("L?a=1"), QStringLiteral("a&b c"), QStringLiteral("p#%41+")),
                 QStringLiteral("L?a=1&format=sid&account=a%26b%20c&passwd=p%23%2541%2B"));

        const struct { const char *body; const char *error; } envelopes[] = {
            {"{", nullptr}, {"[1]", "JSON is not an object"}, {"{\"success\":false,\"data\":{}}", "API returned error"},
            {"{\"success\":\"true\",\"data\":{}}", "API returned error"}, {"{\"success\":true,\"data\":[]}", "JSON data is not an object"},
        };
        for (const auto &e : envelopes) {
            const Reply r = parseSynoReply(e.body);
            QVERIFY2(r.error, e.body);
            if (e.error)
                QCOMPARE(r.errorText, QLatin1String(e.error));
            else
                QVERIFY(!r.errorText.isEmpty());
        }
        const Reply ok = parseSynoReply("{\"success\":true,\"data\":{\"sid\":\"x\"}}");
        QVERIFY(!ok.error);
        QCOMPARE(ok.data.value(QStringLiteral("sid")).toString(), QStringLiteral("x"));
    }

    void synologyListing_data()
    {
        QTest::addColumn<QString>("suffix"); // typed after the origin
        QTest::newRow("without final slash") << "";
        QTest::newRow("with final slash") << "/";
    }

    void synologyListing()
    {
        QFETCH(QString, suffix);
        server.script(syno({{QStringLiteral("SYNO.API.Auth"), QJsonObject{{QStringLiteral("path"), QStringLiteral("auth.cgi")}}}}));
        server.script(syno({{QStringLiteral("sid"), QStringLiteral("S1D")}}));
        server.script(syno({{QStringLiteral("SYNO.SurveillanceStation.Camera"), QJsonObject{{QStringLiteral("path"), QStringLiteral("entry.cgi")}}}}));
        server.script(syno({{QStringLiteral("cameras"), QJsonArray{
            QJsonObject{{QStringLiteral("id"), 3}, {QStringLiteral("name"), QStringLiteral("Door")}},
            QJsonObject{{QStringLiteral("id"), 5}, {QStringLiteral("name"), QString()}, {QStringLiteral("newName"), QStringLiteral("Yard")}},
            QJsonObject{{QStringLiteral("name"), QStringLiteral("no id")}},
            QJsonObject{{QStringLiteral("id"), QStringLiteral("x")}, {QStringLiteral("newName"), QStringLiteral("Text id")}},
            QStringLiteral("not an object")}}}));

        DialogNewCamera d(room);
        child<QTabWidget>(d, "tab_camera_model")->setCurrentIndex(3);
        child<QLineEdit>(d, "dsm_url")->setText(origin() + suffix);
        child<QLineEdit>(d, "dsm_username")->setText(QStringLiteral("ad&min"));
        child<QLineEdit>(d, "dsm_password")->setText(QStringLiteral("p#%41+"));
        auto *connectButton = child<QPushButton>(d, "pushButtonConnectDsm");
        connectButton->click();
        QVERIFY(!connectButton->isEnabled());
        QVERIFY(QTest::qWaitFor([&] { return !d.isListing(); }, 10000));
        QVERIFY(connectButton->isEnabled());
        QCOMPARE(paths(), (QStringList{
            "/webapi/query.cgi?api=SYNO.API.Info&method=Query&version=1&query=SYNO.API.Auth",
            "/webapi/auth.cgi?api=SYNO.API.Auth&method=Login&version=6&format=sid&account=ad%26min&passwd=p%23%2541%2B",
            "/webapi/query.cgi?api=SYNO.API.Info&method=Query&version=1&query=SYNO.SurveillanceStation.Camera",
            "/webapi/entry.cgi?api=SYNO.SurveillanceStation.Camera&method=List&version=9&_sid=S1D"}));
        for (const ApiRequest &r : server.requests()) {
            QCOMPARE(r.method, QStringLiteral("GET"));
            QCOMPARE(r.header("Content-Type"), QByteArray("application/json"));
        }
        auto *tree = child<QTreeWidget>(d, "treeWidgetDsmCam");
        QCOMPARE(tree->topLevelItemCount(), 3);
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("3"));
        QCOMPARE(tree->topLevelItem(1)->text(1), QStringLiteral("Yard"));
        QCOMPARE(tree->topLevelItem(2)->text(0), QStringLiteral("0"));
        QVERIFY(tree->topLevelItem(0)->isSelected());
        QVERIFY(UiPrompt::history().isEmpty());

        child<QLineEdit>(d, "edit_name")->setText(QStringLiteral("Door"));
        child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(d.getIO()->param("camera_id"), std::string("3"));
        QCOMPARE(QString::fromStdString(d.getIO()->param("url")), origin() + suffix); // as typed
    }

    void synologyFailures_data()
    {
        QTest::addColumn<QString>("address"); // %1: the peer's origin
        QTest::addColumn<QList<QJsonObject>>("answers");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QStringList>("warnings"); // prefixes
        const QJsonObject authInfo = syno({{QStringLiteral("SYNO.API.Auth"), QJsonObject{{QStringLiteral("path"), QStringLiteral("auth.cgi")}}}});
        const QJsonObject camInfo = syno({{QStringLiteral("SYNO.SurveillanceStation.Camera"), QJsonObject{{QStringLiteral("path"), QStringLiteral("entry.cgi")}}}});
        const QJsonObject login = syno({{QStringLiteral("sid"), QStringLiteral("S")}});
        QTest::newRow("no scheme") << "127.0.0.1:1" << QList<QJsonObject>{} << 0
                                   << QStringList{"Protocol", "Failed to get api to login"};
        QTest::newRow("http error") << "%1" << QList<QJsonObject>{answer(404, "no")} << 1
                                    << QStringList{"HTTP 404 Not Found", "Failed to get api to login"};
        QTest::newRow("unknown api") << "%1" << QList<QJsonObject>{syno({})} << 1 << QStringList{"Failed to get api to login"};
        QTest::newRow("wrong password") << "%1"
            << QList<QJsonObject>{authInfo, answer(200, "{\"success\":false,\"error\":{\"code\":400}}")} << 2
            << QStringList{"Failed to login"};
        QTest::newRow("no camera api") << "%1" << QList<QJsonObject>{authInfo, login, syno({})} << 3
                                       << QStringList{"Failed to get api to list cameras"};
        QTest::newRow("bad list") << "%1" << QList<QJsonObject>{authInfo, login, camInfo, answer(200, "{\"success\":true")} << 4
                                  << QStringList{"Failed to list cameras\nDetails: "};
        QTest::newRow("empty list") << "%1"
            << QList<QJsonObject>{authInfo, login, camInfo, syno({{QStringLiteral("cameras"), QJsonArray()}})} << 4 << QStringList{};
    }

    void synologyFailures()
    {
        QFETCH(QString, address);
        QFETCH(QList<QJsonObject>, answers);
        QFETCH(int, requests);
        QFETCH(QStringList, warnings);
        for (const QJsonObject &a : answers)
            server.script(a);
        for (int i = 0; i < warnings.size(); ++i)
            UiPrompt::queueButton(QMessageBox::Ok);
        DialogNewCamera d(room);
        child<QLineEdit>(d, "dsm_url")->setText(address.arg(origin()));
        child<QPushButton>(d, "pushButtonConnectDsm")->click();
        QVERIFY(QTest::qWaitFor([&] { return !d.isListing(); }, 10000));
        QVERIFY(child<QPushButton>(d, "pushButtonConnectDsm")->isEnabled());
        QCOMPARE(child<QTreeWidget>(d, "treeWidgetDsmCam")->topLevelItemCount(), 0);
        QCOMPARE(server.requests().size(), requests);
        const QStringList texts = promptTexts();
        QCOMPARE(texts.size(), warnings.size());
        for (int i = 0; i < warnings.size(); ++i)
            QVERIFY2(texts[i].startsWith(warnings[i]), qPrintable(texts[i]));
        for (const UiPrompt::Record &r : UiPrompt::history())
            QCOMPARE(r.title, QStringLiteral("Havrel Installer"));
    }

    // A self-signed DSM: refused without a trust store, trusted on first use with
    // one, refused once its certificate changed.
    void synologySelfSigned()
    {
        const QString https = QStringLiteral("https://127.0.0.1:%1").arg(server.httpsPort());
        auto list = [&](int warnings) {
            for (int i = 0; i < warnings; ++i)
                UiPrompt::queueButton(QMessageBox::Ok);
            DialogNewCamera d(room);
            child<QLineEdit>(d, "dsm_url")->setText(https);
            child<QPushButton>(d, "pushButtonConnectDsm")->click();
            if (!QTest::qWaitFor([&] { return !d.isListing(); }, 10000))
                return -1; // still listing
            return child<QTreeWidget>(d, "treeWidgetDsmCam")->topLevelItemCount();
        };
        auto scriptListing = [&] {
            server.script(syno({{QStringLiteral("SYNO.API.Auth"), QJsonObject{{QStringLiteral("path"), QStringLiteral("auth.cgi")}}}}));
            server.script(syno({{QStringLiteral("sid"), QStringLiteral("S")}}));
            server.script(syno({{QStringLiteral("SYNO.SurveillanceStation.Camera"), QJsonObject{{QStringLiteral("path"), QStringLiteral("entry.cgi")}}}}));
            server.script(syno({{QStringLiteral("cameras"), QJsonArray{QJsonObject{{QStringLiteral("id"), 1}, {QStringLiteral("name"), QStringLiteral("Gate")}}}}}));
        };

        setCameraTlsTrust(nullptr);
        QCOMPARE(list(2), 0);
        QCOMPARE(promptTexts().size(), 2);
        QCOMPARE(promptTexts().last(), QStringLiteral("Failed to get api to login"));
        QVERIFY(server.requests().isEmpty());

        QByteArray pinned;
        setCameraTlsTrust([&pinned](const QUrl &, const QSslCertificate &shown, QString *refusal) {
            if (pinned.isEmpty())
                pinned = shown.digest(QCryptographicHash::Sha256);
            if (pinned == shown.digest(QCryptographicHash::Sha256))
                return true;
            *refusal = QStringLiteral("certificate changed");
            return false;
        });
        UiPrompt::reset();
        scriptListing();
        QCOMPARE(list(0), 1);
        QCOMPARE(server.requests().size(), 4);
        QVERIFY(UiPrompt::history().isEmpty());

        QString error;
        QVERIFY2(server.makeCertificate(QStringLiteral("other"), &error), qPrintable(error));
        QVERIFY(server.useCertificate(QStringLiteral("other")));
        server.clear();
        QCOMPARE(list(2), 0);
        QCOMPARE(promptTexts(), (QStringList{"certificate changed", "Failed to get api to login"}));
        QVERIFY(server.requests().isEmpty());
        setCameraTlsTrust(nullptr);
    }

    void closingAbortsTheListing()
    {
        server.script(QJsonObject{{QStringLiteral("stall"), 5}, {QStringLiteral("status"), 200}});
        auto *d = new DialogNewCamera(room);
        child<QLineEdit>(*d, "dsm_url")->setText(origin());
        child<QPushButton>(*d, "pushButtonConnectDsm")->click();
        QVERIFY(QTest::qWaitFor([&] { return server.requests().size() == 1; }, 5000));
        d->reject();
        delete d;
        QTest::qWait(50);
        QVERIFY(UiPrompt::history().isEmpty()); // no message, nothing created
        QVERIFY(room->inputs.empty());
    }

    void snapshotAddresses_data()
    {
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<QString>("address");
        QTest::newRow("axis, no model") << QStringList{"type=axis", "host=h", "port=80"} << "http://h:80/axis-cgi/jpg/image.cgi?camera=1";
        QTest::newRow("axis quad") << QStringList{"type=axis", "host=h", "port=8080", "model=quad"} << "http://h:8080/axis-cgi/jpg/image.cgi?camera=quad";
        QTest::newRow("gadspot") << QStringList{"type=gadspot", "host=h", "port=81"} << "http://h:81/Jpeg/CamImg.jpg";
        QTest::newRow("planet ICA-500") << QStringList{"type=planet", "host=h", "port=80", "model=ICA-500"} << "http://h:80/Jpeg/CamImg.jpg";
        QTest::newRow("planet ICA-210W") << QStringList{"type=planet", "host=h", "port=80", "model=ICA-210W"} << "http://h:80/goform/video2";
        QTest::newRow("mjpeg") << QStringList{"type=standard_mjpeg", "url_jpeg=http://c/s.jpg"} << "http://c/s.jpg";
        QTest::newRow("foscam") << QStringList{"type=foscam", "host=h"} << "";
        QTest::newRow("synology") << QStringList{"type=SynoSurveillanceStation"} << "";
        QTest::newRow("Axis") << QStringList{"type=Axis", "host=h", "port=80"} << "";
    }

    void snapshotAddresses()
    {
        QFETCH(QStringList, params);
        QFETCH(QString, address);
        Params p;
        for (const QString &kv : params)
            p.add(kv.section(QLatin1Char('='), 0, 0).toStdString(), kv.section(QLatin1Char('='), 1).toStdString());
        IOBase io(p, "camera", 0, 3, "");
        QCOMPARE(DialogCameraView::snapshotAddress(&io), address);
    }

    // Credentials from the address go only when asked, once; the body that is no
    // picture warns once while the fetching goes on.
    // The requests of this test's path: a viewer of an earlier test may still
    // have one in flight when it closes, which the server answers late.
    QList<ApiRequest> requestsFor(const QString &path)
    {
        QList<ApiRequest> mine;
        for (const ApiRequest &r : server.requests())
            if (r.path == path)
                mine << r;
        return mine;
    }
    void scriptFor(const QString &path, QJsonObject answer)
    {
        answer.insert(QStringLiteral("path"), path);
        server.script(answer);
    }

    void viewerFetches()
    {
        const QString path = QStringLiteral("/snap.jpg?size=2");
        scriptFor(path, answer(401, "", {{QStringLiteral("WWW-Authenticate"), QStringLiteral("Basic realm=\"cam\"")}}));
        scriptFor(path, answer(200, jpeg(), {{QStringLiteral("Content-Type"), QStringLiteral("image/jpeg")}}));
        scriptFor(path, answer(200, "not a picture", {{QStringLiteral("Content-Type"), QStringLiteral("text/plain")}}));
        scriptFor(path, answer(200, "still not", {{QStringLiteral("Content-Type"), QStringLiteral("text/plain")}}));
        scriptFor(path, answer(200, jpeg(), {{QStringLiteral("Content-Type"), QStringLiteral("image/jpeg")}}));
        Params p;
        p.add("type", "standard_mjpeg");
        p.add("url_jpeg", QStringLiteral("http://us%40er:p%3Ass@127.0.0.1:%1/snap.jpg?size=2").arg(server.httpPort()).toStdString());
        IOBase camera(p, "camera", 0, 3, "");
        UiPrompt::queueButton(QMessageBox::Ok);
        {
            DialogCameraView viewer(&camera);
            viewer.startCamera();
            QVERIFY(QTest::qWaitFor([&] { return viewer.snapshotsShown() >= 2; }, 10000));
            viewer.reject();
        }
        const QList<ApiRequest> requests = requestsFor(path);
        QVERIFY(requests.size() >= 5);
        QVERIFY(!requests[0].hasHeader("Authorization"));
        QCOMPARE(requests[1].header("Authorization"), "Basic " + QByteArray("us@er:p:ss").toBase64());
        for (const ApiRequest &r : requests)
            QCOMPARE(r.path, QStringLiteral("/snap.jpg?size=2")); // no user info in the address
        QCOMPARE(promptTexts(), QStringList{"Havrel Installer: Error, image is NULL !"});
    }

    void viewerFailures_data()
    {
        QTest::addColumn<QString>("url"); // %1: the peer's port
        QTest::addColumn<QList<QJsonObject>>("answers");
        QTest::addColumn<QString>("text");
        const QJsonObject unauthorized = answer(401, "", {{QStringLiteral("WWW-Authenticate"), QStringLiteral("Basic realm=\"cam\"")}});
        QTest::newRow("refused twice: asked once only") << "http://u:p@127.0.0.1:%1/s.jpg" << QList<QJsonObject>{unauthorized, unauthorized}
                                                          << "HTTP 401 Unauthorized";
        QTest::newRow("no credentials") << "http://127.0.0.1:%1/s.jpg" << QList<QJsonObject>{unauthorized} << "HTTP 401 Unauthorized";
        QTest::newRow("server error") << "http://127.0.0.1:%1/s.jpg" << QList<QJsonObject>{answer(500, "")} << "HTTP 500 Internal Server Error";
        QTest::newRow("redirect elsewhere") << "http://127.0.0.1:%1/s.jpg"
            << QList<QJsonObject>{answer(302, "", {{QStringLiteral("Location"), QStringLiteral("http://127.0.0.3:9/x.jpg")}})} << "";
        QTest::newRow("local file") << "file:///etc/passwd" << QList<QJsonObject>{} << "The camera has no http or https snapshot address.";
        QTest::newRow("no address") << "" << QList<QJsonObject>{} << "The camera has no http or https snapshot address.";
    }

    void viewerFailures()
    {
        QFETCH(QString, url);
        QFETCH(QList<QJsonObject>, answers);
        QFETCH(QString, text);
        // A path of the row's own.
        static int row = 0;
        const QString path = QStringLiteral("/s%1.jpg").arg(++row);
        url.replace(QStringLiteral("/s.jpg"), path);
        for (const QJsonObject &a : answers)
            scriptFor(path, a);
        Params p;
        p.add("type", "standard_mjpeg");
        p.add("url_jpeg", url.arg(server.httpPort()).toStdString());
        IOBase camera(p, "camera", 0, 3, "");
        UiPrompt::queueButton(QMessageBox::Ok);
        DialogCameraView viewer(&camera);
        viewer.startCamera();
        QVERIFY(QTest::qWaitFor([&] { return !UiPrompt::history().isEmpty(); }, 10000));
        QTest::qWait(100);
        QCOMPARE(UiPrompt::history().size(), 1); // fetching stopped
        const UiPrompt::Record r = UiPrompt::lastRecord();
        QCOMPARE(r.title, QStringLiteral("Havrel Installer"));
        QVERIFY2(r.text.startsWith(QStringLiteral("Havrel Installer: Erreur !\n") + text), qPrintable(r.text));
        QCOMPARE(requestsFor(path).size(), answers.size());
        QCOMPARE(viewer.snapshotsShown(), 0);
    }

    void errorText_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        const QUrl url(QStringLiteral("http://user:secret@cam.local:8080/a b/é.jpg?x=1"));
        QTest::newRow("plain form") << url << "Error transferring " + url.toString() + " - failed" << 0
                                    << "Error transferring <url> - failed";
        QTest::newRow("display form") << url << "at " + url.toDisplayString() + "." << 0 << "at <url>.";
        QTest::newRow("encoded form") << url << QString::fromUtf8(url.toEncoded()) + " x" << 0 << "<url> x";
        QTest::newRow("local file") << QUrl::fromLocalFile(QStringLiteral("/tmp/cam.jpg")) << "cannot open /tmp/cam.jpg" << 0
                                    << "cannot open <url>";
        QTest::newRow("no address in it") << url << "Connection refused" << 0 << "Connection refused";
        QTest::newRow("status below 400") << url << "Too many redirects at " + url.toString() << 399 << "Too many redirects at <url>";
    }

    void errorText()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, error);
        QFETCH(int, status);
        QFETCH(QString, text);
        FakeReply reply(url, error, status);
        QCOMPARE(replyErrorText(&reply), text);
    }

    void errorTextStatus()
    {
        QNetworkAccessManager manager;
        server.script(answer(404, "gone"));
        server.script(QJsonObject{{QStringLiteral("raw_b64"),
                                   QString::fromLatin1(QByteArray("HTTP/1.1 500 \r\nContent-Length: 0\r\nConnection: close\r\n\r\n").toBase64())}});
        for (const QString &expected : {QStringLiteral("HTTP 404 Not Found"), QStringLiteral("HTTP 500")}) {
            QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(origin() + QStringLiteral("/x"))));
            QVERIFY(QTest::qWaitFor([&] { return reply->isFinished(); }, 5000));
            QCOMPARE(replyErrorText(reply), expected);
            delete reply;
        }
    }
};

QTEST_MAIN(TestCameraDialogs)
#include "tst_cameradialogs.moc"

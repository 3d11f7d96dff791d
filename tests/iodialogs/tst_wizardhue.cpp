// The Hue bridge wizard against a stand-in bridge on 127.0.0.2: the search
// datagram, the create-user requests until the link button is pressed, the
// lights, and the maps it hands back.

#include "iodialogs/wizardhue.h"

#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "peers/huebridgepeer.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

#include "dialogtesthelpers.h"

using Havrel::Room;
using Havrel::RoomList;

namespace {
const QByteArray Search = "M-SEARCH * HTTP/1.1\r\nHOST: 239.255.255.250:1900\r\nMAN: \"ssdp:discover\"\r\nMX: 3\r\nST: libhue:idl\r\n";
} // namespace

class TestWizardHue : public QObject
{
    Q_OBJECT

    HueBridgePeer *bridge = nullptr;

    WizardHue::Settings settings() const
    {
        WizardHue::Settings s;
        s.searchAddress = QHostAddress(QStringLiteral("127.0.0.2"));
        s.searchPort = bridge->ssdpPort();
        s.bridgePort = bridge->httpPort();
        s.tickMs = 100;
        return s;
    }

    static QString page(WizardHue &w) { return child<QStackedWidget>(w, "stackedWidget")->currentWidget()->objectName(); }

    // A room with the one Hue light the project already has.
    static void addProjectLamp()
    {
        auto *living = new Room("Living", "salon");
        RoomList::instance()->addRoom(living);
        Params old;
        old.add("type", "HueOutputLightRGB");
        old.add("name", "Old lamp");
        old.add("id_hue", "2");
        RoomList::instance()->createOutput(old, living);
    }

    // Every request the wizard made has been answered and handled.
    static bool allAnswered(WizardHue &w)
    {
        const QList<QNetworkReply *> replies = w.findChild<QNetworkAccessManager *>()->findChildren<QNetworkReply *>();
        return std::all_of(replies.cbegin(), replies.cend(), [](QNetworkReply *r) { return r->isFinished(); });
    }

    static int lightsRequests(const HueBridgePeer &bridge)
    {
        const QList<HueRequest> requests = bridge.requests();
        return int(std::count_if(requests.cbegin(), requests.cend(), [](const HueRequest &r) { return r.method == "GET"; }));
    }

    // "id=name" for each row of the available lights.
    static QStringList lightRows(WizardHue &w)
    {
        auto *all = child<QTreeWidget>(w, "treeAllHue");
        QStringList rows;
        for (int i = 0; i < all->topLevelItemCount(); ++i)
            rows << all->topLevelItem(i)->text(0) + QLatin1Char('=') + all->topLevelItem(i)->text(1);
        return rows;
    }

    // Create-user requests succeed together and each asks for the lights: the first
    // lights answer reaches the wizard alone, the others wait for laterLights().
    bool firstOfSeveralLights(WizardHue &w)
    {
        bridge->setLinkPressed(true);
        bridge->holdUserAnswers();
        bridge->holdLightsAnswers();
        if (!QTest::qWaitFor([&] { return bridge->requests().size() >= 2; }, 15000))
            return false;
        bridge->releaseUserAnswers();
        if (!QTest::qWaitFor([&] { return lightsRequests(*bridge) >= 1; }, 15000))
            return false;
        bridge->releaseLightsAnswer();
        return QTest::qWaitFor([&] { return !child<QDialogButtonBox>(w, "buttonBox")->isHidden(); }, 15000);
    }

    // The other lights requests, answered with later, and handled.
    bool laterLights(WizardHue &w, const QByteArray &later)
    {
        bridge->setLightsAnswer(later);
        bridge->releaseLightsAnswers();
        return QTest::qWaitFor([&] { return lightsRequests(*bridge) >= 2 && allAnswered(w); }, 15000);
    }

private slots:
    void init()
    {
        bridge = new HueBridgePeer(this);
        QVERIFY(bridge->start());
        bridge->setLights(QJsonObject{{"2", QJsonObject{{"name", "Desk"}}}, {"10", QJsonObject{{"name", "Hall"}}},
                                      {"3", QJsonObject{}}});
    }
    void cleanup()
    {
        delete bridge;
        RoomList::instance()->clear();
    }

    void linkButtonThenLights()
    {
        addProjectLamp();
        RoomList::instance()->addRoom(new Room("Office", "bureau"));

        WizardHue w(nullptr, settings());
        w.show();
        QCOMPARE(page(w), QStringLiteral("bridgeDetectionPage"));
        QVERIFY(child<QDialogButtonBox>(w, "buttonBox")->isHidden());
        QVERIFY(QTest::qWaitFor([&] { return bridge->requests().size() >= 2; }, 15000)); // refused, then asked again
        QCOMPARE(bridge->searches().value(0), Search);
        const HueRequest first = bridge->requests().first();
        QCOMPARE(first.method, QByteArray("POST"));
        QCOMPARE(first.path, QByteArray("/api"));
        QCOMPARE(first.body, QByteArray("{\n    \"devicetype\": \"havrel\"\n}\n"));
        QCOMPARE(page(w), QStringLiteral("bridgeDetectionPage"));

        bridge->setLinkPressed(true);
        QVERIFY(QTest::qWaitFor([&] { return !child<QDialogButtonBox>(w, "buttonBox")->isHidden(); }, 15000));
        QCOMPARE(page(w), QStringLiteral("hueSelectionPage"));
        QVERIFY(!child<QTimer>(w, "retryTimer")->isActive()); // nothing more goes out
        // A create-user request of the tick before may still be in flight: it reaches
        // the bridge after the lights request, and its answer asks for them again.
        QVERIFY(QTest::qWaitFor([&] { return allAnswered(w); }, 15000));
        const QList<HueRequest> requests = bridge->requests();
        const auto firstGet = std::find_if(requests.cbegin(), requests.cend(),
                                           [](const HueRequest &r) { return r.method == "GET"; });
        QVERIFY(firstGet != requests.cend());
        for (auto r = firstGet; r != requests.cend(); ++r) {
            if (r->method == "GET")
                QCOMPARE(r->path, QByteArray("/api/havrelkey0123"));
            else
                QCOMPARE(r->path, QByteArray("/api"));
        }

        auto *all = child<QTreeWidget>(w, "treeAllHue");
        QCOMPARE(all->topLevelItemCount(), 3);
        QCOMPARE(all->topLevelItem(0)->text(0), QStringLiteral("10")); // names in text order
        QCOMPARE(all->topLevelItem(1)->text(0), QStringLiteral("2"));
        QCOMPARE(all->topLevelItem(2)->text(1), QString());
        auto *chosen = child<QTreeWidget>(w, "treeSelectedHue");
        QCOMPARE(chosen->topLevelItemCount(), 1); // the light the project has
        QCOMPARE(chosen->topLevelItem(0)->text(1), QStringLiteral("Old lamp"));

        all->setCurrentItem(all->topLevelItem(1));
        child<QPushButton>(w, "buttonAdd")->click();
        child<QPushButton>(w, "buttonAdd")->click(); // twice: two maps
        all->setCurrentItem(all->topLevelItem(0));
        child<QPushButton>(w, "buttonAdd")->click();
        QCOMPARE(chosen->topLevelItemCount(), 4);
        chosen->setCurrentItem(chosen->topLevelItem(3));
        child<QPushButton>(w, "buttonDel")->click(); // "Hall" goes
        QTreeWidgetItem *second = chosen->topLevelItem(2);
        emit chosen->itemDoubleClicked(second, 0);
        QVERIFY(!chosen->viewport()->findChild<QLineEdit *>());
        emit chosen->itemDoubleClicked(second, 1);
        QTRY_VERIFY(chosen->viewport()->findChild<QLineEdit *>());
        second->setText(1, QStringLiteral("Desk 2"));
        QCOMPARE(second->text(2), QStringLiteral("Desk"));

        child<QDialogButtonBox>(w, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(w.lightParams.size(), size_t(2));
        const QStringList common{"api=havrelkey0123", "host=127.0.0.2", "type=HueOutputLightRGB", "io_type=output"};
        auto asMap = [](const Params &p) {
            QMap<QString, QString> map;
            for (const auto &[key, value] : p.map())
                map.insert(QString::fromStdString(key), QString::fromStdString(value));
            return map;
        };
        QCOMPARE(asMap(w.lightParams[0]), mapOf(QStringList{"id_hue=2", "name=Desk"} + common));
        QCOMPARE(asMap(w.lightParams[1]), mapOf(QStringList{"id_hue=2", "name=Desk 2"} + common));
    }

    void givesUp_data()
    {
        QTest::addColumn<bool>("answers");
        QTest::newRow("no bridge") << false;
        QTest::newRow("link never pressed") << true;
    }

    void givesUp()
    {
        QFETCH(bool, answers);
        bridge->setAnswersSearch(answers);
        WizardHue w(nullptr, settings());
        // Twelve ticks of 100 ms; the last ask may reach the bridge after the page changed.
        QVERIFY(QTest::qWaitFor([&] { return page(w) == QLatin1String("errorPage"); }, 30000));
        if (answers) {
            QCOMPARE(bridge->searches().size(), 1);
            QTRY_COMPARE_WITH_TIMEOUT(bridge->requests().size(), 12, 15000); // one when found, one per tick before the twelfth
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(bridge->searches().size(), 12, 15000); // at the opening and the first eleven ticks
            QVERIFY(bridge->requests().isEmpty());
        }
        QVERIFY(!child<QTimer>(w, "retryTimer")->isActive()); // nothing more goes out
        QVERIFY(child<QDialogButtonBox>(w, "buttonBox")->isHidden());
        QVERIFY(w.lightParams.empty());
    }

    // Create-user requests in flight together, all answered once the link button is
    // pressed: each answer asks for the lights, and the lists still show them once.
    void successesInFlightTogether()
    {
        addProjectLamp();
        bridge->setLinkPressed(true);
        bridge->holdUserAnswers();
        WizardHue w(nullptr, settings());
        QVERIFY(QTest::qWaitFor([&] { return bridge->requests().size() >= 3; }, 15000));
        bridge->releaseUserAnswers();
        QVERIFY(QTest::qWaitFor([&] { return !child<QDialogButtonBox>(w, "buttonBox")->isHidden(); }, 15000));
        QVERIFY(QTest::qWaitFor([&] { return allAnswered(w); }, 15000));
        QVERIFY(lightsRequests(*bridge) >= 3);
        auto *all = child<QTreeWidget>(w, "treeAllHue");
        QCOMPARE(all->topLevelItemCount(), 3);
        QCOMPARE(all->topLevelItem(0)->text(0), QStringLiteral("10"));
        QCOMPARE(child<QTreeWidget>(w, "treeSelectedHue")->topLevelItemCount(), 1);
    }

    void laterLightsAnswer_data()
    {
        QTest::addColumn<QByteArray>("later");
        QTest::addColumn<QStringList>("rows"); // the available lights after it
        const QStringList first{"10=Hall", "2=Desk", "3="};
        QTest::newRow("html page") << QByteArray("<html><body>503 Service Unavailable</body></html>") << first;
        QTest::newRow("cut json") << QByteArray("{\"lights\": {\"10\": {\"name\": \"Hall\"}, \"2\": {\"na") << first;
        QTest::newRow("error array")
            << QByteArray("[{\"error\": {\"type\": 1, \"address\": \"/\", \"description\": \"unauthorized user\"}}]") << first;
        QTest::newRow("no lights") << QByteArray("{\"config\": {\"name\": \"Bridge\"}}") << first;
        QTest::newRow("lights not an object") << QByteArray("{\"lights\": []}") << first;
        QTest::newRow("no lights left") << QByteArray("{\"lights\": {}}") << QStringList();
        QTest::newRow("changed lights") << QByteArray("{\"lights\": {\"5\": {\"name\": \"Porch\"}, \"2\": {\"name\": \"Desk lamp\"}}}")
                                        << QStringList{"2=Desk lamp", "5=Porch"};
    }

    // Only an answer that holds a lights object says which lights there are; any
    // other later answer leaves the list as the last good one left it.
    void laterLightsAnswer()
    {
        QFETCH(QByteArray, later);
        QFETCH(QStringList, rows);
        WizardHue w(nullptr, settings());
        QVERIFY(firstOfSeveralLights(w));
        QCOMPARE(lightRows(w), QStringList({"10=Hall", "2=Desk", "3="}));
        QVERIFY(laterLights(w, later));
        QCOMPARE(lightRows(w), rows);
    }

    void markedLightLaterAnswer_data()
    {
        QTest::addColumn<QByteArray>("later");
        QTest::addColumn<QString>("marked"); // the light still marked after it, if any
        QTest::addColumn<QString>("name");   // and its name
        QTest::newRow("same lights")
            << QByteArray("{\"lights\": {\"2\": {\"name\": \"Desk\"}, \"10\": {\"name\": \"Hall\"}, \"3\": {}}}")
            << QStringLiteral("2") << QStringLiteral("Desk");
        QTest::newRow("renamed, first row now")
            << QByteArray("{\"lights\": {\"5\": {\"name\": \"Porch\"}, \"2\": {\"name\": \"Desk lamp\"}}}")
            << QStringLiteral("2") << QStringLiteral("Desk lamp");
        QTest::newRow("marked light gone")
            << QByteArray("{\"lights\": {\"10\": {\"name\": \"Hall\"}, \"5\": {\"name\": \"Porch\"}}}") << QString()
            << QString();
        QTest::newRow("no lights left") << QByteArray("{\"lights\": {}}") << QString() << QString();
        QTest::newRow("html page") << QByteArray("<html><body>503 Service Unavailable</body></html>")
                                   << QStringLiteral("2") << QStringLiteral("Desk");
    }

    // The light the installer clicked stays marked through a later answer that still
    // lists it, so that Add adds it; a light gone from the bridge takes its mark along.
    void markedLightLaterAnswer()
    {
        QFETCH(QByteArray, later);
        QFETCH(QString, marked);
        QFETCH(QString, name);
        WizardHue w(nullptr, settings());
        w.show();
        QVERIFY(firstOfSeveralLights(w));
        auto *all = child<QTreeWidget>(w, "treeAllHue");
        QTreeWidgetItem *desk = all->findItems(QStringLiteral("2"), Qt::MatchExactly).value(0);
        QVERIFY(desk);
        const QRect rect = all->visualItemRect(desk);
        QVERIFY(!rect.isEmpty());
        QTest::mouseClick(all->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(all->currentItem(), desk);

        QVERIFY(laterLights(w, later));
        QTreeWidgetItem *current = all->currentItem();
        QCOMPARE(current ? current->text(0) : QString(), marked);
        QStringList selected;
        for (QTreeWidgetItem *item : all->selectedItems())
            selected << item->text(0);
        QCOMPARE(selected, marked.isEmpty() ? QStringList() : QStringList{marked});

        child<QPushButton>(w, "buttonAdd")->click();
        auto *chosen = child<QTreeWidget>(w, "treeSelectedHue");
        QCOMPARE(chosen->topLevelItemCount(), marked.isEmpty() ? 0 : 1);
        if (!marked.isEmpty()) {
            QCOMPARE(chosen->topLevelItem(0)->text(0), marked);
            QCOMPARE(chosen->topLevelItem(0)->text(1), name);
        }
    }

    // Closed while the bridge is still answering: nothing reaches the gone wizard.
    void closedWhileAsking()
    {
        bridge->setLinkPressed(true);
        auto *w = new WizardHue(nullptr, settings());
        QVERIFY(QTest::qWaitFor([&] { return !bridge->requests().isEmpty(); }, 15000));
        delete w;
        QTest::qWait(200);
    }

    // An answer that is neither error nor success, or no JSON: the wizard waits.
    void oddAnswers()
    {
        bridge->setNextUserAnswer("not json");
        WizardHue w(nullptr, settings());
        QVERIFY(QTest::qWaitFor([&] { return bridge->requests().size() >= 2; }, 15000));
        bridge->setNextUserAnswer("{\"neither\": 1}");
        QVERIFY(QTest::qWaitFor([&] { return bridge->requests().size() >= 3; }, 15000));
        bridge->setLinkPressed(true);
        QVERIFY(QTest::qWaitFor([&] { return page(w) == QLatin1String("hueSelectionPage"); }, 15000));
    }
};

QTEST_MAIN(TestWizardHue)
#include "tst_wizardhue.moc"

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
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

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
        auto *living = new Room("Living", "salon");
        RoomList::instance()->addRoom(living);
        RoomList::instance()->addRoom(new Room("Office", "bureau"));
        Params old;
        old.add("type", "HueOutputLightRGB");
        old.add("name", "Old lamp");
        old.add("id_hue", "2");
        RoomList::instance()->createOutput(old, living);

        WizardHue w(nullptr, settings());
        w.show();
        QCOMPARE(page(w), QStringLiteral("bridgeDetectionPage"));
        QVERIFY(child<QDialogButtonBox>(w, "buttonBox")->isHidden());
        QVERIFY(QTest::qWaitFor([&] { return bridge->requests().size() >= 2; }, 5000)); // refused, then asked again
        QCOMPARE(bridge->searches().value(0), Search);
        const HueRequest first = bridge->requests().first();
        QCOMPARE(first.method, QByteArray("POST"));
        QCOMPARE(first.path, QByteArray("/api"));
        QCOMPARE(first.body, QByteArray("{\n    \"devicetype\": \"havrel\"\n}\n"));
        QCOMPARE(page(w), QStringLiteral("bridgeDetectionPage"));

        bridge->setLinkPressed(true);
        QVERIFY(QTest::qWaitFor([&] { return !child<QDialogButtonBox>(w, "buttonBox")->isHidden(); }, 5000));
        QCOMPARE(page(w), QStringLiteral("hueSelectionPage"));
        const HueRequest last = bridge->requests().last();
        QCOMPARE(last.method, QByteArray("GET"));
        QCOMPARE(last.path, QByteArray("/api/havrelkey0123"));
        const int searches = bridge->searches().size();
        const int posts = bridge->requests().size();
        QTest::qWait(300); // the timer stopped: nothing more goes out
        QCOMPARE(bridge->searches().size(), searches);
        QCOMPARE(bridge->requests().size(), posts);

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
            QTRY_COMPARE(bridge->requests().size(), 12); // one when found, one per tick before the twelfth
        } else {
            QTRY_COMPARE(bridge->searches().size(), 12); // at the opening and the first eleven ticks
            QVERIFY(bridge->requests().isEmpty());
        }
        QTest::qWait(250);
        QCOMPARE(bridge->searches().size(), answers ? 1 : 12);
        QVERIFY(child<QDialogButtonBox>(w, "buttonBox")->isHidden());
        QVERIFY(w.lightParams.empty());
    }

    // Closed while the bridge is still answering: nothing reaches the gone wizard.
    void closedWhileAsking()
    {
        bridge->setLinkPressed(true);
        auto *w = new WizardHue(nullptr, settings());
        QVERIFY(QTest::qWaitFor([&] { return !bridge->requests().isEmpty(); }, 5000));
        delete w;
        QTest::qWait(200);
    }

    // An answer that is neither error nor success, or no JSON: the wizard waits.
    void oddAnswers()
    {
        bridge->setNextUserAnswer("not json");
        WizardHue w(nullptr, settings());
        QVERIFY(QTest::qWaitFor([&] { return bridge->requests().size() >= 2; }, 5000));
        bridge->setNextUserAnswer("{\"neither\": 1}");
        QVERIFY(QTest::qWaitFor([&] { return bridge->requests().size() >= 3; }, 5000));
        bridge->setLinkPressed(true);
        QVERIFY(QTest::qWaitFor([&] { return page(w) == QLatin1String("hueSelectionPage"); }, 5000));
    }
};

QTEST_MAIN(TestWizardHue)
#include "tst_wizardhue.moc"

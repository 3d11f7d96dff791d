// The media server discovery against two stand-in servers on 127.0.0.2 and
// 127.0.0.3, and the audio player and A/V receiver dialogs.

#include "common/scriptedprompts.h"
#include "iodialogs/dialogdetectsqueezebox.h"
#include "iodialogs/dialognewaudio.h"
#include "iodialogs/squeezeserver.h"

#include "widgets/uiprompt.h"
#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "peers/squeezepeer.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTreeWidget>
#include <QUdpSocket>
#include <QScopeGuard>

#include <memory>
#include <optional>

#include "dialogtesthelpers.h"

using Havrel::Room;
using Havrel::RoomList;

namespace {

// Two loopback addresses let both servers use the same TCP port, which the dialog needs because
// its settings hold a single command-line port for all servers.
const QHostAddress Second(QStringLiteral("127.0.0.2"));
const QHostAddress Third(QStringLiteral("127.0.0.3"));
// Parameter names handed to ownParams() in audioParams(), whose expected lists hold neither of
// them.
const QSet<QString> Skipped{"oid", "iid"};

QStringList rows(QTreeWidget *tree)
{
    QStringList list;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        list << tree->topLevelItem(i)->text(0) + QLatin1Char('|') + tree->topLevelItem(i)->text(1) + QLatin1Char('|')
                    + tree->topLevelItem(i)->text(2);
    return list;
}

} // namespace

// Runs the discovery dialog against two SqueezePeer servers, and the audio player and receiver
// dialogs against a fresh room. A discovery test calls startPeers(), gives the peers their players
// or faults, then search(), which points the dialog at them through settings() and waits for the
// end. The other dialogs are filled by widget name, and the IO they create is compared as a list
// of parameters. Nested dialogs are answered through UiPrompt, whose queue has to be empty after
// each test.
class TestMediaDialogs : public QObject
{
    Q_OBJECT

    std::unique_ptr<SqueezePeer> two, three;
    // Filled by take(), which SqueezeServer is told to call by name. It is shared by the whole
    // class, so a test clears it before use.
    QStringList m_answers;
    // Created by init() for each test and handed to RoomList, which cleanup() clears, so it is for
    // use only between those two.
    Room *room = nullptr;

    // Two servers sharing the command-line port; the first takes the discovery.
    void startPeers(bool thirdListens = true)
    {
        two = std::make_unique<SqueezePeer>();
        three = std::make_unique<SqueezePeer>();
        QVERIFY(two->start(Second, 0, 0));
        // The second server takes over the command port of the first, so the first has to be
        // started before it. With thirdListens false, the "refused connection" case of faults()
        // results.
        QVERIFY(three->start(Third, 0, two->cliPort(), thirdListens));
        // The request is sent to the first address alone, so the second server's answer has to be
        // set off by the first.
        two->alsoAnswerBy(three.get());
    }

    // Reads the ports from the first server, so startPeers() has to come before it.
    DialogDetectSqueezebox::Settings settings() const
    {
        DialogDetectSqueezebox::Settings s;
        s.discoveryAddress = Second;
        s.discoveryPort = two->udpPort();
        // Zero lets the system pick a free local port, so the tests do not depend on 3483 being
        // free.
        s.bindPort = 0;
        s.cliPort = two->cliPort();
        s.windowMs = 200;
        // Bounds the wait for a server that never answers, as in the silent case of faults(), and
        // is well below the 15 s limit of search().
        s.serverTimeoutMs = 400;
        return s;
    }

    // Runs one search and waits for its end.
    void search(DialogDetectSqueezebox &d)
    {
        d.setSettings(settings());
        child<QPushButton>(d, "buttonRefresh")->click();
        // The search has to be running as soon as the click returns; otherwise the wait below
        // would end at once and the checks would read an untouched tree.
        QVERIFY(d.isSearching());
        // qWaitFor() runs the event loop meanwhile, which the dialog's sockets and timers need.
        // The 15 s are only an upper limit.
        QVERIFY(QTest::qWaitFor([&] { return !d.isSearching(); }, 15000));
    }

public:
    // The receiver of the client's answers.
    Q_INVOKABLE void take(QString, QString answer) { m_answers << answer; }

private slots:
    void initTestCase() { ScriptedPrompts::enable(); }
    void init()
    {
        room = new Room("Living", "salon");
        RoomList::instance()->addRoom(room);
        UiPrompt::reset();
    }
    void cleanup()
    {
        RoomList::instance()->clear();
        two.reset();
        three.reset();
        // Stands last because a failing QCOMPARE returns at once, and the list and the servers
        // have to be cleared in any case.
        QCOMPARE(UiPrompt::pendingAnswers(), 0);
    }

    void twoServers()
    {
        startPeers();
        // Ids and names travel percent-encoded and are shown decoded: "%3A" becomes ":" and
        // "%C3%A9", two UTF-8 bytes, becomes "é".
        two->setPlayers({{"00%3A04%3A20%3Aaa%3Abb%3Acc", "Living%20room"}, {"p2", "Kitchen"}});
        three->setPlayers({{"p3", "Bath"}, {"p4", "Caf%C3%A9"}});
        DialogDetectSqueezebox d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Squeezebox detection"));
        search(d);
        QCOMPARE(two->discoveryRequests(), QList<QByteArray>{DialogDetectSqueezebox::discoveryRequest()});
        // The length of 4 is given because the text holds a zero byte, which would otherwise end
        // it after "d". With the 20 zero bytes the request is 24 bytes long.
        QCOMPARE(DialogDetectSqueezebox::discoveryRequest(), QByteArray("d\x00\x01\x11", 4) + QByteArray(20, '\0'));
        QCOMPARE(rows(child<QTreeWidget>(d, "treeSqueezebox")),
                 (QStringList{"Living room|00:04:20:aa:bb:cc|127.0.0.2", "Kitchen|p2|127.0.0.2",
                              QStringLiteral("Bath|p3|127.0.0.3"), QStringLiteral("Café|p4|127.0.0.3")}));
        // One count query, then an id and a name query for each index: 1 + 2 * 2 = 5 commands, the
        // number the second server also gets.
        QCOMPARE(two->commands(), (QStringList{"player count ?", "player id 0 ?", "player name 0 ?", "player id 1 ?",
                                               "player name 1 ?"}));
        QCOMPARE(three->commands().size(), 5);
        QVERIFY(child<QLabel>(d, "label_status")->text().isEmpty());

        auto *tree = child<QTreeWidget>(d, "treeSqueezebox");
        // A finished search selects nothing by itself.
        QVERIFY(!d.selectedPlayer());
        tree->setCurrentItem(tree->topLevelItem(3));
        QCOMPARE(d.selectedPlayer()->id, QStringLiteral("p4"));
        // Row 3 is current at this point, so the result "Kitchen" shows that the double-clicked
        // row 1 wins.
        emit tree->itemDoubleClicked(tree->topLevelItem(1), 0);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.selectedPlayer()->name, QStringLiteral("Kitchen"));
    }

    // The fault number selects the case in faults(). Only the silent server is expected to leave a
    // time-out note; a refused connection is skipped without one.
    void faults_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("note"); // the time-out note
        QTest::newRow("silent server skipped") << 0 << QStringList{"A|a|127.0.0.2"} << true;
        QTest::newRow("refused connection skipped") << 1 << QStringList{"A|a|127.0.0.2"} << false;
        QTest::newRow("split lines") << 2 << QStringList{"A|a|127.0.0.2", "B|b|127.0.0.3"} << false;
        QTest::newRow("answered twice: visited twice") << 3
            << QStringList{"A|a|127.0.0.2", "B|b|127.0.0.3", "B|b|127.0.0.3"} << false;
        QTest::newRow("own request echoed: not a server") << 4 << QStringList{"A|a|127.0.0.2", "B|b|127.0.0.3"} << false;
        QTest::newRow("no players") << 5 << QStringList{"A|a|127.0.0.2"} << false;
    }

    void faults()
    {
        QFETCH(int, fault);
        QFETCH(QStringList, expected);
        QFETCH(bool, note);
        // Fault 1 takes effect here, when the servers start, which is why the switch has no case
        // for it.
        startPeers(fault != 1);
        two->setPlayers({{"a", "A"}});
        three->setPlayers({{"b", "B"}});
        switch (fault) {
        case 0: three->setCliMode(SqueezePeer::CliMode::Silent); break;
        case 2: three->setCliMode(SqueezePeer::CliMode::Split); two->setCliMode(SqueezePeer::CliMode::Split); break;
        case 3: three->setDiscoveryAnswers(2); break;
        case 4: two->setEchoRequest(true); break;
        case 5: three->setPlayers({}); break;
        default: break;
        }
        DialogDetectSqueezebox d;
        search(d);
        QCOMPARE(rows(child<QTreeWidget>(d, "treeSqueezebox")), expected);
        const QString status = child<QLabel>(d, "label_status")->text();
        // Checked both ways: the status has to name the skipped server in the silent case and must
        // not name it in the others.
        QCOMPARE(status.contains(QLatin1String("127.0.0.3")), note);
        // A count of zero ends the conversation, with no id or name query after it.
        if (fault == 5)
            QCOMPARE(three->commands(), QStringList{"player count ?"});
    }

    void nothingAnswers()
    {
        startPeers();
        two->setDiscoveryAnswers(0);
        three->setDiscoveryAnswers(0);
        DialogDetectSqueezebox d;
        search(d);
        QCOMPARE(child<QTreeWidget>(d, "treeSqueezebox")->topLevelItemCount(), 0);
        // A server that did not answer the discovery is not asked for its players either.
        QVERIFY(two->commands().isEmpty());
        // A second start while the window is open is ignored.
        d.setSettings(settings());
        child<QPushButton>(d, "buttonRefresh")->click();
        child<QPushButton>(d, "buttonRefresh")->click();
        QVERIFY(QTest::qWaitFor([&] { return !d.isSearching(); }, 15000));
        // One request comes from search() and one from the two clicks above; a second click that
        // was not ignored would make it three.
        QCOMPARE(two->discoveryRequests().size(), 2);
    }

    // The search's own port is an endpoint apart from the servers' one, so a peer
    // can sit on the discovery port and see where the request comes from; unset,
    // it is the media servers' 3483 whatever the discovery port.
    void localPortFromTheEnvironment()
    {
        startPeers();
        two->setPlayers({{"a", "A"}});
        three->setPlayers({});
        QUdpSocket probe;
        // Binding to port 0 makes the system choose a free port. The probe is closed after reading
        // the number, so that the dialog can bind that port itself.
        QVERIFY(probe.bind(QHostAddress::LocalHost, 0));
        const quint16 local = probe.localPort();
        probe.close();
        const QList<QPair<QByteArray, QByteArray>> variables = {
            {"HAVREL_SQUEEZE_DISCOVERY_ADDR", "127.0.0.2"},
            {"HAVREL_SQUEEZE_DISCOVERY_PORT", QByteArray::number(two->udpPort())},
            {"HAVREL_SQUEEZE_CLI_PORT", QByteArray::number(two->cliPort())},
            {"HAVREL_SQUEEZE_WINDOW_MS", "200"},
            {"HAVREL_SQUEEZE_LOCAL_PORT", QByteArray::number(local)},
        };
        // Keeps a variable that was unset apart from one that was set but empty, so each can be
        // put back as it was.
        QList<std::optional<QByteArray>> before;
        for (const auto &variable : variables) {
            const char *name = variable.first.constData();
            before << (qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt);
            qputenv(name, variable.second);
        }
        // The guard also runs when a failing check returns early, so later tests see the old
        // environment. It holds references to the two lists, which works because it is declared
        // after them and so destroyed before them.
        const auto restore = qScopeGuard([&] {
            for (int i = 0; i < variables.size(); ++i) {
                if (before.at(i))
                    qputenv(variables.at(i).first.constData(), *before.at(i));
                else
                    qunsetenv(variables.at(i).first.constData());
            }
        });

        // No setSettings() call here: the addresses and ports have to come from the environment.
        DialogDetectSqueezebox d;
        child<QPushButton>(d, "buttonRefresh")->click();
        QVERIFY(QTest::qWaitFor([&] { return !d.isSearching(); }, 15000));
        QCOMPARE(two->discoveryRequestPorts(), QList<quint16>{local});
        QCOMPARE(rows(child<QTreeWidget>(d, "treeSqueezebox")), QStringList{"A|a|127.0.0.2"});

        // fromEndpoints() reads the environment at each call, so removing the variable shows in
        // the next result. The guard still restores its earlier state.
        qunsetenv("HAVREL_SQUEEZE_LOCAL_PORT");
        const DialogDetectSqueezebox::Settings unset = DialogDetectSqueezebox::Settings::fromEndpoints();
        QCOMPARE(unset.discoveryPort, two->udpPort());
        QCOMPARE(unset.bindPort, quint16(3483));
    }

    // One answer over two packets is one answer; two in one packet are two.
    void clientLines()
    {
        QTcpServer server;
        QVERIFY(server.listen(Second, 0));
        SqueezeServer client;
        QStringList &answers = m_answers;
        answers.clear();
        client.connectToServer(Second, server.serverPort());
        QVERIFY(server.waitForNewConnection(15000));
        QTcpSocket *peer = server.nextPendingConnection();
        // The receiver is given as an object and a method name, so take() has to stay invokable
        // and keep its name.
        client.sendCommand(QStringLiteral("player count ?"), this, QStringLiteral("take"));
        // Each round runs the client's events and then waits up to 10 ms on the peer socket, so
        // both ends make progress in one thread.
        QVERIFY(QTest::qWaitFor([&] { return peer->bytesAvailable() > 0 || peer->waitForReadyRead(10); }, 15000));
        QCOMPARE(peer->readAll(), QByteArray("player count ?\n"));
        peer->write("player co");
        peer->flush();
        // Gives the half line time to reach the client. Without a newline it must not be reported.
        QTest::qWait(50);
        QVERIFY(answers.isEmpty());
        // Completes "player co" to "player count 2": the two blanks and the carriage return before
        // the newline are dropped. The same packet also carries the whole line "second".
        peer->write("unt 2  \r\nsecond\n");
        QVERIFY(QTest::qWaitFor([&] { return answers.size() == 2; }, 15000));
        QCOMPARE(answers, (QStringList{"player count 2", "second"}));
        // Two blanks in a row leave an empty part between them, so the later parts keep their
        // positions.
        QCOMPARE(squeezeParts(QStringLiteral("a  b")), (QStringList{"a", "", "b"}));
    }

    // Each field is "widget=value". Rows that fill the other tab's field with "ignored" check that
    // only the current tab reaches the parameters.
    void audioParams_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("params");
        QTest::newRow("squeezebox") << 0 << QStringList{"edit_mac=00:11", "edit_roon_zid=ignored"}
                                    << QStringList{"name=P", "host=192.168.0.10", "id=00:11", "port=9090", "type=slim"};
        // A single blank counts as an ID here, while audioRefusals() shows that an empty one is
        // refused. An empty host is accepted and stored as such.
        QTest::newRow("empty server") << 0 << QStringList{"edit_mac= ", "edit_ip="}
                                      << QStringList{"name=P", "host=", "id= ", "port=9090", "type=slim"};
        // For this type the typed value goes to zone_id, while id gets a generated "io_0", and
        // there is neither host nor port.
        QTest::newRow("roon") << 1 << QStringList{"edit_roon_zid=zone-1", "edit_mac=ignored"}
                              << QStringList{"name=P", "zone_id=zone-1", "id=io_0", "type=roon"};
    }

    void audioParams()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, params);
        DialogNewAudio d(room);
        child<QLineEdit>(d, "edit_name")->setText(QStringLiteral("P"));
        // Splits at the first "=" only: part 0 is the widget name and all the rest is the value,
        // so "edit_ip=" clears that field.
        for (const QString &f : fields)
            child<QLineEdit>(d, f.section(QLatin1Char('='), 0, 0).toLatin1().constData())->setText(f.section(QLatin1Char('='), 1));
        child<QTabWidget>(d, "tabWidget")->setCurrentIndex(tab);
        pressOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(ownParams(d.getIO(), Skipped), mapOf(params));
        QCOMPARE(d.getIO()->kind, 3);
        // Adding one player puts an entry in both the inputs and the outputs of the room.
        QCOMPARE(room->inputs.size(), size_t(1));
        QCOMPARE(room->outputs.size(), size_t(1));
    }

    // The refusals come in a fixed order: first the name, then the ID that belongs to the current
    // tab. The same dialog goes through all of them and stays usable after each.
    void audioRefusals()
    {
        DialogNewAudio d(room);
        auto *error = child<QLabel>(d, "label_error_empty");
        pressOk(d);
        QCOMPARE(error->text(), QStringLiteral("Please enter a name for this item.."));
        child<QLineEdit>(d, "edit_name")->setText(QStringLiteral("P"));
        // Filled while the first tab is current, so the refusal that follows shows that the other
        // tab's ID does not make up for a missing one.
        child<QLineEdit>(d, "edit_roon_zid")->setText(QStringLiteral("z"));
        pressOk(d);
        QCOMPARE(error->text(), QStringLiteral("Please enter valid Squeezebox ID"));
        child<QTabWidget>(d, "tabWidget")->setCurrentIndex(1);
        child<QLineEdit>(d, "edit_roon_zid")->clear();
        pressOk(d);
        QCOMPARE(error->text(), QStringLiteral("Please enter valid Roon Zone ID"));
        QVERIFY(!error->isHidden());
        QVERIFY(room->inputs.empty());
    }

    // "Detect..." runs the discovery and copies the chosen player in.
    void audioDetect()
    {
        startPeers();
        two->setPlayers({{"aa%3Abb", "Salon%20player"}});
        DialogNewAudio d(room);
        // The discovery dialog is created inside the click handler, so this hook is the way to
        // give it the test's settings.
        d.setDiscoverySetup([this](DialogDetectSqueezebox *detect) { detect->setSettings(settings()); });
        // A name typed earlier has to be replaced by that of the chosen player.
        child<QLineEdit>(d, "edit_name")->setText(QStringLiteral("typed before"));
        // Queued before the click, because the dialog opens and is answered during the click. The
        // returned value serves as the dialog's result.
        UiPrompt::queueDialog([](QDialog *dialog) {
            child<QPushButton>(*dialog, "buttonRefresh")->click();
            auto *tree = child<QTreeWidget>(*dialog, "treeSqueezebox");
            // A row alone is not enough: the tree also has to be enabled before a player is
            // picked. On a time-out the dialog is rejected, so the fields stay as they were and
            // the checks below fail.
            if (!QTest::qWaitFor([&] { return tree->topLevelItemCount() == 1 && tree->isEnabled(); }, 10000))
                return int(QDialog::Rejected);
            tree->setCurrentItem(tree->topLevelItem(0));
            return int(QDialog::Accepted);
        });
        child<QPushButton>(d, "pushButton")->click();
        QCOMPARE(child<QLineEdit>(d, "edit_name")->text(), QStringLiteral("Salon player"));
        QCOMPARE(child<QLineEdit>(d, "edit_mac")->text(), QStringLiteral("aa:bb"));
        QCOMPARE(child<QLineEdit>(d, "edit_ip")->text(), QStringLiteral("127.0.0.2"));

        UiPrompt::queueResult(QDialog::Rejected); // cancelled: unchanged
        child<QPushButton>(d, "pushButton")->click();
        QCOMPARE(child<QLineEdit>(d, "edit_mac")->text(), QStringLiteral("aa:bb"));
    }

    void avReceiver_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QStringList>("params");
        // A null host means that the field is not touched, so the dialog's default address is
        // expected.
        QTest::newRow("defaults") << 0 << QString() << QStringList{"name=R", "model=pioneer", "host=192.168.0.0", "visible=true", "type=AVReceiver"};
        // "" makes a QString that is empty but not null, so avReceiver() does write it into the
        // field, and an empty host is accepted.
        QTest::newRow("hifirose, empty host") << 5 << "" << QStringList{"name=R", "model=hifirose", "host=", "visible=true", "type=AVReceiver"};
    }

    void avReceiver()
    {
        QFETCH(int, model);
        QFETCH(QString, host);
        QFETCH(QStringList, params);
        DialogNewAVReceiver d(room);
        auto *combo = child<QComboBox>(d, "comboBoxType");
        QCOMPARE(combo->count(), 6);
        QCOMPARE(combo->itemText(5), QStringLiteral("HifiRose (RS520)"));
        // Pressed without a name first: the refusal shows the error label, and the same dialog
        // then has to accept the completed input.
        pressOk(d);
        QVERIFY(!child<QLabel>(d, "labelError")->isHidden());
        child<QLineEdit>(d, "lineEditName")->setText(QStringLiteral("R"));
        combo->setCurrentIndex(model);
        if (!host.isNull())
            child<QLineEdit>(d, "lineEditHost")->setText(host);
        pressOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // The id is left out of this comparison because only its prefix is fixed; it is checked
        // below.
        QCOMPARE(ownParams(d.getIO(), {"id"}), mapOf(params));
        // rfind() with position 0 can match only at the very start, so this tests that the id
        // begins with "avr_" and leaves the rest free.
        QCOMPARE(d.getIO()->param("id").rfind("avr_", 0), size_t(0));
        QCOMPARE(d.getIO()->kind, 3);
    }
};

QTEST_MAIN(TestMediaDialogs)
#include "tst_mediadialogs.moc"

// The DALI line page end to end: the real page, the process-wide controller
// link and the controller simulator's DALI line on loopback.

#include "common/scriptedprompts.h"
#include "widgets/qanimationlabel.h"
#include "widgets/uiprompt.h"
#include "model/appsettings.h"
#include "peers/controllersim.h"
#include "plc/dalicommands.h"
#include "plc/dialogdalideviceconfig.h"
#include "plc/formdali.h"
#include "plc/wagoconnect.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A loopback address, so the link talks over real sockets without leaving the machine. Status
// carries its argument because the page sends exactly that text, while Search is sent bare; both
// constants are compared whole with what the simulator received.
const QString SimHost = QStringLiteral("127.0.0.2");
const QString Status = QStringLiteral("WAGO_DALI_ADDRESSING_STATUS 1");
const QString Search = QStringLiteral("WAGO_DALI_GET_ADDR");

// Builds the run of identical status requests expected from a poll. The result is a temporary
// list, so further commands can be chained on with <<, as in repeat(Status, 3) << Search.
QStringList repeat(const QString &text, int n)
{
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << text;
    return list;
}

} // namespace

// Each test drives a fresh page and a fresh simulator, both made in init() and removed in
// cleanup(). The link between them is a process-wide singleton that outlives every test, so init()
// has to set its ports and timings again. Most tests follow one pattern: visit() brings the page
// to a known state and empties the simulator's log, the test acts on widgets, waitIdle() and
// settle() let the traffic end, and daliSent() is compared with the exact commands.
class TestFormDali : public QObject
{
    Q_OBJECT

    ControllerSim *sim = nullptr;
    // Created without a parent, so cleanup() owns its deletion. It goes back to null there, as
    // does the simulator.
    FormDali *page = nullptr;
    // Error codes of the link as text, appended by the connection made in initTestCase(). Tests
    // that provoke an error clear the list before checking that no further one follows.
    QStringList linkErrors;

    WagoConnect &link() { return WagoConnect::Instance(); }

    // Looks the widget up by object name anywhere below the page and gives null if the name or the
    // type does not match. The helpers below dereference the result unchecked, so renaming a
    // widget in the page breaks them at run time, not at compile time.
    template<typename T>
    T *child(const char *name) { return page->findChild<T *>(QString::fromLatin1(name)); }
    QListWidget *lightList() { return child<QListWidget>("listLights"); }
    QListWidget *groupList() { return child<QListWidget>("listGroups"); }
    QComboBox *groupCombo() { return child<QComboBox>("comboGroups"); }
    QPushButton *button(const char *name) { return child<QPushButton>(name); }

    // Limits the log to the DALI commands, so that the link's own traffic, such as the server
    // address sent on connecting, does not disturb exact comparisons.
    QStringList daliSent() const { return sim->receivedCommands(QStringLiteral("WAGO_DALI")); }

    bool connectToSim()
    {
        // Being connected is not enough: the link also announces the server address, and that
        // datagram must have arrived before a test clears the log. The count is compared with
        // exactly 1, so the log must hold no earlier announcement when this is called; init() has
        // a new simulator, and a reconnecting test has cleared the log through visit().
        link().Connect(SimHost, false);
        return QTest::qWaitFor([this] {
            return link().isConnected() && sim->countReceived(QStringLiteral("WAGO_SET_SERVER_IP")) == 1;
        }, 15000);
    }

    // Nothing queued or awaiting its answer, and the simulator heard nothing for a
    // while (long enough for a datagram in flight on a busy machine).
    void settle(int quietMs = 60)
    {
        // No log has size -1, so the first pass can never succeed and at least one quiet period is
        // waited out. With 3 commands logged, pass one stores 3 and waits, and pass two finds 3
        // again and ends if the link is idle too. If 4 are there by then, another period begins.
        // Running out of time is not reported here; the comparison after the call shows it.
        int last = -1;
        (void)QTest::qWaitFor([&] {
            const int now = sim->received().size();
            if (now == last && link().queuedCommands() == 0 && !link().awaitingReply())
                return true;
            last = now;
            QTest::qWait(quietMs);
            return false;
        }, 15000);
    }

    bool waitIdle(int timeoutMs = 15000)
    {
        // The page sets its busy state inside the call that starts the work, so this may be called
        // straight after Init() or a click without returning too early. It does not look at
        // awaitingReply(), which is why comparisons of sent commands usually come after settle()
        // as well.
        return QTest::qWaitFor([this] { return !page->isBusy() && link().queuedCommands() == 0; }, timeoutMs);
    }

    // A visit of the page against the given presence; the commands it sent are forgotten.
    bool visit(const QString &presence)
    {
        // The presence has to be set before Init(), since the search that Init() leads to is
        // answered from it. A 1 at position n puts a device at address n: "101" gives lights 1 and
        // 3.
        sim->dali().setPresence(presence);
        page->Init();
        if (!QTest::qWaitFor([this] { return sim->countReceived(Search) >= 1; }, 15000) || !waitIdle())
            return false;
        // Clearing the log only after the traffic has ended keeps a late command of the visit out
        // of the test's own list. It also resets the count of searches, so tests can wait for
        // countReceived(Search) == 1 to see the next visit.
        settle();
        sim->clearReceived();
        return true;
    }

    // Addresses start at 1 and rows at 0, so address 3 is row 2. The list must reach that far,
    // which depends on the length of the presence reply.
    void select(int address) { lightList()->setCurrentRow(address - 1); }

    // The simulated device's parameters: 7 3 254 1 100 90.
    void setParameters(int address)
    {
        // Six different values, so that two fields mixed up anywhere between reply, dialog and
        // command would show. The maximum of 254 is deliberately above the 100 that the dialog can
        // display.
        SimDaliDevice &device = sim->dali().device(address);
        device.fadeRate = 7;
        device.fadeTime = 3;
        device.maxLevel = 254;
        device.minLevel = 1;
        device.systemFailureLevel = 100;
        device.powerOnLevel = 90;
    }

    // Chooses a group and waits for the memberships to be loaded.
    bool chooseGroup(int group)
    {
        // The combo index equals the group number because entry 0 is the prompt to choose one. The
        // first choice after a visit asks the lights for their memberships, later ones send
        // nothing. Choosing the index already current emits no change and so loads nothing.
        groupCombo()->setCurrentIndex(group);
        const bool ok = waitIdle();
        settle();
        return ok;
    }

    QStringList groupListTexts()
    {
        // Joins the label and the address stored with the item, as in "Lumière #3=3". A right
        // label on an item that carries the wrong address would otherwise go unnoticed until its
        // menu is used.
        QStringList texts;
        for (int i = 0; i < groupList()->count(); ++i)
            texts << groupList()->item(i)->text() + QLatin1Char('=')
                         + groupList()->item(i)->data(Qt::UserRole).toString();
        return texts;
    }

    void rightClickLight(int address)
    {
        // The layout is forced first because the view lays out its items lazily, and an outdated
        // layout would give a wrong rectangle and so a position over another light. The signal is
        // emitted directly, which also reaches items whose flags are empty. The menu's answer must
        // be queued before this call.
        QListWidget *list = lightList();
        list->doItemsLayout();
        QListWidgetItem *item = list->item(address - 1);
        list->setCurrentItem(item);
        emit list->customContextMenuRequested(list->visualItemRect(item).center());
    }

    int menuPrompts() const
    {
        // The prompt history also holds message boxes, so they are filtered out; each matching
        // record adds true, which counts as 1.
        int n = 0;
        for (const UiPrompt::Record &r : UiPrompt::history())
            n += r.kind == UiPrompt::Kind::Menu;
        return n;
    }

private slots:
    void initTestCase()
    {
        // Runs once for the whole class. The error connection belongs here because both the link
        // and this object live on through all tests; made in init(), it would be added again for
        // each test and record every error several times.
        ScriptedPrompts::enable();
        connect(&link(), &WagoConnect::error, this, [this](int e) { linkErrors << QString::number(e); });
    }

    void init()
    {
        // Prompt history and errors survive a test, so they are emptied before anything new can
        // add to them.
        UiPrompt::reset();
        linkErrors.clear();
        sim = new ControllerSim(this);
        // Started with port 0 for both sockets, the simulator gets whatever ports are free. The
        // numbers are known only after that, so the link's ports are set below, and the link is
        // connected last.
        QVERIFY2(sim->start(0, 0), qPrintable(sim->errorString()));
        sim->dali().setBusyPolls(0);
        link().setCommandPort(sim->udpPort());
        link().setLocalPort(0);
        link().setModbusPort(sim->modbusPort());
        // Short ticks keep the tests fast. The reply time-out is counted in these ticks, so 200 of
        // them at an interval of 5 make 1000, well above the delayed answers of 50 and 150 used in
        // some tests. These values are set each time because some tests change them on the shared
        // link.
        link().setTickInterval(5);
        link().setReplyTimeoutTicks(200);
        // Kept long so that heartbeats do not add to the simulator's log while settle() waits for
        // it to stop growing.
        link().setHeartbeatInterval(60000);
        AppSettings::instance()->setWagoHost(SimHost);
        QVERIFY(connectToSim());
        // Drops the announcement made on connecting, so each test starts from an empty log.
        sim->clearReceived();

        page = new FormDali;
        // Much shorter than the waits in the tests, so that a poll which wrongly goes on sends
        // several requests within 100 or 150 and is noticed.
        page->setAddressingPollInterval(20);
        page->show();
        // Mouse clicks and the isVisible() checks need a window that is really shown.
        QVERIFY(QTest::qWaitForWindowExposed(page));
    }

    void cleanup()
    {
        // The order matters: the page goes while the link it uses is still connected, then the
        // link is closed, and the simulator goes last, after the event loop has run the link's
        // deferred releases.
        delete page;
        page = nullptr;
        link().Disconnect();
        QTest::qWait(20); // the link's deferred releases
        delete sim;
        sim = nullptr;
    }

    // ---- the text of the commands and replies ----

    void replies_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<QString>("presence");   // as 0/1 from address 1
        QTest::addColumn<QString>("groups");     // "-": not a membership reply
        QTest::addColumn<QString>("info");       // six numbers; "-": refused

        QTest::newRow("ready") << "WAGO_DALI_ADDRESSING_STATUS 1" << true << "1" << "-" << "-";
        QTest::newRow("busy") << "WAGO_DALI_ADDRESSING_STATUS 0" << false << "0" << "-" << "-";
        // The ready reply is compared as a whole, so one trailing space makes it not ready. The
        // same space creates a third, empty field, which is why the membership parser accepts the
        // text and yields an empty string instead of "-".
        QTest::newRow("ready, trailing space") << "WAGO_DALI_ADDRESSING_STATUS 1 " << false << "1" << "" << "-";
        QTest::newRow("presence 1010") << "WAGO_DALI_GET_ADDR 1010" << false << "1010" << "-" << "-";
        // Any character but 0 counts as a device, so "0x2." reads as 0111.
        QTest::newRow("presence any non-zero") << "X 0x2." << false << "0111" << "-" << "-";
        QTest::newRow("presence one field") << "WAGO_DALI_GET_ADDR" << false << "" << "-" << "-";
        // Fields are split at each single space and empty ones are kept. The second field is
        // therefore empty, giving no presence, and 1111 becomes the third field, where a
        // membership reply has its flags.
        QTest::newRow("double space") << "WAGO_DALI_GET_ADDR  1111" << false << "" << "1111" << "-";
        // Each parser looks only at the shape of the reply, not at the command name. Presence thus
        // reads the second field, here the 3, and finds one device.
        QTest::newRow("groups") << "WAGO_DALI_GET_DEVICE_GROUP 3 0100000000000000" << false << "1"
                                << "0100000000000000" << "-";
        QTest::newRow("groups, four fields") << "WAGO_DALI_GET_DEVICE_GROUP 3 0100000000000000 x" << false
                                             << "1" << "-" << "-";
        // Seven fields are needed, the name and six values, in the order fade rate, fade time,
        // maximum, minimum, system failure level, power-on level.
        QTest::newRow("info") << "WAGO_DALI_GET_DEVICE_INFO 7 3 254 1 100 90" << false << "1" << "-"
                              << "7 3 254 1 100 90";
        QTest::newRow("info, eight fields") << "I 1 2 3 4 5 6 tail" << false << "1" << "-" << "1 2 3 4 5 6";
        // A field that is not a whole number of type int becomes 0 and does not refuse the reply:
        // "abc" and "5x" are no numbers, and 2147483648 is one more than the largest 32-bit int.
        // Signs are accepted, so +4 gives 4.
        QTest::newRow("info, letters and overflow") << "I abc -2 2147483648 +4 5x 6" << false << "111" << "-"
                                                    << "0 -2 0 4 0 6";
        // The name and five values make six fields, one too few, so the reply is refused.
        QTest::newRow("info, six fields") << "I 1 2 3 4 5" << false << "1" << "-" << "-";
    }

    void replies()
    {
        QFETCH(QString, reply);
        QFETCH(bool, ready);
        QFETCH(QString, presence);
        QFETCH(QString, groups);
        QFETCH(QString, info);

        QCOMPARE(DaliLine::isLineReady(reply), ready);

        // The flags are written back as text so that a failing row shows the whole pattern at
        // once.
        QString flags;
        for (bool used : DaliLine::presence(reply))
            flags += used ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(flags, presence);

        QString g;
        // The "-" keeps a refused reply apart from an accepted one whose flag text is empty, as
        // the row with the trailing space needs.
        QCOMPARE(DaliLine::groupFlags(reply, &g) ? g : QStringLiteral("-"), groups);

        DaliLine::DeviceInfo d;
        const QString got = DaliLine::deviceInfo(reply, &d)
            ? QStringLiteral("%1 %2 %3 %4 %5 %6").arg(d.fadeRate).arg(d.fadeTime).arg(d.maxLevel)
                  .arg(d.minLevel).arg(d.systemFailureLevel).arg(d.powerOnLevel)
            : QStringLiteral("-");
        QCOMPARE(got, info);
    }

    void presenceIsCappedAt64()
    {
        // Seventy flags are cut to 64, the number of addresses the page lists.
        QCOMPARE(DaliLine::presence(QStringLiteral("A ") + QString(70, QLatin1Char('1'))).size(), 64);
        bool valid = true;
        // Groups are counted from 1 and the first character stands for group 1, so 0100... is a
        // member of group 2 and not of group 1. Group 17 lies past the 16 flags and gives false. A
        // text of 15 flags is not read at all: the answer is false and the valid flag tells this
        // apart from a plain no.
        QVERIFY(DaliLine::inGroup(QStringLiteral("0100000000000000"), 2, &valid));
        QVERIFY(valid);
        QVERIFY(!DaliLine::inGroup(QStringLiteral("0100000000000000"), 1));
        QVERIFY(!DaliLine::inGroup(QStringLiteral("0100000000000000"), 17));
        QVERIFY(!DaliLine::inGroup(QStringLiteral("010000000000000"), 2, &valid));
        QVERIFY(!valid);
    }

    // ---- the page as built ----

    void construction()
    {
        // Building the page says nothing to the controller.
        QTest::qWait(50);
        // The wait before this gives any command sent by the constructor time to arrive, since an
        // empty log right after building would prove nothing.
        QCOMPARE(daliSent(), QStringList());
        QVERIFY(!page->isBusy());
        QVERIFY(!page->isPolling());

        QCOMPARE(page->objectName(), QStringLiteral("FormDali"));
        QCOMPARE(page->windowTitle(), QStringLiteral("Form"));

        QListWidget *list = lightList();
        // Before the first visit the list shows all 64 addresses as placeholders without any
        // flags, so none can be selected. A visit replaces them with as many items as the search
        // reply has flags.
        QCOMPARE(list->count(), 64);
        for (int i = 0; i < 64; ++i) {
            QCOMPARE(list->item(i)->text(), QStringLiteral("Lumière #%1").arg(i + 1));
            QCOMPARE(list->item(i)->flags(), Qt::NoItemFlags);
        }
        QCOMPARE(list->viewMode(), QListView::IconMode);
        QCOMPARE(list->spacing(), 5);
        QVERIFY(list->uniformItemSizes());
        QCOMPARE(list->contextMenuPolicy(), Qt::CustomContextMenu);
        QVERIFY(!list->showDropIndicator());
        QCOMPARE(list->dragDropMode(), QAbstractItemView::DragDrop);

        QComboBox *combo = groupCombo();
        // The prompt entry plus 16 groups, so that index and group number agree; chooseGroup()
        // relies on it.
        QCOMPARE(combo->count(), 17);
        QCOMPARE(combo->itemText(0), QStringLiteral("<Choisir un groupe>"));
        QCOMPARE(combo->itemText(16), QStringLiteral("Groupe #16"));

        const QList<QPair<const char *, const char *>> texts = {
            {"buttonAddressing", "Addressing"}, {"buttonCentralOn", "All ON"}, {"buttonCentralOff", "All OFF"},
            {"pushButton", "Quit"}, {"buttonOn", "Light ON"}, {"buttonOff", "Light OFF"}, {"buttonBlink", "Blink"},
            {"buttonBlinkStop", "Stop blinking"}, {"buttonAdvanced", "Property..."}, {"buttonGrpOn", "Group ON"},
            {"buttonGrpOff", "Group OFF"}, {"buttonGrpBlink", "Blink group"},
            {"buttonGrpBlinkStop", "Stop group blinking"}};
        for (const auto &t : texts) {
            // Checked before the pointer is used, with the object name as the message, so a
            // missing button fails with its name and does not crash the run.
            QVERIFY2(button(t.first), t.first);
            QCOMPARE(button(t.first)->text(), QString::fromUtf8(t.second));
        }
        QCOMPARE(button("buttonBlinkStop")->toolTip(), QStringLiteral("Faire clignoter pendant 20 secondes"));
        QVERIFY(button("buttonBlink")->toolTip().isEmpty());

        auto *props = child<QGroupBox>("groupProps");
        QCOMPARE(props->title(), QStringLiteral("Properties #1"));
        QCOMPARE(props->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
        QCOMPARE(props->minimumWidth(), 450);
        auto *groups = child<QGroupBox>("groupBoxGroups");
        QCOMPARE(groups->title(), QStringLiteral("DALI Groups"));
        QCOMPARE(groups->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(groups->minimumWidth(), 180);
        auto *slider = child<QSlider>("sliderLight");
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), 100);
        QVERIFY(groupList()->isSelectionRectVisible());
        QCOMPARE(groupList()->contextMenuPolicy(), Qt::CustomContextMenu);
        auto *spinner = child<QVBoxLayout>("spinnerLayout");
        QVERIFY(spinner);
        QCOMPARE(spinner->contentsMargins().top(), 20);
    }

    // ---- a visit ----

    // The page asks the status until the line is ready, then searches the devices.
    void initWaitsForReadyLine()
    {
        // The scripted replies are used up in order. The first says busy, the second has a
        // trailing space and so is not the ready text, and the third request gets the simulator's
        // own ready answer. That makes three status requests before the search.
        sim->queueReply(QStringLiteral("WAGO_DALI_ADDRESSING_STATUS"), QByteArray("WAGO_DALI_ADDRESSING_STATUS 0"));
        sim->queueReply(QStringLiteral("WAGO_DALI_ADDRESSING_STATUS"), QByteArray("WAGO_DALI_ADDRESSING_STATUS 1 "));
        sim->queueReply(QStringLiteral("WAGO_DALI_GET_ADDR"), QByteArray("WAGO_DALI_GET_ADDR 1010"));
        page->Init();
        // Checked without returning to the event loop: the page must lock itself within Init(),
        // before any answer can come in. "Quit" stays usable so that the user can leave a line
        // that never gets ready.
        QVERIFY(page->isBusy());
        QVERIFY(!child<QGroupBox>("groupProps")->isVisible());
        QVERIFY(!lightList()->isEnabled());
        QVERIFY(!button("buttonAddressing")->isEnabled());
        QVERIFY(button("pushButton")->isEnabled());
        auto *loader = page->findChild<QAnimationLabel *>();
        QVERIFY(loader);
        QVERIFY(loader->isVisible());
        QVERIFY(waitIdle());
        settle();
        QCOMPARE(daliSent(), repeat(Status, 3) << Search);
        QVERIFY(!page->isBusy());
        QVERIFY(lightList()->isEnabled());
        // The spinner is released through the event loop, so it can still be found for a moment
        // after the page is idle again.
        QTest::qWait(10); // the animation's deferred release
        QVERIFY(!page->findChild<QAnimationLabel *>());

        QListWidget *list = lightList();
        // The reply has four flags, so the list shrinks from 64 items to 4. Addresses without a
        // device keep their row, because row and address must stay in step.
        QCOMPARE(list->count(), 4);
        const Qt::ItemFlags light = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // Compared through a mask, as a light may carry further flags, while an address without a
        // device has none.
        QVERIFY((list->item(0)->flags() & light) == light);
        QCOMPARE(list->item(1)->flags(), Qt::NoItemFlags);
        QVERIFY((list->item(2)->flags() & light) == light);
        QCOMPARE(list->item(3)->flags(), Qt::NoItemFlags);
        QCOMPARE(page->usedAddressList(), QList<bool>({true, false, true, false}));

        // Selecting a light shows its properties; an item without a device changes nothing.
        select(3);
        auto *props = child<QGroupBox>("groupProps");
        QVERIFY(props->isVisible());
        QCOMPARE(props->title(), QStringLiteral("Propriétés #3"));
        // Row 1 is address 2, which has no device, so the title has to stay at light 3.
        list->setCurrentRow(1);
        QCOMPARE(props->title(), QStringLiteral("Propriétés #3"));

        // A language change keeps the light's own title.
        select(1);
        // sendEvent() delivers at once, so the title can be checked on the next line. Translating
        // the page again would put the generic title back if the page did not restore the one for
        // the selected light.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(page, &change);
        QCOMPARE(props->title(), QStringLiteral("Propriétés #1"));
    }

    void presenceReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("lights");
        QTest::newRow("four") << QByteArray("WAGO_DALI_GET_ADDR 1010") << 4 << 2;
        QTest::newRow("seventy") << QByteArray("WAGO_DALI_GET_ADDR ") + QByteArray(70, '1') << 64 << 64;
        // Without a second field there are no flags at all. The list becomes empty and does not
        // fall back to the 64 placeholders.
        QTest::newRow("one field") << QByteArray("WAGO_DALI_GET_ADDR") << 0 << 0;
        // The length is given because the array would otherwise end at the NUL: 19 characters up
        // to and including the space, 4 flags, the NUL and 7 more bytes make 31. The page must
        // stop at the NUL and show four addresses.
        QTest::newRow("NUL and trailing bytes") << QByteArray("WAGO_DALI_GET_ADDR 0011\0garbage", 31) << 4 << 2;
    }

    void presenceReplies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, items);
        QFETCH(int, lights);
        sim->queueReply(QStringLiteral("WAGO_DALI_GET_ADDR"), reply);
        page->Init();
        QVERIFY(waitIdle());
        QCOMPARE(lightList()->count(), items);
        int enabled = 0;
        for (int i = 0; i < lightList()->count(); ++i)
            enabled += lightList()->item(i)->flags() != Qt::NoItemFlags;
        QCOMPARE(enabled, lights);
        QCOMPARE(page->usedAddressList().size(), items);
    }

    // ---- switching: the exact datagram of every button ----

    void switching_data()
    {
        QTest::addColumn<int>("light");   // 0: none selected
        QTest::addColumn<int>("group");   // 0: "<Choisir un groupe>"
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("sent");

        QTest::newRow("all on") << 0 << 0 << "buttonCentralOn" << QStringList{"WAGO_DALI_CENTRAL 1 1"};
        QTest::newRow("all off") << 0 << 0 << "buttonCentralOff" << QStringList{"WAGO_DALI_CENTRAL 1 0"};
        // In WAGO_DALI_SET the field after the first 1 tells a light (0) from a group (1),
        // followed by the number and the level. Light 3 switched on is therefore "1 0 3 100 1",
        // and group 4 is "1 1 4 100 1".
        QTest::newRow("light on") << 3 << 0 << "buttonOn" << QStringList{"WAGO_DALI_SET 1 0 3 100 1"};
        QTest::newRow("light off") << 3 << 0 << "buttonOff" << QStringList{"WAGO_DALI_SET 1 0 3 0 1"};
        QTest::newRow("slider") << 5 << 0 << "slider 42" << QStringList{"WAGO_DALI_SET 1 0 5 42 1"};
        QTest::newRow("slider max") << 5 << 0 << "slider 100" << QStringList{"WAGO_DALI_SET 1 0 5 100 1"};
        // The blink command has its fields in another order than WAGO_DALI_SET: the number comes
        // first and the light or group mark after it, so light 3 is "1 3 0 20" and group 4 is "1 4
        // 1 20".
        QTest::newRow("blink") << 3 << 0 << "buttonBlink" << QStringList{"WAGO_DALI_BLINK 1 3 0 20"};
        QTest::newRow("blink stop") << 3 << 0 << "buttonBlinkStop" << QStringList{"WAGO_DALI_BLINK_STOP 1"};
        // Without a selected light its buttons and slider stay silent, the blink stop included,
        // although that command names no light.
        QTest::newRow("no light: on") << 0 << 0 << "buttonOn" << QStringList();
        QTest::newRow("no light: blink stop") << 0 << 0 << "buttonBlinkStop" << QStringList();
        QTest::newRow("no light: slider") << 0 << 0 << "slider 10" << QStringList();
        QTest::newRow("group on") << 0 << 4 << "buttonGrpOn" << QStringList{"WAGO_DALI_SET 1 1 4 100 1"};
        QTest::newRow("group off") << 0 << 16 << "buttonGrpOff" << QStringList{"WAGO_DALI_SET 1 1 16 0 1"};
        QTest::newRow("group blink") << 0 << 4 << "buttonGrpBlink" << QStringList{"WAGO_DALI_BLINK 1 4 1 20"};
        QTest::newRow("group blink stop") << 0 << 4 << "buttonGrpBlinkStop" << QStringList{"WAGO_DALI_BLINK_STOP 1"};
        QTest::newRow("no group: on") << 0 << 0 << "buttonGrpOn" << QStringList();
        QTest::newRow("no group: blink") << 0 << 0 << "buttonGrpBlink" << QStringList();
        // Unlike the light's button, the group's stop button sends its command even without a
        // chosen group.
        QTest::newRow("no group: blink stop") << 0 << 0 << "buttonGrpBlinkStop"
                                              << QStringList{"WAGO_DALI_BLINK_STOP 1"};
    }

    void switching()
    {
        QFETCH(int, light);
        QFETCH(int, group);
        QFETCH(QString, action);
        QFETCH(QStringList, sent);

        QVERIFY(visit(QStringLiteral("10101")));
        // Bit n-1 of the mask stands for group n, so 0x8, which is bit 3, is group 4.
        sim->dali().device(3).groups = 0x8; // group 4
        if (group) {
            QVERIFY(chooseGroup(group));
            // Choosing the group has just asked the lights for their memberships; those requests
            // are not what the row expects.
            sim->clearReceived();
        }
        if (light)
            select(light);

        if (action.startsWith(QLatin1String("slider "))) {
            // The word "slider" and its space take 7 characters, so mid(7) of "slider 42" is the
            // level 42.
            auto *slider = child<QSlider>("sliderLight");
            // Moving sends nothing; letting go sends the level.
            slider->setValue(action.mid(7).toInt());
            settle();
            QCOMPARE(daliSent(), QStringList());
            // Setting the value in code does not release the handle, so the signal is emitted by
            // hand.
            emit slider->sliderReleased();
        } else {
            QPushButton *b = button(action.toLatin1().constData());
            // A disabled button swallows the click, and the rows that expect no command would then
            // pass for the wrong reason.
            QVERIFY(b->isEnabled());
            QTest::mouseClick(b, Qt::LeftButton);
        }
        settle();
        QCOMPARE(daliSent(), sent);
        // For a single light the simulator's state is checked too. Split at spaces, "WAGO_DALI_SET
        // 1 0 3 100 1" has the address at index 3 and the level at index 4, so device 3 must now
        // be at 100.
        if (!sent.isEmpty() && sent.first().startsWith(QLatin1String("WAGO_DALI_SET 1 0"))) {
            const QStringList f = sent.first().split(QLatin1Char(' '));
            QCOMPARE(sim->dali().device(f.at(3).toInt()).level, f.at(4).toInt());
        }
    }

    // ---- group membership ----

    // A controller that ends every reply with a line end is understood all the same.
    void repliesWithLineEnds_data()
    {
        QTest::addColumn<QByteArray>("suffix");
        QTest::newRow("CR LF") << QByteArray("\r\n");
        QTest::newRow("LF") << QByteArray("\n");
    }

    void repliesWithLineEnds()
    {
        QFETCH(QByteArray, suffix);
        // The suffix goes on every reply, so it reaches each parser in turn. Left in place, it
        // would spoil the exact comparison with the ready text, and the visit would never get past
        // its status requests. It would also make the 16 group flags too long.
        sim->setReplySuffix(suffix);
        sim->dali().device(3).groups = 0x2;
        QVERIFY(visit(QStringLiteral("101")));
        // The simulator answers for all 64 addresses even if the presence text is shorter, so only
        // the first four are compared flag by flag.
        QCOMPARE(page->usedAddressList().size(), 64);
        QCOMPARE(page->usedAddressList().mid(0, 4), QList<bool>({true, false, true, false}));
        QVERIFY(chooseGroup(2));
        QCOMPARE(groupListTexts(), QStringList({"Lumière #3=3"}));
        setParameters(3);
        select(3);
        QTest::mouseClick(button("buttonAdvanced"), Qt::LeftButton);
        QVERIFY(waitIdle());
        QPointer<DialogDaliDeviceConfig> dialog = page->findChild<DialogDaliDeviceConfig *>();
        QVERIFY(dialog);
        // The power-on level is the last field of the reply and so the one that touches the line
        // end.
        QCOMPARE(dialog->powerOnLevel(), 90);
        dialog->reject();
    }

    void groupMembership()
    {
        QVERIFY(visit(QStringLiteral("10101")));
        sim->dali().device(3).groups = 0x2; // group 2 only

        // The first choice loads every light's membership, one request at a time.
        groupCombo()->setCurrentIndex(2);
        // The load is running as soon as the index changes, before any reply.
        QVERIFY(page->isBusy());
        QVERIFY(waitIdle());
        settle();
        // Only the addresses with a device are asked, in rising order, so a line with three lights
        // costs three requests and not 64.
        QCOMPARE(daliSent(), QStringList({"WAGO_DALI_GET_DEVICE_GROUP 1 1", "WAGO_DALI_GET_DEVICE_GROUP 1 3",
                                          "WAGO_DALI_GET_DEVICE_GROUP 1 5"}));
        QCOMPARE(groupListTexts(), QStringList({"Lumière #3=3"}));
        // One entry for each address, found at address minus one: entry 2 belongs to light 3.
        // Addresses without a device keep an empty text.
        QCOMPARE(page->groupFlagList().size(), 64);
        QCOMPARE(page->groupFlagList().at(2), QStringLiteral("0100000000000000"));
        QVERIFY(page->groupFlagList().at(1).isEmpty());

        // Later choices read what was loaded.
        sim->clearReceived();
        groupCombo()->setCurrentIndex(5);
        settle();
        QCOMPARE(daliSent(), QStringList());
        QCOMPARE(groupListTexts(), QStringList());
        QVERIFY(!page->isBusy());

        // Adding a light through its menu reloads every membership.
        UiPrompt::queueMenuEntry(QStringLiteral("Ajouter au groupe #5"));
        // The group in the menu entry is the one chosen in the combo, here 5. The page does not
        // patch its own copy after the change but asks each light again, so the list shows what
        // the controller holds.
        rightClickLight(1);
        QVERIFY(waitIdle());
        settle();
        QCOMPARE(daliSent(), QStringList({"WAGO_DALI_DEVICE_ADD_GROUP 1 1 5", "WAGO_DALI_GET_DEVICE_GROUP 1 1",
                                          "WAGO_DALI_GET_DEVICE_GROUP 1 3", "WAGO_DALI_GET_DEVICE_GROUP 1 5"}));
        QCOMPARE(sim->dali().groupMembers(5), QList<int>({1}));
        QCOMPARE(groupListTexts(), QStringList({"Lumière #1=1"}));

        // Removing it through the group list's menu.
        sim->clearReceived();
        groupList()->doItemsLayout();
        // The group list has its own rows: row 0 here is light 1 because it is the sole member.
        // The address for the command therefore has to come from the item's data and not from its
        // row.
        QListWidgetItem *member = groupList()->item(0);
        groupList()->setCurrentItem(member);
        UiPrompt::queueMenuEntry(QStringLiteral("Supprimer du groupe #5"));
        emit groupList()->customContextMenuRequested(groupList()->visualItemRect(member).center());
        QVERIFY(waitIdle());
        settle();
        QCOMPARE(daliSent(), QStringList({"WAGO_DALI_DEVICE_DEL_GROUP 1 1 5", "WAGO_DALI_GET_DEVICE_GROUP 1 1",
                                          "WAGO_DALI_GET_DEVICE_GROUP 1 3", "WAGO_DALI_GET_DEVICE_GROUP 1 5"}));
        QVERIFY(sim->dali().groupMembers(5).isEmpty());
        QCOMPARE(groupListTexts(), QStringList());

        // The group list's menu opens only over an item.
        const int menus = menuPrompts();
        // The last member has just been removed, so there is no item under this point and the
        // number of menus must not change.
        emit groupList()->customContextMenuRequested(QPoint(5, 5));
        QCOMPARE(menuPrompts(), menus);

        // A new visit forgets the memberships.
        page->Init();
        QVERIFY(waitIdle());
        QVERIFY(page->groupFlagList().isEmpty());
        QCOMPARE(groupCombo()->currentIndex(), 0);
    }

    void groupReplyFaults_data()
    {
        QTest::addColumn<QByteArray>("reply");   // answer for light 3
        QTest::addColumn<bool>("staysBusy");
        QTest::addColumn<QStringList>("listed");
        // A reply without exactly three fields is not taken as a membership answer, so the load
        // never finishes and the page stays locked until another visit.
        QTest::newRow("two fields") << QByteArray("WAGO_DALI_GET_DEVICE_GROUP 3") << true << QStringList();
        QTest::newRow("four fields") << QByteArray("WAGO_DALI_GET_DEVICE_GROUP 3 1000000000000000 x") << true
                                     << QStringList();
        // A flag text of the wrong length leaves its light out, the others shown.
        QTest::newRow("fifteen flags") << QByteArray("WAGO_DALI_GET_DEVICE_GROUP 3 100000000000000") << false
                                       << QStringList({"Lumière #1=1"});
    }

    void groupReplyFaults()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, staysBusy);
        QFETCH(QStringList, listed);
        QVERIFY(visit(QStringLiteral("101")));
        sim->dali().device(1).groups = 0x1;
        // Only the request for light 3 gets the faulty text. An empty return leaves the answer to
        // the simulator, which is how light 1 still reports group 1.
        sim->setHandler(QStringLiteral("WAGO_DALI_GET_DEVICE_GROUP"), [reply](const QString &command) {
            return command.endsWith(QLatin1String(" 3")) ? reply : QByteArray();
        });
        groupCombo()->setCurrentIndex(1);
        // waitIdle() would run into its time-out in the rows where the page stays busy, so the end
        // of the traffic is awaited instead.
        settle(100);
        QCOMPARE(page->isBusy(), staysBusy);
        QCOMPARE(groupListTexts(), listed);
        QCOMPARE(daliSent(), QStringList({"WAGO_DALI_GET_DEVICE_GROUP 1 1", "WAGO_DALI_GET_DEVICE_GROUP 1 3"}));
        if (staysBusy) {
            QVERIFY(!groupBoxGroupsEnabled());
            QVERIFY(button("pushButton")->isEnabled());
        }
    }

    // A change of membership answered while the page is busy with something
    // else asks for no light then, and reloads once the page is idle.
    void membershipChangeWhileBusy()
    {
        QVERIFY(visit(QStringLiteral("101")));
        // The menu offers to add a light only to the chosen group, and choosing it also completes
        // the first load, so any later membership request must come from the change itself.
        QVERIFY(chooseGroup(2));
        sim->clearReceived();
        select(3);
        // The menu entry, then "Property..." before the controller answers.
        // A scripted answer leaves the model alone: the membership is set here.
        sim->queueReply(QStringLiteral("WAGO_DALI_DEVICE_ADD_GROUP"), QByteArray("WAGO_DALI_DEVICE_ADD_GROUP 1 3 2"), 50);
        // Set only after the first load, so light 3 can appear in the group list only if the page
        // really reloads. The delay of 50 on the scripted answer leaves time for the click on
        // "Property..." to make the page busy first.
        sim->dali().device(3).groups = 0x2;
        UiPrompt::queueMenuEntry(QStringLiteral("Ajouter au groupe #2"));
        rightClickLight(3);
        QTest::mouseClick(button("buttonAdvanced"), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([this] { return page->findChild<DialogDaliDeviceConfig *>() != nullptr; }, 15000));
        QVERIFY(waitIdle());
        settle();
        // The order is the point of the test: the parameter request goes out before any membership
        // request, and the postponed reload then asks each light once.
        QCOMPARE(daliSent(), QStringList({"WAGO_DALI_DEVICE_ADD_GROUP 1 3 2", "WAGO_DALI_GET_DEVICE_INFO 1 3",
                                          "WAGO_DALI_GET_DEVICE_GROUP 1 1", "WAGO_DALI_GET_DEVICE_GROUP 1 3"}));
        QCOMPARE(groupListTexts(), QStringList({"Lumière #3=3"}));
        page->findChild<DialogDaliDeviceConfig *>()->reject();
    }

    // Two changes in a row: the second, answered while the first one's reload
    // runs, loads everything once more afterwards, never two loads at once.
    void twoMembershipChangesInARow()
    {
        QVERIFY(visit(QStringLiteral("101")));
        QVERIFY(chooseGroup(5));
        sim->clearReceived();
        UiPrompt::queueMenuEntry(QStringLiteral("Ajouter au groupe #5"));
        rightClickLight(1);
        UiPrompt::queueMenuEntry(QStringLiteral("Ajouter au groupe #5"));
        rightClickLight(3);
        // Two lights asked in two loads make four requests. Waiting for this number first is
        // needed because the page could be idle for a moment before the second load begins.
        QVERIFY(QTest::qWaitFor([this] { return sim->countReceived(QStringLiteral("WAGO_DALI_GET_DEVICE_GROUP")) == 4; },
                                15000));
        QVERIFY(waitIdle());
        settle();
        const QStringList load = {"WAGO_DALI_GET_DEVICE_GROUP 1 1", "WAGO_DALI_GET_DEVICE_GROUP 1 3"};
        // Both changes were sent before any answer was handled, so they come first. The two loads
        // follow one after the other; if they overlapped, the addresses would be mixed, as in 1 1
        // 3 3.
        QCOMPARE(daliSent(), QStringList({"WAGO_DALI_DEVICE_ADD_GROUP 1 1 5", "WAGO_DALI_DEVICE_ADD_GROUP 1 3 5"})
                                 << load << load);
        QCOMPARE(groupListTexts(), QStringList({"Lumière #1=1", "Lumière #3=3"}));
        // Compared with the simulator's own text, so the flags kept by the page are those after
        // both changes and not those of the first load.
        QCOMPARE(page->groupFlagList().at(0), sim->dali().groupText(1));
        QCOMPARE(page->groupFlagList().at(2), sim->dali().groupText(3));
    }

    // The same answered during an addressing: the visit that follows forgets it.
    void membershipChangeDuringAddressing()
    {
        QVERIFY(visit(QStringLiteral("101")));
        QVERIFY(chooseGroup(2));
        sim->clearReceived();
        // Two busy answers keep the addressing going long enough for the membership answer,
        // delayed by 50, to arrive while the page polls.
        sim->dali().setBusyPolls(2);
        select(3);
        sim->queueReply(QStringLiteral("WAGO_DALI_DEVICE_ADD_GROUP"), QByteArray("WAGO_DALI_DEVICE_ADD_GROUP 1 3 2"), 50);
        UiPrompt::queueMenuEntry(QStringLiteral("Ajouter au groupe #2"));
        rightClickLight(3);
        UiPrompt::queueMenuEntry(QStringLiteral("Adressage des nouveaux équipements"));
        QTest::mouseClick(button("buttonAddressing"), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([this] { return sim->countReceived(Search) == 1; }, 15000));
        QVERIFY(waitIdle());
        settle(100);
        // Four status requests are two busy answers, the ready one and the one of the visit that
        // follows. There is no membership request in between or after, because that visit drops
        // the loaded memberships and goes back to no chosen group.
        QCOMPARE(daliSent(), QStringList({"WAGO_DALI_DEVICE_ADD_GROUP 1 3 2", "WAGO_DALI_ADDRESSING_ADD 1 1"})
                                 << repeat(Status, 4) << Search);
        QCOMPARE(groupCombo()->currentIndex(), 0);
        QCOMPARE(groupListTexts(), QStringList());
        QVERIFY(!page->isBusy());
    }

    // ---- context menu of the lights ----

    void lightMenu()
    {
        // A presence text that covers four addresses only.
        sim->queueReply(QStringLiteral("WAGO_DALI_GET_ADDR"), QByteArray("WAGO_DALI_GET_ADDR 1101"));
        // The scripted reply and the simulator's presence agree, but the reply ends after four
        // flags where the simulator's own would have 64. Addresses 5 and up are thus unknown to
        // the page.
        QVERIFY(visit(QStringLiteral("1101")));

        // Over an item without a device: no menu at all.
        rightClickLight(3);
        QCOMPARE(menuPrompts(), 0);

        // Without a chosen group there is no entry to add to one.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("menu entry not found or disabled.*Ajouter"));
        // The expected warning is the actual check: the test framework fails a test whose
        // announced message does not appear, so the entry must really be absent or disabled. The
        // menu count of 1 shows that the menu itself did open.
        UiPrompt::queueMenuEntry(QStringLiteral("Ajouter au groupe #1"));
        rightClickLight(1);
        QCOMPARE(menuPrompts(), 1);

        // The addresses in use, the light's own included, cannot be chosen.
        for (const char *used : {"Adresse #1", "Adresse #2", "Adresse #4"}) {
            // Announced once for each attempt, since an announcement covers a single message.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("menu entry not found or disabled"));
            UiPrompt::queueMenuEntry(QString::fromLatin1(used));
            rightClickLight(1);
        }
        // Beyond what the search covered, addresses are unknown and not offered either.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("menu entry not found or disabled"));
        UiPrompt::queueMenuEntry(QStringLiteral("Adresse #5"));
        rightClickLight(1);
        settle();
        // Not one of the refused entries may have led to a command.
        QCOMPARE(daliSent(), QStringList());

        UiPrompt::queueMenuEntry(QStringLiteral("Allumer"));
        rightClickLight(2);
        UiPrompt::queueMenuEntry(QStringLiteral("Eteindre"));
        rightClickLight(4);
        settle();
        QCOMPARE(daliSent(), QStringList({"WAGO_DALI_SET 1 0 2 100 1", "WAGO_DALI_SET 1 0 4 0 1"}));
    }

    // Deleting and moving an address run the addressing poll, then a new visit.
    void addressChanges_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("presenceAfter");
        // Moving light 2 to address 3 turns 1100 into 1010: the first number in the command is
        // followed by the old and then the new address. Deleting it leaves 1000.
        QTest::newRow("change") << "Adresse #3" << "WAGO_DALI_ADDRESSING_CHANGE 1 2 3" << "1010";
        QTest::newRow("delete") << "Supprimer l'adresse" << "WAGO_DALI_ADDRESSING_DEL 1 2" << "1000";
    }

    void addressChanges()
    {
        QFETCH(QString, entry);
        QFETCH(QString, command);
        QFETCH(QString, presenceAfter);
        QVERIFY(visit(QStringLiteral("1100")));
        // Set after visit(), so that the busy answers are met by the poll after the change.
        sim->dali().setBusyPolls(2);
        UiPrompt::queueMenuEntry(entry);
        rightClickLight(2);
        QVERIFY(page->isBusy());
        QVERIFY(page->isPolling());
        // The search comes from the visit that the page starts by itself once the line is ready.
        // Waiting for it first makes sure that waitIdle() sees the end of that visit.
        QVERIFY(QTest::qWaitFor([this] { return sim->countReceived(Search) == 1; }, 15000));
        QVERIFY(waitIdle());
        settle();
        QVERIFY(!page->isPolling());
        // Two busy answers, the ready one, then the visit's status and search.
        QCOMPARE(daliSent(), QStringList({command}) << repeat(Status, 4) << Search);
        QString shown;
        for (bool used : page->usedAddressList().mid(0, 4))
            shown += used ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(shown, presenceAfter);
    }

    // ---- addressing ----

    void completeAddressing()
    {
        QVERIFY(visit(QStringLiteral("1")));

        // Cancel, the default, sends nothing.
        UiPrompt::queueMenuEntry(QStringLiteral("Adressage complet"));
        // Answers are consumed in the order in which the page asks: first the menu entry, then the
        // button of the question.
        UiPrompt::queueButton(QMessageBox::Cancel);
        QTest::mouseClick(button("buttonAddressing"), Qt::LeftButton);
        const UiPrompt::Record question = UiPrompt::lastRecord();
        QCOMPARE(question.kind, UiPrompt::Kind::Message);
        QCOMPARE(question.title, QStringLiteral("Havrel Installer"));
        QCOMPARE(question.text, QStringLiteral("Attention !\nEtes-vous sûr de vouloir effectuer un adressage complet?\n"
                                               "Les équipements déjà adressés vont être remis à zéro."));
        QCOMPARE(question.buttons, QMessageBox::Ok | QMessageBox::Cancel);
        settle();
        QCOMPARE(daliSent(), QStringList());
        QVERIFY(!page->isBusy());

        // OK addresses the line anew and polls until it is ready.
        sim->dali().setBusyPolls(3);
        // These devices exist only once the new addressing has run, so finding them at entries 1
        // and 6 afterwards shows that the page has searched again.
        sim->dali().setNewDevices({2, 7});
        UiPrompt::queueMenuEntry(QStringLiteral("Adressage complet"));
        UiPrompt::queueButton(QMessageBox::Ok);
        QTest::mouseClick(button("buttonAddressing"), Qt::LeftButton);
        QVERIFY(page->isBusy());
        QVERIFY(page->isPolling());
        QVERIFY(QTest::qWaitFor([this] { return sim->countReceived(Search) == 1; }, 15000));
        QVERIFY(waitIdle());
        settle();
        // Five status requests: three busy, one ready and one from the visit that follows.
        QCOMPARE(daliSent(), QStringList({"WAGO_DALI_ADDRESSING_NEW 1 1"}) << repeat(Status, 5) << Search);
        QVERIFY(!page->isPolling());
        QVERIFY(page->usedAddressList().at(1));
        QVERIFY(page->usedAddressList().at(6));
    }

    void expansionAddressing()
    {
        QVERIFY(visit(QStringLiteral("1")));
        sim->dali().setBusyPolls(1);
        sim->dali().setNewDevices({3});
        UiPrompt::queueMenuEntry(QStringLiteral("Adressage des nouveaux équipements"));
        QTest::mouseClick(button("buttonAddressing"), Qt::LeftButton);
        // Adding devices keeps the addresses already given, so there is nothing to confirm. Light
        // 1 is still there at the end, next to the new light 3.
        QCOMPARE(UiPrompt::history().size(), 1); // the menu, no question
        QVERIFY(QTest::qWaitFor([this] { return sim->countReceived(Search) == 1; }, 15000));
        QVERIFY(waitIdle());
        settle();
        QCOMPARE(daliSent(), QStringList({"WAGO_DALI_ADDRESSING_ADD 1 1"}) << repeat(Status, 3) << Search);
        QCOMPARE(page->usedAddressList().mid(0, 3), QList<bool>({true, false, true}));
    }

    // A controller slower than the poll gets one status request at a time.
    void pollWaitsForSlowController()
    {
        QVERIFY(visit(QStringLiteral("1")));
        // Each of the three busy answers takes 150, far longer than the poll interval of 10 set
        // below. A poll that sent on every tick would pile up requests in the link's queue.
        for (int i = 0; i < 3; ++i)
            sim->queueReply(QStringLiteral("WAGO_DALI_ADDRESSING_STATUS"),
                            QByteArray("WAGO_DALI_ADDRESSING_STATUS 0"), 150);
        int maxQueued = 0;
        // Samples the queue from the event loop while the waits below run. It is declared after
        // the counter it writes to, so it is destroyed first.
        QTimer sampler;
        connect(&sampler, &QTimer::timeout, this, [&] { maxQueued = qMax(maxQueued, link().queuedCommands()); });
        sampler.start(5);

        // Set before the addressing starts, so that its poll runs at this interval.
        page->setAddressingPollInterval(10);
        UiPrompt::queueMenuEntry(QStringLiteral("Adressage des nouveaux équipements"));
        QTest::mouseClick(button("buttonAddressing"), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([this] { return sim->countReceived(Search) == 1; }, 5000));
        QVERIFY(waitIdle());
        settle(100);
        // About 45 ticks passed; three slow answers, the ready one, the visit's own.
        QCOMPARE(sim->countReceived(Status), 5);
        QCOMPARE(sim->countReceived(Search), 1);
        // At most one command may ever wait in the queue. The two checks after it show that the
        // slow answers did not make the link time out.
        QVERIFY2(maxQueued <= 1, qPrintable(QString::number(maxQueued)));
        QVERIFY(link().isConnected());
        QVERIFY(linkErrors.isEmpty());
    }

    void pollStopsWhenLinkDrops_data()
    {
        QTest::addColumn<bool>("timeout");
        QTest::newRow("reply time-out") << true;
        QTest::newRow("disconnected") << false;
    }

    void pollStopsWhenLinkDrops()
    {
        QFETCH(bool, timeout);
        QVERIFY(visit(QStringLiteral("1")));
        // Busy for as long as the test says.
        sim->setHandler(QStringLiteral("WAGO_DALI_ADDRESSING_STATUS"),
                        [](const QString &) { return QByteArray("WAGO_DALI_ADDRESSING_STATUS 0"); });
        if (timeout) {
            // 20 ticks at an interval of 5 make 100, so the one unanswered status request soon
            // brings the link down.
            link().setReplyTimeoutTicks(20);
            sim->queueSilence(QStringLiteral("WAGO_DALI_ADDRESSING_STATUS"));
        }
        // Has to exist before the link can drop, as Disconnect() emits inside the call and a spy
        // made later would miss it.
        QSignalSpy down(&link(), &WagoConnect::disconnected);
        UiPrompt::queueMenuEntry(QStringLiteral("Adressage des nouveaux équipements"));
        QTest::mouseClick(button("buttonAddressing"), Qt::LeftButton);
        QVERIFY(sim->waitForCommand(Status));
        if (!timeout) {
            // The third request proves that the poll is really repeating before the link is
            // closed.
            QVERIFY(sim->waitForCommand(Status, 3));
            link().Disconnect();
        }
        // Disconnect() above has emitted already; a time-out is still awaited.
        QVERIFY(down.count() == 1 || down.wait(15000));
        QVERIFY(!page->isPolling());
        const int polls = sim->countReceived(Status);
        // The drop itself may report an error. From here on a new one would mean that the page
        // still tries to send on the closed link; 150 covers about seven poll periods of 20.
        linkErrors.clear();
        QTest::qWait(150); // several poll periods
        QCOMPARE(sim->countReceived(Status), polls);
        QVERIFY2(linkErrors.isEmpty(), qPrintable(linkErrors.join(QLatin1Char(','))));
        // Busy until the next visit; "Quit" still works.
        QVERIFY(page->isBusy());
        QVERIFY(button("pushButton")->isEnabled());

        // Back on the link, the next visit starts afresh.
        link().setReplyTimeoutTicks(200);
        // Without this the handler would go on answering busy, and the next visit would never
        // reach its search.
        sim->clearScript();
        QVERIFY(connectToSim());
        QVERIFY(visit(QStringLiteral("11")));
        QCOMPARE(page->usedAddressList().mid(0, 2), QList<bool>({true, true}));
    }

    void quitStopsPoll()
    {
        QVERIFY(visit(QStringLiteral("1")));
        // Enough busy answers to keep the poll running until the click on "Quit".
        sim->dali().setBusyPolls(1000000);
        QSignalSpy closed(page, &FormDali::closeDaliForm);
        UiPrompt::queueMenuEntry(QStringLiteral("Adressage des nouveaux équipements"));
        QTest::mouseClick(button("buttonAddressing"), Qt::LeftButton);
        QVERIFY(sim->waitForCommand(Status, 2));
        QTest::mouseClick(button("pushButton"), Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!page->isPolling());
        // A request sent just before the click may still be on its way. It has to be counted
        // first, or it would look like a poll that goes on.
        settle();
        const int polls = sim->countReceived(Status);
        QTest::qWait(100);
        QCOMPARE(sim->countReceived(Status), polls);
    }

    // ---- device parameters ----

    void parameters_data()
    {
        QTest::addColumn<QByteArray>("reply");      // empty: the simulator's own
        QTest::addColumn<QList<int>>("shown");      // empty: no dialog
        // The dialog shows levels up to 100, so the reported maximum of 254 appears as 100.
        QTest::newRow("clamped") << QByteArray() << QList<int>({7, 3, 100, 1, 100, 90});
        // "abc" is read as 0, and the dialog raises it to 1, the lowest fade rate it shows.
        QTest::newRow("letters") << QByteArray("WAGO_DALI_GET_DEVICE_INFO abc 3 50 1 100 90")
                                 << QList<int>({1, 3, 50, 1, 100, 90});
        // A surplus field does not matter. The power-on level of -5 is raised to 0.
        QTest::newRow("eight fields") << QByteArray("WAGO_DALI_GET_DEVICE_INFO 2 4 60 5 0 -5 extra")
                                      << QList<int>({2, 4, 60, 5, 0, 0});
        // Too few fields open no dialog, but unlike a faulty membership reply this one does
        // release the page, as waitIdle() confirms below.
        QTest::newRow("error") << QByteArray("WAGO_DALI_GET_DEVICE_INFO ERROR") << QList<int>();
    }

    void parameters()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QList<int>, shown);
        QVERIFY(visit(QStringLiteral("101")));
        setParameters(3);
        if (!reply.isEmpty())
            sim->queueReply(QStringLiteral("WAGO_DALI_GET_DEVICE_INFO"), reply);

        select(3);
        QTest::mouseClick(button("buttonAdvanced"), Qt::LeftButton);
        QVERIFY(page->isBusy());
        QVERIFY(waitIdle());
        settle();
        QCOMPARE(daliSent(), QStringList({"WAGO_DALI_GET_DEVICE_INFO 1 3"}));
        // A guarded pointer, so the deletion of the dialog can be observed: it turns null by
        // itself.
        QPointer<DialogDaliDeviceConfig> dialog = page->findChild<DialogDaliDeviceConfig *>();
        if (shown.isEmpty()) {
            QVERIFY(!dialog);
            return;
        }
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(QList<int>({dialog->fadeRate(), dialog->fadeTime(), dialog->maxValue(), dialog->minValue(),
                             dialog->systemFailureLevel(), dialog->powerOnLevel()}),
                 shown);

        // Cancel sends nothing and releases the dialog.
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        // The dialog is deleted later through the event loop, so the check is repeated until that
        // has happened.
        QTRY_VERIFY(!dialog);
        settle();
        QCOMPARE(daliSent(), QStringList({"WAGO_DALI_GET_DEVICE_INFO 1 3"}));
    }

    // Read, edit, confirm: the controller gets the six values back.
    void parametersRoundTrip()
    {
        QVERIFY(visit(QStringLiteral("0001")));
        setParameters(4);
        // A reference to the simulator's own device, so the comparisons further down read what the
        // controller holds after the write.
        const SimDaliDevice &device = sim->dali().device(4);

        UiPrompt::queueMenuEntry(QStringLiteral("Propriétés..."));
        rightClickLight(4);
        QVERIFY(QTest::qWaitFor([this] { return page->findChild<DialogDaliDeviceConfig *>() != nullptr; }, 15000));
        QPointer<DialogDaliDeviceConfig> dialog = page->findChild<DialogDaliDeviceConfig *>();
        // The page is released as soon as the parameters are there, not when the dialog is closed.
        QVERIFY(!page->isBusy());
        dialog->findChild<QSpinBox *>(QStringLiteral("spinFadeTime"))->setValue(5);
        // Minimum and maximum are set to 80 and 20. The dialog neither swaps nor adjusts them, and
        // the command carries them as entered, maximum first: "20 80".
        dialog->findChild<QSpinBox *>(QStringLiteral("spinMin"))->setValue(80);
        dialog->findChild<QSpinBox *>(QStringLiteral("spinMax"))->setValue(20);
        dialog->findChild<QSpinBox *>(QStringLiteral("spinPowerOn"))->setValue(0);
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QTRY_VERIFY(!dialog);
        settle();
        // After the address 4 come the six values in the order of the reply. Fade rate 7 and
        // system failure level 100 were not edited and must come back unchanged.
        QCOMPARE(daliSent(), QStringList({"WAGO_DALI_GET_DEVICE_INFO 1 4",
                                          "WAGO_DALI_SET_DEVICE_INFO 1 4 7 5 20 80 100 0"}));
        QCOMPARE(device.fadeRate, 7);
        QCOMPARE(device.fadeTime, 5);
        QCOMPARE(device.maxLevel, 20);
        QCOMPARE(device.minLevel, 80);
        QCOMPARE(device.systemFailureLevel, 100);
        QCOMPARE(device.powerOnLevel, 0);

        // Read again, the controller reports what was written.
        sim->clearReceived();
        // The right click has made light 4 the current one, so the button acts on it without
        // another selection.
        QTest::mouseClick(button("buttonAdvanced"), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([this] { return page->findChild<DialogDaliDeviceConfig *>() != nullptr; }, 15000));
        dialog = page->findChild<DialogDaliDeviceConfig *>();
        QCOMPARE(QList<int>({dialog->fadeRate(), dialog->fadeTime(), dialog->maxValue(), dialog->minValue(),
                             dialog->systemFailureLevel(), dialog->powerOnLevel()}),
                 QList<int>({7, 5, 20, 80, 100, 0}));
        dialog->reject();
    }

    // A page refused by a link that is down stays busy; only "Quit" is left.
    void refusedWhileDisconnected()
    {
        // Done before Init(), so the very first status request is refused. The error is already
        // recorded when Init() returns.
        link().Disconnect();
        page->Init();
        QVERIFY(linkErrors.contains(QStringLiteral("2")));
        QTest::qWait(50);
        QVERIFY(page->isBusy());
        QVERIFY(!lightList()->isEnabled());
        QVERIFY(button("pushButton")->isEnabled());
        QCOMPARE(daliSent(), QStringList());
    }

private:
    bool groupBoxGroupsEnabled() { return child<QGroupBox>("groupBoxGroups")->isEnabled(); }
};

// Supplies main() with an application object, which the widgets need. The class is declared in
// this source file, so its generated meta-object code has to be included at the end.
QTEST_MAIN(TestFormDali)
#include "tst_formdali.moc"

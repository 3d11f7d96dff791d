// Modbus TCP requests of the controller link against the simulator's listener.

#include "model/appsettings.h"
#include "peers/controllersim.h"
#include "plc/wagomodbus.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

// Drives WagoModbus over real sockets, mostly against a ControllerSim in the same process. A
// network test writes the host to the shared AppSettings, gives the client a port, builds a frame
// with buildRequest and hands both to request(), which gathers what requestDone reports in a
// Result. frames() has to stay the first test: it expects the first transaction identifiers of the
// process, and Qt Test runs the slots in declared order.
class TestWagoModbus : public QObject
{
    Q_OBJECT

    struct Result
    {
        int calls = 0;
        bool success = false;
        QByteArray reply;
    };

    // Sends one frame and waits for requestDone.
    Result request(WagoModbus &client, const QByteArray &frame, int waitMs = 15000)
    {
        // The connection is made before sendRequest, so an answer emitted during that call is
        // counted too. On a timeout calls stays 0 and success stays false, which the callers'
        // checks turn into a failure.
        Result r;
        auto c = connect(&client, &WagoModbus::requestDone, this, [&r](bool ok, Modbus &res) {
            ++r.calls;
            r.success = ok;
            r.reply = res;
        });
        client.sendRequest(frame);
        (void)QTest::qWaitFor([&r] { return r.calls > 0; }, waitMs);
        QTest::qWait(60); // anything after the answer would show here
        // The lambda writes to the local r, so the connection must not outlive this call; the same
        // client may be passed in again.
        disconnect(c);
        return r;
    }

private slots:
    void frames()
    {
        // The process-wide counter: the program's first request carries 1.
        QByteArray first;
        WagoModbus::buildRequest(first, 3, 0x2012, 1);
        QCOMPARE(first.toHex(), QByteArray("000100000006010320120001"));
        QByteArray restart;
        WagoModbus::buildRequest(restart, 6, 0x2040, 0x55AA);
        QCOMPARE(restart.toHex(), QByteArray("0002000000060106204055aa"));

        // 65536 requests later the identifier has wrapped round once; the one
        // after 65535 carries 0.
        QByteArray f;
        // Identifiers 1 and 2 are used up above, so 65533 more requests end at 65535, which is
        // ffff. Each call refills the buffer instead of appending, as the size of 12 below
        // confirms.
        for (int i = 0; i < 65533; ++i)
            WagoModbus::buildRequest(f, 3, 0, 1);
        QCOMPARE(f.left(2).toHex(), QByteArray("ffff"));
        WagoModbus::buildRequest(f, 3, 0, 1);
        QCOMPARE(f.left(2).toHex(), QByteArray("0000"));
        WagoModbus::buildRequest(f, 3, 0, 1);
        QCOMPARE(f.left(2).toHex(), QByteArray("0001"));
        // Function and fields keep only their low bits.
        WagoModbus::buildRequest(f, 0x103, 0x12345, 0x1FFFF);
        QCOMPARE(f.mid(2).toHex(), QByteArray("0000000601032345ffff"));
        QCOMPARE(f.size(), 12);
    }

    void replies_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("success");
        QTest::addColumn<int>("replySize");
        using M = ControllerSim::ModbusMode;
        // A good reply to reading one register has 11 bytes: 7 of header, the function, a byte
        // count and 2 of data. An exception has 9: header, function and exception code. A complete
        // but refused reply is still handed over with success false, while a truncated one arrives
        // empty.
        QTest::newRow("one segment") << int(M::Normal) << true << 11;
        QTest::newRow("split over two segments") << int(M::Split) << true << 11;
        QTest::newRow("short then close") << int(M::Short) << false << 0;
        QTest::newRow("wrong transaction") << int(M::WrongTransaction) << false << 11;
        QTest::newRow("exception reply") << int(M::Exception) << false << 9;
        QTest::newRow("closed without reply") << int(M::CloseWithoutReply) << false << 0;
    }

    void replies()
    {
        QFETCH(int, mode);
        QFETCH(bool, success);
        QFETCH(int, replySize);

        ControllerSim sim;
        QVERIFY2(sim.start(0, 0), qPrintable(sim.errorString()));
        sim.setPlcType(881);
        sim.setModbusMode(ControllerSim::ModbusMode(mode));
        AppSettings::instance()->setWagoHost(sim.host());

        WagoModbus client;
        client.setPort(sim.modbusPort());
        QByteArray frame;
        WagoModbus::buildRequest(frame, 3, 0x2012, 1);
        const Result r = request(client, frame);
        QCOMPARE(r.calls, 1); // once per request, even when the peer closes afterwards
        QCOMPARE(r.success, success);
        QCOMPARE(r.reply.size(), replySize);
        if (success) {
            QCOMPARE(r.reply.left(2), frame.left(2));
            // The high byte comes first: 881 is 0x0371, so 0x03 << 8 | 0x71. The casts stop a byte
            // of 0x80 or more from being sign-extended where char is signed.
            QCOMPARE((quint8(r.reply.at(9)) << 8) | quint8(r.reply.at(10)), 881);
        }
        // Exactly one frame, byte for byte, also shows that a failed request is not sent again.
        QCOMPARE(sim.modbusRequests(), QList<QByteArray>{frame});
        QVERIFY(!client.isBusy());
    }

    void unreachable()
    {
        // A port where nobody listens: the error ends the request.
        QTcpServer closed;
        // Listening on port 0 makes the system pick a free port; closing the server then leaves a
        // number that refuses connections.
        QVERIFY(closed.listen(QHostAddress(QStringLiteral("127.0.0.2")), 0));
        const quint16 port = closed.serverPort();
        closed.close();
        AppSettings::instance()->setWagoHost(QStringLiteral("127.0.0.2"));
        WagoModbus client;
        client.setPort(port);
        QByteArray frame;
        WagoModbus::buildRequest(frame, 6, 0x2040, 0x55AA);
        const Result r = request(client, frame);
        QCOMPARE(r.calls, 1);
        QVERIFY(!r.success);
        QVERIFY(r.reply.isEmpty());
    }

    void hostFromSettings()
    {
        // The request goes to the settings' controller host, whatever the link uses.
        ControllerSim sim;
        QVERIFY(sim.start(0, 0, QHostAddress(QStringLiteral("127.0.0.4"))));
        AppSettings::instance()->setWagoHost(QStringLiteral("127.0.0.4"));
        WagoModbus client;
        client.setPort(sim.modbusPort());
        QByteArray frame;
        WagoModbus::buildRequest(frame, 6, 0x2040, 0x55AA);
        const Result r = request(client, frame);
        QVERIFY(r.success);
        QCOMPARE(r.reply, frame); // a write is echoed
        // The simulator counts this write as a restart, so the request reached the listener on the
        // settings' host, and did so once.
        QCOMPARE(sim.restartCount(), 1);
    }

    void reusedAndReplaced()
    {
        ControllerSim sim;
        QVERIFY(sim.start(0, 0));
        AppSettings::instance()->setWagoHost(sim.host());
        WagoModbus client;
        client.setPort(sim.modbusPort());

        // A request the controller never answers is replaced by the next one.
        sim.setModbusMode(ControllerSim::ModbusMode::NoReply);
        QByteArray hung;
        WagoModbus::buildRequest(hung, 3, 0x2012, 1);
        client.sendRequest(hung);
        // The mode may change only after the first request has arrived, or the simulator could
        // answer it normally and nothing would be left hanging.
        QTRY_COMPARE(sim.modbusRequests().size(), 1);
        sim.setModbusMode(ControllerSim::ModbusMode::Normal);
        sim.setPlcType(849);
        QByteArray next;
        WagoModbus::buildRequest(next, 3, 0x2012, 1);
        const Result r = request(client, next);
        // The replaced request gets no requestDone of its own: request() is already listening when
        // it sends, so a failure reported for the old one would make this 2.
        QCOMPARE(r.calls, 1);
        QVERIFY(r.success);
        QCOMPARE(r.reply.left(2), next.left(2));

        // And the same client serves the following requests.
        const Result again = request(client, next);
        QVERIFY(again.success);
        // One connection each for the hung request, its replacement and the repeat: a request does
        // not reuse the previous socket.
        QCOMPARE(sim.modbusConnections(), 3);
    }
};

QTEST_GUILESS_MAIN(TestWagoModbus)
#include "tst_wagomodbus.moc"

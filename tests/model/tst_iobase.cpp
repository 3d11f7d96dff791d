/*
 * Checks the rules that IOBase and Device keep about their attributes, their links to each other
 * and the input tables of A/V receivers. The tests build objects directly from Params, without a
 * room list, so each starts from objects of its own. An IO and its device point at each other, and
 * several tests change one side through addItem, removeItem or a destructor and then look at the
 * other. The receiver tests fill avReceiverInputs by an explicit call to avReceiverInputSources,
 * which picks a table by gui type and by the "model" attribute at that moment.
 */
#include <QtTest>

#include "model/avreceiver.h"
#include "model/iobase.h"

using Havrel::Device;
using Havrel::IOBase;

namespace {

// The list holds bare pointers, and some callers pass text from a temporary QByteArray that dies
// with their statement. The tests therefore rely on Params keeping its own copy of the text.
Params attrs(std::initializer_list<std::pair<const char *, const char *>> entries)
{
    Params p;
    for (const auto &e : entries)
        p.add(e.first, e.second);
    return p;
}

// The caller owns the result. A Device only points at its members, so tests hold this in a
// unique_ptr or delete it themselves.
IOBase *plainIO(const char *id)
{
    return new IOBase(attrs({{"id", id}, {"type", "WODigital"}}), "light", 0, 2, "true");
}

// The gui type "avreceiver" is what lets avReceiverInputSources fill the table; the "type"
// attribute alone does not, as otherGuiTypeUntouched shows.
IOBase *receiver(const char *model)
{
    return new IOBase(attrs({{"type", "AVReceiver"}, {"model", model}}), "avreceiver", 2, 3, "Test");
}

} // namespace

class TestIOBase : public QObject
{
    Q_OBJECT
private slots:
    void construction()
    {
        Params p = attrs({{"id", "input_0"}, {"name", "Switch"}});
        IOBase io(p, "switch", 0, 1, "true");
        p.add("name", "changed");
        QCOMPARE(io.param("name"), std::string("Switch")); // copied, not shared
        QCOMPARE(io.guiType, std::string("switch"));
        QCOMPARE(io.valueType(), 0);
        QCOMPARE(io.kind, 1);
        // 4095 is 2^12 - 1, the twelve lowest bits set.
        QCOMPARE(io.months, 4095);
        for (const auto &day : io.weekdayRanges)
            QVERIFY(day.empty());
        // The loop above would also pass on an empty container, so the size needs a check of its
        // own.
        QCOMPARE(int(io.weekdayRanges.size()), 7);
        QVERIFY(io.avReceiverInputs.empty());
        QVERIFY(io.keptXml.isEmpty());
        QVERIFY(io.pagesXml.isEmpty());
        QVERIFY(io.device == nullptr);
        QVERIFY(!io.isDevice());
    }

    // Reading a missing key gives an empty string and must leave the attributes as they were,
    // otherwise a mere lookup would change what the IO holds.
    void paramNeverAdds()
    {
        IOBase io(Params(), "unknown", 2, 1, "");
        QCOMPARE(io.param("absent"), std::string());
        // Comes after the read on purpose: a lookup that inserted its key would make this 1.
        QCOMPARE(io.params().size(), 0);
        io.setParam("k", "v");
        io.setParam("k", "w");
        QCOMPARE(io.params().size(), 1);
        QCOMPARE(io.param("k"), std::string("w"));
        // params() hands out the IO's own attributes, so an addition made through it is seen by
        // param().
        io.params().add("other", "x");
        QCOMPARE(io.param("other"), std::string("x"));
    }

    // Only the exact text "true" counts. Neither case nor blanks are evened out, and valueText()
    // still returns the text as given.
    void isTrue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("expected");
        QTest::newRow("true") << "true" << true;
        QTest::newRow("True") << "True" << false;
        QTest::newRow("1") << "1" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("true with blank") << "true " << false;
    }
    void isTrue()
    {
        QFETCH(QString, value);
        QFETCH(bool, expected);
        IOBase io(Params(), "var_bool", 0, 3, value.toStdString());
        QCOMPARE(io.isTrue(), expected);
        QCOMPARE(io.valueText(), value.toStdString());
    }

    // A Device takes its gui type from the "type" attribute, while value type 2, kind 3 and the
    // empty value come from its constructor.
    void deviceConstruction()
    {
        Device d(attrs({{"type", "thermostat"}, {"id", "device_0"}}));
        QCOMPARE(d.guiType, std::string("thermostat"));
        QCOMPARE(d.valueType(), 2);
        QCOMPARE(d.kind, 3);
        QCOMPARE(d.value, std::string());
        QVERIFY(d.members.empty() && d.links.empty() && d.deviceParams.empty());
        QVERIFY(d.isDevice());
        // Called through the base type, because code that holds an IOBase pointer has to get back
        // the same object as a Device.
        QVERIFY(static_cast<IOBase &>(d).asDevice() == &d);
    }

    // Devices do not nest. A refusal must come before either side is changed, hence the checks on
    // both a.members and b.device.
    void addItemRefusesNullAndDevices()
    {
        Device a(attrs({{"type", "x"}}));
        Device b(attrs({{"type", "y"}}));
        QVERIFY(!a.addItem(nullptr));
        QVERIFY(!a.addItem(&b));
        QVERIFY(!a.addItem(&a));
        QVERIFY(a.members.empty());
        QVERIFY(b.device == nullptr);
    }

    void addItemTwiceKeepsOne()
    {
        Device d(attrs({{"type", "x"}}));
        std::unique_ptr<IOBase> io(plainIO("output_0"));
        QVERIFY(d.addItem(io.get()));
        // The second call returns true though it adds nothing: the result says that the IO is a
        // member, not that the list changed.
        QVERIFY(d.addItem(io.get()));
        QCOMPARE(int(d.members.size()), 1);
        QVERIFY(io->device == &d);
    }

    // An IO has a single device pointer, so joining b must also take it out of a; otherwise two
    // devices would list it. The members left in a keep their order: {1, 2, 3} becomes {1, 3}.
    void addItemMovesFromOtherDevice()
    {
        Device a(attrs({{"type", "x"}}));
        Device b(attrs({{"type", "y"}}));
        std::unique_ptr<IOBase> io1(plainIO("output_1")), io2(plainIO("output_2")), io3(plainIO("output_3"));
        a.addItem(io1.get());
        a.addItem(io2.get());
        a.addItem(io3.get());
        QVERIFY(b.addItem(io2.get()));
        QCOMPARE(a.members, (std::vector<IOBase *>{io1.get(), io3.get()}));
        QCOMPARE(b.members, (std::vector<IOBase *>{io2.get()}));
        QVERIFY(io2->device == &b);
    }

    void removeItem()
    {
        Device d(attrs({{"type", "x"}}));
        std::unique_ptr<IOBase> io1(plainIO("a")), io2(plainIO("b")), other(plainIO("c"));
        d.addItem(io1.get());
        d.addItem(io2.get());
        d.removeItem(other.get()); // not a member: nothing changes
        QCOMPARE(int(d.members.size()), 2);
        d.removeItem(io1.get());
        QCOMPARE(d.members, (std::vector<IOBase *>{io2.get()}));
        // Removal clears the back pointer too, but does not delete the IO, which its unique_ptr
        // still owns.
        QVERIFY(io1->device == nullptr);
    }

    // The destructor of an IO takes it out of its device. Without that, members would keep a
    // pointer to freed memory.
    void destroyingMemberLeavesDevice()
    {
        Device d(attrs({{"type", "x"}}));
        IOBase *io1 = plainIO("a");
        std::unique_ptr<IOBase> io2(plainIO("b"));
        d.addItem(io1);
        d.addItem(io2.get());
        delete io1;
        QCOMPARE(d.members, (std::vector<IOBase *>{io2.get()}));
    }

    // The opposite order: a dying device resets the device pointer of its members and does not
    // delete them. A pointer left behind would lead the members' own destructors to a device that
    // is gone.
    void destroyingDeviceFreesMembers()
    {
        auto *d = new Device(attrs({{"type", "x"}}));
        std::unique_ptr<IOBase> io1(plainIO("a")), io2(plainIO("b"));
        d->addItem(io1.get());
        d->addItem(io2.get());
        delete d;
        QVERIFY(io1->device == nullptr);
        QVERIFY(io2->device == nullptr);
        QCOMPARE(io1->param("id"), std::string("a")); // members stay whole
    }

    // avReceiverInputs is sorted by number, so its size and both ends pin down a table without
    // listing it: for "pioneer", 21 entries from 4 to 32.
    void receiverSources_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("firstNumber");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<int>("lastNumber");
        QTest::addColumn<QString>("lastName");
        QTest::newRow("pioneer") << "pioneer" << 21 << 4 << "Blu-ray Disc" << 32 << "Sirius";
        QTest::newRow("denon") << "denon" << 23 << 4 << "Blu-ray Disc" << 48 << "Net/USB";
        QTest::newRow("onkyo") << "onkyo" << 19 << 5 << "DVD / Bluray" << 49 << "USB Rear";
        QTest::newRow("marantz") << "marantz" << 25 << 4 << "Bluray" << 58 << "Aux 2";
        QTest::newRow("yamaha") << "yamaha" << 26 << 8 << "Video 1" << 68 << "UAW";
    }
    void receiverSources()
    {
        QFETCH(QString, model);
        QFETCH(int, count);
        QFETCH(int, firstNumber);
        QFETCH(QString, firstName);
        QFETCH(int, lastNumber);
        QFETCH(QString, lastName);
        std::unique_ptr<IOBase> io(receiver(model.toUtf8().constData()));
        io->avReceiverInputSources();
        QCOMPARE(int(io->avReceiverInputs.size()), count);
        QCOMPARE(io->avReceiverInputs.begin()->first, firstNumber);
        QCOMPARE(QString::fromStdString(io->avReceiverInputs.begin()->second), firstName);
        QCOMPARE(io->avReceiverInputs.rbegin()->first, lastNumber);
        QCOMPARE(QString::fromStdString(io->avReceiverInputs.rbegin()->second), lastName);
        // Present in every table.
        QCOMPARE(io->avReceiverInputs.at(28), std::string("Tuner"));
        QCOMPARE(io->avReceiverInputs.at(29), std::string("Phono"));
    }

    // Tables may give one number different names, down to punctuation: 37 is "V. Aux" for denon
    // and "V-Aux" for yamaha. Sharing entries between tables would lose this.
    void receiverNearNamesStayDistinct()
    {
        std::unique_ptr<IOBase> pioneer(receiver("pioneer")), denon(receiver("denon")), yamaha(receiver("yamaha"));
        pioneer->avReceiverInputSources();
        denon->avReceiverInputSources();
        yamaha->avReceiverInputSources();
        QCOMPARE(pioneer->avReceiverInputs.at(16), std::string("Home Media Gallery"));
        QCOMPARE(denon->avReceiverInputs.at(16), std::string("IRadio"));
        QCOMPARE(denon->avReceiverInputs.at(37), std::string("V. Aux"));
        QCOMPARE(yamaha->avReceiverInputs.at(37), std::string("V-Aux"));
        QCOMPARE(pioneer->avReceiverInputs.at(27), std::string("CD-R/Tape"));
        QCOMPARE(pioneer->avReceiverInputs.at(30), std::string("Multi Channel In"));
        // count() is used because at() throws on a missing key; the yamaha numbers start at 8.
        QCOMPARE(yamaha->avReceiverInputs.count(4), std::size_t(0));
    }

    // The model is compared with its case, and a name that matches no table leaves the map empty
    // instead of falling back to some default.
    void receiverModelIsExact_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("capital") << "Pioneer";
        QTest::newRow("upper") << "PIONEER";
        QTest::newRow("empty") << "";
        QTest::newRow("other") << "sony";
    }
    void receiverModelIsExact()
    {
        QFETCH(QString, model);
        std::unique_ptr<IOBase> io(receiver(model.toUtf8().constData()));
        io->avReceiverInputSources();
        QVERIFY(io->avReceiverInputs.empty());
    }

    void otherGuiTypeUntouched()
    {
        IOBase io(attrs({{"type", "AVReceiver"}, {"model", "pioneer"}}), "unknown", 2, 3, "");
        io.avReceiverInputSources();
        QVERIFY(io.avReceiverInputs.empty());
    }

    // A call writes its entries over those already there and does not clear the map first. After
    // pioneer and then denon, 23 is left from the first, 16 has changed from "Home Media Gallery"
    // to "IRadio", and 36 is new.
    void secondCallMerges()
    {
        std::unique_ptr<IOBase> io(receiver("pioneer"));
        io->avReceiverInputSources();
        io->setParam("model", "denon");
        io->avReceiverInputSources();
        QCOMPARE(io->avReceiverInputs.at(23), std::string("HDMI 6")); // pioneer only
        QCOMPARE(io->avReceiverInputs.at(16), std::string("IRadio")); // overwritten by denon
        QCOMPARE(io->avReceiverInputs.at(36), std::string("Game 2")); // denon only
    }
};

// Runs the tests under a QCoreApplication, so they need no display. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestIOBase)
#include "tst_iobase.moc"

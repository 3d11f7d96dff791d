/*
 * Checks how RoomList turns a set of attributes into an IO placed in a room. A create method fills
 * in the attributes the caller left out, writes them back into the caller's Params, builds the IO
 * with the gui type and kind for its type, and puts it in the room's inputs, outputs or both. New
 * identifiers and var_save numbers depend on what already exists, so the order of creation within
 * a test decides the expected numbers. The room list, rules, settings and identifier registry are
 * shared singletons, and init() gives each test an empty list with one fresh room.
 */
#include <QtTest>

#include "model/appsettings.h"
#include "model/idregistry.h"
#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "model/rulelist.h"

using namespace Havrel;

namespace {

RoomList *rooms() { return RoomList::instance(); }

// The tests keep the result in a named variable, because the create methods write the defaults
// back into the Params they are given.
Params attrs(std::initializer_list<std::pair<const char *, const char *>> entries)
{
    Params p;
    for (const auto &e : entries)
        p.add(e.first, e.second);
    return p;
}

// Reads the type from the IO and not from the caller's Params, for the cases where it matters what
// was finally stored.
std::string typeOf(const IOBase *io) { return io->params().get("type"); }

} // namespace

class TestIOCreate : public QObject
{
    Q_OBJECT

    Room *room = nullptr;

private slots:
    // Qt Test calls the slot named init before each test function and each data row. Clearing the
    // rooms lets numbering start at 0 again, which the expected identifiers count on.
    void init()
    {
        RuleList::instance()->clear();
        rooms()->clear();
        room = new Room("Salon", "salon");
        rooms()->addRoom(room);
        // A host stored earlier would otherwise show up where the tests expect the default
        // 10.0.0.123.
        AppSettings::instance()->settings().remove("havrel/wago_host");
    }

    // With no attributes at all, the type itself is a default too, and the others follow from it:
    // "WIDigitalBP" brings var, host and port and leads to the gui type "switch".
    void defaultInput()
    {
        Params p;
        IOBase *io = rooms()->createInput(p, room);
        QVERIFY(io);
        QCOMPARE(p.get("type"), std::string("WIDigitalBP"));
        QCOMPARE(p.get("name"), std::string("Input"));
        QCOMPARE(p.get("var"), std::string("0"));
        QCOMPARE(p.get("port"), std::string("502"));
        QCOMPARE(p.get("host"), std::string("10.0.0.123"));
        QCOMPARE(p.get("id"), std::string("input_0"));
        QVERIFY(io->params() == p); // the caller sees what the IO got
        QCOMPARE(io->guiType, std::string("switch"));
        QCOMPARE(room->inputs, (std::vector<IOBase *>{io}));
        QVERIFY(room->outputs.empty());

        Params second;
        rooms()->createInput(second, room);
        // input_0 is held by the first IO, so the next free number is 1.
        QCOMPARE(second.get("id"), std::string("input_1"));
    }

    // One stored host serves as the default for both inputs and outputs.
    void hostFromSettings()
    {
        AppSettings::instance()->setWagoHost("192.168.7.7");
        Params in;
        rooms()->createInput(in, room);
        QCOMPARE(in.get("host"), std::string("192.168.7.7"));
        Params out;
        rooms()->createOutput(out, room);
        QCOMPARE(out.get("host"), std::string("192.168.7.7"));
        // A failed QCOMPARE returns from the function and skips this line; the same removal in
        // init() covers that case for the test that follows.
        AppSettings::instance()->settings().remove("havrel/wago_host");
    }

    // A default is decided by whether the key is present, not by its content: an empty name or
    // host counts as given and stays empty.
    void presentAttributesStay()
    {
        Params p = attrs({{"name", ""}, {"host", ""}, {"id", "my_id"}, {"var", "12"}});
        IOBase *io = rooms()->createInput(p, room);
        QCOMPARE(io->params().get("name"), std::string());
        // get() returns an empty string for a missing key as well, so only exists() proves that
        // the attribute was kept.
        QVERIFY(io->params().exists("name"));
        QCOMPARE(io->params().get("host"), std::string());
        QCOMPARE(io->params().get("id"), std::string("my_id"));
        QCOMPARE(io->params().get("var"), std::string("12"));

        Params out = attrs({{"host", ""}});
        IOBase *o = rooms()->createOutput(out, room);
        QVERIFY(o->params().exists("host"));
        QCOMPARE(o->params().get("host"), std::string());
    }

    // Internal variables take their identifiers from "intern_" instead of "input_" and get no
    // controller attributes, though they are made by createInput like any other input.
    void internalVariables_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("guiType");
        QTest::newRow("bool") << "InternalBool" << "var_bool";
        QTest::newRow("int") << "InternalInt" << "var_int";
        QTest::newRow("string") << "InternalString" << "var_string";
    }
    void internalVariables()
    {
        QFETCH(QString, type);
        QFETCH(QString, guiType);
        Params p = attrs({{"type", type.toUtf8().constData()}});
        IOBase *io = rooms()->createInput(p, room);
        QCOMPARE(p.get("name"), std::string("Input"));
        QCOMPARE(p.get("id"), std::string("intern_0"));
        QVERIFY(!p.exists("var") && !p.exists("host") && !p.exists("port"));
        QCOMPARE(io->guiType, guiType.toStdString());
        QCOMPARE(io->kind, 3);
        QCOMPARE(room->inputs, (std::vector<IOBase *>{io}));
        // One object stands in both lists, so code that walks inputs and then outputs meets it
        // twice.
        QCOMPARE(room->outputs, (std::vector<IOBase *>{io}));
    }

    void timeInputs()
    {
        Params date = attrs({{"type", "InputTimeDate"}});
        IOBase *io = rooms()->createInput(date, room);
        // "InputTimeDate" is accepted on creation but stored as "InputTime"; code that looks at
        // the type later sees only the stored name.
        QCOMPARE(typeOf(io), std::string("InputTime"));
        QCOMPARE(io->guiType, std::string("time"));
        for (const char *key : {"hour", "min", "sec", "year", "month", "day"})
            QCOMPARE(io->params().get(key), std::string("0"));
        // The two time types get different fields: the date has year, month and day but no msec,
        // while the timer below has msec and no year.
        QVERIFY(!io->params().exists("msec"));
        QCOMPARE(room->inputs.size(), std::size_t(1));
        QVERIFY(room->outputs.empty());

        Params timer = attrs({{"type", "InputTimer"}, {"hour", "1"}});
        IOBase *t = rooms()->createInput(timer, room);
        // The given hour stays and only the missing fields are filled with 0.
        QCOMPARE(t->params().get("hour"), std::string("1"));
        QCOMPARE(t->params().get("msec"), std::string("0"));
        QCOMPARE(t->params().get("min"), std::string("0"));
        QVERIFY(!t->params().exists("year"));
        QCOMPARE(t->guiType, std::string("timer"));
        QVERIFY(room->hasInput(t) && room->hasOutput(t));
        // Timers and dates share the "input_" numbering, and the date above already took input_0.
        QCOMPARE(t->params().get("id"), std::string("input_1"));
    }

    // Case matters in one place and not in another. Both spellings lead to the gui type
    // "scenario", but only the lower-case type is put in the outputs as well.
    void scenarioCase()
    {
        Params lower = attrs({{"type", "scenario"}});
        IOBase *a = rooms()->createInput(lower, room);
        QVERIFY(room->hasInput(a) && room->hasOutput(a));
        Params upper = attrs({{"type", "Scenario"}});
        IOBase *b = rooms()->createInput(upper, room);
        QVERIFY(room->hasInput(b));
        QVERIFY(!room->hasOutput(b));
        QCOMPARE(typeOf(b), std::string("Scenario"));
        QCOMPARE(b->guiType, std::string("scenario"));
    }

    // The gui type is looked up without regard to case, yet the type is stored as written, so the
    // attribute keeps its spelling.
    void typeKeepsItsCase()
    {
        Params p = attrs({{"type", "WAGOOUTPUTLIGHT"}});
        IOBase *io = rooms()->createOutput(p, room);
        QCOMPARE(typeOf(io), std::string("WAGOOUTPUTLIGHT"));
        QCOMPARE(io->guiType, std::string("light"));
        // "WA..." is not a "WO" controller type: no host, no port.
        QVERIFY(!p.exists("host") && !p.exists("port"));
    }

    // An unknown type still gives an IO, with gui type "unknown", value type 2 and an empty value.
    // Its kind then comes from the method called: 1 from createInput, 2 from createOutput.
    void unknownTypesUseFallbackKind()
    {
        Params in = attrs({{"type", "NoSuchInput"}});
        IOBase *i = rooms()->createInput(in, room);
        QCOMPARE(i->guiType, std::string("unknown"));
        QCOMPARE(i->valueType(), 2);
        QCOMPARE(i->kind, 1);
        QCOMPARE(i->value, std::string());
        Params out = attrs({{"type", "NoSuchOutput"}});
        IOBase *o = rooms()->createOutput(out, room);
        QCOMPARE(o->kind, 2);
        QVERIFY(room->hasOutput(o) && !room->hasInput(o));
    }

    // Whether min and max are dropped depends on the type: an analog input loses them, both in the
    // caller's Params and in the IO, while a dimmer output keeps them.
    void minMaxStripped()
    {
        Params p = attrs({{"type", "WIAnalog"}, {"min", "0"}, {"max", "10"}});
        IOBase *io = rooms()->createInput(p, room);
        QVERIFY(!p.exists("min") && !p.exists("max"));
        QVERIFY(!io->params().exists("min"));
        Params d = attrs({{"type", "WagoOutputDimmer"}, {"min", "0"}, {"max", "10"}});
        IOBase *dimmer = rooms()->createOutput(d, room);
        QCOMPARE(dimmer->params().get("max"), std::string("10"));
    }

    // Each row lists only the attributes that matter for its type. The absent column matters as
    // much, since it shows that a special case replaces the general default and does not add to
    // it.
    void outputDefaults_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("expected"); // key=value pairs
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("digital") << "WODigital" << QStringList{"name=Output", "port=502", "host=10.0.0.123", "id=output_0"}
                                 << QStringList{"var"};
        // A shutter needs two variables, so var_up and var_down take the place of var.
        QTest::newRow("shutter") << "WOVolet" << QStringList{"var_up=0", "var_down=0", "time=30"} << QStringList{"var"};
        // The smart shutter has a separate time for each direction in place of the single time,
        // plus a var_save that is numbered as in varSaveNumbers.
        QTest::newRow("smart shutter")
            << "WOVoletSmart" << QStringList{"var_up=0", "var_down=0", "time_up=30", "time_down=28", "var_save=0"}
            << QStringList{"time"};
        QTest::newRow("neon") << "WONeon" << QStringList{"var=0", "var_relay=0"} << QStringList{"var_up"};
        QTest::newRow("not a controller output") << "MqttOutputLight" << QStringList{"name=Output", "id=output_0"}
                                                 << QStringList{"host", "port", "var"};
    }
    void outputDefaults()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, absent);
        Params p = attrs({{"type", type.toUtf8().constData()}});
        IOBase *io = rooms()->createOutput(p, room);
        for (const QString &pair : expected) {
            // Splits at each '=', so an expected value must not contain one itself.
            const QStringList kv = pair.split('=');
            // None of the expected values is empty, so a missing attribute, which reads as an
            // empty string, cannot pass here.
            QCOMPARE(QString::fromStdString(io->params().get(kv[0].toStdString())), kv[1]);
        }
        for (const QString &key : absent)
            QVERIFY2(!io->params().exists(key.toStdString()), qPrintable(key));
        QCOMPARE(room->outputs, (std::vector<IOBase *>{io}));
        QVERIFY(room->inputs.empty());
    }

    // A new var_save is the lowest number not used by another WOVoletSmart, worked out from the
    // IOs that exist and not from a running counter.
    void varSaveNumbers()
    {
        Params a = attrs({{"type", "WOVoletSmart"}});
        Params b = attrs({{"type", "WOVoletSmart"}});
        rooms()->createOutput(a, room);
        rooms()->createOutput(b, room);
        QCOMPARE(a.get("var_save"), std::string("0"));
        QCOMPARE(b.get("var_save"), std::string("1"));

        rooms()->clear();
        room = new Room("R", "misc");
        rooms()->addRoom(room);
        Params given = attrs({{"type", "WOVoletSmart"}, {"var_save", "5"}});
        rooms()->createOutput(given, room);
        QCOMPARE(given.get("var_save"), std::string("5"));
        Params next = attrs({{"type", "WOVoletSmart"}});
        rooms()->createOutput(next, room);
        // The 5 given above does not push the numbering on: 0 is still free and is taken first.
        QCOMPARE(next.get("var_save"), std::string("0"));

        // Textual: "07" does not occupy 7; other types do not count.
        rooms()->clear();
        room = new Room("R", "misc");
        rooms()->addRoom(room);
        // Leaves a gap at 7: 0 to 6 and 8 are taken, and "07" is a different text from "7".
        for (const char *v : {"0", "1", "2", "3", "4", "5", "6", "07", "8"}) {
            Params p = attrs({{"type", "WOVoletSmart"}, {"var_save", v}});
            rooms()->createOutput(p, room);
        }
        // Holds a var_save of exactly "7", but under another type, so 7 remains free for
        // WOVoletSmart.
        Params other = attrs({{"type", "WagoOutputShutterSmart"}, {"var_save", "7"}});
        rooms()->createOutput(other, room);
        QCOMPARE(rooms()->nextFreeVarSave(), std::string("7"));
        // The free function must agree with the member of the same name.
        QCOMPARE(nextFreeVarSave(), std::string("7"));
    }

    // An identifier is the prefix plus the lowest number that no IO of the matching side and no
    // registry entry holds. The steps build on each other, so moving one changes the results after
    // it.
    void uniqueIdsAcrossIdIidOidAndRegistry()
    {
        QCOMPARE(rooms()->makeUniqueId("input_"), std::string("input_0"));
        QCOMPARE(makeUniqueId("output_"), std::string("output_0"));

        // output_0..2 by "id", output_3 by a camera's "oid".
        for (const char *id : {"output_0", "output_1", "output_2"}) {
            Params p = attrs({{"id", id}});
            rooms()->createOutput(p, room);
        }
        // The camera carries no "id" here; its oid blocks output_3 for outputs and its iid blocks
        // input_7 for inputs.
        Params cam = attrs({{"oid", "output_3"}, {"iid", "input_7"}});
        rooms()->createCamera(cam, room);
        QCOMPARE(rooms()->makeUniqueId("output_"), std::string("output_4"));
        // An "iid" counts for inputs; "output_01" does not occupy output_1.
        Params in = attrs({{"id", "input_01"}});
        rooms()->createInput(in, room);
        QCOMPARE(rooms()->makeUniqueId("input_"), std::string("input_0"));
        // The whole text is taken as the prefix and a number is put after it, starting at 0. That
        // the camera holds "input_7" itself plays no part.
        QCOMPARE(rooms()->makeUniqueId("input_7"), std::string("input_70"));

        IdRegistry::instance()->add("output_4");
        IdRegistry::instance()->add("output_6");
        // With 0 to 3 held by IOs and 4 and 6 by the registry, the gap at 5 is used before
        // anything above 6.
        QCOMPARE(rooms()->makeUniqueId("output_"), std::string("output_5"));

        // An "oid" of an input-only entry does not count: lookups of inputs
        // accept "id" or "iid" only.
        Params odd = attrs({{"id", "x"}, {"oid", "output_5"}});
        rooms()->createInput(odd, room);
        QCOMPARE(rooms()->makeUniqueId("output_"), std::string("output_5"));

        // Identifiers of every room count.
        auto *other = new Room("Other", "misc");
        rooms()->addRoom(other);
        Params far = attrs({{"id", "output_5"}});
        rooms()->createOutput(far, other);
        // The output in the second room takes 5 and the registry still holds 6, so the search goes
        // on to 7.
        QCOMPARE(rooms()->makeUniqueId("output_"), std::string("output_7"));
    }

    // A camera gets one identifier per side, and its own id joins them as iid, "_", oid. The input
    // made first shifts only the input numbering, so the two numbers differ and a mix-up between
    // them would show.
    void camera()
    {
        Params first;
        rooms()->createInput(first, room); // input_0
        Params p;
        IOBase *cam = rooms()->createCamera(p, room);
        QCOMPARE(p.get("name"), std::string("Camera"));
        QCOMPARE(p.get("type"), std::string("axis"));
        QCOMPARE(p.get("oid"), std::string("output_0"));
        QCOMPARE(p.get("iid"), std::string("input_1"));
        QCOMPARE(p.get("id"), std::string("input_1_output_0"));
        QCOMPARE(cam->guiType, std::string("camera"));
        QCOMPARE(cam->kind, 3);
        QVERIFY(room->hasInput(cam) && room->hasOutput(cam));
        // The camera is found by its iid as an input and by its oid as an output, though its id is
        // neither of them.
        QVERIFY(rooms()->findInput("input_1") == cam);
        QVERIFY(rooms()->findOutput("output_0") == cam);
        // A second camera takes the next pair.
        Params q;
        rooms()->createCamera(q, room);
        QCOMPARE(q.get("id"), std::string("input_2_output_1"));
    }

    // Audio gets the oid and iid pair as a camera does, but no joined id, so it has to be looked
    // up by one of the two.
    void audio()
    {
        Params p;
        IOBase *audio = rooms()->createAudio(p, room);
        QCOMPARE(p.get("name"), std::string("Lecteur Audio"));
        QCOMPARE(p.get("type"), std::string("slim"));
        QCOMPARE(p.get("oid"), std::string("output_0"));
        QCOMPARE(p.get("iid"), std::string("input_0"));
        QVERIFY(!audio->params().exists("id"));
        QCOMPARE(audio->guiType, std::string("audio"));
        QCOMPARE(room->outputs, (std::vector<IOBase *>{audio}));
        QCOMPARE(room->inputs, (std::vector<IOBase *>{audio}));
    }

    // The type attribute does not choose the input table, the model does. "Marantz" stays as the
    // type while the missing model becomes "pioneer", which gives 21 entries and not the 25 of
    // marantz.
    void avReceiver()
    {
        Params p = attrs({{"type", "Marantz"}});
        IOBase *avr = rooms()->createAVReceiver(p, room);
        QCOMPARE(typeOf(avr), std::string("Marantz"));
        QCOMPARE(avr->guiType, std::string("avreceiver"));
        QCOMPARE(avr->kind, 3);
        QCOMPARE(p.get("name"), std::string("A/V Receiver"));
        QCOMPARE(p.get("model"), std::string("pioneer"));
        QCOMPARE(p.get("host"), std::string("192.168.1.10"));
        QCOMPARE(p.get("id"), std::string("avr_0"));
        // The table is already filled when createAVReceiver returns; the test makes no call of its
        // own for it.
        QCOMPARE(avr->avReceiverInputs.size(), std::size_t(21));
        QVERIFY(room->hasInput(avr) && room->hasOutput(avr));

        Params y = attrs({{"model", "yamaha"}});
        IOBase *yamaha = rooms()->createAVReceiver(y, room);
        QCOMPARE(y.get("id"), std::string("avr_1"));
        QCOMPARE(yamaha->avReceiverInputs.size(), std::size_t(26));
        // The model is matched with its case, so "Yamaha" finds no table. The IO is still created,
        // only with an empty map.
        Params none = attrs({{"model", "Yamaha"}});
        QVERIFY(rooms()->createAVReceiver(none, room)->avReceiverInputs.empty());
    }

    void device()
    {
        Params p = attrs({{"type", "thermostat"}});
        Device *d = rooms()->createDevice(p, room);
        QCOMPARE(p.get("id"), std::string("device_0"));
        // The given type and the new id. Unlike the other create methods tested here, createDevice
        // adds no name.
        QCOMPARE(p.size(), 2); // no other default
        QCOMPARE(d->guiType, std::string("thermostat"));
        QCOMPARE(room->inputs, (std::vector<IOBase *>{d}));
        QCOMPARE(room->outputs, (std::vector<IOBase *>{d}));
        QVERIFY(rooms()->findDevice("device_0") == d);
        // Even without a type, a device gets the next free identifier.
        Params q;
        rooms()->createDevice(q, room);
        QCOMPARE(q.get("id"), std::string("device_1"));
    }

    // addRoom does not merge or refuse a room with the same name and type. Both are kept, and
    // findRoom returns the one added first.
    void addRoomKeepsDuplicates()
    {
        auto *again = new Room("Salon", "salon");
        rooms()->addRoom(again);
        QCOMPARE(rooms()->roomCount(), 2);
        QVERIFY(rooms()->findRoom("Salon", "salon") == room);
    }
};

QTEST_GUILESS_MAIN(TestIOCreate)
#include "tst_iocreate.moc"

/*
 * Checks how the heating and cooling program of a climate device is named, read, written and cut
 * down. The program's IOs hang on the device through links whose role is the program key, while
 * the numbers of levels are device parameters. In calls that take a mode, 0 is heating and 1 is
 * cooling. init() rebuilds one small project before each test, so a test may change links,
 * parameters and rules freely. The tests go from plain key strings through lookup and value
 * parsing to applyClimateLevelCounts(), which deletes IOs and the links and rules that depend on
 * them.
 */
#include "ioproperties/core/climateprogram.h"
#include "common/testproject.h"

#include <QtTest>

using namespace TestProject;

class TestClimateProgram : public QObject
{
    Q_OBJECT

private:
    // A thermostat with heating level 1 and 2, their setpoints, the default and a
    // sensor linked under a role outside the program.
    Havrel::Device *climate = nullptr;
    // These pointers are set anew by init() and belong to the project of the current test only.
    Havrel::IOBase *range1 = nullptr;
    Havrel::IOBase *setpoint1 = nullptr;
    Havrel::IOBase *range2 = nullptr;
    Havrel::IOBase *setpoint2 = nullptr;
    Havrel::IOBase *heatDefault = nullptr;
    Havrel::IOBase *sensor = nullptr;

private slots:
    // Qt Test calls this before each test function and each data row, so every row starts from the
    // same six links and one parameter.
    void init()
    {
        clear();
        Havrel::Room *living = room("Living", "salon");
        // The capital T is deliberate input: the implementation name is matched without regard to
        // case, as climateIO() checks.
        climate = device(living, "climate", "device_0", "Living", {{"impl", "Thermostat"}});
        // member() attaches the new IO to the device under the given role and hands the IO back.
        range1 = member(climate, io(living, "InPlageHoraire", "input_1", "Range one"), "heat_level1");
        setpoint1 = member(climate, io(living, "InternalInt", "intern_1", "Setpoint one"), "heat_level1_setpoint");
        range2 = member(climate, io(living, "InPlageHoraire", "input_2", "Range two"), "heat_level2");
        setpoint2 = member(climate, io(living, "InternalInt", "intern_2", "Setpoint two"), "heat_level2_setpoint");
        heatDefault = member(climate, io(living, "InternalInt", "intern_3", "Default"), "heat_default");
        // The role target_temp is not a program key, so this member must survive every change of
        // the level counts.
        sensor = member(climate, io(living, "WebInputTemp", "input_9", "Sensor"), "target_temp");
        // Only the heating count is stored; levelCountWrites() relies on cool_levels being absent.
        climate->deviceParams.push_back({"heat_levels", "2"});
    }

    // init() clears before a test, not after, so the last test's project has to be removed here.
    void cleanupTestCase() { clear(); }

    // Level numbers start at 1 and are written without padding, and the setpoint key is the level
    // key with a suffix.
    void keyBuilders()
    {
        QCOMPARE(climateLevelKey(0, 3), std::string("heat_level3"));
        QCOMPARE(climateLevelKey(1, 10), std::string("cool_level10"));
        QCOMPARE(climateLevelSetpointKey(1, 2), std::string("cool_level2_setpoint"));
        QCOMPARE(climateDefaultKey(0), std::string("heat_default"));
        QCOMPARE(climateDefaultKey(1), std::string("cool_default"));
    }

    // Level numbers run from 1 to 10, and matching is exact and case-sensitive.
    void programKeys_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("isKey");
        QTest::newRow("level") << "heat_level1" << true;
        QTest::newRow("level 10 setpoint") << "cool_level10_setpoint" << true;
        QTest::newRow("default") << "cool_default" << true;
        QTest::newRow("cool off") << "cool_default_off" << true;
        QTest::newRow("enabled") << "program_enabled" << true;
        QTest::newRow("level 0") << "heat_level0" << false;
        QTest::newRow("level 11") << "heat_level11" << false;
        // 01 would read as 1, but climateLevelKey(0, 1) builds heat_level1, so each level has one
        // accepted spelling.
        QTest::newRow("leading zero") << "heat_level01" << false;
        // Only cooling has an off default.
        QTest::newRow("heat off") << "heat_default_off" << false;
        QTest::newRow("capital") << "Heat_level1" << false;
        // heat_levels names the count stored on the device, not the role of a linked IO.
        QTest::newRow("parameter name") << "heat_levels" << false;
        QTest::newRow("empty") << "" << false;
    }

    void programKeys()
    {
        QFETCH(QString, role);
        QFETCH(bool, isKey);
        QCOMPARE(ClimateProgram::isProgramParam(role.toStdString()), isKey);
    }

    // Parameter names and link roles are separate sets apart from cool_default_off, which is
    // accepted as both; heat_level1 is a role only.
    void parameterNames()
    {
        for (const char *name : {"heat_levels", "cool_levels", "heat_default_setpoint", "cool_default_setpoint",
                                 "cool_default_off", "program_min_gap"})
            QVERIFY2(isClimateProgramParamKey(name), name);
        QVERIFY(!isClimateProgramParamKey("heat_level1"));
        QVERIFY(!isClimateProgramParamKey("Heat_levels"));
    }

    // A key outside the program comes back as it is, so the caller always has some text to show.
    // Level 11 is beyond the limit of 10 and counts as such a key.
    void labels_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("label");
        QTest::newRow("heat level") << "heat_level3" << "Heating level 3";
        QTest::newRow("cool level 10 setpoint") << "cool_level10_setpoint" << "Cooling level 10 setpoint";
        QTest::newRow("heat setpoint") << "heat_level1_setpoint" << "Heating level 1 setpoint";
        QTest::newRow("cool level") << "cool_level7" << "Cooling level 7";
        QTest::newRow("heat default") << "heat_default" << "Heating default setpoint";
        QTest::newRow("cool default") << "cool_default" << "Cooling default setpoint";
        QTest::newRow("cool off") << "cool_default_off" << "Cooling off by default";
        QTest::newRow("enabled") << "program_enabled" << "Program enabled";
        QTest::newRow("other key unchanged") << "target_temp" << "target_temp";
        QTest::newRow("level 11 unchanged") << "heat_level11" << "heat_level11";
    }

    void labels()
    {
        QFETCH(QString, key);
        QFETCH(QString, label);
        QCOMPARE(climateProgramParamLabel(key.toStdString()), label);
    }

    void climateIO()
    {
        QVERIFY(isClimateIO(climate));
        QVERIFY(!isClimateIO(nullptr));
        // The sensor is a member of the climate but not a climate itself.
        QVERIFY(!isClimateIO(sensor));
        climate->setParam("impl", "PROXY");
        QVERIFY(isClimateIO(climate));
        // An implementation that is not accepted makes the device no climate for the program,
        // although its links are intact.
        climate->setParam("impl", "esphome");
        QVERIFY(!isClimateIO(climate));
        // The implementation is made valid again, so that the refusal below comes from the type
        // alone, which is compared with its case.
        climate->setParam("impl", "thermostat");
        climate->setParam("type", "Climate");
        QVERIFY(!isClimateIO(climate));
    }

    // Blanks around the number are ignored, anything that is not a whole number reads as 0, and
    // the result is held between 0 and 10.
    void levelCounts_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("count");
        QTest::newRow("blanks") << " 4 " << 4;
        QTest::newRow("fraction") << "4.5" << 0;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("negative") << "-3" << 0;
        QTest::newRow("above ten") << "15" << 10;
        // This fails to parse and gives 0, while 15 parses and is lowered to 10.
        QTest::newRow("out of int range") << "99999999999" << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void levelCounts()
    {
        QFETCH(QString, stored);
        QFETCH(int, count);
        // init() stores no cool_levels, so this also covers adding the parameter.
        setDeviceParamValue(climate, "cool_levels", stored.toStdString());
        QCOMPARE(climateLevelCount(climate, 1), count);
    }

    void levelCountWrites()
    {
        QCOMPARE(climateLevelCount(climate, 1), 0); // missing
        // Writing clamps as reading does: -2 is stored as 0, and 12 below as 10.
        setClimateLevelCount(climate, 1, -2);
        // The fallback "x" would show up here if nothing had been stored.
        QCOMPARE(deviceParamValue(climate, "cool_levels", "x"), std::string("0"));
        setClimateLevelCount(climate, 0, 12);
        QCOMPARE(deviceParamValue(climate, "heat_levels", "x"), std::string("10"));
        // The first entry is overwritten, none is added.
        int count = 0;
        for (const auto &param : climate->deviceParams)
            count += param.name == "heat_levels";
        QCOMPARE(count, 1);
    }

    void programIOLookup()
    {
        QCOMPARE(climateProgramIO(climate, "heat_level2"), range2);
        QCOMPARE(climateProgramIO(climate, "cool_level1"), static_cast<Havrel::IOBase *>(nullptr));
        // Two links with the same key: the first that names an existing member wins.
        climate->links.insert(climate->links.begin(), Havrel::DeviceLink{"heat_default", "nobody", ""});
        // For heat_default the links now name nobody, intern_3 and intern_1 in that order. The
        // first is no member and is passed over, intern_3 is heatDefault, and intern_1 comes too
        // late.
        climate->links.push_back(Havrel::DeviceLink{"heat_default", "intern_1", ""});
        QCOMPARE(climateProgramIO(climate, "heat_default"), heatDefault);
        // An id that belongs to no member gives nothing, even when a room holds it.
        Havrel::IOBase *stranger = io(Havrel::RoomList::instance()->getRoom(0), "InternalInt", "intern_50", "Stranger");
        // intern_50 is in the room but was never attached to the climate, and the lookup searches
        // the members only.
        climate->links.push_back(Havrel::DeviceLink{"cool_default", "intern_50", ""});
        QVERIFY(stranger);
        QCOMPARE(climateProgramIO(climate, "cool_default"), static_cast<Havrel::IOBase *>(nullptr));
    }

    void keysAndNames()
    {
        // The reverse of climateProgramIO(): from an IO to the role under which its climate links
        // it.
        QCOMPARE(climateProgramKeyOf(setpoint1), std::string("heat_level1_setpoint"));
        QVERIFY(belongsToClimateProgram(range1));
        // Linked under another role: outside the program, shown by its own name.
        QCOMPARE(climateProgramKeyOf(sensor), std::string());
        QVERIFY(isOutsideClimateProgram(sensor));
        QCOMPARE(climateProgramIOName(sensor), QStringLiteral("Sensor"));
        // The range IO gets "active" after the level's label, which tells it apart from the
        // setpoint of the same level.
        QCOMPARE(climateProgramIOName(range2), QStringLiteral("Living \u203A Heating level 2 active"));
        QCOMPARE(climateProgramIOName(setpoint2), QStringLiteral("Living \u203A Heating level 2 setpoint"));
        QCOMPARE(climateProgramIOName(heatDefault), QStringLiteral("Living \u203A Heating default setpoint"));
        QCOMPARE(climateProgramKeyOf(nullptr), std::string());

        // The owner must be an editable climate, whatever its links.
        climate->setParam("impl", "esphome");
        // With an implementation that is not accepted the key is empty, so the IO falls back to
        // its own name.
        QCOMPARE(climateProgramKeyOf(range1), std::string());
        QCOMPARE(climateProgramIOName(range1), QStringLiteral("Range one"));
    }

    void values()
    {
        // Only the exact lower-case word counts as a boolean; other text gives the caller's
        // default.
        heatDefault->setParam("value", "true");
        QVERIFY(valueParamBool(heatDefault, false));
        heatDefault->setParam("value", "TRUE");
        // TRUE is read with both defaults, because one alone could not tell a parsed value from
        // the fallback.
        QVERIFY(!valueParamBool(heatDefault, false));
        QVERIFY(valueParamBool(heatDefault, true));
        setValueParamBool(heatDefault, false);
        QCOMPARE(heatDefault->param("value"), std::string("false"));

        heatDefault->setParam("value", " 19.5 ");
        QCOMPARE(valueParamDouble(heatDefault, 0), 19.5);
        // A decimal comma is not accepted, so the default 7 is returned and not 19.
        heatDefault->setParam("value", "19,5");
        QCOMPARE(valueParamDouble(heatDefault, 7), 7.0);
        // Values are rounded to six decimals: 21.123456789 becomes 21.123457.
        setValueParamDouble(heatDefault, 21.123456789);
        QCOMPARE(heatDefault->param("value"), std::string("21.123457")); // fixed notation, no digit lost
        // Six significant digits would turn this into 1.23457e+06; fixed notation keeps the half.
        setValueParamDouble(heatDefault, 1234567.5);
        QCOMPARE(heatDefault->param("value"), std::string("1234567.5"));
        // Trailing zeros are dropped together with the decimal point.
        setValueParamDouble(heatDefault, 20);
        QCOMPARE(heatDefault->param("value"), std::string("20"));
    }

    void keysBeyond()
    {
        // With all ten levels in both modes, no key is left over.
        QVERIFY(programKeysBeyond(10, 10).empty());

        const std::vector<std::string> all = programKeysBeyond(0, 0);
        // Two modes of ten levels with two keys each make 40; the two defaults, cool_default_off
        // and program_enabled make 44.
        QCOMPARE(all.size(), size_t(44));
        QCOMPARE(all.front(), std::string("heat_level1"));
        QCOMPARE(all[1], std::string("heat_level1_setpoint"));
        // Ten heating pairs fill 0 to 19, the heating default is 20, the cooling pairs fill 21 to
        // 40 and cool_default is 41, which puts cool_default_off at 42.
        QCOMPARE(all[20], std::string("heat_default"));
        QCOMPARE(all[42], std::string("cool_default_off"));
        QCOMPARE(all.back(), std::string("program_enabled"));

        const std::vector<std::string> three = programKeysBeyond(3, 0);
        QCOMPARE(three.front(), std::string("heat_level4"));
        // Heating levels 4 to 10 give 7 x 2 = 14 keys, cooling gives all 20, and its default and
        // off keys add 2. heat_default and program_enabled stay because heating still has levels.
        QCOMPARE(three.size(), size_t(14 + 20 + 2));
        QCOMPARE(three.back(), std::string("cool_default_off"));

        // The opposite case: a mode without levels loses its default, while program_enabled goes
        // only when neither mode has any.
        const std::vector<std::string> coolOnly = programKeysBeyond(0, 5);
        auto has = [&coolOnly](const char *key) {
            return std::find(coolOnly.begin(), coolOnly.end(), std::string(key)) != coolOnly.end();
        };
        QVERIFY(has("heat_default"));
        QVERIFY(!has("program_enabled"));
        QVERIFY(!has("cool_default_off"));
        QVERIFY(has("cool_level6_setpoint"));
        QVERIFY(!has("cool_level5"));
        // Out-of-range counts are clamped.
        QCOMPARE(programKeysBeyond(-4, 99), programKeysBeyond(0, 10));
    }

    void applyCounts()
    {
        // The default and level 2 setpoint both under one more key: deleted once.
        climate->links.push_back(Havrel::DeviceLink{"heat_level3", "intern_2", ""});
        // This rule depends on an IO that will be deleted and must go with it; the other one uses
        // level 1 and must stay.
        Havrel::Rule *usesRange2 = rule("Range two rule", "Test");
        standardCondition(usesRange2, range2);
        Havrel::Rule *other = rule("Other", "Test");
        standardCondition(other, range1);

        // This call only lists, following the links in key order, so an IO linked twice appears
        // twice. It must come before the counts are applied, while the links still exist.
        const std::vector<Havrel::IOBase *> beyond = programIOsBeyond(climate, 1, 0);
        // Level 2, its setpoint, and level 3 naming that setpoint again; the
        // default stays while heating has levels.
        QCOMPARE(beyond, (std::vector<Havrel::IOBase *>{range2, setpoint2, setpoint2}));
        // The returned pointers refer to deleted IOs: they may be compared, as here, but not
        // followed.
        const std::vector<Havrel::IOBase *> gone = applyClimateLevelCounts(climate, 1, 0);
        // Each deleted IO once.
        QCOMPARE(gone, (std::vector<Havrel::IOBase *>{range2, setpoint2}));

        // Of six members, range2 and setpoint2 are gone.
        QCOMPARE(climate->members.size(), size_t(4));
        QVERIFY(climate->hasMember(range1));
        QVERIFY(climate->hasMember(heatDefault));
        QVERIFY(climate->hasMember(sensor));
        QCOMPARE(Havrel::RuleList::instance()->count(), 1);
        QCOMPARE(Havrel::RuleList::instance()->get(0), other);
        std::vector<std::string> roles;
        for (const auto &link : climate->links)
            roles.push_back(link.role);
        // Three of the seven links are removed, heat_level3 among them since its IO no longer
        // exists, and the rest keep their order.
        QCOMPARE(roles, (std::vector<std::string>{"heat_level1", "heat_level1_setpoint", "heat_default",
                                                  "target_temp"}));
        QCOMPARE(deviceParamValue(climate, "heat_levels", ""), std::string("1"));
        // The count is written even though cool_levels was not stored before.
        QCOMPARE(deviceParamValue(climate, "cool_levels", ""), std::string("0"));
    }

    void failedDeletionKeepsLink()
    {
        // A program IO that no room holds cannot be deleted: its link stays and it
        // is not reported as removed.
        Params params;
        params.add("type", "InPlageHoraire");
        params.add("id", "input_77");
        // Built directly and not through io(), so the IO becomes a member of the device without
        // being in a room.
        auto *orphan = new Havrel::IOBase(params, "time_range", 0, Havrel::IOBase::InputKind, "");
        member(climate, orphan, "heat_level3");
        // Dropping the count of 2 from init() makes the 3 below the only heat_levels entry, so
        // level 3 is part of the program before the cut.
        climate->deviceParams.clear();
        climate->deviceParams.push_back({"heat_levels", "3"});
        const std::vector<Havrel::IOBase *> gone = applyClimateLevelCounts(climate, 1, 0);
        // One IO that cannot be deleted does not stop the others from being removed.
        QCOMPARE(gone, (std::vector<Havrel::IOBase *>{range2, setpoint2}));
        bool kept = false;
        for (const auto &link : climate->links)
            kept = kept || (link.role == "heat_level3" && link.io == "input_77");
        QVERIFY(kept);
        // The device must let go of the IO before it is deleted, or it would keep a dangling
        // pointer when the project is next cleared.
        climate->removeItem(orphan);
        delete orphan;
    }

    void modes()
    {
        // An implementation the catalogue does not document offers both modes.
        climate->setParam("impl", "proxy_unknown");
        QVERIFY(climateOffersMode(climate, 0));
        QVERIFY(climateOffersMode(climate, 1));
        // Without a device there is nothing to restrict the mode, so it is offered.
        QVERIFY(climateOffersMode(nullptr, 0));
        // A documented thermostat whose modes parameter lists heating only.
        climate->setParam("impl", "thermostat");
        // The parameter lists no cooling, which is what takes mode 1 away below.
        climate->deviceParams.push_back({"modes", "off,heat"});
        QVERIFY(climateOffersMode(climate, 0));
        QVERIFY(!climateOffersMode(climate, 1));
    }
};

// These tests use no widgets, so a core application is enough and no display is needed.
QTEST_GUILESS_MAIN(TestClimateProgram)
#include "tst_climateprogram.moc"

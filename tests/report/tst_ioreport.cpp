// How one IO becomes the rows of the reports, and how the I/O list orders them.

#include "model/iobase.h"
#include "model/params.h"
#include "model/room.h"
#include "report/ioreport.h"

#include <QtTest>

#include <memory>

namespace {

using Attributes = QList<QPair<QString, QString>>;

// An attribute given with an empty value is still added to the params, which differs from leaving
// it out: shutterRows gets a third row from an empty var_save. The IO's type travels as an
// ordinary "type" attribute, so each caller must supply it.
std::unique_ptr<Havrel::IOBase> makeIo(const QString &gui, const Attributes &attributes)
{
    Params params;
    for (const auto &attribute : attributes)
        params.add(attribute.first.toStdString(), attribute.second.toStdString());
    return std::make_unique<Havrel::IOBase>(params, gui.toStdString(), 0, Havrel::IOBase::InputKind, "");
}

// The reports carry icons as HTML text, so the tests compare this markup and load no picture.
QString img(const char *path)
{
    return QStringLiteral("<img src=\"%1\" />").arg(QLatin1String(path));
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data runs first and fills the table
// for the slot of the same name, which then runs once per row.
class TestIoReport : public QObject
{
    Q_OBJECT

private slots:
    void classification_data()
    {
        // Column names and types must match the QFETCH lines of classification(), because the
        // values are looked up by name at run time.
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("bus");
        QTest::addColumn<QString>("busName");
        QTest::newRow("current controller name") << "WagoInputSwitch" << 10 << "Wago";
        QTest::newRow("legacy alias") << "WIDigital" << 10 << "Wago";
        QTest::newRow("short name is its own") << "WIDigitalBP" << 10 << "Wago";
        // Type names are matched by case: one small letter is enough to lose the Wago bus and land
        // on 99.
        QTest::newRow("wrong case") << "Wagoinputswitch" << 99 << "Others / unclassified";
        QTest::newRow("hue") << "HueOutputLightRGB" << 70 << "Philips Hue";
        QTest::newRow("one-wire") << "OWTemp" << 96 << "1-Wire";
        QTest::newRow("internal") << "InternalBool" << 99 << "Others / unclassified";
        QTest::newRow("scenario") << "Scenario" << 99 << "Others / unclassified";
        QTest::newRow("mqtt") << "MqttOutputShutter" << 40 << "MQTT";
        QTest::newRow("dmx") << "OLAOutputLightRGB" << 80 << "OLA / DMX";
    }
    void classification()
    {
        QFETCH(QString, type);
        QFETCH(int, bus);
        QFETCH(QString, busName);
        // Classification takes two steps: a current or old type name becomes the legacy name, and
        // that name gives the bus code. Names that are already legacy, such as WIDigitalBP, must
        // survive the first step.
        const int found = IoReport::busOfType(IoReport::legacyTypeName(type));
        QCOMPARE(found, bus);
        // The title is looked up from the code just computed, so the row checks the whole path
        // from type to title.
        QCOMPARE(IoReport::busName(found), busName);
    }

    void otherBusCodesAreUnclassified()
    {
        // 11 and 97 sit right beside the real codes 10 and 96, which shows that codes are matched
        // exactly and not by range.
        for (int code : {0, 11, 97, 99})
            QCOMPARE(IoReport::busName(code), QStringLiteral("Others / unclassified"));
    }

    void categories_data()
    {
        QTest::addColumn<QString>("gui");
        QTest::addColumn<bool>("asInput");
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("icon");
        QTest::newRow("temp") << "temp" << true << 130 << "Temperature inputs" << img(":/img/temp.png");
        // The same gui type can be listed on either side: the title and icon stay, while the order
        // moves from 190 among inputs to 290 among outputs.
        QTest::newRow("var_bool in") << "var_bool" << true << 190 << "Internal booleans"
                                     << img(":/img/icon_bool_on.png");
        QTest::newRow("var_bool out") << "var_bool" << false << 290 << "Internal booleans"
                                      << img(":/img/icon_bool_on.png");
        // remote_ui has a title of its own but shares order 290 with var_bool, so the order alone
        // does not tell these categories apart.
        QTest::newRow("remote_ui") << "remote_ui" << false << 290 << "Remote UI" << img(":/img/icon_tor_on.png");
        QTest::newRow("unknown") << "unknown" << true << 190 << "Other (unknown)" << img(":/img/icon_tor_on.png");
        // Gui types are case-sensitive too. An unmatched one is quoted in the title as it was
        // written, which keeps it findable in the report.
        QTest::newRow("capital") << "Switch" << true << 190 << "Other (Switch)" << img(":/img/icon_tor_on.png");
        // With no gui type to quote, the title names the direction instead, so the same empty
        // value reads differently as input and as output.
        QTest::newRow("empty in") << "" << true << 190 << "Other inputs" << img(":/img/icon_tor_on.png");
        QTest::newRow("empty out") << "" << false << 290 << "Other outputs" << img(":/img/icon_tor_on.png");
        QTest::newRow("shutter") << "shutter_smart" << false << 240 << "Shutters" << img(":/img/icon_shutter.png");
    }
    void categories()
    {
        QFETCH(QString, gui);
        QFETCH(bool, asInput);
        QFETCH(int, order);
        QFETCH(QString, title);
        QFETCH(QString, icon);
        QCOMPARE(IoReport::categoryOrder(gui, asInput), order);
        QCOMPARE(IoReport::categoryTitle(gui, asInput), title);
        QCOMPARE(IoReport::typeIcon(gui), icon);
    }

    void hostKeys_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("key");
        QTest::newRow("address") << "192.168.1.10" << "0192168001010";
        // What is not four numbers from 0 to 255 counts as a name: "1" and the lower-cased text.
        // The leading digit sorts names after all addresses.
        QTest::newRow("three parts") << "10.0.1" << "110.0.1";
        QTest::newRow("part above 255") << "192.168.1.300" << "1192.168.1.300";
        QTest::newRow("empty part") << "10..0.1" << "110..0.1";
        QTest::newRow("name") << "PLC.Local" << "1plc.local";
        // An unset host yields the bare "1", which sorts after the addresses and before the named
        // hosts.
        QTest::newRow("empty") << "" << "1";
    }
    void hostKeys()
    {
        QFETCH(QString, host);
        QFETCH(QString, key);
        QCOMPARE(IoReport::hostSortKey(host), key);
    }

    void controllerInput()
    {
        auto io = makeIo("switch3", {{"type", "WagoInputSwitchTriple"}, {"var", "12"}, {"host", "10.0.0.5"},
                                     {"name", "Hall"}});
        const QList<IoReportEntry> entries = IoReport::entriesForIo(io.get(), true);
        // The size is checked first because QCOMPARE leaves the test on failure, and first() must
        // not be called on an empty list.
        QCOMPARE(entries.size(), 1);
        const IoReportEntry &e = entries.first();
        QCOMPARE(e.bus, 10);
        // The key joins the bus in three digits, the host's sort key and the port. No port was
        // given here, so it ends with a bare separator.
        QCOMPARE(e.busKey, QStringLiteral("010|0010000000005|"));
        QCOMPARE(e.busTitle, QStringLiteral("Wago 10.0.0.5"));
        // The group key starts with the category order in four digits, so 100 gives "0100" and
        // groups sort correctly as text. What follows the bar is empty for this category.
        QCOMPARE(e.groupKey, QStringLiteral("0100|"));
        QCOMPARE(e.categoryTitle, QStringLiteral("Digital inputs"));
        QCOMPARE(e.icon, img(":/img/icon_inter.png"));
        QCOMPARE(e.detail, QStringLiteral("12"));
        QCOMPARE(e.kind, QStringLiteral("Triple click"));
        QCOMPARE(e.addressNumber, 12);
        QVERIFY(!e.isOther);
        QCOMPARE(e.flags, QString());
    }

    void controllerTitles_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("key");
        // Port 502 is left out of the title but stays in the key, so controllers on one host with
        // ports 502 and 503 still form separate groups.
        QTest::newRow("port 502") << "10.0.0.5" << "502" << "Wago 10.0.0.5" << "010|0010000000005|502";
        QTest::newRow("port 503") << "10.0.0.5" << "503" << "Wago 10.0.0.5:503" << "010|0010000000005|503";
        QTest::newRow("no host") << "" << "" << "Wago (host not set)" << "010|1|";
        // The title is HTML and has its host escaped, while the key is used for ordering and keeps
        // the raw text.
        QTest::newRow("escaped host") << "x<y" << "" << "Wago x&lt;y" << "010|1x<y|";
    }
    void controllerTitles()
    {
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(QString, title);
        QFETCH(QString, key);
        auto io = makeIo("switch", {{"type", "WagoInputSwitch"}, {"var", "1"}, {"host", host}, {"port", port}});
        // The entry is copied because the list is a temporary: a reference to its first element
        // would dangle after this statement.
        const IoReportEntry e = IoReport::entriesForIo(io.get(), true).first();
        QCOMPARE(e.busTitle, title);
        QCOMPARE(e.busKey, key);
    }

    void knxAndDisabled()
    {
        auto io = makeIo("switch", {{"type", "WagoInputSwitch"}, {"var", "3"}, {"knx", "true"}, {"enabled", "false"}});
        const IoReportEntry e = IoReport::entriesForIo(io.get(), true).first();
        // KNX moves the digital input from group 0100 to 0110, a separate category right after the
        // plain one.
        QCOMPARE(e.groupKey, QStringLiteral("0110|"));
        QCOMPARE(e.categoryTitle, QStringLiteral("KNX digital inputs"));
        QCOMPARE(e.flags, QStringLiteral("disabled, KNX"));
        // No var is given here, and the IO must still produce a row for first() to return.
        auto knxOnly = makeIo("light", {{"type", "WagoOutputLight"}, {"knx", "true"}, {"gtype", "light"}});
        const IoReportEntry out = IoReport::entriesForIo(knxOnly.get(), false).first();
        QCOMPARE(out.flags, QStringLiteral("KNX"));
        QCOMPARE(out.groupKey, QStringLiteral("0210|"));
        QCOMPARE(out.icon, img(":/img/icon_light_on.png"));
    }

    // A shutter takes one row per output, in the fixed order up, down, position save.
    void shutterRows()
    {
        auto two = makeIo("shutter", {{"type", "WagoOutputShutter"}, {"var_up", "4"}, {"var_down", "5"}});
        const QList<IoReportEntry> rows = IoReport::entriesForIo(two.get(), false);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).kind, QStringLiteral("Shutter (up)"));
        QCOMPARE(rows.at(1).kind, QStringLiteral("Shutter (down)"));
        QCOMPARE(rows.at(1).addressNumber, 5);

        // The third row depends on var_save being present, not on its having a value. Its detail
        // is then empty and its address number 0.
        auto three = makeIo("shutter", {{"type", "WagoOutputShutter"}, {"var_up", "4"}, {"var_down", "5"},
                                        {"var_save", ""}});
        const QList<IoReportEntry> saved = IoReport::entriesForIo(three.get(), false);
        QCOMPARE(saved.size(), 3);
        QCOMPARE(saved.at(2).kind, QStringLiteral("Shutter (position save)"));
        QCOMPARE(saved.at(2).detail, QString());
        QCOMPARE(saved.at(2).addressNumber, 0);
    }

    void daliRgb()
    {
        auto io = makeIo("light_rgb", {{"type", "WagoOutputDimmerRGB"}, {"name", "Strip"}, {"rline", ""},
                                       {"line", "2"}, {"rgroup", "true"}, {"raddress", "7"}, {"gline", "1"},
                                       {"gaddress", "8"}, {"bline", "0"}, {"baddress", "9"}});
        const QList<IoReportEntry> rows = IoReport::entriesForIo(io.get(), false);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).groupKey, QStringLiteral("0321|2g"));
        QCOMPARE(rows.at(0).categoryTitle, QStringLiteral("DALI line 2 (groups)"));
        QCOMPARE(rows.at(0).kind, QStringLiteral("Group"));
        QCOMPARE(rows.at(0).name, QStringLiteral("Strip (Red)"));
        QCOMPARE(rows.at(1).groupKey, QStringLiteral("0310|1"));
        QCOMPARE(rows.at(1).categoryTitle, QStringLiteral("DALI line 1"));
        QCOMPARE(rows.at(1).name, QStringLiteral("Strip (Green)"));
        // A line of 0 falls back to line 1.
        QCOMPARE(rows.at(2).groupKey, QStringLiteral("0310|1"));
        // No bgroup was given, so blue counts as a single address and has no kind.
        QCOMPARE(rows.at(2).kind, QString());
    }

    void daliLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("number");
        QTest::newRow("zero") << "0" << 1;
        QTest::newRow("negative") << "-3" << 1;
        QTest::newRow("word") << "two" << 1;
        // The attribute is present here with an empty value, since daliLines() adds it in each
        // case.
        QTest::newRow("absent") << "" << 1;
        QTest::newRow("three") << "3" << 3;
        QTest::newRow("too large") << "99999999999" << 1;
    }
    void daliLines()
    {
        QFETCH(QString, line);
        QFETCH(int, number);
        auto io = makeIo("light_dimmer", {{"type", "WagoOutputDimmer"}, {"line", line}});
        QCOMPARE(IoReport::daliLine(io.get(), "line"), number);
    }

    // A neon light is driven through two outputs, so one IO gives a relay row and then an analog
    // row.
    void neon()
    {
        auto io = makeIo("light_dimmer", {{"type", "WONeon"}, {"var_relay", "2"}, {"var", "6"}});
        const QList<IoReportEntry> rows = IoReport::entriesForIo(io.get(), false);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).kind, QStringLiteral("Neon (relay output)"));
        QCOMPARE(rows.at(1).groupKey, QStringLiteral("0250|"));
        QCOMPARE(rows.at(1).kind, QStringLiteral("Neon (analog output)"));
    }

    void otherBuses_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("gui");
        QTest::addColumn<Attributes>("attributes");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("busTitle");
        QTest::addColumn<QString>("busKey");
        // The detail skips the empty topic_sub and uses topic_pub. The port goes into the key but
        // not the title, and the missing host becomes the "1" of an empty host key.
        QTest::newRow("mqtt pub") << "MqttOutputLight" << "light"
                                  << Attributes{{"topic_sub", ""}, {"topic_pub", "a/b"}, {"port", "1883"}}
                                  << "a/b" << "MQTT" << "040|1|1883";
        QTest::newRow("mqtt path") << "MqttInputSwitch" << "switch" << Attributes{{"path", "x"}, {"host", "broker"}}
                                   << "x" << "MQTT (broker)" << "040|1broker|";
        // A node without its sensor keeps the slash, so the gap shows; with neither set, as in the
        // next row, the detail is empty and not a lone "/".
        QTest::newRow("mysensors") << "MySensorsInputSwitch" << "switch" << Attributes{{"node_id", "4"}} << "4/"
                                   << "MySensors" << "030|1|";
        QTest::newRow("mysensors empty") << "MySensorsInputSwitch" << "switch" << Attributes{} << ""
                                         << "MySensors" << "030|1|";
        QTest::newRow("knx") << "KNXOutputLight" << "light" << Attributes{{"knx_group", "1/2/3"}} << "1/2/3"
                             << "KNX" << "020|1|";
        QTest::newRow("hue") << "HueOutputLightRGB" << "light_rgb"
                             << Attributes{{"id_hue", "5"}, {"host", "10.0.0.9"}} << "5"
                             << "Philips Hue (10.0.0.9)" << "070|0010000000009|";
        // For unclassified types the key is the bus code alone: the host "h" is ignored, so such
        // IOs share one group whatever their host. The empty address gives way to the url.
        QTest::newRow("internal") << "InternalBool" << "var_bool"
                                  << Attributes{{"address", ""}, {"url", "u"}, {"host", "h"}} << "u"
                                  << "Others / unclassified" << "099";
    }
    void otherBuses()
    {
        QFETCH(QString, type);
        QFETCH(QString, gui);
        QFETCH(Attributes, attributes);
        QFETCH(QString, detail);
        QFETCH(QString, busTitle);
        QFETCH(QString, busKey);
        Attributes all = attributes;
        // The type goes in front of a copy of the row's attributes, so the table can keep it in
        // its own column.
        all.prepend({QStringLiteral("type"), type});
        auto io = makeIo(gui, all);
        // Input types are listed as outputs here as well, since the detail and bus fields being
        // compared do not need the matching direction.
        const QList<IoReportEntry> rows = IoReport::entriesForIo(io.get(), false);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().detail, detail);
        QCOMPARE(rows.first().busTitle, busTitle);
        QCOMPARE(rows.first().busKey, busKey);
    }

    void internalOutputIsOther()
    {
        auto io = makeIo("var_bool", {{"type", "InternalBool"}, {"name", "A&B"}});
        const IoReportEntry e = IoReport::entriesForIo(io.get(), false).first();
        // The gui type after the bar separates the categories that share order 290.
        QCOMPARE(e.groupKey, QStringLiteral("0290|var_bool"));
        QCOMPARE(e.categoryTitle, QStringLiteral("Internal booleans"));
        QVERIFY(e.isOther);
        QCOMPARE(e.name, QStringLiteral("A&amp;B"));
    }

    void roomLabels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("label");
        // The type is dropped when it repeats the name, and the comparison ignores case.
        QTest::newRow("same type") << "Kitchen" << "kitchen" << "Kitchen";
        QTest::newRow("other type") << "Kitchen" << "ground floor" << "Kitchen (ground floor)";
        QTest::newRow("no type") << "Hall" << "" << "Hall";
        // Name and type are both escaped, and the brackets are added around the result.
        QTest::newRow("escaped") << "A<B" << "x&y" << "A&lt;B (x&amp;y)";
    }
    void roomLabels()
    {
        QFETCH(QString, name);
        QFETCH(QString, type);
        QFETCH(QString, label);
        Havrel::Room room(name.toStdString(), type.toStdString());
        QCOMPARE(IoReport::roomLabel(&room), label);
    }

    void rowOrder()
    {
        // Empty and non-numeric details sort as 0, then by name; numbers by value.
        QList<IoReportRow> rows = {
            {{}, "10", "ten", {}, {}, {}, 10}, {{}, "2", "two", {}, {}, {}, 2},
            {{}, "", "b empty", {}, {}, {}, 0}, {{}, "1/2/3", "a group", {}, {}, {}, 0},
        };
        // Compared as text, "10" would come before "2"; the address number in the last field
        // prevents that. "1/2/3" carries 0 and so ties with the empty detail, leaving the name to
        // decide.
        std::stable_sort(rows.begin(), rows.end(), IoReport::rowLessThan);
        QStringList names;
        for (const IoReportRow &row : rows)
            names << row.name;
        QCOMPARE(names, QStringList({"a group", "b empty", "two", "ten"}));
    }
};

// No display is needed, as the reports are checked as text. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestIoReport)
#include "tst_ioreport.moc"

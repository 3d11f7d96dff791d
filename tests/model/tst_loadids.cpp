// Identifiers drawn while io.xml is read for IOs that carry none: the same first
// free numbers as the create operations give one by one, without a walk per IO.

#include <QtTest>

#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

#include "model/idregistry.h"
#include "model/iobase.h"
#include "model/ioxml.h"
#include "model/projectxml.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "model/usernotice.h"
#include "xmltesthelpers.h"

using namespace Havrel;

namespace {

// One element of a generated room: its tag and attributes, members for devices.
struct Element
{
    // Written without the "havrel:" prefix, which elementXml puts in front; createOneByOne and
    // expectDuplicates choose the create operation by comparing this text.
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Element> members;
};

Params toParams(const Element &element)
{
    Params p;
    for (const auto &attribute : element.attributes)
        p.add(attribute.first, attribute.second);
    return p;
}

// Recurses once per nesting level and indents four spaces for each. Values go in as they are, with
// no XML escaping, so the project builders must keep to text without quotes, ampersands or angle
// brackets.
QByteArray elementXml(const Element &element, int depth)
{
    const QByteArray indent(depth * 4, ' ');
    QByteArray xml = indent + "<havrel:" + QByteArray::fromStdString(element.tag);
    for (const auto &attribute : element.attributes)
        xml += " " + QByteArray::fromStdString(attribute.first) + "=\"" + QByteArray::fromStdString(attribute.second) + "\"";
    if (element.members.empty())
        return xml + "/>\n";
    xml += ">\n";
    for (const Element &member : element.members)
        xml += elementXml(member, depth + 1);
    return xml + indent + "</havrel:" + QByteArray::fromStdString(element.tag) + ">\n";
}

QByteArray documentOf(const std::vector<std::vector<Element>> &rooms)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<havrel:ioconfig xmlns:havrel=\""
        + projectNamespaceUri.toUtf8() + "\">\n    <havrel:home>\n";
    int n = 0;
    for (const auto &room : rooms) {
        xml += "        <havrel:room name=\"Room " + QByteArray::number(n++) + "\" type=\"salon\">\n";
        for (const Element &element : room)
            xml += elementXml(element, 3);
        xml += "        </havrel:room>\n";
    }
    return xml + "    </havrel:home>\n</havrel:ioconfig>\n";
}

// What the reader does, one create operation per element, outside any load.
IOBase *createOneByOne(const Element &element, Room *room)
{
    RoomList *list = RoomList::instance();
    Params p = toParams(element);
    if (element.tag == "input" || element.tag == "internal")
        return list->createInput(p, room);
    if (element.tag == "output")
        return list->createOutput(p, room);
    if (element.tag == "camera")
        return list->createCamera(p, room);
    if (element.tag == "audio")
        return list->createAudio(p, room);
    if (element.tag == "avr")
        return list->createAVReceiver(p, room);
    // Whatever tag is left counts as a device. It is created before its members, so it draws its
    // number first and they draw theirs in document order, which is the order the loaded project
    // has to reproduce.
    Device *device = list->createDevice(p, room);
    for (const Element &member : element.members)
        device->addItem(createOneByOne(member, room));
    return device;
}

// Every identifier attribute of the project, in list order.
QStringList identifiers()
{
    QStringList all;
    for (const Room *room : RoomList::instance()->rooms) {
        for (const auto *list : {&room->inputs, &room->outputs}) {
            for (const IOBase *io : *list) {
                QString line;
                // The keys are tried in a fixed order and an absent one is left out. An IO with
                // none of them still adds an empty line, which keeps the positions of both
                // compared lists aligned.
                for (const char *key : {"id", "iid", "oid"}) {
                    if (const std::string *value = io->params().find(key))
                        line += QString::fromLatin1(key) + "=" + QString::fromStdString(*value) + " ";
                }
                all << line.trimmed();
            }
        }
    }
    return all;
}

// A mixed project: most IOs without identifiers, some with given ones that leave
// gaps, ids of one prefix under another key, leading zeros, devices with members.
std::vector<std::vector<Element>> mixedProject(int roomCount, int perRoom)
{
    std::vector<std::vector<Element>> rooms(roomCount);
    for (int r = 0; r < roomCount; ++r) {
        for (int i = 0; i < perRoom; ++i) {
            // Counts on across rooms, so the thirteen kinds do not restart with each room: with 7
            // per room, room 1 begins at k = 7, the output that carries only an "iid".
            const int k = r * perRoom + i;
            Element e;
            switch (k % 13) {
            case 0: e = {"input", {{"type", "WIDigitalBP"}}, {}}; break;
            case 1: e = {"output", {{"type", "WODigital"}}, {}}; break;
            // Given numbers run ahead of the drawn ones: k = 2 claims input_5, which the search
            // for a free number must step over later.
            case 2: e = {"input", {{"id", "input_" + std::to_string(k + 3)}, {"type", "WIDigitalBP"}}, {}}; break;
            case 3: e = {"camera", {{"type", "axis"}}, {}}; break;
            case 4: e = {"audio", {{"type", "slim"}}, {}}; break;
            case 5: e = {"internal", {{"type", "InternalBool"}}, {}}; break;
            case 6: e = {"avr", {{"model", "pioneer"}}, {}}; break;
            // An output's "iid" does not take an input number; an input's "oid" no output one.
            case 7: e = {"output", {{"iid", "input_" + std::to_string(k / 2)}, {"type", "WODigital"}}, {}}; break;
            case 8: e = {"input", {{"oid", "output_" + std::to_string(k / 2)}, {"type", "WIDigitalBP"}}, {}}; break;
            // The zero makes it another text than a drawn number would have: k = 9 gives
            // output_09, not output_9.
            case 9: e = {"output", {{"id", "output_0" + std::to_string(k)}, {"type", "WODigital"}}, {}}; break;
            case 10:
                e = {"device", {{"type", "thermostat"}},
                     {{"input", {{"type", "MqttInputTemp"}}, {}},
                      {"output", {{"type", "MqttOutputLight"}}, {}},
                      {"internal", {{"type", "InternalInt"}}, {}}}};
                break;
            case 11: e = {"device", {{"id", "device_" + std::to_string(k)}, {"type", "proxy"}}, {}}; break;
            default: e = {"input", {{"type", "scenario"}}, {}}; break;
            }
            rooms[r].push_back(e);
        }
    }
    return rooms;
}

// Elements whose identifiers come again, as "id", "iid" or "oid", far enough
// apart that the reader's index of taken identifiers grows in between.
std::vector<std::vector<Element>> repeatingProject(int roomCount, int perRoom)
{
    std::vector<std::vector<Element>> rooms(roomCount);
    for (int r = 0; r < roomCount; ++r) {
        for (int i = 0; i < perRoom; ++i) {
            const int k = r * perRoom + i;
            // Every tenth takes the number of one far before it.
            const std::string n = std::to_string(k % 10 ? k : k / 10);
            // For k = 50 this is input_5, already given to the element at k = 5, 45 elements
            // earlier. A k divisible by ten lands in case 0 below, so these far repeats are
            // inputs.
            const std::string in = "input_" + n;
            const std::string out = "output_" + n;
            Element e;
            switch (k % 5) {
            case 0: e = {"input", {{"id", in}, {"type", "WIDigitalBP"}}, {}}; break;
            case 1: e = {"output", {{"id", out}, {"type", "WODigital"}}, {}}; break;
            case 2: e = {"camera", {{"iid", in}, {"oid", out}, {"type", "axis"}}, {}}; break;
            case 3: e = {"internal", {{"id", out}, {"type", "InternalBool"}}, {}}; break;
            default:
                // For even k the device and its member get the same identifier: k = 4 gives
                // output_4 to both, a repeat with nothing in between. Odd k keeps them apart, as
                // input_9 and output_9.
                e = {"device", {{"id", k % 2 ? in : out}, {"type", "proxy"}},
                     {{"input", {{"id", out}, {"type", "MqttInputTemp"}}, {}}}};
                break;
            }
            rooms[r].push_back(e);
        }
    }
    return rooms;
}

// The messages the reader owes for the elements, found the slow way: a walk over
// the project before each element is created.
void expectDuplicates(const Element &element, Room *room, QStringList &messages)
{
    RoomList *list = RoomList::instance();
    // An absent "id" reads as an empty string, and such elements owe no message. The lookups come
    // before the creation below, since afterwards the element would find itself.
    const std::string id = toParams(element).get("id");
    const bool input = element.tag == "input" || element.tag == "internal";
    if (!id.empty() && input && list->findInput(id))
        messages << QStringLiteral("Input with id \"%1\" already exists!").arg(QString::fromStdString(id));
    if (!id.empty() && element.tag == "output" && list->findOutput(id))
        messages << QStringLiteral("Output with id \"%1\" already exists!").arg(QString::fromStdString(id));
    if (!id.empty() && element.tag == "device" && (list->findInput(id) || list->findOutput(id)))
        messages << QStringLiteral("Device with id \"%1\" already exists!").arg(QString::fromStdString(id));
    // Cameras have no message of their own here but still have to be created, so that later
    // lookups run against the project as it stood at that point of the file.
    if (element.tag != "device") {
        createOneByOne(element, room);
        return;
    }
    Params p = toParams(element);
    // The device must exist before its members are checked: a member that repeats the device's
    // identifier owes a message, and finds the device only if it is already there.
    Device *device = list->createDevice(p, room);
    for (const Element &member : element.members) {
        QStringList memberMessages;
        expectDuplicates(member, room, memberMessages);
        messages << memberMessages;
        // The recursive call returns no pointer, so the member is picked up as the newest input of
        // the room. This relies on members being inputs, as they are in repeatingProject.
        device->addItem(room->inputs.back());
    }
}

} // namespace

// Compares the bulk path, loadIOXml on a file, with the slow path of single create operations.
// Both work on the same process-wide RoomList and IdRegistry, so a result has to be copied out as
// text and the project reset before the other path runs.
class TestLoadIds : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Loads the project from its text, and builds it again one create operation at
    // a time; both start from the same model (what prepare leaves).
    void compareWithOneByOne(const std::vector<std::vector<Element>> &project,
                             const std::function<void()> &prepare)
    {
        const QString path = m_dir.filePath("io.xml");
        QVERIFY(XmlTest::writeAll(path, documentOf(project)));

        XmlTest::resetProject();
        // Runs once per build, each time after the reset, because the reset discards what the
        // earlier run set up.
        prepare();
        QVERIFY(loadIOXml(path));
        const QStringList loaded = identifiers();

        XmlTest::resetProject();
        prepare();
        for (std::size_t r = 0; r < project.size(); ++r) {
            auto *room = new Room("Room " + std::to_string(r), "salon");
            RoomList::instance()->addRoom(room);
            for (const Element &element : project[r])
                createOneByOne(element, room);
        }
        const QStringList oneByOne = identifiers();
        QCOMPARE(loaded.size(), oneByOne.size());
        for (qsizetype i = 0; i < loaded.size(); ++i)
            QCOMPARE(loaded.at(i), oneByOne.at(i));
    }

private slots:
    // QtTest calls this after every test function and every data row, which keeps the rooms and
    // reservations of one from shifting the numbers of the next.
    void cleanup() { XmlTest::resetProject(); }

    void firstFreeNumbersOfAHandWrittenFile()
    {
        // input_1 is given, an output's iid input_0 does not count, IdRegistry
        // holds input_2, the camera's combined id follows its numbers.
        const QByteArray xml = documentOf({{
            {"input", {{"id", "input_1"}}, {}},
            {"output", {{"iid", "input_0"}}, {}},
            {"input", {}, {}},
            {"input", {}, {}},
            {"camera", {}, {}},
            {"output", {{"id", "output_01"}}, {}},
            {"output", {}, {}},
            {"internal", {{"type", "InternalString"}}, {}},
            {"device", {}, {{"input", {}, {}}}},
        }});
        const QString path = m_dir.filePath("hand.xml");
        QVERIFY(XmlTest::writeAll(path, xml));
        // Reserved without an IO that uses it. The two bare inputs therefore get input_0 and, past
        // the given input_1 and this one, input_3; the camera follows with input_4.
        IdRegistry::instance()->add("input_2");
        QVERIFY(loadIOXml(path));
        // The bare output ends at output_2, as the first output drew output_0 and the camera
        // output_1. Camera, internal IO and device show up in both halves; the device's member,
        // created last, is input_5 and only an input.
        const QStringList expected = {
            "id=input_1", "id=input_0", "id=input_3", "id=input_4_output_1 iid=input_4 oid=output_1",
            "id=intern_0", "id=device_0", "id=input_5",
            // outputs
            "id=output_0 iid=input_0", "id=input_4_output_1 iid=input_4 oid=output_1", "id=output_01",
            "id=output_2", "id=intern_0", "id=device_0",
        };
        QCOMPARE(identifiers(), expected);
    }

    void sameIdentifiersAsOneByOne_data()
    {
        QTest::addColumn<int>("rooms");
        QTest::addColumn<int>("perRoom");
        // 40 elements take the cycle of thirteen kinds round three times, 30 rooms of 7 split it
        // across rooms, and 12 rooms of 60 make 720 elements.
        QTest::newRow("one room") << 1 << 40;
        QTest::newRow("many small rooms") << 30 << 7;
        QTest::newRow("larger project") << 12 << 60;
    }

    void sameIdentifiersAsOneByOne()
    {
        QFETCH(int, rooms);
        QFETCH(int, perRoom);
        const auto project = mixedProject(rooms, perRoom);
        compareWithOneByOne(project, [] {});
        // Into a model that already holds IOs, with reserved identifiers.
        compareWithOneByOne(project, [] {
            // Here input_1 and the camera's input_0 and output_0 are taken by IOs, and input_2,
            // output_3 and device_0 by reservation, so numbering goes on at input_3, output_1 and
            // device_1.
            auto *room = new Room("Before", "misc");
            RoomList::instance()->addRoom(room);
            Params in;
            in.add("id", "input_1");
            RoomList::instance()->createInput(in, room);
            Params out;
            out.add("oid", "output_0");
            out.add("iid", "input_0");
            RoomList::instance()->createCamera(out, room);
            IdRegistry::instance()->add("input_2");
            IdRegistry::instance()->add("output_3");
            IdRegistry::instance()->add("device_0");
        });
    }

    void duplicatesAreFoundAsByAWalk()
    {
        const auto project = repeatingProject(4, 100);
        const QString path = m_dir.filePath("repeating.xml");
        QVERIFY(XmlTest::writeAll(path, documentOf(project)));
        QStringList loaded;
        {
            // The recorder lives in a block of its own around the load, so notices from the create
            // operations further down stay out of the comparison.
            UserNoticeRecorder notices;
            QVERIFY(loadIOXml(path));
            loaded = notices.texts();
        }
        // Without the reset the given identifiers would be found at once, in the project just
        // loaded.
        XmlTest::resetProject();
        QStringList expected;
        for (std::size_t r = 0; r < project.size(); ++r) {
            auto *room = new Room("Room " + std::to_string(r), "salon");
            RoomList::instance()->addRoom(room);
            for (const Element &element : project[r])
                expectDuplicates(element, room, expected);
        }
        // Keeps two empty lists from passing as equal. The 40 devices with an even k alone each
        // owe a message for their member.
        QVERIFY(expected.size() > 20);
        QCOMPARE(loaded.size(), expected.size());
        for (qsizetype i = 0; i < loaded.size(); ++i)
            QCOMPARE(loaded.at(i), expected.at(i));
    }

    void cacheFollowsChangesInsideTheScope()
    {
        auto *room = new Room("R", "salon");
        RoomList *list = RoomList::instance();
        list->addRoom(room);
        // Open until the end of the function, so each creation, removal and reservation below
        // happens inside it. A number remembered from before such a change would make the checks
        // fail.
        RoomList::IdCacheScope scope;
        Params a;
        IOBase *first = list->createInput(a, room);
        QCOMPARE(first->param("id"), std::string("input_0"));
        // A removal frees its number again.
        QVERIFY(list->deleteInput(first));
        QCOMPARE(list->makeUniqueId("input_"), std::string("input_0"));
        // So does a reservation take one.
        IdRegistry::instance()->add("input_0");
        QCOMPARE(list->makeUniqueId("input_"), std::string("input_1"));
        Params b;
        list->createInput(b, room);
        // Asking takes nothing: had the previous call reserved input_1, the second input would
        // have become input_2 and this would give input_3.
        QCOMPARE(list->makeUniqueId("input_"), std::string("input_2"));
    }
};

QTEST_GUILESS_MAIN(TestLoadIds)
#include "tst_loadids.moc"

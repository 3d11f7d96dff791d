/*
 * Exercises loading and saving of the project's io.xml by building a model, writing it out and
 * comparing bytes, or by reading the resulting objects. A model comes from a fixture, from bytes
 * pasted together here or from the create functions of RoomList; it is then written by saveIOXml
 * to a file, or by writeIOConfig and renderProjectXml to memory. The recurring check is a fixed
 * point: load, save, reset, load the saved bytes and save again must give the same bytes. The
 * model is process-wide state (RoomList::instance(), wago841ByHost), so a reset has to come
 * between the two loads as well as between tests. Qt Test runs the private slots and feeds each
 * function ending in _data to the test whose name it extends.
 */
#include <QtTest>

#include <QBuffer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>

#include "model/iobase.h"
#include "model/iofactory.h"
#include "model/ioxml.h"
#include "model/projectxml.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "model/usernotice.h"
#include "xmltesthelpers.h"

using namespace Havrel;

namespace {

const QByteArray header = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Both arguments are pasted in as they are, without escaping, so content may be malformed on
// purpose. homeAttributes follows "<havrel:home" directly and therefore has to begin with a space
// when it is not empty. The project prefix is declared on the root, so content can use "havrel:"
// without declaring it.
QByteArray ioDocument(const QByteArray &homeAttributes, const QByteArray &content)
{
    return header + "<havrel:ioconfig xmlns:havrel=\"" + projectNamespaceUri.toUtf8() + "\">\n    <havrel:home"
        + homeAttributes + ">\n" + content + "    </havrel:home>\n</havrel:ioconfig>\n";
}

// heldIOProblem checks the result for null. The other callers dereference it at once, so they must
// come after a load or an addRoom that has been verified to leave a room at that index.
Room *room(int index)
{
    return RoomList::instance()->getRoom(index);
}

IOBase *inputById(const char *id)
{
    return RoomList::instance()->findInput(id);
}

IOBase *outputById(const char *id)
{
    return RoomList::instance()->findOutput(id);
}

// Entries are added in the order given. The text is passed as C strings, so a value cannot hold a
// zero byte here; renderedValuesMatchTheWriter adds its test value afterwards as a std::string
// instead.
Params params(std::initializer_list<std::pair<const char *, const char *>> entries)
{
    Params p;
    for (const auto &entry : entries)
        p.add(entry.first, entry.second);
    return p;
}

// Writes the current model straight through writeIOConfig and not through saveIOXml, so a model
// that saveIOXml refuses, such as one with broken kept XML, still gives bytes here. The return
// value of writeIOConfig is dropped: the bytes alone do not tell a complete write from a failed
// one.
QByteArray saveToBytes()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    setupProjectXmlWriter(writer);
    writeIOConfig(writer, &buffer);
    return buffer.data();
}

// The one attribute that writeOneAttribute writes.
QByteArray oneKey;
// Both values live outside the function because renderProjectXml takes a callback with a fixed
// signature, which leaves no way to pass them as arguments. A test has to set them before it
// renders.
QByteArray oneValue;

// Stands in for writeIOConfig as the callback of renderProjectXml. It writes a single attribute,
// so directAttributeCount can move by at most one per render on its account; with key "note" and
// value "a" the document is one element e carrying note="a". writeEndDocument also closes the
// element that is still open.
bool writeOneAttribute(QXmlStreamWriter &writer, QIODevice *)
{
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("e"));
    writeTextAttribute(writer, oneKey.toStdString(), oneValue.toStdString());
    writer.writeEndDocument();
    return true;
}

// What a room read from a one-IO document holds, against what the document
// gave: one IO with its id, name and type, inside its device when it stood in one.
QString heldIOProblem(const QByteArray &type, bool inDevice)
{
    // An empty string as the result means that nothing is wrong. Otherwise the text says what
    // differs, and the caller puts it in its failure message.
    std::vector<const IOBase *> ios;
    const Room *r = room(0);
    if (!r)
        return QStringLiteral("no room");
    for (const std::vector<IOBase *> *list : {&r->inputs, &r->outputs}) {
        for (const IOBase *io : *list) {
            // One IO can stand in both lists of a room, as a camera does with its input and output
            // side, so pointers are compared to count it once. A device stands in the room's lists
            // too and is left out, since only the IO inside it is counted.
            if (!io->asDevice() && std::find(ios.begin(), ios.end(), io) == ios.end())
                ios.push_back(io);
        }
    }
    if (ios.size() != 1)
        return QStringLiteral("%1 IOs held").arg(ios.size());
    const IOBase *io = ios.front();
    if (io->params().get("id") != "x_7" || io->params().get("name") != "P" || io->params().get("type") != type.toStdString())
        return QStringLiteral("held as id \"%1\" name \"%2\" type \"%3\"")
            .arg(QString::fromStdString(io->params().get("id")), QString::fromStdString(io->params().get("name")),
                 QString::fromStdString(io->params().get("type")));
    const Device *device = RoomList::instance()->findDevice("device_1");
    // The size check catches a member added twice to its device, which the count above would not
    // show because it compares pointers. With inDevice false nothing is checked about devices.
    if (inDevice && !(device && io->device == device && device->members.size() == 1))
        return QStringLiteral("not the member of its device");
    return QString();
}

// The IO elements of a saved one-IO document: exactly one, carrying what was read.
QString writtenIOProblem(const QByteArray &saved, const QByteArray &type)
{
    // These are the local names of elements that hold an IO; reader.name() gives the name without
    // its prefix. "device" is absent on purpose of the count: a device around the IO must not be
    // taken for a second IO.
    static const QStringList ioElements = {"input", "internal", "output", "remote_ui", "camera", "audio", "avr"};
    QXmlStreamReader reader(saved);
    int count = 0;
    QString problem;
    while (!reader.atEnd()) {
        // readNext advances the reader as part of the condition, so it has to stay the first
        // operand. End tags, text and elements such as room and home are passed over.
        if (reader.readNext() != QXmlStreamReader::StartElement || !ioElements.contains(reader.name()))
            continue;
        ++count;
        const QXmlStreamAttributes a = reader.attributes();
        // The mismatch is remembered and not returned at once, so the whole document is still
        // read. A parse error or a wrong number of elements is then reported ahead of it, being
        // the more basic fault.
        if (a.value("id") != QLatin1String("x_7") || a.value("name") != QLatin1String("P")
            || a.value("type") != QString::fromLatin1(type))
            problem = QStringLiteral("written with other attributes");
    }
    // atEnd() also becomes true when the reader stops on an error, so leaving the loop does not
    // prove that the document was well-formed. Without this check a document broken after its IO
    // element would pass.
    if (reader.hasError())
        return reader.errorString();
    if (count != 1)
        return QStringLiteral("%1 IO elements written").arg(count);
    return problem;
}

} // namespace

class TestIOXml : public QObject
{
    Q_OBJECT

private:
    // One folder serves the whole run and files stay in it from test to test. Tests therefore use
    // file names of their own, and the check for leftovers in writeErrorKeepsOldFile filters by
    // name instead of expecting an empty folder.
    QTemporaryDir m_dir;
    QString tempPath(const QString &name) const { return m_dir.filePath(name); }
    // Goes through a real file, so the path overload of loadIOXml is what gets tested. The same
    // file is overwritten on each call. The model is not reset here: what is read joins what is
    // already there, which duplicatesAgainstTheExistingModel depends on, so a second load in one
    // test needs its own reset first.
    bool loadBytes(const QByteArray &data, XmlLoadResult *result = nullptr)
    {
        const QString path = tempPath(QStringLiteral("in-io.xml"));
        XmlTest::writeAll(path, data);
        return loadIOXml(path, result);
    }

private slots:
    // Qt Test calls init before each test function and again before each of its data rows, so no
    // row sees rooms, formats or host entries of the one before.
    void init() { XmlTest::resetProject(); }
    void cleanupTestCase() { XmlTest::resetProject(); }

    void fixturesRoundTrip_data()
    {
        QTest::addColumn<QString>("project");
        QTest::newRow("empty project") << "empty";
        QTest::newRow("kept xml of other namespaces") << "kept";
        QTest::newRow("time ranges and months") << "timeranges";
        QTest::newRow("devices with members") << "devices";
        QTest::newRow("ios referenced by rules") << "rules";
    }

    // Checks two different things: that the output equals a stored expected file, which pins the
    // format itself, and that reading this output and writing it again changes nothing. The second
    // alone would accept a writer that loses the same data each time.
    void fixturesRoundTrip()
    {
        QFETCH(QString, project);
        UserNoticeRecorder notices;
        XmlLoadResult result;
        QVERIFY(loadIOXml(XmlTest::projectFixture(project, "io.xml"), &result));
        QVERIFY(result.ok());
        QVERIFY(notices.notices().isEmpty());

        const QString first = tempPath(project + "-1.xml");
        QString error;
        QVERIFY2(saveIOXml(first, &error), qPrintable(error));
        const QByteArray written = XmlTest::readAll(first);
        // The dump comes before the comparison because a failing comparison leaves the function.
        // That way the new bytes are available exactly when they differ from the expected file.
        if (qEnvironmentVariableIsSet("HAVREL_XML_DUMP"))
            XmlTest::writeAll(qEnvironmentVariable("HAVREL_XML_DUMP") + "/" + project + "-io.xml", written);
        XMLTEST_COMPARE_BYTES(written, XmlTest::readAll(XmlTest::expectedFixture(project, "io.xml")));

        // A saved project reads and writes back to the same bytes.
        XmlTest::resetProject();
        QVERIFY(loadIOXml(first));
        const QString second = tempPath(project + "-2.xml");
        QVERIFY(saveIOXml(second));
        XMLTEST_COMPARE_BYTES(XmlTest::readAll(second), written);
    }

    void readsTimeRangesAndMonths()
    {
        QVERIFY(loadIOXml(XmlTest::projectFixture("timeranges", "io.xml")));
        RoomList *rooms = RoomList::instance();
        QCOMPARE(rooms->format, QString("1"));
        QCOMPARE(room(0)->hits, 7); // digits followed by letters

        IOBase *program = inputById("input_0");
        QVERIFY(program);
        // The lowest bit is January, while in the text form January is the leftmost character. The
        // mask here is 1 + 4 + 2048 = 2053, which monthsText would give as "101000000001".
        QCOMPARE(program->months, 0b100000000101); // January, March, December
        // Months of a time range live in the months field alone. Were they left among the
        // parameters too, there would be two values that could disagree when the IO is written.
        QVERIFY(!program->params().exists("months"));
        // A repeated day element adds to that day.
        QCOMPARE(program->weekdayRanges[0].size(), std::size_t(3));
        QCOMPARE(program->weekdayRanges[0][2].start_hour, std::string("12"));
        const TimeRange &odd = program->weekdayRanges[1].at(0);
        QCOMPARE(odd.start_hour, std::string("07"));
        // An absent attribute takes the field's default, whereas an empty or non-numeric one
        // becomes 0. The two offsets show the difference: start_offset and end_offset are 0 on
        // this range and 1 on the bare one below, where they are not given.
        QCOMPARE(odd.start_sec, std::string("0")); // absent: default
        QCOMPARE(odd.start_type, 1);
        QCOMPARE(odd.start_offset, 0); // empty text
        QCOMPARE(odd.end_type, 3);
        QCOMPARE(odd.end_offset, 0);   // not a number
        QCOMPARE(program->weekdayRanges[1].size(), std::size_t(1));
        const TimeRange &bare = program->weekdayRanges[2].at(0);
        QCOMPARE(bare.start_hour, std::string("1"));
        QCOMPARE(bare.start_offset, 1); // absent: default
        QCOMPARE(bare.end_offset, 1);
        QCOMPARE(program->weekdayRanges[3].size(), std::size_t(0));

        // 4095 is 2^12 - 1, all twelve months set. Absent and unreadable text both fall back to
        // it, so a damaged attribute leaves the program active all year, while an empty attribute
        // is a real value and means no month.
        QCOMPARE(inputById("input_1")->months, 4095);       // absent
        QCOMPARE(inputById("input_2")->months, 0);          // empty
        QCOMPARE(inputById("input_3")->months, 1);          // "1": January only
        QCOMPARE(inputById("input_4")->months, 4095);       // a character other than 0 and 1
        QCOMPARE(inputById("input_5")->months, 1); // the last 12 characters count

        // Only a time range gives months and day elements their special meaning. On another type
        // "months" stays an ordinary parameter with its text untouched, and the day element goes
        // to the kept XML, so that neither is lost on saving.
        IOBase *notRange = inputById("input_6");
        QCOMPARE(notRange->params().get("months"), std::string("abc"));
        QCOMPARE(notRange->keptXml.size(), 1);
        QVERIFY(notRange->keptXml.at(0).contains("lundi"));
        QVERIFY(notRange->weekdayRanges[0].empty());
    }

    void monthsTexts_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<QString>("text");
        QTest::newRow("all") << 4095 << "111111111111";
        QTest::newRow("january") << 1 << "100000000000";
        QTest::newRow("none") << 0 << "000000000000";
        // 4096 | 2 is 4098: bit 12 lies beyond the twelve months and is dropped, leaving bit 1,
        // February, hence a 1 as the second character.
        QTest::newRow("high bits ignored") << (4096 | 2) << "010000000000";
    }

    void monthsTexts()
    {
        QFETCH(int, mask);
        QFETCH(QString, text);
        QCOMPARE(monthsText(mask), text);
        // The way back cannot restore bits above the twelfth, since the text has no place for
        // them, so the mask is cut to 4095 before it is compared.
        QCOMPARE(monthsMask(text), mask & 4095);
    }

    void readsKeptXmlWhole()
    {
        QVERIFY(loadIOXml(XmlTest::projectFixture("kept", "io.xml")));
        RoomList *rooms = RoomList::instance();
        QCOMPARE(rooms->roomCount(), 2);
        QCOMPARE(rooms->keptXml.size(), 1);
        QCOMPARE(room(0)->keptXml.size(), 3);
        // A kept fragment declares the project prefix on its outermost element.
        // A foreign element whose prefix an ancestor declared gets a prefix of the
        // writer's own, declared on it.
        QVERIFY(room(0)->keptXml.at(0).startsWith("<n1:note xmlns:havrel=\"" + projectNamespaceUri
                                                  + "\" xmlns:n1=\"urn:example:extension\" n1:level=\"2\">"));
        IOBase *panel = outputById("output_1");
        QVERIFY(panel);
        QVERIFY(panel->pagesXml.startsWith("<havrel:pages xmlns:havrel="));
        QVERIFY(panel->pagesXml.contains("<havrel:widget type=\"Clock\" x=\"0\" y=\"0\"/>"));
        QCOMPARE(panel->keptXml.size(), 1);
        QCOMPARE(wago841ByHost["10.0.0.2"], false); // the output after it carries no "wago_841"
    }

    void pagesOfRemoteUI()
    {
        // Only the last pages element survives; pages under another type are kept XML.
        const QByteArray content =
            "        <havrel:room name=\"R\" type=\"misc\" hits=\"0\">\n"
            "            <havrel:remote_ui id=\"output_0\" type=\"RemoteUI\"><havrel:pages n=\"1\"/><havrel:pages n=\"2\"/></havrel:remote_ui>\n"
            "            <havrel:output id=\"output_1\" type=\"WODigital\"><havrel:pages n=\"3\"/></havrel:output>\n"
            "        </havrel:room>\n";
        QVERIFY(loadBytes(ioDocument("", content)));
        IOBase *panel = outputById("output_0");
        QVERIFY(panel->pagesXml.contains("n=\"2\""));
        // The pages element that was replaced is dropped altogether. It does not move to the kept
        // XML, which would write it back as a second pages element.
        QVERIFY(panel->keptXml.isEmpty());
        QCOMPARE(outputById("output_1")->keptXml.size(), 1);
        QVERIFY(outputById("output_1")->pagesXml.isEmpty());
    }

    void readsDeviceMembersOfEveryKind()
    {
        QVERIFY(loadIOXml(XmlTest::projectFixture("devices", "io.xml")));
        Device *device = RoomList::instance()->findDevice("device_0");
        QVERIFY(device);
        QStringList members;
        // The loop gathers kinds in member order, so the comparison below also checks that the
        // device keeps the order in which its members were read. Each member must point back to
        // the device and must stand in a list of the room as well: membership comes on top of the
        // room's ownership of the IO and does not replace it.
        for (IOBase *member : device->members) {
            members << QString::fromStdString(member->guiType);
            QCOMPARE(member->device, device);
            QVERIFY(room(0)->hasInput(member) || room(0)->hasOutput(member));
        }
        QCOMPARE(members, QStringList({"temp", "light", "var_int", "camera", "audio", "avreceiver", "remote_ui"}));
        QCOMPARE(device->links.size(), std::size_t(2));
        QCOMPARE(device->links[1].commandIo, std::string("intern_0"));
        QCOMPARE(device->deviceParams.size(), std::size_t(2));
        QCOMPARE(device->deviceParams[0].value, std::string("°C"));
        // A device cannot be a member: the nested one is kept as it was.
        QCOMPARE(device->keptXml.size(), 2);
        QVERIFY(device->keptXml.at(0).contains("device_9"));
        QVERIFY(outputById("output_3")->pagesXml.contains("havrel:page"));
        QCOMPARE(wago841ByHost["10.0.0.5"], false);
    }

    void duplicateIdentifiersAreReported()
    {
        const QByteArray content =
            "        <havrel:room name=\"R\" type=\"misc\" hits=\"0\">\n"
            "            <havrel:input id=\"input_0\" type=\"WIDigitalBP\"/>\n"
            "            <havrel:input id=\"input_0\" type=\"WIDigitalBP\"/>\n"
            "            <havrel:output id=\"output_0\" type=\"WODigital\"/>\n"
            "            <havrel:output id=\"output_0\" type=\"WODigital\"/>\n"
            "            <havrel:device id=\"input_0\" type=\"thing\"/>\n"
            "            <havrel:input id=\"\" type=\"WIDigitalBP\"/>\n"
            "        </havrel:room>\n";
        UserNoticeRecorder notices;
        QVERIFY(loadBytes(ioDocument("", content)));
        // Input, output and device are each named by their own kind, in document order. The device
        // collides with an input, so identifiers are compared across these kinds. The input with
        // an empty id raises no notice.
        QCOMPARE(notices.texts(), QStringList({"Input with id \"input_0\" already exists!",
                                               "Output with id \"output_0\" already exists!",
                                               "Device with id \"input_0\" already exists!"}));
        for (const UserNotice &notice : notices.notices()) {
            QCOMPARE(notice.level, UserNotice::Critical);
            QCOMPARE(notice.title, QString("Havrel Installer"));
        }
        // The duplicates are still created.
        QCOMPARE(room(0)->inputs.size(), std::size_t(4));
        QCOMPARE(room(0)->outputs.size(), std::size_t(3));
    }

    void duplicatesAgainstTheExistingModel()
    {
        Room *existing = new Room("Old", "misc");
        RoomList::instance()->addRoom(existing);
        Params camera = params({{"type", "Axis"}});
        // The camera is one IO with two identifiers. The document then brings an input that
        // collides with its input side and an output that collides with its output side, so two
        // notices are expected from a single existing IO.
        RoomList::instance()->createCamera(camera, existing); // iid input_0, oid output_0
        const QByteArray content =
            "        <havrel:room name=\"R\" type=\"misc\" hits=\"0\">\n"
            "            <havrel:input id=\"input_0\" type=\"WIDigitalBP\"/>\n"
            "            <havrel:output id=\"output_0\" type=\"WODigital\"/>\n"
            "        </havrel:room>\n";
        UserNoticeRecorder notices;
        QVERIFY(loadBytes(ioDocument("", content)));
        QCOMPARE(notices.notices().size(), 2);
    }

    void refusedDocuments_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("error");
        const QByteArray ns = projectNamespaceUri.toUtf8();
        // The rows with a wrong structure contain a room on purpose: refusedDocuments expects a
        // room count of 0, which shows that a room under the wrong root or beside an unknown child
        // is not created before the refusal.
        QTest::newRow("rules root") << QByteArray(header + "<havrel:rules xmlns:havrel=\"" + ns
                                                  + "\"><havrel:home><havrel:room name=\"x\"/></havrel:home></havrel:rules>")
                                    << "This file is not correctly formated!";
        QTest::newRow("home as root") << QByteArray(header + "<havrel:home xmlns:havrel=\"" + ns
                                                    + "\"><havrel:room name=\"x\"/></havrel:home>")
                                      << "This file is not correctly formated!";
        QTest::newRow("unknown child of ioconfig")
            << QByteArray(header + "<havrel:ioconfig xmlns:havrel=\"" + ns
                          + "\"><havrel:other/><havrel:home><havrel:room name=\"x\"/></havrel:home></havrel:ioconfig>")
            << "This file is not correctly formated!";
        // An empty expected text means that some error must be given but its wording is left open,
        // because it comes from the XML parser.
        QTest::newRow("empty file") << QByteArray() << QString();
        QTest::newRow("not xml") << QByteArray("hello") << QString();
        QTest::newRow("undeclared prefix") << QByteArray("<havrel:ioconfig/>") << QString();
        QByteArray badBytes = XmlTest::readAll(XmlTest::projectFixture("devices", "io.xml"));
        // The bytes 0xFF and 0xFE cannot occur in UTF-8. They are placed well inside a large valid
        // document, and still the load has to fail with the model untouched, in contrast to the
        // damaged documents of failureMidwayIsTold.
        badBytes.replace("Garage camera", "Garage \xff\xfe camera");
        QTest::newRow("not utf-8") << badBytes << "Encountered incorrectly encoded content.";
    }

    void refusedDocuments()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, error);
        XmlLoadResult result;
        QVERIFY(!loadBytes(data, &result));
        QCOMPARE(result.status, XmlLoadResult::Failed);
        QVERIFY(!result.modelChanged);
        QVERIFY(!result.errorString.isEmpty());
        if (!error.isEmpty())
            QCOMPARE(result.errorString, error);
        QCOMPARE(RoomList::instance()->roomCount(), 0);
    }

    void failureMidwayIsTold_data()
    {
        QTest::addColumn<QByteArray>("data");
        const QByteArray full = XmlTest::readAll(XmlTest::projectFixture("devices", "io.xml"));
        const qsizetype cut = full.indexOf("<havrel:room name=\"Garage\"");
        // The ten bytes kept after the cut are "<havrel:ro", so the file ends within a start tag.
        // What stands before it has been read by then and is already in the model, which is what
        // makes the failure a partial one.
        QTest::newRow("truncated") << full.left(cut + 10);
        QByteArray mismatched = full;
        mismatched.replace("</havrel:device>", "</havrel:devices>");
        QTest::newRow("mismatched tag") << mismatched;
        // Here the project itself is complete and the error comes only after its closing tag. The
        // load must still fail and not settle for the part that was whole.
        QByteArray secondRoot = full + "<havrel:ioconfig/>";
        QTest::newRow("content after the root") << secondRoot;
    }

    void failureMidwayIsTold()
    {
        QFETCH(QByteArray, data);
        XmlLoadResult result;
        QVERIFY(!loadBytes(data, &result));
        QCOMPARE(result.status, XmlLoadResult::Failed);
        // The loader does not take back what it has read, so the caller has to be told that the
        // model now holds part of a project. In refusedDocuments the same status comes with
        // modelChanged false, so status alone does not tell the two cases apart.
        QVERIFY(result.modelChanged);
        QVERIFY(result.partial());
        QVERIFY(result.lineNumber > 0);
        QVERIFY(result.message().contains(result.errorString));
        QVERIFY(RoomList::instance()->roomCount() >= 1);
    }

    // A read that breaks off is an error even where the bytes read so far make
    // a whole document: the project would otherwise be taken as read whole.
    void readErrorFailsTheLoad_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<qsizetype>("failAt");
        QTest::addColumn<bool>("parsedWhole");
        const QByteArray full = XmlTest::readAll(XmlTest::projectFixture("devices", "io.xml"));
        QTest::newRow("inside a room") << full << full.indexOf("<havrel:room name=\"Garage\"") + 10 << false;
        // "</havrel:ioconfig>" is 18 characters long, so the read fails directly behind the root's
        // closing tag. Adding 17 would cut the tag itself and test the same thing as the first
        // row.
        QTest::newRow("after the root") << full << full.lastIndexOf("</havrel:ioconfig>") + 18 << true;
        // The cast is needed because a data row takes the type of its column literally, and a
        // plain 0 would be an int and not a qsizetype.
        QTest::newRow("at the first byte") << full << qsizetype(0) << false;
    }

    void readErrorFailsTheLoad()
    {
        QFETCH(QByteArray, data);
        QFETCH(qsizetype, failAt);
        QFETCH(bool, parsedWhole);
        // The failure point has to lie before the end of the data, or the device would deliver all
        // of it. For the row after the root this requires at least one more byte behind the
        // closing tag, such as the final line break.
        QVERIFY(failAt >= 0 && failAt < data.size());
        XmlTest::FailingReadDevice device(data, failAt);
        XmlLoadResult result;
        QVERIFY(!loadIOXml(device, QStringLiteral("io.xml"), &result));
        QCOMPARE(result.status, XmlLoadResult::Failed);
        QVERIFY(!result.ok());
        QVERIFY(!result.errorString.isEmpty());
        if (parsedWhole) {
            // Only this row pins the wording. The parser has nothing to complain about when the
            // root is closed, so the message has to come from the device, and the rooms read by
            // then count as a partial load.
            QVERIFY(result.partial());
            QVERIFY2(result.errorString.contains("Input/output error"), qPrintable(result.errorString));
        }
    }

    // Rendered into memory, plain values are escaped beside the stream writer;
    // the bytes must be the writer's own for every value, plain or not.
    void renderedValuesMatchTheWriter_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QByteArray ascii;
        // Runs from the space to the tilde, 95 characters, which takes in the markup characters
        // that have to be escaped as well as those that must not be.
        for (char c = 0x20; c < 0x7f; ++c)
            ascii += c;
        QTest::newRow("printable ASCII") << QByteArray("note") << ascii;
        QTest::newRow("tabs and line breaks") << QByteArray("note") << QByteArray("a\tb\nc\r\nd");
        QTest::newRow("markup only") << QByteArray("note") << QByteArray("<&>\"'");
        QTest::newRow("empty") << QByteArray("note") << QByteArray();
        // Holds UTF-8 sequences of two, three and four bytes, so an error in handling one sequence
        // length would show, and ends in markup to check that escaping still works after them.
        QTest::newRow("non-ASCII value") << QByteArray("note") << QByteArray("Salle \xc3\xa0 manger \xe2\x82\xac \xf0\x9f\x92\xa1 <&>");
        QTest::newRow("non-ASCII name") << QByteArray("cl\xc3\xa9") << QByteArray("x&y");
    }

    void renderedValuesMatchTheWriter()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        Room *r = new Room("R", "misc");
        RoomList::instance()->addRoom(r);
        Params p = params({{"type", "WIDigitalBP"}, {"id", "input_1"}});
        p.add(key.toStdString(), value.toStdString());
        RoomList::instance()->createInput(p, r);
        Params q = params({{"type", "InPlageHoraire"}, {"id", "input_2"}});
        TimeRange range;
        // The value is written in two places, as a parameter of an ordinary input and as an
        // attribute of a time range on a day, because both kinds of attribute have to come out the
        // same in memory and through the plain writer.
        range.start_hour = value.toStdString();
        RoomList::instance()->createInput(q, r)->weekdayRanges[2].push_back(range);

        QByteArray rendered;
        QVERIFY(renderProjectXml(rendered, &writeIOConfig));
        XMLTEST_COMPARE_BYTES(rendered, saveToBytes());
        // Guards the comparison above, which would also hold if both ways of writing left the
        // attribute out.
        QVERIFY(rendered.contains(key));
    }

    // Plain ASCII names and values, escapes included, take the direct path; any
    // other goes through the writer. The bytes are the same either way (see
    // above), so a self-check that turns the direct path off shows only here.
    void plainValuesGoDirect_data() { renderedValuesMatchTheWriter_data(); }

    void plainValuesGoDirect()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        const auto isAscii = [](const QByteArray &text) {
            // The cast matters where char is signed: a byte of 0x80 or more would be negative
            // there and pass as smaller than 0x80. An empty value counts as ASCII, since all_of is
            // true for an empty range, so it is expected to go direct.
            return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        };
        oneKey = key;
        oneValue = value;
        // The counter is never reset here and also moves in other tests, so only its growth across
        // this one render says something.
        const std::size_t before = directAttributeCount();
        QByteArray rendered;
        QVERIFY(renderProjectXml(rendered, &writeOneAttribute));
        QVERIFY(rendered.contains(key));
        QCOMPARE(directAttributeCount() - before, std::size_t(isAscii(key) && isAscii(value) ? 1 : 0));
    }

    // A character XML cannot hold is the writer's error, not written as it is.
    void controlCharacterFailsTheRender()
    {
        Room *r = new Room("R", "misc");
        RoomList::instance()->addRoom(r);
        Params p = params({{"type", "WIDigitalBP"}, {"id", "input_1"}, {"note", "a\x01b"}});
        RoomList::instance()->createInput(p, r);
        QByteArray rendered;
        QVERIFY(!renderProjectXml(rendered, &writeIOConfig));
        QVERIFY(!rendered.contains("a\x01b"));
    }

    void missingFileLeavesModelAlone()
    {
        XmlLoadResult result;
        QVERIFY(!loadIOXml(tempPath("does-not-exist.xml"), &result));
        // NotOpened is kept apart from Failed, which stands for a file that was opened but could
        // not be read as a project. A caller can thus tell an absent file from a damaged one.
        QCOMPARE(result.status, XmlLoadResult::NotOpened);
        QVERIFY(!result.modelChanged);
        QCOMPARE(RoomList::instance()->roomCount(), 0);
    }

    void writesEachIOOnce()
    {
        RoomList *rooms = RoomList::instance();
        Room *a = new Room("A", "salon");
        Room *b = new Room("B", "cuisine");
        rooms->addRoom(a);
        rooms->addRoom(b);
        Params camera = params({{"type", "Axis"}, {"name", "Cam"}});
        rooms->createCamera(camera, a);
        Params internal = params({{"type", "InternalBool"}, {"name", "Flag"}});
        rooms->createInput(internal, a);
        Params timer = params({{"type", "InputTimer"}, {"name", "T"}});
        rooms->createInput(timer, a);
        Params range = params({{"type", "TimeRange"}, {"name", "Range"}});
        IOBase *rangeIO = rooms->createInput(range, a);
        // A mask of 0 is the case most easily mistaken for "not set". It has to be written out as
        // twelve zeros, because leaving the attribute away would read back as 4095, all months.
        rangeIO->months = 0;
        Params panel = params({{"type", "RemoteUI"}, {"name", "Panel"}});
        rooms->createOutput(panel, a);
        Params deviceParams = params({{"type", "thing"}, {"name", "Dev"}});
        Device *device = rooms->createDevice(deviceParams, a);
        // The last field of the link is left empty, and the check further down expects the element
        // to end after io="input_9": an empty command IO gives no attribute.
        device->links.push_back({"role", "input_9", ""});
        // A member standing in another room than its device is written inside it.
        Params memberParams = params({{"type", "WODigital"}, {"name", "Member"}, {"host", "h"}});
        IOBase *member = rooms->createOutput(memberParams, b);
        device->addItem(member);
        // A member of a device that stands in no room is an ordinary element.
        Params orphanParams = params({{"type", "WODigital"}, {"name", "Orphan"}, {"host", "h"}});
        IOBase *orphan = rooms->createOutput(orphanParams, b);
        // This device is never added to the model, so no room writes it. Its member must then be
        // written on its own in its room, or it would vanish from the file.
        Device floating(params({{"type", "thing"}, {"id", "device_x"}}));
        floating.addItem(orphan);

        const QString text = QString::fromUtf8(saveToBytes());
        QCOMPARE(text.count("<havrel:camera "), 1);
        QCOMPARE(text.count("<havrel:internal "), 1);
        QCOMPARE(text.count("name=\"T\""), 1);
        QCOMPARE(text.count("<havrel:device "), 1);
        QCOMPARE(text.count("name=\"Member\""), 1);
        QCOMPARE(text.count("name=\"Orphan\""), 1);
        // The format is written because the model has a device; noFormatWithoutDevices covers the
        // other side.
        QVERIFY(text.contains("<havrel:home format=\"2\">"));
        QVERIFY(text.contains("<havrel:input months=\"000000000000\" id="));
        QVERIFY(!text.contains("<havrel:lundi"));          // "TimeRange" has no day elements
        QVERIFY(!text.contains("<havrel:pages"));          // empty pages
        QVERIFY(text.contains("<havrel:link name=\"role\" io=\"input_9\"/>"));
        const qsizetype deviceStart = text.indexOf("<havrel:device ");
        const qsizetype deviceEnd = text.indexOf("</havrel:device>");
        // Position is compared because the count alone would also accept the member standing in
        // room B, where it belongs as an IO, instead of within its device in room A.
        const qsizetype memberAt = text.indexOf("name=\"Member\"");
        QVERIFY(memberAt > deviceStart && memberAt < deviceEnd);
        QVERIFY(text.indexOf("name=\"Orphan\"") > text.indexOf("<havrel:room name=\"B\""));
        // floating is a local and is destroyed at the end of the test, while orphan remains in the
        // model until a later reset. Both directions of the link are cut first, so that neither
        // keeps a pointer to the other.
        orphan->device = nullptr;
        floating.members.clear();
    }

    void unknownTypesKeepTheirElement()
    {
        const QByteArray content =
            "        <havrel:room name=\"R\" type=\"misc\" hits=\"0\">\n"
            "            <havrel:camera id=\"input_0_output_0\" iid=\"input_0\" oid=\"output_0\" type=\"FutureCam\"/>\n"
            "            <havrel:audio iid=\"input_1\" oid=\"output_1\" type=\"FuturePlayer\"/>\n"
            "            <havrel:input id=\"input_2\" type=\"FutureSensor\"/>\n"
            "            <havrel:output id=\"output_2\" type=\"FutureLight\"/>\n"
            "        </havrel:room>\n";
        QVERIFY(loadBytes(ioDocument("", content)));
        const QByteArray first = saveToBytes();
        QVERIFY(first.contains("<havrel:camera id=\"input_0_output_0\""));
        // The element gave no name, so the loader fills in a default and the writer stores it.
        // That makes the saved file differ from the input, which is why the second save is
        // compared with the first save and not with the original content.
        QVERIFY(first.contains("<havrel:audio iid=\"input_1\" name=\"Lecteur Audio\" oid=\"output_1\""));
        QVERIFY(first.contains("<havrel:input id=\"input_2\""));
        QVERIFY(first.contains("<havrel:output id=\"output_2\""));
        XmlTest::resetProject();
        QVERIFY(loadBytes(first));
        XMLTEST_COMPARE_BYTES(saveToBytes(), first);
        // The player was given only its two side identifiers and no id, and it has to remain
        // findable by the input one after the round trip.
        QVERIFY(RoomList::instance()->findInput("input_1"));
    }

    // An element holding a type of another kind: the first load already gives
    // what the element it is saved as would give, so saving twice writes the same.
    void typeOfAnotherElementSavesTwiceAlike_data()
    {
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<QByteArray>("writtenAs");
        QTest::newRow("receiver in audio") << QByteArray("<havrel:audio id=\"output_9\" name=\"Amp\" type=\"AVReceiver\"/>")
                                           << QByteArray("avr");
        QTest::newRow("receiver in camera") << QByteArray("<havrel:camera type=\"AVReceiver\"/>") << QByteArray("avr");
        QTest::newRow("receiver in output") << QByteArray("<havrel:output id=\"output_0\" type=\"AVReceiver\"/>")
                                            << QByteArray("avr");
        QTest::newRow("receiver in input") << QByteArray("<havrel:input id=\"input_0\" type=\"AVReceiver\"/>")
                                           << QByteArray("avr");
        // The exception among the rows: elsewhere the type decides which element is written, but
        // an avr element stays avr even when its type belongs to a player.
        QTest::newRow("receiver with a player type") << QByteArray("<havrel:avr id=\"avr_0\" type=\"slim\"/>")
                                                     << QByteArray("avr");
        QTest::newRow("camera in audio") << QByteArray("<havrel:audio type=\"Axis\"/>") << QByteArray("camera");
        QTest::newRow("camera in output") << QByteArray("<havrel:output id=\"output_0\" type=\"Axis\"/>")
                                          << QByteArray("camera");
        QTest::newRow("player in output") << QByteArray("<havrel:output id=\"output_0\" type=\"slim\"/>")
                                          << QByteArray("audio");
        QTest::newRow("player in camera") << QByteArray("<havrel:camera type=\"slim\"/>") << QByteArray("audio");
        QTest::newRow("light in camera") << QByteArray("<havrel:camera type=\"WODigital\"/>") << QByteArray("output");
        // The type is spelled with other capitals than the "RemoteUI" used elsewhere and must
        // still be recognised as a panel.
        QTest::newRow("panel in camera") << QByteArray("<havrel:camera type=\"RemoteUi\"/>") << QByteArray("remote_ui");
        QTest::newRow("switch in audio") << QByteArray("<havrel:audio type=\"WIDigitalBP\"/>") << QByteArray("input");
        QTest::newRow("timer in camera") << QByteArray("<havrel:camera type=\"InputTimer\"/>") << QByteArray("input");
        QTest::newRow("time range in camera")
            << QByteArray("<havrel:camera type=\"InPlageHoraire\"><havrel:lundi><havrel:plage start_hour=\"8\"/>"
                          "</havrel:lundi></havrel:camera>")
            << QByteArray("input");
    }
    void typeOfAnotherElementSavesTwiceAlike()
    {
        QFETCH(QByteArray, element);
        QFETCH(QByteArray, writtenAs);
        QVERIFY(loadBytes(ioDocument("", "        <havrel:room name=\"R\" type=\"misc\" hits=\"0\">\n            " + element
                                             + "\n        </havrel:room>\n")));
        const QByteArray first = saveToBytes();
        // The space behind the name keeps the pattern to start tags with attributes. Exactly one
        // match means the IO was neither dropped nor written a second time under the element it
        // came from.
        const QString text = QString::fromUtf8(first);
        // One element, the one its IO is written as.
        QCOMPARE(text.count(QRegularExpression("<havrel:(input|internal|output|remote_ui|camera|audio|avr) ")), 1);
        QVERIFY2(first.contains("<havrel:" + writtenAs + " "), first.constData());
        XmlTest::resetProject();
        QVERIFY(loadBytes(first));
        XMLTEST_COMPARE_BYTES(saveToBytes(), first);
        // Byte equality of the two saves would also hold for an IO that merely carries the
        // receiver's type. The host and model given by no row here, the kind and the 21 sources
        // show that a real receiver was built on the first load.
        if (writtenAs == "avr") {
            // A receiver from the first load on: its defaults and its sources.
            QVERIFY2(first.contains("host=\"192.168.1.10\"") && first.contains("model=\"pioneer\""), first.constData());
            const IOBase *receiver = room(0)->outputs.at(0);
            QCOMPARE(receiver->guiType, std::string("avreceiver"));
            QCOMPARE(receiver->avReceiverInputs.size(), std::size_t(21));
        }
    }

    // The whole project of every kind: save, open, save writes the same files.
    void wholeProjectSavesTwiceAlike()
    {
        UserNoticeRecorder notices;
        QVERIFY(loadIOXml(XmlTest::projectFixture("allkinds", "io.xml")));
        QVERIFY(loadRulesXml(XmlTest::projectFixture("allkinds", "rules.xml")));
        // The two saves go to separate folders because the second project is compared with the
        // first file by file.
        QVERIFY(QDir(m_dir.path()).mkpath("first"));
        QVERIFY(QDir(m_dir.path()).mkpath("second"));
        QString error;
        QVERIFY2(saveProject(tempPath("first"), &error), qPrintable(error));
        XmlTest::resetProject();
        QVERIFY(loadIOXml(tempPath("first/io.xml")));
        QVERIFY(loadRulesXml(tempPath("first/rules.xml")));
        QVERIFY2(saveProject(tempPath("second"), &error), qPrintable(error));
        QVERIFY(notices.notices().isEmpty());
        for (const char *file : {"io.xml", "rules.xml"}) {
            const QByteArray first = XmlTest::readAll(tempPath(QStringLiteral("first/") + file));
            // Two empty files would compare as equal, so the first one is required to have
            // content.
            QVERIFY(!first.isEmpty());
            XMLTEST_COMPARE_BYTES(XmlTest::readAll(tempPath(QStringLiteral("second/") + file)), first);
        }
    }

    // Every built-in type (as its row spells it and in lower case) and a type
    // this program does not know, in every IO element, in a room and in a
    // device: no IO is lost or doubled, its attributes stay, and a saved
    // project writes back the same bytes.
    void everyTypeInEveryElementSavesTwiceAlike_data()
    {
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("inDevice");
        std::vector<std::string> types;
        for (const std::string &name : IOFactory::builtinTypeNames()) {
            types.push_back(name);
            // A name that is already in lower case is not added again, since it would only repeat
            // the same rows under the same titles.
            if (IOFactory::lowerTypeName(name) != name)
                types.push_back(IOFactory::lowerTypeName(name));
        }
        types.push_back("FutureThing");
        for (const char *element : {"input", "internal", "output", "remote_ui", "camera", "audio", "avr"}) {
            for (const std::string &type : types) {
                for (const bool inDevice : {false, true}) {
                    // Titles read like "Axis in input, room". Each type gives 14 rows, seven
                    // elements times two places.
                    QTest::addRow("%s in %s, %s", type.c_str(), element, inDevice ? "device" : "room")
                        << QByteArray(element) << QByteArray::fromStdString(type) << inDevice;
                }
            }
        }
    }
    void everyTypeInEveryElementSavesTwiceAlike()
    {
        QFETCH(QByteArray, element);
        QFETCH(QByteArray, type);
        QFETCH(bool, inDevice);
        UserNoticeRecorder notices;
        QByteArray io = "<havrel:" + element + " id=\"x_7\" name=\"P\" type=\"" + type + "\"/>";
        if (inDevice)
            io = "<havrel:device id=\"device_1\" name=\"D\" type=\"Gadget\">" + io + "</havrel:device>";
        QByteArray document = ioDocument("", "<havrel:room name=\"R\" type=\"misc\" hits=\"0\">" + io + "</havrel:room>");
        // QBuffer works on the given array without copying it, so document has to stay alive and
        // unchanged during the load. The device overload of loadIOXml also spares a file on disk
        // for each of the many rows.
        QBuffer original(&document);
        QVERIFY(original.open(QIODevice::ReadOnly));
        QVERIFY(loadIOXml(original, QStringLiteral("io.xml")));
        // The model is checked after each load and not only through the bytes: an IO lost or
        // doubled on the first load would be saved that way and then round-trip without a
        // difference.
        QString problem = heldIOProblem(type, inDevice);
        QVERIFY2(problem.isEmpty(), qPrintable("first load: " + problem));

        QByteArray first = saveToBytes();
        problem = writtenIOProblem(first, type);
        QVERIFY2(problem.isEmpty(), qPrintable(problem + "\n" + QString::fromUtf8(first)));

        XmlTest::resetProject();
        QBuffer saved(&first);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(loadIOXml(saved, QStringLiteral("io.xml")));
        problem = heldIOProblem(type, inDevice);
        QVERIFY2(problem.isEmpty(), qPrintable("second load: " + problem));
        XMLTEST_COMPARE_BYTES(saveToBytes(), first);
        QVERIFY(notices.notices().isEmpty());
    }

    // An IO that a room holds in the list of the other pass only (a camera among
    // the inputs, an internal among the outputs) is still written, once, as the
    // element of its kind, and reads back to the same bytes.
    void ioInTheOtherListIsWritten_data()
    {
        QTest::addColumn<bool>("asInput");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("writtenAs");
        QTest::newRow("camera among the inputs") << true << QByteArray("Axis") << QByteArray("camera");
        QTest::newRow("receiver among the inputs") << true << QByteArray("AVReceiver") << QByteArray("avr");
        QTest::newRow("light among the inputs") << true << QByteArray("WODigital") << QByteArray("output");
        QTest::newRow("internal among the outputs") << false << QByteArray("InternalInt") << QByteArray("internal");
        QTest::newRow("timer among the outputs") << false << QByteArray("InputTimer") << QByteArray("input");
        QTest::newRow("scenario among the outputs") << false << QByteArray("scenario") << QByteArray("input");
    }
    void ioInTheOtherListIsWritten()
    {
        QFETCH(bool, asInput);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, writtenAs);
        auto *r = new Room("R", "misc");
        RoomList::instance()->addRoom(r);
        // One set of parameters serves all the rows, so it is wider than a single type needs. The
        // id "x_7" and name "P" are the ones writtenIOProblem looks for.
        Params p = params({{"id", "x_7"}, {"name", "P"}, {"type", type.constData()}, {"host", "h"}, {"port", "1"},
                           {"var", "2"}, {"hour", "0"}, {"min", "0"}, {"sec", "0"}, {"msec", "0"}, {"model", "m"}});
        // A camera is both an input and an output and carries an identifier for each side in
        // addition to its id.
        if (type == "Axis") {
            p.add("iid", "input_0");
            p.add("oid", "output_0");
        }
        // The IO is made by the factory and put into a list by hand, because the create functions
        // of RoomList take the placing into their own hands. This gives the state under test, an
        // IO in just the list where its kind is not expected.
        IOBase *io = IOFactory::instance().create(type.toStdString(), p, 1, std::string());
        if (asInput)
            r->addInput(io);
        else
            r->addOutput(io);
        QByteArray first = saveToBytes();
        QCOMPARE(writtenIOProblem(first, type), QString());
        QVERIFY2(first.contains("<havrel:" + writtenAs + " "), first.constData());
        XmlTest::resetProject();
        QBuffer saved(&first);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(loadIOXml(saved, QStringLiteral("io.xml")));
        XMLTEST_COMPARE_BYTES(saveToBytes(), first);
    }

    void noFormatWithoutDevices()
    {
        // The format held in the model is not simply copied to the file: "2" is set here, yet
        // without a device the home element is written with no attribute.
        RoomList::instance()->format = "2";
        RoomList::instance()->addRoom(new Room("A", "misc"));
        QVERIFY(saveToBytes().contains("<havrel:home>"));
    }

    // The expected message also decides whether saving is allowed: an empty one means the format
    // is accepted. So "1" and an empty format can be saved, while "3" is too new and "x", "0" and
    // "-1" are no valid format, which gets a message of its own.
    void formatLock_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("message");
        QTest::newRow("newer") << "3"
                               << "This project uses io.xml format \"3\", and this version of Havrel Installer only "
                                  "knows up to format 2. It is opened read-only: saving it would drop what this "
                                  "version cannot represent. Update Havrel Installer to modify this project.";
        const QString invalid = "The io.xml of this project declares an invalid format \"%1\". It is opened "
                                "read-only: saving it could drop what this version does not understand. Fix the "
                                "format attribute of <home> to modify this project.";
        QTest::newRow("word") << "x" << invalid.arg("x");
        QTest::newRow("zero") << "0" << invalid.arg("0");
        QTest::newRow("negative") << "-1" << invalid.arg("-1");
        QTest::newRow("one") << "1" << QString();
        QTest::newRow("empty") << "" << QString();
    }

    void formatLock()
    {
        QFETCH(QString, format);
        QFETCH(QString, message);
        RoomList::instance()->format = format;
        QCOMPARE(ioFormatMessage(), message);
        const QString path = tempPath("locked.xml");
        // The target exists beforehand so that a refusal can be shown to leave it alone. Looking
        // only at the return value would miss a file already truncated when the format was
        // checked.
        XmlTest::writeAll(path, "old contents");
        QString error;
        QCOMPARE(saveIOXml(path, &error), message.isEmpty());
        if (!message.isEmpty()) {
            QCOMPARE(error, message);
            QCOMPARE(XmlTest::readAll(path), QByteArray("old contents"));
        }
    }

    void formatLockedFixtureIsNotWritten()
    {
        const QString folder = tempPath("formatlock");
        QDir().mkpath(folder);
        // Works on a copy, so that a save that wrongly goes through would overwrite the temporary
        // file and not the fixture it is compared with.
        QFile::copy(XmlTest::projectFixture("formatlock", "io.xml"), folder + "/io.xml");
        QVERIFY(loadIOXml(folder + "/io.xml")); // a newer format reads like any other
        QCOMPARE(RoomList::instance()->format, QString("3"));
        QVERIFY(!saveIOXml(folder + "/io.xml"));
        XMLTEST_COMPARE_BYTES(XmlTest::readAll(folder + "/io.xml"),
                              XmlTest::readAll(XmlTest::projectFixture("formatlock", "io.xml")));
    }

    void unwritableNamesAndTextsAreRefused_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("named");
        // The third column is the key in quotes as the error message should show it. For the empty
        // key that is just a pair of quotes.
        QTest::newRow("space in key") << "my prop" << "1" << "\"my prop\"";
        QTest::newRow("colon in key") << "a:b" << "1" << "\"a:b\"";
        QTest::newRow("digit first") << "1st" << "1" << "\"1st\"";
        QTest::newRow("xmlns") << "xmlns" << "urn:x" << "\"xmlns\"";
        QTest::newRow("empty key") << "" << "1" << "\"\"";
        QTest::newRow("control character") << "note" << "a\x01b" << "\"note\"";
    }

    void unwritableNamesAndTextsAreRefused()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, named);
        Room *r = new Room("A", "misc");
        RoomList::instance()->addRoom(r);
        Params p = params({{"type", "WODigital"}, {"name", "Lamp"}});
        IOBase *io = RoomList::instance()->createOutput(p, r);
        // The key is set on the finished IO, the way a property can be changed after creation, so
        // the refusal has to happen when saving. The message must name both the property and the
        // IO for the user to find it.
        io->setParam(key.toStdString(), value.toStdString());
        const QString path = tempPath("refused.xml");
        XmlTest::writeAll(path, "old contents");
        QString error;
        QVERIFY(!saveIOXml(path, &error));
        QVERIFY2(error.contains(named), qPrintable(error));
        QVERIFY2(error.contains("\"Lamp\""), qPrintable(error));
        QCOMPARE(XmlTest::readAll(path), QByteArray("old contents"));
    }

    // Names of rooms and IOs in a refusal show their invisible characters.
    void refusalShowsInvisibleCharacters()
    {
        RoomList::instance()->addRoom(new Room("Hall\x1f", "misc"));
        QCOMPARE(ioXmlWriteProblem(), QStringLiteral("The name or type of room \"Hall\\x1F\" holds a character that "
                                                     "XML cannot store."));
        // The first room would still be refused and would be reported in place of the one under
        // test, so the model is emptied before the second case.
        RoomList::instance()->clear();
        Room *r = new Room("A", "misc");
        RoomList::instance()->addRoom(r);
        Params p = params({{"type", "WODigital"}, {"name", "La\x7fmp\r\x01"}});
        IOBase *io = RoomList::instance()->createOutput(p, r);
        const QString id = QString::fromStdString(io->param("id"));
        // XML 1.0 allows 0x7F and 0x0D, so it is 0x01 that cannot be stored, but the message makes
        // all three visible. The id comes from the created IO because none was given.
        QCOMPARE(ioXmlWriteProblem(), QStringLiteral("The property \"name\" of IO \"La\\x7Fmp\\x0D\\x01\" (%1) holds a "
                                                     "character that XML cannot store.").arg(id));
    }

    void acceptedNames()
    {
        // The list holds the edge cases next to the refused names: a non-ASCII letter first, an
        // underscore first, dots and hyphens inside, and a name that merely begins with "xml",
        // whereas "xmlns" itself is refused.
        for (const char *name : {"id", "var_up", "a-b.c", "_x", "été", "xml_thing"})
            QVERIFY2(isXmlAttributeName(name), name);
    }

    void brokenKeptXmlIsRefused()
    {
        Room *r = new Room("A", "misc");
        RoomList::instance()->addRoom(r);
        Params p = params({{"type", "RemoteUI"}, {"name", "Panel"}});
        IOBase *panel = RoomList::instance()->createOutput(p, r);
        panel->pagesXml = "<havrel:pages><havrel:page>"; // not well-formed
        QString error;
        QVERIFY(!saveIOXml(tempPath("broken.xml"), &error));
        QVERIFY(error.contains("\"Panel\""));
        // Replayed anyway, it cannot unbalance the document.
        QXmlStreamReader reader(saveToBytes());
        while (!reader.atEnd())
            reader.readNext();
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    }

    void deeplyNestedKeptXml()
    {
        // Read whole, but refused on saving: indented, it would grow with the
        // square of its depth.
        const int depth = 20000;
        // With four spaces per level, 20000 nested start tags would need about 4 * 20000 * 20000 /
        // 2 = 800 million spaces, and the end tags about as many again.
        const QByteArray content = "        <havrel:room name=\"R\" type=\"misc\" hits=\"0\">" + QByteArray("<a>").repeated(depth)
            + QByteArray("</a>").repeated(depth) + "</havrel:room>\n";
        QVERIFY(loadBytes(ioDocument("", content)));
        QCOMPARE(room(0)->keptXml.size(), 1);
        const QString path = tempPath("deep.xml");
        QString error;
        QVERIFY(!saveIOXml(path, &error));
        QVERIFY(error.contains("nested too deeply"));
        // The refusal has to come before the target is created, so no empty or partial file is
        // left behind.
        QVERIFY(!QFile::exists(path));
    }

    void writeErrorKeepsOldFile()
    {
        QVERIFY(loadIOXml(XmlTest::projectFixture("devices", "io.xml")));
        const QString path = tempPath("full-disk.xml");
        // The old contents are 200 bytes, below the limit of 1024 set further down, so they can be
        // told apart from anything the failed save could have written.
        const QByteArray old(200, 'o');
        XmlTest::writeAll(path, old);

        // A file-size limit stands in for a full disk.
        struct rlimit previous;
        getrlimit(RLIMIT_FSIZE, &previous);
        // By default this signal ends the process when a file grows past the limit. Ignored, it
        // lets the write fail with an error code, which is what saveIOXml has to handle.
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = previous;
        small.rlim_cur = 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        QString error;
        const bool saved = saveIOXml(path, &error);
        // Limit and handler are restored before anything is checked, because a failing QVERIFY
        // returns from the function and would leave the limit in force for the tests that follow.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!saved);
        QVERIFY(!error.isEmpty());
        QCOMPARE(XmlTest::readAll(path), old);
        // The pattern ends in a wildcard so that a temporary file with a suffix added to the
        // target's name is found too. Only the old file may remain.
        const QStringList left = QDir(m_dir.path()).entryList(QStringList() << "full-disk.xml*", QDir::Files);
        QCOMPARE(left, QStringList() << "full-disk.xml");
    }

    void writeErrorOfTheDeviceIsReported()
    {
        QVERIFY(loadIOXml(XmlTest::projectFixture("devices", "io.xml")));
        XmlTest::FailingDevice device(100);
        QXmlStreamWriter writer(&device);
        setupProjectXmlWriter(writer);
        // Tests the layer below saveIOXml: the failure of the device has to come out as the return
        // value of writeIOConfig, in addition to the writer's own error flag.
        QVERIFY(!writeIOConfig(writer, &device));
        QVERIFY(writer.hasError());
    }

    void unopenableTargetFails()
    {
        QString error;
        // The folder of the target is not created by saving, so a path into one that does not
        // exist must give an error with a text.
        QVERIFY(!saveIOXml(tempPath("no-such-folder/io.xml"), &error));
        QVERIFY(!error.isEmpty());
    }

    void wago841LastEntryWins()
    {
        const QByteArray content =
            "        <havrel:room name=\"R\" type=\"misc\" hits=\"0\">\n"
            "            <havrel:input id=\"input_0\" type=\"WIDigitalTriple\" host=\"10.9.9.9\" wago_841=\"true\"/>\n"
            "            <havrel:output id=\"output_0\" type=\"WOVolet\" host=\"10.9.9.9\" wago_841=\"false\"/>\n"
            "            <havrel:output id=\"output_1\" type=\"WODali\" host=\"10.9.9.8\" wago_841=\"true\"/>\n"
            "        </havrel:room>\n";
        QVERIFY(loadBytes(ioDocument("", content)));
        // The input sets the host to true and the output after it to false, so false remains. The
        // third element shows that the attribute is not taken from just any type: its host gets no
        // entry. find is used for it because operator[] would insert the entry it looks for.
        QCOMPARE(wago841ByHost.at("10.9.9.9"), false);
        QVERIFY(wago841ByHost.find("10.9.9.8") == wago841ByHost.end());
    }

    void keptXmlReplay_data()
    {
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<QString>("written");
        const QString ns = projectNamespaceUri;
        // The fragment's own declaration of the project prefix is gone in the result, since the
        // surrounding root already declares it. The same goes for a different prefix bound to the
        // project's namespace, which is rewritten to "havrel".
        QTest::newRow("project namespace")
            << "<havrel:x xmlns:havrel=\"" + ns + "\" a=\"1\"><havrel:y/></havrel:x>"
            << "<havrel:x a=\"1\"><havrel:y/></havrel:x>";
        QTest::newRow("other prefix for the project namespace")
            << "<p:x xmlns:p=\"" + ns + "\"/>" << "<havrel:x/>";
        // A foreign prefix that the fragment declares itself keeps its name and its declaration,
        // while the project prefix it declares without using is dropped.
        QTest::newRow("self-declared foreign prefix")
            << "<f:x xmlns:havrel=\"" + ns + "\" xmlns:f=\"urn:f\" f:a=\"2\"><f:y/></f:x>"
            << "<f:x xmlns:f=\"urn:f\" f:a=\"2\"><f:y/></f:x>";
        QTest::newRow("no namespace") << "<plain b=\"&quot;\">t &amp; u</plain>"
                                      << "<plain b=\"&quot;\">t &amp; u</plain>";
        QTest::newRow("default namespace") << "<d xmlns=\"urn:d\"><e/></d>" << "<d xmlns=\"urn:d\"><e/></d>";
        QTest::newRow("comment and cdata") << "<c><!-- note --><![CDATA[<raw>]]></c>"
                                           << "<c><!-- note --><![CDATA[<raw>]]></c>";
        // Whitespace between elements is left out because a saved project is indented afresh. Kept
        // as it was, it would pile up with each save.
        QTest::newRow("whitespace dropped") << "<w>\n   <v/>\n</w>" << "<w><v/></w>";
    }

    void keptXmlReplay()
    {
        QFETCH(QString, fragment);
        QFETCH(QString, written);
        QString out;
        QXmlStreamWriter writer(&out);
        // The project prefix is declared on the root just as in a real file, so a fragment can
        // rely on it. The writer is not set up for indented output, which keeps the result on one
        // line and lets it be compared as a single string.
        writer.writeNamespace(projectNamespaceUri, "havrel");
        writer.writeStartElement(projectNamespaceUri, "root");
        writeKeptXml(writer, fragment);
        writer.writeEndElement();
        const QString prefix = "<havrel:root xmlns:havrel=\"" + projectNamespaceUri + "\">";
        QCOMPARE(out, prefix + written + "</havrel:root>");
    }

    void keptXmlSurvivesOddDeclarations()
    {
        // "havrel" bound to another namespace inside a room, and a carriage return
        // that came as a character reference.
        const QByteArray content =
            "        <havrel:room name=\"R\" type=\"misc\" hits=\"0\">\n"
            "            <havrel:x xmlns:havrel=\"urn:other\" havrel:a=\"1\"><p:y xmlns:p=\"" + projectNamespaceUri.toUtf8()
            + "\"/></havrel:x>\n"
              "            <k>a&#13;b</k>\n"
              "        </havrel:room>\n";
        QVERIFY(loadBytes(ioDocument("", content)));
        QCOMPARE(room(0)->keptXml.size(), 2);
        const QByteArray first = saveToBytes();
        // The fragment rebinds the project's usual prefix, so the declaration has to be repeated
        // on the element itself. Without it, "havrel:x" would turn into an element of the project
        // when read again.
        QVERIFY2(first.contains("<havrel:x xmlns:havrel=\"urn:other\" havrel:a=\"1\">"), first.constData());
        // A parser turns a bare carriage return in the text into a line feed, so it has to be
        // written as a character reference to survive the next load.
        QVERIFY(first.contains("<k>a&#13;b</k>"));
        XmlTest::resetProject();
        QVERIFY(loadBytes(first));
        XMLTEST_COMPARE_BYTES(saveToBytes(), first);
    }

    void fileWithAnotherProjectUri()
    {
        // Another URI for the project's elements: they still come back as the
        // project's own, with the file's prefix declared once on the root.
        const QByteArray data = header
            + "<h:ioconfig xmlns:h=\"urn:example:other-project\"><h:home><h:room name=\"R\" type=\"misc\" hits=\"1\">"
              "<h:input id=\"input_0\" type=\"WIDigitalBP\" host=\"h\"><h:future h:level=\"1\"><h:deeper/></h:future></h:input>"
              "</h:room><h:extra/></h:home></h:ioconfig>";
        QVERIFY(loadBytes(data));
        const QString text = QString::fromUtf8(saveToBytes());
        // The elements unknown to the loader are written with the project's prefix and indented
        // like the rest: deeper stands at level five, hence 20 spaces.
        QVERIFY2(text.contains("<havrel:future havrel:level=\"1\">\n                    <havrel:deeper/>"), qPrintable(text));
        QVERIFY(text.contains("<havrel:extra/>"));
        // A single declaration on the root is enough. Another one would mean that a kept fragment
        // still carried the file's own prefix or URI.
        QCOMPARE(text.count("xmlns"), 1);
        QVERIFY(!text.contains("other-project"));
        // The alias ends with the load.
        QVERIFY(!isProjectNamespace(u"urn:example:other-project"));
    }

    void readElementXmlCapturesOneElement()
    {
        QXmlStreamReader reader(QStringLiteral("<r xmlns:havrel=\"%1\"><havrel:a k=\"v\"><b/>text</havrel:a><c/></r>")
                                    .arg(projectNamespaceUri));
        // The first call enters the root and the second stops on the start tag of "a", which is
        // where readElementXml expects the reader to be.
        reader.readNextStartElement();
        reader.readNextStartElement();
        const QString captured = readElementXml(reader);
        QCOMPARE(captured, "<havrel:a xmlns:havrel=\"" + projectNamespaceUri + "\" k=\"v\"><b/>text</havrel:a>");
        // The reader is left on the end tag of the captured element and not beyond it, so the
        // caller's usual readNextStartElement loop goes on with the next sibling. One step further
        // and "c" would be skipped.
        QVERIFY(reader.isEndElement());
        QCOMPARE(reader.name(), QLatin1String("a"));
        QVERIFY(reader.readNextStartElement());
        QCOMPARE(reader.name(), QLatin1String("c"));
    }
};

// The guiless main creates a core application only, so the tests run without a display. The moc
// file is included below it because the class with Q_OBJECT is defined in this source file and has
// to be complete by then.
QTEST_GUILESS_MAIN(TestIOXml)
#include "tst_ioxml.moc"

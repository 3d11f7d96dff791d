/*
 * Turns the room and IO model into the io.xml document and back. Saving first refuses a project
 * whose format cannot be written, then checks the names, texts and kept XML that would be stored,
 * and after that renders the document room by room. Loading streams the elements, creates IOs
 * through RoomList and keeps XML it does not recognise below the home, room, device and IO
 * elements, so that the next save can write it again. Reading and writing share the element table
 * and savedElement(), which keep both directions agreeing on the tag of an IO. File-level pointers
 * hold the per-save device set and the per-load identifier index; each is set for one run and put
 * back afterwards.
 */
#include "model/ioxml.h"
#include "model/textutils.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cctype>
#include <climits>
#include <unordered_set>

#include "model/idindex.h"
#include "model/iobase.h"
#include "model/iofactory.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "model/usernotice.h"

namespace Havrel {

// Filled by noteWago841() while inputs and outputs are read: the key is the "host" parameter, the
// value whether the IO read last for that host had "wago_841" equal to "true".
std::map<std::string, bool> wago841ByHost;

namespace {

// ---- Which element holds an IO ---------------------------------------------

// The IO elements; "input" and "internal" read alike, as do "output" and "remote_ui".
enum class IOElement { None, Input, Internal, Output, RemoteUi, Camera, Audio, Receiver };

struct NamedIOElement
{
    IOElement element;
    QString name;
};

// The one table behind both directions: the reader looks a tag up in it and the writer takes its
// tag from it. It is built at the first call. A new element also needs a case in readIOElement()
// and a rule in savedElement().
const std::vector<NamedIOElement> &ioElements()
{
    static const std::vector<NamedIOElement> elements = {
        {IOElement::Input, QStringLiteral("input")},       {IOElement::Internal, QStringLiteral("internal")},
        {IOElement::Output, QStringLiteral("output")},     {IOElement::RemoteUi, QStringLiteral("remote_ui")},
        {IOElement::Camera, QStringLiteral("camera")},     {IOElement::Audio, QStringLiteral("audio")},
        {IOElement::Receiver, QStringLiteral("avr")}};
    return elements;
}

// The comparison is exact, case included. None tells the caller that the element is something
// else, such as "device" or "link", and is still unread.
IOElement ioElementNamed(QStringView name)
{
    for (const NamedIOElement &e : ioElements()) {
        if (name == e.name)
            return e.element;
    }
    return IOElement::None;
}

const QString &ioElementName(IOElement element)
{
    for (const NamedIOElement &e : ioElements()) {
        if (e.element == element)
            return e.name;
    }
    return ioElementName(IOElement::Output); // not reached: every element has its name
}

// Read through the inputs' operation, and written in the room's inputs pass.
bool isInputElement(IOElement element)
{
    return element == IOElement::Input || element == IOElement::Internal;
}

// The element an IO of this GUI type and kind is saved as, in a room and in a
// device alike. The reader reads a built-in type as the element this gives for
// the IO the type makes, so the first load already gives what the next one
// will, and no kind is written where the reader would not take it back.
IOElement savedElement(const std::string &gui, int kind, bool hasId)
{
    // The GUI type is asked before the kind, because these four have an element of their own
    // whatever their kind is. For instance "remote_ui" with the output kind gives RemoteUi, not
    // Output.
    if (textIs(gui, "camera"))
        return IOElement::Camera;
    if (textIs(gui, "audio"))
        return IOElement::Audio;
    if (textIs(gui, "avreceiver"))
        return IOElement::Receiver;
    if (textIs(gui, "remote_ui"))
        return IOElement::RemoteUi;
    // An IO of both kinds can stand in both lists of its room, so the element chosen here also
    // decides in which pass writeRoom() writes it.
    if (kind == IOBase::BothKind) {
        if (textIs(gui, "var_bool") || textIs(gui, "var_int") || textIs(gui, "var_string"))
            return IOElement::Internal;
        if (textIs(gui, "scenario") || textIs(gui, "timer"))
            return IOElement::Input;
        // A type this program does not know, read from a camera or audio element
        // (nothing else makes an unknown IO of both kinds): as "output" it would
        // come back as a plain output with a new identifier. An audio player is
        // the one without "id".
        if (textIs(gui, "unknown"))
            return hasId ? IOElement::Camera : IOElement::Audio;
        return IOElement::Output;
    }
    return kind == IOBase::InputKind ? IOElement::Input : IOElement::Output;
}

// The presence of "id" is passed on because it tells an unknown camera from an unknown audio
// player; for any other GUI type it makes no difference.
IOElement savedElement(const IOBase &io)
{
    return savedElement(io.guiType, io.kind, io.params().exists("id"));
}

// How an element holding this type is read: as the element its IO is saved as.
// A type this program does not know keeps its element, and "avr" makes a
// receiver whatever its type says.
IOElement readElement(IOElement element, const std::string &type)
{
    if (element == IOElement::Receiver)
        return element;
    std::string gui;
    int kind = 0;
    // The type outweighs the tag: a built-in type that makes an IO of GUI type "camera" is read as
    // a camera even when it stands in an "output" element.
    if (!IOFactory::instance().builtinKind(type, gui, kind))
        return element;
    return savedElement(gui, kind, true);
}

// Day 0 is "lundi" and day 6 "dimanche", the same index as in weekdayRanges. The index is not
// checked, so callers must stay within 0 to 6.
const QString &weekdayName(int day)
{
    static const QString names[7] = {QStringLiteral("lundi"),    QStringLiteral("mardi"),  QStringLiteral("mercredi"),
                                     QStringLiteral("jeudi"),    QStringLiteral("vendredi"), QStringLiteral("samedi"),
                                     QStringLiteral("dimanche")};
    return names[day];
}

// Gives -1 for a name that is no weekday, which readInputElement() uses to tell a day element from
// a child to keep.
int weekdayIndex(QStringView name)
{
    for (int i = 0; i < 7; ++i) {
        if (name == weekdayName(i))
            return i;
    }
    return -1;
}

QString describeIO(const IOBase *io)
{
    return QStringLiteral("\"%1\" (%2)").arg(visibleText(io->params().get("name")), visibleText(io->params().get("id")));
}

// ---- Writing ----------------------------------------------------------------

// The devices that stand in some room, gathered once per save.
const std::unordered_set<const Device *> *g_devicesInRooms = nullptr;

// During writeIOConfig() this is one set lookup. When a room is written on its own there is no
// set, and the rooms are walked instead, comparing addresses.
bool deviceStandsInSomeRoom(const Device *device)
{
    if (g_devicesInRooms)
        return g_devicesInRooms->count(device) != 0;
    for (const Room *room : RoomList::instance()->rooms) {
        for (const IOBase *io : room->inputs) {
            if (io == device)
                return true;
        }
        for (const IOBase *io : room->outputs) {
            if (io == device)
                return true;
        }
    }
    return false;
}

// Elements go out in the project namespace, whose prefix writeIOConfig() declares. Starting one
// without the namespace would put it outside the project's own elements.
void startElement(QXmlStreamWriter &writer, const QString &name)
{
    writer.writeStartElement(projectNamespaceUri, name);
}

// ---- Reading ----------------------------------------------------------------

// Identifiers already taken, so that the duplicate check of every element is not a
// walk over the whole project.
struct LoadIndex
{
    IdIndex inputs;
    IdIndex outputs;
};
// Null outside a load; the duplicate checks then ask RoomList. It points to a local variable of
// readIOConfig(), which must reset it before returning.
LoadIndex *g_loadIndex = nullptr;

void indexAsInput(LoadIndex &index, const IOBase *io)
{
    index.inputs.add(io, io->params(), Params::HotId);
    index.inputs.add(io, io->params(), Params::HotIid);
}

void indexAsOutput(LoadIndex &index, const IOBase *io)
{
    index.outputs.add(io, io->params(), Params::HotId);
    index.outputs.add(io, io->params(), Params::HotOid);
}

// Must follow each create call of the reader, or a later element of the same file with the same
// identifier would go unnoticed. Looking at the last entry of each list is enough and avoids a
// search; an IO that entered both lists is indexed in both.
void noteCreated(IOBase *io, Room *room)
{
    if (!g_loadIndex || !io || !room)
        return;
    // The create operations append a new IO to each list it enters.
    if (!room->inputs.empty() && room->inputs.back() == io)
        indexAsInput(*g_loadIndex, io);
    if (!room->outputs.empty() && room->outputs.back() == io)
        indexAsOutput(*g_loadIndex, io);
}

// An empty identifier never counts as taken, so several elements without "id" raise no duplicate
// message.
bool inputIdTaken(const std::string &id)
{
    if (id.empty())
        return false;
    if (g_loadIndex)
        return g_loadIndex->inputs.find(id) != nullptr;
    return RoomList::instance()->findInput(id) != nullptr;
}

bool outputIdTaken(const std::string &id)
{
    if (id.empty())
        return false;
    if (g_loadIndex)
        return g_loadIndex->outputs.find(id) != nullptr;
    return RoomList::instance()->findOutput(id) != nullptr;
}

// Attributes are collected under their local names, so a namespace prefix on an attribute is not
// carried into the parameters.
Params attributeParams(const QXmlStreamReader &reader)
{
    Params params;
    const QXmlStreamAttributes attributes = reader.attributes();
    for (const QXmlStreamAttribute &attribute : attributes)
        params.add(toStd(attribute.name()), toStd(attribute.value()));
    return params;
}

// A missing attribute gives an empty text, the same as an attribute that is present but empty.
std::string attributeText(const QXmlStreamReader &reader, const char *name)
{
    return toStd(reader.attributes().value(QLatin1String(name)));
}

// Decimal integer after leading white space; whatever follows is ignored; 0 when
// no number can be read. Out-of-range values are clamped.
int leadingInt(const std::string &text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    bool any = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        any = true;
        // Digits stop counting once the value is above 2147483648, so the product cannot overflow
        // a long long. "99999999999" stops at 9999999999 after ten digits and is clamped to
        // INT_MAX below, while "-2147483648" still reaches INT_MIN exactly.
        if (value <= static_cast<long long>(INT_MAX) + 1)
            value = value * 10 + (text[i] - '0');
        ++i;
    }
    if (!any)
        return 0;
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

// The base-10 number of the text, 0 when it is none that fits 32 bits.
int int32OrZero(QStringView text)
{
    // Short runs of digits, what the writer produces, without the locale-aware
    // parse; anything else (signs, blanks, long numbers) takes that parse.
    const qsizetype size = text.size();
    // Nine digits give at most 999999999, which fits an int without an overflow check.
    if (size > 0 && size <= 9) {
        int n = 0;
        qsizetype i = 0;
        for (; i < size; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9')
                break;
            n = n * 10 + (c - u'0');
        }
        // Reached with i below size when a character was no digit; the partial n is then dropped.
        // So "12a" gives 0 here, where leadingInt() would give 12.
        if (i == size)
            return n;
    }
    bool ok = false;
    const int n = text.toInt(&ok, 10);
    return ok ? n : 0;
}

// The IO read last decides for its host, even when it turns an earlier true into false. Any text
// other than exactly "true" counts as false.
void noteWago841(const IOBase *io)
{
    const std::string &host = io->params().getRef("host");
    const bool flag = io->params().getRef("wago_841") == "true";
    const auto it = wago841ByHost.find(host);
    if (it == wago841ByHost.end())
        wago841ByHost.emplace(host, flag);
    else
        it->second = flag;
}

// Tells the user and nothing more: the readers go on to create the IO after this message.
void reportDuplicate(const QString &text, const std::string &id)
{
    UserNotice::critical(text.arg(fromStd(id)));
}

} // namespace

// ---- Writing ------------------------------------------------------------------

QString monthsText(int mask)
{
    // Character i stands for bit i, the lowest bit first: mask 5 gives "101000000000" and 4095
    // gives twelve ones. Bits above the twelfth are not written.
    QString text(12, QLatin1Char('0'));
    for (int i = 0; i < 12; ++i) {
        if (mask & (1 << i))
            text[i] = QLatin1Char('1');
    }
    return text;
}

// Takes back what monthsText() writes: any mask from 0 to 4095 survives the round trip. An empty
// text selects no month, while a character other than 0 or 1 among those read selects all twelve.
int monthsMask(const QString &text)
{
    if (text.isEmpty())
        return 0;
    // Reversed, then read as a number of at most 12 binary digits whose first
    // digit is the highest bit: a 12-character text gives bit i = character i.
    const qsizetype length = text.size();
    // A shorter text keeps its meaning: "101" has count 3, its last character sets bit 2 and its
    // first sets bit 0, which gives 5. Of a text longer than twelve characters the last twelve are
    // read, so with thirteen characters the first is ignored.
    const int count = static_cast<int>(qMin<qsizetype>(length, 12));
    int mask = 0;
    for (int j = 0; j < count; ++j) {
        const QChar c = text.at(length - 1 - j);
        if (c == QLatin1Char('1'))
            mask |= 1 << (count - 1 - j);
        else if (c != QLatin1Char('0'))
            return 4095;
    }
    return mask;
}

// An empty result means the project may be saved, and renderIOXml() relies on that. A number above
// highestIoFormat gets the message about a newer format; any other format that is not writable,
// such as "2x", is called invalid.
QString ioFormatMessage()
{
    const QString format = RoomList::instance()->format;
    if (isIoFormatWritable(format))
        return QString();
    bool ok = false;
    const int number = format.toInt(&ok, 10);
    if (ok && number > highestIoFormat) {
        return QCoreApplication::translate("QObject", "This project uses io.xml format \"%1\", and this version of Havrel Installer only knows "
                  "up to format %2. It is opened read-only: saving it would drop what this version cannot "
                  "represent. Update Havrel Installer to modify this project.")
            .arg(format)
            .arg(highestIoFormat);
    }
    return QCoreApplication::translate("QObject", "The io.xml of this project declares an invalid format \"%1\". It is opened read-only: saving "
              "it could drop what this version does not understand. Fix the format attribute of <home> to "
              "modify this project.")
        .arg(format);
}

// The hour, minute and second fields are written as the texts they are, while type and offset are
// numbers. The attribute names must match those that readTimeRangeAttributes() takes apart.
void writeTimeRanges(QXmlStreamWriter &writer, const std::vector<TimeRange> &ranges)
{
    for (const TimeRange &range : ranges) {
        startElement(writer, QStringLiteral("plage"));
        writeTextAttribute(writer, "start_hour", range.start_hour);
        writeTextAttribute(writer, "start_min", range.start_min);
        writeTextAttribute(writer, "start_sec", range.start_sec);
        writeIntAttribute(writer, "start_type", range.start_type);
        writeIntAttribute(writer, "start_offset", range.start_offset);
        writeTextAttribute(writer, "end_hour", range.end_hour);
        writeTextAttribute(writer, "end_min", range.end_min);
        writeTextAttribute(writer, "end_sec", range.end_sec);
        writeIntAttribute(writer, "end_type", range.end_type);
        writeIntAttribute(writer, "end_offset", range.end_offset);
        writer.writeEndElement();
    }
}

namespace {

// Writes one IO with its children. The element is chosen by the caller and governs the content
// too: months and weekdays are written for an input element, wall-panel pages for the others.
void writeIOElement(QXmlStreamWriter &writer, const IOBase *io, IOElement element)
{
    startElement(writer, ioElementName(element));
    const std::string &type = io->params().getRef("type");
    const bool timeRange = isInputElement(element) && textIs(io->guiType, "time_range");
    if (timeRange)
        writer.writeAttribute(QStringLiteral("months"), monthsText(io->months));
    // The mask is the months attribute; a stray parameter of that name would
    // make it appear twice.
    writeParamsAttributes(writer, io->params(), timeRange ? "months" : nullptr);
    // All seven weekday elements are written, empty ones included. readInputElement() reads them
    // as ranges when the type attribute is "InPlageHoraire".
    if (isInputElement(element) && textIs(type, "InPlageHoraire")) {
        for (int day = 0; day < 7; ++day) {
            startElement(writer, weekdayName(day));
            writeTimeRanges(writer, io->weekdayRanges[day]);
            writer.writeEndElement();
        }
    }
    // The pages are held apart from keptXml, so they are written here once and before the kept
    // children, whatever their place was in the file read.
    if (!isInputElement(element) && textIs(type, "RemoteUI") && !io->pagesXml.isEmpty())
        writeKeptXml(writer, io->pagesXml);
    for (const QString &kept : io->keptXml)
        writeKeptXml(writer, kept);
    writer.writeEndElement();
}

// Whether a room's list holds an IO, sorted at the first question.
class ListMembers
{
public:
    // The list is held by reference and must outlive this object, with its content unchanged while
    // questions are asked.
    explicit ListMembers(const std::vector<IOBase *> &list) : m_list(list) {}
    bool contains(const IOBase *io)
    {
        // The sizes differ until the copy is made, so this sorts once, and not at all for a list
        // that is never asked about. An empty list matches from the start and the search finds
        // nothing. std::less gives pointers a total order, which the plain operator does not
        // guarantee for unrelated objects.
        if (m_sorted.size() != m_list.size()) {
            m_sorted.assign(m_list.begin(), m_list.end());
            std::sort(m_sorted.begin(), m_sorted.end(), std::less<const IOBase *>());
        }
        return std::binary_search(m_sorted.begin(), m_sorted.end(), io, std::less<const IOBase *>());
    }

private:
    const std::vector<IOBase *> &m_list;
    std::vector<const IOBase *> m_sorted;
};

} // namespace

// Members come first, each under the element that savedElement() gives it, then links, parameters
// and kept XML. A null device writes nothing.
void writeDevice(QXmlStreamWriter &writer, const Device *device)
{
    if (!device)
        return;
    startElement(writer, QStringLiteral("device"));
    writeParamsAttributes(writer, device->params());
    for (const IOBase *member : device->members) {
        if (member)
            writeIOElement(writer, member, savedElement(*member));
    }
    for (const DeviceLink &link : device->links) {
        startElement(writer, QStringLiteral("link"));
        writeTextAttribute(writer, "name", link.role);
        writeTextAttribute(writer, "io", link.io);
        // Left out when empty. The reader turns a missing attribute into an empty text, so the
        // link comes back the same.
        if (!link.commandIo.empty())
            writeTextAttribute(writer, "command_io", link.commandIo);
        writer.writeEndElement();
    }
    for (const DeviceParam &param : device->deviceParams) {
        startElement(writer, QStringLiteral("param"));
        writeTextAttribute(writer, "name", param.name);
        writeTextAttribute(writer, "value", param.value);
        writer.writeEndElement();
    }
    for (const QString &kept : device->keptXml)
        writeKeptXml(writer, kept);
    writer.writeEndElement();
}

void writeRoom(QXmlStreamWriter &writer, const Room *room)
{
    if (!room)
        return;
    startElement(writer, QStringLiteral("room"));
    writeTextAttribute(writer, "name", room->name);
    writeTextAttribute(writer, "type", room->type);
    writeIntAttribute(writer, "hits", room->hits);

    // A device can stand in both lists of the room; this set has it written at its first
    // appearance and skipped at the second.
    std::unordered_set<const Device *> written;
    ListMembers inputs(room->inputs);
    ListMembers outputs(room->outputs);
    // Each IO in the pass of its element: inputs and internals with the inputs,
    // the others with the outputs. One missing from the list of its pass is
    // written where it stands, so that no IO the room holds is left out.
    auto pass = [&](const std::vector<IOBase *> &list, bool inputsPass, ListMembers &other) {
        for (const IOBase *io : list) {
            if (!io)
                continue;
            if (const Device *device = io->asDevice()) {
                if (written.insert(device).second)
                    writeDevice(writer, device);
                continue;
            }
            // The device may stand in another room than this IO, so all rooms count. When it
            // stands in none, no device element would carry the IO, and it is written here on its
            // own instead of being lost.
            if (io->device && deviceStandsInSomeRoom(io->device))
                continue; // written inside its device
            const IOElement element = savedElement(*io);
            // An "internal" IO found in both lists is written by the inputs pass and skipped by
            // the outputs pass. If it stands in the outputs alone, the outputs pass writes it,
            // still as "internal".
            if (isInputElement(element) != inputsPass && other.contains(io))
                continue; // written in the other pass
            writeIOElement(writer, io, element);
        }
    };
    pass(room->inputs, true, outputs);
    pass(room->outputs, false, inputs);

    for (const QString &kept : room->keptXml)
        writeKeptXml(writer, kept);
    writer.writeEndElement();
}

// A null device leaves the writer on the target it already has. The result reports the writer's
// own error state, not whether the model was fit to be stored; ioXmlWriteProblem() answers that
// beforehand.
bool writeIOConfig(QXmlStreamWriter &writer, QIODevice *device)
{
    if (device && writer.device() != device)
        writer.setDevice(device);
    RoomList *rooms = RoomList::instance();

    // Gathered over all rooms before the first is written, because an IO may belong to a device of
    // a later room and must already be skipped when its own room is written.
    std::unordered_set<const Device *> devices;
    for (const Room *room : rooms->rooms) {
        for (const IOBase *io : room->inputs) {
            if (const Device *d = io ? io->asDevice() : nullptr)
                devices.insert(d);
        }
        for (const IOBase *io : room->outputs) {
            if (const Device *d = io ? io->asDevice() : nullptr)
                devices.insert(d);
        }
    }
    const auto *previous = g_devicesInRooms;
    g_devicesInRooms = &devices;

    writer.writeStartDocument(QStringLiteral("1.0"));
    // Declared before the root is started, so the declaration lands on "ioconfig" and the elements
    // below reuse its prefix.
    writer.writeNamespace(projectNamespaceUri, QString::fromLatin1(projectNamespacePrefix));
    startElement(writer, QStringLiteral("ioconfig"));
    startElement(writer, QStringLiteral("home"));
    // The format is written when the project has devices standing in its rooms; without any, the
    // attribute is left out.
    if (!devices.empty())
        writer.writeAttribute(QStringLiteral("format"), QString::number(highestIoFormat));
    for (const Room *room : rooms->rooms)
        writeRoom(writer, room);
    for (const QString &kept : rooms->keptXml)
        writeKeptXml(writer, kept);
    // Closes "home" and "ioconfig" too, which are still open here.
    writer.writeEndDocument();

    // The set is a local of this call, so the pointer must not outlast it.
    g_devicesInRooms = previous;
    return !writer.hasError();
}

namespace {

// owner() names what is checked; it is only called to tell a problem.
template<typename Owner>
QString checkParams(const Params &params, const Owner &owner)
{
    // Each parameter becomes one attribute, so its name has to be a valid attribute name and its
    // value storable text. The first problem found is returned, and an empty text means none.
    for (const auto &entry : params) {
        if (!isXmlAttributeName(entry.first)) {
            return QCoreApplication::translate("QObject", "The property name \"%1\" of %2 is not a valid XML name: rename it before saving.")
                .arg(visibleText(entry.first), owner());
        }
        if (!isXmlText(entry.second)) {
            return QCoreApplication::translate("QObject", "The property \"%1\" of %2 holds a character that XML cannot store.")
                .arg(visibleText(entry.first), owner());
        }
    }
    return QString();
}

// Kept XML is written back as markup, not as escaped text, so a broken fragment would spoil the
// document around it.
template<typename Owner>
QString checkKept(const QStringList &kept, const Owner &owner)
{
    for (const QString &text : kept) {
        if (!isKeptXmlWellFormed(text))
            return QCoreApplication::translate("QObject", "The kept XML of %1 is not well-formed or is nested too deeply.").arg(owner());
    }
    return QString();
}

// Returns the first problem of an IO or an empty text. The checks run in a fixed order, and a
// later one starts when the earlier ones found nothing.
QString checkIO(const IOBase *io)
{
    const auto owner = [io] { return QCoreApplication::translate("QObject", "IO %1").arg(describeIO(io)); };
    QString problem = checkParams(io->params(), owner);
    if (problem.isEmpty())
        problem = checkKept(io->keptXml, owner);
    if (problem.isEmpty() && io->params().getRef("type") == "RemoteUI" && !io->pagesXml.isEmpty()
        && !isKeptXmlWellFormed(io->pagesXml))
        problem = QCoreApplication::translate("QObject", "The wall-panel pages of %1 are not well-formed XML.").arg(owner());
    if (problem.isEmpty()) {
        for (const std::vector<TimeRange> &day : io->weekdayRanges) {
            for (const TimeRange &r : day) {
                if (!isXmlText(r.start_hour) || !isXmlText(r.start_min) || !isXmlText(r.start_sec)
                    || !isXmlText(r.end_hour) || !isXmlText(r.end_min) || !isXmlText(r.end_sec))
                    return QCoreApplication::translate("QObject", "A time range of %1 holds a character that XML cannot store.").arg(owner());
            }
        }
    }
    if (problem.isEmpty()) {
        if (const Device *device = io->asDevice()) {
            for (const DeviceLink &link : device->links) {
                if (!isXmlText(link.role) || !isXmlText(link.io) || !isXmlText(link.commandIo))
                    return QCoreApplication::translate("QObject", "A link of %1 holds a character that XML cannot store.").arg(owner());
            }
            for (const DeviceParam &param : device->deviceParams) {
                if (!isXmlText(param.name) || !isXmlText(param.value))
                    return QCoreApplication::translate("QObject", "A parameter of %1 holds a character that XML cannot store.").arg(owner());
            }
            // Members are written inside their device even if they stand in no room list, so they
            // are checked from here as well. A member that also stands in a room is checked twice,
            // which changes nothing.
            for (const IOBase *member : device->members) {
                // The comma expression stores the member's result and then tests it; a null member
                // is skipped before any call.
                if (member && (problem = checkIO(member), !problem.isEmpty()))
                    return problem;
            }
        }
    }
    return problem;
}

} // namespace

// Looks at the model before any output is made, so a value XML cannot hold is reported with its
// room or IO by name. An empty text means nothing stands in the way.
QString ioXmlWriteProblem()
{
    const RoomList *rooms = RoomList::instance();
    for (const Room *room : rooms->rooms) {
        if (!room)
            continue;
        const auto owner = [room] { return QCoreApplication::translate("QObject", "room \"%1\"").arg(visibleText(room->name)); };
        if (!isXmlText(room->name) || !isXmlText(room->type))
            return QCoreApplication::translate("QObject", "The name or type of %1 holds a character that XML cannot store.").arg(owner());
        QString problem = checkKept(room->keptXml, owner);
        if (!problem.isEmpty())
            return problem;
        for (const std::vector<IOBase *> *list : {&room->inputs, &room->outputs}) {
            for (const IOBase *io : *list) {
                if (io && (problem = checkIO(io), !problem.isEmpty()))
                    return problem;
            }
        }
    }
    return checkKept(rooms->keptXml, [] { return QCoreApplication::translate("QObject", "the home element"); });
}

// The format is judged first: a project opened read-only gives its own message, and its content is
// not checked. The error pointer may be null in that branch.
bool renderIOXml(const QString &path, QByteArray &data, QString *errorMessage)
{
    const QString formatMessage = ioFormatMessage();
    if (!formatMessage.isEmpty()) {
        if (errorMessage)
            *errorMessage = formatMessage;
        return false;
    }
    return renderProjectDocument(path, "saveIOXml():", ioXmlWriteProblem(), &writeIOConfig, data, errorMessage);
}

// The document is rendered completely in memory first, so writeProjectFile() is not called when
// the checks or the rendering fail.
bool saveIOXml(const QString &path, QString *errorMessage)
{
    QByteArray data;
    return renderIOXml(path, data, errorMessage) && writeProjectFile(path, data, errorMessage);
}

// ---- Reading ------------------------------------------------------------------

void readTimeRangeAttributes(QXmlStreamReader &reader, TimeRange &range)
{
    // The prefix picks the side and the rest picks the field: "end_offset" leaves start false and
    // name "offset", so the value goes to range.end_offset. Attributes with neither prefix are
    // passed over.
    const QXmlStreamAttributes attributes = reader.attributes();
    for (const QXmlStreamAttribute &attribute : attributes) {
        QStringView name = attribute.name();
        const QStringView value = attribute.value();
        // "start_" or "end_", then the field.
        const bool start = name.startsWith(QLatin1String("start_"));
        if (start)
            name = name.mid(6);
        else if (name.startsWith(QLatin1String("end_")))
            name = name.mid(4);
        else
            continue;
        if (name == QLatin1String("hour"))
            (start ? range.start_hour : range.end_hour) = toStd(value);
        else if (name == QLatin1String("min"))
            (start ? range.start_min : range.end_min) = toStd(value);
        else if (name == QLatin1String("sec"))
            (start ? range.start_sec : range.end_sec) = toStd(value);
        else if (name == QLatin1String("type"))
            (start ? range.start_type : range.end_type) = int32OrZero(value);
        else if (name == QLatin1String("offset"))
            (start ? range.start_offset : range.end_offset) = int32OrZero(value);
    }
    // Moves to the end tag of this range. Without it, the loop in readTimeRanges() would take that
    // end tag for the end of the day and stop after the first range.
    reader.skipCurrentElement();
}

void readTimeRanges(QXmlStreamReader &reader, std::vector<TimeRange> &ranges)
{
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("plage")) {
            TimeRange range;
            readTimeRangeAttributes(reader, range);
            ranges.push_back(range);
        } else {
            reader.skipCurrentElement();
        }
    }
}

// Leaves the reader on the end tag of the element whether or not there is an IO, so the caller's
// loop goes on with the next sibling.
void readKeptChildren(QXmlStreamReader &reader, IOBase *io)
{
    if (!io) {
        reader.skipCurrentElement();
        return;
    }
    while (reader.readNextStartElement())
        io->keptXml.append(readElementXml(reader));
}

// Returns null when no IO could be made; the element is then consumed all the same. The identifier
// is checked before creation, since afterwards the new IO itself would be found.
IOBase *readInputElement(QXmlStreamReader &reader, Room *room)
{
    Params params = attributeParams(reader);
    const std::string &id = params.getRef("id");
    if (inputIdTaken(id))
        reportDuplicate(QCoreApplication::translate("QObject", "Input with id \"%1\" already exists!"), id);
    // The element's own type, before the create operation fills a default in.
    const bool holdsRanges = params.getRef("type") == "InPlageHoraire";

    IOBase *io = RoomList::instance()->createInput(params, room, true);
    noteCreated(io, room);
    if (!io) {
        reader.skipCurrentElement();
        return nullptr;
    }
    // The mask moves out of the parameters into io->months, from which the writer makes the
    // attribute again. A missing attribute means all twelve months, whereas one that is present
    // but empty means none.
    if (io->guiType == "time_range") {
        if (const std::string *months = io->params().find("months")) {
            io->months = monthsMask(fromStd(*months));
            io->params().remove("months");
        } else {
            io->months = 4095;
        }
    }
    const std::string &type = io->params().getRef("type");
    if (type == "WIDigitalBP" || type == "WIDigitalTriple" || type == "WIDigitalLong")
        noteWago841(io);

    while (reader.readNextStartElement()) {
        // Weekday children are ranges for an element whose own type attribute is exactly
        // "InPlageHoraire". In any other input a child called "lundi" is kept as XML like every
        // other child.
        const int day = holdsRanges ? weekdayIndex(reader.name()) : -1;
        if (day >= 0)
            readTimeRanges(reader, io->weekdayRanges[day]);
        else
            io->keptXml.append(readElementXml(reader));
    }
    return io;
}

// The output counterpart of readInputElement(), with the same order: check the identifier, note
// the type, create, index, then read the children.
IOBase *readOutputElement(QXmlStreamReader &reader, Room *room)
{
    Params params = attributeParams(reader);
    const std::string &id = params.getRef("id");
    if (outputIdTaken(id))
        reportDuplicate(QCoreApplication::translate("QObject", "Output with id \"%1\" already exists!"), id);
    // Noted before the create call, which takes params by reference and may change it.
    const bool remoteUi = params.getRef("type") == "RemoteUI";

    IOBase *io = RoomList::instance()->createOutput(params, room, true);
    noteCreated(io, room);
    if (!io) {
        reader.skipCurrentElement();
        return nullptr;
    }
    const std::string &type = io->params().getRef("type");
    if (type == "WODigital" || type == "WOVolet" || type == "WOVoletSmart")
        noteWago841(io);

    if (remoteUi) {
        QString pages;
        while (reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("pages"))
                pages = readElementXml(reader);
            else
                io->keptXml.append(readElementXml(reader));
        }
        // Set once after the loop: with several "pages" children the last one stays, and with none
        // the field becomes empty.
        io->pagesXml = pages;
    } else {
        readKeptChildren(reader, io);
    }
    return io;
}

namespace {

// The shared path of cameras, audio players and receivers, which differ in the create operation
// passed in. A null result needs no test here, because readKeptChildren() then skips the element.
IOBase *readDualElement(QXmlStreamReader &reader, Room *room,
                        IOBase *(RoomList::*create)(Params &, Room *, bool))
{
    Params params = attributeParams(reader);
    IOBase *io = (RoomList::instance()->*create)(params, room, true);
    noteCreated(io, room);
    readKeptChildren(reader, io);
    return io;
}

} // namespace

IOBase *readCameraElement(QXmlStreamReader &reader, Room *room)
{
    return readDualElement(reader, room, &RoomList::createCamera);
}

IOBase *readAudioElement(QXmlStreamReader &reader, Room *room)
{
    return readDualElement(reader, room, &RoomList::createAudio);
}

IOBase *readAVReceiverElement(QXmlStreamReader &reader, Room *room)
{
    return readDualElement(reader, room, &RoomList::createAVReceiver);
}

namespace {

// Reads an IO element of a room or of a device into the room; false when the
// element is no IO element.
bool readIOElement(QXmlStreamReader &reader, Room *room, IOBase *&io)
{
    // When this returns false, the reader still stands on the start tag and the caller can test
    // the name further. True means the element was consumed, even if io stayed null because
    // nothing was created.
    const IOElement element = ioElementNamed(reader.name());
    if (element == IOElement::None)
        return false;
    switch (readElement(element, attributeText(reader, "type"))) {
    case IOElement::Input:
    case IOElement::Internal: io = readInputElement(reader, room); break;
    case IOElement::Output:
    case IOElement::RemoteUi: io = readOutputElement(reader, room); break;
    case IOElement::Camera: io = readCameraElement(reader, room); break;
    case IOElement::Audio: io = readAudioElement(reader, room); break;
    case IOElement::Receiver: io = readAVReceiverElement(reader, room); break;
    case IOElement::None: reader.skipCurrentElement(); break;
    }
    return true;
}

} // namespace

// The identifier is compared with both inputs and outputs, and a clash is reported once. If no
// device is made, the whole element is skipped, including the IOs inside it.
Device *readDevice(QXmlStreamReader &reader, Room *room)
{
    Params params = attributeParams(reader);
    const std::string &id = params.getRef("id");
    if (inputIdTaken(id) || outputIdTaken(id))
        reportDuplicate(QCoreApplication::translate("QObject", "Device with id \"%1\" already exists!"), id);

    Device *device = RoomList::instance()->createDevice(params, room, true);
    noteCreated(device, room);
    if (!device) {
        reader.skipCurrentElement();
        return nullptr;
    }
    while (reader.readNextStartElement()) {
        IOBase *member = nullptr;
        // The writer puts members of every kind inside their device.
        if (readIOElement(reader, room, member)) {
            // The member was created in the room like any free IO; this call then ties it to the
            // device as well.
            if (member)
                device->addItem(member);
            continue;
        }
        const QStringView name = reader.name();
        if (name == QLatin1String("link")) {
            DeviceLink link;
            link.role = attributeText(reader, "name");
            link.io = attributeText(reader, "io");
            link.commandIo = attributeText(reader, "command_io");
            device->links.push_back(link);
            reader.skipCurrentElement();
        } else if (name == QLatin1String("param")) {
            DeviceParam param;
            param.name = attributeText(reader, "name");
            param.value = attributeText(reader, "value");
            device->deviceParams.push_back(param);
            reader.skipCurrentElement();
        } else {
            device->keptXml.append(readElementXml(reader));
        }
    }
    return device;
}

void readRoom(QXmlStreamReader &reader)
{
    auto *room = new Room(attributeText(reader, "name"), attributeText(reader, "type"));
    room->hits = leadingInt(attributeText(reader, "hits"));
    // The room joins the model before its children are read. If the file breaks off in the middle,
    // the part read so far stays in the list, and loadIOXml() reports it through modelChanged.
    RoomList::instance()->addRoom(room);

    while (reader.readNextStartElement()) {
        IOBase *io = nullptr;
        // The create operation already placed the IO in the room, so io needs no further handling
        // here.
        if (readIOElement(reader, room, io))
            continue;
        if (reader.name() == QLatin1String("device"))
            readDevice(reader, room);
        else
            room->keptXml.append(readElementXml(reader));
    }
}

// The format is stored as the text found, empty when absent, and is not judged here: a project
// with an unknown format still loads, and ioFormatMessage() blocks the save later.
void readHome(QXmlStreamReader &reader)
{
    RoomList *rooms = RoomList::instance();
    rooms->format = reader.attributes().value(QLatin1String("format")).toString();
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("room"))
            readRoom(reader);
        else
            rooms->keptXml.append(readElementXml(reader));
    }
}

// With a null device, the reader must already have its input, as in loadIOXml(). Rooms are added
// to those the model already holds; nothing is cleared first.
bool readIOConfig(QXmlStreamReader &reader, QIODevice *device)
{
    if (device)
        reader.setDevice(device);

    // IOs without an identifier draw theirs without a walk over the project each.
    RoomList::IdCacheScope idCache;
    LoadIndex index;
    LoadIndex *previous = g_loadIndex;
    // The outermost call fills the index from the rooms already present, so that clashes with them
    // are found too. A nested call goes on with the outer index.
    if (!previous) {
        for (const Room *room : RoomList::instance()->rooms) {
            for (const IOBase *io : room->inputs)
                indexAsInput(index, io);
            for (const IOBase *io : room->outputs)
                indexAsOutput(index, io);
        }
        g_loadIndex = &index;
    }

    const QString previousAlias = setProjectNamespaceAlias(QString());
    bool rootSeen = false;
    // readHome() consumes its whole element, so this loop meets the start tags of "ioconfig" and
    // "home" and no deeper ones. A "home" before the root, or any other name, raises an error,
    // which makes atEnd() true and ends the loop.
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const QStringView name = reader.name();
        if (name == QLatin1String("ioconfig")) {
            // A file written with another URI for the project's elements.
            if (!rootSeen && !reader.namespaceUri().isEmpty())
                setProjectNamespaceAlias(reader.namespaceUri().toString());
            rootSeen = true;
        } else if (name == QLatin1String("home") && rootSeen) {
            readHome(reader);
        } else {
            reader.raiseError(QCoreApplication::translate("QObject", "This file is not correctly formated!"));
        }
    }

    // Parse errors end the loop without leaving the function, so the alias and the index pointer
    // are restored after a failure as well.
    setProjectNamespaceAlias(previousAlias);
    g_loadIndex = previous;
    return !reader.hasError();
}

bool loadIOXml(const QString &path, XmlLoadResult *result)
{
    QFile file(path);
    if (!openProjectFile(file, result))
        return false;
    return loadIOXml(file, path, result);
}

// A failed load is not rolled back. The caller learns from the outcome whether the model now holds
// part of the file.
bool loadIOXml(QIODevice &device, const QString &path, XmlLoadResult *result)
{
    XmlLoadResult outcome;
    RoomList *rooms = RoomList::instance();
    // Taken before reading so that a change shows afterwards: reading appends rooms and kept
    // children, and replaces the format. Rooms going from 2 to 3 set modelChanged even if the
    // third was cut short.
    const std::size_t roomsBefore = rooms->rooms.size();
    const qsizetype keptBefore = rooms->keptXml.size();
    const QString formatBefore = rooms->format;

    // Straight from the device: the file is never held whole beside its model.
    ProjectInput input(device);
    QXmlStreamReader reader(&input);
    // The input is asked too, because a failure while fetching the data must fail the load even if
    // the parser reports no error.
    const bool ok = readIOConfig(reader, nullptr) && !input.failed();

    outcome.status = ok ? XmlLoadResult::Loaded : XmlLoadResult::Failed;
    outcome.modelChanged = rooms->rooms.size() != roomsBefore || rooms->keptXml.size() != keptBefore
        || rooms->format != formatBefore;
    if (!ok) {
        // A failure of the input takes precedence, as the parser's error may merely be its
        // consequence, such as a document that seems to end too early.
        outcome.errorString = input.failed() ? input.failure() : reader.errorString();
        outcome.lineNumber = reader.lineNumber();
        outcome.columnNumber = reader.columnNumber();
        qWarning().noquote() << "loadIOXml():" << path << outcome.message()
                             << (outcome.modelChanged ? "(the model holds a part of the file)" : "");
    }
    if (result)
        *result = outcome;
    return ok;
}

} // namespace Havrel

/*
 * Carries project documents from the model to disk and keeps foreign XML fragments intact on the
 * way. A save first looks at the problem text its caller found, then renders the whole document
 * into memory, and only then stages a temporary file and commits it over the old one. Fragments
 * are captured by readElementXml and replayed by writeKeptXml, both token by token through
 * copyXmlToken. While a render runs, thread-local pointers let attributes bypass the stream writer
 * and go straight to its device. On loading, ProjectInput stands between the file and its reader
 * and remembers a read error.
 */
#include "model/projectxml.h"

#include "model/textutils.h"

#include <QFile>

#include <QCoreApplication>
#include <QDebug>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <charconv>
#include <cstring>

#include "model/params.h"

namespace Havrel {

const QString projectNamespaceUri = QStringLiteral(HAVREL_PROJECT_NAMESPACE_URI);

namespace {
// One alias for the whole process, shared by all threads; empty means that none is set.
QString &namespaceAlias()
{
    static QString alias;
    return alias;
}
} // namespace

bool isProjectNamespace(QStringView uri)
{
    if (uri == projectNamespaceUri)
        return true;
    // Without the test for empty, an element in no namespace would equal an unset alias and pass
    // as a project element.
    const QString &alias = namespaceAlias();
    return !alias.isEmpty() && uri == alias;
}

QString setProjectNamespaceAlias(const QString &uri)
{
    // The old alias is returned so that a caller can put it back. Passing the project's own URI
    // clears the alias.
    QString previous = namespaceAlias();
    namespaceAlias() = uri == projectNamespaceUri ? QString() : uri;
    return previous;
}

void copyXmlToken(QXmlStreamReader &reader, QXmlStreamWriter &writer)
{
    switch (reader.tokenType()) {
    case QXmlStreamReader::StartElement: {
        const QStringView uri = reader.namespaceUri();
        const QStringView prefix = reader.prefix();
        // An element may bind its own prefix, as in <a:b xmlns:a="u">. It is then written under
        // its qualified name and the declaration follows below. Given the URI instead, the writer
        // would have to find or invent a prefix before it has seen that declaration.
        const QXmlStreamNamespaceDeclarations declarations = reader.namespaceDeclarations();
        bool selfDeclaring = false;
        for (const QXmlStreamNamespaceDeclaration &declaration : declarations) {
            if (declaration.prefix() == prefix && declaration.namespaceUri() == uri) {
                selfDeclaring = true;
                break;
            }
        }
        // Project elements go out under projectNamespaceUri even when they were read under the
        // alias, so copying also brings them to the one namespace.
        const bool project = isProjectNamespace(uri);
        if (project)
            writer.writeStartElement(projectNamespaceUri, reader.name().toString());
        else if (!uri.isEmpty() && !selfDeclaring)
            writer.writeStartElement(uri.toString(), reader.name().toString());
        else
            writer.writeStartElement(reader.qualifiedName().toString());
        for (const QXmlStreamNamespaceDeclaration &declaration : declarations) {
            // The project namespace is declared by the writer itself where it is needed; copying
            // this declaration could bind it twice or carry the alias over.
            if (isProjectNamespace(declaration.namespaceUri()))
                continue;
            if (declaration.prefix().isEmpty())
                writer.writeDefaultNamespace(declaration.namespaceUri().toString());
            else
                writer.writeNamespace(declaration.namespaceUri().toString(), declaration.prefix().toString());
        }
        const QXmlStreamAttributes attributes = reader.attributes();
        for (const QXmlStreamAttribute &attribute : attributes) {
            if (!attribute.namespaceUri().isEmpty() && isProjectNamespace(attribute.namespaceUri()))
                writer.writeAttribute(projectNamespaceUri, attribute.name().toString(), attribute.value().toString());
            else
                writer.writeAttribute(attribute);
        }
        break;
    }
    case QXmlStreamReader::EndElement:
        writer.writeEndElement();
        break;
    case QXmlStreamReader::Characters:
        // CDATA stays CDATA. Other text made of white space alone is dropped, which leaves the
        // indentation between elements to the writer.
        if (reader.isCDATA()) {
            writer.writeCDATA(reader.text().toString());
        } else if (!reader.isWhitespace()) {
            // A carriage return that came as a character reference must stay one:
            // written raw, the next read would turn it into a line feed.
            const QStringView text = reader.text();
            qsizetype from = 0;
            // "a\rb" goes out as "a", the reference &#13; and "b". The test of cr against from
            // keeps a leading or doubled carriage return from writing an empty piece.
            for (qsizetype cr = text.indexOf(QLatin1Char('\r')); cr >= 0; cr = text.indexOf(QLatin1Char('\r'), from)) {
                if (cr > from)
                    writer.writeCharacters(text.mid(from, cr - from).toString());
                writer.writeEntityReference(QStringLiteral("#13"));
                from = cr + 1;
            }
            if (from < text.size())
                writer.writeCharacters(text.mid(from).toString());
        }
        break;
    case QXmlStreamReader::Comment:
        writer.writeComment(reader.text().toString());
        break;
    // Document starts and ends, DTDs, processing instructions and entity references are not
    // copied.
    default:
        break;
    }
}

// The text is parsed as a document of its own, so it must declare the prefixes it uses;
// readElementXml produces such text. Its tokens then join whatever element the writer has open.
void writeKeptXml(QXmlStreamWriter &writer, const QString &text)
{
    QXmlStreamReader reader(text);
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        // The failing token is not copied. For "<a><b>" both starts have been written when the
        // error comes, depth is 2, and the loop at the end closes both.
        if (reader.hasError())
            break;
        switch (reader.tokenType()) {
        case QXmlStreamReader::StartDocument:
        case QXmlStreamReader::EndDocument:
            continue;
        case QXmlStreamReader::StartElement:
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
        copyXmlToken(reader, writer);
    }
    // A broken fragment must not leave the enclosing element unbalanced.
    for (; depth > 0; --depth)
        writer.writeEndElement();
}

bool isKeptXmlWellFormed(const QString &text)
{
    QXmlStreamReader reader(text);
    bool sawElement = false;
    int depth = 0;
    // atEnd also becomes true after an error, so broken text ends the loop and is refused by
    // hasError below. Text without any element is refused as well.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            sawElement = true;
            // Indented output grows with the square of the depth.
            if (++depth > maxKeptXmlDepth)
                return false;
        } else if (reader.isEndElement()) {
            --depth;
        }
    }
    return !reader.hasError() && sawElement;
}

// Expects the reader on the start of an element and leaves it on the matching end, so the caller
// goes on with the next token. The result is a fragment that can be parsed alone.
QString readElementXml(QXmlStreamReader &reader)
{
    QString text;
    QXmlStreamWriter writer(&text);
    // The text is kept compact; the writer that replays it adds its own indentation.
    writer.setAutoFormatting(false);
    // An element that binds "havrel" to another namespace itself would get the
    // prefix declared twice; project elements inside it get a prefix of the
    // writer's own instead, which the replay turns back into "havrel".
    bool bindsPrefixElsewhere = false;
    if (reader.isStartElement()) {
        for (const QXmlStreamNamespaceDeclaration &declaration : reader.namespaceDeclarations()) {
            if (declaration.prefix() == QLatin1String(projectNamespacePrefix)
                && !isProjectNamespace(declaration.namespaceUri()))
                bindsPrefixElsewhere = true;
        }
    }
    // Called before any element is open, this puts the declaration on the first one written, which
    // makes the fragment independent of the document around it.
    if (!bindsPrefixElsewhere)
        writer.writeNamespace(projectNamespaceUri, QString::fromLatin1(projectNamespacePrefix));
    int depth = 0;
    // The current token is copied before the reader advances, because the start element has
    // already been read. For <a><b/></a> depth goes 1, 2, 1, and the end of a finds it at 1 and
    // stops there.
    for (;;) {
        copyXmlToken(reader, writer);
        if (reader.isStartElement()) {
            ++depth;
        } else if (reader.isEndElement()) {
            if (depth <= 1)
                break;
            --depth;
        }
        // A reader that fails midway also ends the loop; the text then holds what was copied up to
        // that point, and the error stays with the reader.
        if (reader.atEnd())
            break;
        reader.readNext();
    }
    return text;
}

namespace {

// The colon is left out although XML allows it in names, so a name that passes these tests has no
// prefix.
bool isAsciiNameStart(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool isAsciiNameChar(unsigned char c)
{
    return isAsciiNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Lets the reader of the project files judge a name it will meet: the name is
// written as the only attribute of an element and must come back alone, as an
// attribute without namespace and under the same qualified name.
bool readsBackAsAttribute(const std::string &name, bool namespaceProcessing)
{
    QString name16 = QString::fromStdString(name);
    if (name16.toStdString() != name)
        return false; // not valid UTF-8
    // The prefix is declared in the probe itself, so the reader meets the same binding as in a
    // project file.
    const QString document = QStringLiteral("<e xmlns:havrel=\"%1\" %2=\"\"/>").arg(projectNamespaceUri, name16);
    QXmlStreamReader reader(document);
    reader.setNamespaceProcessing(namespaceProcessing);
    bool found = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute &attribute : attributes) {
                // The whole name has to match. A name like é="" b would parse as the two
                // attributes é and b, neither of which equals it, and is refused.
                if (attribute.qualifiedName() == name16 && attribute.namespaceUri().isEmpty())
                    found = true;
                else if (attribute.qualifiedName() == name16 && !namespaceProcessing)
                    found = true;
            }
        }
    }
    return found && !reader.hasError();
}

bool isAsciiNcName(const std::string &name)
{
    if (name.empty() || !isAsciiNameStart(static_cast<unsigned char>(name[0])))
        return false;
    for (char c : name) {
        if (!isAsciiNameChar(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

bool isAscii(const std::string &text)
{
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

} // namespace

bool isXmlAttributeName(const std::string &name)
{
    // "xmlns" would pass the ASCII test below, but written as an attribute it declares a default
    // namespace.
    if (name == "xmlns")
        return false;
    if (isAsciiNcName(name))
        return true;
    // An ASCII name that failed above cannot be a valid name, so only names with other letters
    // cost a parse: "name2" is accepted and "2nd" refused without one, while "größe" goes to the
    // reader.
    if (name.find(':') != std::string::npos || isAscii(name))
        return false;
    return readsBackAsAttribute(name, true);
}

bool isRulesXmlAttributeName(const std::string &name)
{
    const std::size_t colon = name.find(':');
    if (colon == std::string::npos)
        return isXmlAttributeName(name);
    // "havrel:type" is split into "havrel" and "type", and the part after the colon must be a
    // plain name itself. That refuses "havrel:a:b", whose rest still has a colon, and "a:b", whose
    // prefix is not among the three.
    const std::string prefix = name.substr(0, colon);
    if (prefix != "havrel" && prefix != "xml" && prefix != "xmlns")
        return false;
    return isXmlAttributeName(name.substr(colon + 1)) && readsBackAsAttribute(name, false);
}

// XML 1.0 has no form, not even a character reference, for control characters other than tab, line
// feed and carriage return, so such text has to be found before writing.
bool isXmlText(const std::string &text)
{
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20) {
            if (c != '\t' && c != '\n' && c != '\r')
                return false;
        } else if (c == 0xEF && i + 2 < size && static_cast<unsigned char>(text[i + 1]) == 0xBF
                   && (static_cast<unsigned char>(text[i + 2]) == 0xBE
                       || static_cast<unsigned char>(text[i + 2]) == 0xBF)) {
            return false; // U+FFFE, U+FFFF
        }
    }
    return true;
}

bool isXmlText(const QString &text)
{
    const QChar *data = text.constData();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i].unicode();
        if (c < 0x20) {
            if (c != '\t' && c != '\n' && c != '\r')
                return false;
        } else if (c == 0xFFFE || c == 0xFFFF) {
            return false;
        } else if (QChar::isHighSurrogate(c)) {
            // A high surrogate needs its low half right after it. The pair is then stepped over as
            // one, since the low half met alone would be refused by the next branch.
            if (i + 1 >= size || !QChar::isLowSurrogate(data[i + 1].unicode()))
                return false;
            ++i;
        } else if (QChar::isLowSurrogate(c)) {
            return false;
        }
    }
    return true;
}

namespace {

// Appends what the writer gives to a byte array: the writer hands over many small
// pieces, and a buffer's bookkeeping of position and signals for each is wasted.
class AppendDevice : public QIODevice
{
public:
    // The array is held by reference and must outlive the device. Until finish() its size is
    // reserved room, and m_used tells how much of it is text.
    explicit AppendDevice(QByteArray &data) : m_data(data) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    // Cuts the array to what was written.
    void finish() { m_data.truncate(m_used); }
    // A sequential device has no position to keep, so appendAttribute may add bytes that QIODevice
    // is never told of.
    bool isSequential() const override { return true; }

    // Appends ` name="value"` as the stream writer would, for an ASCII name and a
    // value of printable ASCII, tabs and line breaks; false, with nothing written,
    // for any other.
    bool appendAttribute(const char *name, std::size_t nameLength, const std::string &value)
    {
        for (std::size_t i = 0; i < nameLength; ++i) {
            if (static_cast<unsigned char>(name[i]) >= 0x80)
                return false;
        }
        // This pass both checks and counts before anything is stored, which is how a refusal
        // leaves the array unchanged.
        std::size_t escaped = 0;
        for (const char c : value) {
            const auto u = static_cast<unsigned char>(c);
            if (u >= 0x80 || (u < 0x20 && u != '\t' && u != '\n' && u != '\r'))
                return false;
            if (u == '<' || u == '>' || u == '&' || u == '"' || u < 0x20)
                ++escaped;
        }
        // The longest escape, &quot;, has 6 characters, and 4 more go to the space, the equals
        // sign and two quotes. Name k with value a<b reserves 1 + 3 + 6 + 4 = 14 bytes and uses
        // 11.
        char *out = reserve(nameLength + value.size() + 6 * escaped + 4);
        *out++ = ' ';
        std::memcpy(out, name, nameLength);
        out += nameLength;
        *out++ = '=';
        *out++ = '"';
        for (const char c : value) {
            switch (c) {
            case '<': out = put(out, "&lt;"); break;
            case '>': out = put(out, "&gt;"); break;
            case '&': out = put(out, "&amp;"); break;
            case '"': out = put(out, "&quot;"); break;
            // Written raw, tabs and line breaks in an attribute would be normalised to spaces by
            // the next parser; as references they survive.
            case '\t': out = put(out, "&#9;"); break;
            case '\n': out = put(out, "&#10;"); break;
            case '\r': out = put(out, "&#13;"); break;
            default: *out++ = c; break;
            }
        }
        *out++ = '"';
        m_used = out - m_data.data();
        return true;
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        const auto length = static_cast<std::size_t>(size);
        std::memcpy(reserve(length), data, length);
        m_used += static_cast<qsizetype>(length);
        return size;
    }

private:
    template<std::size_t N>
    static char *put(char *out, const char (&text)[N])
    {
        std::memcpy(out, text, N - 1);
        return out + N - 1;
    }

    // Room for at least length more bytes after m_used; the array grows ahead in
    // doubling steps and is filled up to m_used.
    char *reserve(std::size_t length)
    {
        const auto needed = static_cast<qsizetype>(length);
        // An empty array grows to 4096 bytes on its first small piece and to 12288 when that is
        // full; a piece larger than the doubled size gets exactly what it needs. Growing may move
        // the data, so a pointer from an earlier call is not valid afterwards.
        if (needed > m_data.size() - m_used)
            m_data.resize(std::max(m_used + needed, 2 * m_data.size() + 4096));
        return m_data.data() + m_used;
    }

    QByteArray &m_data;
    qsizetype m_used = 0;
};

// The writer that renderProjectXml is running on its append device: its
// attributes may go straight to the device.
thread_local const QXmlStreamWriter *t_directWriter = nullptr;
thread_local AppendDevice *t_directDevice = nullptr;
thread_local std::size_t t_directAttributes = 0;

// Whether attributes appended beside the writer give exactly its own bytes (its
// escaping, and its writing each piece through at once), tried once.
bool directAttributesMatch()
{
    // A static local is initialised once, also when several threads arrive together.
    static const bool match = [] {
        // The value holds each character that appendAttribute escapes, plus spaces and an
        // apostrophe, which must pass unchanged.
        const std::string value = "a<b>&\"c\td\ne\rf 'g'";
        QByteArray viaWriter;
        QByteArray direct;
        // Both rounds write the same document and differ in the two attributes alone. Had the
        // writer held back part of the start tag, the direct attributes would land in front of it,
        // the arrays would differ, and all attributes would go through the writer.
        for (QByteArray *data : {&viaWriter, &direct}) {
            AppendDevice device(*data);
            QXmlStreamWriter writer(&device);
            setupProjectXmlWriter(writer);
            writer.writeStartDocument(QStringLiteral("1.0"));
            writer.writeNamespace(projectNamespaceUri, QString::fromLatin1(projectNamespacePrefix));
            writer.writeStartElement(projectNamespaceUri, QStringLiteral("e"));
            if (data == &viaWriter) {
                writer.writeAttribute(QStringLiteral("k"), QString::fromStdString(value));
                writer.writeAttribute(QStringLiteral("n"), QString());
            } else {
                device.appendAttribute("k", 1, value);
                device.appendAttribute("n", 1, std::string());
            }
            // The child makes the writer close the start tag of its parent, which shows that it
            // still does so correctly after bytes it did not write.
            writer.writeStartElement(projectNamespaceUri, QStringLiteral("f"));
            writer.writeEndDocument();
            device.finish();
        }
        return viaWriter == direct;
    }();
    return match;
}

AppendDevice *directDevice(const QXmlStreamWriter &writer)
{
    // Writers are told apart by address, so one that captures a fragment during a render still
    // gets its attributes the ordinary way.
    return &writer == t_directWriter ? t_directDevice : nullptr;
}

// The text of a model string in a reused buffer; ASCII, the common case, is
// widened in place.
void assignUtf8(QString &out, const std::string &text)
{
    const qsizetype size = static_cast<qsizetype>(text.size());
    out.resize(size);
    QChar *to = out.data();
    for (qsizetype i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
        // One byte above 0x7F discards the widening so far and decodes the whole text as UTF-8.
        if (c >= 0x80) {
            out = QString::fromUtf8(text.data(), size);
            return;
        }
        to[i] = QChar(c);
    }
}

struct AttributeBuffers
{
    QString name;
    QString value;
};

AttributeBuffers &attributeBuffers()
{
    // Each thread has one pair of buffers, and the next attribute on that thread overwrites them.
    thread_local AttributeBuffers buffers;
    return buffers;
}

void writeAttributeText(QXmlStreamWriter &writer, const char *name, std::size_t nameLength,
                        const std::string &value)
{
    // The direct way checks nothing about the writer's state: the start tag must still be open, so
    // attributes come before any text or child. A value such as "ü" is refused by the device and
    // takes the writer's way below, with the order of attributes unchanged.
    if (AppendDevice *device = directDevice(writer)) {
        if (device->appendAttribute(name, nameLength, value)) {
            ++t_directAttributes;
            return;
        }
    }
    AttributeBuffers &buffers = attributeBuffers();
    buffers.name = QString::fromUtf8(name, static_cast<qsizetype>(nameLength));
    assignUtf8(buffers.value, value);
    writer.writeAttribute(buffers.name, buffers.value);
}

} // namespace

std::size_t directAttributeCount()
{
    // A running total of the calling thread over all its renders; what one render added is the
    // difference between two calls.
    return t_directAttributes;
}

void writeTextAttribute(QXmlStreamWriter &writer, const char *name, const std::string &value)
{
    writeAttributeText(writer, name, std::strlen(name), value);
}

void writeTextAttribute(QXmlStreamWriter &writer, const std::string &name, const std::string &value)
{
    writeAttributeText(writer, name.data(), name.size(), value);
}

void writeIntAttribute(QXmlStreamWriter &writer, const char *name, long long value)
{
    // The longest value, -9223372036854775808, has 20 characters, so the conversion always fits.
    // No terminating zero is written, hence the string is built from both ends.
    char digits[24];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    writeAttributeText(writer, name, std::strlen(name), std::string(digits, end.ptr));
}

void writeParamsAttributes(QXmlStreamWriter &writer, const Params &params, const char *skipKey)
{
    // Attributes go out in key order, so equal maps give equal text. Names and values are not
    // checked here, and a null skipKey writes every entry.
    for (const auto &entry : params) {
        if (skipKey && entry.first == skipKey)
            continue;
        writeTextAttribute(writer, entry.first, entry.second);
    }
}

QString visibleText(const std::string &text)
{
    // Decoding leaves no lone surrogate: a pair's halves pass as they are.
    const QString decoded = fromStd(text);
    QString shown;
    shown.reserve(decoded.size());
    for (const QChar ch : decoded) {
        const char16_t c = ch.unicode();
        // Tabs and line breaks are shown as codes too: a line feed becomes \x0A, and U+0085
        // becomes \x85.
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
            shown += QStringLiteral("\\x") + QString::number(c, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else if (c == 0xFFFE || c == 0xFFFF)
            shown += QStringLiteral("\\u") + QString::number(c, 16).toUpper();
        else
            shown += ch;
    }
    return shown;
}

void setupProjectXmlWriter(QXmlStreamWriter &writer)
{
    // directAttributesMatch tries its sample with these same settings, so its answer holds for the
    // writer of renderProjectXml.
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
}

bool renderProjectXml(QByteArray &data, bool (*write)(QXmlStreamWriter &, QIODevice *))
{
    data.clear();
    AppendDevice device(data);
    QXmlStreamWriter writer(&device);
    setupProjectXmlWriter(writer);
    // The pointers found here are put back afterwards, so a render started inside another one does
    // not end the direct way of the outer one.
    const QXmlStreamWriter *previousWriter = t_directWriter;
    AppendDevice *previousDevice = t_directDevice;
    if (directAttributesMatch()) {
        t_directWriter = &writer;
        t_directDevice = &device;
    }
    const bool ok = write(writer, &device) && !writer.hasError();
    // Both locals die on return. A pointer left behind would dangle, and a later writer at the
    // same address would be taken for this one.
    t_directWriter = previousWriter;
    t_directDevice = previousDevice;
    // The array is cut after a failure too; data then holds the part written so far, and only the
    // result tells that it is incomplete.
    device.finish();
    return ok;
}

bool renderProjectDocument(const QString &path, const char *saver, const QString &problem,
                           bool (*write)(QXmlStreamWriter &, QIODevice *), QByteArray &data,
                           QString *errorMessage)
{
    // The problem was worked out by the caller, so a project known to be unwritable is turned away
    // before any rendering. The path serves the message alone; no file is touched here.
    if (!problem.isEmpty()) {
        qWarning().noquote() << saver << problem;
        if (errorMessage)
            *errorMessage = problem;
        return false;
    }
    if (!renderProjectXml(data, write)) {
        if (errorMessage)
            *errorMessage = QCoreApplication::translate("QObject", "The project holds a character that XML cannot store; %1 was not written.").arg(path);
        return false;
    }
    return true;
}

bool saveProjectXml(const QString &path, const char *saver, const QString &problem,
                    bool (*write)(QXmlStreamWriter &, QIODevice *), QString *errorMessage)
{
    QByteArray data;
    // The && keeps the file from being opened unless the whole document was rendered.
    return renderProjectDocument(path, saver, problem, write, data, errorMessage)
           && writeProjectFile(path, data, errorMessage);
}

namespace {

// Opens the file and writes the whole document into its temporary copy; false with
// the reason (and the copy discarded) when any byte did not reach it.
bool stageProjectFile(QSaveFile &file, const QByteArray &data, QString *errorMessage)
{
    const QString path = file.fileName();
    if (!file.open(QIODevice::WriteOnly)) {
        if (errorMessage) {
            *errorMessage = QCoreApplication::translate("QObject", "Cannot open %1 for writing: %2")
                                .arg(path, file.errorString());
        }
        return false;
    }
    // Flushing comes before the size is asked, because bytes still in the buffer prove nothing
    // about the disk. A short count, a failed flush or a wrong size each discard the copy.
    const bool complete = file.write(data) == data.size() && file.flush() && file.size() == data.size();
    if (!complete) {
        // The reason is taken first, since cancelWriting sets an error of its own. It is that
        // error which makes the following commit throw the temporary file away.
        const QString reason = file.error() == QFileDevice::NoError
            ? QCoreApplication::translate("QObject", "not every byte could be written (is the disk full?)")
            : file.errorString();
        file.cancelWriting();
        file.commit();
        if (errorMessage)
            *errorMessage = QCoreApplication::translate("QObject", "Writing %1 failed: %2").arg(path, reason);
        return false;
    }
    return true;
}

bool commitProjectFile(QSaveFile &file, QString *errorMessage)
{
    if (file.commit())
        return true;
    if (errorMessage) {
        *errorMessage = QCoreApplication::translate("QObject", "Writing %1 failed: %2")
                            .arg(file.fileName(), file.errorString());
    }
    return false;
}

} // namespace

bool writeProjectPair(const QString &folder, const QByteArray &ioXml, const QByteArray &rulesXml,
                      QString *errorMessage)
{
    const QString ioPath = folder + QStringLiteral("/io.xml");
    // The old text is held in memory because committing io.xml replaces the only copy on disk, and
    // a later failure of rules.xml needs it back.
    QByteArray oldIo;
    QFile old(ioPath);
    const bool hadIo = old.exists();
    if (hadIo) {
        if (!old.open(QIODevice::ReadOnly)) {
            if (errorMessage) {
                *errorMessage = QCoreApplication::translate("QObject", "Cannot read %1: %2")
                                    .arg(ioPath, old.errorString());
            }
            return false;
        }
        oldIo = old.readAll();
        old.close();
    }
    QSaveFile ioFile(ioPath);
    QSaveFile rulesFile(folder + QStringLiteral("/rules.xml"));
    // Both files are staged completely before either is committed, so a full disk or a refused
    // open is met while both old files still stand.
    if (!stageProjectFile(ioFile, ioXml, errorMessage))
        return false;
    if (!stageProjectFile(rulesFile, rulesXml, errorMessage)) {
        ioFile.cancelWriting();
        ioFile.commit();
        return false;
    }
    // Nothing has been replaced yet if this commit fails, so discarding the staged rules.xml is
    // enough.
    if (!commitProjectFile(ioFile, errorMessage)) {
        rulesFile.cancelWriting();
        rulesFile.commit();
        return false;
    }
    // From here io.xml is new and rules.xml still old. If this commit fails, the old io.xml is
    // written back, or the new one is removed when there was none before.
    if (commitProjectFile(rulesFile, errorMessage))
        return true;
    // rules.xml kept its old text: so must io.xml.
    const bool restored = hadIo ? writeProjectFile(ioPath, oldIo, nullptr) : QFile::remove(ioPath);
    // The text already holds the reason of the failed commit, so this is added as a second line.
    // The result is false even when the old state was restored.
    if (!restored && errorMessage) {
        *errorMessage += QLatin1Char('\n')
                         + QCoreApplication::translate("QObject", "%1 could not be put back as it was.").arg(ioPath);
    }
    return false;
}

bool writeProjectFile(const QString &path, const QByteArray &data, QString *errorMessage)
{
    QSaveFile file(path);
    return stageProjectFile(file, data, errorMessage) && commitProjectFile(file, errorMessage);
}

QString XmlLoadResult::message() const
{
    if (status == Failed && lineNumber > 0) {
        return QCoreApplication::translate("QObject", "line %1, column %2: %3")
            .arg(lineNumber)
            .arg(columnNumber)
            .arg(errorString);
    }
    return errorString;
}

bool openProjectFile(QFile &file, XmlLoadResult *result)
{
    if (file.open(QIODevice::ReadOnly))
        return true;
    // The result is reset before it is filled, so nothing of an earlier load remains in it. On
    // success it is left as it was.
    if (result) {
        *result = XmlLoadResult();
        result->status = XmlLoadResult::NotOpened;
        result->errorString = file.errorString();
    }
    return false;
}

ProjectInput::ProjectInput(QIODevice &source)
    : m_source(source)
{
    // This opens the wrapper alone: the source must already be open for reading and must outlive
    // it. Unbuffered, the wrapper keeps no second copy of the bytes.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

QString ProjectInput::failure() const
{
    return QCoreApplication::translate("QObject", "The file could not be read to its end: %1").arg(m_source.errorString());
}

bool ProjectInput::atEnd() const
{
    // A failed source counts as ended, so that a reader looping until the end stops.
    return m_failed || m_source.atEnd();
}

qint64 ProjectInput::bytesAvailable() const
{
    return m_failed ? 0 : m_source.bytesAvailable();
}

qint64 ProjectInput::readData(char *data, qint64 maxSize)
{
    if (m_failed)
        return 0;
    // A negative count is an error, and it is passed on as 0 bytes. To the XML reader that looks
    // like a plain end, so a complete document followed by a read error would parse well; m_failed
    // keeps the two cases apart.
    const qint64 count = m_source.read(data, maxSize);
    if (count >= 0)
        return count;
    m_failed = true;
    return 0;
}

} // namespace Havrel

#include "model/projectxml.h"

#include "model/textutils.h"

#include <QFile>

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Havrel {

const QString projectNamespaceUri = QStringLiteral(HAVREL_PROJECT_NAMESPACE_URI);

namespace {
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
    const QString &alias = namespaceAlias();
    return !alias.isEmpty() && uri == alias;
}

QString setProjectNamespaceAlias(const QString &uri)
{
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
        const QXmlStreamNamespaceDeclarations declarations = reader.namespaceDeclarations();
        bool selfDeclaring = false;
        for (const QXmlStreamNamespaceDeclaration &declaration : declarations) {
            if (declaration.prefix() == prefix && declaration.namespaceUri() == uri) {
                selfDeclaring = true;
                break;
            }
        }
        const bool project = isProjectNamespace(uri);
        if (project)
            writer.writeStartElement(projectNamespaceUri, reader.name().toString());
        else if (!uri.isEmpty() && !selfDeclaring)
            writer.writeStartElement(uri.toString(), reader.name().toString());
        else
            writer.writeStartElement(reader.qualifiedName().toString());
        for (const QXmlStreamNamespaceDeclaration &declaration : declarations) {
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
        if (reader.isCDATA()) {
            writer.writeCDATA(reader.text().toString());
        } else if (!reader.isWhitespace()) {
            // A carriage return that came as a character reference must stay one:
            // written raw, the next read would turn it into a line feed.
            const QStringView text = reader.text();
            qsizetype from = 0;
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
    default:
        break;
    }
}

void writeKeptXml(QXmlStreamWriter &writer, const QString &text)
{
    QXmlStreamReader reader(text);
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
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

QString readElementXml(QXmlStreamReader &reader)
{
    QString text;
    QXmlStreamWriter writer(&text);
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
    if (!bindsPrefixElsewhere)
        writer.writeNamespace(projectNamespaceUri, QString::fromLatin1(projectNamespacePrefix));
    int depth = 0;
    for (;;) {
        copyXmlToken(reader, writer);
        if (reader.isStartElement()) {
            ++depth;
        } else if (reader.isEndElement()) {
            if (depth <= 1)
                break;
            --depth;
        }
        if (reader.atEnd())
            break;
        reader.readNext();
    }
    return text;
}

namespace {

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
    const QString document = QStringLiteral("<e xmlns:havrel=\"%1\" %2=\"\"/>").arg(projectNamespaceUri, name16);
    QXmlStreamReader reader(document);
    reader.setNamespaceProcessing(namespaceProcessing);
    bool found = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute &attribute : attributes) {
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
    if (name == "xmlns")
        return false;
    if (isAsciiNcName(name))
        return true;
    if (name.find(':') != std::string::npos || isAscii(name))
        return false;
    return readsBackAsAttribute(name, true);
}

bool isRulesXmlAttributeName(const std::string &name)
{
    const std::size_t colon = name.find(':');
    if (colon == std::string::npos)
        return isXmlAttributeName(name);
    const std::string prefix = name.substr(0, colon);
    if (prefix != "havrel" && prefix != "xml" && prefix != "xmlns")
        return false;
    return isXmlAttributeName(name.substr(colon + 1)) && readsBackAsAttribute(name, false);
}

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
            if (i + 1 >= size || !QChar::isLowSurrogate(data[i + 1].unicode()))
                return false;
            ++i;
        } else if (QChar::isLowSurrogate(c)) {
            return false;
        }
    }
    return true;
}

QString visibleText(const std::string &text)
{
    // Decoding leaves no lone surrogate: a pair's halves pass as they are.
    const QString decoded = fromStd(text);
    QString shown;
    shown.reserve(decoded.size());
    for (const QChar ch : decoded) {
        const char16_t c = ch.unicode();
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
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
}

bool renderProjectXml(QByteArray &data, bool (*write)(QXmlStreamWriter &, QIODevice *))
{
    data.clear();
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    setupProjectXmlWriter(writer);
    const bool ok = write(writer, &buffer);
    return ok && !writer.hasError();
}

bool renderProjectDocument(const QString &path, const char *saver, const QString &problem,
                           bool (*write)(QXmlStreamWriter &, QIODevice *), QByteArray &data,
                           QString *errorMessage)
{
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
    const bool complete = file.write(data) == data.size() && file.flush() && file.size() == data.size();
    if (!complete) {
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
    if (!stageProjectFile(ioFile, ioXml, errorMessage))
        return false;
    if (!stageProjectFile(rulesFile, rulesXml, errorMessage)) {
        ioFile.cancelWriting();
        ioFile.commit();
        return false;
    }
    if (!commitProjectFile(ioFile, errorMessage)) {
        rulesFile.cancelWriting();
        rulesFile.commit();
        return false;
    }
    if (commitProjectFile(rulesFile, errorMessage))
        return true;
    // rules.xml kept its old text: so must io.xml.
    const bool restored = hadIo ? writeProjectFile(ioPath, oldIo, nullptr) : QFile::remove(ioPath);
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

bool readProjectFile(const QString &path, QByteArray &data, XmlLoadResult *result)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (result) {
            *result = XmlLoadResult();
            result->status = XmlLoadResult::NotOpened;
            result->errorString = file.errorString();
        }
        return false;
    }
    data = file.readAll();
    return true;
}

} // namespace Havrel

#pragma once

#include <QIODevice>
#include <QString>

#include <cstddef>
#include <string>

class Params;
class QFile;
class QIODevice;
class QXmlStreamReader;
class QXmlStreamWriter;

namespace Havrel {

// The one namespace of io.xml, rules.xml and the wall-panel pages, bound to the
// prefix "havrel" on the root element of each file.
#define HAVREL_PROJECT_NAMESPACE_URI "http://www.havrel.com/xml/project"
extern const QString projectNamespaceUri;
inline constexpr const char projectNamespacePrefix[] = "havrel";

// Highest io.xml format this program writes and understands.
inline constexpr int highestIoFormat = 2;

// Whether the URI is the project namespace, or the one a file being read binds to
// the project's elements (see setProjectNamespaceAlias).
bool isProjectNamespace(QStringView uri);
// Lets the elements of another namespace count as the project's own while a file
// written with another URI for its root is read, so that its kept elements come
// back with the "havrel" prefix. An empty text ends it; returns the previous alias.
QString setProjectNamespaceAlias(const QString &uri);

// Copies the reader's current token to the writer. Elements of the project
// namespace get the writer's own "havrel" prefix and lose their own declaration
// of that namespace; whitespace-only text, DTDs, processing instructions and
// entity references are dropped.
void copyXmlToken(QXmlStreamReader &reader, QXmlStreamWriter &writer);

// Replays one kept fragment (one element with its subtree) into the writer.
// A fragment that is not well-formed stops where it breaks; the elements it
// opened are closed so that the surrounding document stays balanced.
void writeKeptXml(QXmlStreamWriter &writer, const QString &text);

// Whether the text is one well-formed element, nested at most maxKeptXmlDepth
// levels deep, that writeKeptXml replays whole.
inline constexpr int maxKeptXmlDepth = 256;
bool isKeptXmlWellFormed(const QString &text);

// Serialises the element the reader stands on, with its subtree, declaring the
// "havrel" prefix on its outermost element. Leaves the reader on that element's
// end (or at the end of the input after an error).
QString readElementXml(QXmlStreamReader &reader);

// Whether the text can stand as an attribute name without prefix (an XML name
// without colon, and not "xmlns"), so that the next load reads it back.
bool isXmlAttributeName(const std::string &name);
// Same for rules.xml, whose reader compares qualified names: also a name with the
// prefix "havrel", "xml" or "xmlns".
bool isRulesXmlAttributeName(const std::string &name);
// Whether every character of the UTF-8 text is allowed in an XML 1.0 document.
bool isXmlText(const std::string &text);
bool isXmlText(const QString &text);
// A name or key of the model as a refusal quotes it: control characters and the
// others XML cannot hold would not show, so each is written as \xNN or \uNNNN
// (hexadecimal), for the user to find the one to remove.
QString visibleText(const std::string &text);

// Attributes from model texts (UTF-8), written without a Qt text made for each:
// the name and the value pass through buffers that every call reuses.
// While renderProjectXml runs, plain ASCII values go straight to its device.
void writeTextAttribute(QXmlStreamWriter &writer, const char *name, const std::string &value);
void writeTextAttribute(QXmlStreamWriter &writer, const std::string &name, const std::string &value);
void writeIntAttribute(QXmlStreamWriter &writer, const char *name, long long value);
// Every entry of the map in key order, name = key, value = value; skipKey (when
// given) is left out.
void writeParamsAttributes(QXmlStreamWriter &writer, const Params &params, const char *skipKey = nullptr);
// How many attributes this thread has written straight to a device: that path is
// only faster, so nothing but this count shows that it is still taken.
std::size_t directAttributeCount();

// A stream writer on the device with the project files' formatting.
void setupProjectXmlWriter(QXmlStreamWriter &writer);

// Writes a whole document through QSaveFile. The old file is replaced only when
// every byte reached the new one (a short write, a failed flush or a new file of
// the wrong size discards it, since a full disk can slip past the device's error
// state). Returns true when the file was replaced.
bool writeProjectFile(const QString &path, const QByteArray &data, QString *errorMessage);

// Runs a document writer into memory with the project files' formatting; false
// when the stream writer met an error (a character XML cannot hold).
bool renderProjectXml(QByteArray &data, bool (*write)(QXmlStreamWriter &, QIODevice *));

// The common end of both savers: refuses with the problem when there is one
// (logged under the saver's name), else renders the document and writes the file.
bool saveProjectXml(const QString &path, const char *saver, const QString &problem,
                    bool (*write)(QXmlStreamWriter &, QIODevice *), QString *errorMessage);
// The same up to the file: the document in memory, or false with the reason.
bool renderProjectDocument(const QString &path, const char *saver, const QString &problem,
                           bool (*write)(QXmlStreamWriter &, QIODevice *), QByteArray &data,
                           QString *errorMessage);

// Writes a project folder's io.xml and rules.xml both or neither: both are written
// out whole before either replaces its old file, and when rules.xml cannot replace
// its own after io.xml did, io.xml is put back as it was (removed when it was not
// there). False with the reason when the folder was left as it was.
bool writeProjectPair(const QString &folder, const QByteArray &ioXml, const QByteArray &rulesXml,
                      QString *errorMessage);

// Outcome of reading a project file, for callers that need more than a flag.
struct XmlLoadResult
{
    enum Status {
        Loaded,    // read to its end without error
        NotOpened, // the file could not be opened; model unchanged
        Failed     // an XML or format error; see modelChanged
    };

    Status status = NotOpened;
    // Something was added to the model before the error: the model holds only a
    // part of the file and must not be saved over it.
    bool modelChanged = false;
    QString errorString;
    qint64 lineNumber = 0;
    qint64 columnNumber = 0;

    bool ok() const { return status == Loaded; }
    bool partial() const { return status == Failed && modelChanged; }
    // "line L, column C: error" for a failed load; the open error otherwise.
    QString message() const;
};

// Opens a project file for reading; when it cannot be opened, fills result (if
// given) as NotOpened with the reason and returns false.
bool openProjectFile(QFile &file, XmlLoadResult *result);

// The device the project readers read a file through. A read error of the file
// ends the input there, as the end of the file does: a stream reader on the file
// itself would take the error for data still to come and wait for ever. failed()
// then tells that what was read is not the whole file.
class ProjectInput : public QIODevice
{
public:
    explicit ProjectInput(QIODevice &source);
    bool failed() const { return m_failed; }
    // "The file could not be read to its end: <the source's error>".
    QString failure() const;
    bool isSequential() const override { return true; }
    bool atEnd() const override;
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QIODevice &m_source;
    bool m_failed = false;
};

} // namespace Havrel

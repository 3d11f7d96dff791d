#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <string>

#include "model/projectxml.h"

class QIODevice;
class QXmlStreamWriter;

namespace Havrel {

class IOBase;
class Rule;

// ---- Writing --------------------------------------------------------------

// Writes the whole rule list to the file, through a temporary file that replaces
// the old one only when everything was written. False, with the old file
// untouched, when the project's io.xml format is not writable, when a rule holds
// something the file cannot carry (see rulesXmlWriteProblem), or when opening,
// writing or committing fails; errorMessage then says why.
bool saveRulesXml(const QString &path, QString *errorMessage = nullptr);
// The document saveRulesXml would write, in memory; false with the reason instead.
bool renderRulesXml(const QString &path, QByteArray &data, QString *errorMessage);

// Saves the whole project into the folder: both documents are checked and built in
// memory before either file is touched, then written both or neither (see
// writeProjectPair). False with the reason, both files as they were.
bool saveProject(const QString &folder, QString *errorMessage = nullptr);

// The document onto the device; false when the writer met an error.
bool writeRules(QXmlStreamWriter &writer, QIODevice *device);
void writeRule(QXmlStreamWriter &writer, const Rule *rule);
void writeConditions(QXmlStreamWriter &writer, const Rule *rule);
void writeActions(QXmlStreamWriter &writer, const Rule *rule);

// Empty when every rule can be written so that the next load reads it back;
// otherwise the first problem (an attribute name that is no XML name, a character
// XML cannot hold).
QString rulesXmlWriteProblem();

// The identifier under which a rule names the IO: its "id", or for an IO without
// one (an audio player) its "iid" as an input and its "oid" as an output.
// The text stays valid while the IO's parameters do not change.
const std::string &ruleReferenceId(const IOBase *io, bool asInput);

// ---- Reading --------------------------------------------------------------

// Appends the file's rules to the rule list (the caller empties it first). True
// when the file was opened and parsed whole; on false no rule is added. Empties
// the missing-IO bookkeeping and IdRegistry first, also when it fails.
bool loadRulesXml(const QString &path, XmlLoadResult *result = nullptr);
// The same over an open device (path only names it in the log). A read error
// fails the load and adds no rule.
bool loadRulesXml(QIODevice &device, const QString &path, XmlLoadResult *result = nullptr);

// The placeholder of a referenced identifier that no IO carries (kind 1 input, 2
// output), shared by every rule naming it; null for an empty identifier. Records
// the rule name under the reference on every call.
IOBase *missingIOPlaceholder(const std::string &id, int kind, const std::string &ruleName);

// At most 20 lines "• input|output <id> (<rules>)" and one line telling how many
// more; empty when every reference of the last load was matched.
QStringList missingIOSummary();

// Reference key ("in:" or "out:" + identifier) -> placeholder, of the last load.
const std::map<std::string, IOBase *> &placeholderIOs();
// Reference key -> names of the rules using it, in order of first use.
const std::map<std::string, QStringList> &missingReferences();
// Whether the IO is a placeholder that is still alive.
bool isMissingIOPlaceholder(const IOBase *io);

} // namespace Havrel

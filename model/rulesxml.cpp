#include "model/rulesxml.h"
#include "model/textutils.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/idregistry.h"
#include "model/ioxml.h"
#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "model/rule.h"
#include "model/rulelist.h"

namespace Havrel {

namespace {



// Placeholders stay alive as long as a rule may point at one: those of earlier
// loads are released only once the rule list has been emptied.
struct PlaceholderStore
{
    std::map<std::string, IOBase *> byKey;
    std::map<std::string, QStringList> references;
    std::vector<std::unique_ptr<IOBase>> owned;
    std::unordered_set<const IOBase *> alive;

    void forget(std::size_t keep)
    {
        while (owned.size() > keep) {
            alive.erase(owned.back().get());
            owned.pop_back();
        }
    }
};

PlaceholderStore &store()
{
    // Never destroyed: rules destroyed at exit may still point here.
    static auto *instance = new PlaceholderStore;
    return *instance;
}

// ---- Writing ----------------------------------------------------------------

void startElement(QXmlStreamWriter &writer, const char *name)
{
    writer.writeStartElement(projectNamespaceUri, QLatin1String(name));
}

QString cdataText(const std::string &text)
{
    QString result = fromStd(text);
    result.remove(QLatin1Char('\r'));
    return result;
}

void writeScript(QXmlStreamWriter &writer, const std::string &script)
{
    startElement(writer, "script");
    writer.writeAttribute(QStringLiteral("type"), QStringLiteral("lua"));
    writer.writeCDATA(cdataText(script));
    writer.writeEndElement();
}

// The per-IO maps are keyed by the IO's "id"; an IO without one (an audio
// player) is keyed by the identifier the rule names it with, or else by "".
std::string entryFor(const Params &map, const std::string &referenceId, const IOBase *io)
{
    if (const std::string *value = map.find(referenceId))
        return *value;
    return map.get(io->param("id"));
}

QString triggerText(bool trigger)
{
    return trigger ? QStringLiteral("true") : QStringLiteral("false");
}

// ---- Reading ----------------------------------------------------------------

struct ResolveIndex
{
    std::unordered_map<std::string, IOBase *> inputs;
    std::unordered_map<std::string, IOBase *> outputs;
};

// The same answers as RoomList::findInput and findOutput (first IO in project
// order whose "id", or else "iid"/"oid", matches), without a walk per reference.
void buildIndex(ResolveIndex &index)
{
    for (Room *room : RoomList::instance()->rooms) {
        for (IOBase *io : room->inputs) {
            if (!io)
                continue;
            if (const std::string *id = io->params().find("id"); id && !id->empty())
                index.inputs.emplace(*id, io);
            if (const std::string *iid = io->params().find("iid"); iid && !iid->empty())
                index.inputs.emplace(*iid, io);
        }
        for (IOBase *io : room->outputs) {
            if (!io)
                continue;
            if (const std::string *id = io->params().find("id"); id && !id->empty())
                index.outputs.emplace(*id, io);
            if (const std::string *oid = io->params().find("oid"); oid && !oid->empty())
                index.outputs.emplace(*oid, io);
        }
    }
}

class RulesReader
{
public:
    explicit RulesReader(QXmlStreamReader &reader) : m_reader(reader) { buildIndex(m_index); }
    ~RulesReader() = default;

    // Parses the whole document; the rules read stay in rules() on success.
    bool read();
    std::vector<std::unique_ptr<Rule>> &rules() { return m_rules; }

private:
    void readRoot();
    void readRule();
    void readCondition(Rule *rule, const std::string &ruleName);
    void readAction(Rule *rule, const std::string &ruleName);
    QString readText();
    IOBase *resolve(const std::string &id, bool asInput, const std::string &ruleName);
    std::string attribute(const char *name) const
    {
        return toStd(m_reader.attributes().value(QLatin1String(name)));
    }
    bool named(const char *qualifiedName) const
    {
        return m_reader.qualifiedName() == QLatin1String(qualifiedName);
    }
    // Elements are matched with their prefix "havrel". One that is plainly meant as
    // a rule, condition or action under another prefix of the project namespace, or
    // under none, would be dropped with everything in it and lost at the next save:
    // the load fails instead, saying why.
    bool refusedPrefix(const char *localName);

    QStringList m_projectPrefixes;
    bool m_rootPrefixed = false;
    QXmlStreamReader &m_reader;
    ResolveIndex m_index;
    std::vector<std::unique_ptr<Rule>> m_rules;
};

bool RulesReader::read()
{
    bool rootSeen = false;
    while (!m_reader.atEnd()) {
        m_reader.readNext();
        if (m_reader.isStartElement() && !rootSeen) {
            rootSeen = true;
            readRoot();
        }
    }
    return !m_reader.hasError() && rootSeen;
}

bool RulesReader::refusedPrefix(const char *localName)
{
    const QStringView qualified = m_reader.qualifiedName();
    const qsizetype colon = qualified.indexOf(QLatin1Char(':'));
    const QStringView prefix = colon < 0 ? QStringView() : qualified.left(colon);
    const QStringView local = colon < 0 ? qualified : qualified.mid(colon + 1);
    if (local != QLatin1String(localName) || prefix == QLatin1String("havrel"))
        return false;
    // Unprefixed: refused under a default namespace that is the project's, or in a
    // file whose root is not "havrel:" either (nothing of it could be read); a
    // stray one in a file of ours is dropped.
    if (prefix.isEmpty() ? !(m_projectPrefixes.contains(QString()) || !m_rootPrefixed)
                         : !m_projectPrefixes.contains(prefix.toString()))
        return false;
    m_reader.raiseError(QCoreApplication::translate("QObject", "The element \"%1\" cannot be read: the elements of "
                                                               "rules.xml must carry the prefix \"havrel\".")
                            .arg(qualified));
    return true;
}

void RulesReader::readRoot()
{
    m_rootPrefixed = m_reader.qualifiedName().startsWith(QLatin1String("havrel:"));
    // Prefixes that the root binds to the project namespace ("" for the default).
    const QXmlStreamAttributes attributes = m_reader.attributes();
    for (const QXmlStreamAttribute &a : attributes) {
        const QStringView name = a.qualifiedName();
        if (a.value() != projectNamespaceUri)
            continue;
        if (name == QLatin1String("xmlns"))
            m_projectPrefixes << QString();
        else if (name.startsWith(QLatin1String("xmlns:")))
            m_projectPrefixes << name.mid(6).toString();
    }
    while (m_reader.readNextStartElement()) {
        if (named("havrel:rule"))
            readRule();
        else if (!refusedPrefix("rule"))
            m_reader.skipCurrentElement();
    }
}

void RulesReader::readRule()
{
    Params params;
    const QXmlStreamAttributes attributes = m_reader.attributes();
    for (const QXmlStreamAttribute &a : attributes)
        params.add(toStd(a.qualifiedName()), toStd(a.value()));
    auto rule = std::make_unique<Rule>(params);
    const std::string ruleName = params.get("name");
    while (m_reader.readNextStartElement()) {
        if (named("havrel:condition"))
            readCondition(rule.get(), ruleName);
        else if (named("havrel:action"))
            readAction(rule.get(), ruleName);
        else if (!refusedPrefix("condition") && !refusedPrefix("action"))
            m_reader.skipCurrentElement();
    }
    m_rules.push_back(std::move(rule));
}

QString RulesReader::readText()
{
    // Every text and CDATA child counts: a text holding "]]>" is written as
    // several adjacent CDATA sections.
    QString text;
    int depth = 0;
    while (!m_reader.atEnd()) {
        m_reader.readNext();
        if (m_reader.isStartElement()) {
            ++depth;
        } else if (m_reader.isEndElement()) {
            if (depth == 0)
                break;
            --depth;
        } else if (depth == 0 && m_reader.isCharacters() && (m_reader.isCDATA() || !m_reader.isWhitespace())) {
            text += m_reader.text();
        }
    }
    return text;
}

IOBase *RulesReader::resolve(const std::string &id, bool asInput, const std::string &ruleName)
{
    if (id.empty())
        return nullptr;
    const auto &map = asInput ? m_index.inputs : m_index.outputs;
    const auto it = map.find(id);
    if (it != map.end())
        return it->second;
    return missingIOPlaceholder(id, asInput ? 1 : 2, ruleName);
}

void RulesReader::readCondition(Rule *rule, const std::string &ruleName)
{
    const QString type = m_reader.attributes().value(QLatin1String("type")).toString();
    const bool trigger = m_reader.attributes().value(QLatin1String("trigger")) != QLatin1String("false");
    if (type == QLatin1String("standard") || type.isEmpty()) {
        auto *condition = new Condition(Condition::Standard);
        condition->trigger = trigger;
        while (m_reader.readNextStartElement()) {
            if (named("havrel:input")) {
                IOBase *io = resolve(attribute("id"), true, ruleName);
                if (io) {
                    const std::string key = ruleReferenceId(io, true);
                    condition->inputs.push_back(io);
                    condition->values.add(key, attribute("val"));
                    condition->operators.add(key, attribute("oper"));
                    const std::string valueVar = attribute("val_var");
                    if (!valueVar.empty())
                        condition->valueVars.add(key, valueVar);
                }
            }
            m_reader.skipCurrentElement();
        }
        rule->addCondition(condition);
    } else if (type == QLatin1String("output")) {
        auto *condition = new Condition(Condition::Output);
        condition->trigger = trigger;
        while (m_reader.readNextStartElement()) {
            if (named("havrel:output")) {
                IOBase *io = resolve(attribute("id"), false, ruleName);
                if (io) {
                    condition->output = io;
                    condition->outputOperator = attribute("oper");
                    condition->outputValue = attribute("val");
                    const std::string valueVar = attribute("val_var");
                    if (!valueVar.empty())
                        condition->outputValueVar = valueVar;
                }
            }
            m_reader.skipCurrentElement();
        }
        rule->addCondition(condition);
    } else if (type == QLatin1String("start")) {
        rule->addCondition(new Condition(Condition::Start));
        m_reader.skipCurrentElement();
    } else if (type == QLatin1String("script")) {
        auto *condition = new Condition(Condition::Script);
        while (m_reader.readNextStartElement()) {
            if (named("havrel:input")) {
                if (IOBase *io = resolve(attribute("id"), true, ruleName))
                    condition->scriptInputs.push_back(io);
                m_reader.skipCurrentElement();
            } else if (named("havrel:script")) {
                condition->script = readText().toStdString();
            } else {
                m_reader.skipCurrentElement();
            }
        }
        rule->addCondition(condition);
    } else {
        m_reader.skipCurrentElement();
    }
}

void RulesReader::readAction(Rule *rule, const std::string &ruleName)
{
    const QXmlStreamAttributes own = m_reader.attributes();
    const QString type = own.value(QLatin1String("type")).toString();
    if (type == QLatin1String("standard") || type.isEmpty()) {
        auto *action = new Action(Action::Standard);
        while (m_reader.readNextStartElement()) {
            if (named("havrel:output")) {
                IOBase *io = resolve(attribute("id"), false, ruleName);
                if (io) {
                    const std::string key = ruleReferenceId(io, false);
                    action->outputs.push_back(io);
                    action->values.add(key, attribute("val"));
                    const std::string valueVar = attribute("val_var");
                    if (!valueVar.empty())
                        action->valueVars.add(key, valueVar);
                }
            }
            m_reader.skipCurrentElement();
        }
        rule->addAction(action);
    } else if (type == QLatin1String("mail")) {
        auto *action = new Action(Action::Mail);
        bool found = false;
        while (m_reader.readNextStartElement()) {
            if (!found && named("havrel:mail")) {
                found = true;
                action->mailSender = attribute("sender");
                action->mailRecipients = attribute("recipients");
                action->mailSubject = attribute("subject");
                action->attachment = attribute("attachment");
                action->message = readText().toStdString();
            } else {
                m_reader.skipCurrentElement();
            }
        }
        rule->addAction(action);
    } else if (type == QLatin1String("script")) {
        auto *action = new Action(Action::Script);
        bool first = true;
        while (m_reader.readNextStartElement()) {
            if (first && m_reader.attributes().value(QLatin1String("type")) == QLatin1String("lua"))
                action->script = readText().toStdString();
            else
                m_reader.skipCurrentElement();
            first = false;
        }
        rule->addAction(action);
    } else if (type == QLatin1String("touchscreen")) {
        auto *action = new Action(Action::Touchscreen);
        action->touchscreenAction = toStd(own.value(QLatin1String("action")));
        if (action->touchscreenAction == "view_camera")
            action->touchscreenCamera = toStd(own.value(QLatin1String("camera")));
        m_reader.skipCurrentElement();
        rule->addAction(action);
    } else if (type == QLatin1String("push")) {
        auto *action = new Action(Action::Push);
        bool found = false;
        while (m_reader.readNextStartElement()) {
            if (!found && named("havrel:push")) {
                found = true;
                action->attachment = attribute("attachment");
                action->message = readText().toStdString();
            } else {
                m_reader.skipCurrentElement();
            }
        }
        rule->addAction(action);
    } else {
        m_reader.skipCurrentElement();
    }
}

} // namespace

std::string ruleReferenceId(const IOBase *io, bool asInput)
{
    if (!io)
        return std::string();
    const std::string id = io->param("id");
    if (!id.empty())
        return id;
    return io->param(asInput ? "iid" : "oid");
}

// ---- Writing ------------------------------------------------------------------

void writeConditions(QXmlStreamWriter &writer, const Rule *rule)
{
    for (const Condition *condition : rule->conditions) {
        if (!condition)
            continue;
        switch (condition->type) {
        case Condition::Standard:
            for (const IOBase *io : condition->inputs) {
                if (!io)
                    continue;
                const std::string id = ruleReferenceId(io, true);
                startElement(writer, "condition");
                QXmlStreamAttributes attributes;
                attributes.append(QStringLiteral("type"), QStringLiteral("standard"));
                attributes.append(QStringLiteral("trigger"), triggerText(condition->trigger));
                writer.writeAttributes(attributes);
                startElement(writer, "input");
                QXmlStreamAttributes inputAttributes;
                inputAttributes.append(QStringLiteral("id"), fromStd(id));
                inputAttributes.append(QStringLiteral("oper"), fromStd(entryFor(condition->operators, id, io)));
                inputAttributes.append(QStringLiteral("val"), fromStd(entryFor(condition->values, id, io)));
                const std::string valueVar = entryFor(condition->valueVars, id, io);
                if (!valueVar.empty())
                    inputAttributes.append(QStringLiteral("val_var"), fromStd(valueVar));
                writer.writeAttributes(inputAttributes);
                writer.writeEndElement();
                writer.writeEndElement();
            }
            break;
        case Condition::Start:
            startElement(writer, "condition");
            writer.writeAttribute(QStringLiteral("type"), QStringLiteral("start"));
            writer.writeEndElement();
            break;
        case Condition::Script:
            startElement(writer, "condition");
            writer.writeAttribute(QStringLiteral("type"), QStringLiteral("script"));
            for (const IOBase *io : condition->scriptInputs) {
                if (!io)
                    continue;
                startElement(writer, "input");
                writer.writeAttribute(QStringLiteral("id"), fromStd(ruleReferenceId(io, true)));
                writer.writeEndElement();
            }
            writeScript(writer, condition->script);
            writer.writeEndElement();
            break;
        case Condition::Output: {
            if (!condition->output) {
                qWarning() << "Skipping an output condition without any output";
                break;
            }
            startElement(writer, "condition");
            QXmlStreamAttributes attributes;
            attributes.append(QStringLiteral("type"), QStringLiteral("output"));
            attributes.append(QStringLiteral("trigger"), triggerText(condition->trigger));
            writer.writeAttributes(attributes);
            startElement(writer, "output");
            QXmlStreamAttributes outputAttributes;
            outputAttributes.append(QStringLiteral("id"), fromStd(ruleReferenceId(condition->output, false)));
            outputAttributes.append(QStringLiteral("oper"), fromStd(condition->outputOperator));
            outputAttributes.append(QStringLiteral("val"), fromStd(condition->outputValue));
            if (!condition->outputValueVar.empty())
                outputAttributes.append(QStringLiteral("val_var"), fromStd(condition->outputValueVar));
            writer.writeAttributes(outputAttributes);
            writer.writeEndElement();
            writer.writeEndElement();
            break;
        }
        default:
            break;
        }
    }
}

void writeActions(QXmlStreamWriter &writer, const Rule *rule)
{
    for (const Action *action : rule->actions) {
        if (!action)
            continue;
        switch (action->type) {
        case Action::Standard:
            for (const IOBase *io : action->outputs) {
                if (!io)
                    continue;
                const std::string id = ruleReferenceId(io, false);
                startElement(writer, "action");
                writer.writeAttribute(QStringLiteral("type"), QStringLiteral("standard"));
                startElement(writer, "output");
                QXmlStreamAttributes attributes;
                attributes.append(QStringLiteral("id"), fromStd(id));
                attributes.append(QStringLiteral("val"), fromStd(entryFor(action->values, id, io)));
                const std::string valueVar = entryFor(action->valueVars, id, io);
                if (!valueVar.empty())
                    attributes.append(QStringLiteral("val_var"), fromStd(valueVar));
                writer.writeAttributes(attributes);
                writer.writeEndElement();
                writer.writeEndElement();
            }
            break;
        case Action::Mail: {
            startElement(writer, "action");
            writer.writeAttribute(QStringLiteral("type"), QStringLiteral("mail"));
            startElement(writer, "mail");
            QXmlStreamAttributes attributes;
            attributes.append(QStringLiteral("sender"), fromStd(action->mailSender));
            attributes.append(QStringLiteral("recipients"), fromStd(action->mailRecipients));
            attributes.append(QStringLiteral("subject"), fromStd(action->mailSubject));
            attributes.append(QStringLiteral("attachment"), fromStd(action->attachment));
            writer.writeAttributes(attributes);
            writer.writeCDATA(cdataText(action->message));
            writer.writeEndElement();
            writer.writeEndElement();
            break;
        }
        case Action::Script:
            startElement(writer, "action");
            writer.writeAttribute(QStringLiteral("type"), QStringLiteral("script"));
            writeScript(writer, action->script);
            writer.writeEndElement();
            break;
        case Action::Touchscreen: {
            startElement(writer, "action");
            QXmlStreamAttributes attributes;
            attributes.append(QStringLiteral("type"), QStringLiteral("touchscreen"));
            attributes.append(QStringLiteral("action"), fromStd(action->touchscreenAction));
            if (action->touchscreenAction == "view_camera")
                attributes.append(QStringLiteral("camera"), fromStd(action->touchscreenCamera));
            writer.writeAttributes(attributes);
            writer.writeEndElement();
            break;
        }
        case Action::Push:
            startElement(writer, "action");
            writer.writeAttribute(QStringLiteral("type"), QStringLiteral("push"));
            startElement(writer, "push");
            writer.writeAttribute(QStringLiteral("attachment"), fromStd(action->attachment));
            writer.writeCDATA(cdataText(action->message));
            writer.writeEndElement();
            writer.writeEndElement();
            break;
        default:
            break;
        }
    }
}

void writeRule(QXmlStreamWriter &writer, const Rule *rule)
{
    if (!rule)
        return;
    startElement(writer, "rule");
    QXmlStreamAttributes attributes;
    for (const auto &entry : rule->params)
        attributes.append(fromStd(entry.first), fromStd(entry.second));
    writer.writeAttributes(attributes);
    writeConditions(writer, rule);
    writeActions(writer, rule);
    writer.writeEndElement();
}

bool writeRules(QXmlStreamWriter &writer, QIODevice *device)
{
    if (device && writer.device() != device)
        writer.setDevice(device);
    writer.writeStartDocument(QStringLiteral("1.0"));
    writer.writeNamespace(projectNamespaceUri, QString::fromLatin1(projectNamespacePrefix));
    startElement(writer, "rules");
    for (const Rule *rule : RuleList::instance()->rules)
        writeRule(writer, rule);
    writer.writeEndDocument();
    return !writer.hasError();
}

namespace {

bool textsOk(std::initializer_list<const std::string *> texts)
{
    for (const std::string *text : texts) {
        if (!isXmlText(*text))
            return false;
    }
    return true;
}

bool mapOk(const Params &params)
{
    for (const auto &entry : params) {
        if (!isXmlText(entry.first) || !isXmlText(entry.second))
            return false;
    }
    return true;
}

bool idsOk(const std::vector<IOBase *> &ios, bool asInput)
{
    for (const IOBase *io : ios) {
        if (io && !isXmlText(ruleReferenceId(io, asInput)))
            return false;
    }
    return true;
}

} // namespace

QString rulesXmlWriteProblem()
{
    for (const Rule *rule : RuleList::instance()->rules) {
        if (!rule)
            continue;
        const QString owner = QCoreApplication::translate("QObject", "rule \"%1\"").arg(visibleText(rule->params.get("name")));
        for (const auto &entry : rule->params) {
            if (!isRulesXmlAttributeName(entry.first)) {
                return QCoreApplication::translate("QObject", "The property name \"%1\" of %2 is not a valid XML name: rename it before saving.")
                    .arg(visibleText(entry.first), owner);
            }
            if (!isXmlText(entry.second)) {
                return QCoreApplication::translate("QObject", "The property \"%1\" of %2 holds a character that XML cannot store.")
                    .arg(visibleText(entry.first), owner);
            }
        }
        for (const Condition *c : rule->conditions) {
            if (!c)
                continue;
            const bool ok = textsOk({&c->script, &c->outputValue, &c->outputValueVar, &c->outputOperator})
                && mapOk(c->values) && mapOk(c->operators) && mapOk(c->valueVars) && idsOk(c->inputs, true)
                && idsOk(c->scriptInputs, true)
                && (!c->output || isXmlText(ruleReferenceId(c->output, false)));
            if (!ok)
                return QCoreApplication::translate("QObject", "A condition of %1 holds a character that XML cannot store.").arg(owner);
        }
        for (const Action *a : rule->actions) {
            if (!a)
                continue;
            const bool ok = textsOk({&a->mailSender, &a->mailRecipients, &a->mailSubject, &a->attachment,
                                     &a->message, &a->script, &a->touchscreenAction, &a->touchscreenCamera})
                && mapOk(a->values) && mapOk(a->valueVars) && idsOk(a->outputs, false);
            if (!ok)
                return QCoreApplication::translate("QObject", "An action of %1 holds a character that XML cannot store.").arg(owner);
        }
    }
    return QString();
}

bool renderRulesXml(const QString &path, QByteArray &data, QString *errorMessage)
{
    if (!isIoFormatWritable(RoomList::instance()->format)) {
        if (errorMessage)
            *errorMessage = ioFormatMessage();
        return false;
    }
    return renderProjectDocument(path, "saveRulesXml():", rulesXmlWriteProblem(), &writeRules, data,
                                 errorMessage);
}

bool saveRulesXml(const QString &path, QString *errorMessage)
{
    QByteArray data;
    return renderRulesXml(path, data, errorMessage) && writeProjectFile(path, data, errorMessage);
}

bool saveProject(const QString &folder, QString *errorMessage)
{
    const QString ioPath = folder + QStringLiteral("/io.xml");
    const QString rulesPath = folder + QStringLiteral("/rules.xml");
    QByteArray io;
    QByteArray rules;
    return renderIOXml(ioPath, io, errorMessage) && renderRulesXml(rulesPath, rules, errorMessage)
           && writeProjectPair(folder, io, rules, errorMessage);
}

// ---- Reading ------------------------------------------------------------------

IOBase *missingIOPlaceholder(const std::string &id, int kind, const std::string &ruleName)
{
    if (id.empty())
        return nullptr;
    PlaceholderStore &s = store();
    const std::string key = (kind == 1 ? "in:" : "out:") + id;
    QStringList &names = s.references[key];
    if (!ruleName.empty()) {
        const QString name = fromStd(ruleName);
        if (!names.contains(name))
            names.append(name);
    }
    const auto found = s.byKey.find(key);
    if (found != s.byKey.end())
        return found->second;

    Params params;
    params.add("id", id);
    params.add("type", "unknown");
    params.add("name", QCoreApplication::translate("QObject", "Missing IO (%1)").arg(fromStd(id)).toStdString());
    auto placeholder = std::make_unique<IOBase>(params, "unknown", IOBase::TextValue,
                                                kind == 1 ? IOBase::InputKind : IOBase::OutputKind, "");
    IOBase *io = placeholder.get();
    s.owned.push_back(std::move(placeholder));
    s.alive.insert(io);
    s.byKey.emplace(key, io);
    IdRegistry::instance()->add(id);
    qWarning().noquote() << "rules.xml references an unknown" << (kind == 1 ? "input" : "output") << "id"
                         << fromStd(id) << "- keeping the reference instead of dropping it";
    return io;
}

QStringList missingIOSummary()
{
    const auto &references = store().references;
    QStringList lines;
    QStringList all;
    const int total = static_cast<int>(references.size());
    for (const auto &entry : references) {
        const std::string &key = entry.first;
        const bool input = key.rfind("in:", 0) == 0;
        const std::size_t colon = key.find(':');
        const QString id = fromStd(colon == std::string::npos ? key : key.substr(colon + 1));
        // One pass: an identifier or rule name holding "%2" must stay as it is.
        const QString line = QStringLiteral("• %1 %2 (%3)")
                                 .arg(input ? QCoreApplication::translate("QObject", "input") : QCoreApplication::translate("QObject", "output"), id,
                                      entry.second.join(QStringLiteral(", ")));
        if (lines.size() < 20)
            lines.append(line);
        all.append(line);
    }
    if (total > 20) {
        lines.append(QCoreApplication::translate("QObject", "... and %1 more (the full list is written to the application log)").arg(total - 20));
        qWarning().noquote() << "Missing IOs referenced by rules.xml:";
        for (const QString &line : all)
            qWarning().noquote() << line;
    }
    return lines;
}

const std::map<std::string, IOBase *> &placeholderIOs()
{
    return store().byKey;
}

const std::map<std::string, QStringList> &missingReferences()
{
    return store().references;
}

bool isMissingIOPlaceholder(const IOBase *io)
{
    return io && store().alive.count(io) != 0;
}

bool loadRulesXml(const QString &path, XmlLoadResult *result)
{
    PlaceholderStore &s = store();
    s.byKey.clear();
    s.references.clear();
    IdRegistry::instance()->clear();
    // Earlier placeholders go only when no rule is left that could point at one.
    if (RuleList::instance()->count() == 0)
        s.forget(0);
    const std::size_t ownedBefore = s.owned.size();

    XmlLoadResult outcome;
    QByteArray data;
    if (!readProjectFile(path, data, result))
        return false;

    QXmlStreamReader reader(data);
    reader.setNamespaceProcessing(false);
    RulesReader rulesReader(reader);
    if (!rulesReader.read()) {
        // Nothing of a broken file reaches the model.
        rulesReader.rules().clear();
        s.byKey.clear();
        s.references.clear();
        s.forget(ownedBefore);
        IdRegistry::instance()->clear();
        outcome.status = XmlLoadResult::Failed;
        outcome.errorString = reader.hasError() ? reader.errorString() : QCoreApplication::translate("QObject", "The file holds no root element.");
        outcome.lineNumber = reader.lineNumber();
        outcome.columnNumber = reader.columnNumber();
        qWarning().noquote() << "loadRulesXml():" << path << outcome.message();
        if (result)
            *result = outcome;
        return false;
    }
    RuleList *list = RuleList::instance();
    for (std::unique_ptr<Rule> &rule : rulesReader.rules())
        list->add(rule.release());
    outcome.status = XmlLoadResult::Loaded;
    outcome.modelChanged = !rulesReader.rules().empty();
    if (result)
        *result = outcome;
    return true;
}

} // namespace Havrel

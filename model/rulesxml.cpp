/*
 * Turns the project's rules into XML text and back. Loading parses the whole document into rules
 * held apart, and hands them to the process-wide rule list only when the parse succeeded. Rules
 * name IOs by identifier; these are looked up among the IOs of the rooms, so the rooms must be
 * filled before the rules are loaded. An identifier that no IO carries gets a placeholder IO, so
 * that the reference survives the next save. Saving first checks that XML can hold the rules'
 * texts, then renders into memory, and only then writes to disk.
 */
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

#include "model/idindex.h"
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
    // Placeholders of the latest load, keyed "in:" or "out:" plus the identifier. The pointers are
    // not owned here, so this map must be emptied before forget() destroys what they point at.
    std::map<std::string, IOBase *> byKey;
    // Names of the rules that use each missing identifier, under the same keys as byKey and
    // without repeats.
    std::map<std::string, QStringList> references;
    // In creation order, across loads. forget() relies on that order to take back just the newest
    // ones.
    std::vector<std::unique_ptr<IOBase>> owned;
    // The addresses of everything in owned. A pointer can be tested against this set without being
    // dereferenced.
    std::unordered_set<const IOBase *> alive;

    // Rolls back to the first "keep" placeholders, newest first. With 3 present before a load that
    // added 2, forget(3) destroys those 2 and leaves the older 3, which rules from an earlier load
    // may still use. No rule may point at the ones destroyed.
    void forget(std::size_t keep)
    {
        while (owned.size() > keep) {
            // The address leaves the set while the object still exists; after pop_back() it could
            // belong to some other IO, which would then pass for a placeholder.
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

void startElement(QXmlStreamWriter &writer, const QString &name)
{
    writer.writeStartElement(projectNamespaceUri, name);
}

// Carriage returns are taken out because a CDATA section cannot escape them and an XML parser
// turns them into line feeds on reading. "a\r\nb" is stored as "a\nb".
QString cdataText(const std::string &text)
{
    QString result = fromStd(text);
    result.remove(QLatin1Char('\r'));
    return result;
}

void writeScript(QXmlStreamWriter &writer, const std::string &script)
{
    startElement(writer, QStringLiteral("script"));
    writer.writeAttribute(QStringLiteral("type"), QStringLiteral("lua"));
    writer.writeCDATA(cdataText(script));
    writer.writeEndElement();
}

// The per-IO maps are keyed by the IO's "id"; an IO without one (an audio
// player) is keyed by the identifier the rule names it with, or else by "".
const std::string &entryFor(const Params &map, const std::string &referenceId, const IOBase *io)
{
    // The map may have been filled under the identifier the rule uses, so that one is tried first.
    // The reference returned points into the map and holds only as long as the map is left
    // unchanged.
    if (const std::string *value = map.find(referenceId))
        return *value;
    return map.getRef(io->params().getRef("id"));
}

QString triggerText(bool trigger)
{
    return trigger ? QStringLiteral("true") : QStringLiteral("false");
}

// ---- Reading ----------------------------------------------------------------

struct ResolveIndex
{
    IdIndex inputs;
    IdIndex outputs;
};

// The same answers as RoomList::findInput and findOutput (first IO in project
// order whose "id", or else "iid"/"oid", matches), without a walk per reference.
void buildIndex(ResolveIndex &index)
{
    // A snapshot of the rooms as they are now: IOs added later are not found through it, and it
    // must not outlive the IOs it points at.
    for (Room *room : RoomList::instance()->rooms) {
        for (IOBase *io : room->inputs) {
            if (!io)
                continue;
            // Both identifiers lead to the same IO. An input with id "a" and iid "b" is found by
            // either one, and ruleReferenceId() then names it "a", so a rule that said "b" in the
            // file says "a" after the next save.
            index.inputs.add(io, io->params(), Params::HotId);
            index.inputs.add(io, io->params(), Params::HotIid);
        }
        for (IOBase *io : room->outputs) {
            if (!io)
                continue;
            index.outputs.add(io, io->params(), Params::HotId);
            index.outputs.add(io, io->params(), Params::HotOid);
        }
    }
}

class RulesReader
{
public:
    // The index is built once per load, before the first element is read, and serves all lookups
    // of that load.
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
    // A missing attribute and an empty one both give an empty string, so callers cannot tell them
    // apart.
    static std::string attribute(const QXmlStreamAttributes &attributes, const char *name)
    {
        return toStd(attributes.value(QLatin1String(name)));
    }
    // Compares the name as spelled in the file, prefix included; the namespace the prefix is bound
    // to plays no part here.
    bool named(const char *qualifiedName) const
    {
        return m_reader.qualifiedName() == QLatin1String(qualifiedName);
    }
    // Elements are matched with their prefix "havrel". One that is plainly meant as
    // a rule, condition or action under another prefix of the project namespace, or
    // under none, would be dropped with everything in it and lost at the next save:
    // the load fails instead, saying why.
    bool refusedPrefix(const char *localName);

    // Filled by readRoot() from the root element alone; refusedPrefix() depends on it, so the root
    // must be handled before its children.
    QStringList m_projectPrefixes;
    bool m_rootPrefixed = false;
    QXmlStreamReader &m_reader;
    ResolveIndex m_index;
    std::vector<std::unique_ptr<Rule>> m_rules;
};

// Goes on to the end of the document after the root has been handled, so that an error behind the
// root's end tag fails the load too. A reader error ends the loop, because atEnd() is then true.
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

// Returns true after raising an error on the reader, and false when the element is no concern of
// this check and the caller may skip it. After the error the reader yields no more elements, so
// the callers' loops end by themselves and read() reports failure.
bool RulesReader::refusedPrefix(const char *localName)
{
    const QStringView qualified = m_reader.qualifiedName();
    // "h:rule" has its colon at 1, which gives the prefix "h" and the local name "rule". A plain
    // "rule" has none, so the prefix is empty and the whole name is local.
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
    // Reached, for instance, by "h:rule" when the root carries xmlns:h with the project namespace.
    // With h bound to another namespace, the test above has already returned false and the element
    // is skipped.
    m_reader.raiseError(QCoreApplication::translate("QObject", "The element \"%1\" cannot be read: the elements of "
                                                               "rules.xml must carry the prefix \"havrel\".")
                            .arg(qualified));
    return true;
}

void RulesReader::readRoot()
{
    // The root's own name is not required to be a particular one; only its prefix is remembered,
    // for the decision on unprefixed children.
    m_rootPrefixed = m_reader.qualifiedName().startsWith(QLatin1String("havrel:"));
    // Prefixes that the root binds to the project namespace ("" for the default).
    const QXmlStreamAttributes attributes = m_reader.attributes();
    // The declarations show up among the ordinary attributes because namespace processing is
    // switched off on the reader. With it on, they would be missing here and the list would stay
    // empty.
    for (const QXmlStreamAttribute &a : attributes) {
        const QStringView name = a.qualifiedName();
        if (a.value() != projectNamespaceUri)
            continue;
        // The default namespace is recorded as an empty prefix, and "xmlns:h" as "h", once the six
        // characters of "xmlns:" are cut off.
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
    // Every attribute becomes a property of the rule, known or not, in file order. writeRule()
    // writes the properties back as attributes, so ones this code has no use for are kept.
    for (const QXmlStreamAttribute &a : attributes)
        params.add(toStd(a.qualifiedName()), toStd(a.value()));
    // Copied before the properties are moved into the rule; it is passed down so that a missing IO
    // can be reported with the rule that uses it.
    const std::string ruleName = params.get("name");
    auto rule = std::make_unique<Rule>(std::move(params));
    while (m_reader.readNextStartElement()) {
        if (named("havrel:condition"))
            readCondition(rule.get(), ruleName);
        else if (named("havrel:action"))
            readAction(rule.get(), ruleName);
        else if (!refusedPrefix("condition") && !refusedPrefix("action"))
            m_reader.skipCurrentElement();
    }
    // Also reached when a child raised an error. That does no harm to the model, since the rules
    // gathered here are discarded when read() fails.
    m_rules.push_back(std::move(rule));
}

// Expects the reader on a start tag and leaves it on the matching end tag, just as
// skipCurrentElement() does, so the caller's loop can go on with the next sibling. Attributes of
// the element must be fetched before the call.
QString RulesReader::readText()
{
    // Every text and CDATA child counts: a text holding "]]>" is written as
    // several adjacent CDATA sections.
    QString text;
    // Counts the nested elements that are open. Their text is left out, and only an end tag met at
    // depth 0 closes the element being read.
    int depth = 0;
    while (!m_reader.atEnd()) {
        m_reader.readNext();
        if (m_reader.isStartElement()) {
            ++depth;
        } else if (m_reader.isEndElement()) {
            if (depth == 0)
                break;
            // Plain text that is only white space is indentation between tags and is dropped,
            // whereas white space inside CDATA is content and is kept.
            --depth;
        } else if (depth == 0 && m_reader.isCharacters() && (m_reader.isCDATA() || !m_reader.isWhitespace())) {
            text += m_reader.text();
        }
    }
    return text;
}

// Null comes back only for an empty identifier, and the callers then leave the reference out. Any
// other identifier yields an IO: a real one from the index, or else a placeholder shared by all
// references to the same identifier in the same direction.
IOBase *RulesReader::resolve(const std::string &id, bool asInput, const std::string &ruleName)
{
    if (id.empty())
        return nullptr;
    if (IOBase *io = (asInput ? m_index.inputs : m_index.outputs).find(id))
        return io;
    return missingIOPlaceholder(id, asInput ? 1 : 2, ruleName);
}

// Enters on the condition's start tag and must leave on its end tag in each branch, or the loop in
// readRule() would lose its place. An unknown type is skipped whole and adds no condition.
void RulesReader::readCondition(Rule *rule, const std::string &ruleName)
{
    const QXmlStreamAttributes own = m_reader.attributes();
    const QStringView type = own.value(QLatin1String("type"));
    // Only the exact text "false" switches the trigger off; a missing attribute or any other text
    // leaves it on. Start and script conditions do not take this value over, and they are written
    // without the attribute.
    const bool trigger = own.value(QLatin1String("trigger")) != QLatin1String("false");
    if (type == QLatin1String("standard") || type.isEmpty()) {
        auto *condition = new Condition(Condition::Standard);
        condition->trigger = trigger;
        while (m_reader.readNextStartElement()) {
            if (named("havrel:input")) {
                const QXmlStreamAttributes a = m_reader.attributes();
                IOBase *io = resolve(attribute(a, "id"), true, ruleName);
                if (io) {
                    // The key comes from the IO found, not from the text in the file, since the
                    // writer looks the values up by ruleReferenceId() again. Under the file's
                    // spelling, an entry for an IO named by its iid would be missed when it also
                    // has an id.
                    const std::string &key = ruleReferenceId(io, true);
                    condition->inputs.push_back(io);
                    condition->values.add(key, attribute(a, "val"));
                    condition->operators.add(key, attribute(a, "oper"));
                    const std::string valueVar = attribute(a, "val_var");
                    if (!valueVar.empty())
                        condition->valueVars.add(key, valueVar);
                }
            }
            // Needed after an input that was used as well: only its attributes have been read, so
            // the reader is still on its start tag. Without the skip, the next
            // readNextStartElement() would meet this input's end tag, return false and end the
            // loop before the second input.
            m_reader.skipCurrentElement();
        }
        rule->addCondition(condition);
    } else if (type == QLatin1String("output")) {
        auto *condition = new Condition(Condition::Output);
        condition->trigger = trigger;
        // When no output can be resolved, the condition is still added with a null output, and
        // writeConditions() leaves such a condition out with a warning.
        while (m_reader.readNextStartElement()) {
            if (named("havrel:output")) {
                const QXmlStreamAttributes a = m_reader.attributes();
                IOBase *io = resolve(attribute(a, "id"), false, ruleName);
                if (io) {
                    condition->output = io;
                    condition->outputOperator = attribute(a, "oper");
                    condition->outputValue = attribute(a, "val");
                    const std::string valueVar = attribute(a, "val_var");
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
        // Inputs and script text may come in any order. If there are several script elements, the
        // text of the last one stays.
        while (m_reader.readNextStartElement()) {
            if (named("havrel:input")) {
                if (IOBase *io = resolve(attribute(m_reader.attributes(), "id"), true, ruleName))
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

// Works like readCondition(): each branch consumes the action up to its end tag, and an unknown
// type adds nothing.
void RulesReader::readAction(Rule *rule, const std::string &ruleName)
{
    const QXmlStreamAttributes own = m_reader.attributes();
    const QStringView type = own.value(QLatin1String("type"));
    if (type == QLatin1String("standard") || type.isEmpty()) {
        auto *action = new Action(Action::Standard);
        while (m_reader.readNextStartElement()) {
            if (named("havrel:output")) {
                const QXmlStreamAttributes a = m_reader.attributes();
                IOBase *io = resolve(attribute(a, "id"), false, ruleName);
                if (io) {
                    const std::string &key = ruleReferenceId(io, false);
                    action->outputs.push_back(io);
                    action->values.add(key, attribute(a, "val"));
                    const std::string valueVar = attribute(a, "val_var");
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
            // Only the first mail element counts; further ones are skipped like unknown elements.
            if (!found && named("havrel:mail")) {
                found = true;
                const QXmlStreamAttributes a = m_reader.attributes();
                action->mailSender = attribute(a, "sender");
                action->mailRecipients = attribute(a, "recipients");
                action->mailSubject = attribute(a, "subject");
                action->attachment = attribute(a, "attachment");
                // Comes after the attributes because readText() moves the reader on to the end
                // tag.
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
            // The child is recognised by its position and its type "lua", whatever its element
            // name. If the first child is of another type, the script stays empty even when a Lua
            // one follows.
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
        // The camera is kept for this one action only, and writeActions() writes it under the same
        // condition.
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
                action->attachment = attribute(m_reader.attributes(), "attachment");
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

// The identifier under which rules store an IO, both in the file and as the key of their value
// maps: "id" if it has one, otherwise "iid" for an input or "oid" for an output. A null IO gives
// an empty text. The reference points into the IO's own properties, so it must not be kept beyond
// a change to them or the end of the IO.
const std::string &ruleReferenceId(const IOBase *io, bool asInput)
{
    static const std::string none;
    if (!io)
        return none;
    const Params &params = io->params();
    const std::string &id = params.getRef("id");
    if (!id.empty())
        return id;
    return params.getRef(asInput ? "iid" : "oid");
}

// ---- Writing ------------------------------------------------------------------

void writeConditions(QXmlStreamWriter &writer, const Rule *rule)
{
    for (const Condition *condition : rule->conditions) {
        if (!condition)
            continue;
        switch (condition->type) {
        case Condition::Standard:
            // Each input gets a condition element of its own. A condition with three inputs is
            // written as three elements with the same trigger, and loads again as three conditions
            // of one input each; one without inputs leaves nothing in the file.
            for (const IOBase *io : condition->inputs) {
                if (!io)
                    continue;
                const std::string &id = ruleReferenceId(io, true);
                startElement(writer, QStringLiteral("condition"));
                writer.writeAttribute(QStringLiteral("type"), QStringLiteral("standard"));
                writer.writeAttribute(QStringLiteral("trigger"), triggerText(condition->trigger));
                startElement(writer, QStringLiteral("input"));
                writeTextAttribute(writer, "id", id);
                writeTextAttribute(writer, "oper", entryFor(condition->operators, id, io));
                writeTextAttribute(writer, "val", entryFor(condition->values, id, io));
                const std::string &valueVar = entryFor(condition->valueVars, id, io);
                // The attribute is left out when there is no variable, which the reader takes the
                // same way as an empty one.
                if (!valueVar.empty())
                    writeTextAttribute(writer, "val_var", valueVar);
                writer.writeEndElement();
                writer.writeEndElement();
            }
            break;
        case Condition::Start:
            startElement(writer, QStringLiteral("condition"));
            writer.writeAttribute(QStringLiteral("type"), QStringLiteral("start"));
            writer.writeEndElement();
            break;
        case Condition::Script:
            startElement(writer, QStringLiteral("condition"));
            writer.writeAttribute(QStringLiteral("type"), QStringLiteral("script"));
            for (const IOBase *io : condition->scriptInputs) {
                if (!io)
                    continue;
                startElement(writer, QStringLiteral("input"));
                writeTextAttribute(writer, "id", ruleReferenceId(io, true));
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
            startElement(writer, QStringLiteral("condition"));
            writer.writeAttribute(QStringLiteral("type"), QStringLiteral("output"));
            writer.writeAttribute(QStringLiteral("trigger"), triggerText(condition->trigger));
            startElement(writer, QStringLiteral("output"));
            writeTextAttribute(writer, "id", ruleReferenceId(condition->output, false));
            writeTextAttribute(writer, "oper", condition->outputOperator);
            writeTextAttribute(writer, "val", condition->outputValue);
            if (!condition->outputValueVar.empty())
                writeTextAttribute(writer, "val_var", condition->outputValueVar);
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
            // As with standard conditions, one action element per output: two outputs make two
            // elements, each with its own value, and they load as two separate actions.
            for (const IOBase *io : action->outputs) {
                if (!io)
                    continue;
                const std::string &id = ruleReferenceId(io, false);
                startElement(writer, QStringLiteral("action"));
                writer.writeAttribute(QStringLiteral("type"), QStringLiteral("standard"));
                startElement(writer, QStringLiteral("output"));
                writeTextAttribute(writer, "id", id);
                writeTextAttribute(writer, "val", entryFor(action->values, id, io));
                const std::string &valueVar = entryFor(action->valueVars, id, io);
                if (!valueVar.empty())
                    writeTextAttribute(writer, "val_var", valueVar);
                writer.writeEndElement();
                writer.writeEndElement();
            }
            break;
        case Action::Mail:
            startElement(writer, QStringLiteral("action"));
            writer.writeAttribute(QStringLiteral("type"), QStringLiteral("mail"));
            startElement(writer, QStringLiteral("mail"));
            writeTextAttribute(writer, "sender", action->mailSender);
            writeTextAttribute(writer, "recipients", action->mailRecipients);
            writeTextAttribute(writer, "subject", action->mailSubject);
            writeTextAttribute(writer, "attachment", action->attachment);
            writer.writeCDATA(cdataText(action->message));
            writer.writeEndElement();
            writer.writeEndElement();
            break;
        case Action::Script:
            startElement(writer, QStringLiteral("action"));
            writer.writeAttribute(QStringLiteral("type"), QStringLiteral("script"));
            writeScript(writer, action->script);
            writer.writeEndElement();
            break;
        case Action::Touchscreen:
            startElement(writer, QStringLiteral("action"));
            writer.writeAttribute(QStringLiteral("type"), QStringLiteral("touchscreen"));
            writeTextAttribute(writer, "action", action->touchscreenAction);
            if (action->touchscreenAction == "view_camera")
                writeTextAttribute(writer, "camera", action->touchscreenCamera);
            writer.writeEndElement();
            break;
        case Action::Push:
            startElement(writer, QStringLiteral("action"));
            writer.writeAttribute(QStringLiteral("type"), QStringLiteral("push"));
            startElement(writer, QStringLiteral("push"));
            writeTextAttribute(writer, "attachment", action->attachment);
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
    startElement(writer, QStringLiteral("rule"));
    writeParamsAttributes(writer, rule->params);
    writeConditions(writer, rule);
    writeActions(writer, rule);
    writer.writeEndElement();
}

// The device may be null, in which case the writer keeps the one it already has. Returns false
// when the writer met an error at any point of the document.
bool writeRules(QXmlStreamWriter &writer, QIODevice *device)
{
    if (device && writer.device() != device)
        writer.setDevice(device);
    writer.writeStartDocument(QStringLiteral("1.0"));
    // Declared before the first element is started, so that the declaration lands on the root and
    // all elements below share the prefix. The reader matches on that prefix.
    writer.writeNamespace(projectNamespaceUri, QString::fromLatin1(projectNamespacePrefix));
    startElement(writer, QStringLiteral("rules"));
    for (const Rule *rule : RuleList::instance()->rules)
        writeRule(writer, rule);
    // Also closes the root element, which is why no writeEndElement() stands before it.
    writer.writeEndDocument();
    return !writer.hasError();
}

namespace {

// The pointers must not be null; callers pass addresses of members.
bool textsOk(std::initializer_list<const std::string *> texts)
{
    for (const std::string *text : texts) {
        if (!isXmlText(*text))
            return false;
    }
    return true;
}

// Keys are checked along with the values, since they hold identifiers.
bool mapOk(const Params &params)
{
    for (const auto &entry : params) {
        if (!isXmlText(entry.first) || !isXmlText(entry.second))
            return false;
    }
    return true;
}

// Looks at the identifier that would be written, so the direction must be the one the writer uses
// for the same list. Null entries pass, as the writer skips them.
bool idsOk(const std::vector<IOBase *> &ios, bool asInput)
{
    for (const IOBase *io : ios) {
        if (io && !isXmlText(ruleReferenceId(io, asInput)))
            return false;
    }
    return true;
}

} // namespace

// Returns the first problem found as a message for the user, or an empty string when the rules can
// be written. The order is rule by rule, and within a rule its properties, conditions and then
// actions.
QString rulesXmlWriteProblem()
{
    for (const Rule *rule : RuleList::instance()->rules) {
        if (!rule)
            continue;
        // Named only when there is something to tell.
        const auto owner = [rule] { return QCoreApplication::translate("QObject", "rule \"%1\"").arg(visibleText(rule->params.get("name"))); };
        for (const auto &entry : rule->params) {
            // Property names need a check of their own because they become attribute names; the
            // names of all other attributes are fixed in the writer.
            if (!isRulesXmlAttributeName(entry.first)) {
                return QCoreApplication::translate("QObject", "The property name \"%1\" of %2 is not a valid XML name: rename it before saving.")
                    .arg(visibleText(entry.first), owner());
            }
            if (!isXmlText(entry.second)) {
                return QCoreApplication::translate("QObject", "The property \"%1\" of %2 holds a character that XML cannot store.")
                    .arg(visibleText(entry.first), owner());
            }
        }
        for (const Condition *c : rule->conditions) {
            if (!c)
                continue;
            // All text fields are checked whatever the condition's type, so a bad character in a
            // field the writer would not use for this type stops the save too. A new text field
            // must be added here as well as in the writer.
            const bool ok = textsOk({&c->script, &c->outputValue, &c->outputValueVar, &c->outputOperator})
                && mapOk(c->values) && mapOk(c->operators) && mapOk(c->valueVars) && idsOk(c->inputs, true)
                && idsOk(c->scriptInputs, true)
                && (!c->output || isXmlText(ruleReferenceId(c->output, false)));
            if (!ok)
                return QCoreApplication::translate("QObject", "A condition of %1 holds a character that XML cannot store.").arg(owner());
        }
        for (const Action *a : rule->actions) {
            if (!a)
                continue;
            const bool ok = textsOk({&a->mailSender, &a->mailRecipients, &a->mailSubject, &a->attachment,
                                     &a->message, &a->script, &a->touchscreenAction, &a->touchscreenCamera})
                && mapOk(a->values) && mapOk(a->valueVars) && idsOk(a->outputs, false);
            if (!ok)
                return QCoreApplication::translate("QObject", "An action of %1 holds a character that XML cannot store.").arg(owner());
        }
    }
    return QString();
}

// Produces the bytes only. A project whose format is not writable is refused before anything is
// rendered, and the error text may be null if the caller does not want it.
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
    // The second call runs only after a successful render, so a rule that cannot be stored does
    // not cost the user the existing file.
    return renderRulesXml(path, data, errorMessage) && writeProjectFile(path, data, errorMessage);
}

bool saveProject(const QString &folder, QString *errorMessage)
{
    const QString ioPath = folder + QStringLiteral("/io.xml");
    const QString rulesPath = folder + QStringLiteral("/rules.xml");
    QByteArray io;
    QByteArray rules;
    // Both documents are rendered before either is written. A problem in the rules therefore
    // leaves io.xml untouched too, and the two files do not drift apart.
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
    // Creates the entry if needed, even when the rule has no name, so each missing identifier is
    // counted in the summary.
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
    // With this property ruleReferenceId() gives back the identifier read from the file, and the
    // reference is written out unchanged.
    params.add("id", id);
    params.add("type", "unknown");
    params.add("name", QCoreApplication::translate("QObject", "Missing IO (%1)").arg(fromStd(id)).toStdString());
    auto placeholder = std::make_unique<IOBase>(params, "unknown", IOBase::TextValue,
                                                kind == 1 ? IOBase::InputKind : IOBase::OutputKind, "");
    IOBase *io = placeholder.get();
    // Moving the pointer does not move the object, so the raw pointer taken above stays valid for
    // the rules, the set and the map.
    s.owned.push_back(std::move(placeholder));
    s.alive.insert(io);
    s.byKey.emplace(key, io);
    IdRegistry::instance()->add(id);
    qWarning().noquote() << "rules.xml references an unknown" << (kind == 1 ? "input" : "output") << "id"
                         << fromStd(id) << "- keeping the reference instead of dropping it";
    return io;
}

// One line per missing IO, inputs before outputs because the map is sorted by its keys. With 23 of
// them the result has 20 lines and a last one telling of 3 more, and all 23 go to the log; up to
// 20, nothing is logged here.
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
        // Cut at the first colon, the one that ends "in:" or "out:", so an identifier holding
        // colons itself stays whole.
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

// Covers the latest load only. Placeholders of earlier loads that are still in use are not listed,
// though isMissingIOPlaceholder() goes on recognising them.
const std::map<std::string, IOBase *> &placeholderIOs()
{
    return store().byKey;
}

const std::map<std::string, QStringList> &missingReferences()
{
    return store().references;
}

// Compares the address and does not look into the object, so an IO whose destruction has begun can
// still be asked about.
bool isMissingIOPlaceholder(const IOBase *io)
{
    return io && store().alive.count(io) != 0;
}

namespace {

// Empties the bookkeeping of the last load; returns how many placeholders stay.
std::size_t beginRulesLoad()
{
    PlaceholderStore &s = store();
    // The map is emptied first because forget() below may destroy the IOs it points at.
    s.byKey.clear();
    s.references.clear();
    IdRegistry::instance()->clear();
    // Earlier placeholders go only when no rule is left that could point at one.
    if (RuleList::instance()->count() == 0)
        s.forget(0);
    // Counted after the release: 0 if the rule list was empty, otherwise the number of older
    // placeholders that a failed load must leave in place.
    return s.owned.size();
}

// The count must have been taken before parsing starts, as placeholders are created while the
// rules are read. Rules already in the list stay, and the new ones are added behind them.
bool readRulesXml(QIODevice &device, const QString &path, std::size_t ownedBefore, XmlLoadResult *result)
{
    PlaceholderStore &s = store();
    XmlLoadResult outcome;
    // Straight from the device; the rules read are held apart until the end, so a
    // broken file adds none.
    ProjectInput input(device);
    QXmlStreamReader reader(&input);
    // Names are matched with their literal prefix, and readRoot() needs to see the xmlns
    // declarations as attributes. It also keeps an undeclared prefix from being an error in
    // itself.
    reader.setNamespaceProcessing(false);
    RulesReader rulesReader(reader);
    // The input is asked as well, because a device that failed can have delivered text that parses
    // without an error.
    if (!rulesReader.read() || input.failed()) {
        // Nothing of a broken file reaches the model.
        rulesReader.rules().clear();
        s.byKey.clear();
        s.references.clear();
        s.forget(ownedBefore);
        IdRegistry::instance()->clear();
        outcome.status = XmlLoadResult::Failed;
        // The device's failure comes first: an XML error seen at the same time may be no more than
        // its consequence.
        if (input.failed())
            outcome.errorString = input.failure();
        else if (reader.hasError())
            outcome.errorString = reader.errorString();
        else
            outcome.errorString = QCoreApplication::translate("QObject", "The file holds no root element.");
        outcome.lineNumber = reader.lineNumber();
        outcome.columnNumber = reader.columnNumber();
        qWarning().noquote() << "loadRulesXml():" << path << outcome.message();
        if (result)
            *result = outcome;
        return false;
    }
    RuleList *list = RuleList::instance();
    // Ownership passes to the list one rule at a time, in file order.
    for (std::unique_ptr<Rule> &rule : rulesReader.rules())
        list->add(rule.release());
    outcome.status = XmlLoadResult::Loaded;
    // release() leaves null pointers behind but does not shorten the vector, so this still tells
    // whether any rule was read. A valid file without rules loads successfully and leaves the
    // model unchanged.
    outcome.modelChanged = !rulesReader.rules().empty();
    if (result)
        *result = outcome;
    return true;
}

} // namespace

bool loadRulesXml(const QString &path, XmlLoadResult *result)
{
    // Runs before the file is opened, so after a failed open the lists of missing IOs are empty as
    // well, and no longer describe the previous load.
    const std::size_t ownedBefore = beginRulesLoad();
    QFile file(path);
    if (!openProjectFile(file, result))
        return false;
    return readRulesXml(file, path, ownedBefore, result);
}

// The device must already be open for reading; the path serves only for the log message.
bool loadRulesXml(QIODevice &device, const QString &path, XmlLoadResult *result)
{
    return readRulesXml(device, path, beginRulesLoad(), result);
}

} // namespace Havrel

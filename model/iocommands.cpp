/*
 * Works out which command fields a device can offer and converts commands between field values and
 * JSON text. commandsOf first condenses the device's links and parameters into a CommandValues;
 * parseCommandFields then matches that against the device's JSON entry, dropping fields and values
 * whose links or parameters do not allow them and recording the reasons. commandText writes chosen
 * values as one JSON object, while parseJsonObject and commandTextKind read existing text back.
 * The functions keep no state of their own, but link lookup goes through the shared room list.
 */
#include "model/iocommands.h"
#include "model/textutils.h"

#include "model/iobase.h"
#include "model/iodoc.h"
#include "model/roomlist.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

// Exchanges the members one by one. A member left out here would stay with its old object and mix
// two fields' data.
void CommandField::swap(CommandField &other) noexcept
{
    using std::swap;
    name.swap(other.name);
    description.swap(other.description);
    swap(type, other.type);
    values.swap(other.values);
    swap(min, other.min);
    swap(max, other.max);
    swap(step, other.step);
    swap(decimals, other.decimals);
    unit.swap(other.unit);
    valuesParam.swap(other.valuesParam);
    notInParam.swap(other.notInParam);
    notDefaultForLink.swap(other.notDefaultForLink);
    needsValues.swap(other.needsValues);
    needsLinks.swap(other.needsLinks);
}

namespace IODoc {

namespace {


// Fixed ASCII set, so the result does not depend on the locale and a negative char is harmless,
// unlike with std::isspace.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Number read from one IO parameter, when present and well formed.
bool paramNumber(const Havrel::IOBase *io, const char *key, double &value)
{
    // An absent parameter and a malformed one both give false and leave value untouched.
    const std::string *text = io->params().find(key);
    if (!text)
        return false;
    return parseNumber(text->c_str(), static_cast<int>(text->size()), value);
}

// Null gives a default range. Otherwise each bound is taken independently, so an IO may supply
// only a minimum or only a maximum.
LinkRange rangeOf(const Havrel::IOBase *io)
{
    LinkRange range;
    if (!io)
        return range;
    range.hasMin = paramNumber(io, "value_min", range.min);
    range.hasMax = paramNumber(io, "value_max", range.max);
    double step = 0;
    // Zero and negative steps are treated as absent, so a stored step can replace a field's own
    // without another check.
    if (paramNumber(io, "step", step) && step > 0) {
        range.hasStep = true;
        range.step = step;
    }
    range.unit = fromStd(io->params().get("unit"));
    // Bounds in the wrong order say nothing trustworthy: drop both.
    if (range.hasMin && range.hasMax && range.min > range.max) {
        range.hasMin = false;
        range.hasMax = false;
    }
    return range;
}

double numberOr(const QJsonValue &value, double fallback)
{
    // Only a JSON number counts: the string "5" gives the fallback, as does a missing key.
    return value.isDouble() ? value.toDouble() : fallback;
}

// An item that is not a string becomes an empty text, so the list keeps the array's length.
QStringList texts(const QJsonArray &array)
{
    QStringList list;
    list.reserve(array.size());
    for (const QJsonValue &item : array)
        list.append(item.toString());
    return list;
}

// Decimals shown for a step: the first n of 0..2 for which step * 10^n is whole.
int decimalsOf(double step)
{
    // For 0.25 the loop tests 0.25, 2.5 and 25, and returns 2; 0.125 is still 12.5 at the last
    // test and gives 3. The tolerance absorbs binary rounding error.
    double scaled = step;
    for (int n = 0; n <= 2; ++n) {
        if (std::fabs(scaled - std::round(scaled)) <= 1e-9)
            return n;
        scaled *= 10;
    }
    return 3;
}

// The list rule of the "mode" field: the "list_rule" of the last "modes" parameter.
bool modesListRule(const QJsonObject &deviceEntry, QJsonObject &rule)
{
    bool found = false;
    const QJsonArray parameters = deviceEntry.value(QStringLiteral("parameters")).toArray();
    for (const QJsonValue &item : parameters) {
        const QJsonObject parameter = item.toObject();
        if (parameter.value(QStringLiteral("name")).toString() == QLatin1String("modes")) {
            found = true;
            // Each match overwrites the previous one. A match without a list rule still counts as
            // found and leaves an empty rule; with no match, rule is not touched.
            rule = parameter.value(QStringLiteral("list_rule")).toObject();
        }
    }
    return found;
}

// Builds the limits in layers: fixed defaults, then the documented element, then whatever the
// linked IO states, and finally a correction of order and step.
void fillNumberField(CommandField &field, const QJsonObject &element, const CommandValues &values)
{
    field.type = CommandField::Number;
    field.min = numberOr(element.value(QStringLiteral("min")), -1000000);
    field.max = numberOr(element.value(QStringLiteral("max")), 1000000);
    field.step = numberOr(element.value(QStringLiteral("step")), 1);
    field.unit = element.value(QStringLiteral("unit")).toString();

    QString rangeRole = field.name;
    const QJsonArray requiredLinks = element.value(QStringLiteral("requires_links")).toArray();
    // The field's own name is the first choice of role. If it is not linked, the first required
    // link lends its range, so a field can take its limits from an IO linked under a different
    // role.
    if (!values.linkedRoles.contains(rangeRole) && !requiredLinks.isEmpty())
        rangeRole = requiredLinks.first().toString();
    const auto range = values.ranges.constFind(rangeRole);
    if (range != values.ranges.constEnd()) {
        if (range->hasMin)
            field.min = range->min;
        if (range->hasMax)
            field.max = range->max;
        if (range->hasStep)
            field.step = range->step;
        if (!range->unit.isEmpty())
            field.unit = range->unit;
    }
    // Bounds from different sources can cross. With a documented 10 to 30 and a linked maximum of
    // 5, the field has 10 and 5 here and ends as 5 to 10.
    if (field.min > field.max)
        std::swap(field.min, field.max);
    // Decimals are derived last, from the step that finally applies. A documented step of zero or
    // less becomes 1 with no decimals.
    if (field.step > 0) {
        field.decimals = decimalsOf(field.step);
    } else {
        field.step = 1;
        field.decimals = 0;
    }
}

// Fills the values of an enum field; returns the "value_requires_values" rule that
// applies to it (only the "mode" field under a documented "modes" parameter has one).
QJsonObject fillEnumValues(CommandField &field, const QJsonObject &element,
                           const QJsonObject &deviceEntry, const CommandValues &values)
{
    field.type = CommandField::Enum;
    const QString valuesParamKey = QStringLiteral("values_param");
    // The device's own parameter supplies the whole list here. If the device lacks it, the values
    // stay empty and parseCommandFields reports the field as unavailable.
    if (element.contains(valuesParamKey)) {
        field.valuesParam = element.value(valuesParamKey).toString();
        const auto param = values.params.constFind(field.valuesParam);
        if (param != values.params.constEnd())
            field.values = splitCommaList(*param);
        return QJsonObject();
    }
    field.values = texts(element.value(QStringLiteral("values")).toArray());

    QJsonObject rule;
    if (field.name != QLatin1String("mode") || !modesListRule(deviceEntry, rule))
        return QJsonObject();

    const QString modesKey = QStringLiteral("modes");
    QStringList allowed;
    QString trigger;
    bool filter = true;
    // A "modes" parameter decides alone, even when it is empty. Without one, the defaults of the
    // linked roles apply, and if no such role is linked, filtering is off and the documented
    // values all stay.
    const auto modes = values.params.constFind(modesKey);
    if (modes != values.params.constEnd()) {
        allowed = splitCommaList(*modes);
    } else {
        filter = false;
        const QJsonObject byLink = rule.value(QStringLiteral("default_when_linked")).toObject();
        // The defaults of several linked roles are united, but trigger keeps only the last one
        // met, which is the role named for every rejected value.
        for (auto it = byLink.constBegin(); it != byLink.constEnd(); ++it) {
            if (!values.linkedRoles.contains(it.key()))
                continue;
            allowed += texts(it.value().toArray());
            trigger = it.key();
            filter = true;
        }
    }
    // With values off, cool, heat, dry, the parameter "cool,heat" and always_includes holding off,
    // the first three are kept and dry is filed in notInParam under "modes". The kept values
    // follow the documented order, not the parameter's.
    if (filter) {
        allowed += texts(rule.value(QStringLiteral("always_includes")).toArray());
        QStringList kept;
        for (const QString &value : qAsConst(field.values)) {
            if (allowed.contains(value))
                kept.append(value);
            else if (!trigger.isEmpty())
                field.notDefaultForLink.insert(value, trigger);
            else
                field.notInParam.insert(value, modesKey);
        }
        field.values = kept;
    }
    return rule.value(QStringLiteral("value_requires_values")).toObject();
}

} // namespace

bool isJsonCommand(const QJsonObject &deviceEntry)
{
    return deviceEntry.value(QStringLiteral("command_format")).toString() == QLatin1String("json");
}

Havrel::IOBase *findLinkedIO(const std::string &id)
{
    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    // Outputs are searched first, so an identifier known on both sides resolves to the IO that can
    // take a command.
    if (Havrel::IOBase *io = rooms->findOutput(id))
        return io;
    return rooms->findInput(id);
}

// Null gives an empty result. A link without an IO identifier is skipped entirely, even if it
// names a command IO.
CommandValues commandsOf(const Havrel::Device *device)
{
    CommandValues values;
    if (!device)
        return values;
    for (const Havrel::DeviceLink &link : device->links) {
        if (link.io.empty())
            continue;
        const QString role = fromStd(link.role);
        // The role counts as linked before the IO is looked up, so an identifier that resolves to
        // nothing still makes the link present, though not writable by itself.
        values.linkedRoles.insert(role);
        Havrel::IOBase *io = nullptr;
        // The command IO takes precedence, for writability and range alike; the main IO is used
        // when none is named or it cannot be found.
        if (!link.commandIo.empty())
            io = findLinkedIO(link.commandIo);
        if (!io)
            io = findLinkedIO(link.io);
        if (io && (io->kind == Havrel::IOBase::OutputKind || io->kind == Havrel::IOBase::BothKind))
            values.writableRoles.insert(role);
        // When a role occurs twice, the later range replaces the earlier one, whereas writability,
        // once granted by either link, remains.
        values.ranges.insert(role, rangeOf(io));
    }
    for (const Havrel::DeviceParam &param : device->deviceParams)
        values.params.insert(fromStd(param.name), fromStd(param.value));
    return values;
}

// Checks all the roles instead of stopping at the first failure, so that failed can list each one.
// An empty array is met.
int checkRequiredLinks(const QJsonArray &roles, const QJsonObject &deviceEntry,
                       const CommandValues &values, QStringList *failed)
{
    int result = LinksMet;
    const QJsonArray linkRoles = deviceEntry.value(QStringLiteral("link_roles")).toArray();
    for (const QJsonValue &item : roles) {
        QString role = item.toString();
        if (!values.linkedRoles.contains(role)) {
            const QStringList standIns = replacingRoles(deviceEntry, role);
            for (const QString &standIn : standIns) {
                if (values.linkedRoles.contains(standIn))
                    role = standIn;
            }
        }
        if (!values.linkedRoles.contains(role)) {
            if (failed)
                failed->append(role);
            // Missing outranks not writable, whatever the order: a read-only first role and an
            // absent second one give LinkMissing, with both in failed.
            result = LinkMissing;
            continue;
        }
        if (values.writableRoles.contains(role))
            continue;
        bool readOnlyServes = false;
        for (const QJsonValue &entryValue : linkRoles) {
            const QJsonObject entry = entryValue.toObject();
            if (entry.value(QStringLiteral("role")).toString() == role) {
                // A read-only IO suffices only where the entry says "writable": false for the
                // role. A role without that key, or one not listed at all, needs a writable IO.
                readOnlyServes = !entry.value(QStringLiteral("writable")).toBool(true);
                break;
            }
        }
        if (readOnlyServes)
            continue;
        if (result == LinksMet)
            result = LinkNotWritable;
        if (failed)
            failed->append(role);
    }
    return result;
}

// Filters in a fixed order: first the field's links, then its value list, then the links each
// value needs, and last the values it depends on. Later steps see only what earlier ones left. A
// device without JSON commands gives an empty set.
CommandSet parseCommandFields(const QJsonObject &deviceEntry, const CommandValues &values)
{
    CommandSet set;
    if (!isJsonCommand(deviceEntry))
        return set;
    const QJsonArray elements = deviceEntry.value(QStringLiteral("command_fields")).toArray();
    for (const QJsonValue &item : elements) {
        const QJsonObject element = item.toObject();
        CommandField field;
        field.min = 0;
        field.max = 0;
        field.decimals = 0;
        field.step = 1;
        field.name = element.value(QStringLiteral("name")).toString();
        field.description = element.value(QStringLiteral("description")).toString();
        const QString type = element.value(QStringLiteral("type")).toString();
        // Nameless elements and other types are passed over without being reported as unavailable.
        if (field.name.isEmpty()
            || (type != QLatin1String("enum") && type != QLatin1String("number")))
            continue;

        const int links = checkRequiredLinks(element.value(QStringLiteral("requires_links")).toArray(),
                                             deviceEntry, values);
        // notWritable is a subset of unavailable: it marks fields whose required links all exist
        // but where at least one cannot be written.
        if (links != LinksMet) {
            set.unavailable.append(field.name);
            if (links == LinkNotWritable)
                set.notWritable.append(field.name);
            continue;
        }

        if (type == QLatin1String("number")) {
            fillNumberField(field, element, values);
            set.fields.append(field);
            continue;
        }

        const QJsonObject needsByValue = fillEnumValues(field, element, deviceEntry, values);

        const QJsonObject linksByValue = element.value(QStringLiteral("value_requires_links")).toObject();
        QStringList offered;
        for (const QString &value : qAsConst(field.values)) {
            const auto needed = linksByValue.constFind(value);
            if (needed == linksByValue.constEnd()) {
                offered.append(value);
                continue;
            }
            // A fresh list for each value, so needsLinks names only the roles that this value
            // lacks.
            QStringList failing;
            if (checkRequiredLinks(needed.value().toArray(), deviceEntry, values, &failing) == LinksMet)
                offered.append(value);
            else
                field.needsLinks.insert(value, failing);
        }

        // Runs after the link check, because a value may depend on one just dropped. If auto needs
        // heat and cool, and heat is no longer offered, auto goes too and needsValues stores both
        // names.
        for (auto it = needsByValue.constBegin(); it != needsByValue.constEnd(); ++it) {
            const QStringList needed = texts(it.value().toArray());
            bool met = true;
            for (const QString &value : needed) {
                if (!offered.contains(value)) {
                    met = false;
                    break;
                }
            }
            // The reason is recorded only if the value was still on offer, so one rejected earlier
            // keeps its first reason.
            if (!met && offered.removeAll(it.key()) > 0)
                field.needsValues.insert(it.key(), needed);
        }
        field.values = offered;

        // An enum with nothing left to choose is reported as unavailable, although its own links
        // were met.
        if (field.values.isEmpty())
            set.unavailable.append(field.name);
        else
            set.fields.append(field);
    }
    return set;
}

void appendJsonMember(QStringList &members, const QString &key, const QJsonValue &value)
{
    // An undefined value has no JSON text: writing it would leave an empty member
    // and a command the server cannot read.
    if (value.isUndefined())
        return;
    // The value is wrapped in an object so that Qt does the quoting and escaping of key and value.
    // Key level with value 5 gives {"level":5}, from which "level":5 is kept.
    QJsonObject single;
    single.insert(key, value);
    const QByteArray text = QJsonDocument(single).toJson(QJsonDocument::Compact);
    // "{" member "}": keep what lies between the braces.
    members.append(QString::fromUtf8(text.mid(1, text.size() - 2)));
}

QString commandText(const QList<CommandField> &fields, const QHash<QString, QJsonValue> &values,
                    const QJsonObject &extra)
{
    // An undefined value in the hash counts as no value at all.
    const auto hasValue = [&values](const QString &name) {
        const auto value = values.constFind(name);
        return value != values.constEnd() && !value->isUndefined();
    };
    // The text is joined by hand to keep the order of fields, which a QJsonObject would replace
    // with its own key order.
    QStringList members;
    for (const CommandField &field : fields) {
        if (hasValue(field.name))
            appendJsonMember(members, field.name, values.value(field.name));
    }
    // Extra members follow the fields and give way to the hash: a key that has a value there is
    // skipped, so no key is written twice. A JSON null counts as a value.
    for (auto it = extra.constBegin(); it != extra.constEnd(); ++it) {
        if (!hasValue(it.key()))
            appendJsonMember(members, it.key(), it.value());
    }
    // Nothing to send gives an empty text, not "{}", which commandTextKind would class as an
    // object.
    if (members.isEmpty())
        return QString();
    return QLatin1Char('{') + members.join(QLatin1Char(',')) + QLatin1Char('}');
}

bool parseJsonObject(const QString &text, QJsonObject &object)
{
    // Cleared first, so after a failure the caller holds an empty object and not old members.
    // Empty text succeeds with the same empty object.
    object = QJsonObject();
    if (text.isEmpty())
        return true;
    // Arrays and text with leading blanks are turned away before parsing.
    if (text.at(0) != QLatin1Char('{'))
        return false;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    object = doc.object();
    return true;
}

int commandTextKind(const QString &text, const QJsonObject &deviceEntry)
{
    // Must come before the parse, which accepts empty text and would make it a JsonObjectText.
    if (text.isEmpty())
        return EmptyText;
    QJsonObject parsed;
    if (parseJsonObject(text, parsed))
        return JsonObjectText;
    // Text that opens like JSON but is not a readable object is not tried as a mode word.
    if (text.startsWith(QLatin1Char('{')) || text.startsWith(QLatin1Char('[')))
        return UnreadableText;
    const QJsonArray elements = deviceEntry.value(QStringLiteral("command_fields")).toArray();
    for (const QJsonValue &item : elements) {
        const QJsonObject element = item.toObject();
        if (element.value(QStringLiteral("name")).toString() != QLatin1String("mode")
            || element.value(QStringLiteral("type")).toString() != QLatin1String("enum"))
            continue;
        // The comparison is exact: case and surrounding blanks count, and the word is checked
        // against the documented values, not those the device currently offers.
        if (texts(element.value(QStringLiteral("values")).toArray()).contains(text))
            return ModeWordText;
    }
    return UnreadableText;
}

// Writes value only on success. For " -2.5e1 " the blanks are trimmed, the sign is noted, 25 is
// parsed and -25 is stored.
bool parseNumber(const char *text, int length, double &value)
{
    if (!text)
        return false;
    // A negative length means the text ends at its null character; otherwise no terminator is
    // needed.
    std::size_t size = length < 0 ? std::strlen(text) : static_cast<std::size_t>(length);
    const char *begin = text;
    const char *end = text + size;
    while (begin < end && isBlank(*begin))
        ++begin;
    while (end > begin && isBlank(end[-1]))
        --end;

    // Accept exactly: sign? (digits [. digits?] | . digits) ([eE] sign? digits)?
    const char *p = begin;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    // The sign is left out of what from_chars sees. A second sign, as in "+-5", fails because no
    // digit follows the first.
    const char *numberStart = p;
    bool digits = false;
    while (p < end && isDigit(*p)) {
        ++p;
        digits = true;
    }
    if (p < end && *p == '.') {
        ++p;
        while (p < end && isDigit(*p)) {
            ++p;
            digits = true;
        }
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." does not. This also
    // stops "inf" and "nan", which from_chars would accept.
    if (!digits)
        return false;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < end && (*p == '+' || *p == '-'))
            ++p;
        bool exponentDigits = false;
        while (p < end && isDigit(*p)) {
            ++p;
            exponentDigits = true;
        }
        if (!exponentDigits)
            return false;
    }
    if (p != end)
        return false;

    // from_chars takes no sign of its own and ignores the locale.
    double parsed = 0;
    const auto [ptr, ec] = std::from_chars(numberStart, end, parsed);
    // Well-formed text can still fail here: "1e999" is beyond the range of a double.
    if (ec != std::errc() || ptr != end || !std::isfinite(parsed))
        return false;
    value = negative ? -parsed : parsed;
    return true;
}

QStringList splitCommaList(const QString &text)
{
    QStringList parts;
    const QStringList chunks = text.split(QLatin1Char(','));
    for (const QString &chunk : chunks) {
        const QString part = chunk.trimmed();
        // Keeps the first occurrence and its position: "heat, cool,,heat" gives heat and cool.
        // Duplicates are compared after trimming and with case.
        if (!part.isEmpty() && !parts.contains(part))
            parts.append(part);
    }
    return parts;
}

} // namespace IODoc

/*
 * Turns JSON device templates into devices of the project. Templates come in through load and
 * parse, defaults gives their fields starting values, validate checks the values given, and plan
 * works out ids, IOs, links and parameters as plain data. The last step, apply, runs validate,
 * plan and planProblem in that order and only then creates objects through RoomList, the singleton
 * that holds the project's rooms. Field values travel as QVariant and become text through
 * valueText and substitute. Both candidates and validate rely on fitsField, so the IOs on offer
 * meet the same kind test later.
 */
#include "devices/core/devicetemplates.h"
#include "model/textutils.h"

#include "model/idregistry.h"
#include "model/iofactory.h"
#include "model/iodoc.h"
#include "model/room.h"
#include "model/roomlist.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <set>

namespace {



int roomMetaType()
{
    return qMetaTypeId<Havrel::Room *>();
}

// Tests the exact type of the variant, not the pointer inside: a null Room pointer still passes.
// Callers therefore check for null themselves after taking the value out.
bool holdsRoom(const QVariant &value)
{
    return value.isValid() && value.metaType().id() == roomMetaType();
}

// Numbers of a field's bounds; the key decides whether the bound exists.
bool bound(const QJsonObject &field, const char *key, double &value)
{
    // A missing bound leaves value untouched, so callers set it beforehand and use the result to
    // tell "no bound" from a bound of 0.
    if (!field.contains(QLatin1String(key)))
        return false;
    // A key that is present but does not hold a number counts as a bound of 0.
    value = field.value(QLatin1String(key)).toDouble(0);
    return true;
}

// Gathers the device pointers room by room, in list order. The vector is built anew on each call,
// so it shows the project as it is at that moment and does not follow later changes.
std::vector<Havrel::Device *> projectDevices()
{
    std::vector<Havrel::Device *> all;
    Havrel::RoomList *list = Havrel::RoomList::instance();
    for (int r = 0; r < list->roomCount(); ++r)
        for (Havrel::Device *device : list->getRoom(r)->devices())
            all.push_back(device);
    return all;
}

} // namespace

namespace DeviceTemplates {

// Tries the resource of the asked language, then the English one. The first file that opens
// settles the result, even when parse finds nothing usable in it; an empty array also means that
// neither file could be opened.
QJsonArray load(const QString &lang)
{
    const QStringList codes{lang, QStringLiteral("en")};
    for (const QString &code : codes) {
        QFile file(QStringLiteral(":/doc/") + code + QStringLiteral("/device_templates.json"));
        if (file.open(QIODevice::ReadOnly))
            return parse(file.readAll());
    }
    return QJsonArray();
}

QJsonArray parse(const QByteArray &bytes)
{
    // Bytes that are not valid JSON, or whose top level is not an object, give an empty object
    // here. The format test below then fails, so broken input ends as an empty array without a
    // separate error path.
    const QJsonObject top = QJsonDocument::fromJson(bytes).object();
    const QJsonValue format = top.value(QLatin1String("format"));
    // Only the integral number 1: "1", 1.5 and 2 are other formats.
    if (!format.isDouble() || format.toDouble() != 1.0)
        return QJsonArray();
    QJsonArray usable;
    for (const QJsonValue &element : top.value(QLatin1String("templates")).toArray()) {
        const QJsonObject tmpl = element.toObject();
        // plan copies family and impl into the type and impl attributes of the device, so a
        // template without one of them cannot describe a device. It is dropped with a warning and
        // the others stay usable.
        if (tmpl.value(QLatin1String("family")).toString().isEmpty()
            || tmpl.value(QLatin1String("impl")).toString().isEmpty()) {
            qWarning().noquote() << QStringLiteral("Device template \"%1\" has no family or no impl: skipped")
                                        .arg(tmpl.value(QLatin1String("id")).toString());
            continue;
        }
        usable.append(tmpl);
    }
    return usable;
}

// Builds one value per field, with the QVariant type that valueText, isTruthy and validate later
// expect for that field type. The room does not come from the template: the caller's pointer goes
// into each room field, and may be null, which validate then reports.
Values defaults(const QJsonObject &tmpl, Havrel::Room *room)
{
    Values values;
    for (const QJsonValue &element : tmpl.value(QLatin1String("fields")).toArray()) {
        const QJsonObject field = element.toObject();
        const QString type = field.value(QLatin1String("type")).toString();
        const QJsonValue def = field.value(QLatin1String("default"));
        QVariant value;
        if (type == QLatin1String("string") || type == QLatin1String("io")) {
            value = def.toString();
        } else if (type == QLatin1String("number")) {
            double number = 0;
            // A numeric default wins, then the lower bound, then 0. With min 5 and no default the
            // field starts at 5.
            if (def.isDouble())
                number = def.toDouble();
            else
                bound(field, "min", number);
            double max = 0;
            // Only the upper bound is applied to the result. A default of 40 with max 35 becomes
            // 35, and with no default, no min and a max of -5 the initial 0 becomes -5.
            if (bound(field, "max", max) && number > max)
                number = max;
            value = number;
        } else if (type == QLatin1String("bool")) {
            value = def.toBool(false);
        } else if (type == QLatin1String("enum")) {
            // Without a default the first choice is taken. If the list of choices is empty, at(0)
            // gives an undefined value and the field starts as an empty string.
            if (def.isString())
                value = def.toString();
            else
                value = field.value(QLatin1String("values")).toArray().at(0).toObject()
                            .value(QLatin1String("value")).toString();
        } else if (type == QLatin1String("multi")) {
            QStringList list;
            for (const QJsonValue &entry : def.toArray())
                list << entry.toString();
            value = list;
        } else if (type == QLatin1String("room")) {
            value = QVariant::fromValue(room);
        } else {
            // A field of unknown type gets no entry at all; validate names the type to the user.
            continue;
        }
        values.insert(field.value(QLatin1String("name")).toString(), value);
    }
    return values;
}

// Decides what counts as "set" for the when conditions: a true bool, a non-empty string or list, a
// non-null room. A missing value is false.
bool isTruthy(const QVariant &value)
{
    if (!value.isValid())
        return false;
    const int type = value.metaType().id();
    if (type == QMetaType::Bool)
        return value.toBool();
    if (type == QMetaType::QString)
        return !value.toString().isEmpty();
    if (type == QMetaType::QStringList)
        return !value.toStringList().isEmpty();
    if (type == roomMetaType())
        return value.value<Havrel::Room *>() != nullptr;
    // Other types count as set whatever they hold, so a number field is true even at 0.
    return true;
}

// An entry without a when condition always applies. Otherwise the condition is one field name,
// with an optional leading exclamation mark that turns the result round. A name with no value is
// false, so "!fan" holds when there is no value called fan.
bool evalWhen(const QJsonObject &entry, const Values &values)
{
    QString when = entry.value(QLatin1String("when")).toString();
    if (when.isEmpty())
        return true;
    bool negate = false;
    if (when.startsWith(QLatin1Char('!'))) {
        when.remove(0, 1);
        negate = true;
    }
    const bool truth = isTruthy(values.value(when));
    return negate ? !truth : truth;
}

// Gives the text of a value as it is written into attributes and parameters. An invalid variant
// falls through to the last line and gives an empty string, which plan takes as a reason to leave
// the entry out.
QString valueText(const QJsonObject &field, const QVariant &value)
{
    const int type = value.isValid() ? value.metaType().id() : QMetaType::UnknownType;
    if (type == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Integers and floating-point numbers share one path, so 21 and 21.0 both give "21".
    if (type == QMetaType::Int || type == QMetaType::Double || type == QMetaType::LongLong
        || type == QMetaType::UInt || type == QMetaType::ULongLong || type == QMetaType::Float)
        return formatNumber(value.toDouble());
    if (type == roomMetaType()) {
        // The pointer is followed to read the name, so a room that has been deleted must not reach
        // this point. In apply, validate asks RoomList about the room before plan gets here.
        const Havrel::Room *room = value.value<Havrel::Room *>();
        return room ? fromStd(room->name) : QString();
    }
    if (type == QMetaType::QStringList) {
        const QStringList chosen = value.toStringList();
        QStringList kept;
        // Walks the offered choices, not the chosen ones: the text follows the template's order
        // and drops values that the template does not offer. With a, b, c on offer and c, a
        // chosen, the result is "a,c".
        for (const QJsonValue &choice : field.value(QLatin1String("values")).toArray()) {
            const QString text = choice.toObject().value(QLatin1String("value")).toString();
            if (chosen.contains(text))
                kept << text;
        }
        return kept.join(QLatin1Char(','));
    }
    return value.toString();
}

// Writes a number in plain decimal notation with about 15 significant digits and no trailing
// zeros, so that rounding noise of the double does not show.
QString formatNumber(double value)
{
    // Zero must leave early because its logarithm is minus infinity, which cannot be turned into a
    // count of decimals. Negative zero also becomes "0" here.
    if (value == 0)
        return QStringLiteral("0");
    if (!std::isfinite(value))
        return QString::number(value, 'g', 6);
    // Digits before the point reduce the decimals. For 21.5 the logarithm is about 1.33, its floor
    // 1, so 13 decimals are printed: "21.5000000000000", cut below to "21.5". From 1e15 on the
    // count would go negative and is held at 0.
    const int decimals = std::max(0, 14 - static_cast<int>(std::floor(std::log10(std::fabs(value)))));
    QString text = QString::number(value, 'f', decimals);
    // Zeros may be cut only behind a decimal point. Without this test a large whole number printed
    // with no decimals would lose its own final zeros.
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

// Replaces each placeholder, a name of letters, digits or underscores in braces, in one pass from
// left to right. Inserted text is not searched again, so a field value that itself contains "{id}"
// stays as typed.
QString substitute(const QString &text, const QJsonObject &tmpl, const Values &values, const QString &deviceId)
{
    static const QRegularExpression pattern(QStringLiteral("\\{([A-Za-z0-9_]+)\\}"));
    QString result;
    qsizetype last = 0;
    QRegularExpressionMatchIterator matches = pattern.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        result += text.mid(last, match.capturedStart() - last);
        last = match.capturedEnd();
        const QString name = match.captured(1);
        // The name id is reserved for the device id and wins over a template field of the same
        // name.
        if (name == QLatin1String("id")) {
            result += deviceId;
            continue;
        }
        const QJsonObject field = fieldSpec(tmpl, name);
        // A name that is no field of the template keeps its braces, while a known field without a
        // value becomes empty text. With name set to "Lamp" and no field foo, "{name} {foo}" gives
        // "Lamp {foo}".
        if (field.isEmpty())
            result += match.captured(0);
        else
            result += valueText(field, values.value(name));
    }
    result += text.mid(last);
    return result;
}

// Returns the first field with this name. An empty object means that there is none, which
// substitute uses to recognise foreign placeholders.
QJsonObject fieldSpec(const QJsonObject &tmpl, const QString &name)
{
    for (const QJsonValue &element : tmpl.value(QLatin1String("fields")).toArray()) {
        const QJsonObject field = element.toObject();
        if (field.value(QLatin1String("name")).toString() == name)
            return field;
    }
    return QJsonObject();
}

// Finds the link roles that a field fills through the io reference of a link. One field may fill
// several roles, and a field used only as command_io gets none here.
QStringList rolesOfField(const QJsonObject &tmpl, const QString &name)
{
    QStringList roles;
    for (const QJsonValue &element : tmpl.value(QLatin1String("links")).toArray()) {
        const QJsonObject link = element.toObject();
        if (link.value(QLatin1String("io")).toObject().value(QLatin1String("field")).toString() == name)
            roles << link.value(QLatin1String("role")).toString();
    }
    return roles;
}

// Collects the documentation that belongs to a field: first the link roles it fills, marked 0,
// then the device parameters it sets, marked 1. Roles and parameters that IODoc has no entry for
// are left out.
QList<FieldDoc> fieldDocs(const QJsonObject &tmpl, const QString &name)
{
    const QString impl = tmpl.value(QLatin1String("impl")).toString();
    QList<FieldDoc> docs;
    for (const QString &role : rolesOfField(tmpl, name)) {
        const QJsonObject entry = IODoc::linkRole(impl, role);
        if (!entry.isEmpty())
            docs << FieldDoc{0, role, IODoc::label(entry, role)};
    }
    const QString placeholder = QLatin1Char('{') + name + QLatin1Char('}');
    for (const QJsonValue &element : tmpl.value(QLatin1String("params")).toArray()) {
        const QJsonObject param = element.toObject();
        // Only a parameter whose whole value is the placeholder counts. For a field temp, "{temp}"
        // matches but "{temp} C" does not, since the field then supplies just part of the
        // parameter.
        if (param.value(QLatin1String("value")).toString() != placeholder)
            continue;
        const QString paramName = param.value(QLatin1String("name")).toString();
        const QJsonObject entry = IODoc::parameter(impl, paramName);
        if (!entry.isEmpty())
            docs << FieldDoc{1, paramName, IODoc::label(entry, paramName)};
    }
    return docs;
}

// Tells whether an id is used anywhere in the project: by an input, an output, the registry or a
// device link.
bool idTaken(const std::string &id)
{
    Havrel::RoomList *list = Havrel::RoomList::instance();
    if (list->findInput(id) || list->findOutput(id) || IdRegistry::instance()->contains(id))
        return true;
    // Ids that links merely mention count as taken too. Otherwise a new IO could receive an id
    // that an existing link still names and be picked up by that link.
    for (const Havrel::Device *device : projectDevices())
        for (const Havrel::DeviceLink &link : device->links)
            if (link.io == id || link.commandIo == id)
                return true;
    return false;
}

// Turns an IO reference of a link into an id. An owned reference names an IO of the template by
// its key and takes precedence; otherwise the id is the text of a field. An empty result means
// that there is no such IO.
std::string resolveLinkIO(const QJsonObject &reference, const std::map<std::string, std::string> &ioKeys,
                          const QJsonObject &tmpl, const Values &values)
{
    if (reference.contains(QLatin1String("owned"))) {
        // ioKeys holds just the IOs that were planned. A link to one whose when condition failed
        // finds nothing here and is dropped by plan.
        const auto found = ioKeys.find(toStd(reference.value(QLatin1String("owned")).toString()));
        return found == ioKeys.end() ? std::string() : found->second;
    }
    const QString name = reference.value(QLatin1String("field")).toString();
    return toStd(valueText(fieldSpec(tmpl, name), values.value(name)));
}

// Works out everything the device will consist of without touching the project. The order matters:
// the device id comes first because IO ids are built from it, and the IOs come before the links,
// which look them up by key.
Plan plan(const QJsonObject &tmpl, const Values &values, const IdPredicate &idTakenInProject)
{
    Plan result;
    std::set<std::string> planned;
    std::map<std::string, std::string> ioKeys;
    // Ids planned here are not in the project yet, so the project's own test cannot see them. Both
    // sources are asked to keep two new objects from getting the same id.
    const auto takenOrPlanned = [&](const std::string &id) {
        return planned.count(id) > 0 || (idTakenInProject && idTakenInProject(id));
    };

    const QJsonObject attributes = tmpl.value(QLatin1String("attributes")).toObject();
    // The id derives from the name attribute. As it does not exist yet, "{id}" in that attribute
    // stands for empty text in this step. A name "Living room heater" gives "living_room_heater",
    // or "living_room_heater_0" when that is taken.
    const std::string deviceId = uniqueId(
        toIdentifier(substitute(attributes.value(QLatin1String("name")).toString(), tmpl, values, QString())),
        takenOrPlanned);
    planned.insert(deviceId);
    const QString qDeviceId = fromStd(deviceId);

    result.attributes["id"] = deviceId;
    result.attributes["type"] = toStd(tmpl.value(QLatin1String("family")).toString());
    result.attributes["impl"] = toStd(tmpl.value(QLatin1String("impl")).toString());
    for (auto it = attributes.begin(); it != attributes.end(); ++it) {
        const QString value = substitute(it.value().toString(), tmpl, values, qDeviceId);
        // Attributes that come out empty are left out, and a template cannot overwrite the id,
        // type and impl set above.
        if (!value.isEmpty() && it.key() != QLatin1String("id") && it.key() != QLatin1String("type")
            && it.key() != QLatin1String("impl"))
            result.attributes[toStd(it.key())] = toStd(value);
    }

    for (const QJsonValue &element : tmpl.value(QLatin1String("ios")).toArray()) {
        const QJsonObject entry = element.toObject();
        if (!evalWhen(entry, values))
            continue;
        PlannedIO io;
        io.key = toStd(entry.value(QLatin1String("key")).toString());
        io.element = toStd(entry.value(QLatin1String("element")).toString());
        // With device id "heater" and key "temp" the IO becomes "heater_temp", or "heater_temp_0"
        // if that is in use. When two entries share a key, the second gets such a suffix and
        // ioKeys then points to it.
        const std::string id = uniqueId(deviceId + "_" + io.key, takenOrPlanned);
        planned.insert(id);
        ioKeys[io.key] = id;
        io.params["id"] = id;
        io.params["type"] = toStd(entry.value(QLatin1String("type")).toString());
        const QJsonObject params = entry.value(QLatin1String("params")).toObject();
        for (auto it = params.begin(); it != params.end(); ++it) {
            // Only text parameters are taken over, and id and type stay as set above, since ioKeys
            // and the links already depend on the id.
            if (!it.value().isString() || it.key() == QLatin1String("id") || it.key() == QLatin1String("type"))
                continue;
            const QString value = substitute(it.value().toString(), tmpl, values, qDeviceId);
            if (!value.isEmpty())
                io.params[toStd(it.key())] = toStd(value);
        }
        result.ios.push_back(io);
    }

    for (const QJsonValue &element : tmpl.value(QLatin1String("links")).toArray()) {
        const QJsonObject entry = element.toObject();
        if (!evalWhen(entry, values))
            continue;
        const std::string io = resolveLinkIO(entry.value(QLatin1String("io")).toObject(), ioKeys, tmpl, values);
        std::string command;
        // A link that declares a command IO needs it: if the reference leads nowhere, the whole
        // link is dropped. A link that declares none is kept with an empty command.
        if (entry.contains(QLatin1String("command_io"))) {
            command = resolveLinkIO(entry.value(QLatin1String("command_io")).toObject(), ioKeys, tmpl, values);
            if (command.empty())
                continue;
        }
        // This is what lets an optional IO field stay empty: its link simply does not appear in
        // the plan.
        if (io.empty())
            continue;
        result.links.push_back({toStd(entry.value(QLatin1String("role")).toString()), io, command});
    }

    // An enum choice may carry its own parameter values, which replace those of the template's
    // params list. If two enum fields set the same parameter, the later field wins.
    QMap<QString, QString> overrides;
    for (const QJsonValue &element : tmpl.value(QLatin1String("fields")).toArray()) {
        const QJsonObject field = element.toObject();
        const QString name = field.value(QLatin1String("name")).toString();
        if (field.value(QLatin1String("type")).toString() != QLatin1String("enum") || !values.contains(name))
            continue;
        const QString chosen = valueText(field, values.value(name));
        for (const QJsonValue &choice : field.value(QLatin1String("values")).toArray()) {
            const QJsonObject choiceObject = choice.toObject();
            if (choiceObject.value(QLatin1String("value")).toString() != chosen)
                continue;
            const QJsonObject params = choiceObject.value(QLatin1String("params")).toObject();
            for (auto it = params.begin(); it != params.end(); ++it)
                overrides.insert(it.key(), it.value().toString());
        }
    }

    for (const QJsonValue &element : tmpl.value(QLatin1String("params")).toArray()) {
        const QJsonObject entry = element.toObject();
        if (!evalWhen(entry, values))
            continue;
        const QString name = entry.value(QLatin1String("name")).toString();
        // An override changes the value of a parameter listed here but cannot add one or bypass
        // its when condition. It is chosen before substitution, so it may contain placeholders,
        // and an empty override removes the parameter.
        const QString raw = overrides.contains(name) ? overrides.value(name)
                                                     : entry.value(QLatin1String("value")).toString();
        const QString value = substitute(raw, tmpl, values, qDeviceId);
        if (!value.isEmpty())
            result.params.push_back({toStd(name), toStd(value)});
    }

    for (const QJsonValue &element : tmpl.value(QLatin1String("notes")).toArray()) {
        const QJsonObject entry = element.toObject();
        if (evalWhen(entry, values))
            result.notes << substitute(entry.value(QLatin1String("text")).toString(), tmpl, values, qDeviceId);
    }
    return result;
}

bool isThermostat(const QString &impl)
{
    return impl.toLower() == QLatin1String("thermostat");
}

// Names the link roles through which a thermostat drives an output. Both validate, for the new
// device, and thermostatOfOutput, for existing ones, use this list, so a new role has to be added
// in one place only.
bool isThermostatOutputRole(const QString &role)
{
    return role == QLatin1String("output_heat") || role == QLatin1String("output_cool")
           || role == QLatin1String("output");
}

// Finds the first thermostat of the project that already drives this IO, or null. The device given
// as except is passed over, so one can ask about the others; null excludes nobody.
Havrel::Device *thermostatOfOutput(const std::string &ioId, const Havrel::IOBase *except)
{
    for (Havrel::Device *device : projectDevices()) {
        if (device == except || !isThermostat(fromStd(device->param("impl"))))
            continue;
        for (const Havrel::DeviceLink &link : device->links)
            if (link.io == ioId && isThermostatOutputRole(fromStd(link.role)))
                return device;
    }
    return nullptr;
}

// Writes a bound for an error message, such as "35 °C" for a max of 35, or just "35" when the
// field has no unit.
QString boundText(const QString &unit, const QJsonObject &field, const QString &key)
{
    const QString number = formatNumber(field.value(key).toDouble(0));
    return unit.isEmpty() ? number : QStringLiteral("%1 %2").arg(number, unit);
}

// Checks all fields and collects the errors instead of stopping at the first, each with the name
// of its field. An empty list means that the values can be planned. Nothing is changed in the
// project.
QList<FieldError> validate(const QJsonObject &tmpl, const Values &values)
{
    QList<FieldError> errors;
    QSet<QString> outputFields;
    // Maps the id of each IO already chosen in a writable field to the label of that field, so
    // that the message about a second use can name the first.
    QMap<QString, QString> exclusive;
    if (isThermostat(tmpl.value(QLatin1String("impl")).toString())) {
        for (const QJsonValue &element : tmpl.value(QLatin1String("links")).toArray()) {
            const QJsonObject link = element.toObject();
            if (isThermostatOutputRole(link.value(QLatin1String("role")).toString()))
                outputFields.insert(link.value(QLatin1String("io")).toObject().value(QLatin1String("field")).toString());
        }
    }

    bool hasRoomField = false;
    for (const QJsonValue &element : tmpl.value(QLatin1String("fields")).toArray()) {
        const QJsonObject field = element.toObject();
        const QString name = field.value(QLatin1String("name")).toString();
        const QString label = field.value(QLatin1String("label")).toString();
        const QString type = field.value(QLatin1String("type")).toString();
        const bool required = field.value(QLatin1String("required")).toBool(false);
        const QVariant value = values.value(name);
        const auto add = [&](const QString &message) { errors << FieldError{name, message}; };

        if (type == QLatin1String("string")) {
            if (required && value.toString().trimmed().isEmpty())
                add(QCoreApplication::translate("DeviceTemplates", "%1 is required.").arg(label));
        } else if (type == QLatin1String("number")) {
            bool ok = false;
            const double number = value.toDouble(&ok);
            // A number is demanded whether or not the field is marked required, because a missing
            // or unreadable value cannot be compared with the bounds.
            if (!value.isValid() || !ok) {
                add(QCoreApplication::translate("DeviceTemplates", "%1 must be a number.").arg(label));
                continue;
            }
            double min = 0, max = 0;
            const bool hasMin = bound(field, "min", min);
            const bool hasMax = bound(field, "max", max);
            if ((hasMin && number < min) || (hasMax && number > max)) {
                const QString unit = field.value(QLatin1String("unit")).toString();
                if (hasMin && hasMax)
                    add(QCoreApplication::translate("DeviceTemplates", "%1 must be between %2 and %3.")
                            .arg(label, boundText(unit, field, QStringLiteral("min")),
                                 boundText(unit, field, QStringLiteral("max"))));
                else if (hasMin)
                    add(QCoreApplication::translate("DeviceTemplates", "%1 must be %2 or more.").arg(label, boundText(unit, field, QStringLiteral("min"))));
                else
                    add(QCoreApplication::translate("DeviceTemplates", "%1 must be %2 or less.").arg(label, boundText(unit, field, QStringLiteral("max"))));
            }
        } else if (type == QLatin1String("bool")) {
        } else if (type == QLatin1String("enum") || type == QLatin1String("multi")) {
            QStringList offered;
            for (const QJsonValue &choice : field.value(QLatin1String("values")).toArray())
                offered << choice.toObject().value(QLatin1String("value")).toString();
            // The single enum value is wrapped in a list so both types share the check below. A
            // missing enum value becomes an empty string and is refused unless the template offers
            // one, while an empty multi list passes unless required is set.
            const QStringList chosen = type == QLatin1String("enum") ? QStringList{value.toString()}
                                                                       : value.toStringList();
            if (type == QLatin1String("multi") && required && chosen.isEmpty())
                add(QCoreApplication::translate("DeviceTemplates", "%1: choose one at least.").arg(label));
            for (const QString &text : chosen)
                if (!offered.contains(text))
                    add(QCoreApplication::translate("DeviceTemplates", "%1: \"%2\" is not one of the choices.").arg(label, text));
        } else if (type == QLatin1String("room")) {
            hasRoomField = true;
            // The type and null tests come before RoomList is asked, so a value of another type
            // counts as no room chosen.
            Havrel::Room *room = holdsRoom(value) ? value.value<Havrel::Room *>() : nullptr;
            if (!room || !Havrel::RoomList::instance()->containsRoom(room))
                add(QCoreApplication::translate("DeviceTemplates", "%1: choose a room.").arg(label));
        } else if (type == QLatin1String("io")) {
            const QString id = value.toString();
            // An empty optional IO ends the checks here, before the lookup would report an unknown
            // id.
            if (id.isEmpty()) {
                if (required)
                    add(QCoreApplication::translate("DeviceTemplates", "%1: choose an IO.").arg(label));
                continue;
            }
            const Havrel::IOBase *io = findIOById(toStd(id));
            if (!io) {
                add(QCoreApplication::translate("DeviceTemplates", "%1: no IO has the id \"%2\".").arg(label, id));
                continue;
            }
            const QString ioName = fromStd(io->param("name"));
            if (!fitsField(io, tmpl, field)) {
                add(QCoreApplication::translate("DeviceTemplates", "%1: \"%2\" is not an IO of the expected kind.").arg(label, ioName));
                continue;
            }
            if (outputFields.contains(name)) {
                // The device being made is not in the project yet, so no thermostat has to be
                // excepted. An output that a thermostat already drives is refused, which keeps two
                // of them from commanding it.
                if (const Havrel::Device *other = thermostatOfOutput(toStd(id), nullptr)) {
                    add(QCoreApplication::translate("DeviceTemplates", "%1: \"%2\" is already an output of thermostat \"%3\".")
                            .arg(label, ioName, fromStd(other->param("name"))));
                    continue;
                }
            }
            // One writable IO may serve only one field of the device. If heating and cooling both
            // ask for a writable IO and name the same one, the second field gets the error. Fields
            // that do not ask for a writable IO may share.
            if (field.value(QLatin1String("io_filter")).toObject().value(QLatin1String("writable")).toBool(false)) {
                if (!exclusive.contains(id))
                    exclusive.insert(id, label);
                else
                    add(QCoreApplication::translate("DeviceTemplates", "%1: \"%2\" is already chosen for %3.").arg(label, ioName, exclusive.value(id)));
            }
        } else {
            add(QCoreApplication::translate("DeviceTemplates", "%1: this installer does not know the field type \"%2\".").arg(label, type));
        }
    }

    // A lowest setpoint above the highest gives IOs whose bounds the parameter
    // editor refuses later: stop it here, on the field of the lowest one.
    const QJsonObject low = fieldSpec(tmpl, QStringLiteral("temp_min"));
    const QJsonObject high = fieldSpec(tmpl, QStringLiteral("temp_max"));
    if (low.value(QLatin1String("type")).toString() == QLatin1String("number")
        && high.value(QLatin1String("type")).toString() == QLatin1String("number")) {
        // Equal limits pass; 25 and 20 do not. Values that are missing or not numeric are skipped
        // because the loop above has already reported them.
        bool lowOk = false, highOk = false;
        const QVariant lowValue = values.value(QStringLiteral("temp_min"));
        const QVariant highValue = values.value(QStringLiteral("temp_max"));
        const double lowNumber = lowValue.toDouble(&lowOk);
        const double highNumber = highValue.toDouble(&highOk);
        if (lowValue.isValid() && highValue.isValid() && lowOk && highOk && lowNumber > highNumber)
            errors << FieldError{QStringLiteral("temp_min"),
                                 QCoreApplication::translate("DeviceTemplates", "%1 must not be above %2.")
                                     .arg(low.value(QLatin1String("label")).toString(),
                                          high.value(QLatin1String("label")).toString())};
    }

    // Errors from here on concern the template itself, not an input, so their field name is empty.
    if (!hasRoomField)
        errors << FieldError{QString(), QCoreApplication::translate("DeviceTemplates", "The template has no room field.")};
    for (const QJsonValue &element : tmpl.value(QLatin1String("ios")).toArray()) {
        const QString kind = element.toObject().value(QLatin1String("element")).toString();
        // apply creates an output for "output" and an input for the rest, so a misspelt kind would
        // turn into an input without notice. The check covers entries whose when condition fails
        // as well.
        if (kind != QLatin1String("input") && kind != QLatin1String("output") && kind != QLatin1String("internal"))
            errors << FieldError{QString(), QCoreApplication::translate("DeviceTemplates", "The template declares an IO of unknown kind \"%1\".").arg(kind)};
    }
    return errors;
}

// The first room field decides, even when its value is missing or of the wrong type; later room
// fields are not tried. Whether the room belongs to the project is left to validate.
Havrel::Room *chosenRoom(const QJsonObject &tmpl, const Values &values)
{
    for (const QJsonValue &element : tmpl.value(QLatin1String("fields")).toArray()) {
        const QJsonObject field = element.toObject();
        if (field.value(QLatin1String("type")).toString() != QLatin1String("room"))
            continue;
        const QVariant value = values.value(field.value(QLatin1String("name")).toString());
        return holdsRoom(value) ? value.value<Havrel::Room *>() : nullptr;
    }
    return nullptr;
}

// Checks a finished plan against the project and returns the first problem as text, or an empty
// string. It must run before anything is created, since afterwards idTaken would find the plan's
// own ids.
QString planProblem(const Plan &plan)
{
    std::set<std::string> seen;
    const auto checkId = [&](const std::string &id) -> QString {
        if (id.empty())
            return QCoreApplication::translate("DeviceTemplates", "An IO of the device has no identifier.");
        // The set catches ids repeated inside the plan, which idTaken cannot see because none of
        // these objects exists yet.
        if (!seen.insert(id).second)
            return QCoreApplication::translate("DeviceTemplates", "The identifier \"%1\" is planned twice.").arg(fromStd(id));
        if (idTaken(id))
            return QCoreApplication::translate("DeviceTemplates", "The identifier \"%1\" is already used in the project.").arg(fromStd(id));
        return QString();
    };
    const auto deviceId = plan.attributes.find("id");
    QString problem = checkId(deviceId == plan.attributes.end() ? std::string() : deviceId->second);
    if (!problem.isEmpty())
        return problem;
    for (const PlannedIO &io : plan.ios) {
        const auto id = io.params.find("id");
        problem = checkId(id == io.params.end() ? std::string() : id->second);
        if (!problem.isEmpty())
            return problem;
        const auto type = io.params.find("type");
        const std::string typeName = type == io.params.end() ? std::string() : type->second;
        // The type names come from the template or the hook, so the factory is asked here, while
        // stopping still leaves the project unchanged.
        if (!IOFactory::instance().isRegistered(typeName))
            return QCoreApplication::translate("DeviceTemplates", "The IO type \"%1\" is not known to this installer.").arg(fromStd(typeName));
        if (IOFactory::instance().isDeprecated(typeName))
            return QCoreApplication::translate("DeviceTemplates", "The IO type \"%1\" is no longer supported.").arg(fromStd(typeName));
    }
    return QString();
}

// Creates the device with its IOs and returns it, or returns null with the reason in whyNot.
// notesOut is written only on success and whyNot only on refusal; either may be null.
Havrel::Device *apply(const QJsonObject &tmpl, const Values &values, QStringList *notesOut,
                      const std::function<void(Plan &)> &hook, QString *whyNot)
{
    const auto refuse = [whyNot](const QString &why) -> Havrel::Device * {
        if (whyNot)
            *whyNot = why;
        return nullptr;
    };
    Havrel::Room *room = chosenRoom(tmpl, values);
    if (!room)
        return refuse(QCoreApplication::translate("DeviceTemplates", "No room is chosen."));
    // This must precede plan, which follows the room pointer to write its name. Only the first
    // error is passed on, since whyNot holds a single message.
    const QList<FieldError> errors = validate(tmpl, values);
    if (!errors.isEmpty())
        return refuse(errors.first().message);
    Plan made = plan(tmpl, values, idTaken);
    // The hook may change ids, IOs and types after plan has made the ids unique, so planProblem
    // has to look at the result again.
    if (hook)
        hook(made);
    // Check everything before creating anything: a half-made device is worse
    // than none.
    const QString problem = planProblem(made);
    if (!problem.isEmpty())
        return refuse(problem);

    Havrel::RoomList *list = Havrel::RoomList::instance();
    Params attributes;
    for (const auto &entry : made.attributes)
        attributes.add(entry.first, entry.second);
    // From here on the project changes. The device is created first because each IO is added to it
    // as soon as it exists.
    Havrel::Device *device = list->createDevice(attributes, room);
    for (const PlannedIO &planned : made.ios) {
        Params params;
        for (const auto &entry : planned.params)
            params.add(entry.first, entry.second);
        // An IO declared as "internal" is created as an input, like one declared as "input".
        Havrel::IOBase *io = planned.element == "output" ? list->createOutput(params, room)
                                                         : list->createInput(params, room);
        device->addItem(io);
    }
    // Links refer to IOs by id, not by pointer, so they are taken over as planned once the IOs
    // have been created.
    device->links = made.links;
    device->deviceParams = made.params;
    if (notesOut)
        *notesOut = made.notes;
    return device;
}

// Compares the kind names of templates and documentation with the numeric value type of an IO: 0
// is bool, 1 number and 2 string. An empty or unknown kind matches nothing.
bool valueKindMatches(const Havrel::IOBase *io, const QString &kind)
{
    if (!io)
        return false;
    const int type = io->valueType();
    return (kind == QLatin1String("number") && type == 1) || (kind == QLatin1String("bool") && type == 0)
           || (kind == QLatin1String("string") && type == 2);
}

bool passesIOFilter(const Havrel::IOBase *io, const QJsonObject &filter)
{
    // Devices, IOs without an id and unsupported ones are never offered. A link stores the id, so
    // an IO without one could not be referred to.
    if (!io || io->isDevice() || io->param("id").empty() || !io->isSupported())
        return false;
    // The kind is compulsory: a field whose io_filter is missing or names no value kind accepts no
    // IO.
    if (!valueKindMatches(io, filter.value(QLatin1String("value")).toString()))
        return false;
    // Leaving writable out or setting it to false adds no condition, so outputs pass as well as
    // inputs.
    if (filter.value(QLatin1String("writable")).toBool(false))
        return io->kind == Havrel::IOBase::OutputKind || io->kind == Havrel::IOBase::BothKind;
    return true;
}

// An IO must satisfy the field's own filter and also the documented value type of every link role
// the field fills. With a filter of "number" and a role documented as "bool", no IO fits.
bool fitsField(const Havrel::IOBase *io, const QJsonObject &tmpl, const QJsonObject &field)
{
    if (!passesIOFilter(io, field.value(QLatin1String("io_filter")).toObject()))
        return false;
    const QString impl = tmpl.value(QLatin1String("impl")).toString();
    for (const QString &role : rolesOfField(tmpl, field.value(QLatin1String("name")).toString())) {
        const QString kind = IODoc::roleValueType(IODoc::linkRole(impl, role));
        // A role without a documented value type sets no further condition.
        if (!kind.isEmpty() && !valueKindMatches(io, kind))
            return false;
    }
    return true;
}

// Lists the IOs of the rooms, inputs before outputs within each room, in a stable order for
// display.
std::vector<Havrel::IOBase *> projectIOs()
{
    std::vector<Havrel::IOBase *> all;
    std::set<const Havrel::IOBase *> seen;
    Havrel::RoomList *list = Havrel::RoomList::instance();
    for (int r = 0; r < list->roomCount(); ++r) {
        const Havrel::Room *room = list->getRoom(r);
        for (const auto *ios : {&room->inputs, &room->outputs})
            for (Havrel::IOBase *io : *ios)
                if (seen.insert(io).second)
                    all.push_back(io);
    }
    return all;
}

std::vector<Havrel::IOBase *> candidates(const QJsonObject &tmpl, const QJsonObject &field)
{
    std::vector<Havrel::IOBase *> found;
    for (Havrel::IOBase *io : projectIOs())
        if (fitsField(io, tmpl, field))
            found.push_back(io);
    return found;
}

} // namespace DeviceTemplates

// Outputs are asked first, so when an input and an output answer to the same id, the output is
// returned. validate takes a null result as an unknown id.
Havrel::IOBase *findIOById(const std::string &id)
{
    Havrel::RoomList *list = Havrel::RoomList::instance();
    if (Havrel::IOBase *output = list->findOutput(id))
        return output;
    return list->findInput(id);
}

// Accepts null and then gives an empty string, so callers can pass the result of a lookup
// directly.
std::string implOf(const Havrel::IOBase *io)
{
    return io ? io->param("impl") : std::string();
}

// Returns base itself if it is free, otherwise the first free one of base_0, base_1 and so on.
// With "lamp" and "lamp_0" taken the result is "lamp_1". Without a predicate base is returned
// unchecked. The loop has no limit, so taken must say no at some point.
std::string uniqueId(const std::string &base, const std::function<bool(const std::string &)> &taken)
{
    if (!taken || !taken(base))
        return base;
    for (unsigned long long n = 0;; ++n) {
        const std::string candidate = base + "_" + std::to_string(n);
        if (!taken(candidate))
            return candidate;
    }
}

// Makes an identifier of lowercase ASCII letters, digits and single underscores from a name as
// typed. "Salle d'eau 2" becomes "salle_d_eau_2", and "Été" becomes "ete".
std::string toIdentifier(const QString &name)
{
    QString text = name;
    // These ligatures and the sharp s have no Unicode decomposition, so the normalisation below
    // would leave them whole and the loop would treat them as separators.
    text.replace(QChar(0x0153), QLatin1String("oe"));
    text.replace(QChar(0x0152), QLatin1String("OE"));
    text.replace(QChar(0x00E6), QLatin1String("ae"));
    text.replace(QChar(0x00C6), QLatin1String("AE"));
    text.replace(QChar(0x00DF), QLatin1String("ss"));
    text.replace(QChar(0x1E9E), QLatin1String("SS"));
    // Splits accented letters into the base letter and combining marks. The loop drops the marks
    // without starting a new word, which keeps "é" as "e".
    text = text.normalized(QString::NormalizationForm_KD);
    std::string result;
    bool pending = false;
    for (const QChar c : text) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        const ushort u = c.unicode();
        const bool letter = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
        const bool digit = u >= '0' && u <= '9';
        if (!letter && !digit) {
            // A separator is only remembered here and written before the next letter or digit.
            // Runs of them shrink to one underscore, and those at the start or end of the name
            // leave nothing behind.
            pending = true;
            continue;
        }
        if (pending && !result.empty())
            result += '_';
        pending = false;
        result += letter ? static_cast<char>(u >= 'A' && u <= 'Z' ? u - 'A' + 'a' : u) : static_cast<char>(u);
    }
    // A name without a single usable character, such as one in Cyrillic script, would give an
    // empty id; "device" takes its place and uniqueId numbers it if needed.
    return result.empty() ? std::string("device") : result;
}

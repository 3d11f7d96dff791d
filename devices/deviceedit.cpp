/*
 * Lets the links and parameters of an existing device be edited as a set of texts. What can be
 * edited comes from the documentation entry of the device's impl, through linkRoles and
 * paramSpecs. The usual path is currentValues, then the caller's changes, then apply, which runs
 * validate itself before it writes to the device. The edited values lie over the device:
 * effectiveIo takes an edited link first and the device's stored link otherwise. Roles linked to
 * one of the device's own IOs stay outside the editing.
 */
#include "devices/deviceedit.h"
#include "model/textutils.h"

#include "devices/core/devicetemplates.h"
#include "ioproperties/core/climateprogram.h"
#include "model/iobase.h"
#include "model/iodoc.h"
#include "model/room.h"
#include "model/roomlist.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QLocale>

#include <algorithm>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {



QJsonObject docOf(const Havrel::Device *device)
{
    return device ? IODoc::deviceDoc(fromStd(device->param("impl"))) : QJsonObject();
}

QString ioName(const Havrel::IOBase *io, const QString &fallback)
{
    return io ? fromStd(io->param("name")) : fallback;
}

// Whole number in base 10, C syntax, within 64 bits.
bool parsesAsInteger(const QString &text)
{
    const std::string bytes = toStd(text);
    // strtoll skips leading blanks, so they are refused here.
    if (bytes.empty() || std::isspace(static_cast<unsigned char>(bytes.front())))
        return false;
    // strtoll leaves errno alone on success, so an old error must be cleared first.
    // 9223372036854775808 then fails as out of range, and "12a" fails because parsing stops before
    // the end.
    errno = 0;
    char *end = nullptr;
    std::strtoll(bytes.c_str(), &end, 10);
    return errno == 0 && end && *end == '\0';
}

// Number in the C syntax, no group separators, finite.
bool parsesAsNumber(const QString &text, double &value)
{
    bool ok = false;
    value = plainNumberLocale().toDouble(text, &ok);
    // An infinite or NaN result is refused; a NaN would pass both bound comparisons in validate.
    return ok && std::isfinite(value);
}

// Names editing must never change, whatever the documentation says of them.
bool isIdentityParam(const QString &name)
{
    // impl picks the documentation that roles and parameters are read from, and links find their
    // IO by id, so changing these would cut such ties.
    return name == QLatin1String("id") || name == QLatin1String("type") || name == QLatin1String("impl");
}

} // namespace

namespace DeviceEdit {

bool hasDoc(const Havrel::IOBase *io)
{
    return io && !IODoc::deviceDoc(fromStd(io->param("impl"))).isEmpty();
}

// Roles in the order of the documentation; none for a null device or an impl without an entry.
// When the entry names no value type, it is sought in the templates and then in the IO linked now.
// A type still empty after that makes isCandidate accept any type.
QList<LinkRole> linkRoles(const Havrel::Device *device)
{
    QList<LinkRole> roles;
    if (!device)
        return roles;
    const QString impl = fromStd(device->param("impl"));
    const bool climate = isClimateIO(device);
    QJsonArray templates;
    bool templatesLoaded = false;
    for (const QJsonValue &element : docOf(device).value(QLatin1String("link_roles")).toArray()) {
        const QJsonObject entry = element.toObject();
        LinkRole role;
        role.role = entry.value(QLatin1String("role")).toString();
        // Program roles of a climate device are left out here, so validate and apply, which walk
        // this list, do not edit them either.
        if (climate && ClimateProgram::isProgramParam(toStd(role.role)))
            continue;
        role.label = IODoc::label(entry, role.role);
        role.description = entry.value(QLatin1String("description")).toString();
        role.required = entry.value(QLatin1String("required")).toBool(false);
        role.requiredWhen = entry.value(QLatin1String("required_when")).toObject();
        for (const QJsonValue &replaced : entry.value(QLatin1String("replaces")).toArray())
            role.replaces << replaced.toString();
        role.writable = entry.value(QLatin1String("writable")).toBool(false);
        role.valueType = IODoc::roleValueType(entry);
        if (role.valueType.isEmpty()) {
            // The templates are loaded at most once per call, and not at all when every role has a
            // type of its own.
            if (!templatesLoaded) {
                templates = DeviceTemplates::load(QStringLiteral("en"));
                templatesLoaded = true;
            }
            bool found = false;
            for (const QJsonValue &value : templates) {
                const QJsonObject tmpl = value.toObject();
                if (tmpl.value(QLatin1String("impl")).toString().compare(impl, Qt::CaseInsensitive) != 0)
                    continue;
                // Looks for a link of this role whose IO comes from a field the installer fills
                // in; the filter of that field tells the type.
                for (const QJsonValue &linkValue : tmpl.value(QLatin1String("links")).toArray()) {
                    const QJsonObject link = linkValue.toObject();
                    const QString field = link.value(QLatin1String("io")).toObject().value(QLatin1String("field")).toString();
                    if (link.value(QLatin1String("role")).toString() != role.role || field.isEmpty())
                        continue;
                    role.valueType = DeviceTemplates::fieldSpec(tmpl, field)
                                         .value(QLatin1String("io_filter")).toObject()
                                         .value(QLatin1String("value")).toString();
                    // Set even when the filter names no type: the search ends with this template,
                    // and the linked IO is not consulted.
                    found = true;
                    break;
                }
                if (found)
                    break;
            }
            if (!found) {
                if (const Havrel::DeviceLink *link = findLink(device, role.role))
                    role.valueType = valueTypeName(findIOById(link->io));
            }
        }
        roles << role;
    }
    return roles;
}

QList<ParamSpec> paramSpecs(const Havrel::Device *device)
{
    QList<ParamSpec> specs;
    if (!device)
        return specs;
    const bool climate = isClimateIO(device);
    for (const QJsonValue &element : docOf(device).value(QLatin1String("parameters")).toArray()) {
        const QJsonObject entry = element.toObject();
        // This flag is the text "true" in the documentation, as mandatory is below, unlike the
        // JSON booleans of the link roles. A JSON true would read as empty text here and count as
        // not set.
        if (entry.value(QLatin1String("readonly")).toString() == QLatin1String("true"))
            continue;
        ParamSpec spec;
        spec.name = entry.value(QLatin1String("name")).toString();
        if (isIdentityParam(spec.name))
            continue;
        if (climate && isClimateProgramParamKey(toStd(spec.name)))
            continue;
        spec.label = IODoc::label(entry, spec.name);
        spec.type = entry.value(QLatin1String("type")).toString();
        spec.description = entry.value(QLatin1String("description")).toString();
        spec.defaultValue = entry.value(QLatin1String("default")).toString();
        spec.min = entry.value(QLatin1String("min")).toString();
        spec.max = entry.value(QLatin1String("max")).toString();
        spec.listValue = entry.value(QLatin1String("list_value")).toObject();
        // Decides where the value lives: in deviceParams or among the ordinary params.
        // currentValues and apply both branch on it.
        spec.deviceParam = entry.value(QLatin1String("storage")).toString() == QLatin1String("havrel:param");
        spec.mandatory = entry.value(QLatin1String("mandatory")).toString() == QLatin1String("true");
        specs << spec;
    }
    return specs;
}

// Gives the first link with the role. The pointer leads into device->links, so it must not be held
// across a change of that list.
const Havrel::DeviceLink *findLink(const Havrel::Device *device, const QString &role)
{
    if (!device)
        return nullptr;
    const std::string wanted = toStd(role);
    for (const Havrel::DeviceLink &link : device->links)
        if (link.role == wanted)
            return &link;
    return nullptr;
}

bool isExistingIo(const QString &id)
{
    return !id.isEmpty() && findIOById(toStd(id));
}

// A link whose id finds no IO gives false, so it stays editable and can be pointed at another IO.
bool isLinkedToOwnIo(const Havrel::Device *device, const QString &role)
{
    const Havrel::DeviceLink *link = findLink(device, role);
    if (!link)
        return false;
    const Havrel::IOBase *io = findIOById(link->io);
    return io && io->device == device;
}

QString valueTypeName(const Havrel::IOBase *io)
{
    if (!io)
        return QString();
    // isCandidate compares these words as text with the type of a role. An unknown code gives an
    // empty text, which fits no role that has a type.
    switch (io->valueType()) {
    case 0: return QStringLiteral("bool");
    case 1: return QStringLiteral("number");
    case 2: return QStringLiteral("string");
    default: return QString();
    }
}

bool isCandidate(const Havrel::IOBase *io, const LinkRole &role, const Havrel::Device *device)
{
    // A link stores the id of its IO, so an IO without one cannot be linked.
    if (!io || io->isDevice() || io->param("id").empty() || !io->isSupported() || io->device == device)
        return false;
    if (!role.valueType.isEmpty() && valueTypeName(io) != role.valueType)
        return false;
    // A writable role needs an output or an IO of both kinds; other roles take an input as well.
    if (role.writable)
        return io->kind == Havrel::IOBase::OutputKind || io->kind == Havrel::IOBase::BothKind;
    return true;
}

std::vector<Havrel::IOBase *> candidates(const LinkRole &role, const Havrel::Device *device)
{
    std::vector<Havrel::IOBase *> found;
    for (Havrel::IOBase *io : DeviceTemplates::projectIOs())
        if (isCandidate(io, role, device))
            found.push_back(io);
    return found;
}

QString effectiveIo(const Havrel::Device *device, const Values &values, const QString &role)
{
    // A key that is present wins even with an empty text, which means that the edit removes the
    // link. A missing key falls back to the link stored in the device.
    const auto edited = values.links.constFind(role);
    if (edited != values.links.constEnd())
        return edited.value();
    const Havrel::DeviceLink *link = findLink(device, role);
    return link ? fromStd(link->io) : QString();
}

bool isRequired(const Havrel::Device *device, const LinkRole &role, const Values &values)
{
    // An existing IO in a role that replaces this one lifts the requirement, even from a role
    // marked as required.
    for (const QString &replacing : IODoc::replacingRoles(docOf(device), role.role))
        if (isExistingIo(effectiveIo(device, values, replacing)))
            return false;
    if (role.required)
        return true;
    if (role.requiredWhen.isEmpty())
        return false;
    // When required_when names both a link and a param, both conditions must hold. The link
    // condition needs an IO that exists, not just an id.
    if (role.requiredWhen.contains(QLatin1String("link"))
        && !isExistingIo(effectiveIo(device, values, role.requiredWhen.value(QLatin1String("link")).toString())))
        return false;
    if (!role.requiredWhen.contains(QLatin1String("param")))
        return true;
    const QString param = role.requiredWhen.value(QLatin1String("param")).toString();
    QString value;
    if (values.params.contains(param)) {
        value = values.params.value(param);
    } else {
        // currentValues leaves an unset parameter out, so a missing key stands for the documented
        // default. If required_when asks for "true" and the default is "true", the role is
        // required although nothing is stored.
        for (const ParamSpec &spec : paramSpecs(device))
            if (spec.name == param)
                value = spec.defaultValue;
    }
    return value == role.requiredWhen.value(QLatin1String("value")).toString();
}

// A link whose id finds no IO counts as missing and is listed with that id. validate does not
// consult this list, so a missing link does not stop apply.
QStringList missingRequired(const Havrel::Device *device, const Values &values)
{
    QStringList missing;
    for (const LinkRole &role : linkRoles(device)) {
        const QString id = effectiveIo(device, values, role.role);
        if (isExistingIo(id) || !isRequired(device, role, values))
            continue;
        missing << (id.isEmpty() ? role.label
                                 : QCoreApplication::translate("DeviceEdit", "%1 (\"%2\" not found)").arg(role.label, id));
    }
    return missing;
}

// An unlinked role gets an empty text, while an unset parameter gets no key. The difference
// matters to apply: a missing link key leaves the link alone, but a missing parameter key removes
// the parameter. An edit should therefore start from this result and not from an empty set.
Values currentValues(const Havrel::Device *device)
{
    Values values;
    if (!device)
        return values;
    for (const LinkRole &role : linkRoles(device)) {
        if (isLinkedToOwnIo(device, role.role))
            continue;
        const Havrel::DeviceLink *link = findLink(device, role.role);
        values.links.insert(role.role, link ? fromStd(link->io) : QString());
    }
    for (const ParamSpec &spec : paramSpecs(device)) {
        if (spec.deviceParam) {
            for (const Havrel::DeviceParam &param : device->deviceParams)
                if (fromStd(param.name) == spec.name)
                    values.params.insert(spec.name, fromStd(param.value));
        } else if (device->params().exists(toStd(spec.name))) {
            values.params.insert(spec.name, fromStd(device->param(toStd(spec.name))));
        }
    }
    return values;
}

bool isUnchanged(const Havrel::Device *device, const Values &values)
{
    return values == currentValues(device);
}

// Judges the edit against the current values, so an untouched link to a vanished IO or an
// untouched number out of bounds does not block other changes. An empty mandatory parameter is
// reported even when untouched. Errors are gathered instead of stopping at the first.
QList<Error> validate(const Havrel::Device *device, const Values &values)
{
    QList<Error> errors;
    if (!device)
        return errors;
    const Values current = currentValues(device);
    const QList<LinkRole> roles = linkRoles(device);

    // Records which role holds an IO for writing, to find two roles that would write the same one.
    // The label names the holder in the message, and changed tells whether its link is part of the
    // edit.
    struct Claim
    {
        QString label;
        bool changed = false;
    };
    QMap<QString, Claim> claims;
    // Roles on the device's own IOs are not edited but still occupy them, so their claims go in
    // first.
    for (const LinkRole &role : roles)
        if (role.writable && isLinkedToOwnIo(device, role.role))
            claims[fromStd(findLink(device, role.role)->io)] = Claim{role.label, false};

    for (const LinkRole &role : roles) {
        if (!values.links.contains(role.role) || isLinkedToOwnIo(device, role.role))
            continue;
        const QString v = values.links.value(role.role);
        if (v.isEmpty())
            continue;
        const Havrel::IOBase *io = findIOById(toStd(v));
        const bool changed = v != current.links.value(role.role);
        if (role.writable) {
            const auto claim = claims.constFind(v);
            if (claim != claims.constEnd()) {
                // Two untouched roles that already share an IO pass. Moving a second role onto an
                // IO that is claimed is reported; so is an untouched role when one listed before
                // it has just been moved onto its IO.
                if (changed || claim->changed)
                    errors << Error{role.role, QCoreApplication::translate("DeviceEdit", "%1: \"%2\" is already linked as %3.")
                                                   .arg(role.label, ioName(io, v), claim->label)};
                continue;
            }
            claims.insert(v, Claim{role.label, changed});
        }
        if (!changed)
            continue;
        // Runs from the specific to the general: isCandidate would also refuse a missing IO or one
        // of the device's own, but with a less exact message.
        if (!io) {
            errors << Error{role.role, QCoreApplication::translate("DeviceEdit", "%1: no IO has the id \"%2\".").arg(role.label, v)};
        } else if (io->device == device) {
            errors << Error{role.role, QCoreApplication::translate("DeviceEdit", "%1: \"%2\" is one of this device's own IOs.").arg(role.label, ioName(io, v))};
        } else if (!isCandidate(io, role, device)) {
            errors << Error{role.role, QCoreApplication::translate("DeviceEdit", "%1: \"%2\" is not an IO of the expected kind.").arg(role.label, ioName(io, v))};
        } else if (DeviceTemplates::isThermostat(fromStd(device->param("impl")))
                   && DeviceTemplates::isThermostatOutputRole(role.role)) {
            // The device itself is passed as the exception, so its own link to this output is not
            // taken for a conflict.
            if (const Havrel::Device *other = DeviceTemplates::thermostatOfOutput(toStd(v), device))
                errors << Error{role.role, QCoreApplication::translate("DeviceEdit", "%1: \"%2\" is already an output of thermostat \"%3\".")
                                               .arg(role.label, ioName(io, v), fromStd(other->param("name")))};
        }
    }

    for (const LinkRole &r : roles) {
        const QString e = effectiveIo(device, values, r.role);
        if (e.isEmpty())
            continue;
        for (const LinkRole &s : roles) {
            const QString f = effectiveIo(device, values, s.role);
            if (!r.replaces.contains(s.role) || f.isEmpty())
                continue;
            // A conflicting pair is let through when both sides equal the current values, and
            // reported once either differs.
            if (e == current.links.value(r.role) && f == current.links.value(s.role))
                continue;
            errors << Error{r.role, QCoreApplication::translate("DeviceEdit", "%1 and %2 cannot both be linked: %1 replaces %2.").arg(r.label, s.label)};
        }
    }

    for (const ParamSpec &spec : paramSpecs(device)) {
        const QString v = values.params.value(spec.name);
        // A missing key reads as empty text, so a mandatory parameter that was left out is caught
        // too. This has to stay ahead of the check for unchanged values, which would skip it.
        if (spec.mandatory && v.trimmed().isEmpty()) {
            errors << Error{spec.name, QCoreApplication::translate("DeviceEdit", "%1 is required.").arg(spec.label)};
            continue;
        }
        if (!values.params.contains(spec.name) || v == current.params.value(spec.name))
            continue;
        if (spec.type == QLatin1String("int") || spec.type == QLatin1String("float")) {
            double x = 0;
            bool parsed = false;
            if (spec.type == QLatin1String("int")) {
                // The first test settles the syntax, so "5.0" is refused; the second fills x for
                // the bounds.
                parsed = parsesAsInteger(v) && parsesAsNumber(v, x);
                if (!parsed)
                    errors << Error{spec.name, QCoreApplication::translate("DeviceEdit", "%1 must be a whole number.").arg(spec.label)};
            } else {
                parsed = parsesAsNumber(v, x);
                if (!parsed)
                    errors << Error{spec.name, QCoreApplication::translate("DeviceEdit", "%1 must be a number.").arg(spec.label)};
            }
            if (parsed) {
                double bound = 0;
                // Bounds are inclusive, and an empty or unreadable one sets no limit. With 5 to
                // 30, both 5 and 30 pass and 30.5 is reported.
                const bool below = !spec.min.isEmpty() && parsesAsNumber(spec.min, bound) && x < bound;
                const bool above = !spec.max.isEmpty() && parsesAsNumber(spec.max, bound) && x > bound;
                if (below || above)
                    errors << Error{spec.name, QCoreApplication::translate("DeviceEdit", "%1 must be between %2 and %3.")
                                                   .arg(spec.label,
                                                        spec.min.isEmpty() ? QStringLiteral("-") : spec.min,
                                                        spec.max.isEmpty() ? QStringLiteral("-") : spec.max)};
            }
        } else if (spec.type == QLatin1String("bool")) {
            if (v != QLatin1String("true") && v != QLatin1String("false"))
                errors << Error{spec.name, QCoreApplication::translate("DeviceEdit", "%1 must be true or false.").arg(spec.label)};
        } else if (spec.type == QLatin1String("list")) {
            // The choices are the keys of list_value; when it is empty, any text is accepted.
            if (!spec.listValue.isEmpty() && !spec.listValue.contains(v))
                errors << Error{spec.name, QCoreApplication::translate("DeviceEdit", "%1: \"%2\" is not one of the choices.").arg(spec.label, v)};
        }
    }
    return errors;
}

bool apply(Havrel::Device *device, const Values &values)
{
    // Nothing is written unless the whole set passes, so a refused edit leaves the device as it
    // was. True is also returned when the values change nothing.
    if (!device || !validate(device, values).isEmpty())
        return false;
    for (const LinkRole &role : linkRoles(device)) {
        if (!values.links.contains(role.role) || isLinkedToOwnIo(device, role.role))
            continue;
        const std::string v = toStd(values.links.value(role.role));
        const std::string wanted = toStd(role.role);
        auto link = std::find_if(device->links.begin(), device->links.end(),
                                 [&](const Havrel::DeviceLink &l) { return l.role == wanted; });
        if (v.empty()) {
            if (link != device->links.end())
                device->links.erase(link);
        } else if (link != device->links.end()) {
            // commandIo is kept when the same id is written again and cleared when the role moves
            // to another IO, so it does not carry over to the new one.
            if (link->io != v)
                link->commandIo.clear();
            link->io = v;
        } else {
            device->links.push_back({wanted, v, std::string()});
        }
    }
    // Read-only, identity and climate program parameters are not in this list and keep their
    // values. For the others, a key missing from values removes the parameter, while an empty text
    // is stored as such.
    for (const ParamSpec &spec : paramSpecs(device)) {
        const bool present = values.params.contains(spec.name);
        const std::string name = toStd(spec.name);
        const std::string v = toStd(values.params.value(spec.name));
        if (spec.deviceParam) {
            // An entry that exists is changed in place and keeps its position; a new one goes to
            // the end.
            auto param = std::find_if(device->deviceParams.begin(), device->deviceParams.end(),
                                      [&](const Havrel::DeviceParam &p) { return p.name == name; });
            if (present) {
                if (param != device->deviceParams.end())
                    param->value = v;
                else
                    device->deviceParams.push_back({name, v});
            } else if (param != device->deviceParams.end()) {
                device->deviceParams.erase(param);
            }
        } else if (present) {
            device->setParam(name, v);
        } else {
            device->params().remove(name);
        }
    }
    return true;
}

} // namespace DeviceEdit

/*
 * Turns program keys such as "cool_level3_setpoint" into IOs and labels, and changes how many
 * levels a climate's program has. A key is looked up among the device's links, and the id in the
 * link is then matched against the device's members; climateProgramKeyOf walks the other way, from
 * an IO to its key. The functions keep no state of their own: level counts live in the device
 * parameters, keys in the link roles, and setpoints and switches in the "value" of the IOs.
 * applyClimateLevelCounts joins these parts: it finds the unused keys, deletes their IOs, drops
 * the links and then stores the counts.
 */
#include "ioproperties/core/climateprogram.h"
#include "model/textutils.h"

#include "model/iobase.h"
#include "model/iocommands.h"
#include "model/iodoc.h"
#include "model/roomlist.h"
#include "model/textutils.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace {


// Any mode other than 1 reads as heating, the same rule as in climateLevelCount and
// setClimateLevelCount.
const char *modeWord(int mode)
{
    return mode == 1 ? "cool" : "heat";
}

// Ten is also the highest level the key patterns below accept, so a stored 12 becomes 10 and -1
// becomes 0.
int clampLevels(int count)
{
    return std::clamp(count, 0, 10);
}

// Built on the first call and reused. The anchors make the whole role count: "heat_level10"
// matches, "heat_level11" and "heat_default_off" do not.
const QRegularExpression &programKeyExpression()
{
    static const QRegularExpression expression(QStringLiteral(
        "^((heat|cool)_level([1-9]|10)(_setpoint)?|(heat|cool)_default|cool_default_off|program_enabled)$"));
    return expression;
}

// Groups: 1 the mode, 2 the level, 3 the suffix. "cool_level10_setpoint" gives "cool", "10" and
// "_setpoint"; without the suffix group 3 is empty, which is how climateProgramParamLabel tells
// the two kinds apart.
const QRegularExpression &levelKeyExpression()
{
    static const QRegularExpression expression(
        QStringLiteral("^(heat|cool)_level([1-9]|10)(_setpoint)?$"));
    return expression;
}

} // namespace

// The level is not checked: 11 gives a key that isProgramParam rejects. Callers keep it within
// 1..10.
std::string climateLevelKey(int mode, int level)
{
    return std::string(modeWord(mode)) + "_level" + std::to_string(level);
}

std::string climateLevelSetpointKey(int mode, int level)
{
    return climateLevelKey(mode, level) + "_setpoint";
}

std::string climateDefaultKey(int mode)
{
    return std::string(modeWord(mode)) + "_default";
}

bool ClimateProgram::isProgramParam(const std::string &role)
{
    return programKeyExpression().match(fromStd(role)).hasMatch();
}

// Parameter names are not link roles: the default is "heat_default_setpoint" as a parameter but
// "heat_default" as a role. Only "cool_default_off" serves as both.
bool isClimateProgramParamKey(const std::string &name)
{
    return name == "heat_levels" || name == "cool_levels" || name == "heat_default_setpoint"
        || name == "cool_default_setpoint" || name == "cool_default_off" || name == "program_min_gap";
}

// The type must match exactly, while the case of "impl" does not matter.
bool isClimateIO(const Havrel::IOBase *io)
{
    if (!io || io->param("type") != "climate")
        return false;
    const QString impl = fromStd(io->param("impl")).toLower();
    return impl == QLatin1String("thermostat") || impl == QLatin1String("proxy");
}

std::string deviceParamValue(const Havrel::Device *device, const std::string &name,
                             const std::string &fallback)
{
    if (device) {
        for (const Havrel::DeviceParam &param : device->deviceParams) {
            if (param.name == name)
                return param.value;
        }
    }
    return fallback;
}

// Changes the same entry that deviceParamValue reads, the first one, so a later duplicate keeps
// its old value and stays unread.
void setDeviceParamValue(Havrel::Device *device, const std::string &name, const std::string &value)
{
    if (!device)
        return;
    for (Havrel::DeviceParam &param : device->deviceParams) {
        if (param.name == name) {
            param.value = value;
            return;
        }
    }
    device->deviceParams.push_back(Havrel::DeviceParam{name, value});
}

int climateLevelCount(const Havrel::Device *device, int mode)
{
    const std::string text = deviceParamValue(device, mode == 1 ? "cool_levels" : "heat_levels", "0");
    bool ok = false;
    // " 4 " reads as 4 and "15" as 10 after clamping; "abc", "3.5" or an empty text fail the
    // conversion and give 0.
    const int count = fromStd(text).trimmed().toInt(&ok, 10);
    return ok ? clampLevels(count) : 0;
}

void setClimateLevelCount(Havrel::Device *device, int mode, int count)
{
    setDeviceParamValue(device, mode == 1 ? "cool_levels" : "heat_levels",
                        std::to_string(clampLevels(count)));
}

// A link whose io matches no member does not end the search: a later link with the same role may
// still give the IO.
Havrel::IOBase *climateProgramIO(const Havrel::Device *device, const std::string &key)
{
    if (!device)
        return nullptr;
    for (const Havrel::DeviceLink &link : device->links) {
        if (link.role != key)
            continue;
        for (Havrel::IOBase *member : device->members) {
            if (member && member->param("id") == link.io)
                return member;
        }
    }
    return nullptr;
}

// Links with roles outside the program are skipped, so an IO that the climate also links for
// another purpose is still recognised. With several program links the first in the list wins.
std::string climateProgramKeyOf(const Havrel::IOBase *io)
{
    if (!io || !io->device || !isClimateIO(io->device))
        return std::string();
    const std::string id = io->param("id");
    for (const Havrel::DeviceLink &link : io->device->links) {
        if (link.io == id && ClimateProgram::isProgramParam(link.role))
            return link.role;
    }
    return std::string();
}

bool belongsToClimateProgram(const Havrel::IOBase *io)
{
    return !climateProgramKeyOf(io).empty();
}

// True for a null IO as well, since null has no key.
bool isOutsideClimateProgram(const Havrel::IOBase *io)
{
    return !belongsToClimateProgram(io);
}

QString climateProgramParamLabel(const std::string &key)
{
    const QString text = fromStd(key);
    const QRegularExpressionMatch match = levelKeyExpression().match(text);
    if (match.hasMatch()) {
        const bool heating = match.captured(1) == QLatin1String("heat");
        const bool setpoint = !match.captured(3).isEmpty();
        const QString level = match.captured(2);
        if (heating) {
            return setpoint ? QCoreApplication::translate("ClimateProgram", "Heating level %1 setpoint").arg(level)
                            : QCoreApplication::translate("ClimateProgram", "Heating level %1").arg(level);
        }
        return setpoint ? QCoreApplication::translate("ClimateProgram", "Cooling level %1 setpoint").arg(level)
                        : QCoreApplication::translate("ClimateProgram", "Cooling level %1").arg(level);
    }
    if (key == "heat_default")
        return QCoreApplication::translate("ClimateProgram", "Heating default setpoint");
    if (key == "cool_default")
        return QCoreApplication::translate("ClimateProgram", "Cooling default setpoint");
    if (key == "cool_default_off")
        return QCoreApplication::translate("ClimateProgram", "Cooling off by default");
    if (key == "program_enabled")
        return QCoreApplication::translate("ClimateProgram", "Program enabled");
    return text;
}

QString climateProgramIOName(const Havrel::IOBase *io)
{
    if (!io)
        return QString();
    const std::string key = climateProgramKeyOf(io);
    if (key.empty())
        return fromStd(io->param("name"));
    QString label = climateProgramParamLabel(key);
    if (io->param("type") == "InPlageHoraire")
        label = QCoreApplication::translate("ClimateProgram", "%1 active").arg(label);
    // A non-empty key means climateProgramKeyOf found io->device, so no further null test is
    // needed here.
    return fromStd(io->device->param("name")) + QStringLiteral(" \u203A ") + label;
}

// Just the exact words count: "True", "1" or an empty value give the fallback.
bool valueParamBool(const Havrel::IOBase *io, bool fallback)
{
    if (!io)
        return fallback;
    const std::string value = io->param("value");
    if (value == "true")
        return true;
    if (value == "false")
        return false;
    return fallback;
}

void setValueParamBool(Havrel::IOBase *io, bool value)
{
    if (io)
        io->setParam("value", value ? "true" : "false");
}

double valueParamDouble(const Havrel::IOBase *io, double fallback)
{
    if (!io)
        return fallback;
    bool ok = false;
    // QString::toDouble reads the C locale whatever the user's locale.
    const double value = fromStd(io->param("value")).trimmed().toDouble(&ok);
    return ok ? value : fallback;
}

void setValueParamDouble(Havrel::IOBase *io, double value)
{
    if (io)
        io->setParam("value", plainNumberText(value, 6).toStdString());
}

// Answers yes when nothing is known: for a null device, or when the documentation has no "mode"
// field. An exclusion in notInParam or notDefaultForLink is tested first and wins over the lists
// read after it.
bool climateOffersMode(const Havrel::Device *device, int mode)
{
    if (!device)
        return true;
    const CommandValues values = IODoc::commandsOf(device);
    const QJsonObject entry = IODoc::deviceDoc(fromStd(device->param("impl")));
    const CommandSet set = IODoc::parseCommandFields(entry, values);
    const CommandField *field = nullptr;
    for (const CommandField &candidate : set.fields) {
        if (candidate.name == QLatin1String("mode")) {
            field = &candidate;
            break;
        }
    }
    if (!field)
        return true;
    const QString m = QLatin1String(modeWord(mode));
    if (field->notInParam.contains(m) || field->notDefaultForLink.contains(m))
        return false;
    for (const char *word : {"heat", "cool", "auto"}) {
        const QString value = QLatin1String(word);
        if (field->values.contains(value) || field->needsValues.contains(value))
            return !field->needsLinks.contains(m);
    }
    return true;
}

// For 9 heating and 0 cooling levels this gives heat_level10 and its setpoint, all twenty cooling
// level keys, then cool_default and cool_default_off. A mode keeps its default key while it has at
// least one level, and program_enabled goes only when both modes have none.
std::vector<std::string> programKeysBeyond(int heatingLevels, int coolingLevels)
{
    const int counts[2] = {clampLevels(heatingLevels), clampLevels(coolingLevels)};
    std::vector<std::string> keys;
    for (int mode = 0; mode < 2; ++mode) {
        for (int level = counts[mode] + 1; level <= 10; ++level) {
            keys.push_back(climateLevelKey(mode, level));
            keys.push_back(climateLevelSetpointKey(mode, level));
        }
        if (counts[mode] == 0)
            keys.push_back(climateDefaultKey(mode));
    }
    if (counts[1] == 0) {
        keys.push_back("cool_default_off");
        if (counts[0] == 0)
            keys.push_back("program_enabled");
    }
    return keys;
}

// Two keys linked to one IO put that IO in the result twice, so a caller that deletes must skip
// repeats.
std::vector<Havrel::IOBase *> programIOsBeyond(const Havrel::Device *device, int heatingLevels,
                                               int coolingLevels)
{
    std::vector<Havrel::IOBase *> ios;
    for (const std::string &key : programKeysBeyond(heatingLevels, coolingLevels)) {
        if (Havrel::IOBase *io = climateProgramIO(device, key))
            ios.push_back(io);
    }
    return ios;
}

// The counts are stored even when the RoomList refuses to delete an IO. That IO is then missing
// from the result and keeps its link.
std::vector<Havrel::IOBase *> applyClimateLevelCounts(Havrel::Device *device, int heatingLevels,
                                                      int coolingLevels)
{
    if (!device)
        return {};
    const std::vector<std::string> keys = programKeysBeyond(heatingLevels, coolingLevels);
    // Which IO each unused key names, looked up while they all still exist.
    std::vector<std::pair<std::string, Havrel::IOBase *>> keyIOs;
    for (const std::string &key : keys)
        keyIOs.emplace_back(key, climateProgramIO(device, key));
    std::vector<Havrel::IOBase *> deleted;
    std::vector<Havrel::IOBase *> kept;
    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    // The list is built once, before the first deletion, so the loop does not search links or
    // members that the deletions may have changed.
    for (Havrel::IOBase *io : programIOsBeyond(device, heatingLevels, coolingLevels)) {
        // Two keys may name one IO: delete it once, never touch it again.
        if (std::find(deleted.begin(), deleted.end(), io) != deleted.end()
            || std::find(kept.begin(), kept.end(), io) != kept.end())
            continue;
        // An IO that is both input and output is deleted as an input.
        const bool done = io->kind == Havrel::IOBase::InputKind || io->kind == Havrel::IOBase::BothKind
                              ? rooms->deleteInput(io)
                              : rooms->deleteOutput(io);
        (done ? deleted : kept).push_back(io);
    }
    // A link goes with its IO; one whose IO could not be deleted stays, so the
    // device still knows the IO that is left.
    auto &links = device->links;
    links.erase(std::remove_if(links.begin(), links.end(),
                               [&](const Havrel::DeviceLink &link) {
                                   // A link whose key named no member has a null IO here. Null is
                                   // never in kept, so that dangling link is removed too; links
                                   // with roles outside the unused keys stay.
                                   for (const auto &keyIO : keyIOs) {
                                       if (keyIO.first == link.role)
                                           return std::find(kept.begin(), kept.end(), keyIO.second) == kept.end();
                                   }
                                   return false;
                               }),
                links.end());
    setClimateLevelCount(device, 0, heatingLevels);
    setClimateLevelCount(device, 1, coolingLevels);
    return deleted;
}

/*
 * Converts switches and shutters from one kind to another by changing the IO's "type" parameter
 * and guiType together. For a switch, convertSwitch runs first and reports the old guiType. That
 * value tells rewritesRules whether conditions must be adapted, and rewriteSwitchRules then does
 * it. Shutters need no such second step here, but their timing parameters are carried over.
 */
#include "editor/ioconversions.h"

#include "model/iobase.h"
#include "model/roomlist.h"
#include "model/rule.h"
#include "model/rulelist.h"
#include "model/rulesxml.h"

#include <algorithm>

namespace IOConversions {

std::string guiTypeOf(SwitchKind kind)
{
    switch (kind) {
    case SwitchKind::PushButton:
        return "switch";
    case SwitchKind::TripleClick:
        return "switch3";
    case SwitchKind::LongPress:
        return "switch_long";
    }
    return std::string();
}

bool acceptsSwitch(const std::string &gui, SwitchKind target)
{
    switch (target) {
    case SwitchKind::TripleClick:
        return gui == "switch" || gui == "switch_long";
    case SwitchKind::LongPress:
        return gui == "switch" || gui == "switch3";
    case SwitchKind::PushButton:
        return gui == "switch3" || gui == "switch_long";
    }
    return false;
}

// Both type families follow the same pattern, so "GpioInputSwitch" with a triple click target
// gives "GpioInputSwitchTriple". An unknown type, or one that is already the target, gives an
// empty string, which convertSwitch reports as NotImplemented.
std::string switchTypeFor(const std::string &type, SwitchKind target)
{
    struct Family
    {
        const char *push, *triple, *longPress;
    };
    static const Family families[] = {
        {"WIDigitalBP", "WIDigitalTriple", "WIDigitalLong"},
        {"GpioInputSwitch", "GpioInputSwitchTriple", "GpioInputSwitchLongPress"},
    };
    for (const Family &family : families) {
        // The source must be one of the two other kinds of the family.
        switch (target) {
        case SwitchKind::TripleClick:
            if (type == family.push || type == family.longPress)
                return family.triple;
            break;
        case SwitchKind::LongPress:
            if (type == family.push || type == family.triple)
                return family.longPress;
            break;
        case SwitchKind::PushButton:
            if (type == family.triple || type == family.longPress)
                return family.push;
            break;
        }
    }
    return std::string();
}

Result convertSwitch(Havrel::IOBase *io, SwitchKind target, std::string *oldGuiType)
{
    if (!io || !acceptsSwitch(io->guiType, target))
        return Result::NotApplicable;
    // Saved before guiType is overwritten, and filled in even if the type then turns out to be
    // unsupported.
    if (oldGuiType)
        *oldGuiType = io->guiType;
    const std::string type = switchTypeFor(io->param("type"), target);
    // Checked before the first write, so a refused conversion leaves the IO as it was.
    if (type.empty())
        return Result::NotImplemented;
    io->setParam("type", type);
    io->guiType = guiTypeOf(target);
    // As a reload would make it: push buttons are boolean, the others count clicks.
    io->m_valueType = target == SwitchKind::PushButton ? Havrel::IOBase::BoolValue
                                                       : Havrel::IOBase::NumberValue;
    return Result::Converted;
}

// Push buttons use boolean values and the other two kinds use counts, so rules need a rewrite only
// when that boundary is crossed. Going from "switch3" to "switch_long" leaves them alone.
bool rewritesRules(const std::string &oldGuiType, SwitchKind target)
{
    return target == SwitchKind::PushButton || oldGuiType == "switch";
}

RuleRewrite rewriteSwitchRules(const Havrel::IOBase *io, SwitchKind target,
                               const std::vector<Havrel::Rule *> &rules)
{
    RuleRewrite result;
    if (!io)
        return result;
    // Conditions store their values under this reference, not under the IO pointer.
    const std::string key = Havrel::ruleReferenceId(io, true);
    for (Havrel::Rule *rule : rules) {
        if (!rule)
            continue;
        for (Havrel::Condition *condition : rule->conditions) {
            if (!condition)
                continue;
            // One value per condition: an IO listed twice still has one entry.
            if (std::find(condition->inputs.begin(), condition->inputs.end(), io) == condition->inputs.end())
                continue;
            if (target == SwitchKind::PushButton) {
                // A count of "1" has a boolean equivalent and becomes "true". A value such as "2"
                // has none, so it is left unchanged and counted in notConverted.
                if (condition->values.get(key) == "1") {
                    condition->values.add(key, "true");
                    ++result.changed;
                } else {
                    ++result.notConverted;
                }
            } else {
                // Sets the count to "1" whatever value the condition held before.
                condition->values.add(key, "1");
                ++result.changed;
            }
        }
    }
    return result;
}

RuleRewrite rewriteSwitchRules(const Havrel::IOBase *io, SwitchKind target)
{
    return rewriteSwitchRules(io, target, Havrel::RuleList::instance()->rules);
}

Result convertToSmartShutter(Havrel::IOBase *io)
{
    if (!io || io->guiType != "shutter")
        return Result::NotApplicable;
    if (io->param("type") != "WOVolet")
        return Result::NotImplemented;
    // Read before "type" changes, so this shutter is not counted among the smart ones.
    const std::string varSave = io->params().exists("var_save") ? std::string()
                                                                 : Havrel::RoomList::instance()->nextFreeVarSave();
    io->setParam("type", "WOVoletSmart");
    // Existing travel times are kept. With "time" at "30" and neither of the others present, both
    // "time_up" and "time_down" become "30".
    if (!io->params().exists("time_up"))
        io->setParam("time_up", io->param("time"));
    if (!io->params().exists("time_down"))
        io->setParam("time_down", io->param("time"));
    if (!io->params().exists("var_save"))
        io->setParam("var_save", varSave);
    io->guiType = "shutter_smart";
    return Result::Converted;
}

// Undoes the smart conversion. "time" is taken from "time_up" only if it is absent, and the
// separate up and down times remain, so a later conversion to smart finds them again.
Result convertToStandardShutter(Havrel::IOBase *io)
{
    if (!io || io->guiType != "shutter_smart")
        return Result::NotApplicable;
    if (io->param("type") != "WOVoletSmart")
        return Result::NotImplemented;
    io->setParam("type", "WOVolet");
    if (!io->params().exists("time"))
        io->setParam("time", io->param("time_up"));
    // Once removed, the value is no longer held by this shutter, and a new conversion to smart
    // asks for a free one.
    io->params().remove("var_save");
    io->guiType = "shutter";
    return Result::Converted;
}

} // namespace IOConversions

#pragma once

#include <string>
#include <vector>

namespace Havrel {
class IOBase;
class Rule;
}

// Changing the kind of a switch (push button, triple click, long press) or of a
// shutter (normal, smart) in place: the IO keeps its identifier, its room and
// the rules that use it. Model only; the editor page asks the questions.
namespace IOConversions {

enum class SwitchKind { PushButton, TripleClick, LongPress };

enum class Result {
    NotApplicable,  // null IO or a GUI type the command does not take: nothing said
    NotImplemented, // a driver type without a counterpart: "Sorry, this is not implemented !"
    Converted,
};

// GUI type of the kind: "switch", "switch3", "switch_long".
std::string guiTypeOf(SwitchKind kind);
// Whether the command towards the kind takes an IO of that GUI type.
bool acceptsSwitch(const std::string &guiType, SwitchKind target);
// The driver type of the same family for the kind; empty when there is none.
std::string switchTypeFor(const std::string &type, SwitchKind target);
// Sets the new "type" and GUI type. oldGuiType gets the GUI type before.
Result convertSwitch(Havrel::IOBase *io, SwitchKind target, std::string *oldGuiType = nullptr);
// Whether the rules question follows a conversion from that GUI type.
bool rewritesRules(const std::string &oldGuiType, SwitchKind target);

struct RuleRewrite
{
    int changed = 0;      // values written
    int notConverted = 0; // values a push button cannot take, left as they were
};
// Rewrites the compared values of the conditions that list the switch among
// their inputs: towards a triple or long switch every value becomes "1";
// towards a push button "1" becomes "true" and any other value is counted.
RuleRewrite rewriteSwitchRules(const Havrel::IOBase *io, SwitchKind target,
                               const std::vector<Havrel::Rule *> &rules);
// The same over every rule of the project.
RuleRewrite rewriteSwitchRules(const Havrel::IOBase *io, SwitchKind target);

// "shutter"/"WOVolet" to "shutter_smart"/"WOVoletSmart": "time_up" and
// "time_down" from "time" when missing, a free "var_save" when missing.
Result convertToSmartShutter(Havrel::IOBase *io);
// Back: "time" from "time_up" when missing, "var_save" removed.
Result convertToStandardShutter(Havrel::IOBase *io);

} // namespace IOConversions

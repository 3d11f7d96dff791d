/*
 * Holds the values a rule form can offer for an IO, in one table for conditions and one for
 * actions, both keyed by the IO's GUI type. An entry consists of a label such as "set X", a
 * description marked for translation and a ready value such as "set 50". The public functions look
 * a type up and return a pointer into the table, or null for a type without a list. The tables are
 * built on first use and stay unchanged until the program ends, so the returned pointers and
 * references can be kept. The list for AV receivers stands apart and needs no key.
 */
#include "ruleforms/valuelists.h"

#include <QtGlobal>

#include <map>

namespace {
using List = std::vector<ValueEntry>;

// Copies the parts one after the other in the order given, which is the order of the resulting
// list. Duplicates are not removed, and the pointers must not be null.
List join(std::initializer_list<const List *> parts)
{
    List all;
    for (const List *part : parts)
        all.insert(all.end(), part->begin(), part->end());
    return all;
}

// The descriptions are marked with QT_TRANSLATE_NOOP, which leaves the plain English text in the
// table. Code that shows them has to translate them with the same context, "FormConditionStd"; the
// table itself is therefore unaffected by a language change.
const std::map<std::string, List> &conditionLists()
{
    // Defined ahead of the other lists because static locals are initialised in the order they are
    // reached, and both trueFalse and the table copy its entry. It must keep at least one element,
    // since they call front() on it.
    static const List anyEvent = {{"changed", QT_TRANSLATE_NOOP("FormConditionStd", "On any event"), "changed"}};
    static const List shutter = {
        {"open", QT_TRANSLATE_NOOP("FormConditionStd", "Shutter is open"), "open"},
        {"closed", QT_TRANSLATE_NOOP("FormConditionStd", "Shutter is closed"), "closed"},
        {"stop", QT_TRANSLATE_NOOP("FormConditionStd", "Shutter is stopped"), "stop"},
    };
    static const List audio = {
        {"onplay", QT_TRANSLATE_NOOP("FormConditionStd", "Event on play"), "onplay"},
        {"onpause", QT_TRANSLATE_NOOP("FormConditionStd", "Event on pause"), "onpause"},
        {"onstop", QT_TRANSLATE_NOOP("FormConditionStd", "Event on stop"), "onstop"},
        {"onsongchange", QT_TRANSLATE_NOOP("FormConditionStd", "Event on song change"), "onsongchange"},
        {"onplaylistchange", QT_TRANSLATE_NOOP("FormConditionStd", "Event on playlist change"), "onplaylistchange"},
        {"onvolumechange", QT_TRANSLATE_NOOP("FormConditionStd", "Event on volume change"), "onvolumechange"},
        {"onerror", QT_TRANSLATE_NOOP("FormConditionStd", "Event on error"), "onerror"},
    };
    static const List shutterAt = {{"50", QT_TRANSLATE_NOOP("FormConditionStd", "Shutter is at X%"), "50"}};
    // Inserts the same value as anyEvent, "changed", but describes it as a change of value.
    static const List valueChanged = {
        {"changed", QT_TRANSLATE_NOOP("FormConditionStd", "Event when value changes"), "changed"}};
    // Builds the three entries shared by the two-state types: "true", "false" and "changed". The
    // callers differ just in the descriptions of the first two. anyEvent needs no capture because
    // it is static.
    const auto trueFalse = [](const char *on, const char *off) {
        return List{{"true", on, "true"}, {"false", off, "false"}, anyEvent.front()};
    };
    // The keys must equal the GUI type strings exactly, including case. Lists end with the
    // "changed" entry where they have one; "switch3" and "switch_long" offer press counts or kinds
    // without it. For a timer, "true" is the finished event and "false" the start, whereas in the
    // action table "true" starts the timer. A new type needs an entry here, or its lookup returns
    // null.
    static const std::map<std::string, List> lists = {
        {"time", trueFalse(QT_TRANSLATE_NOOP("FormConditionStd", "Event when entering data/time"),
                           QT_TRANSLATE_NOOP("FormConditionStd", "Event when exiting date/time"))},
        {"timer", trueFalse(QT_TRANSLATE_NOOP("FormConditionStd", "Event on timer finished"),
                            QT_TRANSLATE_NOOP("FormConditionStd", "Event on timer start"))},
        {"light", trueFalse(QT_TRANSLATE_NOOP("FormConditionStd", "Output is active"),
                            QT_TRANSLATE_NOOP("FormConditionStd", "Output is inactive"))},
        {"switch", trueFalse(QT_TRANSLATE_NOOP("FormConditionStd", "Input is active"),
                             QT_TRANSLATE_NOOP("FormConditionStd", "Input is inactive"))},
        {"shutter", join({&shutter, &anyEvent})},
        {"switch3",
         {{"1", QT_TRANSLATE_NOOP("FormConditionStd", "Event on 1 press"), "1"},
          {"2", QT_TRANSLATE_NOOP("FormConditionStd", "Event on 2 presses"), "2"},
          {"3", QT_TRANSLATE_NOOP("FormConditionStd", "Event on 3 presses"), "3"}}},
        {"scenario",
         {{"true", QT_TRANSLATE_NOOP("FormConditionStd", "Scenario is executed"), "true"}, anyEvent.front()}},
        {"var_bool", trueFalse(QT_TRANSLATE_NOOP("FormConditionStd", "Variable is true"),
                               QT_TRANSLATE_NOOP("FormConditionStd", "Variable is false"))},
        {"light_rgb",
         {{"true", QT_TRANSLATE_NOOP("FormConditionStd", "Light is on"), "true"},
          {"false", QT_TRANSLATE_NOOP("FormConditionStd", "Light is off"), "false"},
          {"123", QT_TRANSLATE_NOOP("FormConditionStd", "Light is at XXXX color"), "123"},
          anyEvent.front()}},
        {"time_range", trueFalse(QT_TRANSLATE_NOOP("FormConditionStd", "Event entering time range"),
                                 QT_TRANSLATE_NOOP("FormConditionStd", "Event exiting time range"))},
        {"light_dimmer",
         {{"true", QT_TRANSLATE_NOOP("FormConditionStd", "Light is on"), "true"},
          {"false", QT_TRANSLATE_NOOP("FormConditionStd", "Light is off"), "false"},
          {"50", QT_TRANSLATE_NOOP("FormConditionStd", "Light is at X%"), "50"},
          anyEvent.front()}},
        {"shutter_smart",
         join({&shutter, &shutterAt, &anyEvent})},
        {"switch_long",
         {{"1", QT_TRANSLATE_NOOP("FormConditionStd", "Event on normal press"), "1"},
          {"2", QT_TRANSLATE_NOOP("FormConditionStd", "Event on long press"), "2"}}},
        {"temp",
         {{"20", QT_TRANSLATE_NOOP("FormConditionStd", "Event when temperature changes to a value"), "20"},
          {"changed", QT_TRANSLATE_NOOP("FormConditionStd", "Event when temperature changes"), "changed"}}},
        {"var_int", valueChanged},
        {"var_string", valueChanged},
        {"audio", audio},
        {"audio_player", audio},
    };
    return lists;
}

// Built like the condition table, but the descriptions use the translation context
// "FormActionStd". The two tables do not have the same keys: "camera" occurs just here, while
// "temp" and "switch" occur just among the conditions. A type found in one table may therefore be
// null in the other.
const std::map<std::string, List> &actionLists()
{
    // Common start of the three light lists. An entry added here appears for plain, dimmable and
    // RGB lights alike.
    static const List lightBase = {
        {"true", QT_TRANSLATE_NOOP("FormActionStd", "Switch light on"), "true"},
        {"false", QT_TRANSLATE_NOOP("FormActionStd", "Switch light off"), "false"},
        {"toggle", QT_TRANSLATE_NOOP("FormActionStd", "Toggle light status"), "toggle"},
    };
    // The capitals in the label stand for numbers, and the value supplies one for each: "impulse W
    // X Y Z" inserts "impulse 500 200 500 200". The RGB list leaves these entries out.
    static const List impulses = {
        {"impulse X", QT_TRANSLATE_NOOP("FormActionStd", "Switch light on for X ms"), "impulse 500"},
        {"impulse W X Y Z", QT_TRANSLATE_NOOP("FormActionStd", "Blink the light following a pattern"),
         "impulse 500 200 500 200"},
    };
    static const List dimmer = {
        {"set X", QT_TRANSLATE_NOOP("FormActionStd", "Set light dimming to X percent"), "set 50"},
        {"set off X", QT_TRANSLATE_NOOP("FormActionStd", "Set light dimming without switching on"), "set off 50"},
        {"up X", QT_TRANSLATE_NOOP("FormActionStd", "Dim light of X percent"), "up 2"},
        {"down X", QT_TRANSLATE_NOOP("FormActionStd", "Brighten light of X percent"), "down 2"},
        {"hold press", QT_TRANSLATE_NOOP("FormActionStd", "Change brightness on hold"), "hold press"},
        {"hold stop", QT_TRANSLATE_NOOP("FormActionStd", "Stop changing brigthness on hold"), "hold stop"},
    };
    // One "set" for the whole color, then up, down and set for each of red, green and blue, ten
    // entries in all. Joined to lightBase they give "light_rgb" 13 entries.
    static const List rgb = {
        {"set X", QT_TRANSLATE_NOOP("FormActionStd", "Set color to X"), "set 0"},
        {"up_red X", QT_TRANSLATE_NOOP("FormActionStd", "Increase red by X percent"), "up_red 1"},
        {"down_red X", QT_TRANSLATE_NOOP("FormActionStd", "Decrease red by X percent"), "down_red 1"},
        {"set_red X", QT_TRANSLATE_NOOP("FormActionStd", "Set red to X percent"), "set_red 1"},
        {"up_green X", QT_TRANSLATE_NOOP("FormActionStd", "Increase green by X percent"), "up_green 1"},
        {"down_green X", QT_TRANSLATE_NOOP("FormActionStd", "Decrease green by X percent"), "down_green 1"},
        {"set_green X", QT_TRANSLATE_NOOP("FormActionStd", "Set green to X percent"), "set_green 1"},
        {"up_blue X", QT_TRANSLATE_NOOP("FormActionStd", "Increase blue by X percent"), "up_blue 1"},
        {"down_blue X", QT_TRANSLATE_NOOP("FormActionStd", "Decrease blue by X percent"), "down_blue 1"},
        {"set_blue X", QT_TRANSLATE_NOOP("FormActionStd", "Set blue to X percent"), "set_blue 1"},
    };
    // Serves "shutter" as it is and forms the first part of "shutter_smart", so a change here
    // affects both types.
    static const List shutter = {
        {"up", QT_TRANSLATE_NOOP("FormActionStd", "Open shutter"), "up"},
        {"down", QT_TRANSLATE_NOOP("FormActionStd", "Close shutter"), "down"},
        {"stop", QT_TRANSLATE_NOOP("FormActionStd", "Stop the shutter"), "stop"},
        {"toggle", QT_TRANSLATE_NOOP("FormActionStd", "Toggle shutter state"), "toggle"},
        {"impulse up X", QT_TRANSLATE_NOOP("FormActionStd", "Open shutter for X ms"), "impulse up 200"},
        {"impulse down X", QT_TRANSLATE_NOOP("FormActionStd", "Close shutter for X ms"), "impulse down 200"},
    };
    // These come on top of the plain shutter entries, giving "shutter_smart" 6 + 4 = 10. Plain
    // "up" and "up X" are separate entries there: the first inserts "up", the second "up 2".
    static const List smartShutter = {
        {"set X", QT_TRANSLATE_NOOP("FormActionStd", "Set shutter position to X percent"), "set 50"},
        {"up X", QT_TRANSLATE_NOOP("FormActionStd", "Open shutter for X percent"), "up 2"},
        {"down X", QT_TRANSLATE_NOOP("FormActionStd", "Close shutter for X percent"), "down 2"},
        {"calibrate", QT_TRANSLATE_NOOP("FormActionStd", "Start shutter calibration"), "calibrate"},
    };
    // The joined lists are copies made once, when the map is first built. "light_dimmer", for
    // example, gets 3 + 2 + 6 = 11 entries, with the on, off and toggle entries first. For a timer
    // the label can differ from the value: "start / true" inserts "true", and "h:m:s:ms" inserts
    // "0:0:0:200", a duration of 200 ms.
    static const std::map<std::string, List> lists = {
        {"light", join({&lightBase, &impulses})},
        {"light_dimmer", join({&lightBase, &impulses, &dimmer})},
        {"light_rgb", join({&lightBase, &rgb})},
        {"shutter", shutter},
        {"shutter_smart", join({&shutter, &smartShutter})},
        {"timer",
         {{"start / true", QT_TRANSLATE_NOOP("FormActionStd", "Start timer"), "true"},
          {"stop / false", QT_TRANSLATE_NOOP("FormActionStd", "Stop timer"), "false"},
          {"h:m:s:ms", QT_TRANSLATE_NOOP("FormActionStd", "Change timer duration"), "0:0:0:200"}}},
        {"scenario",
         {{"true", QT_TRANSLATE_NOOP("FormActionStd", "Start scenario"), "true"},
          {"false", QT_TRANSLATE_NOOP("FormActionStd", "Stop scenario (if possible)"), "false"}}},
        {"var_bool",
         {{"true", QT_TRANSLATE_NOOP("FormActionStd", "Set state to true"), "true"},
          {"false", QT_TRANSLATE_NOOP("FormActionStd", "Set state to false"), "false"},
          {"toggle", QT_TRANSLATE_NOOP("FormActionStd", "Toggle state"), "toggle"}}},
        {"audio",
         {{"play", QT_TRANSLATE_NOOP("FormActionStd", "Play"), "play"},
          {"pause", QT_TRANSLATE_NOOP("FormActionStd", "Pause"), "pause"},
          {"stop", QT_TRANSLATE_NOOP("FormActionStd", "Stop"), "stop"},
          {"next", QT_TRANSLATE_NOOP("FormActionStd", "Next song"), "next"},
          {"previous", QT_TRANSLATE_NOOP("FormActionStd", "Previous song"), "previous"},
          {"volume set X", QT_TRANSLATE_NOOP("FormActionStd", "Set volume to X percent"), "volume set 10"},
          {"volume up X", QT_TRANSLATE_NOOP("FormActionStd", "Increase volume by X percent"), "volume up 1"},
          {"volumle down X", QT_TRANSLATE_NOOP("FormActionStd", "Decrease volume by X percent"), "volume down 1"},
          {"power on", QT_TRANSLATE_NOOP("FormActionStd", "Power on"), "power on"},
          {"power off", QT_TRANSLATE_NOOP("FormActionStd", "Power off"), "power off"},
          {"sleep X", QT_TRANSLATE_NOOP("FormActionStd", "Power of in X sec. (sleep mode)"), "sleep 60"},
          {"sync ID", QT_TRANSLATE_NOOP("FormActionStd", "Syncronize with another player"),
           "sync 00:11:22:33:44:55"},
          {"unsync ID", QT_TRANSLATE_NOOP("FormActionStd", "Remove sync with another player"),
           "unsync 00:11:22:33:44:55"},
          {"play ID", QT_TRANSLATE_NOOP("FormActionStd", "Play something in the database"), "play 0"},
          {"add ID", QT_TRANSLATE_NOOP("FormActionStd", "Add something from the database to the playlist"),
           "add 0"}}},
        {"camera",
         {{"recall X", QT_TRANSLATE_NOOP("FormActionStd", "Recall position position X"), "recall 0"},
          {"save X", QT_TRANSLATE_NOOP("FormActionStd", "Save position X"), "save 0"},
          {"move up", QT_TRANSLATE_NOOP("FormActionStd", "Move up"), "move up"},
          {"move down", QT_TRANSLATE_NOOP("FormActionStd", "Move down"), "move down"},
          {"move left", QT_TRANSLATE_NOOP("FormActionStd", "Move left"), "move left"},
          {"move right", QT_TRANSLATE_NOOP("FormActionStd", "Move right"), "move right"},
          {"move home", QT_TRANSLATE_NOOP("FormActionStd", "Move to default position"), "move home"}}},
    };
    return lists;
}

// Searches without inserting, so an unknown type leaves the table as it was. The pointer refers to
// the list inside the static map, not to a copy, and the caller must not delete it.
const List *find(const std::map<std::string, List> &lists, const std::string &guiType)
{
    const auto found = lists.find(guiType);
    return found == lists.end() ? nullptr : &found->second;
}
} // namespace

// Callers have to check for null before going through the entries. A list that is found has at
// least one entry, so no separate test for an empty list is needed.
const std::vector<ValueEntry> *conditionValueList(const std::string &guiType)
{
    return find(conditionLists(), guiType);
}

// Same contract as conditionValueList(), answered from the action table.
const std::vector<ValueEntry> *actionValueList(const std::string &guiType)
{
    return find(actionLists(), guiType);
}

// Returns a reference because there is one fixed list and no lookup that could fail. It is not
// reachable through actionValueList(), so a caller has to decide by itself when an output is a
// receiver.
const std::vector<ValueEntry> &avReceiverValueList()
{
    // The value of "custom CMD" ends in a space on purpose for what follows: the command is typed
    // straight after it, as in "custom " plus "MUTE" giving "custom MUTE". Trimming the value
    // would join the two words.
    static const List list = {
        {"volume X", QT_TRANSLATE_NOOP("FormActionStd", "Set volume to X percent"), "volume 10"},
        {"power on", QT_TRANSLATE_NOOP("FormActionStd", "Switch on the receiver"), "power on"},
        {"power off", QT_TRANSLATE_NOOP("FormActionStd", "Switch off the receiver"), "power off"},
        {"source X", QT_TRANSLATE_NOOP("FormActionStd", "Change input source"), "source 0"},
        {"custom CMD", QT_TRANSLATE_NOOP("FormActionStd", "Send directly a custom command to the receiver"),
         "custom "},
    };
    return list;
}

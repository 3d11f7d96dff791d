#pragma once

#include <string>
#include <vector>

#include "model/params.h"

namespace Havrel {

class IOBase;

// A condition of a rule; points at IOs without owning them.
class Condition
{
public:
    enum Type : int { Standard = 1, Start = 2, Script = 3, Output = 4 };

    explicit Condition(int type);

    void addInput(IOBase *io);
    // An index below 1 means the first; the index must lie in the list.
    void removeInputAt(int index);
    void removeScriptInputAt(int index);
    // Takes every occurrence of the IO out of scriptInputs only.
    void removeIO(IOBase *io);
    Condition *clone() const;

    int type;
    bool trigger = true;
    std::vector<IOBase *> inputs;   // standard: inputs compared
    Params values;                  // standard: input id -> value
    Params operators;               // standard: input id -> "==", "!=", "SUP", "SUP=", "INF", "INF="
    Params valueVars;               // standard: input id -> id of an IO whose value is compared
    std::string script;             // script: Lua text
    std::vector<IOBase *> scriptInputs; // script: trigger inputs
    IOBase *output = nullptr;       // output condition: IO compared
    std::string outputValue;
    std::string outputValueVar;
    std::string outputOperator;
};

// An action of a rule; points at IOs without owning them.
class Action
{
public:
    enum Type : int { Standard = 1, Mail = 2, Script = 3, Touchscreen = 4, Push = 5 };

    explicit Action(int type);

    void addOutput(IOBase *io);
    // An index below 1 means the first; the index must lie in the list.
    void removeOutputAt(int index);
    Action *clone() const;

    int type;
    std::vector<IOBase *> outputs;  // standard: outputs commanded
    Params values;                  // standard: output id -> value sent
    Params valueVars;               // standard: output id -> id of an IO whose value is sent
    std::string mailSender;
    std::string mailRecipients;
    std::string mailSubject;
    std::string attachment;         // mail, push: camera id; empty for none
    std::string message;            // mail body, push text
    std::string script;             // script: Lua text
    std::string touchscreenAction;  // "view_camera" shows a camera
    std::string touchscreenCamera;  // camera id for "view_camera"
};

// One automation rule; owns its conditions and actions.
class Rule
{
public:
    explicit Rule(const Params &params);
    explicit Rule(Params &&params);
    virtual ~Rule();

    Rule(const Rule &) = delete;
    Rule &operator=(const Rule &) = delete;

    void addCondition(Condition *condition);
    void addAction(Action *action);
    // Take the entry out without destroying it; the caller owns it afterwards.
    // An index below 1 means the first; the index must lie in the list.
    Condition *removeCondition(int index);
    Action *removeAction(int index);
    void moveConditionUp(int index);
    void moveConditionDown(int index);
    void moveActionUp(int index);
    void moveActionDown(int index);

    // In a condition's inputs, a condition's output or an action's outputs.
    // Script trigger inputs and identifiers in texts do not count.
    bool usesIO(const IOBase *io) const;
    bool refersToIO(const IOBase *io) const { return usesIO(io); }
    // Whether a script condition lists the IO as a trigger input.
    bool hasScriptInput(const IOBase *io) const;

    // New rule named "<name> (copy)" with cloned conditions and actions; not in any list.
    Rule *clone() const;
    // Readable description on the standard output, for debugging.
    void dump() const;

    std::vector<Condition *> conditions;
    std::vector<Action *> actions;
    Params params;
};

} // namespace Havrel

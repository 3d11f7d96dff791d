#pragma once

#include <set>
#include <string>
#include <vector>

namespace Havrel {

class IOBase;
class Rule;

// The project's rules, owned, in file and creation order. Process-wide.
class RuleList
{
public:
    static RuleList *instance();

    int count() const { return static_cast<int>(rules.size()); }
    // The index must lie in 0..count-1; null outside.
    Rule *get(int index) const;
    void add(Rule *rule);
    // Takes every occurrence out and destroys the rule, also when it was not listed.
    void remove(Rule *rule);
    void clear();
    int indexOf(const Rule *rule) const;

    // First rule whose "name" and "type" equal the texts.
    Rule *findRule(const std::string &type, const std::string &name) const;
    // First rule that uses the IO or lists it as a script trigger input.
    Rule *firstRuleUsing(const IOBase *io) const;
    // Run before an IO is destroyed: takes it out of script triggers, destroys the
    // rules that use it, reserves its identifiers still named in texts of the others.
    void removeRulesUsing(IOBase *io);
    // The same for several IOs, with the result of removing them one after the
    // other in list order (used when a room is destroyed), in one walk.
    void removeRulesUsing(const std::vector<IOBase *> &ios);

    std::vector<Rule *> rules;

    RuleList() = default;
    ~RuleList();
    RuleList(const RuleList &) = delete;
    RuleList &operator=(const RuleList &) = delete;
};

// Identifiers of the set that the rule names as a variable value (conditions'
// valueVars values and outputValueVar, actions' valueVars values); sorted, once each.
std::vector<std::string> ruleConditionIds(const Rule *rule, const std::set<std::string> &ids);
// Identifiers of the set that the rule names as a mail or push attachment or as the
// camera of a "view_camera" touchscreen action; sorted, once each.
std::vector<std::string> ruleActionIds(const Rule *rule, const std::set<std::string> &ids);

} // namespace Havrel

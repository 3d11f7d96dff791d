#include "model/rulelist.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "model/idregistry.h"
#include "model/iobase.h"
#include "model/rule.h"

namespace Havrel {

RuleList *RuleList::instance()
{
    static RuleList list;
    return &list;
}

RuleList::~RuleList()
{
    clear();
}

Rule *RuleList::get(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return rules[index];
}

void RuleList::add(Rule *rule)
{
    rules.push_back(rule);
}

void RuleList::remove(Rule *rule)
{
    rules.erase(std::remove(rules.begin(), rules.end(), rule), rules.end());
    delete rule;
}

void RuleList::clear()
{
    // Emptied first so nothing reached from a destructor sees a dying rule.
    std::vector<Rule *> old;
    old.swap(rules);
    for (Rule *rule : old)
        delete rule;
}

int RuleList::indexOf(const Rule *rule) const
{
    const auto it = std::find(rules.begin(), rules.end(), rule);
    return it == rules.end() ? -1 : static_cast<int>(it - rules.begin());
}

Rule *RuleList::findRule(const std::string &type, const std::string &name) const
{
    const std::uint32_t nameHash = Params::hashText(name);
    const std::uint32_t typeHash = Params::hashText(type);
    for (Rule *rule : rules) {
        // An absent attribute reads as the empty text.
        const Params &p = rule->params;
        const bool nameMatches = p.hotValue(Params::HotName) ? p.hotEquals(Params::HotName, name, nameHash) : name.empty();
        if (!nameMatches)
            continue;
        const bool typeMatches = p.hotValue(Params::HotType) ? p.hotEquals(Params::HotType, type, typeHash) : type.empty();
        if (typeMatches)
            return rule;
    }
    return nullptr;
}

Rule *RuleList::firstRuleUsing(const IOBase *io) const
{
    if (!io)
        return nullptr;
    for (Rule *rule : rules) {
        if (rule->usesIO(io) || rule->hasScriptInput(io))
            return rule;
    }
    return nullptr;
}

namespace {

// Calls f on every identifier the rule names in a text: condition valueVars
// values and outputValueVar, action valueVars values (variable values), and
// mail/push attachments and "view_camera" cameras (action texts).
template <typename F>
void forEachVariableId(const Rule *rule, F &&f)
{
    for (const Condition *c : rule->conditions) {
        for (const auto &entry : c->valueVars)
            f(entry.second);
        f(c->outputValueVar);
    }
    for (const Action *a : rule->actions) {
        for (const auto &entry : a->valueVars)
            f(entry.second);
    }
}

template <typename F>
void forEachActionTextId(const Rule *rule, F &&f)
{
    for (const Action *a : rule->actions) {
        if (a->type == Action::Mail || a->type == Action::Push)
            f(a->attachment);
        else if (a->type == Action::Touchscreen && a->touchscreenAction == "view_camera")
            f(a->touchscreenCamera);
    }
}

} // namespace

void RuleList::removeRulesUsing(IOBase *io)
{
    if (io)
        removeRulesUsing(std::vector<IOBase *>{io});
}

void RuleList::removeRulesUsing(const std::vector<IOBase *> &ioList)
{
    // Gives the result of removing the rules of each IO in turn (script
    // conditions lose the IO as a trigger; rules that use it are destroyed; the
    // IO's "id", "iid" and "oid" that the remaining rules still name in a text are
    // reserved), in one walk over the rules:
    // - k(rule) = position of the first IO of the list that the rule uses; the
    //   rule goes at step k, so it is destroyed when k exists;
    // - a text t of a rule is reserved when t is an identifier of an IO at a
    //   position below k(rule), i.e. one whose step ran while the rule remained.
    constexpr int kNone = std::numeric_limits<int>::max();

    // Each IO once, at its first position.
    std::vector<IOBase *> order;
    std::unordered_map<const IOBase *, int> position;
    const bool useMap = ioList.size() > 8;
    if (useMap)
        position.reserve(ioList.size() * 2);
    for (IOBase *io : ioList) {
        if (!io)
            continue;
        if (useMap) {
            if (position.emplace(io, static_cast<int>(order.size())).second)
                order.push_back(io);
        } else if (std::find(order.begin(), order.end(), io) == order.end()) {
            order.push_back(io);
        }
    }
    if (order.empty())
        return;
    auto positionOf = [&](const IOBase *io) -> int {
        if (useMap) {
            const auto it = position.find(io);
            return it == position.end() ? kNone : it->second;
        }
        for (int j = 0; j < static_cast<int>(order.size()); ++j) {
            if (order[j] == io)
                return j;
        }
        return kNone;
    };

    // Identifier text -> first position of an IO that carries it.
    std::unordered_map<std::string, int> firstWithId;
    for (int j = 0; j < static_cast<int>(order.size()); ++j) {
        for (Params::HotKey key : {Params::HotId, Params::HotIid, Params::HotOid}) {
            const std::string *id = order[j]->params().hotValue(key);
            if (id && !id->empty())
                firstWithId.emplace(*id, j);
        }
    }

    IdRegistry *registry = IdRegistry::instance();
    std::vector<std::pair<int, Rule *>> doomed; // (k, rule), in list order
    std::size_t keptCount = 0;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        Rule *rule = rules[i];
        int k = kNone;
        for (Condition *condition : rule->conditions) {
            if (!condition->scriptInputs.empty()) {
                auto &triggers = condition->scriptInputs;
                triggers.erase(std::remove_if(triggers.begin(), triggers.end(),
                                              [&](IOBase *t) { return positionOf(t) != kNone; }),
                               triggers.end());
            }
            for (const IOBase *in : condition->inputs)
                k = std::min(k, positionOf(in));
            if (condition->output)
                k = std::min(k, positionOf(condition->output));
        }
        for (const Action *action : rule->actions) {
            for (const IOBase *out : action->outputs)
                k = std::min(k, positionOf(out));
        }

        if (!firstWithId.empty()) {
            auto check = [&](const std::string &text) {
                if (text.empty())
                    return;
                const auto it = firstWithId.find(text);
                if (it != firstWithId.end() && it->second < k)
                    registry->add(text);
            };
            forEachVariableId(rule, check);
            forEachActionTextId(rule, check);
        }

        if (k == kNone) {
            rules[keptCount++] = rule;
        } else {
            bool listed = false;
            for (const auto &entry : doomed)
                listed = listed || entry.second == rule;
            if (!listed)
                doomed.emplace_back(k, rule);
        }
    }
    rules.resize(keptCount);

    // Destroyed in the order the IO-by-IO removal would destroy them.
    std::stable_sort(doomed.begin(), doomed.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &entry : doomed)
        delete entry.second;
}

std::vector<std::string> ruleConditionIds(const Rule *rule, const std::set<std::string> &ids)
{
    std::set<std::string> found;
    if (rule) {
        forEachVariableId(rule, [&](const std::string &text) {
            if (ids.count(text))
                found.insert(text);
        });
    }
    return std::vector<std::string>(found.begin(), found.end());
}

std::vector<std::string> ruleActionIds(const Rule *rule, const std::set<std::string> &ids)
{
    std::set<std::string> found;
    if (rule) {
        forEachActionTextId(rule, [&](const std::string &text) {
            if (ids.count(text))
                found.insert(text);
        });
    }
    return std::vector<std::string>(found.begin(), found.end());
}

} // namespace Havrel

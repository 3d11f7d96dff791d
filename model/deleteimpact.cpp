/*
 * Works out what else is affected when a group of IOs is deleted. ofIO and ofRoom only choose the
 * starting IOs; collect widens them by their members into one set, gathers their identifiers,
 * sorts the rules against both and last checks the links of the devices that stay. The set has to
 * be complete before the first rule is tested, since every later step asks it whether an IO is
 * going.
 */
#include "model/deleteimpact.h"

#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "model/rule.h"
#include "model/rulelist.h"

#include <algorithm>
#include <set>
#include <unordered_set>

namespace {

using IOSet = std::unordered_set<const Havrel::IOBase *>;

// Same uses as Rule::refersToIO, tested against the whole set in one walk.
bool ruleUsesAny(const Havrel::Rule *rule, const IOSet &going)
{
    // scriptInputs is left out here: a rule that meets a deleted IO only through a script is kept,
    // and ruleIsSilenced judges it instead.
    for (const Havrel::Condition *condition : rule->conditions) {
        if (!condition)
            continue;
        for (const Havrel::IOBase *io : condition->inputs) {
            if (going.count(io))
                return true;
        }
        if (condition->output && going.count(condition->output))
            return true;
    }
    for (const Havrel::Action *action : rule->actions) {
        if (!action)
            continue;
        for (const Havrel::IOBase *io : action->outputs) {
            if (going.count(io))
                return true;
        }
    }
    return false;
}

// True when the deletion leaves the rule no trigger while a script loses one.
bool ruleIsSilenced(const Havrel::Rule *rule, const IOSet &going)
{
    // Records that a script loses an input. A single surviving trigger overrules it, which is why
    // the branches below return false at once.
    bool hit = false;
    for (const Havrel::Condition *condition : rule->conditions) {
        if (!condition)
            continue;
        if (condition->trigger) {
            switch (condition->type) {
            case Havrel::Condition::Start:
                return false;
            case Havrel::Condition::Script: {
                // Without this test all_of would be true for the empty list, and a script with no
                // inputs would count as one that lost them all.
                if (condition->scriptInputs.empty())
                    break;
                const bool allGoing = std::all_of(condition->scriptInputs.begin(), condition->scriptInputs.end(),
                                                  [&going](const Havrel::IOBase *io) { return going.count(io) > 0; });
                // One remaining input keeps the script triggering: with inputs A and B, deleting A
                // returns false, deleting both sets hit and the search goes on.
                if (!allGoing)
                    return false;
                hit = true;
                break;
            }
            case Havrel::Condition::Standard:
            case Havrel::Condition::Output:
                // No look at the set is needed: collect calls this only after ruleUsesAny returned
                // false, so any input or output found here survives.
                if (!condition->inputs.empty() || condition->output)
                    return false;
                break;
            default:
                break;
            }
        } else if (condition->type == Havrel::Condition::Script) {
            // A script that is not a trigger counts as hit from its first lost input, but the rule
            // is reported only if no other condition still triggers it.
            for (const Havrel::IOBase *io : condition->scriptInputs) {
                if (going.count(io)) {
                    hit = true;
                    break;
                }
            }
        }
    }
    // Still false for a rule that had no trigger to begin with and whose scripts lose nothing; the
    // deletion does not change it.
    return hit;
}

} // namespace

DeleteImpact DeleteImpact::collect(const std::vector<Havrel::IOBase *> &given)
{
    DeleteImpact impact;
    IOSet going;
    for (Havrel::IOBase *io : given) {
        for (Havrel::IOBase *entry : Havrel::ioWithMembers(io)) {
            // insert reports true only for the first sighting, so the vector keeps the order found
            // without repeats: given A with member B and then B itself, the result is A, B.
            if (entry && going.insert(entry).second)
                impact.ios.push_back(entry);
        }
    }

    // Two sets because the references differ: rules are searched for id, iid and oid, device links
    // only for id. Empty values are kept out, or a link with an empty io would match an IO that
    // has no id.
    std::set<std::string> identifiers;
    std::set<std::string> ownIds;
    for (const Havrel::IOBase *io : impact.ios) {
        for (const char *key : {"id", "iid", "oid"}) {
            const std::string value = io->param(key);
            if (!value.empty())
                identifiers.insert(value);
        }
        const std::string id = io->param("id");
        if (!id.empty())
            ownIds.insert(id);
    }

    Havrel::RuleList *rules = Havrel::RuleList::instance();
    for (int index = 0; index < rules->count(); ++index) {
        Havrel::Rule *rule = rules->get(index);
        if (!rule)
            continue;
        if (ruleUsesAny(rule, going)) {
            impact.deletedRules.push_back(rule);
            // A rule that goes away is not also listed as silenced or as naming lost identifiers.
            continue;
        }
        // No continue here: a silenced rule stays in the model, so it can appear among the
        // dangling identifiers too.
        if (ruleIsSilenced(rule, going))
            impact.silencedRules.push_back(rule);
        if (identifiers.empty())
            continue;
        for (const std::string &id : Havrel::ruleConditionIds(rule, identifiers))
            impact.danglingIds.push_back(IdRef{rule, id, false});
        for (const std::string &id : Havrel::ruleActionIds(rule, identifiers))
            impact.danglingIds.push_back(IdRef{rule, id, true});
    }

    if (!ownIds.empty()) {
        for (const Havrel::Room *room : Havrel::RoomList::instance()->rooms) {
            if (!room)
                continue;
            for (Havrel::Device *device : room->devices()) {
                // Links of a device that is itself deleted vanish with it and break nothing.
                if (going.count(device))
                    continue;
                for (const Havrel::DeviceLink &link : device->links) {
                    // The two targets are tested apart, so one link can yield two entries with the
                    // same role.
                    if (ownIds.count(link.io))
                        impact.brokenLinks.push_back(LinkRef{device, link.role, link.io});
                    if (!link.commandIo.empty() && ownIds.count(link.commandIo))
                        impact.brokenLinks.push_back(LinkRef{device, link.role, link.commandIo});
                }
            }
        }
    }
    return impact;
}

DeleteImpact DeleteImpact::ofIO(Havrel::IOBase *io)
{
    if (!io)
        return DeleteImpact();
    // collect expands the members again; its set drops the repeats.
    return collect(Havrel::ioWithMembers(io));
}

DeleteImpact DeleteImpact::ofRoom(const Havrel::Room *room)
{
    if (!room)
        return DeleteImpact();
    // collectIOs takes a kind-3 IO once: inputs first, then the other outputs.
    return collect(room->collectIOs());
}

bool DeleteImpact::contains(const Havrel::IOBase *io) const
{
    return std::find(ios.begin(), ios.end(), io) != ios.end();
}

#pragma once

#include <string>
#include <vector>

namespace Havrel {
class Device;
class IOBase;
class Room;
class Rule;
}

// What deleting some IOs takes with it and what it leaves pointing at nothing,
// computed from the model without changing it. Holds pointers it does not own;
// valid until the model changes.
struct DeleteImpact
{
    struct IdRef
    {
        Havrel::Rule *rule = nullptr;
        std::string id;
        bool camera = false; // named as a camera, not as a variable value
    };

    struct LinkRef
    {
        Havrel::Device *device = nullptr;
        std::string role;
        std::string id;
    };

    std::vector<Havrel::IOBase *> ios;          // each given IO, then its device members, once each
    std::vector<Havrel::Rule *> deletedRules;   // rules deleted with the IOs
    std::vector<Havrel::Rule *> silencedRules;  // rules left without any trigger
    std::vector<IdRef> danglingIds;             // identifiers that remaining rules still name
    std::vector<LinkRef> brokenLinks;           // links of remaining devices to deleted IOs

    static DeleteImpact collect(const std::vector<Havrel::IOBase *> &ios);
    static DeleteImpact ofIO(Havrel::IOBase *io);
    static DeleteImpact ofRoom(const Havrel::Room *room);

    bool contains(const Havrel::IOBase *io) const;
    // Nothing besides the IOs themselves is touched.
    bool isHarmless() const
    {
        return deletedRules.empty() && silencedRules.empty() && danglingIds.empty() && brokenLinks.empty();
    }
};

/*
 * Keeps the project's rooms in one ordered list and answers questions about their IOs by walking
 * it, so a lookup gives the first match in room order. Deletion runs as a cascade: a device's
 * members go first, then the rules that use the IO, then the IO itself, which its room destroys.
 * Removing an IO or a room first drops the identifier cache, and the rule list must exist for as
 * long as rooms are torn down.
 */
#include "model/roomlist.h"

#include <algorithm>

#include "model/idregistry.h"
#include "model/iobase.h"
#include "model/room.h"
#include "model/rulelist.h"

namespace Havrel {

namespace {

// Whether the IO answers to the identifier under its "id" or its other key
// ("iid" for inputs, "oid" for outputs). Runs per IO per lookup: no copies, and
// a hash held in the IO is compared before any text.
inline bool answersTo(const IOBase *io, const std::string &id, std::uint32_t hash, Params::HotKey otherKey)
{
    const Params &p = io->params();
    return p.hotEquals(Params::HotId, id, hash) || p.hotEquals(otherKey, id, hash);
}

} // namespace

RoomList *RoomList::instance()
{
    // The rule list first, so it is destroyed after the room list, whose
    // teardown removes rules.
    RuleList::instance();
    // Function-local statics are destroyed in reverse order of construction, so the call above has
    // to come before this line.
    static RoomList list;
    return &list;
}

RoomList::~RoomList()
{
    clear();
}

Room *RoomList::getRoom(int index) const
{
    if (index < 0 || index >= roomCount())
        return nullptr;
    return rooms[index];
}

// The list owns the room from here on, so a room may be added only once: clear() deletes one room
// per entry.
void RoomList::addRoom(Room *room)
{
    rooms.push_back(room);
}

bool RoomList::containsRoom(const Room *room) const
{
    return std::find(rooms.begin(), rooms.end(), room) != rooms.end();
}

Room *RoomList::findRoom(const std::string &name, const std::string &type) const
{
    for (Room *room : rooms) {
        if (room->name == name && room->type == type)
            return room;
    }
    return nullptr;
}

int RoomList::roomIndexOf(const IOBase *io) const
{
    for (int i = 0; i < roomCount(); ++i) {
        if (rooms[i]->hasInput(io) || rooms[i]->hasOutput(io))
            return i;
    }
    return -1;
}

Room *RoomList::roomOfInput(const IOBase *io) const
{
    for (Room *room : rooms) {
        if (room->hasInput(io))
            return room;
    }
    return nullptr;
}

Room *RoomList::roomOfOutput(const IOBase *io) const
{
    for (Room *room : rooms) {
        if (room->hasOutput(io))
            return room;
    }
    return nullptr;
}

IOBase *RoomList::findInput(const std::string &id) const
{
    if (id.empty())
        return nullptr;
    const std::uint32_t hash = Params::hashText(id);
    for (const Room *room : rooms) {
        for (IOBase *io : room->inputs) {
            if (answersTo(io, id, hash, Params::HotIid))
                return io;
        }
    }
    return nullptr;
}

IOBase *RoomList::findOutput(const std::string &id) const
{
    if (id.empty())
        return nullptr;
    const std::uint32_t hash = Params::hashText(id);
    for (const Room *room : rooms) {
        for (IOBase *io : room->outputs) {
            if (answersTo(io, id, hash, Params::HotOid))
                return io;
        }
    }
    return nullptr;
}

Device *RoomList::findDevice(const std::string &id) const
{
    if (id.empty())
        return nullptr;
    const std::uint32_t hash = Params::hashText(id);
    // Same order as Room::devices: inputs first, then outputs.
    for (const Room *room : rooms) {
        for (const std::vector<IOBase *> *list : {&room->inputs, &room->outputs}) {
            for (IOBase *io : *list) {
                if (!io->params().hotEquals(Params::HotId, id, hash))
                    continue;
                // An IO with the right identifier that is not a device does not end the search; a
                // later device with the same identifier can still be found.
                if (Device *device = io->asDevice())
                    return device;
            }
        }
    }
    return nullptr;
}

IOBase *RoomList::findHeatingIO(const std::string &heatingId, int wantedKind) const
{
    const char *wanted = nullptr;
    switch (wantedKind) {
    case 0: wanted = "time_range"; break;
    case 1: wanted = "var_int"; break;
    case 2: wanted = "var_bool"; break;
    default: return nullptr;
    }
    for (const Room *room : rooms) {
        for (IOBase *io : room->inputs) {
            if (io->params().getRef("chauffage_id") == heatingId && io->guiType == wanted)
                return io;
        }
    }
    return nullptr;
}

// An IO that stands in both lists of its room is counted here and again by outputCount(), so the
// two sums can exceed the number of IOs.
int RoomList::inputCount() const
{
    std::size_t n = 0;
    for (const Room *room : rooms)
        n += room->inputs.size();
    return static_cast<int>(n);
}

int RoomList::outputCount() const
{
    std::size_t n = 0;
    for (const Room *room : rooms)
        n += room->outputs.size();
    return static_cast<int>(n);
}

// Treats the inputs of all rooms as one sequence, in room order. With rooms of 2 and 3 inputs,
// index 3 is past the first room, becomes 3 - 2 = 1 and gives the second room's inputs[1]; index 5
// runs out and gives null.
IOBase *RoomList::inputAt(int index) const
{
    if (index < 0)
        return nullptr;
    std::size_t i = static_cast<std::size_t>(index);
    for (const Room *room : rooms) {
        if (i < room->inputs.size())
            return room->inputs[i];
        i -= room->inputs.size();
    }
    return nullptr;
}

IOBase *RoomList::outputAt(int index) const
{
    if (index < 0)
        return nullptr;
    std::size_t i = static_cast<std::size_t>(index);
    for (const Room *room : rooms) {
        if (i < room->outputs.size())
            return room->outputs[i];
        i -= room->outputs.size();
    }
    return nullptr;
}

bool RoomList::hasDevices() const
{
    for (const Room *room : rooms) {
        for (const std::vector<IOBase *> *list : {&room->inputs, &room->outputs}) {
            for (const IOBase *io : *list) {
                if (io->isDevice())
                    return true;
            }
        }
    }
    return false;
}

bool RoomList::removeInput(IOBase *io, bool deleteIO)
{
    forgetIdCache();
    for (Room *room : rooms) {
        const auto it = std::find(room->inputs.begin(), room->inputs.end(), io);
        if (it != room->inputs.end()) {
            room->removeInputAt(static_cast<int>(it - room->inputs.begin()), deleteIO);
            return true;
        }
    }
    return false;
}

bool RoomList::removeOutput(IOBase *io, bool deleteIO)
{
    forgetIdCache();
    for (Room *room : rooms) {
        const auto it = std::find(room->outputs.begin(), room->outputs.end(), io);
        if (it != room->outputs.end()) {
            room->removeOutputAt(static_cast<int>(it - room->outputs.begin()), deleteIO);
            return true;
        }
    }
    return false;
}

void RoomList::deleteDeviceMembers(IOBase *io)
{
    Device *device = io ? io->asDevice() : nullptr;
    if (!device)
        return;
    // A copy: each member's destruction takes it out of the device's list.
    const std::vector<IOBase *> members = device->members;
    for (IOBase *member : members) {
        // A member that stands in both lists goes through deleteInput(), which takes it out of the
        // outputs as well.
        if (member->kind == IOBase::InputKind || member->kind == IOBase::BothKind)
            deleteInput(member);
        else
            deleteOutput(member);
    }
}

// The order matters: the members go while the device still exists, and the rules go while the IO's
// identifiers can still be read. Returns false when no room lists the IO as an input, in which
// case it is not destroyed.
bool RoomList::deleteInput(IOBase *io)
{
    if (!io)
        return false;
    deleteDeviceMembers(io);
    RuleList::instance()->removeRulesUsing(io);
    // Leaves the output list first without being destroyed, so that no dangling pointer stays
    // there once removeInput() destroys it.
    if (io->kind == IOBase::BothKind)
        removeOutput(io, false);
    return removeInput(io, true);
}

// The mirror of deleteInput(): an IO in both lists is destroyed through the outputs here, after
// leaving the inputs, so either entry point destroys it once.
bool RoomList::deleteOutput(IOBase *io)
{
    if (!io)
        return false;
    deleteDeviceMembers(io);
    RuleList::instance()->removeRulesUsing(io);
    if (io->kind == IOBase::BothKind)
        removeInput(io, false);
    return removeOutput(io, true);
}

std::vector<IOBase *> ioWithMembers(IOBase *io)
{
    std::vector<IOBase *> result{io};
    if (Device *device = io ? io->asDevice() : nullptr)
        result.insert(result.end(), device->members.begin(), device->members.end());
    return result;
}

bool RoomList::moveIO(IOBase *io, Room *target)
{
    if (!io || !containsRoom(target) || io->device)
        return false;
    const int from = roomIndexOf(io);
    if (from < 0 || rooms[from] == target)
        return false;
    for (IOBase *entry : ioWithMembers(io)) {
        // Recorded before the removal below, which empties both lists of the IO: one found in both
        // is put back into both. Members standing in other rooms are gathered into the target too.
        bool asInput = false;
        bool asOutput = false;
        for (Room *room : rooms) {
            asInput = asInput || room->hasInput(entry);
            asOutput = asOutput || room->hasOutput(entry);
        }
        for (Room *room : rooms)
            room->removeIO(entry);
        if (asInput)
            target->addInput(entry);
        if (asOutput)
            target->addOutput(entry);
    }
    return true;
}

void RoomList::removeRoomAt(int index)
{
    forgetIdCache();
    if (index < 0 || index >= roomCount())
        return;
    Room *room = rooms[index];
    // Out of the list before the delete, so that nothing run from the room's destructor, which
    // removes rules, can reach the dying room through the list.
    rooms.erase(rooms.begin() + index);
    delete room;
}

// Deletes the room even when it was not in the list; for null, the delete does nothing.
void RoomList::removeRoom(Room *room)
{
    forgetIdCache();
    rooms.erase(std::remove(rooms.begin(), rooms.end(), room), rooms.end());
    delete room;
}

void RoomList::clear()
{
    forgetIdCache();
    // Last to first; each room leaves the list before its teardown removes rules.
    // The rules of all rooms are handled first in one walk, in the order the
    // rooms' teardowns would handle them, so closing a large project does not
    // walk the rules once per room.
    if (rooms.size() > 1 && RuleList::instance()->count() > 0) {
        std::vector<IOBase *> all;
        // Backwards, to match the pop_back() order below. removeRulesUsing() depends on the order:
        // an identifier named in a rule is reserved only if its IO comes before the first IO that
        // rule uses.
        for (auto it = rooms.rbegin(); it != rooms.rend(); ++it) {
            const std::vector<IOBase *> ios = (*it)->collectIOs();
            all.insert(all.end(), ios.begin(), ios.end());
        }
        RuleList::instance()->removeRulesUsing(all);
        for (Room *room : rooms)
            room->m_rulesDetached = true;
    }
    while (!rooms.empty()) {
        Room *room = rooms.back();
        rooms.pop_back();
        delete room;
    }
    keptXml.clear();
    format.clear();
    // Last, because the rule removal above, here or in a room's destructor, can still add
    // identifiers to the registry.
    IdRegistry::instance()->clear();
}

bool isIoFormatWritable(const QString &format)
{
    if (format.isEmpty())
        return true;
    bool ok = false;
    // Base 10 is fixed, so "2" passes while "3", "0x1" and "abc" do not; a failed conversion
    // leaves ok false.
    const int value = format.toInt(&ok, 10);
    return ok && (value == 1 || value == 2);
}

std::string roomTypeName(int index)
{
    switch (index) {
    case 0: return "salon";
    case 1: return "cuisine";
    case 2: return "chambre";
    case 3: return "bureau";
    case 4: return "sam";
    case 5: return "cave";
    case 7: return "garage";
    case 8: return "exterieur";
    case 9: return "sdb";
    case 10: return "hall";
    default: return "misc";
    }
}

} // namespace Havrel

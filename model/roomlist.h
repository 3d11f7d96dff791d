#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "model/params.h"

namespace Havrel {

class IOBase;
class Device;
class Room;

// The project's rooms (owning their IOs) and the project-level data of io.xml.
// Process-wide; creating it first creates the rule list, which outlives it.
class RoomList
{
public:
    static RoomList *instance();

    int roomCount() const { return static_cast<int>(rooms.size()); }
    // The index must lie in 0..count-1; null outside.
    Room *getRoom(int index) const;
    // Appends; no duplicate check.
    void addRoom(Room *room);
    bool containsRoom(const Room *room) const;
    Room *findRoom(const std::string &name, const std::string &type) const;
    int roomIndexOf(const IOBase *io) const;
    Room *roomOfInput(const IOBase *io) const;
    Room *roomOfOutput(const IOBase *io) const;

    // Inputs by "id" or "iid", outputs by "id" or "oid"; null for the empty text.
    IOBase *findInput(const std::string &id) const;
    IOBase *findOutput(const std::string &id) const;
    Device *findDevice(const std::string &id) const;
    // Wanted kind 0 "time_range", 1 "var_int", 2 "var_bool".
    IOBase *findHeatingIO(const std::string &heatingId, int wantedKind) const;

    int inputCount() const;
    int outputCount() const;
    IOBase *inputAt(int index) const;
    IOBase *outputAt(int index) const;
    bool hasDevices() const;

    // Removes from the first room that lists it; touches no rule.
    bool removeInput(IOBase *io, bool deleteIO);
    bool removeOutput(IOBase *io, bool deleteIO);
    // The deletion cascade: device members, rules using it, then the IO.
    bool deleteInput(IOBase *io);
    bool deleteOutput(IOBase *io);
    void deleteDeviceMembers(IOBase *io);
    // Moves an IO (with its device members) to another room.
    bool moveIO(IOBase *io, Room *target);

    void removeRoomAt(int index);
    void removeRoom(Room *room);
    void clear();

    // Create operations: complete the attributes in place with the defaults of
    // the kind, build the IO through IOFactory and put it into the room. With
    // take, the caller is done with params: they move into the IO (see
    // IOFactory::create) and may be left empty.
    IOBase *createInput(Params &params, Room *room, bool take = false);
    IOBase *createOutput(Params &params, Room *room, bool take = false);
    IOBase *createCamera(Params &params, Room *room, bool take = false);
    IOBase *createAudio(Params &params, Room *room, bool take = false);
    IOBase *createAVReceiver(Params &params, Room *room, bool take = false);
    Device *createDevice(Params &params, Room *room, bool take = false);

    // First free prefix + n (n from 0) over inputs, outputs and IdRegistry.
    std::string makeUniqueId(const std::string &prefix) const;

    // While one lives, makeUniqueId remembers per prefix the numbers taken and
    // the lowest free one, so creating many IOs without identifiers (a load)
    // does not walk the project once per IO. The answers stay the same: the
    // create operations note what they add, removals and IdRegistry changes drop
    // the memory. Inside one, IOs enter rooms only through the create operations
    // and no IO's identifier is edited.
    class IdCacheScope
    {
    public:
        IdCacheScope();
        ~IdCacheScope();
        IdCacheScope(const IdCacheScope &) = delete;
        IdCacheScope &operator=(const IdCacheScope &) = delete;
    };
    // First free "var_save" number of the project's smart shutters.
    std::string nextFreeVarSave() const;

    std::vector<Room *> rooms;
    QStringList keptXml;
    QString format;

    RoomList() = default;
    ~RoomList();
    RoomList(const RoomList &) = delete;
    RoomList &operator=(const RoomList &) = delete;

private:
    // Per prefix: every number taken, and one below which all are taken.
    struct IdCache
    {
        struct Prefix
        {
            std::unordered_set<unsigned long long> taken;
            unsigned long long next = 0;
        };
        std::map<std::string, Prefix> prefixes;
        unsigned long long registryGeneration = 0;
    };
    // Appends the IO to the room's lists and notes its identifiers in the cache.
    void place(Room *room, IOBase *io, bool inputs, bool outputs, bool outputsFirst);
    void forgetIdCache();

    mutable std::unique_ptr<IdCache> m_idCache;
    int m_idCacheDepth = 0;
};

// The IO followed, when it is a device, by its members; null gives {null}.
std::vector<IOBase *> ioWithMembers(IOBase *io);
// True for the empty text and for a decimal 1 or 2.
bool isIoFormatWritable(const QString &format);
// Room type word of the new-room dialog's list; "misc" for any other index.
std::string roomTypeName(int index);
// Same as RoomList::instance()->makeUniqueId / nextFreeVarSave.
std::string makeUniqueId(const std::string &prefix);
std::string nextFreeVarSave();

} // namespace Havrel

// Creation of rooms and IOs: defaults per kind of IO, unique identifiers and
// construction through the type registry.
#include "model/roomlist.h"

#include <map>
#include <set>
#include <unordered_set>
#include <vector>

#include "model/appsettings.h"
#include "model/idregistry.h"
#include "model/iobase.h"
#include "model/textutils.h"
#include "model/iofactory.h"
#include "model/room.h"

namespace Havrel {

namespace {

// Only absent attributes get a default; a present one, even empty, stays.
void setDefault(Params &params, const std::string &key, const std::string &value)
{
    // The presence test comes first, so a "port" given as "" stays "" and one that is absent
    // becomes "502".
    if (!params.exists(key))
        params.add(key, value);
}

// Case-sensitive. Searching backwards from position 0 compares only the start of the text and
// never scans the rest.
bool startsWith(const std::string &text, const char *prefix)
{
    return text.rfind(prefix, 0) == 0;
}

std::string controllerHost()
{
    return toStd(AppSettings::instance()->wagoHost());
}

// The number n when the identifier is the prefix followed by n in decimal
// without leading zeros (the only way prefix + n can equal it).
bool idNumber(const std::string &id, const std::string &prefix, unsigned long long &n)
{
    // An identifier equal to the bare prefix is refused too, since no digit follows it.
    if (id.size() <= prefix.size() || id.compare(0, prefix.size(), prefix) != 0)
        return false;
    const std::size_t digits = id.size() - prefix.size();
    // Nineteen digits give at most 9999999999999999999, which fits in 64 bits, so the sum below
    // cannot overflow. "input_0" passes as 0, while "input_07" is refused because prefix + 7 never
    // spells it.
    if (digits > 19 || (id[prefix.size()] == '0' && digits > 1))
        return false;
    n = 0;
    for (std::size_t i = prefix.size(); i < id.size(); ++i) {
        const char c = id[i];
        // n may already hold the leading digits here ("input_4_output_2" leaves 4), so callers use
        // n only after a true result.
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + static_cast<unsigned>(c - '0');
    }
    return true;
}

// Calls f with every identifier that makes prefix + n taken: "id" and "iid" of
// inputs, "id" and "oid" of outputs, and what IdRegistry holds.
template<typename F>
void forEachTakenId(const std::vector<Room *> &rooms, const std::string &prefix, F f)
{
    // The pointers handed to f can be null, so the callbacks test them before reading. Identifiers
    // that do not fit the prefix are passed on too; idNumber sorts them out.
    for (const Room *room : rooms) {
        for (const IOBase *io : room->inputs) {
            f(io->params().hotValue(Params::HotId));
            f(io->params().hotValue(Params::HotIid));
        }
        for (const IOBase *io : room->outputs) {
            f(io->params().hotValue(Params::HotId));
            f(io->params().hotValue(Params::HotOid));
        }
    }
    // The set is ordered, so the identifiers that begin with the prefix sit side by side:
    // lower_bound jumps to the first, and the loop ends at the first one that no longer matches.
    const std::set<std::string> &reserved = IdRegistry::instance()->ids();
    for (auto it = reserved.lower_bound(prefix); it != reserved.end() && it->compare(0, prefix.size(), prefix) == 0; ++it)
        f(&*it);
}

} // namespace

// Scopes may nest. While at least one is alive, makeUniqueId keeps the numbers it collected per
// prefix instead of walking every room for each new identifier.
RoomList::IdCacheScope::IdCacheScope()
{
    ++RoomList::instance()->m_idCacheDepth;
}

RoomList::IdCacheScope::~IdCacheScope()
{
    RoomList *list = RoomList::instance();
    // Only the end of the outermost scope drops the cache; an inner one just lowers the count.
    if (--list->m_idCacheDepth == 0)
        list->m_idCache.reset();
}

// place() only ever adds numbers to the cached sets, so an identifier that was freed or renamed
// stays counted as taken until the sets are emptied here. The next request for a prefix then walks
// the rooms again.
void RoomList::forgetIdCache()
{
    if (m_idCache)
        m_idCache->prefixes.clear();
}

// Gives the lowest free number but does not reserve it: two calls with the same prefix and no
// place() or registration between them return the same text. An IO must therefore be placed before
// the next identifier is asked for.
std::string RoomList::makeUniqueId(const std::string &prefix) const
{
    // prefix + n is taken when findInput or findOutput would find it (the "id"
    // and "iid" of inputs, the "id" and "oid" of outputs) or IdRegistry holds it.
    if (m_idCacheDepth > 0) {
        const unsigned long long generation = IdRegistry::instance()->generation();
        if (!m_idCache)
            m_idCache = std::make_unique<IdCache>();
        // The cached sets include what IdRegistry held when they were built, so a changed
        // generation makes all of them stale, not just the one for this prefix.
        if (m_idCache->registryGeneration != generation) {
            m_idCache->prefixes.clear();
            m_idCache->registryGeneration = generation;
        }
        auto found = m_idCache->prefixes.find(prefix);
        if (found == m_idCache->prefixes.end()) {
            IdCache::Prefix entry;
            // This walk is done once per prefix; later requests reuse the set, which place() keeps
            // up to date.
            forEachTakenId(rooms, prefix, [&](const std::string *id) {
                unsigned long long n = 0;
                if (id && idNumber(*id, prefix, n))
                    entry.taken.insert(n);
            });
            found = m_idCache->prefixes.emplace(prefix, std::move(entry)).first;
        }
        IdCache::Prefix &entry = found->second;
        // next only moves forward. That is enough because numbers are never removed from a set one
        // by one, so those already passed stay taken.
        while (entry.taken.count(entry.next))
            ++entry.next;
        return prefix + std::to_string(entry.next);
    }

    // One walk marks every n so taken, instead of one walk per candidate.
    std::size_t entries = 0;
    // An entry contributes at most two identifiers and a reserved one counts once. With 3 entries
    // and 4 reserved identifiers the limit is 2 * 3 + 4 + 1 = 11, so at most 10 of the numbers 0
    // to 10 are taken and one is free.
    for (const Room *room : rooms)
        entries += room->inputs.size() + room->outputs.size();
    // At most this many numbers can be taken, so the answer lies below it.
    const std::size_t limit = 2 * entries + IdRegistry::instance()->ids().size() + 1;
    std::vector<bool> taken(limit, false);
    forEachTakenId(rooms, prefix, [&](const std::string *id) {
        unsigned long long n = 0;
        // Larger numbers, such as 5000 with a limit of 11, cannot affect the lowest free one and
        // would index past the end of the vector.
        if (id && idNumber(*id, prefix, n) && n < limit)
            taken[static_cast<std::size_t>(n)] = true;
    });
    // With "input_0", "input_1" and "input_3" taken, the first gap is 2 and the result is
    // "input_2".
    for (std::size_t n = 0; n < limit; ++n) {
        if (!taken[n])
            return prefix + std::to_string(n);
    }
    return prefix + std::to_string(limit); // not reached: fewer numbers are taken
}

// Puts the IO into the chosen lists of the room, then records its identifiers in the cache so that
// the next makeUniqueId skips them. With a null room nothing is added or recorded, and the create
// methods still return the IO.
void RoomList::place(Room *room, IOBase *io, bool inputs, bool outputs, bool outputsFirst)
{
    if (!room || !io)
        return;
    if (outputsFirst) {
        if (outputs)
            room->addOutput(io);
        if (inputs)
            room->addInput(io);
    } else {
        if (inputs)
            room->addInput(io);
        if (outputs)
            room->addOutput(io);
    }
    if (!m_idCache)
        return;
    // Every cached prefix is checked, not just the one the identifier was made from, because a
    // caller may have supplied an "id" that fits another prefix.
    for (auto &[prefix, entry] : m_idCache->prefixes) {
        // Lambdas cannot capture structured bindings before C++20, hence the pointers p and e.
        auto note = [&, p = &prefix, e = &entry](const std::string *id) {
            unsigned long long n = 0;
            if (id && idNumber(*id, *p, n))
                e->taken.insert(n);
        };
        note(io->params().hotValue(Params::HotId));
        // "iid" counts only for an IO in the input list and "oid" only for one in the output list,
        // the same rule as in forEachTakenId.
        if (inputs)
            note(io->params().hotValue(Params::HotIid));
        if (outputs)
            note(io->params().hotValue(Params::HotOid));
    }
}

// Collects the "var_save" texts in use by the WOVoletSmart outputs of all rooms, then counts up
// from 0 to the first unused one. With "0", "1" and "3" in use it gives "2".
std::string RoomList::nextFreeVarSave() const
{
    std::unordered_set<std::string> used;
    for (const Room *room : rooms) {
        for (const IOBase *io : room->outputs) {
            if (io->params().getRef("type") != "WOVoletSmart")
                continue;
            if (const std::string *value = io->params().find("var_save"))
                used.insert(*value);
        }
    }
    // Textual: "07" does not occupy 7.
    for (unsigned long long n = 0;; ++n) {
        std::string candidate = std::to_string(n);
        if (!used.count(candidate))
            return candidate;
    }
}

std::string makeUniqueId(const std::string &prefix)
{
    return RoomList::instance()->makeUniqueId(prefix);
}

std::string nextFreeVarSave()
{
    return RoomList::instance()->nextFreeVarSave();
}

// Fills the gaps in params, builds the IO and places it. The caller's params are changed in place,
// and with take they may be moved into the IO, so they must not be read afterwards.
IOBase *RoomList::createInput(Params &params, Room *room, bool take)
{
    setDefault(params, "name", "Input");
    setDefault(params, "type", "WIDigitalBP");

    std::string type = params.get("type");
    if (startsWith(type, "WI")) {
        setDefault(params, "var", "0");
        // Tested here rather than through setDefault, whose argument would read the settings even
        // when a host is given.
        if (!params.exists("host"))
            params.add("host", controllerHost());
        setDefault(params, "port", "502");
    }

    // These three share the "intern_" numbering and, further down, go into both lists of the room.
    const bool internal = type == "InternalBool" || type == "InternalInt" || type == "InternalString";
    if (!params.exists("id"))
        params.add("id", makeUniqueId(internal ? "intern_" : "input_"));

    if (type == "InputTime" || type == "InputTimeDate" || type == "InputTimer") {
        setDefault(params, "hour", "0");
        setDefault(params, "min", "0");
        setDefault(params, "sec", "0");
    }
    // Must follow the block above, which still needs the old name to fill the time of day. The
    // local type changes as well, because the factory's table has no row for InputTimeDate and
    // would yield an unknown IO.
    if (type == "InputTimeDate") {
        setDefault(params, "year", "0");
        setDefault(params, "month", "0");
        setDefault(params, "day", "0");
        params.add("type", "InputTime");
        type = "InputTime";
    }

    IOBase *io = nullptr;
    if (type == "InputTimer") {
        setDefault(params, "msec", "0");
        io = IOFactory::instance().create(type, params, 0, std::string(), take);
        place(room, io, true, true, false);
    } else if (type == "scenario" || internal) {
        io = IOFactory::instance().create(type, params, 0, std::string(), take);
        place(room, io, true, true, false);
    } else {
        // The number after params is the kind given to an IO of unknown type; a type in the
        // factory's table takes its kind from its row instead.
        io = IOFactory::instance().create(type, params, 1, std::string(), take);
        place(room, io, true, false, false);
    }
    return io;
}

// Works like createInput, but the IO goes into the output list only and its generated identifier
// begins with "output_".
IOBase *RoomList::createOutput(Params &params, Room *room, bool take)
{
    setDefault(params, "name", "Output");
    setDefault(params, "type", "WODigital");

    const std::string type = params.get("type");
    if (startsWith(type, "WO")) {
        if (!params.exists("host"))
            params.add("host", controllerHost());
        setDefault(params, "port", "502");
        if (type == "WOVolet") {
            setDefault(params, "var_up", "0");
            setDefault(params, "var_down", "0");
            setDefault(params, "time", "30");
        } else if (type == "WOVoletSmart") {
            // This shutter has separate times for up and down, where WOVolet has a single "time".
            setDefault(params, "var_up", "0");
            setDefault(params, "var_down", "0");
            setDefault(params, "time_up", "30");
            setDefault(params, "time_down", "28");
            // The search through all outputs runs only when no slot was given. It must come before
            // place(), which makes this IO one of the outputs searched.
            if (!params.exists("var_save"))
                params.add("var_save", nextFreeVarSave());
        } else if (type == "WONeon") {
            setDefault(params, "var", "0");
            setDefault(params, "var_relay", "0");
        }
    }

    if (!params.exists("id"))
        params.add("id", makeUniqueId("output_"));

    IOBase *io = IOFactory::instance().create(type, params, 2, std::string(), take);
    place(room, io, false, true, false);
    return io;
}

IOBase *RoomList::createCamera(Params &params, Room *room, bool take)
{
    setDefault(params, "name", "Camera");
    setDefault(params, "type", "axis");
    if (!params.exists("oid"))
        params.add("oid", makeUniqueId("output_"));
    if (!params.exists("iid"))
        params.add("iid", makeUniqueId("input_"));
    // Needs both identifiers above: "input_4" and "output_2" give "input_4_output_2". Such a text
    // takes no number under "input_", since idNumber stops at the second underscore.
    if (!params.exists("id"))
        params.add("id", params.get("iid") + "_" + params.get("oid"));

    // Reading the type in the same call is fine even with take, because params is passed by
    // reference and moved from only inside create.
    IOBase *io = IOFactory::instance().create(params.get("type"), params, 3, std::string(), take);
    place(room, io, true, true, true);
    return io;
}

// Follows createCamera, outputs first, but fills in only "oid" and "iid" and composes no "id" from
// them.
IOBase *RoomList::createAudio(Params &params, Room *room, bool take)
{
    setDefault(params, "name", "Lecteur Audio");
    setDefault(params, "type", "slim");
    if (!params.exists("oid"))
        params.add("oid", makeUniqueId("output_"));
    if (!params.exists("iid"))
        params.add("iid", makeUniqueId("input_"));

    IOBase *io = IOFactory::instance().create(params.get("type"), params, 3, std::string(), take);
    place(room, io, true, true, true);
    return io;
}

IOBase *RoomList::createAVReceiver(Params &params, Room *room, bool take)
{
    setDefault(params, "name", "A/V Receiver");
    setDefault(params, "type", "AVReceiver");
    setDefault(params, "model", "pioneer");
    setDefault(params, "host", "192.168.1.10");
    if (!params.exists("id"))
        params.add("id", makeUniqueId("avr_"));

    // Always the receiver IO, whatever "type" says.
    IOBase *io = IOFactory::instance().create("AVReceiver", params, 3, std::string(), take);
    place(room, io, true, true, true);
    // io cannot be null here, since the factory falls back to a default IO.
    io->avReceiverInputSources();
    return io;
}

// Devices bypass IOFactory and are constructed directly. The identifier has to be set before the
// move, and place() reads it from the device, not from params.
Device *RoomList::createDevice(Params &params, Room *room, bool take)
{
    if (!params.exists("id"))
        params.add("id", makeUniqueId("device_"));
    auto *device = take ? new Device(std::move(params)) : new Device(params);
    place(room, device, true, true, false);
    return device;
}

} // namespace Havrel

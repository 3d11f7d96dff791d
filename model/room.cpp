/*
 * Keeps a room's inputs and outputs as two ordered lists of raw pointers and deletes the IOs still
 * in them when the room is destroyed. One IO may stand in both lists, so the destructor works from
 * the duplicate-free collectIOs. An IO taken out by removeIO, or by index without deleteIO, is no
 * longer deleted by the room.
 */
#include "model/room.h"

#include <algorithm>
#include <unordered_set>

#include "model/iobase.h"
#include "model/rulelist.h"

namespace Havrel {

Room::Room(const std::string &name, const std::string &type)
    : name(name)
    , type(type)
{
}

std::vector<IOBase *> Room::collectIOs() const
{
    std::vector<IOBase *> collected;
    collected.reserve(inputs.size() + outputs.size());
    // Keeps the first occurrence: inputs {A, B} and outputs {B, null, C} give A, B, C.
    std::unordered_set<const IOBase *> seen;
    for (const std::vector<IOBase *> *list : {&inputs, &outputs}) {
        for (IOBase *io : *list) {
            if (io && seen.insert(io).second)
                collected.push_back(io);
        }
    }
    return collected;
}

Room::~Room()
{
    // An IO of kind 3 is destroyed once, and only after the rules that use it
    // are gone.
    const std::vector<IOBase *> collected = collectIOs();
    // Emptied first, so that nothing run by the rule removal finds these IOs in the room;
    // collected still holds them.
    inputs.clear();
    outputs.clear();
    if (!m_rulesDetached)
        RuleList::instance()->removeRulesUsing(collected);
    for (IOBase *io : collected)
        delete io;
}

bool Room::hasInput(const IOBase *io) const
{
    return std::find(inputs.begin(), inputs.end(), io) != inputs.end();
}

bool Room::hasOutput(const IOBase *io) const
{
    return std::find(outputs.begin(), outputs.end(), io) != outputs.end();
}

// Accepts null and repeated entries; the readers of the lists skip them.
void Room::addInput(IOBase *io)
{
    inputs.push_back(io);
}

void Room::addOutput(IOBase *io)
{
    outputs.push_back(io);
}

static void removeAt(std::vector<IOBase *> &list, int index, bool deleteIO)
{
    if (list.empty())
        return;
    // A negative index means the first entry, while one past the end removes nothing: with three
    // entries, -2 removes entry 0 and 3 is ignored.
    if (index < 1)
        index = 0;
    if (index >= static_cast<int>(list.size()))
        return;
    IOBase *io = list[index];
    if (deleteIO)
        delete io;
    list.erase(list.begin() + index);
}

void Room::removeInputAt(int index, bool deleteIO)
{
    removeAt(inputs, index, deleteIO);
}

void Room::removeOutputAt(int index, bool deleteIO)
{
    removeAt(outputs, index, deleteIO);
}

void Room::removeIO(IOBase *io)
{
    inputs.erase(std::remove(inputs.begin(), inputs.end(), io), inputs.end());
    outputs.erase(std::remove(outputs.begin(), outputs.end(), io), outputs.end());
}

std::vector<Device *> Room::devices() const
{
    std::vector<Device *> result;
    auto collect = [&result](const std::vector<IOBase *> &list) {
        for (IOBase *io : list) {
            Device *device = io ? io->asDevice() : nullptr;
            // Several IOs can share a device; the linear search keeps first-seen order.
            if (device && std::find(result.begin(), result.end(), device) == result.end())
                result.push_back(device);
        }
    };
    collect(inputs);
    collect(outputs);
    return result;
}

} // namespace Havrel

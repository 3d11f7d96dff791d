#pragma once

#include <QStringList>

#include <string>
#include <vector>

namespace Havrel {

class IOBase;
class Device;

// One room of the house; owns its IOs. An IO of kind 3 stands in both lists
// and is destroyed once.
class Room
{
public:
    Room(const std::string &name, const std::string &type);
    // Removes the rules that use its IOs, then destroys the IOs.
    ~Room();

    Room(const Room &) = delete;
    Room &operator=(const Room &) = delete;

    bool hasInput(const IOBase *io) const;
    bool hasOutput(const IOBase *io) const;
    void addInput(IOBase *io);
    void addOutput(IOBase *io);
    // Destroys the IO first when deleteIO is set; an index below 1 means the first.
    void removeInputAt(int index, bool deleteIO);
    void removeOutputAt(int index, bool deleteIO);
    // Takes every occurrence out of both lists; destroys nothing.
    void removeIO(IOBase *io);
    // Devices among inputs, then outputs, each once.
    std::vector<Device *> devices() const;

    std::string name;
    std::string type;
    int hits = 0;
    std::vector<IOBase *> inputs;
    std::vector<IOBase *> outputs;
    QStringList keptXml;

    // Every input, then every output not already listed: the order in which
    // the room's teardown handles its IOs.
    std::vector<IOBase *> collectIOs() const;

private:
    friend class RoomList;
    // Set by the room list when it already removed, in one walk over the rules,
    // what this room's teardown would remove.
    bool m_rulesDetached = false;
};

} // namespace Havrel

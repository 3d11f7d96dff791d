/*
 * Keeps the two sides of device membership in step: a device's member list and each member's back
 * pointer. Joining and leaving change both sides, and each destructor clears the side that would
 * outlive it. Membership is separate from ownership, so deleting a device only detaches its
 * members.
 */
#include "model/iobase.h"

#include <algorithm>

namespace Havrel {

IOBase::IOBase(const Params &params, const std::string &guiType, int valueType, int kind,
               const std::string &value)
    : m_params(params)
    , guiType(guiType)
    , m_valueType(valueType)
    , kind(kind)
    , value(value)
{
}

IOBase::IOBase(Params &&params, const std::string &guiType, int valueType, int kind,
               const std::string &value)
    : m_params(std::move(params))
    , guiType(guiType)
    , m_valueType(valueType)
    , kind(kind)
    , value(value)
{
}

IOBase::~IOBase()
{
    if (device)
        device->removeItem(this);
}

void IOBase::setParam(const std::string &key, const std::string &value)
{
    m_params.add(key, value);
}

std::string IOBase::param(const std::string &key) const
{
    return m_params.get(key);
}

Device::Device(const Params &params)
    : IOBase(params, params.get("type"), TextValue, BothKind, std::string())
{
}

// The move is only a cast here: the attributes leave params inside the base constructor, after get
// has read the type.
Device::Device(Params &&params)
    : IOBase(std::move(params), params.get("type"), TextValue, BothKind, std::string())
{
}

Device::~Device()
{
    // A member whose back pointer names another device is left alone.
    for (IOBase *member : members) {
        if (member && member->device == this)
            member->device = nullptr;
    }
    members.clear();
}

bool Device::addItem(IOBase *io)
{
    if (!io || io->isDevice())
        return false;
    if (io->device == this && hasMember(io))
        return true;
    // This must precede the assignment below, because removeItem sets the back pointer to null.
    if (io->device)
        io->device->removeItem(io);
    // A stale back pointer must not leave the IO listed twice.
    if (!hasMember(io))
        members.push_back(io);
    io->device = this;
    return true;
}

void Device::removeItem(IOBase *io)
{
    const auto it = std::find(members.begin(), members.end(), io);
    if (it == members.end())
        return;
    members.erase(it);
    io->device = nullptr;
}

bool Device::hasMember(const IOBase *io) const
{
    return std::find(members.begin(), members.end(), io) != members.end();
}

} // namespace Havrel

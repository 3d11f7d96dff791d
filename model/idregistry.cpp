#include "model/idregistry.h"

IdRegistry *IdRegistry::instance()
{
    // Never destroyed: rooms and rules torn down at exit may still add to it.
    static IdRegistry *registry = new IdRegistry;
    return registry;
}

void IdRegistry::add(const std::string &id)
{
    if (!id.empty() && m_ids.insert(id).second)
        ++m_generation;
}

bool IdRegistry::contains(const std::string &id) const
{
    return m_ids.find(id) != m_ids.end();
}

void IdRegistry::clear()
{
    m_ids.clear();
    ++m_generation;
}

#pragma once

#include <set>
#include <string>

// Identifiers that new IOs must not take although no IO carries them: those that
// remaining rules still name after their IO was deleted, and those that rules.xml
// names without an IO. Process-wide, created on first use, never destroyed.
class IdRegistry
{
public:
    static IdRegistry *instance();

    // The empty text is ignored; a present identifier stays once.
    void add(const std::string &id);
    bool contains(const std::string &id) const;
    void clear();
    int size() const { return static_cast<int>(m_ids.size()); }
    const std::set<std::string> &ids() const { return m_ids; }
    // Grows at every change, so that a cache of taken identifiers can tell.
    unsigned long long generation() const { return m_generation; }

private:
    IdRegistry() = default;
    ~IdRegistry() = default;
    IdRegistry(const IdRegistry &) = delete;
    IdRegistry &operator=(const IdRegistry &) = delete;

    std::set<std::string> m_ids;
    unsigned long long m_generation = 0;
};

// Also reachable as Havrel::IdRegistry from model code.
namespace Havrel { using ::IdRegistry; }

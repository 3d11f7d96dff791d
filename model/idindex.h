#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/params.h"

namespace Havrel {

class IOBase;

// Identifier text -> the first IO filed under it, for the project readers, which
// look up one identifier per element. Open addressing over one array: no node per
// entry, and the hash is the one Params already keeps for "id", "iid" and "oid".
// The keys are not copied: each points at the IO's own parameter value, so the
// index must not outlive a change to those values (it lives for one load).
class IdIndex
{
public:
    // Room for about that many entries before the first growth.
    explicit IdIndex(std::size_t expected = 0) { grow(expected); }

    // Files the IO under the value of its hot key (HotId, HotIid or HotOid) unless
    // that value is empty or already filed: the first IO wins.
    void add(const IOBase *io, const Params &params, Params::HotKey key)
    {
        const std::string *text = params.hotValue(key);
        if (!text || text->empty())
            return;
        if ((m_count + 1) * 2 > m_slots.size())
            grow(m_count + 1);
        Slot &slot = probe(*text, params.hotHash(key));
        if (slot.key)
            return;
        slot = Slot{text, const_cast<IOBase *>(io), params.hotHash(key)};
        ++m_count;
    }

    // The IO filed under the text, or null (also for the empty text).
    IOBase *find(const std::string &text) const { return find(text, Params::hashText(text)); }
    IOBase *find(const std::string &text, std::uint32_t hash) const
    {
        if (text.empty())
            return nullptr;
        return const_cast<IdIndex *>(this)->probe(text, hash).io;
    }

private:
    struct Slot
    {
        const std::string *key = nullptr;
        IOBase *io = nullptr;
        std::uint32_t hash = 0;
    };

    // The slot holding the text, or the empty slot where it would go.
    Slot &probe(const std::string &text, std::uint32_t hash)
    {
        const std::size_t mask = m_slots.size() - 1;
        // Spread the hash's bits so that identifiers differing in their last digit
        // do not fill neighbouring slots.
        std::size_t i = (static_cast<std::size_t>(hash) * 0x9E3779B97F4A7C15ull) >> m_shift;
        for (;; i = (i + 1) & mask) {
            Slot &slot = m_slots[i];
            if (!slot.key || (slot.hash == hash && *slot.key == text))
                return slot;
        }
    }

    void grow(std::size_t entries)
    {
        std::size_t size = 16;
        unsigned bits = 4;
        while (size < entries * 2) {
            size *= 2;
            ++bits;
        }
        if (size <= m_slots.size())
            return;
        std::vector<Slot> old;
        old.swap(m_slots);
        m_slots.assign(size, Slot());
        m_shift = 64 - bits;
        for (const Slot &slot : old) {
            if (slot.key)
                probe(*slot.key, slot.hash) = slot;
        }
    }

    std::vector<Slot> m_slots;
    std::size_t m_count = 0;
    unsigned m_shift = 60;
};

} // namespace Havrel

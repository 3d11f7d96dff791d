#pragma once

#include <cstdint>
#include <map>
#include <string>

// Attribute map of the project model: text keys to text values, keys ascending
// bytewise (std::string compares as unsigned bytes). Reading never inserts, so a
// lookup can never add an attribute that the project writers would write out.
//
// The model's lookups walk every IO or rule comparing "id", "iid", "oid", "name"
// or "type"; for those keys the map keeps a pointer to the stored value and a hash
// of it, so a walk compares an integer held in the object before touching a text.
class Params
{
public:
    using Map = std::map<std::string, std::string>;
    using const_iterator = Map::const_iterator;

    enum HotKey : int { HotId = 0, HotIid, HotOid, HotName, HotType, HotCount };

    Params() = default;
    Params(const Params &other);
    Params(Params &&other) noexcept;
    Params &operator=(const Params &other);
    Params &operator=(Params &&other) noexcept;
    ~Params() = default;

    // Copy of the value, or the empty text when the key is absent.
    std::string get(const std::string &key) const;
    // Same without a copy; the reference stays valid until the entry changes.
    const std::string &getRef(const std::string &key) const;
    // Pointer to the stored value, null when absent (tells "" from missing).
    const std::string *find(const std::string &key) const;

    // Inserts or overwrites.
    void add(const std::string &key, const std::string &value);
    void add(std::string &&key, std::string &&value);
    bool exists(const std::string &key) const;
    bool contains(const std::string &key) const { return exists(key); }
    void remove(const std::string &key);
    int size() const { return static_cast<int>(m_map.size()); }
    bool empty() const { return m_map.empty(); }
    void clear();

    // Entry at a position in key order; outputs untouched for an index outside 0..size-1.
    void getItem(int index, std::string &key, std::string &value) const;

    // "Params::toString():\n" then "\t<key>:<value>\n" per entry.
    std::string toString() const;
    // Words split at white space stored under "0", "1", ... in order.
    void parse(const std::string &text);

    const_iterator begin() const { return m_map.begin(); }
    const_iterator end() const { return m_map.end(); }
    const Map &map() const { return m_map; }

    bool operator==(const Params &other) const { return m_map == other.m_map; }
    bool operator!=(const Params &other) const { return m_map != other.m_map; }

    // The stored value of a frequently compared key, null when absent.
    const std::string *hotValue(HotKey key) const { return m_hotValue[key]; }
    // hashText of that value, 0 when absent.
    std::uint32_t hotHash(HotKey key) const { return m_hotHash[key]; }
    // Whether the key holds exactly the text; hash is hashText(text), computed
    // once by the caller for a whole walk.
    bool hotEquals(HotKey key, const std::string &text, std::uint32_t hash) const
    {
        return m_hotValue[key] && m_hotHash[key] == hash && *m_hotValue[key] == text;
    }
    static std::uint32_t hashText(const std::string &text);

private:
    static int hotIndex(const std::string &key);
    void rebuildHot();

    Map m_map;
    const std::string *m_hotValue[HotCount] = {};
    std::uint32_t m_hotHash[HotCount] = {};
};

// Also reachable as Havrel::Params from model code.
namespace Havrel { using ::Params; }

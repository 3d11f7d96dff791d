/*
 * Keeps text attributes in an ordered map and, beside it, a pointer to the value and its hash for
 * five often compared keys. The map and these entries state the same facts twice, so a change of
 * the map has to bring them along: a single add or remove mends one entry, while copying and move
 * assignment look all five up again. A lookup of a hot key is answered by its pointer, null
 * included, and other keys search the map.
 */
#include "model/params.h"

#include <iterator>
#include <utility>

namespace {
const std::string kEmpty;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
} // namespace

std::uint32_t Params::hashText(const std::string &text)
{
    // FNV-1a: cheap for the short identifiers of a project.
    std::uint32_t h = 2166136261u;
    // The bytes are taken as unsigned: a signed char above 0x7F would be sign-extended and flip
    // the upper bits of h. The empty text gives 2166136261, not the 0 kept for an absent key.
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

int Params::hotIndex(const std::string &key)
{
    // The length rules out other keys before any text is compared: "value" has five characters and
    // gives -1 at once.
    switch (key.size()) {
    case 2:
        return key == "id" ? HotId : -1;
    case 3:
        if (key == "iid")
            return HotIid;
        return key == "oid" ? HotOid : -1;
    case 4:
        if (key == "name")
            return HotName;
        return key == "type" ? HotType : -1;
    default:
        return -1;
    }
}

void Params::rebuildHot()
{
    // The order must be that of HotKey, because i indexes this list and both arrays.
    static const char *const names[HotCount] = {"id", "iid", "oid", "name", "type"};
    for (int i = 0; i < HotCount; ++i) {
        const auto it = m_map.find(names[i]);
        m_hotValue[i] = it == m_map.end() ? nullptr : &it->second;
        m_hotHash[i] = it == m_map.end() ? 0 : hashText(it->second);
    }
}

Params::Params(const Params &other)
    : m_map(other.m_map)
{
    // Copied pointers would still lead into the other object's map, so they are looked up again
    // among the new nodes.
    rebuildHot();
}

// Moving a std::map keeps its nodes, so the value pointers stay valid.
Params::Params(Params &&other) noexcept
    : m_map(std::move(other.m_map))
{
    for (int i = 0; i < HotCount; ++i) {
        m_hotValue[i] = other.m_hotValue[i];
        m_hotHash[i] = other.m_hotHash[i];
        other.m_hotValue[i] = nullptr;
        other.m_hotHash[i] = 0;
    }
    // A moved-from map is valid but its content is unspecified; clearing it makes it agree with
    // the nulled entries.
    other.m_map.clear();
}

Params &Params::operator=(const Params &other)
{
    if (this != &other) {
        m_map = other.m_map;
        rebuildHot();
    }
    return *this;
}

Params &Params::operator=(Params &&other) noexcept
{
    if (this != &other) {
        m_map = std::move(other.m_map);
        other.m_map.clear();
        rebuildHot();
        other.rebuildHot();
    }
    return *this;
}

std::string Params::get(const std::string &key) const
{
    return getRef(key);
}

const std::string &Params::getRef(const std::string &key) const
{
    const std::string *value = find(key);
    return value ? *value : kEmpty;
}

const std::string *Params::find(const std::string &key) const
{
    const int hot = hotIndex(key);
    if (hot >= 0)
        return m_hotValue[hot];
    const auto it = m_map.find(key);
    return it == m_map.end() ? nullptr : &it->second;
}

void Params::add(const std::string &key, const std::string &value)
{
    const auto result = m_map.insert_or_assign(key, value);
    const int hot = hotIndex(key);
    if (hot >= 0) {
        m_hotValue[hot] = &result.first->second;
        m_hotHash[hot] = hashText(value);
    }
}

void Params::add(std::string &&key, std::string &&value)
{
    // This has to come before key is moved from below.
    const int hot = hotIndex(key);
    // Attributes read from a file come in key order: a key after the last one
    // goes to the end without a search.
    Map::iterator it;
    // The comparison is strict, so a repeat of the last key takes the other branch and overwrites;
    // emplace_hint would keep the old value.
    if (!m_map.empty() && m_map.rbegin()->first < key)
        it = m_map.emplace_hint(m_map.end(), std::move(key), std::move(value));
    else
        it = m_map.insert_or_assign(std::move(key), std::move(value)).first;
    if (hot >= 0) {
        m_hotValue[hot] = &it->second;
        m_hotHash[hot] = hashText(it->second);
    }
}

void Params::clear()
{
    m_map.clear();
    for (int i = 0; i < HotCount; ++i) {
        m_hotValue[i] = nullptr;
        m_hotHash[i] = 0;
    }
}

bool Params::exists(const std::string &key) const
{
    return find(key) != nullptr;
}

void Params::remove(const std::string &key)
{
    if (m_map.erase(key) == 0)
        return;
    const int hot = hotIndex(key);
    if (hot >= 0) {
        m_hotValue[hot] = nullptr;
        m_hotHash[hot] = 0;
    }
}

void Params::getItem(int index, std::string &key, std::string &value) const
{
    if (index < 0 || index >= size())
        return;
    // The walk starts at the first entry, so the cost grows with the index.
    auto it = m_map.begin();
    std::advance(it, index);
    key = it->first;
    value = it->second;
}

namespace {
// Attributes such as "password" or "pass" hold secrets: a dump never shows them.
bool isSecretKey(const std::string &key)
{
    std::string lower(key);
    for (char &c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return lower.find("pass") != std::string::npos;
}
} // namespace

std::string Params::toString() const
{
    std::string out = "Params::toString():\n";
    for (const auto &entry : m_map) {
        out += '\t';
        out += entry.first;
        out += ':';
        // An empty secret is shown as empty, so a dump still tells a set password from an unset
        // one.
        out += isSecretKey(entry.first) && !entry.second.empty() ? std::string("********") : entry.second;
        out += '\n';
    }
    return out;
}

void Params::parse(const std::string &text)
{
    // A word ends at the first blank; a run of blanks after it is skipped whole,
    // so leading blanks give an empty word "0" and trailing ones add nothing.
    int number = 0;
    std::size_t pos = 0;
    const std::size_t n = text.size();
    while (pos < n) {
        std::size_t end = pos;
        while (end < n && !isSpace(text[end]))
            ++end;
        // "a  b" gives "0"="a" and "1"="b". Entries already in the map stay unless their number
        // comes up again, and in key order "10" stands before "2".
        add(std::to_string(number++), text.substr(pos, end - pos));
        while (end < n && isSpace(text[end]))
            ++end;
        pos = end;
    }
}

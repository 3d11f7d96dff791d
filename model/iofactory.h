#pragma once

#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/params.h"

namespace Havrel {

class IOBase;

// Process-wide registry from an IO type name (compared without regard to case) to
// the creator of its IO. The built-in types are registered when the registry is
// first used, so no registration depends on static-initialisation order or on the
// linker keeping an otherwise unreferenced object.
class IOFactory
{
public:
    // Builds a new IO from the attributes; the caller owns the result.
    using Creator = std::function<IOBase *(Params &params)>;

    // Registers a type when constructed; for types added beside the built-in ones.
    class Registrar
    {
    public:
        Registrar(std::string name, Creator creator, bool deprecated);
    };

    static IOFactory &instance();

    // A second registration of a name replaces its creator; a deprecated flag once
    // set stays set.
    void registerType(std::string name, Creator creator, bool deprecated);

    // A new IO, never null. Types of the min/max list lose "min" and "max" from
    // params itself first. A type without a creator gives a plain IO of GUI type
    // "unknown", value type 2, with the given kind and value text. With take, the
    // caller is done with params: a built-in type moves them into the IO instead
    // of copying, and they are left empty.
    IOBase *create(std::string type, Params &params, int kind, std::string value, bool take = false);

    // The GUI type and kind of the IO a built-in type makes; false for a type that
    // another creator serves, or none.
    bool builtinKind(std::string type, std::string &guiType, int &kind) const;

    bool isDeprecated(std::string type) const;
    bool isRegistered(std::string type) const;

    // Current (not deprecated) names, lower case, ascending bytewise.
    std::vector<std::string> typeNames() const;
    // Every built-in name as its row spells it, deprecated ones too, in row order.
    static std::vector<std::string> builtinTypeNames();

    // Lower-cases the ASCII letters A to Z only, byte by byte.
    static std::string lowerTypeName(std::string name);
    // Whether creating the type strips "min" and "max" (name in any case).
    static bool stripsMinMax(const std::string &type);

private:
    IOFactory();
    IOFactory(const IOFactory &) = delete;
    IOFactory &operator=(const IOFactory &) = delete;

    struct Entry
    {
        Creator creator;
        // The built-in row behind the creator; null once another replaced it.
        const void *row = nullptr;
        bool stripsMinMax = false;
    };
    std::unordered_map<std::string, Entry> m_creators;
    std::set<std::string> m_deprecated;
};

} // namespace Havrel

// The registry is named without its namespace throughout the model.
using Havrel::IOFactory;

#pragma once

#include <QString>

#include <string>
#include <vector>

namespace Havrel {
class Device;
class IOBase;
}

// Vocabulary of a climate's weekly heating and cooling programs: the device
// parameters, the link roles ("program keys") that name the program IOs, their
// labels, and the operations over a climate device. Modes: 0 heating, 1 cooling.

// "heat_level3" / "cool_level3".
std::string climateLevelKey(int mode, int level);
// "heat_level3_setpoint".
std::string climateLevelSetpointKey(int mode, int level);
// "heat_default" / "cool_default".
std::string climateDefaultKey(int mode);

namespace ClimateProgram {
// Whether the link role is one of the program keys.
bool isProgramParam(const std::string &role);
} // namespace ClimateProgram

// Whether the device parameter name is one of the six program parameters.
bool isClimateProgramParamKey(const std::string &name);

// A "climate" whose "impl", lower-cased, is "thermostat" or "proxy"; false for null.
bool isClimateIO(const Havrel::IOBase *io);

// Value of the first device parameter with that name, else the fallback.
std::string deviceParamValue(const Havrel::Device *device, const std::string &name,
                             const std::string &fallback);
// Overwrites the first parameter of that name or appends one.
void setDeviceParamValue(Havrel::Device *device, const std::string &name, const std::string &value);

// Stored level count of a mode, read leniently and kept within 0..10.
int climateLevelCount(const Havrel::Device *device, int mode);
// Stores the count clamped to 0..10.
void setClimateLevelCount(Havrel::Device *device, int mode, int count);

// The member IO that the key names, or null.
Havrel::IOBase *climateProgramIO(const Havrel::Device *device, const std::string &key);
// The key under which the owning climate links the IO; empty when none.
std::string climateProgramKeyOf(const Havrel::IOBase *io);
bool belongsToClimateProgram(const Havrel::IOBase *io);
bool isOutsideClimateProgram(const Havrel::IOBase *io);
// Translated label of a key; any other key unchanged.
QString climateProgramParamLabel(const std::string &key);
// Name shown for an IO: "Climate › label" for a program IO, else its "name".
QString climateProgramIOName(const Havrel::IOBase *io);

bool valueParamBool(const Havrel::IOBase *io, bool fallback);
void setValueParamBool(Havrel::IOBase *io, bool value);
double valueParamDouble(const Havrel::IOBase *io, double fallback);
void setValueParamDouble(Havrel::IOBase *io, double value);

// Whether the climate's documented "mode" command field leaves the mode available.
bool climateOffersMode(const Havrel::Device *device, int mode);

// Program keys that the level counts leave unused, in a fixed order.
std::vector<std::string> programKeysBeyond(int heatingLevels, int coolingLevels);
// The program IOs those keys name, same order, keys without IO left out.
std::vector<Havrel::IOBase *> programIOsBeyond(const Havrel::Device *device, int heatingLevels,
                                               int coolingLevels);
// Deletes those IOs (with the rules using them), removes the unused links and
// stores the counts. The returned pointers only identify deleted IOs.
std::vector<Havrel::IOBase *> applyClimateLevelCounts(Havrel::Device *device, int heatingLevels,
                                                      int coolingLevels);

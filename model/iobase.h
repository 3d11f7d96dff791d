#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "model/params.h"
#include "model/timerange.h"

namespace Havrel {

class Device;

// One IO of the project: its attributes plus the few typed facts the editor needs.
// IOs are made by IOFactory and the room list's create operations; rooms own them.
class IOBase
{
public:
    enum ValueType : int { BoolValue = 0, NumberValue = 1, TextValue = 2 };
    enum Kind : int { InputKind = 1, OutputKind = 2, BothKind = 3 };

    IOBase(const Params &params, const std::string &guiType, int valueType, int kind,
           const std::string &value);
    IOBase(Params &&params, const std::string &guiType, int valueType, int kind,
           const std::string &value);
    // Leaves its device's member list first, so no device keeps a dangling pointer.
    virtual ~IOBase();

    IOBase(const IOBase &) = delete;
    IOBase &operator=(const IOBase &) = delete;

    virtual int valueType() const { return m_valueType; }
    virtual void setParam(const std::string &key, const std::string &value);
    // Empty text when absent; never adds the key.
    virtual std::string param(const std::string &key) const;
    virtual Params &params() { return m_params; }
    const Params &params() const { return m_params; }

    // Whether the server still supports the IO's "type" (false for a deprecated
    // type). Defined with the type registry, in model/iofactory.cpp.
    bool isSupported() const;
    // The value text read as a number in the C locale (0 when none can be read).
    // Defined with the type registry, in model/iofactory.cpp.
    double sampleValueAsDouble() const;

    bool isTrue() const { return value == "true"; }
    std::string valueText() const { return value; }

    // Fills avReceiverInputs from "model" for an IO of GUI type "avreceiver"
    // (model/avreceiver.cpp).
    void avReceiverInputSources();

    // This IO as a device, or null when it is not one.
    Device *asDevice();
    const Device *asDevice() const;
    bool isDevice() const { return asDevice() != nullptr; }

    // Fields, in the order the project relies on.
    Params m_params;                  // every attribute ("type", "id", "name", ...)
    QString pagesXml;                 // wall-panel pages of a "RemoteUI" IO
    QStringList keptXml;              // unrecognised child elements, kept whole
    Device *device = nullptr;         // device this IO is a member of; not owning
    std::string guiType;              // "switch", "light", ..., "unknown"; a device: its "type"
    int m_valueType = TextValue;      // 0 boolean, 1 number, 2 text
    int kind = InputKind;             // 1 input, 2 output, 3 both
    std::array<std::vector<TimeRange>, 7> weekdayRanges; // Monday first
    int months = 4095;                // bit 0 January ... bit 11 December
    std::map<int, std::string> avReceiverInputs; // source number -> name
    std::string value;                // sample current value
};

struct DeviceLink
{
    std::string role;      // written as the link's "name"
    std::string io;        // identifier of the IO that plays the role
    std::string commandIo; // identifier of a separate command IO; empty when none
};

struct DeviceParam
{
    std::string name;
    std::string value;
};

// An IO that groups member IOs (owned by their rooms), with links and parameters.
class Device : public IOBase
{
public:
    // GUI type = the "type" attribute, value type 2, kind 3, value "".
    explicit Device(const Params &params);
    explicit Device(Params &&params);
    // Members stay in their rooms as ordinary IOs.
    ~Device() override;

    // False for null or a device; true without change for a present member;
    // takes the IO from its former device first.
    bool addItem(IOBase *io);
    void removeItem(IOBase *io);
    bool hasMember(const IOBase *io) const;

    std::vector<IOBase *> members;
    std::vector<DeviceLink> links;
    std::vector<DeviceParam> deviceParams;
};

inline Device *IOBase::asDevice() { return dynamic_cast<Device *>(this); }
inline const Device *IOBase::asDevice() const { return dynamic_cast<const Device *>(this); }

} // namespace Havrel

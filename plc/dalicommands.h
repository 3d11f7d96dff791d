#pragma once

// Commands of DALI line 1 and the reading of the controller's replies to them,
// as the DALI line page speaks them. Pure text work: nothing here is sent.

#include <QList>
#include <QString>

namespace DaliLine {

constexpr int AddressCount = 64;
constexpr int GroupCount = 16;

// Target kinds of "WAGO_DALI_SET" and "WAGO_DALI_BLINK".
enum Target { ShortAddress = 0, Group = 1 };

// The six device parameters, in the order the controller gives them.
struct DeviceInfo
{
    int fadeRate = 0;
    int fadeTime = 0;
    int maxLevel = 0;
    int minLevel = 0;
    int systemFailureLevel = 0;
    int powerOnLevel = 0;
};

// ---- commands ----
QString statusCommand();                                    // also the "ready" reply
QString searchCommand();
QString newAddressingCommand();
QString addAddressingCommand();
QString deleteAddressCommand(int address);
QString changeAddressCommand(int address, int newAddress);
QString centralCommand(bool on);
QString setLevelCommand(Target kind, int target, int level);
QString setLevelCommand(Target kind, int target, int level, int fadeTime);
QString blinkCommand(Target kind, int target);
QString blinkStopCommand();
QString addToGroupCommand(int address, int group);
QString delFromGroupCommand(int address, int group);
QString getGroupsCommand(int address);
QString getDeviceInfoCommand(int address);
QString setDeviceInfoCommand(int address, const DeviceInfo &info);

// ---- replies (fields split at every single space, empty fields kept) ----
QList<QString> fields(const QString &reply);
// True when no addressing is under way.
bool isLineReady(const QString &reply);
// Presence per address from address 1, at most 64 entries; empty without a
// second field.
QList<bool> presence(const QString &reply);
// The 16-character group-flag text of a membership reply; false unless the
// reply has exactly three fields.
bool groupFlags(const QString &reply, QString *flags);
// The six parameters of fields 2 to 7; false with fewer than seven fields. A
// field that is not a 32-bit decimal integer reads as 0.
bool deviceInfo(const QString &reply, DeviceInfo *info);
// Membership of group g (1..16) in a group-flag text; *valid is false for a
// text that is not 16 characters long.
bool inGroup(const QString &flags, int group, bool *valid = nullptr);

} // namespace DaliLine

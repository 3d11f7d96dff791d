/*
 * Builds space-separated command lines from addresses, groups, levels and parameters, and cuts
 * reply lines back into values. The readers that need single values go through fields() and pick
 * them by position, counting from 0, and none of them looks at field 0. Membership takes two
 * steps: groupFlags() takes the flag text out of a reply and inGroup() looks up one group in it.
 * The builders insert their numbers as given, so ranges are the caller's business. No state is
 * kept between calls.
 */
#include "dalicommands.h"

#include <QStringList>

namespace DaliLine {

QString statusCommand() { return QStringLiteral("WAGO_DALI_ADDRESSING_STATUS 1"); }
QString searchCommand() { return QStringLiteral("WAGO_DALI_GET_ADDR"); }
QString newAddressingCommand() { return QStringLiteral("WAGO_DALI_ADDRESSING_NEW 1 1"); }
QString addAddressingCommand() { return QStringLiteral("WAGO_DALI_ADDRESSING_ADD 1 1"); }

QString deleteAddressCommand(int address)
{
    return QStringLiteral("WAGO_DALI_ADDRESSING_DEL 1 %1").arg(address);
}

QString changeAddressCommand(int address, int newAddress)
{
    return QStringLiteral("WAGO_DALI_ADDRESSING_CHANGE 1 %1 %2").arg(address).arg(newAddress);
}

QString centralCommand(bool on)
{
    return on ? QStringLiteral("WAGO_DALI_CENTRAL 1 1") : QStringLiteral("WAGO_DALI_CENTRAL 1 0");
}

QString setLevelCommand(Target kind, int target, int level)
{
    // The fade time is always 1 from this page.
    return setLevelCommand(kind, target, level, 1);
}

// The kind goes out as its enum number, so the values of Target are part of the command format.
// Group 3 at level 50 with fade time 1 gives "WAGO_DALI_SET 1 1 3 50 1".
QString setLevelCommand(Target kind, int target, int level, int fadeTime)
{
    return QStringLiteral("WAGO_DALI_SET 1 %1 %2 %3 %4").arg(int(kind)).arg(target).arg(level).arg(fadeTime);
}

QString blinkCommand(Target kind, int target)
{
    // Blinks for 20 s; the target comes before its kind here.
    return QStringLiteral("WAGO_DALI_BLINK 1 %1 %2 20").arg(target).arg(int(kind));
}

QString blinkStopCommand() { return QStringLiteral("WAGO_DALI_BLINK_STOP 1"); }

QString addToGroupCommand(int address, int group)
{
    return QStringLiteral("WAGO_DALI_DEVICE_ADD_GROUP 1 %1 %2").arg(address).arg(group);
}

QString delFromGroupCommand(int address, int group)
{
    return QStringLiteral("WAGO_DALI_DEVICE_DEL_GROUP 1 %1 %2").arg(address).arg(group);
}

QString getGroupsCommand(int address)
{
    return QStringLiteral("WAGO_DALI_GET_DEVICE_GROUP 1 %1").arg(address);
}

QString getDeviceInfoCommand(int address)
{
    return QStringLiteral("WAGO_DALI_GET_DEVICE_INFO 1 %1").arg(address);
}

// The six parameters stand in the same order in which deviceInfo() reads them; change both
// together or values swap places between reading and writing.
QString setDeviceInfoCommand(int address, const DeviceInfo &info)
{
    return QStringLiteral("WAGO_DALI_SET_DEVICE_INFO 1 %1 %2 %3 %4 %5 %6 %7")
        .arg(address)
        .arg(info.fadeRate)
        .arg(info.fadeTime)
        .arg(info.maxLevel)
        .arg(info.minLevel)
        .arg(info.systemFailureLevel)
        .arg(info.powerOnLevel);
}

QList<QString> fields(const QString &reply)
{
    // Empty fields hold the later ones at their index. An empty reply still gives one empty field,
    // which the size checks of the readers turn away.
    return reply.split(QLatin1Char(' '), Qt::KeepEmptyParts);
}

bool isLineReady(const QString &reply)
{
    // The whole text must match, so even a trailing space or line ending counts as not ready.
    return reply == statusCommand();
}

QList<bool> presence(const QString &reply)
{
    QList<bool> used;
    const QStringList f = fields(reply);
    if (f.size() < 2)
        return used;
    const QString &flags = f.at(1);
    // Entry i belongs to address i + 1, and any character but "0" counts as present: "101" means
    // addresses 1 and 3 are used and 2 is not.
    for (int i = 0; i < flags.size() && i < AddressCount; ++i)
        used << (flags.at(i) != QLatin1Char('0'));
    return used;
}

bool groupFlags(const QString &reply, QString *flags)
{
    const QStringList f = fields(reply);
    if (f.size() != 3)
        return false;
    if (flags)
        *flags = f.at(2);
    return true;
}

bool deviceInfo(const QString &reply, DeviceInfo *info)
{
    const QStringList f = fields(reply);
    if (f.size() < 7)
        return false;
    auto number = [&f](int i) {
        bool ok = false;
        const int value = f.at(i).toInt(&ok, 10);
        return ok ? value : 0;
    };
    if (info) {
        info->fadeRate = number(1);
        info->fadeTime = number(2);
        info->maxLevel = number(3);
        info->minLevel = number(4);
        info->systemFailureLevel = number(5);
        info->powerOnLevel = number(6);
    }
    return true;
}

bool inGroup(const QString &flags, int group, bool *valid)
{
    // *valid speaks only of the text length, not of the group: group 17 with a 16-character text
    // returns false with *valid true. Group 1 is the character at index 0.
    const bool ok = flags.size() == GroupCount;
    if (valid)
        *valid = ok;
    if (!ok || group < 1 || group > GroupCount)
        return false;
    return flags.at(group - 1) == QLatin1Char('1');
}

} // namespace DaliLine

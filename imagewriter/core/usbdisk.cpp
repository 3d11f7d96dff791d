#include "usbdisk.h"

UsbDisk::UsbDisk(const UsbDisk *other)
{
    set_name(other->name());
    set_volumes(other->volumes());
    set_size(other->size());
    set_sectorSize(other->sectorSize());
    set_physicalDevice(other->physicalDevice());
    set_isRemovable(other->isRemovable());
    set_isSystem(other->isSystem());
    set_isUsb(other->isUsb());
    set_isSD(other->isSD());
    set_deviceNumber(other->deviceNumber());
    set_diskSequence(other->diskSequence());
}

#define USBDISK_SETTER(Type, name)            \
    bool UsbDisk::set_##name(Type value)      \
    {                                         \
        if (m_##name == value)                \
            return false;                     \
        m_##name = value;                     \
        emit name##Changed(value);            \
        return true;                          \
    }

USBDISK_SETTER(QString, name)
USBDISK_SETTER(QStringList, volumes)
USBDISK_SETTER(qlonglong, size)
USBDISK_SETTER(uint, sectorSize)
USBDISK_SETTER(QString, physicalDevice)
USBDISK_SETTER(bool, isRemovable)
USBDISK_SETTER(bool, isSystem)
USBDISK_SETTER(bool, isUsb)
USBDISK_SETTER(bool, isSD)
USBDISK_SETTER(QString, deviceNumber)
USBDISK_SETTER(qulonglong, diskSequence)

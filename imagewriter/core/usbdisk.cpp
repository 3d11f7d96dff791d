/*
 * Copies the properties of one disk description to another and defines the setters through a
 * shared macro.
 */
#include "usbdisk.h"

#include "propertysetter.h"

// Stands in for a copy constructor, which QObject forbids. The new object has no parent, and other
// must not be null. A property left out here would keep its default in the copy.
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

IMAGEWRITER_PROPERTY_SETTER(UsbDisk, QString, name)
IMAGEWRITER_PROPERTY_SETTER(UsbDisk, QStringList, volumes)
IMAGEWRITER_PROPERTY_SETTER(UsbDisk, qlonglong, size)
IMAGEWRITER_PROPERTY_SETTER(UsbDisk, uint, sectorSize)
IMAGEWRITER_PROPERTY_SETTER(UsbDisk, QString, physicalDevice)
IMAGEWRITER_PROPERTY_SETTER(UsbDisk, bool, isRemovable)
IMAGEWRITER_PROPERTY_SETTER(UsbDisk, bool, isSystem)
IMAGEWRITER_PROPERTY_SETTER(UsbDisk, bool, isUsb)
IMAGEWRITER_PROPERTY_SETTER(UsbDisk, bool, isSD)
IMAGEWRITER_PROPERTY_SETTER(UsbDisk, QString, deviceNumber)
IMAGEWRITER_PROPERTY_SETTER(UsbDisk, qulonglong, diskSequence)

/*
 * Describes a disk as a QObject whose values are read through inline getters, changed through
 * slots and announced by signals. The wizard lists such objects on its disk page and hands the
 * chosen one to the writer. A new property needs a Q_PROPERTY line, getter, signal, setter and
 * field here, and a setter definition and a copy line in usbdisk.cpp.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// One disk the user may write to.
class UsbDisk : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE set_name NOTIFY nameChanged)
    Q_PROPERTY(QStringList volumes READ volumes WRITE set_volumes NOTIFY volumesChanged)
    Q_PROPERTY(qlonglong size READ size WRITE set_size NOTIFY sizeChanged)
    Q_PROPERTY(uint sectorSize READ sectorSize WRITE set_sectorSize NOTIFY sectorSizeChanged)
    Q_PROPERTY(QString physicalDevice READ physicalDevice WRITE set_physicalDevice NOTIFY physicalDeviceChanged)
    Q_PROPERTY(bool isRemovable READ isRemovable WRITE set_isRemovable NOTIFY isRemovableChanged)
    Q_PROPERTY(bool isSystem READ isSystem WRITE set_isSystem NOTIFY isSystemChanged)
    Q_PROPERTY(bool isUsb READ isUsb WRITE set_isUsb NOTIFY isUsbChanged)
    Q_PROPERTY(bool isSD READ isSD WRITE set_isSD NOTIFY isSDChanged)
    // The identity that the writer checks again when it opens the disk.
    Q_PROPERTY(QString deviceNumber READ deviceNumber WRITE set_deviceNumber NOTIFY deviceNumberChanged)
    Q_PROPERTY(qulonglong diskSequence READ diskSequence WRITE set_diskSequence NOTIFY diskSequenceChanged)

public:
    // Leaves the numbers 0, the flags false and the strings empty until setters fill them in.
    UsbDisk() = default;
    // Takes a pointer, so it is not a copy constructor; it copies the values but neither the
    // parent nor the connections.
    explicit UsbDisk(const UsbDisk *other);

    QString name() const { return m_name; }
    QStringList volumes() const { return m_volumes; }
    qlonglong size() const { return m_size; }
    uint sectorSize() const { return m_sectorSize; }
    QString physicalDevice() const { return m_physicalDevice; }
    bool isRemovable() const { return m_isRemovable; }
    bool isSystem() const { return m_isSystem; }
    bool isUsb() const { return m_isUsb; }
    bool isSD() const { return m_isSD; }
    QString deviceNumber() const { return m_deviceNumber; }
    qulonglong diskSequence() const { return m_diskSequence; }

signals:
    // As a NOTIFY signal may, each takes one argument of the property's own type.
    void nameChanged(QString name);
    void volumesChanged(QStringList volumes);
    void sizeChanged(qlonglong size);
    void sectorSizeChanged(uint sectorSize);
    void physicalDeviceChanged(QString physicalDevice);
    void isRemovableChanged(bool isRemovable);
    void isSystemChanged(bool isSystem);
    void isUsbChanged(bool isUsb);
    void isSDChanged(bool isSD);
    void deviceNumberChanged(QString deviceNumber);
    void diskSequenceChanged(qulonglong diskSequence);

public slots:
    // These are the WRITE functions named above; the constructor that copies a disk ignores their
    // bool result.
    bool set_name(QString name);
    bool set_volumes(QStringList volumes);
    bool set_size(qlonglong size);
    bool set_sectorSize(uint sectorSize);
    bool set_physicalDevice(QString physicalDevice);
    bool set_isRemovable(bool isRemovable);
    bool set_isSystem(bool isSystem);
    bool set_isUsb(bool isUsb);
    bool set_isSD(bool isSD);
    bool set_deviceNumber(QString deviceNumber);
    bool set_diskSequence(qulonglong diskSequence);

private:
    QString m_name;
    QStringList m_volumes;
    // Initialised here because the default constructor sets nothing; the Qt types start empty on
    // their own.
    qlonglong m_size = 0;
    uint m_sectorSize = 0;
    QString m_physicalDevice;
    bool m_isRemovable = false;
    bool m_isSystem = false;
    bool m_isUsb = false;
    bool m_isSD = false;
    QString m_deviceNumber;
    qulonglong m_diskSequence = 0;
};

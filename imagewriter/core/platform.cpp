#include "platform.h"

#include "storage.h"
#include "texts.h"
#include "usbdisk.h"

#include <QCoreApplication>
#include <QDebug>
#include <QIcon>
#include <QLoggingCategory>

namespace {

// What it did, off in a normal run: QT_LOGGING_RULES="havrel.machinecreator.disks.debug=true" shows it.
Q_LOGGING_CATEGORY(lcTrace, "havrel.machinecreator.disks", QtInfoMsg)

} // namespace

UsbDiskModel::UsbDiskModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

UsbDiskModel::~UsbDiskModel()
{
    qDeleteAll(m_disks);
}

int UsbDiskModel::rowCount(const QModelIndex &) const
{
    return int(m_disks.size());
}

int UsbDiskModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant UsbDiskModel::data(const QModelIndex &index, int role) const
{
    UsbDisk *disk = diskAt(index.row());
    if (!disk)
        return QVariant();
    switch (role) {
    case DiskTitleRole:
        return QStringLiteral("%1 [%2]").arg(disk->name(), sizeText(disk->size()));
    case DiskVolumesRole:
        return disk->volumes().join(QStringLiteral(", "));
    case Qt::DecorationRole:
        if (disk->isSD())
            return QIcon(QStringLiteral(":/img/ic_sd_storage_40px.svg"));
        if (disk->isUsb())
            return QIcon(QStringLiteral(":/img/ic_usb_40px.svg"));
        return QIcon(QStringLiteral(":/img/ic_storage_40px.svg"));
    default:
        return QVariant();
    }
}

QVariant UsbDiskModel::headerData(int, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return tr("Removable disks");
    return QVariant();
}

void UsbDiskModel::setDisks(const QList<UsbDisk *> &disks)
{
    beginResetModel();
    qDeleteAll(m_disks);
    m_disks = disks;
    endResetModel();
}

void UsbDiskModel::clearDisks()
{
    setDisks({});
}

UsbDisk *UsbDiskModel::diskAt(int row) const
{
    return row >= 0 && row < m_disks.size() ? m_disks.at(row) : nullptr;
}

QModelIndex UsbDiskModel::lastIndex() const
{
    return index(rowCount() - 1, 0);
}

namespace {

UsbMonitor *sharedMonitor()
{
    static UsbMonitor *monitor = nullptr;
    if (!monitor) {
        monitor = new UsbMonitor;
        qAddPostRoutine([] {
            delete monitor;
            monitor = nullptr;
        });
    }
    return monitor;
}

} // namespace

Platform::Platform(QObject *parent)
    : QObject(parent)
    , m_model(new UsbDiskModel(this))
{
    connect(sharedMonitor(), &UsbMonitor::usbDeviceChanged, this, &Platform::usbChanged);
    m_model->setDisks(listDisks());
}

void Platform::setReloadEnabled(bool enabled)
{
    m_reloadEnabled = enabled;
    if (enabled)
        usbChanged();
}

void Platform::usbChanged()
{
    if (!m_reloadEnabled) {
        qCDebug(lcTrace) << "USB Changed: ignored, reload disabled";
        return;
    }
    qCDebug(lcTrace) << "USB Changed: reloading disks";
    m_model->setDisks(listDisks());
}

QList<UsbDisk *> Platform::listDisks()
{
    QList<UsbDisk *> disks;
    for (const DriveDescriptor &d : enumerateDrives()) {
        if (d.isSystem || d.size == 0)
            continue;
        auto *disk = new UsbDisk;
        disk->set_physicalDevice(d.devicePath);
        disk->set_name(d.friendlyName);
        disk->set_isRemovable(d.isRemovable);
        disk->set_isSystem(d.isSystem);
        disk->set_size(qlonglong(d.size));
        disk->set_sectorSize(d.sectorSize);
        disk->set_volumes(d.mountPoints);
        disk->set_isUsb(d.isUsb);
        disk->set_isSD(d.isCard);
        disk->set_deviceNumber(d.deviceNumber);
        disk->set_diskSequence(d.diskSequence);
        disks.append(disk);
    }
    return disks;
}

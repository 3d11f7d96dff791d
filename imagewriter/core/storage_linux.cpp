// Storage on Linux: disks from sysfs, change notices from the kernel's uevent
// socket, raw access through an exclusive, uncached descriptor.

#include "storage.h"
#include "texts.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QSocketNotifier>
#include <QThread>

#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <linux/netlink.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

// What it did, off in a normal run: QT_LOGGING_RULES="havrel.machinecreator.disks.debug=true" shows it.
Q_LOGGING_CATEGORY(lcTrace, "havrel.machinecreator.disks", QtInfoMsg)

QMutex environmentMutex;
StorageEnvironment &storedEnvironment()
{
    static StorageEnvironment environment;
    return environment;
}

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.read(4096)).trimmed();
}

struct MountEntry
{
    QString deviceNumber;
    QString mountPoint;
    QString source;
};

// mountinfo and swaps write blanks and backslashes as octal escapes.
QString unescape(const QString &text)
{
    QByteArray in = text.toUtf8();
    QByteArray out;
    for (int i = 0; i < in.size(); ++i) {
        if (in[i] == '\\' && i + 3 < in.size()) {
            bool ok = false;
            const int value = in.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(char(value));
                i += 3;
                continue;
            }
        }
        out.append(in[i]);
    }
    return QString::fromUtf8(out);
}

// The lines of a table in /proc, each split at its blanks.
QList<QStringList> readTable(const QString &path)
{
    QList<QStringList> rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QByteArray &line : file.readAll().split('\n'))
        rows.append(QString::fromUtf8(line).split(blanks, Qt::SkipEmptyParts));
    return rows;
}

QList<MountEntry> readMounts(const QString &path)
{
    QList<MountEntry> mounts;
    for (const QStringList &fields : readTable(path)) {
        const int dash = fields.indexOf(QStringLiteral("-"));
        if (fields.size() < 5 || dash < 0 || dash + 2 >= fields.size())
            continue;
        mounts.append({fields[2], unescape(fields[4]), unescape(fields[dash + 2])});
    }
    return mounts;
}

struct SwapEntry
{
    QString path;
    bool partition;
};

QList<SwapEntry> readSwaps(const QString &path)
{
    QList<SwapEntry> swaps;
    const QList<QStringList> rows = readTable(path);
    for (int i = 1; i < rows.size(); ++i) {
        const QStringList &fields = rows[i];
        if (fields.size() >= 2)
            swaps.append({unescape(fields[0]), fields[1] == QLatin1String("partition")});
    }
    return swaps;
}

QString numberText(dev_t device)
{
    return QStringLiteral("%1:%2").arg(major(device)).arg(minor(device));
}

// The mount that holds a path: the longest mount point in front of it.
const MountEntry *mountHolding(const QList<MountEntry> &mounts, const QString &path)
{
    const MountEntry *best = nullptr;
    for (const MountEntry &m : mounts) {
        const QString prefix = m.mountPoint.endsWith(QLatin1Char('/')) ? m.mountPoint : m.mountPoint + QLatin1Char('/');
        if ((path == m.mountPoint || path.startsWith(prefix)) && (!best || m.mountPoint.size() >= best->mountPoint.size()))
            best = &m;
    }
    return best;
}

bool isSystemMount(const QString &mountPoint)
{
    static const char *const roots[] = {"/boot", "/efi", "/usr", "/var", "/home", "/opt", "/srv",
                                        "/etc", "/root", "/nix", "/snap", "/bin", "/sbin", "/lib"};
    if (mountPoint == QLatin1String("/"))
        return true;
    for (const char *root : roots) {
        const QLatin1String r(root);
        if (mountPoint == r || mountPoint.startsWith(r + QLatin1Char('/')))
            return true;
    }
    return false;
}

// The disk and its partitions: their names and device numbers, and whether
// anything (LVM, RAID, an encrypted volume) holds one of them.
struct DiskParts
{
    QStringList names;
    QSet<QString> numbers;
    bool held = false;
};

DiskParts diskParts(const QString &base, const QString &name)
{
    DiskParts parts;
    parts.names << name;
    parts.numbers << readText(base + QStringLiteral("/dev"));
    parts.held = !QDir(base + QStringLiteral("/holders")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).isEmpty();
    const QStringList children = QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &child : children) {
        const QString dir = base + QLatin1Char('/') + child;
        if (!QFileInfo::exists(dir + QStringLiteral("/partition")))
            continue;
        parts.names << child;
        parts.numbers << readText(dir + QStringLiteral("/dev"));
        if (!QDir(dir + QStringLiteral("/holders")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).isEmpty())
            parts.held = true;
    }
    parts.numbers.remove(QString());
    return parts;
}

bool onDisk(const DiskParts &parts, const MountEntry &m)
{
    if (parts.numbers.contains(m.deviceNumber))
        return true;
    for (const QString &n : parts.names) {
        if (m.source == QLatin1String("/dev/") + n)
            return true;
    }
    return false;
}

QString canonical(const QString &path)
{
    const QString c = QFileInfo(path).canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(path) : c;
}

const QSet<QString> &usbDrivers()
{
    static const QSet<QString> t{"USBSTOR", "UASPSTOR", "VUSBSTOR", "RTUSER", "CMIUCR", "EUCR", "ETRONSTOR", "ASUSSTPT"};
    return t;
}

const QSet<QString> &scsiDrivers()
{
    static const QSet<QString> t{"SCSI", "SD", "PCISTOR", "RTSOR", "JMCR", "JMCF", "RIMMPTSK", "RIMSPTSK",
                                 "RIXDPTSK", "TI21SONY", "ESD7SK", "ESM7SK", "O2MD", "O2SD", "VIACR"};
    return t;
}

bool readDrive(const StorageEnvironment &env, const QString &name, const QList<MountEntry> &mounts,
               const QList<SwapEntry> &swaps, const QStringList &protectedPaths, DriveDescriptor *d)
{
    static const char *const skipped[] = {"zram", "ram", "dm-", "md", "sr", "fd", "nbd"};
    for (const char *prefix : skipped) {
        if (name.startsWith(QLatin1String(prefix)))
            return false;
    }
    const bool loop = name.startsWith(QLatin1String("loop"));
    if (loop && !env.loopDevices.contains(name))
        return false;
    const QString base = env.sysBlock + QLatin1Char('/') + name;
    if (readText(base + QStringLiteral("/hidden")) == QLatin1String("1"))
        return false;
    const QFileInfo deviceLink(base + QStringLiteral("/device"));
    if (!loop && !deviceLink.exists())
        return false;
    const QString bus = deviceLink.canonicalFilePath();
    const QString device = base + QStringLiteral("/device/");

    if (loop) {
        d->enumeratorName = QStringLiteral("LOOP");
        d->busType = busTypeName(15);
    } else if (bus.contains(QLatin1String("/usb"))) {
        d->enumeratorName = QStringLiteral("USBSTOR");
        d->busType = busTypeName(7);
    } else if (name.startsWith(QLatin1String("mmcblk")) || bus.contains(QLatin1String("/mmc"))) {
        d->enumeratorName = QStringLiteral("SD");
        d->busType = readText(device + QStringLiteral("type")) == QLatin1String("MMC") ? busTypeName(13) : busTypeName(12);
    } else if (bus.contains(QLatin1String("/nvme"))) {
        d->enumeratorName = QStringLiteral("SCSI");
        d->busType = busTypeName(17);
    } else if (bus.contains(QLatin1String("/ata"))) {
        d->enumeratorName = QStringLiteral("SCSI");
        d->busType = busTypeName(11);
    } else if (bus.contains(QLatin1String("/virtio"))) {
        d->enumeratorName = QStringLiteral("SCSI");
        d->busType = busTypeName(14);
    } else {
        if (readText(device + QStringLiteral("type")) == QLatin1String("5"))
            return false; // optical drive
        d->enumeratorName = QStringLiteral("SCSI");
        d->busType = busTypeName(1);
    }
    d->isUsb = usbDrivers().contains(d->enumeratorName);
    d->isScsiDriver = scsiDrivers().contains(d->enumeratorName);
    d->isCard = d->busType == QLatin1String("SD") || d->busType == QLatin1String("MMC");
    d->isVirtual = loop || d->busType == QLatin1String("VIRTUAL");
    d->isRemovable = loop || d->isUsb || d->isCard || readText(base + QStringLiteral("/removable")) == QLatin1String("1");

    QStringList nameParts;
    for (const char *field : {"vendor", "model", "name"}) {
        const QString text = readText(device + QLatin1String(field));
        if (!text.isEmpty())
            nameParts << text;
    }
    d->friendlyName = nameParts.isEmpty() ? name : nameParts.join(QLatin1Char(' '));
    d->devicePath = env.devDir + QLatin1Char('/') + name;
    d->deviceNumber = readText(base + QStringLiteral("/dev"));
    d->diskSequence = readText(base + QStringLiteral("/diskseq")).toULongLong();
    d->size = readText(base + QStringLiteral("/size")).toULongLong() * 512;
    const quint32 physical = readText(base + QStringLiteral("/queue/physical_block_size")).toUInt();
    const quint32 logical = readText(base + QStringLiteral("/queue/logical_block_size")).toUInt();
    if (physical)
        d->sectorSize = physical;
    if (logical)
        d->logicalSectorSize = logical;
    d->isReadOnly = readText(base + QStringLiteral("/ro")) == QLatin1String("1");

    const QString udev = readText(env.udevData + QStringLiteral("/b") + d->deviceNumber);
    if (udev.contains(QLatin1String("E:ID_PART_TABLE_TYPE=gpt")))
        d->partitionTableType = QStringLiteral("gpt");
    else if (udev.contains(QLatin1String("E:ID_PART_TABLE_TYPE=dos")))
        d->partitionTableType = QStringLiteral("mbr");

    const DiskParts parts = diskParts(base, name);
    bool system = !d->isRemovable && (d->enumeratorName == QLatin1String("SCSI") || d->enumeratorName == QLatin1String("IDE"));
    system = system || parts.held;
    for (const MountEntry &m : mounts) {
        if (!onDisk(parts, m))
            continue;
        if (!d->mountPoints.contains(m.mountPoint))
            d->mountPoints << m.mountPoint;
        system = system || isSystemMount(m.mountPoint);
    }
    for (const SwapEntry &swap : swaps) {
        struct stat st;
        if (swap.partition) {
            if (parts.names.contains(QFileInfo(swap.path).fileName())
                || (::stat(swap.path.toLocal8Bit().constData(), &st) == 0 && parts.numbers.contains(numberText(st.st_rdev))))
                system = true;
        } else if (const MountEntry *m = mountHolding(mounts, canonical(swap.path))) {
            system = system || onDisk(parts, *m);
        }
    }
    for (const QString &path : protectedPaths) {
        if (const MountEntry *m = mountHolding(mounts, path))
            system = system || onDisk(parts, *m);
        if (loop && canonical(readText(base + QStringLiteral("/loop/backing_file"))) == path)
            system = true;
    }
    d->isSystem = system;
    return true;
}

} // namespace

StorageEnvironment StorageEnvironment::current()
{
    QMutexLocker lock(&environmentMutex);
    return storedEnvironment();
}

void StorageEnvironment::setCurrent(const StorageEnvironment &environment)
{
    QMutexLocker lock(&environmentMutex);
    storedEnvironment() = environment;
}

QString busTypeName(int busType)
{
    static const char *const names[] = {"UNKNOWN", "SCSI", "ATAPI", "ATA", "1394", "SSA", "FIBRE", "USB",
                                        "RAID", "iSCSI", "SAS", "SATA", "SD", "MMC", "VIRTUAL", "FILEBACKEDVIRTUAL"};
    if (busType < 0 || busType > 15)
        return QStringLiteral("INVALID");
    return QLatin1String(names[busType]);
}

bool canWriteDisks()
{
    const StorageEnvironment env = StorageEnvironment::current();
    if (env.diskRights)
        return env.diskRights();
    if (::geteuid() == 0)
        return true;
    // Members of the "disk" group may open the disks' device nodes.
    const struct group *disk = ::getgrnam("disk");
    if (!disk)
        return false;
    gid_t groups[256];
    const int count = ::getgroups(256, groups);
    for (int i = 0; i < count; ++i) {
        if (groups[i] == disk->gr_gid)
            return true;
    }
    return ::getegid() == disk->gr_gid;
}

QList<DriveDescriptor> enumerateDrives()
{
    return enumerateDrives(StorageEnvironment::current());
}

QList<DriveDescriptor> enumerateDrives(const StorageEnvironment &environment)
{
    QList<DriveDescriptor> drives;
    const QList<MountEntry> mounts = readMounts(environment.mountInfo);
    const QList<SwapEntry> swaps = readSwaps(environment.swaps);
    QStringList protectedPaths;
    if (QCoreApplication::instance())
        protectedPaths << canonical(QCoreApplication::applicationFilePath());
    for (const QString &path : environment.protectedFiles)
        protectedPaths << canonical(path);
    const QStringList names = QDir(environment.sysBlock).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        DriveDescriptor d;
        if (readDrive(environment, name, mounts, swaps, protectedPaths, &d))
            drives.append(d);
    }
    return drives;
}

// ---------------------------------------------------------------------------

namespace {

int openKernelUevents()
{
    const int fd = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_KOBJECT_UEVENT);
    if (fd < 0)
        return -1;
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = 1; // the kernel's own notices
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

UsbMonitor::UsbMonitor()
{
    qCDebug(lcTrace) << "Registering device events";
    const StorageEnvironment env = StorageEnvironment::current();
    m_socket = env.ueventSocket ? env.ueventSocket() : openKernelUevents();
    if (m_socket < 0) {
        qWarning() << "Unable to register for device notifications";
        return;
    }
    ::fcntl(m_socket, F_SETFL, ::fcntl(m_socket, F_GETFL) | O_NONBLOCK);
    m_notifier = new QSocketNotifier(qintptr(m_socket), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &UsbMonitor::readNotice);
}

UsbMonitor::~UsbMonitor()
{
    delete m_notifier;
    if (m_socket >= 0 && ::close(m_socket) != 0)
        qWarning() << "Unable to unregister for device notifications";
}

void UsbMonitor::readNotice()
{
    char buffer[8192];
    // Bounded: a storm of notices is taken in the next turns of the loop.
    for (int i = 0; i < 64; ++i) {
        sockaddr_storage from{};
        socklen_t fromLength = sizeof from;
        const ssize_t n = ::recvfrom(m_socket, buffer, sizeof buffer - 1, 0, reinterpret_cast<sockaddr *>(&from), &fromLength);
        if (n <= 0)
            return;
        // Only the kernel speaks on the netlink group; anyone else is ignored.
        if (from.ss_family == AF_NETLINK && reinterpret_cast<sockaddr_nl *>(&from)->nl_pid != 0)
            continue;
        buffer[n] = '\0';
        QByteArray action, subsystem;
        for (ssize_t at = 0; at < n;) {
            const QByteArray field(buffer + at);
            if (field.startsWith("ACTION="))
                action = field.mid(7);
            else if (field.startsWith("SUBSYSTEM="))
                subsystem = field.mid(10);
            at += field.size() + 1;
        }
        if (subsystem == "block" && (action == "add" || action == "remove" || action == "change"))
            emit usbDeviceChanged();
    }
}

void adviseSequentialRead(QFile &file)
{
    if (file.handle() >= 0)
        ::posix_fadvise(file.handle(), 0, 0, POSIX_FADV_SEQUENTIAL);
}

// ---------------------------------------------------------------------------

namespace {

const char *onOff(bool offline) { return offline ? "offline" : "online"; }

} // namespace

PhysicalDevice::PhysicalDevice(const QString &devicePath)
    : QFile(devicePath)
    , m_path(devicePath)
{
    m_writeCall = [](int fd, const void *data, size_t length, qint64 offset) -> qint64 {
        return ::pwrite(fd, data, length, off_t(offset));
    };
}

PhysicalDevice::~PhysicalDevice()
{
    close();
    m_lockedVolumes.clear();
}

void PhysicalDevice::setExpectedIdentity(const QString &deviceNumber, quint64 diskSequence)
{
    m_expectedNumber = deviceNumber;
    m_expectedSequence = diskSequence;
}

int PhysicalDevice::sync()
{
    return m_syncDisk ? m_syncDisk(m_fd) : ::fdatasync(m_fd);
}

void PhysicalDevice::pause(int ms)
{
    if (m_sleep)
        m_sleep(ms);
    else
        QThread::msleep(ulong(ms));
}

bool PhysicalDevice::checkIdentity(QString *why)
{
    struct stat st;
    if (::fstat(m_fd, &st) != 0) {
        *why = windowsErrorText(quint32(errno));
        return false;
    }
    StorageEnvironment env = StorageEnvironment::current();
    if (!m_protectedFile.isEmpty())
        env.protectedFiles << m_protectedFile;
    const QList<DriveDescriptor> drives = enumerateDrives(env);
    const DriveDescriptor *found = nullptr;
    if (S_ISBLK(st.st_mode)) {
        const QString number = numberText(st.st_rdev);
        if (!m_expectedNumber.isEmpty() && number != m_expectedNumber) {
            *why = QStringLiteral("the disk has changed since it was chosen");
            return false;
        }
        quint64 sequence = 0;
        if (m_expectedSequence && ::ioctl(m_fd, BLKGETDISKSEQ, &sequence) == 0 && sequence != m_expectedSequence) {
            *why = QStringLiteral("the disk has changed since it was chosen");
            return false;
        }
        for (const DriveDescriptor &d : drives) {
            if (d.deviceNumber == number)
                found = &d;
        }
    } else if (S_ISREG(st.st_mode) && env.allowRegularFiles) {
        for (const DriveDescriptor &d : drives) {
            if (d.devicePath == m_path)
                found = &d;
        }
    } else {
        *why = QStringLiteral("not a disk");
        return false;
    }
    if (!found) {
        *why = QStringLiteral("not an eligible disk");
        return false;
    }
    if (found->isSystem) {
        *why = QStringLiteral("a system disk is never written");
        return false;
    }
    return true;
}

bool PhysicalDevice::open(OpenMode)
{
    if (m_fd >= 0)
        return true;
    const StorageEnvironment env = StorageEnvironment::current();
    const QByteArray path = QFile::encodeName(m_path);
    struct stat st;
    m_regularFile = ::stat(path.constData(), &st) == 0 && S_ISREG(st.st_mode);
    if (m_regularFile && !env.allowRegularFiles) {
        setErrorString(QStringLiteral("not a disk"));
        return false;
    }
    m_syncDisk = env.syncDisk;
    // O_EXCL claims the whole disk: it fails while a partition is mounted or
    // held, and keeps anyone from mounting one while we write.
    const std::function<int(const char *, int)> &openDisk = env.openDisk;
    auto openNode = [&](int flags) { return openDisk ? openDisk(path.constData(), flags) : ::open(path.constData(), flags); };
    int flags = O_RDWR | O_CLOEXEC | O_DIRECT | (m_regularFile ? 0 : O_EXCL);
    int fd = openNode(flags);
    if (fd < 0 && errno == EINVAL && m_regularFile)
        fd = openNode(flags & ~O_DIRECT); // a file system without direct I/O
    if (fd < 0) {
        const int code = errno;
        QString text = windowsErrorText(quint32(code));
        // "Permission denied" alone does not tell the installer what to do.
        if ((code == EACCES || code == EPERM) && !canWriteDisks())
            text = tr("%1: writing a disk needs root or the \"disk\" group").arg(text);
        setErrorString(text);
        return false;
    }
    m_fd = fd;
    QString why;
    if (!checkIdentity(&why)) {
        ::close(m_fd);
        m_fd = -1;
        setErrorString(why);
        return false;
    }
    if (!QFile::open(m_fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
        qWarning() << "QFile::open failed on physical drive handle for" << m_path << "- closing handle";
        ::close(m_fd);
        m_fd = -1;
        return false;
    }
    m_offline = setDiskOffline(true);
    if (!m_offline)
        qWarning() << "Could not set disk offline on" << m_path << "- relying on volume locks only";
    return true;
}

bool PhysicalDevice::setDiskOffline(bool offline)
{
    if (m_fd < 0) {
        qWarning() << "setDiskOffline(" << (offline ? "true" : "false") << ") called without an open physical drive handle";
        return false;
    }
    // Nothing to switch here: the exclusive claim of the open descriptor is
    // what keeps the system's hands off the disk.
    qCDebug(lcTrace) << "Disk set" << onOff(offline);
    return true;
}

bool PhysicalDevice::lockAndDismountVolumes(int *count)
{
    if (count)
        *count = 0;
    const StorageEnvironment env = StorageEnvironment::current();
    const QString name = QFileInfo(m_path).fileName();
    const QString base = env.sysBlock + QLatin1Char('/') + name;
    if (name.isEmpty() || !QFileInfo::exists(base)) {
        qWarning() << "Cannot parse disk number from" << m_path;
        return true;
    }
    const DiskParts parts = diskParts(base, name);
    const QList<MountEntry> mounts = readMounts(env.mountInfo);
    // Innermost mounts first, so that nested ones come off before their parent.
    for (int i = mounts.size() - 1; i >= 0; --i) {
        const MountEntry &m = mounts[i];
        if (!onDisk(parts, m))
            continue;
        if (count)
            ++*count;
        if (m_lockedVolumes.contains(m.mountPoint))
            continue;
        qCDebug(lcTrace) << "Found volume" << m.mountPoint << "on disk" << name << "- locking and dismounting";
        const QByteArray target = QFile::encodeName(m.mountPoint);
        for (int attempt = 1; attempt <= 20; ++attempt) {
            if (::umount2(target.constData(), 0) == 0 || errno == EINVAL || errno == ENOENT) {
                qCDebug(lcTrace) << "Dismounted volume" << m.mountPoint;
                break;
            }
            const int code = errno;
            if (attempt == 20) {
                qWarning() << "Failed to lock volume" << m.mountPoint << "error" << code << windowsErrorText(quint32(code)) << "- proceeding anyway";
                break;
            }
            qCDebug(lcTrace) << "FSCTL_DISMOUNT_VOLUME retry" << attempt << "on" << m.mountPoint;
            pause(100);
        }
        m_lockedVolumes.insert(m.mountPoint, m.source);
    }
    return true;
}

void PhysicalDevice::unlockVolumes()
{
    // An unmounted file system stays unmounted; nothing to hand back.
    m_lockedVolumes.clear();
}

qint64 PhysicalDevice::readData(char *data, qint64 maxSize)
{
    if (m_fd < 0)
        return -1;
    const ssize_t n = ::pread(m_fd, data, size_t(maxSize), off_t(pos()));
    if (n < 0) {
        setErrorString(windowsErrorText(quint32(errno)));
        return -1;
    }
    return n;
}

qint64 PhysicalDevice::writeData(const char *data, qint64 length)
{
    if (m_fd < 0) {
        qWarning() << "writeData: invalid file handle";
        return -1;
    }
    const qint64 start = pos();
    m_lastError = 0;
    if (length < 1)
        return 0;
    qint64 done = 0;
    int failures = 0;
    while (done < length) {
        const qint64 n = m_writeCall(m_fd, data + done, size_t(length - done), start + done);
        if (n > 0) {
            done += n;
            failures = 0;
            continue;
        }
        ++failures;
        if (n == 0) {
            qWarning() << "WriteFile wrote 0 bytes at offset" << start + done << "- retry" << failures << "/" << 10;
        } else {
            const int code = errno;
            m_lastError = quint32(code);
            qWarning() << "WriteFile failed at offset" << start + done << "error" << code << windowsErrorText(quint32(code));
            switch (code) {
            case EACCES:
            case EPERM:
                lockAndDismountVolumes();
                break;
            case EAGAIN:
            case EBUSY:
            case EINTR:
            case ENOMEDIUM:
            case EMEDIUMTYPE:
                break;
            default:
                qWarning() << "Non-retryable write error" << code << "at offset" << start + done;
                return -1;
            }
            qWarning() << "Retrying write at offset" << start + done << "(" << failures << "/" << 10 << ")";
        }
        if (failures >= 10)
            break;
        pause(qMin(200 * failures, 600));
    }
    if (done < length) {
        qWarning() << "Failed to write all data after" << 10 << "retries at offset" << start + done << "- last error" << m_lastError;
        return -1;
    }
    return done;
}

bool PhysicalDevice::flushWithRetries(qint64 offset, QString *errorText)
{
    for (int attempt = 1; attempt <= 3; ++attempt) {
        if (m_fd < 0 || !isOpen()) {
            *errorText = QCoreApplication::translate("QObject", "device is not open");
            qWarning() << "Flush failed at offset" << offset << "- device is not open";
            return false;
        }
        if (sync() == 0)
            return true;
        const int code = errno;
        *errorText = windowsErrorText(quint32(code));
        qWarning() << "Flush failed at offset" << offset << "error" << code << *errorText << "- attempt" << attempt << "/" << 3;
        if (attempt == 3)
            return false;
        pause(attempt * 500);
    }
    return false;
}

bool PhysicalDevice::reopenForRead()
{
    if (m_fd < 0)
        return false;
    // A regular file may lack direct I/O: drop its cached pages so that the
    // read-back comes from the file system, not from memory.
    if (m_regularFile)
        ::posix_fadvise(m_fd, 0, 0, POSIX_FADV_DONTNEED);
    return seek(0);
}

bool PhysicalDevice::wipePartitionTable(qint64 diskSize, qint64 span, QString *errorText)
{
    if (m_fd < 0) {
        *errorText = QCoreApplication::translate("QObject", "device is not open");
        return false;
    }
    if (diskSize > 0)
        span = qMin(span, diskSize);
    void *zeros = nullptr;
    if (::posix_memalign(&zeros, 4096, size_t(span)) != 0) {
        *errorText = windowsErrorText(ENOMEM);
        return false;
    }
    std::memset(zeros, 0, size_t(span));
    QList<qint64> offsets{0};
    if (diskSize > span)
        offsets << diskSize - span;
    bool ok = true;
    for (qint64 offset : offsets) {
        if (!seek(offset) || write(static_cast<const char *>(zeros), span) != span) {
            *errorText = windowsErrorText(m_lastError ? m_lastError : quint32(errno));
            ok = false;
            break;
        }
    }
    std::free(zeros);
    if (ok && sync() != 0) {
        *errorText = windowsErrorText(quint32(errno));
        ok = false;
    }
    if (ok && !m_regularFile && ::ioctl(m_fd, BLKRRPART) != 0)
        qCDebug(lcTrace) << "Re-reading the partition table failed:" << windowsErrorText(quint32(errno));
    seek(0);
    return ok;
}

void PhysicalDevice::close()
{
    if (m_fd < 0) {
        unlockVolumes();
        QFile::close();
        return;
    }
    if (sync() != 0)
        qWarning() << "FlushFileBuffers on close failed, error" << errno << windowsErrorText(quint32(errno));
    if (!m_regularFile && ::ioctl(m_fd, BLKRRPART) != 0)
        qCDebug(lcTrace) << "Re-reading the partition table failed:" << windowsErrorText(quint32(errno));
    unlockVolumes();
    m_offline = false;
    QFile::close();
    ::close(m_fd);
    m_fd = -1;
    setFileName(m_path);
}

#pragma once

// The machine's storage, behind one interface: the disks present, device
// change notices and raw access to one whole disk. One implementation file
// per system (storage_<system>.cpp) is chosen by the build.

#include <QFile>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QSocketNotifier;

struct DriveDescriptor
{
    QString enumeratorName;
    QString busType;
    QString busVersion;
    QString devicePath;
    QString friendlyName;
    QString errorText;
    QString partitionTableType;
    quint64 size = 0;
    quint32 sectorSize = 512;
    quint32 logicalSectorSize = 512;
    QStringList mountPoints;
    bool isReadOnly = false;
    bool isSystem = false;
    bool isVirtual = false;
    bool isRemovable = false;
    bool isCard = false;
    bool isScsiDriver = false;
    bool isUsb = false;
    bool isUsbAttachedScsi = false;
    // Identity of the disk, re-checked when it is opened: its device number
    // ("major:minor") and the kernel's disk sequence number (0 when unknown).
    QString deviceNumber;
    quint64 diskSequence = 0;
};

// Where the storage layer looks; tests point every path at a fake tree.
struct StorageEnvironment
{
    QString sysBlock = QStringLiteral("/sys/block");
    QString devDir = QStringLiteral("/dev");
    QString mountInfo = QStringLiteral("/proc/self/mountinfo");
    QString swaps = QStringLiteral("/proc/swaps");
    QString udevData = QStringLiteral("/run/udev/data");
    // Loop devices are never offered unless named here (tests).
    QStringList loopDevices;
    // Files whose disk is never offered: the program itself is always one.
    QStringList protectedFiles;
    // Tests may write regular files standing in for disks; never in the program.
    bool allowRegularFiles = false;
    // Opens the socket of device change notices; -1 when there is none.
    std::function<int()> ueventSocket;
    // Whether this process may write disks; unset: root or the "disk" group.
    std::function<bool()> diskRights;
    // Opens a disk's device node like open(2); unset: open(2) itself.
    std::function<int(const char *path, int flags)> openDisk;
    // Flushes an open disk's writes like fdatasync(2); unset: fdatasync(2) itself.
    std::function<int(int fd)> syncDisk;

    static StorageEnvironment current();
    static void setCurrent(const StorageEnvironment &environment);
};

QList<DriveDescriptor> enumerateDrives();
QList<DriveDescriptor> enumerateDrives(const StorageEnvironment &environment);
QString busTypeName(int busType);
// Whether this process may open disks for writing at all.
bool canWriteDisks();
// Tells the system that the open file is read once from start to end, so that
// it reads ahead further.
void adviseSequentialRead(QFile &file);

// Reports that a disk arrived, went away or changed.
class UsbMonitor : public QObject
{
    Q_OBJECT
public:
    UsbMonitor();
    ~UsbMonitor() override;

signals:
    void usbDeviceChanged();

private:
    void readNotice();

    int m_socket = -1;
    QSocketNotifier *m_notifier = nullptr;
};

// One whole disk, opened for raw, uncached, exclusive access.
class PhysicalDevice : public QFile
{
    Q_OBJECT
public:
    explicit PhysicalDevice(const QString &devicePath);
    ~PhysicalDevice() override;

    // The identity the disk must still have when it is opened.
    void setExpectedIdentity(const QString &deviceNumber, quint64 diskSequence);
    // An image file whose disk must never be written.
    void setProtectedFile(const QString &path) { m_protectedFile = path; }

    bool open(OpenMode mode) override;
    void close() override;

    bool setDiskOffline(bool offline);
    bool lockAndDismountVolumes(int *count = nullptr);
    void unlockVolumes();
    bool flushWithRetries(qint64 offset, QString *errorText);
    bool reopenForRead();
    // Zeroes the first and the last `span` bytes of the disk (its partition
    // tables), flushes and has the system re-read the table.
    bool wipePartitionTable(qint64 diskSize, qint64 span, QString *errorText);

    quint32 lastError() const { return m_lastError; }

    // Seams for tests: the write call and the pauses between retries.
    using WriteCall = std::function<qint64(int fd, const void *data, size_t length, qint64 offset)>;
    void setWriteCall(WriteCall call) { m_writeCall = std::move(call); }
    void setSleep(std::function<void(int ms)> sleep) { m_sleep = std::move(sleep); }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 length) override;

private:
    bool checkIdentity(QString *why);
    void pause(int ms);
    int sync();

    // Opening by descriptor clears the file's name: the path is kept here.
    QString m_path;
    quint32 m_lastError = 0;
    int m_fd = -1;
    bool m_regularFile = false;
    QHash<QString, QString> m_lockedVolumes; // mount point -> source
    bool m_offline = false;
    QString m_expectedNumber;
    quint64 m_expectedSequence = 0;
    QString m_protectedFile;
    WriteCall m_writeCall;
    std::function<void(int)> m_sleep;
    std::function<int(int)> m_syncDisk;
};

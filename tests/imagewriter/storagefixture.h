/*
 * Gives storage tests two kinds of disk to work on. One is a made-up sysfs tree in a temporary
 * folder, filled from plain descriptions of disks, with regular files as device nodes. The other
 * is a real loop device over a temporary file, which needs root. Both hand out a
 * StorageEnvironment that points the code under test at them, so the fixture object must live as
 * long as that environment is in use.
 */
#pragma once

// Fake sysfs trees and loop devices for the image writer's storage tests.

#include "storage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Describes one disk for FakeSysfs::add(). The flags are text because they are written to their
// files as they stand.
struct FakeDisk
{
    QString name;
    QString bus;          // the device's path below devices/, e.g. ".../usb1/1-1/host6/target6:0:0/6:0:0:0"
    quint64 sectors = 0;  // 512-byte units
    QString removable = QStringLiteral("0");
    QString ro = QStringLiteral("0");
    quint32 physical = 512;
    quint32 logical = 512;
    QString vendor{};
    QString model{};
    QString number{};     // "major:minor"
    quint64 sequence = 0;
    QStringList partitions{}; // names; numbers follow the disk's
    QStringList holders{};    // of the first partition
};

class FakeSysfs
{
public:
    // Both folders must exist first: opening a file for writing does not create the folders above
    // it, and makeNode() writes straight into dev.
    FakeSysfs() { QDir(m_dir.path()).mkpath(QStringLiteral("sys/block")); QDir(m_dir.path()).mkpath(QStringLiteral("dev")); }

    QString root() const { return m_dir.path(); }
    QString devDir() const { return m_dir.path() + QStringLiteral("/dev"); }

    void add(const FakeDisk &disk)
    {
        const QString base = root() + QStringLiteral("/sys/block/") + disk.name;
        QDir().mkpath(base + QStringLiteral("/queue"));
        QDir().mkpath(base + QStringLiteral("/holders"));
        write(base + QStringLiteral("/size"), QString::number(disk.sectors));
        write(base + QStringLiteral("/removable"), disk.removable);
        write(base + QStringLiteral("/ro"), disk.ro);
        write(base + QStringLiteral("/dev"), disk.number);
        write(base + QStringLiteral("/diskseq"), QString::number(disk.sequence));
        write(base + QStringLiteral("/queue/physical_block_size"), QString::number(disk.physical));
        write(base + QStringLiteral("/queue/logical_block_size"), QString::number(disk.logical));
        // Without a bus path the disk gets no device link, and its vendor and model are not
        // written either.
        if (!disk.bus.isEmpty()) {
            const QString target = root() + QStringLiteral("/devices/") + disk.bus;
            QDir().mkpath(target);
            if (!disk.vendor.isEmpty())
                write(target + QStringLiteral("/vendor"), disk.vendor);
            if (!disk.model.isEmpty())
                write(target + QStringLiteral("/model"), disk.model);
            // As in the real sysfs, device is a link into the devices tree, so the vendor is
            // reached as device/vendor and the resolved link shows the bus.
            QFile::link(target, base + QStringLiteral("/device"));
        }
        // Partitions take the disk's major number and count on from its minor: a disk 8:0 with two
        // partitions gives 8:1 and 8:2. value() yields an empty text when the number is missing,
        // where an index would be out of range.
        const QStringList parts = disk.number.split(QLatin1Char(':'));
        int minor = parts.value(1).toInt();
        for (const QString &partition : disk.partitions) {
            const QString dir = base + QLatin1Char('/') + partition;
            QDir().mkpath(dir + QStringLiteral("/holders"));
            // Holds 1 for each partition, whatever its place; only the dev numbers tell partitions
            // apart.
            write(dir + QStringLiteral("/partition"), QStringLiteral("1"));
            write(dir + QStringLiteral("/dev"), parts.value(0) + QLatin1Char(':') + QString::number(++minor));
            if (partition == disk.partitions.first()) {
                for (const QString &holder : disk.holders)
                    write(dir + QStringLiteral("/holders/") + holder, QString());
            }
        }
    }

    // A regular file standing in for the disk's device node.
    QString makeNode(const QString &name, qint64 size)
    {
        const QString path = devDir() + QLatin1Char('/') + name;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // Brings the file to the wanted size without writing data; what is read from it is zeros.
        file.resize(size);
        return path;
    }

    void setMounts(const QStringList &lines) { write(root() + QStringLiteral("/mountinfo"), lines.join(QLatin1Char('\n')) + QLatin1Char('\n')); }
    void setSwaps(const QStringList &lines)
    {
        // The heading comes first, as in /proc/swaps, so a reader that skips the first line loses
        // no entry.
        write(root() + QStringLiteral("/swaps"), QStringLiteral("Filename\tType\tSize\tUsed\tPriority\n") + lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    }

    StorageEnvironment environment() const
    {
        StorageEnvironment env;
        env.sysBlock = root() + QStringLiteral("/sys/block");
        env.devDir = devDir();
        env.mountInfo = root() + QStringLiteral("/mountinfo");
        env.swaps = root() + QStringLiteral("/swaps");
        env.udevData = root() + QStringLiteral("/udev");
        // The nodes from makeNode() are regular files, not block devices.
        env.allowRegularFiles = true;
        // No socket for device events: the tree is made up, and events of the real machine have no
        // place in it.
        env.ueventSocket = [] { return -1; };
        return env;
    }

    // Adds a line end, as sysfs does. A failed check marks the test as failed but returns only
    // from this function, so the caller goes on.
    static void write(const QString &path, const QString &text)
    {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
        file.write(text.toUtf8() + '\n');
    }

    // The host number appears three times: usbBus(6) ends in host6/target6:0:0/6:0:0:0.
    static QString usbBus(int host) { return QStringLiteral("pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0/host%1/target%1:0:0/%1:0:0:0").arg(host); }
    static QString mmcBus() { return QStringLiteral("pci0000:00/0000:00:1a.0/mmc_host/mmc0/mmc0:aaaa"); }
    static QString nvmeBus() { return QStringLiteral("pci0000:00/0000:00:1d.0/0000:3d:00.0/nvme/nvme0"); }
    static QString sataBus() { return QStringLiteral("pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0"); }

private:
    QTemporaryDir m_dir;
};

// A loop device over a file of ours, made with losetup (root only) and always
// detached again. Before anything is written the test asserts that the device
// really is this loop device.
class LoopDevice
{
public:
    // If a step fails, the path stays empty and isValid() is false, so tests must ask that first.
    // error() holds only what losetup printed.
    explicit LoopDevice(qint64 size)
    {
        static int serial = 0;
        // The process id keeps test programs running side by side apart, the serial number several
        // devices within one program.
        m_backing = QDir::tempPath() + QStringLiteral("/havrel-imagewriter-h8-%1-%2.img")
                        .arg(QCoreApplication::applicationPid()).arg(++serial);
        QFile file(m_backing);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
            return;
        file.close();
        QProcess losetup;
        // losetup picks a free device and prints its path in the same step, so no other process
        // can take it in between.
        losetup.start(QStringLiteral("losetup"), {QStringLiteral("--find"), QStringLiteral("--show"),
                                                  QStringLiteral("--direct-io=on"), m_backing});
        if (!losetup.waitForFinished(20000) || losetup.exitCode() != 0) {
            m_error = QString::fromLocal8Bit(losetup.readAllStandardError());
            return;
        }
        m_path = QString::fromLocal8Bit(losetup.readAllStandardOutput()).trimmed();
        // Taken while the file still exists, since a missing file has no canonical path. isOurs()
        // needs it after deleteBacking() as well.
        m_canonicalBacking = QFileInfo(m_backing).canonicalFilePath();
    }
    ~LoopDevice()
    {
        // Only a device that was really attached is detached, and that before its file is removed.
        if (!m_path.isEmpty())
            QProcess::execute(QStringLiteral("losetup"), {QStringLiteral("-d"), m_path});
        QFile::remove(m_backing);
    }

    bool isValid() const { return isOurs(); }
    QString error() const { return m_error; }
    QString path() const { return m_path; }
    QString name() const { return QFileInfo(m_path).fileName(); }
    QString backing() const { return m_backing; }

    // The device is a loop device whose backing file is ours, and nothing else.
    bool isOurs() const
    {
        if (!m_path.startsWith(QLatin1String("/dev/loop")) || m_canonicalBacking.isEmpty())
            return false;
        // Asks the kernel anew on each call, so a device that was detached or reused for another
        // file in the meantime is no longer taken for ours.
        QFile file(QStringLiteral("/sys/block/") + name() + QStringLiteral("/loop/backing_file"));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QString backing = QString::fromLocal8Bit(file.readAll()).trimmed();
        // Linux adds this ending once the backing file is unlinked. The name then no longer leads
        // to a file and cannot be made canonical, so the text itself is compared.
        if (m_deleted)
            return backing == m_canonicalBacking + QStringLiteral(" (deleted)");
        return QFileInfo(backing).canonicalFilePath() == m_canonicalBacking;
    }

    // Removes the backing file; the loop device keeps it open.
    bool deleteBacking()
    {
        m_deleted = QFile::remove(m_backing);
        return m_deleted;
    }

    StorageEnvironment environment() const
    {
        StorageEnvironment env;
        // Names just this one loop device.
        env.loopDevices << name();
        env.ueventSocket = [] { return -1; };
        return env;
    }

private:
    QString m_backing;
    QString m_canonicalBacking;
    QString m_path;
    QString m_error;
    bool m_deleted = false;
};

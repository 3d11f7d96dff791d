// The disks offered as targets, read from fake sysfs trees: only disks that
// may be overwritten are listed, and the list follows change notices.

#include "platform.h"
#include "storagedelegate.h"
#include "storage.h"
#include "storagefixture.h"
#include "usbdisk.h"

#include <QIcon>
#include <QImage>
#include <QListView>
#include <QLoggingCategory>
#include <QPainter>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The machine of these tests: what it holds and what the list must show.
void buildMachine(FakeSysfs &fs)
{
    // The third argument is a count of 512-byte sectors: 30031872 * 512 = 15376318464 bytes, which
    // model() expects to see as "14.32 GB". The number "8:16" ties in with the mount table below,
    // where the partitions sdb1 and sdb2 appear as 8:17 and 8:18.
    FakeDisk stick{QStringLiteral("sdb"), FakeSysfs::usbBus(6), 30031872, QStringLiteral("1")};
    stick.vendor = QStringLiteral("SanDisk");
    stick.model = QStringLiteral("Cruzer Blade");
    stick.number = QStringLiteral("8:16");
    stick.sequence = 12;
    stick.partitions = {QStringLiteral("sdb1"), QStringLiteral("sdb2")};
    fs.add(stick);

    FakeDisk card{QStringLiteral("mmcblk0"), FakeSysfs::mmcBus(), 62333952};
    card.number = QStringLiteral("179:0");
    card.sequence = 13;
    fs.add(card);

    // Nothing set here marks this disk as the system disk; that follows only from the mounts of
    // "/" and "/boot/efi" on its two partitions further down.
    FakeDisk nvme{QStringLiteral("nvme0n1"), FakeSysfs::nvmeBus(), 1000215216};
    nvme.number = QStringLiteral("259:0");
    nvme.partitions = {QStringLiteral("nvme0n1p1"), QStringLiteral("nvme0n1p2")};
    fs.add(nvme);

    FakeDisk sata{QStringLiteral("sda"), FakeSysfs::sataBus(), 1953525168};
    sata.vendor = QStringLiteral("ATA");
    sata.model = QStringLiteral("WDC WD10EZEX");
    sata.number = QStringLiteral("8:0");
    fs.add(sata);

    // A sector count of 0 stands for a reader without a card. descriptors() still finds it with
    // size 0, while Platform::listDisks() leaves it out.
    FakeDisk reader{QStringLiteral("sdc"), FakeSysfs::usbBus(7), 0, QStringLiteral("1")};
    reader.number = QStringLiteral("8:32");
    fs.add(reader);

    // The last "1" makes the disk read-only. It still belongs in the offered list, and
    // descriptors() checks that the flag is carried along.
    FakeDisk readOnly{QStringLiteral("sdd"), FakeSysfs::usbBus(8), 7774208, QStringLiteral("1"), QStringLiteral("1")};
    readOnly.number = QStringLiteral("8:48");
    fs.add(readOnly);

    // Both flags are "0", yet this USB disk is expected among the offered ones. The two 4096
    // values are the sector sizes that offeredDisks() and descriptors() read back.
    FakeDisk fourK{QStringLiteral("sde"), FakeSysfs::usbBus(9), 976773168, QStringLiteral("0"), QStringLiteral("0"), 4096, 4096};
    fourK.number = QStringLiteral("8:64");
    fs.add(fourK);

    // No partition of this disk is mounted or used as swap, so the holder dm-0 is the one sign
    // that it is in use.
    FakeDisk lvm{QStringLiteral("sdf"), FakeSysfs::usbBus(10), 976773168, QStringLiteral("1")};
    lvm.number = QStringLiteral("8:80");
    lvm.partitions = {QStringLiteral("sdf1")};
    lvm.holders = {QStringLiteral("dm-0")};
    fs.add(lvm);

    // The disk itself says nothing about swap. The entry for /dev/sdg1 in the swap table has to be
    // traced from the partition back to sdg.
    FakeDisk swap{QStringLiteral("sdg"), FakeSysfs::usbBus(11), 976773168, QStringLiteral("1")};
    swap.number = QStringLiteral("8:96");
    swap.partitions = {QStringLiteral("sdg1")};
    fs.add(swap);

    FakeDisk loop{QStringLiteral("loop3"), QString(), 2097152};
    loop.number = QStringLiteral("7:3");
    fs.add(loop);
    FakeDisk zram{QStringLiteral("zram0"), QString(), 8388608};
    zram.number = QStringLiteral("252:0");
    fs.add(zram);
    FakeDisk mapper{QStringLiteral("dm-0"), QString(), 8388608};
    mapper.number = QStringLiteral("253:0");
    fs.add(mapper);

    // These lines have the form of /proc/self/mountinfo, with the device number in the third field
    // and the source after the dash. A space in a mount point is written there as the octal escape
    // \040, so "MY\040STICK" must come out as "MY STICK" in volumes().
    fs.setMounts({
        QStringLiteral("22 1 259:2 / / rw,relatime shared:1 - ext4 /dev/nvme0n1p2 rw"),
        QStringLiteral("23 22 259:1 / /boot/efi rw - vfat /dev/nvme0n1p1 rw"),
        QStringLiteral("40 22 8:17 / /media/user/MY\\040STICK rw - vfat /dev/sdb1 rw"),
        QStringLiteral("41 22 8:18 / /media/user/DATA rw - ext4 /dev/sdb2 rw"),
    });
    fs.setSwaps({QStringLiteral("/dev/sdg1\tpartition\t8388604\t0\t-2")});
}

// Reduces each disk to the last part of its device path, in list order, so that the tests do not
// depend on where the fake tree lies. The disks stay owned by the caller.
QStringList names(const QList<UsbDisk *> &disks)
{
    QStringList out;
    for (UsbDisk *d : disks)
        out << QFileInfo(d->physicalDevice()).fileName();
    return out;
}

} // namespace

class TestDrives : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row. Tests may therefore alter
    // the tree or the current environment without restoring them. The environment has to be set
    // globally because Platform::listDisks() takes no argument.
    void init()
    {
        m_fs.reset(new FakeSysfs);
        buildMachine(*m_fs);
        StorageEnvironment::setCurrent(m_fs->environment());
    }

    void offeredDisks()
    {
        const QList<UsbDisk *> disks = Platform::listDisks();
        // Not the NVMe disk holding "/", the internal SATA disk, the empty
        // reader, the LVM member, the swap disk, an unnamed loop or zram.
        QCOMPARE(names(disks), (QStringList{"mmcblk0", "sdb", "sdd", "sde"}));
        // The indices rely on the comparison above: QCOMPARE leaves the function on a mismatch, so
        // this point is reached only with exactly those four disks in that order.
        UsbDisk *card = disks[0];
        QVERIFY(card->isSD());
        QVERIFY(card->isRemovable());
        // The cast comes before the multiplication because 62333952 * 512 = 31914983424 does not
        // fit into a 32-bit int.
        QCOMPARE(card->size(), qlonglong(62333952) * 512);
        UsbDisk *stick = disks[1];
        QCOMPARE(stick->name(), QStringLiteral("SanDisk Cruzer Blade"));
        QVERIFY(stick->isUsb());
        QVERIFY(!stick->isSD());
        QCOMPARE(stick->volumes(), (QStringList{"/media/user/MY STICK", "/media/user/DATA"}));
        QCOMPARE(stick->deviceNumber(), QStringLiteral("8:16"));
        QCOMPARE(stick->diskSequence(), qulonglong(12));
        QCOMPARE(stick->physicalDevice(), m_fs->devDir() + QStringLiteral("/sdb"));
        QCOMPARE(disks[3]->sectorSize(), 4096u);
        qDeleteAll(disks);
    }

    // Looks one layer below Platform::listDisks(): enumerateDrives() also returns disks that may
    // not be overwritten and marks them, whereas zram, device mapper and unnamed loop devices are
    // missing altogether.
    void descriptors()
    {
        const QList<DriveDescriptor> drives = enumerateDrives(m_fs->environment());
        QHash<QString, DriveDescriptor> byName;
        for (const DriveDescriptor &d : drives)
            byName.insert(QFileInfo(d.devicePath).fileName(), d);
        QVERIFY(!byName.contains(QStringLiteral("zram0")));
        QVERIFY(!byName.contains(QStringLiteral("dm-0")));
        QVERIFY(!byName.contains(QStringLiteral("loop3")));
        QVERIFY(byName.value(QStringLiteral("nvme0n1")).isSystem);
        QCOMPARE(byName.value(QStringLiteral("nvme0n1")).busType, QStringLiteral("INVALID"));
        // The SATA disk has no mount, swap or holder in this machine and must be marked as a
        // system disk all the same.
        QVERIFY(byName.value(QStringLiteral("sda")).isSystem);
        QCOMPARE(byName.value(QStringLiteral("sda")).busType, QStringLiteral("SATA"));
        QVERIFY(byName.value(QStringLiteral("sdf")).isSystem);
        QVERIFY(byName.value(QStringLiteral("sdg")).isSystem);
        // Both partitions of the stick are mounted, but below /media/user. Being mounted is thus
        // not enough to make a disk a system disk.
        QVERIFY(!byName.value(QStringLiteral("sdb")).isSystem);
        QVERIFY(byName.value(QStringLiteral("sdd")).isReadOnly);
        QCOMPARE(byName.value(QStringLiteral("sdc")).size, quint64(0));
        QCOMPARE(byName.value(QStringLiteral("sde")).logicalSectorSize, 4096u);
    }

    // A stick that holds a system mount, the program or the image is refused.
    void systemByMount_data()
    {
        QTest::addColumn<QString>("mountPoint");
        QTest::addColumn<bool>("protectFile");
        // A machine started from the stick: "/" and nothing else on it.
        QTest::newRow("/ alone on the stick") << "/" << false;
        QTest::newRow("/home on the stick") << "/home" << false;
        QTest::newRow("/var/lib on the stick") << "/var/lib" << false;
        // This mount point would be harmless by itself, like those of the stick in buildMachine();
        // the row depends on the protected file placed below it.
        QTest::newRow("the image lies on it") << "/media/user/IMAGES" << true;
    }
    void systemByMount()
    {
        QFETCH(QString, mountPoint);
        QFETCH(bool, protectFile);
        // The program itself lies on the NVMe disk, so that only the mount
        // point can make the stick a system disk.
        const QString programDir = QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath();
        // The second entry puts the program's directory on the NVMe disk. Without it, a build tree
        // below /home would lie on the stick in the "/home" row, and any program would in the "/"
        // row.
        QStringList mounts{QStringLiteral("40 22 8:17 / %1 rw - vfat /dev/sdb1 rw").arg(mountPoint),
                           QStringLiteral("50 40 259:2 / %1 rw - ext4 /dev/nvme0n1p2 rw").arg(programDir)};
        // In the "/" row the stick already supplies the root, so a root entry for the NVMe disk is
        // added only in the other rows.
        if (mountPoint != QLatin1String("/"))
            mounts.prepend(QStringLiteral("22 1 259:2 / / rw - ext4 /dev/nvme0n1p2 rw"));
        m_fs->setMounts(mounts);
        StorageEnvironment env = m_fs->environment();
        if (protectFile)
            env.protectedFiles << mountPoint + QStringLiteral("/server.img.xz");
        StorageEnvironment::setCurrent(env);
        const QList<UsbDisk *> disks = Platform::listDisks();
        QVERIFY(!names(disks).contains(QStringLiteral("sdb")));
        qDeleteAll(disks);
    }

    // Offered once named, also when its backing file was deleted.
    void namedLoop()
    {
        // The kernel appends " (deleted)" to the path in backing_file once the file is unlinked.
        // The image itself is not created here, so the loop device must be accepted on the
        // strength of its name in loopDevices.
        const QString loopDir = m_fs->root() + QStringLiteral("/sys/block/loop3/loop");
        QVERIFY(QDir().mkpath(loopDir));
        FakeSysfs::write(loopDir + QStringLiteral("/backing_file"), m_fs->root() + QStringLiteral("/stick.img (deleted)"));
        StorageEnvironment env = m_fs->environment();
        env.loopDevices << QStringLiteral("loop3");
        StorageEnvironment::setCurrent(env);
        const QList<UsbDisk *> disks = Platform::listDisks();
        QVERIFY(names(disks).contains(QStringLiteral("loop3")));
        qDeleteAll(disks);
    }

    void model()
    {
        UsbDiskModel model;
        QVERIFY(!model.lastIndex().isValid());
        QVERIFY(!model.diskAt(0));
        QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Removable disks"));
        model.setDisks(Platform::listDisks());
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.lastIndex().row(), 3);
        const QModelIndex stick = model.index(1, 0);
        QCOMPARE(stick.data(UsbDiskModel::DiskTitleRole).toString(), QStringLiteral("SanDisk Cruzer Blade [14.32 GB]"));
        QCOMPARE(stick.data(UsbDiskModel::DiskVolumesRole).toString(), QStringLiteral("/media/user/MY STICK, /media/user/DATA"));
        // The model gives no text under the standard display role. A view has to draw the rows
        // through the model's own roles, as StorageDelegate does.
        QVERIFY(!stick.data(Qt::DisplayRole).isValid());
        // Row 2 is sdd, which has no mounts, so its volume text is empty.
        QCOMPARE(model.index(2, 0).data(UsbDiskModel::DiskVolumesRole).toString(), QString());
        QVERIFY(!model.index(9, 0).data(UsbDiskModel::DiskTitleRole).isValid());
        QCOMPARE(qvariant_cast<QIcon>(model.index(0, 0).data(Qt::DecorationRole)).name(), QIcon(":/img/ic_sd_storage_40px.svg").name());
        QVERIFY(!qvariant_cast<QIcon>(stick.data(Qt::DecorationRole)).isNull());
    }

    // Two lines per row, at least 180 pixels wide; the volumes in grey unless selected.
    void delegate()
    {
        UsbDiskModel model;
        // A one-letter name and a tiny size keep the title short, so that the minimum width
        // decides the size hint, expected to be exactly 180.
        auto *disk = new UsbDisk;
        disk->set_name(QStringLiteral("A"));
        disk->set_size(1024);
        disk->set_volumes({QStringLiteral("/media/WWWWWWWW")});
        model.setDisks({disk});
        QListView view;
        view.setModel(&model);
        StorageDelegate delegate(&view);
        QStyleOptionViewItem option;
        // initFrom() also fills in the rectangle from the view, so the test's own rectangle must
        // be assigned after it.
        option.initFrom(&view);
        option.decorationSize = QSize(40, 40);
        option.rect = QRect(0, 0, 400, 60);
        const QModelIndex index = model.index(0, 0);
        const QSize hint = delegate.sizeHint(option, index);
        QCOMPARE(hint.width(), 180);
        const QFontMetrics metrics(QApplication::font());
        QVERIFY(hint.height() > 2 * metrics.height());

        // Paints one row on white and counts the pixels of exactly 0xA0A0A0. Smoothed glyph edges
        // blend with the background and do not count, so the tests ask for more than zero or for
        // none, not for a fixed number.
        auto countGrey = [&](bool selected) {
            QImage image(400, 60, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            QStyleOptionViewItem o = option;
            // The state is replaced as a whole, so nothing that initFrom() took from the view,
            // such as focus, affects the picture.
            o.state = QStyle::State_Enabled | QStyle::State_Active | (selected ? QStyle::State_Selected : QStyle::State_None);
            delegate.paint(&painter, o, index);
            painter.end();
            int grey = 0;
            // Only the lower half of the 60-pixel row is scanned, where the second line with the
            // volumes is drawn.
            for (int y = 30; y < 60; ++y)
                for (int x = 0; x < 400; ++x)
                    grey += image.pixel(x, y) == qRgb(0xA0, 0xA0, 0xA0);
            return grey;
        };
        QVERIFY(countGrey(false) > 0);
        QCOMPARE(countGrey(true), 0);
    }

    // A setter returns true and emits its signal only when the value changes. A new disk has size
    // 0, so setting 0 does nothing, while 42 gives the first signal.
    void setters()
    {
        UsbDisk disk;
        QSignalSpy spy(&disk, &UsbDisk::sizeChanged);
        QVERIFY(!disk.set_size(0));
        QCOMPARE(spy.count(), 0);
        QVERIFY(disk.set_size(42));
        QCOMPARE(spy.count(), 1);
        // Holds whether or not the property can be written: if setProperty() succeeds, the
        // unchanged value 42 must not emit a second signal.
        QVERIFY(!disk.setProperty("size", 42) || spy.count() == 1);
        QVERIFY(disk.set_volumes({"a"}));
        QVERIFY(!disk.set_volumes({"a"}));
        UsbDisk copy(&disk);
        QCOMPARE(copy.size(), qlonglong(42));
        QCOMPARE(copy.volumes(), QStringList{"a"});
    }

    // Change notices from the uevent socket reload the list, unless a write
    // has switched reloading off; switching it on again catches up.
    void reloadOnNotice()
    {
        int pair[2];
        // Datagram sockets keep message boundaries, so one send() arrives as one notice, as on the
        // kernel's uevent socket. The monitor reads pair[0] and the test writes to pair[1].
        QCOMPARE(::socketpair(AF_UNIX, SOCK_DGRAM, 0, pair), 0);
        StorageEnvironment env = m_fs->environment();
        const int monitorEnd = pair[0];
        // The descriptor is captured by value because the environment may keep this function after
        // the local array is gone.
        env.ueventSocket = [monitorEnd] { return monitorEnd; };
        StorageEnvironment::setCurrent(env);
        // The first platform of the program makes the one monitor, on this socket.
        Platform platform;
        // The spy is created after the platform, so the first filling of the list is not counted.
        QSignalSpy changes(platform.diskModel(), &QAbstractItemModel::modelReset);
        QCOMPARE(platform.diskModel()->rowCount(), 4);

        // The bar stands for the NUL byte that separates the fields of a uevent. The size is
        // passed explicitly because the text now contains NULs.
        auto send = [&](const QByteArray &notice) {
            QByteArray wire = notice;
            wire.replace('|', '\0');
            QCOMPARE(::send(pair[1], wire.constData(), size_t(wire.size()), 0), ssize_t(wire.size()));
        };
        // The monitor handles a notice as it reads it: an empty queue means all were handled.
        auto allRead = [monitorEnd] {
            // FIONREAD reports the size of the next waiting datagram, or 0 if there is none.
            // Starting at -1 keeps an unset value from passing as empty.
            int next = -1;
            return ::ioctl(monitorEnd, FIONREAD, &next) == 0 && next == 0;
        };
        FakeDisk second{QStringLiteral("sdh"), FakeSysfs::usbBus(12), 15000000, QStringLiteral("1")};
        second.number = QStringLiteral("8:112");
        // The disk must be in the tree before the notice is sent, since the reload reads the tree
        // again: four disks become five.
        m_fs->add(second);
        send("add@/devices/x/block/sdh|ACTION=add|DEVPATH=/devices/x/block/sdh|SUBSYSTEM=block|DEVTYPE=disk|");
        QTRY_COMPARE(platform.diskModel()->rowCount(), 5);

        // Neither notice may cause a reload: the first is from another subsystem, the second has
        // an action that does not change the list. Waiting for allRead() matters, as the count
        // would otherwise be 1 simply because nothing had been read yet.
        send("add@/devices/x/usb|ACTION=add|SUBSYSTEM=usb|");
        send("bind@/devices/x/block/sdh|ACTION=bind|SUBSYSTEM=block|");
        QTRY_VERIFY(allRead());
        QCOMPARE(changes.count(), 1);
        changes.clear();

        platform.setReloadEnabled(false);
        // The ignored change is told on the trace, shown when asked for.
        QLoggingCategory::setFilterRules(QStringLiteral("havrel.machinecreator.disks.debug=true"));
        // The guard resets the filter rules even when a later check leaves the function early.
        const auto quiet = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
        // This is a check as well: Qt Test fails the function if the announced message never
        // appears. It has to be set up before the notice is sent.
        QTest::ignoreMessage(QtDebugMsg, "USB Changed: ignored, reload disabled");
        QDir(m_fs->root() + QStringLiteral("/sys/block/sdh")).removeRecursively();
        send("remove@/devices/x/block/sdh|ACTION=remove|SUBSYSTEM=block|DEVTYPE=disk|");
        QTRY_VERIFY(allRead());
        QCOMPARE(changes.count(), 0);
        QCOMPARE(platform.diskModel()->rowCount(), 5);
        // No further notice is sent, and the next line compares without waiting, so switching
        // reloading on must itself reload the list before it returns.
        platform.setReloadEnabled(true);
        QCOMPARE(platform.diskModel()->rowCount(), 4);
        ::close(pair[1]);
    }

private:
    std::unique_ptr<FakeSysfs> m_fs;
};

// The tests use a view, icons and QApplication::font(), so they need the full application object
// that this macro creates when Qt Widgets is in use.
QTEST_MAIN(TestDrives)
#include "tst_drives.moc"

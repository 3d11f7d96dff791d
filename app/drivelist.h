#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The removable drives an image can be written to.
namespace DriveList {

struct Drive {
    QString root;        // what identifies the drive: "E:\" on Windows, "/dev/sdb" on Linux
    QString description; // maker, model and size where the system tells them
    qint64 size = 0;     // bytes, 0 when unknown
};

// The removable drives of this machine, in the order the system lists them.
QList<Drive> removableDrives();

// Linux: the whole disks of an "lsblk --json --bytes -o NAME,PATH,TYPE,RM,HOTPLUG,RO,SIZE,VENDOR,MODEL,TRAN"
// listing that are removable or hot-pluggable (USB sticks, SD cards), not
// read-only and not empty. Works on the texts and numbers of both old and
// new util-linux ("1"/true, "15931539456"/15931539456).
QList<Drive> parseLsblk(const QByteArray &json);

// "15.9 GB" style size, decimal units as drive makers print them.
QString sizeText(qint64 bytes);

} // namespace DriveList

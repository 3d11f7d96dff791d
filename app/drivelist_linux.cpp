#include "app/drivelist.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QStringList>
#include <QtDebug>

namespace DriveList {

namespace {

// lsblk gives flags as booleans, or as "1"/"0" before util-linux 2.33.
bool flag(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool();
    if (value.isDouble())
        return value.toDouble() != 0;
    const QString text = value.toString().trimmed();
    return text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

qint64 number(const QJsonValue &value)
{
    if (value.isDouble())
        return qint64(value.toDouble());
    bool ok = false;
    const qint64 n = value.toString().trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

QString text(const QJsonValue &value)
{
    return value.isString() ? value.toString().simplified() : QString();
}

} // namespace

QString sizeText(qint64 bytes)
{
    if (bytes <= 0)
        return QString();
    static const char *const units[] = {"B", "KB", "MB", "GB", "TB"};
    double value = double(bytes);
    int unit = 0;
    while (value >= 1000.0 && unit < 4) {
        value /= 1000.0;
        ++unit;
    }
    return QStringLiteral("%1 %2").arg(value, 0, 'f', unit == 0 ? 0 : 1).arg(QLatin1String(units[unit]));
}

QList<Drive> parseLsblk(const QByteArray &json)
{
    QList<Drive> drives;
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    const QJsonArray devices = doc.object().value(QLatin1String("blockdevices")).toArray();
    for (const QJsonValue &entry : devices) {
        const QJsonObject device = entry.toObject();
        if (text(device.value(QLatin1String("type"))) != QLatin1String("disk"))
            continue;
        if (!flag(device.value(QLatin1String("rm"))) && !flag(device.value(QLatin1String("hotplug"))))
            continue;
        if (flag(device.value(QLatin1String("ro"))))
            continue;
        Drive drive;
        drive.size = number(device.value(QLatin1String("size")));
        if (drive.size <= 0)
            continue; // a card reader without a card
        drive.root = text(device.value(QLatin1String("path")));
        if (drive.root.isEmpty()) {
            const QString name = text(device.value(QLatin1String("name")));
            if (name.isEmpty() || name.contains(QLatin1Char('/')))
                continue;
            drive.root = QStringLiteral("/dev/") + name;
        }
        if (!drive.root.startsWith(QLatin1String("/dev/")))
            continue;
        QStringList parts;
        const QString vendor = text(device.value(QLatin1String("vendor")));
        const QString model = text(device.value(QLatin1String("model")));
        if (!vendor.isEmpty())
            parts << vendor;
        if (!model.isEmpty())
            parts << model;
        const QString transport = text(device.value(QLatin1String("tran")));
        if (parts.isEmpty())
            parts << (transport.isEmpty() ? QStringLiteral("Removable disk") : transport.toUpper());
        parts << QStringLiteral("(%1)").arg(sizeText(drive.size));
        drive.description = parts.join(QLatin1Char(' '));
        drives << drive;
    }
    return drives;
}

#ifndef Q_OS_WIN
QList<Drive> removableDrives()
{
    QProcess lsblk;
    lsblk.start(QStringLiteral("lsblk"),
                {QStringLiteral("--json"), QStringLiteral("--bytes"), QStringLiteral("--nodeps"),
                 QStringLiteral("-o"), QStringLiteral("NAME,PATH,TYPE,RM,HOTPLUG,RO,SIZE,VENDOR,MODEL,TRAN")});
    if (!lsblk.waitForStarted(30000) || !lsblk.waitForFinished(30000)) {
        qWarning() << "DriveList: lsblk could not be run:" << lsblk.errorString();
        lsblk.kill();
        lsblk.waitForFinished(1000);
        return {};
    }
    if (lsblk.exitStatus() != QProcess::NormalExit || lsblk.exitCode() != 0)
        return {};
    return parseLsblk(lsblk.readAllStandardOutput());
}
#endif

} // namespace DriveList

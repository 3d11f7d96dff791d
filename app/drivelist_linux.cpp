/*
 * Finds removable, writable disks by running a program with lsblk's options and turning its JSON
 * output into a list of drives. Listing::start() launches the process and a timeout timer, and
 * whichever reports first goes through finish(), which emits the result once and tears the run
 * down through cancel(). The parsing is kept apart in parseLsblk(), which needs no process and
 * takes plain bytes. On Windows only the parsing, the size text and the shared Listing code are
 * built from here, and another start() is used.
 */
#include "app/drivelist.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QCoreApplication>
#include <QStringList>
#include <QTimer>
#include <QtDebug>

namespace DriveList {

namespace {

// lsblk gives flags as booleans, or as "1"/"0" before util-linux 2.33.
bool flag(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool();
    // A value of any other kind, null or a missing key included, reads as an empty string below
    // and so counts as false.
    if (value.isDouble())
        return value.toDouble() != 0;
    const QString text = value.toString().trimmed();
    return text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// Accepts a JSON number or a string of digits; whatever cannot be read becomes 0, which
// parseLsblk() treats as no medium.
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

// Uses decimal units: 999 gives "999 B" and 1500 gives "1.5 KB". The unit index stops at 4, the
// last entry of the table, so larger values stay in TB.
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

// Broken JSON yields an empty array and thus an empty list, not an error. An entry of type "disk"
// with rm "1", size "16008609792", name "sdb", vendor "SanDisk" and model "Ultra" becomes root
// "/dev/sdb" with the description "SanDisk Ultra (16.0 GB)".
QList<Drive> parseLsblk(const QByteArray &json)
{
    QList<Drive> drives;
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    const QJsonArray devices = doc.object().value(QLatin1String("blockdevices")).toArray();
    for (const QJsonValue &entry : devices) {
        const QJsonObject device = entry.toObject();
        if (text(device.value(QLatin1String("type"))) != QLatin1String("disk"))
            continue;
        // Either flag is enough, since an external hard disk can be hotpluggable without having a
        // removable medium.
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
            // The prefix test below would accept a slash inside the name, so it is refused before
            // the path is built.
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
        // Without vendor and model the transport stands in, so "usb" gives "USB (16.0 GB)".
        if (parts.isEmpty())
            parts << (transport.isEmpty() ? QStringLiteral("Removable disk") : transport.toUpper());
        parts << QStringLiteral("(%1)").arg(sizeText(drive.size));
        drive.description = parts.join(QLatin1Char(' '));
        drives << drive;
    }
    return drives;
}

Listing::Listing(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] {
        finish({}, QCoreApplication::translate("DriveList", "%1 gave no answer within %2 s.")
                       .arg(m_program).arg(m_timer->interval() / 1000.0, 0, 'g', 3));
    });
}

// Detaches a process that still runs; as a child it would be destroyed here, and the QProcess
// destructor blocks until the process has ended.
Listing::~Listing()
{
    cancel();
}

void Listing::cancel()
{
    m_running = false;
    m_timer->stop();
    if (m_process) {
        QProcess *process = m_process;
        m_process = nullptr;
        // Must come before kill(): the handlers in start() use m_process, which is null by now.
        process->disconnect(this);
        if (process->state() == QProcess::NotRunning) {
            // Deferred because finish() may have been called from one of this process's own
            // signals.
            process->deleteLater();
        } else {
            // Reaped once it ends; nothing waits for it here.
            process->setParent(nullptr);
            connect(process, &QProcess::finished, process, &QObject::deleteLater);
            process->kill();
        }
    }
}

// The flag lets through one result per start(). Cleanup comes before the signal, so a handler may
// call start() again without its new run being cancelled here.
void Listing::finish(const QList<Drive> &drives, const QString &error)
{
    if (!m_running)
        return;
    cancel();
    emit finished(drives, error);
}

#ifndef Q_OS_WIN
void Listing::start(int timeoutMs)
{
    cancel();
    m_running = true;
    m_process = new QProcess(this);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Qt sends no finished() for a process that never started; a crash does send it and is
        // handled there.
        if (error == QProcess::FailedToStart)
            finish({}, m_process->errorString());
    });
    connect(m_process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0) {
            const QString detail = QString::fromLocal8Bit(m_process->readAllStandardError()).trimmed();
            const QString reason = status != QProcess::NormalExit
                ? QCoreApplication::translate("DriveList", "%1 stopped unexpectedly.").arg(m_program)
                : QCoreApplication::translate("DriveList", "%1 ended with status %2.").arg(m_program).arg(code);
            // The detail is appended after the arg() calls, so a percent sign in it is not taken
            // for a placeholder.
            finish({}, detail.isEmpty() ? reason : reason + QLatin1Char(' ') + detail);
            return;
        }
        finish(parseLsblk(m_process->readAllStandardOutput()), QString());
    });
    // Started before the process, so that a failure reported from within its start() can still
    // stop the timer.
    m_timer->start(timeoutMs);
    // Plain byte counts are needed because number() would read a size such as "14.9G" as 0, and
    // the disk would be skipped.
    m_process->start(m_program,
                     {QStringLiteral("--json"), QStringLiteral("--bytes"), QStringLiteral("--nodeps"),
                      QStringLiteral("-o"), QStringLiteral("NAME,PATH,TYPE,RM,HOTPLUG,RO,SIZE,VENDOR,MODEL,TRAN")});
}
#endif

} // namespace DriveList

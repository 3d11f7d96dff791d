#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QProcess;
class QTimer;

// The removable drives an image can be written to.
namespace DriveList {

struct Drive {
    QString root;        // what identifies the drive: "E:\" on Windows, "/dev/sdb" on Linux
    QString description; // maker, model and size where the system tells them
    qint64 size = 0;     // bytes, 0 when unknown
};

// Lists the removable drives of this machine without blocking its thread: started
// once, it emits finished() exactly once, with the drives in the order the system
// lists them, or with a failure text (the lister could not run, failed or took
// longer than the time limit).
class Listing : public QObject
{
    Q_OBJECT
public:
    explicit Listing(QObject *parent = nullptr);
    ~Listing() override;

    // Linux: the lsblk to run (a stand-in in tests). Windows: unused.
    void setProgram(const QString &program) { m_program = program; }
    void start(int timeoutMs = 30000);
    // Drops a listing under way: finished() is not emitted.
    void cancel();
    bool isRunning() const { return m_running; }

signals:
    void finished(const QList<DriveList::Drive> &drives, const QString &error);

private:
    void finish(const QList<Drive> &drives, const QString &error);

    QString m_program = QStringLiteral("lsblk");
    QProcess *m_process = nullptr;
    QTimer *m_timer = nullptr;
    bool m_running = false;
};

// Linux: the whole disks of an "lsblk --json --bytes -o NAME,PATH,TYPE,RM,HOTPLUG,RO,SIZE,VENDOR,MODEL,TRAN"
// listing that are removable or hot-pluggable (USB sticks, SD cards), not
// read-only and not empty. Works on the texts and numbers of both old and
// new util-linux ("1"/true, "15931539456"/15931539456).
QList<Drive> parseLsblk(const QByteArray &json);

// "15.9 GB" style size, decimal units as drive makers print them.
QString sizeText(qint64 bytes);

} // namespace DriveList

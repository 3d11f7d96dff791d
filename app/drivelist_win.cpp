#include "app/drivelist.h"

#ifdef Q_OS_WIN
#include <QTimer>

#include <windows.h>

namespace DriveList {

// The logical drive roots whose type is removable, in the system's order.
QList<Drive> removableDrives()
{
    QList<Drive> drives;
    wchar_t buffer[1024] = {};
    const DWORD length = GetLogicalDriveStringsW(1024, buffer);
    if (length == 0 || length > 1024)
        return drives;
    // A card reader without a card must not make the system ask for one.
    const UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    for (const wchar_t *root = buffer; *root; root += wcslen(root) + 1) {
        if (GetDriveTypeW(root) != DRIVE_REMOVABLE)
            continue;
        Drive drive;
        drive.root = QString::fromWCharArray(root);
        ULARGE_INTEGER total;
        if (GetDiskFreeSpaceExW(root, nullptr, &total, nullptr))
            drive.size = qint64(total.QuadPart);
        drive.description = drive.size > 0 ? QStringLiteral("(%1)").arg(sizeText(drive.size)) : QString();
        drives << drive;
    }
    SetErrorMode(oldMode);
    return drives;
}

void Listing::start(int)
{
    cancel();
    m_running = true;
    // The system calls answer at once; the result still arrives as a signal.
    QTimer::singleShot(0, this, [this] { finish(removableDrives(), QString()); });
}

} // namespace DriveList
#endif

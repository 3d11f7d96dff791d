#pragma once

#include <QDateTime>
#include <QString>

// Texts for sizes, remaining times and system error codes, shared by the
// wizard, the lists and the writer.
QString sizeText(qint64 bytes);
QString timeRemainingText(const QDateTime &start, qint64 bytesDone, qint64 bytesTotal);
// The system's message for an error code (an errno value on this system), or
// "Error code: %1" when the system has none.
QString windowsErrorText(quint32 code);
QString appendErrorText(const QString &text, quint32 code);

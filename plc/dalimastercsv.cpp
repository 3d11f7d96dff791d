/*
 * Converts device entries to semicolon-separated rows and back. The position of a type in
 * typeNames() selects how many numbers belong to it, and both row() and parseLine() rely on that
 * count. Reading runs from splitLines() to read(), which hands each line to parseLine() and drops
 * the ones it refuses.
 */
#include "plc/dalimastercsv.h"

namespace DaliMasterCsv {

const QStringList &typeNames()
{
    // The counts in numberCount() and the labels and pages of the entry dialog are indexed by this
    // order, so a new or moved name must be followed in all of them.
    static const QStringList names{
        QStringLiteral("DaliEcg"),
        QStringLiteral("DaliGroup"),
        QStringLiteral("MultiSensorType1"),
        QStringLiteral("PushbuttonSensorType1"),
        QStringLiteral("MultiSensorType2"),
        QStringLiteral("PushbuttonSensorType2"),
    };
    return names;
}

int numberCount(const QString &type)
{
    static const int counts[] = {1, 1, 3, 4, 4, 1};
    const int index = int(typeNames().indexOf(type));
    return index < 0 ? 0 : counts[index];
}

// MultiSensorType1 with 5, 6, 300, 0 gives "MultiSensorType1;5;6;300", as that type uses three
// numbers.
QByteArray row(const Device &device)
{
    QString text = device.type;
    const int count = numberCount(device.type);
    for (int i = 0; i < count; ++i)
        text += QLatin1Char(';') + QString::number(device.numbers[size_t(i)]);
    // The controller reads the file as plain 8-bit text; the content is ASCII.
    return text.toLocal8Bit();
}

QByteArray write(const QList<Device> &devices)
{
    QByteArray out;
    for (qsizetype i = 0; i < devices.size(); ++i) {
        if (i > 0)
            out += "\r\n";
        out += row(devices.at(i));
    }
    return out;
}

bool parseLine(const QString &line, Device *device)
{
    const QStringList fields = line.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    const int count = numberCount(fields.value(0));
    // Extra fields after the needed ones are accepted and ignored.
    if (count == 0 || fields.size() < count + 1)
        return false;
    Device d;
    d.type = fields.at(0);
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        // The last number may still carry the CR LF that splitLines() leaves on; trimming takes it
        // off.
        const int value = fields.at(i + 1).trimmed().toInt(&ok, 10);
        d.numbers[size_t(i)] = ok ? value : 0;
    }
    if (device)
        *device = d;
    return true;
}

QList<Device> read(const QStringList &lines)
{
    QList<Device> devices;
    for (const QString &line : lines) {
        Device d;
        if (parseLine(line, &d))
            devices.append(d);
    }
    return devices;
}

QStringList splitLines(const QByteArray &data)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < data.size()) {
        qsizetype nl = data.indexOf('\n', start);
        const qsizetype end = nl < 0 ? data.size() : nl + 1;
        lines.append(QString::fromUtf8(data.mid(start, end - start)));
        start = end;
    }
    return lines;
}

} // namespace DaliMasterCsv

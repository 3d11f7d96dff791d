#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The DALI master device list as it travels in "havrel_dali_master.csv": one row per device,
// fields separated by ";", rows by CR LF, no line ending after the last row, no header.
namespace DaliMasterCsv {

inline constexpr const char *FileName = "havrel_dali_master.csv";

struct Device
{
    QString type;                 // one of typeNames()
    std::array<int, 4> numbers{}; // in the type's order; those it does not use are 0

    bool operator==(const Device &o) const { return type == o.type && numbers == o.numbers; }
    bool operator!=(const Device &o) const { return !(*this == o); }
};

// The six type names, in the order the entry dialog offers them.
const QStringList &typeNames();
// How many numbers a type uses (1 to 4); 0 for a name that is none of the six.
int numberCount(const QString &type);

// One row, without line ending.
QByteArray row(const Device &device);
// The whole file: rows in order, CR LF between them. An empty list gives no bytes.
QByteArray write(const QList<Device> &devices);

// Reads one line (its line ending may still be on it). False for a line that is skipped:
// a first field that is none of the six names (compared exactly), or too few fields.
// Number fields are trimmed; one that is not a 32-bit decimal integer reads as 0.
bool parseLine(const QString &line, Device *device);
QList<Device> read(const QStringList &lines);
// Splits file bytes into lines that keep their endings, each decoded as UTF-8.
QStringList splitLines(const QByteArray &data);

} // namespace DaliMasterCsv

#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <string>

namespace Havrel {
class IOBase;
class Room;
}

// One printed wiring point of an IO.
struct IoReportEntry
{
    int bus = 99;
    QString busKey;        // orders the bus groups: code, host key, port
    QString busTitle;      // heading of the bus group, HTML-ready
    QString groupKey;      // orders the categories of a bus: "0100|", "0311|1g"
    QString categoryTitle; // translated, not escaped
    bool isOther = false;  // a default category (order 190 or 290)
    QString icon;          // <img> snippet
    QString detail;        // address or variable, escaped
    QString name;          // escaped name plus the colour suffix
    QString room;          // filled by the I/O list
    QString kind;
    QString flags;
    int addressNumber = 0;
};

// One row of a table of the I/O list.
struct IoReportRow
{
    QString icon;
    QString detail;
    QString name;
    QString room;
    QString kind;
    QString flags;
    int sortKey = 0;
};

struct IoReportCategory
{
    QString title;
    QList<IoReportRow> rows;
};

struct IoReportBus
{
    QString title;
    QMap<QString, IoReportCategory> categories;
    int lineCount = 0;
};

using IoReportBusMap = QMap<QString, IoReportBus>;

// How the reports classify and print the IOs of the project.
namespace IoReport {

// Classification by type name and gui type.
QString legacyTypeName(const QString &type);
int busOfType(const QString &type);
QString busName(int bus);
int categoryOrder(const QString &guiType, bool asInput);
QString categoryTitle(const QString &guiType, bool asInput);
QString typeIcon(const QString &guiType);

// The wiring points of one IO.
QList<IoReportEntry> entriesForIo(const Havrel::IOBase *io, bool asInput);
QString paramText(const Havrel::IOBase *io, const std::string &key);
QString escapedText(const std::string &utf8);
QString addressDetail(const Havrel::IOBase *io, int bus);
int daliLine(const Havrel::IOBase *io, const std::string &lineParam);
QString hostSortKey(const QString &host);
QString groupSortKey(int order, const QString &text);

// The I/O list's pieces.
QString roomLabel(const Havrel::Room *room);
void addIoToList(const Havrel::IOBase *io, bool asInput, const QString &roomLabel, IoReportBusMap &map);
// Row order of a table: address number, then the names as the locale sorts them.
bool rowLessThan(const IoReportRow &a, const IoReportRow &b);

} // namespace IoReport

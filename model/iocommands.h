#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <string>

namespace Havrel {
class IOBase;
class Device;
} // namespace Havrel

// Numeric range of the IO behind one device link; the flags tell which numbers hold.
struct LinkRange
{
    bool hasMin = false;
    bool hasMax = false;
    bool hasStep = false;
    double min = 0;
    double max = 0;
    double step = 0;
    QString unit;
};

// What one device offers to its command fields (IODoc::commandsOf).
struct CommandValues
{
    QSet<QString> linkedRoles;          // roles whose link names an IO
    QSet<QString> writableRoles;        // linked roles whose IO exists and takes commands
    QHash<QString, QString> params;     // the device's own parameters
    QHash<QString, LinkRange> ranges;   // per linked role, the range of its IO
};

// One command field that a device can take now.
struct CommandField
{
    enum Type : int { Enum = 0, Number = 1 };

    QString name;
    QString description;
    int type = Enum;
    QStringList values;                       // enum: values offered, in order
    double min = 0;
    double max = 0;
    double step = 1;
    int decimals = 0;                         // 0 to 3
    QString unit;
    QString valuesParam;                      // enum: device parameter listing the values
    QHash<QString, QString> notInParam;       // withdrawn value -> parameter that lacks it
    QHash<QString, QString> notDefaultForLink; // withdrawn value -> linked role whose list lacks it
    QHash<QString, QStringList> needsValues;  // withdrawn value -> values it needs
    QHash<QString, QStringList> needsLinks;   // withdrawn value -> roles missing or not writable

    void swap(CommandField &other) noexcept;
};

inline void swap(CommandField &a, CommandField &b) noexcept { a.swap(b); }

// The fields of a device entry for one device (IODoc::parseCommandFields).
struct CommandSet
{
    QList<CommandField> fields;  // offered, in "command_fields" order
    QStringList unavailable;     // left out: links not met, or no value left
    QStringList notWritable;     // among unavailable: only a linked role that cannot be written
};

namespace IODoc {

// Kinds of a stored command text (commandTextKind).
enum CommandTextKind : int { EmptyText = 0, JsonObjectText = 1, ModeWordText = 2, UnreadableText = 3 };

// Results of checkRequiredLinks.
enum LinkCheck : int { LinksMet = 0, LinkMissing = 1, LinkNotWritable = 2 };

// True when the entry's "command_format" is exactly "json".
bool isJsonCommand(const QJsonObject &deviceEntry);
// Links, writable links, parameters and link ranges of a device (all empty for null).
CommandValues commandsOf(const Havrel::Device *device);
// The fields the device can take, with their values, ranges and the reasons for
// withdrawn values; empty when the entry does not take JSON commands.
CommandSet parseCommandFields(const QJsonObject &deviceEntry, const CommandValues &values);
// "{...}" of the fields that have a value (form order), then the extra members
// without a field value (key order); "" when there is no member at all. An
// undefined QJsonValue counts as no value.
QString commandText(const QList<CommandField> &fields, const QHash<QString, QJsonValue> &values,
                    const QJsonObject &extra);
// Clears object; true for "" and for a text starting with "{" that parses to an object.
bool parseJsonObject(const QString &text, QJsonObject &object);
// 0 empty, 1 JSON object, 2 a documented "mode" word, 3 anything else.
int commandTextKind(const QString &text, const QJsonObject &deviceEntry);

// 0 every role linked (or stood in for) and writable where it must be, 1 a role not
// linked, 2 all linked but one not writable. Failing roles go to failed when given.
int checkRequiredLinks(const QJsonArray &roles, const QJsonObject &deviceEntry,
                       const CommandValues &values, QStringList *failed = nullptr);
// The project's IO with that identifier: outputs first, then inputs; null when none.
Havrel::IOBase *findLinkedIO(const std::string &id);
// Locale-independent decimal number (point, optional exponent, no group separators),
// surrounding white space allowed, finite; a negative length reads up to the zero.
// False leaves value unchanged.
bool parseNumber(const char *text, int length, double &value);
// Trimmed non-empty parts between commas, each once, first occurrence first.
QStringList splitCommaList(const QString &text);
// Appends "\"key\":value" in compact JSON; nothing for an undefined value.
void appendJsonMember(QStringList &members, const QString &key, const QJsonValue &value);

} // namespace IODoc

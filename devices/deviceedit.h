/*
 * Declares the calls that turn a device into editable values and write them back. An editor is
 * built from linkRoles, paramSpecs and currentValues, then asks isRequired and missingRequired as
 * the user changes things. On OK the values pass through isUnchanged, validate and apply, in that
 * order. Values carries the edits between these calls as two maps, keyed by role and by parameter
 * name.
 */
#pragma once

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

namespace Havrel {
class Device;
class IOBase;
struct DeviceLink;
}

// The links and parameters of a device edited against the IO documentation of
// its implementation. Every call reads the documentation and the project anew.
namespace DeviceEdit {

struct LinkRole
{
    QString role;
    QString label;
    QString description;
    bool required = false;
    QJsonObject requiredWhen;
    QStringList replaces;
    bool writable = false;
    QString valueType;
};

struct ParamSpec
{
    QString name;
    QString label;
    QString type;
    QString description;
    QString defaultValue;
    QString min;
    QString max;
    QJsonObject listValue;
    bool deviceParam = false;
    bool mandatory = false;
};

// A missing key differs from an empty string, so {} and {"x": ""} compare unequal. The edit dialog
// leaves out a role linked to an own IO and stores "" for one set to None.
struct Values
{
    QMap<QString, QString> links;
    QMap<QString, QString> params;
    bool operator==(const Values &other) const { return links == other.links && params == other.params; }
};

struct Error
{
    // Role or parameter name; the edit dialog tries it after "link_", then "param_", to find the
    // editor to focus.
    QString key;
    QString message;
};

bool hasDoc(const Havrel::IOBase *io);
QList<LinkRole> linkRoles(const Havrel::Device *device);
QList<ParamSpec> paramSpecs(const Havrel::Device *device);
const Havrel::DeviceLink *findLink(const Havrel::Device *device, const QString &role);
bool isExistingIo(const QString &id);
bool isLinkedToOwnIo(const Havrel::Device *device, const QString &role);
QString valueTypeName(const Havrel::IOBase *io);
bool isCandidate(const Havrel::IOBase *io, const LinkRole &role, const Havrel::Device *device);
std::vector<Havrel::IOBase *> candidates(const LinkRole &role, const Havrel::Device *device);
QString effectiveIo(const Havrel::Device *device, const Values &values, const QString &role);
bool isRequired(const Havrel::Device *device, const LinkRole &role, const Values &values);
QStringList missingRequired(const Havrel::Device *device, const Values &values);
Values currentValues(const Havrel::Device *device);
bool isUnchanged(const Havrel::Device *device, const Values &values);

QList<Error> validate(const Havrel::Device *device, const Values &values);
// Writes valid values into the device; false (and nothing written) otherwise.
bool apply(Havrel::Device *device, const Values &values);

} // namespace DeviceEdit

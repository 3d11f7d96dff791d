#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/iobase.h"
#include "model/room.h"

Q_DECLARE_METATYPE(Havrel::Room *)

// Devices made from the embedded templates: a template plus the values the
// installer filled in become a plan of IOs, links, parameters and notes, which is
// checked and then created in a room.
namespace DeviceTemplates {

using Values = QMap<QString, QVariant>;
using IdPredicate = std::function<bool(const std::string &)>;

// Templates of ":/doc/<lang>/device_templates.json", else of the English file.
QJsonArray load(const QString &lang);
// Usable templates of one file (format 1, each with a family and an impl).
QJsonArray parse(const QByteArray &bytes);

struct FieldDoc
{
    int kind = 0; // 0 link role, 1 device parameter
    QString name;
    QString label;
};

Values defaults(const QJsonObject &tmpl, Havrel::Room *room);
bool isTruthy(const QVariant &value);
bool evalWhen(const QJsonObject &entry, const Values &values);
QString valueText(const QJsonObject &field, const QVariant &value);
// About 15 significant digits, trailing zeros and point dropped ("0.5", "1883").
QString formatNumber(double value);
QString substitute(const QString &text, const QJsonObject &tmpl, const Values &values,
                   const QString &deviceId);
QJsonObject fieldSpec(const QJsonObject &tmpl, const QString &name);
QStringList rolesOfField(const QJsonObject &tmpl, const QString &name);
QList<FieldDoc> fieldDocs(const QJsonObject &tmpl, const QString &name);

struct PlannedIO
{
    std::string key;
    std::string element;
    std::map<std::string, std::string> params;
};

struct Plan
{
    std::map<std::string, std::string> attributes;
    std::vector<PlannedIO> ios;
    std::vector<Havrel::DeviceLink> links;
    std::vector<Havrel::DeviceParam> params;
    QStringList notes;
};

Plan plan(const QJsonObject &tmpl, const Values &values, const IdPredicate &idTaken);
// Whether an identifier is used in the project (IOs, registry, device links).
bool idTaken(const std::string &id);
std::string resolveLinkIO(const QJsonObject &reference, const std::map<std::string, std::string> &ioKeys,
                          const QJsonObject &tmpl, const Values &values);

struct FieldError
{
    QString field;
    QString message;
};

QList<FieldError> validate(const QJsonObject &tmpl, const Values &values);
bool isThermostat(const QString &impl);
bool isThermostatOutputRole(const QString &role);
// Another thermostat (not except) that links the IO in an output role, or null.
Havrel::Device *thermostatOfOutput(const std::string &ioId, const Havrel::IOBase *except);
QString boundText(const QString &unit, const QJsonObject &field, const QString &key);

// Why a plan cannot be created in the project, or the empty text when it can:
// every identifier free and used once, every IO type registered and current.
QString planProblem(const Plan &plan);

// Validates, plans, lets the hook adjust the plan, checks it and creates the
// device and its IOs in the chosen room. Null when nothing was created; then
// whyNot (when given) tells why.
Havrel::Device *apply(const QJsonObject &tmpl, const Values &values, QStringList *notesOut,
                      const std::function<void(Plan &)> &hook, QString *whyNot = nullptr);
Havrel::Room *chosenRoom(const QJsonObject &tmpl, const Values &values);

bool valueKindMatches(const Havrel::IOBase *io, const QString &kind);
bool passesIOFilter(const Havrel::IOBase *io, const QJsonObject &filter);
bool fitsField(const Havrel::IOBase *io, const QJsonObject &tmpl, const QJsonObject &field);
std::vector<Havrel::IOBase *> candidates(const QJsonObject &tmpl, const QJsonObject &field);
// Every IO of the project once: rooms in order, each room's inputs, then its outputs.
std::vector<Havrel::IOBase *> projectIOs();

} // namespace DeviceTemplates

// Output first, then input, with that "id"; null when none.
Havrel::IOBase *findIOById(const std::string &id);
std::string implOf(const Havrel::IOBase *io);
// The base when free, else base_0, base_1, ...
std::string uniqueId(const std::string &base, const std::function<bool(const std::string &)> &taken);
// Lower-case ASCII identifier fragment of a display name; "device" when nothing is left.
std::string toIdentifier(const QString &name);

#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include "model/iocommands.h"

// Read-only catalogue of the documented IO types and device implementations,
// read once per run from the embedded ":/doc/<lang>/io_doc.json" of the
// interface language (English when that language has none). Lookups never
// fail loudly: a missing entry, key or array gives an empty object, text or list.
// The command model of JSON-commanded devices is declared in model/iocommands.h.
namespace IODoc {

// The process-wide catalogue, loaded on the first call and never again, whatever
// the outcome (a failed load leaves it empty for the run).
const QJsonObject &document();

// Type entry of an IO type (its "type" parameter): by key in any case, else by
// alias in any case; empty for "devices", for an unknown name and when the
// catalogue is empty.
QJsonObject typeDoc(const QString &typeName);
// Device entry of an implementation (a device's "impl"), key in any case.
QJsonObject deviceDoc(const QString &impl);
// First "link_roles" entry of the implementation whose "role" equals role exactly.
QJsonObject linkRole(const QString &impl, const QString &role);
// First "parameters" entry of the implementation whose "name" equals name exactly.
QJsonObject parameter(const QString &impl, const QString &name);

// The entry's "label" when it is a non-empty text; else the fallback with "_"
// turned into blanks and its first character upper-cased ("fan_mode": "Fan mode").
QString label(const QJsonObject &entry, const QString &fallback);
// "number", "bool" or "string" (exact) from the entry's "value_type", else "".
QString roleValueType(const QJsonObject &entry);
// Roles of the device entry whose "replaces" holds role: the roles that can stand
// in for it, in "link_roles" order, duplicates kept.
QStringList replacingRoles(const QJsonObject &deviceEntry, const QString &role);

// The same lookups on a given catalogue (in the lower-cased form of document()).
QJsonObject typeDoc(const QJsonObject &catalogue, const QString &typeName);
QJsonObject deviceDoc(const QJsonObject &catalogue, const QString &impl);

// Resource path of a language's catalogue below root (":/doc" for the embedded one).
QString resourcePath(const QString &languageCode, const QString &root = QStringLiteral(":/doc"));
// Reads the catalogue of a language without touching the process-wide copy: the
// language's file, else the English one; empty when neither opens, and empty
// (no English fallback) when the file that opened does not parse to an object.
QJsonObject loadCatalogue(const QString &languageCode, const QString &root = QStringLiteral(":/doc"));
// Top-level members of a JSON object text under lower-cased keys (the later of two
// keys equal once lower-cased wins); empty for a parse error or a non-object.
QJsonObject parseCatalogue(const QByteArray &json);

} // namespace IODoc

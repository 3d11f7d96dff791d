/*
 * Checks the help catalogue behind IODoc, a JSON document per language that describes input/output
 * types and devices. One part of the tests feeds small hand-written JSON to the parser, the
 * language choice and the lookups, to pin their rules on case, aliases and malformed input. The
 * other part reads the shipped English and French catalogues and checks them against each other,
 * against the types registered in IOFactory and against the names and values that the rest of the
 * program uses. Both catalogues are loaded once at the start and shared by the tests. The
 * interface language has to be set before anything reads the process-wide catalogue, because that
 * copy is kept from its first load.
 */
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

#include "model/appsettings.h"
#include "model/iodoc.h"
#include "model/iofactory.h"

namespace {

// Text that is not valid JSON, or whose top level is not an object, gives an empty object instead
// of an error, so a typing mistake in a test row shows up only as a failed comparison.
QJsonObject objectFromText(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Returns false when the file cannot be opened or when fewer bytes than given were accepted;
// callers wrap it in QVERIFY so that a test never runs on half-prepared files.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    // QFile does not create directories, and the catalogue path has a folder per language, so the
    // parents must exist before open(). The result is not looked at here because a missing folder
    // makes open() fail.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Keeps the array's order and its duplicates, and gives an empty string for an item without the
// key. Comparing two results therefore checks count, order and names at once.
QStringList namesOf(const QJsonArray &array, const QString &key)
{
    QStringList names;
    for (const QJsonValue &item : array)
        names.append(item.toObject().value(key).toString());
    return names;
}

// The comparison is exact and the first match wins. When nothing matches, the empty object makes
// each later value() read as empty, which lets callers test "entry present" and "member filled" in
// a single check.
QJsonObject firstNamed(const QJsonArray &array, const QString &key, const QString &name)
{
    for (const QJsonValue &item : array) {
        if (item.toObject().value(key).toString() == name)
            return item.toObject();
    }
    return QJsonObject();
}

// Whether the parameter editor takes the value as it stands: a list key, a
// "true"/"false" flag, or a number (whole for "int") within the documented bounds.
bool acceptsValue(const QJsonObject &param, const QString &value)
{
    // A missing "type" reads as an empty string and ends up with the free texts below, which
    // accept everything.
    const QString type = param.value("type").toString();
    if (type == "list") {
        // A list without documented choices accepts any value. Otherwise the value must be one of
        // the keys, compared exactly; the texts stored beside the keys are only what the user
        // sees.
        const QJsonObject choices = param.value("list_value").toObject();
        return choices.isEmpty() || choices.contains(value);
    }
    if (type == "bool")
        return value == "true" || value == "false";
    // What is neither list, flag nor number has no form to check, so even an empty string passes.
    if (type != "int" && type != "float")
        return true;
    bool ok = false;
    // The whole text has to convert: "20.5" is refused for an int but taken for a float, and an
    // empty string is refused for both. Whole numbers go through toLongLong so that a fraction is
    // an error rather than being rounded.
    const double number = type == "int" ? double(value.toLongLong(&ok)) : value.toDouble(&ok);
    if (!ok)
        return false;
    // Bounds are stored as texts. An absent one reads as empty and leaves that side open; a
    // present one is inclusive, so with min "1" and max "64" both 1 and 64 pass while 0 and 65 do
    // not.
    const QString min = param.value("min").toString();
    const QString max = param.value("max").toString();
    return (min.isEmpty() || number >= min.toDouble()) && (max.isEmpty() || number <= max.toDouble());
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills a
// table first, then the slot of the same name runs once per row. A failed QVERIFY or QCOMPARE
// leaves the current slot at once, so the checks after it are not reached for that row.
class TestIODoc : public QObject
{
    Q_OBJECT

private:
    // The shipped English and French catalogues, filled by initTestCase and only read afterwards,
    // so the tests do not depend on each other through them.
    QJsonObject m_en;
    QJsonObject m_fr;

private slots:
    // Runs before all other slots; when a check fails in here, Qt Test skips the remaining tests,
    // which would otherwise all fail on empty catalogues.
    void initTestCase()
    {
        // The process-wide catalogue follows the interface language: pin it.
        AppSettings::instance()->settings().setValue(QStringLiteral("ui/lang"), QStringLiteral("en"));
        // loadCatalogue takes the language as an argument, so these two copies do not depend on
        // the setting above. Only the lookups that take no catalogue go through the process-wide
        // one.
        m_en = IODoc::loadCatalogue(QStringLiteral("en"));
        m_fr = IODoc::loadCatalogue(QStringLiteral("fr"));
        QVERIFY(!m_en.isEmpty());
        QVERIFY(!m_fr.isEmpty());
    }

    // Each row gives a name as a caller may write it and the key whose entry must come back. Names
    // match in any letter case, directly or through an alias.
    void typeLookup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expectedKey"); // lower-cased catalogue key, empty: none

        QTest::newRow("as stored") << "WODigital" << "wodigital";
        QTest::newRow("upper case") << "WODIGITAL" << "wodigital";
        QTest::newRow("lower case") << "wodigital" << "wodigital";
        QTest::newRow("alias only") << "WagoOutputLight" << "wodigital";
        QTest::newRow("alias other case") << "WAGOOUTPUTLIGHT" << "wodigital";
        QTest::newRow("second form of a camera") << "standard_mjpeg" << "standardmjpeg";
        QTest::newRow("audio alias") << "Squeezebox" << "slim";
        QTest::newRow("time range alias") << "TimeRange" << "inplagehoraire";
        QTest::newRow("lower-case registered type") << "axis" << "axis";
        QTest::newRow("mixed-case registered type") << "RemoteUI" << "remoteui";
        // "devices" is a key at the top level of the catalogue, but it holds the device
        // descriptions and not a type, so the type lookup has to refuse it in any case.
        QTest::newRow("devices member") << "Devices" << "";
        QTest::newRow("devices lower") << "devices" << "";
        // "thermostat" exists only one level down, inside "devices"; a type lookup must not reach
        // into it.
        QTest::newRow("device implementation is no type") << "thermostat" << "";
        QTest::newRow("unknown") << "NoSuchType" << "";
        // catalogueStructure demands an entry for each registered type, so both tests can pass
        // together only while this name is absent from the factory's list.
        QTest::newRow("deprecated, undocumented") << "xPLInputTemp" << "";
        QTest::newRow("empty") << "" << "";
    }

    void typeLookup()
    {
        QFETCH(QString, name);
        QFETCH(QString, expectedKey);
        // The form without a catalogue argument searches the process-wide copy, which initTestCase
        // pinned to English.
        const QJsonObject found = IODoc::typeDoc(name);
        if (expectedKey.isEmpty()) {
            QVERIFY(found.isEmpty());
        } else {
            // Needed besides the comparison: a wrong expectedKey reads as an empty object, which
            // would equal an empty result and let the row pass. The comparison then proves that an
            // alias returns the very entry stored under the main key.
            QVERIFY(!found.isEmpty());
            QCOMPARE(found, IODoc::document().value(expectedKey).toObject());
        }
    }

    // Lookups have to give an empty object, not fail, when the catalogue could not be loaded or a
    // member has an unexpected kind.
    void lookupsOnEmptyCatalogue()
    {
        const QJsonObject empty;
        QVERIFY(IODoc::typeDoc(empty, QStringLiteral("WODigital")).isEmpty());
        QVERIFY(IODoc::deviceDoc(empty, QStringLiteral("thermostat")).isEmpty());
        // A member whose value is not an object reads as an empty object.
        const QJsonObject odd = IODoc::parseCatalogue(R"({"Odd": 5, "Other": {"alias": ["Odd2"]}})");
        QVERIFY(IODoc::typeDoc(odd, QStringLiteral("odd")).isEmpty());
        // The alias of "Other" must still be found, in another letter case, although the sibling
        // "Odd" holds a number instead of an object.
        QVERIFY(!IODoc::typeDoc(odd, QStringLiteral("ODD2")).isEmpty());
    }

    // Device lookups follow narrower rules than type lookups: letter case is ignored here too, but
    // aliases are not followed and only the entries inside "devices" count.
    void deviceLookup_data()
    {
        QTest::addColumn<QString>("impl");
        QTest::addColumn<QString>("expectedKey");

        QTest::newRow("thermostat") << "thermostat" << "thermostat";
        QTest::newRow("capitalised") << "Thermostat" << "thermostat";
        QTest::newRow("upper") << "PROXY" << "proxy";
        QTest::newRow("device alias is ignored") << "climate_proxy" << "";
        QTest::newRow("type name is no device") << "WODigital" << "";
        QTest::newRow("empty") << "" << "";
    }

    void deviceLookup()
    {
        QFETCH(QString, impl);
        QFETCH(QString, expectedKey);
        const QJsonObject found = IODoc::deviceDoc(impl);
        // Parsing lower-cases only the outer keys, so the names inside "devices" stand as the file
        // writes them; the expected keys of the table are therefore the stored spelling.
        const QJsonObject devices = IODoc::document().value(QStringLiteral("devices")).toObject();
        if (expectedKey.isEmpty())
            QVERIFY(found.isEmpty());
        else
            QCOMPARE(found, devices.value(expectedKey).toObject());
    }

    // Shows where letter case matters: the implementation name is matched in any case, while role
    // and parameter names must be exact. "THERMOSTAT" with "output_heat" is found, "thermostat"
    // with "Output" is not.
    void linkRoleAndParameter_data()
    {
        QTest::addColumn<bool>("isRole");
        QTest::addColumn<QString>("impl");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expectedLabel"); // empty: no entry

        QTest::newRow("zone valve") << true << "thermostat" << "output" << "Zone valve";
        QTest::newRow("roles compare exactly") << true << "thermostat" << "Output" << "";
        QTest::newRow("impl in any case") << true << "THERMOSTAT" << "output_heat" << "Heating output";
        // Roles belong to one implementation: "output" exists for the thermostat, and asking the
        // proxy for it must not fall through to the other entry.
        QTest::newRow("role of the other impl") << true << "proxy" << "output" << "";
        QTest::newRow("unknown impl") << true << "boiler" << "output" << "";
        QTest::newRow("proxy fan") << true << "proxy" << "fan_mode" << "Fan mode";
        QTest::newRow("modes parameter") << false << "thermostat" << "modes" << "Modes";
        QTest::newRow("parameters compare exactly") << false << "thermostat" << "Modes" << "";
        QTest::newRow("proxy fan modes") << false << "Proxy" << "fan_modes" << "Fan modes";
    }

    void linkRoleAndParameter()
    {
        QFETCH(bool, isRole);
        QFETCH(QString, impl);
        QFETCH(QString, name);
        QFETCH(QString, expectedLabel);
        // One table serves both lookups, as they take the same arguments and both answer with an
        // empty object when the implementation or the name is unknown.
        const QJsonObject entry = isRole ? IODoc::linkRole(impl, name) : IODoc::parameter(impl, name);
        if (expectedLabel.isEmpty()) {
            QVERIFY(entry.isEmpty());
        } else {
            // Link roles keep their name under "role" and parameters under "name". Checking it
            // shows that the right entry came back, not merely one with a fitting label.
            QCOMPARE(entry.value(isRole ? "role" : "name").toString(), name);
            // The name doubles as the fallback. "Zone valve" can only come from a stored label,
            // while "Modes" would also result from the fallback for "modes".
            QCOMPARE(IODoc::label(entry, name), expectedLabel);
        }
    }

    // An entry's own label wins if it is a non-empty text. Otherwise the fallback is made
    // readable: underscores become blanks and the first character is put in upper case, so
    // "target_temp_low" gives "Target temp low".
    void label_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QString>("expected");

        QTest::newRow("own label") << R"({"label": "Zone valve"})" << "output" << "Zone valve";
        QTest::newRow("no label") << "{}" << "fan_mode" << "Fan mode";
        QTest::newRow("empty label") << R"({"label": ""})" << "target_temp_low" << "Target temp low";
        QTest::newRow("label not a text") << R"({"label": 3})" << "swing_mode" << "Swing mode";
        QTest::newRow("empty fallback") << "{}" << "" << "";
        // The upper-casing applies to the first character only, whatever it is. Here that is the
        // underscore, which turns into a blank, so the "x" stays small and the leading blank is
        // kept.
        QTest::newRow("leading underscore") << "{}" << "_x" << " x";
        // Upper-casing must work on Unicode characters and not on bytes: "é" takes two bytes in
        // UTF-8. Qt Test reads these literals as UTF-8.
        QTest::newRow("non-ASCII first letter") << "{}" << "écart_min" << "Écart min";
    }

    void label()
    {
        QFETCH(QString, entry);
        QFETCH(QString, fallback);
        QFETCH(QString, expected);
        // The IODoc:: qualifier is required, since a plain label() inside this class would mean
        // the test slot itself. The same holds for the other slots named after the function they
        // test.
        QCOMPARE(IODoc::label(objectFromText(entry.toUtf8().constData()), fallback), expected);
    }

    // Exactly three words are known: "number", "bool" and "string". Other spellings, other words
    // and values that are no text all give an empty string, which callers can treat as "kind
    // unknown".
    void roleValueType_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("expected");

        QTest::newRow("number") << R"({"value_type": "number"})" << "number";
        QTest::newRow("bool") << R"({"value_type": "bool"})" << "bool";
        QTest::newRow("string") << R"({"value_type": "string"})" << "string";
        QTest::newRow("capital N") << R"({"value_type": "Number"})" << "";
        QTest::newRow("other word") << R"({"value_type": "integer"})" << "";
        QTest::newRow("not a text") << R"({"value_type": 1})" << "";
        QTest::newRow("absent") << "{}" << "";
    }

    void roleValueType()
    {
        QFETCH(QString, entry);
        QFETCH(QString, expected);
        QCOMPARE(IODoc::roleValueType(objectFromText(entry.toUtf8().constData())), expected);
    }

    // For a given role, the result lists the roles whose "replaces" array names it. The first rows
    // ask the shipped thermostat, the later ones a made-up device with malformed entries.
    void replacingRoles_data()
    {
        QTest::addColumn<QString>("entry"); // empty: the shipped thermostat
        QTest::addColumn<QString>("role");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("heating output") << "" << "output_heat" << QStringList{"output"};
        QTest::newRow("cooling output") << "" << "output_cool" << QStringList{"output"};
        QTest::newRow("nothing replaces the valve") << "" << "output" << QStringList{};
        QTest::newRow("case counts") << "" << "Output_heat" << QStringList{};
        // For "x", the first "a", "b" and the second "a" match in file order. "c" is left out
        // because its "replaces" is a text and not an array, "d" because it has none. The result
        // is a, b, a: a role listed twice is reported twice.
        const QString custom = R"({"link_roles": [
            {"role": "a", "replaces": ["x", "y"]},
            {"role": "b", "replaces": [1, "x"]},
            {"role": "a", "replaces": ["x"]},
            {"role": "c", "replaces": "x"},
            {"role": "d"}]})";
        QTest::newRow("order and duplicates kept") << custom << "x" << QStringList{"a", "b", "a"};
        // The array of "b" holds the number 1, which must not be taken for the text "1".
        QTest::newRow("only text elements count") << custom << "1" << QStringList{};
        QTest::newRow("no link roles") << "{}" << "x" << QStringList{};
    }

    void replacingRoles()
    {
        QFETCH(QString, entry);
        QFETCH(QString, role);
        QFETCH(QStringList, expected);
        // An empty entry selects the real thermostat, so these rows also fail when the shipped
        // file loses the relation.
        const QJsonObject device = entry.isEmpty() ? IODoc::deviceDoc(QStringLiteral("thermostat"))
                                                   : objectFromText(entry.toUtf8().constData());
        QCOMPARE(IODoc::replacingRoles(device, role), expected);
    }

    void parseCatalogue()
    {
        // Keys are lower-cased; the later key in the object's order wins; inner keys keep case.
        const QJsonObject doc = IODoc::parseCatalogue(
            R"({"foo": {"n": 2}, "Foo": {"n": 1}, "Bar": {"Inner": true}, "devices": {"Thermostat": {"family": "climate"}}})");
        // Four keys come in and three remain, because "foo" and "Foo" fall together.
        QCOMPARE(doc.size(), 3);
        // QJsonObject orders its keys by character code, not as written, so "Foo" comes before
        // "foo". The latter is stored last and its 2 stays, even though it stands first in the
        // text.
        QCOMPARE(doc.value("foo").toObject().value("n").toInt(), 2);
        QVERIFY(doc.value("bar").toObject().contains("Inner"));
        QVERIFY(doc.value("devices").toObject().contains("Thermostat"));
        // The inner key keeps its capital, so deviceDoc has to ignore case on the stored side too,
        // and not only in the name it is given.
        QVERIFY(!IODoc::deviceDoc(doc, QStringLiteral("thermostat")).isEmpty());
        // An array at the top level, a text cut short and an empty text all end as an empty
        // catalogue, which the lookups accept.
        QVERIFY(IODoc::parseCatalogue("[1, 2]").isEmpty());
        QVERIFY(IODoc::parseCatalogue("{\"a\": ").isEmpty());
        QVERIFY(IODoc::parseCatalogue("").isEmpty());
    }

    // Fallback to English depends on whether the language has a file, not on whether that file can
    // be read.
    void languageSelection_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected"); // which file: "en", "fr" or "" (empty catalogue)

        QTest::newRow("french") << "fr" << "fr";
        QTest::newRow("english") << "en" << "en";
        QTest::newRow("german reads English") << "de" << "en";
        QTest::newRow("spanish reads English") << "es" << "en";
        QTest::newRow("empty code reads English") << "" << "en";
        // "de" has no file and so gets English, but "xx" has one that is cut short. The result
        // stays empty, so a damaged catalogue is noticed instead of being hidden behind English
        // texts.
        QTest::newRow("broken file: empty, no fallback") << "xx" << "";
    }

    void languageSelection()
    {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        // Each row gets its own folder, removed with its contents when the variable goes out of
        // scope, so no row sees files of another.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // resourcePath is given the same base folder as loadCatalogue below, so the files are
        // written exactly where they will be looked for. Each description holds its own language
        // code, which tells which file was read.
        QVERIFY(writeFile(IODoc::resourcePath("en", dir.path()), R"({"T": {"description": "en"}})"));
        QVERIFY(writeFile(IODoc::resourcePath("fr", dir.path()), R"({"T": {"description": "fr"}})"));
        QVERIFY(writeFile(IODoc::resourcePath("xx", dir.path()), R"({"T": {"description": )"));
        const QJsonObject doc = IODoc::loadCatalogue(language, dir.path());
        if (expected.isEmpty())
            QVERIFY(doc.isEmpty());
        else
            QCOMPARE(doc.value("t").toObject().value("description").toString(), expected);
    }

    // With no file at all the fallback finds nothing either, and the outcome must be an empty
    // catalogue rather than an error.
    void missingEnglishLeavesEmpty()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(IODoc::loadCatalogue(QStringLiteral("de"), dir.path()).isEmpty());
    }

    void embeddedLanguages()
    {
        // Without a base folder the path points into the resources compiled into the program. The
        // other tests need both files there, which the next two checks confirm.
        QCOMPARE(IODoc::resourcePath(QStringLiteral("fr")), QStringLiteral(":/doc/fr/io_doc.json"));
        QVERIFY(QFile::exists(QStringLiteral(":/doc/en/io_doc.json")));
        QVERIFY(QFile::exists(QStringLiteral(":/doc/fr/io_doc.json")));
        QCOMPARE(IODoc::loadCatalogue(QStringLiteral("de")), m_en);
        QCOMPARE(IODoc::loadCatalogue(QStringLiteral("es")), m_en);
        // Guards against French silently falling back to English, which would make the comparisons
        // of the two catalogues meaningless.
        QVERIFY(m_fr != m_en);
        // The process-wide copy is the pinned language's, loaded once.
        const QJsonObject *first = &IODoc::document();
        QCOMPARE(IODoc::document(), m_en);
        AppSettings::instance()->settings().setValue(QStringLiteral("ui/lang"), QStringLiteral("fr"));
        // The same address and the same content after the setting changed show that document()
        // does not reload. A reference taken from it stays usable, and a new language does not
        // reach it in the running process.
        QCOMPARE(&IODoc::document(), first);
        QCOMPARE(IODoc::document(), m_en);
        // Puts back the value set in initTestCase, because the settings object is shared by the
        // whole process.
        AppSettings::instance()->settings().setValue(QStringLiteral("ui/lang"), QStringLiteral("en"));
    }

    // Both catalogues describe the same things; only their texts differ.
    void catalogueStructure()
    {
        // keys() returns sorted names, so the order in which the two files list their types does
        // not matter.
        QCOMPARE(m_en.keys(), m_fr.keys());
        QCOMPARE(m_en.size(), 74); // 73 types and "devices"
        QVERIFY(m_en.contains("devices"));
        const QJsonObject enDevices = m_en.value("devices").toObject();
        const QJsonObject frDevices = m_fr.value("devices").toObject();
        QCOMPARE(enDevices.keys(), (QStringList{"proxy", "thermostat"}));
        QCOMPARE(frDevices.keys(), enDevices.keys());

        // Every documented name is a current registered type.
        QSet<QString> registered;
        // The catalogue keys were lower-cased on loading and are compared exactly below, so the
        // factory has to report its names in lower case as well.
        for (const std::string &name : IOFactory::instance().typeNames())
            registered.insert(QString::fromStdString(name));
        // Counts the types whose description differs between the languages, to find texts that
        // were left in English.
        int translated = 0;
        for (const QString &key : m_en.keys()) {
            if (key == "devices")
                continue;
            QVERIFY2(registered.contains(key), qPrintable(key));
            const QJsonObject en = m_en.value(key).toObject();
            const QJsonObject fr = m_fr.value(key).toObject();
            // Aliases are names used in lookups, not texts for the user, so they must be identical
            // in both languages, order included.
            QCOMPARE(fr.value("alias"), en.value("alias"));
            for (const QJsonValue &alias : en.value("alias").toArray()) {
                const QString lower = alias.toString().toLower();
                if (lower != "inputtimedate") // stored as InputTime by the create operation
                    QVERIFY2(registered.contains(lower), qPrintable(lower));
                // An alias that is also a key would make one name stand for two entries, and the
                // result would depend on which is searched first.
                QVERIFY2(!m_en.contains(lower), qPrintable(lower));
            }
            const QJsonArray enParams = en.value("parameters").toArray();
            const QJsonArray frParams = fr.value("parameters").toArray();
            QVERIFY2(!enParams.isEmpty(), qPrintable(key));
            // Parameters and actions must come in the same order in both files. Equal lists also
            // mean equal lengths, and the loop below relies on that when it pairs the parameters
            // by index.
            QCOMPARE(namesOf(frParams, "name"), namesOf(enParams, "name"));
            QCOMPARE(namesOf(fr.value("actions").toArray(), "name"),
                     namesOf(en.value("actions").toArray(), "name"));
            for (int i = 0; i < enParams.size(); ++i) {
                const QJsonObject p = enParams.at(i).toObject();
                const QJsonObject q = frParams.at(i).toObject();
                // A member missing on both sides compares equal, while one present in a single
                // language fails. A bound or default can therefore not be changed in only one
                // file.
                for (const char *k : {"type", "mandatory", "readonly", "default", "min", "max"})
                    QCOMPARE(q.value(k), p.value(k));
                // Only the keys are compared: they are the stored values, whereas the texts beside
                // them are translated.
                QCOMPARE(q.value("list_value").toObject().keys(), p.value("list_value").toObject().keys());
                QVERIFY((QStringList{"string", "bool", "int", "float", "list"}).contains(p.value("type").toString()));
                QVERIFY(!p.value("description").toString().isEmpty());
                // A default the editor would flag as out of range or no choice helps nobody.
                if (p.contains("default") && !p.value("default").toString().isEmpty())
                    QVERIFY2(acceptsValue(p, p.value("default").toString()),
                             qPrintable(key + ": " + p.value("name").toString()));
            }
            if (en.value("description") != fr.value("description"))
                ++translated;
        }
        // Must equal the number of types, that is the 74 keys above less "devices". Adding a type
        // changes both numbers, and the new entry needs a French description that differs from the
        // English one.
        QCOMPARE(translated, 73);

        // Every current type is documented, through its key or an alias.
        for (const QString &type : registered)
            QVERIFY2(!IODoc::typeDoc(m_en, type).isEmpty(), qPrintable(type));

        // The devices get the same pairwise checks as the types. Their names were already found
        // equal in both files, so each lookup in the French object succeeds.
        for (const QString &impl : enDevices.keys()) {
            const QJsonObject en = enDevices.value(impl).toObject();
            const QJsonObject fr = frDevices.value(impl).toObject();
            QCOMPARE(namesOf(fr.value("parameters").toArray(), "name"), namesOf(en.value("parameters").toArray(), "name"));
            QCOMPARE(namesOf(fr.value("link_roles").toArray(), "role"), namesOf(en.value("link_roles").toArray(), "role"));
            QCOMPARE(namesOf(fr.value("command_fields").toArray(), "name"), namesOf(en.value("command_fields").toArray(), "name"));
            QVERIFY(en.value("description") != fr.value("description"));
            // Stated on every role, so that readers defaulting either way agree.
            for (const QJsonValue &role : en.value("link_roles").toArray()) {
                QVERIFY(role.toObject().value("writable").isBool());
                QVERIFY(role.toObject().value("required").isBool());
                // An empty result means a missing or misspelt "value_type", so each role has to
                // state one of the three known kinds.
                QVERIFY(!IODoc::roleValueType(role.toObject()).isEmpty());
            }
            // Everything but the labels and descriptions is shared.
            const QJsonArray enFields = en.value("command_fields").toArray();
            const QJsonArray frFields = fr.value("command_fields").toArray();
            for (int i = 0; i < enFields.size(); ++i) {
                // Working copies: removing members from them leaves the loaded catalogues as they
                // are. Pairing by index is sound because the field names were compared in order
                // above.
                QJsonObject a = enFields.at(i).toObject();
                QJsonObject b = frFields.at(i).toObject();
                // Nothing but "description" is taken out, so any other member, a label included,
                // must be the same in both files for the comparison to hold.
                a.remove("description");
                b.remove("description");
                QCOMPARE(b, a);
            }
        }
    }

    // French punctuation written one way throughout: a blank before ":" and ";"
    // that open a clause, straight apostrophes.
    void frenchTypography()
    {
        QStringList texts;
        // A std::function rather than auto, because the lambda calls itself and needs a name with
        // a complete type to capture. The key travels along with each value, since a text alone
        // does not show whether it is meant for the user.
        std::function<void(const QJsonValue &, const QString &)> collect = [&](const QJsonValue &value, const QString &key) {
            if (value.isObject()) {
                const QJsonObject object = value.toObject();
                // Inside "list_value" the keys are stored values and the texts are what the user
                // reads, so each is passed on as a "label". In {"list_value": {"light": "Lampe"}}
                // the word "Lampe" is collected; under its own key "light" it would be missed.
                for (auto it = object.begin(); it != object.end(); ++it)
                    collect(it.value(), key == "list_value" ? QStringLiteral("label") : it.key());
            } else if (value.isArray()) {
                // Elements inherit the key of their array, so an array of texts under
                // "description" is collected too, while objects in an array go on with their own
                // keys.
                for (const QJsonValue &item : value.toArray())
                    collect(item, key);
            } else if (value.isString() && (key == "description" || key == "label")) {
                texts.append(value.toString());
            }
        };
        collect(m_fr, QString());
        // Without a lower limit, a change of structure that leaves the list empty would let the
        // loop below pass with nothing checked.
        QVERIFY(texts.size() > 500);
        // Matches a colon or semicolon that follows a non-blank and is itself followed by a blank
        // or the end. "Mode: auto" is caught and "Mode : auto" is not; "12:30" passes because a
        // digit follows. Without the Unicode option \s covers ASCII blanks only, so a no-break
        // space before the colon is caught as well.
        const QRegularExpression tight(QStringLiteral("\\S[:;](\\s|$)"));
        for (const QString &text : qAsConst(texts)) {
            QVERIFY2(!tight.match(text).hasMatch(), qPrintable(text));
            QVERIFY2(!text.contains(QChar(0x2019)), qPrintable(text));
        }
    }

    // What the other subsystems read from the catalogue, in both languages.
    void expectedContent_data()
    {
        // "kind" selects the check made in expectedContent and with it the meaning of the other
        // columns: "entry" is a type or device, "name" a parameter, action, role or field, and
        // "item" the expected detail, left empty where the presence of the name is enough.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("item");

        // Home Assistant and Zigbee2MQTT imports: styles they write.
        for (const char *style : {"door", "water", "motion", "smoke"})
            QTest::addRow("MqttInputSwitch style %s", style) << "list" << "MqttInputSwitch" << "io_style" << style;
        for (const char *style : {"humidity", "pressure", "voltage", "current", "watt", "luminosity", "speed"})
            QTest::addRow("MqttInputAnalog style %s", style) << "list" << "MqttInputAnalog" << "io_style" << style;
        for (const char *style : {"light", "outlet"})
            QTest::addRow("MqttOutputLight style %s", style) << "list" << "MqttOutputLight" << "io_style" << style;
        for (const char *style : {"light", "boiler", "heater", "outlet", "pump"})
            QTest::addRow("relay style %s", style) << "list" << "RemoteUIOutputRelay" << "io_style" << style;

        // Action value menus of outputs.
        const QList<QPair<const char *, QStringList>> actions = {
            {"WODigital", {"true", "false", "toggle", "impulse 500"}},
            {"WODali", {"true", "false", "set 50", "up 2", "down 2", "hold press", "hold stop"}},
            {"WODaliRVB", {"true", "false", "toggle", "set_red 50"}},
            {"WOVolet", {"up", "down", "stop"}},
            {"WOVoletSmart", {"up", "down", "stop", "set 50", "calibrate"}},
            {"MqttOutputLight", {"true", "false", "toggle"}},
            {"MqttOutputShutter", {"up", "down", "stop"}},
            {"KNXOutputLightDimmer", {"set 50"}},
            {"HueOutputLightRGB", {"true", "false"}},
            {"InternalBool", {"true", "false", "toggle"}},
            {"InputTimer", {"true", "false"}},
            {"Scenario", {"true", "false"}},
            {"slim", {"play", "pause", "stop", "next", "previous"}},
            {"Axis", {"move up", "move home"}},
            {"AVReceiver", {"power on", "power off"}},
            {"RemoteUIOutputRelay", {"true", "false"}},
        };
        // Each listed action becomes a row of its own, so a missing one is reported by name and
        // does not hide those after it. The text has to match the catalogue exactly, argument
        // included, as in "set 50".
        for (const auto &row : actions) {
            for (const QString &action : row.second)
                QTest::addRow("%s action %s", row.first, qPrintable(action)) << "action" << row.first << action << "";
        }

        // Parameters the dialogs and editors write.
        const QList<QPair<const char *, QStringList>> params = {
            {"WODigital", {"host", "port", "var", "knx", "wago_841", "gtype"}},
            {"WIDigitalBP", {"host", "port", "var", "knx", "wago_841"}},
            {"WOVolet", {"var_up", "var_down", "time", "impulse_time"}},
            {"WOVoletSmart", {"var_up", "var_down", "time_up", "time_down", "var_save", "impulse_time"}},
            {"WIAnalog", {"var", "wago_max", "real_max", "frequency", "unit", "coeff_a", "coeff_b", "step", "value_min", "value_max"}},
            {"WODali", {"line", "address", "fade_time", "group"}},
            {"WODaliRVB", {"rline", "raddress", "gfade_time", "bgroup"}},
            {"WebInputTemp", {"url", "path", "file_type", "frequency", "unit", "coeff_a", "coeff_b"}},
            {"WebOutputLight", {"on_value", "off_value"}},
            {"MqttInputAnalog", {"host", "port", "user", "password", "topic_sub", "path", "unit", "io_style", "precision"}},
            {"MqttOutputLightRGB", {"topic_pub", "data", "path_x", "path_y", "path_brightness"}},
            {"MqttOutputLightDimmer", {"out_expr", "in_expr"}},
            {"MqttOutputShutter", {"payload_open", "payload_close", "payload_stop", "state_open", "state_close", "time"}},
            {"MqttOutputAnalog", {"value_min", "value_max", "step", "connected_status_topic", "connected_status_path", "connected_status_expr"}},
            {"InternalInt", {"value", "rw", "save", "visible"}},
            {"InputTimer", {"hour", "min", "sec", "msec", "autostart", "autorestart"}},
            {"InputTime", {"hour", "min", "sec", "day", "month", "year"}},
            {"SynoSurveillanceStation", {"url", "username", "password", "camera_id"}},
            {"StandardMjpeg", {"url_jpeg", "url_mjpeg", "url_mpeg"}},
            {"slim", {"host", "port", "id"}},
            {"roon", {"zone_id"}},
            {"AVReceiver", {"model", "host"}},
            {"HueOutputLightRGB", {"id_hue", "api", "host"}},
            {"RemoteUi", {"device_type", "provisioning_code"}},
            {"RemoteUIOutputRelay", {"remote_ui_id", "relay_num", "io_style"}},
        };
        for (const auto &row : params) {
            for (const QString &param : row.second)
                QTest::addRow("%s param %s", row.first, qPrintable(param)) << "param" << row.first << param << "";
        }

        // Values that the creation dialogs, the DALI tools and the imports write, as stored.
        const QList<QPair<const char *, QStringList>> written = {
            {"WODali", {"address=1", "address=64", "address=164", "group=0", "group=1", "fade_time=0",
                        "fade_time=10", "line=1"}},
            {"WODaliRVB", {"raddress=64", "gaddress=105", "bgroup=1", "rgroup=0", "gfade_time=10"}},
            {"WIAnalog", {"frequency=15.0", "wago_max=32761", "real_max=10", "var=0"}},
            {"WITemp", {"var=64"}},
            {"WODigital", {"gtype=light", "knx=true", "wago_841=false"}},
            {"WOVolet", {"time=60", "impulse_time=200", "var_up=9999"}},
            {"WOVoletSmart", {"time_up=60", "time_down=60", "impulse_time=200"}},
            {"WebInputTemp", {"file_type=json", "file_type=xml", "file_type=text", "frequency=10000"}},
            {"InternalInt", {"value=-9999", "value=20.5", "rw=true", "save=false", "visible=true"}},
            {"InternalBool", {"value=true", "value=false"}},
            {"InputTimer", {"hour=23", "min=59", "sec=59", "msec=999", "autostart=true", "autorestart=false"}},
            {"InputTime", {"day=31", "month=12", "year=2025", "hour=18"}},
            {"MqttOutputShutter", {"time=60"}},
            {"MqttInputAnalog", {"precision=2", "port=1883"}},
            {"Planet", {"model=ICA-210W", "model=ICA-210", "model=ICA-500", "model=ICA-302", "model=ICA-300"}},
            {"AVReceiver", {"model=pioneer", "model=denon", "model=onkyo", "model=marantz", "model=yamaha",
                            "model=hifirose", "port="}},
            {"RemoteUi", {"device_type=waveshare-esp32-p4-86-panel", "device_type=luckfox-pico-86-panel",
                          "visible=false"}},
            {"RemoteUIOutputRelay", {"relay_num=1", "relay_num=99", "visible=true"}},
            {"SynoSurveillanceStation", {"camera_id=0"}},
        };
        // These rows go further than the "param" ones: the parameter must exist and its documented
        // type and bounds must also admit the value.
        for (const auto &row : written) {
            // The pair is cut at the first "=": "address=64" gives the name "address" and the
            // value "64". "port=" gives an empty value, which passes only if the parameter is not
            // documented as a number or flag.
            for (const QString &pair : row.second)
                QTest::addRow("%s writes %s", row.first, qPrintable(pair))
                    << "accepts" << row.first << pair.section('=', 0, 0) << pair.section('=', 1);
        }

        // Devices: link roles with their value kinds, parameters with their storage.
        const QList<QPair<const char *, QStringList>> roles = {
            {"thermostat", {"current_temp:number", "target_temp:number", "target_temp_low:number", "target_temp_high:number",
                            "action:string", "output_heat:bool", "output_cool:bool", "output:bool", "humidity:number"}},
            {"proxy", {"mode:string", "current_temp:number", "target_temp:number", "target_temp_low:number",
                       "target_temp_high:number", "action:string", "fan_mode:string", "swing_mode:string",
                       "remote_temp:number", "remote_temp_source:number"}},
        };
        // Here the cut is at the colon: "target_temp:number" asks for a role "target_temp" whose
        // value kind is "number".
        for (const auto &row : roles) {
            for (const QString &role : row.second) {
                QTest::addRow("%s role %s", row.first, qPrintable(role))
                    << "role" << row.first << role.section(':', 0, 0) << role.section(':', 1);
            }
        }
        // Read as "name replaces item": the role "output" must name "output_heat" in its
        // "replaces" list.
        QTest::newRow("valve replaces heating") << "replaces" << "thermostat" << "output" << "output_heat";
        QTest::newRow("valve replaces cooling") << "replaces" << "thermostat" << "output" << "output_cool";
        for (const char *impl : {"thermostat", "proxy"}) {
            for (const char *name : {"id", "impl", "type", "gui_type"})
                QTest::addRow("%s readonly %s", impl, name) << "readonly" << impl << name << "";
            // Parameters that both implementations share; those that belong to just one follow
            // after this loop. The last column is the exact "storage" text expected in the
            // catalogue.
            for (const char *name : {"modes", "heat_levels", "cool_levels", "heat_default_setpoint",
                                     "cool_default_setpoint", "cool_default_off", "program_min_gap",
                                     "min_range", "hysteresis", "min_on_time", "min_off_time", "sensor_timeout"})
                QTest::addRow("%s stored %s", impl, name) << "storage" << impl << name << "havrel:param";
            QTest::addRow("%s list rule", impl) << "listrule" << impl << "modes" << "";
        }
        for (const char *name : {"emitter", "valid_min", "valid_max", "put_back_delay", "put_back_delay_max", "humidity_max"})
            QTest::addRow("thermostat stored %s", name) << "storage" << "thermostat" << name << "havrel:param";
        for (const char *name : {"auto_payload", "fan_modes", "swing_modes", "remote_temp_keepalive", "emulate_range", "changeover_delay"})
            QTest::addRow("proxy stored %s", name) << "storage" << "proxy" << name << "havrel:param";

        // Command fields: name and type; values from a parameter where named.
        for (const char *impl : {"thermostat", "proxy"}) {
            // "enum" without a colon means that the field must not name a parameter for its
            // values, in contrast to "enum:fan_modes" further down.
            QTest::addRow("%s field mode", impl) << "field" << impl << "mode" << "enum";
            for (const char *name : {"target_temp", "target_temp_low", "target_temp_high"})
                QTest::addRow("%s field %s", impl, name) << "field" << impl << name << "number";
        }
        QTest::newRow("proxy field fan_mode") << "field" << "proxy" << "fan_mode" << "enum:fan_modes";
        QTest::newRow("proxy field swing_mode") << "field" << "proxy" << "swing_mode" << "enum:swing_modes";
        // Here "name" is a value of the "mode" field and not a field, and "item" is the link role
        // that this value requires.
        QTest::newRow("heat needs the heating output") << "valuelinks" << "thermostat" << "heat" << "output_heat";
        QTest::newRow("cool needs the cooling output") << "valuelinks" << "thermostat" << "cool" << "output_cool";
    }

    void expectedContent()
    {
        QFETCH(QString, kind);
        QFETCH(QString, entry);
        QFETCH(QString, name);
        QFETCH(QString, item);
        // Each row is checked in both languages, so a name missing from the French file alone
        // fails too. Pointers avoid copying the catalogues into the list.
        for (const QJsonObject *catalogue : {&m_en, &m_fr}) {
            // The four kinds named here look up a type and all others a device. A new kind that
            // concerns types has to be added to this condition, or its entry is searched among the
            // devices and not found.
            const bool isDevice = kind != "list" && kind != "action" && kind != "param" && kind != "accepts";
            const QJsonObject doc = isDevice ? IODoc::deviceDoc(*catalogue, entry) : IODoc::typeDoc(*catalogue, entry);
            QVERIFY2(!doc.isEmpty(), qPrintable(entry));
            const QJsonArray params = doc.value("parameters").toArray();
            if (kind == "list") {
                const QJsonObject param = firstNamed(params, "name", name);
                QCOMPARE(param.value("type").toString(), QStringLiteral("list"));
                QVERIFY2(param.value("list_value").toObject().contains(item), qPrintable(item));
            } else if (kind == "action") {
                // An unknown action gives an empty object with an empty description, so this one
                // check covers both a missing action and an undocumented one.
                QVERIFY(!firstNamed(doc.value("actions").toArray(), "name", name).value("description").toString().isEmpty());
            } else if (kind == "param") {
                QVERIFY(!firstNamed(params, "name", name).isEmpty());
            } else if (kind == "accepts") {
                const QJsonObject param = firstNamed(params, "name", name);
                QVERIFY2(!param.isEmpty(), qPrintable(name));
                QVERIFY2(acceptsValue(param, item), qPrintable(name + "=" + item));
            } else if (kind == "role") {
                const QJsonObject role = firstNamed(doc.value("link_roles").toArray(), "role", name);
                // No separate check for presence is needed: a missing role has an empty kind,
                // which never equals the kinds in the table.
                QCOMPARE(IODoc::roleValueType(role), item);
                // With an empty fallback the result can only come from the entry itself, so the
                // role must carry a label of its own.
                QVERIFY(!IODoc::label(role, QString()).isEmpty());
            } else if (kind == "replaces") {
                QVERIFY(IODoc::replacingRoles(doc, item).contains(name));
            } else if (kind == "readonly") {
                // The flag is stored as the text "true" and not as a JSON boolean; toString() on a
                // real boolean would give an empty string and fail here.
                QCOMPARE(firstNamed(params, "name", name).value("readonly").toString(), QStringLiteral("true"));
            } else if (kind == "storage") {
                const QJsonObject param = firstNamed(params, "name", name);
                QCOMPARE(param.value("storage").toString(), item);
                // "false" must be written out, since leaving "readonly" away reads as an empty
                // string and fails.
                QCOMPARE(param.value("readonly").toString(), QStringLiteral("false"));
            } else if (kind == "listrule") {
                QVERIFY(firstNamed(params, "name", name).value("list_rule").isObject());
                QCOMPARE(doc.value("command_format").toString(), QStringLiteral("json"));
            } else if (kind == "field") {
                const QJsonObject field = firstNamed(doc.value("command_fields").toArray(), "name", name);
                // For "enum:fan_modes" the type must be "enum" and "values_param" must be
                // "fan_modes". For plain "number" or "enum" the second part is empty, so the field
                // may not name a parameter.
                QCOMPARE(field.value("type").toString(), item.section(':', 0, 0));
                QCOMPARE(field.value("values_param").toString(), item.section(':', 1));
                // Command fields hold their limits as JSON numbers, unlike parameters, whose
                // bounds are texts. All three must be present, as a missing one is not a double.
                if (item == "number")
                    QVERIFY(field.value("min").isDouble() && field.value("max").isDouble() && field.value("step").isDouble());
            } else if (kind == "valuelinks") {
                const QJsonObject mode = firstNamed(doc.value("command_fields").toArray(), "name", "mode");
                // The array must hold exactly this one role; a further requirement for the same
                // mode would fail as well.
                QCOMPARE(mode.value("value_requires_links").toObject().value(name).toArray(),
                         QJsonArray{item});
            } else {
                // Catches a misspelt kind in the table, as long as its entry names an existing
                // device; otherwise the check on the empty entry above has already failed.
                QFAIL("unknown kind");
            }
        }
    }

    // Labels other subsystems quote from the English catalogue.
    void englishLabels()
    {
        // These calls read the process-wide catalogue, pinned to English. The fallback would turn
        // "output_heat" into "Output heat", so each expected text can only come from a label
        // stored in the file.
        QCOMPARE(IODoc::label(IODoc::linkRole("thermostat", "output"), "output"), QStringLiteral("Zone valve"));
        QCOMPARE(IODoc::label(IODoc::linkRole("thermostat", "output_heat"), "output_heat"), QStringLiteral("Heating output"));
        QCOMPARE(IODoc::label(IODoc::linkRole("thermostat", "output_cool"), "output_cool"), QStringLiteral("Cooling output"));
        QCOMPARE(IODoc::label(IODoc::linkRole("thermostat", "current_temp"), "current_temp"), QStringLiteral("Temperature sensor"));
        // The linkRole form used above takes no catalogue and answers in the pinned language, so
        // the French entry is looked up by hand in m_fr.
        const QJsonObject frValve = firstNamed(IODoc::deviceDoc(m_fr, "thermostat").value("link_roles").toArray(), "role", "output");
        QCOMPARE(frValve.value("label").toString(), QStringLiteral("Vanne de zone"));
    }
};

// Provides main() with an application object that needs no display, which is enough for JSON,
// files and settings. The include after it brings in the meta-object code that moc generates for
// the Q_OBJECT class defined in this source file.
QTEST_GUILESS_MAIN(TestIODoc)
#include "tst_iodoc.moc"

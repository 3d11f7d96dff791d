/*
 * Builds the JSON bodies posted to the server's web API, decodes the answers, and compares the
 * devices named in two io.xml texts. The readers of raw bodies start from parseObject() and
 * isSuccess(), so an unreadable body and a refusal are sorted out before the payload is read.
 * Failures come back as empty texts, false or an invalid URL. Nothing is kept between calls; the
 * session that sends the requests holds the state.
 */
#include "app/onlineconfig.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QXmlStreamReader>

#include <cmath>

namespace OnlineConfig {

namespace {

// The context must equal the one given to QT_TRANSLATE_NOOP in errorMessage(), or no translation
// is found and the source text is shown.
QString tr(const char *text)
{
    return QCoreApplication::translate("OnlineConfig", text);
}

// Leaves *object untouched on failure. A well-formed JSON array fails too, because the replies are
// read by member name.
bool parseObject(const QByteArray &body, QJsonObject *object)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    *object = doc.object();
    return true;
}

// A member of another type than a string reads as the empty text.
QString stringMember(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString();
}

QByteArray serialise(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

} // namespace

QJsonObject requestBody(const QString &user, const QString &password, const QString &type,
                        const QString &adminSession)
{
    QJsonObject body;
    body.insert(QStringLiteral("cn_user"), user);
    body.insert(QStringLiteral("cn_pass"), password);
    body.insert(QStringLiteral("action"), QStringLiteral("config"));
    body.insert(QStringLiteral("type"), type);
    if (!adminSession.isEmpty())
        body.insert(QStringLiteral("admin_session"), adminSession);
    return body;
}

QByteArray getConfigRequest(const QString &user, const QString &password,
                            const QString &adminSession)
{
    return serialise(requestBody(user, password, QStringLiteral("get"), adminSession));
}

QByteArray putConfigRequest(const QString &user, const QString &password, const QString &ioXml,
                            const QString &rulesXml, const QString &adminSession)
{
    QJsonObject body = requestBody(user, password, QStringLiteral("put"), adminSession);
    QJsonObject files;
    files.insert(QStringLiteral("io.xml"), ioXml);
    files.insert(QStringLiteral("rules.xml"), rulesXml);
    // Inserted after both texts are in place: insert() stores a copy, so later additions to files
    // would not reach body.
    body.insert(QStringLiteral("config_files"), files);
    body.insert(QStringLiteral("io_format"), 2);
    return serialise(body);
}

// Does not start from requestBody(): the unlock carries neither a type nor an admin session, which
// is what it asks for.
QByteArray adminUnlockRequest(const QString &user, const QString &password,
                              const QString &adminPassword)
{
    QJsonObject body;
    body.insert(QStringLiteral("cn_user"), user);
    body.insert(QStringLiteral("cn_pass"), password);
    body.insert(QStringLiteral("action"), QStringLiteral("admin_unlock"));
    body.insert(QStringLiteral("admin_pass"), adminPassword);
    return serialise(body);
}

// Accepts the JSON boolean true and the exact text "true". A missing member, the number 1 or the
// text "True" counts as failure.
bool isSuccess(const QJsonObject &reply)
{
    const QJsonValue value = reply.value(QStringLiteral("success"));
    if (value.isBool())
        return value.toBool();
    return value.isString() && value.toString() == QLatin1String("true");
}

// Empty for a successful reply, for an unreadable body and for a refusal without an error text, so
// an empty result is no proof of success.
QString errorCode(const QByteArray &body)
{
    QJsonObject object;
    if (!parseObject(body, &object) || isSuccess(object))
        return QString();
    return stringMember(object, QStringLiteral("error"));
}

QString adminSession(const QByteArray &body)
{
    QJsonObject object;
    if (!parseObject(body, &object) || !isSuccess(object))
        return QString();
    return stringMember(object, QStringLiteral("admin_session"));
}

// Tries the fixed texts first, then the codes whose text takes a value from the reply, then those
// for which the server's own msg is shown. An unknown code is returned as it came, and a reply
// without a code gives an empty text.
QString errorMessage(const QJsonObject &reply)
{
    const QString code = stringMember(reply, QStringLiteral("error"));
    // Holds untranslated literals, which QT_TRANSLATE_NOOP only marks for extraction. Translating
    // at each lookup keeps the static table right after a change of language.
    static const struct {
        const char *code;
        const char *text;
    } fixed[] = {
        {"bad_session",
         QT_TRANSLATE_NOOP("OnlineConfig",
                           "This server has an admin password. Enter it in the \"Admin password\" "
                           "field (again if the previous admin session expired).")},
        {"bad_password", QT_TRANSLATE_NOOP("OnlineConfig", "Wrong admin password.")},
        {"https_required",
         QT_TRANSLATE_NOOP("OnlineConfig",
                           "This server only accepts this request over https. Use its address "
                           "alone (or https://address/api.php) instead of http://.")},
        {"admin_not_set",
         QT_TRANSLATE_NOOP("OnlineConfig", "No admin password is set on this server: leave the "
                                           "\"Admin password\" field empty.")},
        {"admin_unavailable",
         QT_TRANSLATE_NOOP("OnlineConfig",
                           "Administration is unavailable (havrel-container cannot be reached; it "
                           "is only available on Havrel OS). Try again in a moment.")},
        {"daemon_unreachable",
         QT_TRANSLATE_NOOP("OnlineConfig",
                           "The server cannot reach its system service (havrel-container) to "
                           "check the admin password. Try again in a moment.")},
        {"daemon_too_old",
         QT_TRANSLATE_NOOP("OnlineConfig",
                           "Administration is being enabled on this box. Try again in a moment; "
                           "restart the box if this lasts more than 2 minutes.")},
        {"upgrade_in_progress",
         QT_TRANSLATE_NOOP("OnlineConfig", "An update is already in progress on this box.")},
        {"household_password_required",
         QT_TRANSLATE_NOOP("OnlineConfig", "Change the household password of this box first.")},
        {"admin_already_set",
         QT_TRANSLATE_NOOP("OnlineConfig", "Someone has just set the admin password of this box.")},
        {"internal",
         QT_TRANSLATE_NOOP("OnlineConfig",
                           "Internal server error. The details are in the havrel_server log.")},
        {"no_admin_session",
         QT_TRANSLATE_NOOP("OnlineConfig", "The server accepted the admin password but returned "
                                           "no admin session. Try again.")},
    };
    for (const auto &entry : fixed) {
        if (code == QLatin1String(entry.code))
            return tr(entry.text);
    }
    if (code == QLatin1String("rate_limited")) {
        const QString after = stringMember(reply, QStringLiteral("retry_after"));
        if (!after.isEmpty())
            return tr("Too many attempts, try again in %1 s.").arg(after);
        return tr("Too many attempts, try again later.");
    }
    if (code == QLatin1String("password_too_short"))
        return tr("The admin password must have at least %1 characters.")
            .arg(stringMember(reply, QStringLiteral("min_length")));
    if (code == QLatin1String("not_allowed") || code == QLatin1String("invalid_request")
        || code == QLatin1String("package_not_found")) {
        const QString msg = stringMember(reply, QStringLiteral("msg"));
        return msg.isEmpty() ? code : msg;
    }
    return code;
}

// A body that is no JSON object yields the defaults, with success false and error empty.
GetReply parseGetReply(const QByteArray &body)
{
    GetReply result;
    QJsonObject object;
    if (!parseObject(body, &object))
        return result;
    if (!isSuccess(object)) {
        result.error = errorMessage(object);
        return result;
    }
    result.success = true;
    const QJsonObject files = object.value(QStringLiteral("config_files")).toObject();
    // Tests that both keys are present, not what they hold: the texts alone could not tell an
    // empty file from a missing one. Without config_files, toObject() gives an empty object and
    // this is false.
    result.hasFiles = files.contains(QStringLiteral("io.xml"))
                      && files.contains(QStringLiteral("rules.xml"));
    result.ioXml = stringMember(files, QStringLiteral("io.xml"));
    result.rulesXml = stringMember(files, QStringLiteral("rules.xml"));
    const QJsonValue format = object.value(QStringLiteral("io_format"));
    // The default of 1 stands unless the number is whole and from 1 to 1000: 2 is taken, while
    // 2.5, 0 and the text "2" are not. The range is tested before the conversion, which is
    // undefined for a double that int cannot hold.
    if (format.isDouble()) {
        const double number = format.toDouble();
        if (number >= 1 && number <= 1000 && std::floor(number) == number)
            result.ioFormat = int(number);
    }
    return result;
}

PutReply parsePutReply(const QByteArray &body)
{
    PutReply result;
    QJsonObject object;
    if (!parseObject(body, &object))
        return result;
    result.success = isSuccess(object);
    if (!result.success)
        result.error = errorMessage(object);
    return result;
}

// Text starting with "http" is taken as a full endpoint and keeps its scheme, port and path; other
// text is a bare address.
QUrl apiUrl(const QString &address)
{
    if (address.startsWith(QLatin1String("http")))
        return QUrl(address, QUrl::TolerantMode);
    return QUrl(QStringLiteral("https://") + address + QStringLiteral("/api.php"),
                QUrl::TolerantMode);
}

// Gives an invalid URL when the scheme is not http or the host is empty, which upgradeToHttps()
// reads as no switch being possible. Only the host is carried over: an endpoint on port 8080 with
// its own path ends up on port 443 at /api.php.
QUrl httpsUrl(const QUrl &url, int httpsPort)
{
    if (url.scheme() != QLatin1String("http") || url.host().isEmpty())
        return QUrl();
    QUrl result;
    result.setScheme(QStringLiteral("https"));
    result.setHost(url.host());
    if (httpsPort > 0)
        result.setPort(httpsPort);
    result.setPath(QStringLiteral("/api.php"));
    return result;
}

bool isIoFormatSupported(int ioFormat)
{
    return ioFormat > 1;
}

// Collects each distinct id once, in document order, and counts the devices that have none.
// Reading ends at the first XML error with what was found up to there.
DeviceIds deviceIds(const QString &ioXml)
{
    DeviceIds result;
    QXmlStreamReader reader(ioXml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError())
            break;
        // The prefix is compared as written, so the same namespace bound to another prefix does
        // not match.
        if (!reader.isStartElement() || reader.qualifiedName() != QLatin1String("havrel:device"))
            continue;
        const QString id = reader.attributes().value(QLatin1String("id")).toString();
        if (id.isEmpty())
            ++result.withoutId;
        else if (!result.ids.contains(id))
            result.ids.append(id);
    }
    return result;
}

// Works on ids alone: a device whose id was changed locally is listed under its old id.
QStringList removedDevices(const QString &serverIoXml, const QString &localIoXml)
{
    const DeviceIds server = deviceIds(serverIoXml);
    const DeviceIds local = deviceIds(localIoXml);
    QStringList removed;
    for (const QString &id : server.ids) {
        if (!local.ids.contains(id))
            removed.append(id);
    }
    // Devices without an id cannot be matched one by one, so only their numbers are compared: with
    // 3 on the server and 1 locally, i takes 1 and 2 and two entries are added.
    for (int i = local.withoutId; i < server.withoutId; ++i)
        removed.append(tr("(device without id)"));
    return removed;
}

} // namespace OnlineConfig

/*
 * Turns a JSON board list into BoardProfile values and answers, for a system key, where a board's
 * flash tool comes from and whether the board can be flashed there. loadBoardProfiles passes each
 * board's "flash" object to readFlash, and the query methods then work on the filled fields alone,
 * without going back to the file. Missing or mistyped JSON values become empty texts or false, so
 * an incomplete board entry is kept rather than rejected.
 */
#include "flasher/core/boardprofile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtDebug>

QString currentOsKey()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macos");
#else
    // Any system that is neither Windows nor macOS gets this key, other Unix systems included.
    return QStringLiteral("linux");
#endif
}

QString FlashConfig::toolUrlForOs(const QString &osKey) const
{
    // In release mode the per-system map is not consulted, even when it is filled.
    if (toolGithubRelease)
        return toolUrl;
    return toolUrls.value(osKey);
}

QString FlashConfig::toolSha256ForOs(const QString &osKey) const
{
    // Lower case makes a pin written in capitals comparable with the lower-case hex that
    // fileSha256 gives.
    return toolSha256.value(osKey).trimmed().toLower();
}

bool FlashConfig::hasDirectUrl(const QString &osKey) const
{
    // The mode has to be ruled out first, since toolUrlForOs returns the repository address in
    // release mode.
    return !toolGithubRelease && !toolUrlForOs(osKey).isEmpty();
}

bool BoardProfile::isCurrentOsSupported(const QString &osKey) const
{
    // Unlike the map lookups above, this match ignores case: a listed "Linux" admits the key
    // "linux".
    return flash.supportedOs.isEmpty() || flash.supportedOs.contains(osKey, Qt::CaseInsensitive);
}

namespace {

QMap<QString, QString> textMap(const QJsonValue &value)
{
    QMap<QString, QString> map;
    const QJsonObject object = value.toObject();
    // A value that is not a text is stored as an empty text, which later reads the same as a
    // missing key.
    for (auto it = object.begin(); it != object.end(); ++it)
        map.insert(it.key(), it.value().toString());
    return map;
}

FlashConfig readFlash(const QJsonObject &flash)
{
    FlashConfig config;
    config.tool = flash.value(QLatin1String("tool")).toString();
    const QJsonValue url = flash.value(QLatin1String("tool_url"));
    // A text fills the single address, an object the per-system one, and any other type leaves
    // both empty. The mode itself follows "tool_github_release", not this type.
    if (url.isString())
        config.toolUrl = url.toString();
    else if (url.isObject())
        config.toolUrls = textMap(url);
    config.toolSha256 = textMap(flash.value(QLatin1String("tool_sha256")));
    config.toolGithubRelease = flash.value(QLatin1String("tool_github_release")).toBool(false);
    config.requiresSerialPort = flash.value(QLatin1String("requires_serial_port")).toBool(false);
    for (const QJsonValue &os : flash.value(QLatin1String("supported_os")).toArray())
        config.supportedOs << os.toString();
    config.unsupportedOsDocUrl = flash.value(QLatin1String("unsupported_os_doc_url")).toString();
    return config;
}

} // namespace

std::vector<BoardProfile> loadBoardProfiles(const QString &path)
{
    std::vector<BoardProfile> boards;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Cannot open boards file:" << path;
        return boards;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning() << "JSON parse error in boards file:" << error.errorString();
        return boards;
    }
    for (const QJsonValue &value : document.object().value(QLatin1String("boards")).toArray()) {
        const QJsonObject object = value.toObject();
        BoardProfile board;
        board.id = object.value(QLatin1String("id")).toString();
        board.name = object.value(QLatin1String("name")).toString();
        board.platform = object.value(QLatin1String("platform")).toString();
        board.configPartitionName = object.value(QLatin1String("config_partition_name")).toString();
        board.firmwareRepo = object.value(QLatin1String("firmware_repo")).toString();
        board.flash = readFlash(object.value(QLatin1String("flash")).toObject());
        boards.push_back(board);
    }
    return boards;
}

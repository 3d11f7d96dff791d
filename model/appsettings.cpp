#include "model/appsettings.h"

#include "model/endpoints.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>
#include <QtDebug>

namespace {

const QString kWagoHostKey = QString::fromLatin1(Endpoints::WagoHost.settingsKey);
const QString kCipherKeyKey = QStringLiteral("havrel/config_saved");
const QString kAuthListKey = QStringLiteral("authList");
const QString kServerHostKey = QStringLiteral("havrel/havrel_host");
const QString kLegacyUserKey = QStringLiteral("havrel/cn_user");
const QString kLegacyPassKey = QStringLiteral("havrel/cn_pass");
const QString kWagoFtpPassKey = QStringLiteral("havrel/wago_ftp_pass");
const QString kDefaultWagoFtpPass = QStringLiteral("tulk");

enum class KeyState { absent, readable, unreadable };

// The key is an unsigned 64-bit value. The native store on Linux gives it back as
// text, and a key of 2^63 or more does not fit a signed read.
KeyState parseKey(const QVariant &stored, quint64 &key)
{
    if (!stored.isValid() || stored.isNull())
        return KeyState::absent;
    switch (stored.typeId()) {
    case QMetaType::ULongLong:
        key = stored.toULongLong();
        return key ? KeyState::readable : KeyState::absent;
    case QMetaType::LongLong:
        key = static_cast<quint64>(stored.toLongLong());
        return key ? KeyState::readable : KeyState::absent;
    case QMetaType::UInt:
        key = stored.toUInt();
        return key ? KeyState::readable : KeyState::absent;
    case QMetaType::Int:
        key = static_cast<quint32>(stored.toInt());
        return key ? KeyState::readable : KeyState::absent;
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString text = stored.toString().trimmed();
        if (text.isEmpty())
            return KeyState::absent;
        bool ok = false;
        quint64 value = text.toULongLong(&ok, 10);
        if (!ok) {
            // A signed writer stores the same 64 bits as a negative number.
            const qint64 signedValue = text.toLongLong(&ok, 10);
            value = static_cast<quint64>(signedValue);
        }
        if (!ok)
            return KeyState::unreadable;
        key = value;
        return key ? KeyState::readable : KeyState::absent;
    }
    default:
        return KeyState::unreadable;
    }
}

// Key for a stored value that is present but cannot be read as a number. The value
// is left as it is (the passwords made with it might still be recovered by hand);
// this run uses a key derived from it so that logins saved now survive restarts.
quint64 keyFromUnreadable(const QVariant &stored)
{
    QByteArray bytes;
    if (stored.typeId() == QMetaType::QStringList)
        bytes = stored.toStringList().join(QLatin1Char(',')).toUtf8();
    else
        bytes = stored.toString().toUtf8();
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    quint64 key = 0;
    for (int i = 0; i < 8; ++i)
        key |= static_cast<quint64>(static_cast<quint8>(digest[i])) << (8 * i);
    return key ? key : 1;
}

} // namespace

AppSettings *AppSettings::instance()
{
    static AppSettings settings;
    return &settings;
}

AppSettings::AppSettings()
    : m_settings(QSettings::NativeFormat, QSettings::UserScope,
                 QStringLiteral("Havrel"), QStringLiteral("HavrelInstaller"))
{
    createFileOwnerOnly();

    m_cipher.setKey(readOrCreateKey());
    m_cipher.setIntegrityMode(StringCipher::sha1);

    if (m_settings.contains(kServerHostKey)) {
        AuthEntry entry;
        entry.username = m_settings.value(kLegacyUserKey).toString();
        entry.password = m_settings.value(kLegacyPassKey).toString();
        entry.host = m_settings.value(kServerHostKey).toString();
        // A server found on the network again must not wipe the login already saved
        // for it: without legacy credentials there is nothing to bring over.
        const bool legacyCredentials = m_settings.contains(kLegacyUserKey) || m_settings.contains(kLegacyPassKey);
        bool known = false;
        for (const AuthEntry &saved : authList())
            known = known || saved.host == entry.host;
        if (legacyCredentials || !known)
            saveAuth(entry);
        m_settings.remove(kServerHostKey);
        m_settings.remove(kLegacyUserKey);
        m_settings.remove(kLegacyPassKey);
        sync();
    }
}

void AppSettings::createFileOwnerOnly()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // The store holds the cipher key next to the enciphered passwords: create it
    // owner-only before anything is written. Later rewrites keep these permissions.
    const QString path = m_settings.fileName();
    if (path.isEmpty() || m_settings.format() != QSettings::NativeFormat)
        return;
    QFileInfo info(path);
    if (!info.exists()) {
        QDir().mkpath(info.absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            file.close();
    }
    restrictFile();
#endif
}

void AppSettings::restrictFile()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const QString path = m_settings.fileName();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if ((QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser)) != ownerOnly
        && !QFile::setPermissions(path, ownerOnly))
        qWarning() << "AppSettings: cannot restrict the permissions of" << path;
#endif
}

void AppSettings::sync()
{
    m_settings.sync();
    if (m_settings.status() == QSettings::AccessError)
        qWarning() << "AppSettings: cannot write the settings file" << m_settings.fileName();
    restrictFile();
}

quint64 AppSettings::readOrCreateKey()
{
    const QVariant stored = m_settings.value(kCipherKeyKey);
    quint64 key = 0;
    switch (parseKey(stored, key)) {
    case KeyState::readable:
        return key;
    case KeyState::unreadable:
        qWarning("AppSettings: the stored cipher key cannot be read; it is kept, saved passwords may not decipher.");
        return keyFromUnreadable(stored);
    case KeyState::absent:
        break;
    }
    do {
        key = QRandomGenerator::global()->generate64();
    } while (key == 0);
    m_settings.setValue(kCipherKeyKey, QVariant::fromValue<quint64>(key));
    sync();
    return key;
}

QVariant AppSettings::value(const QString &key, const QVariant &defaultValue) const
{
    return m_settings.value(key, defaultValue);
}

void AppSettings::setValue(const QString &key, const QVariant &value)
{
    m_settings.setValue(key, value);
    sync();
}

QString AppSettings::wagoHost() const
{
    return m_settings.value(kWagoHostKey, Endpoints::text(Endpoints::WagoHost)).toString();
}

bool AppSettings::hasWagoHost() const
{
    return m_settings.contains(kWagoHostKey);
}

void AppSettings::setWagoHost(const QString &host)
{
    setValue(kWagoHostKey, host);
}

void AppSettings::setServerHost(const QString &host)
{
    setValue(kServerHostKey, host);
}

namespace {

// Deciphers a stored password; false when the text is not a cipher text of this key
// (as opposed to the cipher text of an empty password).
bool decipherStored(StringCipher &cipher, const QString &text, QString &clear)
{
    clear.clear();
    if (text.isEmpty())
        return true;
    const QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
    if (bytes.size() < 3)
        return false;
    clear = cipher.decryptToString(bytes);
    return cipher.lastError() == StringCipher::ok;
}

} // namespace

QList<AppSettings::StoredLogin> AppSettings::readLogins()
{
    QList<StoredLogin> logins;
    const int count = m_settings.beginReadArray(kAuthListKey);
    logins.reserve(count);
    for (int i = 0; i < count; ++i) {
        m_settings.setArrayIndex(i);
        StoredLogin login;
        login.username = m_settings.value(QStringLiteral("username")).toString();
        login.cipherText = m_settings.value(QStringLiteral("password")).toString();
        login.host = m_settings.value(QStringLiteral("host")).toString();
        login.deciphered = decipherStored(m_cipher, login.cipherText, login.password);
        logins.append(login);
    }
    m_settings.endArray();
    return logins;
}

void AppSettings::writeLogins(const QList<StoredLogin> &logins)
{
    m_settings.remove(kAuthListKey);
    m_settings.beginWriteArray(kAuthListKey, static_cast<int>(logins.size()));
    for (int i = 0; i < logins.size(); ++i) {
        const StoredLogin &login = logins.at(i);
        m_settings.setArrayIndex(i);
        m_settings.setValue(QStringLiteral("username"), login.username);
        // A password that did not decipher keeps its cipher text: the right key may
        // come back, and writing the empty text would lose it for good.
        m_settings.setValue(QStringLiteral("password"),
                            login.deciphered ? m_cipher.encryptToString(login.password) : login.cipherText);
        m_settings.setValue(QStringLiteral("host"), login.host);
    }
    m_settings.endArray();
    sync();
}

QList<AuthEntry> AppSettings::authList()
{
    QList<AuthEntry> list;
    const QList<StoredLogin> logins = readLogins();
    list.reserve(logins.size());
    for (const StoredLogin &login : logins)
        list.append(AuthEntry{login.username, login.password, login.host});
    return list;
}

void AppSettings::saveAuth(const AuthEntry &entry)
{
    QList<StoredLogin> logins = readLogins();
    bool found = false;
    for (StoredLogin &login : logins) {
        if (login.host != entry.host)
            continue;
        login.username = entry.username;
        // An empty password over one that did not decipher is what the caller was
        // shown; keep the old cipher text rather than erase it.
        if (login.deciphered || !entry.password.isEmpty()) {
            login.password = entry.password;
            login.deciphered = true;
        }
        found = true;
        break;
    }
    if (!found) {
        StoredLogin login;
        login.username = entry.username;
        login.password = entry.password;
        login.host = entry.host;
        logins.append(login);
    }
    writeLogins(logins);
}

void AppSettings::removeAuth(const QString &host)
{
    QList<StoredLogin> logins = readLogins();
    for (qsizetype i = 0; i < logins.size(); ++i) {
        if (logins.at(i).host == host) {
            logins.removeAt(i);
            break;
        }
    }
    writeLogins(logins);
}

QString AppSettings::wagoFtpPassword()
{
    if (!m_settings.contains(kWagoFtpPassKey))
        return kDefaultWagoFtpPass;
    QString clear;
    decipherStored(m_cipher, m_settings.value(kWagoFtpPassKey).toString(), clear);
    return clear;
}

void AppSettings::setWagoFtpPassword(const QString &password)
{
    setValue(kWagoFtpPassKey, m_cipher.encryptToString(password));
}

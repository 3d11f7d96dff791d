#pragma once

#include "model/stringcipher.h"

#include <QList>
#include <QSettings>
#include <QString>
#include <QVariant>

// One saved server login. The password is the clear text; only the store holds it
// enciphered. The host identifies the entry.
struct AuthEntry
{
    QString username;
    QString password;
    QString host;
};

// The program's only access to the user's settings store (organisation "Havrel",
// application "HavrelInstaller"). Process-wide, created on first use, GUI thread only.
// Owns the password cipher, keyed with a random per-installation value kept in the
// store, and the saved logins of "authList".
class AppSettings
{
public:
    static AppSettings *instance();

    AppSettings(const AppSettings &) = delete;
    AppSettings &operator=(const AppSettings &) = delete;

    // The store itself, for contains, value, setValue, remove and sync.
    QSettings &settings() { return m_settings; }
    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    void setValue(const QString &key, const QVariant &value);

    // The controller's address as stored (Endpoints::WagoHost's key), else its default.
    QString wagoHost() const;
    // Whether the user stored an address of their own.
    bool hasWagoHost() const;
    void setWagoHost(const QString &host);
    // Server found on the network; turned into a saved login at the next start.
    void setServerHost(const QString &host);

    // Saved logins in stored order, passwords deciphered (empty when they do not decipher).
    QList<AuthEntry> authList();
    // Adds the entry, or updates the user and password of the entry with the same host.
    void saveAuth(const AuthEntry &entry);
    // Removes the first entry with that host (exact comparison).
    void removeAuth(const QString &host);

    // Controller FTP password ("havrel/wago_ftp_pass", enciphered); "tulk" when absent.
    QString wagoFtpPassword();
    void setWagoFtpPassword(const QString &password);

    StringCipher &cipher() { return m_cipher; }

    // Writes pending changes out and keeps the file readable by its owner only.
    void sync();
    QString fileName() const { return m_settings.fileName(); }

private:
    AppSettings();

    struct StoredLogin
    {
        QString username;
        QString password;   // clear, when it deciphered
        QString cipherText; // as stored
        QString host;
        bool deciphered = true;
    };

    void createFileOwnerOnly();
    void restrictFile();
    quint64 readOrCreateKey();
    QList<StoredLogin> readLogins();
    void writeLogins(const QList<StoredLogin> &logins);

    QSettings m_settings;
    StringCipher m_cipher;
};

#pragma once

#include <QHash>
#include <QString>

#include <cstddef>
#include <memory>

// A text kept in storage of its own, never shared with another string, so that
// wiping it really overwrites the only copy.
class SecretString
{
public:
    SecretString() = default;
    explicit SecretString(const QString &text) { assign(text); }
    SecretString(const SecretString &other) { assignRaw(other.m_data.get(), other.m_size); }
    SecretString &operator=(const SecretString &other);
    SecretString(SecretString &&other) noexcept;
    SecretString &operator=(SecretString &&other) noexcept;
    ~SecretString() { wipe(); }

    void assign(const QString &text) { assignRaw(reinterpret_cast<const char16_t *>(text.utf16()), size_t(text.size())); }
    // A fresh copy; the caller owns it.
    QString toString() const;
    bool isEmpty() const { return m_size == 0; }
    bool equals(const QString &text) const;
    // Zeroes the storage, releases it and leaves the text empty.
    void wipe();

private:
    void assignRaw(const char16_t *data, size_t size);

    std::unique_ptr<char16_t[]> m_data;
    size_t m_size = 0;
};

// Overwrites a Qt string with zeros when this string is the only owner of its
// storage, then releases it. A shared buffer is left to its other owners; only
// storage of one's own (SecretString) is sure to be wiped.
void wipeString(QString &text);

// The process-wide, memory-only table of administrator passwords and
// sessions, keyed by the server address as typed.
class AdminSessionCache
{
public:
    struct Entry {
        QString user;
        QString adminPassword;
        QString adminSession;
    };

    static AdminSessionCache &instance();

    Entry find(const QString &host, const QString &user) const;
    bool contains(const QString &host, const QString &user) const;
    void store(const QString &host, const QString &user, const QString &adminPassword,
               const QString &adminSession);
    void dropSession(const QString &host);
    void remove(const QString &host);
    void clear();
    int size() const { return int(m_entries.size()); }

    AdminSessionCache() = default;
    ~AdminSessionCache() { clear(); }
    AdminSessionCache(const AdminSessionCache &) = delete;
    AdminSessionCache &operator=(const AdminSessionCache &) = delete;

private:
    struct Secret {
        QString user;
        SecretString adminPassword;
        SecretString adminSession;
    };
    QHash<QString, std::shared_ptr<Secret>> m_entries;
};

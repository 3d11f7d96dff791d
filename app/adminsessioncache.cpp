/*
 * Keeps administrator passwords and sessions in memory, one entry per host, in buffers that are
 * zeroed before they are freed. SecretString owns such a buffer, and replacing or dropping its
 * text goes through wipe(). AdminSessionCache holds the entries behind shared pointers: store()
 * fills them, find() hands out plain QString copies, and dropSession(), remove() and clear() wipe
 * in place.
 */
#include "app/adminsessioncache.h"

#include <cstring>

namespace {

// A plain memset may be dropped by the optimiser when the memory is freed next.
void secureZero(void *data, size_t bytes)
{
    volatile unsigned char *p = static_cast<volatile unsigned char *>(data);
    while (bytes--)
        *p++ = 0;
}

} // namespace

SecretString &SecretString::operator=(const SecretString &other)
{
    // assignRaw() wipes this object before it reads the source, so a self-assignment would destroy
    // the text it is about to copy.
    if (this != &other)
        assignRaw(other.m_data.get(), other.m_size);
    return *this;
}

SecretString::SecretString(SecretString &&other) noexcept
    : m_data(std::move(other.m_data)), m_size(other.m_size)
{
    // The pointer is already empty after the move; a length left behind would make isEmpty() false
    // and toString() read from null.
    other.m_size = 0;
}

SecretString &SecretString::operator=(SecretString &&other) noexcept
{
    if (this != &other) {
        // The move below would free the old buffer without zeroing it.
        wipe();
        m_data = std::move(other.m_data);
        m_size = other.m_size;
        other.m_size = 0;
    }
    return *this;
}

void SecretString::assignRaw(const char16_t *data, size_t size)
{
    wipe();
    if (size == 0)
        return;
    m_data.reset(new char16_t[size]);
    std::memcpy(m_data.get(), data, size * sizeof(char16_t));
    m_size = size;
}

QString SecretString::toString() const
{
    if (m_size == 0)
        return QString();
    return QString(reinterpret_cast<const QChar *>(m_data.get()), qsizetype(m_size));
}

bool SecretString::equals(const QString &text) const
{
    if (size_t(text.size()) != m_size)
        return false;
    // An empty text has no buffer, so the length test must come before memcmp() sees a null
    // pointer.
    return m_size == 0
           || std::memcmp(m_data.get(), text.utf16(), m_size * sizeof(char16_t)) == 0;
}

void SecretString::wipe()
{
    if (m_data)
        secureZero(m_data.get(), m_size * sizeof(char16_t));
    m_data.reset();
    m_size = 0;
}

void wipeString(QString &text)
{
    // data() on a shared string would detach first, and the zeros would land in a fresh copy.
    if (!text.isEmpty() && text.isDetached())
        secureZero(text.data(), size_t(text.size()) * sizeof(QChar));
    text = QString();
}

AdminSessionCache &AdminSessionCache::instance()
{
    // Destroyed at exit, which wipes what is left.
    static AdminSessionCache cache;
    return cache;
}

AdminSessionCache::Entry AdminSessionCache::find(const QString &host, const QString &user) const
{
    Entry entry;
    const auto it = m_entries.constFind(host);
    if (it == m_entries.constEnd() || (*it)->user != user)
        return entry;
    entry.user = (*it)->user;
    entry.adminPassword = (*it)->adminPassword.toString();
    entry.adminSession = (*it)->adminSession.toString();
    return entry;
}

// An entry whose password is empty counts as absent, while dropSession() leaves the answer
// unchanged since it wipes only the session.
bool AdminSessionCache::contains(const QString &host, const QString &user) const
{
    const auto it = m_entries.constFind(host);
    return it != m_entries.constEnd() && (*it)->user == user && !(*it)->adminPassword.isEmpty();
}

void AdminSessionCache::store(const QString &host, const QString &user,
                              const QString &adminPassword, const QString &adminSession)
{
    // operator[] adds a null pointer for a new host. A known host keeps its one Secret, so storing
    // a second user replaces the first.
    std::shared_ptr<Secret> &slot = m_entries[host];
    if (!slot)
        slot = std::make_shared<Secret>();
    if (slot->user != user || !slot->adminPassword.equals(adminPassword))
        slot->adminPassword.wipe();
    slot->adminSession.wipe();
    slot->user = user;
    slot->adminPassword.assign(adminPassword);
    slot->adminSession.assign(adminSession);
}

void AdminSessionCache::dropSession(const QString &host)
{
    const auto it = m_entries.find(host);
    if (it != m_entries.end())
        (*it)->adminSession.wipe();
}

void AdminSessionCache::remove(const QString &host)
{
    const auto it = m_entries.find(host);
    if (it == m_entries.end())
        return;
    (*it)->adminPassword.wipe();
    (*it)->adminSession.wipe();
    m_entries.erase(it);
}

void AdminSessionCache::clear()
{
    for (auto &entry : m_entries) {
        entry->adminPassword.wipe();
        entry->adminSession.wipe();
    }
    m_entries.clear();
}

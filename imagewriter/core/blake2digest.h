#pragma once

#include <QByteArray>
#include <QString>

#include <blake2.h>

// Unkeyed BLAKE2b with a 32-byte digest, given as 64 lower-case hex digits.
class Blake2bDigest
{
public:
    Blake2bDigest() { reset(); }
    void reset() { blake2b_init(&m_state, 32); }
    void add(const void *data, size_t length) { blake2b_update(&m_state, static_cast<const uint8_t *>(data), length); }
    QString hex()
    {
        QByteArray out(32, Qt::Uninitialized);
        blake2b_final(&m_state, reinterpret_cast<uint8_t *>(out.data()), 32);
        return QString::fromLatin1(out.toHex());
    }

private:
    blake2b_state m_state;
};

#pragma once

#include <QByteArray>
#include <QString>

#include <blake2.h>

// Unkeyed BLAKE2b with a 32-byte digest, given as 64 lower-case hex digits.
class Blake2bDigest
{
public:
    Blake2bDigest() { reset(); }
    void reset();
    void add(const void *data, size_t length);
    QString hex();

private:
    blake2b_state m_state;
};

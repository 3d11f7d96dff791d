/*
 * Packs bytes into a chained XOR cipher under an eight-byte key and unpacks them again. Encryption
 * compresses first, computes the integrity block over the payload in the form it will be stored,
 * puts a random byte in front and chains the result. Decryption undoes these steps in reverse
 * order. The text overloads only convert and end in the two byte array functions, which need a key
 * set beforehand. The mode settings steer encryption alone, as decryption follows the flags stored
 * in the cipher.
 */
#include "model/stringcipher.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QtDebug>

namespace {

constexpr char kVersion = 0x03;
// Stored in the second cipher byte, so changing a value would make existing cipher texts
// unreadable.
constexpr quint8 kFlagCompressed = 0x01;
constexpr quint8 kFlagChecksum = 0x02;
constexpr quint8 kFlagSha1 = 0x04;
constexpr int kSha1Size = 20;

// The raw 20-byte digest, not its hexadecimal form; kSha1Size relies on that.
QByteArray sha1Of(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha1);
}

} // namespace

StringCipher::StringCipher(quint64 key)
{
    setKey(key);
}

// Splits the key least significant byte first, whatever the machine's byte order: 0x0102 gives 02
// 01 and six zero bytes. The XOR loops index modulo 8 and so depend on this size.
void StringCipher::setKey(quint64 key)
{
    m_key = key;
    m_keyBytes.resize(8);
    for (int i = 0; i < 8; ++i)
        m_keyBytes[i] = static_cast<char>((key >> (8 * i)) & 0xFF);
}

// Works bit by bit with the reflected polynomial 0x8408, hence the right shifts. Empty data gives
// 0, and the usual check text "123456789" gives 0x906E.
quint16 StringCipher::crc16(const QByteArray &data)
{
    quint16 crc = 0xFFFF;
    for (char c : data) {
        // Without the cast, a signed char from 0x80 up would be sign-extended and disturb the high
        // byte of crc too.
        crc ^= static_cast<quint8>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<quint16>((crc >> 1) ^ 0x8408) : static_cast<quint16>(crc >> 1);
    }
    return static_cast<quint16>(~crc);
}

QByteArray StringCipher::encryptToByteArray(const QByteArray &plain)
{
    if (m_keyBytes.isEmpty()) {
        qWarning("No key set.");
        m_lastError = noKey;
        return QByteArray();
    }

    QByteArray payload = plain;
    quint8 flags = 0;
    if (m_compressionMode == always) {
        payload = qCompress(plain, 9);
        flags |= kFlagCompressed;
    } else if (m_compressionMode == automatic) {
        // Kept only when strictly shorter. qCompress adds a length header and zlib framing, so
        // very short texts normally stay as they are.
        QByteArray compressed = qCompress(plain, 9);
        if (compressed.size() < plain.size()) {
            payload = compressed;
            flags |= kFlagCompressed;
        }
    }

    QByteArray block;
    // Covers the payload after compression, so that decryption can check it before unpacking. The
    // high CRC byte goes first, as the reader expects.
    if (m_integrityMode == checksum) {
        const quint16 crc = crc16(payload);
        block.append(static_cast<char>(crc >> 8));
        block.append(static_cast<char>(crc & 0xFF));
        flags |= kFlagChecksum;
    } else if (m_integrityMode == sha1) {
        block = sha1Of(payload);
        flags |= kFlagSha1;
    }

    const quint32 random = m_random ? m_random() : QRandomGenerator::global()->generate();
    QByteArray body;
    body.reserve(1 + block.size() + payload.size());
    body.append(static_cast<char>(random & 0xFF));
    body.append(block);
    body.append(payload);

    QByteArray result;
    result.reserve(2 + body.size());
    result.append(kVersion);
    result.append(static_cast<char>(flags));
    // Chaining carries the random byte into all later bytes, so one text can have 256 cipher
    // forms. With body 41 42 and key bytes 10 20 (hex), the output is 51, then 42^20^51 = 33.
    char previous = 0;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const char q = static_cast<char>(body[i] ^ m_keyBytes[i % 8] ^ previous);
        result.append(q);
        previous = q;
    }
    m_lastError = ok;
    return result;
}

QByteArray StringCipher::encryptToByteArray(const QString &plain)
{
    return encryptToByteArray(plain.toUtf8());
}

QString StringCipher::encryptToString(const QString &plain)
{
    return encryptToString(plain.toUtf8());
}

// Base64 is plain ASCII, so Latin-1 loses nothing. Without a key the result is an empty string and
// lastError is noKey.
QString StringCipher::encryptToString(const QByteArray &plain)
{
    return QString::fromLatin1(encryptToByteArray(plain).toBase64());
}

QByteArray StringCipher::decryptToByteArray(const QByteArray &cipher)
{
    if (m_keyBytes.isEmpty()) {
        qWarning("No key set.");
        m_lastError = noKey;
        return QByteArray();
    }
    if (cipher.size() < 3)
        return QByteArray();
    if (cipher[0] != kVersion) {
        qWarning("Invalid version or not a cyphertext.");
        m_lastError = badVersion;
        return QByteArray();
    }

    const quint8 flags = static_cast<quint8>(cipher[1]);
    QByteArray rest;
    // Never negative, because anything shorter than version, flags and random byte has been turned
    // away.
    rest.reserve(cipher.size() - 3);
    char previous = 0;
    for (qsizetype i = 2; i < cipher.size(); ++i) {
        const char q = cipher[i];
        const qsizetype index = i - 2;
        const char p = static_cast<char>(q ^ m_keyBytes[index % 8] ^ previous);
        // The chain continues with the cipher byte, not the decoded one, to mirror encryption. A
        // changed cipher byte therefore alters only its own and the following decoded byte.
        previous = q;
        if (index > 0) // the random byte carries nothing
            rest.append(p);
    }

    if (flags & kFlagChecksum) {
        if (rest.size() < 2) {
            m_lastError = integrityFailed;
            return QByteArray();
        }
        // Both bytes go through quint8 first, since a negative char would fill the upper bits of
        // the combined value.
        const quint16 stored = static_cast<quint16>((static_cast<quint8>(rest[0]) << 8) | static_cast<quint8>(rest[1]));
        rest.remove(0, 2);
        if (crc16(rest) != stored) {
            m_lastError = integrityFailed;
            return QByteArray();
        }
    } else if (flags & kFlagSha1) {
        if (rest.size() < kSha1Size) {
            m_lastError = integrityFailed;
            return QByteArray();
        }
        const QByteArray stored = rest.left(kSha1Size);
        rest.remove(0, kSha1Size);
        if (sha1Of(rest) != stored) {
            m_lastError = integrityFailed;
            return QByteArray();
        }
    }

    // Comes after the integrity check because that block was computed over the compressed bytes.
    if (flags & kFlagCompressed) {
        // qUncompress needs at least its 4-byte length header and some stream;
        // anything shorter is not a compressed form.
        rest = rest.size() > 4 ? qUncompress(rest) : QByteArray();
    }

    m_lastError = ok;
    return rest;
}

QByteArray StringCipher::decryptToByteArray(const QString &cipherText)
{
    return decryptToByteArray(QByteArray::fromBase64(cipherText.toLatin1()));
}

QString StringCipher::decryptToString(const QString &cipherText)
{
    return QString::fromUtf8(decryptToByteArray(cipherText));
}

QString StringCipher::decryptToString(const QByteArray &cipher)
{
    return QString::fromUtf8(decryptToByteArray(cipher));
}

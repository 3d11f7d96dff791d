#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Turns a short text (a saved password) into printable cipher text and back with a
// 64-bit key. The cipher bytes are a stored format that earlier runs wrote:
//   0x03, flags (0x01 compressed, 0x02 CRC-16 block, 0x04 SHA-1 block), chained body,
// where the body is a random byte, the integrity block and the payload, each byte
// XORed with key byte i mod 8 and with the previous cipher byte.
class StringCipher
{
public:
    enum CompressionMode { automatic = 0, always = 1, never = 2 };
    enum IntegrityMode { none = 0, checksum = 1, sha1 = 2 };
    enum Error { ok = 0, noKey = 1, badVersion = 2, integrityFailed = 3 };

    StringCipher() = default;
    explicit StringCipher(quint64 key);

    void setKey(quint64 key);
    quint64 key() const { return m_key; }
    bool hasKey() const { return !m_keyBytes.isEmpty(); }

    void setCompressionMode(CompressionMode mode) { m_compressionMode = mode; }
    CompressionMode compressionMode() const { return m_compressionMode; }
    void setIntegrityMode(IntegrityMode mode) { m_integrityMode = mode; }
    IntegrityMode integrityMode() const { return m_integrityMode; }
    // Result of the last encrypt or decrypt call.
    Error lastError() const { return m_lastError; }

    // Source of the leading random byte (its low 8 bits are used). Empty means the
    // application's global generator; tests set a fixed one to get known answers.
    void setRandomSource(std::function<quint32()> source) { m_random = std::move(source); }

    QByteArray encryptToByteArray(const QByteArray &plain);
    QByteArray encryptToByteArray(const QString &plain);
    QString encryptToString(const QString &plain);
    QString encryptToString(const QByteArray &plain);

    QByteArray decryptToByteArray(const QByteArray &cipher);
    QByteArray decryptToByteArray(const QString &cipherText);
    QString decryptToString(const QString &cipherText);
    QString decryptToString(const QByteArray &cipher);

    // CRC-16/X-25 (ISO 3309 frame check sequence) of the integrity block.
    static quint16 crc16(const QByteArray &data);

private:
    quint64 m_key = 0;
    QByteArray m_keyBytes;
    CompressionMode m_compressionMode = automatic;
    IntegrityMode m_integrityMode = checksum;
    Error m_lastError = ok;
    std::function<quint32()> m_random;
};

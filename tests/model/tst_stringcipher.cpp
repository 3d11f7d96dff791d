/*
 * Checks the stored format of StringCipher byte by byte and its answers to bad input. A stored
 * form is a version byte 03, a flags byte and a body, in which each byte is XORed with a key byte
 * and with the cipher byte before it. The body holds the random byte, then a CRC or SHA-1 if the
 * flags name one, then the data, compressed or not. Tests that compare exact output pin the random
 * source, because two encryptions of one text otherwise differ. Each test builds its own ciphers,
 * so the tests can run in any order.
 */
#include "model/stringcipher.h"

#include <QtTest>

// Known answers below were worked out from the stored format by hand (an independent
// implementation), key 0x0123456789ABCDEF (key bytes EF CD AB 89 67 45 23 01) and a
// random byte of 0x5A. They pin the format that earlier runs wrote.
namespace {

constexpr quint64 kKey = 0x0123456789ABCDEFull;

StringCipher fixedCipher(StringCipher::IntegrityMode integrity, StringCipher::CompressionMode compression)
{
    // The first body byte is the random byte XOR key byte 0, here 5A ^ EF = B5. That is why each
    // known answer below has B5 as its third byte.
    StringCipher cipher(kKey);
    cipher.setIntegrityMode(integrity);
    cipher.setCompressionMode(compression);
    cipher.setRandomSource([] { return quint32(0x12345A5A); }); // only the low byte counts
    return cipher;
}

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

} // namespace

// Qt Test runs a slot ending in _data first, then calls the slot of the same name once for each
// row it added. A renamed slot must keep that pairing.
class TestStringCipher : public QObject
{
    Q_OBJECT

private slots:
    void knownAnswers_data();
    void knownAnswers();
    void crc16IsX25();
    void keyBytesAndKeyZero();
    void noKey();
    void randomByteChangesEveryBodyByte();
    void decipherCases_data();
    void decipherCases();
    void shortInputLeavesLastError();
    void wrongKeyFailsSilently();
    void textFormSkipsForeignCharacters();
    void roundTrips_data();
    void roundTrips();
    void storedPasswordSize();
};

void TestStringCipher::knownAnswers_data()
{
    // The enum values travel through the table as int and are cast back in the test.
    QTest::addColumn<int>("integrity");
    QTest::addColumn<int>("compression");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("cipher");
    QTest::addColumn<QString>("text");

    // Flags 00 leave only the random byte and the data. The chain gives 61 ^ CD ^ B5 = 19 for "a",
    // 62 ^ AB ^ 19 = D0 for "b" and 63 ^ 89 ^ D0 = 3A for "c".
    QTest::newRow("none, never") << int(StringCipher::none) << int(StringCipher::never) << QByteArray("abc")
                                 << hex("0300b519d03a") << QStringLiteral("AwC1GdA6");
    // Flag 02 puts the CRC of the data, 9E25, between random byte and data, high byte first: 9E ^
    // CD ^ B5 = E6, then 25 ^ AB ^ E6 = 68.
    QTest::newRow("checksum, never") << int(StringCipher::checksum) << int(StringCipher::never) << QByteArray("abc")
                                     << hex("0302b5e6688085a3") << QStringLiteral("AwK15miAhaM=");
    // Flag 04 stores the 20 raw bytes of the SHA-1. The digest of "abc" begins with A9, so the
    // byte after B5 is A9 ^ CD ^ B5 = D1.
    QTest::newRow("sha1, never") << int(StringCipher::sha1) << int(StringCipher::never) << QByteArray("abc")
                                 << hex("0304b5d1e354050722a22750c5697f4231f271205b0af0d495f7")
                                 << QStringLiteral("AwS10eNUBQcioidQxWl/QjHycSBbCvDUlfc=");
    // The CRC is taken over the compressed bytes, not the plain text: this body deciphers to E237
    // where the row without compression has 9E25. A reader must therefore check before it expands.
    QTest::newRow("checksum, always") << int(StringCipher::checksum) << int(StringCipher::always) << QByteArray("abc")
                                      << hex("0303b59a068fe8ad8df4c147a0630247662ac42e")
                                      << QStringLiteral("AwO1mgaP6K2N9MFHoGMCR2YqxC4=");
    // Compressed data is the qCompress form: the plain length as four bytes, high byte first, then
    // a zlib stream. Here 78 D3 5A 3E deciphers to 00 00 00 03, and the stream begins with 78 DA.
    QTest::newRow("none, always") << int(StringCipher::none) << int(StringCipher::always) << QByteArray("abc")
                                  << hex("0301b578d35a3e03fab0139439b0d5ddffd9")
                                  << QStringLiteral("AwG1eNNaPgP6sBOUObDV3f/Z");
    QTest::newRow("sha1, always") << int(StringCipher::sha1) << int(StringCipher::always) << QByteArray("abc")
                                  << hex("0305b53d349149c3d16ab695dc5135c636dccf5856150d486b6a86334280aba481806ded47e9")
                                  << QStringLiteral("AwW1PTSRScPRaraV3FE1xjbcz1hWFQ1Ia2qGM0KAq6SBgG3tR+k=");
    // A hundred equal bytes shrink to 16, length prefix included, so automatic mode sets flag 01.
    // The 21 stored bytes are 2 of header, 1 random, 2 of CRC and those 16.
    QTest::newRow("checksum, automatic, compresses") << int(StringCipher::checksum) << int(StringCipher::automatic)
                                                     << QByteArray(100, 'a')
                                                     << hex("0303b5d5ab224500473e0b8d6a471d587b00a8400e")
                                                     << QStringLiteral("AwO11asiRQBHPguNakcdWHsAqEAO");
    QTest::newRow("none, automatic, compresses") << int(StringCipher::none) << int(StringCipher::automatic)
                                                 << QByteArray(100, 'a')
                                                 << hex("0301b578d35a59649dd7741d8b02655a3e1a10")
                                                 << QStringLiteral("AwG1eNNaWWSd13QdiwJlWj4aEA==");
    QTest::newRow("sha1, automatic, compresses") << int(StringCipher::sha1) << int(StringCipher::automatic)
                                                 << QByteArray(100, 'a')
                                                 << hex("0305b5b01cd05e1375eeb68dbb53f0fa1b3a1da9a81493d6f5f47fcabb7952b3adac43f418b436")
                                                 << QStringLiteral("AwW1sBzQXhN17raNu1Pw+hs6HamoFJPW9fR/yrt5UrOtrEP0GLQ2");
    // For two bytes the four-byte length prefix alone would be longer than the data, so automatic
    // mode leaves flag 01 clear.
    QTest::newRow("sha1, automatic, short stays plain") << int(StringCipher::sha1) << int(StringCipher::automatic)
                                                        << QByteArray("pw")
                                                        << hex("0304b56258074f76f381f758a9636c8f075bfe0809e0f4c195")
                                                        << QStringLiteral("AwS1YlgHT3bzgfdYqWNsjwdb/ggJ4PTBlQ==");
    // An empty password still gets a full digest, the SHA-1 of no data (DA 39 and so on), so it is
    // stored as 23 bytes and not as an empty value.
    QTest::newRow("sha1, empty password") << int(StringCipher::sha1) << int(StringCipher::automatic) << QByteArray()
                                          << hex("0304b5a2301a9388c08a6897695fd707445d224033bdd3")
                                          << QStringLiteral("AwS1ojAak4jAimiXaV/XB0RdIkAzvdM=");
    // The two bytes C3 A9 of the accented letter are enciphered one by one, which pins UTF-8 as
    // the encoding of string input.
    QTest::newRow("none, automatic, UTF-8") << int(StringCipher::none) << int(StringCipher::automatic)
                                            << QString::fromUtf8("h\xc3\xa9").toUtf8()
                                            << hex("0300b5107858") << QStringLiteral("AwC1EHhY");
}

void TestStringCipher::knownAnswers()
{
    QFETCH(int, integrity);
    QFETCH(int, compression);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, cipher);
    QFETCH(QString, text);

    StringCipher c = fixedCipher(StringCipher::IntegrityMode(integrity), StringCipher::CompressionMode(compression));
    QCOMPARE(c.encryptToByteArray(plain).toHex(), cipher.toHex());
    QCOMPARE(c.lastError(), StringCipher::ok);
    // This is a second encryption. It matches the Base64 of the same bytes only because the random
    // source returns the same value again.
    QCOMPARE(c.encryptToString(QString::fromUtf8(plain)), text);

    // Reading does not depend on the reader's own modes: the flags say it all.
    StringCipher reader(kKey);
    reader.setIntegrityMode(StringCipher::none);
    reader.setCompressionMode(StringCipher::never);
    QCOMPARE(reader.decryptToByteArray(cipher), plain);
    QCOMPARE(reader.lastError(), StringCipher::ok);
    QCOMPARE(reader.decryptToString(text), QString::fromUtf8(plain));
}

void TestStringCipher::crc16IsX25()
{
    // 906E is the standard check value of CRC-16/X-25. Empty input gives 0 because the start value
    // FFFF is inverted at the end.
    QCOMPARE(StringCipher::crc16("123456789"), quint16(0x906E));
    QCOMPARE(StringCipher::crc16("abc"), quint16(0x9E25));
    QCOMPARE(StringCipher::crc16(QByteArray()), quint16(0x0000));
}

void TestStringCipher::keyBytesAndKeyZero()
{
    // Key 0 is a key: all key bytes 0, the chain alone remains.
    StringCipher zero(0);
    zero.setRandomSource([] { return quint32(0); });
    zero.setCompressionMode(StringCipher::never);
    // With zero key bytes each output is the running XOR of the body 00 9E 25 61 62 63: 9E, then
    // 9E ^ 25 = BB, BB ^ 61 = DA, DA ^ 62 = B8 and B8 ^ 63 = DB.
    QCOMPARE(zero.encryptToByteArray(QByteArray("abc")).toHex(), QByteArray("0302009ebbdab8db"));
    QCOMPARE(zero.lastError(), StringCipher::ok);
    QCOMPARE(zero.decryptToByteArray(hex("0302009ebbdab8db")), QByteArray("abc"));
}

void TestStringCipher::noKey()
{
    StringCipher cipher;
    // An announced message covers one warning and the test fails if it doesn't come, so each of
    // the two calls needs its own.
    QTest::ignoreMessage(QtWarningMsg, "No key set.");
    QCOMPARE(cipher.encryptToByteArray(QByteArray("abc")), QByteArray());
    QCOMPARE(cipher.lastError(), StringCipher::noKey);
    QTest::ignoreMessage(QtWarningMsg, "No key set.");
    // This text is a valid form of "abc" under kKey, so the missing key is the only reason for the
    // empty result.
    QCOMPARE(cipher.decryptToString(QStringLiteral("AwK15miAhaM=")), QString());
    QCOMPARE(cipher.lastError(), StringCipher::noKey);
}

void TestStringCipher::randomByteChangesEveryBodyByte()
{
    quint32 next = 1;
    StringCipher cipher(kKey);
    cipher.setIntegrityMode(StringCipher::sha1);
    // The lambda holds a reference, so changing next changes the random byte of the following
    // call. next is declared before cipher and so outlives it.
    cipher.setRandomSource([&next] { return next; });
    const QByteArray a = cipher.encryptToByteArray(QStringLiteral("secret"));
    next = 2;
    const QByteArray b = cipher.encryptToByteArray(QStringLiteral("secret"));
    QCOMPARE(a.size(), b.size());
    QCOMPARE(a.left(2), b.left(2));
    // The header doesn't depend on the random byte, so the loop starts at 2. The chain carries the
    // random byte into each later byte, so a and b differ there by 1 ^ 2 = 3.
    for (int i = 2; i < a.size(); ++i)
        QVERIFY2(a[i] != b[i], qPrintable(QStringLiteral("byte %1").arg(i)));
    QCOMPARE(cipher.decryptToString(a), QStringLiteral("secret"));
    QCOMPARE(cipher.decryptToString(b), QStringLiteral("secret"));

    // The global generator is used when no source is set.
    StringCipher global(kKey);
    // One random byte allows 256 forms of the same text. Sixteen equal results from an evenly
    // spread byte would have a chance of 1 in 256 to the power of 15.
    QSet<QString> texts;
    for (int i = 0; i < 16; ++i)
        texts.insert(global.encryptToString(QStringLiteral("x")));
    QVERIFY(texts.size() > 1);
}

void TestStringCipher::decipherCases_data()
{
    QTest::addColumn<QByteArray>("cipher");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<int>("error");

    // Flags 06 set both integrity bits, while the body is the one of the checksum row above. The
    // CRC bit wins, so two bytes are taken off and not twenty.
    QTest::newRow("both integrity flags read as checksum") << hex("0306b5e6688085a3") << QByteArray("abc") << int(StringCipher::ok);
    // The body deciphers to "xyz12", which can't be expanded. Without an integrity check that
    // shows only as an empty result, with the error still ok.
    QTest::newRow("compressed flag, not a compressed form") << hex("0301b500d2217700") << QByteArray() << int(StringCipher::ok);
    // The stream is 78 01 with a stored block, which the writer's own settings don't give. The
    // reader accepts valid zlib data whatever level wrote it.
    QTest::newRow("hand-made zlib stream (stored block)") << hex("0301b578d35a3e032121cd00572127004043e12da1")
                                                           << QByteArray("abc") << int(StringCipher::ok);
    // The stored sum deciphers to 9E24 and the data to "abc", whose sum is 9E25. One wrong bit is
    // enough.
    QTest::newRow("checksum mismatch") << hex("0302b5e6698184a2") << QByteArray() << int(StringCipher::integrityFailed);
    // Only one of the two CRC bytes is there, and the row below has 10 of the 20 digest bytes.
    // Both count as a failed check.
    QTest::newRow("checksum block cut short") << hex("0302b569") << QByteArray() << int(StringCipher::integrityFailed);
    QTest::newRow("sha1 block cut short") << hex("0304b548d2693d4c5a6db540d2") << QByteArray() << int(StringCipher::integrityFailed);
    // Three bytes are the shortest input that is read as a stored form. With no integrity flag it
    // stands for empty data.
    QTest::newRow("no integrity, only the random byte") << hex("0300b5") << QByteArray() << int(StringCipher::ok);
}

void TestStringCipher::decipherCases()
{
    QFETCH(QByteArray, cipher);
    QFETCH(QByteArray, plain);
    QFETCH(int, error);

    StringCipher c(kKey);
    QCOMPARE(c.decryptToByteArray(cipher), plain);
    QCOMPARE(int(c.lastError()), error);
}

void TestStringCipher::shortInputLeavesLastError()
{
    StringCipher c(kKey);
    QTest::ignoreMessage(QtWarningMsg, "Invalid version or not a cyphertext.");
    // The bad version comes first so that lastError holds something other than ok, which makes an
    // untouched error visible in the calls below.
    QCOMPARE(c.decryptToString(QStringLiteral("BAAAAA==")), QString()); // 04 00 00 00
    QCOMPARE(c.lastError(), StringCipher::badVersion);
    // Two bytes: empty, and the error of the call before stays.
    QCOMPARE(c.decryptToString(QStringLiteral("AwA=")), QString());
    QCOMPARE(c.lastError(), StringCipher::badVersion);
    QCOMPARE(c.decryptToByteArray(QByteArray()), QByteArray());
    QCOMPARE(c.lastError(), StringCipher::badVersion);
}

void TestStringCipher::wrongKeyFailsSilently()
{
    StringCipher writer(kKey);
    writer.setIntegrityMode(StringCipher::sha1);
    const QString text = writer.encryptToString(QStringLiteral("password"));

    // Only key byte 0 changes, from EF to F0. It is used at body bytes 0, 8 and 16, and the last
    // two lie inside the stored digest, so the comparison fails.
    StringCipher reader(kKey + 1);
    reader.setIntegrityMode(StringCipher::sha1);
    // A wrong key must be told by lastError alone. Unlike a missing key or a bad version it may
    // log nothing, and this line turns a warning into a failure.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QCOMPARE(reader.decryptToString(text), QString());
    QCOMPARE(reader.lastError(), StringCipher::integrityFailed);
}

void TestStringCipher::textFormSkipsForeignCharacters()
{
    StringCipher c(kKey);
    // Stored text may have been wrapped or padded on its way. Spaces and line breaks are skipped
    // before the Base64 groups are formed.
    QCOMPARE(c.decryptToString(QStringLiteral(" AwK1\n5miA\r\nhaM= ")), QStringLiteral("abc"));
    QCOMPARE(c.lastError(), StringCipher::ok);
}

void TestStringCipher::roundTrips_data()
{
    QTest::addColumn<int>("integrity");
    QTest::addColumn<int>("compression");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<bool>("compressed");

    const QString longText = QStringLiteral("0123456789").repeated(50);
    const QString unicode = QString::fromUtf8("Mot de passe \xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x94\x91");
    // The loop counts through the enum, so it needs the integrity modes to have consecutive values
    // from none to sha1.
    for (int integrity = StringCipher::none; integrity <= StringCipher::sha1; ++integrity) {
        const QByteArray name = QByteArray::number(integrity);
        QTest::newRow(name + " automatic long") << integrity << int(StringCipher::automatic) << longText << true;
        QTest::newRow(name + " automatic short") << integrity << int(StringCipher::automatic) << QStringLiteral("pw") << false;
        QTest::newRow(name + " always short") << integrity << int(StringCipher::always) << QStringLiteral("pw") << true;
        // Always means always: even empty text gets the compressed flag and must come back empty.
        QTest::newRow(name + " always empty") << integrity << int(StringCipher::always) << QString() << true;
        QTest::newRow(name + " never long") << integrity << int(StringCipher::never) << longText << false;
        QTest::newRow(name + " never unicode") << integrity << int(StringCipher::never) << unicode << false;
    }
}

void TestStringCipher::roundTrips()
{
    QFETCH(int, integrity);
    QFETCH(int, compression);
    QFETCH(QString, plain);
    QFETCH(bool, compressed);

    // No random source is set, so the stored bytes differ from run to run. Only the header and the
    // deciphered text can be compared.
    StringCipher c(0xFEDCBA9876543210ull);
    c.setIntegrityMode(StringCipher::IntegrityMode(integrity));
    c.setCompressionMode(StringCipher::CompressionMode(compression));
    const QByteArray bytes = c.encryptToByteArray(plain);
    QCOMPARE(bytes.at(0), char(0x03));
    QCOMPARE(bool(bytes.at(1) & 0x01), compressed);
    const int integrityFlag = integrity == StringCipher::checksum ? 0x02 : integrity == StringCipher::sha1 ? 0x04 : 0;
    QCOMPARE(bytes.at(1) & 0x06, integrityFlag);
    QCOMPARE(c.decryptToString(bytes), plain);
    QCOMPARE(c.decryptToString(c.encryptToString(plain)), plain);
    QCOMPARE(c.lastError(), StringCipher::ok);
}

void TestStringCipher::storedPasswordSize()
{
    StringCipher c(kKey);
    c.setIntegrityMode(StringCipher::sha1);
    for (int length : {0, 1, 2, 7, 16, 40}) {
        c.setCompressionMode(StringCipher::never);
        const QString plain(length, QLatin1Char('k'));
        const QByteArray bytes = c.encryptToByteArray(plain);
        // The 23 bytes are 2 of header, 1 random and 20 of SHA-1. Anyone sizing a column for
        // stored passwords can count on this.
        QCOMPARE(bytes.size(), 23 + length);
        // Base64 turns each started group of 3 bytes into 4 characters. Length 0 gives 4 * (25 /
        // 3) = 32 and length 40 gives 4 * (65 / 3) = 84.
        QCOMPARE(c.encryptToString(plain).size(), 4 * ((23 + length + 2) / 3));
    }
}

// The test needs only a QCoreApplication and no display. The moc output is included below because
// the class with Q_OBJECT is declared in a source file.
QTEST_GUILESS_MAIN(TestStringCipher)
#include "tst_stringcipher.moc"

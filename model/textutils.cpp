/*
 * Collects free helpers that format times and numbers, split and edit strings, code base64 and URL
 * text, copy files and receive data blocks. Most work on their arguments alone; currentLanguage
 * also reads the shared settings, and relative paths depend on the working directory. Block-wise
 * file writing keeps its state in a FileWriteTarget: the callback opens and fills a temporary
 * file, and commitFileWrite has to follow the last block before the result appears under its path.
 * The clock and duration texts share one split into hours, minutes and seconds, and
 * parseParamsList is built on splitString.
 */
#include "model/textutils.h"

#include "model/appsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QtDebug>

#include <cmath>
#include <limits>
#include <new>

// A stored setting wins even when it is empty, as only its presence is tested. A system locale
// name without "_" is returned whole.
QString currentLanguage()
{
    QSettings &settings = AppSettings::instance()->settings();
    if (settings.contains(QStringLiteral("ui/lang")))
        return settings.value(QStringLiteral("ui/lang")).toString();
    const QString name = QLocale::system().name();
    return name.section(QLatin1Char('_'), 0, 0);
}

namespace {

// The width counts digits without the sign: -5 at width 2 gives "-05". Longer numbers are not cut,
// so 123 stays "123". Widening to long long before negating keeps the smallest int from
// overflowing.
std::string padded(int value, std::size_t width)
{
    std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    if (digits.size() < width)
        digits.insert(0, width - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

struct ClockParts
{
    int hours;
    int minutes;
    int seconds;
};

// Hours are not wrapped at a day: 3725 gives 1, 2, 5 and 90000 gives 25, 0, 0. Division truncates
// toward zero, so a negative input gives parts that are negative or zero.
ClockParts splitSeconds(int s)
{
    ClockParts parts;
    parts.hours = s / 3600;
    const int rest = s - parts.hours * 3600;
    parts.minutes = rest / 60;
    parts.seconds = rest - parts.minutes * 60;
    return parts;
}

} // namespace

// Minutes and seconds appear even when zero: 65 seconds give "01:05", 3725 give "01:02:05".
std::string secondsToClockText(int seconds, int milliseconds)
{
    const ClockParts parts = splitSeconds(seconds);
    std::string text;
    if (parts.hours > 0)
        text += padded(parts.hours, 2) + ":";
    text += padded(parts.minutes, 2) + ":" + padded(parts.seconds, 2);
    if (milliseconds > 0)
        text += "." + padded(milliseconds, 4);
    return text;
}

// Splitting "a:b:c" at ":" with maximum 2 gives "a" and "b:c"; with maximum 0 it gives three
// fields. Entries already in fields stay, and they count both for the padding and for the returned
// number.
int splitString(const std::string &text, std::vector<std::string> &fields,
                const std::string &delimiters, int maximum)
{
    int added = 0;
    std::size_t pos = text.find_first_not_of(delimiters);
    if (pos != std::string::npos) {
        bool atEnd = false;
        // With maximum 1 nothing is split: the text from its first non-delimiter on becomes the
        // single field, trailing delimiters included.
        if (maximum != 1) {
            while (true) {
                // pos is at a non-delimiter here, so the field cannot be empty.
                const std::size_t stop = text.find_first_of(delimiters, pos);
                fields.push_back(text.substr(pos, stop == std::string::npos ? std::string::npos : stop - pos));
                ++added;
                pos = stop == std::string::npos ? std::string::npos : text.find_first_not_of(delimiters, stop);
                if (pos == std::string::npos) {
                    atEnd = true;
                    break;
                }
                // Stops one field early to leave room for the unsplit rest, which is added after
                // the loop.
                if (maximum > 0 && added >= maximum - 1)
                    break;
            }
        }
        if (!atEnd)
            fields.push_back(text.substr(pos));
    }
    if (maximum > 0) {
        while (fields.size() < static_cast<std::size_t>(maximum))
            fields.emplace_back();
    }
    return static_cast<int>(fields.size());
}

// Passing the length keeps embedded NUL characters, which a conversion from a C string would stop
// at.
QString fromStd(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toStd(QStringView text)
{
    // Project texts are mostly ASCII: those are narrowed in place, without the
    // intermediate byte array of a UTF-8 conversion.
    const qsizetype size = text.size();
    const char16_t *data = text.utf16();
    std::string result(static_cast<std::size_t>(size), '\0');
    for (qsizetype i = 0; i < size; ++i) {
        // Below 0x80 a UTF-16 unit equals its UTF-8 byte. The first unit beyond that discards the
        // partly filled result and converts the whole text instead.
        if (data[i] >= 0x80) {
            const QByteArray bytes = text.toUtf8();
            return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        }
        result[static_cast<std::size_t>(i)] = static_cast<char>(data[i]);
    }
    return result;
}

std::string intToStdString(const int &value)
{
    return std::to_string(value);
}

namespace {

const char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives the 6-bit value of a character, the inverse of kBase64Alphabet. "=" also yields -1, so the
// decoder has to test for it separately.
int base64Value(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// Gathers four 6-bit values into 24 bits and writes three bytes less the padding. "TQ==" has the
// values 19 and 16 and two pads, which leaves the single byte 0x4D, "M".
std::string base64DecodeRange(const char *text, std::size_t length)
{
    std::string out;
    out.reserve(length / 4 * 3);
    unsigned int group = 0;
    int counted = 0;
    int padding = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int value = base64Value(c);
        // Padding enters as zero bits so that the group still reaches four characters and is
        // written out.
        if (c == '=') {
            value = 0;
            ++padding;
        } else if (value < 0) {
            // Skipped characters such as line breaks do not count toward the group, so wrapped
            // text decodes like unwrapped text.
            continue;
        } else {
            padding = 0; // only "=" closing a group pads it
        }
        group = (group << 6) | static_cast<unsigned int>(value);
        if (++counted == 4) {
            // With three or more pads at most 6 bits are real, too few for a byte, so nothing is
            // written.
            const int bytes = padding >= 3 ? 0 : 3 - padding;
            if (bytes > 0)
                out.push_back(static_cast<char>((group >> 16) & 0xFF));
            if (bytes > 1)
                out.push_back(static_cast<char>((group >> 8) & 0xFF));
            if (bytes > 2)
                out.push_back(static_cast<char>(group & 0xFF));
            // Starting afresh after a padded group lets joined encodings decode in one run:
            // "TQ==TQ==" gives "MM".
            group = 0;
            counted = 0;
            padding = 0;
        }
    }
    return out;
}

} // namespace

// Null bytes give an empty text whatever the length. Every started group of three bytes takes four
// characters, so the reserved size is exact.
std::string base64Encode(const unsigned char *bytes, std::size_t length)
{
    std::string out;
    if (!bytes)
        return out;
    out.reserve((length + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 2 < length because length - 2 would wrap around for inputs of 0 or 1 byte.
    for (; i + 2 < length; i += 3) {
        const unsigned int group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out.push_back(kBase64Alphabet[(group >> 18) & 0x3F]);
        out.push_back(kBase64Alphabet[(group >> 12) & 0x3F]);
        out.push_back(kBase64Alphabet[(group >> 6) & 0x3F]);
        out.push_back(kBase64Alphabet[group & 0x3F]);
    }
    // One leftover byte fills two characters, the second padded with zero bits: 0x4D becomes
    // "TQ==". Two leftover bytes fill three characters and take one "=".
    if (length - i == 1) {
        const unsigned int group = bytes[i] << 16;
        out.push_back(kBase64Alphabet[(group >> 18) & 0x3F]);
        out.push_back(kBase64Alphabet[(group >> 12) & 0x3F]);
        out += "==";
    } else if (length - i == 2) {
        const unsigned int group = (bytes[i] << 16) | (bytes[i + 1] << 8);
        out.push_back(kBase64Alphabet[(group >> 18) & 0x3F]);
        out.push_back(kBase64Alphabet[(group >> 12) & 0x3F]);
        out.push_back(kBase64Alphabet[(group >> 6) & 0x3F]);
        out.push_back('=');
    }
    return out;
}

std::string base64Encode(const std::string &bytes)
{
    return base64Encode(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size());
}

// Reads up to the first NUL, whereas the std::string overload decodes its full size.
std::string base64Decode(const char *text)
{
    if (!text)
        return std::string();
    return base64DecodeRange(text, std::char_traits<char>::length(text));
}

std::string base64Decode(const std::string &text)
{
    return base64DecodeRange(text.data(), text.size());
}

// "." and ".." are resolved in the text alone, so the file need not exist and links are not
// followed. A name that is already absolute ignores the working directory. The result uses the
// platform's separators.
std::string absolutePath(const std::string &name)
{
    if (name.empty())
        return std::string();
    const QString current = QDir::currentPath();
    if (current.isEmpty())
        return std::string();
    const QString path = QDir::cleanPath(QDir(current).absoluteFilePath(QString::fromStdString(name)));
    return QDir::toNativeSeparators(path).toStdString();
}

// Copies in blocks of 16384 bytes into a QSaveFile, whose temporary file takes the target's place
// only at commit. Each earlier return therefore leaves an existing target unchanged.
bool copyFile(const std::string &from, const std::string &to)
{
    const std::string fromPath = absolutePath(from);
    const std::string toPath = absolutePath(to);
    if (fromPath.empty() || toPath.empty())
        return false;
    const QString source = QString::fromStdString(fromPath);
    const QString target = QString::fromStdString(toPath);
    if (fromPath == toPath)
        return false;
    // Different names of one file (a link, "..") would truncate the source.
    const QFileInfo targetInfo(target);
    // The existence test matters because a missing file has an empty canonical path; two missing
    // files would otherwise compare as the same one.
    if (targetInfo.exists() && QFileInfo(source).canonicalFilePath() == targetInfo.canonicalFilePath())
        return false;

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        qWarning() << "copyFile: cannot open" << source << in.errorString();
        return false;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        qWarning() << "copyFile: cannot open" << target << out.errorString();
        return false;
    }
    std::vector<char> block(16384);
    while (true) {
        // A negative count is a read error and 0 is the end of the file, so the two must be told
        // apart before leaving the loop.
        const qint64 got = in.read(block.data(), static_cast<qint64>(block.size()));
        if (got < 0) {
            qWarning() << "copyFile: cannot read" << source << in.errorString();
            out.cancelWriting();
            return false;
        }
        if (got == 0)
            break;
        if (out.write(block.data(), got) != got) {
            qWarning() << "copyFile: cannot write" << target << out.errorString();
            out.cancelWriting();
            return false;
        }
    }
    // Buffered data may reach the disk only here, so a write error can still show up after every
    // write succeeded.
    if (!out.commit()) {
        qWarning() << "copyFile: cannot write" << target << out.errorString();
        return false;
    }
    return true;
}

// Works on bytes, not characters: a space becomes "%20" and a UTF-8 "é" becomes "%C3%A9". The
// unsigned copy keeps c >> 4 within the 16 entries of hex.
std::string urlEncode(const std::string &text)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 0x0F]);
        }
    }
    return out;
}

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Results run from 0 to 255, so -1 cannot be mistaken for a byte: '4' and '1' give 65.
int hexPairValue(char high, char low)
{
    const int h = hexDigitValue(high);
    const int l = hexDigitValue(low);
    if (h < 0 || l < 0)
        return -1;
    return h * 16 + l;
}

// A "%" without two hexadecimal digits after it is copied as it stands, so "100%" and "%4" are
// unchanged. Decoded bytes are not scanned again: "%2541" gives "%41".
std::string urlDecode(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int value = hexPairValue(text[i + 1], text[i + 2]);
            if (value >= 0) {
                out.push_back(static_cast<char>(value));
                // Together with the loop's own step this passes the whole three-character
                // sequence.
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

// For text that was encoded twice: "%2541" becomes "%41", then "A". Text encoded once can lose a
// real percent sequence in the second pass.
std::string urlDecodeTwice(const std::string &text)
{
    return urlDecode(urlDecode(text));
}

void replaceAll(std::string &text, const std::string &from, const std::string &to)
{
    // An empty search text matches at every position, so the loop would not end.
    if (from.empty())
        return;
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        // Skipping the inserted text keeps a replacement that contains the search text from being
        // matched again, as when "a" is replaced by "aa".
        pos += to.size();
    }
}

// "a<b>c<d>e" with "<" and ">" becomes "ace". Each round searches from the beginning, so a start
// formed by joining the remaining pieces is found too. A start with no end after it stays, along
// with the text behind it.
void eraseBetween(std::string &text, const std::string &start, const std::string &end)
{
    if (start.empty() || end.empty())
        return;
    while (true) {
        const std::size_t begin = text.find(start);
        if (begin == std::string::npos)
            return;
        const std::size_t stop = text.find(end, begin);
        if (stop == std::string::npos)
            return;
        text.erase(begin, stop + end.size() - begin);
    }
}

// When the text consists only of the given characters, nothing is found and the whole text is
// erased. An empty character set removes nothing.
void trimRight(std::string &text, const std::string &characters)
{
    const std::size_t last = text.find_last_not_of(characters);
    text.erase(last == std::string::npos ? 0 : last + 1);
}

void trimLeft(std::string &text, const std::string &characters)
{
    const std::size_t first = text.find_first_not_of(characters);
    text.erase(0, first == std::string::npos ? text.size() : first);
}

// 1.239 scales to 123.9 and gives 1.24, while 0.125 scales to exactly 12.5 and gives 0.12. For
// negatives the difference is never above 0, so -1.239 gives -1.23.
double roundTo2Decimals(double value)
{
    const double scaled = value * 100.0;
    const double whole = std::trunc(scaled);
    if (scaled - whole > 0.5)
        return (whole + 1.0) / 100.0;
    return whole / 100.0;
}

QString plainNumberText(double value, int decimals)
{
    if (!std::isfinite(value))
        return QString::number(value); // "inf", "nan": no plain form exists
    QString text = QString::number(value, 'f', qBound(0, decimals, 17));
    // Zeros are dropped only behind a point; otherwise "100" with 0 decimals would shrink to "1".
    // The point itself stops the loop, so end cannot run past the start.
    if (text.contains(QLatin1Char('.'))) {
        int end = text.size();
        while (text.at(end - 1) == QLatin1Char('0'))
            --end;
        if (text.at(end - 1) == QLatin1Char('.'))
            --end;
        text.truncate(end);
    }
    // A small negative such as -0.0001 at 3 decimals prints as "-0.000" and is "-0" once stripped.
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

QLocale plainNumberLocale()
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    return c;
}

FileWriteTarget::FileWriteTarget() = default;

FileWriteTarget::FileWriteTarget(const std::string &path)
    : path(path)
{
}

// Defined here, where QSaveFile is a complete type, because the header only declares it and
// unique_ptr needs the full type to delete it. A target destroyed without a commit discards its
// temporary file and leaves the path as it was.
FileWriteTarget::~FileWriteTarget() = default;

// The file is opened before the block size is looked at, so a single empty block is enough for
// commitFileWrite to produce an empty file.
std::size_t fileWriteCallback(const void *data, std::size_t size, std::size_t count, void *target)
{
    auto *out = static_cast<FileWriteTarget *>(target);
    if (!out)
        return std::numeric_limits<std::size_t>::max();
    // A failure is final for this target. The test has to precede the one on file, because a
    // failed open leaves file set but unusable.
    if (out->failed)
        return 0;
    if (!out->file) {
        out->file = std::make_unique<QSaveFile>(QString::fromStdString(out->path));
        if (!out->file->open(QIODevice::WriteOnly)) {
            qWarning() << "fileWriteCallback: cannot open" << out->file->fileName() << out->file->errorString();
            out->failed = true;
            return std::numeric_limits<std::size_t>::max();
        }
    }
    if (size == 0 || count == 0)
        return 0;
    // Dividing detects a product too large for size_t without computing it; size is known to be
    // nonzero by now.
    if (count > std::numeric_limits<std::size_t>::max() / size) {
        out->failed = true;
        out->file->cancelWriting();
        return 0;
    }
    const qint64 bytes = static_cast<qint64>(size * count);
    const qint64 written = out->file->write(static_cast<const char *>(data), bytes);
    if (written != bytes) {
        qWarning() << "fileWriteCallback: cannot write" << out->file->fileName() << out->file->errorString();
        out->failed = true;
        out->file->cancelWriting();
        // Converts bytes to whole items: 10 bytes written with items of 4 count as 2.
        return written > 0 ? static_cast<std::size_t>(written) / size : 0;
    }
    return count;
}

// Ends one write cycle by releasing the file, so a second call returns false. After a success the
// next block would open a new file for the same path; after a failed commit, further blocks are
// refused.
bool commitFileWrite(FileWriteTarget &target)
{
    if (target.failed || !target.file)
        return false;
    const bool committed = target.file->commit();
    if (!committed)
        qWarning() << "fileWriteCallback: cannot write" << target.file->fileName() << target.file->errorString();
    target.file.reset();
    target.failed = !committed;
    return committed;
}

// Takes a block whole or not at all; a return of 0 leaves the buffer as it was.
std::size_t memoryWriteCallback(const void *data, std::size_t size, std::size_t count, void *target)
{
    auto *out = static_cast<MemoryWriteTarget *>(target);
    if (!out || size == 0 || count == 0)
        return 0;
    if (count > std::numeric_limits<std::size_t>::max() / size)
        return 0;
    const std::size_t bytes = size * count;
    // Subtracting avoids overflow in the sum. The check also keeps append from throwing
    // length_error, which the handler below does not catch.
    if (bytes > out->buffer.max_size() - out->buffer.size())
        return 0;
    try {
        out->buffer.append(static_cast<const char *>(data), bytes);
    } catch (const std::bad_alloc &) {
        return 0;
    }
    return count;
}

// Parts that are zero are left out: 3605 seconds give "1 heure 5 secondes", and zero for both
// arguments gives an empty text.
std::string durationToText(int seconds, int milliseconds)
{
    const ClockParts parts = splitSeconds(seconds);
    std::string text;
    if (parts.hours > 0)
        text += std::to_string(parts.hours) + (parts.hours == 1 ? " heure " : " heures ");
    if (parts.minutes > 0)
        text += std::to_string(parts.minutes) + (parts.minutes == 1 ? " minute " : " minutes ");
    if (parts.seconds > 0)
        text += std::to_string(parts.seconds) + (parts.seconds == 1 ? " seconde" : " secondes");
    if (milliseconds > 0) {
        // Hours and minutes bring their own trailing blank but seconds do not, so one is added
        // only after seconds.
        if (parts.seconds > 0)
            text += " ";
        text += std::to_string(milliseconds) + " ms";
    }
    return text;
}

// "id:1 name:a id:2" gives two sets, one with id and name and one with id alone. firstIndex counts
// blank-separated fields, and a negative value starts at the first.
void parseParamsList(const std::string &text, std::vector<Params> &list, int firstIndex)
{
    std::vector<std::string> fields;
    splitString(text, fields, " ", 0);
    Params current;
    for (std::size_t i = firstIndex > 0 ? static_cast<std::size_t>(firstIndex) : 0; i < fields.size(); ++i) {
        std::vector<std::string> pair;
        // The maximum of 2 pads the pair, so pair[1] exists even for a field without ":". It also
        // keeps later colons in the value: "a:b:c" has the value "b:c".
        splitString(fields[i], pair, ":", 2);
        if (current.exists(pair[0])) {
            list.push_back(current);
            current = Params();
        }
        current.add(pair[0], pair[1]);
    }
    // No repeated key follows the last set, so it is stored here. Blank text adds nothing.
    if (current.size() > 0)
        list.push_back(current);
}

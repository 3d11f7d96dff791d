#pragma once

#include "model/params.h"

#include <QLocale>
#include <QString>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

class QSaveFile;

// Interface language code: the "ui/lang" setting when the store holds it, else the
// system locale's language ("de" for de_DE). The first call opens the settings store.
QString currentLanguage();

// [hh:]mm:ss[.mmmm]; hours only when above 0, milliseconds only when above 0.
std::string secondsToClockText(int seconds, int milliseconds);

// Appends the fields of text split at any of the delimiter characters (runs count as
// one; none at the ends). With maximum > 0 the last field holds the unsplit rest and
// empty fields pad the list up to maximum entries. Returns the entries of fields.
int splitString(const std::string &text, std::vector<std::string> &fields,
                const std::string &delimiters, int maximum);

std::string intToStdString(const int &value);

// Whether the text is exactly the literal; the lengths are compared first, which
// settles most comparisons of a walk over a large project.
template<std::size_t N>
inline bool textIs(const std::string &text, const char (&literal)[N])
{
    return text.size() == N - 1 && std::memcmp(text.data(), literal, N - 1) == 0;
}

// The model's texts are UTF-8: the one conversion between them and Qt's.
QString fromStd(const std::string &text);
std::string toStd(QStringView text);

// Standard base64 (RFC 4648 alphabet, "=" padding). Decoding skips bytes outside
// the alphabet and drops an incomplete final group.
std::string base64Encode(const unsigned char *bytes, std::size_t length);
std::string base64Encode(const std::string &bytes);
std::string base64Decode(const char *text);
std::string base64Decode(const std::string &text);

// Absolute, cleaned path of name against the working directory; empty when there is
// no working directory or no name.
std::string absolutePath(const std::string &name);

// Copies a file; false when either cannot be opened, both name the same file, or a
// read or write fails. The target is replaced whole or left as it was.
bool copyFile(const std::string &from, const std::string &to);

// Letters, digits and "_" pass; every other byte becomes %XX (upper case).
std::string urlEncode(const std::string &text);
// %XX (either case) becomes its byte; anything else, "+" included, is copied.
std::string urlDecode(const std::string &text);
std::string urlDecodeTwice(const std::string &text);
// The value of one hexadecimal digit (either case), or -1 when it is not one.
int hexDigitValue(char c);
// The byte two hexadecimal digits stand for, or -1 when either is not one.
int hexPairValue(char high, char low);

// Replaces every from by to, resuming after the inserted text. Empty from: nothing.
void replaceAll(std::string &text, const std::string &from, const std::string &to);
// Erases every span from start up to the end of the following end. Empty start or
// end: nothing.
void eraseBetween(std::string &text, const std::string &start, const std::string &end);
void trimRight(std::string &text, const std::string &characters);
void trimLeft(std::string &text, const std::string &characters);

// Two decimals; a remainder of exactly one half rounds down, negatives truncate.
double roundTo2Decimals(double value);

// A number as the project stores what the user typed: fixed notation rounded to
// the given decimals, trailing zeros and a bare point dropped, "." whatever the
// locale, never an exponent (1234567.5 with 3 decimals: "1234567.5"; -0.0001: "0").
QString plainNumberText(double value, int decimals);

// How the numbers typed into the project are read: the C syntax ("." as decimal
// point whatever the user's locale) without group separators, so that "1,000" is
// refused rather than read as a thousand.
QLocale plainNumberLocale();

// Target of fileWriteCallback: the file is opened on the first call and replaces
// the path only once commitFileWrite succeeds.
struct FileWriteTarget
{
    FileWriteTarget();
    explicit FileWriteTarget(const std::string &path);
    ~FileWriteTarget();
    FileWriteTarget(const FileWriteTarget &) = delete;
    FileWriteTarget &operator=(const FileWriteTarget &) = delete;

    std::string path;
    std::unique_ptr<QSaveFile> file;
    bool failed = false;
};

// Block-write callbacks (data, item size, item count, target). They return the items
// written; fewer than asked means failure. fileWriteCallback returns all bits set
// when the file cannot be opened.
std::size_t fileWriteCallback(const void *data, std::size_t size, std::size_t count, void *target);
// Writes the file out; false when it could not be opened or a write failed.
bool commitFileWrite(FileWriteTarget &target);

struct MemoryWriteTarget
{
    std::string buffer;
};
std::size_t memoryWriteCallback(const void *data, std::size_t size, std::size_t count, void *target);

// French duration text: "1 heure 2 minutes 5 secondes", "1 minute 1 seconde 250 ms".
std::string durationToText(int seconds, int milliseconds);

// Blank-separated "key:value" fields from firstIndex on; a key seen again starts the
// next parameter set. Sets are appended to list.
void parseParamsList(const std::string &text, std::vector<Params> &list, int firstIndex);

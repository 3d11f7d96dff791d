#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

struct archive;
struct archive_entry;

// What every archive the program reads must pass, whoever reads it (a backup, a
// downloaded tool): one reader setup and one set of path rules, so that a rule
// mended here holds everywhere. Each reader keeps its own limits and texts.
namespace ArchiveSafety {

struct ReaderFree
{
    void operator()(struct archive *reader) const;
};
using Reader = std::unique_ptr<struct archive, ReaderFree>;

// A zip reader that takes the sizes from the central directory and reads names as
// UTF-8; null when the file or the bytes cannot be opened as a zip. The bytes must
// outlive the reader.
Reader openZip(const QString &path);
Reader openZip(const QByteArray &data);
// A reader of a gzip-compressed tar; null when the file cannot be opened.
Reader openTarGz(const QString &path);

// The entry's path as stored, read as UTF-8.
QString entryPath(struct archive_entry *entry);

enum class EntryType { Folder, File, Link, Other };
// Hard and symbolic links are links, whatever file type they carry.
EntryType entryType(struct archive_entry *entry);

// The path with every backslash read as a slash: archives made on Windows use both.
QString normalizedPath(const QString &path);
// True for a path that could leave the archive's folder: absolute, starting with a
// drive letter and its colon, or with a ".." part.
bool escapesFolder(const QString &path);
// True for one name of an entry's path that must not be written: empty, ".", or
// holding a separator or a colon, besides every name that escapes the folder.
bool isUnsafeName(const QString &name);

} // namespace ArchiveSafety

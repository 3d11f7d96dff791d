/*
 * Opens archives through libarchive and judges the type and path of their entries. Each opener
 * builds a reader, enables the one format it expects and passes the open status through
 * openedOrNull, so the caller receives either a reader ready for its first header or null. The
 * path checks work on the string alone and never touch the disk; walking the entries and applying
 * the checks is left to the caller.
 */
#include "common/core/archivesafety.h"

#include <QFile>
#include <QStringList>

#include <archive.h>
#include <archive_entry.h>

namespace ArchiveSafety {

namespace {

Reader zipReader()
{
    Reader reader(archive_read_new());
    if (reader) {
        archive_read_support_format_zip_seekable(reader.get());
        archive_read_set_format_option(reader.get(), "zip", "hdrcharset", "UTF-8");
    }
    return reader;
}

Reader openedOrNull(Reader reader, int status)
{
    // A mere warning from the open call also counts as failure; the reset frees the reader through
    // ReaderFree.
    if (status != ARCHIVE_OK)
        reader.reset();
    return reader;
}

} // namespace

void ReaderFree::operator()(struct archive *reader) const
{
    archive_read_free(reader);
}

Reader openZip(const QString &path)
{
    Reader reader = zipReader();
    if (!reader)
        return reader;
    const int status = archive_read_open_filename(reader.get(), QFile::encodeName(path).constData(), 65536);
    return openedOrNull(std::move(reader), status);
}

Reader openZip(const QByteArray &data)
{
    Reader reader = zipReader();
    if (!reader)
        return reader;
    const int status = archive_read_open_memory(reader.get(), data.constData(), size_t(data.size()));
    return openedOrNull(std::move(reader), status);
}

Reader openTarGz(const QString &path)
{
    Reader reader(archive_read_new());
    if (!reader)
        return reader;
    archive_read_support_filter_gzip(reader.get());
    archive_read_support_format_tar(reader.get());
    const int status = archive_read_open_filename(reader.get(), QFile::encodeName(path).constData(), 65536);
    return openedOrNull(std::move(reader), status);
}

QString entryPath(struct archive_entry *entry)
{
    if (const char *utf8 = archive_entry_pathname_utf8(entry))
        return QString::fromUtf8(utf8);
    // Reached when the name has no UTF-8 form; bytes that are invalid UTF-8 become replacement
    // characters.
    if (const char *raw = archive_entry_pathname(entry))
        return QString::fromUtf8(raw);
    return QString();
}

EntryType entryType(struct archive_entry *entry)
{
    if (archive_entry_hardlink(entry) || archive_entry_symlink(entry))
        return EntryType::Link;
    switch (archive_entry_filetype(entry)) {
    case AE_IFDIR:
        return EntryType::Folder;
    case AE_IFREG:
        return EntryType::File;
    case AE_IFLNK:
        return EntryType::Link;
    default:
        return EntryType::Other;
    }
}

QString normalizedPath(const QString &path)
{
    QString result = path;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return result;
}

bool escapesFolder(const QString &path)
{
    const QString q = normalizedPath(path);
    if (q.startsWith(QLatin1Char('/')))
        return true;
    // Any first character counts, so "C:/x", "C:x" and "1:x" all match.
    if (q.size() > 1 && q.at(1) == QLatin1Char(':'))
        return true;
    // Whole parts are compared: "a\..\b" becomes "a", "..", "b" and matches, while "a..b" does
    // not.
    return q.split(QLatin1Char('/'), Qt::KeepEmptyParts).contains(QStringLiteral(".."));
}

bool isUnsafeName(const QString &name)
{
    // Separators and colons have matched by the time escapesFolder runs, so it adds just the name
    // "..".
    return name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1Char('/'))
        || name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':')) || escapesFolder(name);
}

} // namespace ArchiveSafety

/*
 * Reads a zip backup into memory and lets it through only when its size, entry count, paths and
 * XML all pass. readArchive() loads the file once, walks the headers to note where the project
 * files sit, and then calls readEntry(), which opens the same bytes again and unpacks one entry by
 * its index. Both walks must therefore count headers alike. The XML is checked with
 * xmlRootMatches() before Contents is filled, and writeProject() puts the two files on disk.
 * Failures return false with a translated message in error.
 */
#include "app/backuparchive.h"

#include "common/core/archivesafety.h"
#include "model/projectxml.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamReader>

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace BackupArchive {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("BackupArchive", text);
}

QString outsideText(const QString &path)
{
    return tr("This archive is refused: it has a path outside its own folder (%1).").arg(path);
}

QString tooLargeText(const QString &path)
{
    return tr("%1 is larger than the 2 MiB allowed in a backup.").arg(path);
}

using ArchivePtr = ArchiveSafety::Reader;
using ArchiveSafety::entryPath;

// libarchive does not take a zip without any entry; it is still a zip.
bool isEmptyZip(const QByteArray &data)
{
    // The end record may be followed by a comment, hence the search from the back. Its fixed part
    // is 22 bytes, and the size test keeps u16() inside the data.
    const qsizetype at = data.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (at < 0 || data.size() - at < 22)
        return false;
    // Two bytes, low one first: 0x05 0x01 gives 5 + 256 = 261.
    auto u16 = [&](qsizetype offset) {
        return uint(uchar(data.at(at + offset))) | uint(uchar(data.at(at + offset + 1))) << 8;
    };
    // Entry counts and directory size must be zero, and the record with its comment must end
    // exactly at the end of the data: a bare 22-byte file has at = 0 and comment length 0, so 0 +
    // 22 + 0 = 22.
    return u16(8) == 0 && u16(10) == 0 && u16(12) == 0 && u16(14) == 0
           && at + 22 + qsizetype(u16(20)) == data.size();
}

} // namespace

QString normalizedPath(const QString &path)
{
    return ArchiveSafety::normalizedPath(path);
}

bool isUnsafePath(const QString &path)
{
    return ArchiveSafety::escapesFolder(path);
}

// Gives the folder and file name of an entry at most one folder deep, or an empty pair that
// matches no project file. "proj/io.xml" gives {"proj", "io.xml"} and "io.xml" gives {"",
// "io.xml"}, while "a/b/io.xml" is too deep.
QPair<QString, QString> splitEntryPath(const QString &path)
{
    QStringList parts = normalizedPath(path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Done before the test for leading dots, so that "./io.xml" still counts as "io.xml".
    parts.removeAll(QStringLiteral("."));
    if (parts.isEmpty() || parts.size() > 2)
        return {};
    if (parts.first() == QLatin1String("__MACOSX"))
        return {};
    for (const QString &part : parts) {
        if (part.startsWith(QLatin1Char('.')))
            return {};
    }
    if (parts.size() == 2)
        return {parts.at(0), parts.at(1)};
    return {QString(), parts.at(0)};
}

bool samePath(const QString &a, const QString &b)
{
    // canonicalFilePath() is empty for a path that does not exist, so two missing files are never
    // the same.
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    return !ca.isEmpty() && ca == cb;
}

bool readEntry(const ZipFileEntry &entry, QByteArray &bytes, QString &error)
{
    bytes.clear();
    ArchivePtr a = entry.archive ? ArchiveSafety::openZip(*entry.archive) : ArchivePtr();
    struct archive_entry *header = nullptr;
    bool found = false;
    if (a) {
        // The reader only goes forward, so reaching entry n takes n + 1 header reads. An index of
        // -1 reads none and ends in the error below.
        for (int i = 0; i <= entry.index; ++i) {
            const int r = archive_read_next_header(a.get(), &header);
            if (r != ARCHIVE_OK && r != ARCHIVE_WARN)
                break;
            if (i == entry.index)
                found = true;
        }
    }
    if (!found) {
        error = tr("%1 cannot be read from this archive.").arg(entry.path);
        return false;
    }

    // Never more than one byte past the limit: a bomb stops here.
    const qint64 limit = maxFileSize + 1;
    bytes.resize(limit);
    qint64 total = 0;
    bool failed = false;
    // A file of exactly 2 MiB leaves one byte of room, so the loop reads once more and meets the
    // end or a late error.
    while (total < limit) {
        const la_ssize_t n = archive_read_data(a.get(), bytes.data() + total, size_t(limit - total));
        if (n < 0) {
            failed = true;
            break;
        }
        if (n == 0)
            break;
        total += n;
    }
    bytes.resize(total);
    if (total > maxFileSize) {
        error = tooLargeText(entry.path);
        return false;
    }
    // A stream that ends in error (bad data, bad checksum) is as damaged as a short one.
    if (failed || total != entry.size) {
        error = tr("%1 is damaged in this archive.").arg(entry.path);
        return false;
    }
    return true;
}

bool readArchive(const QString &archivePath, Contents &contents, QString &error)
{
    const QFileInfo info(archivePath);
    if (info.size() > maxArchiveSize) {
        error = tr("This archive is larger than the 8 MiB allowed for a backup.");
        return false;
    }
    const QString notZip = tr("This file cannot be read as a zip archive.");
    QFile file(archivePath);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        error = notZip;
        return false;
    }
    // Read once and bounded: the file may change after its size was looked at.
    const QByteArray data = file.read(maxArchiveSize + 1);
    file.close();
    if (data.size() > maxArchiveSize) {
        error = tr("This archive is larger than the 8 MiB allowed for a backup.");
        return false;
    }
    ArchivePtr a = ArchiveSafety::openZip(data);
    // An empty zip goes on with a null reader: the header loop is skipped and the missing files
    // are what gets reported.
    if (!a && !isEmptyZip(data)) {
        error = notZip;
        return false;
    }

    const QString names[] = {QStringLiteral("io.xml"), QStringLiteral("rules.xml"),
                             QStringLiteral("local_config.xml")};
    QHash<QString, ZipFileEntry> recorded;
    QString recordedFolder;
    QSet<QString> folders; // folders met so far, by their path of parts
    int count = 0;
    auto countEntry = [&]() {
        if (++count > maxEntries) {
            error = tr("This archive holds more than the %1 entries allowed in a backup.")
                        .arg(maxEntries);
            return false;
        }
        return true;
    };

    struct archive_entry *header = nullptr;
    for (int index = 0; a; ++index) {
        const int r = archive_read_next_header(a.get(), &header);
        if (r == ARCHIVE_EOF)
            break;
        if (r != ARCHIVE_OK && r != ARCHIVE_WARN) {
            error = notZip;
            return false;
        }
        const ArchiveSafety::EntryType type = ArchiveSafety::entryType(header);
        QString path = entryPath(header);
        const bool isFolder = type == ArchiveSafety::EntryType::Folder;
        // With its slash kept, "a/" would split into "a" and "", and be counted once as a prefix
        // and again as "a//".
        while (isFolder && path.endsWith(QLatin1Char('/')))
            path.chop(1);
        // Links and other special entries too: nothing is extracted, but an
        // archive that aims anywhere outside its folder is not a backup.
        if (isUnsafePath(path)) {
            error = outsideText(path);
            return false;
        }

        // The folders above an entry count as entries of their own, once,
        // whether the archive lists them or not.
        const QStringList parts = path.split(QLatin1Char('/'));
        // "a/b/io.xml" adds "a/" and "a/b/" here and the file itself further down, three entries
        // in all; a later listing of "a/" adds nothing.
        QString prefix;
        for (int i = 0; i + 1 < parts.size(); ++i) {
            prefix += parts.at(i) + QLatin1Char('/');
            if (folders.contains(prefix))
                continue;
            if (isUnsafePath(parts.at(i))) {
                error = outsideText(parts.at(i));
                return false;
            }
            folders.insert(prefix);
            if (!countEntry())
                return false;
        }

        if (isFolder) {
            const QString key = path + QLatin1Char('/');
            if (folders.contains(key))
                continue;
            folders.insert(key);
            if (!countEntry())
                return false;
            continue;
        }
        if (!countEntry())
            return false;
        if (type != ArchiveSafety::EntryType::File)
            continue; // links and the like are never followed nor written

        const qint64 declared = archive_entry_size_is_set(header) ? archive_entry_size(header) : 0;
        if (declared > maxFileSize) {
            error = tooLargeText(path);
            return false;
        }
        // The sizes and checksum of the local header must match the central
        // directory's; the reader only warns when they differ.
        if (r == ARCHIVE_WARN) {
            const char *warning = archive_error_string(a.get());
            // The comparison covers the 12 letters of "Inconsistent"; other warnings are let pass.
            if (warning && qstrncmp(warning, "Inconsistent", 12) == 0) {
                error = tr("%1 is damaged in this archive.").arg(path);
                return false;
            }
        }
        if (archive_entry_is_encrypted(header)) {
            error = tr("This archive is refused: %1 is encrypted.").arg(path);
            return false;
        }
        const QPair<QString, QString> place = splitEntryPath(path);
        bool recognised = false;
        for (const QString &name : names)
            recognised = recognised || place.second == name;
        if (!recognised)
            continue;
        // This test comes first, so "a/io.xml" with "b/io.xml" is reported as a duplicate, and
        // "a/io.xml" with "b/rules.xml" as two folders.
        if (recorded.contains(place.second)) {
            error = tr("This archive holds %1 twice: there is no telling which one to open.")
                        .arg(place.second);
            return false;
        }
        if (!recorded.isEmpty() && place.first != recordedFolder) {
            error = tr("This archive holds two project folders: there is no telling which one "
                       "to open.");
            return false;
        }
        recordedFolder = place.first;
        // The record points at the local data, so it can be used only inside this function. The
        // index counts folders and skipped entries too, as readEntry() does.
        recorded.insert(place.second, ZipFileEntry{&data, index, path, declared});
    }
    a.reset();

    QStringList missing;
    // Only the first two names are required; local_config.xml is optional and merely noted.
    for (int i = 0; i < 2; ++i) {
        if (!recorded.contains(names[i]))
            missing.append(names[i]);
    }
    if (!missing.isEmpty()) {
        error = tr("This archive is not a Havrel backup: %1 is missing.")
                    .arg(missing.join(QStringLiteral(", ")));
        return false;
    }

    QByteArray ioXml;
    QByteArray rulesXml;
    if (!readEntry(recorded.value(names[0]), ioXml, error)
        || !readEntry(recorded.value(names[1]), rulesXml, error))
        return false;
    // Kept apart from the second test so that the message can name the file that failed.
    const bool ioValid = xmlRootMatches(ioXml, QStringLiteral("havrel:ioconfig"),
                                        QStringLiteral("havrel:home"));
    if (!ioValid || !xmlRootMatches(rulesXml, QStringLiteral("havrel:rules"), QString())) {
        error = tr("%1 in this archive is not a valid Havrel project file.")
                    .arg(ioValid ? names[1] : names[0]);
        return false;
    }
    // contents is touched only after every check, so a failed call leaves the caller's value as it
    // was.
    contents.ioXml = ioXml;
    contents.rulesXml = rulesXml;
    contents.hasLocalConfig = recorded.contains(names[2]);
    return true;
}

bool writeProject(const Contents &contents, const QString &folder, QString &error)
{
    QString reason;
    if (!Havrel::writeProjectPair(folder, contents.ioXml, contents.rulesXml, &reason)) {
        error = tr("The project could not be written to %1.").arg(folder) + QStringLiteral("\n\n") + reason;
        return false;
    }
    return true;
}

} // namespace BackupArchive

bool xmlRootMatches(const QByteArray &bytes, const QString &rootName, const QString &childName)
{
    QXmlStreamReader reader(bytes);
    int depth = 0;
    // Names are checked at depths 0 and 1 only. For a root r holding one c, r is tested at 0 and c
    // at 1, and the two end tags bring depth back to 0. A root without children passes.
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (depth == 0 && reader.qualifiedName() != rootName)
                return false;
            if (depth == 1 && !childName.isEmpty() && reader.qualifiedName() != childName)
                return false;
            ++depth;
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    // Malformed text also ends the loop, so the error state decides: empty input fails, and so
    // does a good root with a broken tail.
    return !reader.hasError();
}

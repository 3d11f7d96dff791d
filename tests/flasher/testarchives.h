#pragma once

// Archives crafted by the flasher's tests, names and kinds exactly as given.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <archive.h>
#include <archive_entry.h>

struct Entry
{
    Entry(const QString &p = QString(), const QByteArray &d = QByteArray(), char k = 'f', const QString &t = QString())
        : path(p), data(d), kind(k), target(t)
    {
    }
    QString path;
    QByteArray data;        // a file's content
    char kind = 'f';        // 'f' file, 'd' folder, 's' symbolic link, 'h' hard link, 'p' fifo
    QString target;         // of a link
};

// Writes a zip or a gzip-compressed tar holding exactly these entries, names as given,
// as the same bytes in any second.
inline bool writeArchive(const QString &path, const QList<Entry> &entries)
{
    struct archive *a = archive_write_new();
    bool ok = true;
    if (path.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive)) {
        archive_write_set_format_zip(a);
    } else {
        archive_write_set_format_pax_restricted(a);
        archive_write_add_filter_gzip(a);
        // The gzip header would carry the current second: the same entries must give
        // the same bytes, and digest, whenever they are written.
        ok = archive_write_set_filter_option(a, "gzip", "timestamp", nullptr) == ARCHIVE_OK;
    }
    // Entry times stay unset, which both formats write as a fixed time.
    ok = ok && archive_write_open_filename(a, QFile::encodeName(path).constData()) == ARCHIVE_OK;
    for (const Entry &e : entries) {
        struct archive_entry *entry = archive_entry_new();
        archive_entry_set_pathname_utf8(entry, e.path.toUtf8().constData());
        switch (e.kind) {
        case 'd':
            archive_entry_set_filetype(entry, AE_IFDIR);
            archive_entry_set_perm(entry, 0755);
            break;
        case 's':
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_symlink_utf8(entry, e.target.toUtf8().constData());
            break;
        case 'h':
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_hardlink_utf8(entry, e.target.toUtf8().constData());
            break;
        case 'p':
            archive_entry_set_filetype(entry, AE_IFIFO);
            break;
        default:
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_perm(entry, 0644);
            archive_entry_set_size(entry, e.data.size());
        }
        ok = ok && archive_write_header(a, entry) == ARCHIVE_OK;
        if (e.kind == 'f' && !e.data.isEmpty())
            ok = ok && archive_write_data(a, e.data.constData(), size_t(e.data.size())) == e.data.size();
        archive_entry_free(entry);
    }
    ok = archive_write_close(a) == ARCHIVE_OK && ok;
    archive_write_free(a);
    return ok;
}

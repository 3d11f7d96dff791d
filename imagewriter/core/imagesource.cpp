#include "imagesource.h"

#include <QDebug>
#include <QStringList>

#include <archive.h>
#include <archive_entry.h>
#include <zlib.h>

#include <QFile>

namespace {

constexpr size_t kReadBlock = 1 << 20;

struct archive *newReader()
{
    struct archive *a = archive_read_new();
    return a;
}

QString archiveError(struct archive *a)
{
    const char *text = a ? archive_error_string(a) : nullptr;
    return text ? QString::fromUtf8(text) : QStringLiteral("unknown archive error");
}

QString entryName(struct archive_entry *entry)
{
    const char *utf8 = archive_entry_pathname_utf8(entry);
    QString name = utf8 ? QString::fromUtf8(utf8) : QString::fromLocal8Bit(archive_entry_pathname(entry));
    while (name.startsWith(QLatin1String("./")))
        name.remove(0, 2);
    return name;
}

bool openTar(struct archive *a, const QString &path)
{
    archive_read_support_filter_all(a);
    archive_read_support_format_gnutar(a);
    archive_read_support_format_tar(a);
    return archive_read_open_filename(a, path.toLocal8Bit().constData(), kReadBlock) == ARCHIVE_OK;
}

} // namespace

bool hasImageSuffix(const QString &name)
{
    static const char *const suffixes[] = {".hddimg", ".rpi-sdimg", "sdimg", ".img", ".direct", ".wic"};
    for (const char *s : suffixes) {
        if (name.endsWith(QLatin1String(s)))
            return true;
    }
    return false;
}

ArchiveStreamDevice *ArchiveStreamDevice::adopt(struct archive *a, qint64 size)
{
    auto *device = new ArchiveStreamDevice;
    device->m_archive = a;
    device->m_size = size;
    device->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    return device;
}

ArchiveStreamDevice::~ArchiveStreamDevice()
{
    if (m_archive)
        archive_read_free(m_archive);
}

ArchiveStreamDevice *ArchiveStreamDevice::openCompressed(const QString &path, Filter filter, QString *reason)
{
    struct archive *a = newReader();
    switch (filter) {
    case Filter::Gzip: archive_read_support_filter_gzip(a); break;
    case Filter::Bzip2: archive_read_support_filter_bzip2(a); break;
    case Filter::Xz:
        archive_read_support_filter_xz(a);
        archive_read_support_filter_lzma(a);
        break;
    case Filter::Zstd: archive_read_support_filter_zstd(a); break;
    }
    archive_read_support_format_raw(a);
    struct archive_entry *entry = nullptr;
    if (archive_read_open_filename(a, path.toLocal8Bit().constData(), kReadBlock) != ARCHIVE_OK
        || archive_read_next_header(a, &entry) != ARCHIVE_OK) {
        *reason = archiveError(a);
        archive_read_free(a);
        return nullptr;
    }
    // The raw reader also takes uncompressed bytes: a file that does not carry
    // the compression its name promises is refused rather than written as is.
    if (archive_filter_count(a) < 2 || archive_filter_code(a, 0) == ARCHIVE_FILTER_NONE) {
        *reason = QStringLiteral("not a compressed file");
        archive_read_free(a);
        return nullptr;
    }
    ArchiveStreamDevice *device = adopt(a, 0);
    device->m_gzip = filter == Filter::Gzip;
    device->m_path = path;
    device->m_crc = quint32(crc32(0L, Z_NULL, 0));
    return device;
}

ArchiveStreamDevice *ArchiveStreamDevice::openTarEntry(const QString &path, QString *reason, bool *noEntry)
{
    *noEntry = false;
    struct archive *a = newReader();
    if (!openTar(a, path)) {
        *reason = archiveError(a);
        archive_read_free(a);
        return nullptr;
    }
    // Entries are streamed: the first top-level file with an image suffix is
    // taken where it stands; a lone top-level file needs a second pass.
    QStringList topNames;
    QString singleFile;
    struct archive_entry *entry = nullptr;
    int rc;
    while ((rc = archive_read_next_header(a, &entry)) == ARCHIVE_OK || rc == ARCHIVE_WARN) {
        QString name = entryName(entry);
        const bool directory = archive_entry_filetype(entry) == AE_IFDIR;
        while (name.endsWith(QLatin1Char('/')))
            name.chop(1);
        if (name.isEmpty() || name == QLatin1String("."))
            continue;
        const QString top = name.section(QLatin1Char('/'), 0, 0);
        if (!topNames.contains(top))
            topNames.append(top);
        const bool topFile = top == name && !directory && archive_entry_filetype(entry) == AE_IFREG;
        if (topFile && topNames.size() == 1)
            singleFile = name;
        if (topFile && hasImageSuffix(name)) {
            qDebug() << "Archive contains:" << topNames;
            qDebug() << "Using archive entry: " << name;
            return adopt(a, archive_entry_size(entry));
        }
    }
    if (rc != ARCHIVE_EOF) {
        *reason = archiveError(a);
        archive_read_free(a);
        return nullptr;
    }
    archive_read_free(a);
    qDebug() << "Archive contains:" << topNames;
    if (topNames.size() != 1 || singleFile.isEmpty()) {
        *noEntry = true;
        return nullptr;
    }
    qDebug() << "Using archive entry: " << singleFile;
    a = newReader();
    if (!openTar(a, path)) {
        *reason = archiveError(a);
        archive_read_free(a);
        return nullptr;
    }
    while ((rc = archive_read_next_header(a, &entry)) == ARCHIVE_OK || rc == ARCHIVE_WARN) {
        if (entryName(entry) == singleFile && archive_entry_filetype(entry) == AE_IFREG) {
            return adopt(a, archive_entry_size(entry));
        }
    }
    *reason = archiveError(a);
    archive_read_free(a);
    return nullptr;
}

qint64 ArchiveStreamDevice::readData(char *data, qint64 maxSize)
{
    if (m_end || maxSize <= 0)
        return 0;
    m_retries = 0;
    for (;;) {
        const la_ssize_t n = archive_read_data(m_archive, data, size_t(maxSize));
        if (n > 0) {
            if (m_gzip) {
                m_crc = quint32(crc32(m_crc, reinterpret_cast<const Bytef *>(data), uInt(n)));
                m_total += quint64(n);
            }
            return n;
        }
        if (n == 0) {
            if (m_gzip && !checkGzipTrailer()) {
                setErrorString(QStringLiteral("the compressed image is damaged: its checksum does not match"));
                return -1;
            }
            m_end = true;
            return 0;
        }
        if (n == ARCHIVE_RETRY && ++m_retries < 16)
            continue;
        setErrorString(archiveError(m_archive));
        return -1;
    }
}

bool ArchiveStreamDevice::checkGzipTrailer()
{
    // The last eight bytes: CRC-32 and length modulo 2^32, little-endian.
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 18 || !file.seek(file.size() - 8))
        return false;
    const QByteArray trailer = file.read(8);
    if (trailer.size() != 8)
        return false;
    auto word = [&](int at) {
        return quint32(quint8(trailer[at])) | quint32(quint8(trailer[at + 1])) << 8
               | quint32(quint8(trailer[at + 2])) << 16 | quint32(quint8(trailer[at + 3])) << 24;
    };
    return word(0) == m_crc && word(4) == quint32(m_total & 0xffffffffu);
}

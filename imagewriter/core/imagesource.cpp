/*
 * Turns an image file, compressed or packed in a tar, into one sequential device of raw bytes. A
 * byte stream does the decompression; for a tar, a libarchive reader pulls from that stream
 * through a callback and the device reads from the reader. The stream must therefore outlive the
 * reader, and both belong to the device. Errors travel upwards as -1 with a text, and an end is
 * reported only after the compression's own checks have been read, so a truncated or altered image
 * does not pass for a complete one.
 */
#include "imagesource.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QLoggingCategory>
#include <QStringList>

#include <archive.h>
#include <archive_entry.h>
#include <zlib.h>

#include <cerrno>
#include <climits>

namespace {

// What it did, off in a normal run: QT_LOGGING_RULES="havrel.machinecreator.writer.debug=true" shows it.
Q_LOGGING_CATEGORY(lcTrace, "havrel.machinecreator.writer", QtInfoMsg)

constexpr qint64 kReadBlock = 1 << 20;

// libarchive may have no text for a failure, so null is handled for the text as well as for the
// archive.
QString archiveError(struct archive *a)
{
    const char *text = a ? archive_error_string(a) : nullptr;
    return text ? QString::fromUtf8(text) : QStringLiteral("unknown archive error");
}

QString damagedText(const QString &detail)
{
    return QCoreApplication::translate("ArchiveStreamDevice", "the compressed image is damaged (%1)").arg(detail);
}

} // namespace

// The bytes of a whole file, decompressed. read() gives 0 only at an end that
// every check of the compression has passed; damage is -1 with error().
class ImageByteStream
{
public:
    // Streams are deleted through this base type, and the derived destructors release the zlib and
    // libarchive state.
    virtual ~ImageByteStream() = default;
    virtual qint64 read(char *data, qint64 maxSize) = 0;
    // Whether the bytes carry checks that only the end of the stream completes.
    virtual bool compressed() const { return true; }
    QString error() const { return m_error; }

    // Input of a tar reader reading this stream.
    static la_ssize_t feed(struct archive *a, void *client, const void **buffer)
    {
        auto *self = static_cast<ImageByteStream *>(client);
        // Allocated on first use, as only a stream behind a tar reader needs it. It is a member
        // because libarchive goes on reading the block after this function has returned, until it
        // asks for the next one.
        if (self->m_chunk.isEmpty())
            self->m_chunk.resize(kReadBlock);
        const qint64 n = self->read(self->m_chunk.data(), self->m_chunk.size());
        if (n < 0) {
            // The text goes to the archive and also stays in m_error, by which the callers tell
            // damage in the stream from a fault in the tar format.
            archive_set_error(a, EIO, "%s", self->m_error.toUtf8().constData());
            return -1;
        }
        *buffer = self->m_chunk.constData();
        return la_ssize_t(n);
    }

protected:
    qint64 fail(const QString &why)
    {
        m_error = why;
        return -1;
    }

    QString m_error;

private:
    QByteArray m_chunk;
};

namespace {

// Serves a tar that carries no compression. As compressed() is false, nothing is read beyond the
// chosen entry.
class PlainStream : public ImageByteStream
{
public:
    bool open(const QString &path, QString *reason)
    {
        m_file.setFileName(path);
        if (m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return true;
        *reason = m_file.errorString();
        return false;
    }
    qint64 read(char *data, qint64 maxSize) override
    {
        const qint64 n = m_file.read(data, maxSize);
        return n < 0 ? fail(m_file.errorString()) : n;
    }
    bool compressed() const override { return false; }

private:
    QFile m_file;
};

// gzip through zlib, read as `gzip -dc` reads it: members one after the
// other, each checked against its own trailer (zlib compares the CRC-32 and
// the length), then nothing or only zero bytes. libarchive's gzip reader
// checks no trailer and takes any trailing bytes for the end.
class GzipStream : public ImageByteStream
{
public:
    ~GzipStream() override
    {
        // inflateEnd may only follow a successful inflateInit2.
        if (m_started)
            inflateEnd(&m_z);
    }

    // The casts matter where char is signed: 0x8b would be -117 there and never equal 139.
    static bool hasMagic(const QByteArray &head) { return head.size() >= 2 && quint8(head[0]) == 0x1f && quint8(head[1]) == 0x8b; }

    bool open(const QString &path, QString *reason)
    {
        m_file.setFileName(path);
        if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            *reason = m_file.errorString();
            return false;
        }
        m_input.resize(kReadBlock);
        // The first block is loaded before zlib is set up, so the header can be tested on the raw
        // input. An empty file has no header and is refused here too.
        if (!refill() || !hasMagic(QByteArray::fromRawData(m_input.constData(), int(m_z.avail_in)))) {
            *reason = m_error.isEmpty() ? QStringLiteral("not a compressed file") : m_error;
            return false;
        }
        // Adding 16 makes zlib accept only the gzip wrapper; with the usual MAX_WBITS of 15 the
        // argument is 31.
        if (inflateInit2(&m_z, 16 + MAX_WBITS) != Z_OK) {
            *reason = QStringLiteral("out of memory");
            return false;
        }
        m_started = true;
        return true;
    }

    // Returns as soon as a pass has produced bytes and keeps going while there are none, because 0
    // is reserved for the verified end.
    qint64 read(char *data, qint64 maxSize) override
    {
        // A failure is final: later reads fail with the same text instead of resuming in the
        // middle of a damaged stream.
        if (!m_error.isEmpty())
            return -1;
        // zlib counts in 32 bits, so a request for 3221225472 bytes is answered with at most
        // 2147483647.
        const uInt room = uInt(qMin<qint64>(maxSize, INT_MAX));
        m_z.next_out = reinterpret_cast<Bytef *>(data);
        m_z.avail_out = room;
        // A header or an empty member gives no output; returning 0 for it would look like the end
        // of the image.
        while (m_z.avail_out == room) {
            if (m_z.avail_in == 0 && !m_eof && !refill())
                return -1;
            // The last member has ended with its checks passed. What follows may be the end of the
            // file, zero padding or another member.
            if (m_betweenMembers) {
                if (m_z.avail_in == 0)
                    return 0; // m_eof: the last member was whole
                if (m_zeros || *m_z.next_in == 0) {
                    // Remembered across blocks: once padding has begun, only zeros may follow. If
                    // one block ends in 00 00 and the next begins with 1f, the data is refused and
                    // not taken for a new member.
                    m_zeros = true;
                    while (m_z.avail_in > 0 && *m_z.next_in == 0) {
                        ++m_z.next_in;
                        --m_z.avail_in;
                    }
                    if (m_z.avail_in > 0)
                        return fail(QCoreApplication::translate("ArchiveStreamDevice", "unexpected data after the compressed image"));
                    // This block was all padding; the next pass loads another one or finds the
                    // end.
                    continue;
                }
                // Only one byte is tested, since the second may still be in the next block; after
                // the reset, inflate checks the whole header itself.
                if (*m_z.next_in != 0x1f)
                    return fail(QCoreApplication::translate("ArchiveStreamDevice", "unexpected data after the compressed image"));
                // Prepares for the next member without allocating again; the input position and
                // the output buffer carry on.
                inflateReset(&m_z);
                m_betweenMembers = false;
            }
            const int rc = inflate(&m_z, Z_NO_FLUSH);
            if (rc == Z_STREAM_END) {
                // Bytes already produced are returned first; what follows the member is looked at
                // in the next call.
                m_betweenMembers = true;
            } else if (rc == Z_OK || rc == Z_BUF_ERROR) {
                // The file is used up but the member has not reached its trailer, so the image was
                // cut short.
                if (m_z.avail_in == 0 && m_eof)
                    return fail(QCoreApplication::translate("ArchiveStreamDevice", "the compressed image ends too early"));
                // Without input, Z_BUF_ERROR only asks for more. With input left and room for
                // output, it means that decoding is stuck.
                if (rc == Z_BUF_ERROR && m_z.avail_in > 0)
                    return fail(damagedText(QStringLiteral("no progress")));
            } else {
                return fail(damagedText(QString::fromLatin1(m_z.msg ? m_z.msg : "zlib error")));
            }
        }
        // With room for 4096 bytes and 1096 still free, 3000 were produced.
        return qint64(room - m_z.avail_out);
    }

private:
    // Overwrites the input block, so it may be called only when zlib has used up the last one. The
    // end of the file shows as a successful read of 0 bytes, which sets m_eof.
    bool refill()
    {
        const qint64 n = m_file.read(m_input.data(), m_input.size());
        if (n < 0) {
            fail(m_file.errorString());
            return false;
        }
        m_eof = n == 0;
        m_z.next_in = reinterpret_cast<Bytef *>(m_input.data());
        m_z.avail_in = uInt(n);
        return true;
    }

    QFile m_file;
    QByteArray m_input;
    // Zeroed, because zlib takes null allocator fields as a request for its default ones.
    z_stream m_z{};
    bool m_started = false;
    bool m_eof = false;
    bool m_betweenMembers = false;
    bool m_zeros = false;
};

// The other compressions through libarchive's filters and its raw format.
class FilterStream : public ImageByteStream
{
public:
    ~FilterStream() override
    {
        if (m_archive)
            archive_read_free(m_archive);
    }

    // Opens the file through the filters that `setup` enables. False with
    // *plain set when the file carries none of them.
    template <typename Setup>
    bool open(const QString &path, Setup setup, QString *reason, bool *plain)
    {
        *plain = false;
        // Stored in the member before anything can fail, so the destructor frees it on the early
        // returns as well.
        m_archive = archive_read_new();
        setup(m_archive);
        // The raw format presents the whole decompressed content as a single entry, whose header
        // must be read before its data.
        archive_read_support_format_raw(m_archive);
        struct archive_entry *entry = nullptr;
        if (archive_read_open_filename(m_archive, QFile::encodeName(path).constData(), size_t(kReadBlock)) != ARCHIVE_OK
            || archive_read_next_header(m_archive, &entry) != ARCHIVE_OK) {
            *reason = archiveError(m_archive);
            return false;
        }
        // The raw reader also takes uncompressed bytes.
        if (archive_filter_count(m_archive) < 2 || archive_filter_code(m_archive, 0) == ARCHIVE_FILTER_NONE) {
            *plain = true;
            *reason = QStringLiteral("not a compressed file");
            return false;
        }
        // libarchive counts the plain file as a filter too: an xz file gives 2 here, an
        // uncompressed one 1.
        return true;
    }

    qint64 read(char *data, qint64 maxSize) override
    {
        for (int retries = 0;; ++retries) {
            const la_ssize_t n = archive_read_data(m_archive, data, size_t(maxSize));
            if (n >= 0)
                return qint64(n);
            // ARCHIVE_RETRY means the call may be repeated. After 16 repeats, the 17th failure in
            // a row is reported.
            if (n != ARCHIVE_RETRY || retries >= 16)
                return fail(archiveError(m_archive));
        }
    }

private:
    struct archive *m_archive = nullptr;
};

void setupFilter(struct archive *a, ArchiveStreamDevice::Filter filter)
{
    switch (filter) {
    case ArchiveStreamDevice::Filter::Gzip: archive_read_support_filter_gzip(a); break;
    case ArchiveStreamDevice::Filter::Bzip2: archive_read_support_filter_bzip2(a); break;
    // Files in the older lzma format are accepted under this choice as well.
    case ArchiveStreamDevice::Filter::Xz:
        archive_read_support_filter_xz(a);
        archive_read_support_filter_lzma(a);
        break;
    case ArchiveStreamDevice::Filter::Zstd: archive_read_support_filter_zstd(a); break;
    }
}

// Two bytes are enough for hasMagic. A file that cannot be opened gives none, so the caller goes
// on to the next way of opening it, which reports the reason.
QByteArray fileHead(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(2) : QByteArray();
}

std::unique_ptr<ImageByteStream> openStream(const QString &path, ArchiveStreamDevice::Filter filter, QString *reason)
{
    if (filter == ArchiveStreamDevice::Filter::Gzip) {
        auto gzip = std::make_unique<GzipStream>();
        return gzip->open(path, reason) ? std::move(gzip) : nullptr;
    }
    auto stream = std::make_unique<FilterStream>();
    bool plain = false;
    // The plain flag is not needed here: a file without the expected compression is an error, and
    // the reason already says so.
    return stream->open(path, [filter](struct archive *a) { setupFilter(a, filter); }, reason, &plain) ? std::move(stream) : nullptr;
}

// A tar archive's bytes: the compression is recognised by the content.
std::unique_ptr<ImageByteStream> openTarStream(const QString &path, QString *reason)
{
    // Tested first, since enabling all filters below would hand gzip to libarchive's reader, which
    // leaves the trailer unchecked.
    if (GzipStream::hasMagic(fileHead(path)))
        return openStream(path, ArchiveStreamDevice::Filter::Gzip, reason);
    auto filtered = std::make_unique<FilterStream>();
    bool plain = false;
    if (filtered->open(path, [](struct archive *a) { archive_read_support_filter_all(a); }, reason, &plain))
        return filtered;
    // Only a file without any compression falls through to plain reading; other failures keep the
    // reason already set.
    if (!plain)
        return nullptr;
    auto file = std::make_unique<PlainStream>();
    return file->open(path, reason) ? std::move(file) : nullptr;
}

// The stream is lent to the reader and must outlive it. No close callback is given, so freeing the
// reader leaves the stream to its owner.
struct archive *openTarReader(ImageByteStream *stream, QString *reason)
{
    struct archive *a = archive_read_new();
    archive_read_support_format_gnutar(a);
    archive_read_support_format_tar(a);
    if (archive_read_open(a, stream, nullptr, &ImageByteStream::feed, nullptr) == ARCHIVE_OK)
        return a;
    *reason = archiveError(a);
    archive_read_free(a);
    return nullptr;
}

QString entryName(struct archive_entry *entry)
{
    const char *utf8 = archive_entry_pathname_utf8(entry);
    // The UTF-8 form is null when the stored name cannot be converted; the raw bytes are then read
    // in the local encoding.
    QString name = utf8 ? QString::fromUtf8(utf8) : QString::fromLocal8Bit(archive_entry_pathname(entry));
    // Makes "./disk.wic" and "disk.wic" the same name. The entry "./" becomes empty, and
    // openTarEntry skips it.
    while (name.startsWith(QLatin1String("./")))
        name.remove(0, 2);
    return name;
}

} // namespace

// The comparison is case-sensitive: "disk.img" matches, "disk.IMG" does not. The suffix without a
// dot also accepts names such as "board-sdimg".
bool hasImageSuffix(const QString &name)
{
    static const char *const suffixes[] = {".hddimg", ".rpi-sdimg", "sdimg", ".img", ".direct", ".wic"};
    for (const char *s : suffixes) {
        if (name.endsWith(QLatin1String(s)))
            return true;
    }
    return false;
}

ArchiveStreamDevice::ArchiveStreamDevice() = default;

ArchiveStreamDevice::~ArchiveStreamDevice()
{
    // The tar reader reads from the stream: it goes first.
    if (m_tar)
        archive_read_free(m_tar);
}

// The device takes over both the stream and the reader. A null stream is allowed only when
// m_damage is set afterwards, as readData then never reaches it.
ArchiveStreamDevice *ArchiveStreamDevice::adopt(std::unique_ptr<ImageByteStream> stream, struct archive *tar, qint64 size)
{
    auto *device = new ArchiveStreamDevice;
    device->m_stream = std::move(stream);
    device->m_tar = tar;
    device->m_size = size;
    // Unbuffered, so that QIODevice keeps no read buffer of its own between the caller and
    // readData.
    device->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    return device;
}

ArchiveStreamDevice *ArchiveStreamDevice::openCompressed(const QString &path, Filter filter, QString *reason)
{
    std::unique_ptr<ImageByteStream> stream = openStream(path, filter, reason);
    // The size is passed as 0 because the decompressed length is not known before the stream has
    // been read.
    return stream ? adopt(std::move(stream), nullptr, 0) : nullptr;
}

// A null result has two meanings: with *noEntry set, the archive was read to its end but holds no
// suitable file; otherwise *reason says why it could not be read. Damage found by the stream gives
// a device whose reads fail.
ArchiveStreamDevice *ArchiveStreamDevice::openTarEntry(const QString &path, QString *reason, bool *noEntry)
{
    *noEntry = false;
    // Damage met while the archive is opened or listed is reported as the
    // image is read, like damage met while writing.
    auto damaged = [](const QString &damage) {
        ArchiveStreamDevice *device = adopt(nullptr, nullptr, 0);
        device->m_damage = damage;
        return device;
    };
    std::unique_ptr<ImageByteStream> stream = openTarStream(path, reason);
    if (!stream)
        return nullptr;
    struct archive *a = openTarReader(stream.get(), reason);
    // An error in the stream means damaged or unreadable data; without one, the content is simply
    // not a tar.
    if (!a)
        return stream->error().isEmpty() ? nullptr : damaged(stream->error());
    // Entries are streamed: the first top-level file with an image suffix is
    // taken where it stands; a lone top-level file needs a second pass.
    QStringList topNames;
    QString singleFile;
    struct archive_entry *entry = nullptr;
    int rc;
    // ARCHIVE_WARN still delivers a usable entry, so the listing goes on.
    while ((rc = archive_read_next_header(a, &entry)) == ARCHIVE_OK || rc == ARCHIVE_WARN) {
        QString name = entryName(entry);
        const bool directory = archive_entry_filetype(entry) == AE_IFDIR;
        // Directories are stored as "images/"; without the slash the name can be compared with its
        // first component.
        while (name.endsWith(QLatin1Char('/')))
            name.chop(1);
        if (name.isEmpty() || name == QLatin1String("."))
            continue;
        // For "images/disk.wic" this is "images", which differs from the full name, so a nested
        // file is never chosen.
        const QString top = name.section(QLatin1Char('/'), 0, 0);
        if (!topNames.contains(top))
            topNames.append(top);
        const bool topFile = top == name && !directory && archive_entry_filetype(entry) == AE_IFREG;
        // Only a candidate, taken while a single top-level name is known. With "readme" followed
        // by "data.bin" it stays "readme", but the count of 2 rules it out after the loop.
        if (topFile && topNames.size() == 1)
            singleFile = name;
        if (topFile && hasImageSuffix(name)) {
            qCDebug(lcTrace) << "Archive contains:" << topNames;
            qCDebug(lcTrace) << "Using archive entry: " << name;
            // The reader stands at the start of this entry's data, so the device can deliver it
            // without going back.
            return adopt(std::move(stream), a, archive_entry_size(entry));
        }
    }
    // The text belongs to the archive and has to be fetched before the archive is freed.
    if (rc != ARCHIVE_EOF)
        *reason = archiveError(a);
    archive_read_free(a);
    // The stream's own error comes first, as it is the cause of whatever the tar reader reports
    // after it.
    if (!stream->error().isEmpty())
        return damaged(stream->error());
    // Closes the file and drops the decompression state before the archive is opened a second
    // time.
    stream.reset();
    if (rc != ARCHIVE_EOF)
        return nullptr;
    qCDebug(lcTrace) << "Archive contains:" << topNames;
    // Also covers an empty archive, with 0 names, and a lone directory, which leaves singleFile
    // empty.
    if (topNames.size() != 1 || singleFile.isEmpty()) {
        *noEntry = true;
        return nullptr;
    }
    qCDebug(lcTrace) << "Using archive entry: " << singleFile;
    stream = openTarStream(path, reason);
    if (!stream)
        return nullptr;
    if (!(a = openTarReader(stream.get(), reason)))
        return stream->error().isEmpty() ? nullptr : damaged(stream->error());
    while ((rc = archive_read_next_header(a, &entry)) == ARCHIVE_OK || rc == ARCHIVE_WARN) {
        if (entryName(entry) == singleFile && archive_entry_filetype(entry) == AE_IFREG)
            return adopt(std::move(stream), a, archive_entry_size(entry));
    }
    *reason = archiveError(a);
    archive_read_free(a);
    return stream->error().isEmpty() ? nullptr : damaged(stream->error());
}

qint64 ArchiveStreamDevice::fail(const QString &why)
{
    setErrorString(why);
    return -1;
}

qint64 ArchiveStreamDevice::readData(char *data, qint64 maxSize)
{
    // Must come first: a device made for damage has neither stream nor reader.
    if (!m_damage.isEmpty())
        return fail(m_damage);
    // Once the end has been reported, the stream is not touched again.
    if (m_end || maxSize <= 0)
        return 0;
    if (!m_tar) {
        const qint64 n = m_stream->read(data, maxSize);
        if (n < 0)
            return fail(m_stream->error());
        // A 0 from the stream already means that its checks have passed, so no further reading is
        // needed.
        m_end = n == 0;
        return n;
    }
    for (int retries = 0;; ++retries) {
        const la_ssize_t n = archive_read_data(m_tar, data, size_t(maxSize));
        if (n > 0)
            return qint64(n);
        // Repeated at most 16 times for one call, as in FilterStream::read.
        if (n == ARCHIVE_RETRY && retries < 16)
            continue;
        // The stream's text names the actual damage, so it is preferred to the tar reader's.
        if (n < 0)
            return fail(m_stream->error().isEmpty() ? archiveError(m_tar) : m_stream->error());
        break;
    }
    // The entry is whole, but the checks of a compressed archive sit behind
    // it (the last block's check, the trailer): the rest is read for them.
    if (m_stream->compressed()) {
        // Takes the remaining bytes only to discard them. They are read from the stream directly,
        // past the tar reader, which must not be used afterwards.
        QByteArray sink(int(kReadBlock), Qt::Uninitialized);
        qint64 n;
        while ((n = m_stream->read(sink.data(), sink.size())) > 0) {
        }
        // The entry's bytes have all been handed out by now, yet the read still fails, so the
        // caller learns that the archive did not pass its checks.
        if (n < 0)
            return fail(m_stream->error());
    }
    m_end = true;
    return 0;
}

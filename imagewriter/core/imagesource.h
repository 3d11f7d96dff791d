#pragma once

#include <QIODevice>
#include <QString>

struct archive;

// Reads the raw image out of a compressed file or a tar entry through
// libarchive, as one sequential stream. A truncated or damaged stream is a
// read error, never an early end of data.
class ArchiveStreamDevice : public QIODevice
{
public:
    enum class Filter { Gzip, Bzip2, Xz, Zstd };

    ~ArchiveStreamDevice() override;

    // A single compressed file; its size is unknown (0).
    static ArchiveStreamDevice *openCompressed(const QString &path, Filter filter, QString *reason);
    // The image entry of a tar archive (any compression); its size is the entry's.
    // *noEntry is set when the archive opened but holds no usable entry.
    static ArchiveStreamDevice *openTarEntry(const QString &path, QString *reason, bool *noEntry);

    bool isSequential() const override { return true; }
    qint64 size() const override { return m_size; }
    bool atEnd() const override { return m_end; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    ArchiveStreamDevice() = default;
    static ArchiveStreamDevice *adopt(struct archive *a, qint64 size);

    bool checkGzipTrailer();

    struct archive *m_archive = nullptr;
    // libarchive does not check gzip's CRC: a damaged stream that still
    // inflates would pass, so the trailer is checked here.
    bool m_gzip = false;
    QString m_path;
    quint32 m_crc = 0;
    quint64 m_total = 0;
    qint64 m_size = 0;
    bool m_end = false;
    int m_retries = 0;
};

// The suffixes that mark the image inside a tar archive (case matters).
bool hasImageSuffix(const QString &name);

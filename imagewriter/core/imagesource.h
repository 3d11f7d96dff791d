#pragma once

#include <QIODevice>
#include <QString>

#include <memory>

struct archive;
class ImageByteStream;

// Reads the raw image out of a compressed file or a tar entry as one
// sequential stream. A truncated or damaged stream is a read error, never an
// early end of data: the end is reported only once every check the
// compression carries has passed, also when the image is a tar entry.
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
    ArchiveStreamDevice();
    static ArchiveStreamDevice *adopt(std::unique_ptr<ImageByteStream> stream, struct archive *tar, qint64 size);
    qint64 fail(const QString &why);

    std::unique_ptr<ImageByteStream> m_stream;
    // The tar reader over m_stream, or none for a single compressed file.
    struct archive *m_tar = nullptr;
    // Damage found while the archive was listed: every read reports it.
    QString m_damage;
    qint64 m_size = 0;
    bool m_end = false;
};

// The suffixes that mark the image inside a tar archive (case matters).
bool hasImageSuffix(const QString &name);

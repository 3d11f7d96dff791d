#pragma once

#include <QByteArray>
#include <QPair>
#include <QString>

// Zip backups of a project: checked against fixed limits and path rules, and
// read into memory; only io.xml and rules.xml ever reach the disk.
namespace BackupArchive {

constexpr qint64 maxArchiveSize = 8 * 1024 * 1024;
constexpr int maxEntries = 64;
constexpr qint64 maxFileSize = 2 * 1024 * 1024;

struct Contents {
    QByteArray ioXml;
    QByteArray rulesXml;
    bool hasLocalConfig = false;
};

// One file of an opened archive: the archive's bytes, the entry's place in
// the archive, its path and its declared size.
struct ZipFileEntry {
    const QByteArray *archive = nullptr;
    int index = -1;
    QString path;
    qint64 size = 0;
};

bool readArchive(const QString &archivePath, Contents &contents, QString &error);
bool writeProject(const Contents &contents, const QString &folder, QString &error);
bool readEntry(const ZipFileEntry &entry, QByteArray &bytes, QString &error);
bool isUnsafePath(const QString &path);
QPair<QString, QString> splitEntryPath(const QString &path);
QString normalizedPath(const QString &path);
bool samePath(const QString &a, const QString &b);

} // namespace BackupArchive

// True when the bytes are a well-formed XML document whose root element has
// the qualified name rootName and, when childName is not empty, every element
// directly under the root is named childName.
bool xmlRootMatches(const QByteArray &bytes, const QString &rootName, const QString &childName);

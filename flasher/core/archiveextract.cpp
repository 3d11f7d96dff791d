/*
 * Unpacks a tool archive in separate passes. The headers are first read into an ArchiveNode tree
 * and checked in memory, then the archive is opened again and written out, and at last the files
 * on disk are compared with the tree. extractArchive builds on this to find the tool's binary and
 * bring it to the top folder. Failure is reported as false or an empty string, and files written
 * before it stay in the destination.
 */
#include "flasher/core/archiveextract.h"

#include "model/endpoints.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace {

using ArchiveSafety::entryPath;
using ArchivePtr = ArchiveSafety::Reader;

// The format is chosen by suffix alone and the match is case-sensitive, so "tool.ZIP" gives null
// just like an archive that cannot be opened.
ArchivePtr openArchive(const QString &path)
{
    if (path.endsWith(QLatin1String(".zip")))
        return ArchiveSafety::openZip(path);
    if (path.endsWith(QLatin1String(".tar.gz")) || path.endsWith(QLatin1String(".tgz")))
        return ArchiveSafety::openTarGz(path);
    return nullptr;
}

// The path's components as stored; one trailing "/" of a folder is its own marker.
QStringList components(QString path, bool folder)
{
    // "bin/" as a folder gives {"bin"}. Empty parts are kept, so "a//b" gives {"a", "", "b"} and
    // the name check sees the path as stored. The result has at least one part, which callers need
    // for last().
    if (folder && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path.split(QLatin1Char('/'), Qt::KeepEmptyParts);
}

bool pastWindow(struct archive *a, const ArchiveLimits &limits)
{
    // Filter 0 counts the bytes handed to the format reader, for .tar.gz after decompression. That
    // includes headers and skipped data, which the sum of the entry sizes leaves out.
    return archive_filter_bytes(a, 0) > limits.streamWindow();
}

// Checks that each file in the tree is on disk with its listed size. Other files already in the
// destination are not looked at, and a folder is checked only through the files in it.
bool verifyExtractedTree(const ArchiveNode &folder, const QString &destination)
{
    for (const ArchiveNode &entry : folder.children) {
        const QString path = destination + QLatin1Char('/') + entry.name;
        if (entry.type == ArchiveNode::Folder) {
            if (!verifyExtractedTree(entry, path))
                return false;
        } else if (entry.type == ArchiveNode::File) {
            const QFileInfo info(path);
            // isFile() follows links, so a link to a file of the right size would pass without the
            // separate isSymLink() test.
            if (!info.isFile() || info.isSymLink() || info.size() != entry.size)
                return false;
        }
    }
    return true;
}

// Reads the archive anew from the start, so type, size and limits are tested again here instead of
// relying on the first pass.
bool writeEntries(const QString &archivePath, const QString &destination, const ArchiveLimits &limits)
{
    ArchivePtr a = openArchive(archivePath);
    if (!a)
        return false;
    const QDir root(destination);
    qint64 total = 0;
    struct archive_entry *entry = nullptr;
    for (;;) {
        const int status = archive_read_next_header(a.get(), &entry);
        // The only way to succeed is to reach the end of the archive; every other exit is a
        // failure.
        if (status == ARCHIVE_EOF)
            return true;
        if (status != ARCHIVE_OK || pastWindow(a.get(), limits))
            return false;
        const ArchiveNode::Type type = ArchiveSafety::entryType(entry);
        // The names were validated: the joined path stays below the destination.
        const QString relative = components(entryPath(entry), type == ArchiveNode::Folder).join(QLatin1Char('/'));
        const QString target = root.filePath(relative);
        if (type == ArchiveNode::Folder) {
            if (!root.mkpath(relative))
                return false;
            continue;
        }
        if (type != ArchiveNode::File)
            return false;
        // An archive may hold "bin/tool" without an entry for "bin", so the parent folder is made
        // when needed.
        if (!QFileInfo(target).absoluteDir().exists() && !root.mkpath(QFileInfo(relative).path()))
            return false;
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        const qint64 declared = archive_entry_size(entry);
        qint64 written = 0;
        char buffer[65536];
        for (;;) {
            const la_ssize_t got = archive_read_data(a.get(), buffer, sizeof buffer);
            if (got < 0)
                return false;
            if (got == 0)
                break;
            written += got;
            total += got;
            // Tested before the block is written, so an entry declared as 100 bytes that yields
            // 150 stops without the excess reaching the disk. Too little data is not noticed here
            // but by the size check in verifyExtractedTree.
            if (written > declared || total > limits.maxExtractedBytes || pastWindow(a.get(), limits))
                return false;
            if (file.write(buffer, got) != got)
                return false;
        }
        // QFile buffers writes, so a full disk may show only on flush or close; both are checked.
        if (!file.flush())
            return false;
        file.close();
        if (file.error() != QFileDevice::NoError)
            return false;
    }
}

} // namespace

ArchiveLimits ArchiveLimits::configured()
{
    ArchiveLimits limits;
    limits.maxExtractedBytes = Endpoints::count(Endpoints::ArchiveMaxBytes).value_or(limits.maxExtractedBytes);
    // Caps a large setting instead of letting it wrap: 5000000000 becomes 1073741824. The cap also
    // leaves room for the header counter, which runs one past the limit.
    const auto clampInt = [](qint64 value) { return int(qMin<qint64>(value, 1 << 30)); };
    limits.maxArchiveEntries =
        clampInt(Endpoints::count(Endpoints::ArchiveMaxEntries).value_or(limits.maxArchiveEntries));
    limits.maxArchiveDepth = clampInt(Endpoints::count(Endpoints::ArchiveMaxDepth).value_or(limits.maxArchiveDepth));
    return limits;
}

ArchiveNode *ArchiveNode::child(const QString &childName)
{
    // The match is exact, including case. The pointer leads into children and should not be kept
    // while that list is being changed.
    for (ArchiveNode &node : children)
        if (node.name == childName)
            return &node;
    return nullptr;
}

QString toolExecutableName(const QString &toolName)
{
#if defined(Q_OS_WIN)
    return toolName + QStringLiteral(".exe");
#else
    return toolName;
#endif
}

// Builds the tree from the headers without unpacking file data. On failure root holds what was
// read so far. Both output pointers may be null; unsafeEntry separates entries that involve links
// from other failures, and unpackArchive uses it only to choose the warning.
bool readArchiveTree(const QString &path, const ArchiveLimits &limits, ArchiveNode &root, QString *reason,
                     bool *unsafeEntry)
{
    if (unsafeEntry)
        *unsafeEntry = false;
    const auto fail = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    const auto unsafe = [&fail, unsafeEntry](const QString &why) {
        if (unsafeEntry)
            *unsafeEntry = true;
        return fail(why);
    };
    root = ArchiveNode();
    ArchivePtr a = openArchive(path);
    if (!a)
        return fail(QStringLiteral("cannot open"));
    int headers = 0;
    struct archive_entry *entry = nullptr;
    for (;;) {
        const int status = archive_read_next_header(a.get(), &entry);
        if (status == ARCHIVE_EOF)
            break;
        if (status != ARCHIVE_OK)
            return fail(QString::fromUtf8(archive_error_string(a.get())));
        // Every header counts, even a folder named again. Folders that are only implied are
        // counted later by validateArchiveTree: a lone "a/b/c" is one header but three entries.
        if (pastWindow(a.get(), limits) || ++headers > limits.maxArchiveEntries)
            return fail(QStringLiteral("too large"));
        if (archive_entry_is_encrypted(entry))
            return fail(QStringLiteral("encrypted entry"));
        const ArchiveNode::Type type = ArchiveSafety::entryType(entry);
        const QStringList parts = components(entryPath(entry), type == ArchiveNode::Folder);
        ArchiveNode *folder = &root;
        // Walks all parts but the last, adding folders that are missing: for "a/b/c.txt" it ends
        // in b, and c.txt is handled below.
        for (int i = 0; i + 1 < parts.size(); ++i) {
            ArchiveNode *next = folder->child(parts[i]);
            if (!next) {
                // The type stays at the default of ArchiveNode, which has to be Folder for later
                // entries to pass through this node.
                ArchiveNode implicit;
                implicit.name = parts[i];
                folder->children.push_back(implicit);
                next = &folder->children.back();
            } else if (next->type == ArchiveNode::Link) {
                // Written through the link, the file would land wherever it points.
                return unsafe(QStringLiteral("path through a link: ") + parts.join(QLatin1Char('/')));
            } else if (next->type != ArchiveNode::Folder) {
                return fail(QStringLiteral("path through a file: ") + parts.join(QLatin1Char('/')));
            }
            folder = next;
        }
        if (ArchiveNode *existing = folder->child(parts.last())) {
            // A folder named again (explicitly after implicitly) is the same folder;
            // anything else given twice would overwrite what was checked.
            if (existing->type == ArchiveNode::Folder && type == ArchiveNode::Folder)
                continue;
            if (existing->type == ArchiveNode::Link || type == ArchiveNode::Link)
                return unsafe(QStringLiteral("link over another entry: ") + parts.join(QLatin1Char('/')));
            return fail(QStringLiteral("path given twice: ") + parts.join(QLatin1Char('/')));
        }
        ArchiveNode node;
        node.name = parts.last();
        node.type = type;
        // Only files carry a size, so folders and links do not draw on the byte budget.
        node.size = type == ArchiveNode::File ? archive_entry_size(entry) : 0;
        folder->children.push_back(node);
    }
    return true;
}

// The byte and entry budgets are passed by reference and shared by the whole tree, while depth is
// counted per branch. With depth 2, "a/b/c.txt" passes, as b is reached at 0; a folder inside b is
// refused, even an empty one.
bool validateArchiveTree(const ArchiveNode &folder, qint64 &remainingBytes, int &remainingEntries, int depth)
{
    if (depth < 0)
        return false;
    for (const ArchiveNode &entry : folder.children) {
        if (--remainingEntries < 0)
            return false;
        if (ArchiveSafety::isUnsafeName(entry.name))
            return false;
        switch (entry.type) {
        case ArchiveNode::Link:
        case ArchiveNode::Other:
            return false;
        case ArchiveNode::File:
            // A negative size would enlarge the remaining budget when subtracted.
            if (entry.size < 0)
                return false;
            remainingBytes -= entry.size;
            if (remainingBytes < 0)
                return false;
            break;
        case ArchiveNode::Folder:
            if (!validateArchiveTree(entry, remainingBytes, remainingEntries, depth - 1))
                return false;
            break;
        }
    }
    return true;
}

bool unpackArchive(const QString &archivePath, const QString &destination, const ArchiveLimits &limits)
{
    const bool zip = archivePath.endsWith(QLatin1String(".zip"));
    const bool tar = archivePath.endsWith(QLatin1String(".tar.gz")) || archivePath.endsWith(QLatin1String(".tgz"));
    if (!zip && !tar) {
        qWarning() << "Unsupported archive format:" << archivePath;
        return false;
    }
    ArchiveNode root;
    QString reason;
    bool unsafe = false;
    // Listing and validation both finish before the destination is touched, so an archive refused
    // here leaves nothing on disk.
    if (!readArchiveTree(archivePath, limits, root, &reason, &unsafe)) {
        if (unsafe)
            qWarning() << "Unsafe entry in archive:" << archivePath << reason;
        else
            qWarning() << (zip ? "Cannot open zip archive:" : "Cannot open tar archive:") << archivePath << reason;
        return false;
    }
    // Copies, because validation counts them down; writeEntries needs the full limits again.
    qint64 bytes = limits.maxExtractedBytes;
    int entries = limits.maxArchiveEntries;
    if (!validateArchiveTree(root, bytes, entries, limits.maxArchiveDepth)) {
        qWarning() << "Unsafe entry in archive:" << archivePath;
        return false;
    }
    // The order matters: the folder must exist before writing, and the comparison makes sense only
    // after a complete write.
    if (!QDir().mkpath(destination) || !writeEntries(archivePath, destination, limits)
        || !verifyExtractedTree(root, destination)) {
        qWarning() << (zip ? "Cannot extract zip archive:" : "Cannot extract tar archive:") << archivePath;
        return false;
    }
    return true;
}

QString extractArchive(const QString &archivePath, const QString &destination, const QString &toolName,
                       const ArchiveLimits &limits)
{
    if (!unpackArchive(archivePath, destination, limits))
        return QString();

    const QString executable = toolExecutableName(toolName);
    const QDir top(destination);
    // The name is matched without regard to case.
    const auto findIn = [&executable](const QDir &dir) {
        // The path returned keeps the spelling found on disk, not that of toolName.
        for (const QString &name : dir.entryList(QDir::Files))
            if (name.compare(executable, Qt::CaseInsensitive) == 0)
                return dir.absoluteFilePath(name);
        return QString();
    };
    QString path = findIn(top);
    if (path.isEmpty()) {
        // Looks one level down only: "tool-1.0/tool" is found, "tool-1.0/bin/tool" is not.
        for (const QString &sub : top.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QDir folder(top.filePath(sub));
            const QString inside = findIn(folder);
            if (inside.isEmpty())
                continue;
            const QString moved = top.absoluteFilePath(QFileInfo(inside).fileName());
            if (!QFile::rename(inside, moved))
                break;
            // The licence follows the binary to the top folder. The result of the copy is not
            // checked, so a failed copy does not fail the extraction, and QFile::copy leaves an
            // existing file as it is.
            if (folder.exists(QStringLiteral("LICENSE")))
                QFile::copy(folder.filePath(QStringLiteral("LICENSE")), top.filePath(QStringLiteral("LICENSE")));
            path = moved;
            break;
        }
    }
    if (path.isEmpty()) {
        qWarning() << "Tool binary not found after extraction:" << executable;
        return QString();
    }
    // Archives made on Windows carry no execute bit.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ReadOwner);
    return path;
}

// Gives the digest as 64 lower-case hex digits. An empty string means the file could not be read,
// so callers must not take it for a digest.
QString fileSha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Reads from the open file in pieces, so a large archive is not loaded into memory at once.
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

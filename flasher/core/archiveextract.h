#pragma once

#include "common/core/archivesafety.h"

#include <QString>

#include <vector>

// Limits of an archive as a whole: what a downloaded tool or firmware archive may
// unpack to before anything is written.
struct ArchiveLimits
{
    qint64 maxExtractedBytes = 1073741824; // sum of the file sizes
    int maxArchiveEntries = 10000;         // files and folders, implicit folders included
    int maxArchiveDepth = 16;              // folder levels below the root

    // The decompressed stream may hold this much in all: the files plus a header
    // block per entry and some slack. Reading past it fails (a compression bomb).
    qint64 streamWindow() const { return maxExtractedBytes + qint64(maxArchiveEntries) * 2048 + 65536; }

    // The limits the program uses: the defaults above, or their environment overrides.
    static ArchiveLimits configured();
};

// One entry of an archive's tree, built from the entry paths as stored: a folder
// that only appears inside a path is an entry too; nothing is cleaned.
struct ArchiveNode
{
    using Type = ArchiveSafety::EntryType;
    static constexpr Type Folder = Type::Folder;
    static constexpr Type File = Type::File;
    static constexpr Type Link = Type::Link;
    static constexpr Type Other = Type::Other;
    QString name;
    Type type = Folder;
    qint64 size = 0;
    std::vector<ArchiveNode> children;

    ArchiveNode *child(const QString &childName);
};

// Reads the headers of a ".zip", ".tar.gz" or ".tgz" archive (suffix compared with
// case) into a tree. False, with the reason, when it cannot be read whole, when an
// entry is encrypted, when a path is given twice or passes through a file, or when
// the decompressed stream runs past the limits' window. A path through a link, or
// a link given with the name of another entry, is an unsafe entry: *unsafeEntry
// tells it from an archive that cannot be read.
bool readArchiveTree(const QString &path, const ArchiveLimits &limits, ArchiveNode &root, QString *reason,
                     bool *unsafeEntry = nullptr);

// Depth first over the whole tree, the counters shared by the walk: refuses empty,
// ".", ".." names and names holding "/", "\" or ":", links of any kind, special
// files, more entries, bytes or levels than allowed.
bool validateArchiveTree(const ArchiveNode &folder, qint64 &remainingBytes, int &remainingEntries, int depth);

// Unpacks an archive into destination after its whole tree passed validation, each
// file checked against its size in the archive. False, with the reason in the
// warning log, when it cannot be read, holds an unsafe entry or cannot be written.
bool unpackArchive(const QString &archivePath, const QString &destination,
                   const ArchiveLimits &limits = ArchiveLimits::configured());

// Unpacks a tool archive as unpackArchive does. Returns the absolute path of the
// tool's executable (moved to the top when it lies one folder down), or an empty
// text with the reason in the warning log.
QString extractArchive(const QString &archivePath, const QString &destination, const QString &toolName,
                       const ArchiveLimits &limits = ArchiveLimits::configured());

// The executable's file name of a tool on this system ("esptool.exe" on Windows).
QString toolExecutableName(const QString &toolName);

// Lower-case hex SHA-256 of a whole file; empty when it cannot be opened or read.
QString fileSha256(const QString &path);

#pragma once

// Zip fixtures for the backup tests, made with Python's zipfile
// (/usr/bin/python3) from a JSON description, then patched where a test needs
// a damaged, lying or encrypted entry.
//
// Each entry: {"name": ..., "text": ... | "b64": ... | "zeros": n | "random": n,
//              "deflate": bool, "zip64": bool, "mode": unix mode (0o120777 makes a link),
//              "patch": {"size": declared size, "crc": n, "flags": bits to set,
//                        "corrupt": true, "central_size": declared size in the
//                        central directory only}}
// Options: {"target_size": n, "pad": index} grows the stored entry at index
// until the archive is exactly n bytes.

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryFile>

namespace ZipFixture {

inline const char *script()
{
    return R"PY(
import base64, json, os, struct, sys, zipfile

spec = json.load(open(sys.argv[1]))
out = sys.argv[2]
entries = spec["entries"]
options = spec.get("options", {})

def payload(e, extra=0):
    if "b64" in e:
        data = base64.b64decode(e["b64"])
    elif "zeros" in e:
        data = bytes(e["zeros"])
    elif "random" in e:
        data = os.urandom(e["random"])
    else:
        data = e.get("text", "").encode("utf-8")
    return data + b"x" * extra

def build(extra):
    with zipfile.ZipFile(out, "w") as z:
        for i, e in enumerate(entries):
            info = zipfile.ZipInfo(e["name"], date_time=(2024, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED if e.get("deflate") else zipfile.ZIP_STORED
            if "mode" in e:
                info.create_system = 3
                info.external_attr = e["mode"] << 16
            elif e["name"].endswith("/"):
                info.external_attr = (0o40755 << 16) | 0x10
            else:
                info.external_attr = 0o100644 << 16
            data = payload(e, extra if i == options.get("pad") else 0)
            if e.get("zip64"):
                with z.open(info, "w", force_zip64=True) as f:
                    f.write(data)
            else:
                z.writestr(info, data)

build(0)
if "target_size" in options:
    build(options["target_size"] - os.path.getsize(out))

buf = bytearray(open(out, "rb").read())
eocd = buf.rfind(b"PK\x05\x06")
count = struct.unpack_from("<H", buf, eocd + 10)[0]
pos = struct.unpack_from("<I", buf, eocd + 16)[0]
for i in range(count):
    n, m, k = struct.unpack_from("<HHH", buf, pos + 28)
    local = struct.unpack_from("<I", buf, pos + 42)[0]
    patch = entries[i].get("patch") if i < len(entries) else None
    if patch:
        if "size" in patch:
            struct.pack_into("<I", buf, pos + 24, patch["size"])
            struct.pack_into("<I", buf, local + 22, patch["size"])
        if "central_size" in patch:
            struct.pack_into("<I", buf, pos + 24, patch["central_size"])
        if "crc" in patch:
            struct.pack_into("<I", buf, pos + 16, patch["crc"])
            struct.pack_into("<I", buf, local + 14, patch["crc"])
        if "flags" in patch:
            f = struct.unpack_from("<H", buf, pos + 8)[0] | patch["flags"]
            struct.pack_into("<H", buf, pos + 8, f)
            struct.pack_into("<H", buf, local + 6, f)
        if patch.get("corrupt"):
            ln, lm = struct.unpack_from("<HH", buf, local + 26)
            start = local + 30 + ln + lm
            for j in range(start + 2, start + 12):
                buf[j] ^= 0x5A
    pos += 46 + n + m + k
open(out, "wb").write(buf)
)PY";
}

// Writes the archive to path; returns an empty text or what went wrong.
inline QString make(const QString &path, const QJsonArray &entries,
                    const QJsonObject &options = QJsonObject())
{
    QTemporaryFile specFile;
    if (!specFile.open())
        return QStringLiteral("no temporary file");
    QJsonObject spec;
    spec.insert(QStringLiteral("entries"), entries);
    spec.insert(QStringLiteral("options"), options);
    specFile.write(QJsonDocument(spec).toJson());
    specFile.flush();
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromUtf8(script()), specFile.fileName(), path});
    if (!python.waitForStarted(10000))
        return QStringLiteral("/usr/bin/python3 cannot be started: ") + python.errorString();
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return QStringLiteral("zip fixture failed: ")
               + QString::fromLocal8Bit(python.readAllStandardError());
    return QString();
}

inline QJsonObject file(const QString &name, const QString &text)
{
    return QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("text"), text}};
}

} // namespace ZipFixture

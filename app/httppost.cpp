/*
 * Sends one POST over a plain or TLS socket and reads the answer with an incremental state
 * machine. Socket signals append to m_buffer and call parse(), which moves m_stage from the status
 * line through the headers to one of three body framings: declared length, chunks, or end of
 * connection. Each outcome passes through fail() or succeed() into finish(), which releases the
 * socket before it emits finished(). Handlers may call abort() from within a signal, so the code
 * checks m_finished again after emitting. start() resets nothing, so an object serves a single
 * post.
 */
#include "app/httppost.h"

#include "model/textutils.h"

#include <QSslSocket>
#include <QTcpSocket>

namespace {

// Bounds of what is read before the body: a server cannot make the program hold
// an endless header.
constexpr int MaxLineBytes = 8192;
// Counted over the whole exchange, interim answers and trailers included, as m_headerBytes is not
// reset between them.
constexpr qint64 MaxHeaderBytes = 65536;
// A chunk size beyond this is no answer of a web API (and stays far from overflow).
constexpr qint64 MaxChunkSize = 0xfffffffffffffff;

// The size of a chunk line without its extension: hex digits only (no sign, no
// "0x"), any number of leading zeros; -1 when it is not one or is too large.
qint64 chunkSize(const QByteArray &digits)
{
    if (digits.isEmpty())
        return -1;
    qint64 size = 0;
    for (char c : digits) {
        const int digit = hexDigitValue(c);
        // Tested before multiplying, so size cannot overflow. For "1a" the steps are 1, then 1 *
        // 16 + 10 = 26.
        if (digit < 0 || size > (MaxChunkSize - digit) / 16)
            return -1;
        size = size * 16 + digit;
    }
    return size;
}

QString badAnswerText()
{
    return HttpPost::tr("The server's answer is not an HTTP answer that can be read.");
}

} // namespace

HttpPost::HttpPost(QObject *parent)
    : QObject(parent)
{
}

HttpPost::~HttpPost()
{
    // Overwrites a request that was never sent; no finished() is emitted from here.
    m_request.fill('\0');
    releaseSocket();
}

QString HttpPost::closedEarlyText()
{
    return tr("The connection closed before the whole answer arrived.");
}

void HttpPost::start(const QUrl &url, const QByteArray &contentType, const QByteArray &body,
                     const std::optional<QSslConfiguration> &tls)
{
    m_url = url;
    const bool https = url.scheme() == QLatin1String("https");
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    // A request line needs a path: an address with only the query "a=1" gives "/?a=1".
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    // Only an IPv6 literal holds colons here; the brackets keep them apart from the port.
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port() != -1)
        host += ':' + QByteArray::number(url.port());
    // "Connection: close" makes the server end the connection after its answer, which a body
    // without declared length relies on.
    m_request = "POST " + target + " HTTP/1.1\r\nHost: " + host + "\r\nContent-Type: " + contentType
                + "\r\nContent-Length: " + QByteArray::number(body.size())
                + "\r\nConnection: close\r\n\r\n" + body;

    if (https) {
        auto *socket = new QSslSocket(this);
        m_tls = socket;
        m_socket = socket;
        socket->setSslConfiguration(tls ? *tls : QSslConfiguration::defaultConfiguration());
        connect(socket, &QSslSocket::sslErrors, this, [this](const QList<QSslError> &errors) {
            if (!m_finished)
                emit sslErrors(errors);
        });
        // With TLS the request waits for the handshake, not for the bare connection. A handler of
        // encrypted() may inspect the certificate and abort; the socket is then gone, and
        // onConnected() would use a null pointer.
        connect(socket, &QSslSocket::encrypted, this, [this] {
            if (m_finished)
                return;
            emit encrypted();
            if (!m_finished)
                onConnected();
        });
    } else {
        m_socket = new QTcpSocket(this);
        connect(m_socket, &QTcpSocket::connected, this, &HttpPost::onConnected);
    }
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpPost::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &HttpPost::onDisconnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &HttpPost::onSocketError);
    connect(m_socket, &QTcpSocket::bytesWritten, this, [this] {
        if (!m_finished)
            emit moved();
    });
    // The plain name without brackets or port; the ports fall back to 443 and 80.
    const QString name = url.host();
    if (m_tls)
        m_tls->connectToHostEncrypted(name, quint16(url.port(443)));
    else
        m_socket->connectToHost(name, quint16(url.port(80)));
}

void HttpPost::ignoreSslErrors(const QList<QSslError> &errors)
{
    if (m_tls)
        m_tls->ignoreSslErrors(errors);
}

QSslCertificate HttpPost::peerCertificate() const
{
    // Empty once the post has finished, because the socket is released before finished() is
    // emitted; read it in a handler of encrypted() or sslErrors().
    return m_tls && m_socket ? m_tls->peerCertificate() : QSslCertificate();
}

void HttpPost::abort()
{
    if (!m_finished)
        fail(Aborted, tr("Operation canceled"));
}

void HttpPost::onConnected()
{
    m_socket->write(m_request);
    // The request may hold passwords; drop our copy once it is handed over.
    m_request.fill('\0');
    m_request.clear();
}

void HttpPost::onReadyRead()
{
    if (m_finished || !m_socket)
        return;
    m_buffer += m_socket->readAll();
    emit moved();
    if (!m_finished)
        parse();
}

void HttpPost::onDisconnected()
{
    if (m_finished || !m_socket)
        return;
    // Bytes may still wait in the socket when it closes, so they are parsed before the answer is
    // judged. With a declared length of 100 and only 60 bytes arrived, the stage is still
    // LengthBody and the post fails.
    m_buffer += m_socket->readAll();
    if (!parse())
        return;
    // The end of the connection ends only an answer framed by it.
    if (m_stage == UntilClose)
        succeed();
    else
        fail(ClosedEarly, closedEarlyText());
}

void HttpPost::onSocketError()
{
    if (m_finished || !m_socket)
        return;
    // The server closing is judged by what had arrived by then.
    if (m_socket->error() == QAbstractSocket::RemoteHostClosedError) {
        // This call settles the post in every case, so the socket's own disconnected signal finds
        // nothing left to do.
        onDisconnected();
        return;
    }
    fail(ConnectionError, m_socket->errorString());
}

// False means either that the line is still incomplete or that the post has failed; parse() tells
// them apart by returning !m_finished.
bool HttpPost::takeLine(QByteArray *line)
{
    const int end = m_buffer.indexOf('\n');
    if (end < 0) {
        // Limits a line whose end has not come; the test below covers one that arrived together
        // with its end.
        if (m_buffer.size() > MaxLineBytes)
            fail(BadAnswer, badAnswerText());
        return false;
    }
    if (end > MaxLineBytes) {
        fail(BadAnswer, badAnswerText());
        return false;
    }
    *line = m_buffer.left(end);
    m_buffer.remove(0, end + 1);
    // A lone line feed is accepted as a line end too.
    if (line->endsWith('\r'))
        line->chop(1);
    return true;
}

bool HttpPost::takeHeaderLine(QByteArray *line)
{
    if (!takeLine(line))
        return false;
    // The 2 stands for the line end, so that empty lines count as well.
    m_headerBytes += line->size() + 2;
    if (m_headerBytes > MaxHeaderBytes) {
        fail(BadAnswer, badAnswerText());
        return false;
    }
    return true;
}

// Returns true when more bytes are needed and false once the post is finished. Each stage consumes
// what it can and leaves an incomplete line in m_buffer for the next read.
bool HttpPost::parse()
{
    while (!m_finished) {
        QByteArray line;
        switch (m_stage) {
        case StatusLine: {
            if (!takeHeaderLine(&line))
                return !m_finished;
            // "HTTP/1.x 200 Reason"
            const QList<QByteArray> parts = line.split(' ');
            bool ok = false;
            // value() gives an empty array when the part is missing, so a line without a code is
            // refused and not read out of range.
            const int code = parts.value(1).size() == 3 ? parts.value(1).toInt(&ok) : 0;
            if (!line.startsWith("HTTP/1.") || !ok || code < 100) {
                fail(BadAnswer, badAnswerText());
                return false;
            }
            m_status = code;
            // Skips the version, two spaces and three digits: for "HTTP/1.1 200 OK" that is 8 + 5
            // = 13, leaving "OK".
            m_reason = QString::fromLatin1(line.mid(parts.at(0).size() + 5)).trimmed();
            // Reset here so that headers of an interim answer do not shape the real one.
            m_chunked = false;
            m_length = -1;
            m_stage = Headers;
            break;
        }
        case Headers: {
            if (!takeHeaderLine(&line))
                return !m_finished;
            if (line.isEmpty()) {
                if (!headersDone())
                    return false;
                break;
            }
            const int colon = line.indexOf(':');
            if (colon <= 0) {
                fail(BadAnswer, badAnswerText());
                return false;
            }
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "transfer-encoding") {
                // Chunked when it is the last coding applied.
                m_chunked = value.toLower().split(',').constLast().trimmed() == "chunked";
            } else if (name == "content-length") {
                // Digits are checked by hand because toLongLong() also takes a sign. Up to 18
                // digits always fit in qint64. A repeated header is accepted only with the same
                // value, since differing lengths leave the end of the body unclear.
                bool ok = !value.isEmpty();
                for (char c : value)
                    ok = ok && c >= '0' && c <= '9';
                const qint64 length = ok && value.size() <= 18 ? value.toLongLong(&ok) : -1;
                if (!ok || length < 0 || (m_length >= 0 && m_length != length)) {
                    fail(BadAnswer, badAnswerText());
                    return false;
                }
                m_length = length;
            }
            break;
        }
        case LengthBody:
        case ChunkData: {
            if (m_buffer.isEmpty())
                return true;
            // With 100 bytes remaining and 60 buffered, 60 are taken and 40 stay due. Bytes beyond
            // the count are left for the next stage.
            const qint64 n = qMin<qint64>(m_remaining, m_buffer.size());
            m_body += m_buffer.left(int(n));
            m_buffer.remove(0, int(n));
            m_remaining -= n;
            emit bodyProgress(m_body.size(), m_stage == LengthBody ? m_length : -1);
            if (m_finished)
                return false;
            if (m_remaining == 0) {
                if (m_stage == LengthBody)
                    succeed();
                else
                    m_stage = ChunkEnd;
            }
            break;
        }
        case ChunkSize: {
            if (!takeLine(&line))
                return !m_finished;
            // An extension after the semicolon is ignored: "1a;x=y" is read as "1a", 26 bytes.
            const QByteArray digits = line.left(line.indexOf(';') < 0 ? line.size() : line.indexOf(';')).trimmed();
            const qint64 size = chunkSize(digits);
            if (size < 0) {
                fail(BadAnswer, badAnswerText());
                return false;
            }
            m_remaining = size;
            // A chunk of size 0 ends the data, but the answer is complete only after the blank
            // line that closes the trailers.
            m_stage = size == 0 ? Trailers : ChunkData;
            break;
        }
        case ChunkEnd:
            if (!takeLine(&line))
                return !m_finished;
            // Chunk data is followed by a bare line end; anything else means the sizes and the
            // data no longer match.
            if (!line.isEmpty()) {
                fail(BadAnswer, badAnswerText());
                return false;
            }
            m_stage = ChunkSize;
            break;
        case Trailers:
            if (!takeHeaderLine(&line))
                return !m_finished;
            if (line.isEmpty())
                succeed();
            break;
        case UntilClose:
            // No byte count can end this stage; onDisconnected() does.
            if (m_buffer.isEmpty())
                return true;
            m_body += m_buffer;
            m_buffer.clear();
            emit bodyProgress(m_body.size(), -1);
            if (m_finished)
                return false;
            break;
        case Done:
            return false;
        }
    }
    return false;
}

// Picks the body framing. Returns true to go on parsing and false when the post has finished. A
// redirect is not followed but read like a success, so callers must look at status().
bool HttpPost::headersDone()
{
    if (m_status < 200 && m_status != 101) {
        // An interim answer: the real one follows.
        m_stage = StatusLine;
        return true;
    }
    // A switch of protocol was never requested, so nothing here could read what follows.
    if (m_status == 101) {
        fail(BadAnswer, badAnswerText());
        return false;
    }
    if (m_status >= 400) {
        fail(StatusError, tr("Error transferring %1 - server replied: %2")
                              .arg(m_url.toString(QUrl::RemoveUserInfo), m_reason));
        return false;
    }
    emit bodyProgress(0, m_chunked ? -1 : m_length);
    if (m_finished)
        return false;
    // These have no body to wait for. Entering LengthBody with nothing remaining would wait for
    // bytes and end as closed early.
    if (m_status == 204 || m_status == 304 || (!m_chunked && m_length == 0)) {
        succeed();
        return false;
    }
    // Chunked framing takes precedence over a declared length.
    if (m_chunked) {
        m_stage = ChunkSize;
    } else if (m_length > 0) {
        m_stage = LengthBody;
        m_remaining = m_length;
    } else {
        m_stage = UntilClose;
    }
    return true;
}

void HttpPost::fail(Error error, const QString &text)
{
    m_error = error;
    m_errorString = text;
    // A partly received body is dropped, so body() is empty after a failure.
    m_body.clear();
    finish();
}

void HttpPost::succeed()
{
    m_stage = Done;
    finish();
}

void HttpPost::finish()
{
    // Set first, so that handlers triggered during the cleanup return at once.
    m_finished = true;
    m_buffer.clear();
    m_request.fill('\0');
    m_request.clear();
    releaseSocket();
    // Callers up the stack, such as parse(), still read m_finished after this, so a handler must
    // use deleteLater() and not delete the object directly.
    emit finished();
}

void HttpPost::releaseSocket()
{
    if (!m_socket)
        return;
    QTcpSocket *socket = m_socket;
    m_socket = nullptr;
    m_tls = nullptr;
    // Comes before abort(), whose disconnected signal would otherwise reach onDisconnected().
    socket->disconnect(this);
    socket->abort();
    // Deferred: this may run from one of the socket's own signals.
    socket->deleteLater();
}

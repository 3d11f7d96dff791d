/*
 * Sends GET requests through one network manager; a request that was sent settles in its finished
 * handler, which works out the outcome and calls back. The handlers of a request share one state
 * object: the size checks, the timer, a refused redirect, a failed write and cancel() record their
 * cause there and then abort the reply. The finished handler turns that cause, or else the
 * network's own error, into the last error text. JSON gathers in memory and is parsed at the end,
 * while a download streams to a temporary file that is committed at the end.
 */
#include "flasher/core/httpclient.h"

#include "common/core/replyerrortext.h"
#include "model/endpoints.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>

#include <limits>
#include <memory>

namespace {

// The configured count may exceed an int, so it is capped: 3000000000 becomes 2147483647 instead
// of wrapping to a negative time.
int configuredMs(const Endpoint &entry, int fallback)
{
    return int(qMin<qint64>(Endpoints::count(entry).value_or(fallback), std::numeric_limits<int>::max()));
}

QString tooLargeText()
{
    return QCoreApplication::translate("HttpClient", "The answer is larger than expected");
}

// What Qt holds of an answer before it waits for us, and what one read takes: an
// answer past its limit is judged while it arrives, never after the backlog.
constexpr qint64 kReadPiece = 1048576;

// TooLarge and SinkFailed stop the loop at once, with the rest of the reply unread; the caller has
// to end the request.
enum class Drained { All, TooLarge, SinkFailed };

// Reads what the reply holds in pieces of at most kReadPiece and hands each to
// sink. With a limit above 0 a piece never goes past it: the first byte beyond
// is read (to tell it is there) but not handed over.
template<typename Sink>
Drained drainReply(QNetworkReply *reply, qint64 limit, qint64 &taken, Sink sink)
{
    while (reply->bytesAvailable() > 0) {
        // The extra byte tells a body of exactly the limit from a longer one. With limit 100 and
        // 100 taken, one byte is asked for: if it comes, 101 > 100 gives TooLarge; if none is
        // there, the body fits.
        const qint64 want = limit > 0 ? qMin(kReadPiece, limit - taken + 1) : kReadPiece;
        const QByteArray piece = reply->read(want);
        if (piece.isEmpty())
            break;
        if (limit > 0 && taken + piece.size() > limit)
            return Drained::TooLarge;
        if (!sink(piece))
            return Drained::SinkFailed;
        // Counted only after the sink took the piece. The caller keeps the count between calls, so
        // the limit covers the whole body and not one batch.
        taken += piece.size();
    }
    return Drained::All;
}

} // namespace

// What one request carries between its handlers; the handlers hold it, so it goes
// when the reply (and with it their connections) is deleted.
struct HttpRequestState
{
    // Why this client aborted the request. Set before abort(), because the finished handler can
    // run inside that call and reads it.
    int reason = HttpClient::NotAborted;
    // Set once the finished handler has started; the other handlers then leave the request alone.
    bool done = false;
    QString ownError; // a failure of ours (the file), kept over the network's text
    QByteArray buffer;
    qint64 taken = 0; // bytes of the body kept so far
    // Stays null for a JSON request, which uses buffer instead.
    std::unique_ptr<QSaveFile> file;
};

HttpClient::HttpClient(QObject *parent)
    : QObject(parent)
    , m_networkManager(new QNetworkAccessManager(this))
    , m_requestTimeoutMs(configuredMs(Endpoints::FlasherJsonTimeout, 30000))
    , m_maxJsonBytes(Endpoints::count(Endpoints::FlasherMaxJsonBytes).value_or(1048576))
    , m_jsonTransferTimeoutMs(configuredMs(Endpoints::FlasherJsonTransferTimeout, 15000))
    , m_downloadTransferTimeoutMs(configuredMs(Endpoints::FlasherDownloadTransferTimeout, 60000))
{
}

HttpClient::~HttpClient()
{
    // A pending request's handlers must not run into a half-destroyed client.
    const auto replies = m_networkManager->findChildren<QNetworkReply *>();
    // Aborting emits finished, so the connections to this client are cut first; otherwise
    // callbacks would run during destruction. The replies are children of the manager, which also
    // finds those no longer current.
    for (QNetworkReply *reply : replies) {
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
    }
}

QString HttpClient::failureText(const QString &fallback) const
{
    return failureTextFor(m_abortReason, fallback);
}

QString HttpClient::failureTextFor(int reason, const QString &fallback) const
{
    switch (reason) {
    case AbortTimedOut:
        // Three significant digits of seconds: 30000 ms reads as "30", 1500 ms as "1.5".
        return QCoreApplication::translate("HttpClient", "Timed out: no complete answer within %1 s")
            .arg(QString::number(m_requestTimeoutMs / 1000.0, 'g', 3));
    case AbortTooLarge:
        return tooLargeText();
    case AbortCancelled:
        return QCoreApplication::translate("HttpClient", "Cancelled");
    default:
        return fallback;
    }
}

QNetworkReply *HttpClient::start(const QUrl &url, const QByteArray &accept, int transferTimeoutMs,
                                 Redirects redirects)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("HavrelInstaller"));
    // With the user-verified policy Qt holds a redirect until redirectAllowed is emitted, so the
    // caller must connect to redirected. The other policy follows redirects by itself but refuses
    // a step from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, redirects == Redirects::SameHostHttps
                                                                       ? QNetworkRequest::UserVerifiedRedirectPolicy
                                                                       : QNetworkRequest::NoLessSafeRedirectPolicy);
    if (!accept.isEmpty())
        request.setRawHeader("Accept", accept);
    // Limits the time without any progress, not the total time; a slow transfer that keeps moving
    // is not cut off.
    request.setTransferTimeout(transferTimeoutMs);
    m_currentReply = m_networkManager->get(request);
    // Once this buffer is full Qt stops taking data from the connection until some is read, which
    // bounds the memory a fast sender can fill.
    m_currentReply->setReadBufferSize(kReadPiece);
    return m_currentReply;
}

// Run first by both finished handlers, before the callback, so that a callback can start the next
// request without having its state cleared afterwards.
void HttpClient::finishState(QNetworkReply *reply, int reason)
{
    // Only the current reply clears these; a late finish of another one must not detach the
    // running request from cancel().
    if (m_currentReply == reply) {
        m_currentReply = nullptr;
        m_currentState.reset();
    }
    // Deletion waits for the event loop, so the handler can still read the error and the remaining
    // body from the reply.
    reply->deleteLater();
    // Becomes 0 when no HTTP answer arrived, as the attribute is then unset.
    m_lastHttpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_abortReason = reason;
    m_lastError.clear();
}

void HttpClient::getJson(const QUrl &url, JsonCallback callback, const QByteArray &accept)
{
    m_lastError.clear();
    m_lastHttpStatus = 0;
    m_abortReason = NotAborted;
    auto state = std::make_shared<HttpRequestState>();
    QNetworkReply *reply = start(url, accept, m_jsonTransferTimeoutMs);
    m_currentState = state;

    if (m_requestTimeoutMs > 0) {
        // A child of the reply, so it goes away with it. It limits the whole request, on top of
        // the transfer timeout, which a trickle of bytes would keep resetting.
        auto *timer = new QTimer(reply);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, [state, reply] {
            if (state->done)
                return;
            state->reason = AbortTimedOut;
            reply->abort();
        });
        timer->start(m_requestTimeoutMs);
    }

    connect(reply, &QIODevice::readyRead, this, [this, state, reply] {
        // After an abort the data still buffered no longer matters.
        if (state->done || state->reason != NotAborted)
            return;
        if (drainReply(reply, m_maxJsonBytes, state->taken, [&state](const QByteArray &piece) {
                state->buffer += piece;
                return true;
            }) == Drained::TooLarge) {
            state->reason = AbortTooLarge;
            reply->abort();
        }
    });

    connect(reply, &QNetworkReply::finished, this, [this, state, reply, callback = std::move(callback)] {
        if (state->done)
            return;
        state->done = true;
        finishState(reply, state->reason);
        // HTTP failures such as 404 land here too; their status stays readable through
        // lastHttpStatus().
        if (reply->error() != QNetworkReply::NoError) {
            m_lastError = failureTextFor(state->reason, replyErrorText(reply));
            qWarning().noquote() << "HTTP error:" << m_lastError;
            callback(false, QJsonDocument());
            return;
        }
        // Takes what arrived after the last readyRead; the shared count keeps the limit exact
        // across both places.
        if (drainReply(reply, m_maxJsonBytes, state->taken, [&state](const QByteArray &piece) {
                state->buffer += piece;
                return true;
            }) == Drained::TooLarge) {
            // The reply has already finished, so there is nothing to abort and the reason is set
            // directly, after finishState() stored NotAborted.
            m_abortReason = AbortTooLarge;
            m_lastError = tooLargeText();
            callback(false, QJsonDocument());
            return;
        }
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(state->buffer, &parseError);
        // An empty body is a parse error as well, so a successful answer without content reports
        // failure.
        if (parseError.error != QJsonParseError::NoError) {
            m_lastError = QStringLiteral("Invalid JSON answer: %1").arg(parseError.errorString());
            qWarning().noquote() << m_lastError;
            callback(false, QJsonDocument());
            return;
        }
        callback(true, document);
    });
}

void HttpClient::download(const QUrl &url, const QString &path, DownloadCallback callback, qint64 maxBytes,
                          Redirects redirects)
{
    m_lastError.clear();
    m_lastHttpStatus = 0;
    m_abortReason = NotAborted;

    // Opened before anything is sent: a folder that does not exist fails at once.
    auto state = std::make_shared<HttpRequestState>();
    // Writes go to a temporary file; path itself changes only at commit().
    state->file = std::make_unique<QSaveFile>(path);
    if (!state->file->open(QIODevice::WriteOnly)) {
        m_lastError = state->file->errorString();
        qWarning().noquote() << "Cannot open file for writing:" << path;
        m_currentReply = nullptr;
        m_currentState.reset();
        // Nothing was sent, so the callback runs here, before download() returns.
        callback(false);
        return;
    }

    QNetworkReply *reply = start(url, QByteArray(), m_downloadTransferTimeoutMs, redirects);
    m_currentState = state;

    if (redirects == Redirects::SameHostHttps) {
        // Judged on every hop against the first address.
        connect(reply, &QNetworkReply::redirected, this, [state, reply, url](const QUrl &target) {
            // The same address: scheme, host and port.
            if (target.scheme() == QLatin1String("https") && target.host().compare(url.host(), Qt::CaseInsensitive) == 0
                && target.port(443) == url.port(443)) {
                emit reply->redirectAllowed();
                return;
            }
            // Only scheme, host and port are shown. The text is set before abort(), since the
            // finished handler prefers it to the network's message about the abort.
            state->ownError = QCoreApplication::translate("HttpClient", "Redirect to another address refused: %1")
                                  .arg(target.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery
                                                               | QUrl::RemoveFragment));
            reply->abort();
        });
    }

    // The first cause wins: a request already cancelled or failed for its own reason keeps that
    // reason. The three size checks below share this.
    const auto abortTooLarge = [state, reply] {
        if (state->reason != NotAborted || !state->ownError.isEmpty())
            return;
        state->reason = AbortTooLarge;
        reply->abort();
    };

    connect(reply, &QIODevice::readyRead, this, [state, reply, maxBytes, abortTooLarge] {
        if (state->done || state->reason != NotAborted || !state->ownError.isEmpty())
            return;
        switch (drainReply(reply, maxBytes, state->taken, [&state](const QByteArray &piece) {
            // A short write counts as a failure, for example on a full disk.
            return state->file->write(piece) == piece.size();
        })) {
        case Drained::SinkFailed:
            state->ownError = state->file->errorString();
            reply->abort();
            break;
        case Drained::TooLarge: abortTooLarge(); break;
        case Drained::All: break;
        }
    });

    // What has arrived counts too, whether or not it was read yet.
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this, state, maxBytes, abortTooLarge](qint64 received, qint64 total) {
                emit downloadProgress(received, total);
                // The total is -1 while the length is unknown, so then only the received count can
                // exceed the cap.
                if (!state->done && maxBytes > 0 && (total > maxBytes || received > maxBytes))
                    abortTooLarge();
            });

    // Rejects by the announced length before the body is fetched: with a cap of 1000, a
    // Content-Length of 5000 aborts at the headers. Without that header the other checks decide.
    connect(reply, &QNetworkReply::metaDataChanged, this, [state, reply, maxBytes, abortTooLarge] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (!state->done && maxBytes > 0 && length.isValid() && length.toLongLong() > maxBytes)
            abortTooLarge();
    });

    connect(reply, &QNetworkReply::finished, this,
            [this, state, reply, path, maxBytes, callback = std::move(callback)] {
                if (state->done)
                    return;
                state->done = true;
                finishState(reply, state->reason);
                // The one way out for a failed download. The callback comes last, once the text is
                // set and the files are gone, so it may start a new request.
                const auto fail = [&](const QString &text, bool warn) {
                    m_lastError = text;
                    if (warn)
                        qWarning().noquote() << "Download error:" << m_lastError;
                    state->file->cancelWriting();
                    state->file.reset();
                    QFile::remove(path);
                    callback(false);
                };
                // Checked before the reply's error, because our abort() also leaves one there that
                // would hide the real cause.
                if (!state->ownError.isEmpty())
                    return fail(state->ownError, true);
                if (reply->error() != QNetworkReply::NoError)
                    return fail(failureTextFor(state->reason, replyErrorText(reply)), true);
                // The tail left in the reply must be written before the commit, or the file would
                // be cut short.
                switch (drainReply(reply, maxBytes, state->taken, [&state](const QByteArray &piece) {
                    return state->file->write(piece) == piece.size();
                })) {
                case Drained::SinkFailed: return fail(state->file->errorString(), true);
                case Drained::TooLarge: m_abortReason = AbortTooLarge; return fail(tooLargeText(), false);
                case Drained::All: break;
                }
                // The last write and the close are part of the download: the file is
                // only at path once both succeeded.
                if (!state->file->commit())
                    return fail(state->file->errorString(), true);
                state->file.reset();
                callback(true);
            });
}

void HttpClient::cancel()
{
    if (!m_currentReply)
        return;
    // A reason already recorded, such as a timeout, is kept. The callback is not called from here
    // but by the finished handler that the abort triggers.
    if (m_currentState->reason == NotAborted)
        m_currentState->reason = AbortCancelled;
    m_currentReply->abort();
}

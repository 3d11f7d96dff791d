#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
struct HttpRequestState;

// The flasher's web client: GET a JSON answer into memory, or stream a file to
// disk. One request at a time; each callback runs exactly once, on the GUI thread,
// however the request ends (it is only dropped when the client is destroyed).
class HttpClient : public QObject
{
    Q_OBJECT
public:
    using JsonCallback = std::function<void(bool ok, const QJsonDocument &document)>;
    using DownloadCallback = std::function<void(bool ok)>;

    enum AbortReason { NotAborted = 0, AbortCancelled = 1, AbortTimedOut = 2, AbortTooLarge = 3 };
    // Which redirects a download follows: any that stays secure, or only those to
    // https on the request's own host and port.
    enum class Redirects { StaySecure, SameHostHttps };

    explicit HttpClient(QObject *parent = nullptr);
    ~HttpClient() override;

    // accept, when not empty, goes out as the "Accept" header.
    void getJson(const QUrl &url, JsonCallback callback, const QByteArray &accept = QByteArray());
    // The body goes to a temporary file beside path, renamed onto path once the whole
    // body is written and closed. maxBytes 0 or less: no cap. On failure nothing is
    // left at path (an older file there is removed too).
    void download(const QUrl &url, const QString &path, DownloadCallback callback, qint64 maxBytes = 0,
                  Redirects redirects = Redirects::StaySecure);
    // Aborts the running request, whose callback then reports "Cancelled".
    void cancel();

    QString lastError() const { return m_lastError; }
    int lastHttpStatus() const { return m_lastHttpStatus; }
    int abortReason() const { return m_abortReason; }
    // The user text of the last failure by its abort reason, else fallback.
    QString failureText(const QString &fallback) const;

    int requestTimeoutMs() const { return m_requestTimeoutMs; }
    qint64 maxJsonBytes() const { return m_maxJsonBytes; }

signals:
    void downloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);

private:
    QNetworkReply *start(const QUrl &url, const QByteArray &accept, int transferTimeoutMs,
                         Redirects redirects = Redirects::StaySecure);
    QString failureTextFor(int reason, const QString &fallback) const;
    void finishState(QNetworkReply *reply, int reason);

    QNetworkAccessManager *m_networkManager = nullptr;
    QNetworkReply *m_currentReply = nullptr;
    std::shared_ptr<HttpRequestState> m_currentState;
    QString m_lastError;
    int m_lastHttpStatus = 0;
    int m_abortReason = NotAborted;
    int m_requestTimeoutMs = 30000;
    qint64 m_maxJsonBytes = 1048576;
    int m_jsonTransferTimeoutMs = 15000;
    int m_downloadTransferTimeoutMs = 60000;
};

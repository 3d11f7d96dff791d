#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QString>
#include <QUrl>

#include <optional>

class QSslSocket;
class QTcpSocket;

// One POST over HTTP/1.1 on a connection of its own, read to the end of its
// framing. An answer whose connection closes before its declared length or its
// last chunk has arrived is a failure, never a body: the network access
// manager of Qt 6.4 delivers such a cut answer as a whole one when the close
// is seen before the last bytes are handed over.
class HttpPost : public QObject
{
    Q_OBJECT

public:
    enum Error {
        NoError,
        ConnectionError, // could not connect, or the link failed (the socket's text)
        ClosedEarly,     // the connection closed before the whole answer arrived
        BadAnswer,       // not an HTTP answer, or one whose framing cannot be read
        StatusError,     // an HTTP error status (400 and above); the body is not read
        Aborted,
    };

    explicit HttpPost(QObject *parent = nullptr);
    ~HttpPost() override;

    // Connects and sends. For https the configuration given is used (the
    // default one when none is given). Ends with exactly one finished().
    void start(const QUrl &url, const QByteArray &contentType, const QByteArray &body,
               const std::optional<QSslConfiguration> &tls = std::nullopt);
    // Stops at once; finished() is emitted before this returns, unless the
    // post has finished already.
    void abort();
    // From a handler of sslErrors(): goes on with these errors passed over.
    void ignoreSslErrors(const QList<QSslError> &errors);

    QUrl url() const { return m_url; }
    bool isFinished() const { return m_finished; }
    Error error() const { return m_error; }
    QString errorString() const { return m_errorString; }
    int status() const { return m_status; }
    QByteArray body() const { return m_body; }
    QSslCertificate peerCertificate() const;

    // The text of ClosedEarly.
    static QString closedEarlyText();

signals:
    void sslErrors(const QList<QSslError> &errors);
    void encrypted();
    // Any movement on the wire: request bytes written, answer bytes read.
    void moved();
    // Body bytes so far, and the declared length (-1 when none is declared).
    void bodyProgress(qint64 received, qint64 total);
    void finished();

private:
    enum Stage { StatusLine, Headers, LengthBody, ChunkSize, ChunkData, ChunkEnd, Trailers, UntilClose, Done };

    void onConnected();
    void onReadyRead();
    void onDisconnected();
    void onSocketError();
    // Reads what it can of the buffered bytes; false once finished.
    bool parse();
    bool takeLine(QByteArray *line);
    // A line of the status, the headers or the trailers, which are bounded together.
    bool takeHeaderLine(QByteArray *line);
    bool headersDone();
    void fail(Error error, const QString &text);
    void succeed();
    void finish();
    void releaseSocket();

    QUrl m_url;
    QByteArray m_request;
    QPointer<QTcpSocket> m_socket;
    QSslSocket *m_tls = nullptr;
    QByteArray m_buffer;
    Stage m_stage = StatusLine;
    bool m_finished = false;
    Error m_error = NoError;
    QString m_errorString;
    int m_status = 0;
    QString m_reason;
    bool m_chunked = false;
    qint64 m_length = -1;
    qint64 m_remaining = 0;
    qint64 m_headerBytes = 0;
    QByteArray m_body;
};

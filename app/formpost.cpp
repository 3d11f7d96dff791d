/*
 * Collects text fields and files in parallel lists, writes them as one multipart body and posts it
 * through a network access manager. postData() takes a snapshot of the queue, empties it and
 * sends; when the manager reports the end, readData() stores the answer and passes it on by
 * signal. The encoding, agent and referer are kept between posts, while the parts have to be
 * queued again for each one.
 */
#include "app/formpost.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>

namespace {

const int formPostType = qRegisterMetaType<FormPost *>("FormPost*");

// A header line ends at CR or LF: a value holding them would add lines of
// its own choosing.
QByteArray headerValue(const QString &text)
{
    // Breaks are removed, not escaped: "image/png\r\nX" becomes "image/pngX".
    QByteArray bytes = text.toLocal8Bit();
    bytes.replace('\r', QByteArray()).replace('\n', QByteArray());
    return bytes;
}

} // namespace

FormPost::FormPost() : QWidget(nullptr)
{
    // Reading the constant keeps the compiler from reporting it as unused.
    Q_UNUSED(formPostType);
}

void FormPost::setTextEncoding(const QString &encoding)
{
    // Other names leave the current encoding as it was.
    if (encoding == QLatin1String("utf-8") || encoding == QLatin1String("ascii"))
        m_encoding = encoding;
}

QByteArray FormPost::encodeText(const QString &text) const
{
    if (m_encoding == QLatin1String("utf-8"))
        return text.toUtf8();
    // With "ascii" the text goes out in the system's local encoding, so characters beyond ASCII
    // are not necessarily dropped.
    return text.toLocal8Bit();
}

void FormPost::addTextField(const QString &name, const QString &value)
{
    // Entry i of both lists forms one field, so they must grow and be cleared together. A repeated
    // name gives a further part and replaces nothing.
    m_fieldNames.append(name);
    m_fieldValues.append(value);
}

void FormPost::addFileBytes(const QString &fieldName, const QByteArray &contents,
                            const QString &fileName, const QString &mimeType)
{
    // These four lists share one index in the same way; multipartBody() takes the count from
    // m_files and reads the others with at(), which requires equal lengths.
    m_fileFieldNames.append(fieldName);
    m_files.append(contents);
    m_fileNames.append(fileName);
    m_fileTypes.append(mimeType);
}

void FormPost::addFileFromPath(const QString &fieldName, const QString &filePath,
                               const QString &mimeType)
{
    QByteArray contents;
    QFile file(filePath);
    if (file.open(QIODevice::ReadOnly))
        contents = file.readAll();
    QString fileName = filePath;
    int cut = filePath.lastIndexOf(QLatin1Char('/'));
    // A backslash separates only when there is no slash: "C:\pics\a.png" gives "a.png", but
    // "a/b\c.png" gives "b\c.png". Without either, the whole path is the name.
    if (cut < 0)
        cut = filePath.lastIndexOf(QLatin1Char('\\'));
    if (cut >= 0)
        fileName = filePath.mid(cut + 1);
    addFileBytes(fieldName, contents, fileName, mimeType);
}

QString FormPost::escapeHeaderValue(const QString &text)
{
    // As browsers do: a quote, CR or LF would end the value or the header line.
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        // A percent sign passes unchanged, so the result cannot be turned back without doubt.
        if (c == QLatin1Char('"'))
            result += QLatin1String("%22");
        else if (c == QLatin1Char('\r'))
            result += QLatin1String("%0D");
        else if (c == QLatin1Char('\n'))
            result += QLatin1String("%0A");
        else
            result += c;
    }
    return result;
}

QByteArray FormPost::makeBoundary()
{
    // With three numbers of up to ten digits the boundary has at most 57 characters, below the 70
    // that multipart allows. The parts are not searched for it; uniqueness rests on the 96 random
    // bits.
    QByteArray boundary(27, '-');
    QRandomGenerator *random = QRandomGenerator::system();
    for (int i = 0; i < 3; ++i)
        boundary += QByteArray::number(random->generate());
    return boundary;
}

QByteArray FormPost::multipartBody(const QByteArray &boundary) const
{
    const QByteArray crlf("\r\n");
    const QByteArray first = "--" + boundary + crlf;
    // The leading line break belongs to the delimiter, not to the part before it, so contents keep
    // their exact bytes. The first delimiter has none because nothing precedes it.
    const QByteArray later = crlf + "--" + boundary + crlf;
    QByteArray body;
    auto delimiter = [&]() { return body.isEmpty() ? first : later; };
    for (int i = 0; i < m_fieldNames.size(); ++i) {
        body += delimiter();
        body += QByteArray("Content-Disposition: form-data; name=\"")
                + escapeHeaderValue(m_fieldNames.at(i)).toLocal8Bit() + "\"" + crlf;
        if (m_encoding == QLatin1String("utf-8"))
            body += "Content-Transfer-Encoding: 8bit" + crlf;
        // The blank line ends the part's headers and is needed even when the value is empty.
        body += crlf;
        body += encodeText(m_fieldValues.at(i));
    }
    for (int i = 0; i < m_files.size(); ++i) {
        body += delimiter();
        body += QByteArray("Content-Disposition: form-data; name=\"")
                + escapeHeaderValue(m_fileFieldNames.at(i)).toLocal8Bit() + "\"; filename=\""
                + escapeHeaderValue(m_fileNames.at(i)).toLocal8Bit() + "\"" + crlf;
        body += "Content-Type: " + headerValue(m_fileTypes.at(i)) + crlf
                + crlf;
        body += m_files.at(i);
    }
    body += crlf + "--" + boundary + "--" + crlf;
    return body;
}

QNetworkReply *FormPost::postData(const QString &url)
{
    QString host = url;
    const int scheme = host.indexOf(QLatin1String("://"));
    if (scheme >= 0)
        host = host.mid(scheme + 3);
    const int slash = host.indexOf(QLatin1Char('/'));
    if (slash >= 0)
        host.truncate(slash);

    const QByteArray boundary = makeBoundary();
    // Must be built before the lists are cleared, and with the same boundary that the content type
    // announces below.
    const QByteArray body = multipartBody(boundary);
    m_fieldNames.clear();
    m_fieldValues.clear();
    m_fileFieldNames.clear();
    m_fileNames.clear();
    m_fileTypes.clear();
    m_files.clear();

    auto *manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, &FormPost::readData);
    connect(manager, &QNetworkAccessManager::sslErrors, this, &FormPost::sslErrors);

    QNetworkRequest request{QUrl(url)};
    request.setRawHeader("Host", headerValue(host));
    if (!m_userAgent.isEmpty())
        request.setRawHeader("User-Agent", headerValue(m_userAgent));
    if (!m_referer.isEmpty())
        request.setRawHeader("Referer", headerValue(m_referer));
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArray("multipart/form-data; boundary=") + boundary);
    request.setHeader(QNetworkRequest::ContentLengthHeader, qint64(body.size()));
    // The reply belongs to the manager and the manager to this object, so destroying the FormPost
    // ends a running upload.
    return manager->post(request, body);
}

void FormPost::readData(QNetworkReply *reply)
{
    // Reached for failed requests too, as the manager's signal covers both; success has to be
    // checked on the reply. Reading drains the reply, so later readers must use replyBytes().
    m_replyBytes = reply->readAll();
    // Passed by reference: a directly connected handler that changes the bytes also changes what
    // replyBytes() returns.
    emit uploadDone(m_replyBytes);
}

void FormPost::sslErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    // Not ignored: a certificate that does not verify ends the request.
    Q_UNUSED(reply);
    Q_UNUSED(errors);
}

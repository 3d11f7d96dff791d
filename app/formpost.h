#pragma once

#include <QByteArray>
#include <QList>
#include <QSslError>
#include <QString>
#include <QStringList>
#include <QWidget>

class QNetworkReply;

// Posts queued text fields and files to a web address as one
// "multipart/form-data" request and hands the answer back.
class FormPost : public QWidget
{
    Q_OBJECT

public:
    FormPost();

    QString agentHeader() const { return m_userAgent; }
    void setAgentHeader(const QString &agent) { m_userAgent = agent; }
    QString refererHeader() const { return m_referer; }
    void setRefererHeader(const QString &referer) { m_referer = referer; }
    QString textEncoding() const { return m_encoding; }
    void setTextEncoding(const QString &encoding);
    QByteArray encodeText(const QString &text) const;

    void addTextField(const QString &name, const QString &value);
    void addFileBytes(const QString &fieldName, const QByteArray &contents,
                      const QString &fileName, const QString &mimeType);
    void addFileFromPath(const QString &fieldName, const QString &filePath,
                         const QString &mimeType);

    QNetworkReply *postData(const QString &url);
    QByteArray replyBytes() const { return m_replyBytes; }

    // The body of the queued parts with the given boundary; the queue stays.
    QByteArray multipartBody(const QByteArray &boundary) const;
    // 27 dashes and three numbers from the system's secure random source.
    static QByteArray makeBoundary();
    // A name or file name as it may stand between the quotes of a header.
    static QString escapeHeaderValue(const QString &text);

signals:
    void uploadDone(QByteArray &reply);

public slots:
    void readData(QNetworkReply *reply);
    void sslErrors(QNetworkReply *reply, const QList<QSslError> &errors);

private:
    QByteArray m_replyBytes;
    QString m_encoding = QStringLiteral("utf-8");
    QString m_userAgent;
    QString m_referer;
    QStringList m_fieldNames;
    QStringList m_fieldValues;
    QStringList m_fileFieldNames;
    QStringList m_fileNames;
    QStringList m_fileTypes;
    QList<QByteArray> m_files;
};

Q_DECLARE_METATYPE(FormPost *)

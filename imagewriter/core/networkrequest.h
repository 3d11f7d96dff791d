#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QList>
#include <QMap>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSslError>
#include <QUrl>

class QFileDevice;
class QNetworkAccessManager;

// One HTTP request of the image writer: sent by start, ended by one signal.
class NetworkRequest : public QObject
{
    Q_OBJECT
public:
    enum Method { Get = 0, Post = 1, Put = 2, Delete = 3, Head = 4 };
    enum ResultKind { Json = 0, Data = 1, File = 2 };

    explicit NetworkRequest(QObject *parent = nullptr);
    NetworkRequest(const QString &url, int method, QObject *parent = nullptr);
    ~NetworkRequest() override;

    void setNetworkManager(QNetworkAccessManager *manager) { m_networkManager = manager; }
    void setHeader(const QString &name, const QString &value) { m_headers.insert(name, value); }
    void setResultKind(ResultKind kind) { m_resultKind = kind; }
    void setOutputFile(QFileDevice *file) { m_outputFile = file; }
    void setBody(const QByteArray &body) { m_body = body; }
    bool isRunning() const { return m_reply != nullptr; }

public slots:
    bool start();
    void cancel();

signals:
    void finishedJson(int status, QJsonDocument doc);
    void finishedData(int status, QByteArray data);
    void finished(int status);
    void downloadProgress(qlonglong bytesRead, qlonglong totalBytes);

private slots:
    void nmFinishedJson();
    void nmFinishedData();
    void nmFinished();
    void nmReadyRead();
    void nmSslErrors(const QList<QSslError> &errors);
    void nmRedirected(const QUrl &url);

private:
    QByteArray logError();
    void releaseReply();

    QNetworkAccessManager *m_networkManager = nullptr;
    bool m_ownsNetworkManager = false;
    // The manager deletes its replies when it goes, which may be before this
    // request when both belong to one owner.
    QPointer<QNetworkReply> m_reply;
    QString m_url;
    int m_method = Get;
    ResultKind m_resultKind = Json;
    QMap<QString, QString> m_headers;
    QByteArray m_body;
    QFileDevice *m_outputFile = nullptr;
};

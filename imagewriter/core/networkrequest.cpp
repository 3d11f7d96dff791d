#include "networkrequest.h"

#include <QDebug>
#include <QFileDevice>
#include <QJsonParseError>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

namespace {

// What it did, off in a normal run: QT_LOGGING_RULES="havrel.machinecreator.network.debug=true" shows it.
Q_LOGGING_CATEGORY(lcTrace, "havrel.machinecreator.network", QtInfoMsg)

} // namespace

NetworkRequest::NetworkRequest(QObject *parent)
    : QObject(parent)
{
}

NetworkRequest::NetworkRequest(const QString &url, int method, QObject *parent)
    : QObject(parent)
    , m_url(url)
    , m_method(method)
{
}

NetworkRequest::~NetworkRequest()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    if (m_ownsNetworkManager)
        delete m_networkManager;
}

bool NetworkRequest::start()
{
    if (m_reply) {
        qCDebug(lcTrace) << "Request already in progress";
        return false;
    }
    if (!m_networkManager) {
        m_networkManager = new QNetworkAccessManager(this);
        m_ownsNetworkManager = true;
    }
    QNetworkRequest request(QUrl(m_url, QUrl::TolerantMode));
    qCDebug(lcTrace) << "[*] New request to " << m_url;
    request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    for (auto it = m_headers.cbegin(); it != m_headers.cend(); ++it)
        request.setRawHeader(it.key().toLocal8Bit(), it.value().toLocal8Bit());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    switch (m_method) {
    case Get: m_reply = m_networkManager->get(request); break;
    case Post: m_reply = m_networkManager->post(request, m_body); break;
    case Put: m_reply = m_networkManager->put(request, m_body); break;
    case Delete: m_reply = m_networkManager->deleteResource(request); break;
    case Head: m_reply = m_networkManager->head(request); break;
    default: m_reply = nullptr; break;
    }
    if (!m_reply) {
        qCDebug(lcTrace) << "Failed to create request";
        return false;
    }
    connect(m_reply, &QNetworkReply::sslErrors, this, &NetworkRequest::nmSslErrors);
    connect(m_reply, &QNetworkReply::redirected, this, &NetworkRequest::nmRedirected);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &NetworkRequest::downloadProgress);
    switch (m_resultKind) {
    case Json:
        connect(m_reply, &QNetworkReply::finished, this, &NetworkRequest::nmFinishedJson);
        break;
    case Data:
        connect(m_reply, &QNetworkReply::finished, this, &NetworkRequest::nmFinishedData);
        break;
    case File:
        connect(m_reply, &QNetworkReply::finished, this, &NetworkRequest::nmFinished);
        connect(m_reply, &QNetworkReply::readyRead, this, &NetworkRequest::nmReadyRead);
        if (!m_outputFile) {
            qWarning() << "dlFile is invalid!, aborting request.";
            m_reply->abort();
            return false;
        }
        if (!m_outputFile->isOpen() && !m_outputFile->open(QIODevice::WriteOnly | QIODevice::Truncate))
            qWarning() << (QStringLiteral("Error opening file '") + m_outputFile->fileName() + QStringLiteral("' for write"));
        break;
    }
    return true;
}

void NetworkRequest::cancel()
{
    if (m_reply)
        m_reply->abort();
}

void NetworkRequest::nmRedirected(const QUrl &url)
{
    qCDebug(lcTrace) << "Redirected to " << url;
}

void NetworkRequest::nmSslErrors(const QList<QSslError> &errors)
{
    qWarning() << "SSL errors:";
    for (const QSslError &error : errors)
        qWarning() << error.errorString();
}

void NetworkRequest::nmReadyRead()
{
    if (m_reply && m_outputFile && m_outputFile->isOpen())
        m_outputFile->write(m_reply->readAll());
}

QByteArray NetworkRequest::logError()
{
    qCDebug(lcTrace).noquote() << "Error in" << m_reply->url().toString() << ":" << m_reply->errorString();
    const QByteArray body = m_reply->isOpen() ? m_reply->readAll() : QByteArray();
    if (!body.isEmpty())
        qCDebug(lcTrace).noquote() << "Request body: " + QString::fromUtf8(body);
    return body;
}

void NetworkRequest::releaseReply()
{
    m_reply->deleteLater();
    m_reply = nullptr;
}

void NetworkRequest::nmFinishedJson()
{
    if (!m_reply)
        return;
    if (m_reply->error() != QNetworkReply::NoError) {
        const QJsonDocument doc = QJsonDocument::fromJson(logError());
        releaseReply();
        emit finishedJson(1, doc);
        return;
    }
    const QByteArray answer = m_reply->readAll();
    int status = 0;
    QJsonDocument doc;
    if (!answer.isEmpty()) {
        QJsonParseError error;
        doc = QJsonDocument::fromJson(answer, &error);
        if (error.error != QJsonParseError::NoError) {
            qWarning().noquote() << QStringLiteral("JSON parse error ") + error.errorString()
                                        + QStringLiteral(" at offset: ") + QString::number(error.offset);
            const int from = qMax(0, error.offset - 100);
            const QByteArray window = answer.mid(from, error.offset + 100 - from);
            // An error at the very end is marked just behind the window.
            QByteArray marker(qMax(int(window.size()), error.offset - from + 1), '-');
            marker[error.offset - from] = '^';
            qCDebug(lcTrace).noquote() << QString::fromUtf8(window);
            qCDebug(lcTrace).noquote() << QString::fromLatin1(marker);
            status = 2;
            doc = QJsonDocument();
        } else {
            qCDebug(lcTrace).noquote() << QString::fromUtf8(doc.toJson(QJsonDocument::Indented));
        }
    }
    releaseReply();
    emit finishedJson(status, doc);
}

void NetworkRequest::nmFinishedData()
{
    if (!m_reply)
        return;
    if (m_reply->error() != QNetworkReply::NoError) {
        logError();
        releaseReply();
        emit finishedData(1, QByteArray());
        return;
    }
    const QByteArray answer = m_reply->readAll();
    releaseReply();
    emit finishedData(0, answer);
}

void NetworkRequest::nmFinished()
{
    if (!m_reply)
        return;
    if (m_reply->error() != QNetworkReply::NoError) {
        logError();
        releaseReply();
        emit finished(1);
        return;
    }
    if (m_outputFile) {
        if (m_reply->bytesAvailable() > 0 && m_outputFile->isOpen())
            m_outputFile->write(m_reply->readAll());
        m_outputFile->close();
    }
    releaseReply();
    emit finished(0);
}

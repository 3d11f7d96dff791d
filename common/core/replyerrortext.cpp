/*
 * Builds the error text from the HTTP status if it is 400 or more, else from the reply's error
 * string with its URL masked.
 */
#include "common/core/replyerrortext.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

QString replyErrorText(const QNetworkReply *reply)
{
    if (!reply)
        return QString();
    // Without an HTTP response the attribute is invalid and toInt gives 0, which leads to the
    // error string below.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400) {
        const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().trimmed();
        return reason.isEmpty() ? QStringLiteral("HTTP %1").arg(status) : QStringLiteral("HTTP %1 %2").arg(status).arg(reason);
    }
    QString text = reply->errorString();
    const QUrl url = reply->url();
    const QString forms[] = {
        url.toString(),
        url.toString(QUrl::PreferLocalFile),
        url.toDisplayString(),
        url.toLocalFile(),
        QString::fromUtf8(url.toEncoded(QUrl::FullyEncoded)),
    };
    for (const QString &form : forms) {
        // toLocalFile is empty for a non-file URL, and replacing an empty string would insert
        // "<url>" throughout the text.
        if (!form.isEmpty())
            text.replace(form, QStringLiteral("<url>"), Qt::CaseSensitive);
    }
    return text;
}

#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrl>

// Messages of the server's web API ("/api.php"), the reading of its replies,
// the user texts of its error codes and the rules that turn a typed address
// into the endpoint.
namespace OnlineConfig {

struct GetReply {
    bool success = false;
    QString ioXml;
    QString rulesXml;
    int ioFormat = 1;
    bool hasFiles = false;
    QString error;
};

struct PutReply {
    bool success = false;
    QString error;
};

// Base object shared by the get and the put; "admin_session" only when not empty.
QJsonObject requestBody(const QString &user, const QString &password, const QString &type,
                        const QString &adminSession);

QByteArray getConfigRequest(const QString &user, const QString &password,
                            const QString &adminSession = QString());
QByteArray putConfigRequest(const QString &user, const QString &password, const QString &ioXml,
                            const QString &rulesXml, const QString &adminSession = QString());
QByteArray adminUnlockRequest(const QString &user, const QString &password,
                              const QString &adminPassword);

bool isSuccess(const QJsonObject &reply);
QString errorCode(const QByteArray &body);
QString adminSession(const QByteArray &body);
QString errorMessage(const QJsonObject &reply);
GetReply parseGetReply(const QByteArray &body);
PutReply parsePutReply(const QByteArray &body);

QUrl apiUrl(const QString &address);
// The HTTPS form of an "http" endpoint. The port is dropped (443) unless a
// port is given, which only tests and simulators do.
QUrl httpsUrl(const QUrl &url, int httpsPort = -1);
bool isIoFormatSupported(int ioFormat);

struct DeviceIds {
    QStringList ids;
    int withoutId = 0;
};
DeviceIds deviceIds(const QString &ioXml);
QStringList removedDevices(const QString &serverIoXml, const QString &localIoXml);

} // namespace OnlineConfig

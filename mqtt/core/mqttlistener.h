#pragma once

#include "mqttclient.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

// One listening session: connect, subscribe the filters at QoS 0, pass on what
// arrives for the listening time, disconnect. Every way it can fail ends it with one
// sentence for the user.
class MqttListener : public QObject
{
    Q_OBJECT

public:
    struct BrokerInfo
    {
        QString host;
        quint16 port = MqttDefaults::port();
        QString user;
        QString password;
    };

    enum State { Idle = 0, Connecting = 1, Subscribing = 2, Listening = 3 };

    explicit MqttListener(QObject *parent = nullptr);
    ~MqttListener() override;

    // listenMs 0 or less: until stop(). answerMs covers the connection, then the SUBACK.
    void start(const BrokerInfo &broker, const QStringList &filters, int listenMs, int answerMs);
    // Ends the session without finished().
    void stop();

    int state() const { return m_state; }
    MqttClient *client() const { return m_client; }

    // The sentence for a failed connection, from what the client kept of it.
    static QString failureText(MqttClient::ClientError error, int connackReturnCode,
                               int socketError, bool connectSent, bool connackReceived,
                               const QString &host, quint16 port);
    // The sentence for a broker that did not answer within answerMs.
    static QString noAnswerText(const QString &host, quint16 port, int answerMs);

signals:
    void connected();
    void listening();
    void message(QString topic, QByteArray payload);
    // Once per session that is not stopped: empty when the listening time ran out.
    void finished(QString error);

private:
    void finish(const QString &text);
    QString brokerText() const;
    void onClientConnected();
    void onSubscribed(ushort id, const QList<bool> &granted);
    void onMessage(const QString &topic, const QByteArray &payload, bool retained);
    void onTimeout();
    void onClientError(MqttClient::ClientError error);

    MqttClient *m_client;
    QTimer m_timer;
    int m_state = Idle;
    BrokerInfo m_broker;
    QStringList m_filters;
    int m_listenMs = 0;
    int m_answerMs = 0;
    quint16 m_subscribeId = 0;
    bool m_ending = false; // the client handles what it received before the end
    QString m_endText;
};

#pragma once

// A stand-in for a Hue bridge, for tests: it answers the SSDP search on UDP and
// serves the REST calls of the wizard over plain HTTP, both on one loopback
// address (127.0.0.2 by default). The link button starts unpressed; while it is,
// creating a user is refused as the bridge refuses it. Runs on the caller's event
// loop; one request per connection.

#include <QByteArray>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>

#include <optional>

class QTcpServer;
class QTcpSocket;
class QUdpSocket;

struct HueRequest
{
    QByteArray method;
    QByteArray path;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

class HueBridgePeer : public QObject
{
    Q_OBJECT
public:
    explicit HueBridgePeer(QObject *parent = nullptr);
    ~HueBridgePeer() override;

    bool start(const QHostAddress &address = QHostAddress(QStringLiteral("127.0.0.2")));
    quint16 ssdpPort() const;
    quint16 httpPort() const;

    void setAnswersSearch(bool answers) { m_answersSearch = answers; }
    void setLinkPressed(bool pressed) { m_pressed = pressed; }
    void setUserName(const QByteArray &name) { m_user = name; }
    void setLights(const QJsonObject &lights) { m_lights = lights; }
    // The next create-user answer is this body instead.
    void setNextUserAnswer(const QByteArray &body) { m_nextUserAnswer = body; }
    // While held, create-user answers wait; released, they all go out at once, as
    // answers to requests that were in flight together.
    void holdUserAnswers() { m_holding = true; }
    void releaseUserAnswers();
    // Lights requests are answered with this body instead of the lights, from now on.
    void setLightsAnswer(const QByteArray &body) { m_lightsAnswer = body; }
    // While held, lights answers wait; each goes out with the answer set when it is
    // released, so that a test can tell a later answer from the first.
    void holdLightsAnswers() { m_holdingLights = true; }
    void releaseLightsAnswer() { releaseLights(1); } // the oldest; the others stay held
    void releaseLightsAnswers();                     // all, and none are held any more

    QList<QByteArray> searches() const { return m_searches; }
    QList<HueRequest> requests() const { return m_requests; }

private:
    void readDatagrams();
    void newConnection();
    void readRequest(QTcpSocket *socket);
    static void answer(QTcpSocket *socket, int status, const QByteArray &body);
    QByteArray lightsAnswer() const;
    void releaseLights(int count);

    QPointer<QUdpSocket> m_udp;
    QPointer<QTcpServer> m_http;
    bool m_answersSearch = true;
    bool m_pressed = false;
    QByteArray m_user = "havrelkey0123";
    QByteArray m_nextUserAnswer;
    QJsonObject m_lights;
    QList<QByteArray> m_searches;
    QList<HueRequest> m_requests;
    bool m_holding = false;
    QList<QPair<QPointer<QTcpSocket>, QByteArray>> m_held;
    std::optional<QByteArray> m_lightsAnswer;
    bool m_holdingLights = false;
    QList<QPointer<QTcpSocket>> m_heldLights;
};

// The web peer's record of requests, as the tests count it: a request that is
// still on its way when a test clears the record belongs before the clear.

#include "apitestserver.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QtTest>

class TestApiTestServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
    }

    // The previous test's client sent a request that the server has not read
    // whole; read after the clear, it would count for the next test.
    void requestUnderWayAtTheClearIsNotCountedAfterIt()
    {
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, m_server.httpPort());
        QVERIFY(client.waitForConnected(10000));
        // The server waits for the rest of the body, which goes out as soon as
        // events run.
        client.write("POST /earlier HTTP/1.0\r\nContent-Length: 4\r\n\r\nab");
        QVERIFY(client.waitForBytesWritten(10000));
        QMetaObject::invokeMethod(&client, [&client] { client.write("cd"); }, Qt::QueuedConnection);

        m_server.clear();
        // Answered and closed: the server has recorded it by now.
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), QAbstractSocket::UnconnectedState, 20000);
        QVERIFY(client.readAll().startsWith("HTTP/1.0 200"));
        QCOMPARE(m_server.requests().size(), 0);

        // The record goes on with what comes after the clear.
        QTcpSocket next;
        next.connectToHost(QHostAddress::LocalHost, m_server.httpPort());
        QVERIFY(next.waitForConnected(10000));
        next.write("GET /later HTTP/1.0\r\n\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(next.state(), QAbstractSocket::UnconnectedState, 20000);
        const QList<ApiRequest> requests = m_server.requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().path, QStringLiteral("/later"));
    }

private:
    ApiTestServer m_server;
};

QTEST_GUILESS_MAIN(TestApiTestServer)
#include "tst_apitestserver.moc"

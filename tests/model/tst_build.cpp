#include <QtTest>

#include "model/version.h"

class TestBuild : public QObject
{
    Q_OBJECT
private slots:
    void settingsAreIsolated()
    {
        // The runner gives every test its own settings folder.
        QVERIFY(!qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"));
        QVERIFY(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")).contains("havrel-test."));
        QCOMPARE(QString(Havrel::kVersion), QString("1.0.0"));
    }
};

QTEST_GUILESS_MAIN(TestBuild)
#include "tst_build.moc"

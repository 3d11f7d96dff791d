#include <QtTest>

class TestBuild : public QObject
{
    Q_OBJECT
private slots:
    void settingsAreIsolated()
    {
        // The runner gives every test its own settings folder, home and TMPDIR.
        for (const char *name : {"XDG_CONFIG_HOME", "HOME", "TMPDIR"}) {
            const QString value = QString::fromLocal8Bit(qgetenv(name));
            QVERIFY2(value.contains("havrel-test."), name);
        }
    }
};

QTEST_GUILESS_MAIN(TestBuild)
#include "tst_build.moc"

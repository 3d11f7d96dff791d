// The program's start: informational options answered byte for byte before any
// window or display is needed, and the folder argument taken as the project.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/types.h>

class TestStartup : public QObject
{
    Q_OBJECT

    QString program;

    QByteArray versionText() const { return QByteArrayLiteral("Havrel Version: \n\tv4.9.0\n"); }

    QByteArray helpText(const QByteArray &invocation) const
    {
        return versionText() + "Usage:\n\t" + invocation
               + " [options]\n\n\tOptions:\n\t-h, --help\tDisplay this help.\n"
                 "\t-v, --version\tDisplay current version and exit.\n\n";
    }

    // Runs the program with no display at all: no X, no platform plug-in chosen.
    struct Run
    {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };
    Run run(const QStringList &arguments, const QString &workDir = QString(), const QString &invocation = QString())
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        process.setProcessEnvironment(env);
        if (!workDir.isEmpty())
            process.setWorkingDirectory(workDir);
        process.setProgram(invocation.isEmpty() ? program : invocation);
        process.setArguments(arguments);
        process.start();
        Run r;
        if (!process.waitForStarted(5000) || !process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished(1000);
            return r;
        }
        r.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
        r.out = process.readAllStandardOutput();
        r.err = process.readAllStandardError();
        return r;
    }

    QStringList tempFolders() const
    {
        return QDir(QDir::tempPath()).entryList({QStringLiteral("havrel_installer_*")},
                                                QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    }

private slots:
    void initTestCase()
    {
        program = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../../app/havrel_installer"));
        QVERIFY2(QFileInfo(program).isExecutable(),
                 qPrintable(QStringLiteral("build the havrel_installer target first: %1").arg(program)));
    }

    void options_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("help");
        QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << false;
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << false;
        QTest::newRow("version after a folder") << QStringList{QStringLiteral("/nowhere"), QStringLiteral("-v")} << false;
        QTest::newRow("version wins over help") << QStringList{QStringLiteral("-h"), QStringLiteral("--version")} << false;
        QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << true;
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << true;
        QTest::newRow("-h then a folder") << QStringList{QStringLiteral("-h"), QStringLiteral("/some/project")} << true;
    }

    void options()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, help);
        const QStringList before = tempFolders();
        const Run r = run(arguments);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, help ? helpText(program.toLocal8Bit()) : versionText());
        // Nothing of the window was made.
        QCOMPARE(tempFolders(), before);
    }

    // The invocation name is printed as the process got it.
    void helpShowsInvocationName()
    {
        const QFileInfo info(program);
        const Run r = run({QStringLiteral("--help")}, info.absolutePath(), QStringLiteral("./havrel_installer"));
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, helpText("./havrel_installer"));
    }

    // Ended by a signal (a logout, a closed terminal): it ends as a quit does, its
    // temporary folder removed, without asking anything.
    void signalEndsLikeAQuit_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void signalEndsLikeAQuit()
    {
        QFETCH(int, signal);
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TMPDIR"), tmp.path());
        process.setProcessEnvironment(env);
        process.start(program, QStringList());
        QVERIFY(process.waitForStarted(5000));
        const auto folders = [&tmp] {
            return QDir(tmp.path()).entryList({QStringLiteral("havrel_installer_*")}, QDir::Dirs | QDir::NoDotAndDotDot);
        };
        QTRY_COMPARE_WITH_TIMEOUT(folders().size(), 1, 10000);
        QTest::qWait(300); // the window is up and its event loop runs
        QCOMPARE(::kill(pid_t(process.processId()), signal), 0);
        const bool ended = process.waitForFinished(10000);
        if (!ended) {
            process.kill();
            process.waitForFinished(1000);
        }
        QVERIFY(ended);
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 128 + signal);
        QCOMPARE(folders(), QStringList());
    }

    // Options are whole, case-sensitive arguments: "-V" is a folder name, so the
    // program starts its window (here offscreen) instead of answering.
    void capitalOptionIsNotAnOption()
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.start(program, {QStringLiteral("-V")});
        QVERIFY(process.waitForStarted(5000));
        // Still running after a moment: it shows its window and waits.
        QVERIFY(!process.waitForFinished(1500));
        QVERIFY(!process.readAllStandardOutput().contains("Havrel Version"));
        process.terminate();
        if (!process.waitForFinished(3000)) {
            process.kill();
            process.waitForFinished(1000);
        }
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"

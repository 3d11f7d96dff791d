// The program's start: informational options answered byte for byte before any
// window or display is needed, and the folder argument taken as the project.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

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
        // The handlers stand before the window makes its folder, and a signal
        // ends the program whether or not its event loop runs yet.
        QTRY_COMPARE_WITH_TIMEOUT(folders().size(), 1, 10000);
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

    // One signal ends the program whatever it is doing when it comes: here while
    // the project of the command line is still being read (io.xml is a pipe that
    // this test feeds once the signal is sent), or while the box that follows the
    // loading is open, before the application's own loop has ever run.
    void signalDuringProjectOpening_data()
    {
        QTest::addColumn<bool>("whileReading");
        QTest::newRow("while io.xml is read") << true;
        QTest::newRow("while the box after loading is open") << false;
    }
    void signalDuringProjectOpening()
    {
        QFETCH(bool, whileReading);
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString project = tmp.filePath(QStringLiteral("project"));
        QVERIFY(QDir().mkpath(project));
        const QByteArray ioPath = QFile::encodeName(project + QStringLiteral("/io.xml"));
        // Cut short, so that the box saying so follows the loading.
        const QByteArray truncated = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                     "<havrel:ioconfig xmlns:havrel=\"http://www.havrel.com/xml/project\">\n"
                                     "    <havrel:home>\n        <havrel:room name=\"Hall\"";
        if (whileReading) {
            QCOMPARE(::mkfifo(ioPath.constData(), 0600), 0);
        } else {
            QFile io(QString::fromLocal8Bit(ioPath));
            QVERIFY(io.open(QIODevice::WriteOnly));
            QCOMPARE(io.write(truncated), qint64(truncated.size()));
        }

        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TMPDIR"), tmp.path());
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("havrel.prompt.debug=true"));
        process.setProcessEnvironment(env);
        process.setReadChannel(QProcess::StandardError);
        process.start(program, {project});
        QVERIFY(process.waitForStarted(5000));
        const auto stop = qScopeGuard([&process] {
            if (process.state() != QProcess::NotRunning) {
                process.kill();
                process.waitForFinished(5000);
            }
        });

        int fifo = -1;
        const auto closeFifo = qScopeGuard([&fifo] {
            if (fifo >= 0)
                ::close(fifo);
            fifo = -1;
        });
        if (whileReading) {
            // The write end opens once the program has opened io.xml to read it.
            const bool settled = QTest::qWaitFor(
                [&] {
                    fifo = ::open(ioPath.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                    return fifo >= 0 || process.state() == QProcess::NotRunning;
                },
                30000);
            QVERIFY2(settled && fifo >= 0, "the program did not open its project to read it");
        } else {
            QByteArray err;
            const QDeadlineTimer deadline(30000);
            while (!err.contains("open: message") && !deadline.hasExpired()
                   && process.state() == QProcess::Running) {
                process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
                err += process.readAllStandardError();
            }
            QVERIFY2(err.contains("is not valid or is truncated"), err.constData());
        }

        QCOMPARE(::kill(pid_t(process.processId()), SIGTERM), 0);
        if (whileReading) {
            // The signal is taken before the read returns with what follows.
            QVERIFY(::fcntl(fifo, F_SETFL, 0) == 0);
            QCOMPARE(::write(fifo, truncated.constData(), size_t(truncated.size())), ssize_t(truncated.size()));
            ::close(fifo);
        }
        QVERIFY2(process.waitForFinished(30000), "one signal did not end the program");
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 128 + SIGTERM);
        QCOMPARE(QDir(tmp.path()).entryList({QStringLiteral("havrel_installer_*")}, QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList());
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

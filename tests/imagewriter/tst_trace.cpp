// The image writer's trace: off its standard error in a normal run (the
// workbench starts it and shares that stream), back through its logging
// categories when asked for; warnings are written either way.

#include "imagecataloguepeer.h"
#include "networkrequest.h"
#include "platform.h"
#include "storage.h"

#include <QLoggingCategory>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A filter rule in the form that both QT_LOGGING_RULES and setFilterRules() take, so one string
// serves both tests.
const char *const kAllTrace = "havrel.machinecreator.*.debug=true";

struct Line
{
    QtMsgType type;
    QString text;
};

// Global because a Qt message handler is a plain function and cannot carry an object with it.
QList<Line> g_lines;
void collect(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    g_lines.append({type, text});
}

// The type has to match as well as the start of the text, so a warning cannot pass for a trace
// line.
bool logged(const QString &start, QtMsgType type)
{
    for (const Line &line : g_lines) {
        if (line.type == type && line.text.startsWith(start))
            return true;
    }
    return false;
}

} // namespace

class TestTrace : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_peer.listen());
        // Cut short: the warning about it is the last line the start-up writes.
        m_peer.setReply(QStringLiteral("/broken"), {200, QByteArray(R"([{"machine":)"), "application/json", -1});
        m_peer.setReply(QStringLiteral("/images"),
                        {200, QByteArray(R"([{"machine":"HV-1","version":"1.0"}])"), "application/json", -1});
    }

    // Filter rules hold for the whole process; without the reset, the trace switched on by one row
    // would carry over into the next test.
    void cleanup()
    {
        QLoggingCategory::setFilterRules(QString());
    }

    void programStandardError_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("traced");
        QTest::newRow("normal run") << QString() << false;
        QTest::newRow("trace asked for") << QString::fromLatin1(kAllTrace) << true;
    }
    // Starts the real program against the peer and reads its standard error. The warning has to
    // appear in both rows, the trace lines just in the row that asks for them.
    void programStandardError()
    {
        QFETCH(QString, rules);
        QFETCH(bool, traced);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HAVREL_API_ADDR"), m_peer.baseUrl() + QStringLiteral("/broken"));
        // Rules inherited from the caller's environment could switch the trace on in the normal
        // run.
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
        if (!rules.isEmpty())
            env.insert(QStringLiteral("QT_LOGGING_RULES"), rules);
        process.setProcessEnvironment(env);
        process.setReadChannel(QProcess::StandardError);
        process.start(QStringLiteral(HAVREL_MACHINECREATOR), QStringList());
        QVERIFY2(process.waitForStarted(30000), qPrintable(process.errorString()));
        // QVERIFY leaves the function on a failure, so a guard ends the program on each way out.
        const auto stop = qScopeGuard([&process] {
            process.kill();
            process.waitForFinished(30000);
        });

        // The catalogue peer answers from this process's loop, so wait in it.
        QByteArray err;
        // Stops early when the program has ended, so a crash at the start does not cost the full
        // minute.
        const bool warned = QTest::qWaitFor([&] {
            err += process.readAllStandardError();
            return err.contains("JSON parse error") || process.state() != QProcess::Running;
        }, 60000);
        QVERIFY2(warned && err.contains("JSON parse error"), err.constData());
        // By now the warning has been read, and the trace lines of the start-up were written
        // before it.
        QCOMPARE(err.contains("Registering device events"), traced);
        QCOMPARE(err.contains("[*] New request to "), traced);
    }

    // In this process: the device registration, a reload of the disk list and
    // the catalogue's request and answer, next to a warning of the same code.
    void codeStandardError_data()
    {
        programStandardError_data();
    }
    // Runs the same code inside this process and collects its messages, which also shows their
    // type. All of them go through the one handler until the guard puts the previous one back.
    void codeStandardError()
    {
        QFETCH(QString, rules);
        QFETCH(bool, traced);
        QLoggingCategory::setFilterRules(rules);
        QTemporaryDir sys;
        QVERIFY(sys.isValid());
        StorageEnvironment storage;
        // An empty folder in place of the system's block devices, and a notice socket that cannot
        // be opened: the machine's own disks play no part, and the failed socket causes the
        // warning checked below.
        storage.sysBlock = sys.path();
        storage.ueventSocket = [] { return -1; };
        StorageEnvironment::setCurrent(storage);
        g_lines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });

        {
            UsbMonitor monitor; // no notice socket here
        }
        Platform platform;
        platform.usbChanged();
        NetworkRequest request(m_peer.baseUrl() + QStringLiteral("/images"), NetworkRequest::Get);
        QSignalSpy ended(&request, &NetworkRequest::finishedJson);
        QVERIFY(request.start());
        // The peer answers from this thread's event loop, which the macro keeps running while it
        // waits.
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 30000);
        QCOMPARE(ended.at(0).at(0).toInt(), 0);

        // Expected in both rows: switching off the trace must not swallow warnings.
        QVERIFY(logged(QStringLiteral("Unable to register for device notifications"), QtWarningMsg));
        QCOMPARE(logged(QStringLiteral("Registering device events"), QtDebugMsg), traced);
        QCOMPARE(logged(QStringLiteral("USB Changed: reloading disks"), QtDebugMsg), traced);
        QCOMPARE(logged(QStringLiteral("[*] New request to "), QtDebugMsg), traced);
        // The answer is traced as indented JSON in a single message, so the text compared runs
        // over several lines.
        QCOMPARE(logged(QStringLiteral("[\n    {\n        \"machine\": \"HV-1\""), QtDebugMsg), traced);
    }

private:
    ImageCataloguePeer m_peer;
};

QTEST_GUILESS_MAIN(TestTrace)
#include "tst_trace.moc"

// The controller boot-project update, end to end: a real FTP server (pyftpdlib) and the
// controller simulator on 127.0.0.2, the update dialog driven as the user would.

#include "common/scriptedprompts.h"
#include "widgets/uiprompt.h"
#include "model/appsettings.h"
#include "peers/controllersim.h"
#include "peers/ftpserver.h"
#include "plc/dialogwagofirmwareupdate.h"
#include "plc/ftpclient.h"
#include "plc/wagobootupdate.h"
#include "plc/wagoconnect.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The FTP server, the simulator and the throwaway listeners of the tests below share this one
// loopback address, so they are told apart by port. The ports are read back once a peer runs and
// handed to the link, the updater or the dialog.
const QString SimHost = QStringLiteral("127.0.0.2");
// The seeded files hold bytes that a test can recognise afterwards: still there after a refused or
// failed update, gone or replaced after a good one.
const QByteArray OldProgram = "old boot project of the controller\n";
const QByteArray OldCheck = "\x01\x02\x03\x04";
const QByteArray Persist = "retained variables";

// A file that cannot be opened gives the text "<missing>" and not an empty array, so a comparison
// tells a lost file from one that exists with no bytes in it, and the failure output shows which
// it was.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The byte count is compared as well as the opening. The file closes when f goes out of scope, so
// its data is flushed before the caller or the FTP server reads it.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// The common reflected CRC-32: start with all ones, take each byte from its low bit up, complement
// at the end. The nine characters "123456789" give 0xCBF43926, a quick check after any change
// here.
quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char ch : data) {
        // The cast keeps a byte of 0x80 or more from being sign-extended where char is signed;
        // otherwise it would flip the upper 24 bits of the register too.
        crc ^= quint8(ch);
        // 0u - (crc & 1u) is a mask: all ones when the bit about to be shifted out is 1, zero when
        // it is 0. The polynomial is therefore applied only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Every line the program logs, kept while a test runs; the FTP client's own category is
// switched on so that the commands it sends show in order.
QStringList g_log;
// What was installed before initTestCase. captureMessage passes messages on to it, and
// cleanupTestCase puts it back.
QtMessageHandler g_previousHandler = nullptr;

// Debug lines are kept but not passed on, so the FTP dialogue does not fill the test output;
// warnings and the other types still reach the previous handler. The text is stored without its
// category, which is why wireCommands() has to recognise lines by their prefix.
void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    g_log << text;
    if (g_previousHandler && type != QtDebugMsg)
        g_previousHandler(type, context, text);
}

// The FTP commands sent, from the client's log, with the restart frame of the controller
// put in between where the simulator received it.
QStringList wireCommands()
{
    QStringList out;
    // Only these verbs are compared. Others that a client may send around a transfer, such as TYPE
    // or PASV, are dropped, so the expected order does not depend on how the data connection is
    // set up.
    static const QStringList verbs{QStringLiteral("USER"), QStringLiteral("PASS"), QStringLiteral("CWD"),
                                   QStringLiteral("STOR"), QStringLiteral("DELE"), QStringLiteral("QUIT"),
                                   QStringLiteral("RETR"), QStringLiteral("RMD"), QStringLiteral("MKD")};
    for (const QString &line : std::as_const(g_log)) {
        if (line.startsWith(QLatin1String("FtpClient: -> "))) {
            // The prefix is 14 characters long: "FtpClient: -> STOR DEFAULT.PRG" leaves "STOR
            // DEFAULT.PRG", whose first word is then looked up in the verbs. Changing the client's
            // log format means changing both the prefix and this number.
            const QString command = line.mid(14);
            if (verbs.contains(command.section(QLatin1Char(' '), 0, 0)))
                out << command;
        }
        else if (line == QLatin1String("<restart>")) {
            out << line;
        }
    }
    return out;
}

} // namespace

// The FTP server, the simulator and the link live through the whole run, and init() brings them
// back to a known state before each test row. The files are not part of that: a test that looks at
// the controller's folder calls seedController() itself. Some tests go through
// WagoBootUpdater::run() and the link, others build the dialog directly and set its ports and
// waits by hand.
class TestBootUpdate : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    // Serves m_root, which is declared first and so is destroyed after it.
    std::unique_ptr<FtpServer> m_ftp;
    bool m_customServer = false; // a test started one with other accounts
    std::unique_ptr<ControllerSim> m_sim;

    // A singleton, so its ports, intervals and connection carry over from one test to the next;
    // cleanup() takes the connection down each time.
    WagoConnect &link() { return WagoConnect::Instance(); }
    // Path on disk of a file in the controller's PLC folder. The tests look at the result here
    // directly, not through FTP.
    QString plc(const QString &name) const { return m_root.filePath(QStringLiteral("PLC/") + name); }

    // Replaces the running server. The assignment to m_ftp destroys the old one before the new one
    // starts. An empty list means the default accounts, which the tests expect to admit the
    // program's default login.
    bool startFtp(const QList<FtpServer::User> &users = {})
    {
        FtpServer::Options o;
        o.host = SimHost;
        o.root = m_root.path();
        o.users = users;
        m_ftp = std::make_unique<FtpServer>(o);
        if (!m_ftp->start()) {
            qWarning().noquote() << "FTP server:" << m_ftp->errorString();
            return false;
        }
        // The new server may have another port, so the shared updater options follow it. Dialogs
        // built directly by a test do not get it from here; they need setFtpPort() after each
        // startFtp().
        WagoBootUpdater::options().ftpPort = m_ftp->port();
        m_customServer = !users.isEmpty();
        return true;
    }

    // Rebuilds the served folder from nothing, so no upload of an earlier row can pass for a
    // result of this one. Without the PLC folder the client's CWD has nowhere to go. A QVERIFY
    // that fails in here marks the test as failed but returns only from this helper.
    void seedController(bool withPlcFolder = true)
    {
        QDir(m_root.path()).removeRecursively();
        // removeRecursively() takes the root folder away too, not just its contents, so it has to
        // be made again before anything is put in it.
        QDir().mkpath(m_root.path());
        if (!withPlcFolder)
            return;
        QDir(m_root.path()).mkdir(QStringLiteral("PLC"));
        QVERIFY(writeFile(plc(QStringLiteral("DEFAULT.PRG")), OldProgram));
        QVERIFY(writeFile(plc(QStringLiteral("DEFAULT.CHK")), OldCheck));
        QVERIFY(writeFile(plc(QStringLiteral("persist.dat")), Persist));
    }

    // The simulator gets the model before the link connects, since the link learns it from the
    // controller's answers. True means connected, announced and reporting exactly this model; if
    // the 5 seconds run out the result is false.
    bool connectLink(const QString &model)
    {
        m_sim->setFirmware(QStringLiteral("2.3"), model);
        link().Connect(SimHost, false);
        const bool ok = QTest::qWaitFor([&] {
            return link().isConnected() && m_sim->countReceived(QStringLiteral("WAGO_SET_SERVER_IP")) >= 1;
        }, 5000);
        QTest::qWait(50); // the announcement's answer
        return ok && link().getWagoModel() == model;
    }

    // These three find the widgets by object name, so renaming one in the form yields a null
    // pointer here and the tests that use it crash.
    static QPushButton *startButton(QDialog *d) { return d->findChild<QPushButton *>(QStringLiteral("buttonStart")); }
    static QDialogButtonBox *buttonBox(QDialog *d) { return d->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox")); }
    static QProgressBar *progress(QDialog *d) { return d->findChild<QProgressBar *>(QStringLiteral("progressBar")); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        ScriptedPrompts::enable();
        QLoggingCategory::setFilterRules(QStringLiteral("havrel.ftp.debug=true"));
        // Installed before the simulator starts and before its restart signal is connected. The
        // signal's marker goes into the same g_log as the FTP commands, so comparing two positions
        // in one list gives their order.
        g_previousHandler = qInstallMessageHandler(captureMessage);

        m_sim = std::make_unique<ControllerSim>();
        QVERIFY2(m_sim->start(0, 0, QHostAddress(SimHost)), qPrintable(m_sim->errorString()));
        connect(m_sim.get(), &ControllerSim::restartRequested, this, [] { g_log << QStringLiteral("<restart>"); });

        AppSettings::instance()->setWagoHost(SimHost);
        link().setCommandPort(m_sim->udpPort());
        link().setLocalPort(0);
        link().setModbusPort(m_sim->modbusPort());
        // The short tick keeps connecting and reconnecting quick. The heartbeat interval of one
        // minute is longer than any single wait in these tests, so heartbeats stay out of the
        // recorded traffic.
        link().setTickInterval(10);
        link().setHeartbeatInterval(60000);

        // Long enough for a test to catch the dialog while it waits for the restart and try to
        // close it, yet far below the 15 seconds that initialForm() expects as the default.
        WagoBootUpdater::options().restartWaitMs = 400;
        WagoBootUpdater::options().ftpConnectTimeoutMs = 3000;
        QVERIFY(startFtp());
    }

    void init()
    {
        // A server with a test's own accounts would refuse the default login in the next row. It
        // is replaced before the log is cleared, so its start leaves no lines in the new record.
        if (m_customServer)
            QVERIFY(startFtp());
        g_log.clear();
        UiPrompt::reset();
        // Later checks compare counts for a single row, for example exactly one restart, so what
        // the simulator recorded before has to go.
        m_sim->clearReceived();
        m_sim->clearModbus();
        AppSettings::instance()->settings().remove(QStringLiteral("havrel/wago_ftp_pass"));
    }

    void cleanup()
    {
        link().Disconnect();
        // Lets events still queued by the disconnection run now, before the next init() clears the
        // records.
        QTest::qWait(20);
    }

    void cleanupTestCase()
    {
        link().Disconnect();
        // The handler goes back before the servers are destroyed, so messages from their shutdown
        // go to the previous handler and no longer into g_log.
        qInstallMessageHandler(g_previousHandler);
        m_ftp.reset();
        m_sim.reset();
    }

    // The stand-ins are ours, one pair per model, and their check files match them.
    void embeddedStandIns()
    {
        // A set, so three entries at the end prove that no two models share a boot project.
        QSet<QByteArray> programs;
        for (const QString &model : {QStringLiteral("750-841"), QStringLiteral("750-849"), QStringLiteral("750-881")}) {
            const QByteArray prg = readAll(DialogWagoFirmwareUpdate::embeddedProgramPath(model));
            const QByteArray chk = readAll(DialogWagoFirmwareUpdate::embeddedCheckPath(model));
            // This also catches an absent resource: readAll() would give "<missing>", which is 9
            // bytes long.
            QCOMPARE(chk.size(), 4);
            programs.insert(prg);
            if (!prg.startsWith("HAVREL STAND-IN BOOT PROJECT"))
                continue; // real files given at configure time
            QVERIFY(prg.contains("\nmodel: " + model.toLatin1() + '\n'));
            const quint32 crc = crc32(prg);
            QByteArray le;
            // The check file holds the CRC with its lowest byte first: 0xCBF43926 would be stored
            // as 26 39 f4 cb.
            for (int shift = 0; shift < 32; shift += 8)
                le += char((crc >> shift) & 0xff);
            QCOMPARE(chk.toHex(), le.toHex());
        }
        QCOMPARE(programs.size(), 3);
        // The model has to match exactly. A neighbouring number, no model at all, or a known one
        // with a trailing space gives an empty path, and no file is picked by resemblance.
        for (const QString &model : {QStringLiteral("750-842"), QStringLiteral("750-880"), QString(), QStringLiteral("750-881 ")})
            QVERIFY(DialogWagoFirmwareUpdate::embeddedProgramPath(model).isEmpty());
    }

    // The whole update through the link: FTP commands in order, the files byte-equal on the
    // server, then the restart frame, and the link connected again afterwards.
    void updateEndToEnd_data()
    {
        QTest::addColumn<QString>("model");       // reported by the controller; empty: link down
        QTest::addColumn<bool>("choose");         // false: the embedded pair
        QTest::addColumn<QByteArray>("program");  // the chosen files
        QTest::addColumn<QByteArray>("check");
        QTest::addColumn<QString>("password");    // of the controller and the setting; empty: default

        QTest::newRow("750-841 embedded") << "750-841" << false << QByteArray() << QByteArray() << QString();
        QTest::newRow("750-849 embedded") << "750-849" << false << QByteArray() << QByteArray() << QString();
        QTest::newRow("750-881 embedded") << "750-881" << false << QByteArray() << QByteArray() << QString();
        // 300000 bytes in which every byte value occurs, line ends and zero included, so a
        // transfer in text mode would show. The i / 256 term moves each block of 256 on by one:
        // byte 0 is 0, byte 256 is (1792 + 1) & 0xff = 1. A lost or swapped neighbouring block
        // therefore changes the contents.
        QByteArray every;
        for (int i = 0; i < 300000; ++i)
            every += char((i * 7 + i / 256) & 0xff);
        // The length is given because the array holds a zero byte; without it the text would end
        // after the first byte.
        QTest::newRow("chosen files, 750-842") << "750-842" << true << every << QByteArray("\xff\x00\r\n", 4) << QString();
        QTest::newRow("chosen files, link down") << QString() << true << QByteArray("custom\r\n") << QByteArray("abcd") << QString();
        QTest::newRow("chosen empty boot project") << "750-881" << true << QByteArray("") << QByteArray("\0\0\0\0", 4) << QString();
        // The euro sign lies outside Latin-1, so this login works only if client and server encode
        // the password alike.
        QTest::newRow("changed FTP password") << "750-881" << false << QByteArray() << QByteArray() << QStringLiteral("s3cr€t");
    }

    void updateEndToEnd()
    {
        QFETCH(QString, model);
        QFETCH(bool, choose);
        QFETCH(QByteArray, program);
        QFETCH(QByteArray, check);
        QFETCH(QString, password);

        seedController();
        if (!password.isEmpty()) {
            // Server and setting must change together or the login fails. init() undoes both
            // before the next row.
            QVERIFY(startFtp({{QStringLiteral("admin"), password, false}}));
            AppSettings::instance()->setWagoFtpPassword(password);
        }
        const QString secret = password.isEmpty() ? QStringLiteral("tulk") : password;

        // Declared before run() is called and alive until the test ends, so the chosen files exist
        // for as long as the dialog may read them.
        QTemporaryDir chosen;
        QString programPath, checkPath;
        QByteArray expectedProgram = program, expectedCheck = check;
        if (choose) {
            programPath = chosen.filePath(QStringLiteral("boot.prg"));
            checkPath = chosen.filePath(QStringLiteral("boot.chk"));
            QVERIFY(writeFile(programPath, program));
            QVERIFY(writeFile(checkPath, check));
        }
        else {
            expectedProgram = readAll(DialogWagoFirmwareUpdate::embeddedProgramPath(model));
            expectedCheck = readAll(DialogWagoFirmwareUpdate::embeddedCheckPath(model));
        }

        // With no model the link stays down. The chosen files must then be enough, as there is no
        // controller answer to pick an embedded pair from.
        if (!model.isEmpty())
            QVERIFY(connectLink(model));
        // Drops the traffic of the first connection. Only then does a WAGO_GET_VERSION counted at
        // the end prove that the link connected a second time.
        g_log.clear();
        m_sim->clearReceived();

        // Filled while the dialog is open and checked after run() returns. QVERIFY and QCOMPARE
        // leave with a plain return, which does not compile in a callback that returns an int.
        bool linkDownDuringDialog = false, startedDisabled = false, escapeRefused = false;
        bool closeEnabledWhenDone = false, startDisabledWhenDone = false;
        QString restartingFormat, doneFormat;
        int doneValue = -1;
        QList<qint64> putTotals;
        DialogWagoFirmwareUpdate::State finalState = DialogWagoFirmwareUpdate::State::Ready;

        // Plays the user once run() brings up its dialog. The captures are references to locals,
        // which holds because run() is called further down in this same function.
        UiPrompt::queueDialog([&](QDialog *d) {
            auto *dlg = qobject_cast<DialogWagoFirmwareUpdate *>(d);
            if (!dlg)
                return int(QDialog::Rejected);
            // The update must have the controller to itself: the link is not merely unconnected,
            // it has given up its address as well.
            linkDownDuringDialog = !link().isConnected() && link().getWagoIP().isEmpty();
            startButton(dlg)->click();
            startedDisabled = !startButton(dlg)->isEnabled() && !buttonBox(dlg)->isEnabled();
            // The client exists as soon as the click returns. Connecting to it here, before events
            // run again, means the start of an upload cannot be missed.
            if (FtpClient *c = dlg->ftpClient()) {
                connect(c, &FtpClient::commandStarted, dlg, [c, &putTotals](int) {
                    // Each upload adds -1 as a placeholder, and its first progress report replaces
                    // it with the total; later reports find no -1 and change nothing. An upload
                    // that never reports keeps its -1 and fails the comparison. The row with the
                    // large file ends as 4, 300000.
                    if (c->currentCommand() == FtpClient::Put)
                        putTotals << -1;
                });
                connect(c, &FtpClient::dataTransferProgress, dlg, [&putTotals](qint64, qint64 total) {
                    if (!putTotals.isEmpty() && putTotals.last() == -1)
                        putTotals.last() = total;
                });
            }
            (void)QTest::qWaitFor([&] { return dlg->state() != DialogWagoFirmwareUpdate::State::Uploading; }, 20000);
            // If the dialog is not in this state now, escapeRefused stays false and the test
            // fails, so a skipped wait cannot go unnoticed.
            if (dlg->state() == DialogWagoFirmwareUpdate::State::Restarting) {
                restartingFormat = progress(dlg)->format();
                QTest::keyClick(dlg, Qt::Key_Escape);
                dlg->reject();
                escapeRefused = dlg->isVisible() && dlg->state() == DialogWagoFirmwareUpdate::State::Restarting;
            }
            (void)QTest::qWaitFor([&] { return dlg->state() == DialogWagoFirmwareUpdate::State::Done; }, 5000);
            finalState = dlg->state();
            doneFormat = progress(dlg)->format();
            doneValue = progress(dlg)->value();
            closeEnabledWhenDone = buttonBox(dlg)->isEnabled();
            startDisabledWhenDone = !startButton(dlg)->isEnabled();
            buttonBox(dlg)->button(QDialogButtonBox::Close)->click();
            return dlg->result();
        });

        WagoBootUpdater::run(link(), programPath, checkPath);

        // Zero shows that the queued callback was used, so the dialog really came up.
        QCOMPARE(UiPrompt::pendingAnswers(), 0);
        QVERIFY(linkDownDuringDialog);
        QVERIFY(startedDisabled);
        QVERIFY(escapeRefused);
        QCOMPARE(restartingFormat, QStringLiteral("Redémarrage en cours..."));
        QCOMPARE(int(finalState), int(DialogWagoFirmwareUpdate::State::Done));
        QCOMPARE(doneFormat, QStringLiteral("Mise à jour réussie."));
        QCOMPARE(doneValue, 0);
        QVERIFY(closeEnabledWhenDone);
        QVERIFY(startDisabledWhenDone);
        // The dialog must be the only prompt; a warning box on the way fails the test with its own
        // text.
        for (const UiPrompt::Record &r : UiPrompt::history())
            QVERIFY2(r.kind == UiPrompt::Kind::Dialog, qPrintable(r.text));

        // The order on the wire, and the restart only after the cleaning.
        const QStringList wire = wireCommands();
        const QStringList expected{QStringLiteral("USER admin"), QStringLiteral("PASS (hidden)"), QStringLiteral("CWD PLC"),
                                   QStringLiteral("STOR DEFAULT.CHK"), QStringLiteral("STOR DEFAULT.PRG"),
                                   QStringLiteral("DELE persist.dat")};
        const int dele = wire.indexOf(QStringLiteral("DELE persist.dat"));
        // This fixes dele at 5. The comparisons below therefore also fail when the restart or QUIT
        // is absent, since indexOf() then gives -1.
        QCOMPARE(wire.mid(0, 6), expected);
        QVERIFY2(wire.indexOf(QStringLiteral("<restart>")) > dele, qPrintable(wire.join(QLatin1String(" | "))));
        QVERIFY(wire.indexOf(QStringLiteral("QUIT")) > dele);
        QCOMPARE(wire.count(QStringLiteral("<restart>")), 1);
        QCOMPARE(putTotals, (QList<qint64>{expectedCheck.size(), expectedProgram.size()}));

        // The password went to the server (the login worked) and to no log line.
        for (const QString &line : std::as_const(g_log))
            QVERIFY2(!line.contains(secret), qPrintable(line));

        QCOMPARE(readAll(plc(QStringLiteral("DEFAULT.CHK"))), expectedCheck);
        QCOMPARE(readAll(plc(QStringLiteral("DEFAULT.PRG"))), expectedProgram);
        QVERIFY(!QFile::exists(plc(QStringLiteral("persist.dat"))));

        // The restart frame: write single register 0x2040 with 0x55AA.
        QCOMPARE(m_sim->restartCount(), 1);
        const QByteArray frame = m_sim->modbusRequests().last();
        // The first 7 bytes are the Modbus TCP header: transaction, protocol and length with two
        // bytes each, then the unit. What remains is function 06, the register and the value.
        QCOMPARE(frame.mid(7).toHex(), QByteArray("06204055aa"));

        // The link connects again to the stored host.
        QVERIFY(QTest::qWaitFor([&] { return m_sim->countReceived(QStringLiteral("WAGO_GET_VERSION")) >= 1; }, 15000));
        QVERIFY(QTest::qWaitFor([&] { return link().isConnected(); }, 15000));
        QCOMPARE(link().getWagoIP(), SimHost);
    }

    // The controller has no "persist.dat": the update still ends with the restart.
    void updateWithoutPersistFile()
    {
        seedController();
        QVERIFY(QFile::remove(plc(QStringLiteral("persist.dat"))));
        DialogWagoFirmwareUpdate dlg(SimHost, QStringLiteral("750-849"), QString(), QString());
        // A dialog made without run() is given its port and wait directly. No link sends the
        // restart frame here, so updateFirmwareDone stands for it.
        dlg.setFtpPort(m_ftp->port());
        dlg.setRestartWait(50);
        QSignalSpy restart(&dlg, &DialogWagoFirmwareUpdate::updateFirmwareDone);
        dlg.show();
        startButton(&dlg)->click();
        QTRY_COMPARE_WITH_TIMEOUT(int(dlg.state()), int(DialogWagoFirmwareUpdate::State::Done), 15000);
        QCOMPARE(restart.count(), 1);
        QCOMPARE(progress(&dlg)->format(), QStringLiteral("Mise à jour réussie."));
        QCOMPARE(readAll(plc(QStringLiteral("DEFAULT.PRG"))),
                 readAll(DialogWagoFirmwareUpdate::embeddedProgramPath(QStringLiteral("750-849"))));
        // The server's refusal to delete the absent file must not reach the user as a warning.
        QVERIFY(UiPrompt::history().isEmpty());
    }

    // Nothing to upload: refused before any FTP connection, so the controller keeps its boot
    // project, and the dialog stays ready.
    // The warning starts with the message column.
    void refusedBeforeAnyFtpCommand_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("program");  // "missing": a file that does not exist
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("message");  // part of the warning

        QTest::newRow("750-842") << "750-842" << QString() << QString()
                                 << "No boot project is available for the PLC model 750-842.";
        QTest::newRow("750-880") << "750-880" << QString() << QString()
                                 << "No boot project is available for the PLC model 750-880.";
        QTest::newRow("model unknown") << QString() << QString() << QString() << "The PLC model is not known";
        QTest::newRow("check file not chosen") << "750-881" << "boot.prg" << QString() << "No check file";
        QTest::newRow("check file missing") << "750-881" << "boot.prg" << "missing" << "Cannot read";
        QTest::newRow("boot project missing") << "750-842" << "missing" << "boot.chk" << "Cannot read";
    }

    void refusedBeforeAnyFtpCommand()
    {
        QFETCH(QString, model);
        QFETCH(QString, program);
        QFETCH(QString, check);
        QFETCH(QString, message);

        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(QStringLiteral("boot.prg")), "program"));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("boot.chk")), "chk!"));
        // An empty name stays empty, meaning that no file was chosen. "missing" becomes a path
        // inside a folder that does not exist, so a file was chosen but cannot be read.
        const auto path = [&](const QString &name) {
            return name.isEmpty() ? QString() : dir.filePath(name == QLatin1String("missing") ? QStringLiteral("nothing/here") : name);
        };

        // A listener that counts every connection attempt.
        QTcpServer listener;
        QVERIFY(listener.listen(QHostAddress(SimHost), 0));
        DialogWagoFirmwareUpdate dlg(SimHost, model, path(program), path(check));
        dlg.setFtpPort(listener.serverPort());
        QSignalSpy restart(&dlg, &DialogWagoFirmwareUpdate::updateFirmwareDone);
        dlg.show();

        // Registered before the click, because the warning may already be shown and answered
        // inside click().
        ScriptedPrompts::expect(message);
        startButton(&dlg)->click();
        QTest::qWait(100);

        QVERIFY(!listener.hasPendingConnections());
        QVERIFY(!dlg.ftpClient());
        QCOMPARE(int(dlg.state()), int(DialogWagoFirmwareUpdate::State::Ready));
        QVERIFY(startButton(&dlg)->isEnabled());
        QVERIFY(buttonBox(&dlg)->isEnabled());
        QCOMPARE(restart.count(), 0);
        const UiPrompt::Record r = UiPrompt::lastRecord();
        QCOMPARE(UiPrompt::history().size(), 1);
        QCOMPARE(int(r.icon), int(QMessageBox::Warning));
        QCOMPARE(r.title, QStringLiteral("Havrel Installer"));
        QVERIFY2(r.text.contains(message), qPrintable(r.text));

        // Ready means Close works.
        buttonBox(&dlg)->button(QDialogButtonBox::Close)->click();
        QVERIFY(!dlg.isVisible());
    }

    // Through the link: a 750-842 without chosen files leaves the controller untouched and
    // the link is connected again.
    void refusedModelThroughLink()
    {
        // Known contents first: the checks after run() show that neither the boot project nor the
        // retained variables were touched.
        seedController();
        QVERIFY(connectLink(QStringLiteral("750-842")));
        g_log.clear();
        UiPrompt::queueDialog([](QDialog *d) {
            ScriptedPrompts::expect(QStringLiteral("No boot project is available for the PLC model 750-842."));
            startButton(d)->click();
            QTest::qWait(100);
            buttonBox(d)->button(QDialogButtonBox::Close)->click();
            return int(QDialog::Rejected);
        });
        WagoBootUpdater::run(link(), QString(), QString());
        QVERIFY(wireCommands().isEmpty());
        QCOMPARE(readAll(plc(QStringLiteral("DEFAULT.PRG"))), OldProgram);
        QCOMPARE(readAll(plc(QStringLiteral("persist.dat"))), Persist);
        QCOMPARE(m_sim->restartCount(), 0);
        QVERIFY(QTest::qWaitFor([&] { return link().isConnected(); }, 15000));
    }

    // A failed step shows its warning, ends the upload and does not restart the controller.
    void failedSteps_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("checkReplaced");

        // The test compares the plain numbers 0 to 3, so the order of these names must not change
        // without it.
        enum { WrongPassword, NoFolder, ReadOnly, Refused };
        QTest::newRow("wrong password") << int(WrongPassword)
                                        << "Erreur lors de l'authentification à l'automate !" << false;
        QTest::newRow("no PLC folder") << int(NoFolder) << "Erreur lors de contexte !" << false;
        QTest::newRow("write refused") << int(ReadOnly) << "Erreur lors de la mise à jour de l'automate !" << false;
        QTest::newRow("connection refused") << int(Refused) << "Erreur lors de la connexion à l'automate !" << false;
    }

    void failedSteps()
    {
        QFETCH(int, fault);
        QFETCH(QString, warning);

        seedController(fault != 1);
        quint16 port = m_ftp->port();
        if (fault == 0)
            QVERIFY(startFtp({{QStringLiteral("admin"), QStringLiteral("other"), false}}));
        if (fault == 2)
            QVERIFY(startFtp({{QStringLiteral("admin"), QStringLiteral("tulk"), true}}));
        // Read again, as either startFtp() above may have moved the server to another port.
        port = m_ftp->port();
        if (fault == 3) {
            // Borrows a free port from the system and gives it up at the end of the block, so
            // nothing listens there when the dialog tries to connect.
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress(SimHost), 0));
            port = closed.serverPort();
        }

        DialogWagoFirmwareUpdate dlg(SimHost, QStringLiteral("750-881"), QString(), QString());
        dlg.setFtpPort(port);
        dlg.setFtpConnectTimeout(3000);
        QSignalSpy restart(&dlg, &DialogWagoFirmwareUpdate::updateFirmwareDone);
        dlg.show();
        ScriptedPrompts::expect(warning);
        startButton(&dlg)->click();
        QTRY_VERIFY_WITH_TIMEOUT(UiPrompt::history().size() == 1, 15000);
        QTest::qWait(50);

        const UiPrompt::Record r = UiPrompt::lastRecord();
        QCOMPARE(int(r.icon), int(QMessageBox::Warning));
        QCOMPARE(r.title, QStringLiteral("Havrel Installer"));
        QVERIFY2(r.text.startsWith(warning), qPrintable(r.text));
        if (fault == 2) {
            // The server's reason takes the place of %1.
            QVERIFY2(r.text.contains(QStringLiteral("veuillez relancer le processus de mis à jour.")), qPrintable(r.text));
            // The wording of the reason belongs to the server, so only the length is checked: the
            // warning alone, or with a short remainder, would not pass.
            QVERIFY(r.text.size() > warning.size() + 80);
        }
        QCOMPARE(int(dlg.state()), int(DialogWagoFirmwareUpdate::State::Ready));
        QVERIFY(!dlg.ftpClient());
        QVERIFY(startButton(&dlg)->isEnabled());
        QVERIFY(buttonBox(&dlg)->isEnabled());
        QCOMPARE(restart.count(), 0);
        // ftpClient() is null at once, but the object may live on as a child of the dialog for a
        // while. It has to be gone within 15 seconds.
        QVERIFY(!dlg.findChild<FtpClient *>() || QTest::qWaitFor([&] { return !dlg.findChild<FtpClient *>(); }, 15000));
        // Without the PLC folder there are no files to compare.
        if (fault != 1) {
            QCOMPARE(readAll(plc(QStringLiteral("DEFAULT.PRG"))), OldProgram);
            QCOMPARE(readAll(plc(QStringLiteral("DEFAULT.CHK"))), OldCheck);
            QCOMPARE(readAll(plc(QStringLiteral("persist.dat"))), Persist);
        }

        // Ready again: a second attempt runs whole.
        if (fault == 0 || fault == 2) {
            // A server with the default accounts takes the place of the refusing one, and the same
            // dialog is pointed at its port. That the second run succeeds shows that the failure
            // left nothing behind in the dialog.
            QVERIFY(startFtp());
            dlg.setFtpPort(m_ftp->port());
            dlg.setRestartWait(20);
            startButton(&dlg)->click();
            QTRY_COMPARE_WITH_TIMEOUT(int(dlg.state()), int(DialogWagoFirmwareUpdate::State::Done), 15000);
            QCOMPARE(restart.count(), 1);
            QCOMPARE(readAll(plc(QStringLiteral("DEFAULT.CHK"))),
                     readAll(DialogWagoFirmwareUpdate::embeddedCheckPath(QStringLiteral("750-881"))));
        }
    }

    // While the upload runs, nothing closes the dialog: Escape, reject, accept, the frame.
    void closingRefusedWhileUploading()
    {
        // A server that greets and then never answers: the upload stays under way.
        QTcpServer stalled;
        QVERIFY(stalled.listen(QHostAddress(SimHost), 0));
        QPointer<QTcpSocket> peer;
        QByteArray heard;
        connect(&stalled, &QTcpServer::newConnection, this, [&] {
            peer = stalled.nextPendingConnection();
            // The greeting makes the client send USER. With no reply after that, the login step
            // stays open until the test drops the socket.
            peer->write("220 hello\r\n");
            connect(peer, &QTcpSocket::readyRead, this, [&] { heard += peer->readAll(); });
        });

        DialogWagoFirmwareUpdate dlg(SimHost, QStringLiteral("750-881"), QString(), QString());
        dlg.setFtpPort(stalled.serverPort());
        QSignalSpy finished(&dlg, &QDialog::finished);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        startButton(&dlg)->click();
        // Hearing USER proves the upload has really begun and now waits for the server, so the
        // attempts to close below meet a busy dialog.
        QTRY_VERIFY_WITH_TIMEOUT(heard.contains("USER admin\r\n"), 5000);

        QCOMPARE(int(dlg.state()), int(DialogWagoFirmwareUpdate::State::Uploading));
        QVERIFY(!startButton(&dlg)->isEnabled());
        QVERIFY(!buttonBox(&dlg)->isEnabled());
        QTest::keyClick(&dlg, Qt::Key_Escape);
        dlg.reject();
        dlg.accept();
        QVERIFY(!dlg.close());
        QTest::qWait(50);
        QVERIFY(dlg.isVisible());
        QCOMPARE(finished.count(), 0);
        QCOMPARE(int(dlg.state()), int(DialogWagoFirmwareUpdate::State::Uploading));

        // The server goes away: the step fails, the dialog is ready and closes again.
        ScriptedPrompts::expect(QStringLiteral("Erreur lors de l'authentification à l'automate !"));
        peer->abort();
        QTRY_VERIFY_WITH_TIMEOUT(UiPrompt::history().size() == 1, 5000);
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("Erreur lors de l'authentification à l'automate !"));
        QCOMPARE(int(dlg.state()), int(DialogWagoFirmwareUpdate::State::Ready));
        QVERIFY(!dlg.close()); // the frame never closes it
        QVERIFY(dlg.isVisible());
        QTest::keyClick(&dlg, Qt::Key_Escape);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(finished.count(), 1);
    }

    // Progress is a percentage of the total; without a total there is none to show.
    void progressPercentage_data()
    {
        QTest::addColumn<qint64>("done");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("value");

        QTest::newRow("nothing of nothing") << qint64(0) << qint64(0) << 0;
        QTest::newRow("bytes without total") << qint64(4096) << qint64(0) << 0;
        QTest::newRow("negative total") << qint64(10) << qint64(-1) << 0;
        QTest::newRow("quarter") << qint64(50) << qint64(200) << 25;
        // 199 * 100 / 200 is 99.5 and shows as 99, so the bar reaches 100 only when everything is
        // sent.
        QTest::newRow("rounded down") << qint64(199) << qint64(200) << 99;
        QTest::newRow("whole") << qint64(371) << qint64(371) << 100;
        QTest::newRow("past the total") << qint64(500) << qint64(371) << 100;
        // Both numbers exceed a signed 32-bit integer; a calculation narrowed to int would not
        // give 50.
        QTest::newRow("beyond 32 bits") << qint64(3000000000LL) << qint64(6000000000LL) << 50;
    }

    void progressPercentage()
    {
        QFETCH(qint64, done);
        QFETCH(qint64, total);
        QFETCH(int, value);

        DialogWagoFirmwareUpdate dlg(SimHost, QStringLiteral("750-881"), QString(), QString());
        // Starts from a value that no row expects, so the rows ending at 0 prove that the bar was
        // set and not just left alone.
        progress(&dlg)->setValue(42);
        // Called by name through the meta-object; if the slot is renamed or its parameters change,
        // the call returns false at run time and the compiler says nothing.
        QVERIFY(QMetaObject::invokeMethod(&dlg, "updateDataTransferProgress", Q_ARG(qint64, done), Q_ARG(qint64, total)));
        QCOMPARE(progress(&dlg)->value(), value);
    }

    // The form as the user first sees it.
    void initialForm()
    {
        DialogWagoFirmwareUpdate dlg(SimHost, QStringLiteral("750-881"), QString(), QString());
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Wago PLC firmware upgrade"));
        QCOMPARE(dlg.minimumSize(), QSize(560, 340));
        QVERIFY(!(dlg.windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(progress(&dlg)->value(), 0);
        QCOMPARE(startButton(&dlg)->text(), QStringLiteral("Start update"));
        QCOMPARE(buttonBox(&dlg)->standardButtons(), QDialogButtonBox::Close);
        // A dialog made directly has its own defaults, whatever port and wait this class put into
        // the shared updater options.
        QCOMPARE(dlg.ftpPort(), FtpClient::controllerPort());
        QCOMPARE(dlg.restartWait(), 15000);
        // A newly made Options, unlike the shared options() that initTestCase() shortened to 400
        // ms.
        QCOMPARE(WagoBootUpdater::Options().restartWaitMs, 15000);
        auto *text = dlg.findChild<QTextEdit *>(QStringLiteral("textEdit"));
        QVERIFY(text && text->isReadOnly());
        QVERIFY(text->toPlainText().contains(QStringLiteral("The PLC will be completely erased.")));
        QVERIFY(text->toPlainText().contains(QStringLiteral("(.SYM_XML file)")));
        // The animation sits below the picture, hidden until the upload starts.
        auto *vbox = dlg.findChild<QVBoxLayout *>(QStringLiteral("vbox_display"));
        QVERIFY(vbox && vbox->count() == 2);
        QWidget *animation = vbox->itemAt(1)->widget();
        QVERIFY(animation && animation->inherits("QAnimationLabel"));
        // The dialog is not shown in this test, so isVisible() would be false for every widget in
        // it. isVisibleTo() asks whether the animation would appear if the dialog were shown.
        QVERIFY(!animation->isVisibleTo(&dlg));
    }
};

// The tests create widgets and send keys, so they need the full application object that this macro
// sets up.
QTEST_MAIN(TestBootUpdate)
#include "tst_bootupdate.moc"

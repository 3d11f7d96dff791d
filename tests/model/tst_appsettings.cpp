/*
 * Checks the stored settings across program starts by running this same executable as a child
 * process. The parent prepares or inspects the INI file directly, then starts a child whose
 * configuration folder is a temporary directory. The child carries out its commands on AppSettings
 * and prints the resulting state as JSON, which the parent compares with what it expects. Parent
 * and child share nothing but that file, so the parent's own store object has to be closed before
 * a child starts. The cases cover the cipher key, the saved logins, the conversion of older
 * entries and the file permissions.
 */
#include "model/appsettings.h"
#include "model/stringcipher.h"

#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

// Every case runs the settings in child processes of this program ("--child"), each
// a fresh start of the program on its own settings folder (XDG_CONFIG_HOME), so that
// what one run writes is what the next run reads.

namespace {

// Collects what the program itself would see, with passwords deciphered, for the parent to
// compare.
QJsonObject dumpState()
{
    AppSettings *s = AppSettings::instance();
    QJsonArray auth;
    for (const AuthEntry &e : s->authList())
        auth.append(QJsonArray{e.username, e.password, e.host});
    QJsonObject state;
    // Passed as text because a JSON number is commonly held as a double, which is exact only up to
    // 2^53, while the key uses all 64 bits.
    state[QStringLiteral("key")] = QString::number(s->cipher().key());
    state[QStringLiteral("wagoHost")] = s->wagoHost();
    state[QStringLiteral("ftp")] = s->wagoFtpPassword();
    state[QStringLiteral("auth")] = auth;
    state[QStringLiteral("file")] = s->fileName();
    return state;
}

// Commands: save <user> <password> <host> | remove <host> | ftp <password> |
// wagohost <host> | serverhost <host> | set <key> <value> | rawset <key> <value>
int runChild(const QStringList &args)
{
    AppSettings *s = AppSettings::instance();
    // The loop has no step of its own: reading the command and each call of next() move i forward,
    // so commands with different numbers of arguments can follow one another. A missing argument
    // becomes a null string.
    for (int i = 0; i < args.size();) {
        const QString command = args.at(i++);
        auto next = [&]() { return i < args.size() ? args.at(i++) : QString(); };
        if (command == QLatin1String("save")) {
            AuthEntry e;
            e.username = next();
            e.password = next();
            e.host = next();
            s->saveAuth(e);
        } else if (command == QLatin1String("remove")) {
            s->removeAuth(next());
        } else if (command == QLatin1String("ftp")) {
            s->setWagoFtpPassword(next());
        } else if (command == QLatin1String("wagohost")) {
            s->setWagoHost(next());
        } else if (command == QLatin1String("serverhost")) {
            s->setServerHost(next());
        } else if (command == QLatin1String("set")) {
            // Taken in a statement of its own, since the order in which function arguments are
            // evaluated is not fixed and two next() calls in one call could swap key and value.
            const QString key = next();
            s->setValue(key, next());
        } else if (command == QLatin1String("rawset")) {
            const QString key = next();
            s->settings().setValue(key, next()); // written out at exit only
        } else {
            std::fprintf(stderr, "unknown command %s\n", qPrintable(command));
            return 2;
        }
    }
    // Printed once all commands are done. Standard output carries nothing else from here, as the
    // parent parses all of it; messages belong on standard error.
    std::fputs(QJsonDocument(dumpState()).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}

// The result of one child run. An empty state means that the run failed or timed out, which is why
// cases check it before relying on the file.
struct ChildRun
{
    QJsonObject state;
    QByteArray errors;
};

} // namespace

class TestAppSettings : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every case and every data row, so each starts without a settings file.
    void init();
    void roundTripAcrossRuns();
    void keyReadUnsigned_data();
    void keyReadUnsigned();
    void keyAbsentOrZeroIsDrawn_data();
    void keyAbsentOrZeroIsDrawn();
    void unreadableKeyIsKept();
    void undecipherableLoginKept();
    void saveAndRemoveRules();
    void legacyLoginConverted_data();
    void legacyLoginConverted();
    void legacyHostOnlyAddsNewServer();
    void ftpPassword();
    void fileIsOwnerOnly();

private:
    ChildRun run(const QStringList &commands);
    // Where the program puts its settings below the redirected configuration folder. The round
    // trip case compares this with the name the child reports.
    QString confPath() const { return m_dir->path() + QStringLiteral("/Havrel/HavrelInstaller.conf"); }
    // The store as the program sees it on this platform (an INI file here).
    std::unique_ptr<QSettings> rawStore() const
    {
        // QSettings writes pending changes out when it is destroyed. Callers therefore end the
        // scope of the store before they start a child that should see them.
        return std::make_unique<QSettings>(confPath(), QSettings::IniFormat);
    }
    void writeLogins(QSettings &store, quint64 key, const QList<QStringList> &logins);

    // Replacing the pointer deletes the previous case's folder with everything in it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestAppSettings::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Starts a child with the given commands, waits for it and returns its state and error output.
// Each failure leaves the state empty and logs a warning instead of ending the case here.
ChildRun TestAppSettings::run(const QStringList &commands)
{
    ChildRun result;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Set for the child alone. The parent's environment stays as it is, and it reaches the file
    // through confPath().
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir->path());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--child")} + commands);
    if (!child.waitForFinished(30000)) {
        child.kill();
        child.waitForFinished();
        qWarning("child run did not finish");
        return result;
    }
    // Read before the exit code is judged, so that the warning below can show why the child
    // failed.
    result.errors = child.readAllStandardError();
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        qWarning("child run failed: %s", result.errors.constData());
        return result;
    }
    result.state = QJsonDocument::fromJson(child.readAllStandardOutput()).object();
    return result;
}

// Writes logins the way a store from an earlier run would hold them, enciphered with a key the
// case chooses. Each entry is user, clear password, host.
void TestAppSettings::writeLogins(QSettings &store, quint64 key, const QList<QStringList> &logins)
{
    StringCipher cipher(key);
    cipher.setIntegrityMode(StringCipher::sha1);
    store.beginWriteArray(QStringLiteral("authList"), int(logins.size()));
    for (int i = 0; i < logins.size(); ++i) {
        // The array index starts at 0 but the keys in the file start at 1, so the first login ends
        // up under "authList/1". The cases use these file numbers.
        store.setArrayIndex(i);
        store.setValue(QStringLiteral("username"), logins[i][0]);
        store.setValue(QStringLiteral("password"), cipher.encryptToString(logins[i][1]));
        store.setValue(QStringLiteral("host"), logins[i][2]);
    }
    store.endArray();
}

// Keeps the order user, password, host that dumpState() uses, so that both arrays can be compared
// directly.
static QJsonArray logins(const QList<QStringList> &entries)
{
    QJsonArray array;
    for (const QStringList &e : entries)
        array.append(QJsonArray::fromStringList(e));
    return array;
}

// Three starts: the first creates a key, the second saves under it, the third reads everything
// back. The key must be the same in all three, or the passwords of the second would be lost to the
// third.
void TestAppSettings::roundTripAcrossRuns()
{
    // First start on an empty store.
    const ChildRun first = run({});
    QVERIFY(!first.state.isEmpty());
    QCOMPARE(first.state.value("wagoHost").toString(), QStringLiteral("10.0.0.123"));
    QCOMPARE(first.state.value("auth").toArray(), QJsonArray());
    const QString key = first.state.value("key").toString();
    QVERIFY(key.toULongLong() != 0);
    QCOMPARE(first.state.value("file").toString(), confPath());
    {
        auto store = rawStore();
        // A default is reported but not written, whereas the new key is stored at once, before any
        // login depends on it.
        QVERIFY(!store->contains(QStringLiteral("havrel/wago_host")));
        QCOMPARE(store->value(QStringLiteral("havrel/config_saved")).toString(), key);
    }

    // Mixes letters beyond ASCII with characters that have a meaning in INI files, such as the
    // semicolon, comma, quote and backslash, to test both the cipher and the escaping.
    const QString unicode = QString::fromUtf8("p\xc3\xa4ss \xe2\x82\xac/+=:;,\"'\\");
    const ChildRun second = run({"save", "admin", "Alpha-Secret-7781", "192.168.1.10",
                                 "save", "guest", "", "server.local",
                                 "save", QString::fromUtf8("\xc3\xa9lise"), unicode, "[fe80::1]:8443",
                                 "wagohost", "10.1.2.3",
                                 "ftp", "Ftp-Secret-5520"});
    QVERIFY(!second.state.isEmpty());
    QCOMPARE(second.state.value("key").toString(), key);

    const ChildRun third = run({});
    QCOMPARE(third.state.value("key").toString(), key);
    QCOMPARE(third.state.value("auth").toArray(),
             logins({{"admin", "Alpha-Secret-7781", "192.168.1.10"},
                     {"guest", "", "server.local"},
                     {QString::fromUtf8("\xc3\xa9lise"), unicode, "[fe80::1]:8443"}}));
    QCOMPARE(third.state.value("wagoHost").toString(), QStringLiteral("10.1.2.3"));
    QCOMPARE(third.state.value("ftp").toString(), QStringLiteral("Ftp-Secret-5520"));

    // Enciphered at rest, never logged.
    QFile file(confPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    for (const QByteArray &secret : {QByteArray("Alpha-Secret-7781"), QByteArray("Ftp-Secret-5520"), unicode.toUtf8()}) {
        QVERIFY(!content.contains(secret));
        QVERIFY(!second.errors.contains(secret));
        QVERIFY(!third.errors.contains(secret));
    }
    auto store = rawStore();
    const QString stored = store->value(QStringLiteral("authList/2/password")).toString();
    // Base64 turns 23 bytes into 8 groups of 4 characters, hence 32.
    QCOMPARE(stored.size(), 32); // empty password in mode sha1: 23 bytes
    // Deciphering needs just the key here: no integrity mode is set, although the text was written
    // with one.
    StringCipher cipher(key.toULongLong());
    QCOMPARE(cipher.decryptToString(store->value(QStringLiteral("authList/3/password")).toString()), unicode);
}

// The first two values do not fit a signed 64-bit number, so a signed read would fail on them. A
// stored -1 stands for the same 64 bits as 2^64-1.
void TestAppSettings::keyReadUnsigned_data()
{
    QTest::addColumn<QString>("storedText");
    QTest::addColumn<quint64>("key");
    QTest::newRow("2^63") << QStringLiteral("9223372036854775808") << quint64(9223372036854775808ull);
    QTest::newRow("2^64-1") << QStringLiteral("18446744073709551615") << quint64(18446744073709551615ull);
    QTest::newRow("small") << QStringLiteral("42") << quint64(42);
    QTest::newRow("signed writer's -1") << QStringLiteral("-1") << quint64(18446744073709551615ull);
}

void TestAppSettings::keyReadUnsigned()
{
    QFETCH(QString, storedText);
    QFETCH(quint64, key);
    {
        auto store = rawStore();
        store->setValue(QStringLiteral("havrel/config_saved"), storedText);
        // Enciphered with the expected key, so a wrongly read key shows up as a lost password and
        // not merely as another number.
        writeLogins(*store, key, {{"u", "Kept-Across-Starts", "h"}});
    }
    // The second start saves the same host again, which must replace the entry and not add a third
    // one.
    for (int start = 0; start < 2; ++start) {
        const ChildRun r = run({"save", "v", "Second-Login", "h2"});
        QCOMPARE(r.state.value("key").toString(), QString::number(key));
        QCOMPARE(r.state.value("auth").toArray(),
                 logins({{"u", "Kept-Across-Starts", "h"}, {"v", "Second-Login", "h2"}}));
    }
    // Reading must not rewrite the key in another form: a stored "-1" stays "-1".
    QCOMPARE(rawStore()->value(QStringLiteral("havrel/config_saved")).toString(), storedText);
}

void TestAppSettings::keyAbsentOrZeroIsDrawn_data()
{
    QTest::addColumn<QString>("storedText");
    QTest::newRow("absent") << QString();
    QTest::newRow("zero") << QStringLiteral("0");
    QTest::newRow("empty") << QStringLiteral("");
}

void TestAppSettings::keyAbsentOrZeroIsDrawn()
{
    QFETCH(QString, storedText);
    // A null text is the row where the key is not written at all. The temporary store is destroyed
    // at the end of the statement, so the value is in the file before the child starts.
    if (!storedText.isNull())
        rawStore()->setValue(QStringLiteral("havrel/config_saved"), storedText);
    const ChildRun r = run({});
    const quint64 key = r.state.value("key").toString().toULongLong();
    QVERIFY(key != 0);
    QCOMPARE(rawStore()->value(QStringLiteral("havrel/config_saved")).toString(), QString::number(key));
    // A further start must find the key just drawn and not draw another.
    QCOMPARE(run({}).state.value("key").toString(), QString::number(key));
}

void TestAppSettings::unreadableKeyIsKept()
{
    {
        auto store = rawStore();
        store->setValue(QStringLiteral("havrel/config_saved"), QStringLiteral("12345x"));
        // Enciphered with 12345, the digits before the "x". The empty password expected below
        // shows that the readable part of the stored text is not taken as the key.
        writeLogins(*store, 12345, {{"u", "Made-With-Old-Key", "h"}});
    }
    const ChildRun first = run({"save", "v", "Saved-Now", "h2"});
    QVERIFY(first.errors.contains("cipher key cannot be read"));
    // The warning must not repeat the stored text, which would put key material in the log.
    QVERIFY(!first.errors.contains("12345x"));
    QCOMPARE(first.state.value("auth").toArray(), logins({{"u", "", "h"}, {"v", "Saved-Now", "h2"}}));

    // The stored value stays, logins saved since read back at the next start, and the
    // old cipher text is still the one made with the old key.
    const ChildRun second = run({});
    // Both starts must arrive at the same replacement key although the stored value is not
    // overwritten, otherwise the login saved in the first would be unreadable in the second.
    QCOMPARE(second.state.value("key").toString(), first.state.value("key").toString());
    QCOMPARE(second.state.value("auth").toArray(), logins({{"u", "", "h"}, {"v", "Saved-Now", "h2"}}));
    auto store = rawStore();
    QCOMPARE(store->value(QStringLiteral("havrel/config_saved")).toString(), QStringLiteral("12345x"));
    StringCipher old(12345);
    QCOMPARE(old.decryptToString(store->value(QStringLiteral("authList/1/password")).toString()),
             QStringLiteral("Made-With-Old-Key"));
}

// A password that does not decipher is shown as empty, but its cipher text must survive every
// rewrite of the list, because the right key may still turn up. Only a new, non-empty password
// replaces it.
void TestAppSettings::undecipherableLoginKept()
{
    const quint64 key = 0x1122334455667788ull;
    const quint64 otherKey = 0x8877665544332211ull;
    StringCipher other(otherKey);
    other.setIntegrityMode(StringCipher::sha1);
    const QString lostText = other.encryptToString(QStringLiteral("Lost-Key-Password"));
    const QString lostText2 = other.encryptToString(QStringLiteral("Second-Lost"));
    {
        auto store = rawStore();
        store->setValue(QStringLiteral("havrel/config_saved"), QString::number(key));
        writeLogins(*store, key, {{"a", "unused", "A"}, {"b", "unused", "B"}, {"c", "Good-C", "C"}, {"d", "unused", "D"}});
        // Entries 1 and 4 now hold texts made with another key and entry 2 holds no cipher text at
        // all. Entry 3 remains the one readable login.
        store->setValue(QStringLiteral("authList/1/password"), lostText);
        store->setValue(QStringLiteral("authList/2/password"), QStringLiteral("not a cipher text"));
        store->setValue(QStringLiteral("authList/4/password"), lostText2);
    }

    // Rewrites of the list for other entries, and an explicit save with the empty
    // password the caller was shown, keep what does not decipher.
    const ChildRun r = run({"save", "e", "New-E", "E", "remove", "C", "save", "d2", "", "D"});
    QCOMPARE(r.state.value("auth").toArray(),
             logins({{"a", "", "A"}, {"b", "", "B"}, {"d2", "", "D"}, {"e", "New-E", "E"}}));
    {
        auto store = rawStore();
        QCOMPARE(store->value(QStringLiteral("authList/size")).toInt(), 4);
        QCOMPARE(store->value(QStringLiteral("authList/1/password")).toString(), lostText);
        QCOMPARE(store->value(QStringLiteral("authList/2/password")).toString(), QStringLiteral("not a cipher text"));
        // Removing C moved D from slot 4 to slot 3, and its cipher text has to move along even
        // though its user name changed.
        QCOMPARE(store->value(QStringLiteral("authList/3/password")).toString(), lostText2);
        QCOMPARE(other.decryptToString(store->value(QStringLiteral("authList/1/password")).toString()),
                 QStringLiteral("Lost-Key-Password"));
    }

    // A new password does replace it.
    const ChildRun replaced = run({"save", "a", "Fresh-A", "A"});
    QCOMPARE(replaced.state.value("auth").toArray().at(0).toArray(), QJsonArray({"a", "Fresh-A", "A"}));
    QVERIFY(rawStore()->value(QStringLiteral("authList/1/password")).toString() != lostText);
    // Replacing the password of A rewrites the list, and the other unreadable entry must still
    // come through unchanged.
    QCOMPARE(rawStore()->value(QStringLiteral("authList/3/password")).toString(), lostText2);
}

// There is one login per host. Saving "u2" for "H" replaces "u1" in its place at the front, while
// "h" counts as another host. Removing an unknown host changes nothing.
void TestAppSettings::saveAndRemoveRules()
{
    const ChildRun r = run({"save", "u1", "P-One", "H",
                            "save", "x", "P-X", "other",
                            "save", "u2", "P-Two", "H",
                            "save", "lower", "P-Lower", "h",
                            "remove", "nobody",
                            "save", "dup", "P-Dup", "dup"});
    QCOMPARE(r.state.value("auth").toArray(),
             logins({{"u2", "P-Two", "H"}, {"x", "P-X", "other"}, {"lower", "P-Lower", "h"}, {"dup", "P-Dup", "dup"}}));

    const ChildRun removed = run({"remove", "H", "remove", "H", "remove", "unknown"});
    QCOMPARE(removed.state.value("auth").toArray(),
             logins({{"x", "P-X", "other"}, {"lower", "P-Lower", "h"}, {"dup", "P-Dup", "dup"}}));
    // Checks that the size kept in the file shrinks with the list: four entries less "H" leaves
    // three.
    QCOMPARE(rawStore()->value(QStringLiteral("authList/size")).toInt(), 3);

    const ChildRun empty = run({"remove", "other", "remove", "h", "remove", "dup"});
    QCOMPARE(empty.state.value("auth").toArray(), QJsonArray());
}

// Without a user the old entry merely names a server, so the login already saved for "H" stays.
// With a user and password it replaces that login in its place.
void TestAppSettings::legacyLoginConverted_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QJsonArray>("expected");
    // A server found again keeps the login saved for it.
    QTest::newRow("host only, existing entry kept")
        << QString() << QString() << logins({{"first", "P-First", "A"}, {"stale", "P-Stale", "H"}});
    QTest::newRow("with user and clear password")
        << QStringLiteral("olduser") << QStringLiteral("Legacy-Clear-99")
        << logins({{"first", "P-First", "A"}, {"olduser", "Legacy-Clear-99", "H"}});
}

void TestAppSettings::legacyLoginConverted()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QJsonArray, expected);

    // The conversion happens at the start of a run. The host set here is therefore still in its
    // old key when the child ends, and the check below relies on that.
    QVERIFY(!run({"save", "first", "P-First", "A", "save", "stale", "P-Stale", "H", "serverhost", "H"}).state.isEmpty());
    {
        auto store = rawStore();
        QCOMPARE(store->value(QStringLiteral("havrel/havrel_host")).toString(), QStringLiteral("H"));
        if (!user.isNull())
            store->setValue(QStringLiteral("havrel/cn_user"), user);
        if (!password.isNull())
            store->setValue(QStringLiteral("havrel/cn_pass"), password);
    }
    const ChildRun r = run({});
    QCOMPARE(r.state.value("auth").toArray(), expected);
    auto store = rawStore();
    for (const char *key : {"havrel/havrel_host", "havrel/cn_user", "havrel/cn_pass"})
        QVERIFY2(!store->contains(QLatin1String(key)), key);
    // The old password was stored in clear, so after the conversion it must be gone from the whole
    // file and not just from its key.
    if (!password.isEmpty()) {
        QFile file(confPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains(password.toUtf8()));
    }
}

// A server named by the old key but missing from the list is added with empty user and password,
// behind the entries already there.
void TestAppSettings::legacyHostOnlyAddsNewServer()
{
    QVERIFY(!run({"save", "first", "P-First", "A", "serverhost", "N"}).state.isEmpty());
    const ChildRun r = run({});
    QCOMPARE(r.state.value("auth").toArray(), logins({{"first", "P-First", "A"}, {"", "", "N"}}));
    QVERIFY(!rawStore()->contains(QStringLiteral("havrel/havrel_host")));
}

void TestAppSettings::ftpPassword()
{
    QCOMPARE(run({}).state.value("ftp").toString(), QStringLiteral("tulk"));
    QCOMPARE(run({"ftp", "Wago-Ftp-Pw"}).state.value("ftp").toString(), QStringLiteral("Wago-Ftp-Pw"));
    auto store = rawStore();
    const QString stored = store->value(QStringLiteral("havrel/wago_ftp_pass")).toString();
    QVERIFY(!stored.contains(QStringLiteral("Wago-Ftp-Pw")));
    // Rebuilds the cipher from the key in the file, so the check does not depend on AppSettings to
    // decipher its own text.
    StringCipher cipher(store->value(QStringLiteral("havrel/config_saved")).toString().toULongLong());
    QCOMPARE(cipher.decryptToString(stored), QStringLiteral("Wago-Ftp-Pw"));
    // Closes the parent's store before the next child writes to the same file.
    store.reset();
    QCOMPARE(run({"ftp", ""}).state.value("ftp").toString(), QString());
}

void TestAppSettings::fileIsOwnerOnly()
{
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    auto permissions = [this] {
        // Qt reports the current user's rights in addition to the owner's. They are masked out so
        // that the comparison covers owner, group and others.
        return QFile::permissions(confPath()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    };
    QVERIFY(!run({}).state.isEmpty());
    QCOMPARE(permissions(), ownerOnly);
    // Written out only when the program ends, through the store itself.
    QVERIFY(!run({"rawset", "MainWindow/last_project", "/tmp/p", "save", "u", "P-U", "h"}).state.isEmpty());
    // The raw value reaches the file through QSettings at exit, after the program's own writes,
    // and that last write must not loosen the permissions.
    QCOMPARE(permissions(), ownerOnly);
    QCOMPARE(rawStore()->value(QStringLiteral("MainWindow/last_project")).toString(), QStringLiteral("/tmp/p"));

    // A file left readable by others is restricted at the next start.
    QVERIFY(QFile::setPermissions(confPath(), ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    QVERIFY(!run({}).state.isEmpty());
    QCOMPARE(permissions(), ownerOnly);

    // A removed store is created owner-only again.
    QVERIFY(QFile::remove(confPath()));
    QVERIFY(!run({"set", "ui/lang", "fr"}).state.isEmpty());
    QCOMPARE(permissions(), ownerOnly);
}

// The program is both the test and the child it starts, so the argument is examined before QTest
// gets to see the command line.
int main(int argc, char **argv)
{
    if (argc >= 2 && qstrcmp(argv[1], "--child") == 0) {
        QCoreApplication app(argc, argv);
        // Drops the program name and "--child", leaving the commands.
        const QStringList args = app.arguments().mid(2);
        return runChild(args);
    }
    // The application object is needed here too: run() asks it for the path of this executable.
    QCoreApplication app(argc, argv);
    TestAppSettings test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appsettings.moc"

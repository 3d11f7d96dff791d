// The flash tool's release build: host preferences, the asset-name rule, version
// parsing and the choice with its refusals.

#include "flasher/core/esptoolrelease.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// The digits are upper case on purpose: choice expects the stored digest in lower case and without
// the "sha256:" in front.
const QString digest = QStringLiteral("sha256:") + QString(64, QLatin1Char('A'));

// Builds one asset entry as the release list holds it. Without a URL, one is made from the name; a
// null digest leaves the key out, as opposed to writing a wrong one. The size is a double, like
// numbers in JSON, so that a fraction can be passed as well.
QJsonObject asset(const QString &name, const QString &url = QString(), const QJsonValue &assetDigest = digest,
                  double size = 1000)
{
    // isNull tells "no URL given" from an empty text, which would be kept as it is.
    QJsonObject a{{"name", name},
                  {"browser_download_url", url.isNull() ? QStringLiteral("https://dl.test/") + name : url},
                  {"size", size}};
    if (!assetDigest.isNull())
        a.insert(QStringLiteral("digest"), assetDigest);
    return a;
}

// Wraps assets in a release. Both flags are off unless a row sets them, so a plain call gives a
// release that may be chosen.
QJsonObject release(const QString &tag, const QJsonArray &assets, bool prerelease = false, bool draft = false)
{
    return QJsonObject{{"tag_name", tag}, {"assets", assets}, {"prerelease", prerelease}, {"draft", draft}};
}

} // namespace

// The small rules come first: which builds a host accepts, which asset names are allowed and how a
// tag becomes a version. choice then runs pickAsset on whole release lists, where these rules
// meet, and checks both the chosen asset and the refusals.
class TestEsptoolRelease : public QObject
{
    Q_OBJECT

private slots:
    void preferences_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("arch");
        // The list holds the accepted architectures, best first: 1 stands for x86_64 and amd64, 2
        // for arm64 and aarch64, 3 for 32-bit arm. An empty list means that no build exists for
        // the host.
        QTest::addColumn<QList<int>>("preference");
        QTest::newRow("x86_64") << "linux" << "x86_64" << QList<int>{1};
        QTest::newRow("amd64") << "windows" << "amd64" << QList<int>{1};
        // Windows on arm64 also accepts an x86-64 build as second choice; Linux on aarch64, in the
        // next row, does not.
        QTest::newRow("arm64 windows") << "windows" << "arm64" << QList<int>{2, 1};
        QTest::newRow("aarch64 linux") << "linux" << "aarch64" << QList<int>{2};
        QTest::newRow("arm linux") << "linux" << "arm" << QList<int>{3};
        QTest::newRow("armv7 macos") << "macos" << "armv7" << QList<int>{};
        QTest::newRow("i386") << "windows" << "i386" << QList<int>{};
        // Names are compared exactly, so the capital X makes the architecture unknown.
        QTest::newRow("case matters") << "linux" << "X86_64" << QList<int>{};
    }

    void preferences()
    {
        QFETCH(QString, os);
        QFETCH(QString, arch);
        QFETCH(QList<int>, preference);
        QCOMPARE(hostArchPreference(os, arch), preference);
    }

    void assetNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << "esptool-v4.8.1-win64.zip" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        // Two dots in a row are refused anywhere in the name, not only when they stand alone as a
        // folder.
        QTest::newRow("dot dot inside") << "esptool..zip" << false;
        QTest::newRow("slash") << "a/b.zip" << false;
        QTest::newRow("backslash") << "a\\b.zip" << false;
        QTest::newRow("colon") << "c:b.zip" << false;
        QTest::newRow("control") << QStringLiteral("a\nb.zip") << false;
        // The literal is split because a hexadecimal escape takes every hex digit that follows,
        // and the b of "b.zip" is one.
        QTest::newRow("delete") << QStringLiteral("a\x7f" "b.zip") << false;
        // U+202E reverses the display of the text after it, so a name holding it could look like
        // another one.
        QTest::newRow("invisible format") << QStringLiteral("a\u202Eb.zip") << false;
        QTest::newRow("unicode letters") << QStringLiteral("outil-é.zip") << true;
    }

    void assetNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, safe);
        QCOMPARE(isSafeAssetName(name), safe);
    }

    void versions_data()
    {
        QTest::addColumn<QString>("text");
        // A version is three numbers; an empty list means that the text is none.
        QTest::addColumn<QList<int>>("version");
        QTest::newRow("v prefix") << "v4.8.1" << QList<int>{4, 8, 1};
        // What follows the third number is dropped, so this compares equal to 4.8.1.
        QTest::newRow("suffix") << "4.8.1-rc2" << QList<int>{4, 8, 1};
        // A missing third number counts as 0, but a single number, as in a later row, is not
        // enough.
        QTest::newRow("two numbers") << "4.8" << QList<int>{4, 8, 0};
        QTest::newRow("blanks") << "  v5.0.0 " << QList<int>{5, 0, 0};
        QTest::newRow("capital V") << "V4.8.1" << QList<int>{};
        QTest::newRow("one number") << "4" << QList<int>{};
        QTest::newRow("word") << "latest" << QList<int>{};
        // The first number does not fit an int and becomes 0, while the others are kept, so such a
        // tag sorts below ordinary versions instead of above them.
        QTest::newRow("too large") << "v99999999999.1.2" << QList<int>{0, 1, 2};
    }

    void versions()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, version);
        QCOMPARE(parseToolVersion(text), version);
    }

    void choice_data()
    {
        // version and name are also expected beside some errors: once an asset is picked, the
        // refusal still tells which one it was.
        QTest::addColumn<QJsonArray>("releases");
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("arch");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error"); // start of the error text; empty: usable
        // The win64 build stands before the arm one, so the first row passes only if the
        // architecture's rank counts more than the position in the list.
        const QJsonArray both{asset("esptool-v4.8.1-win64.zip"), asset("esptool-v4.8.1-windows-arm64.zip"),
                              asset("esptool-v4.8.1-linux-amd64.tar.gz"), asset("esptool-v4.8.1-macos.zip"),
                              asset("esptool-v4.8.1-macos-arm64.zip")};
        QTest::newRow("arm build wins on arm windows") << QJsonArray{release("v4.8.1", both)} << "windows" << "arm64"
                                                       << "v4.8.1" << "esptool-v4.8.1-windows-arm64.zip" << "";
        QTest::newRow("win64 serves arm windows")
            << QJsonArray{release("v4.8.1", {asset("esptool-v4.8.1-win64.zip")})} << "windows" << "arm64" << "v4.8.1"
            << "esptool-v4.8.1-win64.zip" << "";
        // Both names rank the same for x86_64, so a later asset must rank strictly better to
        // replace an earlier one.
        QTest::newRow("equal ranks keep the earlier")
            << QJsonArray{release("v4.8.1", {asset("first-win64.zip"), asset("second-win64.zip")})} << "windows"
            << "x86_64" << "v4.8.1" << "first-win64.zip" << "";
        QTest::newRow("x86-64 spelled out") << QJsonArray{release("v4.8.1", {asset("esptool-linux-x86-64.tgz")})}
                                            << "linux" << "x86_64" << "v4.8.1" << "esptool-linux-x86-64.tgz" << "";
        QTest::newRow("macos prefers an arch build") << QJsonArray{release("v4.8.1", both)} << "macos" << "aarch64"
                                                     << "v4.8.1" << "esptool-v4.8.1-macos-arm64.zip" << "";
        // The name without an architecture is accepted on an arm64 Mac, and the amd64 build is not
        // taken in its place.
        QTest::newRow("macos takes a universal build")
            << QJsonArray{release("v4.8.1", {asset("esptool-v4.8.1-macos.zip"), asset("esptool-macos-amd64.zip")})}
            << "macos" << "arm64" << "v4.8.1" << "esptool-v4.8.1-macos.zip" << "";
        // The highest version stands in the middle, so neither the first nor the last entry is
        // right. "nightly" has no version and cannot win.
        QTest::newRow("newest by version, not order")
            << QJsonArray{release("v4.7.0", {asset("old-win64.zip")}), release("v4.9.0", {asset("new-win64.zip")}),
                          release("nightly", {asset("n-win64.zip")})}
            << "windows" << "x86_64" << "v4.9.0" << "new-win64.zip" << "";
        QTest::newRow("pre-releases and drafts skipped")
            << QJsonArray{release("v5.0.0", {asset("pre-win64.zip")}, true), release("v5.1.0", {asset("d-win64.zip")}, false, true),
                          release("v4.8.1", {asset("ok-win64.zip")})}
            << "windows" << "amd64" << "v4.8.1" << "ok-win64.zip" << "";
        // A release without a build for the host is passed over, and the search goes on with the
        // next lower version.
        QTest::newRow("next release when the newest has no build")
            << QJsonArray{release("v4.9.0", {asset("esptool-linux-amd64.zip")}), release("v4.8.1", {asset("e-win64.zip")})}
            << "windows" << "x86_64" << "v4.8.1" << "e-win64.zip" << "";
        QTest::newRow("upper-case suffix chosen") << QJsonArray{release("v4.8.1", {asset("E-WIN64.ZIP")})} << "windows"
                                                  << "x86_64" << "v4.8.1" << "E-WIN64.ZIP" << "";
        // One name holds a slash and the other two dots in a row. Both are dropped before the
        // choice, so the result is the same as for a release without a matching build.
        QTest::newRow("unsafe names skipped")
            << QJsonArray{release("v4.8.1", {asset("../e-win64.zip"), asset("e..win64.zip")})} << "windows" << "x86_64"
            << "" << "" << "No esptool build for this platform (x86_64) in the latest releases.";
        // Unlike a missing build, a missing digest ends the search: the 4.8.1 asset would be
        // usable, but 4.9.0 is reported with an error and not replaced by the older release.
        QTest::newRow("no digest, no fallback")
            << QJsonArray{release("v4.9.0", {asset("new-win64.zip", QString(), QJsonValue())}),
                          release("v4.8.1", {asset("old-win64.zip")})}
            << "windows" << "x86_64" << "v4.9.0" << "new-win64.zip" << "GitHub gives no SHA-256 digest for new-win64.zip";
        QTest::newRow("other digest kind") << QJsonArray{release("v4.8.1", {asset("e-win64.zip", QString(), QStringLiteral("sha512:ab"))})}
                                           << "windows" << "x86_64" << "v4.8.1" << "e-win64.zip" << "GitHub gives no SHA-256";
        QTest::newRow("plain http") << QJsonArray{release("v4.8.1", {asset("e-win64.zip", QStringLiteral("http://dl.test/e.zip"))})}
                                    << "windows" << "x86_64" << "v4.8.1" << "e-win64.zip"
                                    << "Release v4.8.1 gives no HTTPS download URL for e-win64.zip.";
        // 256 × 1024 × 1024 = 268435456 bytes is the largest size accepted; the next row is one
        // byte over.
        QTest::newRow("largest size") << QJsonArray{release("v4.8.1", {asset("e-win64.zip", QString(), digest, 268435456)})}
                                      << "windows" << "x86_64" << "v4.8.1" << "e-win64.zip" << "";
        QTest::newRow("too large") << QJsonArray{release("v4.8.1", {asset("e-win64.zip", QString(), digest, 268435457)})}
                                   << "windows" << "x86_64" << "v4.8.1" << "e-win64.zip" << "GitHub gives an unexpected size";
        QTest::newRow("zero size") << QJsonArray{release("v4.8.1", {asset("e-win64.zip", QString(), digest, 0)})}
                                   << "windows" << "x86_64" << "v4.8.1" << "e-win64.zip" << "GitHub gives an unexpected size";
        // 0.5 is above zero but leaves no whole byte, so it must be refused like 0.
        QTest::newRow("below one byte") << QJsonArray{release("v4.8.1", {asset("e-win64.zip", QString(), digest, 0.5)})}
                                        << "windows" << "x86_64" << "v4.8.1" << "e-win64.zip" << "GitHub gives an unexpected size";
        // An architecture without any build gets a text of its own, even with an empty release
        // list. The next row has a known architecture and gets the text about the latest releases.
        QTest::newRow("no platform") << QJsonArray{} << "windows" << "riscv64" << "" << ""
                                     << "No esptool build exists for this platform (riscv64).";
        QTest::newRow("empty list") << QJsonArray{} << "linux" << "x86_64" << "" << ""
                                    << "No esptool build for this platform (x86_64) in the latest releases.";
    }

    void choice()
    {
        QFETCH(QJsonArray, releases);
        QFETCH(QString, os);
        QFETCH(QString, arch);
        QFETCH(QString, version);
        QFETCH(QString, name);
        QFETCH(QString, error);
        const EsptoolAsset chosen = EsptoolRelease::pickAsset(releases, os, arch);
        QCOMPARE(chosen.version, version);
        QCOMPARE(chosen.name, name);
        if (error.isEmpty()) {
            QVERIFY2(chosen.isUsable(), qPrintable(chosen.error));
            // The 64 capital letters of the input must come back in lower case, without the
            // prefix.
            QCOMPARE(chosen.sha256, QString(64, QLatin1Char('a')));
            QVERIFY(chosen.url.startsWith(QLatin1String("https://")));
            QVERIFY(chosen.size > 0);
        } else {
            QVERIFY2(chosen.error.startsWith(error), qPrintable(chosen.error));
            QVERIFY(!chosen.isUsable());
            // A refused asset carries neither address nor size, so a caller that overlooks the
            // error has nothing to download.
            QVERIFY(chosen.url.isEmpty());
            QCOMPARE(chosen.size, qint64(0));
        }
    }
};

QTEST_GUILESS_MAIN(TestEsptoolRelease)
#include "tst_esptoolrelease.moc"

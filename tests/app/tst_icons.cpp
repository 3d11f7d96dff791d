// Every pictogram the program names is embedded and draws something, and the
// editor page shows a project of every IO kind with them.

#include "common/scriptedprompts.h"
#include "widgets/uiprompt.h"
#include "editor/formrules.h"
#include "model/ioxml.h"
#include "model/roomlist.h"
#include "model/rulelist.h"
#include "model/rulesxml.h"

#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// The folders of the programs' own code; tests name missing paths on purpose.
const char *const kSourceFolders[] = {"app", "editor", "iodialogs", "ioproperties", "model", "plc",
                                      "ruleforms", "report", "flasher", "devices", "script",
                                      "mqtt", "remoteui", "resources"};

// Reads the source text instead of running the program, so a path in a seldom used branch is found
// too. A path is seen only when its whole text stands in the source; one joined from pieces at run
// time is not.
QSet<QString> namedImagePaths()
{
    // One or two slashes may follow the colon. The captured group starts at img, so
    // ":/img/chip.png" and "://img/chip.png" both end up in the set as ":/img/chip.png" and are
    // tested once.
    static const QRegularExpression re(QStringLiteral(R"(:/{1,2}(img/[A-Za-z0-9_./@-]+\.(?:png|gif)))"));
    QSet<QString> paths;
    for (const char *folder : kSourceFolders) {
        const QString root = QStringLiteral(HAVREL_SOURCE_DIR "/") + QLatin1String(folder);
        QDirIterator it(root, {"*.cpp", "*.h", "*.ui", "*.qss", "*.qml"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto match = re.globalMatch(text); match.hasNext();)
                paths.insert(QStringLiteral(":/") + match.next().captured(1));
        }
    }
    return paths;
}

// QIcon does not enlarge a bitmap, so one side must equal the requested size. A 32 by 24 picture
// asked for at 16 becomes 16 by 12 and passes; a 16 by 16 picture asked for at 32 stays at 16 and
// is refused.
bool drawsSomething(const QIcon &icon, int size)
{
    const QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
    if (image.isNull() || (image.width() != size && image.height() != size))
        return false;
    // A picture can load and still be fully transparent. One pixel with some alpha is enough to
    // count as drawn.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
        }
    }
    return false;
}

// Rules and rooms live in process-wide singletons, so a project outlives the slot that loaded it
// until both lists are emptied.
void clearProject()
{
    Havrel::RuleList::instance();
    Havrel::RuleList::instance()->clear();
    Havrel::RoomList::instance()->clear();
}

} // namespace

class TestIcons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ScriptedPrompts::enable();
    }

    void cleanupTestCase()
    {
        // QtTest runs this even after a failed slot, so the project loaded by
        // editorPageOfEveryKind does not stay in the singletons until exit.
        clearProject();
    }

    void everyNamedAndEmbeddedPathDraws()
    {
        QSet<QString> paths = namedImagePaths();
        // Guards the test itself: with a broken pattern or a wrong source folder the scan would
        // find nothing, and the loop below would pass on the embedded files alone.
        QVERIFY2(paths.size() > 50, "the scan of the sources found hardly any image path");
        QVERIFY(paths.contains(QStringLiteral(":/img/icon_light_on.png")));
        QVERIFY(paths.contains(QStringLiteral(":/img/chip.png")));
        // Everything embedded, the grey forms too.
        for (QDirIterator it(QStringLiteral(":/img"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            paths.insert(it.next());

        QStringList broken;
        for (const QString &path : std::as_const(paths)) {
            const QIcon icon(path);
            // A missing file also gives an icon that draws nothing, so existence is asked first to
            // report the right reason. Bad paths are collected, so one run lists them all.
            if (!QFile::exists(path))
                broken << path + QStringLiteral(" (missing)");
            else if (!drawsSomething(icon, 16) || !drawsSomething(icon, 32))
                broken << path + QStringLiteral(" (empty)");
        }
        // A QSet has no stable order; sorting keeps the failure text the same from run to run.
        broken.sort();
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
    }

    void greyFormsAreGreyAndLicenceIsEmbedded()
    {
        int greyed = 0;
        // The loop header counts the files, so the check after the loop fails if the folder is
        // empty and no pixel was ever compared.
        for (QDirIterator it(QStringLiteral(":/img/greyed"), QDir::Files); it.hasNext(); ++greyed) {
            const QString path = it.next();
            // A grey form must share its file name with a picture directly under :/img.
            QVERIFY2(QFile::exists(QStringLiteral(":/img/") + it.fileName()), qPrintable(path));
            const QImage image(path);
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // Fully transparent pixels are left out because their colour cannot be seen.
                    // For the others grey means equal red, green and blue.
                    if (c.alpha() > 0)
                        QVERIFY2(c.red() == c.green() && c.green() == c.blue(), qPrintable(path));
                }
            }
        }
        QVERIFY(greyed > 0);

        QFile licence(QStringLiteral(":/licenses/mdi-svg-LICENSE.txt"));
        QVERIFY(licence.open(QIODevice::ReadOnly));
        QVERIFY(licence.readAll().contains("Apache"));
    }

    // Every room type, every IO GUI type, a device, the unsupported forms and every
    // condition and action row, as the editor page shows them.
    void editorPageOfEveryKind()
    {
        clearProject();
        const QString folder = QStringLiteral(HAVREL_FIXTURES_DIR "/projects/allkinds");
        QVERIFY(Havrel::loadIOXml(folder + QStringLiteral("/io.xml")));
        QVERIFY(Havrel::loadRulesXml(folder + QStringLiteral("/rules.xml")));

        FormRules page;
        page.PopulateRoomsTree();
        page.PopulateRulesTree();
        page.setProjectModified(false);
        page.resize(1280, 1000);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Expanding matters for the saved picture; the iterator below visits collapsed children as
        // well.
        page.homeTree()->expandAll();
        page.rulesTree()->setCurrentItem(page.rulesTree()->topLevelItem(0));
        // Lets the pending selection and layout events run before the page is inspected and
        // grabbed.
        QCoreApplication::processEvents();

        QStringList blank;
        int rows = 0;
        // The rows are counted along the way, because a nearly empty tree would have no blank icon
        // either; more than 30 must have been seen.
        for (QTreeWidgetItemIterator it(page.homeTree()); *it; ++it, ++rows) {
            if (!drawsSomething((*it)->icon(0), 16))
                blank << (*it)->text(0);
        }
        QVERIFY(rows > 30);
        QVERIFY2(blank.isEmpty(), qPrintable(blank.join(QStringLiteral(", "))));

        // The picture is left beside the test binary for a person to look at. The test itself
        // checks only that it could be saved.
        const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/editor-allkinds.png");
        QVERIFY(page.grab().save(path));
        qInfo("editor page: %s", qPrintable(path));
    }
};

QTEST_MAIN(TestIcons)
#include "tst_icons.moc"

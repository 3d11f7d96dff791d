// The report window on a small project: both listings as text, saving as ODF and
// HTML, the PDF export, and the formatting commands.

#include "common/language.h"
#include "common/scriptedprompts.h"
#include "widgets/uiprompt.h"
#include "common/reportproject.h"
#include "common/testproject.h"
#include "printedpdf.h"
#include "model/iobase.h"
#include "model/iofactory.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "model/rulelist.h"
#include "report/pagination.h"
#include "report/textedit.h"

#include <QAction>
#include <QComboBox>
#include <QPageRanges>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QTextTable>
#include <QAbstractTextDocumentLayout>
#include <QtTest>

#include <csignal>
#include <memory>
#include <optional>
#include <sys/resource.h>

namespace {

// Two controllers, DALI, MQTT, a shutter with a saved position and internal IOs.
void buildProject()
{
    TestProject::clear();
    Havrel::Room *kitchen = TestProject::room("Kitchen", "kitchen");
    TestProject::io(kitchen, "WagoInputSwitch", "i1", "Button b", {{"var", "10"}, {"host", "10.0.0.10"}});
    TestProject::io(kitchen, "WagoInputSwitch", "i2", "Button a", {{"var", "2"}, {"host", "10.0.0.10"}});
    TestProject::io(kitchen, "WagoOutputShutter", "o1", "Blind",
          {{"var_up", "3"}, {"var_down", "4"}, {"var_save", "5"}, {"host", "10.0.0.2"}});
    TestProject::io(kitchen, "WagoOutputDimmer", "o2", "Ceiling", {{"address", "7"}, {"line", "2"}, {"host", "10.0.0.2"}});
    TestProject::io(kitchen, "InternalBool", "v1", "Night", {});
    Havrel::Room *hall = TestProject::room("Hall & stairs", "ground floor");
    TestProject::io(hall, "MqttOutputLight", "o3", "Porch", {{"topic_pub", "porch/set"}, {"host", "broker"}});
    TestProject::io(hall, "Scenario", "s1", "Leave", {});
    Havrel::Room *internal = TestProject::room("Variables", "Internal");
    TestProject::io(internal, "InternalBool", "v2", "Away", {});
}

// The longest headings, kinds and flags a report prints, in a room with a type.
void buildWideProject()
{
    TestProject::clear();
    Havrel::Room *living = TestProject::room("Living room", "ground floor");
    TestProject::io(living, "WagoInputTemp", "t1", "Living temperature", {{"var", "12"}, {"host", "10.0.0.2"}});
    TestProject::io(living, "WagoInputSwitchLongPress", "i1", "Door bell", {{"var", "3"}, {"host", "10.0.0.2"},
                                                                           {"knx", "true"}, {"enabled", "false"}});
    TestProject::io(living, "WagoOutputShutterSmart", "o1", "Garden shutter",
                    {{"var_up", "3"}, {"var_down", "4"}, {"var_save", "5"}, {"host", "10.0.0.2"}, {"knx", "true"}});
    TestProject::io(living, "WagoOutputDimmerRGB", "o2", "Strip",
                    {{"raddress", "1"}, {"gaddress", "2"}, {"baddress", "3"}, {"line", "2"}, {"rgroup", "true"},
                     {"host", "10.0.0.2"}, {"enabled", "false"}});
}

// One room of count IOs with flags and long names: each adds a row to one table of
// either report, so the count moves the end of the last table down the page.
void buildLongProject(int count)
{
    TestProject::clear();
    Havrel::Room *room = TestProject::room("Living room on the ground floor", "ground floor");
    for (int i = 1; i <= count; ++i) {
        const std::string number = std::to_string(i);
        TestProject::io(room, "WagoInputSwitchLongPress", "i" + number, "Door bell at the garden gate " + number,
                        {{"var", number.c_str()}, {"host", "10.0.0.2"}, {"knx", "true"}, {"enabled", "false"}});
    }
}

// Where a printed copy breaks its pages badly: rows not whole within one page's
// body, and titles or heading rows that end a page while what they lead into (the
// first row of their table, the next row after a heading) starts the next.
struct PageFaults
{
    QStringList splitRows;
    QStringList strandedHeads;
    // Pages that end with room left for what the next one starts with: its first
    // row, or a title or heading with the row it leads into.
    QStringList earlyEnds;
};

// A paragraph outside the tables or a row, as the printed copy lays it out.
struct PrintedItem
{
    QRectF box;
    QString text;
    QTextTable *table = nullptr;
    bool blank = false;
    bool title = false;
    bool heading = false;
};

// The pages that end early: the next page's first item and all it must stand with
// would have fitted on the page, where they stand in the copy. The edges where
// pages may end lie outside the texts' boxes, by the padding and borders of rows
// (slack).
QStringList earlyEnds(const Pagination::PrintedPages &printed, const QList<PrintedItem> &items, qreal slack)
{
    QStringList early;
    const qreal foot = printed.paperSize.height() - printed.bottomMargin;
    for (qsizetype page = 0; page + 1 < printed.pages.size(); ++page) {
        const Pagination::PrintedPage &ending = printed.pages[page];
        qsizetype first = 0;
        while (first < items.size() && (items[first].blank || printed.pageOf(items[first].box.top()) <= page))
            ++first;
        if (first == items.size())
            break;
        qsizetype last = first;
        while (last + 1 < items.size()
               && ((items[last].title && !items[last + 1].blank)
                   || (items[last].heading && items[last + 1].table == items[last].table)))
            ++last;
        // Where it would have ended on this page, from where it stands in the copy.
        const qreal end = ending.paperTop + items[last].box.bottom() - ending.top;
        if (end + slack < foot)
            early << QStringLiteral("page %1 ends %2 px early before %3").arg(page + 1).arg(foot - end).arg(items[first].text.left(40));
    }
    return early;
}

// Where a point of the printed copy stands on its page's paper.
qreal paperY(const Pagination::PrintedPages &printed, qreal y)
{
    const Pagination::PrintedPage &page = printed.pages[printed.pageOf(y)];
    return page.paperTop + y - page.top;
}

PageFaults pageFaults(const Pagination::PrintedPages &printed)
{
    QTextDocument *copy = printed.document.get();
    QAbstractTextDocumentLayout *layout = copy->documentLayout();
    const qreal foot = printed.paperSize.height() - printed.bottomMargin;
    const auto page = [&printed](qreal y) { return printed.pageOf(y); };
    PageFaults faults;
    QTextFrame *root = copy->rootFrame();
    QList<QTextBlock> titles;
    QList<PrintedItem> items;

    for (QTextFrame::iterator it = root->begin(); !it.atEnd(); ++it) {
        auto *table = qobject_cast<QTextTable *>(it.currentFrame());
        if (!table) {
            const QTextBlock block = it.currentBlock();
            PrintedItem item;
            item.box = layout->blockBoundingRect(block);
            item.text = block.text().simplified();
            item.blank = block.text().trimmed().isEmpty();
            items << item;
            if (item.blank)
                titles.clear();
            else
                titles << block;
            continue;
        }
        for (qsizetype i = items.size() - titles.size(); i < items.size(); ++i)
            items[i].title = true;
        // The title paragraphs and heading rows still waiting for a row to go with.
        QList<QPair<QString, int>> waiting;
        for (const QTextBlock &title : std::as_const(titles))
            waiting << qMakePair(title.text(), page(layout->blockBoundingRect(title).top()));
        titles.clear();
        for (int row = 0; row < table->rows(); ++row) {
            QRectF box;
            QString text;
            bool heading = true;
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                heading = heading && cell.format().hasProperty(QTextFormat::BackgroundBrush);
                for (QTextBlock block = cell.firstCursorPosition().block();
                     block.isValid() && block.position() <= cell.lastCursorPosition().position(); block = block.next()) {
                    box |= layout->blockBoundingRect(block);
                    text += block.text().simplified() + QLatin1Char(' ');
                }
            }
            PrintedItem item;
            item.box = box;
            item.text = text.simplified();
            item.table = table;
            item.heading = heading;
            items << item;
            const int first = page(box.top());
            if (page(box.bottom()) != first || paperY(printed, box.bottom()) > foot
                || (first > 0 && paperY(printed, box.top()) < printed.topMargin))
                faults.splitRows << text.simplified();
            for (const auto &head : std::as_const(waiting)) {
                if (head.second != first)
                    faults.strandedHeads << QStringLiteral("%1 (page %2)").arg(head.first.simplified()).arg(head.second + 1);
            }
            waiting.clear();
            if (heading && row + 1 < table->rows())
                waiting << qMakePair(text.simplified(), first);
        }
    }
    faults.earlyEnds = earlyEnds(printed, items, 16 * printed.document->documentLayout()->paintDevice()->logicalDpiY() / 96.0);
    return faults;
}

// The pages on which the copy lays out the rows of buildGrowingProject, by the
// word that starts each name ("Q12"), and the tables of the names if asked.
QMultiMap<int, QString> rowNamesByPage(const Pagination::PrintedPages &printed,
                                       QHash<QString, QTextTable *> *tables = nullptr)
{
    QTextDocument *copy = printed.document.get();
    const QRegularExpression name(QStringLiteral("^Q\\d+\\b"));
    QMultiMap<int, QString> pages;
    for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
        const QRegularExpressionMatch match = name.match(block.text());
        QTextTable *table = QTextCursor(block).currentTable();
        if (match.hasMatch() && table) {
            pages.insert(printed.pageOf(copy->documentLayout()->blockBoundingRect(block).top()), match.captured());
            if (tables)
                tables->insert(match.captured(), table);
        }
    }
    return pages;
}

// Rows of a test table: each listing, in English and in French (the longer words).
void bothListingsInTwoLanguages()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("byRoom");
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("fr")}) {
        const QByteArray suffix = ", " + language.toLatin1();
        QTest::newRow("I/O list" + suffix) << language << false;
        QTest::newRow("by room" + suffix) << language << true;
    }
}

void showListing(TextEdit &window, bool byRoom)
{
    if (byRoom)
        window.showByRoom(QStringLiteral("Home"));
    else
        window.showIoList(QStringLiteral("Home"));
}

// The words a cell's line breaks cut in two: a break between two letters or digits.
QStringList brokenWords(QTextDocument *document)
{
    document->documentLayout()->documentSize(); // lays the whole document out
    QStringList broken;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (!QTextCursor(block).currentTable() || !block.layout())
            continue;
        const QString text = block.text();
        for (int i = 0; i + 1 < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            const int end = line.textStart() + line.textLength();
            if (end > 0 && end < text.size() && text.at(end - 1).isLetterOrNumber() && text.at(end).isLetterOrNumber())
                broken << text.left(end) + QLatin1Char('|') + text.mid(end);
        }
    }
    return broken;
}

// Whether every table stands within the width between the page's margins.
bool tablesFit(QTextDocument *document)
{
    QSet<QTextTable *> tables;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (QTextTable *table = QTextCursor(block).currentTable())
            tables.insert(table);
    }
    const qreal width = document->pageSize().width() - 2 * document->rootFrame()->frameFormat().margin();
    for (QTextTable *table : std::as_const(tables)) {
        if (document->documentLayout()->frameBoundingRect(table).width() > width + 0.5)
            return false;
    }
    return !tables.isEmpty();
}

QString plainText(TextEdit &window)
{
    return window.editor()->document()->toPlainText();
}

QStringList nonEmptyLines(const QString &text)
{
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && trimmed != QString(QChar(QChar::ObjectReplacementCharacter)))
            lines << trimmed;
    }
    return lines;
}

// A listing of the growing project at 1,000 IOs, some rooms without IOs, exported
// as PDF, and what the checks read back: the export's words, and the pages that
// QTextDocument::print makes of the same document on the same printer.
struct ListingExport
{
    std::unique_ptr<TextEdit> window;
    QTemporaryDir dir;
    QPrinter printer{QPrinter::HighResolution};
    // Its copy is a child of the window's document: declared after the window, it
    // goes first.
    std::optional<Pagination::PrintedPages> printed;
    QList<PdfPage> pages;
    int plainPages = 0;
    // The numbers on print()'s first and last pages.
    QList<PdfWord> plainNumbers;
};

std::unique_ptr<ListingExport> exportListing(const QString &language, bool byRoom)
{
    auto listing = std::make_unique<ListingExport>();
    {
        const Language translation(language);
        if (!translation.loaded)
            return listing;
        buildGrowingProject(1000, 3);
        listing->window = std::make_unique<TextEdit>();
        showListing(*listing->window, byRoom);
    }
    const QTextDocument *document = listing->window->editor()->document();
    QPrinter &printer = listing->printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString plainPdf = listing->dir.filePath(QStringLiteral("plain.pdf"));
    printer.setOutputFileName(plainPdf);
    Pagination::printableCopy(document)->print(&printer);
    listing->plainPages = pdfPages(plainPdf);
    for (const int page : {1, listing->plainPages}) {
        const QList<PdfPage> words = pdfWords(plainPdf, page, page);
        if (!words.isEmpty())
            listing->plainNumbers << pageNumberWords(words.first(), page, printer);
    }
    // Exported as the window exports it, by Pagination::print's two steps, so that
    // the checks read the layout that printed, laid out once for both.
    const QString pdf = listing->dir.filePath(QStringLiteral("report.pdf"));
    printer.setOutputFileName(pdf);
    listing->printed.emplace(Pagination::printedPages(document, &printer));
    Pagination::printPages(*listing->printed, &printer);
    listing->pages = pdfWords(pdf);
    return listing;
}

// The page ends of the copy as cut that fall in blank room outside the tables:
// where a blank stretch did not fit at a page's foot.
int breaksInBlankRoom(const Pagination::PrintedPages &printed)
{
    QAbstractTextDocumentLayout *layout = printed.document->documentLayout();
    QList<QRectF> blanks;
    for (QTextFrame::iterator it = printed.document->rootFrame()->begin(); !it.atEnd(); ++it) {
        if (!it.currentFrame() && it.currentBlock().text().trimmed().isEmpty())
            blanks << layout->blockBoundingRect(it.currentBlock());
    }
    int breaks = 0;
    for (qsizetype page = 0; page + 1 < printed.pages.size(); ++page) {
        const qreal end = printed.pages[page].bottom;
        const qreal next = printed.pages[page + 1].top;
        breaks += int(std::any_of(blanks.cbegin(), blanks.cend(), [end, next](const QRectF &box) {
            return box.height() > 0 && box.top() >= end - 0.5 && box.bottom() <= next + 0.5;
        }));
    }
    return breaks;
}

// A page's words as text and place, to compare two prints of it.
QStringList placedWords(const PdfPage &page)
{
    QStringList words;
    for (const PdfWord &word : page.words)
        words << QStringLiteral("%1 at %2,%3").arg(word.text).arg(word.box.left(), 0, 'f', 1).arg(word.box.top(), 0, 'f', 1);
    return words;
}

} // namespace

class TestTextEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ScriptedPrompts::enable();
    }
    void init()
    {
        UiPrompt::reset();
        buildProject();
    }
    void cleanup()
    {
        // A wait cursor left over fails the test that left it, not the next ones.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        QCOMPARE(UiPrompt::pendingAnswers(), 0);
    }
    void cleanupTestCase()
    {
        shared.reset();
        TestProject::clear();
    }

    void windowAndActions()
    {
        TextEdit window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Havrel Installer - Listing"));
        QVERIFY(!window.actionCut->isEnabled());
        QVERIFY(!window.actionCopy->isEnabled());
        QVERIFY(window.actionAlignLeft->isChecked());
        QCOMPARE(window.actionAlignLeft->text(), QStringLiteral("left"));
        QCOMPARE(window.comboStyle->count(), 9);
        QVERIFY(window.comboSize->isEditable());
    }

    void ioList()
    {
        TextEdit window;
        window.showIoList(QStringLiteral("A&B"));
        const QStringList lines = nonEmptyLines(plainText(window));
        const QStringList expected = {
            "I/O list - A&B",
            "Wago 10.0.0.2",
            "4 line(s) in 2 table(s)",
            "Digital outputs", "Name", "Room", "Type", "Flags",
            "3", "Blind", "Kitchen", "Shutter (up)",
            "4", "Blind", "Kitchen", "Shutter (down)",
            "5", "Blind", "Kitchen", "Shutter (position save)",
            "DALI line 2", "Name", "Room", "Type", "Flags",
            "7", "Ceiling", "Kitchen",
            "Wago 10.0.0.10",
            "2 line(s) in 1 table(s)",
            "Digital inputs", "Name", "Room", "Type", "Flags",
            "2", "Button a", "Kitchen", "Push button",
            "10", "Button b", "Kitchen", "Push button",
            "MQTT (broker)",
            "1 line(s) in 1 table(s)",
            "Digital outputs", "Name", "Room", "Type", "Flags",
            "porch/set", "Porch", "Hall & stairs (ground floor)",
            "Others / unclassified",
            "4 line(s) in 3 table(s)",
            "Internal booleans", "Name", "Room", "Type", "Flags",
            "Night", "Kitchen",
            "Away", "Variables (Internal)",
            "Internal booleans", "Name", "Room", "Type", "Flags",
            "Scenarios", "Name", "Room", "Type", "Flags",
            "Leave", "Hall & stairs (ground floor)",
        };
        // Internal variables are both inputs and outputs: listed once, as inputs
        // (0190|var_bool), so the output table of var_bool stays empty but for the
        // scenario's own key.
        QCOMPARE(lines.mid(0, 46), expected.mid(0, 46));
        QVERIFY2(lines.contains(QStringLiteral("Night")), qPrintable(lines.join('|')));
    }

    void ioListWithoutRooms()
    {
        TestProject::clear();
        TextEdit window;
        window.showIoList(QString());
        QCOMPARE(nonEmptyLines(plainText(window)), QStringList({"I/O list"}));
    }

    void byRoom()
    {
        TextEdit window;
        window.showByRoom(QString());
        const QStringList lines = nonEmptyLines(plainText(window));
        const QStringList expected = {
            "By room",
            "Room : Kitchen",
            "Input", "Name", "Type", "Detail", "Flags",
            "10", "Button b", "Digital inputs", "Push button",
            "2", "Button a", "Digital inputs", "Push button",
            "Output", "Name", "Type", "Detail", "Flags",
            "3", "Blind", "Digital outputs", "Shutter (up)",
            "4", "Blind", "Digital outputs", "Shutter (down)",
            "5", "Blind", "Digital outputs", "Shutter (position save)",
            "7", "Ceiling", "DALI line 2",
            "Room : Hall & stairs",
            "Input", "Name", "Type", "Detail", "Flags",
            "Output", "Name", "Type", "Detail", "Flags",
            "porch/set", "Porch", "Digital outputs",
        };
        QCOMPARE(lines, expected);
    }

    // Pictograms at the width of their column, and every heading, kind and flag in
    // whole words, in the window at the size it opens at and on an A4 page.
    void wordsStayWhole_data()
    {
        QTest::addColumn<bool>("byRoom");
        QTest::addColumn<bool>("printed");
        QTest::addColumn<QString>("language");
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("fr")}) {
            const QByteArray suffix = ", " + language.toLatin1();
            QTest::newRow("I/O list, window" + suffix) << false << false << language;
            QTest::newRow("by room, window" + suffix) << true << false << language;
            QTest::newRow("I/O list, A4" + suffix) << false << true << language;
            QTest::newRow("by room, A4" + suffix) << true << true << language;
        }
    }
    void wordsStayWhole()
    {
        QFETCH(bool, byRoom);
        QFETCH(bool, printed);
        QFETCH(QString, language);
        // French has the longer words ("mémorisation", "Indicateurs").
        const Language translation(language);
        QVERIFY(translation.loaded);
        buildWideProject();
        TextEdit window;
        window.resize(700, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (byRoom)
            window.showByRoom(QStringLiteral("Home"));
        else
            window.showIoList(QStringLiteral("Home"));
        QTextDocument *document = window.editor()->document();
        if (language == QLatin1String("fr"))
            QVERIFY(document->toPlainText().contains(QStringLiteral("mémorisation")));
        const QImage icon = document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral(":/img/temp.png"))).value<QImage>();
        QCOMPARE(icon.deviceIndependentSize(), QSizeF(24, 24));
        QVERIFY(icon.width() >= 48);

        std::unique_ptr<QTextDocument> page;
        if (printed) {
            // Laid out as printing lays it out, in pixels of 1/96 inch: the page's
            // width and margins of 2 cm.
            page.reset(document->clone(document));
            const qreal pixelsPerCm = 96 / 2.54;
            QTextFrameFormat frame = page->rootFrame()->frameFormat();
            frame.setMargin(2 * pixelsPerCm);
            page->rootFrame()->setFrameFormat(frame);
            page->setPageSize(QSizeF(21.0 * pixelsPerCm, 29.7 * pixelsPerCm));
            document = page.get();
        }
        const QStringList broken = brokenWords(document);
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral(", "))));
        QVERIFY(tablesFit(document));
    }

    // The window's modified flag follows the document's, on screen, without a word
    // on standard error about a title that has no place for the mark.
    void modifiedFlagOnScreen()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("setWindowModified")));
        TextEdit window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.showIoList(QStringLiteral("Home"));
        window.editor()->textCursor().insertText(QStringLiteral("note"));
        QVERIFY(window.isWindowModified());
        QCOMPARE(window.windowTitle(), QStringLiteral("Havrel Installer - Listing"));
        window.showByRoom(QStringLiteral("Home"));
        window.editor()->document()->setModified(false);
        QVERIFY(!window.isWindowModified());
    }

    // Names are text, not markup: a room named A<B shows as A<B, and a room's type
    // (here a lower-case "internal", which is listed) is not shown.
    void byRoomEscapesRoomNames()
    {
        TestProject::clear();
        Havrel::Room *room = TestProject::room("A<B", "internal");
        TestProject::io(room, "WagoInputSwitch", "i1", "Button", {{"var", "1"}, {"host", "10.0.0.10"}});
        TextEdit window;
        window.showByRoom(QString());
        QCOMPARE(nonEmptyLines(plainText(window)),
                 (QStringList{"By room", "Room : A<B", "Input", "Name", "Type", "Detail", "Flags", "1", "Button",
                              "Digital inputs", "Push button", "Output", "Name", "Type", "Detail", "Flags"}));
    }

    void saveNames_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("odf");
        QTest::newRow("no suffix") << "report" << "report.odt" << true;
        QTest::newRow("html kept") << "Report.HTML" << "Report.HTML" << false;
        QTest::newRow("other suffix") << "notes.txt" << "notes.txt.odt" << true;
    }
    void saveNames()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QFETCH(bool, odf);
        QTemporaryDir dir;
        TextEdit window;
        window.showByRoom(QStringLiteral("Home"));
        UiPrompt::queuePath(dir.filePath(chosen));
        QVERIFY(window.fileSaveAs());
        QCOMPARE(window.currentFileName(), dir.filePath(written));
        QFile file(dir.filePath(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray head = file.read(64);
        if (odf) {
            // A zip whose first entry is the stored mimetype.
            QVERIFY(head.startsWith("PK\x03\x04"));
            QCOMPARE(head.mid(30, 8), QByteArray("mimetype"));
            QCOMPARE(head.mid(8, 2), QByteArray("\0\0", 2));
        } else {
            QVERIFY(head.contains("<!DOCTYPE"));
        }
        QCOMPARE(window.windowTitle(), QStringLiteral("Havrel Installer - Listing"));
        QVERIFY(!window.editor()->document()->isModified());
    }

    void saveCancelled()
    {
        TextEdit window;
        UiPrompt::queueCancel();
        QVERIFY(!window.fileSaveAs());
        QCOMPARE(window.currentFileName(), QString());
    }

    void failedSaveKeepsOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.odt"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old report");
        old.close();
        TextEdit window;
        window.showIoList(QStringLiteral("Home"));
        window.editor()->document()->setModified(true);
        UiPrompt::queuePath(path);
        UiPrompt::queueButton(QMessageBox::Ok);

        // A file-size limit stands in for a full disk.
        struct rlimit previous;
        getrlimit(RLIMIT_FSIZE, &previous);
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = previous;
        small.rlim_cur = 256;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool saved = window.fileSaveAs();
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!saved);
        QCOMPARE(UiPrompt::lastRecord().icon, QMessageBox::Warning);
        QVERIFY(window.editor()->document()->isModified());
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old report"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"report.odt"}));
    }

    void htmlLoadsBack()
    {
        QTemporaryDir dir;
        TextEdit window;
        window.showIoList(QStringLiteral("Home"));
        const QString before = plainText(window);
        UiPrompt::queuePath(dir.filePath(QStringLiteral("list.html")));
        QVERIFY(window.fileSaveAs());
        TextEdit other;
        QVERIFY(other.loadFile(dir.filePath(QStringLiteral("list.html"))));
        QCOMPARE(nonEmptyLines(plainText(other)), nonEmptyLines(before));
        QVERIFY(!other.loadFile(dir.filePath(QStringLiteral("missing.html"))));
    }

    void odfOpensInLibreOffice()
    {
        const QString soffice = tool(QStringLiteral("soffice"));
        if (soffice.isEmpty())
            QFAIL("LibreOffice (libreoffice-writer-nogui) is not installed");
        QTemporaryDir dir;
        TextEdit window;
        window.showIoList(QStringLiteral("Home"));
        UiPrompt::queuePath(dir.filePath(QStringLiteral("list")));
        QVERIFY(window.fileSaveAs());
        QProcess convert;
        convert.setWorkingDirectory(dir.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir.path());
        convert.setProcessEnvironment(env);
        // Its profile and the shared extension cache, which it would otherwise
        // write into its installation when run as root, stay in the test's folder.
        const auto url = [&dir](const char *name) {
            return QUrl::fromLocalFile(dir.filePath(QString::fromLatin1(name))).toString();
        };
        convert.start(soffice, {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                QStringLiteral("-env:UserInstallation=") + url("lo"),
                                QStringLiteral("-env:UNO_SHARED_PACKAGES_CACHE=") + url("lo-shared"),
                                QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
                                dir.path(), dir.filePath(QStringLiteral("list.odt"))});
        QVERIFY(convert.waitForFinished(120000));
        QCOMPARE(convert.exitCode(), 0);
        const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
        QVERIFY2(QFileInfo(pdf).size() > 0, convert.readAllStandardError().constData());
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("I/O list - Home")), qPrintable(text));
        QVERIFY2(text.simplified().contains(QStringLiteral("Blind")), qPrintable(text));
        QVERIFY2(text.simplified().contains(QStringLiteral("Push button")), qPrintable(text));
    }

    void pdfExport_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("no suffix") << "out" << "out.pdf";
        QTest::newRow("other suffix kept") << "out.txt" << "out.txt";
    }
    void pdfExport()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QTemporaryDir dir;
        TextEdit window;
        window.showByRoom(QStringLiteral("Home"));
        UiPrompt::queuePath(dir.filePath(chosen));
        window.filePrintPdf();
        const QString pdf = dir.filePath(written);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
        file.close();
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("By room - Home")), qPrintable(text));
        QVERIFY2(text.simplified().contains(QStringLiteral("Shutter (down)")), qPrintable(text));
        if (chosen == QLatin1String("out")) {
            // A picture of the first page beside the build, to look at.
            const QString pdftoppm = tool(QStringLiteral("pdftoppm"));
            QVERIFY2(!pdftoppm.isEmpty(), "pdftoppm (poppler-utils) is not installed");
            const QString shot = QStringLiteral(HAVREL_BINARY_DIR "/screenshots/report_by_room");
            QDir().mkpath(QFileInfo(shot).path());
            QCOMPARE(QProcess::execute(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                  QStringLiteral("-singlefile"), pdf, shot}),
                     0);
            QVERIFY(QFileInfo(shot + QStringLiteral(".png")).size() > 0);
        }
    }

    // However the last table falls, the exported PDF's last page carries more than
    // its number: the blank paragraphs after the table never get a page of their own.
    // The rows are added one by one until the table's end has crossed onto page 2.
    void pdfEndsWithContent_data()
    {
        bothListingsInTwoLanguages();
    }
    void pdfEndsWithContent()
    {
        QFETCH(QString, language);
        QFETCH(bool, byRoom);
        QVERIFY2(havePdfTools(), "pdfinfo and pdftotext (poppler-utils) are not installed");
        const Language translation(language);
        QVERIFY(translation.loaded);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        QStringList blankEnds;
        bool crossed = false;
        for (int count = 1; count <= 80 && !crossed; ++count) {
            buildLongProject(count);
            TextEdit window;
            showListing(window, byRoom);
            UiPrompt::queuePath(pdf);
            window.filePrintPdf();
            const int pages = pdfPages(pdf);
            QVERIFY2(pages > 0, qPrintable(pdf));
            const QString last = pdfText(pdf, pages).simplified();
            const bool blank = last.isEmpty() || last == QString::number(pages);
            if (blank)
                blankEnds << QStringLiteral("%1 IOs: page %2 of %2").arg(count).arg(pages);
            crossed = pages >= 2 && !blank;
        }
        QVERIFY2(crossed, "the last table never reached page 2");
        QVERIFY2(blankEnds.isEmpty(), qPrintable(QStringLiteral("a blank last page with ") + blankEnds.join(QStringLiteral(", "))));
    }

    // Printed, previewed or exported, every row stands whole on one page, and no
    // title or heading row ends a page without the row it leads into. The listings
    // grow row by row so that every kind of row, title and heading meets a page end.
    void printKeepsRowsWhole_data()
    {
        bothListingsInTwoLanguages();
    }
    void printKeepsRowsWhole()
    {
        QFETCH(QString, language);
        QFETCH(bool, byRoom);
        const Language translation(language);
        QVERIFY(translation.loaded);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QStringList split;
        QStringList stranded;
        QStringList early;
        const int last = 48;
        for (int count = 1; count <= last; ++count) {
            buildGrowingProject(count);
            TextEdit window;
            showListing(window, byRoom);
            const Pagination::PrintedPages printed = Pagination::printedPages(window.editor()->document(), &printer);
            const PageFaults faults = pageFaults(printed);
            for (const QString &row : faults.splitRows)
                split << QStringLiteral("%1 IOs: %2").arg(count).arg(row);
            for (const QString &head : faults.strandedHeads)
                stranded << QStringLiteral("%1 IOs: %2").arg(count).arg(head);
            for (const QString &end : faults.earlyEnds)
                early << QStringLiteral("%1 IOs: %2").arg(count).arg(end);
            if (count < last)
                continue;
            QVERIFY2(printed.pages.size() >= 3, qPrintable(QString::number(printed.pages.size())));
            // The export prints the pages as laid out here: each row on its page.
            UiPrompt::queuePath(pdf);
            window.filePrintPdf();
            QCOMPARE(pdfPages(pdf), int(printed.pages.size()));
            const QMultiMap<int, QString> rows = rowNamesByPage(printed);
            for (int page : rows.uniqueKeys()) {
                const QString text = pdfText(pdf, page + 1);
                for (const QString &name : rows.values(page)) {
                    QVERIFY2(QRegularExpression(QStringLiteral("\\b%1\\b").arg(name)).match(text).hasMatch(),
                             qPrintable(QStringLiteral("%1 not on page %2").arg(name).arg(page + 1)));
                }
            }
        }
        qInfo("%lld split rows, %lld stranded titles or headings", qlonglong(split.size()), qlonglong(stranded.size()));
        QVERIFY2(split.isEmpty(), qPrintable(QStringLiteral("rows split over pages: ") + split.join(QStringLiteral("; "))));
        QVERIFY2(stranded.isEmpty(), qPrintable(QStringLiteral("ending a page: ") + stranded.join(QStringLiteral("; "))));
        QVERIFY2(early.isEmpty(), qPrintable(early.join(QStringLiteral("; "))));
    }

    // A row taller than a page cannot be kept whole: it breaks where it falls, and
    // the rows after it print.
    void printSplitsRowTallerThanPage()
    {
        TestProject::clear();
        Havrel::Room *room = TestProject::room("Hall", "hall");
        TestProject::io(room, "WagoInputSwitch", "i1", "Q1 bell", {{"var", "1"}, {"host", "10.0.0.2"}});
        std::string tall = "Q2";
        for (int i = 0; i < 900; ++i)
            tall += " word";
        TestProject::io(room, "WagoInputSwitch", "i2", tall, {{"var", "2"}, {"host", "10.0.0.2"}});
        TestProject::io(room, "WagoInputSwitch", "i3", "Q3 bell", {{"var", "3"}, {"host", "10.0.0.2"}});
        TextEdit window;
        window.showByRoom(QStringLiteral("Home"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const Pagination::PrintedPages printed = Pagination::printedPages(window.editor()->document(), &printer);
        const QMultiMap<int, QString> rows = rowNamesByPage(printed);
        QVERIFY2(printed.pages.size() >= 2, qPrintable(QString::number(printed.pages.size())));
        QCOMPARE(rows.key(QStringLiteral("Q1"), -1), 0);
        QCOMPARE(rows.key(QStringLiteral("Q2"), -1), 0);
        QCOMPARE(rows.key(QStringLiteral("Q3")), int(printed.pages.size()) - 1);
        // Between lines: no line crosses the top or the foot of a page's text area,
        // and every word of the tall name prints, once.
        QVERIFY2(havePdfTools(), "pdfinfo and pdftotext (poppler-utils) are not installed");
        QTemporaryDir dir;
        printer.setOutputFileName(dir.filePath(QStringLiteral("report.pdf")));
        window.printPreview(&printer);
        const QList<PdfPage> pages = pdfWords(printer.outputFileName());
        QCOMPARE(int(pages.size()), int(printed.pages.size()));
        const QStringList outside = wordsOutsideTextArea(pages, printer);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.mid(0, 10).join(QStringLiteral("; "))));
        int words = 0;
        for (const PdfPage &page : pages)
            words += int(std::count_if(page.words.cbegin(), page.words.cend(),
                                       [](const PdfWord &word) { return word.text == QLatin1String("word"); }));
        QCOMPARE(words, 900);

        // Cut as low as it can be: on each page that the row goes on from, its last
        // line ends less than a line above the text area's foot. The line pitch is
        // that of the name's lines on the page it fills.
        const QRectF area = textAreaBox(printer);
        const auto isWord = [](const PdfWord &word) { return word.text == QLatin1String("word"); };
        QList<qreal> tops;
        for (const PdfWord &word : pages[1].words) {
            if (isWord(word))
                tops << word.box.top();
        }
        std::sort(tops.begin(), tops.end());
        qreal pitch = area.height();
        for (qsizetype i = 1; i < tops.size(); ++i) {
            if (tops[i] - tops[i - 1] > 1)
                pitch = qMin(pitch, tops[i] - tops[i - 1]);
        }
        QVERIFY2(pitch < 30, qPrintable(QString::number(pitch)));
        QStringList early;
        for (qsizetype index = 0; index + 1 < pages.size(); ++index) {
            if (std::none_of(pages[index + 1].words.cbegin(), pages[index + 1].words.cend(), isWord))
                continue;
            qreal last = area.top();
            for (const PdfWord &word : pages[index].words) {
                if (word.box.top() >= area.top() - 0.5 && word.box.bottom() <= area.bottom() + 0.5)
                    last = qMax(last, word.box.bottom());
            }
            if (area.bottom() - last >= pitch)
                early << QStringLiteral("page %1 ends %2 pt above the foot, lines %3 pt apart")
                             .arg(index + 1).arg(area.bottom() - last).arg(pitch);
        }
        QVERIFY2(early.isEmpty(), qPrintable(early.join(QStringLiteral("; "))));

        // Clipped to its page: nothing of the row, its cells' borders neither, runs
        // into the margins. A border that closes the row at a page's foot or top
        // lies on the text area's edge (its width and a pixel's blur allowed).
        // Below the text area stands the page's number alone, drawn in full.
        const int dpi = 100;
        QVERIFY2(!tool(QStringLiteral("pdftoppm")).isEmpty(), "pdftoppm (poppler-utils) is not installed");
        const QList<QImage> images = pdfPageImages(printer.outputFileName(), dpi, dir.filePath(QStringLiteral("pages")));
        QCOMPARE(int(images.size()), int(pages.size()));
        const qreal perPoint = dpi / 72.0;
        const QRectF inked = area.adjusted(-2, -2, 2, 2);
        QStringList marks;
        for (qsizetype index = 0; index < images.size(); ++index) {
            const QList<PdfWord> numbers = pageNumberWords(pages[index], int(index + 1), printer);
            QVERIFY2(numbers.size() == 1, qPrintable(QStringLiteral("page %1: %2 numbers").arg(index + 1).arg(numbers.size())));
            const QRectF number = numbers.first().box.adjusted(-1, -1, 1, 1);
            const QImage image = images[index].convertToFormat(QImage::Format_Grayscale8);
            int numberInk = 0;
            QStringList pageMarks;
            for (int y = 0; y < image.height(); ++y) {
                const uchar *line = image.constScanLine(y);
                for (int x = 0; x < image.width(); ++x) {
                    const QPointF at((x + 0.5) / perPoint, (y + 0.5) / perPoint);
                    if (number.contains(at))
                        numberInk += line[x] < 128;
                    else if (line[x] < 250 && !inked.contains(at) && pageMarks.size() < 4) {
                        const QString mark = QStringLiteral("%1,%2").arg(qRound(at.x())).arg(qRound(at.y()));
                        if (!pageMarks.contains(mark))
                            pageMarks << mark;
                    }
                }
            }
            if (!pageMarks.isEmpty())
                marks << QStringLiteral("page %1 at %2 pt").arg(index + 1).arg(pageMarks.join(QLatin1Char(' ')));
            if (numberInk == 0)
                marks << QStringLiteral("page %1: its number does not show").arg(index + 1);
        }
        QVERIFY2(marks.isEmpty(), qPrintable(QStringLiteral("ink in the margins: ") + marks.join(QStringLiteral("; "))));
    }

    // The exported PDF of a large project, some of its rooms without IOs, as read
    // back: no page that holds only its number or starts below the text area's top,
    // every word of the listing within the page's text area (2 cm inside the
    // printer's margins, where QTextDocument::print puts its body), each IO's row
    // once and on the page the copy was cut for, its names in one column on every
    // page of a table, no page ended early or a row split, and hardly more pages
    // than the plain layout of QTextDocument::print.
    void printedPdfAtScale_data()
    {
        bothListingsInTwoLanguages();
    }
    void printedPdfAtScale()
    {
        QFETCH(QString, language);
        QFETCH(bool, byRoom);
        QVERIFY2(havePdfTools(), "pdfinfo and pdftotext (poppler-utils) are not installed");
        // The by-room listing in English serves the print tests after this one too.
        std::unique_ptr<ListingExport> own;
        const ListingExport &listing = byRoom && language == QLatin1String("en")
                                           ? sharedListing()
                                           : *(own = exportListing(language, byRoom));
        QVERIFY2(listing.window, "the translation did not load");
        const QList<PdfPage> &pages = listing.pages;
        QVERIFY2(pages.size() > 30, qPrintable(QString::number(pages.size())));
        const QPrinter &printer = listing.printer;
        const int plainPages = listing.plainPages;
        const Pagination::PrintedPages &printed = *listing.printed;
        QCOMPARE(int(printed.pages.size()), int(pages.size()));

        const QPair<qreal, qreal> area = textArea(printer);
        const qreal top = area.first;
        const qreal bottom = area.second;
        const QRegularExpression nameWord(QStringLiteral("^Q\\d+$"));
        QStringList blankPages;
        // Pages that start lower than a row or a title at a page's top puts its first
        // word (5 pt): blank room that did not fit at the foot of the page before,
        // a blank line of the 10 pt type at least, starts them.
        QStringList lowStarts;
        const QStringList outside = wordsOutsideTextArea(pages, printer);
        QHash<QString, int> printedNames;
        QHash<QString, int> namePages;
        QHash<QString, qreal> nameColumns;
        for (qsizetype index = 0; index < pages.size(); ++index) {
            const QString number = QString::number(index + 1);
            int words = 0;
            qreal first = bottom;
            for (const PdfWord &word : pages[index].words) {
                if (word.text == number && word.box.top() > bottom)
                    continue;
                ++words;
                first = qMin(first, word.box.top());
                if (nameWord.match(word.text).hasMatch()) {
                    ++printedNames[word.text];
                    namePages[word.text] = int(index);
                    nameColumns.insert(word.text, word.box.left());
                }
            }
            if (words == 0)
                blankPages << number;
            else if (first - top > 10)
                lowStarts << QStringLiteral("page %1 at %2 pt").arg(number).arg(first - top);
        }
        // Pages that end with room for what the next one starts with, down to its
        // second row, and for the blank room that may stand before it.
        QStringList roomy;
        const auto isNumber = [bottom](const PdfWord &word, qsizetype index) {
            return word.text == QString::number(index + 1) && word.box.top() > bottom;
        };
        for (qsizetype index = 0; index + 1 < pages.size(); ++index) {
            qreal last = top;
            for (const PdfWord &word : pages[index].words) {
                if (!isNumber(word, index))
                    last = qMax(last, word.box.bottom());
            }
            qreal first = bottom;
            qreal end = top;
            QList<qreal> names;
            for (const PdfWord &word : pages[index + 1].words) {
                if (isNumber(word, index + 1))
                    continue;
                first = qMin(first, word.box.top());
                end = qMax(end, word.box.bottom());
                if (nameWord.match(word.text).hasMatch())
                    names << word.box.top();
            }
            std::sort(names.begin(), names.end());
            const qreal needed = (names.size() > 1 ? names[1] : end) - first;
            if (bottom - last > needed + 60)
                roomy << QStringLiteral("page %1 ends with %2 pt free").arg(index + 1).arg(qRound(bottom - last));
        }
        QStringList twice;
        QStringList missing;
        const QRegularExpression nameStart(QStringLiteral("\\bQ\\d+\\b"));
        QSet<QString> listed;
        for (const QRegularExpressionMatch &match : nameStart.globalMatch(listing.window->editor()->document()->toPlainText()))
            listed.insert(match.captured());
        QVERIFY(listed.size() > 400);
        for (const QString &name : std::as_const(listed)) {
            if (printedNames.value(name) == 0)
                missing << name;
            else if (printedNames.value(name) > 1)
                twice << name;
        }
        QStringList elsewhere;
        QHash<QString, QTextTable *> tables;
        const QMultiMap<int, QString> planned = rowNamesByPage(printed, &tables);
        // Each table's names at one x on every page it takes.
        QHash<QTextTable *, QPair<qreal, qreal>> columns;
        for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
            const qreal x = nameColumns.value(it.key());
            auto column = columns.find(it.value());
            if (column == columns.end())
                columns.insert(it.value(), qMakePair(x, x));
            else
                *column = qMakePair(qMin(column->first, x), qMax(column->second, x));
        }
        QStringList shifted;
        for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
            if (it->second - it->first > 0.5)
                shifted << QStringLiteral("%1-%2 pt").arg(it->first).arg(it->second);
        }
        for (auto it = planned.cbegin(); it != planned.cend(); ++it) {
            if (namePages.value(it.value(), -1) != it.key())
                elsewhere << QStringLiteral("%1 on page %2, cut for %3").arg(it.value()).arg(namePages.value(it.value(), -1) + 1).arg(it.key() + 1);
        }
        const PageFaults faults = pageFaults(printed);
        qInfo("%lld pages, plain layout %d, %d pieces moved", qlonglong(pages.size()), plainPages, printed.moved);
        QVERIFY2(blankPages.isEmpty(), qPrintable(QStringLiteral("pages with only their number: ") + blankPages.join(QStringLiteral(", "))));
        QVERIFY2(roomy.isEmpty(), qPrintable(roomy.mid(0, 10).join(QStringLiteral("; "))));
        QVERIFY2(outside.isEmpty(), qPrintable(QStringLiteral("outside the text area: ") + outside.mid(0, 10).join(QStringLiteral("; "))));
        QVERIFY2(twice.isEmpty() && missing.isEmpty(),
                 qPrintable(QStringLiteral("printed twice: %1; missing: %2").arg(twice.join(QLatin1Char(' ')), missing.join(QLatin1Char(' ')))));
        QVERIFY2(elsewhere.isEmpty(), qPrintable(elsewhere.mid(0, 10).join(QStringLiteral("; "))));
        QVERIFY2(shifted.isEmpty(), qPrintable(QStringLiteral("a table's names start at ") + shifted.join(QStringLiteral(", "))));
        QVERIFY2(faults.splitRows.isEmpty(), qPrintable(faults.splitRows.mid(0, 10).join(QStringLiteral("; "))));
        QVERIFY2(faults.strandedHeads.isEmpty(), qPrintable(faults.strandedHeads.mid(0, 10).join(QStringLiteral("; "))));
        QVERIFY2(faults.earlyEnds.isEmpty(), qPrintable(faults.earlyEnds.mid(0, 10).join(QStringLiteral("; "))));
        QVERIFY2(lowStarts.isEmpty(), qPrintable(QStringLiteral("pages starting below the text area's top: ") + lowStarts.mid(0, 10).join(QStringLiteral("; "))));
        // The by-room listing has blank room between its tables at many page ends.
        if (byRoom)
            QVERIFY2(breaksInBlankRoom(printed) > 0, "no page ends where blank room does not fit");
        // Keeping rows whole costs a few pages over the plain layout, whatever the
        // cutting counts as moved: 3 % and one at most.
        QVERIFY2(pages.size() <= plainPages * 1.03 + 1,
                 qPrintable(QStringLiteral("%1 pages against %2 in the plain layout").arg(pages.size()).arg(plainPages)));
    }

    // Every page of the export carries its own number where QTextDocument::print
    // puts it: below the text area, with the right edge and the baseline of
    // print()'s numbers, whatever stretch of the listing the page shows.
    void printedPageNumbers()
    {
        QVERIFY2(havePdfTools(), "pdfinfo and pdftotext (poppler-utils) are not installed");
        const ListingExport &listing = sharedListing();
        QVERIFY2(listing.window, "the translation did not load");
        QCOMPARE(int(listing.plainNumbers.size()), 2);
        const QRectF plain = listing.plainNumbers.first().box;
        const auto placed = [&plain](const QRectF &box) {
            return qAbs(box.right() - plain.right()) < 0.25 && qAbs(box.bottom() - plain.bottom()) < 0.25;
        };
        QVERIFY(placed(listing.plainNumbers.last().box));
        QStringList misplaced;
        for (qsizetype index = 0; index < listing.pages.size(); ++index) {
            const QList<PdfWord> numbers = pageNumberWords(listing.pages[index], int(index + 1), listing.printer);
            if (numbers.size() != 1)
                misplaced << QStringLiteral("page %1 has %2 numbers below the text area").arg(index + 1).arg(numbers.size());
            else if (!placed(numbers.first().box))
                misplaced << QStringLiteral("page %1 has its number's right edge and foot at %2, %3 pt, print() at %4, %5 pt")
                                 .arg(index + 1).arg(numbers.first().box.right()).arg(numbers.first().box.bottom())
                                 .arg(plain.right()).arg(plain.bottom());
        }
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.mid(0, 10).join(QStringLiteral("; "))));
    }

    // A range of pages prints those pages alone, with their numbers and their
    // words where the whole export has them.
    void printedPageRanges_data()
    {
        QTest::addColumn<QString>("ranges");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("from 3 to 5") << QStringLiteral("3-5") << QList<int>{3, 4, 5};
        QTest::newRow("2 and 4") << QStringLiteral("2,4") << QList<int>{2, 4};
    }
    void printedPageRanges()
    {
        QFETCH(QString, ranges);
        QFETCH(QList<int>, expected);
        QVERIFY2(havePdfTools(), "pdfinfo and pdftotext (poppler-utils) are not installed");
        const ListingExport &listing = sharedListing();
        QVERIFY2(listing.window, "the translation did not load");
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("range.pdf")));
        printer.setPrintRange(QPrinter::PageRange);
        // As the print dialog sets a plain range, and one with gaps.
        if (ranges.contains(QLatin1Char('-')))
            printer.setFromTo(expected.first(), expected.last());
        else
            printer.setPageRanges(QPageRanges::fromString(ranges));
        listing.window->printPreview(&printer);
        const QList<PdfPage> pages = pdfWords(printer.outputFileName());
        QCOMPARE(int(pages.size()), int(expected.size()));
        for (qsizetype index = 0; index < pages.size(); ++index) {
            const int number = expected[index];
            QVERIFY2(pageNumberWords(pages[index], number, printer).size() == 1,
                     qPrintable(QStringLiteral("page %1 of the print is not numbered %2").arg(index + 1).arg(number)));
            QCOMPARE(placedWords(pages[index]), placedWords(listing.pages[number - 1]));
        }
    }

    // A selection prints alone: its rows, and none of the others.
    void printSelectionOnly()
    {
        QVERIFY2(havePdfTools(), "pdfinfo and pdftotext (poppler-utils) are not installed");
        buildGrowingProject(12);
        TextEdit window;
        window.showByRoom(QStringLiteral("Home"));
        QTextDocument *document = window.editor()->document();
        // The second room: from its title to the third room's.
        QTextCursor cursor = document->find(QStringLiteral("Room 2 on the ground floor"));
        const QTextCursor next = document->find(QStringLiteral("Room 3 on the ground floor"));
        QVERIFY(!cursor.isNull() && !next.isNull());
        cursor.movePosition(QTextCursor::StartOfBlock);
        cursor.setPosition(next.block().position(), QTextCursor::KeepAnchor);
        window.editor()->setTextCursor(cursor);
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("selection.pdf")));
        printer.setPrintRange(QPrinter::Selection);
        window.printPreview(&printer);
        QStringList names;
        const QRegularExpression nameWord(QStringLiteral("^Q\\d+$"));
        for (const PdfPage &page : pdfWords(printer.outputFileName())) {
            for (const PdfWord &word : page.words) {
                if (nameWord.match(word.text).hasMatch())
                    names << word.text;
            }
        }
        names.sort();
        QCOMPARE(names, QStringList({"Q5", "Q6", "Q7", "Q8"}));
    }

    // Printing a large listing takes a while: the wait cursor shows while the pages
    // print, the whole document or a selection, and goes once they are done.
    void printShowsWaitCursor_data()
    {
        QTest::addColumn<bool>("selection");
        QTest::addColumn<QString>("failure");
        for (const bool selection : {false, true}) {
            const QByteArray what = selection ? "selection" : "document";
            QTest::newRow(what) << selection << QString();
            QTest::newRow(what + ", no folder") << selection << QStringLiteral("no folder");
            QTest::newRow(what + ", third page refused") << selection << QStringLiteral("page refused");
        }
    }
    void printShowsWaitCursor()
    {
        QFETCH(bool, selection);
        QFETCH(QString, failure);
        buildGrowingProject(60);
        TextEdit window;
        window.showIoList(QStringLiteral("Home"));
        if (selection) {
            QTextCursor cursor = window.editor()->textCursor();
            cursor.select(QTextCursor::Document);
            window.editor()->setTextCursor(cursor);
        }
        // The cursor as each new page starts; a printer that refuses a page from
        // the given one on, as one whose job went away does.
        class CursorPrinter : public QPrinter
        {
        public:
            CursorPrinter() : QPrinter(QPrinter::HighResolution) {}
            bool newPage() override
            {
                const QCursor *cursor = QApplication::overrideCursor();
                shapes << (cursor ? int(cursor->shape()) : -1);
                if (refusedFrom > 0 && shapes.size() + 1 >= refusedFrom)
                    return false;
                return QPrinter::newPage();
            }
            QList<int> shapes;
            int refusedFrom = 0;
        };
        QTemporaryDir dir;
        CursorPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        // In a folder that does not exist, the printer's painter cannot begin.
        const QString pdf = dir.filePath(failure == QLatin1String("no folder") ? QStringLiteral("none/report.pdf")
                                                                               : QStringLiteral("report.pdf"));
        printer.setOutputFileName(pdf);
        if (failure == QLatin1String("page refused"))
            printer.refusedFrom = 3;
        if (selection)
            printer.setPrintRange(QPrinter::Selection);
        if (failure == QLatin1String("no folder"))
            QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        QVERIFY(!QApplication::overrideCursor());
        window.printPreview(&printer);
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(printer.shapes, QList<int>(printer.shapes.size(), int(Qt::WaitCursor)));
        if (failure.isEmpty()) {
            // Four pages and more: a refused third one leaves pages not to print.
            QVERIFY(printer.shapes.size() >= 3);
        } else if (failure == QLatin1String("no folder")) {
            QVERIFY(printer.shapes.isEmpty());
            QVERIFY(!QFileInfo::exists(pdf));
        } else {
            // Printing stops at the refused page: the two pages before it, and the
            // second's number alone in its place, no later page printed over it.
            QCOMPARE(int(printer.shapes.size()), 2);
            const QList<PdfPage> pages = pdfWords(pdf);
            QCOMPARE(int(pages.size()), 2);
            const QList<PdfWord> number = pageNumberWords(pages.last(), 2, printer);
            QCOMPARE(int(number.size()), 1);
            QStringList over;
            for (const PdfWord &word : pages.last().words) {
                if (word.box.top() > textArea(printer).second && qAbs(word.box.right() - number.first().box.right()) < 0.25
                    && word.text != number.first().text)
                    over << word.text;
            }
            QVERIFY2(over.isEmpty(), qPrintable(over.join(QLatin1Char(' '))));
        }
    }

    void printWithSelection()
    {
        TextEdit window;
        window.showByRoom(QString());
        bool selectionOffered = true;
        UiPrompt::queueDialog([&](QDialog *dialog) {
            auto *print = qobject_cast<QPrintDialog *>(dialog);
            selectionOffered = print && print->testOption(QAbstractPrintDialog::PrintSelection);
            return int(QDialog::Rejected);
        });
        window.filePrint();
        QVERIFY(!selectionOffered);
        QTextCursor cursor = window.editor()->textCursor();
        cursor.select(QTextCursor::Document);
        window.editor()->setTextCursor(cursor);
        QString title;
        UiPrompt::queueDialog([&](QDialog *dialog) {
            auto *print = qobject_cast<QPrintDialog *>(dialog);
            selectionOffered = print && print->testOption(QAbstractPrintDialog::PrintSelection);
            title = dialog->windowTitle();
            return int(QDialog::Rejected);
        });
        window.filePrint();
        QVERIFY(selectionOffered);
        QCOMPARE(title, QStringLiteral("Print the document"));
    }

    void sizes_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<qreal>("points");
        QTest::newRow("zero") << "0" << 0.0;
        QTest::newRow("negative") << "-4" << 0.0;
        QTest::newRow("letters") << "big" << 0.0;
        QTest::newRow("fourteen") << "14" << 14.0;
    }
    void sizes()
    {
        QFETCH(QString, size);
        QFETCH(qreal, points);
        TextEdit window;
        window.setContent(QStringLiteral("word"));
        const qreal before = window.editor()->textCursor().charFormat().fontPointSize();
        window.textSize(size);
        QTextCursor cursor = window.editor()->textCursor();
        cursor.movePosition(QTextCursor::Start);
        cursor.movePosition(QTextCursor::Right);
        const qreal after = cursor.charFormat().fontPointSize();
        QCOMPARE(after, points > 0 ? points : before);
    }

    void listStyles()
    {
        TextEdit window;
        window.setContent(QStringLiteral("line"));
        QTextCursor cursor = window.editor()->textCursor();
        QTextBlockFormat indented;
        indented.setIndent(2);
        cursor.setBlockFormat(indented);
        window.editor()->setTextCursor(cursor);
        window.textStyle(4);
        cursor = window.editor()->textCursor();
        QVERIFY(cursor.currentList());
        QCOMPARE(cursor.currentList()->format().indent(), 3);
        QCOMPARE(cursor.currentList()->format().style(), QTextListFormat::ListDecimal);
        QCOMPARE(cursor.blockFormat().indent(), 0);
        window.textStyle(0);
        QVERIFY(!window.editor()->textCursor().currentList());
    }

private:
    // The by-room listing at 1,000 IOs in English, exported once for all the
    // print tests that read it.
    const ListingExport &sharedListing()
    {
        if (!shared)
            shared = exportListing(QStringLiteral("en"), true);
        return *shared;
    }

    std::unique_ptr<ListingExport> shared;
};

QTEST_MAIN(TestTextEdit)
#include "tst_textedit.moc"

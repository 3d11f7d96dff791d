// Printing the listings, read back from the PDF: the pages end however little room
// the paper leaves, rows stand whole and titles with what they lead into as the
// listings grow, blank lines typed into a listing keep its rows whole, borders look
// the same at a page break as elsewhere, and a row taller than a page breaks
// between its lines, each printed once.

#include "common/language.h"
#include "common/reportproject.h"
#include "common/scriptedprompts.h"
#include "common/testproject.h"
#include "pagechecks.h"
#include "printedpdf.h"
#include "report/textedit.h"
#include "widgets/uiprompt.h"

#include <QApplication>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextTable>
#include <QtTest>

#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Makes the program print the listing of buildGrowingProject(8) instead of
// testing: paper width and height, top and bottom margins (negative: the
// printer's own) and side margins in mm, and the PDF to write.
const QString kPrintOption = QStringLiteral("--print-listing");

// A room of IOs whose names are words found nowhere else: "r2w7" is the seventh
// word of the second row.
void buildWordsProject(const QList<int> &wordsPerRow)
{
    TestProject::clear();
    Havrel::Room *room = TestProject::room("Hall", "hall");
    for (int row = 1; row <= wordsPerRow.size(); ++row) {
        const std::string number = std::to_string(row);
        std::string name;
        for (int word = 1; word <= wordsPerRow[row - 1]; ++word)
            name += (word > 1 ? " r" : "r") + number + "w" + std::to_string(word);
        TestProject::io(room, "WagoInputSwitch", "i" + number, name, {{"var", number.c_str()}, {"host", "10.0.0.2"}});
    }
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

QPrinter *pdfPrinter(QPrinter &printer, const QString &pdf)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return &printer;
}

// How often each word prints, less each page's number.
QHash<QString, int> wordCounts(const QList<PdfPage> &pages)
{
    QHash<QString, int> counts;
    for (qsizetype index = 0; index < pages.size(); ++index) {
        bool number = false;
        for (const PdfWord &word : pages[index].words) {
            if (!number && word.text == QString::number(index + 1)) {
                number = true;
                continue;
            }
            ++counts[word.text];
        }
    }
    return counts;
}

// The pages on which each word prints, from 0.
QHash<QString, QSet<int>> wordPages(const QList<PdfPage> &pages)
{
    QHash<QString, QSet<int>> where;
    for (qsizetype index = 0; index < pages.size(); ++index) {
        for (const PdfWord &word : pages[index].words)
            where[word.text].insert(int(index));
    }
    return where;
}

// The words of the names of buildWordsProject's rows that print other than once.
QStringList wordsNotOnce(const QHash<QString, int> &counts, const QList<int> &wordsPerRow)
{
    QStringList faults;
    for (int row = 1; row <= wordsPerRow.size(); ++row) {
        for (int word = 1; word <= wordsPerRow[row - 1]; ++word) {
            const QString text = QStringLiteral("r%1w%2").arg(row).arg(word);
            if (counts.value(text) != 1)
                faults << QStringLiteral("%1 %2 times").arg(text).arg(counts.value(text));
        }
    }
    return faults;
}

// The pages on which a row of buildWordsProject prints, from 0.
QSet<int> rowPages(const QHash<QString, QSet<int>> &where, int row, int words)
{
    QSet<int> pages;
    for (int word = 1; word <= words; ++word)
        pages |= where.value(QStringLiteral("r%1w%2").arg(row).arg(word));
    return pages;
}

// The words that print more or less often than on the one page of a reference.
QStringList countsDiffer(const QHash<QString, int> &printed, const QHash<QString, int> &listed)
{
    QStringList differ;
    QSet<QString> words(printed.keyBegin(), printed.keyEnd());
    words.unite(QSet<QString>(listed.keyBegin(), listed.keyEnd()));
    for (const QString &word : std::as_const(words)) {
        if (printed.value(word) != listed.value(word))
            differ << QStringLiteral("%1 %2 times, listed %3").arg(word).arg(printed.value(word)).arg(listed.value(word));
    }
    differ.sort();
    return differ;
}

// The words of a document printed by QTextDocument::print on one page of the
// width given, so tall that all of it fits, and its lines of text: the tops of its
// words, those within a point of one another taken as one.
QHash<QString, int> wordsOnOnePage(QTextDocument *document, qreal width, const QString &pdf, int *lines = nullptr)
{
    QPrinter printer(QPrinter::HighResolution);
    pdfPrinter(printer, pdf);
    printer.setPageSize(QPageSize(QSizeF(width, 2000), QPageSize::Millimeter));
    document->print(&printer);
    const QList<PdfPage> pages = pdfWords(pdf);
    if (pages.size() != 1)
        return {};
    if (lines) {
        QList<qreal> tops;
        for (const PdfWord &word : pages.first().words)
            tops << word.box.top();
        std::sort(tops.begin(), tops.end());
        *lines = 0;
        for (qsizetype i = 0; i < tops.size(); ++i)
            *lines += i == 0 || tops[i] - tops[i - 1] > 1 ? 1 : 0;
    }
    return wordCounts(pages);
}

// The thickness of most of the lines.
int usualThickness(const QList<PictureRule> &rules)
{
    QList<int> heights;
    for (const PictureRule &rule : rules)
        heights << rule.height;
    std::sort(heights.begin(), heights.end());
    return heights.isEmpty() ? 0 : heights.at(heights.size() / 2);
}

QString thicknesses(const QList<PictureRule> &rules)
{
    QStringList list;
    for (const PictureRule &rule : rules)
        list << QStringLiteral("%1 px at %2").arg(rule.height).arg(rule.top);
    return list.join(QStringLiteral(", "));
}

// The process that prints for endsOnAnyPaper, with its memory bounded, so that
// printing that never ends runs out of it soon and ends the process.
int printListing(const QStringList &arguments)
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (statm.open(QIODevice::ReadOnly)) {
        const qulonglong used = statm.readLine().split(' ').value(0).toULongLong() * qulonglong(sysconf(_SC_PAGESIZE));
        struct rlimit limit;
        limit.rlim_cur = limit.rlim_max = rlim_t(used + (1ULL << 30));
        setrlimit(RLIMIT_AS, &limit);
    }
    ScriptedPrompts::enable();
    buildGrowingProject(8);
    TextEdit window;
    window.showByRoom(QStringLiteral("Home"));
    QPrinter printer(QPrinter::HighResolution);
    pdfPrinter(printer, arguments.value(6));
    printer.setPageSize(QPageSize(QSizeF(arguments.value(2).toDouble(), arguments.value(3).toDouble()), QPageSize::Millimeter));
    const qreal margin = arguments.value(4).toDouble();
    if (margin >= 0) {
        const qreal side = arguments.value(5).toDouble();
        if (!printer.setPageMargins(QMarginsF(side, margin, side, margin), QPageLayout::Millimeter))
            return 3;
    }
    // What the user is told goes to the output, a line each.
    UiPrompt::queueButton(QMessageBox::Ok);
    window.printPreview(&printer);
    for (const UiPrompt::Record &record : UiPrompt::history())
        std::printf("%s\n", qPrintable(record.text));
    return 0;
}

} // namespace

class TestPagination : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // The PDF of the listing of a row taller than a page between two short ones,
    // printed once for the checks that read it.
    const QList<int> tallRows{3, 900, 3};
    QString tallPdf;
    QString printTallRow()
    {
        if (tallPdf.isEmpty()) {
            buildWordsProject(tallRows);
            TextEdit window;
            window.showByRoom(QStringLiteral("Home"));
            QPrinter printer(QPrinter::HighResolution);
            window.printPreview(pdfPrinter(printer, dir.filePath(QStringLiteral("tall.pdf"))));
            tallPdf = printer.outputFileName();
        }
        return tallPdf;
    }

private slots:
    void initTestCase()
    {
        ScriptedPrompts::enable();
        QVERIFY2(havePdfTools() && !tool(QStringLiteral("pdftoppm")).isEmpty(),
                 "pdfinfo, pdftotext and pdftoppm (poppler-utils) are not installed");
    }
    void init()
    {
        UiPrompt::reset();
    }
    void cleanup()
    {
        QCOMPARE(UiPrompt::pendingAnswers(), 0);
    }
    void cleanupTestCase()
    {
        TestProject::clear();
    }

    // Paper whose height, less the printer's margins and the 2 cm that print()
    // keeps at the top and the foot, leaves less than a line or no room at all: a
    // label printer, a small custom paper, wide margins. Printing ends, on a page
    // for each line or so, prints no word more often than the listing holds it
    // and the first line of every row. Where not one line fits on the paper below
    // the top margin, it prints nothing and says so.
    void endsOnAnyPaper_data()
    {
        QTest::addColumn<QSizeF>("paper");
        QTest::addColumn<qreal>("margin");
        QTest::addColumn<bool>("lineFits");
        QTest::newRow("80 x 30 mm") << QSizeF(80, 30) << -1.0 << false;
        QTest::newRow("80 x 44 mm") << QSizeF(80, 44) << -1.0 << true;
        QTest::newRow("80 x 48 mm") << QSizeF(80, 48) << -1.0 << true;
        QTest::newRow("80 x 60 mm") << QSizeF(80, 60) << -1.0 << true;
        QTest::newRow("A4, margins leave no room") << QSizeF(210, 297) << 130.0 << true;
        QTest::newRow("A4, margins leave less than a line") << QSizeF(210, 297) << 128.0 << true;
    }
    void endsOnAnyPaper()
    {
        QFETCH(QSizeF, paper);
        QFETCH(qreal, margin);
        QFETCH(bool, lineFits);
        const QString pdf = dir.filePath(QStringLiteral("paper.pdf"));
        QFile::remove(pdf);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {kPrintOption, QString::number(paper.width()), QString::number(paper.height()), QString::number(margin),
                     QStringLiteral("10"), pdf});
        QVERIFY(child.waitForStarted());
        const bool ended = child.waitForFinished(120000);
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        QVERIFY2(ended, "printing did not end within 2 minutes");
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 qPrintable(QStringLiteral("printing failed (exit %1): %2")
                                .arg(child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1)
                                .arg(QString::fromLocal8Bit(child.readAllStandardError()).simplified().right(200))));
        const QString told = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
        if (!lineFits) {
            QVERIFY2(told.startsWith(QLatin1String("The paper is too small for the listing")), qPrintable(told));
            QVERIFY2(!QFile::exists(pdf), "a PDF was written all the same");
            return;
        }
        QVERIFY2(told.isEmpty(), qPrintable(told));
        const QList<PdfPage> pages = pdfWords(pdf);

        // The words of the same listing on paper of the same width and ample height.
        buildGrowingProject(8);
        TextEdit window;
        window.showByRoom(QStringLiteral("Home"));
        int lines = 0;
        const QHash<QString, int> listed = wordsOnOnePage(window.editor()->document(), paper.width(),
                                                          dir.filePath(QStringLiteral("reference.pdf")), &lines);
        QVERIFY(!listed.isEmpty());
        const QHash<QString, int> printed = wordCounts(pages);

        qInfo("%lld pages for %d lines", qlonglong(pages.size()), lines);
        QVERIFY(!pages.isEmpty());
        QVERIFY2(pages.size() <= lines, qPrintable(QStringLiteral("%1 pages for %2 lines").arg(pages.size()).arg(lines)));
        QStringList extra;
        for (auto it = printed.cbegin(); it != printed.cend(); ++it) {
            if (it.value() > listed.value(it.key()))
                extra << QStringLiteral("%1 %2 times").arg(it.key()).arg(it.value());
        }
        QVERIFY2(extra.isEmpty(), qPrintable(QStringLiteral("printed more often than listed: ") + extra.mid(0, 10).join(QStringLiteral(", "))));
        QStringList missing;
        for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
            if ((QRegularExpression(QStringLiteral("^Q\\d+$")).match(it.key()).hasMatch() || it.key() == QLatin1String("Home"))
                && !printed.contains(it.key()))
                missing << it.key();
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not printed: ") + missing.join(QLatin1Char(' '))));
    }

    // Blank lines the user typed at the top of a listing are content of their
    // page, as in a word processor: what does not fit below them moves whole to
    // the next page, a row with the heading row and the title it stands with, and
    // is not cut as if taller than a page. Typed above the title, or where only
    // blank lines stand before the first table; one more line at a time until the
    // first row stands on page 2.
    void blankLinesAtTopKeepRowsWhole_data()
    {
        QTest::addColumn<bool>("beforeTable");
        QTest::newRow("above the title") << false;
        QTest::newRow("before the first table") << true;
    }
    void blankLinesAtTopKeepRowsWhole()
    {
        QFETCH(bool, beforeTable);
        const QList<int> rows{40, 12, 40, 12};
        buildWordsProject(rows);
        TextEdit window;
        window.showByRoom(QStringLiteral("Home"));
        QTextDocument *document = window.editor()->document();
        QTextCursor cursor(document);
        if (beforeTable) {
            QTextBlock block = document->begin();
            while (block.isValid() && !QTextCursor(block).currentTable())
                block = block.next();
            QVERIFY(block.isValid());
            cursor.setPosition(QTextCursor(block).currentTable()->firstPosition() - 1, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        const QHash<QString, int> listed = wordsOnOnePage(document, 210, dir.filePath(QStringLiteral("reference.pdf")));
        QVERIFY(listed.value(QStringLiteral("r1w1")) == 1);
        QStringList faults;
        int lines = 0;
        for (bool onPage2 = false; !onPage2 && lines < 100; ++lines) {
            QPrinter printer(QPrinter::HighResolution);
            window.printPreview(pdfPrinter(printer, dir.filePath(QStringLiteral("blank.pdf"))));
            const QList<PdfPage> pages = pdfWords(printer.outputFileName());
            const QHash<QString, QSet<int>> where = wordPages(pages);
            const QStringList differ = countsDiffer(wordCounts(pages), listed);
            if (!differ.isEmpty())
                faults << QStringLiteral("%1 lines: %2").arg(lines).arg(differ.mid(0, 4).join(QStringLiteral(", ")));
            for (int row = 1; row <= rows.size(); ++row) {
                if (rowPages(where, row, rows[row - 1]).size() > 1)
                    faults << QStringLiteral("%1 lines: row %2 on two pages").arg(lines).arg(row);
            }
            for (const QString &head : {QStringLiteral("Input"), QStringLiteral("Hall")}) {
                if (listed.contains(head) && where.value(head) != where.value(QStringLiteral("r1w1")))
                    faults << QStringLiteral("%1 lines: %2 apart from the first row").arg(lines).arg(head);
            }
            const QStringList outside = wordsOutsideTextArea(pages, printer);
            if (!outside.isEmpty())
                faults << QStringLiteral("%1 lines: %2").arg(lines).arg(outside.first());
            onPage2 = where.value(QStringLiteral("r1w1")).contains(1);
            cursor.movePosition(QTextCursor::Start);
            cursor.insertBlock();
        }
        qInfo("first row on page 2 after %d blank lines", lines - 1);
        QVERIFY2(lines < 100, "the first row never reached page 2");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 10).join(QStringLiteral("; "))));
    }

    // Where a table breaks between two rows, its borders there are as thick as
    // elsewhere in it and as QTextDocument::print draws them: the bottom of the
    // last row on the page, the top of the first row on the next. The lines are
    // measured in a stretch across the middle of the page, at 200 dpi.
    void bordersBetweenRowsAtBreak()
    {
        buildGrowingProject(40);
        TextEdit window;
        window.showByRoom(QStringLiteral("Home"));
        QPrinter printer(QPrinter::HighResolution);
        window.printPreview(pdfPrinter(printer, dir.filePath(QStringLiteral("rows.pdf"))));
        QPrinter plain(QPrinter::HighResolution);
        window.editor()->document()->print(pdfPrinter(plain, dir.filePath(QStringLiteral("plain.pdf"))));
        const QImage foot = pdfPagePicture(printer.outputFileName(), 1, 200);
        const QImage top = pdfPagePicture(printer.outputFileName(), 2, 200);
        const QImage elsewhere = pdfPagePicture(plain.outputFileName(), 1, 200);
        QVERIFY(!foot.isNull() && !top.isNull() && !elsewhere.isNull());
        const int left = foot.width() * 2 / 5;
        const int right = foot.width() * 3 / 5;
        const QList<PictureRule> footRules = horizontalRules(foot, left, right);
        const QList<PictureRule> topRules = horizontalRules(top, left, right);
        const int usual = usualThickness(horizontalRules(elsewhere, left, right));
        QVERIFY2(footRules.size() > 3 && topRules.size() > 3, qPrintable(thicknesses(footRules) + " | " + thicknesses(topRules)));
        // The table goes on at the top of page 2: a line stands above its first word.
        const QList<PdfPage> pages = pdfWords(printer.outputFileName());
        QVERIFY(pages.size() > 2);
        qreal firstWord = top.height();
        for (const PdfWord &word : pages[1].words)
            firstWord = qMin(firstWord, word.box.top() * 200 / 72);
        QVERIFY2(topRules.first().top < firstWord, qPrintable(thicknesses(topRules)));
        qInfo("lines %s; QTextDocument::print's %d px", qPrintable(thicknesses(footRules.mid(footRules.size() - 2)) + " | "
                                                                   + thicknesses(topRules.mid(0, 2))), usual);
        QVERIFY(usual >= 3);
        QVERIFY2(qAbs(usualThickness(footRules) - usual) <= 1, qPrintable(thicknesses(footRules)));
        QVERIFY2(qAbs(footRules.last().height - usual) <= 1, qPrintable(thicknesses(footRules)));
        QVERIFY2(qAbs(topRules.first().height - usual) <= 1, qPrintable(thicknesses(topRules)));
    }

    // A row taller than a page breaks between its lines: every word of it prints
    // once, within the text area, and the rows around it print whole.
    void tallRowPrintsEachLineOnce()
    {
        const QList<PdfPage> pages = pdfWords(printTallRow());
        QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
        const QStringList twice = wordsNotOnce(wordCounts(pages), tallRows);
        QVERIFY2(twice.isEmpty(), qPrintable(twice.mid(0, 20).join(QStringLiteral(", "))));
        const QHash<QString, QSet<int>> where = wordPages(pages);
        QCOMPARE(rowPages(where, 1, tallRows[0]), QSet<int>{0});
        QCOMPARE(rowPages(where, 3, tallRows[2]), QSet<int>{int(pages.size()) - 1});
        QPrinter printer(QPrinter::HighResolution);
        pdfPrinter(printer, tallPdf);
        const QStringList outside = wordsOutsideTextArea(pages, printer);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.mid(0, 10).join(QStringLiteral("; "))));
    }

    // Where a row taller than a page breaks, the table is closed across the cut:
    // a line below the row's last words at the page's foot and above its first
    // words at the top of the next, as thick as its other borders.
    void tallRowClosedAtBreaks()
    {
        const QString pdf = printTallRow();
        const QList<PdfPage> pages = pdfWords(pdf);
        const QHash<QString, QSet<int>> where = wordPages(pages);
        const QSet<int> tall = rowPages(where, 2, tallRows[1]);
        QVERIFY2(tall.size() >= 3, qPrintable(QString::number(tall.size())));
        QList<int> sorted(tall.cbegin(), tall.cend());
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted.first(), 0);
        QStringList faults;
        int usual = 0;
        for (int page : std::as_const(sorted)) {
            const QImage picture = pdfPagePicture(pdf, page + 1, 200);
            QVERIFY(!picture.isNull());
            const QList<PictureRule> rules = horizontalRules(picture, picture.width() * 2 / 5, picture.width() * 3 / 5);
            // The borders of the short row and of the heading above it.
            if (page == 0)
                usual = usualThickness(rules);
            // The middles of the row's highest and lowest words: their boxes reach
            // as far as the font's, past their lines.
            qreal first = picture.height();
            qreal last = 0;
            for (const PdfWord &word : pages[page].words) {
                if (word.text.startsWith(QLatin1String("r2w"))) {
                    first = qMin(first, word.box.center().y() * 200 / 72);
                    last = qMax(last, word.box.center().y() * 200 / 72);
                }
            }
            const auto closes = [&](bool below) {
                for (const PictureRule &rule : rules) {
                    if ((below ? rule.top > last : rule.top + rule.height < first) && qAbs(rule.height - usual) <= 1)
                        return true;
                }
                return false;
            };
            if (tall.contains(page + 1) && !closes(true))
                faults << QStringLiteral("page %1 open at its foot: %2").arg(page + 1).arg(thicknesses(rules));
            if (tall.contains(page - 1) && !closes(false))
                faults << QStringLiteral("page %1 open at its top: %2").arg(page + 1).arg(thicknesses(rules));
        }
        QVERIFY(usual >= 3);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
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
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (app.arguments().value(1) == kPrintOption)
        return printListing(app.arguments());
    TestPagination test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pagination.moc"

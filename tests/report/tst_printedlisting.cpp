// The printed listings of a large project, as read back from the exported PDF:
// every row once and on the page it was cut for, whole, no page blank or ended
// early, hardly more pages than the plain layout, each page's number where
// QTextDocument::print puts it, and page ranges.

#include "common/language.h"
#include "common/reportproject.h"
#include "common/scriptedprompts.h"
#include "common/testproject.h"
#include "pagechecks.h"
#include "printedpdf.h"
#include "report/pagination.h"
#include "report/textedit.h"
#include "widgets/uiprompt.h"

#include <QPageRanges>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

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

class TestPrintedListing : public QObject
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
    }
    void cleanup()
    {
        QCOMPARE(UiPrompt::pendingAnswers(), 0);
    }
    void cleanupTestCase()
    {
        shared.reset();
        TestProject::clear();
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

QTEST_MAIN(TestPrintedListing)
#include "tst_printedlisting.moc"

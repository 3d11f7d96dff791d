// Printing the listings, read back from the PDF: a row taller than a page prints
// each of its lines once.

#include "common/scriptedprompts.h"
#include "common/testproject.h"
#include "printedpdf.h"
#include "report/textedit.h"
#include "widgets/uiprompt.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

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
        QVERIFY2(havePdfTools(), "pdfinfo and pdftotext (poppler-utils) are not installed");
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

};

QTEST_MAIN(TestPagination)
#include "tst_pagination.moc"

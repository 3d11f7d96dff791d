#pragma once

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QTextBlock>

#include <memory>

class QPagedPaintDevice;
class QTextDocument;

// How the report prints: the document cut into pages, and the pages printed as
// QTextDocument::print prints a document's pages. Printing, the preview and the
// PDF export all go through it.
namespace Pagination {

// The document as printing starts from it: a copy without the blank paragraphs
// at its end.
std::unique_ptr<QTextDocument> printableCopy(const QTextDocument *document);

// A stretch of the laid-out copy, from top to bottom, and where on the paper it
// starts.
struct PrintedStretch
{
    qreal top;
    qreal bottom;
    qreal paperTop;
};

// One printed page: the stretch of the laid-out copy it shows, from top to
// bottom, where on the paper that stretch starts, and how it is drawn where it
// starts or ends between two rows of a table or within a piece.
struct PrintedPage
{
    qreal top = 0;
    qreal bottom = 0;
    qreal paperTop = 0;
    // The paragraphs that run on from the page before: only their lines on this
    // page are drawn.
    QList<QTextBlock> runOn;
    // What it draws of the copy: its stretch, or between two rows of a table the
    // whole of the border between them.
    qreal drawTop = 0;
    qreal drawBottom = 0;
    // Where it starts or ends within a row, the table's edge drawn again across
    // the cut.
    QList<PrintedStretch> edges;
};

// The printable copy laid out once on the printer's page width, and its pages.
// Rows stand whole on a page, and titles and heading rows on the page of the row
// they lead into, unless that is taller than a page. In the printer's device
// pixels.
struct PrintedPages
{
    PrintedPages();
    PrintedPages(PrintedPages &&) noexcept;
    ~PrintedPages();
    // The page that shows a point of the copy, from 0.
    int pageOf(qreal y) const;

    std::unique_ptr<QTextDocument> document;
    QList<PrintedPage> pages;
    QSizeF paperSize;
    qreal topMargin = 0;
    qreal bottomMargin = 0;
    // Where the page numbers end, as QTextDocument::print puts them.
    QPointF pageNumberAt;
    // The pages ended early to keep something whole that the next one then shows.
    int moved = 0;
    // Not one line of text fits on the paper below its top margin: no pages.
    bool paperTooSmall = false;
};
PrintedPages printedPages(const QTextDocument *document, QPagedPaintDevice *printer);

// Prints the laid-out pages within the printer's page ranges, each with its number;
// nothing on paper too small.
void printPages(const PrintedPages &printed, QPagedPaintDevice *printer);

// Both of the above: the document printed in its pages. False, and nothing
// printed, where the paper is too small for one line.
bool print(const QTextDocument *document, QPagedPaintDevice *printer);

} // namespace Pagination

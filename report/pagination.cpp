#include "report/pagination.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageRanges>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <limits>
#include <memory>

namespace Pagination {

namespace {

// Whether a paragraph prints nothing: only blanks and line breaks, no list mark,
// background or rule.
bool isBlankParagraph(const QTextBlock &block)
{
    if (block.textList())
        return false;
    const QTextBlockFormat format = block.blockFormat();
    if (format.hasProperty(QTextFormat::BackgroundBrush) || format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
        return false;
    const QString text = block.text();
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

// Leaves the cursor's paragraph in the document but gives it no height.
void collapseParagraph(QTextCursor &cursor)
{
    QTextBlockFormat format = cursor.blockFormat();
    format.setTopMargin(0);
    format.setBottomMargin(0);
    format.setLineHeight(0, QTextBlockFormat::FixedHeight);
    cursor.setBlockFormat(format);
}

// The document as it is to be printed: the same, less the blank paragraphs at its
// end. They print nothing, yet where the last table ends at the foot of a page they
// would start a page of their own that carries only its number. The first of them
// stays, as a table must be followed by a paragraph, but empty and of no height.
std::unique_ptr<QTextDocument> withoutTrailingBlanks(const QTextDocument *document)
{
    // Its pictures come from the document, at the size the report gives them.
    std::unique_ptr<QTextDocument> copy(document->clone(const_cast<QTextDocument *>(document)));
    QTextBlock first = copy->lastBlock();
    if (!isBlankParagraph(first))
        return copy;
    QTextFrame *root = copy->rootFrame();
    while (first.previous().isValid() && isBlankParagraph(first.previous())
           && QTextCursor(first.previous()).currentFrame() == root)
        first = first.previous();
    QTextCursor cursor(first);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    collapseParagraph(cursor);
    return copy;
}

// The resolution in which QTextDocument::print measures its 2 cm page margins:
// Qt's default one, that of the screen.
QPointF printMarginDpi()
{
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return QPointF(96, 96);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return QPointF(qRound(screen->logicalDotsPerInchX()), qRound(screen->logicalDotsPerInchY()));
    return QPointF(100, 100);
}

// One thing that printing stacks down the pages: a paragraph outside the tables, a
// table's row (with the rows a merged cell spans), or a frame of another kind.
struct PrintPiece
{
    QTextBlock first;            // its first and last paragraph
    QTextBlock last;
    QTextTable *table = nullptr; // a row's table
    bool blank = false;          // a paragraph that prints nothing
    bool heading = false;        // a row whose every cell has a background
    bool title = false;          // a paragraph that leads into the table after it
    qreal top = 0;               // where a page may end before it, and after it
    qreal bottom = 0;
    qreal firstLine = 0;         // the foot of its first line of text
    int lines = 0;               // its lines of text
    qreal innerTop = 0;          // a row's cells, where their borders begin
    qreal innerBottom = 0;
};

bool isHeadingRow(QTextTable *table, int row)
{
    for (int column = 0; column < table->columns(); ++column) {
        if (!table->cellAt(row, column).format().hasProperty(QTextFormat::BackgroundBrush))
            return false;
    }
    return table->columns() > 0;
}

// Whether a cell of the row reaches into it from a row above.
bool spannedFromAbove(QTextTable *table, int row)
{
    for (int column = 0; column < table->columns(); ++column) {
        if (table->cellAt(row, column).row() < row)
            return true;
    }
    return false;
}

// Where the layout draws the lines of a paragraph from.
QPointF linesOrigin(QAbstractTextDocumentLayout *layout, const QTextBlock &block)
{
    return layout->blockBoundingRect(block).topLeft() - block.layout()->boundingRect().topLeft();
}

// Calls visit with the top and the foot of each line of the piece, as laid out,
// and whether it holds anything.
template<typename Visit>
void forEachLine(QAbstractTextDocumentLayout *layout, const PrintPiece &piece, Visit visit)
{
    for (QTextBlock block = piece.first; block.isValid(); block = block.next()) {
        const QTextLayout *lines = block.layout();
        const qreal origin = linesOrigin(layout, block).y();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            visit(origin + line.y(), origin + line.y() + line.height(), line.textLength() > 0);
        }
        if (block == piece.last)
            break;
    }
}

QRectF blocksBox(QAbstractTextDocumentLayout *layout, const QTextBlock &first, const QTextBlock &last)
{
    QRectF box;
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        box |= layout->blockBoundingRect(block);
        if (block == last)
            break;
    }
    return box;
}

// Where the borders above and below a row begin: its paragraphs, of which the box
// holds all, and its cells' padding, the least of them, so that no border of the
// row is left out and none of its text taken in.
QPair<qreal, qreal> cellEdges(QTextTable *table, int row, const QRectF &box, qreal scale)
{
    const qreal padding = table->format().cellPadding();
    qreal top = std::numeric_limits<qreal>::max();
    qreal bottom = std::numeric_limits<qreal>::max();
    for (int column = 0; column < table->columns(); ++column) {
        const QTextTableCellFormat format = table->cellAt(row, column).format().toTableCellFormat();
        top = qMin(top, format.hasProperty(QTextFormat::TableCellTopPadding) ? format.topPadding() : padding);
        bottom = qMin(bottom, format.hasProperty(QTextFormat::TableCellBottomPadding) ? format.bottomPadding() : padding);
    }
    return qMakePair(box.top() - top * scale, box.bottom() + bottom * scale);
}

// The pieces of the document as laid out, each with the edges where a page may end
// before and after it. A paragraph prints its lines. Two rows part in the middle of
// the room between their cells' texts, so that each keeps its padding and borders
// on its page. A table's own edges lie as far outside its first and last rows'
// texts as its height leaves room for, the same above and below.
QList<PrintPiece> printPieces(const QTextDocument *document)
{
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    // Lengths in formats are pixels of Qt's default resolution, which the layout
    // scales to the printer's.
    const qreal scale = layout->paintDevice() ? layout->paintDevice()->logicalDpiY() / printMarginDpi().y() : 1;
    QList<PrintPiece> pieces;
    for (QTextFrame::iterator it = document->rootFrame()->begin(); !it.atEnd(); ++it) {
        QTextFrame *frame = it.currentFrame();
        PrintPiece piece;
        if (!frame) {
            piece.first = piece.last = it.currentBlock();
            piece.blank = isBlankParagraph(piece.first);
            const QRectF box = layout->blockBoundingRect(piece.first);
            piece.top = box.top();
            piece.bottom = box.bottom();
            // An empty paragraph right before a table is laid out where the table
            // stands: it takes no room, where the piece before it ends.
            QTextFrame::iterator next = it;
            ++next;
            if (piece.first.length() == 1 && !next.atEnd() && qobject_cast<QTextTable *>(next.currentFrame()))
                piece.top = piece.bottom = pieces.isEmpty() ? box.top() : qMin(box.top(), pieces.last().bottom);
            pieces << piece;
            continue;
        }
        auto *table = qobject_cast<QTextTable *>(frame);
        if (!table || table->rows() == 0) {
            piece.first = frame->firstCursorPosition().block();
            piece.last = frame->lastCursorPosition().block();
            const QRectF box = layout->frameBoundingRect(frame);
            piece.top = box.top();
            piece.bottom = box.bottom();
            pieces << piece;
            continue;
        }
        for (qsizetype i = pieces.size() - 1; i >= 0 && !pieces[i].table && !pieces[i].blank; --i)
            pieces[i].title = true;
        const qsizetype firstRow = pieces.size();
        for (int row = 0; row < table->rows(); ++row) {
            const QTextBlock first = table->cellAt(row, 0).firstCursorPosition().block();
            const QTextBlock last = table->cellAt(row, table->columns() - 1).lastCursorPosition().block();
            const QRectF box = blocksBox(layout, first, last);
            const QPair<qreal, qreal> cells = cellEdges(table, row, box, scale);
            if (row > 0 && spannedFromAbove(table, row)) {
                PrintPiece &above = pieces.last();
                above.last = last;
                above.heading = above.heading && isHeadingRow(table, row);
                above.bottom = qMax(above.bottom, box.bottom());
                above.innerBottom = qMax(above.innerBottom, cells.second);
                continue;
            }
            piece.first = first;
            piece.last = last;
            piece.table = table;
            piece.heading = isHeadingRow(table, row);
            piece.top = box.top();
            piece.bottom = box.bottom();
            piece.innerTop = cells.first;
            piece.innerBottom = cells.second;
            pieces << piece;
        }
        // Its frame's height is right, though not its place.
        const qreal rim = qMax<qreal>(0, (layout->frameBoundingRect(table).height()
                                          - (pieces.last().bottom - pieces[firstRow].top)) / 2);
        QList<qreal> middles;
        for (qsizetype i = firstRow + 1; i < pieces.size(); ++i)
            middles << (pieces[i - 1].bottom + pieces[i].top) / 2;
        pieces[firstRow].top -= rim;
        pieces.last().bottom += rim;
        for (qsizetype i = firstRow + 1; i < pieces.size(); ++i) {
            pieces[i - 1].bottom = middles[i - firstRow - 1];
            pieces[i].top = middles[i - firstRow - 1];
        }
    }
    // No two pieces share a stretch, so that none prints on two pages.
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        pieces[i].top = qMax(pieces[i].top, pieces[i - 1].bottom);
        pieces[i].bottom = qMax(pieces[i].bottom, pieces[i].top);
    }
    for (PrintPiece &piece : pieces) {
        piece.firstLine = piece.bottom;
        forEachLine(layout, piece, [&piece](qreal, qreal foot, bool) {
            piece.firstLine = qMin(piece.firstLine, foot);
            ++piece.lines;
        });
    }
    return pieces;
}

// The last of the pieces that must print on the page of the one given: a title
// with its table's headings and first row, a heading with the rows of its table
// up to the first one that is no heading.
qsizetype keptTogetherUpTo(const QList<PrintPiece> &pieces, qsizetype i)
{
    qsizetype last = i;
    while (last + 1 < pieces.size()) {
        const PrintPiece &piece = pieces[last];
        const PrintPiece &next = pieces[last + 1];
        const bool keeps = piece.title ? !next.blank : piece.heading && next.table == piece.table;
        if (!keeps)
            break;
        ++last;
    }
    return last;
}

// Where a page may end within a piece too tall for any page, below from: the
// lowest point not below the end given that cuts no line and takes at least one.
// Where there is none, from; or, asked for the first, the first such point below
// the end, so that a page takes one line where not one fits between its margins.
// Empty lines, as of an empty cell, may be cut and take nothing.
qreal cutWithin(QAbstractTextDocumentLayout *layout, const PrintPiece &piece, qreal from, qreal end, bool orFirst)
{
    QList<QPair<qreal, qreal>> lines;
    forEachLine(layout, piece, [&lines](qreal top, qreal foot, bool text) {
        if (text)
            lines << qMakePair(top, foot);
    });
    std::sort(lines.begin(), lines.end());
    qreal best = from;
    // How far down the lines below from reach: a line's top cuts none of them
    // above it.
    qreal reach = from;
    for (const auto &line : std::as_const(lines)) {
        if (reach > from && line.first >= reach) {
            if (line.first > end)
                return best > from || !orFirst ? best : line.first;
            best = line.first;
        }
        reach = qMax(reach, line.second);
    }
    const qreal whole = qMax(reach, piece.bottom);
    return whole <= end || (best <= from && orFirst) ? whole : best;
}

// The piece whose stretch holds a point of the copy, or the end.
QList<PrintPiece>::const_iterator pieceAt(const QList<PrintPiece> &pieces, qreal y)
{
    return std::upper_bound(pieces.cbegin(), pieces.cend(), y, [](qreal at, const PrintPiece &piece) { return at < piece.bottom; });
}

// How each page is drawn where it starts or ends other than between two pieces
// that stand apart.
// - Between two rows of a table, each page draws the whole border between them.
// - Within a row, each draws the table's top edge across the cut: below it at the
//   page's foot, above it at the top of the next. (Not its bottom edge: for a clip
//   below its last row's top, QTextDocumentLayout draws every row of the table.)
// - Within a piece, the paragraphs that run on are drawn line by line: QTextLayout
//   draws a paragraph from the last line that ends above the clip.
void markBreaks(QAbstractTextDocumentLayout *layout, const QList<PrintPiece> &pieces, QList<PrintedPage> &pages)
{
    for (PrintedPage &page : pages) {
        page.drawTop = page.top;
        page.drawBottom = page.bottom;
    }
    for (qsizetype index = 1; index < pages.size(); ++index) {
        PrintedPage &ending = pages[index - 1];
        PrintedPage &page = pages[index];
        const auto piece = pieceAt(pieces, page.top);
        if (piece == pieces.cend())
            continue;
        if (piece->top >= page.top) {
            if (piece == pieces.cbegin() || !piece->table)
                continue;
            const auto above = piece - 1;
            if (above->table == piece->table && above->bottom == ending.bottom && above->innerBottom <= piece->innerTop) {
                ending.drawBottom = piece->innerTop;
                page.drawTop = above->innerBottom;
            }
            continue;
        }
        if (piece->table) {
            auto first = piece;
            while (first != pieces.cbegin() && (first - 1)->table == piece->table)
                --first;
            ending.edges << PrintedStretch{first->top, first->innerTop, ending.paperTop + page.top - ending.top};
            page.edges << PrintedStretch{first->top, first->innerTop, page.paperTop - (first->innerTop - first->top)};
        }
        for (QTextBlock block = piece->first; block.isValid(); block = block.next()) {
            const QTextLayout *lines = block.layout();
            if (lines->lineCount() > 0 && layout->blockBoundingRect(block).bottom() > page.top
                && linesOrigin(layout, block).y() + lines->lineAt(0).y() < page.top - 0.5)
                page.runOn << block;
            if (block == piece->last)
                break;
        }
    }
}
} // namespace

PrintedPages::PrintedPages() = default;
PrintedPages::PrintedPages(PrintedPages &&) noexcept = default;
PrintedPages::~PrintedPages() = default;

int PrintedPages::pageOf(qreal y) const
{
    const auto page = std::upper_bound(pages.cbegin(), pages.cend(), y,
                                       [](qreal at, const PrintedPage &page) { return at < page.bottom; });
    return int(qMin(page - pages.cbegin(), pages.size() - 1));
}

std::unique_ptr<QTextDocument> printableCopy(const QTextDocument *document)
{
    return withoutTrailingBlanks(document);
}

// The copy is laid out once, on the printer's page width as QTextDocument::print
// lays out a document without a page size (margins of 2 cm, the printer as paint
// device), but on one endless page; each page then prints a stretch of it. So
// nothing is laid out twice, and no edit of the copy can print a row twice or
// change a table's columns between its pages.
PrintedPages printedPages(const QTextDocument *document, QPagedPaintDevice *printer)
{
    PrintedPages printed;
    printed.document = withoutTrailingBlanks(document);
    QTextDocument *copy = printed.document.get();
    // print() sets these margins itself when the printer has none.
    if (printer->pageLayout().margins(QPageLayout::Millimeter).isNull())
        printer->setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    const QPointF dpi = printMarginDpi();
    const int horizontal = int((2 / 2.54) * dpi.x());
    const int vertical = int((2 / 2.54) * dpi.y());
    QTextFrameFormat frame = copy->rootFrame()->frameFormat();
    frame.setLeftMargin(horizontal);
    frame.setRightMargin(horizontal);
    frame.setTopMargin(vertical);
    frame.setBottomMargin(vertical);
    copy->rootFrame()->setFrameFormat(frame);
    QAbstractTextDocumentLayout *layout = copy->documentLayout();
    layout->setPaintDevice(printer);
    // As long as the layout's fixed-point numbers reach.
    copy->setPageSize(QSizeF(printer->width(), 3e7));
    printed.paperSize = QSizeF(printer->width(), printer->height());
    printed.topMargin = vertical * printer->logicalDpiY() / dpi.y();
    printed.bottomMargin = printed.topMargin;
    printed.pageNumberAt = QPointF(printer->width() - horizontal * printer->logicalDpiX() / dpi.x(),
                                   printer->height() - printed.bottomMargin
                                       + QFontMetrics(copy->defaultFont(), printer).ascent()
                                       + 5 * printer->logicalDpiY() / 72.0);
    // Where not even a line of the listing's text fits on the paper, every page
    // would show a sliver of one, or nothing: print none.
    if (printed.paperSize.height() - printed.topMargin < QFontMetricsF(copy->defaultFont(), printer).height()) {
        printed.paperTooSmall = true;
        return printed;
    }

    const QList<PrintPiece> pieces = printPieces(copy);
    const qreal body = printed.paperSize.height() - printed.topMargin - printed.bottomMargin;
    // The first page starts at the top of the paper, as the copy starts with its
    // margin; each further one at the top of its first piece.
    PrintedPage page;
    bool empty = true;
    const qreal foot = printed.paperSize.height() - printed.bottomMargin;
    const auto fits = [&](qreal bottom) { return page.paperTop + (bottom - page.top) <= foot + 0.5; };
    const auto fitsAPage = [&](const PrintPiece &from, const PrintPiece &to) { return to.bottom - from.top <= body + 0.5; };
    const auto startAt = [&](qreal top) {
        page = PrintedPage();
        page.top = page.bottom = top;
        page.paperTop = printed.topMargin;
    };
    const auto newPage = [&](qreal top) {
        printed.pages << page;
        startAt(top);
        empty = true;
    };
    // Each pass places some of the copy, or passes over blank room: no more passes
    // than pieces and lines.
    qsizetype passes = pieces.size();
    for (const PrintPiece &piece : pieces)
        passes += piece.lines;
    qsizetype i = 0;
    while (i < pieces.size()) {
        if (--passes < 0) {
            qWarning("Pagination::printedPages(): no progress, printing stops at page %lld", qlonglong(printed.pages.size() + 1));
            break;
        }
        const PrintPiece &piece = pieces[i];
        if (piece.blank) {
            // Blank room is content of the page it fits on, as typed. Blank room that
            // does not fit ends the page, and starts no other; a page that holds
            // nothing yet starts after it.
            if (fits(piece.bottom)) {
                page.bottom = piece.bottom;
                empty = false;
            } else if (!empty) {
                while (i + 1 < pieces.size() && pieces[i + 1].blank)
                    ++i;
                if (i + 1 < pieces.size())
                    newPage(pieces[i + 1].top);
            } else if (i + 1 < pieces.size()) {
                startAt(pieces[i + 1].top);
            }
            ++i;
            continue;
        }
        // What must stand whole on one page: the piece and all it leads into, or
        // the piece alone where that is too tall for any page.
        qsizetype last = keptTogetherUpTo(pieces, i);
        if (!fits(pieces[last].bottom) && !fitsAPage(piece, pieces[last]))
            last = i;
        if (!fits(pieces[last].bottom) && !empty && fitsAPage(piece, pieces[last])) {
            // Moved, where the plain layout would have printed a line of it here.
            if (fits(piece.firstLine))
                ++printed.moved;
            newPage(piece.top);
        }
        if (fits(pieces[last].bottom)) {
            page.bottom = pieces[last].bottom;
            empty = false;
            i = last + 1;
            continue;
        }
        // A piece taller than any page breaks where it falls, between its lines; a
        // page that takes none of it ends first. Where not one line fits between the
        // margins, a page takes one all the same, as QTextDocument::print does.
        const auto cutBelow = [&](qreal from) {
            return cutWithin(layout, piece, from, page.top + (foot - page.paperTop), empty);
        };
        qreal from = qMax(page.bottom, piece.top);
        qreal cut = cutBelow(from);
        if (cut <= from && !empty) {
            newPage(piece.top);
            from = piece.top;
            cut = cutBelow(from);
        }
        page.bottom = cut;
        empty = false;
        if (cut >= piece.bottom)
            ++i;
        else
            newPage(cut);
    }
    if (page.bottom > page.top || printed.pages.isEmpty())
        printed.pages << page;
    markBreaks(layout, pieces, printed.pages);
    return printed;
}

// Draws a stretch of the copy where it goes on the paper: only the stretch, and
// nothing that only touches it, as a line that starts at its foot where a piece
// taller than a page breaks between two lines. Of the paragraphs that run on into
// it, only the lines that start in it.
void drawStretch(QPainter *painter, QAbstractTextDocumentLayout *layout, const PrintedStretch &stretch, qreal width,
                 const QList<QTextBlock> &runOn = {})
{
    if (stretch.bottom <= stretch.top)
        return;
    painter->save();
    painter->translate(0, stretch.paperTop - stretch.top);
    const QRectF view(0, stretch.top, width, stretch.bottom - stretch.top);
    painter->setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext context;
    const qreal inside = qMin<qreal>(1, view.height() / 4);
    context.clip = view.adjusted(0, inside, 0, -inside);
    // Not the system's text colour: black on the paper.
    context.palette.setColor(QPalette::Text, Qt::black);
    for (QTextBlock block : runOn)
        block.setVisible(false);
    layout->draw(painter, context);
    painter->setPen(context.palette.color(QPalette::Text));
    for (QTextBlock block : runOn) {
        block.setVisible(true);
        const QPointF origin = linesOrigin(layout, block);
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            const qreal top = origin.y() + line.y();
            if (top >= stretch.top - 0.5 && top < stretch.bottom - 0.5)
                line.draw(painter, origin);
        }
    }
    painter->restore();
}

// Prints the pages as QTextDocument::print prints a document's pages: each stretch
// of the copy on its page, clipped to it, and the page's number at the foot.
void printPages(const PrintedPages &printed, QPagedPaintDevice *printer)
{
    if (printed.paperTooSmall)
        return;
    QPainter painter(printer);
    if (!painter.isActive())
        return;
    const int count = int(printed.pages.size());
    const QPageRanges ranges = printer->pageRanges();
    const int from = ranges.isEmpty() ? 1 : qMax(1, ranges.firstPage());
    const int to = ranges.isEmpty() ? count : qMin(count, ranges.lastPage());
    QAbstractTextDocumentLayout *layout = printed.document->documentLayout();
    const qreal width = printed.paperSize.width();
    bool started = false;
    for (int number = from; number <= to; ++number) {
        if (!ranges.isEmpty() && !ranges.contains(number))
            continue;
        if (started && !printer->newPage())
            return;
        started = true;
        const PrintedPage &page = printed.pages[number - 1];
        drawStretch(&painter, layout, {page.drawTop, page.drawBottom, page.paperTop + (page.drawTop - page.top)}, width,
                    page.runOn);
        for (const PrintedStretch &edge : page.edges)
            drawStretch(&painter, layout, edge, width);
        painter.setFont(QFont(printed.document->defaultFont()));
        const QString text = QString::number(number);
        painter.drawText(qRound(printed.pageNumberAt.x() - painter.fontMetrics().horizontalAdvance(text)),
                         qRound(printed.pageNumberAt.y()), text);
    }
}

bool print(const QTextDocument *document, QPagedPaintDevice *printer)
{
    const PrintedPages printed = printedPages(document, printer);
    printPages(printed, printer);
    return !printed.paperTooSmall;
}

} // namespace Pagination

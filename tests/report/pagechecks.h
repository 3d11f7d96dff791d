#pragma once

// What the tests read of a listing cut into pages: the rows split or the titles
// and headings stranded at a page's end, the pages that end early, and on which
// page each row stands; and the rows of a test over both listings in two
// languages.

#include "report/pagination.h"
#include "report/textedit.h"

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QMultiMap>
#include <QRegularExpression>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QtTest>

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
inline QStringList earlyEnds(const Pagination::PrintedPages &printed, const QList<PrintedItem> &items, qreal slack)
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
inline qreal paperY(const Pagination::PrintedPages &printed, qreal y)
{
    const Pagination::PrintedPage &page = printed.pages[printed.pageOf(y)];
    return page.paperTop + y - page.top;
}

inline PageFaults pageFaults(const Pagination::PrintedPages &printed)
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
inline QMultiMap<int, QString> rowNamesByPage(const Pagination::PrintedPages &printed,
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
inline void bothListingsInTwoLanguages()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("byRoom");
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("fr")}) {
        const QByteArray suffix = ", " + language.toLatin1();
        QTest::newRow("I/O list" + suffix) << language << false;
        QTest::newRow("by room" + suffix) << language << true;
    }
}

inline void showListing(TextEdit &window, bool byRoom)
{
    if (byRoom)
        window.showByRoom(QStringLiteral("Home"));
    else
        window.showIoList(QStringLiteral("Home"));
}

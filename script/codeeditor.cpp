/*
 * Ties Qt's plain-text editor signals to a line-number margin and to the extra selections that
 * tint the cursor line and mark parentheses. A change of the block count resizes the viewport
 * margin, and an update request scrolls or repaints the number widget, which paints through
 * paintLineNumberArea. A cursor move rebuilds the selections from nothing: first the line tint,
 * then the parenthesis marks added to it. The parenthesis search reads positions stored as user
 * data on the text blocks and does not scan the text itself.
 */
#include "script/codeeditor.h"

#include "script/luahighlighter.h"

#include <QPainter>
#include <QTextBlock>

CodeEditor::CodeEditor(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setStyleSheet(QStringLiteral("font: 10pt \"Courier New\";"));
    m_highlighter = new LuaHighlighter(document());
    m_lineNumberArea = new LineNumberArea(this);
    connect(this, &QPlainTextEdit::blockCountChanged, this, &CodeEditor::updateLineNumberAreaWidth);
    connect(this, &QPlainTextEdit::updateRequest, this, &CodeEditor::updateLineNumberArea);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &CodeEditor::highlightCurrentLine);
    // The signals report later changes only, so the starting state is set by hand.
    updateLineNumberAreaWidth(0);
    highlightCurrentLine();
}

int CodeEditor::lineNumberWidth()
{
    // Counts decimal digits by dividing by ten, with room for at least two: 7 blocks still give 2
    // digits, 1234 blocks go 1234, 123, 12, 1 and give 4. Each digit takes the width of a "9" plus
    // 3 pixels.
    int digits = 1;
    for (int count = qMax(1, blockCount()); count >= 10; count /= 10)
        ++digits;
    return qMax(digits, 2) * (fontMetrics().horizontalAdvance(QLatin1Char('9')) + 3);
}

void CodeEditor::updateLineNumberAreaWidth(int)
{
    setViewportMargins(lineNumberWidth(), 0, 0, 0);
}

void CodeEditor::updateLineNumberArea(const QRect &rect, int dy)
{
    if (dy)
        m_lineNumberArea->scroll(0, dy);
    else
        m_lineNumberArea->update(0, rect.y(), m_lineNumberArea->width(), rect.height());
    // An update that covers the whole viewport may follow a font change, which alters the digit
    // width without changing the block count.
    if (rect.contains(viewport()->rect()))
        updateLineNumberAreaWidth(0);
}

void CodeEditor::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    const QRect contents = contentsRect();
    m_lineNumberArea->setGeometry(QRect(contents.left(), contents.top(), lineNumberWidth(), contents.height()));
}

void CodeEditor::paintLineNumberArea(QPaintEvent *event)
{
    QPainter painter(m_lineNumberArea);
    painter.fillRect(event->rect(), Qt::lightGray);
    // Starts at the first visible block, so the cost depends on the painted area and not on the
    // document's length. The number is the zero-based block number plus one.
    QTextBlock block = firstVisibleBlock();
    int number = block.blockNumber() + 1;
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    int bottom = top + qRound(blockBoundingRect(block).height());
    while (block.isValid() && top <= event->rect().bottom()) {
        if (block.isVisible() && bottom >= event->rect().top()) {
            painter.setPen(Qt::black);
            painter.drawText(0, top, m_lineNumberArea->width(), fontMetrics().height(), Qt::AlignRight,
                             QString::number(number));
        }
        // The number advances for hidden blocks too, so the ones shown keep their real line
        // numbers.
        block = block.next();
        top = bottom;
        bottom = top + qRound(blockBoundingRect(block).height());
        ++number;
    }
}

void CodeEditor::highlightCurrentLine()
{
    QList<QTextEdit::ExtraSelection> selections;
    if (!isReadOnly()) {
        QTextEdit::ExtraSelection selection;
        selection.format.setBackground(QColor(238, 246, 255));
        selection.format.setProperty(QTextFormat::FullWidthSelection, true);
        selection.cursor = textCursor();
        selection.cursor.clearSelection();
        selections.append(selection);
    }
    // This replaces the whole list and so drops the old parenthesis marks. It must come before
    // matchParentheses, which appends to the list.
    setExtraSelections(selections);
    matchParentheses();
}

void CodeEditor::matchParentheses()
{
    const QTextBlock block = textCursor().block();
    auto *data = static_cast<TextBlockData *>(block.userData());
    if (!data)
        return;
    const QVector<ParenthesisInfo> &infos = data->parentheses();
    // Stored positions count from the block's start, so the cursor is made relative too. Only the
    // character left of it counts: in "f(x)" with the cursor at 4, the ")" at 3 is tested.
    const int cursor = textCursor().position() - block.position();
    for (int i = 0; i < infos.size(); ++i) {
        const ParenthesisInfo &info = infos.at(i);
        if (info.position != cursor - 1)
            continue;
        if (info.character == '(' && matchLeftParenthesis(block, i + 1, 0))
            createParenthesisSelection(block.position() + info.position);
        else if (info.character == ')' && matchRightParenthesis(block, i - 1, 0))
            createParenthesisSelection(block.position() + info.position);
    }
}

bool CodeEditor::matchLeftParenthesis(QTextBlock block, int index, int depth)
{
    return matchParenthesis(block, index, depth, true);
}

bool CodeEditor::matchRightParenthesis(QTextBlock block, int index, int depth)
{
    return matchParenthesis(block, index, depth, false);
}

// Walks the blocks' parentheses from index, forwards for a "(" (its partner is the
// ")" at depth 0), backwards for a ")"; marks the partner when found.
bool CodeEditor::matchParenthesis(QTextBlock block, int index, int depth, bool forward)
{
    // In "(a(b)c)" a forward search from the first "(" starts at the next entry: "(" raises depth
    // to 1, ")" lowers it to 0, and the last ")" meets depth 0 and is the partner.
    const char same = forward ? '(' : ')';
    while (block.isValid()) {
        if (auto *data = static_cast<TextBlockData *>(block.userData())) {
            const QVector<ParenthesisInfo> &infos = data->parentheses();
            for (; index >= 0 && index < infos.size(); index += forward ? 1 : -1) {
                const ParenthesisInfo &info = infos.at(index);
                if (info.character == same) {
                    ++depth;
                } else if (depth == 0) {
                    createParenthesisSelection(block.position() + info.position);
                    return true;
                } else {
                    --depth;
                }
            }
        }
        block = forward ? block.next() : block.previous();
        // Depth carries over into the neighbouring block. A forward search restarts at its first
        // entry, a backward one at its last; -1 for a block without data or entries skips the
        // inner loop.
        index = 0;
        if (!forward && block.isValid()) {
            auto *data = static_cast<TextBlockData *>(block.userData());
            index = data ? static_cast<int>(data->parentheses().size()) - 1 : -1;
        }
    }
    return false;
}

void CodeEditor::createParenthesisSelection(int position)
{
    // Extends the current list, keeping the line tint and the partner's mark set just before.
    QList<QTextEdit::ExtraSelection> selections = extraSelections();
    QTextEdit::ExtraSelection selection;
    selection.format.setBackground(Qt::green);
    QTextCursor cursor = textCursor();
    cursor.setPosition(position);
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    selection.cursor = cursor;
    selections.append(selection);
    setExtraSelections(selections);
}

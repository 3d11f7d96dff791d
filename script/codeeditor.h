#pragma once

#include <QPlainTextEdit>
#include <QWidget>

class LuaHighlighter;
class LineNumberArea;

// The Lua script editor: line numbers in a grey margin, the cursor line tinted,
// a parenthesis beside the cursor marked green with its partner, Lua colouring.
class CodeEditor : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit CodeEditor(QWidget *parent = nullptr);

    int lineNumberWidth();
    void paintLineNumberArea(QPaintEvent *event);
    LineNumberArea *lineNumberArea() const { return m_lineNumberArea; }
    LuaHighlighter *highlighter() const { return m_highlighter; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void updateLineNumberAreaWidth(int newBlockCount);
    void highlightCurrentLine();
    void updateLineNumberArea(const QRect &rect, int dy);
    void matchParentheses();

private:
    void createParenthesisSelection(int position);
    bool matchLeftParenthesis(QTextBlock block, int index, int depth);
    bool matchRightParenthesis(QTextBlock block, int index, int depth);
    bool matchParenthesis(QTextBlock block, int index, int depth, bool forward);

    LineNumberArea *m_lineNumberArea = nullptr;
    LuaHighlighter *m_highlighter = nullptr;
};

// The margin of line numbers beside the editor.
class LineNumberArea : public QWidget
{
    Q_OBJECT
public:
    explicit LineNumberArea(CodeEditor *editor)
        : QWidget(editor)
        , m_editor(editor)
    {
    }
    QSize sizeHint() const override { return QSize(m_editor->lineNumberWidth(), 0); }

protected:
    void paintEvent(QPaintEvent *event) override { m_editor->paintLineNumberArea(event); }

private:
    CodeEditor *m_editor;
};

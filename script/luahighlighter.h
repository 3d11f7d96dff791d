#pragma once

#include <QList>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextBlockUserData>
#include <QTextCharFormat>
#include <QVector>

// A parenthesis of a block: the character and its index in the block.
struct ParenthesisInfo
{
    char character;
    int position;
};

// The parentheses of one block, sorted by position.
class TextBlockData : public QTextBlockUserData
{
public:
    const QVector<ParenthesisInfo> &parentheses() const { return m_parentheses; }
    void insert(const ParenthesisInfo &info);

private:
    QVector<ParenthesisInfo> m_parentheses;
};

// Colours Lua code (keywords, the object havrel, comments, strings, function
// names) and records each block's parentheses for the editor's matching.
class LuaHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    explicit LuaHighlighter(QTextDocument *document);

protected:
    void highlightBlock(const QString &text) override;

private:
    struct HighlightingRule
    {
        QRegularExpression pattern;
        QTextCharFormat format;
    };
    QList<HighlightingRule> m_rules;
    QRegularExpression m_commentStart;
    QRegularExpression m_commentEnd;
    QTextCharFormat m_keywordFormat;
    QTextCharFormat m_objectFormat;
    QTextCharFormat m_singleLineCommentFormat;
    QTextCharFormat m_multiLineCommentFormat;
    QTextCharFormat m_quotationFormat;
    QTextCharFormat m_functionFormat;
};

/*
 * Colours Lua text block by block and notes where the parentheses are. The constructor prepares an
 * ordered list of patterns, and highlightBlock applies them, then paints multi-line comments over
 * the result. The block state, 1 inside such a comment and 0 outside, carries an open comment from
 * one block to the next.
 */
#include "script/luahighlighter.h"

void TextBlockData::insert(const ParenthesisInfo &info)
{
    // Finds the first entry that is not to the left of the new one. With positions 3 and 9 stored,
    // 5 goes in at index 1.
    int at = 0;
    while (at < m_parentheses.size() && m_parentheses.at(at).position < info.position)
        ++at;
    m_parentheses.insert(at, info);
}

// The order of the appended rules matters, because a later rule replaces the format set by an
// earlier one: a keyword inside double quotes ends up red.
LuaHighlighter::LuaHighlighter(QTextDocument *document)
    : QSyntaxHighlighter(document)
{
    m_keywordFormat.setForeground(Qt::black);
    m_keywordFormat.setFontWeight(QFont::Bold);
    static const char *const keywords[] = {"and", "break", "do", "else", "elseif", "end", "false",
                                           "for", "function", "if", "in", "local", "nil", "not",
                                           "or", "repeat", "return", "then", "true", "until", "while"};
    for (const char *keyword : keywords)
        m_rules.append({QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(keyword))), m_keywordFormat});

    m_objectFormat.setForeground(Qt::darkMagenta);
    m_rules.append({QRegularExpression(QStringLiteral("\\bhavrel\\b")), m_objectFormat});

    m_singleLineCommentFormat.setForeground(Qt::gray);
    m_singleLineCommentFormat.setFontItalic(true);
    m_rules.append({QRegularExpression(QStringLiteral("--[^\n]*")), m_singleLineCommentFormat});

    m_quotationFormat.setForeground(Qt::red);
    m_rules.append({QRegularExpression(QStringLiteral("\"[^\"]*\"")), m_quotationFormat});

    m_functionFormat.setForeground(Qt::darkCyan);
    // The lookahead leaves the parenthesis uncoloured and wants it directly after the name:
    // "print(x)" colours five characters, "print (x)" none.
    m_rules.append({QRegularExpression(QStringLiteral("\\b[A-Za-z0-9_]+(?=\\()")), m_functionFormat});

    m_multiLineCommentFormat.setForeground(Qt::gray);
    m_multiLineCommentFormat.setFontItalic(true);
    m_commentStart = QRegularExpression(QStringLiteral("--\\[\\["));
    m_commentEnd = QRegularExpression(QStringLiteral("--\\]\\]"));
}

void LuaHighlighter::highlightBlock(const QString &text)
{
    for (const HighlightingRule &rule : qAsConst(m_rules)) {
        QRegularExpressionMatchIterator matches = rule.pattern.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            setFormat(static_cast<int>(match.capturedStart()), static_cast<int>(match.capturedLength()), rule.format);
        }
    }

    // Set on every call, since Qt goes on to the next block when this value changes.
    setCurrentBlockState(0);
    int start = 0;
    // When the previous block ended inside a comment, start stays 0 and this block is a comment
    // from its first character.
    if (previousBlockState() != 1) {
        const QRegularExpressionMatch first = m_commentStart.match(text);
        start = first.hasMatch() ? static_cast<int>(first.capturedStart()) : -1;
    }
    // In "x --[[ a --]] y" start is 2 and the end match stops at 13, so 11 characters are painted
    // and the search resumes at 13. An empty line inside a comment paints nothing but keeps state
    // 1.
    while (start >= 0) {
        const QRegularExpressionMatch end = m_commentEnd.match(text, start);
        int length;
        if (!end.hasMatch()) {
            setCurrentBlockState(1);
            length = static_cast<int>(text.length()) - start;
        } else {
            length = static_cast<int>(end.capturedEnd()) - start;
        }
        setFormat(start, length, m_multiLineCommentFormat);
        const QRegularExpressionMatch next = m_commentStart.match(text, start + length);
        start = next.hasMatch() ? static_cast<int>(next.capturedStart()) : -1;
    }

    auto *data = new TextBlockData;
    // All opening ones come first, so insert has to sort: "f(a)(b)" delivers 1, 4, 3, 6 and is
    // stored as 1, 3, 4, 6.
    for (const char character : {'(', ')'}) {
        for (int at = text.indexOf(QLatin1Char(character)); at >= 0; at = text.indexOf(QLatin1Char(character), at + 1))
            data->insert({character, at});
    }
    // The block takes ownership and deletes the data of the previous pass.
    setCurrentBlockUserData(data);
}

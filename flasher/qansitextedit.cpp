/*
 * Shows text with ANSI escape sequences in a plain text edit. The parser cuts the input into
 * segments of text and format, which the append and insert methods then write at the cursor. Input
 * may arrive in pieces: an unfinished sequence, an open control string and the current colours are
 * kept in members and taken up by the next call. The calls therefore depend on each other and must
 * come in the order of the stream.
 */
#include "flasher/qansitextedit.h"

#include <QDebug>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const QChar kEsc(0x1b);
const QChar kBel(0x07);

// Clearing matters when the base has no such brush: the text then goes back to the widget's own
// colour instead of keeping the last one.
void copyBrush(QTextCharFormat &format, const QTextCharFormat &base, QTextFormat::Property property)
{
    if (base.hasProperty(property))
        format.setProperty(property, base.property(property));
    else
        format.clearProperty(property);
}

} // namespace

QAnsiTextEdit::QAnsiTextEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
}

QAnsiTextEdit::QAnsiTextEdit(const QString &text, QWidget *parent)
    : QPlainTextEdit(parent)
{
    document()->clear();
    appendAnsiText(text);
}

QAnsiTextEdit::~QAnsiTextEdit() = default;

QColor QAnsiTextEdit::ansiColor(int index)
{
    // Bit 0 is red, bit 1 green, bit 2 blue: index 3 gives (170, 170, 0), yellow, and index 4
    // gives (0, 0, 170), blue.
    return QColor((index & 1) ? 170 : 0, (index & 2) ? 170 : 0, (index & 4) ? 170 : 0);
}

void QAnsiTextEdit::setAnsiText(const QString &text)
{
    // With the document emptied first, the append starts in the first block and adds no blank
    // line.
    document()->clear();
    appendAnsiText(text);
}

void QAnsiTextEdit::appendAnsiText(const QString &text)
{
    // Taken before anything is inserted, as it is the format that resets return to; the parser
    // keeps the running colours separately.
    const QTextCharFormat base = currentCharFormat();
    const QList<AnsiSegment> segments = parseEscapeCodes(text, base);
    for (int i = 0; i < segments.size(); ++i) {
        QTextCursor cursor = textCursor();
        // Only the first segment moves to the end and opens a new block; the others continue on
        // the same line. Input that yields no segment, such as a lone colour code, adds no block.
        if (i == 0) {
            cursor.movePosition(QTextCursor::End);
            if (!document()->isEmpty())
                cursor.insertBlock();
        }
        cursor.insertText(segments.at(i).text, segments.at(i).format);
        // textCursor() returns a copy, so the moved cursor has to be set back for the next segment
        // to follow this one.
        setTextCursor(cursor);
    }
    // After a coloured insertion the cursor has that colour. Without this line the next call would
    // take it as its base, and a reset would no longer remove it.
    setCurrentCharFormat(base);
}

void QAnsiTextEdit::insertAnsiText(const QString &text)
{
    const QTextCharFormat base = currentCharFormat();
    const QList<AnsiSegment> segments = parseEscapeCodes(text, base);
    for (const AnsiSegment &segment : segments) {
        QTextCursor cursor = textCursor();
        // Inserts at the user's cursor, not at the end; if text is selected, the first segment
        // replaces it.
        cursor.insertText(segment.text, segment.format);
        setTextCursor(cursor);
    }
    setCurrentCharFormat(base);
}

QList<AnsiSegment> QAnsiTextEdit::parseEscapeCodes(const QString &text, const QTextCharFormat &base)
{
    QList<AnsiSegment> out;
    // Colours last across calls: after a read ending in "ESC[31mab", a following "cd" is red as
    // well.
    QTextCharFormat format = useDefaultFormat ? base : currentFormat;
    // Joins a sequence cut in two: "ESC[3" is held back by one call, and "1mX" in the next
    // completes it to "ESC[31mX".
    QString work = pendingEscape + text;
    pendingEscape.clear();
    const QString st = QString(kEsc) + QLatin1Char('\\');

    while (!work.isEmpty()) {
        // The content of a control string is dropped, not shown. While no terminator is found, the
        // whole rest is kept, so a terminator split between two reads is still recognised.
        if (inControlString) {
            int at = work.indexOf(st);
            int length = st.size();
            if (at < 0 && !stringTerminator.isEmpty()) {
                at = work.indexOf(stringTerminator);
                length = stringTerminator.size();
            }
            if (at < 0) {
                // Held back until the terminator arrives.
                pendingEscape = work;
                return out;
            }
            inControlString = false;
            stringTerminator.clear();
            work.remove(0, at + length);
            continue;
        }

        const int esc = work.indexOf(kEsc);
        if (esc < 0) {
            out.append(AnsiSegment(work, format));
            break;
        }
        if (esc > 0) {
            out.append(AnsiSegment(work.left(esc), format));
            work.remove(0, esc);
            continue;
        }
        // Too short to tell which sequence this is. Text before the escape has already been
        // output, so only the escape itself waits.
        if (work.size() == 1 || (work.size() == 2 && work.at(1) == QLatin1Char('['))) {
            pendingEscape += work;
            return out;
        }

        const QChar next = work.at(1);
        if (next == QLatin1Char('[')) {
            // pendingEscape grows by what is taken off work, so if the input ends inside the
            // parameters, the whole sequence is ready to be parsed again.
            pendingEscape += work.left(2);
            work.remove(0, 2);
            if (work.at(0) == QLatin1Char('K')) {
                work.remove(0, 1);
                pendingEscape.clear();
                continue;
            }
            QStringList params;
            QString current;
            bool ended = false;
            while (!work.isEmpty()) {
                const QChar c = work.at(0);
                if (c.isDigit()) {
                    current += c;
                } else if (c == QLatin1Char(';') && !current.isEmpty()) {
                    params << current;
                    current.clear();
                } else {
                    ended = true;
                    break;
                }
                pendingEscape += c;
                work.remove(0, 1);
            }
            if (!ended)
                return out; // the rest of the sequence comes with the next read
            // The last number has no semicolon after it, so it is added here. "ESC[m" leaves the
            // list empty, which applySgr() treats as a reset.
            if (!current.isEmpty())
                params << current;
            const QChar final = work.at(0);
            work.remove(0, 1);
            pendingEscape.clear();
            // Sequences with another final character, such as "ESC[2K", are consumed without
            // effect.
            if (final == QLatin1Char('m'))
                applySgr(params, format, base);
            continue;
        }

        if (next == QLatin1Char('P') || next == QLatin1Char('X') || next == QLatin1Char('^')
            || next == QLatin1Char('_')) {
            // stringTerminator stays empty for these strings, so only ESC and a backslash end
            // them; the string opened by "]" may also end with BEL.
            work.remove(0, 2);
            inControlString = true;
        } else if (next == QLatin1Char(']')) {
            stringTerminator = QString(kBel);
            work.remove(0, 2);
            inControlString = true;
        } else if (next == QLatin1Char('N') || next == QLatin1Char('O') || next == QLatin1Char('\\')) {
            work.remove(0, 2);
        } else {
            pendingEscape.clear();
            // An unknown sequence loses nothing: the escape becomes a segment of its own and what
            // follows is parsed as ordinary text.
            out.append(AnsiSegment(QString(kEsc), format));
            work.remove(0, 1);
        }
    }
    return out;
}

void QAnsiTextEdit::applySgr(const QStringList &params, QTextCharFormat &format, const QTextCharFormat &base)
{
    if (params.isEmpty()) {
        format = base;
        useDefaultFormat = true;
        return;
    }
    for (int j = 0; j < params.size(); ++j) {
        bool ok = false;
        uint code = params.at(j).toUInt(&ok);
        // A number too large for uint is taken as 0 and so acts as a reset.
        if (!ok)
            code = 0;
        bool changed = true;
        if (code == 0) {
            format.setFontWeight(400);
            format.setUnderlineStyle(QTextCharFormat::NoUnderline);
            copyBrush(format, base, QTextFormat::ForegroundBrush);
            copyBrush(format, base, QTextFormat::BackgroundBrush);
            currentFormat = format;
            // The next call starts from its base again, but codes later in this list still apply:
            // "0;31" ends in red, while "31;0" ends in the default.
            useDefaultFormat = true;
            continue;
        } else if (code == 1) {
            format.setFontWeight(800);
        } else if (code == 4) {
            format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        } else if (code >= 30 && code <= 37) {
            format.setForeground(QBrush(ansiColor(int(code - 30))));
        } else if (code == 38) {
            // j is passed by reference and moves past the colour's arguments; otherwise the 5 and
            // the number in "38;5;1" would be read as codes, and the 1 would set bold.
            changed = applyExtendedColor(params, j, format, true);
        } else if (code == 39) {
            copyBrush(format, base, QTextFormat::ForegroundBrush);
        } else if (code >= 40 && code <= 47) {
            format.setBackground(QBrush(ansiColor(int(code - 40))));
        } else if (code == 48) {
            changed = applyExtendedColor(params, j, format, false);
        } else if (code == 49) {
            copyBrush(format, base, QTextFormat::BackgroundBrush);
        } else {
            qDebug() << "Unkown code:" << code;
            changed = false;
        }
        if (changed) {
            currentFormat = format;
            useDefaultFormat = false;
        }
    }
}

// 38/48 ; 2 ; r ; g ; b  or  38/48 ; 5 ; n. Moves j past what it read; false when
// no colour was set.
bool QAnsiTextEdit::applyExtendedColor(const QStringList &params, int &j, QTextCharFormat &format, bool foreground)
{
    if (j + 1 >= params.size()) {
        // Putting j at the end stops the caller's loop, so the arguments of a cut-off colour are
        // not taken for codes.
        j = int(params.size());
        return false;
    }
    bool ok = false;
    const int mode = params.at(j + 1).toInt(&ok);
    QColor color;
    if (ok && mode == 2) {
        if (j + 4 >= params.size()) {
            j = int(params.size());
            return false;
        }
        int rgb[3];
        for (int k = 0; k < 3; ++k) {
            bool fits = false;
            rgb[k] = params.at(j + 2 + k).toInt(&fits);
            if (!fits)
                rgb[k] = 0;
        }
        if (rgb[0] <= 255 && rgb[1] <= 255 && rgb[2] <= 255 && rgb[0] >= 0 && rgb[1] >= 0 && rgb[2] >= 0)
            color = QColor(rgb[0], rgb[1], rgb[2]);
        // Leaves j on the blue value, and the caller's ++j goes on from there: in
        // "38;2;10;20;30;1" j moves from 0 to 4, and the 1 is then read as bold.
        j += 4;
    } else if (ok && mode == 5) {
        if (j + 2 >= params.size()) {
            j = int(params.size());
            return false;
        }
        bool fits = false;
        uint n = params.at(j + 2).toUInt(&fits);
        if (!fits)
            n = 0;
        if (n <= 7) {
            color = ansiColor(int(n));
        } else if (n <= 15) {
            // The bright variants: 9 takes colour 1, and its red of 170 becomes 255.
            color = ansiColor(int(n - 8)).lighter(150);
        } else if (n <= 231) {
            // A cube of six levels per channel, 51 apart. For n = 208, k is 192, which gives
            // levels 5, 2 and 0 and so the colour (255, 102, 0).
            const int k = int(n) - 16;
            color = QColor((k / 36) * 51, ((k / 6) % 6) * 51, (k % 6) * 51);
        } else if (n <= 255) {
            // Greys run from 0 at n = 232 to 253 at n = 255.
            const int grey = 11 * (int(n) - 232);
            color = QColor(grey, grey, grey);
        }
        j += 2;
    } else {
        // Skips just the mode; numbers after it are read as codes of their own.
        j += 1;
        return false;
    }
    if (foreground)
        format.setForeground(QBrush(color));
    else
        format.setBackground(QBrush(color));
    return true;
}

// Writes to the debug log and changes nothing. A format without a weight is shown as 400, the
// weight that code 0 sets.
void QAnsiTextEdit::dumpCharFormat(const QString &label, const QTextCharFormat &format)
{
    qDebug() << "dumpCharFormat" << label << "Font" << format.font().toString();
    qDebug() << "dumpCharFormat" << label << "Color" << format.foreground();
    qDebug() << "dumpCharFormat" << label << "FontWeight"
             << (format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() : 400);
    qDebug() << "dumpCharFormat" << label << "UnderLined" << (format.fontUnderline() ? "true" : "false");
    qDebug() << "";
}

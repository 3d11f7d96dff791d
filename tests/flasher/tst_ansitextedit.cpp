/*
 * Feeds terminal text with escape sequences to QAnsiTextEdit and checks the visible text, colours
 * and weight of the segments it returns, then the document built from them. A view remembers an
 * unfinished sequence and the current format between calls. The table-driven tests therefore make
 * a new view for each row, while the split-read tests pass pieces to one view, where the order of
 * the calls matters.
 */
#include "flasher/qansitextedit.h"

#include <QtTest>

namespace {

const QString E = QString(QChar(0x1b));

QString joined(const QList<AnsiSegment> &segments)
{
    QString all;
    for (const AnsiSegment &s : segments)
        all += s.text;
    return all;
}

QColor foreground(const AnsiSegment &s)
{
    return s.format.foreground().color();
}

} // namespace

class TestAnsiTextEdit : public QObject
{
    Q_OBJECT

private slots:
    void textThatIsShown_data();
    void textThatIsShown();
    void coloursAndWeight_data();
    void coloursAndWeight();
    void resetReturnsToBase();
    void sequencesSplitAcrossReads();
    void unterminatedControlStringIsHeldBack();
    void appendAddsNoEmptyParagraph();
};

// What remains visible of a text after the escape sequences are taken out.
void TestAnsiTextEdit::textThatIsShown_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "hello" << "hello";
    QTest::newRow("sgr removed") << E + "[1;31mred" + E + "[0m!" << "red!";
    QTest::newRow("erase line") << "a" + E + "[2Kb" + E + "[Kc" << "abc";
    // Only ESC, the bracket and the separator are swallowed here; the rest, "1mx", comes out as
    // plain text.
    QTest::newRow("separator first ends the sequence") << E + "[;1mx" << "1mx";
    QTest::newRow("private mode drops only the marker") << E + "[?25l" << "25l";
    // The "b" is a literal of its own because a hex escape takes every hex digit after it: "\x07b"
    // would be the single character 0x7b.
    QTest::newRow("osc title with bel") << "a" + E + "]0;title\x07" + "b" << "ab";
    QTest::newRow("dcs with st") << "a" + E + "Pq#data" + E + "\\b" << "ab";
    // The string runs to the later ST although a BEL comes first; ending it at the BEL would show
    // "amidb".
    QTest::newRow("st wins over bel") << "a" + E + "]0;t\x07mid" + E + "\\b" << "ab";
    QTest::newRow("single shift") << "a" + E + "Nb" << "ab";
    QTest::newRow("unknown escape shown") << E + "(B" << E + "(B";
}

void TestAnsiTextEdit::textThatIsShown()
{
    QFETCH(QString, input);
    QFETCH(QString, shown);
    QAnsiTextEdit view;
    QCOMPARE(joined(view.parseEscapeCodes(input, QTextCharFormat())), shown);
}

void TestAnsiTextEdit::coloursAndWeight_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QColor>("colour"); // foreground of the last segment; invalid: none set
    // 0 means that the row does not check the weight.
    QTest::addColumn<int>("weight");
    QTest::newRow("red") << E + "[31mx" << QColor(170, 0, 0) << 0;
    QTest::newRow("bold red") << E + "[1;31mx" << QColor(170, 0, 0) << 800;
    // The empty last parameter does not act as 0, the reset, so bold stays on.
    QTest::newRow("trailing separator") << E + "[1;mx" << QColor() << 800;
    // Colour cube: 196 - 16 = 180 = 5 * 36 + 0 * 6 + 0, which is full red with no green or blue.
    QTest::newRow("index 196") << E + "[38;5;196mx" << QColor(255, 0, 0) << 0;
    // Greys rise by 11 from black at 232: (244 - 232) * 11 = 132.
    QTest::newRow("index 244 grey") << E + "[38;5;244mx" << QColor(132, 132, 132) << 0;
    QTest::newRow("index 232 black") << E + "[38;5;232mx" << QColor(0, 0, 0) << 0;
    QTest::newRow("index 9 bright red") << E + "[38;5;9mx" << QColor(255, 0, 0) << 0;
    QTest::newRow("direct colour") << E + "[38;2;10;20;30mx" << QColor(10, 20, 30) << 0;
    QTest::newRow("direct colour short") << E + "[38;2;1;2mx" << QColor() << 0;
    QTest::newRow("indexed without number") << E + "[38;5mx" << QColor() << 0;
    QTest::newRow("bright not supported") << E + "[90mx" << QColor() << 0;
}

void TestAnsiTextEdit::coloursAndWeight()
{
    QFETCH(QString, input);
    QFETCH(QColor, colour);
    QFETCH(int, weight);
    QAnsiTextEdit view;
    const QList<AnsiSegment> segments = view.parseEscapeCodes(input, QTextCharFormat());
    QCOMPARE(segments.size(), 1);
    QCOMPARE(segments.at(0).text, QStringLiteral("x"));
    // A format without a foreground still returns a default brush with a colour, so "none set" has
    // to be checked through the property.
    if (colour.isValid())
        QCOMPARE(foreground(segments.at(0)), colour);
    else
        QVERIFY(!segments.at(0).format.hasProperty(QTextFormat::ForegroundBrush));
    if (weight)
        QCOMPARE(segments.at(0).format.fontWeight(), weight);
}

void TestAnsiTextEdit::resetReturnsToBase()
{
    QAnsiTextEdit view;
    QTextCharFormat base;
    base.setForeground(QColor(1, 2, 3));
    // The reset must lead back to the base format passed in, not to an empty one, and must drop
    // the bold weight too.
    const QList<AnsiSegment> segments = view.parseEscapeCodes(E + "[1;31mred" + E + "[0mplain", base);
    QCOMPARE(segments.size(), 2);
    QCOMPARE(foreground(segments.at(0)), QColor(170, 0, 0));
    QCOMPARE(foreground(segments.at(1)), QColor(1, 2, 3));
    QCOMPARE(segments.at(1).format.fontWeight(), 400);

    // Out-of-range direct colour: the brush carries an invalid colour.
    const QList<AnsiSegment> bad = view.parseEscapeCodes(E + "[38;2;300;0;0mx", base);
    QVERIFY(!foreground(bad.at(0)).isValid());
}

void TestAnsiTextEdit::sequencesSplitAcrossReads()
{
    QAnsiTextEdit view;
    // A lone ESC, then the rest.
    QVERIFY(view.parseEscapeCodes(QStringLiteral("a") + E, {}).size() == 1);
    QList<AnsiSegment> s = view.parseEscapeCodes(QStringLiteral("[32mgreen"), {});
    QCOMPARE(joined(s), QStringLiteral("green"));
    QCOMPARE(foreground(s.at(0)), QColor(0, 170, 0));
    // The colour stays in force in the next read.
    s = view.parseEscapeCodes(QStringLiteral("still"), {});
    QCOMPARE(foreground(s.at(0)), QColor(0, 170, 0));
    // Parameters cut in the middle.
    QCOMPARE(joined(view.parseEscapeCodes(E + "[38;5;19", {})), QString());
    s = view.parseEscapeCodes(QStringLiteral("6mred"), {});
    QCOMPARE(joined(s), QStringLiteral("red"));
    QCOMPARE(foreground(s.at(0)), QColor(255, 0, 0));
}

void TestAnsiTextEdit::unterminatedControlStringIsHeldBack()
{
    QAnsiTextEdit view;
    QCOMPARE(joined(view.parseEscapeCodes(E + "]0;long ti", {})), QString());
    // The literal is split after \x07 because the "a" and "f" of "after" would be read as hex
    // digits.
    QCOMPARE(joined(view.parseEscapeCodes(QStringLiteral("tle\x07" "after"), {})), QStringLiteral("after"));
}

void TestAnsiTextEdit::appendAddsNoEmptyParagraph()
{
    QAnsiTextEdit view;
    view.appendAnsiText(QStringLiteral("one"));
    view.appendAnsiText(QString());
    // Sequences without any text count as empty too; otherwise a blank line would stand between
    // "one" and "two".
    view.appendAnsiText(E + "[31m" + E + "[0m");
    view.appendAnsiText(E + "[31mtwo");
    QCOMPARE(view.toPlainText(), QStringLiteral("one\ntwo"));
    view.setAnsiText(QStringLiteral("fresh"));
    QCOMPARE(view.toPlainText(), QStringLiteral("fresh"));
}

// The view is a widget and needs the QApplication made here.
QTEST_MAIN(TestAnsiTextEdit)
#include "tst_ansitextedit.moc"

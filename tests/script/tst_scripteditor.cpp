// The code editor's margin, colouring and parenthesis matching on small texts, and
// the script editor dialog: its tree, checks and their coloured log lines.

#include "common/scriptedprompts.h"
#include "widgets/uiprompt.h"
#include "editor/dialogopeners.h"
#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "script/codeeditor.h"
#include "script/dialogscripteditor.h"
#include "script/luahighlighter.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTreeWidget>

namespace {

// The format the highlighter gave the character at position in block.
QTextCharFormat formatAt(CodeEditor &editor, int blockNumber, int position)
{
    const QTextBlock block = editor.document()->findBlockByNumber(blockNumber);
    // The highlighter's formats are kept in the block's layout and not in the document, so reading
    // the character format through a cursor would not show them.
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        // The end is exclusive: a range with start 0 and length 5 covers positions 0 to 4.
        if (position >= range.start && position < range.start + range.length)
            return range.format;
    }
    // Characters without a range get a default format, which is neither bold nor italic.
    return QTextCharFormat();
}

// Start positions of the marked parentheses, in the order of the editor's selections. Filtering by
// the green background leaves out the tint of the cursor line.
QList<int> greenPositions(CodeEditor &editor)
{
    QList<int> positions;
    for (const QTextEdit::ExtraSelection &selection : editor.extraSelections()) {
        if (selection.format.background().color() == QColor(Qt::green))
            positions << selection.cursor.selectionStart();
    }
    return positions;
}

void placeCursor(CodeEditor &editor, int position)
{
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(position);
    // textCursor() returns a copy, so the move takes effect only when it is set back.
    editor.setTextCursor(cursor);
}

// The log as pairs of text and colour, one for each line.
QList<QPair<QString, QColor>> logLines(DialogScriptEditor &dialog)
{
    QList<QPair<QString, QColor>> lines;
    for (QTextBlock block = dialog.logEdit()->document()->begin(); block.isValid(); block = block.next()) {
        // Only an empty last block is dropped; an empty line in the middle is kept, as print() can
        // produce one.
        if (block.text().isEmpty() && !block.next().isValid())
            continue;
        lines.append({block.text(), block.charFormat().foreground().color()});
        // The colour of the first piece of text wins. An empty line has no such piece and keeps
        // the colour of its block.
        const QTextBlock::iterator it = block.begin();
        if (!it.atEnd())
            lines.last().second = it.fragment().charFormat().foreground().color();
    }
    return lines;
}

} // namespace

// Checks the editor widget on short texts and then the whole script dialog, with real Qt widgets
// but replaced prompts and openers. The editor tests read back what it drew: margin width,
// highlight ranges and extra selections. The dialog tests need the rooms and IOs created once at
// the start, as the tree is built from them, and they read the log after pressing the button.
// Prompt state is reset before every test, while the rooms stay.
class TestScriptEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ScriptedPrompts::enable();
        Havrel::RoomList *rooms = Havrel::RoomList::instance();
        rooms->addRoom(new Havrel::Room("Lounge", "salon"));
        rooms->addRoom(new Havrel::Room("Store", "misc"));
        const auto add = [rooms](bool output, const char *type, const char *id, const char *name) {
            Params params;
            params.add("type", type);
            params.add("id", id);
            params.add("name", name);
            return output ? rooms->createOutput(params, rooms->getRoom(0)) : rooms->createInput(params, rooms->getRoom(0));
        };
        add(false, "WIDigitalBP", "input_0", "Wall switch");
        add(false, "InternalBool", "intern_0", "Away"); // var_bool: an output row only
        add(true, "WODigital", "output_0", "Ceiling");
    }
    // Qt Test calls this before each test function and before each data row.
    void init() { UiPrompt::reset(); }

    // A text of n line breaks has n + 1 lines, so these are 9, 10 and 100 lines. Nine lines
    // already get room for two digits, which keeps the margin from jumping at the tenth; it grows
    // at the hundredth.
    void marginWidth()
    {
        CodeEditor editor;
        editor.setPlainText(QString(8, QLatin1Char('\n')));
        const int nine = editor.lineNumberWidth();
        editor.setPlainText(QString(9, QLatin1Char('\n')));
        QCOMPARE(editor.lineNumberWidth(), nine);
        editor.setPlainText(QString(99, QLatin1Char('\n')));
        QVERIFY(editor.lineNumberWidth() > nine);
    }

    void colouring()
    {
        CodeEditor editor;
        editor.setPlainText(QStringLiteral("local v = havrel:getIOValue(\"sw\")\n"
                                           "-- if true then f(x)\n"
                                           "--[[ start\n"
                                           "return end\n"
                                           "--]] return v"));
        QCOMPARE(formatAt(editor, 0, 0).fontWeight(), int(QFont::Bold));           // local
        QCOMPARE(formatAt(editor, 0, 10).foreground().color(), QColor(Qt::darkMagenta)); // havrel
        QCOMPARE(formatAt(editor, 0, 17).foreground().color(), QColor(Qt::darkCyan));    // getIOValue
        QCOMPARE(formatAt(editor, 0, 29).foreground().color(), QColor(Qt::red));         // "sw"
        // A keyword in a comment is grey italic, not bold; a call in it stays cyan.
        QCOMPARE(formatAt(editor, 1, 3).foreground().color(), QColor(Qt::gray));
        QVERIFY(formatAt(editor, 1, 3).fontItalic());
        QVERIFY(formatAt(editor, 1, 3).fontWeight() != int(QFont::Bold));
        QCOMPARE(formatAt(editor, 1, 16).foreground().color(), QColor(Qt::darkCyan));
        // The long comment runs over lines up to its end mark.
        QVERIFY(formatAt(editor, 3, 0).fontItalic());
        QCOMPARE(formatAt(editor, 3, 0).foreground().color(), QColor(Qt::gray));
        // Position 2 is the first bracket of the end mark, so the mark itself still belongs to the
        // comment.
        QVERIFY(formatAt(editor, 4, 2).fontItalic());
        // Without an end mark it runs to the end of the document.
        editor.setPlainText(QStringLiteral("--[[ open\nreturn true"));
        QVERIFY(formatAt(editor, 1, 0).fontItalic());
    }

    void parenthesisMatching()
    {
        CodeEditor editor;
        editor.setPlainText(QStringLiteral("f(\n(a)\n(b)\nx)\ng("));
        const int closing = editor.document()->findBlockByNumber(3).position() + 1;
        placeCursor(editor, closing + 1);
        QCOMPARE(greenPositions(editor), (QList<int>{1, closing}));
        // After a "(" without partner nothing is marked.
        placeCursor(editor, editor.document()->characterCount() - 1);
        // characterCount() includes the final block end, so one less is the position behind the
        // last "(".
        QVERIFY(greenPositions(editor).isEmpty());
        // Read-only: no cursor line tint, matching still works.
        editor.setReadOnly(true);
        // The cursor stood at the end of the text, so this is a real move and the selections are
        // built anew in read-only mode.
        placeCursor(editor, closing + 1);
        QCOMPARE(editor.extraSelections().size(), 2);
    }

    void tree()
    {
        DialogScriptEditor dialog(QStringLiteral("return true"));
        QTreeWidget *tree = dialog.homeTree();
        QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Home"));
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(tree->currentItem(), tree->topLevelItem(0));
        QTreeWidgetItem *lounge = tree->topLevelItem(0);
        QStringList rows;
        for (int i = 0; i < lounge->childCount(); ++i)
            rows << lounge->child(i)->text(0) + QLatin1Char('=') + lounge->child(i)->text(1);
        QCOMPARE(rows, (QStringList{"Wall switch=input_0", "Away=intern_0", "Ceiling=output_0"}));
        // A room row has no id in the second column, unlike the IO rows below it.
        QVERIFY(lounge->text(1).isEmpty());
        QCOMPARE(lounge->toolTip(0), QStringLiteral("Lounge (salon)"));
        QCOMPARE(dialog.getScript(), QStringLiteral("return true"));

        // A double click on an IO row opens its properties read-only, through the page's opener.
        DialogOpeners::instance().reset();
        QList<DialogRequest> requests;
        // Records the requests in place of opening a dialog, which would wait for a user. The
        // lambda holds a reference to the local list, so it must not stay registered after this
        // function; hence the reset at the end.
        DialogOpeners::instance().set(QStringLiteral("DialogIOProperties"), [&requests](const DialogRequest &r) {
            requests << r;
            return DialogOutcome();
        });
        dialog.on_homeTree_itemDoubleClicked(lounge->child(0), 1);
        dialog.on_homeTree_itemDoubleClicked(lounge, 0);
        // Two double clicks but one request: the room row opens nothing.
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().io->param("id"), std::string("input_0"));
        QVERIFY(!requests.first().flag);
        DialogOpeners::instance().reset();
    }

    // One colour for each expected line. An empty list of lines marks a failing script, for which
    // only the start of the first line and the last colour are compared.
    void checks_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<QColor>>("colours");
        QTest::addColumn<bool>("accepted");
        // Returning false is a valid outcome, so the dialog is accepted just as for true.
        QTest::newRow("false") << "return false"
                               << QStringList{"The script returns \"false\"", "The script was successfully executed."}
                               << QList<QColor>{Qt::darkYellow, Qt::darkGreen} << true;
        QTest::newRow("prints") << "print('a') print('b') print('c') return true"
                                << QStringList{"a", "b", "c", "The script returns \"true\"",
                                               "The script was successfully executed."}
                                << QList<QColor>{Qt::darkCyan, Qt::darkCyan, Qt::darkCyan, Qt::darkYellow,
                                                 Qt::darkGreen}
                                << true;
        QTest::newRow("syntax error") << "return (" << QStringList{} << QList<QColor>{Qt::red} << false;
    }
    void checks()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, lines);
        QFETCH(QList<QColor>, colours);
        QFETCH(bool, accepted);
        DialogScriptEditor dialog(script);
        // The button runs the script and closes the dialog only if the check had no error. The
        // dialog object lives on, so its log can still be read.
        dialog.findChild<QPushButton *>(QStringLiteral("pushButton_Ok"))->click();
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        const QList<QPair<QString, QColor>> shown = logLines(dialog);
        QCOMPARE(shown.last().second, colours.last());
        if (lines.isEmpty()) {
            QVERIFY(shown.first().first.startsWith(QStringLiteral("Syntax Error:")));
            return;
        }
        // The sizes have to agree before the loop, which uses one index for both lists.
        QCOMPARE(shown.size(), lines.size());
        for (int i = 0; i < lines.size(); ++i) {
            QCOMPARE(shown.at(i).first, lines.at(i));
            QCOMPARE(shown.at(i).second, colours.at(i));
        }
    }
};

// Widgets need a full QApplication, unlike the checker tests.
QTEST_MAIN(TestScriptEditor)
#include "tst_scripteditor.moc"

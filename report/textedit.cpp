/*
 * Fills a rich text editor window with the project's inputs and outputs, as HTML put together from
 * templates, and saves, prints or exports what the editor then holds. The constructor makes the
 * actions and boxes first, then the editor, and then connects the two. After that control runs
 * both ways: an action or box changes the text at the cursor, and the editor's signals set the
 * actions and boxes to what the cursor stands in. Printing, the preview and the PDF export meet in
 * one helper, which leaves a selection to the editor and hands the whole document to the
 * pagination. Saving writes the document under the current file name, which is asked for while it
 * is empty.
 */
#include "report/textedit.h"

#include "widgets/uiprompt.h"
#include "model/iobase.h"
#include "model/projectxml.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "report/ioreport.h"
#include "report/pagination.h"
#include "resources/icons/icons.h"

#include <QActionGroup>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSet>
#include <QTextBlock>
#include <QTextCodec>
#include <QTextCursor>
#include <QTextDocumentWriter>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>

#include <algorithm>

namespace {

// No slash at the end, since the file names given to themedIcon start with one: "/editcut.png"
// becomes ":/images_textedit/win/editcut.png".
const QString rsrcPath = QStringLiteral(":/images_textedit/win");

// The desktop theme's icon where the theme has it, else the bundled picture.
QIcon themedIcon(const char *theme, const char *fallback)
{
    return QIcon::fromTheme(QLatin1String(theme), QIcon(rsrcPath + QLatin1String(fallback)));
}

// The format name handed to the document writer, taken from what follows the last dot:
// "Plan.v2.ODT" gives "odf" and "list.htm" gives "html". Other suffixes pass through in lower
// case, and a name without one gives an empty string.
QString documentFormat(const QString &name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == QLatin1String("odt"))
        return QStringLiteral("odf");
    if (suffix == QLatin1String("htm") || suffix == QLatin1String("html"))
        return QStringLiteral("html");
    return suffix;
}

// The templates give the pictograms' column this width; every pictogram of the
// report is drawn at it, and from twice as many pixels so that it stays sharp on
// a scaled screen and in print.
constexpr int kReportIconSize = 24;

// The report's document: its pictograms at the width of their column rather than
// at the pictures' own size. Anything else loads as in any document.
class ReportDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    // Both spellings of a resource path meet the same test: "qrc:/img/x.png" has the path
    // "/img/x.png", which the added colon turns into ":/img/x.png".
    QVariant loadResource(int type, const QUrl &name) override
    {
        // ":/img/x.png" is no valid URL, but its path holds it whole.
        QString path = name.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + name.path() : name.path();
        if (type == QTextDocument::ImageResource && path.startsWith(QLatin1String(":/img/"))) {
            // Qt asks for the "@2x" picture on a scaled screen; both give the same.
            path.replace(QLatin1String("@2x.png"), QLatin1String(".png"));
            const QPixmap pixmap = pictogram(path, kReportIconSize, 2.0);
            if (!pixmap.isNull())
                return pixmap.toImage();
        }
        // Reached as well when no pictogram could be made. It gets the name as it came, not the
        // path changed above, so Qt's own lookup still applies.
        return QTextDocument::loadResource(type, name);
    }
};

// The wait cursor while printing runs, whichever way it ends.
struct WaitCursor
{
    // Qt stacks override cursors, so each one set needs its own restore.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore a second time on destruction and take away a cursor that someone else
    // had set.
    Q_DISABLE_COPY(WaitCursor)
};

// Prints the report: a chosen selection as the editor prints it, else the whole
// document in the pages of the pagination.
void printReport(QTextEdit *editor, QPrinter *printer)
{
    {
        // The inner braces end the wait cursor before the warning below opens; the user would
        // otherwise face the message with a busy cursor.
        const WaitCursor wait;
        // The print dialog offers this range only where filePrint found a selection.
        if (printer->printRange() == QPrinter::Selection) {
            editor->print(printer);
            return;
        }
        // False means that nothing was printed, and falls through to the warning.
        if (Pagination::print(editor->document(), printer))
            return;
    }
    UiPrompt::warning(editor->window(), TextEdit::tr("Havrel Installer"),
                      TextEdit::tr("The paper is too small for the listing: not one line fits on it below the top "
                                   "margin. Choose a larger paper or smaller margins."));
}

// With the name "House", "I/O list - %1" gives "I/O list - House"; without a name the plain title
// is used. The name goes in as it is, so the callers escape the result before it enters HTML.
QString withTitle(const QString &title, const QString &titleWithName, const QString &projectName)
{
    return projectName.isEmpty() ? title : titleWithName.arg(projectName);
}

} // namespace

TextEdit::TextEdit(QWidget *parent)
    // A window of its own even with a parent.
    : QMainWindow(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TextEdit"));
    // The buttons follow the desktop's style. Where that puts text beside the icons, actions of
    // low priority show their icon alone.
    setToolButtonStyle(Qt::ToolButtonFollowStyle);
    setupFileActions();
    setupEditActions();
    setupTextActions();

    textEdit = new QTextEdit(this);
    textEdit->setObjectName(QStringLiteral("textEdit"));
    // Set before the connections to the document further down. They are tied to this one object,
    // so replacing it later would cut off undo, redo and the modified mark. Setting new HTML or
    // plain text keeps the object and so the connections. The editor is its parent and deletes it.
    textEdit->setDocument(new ReportDocument(textEdit));
    // Lines break between words only: a table column then keeps its longest word
    // whole, and the columns beside it give way.
    textEdit->setWordWrapMode(QTextOption::WordWrap);
    connect(textEdit, &QTextEdit::currentCharFormatChanged, this, &TextEdit::currentCharFormatChanged);
    connect(textEdit, &QTextEdit::cursorPositionChanged, this, &TextEdit::cursorPositionChanged);
    setCentralWidget(textEdit);
    textEdit->setFocus();
    setCurrentFileName(QString());

    // The signals report changes only, so the starting state is copied by hand: here for the
    // format, and below for the modified mark, undo and redo.
    updateFontWidgets(textEdit->font());
    updateColorIcon(textEdit->textColor());
    updateAlignmentActions(textEdit->alignment());

    QTextDocument *document = textEdit->document();
    connect(document, &QTextDocument::modificationChanged, this, &TextEdit::markModified);
    connect(document, &QTextDocument::undoAvailable, actionUndo, &QAction::setEnabled);
    connect(document, &QTextDocument::redoAvailable, actionRedo, &QAction::setEnabled);
    markModified(document->isModified());
    actionUndo->setEnabled(document->isUndoAvailable());
    actionRedo->setEnabled(document->isRedoAvailable());

    connect(actionUndo, &QAction::triggered, textEdit, &QTextEdit::undo);
    connect(actionRedo, &QAction::triggered, textEdit, &QTextEdit::redo);
    connect(actionCut, &QAction::triggered, textEdit, &QTextEdit::cut);
    connect(actionCopy, &QAction::triggered, textEdit, &QTextEdit::copy);
    connect(actionPaste, &QAction::triggered, textEdit, &QTextEdit::paste);
    // A new editor has no selection; copyAvailable switches both actions on once there is one.
    actionCut->setEnabled(false);
    actionCopy->setEnabled(false);
    connect(textEdit, &QTextEdit::copyAvailable, actionCut, &QAction::setEnabled);
    connect(textEdit, &QTextEdit::copyAvailable, actionCopy, &QAction::setEnabled);
    // The clipboard belongs to the application and outlives this window; Qt drops the connection
    // when the window is destroyed.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TextEdit::clipboardDataChanged);
}

// Nothing to delete by hand: the editor, bars, menus, actions and boxes are children of the
// window, directly or through one another.
TextEdit::~TextEdit() = default;

void TextEdit::setupFileActions()
{
    QToolBar *bar = addToolBar(tr("File"));
    bar->setObjectName(QStringLiteral("fileToolBar"));
    QMenu *menu = menuBar()->addMenu(tr("&File"));

    QAction *saveAs = menu->addAction(tr("Save as..."), this, &TextEdit::fileSaveAs);
    saveAs->setObjectName(QStringLiteral("actionSaveAs"));
    saveAs->setPriority(QAction::LowPriority);
    menu->addSeparator();

    QAction *print = menu->addAction(themedIcon("document-print", "/fileprint.png"), tr("&Print..."), this,
                                     &TextEdit::filePrint);
    print->setObjectName(QStringLiteral("actionPrint"));
    print->setPriority(QAction::LowPriority);
    print->setShortcut(QKeySequence::Print);
    bar->addAction(print);

    QAction *preview = menu->addAction(themedIcon("fileprint", "/fileprint.png"), tr("Print preview..."), this,
                                       &TextEdit::filePrintPreview);
    preview->setObjectName(QStringLiteral("actionPrintPreview"));

    QAction *pdf = menu->addAction(themedIcon("exportpdf", "/exportpdf.png"), tr("&Export in PDF..."), this,
                                   &TextEdit::filePrintPdf);
    pdf->setObjectName(QStringLiteral("actionExportPdf"));
    pdf->setPriority(QAction::LowPriority);
    pdf->setShortcut(Qt::CTRL | Qt::Key_D);
    bar->addAction(pdf);
    menu->addSeparator();

    QAction *close = menu->addAction(tr("&Close"), this, &QWidget::close);
    close->setObjectName(QStringLiteral("actionClose"));
    close->setShortcut(Qt::CTRL | Qt::Key_Q);
}

void TextEdit::setupEditActions()
{
    QToolBar *bar = addToolBar(tr("Edit"));
    bar->setObjectName(QStringLiteral("editToolBar"));
    QMenu *menu = menuBar()->addMenu(tr("&Edit"));

    // Stores the new action in the member passed by reference. No slot is connected here because
    // the editor does not exist yet; the constructor connects these actions once it does.
    auto add = [&](QAction *&action, const char *theme, const char *file, const QString &text,
                   QKeySequence::StandardKey key, QAction::Priority priority, const char *objectName) {
        action = new QAction(themedIcon(theme, file), text, this);
        action->setObjectName(QLatin1String(objectName));
        action->setShortcut(key);
        action->setPriority(priority);
        menu->addAction(action);
        bar->addAction(action);
    };
    add(actionUndo, "edit-undo", "/editundo.png", tr("&Undo"), QKeySequence::Undo, QAction::NormalPriority,
        "actionUndo");
    add(actionRedo, "edit-redo", "/editredo.png", tr("&Redo"), QKeySequence::Redo, QAction::LowPriority,
        "actionRedo");
    // Goes into the menu alone, between redo and cut; the toolbar runs on without a gap.
    menu->addSeparator();
    add(actionCut, "edit-cut", "/editcut.png", tr("Cut"), QKeySequence::Cut, QAction::LowPriority, "actionCut");
    add(actionCopy, "edit-copy", "/editcopy.png", tr("Copy"), QKeySequence::Copy, QAction::LowPriority,
        "actionCopy");
    add(actionPaste, "edit-paste", "/editpaste.png", tr("Paste"), QKeySequence::Paste, QAction::LowPriority,
        "actionPaste");
    // The clipboard may already hold text when the window opens, and its signal comes only with
    // the next change.
    if (const QMimeData *data = QApplication::clipboard()->mimeData())
        actionPaste->setEnabled(data->hasText() && !data->text().isEmpty());
    else
        actionPaste->setEnabled(false);
}

void TextEdit::setupTextActions()
{
    QToolBar *bar = addToolBar(tr("Format"));
    bar->setObjectName(QStringLiteral("formatToolBar"));
    QMenu *menu = menuBar()->addMenu(tr("F&ormat"));

    // The slot hangs on the action's triggered signal, which a user's click or shortcut sends but
    // setChecked does not. So updateFontWidgets can set the check marks without formatting the
    // text again.
    auto addStyle = [&](QAction *&action, const char *theme, const char *file, const QString &text,
                        const QKeySequence &key, void (TextEdit::*slot)(), const char *objectName) {
        action = menu->addAction(themedIcon(theme, file), text, this, slot);
        action->setObjectName(QLatin1String(objectName));
        action->setShortcut(key);
        action->setPriority(QAction::LowPriority);
        action->setCheckable(true);
        bar->addAction(action);
    };
    addStyle(actionBold, "format-text-bold", "/textbold.png", tr("&Bold"), Qt::CTRL | Qt::Key_B,
             &TextEdit::textBold, "actionBold");
    // The menu entry shows its style in its own font, here and for the two actions below.
    QFont bold;
    bold.setWeight(QFont::Bold);
    actionBold->setFont(bold);
    addStyle(actionItalic, "format-text-italic", "/textitalic.png", tr("&Italic"), Qt::CTRL | Qt::Key_I,
             &TextEdit::textItalic, "actionItalic");
    QFont italic;
    italic.setItalic(true);
    actionItalic->setFont(italic);
    addStyle(actionUnderline, "format-text-underline", "/textunder.png", tr("&Underline"), Qt::CTRL | Qt::Key_U,
             &TextEdit::textUnderline, "actionUnderline");
    QFont underline;
    underline.setUnderline(true);
    actionUnderline->setFont(underline);
    menu->addSeparator();

    // Exclusive, so checking one alignment unchecks the others; updateAlignmentActions relies on
    // this and only ever checks. One connection serves the whole group, and textAlign tells the
    // actions apart by pointer.
    auto *group = new QActionGroup(this);
    group->setExclusive(true);
    connect(group, &QActionGroup::triggered, this, &TextEdit::textAlign);
    auto makeAlign = [&](QAction *&action, const char *theme, const char *file, const QString &text,
                         const QKeySequence &key, const char *objectName) {
        action = new QAction(themedIcon(theme, file), text, group);
        action->setObjectName(QLatin1String(objectName));
        action->setShortcut(key);
        action->setCheckable(true);
        action->setPriority(QAction::LowPriority);
    };
    // The order of creation is the order in the group, and so in the toolbar and the menu. A
    // right-to-left toolbar fills from the right, so starting with the right alignment there keeps
    // each button on the side it stands for.
    if (QApplication::isLeftToRight()) {
        makeAlign(actionAlignLeft, "format-justify-left", "/textleft.png", tr("left"), Qt::CTRL | Qt::Key_L,
                  "actionAlignLeft");
        makeAlign(actionAlignCenter, "format-justify-center", "/textcenter.png", tr("Centered"),
                  Qt::CTRL | Qt::Key_E, "actionAlignCenter");
        makeAlign(actionAlignRight, "format-justify-right", "/textright.png", tr("Right"), Qt::CTRL | Qt::Key_R,
                  "actionAlignRight");
    } else {
        makeAlign(actionAlignRight, "format-justify-right", "/textright.png", tr("Right"), Qt::CTRL | Qt::Key_R,
                  "actionAlignRight");
        makeAlign(actionAlignCenter, "format-justify-center", "/textcenter.png", tr("Centered"),
                  Qt::CTRL | Qt::Key_E, "actionAlignCenter");
        makeAlign(actionAlignLeft, "format-justify-left", "/textleft.png", tr("Left"), Qt::CTRL | Qt::Key_L,
                  "actionAlignLeft");
    }
    makeAlign(actionAlignJustify, "format-justify-fill", "/textjustify.png", tr("Justify"), Qt::CTRL | Qt::Key_J,
              "actionAlignJustify");
    bar->addActions(group->actions());
    menu->addActions(group->actions());
    menu->addSeparator();

    // A first swatch, which the constructor replaces with the editor's text colour through
    // updateColorIcon.
    QPixmap swatch(16, 16);
    swatch.fill(Qt::black);
    actionColor = menu->addAction(QIcon(swatch), tr("Color..."), this, &TextEdit::textColor);
    actionColor->setObjectName(QStringLiteral("actionColor"));
    bar->addAction(actionColor);

    bar = new QToolBar(tr("Format"), this);
    bar->setObjectName(QStringLiteral("formatComboToolBar"));
    bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    // Has to come before the bar is added: what follows a break starts a new row, so the boxes get
    // a row below the buttons.
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(bar);

    comboStyle = new QComboBox(bar);
    comboStyle->setObjectName(QStringLiteral("comboStyle"));
    bar->addWidget(comboStyle);
    // The position of an entry is the index that textStyle switches on: 0 takes the paragraph out
    // of its list, 1 is the disc and 8 the upper case Roman numbers. An entry put in between
    // shifts the ones after it, and the cases there have to shift with them.
    comboStyle->addItems({QStringLiteral("Standard"), QStringLiteral("Bullet List (Disc)"),
                          QStringLiteral("Bullet List (Circle)"), QStringLiteral("Bullet List (Square)"),
                          QStringLiteral("Ordered List (Decimal)"), QStringLiteral("Ordered List (Alpha lower)"),
                          QStringLiteral("Ordered List (Alpha upper)"), QStringLiteral("Ordered List (Roman lower)"),
                          QStringLiteral("Ordered List (Roman upper)")});
    // The boxes use activated and textActivated, which are sent for a user's choice and not for
    // setCurrentIndex. Following the cursor therefore does not change the text under it.
    connect(comboStyle, qOverload<int>(&QComboBox::activated), this, &TextEdit::textStyle);

    comboFont = new QFontComboBox(bar);
    comboFont->setObjectName(QStringLiteral("comboFont"));
    bar->addWidget(comboFont);
    connect(comboFont, &QComboBox::textActivated, this, &TextEdit::textFamily);

    comboSize = new QComboBox(bar);
    comboSize->setObjectName(QStringLiteral("comboSize"));
    bar->addWidget(comboSize);
    // A size outside the list can be typed, so textSize has to cope with any text.
    comboSize->setEditable(true);
    for (int size : QFontDatabase::standardSizes())
        comboSize->addItem(QString::number(size));
    // A size that is not among the standard ones gives index -1, which leaves the box without a
    // choice.
    comboSize->setCurrentIndex(comboSize->findText(QString::number(QApplication::font().pointSize())));
    connect(comboSize, &QComboBox::textActivated, this, &TextEdit::textSize);
}

void TextEdit::markModified(bool modified)
{
    // The flag alone: the title has no place for a mark, and setWindowModified
    // would warn about that each time the document changes.
    setAttribute(Qt::WA_WindowModified, modified);
}

// Names the document and counts it as unmodified from here on. A caller whose edits are not saved
// yet has to note the flag first and put it back, as fileSaveAs does.
void TextEdit::setCurrentFileName(const QString &name)
{
    fileName = name;
    if (textEdit)
        textEdit->document()->setModified(false);
    setWindowTitle(tr("Havrel Installer - Listing"));
    // The document signals only a change of its flag, so the window's mark is set here whatever
    // the flag was before.
    markModified(false);
}

// Content given this way belongs to no file: with the name cleared, the next fileSave asks for
// one.
void TextEdit::setContent(const QString &text)
{
    if (Qt::mightBeRichText(text))
        textEdit->setHtml(text);
    else
        textEdit->setPlainText(text);
    setCurrentFileName(QString());
}

// On false the editor's text and the file name are as they were; both change only after the file
// has been read.
bool TextEdit::loadFile(const QString &name)
{
    if (!QFile::exists(name))
        return false;
    QFile file(name);
    if (!file.open(QFile::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    // The charset an HTML file declares is used to decode it, and the result also tells rich text
    // from plain. Plain text is then decoded afresh from the bytes, in the system's own encoding.
    QTextCodec *codec = QTextCodec::codecForHtml(data);
    const QString text = codec->toUnicode(data);
    if (Qt::mightBeRichText(text))
        textEdit->setHtml(text);
    else
        textEdit->setPlainText(QString::fromLocal8Bit(data));
    setCurrentFileName(name);
    return true;
}

// With no name it goes through fileSaveAs, which calls back here once a name is set, so the two
// calls do not go round in circles. False means cancelled or failed.
bool TextEdit::fileSave()
{
    if (fileName.isEmpty())
        return fileSaveAs();
    // Built in memory (the ODF writer closes its device), then through a save file,
    // so a failed write leaves an earlier report whole.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, documentFormat(fileName).toLatin1());
    QString error;
    // When the writer fails, the right-hand side is not run and the file is not touched; error
    // then stays empty and the message has its first line alone. The buffer's data can still be
    // read after the writer has closed it.
    if (!writer.write(textEdit->document()) || !Havrel::writeProjectFile(fileName, buffer.data(), &error)) {
        QString text = tr("The report could not be saved to %1.").arg(fileName);
        if (!error.isEmpty())
            text += QLatin1Char('\n') + error;
        UiPrompt::warning(this, tr("Havrel Installer"), text);
        return false;
    }
    // Only after a successful write: on failure the document still counts as it did.
    textEdit->document()->setModified(false);
    return true;
}

bool TextEdit::fileSaveAs()
{
    QString name = UiPrompt::saveFileName(this, tr("Save as..."), QString(),
                                          tr("ODF Files (*.odt);;HTML Files (*.htm *.html);;All files (*)"));
    if (name.isEmpty())
        return false;
    // Keeps the name to the formats offered in the dialog: "plan" becomes "plan.odt" and
    // "plan.txt" becomes "plan.txt.odt", while "plan.HTML" stays.
    if (!name.endsWith(QLatin1String(".odt"), Qt::CaseInsensitive)
        && !name.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive)
        && !name.endsWith(QLatin1String(".html"), Qt::CaseInsensitive))
        name += QLatin1String(".odt");
    // Read before setCurrentFileName, which clears the flag.
    const bool wasModified = textEdit->document()->isModified();
    setCurrentFileName(name);
    if (fileSave())
        return true;
    // The new name stays; the edits were not saved, so they still count.
    textEdit->document()->setModified(wasModified);
    return false;
}

void TextEdit::filePrint()
{
    QPrinter printer(QPrinter::HighResolution);
    auto *dialog = new QPrintDialog(&printer, this);
    dialog->setObjectName(QStringLiteral("printDialog"));
    dialog->setWindowTitle(tr("Print the document"));
    // The choice to print a selection is offered only where there is one; printReport then finds
    // it in the printer's range.
    if (textEdit->textCursor().hasSelection())
        dialog->setOption(QAbstractPrintDialog::PrintSelection);
    if (UiPrompt::exec(dialog) == QDialog::Accepted)
        printReport(textEdit, &printer);
    // As a child of the window the dialog would otherwise live on, holding a pointer to a printer
    // that ends with this method.
    delete dialog;
}

void TextEdit::filePrintPreview()
{
    // Declared before the preview, so it is destroyed after it; the preview draws through this
    // printer as long as it is open.
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("printPreviewDialog"));
    // Connected before the dialog runs, since the preview asks for its pages through this signal
    // as soon as it shows.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &TextEdit::printPreview);
    UiPrompt::exec(&preview);
}

// Runs each time the preview asks for its pages, so the document is cut anew for the paper and
// margins the printer has at that moment.
void TextEdit::printPreview(QPrinter *printer)
{
    printReport(textEdit, printer);
}

void TextEdit::filePrintPdf()
{
    QString name = UiPrompt::saveFileName(this, tr("Export in PDF"), QString(), QStringLiteral("*.pdf"));
    if (name.isEmpty())
        return;
    // Only a name without a suffix gets one: "list" becomes "list.pdf", and a suffix the user
    // typed stays.
    if (QFileInfo(name).suffix().isEmpty())
        name.append(QLatin1String(".pdf"));
    QPrinter printer(QPrinter::HighResolution);
    // Set outright rather than left to the file name, so that a name with another suffix gets a
    // PDF too.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(name);
    printReport(textEdit, &printer);
}

// The action has already switched when its slot runs, so isChecked is the state wanted. The format
// carries the weight alone, and merging it leaves font, size and colour as they are; the other
// style slots work the same way.
void TextEdit::textBold()
{
    QTextCharFormat format;
    format.setFontWeight(actionBold->isChecked() ? 700 : 400);
    mergeFormat(format);
}

void TextEdit::textUnderline()
{
    QTextCharFormat format;
    format.setFontUnderline(actionUnderline->isChecked());
    mergeFormat(format);
}

void TextEdit::textItalic()
{
    QTextCharFormat format;
    format.setFontItalic(actionItalic->isChecked());
    mergeFormat(format);
}

void TextEdit::textFamily(const QString &f)
{
    QTextCharFormat format;
    // A list of one family, which takes the place of the whole list the text had.
    format.setFontFamilies({f});
    mergeFormat(format);
}

void TextEdit::textSize(const QString &p)
{
    // Text that is no number converts to 0, so "abc" is ignored just as "0" or "-3" is, while
    // "10.5" is taken. The conversion expects a decimal point whatever the system's language.
    const qreal size = p.toFloat();
    if (size > 0) {
        QTextCharFormat format;
        format.setFontPointSize(size);
        mergeFormat(format);
    }
}

void TextEdit::textStyle(int styleIndex)
{
    QTextCursor cursor = textEdit->textCursor();
    if (styleIndex == 0) {
        // Merging an unset object index leaves the list in place; the list has to let go.
        if (QTextList *list = cursor.currentList())
            list->remove(cursor.block());
        return;
    }
    // Index 1 has no case of its own and keeps this disc, as an index outside the list would.
    QTextListFormat::Style style = QTextListFormat::ListDisc;
    switch (styleIndex) {
    case 2: style = QTextListFormat::ListCircle; break;
    case 3: style = QTextListFormat::ListSquare; break;
    case 4: style = QTextListFormat::ListDecimal; break;
    case 5: style = QTextListFormat::ListLowerAlpha; break;
    case 6: style = QTextListFormat::ListUpperAlpha; break;
    case 7: style = QTextListFormat::ListLowerRoman; break;
    case 8: style = QTextListFormat::ListUpperRoman; break;
    default: break;
    }
    // Groups the changes to the paragraph and the list into one step, so a single undo takes back
    // both.
    cursor.beginEditBlock();
    QTextBlockFormat block = cursor.blockFormat();
    QTextListFormat list;
    if (cursor.currentList()) {
        // Within a list its format is the start, so the indent and the rest stay and only the
        // style changes. The paragraph still moves to a new list, made below.
        list = cursor.currentList()->format();
    } else {
        // The paragraph's indent moves over to the list, one step deeper: a paragraph indented by
        // 1 gets a list indented by 2 and an indent of 0 itself. If it kept its own, the two would
        // add up.
        list.setIndent(block.indent() + 1);
        block.setIndent(0);
        cursor.setBlockFormat(block);
    }
    list.setStyle(style);
    cursor.createList(list);
    cursor.endEditBlock();
}

void TextEdit::textColor()
{
    QColorDialog dialog(textEdit->textColor(), this);
    dialog.setObjectName(QStringLiteral("colorDialog"));
    if (UiPrompt::exec(&dialog) != QDialog::Accepted)
        return;
    // The selected colour is checked besides the dialog's result, so neither cancelling nor an
    // invalid colour touches the text.
    const QColor color = dialog.selectedColor();
    if (!color.isValid())
        return;
    QTextCharFormat format;
    format.setForeground(color);
    mergeFormat(format);
    updateColorIcon(color);
}

// Left and right are absolute: without that flag Qt mirrors them in right-to-left paragraphs, and
// the left button would align to the right.
void TextEdit::textAlign(QAction *a)
{
    if (a == actionAlignLeft)
        textEdit->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    else if (a == actionAlignCenter)
        textEdit->setAlignment(Qt::AlignHCenter);
    else if (a == actionAlignRight)
        textEdit->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    else if (a == actionAlignJustify)
        textEdit->setAlignment(Qt::AlignJustify);
}

void TextEdit::currentCharFormatChanged(const QTextCharFormat &format)
{
    updateFontWidgets(format.font());
    // Text without a colour of its own has a default brush here, whose colour is black, so the
    // swatch turns black.
    updateColorIcon(format.foreground().color());
}

// Alignment belongs to the paragraph and not to the character format, so currentCharFormatChanged
// does not tell of it; moving the cursor does.
void TextEdit::cursorPositionChanged()
{
    updateAlignmentActions(textEdit->alignment());
}

// Text alone counts: with just a picture on the clipboard the text is empty and paste is off.
void TextEdit::clipboardDataChanged()
{
    if (const QMimeData *data = QApplication::clipboard()->mimeData())
        actionPaste->setEnabled(!data->text().isEmpty());
    else
        actionPaste->setEnabled(false);
}

// Without a selection the word at the cursor is formatted. The cursor here is a copy, so selecting
// that word does not show in the editor.
void TextEdit::mergeFormat(const QTextCharFormat &format)
{
    QTextCursor cursor = textEdit->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    // Makes what is typed next follow the format as well.
    textEdit->mergeCurrentCharFormat(format);
}

void TextEdit::updateFontWidgets(const QFont &font)
{
    // QFontInfo gives the family actually used, which is the one on screen where the requested
    // font is not installed. A family that is not in the box gives -1 and no choice.
    comboFont->setCurrentIndex(comboFont->findText(QFontInfo(font).family(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    // A whole size is written without decimals, so 12.0 finds "12"; 10.5 is not in the list and
    // leaves the box without a choice, as does a font sized in pixels, whose point size is -1.
    comboSize->setCurrentIndex(comboSize->findText(QString::number(font.pointSizeF()),
                                                   Qt::MatchExactly | Qt::MatchCaseSensitive));
    // Weights above medium count as bold, so a semi-bold 600 shows as checked; switching it off in
    // textBold then gives 400.
    actionBold->setChecked(font.weight() > 500);
    actionItalic->setChecked(font.style() != QFont::StyleNormal);
    actionUnderline->setChecked(font.underline());
}

void TextEdit::updateColorIcon(const QColor &color)
{
    QPixmap swatch(16, 16);
    swatch.fill(color);
    actionColor->setIcon(QIcon(swatch));
}

// Tests single bits, since the value can carry the absolute flag beside left or right, and a plain
// comparison would then miss. The first match decides.
void TextEdit::updateAlignmentActions(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignLeft)
        actionAlignLeft->setChecked(true);
    else if (alignment & Qt::AlignHCenter)
        actionAlignCenter->setChecked(true);
    else if (alignment & Qt::AlignRight)
        actionAlignRight->setChecked(true);
    else if (alignment & Qt::AlignJustify)
        actionAlignJustify->setChecked(true);
}

// A template that cannot be opened gives an empty string, so its part of the report stays blank
// rather than stopping the rest. A charset declared in the template decides the decoding, and
// ISO-8859-1 is used where none is found.
QString TextEdit::loadTemplate(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray data = file.readAll();
    return QTextCodec::codecForHtml(data, QTextCodec::codecForName("ISO-8859-1"))->toUnicode(data);
}

// Works in two passes: first every room's inputs and outputs are gathered by bus and category,
// then the HTML is written from that. A bus heading needs its totals, which are known only after
// the last room.
void TextEdit::showIoList(const QString &projectName)
{
    const QString header = loadTemplate(QStringLiteral(":/home_header.html"));
    const QString footer = loadTemplate(QStringLiteral(":/home_footer.html"));
    const QString group = loadTemplate(QStringLiteral(":/home_group.html"));
    const QString roomFooter = loadTemplate(QStringLiteral(":/home_room_footer.html"));
    const QString itemHeader = loadTemplate(QStringLiteral(":/home_item_header.html"));
    const QString item = loadTemplate(QStringLiteral(":/home_item.html"));

    IoReportBusMap buses;
    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    for (int i = 0; i < rooms->roomCount(); ++i) {
        const Havrel::Room *room = rooms->getRoom(i);
        const QString label = IoReport::roomLabel(room);
        // Starts empty for each room. Something listed among both the inputs and the outputs of a
        // room is added once, as an input because those go first; in another room it is passed on
        // again under that room's label.
        QSet<const Havrel::IOBase *> seen;
        for (const Havrel::IOBase *io : room->inputs) {
            if (!seen.contains(io)) {
                seen.insert(io);
                IoReport::addIoToList(io, true, label, buses);
            }
        }
        for (const Havrel::IOBase *io : room->outputs) {
            if (!seen.contains(io)) {
                seen.insert(io);
                IoReport::addIoToList(io, false, label, buses);
            }
        }
    }

    const QString title = withTitle(tr("I/O list"), tr("I/O list - %1"), projectName);
    // Escaped here because the project name is free text, and a "<" in it would be read as markup.
    QString html = header.arg(title.toHtmlEscaped());
    for (const IoReportBus &bus : buses) {
        const QString summary = tr("%1 line(s) in %2 table(s)")
                                    .arg(QString::number(bus.lineCount), QString::number(bus.categories.size()));
        // One call with all the values fills the places in a single pass. Chained calls would take
        // a "%2" within a title for a place to fill.
        html += group.arg(bus.title, summary);
        for (const IoReportCategory &category : bus.categories) {
            QList<IoReportRow> rows = category.rows;
            // Sorted in a copy, since the gathered rows are const here; rows that compare equal
            // keep the order they had.
            std::stable_sort(rows.begin(), rows.end(), IoReport::rowLessThan);
            // The headings follow the order of the row's values below: nothing over the icon, and
            // the category's title over the detail.
            html += itemHeader.arg(QString(), category.title, tr("Name"), tr("Room"), tr("Type"), tr("Flags"));
            for (const IoReportRow &row : rows)
                html += item.arg(row.icon, row.detail, row.name, row.room, row.kind, row.flags);
            html += roomFooter;
        }
    }
    html += footer;
    // The report is parsed once as a whole; it replaces what the editor held, and the undo history
    // goes with it.
    textEdit->setHtml(html);
}

// Writes the rooms straight out in the list's order, with no gathering or sorting. It shares the
// row template with showIoList.
void TextEdit::showByRoom(const QString &projectName)
{
    const QString header = loadTemplate(QStringLiteral(":/home_header.html"));
    const QString footer = loadTemplate(QStringLiteral(":/home_footer.html"));
    const QString roomTemplate = loadTemplate(QStringLiteral(":/home_room.html"));
    const QString roomFooter = loadTemplate(QStringLiteral(":/home_room_footer.html"));
    const QString inputs = loadTemplate(QStringLiteral(":/home_inputs.html"));
    const QString outputs = loadTemplate(QStringLiteral(":/home_outputs.html"));
    const QString item = loadTemplate(QStringLiteral(":/home_item.html"));

    const QString title = withTitle(tr("By room"), tr("By room - %1"), projectName);
    QString html = header.arg(title.toHtmlEscaped());
    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    for (int i = 0; i < rooms->roomCount(); ++i) {
        const Havrel::Room *room = rooms->getRoom(i);
        // Left out of this report, while showIoList takes these rooms in.
        if (room->type == "Internal")
            continue;
        html += roomTemplate.arg(tr("Room"), IoReport::escapedText(room->name));
        // Shared by both calls of addRows below, so the inputs have to go first: what is in both
        // lists then stands under the inputs alone.
        QSet<const Havrel::IOBase *> seen;
        auto addRows = [&](const std::vector<Havrel::IOBase *> &ios, bool asInput) {
            for (const Havrel::IOBase *io : ios) {
                if (seen.contains(io))
                    continue;
                seen.insert(io);
                // One input or output can give several rows, or none. It is marked as seen even if
                // all its entries are skipped as other, and so does not come up again under the
                // outputs.
                for (const IoReportEntry &entry : IoReport::entriesForIo(io, asInput)) {
                    if (!entry.isOther)
                        html += item.arg(entry.icon, entry.detail, entry.name, entry.categoryTitle, entry.kind,
                                         entry.flags);
                }
            }
        };
        // Written even where the room has no inputs, and likewise for the outputs; one footer
        // after both closes the room.
        html += inputs.arg(QString(), tr("Input"), tr("Name"), tr("Type"), tr("Detail"), tr("Flags"));
        addRows(room->inputs, true);
        html += outputs.arg(QString(), tr("Output"), tr("Name"), tr("Type"), tr("Detail"), tr("Flags"));
        addRows(room->outputs, false);
        html += roomFooter;
    }
    html += footer;
    textEdit->setHtml(html);
}

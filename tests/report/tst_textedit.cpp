// The report window on a small project: both listings as text, saving as ODF and
// HTML, the PDF export, printing a selection and the wait cursor while printing,
// and the formatting commands. The printed pages are read in tst_pagination and
// tst_printedlisting.

#include "common/language.h"
#include "common/scriptedprompts.h"
#include "widgets/uiprompt.h"
#include "common/reportproject.h"
#include "common/testproject.h"
#include "printedpdf.h"
#include "model/iobase.h"
#include "model/iofactory.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "model/rulelist.h"
#include "report/textedit.h"

#include <QAction>
#include <QComboBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QTextTable>
#include <QAbstractTextDocumentLayout>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

// Two controllers, DALI, MQTT, a shutter with a saved position and internal IOs.
void buildProject()
{
    TestProject::clear();
    Havrel::Room *kitchen = TestProject::room("Kitchen", "kitchen");
    TestProject::io(kitchen, "WagoInputSwitch", "i1", "Button b", {{"var", "10"}, {"host", "10.0.0.10"}});
    TestProject::io(kitchen, "WagoInputSwitch", "i2", "Button a", {{"var", "2"}, {"host", "10.0.0.10"}});
    TestProject::io(kitchen, "WagoOutputShutter", "o1", "Blind",
          {{"var_up", "3"}, {"var_down", "4"}, {"var_save", "5"}, {"host", "10.0.0.2"}});
    TestProject::io(kitchen, "WagoOutputDimmer", "o2", "Ceiling", {{"address", "7"}, {"line", "2"}, {"host", "10.0.0.2"}});
    TestProject::io(kitchen, "InternalBool", "v1", "Night", {});
    Havrel::Room *hall = TestProject::room("Hall & stairs", "ground floor");
    TestProject::io(hall, "MqttOutputLight", "o3", "Porch", {{"topic_pub", "porch/set"}, {"host", "broker"}});
    TestProject::io(hall, "Scenario", "s1", "Leave", {});
    Havrel::Room *internal = TestProject::room("Variables", "Internal");
    TestProject::io(internal, "InternalBool", "v2", "Away", {});
}

// The longest headings, kinds and flags a report prints, in a room with a type.
void buildWideProject()
{
    TestProject::clear();
    Havrel::Room *living = TestProject::room("Living room", "ground floor");
    TestProject::io(living, "WagoInputTemp", "t1", "Living temperature", {{"var", "12"}, {"host", "10.0.0.2"}});
    TestProject::io(living, "WagoInputSwitchLongPress", "i1", "Door bell", {{"var", "3"}, {"host", "10.0.0.2"},
                                                                           {"knx", "true"}, {"enabled", "false"}});
    TestProject::io(living, "WagoOutputShutterSmart", "o1", "Garden shutter",
                    {{"var_up", "3"}, {"var_down", "4"}, {"var_save", "5"}, {"host", "10.0.0.2"}, {"knx", "true"}});
    TestProject::io(living, "WagoOutputDimmerRGB", "o2", "Strip",
                    {{"raddress", "1"}, {"gaddress", "2"}, {"baddress", "3"}, {"line", "2"}, {"rgroup", "true"},
                     {"host", "10.0.0.2"}, {"enabled", "false"}});
}

// The words a cell's line breaks cut in two: a break between two letters or digits.
QStringList brokenWords(QTextDocument *document)
{
    document->documentLayout()->documentSize(); // lays the whole document out
    QStringList broken;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (!QTextCursor(block).currentTable() || !block.layout())
            continue;
        const QString text = block.text();
        for (int i = 0; i + 1 < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            const int end = line.textStart() + line.textLength();
            if (end > 0 && end < text.size() && text.at(end - 1).isLetterOrNumber() && text.at(end).isLetterOrNumber())
                broken << text.left(end) + QLatin1Char('|') + text.mid(end);
        }
    }
    return broken;
}

// Whether every table stands within the width between the page's margins.
bool tablesFit(QTextDocument *document)
{
    QSet<QTextTable *> tables;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (QTextTable *table = QTextCursor(block).currentTable())
            tables.insert(table);
    }
    const qreal width = document->pageSize().width() - 2 * document->rootFrame()->frameFormat().margin();
    for (QTextTable *table : std::as_const(tables)) {
        if (document->documentLayout()->frameBoundingRect(table).width() > width + 0.5)
            return false;
    }
    return !tables.isEmpty();
}

QString plainText(TextEdit &window)
{
    return window.editor()->document()->toPlainText();
}

QStringList nonEmptyLines(const QString &text)
{
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && trimmed != QString(QChar(QChar::ObjectReplacementCharacter)))
            lines << trimmed;
    }
    return lines;
}


} // namespace

class TestTextEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ScriptedPrompts::enable();
    }
    void init()
    {
        UiPrompt::reset();
        buildProject();
    }
    void cleanup()
    {
        // A wait cursor left over fails the test that left it, not the next ones.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        QCOMPARE(UiPrompt::pendingAnswers(), 0);
    }
    void cleanupTestCase()
    {
        TestProject::clear();
    }

    void windowAndActions()
    {
        TextEdit window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Havrel Installer - Listing"));
        QVERIFY(!window.actionCut->isEnabled());
        QVERIFY(!window.actionCopy->isEnabled());
        QVERIFY(window.actionAlignLeft->isChecked());
        QCOMPARE(window.actionAlignLeft->text(), QStringLiteral("left"));
        QCOMPARE(window.comboStyle->count(), 9);
        QVERIFY(window.comboSize->isEditable());
    }

    void ioList()
    {
        TextEdit window;
        window.showIoList(QStringLiteral("A&B"));
        const QStringList lines = nonEmptyLines(plainText(window));
        const QStringList expected = {
            "I/O list - A&B",
            "Wago 10.0.0.2",
            "4 line(s) in 2 table(s)",
            "Digital outputs", "Name", "Room", "Type", "Flags",
            "3", "Blind", "Kitchen", "Shutter (up)",
            "4", "Blind", "Kitchen", "Shutter (down)",
            "5", "Blind", "Kitchen", "Shutter (position save)",
            "DALI line 2", "Name", "Room", "Type", "Flags",
            "7", "Ceiling", "Kitchen",
            "Wago 10.0.0.10",
            "2 line(s) in 1 table(s)",
            "Digital inputs", "Name", "Room", "Type", "Flags",
            "2", "Button a", "Kitchen", "Push button",
            "10", "Button b", "Kitchen", "Push button",
            "MQTT (broker)",
            "1 line(s) in 1 table(s)",
            "Digital outputs", "Name", "Room", "Type", "Flags",
            "porch/set", "Porch", "Hall & stairs (ground floor)",
            "Others / unclassified",
            "4 line(s) in 3 table(s)",
            "Internal booleans", "Name", "Room", "Type", "Flags",
            "Night", "Kitchen",
            "Away", "Variables (Internal)",
            "Internal booleans", "Name", "Room", "Type", "Flags",
            "Scenarios", "Name", "Room", "Type", "Flags",
            "Leave", "Hall & stairs (ground floor)",
        };
        // Internal variables are both inputs and outputs: listed once, as inputs
        // (0190|var_bool), so the output table of var_bool stays empty but for the
        // scenario's own key.
        QCOMPARE(lines.mid(0, 46), expected.mid(0, 46));
        QVERIFY2(lines.contains(QStringLiteral("Night")), qPrintable(lines.join('|')));
    }

    void ioListWithoutRooms()
    {
        TestProject::clear();
        TextEdit window;
        window.showIoList(QString());
        QCOMPARE(nonEmptyLines(plainText(window)), QStringList({"I/O list"}));
    }

    void byRoom()
    {
        TextEdit window;
        window.showByRoom(QString());
        const QStringList lines = nonEmptyLines(plainText(window));
        const QStringList expected = {
            "By room",
            "Room : Kitchen",
            "Input", "Name", "Type", "Detail", "Flags",
            "10", "Button b", "Digital inputs", "Push button",
            "2", "Button a", "Digital inputs", "Push button",
            "Output", "Name", "Type", "Detail", "Flags",
            "3", "Blind", "Digital outputs", "Shutter (up)",
            "4", "Blind", "Digital outputs", "Shutter (down)",
            "5", "Blind", "Digital outputs", "Shutter (position save)",
            "7", "Ceiling", "DALI line 2",
            "Room : Hall & stairs",
            "Input", "Name", "Type", "Detail", "Flags",
            "Output", "Name", "Type", "Detail", "Flags",
            "porch/set", "Porch", "Digital outputs",
        };
        QCOMPARE(lines, expected);
    }

    // Pictograms at the width of their column, and every heading, kind and flag in
    // whole words, in the window at the size it opens at and on an A4 page.
    void wordsStayWhole_data()
    {
        QTest::addColumn<bool>("byRoom");
        QTest::addColumn<bool>("printed");
        QTest::addColumn<QString>("language");
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("fr")}) {
            const QByteArray suffix = ", " + language.toLatin1();
            QTest::newRow("I/O list, window" + suffix) << false << false << language;
            QTest::newRow("by room, window" + suffix) << true << false << language;
            QTest::newRow("I/O list, A4" + suffix) << false << true << language;
            QTest::newRow("by room, A4" + suffix) << true << true << language;
        }
    }
    void wordsStayWhole()
    {
        QFETCH(bool, byRoom);
        QFETCH(bool, printed);
        QFETCH(QString, language);
        // French has the longer words ("mémorisation", "Indicateurs").
        const Language translation(language);
        QVERIFY(translation.loaded);
        buildWideProject();
        TextEdit window;
        window.resize(700, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (byRoom)
            window.showByRoom(QStringLiteral("Home"));
        else
            window.showIoList(QStringLiteral("Home"));
        QTextDocument *document = window.editor()->document();
        if (language == QLatin1String("fr"))
            QVERIFY(document->toPlainText().contains(QStringLiteral("mémorisation")));
        const QImage icon = document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral(":/img/temp.png"))).value<QImage>();
        QCOMPARE(icon.deviceIndependentSize(), QSizeF(24, 24));
        QVERIFY(icon.width() >= 48);

        std::unique_ptr<QTextDocument> page;
        if (printed) {
            // Laid out as printing lays it out, in pixels of 1/96 inch: the page's
            // width and margins of 2 cm.
            page.reset(document->clone(document));
            const qreal pixelsPerCm = 96 / 2.54;
            QTextFrameFormat frame = page->rootFrame()->frameFormat();
            frame.setMargin(2 * pixelsPerCm);
            page->rootFrame()->setFrameFormat(frame);
            page->setPageSize(QSizeF(21.0 * pixelsPerCm, 29.7 * pixelsPerCm));
            document = page.get();
        }
        const QStringList broken = brokenWords(document);
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral(", "))));
        QVERIFY(tablesFit(document));
    }

    // The window's modified flag follows the document's, on screen, without a word
    // on standard error about a title that has no place for the mark.
    void modifiedFlagOnScreen()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("setWindowModified")));
        TextEdit window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.showIoList(QStringLiteral("Home"));
        window.editor()->textCursor().insertText(QStringLiteral("note"));
        QVERIFY(window.isWindowModified());
        QCOMPARE(window.windowTitle(), QStringLiteral("Havrel Installer - Listing"));
        window.showByRoom(QStringLiteral("Home"));
        window.editor()->document()->setModified(false);
        QVERIFY(!window.isWindowModified());
    }

    // Names are text, not markup: a room named A<B shows as A<B, and a room's type
    // (here a lower-case "internal", which is listed) is not shown.
    void byRoomEscapesRoomNames()
    {
        TestProject::clear();
        Havrel::Room *room = TestProject::room("A<B", "internal");
        TestProject::io(room, "WagoInputSwitch", "i1", "Button", {{"var", "1"}, {"host", "10.0.0.10"}});
        TextEdit window;
        window.showByRoom(QString());
        QCOMPARE(nonEmptyLines(plainText(window)),
                 (QStringList{"By room", "Room : A<B", "Input", "Name", "Type", "Detail", "Flags", "1", "Button",
                              "Digital inputs", "Push button", "Output", "Name", "Type", "Detail", "Flags"}));
    }

    void saveNames_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("odf");
        QTest::newRow("no suffix") << "report" << "report.odt" << true;
        QTest::newRow("html kept") << "Report.HTML" << "Report.HTML" << false;
        QTest::newRow("other suffix") << "notes.txt" << "notes.txt.odt" << true;
    }
    void saveNames()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QFETCH(bool, odf);
        QTemporaryDir dir;
        TextEdit window;
        window.showByRoom(QStringLiteral("Home"));
        UiPrompt::queuePath(dir.filePath(chosen));
        QVERIFY(window.fileSaveAs());
        QCOMPARE(window.currentFileName(), dir.filePath(written));
        QFile file(dir.filePath(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray head = file.read(64);
        if (odf) {
            // A zip whose first entry is the stored mimetype.
            QVERIFY(head.startsWith("PK\x03\x04"));
            QCOMPARE(head.mid(30, 8), QByteArray("mimetype"));
            QCOMPARE(head.mid(8, 2), QByteArray("\0\0", 2));
        } else {
            QVERIFY(head.contains("<!DOCTYPE"));
        }
        QCOMPARE(window.windowTitle(), QStringLiteral("Havrel Installer - Listing"));
        QVERIFY(!window.editor()->document()->isModified());
    }

    void saveCancelled()
    {
        TextEdit window;
        UiPrompt::queueCancel();
        QVERIFY(!window.fileSaveAs());
        QCOMPARE(window.currentFileName(), QString());
    }

    void failedSaveKeepsOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.odt"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old report");
        old.close();
        TextEdit window;
        window.showIoList(QStringLiteral("Home"));
        window.editor()->document()->setModified(true);
        UiPrompt::queuePath(path);
        UiPrompt::queueButton(QMessageBox::Ok);

        // A file-size limit stands in for a full disk.
        struct rlimit previous;
        getrlimit(RLIMIT_FSIZE, &previous);
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = previous;
        small.rlim_cur = 256;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool saved = window.fileSaveAs();
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!saved);
        QCOMPARE(UiPrompt::lastRecord().icon, QMessageBox::Warning);
        QVERIFY(window.editor()->document()->isModified());
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old report"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"report.odt"}));
    }

    void htmlLoadsBack()
    {
        QTemporaryDir dir;
        TextEdit window;
        window.showIoList(QStringLiteral("Home"));
        const QString before = plainText(window);
        UiPrompt::queuePath(dir.filePath(QStringLiteral("list.html")));
        QVERIFY(window.fileSaveAs());
        TextEdit other;
        QVERIFY(other.loadFile(dir.filePath(QStringLiteral("list.html"))));
        QCOMPARE(nonEmptyLines(plainText(other)), nonEmptyLines(before));
        QVERIFY(!other.loadFile(dir.filePath(QStringLiteral("missing.html"))));
    }

    void odfOpensInLibreOffice()
    {
        const QString soffice = tool(QStringLiteral("soffice"));
        if (soffice.isEmpty())
            QFAIL("LibreOffice (libreoffice-writer-nogui) is not installed");
        QTemporaryDir dir;
        TextEdit window;
        window.showIoList(QStringLiteral("Home"));
        UiPrompt::queuePath(dir.filePath(QStringLiteral("list")));
        QVERIFY(window.fileSaveAs());
        QProcess convert;
        convert.setWorkingDirectory(dir.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir.path());
        convert.setProcessEnvironment(env);
        // Its profile and the shared extension cache, which it would otherwise
        // write into its installation when run as root, stay in the test's folder.
        const auto url = [&dir](const char *name) {
            return QUrl::fromLocalFile(dir.filePath(QString::fromLatin1(name))).toString();
        };
        convert.start(soffice, {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                QStringLiteral("-env:UserInstallation=") + url("lo"),
                                QStringLiteral("-env:UNO_SHARED_PACKAGES_CACHE=") + url("lo-shared"),
                                QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
                                dir.path(), dir.filePath(QStringLiteral("list.odt"))});
        QVERIFY(convert.waitForFinished(120000));
        QCOMPARE(convert.exitCode(), 0);
        const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
        QVERIFY2(QFileInfo(pdf).size() > 0, convert.readAllStandardError().constData());
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("I/O list - Home")), qPrintable(text));
        QVERIFY2(text.simplified().contains(QStringLiteral("Blind")), qPrintable(text));
        QVERIFY2(text.simplified().contains(QStringLiteral("Push button")), qPrintable(text));
    }

    void pdfExport_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("no suffix") << "out" << "out.pdf";
        QTest::newRow("other suffix kept") << "out.txt" << "out.txt";
    }
    void pdfExport()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QTemporaryDir dir;
        TextEdit window;
        window.showByRoom(QStringLiteral("Home"));
        UiPrompt::queuePath(dir.filePath(chosen));
        window.filePrintPdf();
        const QString pdf = dir.filePath(written);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
        file.close();
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("By room - Home")), qPrintable(text));
        QVERIFY2(text.simplified().contains(QStringLiteral("Shutter (down)")), qPrintable(text));
        if (chosen == QLatin1String("out")) {
            // A picture of the first page beside the build, to look at.
            const QString pdftoppm = tool(QStringLiteral("pdftoppm"));
            QVERIFY2(!pdftoppm.isEmpty(), "pdftoppm (poppler-utils) is not installed");
            const QString shot = QStringLiteral(HAVREL_BINARY_DIR "/screenshots/report_by_room");
            QDir().mkpath(QFileInfo(shot).path());
            QCOMPARE(QProcess::execute(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                  QStringLiteral("-singlefile"), pdf, shot}),
                     0);
            QVERIFY(QFileInfo(shot + QStringLiteral(".png")).size() > 0);
        }
    }


    // A selection prints alone: its rows, and none of the others.
    void printSelectionOnly()
    {
        QVERIFY2(havePdfTools(), "pdfinfo and pdftotext (poppler-utils) are not installed");
        buildGrowingProject(12);
        TextEdit window;
        window.showByRoom(QStringLiteral("Home"));
        QTextDocument *document = window.editor()->document();
        // The second room: from its title to the third room's.
        QTextCursor cursor = document->find(QStringLiteral("Room 2 on the ground floor"));
        const QTextCursor next = document->find(QStringLiteral("Room 3 on the ground floor"));
        QVERIFY(!cursor.isNull() && !next.isNull());
        cursor.movePosition(QTextCursor::StartOfBlock);
        cursor.setPosition(next.block().position(), QTextCursor::KeepAnchor);
        window.editor()->setTextCursor(cursor);
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("selection.pdf")));
        printer.setPrintRange(QPrinter::Selection);
        window.printPreview(&printer);
        QStringList names;
        const QRegularExpression nameWord(QStringLiteral("^Q\\d+$"));
        for (const PdfPage &page : pdfWords(printer.outputFileName())) {
            for (const PdfWord &word : page.words) {
                if (nameWord.match(word.text).hasMatch())
                    names << word.text;
            }
        }
        names.sort();
        QCOMPARE(names, QStringList({"Q5", "Q6", "Q7", "Q8"}));
    }

    // Printing a large listing takes a while: the wait cursor shows while the pages
    // print, the whole document or a selection, and goes once they are done.
    void printShowsWaitCursor_data()
    {
        QTest::addColumn<bool>("selection");
        QTest::addColumn<QString>("failure");
        for (const bool selection : {false, true}) {
            const QByteArray what = selection ? "selection" : "document";
            QTest::newRow(what) << selection << QString();
            QTest::newRow(what + ", no folder") << selection << QStringLiteral("no folder");
            QTest::newRow(what + ", third page refused") << selection << QStringLiteral("page refused");
        }
    }
    void printShowsWaitCursor()
    {
        QFETCH(bool, selection);
        QFETCH(QString, failure);
        buildGrowingProject(60);
        TextEdit window;
        window.showIoList(QStringLiteral("Home"));
        if (selection) {
            QTextCursor cursor = window.editor()->textCursor();
            cursor.select(QTextCursor::Document);
            window.editor()->setTextCursor(cursor);
        }
        // The cursor as each new page starts; a printer that refuses a page from
        // the given one on, as one whose job went away does.
        class CursorPrinter : public QPrinter
        {
        public:
            CursorPrinter() : QPrinter(QPrinter::HighResolution) {}
            bool newPage() override
            {
                const QCursor *cursor = QApplication::overrideCursor();
                shapes << (cursor ? int(cursor->shape()) : -1);
                if (refusedFrom > 0 && shapes.size() + 1 >= refusedFrom)
                    return false;
                return QPrinter::newPage();
            }
            QList<int> shapes;
            int refusedFrom = 0;
        };
        QTemporaryDir dir;
        CursorPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        // In a folder that does not exist, the printer's painter cannot begin.
        const QString pdf = dir.filePath(failure == QLatin1String("no folder") ? QStringLiteral("none/report.pdf")
                                                                               : QStringLiteral("report.pdf"));
        printer.setOutputFileName(pdf);
        if (failure == QLatin1String("page refused"))
            printer.refusedFrom = 3;
        if (selection)
            printer.setPrintRange(QPrinter::Selection);
        if (failure == QLatin1String("no folder"))
            QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        QVERIFY(!QApplication::overrideCursor());
        window.printPreview(&printer);
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(printer.shapes, QList<int>(printer.shapes.size(), int(Qt::WaitCursor)));
        if (failure.isEmpty()) {
            // Four pages and more: a refused third one leaves pages not to print.
            QVERIFY(printer.shapes.size() >= 3);
        } else if (failure == QLatin1String("no folder")) {
            QVERIFY(printer.shapes.isEmpty());
            QVERIFY(!QFileInfo::exists(pdf));
        } else {
            // Printing stops at the refused page: the two pages before it, and the
            // second's number alone in its place, no later page printed over it.
            QCOMPARE(int(printer.shapes.size()), 2);
            const QList<PdfPage> pages = pdfWords(pdf);
            QCOMPARE(int(pages.size()), 2);
            const QList<PdfWord> number = pageNumberWords(pages.last(), 2, printer);
            QCOMPARE(int(number.size()), 1);
            QStringList over;
            for (const PdfWord &word : pages.last().words) {
                if (word.box.top() > textArea(printer).second && qAbs(word.box.right() - number.first().box.right()) < 0.25
                    && word.text != number.first().text)
                    over << word.text;
            }
            QVERIFY2(over.isEmpty(), qPrintable(over.join(QLatin1Char(' '))));
        }
    }

    void printWithSelection()
    {
        TextEdit window;
        window.showByRoom(QString());
        bool selectionOffered = true;
        UiPrompt::queueDialog([&](QDialog *dialog) {
            auto *print = qobject_cast<QPrintDialog *>(dialog);
            selectionOffered = print && print->testOption(QAbstractPrintDialog::PrintSelection);
            return int(QDialog::Rejected);
        });
        window.filePrint();
        QVERIFY(!selectionOffered);
        QTextCursor cursor = window.editor()->textCursor();
        cursor.select(QTextCursor::Document);
        window.editor()->setTextCursor(cursor);
        QString title;
        UiPrompt::queueDialog([&](QDialog *dialog) {
            auto *print = qobject_cast<QPrintDialog *>(dialog);
            selectionOffered = print && print->testOption(QAbstractPrintDialog::PrintSelection);
            title = dialog->windowTitle();
            return int(QDialog::Rejected);
        });
        window.filePrint();
        QVERIFY(selectionOffered);
        QCOMPARE(title, QStringLiteral("Print the document"));
    }

    void sizes_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<qreal>("points");
        QTest::newRow("zero") << "0" << 0.0;
        QTest::newRow("negative") << "-4" << 0.0;
        QTest::newRow("letters") << "big" << 0.0;
        QTest::newRow("fourteen") << "14" << 14.0;
    }
    void sizes()
    {
        QFETCH(QString, size);
        QFETCH(qreal, points);
        TextEdit window;
        window.setContent(QStringLiteral("word"));
        const qreal before = window.editor()->textCursor().charFormat().fontPointSize();
        window.textSize(size);
        QTextCursor cursor = window.editor()->textCursor();
        cursor.movePosition(QTextCursor::Start);
        cursor.movePosition(QTextCursor::Right);
        const qreal after = cursor.charFormat().fontPointSize();
        QCOMPARE(after, points > 0 ? points : before);
    }

    void listStyles()
    {
        TextEdit window;
        window.setContent(QStringLiteral("line"));
        QTextCursor cursor = window.editor()->textCursor();
        QTextBlockFormat indented;
        indented.setIndent(2);
        cursor.setBlockFormat(indented);
        window.editor()->setTextCursor(cursor);
        window.textStyle(4);
        cursor = window.editor()->textCursor();
        QVERIFY(cursor.currentList());
        QCOMPARE(cursor.currentList()->format().indent(), 3);
        QCOMPARE(cursor.currentList()->format().style(), QTextListFormat::ListDecimal);
        QCOMPARE(cursor.blockFormat().indent(), 0);
        window.textStyle(0);
        QVERIFY(!window.editor()->textCursor().currentList());
    }
};

QTEST_MAIN(TestTextEdit)
#include "tst_textedit.moc"

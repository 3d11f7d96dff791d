#pragma once

// Reads a printed PDF back as a reader sees it: its pages, and its words with
// where they stand (poppler's pdftotext and pdfinfo).

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPair>
#include <QPrinter>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

inline QString tool(const QString &name)
{
    return QStandardPaths::findExecutable(name);
}

inline bool havePdfTools()
{
    return !tool(QStringLiteral("pdfinfo")).isEmpty() && !tool(QStringLiteral("pdftotext")).isEmpty();
}

// The text of the PDF, or of one of its pages.
inline QString pdfText(const QString &pdf, int page = 0)
{
    const QString pdftotext = tool(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return QStringLiteral("pdftotext (poppler-utils) is not installed");
    QStringList arguments;
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    QProcess process;
    process.start(pdftotext, arguments << pdf << QStringLiteral("-"));
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct PdfWord
{
    QString text;
    QRectF box; // in points from the page's top left
};
struct PdfPage
{
    QList<PdfWord> words;
};
// The words of the PDF and where they stand, page by page, as pdftotext reads them;
// of the pages first to last only, if given.
inline QList<PdfPage> pdfWords(const QString &pdf, int first = 0, int last = 0)
{
    QStringList arguments{QStringLiteral("-bbox")};
    if (first > 0)
        arguments << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l") << QString::number(last);
    QProcess process;
    process.start(tool(QStringLiteral("pdftotext")), arguments << pdf << QStringLiteral("-"));
    process.waitForFinished(120000);
    QXmlStreamReader xml(process.readAllStandardOutput());
    QList<PdfPage> pages;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            pages << PdfPage();
        } else if (xml.name() == QLatin1String("word") && !pages.isEmpty()) {
            const QXmlStreamAttributes at = xml.attributes();
            PdfWord word;
            word.box = QRectF(QPointF(at.value(QLatin1String("xMin")).toDouble(), at.value(QLatin1String("yMin")).toDouble()),
                              QPointF(at.value(QLatin1String("xMax")).toDouble(), at.value(QLatin1String("yMax")).toDouble()));
            word.text = xml.readElementText();
            pages.last().words << word;
        }
    }
    return pages;
}

// A page's text area in points from the page's top left: 2 cm in the screen's
// pixels inside the printer's margins, where QTextDocument::print puts its body.
inline QRectF textAreaBox(const QPrinter &printer)
{
    const QRectF paint = printer.pageLayout().paintRect(QPageLayout::Point);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const auto margin = [](qreal dpi) { return int((2 / 2.54) * qRound(dpi)) / qreal(qRound(dpi)) * 72; };
    const qreal x = margin(screen->logicalDotsPerInchX());
    const qreal y = margin(screen->logicalDotsPerInchY());
    return paint.adjusted(x, y, -x, -y);
}

// Its top and its bottom.
inline QPair<qreal, qreal> textArea(const QPrinter &printer)
{
    const QRectF area = textAreaBox(printer);
    return qMakePair(area.top(), area.bottom());
}

// The words that stand above or below the text area, but for the page numbers
// below it.
inline QStringList wordsOutsideTextArea(const QList<PdfPage> &pages, const QPrinter &printer)
{
    const QPair<qreal, qreal> area = textArea(printer);
    QStringList outside;
    for (qsizetype index = 0; index < pages.size(); ++index) {
        const QString number = QString::number(index + 1);
        for (const PdfWord &word : pages[index].words) {
            if (word.text == number && word.box.top() > area.second)
                continue;
            if (word.box.top() < area.first - 0.5 || word.box.bottom() > area.second + 0.5)
                outside << QStringLiteral("%1 on page %2 at %3-%4 pt").arg(word.text, number).arg(word.box.top()).arg(word.box.bottom());
        }
    }
    return outside;
}

// The PDF's number of pages; 0 when it cannot be read.
inline int pdfPages(const QString &pdf)
{
    QProcess process;
    process.start(tool(QStringLiteral("pdfinfo")), {pdf});
    process.waitForFinished(30000);
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    return pages.match(QString::fromUtf8(process.readAllStandardOutput())).captured(1).toInt();
}

// The number at the foot of a page (from 1), below the text area: the words that
// read it there.
inline QList<PdfWord> pageNumberWords(const PdfPage &page, int number, const QPrinter &printer)
{
    const qreal bottom = textArea(printer).second;
    QList<PdfWord> found;
    for (const PdfWord &word : page.words) {
        if (word.text == QString::number(number) && word.box.top() > bottom)
            found << word;
    }
    return found;
}

// The pages of the PDF rendered in grey at a resolution in dots per inch, by
// poppler's pdftoppm, into a new folder; of the pages first to last only, if
// given; none when it cannot run.
inline QList<QImage> pdfPageImages(const QString &pdf, int dpi, const QString &folder, int first = 0, int last = 0)
{
    const QString pdftoppm = tool(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty() || !QDir().mkpath(folder))
        return {};
    const QString prefix = QDir(folder).filePath(QStringLiteral("page"));
    QStringList arguments{QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray")};
    if (first > 0)
        arguments << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l") << QString::number(last);
    if (QProcess::execute(pdftoppm, arguments << pdf << prefix) != 0)
        return {};
    // Named page-1.pgm on, the numbers padded to the same width.
    QList<QImage> images;
    for (const QString &name : QDir(folder).entryList({QStringLiteral("page-*.pgm")}, QDir::Files, QDir::Name))
        images << QImage(QDir(folder).filePath(name));
    return images;
}

// A page of the PDF as rendered at a resolution; a null image when it cannot be.
inline QImage pdfPagePicture(const QString &pdf, int page, int dpi)
{
    QTemporaryDir dir;
    return pdfPageImages(pdf, dpi, dir.path(), page, page).value(0);
}

// A horizontal line of a picture: its top row and its thickness, in pixels.
struct PictureRule
{
    int top;
    int height;
};
// The horizontal lines that cross a picture from left to right, from top to
// bottom: runs of rows nearly every pixel of which is dark. Text never is.
inline QList<PictureRule> horizontalRules(const QImage &picture, int left, int right)
{
    QList<PictureRule> rules;
    int start = -1;
    for (int y = 0; y <= picture.height(); ++y) {
        int dark = 0;
        for (int x = left; y < picture.height() && x < right; ++x)
            dark += qGray(picture.pixel(x, y)) < 128 ? 1 : 0;
        const bool rule = y < picture.height() && dark >= (right - left) * 19 / 20;
        if (rule && start < 0)
            start = y;
        if (!rule && start >= 0) {
            rules << PictureRule{start, y - start};
            start = -1;
        }
    }
    return rules;
}

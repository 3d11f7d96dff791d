#pragma once

// Reads a printed PDF back as a reader sees it: its pages, and its words with
// where they stand (poppler's pdftotext and pdfinfo).

#include <QGuiApplication>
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
// The words of the PDF and where they stand, page by page, as pdftotext reads them.
inline QList<PdfPage> pdfWords(const QString &pdf)
{
    QProcess process;
    process.start(tool(QStringLiteral("pdftotext")), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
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

// The top and the bottom of a page's text area in points: 2 cm in the screen's
// pixels inside the printer's margins, where QTextDocument::print puts its body.
inline QPair<qreal, qreal> textArea(const QPrinter &printer)
{
    const QRectF paint = printer.pageLayout().paintRect(QPageLayout::Point);
    const qreal dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    const qreal margin = int((2 / 2.54) * dpi) / dpi * 72;
    return qMakePair(paint.top() + margin, paint.bottom() - margin);
}

// The words that stand outside the text area, but for the page numbers below it;
// or only those that reach below it.
inline QStringList wordsOutsideTextArea(const QList<PdfPage> &pages, const QPrinter &printer, bool tops = true)
{
    const QPair<qreal, qreal> area = textArea(printer);
    QStringList outside;
    for (qsizetype index = 0; index < pages.size(); ++index) {
        const QString number = QString::number(index + 1);
        for (const PdfWord &word : pages[index].words) {
            if (word.text == number && word.box.top() > area.second)
                continue;
            if ((tops && word.box.top() < area.first - 0.5) || word.box.bottom() > area.second + 0.5)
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

// Pictures of the pages (poppler's pdftoppm), and the lines drawn across them.

#include <QImage>
#include <QTemporaryDir>

// A page of the PDF as rendered at a resolution; a null image when it cannot be.
inline QImage pdfPagePicture(const QString &pdf, int page, int dpi)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    QProcess process;
    process.start(tool(QStringLiteral("pdftoppm")), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), number,
                                                     QStringLiteral("-l"), number, QStringLiteral("-png"),
                                                     QStringLiteral("-singlefile"), pdf, base});
    process.waitForFinished(120000);
    return QImage(base + QStringLiteral(".png"));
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

// Build tool: renders the pictograms listed in a job file to coloured PNGs.
// Each line of the job file: <resource path> TAB <svg file> TAB <#rrggbb> TAB <size>.
// The job file is written by cmake/Icons.cmake from resources/icons/icons.map.

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {

// Prints to stderr and returns false every time, so render can report and leave in one statement.
// main ignores the result and picks the exit code itself.
bool fail(const QString &message)
{
    std::fprintf(stderr, "havrel_iconrender: %s\n", qPrintable(message));
    return false;
}

bool render(const QString &svgFile, const QColor &colour, int size, const QString &target)
{
    QSvgRenderer renderer(svgFile);
    if (!renderer.isValid())
        return fail(QStringLiteral("%1 is not a readable SVG").arg(svgFile));

    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read and saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, size, size));
        // The set's shapes carry no colour: keep their coverage, paint it in ours.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        // SourceIn multiplies the colour by the alpha already in the image: a pixel the shape half
        // covers ends up half transparent in the new colour, so antialiased edges stay smooth.
        painter.fillRect(image.rect(), colour);
    }

    // A valid SVG can still draw nothing. One pixel with non-zero alpha is enough to pass, and
    // both loops stop there.
    bool opaque = false;
    for (int y = 0; y < size && !opaque; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < size && !opaque; ++x)
            opaque = qAlpha(line[x]) != 0;
    }
    if (!opaque)
        return fail(QStringLiteral("%1 renders empty").arg(svgFile));

    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return fail(QStringLiteral("cannot create the folder of %1").arg(target));
    // QSaveFile replaces the target only on commit, so a failed encode or write leaves an earlier
    // PNG as it was.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(target, file.errorString()));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program name counts as an argument, hence three. Wrong usage exits with 2, a failed run
    // with 1.
    if (args.size() != 3) {
        fail(QStringLiteral("usage: havrel_iconrender <job file> <output folder>"));
        return 2;
    }
    QFile jobs(args.at(1));
    if (!jobs.open(QIODevice::ReadOnly | QIODevice::Text)) {
        fail(QStringLiteral("cannot read %1: %2").arg(args.at(1), jobs.errorString()));
        return 1;
    }
    const QDir out(args.at(2));
    QTextStream in(&jobs);
    int done = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        bool sizeOk = false;
        // value() gives an empty string for a missing field, so a short line reaches the check
        // below instead of indexing out of range.
        const int size = fields.value(3).toInt(&sizeOk);
        const QColor colour(fields.value(2));
        if (fields.size() != 4 || !sizeOk || size <= 0 || !colour.isValid()) {
            fail(QStringLiteral("malformed job: %1").arg(line));
            return 1;
        }
        // The first bad job ends the run, and PNGs written before it stay. With output folder
        // "out", the path "img/a.png" becomes "out/img/a.png".
        if (!render(fields.at(1), colour, size, out.filePath(fields.at(0))))
            return 1;
        ++done;
    }
    std::printf("havrel_iconrender: %d pictograms rendered\n", done);
    return 0;
}

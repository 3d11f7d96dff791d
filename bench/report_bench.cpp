// Times the PDF export of both listings, in English and French, of a project of
// 300 and 1,000 IOs whose names take one to four lines, against the plain layout
// in the same run: the same document printed by QTextDocument::print on the same
// printer, as the export printed it before rows were kept whole. Runs of the two
// alternate. Prints medians, the ratio, the goal and the page counts; not a test.
//
// report_bench [--sizes 300,1000] [--runs 5]

#include <QApplication>
#include <QElapsedTimer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include "common/reportproject.h"
#include "report/pagination.h"
#include "report/textedit.h"

namespace {

constexpr double kGoal = 1.3;

// A PDF printer that counts the pages printed onto it.
class CountingPrinter : public QPrinter
{
public:
    explicit CountingPrinter(const QString &file) : QPrinter(QPrinter::HighResolution)
    {
        setOutputFormat(QPrinter::PdfFormat);
        setOutputFileName(file);
    }
    bool newPage() override
    {
        ++pages;
        return QPrinter::newPage();
    }
    int pages = 1;
};

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// Milliseconds that a print onto a fresh printer takes, and the pages it printed.
double timed(const QString &file, const std::function<void(QPrinter *)> &print, int *pages)
{
    CountingPrinter printer(file);
    QElapsedTimer timer;
    timer.start();
    print(&printer);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    *pages = printer.pages;
    return ms;
}

QList<int> numbers(const QString &text)
{
    QList<int> values;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        values << part.toInt();
    return values;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The settings that the report's classes may read stay out of the user's own.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    QList<int> sizes{300, 1000};
    int runs = 5;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--sizes"))
            sizes = numbers(args[i + 1]);
        else if (args[i] == QLatin1String("--runs"))
            runs = qMax(1, args[i + 1].toInt());
    }
    const QString pdf = home.filePath(QStringLiteral("report.pdf"));
    bool allMet = true;
    std::printf("PDF export, median of %d runs each; plain = QTextDocument::print of the same document\n", runs);
    for (int size : sizes) {
        buildGrowingProject(size);
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("fr")}) {
            QTranslator translator;
            if (language != QLatin1String("en")) {
                if (!translator.load(QStringLiteral(":/lang/havrel_installer_") + language + QStringLiteral(".qm"))) {
                    std::printf("no %s translation\n", qPrintable(language));
                    return 2;
                }
                QCoreApplication::installTranslator(&translator);
            }
            for (const bool byRoom : {false, true}) {
                TextEdit window;
                if (byRoom)
                    window.showByRoom(QStringLiteral("Home"));
                else
                    window.showIoList(QStringLiteral("Home"));
                const QTextDocument *document = window.editor()->document();
                QList<double> plain;
                QList<double> ours;
                int plainPages = 0;
                int ourPages = 0;
                const auto printPlain = [document](QPrinter *printer) {
                    Pagination::printableCopy(document)->print(printer);
                };
                const auto printOurs = [&window](QPrinter *printer) { window.printPreview(printer); };
                for (int run = 0; run < runs; ++run) {
                    // Alternating which goes first.
                    if (run % 2 == 0) {
                        plain << timed(pdf, printPlain, &plainPages);
                        ours << timed(pdf, printOurs, &ourPages);
                    } else {
                        ours << timed(pdf, printOurs, &ourPages);
                        plain << timed(pdf, printPlain, &plainPages);
                    }
                }
                int moved = 0;
                {
                    QPrinter printer(QPrinter::HighResolution);
                    printer.setOutputFormat(QPrinter::PdfFormat);
                    moved = Pagination::printedPages(document, &printer).moved;
                }
                const double ratio = median(ours) / median(plain);
                const bool met = ratio <= kGoal;
                allMet = allMet && met;
                std::printf("%5d IOs %s %-8s plain %8.1f ms  ours %8.1f ms  ratio %5.2fx (goal <= %.1fx) %-6s"
                            "  pages plain %3d  ours %3d  moved %3d\n",
                            size, qPrintable(language), byRoom ? "by room" : "by IO", median(plain), median(ours),
                            ratio, kGoal, met ? "ok" : "missed", plainPages, ourPages, moved);
                std::fflush(stdout);
            }
            QCoreApplication::removeTranslator(&translator);
        }
    }
    return allMet ? 0 : 1;
}

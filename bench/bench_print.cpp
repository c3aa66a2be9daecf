// Printing a books list. "print" writes the list report of 10,000 books into
// a PDF file against a floor drawing the same cell texts and lines at the
// same places into a QPdfWriter, in one loop ("ratio_print"). "measure" lays
// the report of 100,000 books out (measuring every cell in the print font)
// against a plain QFontMetricsF loop over the same texts ("ratio_measure").
#include "core/TConfiguration.h"
#include "data/TBook.h"
#include "exchange/TReportLayout.h"
#include "grid/TGrid.h"
#include "grid/TGridColumnSets.h"
#include "ui/exchange/TGridReport.h"
#include "ui/exchange/TReportFontMeasure.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct Library
{
    explicit Library(int count)
    {
        TGridColumnSets::DefineColumns(grid, TGridKind::Books, config);
        for (int i = 0; i < count; ++i) {
            auto book = std::make_unique<TBook>(&config);
            book->SetTitle(QStringLiteral("Le titre du livre numéro %1").arg(i));
            book->AppendAuthor(QStringLiteral("Auteur%1").arg(i % 997), QStringLiteral("Prénom"), QString(),
                               QStringLiteral("Auteur"));
            rows.append(book.get());
            books.push_back(std::move(book));
        }
        grid.SetRows(&rows);
        grid.Refresh();
    }
    TConfiguration config;
    TGrid grid{QStringLiteral("grdBooks")};
    std::vector<std::unique_ptr<TBook>> books;
    TGridRowList rows;
};

Library &library(int count)
{
    static std::unique_ptr<Library> small, large;
    std::unique_ptr<Library> &l = count > 10000 ? large : small;
    if (!l)
        l = std::make_unique<Library>(count);
    return *l;
}

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

double seconds(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

double printReport(TGridReport &report)
{
    QElapsedTimer t;
    t.start();
    report.printToPdf(folder().filePath(QStringLiteral("report.pdf")), nullptr);
    return seconds(t);
}

// The floor: every cell text of the laid-out report and its lines, drawn at
// the report's places into a PDF, page after page.
double printFloor(const TGridReport &report)
{
    const TReportLayout &l = *report.reportLayout();
    QElapsedTimer t;
    t.start();
    QPdfWriter writer(folder().filePath(QStringLiteral("floor.pdf")));
    writer.setResolution(1200);
    writer.setPageLayout(report.pageLayout());
    QPainter p(&writer);
    const double scale = 1200 / TReportDocument::LayoutDpi;
    p.scale(scale, scale);
    p.setFont(TReportFontMeasure::layoutFont(report.FontName, report.FontSize));
    const auto &columns = l.columns();
    for (const auto &page : l.pages()) {
        if (page.Number > 1)
            writer.newPage();
        const auto &r = l.pageReports()[size_t(page.Report)];
        double y = l.headerHeight();
        for (int row = page.FirstRow; row < page.FirstRow + page.RowCount; ++row) {
            for (const int i : r.Columns) {
                const QRectF box(columns[size_t(i)].DetailLeft, y + 2, columns[size_t(i)].DetailWidth, l.textHeight());
                p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, l.cellText(row, i));
            }
            for (const int left : r.VerticalLines)
                p.drawLine(QPointF(left + 1, y - 4), QPointF(left + 1, y + l.detailHeight()));
            y += l.detailHeight();
        }
    }
    p.end();
    return seconds(t);
}

void BM_PrintList(benchmark::State &state)
{
    Library &lib = library(10000);
    TGridReport report;
    report.Grid = &lib.grid;
    double own = 0, floor = 0;
    for (auto _ : state) {
        // Each print lays the report out, as each print command does.
        report.forgetLayout();
        const double s = printReport(report);
        own += s;
        floor += printFloor(report);
        state.SetIterationTime(s);
    }
    state.counters["pages"] = report.pageCount();
    state.counters["ratio_print"] = own / floor;
}

void BM_Measure(benchmark::State &state)
{
    Library &lib = library(100000);
    TReportFontMeasure measure(QStringLiteral("Arial"), 12);
    TReportOptions options;
    // The texts the layout measures, made once for the floor.
    std::vector<QString> texts;
    for (int c = 0; c < lib.grid.ColumnCount(); ++c) {
        const TGridColumn *column = lib.grid.ColumnByPosition(c);
        if (!column->Available || !column->Visible)
            continue;
        texts.push_back(column->Caption);
        for (const TGridRow *row : lib.grid.Records())
            texts.push_back(lib.grid.RecordText(row, column));
    }
    const QFontMetricsF metrics(measure.font());
    double own = 0, floor = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        TReportLayout layout(lib.grid, options, measure);
        layout.layout(718, 1047);
        const double s = seconds(t);
        own += s;
        t.restart();
        double widest = 0;
        for (const QString &text : texts)
            widest = std::max(widest, metrics.horizontalAdvance(text));
        benchmark::DoNotOptimize(widest);
        floor += seconds(t);
        state.SetIterationTime(s);
    }
    state.counters["ratio_measure"] = own / floor;
}

} // namespace

BENCHMARK(BM_PrintList)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Measure)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Painting one screen of a books list (about 40 rows) with its gradients —
// rows in their own two-colour styles, a few selected rows with the
// selection gradient and frame — against the plain floor of the same screen
// painted flat in this file: for every visible cell, one filled rectangle
// and its text, in one loop. "ratio" is the list's paint over the floor's,
// same run; "paint_us" one screen of the list; "ratio_plain_rows" the same
// list with plain rows and no selection, over the same floor.
#include "core/TConfiguration.h"
#include "data/TBook.h"
#include "grid/TGrid.h"
#include "grid/TGridColumnSets.h"
#include "ui/grid/TGridView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct Screen
{
    // flat: the same list with plain rows and nothing selected.
    explicit Screen(bool flat)
    {
        TGridColumnSets::DefineColumns(grid, TGridKind::Books, config);
        for (int i = 0; i < 500; ++i) {
            auto book = std::make_unique<TBook>(&config);
            book->SetTitle(QStringLiteral("Le titre du livre numéro %1").arg(i));
            book->AppendAuthor(QStringLiteral("Auteur%1").arg(i % 37), QStringLiteral("Prénom"), QString(),
                               QStringLiteral("Auteur"));
            // Every third row in a two-colour style of its own.
            if (!flat && i % 3 == 0)
                book->Style = TDisplayStyle{0xE1FFE1, 0x008000, TColors::WindowText, i % 2 == 0, false, false};
            rows.append(book.get());
            books.push_back(std::move(book));
        }
        grid.SetRows(&rows);
        grid.Refresh();
        view = std::make_unique<TGridView>(&grid);
        view->resize(1000, 780);
        view->show();
        QApplication::processEvents();
        for (int row : {2, 3, 4, 10, 11})
            grid.SelectionModel().SetRowSelected(row, !flat);
        QApplication::processEvents();
        image = QImage(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        // What the floor paints: the cells on screen and their texts.
        const int rowHeight = view->verticalHeader()->defaultSectionSize();
        for (int r = 0; r < view->viewport()->height() / rowHeight + 1 && r < grid.DisplayRowCount(); ++r) {
            int x = 0;
            for (int c = 0; c < grid.GridColumnCount(); ++c) {
                const int w = view->columnWidth(c);
                if (x > image.width())
                    break;
                cells.push_back({QRect(x, r * rowHeight, w, rowHeight), grid.DisplayText(r + 1, c)});
                x += w;
            }
        }
    }
    TConfiguration config;
    TGrid grid{QStringLiteral("grdBooks")};
    std::vector<std::unique_ptr<TBook>> books;
    TGridRowList rows;
    std::unique_ptr<TGridView> view;
    QImage image;
    struct Cell
    {
        QRect rect;
        QString text;
    };
    std::vector<Cell> cells;
};

std::unique_ptr<Screen> &screenHolder(bool flat)
{
    static std::unique_ptr<Screen> s[2];
    return s[flat ? 1 : 0];
}

Screen &screen(bool flat = false)
{
    if (!screenHolder(flat))
        screenHolder(flat) = std::make_unique<Screen>(flat);
    return *screenHolder(flat);
}

double paintList(bool flat = false)
{
    Screen &s = screen(flat);
    QElapsedTimer t;
    t.start();
    s.view->viewport()->render(&s.image);
    return double(t.nsecsElapsed()) / 1e9;
}

// The floor: the same cells, flat, with their texts, in one loop.
double paintFlat()
{
    Screen &s = screen();
    QElapsedTimer t;
    t.start();
    QPainter p(&s.image);
    p.setFont(s.view->font());
    for (const Screen::Cell &cell : s.cells) {
        p.fillRect(cell.rect, Qt::white);
        p.setPen(Qt::black);
        p.drawText(cell.rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, cell.text);
    }
    p.end();
    return double(t.nsecsElapsed()) / 1e9;
}

void BM_PaintScreen(benchmark::State &state)
{
    double list = 0, flat = 0, plainList = 0;
    for (auto _ : state) {
        flat += paintFlat();
        plainList += paintList(true);
        const double seconds = paintList();
        list += seconds;
        state.SetIterationTime(seconds);
    }
    const double n = double(state.iterations());
    state.counters["paint_us"] = list / n * 1e6;
    state.counters["floor_us"] = flat / n * 1e6;
    state.counters["ratio"] = list / flat;
    // The same list with plain rows and no selection, to the same floor:
    // what the list costs before any gradient.
    state.counters["ratio_plain_rows"] = plainList / flat;
    state.counters["cells"] = double(screen().cells.size());
}

} // namespace

BENCHMARK(BM_PaintScreen)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    screen();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    screenHolder(false).reset(); // the widgets go before the application
    screenHolder(true).reset();
    return 0;
}

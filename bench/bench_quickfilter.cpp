// The quick filter at 10,000 and 100,000 synthetic books: the filter alone,
// and the whole keystroke (filter, regroup with counters and refresh of the
// books grid grouped on the author), for one word, two words with AND, two
// words with OR and a word found nowhere. Each figure is printed as a ratio
// to the plain floor of the same run: a loop that searches the same texts,
// folded beforehand by the benchmark itself, for the same words with
// std::string_view::find, field by field as the filter tries them. Folding
// after loading is compared with the floor's own folding of the same fields.
// The memory the folded texts add is printed per book.
#include "BenchOnce.h"
#include "BenchFilterFloor.h"
#include "core/TConfiguration.h"
#include "core/TUserInteraction.h"
#include "data/TBook.h"
#include "data/TBookCollection.h"
#include "data/TSyntheticLibrary.h"
#include "grid/TGrid.h"
#include "grid/TGridColumnSets.h"
#include "search/TQuickFilter.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTemporaryDir>

#include "BenchRatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The filters measured: their text, operator and words as the floor searches them.
struct Case
{
    const char *name;
    const char *text;
    bool andOperator;
    std::vector<std::string> words;
};
const Case Cases[] = {
    {"OneWord", "rivière", true, {"riviere"}},
    {"TwoWordsAnd", "forêt perdu", true, {"foret", "perdu"}},
    {"TwoWordsOr", "lighthouse orchard", false, {"lighthouse", "orchard"}},
    {"NoMatch", "xylophone", true, {"xylophone"}},
};

struct Library
{
    explicit Library(int count)
        : books(config, ui)
        , grid(TGridColumnSets::ObjectName(TGridKind::Books))
        , filter(config)
    {
        TSyntheticLibrary::fillOptions(config.Database, 2017);
        TSyntheticLibrary::generate(books, count, 2017);
        for (int i = 0; i < books.count(); ++i)
            rows.append(books.at(i));
        TGridColumnSets::DefineColumns(grid, TGridKind::Books, config);
        TGridColumnSets::ApplyDefaultSorts(grid, TGridKind::Books);
        grid.NumberInGroup = true;
        grid.SetRows(&rows);
        grid.GroupOn(grid.ColumnByDataIndex(1), true);
        // A selected row, as in the window.
        grid.SelectionModel().SetCurrentRow(2);
        grid.SelectionModel().SetRowSelected(2, true);
        lists.books = &rows;
        plain.emplace(rows);

        // The filter folds its texts once, as the window does after loading.
        filter.Prepare(lists);
        filter.ApplyQuickFilter(lists);
        grid.Refresh();
    }

    QTemporaryDir dir;
    TConfiguration config{dir.path()};
    TSilentInteraction ui;
    TBookCollection books;
    TGridRowList rows;
    TGrid grid;
    TQuickFilter filter;
    TQuickFilter::Lists lists;
    // The floor's texts: the fields the filter tries, in its order.
    std::optional<BenchFilterFloor::Texts> plain;
};

Library &library(int count)
{
    return madeOnce<Library>(count, count);
}

int plainSearch(Library &lib, const Case &c)
{
    return lib.plain->search(c.words, c.andOperator);
}

void BM_Floor(benchmark::State &state, const Case &c)
{
    Library &lib = library(int(state.range(0)));
    int shown = 0;
    for (auto _ : state) {
        shown = plainSearch(lib, c);
        benchmark::DoNotOptimize(lib.plain->visible.data());
    }
    state.counters["shown"] = shown;
}

// Each keystroke starts from the empty filter, so that every book is
// tested (no narrowing from the previous text).
void BM_Filter(benchmark::State &state, const Case &c)
{
    Library &lib = library(int(state.range(0)));
    lib.config.FilterLogicalOperator = c.andOperator;
    for (auto _ : state) {
        state.PauseTiming();
        lib.filter.Text.clear();
        lib.filter.ApplyQuickFilter(lib.lists);
        state.ResumeTiming();
        lib.filter.Text = QString::fromUtf8(c.text);
        lib.filter.ApplyQuickFilter(lib.lists);
    }
    int shown = 0;
    for (const TGridRow *row : lib.rows)
        shown += row->Visible;
    state.counters["shown"] = shown;
    if (plainSearch(lib, c) != shown)
        state.SkipWithError("the filter and the floor disagree");
    lib.filter.Text.clear();
    lib.filter.ApplyQuickFilter(lib.lists);
}

void BM_Keystroke(benchmark::State &state, const Case &c)
{
    Library &lib = library(int(state.range(0)));
    lib.config.FilterLogicalOperator = c.andOperator;
    for (auto _ : state) {
        state.PauseTiming();
        lib.filter.Text.clear();
        lib.filter.ApplyQuickFilter(lib.lists);
        lib.grid.Refresh();
        state.ResumeTiming();
        lib.filter.Text = QString::fromUtf8(c.text);
        if (lib.filter.ApplyQuickFilter(lib.lists).changed[TQuickFilter::BooksList])
            lib.grid.Refresh();
    }
    state.counters["rows"] = lib.grid.DisplayRowCount();
    lib.filter.Text.clear();
    lib.filter.ApplyQuickFilter(lib.lists);
    lib.grid.Refresh();
}

// Typing the last letter of a word: only the books still shown are tested.
void BM_NarrowingKeystroke(benchmark::State &state)
{
    Library &lib = library(int(state.range(0)));
    lib.config.FilterLogicalOperator = true;
    for (auto _ : state) {
        state.PauseTiming();
        lib.filter.Text = QStringLiteral("rivi");
        lib.filter.ApplyQuickFilter(lib.lists);
        lib.grid.Refresh();
        state.ResumeTiming();
        lib.filter.Text = QStringLiteral("rivie");
        if (lib.filter.ApplyQuickFilter(lib.lists).changed[TQuickFilter::BooksList])
            lib.grid.Refresh();
    }
    lib.filter.Text.clear();
    lib.filter.ApplyQuickFilter(lib.lists);
    lib.grid.Refresh();
}

// Folding the texts of every book, as after loading, against the floor's
// own folding of the same six fields.
void BM_Fold(benchmark::State &state)
{
    Library &lib = library(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        lib.filter.clearFolded();
        state.ResumeTiming();
        lib.filter.Prepare(lib.lists);
    }
    state.counters["bytes_per_book"] = double(lib.filter.FoldedBytes()) / double(lib.rows.size());
}

void BM_FoldFloor(benchmark::State &state)
{
    Library &lib = library(int(state.range(0)));
    for (auto _ : state) {
        BenchFilterFloor::Texts texts(lib.rows);
        benchmark::DoNotOptimize(texts.plain.data());
    }
}

void registerAll()
{
    for (const Case &c : Cases) {
        for (const char *kind : {"Floor", "Filter", "Keystroke"}) {
            const std::string name = std::string("BM_") + kind + "_" + c.name;
            auto *b = benchmark::RegisterBenchmark(
                name.c_str(), [&c, kind](benchmark::State &state) {
                    if (kind[0] == 'F' && kind[1] == 'l')
                        BM_Floor(state, c);
                    else if (kind[0] == 'F')
                        BM_Filter(state, c);
                    else
                        BM_Keystroke(state, c);
                });
            b->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
        }
    }
    for (auto *b : {benchmark::RegisterBenchmark("BM_FoldFloor", BM_FoldFloor),
                    benchmark::RegisterBenchmark("BM_Fold", BM_Fold)})
        b->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_NarrowingKeystroke", BM_NarrowingKeystroke)
        ->Arg(10000)
        ->Arg(100000)
        ->Unit(benchmark::kMillisecond);
}


} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    registerAll();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios to the plain search of the same words over the same folded texts, same run:\n");
    for (const char *size : {"10000", "100000"}) {
        for (const Case &c : Cases) {
            const auto floor = reporter.times.find(std::string("BM_Floor_") + c.name + '/' + size);
            if (floor == reporter.times.end() || floor->second <= 0)
                continue;
            for (const char *kind : {"Filter", "Keystroke"}) {
                const auto it = reporter.times.find(std::string("BM_") + kind + '_' + c.name + '/' + size);
                if (it != reporter.times.end())
                    std::printf("  %-10s %-12s %7s books: %6.2fx\n", kind, c.name, size, it->second / floor->second);
            }
        }
        const auto fold = reporter.times.find(std::string("BM_Fold/") + size);
        const auto foldFloor = reporter.times.find(std::string("BM_FoldFloor/") + size);
        if (fold != reporter.times.end() && foldFloor != reporter.times.end() && foldFloor->second > 0)
            std::printf("  %-23s %7s books: %6.2fx (of the floor's folding of the same fields)\n", "Fold", size,
                        fold->second / foldFloor->second);
        const auto narrowing = reporter.times.find(std::string("BM_NarrowingKeystroke/") + size);
        const auto floor = reporter.times.find(std::string("BM_Floor_OneWord/") + size);
        if (narrowing != reporter.times.end() && floor != reporter.times.end() && floor->second > 0)
            std::printf("  %-23s %7s books: %6.2fx (of the one-word floor)\n", "NarrowingKeystroke", size,
                        narrowing->second / floor->second);
    }
    std::printf("\nMemory of the folded texts (texts and entries; the searched fields, the other values only while the whole record is searched):\n");
    for (int count : {10000, 100000}) {
        Library &lib = library(count);
        std::printf("  %7d books: %.0f bytes per book (the floor's six searched fields alone: %.0f)\n", count,
                    double(lib.filter.FoldedBytes()) / count, double(lib.plain->bytes) / count);
    }
    benchmark::Shutdown();
    return 0;
}

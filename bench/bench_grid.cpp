// Grid speed at 10,000 and 100,000 books: sort on three keys, regroup with
// counters and refresh, and RecordAt over every display row, each printed as
// a ratio to the same run's baseline: std::sort of the precomputed collation
// keys of the titles.
#include "core/TConfiguration.h"
#include "data/TBook.h"
#include "grid/TGrid.h"
#include "grid/TGridColumnSets.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace {
const char *const LastNames[] = {
    "Dupont", "Martin", "Bernard", "Durand", "Lefèvre", "Mercier", "Dubois", "Lambert", "Fontaine", "Rousseau",
    "Vincent", "Müller", "Leclerc", "Gauthier", "Perrin", "Morel", "Girard", "André", "Lécuyer", "Chevalier",
    "Smith", "Johnson", "Williams", "Brown", "Jones", "Miller", "Davis", "García", "Wilson", "Anderson",
    "Taylor", "Thomas", "Moore", "Jackson", "White", "Harris", "Clark", "Lewis", "Robinson", "Walker",
    "Zola", "Hugo", "Verne", "Dumas", "Camus", "Sand", "Proust", "Balzac", "Flaubert", "Stendhal",
    "Austen", "Dickens", "Brontë", "Orwell", "Woolf", "Tolkien", "Christie", "Doyle", "Wells", "Hardy",
};
const char *const FirstNames[] = {
    "Jean", "Marie", "Émile", "Hélène", "Louis", "Céline", "Pierre", "Anaïs", "Jules", "Léa",
    "John", "Mary", "James", "Patricia", "Robert", "Jennifer", "Michael", "Linda", "David", "Élisabeth",
    "François", "Zoé", "Noël", "Chloé", "Gérard", "Agnès", "Benoît", "Inès", "Jérôme", "Maëlle",
};
const char *const Words[] = {
    "le", "la", "les", "un", "une", "des", "du", "de", "et", "ou", "the", "a", "of", "and", "in",
    "château", "mystère", "forêt", "été", "hiver", "ombre", "lumière", "cœur", "île", "rivière",
    "voyage", "secret", "mémoire", "étoile", "nuit", "jour", "guerre", "paix", "amour", "mort",
    "house", "garden", "river", "shadow", "light", "heart", "island", "night", "day", "war",
    "peace", "love", "death", "journey", "secret", "memory", "star", "king", "queen", "dragon",
    "épée", "sorcière", "dernier", "premier", "perdu", "retrouvé", "rouge", "noir", "blanc", "bleu",
    "lost", "found", "red", "black", "white", "blue", "last", "first", "old", "new",
    "ville", "mer", "montagne", "désert", "ciel", "terre", "feu", "eau", "vent", "pierre",
};

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// Synthetic books with a fixed seed: about one author per 40 books at
// 100,000, titles of two to six words, a volume for one book in three.
std::vector<std::unique_ptr<TBook>> makeBooks(int count)
{
    std::mt19937 random(20171024u);
    auto pick = [&random](auto &array) {
        return std::size(array) ? array[random() % std::size(array)] : nullptr;
    };
    std::vector<std::unique_ptr<TBook>> books;
    books.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        auto book = std::make_unique<TBook>(nullptr, false);
        book->AppendAuthor(utf8(pick(LastNames)), utf8(pick(FirstNames)), QString(), QStringLiteral("Auteur"));
        const int words = 2 + int(random() % 5);
        QString title = utf8(pick(Words));
        title[0] = title[0].toUpper();
        for (int w = 1; w < words; ++w)
            title += u' ' + utf8(pick(Words));
        book->SetTitle(title);
        if (random() % 3 == 0)
            book->SetVolume(QString::number(1 + random() % 20));
        books.push_back(std::move(book));
    }
    return books;
}

// A books grid over synthetic books, sorted on author, title and volume.
struct Library
{
    explicit Library(int count)
        : books(makeBooks(count))
        , grid(TGridColumnSets::ObjectName(TGridKind::Books))
    {
        TGridColumnSets::DefineColumns(grid, TGridKind::Books, config);
        TGridColumnSets::ApplyDefaultSorts(grid, TGridKind::Books);
        for (const auto &book : books)
            rows.append(book.get());
        grid.SetRows(&rows);
        grid.Refresh();
    }
    void shuffle()
    {
        std::mt19937 random(7u);
        std::shuffle(rows.begin(), rows.end(), random);
    }

    TConfiguration config;
    std::vector<std::unique_ptr<TBook>> books;
    TGridRowList rows;
    TGrid grid;
};

Library &library(int count)
{
    static std::map<int, std::unique_ptr<Library>> libraries;
    auto &slot = libraries[count];
    if (!slot)
        slot = std::make_unique<Library>(count);
    return *slot;
}

void BM_Baseline(benchmark::State &state)
{
    Library &lib = library(int(state.range(0)));
    const QCollator collator{QLocale()};
    std::vector<QCollatorSortKey> keys;
    for (const TGridRow *row : lib.rows)
        keys.push_back(collator.sortKey(row->Values.text(toIndex(BookColumn::Title))));
    std::mt19937 random(7u);
    std::shuffle(keys.begin(), keys.end(), random);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<QCollatorSortKey> work = keys;
        state.ResumeTiming();
        std::sort(work.begin(), work.end(),
                  [](const QCollatorSortKey &a, const QCollatorSortKey &b) { return a.compare(b) < 0; });
        benchmark::DoNotOptimize(work.data());
    }
}

void BM_SortThreeKeys(benchmark::State &state)
{
    Library &lib = library(int(state.range(0)));
    lib.grid.Ungroup(true);
    for (auto _ : state) {
        state.PauseTiming();
        lib.shuffle();
        state.ResumeTiming();
        lib.grid.SortRecords();
    }
}

// The quick filter changed: new visibility, regroup with counters, refresh.
void BM_RegroupRefresh(benchmark::State &state)
{
    Library &lib = library(int(state.range(0)));
    lib.grid.NumberInGroup = true;
    lib.grid.GroupOn(lib.grid.ColumnByDataIndex(1), true);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        for (qsizetype i = 0; i < lib.rows.size(); ++i)
            lib.rows[i]->Visible = (i + round) % 10 != 0;
        state.ResumeTiming();
        lib.grid.Refresh();
    }
    lib.grid.Ungroup(true);
    for (TGridRow *row : lib.rows)
        row->Visible = true;
}

// Records changed: regroup from stale groups, sort, refresh.
void BM_StaleRefresh(benchmark::State &state)
{
    Library &lib = library(int(state.range(0)));
    lib.grid.GroupOn(lib.grid.ColumnByDataIndex(1), true);
    for (auto _ : state) {
        lib.grid.MarkGroupsStale();
        lib.grid.Refresh();
    }
    lib.grid.Ungroup(true);
}

void BM_RecordAtEveryRow(benchmark::State &state)
{
    Library &lib = library(int(state.range(0)));
    lib.grid.GroupOn(lib.grid.ColumnByDataIndex(1), true);
    const int last = lib.grid.LastRow();
    for (auto _ : state) {
        int found = 0;
        for (int row = 1; row <= last; ++row)
            found += lib.grid.RecordAt(row) != nullptr;
        benchmark::DoNotOptimize(found);
    }
    state.counters["ns_per_row"] =
        benchmark::Counter(double(last), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    lib.grid.Ungroup(true);
}

BENCHMARK(BM_Baseline)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortThreeKeys)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegroupRefresh)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StaleRefresh)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordAtEveryRow)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Keeps every run's time to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios to the baseline (std::sort of precomputed title collation keys):\n");
    for (const char *size : {"10000", "100000"}) {
        const double base = reporter.times[std::string("BM_Baseline/") + size];
        if (base <= 0)
            continue;
        for (const char *name : {"BM_SortThreeKeys", "BM_RegroupRefresh", "BM_StaleRefresh", "BM_RecordAtEveryRow"}) {
            const auto it = reporter.times.find(std::string(name) + '/' + size);
            if (it != reporter.times.end())
                std::printf("  %-20s %7s books: %.2fx\n", name, size, it->second / base);
        }
    }
    benchmark::Shutdown();
    return 0;
}

// Grid speed at 10,000 and 100,000 books: sort on three keys, regroup with
// counters and refresh after a filter, refresh after records changed, and
// RecordAt over every display row. Each is printed as a ratio to its own
// floor from the same run: the same work done in plain C++ over plain copies
// of the values (collation keys, lowered keys, a display-row array), never
// through the grid's code.
#include "BenchOnce.h"
#include "core/TConfiguration.h"
#include "data/TBook.h"
#include "grid/TGrid.h"
#include "grid/TGridColumnSets.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>

#include "BenchRatioReporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <numeric>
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
    return madeOnce<Library>(count, count);
}

// Plain copies of what the grid sorts and groups on, for the floors: per
// book, the author text as shown (the group column, first sort key), its
// lowered form, the title, the volume, and collation keys made once.
struct PlainBook
{
    const void *record = nullptr;
    QString author;
    QString lowered;
    QCollatorSortKey loweredKey;
    QCollatorSortKey authorKey;
    QCollatorSortKey titleKey;
    int volume = -1;
};

struct Plain
{
    explicit Plain(const Library &lib)
    {
        const QCollator collator{QLocale()};
        books.reserve(lib.books.size());
        for (const auto &book : lib.books) {
            const QString author = book->Text(BookColumn::AuthorsText);
            const QString lowered = author.toLower();
            bool ok = false;
            const int volume = book->Volume().toInt(&ok);
            books.push_back({book.get(), author, lowered, collator.sortKey(lowered), collator.sortKey(author),
                             collator.sortKey(book->Title()), ok ? volume : -1});
        }
        presorted.resize(books.size());
        std::iota(presorted.begin(), presorted.end(), 0);
        std::sort(presorted.begin(), presorted.end(), [this](int a, int b) { return groupedLess(a, b); });
        shuffled = presorted;
        std::mt19937 random(7u);
        std::shuffle(shuffled.begin(), shuffled.end(), random);
    }

    // Author, title, volume, then identity: the grid's sort without group.
    bool less(int a, int b) const
    {
        const PlainBook &x = books[size_t(a)];
        const PlainBook &y = books[size_t(b)];
        if (const int c = x.authorKey.compare(y.authorKey))
            return c < 0;
        if (const int c = x.titleKey.compare(y.titleKey))
            return c < 0;
        if (x.volume != y.volume)
            return x.volume < y.volume;
        return a < b;
    }
    // The lowered author first, equal lowered texts kept together.
    bool groupedLess(int a, int b) const
    {
        const PlainBook &x = books[size_t(a)];
        const PlainBook &y = books[size_t(b)];
        if (const int c = x.loweredKey.compare(y.loweredKey))
            return c < 0;
        if (x.lowered != y.lowered)
            return x.lowered < y.lowered;
        return less(a, b);
    }

    std::vector<PlainBook> books;
    std::vector<int> presorted; // grouped order
    std::vector<int> shuffled;  // presorted, shuffled as Library::shuffle does
};

Plain &plain(int count)
{
    return madeOnce<Plain>(count, library(count));
}

// A group and a display row, as a plain pass builds them.
struct PlainGroup
{
    int begin = 0;
    int total = 0;
    int visible = 0;
};
struct PlainRow
{
    const void *record = nullptr;
    int group = -1; // header rows only
};

// Groups over rows in group order, found where the key changes, with their
// counters, then the display rows: a header before the first visible row of
// each group, then every visible row (all groups expanded).
template <typename SameGroup>
void plainGroups(const Plain &data, const std::vector<int> &order, const std::vector<char> &visible,
                 SameGroup sameGroup, std::vector<PlainGroup> &groups, std::vector<PlainRow> &layout)
{
    groups.clear();
    layout.clear();
    for (size_t i = 0; i < order.size(); ++i) {
        if (i == 0 || !sameGroup(order[i - 1], order[i]))
            groups.push_back({int(i), 0, 0});
        PlainGroup &group = groups.back();
        ++group.total;
        if (visible[i]) {
            if (group.visible++ == 0)
                layout.push_back({data.books[size_t(order[i])].record, int(groups.size()) - 1});
            layout.push_back({data.books[size_t(order[i])].record, -1});
        }
    }
}

// Floor of the sort: std::sort of the shuffled books on their precomputed
// author, title and volume keys.
void BM_SortFloor(benchmark::State &state)
{
    const Plain &data = plain(int(state.range(0)));
    std::vector<int> work;
    for (auto _ : state) {
        state.PauseTiming();
        work = data.shuffled;
        state.ResumeTiming();
        std::sort(work.begin(), work.end(), [&data](int a, int b) { return data.less(a, b); });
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

// Floor of the regroup after a filter: one pass over the presorted lowered
// keys finds the group boundaries, counts and display rows.
void BM_RegroupFloor(benchmark::State &state)
{
    const Plain &data = plain(int(state.range(0)));
    std::vector<char> visible(data.presorted.size());
    std::vector<PlainGroup> groups;
    std::vector<PlainRow> layout;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        for (size_t i = 0; i < visible.size(); ++i)
            visible[i] = (i + size_t(round)) % 10 != 0;
        state.ResumeTiming();
        plainGroups(
            data, data.presorted, visible,
            [&data](int a, int b) { return data.books[size_t(a)].lowered == data.books[size_t(b)].lowered; },
            groups, layout);
        benchmark::DoNotOptimize(layout.data());
    }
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

// Floor of the refresh after records changed: the rows sorted again on their
// precomputed keys, then one pass that compares each row's written author
// with the one before, case ignored, for the groups, counters and display
// rows.
void BM_StaleFloor(benchmark::State &state)
{
    const Plain &data = plain(int(state.range(0)));
    const std::vector<char> visible(data.presorted.size(), 1);
    std::vector<int> order;
    std::vector<PlainGroup> groups;
    std::vector<PlainRow> layout;
    for (auto _ : state) {
        state.PauseTiming();
        order = data.presorted;
        state.ResumeTiming();
        std::sort(order.begin(), order.end(), [&data](int a, int b) { return data.groupedLess(a, b); });
        plainGroups(
            data, order, visible,
            [&data](int a, int b) {
                return QStringView(data.books[size_t(a)].author)
                           .compare(data.books[size_t(b)].author, Qt::CaseInsensitive)
                       == 0;
            },
            groups, layout);
        benchmark::DoNotOptimize(layout.data());
    }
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

// Floor of RecordAt over every row: a walk over a plain array of the same
// display rows (headers and records, all groups expanded).
void BM_ArrayWalkFloor(benchmark::State &state)
{
    const Plain &data = plain(int(state.range(0)));
    const std::vector<char> visible(data.presorted.size(), 1);
    std::vector<PlainGroup> groups;
    std::vector<PlainRow> layout;
    plainGroups(
        data, data.presorted, visible,
        [&data](int a, int b) { return data.books[size_t(a)].lowered == data.books[size_t(b)].lowered; }, groups,
        layout);
    Library &lib = library(int(state.range(0)));
    lib.grid.GroupOn(lib.grid.ColumnByDataIndex(1), true);
    const int gridRows = lib.grid.DisplayRowCount();
    lib.grid.Ungroup(true);
    if (size_t(gridRows) != layout.size()) {
        state.SkipWithError("the plain display rows differ from the grid's");
        return;
    }
    const int last = int(layout.size());
    for (auto _ : state) {
        int found = 0;
        for (int row = 1; row <= last; ++row) {
            const PlainRow &entry = layout[size_t(row - 1)];
            found += entry.group < 0 && entry.record != nullptr;
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["ns_per_row"] =
        benchmark::Counter(double(last), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_SortFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortThreeKeys)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegroupFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegroupRefresh)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StaleFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StaleRefresh)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrayWalkFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordAtEveryRow)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Each figure and the floor of the same work.
    const std::pair<const char *, const char *> figures[] = {
        {"BM_SortThreeKeys", "BM_SortFloor"},
        {"BM_RegroupRefresh", "BM_RegroupFloor"},
        {"BM_StaleRefresh", "BM_StaleFloor"},
        {"BM_RecordAtEveryRow", "BM_ArrayWalkFloor"},
    };
    std::printf("\nRatios to the floor of the same work, same run:\n");
    for (const char *size : {"10000", "100000"}) {
        for (const auto &[name, floorName] : figures) {
            const auto it = reporter.times.find(std::string(name) + '/' + size);
            const auto floor = reporter.times.find(std::string(floorName) + '/' + size);
            if (it != reporter.times.end() && floor != reporter.times.end() && floor->second > 0)
                std::printf("  %-20s %7s books: %7.2fx %s\n", name, size, it->second / floor->second, floorName);
        }
    }
    benchmark::Shutdown();
    return 0;
}

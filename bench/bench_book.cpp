// Cost of holding books in memory and of filling them through the setters,
// against a baseline of plain string lists holding the same texts (45
// QStrings per book, the obvious layout). Counters: heap bytes per book as
// seen by malloc (bookkeeping included) and the ratio to the baseline.
#include "core/TConfiguration.h"
#include "data/TBook.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>
#include <vector>

namespace {
struct Sample
{
    QString last, first, role, title, publisher, year, code, date, cost, currency, category, picture;
};

Sample sample(int i)
{
    const QString n = QString::number(i);
    return {QStringLiteral("AUTEUR") + n,
            QStringLiteral("Prénom"),
            QStringLiteral("Auteur"),
            QStringLiteral("Un titre de roman assez ordinaire ") + n,
            QStringLiteral("Gallimard"),
            QStringLiteral("1995"),
            QStringLiteral("978207040") + n.rightJustified(4, u'0'),
            QStringLiteral("12/05/2001"),
            QStringLiteral("8,90"),
            QStringLiteral("€"),
            QStringLiteral("Roman"),
            QStringLiteral("images/Livre ") + n + QStringLiteral(".jpg")};
}

size_t heapInUse()
{
    return mallinfo2().uordblks;
}

const TConfiguration &configuration()
{
    static const TConfiguration config;
    return config;
}

void fill(TBook &book, const Sample &s)
{
    book.AppendAuthor(s.last, s.first, QString(), s.role);
    book.SetTitle(s.title);
    book.SetCategory(s.category);
    book.SetCode(s.code);
    book.SetPublishedYear(s.year);
    book.SetPublisher(s.publisher);
    book.SetAcquisitionDate(s.date);
    book.SetCost(s.cost);
    for (int f = 1; f <= 4; ++f)
        book.SetFlag(f, false);
    book.Pictures.append(s.picture);
    book.SetCurrency(s.currency);
    book.SetReserved(false);
    book.SetId(s.code);
}

// The baseline: every value of a book in its own QString, lists as QStringLists.
struct PlainBook
{
    QString values[BookColumnCount];
    QStringList lists[6];
    QString id;
};

void fillPlain(PlainBook &book, const Sample &s)
{
    book.lists[0] = {s.last};
    book.lists[1] = {s.first};
    book.lists[2] = {QString()};
    book.lists[3] = {s.role};
    book.lists[4] = {s.picture};
    book.values[0] = s.last + u' ' + s.first;
    book.values[1] = s.last;
    book.values[2] = s.first;
    book.values[4] = s.role;
    book.values[5] = s.title;
    book.values[9] = s.category;
    book.values[10] = s.code;
    book.values[13] = s.year;
    book.values[14] = s.publisher;
    book.values[20] = s.date;
    book.values[21] = s.cost;
    for (int f = 23; f <= 26; ++f)
        book.values[f] = QStringLiteral("0");
    book.values[28] = s.picture;
    book.values[34] = s.currency;
    book.values[35] = s.cost + u' ' + s.currency;
    book.values[40] = QStringLiteral("0");
    book.id = s.code;
}

std::vector<Sample> samples(int count)
{
    std::vector<Sample> result;
    result.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        result.push_back(sample(i));
    return result;
}

double g_plainBytesPerBook = 0;

void BM_PlainStringsBaseline(benchmark::State &state)
{
    const int count = int(state.range(0));
    const std::vector<Sample> input = samples(count);
    size_t bytes = 0;
    for (auto _ : state) {
        const size_t before = heapInUse();
        std::vector<std::unique_ptr<PlainBook>> books;
        books.reserve(size_t(count));
        for (const Sample &s : input) {
            books.push_back(std::make_unique<PlainBook>());
            fillPlain(*books.back(), s);
        }
        bytes = heapInUse() - before - sizeof(void *) * size_t(count);
        benchmark::DoNotOptimize(books.data());
    }
    g_plainBytesPerBook = double(bytes) / count;
    state.counters["bytes_per_book"] = g_plainBytesPerBook;
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_BookFill(benchmark::State &state)
{
    const int count = int(state.range(0));
    const std::vector<Sample> input = samples(count);
    size_t bytes = 0;
    for (auto _ : state) {
        const size_t before = heapInUse();
        std::vector<std::unique_ptr<TBook>> books;
        books.reserve(size_t(count));
        for (const Sample &s : input) {
            books.push_back(std::make_unique<TBook>(&configuration(), false));
            fill(*books.back(), s);
            books.back()->squeeze();
        }
        bytes = heapInUse() - before - sizeof(void *) * size_t(count);
        benchmark::DoNotOptimize(books.data());
    }
    state.counters["bytes_per_book"] = double(bytes) / count;
    if (g_plainBytesPerBook > 0)
        state.counters["bytes_vs_baseline"] = double(bytes) / count / g_plainBytesPerBook;
    state.SetItemsProcessed(state.iterations() * count);
}

// Reading one column of every book, as the filter and the sort do.
void BM_ScanTitles(benchmark::State &state)
{
    const int count = int(state.range(0));
    std::vector<std::unique_ptr<TBook>> books;
    for (const Sample &s : samples(count)) {
        books.push_back(std::make_unique<TBook>(&configuration(), false));
        fill(*books.back(), s);
    }
    for (auto _ : state) {
        qsizetype total = 0;
        for (const auto &book : books)
            total += book->View(BookColumn::Title).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
} // namespace

BENCHMARK(BM_PlainStringsBaseline)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BookFill)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanTitles)->Arg(100000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

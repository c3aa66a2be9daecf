// Cost of holding books in memory and of filling them through the setters,
// against a floor written here: the same texts copied one after the other into
// one buffer per book (the bytes of the texts themselves and one allocation).
// Both are measured in the same benchmark, over the same samples. Counters:
// heap bytes per book as seen by malloc (bookkeeping included), and the bytes
// and the time as ratios to that floor. The obvious layout of one QString per
// value (45 per book) is measured against the same floor for comparison.
#include "core/TConfiguration.h"
#include "data/TBook.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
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

// The floor: the texts of every sample copied into one buffer per book.
struct Floor
{
    double bytesPerBook = 0;
    double seconds = 0;
};

Floor measureFloor(const std::vector<Sample> &input)
{
    const size_t before = heapInUse();
    QElapsedTimer t;
    t.start();
    std::vector<std::unique_ptr<char16_t[]>> books;
    books.reserve(input.size());
    for (const Sample &s : input) {
        const QString *texts[] = {&s.last,  &s.first,    &s.role,     &s.title,    &s.publisher, &s.year,
                                  &s.code,  &s.date,     &s.cost,     &s.currency, &s.category,  &s.picture};
        size_t size = 0;
        for (const QString *text : texts)
            size += size_t(text->size());
        auto buffer = std::make_unique_for_overwrite<char16_t[]>(size);
        char16_t *p = buffer.get();
        for (const QString *text : texts)
            p = std::copy_n(reinterpret_cast<const char16_t *>(text->constData()), text->size(), p);
        books.push_back(std::move(buffer));
    }
    Floor floor;
    floor.seconds = t.nsecsElapsed() / 1e9;
    floor.bytesPerBook = double(heapInUse() - before - sizeof(void *) * input.size()) / double(input.size());
    benchmark::DoNotOptimize(books.data());
    return floor;
}

// Runs `make` (which fills `count` objects and returns them) once per iteration, and reports
// its bytes and time as ratios to the floor measured on each iteration too.
template<typename Make>
void measureAgainstFloor(benchmark::State &state, const std::vector<Sample> &input, Make make)
{
    const size_t count = input.size();
    size_t bytes = 0;
    double seconds = 0;
    double floorSeconds = 0;
    Floor floor;
    for (auto _ : state) {
        state.PauseTiming();
        floor = measureFloor(input);
        floorSeconds += floor.seconds;
        state.ResumeTiming();
        const size_t before = heapInUse();
        QElapsedTimer t;
        t.start();
        auto made = make();
        seconds += t.nsecsElapsed() / 1e9;
        bytes = heapInUse() - before - sizeof(void *) * count;
        benchmark::DoNotOptimize(made.data());
        state.PauseTiming();
        made.clear();
        state.ResumeTiming();
    }
    state.counters["bytes_per_book"] = double(bytes) / double(count);
    state.counters["floor_bytes_per_book"] = floor.bytesPerBook;
    state.counters["bytes_vs_floor"] = double(bytes) / double(count) / floor.bytesPerBook;
    state.counters["time_vs_floor"] = seconds / floorSeconds;
    state.SetItemsProcessed(state.iterations() * int64_t(count));
}

void BM_PlainStrings(benchmark::State &state)
{
    const std::vector<Sample> input = samples(int(state.range(0)));
    measureAgainstFloor(state, input, [&] {
        std::vector<std::unique_ptr<PlainBook>> books;
        books.reserve(input.size());
        for (const Sample &s : input) {
            books.push_back(std::make_unique<PlainBook>());
            fillPlain(*books.back(), s);
        }
        return books;
    });
}

void BM_BookFill(benchmark::State &state)
{
    const std::vector<Sample> input = samples(int(state.range(0)));
    measureAgainstFloor(state, input, [&] {
        std::vector<std::unique_ptr<TBook>> books;
        books.reserve(input.size());
        for (const Sample &s : input) {
            books.push_back(std::make_unique<TBook>(&configuration(), false));
            fill(*books.back(), s);
            books.back()->squeeze();
        }
        return books;
    });
}

// Reading one column of every book, as the filter and the sort do, against
// the same titles read from a plain vector of strings.
void BM_ScanTitles(benchmark::State &state)
{
    const int count = int(state.range(0));
    std::vector<std::unique_ptr<TBook>> books;
    std::vector<QString> plainTitles;
    for (const Sample &s : samples(count)) {
        books.push_back(std::make_unique<TBook>(&configuration(), false));
        fill(*books.back(), s);
        plainTitles.push_back(s.title);
    }
    double seconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        qsizetype floorTotal = 0;
        for (const QString &title : plainTitles)
            floorTotal += title.size();
        benchmark::DoNotOptimize(floorTotal);
        floorSeconds += t.nsecsElapsed() / 1e9;
        t.restart();
        qsizetype total = 0;
        for (const auto &book : books)
            total += book->View(BookColumn::Title).size();
        benchmark::DoNotOptimize(total);
        seconds += t.nsecsElapsed() / 1e9;
    }
    state.counters["time_vs_floor"] = seconds / floorSeconds;
    state.SetItemsProcessed(state.iterations() * count);
}
} // namespace

BENCHMARK(BM_PlainStrings)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BookFill)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanTitles)->Arg(100000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

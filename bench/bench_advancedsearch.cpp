// The advanced search with five ticked criteria (title contains, publisher
// differs, pages at least, price below, purchase date from) over 10,000 and
// 100,000 synthetic books: the test of every book alone (Match) and the
// whole search with the working copies of the books found (Search). Each
// figure is printed as a ratio to the plain floor of the same run: a loop
// written here that tests the same five conditions on the books' texts
// (lower-cased into a buffer, numbers and dates read by hand, the text
// comparison where a number does not read), without the program's search.
#include "BenchOnce.h"
#include "core/TConfiguration.h"
#include "core/TUserInteraction.h"
#include "data/TBook.h"
#include "data/TBookCollection.h"
#include "data/TSyntheticLibrary.h"
#include "search/TBookMatcher.h"
#include "search/TSearchCollection.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include "BenchRatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace {

using F = TSearchField;

// The members are built in declaration order, and that order is needed: dir exists before config
// takes its path, and config and ui exist before books is built from them in the initializer list.
struct Library
{
    explicit Library(int count)
        : books(config, ui)
    {
        TSyntheticLibrary::fillOptions(config.Database, 2017);
        TSyntheticLibrary::generate(books, count, 2017);
        // Each tick marks one field's criterion as ticked and sets its comparison symbol and its
        // value as typed text. The five ticks below are the five conditions that plainSearch
        // repeats by hand.
        auto tick = [this](F field, const char16_t *symbol, const char16_t *value) {
            criteria[field].ticked = true;
            criteria[field].symbol = QString::fromUtf16(symbol);
            criteria[field].value = QString::fromUtf16(value);
        };
        tick(F::Title, u"==", u"r");
        tick(F::Publisher, u"<>", u"Gallimard");
        tick(F::PagesNb, u">=", u"200");
        // The amount uses a decimal comma, matching the u',' that the matcher and the search
        // context receive.
        tick(F::Cost, u"<", u"30,00");
        tick(F::AcquisitionDate, u">=", u"01/01/2000");
    }

    QTemporaryDir dir;
    TConfiguration config{dir.path()};
    TSilentInteraction ui;
    TBookCollection books;
    TSearchCriteria criteria;
};

Library &library(int count)
{
    // The fixture is keyed by count, so the 10,000 and 100,000 libraries are each built once and
    // shared by the three benchmarks of that size.
    return madeOnce<Library>(count, count);
}

// ---- the floor --------------------------------------------------------------

void lowerInto(QStringView text, std::u16string &out)
{
    // The buffer is resized rather than rebuilt, so the static buffer is reused. A-Z and the
    // Latin-1 capitals 0xC0 to 0xDE, except 0xD7, move up by 0x20: for example 'É' (0xC9) becomes
    // 'é' (0xE9).
    out.resize(size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t c = text.utf16()[i];
        if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
            c = char16_t(c + 0x20);
        out[size_t(i)] = c;
    }
}

// A whole non-negative number, or -1.
long readNumber(QStringView text)
{
    // The limit of nine digits keeps n at or below 999,999,999. Any other character gives -1, so
    // "0200" reads as 200 and "12a" reads as -1.
    if (text.isEmpty() || text.size() > 9)
        return -1;
    long n = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

// A comma becomes a point and digits are copied; anything else gives -1. For example "30,00"
// becomes "30.00", which reads as 30.0. The length check leaves room for the terminating zero
// written after the loop.
double readAmount(QStringView text)
{
    char buffer[32];
    if (text.isEmpty() || text.size() >= qsizetype(sizeof buffer))
        return -1;
    qsizetype n = 0;
    for (QChar c : text) {
        if (c == u',')
            buffer[n++] = '.';
        else if (c >= u'0' && c <= u'9')
            buffer[n++] = char(c.unicode());
        else
            return -1;
    }
    buffer[n] = 0;
    return std::strtod(buffer, nullptr);
}

// The date dd/mm/yyyy is packed as yyyymmdd, so comparing the numbers orders the dates:
// "01/01/2000" becomes 20000101. Day and month ranges are not checked.
long readDay(QStringView t)
{
    if (t.size() != 10 || t[2] != u'/' || t[5] != u'/')
        return -1;
    const long d = readNumber(t.mid(0, 2)), m = readNumber(t.mid(3, 2)), y = readNumber(t.mid(6, 4));
    if (d < 0 || m < 0 || y < 0)
        return -1;
    return y * 10000 + m * 100 + d;
}

// Every failed condition skips the book. Where a number or date does not read, the field's text is
// compared with the criterion's text instead. For example, an empty page count reads as -1, and ""
// sorts before "200", so the book is dropped.
int plainSearch(const TBookCollection &books)
{
    static std::u16string buffer;
    const long fromDay = readDay(u"01/01/2000");
    int found = 0;
    for (int i = 0; i < books.count(); ++i) {
        const TBook &b = *books.at(i);
        lowerInto(b.View(BookColumn::Title), buffer);
        // After lowering, "R" in a title also matches.
        if (buffer.find(u'r') == std::u16string::npos)
            continue;
        lowerInto(b.View(BookColumn::Publisher), buffer);
        if (buffer == u"gallimard")
            continue;
        const QStringView pages = b.View(BookColumn::PagesNb);
        const long p = readNumber(pages);
        if (p >= 0 ? p < 200 : pages.compare(u"200") < 0)
            continue;
        const QStringView cost = b.View(BookColumn::Cost);
        const double c = readAmount(cost);
        // Only costs strictly below 30 are kept.
        if (c >= 0 ? !(c < 30.0) : !(cost.compare(u"30,00") < 0))
            continue;
        const QStringView date = b.View(BookColumn::AcquisitionDate);
        const long day = readDay(date);
        if (day >= 0 ? day < fromDay : date.compare(u"01/01/2000") < 0)
            continue;
        ++found;
    }
    return found;
}

// ---- the benchmarks ---------------------------------------------------------

void BM_Floor(benchmark::State &state)
{
    Library &lib = library(int(state.range(0)));
    int found = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(found = plainSearch(lib.books));
    state.counters["found"] = found;
}

void BM_Match(benchmark::State &state)
{
    Library &lib = library(int(state.range(0)));
    int found = 0;
    for (auto _ : state) {
        // The matcher is built inside the timed loop, so its setup cost is counted in every
        // iteration.
        const TBookMatcher matcher(lib.criteria, lib.config, nullptr, u',');
        found = 0;
        for (int i = 0; i < lib.books.count(); ++i)
            found += matcher.Matches(*lib.books.at(i));
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = found;
    // The check runs after timing. When the counts differ, the run is marked as an error.
    if (found != plainSearch(lib.books))
        state.SkipWithError("the search and the floor disagree");
}

void BM_Search(benchmark::State &state)
{
    Library &lib = library(int(state.range(0)));
    TSearchCollection results;
    const TSearchCollection::Context context{&lib.books, nullptr, &lib.config, &lib.ui, u','};
    for (auto _ : state) {
        // Results are cleared outside the timing, so each timed Search starts empty and clearing
        // is never counted.
        state.PauseTiming();
        results.Clear();
        state.ResumeTiming();
        results.Search(lib.criteria, false, context);
    }
    state.counters["found"] = results.count();
    if (results.count() != plainSearch(lib.books))
        state.SkipWithError("the search and the floor disagree");
}


} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The arguments give run names such as "BM_Floor/10000", which are the keys looked up below.
    for (auto *b : {benchmark::RegisterBenchmark("BM_Floor", BM_Floor),
                    benchmark::RegisterBenchmark("BM_Match", BM_Match),
                    benchmark::RegisterBenchmark("BM_Search", BM_Search)})
        b->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios to the plain loop testing the same five conditions, same run:\n");
    for (const char *size : {"10000", "100000"}) {
        const auto floor = reporter.times.find(std::string("BM_Floor/") + size);
        // A size is skipped when its floor was not run or has no time, which also avoids a
        // division by zero.
        if (floor == reporter.times.end() || floor->second <= 0)
            continue;
        for (const char *kind : {"Match", "Search"}) {
            const auto it = reporter.times.find(std::string("BM_") + kind + '/' + size);
            if (it != reporter.times.end())
                std::printf("  %-8s %7s books: %6.2fx\n", kind, size, it->second / floor->second);
        }
    }
    benchmark::Shutdown();
    return 0;
}

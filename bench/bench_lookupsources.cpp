// The book catalogues' answers and the totals in one currency, each printed
// as a ratio to its plain floor of the same run:
// - a 40-volume Google Books answer read into items, against
//   QJsonDocument::fromJson of the same bytes;
// - a 50-record BnF answer (UNIMARC) read into items, against a plain
//   QXmlStreamReader pass;
// - the price and value totals of 100,000 synthetic books in three
//   currencies converted with the day's rates, against a loop written here
//   that reads each amount and multiplies it by its rate.
#include "BenchOnce.h"
#include "BenchRatioReporter.h"

#include "core/TConfiguration.h"
#include "core/TUserInteraction.h"
#include "data/TBook.h"
#include "data/TBookCollection.h"
#include "data/TSyntheticLibrary.h"
#include "library/TStatistics.h"
#include "lookup/TBnfSource.h"
#include "lookup/TEcbRates.h"
#include "lookup/TGoogleBooksSource.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

QByteArray fixture(const char *name)
{
    // Fixtures come from the lookup test data of the source tree. A missing file aborts the whole
    // run through qFatal.
    QFile file(QStringLiteral(TOMARY_SOURCE_DIR "/tests/data/lookup/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing %s", name);
    return file.readAll();
}

// The found volume 40 times, each with an id of its own.
QByteArray googleAnswer()
{
    QByteArray one = fixture("googlebooks/isbn-found.json");
    const QJsonObject root = QJsonDocument::fromJson(one).object();
    // The first volume of the fixture is the template for all 40 entries.
    QJsonObject volume = root.value(QLatin1String("items")).toArray().first().toObject();
    QJsonArray items;
    for (int i = 0; i < 40; ++i) {
        // Each insert replaces id on the same object, and append stores the volume as it is at
        // that moment. The 40 entries therefore differ only in id, vol0 to vol39.
        volume.insert(QLatin1String("id"), QStringLiteral("vol%1").arg(i));
        items.append(volume);
    }
    QJsonObject answer = root;
    answer.insert(QLatin1String("totalItems"), 812);
    answer.insert(QLatin1String("items"), items);
    // The floor and the reader parse these same indented bytes.
    return QJsonDocument(answer).toJson(QJsonDocument::Indented);
}

// The two records of the authors' answer 25 times each.
QByteArray bnfAnswer()
{
    const QByteArray two = fixture("bnf/search-authors.xml");
    // from is the first record's start tag and to is the closing tag of the list. mid(from, to -
    // from) therefore holds every record plus the text after the last one.
    const qsizetype from = two.indexOf("<srw:record>");
    const qsizetype to = two.lastIndexOf("</srw:records>");
    const QByteArray records = two.mid(from, to - from);
    QByteArray all;
    for (int i = 0; i < 25; ++i)
        all += records;
    // The header before the first record and the tail from the closing tag on are kept. The 25
    // copies of the two records sit inside the original envelope, giving 50 records, as
    // BM_BnfItems checks.
    return two.left(from) + all + two.mid(to);
}

void BM_GoogleFloor(benchmark::State &state)
{
    // The static answer is built on first use, outside the timed loop, and then shared by every
    // later run of this benchmark.
    static const QByteArray bytes = googleAnswer();
    for (auto _ : state) {
        const QJsonDocument doc = QJsonDocument::fromJson(bytes);
        // The floor is the parse alone; no field is read from the document.
        benchmark::DoNotOptimize(doc.isObject());
    }
}

void BM_GoogleItems(benchmark::State &state)
{
    static const QByteArray bytes = googleAnswer();
    for (auto _ : state) {
        const TWebAnswer answer = TGoogleBooksSource::readAnswer(bytes);
        // Any count other than 40 marks the run skipped, so an incomplete read never becomes a
        // ratio.
        if (answer.items.size() != 40)
            state.SkipWithError("not the 40 volumes");
        benchmark::DoNotOptimize(answer.items.data());
    }
}

void BM_BnfFloor(benchmark::State &state)
{
    static const QByteArray bytes = bnfAnswer();
    for (auto _ : state) {
        QXmlStreamReader reader(bytes);
        qsizetype n = 0;
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isCharacters())
                n += reader.text().size();
        }
        benchmark::DoNotOptimize(n);
    }
}

void BM_BnfItems(benchmark::State &state)
{
    static const QByteArray bytes = bnfAnswer();
    for (auto _ : state) {
        const TWebAnswer answer = TBnfSource::readAnswer(bytes);
        // 50 is the two fixture records times 25 copies.
        if (answer.items.size() != 50)
            state.SkipWithError("not the 50 records");
        benchmark::DoNotOptimize(answer.items.data());
    }
}

// Members are built in declaration order: dir, config rooted in dir, ui, books from config and ui,
// then currency. The constructor body runs after all of them.
struct Library
{
    explicit Library(int count)
        : books(config, ui)
    {
        // Options and books use the same seed, 2017, so the generated library is the same on every
        // run.
        TSyntheticLibrary::fillOptions(config.Database, 2017);
        TSyntheticLibrary::generate(books, count, 2017);
        QFile ecb(QStringLiteral(TOMARY_SHARED_TESTDATA "/ecb/eurofxref-daily-2018-06-11.xml"));
        // If the rates file cannot be opened, no rates are applied and the benchmarks still run.
        if (ecb.open(QIODevice::ReadOnly))
            TEcbDocument::read(ecb.readAll()).applyTo(currency);
    }

    QTemporaryDir dir;
    TConfiguration config{dir.path()};
    TSilentInteraction ui;
    TBookCollection books;
    TAmazonCurrency currency;
};

void BM_TotalsFloor(benchmark::State &state)
{
    Library &lib = madeOnce<Library>(100000, 100000);
    // The rates are looked up once, before the loop, so the timed work is only reading and
    // converting amounts.
    const double usd = lib.currency.rate(TCurrency::USD);
    const double gbp = lib.currency.rate(TCurrency::GBP);
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < lib.books.count(); ++i) {
            const TBook &b = *lib.books.at(i);
            const QStringView amount = b.View(BookColumn::Cost);
            // A book with no cost is skipped whole, including its quote.
            if (amount.isEmpty())
                continue;
            const double value = TStatistics::leadingNumber(amount);
            const QStringView currency = b.View(BookColumn::Currency);
            // An amount in USD or GBP is divided by its rate; any other currency is added as it
            // stands. With a USD rate of 1.18, 11.80 USD adds 10.
            sum += currency == u"USD" ? value / usd : currency == u"GBP" ? value / gbp : value;
            // The quote is parsed but not summed. DoNotOptimize keeps that parse from being
            // dropped.
            benchmark::DoNotOptimize(TStatistics::leadingNumber(b.View(BookColumn::Quote)));
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_Totals(benchmark::State &state)
{
    Library &lib = madeOnce<Library>(100000, 100000);
    // The converter holds lib by reference and converts every amount to "€", the same currency the
    // totals ask for.
    const TStatistics::CurrencyConverter convert = [&lib](double amount, const QString &currency) {
        return lib.currency.convertAmount(amount, currency, QStringLiteral("€"));
    };
    for (auto _ : state) {
        const TStatistics::BookTotals totals = TStatistics::ofBooks(lib.books, QStringLiteral("€"), convert);
        // If any amount was left unconverted, the run is marked skipped rather than compared with
        // a floor that converts every amount.
        if (totals.unconverted != 0)
            state.SkipWithError("amounts left unconverted");
        benchmark::DoNotOptimize(totals.value);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    for (auto *b : {benchmark::RegisterBenchmark("BM_GoogleFloor", BM_GoogleFloor),
                    benchmark::RegisterBenchmark("BM_GoogleItems", BM_GoogleItems),
                    benchmark::RegisterBenchmark("BM_BnfFloor", BM_BnfFloor),
                    benchmark::RegisterBenchmark("BM_BnfItems", BM_BnfItems),
                    benchmark::RegisterBenchmark("BM_TotalsFloor", BM_TotalsFloor),
                    benchmark::RegisterBenchmark("BM_Totals", BM_Totals)})
        b->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The bound of 2 is only printed in this heading; no ratio is checked against it.
    std::printf("\nAs a ratio to the floor of the same run (at most 2):\n");
    // Each pair is a figure and its floor, looked up by registered name among the reporter's
    // times.
    const std::pair<const char *, const char *> pairs[] = {{"BM_GoogleItems", "BM_GoogleFloor"},
                                                           {"BM_BnfItems", "BM_BnfFloor"},
                                                           {"BM_Totals", "BM_TotalsFloor"}};
    for (const auto &[figure, floor] : pairs) {
        const auto f = reporter.times.find(figure);
        const auto g = reporter.times.find(floor);
        // Nothing is printed for a pair if either time is absent, for instance when it was
        // filtered out on the command line, or if the floor time is zero.
        if (f != reporter.times.end() && g != reporter.times.end() && g->second > 0)
            std::printf("  %-16s %6.2fx\n", figure, f->second / g->second);
    }
    benchmark::Shutdown();
    return 0;
}

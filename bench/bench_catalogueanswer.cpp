// Reading a large catalogue answer into items, against a plain
// QXmlStreamReader pass over the same bytes (the floor), same run.
#include "BenchRatioReporter.h"

#include "lookup/TAmazonAnswer.h"
#include "lookup/TAmazonCurrency.h"
#include "lookup/TAmazonItems.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

// One answer file per benchmark argument: 0 or 1 picks the file here, and main's ratio loop walks
// the same two indices.
const char *const kFiles[] = {"jp-itemlookup-large-books.xml", "de-itemsearch-large-books.xml"};

// Reads the whole answer once, outside the timed loop; a missing file stops the program with
// qFatal instead of measuring empty input.
QByteArray answerBytes(int index)
{
    QFile file(QStringLiteral(TOMARY_SHARED_TESTDATA "/catalogue/") + QLatin1String(kFiles[index]));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing %s", kFiles[index]);
    return file.readAll();
}

// The floor walks every token of the same bytes and sums the lengths of the character runs,
// keeping nothing; DoNotOptimize on that sum keeps the loop from being discarded.
void BM_Floor(benchmark::State &state)
{
    const QByteArray bytes = answerBytes(int(state.range(0)));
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
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// Each iteration reads the answer into nodes, then parses every item into a book; the settings
// point at one currency object that lives outside the loop.
void BM_Items(benchmark::State &state)
{
    const QByteArray bytes = answerBytes(int(state.range(0)));
    TAmazonCurrency currency;
    TItemSettings settings;
    settings.currency = &currency;
    for (auto _ : state) {
        const TAmazonAnswer answer = TAmazonAnswer::read(bytes);
        QList<TAmazonBook> books;
        books.reserve(qsizetype(answer.items.size()));
        for (const TXmlNode *item : answer.items) {
            TAmazonBook book;
            book.ParseItem(*item, settings);
            books.append(std::move(book));
        }
        benchmark::DoNotOptimize(books.data());
        // Each answer is expected to hold ten items, so any other count marks the run as failed
        // rather than reporting a misleading time.
        if (books.size() != 10)
            state.SkipWithError("not the ten items of the answer");
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // Registered by hand so that both take arguments 0 and 1 and their runs carry names like
    // "BM_Floor/0", which the lookups below rely on.
    for (auto *b : {benchmark::RegisterBenchmark("BM_Floor", BM_Floor),
                    benchmark::RegisterBenchmark("BM_Items", BM_Items)})
        b->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nAnswer read into items, as a ratio to a plain QXmlStreamReader pass, same run:\n");
    for (int i = 0; i < 2; ++i) {
        const auto floor = reporter.times.find("BM_Floor/" + std::to_string(i));
        const auto items = reporter.times.find("BM_Items/" + std::to_string(i));
        // A ratio is printed only when both runs were recorded and the floor is above zero, e.g.
        // 300 µs over 100 µs prints "3.00x".
        if (floor != reporter.times.end() && items != reporter.times.end() && floor->second > 0)
            std::printf("  %-32s %6.2fx\n", kFiles[i], items->second / floor->second);
    }
    benchmark::Shutdown();
    return 0;
}

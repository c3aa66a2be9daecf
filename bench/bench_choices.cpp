// The drop-downs' values over a large synthetic library: one pass over the
// books, a hash set of the distinct values, then the sort in the interface's
// order. Columns with few distinct values (publisher), many (authors' last
// names) and nearly one per book (titles, the worst case).
#include "core/TConfiguration.h"
#include "core/TUserInteraction.h"
#include "data/TBookCollection.h"
#include "data/TChoiceLists.h"
#include "data/TSyntheticLibrary.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

struct Fixture
{
    QTemporaryDir dir;
    TConfiguration config{dir.path()};
    TSilentInteraction ui;
    std::map<int, std::unique_ptr<TBookCollection>> libraries;

    const TBookCollection &library(int books)
    {
        auto &l = libraries[books];
        if (!l) {
            // Loaded from its file, as the program holds a database.
            config.BackupDatabases = false;
            TBookCollection generated(config, ui);
            TSyntheticLibrary::generate(generated, books, 2017);
            const QString path = dir.filePath(QStringLiteral("library-%1.LIV").arg(books));
            generated.SaveFile(path, false, true);
            l = std::make_unique<TBookCollection>(config, ui);
            l->LoadFile(path, TBookFile::LoadMode::Detached);
        }
        return *l;
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_Choices(benchmark::State &state, BookColumn column)
{
    const TBookCollection &books = fixture().library(int(state.range(0)));
    qsizetype distinct = 0;
    for (auto _ : state) {
        const QStringList values = bookChoices(books, column);
        distinct = values.size();
        benchmark::DoNotOptimize(values.constData());
    }
    state.counters["distinct"] = double(distinct);
}

// What the book editor fills: its eleven drop-downs of book values.
void BM_EditorChoices(benchmark::State &state)
{
    const TBookCollection &books = fixture().library(int(state.range(0)));
    const std::vector<BookColumn> columns = {
        BookColumn::Format,         BookColumn::Collection, BookColumn::Category,  BookColumn::Size,
        BookColumn::Publisher,      BookColumn::PublishedPlace, BookColumn::Cycle, BookColumn::Location,
        BookColumn::AuthorLastName, BookColumn::AuthorFirstName, BookColumn::AuthorRole};
    for (auto _ : state)
        benchmark::DoNotOptimize(bookChoices(books, columns).data());
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK_CAPTURE(BM_Choices, publisher, BookColumn::Publisher)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Choices, author_last_names, BookColumn::AuthorLastName)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Choices, titles, BookColumn::Title)->Apply(sizes);
BENCHMARK(BM_EditorChoices)->Apply(sizes);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The interface's language, as the application sets it.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

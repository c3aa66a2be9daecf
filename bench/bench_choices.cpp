// The drop-downs' values over a large synthetic library: one pass over the
// books, a hash set of the distinct values, then the sort in the interface's
// order. Columns with few distinct values (publisher), many (authors' last
// names) and nearly one per book (titles, the worst case).
//
// Each figure is also given as "ratio": its time over a floor written here and
// measured in the same run, a std::sort and std::unique of a plain copy of the
// same texts (in the order of the code units: no collation, so the floor is
// below what any list in the interface's order can cost).
#include "core/TConfiguration.h"
#include "core/TUserInteraction.h"
#include "data/TBookCollection.h"
#include "data/TChoiceLists.h"
#include "data/TSyntheticLibrary.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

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

// The texts a column offers, book after book, as plain strings gathered once
// beforehand: the input of the floor.
std::vector<QString> columnTexts(const TBookCollection &books, BookColumn column)
{
    std::vector<QString> texts;
    for (int i = 0; i < books.count(); ++i) {
        const TBook &book = *books.at(i);
        const TBookStringList *list = nullptr;
        switch (column) {
        case BookColumn::AuthorLastName: list = &book.AuthorLastNames; break;
        case BookColumn::AuthorFirstName: list = &book.AuthorFirstNames; break;
        case BookColumn::AuthorRole: list = &book.AuthorRoles; break;
        default: break;
        }
        if (list) {
            for (int k = 0; k < list->size(); ++k)
                texts.push_back(list->view(k).trimmed().toString());
        } else {
            texts.push_back(book.View(column).trimmed().toString());
        }
    }
    return texts;
}

// One run of the floor over the texts of `columns`: seconds.
double floorSeconds(const std::vector<std::vector<QString>> &columns)
{
    QElapsedTimer t;
    t.start();
    qsizetype distinct = 0;
    for (const std::vector<QString> &texts : columns) {
        std::vector<QString> values = texts;
        std::sort(values.begin(), values.end());
        values.erase(std::unique(values.begin(), values.end()), values.end());
        distinct += qsizetype(values.size());
        benchmark::DoNotOptimize(values.data());
    }
    benchmark::DoNotOptimize(distinct);
    return t.nsecsElapsed() / 1e9;
}

void measure(benchmark::State &state, const TBookCollection &books, const std::vector<BookColumn> &columns)
{
    std::vector<std::vector<QString>> texts;
    for (const BookColumn column : columns)
        texts.push_back(columnTexts(books, column));
    double seconds = 0;
    double floor = 0;
    qsizetype distinct = 0;
    for (auto _ : state) {
        floor += floorSeconds(texts);
        QElapsedTimer t;
        t.start();
        const std::vector<QStringList> values = bookChoices(books, columns);
        seconds += t.nsecsElapsed() / 1e9;
        distinct = 0;
        for (const QStringList &list : values)
            distinct += list.size();
        benchmark::DoNotOptimize(values.data());
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
    state.counters["distinct"] = double(distinct);
    state.counters["ratio"] = seconds / floor;
}

void BM_Choices(benchmark::State &state, BookColumn column)
{
    measure(state, fixture().library(int(state.range(0))), {column});
}

// What the book editor fills: its eleven drop-downs of book values.
void BM_EditorChoices(benchmark::State &state)
{
    measure(state, fixture().library(int(state.range(0))),
            {BookColumn::Format, BookColumn::Collection, BookColumn::Category, BookColumn::Size,
             BookColumn::Publisher, BookColumn::PublishedPlace, BookColumn::Cycle, BookColumn::Location,
             BookColumn::AuthorLastName, BookColumn::AuthorFirstName, BookColumn::AuthorRole});
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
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

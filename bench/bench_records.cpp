// Loading a whole data set (books, authors, loans, borrowers in proportion)
// and rebuilding the links between records, against a plain read and
// unscramble of the same files, written in this file and measured in the
// same run.
//
// Counters: "ratio" is the time of the case over that plain read of the same
// files; "ns_per_book" lets the linking be compared across sizes (it should
// stay flat from 10,000 to 100,000 books).
#include "BenchFloor.h"
#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "core/TUserInteraction.h"
#include "data/TCollections.h"
#include "data/TSyntheticLibrary.h"
#include "data/TSyntheticRecords.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

struct DataSet
{
    std::unique_ptr<QTemporaryDir> dir;
    QString liv;
    QStringList files;
    double rawSeconds = 0; // plain read and unscramble of every file, best of three
};

std::unique_ptr<TConfiguration> makeConfiguration(const QString &folder)
{
    auto config = std::make_unique<TConfiguration>(folder);
    config->NoWarning = true;
    config->CheckExternalLinks = false;
    config->BackupDatabases = false;
    config->FixedFolder = config->programFolder();
    config->NomBaseLivres = folder + QStringLiteral("/base.LIV");
    config->computeDatabasePaths(false);
    return config;
}

// The floor: every file read in large blocks with read(2) and each line unscrambled by the
// format's rule written out in BenchFloor.h. Nothing of the program's own reader is used.
double rawRead(const QStringList &files)
{
    QElapsedTimer t;
    t.start();
    qsizetype lines = 0;
    for (const QString &f : files)
        lines += BenchFloor::readAndUnscramble(f);
    benchmark::DoNotOptimize(lines);
    return t.nsecsElapsed() / 1e9;
}

const DataSet &dataSet(int books)
{
    static std::map<int, DataSet> sets;
    auto it = sets.find(books);
    if (it != sets.end())
        return it->second;
    DataSet d;
    d.dir = std::make_unique<QTemporaryDir>();
    TSilentInteraction ui;
    auto config = makeConfiguration(d.dir->path());
    {
        TCollections c(*config, ui);
        TSyntheticLibrary::generate(c.books(), books, 1);
        TSyntheticRecords::generateAuthors(c.authors(), c.books(), 1);
        TSyntheticRecords::generateBorrowers(c.borrowers(), books, 1);
        TSyntheticRecords::generateLoans(c.loans(), c.books(), c.borrowers(), appClock().today(), 1);
        d.liv = config->bookFile();
        c.books().SaveFile(d.liv, false, true);
        c.authors().SaveFile();
        c.loans().SaveFile();
        c.borrowers().SaveFile();
    }
    d.files = {config->authorFile(), d.liv, config->borrowerFile(), config->loanFile()};
    d.rawSeconds = 1e9;
    for (int i = 0; i < 3; ++i)
        d.rawSeconds = std::min(d.rawSeconds, rawRead(d.files));
    return sets.emplace(books, std::move(d)).first->second;
}

// Plain read and unscramble of the four files: the baseline.
void BM_RawRead(benchmark::State &state)
{
    const DataSet &d = dataSet(int(state.range(0)));
    for (auto _ : state)
        state.SetIterationTime(rawRead(d.files));
    state.counters["ratio"] = 1.0;
}

// Loading the whole data set as the program starts: authors, books,
// borrowers, loans, then the links.
void BM_LoadAll(benchmark::State &state)
{
    const DataSet &d = dataSet(int(state.range(0)));
    double total = 0;
    for (auto _ : state) {
        TSilentInteraction ui;
        auto config = makeConfiguration(d.dir->path());
        TCollections c(*config, ui);
        QElapsedTimer t;
        t.start();
        c.LoadAll(d.liv);
        const double seconds = t.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        total += seconds;
        c.borrowers().releaseLock();
        benchmark::DoNotOptimize(c.loans().count());
    }
    state.counters["ratio"] = total / double(state.iterations()) / d.rawSeconds;
}

// Rebuilding the links alone, on a loaded data set.
void BM_Link(benchmark::State &state)
{
    const int books = int(state.range(0));
    const DataSet &d = dataSet(books);
    TSilentInteraction ui;
    auto config = makeConfiguration(d.dir->path());
    TCollections c(*config, ui);
    c.LoadAll(d.liv);
    c.borrowers().releaseLock();
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        c.loans().LinkRecords();
        const double seconds = t.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        total += seconds;
    }
    const double each = total / double(state.iterations());
    state.counters["ratio"] = each / d.rawSeconds;
    state.counters["ns_per_book"] = each * 1e9 / books;
}

} // namespace

BENCHMARK(BM_RawRead)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAll)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Link)->Arg(10000)->Arg(30000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

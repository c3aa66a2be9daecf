// Loading and saving the book file, against what any reader or writer of the
// same file must do at least: for loading, read the file's bytes and unscramble
// every line, in one plain loop on one thread; for saving, write the same bytes
// to a new file put in place the same way. Each load and save is reported as a
// ratio to its baseline, measured in the same run at the same size (these
// machines are shared and noisy), with the memory a loaded book takes and the
// processor time of every thread of the process ("cpu_ms"): the reader and the
// writer work on threads of their own, so it may exceed the time taken.
// "ratio_paired" compares with the baseline run again right before each load
// or save, so that both meet the same moment of a busy machine (these shared
// machines slow down and speed up by a third from one second to the next).
// Saving has one more baseline, "ratio_scrambled": scrambling the same plain
// lines and writing them through the native writer, which no writer of the
// format can avoid.
//
//   bench_bookfile [--benchmark_filter=...]
#include "BenchFloor.h"
#include "core/TConfiguration.h"
#include "core/TLineScrambler.h"
#include "core/TNativeFileReader.h"
#include "core/TNativeFileWriter.h"
#include "core/TUserInteraction.h"
#include "data/TBook.h"
#include "data/TBookCollection.h"
#include "data/TSyntheticLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <map>
#include <memory>
#include <vector>

namespace {

struct Fixture
{
    QTemporaryDir dir;
    std::unique_ptr<TConfiguration> config;
    TSilentInteraction ui;
    std::map<int, QString> files;
    std::map<int, QByteArray> bytes;
    // The plain lines of each file, back to back, and where each one ends.
    std::map<int, std::pair<QByteArray, std::vector<qsizetype>>> plain;
    std::map<std::pair<int, int>, double> baseline; // (kind, books) -> seconds per run

    Fixture()
    {
        config = std::make_unique<TConfiguration>(dir.path());
        config->BackupDatabases = false; // the ".old" copy is a plain file copy: not measured here
    }

    const QString &file(int books)
    {
        auto it = files.find(books);
        if (it != files.end())
            return it->second;
        TBookCollection library(*config, ui);
        TSyntheticLibrary::generate(library, books, 2017);
        const QString path = dir.filePath(QStringLiteral("library-%1.LIV").arg(books));
        library.SaveFile(path, false, true);
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        bytes[books] = f.readAll();
        auto &[lines, ends] = plain[books];
        TNativeFileReader in(path);
        in.open();
        while (!in.atEnd()) {
            lines += in.readLineBytes();
            ends.push_back(lines.size());
        }
        return files[books] = path;
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

enum Kind { Read = 0, Write = 1, ScrambleWrite = 2 };

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from)
{
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// Processor time of the whole process (every thread), in seconds.
double processSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto s = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return s(usage.ru_utime) + s(usage.ru_stime);
}

// Runs body once per iteration, timing it by hand so the mean can be kept as
// a baseline or compared with one.
template <typename Body>
double timed(benchmark::State &state, Body &&body)
{
    double total = 0;
    double processor = 0;
    int runs = 0;
    for (auto _ : state) {
        const double cpuStart = processSeconds();
        const auto start = Clock::now();
        body();
        const double s = seconds(start);
        processor += processSeconds() - cpuStart;
        state.SetIterationTime(s);
        total += s;
        ++runs;
    }
    // Milliseconds of processor time per run, all threads together.
    state.counters["cpu_ms"] = runs ? 1000 * processor / runs : 0;
    return runs ? total / runs : 0;
}

void reportRatio(benchmark::State &state, Kind kind, int books, double mean, const char *name = "ratio")
{
    const auto it = fixture().baseline.find({kind, books});
    if (it != fixture().baseline.end() && it->second > 0)
        state.counters[name] = mean / it->second;
}

// What any reader of the file must do at least, on one thread: read its
// bytes and unscramble every line into a buffer (BenchFloor.h).
void BM_BaselineRead(benchmark::State &state)
{
    const int books = int(state.range(0));
    const QString path = fixture().file(books);
    const double mean = timed(state, [&] { benchmark::DoNotOptimize(BenchFloor::readAndUnscramble(path)); });
    fixture().baseline[{Read, books}] = mean;
    state.SetBytesProcessed(state.iterations() * fixture().bytes[books].size());
}

void BM_Load(benchmark::State &state)
{
    const int books = int(state.range(0));
    const QString path = fixture().file(books);
    Fixture &f = fixture();
    double bytesPerBook = 0;
    double total = 0;
    double processor = 0;
    double paired = 0;
    for (auto _ : state) {
        // The baseline again right before each load, untimed by the
        // framework: both meet the same moment of a busy machine.
        state.PauseTiming();
        const auto baselineStart = Clock::now();
        benchmark::DoNotOptimize(BenchFloor::readAndUnscramble(path));
        paired += seconds(baselineStart);
        state.ResumeTiming();
        TBookCollection library(*f.config, f.ui);
        const size_t before = mallinfo2().uordblks;
        const double cpuStart = processSeconds();
        const auto start = Clock::now();
        library.LoadFile(path, TBookFile::LoadMode::Detached);
        const double s = seconds(start);
        processor += processSeconds() - cpuStart;
        state.SetIterationTime(s);
        total += s;
        bytesPerBook = double(mallinfo2().uordblks - before) / books;
        benchmark::DoNotOptimize(library.count());
    }
    reportRatio(state, Read, books, total / double(state.iterations()));
    if (paired > 0)
        state.counters["ratio_paired"] = total / paired;
    state.counters["cpu_ms"] = 1000 * processor / double(state.iterations());
    state.counters["bytes_per_book"] = bytesPerBook;
    state.SetBytesProcessed(state.iterations() * f.bytes[books].size());
}

// What any writer of the file must do at least: write its bytes to a new
// file put in place the same way.
void writeBytes(const QString &path, const QByteArray &content)
{
    QSaveFile out(path);
    out.open(QIODevice::WriteOnly);
    // In blocks, as the writer does.
    for (qsizetype at = 0; at < content.size(); at += 1 << 20)
        out.write(content.constData() + at, qMin<qsizetype>(1 << 20, content.size() - at));
    out.commit();
}

void BM_BaselineWrite(benchmark::State &state)
{
    const int books = int(state.range(0));
    fixture().file(books);
    const QByteArray &content = fixture().bytes[books];
    const QString path = fixture().dir.filePath(QStringLiteral("baseline.LIV"));
    const double mean = timed(state, [&] { writeBytes(path, content); });
    fixture().baseline[{Write, books}] = mean;
    state.SetBytesProcessed(state.iterations() * content.size());
}

void BM_BaselineScrambleWrite(benchmark::State &state)
{
    const int books = int(state.range(0));
    fixture().file(books);
    const auto &[lines, ends] = fixture().plain[books];
    const QString path = fixture().dir.filePath(QStringLiteral("baseline.LIV"));
    const double mean = timed(state, [&] {
        TNativeFileWriter out(path);
        out.open();
        qsizetype from = 0;
        for (const qsizetype end : ends) {
            out.writeRawLine(QByteArrayView(lines.constData() + from, end - from));
            from = end;
        }
        out.commit();
    });
    fixture().baseline[{ScrambleWrite, books}] = mean;
    state.SetBytesProcessed(state.iterations() * fixture().bytes[books].size());
}

void BM_Save(benchmark::State &state)
{
    const int books = int(state.range(0));
    Fixture &f = fixture();
    TBookCollection library(*f.config, f.ui);
    library.LoadFile(f.file(books), TBookFile::LoadMode::Detached);
    const QString path = f.dir.filePath(QStringLiteral("saved.LIV"));
    const QString baselinePath = f.dir.filePath(QStringLiteral("baseline.LIV"));
    double paired = 0;
    double total = 0;
    double processor = 0;
    for (auto _ : state) {
        // The baseline again right before each save (see BM_Load).
        const auto baselineStart = Clock::now();
        writeBytes(baselinePath, f.bytes[books]);
        paired += seconds(baselineStart);
        const double cpuStart = processSeconds();
        const auto start = Clock::now();
        library.SaveFile(path, false, false);
        const double s = seconds(start);
        processor += processSeconds() - cpuStart;
        state.SetIterationTime(s);
        total += s;
    }
    const double mean = total / double(state.iterations());
    state.counters["cpu_ms"] = 1000 * processor / double(state.iterations());
    if (paired > 0)
        state.counters["ratio_paired"] = total / paired;
    reportRatio(state, Write, books, mean);
    reportRatio(state, ScrambleWrite, books, mean, "ratio_scrambled");
    state.SetBytesProcessed(state.iterations() * f.bytes[books].size());
}

// The scrambling alone, in memory: the plain lines of the file as the writer
// hands them to the scrambler.
void BM_Scramble(benchmark::State &state)
{
    const int books = int(state.range(0));
    fixture().file(books);
    const auto &[lines, ends] = fixture().plain[books];
    std::vector<quint16> items;
    qsizetype from = 0;
    for (const qsizetype end : ends) {
        for (qsizetype i = from; i < end; ++i)
            items.push_back(uchar(lines[i]));
        items.push_back(TLineScrambler::LineEnd);
        from = end;
    }
    QByteArray out(2 * qsizetype(items.size()), Qt::Uninitialized);
    for (auto _ : state) {
        auto *p = reinterpret_cast<unsigned char *>(out.data());
        // In batches of about the writer's size, ending with a line as its do.
        for (size_t at = 0; at < items.size();) {
            size_t end = qMin(items.size(), at + (512 << 10));
            while (end < items.size() && items[end - 1] != TLineScrambler::LineEnd)
                ++end;
            p = TLineScrambler::scrambleItems(items.data() + at, qsizetype(end - at), p);
            at = end;
        }
        benchmark::DoNotOptimize(p);
    }
    state.SetBytesProcessed(state.iterations() * lines.size());
    state.counters["line_bytes"] = double(lines.size()) / double(ends.size());
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
}

} // namespace

// Each baseline runs right before what is compared with it.
BENCHMARK(BM_BaselineRead)->Apply(sizes);
BENCHMARK(BM_Load)->Apply(sizes);
BENCHMARK(BM_BaselineWrite)->Apply(sizes);
BENCHMARK(BM_BaselineScrambleWrite)->Apply(sizes);
BENCHMARK(BM_Save)->Apply(sizes);
BENCHMARK(BM_Scramble)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

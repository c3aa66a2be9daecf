// The backup of a library of 100,000 books (tomary-cli generate) with 5,000
// pictures in its book picture folder and its configuration, manifest and
// read-back included (TBackup::run), against the floor: a plain copy of the
// same files with std::filesystem::copy_file, each file then hashed with
// QCryptographicHash (and a second floor hashing with libcrypto, as the backup does). And the check of that backup (TBackup::verify) against
// plain hashing of the same files. Both as wall time (the work is reading
// and writing files), the target emptied outside the timing; main prints each
// ratio to its floor. TOMARY_BENCH_BOOKS changes the number of books.
#include "BenchRatioReporter.h"

#include "core/TSha256.h"
#include "core/TUserInteraction.h"
#include "library/TBackup.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

namespace {

struct Library
{
    QTemporaryDir dir;
    QString program;
    TBackup::Sources sources;
    QStringList files; // every file the backup copies
    qint64 bytes = 0;

    Library()
    {
        program = dir.filePath(QStringLiteral("programme"));
        const int books = qEnvironmentVariableIsSet("TOMARY_BENCH_BOOKS") ? qEnvironmentVariableIntValue("TOMARY_BENCH_BOOKS") : 100000;
        QProcess cli;
        cli.start(QStringLiteral(TOMARY_CLI_PATH), {QStringLiteral("generate"), QStringLiteral("--books"), QString::number(books),
                                                    QStringLiteral("--seed"), QStringLiteral("7"), QStringLiteral("--folder"), program});
        if (!cli.waitForFinished(-1) || cli.exitCode() != 0)
            qFatal("tomary-cli generate failed: %s", cli.readAllStandardError().constData());
        // 5,000 pictures of 32 KiB, bytes that do not compress (as a JPEG's).
        const QString pictures = program + QStringLiteral("/Livre");
        QDir().mkpath(pictures);
        quint64 state = 0x9E3779B97F4A7C15ull;
        QByteArray picture(32 * 1024, Qt::Uninitialized);
        for (int i = 0; i < 5000; ++i) {
            for (qsizetype k = 0; k < picture.size(); k += 8) {
                state ^= state << 13, state ^= state >> 7, state ^= state << 17;
                memcpy(picture.data() + k, &state, 8);
            }
            QFile file(pictures + QStringLiteral("/couverture%1.jpg").arg(i, 5, 10, QLatin1Char('0')));
            if (!file.open(QIODevice::WriteOnly) || file.write(picture) != picture.size())
                qFatal("cannot write a picture");
        }
        sources.programFolder = program + QLatin1Char('/');
        sources.configurationFile = program + QStringLiteral("/Tomary.ini");
        sources.databaseFolders = {program + QLatin1Char('/')};
        sources.bookPictureFolder = pictures + QLatin1Char('/');
        for (const QString &name : QDir(program).entryList(QDir::Files))
            files << program + QLatin1Char('/') + name; // the databases and the configuration
        for (const QString &name : QDir(pictures).entryList(QDir::Files))
            files << pictures + QLatin1Char('/') + name;
        for (const QString &file : files)
            bytes += QFileInfo(file).size();
    }
};

Library &library()
{
    static Library made;
    return made;
}

QString target()
{
    return library().dir.filePath(QStringLiteral("sauvegarde"));
}

QByteArray hashFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

// The floor the speed goal names hashes with QCryptographicHash; the second
// floor hashes with the same libcrypto code as the backup, to show what the
// backup costs beyond one copy and one hash.
template <bool crypto> void floorCopyAndHash(benchmark::State &state)
{
    Library &lib = library();
    for (auto _ : state) {
        state.PauseTiming();
        QDir(target()).removeRecursively();
        QDir().mkpath(target() + QStringLiteral("/MainPictures"));
        state.ResumeTiming();
        for (const QString &file : lib.files) {
            const bool picture = file.contains(QStringLiteral("/Livre/"));
            const QString to = target() + (picture ? QStringLiteral("/MainPictures/") : QStringLiteral("/")) + QFileInfo(file).fileName();
            std::filesystem::copy_file(file.toStdString(), to.toStdString());
            benchmark::DoNotOptimize(crypto ? TSha256::ofFile(file) : hashFile(file));
        }
    }
    state.SetBytesProcessed(state.iterations() * lib.bytes);
}

void BM_FloorCopyAndHash(benchmark::State &state)
{
    floorCopyAndHash<false>(state);
}

void BM_FloorCopyAndHashCrypto(benchmark::State &state)
{
    floorCopyAndHash<true>(state);
}

void BM_Backup(benchmark::State &state)
{
    Library &lib = library();
    TSilentInteraction quiet;
    for (auto _ : state) {
        state.PauseTiming();
        QDir(target()).removeRecursively();
        state.ResumeTiming();
        TBackup backup(quiet);
        if (!backup.run(target(), lib.sources, {true, true, true}))
            state.SkipWithError("the backup failed");
    }
    state.SetBytesProcessed(state.iterations() * lib.bytes);
}

template <bool crypto> void floorHash(benchmark::State &state)
{
    Library &lib = library();
    QStringList copies;
    for (const QString &file : lib.files) {
        const bool picture = file.contains(QStringLiteral("/Livre/"));
        copies << target() + (picture ? QStringLiteral("/MainPictures/") : QStringLiteral("/")) + QFileInfo(file).fileName();
    }
    for (auto _ : state) {
        for (const QString &copy : copies)
            benchmark::DoNotOptimize(crypto ? TSha256::ofFile(copy) : hashFile(copy));
    }
    state.SetBytesProcessed(state.iterations() * lib.bytes);
}

void BM_FloorHash(benchmark::State &state)
{
    floorHash<false>(state);
}

void BM_FloorHashCrypto(benchmark::State &state)
{
    floorHash<true>(state);
}

void BM_Verify(benchmark::State &state)
{
    Library &lib = library();
    for (auto _ : state) {
        const TBackup::Verification result = TBackup::verify(target());
        if (!result.ok)
            state.SkipWithError("the verification failed");
    }
    state.SetBytesProcessed(state.iterations() * lib.bytes);
}

} // namespace

// The backup runs last before the verifications, which read what it left.
BENCHMARK(BM_FloorCopyAndHash)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_FloorCopyAndHashCrypto)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_Backup)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_FloorHash)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_FloorHashCrypto)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_Verify)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

class RealTimeReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RealTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ratio = [&](const char *measured, const char *floor, double ceiling) {
        const auto m = reporter.times.find(measured);
        const auto f = reporter.times.find(floor);
        if (m != reporter.times.end() && f != reporter.times.end() && f->second > 0)
            std::printf(ceiling > 0 ? "%s / %s = %.2f (asked: at most %.1f)\n" : "%s / %s = %.2f\n", measured, floor,
                        m->second / f->second, ceiling);
    };
    ratio("BM_Backup/min_time:3.000/real_time", "BM_FloorCopyAndHash/min_time:3.000/real_time", 1.3);
    ratio("BM_Verify/min_time:2.000/real_time", "BM_FloorHash/min_time:2.000/real_time", 1.1);
    std::printf("Against floors hashing with the same libcrypto code (no goal):\n");
    ratio("BM_Backup/min_time:3.000/real_time", "BM_FloorCopyAndHashCrypto/min_time:3.000/real_time", 0);
    ratio("BM_Verify/min_time:2.000/real_time", "BM_FloorHashCrypto/min_time:2.000/real_time", 0);
    benchmark::Shutdown();
    return 0;
}

// The import of a text file of books: the file read, cut by the wizard, the
// books built apart and joined to an empty library (authors created), against
// a floor written here and measured in the same run: read(2) of the same
// file, cut at line ends and ";", one QString per value.
#include "BenchRatioReporter.h"

#include "core/TConfiguration.h"
#include "core/TUserInteraction.h"
#include "data/TCollections.h"
#include "exchange/TImportCommand.h"
#include "exchange/TImportWizard.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace {

struct Fixture
{
    // The code of book i: an EAN-13 of the ISBN range, as the books of a real
    // library carry, its check digit right except for one book in fifty (a
    // typing slip), which the import keeps and lists.
    static QByteArray code(int i)
    {
        QByteArray digits = "978207" + QByteArray::number(100000 + i % 900000).right(6);
        int sum = 0;
        for (int k = 0; k < 12; ++k)
            sum += (k % 2 ? 3 : 1) * (digits[k] - '0');
        int check = (10 - sum % 10) % 10;
        if (i % 50 == 49)
            check = (check + 1) % 10;
        return digits + char('0' + check);
    }
    QTemporaryDir dir;
    QString path(int lines)
    {
        const QString file = dir.filePath(QStringLiteral("livres-%1.csv").arg(lines));
        if (QFile::exists(file))
            return file;
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly))
            return file;
        QByteArray out;
        for (int i = 0; i < lines; ++i) {
            out += "Nom" + QByteArray::number(i % 5000) + ";Prenom" + QByteArray::number(i % 37) + ";Titre du livre " +
                   QByteArray::number(i) + ";" + code(i) + ";" +
                   QByteArray::number(1900 + i % 120) + ";Editions " + QByteArray::number(i % 300) +
                   ";Collection;Commentaire assez long pour ressembler a un vrai\r\n";
        }
        f.write(out);
        return file;
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_PlainSplit(benchmark::State &state)
{
    const QByteArray file = QFile::encodeName(fixture().path(int(state.range(0))));
    for (auto _ : state) {
        const int fd = ::open(file.constData(), O_RDONLY);
        QByteArray bytes;
        char buffer[1 << 16];
        ssize_t n;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, n);
        ::close(fd);
        std::vector<QString> values;
        values.reserve(size_t(state.range(0)) * 8);
        qsizetype start = 0;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const char c = bytes[i];
            if (c == ';' || c == '\n' || c == '\r') {
                if (i > start)
                    values.push_back(QString::fromLatin1(bytes.constData() + start, i - start));
                start = i + 1;
            }
        }
        benchmark::DoNotOptimize(values.data());
    }
}

void BM_Import(benchmark::State &state)
{
    const QString file = fixture().path(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        TConfiguration config(dir.path());
        config.AuthorCreationAuto = true;
        TSilentInteraction ui;
        auto collections = std::make_unique<TCollections>(config, ui);
        state.ResumeTiming();
        TImportCommand command(*collections);
        command.runText(
            TImportKind::Books,
            [&](const QStringList &fields) -> std::optional<TImportTable> {
                TImportWizard wizard(fields);
                wizard.openFile(file);
                TImportProfile &p = wizard.profile();
                p.semiColon = true;
                const int columns[][2] = {{0, 1}, {1, 2}, {4, 3}, {10, 4}, {13, 5}, {14, 6}, {7, 7}, {29, 8}};
                for (const auto &c : columns)
                    wizard.mapField(c[0], c[1]);
                return wizard.lazyResultTable();
            },
            TImportCommand::Existing::Keep);
        benchmark::DoNotOptimize(collections->books().count());
        state.PauseTiming();
        state.counters["flagged"] = double(command.report().flaggedCodes.size());
        state.counters["authors"] = double(collections->authors().count());
        collections.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_PlainSplit)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double floor = reporter.times["BM_PlainSplit/100000"];
    const double import = reporter.times["BM_Import/100000/iterations:3"];
    if (floor > 0 && import > 0)
        std::printf("import / plain split: %.2f\n", import / floor);
    benchmark::Shutdown();
    return 0;
}

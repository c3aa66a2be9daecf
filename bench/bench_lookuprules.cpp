// The lookup dialog's rules, each against its floor in the same run:
//  - the recorded Japanese answer's bytes to the result lines and the first
//    book's fields, against a plain QXmlStreamReader pass over them;
//  - ten new books with two pictures each, against plain copies of the
//    same twenty files.
#include "BenchRatioReporter.h"

#include "core/TConfiguration.h"
#include "data/TBookCollection.h"
#include "data/TCollections.h"
#include "core/TUserInteraction.h"
#include "lookup/TAmazonAnswer.h"
#include "lookup/TAmazonCurrency.h"
#include "lookup/TAmazonItems.h"
#include "lookup/TCacheBook.h"
#include "lookup/TLookupAuthors.h"
#include "lookup/TLookupMerge.h"
#include "lookup/TLookupRules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

QByteArray answerBytes()
{
    // The recorded answer is read before each benchmark's timed loop. If the file is missing,
    // qFatal ends the run instead of timing an empty input.
    QFile file(QStringLiteral(TOMARY_SHARED_TESTDATA "/catalogue/jp-itemlookup-large-books.xml"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing the recorded answer");
    return file.readAll();
}

// This is the floor for BM_ResultLines: one streaming pass over the same bytes that reads every
// character token but builds no items.
void BM_XmlFloor(benchmark::State &state)
{
    const QByteArray bytes = answerBytes();
    for (auto _ : state) {
        QXmlStreamReader reader(bytes);
        // The text sizes are summed and handed to DoNotOptimize so the compiler cannot drop the
        // pass as unused.
        qsizetype n = 0;
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isCharacters())
                n += reader.text().size();
        }
        benchmark::DoNotOptimize(n);
    }
}

// Times reading the answer, parsing each item into a book and making its result line, plus the
// cache entry, author split and fields of the first book only.
void BM_ResultLines(benchmark::State &state)
{
    const QByteArray bytes = answerBytes();
    TConfiguration config;
    TAmazonCurrency currency;
    TItemSettings settings;
    // settings keeps a pointer to currency, so currency must outlive every ParseItem call in the
    // loop.
    settings.currency = &currency;
    // The name splitter is built once, outside the timed loop, so only the splitting itself is
    // measured.
    const TLookupAuthorNames names(config, nullptr, nullptr);
    for (auto _ : state) {
        const TAmazonAnswer answer = TAmazonAnswer::read(bytes);
        QStringList lines;
        // A fresh cache each iteration starts with a count of zero, so only the first item of each
        // pass is added and split. With 20 items, 20 lines are made and 1 book is cached.
        TLookupCache cache;
        for (const TXmlNode *item : answer.items) {
            TAmazonBook book;
            book.ParseItem(*item, settings);
            lines.append(TLookupRules::resultLine(book, TLookupRules::Criterion::Code, QString()));
            if (cache.count() == 0) {
                TCacheBook &first = cache.add(book, QStringLiteral("jp"));
                first.authors = names.split(first.Creators);
                benchmark::DoNotOptimize(first.fields());
            }
        }
        benchmark::DoNotOptimize(lines.data());
        // An answer with no items would time an almost empty loop, so the run is marked skipped
        // instead of yielding a ratio.
        if (lines.isEmpty())
            state.SkipWithError("no item");
    }
}

struct PictureSet
{
    // The temporary folder and all twenty files in it are removed when the set is destroyed.
    QTemporaryDir dir;
    QString cache, pictures;
    QStringList sources;
    PictureSet()
    {
        cache = dir.filePath(QStringLiteral("TomaryCache"));
        pictures = dir.filePath(QStringLiteral("images"));
        QDir().mkpath(cache);
        // Every file gets the same 4 leading bytes and 40,000 filler bytes. Appending i below
        // makes the twenty contents differ.
        const QByteArray bytes = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(40000, 'j');
        for (int i = 0; i < 20; ++i) {
            const QString path = cache + QStringLiteral("/p%1.jpg").arg(i);
            QFile f(path);
            f.open(QIODevice::WriteOnly);
            f.write(bytes + QByteArray::number(i));
            sources.append(path);
        }
    }
    // The pictures folder is removed and recreated empty, so every pass copies to names that do
    // not exist yet.
    void emptyPictures() const
    {
        QDir(pictures).removeRecursively();
        QDir().mkpath(pictures);
    }
};

void BM_CopyFloor(benchmark::State &state)
{
    PictureSet set;
    for (auto _ : state) {
        // QFile::copy does not overwrite an existing target, so the folder is cleared before each
        // pass. Clearing it is untimed, so only the twenty copies are measured.
        state.PauseTiming();
        set.emptyPictures();
        state.ResumeTiming();
        for (int i = 0; i < set.sources.size(); ++i)
            QFile::copy(set.sources.at(i), set.pictures + QStringLiteral("/c%1.jpg").arg(i));
    }
}

void BM_NewBooks(benchmark::State &state)
{
    PictureSet set;
    // The configuration lives in the set's folder, with its cache on the sources and its images in
    // the folder that emptyPictures clears.
    TConfiguration config(set.dir.path());
    config.NoWarning = true;
    config.setCacheFolder(set.cache);
    config.RepertImages = QStringLiteral("images");
    TSilentInteraction ui;
    TCollections collections(config, ui);
    // found is sized once and never grows, so the pointers stored in list stay valid for the whole
    // benchmark.
    std::vector<TCacheBook> found(10);
    QList<const TCacheBook *> list;
    for (int i = 0; i < 10; ++i) {
        found[size_t(i)].Title = QStringLiteral("Livre numéro %1 : une histoire").arg(i);
        found[size_t(i)].authors = {{QStringLiteral("Auteur"), QStringLiteral("Un"), {}, QStringLiteral("Auteur")}};
        // Book i takes sources 2i and 2i+1, so book 3 gets p6.jpg and p7.jpg. The ten books use
        // all twenty files once.
        found[size_t(i)].pictureFiles = {set.sources.at(2 * i), set.sources.at(2 * i + 1)};
        list.append(&found[size_t(i)]);
    }
    for (auto _ : state) {
        state.PauseTiming();
        set.emptyPictures();
        // The previous pass's pictures and books are removed untimed, so each pass adds ten new
        // books into empty collections.
        collections.books().clear();
        state.ResumeTiming();
        TNewLookupBooks run(collections);
        if (!run.run(list, true))
            state.SkipWithError("new books failed");
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The default locale is fixed so every run formats its texts the same way, whatever the
    // machine's locale.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    for (auto *b : {benchmark::RegisterBenchmark("BM_XmlFloor", BM_XmlFloor),
                    benchmark::RegisterBenchmark("BM_ResultLines", BM_ResultLines),
                    benchmark::RegisterBenchmark("BM_CopyFloor", BM_CopyFloor),
                    benchmark::RegisterBenchmark("BM_NewBooks", BM_NewBooks)})
        b->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    // The reporter records each benchmark's time under its registered name in times, which ratio
    // reads once all runs are done.
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Prints a benchmark's time divided by its floor's time. Nothing is printed if either time is
    // absent or the floor time is zero. The bound is only printed, never checked: 240 over 80
    // prints 3.00x (at most 3x).
    auto ratio = [&](const char *what, const char *floor, const char *label, double bound) {
        const auto w = reporter.times.find(what);
        const auto f = reporter.times.find(floor);
        if (w != reporter.times.end() && f != reporter.times.end() && f->second > 0)
            std::printf("  %-44s %6.2fx (at most %.0fx)\n", label, w->second / f->second, bound);
    };
    std::printf("\nAs ratios to their floors, same run:\n");
    ratio("BM_ResultLines", "BM_XmlFloor", "answer to result lines and first book", 3);
    ratio("BM_NewBooks", "BM_CopyFloor", "ten new books, twenty pictures", 2);
    benchmark::Shutdown();
    return 0;
}

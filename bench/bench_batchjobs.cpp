// The batch jobs over a whole database, each against a plain loop written in
// this file and measured in the same run:
//   - price codes (1,000) applied to 100,000 books, against one QHash
//     look-up per book;
//   - a partial replace over 100,000 titles, against a QString::replace loop;
//   - deleting the broken picture links among 100,000 pictures, against one
//     folder listing and a hash look-up per picture;
//   - 10,000 of 100,000 books leaving the collection, against erasing them
//     from a plain vector through a hash set.
//
// Counters: "ratio" is the time of the case over its plain loop;
// "cpu_ratio" the same in processor time of the process, steadier on a busy
// machine.
#include "core/TConfiguration.h"
#include "core/TUserInteraction.h"
#include "data/TBook.h"
#include "data/TCollections.h"
#include "data/TPriceCode.h"
#include "data/TSyntheticLibrary.h"
#include "editing/TReplace.h"
#include "library/TPictureLinks.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <malloc.h>
#include <time.h>

namespace {

constexpr int Books = 100000;

// Says Yes to every question, tells nothing.
class TYesInteraction : public TSilentInteraction
{
public:
    bool confirm(const QString &) override { return true; }
};

struct Library
{
    Library()
        : dir(std::make_unique<QTemporaryDir>())
        , config(std::make_unique<TConfiguration>(dir->path()))
        , collections(std::make_unique<TCollections>(*config, ui))
    {
        config->NoWarning = true;
        TSyntheticLibrary::generate(collections->books(), Books, 1);
    }
    ~Library() { collections->borrowers().releaseLock(); }

    TYesInteraction ui;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<TConfiguration> config;
    std::unique_ptr<TCollections> collections;
};

double processorSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Wall and processor time from the same start.
struct Watch
{
    QElapsedTimer wall;
    double cpu = 0;
    void start()
    {
        cpu = processorSeconds();
        wall.start();
    }
    void restart() { start(); }
};

double seconds(const Watch &t)
{
    return double(t.wall.nsecsElapsed()) / 1e9;
}

double processorSeconds(const Watch &t)
{
    return processorSeconds() - t.cpu;
}

void BM_ApplyPriceCodes(benchmark::State &state)
{
    Library l;
    TBookCollection &books = l.collections->books();
    // 1,000 codes: 100 publishers of 10 sizes each; every book gets one.
    TPriceCodeCollection codes(*l.config, l.ui);
    for (int p = 0; p < 100; ++p)
        for (int s = 0; s < 10; ++s)
            codes.add({QStringLiteral("Éditeur %1").arg(p), QStringLiteral("<Toutes>"), QStringLiteral("T%1").arg(s),
                       QStringLiteral("%1,50").arg(p + s)});
    for (int i = 0; i < books.count(); ++i) {
        books.at(i)->SetPublisher(QStringLiteral("Éditeur %1").arg(i % 100));
        books.at(i)->SetSize(QStringLiteral("T%1").arg(i % 10));
    }
    // The floor: one look-up per book by publisher and size, the price stored.
    QHash<QString, QString> plain;
    for (const TPriceCode &c : codes.codes())
        plain.insert(c.publisher + u'\x1f' + c.sizes, c.price);
    std::vector<std::pair<QString, QString>> keys;
    for (int i = 0; i < books.count(); ++i)
        keys.emplace_back(books.at(i)->Publisher(), books.at(i)->Size());
    std::vector<QString> prices(keys.size());
    double total = 0, floor = 0, totalCpu = 0, floorCpu = 0;
    for (auto _ : state) {
        for (int i = 0; i < books.count(); ++i)
            books.at(i)->SetCost(QString());
        Watch t;
        t.start();
        for (size_t i = 0; i < keys.size(); ++i)
            prices[i] = plain.value(keys[i].first + u'\x1f' + keys[i].second);
        floor += seconds(t);
        floorCpu += processorSeconds(t);
        benchmark::DoNotOptimize(prices.data());
        t.restart();
        const int changed = codes.ApplyTo(books);
        const double s = seconds(t);
        totalCpu += processorSeconds(t);
        if (changed != books.count())
            state.SkipWithError("not every book was priced");
        total += s;
        state.SetIterationTime(s);
    }
    state.counters["ratio"] = total / floor;
    state.counters["cpu_ratio"] = totalCpu / floorCpu;
}

void BM_PartialReplaceTitles(benchmark::State &state)
{
    Library l;
    TBookCollection &books = l.collections->books();
    for (int i = 0; i < books.count(); ++i)
        books.at(i)->SetTitle(QStringLiteral("Le livre numéro %1 de la série").arg(i));
    QStringList titles;
    for (int i = 0; i < books.count(); ++i)
        titles << books.at(i)->Title();
    TReplace::Request there;
    there.field = 4; // the title
    there.search = QStringLiteral("numéro");
    there.replacement = QStringLiteral("n°");
    there.partial = true;
    there.confirm = false;
    TReplace::Request back = there;
    std::swap(back.search, back.replacement);
    double total = 0, floor = 0, totalCpu = 0, floorCpu = 0;
    for (auto _ : state) {
        QStringList copy = titles;
        Watch t;
        t.start();
        for (QString &title : copy)
            title.replace(there.search, there.replacement);
        floor += seconds(t);
        floorCpu += processorSeconds(t);
        benchmark::DoNotOptimize(copy.data());
        TReplace replace(*l.collections, l.ui);
        t.restart();
        const int count = replace.run(there);
        const double s = seconds(t);
        totalCpu += processorSeconds(t);
        if (count != books.count())
            state.SkipWithError("not every title was replaced");
        total += s;
        state.SetIterationTime(s);
        replace.run(back);
    }
    state.counters["ratio"] = total / floor;
    state.counters["cpu_ratio"] = totalCpu / floorCpu;
}

void BM_DeleteBrokenLinks(benchmark::State &state)
{
    Library l;
    TBookCollection &books = l.collections->books();
    // 10,000 files in one folder; 100,000 pictures (one per book), half of
    // them naming a file that is not there.
    const QString folder = l.dir->filePath(QStringLiteral("images"));
    QDir().mkpath(folder);
    for (int f = 0; f < 10000; ++f) {
        QFile file(folder + QStringLiteral("/%1.jpg").arg(f));
        if (!file.open(QIODevice::WriteOnly))
            state.SkipWithError("cannot write the pictures");
    }
    std::vector<QString> pictures;
    for (int i = 0; i < books.count(); ++i)
        pictures.push_back(
            folder + (i % 2 ? QStringLiteral("/%1.jpg").arg(i % 10000) : QStringLiteral("/absent-%1.jpg").arg(i)));
    TPictureLinks links(*l.collections, *l.config, l.ui);
    double total = 0, floor = 0, totalCpu = 0, floorCpu = 0;
    for (auto _ : state) {
        for (int i = 0; i < books.count(); ++i)
            books.at(i)->Pictures.assign({pictures[size_t(i)]});
        // The floor: one listing, a look-up per picture, the survivors kept.
        Watch t;
        t.start();
        const QStringList listed = QDir(folder).entryList(QDir::Files, QDir::NoSort);
        const QSet<QString> names(listed.begin(), listed.end());
        std::vector<QString> kept;
        kept.reserve(pictures.size());
        for (const QString &p : pictures) {
            if (names.contains(p.mid(p.lastIndexOf(u'/') + 1)))
                kept.push_back(p);
        }
        floor += seconds(t);
        floorCpu += processorSeconds(t);
        benchmark::DoNotOptimize(kept.data());
        t.restart();
        const int removed = links.deleteBroken(TPictureLinks::Kind::Books);
        const double s = seconds(t);
        totalCpu += processorSeconds(t);
        if (removed != books.count() / 2)
            state.SkipWithError("not every broken link was deleted");
        total += s;
        state.SetIterationTime(s);
    }
    state.counters["ratio"] = total / floor;
    state.counters["cpu_ratio"] = totalCpu / floorCpu;
}

void BM_BooksLeave(benchmark::State &state)
{
    double total = 0, floor = 0, totalCpu = 0, floorCpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Library l;
        TBookCollection &books = l.collections->books();
        QList<TBook *> leaving;
        for (int i = 0; i < books.count(); i += 10)
            leaving << books.at(i);
        // The floor: the same books erased from a plain vector through a hash set.
        std::vector<std::unique_ptr<QString>> plain;
        for (int i = 0; i < books.count(); ++i)
            plain.push_back(std::make_unique<QString>(books.at(i)->Id()));
        std::vector<const QString *> plainLeaving;
        for (size_t i = 0; i < plain.size(); i += 10)
            plainLeaving.push_back(plain[i].get());
        state.ResumeTiming();
        Watch t;
        t.start();
        const QSet<const QString *> gone(plainLeaving.begin(), plainLeaving.end());
        std::erase_if(plain, [&gone](const std::unique_ptr<QString> &b) { return gone.contains(b.get()); });
        floor += seconds(t);
        floorCpu += processorSeconds(t);
        // The allocator tidies the blocks just freed at its next large request:
        // done here, outside both timings, so that neither part pays for the
        // other's frees.
        malloc_trim(0);
        t.restart();
        l.collections->RemoveBooksWithLoans(leaving);
        const double s = seconds(t);
        totalCpu += processorSeconds(t);
        if (books.count() != Books - Books / 10)
            state.SkipWithError("the books did not leave");
        total += s;
        state.SetIterationTime(s);
    }
    state.counters["ratio"] = total / floor;
    state.counters["cpu_ratio"] = totalCpu / floorCpu;
}

} // namespace

BENCHMARK(BM_ApplyPriceCodes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PartialReplaceTitles)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DeleteBrokenLinks)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BooksLeave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();

// The book editor over a large synthetic library.
//
// Multi-edit: every book selected, one field (the location) changed, from the
// working copy of all the books to the write-back into each. Its "ratio" is
// its time over a floor measured in the same run: a plain loop that sets the
// location of every book through its setter, nothing else.
//
// Duplicate warning: the first look-up builds the index of codes and of
// titles with first authors over every book; its ratio is over a plain loop
// that copies the same four texts of every book into a hash.
//
// Duplicate warning at a later opening: the index is kept, and the opening
// brings it up to date after what changed since the last one (a thousand
// books' location, ten titles, a book deleted from the middle of the list
// and one added); then one look-up, which must name the retitled book. Its
// ratio is over a plain walk that reads one value (the code) of every book;
// "build_ratio" is the same time over the floor of the first build above.
//
// Re-placing an edited book: after the title of one book changed, the books
// list (sorted on author then title, as it starts) puts that row in place
// and rebuilds its display rows. Its ratio is over a plain sort of the same
// rows on the same two texts with the same collator, written here.
//
// Opening: the editor's drop-downs filled in one pass over the books, with
// its ratio over a plain loop that reads the same columns of every book,
// every character of each value ("ratio"). "ratio_lengths" is the same time
// over a loop that reads only each value's length, without its characters
// (what the floor was until the characters were read too).
//
// "cpu_ratio", where given, is the same ratio in this thread's processor
// time, for both sides.
//
// Renaming an author: the author editor stores a new last name, which every
// book naming the author takes, then the books list (sorted as it starts)
// puts just those books in place. Its ratio is over a plain loop that
// compares the first author's last name of every book with the old name,
// case folded, written here; "rebuild_ratio" is the same rename followed by
// a whole sort of the books list instead, over the same floor.
#include "core/TConfiguration.h"
#include "core/TUserInteraction.h"
#include "data/TChoiceLists.h"
#include "data/TCollections.h"
#include "data/TSyntheticLibrary.h"
#include "editing/TAuthorEditor.h"
#include "editing/TBookEditor.h"
#include "editing/TDuplicateFinder.h"
#include "grid/TGrid.h"
#include "grid/TGridColumnSets.h"

#include <QCollator>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>

namespace {

struct Fixture
{
    QTemporaryDir dir;
    TConfiguration config{dir.path()};
    TSilentInteraction ui;
    std::unique_ptr<TCollections> collections;
    int size = 0;

    TCollections &library(int books)
    {
        if (size != books) {
            collections = std::make_unique<TCollections>(config, ui);
            TSyntheticLibrary::generate(collections->books(), books, 2017);
            size = books;
        }
        return *collections;
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// The processor time of this thread: on a shared machine a short figure is
// often stretched by waiting for a processor, which this leaves out.
double threadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void BM_MultiEditAll(benchmark::State &state)
{
    TCollections &c = fixture().library(int(state.range(0)));
    TBookCollection &books = c.books();
    QList<TBook *> all;
    for (int i = 0; i < books.count(); ++i)
        all << books.at(i);
    double seconds = 0;
    double floor = 0;
    double opening = 0;
    int round = 0;
    for (auto _ : state) {
        ++round;
        // The floor: the field set on every book, plainly.
        const QString plain = QStringLiteral("Étagère %1").arg(round);
        QElapsedTimer f;
        f.start();
        for (int i = 0; i < books.count(); ++i)
            books.at(i)->SetLocation(plain);
        floor += f.nsecsElapsed() / 1e9;

        const QString edited = QStringLiteral("Grenier %1").arg(round);
        QElapsedTimer t;
        t.start();
        TBookEditor editor(c);
        editor.openModify(all, TBookEditor::BooksList);
        opening += t.nsecsElapsed() / 1e9;
        editor.setText(BookColumn::Location, edited);
        editor.store();
        const double s = t.nsecsElapsed() / 1e9;
        seconds += s;
        state.SetIterationTime(s);
        if (books.at(books.count() - 1)->Location() != edited)
            state.SkipWithError("the multi-edit did not reach the last book");
    }
    state.counters["ratio"] = seconds / floor;
    // Of which the working copy of every book (the opening).
    state.counters["open_ratio"] = opening / floor;
}

void BM_EditorOpening(benchmark::State &state)
{
    TCollections &c = fixture().library(int(state.range(0)));
    const TBookCollection &books = c.books();
    const std::vector<BookColumn> columns = {
        BookColumn::Format,    BookColumn::Collection,     BookColumn::Category,       BookColumn::Size,
        BookColumn::Publisher, BookColumn::PublishedPlace, BookColumn::Cycle,          BookColumn::Location,
        BookColumn::AuthorLastName, BookColumn::AuthorFirstName, BookColumn::AuthorNickName, BookColumn::AuthorRole};
    double seconds = 0;
    double floor = 0;
    double lengthsFloor = 0;
    double cpuSeconds = 0;
    double cpuFloor = 0;
    for (auto _ : state) {
        // The floor: every value read once, each of its characters, nothing kept.
        QElapsedTimer f;
        f.start();
        const double fc = threadSeconds();
        char16_t sum = 0;
        for (int i = 0; i < books.count(); ++i) {
            for (BookColumn column : columns) {
                for (QChar ch : books.at(i)->View(column))
                    sum = char16_t(sum + ch.unicode());
            }
        }
        benchmark::DoNotOptimize(sum);
        floor += f.nsecsElapsed() / 1e9;
        cpuFloor += threadSeconds() - fc;

        QElapsedTimer l;
        l.start();
        qsizetype characters = 0;
        for (int i = 0; i < books.count(); ++i) {
            for (BookColumn column : columns)
                characters += books.at(i)->View(column).size();
        }
        benchmark::DoNotOptimize(characters);
        lengthsFloor += l.nsecsElapsed() / 1e9;

        QElapsedTimer t;
        t.start();
        const double tc = threadSeconds();
        const std::vector<QStringList> values = bookChoices(books, columns);
        benchmark::DoNotOptimize(values.data());
        const double s = t.nsecsElapsed() / 1e9;
        cpuSeconds += threadSeconds() - tc;
        seconds += s;
        state.SetIterationTime(s);
    }
    state.counters["ratio"] = seconds / floor;
    state.counters["cpu_ratio"] = cpuSeconds / cpuFloor;
    state.counters["ratio_lengths"] = seconds / lengthsFloor;
}

void BM_DuplicateIndex(benchmark::State &state)
{
    TCollections &c = fixture().library(int(state.range(0)));
    const TBookCollection &books = c.books();
    double seconds = 0;
    double floor = 0;
    for (auto _ : state) {
        QElapsedTimer f;
        f.start();
        QHash<QString, const TBook *> plain;
        plain.reserve(books.count() * 2);
        for (int i = 0; i < books.count(); ++i) {
            const TBook *b = books.at(i);
            plain.insert(b->Code(), b);
            plain.insert(b->Title() + b->AuthorLastName() + b->AuthorFirstName(), b);
        }
        benchmark::DoNotOptimize(plain.size());
        floor += f.nsecsElapsed() / 1e9;

        QElapsedTimer t;
        t.start();
        TDuplicateFinder finder(books);
        benchmark::DoNotOptimize(finder.find(QStringLiteral("2070360024"), QStringLiteral("Titre"),
                                             QStringLiteral("Nom"), QString(), QString()));
        const double s = t.nsecsElapsed() / 1e9;
        seconds += s;
        state.SetIterationTime(s);
    }
    state.counters["ratio"] = seconds / floor;
}

void BM_DuplicateOpening(benchmark::State &state)
{
    TCollections &c = fixture().library(int(state.range(0)));
    TBookCollection &books = c.books();
    TDuplicateFinder finder(books);
    finder.update();
    double seconds = 0;
    double floor = 0;
    double buildFloor = 0;
    double cpuSeconds = 0;
    double cpuFloor = 0;
    int round = 0;
    for (auto _ : state) {
        ++round;
        // What changed since the last opening.
        const int n = books.count();
        for (int k = 0; k < 1000; ++k)
            books.at((k * 97 + round) % n)->SetLocation(QStringLiteral("Cave %1").arg(round));
        TBook *retitled = nullptr;
        for (int k = 0; k < 10; ++k) {
            retitled = books.at((k * 7919 + round * 31) % n);
            retitled->SetTitle(QStringLiteral("Titre changé %1 %2").arg(round).arg(k));
        }
        int gone = (n / 2 + round) % n;
        if (books.at(gone) == retitled)
            gone = (gone + 1) % n;
        books.remove({books.at(gone)});
        TBook *added = books.addNew();
        added->SetTitle(QStringLiteral("Livre ajouté %1").arg(round));
        added->AppendAuthor(QStringLiteral("Nouveau"), QString(), QString(), QStringLiteral("Auteur"));

        // The floor: one value of every book read.
        QElapsedTimer f;
        f.start();
        const double fc = threadSeconds();
        qsizetype characters = 0;
        for (int i = 0; i < books.count(); ++i)
            characters += books.at(i)->View(BookColumn::Code).size();
        benchmark::DoNotOptimize(characters);
        floor += f.nsecsElapsed() / 1e9;
        cpuFloor += threadSeconds() - fc;

        // The floor of a first build (as in BM_DuplicateIndex).
        QElapsedTimer b;
        b.start();
        QHash<QString, const TBook *> plain;
        plain.reserve(books.count() * 2);
        for (int i = 0; i < books.count(); ++i) {
            const TBook *book = books.at(i);
            plain.insert(book->Code(), book);
            plain.insert(book->Title() + book->AuthorLastName() + book->AuthorFirstName(), book);
        }
        benchmark::DoNotOptimize(plain.size());
        buildFloor += b.nsecsElapsed() / 1e9;

        QElapsedTimer t;
        t.start();
        const double tc = threadSeconds();
        finder.update();
        const TBook *found = finder.find(QString(), retitled->Title(), retitled->AuthorLastName(),
                                         retitled->AuthorFirstName(), retitled->AuthorNickName());
        const double s = t.nsecsElapsed() / 1e9;
        cpuSeconds += threadSeconds() - tc;
        seconds += s;
        state.SetIterationTime(s);
        if (!found || found->Title() != retitled->Title())
            state.SkipWithError("the retitled book was not found");
        if (finder.indexedCount() != books.count())
            state.SkipWithError("the index does not hold every book");
    }
    state.counters["ratio"] = seconds / floor;
    state.counters["build_ratio"] = seconds / buildFloor;
    state.counters["cpu_ratio"] = cpuSeconds / cpuFloor;
}

// The books list sorted as the program shows it; it lets go of its rows
// before the benchmark's books change hands.
struct SortedBooks
{
    explicit SortedBooks(TCollections &c)
        : grid(TGridColumnSets::ObjectName(TGridKind::Books))
    {
        TGridColumnSets::DefineColumns(grid, TGridKind::Books, c.configuration());
        TGridColumnSets::ApplyDefaultSorts(grid, TGridKind::Books);
        for (int i = 0; i < c.books().count(); ++i)
            rows.append(c.books().at(i));
        grid.SetRows(&rows);
        grid.Refresh();
    }
    ~SortedBooks()
    {
        TGridRowList none;
        grid.SetRows(&none);
    }
    TGrid grid;
    TGridRowList rows;
};

void BM_PlaceEditedRow(benchmark::State &state)
{
    TCollections &c = fixture().library(int(state.range(0)));
    TBookCollection &books = c.books();
    SortedBooks list(c);
    TGrid &grid = list.grid;
    QCollator collator(TGrid::CollationLocale());
    double seconds = 0;
    double floor = 0;
    int round = 0;
    for (auto _ : state) {
        // The floor: the rows sorted on author text, then title.
        std::vector<TBook *> plain;
        plain.reserve(size_t(books.count()));
        for (int i = 0; i < books.count(); ++i)
            plain.push_back(books.at(i));
        QElapsedTimer f;
        f.start();
        std::sort(plain.begin(), plain.end(), [&collator](const TBook *a, const TBook *b) {
            const int c = collator.compare(a->View(BookColumn::AuthorsText), b->View(BookColumn::AuthorsText));
            return c != 0 ? c < 0 : collator.compare(a->View(BookColumn::Title), b->View(BookColumn::Title)) < 0;
        });
        floor += f.nsecsElapsed() / 1e9;
        benchmark::DoNotOptimize(plain.data());

        TBook *edited = books.at((round * 7919) % books.count());
        edited->SetTitle(QStringLiteral("Titre modifié %1").arg(++round));
        QElapsedTimer t;
        t.start();
        grid.PlaceRecords({edited});
        const double s = t.nsecsElapsed() / 1e9;
        seconds += s;
        state.SetIterationTime(s);
    }
    state.counters["ratio"] = seconds / floor;
}

void BM_AuthorRenamePlaced(benchmark::State &state)
{
    TCollections &c = fixture().library(int(state.range(0)));
    TBookCollection &books = c.books();
    SortedBooks list(c);
    TGrid &grid = list.grid;
    // The author of the first book, as the author base knows it.
    const TBook *first = books.at(0);
    const QString names[2] = {first->AuthorLastNames.at(0), first->AuthorLastNames.at(0) + QStringLiteral("-Neuf")};
    TAuthor *author = c.authors().FindByNames(names[0], first->AuthorFirstNames.at(0), first->AuthorNickNames.at(0));
    if (!author)
        author = c.authors().addNew(names[0], first->AuthorFirstNames.at(0), first->AuthorNickNames.at(0));
    double seconds = 0;
    double rebuild = 0;
    double floor = 0;
    int round = 0;
    qsizetype reached = 0;
    auto rename = [&] {
        TAuthorEditor editor(c);
        editor.openModify({author});
        editor.setText(AuthorColumn::LastName, names[++round % 2]);
        editor.store();
        return editor.changedRecords().books;
    };
    for (auto _ : state) {
        // The floor: every book's first author compared with the old name.
        const QString old = author->LastName().toCaseFolded();
        QElapsedTimer f;
        f.start();
        int same = 0;
        for (int i = 0; i < books.count(); ++i) {
            const TBook *book = books.at(i);
            same += book->AuthorCount() > 0 && book->AuthorLastNames.at(0).toCaseFolded() == old ? 1 : 0;
        }
        floor += f.nsecsElapsed() / 1e9;
        benchmark::DoNotOptimize(same);

        QElapsedTimer t;
        t.start();
        const QList<TBook *> changed = rename();
        grid.PlaceRecords(TGridRowList(changed.begin(), changed.end()));
        const double s = t.nsecsElapsed() / 1e9;
        seconds += s;
        state.SetIterationTime(s);
        reached = changed.size();

        // Before: the same rename, then every book sorted again.
        QElapsedTimer r;
        r.start();
        rename();
        grid.InvalidateSort();
        grid.Refresh();
        rebuild += r.nsecsElapsed() / 1e9;
    }
    state.counters["ratio"] = seconds / floor;
    state.counters["rebuild_ratio"] = rebuild / floor;
    state.counters["books_reached"] = double(reached);
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_MultiEditAll)->Apply(sizes);
BENCHMARK(BM_EditorOpening)->Apply(sizes);
BENCHMARK(BM_DuplicateIndex)->Apply(sizes);
BENCHMARK(BM_DuplicateOpening)->Apply(sizes);
BENCHMARK(BM_PlaceEditedRow)->Apply(sizes);
BENCHMARK(BM_AuthorRenamePlaced)->Apply(sizes);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

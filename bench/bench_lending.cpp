// Lending, returning and reserving many selected books at once, and the state
// colours of every book recomputed after a settings change, each against a
// plain loop written in this file and measured in the same run.
//
// Counters: "ratio" is the time of the case over its plain loop; "ns_per_book"
// should stay flat from 1,000 to 10,000 selected books (linear work).
#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "core/TDisplayStyle.h"
#include "core/TUserInteraction.h"
#include "data/TCollections.h"
#include "data/TSyntheticLibrary.h"
#include "data/TSyntheticRecords.h"
#include "loans/TLending.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// What a loan holds, as a plain struct: the floor of making one.
struct PlainLoan
{
    QString author, title, lastName, firstName, code, loanDate, dueDate, bookId, returnedDate;
};

struct PlainBook
{
    QString author, title, id;
    bool lent = false;
    PlainLoan *loan = nullptr;
};

struct Library
{
    explicit Library(int books)
        : dir(std::make_unique<QTemporaryDir>())
        , config(std::make_unique<TConfiguration>(dir->path()))
        , collections(std::make_unique<TCollections>(*config, ui))
    {
        config->NoWarning = true;
        config->DureeDefaut = 21;
        config->Reservation = true;
        TSyntheticLibrary::generate(collections->books(), books, 1);
        collections->borrowers().addNew(QStringLiteral("Durand"), QStringLiteral("Anne"), QStringLiteral("A1"));
        for (int i = 0; i < collections->books().count(); ++i)
            selection << collections->books().at(i);
        // Reserved books would ask before being lent to someone else.
        TLending(*collections).CancelReservations(selection);
    }
    ~Library() { collections->borrowers().releaseLock(); }

    TSilentInteraction ui;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<TConfiguration> config;
    std::unique_ptr<TCollections> collections;
    QList<TBook *> selection;
};

// The floor of lending: one plain loan per book, filled from the book and
// the borrower, and the book marked.
double plainLend(std::vector<PlainBook> &books, std::vector<std::unique_ptr<PlainLoan>> &loans)
{
    QElapsedTimer t;
    t.start();
    const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    const QString due = QDate::currentDate().addDays(21).toString(QStringLiteral("dd/MM/yyyy"));
    loans.reserve(books.size());
    for (PlainBook &b : books) {
        auto loan =
            std::make_unique<PlainLoan>(PlainLoan{b.author, b.title, QStringLiteral("Durand"), QStringLiteral("Anne"),
                                                  QStringLiteral("A1"), today, due, b.id});
        b.lent = true;
        b.loan = loan.get();
        loans.push_back(std::move(loan));
    }
    return t.nsecsElapsed() / 1e9;
}

std::vector<PlainBook> plainBooks(const Library &l)
{
    std::vector<PlainBook> books;
    for (const TBook *b : l.selection)
        books.push_back({b->AuthorsText(), b->Title(), b->Id()});
    return books;
}

void BM_LendBooksTo(benchmark::State &state)
{
    const int n = int(state.range(0));
    Library l(n);
    const QString borrower = QStringLiteral("Durand Anne");
    double total = 0, floor = 0;
    for (auto _ : state) {
        std::vector<PlainBook> books = plainBooks(l);
        std::vector<std::unique_ptr<PlainLoan>> loans;
        floor += plainLend(books, loans);
        QElapsedTimer t;
        t.start();
        const QList<TLoan *> made = TLending(*l.collections).LendBooksTo(l.selection, borrower);
        const double seconds = t.nsecsElapsed() / 1e9;
        if (made.size() != n)
            state.SkipWithError("not every book was lent");
        total += seconds;
        state.SetIterationTime(seconds);
        l.collections->loans().DeleteAll(); // the books become free again
    }
    state.counters["ratio"] = total / floor;
    state.counters["ns_per_book"] = total * 1e9 / double(state.iterations()) / n;
}

void BM_ReturnLoans(benchmark::State &state)
{
    const int n = int(state.range(0));
    Library l(n);
    double total = 0, floor = 0;
    for (auto _ : state) {
        const QList<TLoan *> made = TLending(*l.collections).LendBooksTo(l.selection, QStringLiteral("Durand Anne"));
        std::vector<PlainBook> books = plainBooks(l);
        std::vector<std::unique_ptr<PlainLoan>> loans;
        plainLend(books, loans);
        // The floor of returning: a date written into each loan, each book freed.
        QElapsedTimer f;
        f.start();
        const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        for (PlainBook &b : books) {
            b.loan->returnedDate = today;
            b.lent = false;
            b.loan = nullptr;
        }
        floor += f.nsecsElapsed() / 1e9;
        QElapsedTimer t;
        t.start();
        TLending(*l.collections).ReturnLoans(made);
        const double seconds = t.nsecsElapsed() / 1e9;
        total += seconds;
        state.SetIterationTime(seconds);
        l.collections->loans().DeleteAll();
    }
    state.counters["ratio"] = total / floor;
    state.counters["ns_per_book"] = total * 1e9 / double(state.iterations()) / n;
}

void BM_ReserveBooks(benchmark::State &state)
{
    const int n = int(state.range(0));
    Library l(n);
    double total = 0, floor = 0;
    for (auto _ : state) {
        // The floor: three texts and a flag per book.
        std::vector<PlainBook> books = plainBooks(l);
        std::vector<PlainLoan> reservations(books.size());
        QElapsedTimer f;
        f.start();
        const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        for (size_t i = 0; i < books.size(); ++i) {
            reservations[i] = {{}, {}, QStringLiteral("Durand"), QStringLiteral("Anne"), {}, today, {}, {}, {}};
            books[i].lent = true;
        }
        floor += f.nsecsElapsed() / 1e9;
        QElapsedTimer t;
        t.start();
        TLending(*l.collections).ReserveBooksFor(l.selection, QStringLiteral("Durand Anne"));
        const double seconds = t.nsecsElapsed() / 1e9;
        total += seconds;
        state.SetIterationTime(seconds);
        TLending(*l.collections).CancelReservations(l.selection);
    }
    state.counters["ratio"] = total / floor;
    state.counters["ns_per_book"] = total * 1e9 / double(state.iterations()) / n;
}

// The state colours of every book (some lent, some overdue, one in seven
// reserved) recomputed, against plain loops applying the same rule to plain
// records: records allocated one by one as the books are, holding the
// reservation flag and the loan's dates as texts as the books and loans do
// ("ratio"), and the same facts packed in one array, already decoded
// ("ratio_packed", the lowest floor there is).
struct PlainLoanRecord
{
    QString due, returned;
};

struct PlainBookRecord
{
    QString reserved; // "1" or "0"
    bool lent = false;
    PlainLoanRecord *loan = nullptr;
    TDisplayStyle style;
};

struct PackedState
{
    bool lent = false;
    bool open = false;
    QDate due;
    bool reserved = false;
    TDisplayStyle style;
};

// "dd/mm/yyyy" read by hand; an unreadable text is long past.
QDate dueDay(const QString &text)
{
    if (text.size() != 10)
        return QDate(1, 1, 1);
    auto number = [&text](int from, int length) {
        int n = 0;
        for (int i = from; i < from + length; ++i)
            n = n * 10 + (text.at(i).unicode() - u'0');
        return n;
    };
    const QDate d(number(6, 4), number(3, 2), number(0, 2));
    return d.isValid() ? d : QDate(1, 1, 1);
}

void BM_BookStateColours(benchmark::State &state)
{
    const int n = int(state.range(0));
    Library l(n);
    TCollections &c = *l.collections;
    TSyntheticRecords::generateBorrowers(c.borrowers(), n, 1);
    TSyntheticRecords::generateLoans(c.loans(), c.books(), c.borrowers(), QDate::currentDate(), 1);
    c.loans().LinkRecords();
    for (int i = 0; i < n; i += 7)
        c.books().at(i)->SetReserved(true);
    std::vector<std::unique_ptr<PlainLoanRecord>> loans;
    std::vector<std::unique_ptr<PlainBookRecord>> records;
    std::vector<PackedState> packed(size_t(c.books().count()));
    for (int i = 0; i < c.books().count(); ++i) {
        const TBook *b = c.books().at(i);
        const TLoan *loan = b->currentLoan();
        auto record = std::make_unique<PlainBookRecord>();
        // A text of its own, as each book keeps its values in a block of its own.
        record->reserved = QString::number(b->Reserved() ? 1 : 0);
        record->lent = b->Lent;
        if (loan) {
            loans.push_back(std::make_unique<PlainLoanRecord>(PlainLoanRecord{loan->DueDate(), loan->ReturnedDate()}));
            record->loan = loans.back().get();
        }
        records.push_back(std::move(record));
        packed[size_t(i)] = {
            b->Lent, loan && loan->IsOpen(), loan ? dueDay(loan->DueDate()) : QDate(), b->Reserved(), {}};
    }
    const TConfiguration &config = *l.config;
    double total = 0, floor = 0, packedFloor = 0;
    for (auto _ : state) {
        QElapsedTimer f;
        f.start();
        const QDate today = QDate::currentDate();
        for (const auto &r : records) {
            r->style.Color = TColors::None;
            if (r->lent && r->loan && r->loan->returned.isEmpty())
                r->style =
                    !r->loan->due.isEmpty() && dueDay(r->loan->due) <= today ? config.BookOverdue : config.BookLoaned;
            else if (config.Reservation && r->reserved != u"0")
                r->style = config.BookReserved;
        }
        benchmark::DoNotOptimize(records.data());
        floor += f.nsecsElapsed() / 1e9;
        f.restart();
        for (PackedState &p : packed) {
            p.style.Color = TColors::None;
            if (p.lent && p.open)
                p.style = p.due <= today ? config.BookOverdue : config.BookLoaned;
            else if (p.reserved && config.Reservation)
                p.style = config.BookReserved;
        }
        benchmark::DoNotOptimize(packed.data());
        packedFloor += f.nsecsElapsed() / 1e9;
        QElapsedTimer t;
        t.start();
        c.books().applyDisplayMode();
        const double seconds = t.nsecsElapsed() / 1e9;
        total += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["ratio"] = total / floor;
    state.counters["ratio_packed"] = total / packedFloor;
    state.counters["ns_per_book"] = total * 1e9 / double(state.iterations()) / n;
}

} // namespace

BENCHMARK(BM_LendBooksTo)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReturnLoans)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReserveBooks)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BookStateColours)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

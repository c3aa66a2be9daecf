#include "TLoanCollection.h"

#include "core/TConfiguration.h"
#include "data/TAuthorCollection.h"
#include "data/TBook.h"
#include "data/TBookCollection.h"
#include "data/TBookFinder.h"
#include "data/TBorrower.h"
#include "data/TBorrowerCollection.h"

#include <QHash>

#include <optional>
#include <vector>

namespace {

// The identifiers the loans name, each with the first book that bears it.
// Each slot keeps the hash of its identifier, so that a walk over many books
// whose identifiers are not there compares characters only when the hashes
// agree (the identifiers themselves lie in the loans, scattered in memory).
class NamedBooks
{
public:
    explicit NamedBooks(size_t count)
    {
        size_t capacity = 16;
        while (capacity < 2 * count)
            capacity *= 2;
        m_slots.resize(capacity);
        m_mask = capacity - 1;
    }
    void insert(QStringView id)
    {
        const size_t h = qHash(id);
        Slot *slot = find(id, h);
        if (slot->used)
            return;
        *slot = Slot{h, id, nullptr, true};
        ++m_missing;
    }
    // Gives the book to its identifier when named and not given yet.
    void offer(TBook *book)
    {
        const QStringView id = book->IdView();
        Slot *slot = find(id, qHash(id));
        if (slot->used && !slot->book) {
            slot->book = book;
            --m_missing;
        }
    }
    // Identifiers that have no book yet.
    size_t missing() const { return m_missing; }
    TBook *book(QStringView id) { return find(id, qHash(id))->book; }

private:
    struct Slot
    {
        size_t hash = 0;
        QStringView id;
        TBook *book = nullptr;
        bool used = false;
    };
    // The slot holding id, or the free slot where it would go.
    Slot *find(QStringView id, size_t h)
    {
        for (size_t i = h & m_mask;; i = (i + 1) & m_mask) {
            Slot &slot = m_slots[i];
            if (!slot.used || (slot.hash == h && slot.id == id))
                return &slot;
        }
    }

    std::vector<Slot> m_slots;
    size_t m_mask = 0;
    size_t m_missing = 0;
};

} // namespace

TLoanCollection::TLoanCollection(TConfiguration &config, TUserInteraction &ui)
    : m_config(config)
    , m_ui(ui)
{}

// The peers may be gone already: the loans are only freed.
TLoanCollection::~TLoanCollection() = default;

int TLoanCollection::indexOf(const TLoan *loan) const
{
    for (size_t i = 0; i < m_loans.size(); ++i) {
        if (m_loans[i].get() == loan)
            return int(i);
    }
    return -1;
}

TLoanCollection::Parked TLoanCollection::park(const QList<TLoan *> &loans)
{
    Parked parked;
    if (loans.isEmpty())
        return parked;
    QSet<const TLoan *> gone;
    for (const TLoan *l : loans)
        gone.insert(l);
    std::vector<std::unique_ptr<TLoan>> kept;
    kept.reserve(m_loans.size());
    for (size_t i = 0; i < m_loans.size(); ++i) {
        if (gone.contains(m_loans[i].get()))
            parked.loans.emplace_back(i, std::move(m_loans[i]));
        else
            kept.push_back(std::move(m_loans[i]));
    }
    m_loans = std::move(kept);
    return parked;
}

void TLoanCollection::unpark(Parked &&parked)
{
    if (parked.loans.empty())
        return;
    std::vector<std::unique_ptr<TLoan>> all;
    all.reserve(m_loans.size() + parked.loans.size());
    size_t next = 0;
    for (auto &[place, loan] : parked.loans) {
        while (all.size() < place && next < m_loans.size())
            all.push_back(std::move(m_loans[next++]));
        all.push_back(std::move(loan));
    }
    while (next < m_loans.size())
        all.push_back(std::move(m_loans[next++]));
    m_loans = std::move(all);
    parked.loans.clear();
}

TLoan *TLoanCollection::add(std::unique_ptr<TLoan> loan)
{
    m_loans.push_back(std::move(loan));
    return m_loans.back().get();
}

TLoan *TLoanCollection::addNew()
{
    return add(std::make_unique<TLoan>(&m_config));
}

void TLoanCollection::clear()
{
    QSet<const TLoan *> all;
    for (const auto &loan : m_loans)
        all.insert(loan.get());
    removeWhere(all);
}

bool TLoanCollection::HasLoans(const QString &lastName, const QString &firstName) const
{
    for (const auto &loan : m_loans) {
        if (loan->View(LoanColumn::BorrowerLastName) == lastName &&
            loan->View(LoanColumn::BorrowerFirstName) == firstName)
            return true;
    }
    return false;
}

int TLoanCollection::OpenLoanCount(const QString &lastName, const QString &firstName) const
{
    int n = 0;
    for (const auto &loan : m_loans) {
        if (loan->IsOpen() && loan->View(LoanColumn::BorrowerLastName) == lastName &&
            loan->View(LoanColumn::BorrowerFirstName) == firstName)
            ++n;
    }
    return n;
}

TLoan *TLoanCollection::FindByBorrowerFullName(const QString &text) const
{
    for (const auto &loan : m_loans) {
        if (loan->View(LoanColumn::BorrowerName).compare(text, Qt::CaseInsensitive) == 0)
            return loan.get();
    }
    return nullptr;
}

void TLoanCollection::LinkRecords()
{
    // 1. Authors, by formatted name ignoring case.
    if (m_config.ModeAuteur && m_authors) {
        for (const auto &loan : m_loans)
            loan->Author = m_authors->FindByFormattedName(loan->AuthorName(), false);
    }
    // 2. Books, by identifier (by author text and title first when
    //    duplicated identifiers are being repaired).
    if (m_books) {
        const bool byTitleFirst = m_config.FixDoubloonId;
        std::optional<TBookFinder> finder;
        // The identifiers the loans name, each given the first book that
        // bears it in one walk over the books: there are far fewer loans
        // than books, so the table stays small.
        NamedBooks named(byTitleFirst ? 0 : m_loans.size());
        if (!byTitleFirst) {
            for (const auto &loan : m_loans)
                named.insert(QStringView(loan->BookId()));
            for (int i = 0; i < m_books->count() && named.missing() > 0; ++i)
                named.offer(m_books->at(i));
        } else {
            finder.emplace(*m_books);
        }
        const int display = m_books->displayMode;
        for (const auto &loan : m_loans) {
            TBook *book = nullptr;
            if (byTitleFirst) {
                book = finder->byAuthorAndTitle(loan->AuthorName(), loan->BookTitle());
                if (!book)
                    book = finder->byId(loan->BookId());
            } else {
                book = named.book(QStringView(loan->BookId()));
            }
            loan->Book = book;
            if (!book)
                continue;
            if (byTitleFirst)
                loan->SetBookId(book->Id());
            if (loan->IsOpen()) {
                book->Lent = true;
                book->CurrentLoan = loan.get();
                book->UpdateAlertStyle(display);
            }
        }
    }
    // 3. Borrowers, by last name and first name.
    if (m_config.ModeEmprunteur && m_borrowers) {
        for (const auto &loan : m_loans)
            loan->SetBorrower(m_borrowers->FindByNames(loan->BorrowerLastName(), loan->BorrowerFirstName()));
    }
    // 4. The borrowers' state colours.
    if (m_borrowers)
        m_borrowers->UpdateAlertStyles();
}

void TLoanCollection::removeWhere(const QSet<const TLoan *> &gone)
{
    if (gone.isEmpty())
        return;
    QSet<TBorrower *> borrowers;
    for (const auto &loan : m_loans) {
        if (!gone.contains(loan.get()))
            continue;
        if (loan->Book && loan->Book->CurrentLoan == loan.get()) {
            loan->Book->Lent = false;
            loan->Book->CurrentLoan = nullptr;
            loan->Book->UpdateAlertStyle(m_books ? m_books->displayMode : 0);
        }
        if (loan->Borrower()) {
            borrowers.insert(loan->Borrower());
            loan->Borrower()->OpenLoans.removeAll(loan.get());
            loan->Borrower()->ReminderLoans.removeAll(loan.get());
        }
    }
    // Books may still point at a loan that was never linked to them.
    if (m_books) {
        QSet<const TLoanState *> states;
        for (const TLoan *l : gone)
            states.insert(l);
        for (int i = 0; i < m_books->count(); ++i) {
            TBook *book = m_books->at(i);
            if (book->CurrentLoan && states.contains(book->CurrentLoan)) {
                book->Lent = false;
                book->CurrentLoan = nullptr;
                book->UpdateAlertStyle(m_books->displayMode);
            }
        }
    }
    std::erase_if(m_loans, [&gone](const std::unique_ptr<TLoan> &l) { return gone.contains(l.get()); });
    if (!borrowers.isEmpty() && m_borrowers)
        m_borrowers->UpdateAlertStyles();
}

void TLoanCollection::DeleteLoans(const QList<TLoan *> &loans)
{
    QSet<const TLoan *> gone;
    for (const TLoan *l : loans)
        gone.insert(l);
    removeWhere(gone);
    if (m_books)
        m_books->setModified(true);
}

void TLoanCollection::DeleteAll()
{
    clear();
    if (m_books)
        m_books->setModified(true);
}

void TLoanCollection::ForgetBooks(const QSet<const TBook *> &books)
{
    for (const auto &loan : m_loans) {
        if (loan->Book && books.contains(loan->Book))
            loan->Book = nullptr;
    }
}

TLoanFile::LoadReport TLoanCollection::LoadFile(const QString &path, bool mainDatabase)
{
    const TLoanFile::LoadReport report = TLoanFile::load(*this, path, mainDatabase);
    // Loans of the oldest files took the identifiers of their books: the
    // database is to be saved.
    if (report.booksMatched > 0 && m_books)
        m_books->setModified(true);
    return report;
}

TLoanFile::SaveResult TLoanCollection::SaveFile(const QString &path)
{
    return TLoanFile::save(*this, path);
}

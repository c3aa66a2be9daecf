#pragma once

#include "data/TLoan.h"
#include "data/TLoanFile.h"

#include <QList>
#include <QSet>
#include <QString>

#include <memory>
#include <vector>

class TAuthorCollection;
class TBookCollection;
class TBorrowerCollection;
class TConfiguration;
class TUserInteraction;

// The loans of the open database: a list that owns its loans, in insertion
// order (the file order after reading). A loan's book, author and borrower
// references are rebuilt from its names and BookId by LinkRecords().
class TLoanCollection
{
public:
    TLoanCollection(TConfiguration &config, TUserInteraction &ui);
    ~TLoanCollection();
    TLoanCollection(const TLoanCollection &) = delete;
    TLoanCollection &operator=(const TLoanCollection &) = delete;

    TConfiguration &configuration() const { return m_config; }
    TUserInteraction &interaction() const { return m_ui; }

    // The other collections the loans refer to (none: those links are skipped).
    void setBooks(TBookCollection *books) { m_books = books; }
    void setAuthors(TAuthorCollection *authors) { m_authors = authors; }
    void setBorrowers(TBorrowerCollection *borrowers) { m_borrowers = borrowers; }
    TBookCollection *books() const { return m_books; }
    TAuthorCollection *authors() const { return m_authors; }
    TBorrowerCollection *borrowers() const { return m_borrowers; }

    int count() const { return int(m_loans.size()); }
    bool isEmpty() const { return m_loans.empty(); }
    TLoan *at(int index) const { return m_loans[size_t(index)].get(); }
    int indexOf(const TLoan *loan) const;

    // Loans taken out of the list for a while, with their places (see
    // TBookCollection::Parked).
    struct Parked
    {
        std::vector<std::pair<size_t, std::unique_ptr<TLoan>>> loans;
    };
    Parked park(const QList<TLoan *> &loans);
    void unpark(Parked &&parked);
    TLoan *add(std::unique_ptr<TLoan> loan);
    TLoan *addNew();
    void reserve(int count) { m_loans.reserve(size_t(count)); }
    // Frees every loan; books lent through them become not lent.
    void clear();

    // A borrower (last name and first name, exact) has a loan / has n open loans.
    bool HasLoans(const QString &lastName, const QString &firstName) const;
    int OpenLoanCount(const QString &lastName, const QString &firstName) const;
    // The first loan whose borrower name equals text, ignoring case.
    TLoan *FindByBorrowerFullName(const QString &text) const;

    // Rebuilds every loan's author, book and borrower reference and marks
    // the books of open loans as lent; then every borrower's state colour.
    void LinkRecords();

    // Removes and frees these loans: their books become not lent and their
    // borrowers' colours are recomputed. The book database is modified.
    void DeleteLoans(const QList<TLoan *> &loans);
    // Removes and frees every loan.
    void DeleteAll();
    // The loans of these books (open or not) with the book references cleared.
    void ForgetBooks(const QSet<const TBook *> &books);

    // Reads a loan file (the current one for an empty path) and, for the
    // main database, links the loans.
    TLoanFile::LoadReport LoadFile(const QString &path = QString(), bool mainDatabase = true);
    TLoanFile::SaveResult SaveFile(const QString &path = QString());

    // Set while the collection refills its grid.
    bool Updating = false;

private:
    void removeWhere(const QSet<const TLoan *> &gone);

    TConfiguration &m_config;
    TUserInteraction &m_ui;
    TBookCollection *m_books = nullptr;
    TAuthorCollection *m_authors = nullptr;
    TBorrowerCollection *m_borrowers = nullptr;
    std::vector<std::unique_ptr<TLoan>> m_loans;
};

#pragma once

#include "data/TAuthorBooksCollection.h"
#include "data/TAuthorCollection.h"
#include "data/TBookCollection.h"
#include "data/TBorrowerCollection.h"
#include "data/TBorrowerLoansCollection.h"
#include "data/TLoanCollection.h"

#include <QList>
#include <QString>

#include <functional>

class TConfiguration;
class TUserInteraction;

// One collection of each kind, wired to each other: the books and loans of
// the open database, all authors and borrowers, the books of the selected
// author(s) and the loans of the selected borrower(s). The commands here are
// the ones whose effects cross collections: deleting, changing and merging.
class TCollections
{
public:
    TCollections(TConfiguration &config, TUserInteraction &ui);
    ~TCollections();
    TCollections(const TCollections &) = delete;
    TCollections &operator=(const TCollections &) = delete;

    TConfiguration &configuration() const { return m_config; }
    TUserInteraction &interaction() const { return m_ui; }

    TBookCollection &books() { return m_books; }
    TAuthorCollection &authors() { return m_authors; }
    TLoanCollection &loans() { return m_loans; }
    TBorrowerCollection &borrowers() { return m_borrowers; }
    TAuthorBooksCollection &authorBooks() { return m_authorBooks; }
    TBorrowerLoansCollection &borrowerLoans() { return m_borrowerLoans; }

    // The books and loans of the open database were destroyed since `generation`
    // (a value of books().generation()), as when another database was opened
    // under an open editor: the editor then writes nothing and tells the user
    // so, with databaseClosedMessage().
    bool databaseClosedSince(quint64 generation) const { return m_books.generation() != generation; }
    static QString databaseClosedMessage();

    // Reads a whole data set in the start-up order: authors, the book
    // database (read as the open one, without making it the current
    // database: TDatabaseSet does that), borrowers, its loans (linked).
    struct LoadReports
    {
        TAuthorFile::LoadReport authors;
        TBookFile::LoadReport books;
        TBorrowerFile::LoadReport borrowers;
        TLoanFile::LoadReport loans;
    };
    LoadReports LoadAll(const QString &bookPath);
    // Empties the books and loans of the open database and the two derived lists.
    void ClearDatabase();

    // Deletes books after the confirmation; lent books ask whether their
    // loan goes too (No stops there, the books deleted so far stay deleted).
    // Returns the number of books deleted.
    int DeleteBooks(const QList<TBook *> &books);
    // Removes these books and every loan of theirs (open or returned)
    // without asking: books that left for another database.
    void RemoveBooksWithLoans(const QList<TBook *> &books);
    // Every book (and, with the loan functions on, every loan), after the confirmation.
    bool DeleteAllBooks();
    // Deletes loans, after the confirmation unless confirm is false.
    bool DeleteLoans(const QList<TLoan *> &loans, bool confirm = true);
    bool DeleteAllLoans();
    bool DeleteAuthors(const QList<TAuthor *> &authors);
    // Deletes borrowers when the borrower list may be changed, after the confirmation.
    bool DeleteBorrowers(const QList<TBorrower *> &borrowers);
    // Every author / every borrower (when the borrower list may be changed),
    // after the confirmation; books and loans keep the names.
    bool DeleteAllAuthors();
    bool DeleteAllBorrowers();

    // Called by the deletions once the user has answered every question and
    // before the first record is destroyed (whoever shows the records lets
    // go of them then). Not called when nothing is deleted.
    std::function<void()> beforeRemoval;

    // After a book was changed in the editor: its current loan takes the new
    // author text and title, displayed-role authors are created when
    // missing, and the book database is modified.
    void BookChanged(TBook &book);
    // The copies of these books shown in the books of the current author
    // take their values again (each keeps the role it shows).
    void RefreshBookCopies(const QList<TBook *> &books);

private:
    bool confirmDeletion(int count, const QString &baseName);
    // Records are about to be destroyed: every question has been answered.
    void aboutToRemove() const;
    void removeBooks(const QList<TBook *> &books);

    TConfiguration &m_config;
    TUserInteraction &m_ui;
    TBookCollection m_books;
    TAuthorCollection m_authors;
    TLoanCollection m_loans;
    TBorrowerCollection m_borrowers;
    TAuthorBooksCollection m_authorBooks;
    TBorrowerLoansCollection m_borrowerLoans;
};

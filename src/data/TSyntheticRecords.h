#pragma once

#include <QDate>
#include <QtGlobal>

class TAuthorCollection;
class TBookCollection;
class TBorrowerCollection;
class TLoanCollection;

// Authors, borrowers and loans that go with a synthetic library of books, in
// proportion: one author per three books (the books' own authors first), one
// borrower per fifty books, one loan per five books. Loans name real books
// and borrowers and are current, overdue or returned as seen from `today`,
// some with reminders. The same books, seed and day give the same records.
class TSyntheticRecords
{
public:
    static void generateAuthors(TAuthorCollection &authors, const TBookCollection &books, quint64 seed);
    static void generateBorrowers(TBorrowerCollection &borrowers, int bookCount, quint64 seed);
    static void generateLoans(TLoanCollection &loans, const TBookCollection &books,
                              const TBorrowerCollection &borrowers, QDate today, quint64 seed);
};

#pragma once

#include <QList>

class TBook;
class TLoan;

// The books and loans an edit of other records changed on the way (an
// author's new names written into the books naming it, a borrower's into
// its loans): the lists showing them put just these again in place.
// Each record once.
struct TChangedRecords
{
    QList<TBook *> books;
    QList<TLoan *> loans;

    bool isEmpty() const { return books.isEmpty() && loans.isEmpty(); }
};

#pragma once

#include "TLending.h"

#include <QDate>
#include <QString>

#include <optional>

class TBook;
class TCollections;
class TLoan;

// The modes of the loan editor.
enum class TLoanEditMode { NewSingle, NewMulti, ModifySingle, ModifyMulti };

// The boxes of the loan editor a failed check points at.
enum class TLoanField { BookTitle, LastName, LoanDate, DueDate, ReturnedDate };

struct TLoanCheckFailure
{
    QString message;
    TLoanField field;
    // Shown as a warning (the loan limit), else as an error.
    bool warning = false;
};

// The checks of the loan editor's OK, in order; the first that fails.
std::optional<TLoanCheckFailure> checkLoanValues(TCollections &collections, const TLoanValues &values,
                                                 TLoanEditMode mode);
// After those: a book has one open loan at most. The new loan of `book`
// (single mode), or the changes of `loans` (with one loan, `book` is the book
// chosen), must not open a loan on a book lent through another; the failure
// names the borrower who has it.
std::optional<TLoanCheckFailure> checkOneOpenLoan(TCollections &collections, const TLoanValues &values,
                                                  TLoanEditMode mode, const TBook *book,
                                                  const QList<TLoan *> &loans = {});
// The checks of the reservation chooser's OK: a borrower is named, and known
// when borrowers are not created automatically.
std::optional<TLoanCheckFailure> checkBorrowerChoice(TCollections &collections, const QString &lastName,
                                                     const QString &firstName);

// The day difference the editor shows: today - due date in whole days, or
// nothing when the loan is returned (valid return date) or the due date is
// missing, "..." or not a date.
std::optional<qint64> loanDayDifference(const QString &dueDate, const QString &returnedDate, QDate today);

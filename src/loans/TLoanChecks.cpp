/*
 * Validates the loan editor's values and borrower choices, and computes the editor's day count.
 * Each check returns the first failure, with its message and the editor box it points at.
 * checkLoanValues runs a fixed sequence: book, borrower (through checkBorrowerChoice), date
 * formats, date order, a return in the future, then the loan limit. checkOneOpenLoan runs after it
 * and hands the single-open-loan question to TLending's refusal texts. Date comparisons are
 * skipped for empty or "..." values, so multi-loan edits with differing dates pass the order
 * checks.
 */
#include "TLoanChecks.h"

#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "core/TDates.h"
#include "core/TNames.h"
#include "data/TCollections.h"

#include <QCoreApplication>

namespace {
// A date text the editor accepts: empty, "..." or a whole date.
bool validDate(const QString &text)
{
    return isDateText(text, true);
}

// Set, not "..." and a date: the dates compared by checks 8 to 10.
QDate comparable(const QString &text)
{
    // An invalid QDate here makes every comparison that uses it be skipped.
    if (text.isEmpty() || isMultipleValues(text))
        return {};
    return parseDate(text);
}
} // namespace

std::optional<TLoanCheckFailure> checkBorrowerChoice(TCollections &collections, const QString &lastName,
                                                     const QString &firstName)
{
    if (lastName.isEmpty() && firstName.isEmpty())
        return TLoanCheckFailure{QCoreApplication::translate("TLoanChecks", "Le choix d'un emprunteur est obligatoire."), TLoanField::LastName};
    const TConfiguration &config = collections.configuration();
    // The lookup is skipped when either name is "..." (several loans with different borrowers) or
    // when borrowers are created automatically.
    if (config.ModeEmprunteur && !config.BorrowerCreationAuto && !isMultipleValues(lastName) &&
        !isMultipleValues(firstName) && !collections.borrowers().FindByNames(lastName, firstName))
        return TLoanCheckFailure{QCoreApplication::translate("TLoanChecks", "Cet emprunteur est introuvable dans la base des emprunteurs"),
                                 TLoanField::LastName};
    return std::nullopt;
}

std::optional<TLoanCheckFailure> checkLoanValues(TCollections &collections, const TLoanValues &v, TLoanEditMode mode)
{
    const TConfiguration &config = collections.configuration();
    const bool single = mode == TLoanEditMode::NewSingle || mode == TLoanEditMode::ModifySingle;
    // Only the single modes require a title; in multi modes each loan keeps its own book.
    if (single && v.bookTitle.isEmpty())
        return TLoanCheckFailure{QCoreApplication::translate("TLoanChecks", "Le choix d'un livre est obligatoire."), TLoanField::BookTitle};
    if (auto failure = checkBorrowerChoice(collections, v.lastName, v.firstName))
        return failure;
    if (v.loanDate.isEmpty())
        return TLoanCheckFailure{QCoreApplication::translate("TLoanChecks", "La date du prêt est obligatoire"), TLoanField::LoanDate};
    if (!validDate(v.loanDate))
        return TLoanCheckFailure{QCoreApplication::translate("TLoanChecks", "Le format de la date de prêt est incorrect (%1).").arg(v.loanDate),
                                 TLoanField::LoanDate};
    // The configured replacement string is accepted for the due and return dates, but not for the
    // loan date.
    if (!validDate(v.dueDate) && v.dueDate != config.ChaineRemplacement)
        return TLoanCheckFailure{QCoreApplication::translate("TLoanChecks", "La format de la date due est incorrect (%1).").arg(v.dueDate),
                                 TLoanField::DueDate};
    if (!validDate(v.returnedDate) && v.returnedDate != config.ChaineRemplacement)
        return TLoanCheckFailure{QCoreApplication::translate("TLoanChecks", "La format de la date de retour est incorrect (%1).").arg(v.returnedDate),
                                 TLoanField::ReturnedDate};
    const QDate loan = comparable(v.loanDate);
    const QDate due = comparable(v.dueDate);
    const QDate returned = comparable(v.returnedDate);
    // Example: a loan on the 10th that is due on the 8th fails; a due date of "..." yields an
    // invalid date and passes.
    if (loan.isValid() && due.isValid() && due < loan)
        return TLoanCheckFailure{QCoreApplication::translate("TLoanChecks", "La date due est antérieure à celle du prêt."), TLoanField::DueDate};
    if (loan.isValid() && returned.isValid() && returned < loan)
        return TLoanCheckFailure{QCoreApplication::translate("TLoanChecks", "La date de retour est antérieure à celle du prêt."), TLoanField::ReturnedDate};
    // Compared with appClock's today, so a return dated today is accepted.
    if (returned.isValid() && returned > appClock().today())
        return TLoanCheckFailure{QCoreApplication::translate("TLoanChecks", "La date de retour est dans le futur."), TLoanField::ReturnedDate};
    // Modifying one loan adds no loan for the borrower, so the limit is not checked there. In any
    // other mode, with a limit of 3 and three open loans already, the check fails as a warning
    // rather than an error.
    if (mode != TLoanEditMode::ModifySingle && config.LoanLimit > 0 &&
        collections.loans().OpenLoanCount(v.lastName, v.firstName) >= config.LoanLimit)
        return TLoanCheckFailure{TLending::loanLimitMessage(config.LoanLimit), TLoanField::LastName, true};
    return std::nullopt;
}

std::optional<TLoanCheckFailure> checkOneOpenLoan(TCollections &collections, const TLoanValues &values,
                                                  TLoanEditMode mode, const TBook *book, const QList<TLoan *> &loans)
{
    // A temporary TLending over the same collections only answers the refusal questions.
    const TLending lending(collections);
    switch (mode) {
    case TLoanEditMode::NewSingle:
        if (const QString refusal = lending.newLoanRefusal(book, values); !refusal.isEmpty())
            return TLoanCheckFailure{refusal, TLoanField::BookTitle};
        break;
    case TLoanEditMode::NewMulti:
        break; // the books already lent are left out
    case TLoanEditMode::ModifySingle:
    case TLoanEditMode::ModifyMulti: {
        bool reopened = false;
        if (const QString refusal = lending.editRefusal(loans, values, book, &reopened); !refusal.isEmpty())
            return TLoanCheckFailure{refusal, reopened ? TLoanField::ReturnedDate : TLoanField::BookTitle};
        break;
    }
    }
    return std::nullopt;
}

std::optional<qint64> loanDayDifference(const QString &dueDate, const QString &returnedDate, QDate today)
{
    // A returned loan shows no difference, even when its due date is set.
    if (!returnedDate.isEmpty() && parseDate(returnedDate).isValid())
        return std::nullopt;
    const QDate due = comparable(dueDate);
    if (!due.isValid())
        return std::nullopt;
    // Positive when late: a loan due on the 10th gives 2 when today is the 12th, and -2 when today
    // is the 8th.
    return due.daysTo(today);
}

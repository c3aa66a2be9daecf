#pragma once

#include "core/TDisplayStyle.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class TBook;
class TCollections;
class TConfiguration;
class TLoan;
class TUserInteraction;

// What the loan editor hands over on OK: the texts of its boxes and the
// colour set of the loan(s).
struct TLoanValues
{
    QString authorName;
    QString bookTitle;
    QString lastName;
    QString firstName;
    QString code;
    QString loanDate;
    QString dueDate;
    QString returnedDate;
    QString comments;
    TDisplayStyle style;
    // The colour set was chosen in the editor (or all edited loans shared it).
    bool styleChosen = false;
};

// A borrower as the lend-to and reserve-for menus resolve a display name.
struct TBorrowerNames
{
    QString lastName;
    QString firstName;
    QString code;
};

// The rules of lending, returning and reserving books, over the collections
// of the open database. Every operation takes the records the caller selected
// (books, or loans; the second lists hand over the records their working
// copies stand for), asks through TUserInteraction, and leaves the states,
// colours, links and the modified mark of the books up to date. Refreshing
// the lists is the caller's part.
class TLending
{
public:
    explicit TLending(TCollections &collections);

    // Open loans of the borrower with exactly these names.
    int CountCurrentLoans(const QString &lastName, const QString &firstName) const;
    // The books that are not lent (flag set and a loan linked).
    static QList<TBook *> lendableBooks(const QList<TBook *> &books);
    // The current loans of the books that are lent (through a loan still open).
    static QList<TLoan *> currentLoansOf(const QList<TBook *> &books);
    // A display name looked up among the borrowers, then the loans, ignoring case.
    std::optional<TBorrowerNames> resolveBorrower(const QString &displayName) const;

    // The loan editor's OK in "new" mode. With one book (single mode) the
    // loan takes the editor's author and title and `book` is the book chosen
    // in the editor (none: a loan of an unknown book). With several (multi
    // mode) each loan takes its book's author and title. The reservation
    // question may skip books; returns the loans made, in order.
    QList<TLoan *> LendBooks(const QList<TBook *> &books, const TLoanValues &values);
    TLoan *LendBook(TBook *book, const TLoanValues &values);
    // Lends the books that are not lent to the named borrower, today, with
    // the computed due date; stops at the loan limit with a warning.
    QList<TLoan *> LendBooksTo(const QList<TBook *> &books, const QString &borrowerName);
    // The loan the editor shows for several loans: the first one's values,
    // "..." where they differ (StyleDiffers set when their colour sets do).
    static std::unique_ptr<TLoan> mergedLoan(const QList<TLoan *> &loans);
    // The editor's OK in "modify" mode: every field but "..." is written back
    // (author and title only for one loan), and with one loan `book` is the
    // book chosen in the editor (it replaces the loan's book when it
    // differs). Books follow their loans' returns and re-openings. False
    // when the reservation question abandoned the change.
    bool EditLoans(const QList<TLoan *> &loans, const TLoanValues &values, TBook *book = nullptr);
    // Returns the loans today; their books become free.
    int ReturnLoans(const QList<TLoan *> &loans);
    // After the confirmation. False when nothing was deleted.
    bool DeleteLoans(const QList<TLoan *> &loans);
    bool ClearLoans();

    // Reserve the books that are not reserved for the borrower of these
    // names, today. Returns the number reserved.
    int ReserveBooks(const QList<TBook *> &books, const QString &lastName, const QString &firstName);
    int ReserveBooksFor(const QList<TBook *> &books, const QString &borrowerName);
    int CancelReservations(const QList<TBook *> &books);

    // The state colours of every book and loan (after a settings change).
    void RefreshStateColours();

    // The warning shown at the loan limit.
    static QString loanLimitMessage(int limit);

    // A book has one open loan at most. The open loan, other than `loan`,
    // through which the book is lent now (none: it is free, or lent through
    // `loan`).
    static TLoan *openLoanElsewhere(const TBook *book, const TLoan *loan = nullptr);
    // Why a new loan of `book` (the editor's single mode) cannot be made:
    // it would be open while the book is lent to someone. Empty when it can.
    QString newLoanRefusal(const TBook *book, const TLoanValues &values) const;
    // Why the editor's values cannot be written to these loans (with one
    // loan, `book` is the book chosen): a loan re-opened, or moved to
    // another book while open, on a book lent through another open loan.
    // Empty when they can; `reopened` tells whether the fault is a re-opened
    // loan rather than a changed book.
    QString editRefusal(const QList<TLoan *> &loans, const TLoanValues &values, const TBook *book,
                        bool *reopened = nullptr) const;

private:
    enum class Go { Lend, Skip, Stop };
    // The reservation rule for a book about to be lent to these names.
    Go reservationAllows(TBook &book, const QString &lastName, const QString &firstName, bool several);
    QList<TLoan *> lendBooks(const QList<TBook *> &books, const TLoanValues &values, bool multi);
    TLoan *createLoan(TBook *book, const TLoanValues &values);
    void linkBorrower(TLoan &loan);
    void freeBook(TBook &book);
    void lendBook(TBook &book, TLoan &loan);
    void finish(int changed);
    QString alreadyLentMessage(const TBook &book, const TLoan &current) const;

    TCollections &m_c;
    TConfiguration &m_config;
    TUserInteraction &m_ui;
    // "Yes to all" was answered during this operation.
    bool m_yesToAll = false;
};

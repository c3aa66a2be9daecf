#pragma once

#include "data/TAuthor.h"
#include "data/TBoundStringList.h"
#include "data/TLoanState.h"
#include "data/TRecord.h"

#include <QString>

class TBook;
class TBookFinder;
class TBorrower;
class TConfiguration;

// The columns of a loan: index of the value in TGridRow::Values.
enum class LoanColumn : int {
    AuthorName = 0, // the book's author text at lending time
    BookTitle,
    BorrowerName, // derived: formatted borrower name
    BorrowerLastName,
    BorrowerFirstName,
    LoanDate, // 5
    DueDate,
    ReturnedDate, // empty while the loan is open
    Comments,
    BorrowerCode,
    LastReminder, // 10: derived, last entry of Reminders
    Count         // 11
};

constexpr int LoanColumnCount = int(LoanColumn::Count);
constexpr int toIndex(LoanColumn column)
{
    return int(column);
}

extern const TRecordColumnInfo LoanColumns[LoanColumnCount];

// One loan of one book to one borrower, and one row of the loans grid. The
// loan names its book by BookId (plus the author text and title) and its
// borrower by last name, first name and code; the references Book, Author and
// the borrower (LinkedRow) are rebuilt from those after loading.
class TLoan : public TRecord<TRecordColumnInfo, LoanColumnCount, LoanColumns>, public TLoanState
{
public:
    explicit TLoan(const TConfiguration *config = nullptr);
    ~TLoan() override;

    static QString heading(int column);

    QString Text(LoanColumn column) const { return Values.text(toIndex(column)); }
    QStringView View(LoanColumn column) const { return Values.value(toIndex(column)); }
    // Any settable column, cut to its length; names recompute BorrowerName,
    // the due and return dates the state colour.
    void SetText(LoanColumn column, const QString &text);

    QString BorrowerName() const { return Text(LoanColumn::BorrowerName); }
    QString LastReminder() const { return Text(LoanColumn::LastReminder); }
#define TOMARY_LOAN_TEXT(Name)                                                                                         \
    QString Name() const                                                                                               \
    {                                                                                                                  \
        return Text(LoanColumn::Name);                                                                                 \
    }                                                                                                                  \
    void Set##Name(const QString &text)                                                                                \
    {                                                                                                                  \
        SetText(LoanColumn::Name, text);                                                                               \
    }
    TOMARY_LOAN_TEXT(AuthorName)
    TOMARY_LOAN_TEXT(BookTitle)
    TOMARY_LOAN_TEXT(BorrowerLastName)
    TOMARY_LOAN_TEXT(BorrowerFirstName)
    TOMARY_LOAN_TEXT(LoanDate)
    TOMARY_LOAN_TEXT(DueDate)
    TOMARY_LOAN_TEXT(ReturnedDate)
    TOMARY_LOAN_TEXT(Comments)
    TOMARY_LOAN_TEXT(BorrowerCode)
#undef TOMARY_LOAN_TEXT
    // Both borrower names at once (BorrowerName computed once).
    void SetBorrowerNames(const QString &lastName, const QString &firstName);

    const QString &BookId() const
    {
        return m_bookId;
    }
    void SetBookId(const QString &id);

    // Open: no return date. Overdue: open, with a due date whose day has
    // begun (an unreadable due date counts as long past).
    bool IsOpen() const override;
    bool IsOverdue() const override;
    bool IsCurrentLoan() const
    {
        return IsOpen();
    }
    bool IsOverdueLoan() const
    {
        return IsOverdue();
    }

    void AssignFrom(const TLoan &source);
    void IntersectWith(const TLoan &other);
    void RestoreOriginal();
    // Clears dates that are not date texts. With linkToBook and no BookId
    // (oldest files), the book is found by author text and title.
    void CheckDates(bool linkToBook, TBookFinder *books = nullptr);
    // The loan state colours.
    void UpdateAlertStyle();
    // "Dernière relance = date" or "Relance #n = date".
    QString ReminderText() const;
    // Overdue long enough for a (further) reminder e-mail.
    bool IsReminderDue() const;
    // Recomputes BorrowerName (after a change of the name settings).
    void RefreshDerived();

    QString GetHint() const override
    {
        return {};
    }

    TBorrower *Borrower() const;
    void SetBorrower(TBorrower *borrower);

    TLoanStringList Reminders{&Values, toIndex(LoanColumn::LastReminder)};

    TAuthor *Author = nullptr;
    TBook *Book = nullptr;
    TLoan *Original = nullptr;
    // Working copies: the edited loan was open when editing began.
    bool WasOpen = false;
    // Working copies of several loans: their own styles differ.
    bool StyleDiffers = false;

private:
    void refreshBorrowerName();
    // The due date as a day number (0: none, -1: unreadable) and whether the
    // loan is open, read again only when the values changed: the state
    // colours of every book ask them.
    qint64 dueDay() const;

    QString m_bookId;
    mutable qint64 m_dueDay = 0;
    mutable quint32 m_dueRevision = 0;
    mutable bool m_dueKnown = false;
    mutable bool m_open = true; // with m_dueRevision
};

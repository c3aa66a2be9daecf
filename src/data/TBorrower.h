#pragma once

#include "data/TRecord.h"

#include <QList>
#include <QString>

class TBorrowerCollection;
class TConfiguration;
class TLoan;
class TLoanCollection;

// The columns of a borrower: index of the value in TGridRow::Values.
enum class BorrowerColumn : int {
    FullName = 0, // derived: formatted last and first name
    LastName,
    FirstName,
    Address,
    PostalCode,
    City, // 5
    Phone,
    Email,
    Comments,
    Code,
    Count // 10
};

constexpr int BorrowerColumnCount = int(BorrowerColumn::Count);
constexpr int toIndex(BorrowerColumn column)
{
    return int(column);
}

extern const TRecordColumnInfo BorrowerColumns[BorrowerColumnCount];

// One person who borrows books, and one row of the borrowers grid. Loans
// refer to a borrower by last name and first name, compared exactly.
class TBorrower : public TRecord<TRecordColumnInfo, BorrowerColumnCount, BorrowerColumns>
{
public:
    explicit TBorrower(const TConfiguration *config = nullptr);
    ~TBorrower() override;

    static QString heading(int column);

    QString Text(BorrowerColumn column) const { return Values.text(toIndex(column)); }
    QStringView View(BorrowerColumn column) const { return Values.value(toIndex(column)); }
    void SetText(BorrowerColumn column, const QString &text);

    QString FullName() const { return Text(BorrowerColumn::FullName); }
#define TOMARY_BORROWER_TEXT(Name)                                                                                     \
    QString Name() const                                                                                               \
    {                                                                                                                  \
        return Text(BorrowerColumn::Name);                                                                             \
    }                                                                                                                  \
    void Set##Name(const QString &text)                                                                                \
    {                                                                                                                  \
        SetText(BorrowerColumn::Name, text);                                                                           \
    }
    TOMARY_BORROWER_TEXT(LastName)
    TOMARY_BORROWER_TEXT(FirstName)
    TOMARY_BORROWER_TEXT(Address)
    TOMARY_BORROWER_TEXT(PostalCode)
    TOMARY_BORROWER_TEXT(City)
    TOMARY_BORROWER_TEXT(Phone)
    TOMARY_BORROWER_TEXT(Email)
    TOMARY_BORROWER_TEXT(Comments)
    TOMARY_BORROWER_TEXT(Code)
#undef TOMARY_BORROWER_TEXT

    // Some loan of loans refers to this borrower and is open / overdue.
    bool HasOpenLoan(const TLoanCollection &loans) const;
    bool HasOverdueLoan(const TLoanCollection &loans) const;

    void AssignFrom(const TBorrower &source);
    void IntersectWith(const TBorrower &other);
    // The state colours: loaned, or overdue when one open loan is overdue.
    void UpdateAlertStyle(bool hasOpenLoan, bool hasOverdueLoan);
    void UpdateAlertStyle(const TLoanCollection &loans);
    void RefreshDerived();

    QString GetHint() const override
    {
        return {};
    }

    // Working copies of several borrowers: their own styles differ.
    bool StyleDiffers = false;
    // Filled when the borrower's loans are listed; the loans are not owned.
    QList<TLoan *> ReminderLoans;
    QList<TLoan *> OpenLoans;
    // "Dernière relance = ..." or "Relance #n = ...", set with the lists.
    QString ReminderText;

private:
    friend class TBorrowerCollection;
    void refreshFullName();

    // The collection that indexes this borrower by its names, told of renames.
    TBorrowerCollection *m_owner = nullptr;
};

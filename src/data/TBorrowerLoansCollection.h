#pragma once

#include "data/TLoan.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class TBorrower;
class TConfiguration;
class TLoanCollection;

// The loans of the selected borrower(s): working copies of the loans of the
// open database, with counters and the reminder summary. Rebuilt when the
// selection of the borrowers grid changes; also fills each selected
// borrower's lists of open loans and of loans due for a reminder.
class TBorrowerLoansCollection
{
public:
    explicit TBorrowerLoansCollection(TConfiguration &config);
    ~TBorrowerLoansCollection();
    TBorrowerLoansCollection(const TBorrowerLoansCollection &) = delete;
    TBorrowerLoansCollection &operator=(const TBorrowerLoansCollection &) = delete;

    int count() const { return int(m_loans.size()); }
    bool isEmpty() const { return m_loans.empty(); }
    // A working copy; its Original is the real loan.
    TLoan *at(int index) const { return m_loans[size_t(index)].get(); }
    void clear();

    void Rebuild(const QList<TBorrower *> &selected, const TLoanCollection &loans);

    int OpenLoanCount = 0;
    int ReminderDueCount = 0;
    int WithRemindersCount = 0;
    // One line per selected borrower with loans: "name : reminder text".
    QString ReminderSummary;
    // Set while the collection refills its grid.
    bool Updating = false;

private:
    TConfiguration &m_config;
    std::vector<std::unique_ptr<TLoan>> m_loans;
};

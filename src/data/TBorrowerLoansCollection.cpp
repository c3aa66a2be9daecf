/*
 * Rebuilds the working set of loans for the borrowers selected in the grid. Rebuild clears the
 * counters and earlier copies, then groups the database's loans by borrower last and first name.
 * For each selected borrower with loans it makes a copy of every loan that points back at the real
 * one, refills the borrower's open and due lists, and, when reminder emails are on, builds that
 * borrower's reminder line. The copies are owned by m_loans until the next clear or Rebuild; the
 * borrower lists hold the real loans.
 */
#include "TBorrowerLoansCollection.h"

#include "core/TConfiguration.h"
#include "core/TDates.h"
#include "data/TBorrower.h"
#include "data/TLoanCollection.h"

#include <QCoreApplication>
#include <QHash>

#include <limits>
#include <set>
#include <utility>

TBorrowerLoansCollection::TBorrowerLoansCollection(TConfiguration &config)
    : m_config(config)
{}

TBorrowerLoansCollection::~TBorrowerLoansCollection() = default;

void TBorrowerLoansCollection::clear()
{
    m_loans.clear();
    OpenLoanCount = 0;
    ReminderDueCount = 0;
    WithRemindersCount = 0;
    ReminderSummary.clear();
}

void TBorrowerLoansCollection::Rebuild(const QList<TBorrower *> &selected, const TLoanCollection &loans)
{
    // Earlier copies are destroyed here, so pointers obtained from at() before this call no longer
    // point to live loans.
    clear();
    // The loans of each borrower name, in list order: one pass. A few
    // borrowers (the usual case: the current one) compare their names with
    // each loan's; many go through an index of every loan by name.
    QHash<QString, QList<TLoan *>> byName;
    constexpr qsizetype FewBorrowers = 8;
    if (selected.size() <= FewBorrowers) {
        for (int i = 0; i < loans.count(); ++i) {
            TLoan *loan = loans.at(i);
            const QStringView last = loan->View(LoanColumn::BorrowerLastName);
            const QStringView first = loan->View(LoanColumn::BorrowerFirstName);
            for (const TBorrower *borrower : selected) {
                if (borrower->View(BorrowerColumn::LastName) == last
                    && borrower->View(BorrowerColumn::FirstName) == first) {
                    // The 0x1F separator keeps names apart that plain joining would merge: ("Ab",
                    // "c") and ("A", "bc") give different keys. The lookup below must build its
                    // key the same way.
                    byName[loan->BorrowerLastName() + QChar(0x1F) + loan->BorrowerFirstName()].append(loan);
                    break;
                }
            }
        }
    } else {
        // With more than eight borrowers every loan is indexed, including those of unselected
        // borrowers; the lookup below simply never asks for them.
        for (int i = 0; i < loans.count(); ++i) {
            TLoan *loan = loans.at(i);
            byName[loan->BorrowerLastName() + QChar(0x1F) + loan->BorrowerFirstName()].append(loan);
        }
    }
    QStringList summary;
    for (TBorrower *borrower : selected) {
        const auto it = byName.constFind(borrower->LastName() + QChar(0x1F) + borrower->FirstName());
        // A borrower with no loans keeps its OpenLoans, ReminderLoans and ReminderText as they
        // were and adds no summary line.
        if (it == byName.constEnd())
            continue;
        borrower->OpenLoans.clear();
        borrower->ReminderLoans.clear();
        // Reminder dates in date order without duplicates; texts that are
        // not dates sort first.
        std::set<std::pair<qint64, QString>> dates;
        for (TLoan *loan : *it) {
            auto copy = std::make_unique<TLoan>(&m_config);
            copy->AssignFrom(*loan);
            copy->Original = loan;
            m_loans.push_back(std::move(copy));
            if (loan->IsOpen()) {
                borrower->OpenLoans.append(loan);
                ++OpenLoanCount;
            }
            if (!m_config.ReminderEmails)
                continue;
            if (!loan->Reminders.isEmpty()) {
                ++WithRemindersCount;
                for (int r = 0; r < loan->Reminders.size(); ++r) {
                    const QString text = loan->Reminders.at(r);
                    const QDate d = parseDate(text);
                    if (d.isValid())
                        dates.emplace(dayNumber(d), formatDate(d));
                    else
                        dates.emplace(std::numeric_limits<qint64>::min(), text);
                }
            }
            if (loan->IsReminderDue()) {
                borrower->ReminderLoans.append(loan);
                ++ReminderDueCount;
            }
        }
        if (m_config.ReminderEmails) {
            // The newest date comes from the largest pair; with only non-date texts it is the
            // greatest text. Example: one loan reminded on 03/01 and another on 10/02, plus one
            // unparsable note, give three entries, so the line reads "Relance #3 = " with the
            // 10/02 date. With no entries the text is "Dernière relance = " followed by nothing.
            const QString latest = dates.empty() ? QString() : dates.rbegin()->second;
            if (dates.size() < 2)
                borrower->ReminderText =
                    QCoreApplication::translate("TLoan", "Dernière relance") + QStringLiteral(" = ") + latest;
            else
                borrower->ReminderText =
                    QCoreApplication::translate("TLoan", "Relance #%1 = %2").arg(int(dates.size())).arg(latest);
            summary << borrower->FullName() + QStringLiteral(" : ") + borrower->ReminderText;
        }
    }
    // Lines are joined with CR LF; with no borrower that has loans, or with reminder emails off,
    // the summary stays empty.
    ReminderSummary = summary.join(QStringLiteral("\r\n"));
}

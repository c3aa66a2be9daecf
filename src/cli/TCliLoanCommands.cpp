/*
 * Implements the loans command. It parses its options, then opens the loan file of the data set
 * named by a book file, with settings rooted in that file's folder. With --ics it writes a
 * calendar of the loans; otherwise it prints the current loans, or only the overdue ones, sorted
 * by due date. A missing loan file is not an error and gives an empty listing.
 */
#include "TCliLoanCommands.h"

#include "TCliInteraction.h"
#include "TCliText.h"

#include "core/TConfiguration.h"
#include "core/TDates.h"
#include "data/TCollections.h"
#include "loans/TLoanCalendar.h"

#include <QFileInfo>

#include <algorithm>

namespace {
using namespace TCliText;

// A sort key for due dates: day numbers, loans without a due date last.
qint64 dueKey(const TLoan &loan)
{
    // An empty or unparsable due date gets the largest key, so such loans sort after every dated
    // one.
    const QDate due = parseDate(loan.DueDate());
    return due.isValid() ? dayNumber(due) : std::numeric_limits<qint64>::max();
}
} // namespace

int TCliLoanCommands::loans(const QStringList &arguments)
{
    const char *text = "loans [--overdue] [--ics AGENDA.ics] FICHIER.LIV";
    bool overdueOnly = false;
    QString calendar;
    QString path;
    // Options may come in any order. A second path, an unknown option or a trailing --ics without
    // its value gives the usage text.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (a == u"--overdue")
            overdueOnly = true;
        else if (a == u"--ics" && i + 1 < arguments.size())
            calendar = QFileInfo(arguments.at(++i)).absoluteFilePath();
        else if (!a.startsWith(u'-') && path.isEmpty())
            path = QFileInfo(a).absoluteFilePath();
        else
            return usage(text);
    }
    if (path.isEmpty())
        return usage(text);

    TCliInteraction ui;
    // The loan file path is derived by computeDatabasePaths from NomBaseLivres, with the shared
    // folder set to the program folder.
    TConfiguration config(QFileInfo(path).absolutePath());
    config.NoWarning = true;
    config.FixedFolder = config.programFolder();
    config.NomBaseLivres = path;
    config.computeDatabasePaths(false);
    TCollections c(config, ui);
    // A Missing status passes, since the data set simply has no loans yet; any other status must
    // have read the whole file.
    const TLoanFile::LoadReport report = c.loans().LoadFile(QString(), false);
    if (report.status != decltype(report.status)::Missing && !readWhole(config.loanFile(), report))
        return 1;

    // The calendar replaces the listing and is given the whole loan list, so --overdue does not
    // narrow it.
    if (!calendar.isEmpty()) {
        QString error;
        if (!writeLoanCalendar(c.loans(), calendar, &error)) {
            err() << error << '\n';
            return 1;
        }
        return 0;
    }
    std::vector<const TLoan *> current;
    for (int i = 0; i < c.loans().count(); ++i) {
        const TLoan *loan = c.loans().at(i);
        if (loan->IsCurrentLoan() && (!overdueOnly || loan->IsOverdueLoan()))
            current.push_back(loan);
    }
    // stable_sort keeps file order among loans due the same day.
    std::stable_sort(current.begin(), current.end(),
                     [](const TLoan *a, const TLoan *b) { return dueKey(*a) < dueKey(*b); });
    for (const TLoan *loan : current) {
        out() << escaped(loan->DueDate()) << '\t' << escaped(loan->LoanDate()) << '\t' << escaped(loan->BorrowerName())
              << '\t' << escaped(loan->AuthorName()) << '\t' << escaped(loan->BookTitle()) << '\t'
              << (loan->IsOverdueLoan() ? "en retard" : "en cours") << '\n';
    }
    return 0;
}

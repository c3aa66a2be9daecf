#pragma once

#include "grid/TGridColumnSets.h"

#include <QList>
#include <QObject>

#include <functional>

class QMenu;
class TBook;
class TBorrowerForm;
class TCommandWindow;
class TEditLoanForm;
class TGridRow;
class TLibrary;
class TLoan;

// The lending commands of the main window: lend, lend to, edit, return,
// reserve, reserve for and cancel from the three book lists; add, edit and
// return from the two loan lists; the borrower's "close the loans"; the
// export of the due dates to a calendar file. Each reads the selection of
// its list, runs the rules (TLending) and has the lists refreshed.
class TLoanCommands : public QObject
{
    Q_OBJECT
public:
    TLoanCommands(TCommandWindow &window, TLibrary &library);
    ~TLoanCommands() override;

    void connectCommands();
    // A double click (or Space) on a loan list that opens the editor there:
    // runs the list's "modify" command. False when the click is not ours.
    bool doubleClicked(TGridKind kind);

    // The reminder e-mails of the loans due for one: of every borrower, or of
    // the borrowers selected in their list; asked first with confirm. At
    // start-up the window is not shown yet (no "nothing sent" summary).
    void sendReminders(bool allBorrowers, bool confirm);
    // At start-up, when the loan and borrower bases, the reminders and
    // their automatic sending are on: every borrower, without asking.
    void sendAutomaticReminders();

    // The editor and the chooser (created on first use).
    TEditLoanForm &editor();
    TBorrowerForm &chooser();

private:
    QList<TBook *> books(TGridKind kind) const;
    QList<TLoan *> loans(TGridKind kind) const;
    // Runs a rule that changes records; changed() tells whether it did.
    void run(const std::function<bool()> &rule);
    void fillBorrowerMenu(QMenu *menu, TGridKind kind, bool reserve);
    void selectLoan(const TLoan *loan);
    void exportCalendar();

    TCommandWindow &m_window;
    TLibrary &m_library;
    TEditLoanForm *m_editor = nullptr;
    TBorrowerForm *m_chooser = nullptr;
};

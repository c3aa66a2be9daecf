#pragma once

#include "grid/TGridColumnSets.h"

#include <QList>
#include <QObject>

#include <functional>

class QMenu;
class TBook;
class TBorrowerForm;
class TEditLoanForm;
class TGridRow;
class TLibrary;
class TLoan;
class TMain;
class TMainActions;

// The lending commands of the main window: lend, lend to, edit, return,
// reserve, reserve for and cancel from the three book lists; add, edit and
// return from the two loan lists; the borrower's "close the loans"; the
// export of the due dates to a calendar file. Each reads the selection of
// its list, runs the rules (TLending) and has the lists refreshed.
class TLoanCommands : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        // The real books and loans behind a list's selection.
        std::function<QList<TBook *>(TGridKind)> books;
        std::function<QList<TLoan *>(TGridKind)> loans;
        // Runs a change with the lists let go of their records; refresh()
        // called inside it has the lists rebuilt, their selection kept.
        std::function<void(const std::function<void()> &)> change;
        std::function<void()> refresh;
    };
    TLoanCommands(TMain &main, TLibrary &library, TMainActions &actions, Hooks hooks);
    ~TLoanCommands() override;

    void connectCommands();
    // A double click (or Space) on a loan list that opens the editor there:
    // runs the list's "modify" command. False when the click is not ours.
    bool doubleClicked(TGridKind kind);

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

    TMain &m_main;
    TLibrary &m_library;
    TMainActions &m_actions;
    Hooks m_hooks;
    TEditLoanForm *m_editor = nullptr;
    TBorrowerForm *m_chooser = nullptr;
};

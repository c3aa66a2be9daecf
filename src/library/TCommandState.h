#pragma once

#include "grid/TGridColumnSets.h"

#include <QChar>
#include <QHash>
#include <QString>

class TConfiguration;

// The decisions of the main window's command layer, without widgets: which
// commands are enabled and shown, with which caption, for given counts,
// selections, modes and locks; which command a Ctrl-letter key runs on each
// tab; where a double click on a list leads. The window copies the result
// onto its actions (and still enables only the commands it carries out).
class TCommandState
{
public:
    enum class Tab { Books, Authors, Loans, Borrowers, Search };

    // The command families forbidden now: the lock is active and the flag is on.
    struct Locks
    {
        bool active = false;
        bool books = false;
        bool authors = false;
        bool loans = false;
        bool borrowers = false;
        bool print = false;
        bool importExport = false;
        bool options = false;
        static Locks of(const TConfiguration &config);
    };

    struct Modes
    {
        bool authors = true;
        bool loans = true;
        bool borrowers = true;
        bool loanTo = true;
        bool reservation = false;
        bool reminderEmails = false;
        static Modes of(const TConfiguration &config);
    };

    // The selected books of a list: how many, how many on loan, how many reserved.
    struct Books
    {
        int selected = 0;
        int lent = 0;
        int reserved = 0;
    };
    // The selected loans of a list: how many, how many still open.
    struct Loans
    {
        int selected = 0;
        int open = 0;
    };

    struct Input
    {
        Locks locks;
        Modes modes;
        Tab tab = Tab::Books;
        // Collection sizes.
        int books = 0;
        int authors = 0;
        int loans = 0;
        int borrowers = 0;
        int searchResults = 0;
        // Selections of the lists.
        Books bookList;
        Books authorBooks;
        Books searchList;
        int authorsSelected = 0;
        Loans loanList;
        Loans borrowerLoans;
        int borrowersSelected = 0;
        // The current borrower: its loans, and whether one of them is overdue.
        int currentBorrowerLoans = 0;
        bool currentBorrowerOverdue = false;
    };

    struct Command
    {
        bool enabled = true;
        bool visible = true;
        QString caption; // empty: the command keeps its caption
    };

    explicit TCommandState(const Input &input);

    // Commands this class does not rule are enabled and visible.
    bool enabled(const QString &name) const;
    bool visible(const QString &name) const;
    QString caption(const QString &name) const;
    const QHash<QString, Command> &commands() const { return m_commands; }
    // Whether the tab is shown (the authors, loans and borrowers tabs follow their mode).
    static bool tabVisible(Tab tab, const Modes &modes);

    // The command a Ctrl-letter key runs on a tab, empty when the letter means
    // nothing there or its lock forbids it.
    static QString ctrlLetterCommand(Tab tab, QChar letter, const Locks &locks);
    // The command Insert (add) or Delete (delete) runs in a list; empty for
    // the lists that take neither.
    static QString insertCommand(TGridKind list);
    static QString deleteCommand(TGridKind list);
    // Whether Space acts as a double click in the list.
    static bool spaceIsDoubleClick(TGridKind list);

    enum class DoubleClick { View, Editor, SelectInBooks, SelectInLoans };
    static DoubleClick doubleClick(TGridKind list, bool showDetails, bool editionLivres, const Locks &locks);

private:
    Command &set(const QString &name, bool enabled);
    void show(const QString &name, bool visible);
    void bookList(const QString &prefix, const Books &selection);

    Input m_in;
    QHash<QString, Command> m_commands;
};

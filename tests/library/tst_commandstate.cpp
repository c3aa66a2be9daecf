/*
 * Table-driven Qt tests of TCommandState, which turns an Input snapshot into enabled, visible and
 * caption values per command name. The Input holds record counts, selection counts per list,
 * locks, modes and the active tab. The tests also cover static helpers that map Ctrl+letter keys,
 * list insert/delete keys and double-clicks to commands. The commands test builds one
 * TCommandState from each data row and checks the named command against the row's three expected
 * values. The other tests call the static functions directly with a tab, list kind, modes or
 * locks. The anonymous-namespace builders start every row from one populated database, so a row
 * changes only what it tests.
 */
#include "library/TCommandState.h"
#include "core/TConfiguration.h"

#include <QTest>

using Input = TCommandState::Input;
using Locks = TCommandState::Locks;
using Tab = TCommandState::Tab;
using Click = TCommandState::DoubleClick;
// Registering these types lets QTest::addColumn and QFETCH carry them as column values; without it
// the typed columns below do not compile.
Q_DECLARE_METATYPE(TCommandState::Input)
Q_DECLARE_METATYPE(TCommandState::Locks)
Q_DECLARE_METATYPE(TCommandState::Tab)
Q_DECLARE_METATYPE(TCommandState::DoubleClick)
Q_DECLARE_METATYPE(TGridKind)

class TestCommandState : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void commands_data();
    void commands();
    void locksNeedTheActiveLock();
    void tabsFollowTheModes();
    void ctrlLetters_data();
    void ctrlLetters();
    void listKeys();
    void doubleClick_data();
    void doubleClick();
};

namespace {
// A database of 40 books, 10 authors, 6 loans, 4 borrowers, nothing selected.
Input database()
{
    Input in;
    // Non-zero counts make commands that need existing records start enabled, as the "books: save"
    // and "books: delete all" rows rely on.
    in.books = 40;
    in.authors = 10;
    in.loans = 6;
    in.borrowers = 4;
    return in;
}

// The lambdas passed here capture nothing, so they convert to this plain function pointer. The
// master active flag is set first because flags count only under it, as locksNeedTheActiveLock
// shows.
Input locked(void (*flag)(Locks &))
{
    Input in = database();
    in.locks.active = true;
    flag(in.locks);
    return in;
}

Input booksSelected(int selected, int lent, int reserved = 0, bool reservation = false)
{
    Input in = database();
    // The triple is read in the order selected, lent, reserved. For example, booksSelected(2, 1)
    // means two books selected, one of them lent.
    in.bookList = {selected, lent, reserved};
    // Reservation mode defaults to off here, so only the rows that pass true can show the reserve
    // commands.
    in.modes.reservation = reservation;
    return in;
}
} // namespace

void TestCommandState::commands_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("caption");
    // A null string in the caption column means the row expects caption() to compare equal to an
    // empty QString.
    const QString keep;

    // A default Input has no books, so commands needing a database are disabled while actFileNew
    // stays enabled.
    Input empty;
    QTest::newRow("no books: no save") << empty << "actFileSave" << false << true << keep;
    QTest::newRow("no books: no merge") << empty << "actFileMerge" << false << true << keep;
    QTest::newRow("no books: new") << empty << "actFileNew" << true << true << keep;
    QTest::newRow("no books: no advanced search") << empty << "actSearchSearchBook" << false << true << keep;
    QTest::newRow("books: save") << database() << "actFileSave" << true << true << keep;
    QTest::newRow("books locked: no save")
        << locked([](Locks &l) { l.books = true; }) << "actFileSave" << false << true << keep;
    // The books lock also disables creating a new database, not only saving over the current one.
    QTest::newRow("books locked: no new")
        << locked([](Locks &l) { l.books = true; }) << "actFileNew" << false << true << keep;
    QTest::newRow("authors locked: no replace")
        << locked([](Locks &l) { l.authors = true; }) << "actMiscellaneousReplace" << false << true << keep;
    QTest::newRow("import/export locked: no merge")
        << locked([](Locks &l) { l.importExport = true; }) << "actFileMerge" << false << true << keep;
    QTest::newRow("options locked: no price codes")
        << locked([](Locks &l) { l.options = true; }) << "actMiscellaneousApplyPriceCode" << false << true << keep;
    // With no active lock, the lock command is shown and enabled while the unlock command is
    // hidden. Once active is set, even with no flag, the lock command hides and the books commands
    // stay free.
    QTest::newRow("no lock: lock shown") << database() << "actFileLockDatabases" << true << true << keep;
    QTest::newRow("no lock: unlock hidden") << database() << "actFileUnlockDatabases" << false << false << keep;
    QTest::newRow("lock active, no flag: lock hidden")
        << locked([](Locks &) {}) << "actFileLockDatabases" << false << false << keep;
    QTest::newRow("lock active, no flag: books free") << locked([](Locks &) {}) << "actBookAdd" << true << true << keep;
    QTest::newRow("no search results: no export of them")
        << database() << "actFileExportBookSelection" << false << true << keep;

    // The print button follows the active tab.
    Input authorsTab = database();
    // The authors tab is active with zero authors while 40 books exist. Print is therefore
    // disabled, which shows that it follows the active tab's list rather than the book total.
    authorsTab.tab = Tab::Authors;
    authorsTab.authors = 0;
    QTest::newRow("print button, empty authors tab") << authorsTab << "actFilePrintDatabase" << false << true << keep;
    QTest::newRow("print button, books tab") << database() << "actFilePrintDatabase" << true << true << keep;
    QTest::newRow("print button, print locked")
        << locked([](Locks &l) { l.print = true; }) << "actFilePrintDatabase" << false << true << keep;

    // Books list selection.
    QTest::newRow("nothing selected: no delete") << database() << "actBookDelete" << false << true << keep;
    // With nothing selected, lending is hidden, not just disabled, while delete stays visible but
    // disabled.
    QTest::newRow("nothing selected: no loan shown") << database() << "actBookLoan" << false << false << keep;
    QTest::newRow("two, one lent: lend shown") << booksSelected(2, 1) << "actBookLoan" << true << true << keep;
    QTest::newRow("two, one lent: lend to shown") << booksSelected(2, 1) << "actBookLoanTo" << true << true << keep;
    // The caption switches with the lent count. One lent book among the selection gives the
    // singular "prêt", and two lent give the plural "prêts" in the rows below.
    QTest::newRow("two, one lent: edit the loan")
        << booksSelected(2, 1) << "actBookLoanEdit" << true << true << QStringLiteral("&Modifier le prêt...");
    QTest::newRow("two, one lent: close the loan")
        << booksSelected(2, 1) << "actBookLoanClose" << true << true << QStringLiteral("&Clôturer le prêt");
    QTest::newRow("two lent: edit the loans")
        << booksSelected(2, 2) << "actBookLoanEdit" << true << true << QStringLiteral("&Modifier les prêts...");
    QTest::newRow("two lent: close the loans")
        << booksSelected(2, 2) << "actBookLoanClose" << true << true << QStringLiteral("&Clôturer les prêts");
    // When every selected book is already lent, lend stays enabled but is hidden.
    QTest::newRow("two lent: no lend") << booksSelected(2, 2) << "actBookLoan" << true << false << keep;
    QTest::newRow("one free: no loan edit") << booksSelected(1, 0) << "actBookLoanEdit" << true << false << keep;
    {
        Input noLoanTo = booksSelected(1, 0);
        // Only the loanTo mode is turned off here, so plain lending is unaffected.
        noLoanTo.modes.loanTo = false;
        QTest::newRow("LoanTo off: no lend to") << noLoanTo << "actBookLoanTo" << true << false << keep;
    }
    {
        Input loansOff = booksSelected(2, 1);
        loansOff.modes.loans = false;
        // Turning off loans mode hides these commands, yet the caption is still computed from the
        // selection.
        QTest::newRow("loans mode off: no loan edit")
            << loansOff << "actBookLoanEdit" << true << false << QStringLiteral("&Modifier le prêt...");
        QTest::newRow("loans mode off: no loan import")
            << loansOff << "actFileImportLoanDatabase" << true << false << keep;
        QTest::newRow("loans mode off: no loan print") << loansOff << "actFilePrintLoan" << true << false << keep;
    }
    {
        Input loansLocked = booksSelected(2, 1);
        // Locks takes positional braces: active first, then the flags in declaration order, with
        // the fourth being the loans flag as in ctrlLetters_data. Reordering Locks' fields
        // silently changes these rows.
        loansLocked.locks = {true, false, false, true};
        QTest::newRow("loans locked: lend disabled") << loansLocked << "actBookLoan" << false << true << keep;
        QTest::newRow("loans locked: delete enabled") << loansLocked << "actBookDelete" << true << true << keep;
        // The loans lock reaches past the books list, also disabling loan creation on the loans
        // tab.
        QTest::newRow("loans locked: no loan on the loans tab") << loansLocked << "actLoanAdd" << false << true << keep;
    }
    QTest::newRow("reservation off: no reserve") << booksSelected(1, 0) << "actBookReserve" << true << false << keep;
    // Here reservation mode is on and one of the two selected books is reserved. With two
    // reserved, the cancel caption turns plural in the next row.
    QTest::newRow("two, one reserved: reserve")
        << booksSelected(2, 0, 1, true) << "actBookReserve" << true << true << keep;
    QTest::newRow("two, one reserved: reserve to")
        << booksSelected(2, 0, 1, true) << "actBookReserveTo" << true << true << keep;
    QTest::newRow("two, one reserved: cancel it") << booksSelected(2, 0, 1, true) << "actBookCancelReservation" << true
                                                  << true << QStringLiteral("&Annuler la réservation");
    QTest::newRow("two reserved: cancel them") << booksSelected(2, 0, 2, true) << "actBookCancelReservation" << true
                                               << true << QStringLiteral("&Annuler les réservations");
    {
        Input borrowersOff = booksSelected(2, 0, 1, true);
        // Borrowers mode off hides reservations as well as the borrower export.
        borrowersOff.modes.borrowers = false;
        QTest::newRow("borrowers mode off: no reserve") << borrowersOff << "actBookReserve" << true << false << keep;
        QTest::newRow("borrowers mode off: no borrower export")
            << borrowersOff << "actFileExportBorrowerDatabase" << true << false << keep;
    }
    {
        Input authorsOff = database();
        authorsOff.modes.authors = false;
        QTest::newRow("authors mode off: no author add") << authorsOff << "actAuthorAdd" << true << false << keep;
        QTest::newRow("authors mode off: no author print")
            << authorsOff << "actFilePrintAuthor" << true << false << keep;
    }
    {
        Input printLocked = booksSelected(1, 0);
        // The sixth positional flag is the print lock.
        printLocked.locks = {true, false, false, false, false, true};
        QTest::newRow("print locked: no book print") << printLocked << "actBookPrint" << false << true << keep;
    }
    QTest::newRow("books: delete all") << database() << "actBookDeleteAll" << true << true << keep;
    QTest::newRow("no books: no delete all") << empty << "actBookDeleteAll" << false << true << keep;

    // The books of the author and the search results follow the same rules.
    {
        Input authorBooks = database();
        // The author's-books list uses the same selected, lent, reserved triple, so two selected
        // with one lent gives the singular caption, just as on the books list.
        authorBooks.authorBooks = {2, 1, 0};
        QTest::newRow("author books: two, one lent")
            << authorBooks << "actAuthorBookLoanEdit" << true << true << QStringLiteral("&Modifier le prêt...");
        Input search = database();
        search.searchResults = 3;
        // There are three results, all three selected and all lent, so the close caption is
        // plural.
        search.searchList = {3, 3, 0};
        QTest::newRow("search: three lent")
            << search << "actSearchLoanClose" << true << true << QStringLiteral("&Clôturer les prêts");
        QTest::newRow("search: delete all") << search << "actSearchDeleteAll" << true << true << keep;
        QTest::newRow("no search results: no delete all")
            << database() << "actSearchDeleteAll" << false << true << keep;
    }

    // Authors.
    {
        Input one = database();
        one.authorsSelected = 1;
        Input two = database();
        two.authorsSelected = 2;
        QTest::newRow("one author: import") << one << "actAuthorImport" << true << true << keep;
        // Import stays enabled with two authors but is shown only for exactly one.
        QTest::newRow("two authors: no import shown") << two << "actAuthorImport" << true << false << keep;
        QTest::newRow("two authors: delete") << two << "actAuthorDelete" << true << true << keep;
        QTest::newRow("no author selected: no delete") << database() << "actAuthorDelete" << false << true << keep;
        Input lockedAuthors = two;
        // The braces set active and the third flag, the authors lock, which disables filling the
        // author database.
        lockedAuthors.locks = {true, false, true};
        QTest::newRow("authors locked: no fill") << lockedAuthors << "actAuthorCreateDatabase" << false << true << keep;
    }

    // Loans.
    {
        Input returned = database();
        // loanList holds the selected count, then the count among them still open. With none open,
        // close is hidden.
        returned.loanList = {2, 0};
        QTest::newRow("returned loans: no close shown") << returned << "actLoanClose" << true << false << keep;
        Input open = database();
        open.loanList = {2, 1};
        QTest::newRow("one open loan: close") << open << "actLoanClose" << true << true << keep;
        Input borrowerLoans = database();
        borrowerLoans.borrowerLoans = {1, 1};
        QTest::newRow("borrower's open loan: close") << borrowerLoans << "actBorrowerLoanClose" << true << true << keep;
        // Reminder e-mails are off by default, which hides and disables sending reminders.
        QTest::newRow("reminders off: hidden") << database() << "actLoanSendReminders" << false << false << keep;
        Input reminders = database();
        reminders.modes.reminderEmails = true;
        QTest::newRow("reminders on") << reminders << "actLoanSendReminders" << true << true << keep;
        QTest::newRow("reminders on, no overdue loan")
            << reminders << "actBorrowerSendReminder" << false << true << keep;
        // Rows already added keep their own copy of the Input, so these later changes affect only
        // the following rows.
        reminders.currentBorrowerOverdue = true;
        reminders.currentBorrowerLoans = 1;
        QTest::newRow("reminders on, overdue loan") << reminders << "actBorrowerSendReminder" << true << true << keep;
        QTest::newRow("current borrower's loans: close them")
            << reminders << "actBorrowerCloseLoans" << true << true << keep;
        QTest::newRow("current borrower without loans")
            << database() << "actBorrowerCloseLoans" << false << true << keep;
    }
}

void TestCommandState::commands()
{
    QFETCH(Input, input);
    QFETCH(QString, command);
    const TCommandState state(input);
    // The command name is passed as the failure message, so an unknown command fails by name
    // instead of comparing default values.
    QVERIFY2(state.commands().contains(command), qPrintable(command));
    QTEST(state.enabled(command), "enabled");
    QTEST(state.visible(command), "visible");
    QTEST(state.caption(command), "caption");
}

void TestCommandState::locksNeedTheActiveLock()
{
    TConfiguration config;
    config.LockBookDatabase = true;
    config.LockPrint = true;
    // Flags set in the configuration are ignored while LockActive is false.
    QVERIFY(!Locks::of(config).books);
    config.LockActive = true;
    const Locks locks = Locks::of(config);
    // Setting the master flag exposes exactly the configured flags and no others.
    QVERIFY(locks.books && locks.print && !locks.authors && !locks.loans);
}

void TestCommandState::tabsFollowTheModes()
{
    TCommandState::Modes modes;
    modes.loans = false;
    // Turning off loans mode hides only the loans tab; books, authors and search stay visible.
    QVERIFY(TCommandState::tabVisible(Tab::Books, modes));
    QVERIFY(TCommandState::tabVisible(Tab::Authors, modes));
    QVERIFY(!TCommandState::tabVisible(Tab::Loans, modes));
    QVERIFY(TCommandState::tabVisible(Tab::Search, modes));
}

void TestCommandState::ctrlLetters_data()
{
    QTest::addColumn<Tab>("tab");
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<Locks>("locks");
    QTest::addColumn<QString>("command");
    // Each Locks value is named after the flag it adds to the active lock, in positional order as
    // in commands_data.
    const Locks none;
    Locks books{true, true};
    Locks loans{true, false, false, true};
    Locks print{true, false, false, false, false, true};
    QTest::newRow("books A") << Tab::Books << QChar(u'A') << none << "actBookAdd";
    // Letters match regardless of case; 'a' and 'A' give the same command.
    QTest::newRow("books a") << Tab::Books << QChar(u'a') << none << "actBookAdd";
    QTest::newRow("books E") << Tab::Books << QChar(u'E') << none << "actBookDelete";
    QTest::newRow("books F") << Tab::Books << QChar(u'F') << none << "actBookLoanClose";
    QTest::newRow("books P") << Tab::Books << QChar(u'P') << none << "actBookLoan";
    // An empty string means no command, both for an unassigned letter and for one blocked by a
    // lock.
    QTest::newRow("books Z") << Tab::Books << QChar(u'Z') << none << "";
    QTest::newRow("books A, books locked") << Tab::Books << QChar(u'A') << books << "";
    // The books lock blocks Ctrl+A on the books tab but not on the authors tab.
    QTest::newRow("authors A, books locked") << Tab::Authors << QChar(u'A') << books << "actAuthorAdd";
    QTest::newRow("authors D") << Tab::Authors << QChar(u'D') << none << "";
    QTest::newRow("books P, loans locked") << Tab::Books << QChar(u'P') << loans << "";
    // With loans locked, updating a book (M) is still allowed while lending (P) returns nothing.
    QTest::newRow("books M, loans locked") << Tab::Books << QChar(u'M') << loans << "actBookUpdate";
    QTest::newRow("books I, print locked") << Tab::Books << QChar(u'I') << print << "";
    QTest::newRow("loans F") << Tab::Loans << QChar(u'F') << none << "actLoanClose";
    QTest::newRow("loans E, loans locked") << Tab::Loans << QChar(u'E') << loans << "";
    QTest::newRow("borrowers M") << Tab::Borrowers << QChar(u'M') << none << "actBorrowerUpdate";
    // The search tab assigns no add or delete letter, but P still lends.
    QTest::newRow("search A") << Tab::Search << QChar(u'A') << none << "";
    QTest::newRow("search E") << Tab::Search << QChar(u'E') << none << "";
    QTest::newRow("search D, books locked") << Tab::Search << QChar(u'D') << books << "";
    QTest::newRow("search P") << Tab::Search << QChar(u'P') << none << "actSearchLoan";
}

void TestCommandState::ctrlLetters()
{
    QFETCH(Tab, tab);
    QFETCH(QChar, letter);
    QFETCH(Locks, locks);
    QTEST(TCommandState::ctrlLetterCommand(tab, letter, locks), "command");
}

void TestCommandState::listKeys()
{
    // Lists without an insert or delete command return an empty string rather than a fallback.
    QCOMPARE(TCommandState::insertCommand(TGridKind::Loans), QStringLiteral("actLoanAdd"));
    QCOMPARE(TCommandState::deleteCommand(TGridKind::Borrowers), QStringLiteral("actBorrowerDelete"));
    QVERIFY(TCommandState::insertCommand(TGridKind::BooksSearch).isEmpty());
    QVERIFY(TCommandState::deleteCommand(TGridKind::AuthorBooks).isEmpty());
    // Space acts as a double-click on search results but not on a borrower's loans.
    QVERIFY(TCommandState::spaceIsDoubleClick(TGridKind::BooksSearch));
    QVERIFY(!TCommandState::spaceIsDoubleClick(TGridKind::BorrowerLoans));
}

void TestCommandState::doubleClick_data()
{
    QTest::addColumn<TGridKind>("list");
    QTest::addColumn<bool>("showDetails");
    QTest::addColumn<bool>("editionLivres");
    QTest::addColumn<Locks>("locks");
    QTest::addColumn<Click>("expected");
    const Locks none;
    const Locks books{true, true};
    const Locks loans{true, false, false, true};
    // These rows trace the outcomes. A book with details shown opens the editor, but with details
    // hidden it gives View even while editing. An author's book or a search result selects the
    // book in the books list unless editing. The books lock turns editing back into View or
    // selection. Loans ignore the books lock and react only to the loans lock.
    QTest::newRow("book") << TGridKind::Books << true << false << none << Click::Editor;
    QTest::newRow("book, details hidden") << TGridKind::Books << false << true << none << Click::View;
    QTest::newRow("book, locked") << TGridKind::Books << true << true << books << Click::View;
    QTest::newRow("loan, books locked") << TGridKind::Loans << true << false << books << Click::Editor;
    QTest::newRow("loan, loans locked") << TGridKind::Loans << true << false << loans << Click::View;
    QTest::newRow("author's book") << TGridKind::AuthorBooks << true << false << none << Click::SelectInBooks;
    QTest::newRow("author's book, editing") << TGridKind::AuthorBooks << true << true << none << Click::Editor;
    QTest::newRow("author's book, editing, locked")
        << TGridKind::AuthorBooks << true << true << books << Click::SelectInBooks;
    QTest::newRow("borrower's loan") << TGridKind::BorrowerLoans << true << false << none << Click::SelectInLoans;
    QTest::newRow("borrower's loan, editing") << TGridKind::BorrowerLoans << false << true << none << Click::Editor;
    QTest::newRow("result") << TGridKind::BooksSearch << true << false << none << Click::SelectInBooks;
    QTest::newRow("result, details hidden") << TGridKind::BooksSearch << false << false << none << Click::View;
    QTest::newRow("result, editing") << TGridKind::BooksSearch << false << true << none << Click::Editor;
}

void TestCommandState::doubleClick()
{
    QFETCH(TGridKind, list);
    QFETCH(bool, showDetails);
    QFETCH(bool, editionLivres);
    QFETCH(Locks, locks);
    QTEST(TCommandState::doubleClick(list, showDetails, editionLivres, locks), "expected");
}

QTEST_MAIN(TestCommandState)
#include "tst_commandstate.moc"

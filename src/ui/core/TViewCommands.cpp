/*
 * Opens read-only views of authors, borrowers, books and loans for the main window. Each view is a
 * dialog that its accessor creates on first use and then reuses, and each is parented to the main
 * window. The Show methods ignore null records and blank names. Otherwise they load the record
 * with the surface picked from the current tab and then run the dialog. showCurrent and
 * showBookLoan take the current row of a main-window grid, replace a copy with its Original, and
 * route it to the matching Show method.
 */
#include "TViewCommands.h"

#include "TMain.h"
#include "data/TAuthor.h"
#include "data/TBook.h"
#include "data/TBorrower.h"
#include "data/TCollections.h"
#include "data/TLoan.h"
#include "library/TLibrary.h"
#include "ui/editing/TViewAuthorForm.h"
#include "ui/editing/TViewBookForm.h"
#include "ui/loans/TViewBorrowerForm.h"
#include "ui/loans/TViewLoanForm.h"

// The QObject parent is the main window, so this object is destroyed with it. The main window and
// library are held by reference and must outlive it.
TViewCommands::TViewCommands(TMain &main, TLibrary &library)
    : QObject(&main)
    , m_main(main)
    , m_library(library)
{
}

TViewCommands::~TViewCommands() = default;

TViewAuthorForm &TViewCommands::authorView()
{
    // The dialog is created on the first call only. Later calls return the same dialog, so each
    // load replaces what the previous view showed.
    if (!m_author)
        m_author = new TViewAuthorForm(m_library.configuration(), &m_main);
    return *m_author;
}

TViewBorrowerForm &TViewCommands::borrowerView()
{
    if (!m_borrower)
        m_borrower = new TViewBorrowerForm(m_library.configuration(), &m_main);
    return *m_borrower;
}

TViewBookForm &TViewCommands::bookView()
{
    if (!m_book)
        m_book = new TViewBookForm(m_library.configuration(), &m_main);
    return *m_book;
}

TViewLoanForm &TViewCommands::loanView()
{
    if (!m_loan)
        m_loan = new TViewLoanForm(m_library.configuration(), &m_main);
    return *m_loan;
}

TGradientBackground::Surface TViewCommands::surface() const
{
    using S = TGradientBackground::Surface;
    // The Books tab breaks out to the BookDialog return below. That return also covers any tab
    // value not listed.
    switch (m_main.currentTab()) {
    case TCommandState::Tab::Authors:
        return S::AuthorDialog;
    case TCommandState::Tab::Loans:
        return S::LoanDialog;
    case TCommandState::Tab::Borrowers:
        return S::BorrowerDialog;
    case TCommandState::Tab::Search:
        return S::SearchDialog;
    case TCommandState::Tab::Books:
        break;
    }
    return S::BookDialog;
}

void TViewCommands::ShowAuthor(const TAuthor *author)
{
    if (!author)
        return;
    TViewAuthorForm &view = authorView();
    view.load(*author, surface());
    view.run();
}

void TViewCommands::ShowAuthor(const QString &name)
{
    if (name.trimmed().isEmpty())
        return;
    const TAuthorCollection &authors = m_library.collections().authors();
    // The lookup with false runs first, and the one with true runs only when the first finds
    // nothing, so a match from the first call is never overridden. A null result from both is
    // passed on, and ShowAuthor ignores it.
    const TAuthor *author = authors.FindByFormattedName(name, false);
    if (!author)
        author = authors.FindByFormattedName(name, true);
    ShowAuthor(author);
}

void TViewCommands::ShowBorrower(const TBorrower *borrower)
{
    if (!borrower)
        return;
    TViewBorrowerForm &view = borrowerView();
    view.load(*borrower, surface());
    view.run();
}

void TViewCommands::ShowBorrower(const QString &name)
{
    if (name.trimmed().isEmpty())
        return;
    const TBorrowerCollection &borrowers = m_library.collections().borrowers();
    // The case-sensitive full-name lookup runs first, then the case-ignoring one. A miss in both
    // leaves borrower null, and ShowBorrower then does nothing.
    const TBorrower *borrower = borrowers.FindByFullName(name);
    if (!borrower)
        borrower = borrowers.FindByFullNameIgnoringCase(name);
    ShowBorrower(borrower);
}

void TViewCommands::ShowBook(const TBook *book)
{
    if (!book)
        return;
    TViewBookForm &view = bookView();
    view.load(*book, surface());
    view.run();
}

void TViewCommands::ShowLoan(const TLoan *loan)
{
    if (!loan)
        return;
    TViewLoanForm &view = loanView();
    view.load(*loan, surface());
    view.run();
}

const TGridRow *TViewCommands::currentRecord(TGridKind kind) const
{
    // Without the lists there is no grid to ask, so callers get null and show nothing.
    if (!m_main.hasLists())
        return nullptr;
    const TGrid &grid = m_main.grid(kind);
    return grid.RecordAt(grid.SelectionModel().CurrentRow());
}

void TViewCommands::showCurrent(TGridKind kind)
{
    const TGridRow *record = currentRecord(kind);
    if (!record)
        return;
    switch (kind) {
    case TGridKind::Books:
    case TGridKind::AuthorBooks:
    case TGridKind::BooksSearch: {
        // Book grid kinds hold TBook rows. A row with Original set is a copy, and the view opens
        // the record behind it instead.
        const auto *book = static_cast<const TBook *>(record);
        ShowBook(book->Original ? book->Original : book);
        break;
    }
    case TGridKind::Loans:
    case TGridKind::BorrowerLoans: {
        const auto *loan = static_cast<const TLoan *>(record);
        ShowLoan(loan->Original ? loan->Original : loan);
        break;
    }
    case TGridKind::Authors:
        ShowAuthor(static_cast<const TAuthor *>(record));
        break;
    case TGridKind::Borrowers:
        ShowBorrower(static_cast<const TBorrower *>(record));
        break;
    }
}

void TViewCommands::showBookLoan(TGridKind kind)
{
    // Only the three book grids hold TBook rows; any other kind returns before the cast.
    if (kind != TGridKind::Books && kind != TGridKind::AuthorBooks && kind != TGridKind::BooksSearch)
        return;
    const auto *book = static_cast<const TBook *>(currentRecord(kind));
    if (book && book->Original)
        book = book->Original;
    // If currentLoan returns null, ShowLoan returns without opening a view.
    if (book)
        ShowLoan(book->currentLoan());
}

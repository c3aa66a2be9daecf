#pragma once

#include "ui/widgets/TGradientBackground.h"
#include "grid/TGridColumnSets.h"

#include <QObject>

class TAuthor;
class TBook;
class TBorrower;
class TGridRow;
class TLibrary;
class TLoan;
class TMain;
class TViewAuthorForm;
class TViewBookForm;
class TViewBorrowerForm;
class TViewLoanForm;

// The read-only views of the main window: an author, a borrower, a book or a
// loan shown over the gradient of the tab in front, when editing is not
// wanted (details hidden, or the records locked) or from a detail panel.
class TViewCommands : public QObject
{
    Q_OBJECT
public:
    TViewCommands(TMain &main, TLibrary &library);
    ~TViewCommands() override;

    // Each opens its view on the record given, or on the record of that name
    // (authors: as the lists show it, nickname alone or with the name in
    // parentheses; borrowers: last and first name), ignoring case when no
    // name matches exactly. Nothing happens when there is none.
    void ShowAuthor(const TAuthor *author);
    void ShowAuthor(const QString &name);
    void ShowBorrower(const TBorrower *borrower);
    void ShowBorrower(const QString &name);
    void ShowBook(const TBook *book);
    void ShowLoan(const TLoan *loan);

    // The view of a list's current record (the real record behind the copies
    // of the second lists and the search results).
    void showCurrent(TGridKind kind);
    // The view of the open loan of a book list's current book.
    void showBookLoan(TGridKind kind);

    // The dialogs, each made on its first use and reused.
    TViewAuthorForm &authorView();
    TViewBorrowerForm &borrowerView();
    TViewBookForm &bookView();
    TViewLoanForm &loanView();

private:
    // The dialogs take the colours of the tab in front.
    TGradientBackground::Surface surface() const;
    const TGridRow *currentRecord(TGridKind kind) const;

    TMain &m_main;
    TLibrary &m_library;
    TViewAuthorForm *m_author = nullptr;
    TViewBorrowerForm *m_borrower = nullptr;
    TViewBookForm *m_book = nullptr;
    TViewLoanForm *m_loan = nullptr;
};

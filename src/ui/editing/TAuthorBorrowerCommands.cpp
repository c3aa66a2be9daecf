/*
 * Runs the add and modify commands for authors and borrowers in a command window. connectCommands
 * marks four actions available and wires each to its handler. Each handler builds an editor over
 * the library collections, runs the matching edit form, and passes the records the form changed,
 * plus the editor's changed records, to showChanged. showChanged puts them and the reached books
 * and loans in place in their grids. It then selects the edited records, brings their tab and list
 * to the front, and refreshes the window's details, commands and state.
 */
#include "TAuthorBorrowerCommands.h"

#include "TEditAuthorForm.h"
#include "TEditBorrowerForm.h"
#include "data/TCollections.h"
#include "search/TSearchCollection.h"
#include "library/TLibrary.h"
#include "grid/TGrid.h"
#include "ui/widgets/TCommandWindow.h"
#include "ui/widgets/TMainActions.h"

#include <QAction>
#include <QSet>

// The object is parented to the window's dialog parent, so Qt destroys it with that widget. The
// window and library references must outlive it.
TAuthorBorrowerCommands::TAuthorBorrowerCommands(TCommandWindow &window, TLibrary &library)
    : QObject(window.dialogParent())
    , m_window(window)
    , m_library(library)
{}

void TAuthorBorrowerCommands::connectCommands()
{
    // A table of action names and handlers lets one loop make all four connections.
    const struct
    {
        const char16_t *name;
        std::function<void()> run;
    } commands[] = {
        {u"actAuthorAdd", [this] { addAuthor(); }},
        {u"actAuthorUpdate", [this] { editAuthors(); }},
        {u"actBorrowerAdd", [this] { addBorrower(); }},
        {u"actBorrowerUpdate", [this] { editBorrowers(); }},
    };
    for (const auto &c : commands) {
        const QString name = QString::fromUtf16(c.name);
        m_window.actions().setAvailable(name);
        // Each call adds a new connection, so connectCommands is meant to run once; a second call
        // would make each command run twice.
        connect(m_window.actions().action(name), &QAction::triggered, this, c.run);
    }
}

QList<TGridRow *> TAuthorBorrowerCommands::selection(TGridKind list) const
{
    QList<TGridRow *> records;
    QSet<const TGridRow *> seen;
    // Null rows and repeated rows are skipped. Each record keeps the position of its first
    // occurrence.
    for (TGridRow *row : m_window.grid(list).SelectionModel().SelectedRecords()) {
        if (row && !seen.contains(row)) {
            seen.insert(row);
            records << row;
        }
    }
    return records;
}

void TAuthorBorrowerCommands::addAuthor()
{
    TAuthorEditor editor(m_library.collections());
    editor.openAdd();
    TEditAuthorForm form(editor, m_window.dialogParent());
    form.load();
    form.run();
    const QList<TAuthor *> &added = form.changedAuthors();
    // If changedAuthors is empty, showChanged returns without touching the lists.
    showChanged(TGridKind::Authors, QList<TGridRow *>(added.begin(), added.end()), editor.changedRecords());
}

void TAuthorBorrowerCommands::editAuthors()
{
    QList<TAuthor *> authors;
    for (TGridRow *row : selection(TGridKind::Authors))
        authors << static_cast<TAuthor *>(row);
    // With no author selected, no editor is opened.
    if (authors.isEmpty())
        return;
    TAuthorEditor editor(m_library.collections());
    editor.openModify(authors);
    TEditAuthorForm form(editor, m_window.dialogParent());
    form.load();
    form.run();
    const QList<TAuthor *> &changed = form.changedAuthors();
    showChanged(TGridKind::Authors, QList<TGridRow *>(changed.begin(), changed.end()), editor.changedRecords());
}

void TAuthorBorrowerCommands::addBorrower()
{
    // The shared borrower file may be held by another program.
    if (!m_library.collections().borrowers().CanChange())
        return;
    TBorrowerEditor editor(m_library.collections());
    editor.openAdd();
    TEditBorrowerForm form(editor, m_window.dialogParent());
    form.load();
    form.run();
    const QList<TBorrower *> &added = form.changedBorrowers();
    showChanged(TGridKind::Borrowers, QList<TGridRow *>(added.begin(), added.end()), editor.changedRecords());
}

void TAuthorBorrowerCommands::editBorrowers()
{
    QList<TBorrower *> borrowers;
    for (TGridRow *row : selection(TGridKind::Borrowers))
        borrowers << static_cast<TBorrower *>(row);
    // The selection is checked before the borrower file. If either check fails, the command ends
    // without a message.
    if (borrowers.isEmpty() || !m_library.collections().borrowers().CanChange())
        return;
    TBorrowerEditor editor(m_library.collections());
    editor.openModify(borrowers);
    TEditBorrowerForm form(editor, m_window.dialogParent());
    form.load();
    form.run();
    const QList<TBorrower *> &changed = form.changedBorrowers();
    showChanged(TGridKind::Borrowers, QList<TGridRow *>(changed.begin(), changed.end()), editor.changedRecords());
}

void TAuthorBorrowerCommands::placeChanged(TGridKind list, const QList<TGridRow *> &records,
                                           const TChangedRecords &reached)
{
    // Nothing is destroyed: the lists keep their records and their selection,
    // and only the rows whose values changed move to their new places.
    m_window.grid(list).PlaceRecords(TGridRowList(records.begin(), records.end()));
    QList<TGridKind> followed;
    if (!reached.books.isEmpty()) {
        m_window.grid(TGridKind::Books).PlaceRecords(TGridRowList(reached.books.begin(), reached.books.end()));
        followed << TGridKind::Books;
        // Refresh returns the search-result books tied to the reached books. Only those are placed
        // in the search grid, which is followed only if there are any.
        const QList<TBook *> results = m_window.searchResults().Refresh(reached.books);
        if (!results.isEmpty()) {
            m_window.grid(TGridKind::BooksSearch).PlaceRecords(TGridRowList(results.begin(), results.end()));
            followed << TGridKind::BooksSearch;
        }
    }
    if (!reached.loans.isEmpty()) {
        m_window.grid(TGridKind::Loans).PlaceRecords(TGridRowList(reached.loans.begin(), reached.loans.end()));
        // The current borrower's loans are copies: they are taken again.
        followed << TGridKind::Loans << TGridKind::Borrowers;
    }
    // The details, the second lists and the commands of the other lists
    // that changed follow (those of `list` once its selection is set).
    followed.removeAll(list);
    // For example, an author edit that reached books and loans refreshes Books, BooksSearch (if
    // any result came back), Loans and Borrowers.
    for (TGridKind kind : std::as_const(followed)) {
        m_window.currentRecordChanged(kind);
        m_window.readSelection(kind);
    }
}

void TAuthorBorrowerCommands::showChanged(TGridKind list, const QList<TGridRow *> &records,
                                          const TChangedRecords &reached)
{
    // An empty list means nothing was added or changed, so the tab, selection and lists stay as
    // they were.
    if (records.isEmpty())
        return;
    placeChanged(list, records, reached);
    // Any list other than Authors brings the Borrowers tab to the front.
    m_window.showTab(list == TGridKind::Authors ? TCommandState::Tab::Authors : TCommandState::Tab::Borrowers);
    // The selection is set before currentRecordChanged and readSelection so that both read the
    // edited records.
    m_window.selectRecords(list, QList<const TGridRow *>(records.begin(), records.end()));
    m_window.showList(list, true);
    m_window.currentRecordChanged(list);
    m_window.readSelection(list);
    m_window.refreshCommands();
    m_window.refreshState();
}

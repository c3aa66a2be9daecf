/*
 * Connects the book editor's commands to the main window's actions and refreshes the window's
 * lists after each run of the editing dialog. Each command builds a TBookEditor over the library's
 * collections and opens it to add, modify or duplicate. It then runs a TEditBookForm over that
 * editor and hands the books the form reports to showChanged. The duplicate index is created on
 * first use and shared by the add and single-book duplicate openings. Nothing is refreshed when
 * the editor reports that the database was closed during the dialog.
 */
#include "TBookCommands.h"

#include "TEditBookForm.h"
#include "data/TBook.h"
#include "editing/TBookEditor.h"
#include "editing/TDuplicateFinder.h"
#include "grid/TGrid.h"
#include "library/TLibrary.h"
#include "search/TSearchCollection.h"
#include "ui/widgets/TCommandWindow.h"
#include "ui/widgets/TMainActions.h"

#include <QAction>

// Parented to the window's dialog parent, so Qt deletes this object together with that widget.
TBookCommands::TBookCommands(TCommandWindow &window, TLibrary &library)
    : QObject(window.dialogParent())
    , m_window(window)
    , m_library(library)
{
}

TBookCommands::~TBookCommands() = default;

// Created lazily over the books as they are at the first call; later openings reuse it, and
// TEditBookForm::prepareDuplicates decides whether it is built in steps or only updated.
TDuplicateFinder &TBookCommands::duplicates()
{
    if (!m_duplicates)
        m_duplicates = std::make_unique<TDuplicateFinder>(m_library.collections().books());
    return *m_duplicates;
}

void TBookCommands::connectCommands()
{
    // One row per action: the action's object name and the handler it triggers. Each name must
    // match an action that m_window.actions() knows, since it is looked up by that name.
    const struct
    {
        const char16_t *name;
        std::function<void()> run;
    } commands[] = {
        {u"actBookAdd", [this] { addBook(); }},
        {u"actBookUpdate", [this] { editBooks(TGridKind::Books); }},
        {u"actAuthorBookUpdate", [this] { editBooks(TGridKind::AuthorBooks); }},
        {u"actSearchUpdate", [this] { editBooks(TGridKind::BooksSearch); }},
        {u"actBookDuplicate", [this] { duplicateBooks(TGridKind::Books); }},
        {u"actAuthorBookDuplicate", [this] { duplicateBooks(TGridKind::AuthorBooks); }},
        {u"actSearchDuplicate", [this] { duplicateBooks(TGridKind::BooksSearch); }},
    };
    // Each action is made available before it is connected, so every command in the table becomes
    // usable once this runs.
    for (const auto &c : commands) {
        const QString name = QString::fromUtf16(c.name);
        m_window.actions().setAvailable(name);
        connect(m_window.actions().action(name), &QAction::triggered, this, c.run);
    }
}

// Any grid kind other than the two named ones, the books list included, falls back to the books
// list's code.
int TBookCommands::sourceOf(TGridKind list)
{
    switch (list) {
    case TGridKind::AuthorBooks:
        return TBookEditor::AuthorBooksList;
    case TGridKind::BooksSearch:
        return TBookEditor::SearchList;
    default:
        return TBookEditor::BooksList;
    }
}

// Needs no selection. The books the form stored serve both as the changed books and as the ones to
// select in the books list. If nothing was stored, the list is empty and showChanged returns at
// its first check.
void TBookCommands::addBook()
{
    TBookEditor editor(m_library.collections());
    editor.priceCodes = &m_library.priceCodes();
    editor.openAdd();
    TEditBookForm form(editor, m_window.dialogParent());
    form.setDuplicateFinder(&duplicates());
    form.load();
    form.run();
    // Books stored before the database was closed are gone with it.
    if (editor.databaseClosed())
        return;
    showChanged(form.changedBooks(), form.changedBooks(), TGridKind::Books);
}

void TBookCommands::editBooks(TGridKind list)
{
    const QList<TBook *> books = m_window.selectedBooks(list);
    if (books.isEmpty())
        return;
    TBookEditor editor(m_library.collections());
    editor.priceCodes = &m_library.priceCodes();
    // Only a single book is given its grid, for browsing from the dialog; a multi-edit passes
    // null.
    editor.openModify(books, sourceOf(list), books.size() == 1 ? &m_window.grid(list) : nullptr);
    TEditBookForm form(editor, m_window.dialogParent());
    form.load();
    form.run();
    // Cancel without any store, or Previous/Next that stored nothing, leaves the lists untouched.
    if (form.changedBooks().isEmpty() || editor.databaseClosed())
        return;
    // Every book of a multi-edit stays selected; after Previous/Next, the
    // last one shown.
    showChanged(form.changedBooks(), books.size() > 1 ? books : QList<TBook *>{form.changedBooks().last()}, list);
}

void TBookCommands::duplicateBooks(TGridKind list)
{
    const QList<TBook *> books = m_window.selectedBooks(list);
    if (books.isEmpty())
        return;
    QList<TBook *> copies;
    // A single book goes through the dialog in duplicate mode, with the shared duplicate index;
    // several books are copied at once by TBookEditor::duplicateBooks, with no dialog.
    if (books.size() == 1) {
        TBookEditor editor(m_library.collections());
    editor.priceCodes = &m_library.priceCodes();
        editor.openDuplicate(*books.first(), sourceOf(list));
        TEditBookForm form(editor, m_window.dialogParent());
        form.setDuplicateFinder(&duplicates());
        form.load();
        form.run();
        if (editor.databaseClosed())
            return;
        copies = form.changedBooks();
        showChanged(copies, copies, TGridKind::Books);
        return;
    }
    copies = TBookEditor::duplicateBooks(m_library.collections(), books);
    if (copies.isEmpty())
        return;
    // From the books list the originals stay selected; from another list the
    // books tab shows the new books.
    showChanged(copies, list == TGridKind::Books ? books : copies, TGridKind::Books);
}

// The order matters. The lists are filled and placed first. Then every list's current record and
// selection are read again and the commands refreshed. Only then are `books` selected in `list`.
// Either list being empty stops everything.
void TBookCommands::showChanged(const QList<TBook *> &changed, const QList<TBook *> &books, TGridKind list)
{
    if (changed.isEmpty() || books.isEmpty())
        return;
    // The books list and the search results put the changed books (their
    // copies) in place without sorting all again; the other lists (small, or
    // touched through the books' authors and loans) are filled again.
    for (int k = 0; k < int(TGridKind::BooksSearch); ++k) {
        // Walks the kinds numbered below BooksSearch; only Books is skipped here, because its
        // changed rows are placed below.
        if (TGridKind(k) != TGridKind::Books)
            m_window.fillRows(TGridKind(k));
    }
    m_window.grid(TGridKind::Books).PlaceRecords(TGridRowList(changed.begin(), changed.end()));
    // Refresh returns the books to place in the search grid; an empty result leaves that grid as
    // it is.
    const QList<TBook *> results = m_window.searchResults().Refresh(changed);
    if (!results.isEmpty())
        m_window.grid(TGridKind::BooksSearch).PlaceRecords(TGridRowList(results.begin(), results.end()));
    // Runs up to and including BooksSearch, so the search grid is read again too.
    for (int k = 0; k <= int(TGridKind::BooksSearch); ++k) {
        m_window.currentRecordChanged(TGridKind(k));
        m_window.readSelection(TGridKind(k));
    }
    m_window.refreshCommands();
    if (list == TGridKind::Books)
        m_window.showTab(TCommandState::Tab::Books);
    // The last book named (the one just stored) is the current one.
    if (!m_window.selectRecords(list, QList<const TGridRow *>(books.begin(), books.end())))
        return;
    // Reached only when the selection took; otherwise the list is neither shown nor scrolled, and
    // the state is not refreshed.
    m_window.showList(list, true);
    m_window.currentRecordChanged(list);
    m_window.refreshState();
}

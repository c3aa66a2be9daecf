/*
 * Runs the advanced book search for the main window. connectCommands binds the two actions;
 * searchBooks asks, through TSearchExistsForm, how to combine with results that already exist, and
 * runSearch resets and fills the search dialog, shows it, and passes its criteria to the window's
 * TSearchCollection. The dialog and saved searches are built on first use and reused. Every path
 * that changes or drops the results ends in showResults, which refreshes the search grid, commands
 * and status bar in a fixed order.
 */
#include "TSearchCommands.h"

#include "TSearchExistsForm.h"
#include "TSearchForm.h"
#include "core/TConfiguration.h"
#include "data/TChoiceLists.h"
#include "data/TCollections.h"
#include "editing/TKeywordText.h"
#include "library/TLibrary.h"
#include "search/TSavedSearches.h"
#include "search/TSearchCollection.h"
#include "ui/widgets/TCommandWindow.h"
#include "ui/widgets/TMainActions.h"

#include <QAction>
#include <QLocale>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

// Parented to the window's dialog parent, so Qt deletes this object together with it.
TSearchCommands::TSearchCommands(TCommandWindow &window, TLibrary &library)
    : QObject(window.dialogParent())
    , m_window(window)
    , m_library(library)
{
}

// Defined here, where TSavedSearches is a complete type, so the unique_ptr can destroy it.
TSearchCommands::~TSearchCommands() = default;

void TSearchCommands::connectCommands()
{
    // The actions are marked available before they are connected.
    for (const char16_t *name : {u"actSearchSearchBook", u"actSearchDeleteAll"})
        m_window.actions().setAvailable(QString::fromUtf16(name));
    connect(m_window.actions().action(u"actSearchSearchBook"_s), &QAction::triggered, this, &TSearchCommands::searchBooks);
    connect(m_window.actions().action(u"actSearchDeleteAll"_s), &QAction::triggered, this, &TSearchCommands::clearResults);
}

TSearchForm &TSearchCommands::form()
{
    // The dialog and the saved-search store are created together, only once. The dialog belongs to
    // the dialog parent through Qt, while the store is owned here.
    if (!m_form) {
        m_form = new TSearchForm(m_library.configuration(), m_library.interaction(), m_window.dialogParent());
        m_saved = std::make_unique<TSavedSearches>(TSavedSearches::defaultPath(m_library.configuration()));
        // Loaded once; after that the dialog changes the store through Put, Remove and Save.
        m_saved->Load();
        m_form->setSavedSearches(m_saved.get());
    }
    return *m_form;
}

TSearchExistsForm &TSearchCommands::existsForm()
{
    if (!m_existsForm)
        m_existsForm = new TSearchExistsForm(m_window.dialogParent());
    return *m_existsForm;
}

void TSearchCommands::fillChoices()
{
    TCollections &c = m_library.collections();
    TSearchForm &f = form();
    using F = TSearchField;
    // The drop-downs filled from the books' values, in one pass over the books.
    const std::pair<F, BookColumn> fromBooks[] = {
        {F::Format, BookColumn::Format},         {F::Collection, BookColumn::Collection},
        {F::Category, BookColumn::Category},     {F::Size, BookColumn::Size},
        {F::Publisher, BookColumn::Publisher},   {F::PublishedPlace, BookColumn::PublishedPlace},
        {F::Cycle, BookColumn::Cycle},           {F::Location, BookColumn::Location},
        {F::Currency, BookColumn::Currency},     {F::QuoteCurrency, BookColumn::QuoteCurrency},
        {F::ReservationName, BookColumn::ReservationName}};
    // Columns are pushed in table order, so lists[i] belongs to fromBooks[i].first in the loop
    // below.
    std::vector<BookColumn> columns;
    for (const auto &[field, column] : fromBooks)
        columns.push_back(column);
    const std::vector<QStringList> lists = bookChoices(c.books(), columns);
    for (size_t i = 0; i < lists.size(); ++i)
        f.setChoices(fromBooks[i].first, lists[i]);
    // Authors, nationality, period, borrower and city come from other collections or columns, so
    // they are filled one by one.
    f.setChoices(F::Author, bookChoices(c.books(), BookColumn::AuthorsText));
    f.setChoices(F::Nationality, authorChoices(c.authors(), AuthorColumn::Nationality));
    f.setChoices(F::Period, authorChoices(c.authors(), AuthorColumn::Period));
    f.setChoices(F::LoanBorrower, borrowerNames(c.loans(), c.borrowers()));
    f.setChoices(F::City, borrowerChoices(c.loans(), c.borrowers(), BorrowerColumn::City));
    f.setKeywordsInUse(keywordsInUse(c.books()));
}

void TSearchCommands::searchBooks()
{
    TCollections &c = m_library.collections();
    // With no books there is nothing to search and no dialog is shown.
    if (c.books().isEmpty())
        return;
    bool refine = false;
    if (!m_window.searchResults().isEmpty()) {
        TSearchExistsForm::Choice choice = TSearchExistsForm::NewSearch;
        // Cancelling the question leaves the results as they are.
        if (!existsForm().ask(choice))
            return;
        // NewSearch empties the results first. Complete keeps them without setting refine. Refine
        // keeps them and searches over them.
        if (choice == TSearchExistsForm::NewSearch)
            clearResults();
        refine = choice == TSearchExistsForm::Refine;
    }
    runSearch(refine);
}

void TSearchCommands::runSearch(bool refine)
{
    TCollections &c = m_library.collections();
    const TConfiguration &config = m_library.configuration();
    TSearchForm &f = form();
    // The used ratings are read from the books only when RatingType is 2; for other rating types
    // Reset gets an empty list.
    f.Reset(config.RatingType == 2 ? bookChoices(c.books(), BookColumn::Rating) : QStringList());
    // Choices are filled after Reset; setChoices keeps each box's text, so the blank criteria
    // Reset just set stay in place.
    fillChoices();
    if (!f.run()) {
        // Even on Cancel the grid and commands are refreshed, because NewSearch may already have
        // cleared the results, but the tab is not brought forward.
        showResults(false);
        return;
    }
    TSearchCriteria criteria = f.criteria();
    // Date criteria are checked before the search, using the user interaction for any messages.
    criteria.CheckDates(config, m_library.interaction());
    TSearchCollection::Context context;
    context.books = &c.books();
    context.authors = &c.authors();
    context.config = &config;
    context.ui = &m_library.interaction();
    const QString point = QLocale().decimalPoint();
    // A locale whose decimal point is not a single character falls back to a comma.
    context.decimalSeparator = point.size() == 1 ? point.front() : u',';
    m_window.searchResults().Search(criteria, refine, context);
    showResults(true);
}

void TSearchCommands::clearResults()
{
    // Read before Clear, so refreshState runs only when results were really removed.
    const bool had = !m_window.searchResults().isEmpty();
    m_window.searchResults().Clear();
    showResults(false);
    if (had)
        m_window.refreshState();
}

void TSearchCommands::showResults(bool bringToFront)
{
    // The grid is refilled first; the current record, the selection, the commands and the status
    // bar are then updated from the new rows.
    m_window.fillRows(TGridKind::BooksSearch);
    m_window.currentRecordChanged(TGridKind::BooksSearch);
    m_window.readSelection(TGridKind::BooksSearch);
    m_window.refreshCommands();
    if (bringToFront)
        m_window.showTab(TCommandState::Tab::Search);
    m_window.updateStatusBar();
}

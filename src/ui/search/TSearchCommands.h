#pragma once

#include <QObject>

#include <memory>

class TCommandWindow;
class TLibrary;
class TSavedSearches;
class TSearchExistsForm;
class TSearchForm;

// The advanced search in the main window: "Rechercher un livre..." (F8) asks
// how to combine with the results already there, shows the search dialog and
// searches; "Effacer tout" empties the results. The results themselves
// (TSearchCollection) belong to the window, which shows them in the
// "Recherche" tab.
class TSearchCommands : public QObject
{
    Q_OBJECT
public:
    TSearchCommands(TCommandWindow &window, TLibrary &library);
    ~TSearchCommands() override;

    void connectCommands();

    // SearchBooks: nothing while there is no book.
    void searchBooks();
    // RunSearch: the dialog reset and shown; on OK the date criteria checked
    // and the search run (refining: over the results).
    void runSearch(bool refine);
    // ClearResults.
    void clearResults();

    // Made on first use, kept for the run.
    TSearchForm &form();
    TSearchExistsForm &existsForm();

private:
    // The drop-downs of the dialog take the values in use.
    void fillChoices();
    // The results' list, counter and commands after a change.
    void showResults(bool bringToFront);

    TCommandWindow &m_window;
    TLibrary &m_library;
    TSearchForm *m_form = nullptr;
    TSearchExistsForm *m_existsForm = nullptr;
    std::unique_ptr<TSavedSearches> m_saved;
};

#pragma once

#include "grid/TGridColumnSets.h"

#include <QList>
#include <QObject>

#include <memory>

class TBook;
class TCommandWindow;
class TDuplicateFinder;
class TLibrary;

// The commands that open the book editor: add a book, modify the selected
// books of a list and duplicate them, from the books list, the books of the
// current author and the search results.
class TBookCommands : public QObject
{
    Q_OBJECT
public:
    TBookCommands(TCommandWindow &window, TLibrary &library);
    ~TBookCommands() override;

    // Connects actBookAdd and the Update and Duplicate commands of the three book lists.
    void connectCommands();

    void addBook();
    void editBooks(TGridKind list);
    void duplicateBooks(TGridKind list);

    // The view code of a book list (0 books, 4 books of the author, 9 search results).
    static int sourceOf(TGridKind list);

private:
    // After books were created or changed (`changed`): the lists refreshed,
    // `books` selected in `list` (the books list brought to the front) and
    // the current one scrolled into view.
    void showChanged(const QList<TBook *> &changed, const QList<TBook *> &books, TGridKind list);

    // The duplicate index of the add and duplicate openings, made at the
    // first and kept up to date from one to the next.
    TDuplicateFinder &duplicates();

    TCommandWindow &m_window;
    TLibrary &m_library;
    std::unique_ptr<TDuplicateFinder> m_duplicates;
};

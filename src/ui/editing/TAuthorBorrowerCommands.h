#pragma once

#include "data/TChangedRecords.h"
#include "grid/TGridColumnSets.h"

#include <QList>
#include <QObject>

class TCommandWindow;
class TGridRow;
class TLibrary;

// The commands that open the author and borrower editors from their lists:
// add, and modify the selected records (a group header standing for its
// visible records). After OK the edited records, and the books and loans
// that took their new names, are put in place in their lists (nothing else
// is sorted again), the edited records selected.
class TAuthorBorrowerCommands : public QObject
{
    Q_OBJECT
public:
    TAuthorBorrowerCommands(TCommandWindow &window, TLibrary &library);

    // Connects actAuthorAdd, actAuthorUpdate, actBorrowerAdd and actBorrowerUpdate.
    void connectCommands();

    void addAuthor();
    void editAuthors();
    void addBorrower();
    void editBorrowers();

private:
    // The records of the list's selection, each once, in list order.
    QList<TGridRow *> selection(TGridKind list) const;
    // After records were created or changed: they and the books and loans the
    // edit reached put in place, `records` selected in `list` (the last one
    // current) and the list brought to the front.
    void showChanged(TGridKind list, const QList<TGridRow *> &records, const TChangedRecords &reached);
    // Puts the records in place in `list` and the reached books and loans
    // in theirs (the search results' copies of the books too); the lists
    // showing them follow.
    void placeChanged(TGridKind list, const QList<TGridRow *> &records, const TChangedRecords &reached);

    TCommandWindow &m_window;
    TLibrary &m_library;
};

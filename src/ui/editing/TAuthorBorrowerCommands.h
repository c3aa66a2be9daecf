#pragma once

#include "data/TChangedRecords.h"
#include "grid/TGridColumnSets.h"

#include <QList>
#include <QObject>

#include <functional>

class TGridRow;
class TLibrary;
class TMain;
class TMainActions;

// The commands that open the author and borrower editors from their lists:
// add, and modify the selected records (a group header standing for its
// visible records). After OK the edited records, and the books and loans
// that took their new names, are put in place in their lists (nothing else
// is sorted again), the edited records selected.
class TAuthorBorrowerCommands : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        // Runs a change with the lists let go of their records; refresh()
        // called inside it has the lists rebuilt, their selection kept.
        std::function<void(const std::function<void()> &)> change;
        std::function<void()> refresh;
    };
    TAuthorBorrowerCommands(TMain &main, TLibrary &library, TMainActions &actions, Hooks hooks);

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

    TMain &m_main;
    TLibrary &m_library;
    TMainActions &m_actions;
    Hooks m_hooks;
};

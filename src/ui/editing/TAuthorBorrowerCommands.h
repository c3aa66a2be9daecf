#pragma once

#include "grid/TGridColumnSets.h"

#include <QList>
#include <QObject>

class TCommandWindow;
class TGridRow;
class TLibrary;

// The commands that open the author and borrower editors from their lists:
// add, and modify the selected records (a group header standing for its
// visible records). After OK the lists are rebuilt and sorted again, the
// edited records selected.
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
    // After records were created or changed: every list rebuilt, `records`
    // selected in `list` (the last one current) and the list brought to the front.
    void showChanged(TGridKind list, const QList<TGridRow *> &records);

    TCommandWindow &m_window;
    TLibrary &m_library;
};

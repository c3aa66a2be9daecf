#pragma once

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
// visible records). After OK the lists are rebuilt and sorted again, the
// edited records selected.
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
    // After records were created or changed: every list rebuilt, `records`
    // selected in `list` (the last one current) and the list brought to the front.
    void showChanged(TGridKind list, const QList<TGridRow *> &records);

    TMain &m_main;
    TLibrary &m_library;
    TMainActions &m_actions;
    Hooks m_hooks;
};

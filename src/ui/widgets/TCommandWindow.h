#pragma once

#include "grid/TGridColumnSets.h"
#include "library/TCommandState.h"

#include <QList>

#include <functional>

class QWidget;
class TBook;
class TGrid;
class TGridRow;
class TLoan;
class TMainActions;
class TSearchCollection;

// What the commands of a feature (editing, loans, search, ...) need of the
// main window, which implements it: its lists and their selection, the
// search results, the named commands, and the steps that show a change.
// A feature's commands take this instead of the window itself, so that the
// window may include them and not the other way round.
class TCommandWindow
{
public:
    virtual ~TCommandWindow() = default;

    // The parent of the dialogs the commands open.
    virtual QWidget *dialogParent() const = 0;
    virtual TMainActions &actions() const = 0;
    virtual TGrid &grid(TGridKind kind) const = 0;
    virtual TSearchCollection &searchResults() const = 0;

    // The real books and loans behind a list's selection (the books of an
    // author, the search results and the loans of a borrower are copies).
    virtual QList<TBook *> selectedBooks(TGridKind kind) const = 0;
    virtual QList<TLoan *> selectedLoans(TGridKind kind) const = 0;

    // Runs a change that may destroy records, with the lists let go of them;
    // refreshLists() called inside it has the lists rebuilt after it, their
    // selection kept.
    virtual void changeRecords(const std::function<void()> &change) = 0;
    virtual void refreshLists() = 0;
    // Fills a list again from its records.
    virtual void fillRows(TGridKind kind) = 0;

    // Selects the rows of the list that show `records` (a copy in a list of
    // copies standing for its original), the last one found as current.
    // False when the list shows none of them (its selection is then kept).
    virtual bool selectRecords(TGridKind kind, const QList<const TGridRow *> &records) = 0;
    // Brings a tab to the front.
    virtual void showTab(TCommandState::Tab tab) = 0;
    // Repaints the list, and gives it the keyboard when `focus` holds.
    virtual void showList(TGridKind kind, bool focus) = 0;

    // A list's current record changed: the detail panel follows.
    virtual void currentRecordChanged(TGridKind kind) = 0;
    // Reads the selection of a list into the command rules' input.
    virtual void readSelection(TGridKind kind) = 0;
    // Enables, shows and captions every command from the rules.
    virtual void refreshCommands() = 0;
    // The counters, captions and commands after a change.
    virtual void refreshState() = 0;
    virtual void updateStatusBar() = 0;

    // A long run offers "Annuler" beside the progress while `on`.
    virtual void offerCancel(bool on) { (void)on; }
    // Whether "Annuler" was clicked since the offer; lets that click through
    // (and no other input).
    virtual bool cancelRequested() { return false; }
};

#pragma once

#include "grid/TGridColumnSets.h"
#include "library/TCommandState.h"
#include "ui/widgets/TCommandWindow.h"

#include <QList>
#include <QObject>

#include <functional>

class QKeyEvent;
class QPoint;
class QWidget;
class TAuthorBorrowerCommands;
class TBookCommands;
class TTransferCommands;
class TPriceCodeCommands;
class TReplaceCommands;
class TExportCommands;
class TPictureLinkCommands;
class TImportCommands;
class TLookupCommands;
class TSearchCommands;
class TPrintCommands;
class TUpdateCommands;
class TGridRow;
class TInformationsForm;
class TEcbRates;
class TBackupForm;
class TLockForm;
class TUnlockForm;
class TLibrary;
class TLoanCommands;
class TBook;
class TLoan;
class TMain;
class TMainActions;
class TViewCommands;

// The command layer of the main window: what each command does, which
// commands are enabled and shown for the counts, selections, modes and locks,
// and the keys and double-clicks of the lists. The commands of the features
// reach the window through it (TCommandWindow).
class TMainCommands : public QObject, public TCommandWindow
{
    Q_OBJECT
public:
    TMainCommands(TMain &main, TLibrary &library, TMainActions &actions);
    ~TMainCommands() override;

    // Connects every command this version carries out.
    void connectCommands();
    // The reminder e-mails sent at start-up when their settings ask it.
    void sendAutomaticReminders();

    // A list's selection changed: its commands follow (and the status bar),
    // at once or, while a RefreshHold lives, when the last one goes.
    void selectionChanged(TGridKind kind);
    // Several lists changing together (a keystroke in the quick filter)
    // bring the commands up to date once, after the last of them.
    class RefreshHold
    {
    public:
        explicit RefreshHold(TMainCommands &commands);
        ~RefreshHold();
        RefreshHold(const RefreshHold &) = delete;
        RefreshHold &operator=(const RefreshHold &) = delete;

    private:
        TMainCommands &m_commands;
    };
    // Reads the selection of a list into the rules' input.
    void readSelection(TGridKind kind) override;
    // Enables, shows and captions every command from the rules.
    void refreshCommands() override;
    void refreshRecentCommands();
    // Opens the pop-up menu of a list ("Sélection" then acts on it).
    void showPopup(TGridKind kind, const QPoint &globalPosition);
    void listDoubleClicked(TGridKind kind);
    // Brings the tab of the list to the front and makes the record its
    // current and only selected row (nothing when the record is not shown).
    void selectRecord(TGridKind kind, const TGridRow *record);

    static QString resetDimensionsQuestion();

    // The real books and loans behind a list's selection (the books of an
    // author, the search results and the loans of a borrower are copies).
    QList<TBook *> selectedBooks(TGridKind kind) const override;
    QList<TLoan *> selectedLoans(TGridKind kind) const override;
    TSearchCommands &searchCommands() const { return *m_searchCommands; }
    TTransferCommands &transferCommands() const { return *m_transferCommands; }
    TImportCommands &importCommands() const { return *m_importCommands; }
    TExportCommands &exportCommands() const { return *m_exportCommands; }
    TPrintCommands &printCommands() const { return *m_printCommands; }
    TUpdateCommands &updateCommands() const { return *m_updateCommands; }

    // The read-only views of authors, borrowers, books and loans.
    TViewCommands &views() const { return *m_viewCommands; }

    // TCommandWindow: the window as the features' commands see it.
    QWidget *dialogParent() const override;
    TMainActions &actions() const override { return m_actions; }
    TGrid &grid(TGridKind kind) const override;
    TSearchCollection &searchResults() const override;
    void changeRecords(const std::function<void()> &change) override;
    void refreshLists() override;
    void fillRows(TGridKind kind) override;
    bool selectRecords(TGridKind kind, const QList<const TGridRow *> &records) override;
    void showTab(TCommandState::Tab tab) override;
    void showList(TGridKind kind, bool focus) override;
    void currentRecordChanged(TGridKind kind) override;
    void refreshState() override;
    void updateStatusBar() override;
    void offerCancel(bool on) override;
    bool cancelRequested() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectFileCommands();
    void backUp();
    void lockDatabases();
    void unlockDatabases();
    void connectRecordCommands();
    void applyModes();
    bool ctrlKey(QKeyEvent *event, QWidget *target);
    bool listKey(QKeyEvent *event, TGridKind kind);
    void runIfEnabled(const QString &command);
    QList<TGridRow *> selectedRecords(TGridKind kind) const;

    TMain &m_main;
    TLibrary &m_library;
    TMainActions &m_actions;
    TInformationsForm *m_informations = nullptr;
    // The day's exchange rates of the run (the information totals).
    TEcbRates *m_rates = nullptr;
    TBackupForm *m_backupForm = nullptr;
    TLockForm *m_lockForm = nullptr;
    TUnlockForm *m_unlockForm = nullptr;
    // Lending, returning and reserving.
    TLoanCommands *m_loanCommands = nullptr;
    TBookCommands *m_bookCommands = nullptr;
    TViewCommands *m_viewCommands = nullptr;
    TAuthorBorrowerCommands *m_peopleCommands = nullptr;
    TSearchCommands *m_searchCommands = nullptr;
    TTransferCommands *m_transferCommands = nullptr;
    TPriceCodeCommands *m_priceCodeCommands = nullptr;
    TReplaceCommands *m_replaceCommands = nullptr;
    TPictureLinkCommands *m_pictureLinkCommands = nullptr;
    TImportCommands *m_importCommands = nullptr;
    TExportCommands *m_exportCommands = nullptr;
    TLookupCommands *m_lookupCommands = nullptr;
    TPrintCommands *m_printCommands = nullptr;
    TUpdateCommands *m_updateCommands = nullptr;
    // The list whose pop-up menu was opened last ("Sélection" acts on it).
    TGridKind m_popupKind = TGridKind::Books;
    // What the command rules read: counts, selections, modes, locks.
    TCommandState::Input m_commandInput;
    // RefreshHold: how many live, and whether a selection changed meanwhile.
    int m_refreshHolds = 0;
    bool m_refreshHeld = false;
};

#pragma once

#include "grid/TGrid.h"
#include "grid/TGridColumnSets.h"
#include "library/TCommandState.h"
#include "search/TQuickFilter.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QStringList>
#include <QTimer>

#include <array>
#include <memory>

class QAction;
class QTabWidget;
class TMainActions;
class TProgressCancel;
class TMainCommands;
class TMainGeometry;
class TQuickFilterBar;
class TDetailPanel;
class TGridView;
class TGridPicture;
class QStackedWidget;
class TLibrary;
class TSearchCollection;

namespace Ui {
class TMain;
}

// The main window: five tabs over the collections, the commands, the status
// bar. The only window that is not modal.
class TMain : public QMainWindow
{
    Q_OBJECT
public:
    // Runs the creation step: configuration, collections, then (interactive
    // mode only) the files of the first database.
    TMain(TLibrary &library, QWidget *parent = nullptr);
    ~TMain() override;

    TLibrary &library() { return m_library; }

    // Quit: close and save. Quit without saving: close, keep database files
    // untouched (the configuration is still written).
    void quit();
    void quitWithoutSaving();
    // The desktop session ends (or a termination signal came): save and
    // close as Quit does, asking nothing. A question or dialog open at that
    // moment is answered as Esc would (Cancel, No) and the close follows as
    // soon as its event loop has returned. Further calls change nothing.
    void sessionEnding();
    bool isSessionEnding() const { return m_sessionEnding; }

    // Opens a book database handed over by another start or dropped here.
    // While a dialog, a question or a task with progress is open, the path
    // waits (in order of arrival) and opens once they are all done: the
    // records under an open editor are never replaced.
    void openDatabaseFile(const QString &path);
    // The paths handed over that wait for the open dialogs to close.
    const QStringList &waitingDatabaseFiles() const { return m_waitingFiles; }

    bool isClosing() const { return m_closing; }
    // The user chose to quit during start-up: the process ends, saving nothing.
    bool startAbandoned() const { return m_abandoned; }
    bool saveOnClose() const { return m_saveOnClose; }

    QTabWidget *tabs() const;
    TMainActions &actions() const { return *m_actions; }
    TMainCommands &commands() const { return *m_commands; }
    // The advanced search's results, shown in the "Recherche" tab.
    TSearchCollection &searchResults() const { return *m_searchResults; }
    // The seven lists: grids over the collections.
    TGrid &grid(TGridKind kind) const { return *m_lists[size_t(kind)].grid; }
    TGridView *gridView(TGridKind kind) const { return m_lists[size_t(kind)].view; }
    // The picture wall of the books, authors or search results, or null.
    TGridPicture *pictureView(TGridKind kind) const { return m_lists[size_t(kind)].picture; }
    // Shows the picture wall of a list instead of its rows, or the reverse
    // (the setting is kept for the next start).
    void showPictures(TGridKind kind, bool pictures);
    TDetailPanel *detailPanel(TGridKind kind) const { return m_lists[size_t(kind)].detail; }
    // False when the start was abandoned before the lists were made.
    bool hasLists() const { return m_lists[0].grid != nullptr; }
    // Rebuilds every list from its collection and refreshes the grids.
    void refreshLists();
    // Rebuilds one list from its collection.
    void fillRows(TGridKind kind);
    // The current record of a list changed: its detail panel, the second
    // list that follows it, its commands.
    void currentRecordChanged(TGridKind kind);
    // Gives the lists' user-named columns (flags, custom fields) the labels
    // of the current database; a flag without a label disappears.
    void applyDatabaseLabels();
    // Lets go of every record (they are about to be destroyed).
    void detachLists();
    // The quick filter: recomputes which records the lists show (loansOnly:
    // the loans only), refreshes the lists that changed, their details and
    // the counters, and colours the filter box.
    void applyQuickFilter(bool loansOnly = false);
    TQuickFilterBar &quickFilter() const { return *m_filterBar; }

    // Shows the menus of the active tab, enables and shows the commands for
    // the counts, selections, modes and locks, and refreshes the status bar.
    void refreshState();
    // The tab shown, as the command rules name it.
    TCommandState::Tab currentTab() const;
    // The database and counter panels of the status bar.
    void updateStatusBar();
    // "Annuler" beside the status bar's progress.
    TProgressCancel &progressCancel() const { return *m_progressCancel; }

    // Pushes the settings into the window: tabs and commands of the modes,
    // tab icons, captions and labels of the database, the lists shown again
    // (unless keepLists), the window mode and the detail panels, the
    // reminder commands, the commands' state. Nothing happens while an
    // apply runs. keepLanguage and keepLocks skip those steps.
    void applySettings(bool keepLanguage, bool keepLocks, bool keepLists);
    // The interface language named by the settings, loaded and shown in every
    // window; the lists re-labelled and shown again with their detail panels
    // (apply step 1). Their records are neither gathered nor sorted again (the
    // language changes no record): showLists false leaves the re-showing to
    // the caller.
    void switchLanguage(bool showLists = true);
    // "Options", opened on a page (0: "Général"); the settings are applied
    // after OK.
    void showOptions(int page);

    // True for exactly one existing file whose extension is .LIV.
    static bool acceptsDroppedFiles(const QStringList &paths);

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildToolBar();
    void buildStatusBar();
    void buildLists();
    // A detail panel's show-author, show-book or show-borrower button: the
    // record related to the current one of that list, selected in its tab.
    void showRelatedRecord(TGridKind kind, TGridKind target);
    void connectDatabaseHooks();
    TQuickFilter::Lists quickFilterLists();
    void tabChanged();
    QString counterText() const;
    void firstShow();
    void checkUpdatesTimeout();

    std::unique_ptr<Ui::TMain> m_ui;
    TLibrary &m_library;
    struct TList
    {
        std::unique_ptr<TGrid> grid;
        TGridRowList rows;
        TGridView *view = nullptr;
        TDetailPanel *detail = nullptr;
        // Books, authors and search results: the picture wall, and the
        // stack that shows either it or the list.
        TGridPicture *picture = nullptr;
        QStackedWidget *stack = nullptr;
    };
    std::array<TList, 7> m_lists;
    std::unique_ptr<TSearchCollection> m_searchResults;
    TMainActions *m_actions = nullptr;
    TMainCommands *m_commands = nullptr;
    TMainGeometry *m_geometry = nullptr;
    TQuickFilterBar *m_filterBar = nullptr;
    QAction *m_filterPanel = nullptr;
    QList<QAction *> m_tabPanels;
    QTimer m_utlCheck;
    TProgressCancel *m_progressCancel = nullptr;

    bool m_saveOnClose = true;
    // The close under way was asked by the system (sessionEnding()).
    bool m_systemClose = false;
    // sessionEnding() was called: the program is to end; m_sessionEndRetry
    // is set while it waits for a nested event loop to return.
    bool m_sessionEnding = false;
    bool m_sessionEndRetry = false;
    // How long the close waits for an open loop to return before it saves
    // from inside it and ends the process.
    static constexpr qint64 SessionEndWaitMs = 5000;
    QElapsedTimer m_sessionEndClock;
    // The close went through: nothing is saved a second time.
    bool m_closed = false;
    void answerOpenDialogs();
    // A dialog, a question or a task with progress is open: the records may
    // be in use further down the stack.
    bool isBusy() const;
    void openWaitingFiles();
    QStringList m_waitingFiles;
    QTimer m_waitingFilesTimer;
    bool m_closing = false;
    bool m_showing = false;
    bool m_applying = false;
    QList<QIcon> m_tabIcons;
    bool m_shown = false;
    bool m_updateCheckDone = false;
    // Reading the files at start: the lists are filled once, at the end.
    bool m_starting = false;
    // A list refreshes after the quick filter: its details and second list
    // wait to see whether its current or selected records changed.
    bool m_quietLists = false;
    bool m_abandoned = false;
    // The books of the selected authors: when the quick filter or the start
    // changes the current author while the authors' tab is hidden, they are
    // looked for only once that tab comes (the list stays empty meanwhile).
    bool m_deferAuthorBooks = false;
    bool m_authorBooksPending = false;
    void fillAuthorBooks();
    // The texts the quick filter searches are folded once the window has
    // painted at the start (a keystroke before that folds what it needs).
    bool m_prepareAfterPaint = false;
};

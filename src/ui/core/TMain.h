#pragma once

#include "library/TCommandState.h"
#include "grid/TGrid.h"
#include "grid/TGridColumnSets.h"

#include <QMainWindow>
#include <QTimer>

#include <QHash>

#include <array>
#include <functional>
#include <memory>

class QKeyEvent;
class QAction;
class QLabel;
class QProgressBar;
class QTabWidget;
class QLineEdit;
class QToolBar;
class QToolButton;
class TMainActions;
class TDetailPanel;
class TGridView;
class QSplitter;
class TInformationsForm;
class TLibrary;
class TUserInteraction;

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
    // The desktop session ends: save and close as Quit does.
    void sessionEnding();

    // Opens a book database handed over by another start or dropped here.
    void openDatabaseFile(const QString &path);

    bool isClosing() const { return m_closing; }
    // The user chose to quit during start-up: the process ends, saving nothing.
    bool startAbandoned() const { return m_abandoned; }
    bool saveOnClose() const { return m_saveOnClose; }

    QTabWidget *tabs() const { return m_tabs; }
    TMainActions &actions() const { return *m_actions; }
    // The seven lists: grids over the collections.
    TGrid &grid(TGridKind kind) const { return *m_lists[size_t(kind)].grid; }
    TGridView *gridView(TGridKind kind) const { return m_lists[size_t(kind)].view; }
    TDetailPanel *detailPanel(TGridKind kind) const { return m_lists[size_t(kind)].detail; }
    // Rebuilds every list from its collection and refreshes the grids.
    void refreshLists();
    // Lets go of every record (they are about to be destroyed).
    void detachLists();

    // Shows the menus of the active tab, enables and shows the commands for
    // the counts, selections, modes and locks, and refreshes the status bar.
    void refreshState();
    // The tab shown, as the command rules name it.
    TCommandState::Tab currentTab() const;

    // True for exactly one existing file whose extension is .LIV.
    static bool acceptsDroppedFiles(const QStringList &paths);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWindow();
    void buildLists();
    void fillRows(TGridKind kind);
    void currentRecordChanged(TGridKind kind);
    QString counterText() const;
    void buildMenus();
    void buildToolBar();
    void tabChanged();
    void showAbout();
    void connectFileCommands();
    void refreshRecentCommands();
    void buildStatusBar();
    void centreOnScreen();
    void firstShow();
    void checkUpdatesTimeout();
    void updateStatusBar();
    // Command layer.
    void connectRecordCommands();
    void selectionChanged(TGridKind kind);
    void readSelection(TGridKind kind);
    void refreshCommands();
    void applyModes();
    bool ctrlKey(QKeyEvent *event, QWidget *target);
    bool listKey(QKeyEvent *event, TGridKind kind);
    void listDoubleClicked(TGridKind kind);
    void selectRecord(TGridKind kind, const TGridRow *record);
    void runIfEnabled(const QString &command);
    // Runs a change that may destroy records, with the lists let go of them.
    void changeRecords(const std::function<void()> &change);
    QList<TGridRow *> selectedRecords(TGridKind kind) const;
    // Window geometry.
    void applyWindowMode();
    void restoreGeometry();
    void recordGeometry();
    void applySplitter(QSplitter *splitter, const QRect &rect);
    QRect splitterRect(const QSplitter *splitter) const;

    TLibrary &m_library;
    struct TList
    {
        std::unique_ptr<TGrid> grid;
        TGridRowList rows;
        TGridView *view = nullptr;
        TDetailPanel *detail = nullptr;
    };
    std::array<TList, 7> m_lists;
    // The list whose pop-up menu was opened last ("Sélection" acts on it).
    TGridKind m_popupKind = TGridKind::Books;
    QList<QSplitter *> m_splitters;
    TInformationsForm *m_informations = nullptr;
    QTabWidget *m_tabs = nullptr;
    TMainActions *m_actions = nullptr;
    QToolBar *m_toolBar = nullptr;
    QAction *m_filterPanel = nullptr;
    QList<QAction *> m_tabPanels;
    QLineEdit *m_filter = nullptr;
    QToolButton *m_clearFilter = nullptr;
    QLabel *m_hintPanel = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_databasePanel = nullptr;
    QLabel *m_versionPanel = nullptr;
    QLabel *m_counterPanel = nullptr;
    QTimer m_utlCheck;
    // What the command rules read: counts, selections, modes, locks.
    TCommandState::Input m_commandInput;
    // Splitter positions waiting for their splitter's first real size.
    QHash<QSplitter *, QRect> m_pendingSplits;

    bool m_saveOnClose = true;
    // The close under way was asked by the system (sessionEnding()).
    bool m_systemClose = false;
    bool m_closing = false;
    bool m_showing = false;
    bool m_shown = false;
    bool m_updateCheckDone = false;
    bool m_abandoned = false;
};

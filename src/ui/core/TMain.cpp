/*
 * The main window. It builds the toolbar, the status bar and the grid lists with their detail
 * panels and picture walls, loads the configuration and the data files at start, and keeps the
 * lists, menus, panels and counters in step with the library's collections. Each TList in m_lists,
 * indexed by TGridKind, holds its rows, grid, view, optional picture wall and stack, and detail
 * panel. fillRows fills a list, the quick filter narrows it, and currentRecordChanged drives the
 * detail panel and the second lists of the authors and borrowers tabs. Database changes arrive
 * through the hooks set in connectDatabaseHooks, while dropped files wait in a queue whenever a
 * dialog or nested loop runs.
 */
#include "TMain.h"
#include "ui/update/TUpdateCommands.h"

#include "ui_TMain.h"

#include "TDatabasesForm.h"
#include "TDetailPanel.h"
#include "ui/widgets/TGradientBackground.h"
#include "ui/widgets/TGuiInteraction.h"
#include "ui/widgets/TMainActions.h"
#include "TMainCommands.h"
#include "TViewCommands.h"
#include "TMainGeometry.h"
#include "core/TLanguages.h"
#include "core/TPaths.h"
#include "core/TProgramFlags.h"
#include "data/TAuthor.h"
#include "data/TBook.h"
#include "data/TBorrower.h"
#include "data/TLoan.h"
#include "library/TCounterText.h"
#include "library/TDatabaseSet.h"
#include "library/TLibrary.h"
#include "search/TSearchCollection.h"
#include "ui/grid/TGridPicture.h"
#include "ui/grid/TGridView.h"
#include "ui/options/TOptionsForm.h"
#include "ui/search/TQuickFilterBar.h"
#include "ui/widgets/TProgressCancel.h"
#include "ui/widgets/TRetranslation.h"

#include <QAbstractButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include <cstdlib>

// The order matters. The actions must exist before buildToolBar looks them up, the configuration
// must be loaded before buildLists reads it, and the commands are built on the lists. When loading
// the configuration fails, the window is marked abandoned and closeEvent later lets it close
// without saving. Without interactive switches the constructor stops after the wiring and loads no
// data.
TMain::TMain(TLibrary &library, QWidget *parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::TMain>())
    , m_library(library)
{
    m_searchResults = std::make_unique<TSearchCollection>();
    // The form's icons come from the theme.
    TMainActions::installIconTheme();
    m_ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/icons/tomary.svg")));
    m_actions = new TMainActions(this);
    buildToolBar();
    buildStatusBar();
    // The geometry helper receives the seven splitters whose positions it restores at first show
    // and records on close.
    m_geometry = new TMainGeometry(*this, m_library.configuration(),
                                   {m_ui->splBook, m_ui->splAuthor, m_ui->splAuthor2, m_ui->splLoan, m_ui->splBorrower,
                                    m_ui->splBorrower2, m_ui->splBookSearch});
    connect(m_ui->pcPrincipal, &QTabWidget::currentChanged, this, &TMain::tabChanged);

    // Creation step.
    m_geometry->centreOnScreen();
    m_ui->pcPrincipal->setCurrentIndex(0);
    // Only a GUI interaction gets this window as parent along with the hint label and progress
    // bar; any other interaction target is left as it is.
    if (auto *gui = dynamic_cast<TGuiInteraction *>(&m_library.targetInteraction())) {
        gui->setParentWidget(this);
        gui->setProgressWidgets(m_ui->stbHint, m_ui->pgbProgress);
    }
    // The saved rectangle defaults to the window's own.
    m_library.configuration().MainRect = geometry();
    // Returning here leaves the lists unbuilt and m_commands unset, so the later calls that depend
    // on them must check first.
    if (!m_library.loadConfiguration()) {
        m_abandoned = true;
        return;
    }
    buildLists();
    m_commands = new TMainCommands(*this, m_library, *m_actions);
    m_commands->connectCommands();
    connectDatabaseHooks();
    m_geometry->applyWindowMode();
    // The library calls this launcher to show the databases form with this window as parent.
    m_library.launcher = [this] {
        return TDatabasesForm::runLauncher(m_library.configuration(), m_library.databases(), this);
    };
    // The update check runs 3 s after the window becomes active (see changeEvent). Each new
    // activation restarts this single-shot timer.
    m_utlCheck.setSingleShot(true);
    m_utlCheck.setInterval(3000);
    connect(&m_utlCheck, &QTimer::timeout, this, &TMain::checkUpdatesTimeout);
    // Files queued while the window is busy are retried every 100 ms until it is free.
    m_waitingFilesTimer.setInterval(100);
    connect(&m_waitingFilesTimer, &QTimer::timeout, this, &TMain::openWaitingFiles);
    setAcceptDrops(true);

    const TStartupSwitches &switches = programFlags().switches;
    if (!switches.interactive())
        return;

    // While m_starting is set, the database-changed hook only renames columns, so the lists are
    // filled once below instead of after each file loads.
    m_starting = true;
    m_library.loadAuthorFile();
    m_library.openFirstDatabase(switches.databasePath);
    m_library.loadBorrowerFile();
    m_library.loadLoanFile();
    m_library.loadPriceCodeFile();
    m_starting = false;
    {
        // During this first fill the author books list waits, unless the authors tab is current;
        // the flag is restored when the block ends.
        const QScopedValueRollback defer(m_deferAuthorBooks, true);
        refreshLists();
    }
    refreshState();
    // 20. The automatic reminder e-mails.
    m_commands->sendAutomaticReminders();
}

// The widgets owned through each list are deleted by hand. Deleting a null picture or stack, as on
// the lists without a wall, does nothing, and each grid goes later with its unique_ptr.
TMain::~TMain()
{
    // The views read their grids: they go before the grids do.
    for (TList &list : m_lists) {
        delete list.view;
        delete list.picture;
        delete list.stack;
        delete list.detail;
    }
}

QTabWidget *TMain::tabs() const
{
    return m_ui->pcPrincipal;
}

TCommandState::Tab TMain::currentTab() const
{
    // The index is clamped to 0..4, so -1 (no page) reads as the first tab and any extra page as
    // the fifth.
    return TCommandState::Tab(qBound(0, m_ui->pcPrincipal->currentIndex(), 4));
}

// Reorders the toolbar, gives actions without a theme icon one from the style, wires the quick
// filter bar and the picture-wall buttons, and keeps the toolbar actions of the filter panel and
// the four tab panels. refreshState uses those panel actions without a null check, so each panel
// must stay a widget of this toolbar.
void TMain::buildToolBar()
{
    QToolBar *toolBar = m_ui->tlbStandard;
    // The form adds the panels before the buttons: the buttons go first.
    const QList<QAction *> entries = toolBar->actions();
    QAction *firstPanel = nullptr;
    // Each plain action found after the first widget action is moved in front of it. For example,
    // [panelA, open, panelB, save] becomes [open, panelA, panelB, save] and then [open, save,
    // panelA, panelB].
    for (QAction *a : entries) {
        if (qobject_cast<QWidgetAction *>(a)) {
            if (!firstPanel)
                firstPanel = a;
        } else if (firstPanel) {
            toolBar->insertAction(firstPanel, a);
        }
    }
    // Buttons whose icon the theme lacks take the style's.
    const struct
    {
        const char16_t *action;
        QStyle::StandardPixmap icon;
    } fallbacks[] = {
        {u"actFileOpen", QStyle::SP_DialogOpenButton},
        {u"actFileSave", QStyle::SP_DialogSaveButton},
        {u"actFilePrintDatabase", QStyle::SP_FileDialogDetailedView},
        {u"actBookAdd", QStyle::SP_FileIcon},
        {u"actBookImport", QStyle::SP_ArrowDown},
        {u"actAuthorAdd", QStyle::SP_DirHomeIcon},
        {u"actLoanAdd", QStyle::SP_ArrowRight},
        {u"actBorrowerAdd", QStyle::SP_DirLinkIcon},
        {u"actSearchSearchBook", QStyle::SP_FileDialogContentsView},
    };
    for (const auto &f : fallbacks) {
        QAction *a = m_actions->action(QString::fromUtf16(f.action));
        // The style icon is used only when the theme supplied none, so a themed icon is never
        // replaced.
        if (a->icon().isNull())
            a->setIcon(style()->standardIcon(f.icon));
    }

    m_ui->btnClearFilter->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    TQuickFilterBar::Controls filter;
    filter.box = m_ui->zdsFilter;
    filter.clear = m_ui->btnClearFilter;
    filter.flags[0] = m_ui->chkFlag1;
    filter.flags[1] = m_ui->chkFlag2;
    filter.flags[2] = m_ui->chkFlag3;
    filter.flags[3] = m_ui->chkFlag4;
    filter.oldLoans = m_ui->btnFilterOldLoan;
    filter.currentLoans = m_ui->btnFilterCurrentLoan;
    filter.focusAfterClear = m_ui->pcPrincipal;
    m_filterBar = new TQuickFilterBar(filter, m_library.configuration(), this);
    connect(m_filterBar, &TQuickFilterBar::filterRequested, this, &TMain::applyQuickFilter);
    const std::pair<QToolButton *, TGridKind> pictureButtons[] = {{m_ui->btnBooksPictureGrid, TGridKind::Books},
                                                                  {m_ui->btnAuthorsPictureGrid, TGridKind::Authors},
                                                                  {m_ui->btnBooksSearchPictureGrid, TGridKind::BooksSearch}};
    // Each button is made checkable and switches its own list between rows and picture wall;
    // showPictures keeps the button's state in step.
    for (const auto &[button, kind] : pictureButtons) {
        button->setEnabled(true);
        button->setCheckable(true);
        connect(button, &QToolButton::toggled, this, [this, kind = kind](bool on) { showPictures(kind, on); });
    }
    // Finds the toolbar action that hosts a panel widget, or nullptr when the panel is not on the
    // toolbar.
    auto panelAction = [toolBar](QWidget *panel) {
        for (QAction *a : toolBar->actions()) {
            if (toolBar->widgetForAction(a) == panel)
                return a;
        }
        return static_cast<QAction *>(nullptr);
    };
    m_filterPanel = panelAction(m_ui->pnlToolbar);
    m_tabPanels = {panelAction(m_ui->pnlBookToolbar), panelAction(m_ui->pnlAuthorToolbar),
                   panelAction(m_ui->pnlLoanToolbar), panelAction(m_ui->pnlBooksSearchToolbar)};
}

void TMain::buildStatusBar()
{
    // The version text is fixed at build time through TOMARY_VERSION_TEXT.
    m_ui->stbVersion->setText(QStringLiteral("v") + QStringLiteral(TOMARY_VERSION_TEXT));
    QStatusBar *bar = m_ui->stbMain;
    // The hint label takes stretch 1, so it absorbs the free width. The progress bar starts
    // hidden, and the database name, version and counter are permanent widgets kept at the right.
    bar->addWidget(m_ui->stbHint, 1);
    bar->addWidget(m_ui->pgbProgress);
    m_ui->pgbProgress->hide();
    m_progressCancel = new TProgressCancel(this);
    bar->addWidget(m_progressCancel->button());
    bar->addPermanentWidget(m_ui->stbDatabase);
    bar->addPermanentWidget(m_ui->stbVersion);
    bar->addPermanentWidget(m_ui->stbCounter);
}

// A pending author books list is filled on reaching the authors tab. The menus and panels are then
// refreshed, and focus goes to the tab's main list. mainLists must follow the tab order, because
// currentTab() indexes it.
void TMain::tabChanged()
{
    if (m_authorBooksPending && hasLists() && currentTab() == TCommandState::Tab::Authors)
        fillAuthorBooks();
    refreshState();
    static const TGridKind mainLists[] = {TGridKind::Books, TGridKind::Authors, TGridKind::Loans, TGridKind::Borrowers,
                                          TGridKind::BooksSearch};
    if (TGridView *view = gridView(mainLists[size_t(currentTab())]))
        view->setFocus();
}

void TMain::refreshState()
{
    // The events of a language switch come before the window is ready again.
    if (m_library.configuration().languageSwitching)
        return;
    // Each record menu shows only on its own tab.
    const QWidget *page = m_ui->pcPrincipal->currentWidget();
    // A page without a name, or no page at all, hides every record menu and every tab panel below.
    const QString tab = page ? page->objectName() : QString();
    const struct
    {
        const char16_t *menu;
        const char16_t *tab;
    } menus[] = {{u"mnuBook", u"tsBook"},
                 {u"mnuAuthor", u"tsAuthor"},
                 {u"mnuLoan", u"tsLoan"},
                 {u"mnuBorrower", u"tsBorrower"},
                 {u"mnuSearch", u"tsSearch"}};
    for (const auto &m : menus) {
        if (QMenu *menu = m_actions->menu(QString::fromUtf16(m.menu)))
            menu->menuAction()->setVisible(tab == QString::fromUtf16(m.tab));
    }
    // The filter panel, then the panel of the tab (the loans' toggles serve
    // the borrowers' tab too).
    m_filterPanel->setVisible(tab != QLatin1String("tsSearch"));
    const TDatabaseOptions &options = m_library.configuration().Database;
    QCheckBox *flags[] = {m_ui->chkFlag1, m_ui->chkFlag2, m_ui->chkFlag3, m_ui->chkFlag4};
    for (int i = 0; i < 4; ++i)
        flags[i]->setIcon(options.FlagPictures[i].isEmpty() ? QIcon() : QIcon(options.FlagPictures[i]));
    m_filterBar->applyFlagLabels();
    m_tabPanels[0]->setVisible(tab == QLatin1String("tsBook"));
    m_tabPanels[1]->setVisible(tab == QLatin1String("tsAuthor"));
    m_tabPanels[2]->setVisible(tab == QLatin1String("tsLoan") || tab == QLatin1String("tsBorrower"));
    m_tabPanels[3]->setVisible(tab == QLatin1String("tsSearch"));

    // Skipped while the commands do not exist yet.
    if (m_commands) {
        m_commands->refreshRecentCommands();
        m_commands->refreshCommands();
    }
    const QString description = m_library.configuration().Database.Description;
    // With an empty description the title is just "Tomary"; otherwise, for example, "Tomary - Home
    // library".
    setWindowTitle(description.isEmpty() ? QStringLiteral("Tomary") : QStringLiteral("Tomary - ") + description);
    updateStatusBar();
}

// For each grid kind, in the order of the TGridKind values, creates the grid with its columns,
// configuration, colours and saved layout, then a view and a detail panel, and wires their
// signals. Grid current-row and selection signals are ignored while m_quietLists is set, so bulk
// refreshes don't trigger the detail and command updates.
void TMain::buildLists()
{
    const TConfiguration &config = m_library.configuration();
    for (size_t k = 0; k < m_lists.size(); ++k) {
        const auto kind = TGridKind(k);
        TList &list = m_lists[k];
        list.grid = std::make_unique<TGrid>(TGridColumnSets::ObjectName(kind));
        TGridColumnSets::DefineColumns(*list.grid, kind, config);
        TGridColumnSets::ApplyConfiguration(*list.grid, config);
        TGridColumnSets::ApplyColours(*list.grid, kind, config);
        TGridColumnSets::LoadLayout(*list.grid, kind, config);
        // The grid points at list.rows, which lives in the same TList and is refilled in place by
        // fillRows.
        list.grid->SetRows(&list.rows);
        list.view = new TGridView(list.grid.get());
        list.view->setObjectName(TGridColumnSets::ObjectName(kind));
        const bool books = kind == TGridKind::Books || kind == TGridKind::BooksSearch;
        // Book lists and the author's books show book details. Authors and borrowers show their
        // own, and the remaining kinds (the loans and the borrower's loans) show loan details.
        const TDetailPanel::Kind detailKind = books || kind == TGridKind::AuthorBooks ? TDetailPanel::Kind::Book
                                              : kind == TGridKind::Authors   ? TDetailPanel::Kind::Author
                                              : kind == TGridKind::Borrowers ? TDetailPanel::Kind::Borrower
                                                                             : TDetailPanel::Kind::Loan;
        list.detail = new TDetailPanel(*list.grid, config, detailKind);
        connect(list.detail, &TDetailPanel::showAuthorRequested, this,
                [this, kind] { showRelatedRecord(kind, TGridKind::Authors); });
        connect(list.detail, &TDetailPanel::showBookRequested, this,
                [this, kind] { showRelatedRecord(kind, TGridKind::Books); });
        connect(list.detail, &TDetailPanel::showBorrowerRequested, this,
                [this, kind] { showRelatedRecord(kind, TGridKind::Borrowers); });
        connect(list.detail, &TDetailPanel::showLoanRequested, this,
                [this, kind] { m_commands->views().showBookLoan(kind); });
        connect(list.grid.get(), &TGrid::currentRowChanged, this, [this, kind] {
            if (!m_quietLists)
                currentRecordChanged(kind);
        });
        connect(list.grid.get(), &TGrid::selectionChanged, this, [this, kind] {
            if (!m_quietLists)
                m_commands->selectionChanged(kind);
        });
        connect(list.view, &TGridView::rowDoubleClicked, this, [this, kind] { m_commands->listDoubleClicked(kind); });
        list.view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list.view, &QWidget::customContextMenuRequested, this, [this, kind](const QPoint &position) {
            // The click position is mapped from the view's viewport to screen coordinates for the
            // popup.
            m_commands->showPopup(kind, m_lists[size_t(kind)].view->viewport()->mapToGlobal(position));
        });
        connect(list.grid.get(), &TGrid::rowSelected, this, [this, kind] {
            if (!m_quietLists)
                currentRecordChanged(kind);
        });
    }

    // The books, authors and search results can show as a picture wall.
    const QString programFolder = config.programFolder();
    // Only these three kinds get a picture wall and a stack. The others keep both null, which
    // showPictures checks.
    for (TGridKind kind : {TGridKind::Books, TGridKind::Authors, TGridKind::BooksSearch}) {
        TList &list = m_lists[size_t(kind)];
        list.picture = new TGridPicture(list.grid.get());
        list.picture->setObjectName(TGridColumnSets::ObjectName(kind) + QStringLiteral("Picture"));
        // Picture paths are resolved against the program folder, which the lambda holds by copy.
        list.picture->resolvePath = [programFolder](const QString &path) {
            return makeAbsolutePath(programFolder, path);
        };
        list.picture->setSizeAndMargin(config.PictureSize, config.PictureMargin);
        list.stack = new QStackedWidget;
        list.stack->addWidget(list.view);
        list.stack->addWidget(list.picture);
        connect(list.picture, &TGridPicture::cellDoubleClicked, this, [this, kind] { m_commands->listDoubleClicked(kind); });
        list.picture->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list.picture, &QWidget::customContextMenuRequested, this, [this, kind](const QPoint &position) {
            m_commands->showPopup(kind, m_lists[size_t(kind)].picture->viewport()->mapToGlobal(position));
        });
    }

    // Each tab: its list (or two lists one above the other) and the detail
    // panel of the current record, in the splitters of the form.
    auto list = [this](TGridKind kind) -> TList & { return m_lists[size_t(kind)]; };
    // With a null first widget only the second is added, so splAuthor and splBorrower receive just
    // the detail panel here.
    auto fill = [](QSplitter *splitter, QWidget *first, QWidget *second) {
        if (first)
            splitter->addWidget(first);
        splitter->addWidget(second);
    };
    fill(m_ui->splBook, list(TGridKind::Books).stack, list(TGridKind::Books).detail);
    fill(m_ui->splAuthor2, list(TGridKind::Authors).stack, list(TGridKind::AuthorBooks).view);
    fill(m_ui->splAuthor, nullptr, list(TGridKind::Authors).detail);
    fill(m_ui->splLoan, list(TGridKind::Loans).view, list(TGridKind::Loans).detail);
    fill(m_ui->splBorrower2, list(TGridKind::Borrowers).view, list(TGridKind::BorrowerLoans).view);
    fill(m_ui->splBorrower, nullptr, list(TGridKind::Borrowers).detail);
    fill(m_ui->splBookSearch, list(TGridKind::BooksSearch).stack, list(TGridKind::BooksSearch).detail);
    for (QSplitter *s : {m_ui->splBook, m_ui->splAuthor, m_ui->splLoan, m_ui->splBorrower, m_ui->splBookSearch}) {
        // A 3:1 stretch gives the first pane three quarters of any added space.
        s->setStretchFactor(0, 3);
        s->setStretchFactor(1, 1);
    }
    // The second lists never show a detail panel of their own.
    list(TGridKind::AuthorBooks).detail->hide();
    list(TGridKind::BorrowerLoans).detail->hide();
    // Without details the lists fill their tabs: no detail panel, and no
    // second list on the authors and borrowers tabs.
    if (!config.ShowDetails) {
        for (TGridKind kind :
             {TGridKind::Books, TGridKind::Authors, TGridKind::Loans, TGridKind::Borrowers, TGridKind::BooksSearch})
            list(kind).detail->hide();
        list(TGridKind::AuthorBooks).view->hide();
        list(TGridKind::BorrowerLoans).view->hide();
    }
}

// From the current record of a list, finds the related author, book or borrower and asks the
// commands to select it. Book lists can only lead to an author, found by last, first and nick
// names. Every other kind is read as a loan. When nothing is found, null is passed on.
void TMain::showRelatedRecord(TGridKind kind, TGridKind target)
{
    TList &list = m_lists[size_t(kind)];
    const TGridRow *record = list.grid->RecordAt(list.grid->SelectionModel().CurrentRow());
    if (!record)
        return;
    const TGridRow *related = nullptr;
    if (kind == TGridKind::Books || kind == TGridKind::BooksSearch) {
        const auto *book = static_cast<const TBook *>(record);
        // A record with Original set is replaced by that original before its fields are read.
        if (book->Original)
            book = book->Original;
        if (target == TGridKind::Authors)
            related = m_library.collections().authors().FindByNames(book->AuthorLastName(), book->AuthorFirstName(),
                                                                    book->AuthorNickName());
    } else {
        const auto *loan = static_cast<const TLoan *>(record);
        if (loan->Original)
            loan = loan->Original;
        if (target == TGridKind::Authors)
            related = loan->Author;
        else if (target == TGridKind::Books)
            related = loan->Book;
        else if (target == TGridKind::Borrowers)
            related = loan->Borrower();
    }
    m_commands->selectRecord(target, related);
}

// Connects the database set's hooks so the window reacts when a database is detached or replaced.
void TMain::connectDatabaseHooks()
{
    TDatabaseSet &databases = m_library.databases();
    // The search results go with the database they came from.
    databases.hooks.detach = [this] {
        m_searchResults->Clear();
        detachLists();
    };
    // Open, New and Merge: the lists take the new database's records and
    // labels.
    databases.hooks.changed = [this] {
        // Column labels are renamed even during start, while the list refresh waits for the
        // constructor's own.
        applyDatabaseLabels();
        if (m_starting)
            return;
        refreshLists();
        refreshState();
    };
}

void TMain::applyDatabaseLabels()
{
    // Before the lists exist there are no grids to rename.
    if (!hasLists())
        return;
    for (size_t k = 0; k < m_lists.size(); ++k)
        TGridColumnSets::RenameColumns(*m_lists[k].grid, TGridKind(k), m_library.configuration());
}

// Refills the rows of one list from its collection, lets the quick filter mark them, then rebinds
// the grid to the rows and refreshes it with its groups rebuilt. The old rows are cleared first,
// so the grid never mixes old and new records.
void TMain::fillRows(TGridKind kind)
{
    TCollections &c = m_library.collections();
    TGridRowList &rows = m_lists[size_t(kind)].rows;
    rows.clear();
    // Works with any collection offering count() and at(i); the rows are reserved to the
    // collection's size.
    auto take = [&rows](const auto &collection) {
        rows.reserve(collection.count());
        for (int i = 0; i < collection.count(); ++i)
            rows.append(collection.at(i));
    };
    switch (kind) {
    case TGridKind::Books:
        take(c.books());
        break;
    case TGridKind::Authors:
        take(c.authors());
        break;
    case TGridKind::AuthorBooks:
        take(c.authorBooks());
        break;
    case TGridKind::Loans:
        take(c.loans());
        break;
    case TGridKind::Borrowers:
        take(c.borrowers());
        break;
    case TGridKind::BorrowerLoans:
        take(c.borrowerLoans());
        break;
    case TGridKind::BooksSearch:
        // The copies take their books' values again (an edit, a loan, the
        // options); copies of books deleted since go with them.
        if (!m_searchResults->isEmpty()) {
            m_searchResults->KeepOnly(c.books());
            m_searchResults->RefreshAll();
        }
        rows = m_searchResults->rows();
        break;
    }
    // The main lists and the loans of the current borrower show what the
    // quick filter lets through.
    TQuickFilter::Lists filtered;
    switch (kind) {
    case TGridKind::Books: filtered.books = &rows; break;
    case TGridKind::Authors: filtered.authors = &rows; break;
    case TGridKind::Loans: filtered.loans = &rows; break;
    case TGridKind::Borrowers: filtered.borrowers = &rows; break;
    case TGridKind::BorrowerLoans: filtered.borrowerLoans = &rows; break;
    default: break;
    }
    m_filterBar->filter().ApplyQuickFilter(filtered);
    TGrid &grid = *m_lists[size_t(kind)].grid;
    grid.SetRows(&rows);
    // The groups are marked stale, so their headings are recomputed from the new rows on refresh.
    grid.MarkGroupsStale();
    grid.Refresh();
}

// Runs the quick filter over the five filterable lists and updates only the lists it changed.
// kinds must follow the order of outcome.changed and outcome.shownRows. Does nothing before the
// lists exist.
void TMain::applyQuickFilter(bool loansOnly)
{
    if (!hasLists())
        return;
    static const TGridKind kinds[] = {TGridKind::Books, TGridKind::Authors, TGridKind::Loans, TGridKind::Borrowers,
                                      TGridKind::BorrowerLoans};
    TQuickFilter::Outcome outcome = m_filterBar->filter().ApplyQuickFilter(quickFilterLists(), loansOnly);
    // Each list lays out the rows the filter left shown, unless it is filled
    // again first (the loans of the current borrower follow the borrowers).
    for (size_t k = 0; k < std::size(kinds); ++k) {
        if (outcome.changed[k])
            m_lists[size_t(kinds[k])].grid->SetShownRows(std::move(outcome.shownRows[k]));
    }
    const QScopedValueRollback defer(m_deferAuthorBooks, true);
    // The commands follow the lists' selections once, when all are done.
    const TMainCommands::RefreshHold hold(*m_commands);
    // Only the lists whose records changed are rebuilt; each refresh keeps
    // the selection on its records still shown. The details and the second
    // lists follow only when the current or selected records changed.
    for (size_t k = 0; k < std::size(kinds); ++k) {
        if (!outcome.changed[k])
            continue;
        const TGridKind kind = kinds[k];
        TGrid &grid = *m_lists[size_t(kind)].grid;
        const TGridRow *current = grid.RecordAt(grid.SelectionModel().CurrentRow());
        const TGridRowList selected = grid.SelectionModel().SelectedRecords();
        {
            // The refresh runs quiet, and the comparison below decides whether to react. For
            // example, if the filter hides the current author, the current record changes and the
            // author's books are rebuilt.
            const QScopedValueRollback quiet(m_quietLists, true);
            grid.Refresh();
        }
        if (grid.RecordAt(grid.SelectionModel().CurrentRow()) != current
            || grid.SelectionModel().SelectedRecords() != selected)
            currentRecordChanged(kind);
    }
    // Tells the filter bar whether the filter left nothing shown.
    m_filterBar->showOutcome(outcome.nothingLeft);
    updateStatusBar();
}

// Works in three passes: fill every list, then update the details and second lists from the filled
// main lists, then read each selection into the commands. Does nothing before the lists exist.
void TMain::refreshLists()
{
    if (!hasLists())
        return;
    for (size_t k = 0; k < m_lists.size(); ++k)
        fillRows(TGridKind(k));
    for (size_t k = 0; k < m_lists.size(); ++k)
        currentRecordChanged(TGridKind(k));
    for (size_t k = 0; k < m_lists.size(); ++k)
        m_commands->readSelection(TGridKind(k));
    m_commands->refreshCommands();
    // The quick filter folds the new records' texts now rather than at the
    // next keystroke; at the start, right after the window's first paint.
    if (m_shown)
        m_filterBar->filter().Prepare(quickFilterLists());
    else
        m_prepareAfterPaint = true;
    applyQuickFilter();
}

// Returns pointers into the rows of m_lists; they stay valid as long as the window does.
TQuickFilter::Lists TMain::quickFilterLists()
{
    TQuickFilter::Lists lists;
    lists.books = &m_lists[size_t(TGridKind::Books)].rows;
    lists.authors = &m_lists[size_t(TGridKind::Authors)].rows;
    lists.loans = &m_lists[size_t(TGridKind::Loans)].rows;
    lists.borrowers = &m_lists[size_t(TGridKind::Borrowers)].rows;
    lists.borrowerLoans = &m_lists[size_t(TGridKind::BorrowerLoans)].rows;
    return lists;
}

// Empties every list and clears its detail panel while the database's records go. Lists not built
// yet, with a null grid, are skipped.
void TMain::detachLists()
{
    for (TList &list : m_lists) {
        if (!list.grid)
            continue;
        list.rows.clear();
        // The grid is rebound to the emptied rows and refreshed, so it no longer shows the old
        // records.
        list.grid->SetRows(&list.rows);
        list.grid->Refresh();
        list.detail->showRecord(nullptr);
    }
}

// Shows the current record in the detail panel, gives the current record a selection when the list
// has none, and rebuilds the second list that follows the authors or borrowers. Then it tells the
// commands.
void TMain::currentRecordChanged(TGridKind kind)
{
    TList &list = m_lists[size_t(kind)];
    if (!list.grid)
        return;
    TGridSelectionModel &selection = list.grid->SelectionModel();
    const TGridRow *record = list.grid->RecordAt(selection.CurrentRow());
    // The details show the current record, and it is a selected one: a list
    // filled with nothing selected (at start, after a new database) selects it.
    if (record && selection.Selection().isEmpty() && !selection.RangeSelect()) {
        const QScopedValueRollback quiet(m_quietLists, true);
        selection.SetSelection({selection.CurrentRow()});
    }
    list.detail->showRecord(record);
    TCollections &c = m_library.collections();
    // The second lists follow the selection of the first.
    if (kind == TGridKind::Authors) {
        fillAuthorBooks();
    } else if (kind == TGridKind::Borrowers) {
        // The borrower's loans are built from every selected borrower, or from the current one
        // when none is selected.
        QList<TBorrower *> selected;
        for (TGridRow *row : list.grid->SelectionModel().SelectedRecords())
            selected << static_cast<TBorrower *>(row);
        if (selected.isEmpty() && record)
            selected << static_cast<TBorrower *>(const_cast<TGridRow *>(record));
        TList &loans = m_lists[size_t(TGridKind::BorrowerLoans)];
        // The loans list is emptied and rebound before Rebuild changes the collection, so the grid
        // holds no old rows while it runs.
        loans.rows.clear();
        loans.grid->SetRows(&loans.rows);
        c.borrowerLoans().Rebuild(selected, c.loans());
        fillRows(TGridKind::BorrowerLoans);
    }
    m_commands->selectionChanged(kind);
}

// Rebuilds the author books list from the selected authors, or from the current author when none
// is selected. With m_deferAuthorBooks set and another tab current, the list is instead emptied
// once and marked pending, and tabChanged fills it on reaching the authors tab.
void TMain::fillAuthorBooks()
{
    TCollections &c = m_library.collections();
    TList &books = m_lists[size_t(TGridKind::AuthorBooks)];
    QList<TAuthor *> selected;
    if (m_deferAuthorBooks && currentTab() != TCommandState::Tab::Authors) {
        // Emptied while it waits: no book it held can be deleted under it.
        if (m_authorBooksPending)
            return;
        m_authorBooksPending = true;
    } else {
        m_authorBooksPending = false;
        const TGrid &authors = *m_lists[size_t(TGridKind::Authors)].grid;
        for (TGridRow *row : authors.SelectionModel().SelectedRecords())
            selected << static_cast<TAuthor *>(row);
        const TGridRow *record = authors.RecordAt(authors.SelectionModel().CurrentRow());
        if (selected.isEmpty() && record)
            selected << static_cast<TAuthor *>(const_cast<TGridRow *>(record));
    }
    books.rows.clear();
    books.grid->SetRows(&books.rows);
    c.authorBooks().Rebuild(selected, c.authors(), c.books());
    fillRows(TGridKind::AuthorBooks);
}

void TMain::updateStatusBar()
{
    const QString book = m_library.configuration().NomBaseLivres;
    // Shows the file name without its folder or last suffix, so "C:/data/my.books.LIV" gives
    // "my.books"; with no file the text reads as a new database.
    m_ui->stbDatabase->setText(book.isEmpty() ? tr("Nouvelle base") : QFileInfo(book).completeBaseName());
    m_ui->stbCounter->setText(counterText());
}

// Builds the counter from the current tab's main list: the shown, total and selected record
// counts. Before the lists exist it shows zeros. The tab index is clamped as in currentTab().
QString TMain::counterText() const
{
    static const struct
    {
        TCounterText::Kind counter;
        TGridKind list;
    } tabs[] = {{TCounterText::Kind::Books, TGridKind::Books},
                {TCounterText::Kind::Authors, TGridKind::Authors},
                {TCounterText::Kind::Loans, TGridKind::Loans},
                {TCounterText::Kind::Borrowers, TGridKind::Borrowers},
                {TCounterText::Kind::SearchResults, TGridKind::BooksSearch}};
    const auto &tab = tabs[qBound(0, m_ui->pcPrincipal->currentIndex(), 4)];
    const TList &list = m_lists[size_t(tab.list)];
    if (!list.grid)
        return TCounterText::text(tab.counter, 0, 0, 0);
    return TCounterText::text(tab.counter, list.grid->ShownRecordCount(), list.grid->RecordCount(),
                              int(list.grid->SelectionModel().SelectedRecords().size()));
}

void TMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // firstShow runs only once, at the first show.
    if (!m_shown) {
        m_shown = true;
        firstShow();
    }
}

// The base class handles the event first. After the first paint request is handled, the quick
// filter preparation deferred by refreshLists is posted with a zero timer, so it runs after the
// paint. The flag is cleared first, so only one preparation is posted.
bool TMain::event(QEvent *event)
{
    const bool painting = event->type() == QEvent::UpdateRequest;
    const bool handled = QMainWindow::event(event);
    if (painting && m_prepareAfterPaint) {
        m_prepareAfterPaint = false;
        QTimer::singleShot(0, this, [this] {
            if (hasLists())
                m_filterBar->filter().Prepare(quickFilterLists());
        });
    }
    return handled;
}

// Pushes the configuration into the window, after the options dialog or at the first show; the
// numbered steps follow the options' order. m_applying blocks re-entry while a run is under way,
// and nothing happens before the lists exist. keepLanguage skips the language switch and keepLists
// skips refilling the lists.
void TMain::applySettings(bool keepLanguage, bool keepLocks, bool keepLists)
{
    if (m_applying || !hasLists())
        return;
    m_applying = true;
    const TConfiguration &config = m_library.configuration();
    // 1. The interface language.
    if (!keepLanguage)
        switchLanguage(keepLists); // else the lists are shown again below
    // 2. Modes: the tabs and commands of the bases switched on (the command
    //    state below shows and hides them).
    // 3, 7. The lists' selection look and group colours.
    for (size_t k = 0; k < m_lists.size(); ++k) {
        TGridColumnSets::ApplyConfiguration(*m_lists[k].grid, config);
        TGridColumnSets::ApplyColours(*m_lists[k].grid, TGridKind(k), config);
        m_lists[k].view->viewport()->update();
    }
    // 7. The gradient backgrounds of the tabs.
    using S = TGradientBackground::Surface;
    const std::pair<QWidget *, S> surfaces[] = {{m_ui->tsBook, S::BooksTab},
                                                {m_ui->tsAuthor, S::AuthorsTab},
                                                {m_ui->tsLoan, S::LoansTab},
                                                {m_ui->tsBorrower, S::BorrowersTab},
                                                {m_ui->tsSearch, S::SearchTab}};
    for (const auto &[page, surface] : surfaces)
        TGradientBackground::apply(page, surface, config);
    // 5. Tab icons.
    QTabWidget *tabs = m_ui->pcPrincipal;
    // The form's own tab icons are captured the first time, so turning ImageOnglet off and then on
    // again brings them back.
    if (m_tabIcons.isEmpty()) {
        for (int i = 0; i < tabs->count(); ++i)
            m_tabIcons << tabs->tabIcon(i);
    }
    for (int i = 0; i < tabs->count() && i < m_tabIcons.size(); ++i)
        tabs->setTabIcon(i, config.ImageOnglet ? m_tabIcons.at(i) : QIcon());
    // 6. The database's labels and captions; the quick filter only when it
    //    has fields to look at; the lists shown again.
    applyDatabaseLabels();
    // The filter box is enabled only when at least one of the author, title or comment fields is
    // searched.
    m_ui->zdsFilter->setEnabled(config.FiltreAuteur || config.FiltreTitre || config.FiltreCommentaire);
    if (!keepLists)
        refreshLists();
    // 10. Window mode and detail panels.
    m_geometry->applyWindowMode();
    for (TGridKind kind :
         {TGridKind::Books, TGridKind::Authors, TGridKind::Loans, TGridKind::Borrowers, TGridKind::BooksSearch})
        m_lists[size_t(kind)].detail->setVisible(config.ShowDetails);
    m_lists[size_t(TGridKind::AuthorBooks)].view->setVisible(config.ShowDetails);
    m_lists[size_t(TGridKind::BorrowerLoans)].view->setVisible(config.ShowDetails);
    // The picture walls: their cell size, and wall or list as recorded.
    for (TGridKind kind : {TGridKind::Books, TGridKind::Authors, TGridKind::BooksSearch}) {
        m_lists[size_t(kind)].picture->setSizeAndMargin(config.PictureSize, config.PictureMargin);
        // Each wall is shown or hidden as recorded; showPictures writes the same value back to the
        // setting.
        showPictures(kind, kind == TGridKind::Books     ? config.BooksPictureGrid
                           : kind == TGridKind::Authors ? config.AuthorsPictureGrid
                                                        : config.BooksSearchPictureGrid);
    }
    // 12. Reminder commands only with reminder e-mails.
    for (const char16_t *name : {u"actLoanSendReminders", u"actBorrowerSendReminder"}) {
        // Actions missing from the set are skipped.
        if (QAction *a = m_actions->action(QString::fromUtf16(name)))
            a->setVisible(config.ReminderEmails);
    }
    // 11, 14. The locks' enabling and the window state (captions, menus, tabs).
    Q_UNUSED(keepLocks)
    refreshState();
    m_applying = false;
}

// Loads the configured language, or French, retranslates the open windows, and puts back the
// window's position and current tab. languageSwitching is set for the duration, so refreshState
// ignores the events this causes. With no languages available nothing happens. showLists also
// refreshes the headers, detail panels and commands.
void TMain::switchLanguage(bool showLists)
{
    TConfiguration &config = m_library.configuration();
    if (config.availableLanguages.isEmpty())
        return;
    const QPoint position = pos();
    const int tab = m_ui->pcPrincipal->currentIndex();
    config.languageSwitching = true;
    // A name that is not in the list (or none) asks for French.
    const auto entry = TLanguages::find(config.availableLanguages, config.Language);
    const auto wanted = entry ? entry : TLanguages::french(config.availableLanguages);
    // The configuration defaults in use are noted before loading and passed back to
    // restoreLanguageDefaults after retranslation.
    const QList<bool> inUse = config.languageDefaultsInUse();
    // The language loads only when an entry was found and a loadLanguage callback is set. On
    // failure, retranslation is skipped, but the position and tab are still restored.
    const bool loaded = wanted && config.loadLanguage && config.loadLanguage(*wanted);
    if (loaded) {
        // The posted QEvent::LanguageChange reach the windows first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        TRetranslation::retranslateWindows();
        config.restoreLanguageDefaults(inUse);
    }
    config.languageSwitching = false;
    move(position);
    // Any quick filter text is cleared after the switch.
    if (!m_ui->zdsFilter->text().isEmpty())
        m_ui->zdsFilter->clear();
    m_filterBar->applyFlagLabels();
    if (hasLists()) {
        for (size_t k = 0; k < m_lists.size(); ++k) {
            TGrid &grid = *m_lists[k].grid;
            TGridColumnSets::RenameColumns(grid, TGridKind(k), config);
            // Headers, group captions and cells take their texts when they
            // are painted: the records, their order (the collation is not the
            // interface's) and their groups stay as they are.
            if (showLists)
                m_lists[k].view->horizontalHeader()->viewport()->update();
            m_lists[k].view->viewport()->update();
        }
        applyDatabaseLabels();
        if (showLists) {
            for (TList &list : m_lists) {
                if (list.detail)
                    list.detail->showRecord(list.grid->RecordAt(list.grid->SelectionModel().CurrentRow()));
            }
            m_commands->refreshCommands();
        }
    }
    m_ui->pcPrincipal->setCurrentIndex(tab);
    refreshState();
}

// Switches a list between its grid view and its picture wall. It records the choice in the
// configuration, sets the toolbar button without re-entering through its toggled signal, and
// carries keyboard focus across. The wall is rebuilt each time it is shown. Kinds without a stack
// return at once.
void TMain::showPictures(TGridKind kind, bool pictures)
{
    TList &list = m_lists[size_t(kind)];
    if (!list.stack)
        return;
    TConfiguration &config = m_library.configuration();
    // Any kind other than Books or Authors maps to the search setting; only three kinds get past
    // the stack check.
    bool &setting = kind == TGridKind::Books     ? config.BooksPictureGrid
                    : kind == TGridKind::Authors ? config.AuthorsPictureGrid
                                                 : config.BooksSearchPictureGrid;
    setting = pictures;
    QToolButton *button = kind == TGridKind::Books     ? m_ui->btnBooksPictureGrid
                          : kind == TGridKind::Authors ? m_ui->btnAuthorsPictureGrid
                                                       : m_ui->btnBooksSearchPictureGrid;
    if (button->isChecked() != pictures) {
        const QSignalBlocker blocker(button);
        button->setChecked(pictures);
    }
    QWidget *shown = pictures ? static_cast<QWidget *>(list.picture) : list.view;
    // Focus is moved only when the widget being replaced held it.
    const bool hadFocus = list.stack->currentWidget() && list.stack->currentWidget()->hasFocus();
    list.stack->setCurrentWidget(shown);
    if (pictures)
        list.picture->rebuild();
    if (hadFocus)
        shown->setFocus();
}

// The page is clamped to the options' range, so 99 opens the last page. When the dialog does not
// report applied changes, nothing is applied. Otherwise the language is kept unless it changed,
// and the lists are refilled.
void TMain::showOptions(int page)
{
    TOptionsModel::Outcome outcome;
    if (!TOptionsForm::run(m_library, TOptionsModel::Page(qBound(0, page, int(TOptionsModel::PageCount) - 1)), this,
                           &outcome))
        return;
    applySettings(!outcome.languageChanged, false, false);
}

// m_showing stays set while the geometry is restored and the settings applied, so resizeEvent
// skips its screen-size check meanwhile.
void TMain::firstShow()
{
    m_showing = true;
    m_geometry->restore();
    m_ui->pcPrincipal->setFocus();
    // Groups start collapsed in the four main lists when asked.
    if (m_library.configuration().GroupReduced && hasLists()) {
        for (TGridKind kind : {TGridKind::Books, TGridKind::Authors, TGridKind::Loans, TGridKind::Borrowers}) {
            TGrid &grid = *m_lists[size_t(kind)].grid;
            if (grid.IsGrouped()) {
                grid.SetAllExpanded(false);
                grid.Refresh();
            }
        }
    }
    // The settings pushed into the window; the lists were filled a moment
    // ago by the start and are not filled twice.
    applySettings(false, false, true);
    m_showing = false;
}

void TMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Each activation restarts the 3 s timer; checkUpdatesTimeout allows only one check.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_utlCheck.start();
}

// m_updateCheckDone is set only when a check actually starts. A run with CheckUpdates off
// therefore checks nothing, but turning the option on later allows one check at the next
// activation.
void TMain::checkUpdatesTimeout()
{
    m_utlCheck.stop();
    const TStartupSwitches &switches = programFlags().switches;
    if (!m_library.configuration().CheckUpdates || m_updateCheckDone || !switches.interactive())
        return;
    m_updateCheckDone = true;
    m_commands->updateCommands().check(true);
}

void TMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Resizes during the first show or before it are not screen-size checked.
    if (m_showing || !m_shown)
        return;
    m_geometry->checkScreenSize();
}

// Accepts exactly one path, to an existing file with the LIV suffix in any case: "a.liv" passes,
// while two files or "a.txt" are refused.
bool TMain::acceptsDroppedFiles(const QStringList &paths)
{
    if (paths.size() != 1)
        return false;
    const QFileInfo info(paths.first());
    return info.isFile() && info.suffix().toUpper() == QLatin1String("LIV");
}

// Gives one entry for each URL, with a non-local URL taking an empty entry, so a drop of two URLs
// is refused even if only one of them is local.
static QStringList localPaths(const QMimeData *data)
{
    QStringList paths;
    if (data && data->hasUrls()) {
        for (const QUrl &url : data->urls())
            paths << (url.isLocalFile() ? url.toLocalFile() : QString());
    }
    return paths;
}

void TMain::dragEnterEvent(QDragEnterEvent *event)
{
    if (acceptsDroppedFiles(localPaths(event->mimeData())))
        event->acceptProposedAction();
}

void TMain::dropEvent(QDropEvent *event)
{
    const QStringList paths = localPaths(event->mimeData());
    if (!acceptsDroppedFiles(paths))
        return;
    event->acceptProposedAction();
    openDatabaseFile(paths.first());
}

// Once closing or session end has begun, nothing is opened. While the window is busy, or earlier
// files still wait, the path is queued so files open in the order they arrived.
void TMain::openDatabaseFile(const QString &path)
{
    // Nothing new is opened once the program is to end.
    if (m_closing || m_sessionEnding)
        return;
    if (isBusy() || !m_waitingFiles.isEmpty()) {
        m_waitingFiles << path;
        m_waitingFilesTimer.start();
        return;
    }
    if (m_library.openDatabase(path))
        updateStatusBar();
}

// The window is busy inside a nested event loop, while the library shows progress, or while any
// other top-level dialog is visible.
bool TMain::isBusy() const
{
    if (QThread::currentThread()->loopLevel() > 1)
        return true;
    if (m_library.isProgressShown())
        return true;
    // Every window but this one is a dialog, shown modal (tests show them
    // without a loop of their own).
    for (const QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget != this && qobject_cast<const QDialog *>(widget) && widget->isVisible())
            return true;
    }
    return false;
}

// Opens one queued file per tick, and only when the window is free. A close or session end drops
// the queue.
void TMain::openWaitingFiles()
{
    if (m_closing || m_sessionEnding) {
        m_waitingFiles.clear();
        m_waitingFilesTimer.stop();
        return;
    }
    if (isBusy())
        return;
    m_waitingFilesTimer.stop();
    if (m_waitingFiles.isEmpty())
        return;
    const QString path = m_waitingFiles.takeFirst();
    if (m_library.openDatabase(path))
        updateStatusBar();
    // The next one waits for whatever this one asked to be done.
    if (!m_waitingFiles.isEmpty())
        m_waitingFilesTimer.start();
}

void TMain::quit()
{
    // closeEvent reads m_saveOnClose to decide whether to save.
    m_saveOnClose = true;
    close();
}

void TMain::quitWithoutSaving()
{
    m_saveOnClose = false;
    close();
}

// Handles the system's end of session: the close saves and asks nothing. The close is deferred
// while a nested loop runs.
void TMain::sessionEnding()
{
    // A second signal while the close runs or waits: the one under way goes on.
    if (m_closed || m_systemClose || (m_sessionEnding && m_sessionEndRetry))
        return;
    if (!m_sessionEnding) {
        m_sessionEnding = true;
        // The wait is measured from the first signal, not from each retry.
        m_sessionEndClock.start();
    }
    m_saveOnClose = true;
    // A question, a dialog or a progress loop is open: closing from inside it
    // would pull the data from under the code waiting on it. It gets its safe
    // answer, and the close runs once its loop has returned.
    if (QThread::currentThread()->loopLevel() > 1) {
        answerOpenDialogs();
        // The close is retried every 50 ms until the loop returns or SessionEndWaitMs has passed
        // since the first signal.
        if (m_sessionEndClock.elapsed() < SessionEndWaitMs) {
            m_sessionEndRetry = true;
            QTimer::singleShot(50, this, [this] {
                m_sessionEndRetry = false;
                sessionEnding();
            });
            return;
        }
        // A loop that does not end (a blocking network call, say): save
        // anyway and end here, since nothing may run after the data is gone.
        qWarning("Tomary: the session ends while a task is still running; saving now");
        m_systemClose = true;
        close();
        // std::_Exit ends the process at once, without destructors or atexit handlers, so nothing
        // runs after the close has saved.
        std::_Exit(0);
    }
    // The system does not wait for answers: the save asks nothing.
    m_systemClose = true;
    // m_systemClose makes closeEvent save in CloseMode::System and is cleared afterwards, so later
    // closes count as the user's.
    close();
    m_systemClose = false;
}

// Gives each visible dialog the least committing answer. A message box gets its Escape button, or
// else the first button it has in the order listed. Any other dialog, or a box with none of these
// buttons, is rejected.
void TMain::answerOpenDialogs()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QDialog *>(widget);
        if (!dialog || !dialog->isVisible())
            continue;
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            // The answer of Esc, else the most careful one offered.
            QAbstractButton *answer = box->escapeButton();
            // The first button present wins, so a Yes/No box without an Escape button answers No.
            for (const QMessageBox::StandardButton b : {QMessageBox::Cancel, QMessageBox::Abort, QMessageBox::NoToAll,
                                                        QMessageBox::No, QMessageBox::Ok, QMessageBox::Close}) {
                if (!answer)
                    answer = box->button(b);
            }
            if (answer) {
                answer->click();
                continue;
            }
        }
        dialog->reject();
    }
}

// Saves the databases, then the cache, use time, list layouts, geometry and configuration, and
// empties the library. A second close after m_closed is accepted at once. m_closing is set first,
// so no file is opened meanwhile.
void TMain::closeEvent(QCloseEvent *event)
{
    if (m_closed) {
        event->accept();
        return;
    }
    m_closing = true;
    // When not interactive, or after a failed configuration load, the window closes without saving
    // anything, layouts and configuration included.
    if (!programFlags().switches.interactive() || m_abandoned) {
        event->accept();
        return;
    }
    try {
        if (m_saveOnClose
            && !m_library.saveDatabasesOnClose(m_systemClose ? TLibrary::CloseMode::System
                                                             : TLibrary::CloseMode::User)) {
            // The save was refused, so the window stays open and files may be opened again.
            m_closing = false;
            event->ignore();
            return;
        }
    } catch (...) {
        // Errors while closing never keep the window open.
    }
    try {
        m_library.emptyCacheFolder();
        m_library.accumulateUseTime();
        if (hasLists()) {
            for (const TList &list : m_lists)
                TGridColumnSets::SaveLayout(*list.grid, m_library.configuration());
        }
        m_geometry->record();
        m_library.saveConfiguration();
        m_library.clear();
    } catch (...) {
    }
    // m_closed is set even after an error above, so the next close is accepted straight away.
    m_closed = true;
    event->accept();
}

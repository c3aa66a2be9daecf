#include "TMain.h"

#include "TAboutForm.h"
#include "TDatabasesForm.h"
#include "TDetailPanel.h"
#include "TGuiInteraction.h"
#include "TInformationsForm.h"
#include "TMainActions.h"
#include "library/TCounterText.h"
#include "library/TDatabaseSet.h"
#include "library/TLibrary.h"
#include "core/TProgramFlags.h"
#include "library/TStartup.h"
#include "data/TAuthor.h"
#include "data/TBook.h"
#include "data/TBorrower.h"
#include "data/TLoan.h"
#include "ui/grid/TGridView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QScreen>
#include <QSplitter>
#include <QSplitterHandle>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

TMain::TMain(TLibrary &library, QWidget *parent)
    : QMainWindow(parent)
    , m_library(library)
{
    setObjectName(QStringLiteral("TMain"));
    setWindowTitle(QStringLiteral("Tomary"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/tomary.svg")));
    resize(1000, 680);
    buildWindow();
    buildMenus();
    buildToolBar();
    buildStatusBar();
    connect(m_tabs, &QTabWidget::currentChanged, this, &TMain::tabChanged);

    // Creation step.
    centreOnScreen();
    m_tabs->setCurrentIndex(0);
    if (auto *gui = dynamic_cast<TGuiInteraction *>(&m_library.interaction())) {
        gui->setParentWidget(this);
        gui->setProgressWidgets(m_hintPanel, m_progress);
    }
    // The saved rectangle defaults to the window's own.
    m_library.configuration().MainRect = geometry();
    if (!m_library.loadConfiguration()) {
        m_abandoned = true;
        return;
    }
    buildLists();
    connectFileCommands();
    connectRecordCommands();
    applyWindowMode();
    qApp->installEventFilter(this);
    m_library.launcher = [this] {
        return TDatabasesForm::runLauncher(m_library.configuration(), m_library.databases(), this);
    };
    m_utlCheck.setSingleShot(true);
    m_utlCheck.setInterval(3000);
    connect(&m_utlCheck, &QTimer::timeout, this, &TMain::checkUpdatesTimeout);
    setAcceptDrops(true);

    const TStartupSwitches &switches = programFlags().switches;
    if (!switches.interactive())
        return;

    m_library.loadAuthorFile();
    m_library.openFirstDatabase(switches.databasePath);
    m_library.loadBorrowerFile();
    m_library.loadLoanFile();
    m_library.loadPriceCodeFile();
    refreshLists();
    refreshState();
}

TCommandState::Tab TMain::currentTab() const
{
    return TCommandState::Tab(qBound(0, m_tabs->currentIndex(), 4));
}

TMain::~TMain()
{
    // The views read their grids: they go before the grids do.
    for (TList &list : m_lists) {
        delete list.view;
        delete list.detail;
    }
}

void TMain::buildWindow()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("pcPrincipal"));
    const struct
    {
        const char16_t *name;
        const char16_t *caption;
        const char16_t *icon;
    } tabs[] = {
        {u"tsBook", u"Base des livres", u"x-office-document"},
        {u"tsAuthor", u"Base des auteurs", u"system-users"},
        {u"tsLoan", u"Base des prêts", u"appointment-new"},
        {u"tsBorrower", u"Base des emprunteurs", u"x-office-address-book"},
        {u"tsSearch", u"Recherche", u"system-search"},
    };
    TMainActions::installIconTheme();
    for (const auto &tab : tabs) {
        auto *page = new QWidget(m_tabs);
        page->setObjectName(QString::fromUtf16(tab.name));
        m_tabs->addTab(page, QIcon::fromTheme(QString::fromUtf16(tab.icon)), QString::fromUtf16(tab.caption));
    }
    setCentralWidget(m_tabs);
}

void TMain::buildMenus()
{
    m_actions = new TMainActions(this);
    m_actions->buildMenuBar(menuBar());
    m_actions->setAvailable(QStringLiteral("actFileQuit"));
    m_actions->setAvailable(QStringLiteral("actFileQuitWithoutSaving"));
    m_actions->setAvailable(QStringLiteral("actHelpAbout"));
    connect(m_actions->action(QStringLiteral("actFileQuit")), &QAction::triggered, this, &TMain::quit);
    connect(m_actions->action(QStringLiteral("actFileQuitWithoutSaving")), &QAction::triggered, this,
            &TMain::quitWithoutSaving);
    connect(m_actions->action(QStringLiteral("actHelpAbout")), &QAction::triggered, this, &TMain::showAbout);
}

void TMain::buildToolBar()
{
    m_toolBar = addToolBar(QStringLiteral("Standard"));
    m_toolBar->setObjectName(QStringLiteral("tlbStandard"));
    m_toolBar->setMovable(false);
    m_toolBar->setIconSize(QSize(20, 20));
    const struct
    {
        const char16_t *action;
        QStyle::StandardPixmap icon;
        const char16_t *tip;
    } buttons[] = {
        {u"actFileOpen", QStyle::SP_DialogOpenButton, u"Ouvrir une base de livres"},
        {u"actFileSave", QStyle::SP_DialogSaveButton, u"Enregistrer la base de livres"},
        {u"actFilePrintDatabase", QStyle::SP_FileDialogDetailedView, u"Imprimer la liste"},
        {nullptr, QStyle::SP_CustomBase, nullptr},
        {u"actBookAdd", QStyle::SP_FileIcon, u"Ajouter un livre"},
        {u"actBookImport", QStyle::SP_ArrowDown, u"Importer un livre depuis le catalogue en ligne"},
        {u"actAuthorAdd", QStyle::SP_DirHomeIcon, u"Ajouter un auteur"},
        {u"actLoanAdd", QStyle::SP_ArrowRight, u"Ajouter un prêt"},
        {u"actBorrowerAdd", QStyle::SP_DirLinkIcon, u"Ajouter un emprunteur"},
        {u"actSearchSearchBook", QStyle::SP_FileDialogContentsView, u"Recherche avancée"},
        {nullptr, QStyle::SP_CustomBase, nullptr},
    };
    for (const auto &b : buttons) {
        if (!b.action) {
            m_toolBar->addSeparator();
            continue;
        }
        QAction *a = m_actions->action(QString::fromUtf16(b.action));
        if (a->icon().isNull())
            a->setIcon(style()->standardIcon(b.icon));
        m_toolBar->addAction(a);
    }

    // The quick-filter panel, 12 pixels right of the last separator.
    auto *panel = new QWidget(m_toolBar);
    panel->setObjectName(QStringLiteral("pnlToolbar"));
    panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(12, 0, 0, 0);
    layout->setSpacing(2);
    m_filter = new QLineEdit(panel);
    m_filter->setObjectName(QStringLiteral("zdsFilter"));
    m_filter->setPlaceholderText(QStringLiteral("Rechercher..."));
    m_filter->setFixedWidth(240);
    m_filter->setEnabled(false);
    m_filter->setToolTip(TMainActions::notAvailableTip());
    m_clearFilter = new QToolButton(panel);
    m_clearFilter->setObjectName(QStringLiteral("btnClearFilter"));
    m_clearFilter->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    m_clearFilter->setAutoRaise(true);
    connect(m_clearFilter, &QToolButton::clicked, this, [this] {
        m_filter->clear();
        m_tabs->setFocus();
    });
    layout->addWidget(m_filter);
    layout->addWidget(m_clearFilter);
    m_filterPanel = m_toolBar->addWidget(panel);

    // The panel of each tab after the filter. Their controls belong to the
    // quick filter's flag and loan toggles and to the picture view, which this
    // version does not have yet: present, disabled, and saying so.
    auto makePanel = [this](const char16_t *name) {
        auto *w = new QWidget(m_toolBar);
        w->setObjectName(QString::fromUtf16(name));
        w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        auto *l = new QHBoxLayout(w);
        l->setContentsMargins(8, 0, 0, 0);
        l->setSpacing(4);
        return w;
    };
    auto addButton = [](QWidget *panel, const char16_t *name, const QString &icon, const QString &tip) {
        auto *b = new QToolButton(panel);
        b->setObjectName(QString::fromUtf16(name));
        b->setIcon(QIcon::fromTheme(icon));
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setEnabled(false);
        b->setToolTip(tip + QStringLiteral("\n") + TMainActions::notAvailableTip());
        panel->layout()->addWidget(b);
    };
    const QString pictures = QStringLiteral("Affiche les images / la liste");
    QWidget *books = makePanel(u"pnlBookToolbar");
    for (int i = 0; i < 4; ++i) {
        // The flag's picture when the database gives one; its label is the tip.
        auto *flag = new QCheckBox(books);
        flag->setObjectName(QStringLiteral("chkFlag%1").arg(i + 1));
        flag->setTristate(true);
        flag->setCheckState(Qt::PartiallyChecked);
        flag->setEnabled(false);
        books->layout()->addWidget(flag);
    }
    addButton(books, u"btnBooksPictureGrid", QStringLiteral("image-x-generic"), pictures);
    QWidget *authors = makePanel(u"pnlAuthorToolbar");
    addButton(authors, u"btnAuthorsPictureGrid", QStringLiteral("image-x-generic"), pictures);
    QWidget *loans = makePanel(u"pnlLoanToolbar");
    addButton(loans, u"btnLoanReturned", QStringLiteral("edit-undo"),
              QStringLiteral("Masque/affiche les prêts déjà rendus"));
    addButton(loans, u"btnLoanCurrent", QStringLiteral("appointment-new"),
              QStringLiteral("Masque/affiche les prêts en cours qui ne sont pas hors délai"));
    QWidget *search = makePanel(u"pnlBooksSearchToolbar");
    addButton(search, u"btnBooksSearchPictureGrid", QStringLiteral("image-x-generic"), pictures);
    m_tabPanels = {m_toolBar->addWidget(books), m_toolBar->addWidget(authors), m_toolBar->addWidget(loans),
                   m_toolBar->addWidget(search)};
}

void TMain::tabChanged()
{
    refreshState();
    static const TGridKind mainLists[] = {TGridKind::Books, TGridKind::Authors, TGridKind::Loans, TGridKind::Borrowers,
                                          TGridKind::BooksSearch};
    if (TGridView *view = gridView(mainLists[size_t(currentTab())]))
        view->setFocus();
}

void TMain::refreshState()
{
    // Each record menu shows only on its own tab.
    const QWidget *page = m_tabs->currentWidget();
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
    for (int i = 0; i < 4; ++i) {
        if (auto *flag = m_toolBar->findChild<QCheckBox *>(QStringLiteral("chkFlag%1").arg(i + 1))) {
            flag->setIcon(options.FlagPictures[i].isEmpty() ? QIcon() : QIcon(options.FlagPictures[i]));
            flag->setToolTip(options.FlagLabels[i] + QStringLiteral("\n") + TMainActions::notAvailableTip());
        }
    }
    if (m_tabPanels.size() == 4) {
        m_tabPanels[0]->setVisible(tab == QLatin1String("tsBook"));
        m_tabPanels[1]->setVisible(tab == QLatin1String("tsAuthor"));
        m_tabPanels[2]->setVisible(tab == QLatin1String("tsLoan") || tab == QLatin1String("tsBorrower"));
        m_tabPanels[3]->setVisible(tab == QLatin1String("tsSearch"));
    }

    refreshRecentCommands();
    refreshCommands();
    const QString description = m_library.configuration().Database.Description;
    setWindowTitle(description.isEmpty() ? QStringLiteral("Tomary") : QStringLiteral("Tomary - ") + description);
    updateStatusBar();
}

void TMain::buildLists()
{
    const TConfiguration &config = m_library.configuration();
    for (size_t k = 0; k < m_lists.size(); ++k) {
        const auto kind = TGridKind(k);
        TList &list = m_lists[k];
        list.grid = std::make_unique<TGrid>(TGridColumnSets::ObjectName(kind));
        TGridColumnSets::DefineColumns(*list.grid, kind, config);
        TGridColumnSets::ApplyConfiguration(*list.grid, config);
        TGridColumnSets::LoadLayout(*list.grid, kind, config);
        list.grid->SetRows(&list.rows);
        list.view = new TGridView(list.grid.get());
        list.view->setObjectName(TGridColumnSets::ObjectName(kind));
        const bool books = kind == TGridKind::Books || kind == TGridKind::BooksSearch;
        list.detail = new TDetailPanel(*list.grid, config, books ? 19 : -1);
        if (books)
            list.detail->setCodeIndex(10);
        connect(list.grid.get(), &TGrid::currentRowChanged, this, [this, kind] { currentRecordChanged(kind); });
        connect(list.grid.get(), &TGrid::selectionChanged, this, [this, kind] { selectionChanged(kind); });
        connect(list.view, &TGridView::rowDoubleClicked, this, [this, kind] { listDoubleClicked(kind); });
        list.view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list.view, &QWidget::customContextMenuRequested, this, [this, kind](const QPoint &position) {
            static const char16_t *popups[] = {u"mnpBook",     u"mnpAuthor",       u"mnpBookAuthor", u"mnpLoan",
                                               u"mnpBorrower", u"mnpLoanBorrower", u"mnpSearch"};
            m_popupKind = kind;
            if (QMenu *menu = m_actions->popup(QString::fromUtf16(popups[size_t(kind)])))
                menu->popup(m_lists[size_t(kind)].view->viewport()->mapToGlobal(position));
        });
        connect(list.grid.get(), &TGrid::rowSelected, this, [this, kind] { currentRecordChanged(kind); });
    }

    // Each tab: its list (or two lists one above the other) and the detail
    // panel of the current record, separated by splitters.
    auto pane = [this](const char16_t *name, Qt::Orientation orientation, QWidget *first, QWidget *second) {
        auto *splitter = new QSplitter(orientation);
        splitter->setObjectName(QString::fromUtf16(name));
        splitter->addWidget(first);
        splitter->addWidget(second);
        splitter->setChildrenCollapsible(false);
        m_splitters << splitter;
        return splitter;
    };
    auto place = [this](const char16_t *tab, QWidget *content) {
        QWidget *page = m_tabs->findChild<QWidget *>(QString::fromUtf16(tab));
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(4, 4, 4, 4);
        layout->addWidget(content);
    };
    auto list = [this](TGridKind kind) -> TList & { return m_lists[size_t(kind)]; };
    QSplitter *book = pane(u"splBook", Qt::Horizontal, list(TGridKind::Books).view, list(TGridKind::Books).detail);
    QSplitter *authors2 =
        pane(u"splAuthor2", Qt::Vertical, list(TGridKind::Authors).view, list(TGridKind::AuthorBooks).view);
    QSplitter *author = pane(u"splAuthor", Qt::Horizontal, authors2, list(TGridKind::Authors).detail);
    QSplitter *loan = pane(u"splLoan", Qt::Horizontal, list(TGridKind::Loans).view, list(TGridKind::Loans).detail);
    QSplitter *borrowers2 =
        pane(u"splBorrower2", Qt::Vertical, list(TGridKind::Borrowers).view, list(TGridKind::BorrowerLoans).view);
    QSplitter *borrower = pane(u"splBorrower", Qt::Horizontal, borrowers2, list(TGridKind::Borrowers).detail);
    QSplitter *search =
        pane(u"splBookSearch", Qt::Horizontal, list(TGridKind::BooksSearch).view, list(TGridKind::BooksSearch).detail);
    for (QSplitter *s : {book, author, loan, borrower, search}) {
        s->setStretchFactor(0, 3);
        s->setStretchFactor(1, 1);
    }
    place(u"tsBook", book);
    place(u"tsAuthor", author);
    place(u"tsLoan", loan);
    place(u"tsBorrower", borrower);
    place(u"tsSearch", search);
    list(TGridKind::AuthorBooks).detail->hide();
    list(TGridKind::BorrowerLoans).detail->hide();
    // Without details the lists fill their tabs: no detail panel, and no
    // second list on the authors and borrowers tabs.
    if (!config.ShowDetails) {
        for (TGridKind kind : {TGridKind::Books, TGridKind::Authors, TGridKind::Loans, TGridKind::Borrowers,
                               TGridKind::BooksSearch})
            list(kind).detail->hide();
        list(TGridKind::AuthorBooks).view->hide();
        list(TGridKind::BorrowerLoans).view->hide();
    }
}

void TMain::fillRows(TGridKind kind)
{
    TCollections &c = m_library.collections();
    TGridRowList &rows = m_lists[size_t(kind)].rows;
    rows.clear();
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
        break; // the search results arrive with the advanced search
    }
    TGrid &grid = *m_lists[size_t(kind)].grid;
    grid.SetRows(&rows);
    grid.MarkGroupsStale();
    grid.Refresh();
}

void TMain::refreshLists()
{
    if (!m_lists[0].grid)
        return;
    for (size_t k = 0; k < m_lists.size(); ++k)
        fillRows(TGridKind(k));
    for (size_t k = 0; k < m_lists.size(); ++k)
        currentRecordChanged(TGridKind(k));
    for (size_t k = 0; k < m_lists.size(); ++k)
        readSelection(TGridKind(k));
    refreshCommands();
}

void TMain::detachLists()
{
    for (TList &list : m_lists) {
        if (!list.grid)
            continue;
        list.rows.clear();
        list.grid->SetRows(&list.rows);
        list.grid->Refresh();
        list.detail->showRecord(nullptr);
    }
}

void TMain::currentRecordChanged(TGridKind kind)
{
    TList &list = m_lists[size_t(kind)];
    if (!list.grid)
        return;
    const TGridRow *record = list.grid->RecordAt(list.grid->CurrentRow());
    list.detail->showRecord(record);
    TCollections &c = m_library.collections();
    // The second lists follow the selection of the first.
    if (kind == TGridKind::Authors) {
        QList<TAuthor *> selected;
        for (TGridRow *row : list.grid->SelectedRecords())
            selected << static_cast<TAuthor *>(row);
        if (selected.isEmpty() && record)
            selected << static_cast<TAuthor *>(const_cast<TGridRow *>(record));
        TList &books = m_lists[size_t(TGridKind::AuthorBooks)];
        books.rows.clear();
        books.grid->SetRows(&books.rows);
        c.authorBooks().Rebuild(selected, c.authors(), c.books());
        fillRows(TGridKind::AuthorBooks);
    } else if (kind == TGridKind::Borrowers) {
        QList<TBorrower *> selected;
        for (TGridRow *row : list.grid->SelectedRecords())
            selected << static_cast<TBorrower *>(row);
        if (selected.isEmpty() && record)
            selected << static_cast<TBorrower *>(const_cast<TGridRow *>(record));
        TList &loans = m_lists[size_t(TGridKind::BorrowerLoans)];
        loans.rows.clear();
        loans.grid->SetRows(&loans.rows);
        c.borrowerLoans().Rebuild(selected, c.loans());
        fillRows(TGridKind::BorrowerLoans);
    }
    selectionChanged(kind);
}

void TMain::connectFileCommands()
{
    TDatabaseSet &databases = m_library.databases();
    databases.hooks.detach = [this] { detachLists(); };
    databases.hooks.changed = [this] {
        refreshLists();
        refreshState();
    };
    const struct
    {
        const char16_t *name;
        std::function<void()> run;
    } commands[] = {
        {u"actFileNew", [&databases] { databases.newDatabase(); }},
        {u"actFileOpen", [&databases] { databases.openWithDialog(); }},
        {u"actFileMerge", [&databases] { databases.merge(); }},
        {u"actFileSave", [&databases] { databases.save(); }},
        {u"actFileSaveAs", [&databases] { databases.saveAs(); }},
    };
    for (const auto &c : commands) {
        const QString name = QString::fromUtf16(c.name);
        m_actions->setAvailable(name);
        connect(m_actions->action(name), &QAction::triggered, this, c.run);
    }
    m_actions->setAvailable(QStringLiteral("actFileRecentManage"));
    connect(m_actions->action(QStringLiteral("actFileRecentManage")), &QAction::triggered, this, [this] {
        const auto result = TDatabasesForm::runManage(m_library.configuration(), m_library.databases(), this);
        if (!result.pathToOpen.isEmpty())
            m_library.databases().open(result.pathToOpen);
        refreshState();
    });
    m_actions->setAvailable(QStringLiteral("actFileInformations"));
    connect(m_actions->action(QStringLiteral("actFileInformations")), &QAction::triggered, this, [this] {
        if (!m_informations) {
            m_informations = new TInformationsForm(m_library.configuration(), m_library.collections(), this);
            connect(m_informations, &TInformationsForm::authorsDisplayChanged, this,
                    [this] { fillRows(TGridKind::Authors); });
        }
        m_informations->run();
    });

    // "Sélection" of the pop-up menus: on the list that opened it.
    for (const char16_t *selection : {u"actSelectAll", u"actSelectNone", u"actSelectInvert", u"actSelectCopy"}) {
        const QString name = QString::fromUtf16(selection);
        m_actions->setAvailable(name);
        connect(m_actions->action(name), &QAction::triggered, this, [this, name] {
            TList &list = m_lists[size_t(m_popupKind)];
            if (name == QLatin1String("actSelectAll"))
                list.grid->SelectAll();
            else if (name == QLatin1String("actSelectNone"))
                list.grid->UnselectAll();
            else if (name == QLatin1String("actSelectInvert"))
                list.grid->InvertSelection();
            else
                list.view->CopySelection();
            list.view->viewport()->update();
            currentRecordChanged(m_popupKind);
        });
    }
    for (int slot = 0; slot < TConfiguration::RecentCount; ++slot) {
        const QString name = QStringLiteral("actFileRecentBase%1").arg(slot + 1);
        m_actions->setAvailable(name);
        connect(m_actions->action(name), &QAction::triggered, this, [&databases, slot] { databases.openRecent(slot); });
    }
}

void TMain::refreshRecentCommands()
{
    const QList<TDatabase> &recent = m_library.configuration().Recent;
    for (int slot = 0; slot < TConfiguration::RecentCount; ++slot) {
        QAction *a = m_actions->action(QStringLiteral("actFileRecentBase%1").arg(slot + 1));
        const bool filled = slot < recent.size() && !recent.at(slot).isEmptySlot();
        a->setVisible(filled);
        if (filled) {
            a->setText(QStringLiteral("&%1 %2").arg(slot + 1).arg(QFileInfo(recent.at(slot).path()).fileName()));
            a->setToolTip(recent.at(slot).path());
            a->setStatusTip(recent.at(slot).path());
        }
    }
}

void TMain::showAbout()
{
    TAboutForm about(this);
    about.exec();
}

void TMain::buildStatusBar()
{
    m_hintPanel = new QLabel(this);
    m_hintPanel->setObjectName(QStringLiteral("stbHint"));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("pgbProgress"));
    m_progress->setMaximumWidth(200);
    m_progress->hide();
    m_databasePanel = new QLabel(this);
    m_databasePanel->setObjectName(QStringLiteral("stbDatabase"));
    m_versionPanel = new QLabel(QStringLiteral("v") + QStringLiteral(TOMARY_VERSION_TEXT), this);
    m_versionPanel->setObjectName(QStringLiteral("stbVersion"));
    m_counterPanel = new QLabel(this);
    m_counterPanel->setObjectName(QStringLiteral("stbCounter"));
    statusBar()->addWidget(m_hintPanel, 1);
    statusBar()->addWidget(m_progress);
    statusBar()->addPermanentWidget(m_databasePanel);
    statusBar()->addPermanentWidget(m_versionPanel);
    statusBar()->addPermanentWidget(m_counterPanel);
}

void TMain::updateStatusBar()
{
    const QString book = m_library.configuration().NomBaseLivres;
    m_databasePanel->setText(book.isEmpty() ? QStringLiteral("Nouvelle base") : QFileInfo(book).completeBaseName());
    m_counterPanel->setText(counterText());
}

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
    const auto &tab = tabs[qBound(0, m_tabs->currentIndex(), 4)];
    const TList &list = m_lists[size_t(tab.list)];
    if (!list.grid)
        return TCounterText::text(tab.counter, 0, 0, 0);
    return TCounterText::text(tab.counter, list.grid->VisibleRecordCount(), list.grid->RecordCount(),
                              int(list.grid->SelectedRecords().size()));
}

void TMain::centreOnScreen()
{
    const QScreen *s = screen();
    if (!s)
        return;
    const QRect area = s->geometry();
    move(area.left() + qRound((area.width() - width()) / 2.0), area.top() + qRound((area.height() - height()) / 2.0));
}

void TMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        firstShow();
    }
}

void TMain::firstShow()
{
    m_showing = true;
    restoreGeometry();
    m_tabs->setFocus();
    // Groups start collapsed in the four main lists when asked.
    if (m_library.configuration().GroupReduced && m_lists[0].grid) {
        for (TGridKind kind : {TGridKind::Books, TGridKind::Authors, TGridKind::Loans, TGridKind::Borrowers}) {
            TGrid &grid = *m_lists[size_t(kind)].grid;
            if (grid.IsGrouped()) {
                grid.SetAllExpanded(false);
                grid.Refresh();
            }
        }
    }
    m_showing = false;
}

void TMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_utlCheck.start();
}

void TMain::checkUpdatesTimeout()
{
    m_utlCheck.stop();
    const TStartupSwitches &switches = programFlags().switches;
    if (!m_library.configuration().CheckUpdates || m_updateCheckDone || !switches.interactive())
        return;
    m_updateCheckDone = true;
    // The quiet check for a newer version starts here once the update
    // component exists.
}

void TMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (m_showing || !m_shown)
        return;
    if (const QScreen *s = screen()) {
        const QSize size = s->size();
        if (TStartup::screenTooSmall(size.width(), size.height()))
            QMessageBox::critical(this, QStringLiteral("Tomary"),
                                  QStringLiteral("Tomary ne peut s'exécuter qu'en mode 800x600. Si vous laissez "
                                                 "Windows dans cette configuration, l'affichage sera perturbé. "
                                                 "Quittez Tomary et reconfigurez l'affichage de Windows."));
    }
}

bool TMain::acceptsDroppedFiles(const QStringList &paths)
{
    if (paths.size() != 1)
        return false;
    const QFileInfo info(paths.first());
    return info.isFile() && info.suffix().toUpper() == QLatin1String("LIV");
}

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

void TMain::openDatabaseFile(const QString &path)
{
    if (m_library.openDatabase(path))
        updateStatusBar();
}

void TMain::quit()
{
    m_saveOnClose = true;
    close();
}

void TMain::quitWithoutSaving()
{
    m_saveOnClose = false;
    close();
}

void TMain::sessionEnding()
{
    m_saveOnClose = true;
    // The system does not wait for answers: the save asks nothing.
    m_systemClose = true;
    close();
    m_systemClose = false;
}

void TMain::closeEvent(QCloseEvent *event)
{
    m_closing = true;
    if (!programFlags().switches.interactive() || m_abandoned) {
        event->accept();
        return;
    }
    try {
        if (m_saveOnClose
            && !m_library.saveDatabasesOnClose(m_systemClose ? TLibrary::CloseMode::System
                                                             : TLibrary::CloseMode::User)) {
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
        if (m_lists[0].grid) {
            for (const TList &list : m_lists)
                TGridColumnSets::SaveLayout(*list.grid, m_library.configuration());
        }
        recordGeometry();
        m_library.saveConfiguration();
        m_library.clear();
    } catch (...) {
    }
    event->accept();
}

// ---------------------------------------------------------------- Command layer

QList<TGridRow *> TMain::selectedRecords(TGridKind kind) const
{
    const TList &list = m_lists[size_t(kind)];
    if (!list.grid)
        return {};
    const TGridRowList selected = list.grid->SelectedRecords();
    return QList<TGridRow *>(selected.begin(), selected.end());
}

void TMain::changeRecords(const std::function<void()> &change)
{
    // The main lists get their selection back when their records survive
    // (their records are not reallocated on the way, unlike the working
    // copies of the second lists).
    static const TGridKind kept[] = {TGridKind::Books, TGridKind::Authors, TGridKind::Loans, TGridKind::Borrowers};
    QHash<const TGridRow *, bool> selection[4];
    const TGridRow *current[4] = {};
    for (size_t i = 0; i < 4; ++i) {
        const TGrid &grid = *m_lists[size_t(kept[i])].grid;
        for (const TGridRow *row : grid.SelectedRecords())
            selection[i].insert(row, true);
        current[i] = grid.RecordAt(grid.CurrentRow());
    }
    detachLists();
    try {
        change();
    } catch (...) {
        refreshLists();
        refreshState();
        throw;
    }
    refreshLists();
    for (size_t i = 0; i < 4; ++i) {
        TGrid &grid = *m_lists[size_t(kept[i])].grid;
        for (int row = 1; row <= grid.DisplayRowCount(); ++row) {
            const TGridRow *record = grid.RecordAt(row);
            if (!record)
                continue;
            if (record == current[i])
                grid.SetCurrentRow(row);
            if (selection[i].contains(record))
                grid.SetRowSelected(row, true);
        }
    }
    refreshState();
}

void TMain::connectRecordCommands()
{
    TCollections &c = m_library.collections();
    auto books = [this](TGridKind kind) {
        QList<TBook *> books;
        for (TGridRow *row : selectedRecords(kind)) {
            auto *book = static_cast<TBook *>(row);
            // The books of an author are working copies of the real ones.
            if (kind == TGridKind::AuthorBooks)
                book = book->Original;
            if (book)
                books << book;
        }
        return books;
    };
    auto loans = [this](TGridKind kind) {
        QList<TLoan *> loans;
        for (TGridRow *row : selectedRecords(kind)) {
            auto *loan = static_cast<TLoan *>(row);
            if (kind == TGridKind::BorrowerLoans)
                loan = loan->Original;
            if (loan)
                loans << loan;
        }
        return loans;
    };
    // Each command reads its selection, then runs with the lists let go of
    // their records.
    using Change = std::function<void()>;
    const struct
    {
        const char16_t *name;
        std::function<Change()> prepare;
    } commands[] = {
        {u"actBookDelete", [&c, books] { return Change([&c, b = books(TGridKind::Books)] { c.DeleteBooks(b); }); }},
        {u"actAuthorBookDelete",
         [&c, books] { return Change([&c, b = books(TGridKind::AuthorBooks)] { c.DeleteBooks(b); }); }},
        {u"actBookDeleteAll", [&c] { return Change([&c] { c.DeleteAllBooks(); }); }},
        {u"actLoanDelete", [&c, loans] { return Change([&c, l = loans(TGridKind::Loans)] { c.DeleteLoans(l); }); }},
        {u"actBorrowerLoanDelete",
         [&c, loans] { return Change([&c, l = loans(TGridKind::BorrowerLoans)] { c.DeleteLoans(l); }); }},
        {u"actLoanDeleteAll", [&c] { return Change([&c] { c.DeleteAllLoans(); }); }},
        {u"actAuthorDelete",
         [this, &c] {
             QList<TAuthor *> authors;
             for (TGridRow *row : selectedRecords(TGridKind::Authors))
                 authors << static_cast<TAuthor *>(row);
             return Change([&c, authors] { c.DeleteAuthors(authors); });
         }},
        {u"actBorrowerDelete",
         [this, &c] {
             QList<TBorrower *> borrowers;
             for (TGridRow *row : selectedRecords(TGridKind::Borrowers))
                 borrowers << static_cast<TBorrower *>(row);
             return Change([&c, borrowers] { c.DeleteBorrowers(borrowers); });
         }},
    };
    for (const auto &command : commands) {
        const QString name = QString::fromUtf16(command.name);
        m_actions->setAvailable(name);
        connect(m_actions->action(name), &QAction::triggered, this,
                [this, prepare = command.prepare] { changeRecords(prepare()); });
    }
}

void TMain::selectionChanged(TGridKind kind)
{
    readSelection(kind);
    refreshCommands();
    updateStatusBar();
}

void TMain::readSelection(TGridKind kind)
{
    TCommandState::Input &in = m_commandInput;
    const QList<TGridRow *> selected = selectedRecords(kind);
    auto books = [&selected] {
        TCommandState::Books s;
        for (const TGridRow *row : selected) {
            const auto *book = static_cast<const TBook *>(row);
            ++s.selected;
            s.lent += book->Lent ? 1 : 0;
            s.reserved += book->Reserved() ? 1 : 0;
        }
        return s;
    };
    auto loans = [&selected] {
        TCommandState::Loans s;
        for (const TGridRow *row : selected) {
            ++s.selected;
            s.open += static_cast<const TLoan *>(row)->IsOpen() ? 1 : 0;
        }
        return s;
    };
    switch (kind) {
    case TGridKind::Books:
        in.bookList = books();
        break;
    case TGridKind::AuthorBooks:
        in.authorBooks = books();
        break;
    case TGridKind::BooksSearch:
        in.searchList = books();
        break;
    case TGridKind::Authors:
        in.authorsSelected = int(selected.size());
        break;
    case TGridKind::Loans:
        in.loanList = loans();
        break;
    case TGridKind::BorrowerLoans:
        in.borrowerLoans = loans();
        break;
    case TGridKind::Borrowers: {
        in.borrowersSelected = int(selected.size());
        const TGrid &grid = *m_lists[size_t(kind)].grid;
        const auto *borrower = static_cast<const TBorrower *>(grid.RecordAt(grid.CurrentRow()));
        TCollections &c = m_library.collections();
        in.currentBorrowerLoans = borrower ? c.borrowerLoans().count() : 0;
        in.currentBorrowerOverdue = borrower && borrower->HasOverdueLoan(c.loans());
        break;
    }
    }
}

void TMain::refreshCommands()
{
    if (!m_lists[0].grid || !m_actions)
        return;
    const TConfiguration &config = m_library.configuration();
    TCollections &c = m_library.collections();
    TCommandState::Input &in = m_commandInput;
    in.locks = TCommandState::Locks::of(config);
    in.modes = TCommandState::Modes::of(config);
    in.tab = currentTab();
    in.books = c.books().count();
    in.authors = c.authors().count();
    in.loans = c.loans().count();
    in.borrowers = c.borrowers().count();
    in.searchResults = grid(TGridKind::BooksSearch).RecordCount();
    const TCommandState state(in);
    for (auto it = state.commands().begin(); it != state.commands().end(); ++it) {
        QAction *a = m_actions->action(it.key());
        m_actions->enable(it.key(), it->enabled);
        a->setVisible(it->visible);
        if (!it->caption.isEmpty() && a->text() != it->caption)
            a->setText(it->caption);
    }
    applyModes();
    m_actions->tidyMenus();
}

void TMain::applyModes()
{
    const TCommandState::Modes modes = TCommandState::Modes::of(m_library.configuration());
    // A tab that disappears while shown gives its place to the books.
    if (!TCommandState::tabVisible(currentTab(), modes))
        m_tabs->setCurrentIndex(0);
    for (int tab = 0; tab < m_tabs->count(); ++tab)
        m_tabs->setTabVisible(tab, TCommandState::tabVisible(TCommandState::Tab(tab), modes));
}

void TMain::runIfEnabled(const QString &command)
{
    if (command.isEmpty())
        return;
    QAction *a = m_actions->action(command);
    if (m_actions->isAvailable(command) && a->isEnabled())
        a->trigger();
}

bool TMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        auto *splitter = qobject_cast<QSplitter *>(watched);
        if (splitter && m_pendingSplits.contains(splitter))
            applySplitter(splitter, m_pendingSplits.value(splitter));
        return false;
    }
    if (event->type() != QEvent::KeyPress || m_closing)
        return false;
    auto *target = qobject_cast<QWidget *>(watched);
    if (!target || target->window() != this)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (ctrlKey(key, target))
        return true;
    for (size_t k = 0; k < m_lists.size(); ++k) {
        if (m_lists[k].view == target)
            return listKey(key, TGridKind(k));
    }
    return false;
}

bool TMain::ctrlKey(QKeyEvent *event, QWidget *target)
{
    const Qt::KeyboardModifiers held =
        event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held != Qt::ControlModifier)
        return false;
    const int key = event->key();
    if (key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt || key == Qt::Key_Meta)
        return false;
    QString command;
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        const QChar letter(char16_t(u'A' + (key - Qt::Key_A)));
        command =
            TCommandState::ctrlLetterCommand(currentTab(), letter, TCommandState::Locks::of(m_library.configuration()));
    }
    if (command.isEmpty()) {
        // The quick-filter box keeps its editing keys, the lists their copy.
        if (qobject_cast<QLineEdit *>(target))
            return false;
        if (qobject_cast<TGridView *>(target) && event->matches(QKeySequence::Copy))
            return false;
    }
    runIfEnabled(command);
    return true;
}

bool TMain::listKey(QKeyEvent *event, TGridKind kind)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_Space:
        if (!TCommandState::spaceIsDoubleClick(kind))
            return false;
        listDoubleClicked(kind);
        return true;
    case Qt::Key_Insert:
        if (TCommandState::insertCommand(kind).isEmpty())
            return false;
        runIfEnabled(TCommandState::insertCommand(kind));
        return true;
    case Qt::Key_Delete:
        if (TCommandState::deleteCommand(kind).isEmpty())
            return false;
        runIfEnabled(TCommandState::deleteCommand(kind));
        return true;
    default:
        return false;
    }
}

void TMain::listDoubleClicked(TGridKind kind)
{
    const TConfiguration &config = m_library.configuration();
    const TGrid &list = grid(kind);
    const TGridRow *record = list.RecordAt(list.CurrentRow());
    if (!record)
        return;
    switch (
        TCommandState::doubleClick(kind, config.ShowDetails, config.EditionLivres, TCommandState::Locks::of(config))) {
    case TCommandState::DoubleClick::SelectInBooks:
        // The books of an author and the search results are copies.
        selectRecord(TGridKind::Books, static_cast<const TBook *>(record)->Original);
        break;
    case TCommandState::DoubleClick::SelectInLoans:
        selectRecord(TGridKind::Loans, static_cast<const TLoan *>(record)->Original);
        break;
    case TCommandState::DoubleClick::View:
    case TCommandState::DoubleClick::Editor:
        // The read-only views and the editors are not part of this version.
        break;
    }
}

void TMain::selectRecord(TGridKind kind, const TGridRow *record)
{
    if (!record)
        return;
    m_tabs->setCurrentIndex(kind == TGridKind::Loans ? int(TCommandState::Tab::Loans) : int(TCommandState::Tab::Books));
    TGrid &target = grid(kind);
    const int row = target.DisplayRowOf(record);
    if (row < 1)
        return;
    target.UnselectAll();
    target.SetCurrentRow(row);
    target.SetRowSelected(row, true);
    gridView(kind)->viewport()->update();
    gridView(kind)->setFocus();
}

// ---------------------------------------------------------------- Geometry

void TMain::applyWindowMode()
{
    const bool sizeable = m_library.configuration().MainWindowSizeable;
    for (QSplitter *splitter : std::as_const(m_splitters)) {
        for (int i = 1; i < splitter->count(); ++i)
            splitter->handle(i)->setEnabled(sizeable);
    }
    if (sizeable)
        return;
    // Fixed mode: a frame of fixed size with the minimise button only, centred.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFixedSize(size());
    centreOnScreen();
}

static QRect *splitterSetting(TConfiguration &config, const QString &name)
{
    const struct
    {
        const char16_t *splitter;
        QRect TConfiguration::*rect;
    } keys[] = {{u"splBook", &TConfiguration::BookSplitRect},
                {u"splAuthor", &TConfiguration::AuthorSplitRect},
                {u"splAuthor2", &TConfiguration::Author2SplitRect},
                {u"splLoan", &TConfiguration::LoanSplitRect},
                {u"splBorrower", &TConfiguration::BorrowerSplitRect},
                {u"splBorrower2", &TConfiguration::Borrower2SplitRect},
                {u"splBookSearch", &TConfiguration::BookSearchSplitRect}};
    for (const auto &key : keys) {
        if (name == QString::fromUtf16(key.splitter))
            return &(config.*key.rect);
    }
    return nullptr;
}

void TMain::restoreGeometry()
{
    TConfiguration &config = m_library.configuration();
    if (!config.MainWindowSizeable)
        return;
    if (config.Maximized) {
        if (const QScreen *s = screen())
            move(s->availableGeometry().topLeft());
        setWindowState(windowState() | Qt::WindowMaximized);
    } else if (config.MainRect.isValid()) {
        setGeometry(config.MainRect);
    }
    for (QSplitter *splitter : std::as_const(m_splitters)) {
        const QRect *rect = splitterSetting(config, splitter->objectName());
        if (rect && rect->isValid()) {
            m_pendingSplits.insert(splitter, *rect);
            applySplitter(splitter, *rect);
        }
    }
}

// A splitter's rectangle is the one of its bar, in the splitter's own
// coordinates: its left (or top) edge is the size of the first pane.
QRect TMain::splitterRect(const QSplitter *splitter) const
{
    if (m_pendingSplits.contains(const_cast<QSplitter *>(splitter)))
        return m_pendingSplits.value(const_cast<QSplitter *>(splitter));
    if (splitter->count() < 2)
        return {};
    return splitter->handle(1)->geometry();
}

void TMain::applySplitter(QSplitter *splitter, const QRect &rect)
{
    const bool horizontal = splitter->orientation() == Qt::Horizontal;
    const int total = horizontal ? splitter->width() : splitter->height();
    const int first = horizontal ? rect.left() : rect.top();
    const int bar = splitter->handleWidth();
    // Not laid out yet, or too small for the saved position: wait for a size.
    if (!splitter->isVisible() || total < first + bar + 1)
        return;
    m_pendingSplits.remove(splitter);
    splitter->setSizes({first, total - first - bar});
}

void TMain::recordGeometry()
{
    TConfiguration &config = m_library.configuration();
    if (!config.MainWindowSizeable)
        return;
    config.Maximized = isMaximized();
    config.MainRect = isMaximized() ? normalGeometry() : geometry();
    for (const QSplitter *splitter : std::as_const(m_splitters)) {
        if (QRect *rect = splitterSetting(config, splitter->objectName()))
            *rect = splitterRect(splitter);
    }
}

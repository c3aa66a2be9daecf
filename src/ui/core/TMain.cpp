#include "TMain.h"

#include "TAboutForm.h"
#include "TGuiInteraction.h"
#include "TMainActions.h"
#include "core/TCounterText.h"
#include "core/TDatabaseSet.h"
#include "core/TLibrary.h"
#include "core/TProgramFlags.h"
#include "core/TStartup.h"

#include <QAction>
#include <functional>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>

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
    if (!m_library.loadConfiguration()) {
        m_abandoned = true;
        return;
    }
    connectFileCommands();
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
    refreshState();
}

TMain::~TMain() = default;

void TMain::buildWindow()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("pcPrincipal"));
    const struct
    {
        const char16_t *name;
        const char16_t *caption;
    } tabs[] = {
        {u"tsBook", u"Base des livres"},
        {u"tsAuthor", u"Base des auteurs"},
        {u"tsLoan", u"Base des prêts"},
        {u"tsBorrower", u"Base des emprunteurs"},
        {u"tsSearch", u"Recherche"},
    };
    for (const auto &tab : tabs) {
        auto *page = new QWidget(m_tabs);
        page->setObjectName(QString::fromUtf16(tab.name));
        m_tabs->addTab(page, QString::fromUtf16(tab.caption));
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
        a->setIcon(style()->standardIcon(b.icon));
        m_toolBar->addAction(a);
    }

    // The quick-filter panel, 12 pixels right of the last separator.
    auto *panel = new QWidget(m_toolBar);
    panel->setObjectName(QStringLiteral("pnlToolbar"));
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
    m_toolBar->addWidget(panel);
}

void TMain::tabChanged()
{
    refreshState();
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
    if (QWidget *panel = m_toolBar->findChild<QWidget *>(QStringLiteral("pnlToolbar")))
        panel->setVisible(tab != QLatin1String("tsSearch"));

    const int books = m_library.books().count();
    m_actions->enable(QStringLiteral("actFileMerge"), books > 0);
    m_actions->enable(QStringLiteral("actFileSave"), books > 0);
    m_actions->enable(QStringLiteral("actFileSaveAs"), books > 0);
    refreshRecentCommands();
    const QString description = m_library.configuration().Database.Description;
    setWindowTitle(description.isEmpty() ? QStringLiteral("Tomary") : QStringLiteral("Tomary - ") + description);
    updateStatusBar();
}

void TMain::connectFileCommands()
{
    TDatabaseSet &databases = m_library.databases();
    databases.hooks.changed = [this] { refreshState(); };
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
    // Collections are counted here once they exist; an empty program shows
    // the zero texts.
    static const TCounterText::Kind kinds[] = {TCounterText::Kind::Books, TCounterText::Kind::Authors,
                                               TCounterText::Kind::Loans, TCounterText::Kind::Borrowers,
                                               TCounterText::Kind::SearchResults};
    const int tab = qBound(0, m_tabs->currentIndex(), 4);
    const int count = tab == 0 ? m_library.books().count() : 0;
    m_counterPanel->setText(TCounterText::text(kinds[tab], count, count, 0));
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
    // Settings are applied to the interface, splitters and grid layouts
    // restored here as those pieces arrive.
    m_tabs->setFocus();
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
    close();
}

void TMain::closeEvent(QCloseEvent *event)
{
    m_closing = true;
    if (!programFlags().switches.interactive() || m_abandoned) {
        event->accept();
        return;
    }
    try {
        if (m_saveOnClose && !m_library.saveDatabasesOnClose()) {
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
        // The window geometry, splitters and picture-grid choices are
        // recorded into the configuration here once they are kept there.
        m_library.saveConfiguration();
        m_library.clear();
    } catch (...) {
    }
    event->accept();
}

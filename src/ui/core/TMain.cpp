#include "TMain.h"

#include "TGuiInteraction.h"
#include "core/TLibrary.h"
#include "core/TProgramFlags.h"
#include "core/TStartup.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolTip>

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
    buildStatusBar();

    // Creation step.
    centreOnScreen();
    m_tabs->setCurrentIndex(0);
    m_library.loadConfiguration();
    if (auto *gui = dynamic_cast<TGuiInteraction *>(&m_library.interaction())) {
        gui->setParentWidget(this);
        gui->setProgressWidgets(m_hintPanel, m_progress);
    }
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
    updateStatusBar();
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
    QMenu *file = menuBar()->addMenu(QStringLiteral("Fi&chier"));
    auto *quitWithoutSaving = file->addAction(QStringLiteral("Q&uitter sans sauver"));
    quitWithoutSaving->setObjectName(QStringLiteral("actFileQuitWithoutSaving"));
    quitWithoutSaving->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    connect(quitWithoutSaving, &QAction::triggered, this, &TMain::quitWithoutSaving);
    auto *quit = file->addAction(QStringLiteral("&Quitter"));
    quit->setObjectName(QStringLiteral("actFileQuit"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quit, &QAction::triggered, this, &TMain::quit);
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
    QToolTip::showText({}, {}); // make sure tooltips are initialised
}

void TMain::updateStatusBar()
{
    const QString book = m_library.configuration().NomBaseLivres;
    m_databasePanel->setText(book.isEmpty() ? QStringLiteral("Nouvelle base") : QFileInfo(book).completeBaseName());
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
    if (!programFlags().switches.interactive()) {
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

/*
 * Connects the main window's menu actions to their handlers and keeps each action's enabled state,
 * visibility and caption in step with the lists' selections and the configuration. connectCommands
 * wires the direct, file and record commands, then creates the per-area command objects (loans,
 * books, people, search, transfer, import, export, lookup, print, update and others), which get
 * this object as their host for grids, tabs, selection and refresh. Selection counts gathered per
 * list in m_commandInput are combined with collection totals and fed to TCommandState by
 * refreshCommands, and RefreshHold can defer that refresh. An application-wide event filter turns
 * Ctrl+letter, Space, Insert and Delete into commands. Deletions run through changeRecords, which
 * lets the lists drop their records only when something is removed and restores current rows and
 * selections afterwards.
 */
#include "TMainCommands.h"

#include "TAboutForm.h"
#include "TDatabasesForm.h"
#include "TInformationsForm.h"
#include "lookup/TEcbRates.h"
#include "TBackupForm.h"
#include "TLockForm.h"
#include "TUnlockForm.h"
#include "library/TLocks.h"
#include "TMain.h"
#include "ui/widgets/TProgressCancel.h"
#include "ui/widgets/TMainActions.h"
#include "TViewCommands.h"
#include "core/TSettings.h"
#include "core/TUserInteraction.h"
#include "data/TAuthor.h"
#include "data/TBook.h"
#include "data/TBorrower.h"
#include "data/TLoan.h"
#include "library/TDatabaseSet.h"
#include "library/TLibrary.h"
#include "ui/editing/TAuthorBorrowerCommands.h"
#include "ui/editing/TBookCommands.h"
#include "ui/editing/TTransferCommands.h"
#include "ui/editing/TPriceCodeCommands.h"
#include "ui/editing/TReplaceCommands.h"
#include "ui/exchange/TExportCommands.h"
#include "ui/editing/TPictureLinkCommands.h"
#include "ui/exchange/TImportCommands.h"
#include "ui/lookup/TLookupCommands.h"
#include "ui/editing/TAuthorForm.h"
#include "ui/editing/TEditBookForm.h"
#include "ui/search/TSearchCommands.h"
#include "ui/exchange/TPrintCommands.h"
#include "ui/grid/TGridView.h"
#include "ui/loans/TLoanCommands.h"
#include "ui/update/TUpdateCommands.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSet>
#include <QTabWidget>
#include <QTextEdit>

// Parented to the main window so Qt deletes it with the window; only the view commands exist from
// here on, and every other command object is created in connectCommands.
TMainCommands::TMainCommands(TMain &main, TLibrary &library, TMainActions &actions)
    : QObject(&main)
    , m_main(main)
    , m_library(library)
    , m_actions(actions)
    , m_viewCommands(new TViewCommands(main, library))
{
    // Installed on the application rather than on one widget, so key presses for any focused child
    // reach eventFilter first, which then keeps only those inside the main window.
    qApp->installEventFilter(this);
}

// Resets the static web-lookup callback installed in connectCommands, because that callback
// captures this object and forwards to its lookup commands.
TMainCommands::~TMainCommands()
{
    // The editor's web button outlives no window.
    TEditBookForm::setWebLookup({});
}

void TMainCommands::connectCommands()
{
    // Each entry pairs an action name with its handler; the loop below makes the action available
    // and then connects its triggered signal.
    const struct
    {
        const char16_t *name;
        std::function<void()> run;
    } commands[] = {
        {u"actFileQuit", [this] { m_main.quit(); }},
        {u"actFileQuitWithoutSaving", [this] { m_main.quitWithoutSaving(); }},
        {u"actHelpAbout",
         [this] {
             TAboutForm about(&m_main);
             about.exec();
         }},
        {u"actMiscellaneousOptions", [this] { m_main.showOptions(0); }},
        {u"actMiscellaneousResetDimensions",
         [this] {
             // The reset is only requested after confirmation; the question tells the user it
             // applies at the next launch.
             if (m_library.interaction().confirm(resetDimensionsQuestion()))
                 m_library.configuration().requestResetDimensions();
         }},
    };
    for (const auto &c : commands) {
        const QString name = QString::fromUtf16(c.name);
        m_actions.setAvailable(name);
        connect(m_actions.action(name), &QAction::triggered, this, c.run);
    }
    connectFileCommands();
    connectRecordCommands();
    // Every command object gets this object as host plus the library; import, export, lookup and
    // update are also given it as their Qt parent.
    m_loanCommands = new TLoanCommands(*this, m_library);
    m_loanCommands->connectCommands();
    m_bookCommands = new TBookCommands(*this, m_library);
    m_bookCommands->connectCommands();
    m_peopleCommands = new TAuthorBorrowerCommands(*this, m_library);
    m_peopleCommands->connectCommands();
    m_searchCommands = new TSearchCommands(*this, m_library);
    m_searchCommands->connectCommands();
    m_transferCommands = new TTransferCommands(*this, m_library);
    m_transferCommands->connectCommands();
    m_priceCodeCommands = new TPriceCodeCommands(*this, m_library);
    m_priceCodeCommands->connectCommands();
    m_replaceCommands = new TReplaceCommands(*this, m_library);
    m_replaceCommands->connectCommands();
    m_pictureLinkCommands = new TPictureLinkCommands(*this, m_library);
    m_pictureLinkCommands->connectCommands();
    m_importCommands = new TImportCommands(*this, m_library);
    m_importCommands->setParent(this);
    m_importCommands->connectCommands();
    m_exportCommands = new TExportCommands(*this, m_library);
    m_exportCommands->setParent(this);
    m_exportCommands->connectCommands();
    m_lookupCommands = new TLookupCommands(*this, m_library);
    m_lookupCommands->setParent(this);
    m_lookupCommands->connectCommands();
    // Static hook used by the book editor's web button; it forwards every argument, including the
    // merge target, to the lookup commands and returns their result.
    TEditBookForm::setWebLookup([this](const QString &code, const QString &author, const QString &title,
                                       const QString &caption, const TEditorValues &values, TEditorMerge &merge) {
        return m_lookupCommands->lookUpForEditor(code, author, title, caption, values, merge);
    });
    // The lookup author is copied into an author entry for the form and written back only when the
    // form returns true; on false it stays as it was.
    m_lookupCommands->setAuthorEditor([this](TLookupAuthor &author, bool existing, QWidget *parent) {
        TAuthorEntry entry{author.lastName, author.firstName, author.nickName, author.role};
        if (!TAuthorForm::editOutside(m_library.collections(), entry, existing, parent))
            return false;
        author = {entry.lastName, entry.firstName, entry.nickName, entry.role};
        return true;
    });
    m_printCommands = new TPrintCommands(*this, m_library);
    // Printing receives a getter for the current tab, read at each print rather than now, and a
    // handler that opens the options on the printing page.
    m_printCommands->connectCommands([this] { return m_main.currentTab(); },
                                     [this] { m_main.showOptions(TSettingPages::Printing); });
    m_updateCommands = new TUpdateCommands(*this, m_library);
    m_updateCommands->setParent(this);
    m_updateCommands->connectCommands();
}

// The application name fills the %1 placeholder at the end of the question.
QString TMainCommands::resetDimensionsQuestion()
{
    return QStringLiteral("Voulez-vous réellement rétablir les dimensions par défaut de la fenêtre principale ?\n"
                          "Attention: Les modifications ne seront prises en compte que lors du prochain lancement "
                          "de %1")
        .arg(QStringLiteral("Tomary"));
}

void TMainCommands::connectFileCommands()
{
    // The lambdas below hold a reference to the library's database set rather than to this object.
    TDatabaseSet &databases = m_library.databases();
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
        m_actions.setAvailable(name);
        connect(m_actions.action(name), &QAction::triggered, this, c.run);
    }
    m_actions.setAvailable(QStringLiteral("actFileRecentManage"));
    connect(m_actions.action(QStringLiteral("actFileRecentManage")), &QAction::triggered, this, [this] {
        // A path chosen in the management dialog is opened; the state is refreshed in every case,
        // even when the dialog opened nothing.
        const auto result = TDatabasesForm::runManage(m_library.configuration(), m_library.databases(), &m_main);
        if (!result.pathToOpen.isEmpty())
            m_library.databases().open(result.pathToOpen);
        m_main.refreshState();
    });
    m_actions.setAvailable(QStringLiteral("actFileBackup"));
    connect(m_actions.action(QStringLiteral("actFileBackup")), &QAction::triggered, this, [this] { backUp(); });
    m_actions.setAvailable(QStringLiteral("actFileLockDatabases"));
    connect(m_actions.action(QStringLiteral("actFileLockDatabases")), &QAction::triggered, this,
            [this] { lockDatabases(); });
    m_actions.setAvailable(QStringLiteral("actFileUnlockDatabases"));
    connect(m_actions.action(QStringLiteral("actFileUnlockDatabases")), &QAction::triggered, this,
            [this] { unlockDatabases(); });
    m_actions.setAvailable(QStringLiteral("actFileInformations"));
    connect(m_actions.action(QStringLiteral("actFileInformations")), &QAction::triggered, this, [this] {
        // The informations form and the rate loader are created together on first use and reused;
        // a change of the authors' display refills the authors list.
        if (!m_informations) {
            m_informations = new TInformationsForm(m_library.configuration(), m_library.collections(), &m_main);
            connect(m_informations, &TInformationsForm::authorsDisplayChanged, this,
                    [this] { m_main.fillRows(TGridKind::Authors); });
            m_rates = new TEcbRates(this);
            m_rates->applySettings(m_library.configuration());
            TConfiguration &config = m_library.configuration();
            // The converter reads config.Monaie through the lambda at each conversion, so a
            // currency changed later in the options is picked up without rebuilding it.
            m_informations->setCurrencyConverter(m_rates->converter([&config] { return config.Monaie; }));
            // The totals are shown at once with the rates in use and again
            // once the day's rates are there.
            connect(m_rates, &TEcbRates::finished, this, [this](bool loaded) {
                if (loaded && m_informations && m_informations->isVisible())
                    m_informations->refresh();
            });
        }
        // Rates are fetched only when LastRates is set and none are loaded yet; settings are
        // applied again first so the current configuration is used for the request.
        if (m_library.configuration().LastRates && !m_rates->ratesLoaded()) {
            m_rates->applySettings(m_library.configuration());
            m_rates->LoadRates();
        }
        m_informations->run();
    });

    // "Sélection" of the pop-up menus: on the list that opened it.
    for (const char16_t *selection : {u"actSelectAll", u"actSelectNone", u"actSelectInvert", u"actSelectCopy"}) {
        const QString name = QString::fromUtf16(selection);
        m_actions.setAvailable(name);
        // The name is captured by value and compared at each trigger; any name other than all,
        // none and invert means copy.
        connect(m_actions.action(name), &QAction::triggered, this, [this, name] {
            // m_popupKind is set by showPopup, so these actions work on the list whose menu was
            // opened, not on the focused one.
            TGrid &grid = m_main.grid(m_popupKind);
            TGridView *view = m_main.gridView(m_popupKind);
            if (name == QLatin1String("actSelectAll"))
                grid.SelectionModel().SelectAll();
            else if (name == QLatin1String("actSelectNone"))
                grid.SelectionModel().UnselectAll();
            else if (name == QLatin1String("actSelectInvert"))
                grid.SelectionModel().InvertSelection();
            else
                view->CopySelection();
            // The viewport is repainted and the current-record change reported so that
            // selection-dependent displays and commands follow.
            view->viewport()->update();
            m_main.currentRecordChanged(m_popupKind);
        });
    }
    // Slot numbers start at 0 while action names start at 1: slot 0 is actFileRecentBase1, slot 2
    // is actFileRecentBase3.
    for (int slot = 0; slot < TConfiguration::RecentCount; ++slot) {
        const QString name = QStringLiteral("actFileRecentBase%1").arg(slot + 1);
        m_actions.setAvailable(name);
        connect(m_actions.action(name), &QAction::triggered, this, [&databases, slot] { databases.openRecent(slot); });
    }
}

void TMainCommands::backUp()
{
    // The backup copies the files: books not yet saved are offered first.
    if (!m_library.databases().askToKeepCurrent())
        return;
    // The backup form is created on first use and reused afterwards, keeping its folder and
    // options between runs.
    if (!m_backupForm)
        m_backupForm = new TBackupForm(m_library.interaction(), &m_main);
    // The same sources are shown in the form and handed to the backup run, so the copy covers
    // exactly what the user confirmed.
    const TBackup::Sources sources = TBackup::sources(m_library.configuration());
    if (!m_backupForm->run(sources))
        return;
    TBackup backup(m_library.interaction());
    // Override cursors stack in Qt, so each busy(true) must be followed by busy(false) to get the
    // normal cursor back.
    backup.busy = [](bool working) {
        if (working)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    backup.run(m_backupForm->folder(), sources, m_backupForm->options());
}

void TMainCommands::lockDatabases()
{
    if (!m_lockForm)
        m_lockForm = new TLockForm(m_library.interaction(), &m_main);
    // Any result other than Cancelled may have changed the lock settings, so the commands and
    // state are refreshed.
    if (m_lockForm->run(m_library.configuration()) != TLockForm::Cancelled)
        m_main.refreshState();
}

void TMainCommands::unlockDatabases()
{
    TConfiguration &config = m_library.configuration();
    // With a password set, cancelling the prompt gives no value and returns silently, while a
    // wrong password shows a warning; both leave the lock and the state untouched.
    if (TLocks::needsPassword(config)) {
        if (!m_unlockForm)
            m_unlockForm = new TUnlockForm(&m_main);
        const std::optional<QString> typed = m_unlockForm->ask();
        if (!typed)
            return;
        if (!TLocks::unlock(config, *typed)) {
            m_library.interaction().warning(TUnlockForm::wrongPasswordWarning());
            return;
        }
    } else {
        // Without a password the lock is simply turned off.
        config.LockActive = false;
    }
    m_main.refreshState();
}

// Slot i is shown only when the recent list reaches it and it is not an empty slot; hidden actions
// keep their old text.
void TMainCommands::refreshRecentCommands()
{
    const QList<TDatabase> &recent = m_library.configuration().Recent;
    for (int slot = 0; slot < TConfiguration::RecentCount; ++slot) {
        QAction *a = m_actions.action(QStringLiteral("actFileRecentBase%1").arg(slot + 1));
        const bool filled = slot < recent.size() && !recent.at(slot).isEmptySlot();
        a->setVisible(filled);
        if (filled) {
            // The digit is the menu mnemonic and only the file name is shown: slot 0 for a path
            // ending in books.db reads "&1 books.db", with the full path as tooltip and status
            // tip.
            a->setText(QStringLiteral("&%1 %2").arg(slot + 1).arg(QFileInfo(recent.at(slot).path()).fileName()));
            a->setToolTip(recent.at(slot).path());
            a->setStatusTip(recent.at(slot).path());
        }
    }
}

void TMainCommands::showPopup(TGridKind kind, const QPoint &globalPosition)
{
    // Indexed by the numeric value of TGridKind, so this order must match the enumeration's order.
    static const char16_t *popups[] = {u"mnpBook",     u"mnpAuthor",       u"mnpBookAuthor", u"mnpLoan",
                                       u"mnpBorrower", u"mnpLoanBorrower", u"mnpSearch"};
    // Stored before the menu opens so the Sélection actions know which list they act on; if no
    // menu has that name, nothing is shown.
    m_popupKind = kind;
    if (QMenu *menu = m_actions.popup(QString::fromUtf16(popups[size_t(kind)])))
        menu->popup(globalPosition);
}

QList<TGridRow *> TMainCommands::selectedRecords(TGridKind kind) const
{
    // Without lists there are no grids to read, so every selection is empty.
    if (!m_main.hasLists())
        return {};
    const TGridRowList selected = m_main.grid(kind).SelectionModel().SelectedRecords();
    return QList<TGridRow *>(selected.begin(), selected.end());
}

QList<TBook *> TMainCommands::selectedBooks(TGridKind kind) const
{
    QList<TBook *> books;
    for (TGridRow *row : selectedRecords(kind)) {
        // Rows of a book list are taken as books; in the author-books and search lists a row with
        // an Original is replaced by it, while the Books list returns its rows as they are.
        auto *book = static_cast<TBook *>(row);
        // The books of an author and the search results stand for real books.
        if (kind != TGridKind::Books && book->Original)
            book = book->Original;
        books << book;
    }
    return books;
}

QList<TLoan *> TMainCommands::selectedLoans(TGridKind kind) const
{
    QList<TLoan *> loans;
    for (TGridRow *row : selectedRecords(kind)) {
        // Only in the borrower-loans list is each row replaced by its Original; a null result
        // there is dropped, so the list can be shorter than the selection.
        auto *loan = static_cast<TLoan *>(row);
        // The loans of a borrower stand for real loans.
        if (kind == TGridKind::BorrowerLoans)
            loan = loan->Original;
        if (loan)
            loans << loan;
    }
    return loans;
}

void TMainCommands::changeRecords(const std::function<void()> &change)
{
    // The lists keep showing their records while the user answers the
    // questions; they let go of them only once records are about to be
    // destroyed. The main lists then get their current record and their
    // selection back when those survive (their records are not reallocated
    // on the way, unlike the working copies of the second lists); the row
    // of a current record that went shows the record now in its place.
    static const TGridKind kept[] = {TGridKind::Books, TGridKind::Authors, TGridKind::Loans, TGridKind::Borrowers};
    // Snapshot of the four main lists: the selected records as a set for lookup, and the current
    // row with the record it held.
    QHash<const TGridRow *, bool> selection[4];
    const TGridRow *current[4] = {};
    int currentRow[4] = {};
    for (size_t i = 0; i < 4; ++i) {
        const TGrid &grid = m_main.grid(kept[i]);
        for (const TGridRow *row : grid.SelectionModel().SelectedRecords())
            selection[i].insert(row, true);
        currentRow[i] = grid.SelectionModel().CurrentRow();
        current[i] = grid.RecordAt(currentRow[i]);
    }
    TCollections &collections = m_library.collections();
    bool detached = false;
    // Called by the collections just before they destroy records; the flag makes the lists detach
    // at most once during one change.
    collections.beforeRemoval = [this, &detached] {
        if (!detached) {
            detached = true;
            m_main.detachLists();
        }
    };
    // Clears the hook on every exit, exceptions included, since it refers to the local flag and
    // must not run after this call.
    const auto restore = qScopeGuard([&collections] { collections.beforeRemoval = nullptr; });
    try {
        change();
    } catch (...) {
        // On failure the lists are rebuilt only if they were detached, then the exception goes on
        // to the caller.
        if (detached) {
            m_main.refreshLists();
            m_main.refreshState();
        }
        throw;
    }
    if (!detached)
        return; // nothing was deleted: the lists never changed
    m_main.refreshLists();
    for (size_t i = 0; i < 4; ++i) {
        TGrid &grid = m_main.grid(kept[i]);
        int row = -1;
        QList<int> rows;
        // Rows are numbered from 1 to DisplayRowCount; rows without a record are skipped.
        for (int r = 1; r <= grid.DisplayRowCount(); ++r) {
            const TGridRow *record = grid.RecordAt(r);
            if (!record)
                continue;
            if (record == current[i])
                row = r;
            if (selection[i].contains(record))
                rows.append(r);
        }
        // If the former current record is gone, the former row number is kept: with row 5's record
        // deleted, row 5 stays current and shows its successor.
        grid.SelectionModel().SetCurrentRow(row > 0 ? row : currentRow[i]);
        // When no previously selected record survives, the current row becomes the selection,
        // provided it holds a record.
        if (rows.isEmpty() && grid.RecordAt(grid.SelectionModel().CurrentRow()))
            rows.append(grid.SelectionModel().CurrentRow());
        grid.SelectionModel().SetSelection(rows);
    }
    m_main.refreshState();
}

void TMainCommands::connectRecordCommands()
{
    TCollections &c = m_library.collections();
    auto books = [this](TGridKind kind) { return selectedBooks(kind); };
    auto loans = [this](TGridKind kind) { return selectedLoans(kind); };
    // Each command reads its selection, then runs with the lists let go of
    // their records.
    using Change = std::function<void()>;
    // prepare runs when the action fires and returns the change to apply, with the selected
    // records already copied into it by value.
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
        {u"actAuthorDeleteAll", [&c] { return Change([&c] { c.DeleteAllAuthors(); }); }},
        {u"actBorrowerDeleteAll", [&c] { return Change([&c] { c.DeleteAllBorrowers(); }); }},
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
        m_actions.setAvailable(name);
        connect(m_actions.action(name), &QAction::triggered, this,
                [this, prepare = command.prepare] { changeRecords(prepare()); });
    }
}

// The counts are always read at once; only the refresh of commands and status bar waits while a
// hold is active, with a flag noting that one is due.
void TMainCommands::selectionChanged(TGridKind kind)
{
    readSelection(kind);
    if (m_refreshHolds > 0) {
        m_refreshHeld = true;
        return;
    }
    refreshCommands();
    m_main.updateStatusBar();
}

// Holds nest through a counter; while any hold lives, selection changes only mark a refresh as
// pending.
TMainCommands::RefreshHold::RefreshHold(TMainCommands &commands)
    : m_commands(commands)
{
    ++m_commands.m_refreshHolds;
}

TMainCommands::RefreshHold::~RefreshHold()
{
    // Only the last hold to end refreshes, and only if something was held: with two nested holds
    // and one selection change, the inner one returns at count 1 and the outer one clears the flag
    // and refreshes once.
    if (--m_commands.m_refreshHolds > 0 || !m_commands.m_refreshHeld)
        return;
    m_commands.m_refreshHeld = false;
    m_commands.refreshCommands();
    m_commands.m_main.updateStatusBar();
}

// Only the part of m_commandInput for the given kind is updated; the counts of the other lists
// stay as last read.
void TMainCommands::readSelection(TGridKind kind)
{
    TCommandState::Input &in = m_commandInput;
    const QList<TGridRow *> selected = selectedRecords(kind);
    // For each selected book: one more selected, and one more lent or reserved when that flag or
    // test is true.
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
        const TGrid &grid = m_main.grid(kind);
        // The current row's borrower, not the selection, decides the loan counts; with no record
        // at that row both are zero.
        const auto *borrower = static_cast<const TBorrower *>(grid.RecordAt(grid.SelectionModel().CurrentRow()));
        TCollections &c = m_library.collections();
        // Counts the borrower-loans collection as it stands whenever a borrower is current.
        in.currentBorrowerLoans = borrower ? c.borrowerLoans().count() : 0;
        in.currentBorrowerOverdue = borrower && borrower->HasOverdueLoan(c.loans());
        break;
    }
    }
}

void TMainCommands::refreshCommands()
{
    // Nothing to read or update before the lists exist.
    if (!m_main.hasLists())
        return;
    const TConfiguration &config = m_library.configuration();
    TCollections &c = m_library.collections();
    TCommandState::Input &in = m_commandInput;
    in.locks = TCommandState::Locks::of(config);
    in.modes = TCommandState::Modes::of(config);
    in.tab = m_main.currentTab();
    // Totals are read again at each refresh, while the selection parts keep what readSelection
    // last stored.
    in.books = c.books().count();
    in.authors = c.authors().count();
    in.loans = c.loans().count();
    in.borrowers = c.borrowers().count();
    in.searchResults = m_main.grid(TGridKind::BooksSearch).RecordCount();
    // TCommandState derives from this input the enabled state, visibility and optional caption of
    // each named command.
    const TCommandState state(in);
    for (auto it = state.commands().begin(); it != state.commands().end(); ++it) {
        QAction *a = m_actions.action(it.key());
        m_actions.enable(it.key(), it->enabled);
        a->setVisible(it->visible);
        // An empty caption keeps the action's text, and equal text is not set again.
        if (!it->caption.isEmpty() && a->text() != it->caption)
            a->setText(it->caption);
    }
    applyModes();
    if (m_pictureLinkCommands)
        m_pictureLinkCommands->syncChecks();
    // Menus are tidied last, after every action's visibility has been settled.
    m_actions.tidyMenus();
}

void TMainCommands::applyModes()
{
    // The current tab is checked first, so a tab about to be hidden is left for tab 0 before the
    // loop runs.
    const TCommandState::Modes modes = TCommandState::Modes::of(m_library.configuration());
    // A tab that disappears while shown gives its place to the books.
    QTabWidget *tabs = m_main.tabs();
    if (!TCommandState::tabVisible(m_main.currentTab(), modes))
        tabs->setCurrentIndex(0);
    // Only the tabs that come or go: the tab widget lays itself out and
    // paints again whole at each call, which would follow every selection.
    for (int tab = 0; tab < tabs->count(); ++tab) {
        const bool visible = TCommandState::tabVisible(TCommandState::Tab(tab), modes);
        // A tab is touched only when its visibility changes, or when the current tab is hidden, in
        // which case every tab is set again.
        if (tabs->isTabVisible(tab) != visible || !tabs->isTabVisible(tabs->currentIndex()))
            tabs->setTabVisible(tab, visible);
    }
}

// Triggers only actions that are available and enabled, so keys never run a command the menus have
// disabled; an empty name does nothing.
void TMainCommands::runIfEnabled(const QString &command)
{
    if (command.isEmpty())
        return;
    QAction *a = m_actions.action(command);
    if (m_actions.isAvailable(command) && a->isEnabled())
        a->trigger();
}

bool TMainCommands::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses pass, and none while the window closes or before its lists exist.
    if (event->type() != QEvent::KeyPress || m_main.isClosing() || !m_main.hasLists())
        return false;
    auto *target = qobject_cast<QWidget *>(watched);
    // Widgets of other windows, such as dialogs, keep their keys.
    if (!target || target->window() != &m_main)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // A consumed Ctrl key stops the event, so the widget never sees it.
    if (ctrlKey(key, target))
        return true;
    // Compares the target with the view of each kind from 0 to BooksSearch and hands the key to
    // the first match.
    for (int k = 0; k <= int(TGridKind::BooksSearch); ++k) {
        if (m_main.gridView(TGridKind(k)) == target)
            return listKey(key, TGridKind(k));
    }
    return false;
}

bool TMainCommands::ctrlKey(QKeyEvent *event, QWidget *target)
{
    // Only Ctrl alone counts: Ctrl+Shift+A or Ctrl+Alt+A is left to the widget.
    const Qt::KeyboardModifiers held =
        event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held != Qt::ControlModifier)
        return false;
    const int key = event->key();
    // Pressing a modifier by itself is not a shortcut.
    if (key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt || key == Qt::Key_Meta)
        return false;
    // A text box (the quick filter, a detail field) keeps its own editing
    // keys: Ctrl+A there selects its text rather than adding a record.
    const bool textBox = qobject_cast<QLineEdit *>(target) || qobject_cast<QTextEdit *>(target)
                         || qobject_cast<QPlainTextEdit *>(target) || qobject_cast<QAbstractSpinBox *>(target);
    if (textBox) {
        for (const QKeySequence::StandardKey editing : {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut,
                                                        QKeySequence::Paste, QKeySequence::Undo, QKeySequence::Redo}) {
            if (event->matches(editing))
                return false;
        }
    }
    QString command;
    // Qt's letter keys are consecutive, so Key_C gives 'C'; which command a letter runs depends on
    // the tab and the locks.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        const QChar letter(char16_t(u'A' + (key - Qt::Key_A)));
        command = TCommandState::ctrlLetterCommand(m_main.currentTab(), letter,
                                                   TCommandState::Locks::of(m_library.configuration()));
    }
    // Without a command, text boxes keep the key and lists keep Ctrl+C for their copy.
    if (command.isEmpty()) {
        // The quick-filter box keeps its editing keys, the lists their copy.
        if (textBox)
            return false;
        if (qobject_cast<TGridView *>(target) && event->matches(QKeySequence::Copy))
            return false;
    }
    // Every other Ctrl key is consumed here, even when no command matched or the command is
    // disabled.
    runIfEnabled(command);
    return true;
}

bool TMainCommands::listKey(QKeyEvent *event, TGridKind kind)
{
    // Any modifier leaves the key to the list.
    if (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_Space:
        // Space stands for a double click only on lists where TCommandState says so; elsewhere the
        // list gets it.
        if (!TCommandState::spaceIsDoubleClick(kind))
            return false;
        listDoubleClicked(kind);
        return true;
    case Qt::Key_Insert:
        // Insert and Delete run the list's mapped command; a list with no mapping keeps the key.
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

void TMainCommands::listDoubleClicked(TGridKind kind)
{
    const TConfiguration &config = m_library.configuration();
    const TGrid &list = m_main.grid(kind);
    const TGridRow *record = list.RecordAt(list.SelectionModel().CurrentRow());
    // A double click or Space on a row without a record does nothing.
    if (!record)
        return;
    // Loan commands get the first chance and end the handling when they take it.
    if (m_loanCommands && m_loanCommands->doubleClicked(kind))
        return;
    // The action depends on the list, whether details are shown, whether book editing is on, and
    // the locks.
    switch (
        TCommandState::doubleClick(kind, config.ShowDetails, config.EditionLivres, TCommandState::Locks::of(config))) {
    case TCommandState::DoubleClick::SelectInBooks:
        // The books of an author and the search results are copies.
        selectRecord(TGridKind::Books, static_cast<const TBook *>(record)->Original);
        break;
    case TCommandState::DoubleClick::SelectInLoans:
        // A loan with no Original makes selectRecord return at once.
        selectRecord(TGridKind::Loans, static_cast<const TLoan *>(record)->Original);
        break;
    case TCommandState::DoubleClick::Editor:
        // Lists not named here do nothing on the editor action.
        if (kind == TGridKind::Books)
            runIfEnabled(QStringLiteral("actBookUpdate"));
        else if (kind == TGridKind::AuthorBooks)
            runIfEnabled(QStringLiteral("actAuthorBookUpdate"));
        else if (kind == TGridKind::BooksSearch)
            runIfEnabled(QStringLiteral("actSearchUpdate"));
        else if (kind == TGridKind::Authors)
            runIfEnabled(QStringLiteral("actAuthorUpdate"));
        else if (kind == TGridKind::Borrowers)
            runIfEnabled(QStringLiteral("actBorrowerUpdate"));
        break;
    case TCommandState::DoubleClick::View:
        m_viewCommands->showCurrent(kind);
        break;
    }
}

void TMainCommands::selectRecord(TGridKind kind, const TGridRow *record)
{
    if (!record)
        return;
    // Loans, authors and borrowers have their own tab; every other kind opens the books tab.
    showTab(kind == TGridKind::Loans       ? TCommandState::Tab::Loans
            : kind == TGridKind::Authors   ? TCommandState::Tab::Authors
            : kind == TGridKind::Borrowers ? TCommandState::Tab::Borrowers
                                           : TCommandState::Tab::Books);
    // The list is focused only when the record was found in it.
    if (selectRecords(kind, {record}))
        showList(kind, true);
}

QWidget *TMainCommands::dialogParent() const
{
    return &m_main;
}

TGrid &TMainCommands::grid(TGridKind kind) const
{
    return m_main.grid(kind);
}

TSearchCollection &TMainCommands::searchResults() const
{
    return m_main.searchResults();
}

// Outside changeRecords the hook is null and this does nothing; inside, it detaches the lists
// once, and changeRecords rebuilds them at the end.
void TMainCommands::refreshLists()
{
    // Inside a change: the lists let go now and are rebuilt after it.
    if (const auto &detach = m_library.collections().beforeRemoval)
        detach();
}

void TMainCommands::fillRows(TGridKind kind)
{
    m_main.fillRows(kind);
}

bool TMainCommands::selectRecords(TGridKind kind, const QList<const TGridRow *> &records)
{
    if (records.isEmpty())
        return false;
    // The books of an author, the search results and the loans of a borrower
    // are copies: each row there stands for its original.
    const bool bookCopies = kind == TGridKind::AuthorBooks || kind == TGridKind::BooksSearch;
    const bool loanCopies = kind == TGridKind::BorrowerLoans;
    // A set so each displayed row is checked in constant time, whatever the number of records
    // asked for.
    const QSet<const TGridRow *> wanted(records.begin(), records.end());
    TGrid &target = m_main.grid(kind);
    QList<int> rows;
    int current = -1;
    // In copy lists each row is mapped to its Original before the comparison, so callers pass
    // original records for every kind.
    for (int row = 1; row <= target.DisplayRowCount(); ++row) {
        const TGridRow *record = target.RecordAt(row);
        if (record && bookCopies)
            record = static_cast<const TBook *>(record)->Original;
        else if (record && loanCopies)
            record = static_cast<const TLoan *>(record)->Original;
        if (record && wanted.contains(record)) {
            rows << row;
            // The last record named (the one just stored) is the current one.
            if (record == records.last() || current < 0)
                current = row;
        }
    }
    // When none of the records is shown, the list's current row and selection are left as they
    // were.
    if (rows.isEmpty())
        return false;
    target.SelectionModel().SetCurrentRow(current);
    target.SelectionModel().SetSelection(rows);
    return true;
}

void TMainCommands::showTab(TCommandState::Tab tab)
{
    // The tab enumeration's values are used directly as tab indexes.
    m_main.tabs()->setCurrentIndex(int(tab));
}

void TMainCommands::showList(TGridKind kind, bool focus)
{
    // A kind without a view is ignored; the repaint shows the new selection.
    if (TGridView *view = m_main.gridView(kind)) {
        view->viewport()->update();
        if (focus)
            view->setFocus();
    }
}

void TMainCommands::currentRecordChanged(TGridKind kind)
{
    m_main.currentRecordChanged(kind);
}

void TMainCommands::refreshState()
{
    m_main.refreshState();
}

void TMainCommands::offerCancel(bool on)
{
    // Shows or hides the cancel control used during long runs.
    m_main.progressCancel().offer(on);
}

bool TMainCommands::cancelRequested()
{
    // Tells long-running work whether the user asked to stop it.
    return m_main.progressCancel().requested();
}

void TMainCommands::updateStatusBar()
{
    m_main.updateStatusBar();
}

void TMainCommands::sendAutomaticReminders()
{
    // Does nothing before connectCommands has created the loan commands.
    if (m_loanCommands)
        m_loanCommands->sendAutomaticReminders();
}

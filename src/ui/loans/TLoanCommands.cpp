/*
 * Wires the main window's lending actions to their handlers. Each handler reads the selection of
 * one grid through TCommandWindow, then calls TLending, the loan editor or the borrower chooser
 * inside run(). run() wraps the work in changeRecords and refreshes the lists only when the rule
 * reports a change. After lending, selectLoan moves the Loans list to the last loan made. The
 * editor and the chooser are created on first use. The borrower submenus are rebuilt each time
 * they open. The calendar export action is added to the Loan menu when connectCommands runs.
 */
#include "TLoanCommands.h"

#include "TBorrowerForm.h"
#include "TEditLoanForm.h"

#include "core/TConfiguration.h"
#include "core/TUserInteraction.h"
#include "data/TChoiceLists.h"
#include "data/TCollections.h"
#include "library/TCommandState.h"
#include "library/TLibrary.h"
#include "loans/TLending.h"
#include "loans/TLoanCalendar.h"
#include "mail/TReminders.h"
#include "grid/TGrid.h"
#include "ui/widgets/TCommandWindow.h"
#include "ui/widgets/TMainActions.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

// The dialog parent is also this object's QObject parent, so the commands live and die with it.
TLoanCommands::TLoanCommands(TCommandWindow &window, TLibrary &library)
    : QObject(window.dialogParent())
    , m_window(window)
    , m_library(library)
{}

TLoanCommands::~TLoanCommands() = default;

// Built on the first call and reused afterwards. It is parented to the dialog parent, so Qt's
// parent-child ownership deletes it; the defaulted destructor does not.
TEditLoanForm &TLoanCommands::editor()
{
    if (!m_editor)
        m_editor = new TEditLoanForm(m_library.collections(), m_window.dialogParent());
    return *m_editor;
}

TBorrowerForm &TLoanCommands::chooser()
{
    if (!m_chooser)
        m_chooser = new TBorrowerForm(m_library.collections(), m_window.dialogParent());
    return *m_chooser;
}

QList<TBook *> TLoanCommands::books(TGridKind kind) const
{
    return m_window.selectedBooks(kind);
}

QList<TLoan *> TLoanCommands::loans(TGridKind kind) const
{
    return m_window.selectedLoans(kind);
}

// The rule runs inside changeRecords. The lists are refreshed only when it returns true, so a
// cancelled editor or a rule that changed nothing leaves the grids alone. The callers' lambdas
// capture locals such as last by reference and read them after run returns.
void TLoanCommands::run(const std::function<bool()> &rule)
{
    m_window.changeRecords([this, &rule] {
        if (rule())
            m_window.refreshLists();
    });
}

// Does nothing for a null loan, or when the loan cannot be selected in the Loans grid. Otherwise
// it shows that list and reports the new current record, so the details follow the selection.
void TLoanCommands::selectLoan(const TLoan *loan)
{
    if (!loan || !m_window.selectRecords(TGridKind::Loans, {loan}))
        return;
    m_window.showList(TGridKind::Loans, false);
    m_window.currentRecordChanged(TGridKind::Loans);
}

// Rebuilt from scratch on every aboutToShow, so the names reflect the current loans and borrowers.
// Each action captures its own name, the list kind and the reserve flag. The book selection is
// read only when the action fires.
void TLoanCommands::fillBorrowerMenu(QMenu *menu, TGridKind kind, bool reserve)
{
    menu->clear();
    TCollections &c = m_library.collections();
    for (const QString &name : borrowerNames(c.loans(), c.borrowers())) {
        QAction *item = menu->addAction(name);
        connect(item, &QAction::triggered, this, [this, kind, reserve, name] {
            const QList<TBook *> selection = books(kind);
            if (selection.isEmpty())
                return;
            const TLoan *last = nullptr;
            run([&] {
                TLending lending(m_library.collections());
                // Reserving reports a count, and any reservation counts as a change. Lending
                // returns the loans made, and the last one is kept so selectLoan can jump to it.
                if (reserve)
                    return lending.ReserveBooksFor(selection, name) > 0;
                const QList<TLoan *> made = lending.LendBooksTo(selection, name);
                last = made.isEmpty() ? nullptr : made.last();
                return !made.isEmpty();
            });
            selectLoan(last);
        });
    }
}

// Each book list gets one family of actions named by prefix plus suffix. For example,
// "actAuthorBook" + "LoanEdit" gives "actAuthorBookLoanEdit". connectCommand marks each action
// available before connecting it.
void TLoanCommands::connectCommands()
{
    TCollections &c = m_library.collections();
    auto connectCommand = [this](const QString &name, std::function<void()> work) {
        m_window.actions().setAvailable(name);
        connect(m_window.actions().action(name), &QAction::triggered, this, std::move(work));
    };
    const struct
    {
        const char16_t *prefix;
        TGridKind kind;
    } bookLists[] = {{u"actBook", TGridKind::Books},
                     {u"actAuthorBook", TGridKind::AuthorBooks},
                     {u"actSearch", TGridKind::BooksSearch}};
    for (const auto &list : bookLists) {
        const QString prefix = QString::fromUtf16(list.prefix);
        const TGridKind kind = list.kind;
        // An empty selection opens nothing. When the editor makes loans, the last one becomes the
        // selected loan.
        connectCommand(prefix + QStringLiteral("Loan"), [this, kind] {
            const QList<TBook *> selection = books(kind);
            if (selection.isEmpty())
                return;
            const TLoan *last = nullptr;
            run([&] {
                const QList<TLoan *> made = editor().lend(selection);
                last = made.isEmpty() ? nullptr : made.last();
                return !made.isEmpty();
            });
            selectLoan(last);
        });
        connectCommand(prefix + QStringLiteral("LoanEdit"), [this, kind] {
            // Acts on the open loans of the selected books (TLending::currentLoansOf), not on the
            // books themselves. No open loan means no editor.
            const QList<TLoan *> current = TLending::currentLoansOf(books(kind));
            if (!current.isEmpty())
                run([&] { return editor().edit(current); });
        });
        connectCommand(prefix + QStringLiteral("LoanClose"), [this, kind, &c] {
            const QList<TLoan *> current = TLending::currentLoansOf(books(kind));
            if (!current.isEmpty())
                run([&] { return TLending(c).ReturnLoans(current) > 0; });
        });
        connectCommand(prefix + QStringLiteral("Reserve"), [this, kind, &c] {
            // Books already reserved are skipped. When none is left, the borrower chooser is never
            // shown, and dismissing the chooser (no borrower) changes nothing.
            QList<TBook *> free;
            for (TBook *book : books(kind)) {
                if (!book->Reserved())
                    free << book;
            }
            if (free.isEmpty())
                return;
            const auto borrower = chooser().choose();
            if (borrower)
                run([&] { return TLending(c).ReserveBooks(free, borrower->lastName, borrower->firstName) > 0; });
        });
        // Runs even on an empty selection; the count returned decides whether the lists refresh.
        connectCommand(prefix + QStringLiteral("CancelReservation"), [this, kind, &c] {
            const QList<TBook *> selection = books(kind);
            run([&] { return TLending(c).CancelReservations(selection) > 0; });
        });
        // "LoanTo" and "ReserveTo" carry submenus instead of a triggered handler. Their borrower
        // entries are filled in just before each opening.
        for (const bool reserve : {false, true}) {
            const QString name = prefix + (reserve ? QStringLiteral("ReserveTo") : QStringLiteral("LoanTo"));
            m_window.actions().setAvailable(name);
            QMenu *menu = m_window.actions().action(name)->menu();
            connect(menu, &QMenu::aboutToShow, this,
                    [this, menu, kind, reserve] { fillBorrowerMenu(menu, kind, reserve); });
        }
    }

    // The editor opens with no book, so the book is chosen inside it.
    connectCommand(QStringLiteral("actLoanAdd"), [this] {
        const TLoan *last = nullptr;
        run([&] {
            const QList<TLoan *> made = editor().lend({});
            last = made.isEmpty() ? nullptr : made.last();
            return !made.isEmpty();
        });
        selectLoan(last);
    });
    // The same two commands, modify and return, for the Loans list and the borrower's loans list,
    // e.g. "actLoan" + "Close" gives "actLoanClose".
    for (const auto &[prefix, kind] :
         {std::pair{u"actLoan", TGridKind::Loans}, std::pair{u"actBorrowerLoan", TGridKind::BorrowerLoans}}) {
        const QString p = QString::fromUtf16(prefix);
        const TGridKind k = kind;
        connectCommand(p + QStringLiteral("Update"), [this, k] {
            const QList<TLoan *> selection = loans(k);
            if (!selection.isEmpty())
                run([&] { return editor().edit(selection); });
        });
        connectCommand(p + QStringLiteral("Close"), [this, k, &c] {
            const QList<TLoan *> selection = loans(k);
            if (!selection.isEmpty())
                run([&] { return TLending(c).ReturnLoans(selection) > 0; });
        });
    }
    connectCommand(QStringLiteral("actBorrowerCloseLoans"), [this, &c] {
        const TGrid &grid = m_window.grid(TGridKind::Borrowers);
        // The borrower is the record at the Borrowers grid's current row. A null record there
        // means no action.
        const auto *borrower = static_cast<const TBorrower *>(grid.RecordAt(grid.SelectionModel().CurrentRow()));
        if (!borrower)
            return;
        QList<TLoan *> open;
        // Gathers every open loan whose borrower last and first names both equal the selected
        // borrower's, then returns them in one call.
        for (int i = 0; i < c.loans().count(); ++i) {
            TLoan *loan = c.loans().at(i);
            if (loan->IsOpen() && loan->BorrowerLastName() == borrower->LastName() &&
                loan->BorrowerFirstName() == borrower->FirstName())
                open << loan;
        }
        if (!open.isEmpty())
            run([&] { return TLending(c).ReturnLoans(open) > 0; });
    });

    // The loan list's command reminds every borrower; the borrower list's command only the
    // selected ones. Both ask first.
    connectCommand(QStringLiteral("actLoanSendReminders"), [this] { sendReminders(true, true); });
    connectCommand(QStringLiteral("actBorrowerSendReminder"), [this] { sendReminders(false, true); });

    // The due dates of the current loans, for the user's calendar.
    if (QMenu *loanMenu = m_window.actions().menu(QStringLiteral("mnuLoan"))) {
        auto *calendar = new QAction(tr("Exporter les échéances vers un agenda..."), this);
        calendar->setObjectName(QStringLiteral("actLoanExportCalendar"));
        // The new entry goes before the last action named actLoanSendReminders. When there is
        // none, before stays null and insertAction appends it at the end of the menu.
        QAction *before = nullptr;
        for (QAction *a : loanMenu->actions()) {
            if (a->objectName() == QLatin1String("actLoanSendReminders"))
                before = a;
        }
        loanMenu->insertAction(before, calendar);
        connect(calendar, &QAction::triggered, this, &TLoanCommands::exportCalendar);
    }
}

// Only the two loan lists are handled. A false return lets the caller treat the click itself.
bool TLoanCommands::doubleClicked(TGridKind kind)
{
    if (kind != TGridKind::Loans && kind != TGridKind::BorrowerLoans)
        return false;
    const TConfiguration &config = m_library.configuration();
    // Whether this click opens the editor depends on the details and edition settings and the
    // locks. Any other answer leaves the click to the caller.
    if (TCommandState::doubleClick(kind, config.ShowDetails, config.EditionLivres, TCommandState::Locks::of(config)) !=
        TCommandState::DoubleClick::Editor)
        return false;
    QAction *update = m_window.actions().action(kind == TGridKind::Loans ? QStringLiteral("actLoanUpdate")
                                                                : QStringLiteral("actBorrowerLoanUpdate"));
    // The click counts as handled even when the update action is disabled and nothing opens.
    if (update->isEnabled())
        update->trigger();
    return true;
}

void TLoanCommands::exportCalendar()
{
    TCollections &c = m_library.collections();
    TUserInteraction &ui = c.interaction();
    const QString path = ui.chooseSaveFile(tr("Exporter les échéances"), QString(), tr("Agenda iCalendar (*.ics)"));
    // An empty path means the save dialog was cancelled; nothing is written. A failed write shows
    // the error text the writer filled in.
    if (path.isEmpty())
        return;
    QString error;
    if (!writeLoanCalendar(c.loans(), path, &error))
        ui.error(error);
}

void TLoanCommands::sendReminders(bool allBorrowers, bool confirm)
{
    TCollections &c = m_library.collections();
    TReminderScope scope;
    scope.allBorrowers = allBorrowers;
    // With selected borrowers, those of the Borrowers grid are taken. An empty selection sends
    // nothing.
    if (!allBorrowers) {
        for (TGridRow *row : m_window.grid(TGridKind::Borrowers).SelectionModel().SelectedRecords())
            scope.selected.append(static_cast<TBorrower *>(row));
        if (scope.selected.isEmpty())
            return;
    }
    TReminderRunOptions options;
    options.confirm = confirm;
    // The window counts as visible only if there is a dialog parent and it is shown, e.g. false
    // before the main window appears at start-up.
    options.windowVisible = m_window.dialogParent() && m_window.dialogParent()->isVisible();
    // Cancelling is routed through the main window: the run turns its cancel offer on and off and
    // polls whether it was requested.
    options.offerCancel = [this](bool on) { m_window.offerCancel(on); };
    options.cancelRequested = [this] { return m_window.cancelRequested(); };
    run([&] {
        const TReminderReport report = SendReminders(m_library.configuration(), c.loans(), c.borrowers(), scope,
                                                     m_library.interaction(), options, [] { QApplication::beep(); });
        // The lists are refreshed only when at least one reminder went out.
        return report.sent > 0;
    });
}

// All four settings must be on; any one off skips the automatic run.
void TLoanCommands::sendAutomaticReminders()
{
    const TConfiguration &config = m_library.configuration();
    if (config.ModePret && config.ModeEmprunteur && config.ReminderEmails && config.AutomaticReminder)
        sendReminders(true, false);
}

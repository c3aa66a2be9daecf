/*
 * Works out, from one snapshot of counts, selections, locks and modes, whether each named menu
 * command is enabled and visible and which caption it shows. The constructor fills m_commands
 * once, keyed by command name, and bookList applies the rules shared by the three book lists under
 * a name prefix. The queries treat a name that was never set as enabled and visible. The static
 * helpers map a tab, a Ctrl key or a list kind to a command name or a double-click behaviour,
 * using only their arguments.
 */
#include "TCommandState.h"

#include "core/TConfiguration.h"

#include <QCoreApplication>

namespace {
// Turns the char16_t literals of the command tables into QString names.
QString name(const char16_t *text)
{
    return QString::fromUtf16(text);
}
} // namespace

TCommandState::Locks TCommandState::Locks::of(const TConfiguration &config)
{
    // When locking is off, the per-database flags keep their initial values and whatever the
    // configuration holds for them is ignored.
    Locks locks;
    locks.active = config.LockActive;
    if (!config.LockActive)
        return locks;
    locks.books = config.LockBookDatabase;
    locks.authors = config.LockAuthorDatabase;
    locks.loans = config.LockLoanDatabase;
    locks.borrowers = config.LockBorrowerDatabase;
    locks.print = config.LockPrint;
    locks.importExport = config.LockImportExport;
    locks.options = config.LockOptions;
    return locks;
}

TCommandState::Modes TCommandState::Modes::of(const TConfiguration &config)
{
    Modes modes;
    modes.authors = config.ModeAuteur;
    modes.loans = config.ModePret;
    modes.borrowers = config.ModeEmprunteur;
    modes.loanTo = config.LoanTo;
    modes.reservation = config.Reservation;
    modes.reminderEmails = config.ReminderEmails;
    return modes;
}

TCommandState::Command &TCommandState::set(const QString &command, bool enabled)
{
    // operator[] creates the entry when it is missing, so set also registers the command. It
    // returns a reference so a caller can set visibility in the same statement.
    Command &c = m_commands[command];
    c.enabled = enabled;
    return c;
}

void TCommandState::show(const QString &command, bool visible)
{
    // This also creates the entry when it is absent, so a command can be hidden without ever being
    // enabled here.
    m_commands[command].visible = visible;
}

// The rules shared by the books, the books of the author and the search results.
void TCommandState::bookList(const QString &prefix, const Books &selection)
{
    const Locks &lock = m_in.locks;
    const Modes &mode = m_in.modes;
    // Enabling depends only on there being a selection and on the locks. Visibility, set below,
    // depends on the modes and on how many selected books are lent or reserved.
    const bool any = selection.selected > 0;
    for (const char16_t *command : {u"Delete", u"Update", u"Duplicate", u"Transfer"})
        set(prefix + name(command), any && !lock.books);
    set(prefix + QStringLiteral("Print"), any && !lock.print);
    for (const char16_t *command : {u"Loan", u"LoanTo", u"LoanEdit", u"LoanClose"})
        set(prefix + name(command), any && !lock.loans);
    for (const char16_t *command : {u"Reserve", u"ReserveTo", u"CancelReservation"})
        set(prefix + name(command), any && !lock.books);

    // A mixed selection shows both families. For example, 3 selected with 1 lent makes LoanEdit,
    // LoanClose, Loan and LoanTo visible when loans are on.
    const bool oneLent = selection.lent > 0;
    const bool oneFree = selection.selected - selection.lent > 0;
    show(prefix + QStringLiteral("LoanEdit"), mode.loans && oneLent);
    show(prefix + QStringLiteral("LoanClose"), mode.loans && oneLent);
    // The caption is set only when something is lent; otherwise it keeps whatever the entry
    // already held.
    if (oneLent) {
        // For example, 2 lent books give the plural captions, while 1 lent book gives the singular
        // ones.
        const bool several = selection.lent > 1;
        m_commands[prefix + QStringLiteral("LoanEdit")].caption =
            several ? QCoreApplication::translate("TCommandState", "&Modifier les prêts...") : QCoreApplication::translate("TCommandState", "&Modifier le prêt...");
        m_commands[prefix + QStringLiteral("LoanClose")].caption =
            several ? QCoreApplication::translate("TCommandState", "&Clôturer les prêts") : QCoreApplication::translate("TCommandState", "&Clôturer le prêt");
    }
    show(prefix + QStringLiteral("Loan"), mode.loans && oneFree);
    show(prefix + QStringLiteral("LoanTo"), mode.loans && oneFree && mode.loanTo);

    // Reservations need the loans and the borrowers.
    const bool reservations = mode.loans && mode.borrowers && mode.reservation;
    // For example, 2 selected and 2 reserved hides Reserve and ReserveTo and shows
    // CancelReservation with its plural caption.
    const bool oneReserved = selection.reserved > 0;
    const bool oneUnreserved = selection.selected - selection.reserved > 0;
    show(prefix + QStringLiteral("CancelReservation"), reservations && oneReserved);
    if (oneReserved)
        m_commands[prefix + QStringLiteral("CancelReservation")].caption =
            selection.reserved > 1 ? QCoreApplication::translate("TCommandState", "&Annuler les réservations")
                                   : QCoreApplication::translate("TCommandState", "&Annuler la réservation");
    show(prefix + QStringLiteral("Reserve"), reservations && oneUnreserved);
    // The "...To" variants also need the loanTo mode, just as LoanTo does above.
    show(prefix + QStringLiteral("ReserveTo"), reservations && oneUnreserved && mode.loanTo);
}

TCommandState::TCommandState(const Input &input)
    : m_in(input)
{
    const Locks &lock = m_in.locks;
    const Modes &mode = m_in.modes;

    // Locks.
    set(QStringLiteral("actFileLockDatabases"), !lock.active).visible = !lock.active;
    set(QStringLiteral("actFileUnlockDatabases"), lock.active).visible = lock.active;

    // File commands by counts.
    const int books = m_in.books;
    set(QStringLiteral("actFileNew"), !lock.books);
    set(QStringLiteral("actFileMerge"), books > 0 && !lock.importExport);
    set(QStringLiteral("actFileSave"), books > 0 && !lock.books);
    set(QStringLiteral("actFileSaveAs"), books > 0 && !lock.books);
    // Each family yields an import, an export and a print command. Import is enabled whatever the
    // count, while export and print need at least one record. All three are hidden when the
    // family's mode is off, and Book's mode is always true.
    const struct
    {
        const char16_t *what;
        int count;
        bool mode;
    } families[] = {
        {u"Book", books, true},
        {u"Author", m_in.authors, mode.authors},
        {u"Loan", m_in.loans, mode.loans},
        {u"Borrower", m_in.borrowers, mode.borrowers},
    };
    for (const auto &f : families) {
        const QString what = name(f.what);
        Command &import = set(QStringLiteral("actFileImport") + what + QStringLiteral("Database"), !lock.importExport);
        import.visible = f.mode;
        Command &exporting =
            set(QStringLiteral("actFileExport") + what + QStringLiteral("Database"), f.count > 0 && !lock.importExport);
        exporting.visible = f.mode;
        // The book print command is named "actFilePrintBook", and the others "actFilePrint"
        // followed by the family, e.g. "actFilePrintAuthor".
        const QString print =
            what == QLatin1String("Book") ? QStringLiteral("actFilePrintBook") : QStringLiteral("actFilePrint") + what;
        set(print, f.count > 0 && !lock.print).visible = f.mode;
    }
    set(QStringLiteral("actFileExportBookSelection"), m_in.searchResults > 0 && !lock.importExport);
    set(QStringLiteral("actFilePrintBookSelection"), m_in.searchResults > 0 && !lock.print);
    set(QStringLiteral("actMiscellaneousReplace"), books > 0 && !lock.books && !lock.authors);
    set(QStringLiteral("actMiscellaneousManagePriceCode"), !lock.options);
    set(QStringLiteral("actMiscellaneousApplyPriceCode"), books > 0 && !lock.options && !lock.books);
    set(QStringLiteral("actMiscellaneousResetDimensions"), !lock.options);
    set(QStringLiteral("actMiscellaneousOptions"), !lock.options);
    set(QStringLiteral("actSearchSearchBook"), books > 0);

    // The print button prints the active tab's list.
    const int tabCounts[] = {books, m_in.authors, m_in.loans, m_in.borrowers, m_in.searchResults};
    set(QStringLiteral("actFilePrintDatabase"), tabCounts[int(m_in.tab)] > 0 && !lock.print);

    // Books list.
    set(QStringLiteral("actBookAdd"), !lock.books);
    set(QStringLiteral("actBookImport"), !lock.books);
    // The prefix is joined with each command name, e.g. "actBook" + "Delete" gives
    // "actBookDelete".
    bookList(QStringLiteral("actBook"), m_in.bookList);
    set(QStringLiteral("actBookPictureShowBadLinks"), books > 0);
    for (const char16_t *command : {u"actBookPictureRepairBadLinks", u"actBookPictureDeleteBadLinks",
                                    u"actBookPictureDeleteAllLinks", u"actBookDeleteAll"})
        set(name(command), books > 0 && !lock.books);

    // Books of the current author, search results.
    bookList(QStringLiteral("actAuthorBook"), m_in.authorBooks);
    bookList(QStringLiteral("actSearch"), m_in.searchList);
    // The search list has no Delete command. Removing the entry bookList created means enabled()
    // and visible() fall back to true for that name, as for any unknown name.
    m_commands.remove(QStringLiteral("actSearchDelete"));
    set(QStringLiteral("actSearchDeleteAll"), m_in.searchResults > 0);

    // Authors list.
    const bool authorSelection = m_in.authorsSelected > 0;
    set(QStringLiteral("actAuthorAdd"), !lock.authors).visible = mode.authors;
    set(QStringLiteral("actAuthorDelete"), authorSelection && !lock.authors);
    set(QStringLiteral("actAuthorUpdate"), authorSelection && !lock.authors);
    // Import is enabled for any author selection, but it is visible only when the authors mode is
    // on and at most one author is selected.
    Command &authorImport = set(QStringLiteral("actAuthorImport"), authorSelection && !lock.authors);
    authorImport.visible = mode.authors && m_in.authorsSelected <= 1;
    set(QStringLiteral("actAuthorPictureShowBadLinks"), m_in.authors > 0);
    for (const char16_t *command : {u"actAuthorPictureRepairBadLinks", u"actAuthorPictureDeleteBadLinks",
                                    u"actAuthorPictureDeleteAllLinks", u"actAuthorDeleteAll"})
        set(name(command), m_in.authors > 0 && !lock.authors);
    set(QStringLiteral("actAuthorCreateDatabase"), !lock.authors);
    set(QStringLiteral("actAuthorPurgeDatabase"), !lock.authors);

    // Loans list and loans of the current borrower.
    set(QStringLiteral("actLoanAdd"), !lock.loans).visible = mode.loans;
    // Both loan lists share one set of rules. Close is enabled with any selection but is visible
    // only when the selection holds an open loan.
    const struct
    {
        const char16_t *prefix;
        Loans selection;
    } loanLists[] = {{u"actLoan", m_in.loanList}, {u"actBorrowerLoan", m_in.borrowerLoans}};
    for (const auto &l : loanLists) {
        const QString prefix = name(l.prefix);
        const bool any = l.selection.selected > 0;
        set(prefix + QStringLiteral("Delete"), any && !lock.loans);
        set(prefix + QStringLiteral("Update"), any && !lock.loans);
        set(prefix + QStringLiteral("Close"), any && !lock.loans).visible = l.selection.open > 0;
    }
    set(QStringLiteral("actLoanDeleteAll"), m_in.loans > 0 && !lock.loans);
    set(QStringLiteral("actLoanSendReminders"), mode.borrowers && mode.reminderEmails).visible =
        mode.borrowers && mode.reminderEmails;

    // Borrowers list.
    const bool borrowerSelection = m_in.borrowersSelected > 0;
    set(QStringLiteral("actBorrowerAdd"), !lock.borrowers).visible = mode.borrowers;
    set(QStringLiteral("actBorrowerDelete"), borrowerSelection && !lock.borrowers);
    set(QStringLiteral("actBorrowerUpdate"), borrowerSelection && !lock.borrowers);
    set(QStringLiteral("actBorrowerDeleteAll"), m_in.borrowers > 0 && !lock.borrowers);
    set(QStringLiteral("actBorrowerCloseLoans"), m_in.currentBorrowerLoans > 0);
    set(QStringLiteral("actBorrowerSendReminder"), mode.reminderEmails && m_in.currentBorrowerOverdue).visible =
        mode.reminderEmails;
}

// A command this class does not govern reports enabled, so the window leaves it usable.
bool TCommandState::enabled(const QString &command) const
{
    const auto it = m_commands.find(command);
    return it == m_commands.end() || it->enabled;
}

bool TCommandState::visible(const QString &command) const
{
    // Visibility follows the same default as enabled(): a name absent from m_commands reports
    // true.
    const auto it = m_commands.find(command);
    return it == m_commands.end() || it->visible;
}

QString TCommandState::caption(const QString &command) const
{
    // value() gives a default-constructed Command for an unknown name, so its caption is the
    // default one.
    return m_commands.value(command).caption;
}

// Only the authors, loans and borrowers tabs depend on a mode; the books and search tabs are
// always shown.
bool TCommandState::tabVisible(Tab tab, const Modes &modes)
{
    switch (tab) {
    case Tab::Authors:
        return modes.authors;
    case Tab::Loans:
        return modes.loans;
    case Tab::Borrowers:
        return modes.borrowers;
    case Tab::Books:
    case Tab::Search:
        break;
    }
    return true;
}

// Maps Ctrl+letter on a tab to a command. The letter is compared upper-cased, so 'p' and 'P' match
// alike. An unmapped letter and a locked command both give an empty string, e.g. Ctrl+P on the
// books tab with loans locked.
QString TCommandState::ctrlLetterCommand(Tab tab, QChar letter, const Locks &locks)
{
    struct Key
    {
        char16_t letter;
        const char16_t *command;
        bool locked;
    };
    const Key books[] = {{u'A', u"actBookAdd", locks.books},    {u'D', u"actBookDuplicate", locks.books},
                         {u'E', u"actBookDelete", locks.books}, {u'F', u"actBookLoanClose", locks.loans},
                         {u'I', u"actBookPrint", locks.print},  {u'M', u"actBookUpdate", locks.books},
                         {u'P', u"actBookLoan", locks.loans}};
    const Key authors[] = {{u'A', u"actAuthorAdd", locks.authors},
                           {u'E', u"actAuthorDelete", locks.authors},
                           {u'M', u"actAuthorUpdate", locks.authors}};
    const Key loans[] = {{u'A', u"actLoanAdd", locks.loans},
                         {u'E', u"actLoanDelete", locks.loans},
                         {u'F', u"actLoanClose", locks.loans},
                         {u'M', u"actLoanUpdate", locks.loans}};
    const Key borrowers[] = {{u'A', u"actBorrowerAdd", locks.borrowers},
                             {u'E', u"actBorrowerDelete", locks.borrowers},
                             {u'M', u"actBorrowerUpdate", locks.borrowers}};
    const Key search[] = {{u'D', u"actSearchDuplicate", locks.books},
                          {u'F', u"actSearchLoanClose", locks.loans},
                          {u'I', u"actSearchPrint", locks.print},
                          {u'M', u"actSearchUpdate", locks.books},
                          {u'P', u"actSearchLoan", locks.loans}};
    // The first matching key wins; each table holds each letter at most once.
    auto find = [letter](const auto &keys) -> QString {
        for (const Key &k : keys) {
            if (k.letter == letter.toUpper().unicode())
                return k.locked ? QString() : name(k.command);
        }
        return {};
    };
    switch (tab) {
    case Tab::Books:
        return find(books);
    case Tab::Authors:
        return find(authors);
    case Tab::Loans:
        return find(loans);
    case Tab::Borrowers:
        return find(borrowers);
    case Tab::Search:
        return find(search);
    }
    return {};
}

// Only the four main lists have an insert command; the author books, borrower loans and search
// lists give an empty name.
QString TCommandState::insertCommand(TGridKind list)
{
    switch (list) {
    case TGridKind::Books:
        return QStringLiteral("actBookAdd");
    case TGridKind::Authors:
        return QStringLiteral("actAuthorAdd");
    case TGridKind::Loans:
        return QStringLiteral("actLoanAdd");
    case TGridKind::Borrowers:
        return QStringLiteral("actBorrowerAdd");
    default:
        return {};
    }
}

// The same four lists as insertCommand have a delete command; the others give an empty name.
QString TCommandState::deleteCommand(TGridKind list)
{
    switch (list) {
    case TGridKind::Books:
        return QStringLiteral("actBookDelete");
    case TGridKind::Authors:
        return QStringLiteral("actAuthorDelete");
    case TGridKind::Loans:
        return QStringLiteral("actLoanDelete");
    case TGridKind::Borrowers:
        return QStringLiteral("actBorrowerDelete");
    default:
        return {};
    }
}

// Space acts as a double-click on the four main lists and on the search list, but not on the
// author books or borrower loans lists.
bool TCommandState::spaceIsDoubleClick(TGridKind list)
{
    return list == TGridKind::Books || list == TGridKind::Authors || list == TGridKind::Loans ||
           list == TGridKind::Borrowers || list == TGridKind::BooksSearch;
}

TCommandState::DoubleClick TCommandState::doubleClick(TGridKind list, bool showDetails, bool editionLivres,
                                                      const Locks &locks)
{
    switch (list) {
    case TGridKind::Books:
        // The main lists open the editor only when showDetails is set and their own database is
        // unlocked; otherwise they show the view.
        return !showDetails || locks.books ? DoubleClick::View : DoubleClick::Editor;
    case TGridKind::Authors:
        return !showDetails || locks.authors ? DoubleClick::View : DoubleClick::Editor;
    case TGridKind::Loans:
        return !showDetails || locks.loans ? DoubleClick::View : DoubleClick::Editor;
    case TGridKind::Borrowers:
        return !showDetails || locks.borrowers ? DoubleClick::View : DoubleClick::Editor;
    case TGridKind::AuthorBooks:
        // For example, with editionLivres off or books locked, double-clicking a book of the
        // author selects it in the books list.
        return editionLivres && !locks.books ? DoubleClick::Editor : DoubleClick::SelectInBooks;
    case TGridKind::BorrowerLoans:
        return editionLivres && !locks.loans ? DoubleClick::Editor : DoubleClick::SelectInLoans;
    case TGridKind::BooksSearch:
        // Search results prefer the editor, then selection in the books list when showDetails is
        // set, for example editionLivres off with showDetails on gives SelectInBooks.
        if (editionLivres && !locks.books)
            return DoubleClick::Editor;
        return showDetails ? DoubleClick::SelectInBooks : DoubleClick::View;
    }
    // This is reached only for a value outside the listed enum cases.
    return DoubleClick::View;
}

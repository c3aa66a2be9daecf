/*
 * Carries out lending on the shared collections: making, editing, returning and deleting loans,
 * and reserving books. Each operation keeps the book side in step with the loan side. A book's
 * Lent flag and CurrentLoan point at its open loan; lendBook sets them, freeBook clears them, and
 * both refresh the book's style. Before a loan opens, newLoanRefusal or editRefusal turns away a
 * second open loan on the same book, and reservationAllows asks the user when someone else
 * reserved the book, with m_yesToAll remembering a Yes to all for the rest of one batch. Batches
 * end with finish.
 */
#include "TLending.h"

#include "TDueDate.h"

#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "core/TDates.h"
#include "core/TNames.h"
#include "core/TUserInteraction.h"
#include "data/TCollections.h"

#include <QCoreApplication>
#include <QHash>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("TLending", text);
}

// Shows progress for long selections, stepping now and then.
class Progress
{
public:
    // Shows a progress bar only for more than one item, and the destructor hides it, so an early
    // break or return still closes it.
    Progress(TUserInteraction &ui, const char *text, qsizetype count)
        : m_ui(ui)
        , m_on(count > 1)
    {
        if (m_on)
            m_ui.progressShow(tr(text), 0, int(count));
    }
    ~Progress()
    {
        if (m_on)
            m_ui.progressHide();
    }
    void step(qsizetype done)
    {
        // Steps only when done is a multiple of 64, such as 64 or 128, to keep interface updates
        // rare; the stretch after the last multiple is never shown.
        if (m_on && (done & 63) == 0)
            m_ui.progressStep(int(done));
    }

private:
    TUserInteraction &m_ui;
    bool m_on;
};

// Trims and lowercases, so reservation names match despite surrounding spaces or letter case.
QString folded(const QString &name)
{
    return name.trimmed().toLower();
}
} // namespace

TLending::TLending(TCollections &collections)
    : m_c(collections)
    , m_config(collections.configuration())
    , m_ui(collections.interaction())
{}

QString TLending::loanLimitMessage(int limit)
{
    return tr("Cet emprunteur a déjà %1 prêt(s) de livre en cours, il ne peut en emprunter davantage").arg(limit);
}

int TLending::CountCurrentLoans(const QString &lastName, const QString &firstName) const
{
    return m_c.loans().OpenLoanCount(lastName, firstName);
}

// Drops null entries and books that are lent with a current loan; a book flagged Lent but without
// a CurrentLoan stays lendable.
QList<TBook *> TLending::lendableBooks(const QList<TBook *> &books)
{
    QList<TBook *> result;
    result.reserve(books.size());
    for (TBook *book : books) {
        if (book && !(book->Lent && book->CurrentLoan))
            result << book;
    }
    return result;
}

// Returns null when the book is not lent, when its current loan is loan itself, or when that loan
// is no longer open.
TLoan *TLending::openLoanElsewhere(const TBook *book, const TLoan *loan)
{
    if (!book || !book->Lent || !book->CurrentLoan)
        return nullptr;
    TLoan *current = book->currentLoan();
    return current != loan && current->IsOpen() ? current : nullptr;
}

QString TLending::alreadyLentMessage(const TBook &book, const TLoan &current) const
{
    QString text = tr("Le livre '%1' est déjà prêté à %2 (prêt du %3).\nUn livre ne peut avoir qu'un seul prêt en "
                      "cours : enregistrez d'abord son retour.")
                       .arg(book.Title(), current.BorrowerName(), current.LoanDate());
    // The reservation hint is added only when reservations are in use.
    if (m_config.Reservation)
        text += QLatin1Char('\n') + tr("Vous pouvez aussi le réserver pour le prochain emprunteur.");
    return text;
}

QString TLending::newLoanRefusal(const TBook *book, const TLoanValues &values) const
{
    // A loan entered already returned is only history: the book stays as it is.
    if (!book || !values.returnedDate.isEmpty())
        return {};
    const TLoan *current = openLoanElsewhere(book);
    return current ? alreadyLentMessage(*book, *current) : QString();
}

// Checks each edited loan that would end up open on a book: one that moves to another book
// (possible only for a single loan), or a closed loan being reopened. It refuses when that book
// has another open loan, or when an earlier loan in the same list already claimed it; for example,
// reopening two closed loans of one book refuses the second. reopened, when given, tells whether
// the refusal came from a reopening rather than from a change of book.
QString TLending::editRefusal(const QList<TLoan *> &loans, const TLoanValues &values, const TBook *book,
                              bool *reopened) const
{
    const bool single = loans.size() == 1;
    // The books the loans already checked hold once written.
    QHash<const TBook *, const TLoan *> held;
    for (const TLoan *loan : loans) {
        const bool otherBook = single && book && book != loan->Book;
        const TBook *target = otherBook ? book : loan->Book;
        // A multiple-values marker keeps each loan's own return date, so the check uses the date
        // that will actually be written.
        const QString returned = isMultipleValues(values.returnedDate) ? loan->ReturnedDate() : values.returnedDate;
        if (!target || !returned.isEmpty())
            continue;
        // A loan open before on the same book claims nothing new.
        const bool reopens = !loan->IsOpen();
        if (!otherBook && !reopens)
            continue;
        const TLoan *current = openLoanElsewhere(target, loan);
        if (!current)
            current = held.value(target);
        if (current) {
            if (reopened)
                *reopened = !otherBook;
            return alreadyLentMessage(*target, *current);
        }
        held.insert(target, loan);
    }
    return {};
}

// Only books whose current loan is still open contribute; null entries are skipped.
QList<TLoan *> TLending::currentLoansOf(const QList<TBook *> &books)
{
    QList<TLoan *> result;
    for (const TBook *book : books) {
        if (book && book->Lent && book->CurrentLoan && book->CurrentLoan->IsOpen())
            result << book->currentLoan();
    }
    return result;
}

// Looks first among borrowers by full name, ignoring case, then among loans by borrower full name,
// so a name known only from loans still resolves; nothing when neither search finds it.
std::optional<TBorrowerNames> TLending::resolveBorrower(const QString &displayName) const
{
    if (const TBorrower *b = m_c.borrowers().FindByFullNameIgnoringCase(displayName))
        return TBorrowerNames{b->LastName(), b->FirstName(), b->Code()};
    if (const TLoan *l = m_c.loans().FindByBorrowerFullName(displayName))
        return TBorrowerNames{l->BorrowerLastName(), l->BorrowerFirstName(), l->BorrowerCode()};
    return std::nullopt;
}

// The reserving borrower fulfils and clears the reservation; anyone else is asked. When several is
// false the question is a single Yes or No; otherwise the answers include Yes to all, No to all
// and Cancel, and any answer not listed in the switch skips only this book.
TLending::Go TLending::reservationAllows(TBook &book, const QString &lastName, const QString &firstName, bool several)
{
    if (!m_config.Reservation || !book.Reserved())
        return Go::Lend;
    if (folded(book.ReservationLastName()) == folded(lastName) &&
        folded(book.ReservationFirstName()) == folded(firstName)) {
        // The reservation is fulfilled.
        book.SetReserved(false);
        book.SetReservationDate(QString());
        book.SetReservationLastName(QString());
        book.SetReservationFirstName(QString());
        return Go::Lend;
    }
    // After a Yes to all nothing more is asked; the batch methods reset m_yesToAll when they
    // start.
    if (m_yesToAll)
        return Go::Lend;
    const QString question = tr("Le livre '%1' a déjà été réservé par %2 le %3.\nSouhaitez-vous tout de même créer un "
                                "nouveau prêt (la réservation sera conservée) ?")
                                 .arg(book.Title(), book.ReservationName(), book.ReservationDate());
    if (!several)
        return m_ui.confirm(question) ? Go::Lend : Go::Stop;
    switch (m_ui.confirmMany(question)) {
    case TUserInteraction::Answer::Yes:
        return Go::Lend;
    case TUserInteraction::Answer::YesToAll:
        m_yesToAll = true;
        return Go::Lend;
    case TUserInteraction::Answer::NoToAll:
    case TUserInteraction::Answer::Cancel:
        return Go::Stop;
    default:
        return Go::Skip;
    }
}

void TLending::linkBorrower(TLoan &loan)
{
    // Called after each loan is made or edited, so the borrower link follows the loan's current
    // names and code.
    loan.SetBorrower(
        m_c.borrowers().EnsureBorrower(loan.BorrowerLastName(), loan.BorrowerFirstName(), loan.BorrowerCode(), true));
}

void TLending::freeBook(TBook &book)
{
    // freeBook and lendBook are the only places here that change Lent and CurrentLoan, and both
    // refresh the style for the current display mode.
    book.Lent = false;
    book.CurrentLoan = nullptr;
    book.UpdateAlertStyle(m_c.books().displayMode);
}

void TLending::lendBook(TBook &book, TLoan &loan)
{
    book.Lent = true;
    book.CurrentLoan = &loan;
    book.UpdateAlertStyle(m_c.books().displayMode);
}

TLoan *TLending::createLoan(TBook *book, const TLoanValues &values)
{
    TLoan *loan = m_c.loans().addNew();
    // Text fields pass through replaceEmptyField, but the due and return dates are stored exactly
    // as given.
    loan->SetAuthorName(replaceEmptyField(m_config, values.authorName));
    loan->SetBookTitle(replaceEmptyField(m_config, values.bookTitle));
    loan->SetBorrowerNames(replaceEmptyField(m_config, values.lastName), replaceEmptyField(m_config, values.firstName));
    loan->SetBorrowerCode(replaceEmptyField(m_config, values.code));
    loan->SetLoanDate(replaceEmptyField(m_config, values.loanDate));
    loan->SetDueDate(values.dueDate);
    loan->SetReturnedDate(values.returnedDate);
    loan->SetComments(replaceEmptyField(m_config, values.comments));
    if (values.styleChosen)
        loan->Style = values.style;
    if (book) {
        loan->SetBookId(book->Id());
        loan->Book = book;
        // A loan entered already returned records the book by id but does not mark the book lent.
        if (loan->IsOpen())
            lendBook(*book, *loan);
    }
    linkBorrower(*loan);
    return loan;
}

void TLending::finish(int changed)
{
    // When nothing changed, neither borrower styles are refreshed nor the database marked
    // modified.
    if (changed == 0)
        return;
    m_c.borrowers().UpdateAlertStyles();
    m_c.books().setModified(true);
}

TLoan *TLending::LendBook(TBook *book, const TLoanValues &values)
{
    // Goes through the batch path with one book, giving the loan made, or null when it was refused
    // or stopped.
    const QList<TLoan *> made = LendBooks(QList<TBook *>{book}, values);
    return made.isEmpty() ? nullptr : made.last();
}

QList<TLoan *> TLending::LendBooks(const QList<TBook *> &books, const TLoanValues &values)
{
    if (books.isEmpty())
        return {};
    // Several books: each loan takes its book's author and title, and the
    // books already lent are left out.
    if (books.size() > 1)
        return lendBooks(lendableBooks(books), values, true);
    // With one book the lent check happens inside lendBooks, where a refusal is shown as an error
    // instead of being silently skipped.
    return lendBooks(books, values, false);
}

QList<TLoan *> TLending::lendBooks(const QList<TBook *> &books, const TLoanValues &values, bool multi)
{
    QList<TLoan *> made;
    m_yesToAll = false;
    Progress progress(m_ui, QT_TRANSLATE_NOOP("TLending", "Création des prêts"), books.size());
    made.reserve(books.size());
    qsizetype done = 0;
    for (TBook *book : books) {
        progress.step(++done);
        // Each book gets its own copy, so one book's author and title never carry over to the
        // next.
        TLoanValues v = values;
        if (multi && book) {
            v.authorName = book->AuthorsText();
            v.bookTitle = book->Title();
        }
        // A null book, or a loan entered already returned, skips both checks and is created as
        // given.
        if (book && v.returnedDate.isEmpty()) {
            // A lent book keeps its loan: several books leave it out, one
            // is refused.
            if (const QString refusal = newLoanRefusal(book, v); !refusal.isEmpty()) {
                if (multi)
                    continue;
                m_ui.error(refusal);
                break;
            }
            const Go go = reservationAllows(*book, values.lastName, values.firstName, multi);
            if (go == Go::Stop)
                break;
            if (go == Go::Skip)
                continue;
        }
        // A null book still gets a loan, one tied to no book.
        made << createLoan(book, v);
    }
    finish(int(made.size()));
    return made;
}

QList<TLoan *> TLending::LendBooksTo(const QList<TBook *> &books, const QString &borrowerName)
{
    QList<TLoan *> made;
    const std::optional<TBorrowerNames> borrower = resolveBorrower(borrowerName);
    if (!borrower)
        return made;
    const QList<TBook *> lendable = lendableBooks(books);
    // several counts the books before lent ones are removed, so a list of two with one lent still
    // gets the question with the batch answers.
    const bool several = books.size() > 1;
    // Counted once; each loan made here adds one.
    int current = m_config.LoanLimit > 0 ? CountCurrentLoans(borrower->lastName, borrower->firstName) : 0;
    TLoanValues values;
    values.lastName = borrower->lastName;
    values.firstName = borrower->firstName;
    values.code = borrower->code;
    // The loan and due dates are worked out once for the whole batch.
    values.loanDate = formatDate(appClock().today());
    values.dueDate = ComputeDueDate(m_config);
    m_yesToAll = false;
    Progress progress(m_ui, QT_TRANSLATE_NOOP("TLending", "Création des prêts"), lendable.size());
    made.reserve(lendable.size());
    qsizetype done = 0;
    for (TBook *book : lendable) {
        progress.step(++done);
        // The limit is checked before each loan; for example, with a limit of 3 and 2 loans open,
        // the first book is lent and the second shows the warning and ends the batch.
        if (m_config.LoanLimit > 0 && current >= m_config.LoanLimit) {
            m_ui.warning(loanLimitMessage(m_config.LoanLimit));
            break;
        }
        const Go go = reservationAllows(*book, values.lastName, values.firstName, several);
        if (go == Go::Stop)
            break;
        if (go == Go::Skip)
            continue;
        values.authorName = book->AuthorsText();
        values.bookTitle = book->Title();
        made << createLoan(book, values);
        ++current;
    }
    finish(int(made.size()));
    return made;
}

// Builds a separate loan holding the values shared by all the given loans: it starts from the
// first loan, intersects with each of the others, and records the first as Original along with
// whether it was open. Null for an empty list; the caller owns the result.
std::unique_ptr<TLoan> TLending::mergedLoan(const QList<TLoan *> &loans)
{
    if (loans.isEmpty())
        return nullptr;
    auto merged = std::make_unique<TLoan>(&loans.first()->Config());
    merged->AssignFrom(*loans.first());
    merged->Original = loans.first();
    merged->WasOpen = loans.first()->IsOpen();
    for (qsizetype i = 1; i < loans.size(); ++i)
        merged->IntersectWith(*loans.at(i));
    return merged;
}

bool TLending::EditLoans(const QList<TLoan *> &loans, const TLoanValues &values, TBook *book)
{
    if (loans.isEmpty())
        return false;
    const bool single = loans.size() == 1;
    TLoan *only = loans.first();
    const bool otherBook = single && book && book != only->Book;
    // Checked before anything changes, so a refusal leaves every loan untouched.
    if (const QString refusal = editRefusal(loans, values, book); !refusal.isEmpty()) {
        m_ui.error(refusal);
        return false;
    }
    // Asked before anything changes: No abandons the whole modification.
    if (otherBook) {
        m_yesToAll = false;
        // A multiple-values marker falls back to the loan's current names, so the reservation is
        // compared with the borrower the loan will actually have.
        const QString last = isMultipleValues(values.lastName) ? only->BorrowerLastName() : values.lastName;
        const QString first = isMultipleValues(values.firstName) ? only->BorrowerFirstName() : values.firstName;
        if (reservationAllows(*book, last, first, false) != Go::Lend)
            return false;
    }
    Progress progress(m_ui, QT_TRANSLATE_NOOP("TLending", "Modification des prêts"), loans.size());
    qsizetype done = 0;
    for (TLoan *loan : loans) {
        progress.step(++done);
        // Read before the writes, so a change of return date can be detected below.
        const bool wasOpen = loan->IsOpen();
        if (single) {
            // Author and title are written only for a single loan, and without the multiple-values
            // check that write applies.
            loan->SetAuthorName(values.authorName);
            loan->SetBookTitle(values.bookTitle);
        }
        // Skips any field holding the multiple-values marker, so a field left mixed across loans
        // keeps each loan's own value.
        auto write = [loan](LoanColumn column, const QString &text) {
            if (!isMultipleValues(text))
                loan->SetText(column, text);
        };
        // Both names are set together; a marker in either one keeps the loan's existing value for
        // that name.
        if (!isMultipleValues(values.lastName) || !isMultipleValues(values.firstName))
            loan->SetBorrowerNames(isMultipleValues(values.lastName) ? loan->BorrowerLastName() : values.lastName,
                                   isMultipleValues(values.firstName) ? loan->BorrowerFirstName() : values.firstName);
        write(LoanColumn::BorrowerCode, values.code);
        write(LoanColumn::LoanDate, values.loanDate);
        write(LoanColumn::DueDate, values.dueDate);
        write(LoanColumn::ReturnedDate, values.returnedDate);
        write(LoanColumn::Comments, values.comments);
        if (values.styleChosen)
            loan->Style = values.style;
        if (otherBook) {
            // The previous book is freed only if it still points at this loan, then the new book
            // is lent when the loan is open.
            if (TBook *previous = loan->Book; previous && previous->CurrentLoan == loan)
                freeBook(*previous);
            loan->Book = book;
            loan->SetBookId(book->Id());
            if (loan->IsOpen())
                lendBook(*book, *loan);
        } else if (TBook *b = loan->Book) {
            // On the same book, closing frees the book only when it points here, and reopening
            // lends it again.
            if (wasOpen && !loan->IsOpen() && b->CurrentLoan == loan)
                freeBook(*b);
            else if (!wasOpen && loan->IsOpen())
                lendBook(*b, *loan);
        }
        linkBorrower(*loan);
    }
    // finish counts every loan given, so an edit that changed no value still marks the database
    // modified.
    finish(int(loans.size()));
    return true;
}

// Stamps today as the return date on every loan, even one already returned, and counts them all.
int TLending::ReturnLoans(const QList<TLoan *> &loans)
{
    const QString today = formatDate(appClock().today());
    Progress progress(m_ui, QT_TRANSLATE_NOOP("TLending", "Retour des prêts"), loans.size());
    int n = 0;
    for (TLoan *loan : loans) {
        progress.step(++n);
        loan->SetReturnedDate(today);
        // A book lent again since keeps its newer loan.
        if (TBook *book = loan->Book; book && book->CurrentLoan == loan)
            freeBook(*book);
    }
    finish(n);
    return n;
}

bool TLending::DeleteLoans(const QList<TLoan *> &loans)
{
    if (!m_c.DeleteLoans(loans))
        return false;
    // Borrower styles are refreshed only when the collections report the deletion succeeded.
    m_c.borrowers().UpdateAlertStyles();
    return true;
}

bool TLending::ClearLoans()
{
    if (!m_c.DeleteAllLoans())
        return false;
    m_c.borrowers().UpdateAlertStyles();
    return true;
}

// Books already reserved keep their existing reservation and are not counted; the names are stored
// as given, without resolving a borrower.
int TLending::ReserveBooks(const QList<TBook *> &books, const QString &lastName, const QString &firstName)
{
    const QString today = formatDate(appClock().today());
    Progress progress(m_ui, QT_TRANSLATE_NOOP("TLending", "Réservation des livres"), books.size());
    int n = 0;
    qsizetype done = 0;
    for (TBook *book : books) {
        progress.step(++done);
        if (!book || book->Reserved())
            continue;
        book->SetReserved(true);
        book->SetReservationDate(today);
        book->SetReservationLastName(lastName);
        book->SetReservationFirstName(firstName);
        book->UpdateAlertStyle(m_c.books().displayMode);
        ++n;
    }
    if (n > 0)
        m_c.books().setModified(true);
    return n;
}

int TLending::ReserveBooksFor(const QList<TBook *> &books, const QString &borrowerName)
{
    const std::optional<TBorrowerNames> borrower = resolveBorrower(borrowerName);
    // An unknown borrower name reserves nothing and gives 0.
    return borrower ? ReserveBooks(books, borrower->lastName, borrower->firstName) : 0;
}

// Clears the four reservation fields of each reserved book; the count includes only books that
// were reserved.
int TLending::CancelReservations(const QList<TBook *> &books)
{
    int n = 0;
    for (TBook *book : books) {
        if (!book || !book->Reserved())
            continue;
        book->SetReserved(false);
        book->SetReservationDate(QString());
        book->SetReservationLastName(QString());
        book->SetReservationFirstName(QString());
        book->UpdateAlertStyle(m_c.books().displayMode);
        ++n;
    }
    if (n > 0)
        m_c.books().setModified(true);
    return n;
}

// Recomputes the styles of every book, loan and borrower without changing any data or marking the
// database modified.
void TLending::RefreshStateColours()
{
    TBookCollection &books = m_c.books();
    for (int i = 0; i < books.count(); ++i)
        books.at(i)->UpdateAlertStyle(books.displayMode);
    TLoanCollection &loans = m_c.loans();
    for (int i = 0; i < loans.count(); ++i)
        loans.at(i)->UpdateAlertStyle();
    m_c.borrowers().UpdateAlertStyles();
}

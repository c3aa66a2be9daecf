/*
 * Carries out the commands whose effects cross collections. The constructor wires the author,
 * book, loan and borrower collections to each other. Each deletion asks the user first, then calls
 * beforeRemoval through aboutToRemove, then empties a derived list before the collection it draws
 * from loses records. Loans are destroyed before books, so that removing a loan can still reset
 * its book's lent state. BookChanged and RefreshBookCopies push an edited book's values into its
 * current loan, its authors and its shown copies.
 */
#include "TCollections.h"

#include "core/TConfiguration.h"
#include "core/TPaths.h"
#include "core/TUserInteraction.h"
#include "data/TBorrower.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>

namespace {
// Looks messages up under the "TCollections" context, so this file's French texts translate as one
// group.
QString tr(const char *text)
{
    return QCoreApplication::translate("TCollections", text);
}

// The loan file beside a book file: the same path with ".PRE" as extension.
} // namespace

QString TCollections::databaseClosedMessage()
{
    return tr("La base de livres a été fermée pendant la modification : les changements ne sont pas enregistrés.");
}

// Every collection shares one configuration and one interaction, and the derived lists take only
// the configuration. The peer pointers set below point at members of this object, so they stay
// valid exactly as long as the collections do.
TCollections::TCollections(TConfiguration &config, TUserInteraction &ui)
    : m_config(config)
    , m_ui(ui)
    , m_books(config, ui)
    , m_authors(config, ui)
    , m_loans(config, ui)
    , m_borrowers(config, ui)
    , m_authorBooks(config)
    , m_borrowerLoans(config)
{
    m_authors.setBooks(&m_books);
    m_authors.setLoans(&m_loans);
    m_loans.setBooks(&m_books);
    m_loans.setAuthors(&m_authors);
    m_loans.setBorrowers(&m_borrowers);
    m_borrowers.setLoans(&m_loans);
    // The hook captures this, so it is usable only while this object lives. It passes true as the
    // last argument, where BookChanged passes false.
    m_books.ensureAuthor = [this](const QString &last, const QString &first, const QString &nick) {
        m_authors.EnsureAuthor(last, first, nick, true);
    };
}

TCollections::~TCollections()
{
    // The derived lists refer to the real records: they go first.
    m_authorBooks.clear();
    m_borrowerLoans.clear();
}

// Authors are read before books, and borrowers before loans, so the loan file, read last with
// mainDatabase true, can be linked to records already present. Each file is read whatever the
// earlier reports say, and the caller gets all four. The loan path is the book path with its
// extension changed to .PRE, passed through makeAbsolutePath with the program folder.
TCollections::LoadReports TCollections::LoadAll(const QString &bookPath)
{
    LoadReports reports;
    reports.authors = m_authors.LoadFile();
    reports.books = m_books.LoadFile(bookPath, TBookFile::LoadMode::Open);
    reports.borrowers = m_borrowers.LoadFile();
    reports.loans = m_loans.LoadFile(makeAbsolutePath(m_config.programFolder(), changeExtension(bookPath, QStringLiteral(".PRE"))), true);
    return reports;
}

// Loans are cleared before books because removing a loan resets the Lent and CurrentLoan of its
// book, which must still exist. Authors and borrowers are kept.
void TCollections::ClearDatabase()
{
    m_authorBooks.clear();
    m_borrowerLoans.clear();
    m_loans.clear();
    m_books.clear();
}

// One record gets the singular question, and more get the plural with the count. For example,
// count 3 with "livres" asks about "les 3 entrées de la base des livres".
bool TCollections::confirmDeletion(int count, const QString &baseName)
{
    if (count == 1)
        return m_ui.confirm(tr("Souhaitez-vous effacer cette entrée de la base des %1 ?").arg(baseName));
    return m_ui.confirm(tr("Souhaitez-vous effacer les %1 entrées de la base des %2 ?").arg(count).arg(baseName));
}

void TCollections::aboutToRemove() const
{
    if (beforeRemoval)
        beforeRemoval();
}

// The set also merges duplicate pointers. ForgetBooks runs before removeSet, so no surviving loan
// keeps a pointer to a freed book. Such a loan is, for example, one whose book was deleted while
// the loan functions were off.
void TCollections::removeBooks(const QList<TBook *> &books)
{
    if (books.isEmpty())
        return;
    const QSet<const TBook *> gone(books.begin(), books.end());
    // Working copies of these books go with them; loans keep their texts.
    m_authorBooks.clear();
    m_loans.ForgetBooks(gone);
    m_books.removeSet(gone);
}

// Loans are matched on BookId text rather than on the Book pointer, so returned loans and loans
// never linked to their book are caught too. The views in ids point into the books themselves, so
// they are read only before removeBooks runs. The count check skips building the set when there
// are no loans.
void TCollections::RemoveBooksWithLoans(const QList<TBook *> &books)
{
    if (books.isEmpty())
        return;
    QList<TLoan *> loans;
    if (m_loans.count() > 0) {
        // The identifiers are read in place: the books are still there.
        QSet<QStringView> ids;
        ids.reserve(books.size());
        for (const TBook *b : books)
            ids.insert(b->IdView());
        for (int i = 0; i < m_loans.count(); ++i) {
            if (ids.contains(QStringView(m_loans.at(i)->BookId())))
                loans << m_loans.at(i);
        }
    }
    aboutToRemove();
    if (!loans.isEmpty()) {
        m_borrowerLoans.clear();
        m_loans.DeleteLoans(loans);
    }
    removeBooks(books);
    m_books.setModified(true);
}

// A book is asked about only when the loan functions are on and it is lent with a current loan.
// Otherwise it is deleted without a question and its loan is kept. Yes takes the loan along,
// YesToAll stops asking, and any other answer ends the walk. For example, with books A, B and C,
// where B is lent and the answer is No, only A is deleted and the method returns 1. Nothing is
// destroyed until the walk ends.
int TCollections::DeleteBooks(const QList<TBook *> &books)
{
    if (books.isEmpty() || !confirmDeletion(int(books.size()), tr("livres")))
        return 0;
    QList<TBook *> deleted;
    QList<TLoan *> loans;
    bool yesToAll = false;
    for (TBook *book : books) {
        TLoan *loan = book->currentLoan();
        if (m_config.ModePret && book->Lent && loan) {
            if (!yesToAll) {
                const auto answer = m_ui.confirmMany(
                    tr("Ce livre a été emprunté par %1 le %2. Voulez vous continuer en effaçant également ce prêt ?")
                        .arg(loan->BorrowerName(), loan->LoanDate()));
                if (answer == TUserInteraction::Answer::YesToAll)
                    yesToAll = true;
                else if (answer != TUserInteraction::Answer::Yes)
                    break;
            }
            loans << loan;
        }
        deleted << book;
    }
    // Reached only when the very first book's question was refused.
    if (deleted.isEmpty())
        return 0;
    aboutToRemove();
    if (!loans.isEmpty()) {
        m_borrowerLoans.clear();
        m_loans.DeleteLoans(loans);
    }
    removeBooks(deleted);
    m_books.setModified(true);
    return int(deleted.size());
}

// With the loan functions on, every loan is cleared before the books go. Otherwise loans remain
// and only lose their Book pointer in removeBooks. The pointers are copied into a list first
// because removal shrinks the collection.
bool TCollections::DeleteAllBooks()
{
    const QString question =
        m_config.ModePret
            ? tr("Tous les livres (ainsi que les prêts qui leurs sont associés) seront irrémédiablement effacés. "
                 "Voulez-vous continuer ?")
            : tr("Tous les livres seront irrémédiablement effacés. Voulez-vous continuer ?");
    if (!m_ui.confirm(question))
        return false;
    aboutToRemove();
    m_authorBooks.clear();
    if (m_config.ModePret) {
        m_borrowerLoans.clear();
        m_loans.clear();
    }
    QList<TBook *> all;
    all.reserve(m_books.count());
    for (int i = 0; i < m_books.count(); ++i)
        all << m_books.at(i);
    removeBooks(all);
    m_books.setModified(true);
    return true;
}

// The borrower's loan list is emptied first since it may show these loans. The loan collection's
// DeleteLoans also marks the book database modified.
bool TCollections::DeleteLoans(const QList<TLoan *> &loans, bool confirm)
{
    if (loans.isEmpty() || (confirm && !confirmDeletion(int(loans.size()), tr("prêts"))))
        return false;
    aboutToRemove();
    m_borrowerLoans.clear();
    m_loans.DeleteLoans(loans);
    return true;
}

// DeleteAll marks the book database modified as well.
bool TCollections::DeleteAllLoans()
{
    if (!m_ui.confirm(tr("Tous les prêts seront irrémédiablement effacés. Voulez-vous continuer ?")))
        return false;
    aboutToRemove();
    m_borrowerLoans.clear();
    m_loans.DeleteAll();
    return true;
}

bool TCollections::DeleteAuthors(const QList<TAuthor *> &authors)
{
    if (authors.isEmpty() || !confirmDeletion(int(authors.size()), tr("auteurs")))
        return false;
    aboutToRemove();
    m_authors.DeleteAuthors(authors);
    return true;
}

// When CanChange is false, the user is not asked and nothing is deleted.
bool TCollections::DeleteBorrowers(const QList<TBorrower *> &borrowers)
{
    if (borrowers.isEmpty() || !m_borrowers.CanChange() || !confirmDeletion(int(borrowers.size()), tr("emprunteurs")))
        return false;
    aboutToRemove();
    m_borrowerLoans.clear();
    m_borrowers.DeleteBorrowers(borrowers);
    return true;
}

// An empty author list returns false without a question. The pointers are copied first because
// deletion shrinks the collection.
bool TCollections::DeleteAllAuthors()
{
    if (m_authors.isEmpty() ||
        !m_ui.confirm(tr("Tous les auteurs seront irrémédiablement effacés. Voulez-vous continuer ?")))
        return false;
    QList<TAuthor *> all;
    all.reserve(m_authors.count());
    for (int i = 0; i < m_authors.count(); ++i)
        all << m_authors.at(i);
    aboutToRemove();
    m_authorBooks.clear();
    m_authors.DeleteAuthors(all);
    return true;
}

// As in DeleteAllAuthors, the pointers are copied before the collection shrinks. CanChange is
// checked before the question.
bool TCollections::DeleteAllBorrowers()
{
    if (m_borrowers.isEmpty() || !m_borrowers.CanChange() ||
        !m_ui.confirm(tr("Tous les emprunteurs seront irrémédiablement effacés. Voulez-vous continuer ?")))
        return false;
    QList<TBorrower *> all;
    all.reserve(m_borrowers.count());
    for (int i = 0; i < m_borrowers.count(); ++i)
        all << m_borrowers.at(i);
    aboutToRemove();
    m_borrowerLoans.clear();
    m_borrowers.DeleteBorrowers(all);
    return true;
}

// Loan texts are compared as views and rewritten only where they differ. For example, a new title
// on a lent book updates the loan's title while an unchanged author text is left alone.
// AuthorListsConsistent guards the three name lists, which are read at the same index a.
void TCollections::BookChanged(TBook &book)
{
    if (m_config.ModePret && book.Lent) {
        if (TLoan *loan = book.currentLoan()) {
            if (loan->View(LoanColumn::AuthorName) != book.View(BookColumn::AuthorsText))
                loan->SetAuthorName(book.AuthorsText());
            if (loan->View(LoanColumn::BookTitle) != book.View(BookColumn::Title))
                loan->SetBookTitle(book.Title());
        }
    }
    // Automatic creation is asked first: a change to many books costs nothing
    // here while it is off.
    if (m_config.AuthorCreationAuto && m_config.ModeAuteur && book.AuthorListsConsistent()) {
        for (int a = 0; a < book.AuthorCount(); ++a) {
            if (book.IsRoleDisplayed(a))
                m_authors.EnsureAuthor(book.AuthorLastNames.at(a), book.AuthorFirstNames.at(a),
                                       book.AuthorNickNames.at(a), false);
        }
    }
    m_books.setModified(true);
}

// Returns at once when no author's books are shown. A copy with no Original, or one whose Original
// is not among the changed books, keeps its values.
void TCollections::RefreshBookCopies(const QList<TBook *> &books)
{
    if (m_authorBooks.isEmpty() || books.isEmpty())
        return;
    const QSet<const TBook *> changed(books.begin(), books.end());
    for (int i = 0; i < m_authorBooks.count(); ++i) {
        TBook *copy = m_authorBooks.at(i);
        if (copy->Original && changed.contains(copy->Original))
            copy->AssignFrom(*copy->Original);
    }
}

/*
 * Tests, against collections the fixture opens fresh for each test function, how books, loans,
 * authors and borrowers point to each other. Helper methods put records straight into the
 * collections, and most tests then call the loans' LinkRecords to turn each loan's copied book
 * identifier and names into pointers before asserting on them. Other tests follow renames and
 * deletions from one collection into the records that name it, and check name look-ups, which
 * ignore case for authors but not for borrowers. They also cover automatic creation of authors and
 * borrowers, and the derived lists: author books, borrower loans and the drop-down choices. A
 * manual clock is installed as the application clock around each test, so every run sees the same
 * current time.
 */
#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "data/TChoiceLists.h"
#include "data/TChangedRecords.h"
#include "data/TCollections.h"
#include "support/TCollectionsFixture.h"
#include "support/TScriptedInteraction.h"
#include "support/TTestText.h"

#include <QTemporaryDir>
#include <QTest>

#include <vector>

// How records refer to each other: links rebuilt after loading, look-ups,
// automatic creation, renames, deletions and the derived lists.
class TestCrossRefs : public QObject, protected TCollectionsFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void linksAfterLoading();
    void manyLoansFindTheirBooks();
    void lastOpenLoanWins();
    void linksSurviveSaveAndLoad();
    void renameAuthorReachesBooksAndLoans();
    void renameSeveralAuthorsAtOnce();
    void deleteAuthorKeepsBooks();
    void deleteBookWithLoan_data();
    void deleteBookWithLoan();
    void deleteLoansFreesBooks();
    void deleteBorrowerKeepsLoanNames();
    void borrowerChangeReachesLoans();
    void ensureAuthor();
    void ensureAuthorNamesIgnoreCase_data();
    void ensureAuthorNamesIgnoreCase();
    void ensureBorrowerWhileReadingLoans();
    void nameCase();
    void deferredNameIndexes_data();
    void deferredNameIndexes();
    void firstFreeNumber_data();
    void firstFreeNumber();
    void completion();
    void authorBooks();
    void borrowerLoans();
    void choiceLists();
    void borrowerNameList();
    void editsTellTheBooksAndLoansTheyChanged();

private:
    TBook *addBook(const QString &id, const char *last, const char *first, const char *title);
    TLoan *addLoan(TBook *book, const char *last, const char *first, const char *returned = "");
    TBorrower *addBorrower(const char *last, const char *first);

    // Fixed instant used as the application clock during every test; it lies between the loan date
    // and the due date that addLoan writes.
    TManualClock m_clock{QDateTime(QDate(2017, 10, 24), QTime(12, 0))};
};

void TestCrossRefs::init()
{
    // The clock goes in before the collections open, and cleanup removes it only after they close,
    // so it is in place for the whole life of the collections.
    setAppClock(&m_clock);
    openCollections();
}

void TestCrossRefs::cleanup()
{
    closeCollections();
    setAppClock(nullptr);
}

// Adds a book with one author entry in the role "Auteur" and no nickname. The identifier is set
// exactly as given, so callers may reuse one on purpose to get books that share an identifier.
TBook *TestCrossRefs::addBook(const QString &id, const char *last, const char *first, const char *title)
{
    TBook *b = m_c->books().addNew();
    b->SetId(id);
    b->AppendAuthor(s(last), s(first), QString(), s("Auteur"));
    b->SetTitle(s(title));
    return b;
}

// Builds a loan that holds copies of the book's author text, title and identifier and the
// borrower's names, not pointers; the Book, Author and Borrower links are left for LinkRecords to
// fill. Every loan gets the same loan and due dates, and an empty returned date keeps it open,
// which is what makes its book Lent once linked.
TLoan *TestCrossRefs::addLoan(TBook *book, const char *last, const char *first, const char *returned)
{
    TLoan *l = m_c->loans().addNew();
    l->SetAuthorName(book->AuthorsText());
    l->SetBookTitle(book->Title());
    l->SetBookId(book->Id());
    l->SetBorrowerLastName(s(last));
    l->SetBorrowerFirstName(s(first));
    l->SetLoanDate(s("01/10/2017"));
    l->SetDueDate(s("30/10/2017"));
    l->SetReturnedDate(s(returned));
    return l;
}

// The third name argument is left empty.
TBorrower *TestCrossRefs::addBorrower(const char *last, const char *first)
{
    return m_c->borrowers().addNew(s(last), s(first), QString());
}

// Checks each link LinkRecords sets. The open loan gets its book, the author matched ignoring case
// (the record is "MARTIN jean" for a book by "Martin Jean") and its borrower, and its book becomes
// lent with that loan and the configured loaned style. The returned loan is linked but leaves its
// book not lent. The loan whose identifier matches no book keeps its texts but gets no book, and
// no borrower, since its names match none.
void TestCrossRefs::linksAfterLoading()
{
    TBook *b1 = addBook(s("1"), "Martin", "Jean", "Un");
    TBook *b2 = addBook(s("2"), "Hugo", "Victor", "Deux");
    // A later book that shares an identifier never takes the first one's loans.
    TBook *twin = addBook(s("1"), "Autre", "Livre", "Trois");
    TAuthor *martin = m_c->authors().addNew(s("MARTIN"), s("jean"), QString());
    TBorrower *anne = addBorrower("Durand", "Anne");
    TLoan *open = addLoan(b1, "Durand", "Anne");
    TLoan *returned = addLoan(b2, "Durand", "Anne", "05/10/2017");
    TLoan *orphan = addLoan(b2, "Inconnu", "X");
    // Points the loan at an identifier no book carries, while its copied texts still describe the
    // second book.
    orphan->SetBookId(s("deleted-book"));
    m_c->loans().LinkRecords();
    QCOMPARE(open->Book, b1);
    QCOMPARE(open->Author, martin);
    QCOMPARE(open->Borrower(), anne);
    QVERIFY(b1->Lent);
    QCOMPARE(b1->currentLoan(), open);
    QCOMPARE(b1->AlertStyle, m_config->BookLoaned);
    QCOMPARE(returned->Book, b2);
    QVERIFY(!b2->Lent);
    QCOMPARE(orphan->Book, nullptr);
    QCOMPARE(orphan->Borrower(), nullptr);
    QCOMPARE(orphan->BookId(), s("deleted-book"));
    // The twin shares b1's identifier but was added after it, so the open loan went to b1 and the
    // twin stays not lent.
    QVERIFY(!twin->Lent);
}

// Many identifiers, some named twice, some by no book: each loan finds the
// first book that bears its identifier, and a loan whose book is gone none.
void TestCrossRefs::manyLoansFindTheirBooks()
{
    std::vector<TBook *> books;
    // 3001 is prime and does not divide 7919, so i*7919 % 3001 gives 3000 distinct identifiers,
    // scattered rather than ascending; for example i=1 gives 7919-2*3001 = 1917.
    for (int i = 0; i < 3000; ++i)
        books.push_back(addBook(QString::number(i * 7919 % 3001), "Martin", "Jean", "Un"));
    // A second book for some identifiers: never the one linked.
    for (int i = 0; i < 3000; i += 10)
        addBook(books[size_t(i)]->Id(), "Autre", "Livre", "Deux");
    // Each loan is paired with the book it must end up linked to, or with nullptr for a loan that
    // must find none.
    std::vector<std::pair<TLoan *, TBook *>> loans;
    // Every third book gets an open loan and every ninth also a returned one, so some books carry
    // both kinds and only the open loans may set Lent.
    for (int i = 0; i < 3000; i += 3) {
        loans.emplace_back(addLoan(books[size_t(i)], "Durand", "Anne"), books[size_t(i)]);
        if (i % 9 == 0)
            loans.emplace_back(addLoan(books[size_t(i)], "Durand", "Anne", "05/10/2017"), books[size_t(i)]);
    }
    // Fifty loans copy books[0]'s texts but carry identifiers that no book has.
    for (int i = 0; i < 50; ++i) {
        TLoan *orphan = addLoan(books[0], "Inconnu", "X");
        orphan->SetBookId(QStringLiteral("gone-%1").arg(i));
        loans.emplace_back(orphan, nullptr);
    }
    m_c->loans().LinkRecords();
    for (const auto &[loan, book] : loans)
        QCOMPARE(loan->Book, book);
    // Covers only the first book of each identifier; the Book comparison above already shows that
    // no loan went to a duplicate.
    for (int i = 0; i < 3000; ++i)
        QCOMPARE(books[size_t(i)]->Lent, i % 3 == 0);
}

// Two open loans on one book: the current loan is the one added later, so a later open loan
// replaces an earlier one during linking.
void TestCrossRefs::lastOpenLoanWins()
{
    TBook *b = addBook(s("1"), "Martin", "Jean", "Un");
    addLoan(b, "A", "a");
    TLoan *second = addLoan(b, "B", "b");
    m_c->loans().LinkRecords();
    QCOMPARE(b->currentLoan(), second);
}

// Saves all four collections into the temporary directory, loads them into a second TCollections
// and checks that the links are rebuilt from the files alone. Automatic creation is on, so loading
// adds the author of book 200 and the borrower of the returned loan, neither of which was made by
// hand.
void TestCrossRefs::linksSurviveSaveAndLoad()
{
    m_config->AuthorCreationAuto = true;
    m_config->BorrowerCreationAuto = true;
    const QString liv = m_dir->filePath(QStringLiteral("base.LIV"));
    m_config->NomBaseLivres = liv;
    // Runs after NomBaseLivres is set, so the paths derived from it point into the temporary
    // directory.
    m_config->computeDatabasePaths(false);
    TBook *b1 = addBook(s("100"), "Martin", "Jean", "Un");
    addBook(s("200"), "Hugo", "Victor", "Deux");
    m_c->authors().addNew(s("Martin"), s("Jean"), QString());
    addBorrower("Durand", "Anne");
    addLoan(b1, "Durand", "Anne");
    addLoan(b1, "Nouveau", "Lecteur", "02/10/2017");
    QCOMPARE(m_c->books().SaveFile(liv, false, true), TBookFile::SaveResult::Saved);
    QCOMPARE(m_c->loans().SaveFile(), TLoanFile::SaveResult::Saved);
    QCOMPARE(m_c->authors().SaveFile(), TAuthorFile::SaveResult::Saved);
    QCOMPARE(m_c->borrowers().SaveFile(), TBorrowerFile::SaveResult::Saved);

    // A separate set of collections over the same configuration, sharing nothing with m_c but the
    // files.
    TCollections again(*m_config, m_ui);
    const TCollections::LoadReports r = again.LoadAll(liv);
    QCOMPARE(r.books.status, TBookFile::LoadStatus::Loaded);
    QCOMPARE(r.loans.status, TLoanFile::LoadStatus::Loaded);
    QCOMPARE(again.books().count(), 2);
    // Hugo was created from his book; the unknown borrower from the loan.
    QCOMPARE(again.authors().count(), 2);
    QVERIFY(again.authors().FindByNames(s("hugo"), s("VICTOR"), QString()));
    QCOMPARE(again.borrowers().count(), 2);
    // Book 100 has the open and the returned loan; after loading, its current loan must be the
    // open one, linked back to it.
    TBook *book = again.books().findById(u"100");
    QVERIFY(book && book->Lent);
    TLoan *loan = book->currentLoan();
    QVERIFY(loan);
    QCOMPARE(loan->Book, book);
    QCOMPARE(loan->Borrower(), again.borrowers().FindByNames(s("Durand"), s("Anne")));
    QCOMPARE(loan->Author, again.authors().FindByNames(s("Martin"), s("Jean"), QString()));
    QVERIFY(again.borrowers().FindByNames(s("Nouveau"), s("Lecteur")));
    again.borrowers().releaseLock();
}

// AuthorRenamed receives the author, which already holds its new name, together with its old
// names. It rewrites every book author entry that matches the old names ignoring case (b2 spells
// them "MARTIN jean") and refreshes the author text only of loans linked to that author. A book by
// another Martin and that book's loan keep their texts.
void TestCrossRefs::renameAuthorReachesBooksAndLoans()
{
    TBook *b1 = addBook(s("1"), "Martin", "Jean", "Un");
    TBook *b2 = addBook(s("2"), "MARTIN", "jean", "Deux");
    TBook *other = addBook(s("3"), "Martin", "Paul", "Trois");
    TAuthor *jean = m_c->authors().addNew(s("Martin"), s("Jean"), QString());
    TLoan *loan = addLoan(b1, "Durand", "Anne");
    TLoan *unlinked = addLoan(other, "Durand", "Anne");
    m_c->loans().LinkRecords();
    QCOMPARE(loan->Author, jean);

    // The author is changed before the call and the old names are passed separately, because the
    // new spelling is read from the author itself.
    jean->SetLastName(s("Martineau"));
    QVERIFY(m_c->authors().AuthorRenamed(*jean, s("Martin"), s("Jean"), QString()));
    QCOMPARE(b1->AuthorLastName(), s("Martineau"));
    QCOMPARE(b2->AuthorLastName(), s("Martineau"));
    // The entry spelled "jean" takes the author's capitalisation.
    QCOMPARE(b2->AuthorFirstName(), s("Jean"));
    QCOMPARE(other->AuthorLastName(), s("Martin"));
    QCOMPARE(loan->AuthorName(), jean->FullName());
    // This loan is not linked to Jean, so its text still equals its unchanged book's author text.
    QCOMPARE(unlinked->AuthorName(), other->AuthorsText());
    // The rename rewrote books, so the book collection is marked modified.
    QVERIFY(m_c->books().isModified());
    // The index follows the rename.
    QCOMPARE(m_c->authors().FindByNames(s("martineau"), s("jean"), QString()), jean);
    QCOMPARE(m_c->authors().FindByNames(s("Martin"), s("Jean"), QString()), nullptr);
}

// Several authors renamed in one call (a multi-edit of authors): each author
// entry of the books follows the author it named before, a book with both
// authors included; a name left as "..." keeps the entry's own.
void TestCrossRefs::renameSeveralAuthorsAtOnce()
{
    TBook *jeanBook = addBook(s("1"), "Martin", "Jean", "Un");
    TBook *paulBook = addBook(s("2"), "dupont", "paul", "Deux");
    TBook *both = addBook(s("3"), "Martin", "Jean", "Trois");
    // This book's second entry names Paul, so the single call must change both of its entries.
    both->AppendAuthor(s("Dupont"), s("Paul"), QString(), s("Auteur"));
    TBook *other = addBook(s("4"), "Martin", "Paul", "Quatre");
    TAuthor *jean = m_c->authors().addNew(s("Martin"), s("Jean"), QString());
    TAuthor *paul = m_c->authors().addNew(s("Dupont"), s("Paul"), QString());
    // Both authors take their new last names before the call, and each is passed with its old
    // names.
    jean->SetLastName(s("Martineau"));
    paul->SetLastName(s("Durand"));
    QVERIFY(m_c->authors().AuthorsRenamed({{jean, s("Martin"), s("Jean"), QString()},
                                           {paul, s("Dupont"), s("Paul"), QString()}}));
    QCOMPARE(jeanBook->AuthorLastName(), s("Martineau"));
    QCOMPARE(paulBook->AuthorLastName(), s("Durand"));
    QCOMPARE(paulBook->AuthorFirstName(), s("Paul"));
    // Each entry follows its own author: renaming Jean must not touch the Dupont entry, nor
    // renaming Paul the Martin one.
    QCOMPARE(both->AuthorLastNames.toStringList(), (QStringList{s("Martineau"), s("Durand")}));
    QCOMPARE(other->AuthorLastName(), s("Martin"));
    // Nothing renamed: nothing changes.
    QVERIFY(!m_c->authors().AuthorsRenamed({{jean, s("Martineau"), s("Jean"), QString()}}));
}

// After the scripted confirmation, deleting an author unlinks the loan from it and drops it from
// the name index, but leaves the book's author entry as it was.
void TestCrossRefs::deleteAuthorKeepsBooks()
{
    TBook *b = addBook(s("1"), "Martin", "Jean", "Un");
    TAuthor *jean = m_c->authors().addNew(s("Martin"), s("Jean"), QString());
    TLoan *loan = addLoan(b, "Durand", "Anne");
    m_c->loans().LinkRecords();
    // Scripts a Yes for the confirmation the deletion asks for.
    m_ui.expect(s("Souhaitez-vous effacer cette entrée de la base des auteurs ?"), TUserInteraction::Answer::Yes);
    QVERIFY(m_c->DeleteAuthors({jean}));
    QCOMPARE(m_c->authors().count(), 0);
    QCOMPARE(loan->Author, nullptr);
    QCOMPARE(b->AuthorLastName(), s("Martin"));
    QCOMPARE(m_c->authors().FindByNames(s("Martin"), s("Jean"), QString()), nullptr);
}

// answer is the reply to the warning that a book is on loan. With Yes both selected books go,
// together with the lent book's open loan, which leaves kept's loan and the returned loan (2).
// With No the deletion stops at the lent book: plain is already gone, but lent and all three loans
// remain.
void TestCrossRefs::deleteBookWithLoan_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("booksLeft");
    QTest::addColumn<int>("loansLeft");
    QTest::newRow("yes") << int(TUserInteraction::Answer::Yes) << 1 << 2;
    QTest::newRow("no stops before the lent book") << int(TUserInteraction::Answer::No) << 2 << 3;
}

// Three books: the middle one has an open and a returned loan, and the third has its own open
// loan, which must survive either way.
void TestCrossRefs::deleteBookWithLoan()
{
    QFETCH(int, answer);
    TBook *plain = addBook(s("1"), "A", "a", "Libre");
    TBook *lent = addBook(s("2"), "B", "b", "Prêté");
    TBook *kept = addBook(s("3"), "C", "c", "Gardé");
    addLoan(lent, "Durand", "Anne");
    TLoan *returned = addLoan(lent, "Durand", "Anne", "02/10/2017");
    TLoan *other = addLoan(kept, "Durand", "Anne");
    Q_UNUSED(other)
    m_c->loans().LinkRecords();
    // Two prompts, in order: the confirmation for both selected books, then the warning for the
    // lent one, answered by the row's value.
    m_ui.expect(s("Souhaitez-vous effacer les 2 entrées de la base des livres ?"), TUserInteraction::Answer::Yes);
    m_ui.expect(s("Ce livre a été emprunté par"), TUserInteraction::Answer(answer));
    m_c->DeleteBooks({plain, lent});
    QTEST(m_c->books().count(), "booksLeft");
    QTEST(m_c->loans().count(), "loansLeft");
    // plain is deleted in both rows, so the books are modified either way.
    QVERIFY(m_c->books().isModified());
    if (TUserInteraction::Answer(answer) == TUserInteraction::Answer::Yes) {
        // The returned loan stays, with its texts and no book.
        QCOMPARE(returned->Book, nullptr);
        QCOMPARE(returned->BookTitle(), s("Prêté"));
        QCOMPARE(returned->BookId(), s("2"));
    } else {
        // After No, lent is still in the collection and its returned loan keeps the link.
        QVERIFY(m_c->books().findById(u"2"));
        QCOMPARE(returned->Book, lent);
    }
}

// Deleting the only loan of a book clears the book's Lent, its CurrentLoan and the colour of both
// the book and the borrower.
void TestCrossRefs::deleteLoansFreesBooks()
{
    TBook *b = addBook(s("1"), "A", "a", "Un");
    TBorrower *anne = addBorrower("Durand", "Anne");
    // Set before LinkRecords, whose effect on the borrower's style is checked next.
    m_config->BorrowerLoanColor = true;
    TLoan *loan = addLoan(b, "Durand", "Anne");
    m_c->loans().LinkRecords();
    QCOMPARE(anne->AlertStyle, m_config->BookLoaned);
    m_ui.expect(s("Souhaitez-vous effacer cette entrée de la base des prêts ?"), TUserInteraction::Answer::Yes);
    QVERIFY(m_c->DeleteLoans({loan}));
    QVERIFY(!b->Lent);
    QCOMPARE(b->CurrentLoan, nullptr);
    QCOMPARE(b->AlertStyle.Color, TColors::None);
    QCOMPARE(anne->AlertStyle.Color, TColors::None);
}

// Deleting a borrower unlinks its loans and removes it from the name index, but the names written
// in the loan stay.
void TestCrossRefs::deleteBorrowerKeepsLoanNames()
{
    const QString emp = m_config->borrowerFile();
    TBook *b = addBook(s("1"), "A", "a", "Un");
    TBorrower *anne = addBorrower("Durand", "Anne");
    TLoan *loan = addLoan(b, "Durand", "Anne");
    m_c->loans().LinkRecords();
    // Creates an empty borrower file at the configured path before the deletion runs.
    QFile(emp).open(QIODevice::WriteOnly);
    m_ui.expect(s("Souhaitez-vous effacer cette entrée de la base des emprunteurs ?"), TUserInteraction::Answer::Yes);
    QVERIFY(m_c->DeleteBorrowers({anne}));
    QCOMPARE(loan->Borrower(), nullptr);
    QCOMPARE(loan->BorrowerLastName(), s("Durand"));
    QCOMPARE(m_c->borrowers().FindByNames(s("Durand"), s("Anne")), nullptr);
    m_c->borrowers().releaseLock();
}

// BorrowerChanged copies the borrower's new first name and code into the loans linked to it, and
// re-indexes the borrower under its new name. The loan written "anne" differs only in case, and
// borrower names keep case when matched, so it was never linked and keeps its text.
void TestCrossRefs::borrowerChangeReachesLoans()
{
    TBook *b = addBook(s("1"), "A", "a", "Un");
    TBorrower *anne = addBorrower("Durand", "Anne");
    TLoan *loan = addLoan(b, "Durand", "Anne");
    TLoan *namesake = addLoan(b, "Durand", "anne");
    m_c->loans().LinkRecords();
    anne->SetFirstName(s("Annie"));
    anne->SetCode(s("C7"));
    m_c->borrowers().BorrowerChanged(*anne);
    QCOMPARE(loan->BorrowerFirstName(), s("Annie"));
    QCOMPARE(loan->BorrowerCode(), s("C7"));
    QCOMPARE(namesake->BorrowerFirstName(), s("anne"));
    QCOMPARE(m_c->borrowers().FindByNames(s("Durand"), s("Annie")), anne);
}

// EnsureAuthor returns null while automatic creation is off. Once it is on, EnsureAuthor creates
// an author, returns the same one when asked again in another case, and refuses names that are all
// empty.
void TestCrossRefs::ensureAuthor()
{
    TAuthorCollection &authors = m_c->authors();
    QCOMPARE(authors.EnsureAuthor(s("Martin"), s("Jean"), QString(), true), nullptr);
    m_config->AuthorCreationAuto = true;
    TAuthor *jean = authors.EnsureAuthor(s("Martin"), s("Jean"), QString(), true);
    QVERIFY(jean);
    QCOMPARE(authors.EnsureAuthor(s("MARTIN"), s("jean"), QString(), true), jean);
    // Empty names give null even with creation on.
    QCOMPARE(authors.EnsureAuthor(QString(), QString(), QString(), true), nullptr);
    // A book author with a nickname completes the author whose name is that
    // nickname and who has none.
    TAuthor *zed = authors.addNew(s("Zed"), QString(), QString());
    QCOMPARE(authors.EnsureAuthor(s("Dupont"), s("Paul"), s("Zed"), true), zed);
    QCOMPARE(zed->LastName(), s("Dupont"));
    QCOMPARE(zed->NickName(), s("Zed"));
    QCOMPARE(authors.FindByNames(s("Dupont"), s("Paul"), s("Zed")), zed);
    // A last name alone matches a nickname.
    TAuthor *pen = authors.addNew(s("Vrai"), s("Nom"), s("Plume"));
    QCOMPARE(authors.EnsureAuthor(s("plume"), QString(), QString(), true), pen);
    // Jean, zed and pen: neither nickname match created a record.
    QCOMPARE(authors.count(), 3);
}

// Each row creates an author from made and then asks with asked; same says whether the second call
// must return the first author. Case is folded for accented and Greek letters too, down to
// "Σεφέρης" against "ΣΕΦΈΡΗΣ", where the final ς must match Σ. A different accent, or first and
// last names swapped, gives a new author.
void TestCrossRefs::ensureAuthorNamesIgnoreCase_data()
{
    QTest::addColumn<QStringList>("made");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("same");
    auto names = [](const char *last, const char *first, const char *nick = "") {
        return QStringList{QString::fromUtf8(last), QString::fromUtf8(first), QString::fromUtf8(nick)};
    };
    QTest::newRow("ASCII, other case") << names("Martin", "Jean") << names("MARTIN", "jean") << true;
    QTest::newRow("accented, other case") << names("Émery", "Zoë") << names("ÉMERY", "ZOË") << true;
    QTest::newRow("accented and ASCII mixed") << names("Ørsted", "Hans") << names("øRSTED", "HANS") << true;
    QTest::newRow("Greek") << names("Σεφέρης", "Γιώργος") << names("ΣΕΦΈΡΗΣ", "γιώργος") << true;
    QTest::newRow("accent differs") << names("Emery", "Zoe") << names("Émery", "Zoe") << false;
    QTest::newRow("names swapped") << names("Jean", "Martin") << names("Martin", "Jean") << false;
    QTest::newRow("nickname, other case") << names("Vrai", "Nom", "Plume") << names("VRAI", "nom", "PLUME") << true;
    QTest::newRow("first name empty") << names("Colette", "") << names("COLETTE", "") << true;
}

// When same is false the second call creates an author, so the count is 2, and asking again with
// made still finds the first one.
void TestCrossRefs::ensureAuthorNamesIgnoreCase()
{
    QFETCH(QStringList, made);
    QFETCH(QStringList, asked);
    QFETCH(bool, same);
    m_config->AuthorCreationAuto = true;
    TAuthorCollection &authors = m_c->authors();
    TAuthor *first = authors.EnsureAuthor(made[0], made[1], made[2], true);
    QVERIFY(first);
    TAuthor *second = authors.EnsureAuthor(asked[0], asked[1], asked[2], true);
    QVERIFY(second);
    QCOMPARE(second == first, same);
    QCOMPARE(authors.count(), same ? 1 : 2);
    // The look-up with the asked names returns the second author, whether that is the first one or
    // a new one.
    QCOMPARE(authors.FindByNames(asked[0], asked[1], asked[2]), second);
    // Asked again, each finds its author without making another.
    QCOMPARE(authors.EnsureAuthor(made[0], made[1], made[2], true), first);
    QCOMPARE(authors.count(), same ? 1 : 2);
}

// Saves two loans, clears the loans and reloads them with automatic borrower creation on. The open
// loan's upper-case names find "Durand Anne" ignoring case for the code K1, yet a borrower "DURAND
// ANNE" is created and linked, and another one for "Petit Jean", which makes three.
void TestCrossRefs::ensureBorrowerWhileReadingLoans()
{
    m_config->NomBaseLivres = m_dir->filePath(QStringLiteral("base.LIV"));
    m_config->computeDatabasePaths(false);
    TBook *b = addBook(s("1"), "A", "a", "Un");
    addBorrower("Durand", "Anne")->SetCode(s("K1"));
    TLoan *l = addLoan(b, "DURAND", "ANNE");
    Q_UNUSED(l)
    addLoan(b, "Petit", "Jean", "01/10/2017");
    QCOMPARE(m_c->loans().SaveFile(), TLoanFile::SaveResult::Saved);
    // Only the loans are cleared; the borrower made earlier stays so that reading can match it.
    m_c->loans().clear();
    m_config->BorrowerCreationAuto = true;
    m_c->loans().LoadFile(QString(), true);
    // Code taken from the borrower whose name matches ignoring case; the
    // loan's names differ in case, so a new borrower was created for them.
    QCOMPARE(m_c->loans().at(0)->BorrowerCode(), s("K1"));
    QCOMPARE(m_c->borrowers().count(), 3);
    QVERIFY(m_c->borrowers().FindByNames(s("DURAND"), s("ANNE")));
    QCOMPARE(m_c->loans().at(0)->Borrower(), m_c->borrowers().FindByNames(s("DURAND"), s("ANNE")));
}

// Borrowers that differ only in case are separate records, each found by its own spelling. An
// author is found by its names or by its formatted full name in any case.
void TestCrossRefs::nameCase()
{
    addBorrower("Durand", "Anne");
    addBorrower("durand", "anne");
    QCOMPARE(m_c->borrowers().count(), 2);
    QVERIFY(m_c->borrowers().FindByNames(s("Durand"), s("Anne")) !=
            m_c->borrowers().FindByNames(s("durand"), s("anne")));
    TAuthor *a = m_c->authors().addNew(s("Martin"), s("Jean"), QString());
    QCOMPARE(m_c->authors().FindByNames(s("MARTIN"), s("JEAN"), QString()), a);
    QCOMPARE(m_c->authors().FindByFormattedName(a->FullName().toUpper(), false), a);
}

// Runs the same checks twice: once with the name indexes kept current from the start, once with
// deferNameIndexes called after the first author.
void TestCrossRefs::deferredNameIndexes_data()
{
    QTest::addColumn<bool>("deferred");
    QTest::newRow("kept with each author") << false;
    QTest::newRow("built when first asked") << true;
}

void TestCrossRefs::deferredNameIndexes()
{
    // The formatted-name and nickname look-ups find the same authors (the
    // first of equal names) whether their indexes grew with each author or
    // were built when first asked, and authors added after that are found.
    QFETCH(bool, deferred);
    m_config->AuthorCreationAuto = true;
    TAuthorCollection &authors = m_c->authors();
    TAuthor *first = authors.addNew(s("Hugo"), s("Victor"), QString());
    // Deferred only after the first author, which must still be found in the index built later.
    if (deferred)
        authors.deferNameIndexes();
    // A second author with the same names; the formatted-name look-up must still return the first
    // one.
    TAuthor *again = authors.addNew(s("Hugo"), s("Victor"), QString());
    TAuthor *nana = authors.EnsureAuthor(s("Durand"), s("Anne"), s("Nana"), true);
    TAuthor *martin = authors.EnsureAuthor(s("Martin"), s("Jean"), QString(), true);
    QVERIFY(again != first && nana && martin);
    // Found ignoring case, not created again.
    QCOMPARE(authors.EnsureAuthor(s("MARTIN"), s("jean"), QString(), true), martin);
    QCOMPARE(authors.FindByFormattedName(first->FullName().toUpper(), false), first);
    QCOMPARE(authors.FindByFormattedName(martin->FullName(), false), martin);
    QCOMPARE(authors.FindByNickName(s("nana")), nana);
    // Added after the indexes were first queried, so the look-ups that follow show that a new
    // author reaches an index that was already built.
    TAuthor *zola = authors.addNew(s("Zola"), s("Emile"), s("Zo"));
    QCOMPARE(authors.FindByNickName(s("ZO")), zola);
    QCOMPARE(authors.FindByFormattedName(zola->FullName(), false), zola);
    // A nickname alone names the author of that nickname.
    QCOMPARE(authors.EnsureAuthor(s("Zo"), QString(), QString(), true), zola);
    // Hugo twice, Nana, Martin and Zola make five; the repeated look-ups created none.
    QCOMPARE(authors.count(), 5);
}

// Each row gives the Number texts of the books and the value firstFreeNumber must return. Empty
// and non-numeric texts count as no number, so the row with only those gives 1. The last row mixes
// a repeated 2 and a 0.
void TestCrossRefs::firstFreeNumber_data()
{
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("1 2 3 7") << QStringList{s("1"), s("2"), s("3"), s("7")} << qint64(4);
    QTest::newRow("5 6") << QStringList{s("5"), s("6")} << qint64(7);
    QTest::newRow("none") << QStringList{s(""), s("abc")} << qint64(1);
    QTest::newRow("single 1") << QStringList{s("1")} << qint64(2);
    QTest::newRow("single 9") << QStringList{s("9")} << qint64(1);
    QTest::newRow("duplicates, 0") << QStringList{s("0"), s("2"), s("2"), s("3")} << qint64(4);
}

// Each text becomes one book's Number; the books are otherwise empty.
void TestCrossRefs::firstFreeNumber()
{
    QFETCH(QStringList, numbers);
    for (const QString &n : numbers)
        m_c->books().addNew()->SetNumber(n);
    QTEST(m_c->books().firstFreeNumber(), "expected");
}

// Name completion. Full and last names with no author record are completed from the books, and a
// borrower code with no borrower record from the loans, all ignoring case.
void TestCrossRefs::completion()
{
    addBook(s("1"), "Martin", "Jean", "Un");
    m_c->authors().addNew(s("Hugo"), QString(), QString());
    QString last, first, nick;
    // No author record is named Martin, so "jean martin" is found through the book, first name
    // first.
    QVERIFY(m_c->authors().CompleteFromFullName(s("jean martin"), last, first, nick));
    QCOMPARE(last, s("Martin"));
    QString l2, f2, n2;
    // The last-name-first order fails and leaves the outputs empty.
    QVERIFY(!m_c->authors().CompleteFromFullName(s("martin jean"), l2, f2, n2));
    QCOMPARE(l2, QString());
    // The author has no first name: the books are searched next.
    QString f3, n3;
    m_c->authors().CompleteFromLastName(s("hugo"), f3, n3);
    // No book by Hugo either, so the first name stays empty.
    QCOMPARE(f3, QString());
    QString f4, n4;
    m_c->authors().CompleteFromLastName(s("MARTIN"), f4, n4);
    // Taken from the book's author entry.
    QCOMPARE(f4, s("Jean"));

    TBook *b = m_c->books().at(0);
    TLoan *l = addLoan(b, "Durand", "Anne");
    l->SetBorrowerCode(s("Z9"));
    QString bl, bf;
    // No borrower record carries the code, so the loan's code, asked for here in another case,
    // supplies the names.
    m_c->borrowers().CompleteFromCode(s("z9"), bl, bf);
    QCOMPARE(bl, s("Durand"));
    QCOMPARE(bf, s("Anne"));
}

// Rebuild fills the list with copies of the books whose author entries name a selected author
// ignoring case, in book order. It returns false when the selection has not changed.
void TestCrossRefs::authorBooks()
{
    TBook *b1 = addBook(s("1"), "Martin", "Jean", "Un");
    TBook *b2 = addBook(s("2"), "Hugo", "Victor", "Deux");
    b2->AppendAuthor(s("martin"), s("JEAN"), QString(), s("Traducteur"));
    addBook(s("3"), "Hugo", "Victor", "Trois");
    TAuthor *jean = m_c->authors().addNew(s("Martin"), s("Jean"), QString());
    TAuthor *hugo = m_c->authors().addNew(s("Hugo"), s("Victor"), QString());
    TAuthorBooksCollection &list = m_c->authorBooks();
    QVERIFY(list.Rebuild({jean}, m_c->authors(), m_c->books()));
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.at(0)->Original, b1);
    QCOMPARE(list.at(1)->Original, b2);
    // b2's first entry is Hugo as "Auteur"; the cell shows the role of the entry that named Jean.
    QCOMPARE(list.at(1)->cellText(toIndex(BookColumn::AuthorRole)), QStringView(u"Traducteur"));
    QCOMPARE(list.at(0)->Title(), s("Un"));
    // Each copy is its book: identifier, values and author lists.
    for (int i = 0; i < list.count(); ++i) {
        const TBook *copy = list.at(i);
        QCOMPARE(copy->Id(), copy->Original->Id());
        for (int c = 0; c < BookColumnCount; ++c)
            QCOMPARE(copy->Values.text(c), copy->Original->Values.text(c));
        QCOMPARE(copy->AuthorFirstNames.toStringList(), copy->Original->AuthorFirstNames.toStringList());
    }
    // Same selection again: kept as it is.
    QVERIFY(!list.Rebuild({jean}, m_c->authors(), m_c->books()));
    // Adding Hugo brings in the third book. b2 is matched by both authors but listed once, so the
    // count is three.
    QVERIFY(list.Rebuild({jean, hugo}, m_c->authors(), m_c->books()));
    QCOMPARE(list.count(), 3);
}

// Rebuild lists the loans whose borrower names equal a selected borrower's, with case (the "anne"
// loan is left out), and sets the open-loan and reminder counts on the list and the reminder text
// on the borrower.
void TestCrossRefs::borrowerLoans()
{
    m_config->ReminderEmails = true;
    TBook *b = addBook(s("1"), "A", "a", "Un");
    TBorrower *anne = addBorrower("Durand", "Anne");
    TLoan *l1 = addLoan(b, "Durand", "Anne");
    l1->SetDueDate(s("01/10/2017"));
    // One of these dates also appears in l2's reminders, which gives the three distinct dates
    // checked below.
    l1->Reminders.assign({s("30/09/2017"), s("10/10/2017")});
    TLoan *l2 = addLoan(b, "Durand", "Anne", "05/10/2017");
    l2->Reminders.assign({s("10/10/2017"), s("02/09/2017")});
    addLoan(b, "Durand", "anne");
    TBorrowerLoansCollection &list = m_c->borrowerLoans();
    list.Rebuild({anne}, m_c->loans());
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.at(0)->Original, l1);
    // Only l1 is open; l2 was returned.
    QCOMPARE(list.OpenLoanCount, 1);
    QCOMPARE(anne->OpenLoans, QList<TLoan *>{l1});
    // Both listed loans carry reminders.
    QCOMPARE(list.WithRemindersCount, 2);
    // Three distinct dates, the latest by date (not by text).
    QCOMPARE(anne->ReminderText, s("Relance #3 = 10/10/2017"));
    QCOMPARE(list.ReminderSummary, anne->FullName() + s(" : Relance #3 = 10/10/2017"));

    // Many borrowers at once (an index of the loans by name instead of a
    // comparison per borrower): the same loans, in list order.
    QList<TBorrower *> many;
    // Nine borrowers with no loans, then anne last; the result must match the single-borrower
    // rebuild, l1 before l2.
    for (const char *name : {"B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8", "B9"})
        many << addBorrower(name, "X");
    many << anne;
    list.Rebuild(many, m_c->loans());
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.at(0)->Original, l1);
    QCOMPARE(list.at(1)->Original, l2);
}

// The drop-downs' values: trimmed, non-empty, once each, sorted without
// regard to case; every author of a book; the filters; the default currency.
void TestCrossRefs::choiceLists()
{
    TBook *b1 = addBook(s("1"), "Martin", "Jean", "Un");
    TBook *b2 = addBook(s("2"), "hugo", "Victor", "Deux");
    TBook *b3 = addBook(s("3"), "Zola", "Émile", "Un");
    // The first name made of blanks must not become an empty choice.
    b2->AppendAuthor(s("Abel"), s("  "), s("Le Vicomte"), s("Traducteur"));
    b1->SetPublisher(s(" Gallimard "));
    b2->SetPublisher(s("Gallimard"));
    b3->SetPublisher(s("actes sud"));
    b1->SetCurrency(s("$"));
    // The blank nickname gives no choice, but the record adds Balzac to the last-name choices,
    // which merge the books and the authors.
    m_c->authors().addNew(s("Balzac"), s("Honoré"), s("  "));
    // Only b1 sets a currency; the books without one bring in this default, which makes two
    // choices.
    m_config->Monaie = s("€");

    // " Gallimard " trims to the same choice as "Gallimard", and "actes sud" sorts before it
    // ignoring case.
    QCOMPARE(bookChoices(m_c->books(), BookColumn::Publisher), QStringList({s("actes sud"), s("Gallimard")}));
    // Abel comes from b2's second entry; "hugo" keeps its own spelling.
    QCOMPARE(bookChoices(m_c->books(), BookColumn::AuthorLastName),
             QStringList({s("Abel"), s("hugo"), s("Martin"), s("Zola")}));
    QCOMPARE(bookChoices(m_c->books(), BookColumn::AuthorRole), QStringList({s("Auteur"), s("Traducteur")}));
    QCOMPARE(bookChoices(m_c->books(), BookColumn::Currency), QStringList({s("$"), s("€")}));
    TBookChoiceFilter ofTitle;
    ofTitle.title = s("Un");
    // Only the two books titled "Un": Martin and Zola.
    QCOMPARE(bookChoices(m_c->books(), BookColumn::AuthorLastName, ofTitle), QStringList({s("Martin"), s("Zola")}));
    addLoan(b1, "Durand", "Anne");
    m_c->loans().LinkRecords();
    TBookChoiceFilter notLent;
    notLent.notLentOnly = true;
    // b1 is lent now, but Gallimard stays through b2.
    QCOMPARE(bookChoices(m_c->books(), BookColumn::Publisher, notLent), QStringList({s("actes sud"), s("Gallimard")}));
    // Martin leaves with the lent b1; Abel and hugo stay through b2.
    QCOMPARE(bookChoices(m_c->books(), BookColumn::AuthorLastName, notLent),
             QStringList({s("Abel"), s("hugo"), s("Zola")}));

    QCOMPARE(authorNameChoices(m_c->books(), m_c->authors(), AuthorColumn::LastName),
             QStringList({s("Abel"), s("Balzac"), s("hugo"), s("Martin"), s("Zola")}));
    QCOMPARE(authorNameChoices(m_c->books(), m_c->authors(), AuthorColumn::NickName), QStringList({s("Le Vicomte")}));
    // Accented letters sort with their letter in a French interface.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const QStringList firstNames = authorNameChoices(m_c->books(), m_c->authors(), AuthorColumn::FirstName);
    QLocale::setDefault(saved);
    // Under French collation É sorts with E, before H.
    QCOMPARE(firstNames, QStringList({s("Émile"), s("Honoré"), s("Jean"), s("Victor")}));
}

// borrowerNames merges the names from loans and from borrower records. Durand Anne, named by both
// a loan and a record, appears once, which makes three names.
void TestCrossRefs::borrowerNameList()
{
    TBook *b = addBook(s("1"), "Martin", "Jean", "Un");
    addBorrower("Durand", "Anne");
    addBorrower("Petit", "Luc")->SetCity(s("Lyon"));
    addLoan(b, "Durand", "Anne", "05/10/2017");
    addLoan(b, "Bernard", "Paul");
    const QStringList names = borrowerNames(m_c->loans(), m_c->borrowers());
    QCOMPARE(names.size(), 3);
    QCOMPARE(names, QStringList({m_c->loans().at(1)->BorrowerName(), m_c->borrowers().at(0)->FullName(),
                                 m_c->borrowers().at(1)->FullName()}));
    QCOMPARE(borrowerChoices(m_c->loans(), m_c->borrowers(), BorrowerColumn::LastName),
             QStringList({s("Bernard"), s("Durand"), s("Petit")}));
    // Only Petit has a city; loans contribute none.
    QCOMPARE(borrowerChoices(m_c->loans(), m_c->borrowers(), BorrowerColumn::City), QStringList({s("Lyon")}));
}

// An author rename and a borrower edit tell which books and loans took the
// new names (the lists put just those in place): none that kept theirs.
void TestCrossRefs::editsTellTheBooksAndLoansTheyChanged()
{
    TBook *jeanBook = addBook(s("1"), "Martin", "Jean", "Un");
    TBook *paulBook = addBook(s("2"), "Martin", "Paul", "Deux");
    TBook *both = addBook(s("3"), "Hugo", "Victor", "Trois");
    // The lower-case second entry still follows Jean, so this book is reported too.
    both->AppendAuthor(s("martin"), s("jean"), QString(), s("Auteur"));
    TAuthor *jean = m_c->authors().addNew(s("Martin"), s("Jean"), QString());
    m_c->authors().addNew(s("Martin"), s("Paul"), QString());
    TBorrower *anne = addBorrower("Durand", "Anne");
    addBorrower("Petit", "Luc");
    TLoan *jeanLoan = addLoan(jeanBook, "Durand", "Anne");
    // Linked to the Paul author, who is not renamed, so its text stays.
    TLoan *paulLoan = addLoan(paulBook, "Petit", "Luc", "05/10/2017");
    TLoan *unnamed = addLoan(both, "Blanc", "Marie", "06/10/2017");
    m_c->loans().LinkRecords();
    QCOMPARE(jeanLoan->Author, jean);

    TChangedRecords changed;
    jean->SetLastName(s("Martineau"));
    QVERIFY(m_c->authors().AuthorsRenamed({{jean, s("Martin"), s("Jean"), QString()}}, &changed));
    // Books in collection order; paulBook shares only the last name and is not listed.
    QCOMPARE(changed.books, (QList<TBook *>{jeanBook, both}));
    // Only the loan linked to Jean is rewritten and reported.
    QCOMPARE(changed.loans, QList<TLoan *>{jeanLoan});
    QCOMPARE(jeanLoan->AuthorName(), jean->FullName());
    QCOMPARE(paulLoan->AuthorName(), paulBook->AuthorsText());

    // A borrower field no loan shows changes no loan; the name does.
    QList<TLoan *> loans;
    anne->SetCity(s("Nantes"));
    m_c->borrowers().BorrowersChanged({anne}, &loans);
    QVERIFY(loans.isEmpty());
    anne->SetLastName(s("Dupré"));
    m_c->borrowers().BorrowersChanged({anne}, &loans);
    QCOMPARE(loans, QList<TLoan *>{jeanLoan});
    QCOMPARE(jeanLoan->BorrowerLastName(), s("Dupré"));

    // A new borrower named by a loan without one: that loan is linked and told.
    loans.clear();
    TBorrower *marie = addBorrower("Blanc", "Marie");
    // Only a loan that had no borrower and names the new one is linked: unnamed names Blanc Marie,
    // who had no record until now.
    m_c->borrowers().LinkNamedLoans({marie}, &loans);
    QCOMPARE(loans, QList<TLoan *>{unnamed});
    QCOMPARE(unnamed->Borrower(), marie);
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestCrossRefs)
#include "tst_crossrefs.moc"

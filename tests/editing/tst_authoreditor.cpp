/*
 * Tests the author and borrower editors as plain objects, over a fixture that opens fresh
 * collections and a scripted user interaction for each test. init gives the fixed clock a
 * one-millisecond auto-advance, installs it, then opens the collections; cleanup closes them
 * before removing the clock. Each test fills the collections through the helpers or the lists'
 * addNew, then drives an editor with setText, openAdd or openModify. It then calls store and
 * checks the records, books and loans touched, plus the messages or questions m_ui recorded.
 */
#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "data/TCollections.h"
#include "editing/TAuthorEditor.h"
#include "editing/TBorrowerEditor.h"
#include "support/TCollectionsFixture.h"
#include "support/TScriptedInteraction.h"
#include "support/TTestText.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
using Answer = TUserInteraction::Answer;
using Mode = TAuthorEditor::Mode;
// The day that date checks and ages are measured against; it is passed to the editor explicitly
// and also sets the clock.
const QDate Today(2017, 10, 24);
} // namespace

// The author and borrower editors' rules without their windows: the working
// copy of several records, the date checks and the age, the empty-field
// replacement, what a change does to books and loans, the name lists.
class TestAuthorEditor : public QObject, protected TCollectionsFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void dateChecks_data();
    void dateChecks();
    void age_data();
    void age();
    void multiEditLeavesMarkedFieldsAlone();
    void styleOfSeveralAuthors_data();
    void styleOfSeveralAuthors();
    void picturesOfSeveralAuthors();
    void addWithEmptyFieldReplacement();
    void renameCarriedIntoBooksAndLoans();
    void completion();
    void nameListsIgnoreExistingAuthors();
    void borrowerAddAndMultiEdit();
    void borrowerChangeCarriedIntoLoans();
    void deleteAll();
    void borrowerTakesTheLoansNamingItAtOnce_data();
    void borrowerTakesTheLoansNamingItAtOnce();

private:
    // Adds an author with an empty third name and the given nationality, converting each literal
    // with s.
    TAuthor *addAuthor(const char *last, const char *first, const char *nationality = "");
    // Adds a book with one author in the role Auteur; names are stored as typed, so a test can use
    // other letter cases.
    TBook *addBook(const char *last, const char *first, const char *title);

    TManualClock m_clock{QDateTime(Today, QTime(12, 0))};
};

void TestAuthorEditor::init()
{
    m_clock.setAutoAdvanceMs(1);
    setAppClock(&m_clock);
    openCollections();
}

void TestAuthorEditor::cleanup()
{
    closeCollections();
    setAppClock(nullptr);
}

TAuthor *TestAuthorEditor::addAuthor(const char *last, const char *first, const char *nationality)
{
    TAuthor *a = m_c->authors().addNew(s(last), s(first), QString());
    a->SetNationality(s(nationality));
    return a;
}

TBook *TestAuthorEditor::addBook(const char *last, const char *first, const char *title)
{
    TBook *b = m_c->books().addNew();
    b->AppendAuthor(s(last), s(first), QString(), s("Auteur"));
    b->SetTitle(s(title));
    return b;
}

void TestAuthorEditor::dateChecks_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("death");
    QTest::addColumn<QString>("error");
    QTest::newRow("both empty") << ""
                                << ""
                                << "";
    // The birth date is checked first: when both dates are bad, only the birth message appears.
    QTest::newRow("bad birth first") << "31/02/2001"
                                     << "x" << s("Le format de la date de naissance est incorrect (31/02/2001).");
    QTest::newRow("bad death") << "01/01/1900"
                               << "1x/1950" << s("La format de la date du décès est incorrect (1x/1950).");
    // Full dates are compared with each other: a death before the birth is an error, the same day
    // is not.
    QTest::newRow("death before birth") << "01/01/2000"
                                        << "31/12/1999" << s("La date du décès est antérieure à celle de naissance.");
    QTest::newRow("same day") << "01/01/2000"
                              << "01/01/2000"
                              << "";
    // A year alone is not compared with a full death date, so a death ten years before it still
    // passes.
    QTest::newRow("partial birth not compared") << "1950"
                                                << "01/01/1940"
                                                << "";
    // Dates are checked against Today: one day later is in the future, while Today itself is
    // accepted for both dates.
    QTest::newRow("birth tomorrow") << "25/10/2017"
                                    << "" << s("La date de naissance est dans le futur.");
    QTest::newRow("death tomorrow") << "01/01/1950"
                                    << "25/10/2017" << s("La date du décès est dans le futur.");
    QTest::newRow("born and dead today") << "24/10/2017"
                                         << "24/10/2017"
                                         << "";
    // The replacement text passes as either date.
    QTest::newRow("replacement text") << "--"
                                      << "--"
                                      << "";
}

void TestAuthorEditor::dateChecks()
{
    QFETCH(QString, birth);
    QFETCH(QString, death);
    QFETCH(QString, error);
    TAuthorEditor editor(*m_c);
    editor.setText(AuthorColumn::BirthDate, birth);
    editor.setText(AuthorColumn::DeathDate, death);
    // dateError returns the message, and checkOnOk must succeed exactly when it is empty. On
    // failure the message is shown once as an error, which the scripted interaction records with
    // an E: prefix.
    QCOMPARE(editor.dateError(Today), error);
    QCOMPARE(editor.checkOnOk(Today), error.isEmpty());
    QCOMPARE(m_ui.messages, error.isEmpty() ? QStringList() : QStringList{QStringLiteral("E:") + error});
}

void TestAuthorEditor::age_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("death");
    QTest::addColumn<QString>("age");
    // Born one day after today's day and month, the age is 66; a year alone counts as 67.
    QTest::newRow("alive") << "25/10/1950"
                           << ""
                           << "66";
    QTest::newRow("dead") << "01/01/1900"
                          << "31/12/1949"
                          << "49";
    QTest::newRow("year alone") << "1950"
                                << ""
                                << "67";
    // An unreadable or missing date on either side gives an empty age.
    QTest::newRow("bad birth") << "1x50"
                               << ""
                               << "";
    QTest::newRow("bad death") << "01/01/1900"
                               << "32/01/1950"
                               << "";
    QTest::newRow("no birth") << ""
                              << "01/01/1950"
                              << "";
}

void TestAuthorEditor::age()
{
    QFETCH(QString, birth);
    QFETCH(QString, death);
    QFETCH(QString, age);
    TAuthorEditor editor(*m_c);
    editor.setText(AuthorColumn::BirthDate, birth);
    editor.setText(AuthorColumn::DeathDate, death);
    QCOMPARE(editor.age(Today), age);
}

void TestAuthorEditor::multiEditLeavesMarkedFieldsAlone()
{
    TAuthor *a = addAuthor("Hugo", "Victor", "Française");
    TAuthor *b = addAuthor("Wilde", "Oscar", "Irlandaise");
    a->SetBirthPlace(s("Besançon"));
    b->SetBirthPlace(s("Dublin"));
    TAuthorEditor editor(*m_c);
    // Fields that differ between the two authors read as the several-values text and are marked; a
    // field they share, such as the empty period, stays unmarked.
    editor.openModify({a, b});
    QCOMPARE(editor.caption(), s("Modification des auteurs"));
    QVERIFY(editor.multiEdit());
    QCOMPARE(editor.text(AuthorColumn::Nationality), s("..."));
    QVERIFY(editor.marked(AuthorColumn::Nationality));
    QVERIFY(!editor.marked(AuthorColumn::Period));
    // Left so: each keeps its own; typed: both take it; the names stay.
    editor.setText(AuthorColumn::BirthPlace, s("Paris"));
    editor.setText(AuthorColumn::Comments, s("..."));
    a->SetComments(s("Un"));
    // store returns the records it wrote, two here. Nationalities left as the marker keep each
    // author's own, the typed birth place goes to both, and names shown as the marker are not
    // written.
    QCOMPARE(editor.store().size(), 2);
    QCOMPARE(a->Nationality(), s("Française"));
    QCOMPARE(b->Nationality(), s("Irlandaise"));
    QCOMPARE(a->BirthPlace(), s("Paris"));
    QCOMPARE(b->BirthPlace(), s("Paris"));
    QCOMPARE(a->FullName(), a->FormattedName(false));
    QCOMPARE(a->LastName(), s("Hugo"));
    QCOMPARE(b->FirstName(), s("Oscar"));
    QCOMPARE(a->Comments(), s("Un"));
}

void TestAuthorEditor::styleOfSeveralAuthors_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::newRow("question cancelled") << false;
    QTest::newRow("style chosen") << true;
}

void TestAuthorEditor::styleOfSeveralAuthors()
{
    QFETCH(bool, chosen);
    TAuthor *a = addAuthor("Hugo", "Victor");
    TAuthor *b = addAuthor("Wilde", "Oscar");
    a->Style.FontBold = true;
    TAuthorEditor editor(*m_c);
    editor.openModify({a, b});
    // Only one author is bold, so the editor opens with styleDiffers set.
    QVERIFY(editor.styleDiffers);
    editor.style.FontItalic = true;
    if (chosen)
        editor.styleDiffers = false; // what the style dialog's OK does
    editor.store();
    // Chosen: the edited style (the first author's, made italic) for both;
    // else each keeps its own.
    QCOMPARE(a->Style.FontItalic, chosen);
    QCOMPARE(b->Style.FontItalic, chosen);
    QVERIFY(a->Style.FontBold);
    // The second author becomes bold only by taking the whole edited style.
    QCOMPARE(b->Style.FontBold, chosen);
}

void TestAuthorEditor::picturesOfSeveralAuthors()
{
    TAuthor *a = addAuthor("Hugo", "Victor");
    TAuthor *b = addAuthor("Wilde", "Oscar");
    a->Pictures.assign({s("/p/hugo.jpg")});
    b->Pictures.assign({s("/p/wilde.jpg")});
    a->Links.assign({s("https://example.org")});
    b->Links.assign({s("https://example.org")});
    TAuthorEditor editor(*m_c);
    editor.openModify({a, b});
    // Different picture lists collapse to a single marker entry, while identical link lists show
    // as they are.
    QCOMPARE(editor.pictures, QStringList{s("...")});
    QCOMPARE(editor.links, QStringList{s("https://example.org")});
    // Adding a link changes the list, so both authors take it; the marker pictures leave each
    // author's own.
    editor.links << s("https://example.org/deux");
    editor.store();
    QCOMPARE(a->Picture(), s("/p/hugo.jpg"));
    QCOMPARE(b->Picture(), s("/p/wilde.jpg"));
    QCOMPARE(b->Links.size(), 2);
}

void TestAuthorEditor::addWithEmptyFieldReplacement()
{
    // With replacement on, fields left empty on add get the replacement text, but the comment does
    // not.
    m_config->RemplacerChampsVides = true;
    TAuthorEditor editor(*m_c);
    QCOMPARE(editor.caption(), s("Ajout d'un nouvel auteur"));
    editor.setText(AuthorColumn::LastName, s("Martin"));
    editor.setText(AuthorColumn::FirstName, s("Jean"));
    editor.setText(AuthorColumn::BirthDate, s("--"));
    editor.style.FontBold = true;
    editor.pictures = {s("/p/martin.jpg")};
    QVERIFY(editor.checkOnOk(Today));
    const QList<TAuthor *> added = editor.store();
    QCOMPARE(added.size(), 1);
    TAuthor *a = added.first();
    // store adds exactly one author to the list and returns it.
    QCOMPARE(m_c->authors().count(), 1);
    QCOMPARE(m_c->authors().at(0), a);
    QCOMPARE(a->BirthPlace(), s("--"));
    QCOMPARE(a->BirthDate(), s("--"));
    QCOMPARE(a->Comments(), QString()); // the comment as typed
    QCOMPARE(a->Picture(), s("/p/martin.jpg"));
    QVERIFY(a->Style.FontBold);
    // FindByNames matches regardless of letter case, on last name, first name and the third name,
    // which was left empty and now holds the replacement text.
    QCOMPARE(m_c->authors().FindByNames(s("martin"), s("jean"), s("--")), a);
}

void TestAuthorEditor::renameCarriedIntoBooksAndLoans()
{
    TAuthor *a = addAuthor("Martin", "Jean");
    TBook *one = addBook("Martin", "Jean", "Un");
    // The second book spells the names in other cases and must still follow the rename; the third
    // has another first name and must not.
    TBook *two = addBook("MARTIN", "jean", "Deux");
    TBook *other = addBook("Martin", "Paul", "Trois");
    TLoan *loan = m_c->loans().addNew();
    loan->SetAuthorName(a->FullName());
    loan->Author = a;
    // Cleared so that the modified flag shows whether store touched the books.
    m_c->books().setModified(false);
    TAuthorEditor editor(*m_c);
    editor.openModify({a});
    QCOMPARE(editor.caption(), s("Modification de l'auteur"));
    editor.setText(AuthorColumn::LastName, s("Martineau"));
    editor.store();
    QCOMPARE(one->AuthorLastNames.at(0), s("Martineau"));
    QCOMPARE(two->AuthorLastNames.at(0), s("Martineau"));
    QCOMPARE(other->AuthorLastNames.at(0), s("Martin"));
    QVERIFY(m_c->books().isModified());
    // The loan linked through its Author pointer takes the author's new full name.
    QCOMPARE(loan->AuthorName(), a->FullName());
    QVERIFY(loan->AuthorName().contains(s("Martineau")));
    // No change of names: the books are not touched.
    m_c->books().setModified(false);
    editor.openModify({a});
    editor.setText(AuthorColumn::Nationality, s("Belge"));
    editor.store();
    QVERIFY(!m_c->books().isModified());
}

void TestAuthorEditor::completion()
{
    addAuthor("Hugo", "Victor");
    TAuthorEditor editor(*m_c);
    editor.setText(AuthorColumn::LastName, s("hugo"));
    // lastNameChanged looks up the typed last name regardless of case and fills the first name
    // from the author it finds.
    editor.lastNameChanged();
    QCOMPARE(editor.text(AuthorColumn::FirstName), s("Victor"));
    // Nothing found: one author is emptied, several are left as they read.
    editor.setText(AuthorColumn::LastName, s("Inconnu"));
    editor.lastNameChanged();
    QCOMPARE(editor.text(AuthorColumn::FirstName), QString());
    TAuthor *x = addAuthor("X", "Un");
    TAuthor *y = addAuthor("Y", "Deux");
    editor.openModify({x, y});
    editor.setText(AuthorColumn::LastName, s("Inconnu"));
    editor.lastNameChanged();
    QCOMPARE(editor.text(AuthorColumn::FirstName), s("..."));
}

void TestAuthorEditor::nameListsIgnoreExistingAuthors()
{
    addAuthor("Hugo", "Victor");
    addBook("Hugo", "Victor", "Un");
    addBook("Zola", "Emile", "Deux");
    m_config->IgnoreExistingAuthors = true;
    TAuthorEditor editor(*m_c);
    // nameChoices returns the last names, then the first names, found in the books; on add,
    // IgnoreExistingAuthors drops names of authors already in the list.
    auto lists = editor.nameChoices();
    QCOMPARE(lists[0], QStringList{s("Zola")});
    QCOMPARE(lists[1], QStringList{s("Emile")});
    // The modify dialog, and the add dialog with the setting off, offer all names.
    editor.openModify({m_c->authors().at(0)});
    lists = editor.nameChoices();
    QVERIFY(lists[0].contains(s("Hugo")) && lists[0].contains(s("Zola")));
    m_config->IgnoreExistingAuthors = false;
    editor.openAdd();
    QVERIFY(editor.nameChoices()[0].contains(s("Hugo")));
}

void TestAuthorEditor::borrowerAddAndMultiEdit()
{
    m_config->RemplacerChampsVides = true;
    TBorrowerEditor editor(*m_c);
    QCOMPARE(editor.caption(), s("Ajout d'un nouvel emprunteur"));
    editor.setText(BorrowerColumn::LastName, s("Durand"));
    editor.setText(BorrowerColumn::FirstName, s("Anne"));
    editor.setText(BorrowerColumn::City, s("Lyon"));
    // Empty fields, the phone among them, get the replacement text, but the comment stays empty.
    TBorrower *a = editor.store().first();
    QCOMPARE(a->Phone(), s("--"));
    QCOMPARE(a->Comments(), QString());
    QCOMPARE(m_c->borrowers().FindByNames(s("Durand"), s("Anne")), a);
    TBorrower *b = m_c->borrowers().addNew(s("Petit"), s("Luc"), s("L1"));
    b->SetCity(s("Nantes"));
    // The differing cities are marked and left alone by store, the typed e-mail goes to both, and
    // the last names shown as the marker are not written.
    editor.openModify({a, b});
    QCOMPARE(editor.caption(), s("Modification des emprunteurs"));
    QVERIFY(editor.marked(BorrowerColumn::City));
    QCOMPARE(editor.text(BorrowerColumn::LastName), s("..."));
    editor.setText(BorrowerColumn::Email, s("club@example.org"));
    editor.store();
    QCOMPARE(a->City(), s("Lyon"));
    QCOMPARE(b->City(), s("Nantes"));
    QCOMPARE(b->LastName(), s("Petit"));
    QCOMPARE(a->Email(), s("club@example.org"));
    QCOMPARE(b->Email(), s("club@example.org"));
}

void TestAuthorEditor::borrowerChangeCarriedIntoLoans()
{
    TBorrower *b = m_c->borrowers().addNew(s("Petit"), s("Luc"), s("L1"));
    TLoan *loan = m_c->loans().addNew();
    loan->SetBorrowerLastName(s("Petit"));
    loan->SetBorrowerFirstName(s("Luc"));
    loan->SetBorrowerCode(s("L1"));
    // Only this loan is linked to the borrower through LinkedRow; the other shares the last name
    // but has no link.
    loan->LinkedRow = b;
    TLoan *other = m_c->loans().addNew();
    other->SetBorrowerLastName(s("Petit"));
    TBorrowerEditor editor(*m_c);
    editor.openModify({b});
    QCOMPARE(editor.caption(), s("Modification de l'emprunteur"));
    editor.setText(BorrowerColumn::FirstName, s("Lucien"));
    editor.setText(BorrowerColumn::Code, s("L2"));
    // store copies the new first name and code into the linked loan, leaves the unlinked loan
    // untouched, and keeps the borrower findable under its new name.
    editor.store();
    QCOMPARE(loan->BorrowerFirstName(), s("Lucien"));
    QCOMPARE(loan->BorrowerCode(), s("L2"));
    QCOMPARE(other->BorrowerFirstName(), QString());
    QCOMPARE(m_c->borrowers().FindByNames(s("Petit"), s("Lucien")), b);
}

void TestAuthorEditor::deleteAll()
{
    addAuthor("Hugo", "Victor");
    TBook *book = addBook("Hugo", "Victor", "Un");
    // Each expectation gives the answer to the next question; answering No leaves the authors in
    // place. The later call gives only the question's opening words and still matches.
    m_ui.expect(s("Tous les auteurs seront irrémédiablement effacés. Voulez-vous continuer ?"), Answer::No);
    QVERIFY(!m_c->DeleteAllAuthors());
    QCOMPARE(m_c->authors().count(), 1);
    m_ui.expect(s("Tous les auteurs seront"), Answer::Yes);
    QVERIFY(m_c->DeleteAllAuthors());
    QCOMPARE(m_c->authors().count(), 0);
    // Deleting the authors leaves the books' own author names as they were.
    QCOMPARE(book->AuthorLastNames.at(0), s("Hugo"));
    // Nothing to delete: no question.
    QVERIFY(!m_c->DeleteAllAuthors());
    m_c->borrowers().addNew(s("Petit"), s("Luc"), QString());
    m_ui.expect(s("Tous les emprunteurs seront irrémédiablement effacés. Voulez-vous continuer ?"), Answer::Yes);
    // Borrowers have their own question and are cleared the same way.
    QVERIFY(m_c->DeleteAllBorrowers());
    QCOMPARE(m_c->borrowers().count(), 0);
}

void TestAuthorEditor::borrowerTakesTheLoansNamingItAtOnce_data()
{
    QTest::addColumn<bool>("added"); // else an existing borrower renamed to that name
    QTest::newRow("added by hand") << true;
    QTest::newRow("renamed") << false;
}

void TestAuthorEditor::borrowerTakesTheLoansNamingItAtOnce()
{
    QFETCH(bool, added);
    // Set so that a borrower holding a book gets the loaned-book style checked below.
    m_config->BorrowerLoanColor = true;
    // Open loans naming a borrower that is not in the list yet, as a loan
    // file read without it leaves them, and a loan of another Durand.
    auto lend = [this](const char *last, const char *first) {
        TLoan *loan = m_c->loans().addNew();
        loan->SetBorrowerLastName(s(last));
        loan->SetBorrowerFirstName(s(first));
        return loan;
    };
    TLoan *first = lend("Durand", "Anne");
    TLoan *second = lend("Durand", "Anne");
    TLoan *other = lend("Durand", "Paul");
    QVERIFY(first->IsOpen() && !first->LinkedRow);
    // In the renamed case, an existing borrower with another last name is opened for modification
    // and given the loans' name.
    TBorrower *before = added ? nullptr : m_c->borrowers().addNew(s("Dupont"), s("Anne"), QString());
    TBorrowerEditor editor(*m_c);
    if (!added)
        editor.openModify({before});
    editor.setText(BorrowerColumn::LastName, s("Durand"));
    editor.setText(BorrowerColumn::FirstName, s("Anne"));
    // store links at once the open loans that match both names; the loan with another first name
    // stays unlinked.
    TBorrower *anne = editor.store().first();
    QCOMPARE(first->LinkedRow, anne);
    QCOMPARE(second->LinkedRow, anne);
    QVERIFY(!other->LinkedRow);
    // Its row shows at once that it holds a book.
    QVERIFY(anne->AlertStyle == m_config->BookLoaned);
    // The same links as the next load makes.
    m_c->loans().LinkRecords();
    QCOMPARE(first->LinkedRow, anne);
    QVERIFY(!other->LinkedRow);
}

// Runs the tests with a core application and no GUI.
QTEST_GUILESS_MAIN(TestAuthorEditor)
#include "tst_authoreditor.moc"

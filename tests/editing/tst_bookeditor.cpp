/*
 * Tests the book editor's logic without a window, through a Qt Test class that also inherits the
 * collections fixture. Before each test, init installs a manual clock as the application clock and
 * opens the collections; cleanup closes them and removes the clock afterwards. Each test builds
 * books with addBook, opens a TBookEditor to add, modify or duplicate, and sets texts, flags,
 * styles or authors. It then calls checkOnOk, store, storeAndClear or go and inspects the books,
 * loans or grid. Questions are answered in advance with m_ui.expect, and the recorded texts are
 * compared afterwards; data-driven tests pair each _data function with the test of the same name.
 */
#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "data/TCollections.h"
#include "editing/TBookEditor.h"
#include "editing/TBookFieldRules.h"
#include "editing/TDuplicateFinder.h"
#include "grid/TGrid.h"
#include "grid/TGridColumnSets.h"
#include "support/TCollectionsFixture.h"
#include "support/TScriptedInteraction.h"
#include "support/TTestText.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {
using Answer = TUserInteraction::Answer;
using Outcome = TBookEditor::OkOutcome;
using Flag = TBookEditor::FlagState;
} // namespace

// The book editor's rules without its window: filling, multi-edit, the checks
// on OK, creating and writing back, Previous/Next, OK-again.
class TestBookEditor : public QObject, protected TCollectionsFixture
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init before every test function and cleanup after each one, including after a
    // failed check, so every test starts from the state these two set up.
    void init();
    void cleanup();
    void multiEditTitles();
    void multiEditAuthorsRoleOnly();
    void multiEditFlagsAndStyle();
    void severalAuthorsInMultiEdit();
    void authorEntries();
    void completion_data();
    void completion();
    void dateCheck_data();
    void dateCheck();
    void numberCheck_data();
    void numberCheck();
    void createdBookValues();
    void untouchedRatingKeepsItsValue_data();
    void untouchedRatingKeepsItsValue();
    void storedAmountsKeepTheirPoint();
    void addAndOkAgain();
    void duplicateAndLentBook();
    void previousNextSkipsGroupHeaders();
    void duplicateSeveral();
    void duplicatesGetTheirOwnIdsWhileTheClockStands();
    void multiEditShowsProgress();
    void codeRules_data();
    void codeRules();
    void titleCases();
    void storageNote();
    void duplicateWarning_data();
    void duplicateWarning();
    void nothingWrittenOnceTheDatabaseClosed_data();
    void nothingWrittenOnceTheDatabaseClosed();

private:
    // Adds one book with a single author in role "Auteur" and an empty nickname. The number
    // defaults to empty, so only the number checks need to pass one. Tests keep the returned
    // pointer so they can inspect the book after the editor writes to it.
    TBook *addBook(const char *last, const char *first, const char *title, const char *number = "");

    // A fixed starting moment keeps clock readings the same on every run. init then makes each
    // reading advance the clock by one millisecond.
    TManualClock m_clock{QDateTime(QDate(2017, 10, 24), QTime(12, 0))};
};

void TestBookEditor::init()
{
    // Every reading of the clock moves it on, so new books get distinct identifiers at once.
    m_clock.setAutoAdvanceMs(1);
    // The clock is installed before the collections open and is detached only after they close, so
    // everything the collections do in between reads this clock.
    setAppClock(&m_clock);
    openCollections();
}

void TestBookEditor::cleanup()
{
    closeCollections();
    setAppClock(nullptr);
}

TBook *TestBookEditor::addBook(const char *last, const char *first, const char *title, const char *number)
{
    TBook *b = m_c->books().addNew();
    // The empty argument is the nickname, in the order last, first, nickname, role that the author
    // fields use elsewhere in these tests.
    b->AppendAuthor(s(last), s(first), QString(), s("Auteur"));
    b->SetTitle(s(title));
    b->SetNumber(s(number));
    return b;
}

// All three books share the author and category but differ in title. The first store checks that a
// field left as "..." is untouched while a typed one reaches every book. The second store types a
// title and checks that it replaces all three while the authors stay as they were.
void TestBookEditor::multiEditTitles()
{
    TBook *a = addBook("Hugo", "Victor", "Les Misérables");
    TBook *b = addBook("Hugo", "Victor", "Notre-Dame de Paris");
    TBook *c = addBook("Hugo", "Victor", "Quatrevingt-treize");
    for (TBook *book : {a, b, c})
        book->SetCategory(s("Roman"));

    TBookEditor editor(*m_c);
    editor.openModify({a, b, c}, TBookEditor::BooksList);
    QVERIFY(editor.multiEdit());
    QCOMPARE(editor.caption(), s("Modification des livres"));
    // "..." is the marker for a field whose value differs between the edited books. Category is
    // equal everywhere, so it shows the shared value instead.
    QCOMPARE(editor.text(BookColumn::Title), s("..."));
    QCOMPARE(editor.text(BookColumn::Category), s("Roman"));
    QCOMPARE(editor.authors().fields.lastName, s("Hugo"));
    // Left as "...": each book keeps its title; the typed category reaches all.
    editor.setText(BookColumn::Category, s("Classique"));
    // Store means no check on OK objected. The write itself is a separate call to store.
    QCOMPARE(editor.checkOnOk(), Outcome::Store);
    editor.store();
    QCOMPARE(a->Title(), s("Les Misérables"));
    QCOMPARE(c->Title(), s("Quatrevingt-treize"));
    QCOMPARE(b->Category(), s("Classique"));
    QVERIFY(m_c->books().isModified());

    // Reopening reads the books again. Category is now "Classique" everywhere and the titles still
    // differ, so only Title shows "...".
    editor.openModify({a, b, c}, TBookEditor::BooksList);
    editor.setText(BookColumn::Title, s("Œuvres"));
    editor.store();
    for (TBook *book : {a, b, c}) {
        QCOMPARE(book->Title(), s("Œuvres"));
        // The author fields were not typed in this round, so each book keeps its single author.
        QCOMPARE(book->AuthorsText(), s("Hugo Victor"));
    }
}

// Book a has one author and b has two. Opened together, the editor stays in single-line author
// mode and shows "..." for the names. The role also reads "...", although every role is "Auteur",
// because a holds one role and b holds two.
void TestBookEditor::multiEditAuthorsRoleOnly()
{
    TBook *a = addBook("Hugo", "Victor", "Un");
    TBook *b = addBook("Zola", "Émile", "Deux");
    b->AppendAuthor(s("Maupassant"), s("Guy"), QString(), s("Auteur"));
    TBookEditor editor(*m_c);
    editor.openModify({a, b}, TBookEditor::BooksList);
    QVERIFY(!editor.authors().severalAuthors());
    QCOMPARE(editor.authors().fields.lastName, s("..."));
    QCOMPARE(editor.authors().fields.role, s("..."));
    // Only the role is typed. It is applied to every author of every book and the names are kept,
    // so b ends with two "Traducteur" entries for Zola and Maupassant.
    editor.authors().fields.role = s("Traducteur");
    editor.store();
    QCOMPARE(a->AuthorRoles.toStringList(), QStringList{s("Traducteur")});
    QCOMPARE(b->AuthorRoles.toStringList(), (QStringList{s("Traducteur"), s("Traducteur")}));
    QCOMPARE(b->AuthorLastNames.toStringList(), (QStringList{s("Zola"), s("Maupassant")}));

    // With every author field typed, each book gets exactly that author.
    editor.openModify({a, b}, TBookEditor::BooksList);
    // Once all four fields are typed, each book's author list is replaced by this one author, and
    // b loses Maupassant.
    editor.authors().fields = {s("Verne"), s("Jules"), QString(), s("Auteur")};
    editor.store();
    QCOMPARE(b->AuthorLastNames.toStringList(), QStringList{s("Verne")});
    QCOMPARE(a->AuthorsText(), s("Verne Jules"));
}

// Flag 1 is set on a only, so it shows Grayed. Flag 2 is set on both, so it shows Checked. Flag 3
// is set on neither, so it shows Unchecked. Only a is bold, so the styles differ.
void TestBookEditor::multiEditFlagsAndStyle()
{
    TBook *a = addBook("Hugo", "Victor", "Un");
    TBook *b = addBook("Hugo", "Victor", "Deux");
    a->SetFlag(1, true);
    a->SetFlag(2, true);
    b->SetFlag(2, true);
    a->Style.FontBold = true;
    TBookEditor editor(*m_c);
    editor.openModify({a, b}, TBookEditor::BooksList);
    QCOMPARE(editor.flag(1), Flag::Grayed);
    QCOMPARE(editor.flag(2), Flag::Checked);
    QCOMPARE(editor.flag(3), Flag::Unchecked);
    QVERIFY(editor.styleDiffers);
    // Checking a flag that read Unchecked writes it to both books. Flag 1 stays Grayed, so each
    // book keeps its own value for it.
    editor.setFlag(3, Flag::Checked);
    editor.store();
    // A grayed flag and a differing style are left alone.
    QVERIFY(a->Flag(1));
    QVERIFY(!b->Flag(1));
    QVERIFY(a->Flag(3) && b->Flag(3));
    QVERIFY(a->Style.FontBold);
    QVERIFY(!b->Style.FontBold);

    editor.openModify({a, b}, TBookEditor::BooksList);
    editor.style.FontItalic = true;
    // While styleDiffers is true, the editor's style is not written. Clearing it lets the italic
    // style reach both books.
    editor.styleDiffers = false; // the style dialog was confirmed
    editor.store();
    QVERIFY(a->Style.FontItalic && b->Style.FontItalic);
}

void TestBookEditor::severalAuthorsInMultiEdit()
{
    TBook *a = addBook("Hugo", "Victor", "Un");
    TBook *b = addBook("Zola", "Émile", "Deux");
    TBookEditor editor(*m_c);
    editor.openModify({a, b}, TBookEditor::BooksList);
    // The books have different authors, so in list mode the list starts empty and authorsDiffer is
    // set. Storing in that state leaves every book's authors as they were.
    editor.authors().setSeveralAuthors(true, true);
    QVERIFY(editor.authors().severalAuthors());
    QVERIFY(editor.authors().authorsDiffer());
    QCOMPARE(editor.authors().count(), 0);
    editor.store();
    // The empty list stood for differing authors: nothing was written.
    QCOMPARE(a->AuthorsText(), s("Hugo Victor"));
    QCOMPARE(b->AuthorsText(), s("Zola Émile"));

    // Single book: the typed author becomes the first entry.
    TBookEditor single(*m_c);
    single.openModify({a}, TBookEditor::BooksList);
    // For a single book, switching to list mode turns the current author into the first entry,
    // giving a count of 1 before anything is added.
    single.authors().setSeveralAuthors(true, false);
    QCOMPARE(single.authors().count(), 1);
    QVERIFY(single.authors().addEntry({s("Verne"), s("Jules"), QString(), s("Préface")}));
    single.store();
    // The added "Préface" entry is appended after Hugo. AuthorsText still reads "Hugo Victor"
    // after the second entry is added.
    QCOMPARE(a->AuthorLastNames.toStringList(), (QStringList{s("Hugo"), s("Verne")}));
    QCOMPARE(a->AuthorsText(), s("Hugo Victor"));
}

void TestBookEditor::authorEntries()
{
    TBookEditor editor(*m_c);
    editor.openAdd();
    TEditorAuthors &authors = editor.authors();
    // In add mode nothing has been typed yet, so switching to list mode creates no entry.
    authors.setSeveralAuthors(true, false);
    QCOMPARE(authors.count(), 0); // nothing typed
    QVERIFY(authors.addEntry({s("Hugo"), s("Victor"), QString(), s("Auteur")}));
    // Equal ignoring case: nothing added.
    QVERIFY(!authors.addEntry({s("HUGO"), s("victor"), QString(), s("auteur")}));
    QVERIFY(!authors.addEntry({QString(), QString(), QString(), s("Auteur")}));
    QVERIFY(authors.addEntry({s("Dumas"), s("Alexandre"), QString(), s("Auteur")}));
    // entryText gives "Last First (Role)". Index 1 is the second entry, Dumas.
    QCOMPARE(authors.entryText(1), s("Dumas Alexandre (Auteur)"));
    // A change of letter case alone is dropped.
    QVERIFY(!authors.replaceEntry(1, {s("DUMAS"), s("Alexandre"), QString(), s("Auteur")}));
    // canMove takes an index and a direction. Index 1 is the last of two entries, so it can move
    // up (-1) but not down (+1). After the move, Dumas is at index 0.
    QVERIFY(!authors.canMove(1, 1));
    QVERIFY(authors.canMove(1, -1));
    authors.moveEntry(1, -1);
    QCOMPARE(authors.entry(0).lastName, s("Dumas"));
    authors.removeEntry(0);
    QCOMPARE(authors.count(), 1);
    // clearAll also leaves list mode and puts the role back to its default "Auteur".
    authors.clearAll();
    QVERIFY(!authors.severalAuthors());
    QCOMPARE(authors.fields.role, s("Auteur"));
}

// Each row types one field and calls that field's change handler. "before" and "after" hold last
// name, first name and nickname. A typed last name is matched without case and keeps the case it
// was typed in, while the other fields are filled from the matching author. In multi-edit, a name
// that matches nobody leaves the other fields alone instead of emptying them.
void TestBookEditor::completion_data()
{
    QTest::addColumn<bool>("multi");
    QTest::addColumn<QString>("field"); // which field is typed
    QTest::addColumn<QStringList>("before"); // last, first, nick
    QTest::addColumn<QStringList>("after");
    const QStringList none = {QString(), QString(), QString()};
    QTest::newRow("last name known") << false << "last" << QStringList{s("hugo"), QString(), QString()}
                                     << QStringList{s("hugo"), s("Victor"), s("Le Vicomte")};
    QTest::newRow("unknown last name empties the rest")
        << false << "last" << QStringList{s("Inconnu"), s("Jean"), s("X")} << QStringList{s("Inconnu"), QString(), QString()};
    QTest::newRow("multi-edit keeps them when nothing is found")
        << true << "last" << QStringList{s("Inconnu"), s("Jean"), s("X")} << QStringList{s("Inconnu"), s("Jean"), s("X")};
    QTest::newRow("author of a book only") << false << "last" << QStringList{s("Zola"), QString(), QString()}
                                           << QStringList{s("Zola"), s("Émile"), QString()};
    // A first name alone finds Hugo, but only while the last name is empty. The next row shows
    // that a typed last name blocks this.
    QTest::newRow("first name with empty last name")
        << false << "first" << QStringList{QString(), s("victor"), QString()}
        << QStringList{s("Hugo"), s("victor"), s("Le Vicomte")};
    QTest::newRow("first name with a last name does nothing")
        << false << "first" << QStringList{s("Dupont"), s("Victor"), QString()}
        << QStringList{s("Dupont"), s("Victor"), QString()};
    // The nickname handler fills the names when the first name holds only the "..." marker. It
    // does nothing when both names are typed.
    QTest::newRow("nickname") << false << "nick" << QStringList{QString(), s("..."), s("le vicomte")}
                              << QStringList{s("Hugo"), s("Victor"), s("le vicomte")};
    QTest::newRow("nickname with both names typed")
        << false << "nick" << QStringList{s("A"), s("B"), s("Le Vicomte")} << QStringList{s("A"), s("B"), s("Le Vicomte")};
}

void TestBookEditor::completion()
{
    QFETCH(bool, multi);
    QFETCH(QString, field);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    // Hugo exists in the author collection together with a nickname. Zola exists only as the
    // author of a book. The "author of a book only" row finds Zola, which relies on the books
    // being linked to the authors here.
    m_c->authors().addNew(s("Hugo"), s("Victor"), s("Le Vicomte"));
    addBook("Zola", "Émile", "Germinal");
    m_c->authors().setBooks(&m_c->books());
    TBookEditor editor(*m_c);
    editor.openAdd();
    TEditorAuthors &a = editor.authors();
    a.fields.lastName = before.at(0);
    a.fields.firstName = before.at(1);
    a.fields.nickName = before.at(2);
    // The field column decides which change handler fires. "nick" goes to nickNameOrRoleChanged,
    // which serves both the nickname and the role.
    if (field == QLatin1String("last"))
        a.lastNameChanged(multi);
    else if (field == QLatin1String("first"))
        a.firstNameChanged(multi);
    else
        a.nickNameOrRoleChanged(multi);
    QCOMPARE((QStringList{a.fields.lastName, a.fields.firstName, a.fields.nickName}), after);
}

void TestBookEditor::dateCheck_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("accepted");
    // Empty means no date, and "..." is the multi-edit marker, so both are accepted. A bare year
    // is accepted. A full day/month/year date must exist, so 31/02 is refused. A month written as
    // a word is refused as well.
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("marker") << s("...") << true;
    QTest::newRow("year") << s("1998") << true;
    QTest::newRow("date") << s("12/05/1998") << true;
    QTest::newRow("31 February") << s("31/02/1998") << false;
    QTest::newRow("letter") << s("12 mai 98") << false;
}

void TestBookEditor::dateCheck()
{
    QFETCH(QString, date);
    QFETCH(bool, accepted);
    TBookEditor editor(*m_c);
    editor.openAdd();
    editor.setText(BookColumn::AcquisitionDate, date);
    // A refused date keeps the editor open and reports one error that quotes the typed text in
    // place of %1.
    QCOMPARE(editor.checkOnOk(), accepted ? Outcome::Store : Outcome::StayOpen);
    if (!accepted)
        QCOMPARE(m_ui.messages, QStringList{s("E:Le format de la date d'achat est incorrect (%1).").arg(date)});
    else
        QVERIFY(m_ui.messages.isEmpty());
}

void TestBookEditor::numberCheck_data()
{
    QTest::addColumn<bool>("add");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("checkNumber");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("outcome");
    // The answers and outcomes travel through the data table as int and are cast back to their
    // enums in numberCheck.
    const int yes = int(Answer::Yes), no = int(Answer::No), cancel = int(Answer::Cancel);
    // There are three books: Hugo holds 42, Zola holds A7, and the edited Verne book also holds
    // 42. Yes stores, No closes without storing, and Cancel keeps the editor open. "a7" matches A7
    // without case. A free number, an empty number, or CheckNumber turned off asks nothing.
    QTest::newRow("add, Yes stores") << true << "42" << true << true << yes << int(Outcome::Store);
    QTest::newRow("add, No closes") << true << "42" << true << true << no << int(Outcome::Close);
    QTest::newRow("add, Cancel stays") << true << "42" << true << true << cancel << int(Outcome::StayOpen);
    QTest::newRow("case ignored") << true << "a7" << true << true << yes << int(Outcome::Store);
    QTest::newRow("free number") << true << "43" << true << false << 0 << int(Outcome::Store);
    QTest::newRow("empty number") << true << "" << true << false << 0 << int(Outcome::Store);
    QTest::newRow("check off") << true << "42" << false << false << 0 << int(Outcome::Store);
    // The edited book already shares 42 with the other one.
    QTest::newRow("modify, unchanged") << false << "42" << true << false << 0 << int(Outcome::Store);
    // When modifying, the question comes only if the typed number differs from the book's own.
    // Keeping 42 asks nothing even though Hugo shares it, while changing to A7 clashes with Zola.
    QTest::newRow("modify, changed") << false << "A7" << true << true << cancel << int(Outcome::StayOpen);
}

void TestBookEditor::numberCheck()
{
    QFETCH(bool, add);
    QFETCH(QString, typed);
    QFETCH(bool, checkNumber);
    QFETCH(bool, asked);
    QFETCH(int, answer);
    QFETCH(int, outcome);
    addBook("Hugo", "Victor", "Les Misérables", "42");
    addBook("Zola", "Émile", "Germinal", "A7");
    TBook *edited = addBook("Verne", "Jules", "Cinq semaines en ballon", "42");
    m_config->CheckNumber = checkNumber;
    // Rows that expect the question supply the answer to it. The other rows queue nothing, because
    // the editor must ask no question there.
    if (asked)
        m_ui.expect(s("Un autre livre ("), Answer(answer));
    TBookEditor editor(*m_c);
    if (add)
        editor.openAdd();
    else
        editor.openModify({edited}, TBookEditor::BooksList);
    editor.setText(BookColumn::Number, typed);
    QCOMPARE(int(editor.checkOnOk()), outcome);
    if (asked) {
        // When adding 42, both Hugo and Verne hold that number, yet the single question names only
        // Hugo, the book added first. The question quotes the number as it was typed, so "a7"
        // appears in lower case.
        const QString other = typed == QLatin1String("42") ? s("Hugo Victor/Les Misérables") : s("Zola Émile/Germinal");
        QCOMPARE(m_ui.questions, QStringList{s("Un autre livre (%1) est déjà associé au numéro '%2'. Voulez-vous "
                                               "vraiment mettre à jour la base ?")
                                                 .arg(other, typed)});
    }
}

void TestBookEditor::createdBookValues()
{
    // RemplacerChampsVides fills some empty fields with "--": the title gets it and the comments
    // stay empty. AuthorCreationAuto adds the typed author to the author collection, where it is
    // found without case.
    m_config->RemplacerChampsVides = true;
    m_config->AuthorCreationAuto = true;
    TBookEditor editor(*m_c);
    editor.decimalSeparator = QLatin1Char(',');
    editor.openAdd();
    QCOMPARE(editor.caption(), s("Ajout d'un nouveau livre"));
    QCOMPARE(editor.text(BookColumn::Currency), s("€"));
    editor.authors().fields = {s("Hugo"), s("Victor"), QString(), s("Auteur")};
    // With ',' as the decimal separator, "12,5 €" is stored as "12,5" without the currency, and
    // CostWithCurrency puts " €" back. "7.20" in Quote keeps its point. "320 p." keeps only its
    // number, 320.
    editor.setText(BookColumn::Cost, s("12,5 €"));
    editor.setText(BookColumn::Quote, s("7.20"));
    editor.setText(BookColumn::PagesNb, s("320 p."));
    editor.setText(BookColumn::Rating, s("Bien"));
    editor.setFlag(2, Flag::Checked);
    // store returns the books it created, one here. A Grayed flag is stored as unchecked.
    editor.setFlag(3, Flag::Grayed); // cannot happen when adding; reads unchecked
    const QList<TBook *> made = editor.store();
    QCOMPARE(made.size(), 1);
    TBook *book = made.first();
    QCOMPARE(m_c->books().count(), 1);
    QCOMPARE(book->Cost(), s("12,5"));
    QCOMPARE(book->CostWithCurrency(), s("12,5 €"));
    QCOMPARE(book->Quote(), s("7.20"));
    QCOMPARE(book->PagesNb(), s("320"));
    QCOMPARE(book->Rating(), s("Bien"));
    // The empty title takes the replacement text; the comments stay empty.
    QCOMPARE(book->Title(), s("--"));
    QCOMPARE(book->Comments(), QString());
    QVERIFY(book->Flag(2));
    QVERIFY(!book->Flag(3));
    QCOMPARE(book->AuthorsText(), s("Hugo Victor"));
    // Automatic author creation and the modified mark.
    QVERIFY(m_c->authors().FindByNames(s("hugo"), s("victor"), QString()));
    QVERIFY(m_c->books().isModified());
}

void TestBookEditor::untouchedRatingKeepsItsValue_data()
{
    QTest::addColumn<int>("ratingType");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("chosen"); // empty: the rating is left as shown
    QTest::addColumn<QString>("expected");
    const QString undefined = s("Non défini");
    // Rating type 0 is a word list and type 1 is marks. An empty or unknown stored rating shows as
    // "Non défini". For example, "Super" shows "Non défini", and storing without a choice keeps
    // "Super". Choosing "Non défini" on purpose stores that literal text.
    QTest::newRow("list, empty") << 0 << QString() << undefined << QString() << QString();
    QTest::newRow("list, unknown word") << 0 << s("Super") << undefined << QString() << s("Super");
    QTest::newRow("list, Bien") << 0 << s("Bien") << s("Bien") << QString() << s("Bien");
    QTest::newRow("list, Bien made undefined") << 0 << s("Bien") << s("Bien") << undefined << undefined;
    QTest::newRow("list, empty made Nul") << 0 << QString() << undefined << s("Nul") << s("Nul");
    QTest::newRow("marks, empty") << 1 << QString() << undefined << QString() << QString();
    QTest::newRow("marks, 12/20") << 1 << s("12/20") << s("12/20") << QString() << s("12/20");
    QTest::newRow("marks, empty made 12/20") << 1 << QString() << undefined << s("12/20") << s("12/20");
}

// An empty or unknown rating reads "Non défini" in the editor; OK with the
// rating left alone keeps what the book stored, for one book and several.
void TestBookEditor::untouchedRatingKeepsItsValue()
{
    QFETCH(int, ratingType);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, chosen);
    QFETCH(QString, expected);
    m_config->RatingType = ratingType;
    TBook *one = addBook("Hugo", "Victor", "Un");
    TBook *two = addBook("Hugo", "Victor", "Deux");
    // The first pass edits one book alone and the second edits it together with another in
    // multi-edit. The stored rating is reset before each pass, because the first pass may have
    // changed it.
    for (const QList<TBook *> &books : {QList<TBook *>{one}, QList<TBook *>{one, two}}) {
        for (TBook *b : books)
            b->SetRating(stored);
        TBookEditor editor(*m_c);
        editor.openModify(books, TBookEditor::BooksList);
        QCOMPARE(editor.text(BookColumn::Rating), shown);
        if (!chosen.isEmpty())
            editor.setText(BookColumn::Rating, chosen);
        editor.store();
        for (TBook *b : books)
            QCOMPARE(b->Rating(), expected);
    }
    // A book duplicated untouched keeps its rating too.
    one->SetRating(stored);
    TBookEditor editor(*m_c);
    // Duplicating without touching the rating must give the copy the original's stored value, even
    // when the editor showed "Non défini".
    editor.openDuplicate(*one, TBookEditor::BooksList);
    if (!chosen.isEmpty())
        editor.setText(BookColumn::Rating, chosen);
    const QList<TBook *> copies = editor.store();
    QCOMPARE(copies.size(), 1);
    QCOMPARE(copies.first()->Rating(), expected);
}

void TestBookEditor::storedAmountsKeepTheirPoint()
{
    // Books read from older files or imports may hold "12.50" while the
    // interface types "12,50": opening and saving such a book must not turn
    // its price into 1250.
    TBook *a = addBook("Hugo", "Victor", "Un");
    TBook *b = addBook("Hugo", "Victor", "Deux");
    for (TBook *book : {a, b}) {
        book->SetCost(s("12.50"));
        book->SetQuote(s("7,5"));
    }
    // Opening one book and storing without typing must leave both amounts exactly as stored,
    // whichever separator each one uses.
    TBookEditor single(*m_c);
    single.decimalSeparator = QLatin1Char(',');
    single.openModify({a}, TBookEditor::BooksList);
    single.store();
    QCOMPARE(a->Cost(), s("12.50"));
    QCOMPARE(a->Quote(), s("7,5"));

    TBookEditor multi(*m_c);
    multi.decimalSeparator = QLatin1Char(',');
    // In multi-edit only Location is typed. The cost fields are not written, so "12.50" survives
    // in b as well.
    multi.openModify({a, b}, TBookEditor::BooksList);
    multi.setText(BookColumn::Location, s("Salon"));
    multi.store();
    QCOMPARE(b->Cost(), s("12.50"));
    QCOMPARE(b->Location(), s("Salon"));
}

void TestBookEditor::addAndOkAgain()
{
    // In add mode the editor starts with the configured default location.
    m_config->Database.DefaultLocation = s("Salon");
    TBookEditor editor(*m_c);
    editor.openAdd();
    QCOMPARE(editor.text(BookColumn::Location), s("Salon"));
    editor.setText(BookColumn::Title, s("Premier"));
    editor.setText(BookColumn::Number, s("1"));
    editor.setText(BookColumn::Location, s("Cave"));
    // storeAndClear returns the book it created and stays in Add mode. The title is cleared and
    // the location goes back to the default, not to the typed "Cave".
    TBook *first = editor.storeAndClear();
    QCOMPARE(first->Title(), s("Premier"));
    QCOMPARE(first->Location(), s("Cave"));
    // Cleared for the next one, still adding.
    QCOMPARE(editor.mode(), TBookEditor::Mode::Add);
    QCOMPARE(editor.text(BookColumn::Title), QString());
    QCOMPARE(editor.text(BookColumn::Location), s("Salon"));
    // OK-again skips the checks: the same number asks nothing.
    editor.setText(BookColumn::Title, s("Second"));
    editor.setText(BookColumn::Number, s("1"));
    editor.setText(BookColumn::AcquisitionDate, s("31/02/2001"));
    // No question is queued, yet number 1 repeats and 31/02 is not a real date. The second book is
    // stored anyway, so this path runs no checks.
    TBook *second = editor.storeAndClear();
    QCOMPARE(m_c->books().count(), 2);
    QVERIFY(first->Id() != second->Id());
    // Number 1 is now used twice and no book holds 2, so the first free number is "2".
    QCOMPARE(editor.firstFreeNumber(), s("2"));
}

void TestBookEditor::duplicateAndLentBook()
{
    TBook *book = addBook("Hugo", "Victor", "Les Misérables", "5");
    book->Pictures.assign(QStringList{s("a.jpg")});
    TLoan *loan = m_c->loans().addNew();
    loan->SetBookId(book->Id());
    loan->SetBookTitle(book->Title());
    loan->SetAuthorName(book->AuthorsText());
    loan->SetLoanDate(s("01/10/2017"));
    // LinkRecords matches loans to books by identifier, and that is what marks the book as Lent.
    m_c->loans().LinkRecords();
    QVERIFY(book->Lent);

    TBookEditor duplicate(*m_c);
    duplicate.openDuplicate(*book, TBookEditor::BooksList);
    QCOMPARE(duplicate.caption(), s("Duplication du livre"));
    // A duplicate edits no existing book, so currentBook stays null until store creates the copy.
    QCOMPARE(duplicate.currentBook(), nullptr);
    // A duplicate is not checked for its number.
    QCOMPARE(duplicate.checkOnOk(), Outcome::Store);
    TBook *copy = duplicate.store().first();
    QCOMPARE(m_c->books().count(), 2);
    QCOMPARE(copy->Title(), book->Title());
    QCOMPARE(copy->Pictures.toStringList(), QStringList{s("a.jpg")});
    // The copy keeps the title and pictures but not the loan state.
    QVERIFY(!copy->Lent);

    // The lent book's loan follows its new title.
    TBookEditor editor(*m_c);
    editor.openModify({book}, TBookEditor::BooksList);
    editor.setText(BookColumn::Title, s("Les Misérables, tome 1"));
    editor.store();
    QCOMPARE(loan->BookTitle(), s("Les Misérables, tome 1"));
}

void TestBookEditor::duplicateSeveral()
{
    TBook *a = addBook("Hugo", "Victor", "Un", "1");
    TBook *b = addBook("Zola", "Émile", "Deux", "2");
    TLoan *loan = m_c->loans().addNew();
    loan->SetBookId(a->Id());
    loan->SetLoanDate(s("01/10/2017"));
    m_c->loans().LinkRecords();
    QVERIFY(a->Lent);

    // Refusing the confirmation, which states the number of books, returns an empty list and adds
    // nothing.
    m_ui.expect(s("Souhaitez-vous dupliquer 2 entrées de la base des livres ?"), Answer::No);
    QVERIFY(TBookEditor::duplicateBooks(*m_c, {a, b}).isEmpty());
    QCOMPARE(m_c->books().count(), 2);

    m_ui.expect(s("Remarque : Si vous ne sélectionnez qu'une seule entrée"), Answer::Yes);
    const QList<TBook *> copies = TBookEditor::duplicateBooks(*m_c, {a, b});
    // The copies come back in the order of the originals. Each gets a new identifier and keeps its
    // number, so the copy of b also holds "2".
    QCOMPARE(copies.size(), 2);
    QCOMPARE(m_c->books().count(), 4);
    QCOMPARE(copies.at(0)->Title(), s("Un"));
    QCOMPARE(copies.at(1)->Number(), s("2"));
    QVERIFY(copies.at(0)->Id() != a->Id());
    // The copy of a lent book is not lent: the loan is the original's.
    QVERIFY(!copies.at(0)->Lent);
    QCOMPARE(copies.at(0)->CurrentLoan, nullptr);
    QVERIFY(m_c->books().isModified());
}

void TestBookEditor::duplicatesGetTheirOwnIdsWhileTheClockStands()
{
    // The clock does not move: the books and their copies still get an
    // identifier each, without waiting for the clock.
    m_clock.setAutoAdvanceMs(0);
    m_clock.setNow(QDateTime(QDate(2240, 2, 3), QTime(10, 0)));
    QList<TBook *> originals;
    for (const char *title : {"Un", "Deux", "Trois"})
        originals << addBook("Hugo", "Victor", title);
    m_ui.expect(s("Souhaitez-vous dupliquer 3 entrées de la base des livres ?"), Answer::Yes);
    const QList<TBook *> copies = TBookEditor::duplicateBooks(*m_c, originals);
    QCOMPARE(copies.size(), 3);
    QSet<QString> ids;
    for (const TBook *b : originals + copies)
        ids.insert(b->Id());
    QCOMPARE(ids.size(), 6);
}

void TestBookEditor::previousNextSkipsGroupHeaders()
{
    TBook *a1 = addBook("Hugo", "Victor", "A1");
    TBook *a2 = addBook("Hugo", "Victor", "A2");
    TBook *b1 = addBook("Zola", "Émile", "B1");
    TGrid grid(TGridColumnSets::ObjectName(TGridKind::Books));
    TGridColumnSets::DefineColumns(grid, TGridKind::Books, *m_config);
    TGridRowList rows;
    for (int i = 0; i < m_c->books().count(); ++i)
        rows.append(m_c->books().at(i));
    QVERIFY(grid.SetRows(&rows));
    // Books are grouped by author and sorted by title. Display rows are counted from 1: 1 is the
    // Hugo header, 2 is A1, 3 is A2, 4 is the Zola header and 5 is B1.
    grid.GroupOn(grid.ColumnByDataIndex(toIndex(BookColumn::AuthorsText) + 1), true);
    grid.ColumnByDataIndex(toIndex(BookColumn::Title) + 1)->Sort = 1;
    QVERIFY(grid.Refresh());
    // [Hugo] A1 A2 [Zola] B1
    QCOMPARE(grid.DisplayRowCount(), 5);
    QVERIFY(grid.IsGroupRow(1));

    TBookEditor editor(*m_c);
    editor.openModify({a1}, TBookEditor::BooksList, &grid);
    // A1 sits on row 2 and only the header row 1 is above it, so going back is refused.
    QCOMPARE(editor.browseRow(), 2);
    QVERIFY(!editor.canGo(-1)); // row 1 is a header
    QVERIFY(editor.canGo(1));
    editor.setText(BookColumn::Category, s("Roman"));
    // Going to another book first writes the typed category into A1 without running the checks,
    // then loads A2 into the fields.
    QVERIFY(editor.go(1));
    QCOMPARE(a1->Category(), s("Roman")); // written back without the checks
    QCOMPARE(editor.currentBook(), a2);
    QCOMPARE(editor.text(BookColumn::Title), s("A2"));
    // From row 3 the next row, 4, is a header, so go skips it and lands on B1 at row 5. Row 5 is
    // the last, so going forward is then refused. The grid's current row follows the editor to row
    // 5.
    QVERIFY(editor.go(1));
    QCOMPARE(editor.currentBook(), b1);
    QCOMPARE(editor.browseRow(), 5);
    QVERIFY(!editor.canGo(1));
    QCOMPARE(grid.SelectionModel().CurrentRow(), 5);
    QVERIFY(editor.go(-1));
    QCOMPARE(editor.currentBook(), a2);
    // Several books: no browsing.
    editor.openModify({a1, a2}, TBookEditor::BooksList, &grid);
    QVERIFY(!editor.canGo(1));
}

void TestBookEditor::multiEditShowsProgress()
{
    QList<TBook *> books;
    // 1500 books are stored in one multi-edit so that the editor reports progress.
    for (int i = 0; i < 1500; ++i)
        books << addBook("Hugo", "Victor", "Titre");
    TBookEditor editor(*m_c);
    editor.openModify(books, TBookEditor::BooksList);
    editor.setText(BookColumn::Location, s("Grenier"));
    editor.store();
    QCOMPARE(books.last()->Location(), s("Grenier"));
    // The progress maximum equals the number of books, at least one step is reported, and the
    // progress is hidden again once the store ends.
    QCOMPARE(m_ui.progressMaximum, 1500);
    QVERIFY(m_ui.progressSteps > 0);
    QVERIFY(!m_ui.progressVisible);
}

void TestBookEditor::codeRules_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("wrong");
    QTest::addColumn<QString>("ean"); // empty: no conversion offered
    // The EAN expected for 2-07-036002-4 is 978, then the nine digits 207036002, then check digit
    // 4. The weighted sum of those twelve digits (weights 1 and 3) is 86, and 10 − 6 = 4. The
    // input 2070360025 has a wrong check digit, so it is flagged and not converted.
    QTest::newRow("ISBN-10") << s("2-07-036002-4") << false << s("9782070360024");
    QTest::newRow("ISBN-10 plain") << s("2070360024") << false << s("9782070360024");
    QTest::newRow("EAN-13") << s("9782070360024") << false << QString();
    QTest::newRow("bad") << s("2070360025") << true << QString();
    QTest::newRow("empty") << QString() << false << QString();
}

void TestBookEditor::codeRules()
{
    QFETCH(QString, code);
    QFETCH(bool, wrong);
    QFETCH(QString, ean);
    // With CheckIsbnCode off, codeLooksWrong returns false for any text, so this line runs before
    // the option is turned on.
    QVERIFY(!TBookFieldRules::codeLooksWrong(*m_config, s("garbage"))); // CheckIsbnCode is off by default
    m_config->CheckIsbnCode = true;
    QCOMPARE(TBookFieldRules::codeLooksWrong(*m_config, code), wrong);
    QCOMPARE(TBookFieldRules::canConvertToEan(code), !ean.isEmpty());
    // When no conversion is offered, toEan returns its input unchanged. This covers an EAN-13 that
    // is already converted, a bad code and an empty code.
    QCOMPARE(TBookFieldRules::toEan(code), ean.isEmpty() ? code : ean);
}

void TestBookEditor::titleCases()
{
    using TBookFieldRules::TitleCase;
    const QString t = s("le petit prince et i'm here");
    QCOMPARE(TBookFieldRules::applyTitleCase(t, TitleCase::Sentence), s("Le petit prince et I'm here"));
    QCOMPARE(TBookFieldRules::applyTitleCase(t, TitleCase::Upper), s("LE PETIT PRINCE ET I'M HERE"));
    QCOMPARE(TBookFieldRules::applyTitleCase(s("LA PESTE"), TitleCase::Lower), s("la peste"));
    QCOMPARE(TBookFieldRules::applyTitleCase(s("jean-paul de la fontaine"), TitleCase::Mixed),
             s("Jean-Paul De La Fontaine"));
}

void TestBookEditor::storageNote()
{
    // Text whose characters the books file can hold gives an empty note. Otherwise the note lists
    // the characters it cannot keep, "Łź" here, and shows the text with "?" in their place, while
    // ó is kept.
    QCOMPARE(TBookFieldRules::storageNote(s("Œuvres complètes — 1€")), QString());
    QCOMPARE(TBookFieldRules::storageNote(s("Łódź")),
             s("Le fichier des livres ne peut pas conserver « Łź » : le texte sera enregistré sous la forme « ?ód? »."));
}

void TestBookEditor::duplicateWarning_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("found");
    // The existing Camus book holds code 2070360024. Its ISBN-13 form and its hyphenated ISBN-10
    // form are both recognised, even with another title or none. A title matches ignoring case,
    // accents and a trailing space, but only together with the author's last name. An unrelated
    // code with another title finds nothing, even though the author is Camus.
    QTest::newRow("ISBN-13 of an ISBN-10") << s("978-2070360024") << s("Autre") << s("X") << true;
    QTest::newRow("same ISBN-10 grouped") << s("2-07-036002-4") << QString() << QString() << true;
    QTest::newRow("title and author, case and accents") << QString() << s("l'ETRANGER ") << s("CAMUS") << true;
    QTest::newRow("same title, other author") << QString() << s("L'Étranger") << s("Dupont") << false;
    QTest::newRow("other code") << s("9782070368228") << s("Autre") << s("Camus") << false;
}

void TestBookEditor::duplicateWarning()
{
    QFETCH(QString, code);
    QFETCH(QString, title);
    QFETCH(QString, last);
    QFETCH(bool, found);
    TBook *book = addBook("Camus", "Albert", "L'Étranger");
    book->SetCode(s("2070360024"));
    TDuplicateFinder finder(m_c->books());
    // The first name is passed in lower case and the nickname is empty. The warning quotes the
    // stored title and the author as "Camus Albert".
    const QString warning = finder.warning(code, title, last, s("albert"), QString());
    QCOMPARE(!warning.isEmpty(), found);
    if (found)
        QCOMPARE(warning, s("Ce livre est peut-être déjà dans la base : « L'Étranger » de Camus Albert."));
}

void TestBookEditor::nothingWrittenOnceTheDatabaseClosed_data()
{
    QTest::addColumn<QString>("step"); // what the user does after the database closed
    QTest::newRow("OK while modifying") << s("modify");
    QTest::newRow("OK while adding") << s("add");
    QTest::newRow("OK-again") << s("again");
    QTest::newRow("next book") << s("next");
}

void TestBookEditor::nothingWrittenOnceTheDatabaseClosed()
{
    QFETCH(QString, step);
    TBook *first = addBook("Verne", "Jules", "L'Île mystérieuse");
    addBook("Verne", "Jules", "Vingt mille lieues sous les mers");
    TGrid grid(TGridColumnSets::ObjectName(TGridKind::Books));
    TGridColumnSets::DefineColumns(grid, TGridKind::Books, *m_config);
    TGridRowList rows;
    for (int i = 0; i < m_c->books().count(); ++i)
        rows.append(m_c->books().at(i));
    QVERIFY(grid.SetRows(&rows));
    QVERIFY(grid.Refresh());

    TBookEditor editor(*m_c);
    // Adding and OK-again need no grid. Modifying and moving to the next book need the grid,
    // because browsing goes through its rows.
    if (step == s("add") || step == s("again"))
        editor.openAdd();
    else
        editor.openModify({first}, TBookEditor::BooksList, &grid);
    editor.setText(BookColumn::Title, s("Titre tapé"));
    // Before the swap, the editor sees its database still open.
    QVERIFY(!editor.databaseClosed());

    // Another database takes the place of this one while the editor is open,
    // its books in the list.
    rows.clear();
    // The grid is given an empty row list before the database is cleared and receives the new
    // books only once they exist. At no point does it list books of the cleared database.
    QVERIFY(grid.SetRows(&rows));
    m_c->ClearDatabase();
    TBook *other = addBook("Dumas", "Alexandre", "Les Trois Mousquetaires");
    TBook *next = addBook("Dumas", "Alexandre", "Vingt ans après");
    rows = {other, next};
    QVERIFY(grid.SetRows(&rows));
    QVERIFY(grid.Refresh());
    // The modified mark is reset so the final check shows that the editor itself marked nothing.
    // The new database also holds two books, so the number of books gives no hint of the swap.
    m_c->books().setModified(false);
    QVERIFY(editor.databaseClosed());

    // Whatever the user does, nothing is written: OK-again returns null, moving to the next book
    // fails, and OK reports one error and returns Close. store then returns an empty list.
    if (step == s("again")) {
        QCOMPARE(editor.storeAndClear(), nullptr);
    } else if (step == s("next")) {
        QVERIFY(!editor.go(1));
    } else {
        QCOMPARE(editor.checkOnOk(), Outcome::Close);
        QCOMPARE(m_ui.messages,
                 QStringList{s("E:La base de livres a été fermée pendant la modification : les changements ne sont pas "
                               "enregistrés.")});
        QVERIFY(editor.store().isEmpty());
    }
    QCOMPARE(m_c->books().count(), 2);
    QCOMPARE(other->Title(), s("Les Trois Mousquetaires"));
    QCOMPARE(next->Title(), s("Vingt ans après"));
    QVERIFY(!m_c->books().isModified());
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, so the editor is driven without any
// widget.
QTEST_GUILESS_MAIN(TestBookEditor)
#include "tst_bookeditor.moc"

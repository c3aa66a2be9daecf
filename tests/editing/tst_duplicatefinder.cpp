/*
 * Checks that a TDuplicateFinder kept alive and refreshed with update() finds the same book as a
 * finder built afresh over the books. Each path changes the collection through a real editing
 * route: the book and author editors, replace and its undo, import, transfer, deletion, reloading,
 * merging and parking. Look-ups pass code, title and first author as the editor types them.
 * Lookups cover the values from before the change, the values after it and one absent book, each
 * also without its code and with the code alone. Other tests pin down which match wins, how typed
 * keys are normalised, and an index built in steps while the books change.
 */
#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "data/TAuthorCollection.h"
#include "data/TCollections.h"
#include "editing/TAuthorEditor.h"
#include "editing/TBookEditor.h"
#include "editing/TBookTransfer.h"
#include "editing/TDuplicateFinder.h"
#include "editing/TReplace.h"
#include "exchange/TImportCommand.h"
#include "support/TCollectionsFixture.h"
#include "support/TTestText.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// What is typed in the editor: code, title, first author.
struct Typed
{
    // One book's typed fields; an empty string stands for a field left blank.
    QString code, title, last, first, nick;
};

Typed typedOf(const TBook &book)
{
    return {book.Code(), book.Title(), book.AuthorLastName(), book.AuthorFirstName(), book.AuthorNickName()};
}

} // namespace

// The duplicate index kept from one opening of the editor to the next: after
// the books changed through any path, it names the same book as an index
// made afresh over the books as they are.
class TestDuplicateFinder : public QObject, protected TCollectionsFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void keptThroughEveryChange_data();
    void keptThroughEveryChange();
    void firstInTheListsOrder();
    void keysAsTheEditorTypesThem_data();
    void keysAsTheEditorTypesThem();
    void builtInStepsWhileBooksChange();

private:
    TBook *addBook(const char *code, const char *title, const char *last, const char *first = "",
                   const char *nick = "");
    void addLibrary();
    // Every look-up of `typed` (each also without its code, and without its
    // title) gives the same book through both finders.
    void compare(const TDuplicateFinder &kept, const QList<Typed> &typed);

    // Starts at a fixed time, so every run of the tests sees the same clock.
    TManualClock m_clock{QDateTime(QDate(2017, 10, 24), QTime(12, 0))};
};

void TestDuplicateFinder::init()
{
    // The manual clock moves on by 1 ms by itself, and it becomes the application clock before the
    // collections open.
    m_clock.setAutoAdvanceMs(1);
    setAppClock(&m_clock);
    openCollections();
}

void TestDuplicateFinder::cleanup()
{
    closeCollections();
    // The application clock is reset only after the collections are closed.
    setAppClock(nullptr);
}

TBook *TestDuplicateFinder::addBook(const char *code, const char *title, const char *last, const char *first,
                                    const char *nick)
{
    TBook *b = m_c->books().addNew();
    // Every book gets one author with the role "Auteur"; a first name and a nickname are optional.
    b->AppendAuthor(s(last), s(first), s(nick), s("Auteur"));
    b->SetTitle(s(title));
    b->SetCode(s(code));
    return b;
}

void TestDuplicateFinder::addLibrary()
{
    // Nine books, in this order: 0 L'Étranger, 1 La Peste, 2 and 4 the same Les Misérables, 3
    // Notre-Dame, 5 the Greek book, 6 ABC-12, 7 Œuvres, 8 Cœur. Tests below pick books by these
    // indices.
    addBook("2070360024", "L'Étranger", "Camus", "Albert");
    addBook("9782070368228", "La Peste", "Camus", "Albert");
    addBook("", "Les Misérables", "Hugo", "Victor");
    addBook("978-2-253-09681-5", "Notre-Dame de Paris", "Hugo", "Victor");
    addBook("", "Les Misérables", "Hugo", "Victor"); // a second copy
    addBook("2-07-036822-X", "Ὀδύσσεια", "Ὅμηρος"); // beyond the Latin letters
    addBook("ABC-12", "", "Anonyme");                 // a code of its own, no title
    addBook("", "Œuvres", "Rimbaud", "Arthur", "Le Voyant");
    addBook("", "Cœur", "Amicis", "Edmondo");
}

void TestDuplicateFinder::compare(const TDuplicateFinder &kept, const QList<Typed> &typed)
{
    // The kept finder must have indexed exactly the books there are, no more and no less.
    QCOMPARE(kept.indexedCount(), m_c->books().count());
    const TDuplicateFinder fresh(m_c->books());
    for (const Typed &t : typed) {
        // Three look-ups per entry: as typed, without the code (title and author only), and the
        // code alone.
        const Typed variants[] = {t, {QString(), t.title, t.last, t.first, t.nick}, {t.code, {}, {}, {}, {}}};
        for (const Typed &v : variants) {
            const TBook *expected = fresh.find(v.code, v.title, v.last, v.first, v.nick);
            const TBook *found = kept.find(v.code, v.title, v.last, v.first, v.nick);
            // On a mismatch, the message names the typed keys and both titles found, with "none"
            // for no match.
            QVERIFY2(found == expected, qPrintable(u"%1 / %2 / %3: %4 instead of %5"_s.arg(
                                            v.code, v.title, v.last, found ? found->Title() : u"none"_s,
                                            expected ? expected->Title() : u"none"_s)));
            // The warning text must agree as well as the book found.
            QCOMPARE(kept.warning(v.code, v.title, v.last, v.first, v.nick),
                     fresh.warning(v.code, v.title, v.last, v.first, v.nick));
        }
    }
}

void TestDuplicateFinder::keptThroughEveryChange_data()
{
    QTest::addColumn<QString>("path");
    for (const char *path :
         {"editor adds", "editor retitles", "editor changes the first author", "editor writes the ISBN-10 as EAN",
          "editor empties a code", "OK-again adds two", "multi-edit gives one title", "multi-edit of the location",
          "several duplicated", "replace in titles", "replace undone", "author renamed", "import kept",
          "import emptying first", "transfer moves", "deletion", "last deleted, one added", "first deleted, one added", "another database",
          "merge of a book file", "save leaving books out"})
        QTest::newRow(path) << s(path);
}

void TestDuplicateFinder::keptThroughEveryChange()
{
    QFETCH(QString, path);
    addLibrary();
    TBookCollection &books = m_c->books();
    // Indexed once before any change, so each path checks an incremental update and not a first
    // build.
    TDuplicateFinder kept(books);
    kept.update();
    QList<Typed> typed; // what was there before, and after
    for (int i = 0; i < books.count(); ++i)
        typed << typedOf(*books.at(i));
    // A book that exists in no path, which both finders must fail to find.
    typed << Typed{s("9780000000002"), s("Absent"), s("Personne"), {}, {}};

    const QString bookFile = QDir(m_dir->path()).filePath(u"livres.LIV"_s);
    if (path == u"transfer moves" || path == u"another database" || path == u"merge of a book file")
        books.remove({books.at(5)}); // the Greek book, which the book file cannot hold
    if (path == u"editor adds") {
        TBookEditor editor(*m_c);
        editor.openAdd();
        editor.setText(BookColumn::Title, s("La Chute"));
        // The same book as L'Étranger written as a different ISBN-10, added next to the other
        // Camus books.
        editor.setText(BookColumn::Code, s("2070360016"));
        editor.authors().fields.lastName = s("Camus");
        editor.store();
    } else if (path == u"editor retitles" || path == u"editor changes the first author"
               || path == u"editor writes the ISBN-10 as EAN" || path == u"editor empties a code") {
        TBookEditor editor(*m_c);
        // Every modify path edits book 0, L'Étranger, alone.
        editor.openModify({books.at(0)}, TBookEditor::BooksList);
        if (path == u"editor retitles")
            editor.setText(BookColumn::Title, s("La Peste"));
        else if (path == u"editor changes the first author")
            editor.authors().fields.lastName = s("Sartre");
        else if (path == u"editor writes the ISBN-10 as EAN")
            editor.setText(BookColumn::Code, s("9782070360024"));
        else
            editor.setText(BookColumn::Code, QString());
        editor.store();
    } else if (path == u"OK-again adds two") {
        TBookEditor editor(*m_c);
        editor.openAdd();
        editor.setText(BookColumn::Title, s("Les Misérables"));
        editor.authors().fields.lastName = s("Hugo");
        editor.authors().fields.firstName = s("Victor");
        // storeAndClear stores the book and leaves the editor open for the next one, so two books
        // are added in one session.
        QVERIFY(editor.storeAndClear());
        editor.setText(BookColumn::Title, s("Les Contemplations"));
        editor.authors().fields.lastName = s("Hugo");
        QVERIFY(editor.storeAndClear());
    } else if (path == u"multi-edit gives one title" || path == u"multi-edit of the location") {
        TBookEditor editor(*m_c);
        // Edits La Peste, Notre-Dame and Cœur at once.
        editor.openModify({books.at(1), books.at(3), books.at(8)}, TBookEditor::BooksList);
        if (path == u"multi-edit gives one title")
            editor.setText(BookColumn::Title, s("L'Étranger"));
        else
            editor.setText(BookColumn::Location, s("Grenier"));
        editor.store();
    } else if (path == u"several duplicated") {
        m_ui.expect(s("Souhaitez-vous dupliquer 2 entrées"), TUserInteraction::Answer::Yes);
        // The duplication confirmation is queued as answered Yes, and two copies come back.
        QCOMPARE(TBookEditor::duplicateBooks(*m_c, {books.at(0), books.at(2)}).size(), 2);
    } else if (path == u"replace in titles" || path == u"replace undone") {
        TReplace::Request request;
        request.field = 4; // the title
        request.search = s("Les Misérables");
        request.replacement = s("Les Châtiments");
        request.confirm = false;
        TReplace replace(*m_c, m_ui);
        // Both copies of Les Misérables match the search, hence 2.
        QCOMPARE(replace.run(request), 2);
        if (path == u"replace undone") {
            kept.update(); // an opening between the run and its undo
            QCOMPARE(TReplace::undo(*m_c, m_ui, replace.lastRun()), 2);
        }
    } else if (path == u"author renamed") {
        // The author is added to the author collection before it is renamed; the check below shows
        // the rename reaching the books.
        TAuthor *camus = m_c->authors().addNew(s("Camus"), s("Albert"), QString());
        TAuthorEditor editor(*m_c);
        editor.openModify({camus});
        editor.setText(AuthorColumn::LastName, s("Kamus"));
        editor.store();
        QCOMPARE(books.at(1)->AuthorLastName(), s("Kamus"));
    } else if (path == u"import kept" || path == u"import emptying first") {
        TImportCommand command(*m_c);
        const bool emptying = path == u"import emptying first";
        QVERIFY(command.run(
            TImportKind::Books,
            [&](TImportedRecords &records) {
                for (const char *title : {"La Peste", "Le Horla"}) {
                    auto book = std::make_unique<TBook>(m_config.get());
                    book->SetTitle(s(title));
                    book->AppendAuthor(s("Camus"), s("Albert"), QString(), s("Auteur"));
                    // Both imported books carry L'Étranger's ISBN, as an EAN.
                    book->SetCode(s("9782070360024"));
                    records.books.push_back(std::move(book));
                }
                return true;
            },
            emptying ? TImportCommand::Existing::Empty : TImportCommand::Existing::Keep));
        // Keep adds the two books to the nine, giving 11; Empty leaves only the two imported.
        QCOMPARE(books.count(), emptying ? 2 : 11);
    } else if (path == u"transfer moves") {
        m_config->NomBaseLivres = bookFile;
        m_config->computeDatabasePaths(false);
        QCOMPARE(books.SaveFile(bookFile, false, true), TBookFile::SaveResult::Saved);
        const QString target = QDir(m_dir->path()).filePath(u"cible.LIV"_s);
        TBookCollection other(*m_config, m_ui);
        other.setPrivateOptions(std::make_unique<TDatabaseOptions>());
        QCOMPARE(other.SaveFile(target, false, false), TBookFile::SaveResult::Saved);
        TBookTransfer transfer(*m_c, bookFile);
        // Moves L'Étranger and the second Les Misérables, with pictures and loans left out, so 8
        // books become 6.
        QCOMPARE(transfer.run({books.at(0), books.at(4)}, target, {true, false, false}).result,
                 TBookTransfer::Result::Done);
        QCOMPARE(books.count(), 6);
    } else if (path == u"deletion") {
        // Removes Les Misérables (index 2) and L'Étranger (index 0) together.
        m_c->RemoveBooksWithLoans({books.at(2), books.at(0)});
    } else if (path == u"last deleted, one added") {
        // The new book may take the memory of the one just gone, and its
        // place in the list; it is made the same way (its values' revision
        // is the same number).
        books.remove({books.at(books.count() - 1)});
        addBook("", "Le Rouge et le Noir", "Stendhal");
    } else if (path == u"first deleted, one added") {
        books.remove({books.at(0)});
        addBook("", "La Chartreuse de Parme", "Stendhal");
    } else if (path == u"another database" || path == u"merge of a book file") {
        // The same books read again: other objects, the same texts.
        QCOMPARE(books.SaveFile(bookFile, false, true), TBookFile::SaveResult::Saved);
        if (path == u"another database") {
            // Emptied and reloaded: the books are new objects, and then one more book takes
            // L'Étranger's code.
            m_c->ClearDatabase();
            books.LoadFile(bookFile, TBookFile::LoadMode::Open);
            addBook("2070360024", "Autre livre", "Autre");
        } else {
            books.remove({books.at(3)});
            // Notre-Dame is dropped from memory and comes back from the file through the merge.
            books.LoadFile(bookFile, TBookFile::LoadMode::Merge);
        }
    } else if (path == u"save leaving books out") {
        // Parks La Peste and the Greek book, then compares while they are out, after putting them
        // back and after a third park.
        TBookCollection::Parked parked = books.park({books.at(1), books.at(5)});
        kept.update();
        compare(kept, typed);
        books.unpark(std::move(parked));
        kept.update();
        compare(kept, typed);
        parked = books.park({books.at(3)});
        kept.update();
        compare(kept, typed);
        // The save went through: the parked book is gone for good.
    }
    // Holds only when every exchange the UI was told to expect has taken place.
    QVERIFY(m_ui.done());
    for (int i = 0; i < books.count(); ++i)
        typed << typedOf(*books.at(i));
    // The typed list now holds the values from before and after, so stale keys and new keys are
    // both checked.
    kept.update();
    compare(kept, typed);
}

void TestDuplicateFinder::firstInTheListsOrder()
{
    TBook *first = addBook("2070360024", "L'Étranger", "Camus");
    // The same book written again: an ISBN-13 for the same ISBN-10, a lower-case title and an
    // upper-case author.
    TBook *second = addBook("978-2070360024", "L'étranger", "CAMUS");
    TDuplicateFinder kept(m_c->books());
    kept.update();
    QCOMPARE(kept.find(s("2070360024"), {}, {}, {}, {}), first);
    // Title and author match regardless of case and accents; when both books match, the first in
    // the list is returned.
    QCOMPARE(kept.find({}, s("l'etranger"), s("camus"), {}, {}), first);
    // The first one goes: the other is named, and again when the first
    // comes back behind it.
    first->SetTitle(s("Autre"));
    first->SetCode(QString());
    kept.update();
    QCOMPARE(kept.find(s("2070360024"), {}, {}, {}, {}), second);
    first->SetTitle(s("L'Étranger"));
    first->SetCode(s("2070360024"));
    kept.update();
    // Once the first book matches again, it wins again through its place in the list.
    QCOMPARE(kept.find(s("2070360024"), {}, {}, {}, {}), first);
    m_c->books().remove({first});
    kept.update();
    // With the first book removed, the second is the only match left.
    QCOMPARE(kept.find({}, s("L'Étranger"), s("Camus"), {}, {}), second);
}

void TestDuplicateFinder::keysAsTheEditorTypesThem_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("found");
    // An ISBN-13 with hyphens finds the book stored under its ISBN-10.
    QTest::newRow("ISBN-13 of an ISBN-10") << s("978-2070360024") << QString() << QString() << s("L'Étranger");
    // An ISBN-10 with hyphens finds the book stored as an EAN-13.
    QTest::newRow("ISBN-10 of an EAN") << s("2-07-036822-X") << QString() << QString() << s("La Peste");
    // A code that is not an ISBN still matches when its case and separators differ.
    QTest::newRow("code of its own, other case") << s("abc 12") << QString() << QString() << s("Sans titre");
    // Spaces around the title and letter case do not count.
    QTest::newRow("title without accents") << QString() << s(" CŒUR ") << s("amicis") << s("Cœur");
    QTest::newRow("Greek, another case") << QString() << s("ὀδύσσεια") << s("ὅμηρος") << s("Ὀδύσσεια");
    QTest::newRow("Greek without accents") << QString() << s("οδυσσεια") << s("ομηρος") << s("Ὀδύσσεια");
    // A title alone is not enough; the author must match too.
    QTest::newRow("same title, other author") << QString() << s("La Peste") << s("Sartre") << QString();
    // "..." is the mark for several values and never finds anything, even though a book titled
    // "..." by Camus exists.
    QTest::newRow("the multiple-values mark") << s("...") << s("...") << s("Camus") << QString();
    // Nothing typed finds nothing, so an empty title means no match.
    QTest::newRow("nothing typed") << QString() << QString() << QString() << QString();
}

void TestDuplicateFinder::keysAsTheEditorTypesThem()
{
    QFETCH(QString, code);
    QFETCH(QString, title);
    QFETCH(QString, last);
    QFETCH(QString, found);
    addBook("2070360024", "L'Étranger", "Camus", "Albert");
    addBook("9782070368228", "La Peste", "Camus", "Albert");
    addBook("ABC-12", "Sans titre", "Anonyme");
    addBook("", "Cœur", "Amicis");
    addBook("", "Ὀδύσσεια", "Ὅμηρος");
    addBook("", "...", "Camus");
    TDuplicateFinder kept(m_c->books());
    kept.update();
    // First name and nickname are left empty in every row.
    const TBook *book = kept.find(code, title, last, QString(), QString());
    QCOMPARE(book ? book->Title() : QString(), found);
}

void TestDuplicateFinder::builtInStepsWhileBooksChange()
{
    addLibrary();
    // Forty more books by the same author, so that building in steps of 10 takes several calls.
    for (int i = 0; i < 40; ++i)
        addBook("", qPrintable(u"Tome %1"_s.arg(i)), "Série");
    TBookCollection &books = m_c->books();
    QList<Typed> typed;
    for (int i = 0; i < books.count(); ++i)
        typed << typedOf(*books.at(i));
    TDuplicateFinder kept(books);
    // buildStep returns false while the build is still unfinished.
    QVERIFY(!kept.buildStep(10));
    // Between the steps: a book indexed already goes, one not yet indexed
    // changes, the first is parked and put back (indexed twice on the way).
    books.remove({books.at(3)});
    books.at(30)->SetTitle(s("Tome changé"));
    QVERIFY(!kept.buildStep(10));
    TBookCollection::Parked parked = books.park({books.at(0)});
    QVERIFY(!kept.buildStep(10));
    books.unpark(std::move(parked));
    // Steps until the build reports it is complete.
    while (!kept.buildStep(10)) {
    }
    // update() after the stepped build takes in whatever changed during it, before the finders are
    // compared.
    kept.update();
    for (int i = 0; i < books.count(); ++i)
        typed << typedOf(*books.at(i));
    compare(kept, typed);
}

QTEST_GUILESS_MAIN(TestDuplicateFinder)
#include "tst_duplicatefinder.moc"

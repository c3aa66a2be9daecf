/*
 * Tests TBook, the record of one catalogued book. It covers column values with their length
 * limits, the six string lists that each feed a column, derived columns, flags, reservations, loan
 * and picture alert styles, merging several books into one working copy, and moving downloaded
 * pictures into the picture folder. Each test builds books on the stack, on the heap or in a
 * TBookCollection, changes them through setters or lists, and reads them back through getters,
 * Values and DiffersFlags. Tests that need time install a TManualClock with setAppClock and later
 * remove it. Tests that touch files work inside a QTemporaryDir, and cleanup restores the starting
 * folder.
 */
#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "core/TDates.h"
#include "core/TNames.h"
#include "data/TBook.h"
#include "data/TBookCollection.h"
#include "data/TSyntheticLibrary.h"
#include "core/TUserInteraction.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// Loan state whose answers are plain public fields, so a test can make a loan open, closed or
// overdue without a real loan record; by default the loan is open and not overdue.
class TFakeLoan : public TLoanState
{
public:
    bool open = true;
    bool overdue = false;
    bool IsOpen() const override { return open; }
    bool IsOverdue() const override { return overdue; }
};

// Appends one author to the four author lists at once through AppendAuthor, converting the UTF-8
// literals. The nick comes after the role here but before it in AppendAuthor's argument order, and
// it is empty by default.
void addAuthor(TBook &book, const char *last, const char *first, const char *role, const char *nick = "")
{
    book.AppendAuthor(QString::fromUtf8(last), QString::fromUtf8(first), QString::fromUtf8(nick),
                      QString::fromUtf8(role));
}

// True only when the file opened for writing, which truncates any old content, and every byte was
// written; a short write counts as a failure.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

// Returns the whole content, or an empty array when the file can't be opened, so a missing file
// reads the same as an empty one.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// Test object run by QTEST_GUILESS_MAIN; each private slot is a test, and a slot ending in _data
// supplies the rows for the slot of the same name.
class TestBook : public QObject
{
    Q_OBJECT
    // A configuration makes its program folder the current folder.
    const QString m_startFolder = QDir::currentPath();
private Q_SLOTS:
    // Qt Test calls cleanup after every test function, so a test that built a configuration on a
    // temporary folder cannot leave later tests running inside it.
    void cleanup() { QDir::setCurrent(m_startFolder); }
    void construction();
    void eachListFeedsItsColumn_data();
    void eachListFeedsItsColumn();
    void intersectWithAllMatchesOneByOne();
    void intersectInPartsMatchesOnePass();
    void lengthCut_data();
    void lengthCut();
    void derivedColumns_data();
    void derivedColumns();
    void flags_data();
    void flags();
    void authorsText();
    void authorsTextOptions();
    void listHook();
    void listsShareOneBlock();
    void assignFromKeepsId();
    void intersect();
    void intersectReservationAndFlags();
    void reservationSummary_data();
    void reservationSummary();
    void hint_data();
    void hint();
    void alertStyleLoans_data();
    void alertStyleLoans();
    void alertStylePictures();
    void checkAcquisitionDate_data();
    void checkAcquisitionDate();
    void expireReservation();
    void adoptPictures();
    void adoptPicturesOptions();
    void typicalBookMemory();
};

// One row per list, named after its column, pairing the list index with the column index that list
// must drive. The array order must match the order of lists in the test's listOf lambda, and only
// the first TBook::ListCount entries are read.
void TestBook::eachListFeedsItsColumn_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("column");
    const BookColumn columns[] = {BookColumn::AuthorLastName, BookColumn::AuthorFirstName,
                                  BookColumn::AuthorNickName, BookColumn::AuthorRole,
                                  BookColumn::Picture,        BookColumn::Link};
    for (int k = 0; k < TBook::ListCount; ++k)
        QTest::addRow("%s", BookColumns[toIndex(columns[k])].name) << k << toIndex(columns[k]);
}

// Each list reaches its own book and column, wherever the book lives: on the
// stack, on the heap, in a collection, among books freed and made again.
void TestBook::eachListFeedsItsColumn()
{
    QFETCH(int, list);
    QFETCH(int, column);
    // Maps a list index to that book's list, in the same order as the columns array of the data
    // function.
    auto listOf = [](TBook &b, int k) -> TBookStringList & {
        TBookStringList *lists[] = {&b.AuthorLastNames, &b.AuthorFirstNames, &b.AuthorNickNames,
                                    &b.AuthorRoles,     &b.Pictures,         &b.Links};
        return *lists[k];
    };
    TBook onStack;
    auto onHeap = std::make_unique<TBook>();
    TSilentInteraction ui;
    TConfiguration config;
    TBookCollection collection(config, ui);
    // Making three books and removing the middle one means the next addNew runs after a book has
    // been freed, which is the case the test wants to cover.
    for (int i = 0; i < 3; ++i)
        collection.addNew();
    collection.remove({collection.at(1)});
    TBook *inCollection = collection.addNew();
    // Four books in different places: on the stack, on the heap, the book made after the removal,
    // and the first book of the collection.
    for (TBook *book : {&onStack, onHeap.get(), inCollection, collection.at(0)}) {
        TBookStringList &l = listOf(*book, list);
        QCOMPARE(l.column(), column);
        // Append, then insert at 0: the column always shows the first entry, so it must switch
        // from the appended value to the inserted one.
        l.append(QStringLiteral("premier"));
        l.insert(0, QStringLiteral("zéro"));
        QCOMPARE(book->Values.text(column), QStringLiteral("zéro"));
        QCOMPARE(l.toStringList(), QStringList({QStringLiteral("zéro"), QStringLiteral("premier")}));
        // Only the chosen list may have grown; every other list of the same book must still be
        // empty.
        for (int k = 0; k < TBook::ListCount; ++k) {
            if (k != list)
                QVERIFY(listOf(*book, k).isEmpty());
        }
        // Removing the front entry moves the column on to the entry that is now first.
        l.removeAt(0);
        QCOMPARE(book->Values.text(column), QStringLiteral("premier"));
    }
    // The other books were left alone.
    QVERIFY(listOf(*collection.at(1), list).isEmpty());
}

void TestBook::construction()
{
    // A fixed clock around the construction makes the new book's default identifier reproducible;
    // removing it right away keeps it from reaching later tests.
    TManualClock clock(QDateTime(QDate(2009, 3, 4), QTime(12, 0)));
    setAppClock(&clock);
    const TBook book;
    setAppClock(nullptr);
    // Values and Overrides each hold one slot per column, and in a fresh book Values reports null
    // as a whole.
    QCOMPARE(book.Values.size(), BookColumnCount);
    QCOMPARE(book.Overrides.size(), BookColumnCount);
    QVERIFY(book.Values.isNull());
    QCOMPARE(book.Id(), QStringLiteral("398765"));
    // A new book is not lent, has no current loan and has no original to restore from.
    QVERIFY(!book.Lent && !book.CurrentLoan && !book.Original);
    QCOMPARE(book.ReservedCount, 0);
    QVERIFY(book.AuthorLastNames.isEmpty() && book.Links.isEmpty());
    QCOMPARE(book.Pictures.column(), int(BookColumn::Picture));
    // With no configuration and false as its second argument, the constructor leaves the
    // identifier empty.
    QVERIFY(TBook(nullptr, false).Id().isEmpty());

    // Identifiers are cut to 50 characters: sixty sevens keep fifty.
    TBook longId;
    longId.SetId(QString(60, u'7'));
    QCOMPARE(longId.Id().size(), 50);
}

// Each row gives a column, the length of text written and how many characters must remain. For
// example, a title of 250 characters keeps its first 200, a title of exactly 200 is unchanged, and
// comments keep all 5000.
void TestBook::lengthCut_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("kept");
    QTest::newRow("title of 250") << int(BookColumn::Title) << 250 << 200;
    QTest::newRow("title of 200") << int(BookColumn::Title) << 200 << 200;
    QTest::newRow("volume of 8") << int(BookColumn::Volume) << 8 << 7;
    QTest::newRow("year of 5") << int(BookColumn::PublishedYear) << 5 << 4;
    QTest::newRow("original title") << int(BookColumn::OriginalTitle) << 120 << 100;
    QTest::newRow("pages") << int(BookColumn::PagesNb) << 9 << 6;
    QTest::newRow("quote currency") << int(BookColumn::QuoteCurrency) << 9 << 6;
    QTest::newRow("comments have no limit") << int(BookColumn::Comments) << 5000 << 5000;
}

void TestBook::lengthCut()
{
    QFETCH(int, column);
    QFETCH(int, length);
    QFETCH(int, kept);
    QString text;
    // Digits cycling 0 to 9 make each position distinct, so comparing with text.left(kept) checks
    // that the beginning was kept, not just the length.
    for (int i = 0; i < length; ++i)
        text += QChar(u'0' + i % 10);
    TBook book;
    book.SetText(BookColumn(column), text);
    QCOMPARE(book.Text(BookColumn(column)), text.left(kept));
}

// a is the main value (cycle, cost or quote) and b its companion (volume or currency). Cycle and
// volume join as "a (b)" only when b is not blank, but the currency form is "a b" even when b is
// empty or blank: "7" with an empty currency gives "7 ". An empty a empties both results.
void TestBook::derivedColumns_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("cycleVolume");
    QTest::addColumn<QString>("withCurrency");
    QTest::newRow("both") << QStringLiteral("12") << QStringLiteral("€") << QStringLiteral("12 (€)")
                          << QStringLiteral("12 €");
    QTest::newRow("second blank") << QStringLiteral("Tintin") << QStringLiteral("   ")
                                  << QStringLiteral("Tintin") << QStringLiteral("Tintin    ");
    QTest::newRow("second empty") << QStringLiteral("7") << QString() << QStringLiteral("7") << QStringLiteral("7 ");
    QTest::newRow("first empty") << QString() << QStringLiteral("2") << QString() << QString();
}

void TestBook::derivedColumns()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    TBook book;
    // Set in both orders: either setter recomputes.
    book.SetVolume(b);
    book.SetCycle(a);
    QTEST(book.CycleVolume(), "cycleVolume");
    book.SetCost(a);
    book.SetCurrency(b);
    QTEST(book.CostWithCurrency(), "withCurrency");
    book.SetQuoteCurrency(b);
    book.SetQuote(a);
    QTEST(book.QuoteWithCurrency(), "withCurrency");

    // Clearing the cycle empties the combined column even though the volume is still set.
    book.SetCycle(QString());
    QVERIFY(book.CycleVolume().isEmpty());
    book.SetCycle(QStringLiteral("Dune"));
    book.SetVolume(QStringLiteral("2"));
    QCOMPARE(book.CycleVolume(), QStringLiteral("Dune (2)"));

    // The reservation name is the last name alone until a first name is given, then both separated
    // by a space.
    book.SetReservationLastName(QStringLiteral("MARTIN"));
    QCOMPARE(book.ReservationName(), QStringLiteral("MARTIN"));
    book.SetReservationFirstName(QStringLiteral("Anne"));
    QCOMPARE(book.ReservationName(), QStringLiteral("MARTIN Anne"));

    // Derived columns are not settable on their own.
    book.SetText(BookColumn::CycleVolume, QStringLiteral("x"));
    book.SetText(BookColumn::AuthorsText, QStringLiteral("x"));
    // CycleVolume keeps the value built from cycle and volume, and AuthorsText stays empty because
    // this book has no authors.
    QCOMPARE(book.CycleVolume(), QStringLiteral("Dune (2)"));
    QVERIFY(book.AuthorsText().isEmpty());
}

// Cell text and whether it reads as set: "1" and "-1" read as true; empty, "0" and a letter read
// as false.
void TestBook::flags_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("expected");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("1") << QStringLiteral("1") << true;
    QTest::newRow("-1 from old files") << QStringLiteral("-1") << true;
    QTest::newRow("0") << QStringLiteral("0") << false;
    QTest::newRow("not a number") << QStringLiteral("O") << false;
}

void TestBook::flags()
{
    QFETCH(QString, cell);
    QFETCH(bool, expected);
    TBook book;
    // Flag3 and Reserved get the same raw cell, checking that both read it the same way.
    book.SetText(BookColumn::Flag3, cell);
    book.SetText(BookColumn::Reserved, cell);
    QCOMPARE(book.Flag3(), expected);
    QCOMPARE(book.Reserved(), expected);
    // The setters write "1" for true and "0" for false, so writing the opposite of expected
    // decides which text is read back.
    book.SetFlag3(!expected);
    QCOMPARE(book.Text(BookColumn::Flag3), expected ? QStringLiteral("0") : QStringLiteral("1"));
    book.SetReserved(true);
    QCOMPARE(book.Text(BookColumn::Reserved), QStringLiteral("1"));
}

void TestBook::authorsText()
{
    TConfiguration config; // displayed roles: "Auteur"
    TBook book(&config);
    addAuthor(book, "HUGO", "Victor", "Auteur");
    addAuthor(book, "ZOLA", "Émile", "Traducteur");
    // Only authors whose role is displayed appear in AuthorsText, while AllAuthorsText lists every
    // author whatever the role, separated by a comma and a space.
    QCOMPARE(book.AuthorsText(), QStringLiteral("HUGO Victor"));
    QCOMPARE(book.AllAuthorsText(), QStringLiteral("HUGO Victor, ZOLA Émile"));
    QVERIFY(book.IsRoleDisplayed(0));
    QVERIFY(!book.IsRoleDisplayed(1));
    // Two different roles among the authors make HasSeveralRoles true.
    QVERIFY(book.HasSeveralRoles());
    // The single-author getters return the first author's values.
    QCOMPARE(book.AuthorLastName(), QStringLiteral("HUGO"));
    QCOMPARE(book.AuthorRole(), QStringLiteral("Auteur"));

    // Role matching ignores case.
    book.AuthorRoles.replace(1, QStringLiteral("AUTEUR"));
    QCOMPARE(book.AuthorsText(), QStringLiteral("HUGO Victor, ZOLA Émile"));
    // Once both roles are equal apart from case, the book no longer counts as having several
    // roles.
    QVERIFY(!book.HasSeveralRoles());

    // Lists of different lengths show no author at all.
    book.AuthorRoles.removeAt(1);
    // No title is set, so with the author lists disagreeing the hint has nothing left to show
    // either.
    QVERIFY(!book.AuthorListsConsistent());
    QCOMPARE(book.AuthorsText(), QString());
    QCOMPARE(book.AllAuthorsText(), QString());
    QCOMPARE(book.GetHint(), QString());

    // Removing the last author empties columns 0 to 4.
    TBook single(&config);
    // The nick is filled too, so that every author column holds something before the removal.
    addAuthor(single, "HUGO", "Victor", "Auteur", "Le Vicomte");
    for (TBookStringList *list :
         {&single.AuthorLastNames, &single.AuthorFirstNames, &single.AuthorNickNames, &single.AuthorRoles})
        list->removeAt(0);
    // The column index is printed on failure, naming the column that stayed non-empty.
    for (int c = 0; c <= 4; ++c)
        QVERIFY2(single.Values.isEmpty(c), qPrintable(QString::number(c)));

    // A new displayed role takes effect when the derived columns are refreshed.
    config.Database.DisplayedRoles.append(QStringLiteral("traducteur"));
    // The book is built after the displayed roles grew, so both authors show at once.
    TBook both(&config);
    addAuthor(both, "HUGO", "Victor", "Auteur");
    addAuthor(both, "ZOLA", "Émile", "Traducteur");
    QCOMPARE(both.AuthorsText(), QStringLiteral("HUGO Victor, ZOLA Émile"));
    // With NomPrenom off, names read first name then last name, and RefreshDerived rebuilds the
    // author text in the new order.
    config.NomPrenom = false;
    both.RefreshDerived();
    QCOMPARE(both.AuthorsText(), QStringLiteral("Victor HUGO, Émile ZOLA"));
}

void TestBook::authorsTextOptions()
{
    TConfiguration config;
    // With CasseRole set to 3, roles typed in lower case come out with a leading capital, as the
    // expected "(Auteur)" and "(Traducteur)" show.
    config.CasseRole = 3;
    TBook book(&config);
    addAuthor(book, "HUGO", "Victor", "auteur", "Le Vicomte");
    addAuthor(book, "ZOLA", "Émile", "traducteur");
    addAuthor(book, "SAND", "George", "");
    // An author with a nick is shown by the nick alone. AuthorsText(true, false) adds the full
    // name in parentheses after the nick. AuthorsText(false, true) lists every author with its
    // role in parentheses and leaves out the parentheses when the role is empty.
    QCOMPARE(book.AuthorsText(), QStringLiteral("Le Vicomte"));
    QCOMPARE(book.AuthorsText(true, false), QStringLiteral("Le Vicomte (HUGO Victor)"));
    QCOMPARE(book.AuthorsText(false, true),
             QStringLiteral("Le Vicomte (Auteur), ZOLA Émile (Traducteur), SAND George"));
    QCOMPARE(book.AllAuthorsText(), QStringLiteral("Le Vicomte, ZOLA Émile, SAND George"));

    // One role only: no roles appended even when all roles are asked for.
    book.AuthorRoles.replace(1, QStringLiteral("Auteur"));
    // The third author's empty role does not count as a second role, so the two matching roles
    // leave the text without roles.
    QCOMPARE(book.AuthorsText(false, true), QStringLiteral("Le Vicomte, ZOLA Émile, SAND George"));
}

void TestBook::listHook()
{
    TBook book;
    book.Pictures.append(QStringLiteral("a.jpg"));
    book.Pictures.append(QStringLiteral("b.jpg"));
    // Picture() mirrors the first entry of Pictures and follows removals and inserts at the front.
    QCOMPARE(book.Picture(), QStringLiteral("a.jpg"));
    book.Pictures.removeAt(0);
    QCOMPARE(book.Picture(), QStringLiteral("b.jpg"));
    book.Pictures.insert(0, QStringLiteral("c.jpg"));
    QCOMPARE(book.Picture(), QStringLiteral("c.jpg"));
    // Assigning a whole QStringList to a list updates its column as well.
    book.Links = QStringList{QStringLiteral("https://example.org"), QStringLiteral("/tmp")};
    QCOMPARE(book.Link(), QStringLiteral("https://example.org"));
    book.Links.replace(0, QStringLiteral("/srv"));
    QCOMPARE(book.Link(), QStringLiteral("/srv"));
    book.Links.clear();
    QVERIFY(book.Link().isEmpty());
    // text() puts CR LF after each entry, the last one included.
    QCOMPARE(book.Pictures.text(), QStringLiteral("c.jpg\r\nb.jpg\r\n"));
    // indexOf takes a case sensitivity, so "B.JPG" finds the second entry, at index 1.
    QCOMPARE(book.Pictures.indexOf(u"B.JPG", Qt::CaseInsensitive), 1);

    // Appending the four lists one by one (as a reader may) ends consistent.
    book.AuthorLastNames.append(QStringLiteral("HUGO"));
    // With only last names filled, the four author lists differ in length, so no author text is
    // shown yet.
    QVERIFY(book.AuthorsText().isEmpty());
    book.AuthorFirstNames.append(QStringLiteral("Victor"));
    book.AuthorNickNames.append(QString());
    book.AuthorRoles.append(QStringLiteral("Auteur"));
    QCOMPARE(book.AuthorsText(), QStringLiteral("HUGO Victor"));
    QCOMPARE(book.AuthorFirstName(), QStringLiteral("Victor"));
    // ClearAuthors empties the four lists, the derived author text, the single-author getters and
    // the count together.
    book.ClearAuthors();
    QVERIFY(book.AuthorsText().isEmpty() && book.AuthorLastName().isEmpty() && book.AuthorCount() == 0);
}

void TestBook::listsShareOneBlock()
{
    // The six lists and the identifier share storage: changing one list must
    // leave the others and the identifier as they were.
    TBook book;
    // A twelve-digit identifier stays whole, well under the fifty-character cut.
    book.SetId(QStringLiteral("398765432123"));
    book.Links = QStringList{QStringLiteral("l1"), QStringLiteral("l2")};
    addAuthor(book, "HUGO", "Victor", "Auteur", "Le Vicomte");
    book.Pictures = QStringList{QStringLiteral("p1"), QString(), QStringLiteral("p3")};
    addAuthor(book, "ZOLA", "Émile", "Auteur");
    // Replacing, removing, and an insert undone at once each rewrite one list; the checks below
    // confirm that the other lists and the identifier are untouched.
    book.AuthorNickNames.replace(1, QStringLiteral("Le Naturaliste"));
    book.Pictures.removeAt(1);
    book.AuthorFirstNames.insert(0, QStringLiteral("x"));
    book.AuthorFirstNames.removeAt(0);
    QCOMPARE(book.Id(), QStringLiteral("398765432123"));
    QCOMPARE(book.AuthorLastNames.toStringList(), (QStringList{QStringLiteral("HUGO"), QStringLiteral("ZOLA")}));
    QCOMPARE(book.AuthorFirstNames.toStringList(),
             (QStringList{QStringLiteral("Victor"), QStringLiteral("Émile")}));
    QCOMPARE(book.AuthorNickNames.toStringList(),
             (QStringList{QStringLiteral("Le Vicomte"), QStringLiteral("Le Naturaliste")}));
    QCOMPARE(book.Pictures.toStringList(), (QStringList{QStringLiteral("p1"), QStringLiteral("p3")}));
    QCOMPARE(book.Links.toStringList(), (QStringList{QStringLiteral("l1"), QStringLiteral("l2")}));
    // Both authors now have a nick, so the author text lists the two nicks.
    QCOMPARE(book.AuthorsText(), QStringLiteral("Le Vicomte, Le Naturaliste"));

    // Assigning from another list of the same book copies before changing.
    book.Links.assign(book.Pictures);
    QCOMPARE(book.Links.toStringList(), book.Pictures.toStringList());
    QCOMPARE(book.Link(), QStringLiteral("p1"));
    // Assigning a list to itself keeps its two entries.
    book.Pictures.assign(book.Pictures);
    QCOMPARE(book.Pictures.size(), 2);
    QVERIFY(book.Pictures == book.Links);
    book.SetId(QString());
    book.ClearAuthors();
    book.Pictures.clear();
    book.Links.clear();
    // Once the identifier and all six lists are empty and no other column was set, squeeze
    // releases the spare capacity, so the book holds no heap memory at all.
    book.squeeze();
    QCOMPARE(book.allocatedBytes(), qsizetype(0));
}

void TestBook::assignFromKeepsId()
{
    // The fake loan is only needed for its address; AssignFrom must carry the pointer across.
    TFakeLoan loan;
    TBook source;
    source.SetId(QStringLiteral("111"));
    addAuthor(source, "HUGO", "Victor", "Auteur");
    source.Pictures.append(QStringLiteral("p.jpg"));
    source.Links.append(QStringLiteral("l"));
    source.SetTitle(QStringLiteral("Les Misérables"));
    source.SetCycle(QStringLiteral("C"));
    source.SetVolume(QStringLiteral("1"));
    source.SetFlag2(true);
    source.SetReserved(true);
    source.SetReservationLastName(QStringLiteral("MARTIN"));
    // Distinct flat colours for Style and AlertStyle would show any mix-up between the two.
    source.Style = TDisplayStyle::flat(0x123456);
    source.AlertStyle = TDisplayStyle::flat(0x654321);
    source.Lent = true;
    source.CurrentLoan = &loan;
    // The source is hidden, so the later check shows that AssignFrom does not take Visible from
    // the source.
    source.Visible = false;

    TBook target;
    target.SetId(QStringLiteral("222"));
    // Original is set before the copy, and the check below shows it is kept. The summary set now
    // must be replaced by the source's empty one, which the loop over every column confirms.
    target.Original = &source;
    target.SetSummary(QStringLiteral("à effacer"));
    target.AssignFrom(source);
    // The target keeps its own identifier, while column values, lists, styles and loan fields all
    // come from the source.
    QCOMPARE(target.Id(), QStringLiteral("222"));
    for (int c = 0; c < BookColumnCount; ++c)
        QCOMPARE(target.Values.value(c), source.Values.value(c));
    QCOMPARE(target.Pictures.toStringList(), source.Pictures.toStringList());
    QVERIFY(target.Style == source.Style);
    QVERIFY(target.AlertStyle == source.AlertStyle);
    QVERIFY(target.Lent);
    QCOMPARE(target.CurrentLoan, &loan);
    // One reserved source gives a reserved count of 1.
    QCOMPARE(target.ReservedCount, 1);
    QCOMPARE(target.Original, &source);
    QVERIFY(target.Visible);

    target.SetTitle(QStringLiteral("changé"));
    // RestoreOriginal brings back the values of Original and undoes the title change.
    target.RestoreOriginal();
    QCOMPARE(target.Title(), QStringLiteral("Les Misérables"));
}

void TestBook::intersect()
{
    TBook first;
    addAuthor(first, "HUGO", "Victor", "Auteur");
    addAuthor(first, "ZOLA", "Émile", "Auteur");
    first.SetTitle(QStringLiteral("Même titre"));
    first.SetPublisher(QStringLiteral("Gallimard"));
    first.Pictures.append(QStringLiteral("a.jpg"));
    first.Links.append(QStringLiteral("x"));
    TBook second;
    addAuthor(second, "HUGO", "Victor", "Auteur");
    addAuthor(second, "SAND", "George", "Auteur");
    second.SetTitle(QStringLiteral("Même titre"));
    second.SetPublisher(QStringLiteral("Folio"));
    second.Pictures.append(QStringLiteral("a.jpg"));
    second.Links.append(QStringLiteral("y"));

    // IntersectWith merges a second book into the working copy: equal values stay and differing
    // ones become TMultipleValues.
    TBook copy;
    copy.AssignFrom(first);
    copy.IntersectWith(second);
    // When the author sets differ, all four lists become a single marker entry, even the roles and
    // nicks that match in both books.
    const QStringList marker{TMultipleValues};
    QCOMPARE(copy.AuthorLastNames.toStringList(), marker);
    QCOMPARE(copy.AuthorFirstNames.toStringList(), marker);
    QCOMPARE(copy.AuthorNickNames.toStringList(), marker);
    QCOMPARE(copy.AuthorRoles.toStringList(), marker);
    QCOMPARE(copy.AuthorsText(), TMultipleValues);
    QCOMPARE(copy.Title(), QStringLiteral("Même titre"));
    QCOMPARE(copy.Publisher(), TMultipleValues);
    // A picture equal in both books stays, while differing links collapse to the marker and Link()
    // shows it.
    QCOMPARE(copy.Pictures.toStringList(), QStringList{QStringLiteral("a.jpg")});
    QCOMPARE(copy.Links.toStringList(), marker);
    QCOMPARE(copy.Link(), TMultipleValues);
    // Both books keep the default style, so the style difference flag stays unset.
    QVERIFY(!copy.DiffersFlags[TBook::DiffersStyle]);

    // Same authors: the lists stay.
    TBook same;
    same.AssignFrom(first);
    same.IntersectWith(first);
    QCOMPARE(same.AuthorsText(), QStringLiteral("HUGO Victor, ZOLA Émile"));
    QCOMPARE(same.AuthorLastNames.size(), 2);
}

void TestBook::intersectReservationAndFlags()
{
    TBook a;
    a.SetFlag1(true);
    a.SetFlag2(false);
    TBook b;
    b.SetFlag1(true);
    b.SetFlag2(true);
    b.SetReserved(true);
    b.SetReservationDate(QStringLiteral("01/02/2017"));
    b.SetReservationLastName(QStringLiteral("MARTIN"));
    // Only b is bold, so its style differs from a's.
    b.Style.FontBold = true;
    TBook c;
    c.SetFlag1(true);
    c.SetReserved(true);
    c.SetReservationDate(QStringLiteral("03/02/2017"));
    c.SetReservationLastName(QStringLiteral("MARTIN"));
    c.SetReservationFirstName(QStringLiteral("Anne"));

    TBook copy;
    copy.AssignFrom(a);
    // Only b is reserved: the count becomes 1, and b's date and name are taken as they are,
    // because the unreserved a brings no reservation fields to compare.
    copy.IntersectWith(b);
    QCOMPARE(copy.ReservedCount, 1);
    QCOMPARE(copy.ReservationDate(), QStringLiteral("01/02/2017"));
    QCOMPARE(copy.ReservationLastName(), QStringLiteral("MARTIN"));
    // c is also reserved: the dates differ and become the marker, the last names agree, and c's
    // first name is taken because b had none.
    copy.IntersectWith(c);
    QCOMPARE(copy.ReservedCount, 2);
    QCOMPARE(copy.ReservationDate(), TMultipleValues);
    QCOMPARE(copy.ReservationLastName(), QStringLiteral("MARTIN"));
    QCOMPARE(copy.ReservationFirstName(), QStringLiteral("Anne"));
    // Flag1 is true in all three books, so it never differs.
    QVERIFY(!copy.DiffersFlags[TBook::DiffersFlag1]);
    QVERIFY(copy.DiffersFlags[TBook::DiffersFlag2]); // set by b, not cleared by c
    // The reserved state differs because a is not reserved.
    QVERIFY(copy.DiffersFlags[TBook::DiffersReserved]);
    QVERIFY(copy.DiffersFlags[TBook::DiffersStyle]);
    // Flag3 is false in every book.
    QVERIFY(!copy.DiffersFlags[TBook::DiffersFlag3]);
    // A reserved state that differs, with two reservations, a known name and a marker date, gives
    // the "some of the books" sentence with the full name and no date.
    QCOMPARE(copy.ReservationSummary(),
             QStringLiteral("Certains des livres ont été réservés par MARTIN Anne"));
}

// differs is the DiffersReserved flag and count the reserved count; a name or date equal to the
// marker is left out of the sentence. With no difference, one book gives the singular sentence and
// several give the plural; with a difference, a count of 1 gives "one of the books" and more give
// "some of the books".
void TestBook::reservationSummary_data()
{
    QTest::addColumn<bool>("differs");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("expected");
    const QString m = TMultipleValues;
    QTest::newRow("one book") << false << 1 << QStringLiteral("MARTIN") << QStringLiteral("01/02/2017")
                              << QStringLiteral("Le livre a été réservé par MARTIN le 01/02/2017");
    QTest::newRow("all books") << false << 3 << m << m << QStringLiteral("Les livres ont été réservés");
    QTest::newRow("one of them") << true << 1 << QStringLiteral("MARTIN") << m
                                 << QStringLiteral("Un des livres a été réservé par MARTIN");
    QTest::newRow("some of them") << true << 2 << m << QStringLiteral("01/02/2017")
                                  << QStringLiteral("Certains des livres ont été réservés le 01/02/2017");
}

void TestBook::reservationSummary()
{
    QFETCH(bool, differs);
    QFETCH(int, count);
    QFETCH(QString, name);
    QFETCH(QString, date);
    TBook book;
    // The flag and the count are set directly, in the state that IntersectWith would leave them.
    book.DiffersFlags[TBook::DiffersReserved] = differs;
    book.ReservedCount = count;
    book.SetReservationLastName(name);
    book.SetReservationDate(date);
    QTEST(book.ReservationSummary(), "expected");
}

// The hint has a line "Auteur : " with the author text and a line "Titre : " with the title,
// joined by CR LF; each line is left out when its value is empty.
void TestBook::hint_data()
{
    QTest::addColumn<bool>("author");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expected");
    QTest::newRow("both") << true << QStringLiteral("Les Misérables")
                          << QStringLiteral("Auteur : HUGO Victor\r\nTitre : Les Misérables");
    QTest::newRow("author only") << true << QString() << QStringLiteral("Auteur : HUGO Victor");
    QTest::newRow("title only") << false << QStringLiteral("Les Misérables")
                                << QStringLiteral("Titre : Les Misérables");
    QTest::newRow("neither") << false << QString() << QString();
}

void TestBook::hint()
{
    QFETCH(bool, author);
    QFETCH(QString, title);
    TBook book;
    if (author)
        addAuthor(book, "HUGO", "Victor", "Auteur");
    book.SetTitle(title);
    QTEST(book.GetHint(), "expected");
}

// The columns are ModePret, CouleursLivres, Reservation, then whether the book is lent, whether
// its loan is open and overdue, and whether it is reserved, then the configured style expected. An
// open loan gives the loaned or overdue style. A closed loan or no loan on a reserved book gives
// the reserved style, but only with reservations on. Turning off loans or book colours leaves no
// alert at all.
void TestBook::alertStyleLoans_data()
{
    QTest::addColumn<bool>("modePret");
    QTest::addColumn<bool>("colours");
    QTest::addColumn<bool>("reservations");
    QTest::addColumn<bool>("lent");
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("overdue");
    QTest::addColumn<bool>("reserved");
    QTest::addColumn<QString>("expected");
    QTest::newRow("loaned") << true << true << false << true << true << false << false << QStringLiteral("loaned");
    QTest::newRow("overdue") << true << true << false << true << true << true << true << QStringLiteral("overdue");
    QTest::newRow("lent, loan closed, reserved")
        << true << true << true << true << false << false << true << QStringLiteral("reserved");
    QTest::newRow("reserved") << true << true << true << false << false << false << true
                              << QStringLiteral("reserved");
    QTest::newRow("reserved, reservations off") << true << true << false << false << false << false << true
                                                << QStringLiteral("none");
    QTest::newRow("book colours off") << true << false << true << true << true << true << true
                                      << QStringLiteral("none");
    QTest::newRow("loans off") << false << true << true << true << true << true << true << QStringLiteral("none");
    QTest::newRow("nothing") << true << true << true << false << false << false << false << QStringLiteral("none");
}

void TestBook::alertStyleLoans()
{
    QFETCH(bool, modePret);
    QFETCH(bool, colours);
    QFETCH(bool, reservations);
    QFETCH(bool, lent);
    QFETCH(bool, open);
    QFETCH(bool, overdue);
    QFETCH(bool, reserved);
    QFETCH(QString, expected);
    TConfiguration config;
    config.ModePret = modePret;
    config.CouleursLivres = colours;
    config.Reservation = reservations;
    // BookLoaned is given a bold font so that the loaned outcome can be told from the others.
    config.BookLoaned.FontBold = true;
    TFakeLoan loan;
    loan.open = open;
    loan.overdue = overdue;
    TBook book(&config);
    book.Lent = lent;
    book.CurrentLoan = lent ? &loan : nullptr;
    book.SetReserved(reserved);
    // A non-empty starting alert style shows that UpdateAlertStyle replaces it even when no alert
    // applies, leaving the colour None.
    book.AlertStyle = TDisplayStyle::flat(0x010203);
    book.UpdateAlertStyle(0);
    if (expected == u"none")
        QCOMPARE(book.AlertStyle.Color, TColors::None);
    else if (expected == u"loaned")
        QVERIFY(book.AlertStyle == config.BookLoaned);
    else if (expected == u"overdue")
        QVERIFY(book.AlertStyle == config.BookOverdue);
    else
        QVERIFY(book.AlertStyle == config.BookReserved);
}

void TestBook::alertStylePictures()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath(QStringLiteral("there.jpg")), "x"));
    // Built on the temporary folder, the configuration makes it the program folder, so a relative
    // picture path is looked up inside it.
    TConfiguration config(dir.path());
    TBook book(&config);
    // With no pictures, the alert colour is Window.
    book.UpdateAlertStyle(1);
    QCOMPARE(book.AlertStyle.Color, TColors::Window);
    book.Pictures.append(QStringLiteral("there.jpg")); // relative to the program folder
    book.Pictures.append(QString());
    // An empty entry beside an existing file is ignored: the style takes the colour for pictures
    // that exist, on both Color and ColorTo.
    book.UpdateAlertStyle(1);
    QCOMPARE(book.AlertStyle.Color, TColors::rgb(0xCC, 0xFF, 0xCC));
    QCOMPARE(book.AlertStyle.ColorTo, TColors::rgb(0xCC, 0xFF, 0xCC));
    book.Pictures.append(dir.filePath(QStringLiteral("missing.jpg")));
    // One path to a file that isn't there switches to the other colour, even though an existing
    // picture is still listed.
    book.UpdateAlertStyle(1);
    QCOMPARE(book.AlertStyle.Color, TColors::rgb(0xFF, 0x99, 0xCC));
}

// A year alone, a valid day/month/year date, the marker and an empty text are kept. An impossible
// day or a letter clears the date, or writes "--" when RemplacerChampsVides is on, and "--" then
// passes as it is.
void TestBook::checkAcquisitionDate_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("expected");
    QTest::newRow("year alone kept") << QStringLiteral("1998") << false << QStringLiteral("1998");
    QTest::newRow("full date kept") << QStringLiteral("12/05/1998") << false << QStringLiteral("12/05/1998");
    QTest::newRow("marker kept") << TMultipleValues << false << TMultipleValues;
    QTest::newRow("empty kept") << QString() << false << QString();
    QTest::newRow("31st of February cleared") << QStringLiteral("31/02/1998") << false << QString();
    QTest::newRow("letter cleared") << QStringLiteral("12/mai/98") << false << QString();
    QTest::newRow("letter replaced") << QStringLiteral("mai 98") << true << QStringLiteral("--");
    QTest::newRow("replacement text kept") << QStringLiteral("--") << true << QStringLiteral("--");
}

void TestBook::checkAcquisitionDate()
{
    QFETCH(QString, date);
    QFETCH(bool, replace);
    TConfiguration config;
    config.RemplacerChampsVides = replace;
    TBook book(&config);
    book.SetAcquisitionDate(date);
    book.CheckAcquisitionDate();
    QTEST(book.AcquisitionDate(), "expected");
}

void TestBook::expireReservation()
{
    TManualClock clock(QDateTime(QDate(2017, 10, 24), QTime(9, 0)));
    setAppClock(&clock);
    TConfiguration config;
    config.Reservation = true;
    // A reservation expires once today is past its date plus the delay: 14 October plus 10 days is
    // the 24th, so it holds all of the 24th and is gone at 00:01 on the 25th.
    config.ExpirationDelay = 10;
    auto reservedBook = [&config](const QString &date) {
        auto book = std::make_unique<TBook>(&config);
        book->SetReserved(true);
        book->SetReservationDate(date);
        book->SetReservationLastName(QStringLiteral("MARTIN"));
        book->SetReservationFirstName(QStringLiteral("Anne"));
        return book;
    };
    // formatDate writes the date in the application's own format, the one the reservation date is
    // parsed from.
    const QString tenDaysAgo = formatDate(QDate(2017, 10, 14));

    // Each case uses a fresh book, because an expired reservation is wiped from its book.
    auto today = reservedBook(tenDaysAgo);
    today->ExpireReservation();
    QVERIFY(today->Reserved());
    QCOMPARE(today->ReservationName(), QStringLiteral("MARTIN Anne"));

    clock.setNow(QDateTime(QDate(2017, 10, 25), QTime(0, 1)));
    auto tomorrow = reservedBook(tenDaysAgo);
    tomorrow->ExpireReservation();
    // Expiry clears the reserved flag and every reservation field.
    QVERIFY(!tomorrow->Reserved());
    QVERIFY(tomorrow->ReservationDate().isEmpty() && tomorrow->ReservationName().isEmpty()
            && tomorrow->ReservationLastName().isEmpty() && tomorrow->ReservationFirstName().isEmpty());

    // An unreadable date counts as day 0: long expired.
    auto unreadable = reservedBook(QStringLiteral("bientôt"));
    unreadable->ExpireReservation();
    QVERIFY(!unreadable->Reserved());

    // No delay, or reservations off: nothing expires.
    config.ExpirationDelay = 0;
    // A reservation from 2000 is long past any delay, so its staying reserved shows that a delay
    // of 0 turns expiry off.
    auto noDelay = reservedBook(QStringLiteral("01/01/2000"));
    noDelay->ExpireReservation();
    QVERIFY(noDelay->Reserved());
    config.ExpirationDelay = 10;
    config.Reservation = false;
    auto off = reservedBook(QStringLiteral("01/01/2000"));
    off->ExpireReservation();
    QVERIFY(off->Reserved());
    setAppClock(nullptr);
}

void TestBook::adoptPictures()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Downloaded pictures wait in the cache folder; AdoptPictures moves or copies those into the
    // picture folder.
    const QString cache = dir.filePath(QStringLiteral("TomaryCache"));
    const QString pictures = dir.filePath(QStringLiteral("images"));
    QVERIFY(QDir().mkpath(cache) && QDir().mkpath(pictures));
    TConfiguration config(dir.path());
    config.setCacheFolder(cache);
    config.RepertImages = QStringLiteral("images"); // relative to the program folder

    const QString first = cache + QStringLiteral("/dl1.jpg");
    const QString second = cache + QStringLiteral("/dl2.jpg");
    QVERIFY(writeFile(first, "first picture"));
    QVERIFY(writeFile(second, "second picture"));
    // Same name, other content, already in the picture folder.
    QVERIFY(writeFile(pictures + QStringLiteral("/Tome 1- Qui.jpg"), "another book"));

    TBook book(&config);
    addAuthor(book, "HUGO", "Victor", "Auteur");
    // The picture's file name comes from the title: ":" becomes "-" and "?" is dropped, giving
    // "Tome 1- Qui".
    book.SetTitle(QStringLiteral("Tome 1: Qui?"));
    // Only pictures in the cache folder are adopted; the third path lies elsewhere and stays as it
    // is.
    book.Pictures = QStringList{first, second, QStringLiteral("/elsewhere/kept.jpg")};
    // With false, the cached files are moved, and the later check confirms they no longer exist.
    book.AdoptPictures(false);

    // A name already taken gets " #2" before the extension. The first picture finds "Tome 1-
    // Qui.jpg" taken and becomes "#2"; the second then finds that name taken too and gets another
    // " #2".
    const QString expected1 = pictures + QStringLiteral("/Tome 1- Qui #2.jpg");
    const QString expected2 = pictures + QStringLiteral("/Tome 1- Qui #2 #2.jpg");
    QCOMPARE(book.Pictures.at(0), expected1);
    QCOMPARE(book.Pictures.at(1), expected2);
    QCOMPARE(book.Pictures.at(2), QStringLiteral("/elsewhere/kept.jpg"));
    QCOMPARE(book.Picture(), expected1);
    QCOMPARE(readFile(expected1), QByteArray("first picture"));
    QCOMPARE(readFile(expected2), QByteArray("second picture"));
    QVERIFY(!QFile::exists(first) && !QFile::exists(second));
    QCOMPARE(readFile(pictures + QStringLiteral("/Tome 1- Qui.jpg")), QByteArray("another book"));

    // The same picture downloaded again: the existing file is reused.
    QVERIFY(writeFile(first, "first picture"));
    TBook again(&config);
    again.SetTitle(QStringLiteral("Tome 1: Qui?"));
    again.Pictures.append(first);
    // With true, the cached source stays, and the file already adopted under the title's name is
    // reused.
    again.AdoptPictures(true);
    QCOMPARE(again.Picture(), expected1);
    QVERIFY2(QFile::exists(first), "keepSource leaves the cached file");
    // Still three files, the other book's picture and the two adopted ones, so no new copy was
    // made.
    QCOMPARE(QDir(pictures).entryList(QDir::Files).size(), 3);
}

void TestBook::adoptPicturesOptions()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString cache = dir.filePath(QStringLiteral("TomaryCache"));
    QVERIFY(QDir().mkpath(cache));
    TConfiguration config(dir.path());
    config.setCacheFolder(cache);
    // The picture folder is the temporary folder itself, given as an absolute path.
    config.RepertImages = dir.path();
    // IncludeAuthor puts the author's names before the title with a "-". DeleteSpaces joins the
    // words, each starting with a capital, and drops the apostrophe, comma and angle brackets:
    // "l'homme qui rit, tome <1>" becomes "LHommeQuiRitTome1".
    config.IncludeAuthor = true;
    config.DeleteSpaces = true;

    const QString source = cache + QStringLiteral("/x.png");
    QVERIFY(writeFile(source, "png"));
    TBook book(&config);
    addAuthor(book, "HUGO", "Victor", "Auteur");
    book.SetTitle(QStringLiteral("l'homme qui rit, tome <1>"));
    book.Pictures.append(source);
    book.AdoptPictures(false);
    QCOMPARE(book.Picture(), dir.filePath(QStringLiteral("HugoVictor-LHommeQuiRitTome1.png")));
    QCOMPARE(readFile(book.Picture()), QByteArray("png"));

    // ReplaceExistingFiles: a file of the same name is overwritten.
    config.DeleteSpaces = false;
    config.IncludeAuthor = false;
    config.ReplaceExistingFiles = true;
    // Titre.png already exists with old content. With ReplaceExistingFiles on, the adopted picture
    // takes that exact name rather than a numbered one and replaces the content.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("Titre.png")), "old"));
    QVERIFY(writeFile(source, "new"));
    TBook other(&config);
    other.SetTitle(QStringLiteral("Titre"));
    other.Pictures.append(source);
    other.AdoptPictures(false);
    QCOMPARE(other.Picture(), dir.filePath(QStringLiteral("Titre.png")));
    QCOMPARE(readFile(other.Picture()), QByteArray("new"));
}

void TestBook::typicalBookMemory()
{
    // A typical book: one author, title, publisher, year, code, acquisition
    // date, cost, flags, one picture. Printed for the record; the bound keeps
    // the packing honest without being a speed target.
    TConfiguration config;
    TBook book(&config);
    addAuthor(book, "HUGO", "Victor", "Auteur");
    book.SetTitle(QStringLiteral("Les Misérables, tome 1"));
    book.SetPublisher(QStringLiteral("Gallimard"));
    book.SetPublishedYear(QStringLiteral("1995"));
    book.SetCode(QStringLiteral("9782070409228"));
    book.SetAcquisitionDate(QStringLiteral("12/05/2001"));
    book.SetCost(QStringLiteral("8,90"));
    book.SetCurrency(QStringLiteral("€"));
    book.SetCategory(QStringLiteral("Roman"));
    for (int n = 1; n <= 4; ++n)
        book.SetFlag(n, false);
    book.SetReserved(false);
    book.Pictures.append(QStringLiteral("images/Les Miserables.jpg"));
    // squeeze drops spare capacity first, so allocatedBytes measures what the values need rather
    // than room to grow.
    book.squeeze();
    const qsizetype heap = book.allocatedBytes();
    qInfo("TBook object %d bytes, heap %lld bytes (%lld characters of values)", int(sizeof(TBook)),
          qint64(heap), qint64(book.Values.totalLength()));
    // A book like this one must use less than 1024 bytes of heap.
    QVERIFY(heap < 1024);
}

// The first difference between two working copies (values, authors,
// pictures, links, "differ" marks, reserved count), empty when they agree.
static QString workingCopyDifference(const TBook &a, const TBook &b)
{
    // Columns are compared first, and the message names the column index with both texts.
    for (int c = 0; c < BookColumnCount; ++c) {
        if (a.Values.text(c) != b.Values.text(c))
            return QStringLiteral("column %1: %2 / %3").arg(c).arg(a.Values.text(c), b.Values.text(c));
    }
    // Every part is computed up front, and the first unequal one in this order is reported by
    // name.
    const struct
    {
        const char *what;
        bool same;
    } parts[] = {
        {"author names", a.AuthorLastNames.toStringList() == b.AuthorLastNames.toStringList()},
        {"author roles", a.AuthorRoles.toStringList() == b.AuthorRoles.toStringList()},
        {"pictures", a.Pictures.toStringList() == b.Pictures.toStringList()},
        {"links", a.Links.toStringList() == b.Links.toStringList()},
        {"differ marks", a.DiffersFlags == b.DiffersFlags},
        {"reserved count", a.ReservedCount == b.ReservedCount},
    };
    for (const auto &part : parts) {
        if (!part.same)
            return QString::fromLatin1(part.what);
    }
    return {};
}

// The working copy of many books in one pass gives what intersecting them one
// by one gives, whatever the mix of equal and differing values.
void TestBook::intersectWithAllMatchesOneByOne()
{
    QTemporaryDir dir;
    TConfiguration config(dir.path());
    TSilentInteraction ui;
    TBookCollection books(config, ui);
    TSyntheticLibrary::generate(books, 40, 7);
    QList<TBook *> all;
    for (int i = 0; i < books.count(); ++i) {
        TBook *b = books.at(i);
        // Values shared by every book, by some, and a reservation or two.
        b->SetCategory(QStringLiteral("Roman"));
        // Keywords split at book 20, so a selection inside one half shares a value and a selection
        // across both sees a difference.
        b->SetKeywords(i < 20 ? QStringLiteral("a") : QStringLiteral("b"));
        // Flag 2 is set only on books 3, 10, 17, 24, 31 and 38, where i % 7 == 3.
        b->SetFlag(2, i % 7 == 3);
        // Books 5, 18 and 31 are reserved (i % 13 == 5); 5 and 18 share a date, and 31 has the
        // other.
        if (i % 13 == 5) {
            b->SetReserved(true);
            b->SetReservationLastName(QStringLiteral("Durand"));
            b->SetReservationDate(i < 20 ? QStringLiteral("01/02/2017") : QStringLiteral("03/04/2017"));
        }
        all << b;
    }
    // The selections are all forty books, the first two, the first alone with nothing left to
    // merge, and the nine books from index 5, which take in a reserved book and a set flag.
    for (const QList<TBook *> &selection : {all, all.mid(0, 2), all.mid(0, 1), all.mid(5, 9)}) {
        TBook oneByOne(&config, false);
        oneByOne.AssignFrom(*selection.first());
        // The reference result: IntersectWith applied to the rest of the selection one book at a
        // time.
        for (int i = 1; i < selection.size(); ++i)
            oneByOne.IntersectWith(*selection.at(i));
        TBook inOnePass(&config, false);
        inOnePass.AssignFrom(*selection.first());
        // IntersectWithAll takes the rest of the selection in one call; for a single book that
        // rest is empty, and the copy must stay as assigned.
        inOnePass.IntersectWithAll(selection.mid(1));
        const QString difference = workingCopyDifference(inOnePass, oneByOne);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
}

// A long selection is compared in parts, one thread each, then put
// together: the result is the one pass's, wherever the differing values, the
// reserved books and their order fall (parts of a few books here).
void TestBook::intersectInPartsMatchesOnePass()
{
    QTemporaryDir dir;
    TConfiguration config(dir.path());
    TSilentInteraction ui;
    TBookCollection books(config, ui);
    TSyntheticLibrary::generate(books, 41, 11);
    QList<TBook *> all;
    for (int i = 0; i < books.count(); ++i)
        all << books.at(i);
    TDisplayStyle bold;
    bold.FontBold = true;
    // Each of sixty seeds gives a reproducible random library, and a failure message names its
    // seed and part size.
    for (quint32 seed = 1; seed <= 60; ++seed) {
        QRandomGenerator random(seed);
        // Rare changes, so that a value is as often common to every book as
        // common to one part only.
        auto rarely = [&random] { return random.bounded(40) == 0; };
        // Values are drawn again for every seed: a rare other category, author or link; flags 1 to
        // 3 rarely set and flag 4 rarely cleared; a location split about evenly; about one book in
        // five reserved, with a name that may be empty and a date half the time.
        for (TBook *b : all) {
            b->SetCategory(rarely() ? QStringLiteral("Essai") : QStringLiteral("Roman"));
            b->SetLocation(random.bounded(2) ? QStringLiteral("Salon") : QStringLiteral("Bureau"));
            // Authors are cleared first, because AppendAuthor would add to the lists left by the
            // previous seed.
            b->ClearAuthors();
            b->AppendAuthor(rarely() ? QStringLiteral("Sand") : QStringLiteral("Hugo"), QStringLiteral("Victor"),
                            QString(), QString());
            b->Links.assign(rarely() ? QStringList{QStringLiteral("https://exemple.org")} : QStringList());
            for (int n = 1; n <= 4; ++n)
                b->SetFlag(n, n == 4 ? !rarely() : rarely());
            b->Style = rarely() ? bold : TDisplayStyle();
            const bool reserved = random.bounded(5) == 0;
            b->SetReserved(reserved);
            const QStringList names{QString(), QStringLiteral("Durand"), QStringLiteral("Martin")};
            b->SetReservationLastName(reserved ? names.at(int(random.bounded(3))) : QString());
            b->SetReservationDate(reserved && random.bounded(2) ? QStringLiteral("01/02/2017") : QString());
        }
        // Each part size is checked against a reference that passes the selection's full size as
        // the minimum, a part as large as the whole selection.
        for (qsizetype partMinimum : {2, 3, 7}) {
            TBook onePass(&config, false);
            onePass.AssignFrom(*all.first());
            onePass.IntersectWithAll(all.mid(1), all.size());
            TBook inParts(&config, false);
            inParts.AssignFrom(*all.first());
            inParts.IntersectWithAll(all.mid(1), partMinimum);
            const QString difference = workingCopyDifference(inParts, onePass);
            QVERIFY2(difference.isEmpty(),
                     qPrintable(QStringLiteral("seed %1, parts of %2: %3").arg(seed).arg(partMinimum).arg(difference)));
        }
    }
}

// QTEST_GUILESS_MAIN runs the slots under a core application with no GUI, and the moc include
// supplies the meta-object code for TestBook, which is declared in this file.
QTEST_GUILESS_MAIN(TestBook)
#include "tst_book.moc"

// The advanced search without its window: the comparisons with their odd
// corners (text order where a number does not read, 13-digit codes, the empty
// text first, accents kept), the criteria and their groups, the date check on
// OK, new search / complete / refine over the results, the refresh of copies
// after an edit, and the saved searches.
#include "core/TConfiguration.h"
#include "data/TAuthorCollection.h"
#include "data/TBook.h"
#include "data/TBookCollection.h"
#include "data/TBorrower.h"
#include "data/TLoan.h"
#include "data/TSyntheticLibrary.h"
#include "search/TBookMatcher.h"
#include "search/TSavedSearches.h"
#include "search/TSearchCollection.h"
#include "support/TScriptedInteraction.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using F = TSearchField;

class TestAdvancedSearch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void match_data();
    void match();
    void schemes();
    void book_data();
    void book();
    void groups_data();
    void groups();
    void authorLookup_data();
    void authorLookup();
    void dateCheck_data();
    void dateCheck();
    void newCompleteRefine();
    void refreshAndRemove();
    void copiesAreAssignedCopies();
    void savedSearches();
    void savedSearchFileIsLenient();
    void hiddenCriteriaFilterNothing_data();
    void hiddenCriteriaFilterNothing();
};

// ---- comparisons -------------------------------------------------------------

void TestAdvancedSearch::match_data()
{
    // kind picks the match function; criterion is what the form holds, value what the book holds,
    // and the comparison reads "value symbol criterion", so "empty value < anything" asks whether
    // "" < "a".
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("criterion");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<bool>("expected");
    auto row = [](const char *name, const char *kind, const char *crit, const char *value, const char *sym, bool e) {
        QTest::newRow(name) << QString::fromUtf8(kind) << QString::fromUtf8(crit) << QString::fromUtf8(value)
                            << QString::fromUtf8(sym) << e;
    };
    row("equal ignores case", "text", "le petit prince", "Le Petit Prince", "=", true);
    // Letter case is ignored, including accented capitals and the Œ ligature, but accents are
    // kept, so "ete" is not "été".
    row("accents are not folded", "text", "ete", "été", "=", false);
    row("accented capitals lowered", "text", "ÉTÉ", "été", "=", true);
    row("oe ligature capital", "text", "Œuvre", "œuvre", "=", true);
    row("empty equals empty", "text", "", "", "=", true);
    row("empty value < anything", "text", "a", "", "<", true);
    row("prefix first", "text", "abc", "ab", "<", true);
    // Text order follows the code page, not the alphabet; these two rows pin where œ and é fall.
    row("code page order: oe after z", "text", "z", "œ", ">", true);
    row("code page order: e-acute after oe", "text", "œ", "é", ">", true);
    row("contains", "text", "prin", "Le Petit Prince", "==", true);
    // A blank or empty value fails "not contains"; an empty criterion is found in no value, so
    // "==" fails and "!=" holds.
    row("not contains, blank value", "text", "zzz", "  \t", "!=", false);
    row("not contains, empty value", "text", "zzz", "", "!=", false);
    row("empty criterion occurs nowhere", "text", "", "abc", "==", false);
    row("empty criterion: not contains", "text", "", "abc", "!=", true);
    row("begins", "text", "le ", "Le Petit", "=[", true);
    row("ends", "text", "TIT", "Le Petit", "=]", true);
    row("ends, not at end", "text", "pe", "Le Petit", "=]", false);
    row("ends, twice", "text", "ab", "abab", "=]", true);
    row("unknown symbol", "text", "a", "a", "~", false);
    // A value that does not read as an integer falls back to text order, where "" comes before
    // "100".
    row("integer < empty: text order", "integer", "100", "", "<", true);
    // Numbers compare by value: 10 > 9 holds, 8 > 9 does not.
    row("integer > numbers", "integer", "9", "10", ">", true);
    row("integer > numbers, 8", "integer", "9", "8", ">", false);
    row("integer contains", "integer", "12", "123", "==", true);
    row("13-digit code begins", "integer", "978", "9782070612758", "=[", true);
    // A 13-digit code is compared as text: "9782070612758" starts with "978" and is longer, so it
    // sorts after it.
    row("13-digit code compared as text", "integer", "978", "9782070612758", ">", true);
    row("-1 reads as unreadable", "integer", "-1", "-1", "=", true);
    // With ',' as the separator, 12,50 >= 12,5 holds and 12,49 fails; "12.50" does not read as a
    // decimal, so it is not equal.
    row("decimal comma", "decimal", "12,5", "12,50", ">=", true);
    row("decimal comma less", "decimal", "12,5", "12,49", ">=", false);
    row("decimal point is not the separator", "decimal", "12,5", "12.50", "=", false);
    // Dates read as day/month/year: 15/01/2010 < 01/02/2010, although text order would put it
    // after.
    row("date order", "date", "01/02/2010", "15/01/2010", "<", true);
    // A bare year is no full date, so text rules apply: "15/01/2010" contains "2010", but as text
    // it sorts before "2010" because '1' < '2'.
    row("date against year: text", "date", "2010", "15/01/2010", "==", true);
    row("partial date, text order", "date", "2010", "15/01/2010", ">", false);
    // Rating words compare by rank, with unrated lowest; unlike plain text, case counts here.
    row("rating better than", "rating", "Bien", "Très bien", ">", true);
    row("rating Génial", "rating", "Bien", "Génial", ">", true);
    row("rating Moyen is less", "rating", "Bien", "Moyen", "<", true);
    row("rating unrated is less", "rating", "Bien", "", "<", true);
    row("rating words exact", "rating", "Bien", "bien", "=", false);
    // Out-of-20 ratings compare as text, so "9" > "12".
    row("rating out of 20 compared as text", "rating20", "12", "9", ">", true);
}

void TestAdvancedSearch::match()
{
    QFETCH(QString, kind);
    QFETCH(QString, criterion);
    QFETCH(QString, value);
    QFETCH(QString, symbol);
    QFETCH(bool, expected);
    // direct holds the answer of the plain match function; k and ratingType carry the same kind to
    // the prepared form.
    bool direct = false;
    TPreparedMatch::Kind k = TPreparedMatch::Kind::Text;
    int ratingType = 0;
    if (kind == u"text") {
        direct = MatchText(criterion, value, symbol);
    } else if (kind == u"integer") {
        direct = MatchInteger(criterion, value, symbol);
        k = TPreparedMatch::Kind::Integer;
    } else if (kind == u"decimal") {
        direct = MatchDecimal(criterion, value, symbol, u',');
        k = TPreparedMatch::Kind::Decimal;
    } else if (kind == u"date") {
        direct = MatchDate(criterion, value, symbol);
        k = TPreparedMatch::Kind::Date;
    } else {
        // "rating" selects rating type 0 and "rating20" type 1.
        ratingType = kind == u"rating" ? 0 : 1;
        direct = MatchRating(criterion, value, symbol, ratingType);
        k = TPreparedMatch::Kind::Rating;
    }
    QCOMPARE(direct, expected);
    // The prepared form used over many books says the same.
    const TPreparedMatch prepared(k, criterion, symbol, u',', ratingType);
    QCOMPARE(prepared(value), expected);
}

void TestAdvancedSearch::schemes()
{
    // The alpha scheme offers exactly these six symbols in this order.
    QCOMPARE(schemeSymbols(TItemsScheme::isAlpha), (QStringList{u"="_s, u"<>"_s, u"=="_s, u"!="_s, u"=["_s, u"=]"_s}));
    QCOMPARE(schemeSymbols(TItemsScheme::isNumeric).size(), 6);
    QCOMPARE(schemeSymbols(TItemsScheme::isAlphaNumeric).first(), u"<"_s);
    QCOMPARE(schemeSymbols(TItemsScheme::isAlphaNumeric).last(), u">"_s);
    QCOMPARE(schemeDescriptions(TItemsScheme::isAlphaMemo),
             (QStringList{u"contient"_s, u"ne contient pas"_s, u"commence par"_s, u"fini par"_s}));
    TSearchCriteria c;
    // Reset(0) sets each field's default symbol: Comments starts on "==", Title on "=", and the
    // Flag1 checkbox has none.
    c.Reset(0);
    QCOMPARE(c[F::Comments].symbol, u"=="_s);
    QCOMPARE(c[F::Title].symbol, u"="_s);
    QCOMPARE(c[F::Flag1].symbol, QString());
    // The scheme of Rating depends on the second argument: 0 gives numeric, 2 alphanumeric.
    QCOMPARE(TSearchCriteria::scheme(F::Rating, 0), TItemsScheme::isNumeric);
    QCOMPARE(TSearchCriteria::scheme(F::Rating, 2), TItemsScheme::isAlphaNumeric);
    // searchGroupHead gives the field whose box governs a field's group: City falls under
    // BorrowerPresent, Title under Count.
    QCOMPARE(searchGroupHead(F::City), F::BorrowerPresent);
    QCOMPARE(searchGroupHead(F::Title), F::Count);
}

// ---- the criteria on one book ----------------------------------------------

namespace {
// One criterion as the form sets it; an empty symbol keeps the default that TSearchCriteria starts
// with, and checked serves checkbox fields.
struct Tick
{
    F field;
    QString symbol;
    QString value;
    bool checked = false;
};

// The built-in settings with reservations on: every page of the form shows.
const TConfiguration &withReservations()
{
    // The static is shared by every call, and Reservation is set on each call, so the reservation
    // criteria are always active here.
    static TConfiguration config;
    config.Reservation = true;
    return config;
}

// Whether the book matches the criteria ticked, as the search form sets them.
bool matches(const QList<Tick> &ticks, const TBook &book, const TConfiguration &config = withReservations())
{
    // Criteria start unticked; each Tick ticks its field and sets value and checked, overwriting
    // the symbol only when one is given.
    TSearchCriteria criteria;
    for (const Tick &t : ticks) {
        criteria[t.field].ticked = true;
        if (!t.symbol.isEmpty())
            criteria[t.field].symbol = t.symbol;
        criteria[t.field].value = t.value;
        criteria[t.field].checked = t.checked;
    }
    // No author collection is passed, and ',' is the decimal separator that reads prices such as
    // 12,50.
    return TBookMatcher(criteria, config, nullptr, u',').Matches(book);
}
} // namespace
// Registering QList<Tick> lets it serve as a QTest data column.
Q_DECLARE_METATYPE(QList<Tick>)

void TestAdvancedSearch::book_data()
{
    QTest::addColumn<QList<Tick>>("ticks");
    QTest::addColumn<bool>("expected");
    // With nothing ticked, no book is selected.
    QTest::newRow("nothing ticked") << QList<Tick>{} << false;
    QTest::newRow("title equal, case ignored") << QList<Tick>{{F::Title, u"="_s, u"le petit prince"_s}} << true;
    // An empty title with "=" matches only books whose title is empty.
    QTest::newRow("empty title matches only empty")
        << QList<Tick>{{F::Title, u"="_s, QString()}} << false;
    QTest::newRow("two true") << QList<Tick>{{F::Title, u"=="_s, u"prince"_s}, {F::PagesNb, u">="_s, u"96"_s}}
                              << true;
    QTest::newRow("one false rejects")
        << QList<Tick>{{F::Title, u"=="_s, u"prince"_s}, {F::PagesNb, u">"_s, u"96"_s}} << false;
    // The book's comments are blank, which fails "not contains" as in the match rows.
    QTest::newRow("comment not containing, comment blank")
        << QList<Tick>{{F::Comments, u"!="_s, u"zzz"_s}} << false;
    // Dupont is the book's second author, a translator, so the Author criterion looks through all
    // authors.
    QTest::newRow("all authors") << QList<Tick>{{F::Author, u"=="_s, u"dupont"_s}} << true;
    QTest::newRow("flag set") << QList<Tick>{{F::Flag2, {}, {}, true}} << true;
    QTest::newRow("flag clear sought") << QList<Tick>{{F::Flag2, {}, {}, false}} << false;
    // The book has no pictures, so seeking "no picture" matches.
    QTest::newRow("no picture") << QList<Tick>{{F::Picture, {}, {}, false}} << true;
    // The links text ends with "b.html\r\n", so the two links are joined by CRLF with one after
    // the last.
    QTest::newRow("links with line ends") << QList<Tick>{{F::Links, u"=]"_s, u"b.html\r\n"_s}} << true;
    QTest::newRow("price with comma") << QList<Tick>{{F::Cost, u">="_s, u"12,5"_s}} << true;
    // Volume compares as text, where "10" < "9"; Number compares as a number, where 10 > 9.
    QTest::newRow("volume 10 not greater than 9 (text)")
        << QList<Tick>{{F::Volume, u">"_s, u"9"_s}} << false;
    QTest::newRow("number 10 greater than 9") << QList<Tick>{{F::Number, u">"_s, u"9"_s}} << true;
    QTest::newRow("code begins 978") << QList<Tick>{{F::Code, u"=["_s, u"978"_s}} << true;
    QTest::newRow("rating better than Bien") << QList<Tick>{{F::Rating, u">"_s, u"Bien"_s}} << true;
    // ReservationName is tested only while the Reserved box is ticked; in the second row the book
    // is not reserved and the match is false.
    QTest::newRow("reservation sub-criterion ignored while box clear")
        << QList<Tick>{{F::Title, u"=="_s, u"prince"_s}, {F::ReservationName, u"="_s, u"nobody"_s}} << true;
    QTest::newRow("reservation sub-criterion tested while box ticked")
        << QList<Tick>{{F::Reserved, {}, {}, true}, {F::ReservationName, u"="_s, u"nobody"_s}} << false;
}

void TestAdvancedSearch::book()
{
    QFETCH(QList<Tick>, ticks);
    QFETCH(bool, expected);
    // The fixture values feed the rows: 96 pages, blank comments, Flag2 set, two links, cost
    // 12,50, volume and number 10, a 13-digit code, rating Très bien.
    TBook book;
    book.SetTitle(u"Le Petit Prince"_s);
    book.AppendAuthor(u"Saint-Exupéry"_s, u"Antoine"_s, {}, u"Auteur"_s);
    book.AppendAuthor(u"Dupont"_s, u"Jean"_s, {}, u"Traducteur"_s);
    book.SetPagesNb(u"96"_s);
    book.SetComments(u"   "_s);
    book.SetFlag2(true);
    book.Links.append(u"a.html"_s);
    book.Links.append(u"b.html"_s);
    book.SetCost(u"12,50"_s);
    book.SetVolume(u"10"_s);
    book.SetNumber(u"10"_s);
    book.SetCode(u"9782070612758"_s);
    book.SetRating(u"Très bien"_s);
    QCOMPARE(matches(ticks, book), expected);
}

// ---- loan and borrower groups ------------------------------------------------

void TestAdvancedSearch::groups_data()
{
    QTest::addColumn<QList<Tick>>("ticks");
    QTest::addColumn<bool>("lent");
    QTest::addColumn<bool>("withBorrower");
    QTest::addColumn<bool>("expected");
    // "martin" is sought within the current loan's borrower names, which start with Martin.
    const QList<Tick> byBorrower{{F::LoanBorrower, u"=="_s, u"martin"_s}};
    QTest::newRow("borrower name of current loan") << byBorrower << true << true << true;
    // The loan sub-criterion is skipped for a book that is not lent, and the book is not selected.
    QTest::newRow("not lent: loan sub-criterion not tested") << byBorrower << false << false << false;
    const QList<Tick> lentHead{{F::LoanPresent, {}, {}, true}};
    QTest::newRow("lent sought, lent") << lentHead << true << false << true;
    QTest::newRow("lent sought, not lent") << lentHead << false << false << false;
    const QList<Tick> notLent{{F::LoanPresent, {}, {}, false}};
    QTest::newRow("not lent sought") << notLent << false << false << true;
    // The City criterion "lyon" against the borrower's Paris rejects only when a lent book has a
    // borrower record; otherwise it is skipped and the title decides.
    const QList<Tick> city{{F::Title, u"=="_s, u"prince"_s}, {F::City, u"="_s, u"lyon"_s}};
    QTest::newRow("borrower criteria skipped on a book not lent") << city << false << false << true;
    QTest::newRow("borrower city tested when lent") << city << true << true << false;
    QTest::newRow("borrower city skipped without borrower record") << city << true << false << true;
    // BorrowerPresent unchecked seeks loans that have no borrower record.
    const QList<Tick> noBorrower{{F::BorrowerPresent, {}, {}, false}};
    QTest::newRow("no borrower record sought, has none") << noBorrower << true << false << true;
    QTest::newRow("no borrower record sought, has one") << noBorrower << true << true << false;
    // The due date 01/02/2000 is long past, so a lent book is overdue.
    QTest::newRow("overdue") << QList<Tick>{{F::Overdue, {}, {}, true}} << true << false << true;
}

void TestAdvancedSearch::groups()
{
    QFETCH(QList<Tick>, ticks);
    QFETCH(bool, lent);
    QFETCH(bool, withBorrower);
    QFETCH(bool, expected);
    TBook book;
    book.SetTitle(u"Le Petit Prince"_s);
    TLoan loan;
    loan.SetBorrowerNames(u"Martin"_s, u"Paul"_s);
    loan.SetLoanDate(u"01/01/2000"_s);
    loan.SetDueDate(u"01/02/2000"_s);
    TBorrower borrower;
    borrower.SetText(BorrowerColumn::City, u"Paris"_s);
    // The borrower record is linked only with withBorrower; CurrentLoan and Lent are set together
    // only when lent.
    if (withBorrower)
        loan.SetBorrower(&borrower);
    if (lent) {
        book.CurrentLoan = &loan;
        book.Lent = true;
    }
    QCOMPARE(matches(ticks, book), expected);
}

// ---- author group -----------------------------------------------------------

void TestAdvancedSearch::authorLookup_data()
{
    QTest::addColumn<bool>("twoAuthors");
    QTest::addColumn<bool>("presentSought");
    QTest::addColumn<QString>("nationality"); // empty: not ticked
    QTest::addColumn<bool>("expected");
    QTest::newRow("author in base") << false << true << QString() << true;
    QTest::newRow("author in base, nationality") << false << true << u"française"_s << true;
    QTest::newRow("author in base, other nationality") << false << true << u"belge"_s << false;
    // With two authors the book counts as having no author found, though both names are in the
    // collection; the nationality criterion is then skipped.
    QTest::newRow("two authors: not in base") << true << false << QString() << true;
    QTest::newRow("two authors, in base sought") << true << true << QString() << false;
    // Without an author found, the sub-criterion is not tested.
    QTest::newRow("two authors, not in base, nationality") << true << false << u"belge"_s << true;
}

void TestAdvancedSearch::authorLookup()
{
    QFETCH(bool, twoAuthors);
    QFETCH(bool, presentSought);
    QFETCH(QString, nationality);
    QFETCH(bool, expected);
    QTemporaryDir dir;
    // The configuration lives in a temporary folder; ui records messages instead of showing them.
    TConfiguration config(dir.path());
    TScriptedInteraction ui;
    TAuthorCollection authors(config, ui);
    TAuthor *hugo = authors.addNew(u"Hugo"_s, u"Victor"_s, {});
    // The stored nationality is "Française"; the row with "française" matches, so that comparison
    // ignores case.
    hugo->SetText(AuthorColumn::Nationality, u"Française"_s);
    authors.addNew(u"Verne"_s, u"Jules"_s, {});
    TBook book(&config);
    // "HUGO victor" differs in case from the stored Hugo Victor and is still found.
    book.AppendAuthor(u"HUGO"_s, u"victor"_s, {}, u"Auteur"_s);
    if (twoAuthors)
        book.AppendAuthor(u"Verne"_s, u"Jules"_s, {}, u"Auteur"_s);
    TSearchCriteria criteria;
    criteria[F::AuthorPresent].ticked = true;
    criteria[F::AuthorPresent].checked = presentSought;
    if (!nationality.isEmpty()) {
        criteria[F::Nationality].ticked = true;
        criteria[F::Nationality].value = nationality;
    }
    // Here the author collection is passed, so the author group can look authors up.
    const TBookMatcher matcher(criteria, config, &authors, u',');
    QCOMPARE(matcher.Matches(book), expected);
}

// ---- dates checked on OK ----------------------------------------------------

void TestAdvancedSearch::dateCheck_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message"); // empty: kept
    // A purchase date accepts a bare year; loan and due dates need a full date; a return date
    // accepts "--"; 31/02/2010 is no valid day.
    QTest::newRow("purchase, bare year kept") << int(F::AcquisitionDate) << u"2010"_s << QString();
    QTest::newRow("purchase, letters") << int(F::AcquisitionDate) << u"hier"_s << u"La date d'achat ayant"_s;
    QTest::newRow("reservation, bad day")
        << int(F::ReservationDate) << u"31/02/2010"_s << u"La date de réservation ayant"_s;
    QTest::newRow("loan date strict") << int(F::LoanDate) << u"2010"_s << u"La date de prêt ayant"_s;
    QTest::newRow("due date strict") << int(F::DueDate) << u"05/2010"_s << u"La date de retour prévue"_s;
    QTest::newRow("return date: replacement text") << int(F::ReturnedDate) << u"--"_s << QString();
    QTest::newRow("return date: bad") << int(F::ReturnedDate) << u"x"_s << u"La date de retour effective"_s;
}

void TestAdvancedSearch::dateCheck()
{
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QString, message);
    QTemporaryDir dir;
    TConfiguration config(dir.path());
    TScriptedInteraction ui;
    TSearchCriteria criteria;
    criteria[F(field)].ticked = true;
    criteria[F(field)].value = value;
    // Title is ticked as a witness: CheckDates must leave criteria other than the bad date alone.
    criteria[F::Title].ticked = true;
    criteria.CheckDates(config, ui);
    QVERIFY(criteria[F::Title].ticked);
    if (message.isEmpty()) {
        QVERIFY(ui.messages.isEmpty());
        QVERIFY(criteria[F(field)].ticked);
        QCOMPARE(criteria[F(field)].value, value);
    } else {
        // A bad date gives exactly one message naming the field and quoting the value in
        // parentheses; the criterion is unticked and its value cleared.
        QCOMPARE(ui.messages.size(), 1);
        QVERIFY2(ui.messages[0].contains(message), qPrintable(ui.messages[0]));
        QVERIFY(ui.messages[0].contains(u'(' + value + u')'));
        QVERIFY(!criteria[F(field)].ticked);
        QCOMPARE(criteria[F(field)].value, QString());
    }
}

// ---- the results ------------------------------------------------------------

namespace {
// Member order matters: dir is built before config, and config and ui before books, since each
// initializer uses the earlier members.
struct Library
{
    QTemporaryDir dir;
    TConfiguration config{dir.path()};
    TScriptedInteraction ui;
    TBookCollection books{config, ui};
    TSearchCollection results;

    TBook *add(const QString &title, const QString &date = {})
    {
        TBook *b = books.addNew();
        b->SetTitle(title);
        b->SetAcquisitionDate(date);
        return b;
    }
    // The search context: the catalogue to search, no author collection, the configuration, the
    // interaction, and ',' as decimal separator.
    TSearchCollection::Context context() { return {&books, nullptr, &config, &ui, u','}; }
    QStringList titles() const
    {
        QStringList out;
        for (int i = 0; i < results.count(); ++i)
            out << results.at(i)->Title();
        return out;
    }
};
// Criteria with only Title ticked, using "contains".
TSearchCriteria titleContains(const QString &text)
{
    TSearchCriteria c;
    c[F::Title].ticked = true;
    c[F::Title].symbol = u"=="_s;
    c[F::Title].value = text;
    return c;
}
} // namespace

void TestAdvancedSearch::newCompleteRefine()
{
    Library lib;
    TBook *prince = lib.add(u"Le Petit Prince"_s, u"01/01/2010"_s);
    lib.add(u"Les Misérables"_s, u"15/06/2012"_s);
    lib.add(u"Le Prince"_s, u"01/01/2015"_s);

    // A new search returns the number of books added, here 2; the results are copies whose
    // Original points to the catalogue book.
    QCOMPARE(lib.results.Search(titleContains(u"prince"_s), false, lib.context()), 2);
    QCOMPARE(lib.titles(), (QStringList{u"Le Petit Prince"_s, u"Le Prince"_s}));
    QCOMPARE(lib.results.at(0)->Original, prince);
    QVERIFY(lib.results.at(0) != prince);

    // Complete: a book already there is not listed twice; a new one is added.
    QCOMPARE(lib.results.Search(titleContains(u"petit"_s), false, lib.context()), 0);
    QCOMPARE(lib.titles(), (QStringList{u"Le Petit Prince"_s, u"Le Prince"_s}));
    QVERIFY(lib.ui.messages.isEmpty());
    QCOMPARE(lib.results.Search(titleContains(u"mis"_s), false, lib.context()), 1);
    QCOMPARE(lib.titles(), (QStringList{u"Le Petit Prince"_s, u"Le Prince"_s, u"Les Misérables"_s}));

    // Refine works on the results.
    TSearchCriteria before2012 = titleContains(u"le"_s);
    before2012[F::AcquisitionDate].ticked = true;
    before2012[F::AcquisitionDate].symbol = u"<"_s;
    before2012[F::AcquisitionDate].value = u"01/01/2012"_s;
    // Refining keeps results that match the new criteria: "le" is in all three titles, and only
    // the 01/01/2010 purchase is before 01/01/2012 as a date, so 1 remains.
    QCOMPARE(lib.results.Search(before2012, true, lib.context()), 1);
    QCOMPARE(lib.titles(), QStringList{u"Le Petit Prince"_s});
    QVERIFY(lib.ui.messages.isEmpty());

    // Refining to nothing empties the results and says so.
    QCOMPARE(lib.results.Search(titleContains(u"zzz"_s), true, lib.context()), 0);
    QVERIFY(lib.results.isEmpty());
    QCOMPARE(lib.ui.messages, QStringList{u"I:"_s + TSearchCollection::NothingFoundMessage()});

    // Nothing ticked selects nothing.
    lib.ui.messages.clear();
    // The results are empty at this point, so a search with nothing ticked finds 0 and posts one
    // message.
    QCOMPARE(lib.results.Search(TSearchCriteria(), false, lib.context()), 0);
    QCOMPARE(lib.ui.messages.size(), 1);

    // Completing with nothing new says nothing while results remain.
    lib.ui.messages.clear();
    lib.results.Search(titleContains(u"misérables"_s), false, lib.context());
    lib.results.Search(titleContains(u"zzz"_s), false, lib.context());
    QCOMPARE(lib.results.count(), 1);
    QVERIFY(lib.ui.messages.isEmpty());
    // The progress range of the last search is 3, the number of books in the catalogue.
    QCOMPARE(lib.ui.progressMaximum, 3);
}

void TestAdvancedSearch::refreshAndRemove()
{
    Library lib;
    TBook *prince = lib.add(u"Le Petit Prince"_s);
    TBook *other = lib.add(u"Le Prince"_s);
    lib.results.Search(titleContains(u"prince"_s), false, lib.context());
    // The original is edited after the search; Refresh copies its new data into the listed copy
    // and returns the copies it updated.
    prince->SetTitle(u"Le Petit Prince (édition 2)"_s);
    QCOMPARE(lib.results.Refresh({prince}), QList<TBook *>{lib.results.at(0)});
    QCOMPARE(lib.titles(), (QStringList{u"Le Petit Prince (édition 2)"_s, u"Le Prince"_s}));
    // originalsOf maps result rows back to the catalogue books, in row order.
    QCOMPARE(lib.results.originalsOf(lib.results.rows()), (QList<TBook *>{prince, other}));
    // RemoveOriginals drops the copies of the given catalogue books.
    lib.results.RemoveOriginals({prince});
    QCOMPARE(lib.titles(), QStringList{u"Le Prince"_s});
    // A book deleted from the catalogue takes its copies with it.
    lib.results.Search(titleContains(u"petit"_s), false, lib.context());
    QCOMPARE(lib.results.count(), 2);
    lib.books.remove({other});
    // KeepOnly drops copies whose original is no longer in the catalogue.
    lib.results.KeepOnly(lib.books);
    QCOMPARE(lib.titles(), QStringList{u"Le Petit Prince (édition 2)"_s});
}

void TestAdvancedSearch::copiesAreAssignedCopies()
{
    Library lib;
    // Over 200 generated books, CopyFrom must give what AssignFrom plus SetId gives, and must
    // replace the title set beforehand.
    TSyntheticLibrary::generate(lib.books, 200, 2017);
    for (int i = 0; i < lib.books.count(); ++i) {
        const TBook &source = *lib.books.at(i);
        TBook assigned(&lib.config, false);
        assigned.AssignFrom(source);
        assigned.SetId(source.Id());
        TBook copied(&lib.config, false);
        copied.SetTitle(u"overwritten"_s);
        copied.CopyFrom(source);
        QCOMPARE(copied.Id(), source.Id());
        // Every book column is compared, then pictures, links, authors and reservation state.
        for (int c = 0; c < BookColumnCount; ++c)
            QCOMPARE(copied.Text(BookColumn(c)), assigned.Text(BookColumn(c)));
        QCOMPARE(copied.Pictures.count(), assigned.Pictures.count());
        QCOMPARE(copied.Links.count(), assigned.Links.count());
        QCOMPARE(copied.AllAuthorsText(), assigned.AllAuthorsText());
        QCOMPARE(copied.Reserved(), assigned.Reserved());
        QCOMPARE(copied.ReservedCount, assigned.ReservedCount);
    }
}

// ---- saved searches ---------------------------------------------------------

void TestAdvancedSearch::savedSearches()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Recherches.ini"_s);
    TSearchCriteria c = titleContains(u"prince"_s);
    c[F::Cost].ticked = true;
    c[F::Cost].symbol = u">="_s;
    c[F::Cost].value = u"12,5"_s;
    c[F::LoanPresent].ticked = true;
    c[F::LoanPresent].checked = true;
    {
        // The block saves the file and drops the object, so the checks below read it back fresh.
        TSavedSearches saved(path);
        QVERIFY(saved.Load());
        // Names are stored as section headers, as the [Mix] file in the next test shows, so a
        // bracketed name is refused; so are criteria with nothing ticked.
        QVERIFY(!saved.Put(u"[bad]"_s, c));
        QVERIFY(!saved.Put(u"Rien"_s, TSearchCriteria()));
        // The name is trimmed and stored as "Princes prêtés".
        QVERIFY(saved.Put(u"  Princes prêtés "_s, c));
        QVERIFY(saved.Put(u"Autre"_s, titleContains(u"x"_s)));
        // A name equal but for case replaces the entry and takes the new spelling, so Names lists
        // "autre".
        QVERIFY(saved.Put(u"autre"_s, titleContains(u"y"_s))); // replaces, ignoring case
        QVERIFY(saved.Save());
    }
    TSavedSearches again(path);
    QVERIFY(again.Load());
    QCOMPARE(again.Names(), (QStringList{u"Princes prêtés"_s, u"autre"_s}));
    // Lookup ignores case, including accented capitals; the criteria come back equal, with price
    // and checked box intact.
    const auto back = again.Criteria(u"princes PRÊTÉS"_s, 0);
    QVERIFY(back.has_value());
    QCOMPARE(*back, c);
    QCOMPARE(again.Criteria(u"autre"_s, 0)->operator[](F::Title).value, u"y"_s);
    // Removal ignores case as well.
    again.Remove(u"AUTRE"_s);
    QVERIFY(again.Save());
    TSavedSearches third(path);
    QVERIFY(third.Load());
    QCOMPARE(third.Names(), QStringList{u"Princes prêtés"_s});
}

void TestAdvancedSearch::savedSearchFileIsLenient()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Recherches.ini"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Each line reads Field=symbol value, so "Title=== prince" is the symbol "==" and the value
    // "prince". An unknown field is skipped, and a flag reads as set from "oui".
    file.write("[Mix]\r\nTitle=== prince\r\nNoSuchField=== x\r\nPagesNb=== 12\r\nFlag1=peut-etre\r\nFlag2=oui\r\n");
    file.close();
    TSavedSearches saved(path);
    QVERIFY(saved.Load());
    const auto c = saved.Criteria(u"Mix"_s, 0);
    QVERIFY(c.has_value());
    QVERIFY((*c)[F::Title].ticked);
    QCOMPARE((*c)[F::Title].value, u"prince"_s);
    QVERIFY(!(*c)[F::PagesNb].ticked); // "contains" is not offered for pages
    // "peut-etre" reads as neither yes nor no, so Flag1 stays unticked.
    QVERIFY(!(*c)[F::Flag1].ticked);
    QVERIFY((*c)[F::Flag2].ticked && (*c)[F::Flag2].checked);
}

void TestAdvancedSearch::hiddenCriteriaFilterNothing_data()
{
    QTest::addColumn<QList<Tick>>("ticks");
    QTest::addColumn<bool>("modePret");
    QTest::addColumn<bool>("reservation");
    QTest::addColumn<QString>("flagLabel");
    QTest::addColumn<bool>("expected");
    // The title alone matches the fixture book, so each row shows whether the extra criterion is
    // applied.
    const QList<Tick> reserved{{F::Title, u"=="_s, u"prince"_s}, {F::Reserved, {}, {}, true}};
    const QList<Tick> reservedBy{{F::Title, u"=="_s, u"prince"_s},
                                 {F::Reserved, {}, {}, false},
                                 {F::ReservationName, u"="_s, u"nobody"_s}};
    // With reservations on, Reserved is sought and the book is not reserved, so it is rejected;
    // with reservations or loans off, the title alone decides.
    QTest::newRow("reserved sought, reservations on") << reserved << true << true << u"Lu"_s << false;
    QTest::newRow("reserved sought, reservations off") << reserved << true << false << u"Lu"_s << true;
    QTest::newRow("reserved sought, loans off") << reserved << false << true << u"Lu"_s << true;
    // ReservationName under a clear Reserved box is not tested, so the title decides.
    QTest::newRow("reservation name, reservations on") << reservedBy << true << true << u"Lu"_s << true;
    const QList<Tick> flag{{F::Title, u"=="_s, u"prince"_s}, {F::Flag1, {}, {}, true}};
    QTest::newRow("flag sought, labelled") << flag << true << true << u"Lu"_s << false;
    QTest::newRow("flag sought, no label") << flag << true << true << QString() << true;
    // With the only ticked criterion hidden, the book is not selected.
    QTest::newRow("only a flag without label") << QList<Tick>{{F::Flag1, {}, {}, false}} << true << true << QString()
                                               << false;
}

// Criteria the form does not show (the reservation page while reservations
// or loans are off, a flag without a label) neither select nor reject books,
// even when a saved search ticked them.
void TestAdvancedSearch::hiddenCriteriaFilterNothing()
{
    QFETCH(QList<Tick>, ticks);
    QFETCH(bool, modePret);
    QFETCH(bool, reservation);
    QFETCH(QString, flagLabel);
    QFETCH(bool, expected);
    TConfiguration config;
    config.ModePret = modePret;
    config.Reservation = reservation;
    // Label slot 0 belongs to Flag1, as the flag rows show; an empty label hides that flag.
    config.Database.FlagLabels[0] = flagLabel;
    TBook book;
    book.SetTitle(u"Le Petit Prince"_s);
    // The fixture book is neither reserved nor flagged, so any reservation or flag criterion that
    // is applied rejects it.
    QVERIFY(!book.Reserved() && !book.Flag(1));
    QCOMPARE(matches(ticks, book, config), expected);
}

QTEST_GUILESS_MAIN(TestAdvancedSearch)
#include "tst_advancedsearch.moc"

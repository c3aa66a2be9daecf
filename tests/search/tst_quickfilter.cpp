// The quick filter of the main lists: folding and words, the text test of
// each list with its settings, "+i"/"-i", the flag boxes, the loan buttons,
// the red box, and the folded texts kept in step with the records.
#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "data/TAuthor.h"
#include "data/TBook.h"
#include "data/TBorrower.h"
#include "data/TLoan.h"
#include "search/TFilterText.h"
#include "search/TQuickFilter.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using TRows = QList<TGridRow *>;

// Qt Test fixture for the quick filter. Each test function builds its own rows in the five member
// lists, runs a TQuickFilter over them, and checks which rows end up with Visible set and what the
// returned Outcome reports. init and cleanup run around every test function and every data row, so
// each run starts with a fresh configuration and empty lists.
class TestQuickFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Installs the manual clock once for the whole run, so every loan test sees the same "today"
    // when it tells current loans from overdue ones; cleanupTestCase removes it again.
    void initTestCase();
    void cleanupTestCase();
    // init and cleanup run around each data row, so settings changed by one row (AllFilter,
    // FilterLogicalOperator, flag labels) never reach the next.
    void init();
    void cleanup();

    // Each _data slot adds one Qt Test row per case, and the slot of the same name is then run
    // once per row, reading the row back with QFETCH.
    void matchWords_data();
    void matchWords();
    void words_data();
    void words();
    void contains_data();
    void contains();

    void books_data();
    void books();
    void pictureFilters_data();
    void pictureFilters();
    void flags_data();
    void flags();
    void loanButtons_data();
    void loanButtons();
    void otherLists_data();
    void otherLists();
    // The remaining slots check the Outcome fields, the red box and the folded texts across
    // several passes of one filter, so they build their rows inline instead of from _data tables.
    void modesAndLoansOnly();
    void nothingLeftTurnsTheBoxRed();
    void changedRecordsAreSearchedAgain();
    void rowsChangedBetweenPassesAreSeen_data();
    void rowsChangedBetweenPassesAreSeen();
    void wholeRecordSwitchedOnLater();
    void typingWordByWordAgreesWithAFreshFilter();

private:
    // Creates a book owned by m_owned, appends it to the books list and returns it so the caller
    // can set more fields; rows start visible.
    TBook *addBook(const QString &author, const QString &title, const QString &comments = QString());
    // Creates a loan in the loans list. All loans share the same loan date, so only the due and
    // returned dates tell them apart; an empty returned date marks a loan not yet returned.
    TLoan *addLoan(const QString &title, const QString &borrower, const QString &due, const QString &returned);
    // Titles of the visible books, in list order.
    QStringList visibleTitles() const;
    // Bundles pointers to the five member lists. The filter writes Visible on the rows through
    // them, so the lists must stay alive for the whole pass.
    TQuickFilter::Lists lists()
    {
        TQuickFilter::Lists l;
        l.books = &m_books;
        l.authors = &m_authors;
        l.loans = &m_loans;
        l.borrowers = &m_borrowers;
        l.borrowerLoans = &m_borrowerLoans;
        return l;
    }

    // Fixed "now" of 15/06/2020 10:00: a due date of 14/06/2020 is then past and one of 30/06/2020
    // is still ahead.
    TManualClock m_clock{QDateTime(QDate(2020, 6, 15), QTime(10, 0))};
    // Temporary directory that every test's TConfiguration is built on; it lives as long as the
    // test object.
    QTemporaryDir m_dir;
    std::unique_ptr<TConfiguration> m_config;
    // Owns every row made by the tests. The TRows lists only hold raw pointers into it, so rows
    // must be destroyed here and nowhere else.
    std::vector<std::unique_ptr<TGridRow>> m_owned;
    // Stand for the five grids: books, authors, loans, borrowers, and the loans of the current
    // borrower.
    TRows m_books, m_authors, m_loans, m_borrowers, m_borrowerLoans;
};

void TestQuickFilter::initTestCase()
{
    setAppClock(&m_clock);
}

void TestQuickFilter::cleanupTestCase()
{
    setAppClock(nullptr);
}

void TestQuickFilter::init()
{
    // A new configuration per test function drops whatever the previous one switched on or off.
    m_config = std::make_unique<TConfiguration>(m_dir.path());
}

void TestQuickFilter::cleanup()
{
    // The lists are cleared before m_owned frees the rows, so at no point does a list hold a
    // pointer to a freed row.
    m_books.clear();
    m_authors.clear();
    m_loans.clear();
    m_borrowers.clear();
    m_borrowerLoans.clear();
    m_owned.clear();
}

TBook *TestQuickFilter::addBook(const QString &author, const QString &title, const QString &comments)
{
    auto *book = new TBook(m_config.get(), false);
    // Ownership is taken at once, so the row is freed even if a later check fails and the test
    // returns early.
    m_owned.emplace_back(book);
    // For "Victor Hugo" the split gives {"Victor", "Hugo"}, so "Hugo" is passed first and "Victor"
    // second. QStringList::value returns an empty QString past the end, so a one-word author needs
    // no special case.
    const QStringList names = author.split(u' ');
    book->AppendAuthor(names.value(1), names.value(0), QString(), QStringLiteral("Auteur"));
    book->SetTitle(title);
    book->SetComments(comments);
    m_books.append(book);
    return book;
}

TLoan *TestQuickFilter::addLoan(const QString &title, const QString &borrower, const QString &due,
                                const QString &returned)
{
    auto *loan = new TLoan(m_config.get());
    m_owned.emplace_back(loan);
    loan->SetBookTitle(title);
    loan->SetBorrowerLastName(borrower);
    // The loan date is the same for every loan; the loan buttons only look at due and returned
    // dates.
    loan->SetLoanDate(QStringLiteral("01/06/2020"));
    loan->SetDueDate(due);
    loan->SetReturnedDate(returned);
    m_loans.append(loan);
    return loan;
}

// Reads m_books in its current order, so a reordering done by a test shows in the result.
QStringList TestQuickFilter::visibleTitles() const
{
    QStringList titles;
    for (const TGridRow *row : m_books) {
        if (row->Visible)
            titles << static_cast<const TBook *>(row)->Title();
    }
    return titles;
}

// Cases for the static word test on a single text: accent folding and case, which characters fold,
// how words are split, and AND against OR.
void TestQuickFilter::matchWords_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("andOperator");
    QTest::addColumn<bool>("matches");

    // Folding works on both sides: accented Latin letters become plain lower-case letters in the
    // filter and in the text alike.
    QTest::newRow("accent folded in the filter") << u"élan"_s << u"Un Elan vital"_s << true << true;
    QTest::newRow("capitals") << u"élan"_s << u"ELAN"_s << true << true;
    QTest::newRow("accent folded in the text") << u"elan"_s << u"l'élan"_s << true << true;
    // Every accented capital in the text folds to the plain letter typed in the filter, and the
    // next row checks the lower-case forms the other way round.
    QTest::newRow("every folded letter")
        << u"aaaaaa c eeee iiii n ooooo uuuu y"_s << u"ÀÁÂÃÄÅ Ç ÈÉÊË ÌÍÎÏ Ñ ÒÓÔÕÖ ÙÚÛÜ Ý"_s << true << true;
    QTest::newRow("lower-case forms") << u"AAAAAA C EEEE IIII N OOOOO UUUU Y"_s << u"àáâãäå ç èéêë ìíîï ñ òóôõö ùúûü ý"_s
                                      << true << true;
    // The ligature œ is neither split into "oe" nor lowered from Œ, so only an exact "œuvre"
    // matches, as the third row shows.
    QTest::newRow("oe is not folded") << u"œuvre"_s << u"Oeuvre complète"_s << true << false;
    QTest::newRow("oe as typed") << u"œuvre"_s << u"L'Œuvre"_s << true << false;
    QTest::newRow("oe same case") << u"œuvre"_s << u"Une œuvre"_s << true << true;
    // æ, ÿ and ø have no folding, and only A to Z are lowered, so "ø" never finds "Ø".
    QTest::newRow("ae stays") << u"aeneas"_s << u"Æneas"_s << true << false;
    QTest::newRow("y with diaeresis stays") << u"y"_s << u"ÿ"_s << true << false;
    QTest::newRow("only A to Z lowered") << u"ø"_s << u"Ø"_s << true << false;
    QTest::newRow("substring") << u"mis"_s << u"Les Misérables"_s << true << true;
    QTest::newRow("and needs every word") << u"hugo miserables"_s << u"Hugo"_s << true << false;
    QTest::newRow("and in one text") << u"hugo miserables"_s << u"Hugo, Les Misérables"_s << true << true;
    QTest::newRow("or needs one word") << u"hugo miserables"_s << u"Victor Hugo"_s << false << true;
    QTest::newRow("or none") << u"zola verne"_s << u"Victor Hugo"_s << false << false;
    // With no word at all, AND holds vacuously and shows the text, while OR has no word to find
    // and hides it; the empty filter behaves the same way.
    QTest::newRow("punctuation only, and") << u"!?,;"_s << u"anything"_s << true << true;
    QTest::newRow("punctuation only, or") << u"!?,;"_s << u"anything"_s << false << false;
    QTest::newRow("empty, and") << QString() << u"anything"_s << true << true;
    QTest::newRow("empty, or") << QString() << u"anything"_s << false << false;
    // A hyphen stays inside a word, so "jean-paul" is searched as one word and "Jean Paul" does
    // not hold it.
    QTest::newRow("hyphen in the word") << u"jean-paul"_s << u"Jean Paul"_s << true << false;
    QTest::newRow("apostrophe in the word") << u"l'ami"_s << u"L'Ami Fritz"_s << true << true;
    // "+" separates, so "+i" is just the word "i", found in "Titi"; "-" is part of the word, so
    // "-i" needs a literal "-i", as in "Jean-Ives".
    QTest::newRow("plus separates") << u"+i"_s << u"Titi"_s << true << true;
    QTest::newRow("minus is part") << u"-i"_s << u"Titi"_s << true << false;
    QTest::newRow("minus found") << u"-i"_s << u"Jean-Ives"_s << true << true;
    QTest::newRow("digits") << u"1984"_s << u"Orwell 1984"_s << true << true;
}

void TestQuickFilter::matchWords()
{
    QFETCH(QString, filter);
    QFETCH(QString, text);
    QFETCH(bool, andOperator);
    QFETCH(bool, matches);
    QCOMPARE(TQuickFilter::MatchWords(filter, text, andOperator), matches);
}

// Expected word lists after splitting: lowered, folded, separators dropped, hyphen and apostrophe
// kept inside words.
void TestQuickFilter::words_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("hyphen and apostrophe") << u"jean-paul l'ami"_s << QStringList{u"jean-paul"_s, u"l'ami"_s};
    QTest::newRow("separators") << u"  Hugo,Misérables!  "_s << QStringList{u"hugo"_s, u"miserables"_s};
    QTest::newRow("none") << u"... !"_s << QStringList{};
    QTest::newRow("plus") << u"+i"_s << QStringList{u"i"_s};
    QTest::newRow("minus") << u"-i"_s << QStringList{u"-i"_s};
    // Letters of other scripts are kept as words but neither folded nor lowered: "Пушкин" keeps
    // its capital.
    QTest::newRow("letters of other scripts") << u"Пушкин 東京"_s << QStringList{u"Пушкин"_s, u"東京"_s};
}

void TestQuickFilter::words()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QStringList got;
    // The words come back as std::string; QString::fromStdString reads them as UTF-8, which lets
    // "miserables" and the Cyrillic and Japanese words compare.
    for (const std::string &word : TFilterText::words(filter))
        got << QString::fromStdString(word);
    QCOMPARE(got, expected);
}

// Byte-level substring search. longText is 100 'a', then "needle", then 37 'b': 143 bytes.
void TestQuickFilter::contains_data()
{
    QTest::addColumn<QByteArray>("haystack");
    QTest::addColumn<QByteArray>("needle");
    QTest::addColumn<bool>("found");
    const QByteArray longText = QByteArray(100, 'a') + "needle" + QByteArray(37, 'b');
    // An empty needle is found in any text, and a needle longer than the text never is.
    QTest::newRow("empty needle") << QByteArray("abc") << QByteArray() << true;
    QTest::newRow("longer needle") << QByteArray("ab") << QByteArray("abc") << false;
    QTest::newRow("one byte") << QByteArray("xyz") << QByteArray("z") << true;
    QTest::newRow("two bytes at the end") << QByteArray("xyz") << QByteArray("yz") << true;
    QTest::newRow("inside a long text") << longText << QByteArray("needle") << true;
    // "nxxxxe" shares only its first and last bytes with "needle", and "naaaa" only its first, so
    // a search that checked just those bytes would wrongly report them found.
    QTest::newRow("first and last bytes only") << longText << QByteArray("nxxxxe") << false;
    // "btail" straddles the last 'b' of longText and the appended "tail", so the match ends on the
    // very last byte.
    QTest::newRow("at the very end") << longText + "tail" << QByteArray("btail") << true;
    QTest::newRow("first byte only") << longText << QByteArray("naaaa") << false;
    QTest::newRow("whole") << longText << longText << true;
    // A needle one byte longer than the text must fail without reading past the end.
    QTest::newRow("past the end") << longText << longText + "b" << false;
}

void TestQuickFilter::contains()
{
    QFETCH(QByteArray, haystack);
    QFETCH(QByteArray, needle);
    QFETCH(bool, found);
    // The text alone in a block of its own, so that a read past its end shows.
    std::vector<char> exact(haystack.cbegin(), haystack.cend());
    QCOMPARE(TFilterText::contains(std::string_view(exact.data(), exact.size()),
                                   std::string_view(needle.constData(), size_t(needle.size()))),
             found);
    // Every position of a match in the long text is found.
    if (found && needle.size() > 1 && haystack.size() > 40) {
        for (int at = 0; at + needle.size() <= 60; ++at) {
            // Sixty dots with the needle written over them at offset at; replace keeps the length
            // at 60, so the match can sit at the start, the middle or the end.
            QByteArray text(60, '.');
            text.replace(at, needle.size(), needle);
            QVERIFY2(TFilterText::contains(std::string_view(text.constData(), size_t(text.size())),
                                           std::string_view(needle.constData(), size_t(needle.size()))),
                     qPrintable(QString::number(at)));
        }
    }
}

// The settings column names search settings to switch off ("author", "title", "comment",
// "keyword"); "all" switches on the whole-record search.
void TestQuickFilter::books_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("andOperator");
    QTest::addColumn<QString>("settings"); // the search settings switched off (or "all" on)
    QTest::addColumn<QStringList>("visible");

    const QStringList everything{u"Les Misérables"_s, u"Notre-Dame de Paris"_s, u"Germinal"_s,
                                 u"Miserables et heureux"_s};
    QTest::newRow("no filter") << QString() << true << QString() << everything;
    // "hugo" is only in the author field and "miserables" only in the title, so under AND with the
    // default settings no book matches: every word must be found within one field unless the whole
    // record is searched.
    QTest::newRow("two fields, and") << u"hugo miserables"_s << true << QString() << QStringList{};
    QTest::newRow("two fields, all") << u"hugo miserables"_s << true << u"all"_s
                                     << QStringList{u"Les Misérables"_s};
    // Under OR a single word in any searched field is enough: both Hugo books plus "Miserables et
    // heureux".
    QTest::newRow("two fields, or") << u"hugo miserables"_s << false << QString()
                                    << QStringList{u"Les Misérables"_s, u"Notre-Dame de Paris"_s,
                                                   u"Miserables et heureux"_s};
    QTest::newRow("author") << u"zola"_s << true << QString() << QStringList{u"Germinal"_s};
    QTest::newRow("author off") << u"zola"_s << true << u"author"_s << QStringList{};
    // Searching the whole record brings the author back in even with the author setting off.
    QTest::newRow("author off, all on") << u"zola"_s << true << u"author all"_s << QStringList{u"Germinal"_s};
    QTest::newRow("title") << u"germinal"_s << true << QString() << QStringList{u"Germinal"_s};
    QTest::newRow("title off") << u"germinal"_s << true << u"title"_s << QStringList{};
    QTest::newRow("original title") << u"ninety"_s << true << QString() << QStringList{u"Germinal"_s};
    QTest::newRow("comment") << u"bagne"_s << true << QString() << QStringList{u"Les Misérables"_s};
    QTest::newRow("comment off") << u"bagne"_s << true << u"comment"_s << QStringList{};
    QTest::newRow("summary") << u"cathedrale"_s << true << QString() << QStringList{u"Notre-Dame de Paris"_s};
    QTest::newRow("keywords") << u"mine"_s << true << QString() << QStringList{u"Germinal"_s};
    QTest::newRow("keywords off") << u"mine"_s << true << u"keyword"_s << QStringList{};
    QTest::newRow("two words in one field") << u"notre paris"_s << true << QString()
                                            << QStringList{u"Notre-Dame de Paris"_s};
    // The publisher field is only searched when the whole record is.
    QTest::newRow("publisher only with all") << u"hetzel"_s << true << QString() << QStringList{};
    QTest::newRow("publisher with all") << u"hetzel"_s << true << u"all"_s << QStringList{u"Notre-Dame de Paris"_s};
    QTest::newRow("no field at all") << u"zola"_s << true << u"author title comment keyword"_s << QStringList{};
    // Punctuation alone gives no word, so the lists follow MatchWords: AND shows every book, OR
    // shows none.
    QTest::newRow("punctuation, and") << u"!!"_s << true << QString() << everything;
    QTest::newRow("punctuation, or") << u"!!"_s << false << QString() << QStringList{};
    // For books "+i" is not a word search: it keeps the books that have pictures, and only
    // Germinal has one.
    QTest::newRow("plus i is a picture filter") << u"+i"_s << true << QString() << QStringList{u"Germinal"_s};
}

void TestQuickFilter::books()
{
    QFETCH(QString, filter);
    QFETCH(bool, andOperator);
    QFETCH(QString, settings);
    QFETCH(QStringList, visible);

    addBook(u"Victor Hugo"_s, u"Les Misérables"_s, u"Jean Valjean sort du bagne."_s);
    TBook *notreDame = addBook(u"Victor Hugo"_s, u"Notre-Dame de Paris"_s);
    notreDame->SetSummary(u"Quasimodo et la cathédrale"_s);
    notreDame->SetPublisher(u"Hetzel"_s);
    // The folded "Émile" and "Zola" are what "zola" is matched against.
    TBook *germinal = addBook(u"Émile Zola"_s, u"Germinal"_s);
    germinal->SetOriginalTitle(u"Ninety"_s);
    germinal->SetKeywords(u"mine, grève"_s);
    germinal->Pictures.append(u"germinal.jpg"_s);
    addBook(u"Anne Autre"_s, u"Miserables et heureux"_s);

    // Every setting the filter reads is set explicitly, so each data row depends only on its own
    // columns.
    m_config->FilterLogicalOperator = andOperator;
    m_config->FiltreAuteur = !settings.contains(u"author");
    m_config->FiltreTitre = !settings.contains(u"title");
    m_config->FiltreCommentaire = !settings.contains(u"comment");
    m_config->KeywordFilter = !settings.contains(u"keyword");
    m_config->AllFilter = settings.contains(u"all");
    // The filter takes the configuration by reference and reads it on each pass; loanButtons and
    // wholeRecordSwitchedOnLater change settings after construction and see them take effect.
    TQuickFilter quick(*m_config);
    quick.Text = filter;
    quick.ApplyQuickFilter(lists());
    QCOMPARE(visibleTitles(), visible);
}

// "+i" and "-i" select by picture for books and authors, but borrowers get a plain word search.
void TestQuickFilter::pictureFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("books");
    QTest::addColumn<QStringList>("authors");
    QTest::addColumn<QStringList>("borrowers");

    // Books and authors: with or without pictures. Borrowers: words, so
    // "+i" looks for an i and "-i" for "-i".
    QTest::newRow("+i") << u"+i"_s << QStringList{u"Avec"_s} << QStringList{u"Hugo"_s}
                        << QStringList{u"Martin"_s, u"Jean-Ives"_s};
    QTest::newRow("-i") << u"-i"_s << QStringList{u"Sans"_s} << QStringList{u"Zola"_s}
                        << QStringList{u"Jean-Ives"_s};
}

void TestQuickFilter::pictureFilters()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, books);
    QFETCH(QStringList, authors);
    QFETCH(QStringList, borrowers);

    addBook(u"Victor Hugo"_s, u"Avec"_s)->Pictures.append(u"a.jpg"_s);
    addBook(u"Victor Hugo"_s, u"Sans"_s);
    for (const QString &name : {u"Hugo"_s, u"Zola"_s}) {
        auto *author = new TAuthor(m_config.get());
        m_owned.emplace_back(author);
        author->SetLastName(name);
        if (name == u"Hugo")
            author->Pictures.append(u"hugo.jpg"_s);
        m_authors.append(author);
    }
    for (const QString &name : {u"Martin"_s, u"Jean-Ives"_s, u"Dupont"_s}) {
        auto *borrower = new TBorrower(m_config.get());
        m_owned.emplace_back(borrower);
        borrower->SetLastName(name);
        m_borrowers.append(borrower);
    }
    TQuickFilter quick(*m_config);
    quick.Text = filter;
    quick.ApplyQuickFilter(lists());
    QCOMPARE(visibleTitles(), books);
    // Reads one column of the visible rows, in list order; the column index comes from the enum
    // through toIndex.
    auto names = [](const TRows &rows, int column) {
        QStringList result;
        for (const TGridRow *row : rows) {
            if (row->Visible)
                result << row->Values.text(column);
        }
        return result;
    };
    QCOMPARE(names(m_authors, toIndex(AuthorColumn::LastName)), authors);
    QCOMPARE(names(m_borrowers, toIndex(BorrowerColumn::LastName)), borrowers);
}

// flag is 1-based. The state is the tri-state box: Ignored shows every book, Set keeps books with
// the flag, Clear keeps books without it.
void TestQuickFilter::flags_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("visible");
    const QStringList all{u"none"_s, u"first"_s, u"second"_s};
    QTest::newRow("grayed") << 1 << int(TFlagFilter::Ignored) << u"Lu"_s << all;
    QTest::newRow("checked") << 1 << int(TFlagFilter::Set) << u"Lu"_s << QStringList{u"first"_s};
    QTest::newRow("unchecked") << 1 << int(TFlagFilter::Clear) << u"Lu"_s << QStringList{u"none"_s, u"second"_s};
    // A flag with an empty label is never filtered, even when its box is set.
    QTest::newRow("no label: never filtered") << 1 << int(TFlagFilter::Set) << QString() << all;
    QTest::newRow("fourth, checked") << 4 << int(TFlagFilter::Set) << u"Prêté"_s << QStringList{u"second"_s};
}

void TestQuickFilter::flags()
{
    QFETCH(int, flag);
    QFETCH(int, state);
    QFETCH(QString, label);
    QFETCH(QStringList, visible);
    addBook(u"A B"_s, u"none"_s);
    addBook(u"A B"_s, u"first"_s)->SetFlag1(true);
    addBook(u"A B"_s, u"second"_s)->SetFlag4(true);
    // FlagLabels and Flags are indexed from 0, so flag 4 is slot 3.
    m_config->Database.FlagLabels[flag - 1] = label;
    TQuickFilter quick(*m_config);
    quick.Flags[size_t(flag - 1)] = TFlagFilter(state);
    quick.ApplyQuickFilter(lists());
    QCOMPARE(visibleTitles(), visible);
    // The flags work with the text test.
    quick.Text = u"none"_s;
    quick.ApplyQuickFilter(lists());
    QCOMPARE(visibleTitles(), visible.contains(u"none"_s) ? QStringList{u"none"_s} : QStringList{});
}

// Both buttons up shows only loans not yet returned. ShowReturnedLoans adds the returned one,
// HideCurrentLoans removes those not yet due, and the overdue loan stays in every row.
void TestQuickFilter::loanButtons_data()
{
    QTest::addColumn<bool>("showReturned");
    QTest::addColumn<bool>("hideCurrent");
    QTest::addColumn<QStringList>("visible");
    QTest::newRow("both up") << false << false << QStringList{u"current"_s, u"overdue"_s};
    QTest::newRow("returned shown") << true << false << QStringList{u"returned"_s, u"current"_s, u"overdue"_s};
    QTest::newRow("current hidden") << false << true << QStringList{u"overdue"_s};
    QTest::newRow("both down") << true << true << QStringList{u"returned"_s, u"overdue"_s};
}

void TestQuickFilter::loanButtons()
{
    QFETCH(bool, showReturned);
    QFETCH(bool, hideCurrent);
    QFETCH(QStringList, visible);
    // Today is 15/06/2020.
    addLoan(u"returned"_s, u"Martin"_s, u"01/06/2020"_s, u"10/06/2020"_s);
    addLoan(u"current"_s, u"Martin"_s, u"30/06/2020"_s, QString());
    addLoan(u"overdue"_s, u"Martin"_s, u"14/06/2020"_s, QString());
    // The loans of the current borrower skip the text but not the buttons.
    for (TGridRow *row : std::as_const(m_loans)) {
        // AssignFrom gives the borrower's list its own rows with the same content, so the filter
        // writes their Visible separately from m_loans.
        auto *copy = new TLoan(m_config.get());
        m_owned.emplace_back(copy);
        copy->AssignFrom(*static_cast<TLoan *>(row));
        m_borrowerLoans.append(copy);
    }
    auto titles = [](const TRows &rows) {
        QStringList result;
        for (const TGridRow *row : rows) {
            if (row->Visible)
                result << static_cast<const TLoan *>(row)->BookTitle();
        }
        return result;
    };
    TQuickFilter quick(*m_config);
    quick.ShowReturnedLoans = showReturned;
    quick.HideCurrentLoans = hideCurrent;
    // The second argument true gives a pass where the loans list is recomputed and the books list
    // is not.
    const TQuickFilter::Outcome outcome = quick.ApplyQuickFilter(lists(), true);
    QVERIFY(outcome.recomputed[TQuickFilter::LoansList]);
    QVERIFY(!outcome.recomputed[TQuickFilter::BooksList]);
    QCOMPARE(titles(m_loans), visible);
    QCOMPARE(titles(m_borrowerLoans), visible);

    // Under OR every loan holds "martin", so only the buttons decide.
    quick.Text = u"martin overdue"_s; // one field holds the borrower, another the title
    m_config->FilterLogicalOperator = false;
    quick.ApplyQuickFilter(lists(), true);
    QCOMPARE(titles(m_loans), visible);
    // Under AND the two words sit in different fields of a loan, so no loan in the main list
    // matches, while the borrower's loans, which skip the text, still follow the buttons.
    m_config->FilterLogicalOperator = true;
    quick.ApplyQuickFilter(lists(), true);
    QCOMPARE(titles(m_loans), QStringList{});
    QCOMPARE(titles(m_borrowerLoans), visible);
}

// Which fields of loans and borrowers each setting searches: borrower names fall under the author
// setting, loan comments and borrower comments under the comment setting, and city and due date
// only under the whole-record search.
void TestQuickFilter::otherLists_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QStringList>("loans");
    QTest::addColumn<QStringList>("borrowers");
    QTest::newRow("borrower name") << u"martin"_s << QString() << QStringList{u"Germinal"_s} << QStringList{u"Martin"_s};
    // With the author setting off, "martin" is found neither in the loan's borrower name nor in
    // the borrower's last name.
    QTest::newRow("names off") << u"martin"_s << u"author"_s << QStringList{} << QStringList{};
    QTest::newRow("loan author") << u"zola"_s << QString() << QStringList{u"Germinal"_s} << QStringList{};
    QTest::newRow("title") << u"germinal"_s << QString() << QStringList{u"Germinal"_s} << QStringList{};
    QTest::newRow("title off") << u"germinal"_s << u"title"_s << QStringList{} << QStringList{};
    // "abime" finds "abîmée" and "abîmés" after folding: a substring of the loan comment and of
    // the borrower comment.
    QTest::newRow("comments") << u"abime"_s << QString() << QStringList{u"Germinal"_s} << QStringList{u"Martin"_s};
    QTest::newRow("comments off") << u"abime"_s << u"comment"_s << QStringList{} << QStringList{};
    QTest::newRow("city only with all") << u"lyon"_s << QString() << QStringList{} << QStringList{};
    QTest::newRow("city with all") << u"lyon"_s << u"all"_s << QStringList{} << QStringList{u"Martin"_s};
    // The due date "30/06/2020" is searched only with the whole record, and borrowers have no due
    // date to match.
    QTest::newRow("due date with all") << u"30/06"_s << u"all"_s << QStringList{u"Germinal"_s} << QStringList{};
}

void TestQuickFilter::otherLists()
{
    QFETCH(QString, filter);
    QFETCH(QString, settings);
    QFETCH(QStringList, loans);
    QFETCH(QStringList, borrowers);
    TLoan *loan = addLoan(u"Germinal"_s, u"Martin"_s, u"30/06/2020"_s, QString());
    loan->SetAuthorName(u"Émile Zola"_s);
    loan->SetComments(u"Couverture abîmée"_s);
    for (const QString &name : {u"Martin"_s, u"Durand"_s}) {
        auto *borrower = new TBorrower(m_config.get());
        m_owned.emplace_back(borrower);
        borrower->SetLastName(name);
        if (name == u"Martin") {
            borrower->SetCity(u"Lyon"_s);
            borrower->SetComments(u"Rend les livres abîmés"_s);
        }
        m_borrowers.append(borrower);
    }
    m_config->FiltreAuteur = !settings.contains(u"author");
    m_config->FiltreTitre = !settings.contains(u"title");
    m_config->FiltreCommentaire = !settings.contains(u"comment");
    m_config->AllFilter = settings.contains(u"all");
    TQuickFilter quick(*m_config);
    quick.Text = filter;
    quick.ApplyQuickFilter(lists());
    QStringList gotLoans, gotBorrowers;
    for (const TGridRow *row : std::as_const(m_loans)) {
        if (row->Visible)
            gotLoans << static_cast<const TLoan *>(row)->BookTitle();
    }
    for (const TGridRow *row : std::as_const(m_borrowers)) {
        if (row->Visible)
            gotBorrowers << static_cast<const TBorrower *>(row)->LastName();
    }
    QCOMPARE(gotLoans, loans);
    QCOMPARE(gotBorrowers, borrowers);
}

// With ModeAuteur off the authors list is not recomputed, and its rows keep whatever Visible they
// had.
void TestQuickFilter::modesAndLoansOnly()
{
    addBook(u"Victor Hugo"_s, u"Les Misérables"_s);
    auto *author = new TAuthor(m_config.get());
    m_owned.emplace_back(author);
    author->SetLastName(u"Zola"_s);
    m_authors.append(author);
    m_config->ModeAuteur = false;
    TQuickFilter quick(*m_config);
    quick.Text = u"hugo"_s;
    TQuickFilter::Outcome outcome = quick.ApplyQuickFilter(lists());
    QVERIFY(outcome.recomputed[TQuickFilter::BooksList]);
    QVERIFY(!outcome.recomputed[TQuickFilter::AuthorsList]);
    QVERIFY(author->Visible); // the author base is not in use: left alone
    // The book matches "hugo" and rows start visible, so this pass changes no book row.
    QVERIFY(!outcome.changed[TQuickFilter::BooksList]);

    quick.Text = u"zola"_s;
    // A loans-only pass leaves the books alone, so the book stays visible even though "zola" does
    // not match it.
    outcome = quick.ApplyQuickFilter(lists(), true);
    QVERIFY(!outcome.recomputed[TQuickFilter::BooksList]);
    QCOMPARE(visibleTitles(), QStringList{u"Les Misérables"_s});
    // The next full pass hides it and reports the books list as changed.
    outcome = quick.ApplyQuickFilter(lists());
    QVERIFY(outcome.changed[TQuickFilter::BooksList]);
    QCOMPARE(visibleTitles(), QStringList{});
}

// The box turns red only when a text filter leaves no row visible in any list.
void TestQuickFilter::nothingLeftTurnsTheBoxRed()
{
    addBook(u"Victor Hugo"_s, u"Les Misérables"_s);
    addLoan(u"Germinal"_s, u"Martin"_s, u"30/06/2020"_s, QString());
    TQuickFilter quick(*m_config);
    quick.Text = u"xyz"_s;
    // "xyz" hides the book and the loan alike.
    QVERIFY(quick.ApplyQuickFilter(lists()).nothingLeft);
    // A loan left visible is enough.
    quick.Text = u"martin"_s;
    QVERIFY(!quick.ApplyQuickFilter(lists()).nothingLeft);
    // Nothing visible but no real filter: not red.
    quick.Text = u"xyz"_s;
    quick.ApplyQuickFilter(lists());
    quick.Text.clear();
    quick.Flags[0] = TFlagFilter::Set;
    quick.ShowReturnedLoans = false;
    // The book is shown by hand, so this pass must hide it itself through the flag box.
    m_books.first()->Visible = true;
    // The text is empty here, so the outcome is not red even though the flag filter hides every
    // book.
    const TQuickFilter::Outcome outcome = quick.ApplyQuickFilter(lists());
    QVERIFY(!outcome.nothingLeft);
    QCOMPARE(visibleTitles(), QStringList{});
    // Clearing everything restores every record.
    quick.Flags[0] = TFlagFilter::Ignored;
    quick.ApplyQuickFilter(lists());
    QCOMPARE(visibleTitles(), QStringList{u"Les Misérables"_s});
    QVERIFY(m_loans.first()->Visible);
}

// The filter keeps folded copies of the records' texts, and must notice an edited record without
// being told of the change.
void TestQuickFilter::changedRecordsAreSearchedAgain()
{
    TBook *book = addBook(u"Victor Hugo"_s, u"Les Misérables"_s);
    TQuickFilter quick(*m_config);
    quick.Text = u"germinal"_s;
    quick.ApplyQuickFilter(lists());
    QVERIFY(!book->Visible);
    // FoldedBytes above zero shows that the first pass kept folded texts.
    const qsizetype folded = quick.FoldedBytes();
    QVERIFY(folded > 0);
    // Edited after its texts were folded: the next pass sees the new title.
    book->SetTitle(u"Germinal"_s);
    quick.ApplyQuickFilter(lists());
    QVERIFY(book->Visible);
    book->SetTitle(u"Nana"_s);
    quick.ApplyQuickFilter(lists());
    QVERIFY(!book->Visible);
    // A new book in the list is folded too.
    TBook *other = addBook(u"Émile Zola"_s, u"Germinal"_s);
    quick.ApplyQuickFilter(lists());
    QVERIFY(other->Visible);
    // Many edits do not make the texts grow without end.
    for (int i = 0; i < 3000; ++i) {
        book->SetComments(QString(200, QLatin1Char('x')) + QString::number(i));
        quick.ApplyQuickFilter(lists());
    }
    // "<" binds looser than "<<", so the bound is 4 << 20 = 4,194,304 bytes; the message prints
    // the actual size.
    QVERIFY2(quick.FoldedBytes() < 4 << 20, qPrintable(QString::number(quick.FoldedBytes())));
    QVERIFY(other->Visible);
    // The last comment is still only "x" and digits, so the book keeps failing "germinal".
    QVERIFY(!book->Visible);
}

// A pass over the same rows as the last one reads what that pass kept in
// the list's order: whatever happened to the rows in between is seen.
void TestQuickFilter::rowsChangedBetweenPassesAreSeen_data()
{
    // change names what happens to the rows between passes; shown lists the visible titles sorted;
    // changed is the expected books flag in the Outcome.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("changed");
    QTest::newRow("nothing") << u"nothing"_s << QStringList{u"Germinal"_s} << false;
    QTest::newRow("rows reordered") << u"reorder"_s << QStringList{u"Germinal"_s} << false;
    // "Germinal II" holds "germinal", so Nana, now retitled, turns visible and the list counts as
    // changed.
    QTest::newRow("a title edited") << u"edit"_s << QStringList{u"Germinal"_s, u"Germinal II"_s} << true;
    // The new row is shown already (rows start shown): no row changed.
    QTest::newRow("a row replaced") << u"replace"_s << QStringList{u"Germinal"_s, u"Germinal III"_s} << false;
    // Nana is made visible by hand; the pass hides it again, which counts as a change.
    QTest::newRow("a row shown by hand") << u"show"_s << QStringList{u"Germinal"_s} << true;
    // With no text every book is shown, and the two hidden ones turning visible count as a change.
    QTest::newRow("the text cleared") << u"clear"_s << QStringList{u"Germinal"_s, u"Nana"_s, u"Thérèse Raquin"_s}
                                      << true;
}

void TestQuickFilter::rowsChangedBetweenPassesAreSeen()
{
    QFETCH(QString, change);
    QFETCH(QStringList, shown);
    QFETCH(bool, changed);
    addBook(u"Émile Zola"_s, u"Germinal"_s);
    TBook *nana = addBook(u"Émile Zola"_s, u"Nana"_s);
    addBook(u"Émile Zola"_s, u"Thérèse Raquin"_s);
    TQuickFilter quick(*m_config);
    quick.Text = u"germinal"_s;
    // Twice: the second pass is one over the rows as the first left them.
    quick.ApplyQuickFilter(lists());
    quick.ApplyQuickFilter(lists());
    QCOMPARE(visibleTitles(), QStringList{u"Germinal"_s});
    if (change == u"reorder") {
        // Reversing keeps the same rows, so the visible set stays the same and nothing counts as
        // changed.
        std::reverse(m_books.begin(), m_books.end());
    } else if (change == u"edit") {
        nana->SetTitle(u"Germinal II"_s);
    } else if (change == u"replace") {
        // Nana is removed from the list and freed, and a new book takes its place at the same
        // index.
        const qsizetype at = m_books.indexOf(nana);
        m_books.removeAt(at);
        m_owned.erase(std::find_if(m_owned.begin(), m_owned.end(), [&](const auto &row) { return row.get() == nana; }));
        TBook *third = addBook(u"Émile Zola"_s, u"Germinal III"_s);
        // addBook appended the new row, so it is taken off the end and put back at Nana's old
        // index.
        m_books.removeLast();
        m_books.insert(at, third);
    } else if (change == u"show") {
        nana->Visible = true;
    } else if (change == u"clear") {
        quick.Text.clear();
    }
    const TQuickFilter::Outcome outcome = quick.ApplyQuickFilter(lists());
    QCOMPARE(outcome.changed[TQuickFilter::BooksList], changed);
    QStringList seen = visibleTitles();
    seen.sort();
    QCOMPARE(seen, shown);
    // Germinal is shown after every change, so the box is never red here.
    QCOMPARE(outcome.nothingLeft, false);
    // Then a word found nowhere hides every row, and the box turns red.
    quick.Text = u"xylophone"_s;
    QVERIFY(quick.ApplyQuickFilter(lists()).nothingLeft);
    QCOMPARE(visibleTitles(), QStringList{});
}

// The values beyond the searched fields are folded only while the whole
// record is searched: switching it on, then off, searches what it should.
void TestQuickFilter::wholeRecordSwitchedOnLater()
{
    // Only the publisher holds "hetzel", and the publisher is outside the fields searched by
    // default.
    TBook *book = addBook(u"Victor Hugo"_s, u"Notre-Dame de Paris"_s);
    book->SetPublisher(u"Hetzel"_s);
    TQuickFilter quick(*m_config);
    quick.Text = u"hetzel"_s;
    quick.ApplyQuickFilter(lists());
    QVERIFY(!book->Visible);
    const qsizetype fieldsOnly = quick.FoldedBytes();
    m_config->AllFilter = true;
    quick.ApplyQuickFilter(lists());
    QVERIFY(book->Visible);
    // The extra folded bytes are the fields beyond the searched ones, folded once the whole record
    // is searched.
    QVERIFY(quick.FoldedBytes() > fieldsOnly);
    m_config->AllFilter = false;
    quick.ApplyQuickFilter(lists());
    // With the whole-record search off again, the publisher no longer counts, even though its
    // folded text was kept.
    QVERIFY(!book->Visible);
    quick.Text = u"hugo"_s;
    quick.ApplyQuickFilter(lists());
    QVERIFY(book->Visible);
}

// Typing narrows and widens the text ("hugo mer" back to "hugo me", then "hug", "mer", empty,
// "hugo"). A filter run key by key must give the same rows as a new filter given the final text,
// and as MatchWords applied to each title.
void TestQuickFilter::typingWordByWordAgreesWithAFreshFilter()
{
    const char16_t *const titles[] = {u"Hugues Capet", u"Hugo", u"Victor Hugo et la mer", u"Les Huguenots",
                                      u"La mer", u"Merlin", u"Mère Hugonnet"};
    // The author "A B" holds none of the typed words, so each title alone decides whether its book
    // is shown.
    for (const char16_t *title : titles)
        addBook(u"A B"_s, QString::fromUtf16(title));
    // What a user types, one key at a time, with changes of mind.
    const QString typed[] = {u"h"_s, u"hu"_s, u"hug"_s, u"hugo"_s, u"hugo "_s, u"hugo m"_s, u"hugo me"_s,
                             u"hugo mer"_s, u"hugo me"_s, u"hug"_s, u"mer"_s, u"merl"_s, QString(), u"hugo"_s};
    for (bool andOperator : {true, false}) {
        m_config->FilterLogicalOperator = andOperator;
        // A new filter per operator, so what the AND passes kept does not carry over to the OR
        // passes.
        TQuickFilter typing(*m_config);
        for (const QString &text : typed) {
            typing.Text = text;
            const TQuickFilter::Outcome outcome = typing.ApplyQuickFilter(lists());
            const QStringList seen = visibleTitles();
            // The rows it lists as shown are the visible ones in the list's
            // order, narrowing passes included (the grid lays them out as
            // they are).
            TRows visible;
            for (TGridRow *row : std::as_const(m_books)) {
                if (row->Visible)
                    visible << row;
            }
            QCOMPARE(outcome.shownRows[TQuickFilter::BooksList], visible);
            // The fresh filter rewrites Visible on the same rows; seen was taken before it, so
            // comparing checks both filters agree row for row.
            TQuickFilter fresh(*m_config);
            fresh.Text = text;
            fresh.ApplyQuickFilter(lists());
            QCOMPARE(seen, visibleTitles());
            QStringList expected;
            for (const char16_t *title : titles) {
                // An empty text shows every title under both operators, unlike MatchWords, which
                // under OR finds nothing in an empty filter.
                if (text.isEmpty() || TQuickFilter::MatchWords(text, QString::fromUtf16(title), andOperator))
                    expected << QString::fromUtf16(title);
            }
            QCOMPARE(seen, expected);
        }
    }
}

// Generates a main that runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestQuickFilter)
#include "tst_quickfilter.moc"

/*
 * Tests the lookup dialog's rules without a dialog: identifier classification and EAN conversion,
 * French labels, paging and price fitting, import-field flags, author splitting and listing, the
 * cached book's reviews and title, the editor merge plan, picture and cache file names, and adding
 * new books. TCollectionsFixture supplies m_dir, m_config and m_c. Before every test, init() opens
 * the collections with a cache folder and an images folder inside m_dir, and cleanup() closes them
 * afterwards. sampleBook() builds the found book that most tests start from, and
 * writeFile()/readFile() place and inspect the picture files.
 */
#include "core/TConfiguration.h"
#include "core/TNames.h"
#include "core/TPictureNames.h"
#include "data/TAuthorCollection.h"
#include "data/TBook.h"
#include "data/TBookCollection.h"
#include "lookup/TCacheBook.h"
#include "lookup/TLookupAuthors.h"
#include "lookup/TLookupMerge.h"
#include "lookup/TLookupRules.h"
#include "support/TCollectionsFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTest>
#include <QUrl>

using namespace TLookupRules;

// These declarations let TIdType and TImportField be used as QTest data columns and fetched with
// QTEST.
Q_DECLARE_METATYPE(TIdType)
Q_DECLARE_METATYPE(TImportField)

// The lookup dialog's rules without the dialog: what is searched, what the
// lists and labels say, what is kept of an opened book, and what it makes
// of the editor's book or of new books.
class TestLookupRules : public QObject, private TCollectionsFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void classify_data();
    void classify();
    void openingAndInput();
    void codeBox_data();
    void codeBox();
    void resultLines_data();
    void resultLines();
    void labelsAndPaging_data();
    void labelsAndPaging();
    void captions();
    void fitPrice_data();
    void fitPrice();

    void importFlags_data();
    void importFlags();
    void ignoreAndAcceptAll();

    void authorSplit_data();
    void authorSplit();
    void authorList();

    void storeBackAndReviews();
    void titleToggle();
    void cacheKeys();

    void editorMerge_data();
    void editorMerge();
    void editorAuthors();

    void pictureNames_data();
    void pictureNames();
    void cacheNames();
    void longTitleAdopted();

    void newBooks();
    void newBookPictureReuse();
    void newBooksReadOnlyFolder();
    void newBooksKeepCache();
    void editorPicturesAllOrNothing_data();
    void editorPicturesAllOrNothing();

private:
    // Returns by value, so each test gets its own copy to change.
    static TCacheBook sampleBook();
    static bool writeFile(const QString &path, const QByteArray &bytes);
    static QByteArray readFile(const QString &path);
    // The same path that init() creates and sets as the configured cache folder.
    QString cacheFolder() const { return m_dir->filePath(QStringLiteral("TomaryCache")); }
    // init() sets RepertImages to the name "images"; the tests expect copied pictures to land in
    // this folder.
    QString pictureFolder() const { return m_dir->filePath(QStringLiteral("images")); }
};

void TestLookupRules::initTestCase()
{
    // Set once before any test; the French texts and the comma-separated amounts the tests expect
    // are checked under this default locale.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

void TestLookupRules::init()
{
    // The lambda creates both folders, then points the configuration at them. "Salon" is the
    // default location that newBooks() expects on an added book.
    openCollections([this](TConfiguration &config) {
        QDir().mkpath(m_dir->filePath(QStringLiteral("TomaryCache")));
        QDir().mkpath(m_dir->filePath(QStringLiteral("images")));
        config.setCacheFolder(m_dir->filePath(QStringLiteral("TomaryCache")));
        config.RepertImages = QStringLiteral("images");
        config.Database.DefaultLocation = QStringLiteral("Salon");
    });
}

void TestLookupRules::cleanup()
{
    closeCollections();
}

bool TestLookupRules::writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // Succeeds only when the file opens and every byte is written; a short write counts as
    // failure.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray TestLookupRules::readFile(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives an empty array, so comparisons with non-empty content
    // still fail.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TCacheBook TestLookupRules::sampleBook()
{
    // The found book has equal ASIN and ISBN plus the EAN of the same book, and a price of
    // 12345,67 that needs fitting. Of its four package figures, the tests expect "178x30" as
    // dimensions and 680 as weight.
    TAmazonBook item;
    item.ASIN = QStringLiteral("0439784549");
    item.Title = QStringLiteral("Harry Potter");
    item.Cycle = QStringLiteral("Saga");
    item.Volume = QStringLiteral("6");
    item.ReceivedTitle = QStringLiteral("Saga, Tome 6 : Harry Potter");
    item.ISBN = QStringLiteral("0439784549");
    item.EAN = QStringLiteral("9780439784542");
    item.Binding = QStringLiteral("Broché");
    item.Publisher = QStringLiteral("Scholastic");
    item.PublishedYear = QStringLiteral("2006");
    item.NumberOfPages = QStringLiteral("652");
    item.URL = QStringLiteral("http://127.0.0.1/dp/0439784549");
    // The price has five whole digits; fitPrice rounds it to 12346, the cost that the merge and
    // new-book tests expect.
    item.MainCost = {QStringLiteral("12345,67"), QStringLiteral("EUR")};
    item.MainPackageDimensions = {QStringLiteral("254"), QStringLiteral("178"), QStringLiteral("30"),
                                  QStringLiteral("680"), QStringLiteral("millimeters"), QStringLiteral("grams")};
    // The first review has a source, which becomes its label; the second has none, so
    // commentLabel() gives "Commentaire" while it is shown.
    item.Reviews = {{QStringLiteral("Amazon.fr"), QStringLiteral("Premier avis")},
                    {QString(), QStringLiteral("Second avis")}};
    item.Creators = {{QStringLiteral("DefaultAuthor"), QStringLiteral("J. K. Rowling")}};
    // The second argument is the source; TLookupCache keys books by source and ASIN (see
    // cacheKeys).
    TCacheBook book(item, QStringLiteral("amazon-fr"));
    // authors is set directly, so tests get one ready author with the role "Auteur" rather than
    // relying on how Creators would be split.
    book.authors = {{QStringLiteral("Rowling"), QStringLiteral("J. K."), {}, QStringLiteral("Auteur")}};
    return book;
}

// ---- Criterion ---------------------------------------------------------------------------

void TestLookupRules::classify_data()
{
    // The columns are the identifier type, the code sent to the search and the text left in the
    // box. Hyphens and dots are stripped from the code sent but kept in the box, and an X check
    // character stays.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<TIdType>("type");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("box");
    QTest::newRow("isbn-10") << "0439784549" << TIdType::ISBN << "0439784549" << "0439784549";
    QTest::newRow("hyphens and X") << "0-8044-2957-X" << TIdType::ISBN << "080442957X" << "0-8044-2957-X";
    QTest::newRow("dots") << "0.439.78454.9" << TIdType::ISBN << "0439784549" << "0.439.78454.9";
    QTest::newRow("978 EAN") << "978-0-439-78454-2" << TIdType::EAN << "9780439784542" << "978-0-439-78454-2";
    // 9780439784549 differs from the valid EAN above only in its last digit, so it fails as an
    // EAN. Its last ten digits weigh 0*10+4*9+...+9*1=253, a multiple of 11, so they pass as an
    // ISBN-10 and are sent.
    QTest::newRow("978 whose last ten are an ISBN") << "9780439784549" << TIdType::ISBN << "0439784549"
                                                    << "9780439784549";
    // A 12-digit code gets a leading 0 both in what is sent and in the box.
    QTest::newRow("12-digit UPC padded") << "036000291452" << TIdType::EAN << "0036000291452" << "0036000291452";
    QTest::newRow("EAN-8") << "96385074" << TIdType::EAN << "96385074" << "96385074";
    // Changing the last digit makes the weighted sum 252, not a multiple of 11, so the code falls
    // back to ASIN and is left as typed.
    QTest::newRow("bad check digit") << "0439784548" << TIdType::ASIN << "0439784548" << "0439784548";
    QTest::newRow("catalogue identifier") << "B000FC1PJI" << TIdType::ASIN << "B000FC1PJI" << "B000FC1PJI";
}

void TestLookupRules::classify()
{
    QFETCH(QString, typed);
    const CodeQuery q = classifyCode(typed);
    QTEST(q.type, "type");
    QTEST(q.code, "sent");
    QTEST(q.boxText, "box");
}

void TestLookupRules::openingAndInput()
{
    // A code passed in opens on the Code criterion, and so does an empty one when the second
    // argument is true. Blank text without it opens on AuthorTitle.
    QCOMPARE(openingCriterion(QStringLiteral("0439784549"), false), Criterion::Code);
    QCOMPARE(openingCriterion(QString(), true), Criterion::Code);
    QCOMPARE(openingCriterion(QStringLiteral("  "), false), Criterion::AuthorTitle);

    // Under Code, "-.-" counts as no input even with an author typed. Under AuthorTitle, an author
    // or a title alone is enough, but a code with a blank author is not.
    QVERIFY(!hasInput(Criterion::Code, QStringLiteral("-.-"), QStringLiteral("Hugo"), QString()));
    QVERIFY(hasInput(Criterion::Code, QStringLiteral("x"), QString(), QString()));
    QVERIFY(hasInput(Criterion::AuthorTitle, QString(), QString(), QStringLiteral("Titre")));
    QVERIFY(hasInput(Criterion::AuthorTitle, QString(), QStringLiteral("Hugo"), QString()));
    QVERIFY(!hasInput(Criterion::AuthorTitle, QStringLiteral("0439784549"), QStringLiteral(" "), QString()));
}

void TestLookupRules::codeBox_data()
{
    QTest::addColumn<int>("criterion");
    QTest::addColumn<QString>("code");
    QTest::addColumn<uint>("colour");
    QTest::addColumn<bool>("convertible");
    QTest::addColumn<QString>("ean");
    // Only a code valid under the Code criterion gives 0xA8FDB3; the invalid code and the
    // AuthorTitle criterion give 0xFFFFFF. Conversion is offered for an ISBN-10: 978 plus its
    // first nine digits, then a new check digit. For 043978454 the weighted sum of 978043978454 is
    // 118, so the check digit is 2.
    QTest::newRow("isbn") << int(Criterion::Code) << "0439784549" << 0xA8FDB3u << true << "9780439784542";
    // 978080442957 weighs 117, so the converted EAN ends in 3; the hyphens and the X are dropped.
    QTest::newRow("isbn hyphens") << int(Criterion::Code) << "0-8044-2957-X" << 0xA8FDB3u << true
                                  << "9780804429573";
    // An EAN is already one, so it cannot be converted and eanOf() returns it unchanged, as it
    // does the invalid code.
    QTest::newRow("ean") << int(Criterion::Code) << "9780439784542" << 0xA8FDB3u << false << "9780439784542";
    QTest::newRow("invalid") << int(Criterion::Code) << "0439784548" << 0xFFFFFFu << false << "0439784548";
    QTest::newRow("author criterion") << int(Criterion::AuthorTitle) << "0439784549" << 0xFFFFFFu << true
                                      << "9780439784542";
}

void TestLookupRules::codeBox()
{
    QFETCH(int, criterion);
    QFETCH(QString, code);
    QFETCH(uint, colour);
    QCOMPARE(codeBoxColour(Criterion(criterion), code), colour);
    QTEST(canConvertToEan(code), "convertible");
    QTEST(eanOf(code), "ean");
}

void TestLookupRules::resultLines_data()
{
    QTest::addColumn<QString>("author");
    QTest::addColumn<int>("criterion");
    QTest::addColumn<QString>("authorBox");
    QTest::addColumn<QString>("line");
    // The author is prefixed with " - " when the search was by code or the author box is blank.
    // When an author was typed, only the title shows; "Several" and an empty author are never
    // prefixed.
    QTest::newRow("by code") << "Rowling" << int(Criterion::Code) << "Hugo" << "Rowling - Titre";
    QTest::newRow("author box empty") << "Rowling" << int(Criterion::AuthorTitle) << " " << "Rowling - Titre";
    QTest::newRow("author typed") << "Rowling" << int(Criterion::AuthorTitle) << "Rowl" << "Titre";
    QTest::newRow("several") << "Several" << int(Criterion::Code) << "" << "Titre";
    QTest::newRow("no author") << "" << int(Criterion::Code) << "" << "Titre";
}

void TestLookupRules::resultLines()
{
    QFETCH(QString, author);
    QFETCH(int, criterion);
    QFETCH(QString, authorBox);
    TAmazonBook item;
    item.Title = QStringLiteral("Titre");
    item.Author = author;
    QTEST(resultLine(item, Criterion(criterion), authorBox), "line");
}

void TestLookupRules::labelsAndPaging_data()
{
    QTest::addColumn<int>("found");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("pageText");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("buttons"); // first, previous, next, last
    // The buttons read first, previous, next and last. None are on when nothing was found or there
    // is one page; page 1 of 3 enables only the forward two, page 2 all four, page 3 only the
    // backward two. With nothing found, the page text is the message passed in and is shown in
    // italic.
    QTest::newRow("nothing") << 0 << 1 << 0 << "Aucun livre n'a été trouvé"
                             << "We did not find any matches for your request." << true << "0000";
    QTest::newRow("one page") << 7 << 1 << 1 << "Nombre total de livres trouvés : 7"
                              << "Une seule page de résultat affichée" << false << "0000";
    QTest::newRow("first of three") << 25 << 1 << 3 << "Nombre total de livres trouvés : 25"
                                    << "Page de résultat affichée : 1/3" << false << "0011";
    QTest::newRow("middle") << 25 << 2 << 3 << "Nombre total de livres trouvés : 25"
                            << "Page de résultat affichée : 2/3" << false << "1111";
    QTest::newRow("last") << 25 << 3 << 3 << "Nombre total de livres trouvés : 25"
                          << "Page de résultat affichée : 3/3" << false << "1100";
}

void TestLookupRules::labelsAndPaging()
{
    QFETCH(int, found);
    QFETCH(int, page);
    QFETCH(int, pages);
    // Paging holds the current page and the page count, and its four methods derive the button
    // states from them alone.
    const Paging paging{page, pages};
    QTEST(countLabel(found), "count");
    QTEST(pageLabel(found, paging, QStringLiteral("We did not find any matches for your request.")), "pageText");
    QTEST(pageLabelItalic(found), "italic");
    QString buttons;
    for (bool on : {paging.firstEnabled(), paging.previousEnabled(), paging.nextEnabled(), paging.lastEnabled()})
        buttons += on ? u'1' : u'0';
    QTEST(buttons, "buttons");
}

void TestLookupRules::captions()
{
    QCOMPARE(inBaseLine(QStringLiteral("Hugo - Titre")), QStringLiteral("Hugo - Titre (déjà dans la base)"));
    // With one result the book is preselected unless both flags are set; with two results it is
    // not.
    QVERIFY(preselect(false, 1, true));
    QVERIFY(preselect(true, 1, false));
    QVERIFY2(!preselect(true, 1, true), "new-books mode leaves a book of the base unselected");
    QVERIFY(!preselect(false, 2, false));
    // The singular caption covers 0 and 1; from 2 up the count appears in the plural text.
    QCOMPARE(newBooksCaption(0), QStringLiteral("Ajout d'un nouveau livre"));
    QCOMPARE(newBooksCaption(1), QStringLiteral("Ajout d'un nouveau livre"));
    QCOMPARE(newBooksCaption(3), QStringLiteral("Ajout de 3 nouveaux livres"));
    QCOMPARE(searchCaption(), QStringLiteral("Recherche d'un livre sur le Web"));
    QCOMPARE(noSelectionMessage(),
             QStringLiteral("Merci de sélectionner au moins un livre avant de valider cette fenêtre"));
}

void TestLookupRules::fitPrice_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("fitted");
    // Amounts are cut to at most six characters, dropping decimals with rounding. 1234,56 keeps
    // one decimal as 1234,6, and 12345,67 keeps none and rounds to 12346. 9999,99 rounds to 10000
    // and ends with no decimal. When even the rounded whole part needs seven characters, as
    // 999999,99 rounding to 1000000 does, the result is empty. A point works like the comma.
    QTest::newRow("fits") << "123,45" << "123,45";
    QTest::newRow("one decimal less") << "1234,56" << "1234,6";
    QTest::newRow("whole only") << "12345,67" << "12346";
    QTest::newRow("carry") << "9999,99" << "10000";
    QTest::newRow("carry to six digits") << "99999,99" << "100000";
    QTest::newRow("point") << "1234.56" << "1234.6";
    QTest::newRow("round down") << "12345,49" << "12345";
    QTest::newRow("too large") << "999999,99" << "";
    QTest::newRow("no separator, too long") << "1234567" << "";
    QTest::newRow("empty") << "" << "";
}

void TestLookupRules::fitPrice()
{
    QFETCH(QString, amount);
    QTEST(TLookupRules::fitPrice(amount), "fitted");
}

// ---- Import flags ------------------------------------------------------------------------

void TestLookupRules::importFlags_data()
{
    QTest::addColumn<TImportField>("field");
    QTest::addColumn<bool>("isbnAfter");
    QTest::addColumn<bool>("eanAfter");
    // When switched on, ISBN and EAN exclude each other; switching on any other field leaves the
    // default ISBN on and EAN off.
    QTest::newRow("EAN on turns ISBN off") << TImportField::EANCode << false << true;
    QTest::newRow("ISBN on turns EAN off") << TImportField::ISBNCode << true << false;
    QTest::newRow("another field leaves both") << TImportField::Weight << true << false;
}

void TestLookupRules::importFlags()
{
    QFETCH(TImportField, field);
    TSettings::ImportFields flags; // defaults: ISBN on, EAN off
    // EAN is turned on first so that turning ISBN on has something to switch off.
    if (field == TImportField::ISBNCode)
        TImportFlags::set(flags, TImportField::EANCode, true);
    TImportFlags::set(flags, field, true);
    QVERIFY(TImportFlags::get(flags, field));
    QTEST(flags.ISBNCode, "isbnAfter");
    QTEST(flags.EANCode, "eanAfter");
    // Turning a code off never turns the other on.
    TImportFlags::set(flags, TImportField::ISBNCode, false);
    TImportFlags::set(flags, TImportField::EANCode, false);
    QVERIFY(!flags.ISBNCode && !flags.EANCode);
}

void TestLookupRules::ignoreAndAcceptAll()
{
    TSettings::ImportFields flags;
    TImportFlags::ignoreAll(flags);
    // TImportFieldCount bounds the enum, so every field is visited; the message gives the index of
    // the one that fails.
    for (int i = 0; i < TImportFieldCount; ++i)
        QVERIFY2(!TImportFlags::get(flags, TImportField(i)), qPrintable(QString::number(i)));
    TImportFlags::acceptAll(flags);
    for (int i = 0; i < TImportFieldCount; ++i)
        QCOMPARE(TImportFlags::get(flags, TImportField(i)), TImportField(i) != TImportField::EANCode);
    QCOMPARE(TImportFlags::ignoreFieldText(), QStringLiteral("Ignorer ce champ"));
    QCOMPARE(TImportFlags::ignoreAllText(), QStringLiteral("Ignorer tous les champs"));
    QCOMPARE(TImportFlags::acceptAllText(), QStringLiteral("Accepter tous les champs"));
}

// ---- Authors -----------------------------------------------------------------------------

void TestLookupRules::authorSplit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("nick");
    QTest::addColumn<QString>("shownRole");
    // Names are matched against the collections first. "victor hugo" takes the author base's HUGO
    // Victor, and the DefaultAuthor role is shown as "Auteur". "Pierre Dac" matches ISAAC André by
    // nickname, and "Ursula K. Le Guin" matches a book's author with a two-word last name. Other
    // roles are shown as given.
    QTest::newRow("author base, first name first") << "victor hugo" << "DefaultAuthor" << "HUGO" << "Victor" << ""
                                                   << "Auteur";
    QTest::newRow("author base, nickname") << "Pierre Dac" << "Author" << "ISAAC" << "André" << "Pierre Dac"
                                           << "Author";
    QTest::newRow("book base") << "Ursula K. Le Guin" << "Illustrator" << "LE GUIN" << "Ursula K." << ""
                               << "Illustrator";
    // Without a match, two words split into first and last name. A first word of initials such as
    // J.K. keeps the name whole, as do three words, and a single word becomes the last name.
    QTest::newRow("two words") << "Jean-Paul Sartre" << "DefaultAuthor" << "Sartre" << "Jean-Paul" << ""
                               << "Auteur";
    QTest::newRow("apostrophe") << "Flann O'Brien" << "Author" << "O'Brien" << "Flann" << "" << "Author";
    QTest::newRow("initials are not a word") << "J.K. Rowling" << "Author" << "J.K. Rowling" << "" << ""
                                             << "Author";
    QTest::newRow("three words") << "Antoine de Saint-Exupéry" << "Author" << "Antoine de Saint-Exupéry" << ""
                                 << "" << "Author";
    QTest::newRow("one word") << "Moebius" << "Author" << "Moebius" << "" << "" << "Author";
}

void TestLookupRules::authorSplit()
{
    // Added again for every row, since init() reopens empty collections before each one.
    m_c->authors().addNew(QStringLiteral("HUGO"), QStringLiteral("Victor"), QString());
    m_c->authors().addNew(QStringLiteral("ISAAC"), QStringLiteral("André"), QStringLiteral("Pierre Dac"));
    TBook *book = m_c->books().addNew();
    book->AppendAuthor(QStringLiteral("LE GUIN"), QStringLiteral("Ursula K."), QString(), QStringLiteral("Auteur"));

    QFETCH(QString, name);
    QFETCH(QString, role);
    // TLookupAuthorNames reads the configuration and both collections; authorList() passes null
    // collections and splitting still works.
    const TLookupAuthorNames names(*m_config, &m_c->authors(), &m_c->books());
    const TLookupAuthor a = names.split(TAmazonCreator{role, name});
    QTEST(a.lastName, "last");
    QTEST(a.firstName, "first");
    QTEST(a.nickName, "nick");
    QTEST(a.role, "shownRole");
}

void TestLookupRules::authorList()
{
    using namespace TLookupAuthorList;
    const TLookupAuthor hugo{QStringLiteral("Hugo"), QStringLiteral("Victor"), {}, QStringLiteral("Auteur")};
    const TLookupAuthor zola{QStringLiteral("Zola"), QStringLiteral("Émile"), {}, QStringLiteral("Auteur")};
    const TLookupAuthor dore{QStringLiteral("Doré"), QStringLiteral("Gustave"), {}, QStringLiteral("Illustrateur")};
    QList<TLookupAuthor> list;
    // add() returns false for a name already listed, comparing without case and ignoring the role,
    // and the list is left as it was.
    QVERIFY(add(list, hugo));
    QVERIFY(add(list, zola));
    QVERIFY2(!add(list, {QStringLiteral("HUGO"), QStringLiteral("victor"), {}, QStringLiteral("Préface")}),
             "a name already listed, in another case or role");
    QVERIFY(add(list, dore));
    QCOMPARE(list, (QList<TLookupAuthor>{hugo, zola, dore}));
    // replace() refuses to give the entry at index 2 the names of another entry.
    QVERIFY2(!replace(list, 2, zola), "editing into another entry's names");
    // moveUp() and moveDown() return the new index. Moving zola from 2 up gives 1, while index 0
    // cannot go up and the last index cannot go down, so both stay where they are.
    QCOMPARE(moveUp(list, 2), 1);
    QCOMPARE(list, (QList<TLookupAuthor>{hugo, dore, zola}));
    QCOMPARE(moveUp(list, 0), 0);
    QCOMPARE(moveDown(list, 2), 2);
    QCOMPARE(moveDown(list, 0), 1);
    QCOMPARE(list, (QList<TLookupAuthor>{dore, hugo, zola}));
    remove(list, 1);
    QCOMPARE(list, (QList<TLookupAuthor>{dore, zola}));

    // Creators split once, a repeated name listed once.
    const TLookupAuthorNames names(*m_config, nullptr, nullptr);
    // The second "Victor Hugo" is dropped, and the entry kept has the role of its first
    // appearance, DefaultAuthor shown as "Auteur".
    const QList<TLookupAuthor> split = names.split(QList<TAmazonCreator>{
        {QStringLiteral("DefaultAuthor"), QStringLiteral("Victor Hugo")},
        {QStringLiteral("Author"), QStringLiteral("Victor Hugo")},
        {QStringLiteral("Illustrator"), QStringLiteral("Gustave Doré")}});
    QCOMPARE(split.size(), 2);
    QCOMPARE(split.at(0).role, QStringLiteral("Auteur"));
    QCOMPARE(split.at(1).lastName, QStringLiteral("Doré"));
}

// ---- The cached book ---------------------------------------------------------------------

void TestLookupRules::storeBackAndReviews()
{
    TCacheBook book = sampleBook();
    // The shown review starts at the first one, so there is no previous review and there is a next
    // one.
    QVERIFY(!book.hasPreviousReview());
    QVERIFY(book.hasNextReview());
    QCOMPARE(book.commentLabel(), QStringLiteral("Amazon.fr"));
    TLookupFields f = book.fields();
    QCOMPARE(f.dimensions, QStringLiteral("178x30"));
    QCOMPARE(f.comment, QStringLiteral("Premier avis"));

    book.nextReview();
    QVERIFY(!book.hasNextReview());
    // The second review has no source, hence the fallback label.
    QCOMPARE(book.commentLabel(), QStringLiteral("Commentaire"));
    f = book.fields();
    QCOMPARE(f.comment, QStringLiteral("Second avis"));

    // Edits come back from the display; the review shown takes the comment.
    f.title = QStringLiteral("Autre titre");
    f.dimensions = QStringLiteral("20 x 13");
    f.comment = QStringLiteral("Corrigé");
    const QList<TLookupAuthor> authors{{QStringLiteral("X"), {}, {}, QStringLiteral("Auteur")}};
    // storeBack() writes the fields and authors into the book and sets edited. The comment goes
    // into the review being shown, the second one, and the first review keeps its text.
    book.storeBack(f, authors);
    QVERIFY(book.edited);
    QCOMPARE(book.fields(), f);
    QCOMPARE(book.authors, authors);
    QCOMPARE(book.Reviews.at(0).content, QStringLiteral("Premier avis"));
    QCOMPARE(book.Reviews.at(1).content, QStringLiteral("Corrigé"));
    // Going back shows the first review's text again in fields().comment.
    book.previousReview();
    QCOMPARE(book.fields().comment, QStringLiteral("Premier avis"));

    // Without review, a comment typed becomes one named "Commentaire"; none stays none.
    TCacheBook bare(TAmazonBook{}, QString());
    TLookupFields empty = bare.fields();
    bare.storeBack(empty, {});
    QVERIFY(bare.Reviews.isEmpty());
    empty.comment = QStringLiteral("Mon avis");
    bare.storeBack(empty, {});
    QCOMPARE(bare.Reviews.size(), 1);
    QCOMPARE(bare.commentLabel(), QStringLiteral("Commentaire"));
    QCOMPARE(bare.fields().comment, QStringLiteral("Mon avis"));
}

void TestLookupRules::titleToggle()
{
    TCacheBook book = sampleBook();
    // toggleTitle() switches between the split title, with its cycle and volume, and the whole
    // received title, which clears both; a second toggle restores all three.
    QVERIFY(book.canToggleTitle());
    QCOMPARE(book.titleHint(), QStringLiteral("Titre original : Saga, Tome 6 : Harry Potter"));
    book.toggleTitle();
    QCOMPARE(book.fields().title, QStringLiteral("Saga, Tome 6 : Harry Potter"));
    QVERIFY(book.fields().cycle.isEmpty() && book.fields().volume.isEmpty());
    book.toggleTitle();
    QCOMPARE(book.fields().title, QStringLiteral("Harry Potter"));
    QCOMPARE(book.fields().cycle, QStringLiteral("Saga"));
    QCOMPARE(book.fields().volume, QStringLiteral("6"));

    TAmazonBook whole;
    whole.Title = QStringLiteral("Titre entier");
    // With no ReceivedTitle there is nothing to switch to, so toggleTitle() leaves the title alone
    // and the hint is empty.
    TCacheBook plain(whole);
    QVERIFY(!plain.canToggleTitle());
    plain.toggleTitle();
    QCOMPARE(plain.Title, QStringLiteral("Titre entier"));
    QVERIFY(plain.titleHint().isEmpty());
}

void TestLookupRules::cacheKeys()
{
    TLookupCache cache;
    TAmazonBook item;
    item.ASIN = QStringLiteral("A1");
    // add() returns a reference into the cache. Adding the same source and ASIN again returns that
    // very book instead of a new entry, so count() stays at 2.
    TCacheBook &fr = cache.add(item, QStringLiteral("fr"));
    TCacheBook &us = cache.add(item, QStringLiteral("us"));
    QVERIFY2(&fr != &us, "one identifier in two sources is two books");
    QCOMPARE(&cache.add(item, QStringLiteral("fr")), &fr);
    QCOMPARE(cache.count(), 2);
    QCOMPARE(cache.find(QStringLiteral("us"), QStringLiteral("A1")), &us);
    QVERIFY(!cache.find(QStringLiteral("de"), QStringLiteral("A1")));

    item.ASIN = QStringLiteral("A2");
    cache.add(item, QStringLiteral("fr"));
    // Identifiers and flags are paired by position within one source. A1 is deselected and A3,
    // absent from the cache, selects nothing, which leaves only A2.
    cache.updateSelection(QStringLiteral("fr"), {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")},
                          {false, true, true});
    QCOMPARE(cache.selectedBooks().size(), 1);
    QCOMPARE(cache.selectedBooks().at(0)->ASIN, QStringLiteral("A2"));
    cache.clearSelection();
    QVERIFY(cache.selectedBooks().isEmpty());
    cache.setCurrent(&fr);
    // clear() drops the current book as well, so current() is null afterwards.
    cache.clear();
    QVERIFY(!cache.current());
    QCOMPARE(cache.count(), 0);
}

// ---- Merge into the editor ---------------------------------------------------------------

void TestLookupRules::editorMerge_data()
{
    QTest::addColumn<bool>("replace");
    QTest::addColumn<bool>("ean");
    QTest::addColumn<bool>("ignorePublisher");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("publisher");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("link");
    // Without replace, the editor's title is not in the plan, so value() gives an empty string,
    // and the link stays empty. With replace, both come from the book. The code is the ISBN unless
    // EAN is on, and the cost is the fitted 12346 in every row.
    QTest::newRow("empty fields filled, title kept") << false << false << false << "" << "Scholastic"
                                                     << "0439784549" << "12346" << "";
    QTest::newRow("replace") << true << false << false << "Harry Potter" << "Scholastic" << "0439784549"
                             << "12346" << "http://127.0.0.1/dp/0439784549";
    QTest::newRow("EAN chosen") << true << true << false << "Harry Potter" << "Scholastic" << "9780439784542"
                                << "12346" << "http://127.0.0.1/dp/0439784549";
    QTest::newRow("field ignored") << true << false << true << "Harry Potter" << "" << "0439784549" << "12346"
                                   << "http://127.0.0.1/dp/0439784549";
}

void TestLookupRules::editorMerge()
{
    QFETCH(bool, replace);
    QFETCH(bool, ean);
    QFETCH(bool, ignorePublisher);
    TSettings::ImportFields flags;
    if (ean)
        TImportFlags::set(flags, TImportField::EANCode, true);
    if (ignorePublisher)
        TImportFlags::set(flags, TImportField::Publisher, false);
    TEditorValues editor;
    editor.title = QStringLiteral("Mon titre");
    editor.hasLinks = true;
    TCacheBook book = sampleBook();
    book.pictureFiles = {QStringLiteral("/cache/a.jpg")};

    // The plan holds column values looked up with has() and value(), plus the link, the authors
    // and the pictures, which are taken from pictureFiles as they are.
    const TEditorMerge m = planEditorMerge(book, editor, flags, replace);
    QTEST(m.value(BookColumn::Title), "title");
    QCOMPARE(m.has(BookColumn::Title), replace);
    QTEST(m.value(BookColumn::Publisher), "publisher");
    QTEST(m.value(BookColumn::Code), "code");
    QTEST(m.value(BookColumn::Cost), "cost");
    // The currency code EUR is planned as the € sign.
    QCOMPARE(m.value(BookColumn::Currency), QStringLiteral("€"));
    QTEST(m.link, "link");
    QVERIFY(m.setPictures);
    QCOMPARE(m.pictures, book.pictureFiles);
    QCOMPARE(m.value(BookColumn::Dimensions), QStringLiteral("178x30"));
    QCOMPARE(m.value(BookColumn::Weight), QStringLiteral("680"));
    QCOMPARE(m.value(BookColumn::Comments), QStringLiteral("Premier avis"));

    // Every field ignored: only the title and nothing else (no code either).
    TImportFlags::ignoreAll(flags);
    const TEditorMerge none = planEditorMerge(book, TEditorValues{}, flags, replace);
    // values holds column and value pairs; only the Title pair is left.
    QCOMPARE(none.values.size(), 1);
    QCOMPARE(none.values.at(0).first, BookColumn::Title);
    QVERIFY(none.link.isEmpty() && !none.setPictures);
}

void TestLookupRules::editorAuthors()
{
    TCacheBook book = sampleBook();
    const TLookupAuthor rowling = book.authors.at(0);
    const TLookupAuthor other{QStringLiteral("Grandpré"), QStringLiteral("Mary"), {}, QStringLiteral("Illustrator")};
    book.authors.append(other);
    TEditorValues editor;
    const TLookupAuthor kept{QStringLiteral("Ménard"), QStringLiteral("Jean-François"), {}, QStringLiteral("Traducteur")};
    // The editor holds Ménard plus Rowling spelled in other case, so the merges below show how
    // names already there are matched.
    editor.authors = {kept, {QStringLiteral("ROWLING"), QStringLiteral("j. k."), {}, QStringLiteral("Auteur")}};
    const TSettings::ImportFields flags;

    // A single-author editor: its author is replaced.
    editor.multiAuthor = false;
    // Two authors are found, so the plan replaces the single author and switches the editor to
    // several authors.
    TEditorMerge m = planEditorMerge(book, editor, flags, false);
    QVERIFY(m.setAuthors && m.multiAuthor);
    QCOMPARE(m.authors, (QList<TLookupAuthor>{rowling, other}));

    // The several-authors list without replacing: added after, names listed skipped.
    editor.multiAuthor = true;
    m = planEditorMerge(book, editor, flags, false);
    // The editor's "ROWLING j. k." counts as the found Rowling: its spelling stays and only
    // Grandpré is added after the editor's list.
    QCOMPARE(m.authors, (QList<TLookupAuthor>{kept, editor.authors.at(1), other}));

    // Replacing: the found authors alone; one author is not the list.
    book.authors = {rowling};
    m = planEditorMerge(book, editor, flags, true);
    QCOMPARE(m.authors, QList<TLookupAuthor>{rowling});
    QVERIFY(!m.multiAuthor);

    // No author found: the editor's stay.
    book.authors.clear();
    QVERIFY(!planEditorMerge(book, editor, flags, true).setAuthors);
}

// ---- Picture names -----------------------------------------------------------------------

void TestLookupRules::pictureNames_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<bool>("deleteSpaces");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    // From number 2 on, names get a " #n" suffix.
    QTest::newRow("first") << "Saint-Exupéry Antoine - Le Petit Prince" << false << 1
                           << "Saint-Exupéry Antoine - Le Petit Prince";
    QTest::newRow("second") << "Saint-Exupéry Antoine - Le Petit Prince" << false << 2
                            << "Saint-Exupéry Antoine - Le Petit Prince #2";
    // Characters a file name cannot hold are changed: ":", "/", "\\" and "|" become "-", "?", "*",
    // "<" and ">" are dropped, and double quotes become single ones.
    QTest::newRow("replaced characters") << "A: b? c/d \\e *f \"g\" <h> |i" << false << 1 << "A- b c-d -e f 'g' h -i";
    // Deleting spaces capitalises each word and drops the apostrophe, the comma and the spaces, so
    // "l'homme qui rit, tome 1" gives LHommeQuiRitTome1.
    QTest::newRow("delete spaces") << "l'homme qui rit, tome 1" << true << 3 << "LHommeQuiRitTome1 #3";
    // Leading dots and control characters, the tab included, are removed.
    QTest::newRow("leading dots and controls") << "..\x01Titre\tcaché" << false << 1 << "Titrecaché";
    // A base left empty falls back to "Image".
    QTest::newRow("nothing left") << "???" << false << 2 << "Image #2";
}

void TestLookupRules::pictureNames()
{
    QFETCH(QString, base);
    QFETCH(bool, deleteSpaces);
    QFETCH(int, number);
    QTEST(TPictureNames::bookPictureName(base, deleteSpaces, number), "name");

    // A long title stays within 255 bytes with its extension and a number,
    // and is never cut inside a character.
    const QString longBase = QString(300, QChar(0x00E9)) + QStringLiteral("😀") + base;
    const QString cut = TPictureNames::bookPictureName(longBase, deleteSpaces, 12);
    QVERIFY(cut.endsWith(QStringLiteral(" #12")));
    QVERIFY((cut + QStringLiteral(".jpeg #999")).toUtf8().size() <= 255);
    QVERIFY(QString::fromUtf8(cut.toUtf8()) == cut);
}

void TestLookupRules::cacheNames()
{
    const QUrl one(QStringLiteral("http://127.0.0.1:8080/a/cover.jpg"));
    const QUrl two(QStringLiteral("http://127.0.0.1:8080/b/cover.jpg"));
    // Cache names depend on more than the last segment, so two covers both named cover.jpg get
    // different names. An extension passed in is appended to the name built without one.
    QVERIFY(TPictureNames::cacheName(one, QStringLiteral(".jpg")) != TPictureNames::cacheName(two, QStringLiteral(".jpg")));
    QCOMPARE(TPictureNames::cacheName(one, QStringLiteral(".png")),
             TPictureNames::cacheName(QUrl(one), QString()) + QStringLiteral(".png"));

    const QString dir = m_dir->path();
    // The files have no extension, so pictureExtension() has to go by their leading bytes; an HTML
    // page gets no picture extension.
    QVERIFY(writeFile(dir + QStringLiteral("/p"), QByteArray("\x89PNG\r\n\x1A\n0000", 12)));
    QVERIFY(writeFile(dir + QStringLiteral("/j"), QByteArray("\xFF\xD8\xFF\xE0", 4)));
    QVERIFY(writeFile(dir + QStringLiteral("/h"), "<html><body>Not found</body></html>"));
    QCOMPARE(TPictureNames::pictureExtension(dir + QStringLiteral("/p")), QStringLiteral(".png"));
    QCOMPARE(TPictureNames::pictureExtension(dir + QStringLiteral("/j")), QStringLiteral(".jpg"));
    QVERIFY(TPictureNames::pictureExtension(dir + QStringLiteral("/h")).isEmpty());
}

void TestLookupRules::longTitleAdopted()
{
    // A title with ":", "?" and "/" whose 200 characters (the most a title
    // holds) take 400 bytes: the picture is copied under a name the file
    // system takes.
    const QString source = cacheFolder() + QStringLiteral("/x.jpg");
    // Any content will do, as long as the copy can be compared with it byte for byte.
    QVERIFY(writeFile(source, "jpg"));
    TBook book(m_config.get());
    book.SetTitle(QStringLiteral("Qui: quoi? et/ou ") + QString(300, QChar(0x00E9)));
    book.Pictures.append(source);
    // AdoptPictures(false) copies the cached picture into the picture folder. Picture() is then
    // expected to give that copy.
    book.AdoptPictures(false);
    const QString target = book.Picture();
    QVERIFY2(QFile::exists(target), qPrintable(target));
    QCOMPARE(readFile(target), QByteArray("jpg"));
    // The start of the name shows the same replacements as pictureNames(): ": " becomes "- ", "?"
    // is dropped and "/" becomes "-".
    QVERIFY(QFileInfo(target).fileName().startsWith(QStringLiteral("Qui- quoi et-ou ééé")));
    QVERIFY(QFileInfo(target).fileName().toUtf8().size() <= 255);
}

// ---- New books ---------------------------------------------------------------------------

void TestLookupRules::newBooks()
{
    // IncludeAuthor puts the author's formatted name and " - " before the title in picture names.
    m_config->IncludeAuthor = true;
    const QString a = cacheFolder() + QStringLiteral("/aaa.jpg");
    const QString b = cacheFolder() + QStringLiteral("/bbb.jpg");
    QVERIFY(writeFile(a, "front"));
    QVERIFY(writeFile(b, "back"));
    TCacheBook one = sampleBook();
    one.Title = QStringLiteral("Le Petit Prince");
    one.authors = {{QStringLiteral("Saint-Exupéry"), QStringLiteral("Antoine"), {}, QStringLiteral("Auteur")}};
    one.pictureFiles = {a, b};
    TCacheBook two = sampleBook();
    two.Title = QStringLiteral("Sans image");
    // 9,90 already fits within six characters, so the cost is kept as it is.
    two.MainCost.amount = QStringLiteral("9,90");

    TNewLookupBooks run(*m_c);
    // run() returns true when every book was added; with false as the second argument, cached
    // pictures are removed once copied.
    QVERIFY(run.run({&one, &two}, false));
    QCOMPARE(run.added().size(), 2);
    QCOMPARE(m_c->books().count(), 2);
    QVERIFY(m_c->books().isModified());

    const TBook *first = run.added().at(0);
    const QString name = formatName(*m_config, QStringLiteral("Saint-Exupéry"), QStringLiteral("Antoine"), {}, false)
                         + QStringLiteral(" - Le Petit Prince");
    // The first picture takes the bare name and the second adds " #2"; cleanPath normalises the
    // joined path before comparing.
    QCOMPARE(first->Pictures.at(0), QDir::cleanPath(pictureFolder() + u'/' + name + QStringLiteral(".jpg")));
    QCOMPARE(first->Pictures.at(1), QDir::cleanPath(pictureFolder() + u'/' + name + QStringLiteral(" #2.jpg")));
    QCOMPARE(readFile(first->Pictures.at(1)), QByteArray("back"));
    QVERIFY2(!QFile::exists(a) && !QFile::exists(b), "cached files go once copied");
    QCOMPARE(first->Title(), QStringLiteral("Le Petit Prince"));
    QCOMPARE(first->AuthorLastName(), QStringLiteral("Saint-Exupéry"));
    QCOMPARE(first->Location(), QStringLiteral("Salon"));
    QCOMPARE(first->Code(), QStringLiteral("0439784549"));
    QCOMPARE(first->Cost(), QStringLiteral("12346"));
    QCOMPARE(first->Currency(), QStringLiteral("€"));
    QCOMPARE(first->Link(), QStringLiteral("http://127.0.0.1/dp/0439784549"));
    QCOMPARE(first->Comments(), QStringLiteral("Premier avis"));
    QCOMPARE(first->Cycle(), QStringLiteral("Saga"));
    QCOMPARE(first->Dimensions(), QStringLiteral("178x30"));
    QCOMPARE(run.added().at(1)->Cost(), QStringLiteral("9,90"));
    QVERIFY(run.added().at(1)->Pictures.isEmpty());
    // Two files in all, since the second book had no pictures.
    QCOMPARE(QDir(pictureFolder()).entryList(QDir::Files).size(), 2);
}

void TestLookupRules::newBookPictureReuse()
{
    const QString a = cacheFolder() + QStringLiteral("/a.jpg");
    const QString b = cacheFolder() + QStringLiteral("/b.jpg");
    QVERIFY(writeFile(a, "same"));
    QVERIFY(writeFile(b, "different"));
    // The folder already holds a file with the same bytes as a under the first name, and different
    // bytes under the #2 name.
    QVERIFY(writeFile(pictureFolder() + QStringLiteral("/Harry Potter.jpg"), "same"));
    QVERIFY(writeFile(pictureFolder() + QStringLiteral("/Harry Potter #2.jpg"), "other"));
    TCacheBook one = sampleBook();
    one.pictureFiles = {a};
    TCacheBook two = sampleBook(); // the same title: names never given out twice
    two.pictureFiles = {b};

    TNewLookupBooks run(*m_c);
    QVERIFY(run.run({&one, &two}, false));
    // The first book takes the existing identical file instead of making a copy.
    QCOMPARE(run.added().at(0)->Picture(), pictureFolder() + QStringLiteral("/Harry Potter.jpg"));
    // The second book has the same title, but #2 holds other bytes, so it gets #3 and #2 is left
    // untouched.
    QCOMPARE(run.added().at(1)->Picture(), pictureFolder() + QStringLiteral("/Harry Potter #3.jpg"));
    QCOMPARE(readFile(pictureFolder() + QStringLiteral("/Harry Potter #2.jpg")), QByteArray("other"));
    QCOMPARE(readFile(pictureFolder() + QStringLiteral("/Harry Potter #3.jpg")), QByteArray("different"));
    // Three files means no copy was made for a and one was made for b.
    QCOMPARE(QDir(pictureFolder()).entryList(QDir::Files).size(), 3);
}

void TestLookupRules::newBooksReadOnlyFolder()
{
    const QString a = cacheFolder() + QStringLiteral("/a.jpg");
    const QString b = cacheFolder() + QStringLiteral("/b.jpg");
    QVERIFY(writeFile(a, "one"));
    QVERIFY(writeFile(b, "two"));
    TCacheBook one = sampleBook();
    one.pictureFiles = {a};
    TCacheBook two = sampleBook();
    two.Title = QStringLiteral("Autre");
    two.pictureFiles = {b};

    // The second copy fails: the first is taken back, no book is added.
    TNewLookupBooks run(*m_c);
    // copyAllowed is asked with each target path; refusing the one containing "Autre" makes the
    // second copy fail after the first succeeded.
    run.copyAllowed = [](const QString &target) { return !target.contains(QStringLiteral("Autre")); };
    QVERIFY(!run.run({&one, &two}, false));
    QCOMPARE(m_c->books().count(), 0);
    QVERIFY(!m_c->books().isModified());
    QVERIFY(run.added().isEmpty());
    // The error says no book was added and names the target that failed.
    QVERIFY(run.error().contains(QStringLiteral("aucun livre n'a été ajouté")));
    QVERIFY(run.error().contains(QStringLiteral("Autre.jpg")));
    QVERIFY2(QDir(pictureFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty(), "no stray file");
    QVERIFY2(QFile::exists(a) && QFile::exists(b), "the cache stays for another try");

    // A folder the user cannot write to, for real (root writes anywhere).
    QFile::setPermissions(pictureFolder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (QFileInfo(pictureFolder()).isWritable()) {
        QFile::setPermissions(pictureFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return;
    }
    TNewLookupBooks real(*m_c);
    const bool done = real.run({&one}, false);
    // Permissions are restored before any check, so a failing QVERIFY cannot leave the folder
    // read-only for cleanup.
    QFile::setPermissions(pictureFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!done);
    QCOMPARE(m_c->books().count(), 0);
    QVERIFY(QDir(pictureFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TestLookupRules::editorPicturesAllOrNothing_data()
{
    QTest::addColumn<int>("failing"); // the copy that fails, 0: none
    QTest::newRow("all copied") << 0;
    QTest::newRow("first copy fails") << 1;
    QTest::newRow("second copy fails") << 2;
    QTest::newRow("last copy fails") << 3;
}

// The editor's merge takes its pictures into the picture folder before it
// changes anything: all three, or, when one copy fails, none, with the
// merge left as it was and the cached files kept.
void TestLookupRules::editorPicturesAllOrNothing()
{
    QFETCH(int, failing);
    QStringList cached;
    // Three cached pictures, one of them a png, each holding its own name so that its copy can be
    // matched back to it.
    for (const char *name : {"a.jpg", "b.png", "c.jpg"}) {
        cached << cacheFolder() + u'/' + QLatin1String(name);
        QVERIFY(writeFile(cached.last(), QByteArray("picture ") + name));
    }
    const QString kept = pictureFolder() + QStringLiteral("/deja.jpg");
    QVERIFY(writeFile(kept, "already there"));
    TCacheBook found = sampleBook();
    found.pictureFiles = cached;
    m_config->IncludeAuthor = true;
    TEditorValues editor;
    editor.title = QStringLiteral("Titre du livre");
    // Default flags and no replace; the plan must include pictures, or adoption would have nothing
    // to do.
    const TEditorMerge planned = planEditorMerge(found, editor, TSettings::ImportFields{}, false);
    QVERIFY(planned.setPictures);
    TEditorMerge merge = planned;
    int copies = 0;
    QString error;
    // The callback is asked before each copy. Counting its calls makes copy number failing refuse
    // while all others go ahead; with failing at 0, no call matches.
    const bool done = adoptMergePictures(merge, editor, *m_config, &error, [&](const QString &) {
        return ++copies != failing;
    });
    // Sorted by name with hidden files included, so any leftover partial or temporary file would
    // show.
    const QStringList folder = QDir(pictureFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    if (failing) {
        QVERIFY(!done);
        // On failure, merge.pictures stays as planned and still points into the cache.
        QCOMPARE(merge.pictures, planned.pictures);
        QCOMPARE(folder, QStringList{QStringLiteral("deja.jpg")});
        for (const QString &file : cached)
            QVERIFY2(QFile::exists(file), qPrintable(file));
        QVERIFY(error.contains(QStringLiteral("le livre n'a pas été modifié")));
        // cached.at(failing - 1) is the source whose copy was refused, so its file name must
        // appear in the error.
        QVERIFY2(error.contains(QFileInfo(cached.at(failing - 1)).fileName()), qPrintable(error));
        return;
    }
    QVERIFY2(done, qPrintable(error));
    // Named after the title the editor keeps and the author it takes.
    const QString base = formatName(*m_config, QStringLiteral("Rowling"), QStringLiteral("J. K."), {}, false)
                         + QStringLiteral(" - Titre du livre");
    // The numbers follow the source order, and each copy keeps its own extension: .jpg, #2.png,
    // #3.jpg.
    QCOMPARE(merge.pictures, (QStringList{pictureFolder() + u'/' + base + QStringLiteral(".jpg"),
                                          pictureFolder() + u'/' + base + QStringLiteral(" #2.png"),
                                          pictureFolder() + u'/' + base + QStringLiteral(" #3.jpg")}));
    for (int i = 0; i < cached.size(); ++i) {
        QCOMPARE(readFile(merge.pictures.at(i)), QByteArray("picture ") + QFileInfo(cached.at(i)).fileName().toLatin1());
        QVERIFY2(!QFile::exists(cached.at(i)), "the cached file went once copied");
    }
    // Four files: the three copies next to deja.jpg, which is left as it was.
    QCOMPARE(folder.size(), 4);
}

void TestLookupRules::newBooksKeepCache()
{
    const QString a = cacheFolder() + QStringLiteral("/a.jpg");
    QVERIFY(writeFile(a, "one"));
    TCacheBook one = sampleBook();
    one.pictureFiles = {a};
    // With Import.Pictures off, the book is added without pictures and the cached file is not
    // touched.
    m_config->Import.Pictures = false;
    TNewLookupBooks skip(*m_c);
    QVERIFY(skip.run({&one}, false));
    QVERIFY2(skip.added().at(0)->Pictures.isEmpty(), "pictures not chosen");
    QVERIFY(QFile::exists(a));

    m_config->Import.Pictures = true;
    TNewLookupBooks keep(*m_c);
    // With true as the second argument, the cached file stays after copying, and the book still
    // gets its copy.
    QVERIFY(keep.run({&one}, true));
    QVERIFY2(QFile::exists(a), "Ctrl keeps the results and their cached pictures");
    QCOMPARE(readFile(keep.added().at(0)->Picture()), QByteArray("one"));
}

QTEST_GUILESS_MAIN(TestLookupRules)
#include "tst_lookuprules.moc"

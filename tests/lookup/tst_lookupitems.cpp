#include "lookup/TAmazonAnswer.h"
#include "lookup/TAmazonCurrency.h"
#include "lookup/TAmazonItems.h"
#include "lookup/TAmazonRequest.h"
#include "lookup/TLookupTransport.h"
#include "lookup/TXmlNode.h"
#include "support/TTestText.h"

#include <QFile>
#include <QLocale>
#include <QTest>
#include <QTimeZone>
#include <QUrlQuery>

// The widget-free pieces of the catalogue lookup: URL, signature, reading of
// the answers into items, units, prices and reviews.
class TestLookupItems : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void signatureVectors_data();
    void signatureVectors();
    void encodeValue_data();
    void encodeValue();
    void requestUrl_data();
    void requestUrl();
    void canonicalOrderOfIsbnLookup();
    void redirectSafety_data();
    void redirectSafety();
    void answerKind_data();
    void answerKind();
    void totalsCapped();
    void titleSplit_data();
    void titleSplit();
    void dimensions_data();
    void dimensions();
    void amountText_data();
    void amountText();
    void convert_data();
    void convert();
    void currencyCodesAndSymbols();
    void reviewCleanUp_data();
    void reviewCleanUp();
    void authorsAndCreators();
    void pictures();
    void recordedBook();
    void recordedJapaneseAndGerman();

private:
    static QByteArray recorded(const char *name);
    static QList<TAmazonBook> itemsOf(const QByteArray &body, const TAmazonCurrency *currency = nullptr);
};

void TestLookupItems::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

QByteArray TestLookupItems::recorded(const char *name)
{
    QFile file(QStringLiteral(TOMARY_SHARED_TESTDATA "/catalogue/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing recorded answer %s", name);
    return file.readAll();
}

QList<TAmazonBook> TestLookupItems::itemsOf(const QByteArray &body, const TAmazonCurrency *currency)
{
    const TAmazonAnswer answer = TAmazonAnswer::read(body);
    TItemSettings settings;
    settings.currency = currency;
    QList<TAmazonBook> books;
    for (const TXmlNode *item : answer.items) {
        TAmazonBook book;
        book.ParseItem(*item, settings);
        books << book;
    }
    return books;
}

// ---- URL and signature ---------------------------------------------------------------------

void TestLookupItems::signatureVectors_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("canonical");
    QTest::addColumn<QString>("signature");
    QTest::newRow("2013 guide")
        << s("http://webservices.amazon.com/onca/xml?Service=AWSECommerceService&AWSAccessKeyId=AKIAIOSFODNN7EXAMPLE"
             "&AssociateTag=mytag-20&Operation=ItemLookup&ItemId=0679722769"
             "&ResponseGroup=Images,ItemAttributes,Offers,Reviews&Version=2013-08-01&Timestamp=2014-08-18T12:00:00Z")
        << s("AWSAccessKeyId=AKIAIOSFODNN7EXAMPLE&AssociateTag=mytag-20&ItemId=0679722769&Operation=ItemLookup"
             "&ResponseGroup=Images%2CItemAttributes%2COffers%2CReviews&Service=AWSECommerceService"
             "&Timestamp=2014-08-18T12%3A00%3A00Z&Version=2013-08-01")
        << s("j7bZM0LXZ9eXeZruTqWm2DIvDYVUU3wxPPpp%2BiXxzQc%3D");
    QTest::newRow("2009 guide")
        << s("http://webservices.amazon.com/onca/xml?Service=AWSECommerceService&AWSAccessKeyId=00000000000000000000"
             "&Operation=ItemLookup&ItemId=0679722769&ResponseGroup=ItemAttributes,Offers,Images,Reviews"
             "&Version=2009-01-06&Timestamp=2009-01-01T12:00:00Z")
        << s("AWSAccessKeyId=00000000000000000000&ItemId=0679722769&Operation=ItemLookup"
             "&ResponseGroup=ItemAttributes%2COffers%2CImages%2CReviews&Service=AWSECommerceService"
             "&Timestamp=2009-01-01T12%3A00%3A00Z&Version=2009-01-06")
        << s("Nace%2BU3Az4OhN7tISqgs1vdLBHBEijWcBeCqL5xN9xg%3D");
}

void TestLookupItems::signatureVectors()
{
    QFETCH(QString, url);
    QFETCH(QString, canonical);
    QFETCH(QString, signature);
    QCOMPARE(TAmazonSigning::canonicalQuery(url.mid(url.indexOf(u'?') + 1)), canonical);
    QCOMPARE(TAmazonSigning::signUrl(url, "1234567890"),
             s("http://webservices.amazon.com/onca/xml?") + canonical + s("&Signature=") + signature);
}

void TestLookupItems::encodeValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("encoded");
    QTest::newRow("folded, apostrophe") << s("Hergé L'Île noire") << s("Herge%20L%20Ile%20noire");
    // Before: these went raw and broke the query or its signature.
    QTest::newRow("query characters") << s("a&b+c=d#e%f") << s("a%26b%2Bc%3Dd%23e%25f");
    QTest::newRow("beyond Latin-1") << s("Œuvre 東京") << s("%C5%92uvre%20%E6%9D%B1%E4%BA%AC");
    QTest::newRow("not folded") << s("ß€") << s("%C3%9F%E2%82%AC");
    QTest::newRow("unreserved kept") << s("A-z_0.9~") << s("A-z_0.9~");
}

void TestLookupItems::encodeValue()
{
    QFETCH(QString, value);
    QFETCH(QString, encoded);
    QCOMPARE(TAmazonSigning::encodeValue(value), encoded);
}

void TestLookupItems::requestUrl_data()
{
    QTest::addColumn<int>("operation"); // 0 look-up, 1 search
    QTest::addColumn<int>("idType");
    QTest::addColumn<QString>("author");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("sign");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    QTest::newRow("keywords") << 1 << 0 << s("Hergé") << s("L'Île noire") << 1 << true
                              << QStringList{s("&Keywords=Herge%20L%20Ile%20noire&"), s("&SearchIndex=Books&")}
                              << QStringList{s("ItemPage"), s("&Author=")};
    QTest::newRow("nothing to search") << 1 << 0 << QString() << QString() << 1 << true << QStringList{}
                                       << QStringList{s("Keywords")};
    QTest::newRow("title alone") << 1 << 0 << QString() << s("Dune") << 1 << true
                                 << QStringList{s("&Keywords=%20Dune&")} << QStringList{};
    QTest::newRow("search page 3") << 1 << 0 << s("A") << QString() << 3 << true
                                   << QStringList{s("&ItemPage=3&")} << QStringList{s("OfferPage")};
    QTest::newRow("look-up page 3") << 0 << int(TIdType::ASIN) << QString() << QString() << 3 << true
                                    << QStringList{s("&OfferPage=3&")} << QStringList{s("ItemPage")};
    QTest::newRow("by ASIN") << 0 << int(TIdType::ASIN) << QString() << QString() << 1 << true
                             << QStringList{s("&ItemId=B000TEST&"), s("&ResponseGroup=Medium&")}
                             << QStringList{s("SearchIndex"), s("IdType"), s("MerchantId")};
    QTest::newRow("by ISBN") << 0 << int(TIdType::ISBN) << QString() << QString() << 1 << true
                             << QStringList{s("&SearchIndex=Books&"), s("&IdType=ISBN&"), s("&MerchantId=Amazon&")}
                             << QStringList{};
    QTest::newRow("unsigned search") << 1 << 0 << s("Hergé") << s("Tintin") << 1 << false
                                     << QStringList{s("&Author=Herge&Title=Tintin&ResponseGroup=Small&Version=2011-08-01")}
                                     << QStringList{s("Signature"), s("Timestamp"), s("Keywords")};
}

void TestLookupItems::requestUrl()
{
    QFETCH(int, operation);
    QFETCH(int, idType);
    QFETCH(QString, author);
    QFETCH(QString, title);
    QFETCH(int, page);
    QFETCH(bool, sign);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    TAmazonRequest r;
    r.operation = operation ? TAmazonRequest::Operation::Search : TAmazonRequest::Operation::Lookup;
    r.endpoint = s("https://webservices.amazon.fr");
    r.accessKey = s("AK");
    r.secretKey = s("SK");
    r.associateTag = s("tag-21");
    r.idType = TIdType(idType);
    r.code = s("B000TEST");
    r.author = author;
    r.title = title;
    r.page = page;
    r.group = operation ? TResponseGroup::Small : TResponseGroup::Medium;
    r.sign = sign;
    r.timestamp = QDateTime(QDate(2011, 8, 1), QTime(9, 5, 7), Qt::UTC);
    const QString url = TAmazonSigning::requestUrl(r) + u'&';
    QVERIFY(url.startsWith(s("https://webservices.amazon.fr/onca/xml?")));
    for (const QString &p : present)
        QVERIFY2(url.contains(p), qPrintable(url));
    for (const QString &a : absent)
        QVERIFY2(!url.contains(a), qPrintable(url));
    if (sign) {
        QVERIFY(url.contains(s("&Timestamp=2011-08-01T09%3A05%3A07Z&")));
        QVERIFY(url.indexOf(s("&Signature=")) > url.indexOf(s("&Version=")));
    }
}

void TestLookupItems::canonicalOrderOfIsbnLookup()
{
    TAmazonRequest r;
    r.endpoint = s("https://webservices.amazon.fr");
    r.accessKey = s("AK");
    r.secretKey = s("SK");
    r.associateTag = s("tag");
    r.idType = TIdType::ISBN;
    r.code = s("2070612759");
    r.timestamp = QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
    const QString url = TAmazonSigning::requestUrl(r);
    QStringList names;
    for (const QString &p : url.mid(url.indexOf(u'?') + 1).split(u'&'))
        names << p.section(u'=', 0, 0);
    QCOMPARE(names, (QStringList{s("AWSAccessKeyId"), s("AssociateTag"), s("IdType"), s("ItemId"), s("MerchantId"),
                                 s("Operation"), s("ResponseGroup"), s("SearchIndex"), s("Service"), s("Timestamp"),
                                 s("Version"), s("Signature")}));
    const QString masked = TAmazonSigning::maskedUrl(url);
    QVERIFY(masked.contains(s("AWSAccessKeyId=XXXX&")) && masked.contains(s("AssociateTag=XXXX&")));
    QVERIFY(masked.endsWith(s("&Signature=XXXX")));
}

void TestLookupItems::redirectSafety_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("safe");
    QTest::newRow("http to https") << s("http://a/onca/xml") << s("https://b/x") << true;
    QTest::newRow("https to https") << s("https://a/onca/xml") << s("https://b/x") << true;
    QTest::newRow("https to http") << s("https://a/onca/xml") << s("http://a/x") << false;
    QTest::newRow("to a file") << s("http://a/onca/xml") << s("file:///etc/passwd") << false;
    QTest::newRow("to ftp") << s("http://a/onca/xml") << s("ftp://a/x") << false;
}

void TestLookupItems::redirectSafety()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, safe);
    QCOMPARE(TLookupTransport::isSafeRedirect(QUrl(from), QUrl(to)), safe);
}

// ---- Answers -------------------------------------------------------------------------------

void TestLookupItems::answerKind_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("error");
    // Before: refused, since it has no "<?xml version" declaration.
    QTest::newRow("French error, no declaration")
        << recorded("fr-itemlookup-error-invalidparametervalue.xml") << int(TAmazonAnswer::Kind::Response) << 0
        << s("Le service refuse une valeur de la demande : 1234567890123 is not a valid value for ItemId. "
             "Please change this value and retry your request.");
    QTest::newRow("no match") << recorded("us-itemsearch-error-noexactmatches.xml")
                              << int(TAmazonAnswer::Kind::Response) << 0
                              << s("Aucun livre ne correspond à cette recherche.");
    // Before: read as an empty answer, "nothing found".
    QTest::newRow("throttled") << recorded("error-requestthrottled.xml") << int(TAmazonAnswer::Kind::ErrorDocument) << 0
                               << s("Le service refuse des demandes trop rapprochées ; réessayez dans un moment.");
    // Before: passed, having the declaration.
    QTest::newRow("XHTML page") << QByteArray("<?xml version=\"1.0\"?><html xmlns=\"http://www.w3.org/1999/xhtml\">"
                                              "<body><Items><Item/></Items></body></html>")
                                << int(TAmazonAnswer::Kind::NotAnswer) << 0 << QString();
    QTest::newRow("malformed") << QByteArray("<ItemLookupResponse><Items><Item>") << int(TAmazonAnswer::Kind::NotAnswer)
                               << 0 << QString();
    QTest::newRow("empty") << QByteArray() << int(TAmazonAnswer::Kind::NotAnswer) << 0 << QString();
    QTest::newRow("book") << recorded("us-itemlookup-isbn-trimmed.xml") << int(TAmazonAnswer::Kind::Response) << 1
                          << QString();
}

void TestLookupItems::answerKind()
{
    QFETCH(QByteArray, body);
    QFETCH(int, kind);
    QFETCH(int, items);
    QFETCH(QString, error);
    const TAmazonAnswer answer = TAmazonAnswer::read(body);
    QCOMPARE(int(answer.kind), kind);
    QCOMPARE(int(answer.items.size()), items);
    QCOMPARE(answer.errorText, error);
}

void TestLookupItems::totalsCapped()
{
    const TAmazonAnswer big = TAmazonAnswer::read("<ItemSearchResponse><Items><TotalResults>250</TotalResults>"
                                                  "<TotalPages>25</TotalPages></Items></ItemSearchResponse>");
    QCOMPARE(big.totalResults, 100);
    QCOMPARE(big.totalPages, 10);
    const TAmazonAnswer odd = TAmazonAnswer::read("<ItemSearchResponse><Items><TotalResults>beaucoup</TotalResults>"
                                                  "<TotalPages>-3</TotalPages></Items></ItemSearchResponse>");
    QCOMPARE(odd.totalResults, 0);
    QCOMPARE(odd.totalPages, 0);
    const TAmazonAnswer de = TAmazonAnswer::read(recorded("de-itemsearch-large-books.xml"));
    QCOMPARE(de.totalResults, 100); // 104
    QCOMPARE(de.totalPages, 10);    // 11
}

// ---- Items ---------------------------------------------------------------------------------

void TestLookupItems::titleSplit_data()
{
    QTest::addColumn<QString>("received");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<QString>("volume");
    QTest::newRow("pattern 1") << s("Les Rois maudits, Tome 3 : Les Poisons de la couronne")
                               << s("Les Poisons de la couronne") << s("Les Rois maudits") << s("3");
    QTest::newRow("pattern 2") << s("Fondation, tome II") << s("Fondation") << QString() << s("II");
    QTest::newRow("pattern 3") << s("Le Trône de fer (Le Trône de fer, Tome 4)") << s("Le Trône de fer")
                               << s("Le Trône de fer") << s("4");
    QTest::newRow("pattern 4") << s("Harry Potter (Book 5)") << s("Harry Potter") << QString() << s("5");
    QTest::newRow("none") << s("Le Petit Prince") << s("Le Petit Prince") << QString() << QString();
}

void TestLookupItems::titleSplit()
{
    QFETCH(QString, received);
    QFETCH(QString, title);
    QFETCH(QString, cycle);
    QFETCH(QString, volume);
    const QByteArray xml = "<Item><ItemAttributes><Title>" + received.toHtmlEscaped().toUtf8()
                           + "</Title></ItemAttributes></Item>";
    TXmlNode node;
    QVERIFY(TXmlNode::parse(xml, node));
    TAmazonBook book;
    book.ParseItem(node, TItemSettings());
    QCOMPARE(book.Title, title);
    QCOMPARE(book.Cycle, cycle);
    QCOMPARE(book.Volume, volume);
    QCOMPARE(book.ReceivedTitle, volume.isEmpty() ? QString() : received);
}

void TestLookupItems::dimensions_data()
{
    QTest::addColumn<QStringList>("from"); // height length width weight lengthUnit weightUnit
    QTest::addColumn<QStringList>("to");
    QTest::newRow("hundredths") << QStringList{s("1000"), s("700"), s("120"), s("150"), s("hundredths-inches"), s("hundredths-pounds")}
                                << QStringList{s("254"), s("178"), s("30"), s("680"), s("millimeters"), s("grams")};
    QTest::newRow("small width") << QStringList{s(""), s(""), s("1"), s("1"), s("hundredths-inches"), s("hundredths-pounds")}
                                 << QStringList{s(""), s(""), s("0,25"), s("4,54"), s("millimeters"), s("grams")};
    // Before: read as pounds, 24 kg.
    QTest::newRow("German hundredths") << QStringList{s(""), s(""), s(""), s("53"), s("hundredths-inches"), s("Hundertstel Pfund")}
                                       << QStringList{s(""), s(""), s(""), s("240"), s("millimeters"), s("grams")};
    QTest::newRow("halves to even") << QStringList{s("0.125"), s("10.5"), s("11.5"), s("1000"), s("millimeters"), s("kilograms")}
                                    << QStringList{s("0,12"), s("10"), s("12"), s("1000000"), s("millimeters"), s("grams")};
    QTest::newRow("already the user's") << QStringList{s("12.5"), s("x"), s("3"), s("4"), s("MILLIMETERS"), s("grams")}
                                        << QStringList{s("12.5"), s("x"), s("3"), s("4"), s("MILLIMETERS"), s("grams")};
}

void TestLookupItems::dimensions()
{
    QFETCH(QStringList, from);
    QFETCH(QStringList, to);
    const TDimensions d{from[0], from[1], from[2], from[3], from[4], from[5]};
    const TDimensions c = TAmazonText::convertDimensions(d, TLengthUnit::Millimeter, TWeightUnit::Gram);
    QCOMPARE((QStringList{c.height, c.length, c.width, c.weight, c.lengthUnit, c.weightUnit}), to);
}

void TestLookupItems::amountText_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("text");
    QTest::newRow("cents") << s("1234") << 2 << s("12,34");
    QTest::newRow("padded") << s("5") << 2 << s("0,05");
    // Before: 2138 yen read as 21,38.
    QTest::newRow("yen") << s("2138") << 0 << s("2138");
    QTest::newRow("not a number") << s("12a") << 2 << QString();
}

void TestLookupItems::amountText()
{
    QFETCH(QString, digits);
    QFETCH(int, minor);
    QFETCH(QString, text);
    QCOMPARE(TAmazonText::amountText(digits, minor), text);
}

void TestLookupItems::convert_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("result");
    QTest::newRow("USD to EUR") << s("10,00") << s("USD") << int(TCurrency::EUR) << s("7,50 EUR");
    QTest::newRow("EUR to USD") << s("10,00") << s("EUR") << int(TCurrency::USD) << s("13,33 USD");
    QTest::newRow("FRF to EUR") << s("100") << s("FRF") << int(TCurrency::EUR) << s("15,24 EUR");
    QTest::newRow("EUR to FRF") << s("15.24") << s("EUR") << int(TCurrency::FRF) << s("99,97 FRF");
    QTest::newRow("same currency kept") << s("10.5") << s("EUR") << int(TCurrency::EUR) << s("10.5 EUR");
    QTest::newRow("CAD is CND") << s("15,637") << s("CAD") << int(TCurrency::EUR) << s("10,00 EUR");
    QTest::newRow("yen") << s("2138") << s("JPY") << int(TCurrency::EUR) << s("13,74 EUR");
}

void TestLookupItems::convert()
{
    QFETCH(QString, amount);
    QFETCH(QString, code);
    QFETCH(int, target);
    QFETCH(QString, result);
    TAmazonCurrency currency;
    currency.setMainCurrency(TCurrency(target));
    bool ok = false;
    const TCost c = currency.Convert(TCost{amount, code}, &ok);
    QVERIFY(ok);
    QCOMPARE(c.amount + u' ' + c.currency, result);
    QVERIFY(!(currency.Convert(TCost{s("abc"), s("GBP")}, &ok), ok));
}

void TestLookupItems::currencyCodesAndSymbols()
{
    QCOMPARE(TAmazonCurrency::CodeOf(TAmazonCurrency::CurrencyOfCode(s("CAD"))), s("CND"));
    QCOMPARE(TAmazonCurrency::CurrencyOfCode(s("XYZ")), TCurrency::EUR);
    QCOMPARE(TAmazonCurrency::SymbolOfCode(s("CAD")), s("$CA"));
    QCOMPARE(TAmazonCurrency::CurrencyOfSymbol(s("C$")), TCurrency::CND);
    QCOMPARE(TAmazonCurrency::CurrencyOfSymbol(s("$US")), TCurrency::USD);
    QVERIFY(TAmazonCurrency::IsCurrencySymbol(s("Ұ")));
    QVERIFY(!TAmazonCurrency::IsCurrencySymbol(s("EUR")));
}

void TestLookupItems::reviewCleanUp_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");
    QTest::newRow("edge case") << s("A <b>great</b> book.<br>Recommended &#8211; 5/5")
                               << s("A great book.\r\nRecommended - 5/5");
    // Before: "<br />" and one cut by a line end were left in.
    QTest::newRow("br forms") << s("un<br />deux<BR/>trois<br\n/>quatre") << s("un\r\ndeux\r\ntrois\r\nquatre");
    QTest::newRow("paragraphs, indentation")
        << s("<p>Für alle Fans</p>\n      <p>  Nach dem  Erfolg</p>") << s("Für alle Fans\r\nNach dem Erfolg");
    QTest::newRow("references left") << s("C&#339;ur &amp; &#233;t&#xE9; &quot;ok&quot; &#133;")
                                     << s("Coeur & été \"ok\" ...");
    QTest::newRow("script and style") << s("<style type=\"x\">p{}</style><script type=\"js\">bad()</script>Texte")
                                      << s("Texte");
    // Tags without attributes take a shorter way: the same text either way.
    QTest::newRow("tags with and without attributes")
        << s("<p class=\"x\">Un</p><p>Deux <i>trois</i></p>") << s("Un\r\nDeux trois");
    QTest::newRow("closing p with a slash: no paragraph end") << s("un</p/>deux") << s("undeux");
    QTest::newRow("a lone angle is no tag") << s("1 < 2 <i>vrai</i>") << s("1 < 2 vrai");
    QTest::newRow("line ends of HTML are blanks") << s("<p>un\ndeux</p>\r\ntrois") << s("un deux\r\ntrois");
}

void TestLookupItems::reviewCleanUp()
{
    QFETCH(QString, html);
    QFETCH(QString, text);
    QCOMPARE(TAmazonText::cleanReview(html), text);
}

void TestLookupItems::authorsAndCreators()
{
    TXmlNode node;
    QVERIFY(TXmlNode::parse("<Item><ItemAttributes><Creator Role=\"Illustrator\">Ill</Creator><Author>A</Author>"
                            "<Creator Role=\"Translator\">Tr</Creator><Author> B </Author><Author>C</Author>"
                            "<Author>Ill</Author></ItemAttributes></Item>",
                            node));
    TAmazonBook book;
    book.ParseItem(node, TItemSettings());
    QCOMPARE(book.Author, s("Several"));
    QStringList creators;
    for (const TAmazonCreator &c : book.Creators)
        creators << c.role + u':' + c.name;
    QCOMPARE(creators, (QStringList{s("DefaultAuthor:A"), s("DefaultAuthor:B"), s("DefaultAuthor:C"),
                                    s("Illustrator:Ill"), s("Translator:Tr")}));
}

void TestLookupItems::pictures()
{
    TXmlNode node;
    QVERIFY(TXmlNode::parse("<Item><LargeImage><URL>L</URL></LargeImage><SmallImage><URL>S</URL></SmallImage>"
                            "<ImageSets><ImageSet Category=\"variant\"><LargeImage><URL>V</URL></LargeImage></ImageSet>"
                            "<ImageSet Category=\"primary\"><SwatchImage><URL>PS</URL></SwatchImage>"
                            "<LargeImage><URL>L</URL></LargeImage></ImageSet></ImageSets></Item>",
                            node));
    TAmazonItem item;
    item.ParseItem(node, TItemSettings());
    QVERIFY(!item.FindPicture(s("default"))); // the same large picture as "primary"
    QCOMPARE(item.FindPicture(s("primary"))->swatch, s("PS"));
    QCOMPARE(item.Pictures.size(), 2);
    QCOMPARE(item.Pictures.first().name, s("variant"));
    QCOMPARE(item.AddCreator(s("R"), true).role, s("R"));
}

void TestLookupItems::recordedBook()
{
    TAmazonCurrency euros;
    const QList<TAmazonBook> books = itemsOf(recorded("us-itemlookup-isbn-trimmed.xml"), &euros);
    QCOMPARE(books.size(), 1);
    const TAmazonBook &b = books.first();
    QCOMPARE(b.ASIN, s("0439784549"));
    QCOMPARE(b.Title, s("Harry Potter and the Half-Blood Prince"));
    QCOMPARE(b.Volume, s("6"));
    QCOMPARE(b.Cost, (TCost{s("29,99"), s("USD")}));
    QCOMPARE(b.MainCost, (TCost{s("22,51"), s("EUR")}));
    QCOMPARE(b.MainCostText(), s("22,51 €"));
    QCOMPARE(b.MainPackageDimensions.weight, s("1066"));
    QCOMPARE(b.WeightUnitSymbol(), s("g"));
    QCOMPARE(b.LengthUnitSymbol(), s("mm"));
    bool grandPre = false;
    for (const TAmazonCreator &c : b.Creators)
        grandPre = grandPre || (c.role == u"Illustrator" && c.name == s("Mary GrandPré"));
    QVERIFY(grandPre);
}

void TestLookupItems::recordedJapaneseAndGerman()
{
    TAmazonCurrency euros;
    const QList<TAmazonBook> jp = itemsOf(recorded("jp-itemlookup-large-books.xml"), &euros);
    QCOMPARE(jp.size(), 10);
    bool yen = false;
    for (const TAmazonBook &b : jp) {
        if (b.Cost.currency == u"JPY" && b.Cost.amount == u"2138")
            yen = true;
        QCOMPARE(b.Title, b.Title.trimmed());
    }
    QVERIFY(yen);
    const QList<TAmazonBook> de = itemsOf(recorded("de-itemsearch-large-books.xml"), &euros);
    QCOMPARE(de.size(), 10);
    for (const TAmazonBook &b : de) {
        QCOMPARE(b.URL, b.URL.trimmed());
        if (b.PackageDimensions.weightUnit == u"Hundertstel Pfund")
            QVERIFY2(b.MainPackageDimensions.weight.toInt() < 5000, qPrintable(b.MainPackageDimensions.weight));
        for (const TAmazonReview &r : b.Reviews)
            QVERIFY2(!r.content.contains(u'<') && !r.content.contains(s("&#")), qPrintable(r.content));
    }
}

QTEST_GUILESS_MAIN(TestLookupItems)
#include "tst_lookupitems.moc"

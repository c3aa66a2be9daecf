/*
 * Checks the three web book sources against hand-written answers served by a local HTTP server.
 * The server records each request path and replies with the first route whose piece is a substring
 * of that path. Each test builds a source aimed at that server and starts a lookup inside run(),
 * which waits for the finished signal. It then checks the status, the request path, the items read
 * and the error text. The test case installs a manual clock and a French locale, so retry times
 * and prices are formatted predictably; it removes the clock at the end.
 */
#include "core/TClock.h"
#include "lookup/TBnfSource.h"
#include "lookup/TGoogleBooksSource.h"
#include "lookup/TOpenLibrarySource.h"
#include "support/TLocalHttpServer.h"
#include "support/TTestText.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QTimeZone>
#include <QUrlQuery>

#include <memory>

using namespace Qt::StringLiterals;

// The three book catalogues against answers written by hand
// (tests/data/lookup/), served on 127.0.0.1: what each call asks, what is
// read from each answer, and the answers that are no answer.
class TestWebSources : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void answers_data();
    void answers();
    void twoPageSearch();
    void badAnswers_data();
    void badAnswers();
    void busyServiceSaysWhenToRetry_data();
    void busyServiceSaysWhenToRetry();
    void refusedAddresses_data();
    void refusedAddresses();
    void requestsSpaced();
    void bnfPrices_data();
    void bnfPrices();
    void googlePictureAddresses_data();
    void googlePictureAddresses();

private:
    // A source of that name pointing at the local server.
    std::unique_ptr<TWebBookSource> makeSource(const QString &name);
    // Starts a lookup through call and returns the status carried by the first finished signal, or
    // Cancelled if none arrives in time.
    TLookupSource::Status run(TWebBookSource &source, const std::function<void()> &call);
    // Reads a file from the lookup test data directory; a missing file stops the whole run.
    static QByteArray fixture(const QString &name);
    // "field=value" lines of an item's filled fields.
    static QStringList describe(const TAmazonBook &book);

    // Created and listening from initTestCase onward; makeSource builds every source address from
    // its url().
    std::unique_ptr<TLocalHttpServer> m_server;
    // Request paths in the order the server received them; only answers() clears it, so other
    // tests read its tail.
    QList<QByteArray> m_paths;
    // Path piece -> whole answer; the first match wins.
    QList<QPair<QByteArray, QByteArray>> m_routes;
    // Installed as the application clock so retry times are computed against a fixed "now" that
    // busyServiceSaysWhenToRetry can move.
    TManualClock m_clock{QDateTime(QDate(2018, 6, 12), QTime(9, 0))};
};

QByteArray TestWebSources::fixture(const QString &name)
{
    // The data directory comes from a compile-time string macro, joined directly with "/lookup/"
    // and the file name.
    QFile file(QStringLiteral(TOMARY_TEST_DATA "/lookup/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

void TestWebSources::initTestCase()
{
    // Prices and error texts in the data rows are written for this locale, such as "29,99 USD"
    // with a decimal comma.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    setAppClock(&m_clock);
    const auto json = [](const char *file) {
        return TLocalHttpServer::answer("200 OK", "application/json", fixture(QString::fromLatin1(file)));
    };
    const auto xml = [](const char *file) {
        return TLocalHttpServer::answer("200 OK", "text/xml;charset=UTF-8", fixture(QString::fromLatin1(file)));
    };
    // Order matters because the first substring match wins: the specific bibkeys and page routes
    // must come before the catch-all "/ol/api/books?" and "/ol/search.json?", or every lookup
    // would get the empty answer.
    m_routes = {
        {"/ol/api/books?bibkeys=ISBN:0439784549&", json("openlibrary/books-found.json")},
        {"/ol/api/books?bibkeys=OLID:OL9M&", json("openlibrary/books-found.json")},
        {"/ol/api/books?", json("openlibrary/books-none.json")},
        {"/ol/search.json?title=Harry%20Potter&author=Rowling&page=1&", json("openlibrary/search-page1.json")},
        {"/ol/search.json?title=Harry%20Potter&author=Rowling&page=2&", json("openlibrary/search-page2.json")},
        {"/ol/search.json?", json("openlibrary/books-none.json")},
        {"%220439784549%22", xml("bnf/isbn-series.xml")},
        {"%221111111111%22", xml("bnf/diagnostic.xml")},
        {"bib.author%20all%20%22Goscinny%22%20and%20bib.title%20all%20%22Ast%C3%A9rix%22", xml("bnf/search-authors.xml")},
        {"/sru?", xml("bnf/none.xml")},
        {"/gb/volumes?q=isbn:0439784549&", json("googlebooks/isbn-found.json")},
        {"/gb/volumes?q=isbn:2222222222&", json("googlebooks/no-isbn.json")},
        {"/gb/volumes?q=isbn:3333333333&", json("googlebooks/other-currency.json")},
        {"/gb/volumes?q=isbn:4444444444&",
         TLocalHttpServer::answer("429 Too Many Requests", "application/json", fixture(u"googlebooks/quota.json"_s),
                                  "Retry-After: 30\r\n")},
        {"/gb/volumes/R7YsowJI9-IC", json("googlebooks/isbn-found.json")},
        {"/gb/volumes?", json("googlebooks/none.json")},
    };
    // Runs for each request: the path is logged before routing, so m_paths also records requests
    // that end in the 404 fallback.
    m_server = std::make_unique<TLocalHttpServer>([this](const QByteArray &path, QTcpSocket *socket) {
        m_paths.append(path);
        // m_routes is read on every request, so tests that swap it take effect on the next request
        // without restarting the server.
        for (const auto &[piece, answer] : std::as_const(m_routes)) {
            if (path.contains(piece)) {
                socket->write(answer);
                return;
            }
        }
        // Any unmatched path gets a 404; the sources are expected to treat that as an HTTP error.
        socket->write(TLocalHttpServer::answer("404 Not Found", "text/plain", "no route"));
    });
    // Without a listening server every later request would fail, so the case stops here.
    QVERIFY(m_server->listen());
}

void TestWebSources::cleanupTestCase()
{
    // Clears the global clock pointer before m_clock is destroyed with the test object.
    setAppClock(nullptr);
}

// Any name other than "openlibrary" or "bnf" yields the Google Books source.
std::unique_ptr<TWebBookSource> TestWebSources::makeSource(const QString &name)
{
    std::unique_ptr<TWebBookSource> source;
    if (name == u"openlibrary") {
        auto s = std::make_unique<TOpenLibrarySource>();
        s->setAddress(m_server->url("/ol").toString());
        s->setCoversAddress(m_server->url("/covers").toString());
        source = std::move(s);
    } else if (name == u"bnf") {
        auto s = std::make_unique<TBnfSource>();
        s->setAddress(m_server->url("/sru").toString());
        source = std::move(s);
    } else {
        auto s = std::make_unique<TGoogleBooksSource>();
        s->setAddress(m_server->url("/gb").toString());
        source = std::move(s);
    }
    // A spacing of zero keeps consecutive requests in one test from waiting; requestsSpaced raises
    // it for one source only.
    source->setSpacingMs(0);
    return source;
}

TLookupSource::Status TestWebSources::run(TWebBookSource &source, const std::function<void()> &call)
{
    // The spy must exist before call() so that a signal emitted synchronously is still counted.
    QSignalSpy spy(&source, &TLookupSource::finished);
    call();
    // A finished signal emitted during the call itself counts as an error here: the lookups are
    // expected to report only later, from the event loop.
    if (spy.count() != 0) {
        qWarning("finished inside the call");
        return TLookupSource::Status::Cancelled;
    }
    // wait() spins the event loop for up to 30 seconds; a timeout is reported as Cancelled, which
    // no data row expects.
    if (!spy.wait(30000))
        return TLookupSource::Status::Cancelled;
    // The first argument of the first finished emission is the status.
    return spy.first().at(0).value<TLookupSource::Status>();
}

QStringList TestWebSources::describe(const TAmazonBook &b)
{
    QStringList out;
    // Empty fields are skipped, so the expected lists name only the fields an answer filled.
    const auto add = [&out](const char *name, const QString &value) {
        if (!value.isEmpty())
            out.append(QLatin1String(name) + u'=' + value);
    };
    add("id", b.ASIN);
    add("title", b.Title);
    add("author", b.Author);
    add("isbn", b.ISBN);
    add("ean", b.EAN);
    add("publisher", b.Publisher);
    add("year", b.PublishedYear);
    add("pages", b.NumberOfPages);
    add("format", b.Binding);
    add("cycle", b.Cycle);
    add("volume", b.Volume);
    add("height", b.PackageDimensions.height);
    add("width", b.PackageDimensions.width);
    // The price line is amount, space, currency, and is left out when there is no amount;
    // "converted" comes from MainCostText and may differ, as in "22,51 €".
    add("price", b.Cost.amount.isEmpty() ? QString() : b.Cost.amount + u' ' + b.Cost.currency);
    add("converted", b.MainCostText());
    add("link", b.URL);
    for (const TAmazonCreator &c : b.Creators)
        add("creator", c.role + u':' + c.name);
    for (const TAmazonReview &r : b.Reviews)
        add("review", r.content);
    for (const TAmazonPicture &p : b.Pictures)
        add("picture", p.large);
    return out;
}

void TestWebSources::answers_data()
{
    QTest::addColumn<QString>("source");
    // "search" passes second as the title; "details" takes an item id in first.
    QTest::addColumn<QString>("call"); // "code", "search" or "details"
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("status");
    // Checked as a substring of the single recorded path, so rows can pin a whole query string or
    // just the part that matters.
    QTest::addColumn<QByteArray>("asked"); // a piece of the request's address
    QTest::addColumn<int>("items");
    // For a Failed row, the first entry is instead the expected error text.
    QTest::addColumn<QStringList>("expected"); // lines of the first item's description
    using S = TLookupSource::Status;

    QTest::newRow("openlibrary code") << s("openlibrary") << s("code") << s("0-439-78454-9") << QString()
        << int(S::Found) << QByteArray("/ol/api/books?bibkeys=ISBN:0439784549&jscmd=data&format=json") << 1
        << QStringList{s("id=openlibrary:ISBN:0439784549"),
                       s("title=Harry Potter and the Half-Blood Prince : Year 6"), s("author=Several"),
                       s("isbn=0439784549"), s("ean=9780439784542"), s("publisher=Scholastic"), s("year=2005"),
                       s("pages=652"), s("creator=DefaultAuthor:J. K. Rowling"),
                       s("creator=DefaultAuthor:Mary GrandPré"), s("review=Sixth book of the series."),
                       s("link=https://openlibrary.org/books/OL7353617M/Harry_Potter_and_the_Half-Blood_Prince"),
                       u"picture=%1/b/id/8231990-L.jpg?default=false"_s.arg(m_server->url("/covers").toString())};
    // No route matches this ISBN, so the catch-all books route serves the empty answer.
    QTest::newRow("openlibrary not found") << s("openlibrary") << s("code") << s("0000000000") << QString()
        << int(S::NothingFound) << QByteArray("bibkeys=ISBN:0000000000") << 0 << QStringList();
    // The id prefix "openlibrary:OLID:" makes details ask for the edition key, matched by the OLID
    // route.
    QTest::newRow("openlibrary details") << s("openlibrary") << s("details") << s("openlibrary:OLID:OL9M")
        << QString() << int(S::Found) << QByteArray("bibkeys=OLID:OL9M") << 1
        << QStringList{s("title=Harry Potter and the Half-Blood Prince : Year 6")};

    QTest::newRow("bnf code: a series, a price") << s("bnf") << s("code") << s("0439784549") << QString()
        << int(S::Found)
        << QByteArray("/sru?version=1.2&operation=searchRetrieve&query=bib.isbn%20all%20%220439784549%22"
                      "&recordSchema=unimarcXchange&startRecord=1&maximumRecords=10")
        << 1
        << QStringList{s("id=bnf:ark:/12148/cb40171390w"), s("title=Harry Potter and the half-blood prince"),
                       s("author=J. K. Rowling"), s("isbn=0439784549"), s("ean=9780439784542"),
                       s("publisher=Arthur A. Levine books"), s("year=2005"), s("pages=652"),
                       s("cycle=Harry Potter"), s("volume=6"), s("height=24"), s("price=29,99 USD"),
                       s("converted=22,51 €"), s("creator=Auteur:J. K. Rowling"),
                       s("link=https://catalogue.bnf.fr/ark:/12148/cb40171390w")};
    QTest::newRow("bnf search: several authors and roles") << s("bnf") << s("search") << s("Goscinny")
        << s("Astérix") << int(S::Found) << QByteArray("bib.author%20all%20%22Goscinny%22") << 2
        << QStringList{s("title=Astérix le Gaulois : une aventure d'Astérix"), s("author=René Goscinny"),
                       s("isbn=9782070585146"), s("publisher=Hachette"), s("year=2019"), s("pages=48"),
                       s("height=30"), s("width=22"), s("price=8,50 EUR"), s("creator=Auteur:René Goscinny"),
                       s("creator=Illustrateur:Albert Uderzo"), s("creator=Traducteur:Anthea Bell")};
    QTest::newRow("bnf not found") << s("bnf") << s("code") << s("0000000000") << QString() << int(S::NothingFound)
        << QByteArray("%220000000000%22") << 0 << QStringList();
    // This route serves a diagnostic record, which must turn into Failed with its message quoted
    // in French.
    QTest::newRow("bnf diagnostic") << s("bnf") << s("code") << s("1111111111") << QString() << int(S::Failed)
        << QByteArray("%221111111111%22") << 0
        << QStringList{s("Le catalogue de la BnF a refusé la recherche : Query syntax error (bib.isbn all)")};
    // The persistent id is percent-encoded in the query; no specific route matches, so "/sru?"
    // serves the empty answer and the status is NothingFound.
    QTest::newRow("bnf details") << s("bnf") << s("details") << s("bnf:ark:/12148/cb40171390w") << QString()
        << int(S::NothingFound) << QByteArray("bib.persistentid%20all%20%22ark%3A%2F12148%2Fcb40171390w%22") << 0
        << QStringList();

    QTest::newRow("google code: dollars, http pictures over https") << s("googlebooks") << s("code")
        << s("0439784549") << QString() << int(S::Found)
        << QByteArray("/gb/volumes?q=isbn:0439784549&startIndex=0&maxResults=10") << 1
        << QStringList{s("id=googlebooks:R7YsowJI9-IC"), s("title=Harry Potter and the Half-Blood Prince"),
                       s("author=J. K. Rowling"), s("isbn=0439784549"), s("ean=9780439784542"),
                       s("publisher=Scholastic Inc."), s("year=2005"), s("pages=652"), s("height=24.00"),
                       s("width=16.00"), s("price=29,99 USD"), s("converted=22,51 €"),
                       s("review=The war against Voldemort is not going well."),
                       s("link=https://books.google.fr/books?id=R7YsowJI9-IC"),
                       s("picture=https://books.google.com/books/content?id=R7YsowJI9-IC&printsec=frontcover&img=1"
                         "&zoom=1")};
    QTest::newRow("google without ISBN") << s("googlebooks") << s("code") << s("2222222222") << QString()
        << int(S::Found) << QByteArray("isbn:2222222222") << 1
        << QStringList{s("title=Le Petit Journal"), s("year=1898"), s("format=Magazine")};
    // With a currency other than dollars, the converted text is the original price unchanged.
    QTest::newRow("google in another currency, kept") << s("googlebooks") << s("code") << s("3333333333")
        << QString() << int(S::Found) << QByteArray("isbn:3333333333") << 1
        << QStringList{s("price=30,00 CHF"), s("converted=30,00 CHF"), s("isbn=9783280034592")};
    QTest::newRow("google not found") << s("googlebooks") << s("code") << s("0000000000") << QString()
        << int(S::NothingFound) << QByteArray("isbn:0000000000") << 0 << QStringList();
    // The test asks for page 2, which becomes startIndex=10 with 10 per page (page 1 would be 0);
    // that falls to the empty catch-all route.
    QTest::newRow("google search") << s("googlebooks") << s("search") << s("Rowling") << s("Harry Potter")
        << int(S::NothingFound)
        << QByteArray("q=intitle:%22Harry%20Potter%22%20inauthor:Rowling&startIndex=10&maxResults=10") << 0
        << QStringList();
    QTest::newRow("google details") << s("googlebooks") << s("details") << s("googlebooks:R7YsowJI9-IC")
        << QString() << int(S::Found) << QByteArray("/gb/volumes/R7YsowJI9-IC") << 1
        << QStringList{s("id=googlebooks:R7YsowJI9-IC")};
}

void TestWebSources::answers()
{
    QFETCH(QString, source);
    QFETCH(QString, call);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, status);
    QFETCH(QByteArray, asked);
    QFETCH(int, items);
    QFETCH(QStringList, expected);
    // A new source per row, so no state carries over between rows.
    const auto lookup = makeSource(source);
    m_paths.clear();
    const TLookupSource::Status got = run(*lookup, [&] {
        // Google Books is asked for page 2 and the others for page 1, to check how each source
        // turns a page number into its query.
        if (call == u"code")
            lookup->LookupByCode(first, TIdType::ISBN);
        else if (call == u"search")
            lookup->SearchByAuthorTitle(first, second, source == u"googlebooks" ? 2 : 1);
        else
            lookup->details(first);
    });
    QCOMPARE(int(got), status);
    // Each call must make exactly one request, with no retry or follow-up fetch.
    QCOMPARE(m_paths.size(), 1);
    QVERIFY2(m_paths.first().contains(asked), m_paths.first().constData());
    // lastHead is the raw request head, so the User-Agent line is checked with its leading CRLF.
    QVERIFY(m_server->lastHead().contains("\r\nUser-Agent: Tomary/4.3b"));
    QList<TAmazonBook> list;
    lookup->GetItems(list);
    QCOMPARE(list.size(), items);
    // A failure leaves no items and its message is the only thing to compare.
    if (status == int(TLookupSource::Status::Failed)) {
        QCOMPARE(lookup->errorText(), expected.value(0));
        return;
    }
    if (items == 0)
        return;
    const QStringList lines = describe(list.first());
    // Containment, not equality: the item may carry more lines than the row lists, in any order.
    for (const QString &line : std::as_const(expected))
        QVERIFY2(lines.contains(line), qPrintable(line + u"\n  in\n"_s + lines.join(u'\n')));
}

void TestWebSources::twoPageSearch()
{
    // Open Library pages hold 10 results; the routes serve page 1 and page 2 fixtures for this
    // author and title.
    const auto lookup = makeSource(s("openlibrary"));
    QCOMPARE(run(*lookup, [&] { lookup->SearchByAuthorTitle(s("Rowling"), s("Harry Potter"), 1); }),
             TLookupSource::Status::Found);
    // 12 results at 10 per page give 2 pages, rounded up.
    QCOMPARE(lookup->totalResults(), 12);
    QCOMPARE(lookup->totalPages(), 2);
    QList<TAmazonBook> list;
    lookup->GetItems(list);
    // Ten results were served but one is dropped, so 9 items come back.
    QCOMPARE(list.size(), 9); // one of the ten has neither an ISBN nor an edition
    // The search path is the last recorded one; the page size must be sent as limit.
    QVERIFY(m_paths.last().contains("limit=10"));
    // The first: its ISBN-10 is the code; a cover by its id.
    QCOMPARE(list.first().ASIN, s("openlibrary:ISBN:0747532699"));
    QCOMPARE(list.first().EAN, s("9780747532699"));
    // The cover address is built from the covers address set in makeSource, the cover id and an M
    // size.
    QCOMPARE(list.first().Pictures.value(0).medium,
             m_server->url("/covers").toString() + s("/b/id/10521270-M.jpg?default=false"));
    // Without an ISBN: the edition; without either the result cannot be detailed and is left out.
    QCOMPARE(list.at(1).ASIN, s("openlibrary:OLID:OL26331930M"));
    QCOMPARE(list.at(2).Title, s("Harry Potter 4"));
    // Page 2 holds the remaining 12 - 10 = 2 results; GetItems refills the same list.
    QCOMPARE(run(*lookup, [&] { lookup->SearchByAuthorTitle(s("Rowling"), s("Harry Potter"), 2); }),
             TLookupSource::Status::Found);
    lookup->GetItems(list);
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(1).Author, s("Several"));
}

void TestWebSources::badAnswers_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("error");
    const auto ok = [](const QByteArray &type, const QByteArray &body) {
        return TLocalHttpServer::answer("200 OK", type.constData(), body);
    };
    // Three shapes the JSON reader must reject: broken syntax, a record that is not an object, and
    // a top-level array.
    QTest::newRow("openlibrary: malformed JSON") << s("openlibrary") << ok("application/json", "{\"ISBN:1\": {")
                                                 << s("La réponse de Open Library n'a pas la forme attendue.");
    QTest::newRow("openlibrary: wrong shape") << s("openlibrary") << ok("application/json", "{\"ISBN:1\": 3}")
                                              << s("La réponse de Open Library n'a pas la forme attendue.");
    QTest::newRow("openlibrary: an array") << s("openlibrary") << ok("application/json", "[1, 2]")
                                           << s("La réponse de Open Library n'a pas la forme attendue.");
    QTest::newRow("bnf: an HTML page") << s("bnf") << ok("text/html", "<html><body>Maintenance</body></html>")
                                       << s("La réponse de BnF n'a pas la forme attendue.");
    // The first 900 bytes of a valid answer, so the XML ends mid-document.
    QTest::newRow("bnf: cut") << s("bnf") << ok("text/xml", fixture(u"bnf/isbn-series.xml"_s).left(900))
                              << s("La réponse de BnF n'a pas la forme attendue.");
    QTest::newRow("google: wrong shape") << s("googlebooks")
                                         << ok("application/json", "{\"kind\": \"books#volumes\", \"items\": {}}")
                                         << s("La réponse de Google Books n'a pas la forme attendue.");
    // A non-2xx status is reported by its code before any body is parsed.
    QTest::newRow("google: HTTP error page") << s("googlebooks")
                                             << TLocalHttpServer::answer("500 Internal Server Error", "text/html", "x")
                                             << s("Google Books a répondu par l'erreur HTTP 500.");
    // A raw 302 pointing to another scheme; the source must refuse to follow it and report the
    // target.
    QTest::newRow("redirect to another scheme")
        << s("googlebooks") << QByteArray("HTTP/1.1 302 Found\r\nLocation: ftp://127.0.0.1/x\r\nContent-Length: 0\r\n\r\n")
        << s("Redirection refusée vers une adresse non sûre : ftp://127.0.0.1/x");
}

void TestWebSources::badAnswers()
{
    QFETCH(QString, source);
    QFETCH(QByteArray, answer);
    QFETCH(QString, error);
    // Routes are saved and replaced by one route matching every path, so whatever the source asks
    // gets this answer.
    const auto saved = m_routes;
    m_routes = {{"/", answer}};
    const auto lookup = makeSource(source);
    const TLookupSource::Status got = run(*lookup, [&] { lookup->LookupByCode(s("0439784549"), TIdType::ISBN); });
    // Restored before the comparisons, since a failing QCOMPARE returns at once and would
    // otherwise leave later tests with the bad route.
    m_routes = saved;
    QCOMPARE(got, TLookupSource::Status::Failed);
    QCOMPARE(lookup->errorText(), error);
    QList<TAmazonBook> list;
    lookup->GetItems(list);
    QVERIFY(list.isEmpty());
    // A failed answer must also leave the result count at zero.
    QCOMPARE(lookup->totalResults(), 0);
}

void TestWebSources::busyServiceSaysWhenToRetry_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("error");
    // A 429 with Retry-After in seconds: the message quotes the service's own text, then the wait
    // as given, here 30 seconds.
    QTest::newRow("quota, in seconds")
        << TLocalHttpServer::answer("429 Too Many Requests", "application/json", fixture(u"googlebooks/quota.json"_s),
                                    "Retry-After: 30\r\n")
        << s("Le quota de recherches de Google Books est épuisé : Quota exceeded for quota metric 'Queries' and "
             "limit 'Queries per day' of service 'books.googleapis.com'. Le service reçoit trop de demandes. "
             "Réessayez dans 30 secondes.");
    // A Retry-After date 30 minutes after the clock's now; the expected text shows it as local
    // HH:mm, so the row holds in any time zone.
    QTest::newRow("unavailable, a date")
        << TLocalHttpServer::answer("503 Service Unavailable", "text/html", "<html/>",
                                    "Retry-After: Tue, 12 Jun 2018 09:30:00 GMT\r\n")
        << s("Le service est momentanément indisponible. Réessayez à partir de %1.")
               .arg(QDateTime(QDate(2018, 6, 12), QTime(9, 30), QTimeZone::utc()).toLocalTime().toString(u"HH:mm"_s));
    // Without Retry-After, the message asks to retry later with no time.
    QTest::newRow("unavailable, nothing said")
        << TLocalHttpServer::answer("503 Service Unavailable", "text/plain", "busy")
        << s("Le service est momentanément indisponible. Réessayez plus tard.");
}

void TestWebSources::busyServiceSaysWhenToRetry()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, error);
    const auto saved = m_routes;
    m_routes = {{"/", answer}};
    // The clock of the run: 09:00 local on the day of the date.
    m_clock.setNow(QDateTime(QDate(2018, 6, 12), QTime(9, 0), QTimeZone::utc()).toLocalTime());
    const auto lookup = makeSource(s("googlebooks"));
    const TLookupSource::Status got = run(*lookup, [&] { lookup->LookupByCode(s("0439784549"), TIdType::ISBN); });
    m_routes = saved;
    QCOMPARE(got, TLookupSource::Status::Failed);
    QCOMPARE(lookup->errorText(), error);
}

// Addresses that must be refused: plain http to a host other than this machine, a non-https
// scheme, a query part, and an empty string.
void TestWebSources::refusedAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("plain http to another host") << s("http://openlibrary.org");
    QTest::newRow("another scheme") << s("ftp://127.0.0.1/ol");
    QTest::newRow("with a query") << s("https://openlibrary.org/?a=b");
    QTest::newRow("empty") << QString();
}

void TestWebSources::refusedAddresses()
{
    QFETCH(QString, address);
    // Built directly, not through makeSource, so only the address under test is set.
    TOpenLibrarySource lookup;
    lookup.setAddress(address);
    const int before = m_server->requests();
    // The refusal still has to come through the finished signal, not inside the call.
    QCOMPARE(run(lookup, [&] { lookup.LookupByCode(s("0439784549"), TIdType::ISBN); }), TLookupSource::Status::Failed);
    QVERIFY(lookup.errorText().startsWith(s("L'adresse d'Open Library doit être de la forme https://hôte")));
    // The request counter must not move: the address is checked before anything is sent.
    QCOMPARE(m_server->requests(), before);
}

void TestWebSources::requestsSpaced()
{
    // Each source its own spacing: two calls of one wait, another source does not.
    const auto bnf = makeSource(s("bnf"));
    const auto google = makeSource(s("googlebooks"));
    // Only BnF is spaced; Google Books keeps a spacing of zero.
    bnf->setSpacingMs(400);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(run(*bnf, [&] { bnf->LookupByCode(s("0439784549"), TIdType::ISBN); }), TLookupSource::Status::Found);
    QCOMPARE(run(*google, [&] { google->LookupByCode(s("0439784549"), TIdType::ISBN); }),
             TLookupSource::Status::Found);
    // The second BnF call has to wait until 400 ms after the first, even though a Google Books
    // request ran in between.
    QCOMPARE(run(*bnf, [&] { bnf->LookupByCode(s("0000000000"), TIdType::ISBN); }),
             TLookupSource::Status::NothingFound);
    // Not a timing figure: the lower bound a timer guarantees.
    QVERIFY(timer.elapsed() >= 400);
}

void TestWebSources::googlePictureAddresses_data()
{
    QTest::addColumn<QString>("thumbnail");
    QTest::addColumn<QString>("asked");
    // Thumbnail links are upgraded from http to https, except for this machine and localhost.
    QTest::newRow("http made https") << s("http://books.google.com/c?id=1") << s("https://books.google.com/c?id=1");
    QTest::newRow("https kept") << s("https://books.google.com/c?id=1") << s("https://books.google.com/c?id=1");
    QTest::newRow("this machine") << s("http://127.0.0.1:8080/c?id=1") << s("http://127.0.0.1:8080/c?id=1");
    QTest::newRow("localhost") << s("http://localhost/c") << s("http://localhost/c");
    // The host is compared whole, not by prefix, so this address is upgraded too.
    QTest::newRow("a host that only begins like it") << s("http://127.0.0.10/c") << s("https://127.0.0.10/c");
}

void TestWebSources::googlePictureAddresses()
{
    QFETCH(QString, thumbnail);
    QFETCH(QString, asked);
    // A single-volume answer with one thumbnail, read with readAnswer, which parses without any
    // request.
    const QByteArray volume = R"({"kind": "books#volume", "id": "abc", "volumeInfo": {"title": "T", "imageLinks": {"thumbnail": ")"
                              + thumbnail.toUtf8() + R"("}}})";
    const TWebAnswer answer = TGoogleBooksSource::readAnswer(volume);
    QCOMPARE(answer.items.size(), 1);
    QCOMPARE(answer.items.first().Pictures.size(), 1);
    // The thumbnail is kept as the medium picture after the scheme check.
    QCOMPARE(answer.items.first().Pictures.first().medium, asked);
}

void TestWebSources::bnfPrices_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("currency");
    // Amounts come out with a decimal comma and two decimals, here under the French locale; yen
    // keep none, as in "1500".
    QTest::newRow("euros, comma") << s("8,50 EUR") << s("8,50") << s("EUR");
    QTest::newRow("euro sign") << s("12 €") << s("12,00") << s("EUR");
    // The symbols are mapped to codes: "€" to EUR and "F" to FRF.
    QTest::newRow("francs") << s("25 F") << s("25,00") << s("FRF");
    QTest::newRow("dollars, point") << s("29.99 USD") << s("29,99") << s("USD");
    QTest::newRow("yen") << s("1500 JPY") << s("1500") << s("JPY");
    // Text without a price makes readPrice return false and leaves both fields empty.
    QTest::newRow("no price") << s("br.") << QString() << QString();
}

void TestWebSources::bnfPrices()
{
    QFETCH(QString, text);
    QFETCH(QString, amount);
    QFETCH(QString, currency);
    TCost cost;
    // The return value tells whether an amount was read, so it must match whether an amount is
    // expected.
    QCOMPARE(TBnfSource::readPrice(text, cost), !amount.isEmpty());
    QCOMPARE(cost.amount, amount);
    QCOMPARE(cost.currency, currency);
}

// Runs without a GUI; the local server and the network requests only need an event loop.
QTEST_GUILESS_MAIN(TestWebSources)
#include "tst_websources.moc"

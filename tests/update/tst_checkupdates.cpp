/*
 * Drives TCheckUpdates against a loopback TLocalHttpServer whose handler answers each request with
 * a canned RSS feed, an HTTP error, a redirect or nothing at all. Each test sets the site, the
 * local version and, where needed, the online probe or the limits, then waits for the single
 * finished signal through run(). Data rows pair each situation with the expected outcome and the
 * exact French text, and the quiet flag is checked to blank every message except the one
 * announcing a newer version. The remaining tests call the address filter and the URL builders
 * directly, with no server.
 */
#include "support/TLocalHttpServer.h"

#include "update/TCheckUpdates.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds a minimal RSS document whose channel is titled "News", with one item, or two when the
// second title is non-empty, so a row can place another program's item before the one that names
// Tomary.
QByteArray feedNaming(const QByteArray &firstTitle, const QByteArray &secondTitle = {})
{
    QByteArray items = "<item><title>" + firstTitle + "</title></item>";
    if (!secondTitle.isEmpty())
        items += "<item><title>" + secondTitle + "</title></item>";
    return "<?xml version=\"1.0\"?><rss><channel><title>News</title>" + items + "</channel></rss>";
}

// The expected texts are compared verbatim with the result, and failedStart is the prefix that a
// non-quiet failure puts in front of result.failure.
const QString newerText = u"Vous utilisez actuellement la version 4.3b de Tomary.\n"
                          u"La version 4.3c est disponible sur le site du logiciel."_s;
const QString latestText = u"Vous utilisez actuellement la version 4.3c de Tomary.\n"
                           u"Il s'agit de la version la plus récente du logiciel."_s;
const QString notPublishedText = u"Vous utilisez actuellement la version 4.4 de Tomary.\n"
                                 u"Cette version n'a pas encore été publiée sur le site du logiciel."_s;
const QString failedStart = u"La recherche d'une nouvelle version de Tomary a échoué :\n"_s;

} // namespace

class TestCheckUpdates : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void comparedWithTheSite_data();
    void comparedWithTheSite();
    void failedChecks_data();
    void failedChecks();
    void redirectWithinTheScheme();
    void addresses_data();
    void addresses();
    void offlineAsksNothing();
    void noWebSite();
    void pages();
    void cancelWhileTheSiteIsSilent();

private:
    // Starts a check and blocks until finished arrives, returning the Result carried by its first
    // emission.
    static TCheckUpdates::Result run(TCheckUpdates &check, bool quiet);
};

TCheckUpdates::Result TestCheckUpdates::run(TCheckUpdates &check, bool quiet)
{
    // The spy is created before check() so that no emission can be missed.
    QSignalSpy spy(&check, &TCheckUpdates::finished);
    check.check(quiet);
    // QCOMPARE returns from the enclosing function on failure, which a function returning Result
    // cannot do, so it runs in a void lambda; it asserts that finished is never emitted
    // synchronously, even for failures found before any request.
    [&] { QCOMPARE(spy.count(), 0); }(); // never inside the call
    // After 30 s without a signal the default Result is returned, and the caller's comparisons
    // report the timeout.
    if (!spy.wait(30000))
        return {};
    return spy.first().first().value<TCheckUpdates::Result>();
}

// The outcome travels as an int because the column type must be a registered type. With quiet set,
// Latest and NotPublished give an empty message while Newer is still told. "Tomaryx v9.0" must not
// be read as Tomary, so 4.3c comes from the second item; "4.3C" locally compares equal to the
// site's 4.3c.
void TestCheckUpdates::comparedWithTheSite_data()
{
    QTest::addColumn<QByteArray>("feed");
    QTest::addColumn<QString>("local");
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("message");
    using O = TCheckUpdates::Outcome;
    const QByteArray v43c = feedNaming("Tomary v4.3c");
    QTest::newRow("newer, asked") << v43c << u"4.3b"_s << false << int(O::Newer) << newerText;
    QTest::newRow("newer, quiet: still told") << v43c << u"4.3b"_s << true << int(O::Newer) << newerText;
    QTest::newRow("same, asked") << v43c << u"4.3c"_s << false << int(O::Latest) << latestText;
    QTest::newRow("same, quiet: nothing") << v43c << u"4.3c"_s << true << int(O::Latest) << QString();
    QTest::newRow("not published, asked") << v43c << u"4.4"_s << false << int(O::NotPublished) << notPublishedText;
    QTest::newRow("not published, quiet: nothing") << v43c << u"4.4"_s << true << int(O::NotPublished) << QString();
    QTest::newRow("another program's title first is skipped")
        << feedNaming("Tomaryx v9.0", "Tomary v4.3c") << u"4.3b"_s << false << int(O::Newer) << newerText;
    QTest::newRow("local version in upper case") << v43c << u"4.3C"_s << false << int(O::Latest) << latestText;
}

void TestCheckUpdates::comparedWithTheSite()
{
    QFETCH(QByteArray, feed);
    QFETCH(QString, local);
    QFETCH(bool, quiet);
    QFETCH(int, outcome);
    QFETCH(QString, message);
    QByteArray asked;
    // The handler records the requested path so that the feed location derived from the site URL
    // can be checked.
    TLocalHttpServer server([&](const QByteArray &path, QTcpSocket *socket) {
        asked = path;
        socket->write(TLocalHttpServer::answer("200 OK", "application/rss+xml", feed));
    });
    QVERIFY(server.listen());
    TCheckUpdates check;
    check.setWebSite(server.url("/site/").toString());
    check.setLocalVersion(local);
    check.setOnlineCheck([] { return false; }); // a loopback site needs no network
    const TCheckUpdates::Result result = run(check, quiet);
    // "/site/" plus "rss/news.xml" gives the path with no doubled slash.
    QCOMPARE(asked, QByteArray("/site/rss/news.xml"));
    QCOMPARE(int(result.outcome), outcome);
    QCOMPARE(result.message, message);
    // "Tomary v4.3c" yields "4.3c" in every row, and the local version comes back lowercased, so
    // "4.3C" reads "4.3c".
    QCOMPARE(result.webVersion, u"4.3c"_s);
    QCOMPARE(result.localVersion, local.toLower());
}

// An empty answer tells the handler to write nothing. Failures are compared as prefixes, so the
// unreadable-version text may be followed by whatever the check adds.
void TestCheckUpdates::failedChecks_data()
{
    QTest::addColumn<QByteArray>("answer"); // empty: the site stays silent
    QTest::addColumn<QString>("failure");
    const QByteArray big(4000, 'x');
    QTest::newRow("missing feed") << TLocalHttpServer::answer("404 Not Found", "text/html", "no")
                                  << u"Le flux d'actualités du site n'a pas pu être lu : HTTP 404"_s;
    QTest::newRow("not a feed") << TLocalHttpServer::answer("200 OK", "text/html", "<html>hello</html>")
                                << u"Le flux d'actualités du site ne nomme aucune version de Tomary."_s;
    QTest::newRow("no version in the title")
        << TLocalHttpServer::answer("200 OK", "text/xml", feedNaming("Tomary beta"))
        << u"Le flux d'actualités du site donne une version illisible : "_s;
    // The 4000-byte body exceeds the 1000-byte maxBytes set in the test; the second row writes its
    // headers by hand with no length, so the body ends only when the handler closes the
    // connection.
    QTest::newRow("too large, announced") << TLocalHttpServer::answer("200 OK", "text/xml", big)
                                          << u"Le flux d'actualités du site dépasse la taille permise."_s;
    QTest::newRow("too large, not announced")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n\r\n" + big)
        << u"Le flux d'actualités du site dépasse la taille permise."_s;
    // A redirect that leaves plain http, whether to https or to a file, is refused with its
    // Location echoed, even toward a port that never answers.
    QTest::newRow("redirect to https") << TLocalHttpServer::answer("302 Found", "text/html", {},
                                                                   "Location: https://127.0.0.1:1/rss/news.xml\r\n")
                                       << u"Redirection refusée vers : https://127.0.0.1:1/rss/news.xml"_s;
    QTest::newRow("redirect to a file") << TLocalHttpServer::answer("302 Found", "text/html", {},
                                                                    "Location: file:///etc/passwd\r\n")
                                        << u"Redirection refusée vers : file:///etc/passwd"_s;
    // With nothing written, the 500 ms timeout is the only way this check can end.
    QTest::newRow("silent site") << QByteArray() << u"Le site ne répond plus."_s;
}

void TestCheckUpdates::failedChecks()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, failure);
    TLocalHttpServer server([&](const QByteArray &, QTcpSocket *socket) {
        if (answer.isEmpty())
            return;
        socket->write(answer);
        if (answer.contains("Connection: close"))
            socket->disconnectFromHost();
    });
    QVERIFY(server.listen());
    // The same server serves both quiet modes; failure is filled either way, and only the message
    // is blanked when quiet.
    for (bool quiet : {false, true}) {
        TCheckUpdates check;
        // An empty path gives the server root, so the feed is asked for at /rss/news.xml.
        check.setWebSite(server.url("").toString());
        check.setLocalVersion(u"4.3b"_s);
        check.setLimits({.timeoutMs = 500, .maxBytes = 1000, .maxRedirects = 3}); // the silence is what is tested
        const TCheckUpdates::Result result = run(check, quiet);
        QCOMPARE(result.outcome, TCheckUpdates::Outcome::Failed);
        QCOMPARE(result.failure.left(failure.size()), failure);
        QCOMPARE(result.message, quiet ? QString() : failedStart + result.failure);
    }
}

// A relative Location is resolved against the feed URL, and both the first request and the moved
// one reach the server, hence two requests.
void TestCheckUpdates::redirectWithinTheScheme()
{
    TLocalHttpServer server([](const QByteArray &path, QTcpSocket *socket) {
        if (path == "/rss/news.xml")
            socket->write(TLocalHttpServer::answer("301 Moved", "text/html", {}, "Location: /moved/news.xml\r\n"));
        else if (path == "/moved/news.xml")
            socket->write(TLocalHttpServer::answer("200 OK", "text/xml", feedNaming("Tomary v4.3c")));
    });
    QVERIFY(server.listen());
    TCheckUpdates check;
    check.setWebSite(server.url("").toString());
    check.setLocalVersion(u"4.3c"_s);
    const TCheckUpdates::Result result = run(check, false);
    QCOMPARE(result.outcome, TCheckUpdates::Outcome::Latest);
    QCOMPARE(server.requests(), 2);
}

void TestCheckUpdates::addresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("https") << u"https://www.example.org/rss/news.xml"_s << true;
    QTest::newRow("http elsewhere") << u"http://www.example.org/rss/news.xml"_s << false;
    QTest::newRow("http loopback") << u"http://127.0.0.1:8080/rss/news.xml"_s << true;
    QTest::newRow("http localhost") << u"http://localhost/rss/news.xml"_s << true;
    QTest::newRow("http 127.0.0.2") << u"http://127.0.0.2/rss/news.xml"_s << true;
    QTest::newRow("http ::1") << u"http://[::1]/rss/news.xml"_s << true;
    QTest::newRow("ftp") << u"ftp://www.example.org/rss/news.xml"_s << false;
    QTest::newRow("file") << u"file:///tmp/news.xml"_s << false;
    QTest::newRow("no host") << u"https:///rss/news.xml"_s << false;
}

void TestCheckUpdates::addresses()
{
    QFETCH(QString, address);
    QFETCH(bool, allowed);
    QCOMPARE(TCheckUpdates::isAllowedAddress(QUrl(address)), allowed);
}

// The online probe is consulted once per https run, so after the two runs the count is 2, and the
// plain http run does not raise it because the address is refused first.
void TestCheckUpdates::offlineAsksNothing()
{
    int asked = 0;
    TCheckUpdates check;
    check.setWebSite(u"https://tomary.invalid"_s);
    check.setLocalVersion(u"4.3b"_s);
    check.setOnlineCheck([&] {
        ++asked;
        return false;
    });
    TCheckUpdates::Result result = run(check, false);
    QCOMPARE(asked, 1);
    QCOMPARE(result.outcome, TCheckUpdates::Outcome::Failed);
    QCOMPARE(result.message, failedStart + u"Cet ordinateur n'est relié à aucun réseau."_s);
    result = run(check, true);
    QCOMPARE(result.outcome, TCheckUpdates::Outcome::Failed);
    QCOMPARE(result.message, QString());

    // A plain http site elsewhere is refused before anything is asked.
    check.setWebSite(u"http://tomary.invalid"_s);
    result = run(check, false);
    QCOMPARE(asked, 2);
    QCOMPARE(result.failure, u"Le site doit être une adresse https : http://tomary.invalid"_s);
}

// A site of blanks counts as none: the check is disabled, both URLs are empty, and check() still
// finishes asynchronously with a failure.
void TestCheckUpdates::noWebSite()
{
    TCheckUpdates check;
    check.setWebSite(u"  "_s);
    QVERIFY(!check.isEnabled());
    QVERIFY(check.feedUrl().isEmpty());
    QVERIFY(check.pageUrl(TCheckUpdates::Page::Home).isEmpty());
    const TCheckUpdates::Result result = run(check, false);
    QCOMPARE(result.outcome, TCheckUpdates::Outcome::Failed);
    QCOMPARE(result.failure, u"Aucun site n'est indiqué pour la recherche des mises à jour."_s);
}

// "Tom'ary" becomes "tomary" in the software page path, and the doubled trailing slash of the site
// collapses to one.
void TestCheckUpdates::pages()
{
    TCheckUpdates check;
    check.setSoftware(u"Tom'ary"_s);
    check.setWebSite(u"https://site.example/base//"_s);
    QCOMPARE(check.feedUrl(), QUrl(u"https://site.example/base/rss/news.xml"_s));
    QCOMPARE(check.pageUrl(TCheckUpdates::Page::Home), QUrl(u"https://site.example/base/index.htm"_s));
    QCOMPARE(check.pageUrl(TCheckUpdates::Page::Donation), QUrl(u"https://site.example/base/donnation.php"_s));
    QCOMPARE(check.pageUrl(TCheckUpdates::Page::Software),
             QUrl(u"https://site.example/base/freeware/tomary/tomary.htm"_s));
}

// The handler counts the request and never answers, so the request stays in flight until cancel().
void TestCheckUpdates::cancelWhileTheSiteIsSilent()
{
    int asked = 0;
    TLocalHttpServer server([&](const QByteArray &, QTcpSocket *) { ++asked; });
    QVERIFY(server.listen());
    TCheckUpdates check;
    check.setWebSite(server.url("").toString());
    check.setLocalVersion(u"4.3b"_s);
    QSignalSpy spy(&check, &TCheckUpdates::finished);
    check.check(false);
    // Waiting for the request ensures cancel() interrupts a request already sent.
    QTRY_COMPARE_WITH_TIMEOUT(asked, 1, 30000);
    check.cancel();
    QTRY_COMPARE(spy.count(), 1);
    const auto result = spy.first().first().value<TCheckUpdates::Result>();
    QCOMPARE(result.outcome, TCheckUpdates::Outcome::Cancelled);
    QCOMPARE(result.message, QString());
    // Processing pending events once shows that cancelling brings no second finished emission.
    QTest::qWait(0);
    QCOMPARE(spy.count(), 1);
}

// Runs the tests under a QCoreApplication; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_GUILESS_MAIN(TestCheckUpdates)
#include "tst_checkupdates.moc"

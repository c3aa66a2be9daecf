#include "core/TClock.h"
#include "lookup/TEcbRates.h"
#include "support/TLocalHttpServer.h"
#include "support/TTestText.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

// The day's euro reference rates: reading the ECB's document, loading it
// once per run from a peer on 127.0.0.1, the day kept in the cache folder,
// and the conversions that use the rates.
class TestEcbRates : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void readsTheDailyDocument();
    void refusesWhatIsNoDailyDocument_data();
    void refusesWhatIsNoDailyDocument();
    void appliesTheTableAndOtherCurrencies();
    void codeOutsideTheTable_data();
    void codeOutsideTheTable();
    void ratesBesideAConvertedPrice_data();
    void ratesBesideAConvertedPrice();
    void converterForTheTotals_data();
    void converterForTheTotals();
    void loadsOnceAndKeepsTheDay();
    void failureIsSilentAndTriedAgain_data();
    void failureIsSilentAndTriedAgain();
    void failureFallsBackOnTheLastDayKept();

private:
    static QByteArray daily();
    static QByteArray fixture(const char *name);

    TManualClock m_clock{QDateTime(QDate(2018, 6, 12), QTime(9, 0))};
};

QByteArray TestEcbRates::fixture(const char *name)
{
    QFile file(QStringLiteral(TOMARY_SHARED_TESTDATA "/ecb/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll();
}

QByteArray TestEcbRates::daily()
{
    return fixture("eurofxref-daily-2018-06-11.xml");
}

void TestEcbRates::initTestCase()
{
    // The rates are written with "." whatever the user's separator.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    setAppClock(&m_clock);
}

void TestEcbRates::cleanupTestCase()
{
    setAppClock(nullptr);
}

void TestEcbRates::readsTheDailyDocument()
{
    const TEcbDocument doc = TEcbDocument::read(daily());
    QVERIFY(doc.complete);
    QCOMPARE(doc.day, QDate(2018, 6, 11));
    QCOMPARE(doc.rates.size(), 32);
    QCOMPARE(doc.rates.first(), qMakePair(s("USD"), 1.179));
    QVERIFY(doc.rates.contains(qMakePair(s("GBP"), 0.8818)));
    QVERIFY(doc.rates.contains(qMakePair(s("CHF"), 1.1631)));
}

void TestEcbRates::refusesWhatIsNoDailyDocument_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("ratesKept");
    const QByteArray head = "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
                            "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">";
    QTest::newRow("the 90-day history") << fixture("eurofxref-hist-90d-2018-06-11.xml") << 0;
    QTest::newRow("an HTML page") << QByteArray("<html><body><p>Illegal xml file</p></body></html>") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("no day") << head + "<Cube></Cube></gesmes:Envelope>" << 0;
    QTest::newRow("Cube outside the ECB namespace")
        << QByteArray("<Envelope><Cube><Cube time='2018-06-11'><Cube currency='USD' rate='1.2'/>"
                      "</Cube></Cube></Envelope>")
        << 0;
    // Cut in the middle of the day: the rates read so far, not the day.
    QTest::newRow("cut") << daily().left(daily().indexOf("<Cube currency='GBP'")) << 5;
}

void TestEcbRates::refusesWhatIsNoDailyDocument()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, ratesKept);
    const TEcbDocument doc = TEcbDocument::read(bytes);
    QVERIFY(!doc.complete);
    QCOMPARE(doc.rates.size(), ratesKept);
    TAmazonCurrency currency;
    doc.applyTo(currency);
    QVERIFY(!currency.ratesDay().isValid());
    QCOMPARE(currency.ratesText(), s("taux par défaut"));
}

void TestEcbRates::appliesTheTableAndOtherCurrencies()
{
    const QByteArray bytes = "<E xmlns='http://www.ecb.int/vocabulary/2002-08-01/eurofxref'><Cube>"
                             "<Cube time='2018-06-11'><Cube currency='CAD' rate='1.5348'/>"
                             "<Cube currency='FRF' rate='7'/><Cube currency='EUR' rate='2'/>"
                             "<Cube currency='CHF' rate='1.1631'/><Cube currency='XAU' rate='abc'/>"
                             "<Cube rate='3'/></Cube></Cube></E>";
    const TEcbDocument doc = TEcbDocument::read(bytes);
    QVERIFY(doc.complete);
    TAmazonCurrency currency;
    doc.applyTo(currency);
    QCOMPARE(currency.rate(TCurrency::CND), 1.5348);
    QCOMPARE(currency.rate(TCurrency::FRF), 6.55957);
    QCOMPARE(currency.rate(TCurrency::EUR), 1.0);
    QCOMPARE(currency.rate(TCurrency::USD), TAmazonCurrency::defaultRate(TCurrency::USD));
    QCOMPARE(currency.otherRate(s("CHF")), std::optional<double>(1.1631));
    QVERIFY(!currency.otherRate(s("XAU")));
    QCOMPARE(currency.ratesText(), s("taux BCE du 11/06/2018"));
}

void TestEcbRates::ratesBesideAConvertedPrice_data()
{
    QTest::addColumn<bool>("withRates");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("rates");
    QTest::newRow("dollars, default rates") << false << s("10.00") << s("USD") << int(TCurrency::EUR) << s("taux par défaut");
    QTest::newRow("dollars, the day's rates") << true << s("10.00") << s("USD") << int(TCurrency::EUR)
                                              << s("taux BCE du 11/06/2018");
    QTest::newRow("francs of the feed") << true << s("30") << s("CHF") << int(TCurrency::EUR)
                                        << s("taux BCE du 11/06/2018");
    QTest::newRow("already euros") << true << s("9,95") << s("EUR") << int(TCurrency::EUR) << QString();
    QTest::newRow("CAD read as the target") << true << s("12.00") << s("CAD") << int(TCurrency::CND) << QString();
    QTest::newRow("kept as received") << false << s("30") << s("CHF") << int(TCurrency::EUR) << QString();
    QTest::newRow("no amount") << true << s("trente") << s("USD") << int(TCurrency::EUR) << QString();
}

void TestEcbRates::ratesBesideAConvertedPrice()
{
    QFETCH(bool, withRates);
    QFETCH(QString, amount);
    QFETCH(QString, code);
    QFETCH(int, target);
    QFETCH(QString, rates);
    TAmazonCurrency currency;
    if (withRates)
        TEcbDocument::read(daily()).applyTo(currency);
    currency.setMainCurrency(TCurrency(target));
    const TCost cost{amount, code};
    QCOMPARE(currency.conversionRates(cost, currency.Convert(cost)), rates);
}

void TestEcbRates::codeOutsideTheTable_data()
{
    QTest::addColumn<bool>("withRates");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("shown");
    // 30 CHF was shown as 30 € (any code outside the table read as euros).
    QTest::newRow("no rate: kept as received") << false << int(TCurrency::EUR) << s("30 CHF");
    QTest::newRow("no rate, dollars: kept as received") << false << int(TCurrency::USD) << s("30 CHF");
    QTest::newRow("the feed's rate") << true << int(TCurrency::EUR) << s("25,79 €");
    QTest::newRow("the feed's rate, into dollars") << true << int(TCurrency::USD) << s("30,41 $");
}

void TestEcbRates::codeOutsideTheTable()
{
    QFETCH(bool, withRates);
    QFETCH(int, target);
    QFETCH(QString, shown);
    TAmazonCurrency currency;
    if (withRates)
        TEcbDocument::read(daily()).applyTo(currency);
    currency.setMainCurrency(TCurrency(target));
    bool ok = false;
    TAmazonBook book;
    book.MainCost = currency.Convert(TCost{s("30"), s("CHF")}, &ok);
    QVERIFY(ok);
    QCOMPARE(book.MainCostText(), shown);
    if (withRates) {
        // An unreadable amount: no converted price.
        QVERIFY(currency.Convert(TCost{s("trente"), s("CHF")}, &ok).amount.isEmpty());
        QVERIFY(!ok);
    }
}

void TestEcbRates::converterForTheTotals_data()
{
    QTest::addColumn<QString>("monaie");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<double>("expected"); // -1: not converted
    QTest::newRow("dollar symbol into euros") << s("€") << 11.79 << s("$") << 10.0;
    QTest::newRow("code into euros") << s("€") << 11.79 << s("USD") << 10.0;
    QTest::newRow("franc") << s("EUR") << 65.5957 << s("F") << 10.0;
    QTest::newRow("feed's currency") << s("€") << 11.631 << s("CHF") << 10.0;
    QTest::newRow("into pounds") << s("£") << 10.0 << s("€") << 8.818;
    QTest::newRow("unknown currency") << s("€") << 10.0 << s("XYZ") << -1.0;
    QTest::newRow("unknown Monaie") << s("Fr.") << 10.0 << s("€") << -1.0;
}

void TestEcbRates::converterForTheTotals()
{
    QFETCH(QString, monaie);
    QFETCH(double, amount);
    QFETCH(QString, currency);
    QFETCH(double, expected);
    QTemporaryDir dir;
    TLocalHttpServer server(
        [](const QByteArray &, QTcpSocket *socket) { socket->write(TLocalHttpServer::answer("200 OK", "text/xml", daily())); });
    QVERIFY(server.listen());
    TEcbRates rates;
    rates.setCacheFolder(dir.path());
    rates.setAddress(server.url("/eurofxref-daily.xml").toString());
    QSignalSpy spy(&rates, &TEcbRates::finished);
    rates.LoadRates();
    QVERIFY(spy.wait(30000));
    const auto convert = rates.converter([&monaie] { return monaie; });
    const std::optional<double> result = convert(amount, currency);
    if (expected < 0) {
        QVERIFY(!result);
    } else {
        QVERIFY(result);
        QVERIFY2(qAbs(*result - expected) < 1e-9, qPrintable(QString::number(*result, 'g', 17)));
    }
}

void TestEcbRates::loadsOnceAndKeepsTheDay()
{
    QTemporaryDir dir;
    QByteArray lastPath;
    TLocalHttpServer server([&](const QByteArray &path, QTcpSocket *socket) {
        lastPath = path;
        socket->write(TLocalHttpServer::answer("200 OK", "text/xml", daily()));
    });
    QVERIFY(server.listen());
    {
        TEcbRates rates;
        rates.setCacheFolder(dir.path());
        rates.setAddress(server.url("/stats/eurofxref/eurofxref-daily.xml").toString());
        QSignalSpy spy(&rates, &TEcbRates::finished);
        rates.LoadRates();
        QCOMPARE(spy.count(), 0); // never inside the call
        QVERIFY(spy.wait(30000));
        QCOMPARE(spy.takeFirst().at(0).toBool(), true);
        QCOMPARE(lastPath, QByteArray("/stats/eurofxref/eurofxref-daily.xml"));
        QVERIFY(rates.ratesLoaded());
        QCOMPARE(rates.currency().rate(TCurrency::USD), 1.179);
        QCOMPARE(rates.currency().ratesText(), s("taux BCE du 11/06/2018"));
        QVERIFY(QFile::exists(rates.cacheFile(QDate(2018, 6, 12))));
        // Loaded: nothing more is fetched in the run.
        rates.LoadRates();
        QVERIFY(spy.wait(30000));
        QCOMPARE(server.requests(), 1);
    }
    // A second run the same day: the day kept, no network.
    TEcbRates again;
    again.setCacheFolder(dir.path());
    again.setAddress(server.url("/stats/eurofxref/eurofxref-daily.xml").toString());
    QSignalSpy spy(&again, &TEcbRates::finished);
    again.LoadRates();
    QVERIFY(spy.wait(30000));
    QVERIFY(again.ratesLoaded());
    QCOMPARE(again.currency().rate(TCurrency::GBP), 0.8818);
    QCOMPARE(server.requests(), 1);
}

void TestEcbRates::failureIsSilentAndTriedAgain_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("server error") << TLocalHttpServer::answer("503 Service Unavailable", "text/plain", "busy",
                                                              "Retry-After: 120\r\n");
    QTest::newRow("HTML page") << TLocalHttpServer::answer("200 OK", "text/html", "<html><body>Portail</body></html>");
    QTest::newRow("the 90-day history")
        << TLocalHttpServer::answer("200 OK", "text/xml", fixture("eurofxref-hist-90d-2018-06-11.xml"));
    QTest::newRow("redirect to another scheme")
        << QByteArray("HTTP/1.1 302 Found\r\nLocation: ftp://127.0.0.1/rates.xml\r\nContent-Length: 0\r\n\r\n");
}

void TestEcbRates::failureIsSilentAndTriedAgain()
{
    QFETCH(QByteArray, answer);
    QTemporaryDir dir;
    TLocalHttpServer server([&](const QByteArray &, QTcpSocket *socket) { socket->write(answer); });
    QVERIFY(server.listen());
    TEcbRates rates;
    rates.setCacheFolder(dir.path());
    rates.setAddress(server.url("/daily.xml").toString());
    QSignalSpy spy(&rates, &TEcbRates::finished);
    rates.LoadRates();
    QVERIFY(spy.wait(30000));
    QCOMPARE(spy.takeFirst().at(0).toBool(), false);
    QVERIFY(!rates.ratesLoaded());
    for (int c = 0; c < 7; ++c)
        QCOMPARE(rates.currency().rate(TCurrency(c)), TAmazonCurrency::defaultRate(TCurrency(c)));
    QCOMPARE(rates.currency().ratesText(), s("taux par défaut"));
    QVERIFY(QDir(dir.path()).isEmpty());
    // The next conversion tries again.
    rates.LoadRates();
    QVERIFY(spy.wait(30000));
    QCOMPARE(server.requests(), 2);
}

void TestEcbRates::failureFallsBackOnTheLastDayKept()
{
    QTemporaryDir dir;
    {
        QFile kept(QDir(dir.path()).filePath(s("eurofxref-2018-06-11.xml")));
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.write(daily());
    }
    TLocalHttpServer server([](const QByteArray &, QTcpSocket *socket) {
        socket->write(TLocalHttpServer::answer("500 Internal Server Error", "text/plain", "down"));
    });
    QVERIFY(server.listen());
    TEcbRates rates;
    rates.setCacheFolder(dir.path());
    rates.setAddress(server.url("/daily.xml").toString());
    QSignalSpy spy(&rates, &TEcbRates::finished);
    rates.LoadRates();
    QVERIFY(spy.wait(30000));
    QCOMPARE(server.requests(), 1); // not today's: fetched
    QVERIFY(!rates.ratesLoaded());  // tried again at the next conversion
    QCOMPARE(rates.currency().rate(TCurrency::USD), 1.179);
    QCOMPARE(rates.currency().ratesText(), s("taux BCE du 11/06/2018"));
}

QTEST_GUILESS_MAIN(TestEcbRates)
#include "tst_ecbrates.moc"

/*
 * Runs data-driven Qt tests on TUpdateFeed's two static entry points. versionNumber turns a
 * version string into a double that orders releases. read takes an RSS byte array and returns the
 * first item titled after the given program, with whether one was found, its version and its
 * SHA-256 digest. versionsCompare orders two versions only by comparing those doubles, so it tests
 * versionNumber's ordering rather than a separate comparison.
 */
#include "update/TUpdateFeed.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestUpdateFeed : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void versionNumber_data();
    void versionNumber();
    void versionsCompare_data();
    void versionsCompare();
    void latestVersion_data();
    void latestVersion();
    void digestOfTheArchive();
};

void TestUpdateFeed::versionNumber_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<double>("number");
    // The expected numbers add a trailing letter, in either case, as its two-digit rank in the
    // thousandths: b is 02, giving 4.302, and z is 26, giving 4.326.
    QTest::newRow("4.3b") << u"4.3b"_s << 4.302;
    QTest::newRow("4.3B upper case") << u"4.3B"_s << 4.302;
    QTest::newRow("4.3") << u"4.3"_s << 4.3;
    QTest::newRow("4.3z") << u"4.3z"_s << 4.326;
    // 4.10 is read as the decimal 4.1, not as minor version ten, which is why it orders below 4.3
    // in versionsCompare.
    QTest::newRow("4.10") << u"4.10"_s << 4.1;
    // Every string that is not digits with at most one point and letters gives -1, which is below
    // any real version.
    QTest::newRow("empty") << QString() << -1.0;
    QTest::newRow("words") << u"bêta"_s << -1.0;
    QTest::newRow("two points") << u"4.3.1"_s << -1.0;
    QTest::newRow("sign") << u"-4"_s << -1.0;
    // A letter stays a two-digit rank in the middle of the number too: 1, then e as 05, then 5
    // give 1055, where a floating-point parse would give 100000.
    QTest::newRow("letters are ranks, never an exponent") << u"1e5"_s << 1055.0;
}

void TestUpdateFeed::versionNumber()
{
    QFETCH(QString, version);
    QFETCH(double, number);
    QCOMPARE(TUpdateFeed::versionNumber(version), number);
}

void TestUpdateFeed::versionsCompare_data()
{
    QTest::addColumn<QString>("web");
    QTest::addColumn<QString>("local");
    QTest::addColumn<int>("order"); // 1: the web's is newer
    QTest::newRow("4.3c over 4.3b") << u"4.3c"_s << u"4.3b"_s << 1;
    QTest::newRow("4.3c equal") << u"4.3c"_s << u"4.3c"_s << 0;
    QTest::newRow("4.4 is not yet published") << u"4.3c"_s << u"4.4"_s << -1;
    QTest::newRow("4.10 counts as older than 4.3") << u"4.10"_s << u"4.3"_s << -1;
}

void TestUpdateFeed::versionsCompare()
{
    QFETCH(QString, web);
    QFETCH(QString, local);
    QFETCH(int, order);
    const double w = TUpdateFeed::versionNumber(web);
    const double l = TUpdateFeed::versionNumber(local);
    // Reduces the two numbers to 1, 0 or -1 so that one column covers newer, equal and older.
    QCOMPARE(w > l ? 1 : (w < l ? -1 : 0), order);
}

void TestUpdateFeed::latestVersion_data()
{
    QTest::addColumn<QByteArray>("feed");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("version");
    // Only the first matching item counts, so 4.2 after 4.3c is ignored.
    QTest::newRow("first matching title") << QByteArray("<rss><channel><item><title>Tomary v4.3c</title></item>"
                                                       "<item><title>Tomary v4.2</title></item></channel></rss>")
                                          << true << u"4.3c"_s;
    QTest::newRow("another program first is skipped")
        << QByteArray("<rss><channel><item><title>Bidule v9.9</title></item>"
                      "<item><title>Tomary v4.3c</title></item></channel></rss>")
        << true << u"4.3c"_s;
    // The name must match whole but in any letter case: Tomaryx is skipped and TOMARY is taken.
    QTest::newRow("a longer name is another program")
        << QByteArray("<rss><channel><item><title>Tomaryx v9.0</title></item>"
                      "<item><title>TOMARY v4.3d</title></item></channel></rss>")
        << true << u"4.3d"_s;
    QTest::newRow("apostrophes are dropped")
        << QByteArray("<rss><channel><item><title>Tom'ary v5</title></item></channel></rss>") << true << u"5"_s;
    QTest::newRow("second channel") << QByteArray("<rss><channel/><channel><item><title>Tomary v4.4</title>"
                                                  "</item></channel></rss>")
                                    << true << u"4.4"_s;
    // Element names are not checked, only depth: items under any child of the root are read, and
    // the version keeps its first 20 characters.
    QTest::newRow("version cut to 20") << QByteArray("<r><c><item><title>Tomary v123456789012345678901234</title>"
                                                     "</item></c></r>")
                                       << true << u"12345678901234567890"_s;
    QTest::newRow("no matching title") << QByteArray("<rss><channel><item><title>Autre v1</title></item></channel>"
                                                     "</rss>")
                                       << false << QString();
    // An item inside another element of the channel is one level too deep and is not read.
    QTest::newRow("item too deep is not read")
        << QByteArray("<rss><channel><x><item><title>Tomary v4.9</title></item></x></channel></rss>") << false
        << QString();
    QTest::newRow("broken XML") << QByteArray("<rss><channel><item><title>Tom") << false << QString();
    QTest::newRow("empty") << QByteArray() << false << QString();
}

void TestUpdateFeed::latestVersion()
{
    QFETCH(QByteArray, feed);
    const TUpdateFeed::Latest latest = TUpdateFeed::read(feed, u"Tomary"_s);
    QTEST(latest.found, "found");
    QTEST(latest.version, "version");
}

void TestUpdateFeed::digestOfTheArchive()
{
    const QByteArray hex = QByteArray(64, 'a');
    const QByteArray feed = "<rss><channel><item><title>Tomary v4.4</title><sha256>" + hex
                            + "</sha256></item><item><title>Tomary v4.3</title></item></channel></rss>";
    // The 64 hex characters become the 32 raw bytes of the digest.
    QCOMPARE(TUpdateFeed::read(feed, u"Tomary"_s).sha256, QByteArray::fromHex(hex));
    // A malformed or missing digest gives none: no installation is offered.
    QVERIFY(TUpdateFeed::read("<r><c><item><title>Tomary v4.4</title><sha256>abc</sha256></item></c></r>",
                              u"Tomary"_s)
                .sha256.isEmpty());
    QVERIFY(TUpdateFeed::read("<r><c><item><title>Tomary v4.4</title></item></c></r>", u"Tomary"_s).sha256.isEmpty());
}

QTEST_GUILESS_MAIN(TestUpdateFeed)
#include "tst_updatefeed.moc"

/*
 * A table-driven test of authorAgeText, which turns a birth text and a death text into an age
 * string measured against a given day. An empty death, or one equal to the replacement text,
 * counts up to that day. Each row builds a throwaway configuration in a temporary directory and
 * passes the day explicitly, so no clock is installed.
 */
#include "core/TConfiguration.h"
#include "editing/TAuthorAge.h"
#include "support/TTestText.h"

#include <QTemporaryDir>
#include <QTest>

// The age shown for an author: to the death date or today, partial dates,
// nothing while a date is not a date text.
class TestAuthorAge : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void age_data();
    void age();
};

void TestAuthorAge::age_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("death");
    QTest::addColumn<QString>("age");
    // Today is 24/10/2017.
    QTest::newRow("alive, birthday passed") << s("12/05/1950") << QString() << s("67");
    // Only whole years count: a birthday one day ahead of today leaves the age one lower, 66
    // instead of 67.
    QTest::newRow("alive, birthday ahead") << s("25/10/1950") << QString() << s("66");
    QTest::newRow("alive, birthday today") << s("24/10/1950") << QString() << s("67");
    QTest::newRow("dead") << s("26/02/1802") << s("22/05/1885") << s("83");
    QTest::newRow("dead before the birthday") << s("26/02/1802") << s("25/02/1885") << s("82");
    QTest::newRow("partial years") << s("1950") << s("1990") << s("40");
    // Partial dates compare what they give: born in May and dead in April forty years later, the
    // age is 39.
    QTest::newRow("partial month and year") << s("05/1950") << s("04/1990") << s("39");
    QTest::newRow("replacement text as death: today") << s("12/05/1950") << s("--") << s("67");
    QTest::newRow("no birth date") << QString() << s("1990") << QString();
    // The several-values marker is not a date, so no age is shown.
    QTest::newRow("several authors") << s("...") << QString() << QString();
    // A death before the birth gives no age rather than a negative one.
    QTest::newRow("death before birth") << s("01/01/2000") << s("31/12/1999") << QString();
    // A date the lenient check refuses empties the age.
    QTest::newRow("birth not a date") << s("le 12 mai") << QString() << QString();
    QTest::newRow("birth impossible day") << s("31/02/1950") << s("1990") << QString();
    QTest::newRow("death not a date") << s("1950") << s("vers 1990") << QString();
}

void TestAuthorAge::age()
{
    QFETCH(QString, birth);
    QFETCH(QString, death);
    QFETCH(QString, age);
    QTemporaryDir dir;
    const TConfiguration config(dir.path());
    QCOMPARE(authorAgeText(config, birth, death, QDate(2017, 10, 24)), age);
}

QTEST_GUILESS_MAIN(TestAuthorAge)
#include "tst_authorage.moc"

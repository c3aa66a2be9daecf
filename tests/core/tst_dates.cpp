/*
 * Checks the date helpers against fixed cases: reading and writing dd/mm/yyyy text, lenient and
 * strict date checks, yes/no reading, age text between two partial dates, serial day numbers and
 * the record identifiers built from a moment. Each *_data table feeds the slot of the same stem,
 * which fetches one row and compares. The age cases pass a fixed today of 24/10/2017 instead of
 * reading the clock. The identifier tests install a manual clock through setAppClock and must hand
 * it back with a null pointer before that local clock goes out of scope.
 */
#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "core/TDates.h"
#include "core/TNames.h"
#include "data/TRecordId.h"

#include <QLocale>
#include <QSet>
#include <QTest>

class TestDates : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void formatAndParse_data();
    void formatAndParse();
    void parseIgnoresLocale();
    void dateTextCheck_data();
    void dateTextCheck();
    void yesNo_data();
    void yesNo();
    void age_data();
    void age();
    void dayNumbers();
    void recordIdFromMoment();
    void recordIdsInALoopDiffer();
    void frozenClockDoesNotHang();
};

// Invalid rows expect a null QDate: impossible days, month 13, day or year 0, a negative day,
// two-digit years, wrong separators, letters, blanks and extra parts are rejected rather than
// adjusted. The century rule is covered both ways: 1900 has no 29 February, 2000 does.
void TestDates::formatAndParse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("full") << QStringLiteral("24/10/2017") << QDate(2017, 10, 24);
    QTest::newRow("short day and month") << QStringLiteral("1/2/2000") << QDate(2000, 2, 1);
    QTest::newRow("leap day") << QStringLiteral("29/02/2016") << QDate(2016, 2, 29);
    QTest::newRow("31st of February") << QStringLiteral("31/02/2016") << QDate();
    QTest::newRow("month 13") << QStringLiteral("01/13/2016") << QDate();
    QTest::newRow("day 0") << QStringLiteral("00/01/2016") << QDate();
    QTest::newRow("1900 is not leap") << QStringLiteral("29/02/1900") << QDate();
    QTest::newRow("2000 is leap") << QStringLiteral("29/02/2000") << QDate(2000, 2, 29);
    QTest::newRow("31st of April") << QStringLiteral("31/04/2020") << QDate();
    QTest::newRow("year 0") << QStringLiteral("01/01/0000") << QDate();
    QTest::newRow("negative day, 10 characters") << QStringLiteral("-1/12/2016") << QDate();
    QTest::newRow("two-digit year") << QStringLiteral("01/02/16") << QDate();
    QTest::newRow("dashes") << QStringLiteral("01-02-2016") << QDate();
    QTest::newRow("letter") << QStringLiteral("0a/02/2016") << QDate();
    QTest::newRow("blank") << QStringLiteral(" 1/02/2016") << QDate();
    QTest::newRow("extra part") << QStringLiteral("01/02/2016/1") << QDate();
    QTest::newRow("year alone") << QStringLiteral("2016") << QDate();
    QTest::newRow("empty") << QString() << QDate();
}

void TestDates::formatAndParse()
{
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    QCOMPARE(parseDate(text), expected);
    // Valid dates also make a round trip through formatDate, so whatever the writer produces is
    // text the parser accepts; a null date has no round trip to check.
    if (expected.isValid())
        QCOMPARE(parseDate(formatDate(expected)), expected);
}

void TestDates::parseIgnoresLocale()
{
    // The default locale is saved and put back so later tests see the usual one. Under the United
    // States locale 4 March would be written month first; the expected 04/03/2017 shows that both
    // writing and reading stay day/month/year.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(formatDate(QDate(2017, 3, 4)), QStringLiteral("04/03/2017"));
    QCOMPARE(parseDate(u"04/03/2017"), QDate(2017, 3, 4));
    QLocale::setDefault(saved);
    // A null date is written as an empty string.
    QCOMPARE(formatDate(QDate()), QString());
}

// Lenient accepts partial dates (a year alone, month/year, a single-digit day or month) and strict
// only a full date. Both accept empty text and the multiple-values marker, and both reject
// impossible dates, other separators, letters and blanks.
void TestDates::dateTextCheck_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("lenient");
    QTest::addColumn<bool>("strict");
    QTest::newRow("empty") << QString() << true << true;
    QTest::newRow("marker") << TMultipleValues << true << true;
    QTest::newRow("full date") << QStringLiteral("12/05/1950") << true << true;
    QTest::newRow("31st of February") << QStringLiteral("31/02/1950") << false << false;
    QTest::newRow("29th of February 1900") << QStringLiteral("29/02/1900") << false << false;
    QTest::newRow("29th of February 2000") << QStringLiteral("29/02/2000") << true << true;
    QTest::newRow("year 0") << QStringLiteral("01/01/0000") << false << false;
    QTest::newRow("year alone") << QStringLiteral("1950") << true << false;
    QTest::newRow("month and year") << QStringLiteral("05/1950") << true << false;
    QTest::newRow("dashes, 10 characters") << QStringLiteral("12-05-1950") << false << false;
    QTest::newRow("short form, 8 characters") << QStringLiteral("1/5/1950") << true << false;
    QTest::newRow("letter") << QStringLiteral("mai 1950") << false << false;
    QTest::newRow("blank") << QStringLiteral("1950 ") << false << false;
}

void TestDates::dateTextCheck()
{
    QFETCH(QString, text);
    QTEST(isDateText(text, false), "lenient");
    QTEST(isDateText(text, true), "strict");
}

// Yes is 1, y, O, yes or Oui in any letter case; anything else, including a leading blank, true,
// -1 or a longer word, reads as no.
void TestDates::yesNo_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    for (const char *yes : {"1", "y", "O", "yes", "Oui", "OUI"})
        QTest::newRow(yes) << QString::fromLatin1(yes) << true;
    for (const char *no : {"", "0", "-1", "N", "non", "true", " 1", "ouii"})
        QTest::newRow(no) << QString::fromLatin1(no) << false;
}

void TestDates::yesNo()
{
    QFETCH(QString, text);
    QTEST(parseYesNo(text), "expected");
}

void TestDates::age_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("expected");
    // Today is 24/10/2017.
    QTest::newRow("full date to today") << QStringLiteral("12/05/1950") << QString() << QStringLiteral("67");
    // Days count as well as months: one day before the birthday gives 66, the birthday itself 67.
    QTest::newRow("birthday not reached yet") << QStringLiteral("25/10/1950") << QString() << QStringLiteral("66");
    QTest::newRow("birthday today") << QStringLiteral("24/10/1950") << QString() << QStringLiteral("67");
    QTest::newRow("later month") << QStringLiteral("12/11/1950") << QString() << QStringLiteral("66");
    QTest::newRow("replacement text is today") << QStringLiteral("12/05/1950") << QStringLiteral("--")
                                               << QStringLiteral("67");
    // Partial dates compare by year: 1950 to 1990 gives 40, and a two-digit 50 reads as 1950. With
    // months, 06/1950 to 05/1990 stops one short at 39.
    QTest::newRow("partial years") << QStringLiteral("1950") << QStringLiteral("1990") << QStringLiteral("40");
    QTest::newRow("two-digit year") << QStringLiteral("50") << QStringLiteral("1990") << QStringLiteral("40");
    QTest::newRow("month and year") << QStringLiteral("06/1950") << QStringLiteral("05/1990")
                                    << QStringLiteral("39");
    QTest::newRow("unknown month leaves the years")
        << QStringLiteral("1950") << QStringLiteral("01/01/1990") << QStringLiteral("40");
    // 12/05/2050 to 12/04/2060 is nine years, because April comes before May.
    QTest::newRow("start in the future is read in parts")
        << QStringLiteral("12/05/2050") << QStringLiteral("12/04/2060") << QStringLiteral("9");
    // Less than one full year, an end before the start, an empty start or the marker on either
    // side all give empty text.
    QTest::newRow("same year") << QStringLiteral("01/01/1990") << QStringLiteral("31/12/1990") << QString();
    QTest::newRow("end before start") << QStringLiteral("1990") << QStringLiteral("1950") << QString();
    QTest::newRow("empty start") << QString() << QStringLiteral("1990") << QString();
    QTest::newRow("marker start") << TMultipleValues << QString() << QString();
    QTest::newRow("marker end") << QStringLiteral("1950") << TMultipleValues << QString();
    QTest::newRow("text start counts as year 0, that is 1900")
        << QStringLiteral("inconnu") << QStringLiteral("1950") << QStringLiteral("50");
}

void TestDates::age()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    TConfiguration config;
    // The fixed date is passed as today, so an empty end and the -- replacement text both measure
    // up to 24/10/2017.
    QTEST(ageText(config, start, end, QDate(2017, 10, 24)), "expected");
}

// Day 0 is 30/12/1899, so 01/01/1900 is day 2 and its noon gives the serial 2.5; 06/03/2009 maps
// to 39878 and back.
void TestDates::dayNumbers()
{
    QCOMPARE(dayNumber(QDate(1899, 12, 30)), qint64(0));
    QCOMPARE(dayNumber(QDate(2009, 3, 6)), qint64(39878));
    QCOMPARE(dateFromDayNumber(39878), QDate(2009, 3, 6));
    QCOMPARE(dateTimeSerial(QDateTime(QDate(1900, 1, 1), QTime(12, 0))), 2.5);
}

void TestDates::recordIdFromMoment()
{
    // 39876.5432123 days: 04/03/2009, 13:02:13.543 (to the millisecond).
    const QDateTime moment(QDate(2009, 3, 4), QTime(13, 2, 13, 543));
    const QString id = TRecordId::fromMoment(moment);
    // The identifier is the serial's digits with the decimal point dropped, 39876.5432123 giving a
    // leading 398765432, and it stays within 15 characters. Noon ends at 398765 and midnight at
    // the whole day 39876, so no trailing zeros are written.
    QVERIFY2(id.startsWith(QStringLiteral("398765432")), qPrintable(id));
    QVERIFY(!id.contains(u'.'));
    QVERIFY(id.size() <= 15);
    QCOMPARE(TRecordId::fromMoment(QDateTime(QDate(2009, 3, 4), QTime(12, 0))), QStringLiteral("398765"));
    QCOMPARE(TRecordId::fromMoment(QDateTime(QDate(2009, 3, 4), QTime(0, 0))), QStringLiteral("39876"));
}

// Twenty identifiers made back to back on the real clock must all differ. With the manual clock
// advancing by 1 ms on its own, fifty calls must still give fifty distinct identifiers.
void TestDates::recordIdsInALoopDiffer()
{
    QSet<QString> ids;
    for (int i = 0; i < 20; ++i)
        ids.insert(TRecordId::make());
    QCOMPARE(ids.size(), 20);

    TManualClock clock;
    clock.setAutoAdvanceMs(1);
    setAppClock(&clock);
    ids.clear();
    for (int i = 0; i < 50; ++i)
        ids.insert(TRecordId::make());
    // The clock is released before the comparison, so a failure does not leave the global pointing
    // at a local that is about to be destroyed.
    setAppClock(nullptr);
    QCOMPARE(ids.size(), 50);
}

// With a clock that never moves, two calls give the same identifier; the slot passes once both
// calls have returned.
void TestDates::frozenClockDoesNotHang()
{
    TManualClock clock;
    setAppClock(&clock);
    const QString a = TRecordId::make();
    const QString b = TRecordId::make();
    setAppClock(nullptr);
    QCOMPARE(a, b);
}

QTEST_GUILESS_MAIN(TestDates)
#include "tst_dates.moc"

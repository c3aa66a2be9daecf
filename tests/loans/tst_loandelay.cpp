#include "loans/TLoanDelay.h"
#include "support/TTestText.h"

#include <QTest>

// The delay of the read-only loan view: "Reste" while the due day is ahead,
// "Retard" from the due day on, nothing for a returned loan.
class TestLoanDelay : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void delay_data();
    void delay();
};

void TestLoanDelay::delay_data()
{
    QTest::addColumn<QString>("due");
    QTest::addColumn<QString>("returned");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("label");
    // Today is 24/10/2017.
    QTest::newRow("ahead") << s("30/10/2017") << QString() << true << s("6") << s("Reste");
    QTest::newRow("tomorrow") << s("25/10/2017") << QString() << true << s("1") << s("Reste");
    QTest::newRow("due today is late") << s("24/10/2017") << QString() << true << s("0") << s("Retard");
    QTest::newRow("late") << s("14/10/2017") << QString() << true << s("10") << s("Retard");
    QTest::newRow("across a year") << s("24/10/2016") << QString() << true << s("365") << s("Retard");
    QTest::newRow("returned") << s("14/10/2017") << s("20/10/2017") << false << QString() << s("Reste");
    QTest::newRow("returned, no due date") << QString() << s("20/10/2017") << false << QString() << s("Reste");
    // A return date that is not a date leaves the loan counted as open.
    QTest::newRow("bad return date") << s("14/10/2017") << s("20/10") << true << s("10") << s("Retard");
    QTest::newRow("return date as replacement") << s("30/10/2017") << s("--") << true << s("6") << s("Reste");
    QTest::newRow("no due date") << QString() << QString() << true << QString() << s("Reste");
    QTest::newRow("due date not a date") << s("31/02/2017") << QString() << true << QString() << s("Reste");
    QTest::newRow("due date partial") << s("2017") << QString() << true << QString() << s("Reste");
}

void TestLoanDelay::delay()
{
    QFETCH(QString, due);
    QFETCH(QString, returned);
    QFETCH(bool, shown);
    QFETCH(QString, days);
    QFETCH(QString, label);
    const TLoanDelay delay = loanViewDelay(due, returned, QDate(2017, 10, 24));
    QCOMPARE(delay.shown, shown);
    QCOMPARE(delay.days, days);
    QCOMPARE(delay.label(), label);
}

QTEST_GUILESS_MAIN(TestLoanDelay)
#include "tst_loandelay.moc"

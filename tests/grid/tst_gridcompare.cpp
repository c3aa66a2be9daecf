#include "grid/TGridCompare.h"

#include <QCollator>
#include <QLocale>
#include <QTest>

class TestGridCompare : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void compare_data();
    void compare();
    void strictWeakOrder_data();
    void strictWeakOrder();
};

void TestGridCompare::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

void TestGridCompare::compare_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("ratingType");
    QTest::addColumn<bool>("ignoreCase");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected");

    auto row = [](const char *name, TCompareKind kind, const char *a, const char *b, int expected, int rating = 0,
                  bool ignoreCase = false) {
        QTest::newRow(name) << int(kind) << rating << ignoreCase << QString::fromUtf8(a) << QString::fromUtf8(b)
                            << expected;
    };
    row("text is locale-aware", ckText, "abc", "Abd", -1);
    row("text accents", ckText, "élève", "eleve", 1);
    row("text respects case", ckText, "dupont", "Dupont", -1);
    row("text ignoring case", ckText, "DUPONT", "Dupont", 0, 0, true);
    row("integer 10 after 9", ckInteger, "10", "9", 1);
    row("integer -1 compares as text", ckInteger, "-1", "3", -1);
    row("integer -1 against -10 as text", ckInteger, "-1", "-10", -1);
    row("integer negatives", ckInteger, "-20", "-3", -1);
    row("integer empty first", ckInteger, "", "5", -1);
    row("integer equal values", ckInteger, "007", "7", 0);
    row("integer word after numbers", ckInteger, "abc", "99999", 1);
    row("decimal comma and point", ckDecimal, "12,5", "9.75", 1);
    row("decimal no tolerance", ckDecimal, "1,0000001", "1", 1);
    row("decimal -1 as text", ckDecimal, "-1", "-0,5", -1);
    row("date day/month/year", ckDate, "02/01/2005", "01/02/2005", -1);
    row("date across years", ckDate, "31/12/1999", "01/01/2000", -1);
    row("date empty first", ckDate, "", "01/01/1900", -1);
    row("yes/no", ckYesNo, "0", "1", -1);
    row("yes/no non-integer is 0", ckYesNo, "oui", "0", 0);
    row("rating list", ckRating, "Génial", "Bien", -1);
    row("rating list unknown last", ckRating, "Nul", "Super", -1);
    row("rating over 20 best first", ckRating, "15/20", "5/20", -1, 1);
    row("rating over 20 empty last", ckRating, "", "5/20", 1, 1);
    row("rating over 20 bad mark is 10", ckRating, "x/20", "12/20", 1, 1);
    row("rating free as text", ckRating, "Bien", "Génial", -1, 2);
    row("series by volume", ckSeries, "Cycle (10/12)", "Cycle (9/12)", 1);
    row("series without slash", ckSeries, "Cycle (2)", "Cycle (10)", -1);
    row("series equal volume", ckSeries, "Cycle (3/12)", "Cycle (3/10)", 0);
    row("series other cycles as text", ckSeries, "Cycle (2)", "Autre (1)", 1);
    row("series bad volume as text", ckSeries, "Cycle (x)", "Cycle (1)", 1);
}

void TestGridCompare::compare()
{
    QFETCH(int, kind);
    QFETCH(int, ratingType);
    QFETCH(bool, ignoreCase);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    const QCollator collator{QLocale()};
    const auto k = TCompareKind(kind);
    QCOMPARE(qBound(-1, TGridCompare::Compare(k, a, b, ratingType, collator, ignoreCase), 1), expected);
    QCOMPARE(qBound(-1, TGridCompare::Compare(k, b, a, ratingType, collator, ignoreCase), 1), -expected);
}

// Mixed columns must still sort: every triple is transitive.
void TestGridCompare::strictWeakOrder_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("values");
    const QStringList mixed{QStringLiteral("10"),  QStringLiteral("5a"), QStringLiteral("9"),  QStringLiteral(""),
                            QStringLiteral("-1"), QStringLiteral("-5"), QStringLiteral("+"),  QStringLiteral("abc"),
                            QStringLiteral("1,5"), QStringLiteral("01/02/2005"), QStringLiteral("2005")};
    QTest::newRow("integer") << int(ckInteger) << mixed;
    QTest::newRow("decimal") << int(ckDecimal) << mixed;
    QTest::newRow("date") << int(ckDate) << mixed;
    QTest::newRow("series") << int(ckSeries)
                            << QStringList{QStringLiteral("Cycle (10)"), QStringLiteral("Cycle (5"),
                                           QStringLiteral("Cycle (9)"), QStringLiteral("Cycle (5a)"),
                                           QStringLiteral("Cycle"), QStringLiteral("Cycle (-3/4)")};
}

void TestGridCompare::strictWeakOrder()
{
    QFETCH(int, kind);
    QFETCH(QStringList, values);
    const QCollator collator{QLocale()};
    auto cmp = [&](const QString &a, const QString &b) {
        return TGridCompare::Compare(TCompareKind(kind), a, b, 0, collator);
    };
    for (const QString &a : values) {
        for (const QString &b : values) {
            for (const QString &c : values) {
                if (cmp(a, b) < 0 && cmp(b, c) < 0)
                    QVERIFY2(cmp(a, c) < 0, qPrintable(a + u' ' + b + u' ' + c));
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestGridCompare)
#include "tst_gridcompare.moc"

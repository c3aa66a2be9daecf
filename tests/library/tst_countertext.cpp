/*
 * Checks TCounterText::text, which builds a list's French count line from the list kind and its
 * shown, total and selected counts.
 */
#include "library/TCounterText.h"

#include <QTest>

using Kind = TCounterText::Kind;
Q_DECLARE_METATYPE(TCounterText::Kind)

class TestCounterText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void text_data();
    void text();
};

void TestCounterText::text_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("expected");
    // "shown/total" appears only when the list is filtered, as in 12 of 40. The selection appears
    // in brackets only above one: 3 adds "(3)", while 1 adds nothing.
    QTest::newRow("filtered with selection") << Kind::Books << 12 << 40 << 3 << QStringLiteral("12/40 livres (3)");
    QTest::newRow("filtered") << Kind::Books << 12 << 40 << 1 << QStringLiteral("12/40 livres");
    QTest::newRow("one author") << Kind::Authors << 1 << 1 << 1 << QStringLiteral("1 auteur");
    // A zero total gives a word instead of a number.
    QTest::newRow("no loan") << Kind::Loans << 0 << 0 << 0 << QStringLiteral("aucun prêt");
    QTest::newRow("all borrowers shown") << Kind::Borrowers << 7 << 7 << 2 << QStringLiteral("7 emprunteurs (2)");
    QTest::newRow("filtered to none") << Kind::Books << 0 << 5 << 0 << QStringLiteral("0/5 livres");
    // Search results show only the total, here 9, whatever the shown count.
    QTest::newRow("search never prefixed") << Kind::SearchResults << 2 << 9 << 0 << QStringLiteral("9 livres");
}

void TestCounterText::text()
{
    QFETCH(Kind, kind);
    QFETCH(int, shown);
    QFETCH(int, total);
    QFETCH(int, selected);
    QTEST(TCounterText::text(kind, shown, total, selected), "expected");
}

QTEST_GUILESS_MAIN(TestCounterText)
#include "tst_countertext.moc"

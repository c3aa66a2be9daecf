/*
 * Tests for TGridCompare::Compare and TGridSorter, run with a French default locale that
 * initTestCase sets first. compare checks each data row in both argument orders, so the clamped
 * result must change sign when the pair is swapped. strictWeakOrder checks that strict ordering
 * stays transitive over mixed inputs for each column kind. sortAgreesWithCollator sorts 3000
 * generated one-column rows. It then checks that each pair of neighbours is ordered by the same
 * collator, on lowered text when the group key is set.
 */
#include "grid/TGridCompare.h"
#include "grid/TGridRow.h"
#include "grid/TGridSorter.h"

#include <QCollator>
#include <QLocale>
#include <QTest>

#include <random>

class TestGridCompare : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void compare_data();
    void compare();
    void strictWeakOrder_data();
    void strictWeakOrder();
    void sortAgreesWithCollator_data();
    void sortAgreesWithCollator();
};

namespace {
// Smallest row the sorter can take: the constructor puts its text in value slot 0, the only column
// the sort key names, and GetHint has nothing to give.
class Row : public TGridRow
{
public:
    explicit Row(const QString &text)
        : TGridRow(1)
    {
        Values.set(0, text);
    }
    QString GetHint() const override { return {}; }
};
} // namespace

void TestGridCompare::initTestCase()
{
    // Set before any data function runs, because compare and strictWeakOrder build their collator
    // from QLocale(). Expected results such as "élève" after "eleve" are French collation results.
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

    // rating and ignoreCase default to 0 and false, so only the rows that test them pass the extra
    // arguments.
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
    // Signed values are expected in text order. By value, -1 would come after -10, but here it
    // comes first because "-1" is a prefix of "-10".
    row("integer -1 compares as text", ckInteger, "-1", "3", -1);
    row("integer -1 against -10 as text", ckInteger, "-1", "-10", -1);
    row("integer negatives", ckInteger, "-20", "-3", -1);
    // An empty cell sorts before any number, and leading zeros do not count, so "007" equals "7".
    row("integer empty first", ckInteger, "", "5", -1);
    row("integer equal values", ckInteger, "007", "7", 0);
    row("integer word after numbers", ckInteger, "abc", "99999", 1);
    row("decimal comma and point", ckDecimal, "12,5", "9.75", 1);
    // A gap of 0.0000001 still orders the values, so Compare gives decimals no equality tolerance.
    row("decimal no tolerance", ckDecimal, "1,0000001", "1", 1);
    row("decimal -1 as text", ckDecimal, "-1", "-0,5", -1);
    // Dates are read day first: 02/01/2005 is 2 January, which comes before 01/02/2005, 1
    // February.
    row("date day/month/year", ckDate, "02/01/2005", "01/02/2005", -1);
    row("date across years", ckDate, "31/12/1999", "01/01/2000", -1);
    row("date empty first", ckDate, "", "01/01/1900", -1);
    // A yes/no value that is not an integer counts as 0, so "oui" ties with "0".
    row("yes/no", ckYesNo, "0", "1", -1);
    row("yes/no non-integer is 0", ckYesNo, "oui", "0", 0);
    row("rating list", ckRating, "Génial", "Bien", -1);
    row("rating list unknown last", ckRating, "Nul", "Super", -1);
    // Rating type 1 orders marks over 20 best first: 15/20 comes before 5/20. An empty mark goes
    // last, and an unreadable mark is treated as 10, so "x/20" follows "12/20".
    row("rating over 20 best first", ckRating, "15/20", "5/20", -1, 1);
    row("rating over 20 empty last", ckRating, "", "5/20", 1, 1);
    row("rating over 20 bad mark is 10", ckRating, "x/20", "12/20", 1, 1);
    // Rating type 2 compares as plain text, so "Bien" comes before "Génial", the reverse of the
    // list order in type 0.
    row("rating free as text", ckRating, "Bien", "Génial", -1, 2);
    // For the same cycle name, the volume in the parentheses is compared as a number: 10 after 9.
    // Any "/total" part is ignored, so 3/12 equals 3/10. Other names or a volume that is not a
    // number fall back to text.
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
    // Compare may return any magnitude, so it is clamped to -1..1. The swapped call below requires
    // the opposite sign, and 0 must stay 0.
    QCOMPARE(qBound(-1, TGridCompare::Compare(k, a, b, ratingType, collator, ignoreCase), 1), expected);
    QCOMPARE(qBound(-1, TGridCompare::Compare(k, b, a, ratingType, collator, ignoreCase), 1), -expected);
}

// Mixed columns must still sort: every triple is transitive.
void TestGridCompare::strictWeakOrder_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("values");
    // Numbers, signs, an empty string, words, a decimal and a date are mixed so that each kind's
    // number path and text fallback meet in one list.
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
                // Each of the 11³ ordered triples is tried, repeats included: whenever a < b and b
                // < c, a < c must also hold.
                if (cmp(a, b) < 0 && cmp(b, c) < 0)
                    QVERIFY2(cmp(a, c) < 0, qPrintable(a + u' ' + b + u' ' + c));
            }
        }
    }
}

void TestGridCompare::sortAgreesWithCollator_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("groupKey");
    QTest::newRow("French") << QStringLiteral("fr_FR") << false;
    QTest::newRow("French, group key") << QStringLiteral("fr_FR") << true;
    QTest::newRow("English") << QStringLiteral("en_GB") << false;
    QTest::newRow("Spanish") << QStringLiteral("es_ES") << false;
    QTest::newRow("Swedish") << QStringLiteral("sv_SE") << false;
    QTest::newRow("Danish") << QStringLiteral("da_DK") << false;
}

// Texts built from spaces, digits, letters in both cases, accents,
// punctuation, ligatures and other scripts, many sharing long beginnings:
// the sort must give the collator's order.
void TestGridCompare::sortAgreesWithCollator()
{
    QFETCH(QString, locale);
    QFETCH(bool, groupKey);
    const QCollator collator{QLocale(locale)};
    const QStringList pieces{QStringLiteral("a"),  QStringLiteral("A"), QStringLiteral("z"),  QStringLiteral("é"),
                             QStringLiteral("E"),  QStringLiteral("e"), QStringLiteral(" "),  QStringLiteral("1"),
                             QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("'"),  QStringLiteral("-"),
                             QStringLiteral("œ"),  QStringLiteral("oe"), QStringLiteral("ß"), QStringLiteral("ss"),
                             QStringLiteral("ñ"),  QStringLiteral("n"), QStringLiteral("å"),  QStringLiteral("aa"),
                             QStringLiteral("ö"),  QStringLiteral("Ж"), QStringLiteral("ch"), QStringLiteral("ÿ"),
                             QStringLiteral("Le château "), QStringLiteral("ø"), QStringLiteral("ð"), QStringLiteral("i")};
    // The fixed seed makes the same 3000 texts on every run, so a failing pair can be reproduced.
    std::mt19937 random(42u);
    std::vector<std::unique_ptr<Row>> rows;
    // list holds raw pointers owned by rows, so rows must outlive both the sort and the checks
    // below.
    QList<TGridRow *> list;
    for (int i = 0; i < 3000; ++i) {
        QString text;
        // Lengths run from 0 to 6 pieces, so empty texts and exact duplicates appear among the
        // rows.
        const int length = int(random() % 7);
        for (int p = 0; p < length; ++p)
            text += pieces.at(int(random() % pieces.size()));
        rows.push_back(std::make_unique<Row>(text));
        list.append(rows.back().get());
    }
    TGridSorter sorter(collator, 0);
    // Sort on column 0 as text; the third field turns the group key on or off for this data row.
    sorter.Sort(list, {{0, ckText, groupKey}});
    for (qsizetype i = 1; i < list.size(); ++i) {
        QString a = list.at(i - 1)->Values.text(0);
        QString b = list.at(i)->Values.text(0);
        // With the group key, rows are grouped without regard to case, so neighbours are checked
        // on their lowered text.
        if (groupKey) {
            a = a.toLower();
            b = b.toLower();
        }
        QVERIFY2(collator.compare(a, b) <= 0, qPrintable(a + QStringLiteral(" | ") + b));
        // a is the lowered text of the earlier row. When two lowered texts collate equal yet
        // differ, a's group has ended, and no later row may lower to a.
        if (groupKey && collator.compare(a, b) == 0 && a != b) {
            // Texts that differ once lowered never interleave.
            for (qsizetype j = i + 1; j < list.size(); ++j)
                QVERIFY(list.at(j)->Values.text(0).toLower() != a);
        }
    }
}

// The test runs without a GUI application object. The moc include supplies the meta-object code
// for the Q_OBJECT class declared in this .cpp file.
QTEST_GUILESS_MAIN(TestGridCompare)
#include "tst_gridcompare.moc"

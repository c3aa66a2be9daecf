#include "grid/TGridRow.h"
#include "grid/TRowValues.h"

#include <QTest>

#include <functional>

namespace {
class TPlainRow : public TGridRow
{
public:
    explicit TPlainRow(int columns)
        : TGridRow(columns)
    {
    }
    QString GetHint() const override { return {}; }
};

QString join(const TRowValues &v)
{
    return v.toStringList().join(u'|');
}
} // namespace

class TestGridRow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void emptyValuesAllocateNothing();
    void setInAnyOrder_data();
    void setInAnyOrder();
    void setFromOwnView();
    void insertRemoveResize();
    void assignFromOneBuffer();
    void copyAndCompare();
    void everyChangeMovesTheRevision();
    void rowDefaults();
    void overrideWinsForDisplay();
    void effectiveStyle_data();
    void effectiveStyle();
};

void TestGridRow::emptyValuesAllocateNothing()
{
    TRowValues v(45);
    QCOMPARE(v.size(), 45);
    QVERIFY(v.isNull());
    v.set(10, u"");
    QVERIFY(v.isNull());
    QVERIFY(v.value(44).isEmpty());
    v.set(3, u"abc");
    QVERIFY(!v.isNull());
    QCOMPARE(v.text(3), QStringLiteral("abc"));
    v.set(3, u"");
    QVERIFY2(v.isNull(), "a row whose entries are all empty again gives its block back");
}

void TestGridRow::setInAnyOrder_data()
{
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("increasing (tail appends)") << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("decreasing (middle inserts)") << QList<int>{4, 3, 2, 1, 0};
    QTest::newRow("mixed") << QList<int>{2, 0, 4, 1, 3};
}

void TestGridRow::setInAnyOrder()
{
    QFETCH(QList<int>, order);
    const QStringList texts{QStringLiteral("Hugo"), QString(), QStringLiteral("Les Misérables"),
                            QStringLiteral("x"), QStringLiteral("dernière")};
    TRowValues v(5);
    for (int i : order)
        v.set(i, texts.at(i));
    QCOMPARE(v.toStringList(), texts);
    // Grow, shrink and empty entries in the middle.
    v.set(2, QStringLiteral("Notre-Dame de Paris, un roman plus long"));
    v.set(0, u"");
    v.set(3, QStringLiteral("yy"));
    QCOMPARE(join(v), QStringLiteral("||Notre-Dame de Paris, un roman plus long|yy|dernière"));
    v.squeeze();
    QCOMPARE(join(v), QStringLiteral("||Notre-Dame de Paris, un roman plus long|yy|dernière"));
    QCOMPARE(v.totalLength(), qsizetype(39 + 2 + 8));
}

void TestGridRow::setFromOwnView()
{
    TRowValues v(3);
    v.set(0, u"abcdef");
    v.set(2, u"z");
    // The source is a view into the block that the change reallocates.
    for (int i = 0; i < 6; ++i)
        v.set(1, v.value(0).toString() + v.value(1).toString());
    v.set(0, v.value(1));
    QCOMPARE(v.text(1).size(), 36);
    QCOMPARE(v.text(0), v.text(1));
    QCOMPARE(v.text(2), QStringLiteral("z"));
}

void TestGridRow::insertRemoveResize()
{
    TRowValues v;
    v.append(u"b");
    v.insert(0, u"a");
    v.append(u"");
    v.append(u"d");
    QCOMPARE(join(v), QStringLiteral("a|b||d"));
    v.removeAt(1);
    QCOMPARE(join(v), QStringLiteral("a||d"));
    v.resize(5);
    QCOMPARE(join(v), QStringLiteral("a||d||"));
    v.resize(1);
    QCOMPARE(join(v), QStringLiteral("a"));
    v.removeAt(0);
    QCOMPARE(v.size(), 0);
    QVERIFY(v.isNull());
    v.assign({QStringLiteral("x"), QString(), QStringLiteral("z")});
    QCOMPARE(join(v), QStringLiteral("x||z"));
}

// Views into one buffer, as a file reader hands them: runs that follow each
// other in memory, runs out of order, the same text twice, empty texts
// between, and views into the row itself.
void TestGridRow::assignFromOneBuffer()
{
    const QString buffer = QStringLiteral("abcdefghij");
    const QStringView b(buffer);
    const QStringView texts[] = {b.mid(0, 2), b.mid(2, 3), QStringView(), b.mid(5, 1), b.mid(1, 2),
                                 b.mid(1, 2), b.mid(3, 0), b.mid(3, 2), b.mid(9, 1), b.mid(6, 3)};
    TRowValues v;
    v.assign(texts, int(std::size(texts)));
    QCOMPARE(join(v), QStringLiteral("ab|cde||f|bc|bc||de|j|ghi"));
    const QStringView own[] = {v.value(8), v.value(0), v.value(1), v.value(9)};
    v.assign(own, int(std::size(own)));
    QCOMPARE(join(v), QStringLiteral("j|ab|cde|ghi"));
}

void TestGridRow::copyAndCompare()
{
    TRowValues a(3);
    a.set(1, u"mid");
    TRowValues b = a;
    QVERIFY(a == b);
    b.set(1, u"other");
    QVERIFY(a != b);
    QCOMPARE(a.text(1), QStringLiteral("mid"));
    TRowValues c(3);
    QVERIFY(c != a);
    c = std::move(b);
    QCOMPARE(c.text(1), QStringLiteral("other"));
    QVERIFY(TRowValues(2) != TRowValues(3));
}

void TestGridRow::rowDefaults()
{
    const TPlainRow row(7);
    QCOMPARE(row.Values.size(), 7);
    QCOMPARE(row.Overrides.size(), 7);
    QVERIFY(row.Overrides.isNull());
    QVERIFY(row.Visible);
    QVERIFY(!row.Grid && !row.Group && !row.LinkedRow);
    QVERIFY(row.Style == TDisplayStyle::plain());
    QCOMPARE(row.AlertStyle.Color, TColors::None);
}

void TestGridRow::overrideWinsForDisplay()
{
    TPlainRow row(5);
    row.Values.set(4, u"Auteur");
    QCOMPARE(row.cellText(4).toString(), QStringLiteral("Auteur"));
    row.Overrides.set(4, u"Traducteur");
    QCOMPARE(row.cellText(4).toString(), QStringLiteral("Traducteur"));
    QVERIFY(row.cellText(3).isEmpty());
    row.Overrides.set(4, u"");
    QCOMPARE(row.cellText(4).toString(), QStringLiteral("Auteur"));
}

void TestGridRow::effectiveStyle_data()
{
    QTest::addColumn<bool>("linked");
    QTest::addColumn<bool>("applyOnLinks");
    QTest::addColumn<bool>("alert");
    QTest::addColumn<int>("expected"); // 0 own, 1 linked, 2 alert
    QTest::newRow("own style") << false << false << false << 0;
    QTest::newRow("linked row without apply-on-links") << true << false << false << 0;
    QTest::newRow("linked row applies on links") << true << true << false << 1;
    QTest::newRow("state colour wins over the link") << true << true << true << 2;
    QTest::newRow("state colour wins over own style") << false << false << true << 2;
}

void TestGridRow::effectiveStyle()
{
    QFETCH(bool, linked);
    QFETCH(bool, applyOnLinks);
    QFETCH(bool, alert);
    QFETCH(int, expected);
    TPlainRow borrower(3);
    borrower.Style = TDisplayStyle::flat(0x112233);
    borrower.Style.ApplyOnLinks = applyOnLinks;
    TPlainRow loan(3);
    loan.Style = TDisplayStyle::flat(0x445566);
    if (linked)
        loan.LinkedRow = &borrower;
    if (alert)
        loan.AlertStyle = TDisplayStyle::flat(0x8080FF);
    const TDisplayStyle &s = loan.effectiveStyle();
    const TColor colours[] = {0x445566, 0x112233, 0x8080FF};
    QCOMPARE(s.Color, colours[expected]);
}

// What keeps copies of the texts (the quick filter's folded texts) tells a
// change by the revision: every change moves it, giving back room does not.
void TestGridRow::everyChangeMovesTheRevision()
{
    TRowValues values(4);
    const QStringView texts[] = {u"a", u"bb", u"", u"d"};
    const std::function<void(TRowValues &)> changes[] = {
        [](TRowValues &v) { v.set(1, u"x"); },
        [](TRowValues &v) { v.insert(0, u"y"); },
        [](TRowValues &v) { v.removeAt(0); },
        [](TRowValues &v) { v.resize(5); },
        [&texts](TRowValues &v) { v.assign(texts, 4); },
        [](TRowValues &v) { v.assign(QStringList{QStringLiteral("p"), QStringLiteral("q")}); },
        [](TRowValues &v) { v = TRowValues(3); },
        [](TRowValues &v) {
            TRowValues other(2);
            other.set(0, u"z");
            v = other;
        },
        [](TRowValues &v) { v.clear(); },
    };
    for (const auto &change : changes) {
        const quint32 before = values.revision();
        change(values);
        QVERIFY(values.revision() != before);
    }
    values.set(0, u"keep");
    const quint32 before = values.revision();
    values.squeeze();
    QCOMPARE(values.revision(), before);
}

QTEST_GUILESS_MAIN(TestGridRow)
#include "tst_gridrow.moc"

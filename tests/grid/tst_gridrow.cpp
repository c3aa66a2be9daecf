#include "grid/TGridRow.h"
#include "grid/TRowValues.h"

#include <QTest>
#include <QVarLengthArray>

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

// A text of n characters that tells its entry apart from its neighbours.
QString filler(int n, int entry)
{
    QString s(n, QChar(u'a' + entry % 26));
    if (n > 0)
        s[n - 1] = QChar(u'0' + entry % 10);
    return s;
}

// The bytes of an exact-size block of count entries holding chars characters,
// with 16-bit or 32-bit end offsets.
qsizetype exactBytes(int count, qsizetype chars, bool wide)
{
    return qsizetype(sizeof(quint32)) + count * (wide ? 4 : 2) + 2 * chars;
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
    void offsetWidthByRowLength_data();
    void offsetWidthByRowLength();
    void rowGrowsAcrossTheOffsetLimit();
    void oneChangeLeavesLittleSpareRoom_data();
    void oneChangeLeavesLittleSpareRoom();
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

void TestGridRow::offsetWidthByRowLength_data()
{
    QTest::addColumn<QList<int>>("lengths");
    QTest::addColumn<bool>("wide");
    const int limit = int(TRowValues::NarrowLimit);
    QTest::newRow("a usual row") << QList<int>{12, 0, 40, 3, 0} << false;
    QTest::newRow("exactly at the limit") << QList<int>{limit - 100, 0, 60, 40, 0} << false;
    QTest::newRow("one past the limit") << QList<int>{limit - 100, 0, 60, 41, 0} << true;
    QTest::newRow("one long entry") << QList<int>{1, 200000, 2, 0, 3} << true;
}

// Rows up to 65,535 characters keep 16-bit offsets, longer ones 32-bit;
// both read back every entry, however they were filled.
void TestGridRow::offsetWidthByRowLength()
{
    QFETCH(QList<int>, lengths);
    QFETCH(bool, wide);
    const int n = int(lengths.size());
    QStringList texts;
    qsizetype total = 0;
    for (int i = 0; i < n; ++i) {
        texts << filler(lengths[i], i);
        total += lengths[i];
    }
    // At once (a reader), entry by entry backwards (middle inserts), and as a list.
    TRowValues once;
    QVarLengthArray<QStringView, 8> views;
    for (const QString &t : texts)
        views.append(t);
    once.assign(views.constData(), n);
    TRowValues backwards(n);
    for (int i = n - 1; i >= 0; --i)
        backwards.set(i, texts[i]);
    backwards.squeeze();
    TRowValues list;
    list.assign(texts);
    for (const TRowValues *v : {&once, &backwards, &list}) {
        QCOMPARE(v->toStringList(), texts);
        QCOMPARE(v->totalLength(), total);
        QCOMPARE(v->allocatedBytes(), exactBytes(n, total, wide));
    }
    const TRowValues copy = backwards;
    QVERIFY(copy == once);
    QCOMPARE(copy.allocatedBytes(), exactBytes(n, total, wide));
}

void TestGridRow::rowGrowsAcrossTheOffsetLimit()
{
    const int limit = int(TRowValues::NarrowLimit);
    TRowValues v(4);
    QStringList expected{filler(10, 0), filler(20, 1), QString(), filler(5, 3)};
    for (int i = 0; i < 4; ++i)
        v.set(i, expected[i]);
    // Growing entry by entry never takes the row past the limit by spare room alone.
    expected[2] = filler(limit - 40, 2);
    v.set(2, expected[2]);
    QCOMPARE(v.toStringList(), expected);
    QVERIFY(v.allocatedBytes() <= exactBytes(4, limit, false));
    // Across: a set in the middle, then an insert and a removal on the wide row.
    expected[1] = filler(400, 1);
    v.set(1, expected[1]);
    QCOMPARE(v.toStringList(), expected);
    QVERIFY(v.allocatedBytes() >= exactBytes(4, v.totalLength(), true));
    v.insert(0, filler(3, 7));
    expected.prepend(filler(3, 7));
    QCOMPARE(v.toStringList(), expected);
    v.removeAt(0);
    expected.removeFirst();
    // A value taken from the row itself while it moves.
    v.set(3, v.value(1).mid(395));
    expected[3] = expected[1].mid(395);
    QCOMPARE(v.toStringList(), expected);
    // Back under the limit: squeezed, the block is narrow again.
    expected[2] = filler(7, 2);
    v.set(2, expected[2]);
    QCOMPARE(v.toStringList(), expected);
    v.squeeze();
    QCOMPARE(v.toStringList(), expected);
    QCOMPARE(v.allocatedBytes(), exactBytes(4, v.totalLength(), false));
    // Across again through a splice of several texts.
    const QString big = filler(limit, 9);
    const QStringView added[] = {big, QStringView(u"x")};
    v.splice(1, 2, added, 2);
    expected.replace(1, big);
    expected.replace(2, QStringLiteral("x"));
    QCOMPARE(v.toStringList(), expected);
    QCOMPARE(v.allocatedBytes(), exactBytes(4, v.totalLength(), true));
    v.resize(2);
    expected.resize(2);
    QCOMPARE(v.toStringList(), expected);
}

void TestGridRow::oneChangeLeavesLittleSpareRoom_data()
{
    QTest::addColumn<int>("rowLength");
    QTest::addColumn<int>("spare"); // characters of room past the grown row, at most
    QTest::newRow("short row: half of it") << 40 << 24 + 8;
    QTest::newRow("a book's row: 64 characters") << 400 << 64 + 8;
    QTest::newRow("long row: an eighth") << 8000 << 1001 + 8;
}

// A row read exactly, then one entry made a little longer (a price set, a
// title replaced): the block grows by a bounded room, not by half the row.
void TestGridRow::oneChangeLeavesLittleSpareRoom()
{
    QFETCH(int, rowLength);
    QFETCH(int, spare);
    const int count = 45;
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << filler(i < count - 1 ? rowLength / count : rowLength - (count - 1) * (rowLength / count), i);
    TRowValues v;
    v.assign(texts);
    QCOMPARE(v.allocatedBytes(), exactBytes(count, rowLength, false));
    texts[21] += QStringLiteral(",50");
    v.set(21, texts[21]);
    QCOMPARE(v.toStringList(), texts);
    QVERIFY2(v.allocatedBytes() <= exactBytes(count, rowLength + 3 + spare, false),
             qPrintable(QString::number(v.allocatedBytes())));
    // The room is there for the next changes: growing into it keeps the block.
    const QStringView before = v.value(0);
    texts[22] += QStringLiteral("!");
    v.set(22, texts[22]);
    QCOMPARE(v.value(0).utf16(), before.utf16());
    QCOMPARE(v.toStringList(), texts);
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

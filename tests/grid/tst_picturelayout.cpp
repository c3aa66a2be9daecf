/*
 * Checks the picture view's arithmetic: cells across a width, rows for a record count, the
 * thumbnail left inside a cell, and where a picture lands in it.
 */
#include "grid/TPictureLayout.h"

#include <QTest>

class TestPictureLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cells_data();
    void cells();
    void thumbnails_data();
    void thumbnails();
};

void TestPictureLayout::cells_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::newRow("7 records, 3 across") << 300 << 7 << 3 << 3;
    // 399 falls one short of four 100-wide cells; the next rows show at least one column and at
    // least one row.
    QTest::newRow("exactly full") << 399 << 6 << 3 << 2;
    QTest::newRow("none") << 500 << 0 << 5 << 1;
    QTest::newRow("narrower than a cell") << 40 << 4 << 1 << 4;
}

void TestPictureLayout::cells()
{
    QFETCH(int, width);
    QFETCH(int, count);
    QFETCH(int, columns);
    QFETCH(int, rows);
    const int c = TPictureLayout::columns(width, 100);
    QCOMPARE(c, columns);
    QCOMPARE(TPictureLayout::rows(count, c), rows);
}

void TestPictureLayout::thumbnails_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("placed");
    // Size 100, ratio 1.35, margin 4: a 96 × 131 thumbnail.
    QTest::newRow("portrait") << QSize(100, 200) << QRect(15, 0, 66, 131);
    // Fitting keeps the ratio and centres: 300 × 100 scales by 96/300 to 96 × 32, and the top (131
    // − 32) / 2 = 49.5 is kept as 49.
    QTest::newRow("landscape") << QSize(300, 100) << QRect(0, 49, 96, 32);
    QTest::newRow("square") << QSize(50, 50) << QRect(0, 17, 96, 96);
    QTest::newRow("empty") << QSize(0, 0) << QRect();
}

void TestPictureLayout::thumbnails()
{
    QFETCH(QSize, picture);
    QFETCH(QRect, placed);
    const QSize thumbnail = TPictureLayout::thumbnailSize(100, 1.35, 4);
    QCOMPARE(thumbnail, QSize(96, 131));
    QCOMPARE(TPictureLayout::fit(picture, thumbnail), placed);
}

QTEST_GUILESS_MAIN(TestPictureLayout)
#include "tst_picturelayout.moc"

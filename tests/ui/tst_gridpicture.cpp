// The picture wall over a books list, offscreen.
#include "core/TConfiguration.h"
#include "data/TBook.h"
#include "grid/TGrid.h"
#include "grid/TGridColumnSets.h"
#include "grid/TGridGroup.h"
#include "grid/TGridSelectionModel.h"
#include "ui/grid/TGridPicture.h"
#include "ui/grid/TThumbnailCache.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

class TestGridPicture : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void cellsFollowTheVisibleRecords();
    void selectionIsTheList();
    void ctrlClickKeepsTheOnlySelectedCell();
    void ctrlClickOutMovesTheCurrentCell_data();
    void ctrlClickOutMovesTheCurrentCell();
    void foldedGroupsKeepTheirCells();
    void thumbnailsArriveAtTheirSize();
    void missingAndEmptyPictures();
    void replacedPictureFileShows_data();
    void replacedPictureFileShows();
    void unusableFilesAreRememberedWithinALimit();
    void noPictureColumnLeavesTheWallEmpty();

private:
    void click(int cell, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Clicks the centre of the cell on the viewport, with the given modifier keys.
        QTest::mouseClick(m_wall->viewport(), Qt::LeftButton, modifiers, m_wall->cellRect(cell).center());
    }
    // The wall as painted now: the colour at a point of a cell.
    QColor painted(int cell, QPoint offset) const
    {
        // Grabs the viewport on every call, so the result always reflects the latest paint.
        return m_wall->viewport()->grab().toImage().pixelColor(m_wall->cellRect(cell).topLeft() + offset);
    }
    // Its background, away from the picture.
    QColor background(int cell) const { return painted(cell, QPoint(6, 6)); }
    // The middle of the cell, where a placeholder's red cross meets and a
    // picture fills.
    QColor middle(int cell) const { return painted(cell, m_wall->cellRect(cell).center() - m_wall->cellRect(cell).topLeft()); }
    // A linear search, giving -1 when the record has no cell.
    int cellOf(const TGridRow *record) const
    {
        for (int cell = 0; cell < m_wall->cellCount(); ++cell) {
            if (m_wall->cellRecord(cell) == record)
                return cell;
        }
        return -1;
    }
    // The bounds are loose so that JPEG loss and scaling cannot change the verdict. The blue used
    // for covers, with red 20 and blue 160, passes isBlue.
    static bool isRed(const QColor &c) { return c.red() > 150 && c.green() < 100 && c.blue() < 100; }
    static bool isBlue(const QColor &c) { return c.blue() > 120 && c.red() < 80; }

    // One folder serves every test of the object, so a file left behind by one test can meet the
    // next. replacedPictureFileShows removes its path first for that reason.
    QTemporaryDir m_dir;
    std::unique_ptr<TConfiguration> m_config;
    std::unique_ptr<TGrid> m_grid;
    // The books own the records. m_rows holds raw pointers and is given to the grid by address, so
    // cleanup drops the wall and the grid before the books.
    std::vector<std::unique_ptr<TBook>> m_books;
    TGridRowList m_rows;
    std::unique_ptr<TGridPicture> m_wall;
};

void TestGridPicture::init()
{
    m_config = std::make_unique<TConfiguration>(m_dir.path());
    m_grid = std::make_unique<TGrid>(QStringLiteral("grdBooks"));
    TGridColumnSets::DefineColumns(*m_grid, TGridKind::Books, *m_config);
    m_books.clear();
    m_rows.clear();
    // Seven books, Livre 0 to Livre 6, in this order.
    for (int i = 0; i < 7; ++i) {
        auto book = std::make_unique<TBook>(m_config.get());
        book->SetTitle(QStringLiteral("Livre %1").arg(i));
        m_rows.append(book.get());
        m_books.push_back(std::move(book));
    }
    m_grid->SetRows(&m_rows);
    m_grid->Refresh();
    m_wall = std::make_unique<TGridPicture>(m_grid.get());
    m_wall->setSizeAndMargin(100, 4);
    // The scroll bar's width is added so that the viewport is 300 wide. With cells of 100 and a
    // margin of 4, this gives three columns.
    m_wall->resize(300 + m_wall->verticalScrollBar()->sizeHint().width(), 400);
    m_wall->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_wall.get()));
}

void TestGridPicture::cleanup()
{
    m_wall.reset();
    m_grid.reset();
    m_books.clear();
}

void TestGridPicture::cellsFollowTheVisibleRecords()
{
    QCOMPARE(m_wall->cellCount(), 7);
    QCOMPARE(m_wall->columnCount(), 3);
    // The seventh record alone on the third row.
    QCOMPARE(m_wall->cellRect(6).topLeft(), QPoint(0, 2 * 135));
    QCOMPARE(m_wall->cellAt(QPoint(150, 140)), 4);
    QCOMPARE(m_wall->cellAt(QPoint(150, 2 * 135 + 5)), -1); // no cell there
}

void TestGridPicture::selectionIsTheList()
{
    click(4);
    const int row = m_wall->cellRow(4);
    QCOMPARE(m_grid->SelectionModel().Selection(), QList<int>{row});
    QCOMPARE(m_grid->SelectionModel().CurrentRow(), row);
    // Shift extends from the anchor, in reading order.
    click(1, Qt::ShiftModifier);
    QCOMPARE(m_grid->SelectionModel().Selection().size(), 4);
    // And the list's selection is the wall's.
    m_grid->SelectionModel().SetSelection({m_wall->cellRow(0)});
    QVERIFY(m_grid->SelectionModel().IsRowSelected(m_wall->cellRow(0)));
    QVERIFY(!m_grid->SelectionModel().IsRowSelected(row));
}

void TestGridPicture::ctrlClickKeepsTheOnlySelectedCell()
{
    click(2);
    // Control-clicking the only selected cell leaves it selected. With two cells selected, the
    // same click removes one.
    click(2, Qt::ControlModifier);
    QCOMPARE(m_grid->SelectionModel().Selection(), QList<int>{m_wall->cellRow(2)});
    click(5, Qt::ControlModifier);
    QCOMPARE(m_grid->SelectionModel().Selection().size(), 2);
    click(2, Qt::ControlModifier);
    QCOMPARE(m_grid->SelectionModel().Selection(), QList<int>{m_wall->cellRow(5)});
}

void TestGridPicture::ctrlClickOutMovesTheCurrentCell_data()
{
    QTest::addColumn<int>("out");
    QTest::addColumn<int>("current");
    // Cells 1, 3 and 5 are selected, 5 last.
    QTest::newRow("to the next selected cell") << 3 << 5;
    QTest::newRow("to the previous one when none follows") << 5 << 3;
    QTest::newRow("from the first cell") << 1 << 3;
}

void TestGridPicture::ctrlClickOutMovesTheCurrentCell()
{
    QFETCH(int, out);
    QFETCH(int, current);
    // The reference colour is taken before any click, from cell 6, which this test never selects.
    const QColor plain = background(6);
    click(1);
    click(3, Qt::ControlModifier);
    click(5, Qt::ControlModifier);
    QVERIFY(background(3) != plain);
    click(out, Qt::ControlModifier);
    TGridSelectionModel &selection = m_grid->SelectionModel();
    QVERIFY(!selection.IsRowSelected(m_wall->cellRow(out)));
    QCOMPARE(selection.Selection().size(), 2);
    QCOMPARE(selection.CurrentRow(), m_wall->cellRow(current));
    // The cell taken out looks like any other cell not selected.
    QCOMPARE(background(out), plain);
    QVERIFY(background(current) != plain);
}

void TestGridPicture::foldedGroupsKeepTheirCells()
{
    // Three collections: A (cells 0-2), B (3-5) and C (6).
    const char *collections[] = {"A", "A", "A", "B", "B", "B", "C"};
    for (int i = 0; i < 7; ++i)
        m_books[size_t(i)]->SetCollection(QString::fromLatin1(collections[i]));
    // Grouping on the collection column makes list row 0 the header of A.
    m_grid->GroupOn(m_grid->ColumnByDataIndex(int(BookColumn::Collection) + 1), true);
    const int headerOfB = 5; // header A, 3 books, header B
    QVERIFY(m_grid->GroupAt(headerOfB));
    m_grid->GroupAt(headerOfB)->Expanded = false;
    m_grid->Refresh();
    // The seven display rows are: header A, three books, header B, header C and C's one book.
    QCOMPARE(m_grid->DisplayRowCount(), 3 + 4); // B's books have no rows in the list
    // Every book has its cell, in the list's order.
    QCOMPARE(m_wall->cellCount(), 7);
    QString order;
    for (int cell = 0; cell < 7; ++cell)
        order += static_cast<const TBook *>(m_wall->cellRecord(cell))->Collection();
    QCOMPARE(order, QStringLiteral("AAABBBC"));
    // Clicking a book of B unfolds B: the book is the list's current and only
    // selected record.
    TGridRow *clicked = const_cast<TGridRow *>(m_wall->cellRecord(4));
    click(4);
    QVERIFY(m_grid->GroupAt(headerOfB)->Expanded);
    const TGridSelectionModel &selection = m_grid->SelectionModel();
    QCOMPARE(m_grid->RecordAt(selection.CurrentRow()), clicked);
    QCOMPARE(selection.SelectedRecords(), TGridRowList{clicked});
    QCOMPARE(m_wall->cellCount(), 7);
    // A drag or Shift range over a folded group selects each of its books.
    m_grid->GroupAt(headerOfB)->Expanded = false;
    m_grid->Refresh();
    click(1);
    // From cell 1 to cell 6 the range takes two books of A, all three of the folded B and the one
    // of C, which makes six.
    click(6, Qt::ShiftModifier);
    QCOMPARE(selection.SelectedRecords().size(), 6);
    QCOMPARE(m_grid->RecordAt(selection.CurrentRow()), m_wall->cellRecord(6));
}

void TestGridPicture::thumbnailsArriveAtTheirSize()
{
    // A portrait cover, large as a scan.
    QImage cover(1000, 2000, QImage::Format_RGB32);
    cover.fill(QColor(20, 90, 160));
    const QString path = m_dir.path() + QStringLiteral("/couverture.jpg");
    QVERIFY(cover.save(path, "JPEG"));
    TThumbnailCache &cache = m_wall->cache();
    QImage thumbnail;
    // The first request only starts a background load. waitForIdle lets that load end, and QTRY
    // keeps polling until the result has been delivered.
    QCOMPARE(cache.thumbnail(path, &thumbnail), TThumbnailCache::State::Loading);
    cache.waitForIdle();
    QTRY_COMPARE(cache.thumbnail(path, &thumbnail), TThumbnailCache::State::Ready);
    // The cover is 1:2, so at a height of 131 it is 65.5 wide, rounded to 66. (96 − 66) / 2 = 15
    // leaves x = 5 outside the picture and x = 48 inside it.
    QCOMPARE(thumbnail.size(), QSize(96, 131));
    // Fitted 66 wide, 15 from the left: transparent beside it, the picture inside.
    QCOMPARE(qAlpha(thumbnail.pixel(5, 60)), 0);
    QCOMPARE(QColor(thumbnail.pixel(48, 60)).blue() > 120, true);
}

void TestGridPicture::missingAndEmptyPictures()
{
    TThumbnailCache &cache = m_wall->cache();
    const QString gone = m_dir.path() + QStringLiteral("/parti.jpg");
    // A null image pointer asks only for the state.
    QCOMPARE(cache.thumbnail(gone, nullptr), TThumbnailCache::State::Loading);
    cache.waitForIdle();
    QTRY_COMPARE(cache.thumbnail(gone, nullptr), TThumbnailCache::State::Missing);
    const QString notPicture = m_dir.path() + QStringLiteral("/texte.jpg");
    QFile f(notPicture);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("pas une image");
    f.close();
    cache.thumbnail(notPicture, nullptr);
    cache.waitForIdle();
    QTRY_COMPARE(cache.thumbnail(notPicture, nullptr), TThumbnailCache::State::Failed);
    // A repaint with a missing, a broken and an empty picture goes through.
    m_books[0]->Pictures.assign({gone});
    m_books[1]->Pictures.assign({notPicture});
    // The refresh makes the wall repaint with the new picture lists.
    m_grid->Refresh();
    // Both broken ones show the crossed-out sheet; the book without a picture
    // the plain one.
    QVERIFY(isRed(middle(cellOf(m_books[0].get()))));
    QVERIFY(isRed(middle(cellOf(m_books[1].get()))));
    const QColor plainSheet = middle(cellOf(m_books[2].get()));
    QVERIFY(!isRed(plainSheet));
    // A book with no picture shows a plain sheet of this light grey.
    QCOMPARE(plainSheet, QColor(0xF4, 0xF4, 0xF4));
}

void TestGridPicture::replacedPictureFileShows_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::newRow("missing file put back") << QByteArray();
    QTest::newRow("unreadable file replaced") << QByteArray("pas une image");
}

void TestGridPicture::replacedPictureFileShows()
{
    QFETCH(QByteArray, before);
    const QString path = m_dir.path() + QStringLiteral("/remise.jpg");
    // The shared folder may still hold this file from the other data row, so it is removed first.
    QFile::remove(path);
    if (!before.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(before);
    }
    m_books[0]->Pictures.assign({path});
    m_grid->Refresh();
    const int cell = cellOf(m_books[0].get());
    QTRY_VERIFY(isRed(middle(cell)));
    QImage cover(100, 200, QImage::Format_RGB32);
    cover.fill(QColor(20, 90, 160));
    QVERIFY(cover.save(path, "JPEG"));
    // Nothing here tells the cache that the file changed. QTRY polls until the wall paints the new
    // blue cover by itself.
    QTRY_VERIFY(isBlue(middle(cell)));
}

void TestGridPicture::unusableFilesAreRememberedWithinALimit()
{
    TThumbnailCache &cache = m_wall->cache();
    // At most two unusable files are remembered. After the third, the oldest one is forgotten, so
    // asking for it again starts a new load.
    cache.setUnusableLimit(2);
    const QString gone[] = {m_dir.path() + QStringLiteral("/a.jpg"), m_dir.path() + QStringLiteral("/b.jpg"),
                            m_dir.path() + QStringLiteral("/c.jpg")};
    for (const QString &path : gone) {
        cache.thumbnail(path, nullptr);
        cache.waitForIdle();
        QTRY_COMPARE(cache.thumbnail(path, nullptr), TThumbnailCache::State::Missing);
    }
    // The last two are known; the first was let go and is looked for again.
    QCOMPARE(cache.thumbnail(gone[2], nullptr), TThumbnailCache::State::Missing);
    QCOMPARE(cache.thumbnail(gone[1], nullptr), TThumbnailCache::State::Missing);
    QCOMPARE(cache.thumbnail(gone[0], nullptr), TThumbnailCache::State::Loading);
}

void TestGridPicture::noPictureColumnLeavesTheWallEmpty()
{
    TGrid grid(QStringLiteral("grdOther"));
    // This grid has only a title column and no picture column, so the wall has no cells even
    // though there are seven records.
    grid.AddColumn(QStringLiteral("Title"), ckText, false, QStringLiteral("Titre"), true);
    grid.SetRows(&m_rows);
    grid.Refresh();
    TGridPicture wall(&grid);
    wall.resize(300, 300);
    wall.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wall));
    QCOMPARE(wall.cellCount(), 0);
}

QTEST_MAIN(TestGridPicture)
#include "tst_gridpicture.moc"

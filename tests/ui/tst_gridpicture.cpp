// The picture wall over a books list, offscreen.
#include "core/TConfiguration.h"
#include "data/TBook.h"
#include "grid/TGrid.h"
#include "grid/TGridColumnSets.h"
#include "ui/grid/TGridPicture.h"
#include "ui/grid/TThumbnailCache.h"

#include <QApplication>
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
    void thumbnailsArriveAtTheirSize();
    void missingAndEmptyPictures();
    void noPictureColumnLeavesTheWallEmpty();

private:
    void click(int cell, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(m_wall->viewport(), Qt::LeftButton, modifiers, m_wall->cellRect(cell).center());
    }

    QTemporaryDir m_dir;
    std::unique_ptr<TConfiguration> m_config;
    std::unique_ptr<TGrid> m_grid;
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
    QCOMPARE(int(m_wall->cells().size()), 7);
    QCOMPARE(m_wall->columnCount(), 3);
    // The seventh record alone on the third row.
    QCOMPARE(m_wall->cellRect(6).topLeft(), QPoint(0, 2 * 135));
    QCOMPARE(m_wall->cellAt(QPoint(150, 140)), 4);
    QCOMPARE(m_wall->cellAt(QPoint(150, 2 * 135 + 5)), -1); // no cell there
}

void TestGridPicture::selectionIsTheList()
{
    click(4);
    const int row = m_wall->cells()[4];
    QCOMPARE(m_grid->SelectionModel().Selection(), QList<int>{row});
    QCOMPARE(m_grid->SelectionModel().CurrentRow(), row);
    // Shift extends from the anchor, in reading order.
    click(1, Qt::ShiftModifier);
    QCOMPARE(m_grid->SelectionModel().Selection().size(), 4);
    // And the list's selection is the wall's.
    m_grid->SelectionModel().SetSelection({m_wall->cells()[0]});
    QVERIFY(m_grid->SelectionModel().IsRowSelected(m_wall->cells()[0]));
    QVERIFY(!m_grid->SelectionModel().IsRowSelected(row));
}

void TestGridPicture::ctrlClickKeepsTheOnlySelectedCell()
{
    click(2);
    click(2, Qt::ControlModifier);
    QCOMPARE(m_grid->SelectionModel().Selection(), QList<int>{m_wall->cells()[2]});
    click(5, Qt::ControlModifier);
    QCOMPARE(m_grid->SelectionModel().Selection().size(), 2);
    click(2, Qt::ControlModifier);
    QCOMPARE(m_grid->SelectionModel().Selection(), QList<int>{m_wall->cells()[5]});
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
    QCOMPARE(cache.thumbnail(path, &thumbnail), TThumbnailCache::State::Loading);
    cache.waitForIdle();
    QTRY_COMPARE(cache.thumbnail(path, &thumbnail), TThumbnailCache::State::Ready);
    QCOMPARE(thumbnail.size(), QSize(96, 131));
    // Fitted 66 wide, 15 from the left: transparent beside it, the picture inside.
    QCOMPARE(qAlpha(thumbnail.pixel(5, 60)), 0);
    QCOMPARE(QColor(thumbnail.pixel(48, 60)).blue() > 120, true);
}

void TestGridPicture::missingAndEmptyPictures()
{
    TThumbnailCache &cache = m_wall->cache();
    const QString gone = m_dir.path() + QStringLiteral("/parti.jpg");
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
    m_grid->Refresh();
    m_wall->viewport()->repaint();
}

void TestGridPicture::noPictureColumnLeavesTheWallEmpty()
{
    TGrid grid(QStringLiteral("grdOther"));
    grid.AddColumn(QStringLiteral("Title"), ckText, false, QStringLiteral("Titre"), true);
    grid.SetRows(&m_rows);
    grid.Refresh();
    TGridPicture wall(&grid);
    wall.resize(300, 300);
    wall.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wall));
    QVERIFY(wall.cells().empty());
}

QTEST_MAIN(TestGridPicture)
#include "tst_gridpicture.moc"

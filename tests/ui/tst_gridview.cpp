/*
 * Exercises the grid view widget over a fixed set of book rows. A Fixture builds a TGrid with
 * author, title and volume columns, fills it, wraps it in a shown TGridView, and offers helpers
 * that click rows by number. Each test slot builds its own Fixture, drives the view with synthetic
 * mouse, key and wheel events, and checks both the widget side (model, scroll bars, header) and
 * the grid side (selection model, column sort ranks and widths). The selection model counts rows
 * from 1 while model indexes count from 0. The manual clock installed around every slot lets
 * letter seek and the chooser's reopen delay depend only on explicit advances.
 */
#include "core/TClock.h"
#include "grid/TGrid.h"
#include "grid/TGridRow.h"
#include "app/gallery/TGridGallery.h"
#include "ui/grid/TGridDelegate.h"
#include "ui/grid/TGridHeader.h"
#include "ui/grid/TGridTableModel.h"
#include "ui/grid/TGridView.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace {
// A row with three values (author, title, volume) and an empty hint.
class Row : public TGridRow
{
public:
    Row(const QString &author, const QString &title, const QString &volume)
        : TGridRow(3)
    {
        Values.set(0, author);
        Values.set(1, title);
        Values.set(2, volume);
    }
    QString GetHint() const override { return {}; }
};

// A view over 40 books of 8 authors, sorted by author then title.
struct Fixture
{
    Fixture()
    {
        // Sort is the column's rank in the sort order; headerClickSorts expects the author and
        // title ranks to swap when the title header is clicked.
        grid.AddColumn(QStringLiteral("Auteur"), ckText, false, QString(), true)->Sort = 1;
        grid.AddColumn(QStringLiteral("Titre"), ckText, false, QString(), true)->Sort = 2;
        // The volume column is left out of the view's model (two columns) until the chooser menu
        // adds it.
        grid.AddColumn(QStringLiteral("Tome"), ckInteger, false, QString(), false);
        const char *const authors[] = {"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot", "Golf", "Hotel"};
        // i / 5 gives five books per author and i % 5 numbers their titles 0 to 4, so i = 12 is
        // Charlie, "Titre 2", volume "12", at model row 12 and selection row 13.
        for (int i = 0; i < 40; ++i) {
            rows.push_back(std::make_unique<Row>(QString::fromLatin1(authors[i / 5]),
                                                 QStringLiteral("Titre %1").arg(i % 5), QString::number(i)));
            list.append(rows.back().get());
        }
        // The grid gets the list's address, and the list holds raw pointers to the Row objects
        // that rows owns, so both must live as long as the grid uses them.
        grid.SetRows(&list);
        grid.Refresh();
        view = std::make_unique<TGridView>(&grid);
        view->resize(400, 300);
        view->show();
        // The window must be exposed before the tests use visualRect and click, so that cell
        // geometry is real.
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }
    // Takes a 1-based row as the selection model counts it and turns it into a 0-based model
    // index; column 1 of the view is the title, because the volume column is hidden. Example:
    // rowPoint(3) is the centre of model row 2.
    QPoint rowPoint(int row, int column = 1) const
    {
        return view->visualRect(view->gridModel()->index(row - 1, column)).center();
    }
    void click(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int column = 1)
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, rowPoint(row, column));
    }
    // Matches the exact action text and returns nullptr when there is none; callers dereference
    // the result directly.
    QAction *findAction(QMenu *menu, const QString &text) const
    {
        for (QAction *action : menu->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

    // This name becomes the view's object name, as showsTheGrid checks.
    TGrid grid{QStringLiteral("grdBooks")};
    std::vector<std::unique_ptr<Row>> rows;
    TGridRowList list;
    std::unique_ptr<TGridView> view;
};
} // namespace

class TestGridView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Every slot gets the manual clock, and cleanup removes it, so no test's time leaks into the
    // next.
    void init() { setAppClock(&m_clock); }
    void cleanup() { setAppClock(nullptr); }

    void showsTheGrid();
    void clicksSelect();
    void partlyVisibleRowIgnored();
    void keyboardSelects();
    void headerClickSorts();
    void letterSeekScrolls();
    void wheelMovesCurrentRow();
    void copiesToClipboard();
    void chooserMenu();
    void groupsExpandAndCollapse();
    void columnsFillAndFit();
    void draggingAColumnMovesIt();
    void galleryRenders();
    void gridLinesWhereTheTableDrawsThem();
    void textsCutForTheirFontAndWidth();

private:
    TManualClock m_clock;
};

void TestGridView::showsTheGrid()
{
    Fixture f;
    QCOMPARE(f.view->objectName(), QStringLiteral("grdBooks"));
    QCOMPARE(f.view->model()->rowCount(), 40);
    // Two columns, because the volume column is not shown.
    QCOMPARE(f.view->model()->columnCount(), 2);
    QCOMPARE(f.view->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Titre"));
    // The title is a sort column, and its header text is bold.
    QVERIFY(f.view->model()->headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    // Model row 5 is i = 5, the first Bravo book.
    QCOMPARE(f.view->model()->index(5, 0).data().toString(), QStringLiteral("Bravo"));
    // Integer division counts only the rows that fit whole in the viewport.
    QCOMPARE(f.grid.SelectionModel().VisibleRows(), f.view->viewport()->height() / TGridView::DefaultRowHeight);

    // An empty grid shows one blank row.
    for (TGridRow *row : f.list)
        row->Visible = false;
    // With every row hidden the model still keeps one blank row, so the row count never drops to
    // zero.
    f.grid.Refresh();
    QCOMPARE(f.view->model()->rowCount(), 1);
    QCOMPARE(f.view->model()->index(0, 0).data().toString(), QString());
}

void TestGridView::clicksSelect()
{
    Fixture f;
    QSignalSpy fired(&f.grid, &TGrid::rowSelected);
    // Row 3 as selection number is model row 2, the view's current index.
    f.click(3);
    QCOMPARE(f.grid.SelectionModel().Selection(), QList<int>{3});
    QCOMPARE(f.view->currentIndex().row(), 2);
    QVERIFY(!fired.isEmpty());
    f.click(5, Qt::ControlModifier);
    QCOMPARE(f.grid.SelectionModel().Selection(), (QList<int>{3, 5}));
    // Shift extends from row 5, the last row ctrl-clicked, and replaces the selection with that
    // range, dropping row 3.
    f.click(7, Qt::ShiftModifier);
    QCOMPARE(f.grid.SelectionModel().Selection(), (QList<int>{5, 6, 7}));
    // Model row 5 is selection row 6, inside the range, so it is painted with the palette
    // highlight.
    QVERIFY(f.view->gridModel()->index(5, 0).data(Qt::BackgroundRole).value<QColor>() ==
            QApplication::palette().color(QPalette::Highlight));
    // A right click leaves the selection.
    QTest::mouseClick(f.view->viewport(), Qt::RightButton, Qt::NoModifier, f.rowPoint(10));
    QCOMPARE(f.grid.SelectionModel().Selection(), (QList<int>{5, 6, 7}));
    // Dragging selects the rows between.
    QTest::mousePress(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, f.rowPoint(2));
    // The move is built by hand so that it carries the held left button, which is what turns it
    // into a drag.
    QMouseEvent move(QEvent::MouseMove, f.rowPoint(4), f.view->viewport()->mapToGlobal(f.rowPoint(4)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.view->viewport(), &move);
    QTest::mouseRelease(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, f.rowPoint(4));
    QCOMPARE(f.grid.SelectionModel().Selection(), (QList<int>{2, 3, 4}));
}

void TestGridView::partlyVisibleRowIgnored()
{
    Fixture f;
    f.click(2);
    const int height = f.view->viewport()->height();
    const int row = f.view->rowAt(height - 1);
    QVERIFY(row >= 0);
    // If the last row ends exactly on the viewport's bottom edge, no row is partly visible and
    // there is nothing to test.
    if (f.view->rowViewportPosition(row) + f.view->rowHeight(row) <= height)
        QSKIP("the view happens to end on a row border");
    // A click on the partly shown bottom row must leave the earlier selection untouched.
    QTest::mouseClick(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, height - 1));
    QCOMPARE(f.grid.SelectionModel().Selection(), QList<int>{2});
}

void TestGridView::keyboardSelects()
{
    Fixture f;
    f.click(2);
    QTest::keyClick(f.view.get(), Qt::Key_Down);
    QCOMPARE(f.grid.SelectionModel().Selection(), QList<int>{3});
    // Shift held down (with its auto-repeat) over two arrow presses.
    auto send = [&](QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, bool repeat = false) {
        QKeyEvent event(type, key, modifiers, QString(), repeat);
        QApplication::sendEvent(f.view.get(), &event);
    };
    // Pressing Shift alone starts a range and clears the committed selection.
    send(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    QVERIFY(f.grid.SelectionModel().Selection().isEmpty());
    for (int i = 0; i < 2; ++i) {
        // Auto-repeated Shift presses must not restart the range anchored at row 3.
        send(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, true);
        send(QEvent::KeyPress, Qt::Key_Down, Qt::ShiftModifier);
        send(QEvent::KeyRelease, Qt::Key_Down, Qt::ShiftModifier);
    }
    // While Shift is held the range is only highlighted; it becomes the selection when Shift is
    // released.
    QVERIFY(f.grid.SelectionModel().IsRowHighlighted(5));
    send(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    QCOMPARE(f.grid.SelectionModel().Selection(), (QList<int>{3, 4, 5}));
    QTest::keyClick(f.view.get(), Qt::Key_End);
    // End jumps to the last of the 40 rows and scrolls to the bottom; Home does the opposite.
    QCOMPARE(f.grid.SelectionModel().Selection(), QList<int>{40});
    QCOMPARE(f.view->verticalScrollBar()->value(), f.view->verticalScrollBar()->maximum());
    QTest::keyClick(f.view.get(), Qt::Key_Home);
    QCOMPARE(f.grid.SelectionModel().Selection(), QList<int>{1});
    QCOMPARE(f.view->verticalScrollBar()->value(), 0);

    // Shift pressed anew with each arrow (as the test keys do) extends the
    // range row after row too.
    f.click(2);
    // keyClick sends Down with the Shift modifier but no Shift key events, so the range has to
    // grow without a Shift release.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(f.view.get(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(f.grid.SelectionModel().Selection(), (QList<int>{2, 3, 4, 5}));
    QTest::keyClick(f.view.get(), Qt::Key_PageDown, Qt::ShiftModifier);
    // PageDown moves more than one row, and the anchor stays on row 2.
    QVERIFY(f.grid.SelectionModel().Selection().size() > 4);
    QCOMPARE(f.grid.SelectionModel().Selection().first(), 2);
}

void TestGridView::headerClickSorts()
{
    Fixture f;
    f.click(3);
    // Row 3 is Alpha, "Titre 2"; the test later looks for this record after the re-sort.
    const TGridRow *clicked = f.grid.RecordAt(3);
    auto clickHeader = [&f](int column) {
        // Clicking 20 pixels into the section avoids its borders, where a click would resize
        // instead of sort.
        const int x = f.view->gridHeader()->sectionViewportPosition(column) + 20;
        QTest::mouseClick(f.view->gridHeader()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(x, f.view->gridHeader()->height() / 2));
        // Lets work queued by the click finish before the checks run.
        QCoreApplication::processEvents();
    };
    QVERIFY(f.view->gridHeader()->isSortIndicatorShown());
    // The indicator starts on the author section, the primary sort column.
    QCOMPARE(f.view->gridHeader()->sortIndicatorSection(), 0);
    clickHeader(1);
    // Data index 2 is the title column and data index 1 the author: the clicked column becomes the
    // first criterion and the former first one moves to second.
    QCOMPARE(f.grid.ColumnByDataIndex(2)->Sort, 1);
    QCOMPARE(f.grid.ColumnByDataIndex(1)->Sort, 2);
    QCOMPARE(f.view->gridHeader()->sortIndicatorSection(), 1);
    QCOMPARE(f.view->gridHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    // Sorted by title first, then by author, row 1 is Alpha's "Titre 0".
    QCOMPARE(f.grid.RecordAt(1)->Values.text(1), QStringLiteral("Titre 0"));
    // The highlighted book stays the one clicked.
    QCOMPARE(f.grid.SelectionModel().SelectedRecords(), TGridRowList{const_cast<TGridRow *>(clicked)});
    QCOMPARE(f.grid.RecordAt(f.grid.SelectionModel().CurrentRow()), clicked);
    // A second click on the same header reverses the order, so "Titre 4" comes first.
    clickHeader(1);
    QCOMPARE(f.view->gridHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    QCOMPARE(f.grid.RecordAt(1)->Values.text(1), QStringLiteral("Titre 4"));
}

void TestGridView::letterSeekScrolls()
{
    Fixture f;
    f.click(1);
    // The first Echo book is i = 20, which is selection row 21 and model row 20.
    QTest::keyClick(f.view.get(), Qt::Key_E);
    QCOMPARE(f.grid.SelectionModel().CurrentRow(), 21);
    QCOMPARE(f.view->currentIndex().row(), 20);
    // The scroll bar counts rows, so a value of 20 puts the found row at the top.
    QCOMPARE(f.view->verticalScrollBar()->value(), 20);            // at the top of the view
    QCOMPARE(f.grid.SelectionModel().Selection(), QList<int>{21}); // the highlight follows
    // Typed 100 ms after the E, the C extends the search to "EC", which still matches Echo.
    m_clock.advanceMs(100);
    QTest::keyClick(f.view.get(), Qt::Key_C);
    QCOMPARE(f.grid.SelectionModel().CurrentRow(), 21); // "EC": Echo still
    // After a 600 ms pause the search restarts from the new letter alone, so "C" finds Charlie at
    // i = 10, row 11.
    m_clock.advanceMs(600);
    QTest::keyClick(f.view.get(), Qt::Key_C);
    QCOMPARE(f.grid.SelectionModel().CurrentRow(), 11); // "C" alone: Charlie
}

void TestGridView::wheelMovesCurrentRow()
{
    Fixture f;
    f.click(4);
    const QPoint position = f.rowPoint(4);
    // An angle delta of -240 is two wheel notches of 120 downwards, and each notch moves the
    // current row by one: from row 4 to row 6.
    QWheelEvent wheel(position, f.view->viewport()->mapToGlobal(position), QPoint(), QPoint(0, -240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(f.view->viewport(), &wheel);
    QCOMPARE(f.grid.SelectionModel().CurrentRow(), 6);
    QCOMPARE(f.grid.SelectionModel().Selection(), QList<int>{6});
}

void TestGridView::copiesToClipboard()
{
    Fixture f;
    // Rows 6 and 1 are Bravo and Alpha, both "Titre 0".
    f.click(6);
    f.click(1, Qt::ControlModifier);
    QTest::keyClick(f.view.get(), Qt::Key_C, Qt::ControlModifier);
    // Rows are copied in the order they were selected, not in grid order. Only the shown columns
    // are copied, joined by tabs, and each row ends with a carriage return.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Bravo\tTitre 0\rAlpha\tTitre 0\r"));
}

void TestGridView::chooserMenu()
{
    Fixture f;
    TGridHeader *header = f.view->gridHeader();
    const QRect button = header->chooserButtonRect();
    // The button is shown while the grid offers the chooser.
    QVERIFY(!button.isEmpty());
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, button.center());
    QMenu *menu = f.view->chooserMenu();
    QVERIFY(menu);
    QMenu *columns = f.findAction(menu, QStringLiteral("Colonnes"))->menu();
    QVERIFY(columns);
    QAction *volume = f.findAction(columns, QStringLiteral("Tome"));
    // Volume starts unchecked because its column is hidden, and it stays enabled so it can be
    // shown.
    QVERIFY(volume && !volume->isChecked() && volume->isEnabled());
    volume->trigger();
    menu->hide();
    QCOMPARE(f.view->model()->columnCount(), 3);
    QCOMPARE(f.view->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Tome"));
    QApplication::processEvents();
    // Once the menu is hidden and events have run, the view no longer holds a chooser menu.
    QVERIFY(!f.view->chooserMenu());

    // Not reopened within 500 ms of closing.
    m_clock.advanceMs(200);
    // 200 ms after closing, a click on the button does not reopen the menu; at 600 ms it does.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, header->chooserButtonRect().center());
    QVERIFY(!f.view->chooserMenu());
    m_clock.advanceMs(400);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, header->chooserButtonRect().center());
    QVERIFY(f.view->chooserMenu());
    QMenu *sort = f.findAction(f.view->chooserMenu(), QStringLiteral("Tri"))->menu();
    QMenu *second = f.findAction(sort, QStringLiteral("Deuxième critère"))->menu();
    // Auteur is already the first sort criterion, and the test expects it disabled as the second
    // one.
    QVERIFY(!f.findAction(second, QStringLiteral("Auteur"))->isEnabled());
    f.view->chooserMenu()->hide();

    // No button when the chooser is not offered.
    f.grid.CustomMode = false;
    // The header reads CustomMode when asked, so the button disappears without a refresh.
    QVERIFY(header->chooserButtonRect().isEmpty());
}

void TestGridView::groupsExpandAndCollapse()
{
    Fixture f;
    // Grouping on the author adds one group row to each of the eight authors: 40 + 8 = 48 rows.
    f.grid.GroupOn(f.grid.ColumnByDataIndex(1), true);
    QCOMPARE(f.view->model()->rowCount(), 48);
    // Column 0 becomes the tree column, at its fixed width.
    QCOMPARE(f.view->columnWidth(0), TGrid::TreeColumnWidth);
    // The group row shows the author and the number of books in the group.
    QCOMPARE(f.view->model()->index(0, 1).data().toString(), QStringLiteral("Alpha (5)"));
    // A click on the node collapses the group.
    f.click(1, Qt::NoModifier, 0);
    // Alpha's five books are hidden: 48 - 5 = 43.
    QCOMPARE(f.view->model()->rowCount(), 43);
    QVERIFY(!f.grid.GroupAt(1)->Expanded);
    // Double click on the tree column's header: all collapsed, then all expanded.
    TGridHeader *header = f.view->gridHeader();
    // x = 8 falls inside the tree column's header section.
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(8, header->height() / 2));
    QVERIFY(f.grid.AllCollapsed());
    // Only the eight group rows remain.
    QCOMPARE(f.view->model()->rowCount(), 8);
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(8, header->height() / 2));
    QCOMPARE(f.view->model()->rowCount(), 48);
    // The tree column keeps its width.
    f.view->setColumnWidth(0, 60);
    // The tree column ignores width changes.
    QCOMPARE(f.view->columnWidth(0), TGrid::TreeColumnWidth);
}

void TestGridView::columnsFillAndFit()
{
    Fixture f;
    const int viewport = f.view->viewport()->width();
    // The two shown columns share the whole viewport width.
    QCOMPARE(f.view->columnWidth(0) + f.view->columnWidth(1), viewport);
    // Double click on the first column's right border fits it.
    TGridHeader *header = f.view->gridHeader();
    const int border = f.view->columnWidth(0);
    // Two pixels past the right border of column 0 is the header's resize handle, where a double
    // click fits the column.
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(border + 2, header->height() / 2));
    QFont bold = f.view->font();
    bold.setBold(true);
    // The fitted width is the wider of the bold header text and the widest value, "Foxtrot" in the
    // normal font, plus a margin of 10.
    const int expected = qMax(QFontMetrics(bold).horizontalAdvance(QStringLiteral("Auteur")),
                              QFontMetrics(f.view->font()).horizontalAdvance(QStringLiteral("Foxtrot"))) +
                         10;
    QCOMPARE(f.view->columnWidth(0), expected);
    QCOMPARE(f.grid.ColumnByDataIndex(1)->Width, expected);
    // The last column takes whatever the fitted column leaves.
    QCOMPARE(f.view->columnWidth(1), viewport - expected);
}

void TestGridView::draggingAColumnMovesIt()
{
    Fixture f;
    f.view->gridHeader()->moveSection(1, 0);
    // The grid's column order may follow the move later, so the check retries until it does.
    QTRY_COMPARE(f.grid.ColumnAt(0)->Name, QStringLiteral("Titre"));
    QCOMPARE(f.view->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Titre"));
    // After the model is rebuilt in the new order, the header's logical and visual indexes match
    // again.
    QCOMPARE(f.view->gridHeader()->visualIndex(0), 0);
}

void TestGridView::galleryRenders()
{
    QTemporaryDir dir;
    // Writes the gallery pictures into a folder that is removed when the test ends.
    renderGridGallery(dir.path());
    for (const char *name : {"grid_books.png", "grid_books_grouped.png"}) {
        const QImage image(dir.filePath(QString::fromLatin1(name)));
        QVERIFY2(!image.isNull(), name);
        QVERIFY(image.width() > 100);
    }
    // When the environment variable names a folder, the pictures are rendered there too, where
    // they are kept.
    if (const QByteArray keep = qgetenv("TOMARY_GALLERY_DIR"); !keep.isEmpty())
        renderGridGallery(QString::fromLocal8Bit(keep));
}

void TestGridView::gridLinesWhereTheTableDrawsThem()
{
    // The view fills its grid lines itself; the table's own strokes, turned
    // back on, must fall on exactly the same pixels.
    Fixture f;
    // An odd column width and non-zero scroll offsets move the lines off round positions, where an
    // off-by-one shift would otherwise go unseen.
    f.view->setColumnWidth(0, 73);
    f.view->verticalScrollBar()->setValue(3);
    f.view->horizontalScrollBar()->setValue(5);
    QImage filled(f.view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    f.view->viewport()->render(&filled);
    f.view->setGridStyle(Qt::SolidLine);
    QImage stroked(f.view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    f.view->viewport()->render(&stroked);
    // The two renders must match pixel for pixel.
    QCOMPARE(filled, stroked);
    // And there are lines: the column's right edge in the grid's colour.
    QStyleOptionViewItem option;
    const QColor line = QColor::fromRgba(
        static_cast<QRgb>(f.view->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, f.view.get())));
    // The last pixel of column 0, where its right-hand grid line falls.
    const int x = f.view->columnViewportPosition(0) + f.view->columnWidth(0) - 1;
    QCOMPARE(filled.pixelColor(x, 2).rgb(), line.rgb());
}

void TestGridView::textsCutForTheirFontAndWidth()
{
    // A delegate that painted a text in one font and width paints it as a
    // new delegate would in another font or width.
    Fixture f;
    const QModelIndex cell = f.view->gridModel()->index(12, 0); // "Charlie"
    auto paint = [&](const TGridDelegate &delegate, const QFont &font, int width) {
        QImage image(200, TGridView::DefaultRowHeight, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, width, image.height());
        option.font = font;
        option.palette = f.view->palette();
        QPainter painter(&image);
        delegate.paint(&painter, option, cell);
        return image;
    };
    QFont small = f.view->font();
    QFont large = small;
    large.setPointSizeF(small.pointSizeF() * 2);
    // The width fits "Charlie" in the small font, while the doubled font does not fit, so that
    // text must be cut.
    const int width = QFontMetrics(small).horizontalAdvance(QStringLiteral("Charlie")) + 6;
    QVERIFY(QFontMetrics(large).horizontalAdvance(QStringLiteral("Charlie")) > width);
    // The delegate first paints once with the small font and full width; each later paint at
    // another font or width must not reuse what it drew before.
    TGridDelegate used(&f.grid);
    const QImage whole = paint(used, small, width);
    // Each case is compared with a fresh delegate, which has painted nothing before.
    for (const auto &[font, cellWidth] : {std::pair{large, width}, std::pair{small, width / 2}, std::pair{small, width}}) {
        TGridDelegate fresh(&f.grid);
        QCOMPARE(paint(used, font, cellWidth), paint(fresh, font, cellWidth));
    }
    // Going back to the first font and width gives the first image again.
    QCOMPARE(paint(used, small, width), whole);
    // Half the width must change the picture, so the cases above really differ.
    QVERIFY(paint(used, small, width) != paint(used, small, width / 2));
}

QTEST_MAIN(TestGridView)
#include "tst_gridview.moc"

/*
 * A QTableView over a grid in which the grid, not Qt, owns the selection, the current and top
 * rows, sorting, column order and widths. Mouse, key and wheel input goes to the grid's selection
 * model in display rows (model row + 1), and the grid's current-row and top-row signals move the
 * view's current index and scroll bar to match. Header resizes are written back to the grid, while
 * header moves and sort clicks are undone or re-laid out and then replayed queued so that the grid
 * can rebuild. m_applying and m_filling keep the resize and move handlers from reacting to widths
 * the view sets itself. The view also draws its own grid lines, auto-fits columns, copies the
 * selection and shows the column chooser menu.
 */
#include "TGridView.h"

#include "core/TClock.h"
#include "grid/TGrid.h"
#include "ui/grid/TGridDelegate.h"
#include "ui/grid/TGridHeader.h"
#include "ui/grid/TGridTableModel.h"

#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace {
// The chooser menu does not reopen sooner than this after it closed.
constexpr qint64 MenuReopenMs = 500;
// Background of the chooser menu.
const QColor MenuBackground(0xFC, 0xFC, 0xFC);
} // namespace

TGridView::TGridView(TGrid *grid, QWidget *parent)
    : QTableView(parent)
    , m_grid(grid)
    , m_model(new TGridTableModel(grid, this))
    , m_header(new TGridHeader(grid, this))
{
    setObjectName(grid->Name());
    m_model->setBaseFont(font());
    setHorizontalHeader(m_header);
    // The view hides the arrow when it does not sort by itself; here the
    // grid sorts, and the header shows on which column.
    m_header->setSortIndicatorShown(true);
    setModel(m_model);
    setItemDelegate(new TGridDelegate(grid, this));
    // Qt's selection stays off; highlighting comes from the grid through the model's colour roles.
    setSelectionMode(QAbstractItemView::NoSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setWordWrap(false);
    // Per-item scrolling makes the scroll bar value a model row, so display row n is bar value n -
    // 1 in followTopRow and scrollContentsBy.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    // The table keeps a pixel for the grid lines around each cell but draws
    // none: paintGridLines fills them.
    setGridStyle(Qt::NoPen);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(DefaultRowHeight);
    verticalHeader()->setMinimumSectionSize(DefaultRowHeight);
    m_header->setStretchLastSection(false);
    m_header->setMinimumSectionSize(5);

    connect(grid, &TGrid::layoutRebuilt, this, &TGridView::applyLayout);
    connect(grid, &TGrid::currentRowChanged, this, &TGridView::followCurrentRow);
    connect(grid, &TGrid::topRowChanged, this, &TGridView::followTopRow);
    connect(m_header, &QHeaderView::sectionResized, this, &TGridView::sectionResized);
    connect(m_header, &QHeaderView::sectionMoved, this, &TGridView::sectionMoved);
    connect(m_header, &TGridHeader::chooserClicked, this, &TGridView::ShowChooser);
    connect(m_header, &TGridHeader::autoFitRequested, this, &TGridView::AutoFitColumn);
    connect(m_header, &TGridHeader::treeHeaderDoubleClicked, grid, &TGrid::ToggleAllGroups);
    // The grid re-sorts and rebuilds once the header has finished with the click.
    connect(m_header, &QHeaderView::sectionClicked, this, [this](int logical) {
        QMetaObject::invokeMethod(this, [this, logical] {
                if (!m_grid->SortOnColumn(logical))
                    applyLayout(); // the header's own flip of the indicator is undone
            }, Qt::QueuedConnection);
    });
    applyLayout();
}

TGridView::~TGridView() = default;

void TGridView::applyLayout()
{
    // While set, sectionResized ignores the widths set below; otherwise each one would be written
    // back to the grid and refill the last column halfway through the loop.
    m_applying = true;
    const bool grouped = m_grid->IsGrouped();
    for (int column = 0; column < m_model->columnCount(); ++column) {
        // Columns are fixed unless the grid is in CustomMode, and a grouped grid's tree column 0
        // stays fixed even then.
        const bool fixed = !m_grid->CustomMode || (grouped && column == 0);
        m_header->setSectionResizeMode(column, fixed ? QHeaderView::Fixed : QHeaderView::Interactive);
        setColumnWidth(column, m_grid->GridColumnWidth(column));
    }
    m_header->setSectionsMovable(m_grid->CustomMode);
    const int sorted = m_grid->SortIndicatorColumn();
    const TGridColumn *first = sorted >= 0 ? m_grid->ColumnAt(sorted) : nullptr;
    m_header->setSortIndicator(sorted, first && first->Descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    m_applying = false;
    // Widths are set before FillLastColumn measures them, and the visible row count is updated
    // before the top row is followed.
    updateVisibleRows();
    FillLastColumn();
    followCurrentRow(m_grid->SelectionModel().CurrentRow());
    followTopRow(m_grid->SelectionModel().TopRow());
}

void TGridView::followCurrentRow(int row)
{
    if (m_model->rowCount() == 0 || m_model->columnCount() == 0)
        return;
    // In a grouped grid the current index sits in column 1, past the tree column, when there is
    // one.
    const int column = m_grid->IsGrouped() && m_model->columnCount() > 1 ? 1 : 0;
    // The row is clamped to the model: with 10 model rows, display row 12 becomes index 9, and row
    // 0 becomes index 0.
    selectionModel()->setCurrentIndex(m_model->index(qBound(0, row - 1, m_model->rowCount() - 1), column),
                                      QItemSelectionModel::NoUpdate);
}

void TGridView::followTopRow(int row)
{
    QScrollBar *bar = verticalScrollBar();
    if (bar->value() != row - 1)
        bar->setValue(row - 1);
}

void TGridView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // Only vertical scrolling reports a top row. This also runs when followTopRow moves the bar,
    // which sends the same row back to the grid.
    if (dy != 0)
        m_grid->SelectionModel().SetTopRow(verticalScrollBar()->value() + 1);
}

void TGridView::updateVisibleRows()
{
    // Only whole rows count: a 205 px viewport with 20 px rows gives 10, and a viewport shorter
    // than one row still gives 1.
    m_grid->SelectionModel().SetVisibleRows(qMax(1, viewport()->height() / verticalHeader()->defaultSectionSize()));
}

int TGridView::rowAtPosition(const QPoint &position) const
{
    // Returns 0 where there is no row, for example below the last one, -1 for a partly shown
    // bottom row, and otherwise the display row.
    const int row = rowAt(position.y());
    if (row < 0)
        return 0;
    // Only part of the row is shown: its cell is shorter than a row.
    if (rowViewportPosition(row) + rowHeight(row) > viewport()->height())
        return -1;
    return row + 1;
}

void TGridView::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton)
        return; // a right click leaves the selection alone
    const QPoint position = event->position().toPoint();
    const int row = rowAtPosition(position);
    if (row < 1)
        return;
    m_leftDown = true;
    m_grid->SelectionModel().MouseDown(row, event->modifiers());
    // A click on column 0 of a group row also folds or unfolds that group, after MouseDown has
    // handled the selection.
    if (m_grid->IsGrouped() && columnAt(position.x()) == 0 && m_grid->IsGroupRow(row))
        m_grid->SelectionModel().ToggleGroup(row);
}

void TGridView::mouseMoveEvent(QMouseEvent *event)
{
    // m_leftDown is set only by a press that landed on a row, so a drag that began elsewhere moves
    // nothing.
    if (!m_leftDown || !(event->buttons() & Qt::LeftButton))
        return;
    const int row = rowAtPosition(event->position().toPoint());
    if (row >= 1)
        m_grid->SelectionModel().MouseMove(row);
}

void TGridView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_leftDown)
        return;
    m_leftDown = false;
    const int row = rowAtPosition(event->position().toPoint());
    // A release off any row or on a partly shown row reports 0, so MouseUp still ends the drag.
    m_grid->SelectionModel().MouseUp(qMax(0, row), event->modifiers());
}

void TGridView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int row = rowAtPosition(event->position().toPoint());
    if (row < 1)
        return;
    // m_leftDown is set again so the release that follows the double click reaches MouseUp.
    m_leftDown = true;
    m_grid->SelectionModel().MouseDown(row, event->modifiers());
    Q_EMIT rowDoubleClicked(row);
}

void TGridView::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        CopySelection();
        return;
    }
    // A held Shift sends KeyDown only once.
    if (event->key() == Qt::Key_Shift && event->isAutoRepeat())
        return;
    if (m_grid->SelectionModel().KeyDown(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    // Keys the selection model does not take go on to the parent widget.
    event->ignore();
}

void TGridView::keyReleaseEvent(QKeyEvent *event)
{
    if (event->isAutoRepeat())
        return;
    m_grid->SelectionModel().KeyUp(event->key(), event->modifiers());
}

void TGridView::wheelEvent(QWheelEvent *event)
{
    // One notch is 120 units, and smaller deltas add up: three events of 50 give 150, which is one
    // step with 30 kept. Wheel up (positive) becomes Wheel(-1). The remainder keeps its sign, so
    // -130 gives step -1 with -10 kept.
    m_wheelRemainder += event->angleDelta().y();
    const int steps = m_wheelRemainder / 120;
    m_wheelRemainder %= 120;
    if (steps != 0)
        m_grid->SelectionModel().Wheel(-steps);
    // The event is always accepted so that QTableView never scrolls on its own.
    event->accept();
}

void TGridView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    updateVisibleRows();
    FillLastColumn();
}

void TGridView::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    // The grid style is NoPen, so the base class has drawn no lines here.
    if (showGrid())
        paintGridLines(event->region());
}

void TGridView::paintGridLines(const QRegion &region)
{
    const QHeaderView *rows = verticalHeader();
    const QHeaderView *columns = horizontalHeader();
    if (columns->count() == 0 || rows->count() == 0)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QColor colour =
        QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    const bool rightToLeft = isRightToLeft();
    const bool edgeLines = style()->styleHint(QStyle::SH_Table_AlwaysDrawLeftTopGridLines, &option, this);
    // The right edge of the columns in viewport pixels is the header length less its scroll
    // offset; in left-to-right layout it is one less, so it falls on the last column's last pixel.
    const int right = columns->length() - columns->offset() - (rightToLeft ? 0 : 1);
    const int bottom = rows->length() - rows->offset() - 1;
    QPainter painter(viewport());
    auto hline = [&painter, &colour](int x1, int x2, int y) { painter.fillRect(x1, y, x2 - x1 + 1, 1, colour); };
    auto vline = [&painter, &colour](int x, int y1, int y2) { painter.fillRect(x, y1, 1, y2 - y1 + 1, colour); };
    // The table's walk of the region, rectangle by rectangle.
    for (QRect dirty : region) {
        // Each dirty rectangle is clipped to the rows and columns drawn, so no line runs past the
        // last row or column.
        dirty.setBottom(qMin(dirty.bottom(), bottom));
        if (rightToLeft)
            dirty.setLeft(qMax(dirty.left(), viewport()->width() - right));
        else
            dirty.setRight(qMin(dirty.right(), right));
        if (!dirty.isValid())
            continue;
        int left = columns->visualIndexAt(dirty.left());
        int last = columns->visualIndexAt(dirty.right());
        // In right-to-left layout the leftmost pixel lies in the last visual column.
        if (rightToLeft)
            std::swap(left, last);
        if (left == -1)
            left = 0;
        if (last == -1)
            last = columns->count() - 1;
        int lastRow = rows->visualIndexAt(dirty.bottom());
        if (lastRow == -1)
            lastRow = rows->count() - 1;
        const int top = rows->visualIndexAt(dirty.top());
        if (top == -1 || top > lastRow)
            continue;
        // Hidden rows at the end are skipped, so lastRow is the last shown row.
        while (lastRow > 0 && rows->isSectionHidden(rows->logicalIndex(lastRow)))
            --lastRow;
        for (int visual = top; visual <= lastRow; ++visual) {
            const int row = rows->logicalIndex(visual);
            if (!rows->isSectionHidden(row))
                hline(dirty.left(), dirty.right(), rowViewportPosition(row) + rowHeight(row) - 1);
        }
        for (int visual = left; visual <= last; ++visual) {
            const int column = columns->logicalIndex(visual);
            if (columns->isSectionHidden(column))
                continue;
            int x = columnViewportPosition(column);
            // In left-to-right layout a column's line lies on its right pixel; in right-to-left
            // layout it lies at the column's viewport position.
            if (!rightToLeft)
                x += columnWidth(column) - 1;
            vline(x, dirty.top(), dirty.bottom());
        }
        // With a header hidden, the top or left edge line the header would have covered is drawn
        // when the style asks for it.
        if (edgeLines && columns->isHidden())
            hline(dirty.left(), dirty.right(), rowViewportPosition(rows->logicalIndex(top)) - 1);
        if (edgeLines && rows->isHidden())
            vline(columnViewportPosition(columns->logicalIndex(left)) - 1, dirty.top(), dirty.bottom());
    }
}

void TGridView::sectionResized(int logical, int /*oldSize*/, int newSize)
{
    if (m_applying || m_filling)
        return;
    // The tree column keeps TreeColumnWidth: a user resize is set back at once, with m_applying
    // stopping this handler from running again.
    if (m_grid->IsGrouped() && logical == 0) {
        if (newSize != TGrid::TreeColumnWidth) {
            m_applying = true;
            setColumnWidth(0, TGrid::TreeColumnWidth);
            m_applying = false;
        }
        return;
    }
    // The last column is refilled first, so the widths written back to the grid include its new
    // width.
    FillLastColumn();
    for (int column = 0; column < m_model->columnCount(); ++column)
        m_grid->SetColumnWidth(column, columnWidth(column));
}

void TGridView::sectionMoved(int /*logical*/, int oldVisual, int newVisual)
{
    if (m_applying)
        return;
    // The grid decides and rebuilds the columns; undo the header's own move.
    m_applying = true;
    // Moving the section back emits sectionMoved again; m_applying makes that call return at once.
    m_header->moveSection(newVisual, oldVisual);
    m_applying = false;
    // Queued so the grid moves and rebuilds its columns after the header has finished with the
    // drag.
    QMetaObject::invokeMethod(
        this, [this, oldVisual, newVisual] { m_grid->MoveColumn(oldVisual, newVisual); }, Qt::QueuedConnection);
}

void TGridView::FillLastColumn()
{
    // setColumnWidth below emits sectionResized, which would call back here; m_filling stops that
    // loop.
    if (m_filling || !m_grid->AdjustColsOnResize)
        return;
    const int count = m_model->columnCount();
    if (count < 1)
        return;
    m_filling = true;
    int used = 0;
    for (int column = 0; column < count - 1; ++column)
        used += columnWidth(column);
    const int rest = viewport()->width() - used;
    // The last column takes the rest of the viewport, growing or shrinking, but only when more
    // than 15 px remain: with a 500 px viewport and 470 px used it becomes 30 px, and with 490 px
    // used it is left alone.
    if (rest > 15)
        setColumnWidth(count - 1, rest);
    m_filling = false;
}

void TGridView::AutoFitColumn(int gridColumn)
{
    if (gridColumn < 0 || gridColumn >= m_model->columnCount())
        return;
    QFont headerFont = font();
    headerFont.setBold(true);
    // The header text is measured in bold, as the model draws headers.
    int width = QFontMetrics(headerFont).horizontalAdvance(m_grid->HeaderText(gridColumn));
    const QFontMetrics metrics(font());
    for (int row = 1; row <= m_grid->DisplayRowCount(); ++row)
        width = qMax(width, metrics.horizontalAdvance(m_grid->DisplayText(row, gridColumn)));
    // Setting the width emits sectionResized, which refills the last column and stores all widths
    // in the grid.
    setColumnWidth(gridColumn, width + 10);
}

void TGridView::CopySelection()
{
    QGuiApplication::clipboard()->setText(m_grid->SelectionModel().SelectionText());
}

void TGridView::ShowChooser(const QPoint &globalPosition)
{
    // No second menu opens while m_menu holds one, and none opens while the grid is updating.
    if (m_menu || m_grid->Updating())
        return;
    const qint64 now = appClock().tickMs();
    // A request within MenuReopenMs of the last close does nothing; before any menu has closed
    // there is no close time to compare.
    if (m_menuEverClosed && now - m_menuClosed < MenuReopenMs)
        return;
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("mnuColumnChooser"));
    QPalette palette = menu->palette();
    palette.setColor(QPalette::Window, MenuBackground);
    menu->setPalette(palette);
    addMenuItems(menu, m_grid->Chooser().ChooserMenu().items);
    // The close time is recorded here, and the menu is deleted later rather than inside its own
    // signal.
    connect(menu, &QMenu::aboutToHide, this, [this, menu] {
        m_menuEverClosed = true;
        m_menuClosed = appClock().tickMs();
        menu->deleteLater();
    });
    m_menu = menu;
    menu->popup(globalPosition);
}

void TGridView::addMenuItems(QMenu *menu, const QList<TGridMenuItem> &items)
{
    // One action group per menu level, made on the first radio item, so the radio items of a level
    // are exclusive; each submenu gets its own group through the recursive call.
    QActionGroup *group = nullptr;
    for (const TGridMenuItem &item : items) {
        switch (item.type) {
        case TGridMenuItem::Separator:
            menu->addSeparator();
            break;
        case TGridMenuItem::Submenu:
            addMenuItems(menu->addMenu(item.text), item.items);
            break;
        case TGridMenuItem::Action: {
            QAction *action = menu->addAction(item.text);
            action->setCheckable(item.checkable);
            action->setChecked(item.checked);
            action->setEnabled(item.enabled);
            if (item.radio) {
                if (!group)
                    group = new QActionGroup(menu);
                group->addAction(action);
            }
            // The item is captured by value, so the lambda keeps its own copy of it for
            // ApplyChoice.
            connect(action, &QAction::triggered, this, [this, item] { m_grid->Chooser().ApplyChoice(item); });
            break;
        }
        }
    }
}

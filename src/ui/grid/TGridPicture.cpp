/*
 * Shows the grid's records as a wall of thumbnails in a scroll area. rebuild flattens the grid
 * into m_cells in display order, with one Cell per record; every record of a folded group takes
 * that group's header row. Cells run left to right in m_columns columns, each m_size wide, and
 * painting, hit testing and keyboard moves all go through cellRect and cellAt. The current row and
 * the selection live in the grid's selection model, addressed by row number. Clicking or stepping
 * onto a folded cell first expands its group and refreshes the grid, whose signals then lead back
 * to rebuild.
 */
#include "TGridPicture.h"

#include "grid/TCellLook.h"
#include "grid/TGrid.h"
#include "grid/TGridColumn.h"
#include "grid/TGridGroup.h"
#include "grid/TGridRow.h"
#include "grid/TPictureLayout.h"
#include "ui/grid/TColorResolver.h"
#include "ui/grid/TThumbnailCache.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QSet>
#include <QToolTip>

namespace {
TColor toTColor(const QColor &c)
{
    return TColors::rgb(c.red(), c.green(), c.blue());
}
} // namespace

TGridPicture::TGridPicture(TGrid *grid, QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_grid(grid)
    , m_cache(new TThumbnailCache(this))
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    // The viewport is declared opaque because paintEvent fills every exposed rectangle with the
    // Base colour itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    m_cache->setThumbnailSize(TPictureLayout::thumbnailSize(m_size, Ratio, m_margin));
    connect(m_cache, &TThumbnailCache::thumbnailReady, viewport(), qOverload<>(&QWidget::update));
    // Both grid signals lead to rebuild, which postpones itself while the wall is hidden.
    connect(grid, &TGrid::layoutRebuilt, this, &TGridPicture::rebuild);
    connect(grid, &TGrid::pictureRefresh, this, &TGridPicture::rebuild);
    connect(grid, &TGrid::selectionChanged, viewport(), qOverload<>(&QWidget::update));
    // A change of current row scrolls the cell into view only while the wall is shown; it always
    // repaints.
    connect(grid, &TGrid::currentRowChanged, this, [this] {
        if (isVisible())
            ensureVisible(currentCell());
        viewport()->update();
    });
    rebuild();
}

TGridPicture::~TGridPicture() = default;

void TGridPicture::setSizeAndMargin(int size, int margin)
{
    // The size is at least 16 and the margin is clamped to 0 up to size / 2: setSizeAndMargin(10,
    // 20) ends as 16 and 8.
    size = qMax(16, size);
    margin = qBound(0, margin, size / 2);
    // Unchanged values return early, with no rebuild.
    if (size == m_size && margin == m_margin)
        return;
    m_size = size;
    m_margin = margin;
    // The thumbnail size depends on both values, so the cache gets its new size before the cells
    // are rebuilt.
    m_cache->setThumbnailSize(TPictureLayout::thumbnailSize(m_size, Ratio, m_margin));
    rebuild();
}

int TGridPicture::cellHeight() const
{
    return TPictureLayout::cellHeight(m_size, Ratio);
}

void TGridPicture::rebuild()
{
    // A hidden wall rebuilds when it is shown.
    if (!isVisible()) {
        // showEvent checks m_stale and catches up.
        m_stale = true;
        return;
    }
    m_stale = false;
    m_cells.clear();
    // -1 means there is no picture column, which leaves the wall without cells.
    m_pictureIndex = -1;
    for (int i = 0; i < m_grid->ColumnCount(); ++i) {
        if (const TGridColumn *column = m_grid->ColumnByPosition(i); column && column->PictureColumn) {
            // The first column by display position that has PictureColumn wins; its value index is
            // what picturePath reads from each record.
            m_pictureIndex = column->valueIndex();
            break;
        }
    }
    if (m_pictureIndex >= 0 && !m_grid->Empty()) {
        m_cells.reserve(size_t(m_grid->VisibleRecordCount()));
        TGridRowList folded;
        // Display rows are walked in order, so m_cells stays sorted by row, which currentCell's
        // binary search depends on. An expanded group's header row gives no cell. A folded group's
        // records all carry its header row, with folded set to true.
        for (int row = 1; row <= m_grid->DisplayRowCount(); ++row) {
            if (TGridRow *record = m_grid->RecordAt(row)) {
                m_cells.push_back({record, row, false});
            } else if (const TGridGroup *group = m_grid->GroupAt(row); group && !group->Expanded) {
                // The list is reused from group to group and cleared first, so an earlier group's
                // records are not added again.
                folded.clear();
                m_grid->AddGroupRecords(row, folded);
                for (TGridRow *record : std::as_const(folded))
                    m_cells.push_back({record, row, true});
            }
        }
    }
    m_columns = TPictureLayout::columns(viewport()->width(), m_size);
    // An anchor past the new cell count is dropped. Any other anchor is kept as a cell index.
    if (m_anchor >= int(m_cells.size()))
        m_anchor = -1;
    updateScrollBar();
    viewport()->update();
}

void TGridPicture::updateScrollBar()
{
    // The range covers every row of cells. For example, 10 cells in 4 columns make 3 rows; with
    // 120-pixel cells and a 300-pixel viewport, the maximum is 60.
    const int rows = TPictureLayout::rows(int(m_cells.size()), m_columns);
    verticalScrollBar()->setPageStep(viewport()->height());
    // An arrow step scrolls a third of a cell's height.
    verticalScrollBar()->setSingleStep(cellHeight() / 3);
    verticalScrollBar()->setRange(0, qMax(0, rows * cellHeight() - viewport()->height()));
}

QRect TGridPicture::cellRect(int cell) const
{
    if (cell < 0)
        return {};
    // Cell 5 in 4 columns is in row 1, column 1, at x = m_size and y = cellHeight() minus the
    // scroll value.
    const int row = cell / m_columns;
    const int column = cell % m_columns;
    return QRect(column * m_size, row * cellHeight() - verticalScrollBar()->value(), m_size, cellHeight());
}

int TGridPicture::cellAt(const QPoint &point) const
{
    // Points to the left, above, or right of the last full column miss. Points below the cells are
    // caught by the count check at the end.
    if (point.x() < 0 || point.y() < 0 || point.x() >= m_columns * m_size)
        return -1;
    const int row = (point.y() + verticalScrollBar()->value()) / cellHeight();
    const int cell = row * m_columns + point.x() / m_size;
    // A point below the last cell, or in the empty part of the last row, gives -1.
    return cell < int(m_cells.size()) ? cell : -1;
}

QString TGridPicture::picturePath(int cell) const
{
    // The caller must pass an index inside m_cells; it is not checked here.
    const TGridRow *record = m_cells[size_t(cell)].record;
    // The path is empty when there is no picture column, when the record holds too few values, or
    // when the stored text is empty.
    if (!record || m_pictureIndex < 0 || m_pictureIndex >= record->Values.size())
        return {};
    const QString stored = record->Values.text(m_pictureIndex);
    if (stored.isEmpty())
        return {};
    // When resolvePath is set it turns the stored text into a path; otherwise the stored text is
    // used as the path.
    return resolvePath ? resolvePath(stored) : stored;
}

int TGridPicture::currentCell() const
{
    // A folded group's header row stands for its first record.
    const int row = m_grid->SelectionModel().CurrentRow();
    // The binary search relies on m_cells being sorted by row. The result is -1 when the current
    // row has no cell, as with an expanded group's header row.
    const auto it =
        std::lower_bound(m_cells.begin(), m_cells.end(), row, [](const Cell &c, int r) { return c.row < r; });
    return it != m_cells.end() && it->row == row ? int(it - m_cells.begin()) : -1;
}

int TGridPicture::selectedNeighbour(int cell, const QList<int> &selectedRows) const
{
    // The search runs forward from the cell first and then backward. The start of the backward
    // search is clamped, so a cell past the end searches from the last cell.
    const QSet<int> selected(selectedRows.cbegin(), selectedRows.cend());
    for (int next = cell + 1; next < int(m_cells.size()); ++next) {
        if (selected.contains(m_cells[size_t(next)].row))
            return next;
    }
    for (int previous = qMin(cell, int(m_cells.size())) - 1; previous >= 0; --previous) {
        if (selected.contains(m_cells[size_t(previous)].row))
            return previous;
    }
    return -1;
}

const QImage &TGridPicture::placeholder(bool bad) const
{
    // Each placeholder is drawn once, on first use, and then kept.
    QImage &image = bad ? m_badPicture : m_noPicture;
    if (image.isNull()) {
        // Our own pictures: a framed sheet, crossed out in red when its file is missing.
        image = QImage(48, 64, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 2));
        p.setBrush(QColor(0xF4, 0xF4, 0xF4));
        p.drawRoundedRect(QRectF(3, 3, 42, 58), 4, 4);
        p.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 2));
        // Five grey lines stand for text, from y = 16 to y = 44 every 7 pixels.
        for (int y = 16; y <= 44; y += 7)
            p.drawLine(11, y, 37, y);
        if (bad) {
            p.setPen(QPen(QColor(0xD0, 0x20, 0x20), 4));
            p.drawLine(10, 12, 38, 52);
            p.drawLine(38, 12, 10, 52);
        }
    }
    return image;
}

void TGridPicture::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QPalette &palette = this->palette();
    painter.fillRect(event->rect(), palette.color(QPalette::Base));
    if (m_cells.empty())
        return;
    // These are the first and last cell rows the viewport touches. A scroll value of 250, a height
    // of 300 and 120-pixel cells give rows 2 to 4.
    const int firstRow = verticalScrollBar()->value() / cellHeight();
    const int lastRow = (verticalScrollBar()->value() + viewport()->height()) / cellHeight();
    const TSelectionLook &look = m_grid->SelectionLook;
    // The selection colours are computed once per paint and shared by all cells.
    TSelectionColours selection{};
    if (look.gradient) {
        const TColor highlight = toTColor(palette.color(QPalette::Highlight));
        const TColor custom = toTColor(TColorResolver::toQColor(look.custom, palette));
        selection = selectionColours(look.scheme, schemeBaseColour(look.scheme, highlight, custom));
    }
    const int current = currentCell();
    const QSize thumbnail = m_cache->thumbnailSize();
    for (int cell = firstRow * m_columns; cell < int(m_cells.size()) && cell < (lastRow + 1) * m_columns; ++cell) {
        const QRect r = cellRect(cell);
        if (!r.intersects(event->rect()))
            continue;
        const int row = m_cells[size_t(cell)].row;
        TCellLookInput in;
        // The current cell is drawn as selected even when its row is not highlighted.
        in.selected = m_grid->SelectionModel().IsRowHighlighted(row) || cell == current;
        in.gradientSelection = look.gradient;
        // Unlike the list view, the wall never uses a transparent selection.
        in.transparentSelect = false;
        in.record = m_cells[size_t(cell)].record;
        in.selection = selection;
        in.window = toTColor(palette.color(QPalette::Base));
        const TCellLook cellLook = chooseCellLook(in);
        const QColor top = TColorResolver::toQColor(cellLook.top, palette);
        const QColor bottom = TColorResolver::toQColor(cellLook.bottom == TColors::None ? cellLook.top : cellLook.bottom, palette);
        if (top == bottom) {
            painter.fillRect(r, top);
        } else {
            // The gradient is painted directly, without the delegate's strip cache.
            QLinearGradient gradient(r.topLeft(), r.bottomLeft());
            gradient.setColorAt(0, top);
            gradient.setColorAt(1, bottom);
            painter.fillRect(r, gradient);
        }
        // Gradient selections get a rounded frame and a light line just under the top edge. The
        // half-pixel offsets put the one-pixel antialiased lines on pixel centres.
        if (in.selected && look.gradient) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(TColorResolver::toQColor(selection.frame, palette));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
            painter.setPen(TColorResolver::toQColor(selection.innerTop, palette));
            painter.drawLine(QPointF(r.left() + 2.5, r.top() + 1.5), QPointF(r.right() - 2.5, r.top() + 1.5));
            painter.setRenderHint(QPainter::Antialiasing, false);
        }
        const QString path = picturePath(cell);
        // The thumbnail is inset by half the margin, rounded: a margin of 5 gives 3 pixels.
        const QPoint at(r.left() + qRound(m_margin / 2.0), r.top() + qRound(m_margin / 2.0));
        QImage image;
        const TThumbnailCache::State state =
            path.isEmpty() ? TThumbnailCache::State::Missing : m_cache->thumbnail(path, &image);
        switch (state) {
        case TThumbnailCache::State::Ready:
            painter.drawImage(at, image);
            break;
        case TThumbnailCache::State::Loading:
            // On its way: a light frame where it will be.
            painter.setPen(QPen(palette.color(QPalette::Mid), 1, Qt::DotLine));
            painter.drawRect(QRect(at, thumbnail).adjusted(4, 4, -5, -5));
            break;
        case TThumbnailCache::State::Missing:
        case TThumbnailCache::State::Failed: {
            // No file name: NoPicture; a file missing or unreadable: BadPicture.
            const QImage &sheet = placeholder(!path.isEmpty());
            // A placeholder that fits the thumbnail area is drawn at its own size, centred in the
            // cell. Otherwise it is scaled to fit and placed at the margin offset.
            if (sheet.width() <= thumbnail.width() && sheet.height() <= thumbnail.height())
                painter.drawImage(r.center() - QPoint(sheet.width() / 2, sheet.height() / 2), sheet);
            else
                painter.drawImage(TPictureLayout::fit(sheet.size(), thumbnail).translated(at), sheet);
            break;
        }
        }
    }
    // Prefetching follows every paint, so the next screen is always being requested.
    prefetch();
}

void TGridPicture::prefetch()
{
    // The screen below the one shown.
    const int firstRow = (verticalScrollBar()->value() + viewport()->height()) / cellHeight() + 1;
    const int rows = viewport()->height() / cellHeight() + 1;
    for (int cell = firstRow * m_columns; cell < int(m_cells.size()) && cell < (firstRow + rows) * m_columns; ++cell) {
        const QString path = picturePath(cell);
        if (!path.isEmpty())
            m_cache->prefetch(path);
    }
}

void TGridPicture::showEvent(QShowEvent *event)
{
    QAbstractScrollArea::showEvent(event);
    // This is the catch-up for a rebuild that was postponed while the wall was hidden.
    if (m_stale)
        rebuild();
}

void TGridPicture::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    const int columns = TPictureLayout::columns(viewport()->width(), m_size);
    // A change in the column count moves every cell, so the current cell is brought back into
    // view. The scroll range is updated in either case, because the height changes with the
    // viewport.
    if (columns != m_columns) {
        m_columns = columns;
        ensureVisible(currentCell());
    }
    updateScrollBar();
}

// The deltas are not needed: cellRect reads the scroll value itself, so a full repaint is enough.
void TGridPicture::scrollContentsBy(int, int)
{
    viewport()->update();
}

void TGridPicture::ensureVisible(int cell)
{
    if (cell < 0)
        return;
    const QRect r = cellRect(cell);
    // A cell above the viewport scrolls up by its overshoot. A cell below scrolls down until its
    // bottom is the last visible pixel row.
    if (r.top() < 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + r.top());
    else if (r.bottom() > viewport()->height())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + r.bottom() - viewport()->height() + 1);
}

void TGridPicture::unfold(int from, int to)
{
    // The range may come in either order. A negative start is clamped to 0, and an end past the
    // cell count stops at the last cell.
    if (from > to)
        std::swap(from, to);
    bool unfolded = false;
    for (int cell = qMax(0, from); cell <= to && cell < int(m_cells.size()); ++cell) {
        if (!m_cells[size_t(cell)].folded)
            continue;
        // Only folded cells whose group is still collapsed count. Several cells of one group
        // expand it once.
        if (TGridGroup *group = m_grid->GroupAt(m_cells[size_t(cell)].row); group && !group->Expanded) {
            group->Expanded = true;
            unfolded = true;
        }
    }
    // The grid's rebuild rebuilds the cells: the same records in the same
    // order, each with its own row now.
    if (unfolded)
        m_grid->Refresh();
}

void TGridPicture::makeCurrent(int cell)
{
    if (cell < 0 || cell >= int(m_cells.size()))
        return;
    // The group is unfolded before the row is read, so m_cells is consulted only after the
    // expansion.
    unfold(cell, cell);
    m_grid->SelectionModel().SetCurrentRow(m_cells[size_t(cell)].row);
    ensureVisible(cell);
}

void TGridPicture::selectCells(int from, int to)
{
    // Unfolding comes first, so the rows are read only after each folded record in the range has
    // been expanded.
    unfold(from, to);
    if (from > to)
        std::swap(from, to);
    QList<int> rows;
    for (int cell = qMax(0, from); cell <= to && cell < int(m_cells.size()); ++cell)
        rows.append(m_cells[size_t(cell)].row);
    m_grid->SelectionModel().SetSelection(rows);
}

void TGridPicture::mousePressEvent(QMouseEvent *event)
{
    // Every press takes the keyboard focus, so the arrow keys work straight after a click.
    setFocus();
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    const int cell = cellAt(event->position().toPoint());
    if (cell < 0)
        return;
    TGridSelectionModel &selection = m_grid->SelectionModel();
    // Shift without Ctrl extends the selection from the anchor. Shift with no anchor falls through
    // to the plain-click branch, and Ctrl with Shift toggles.
    if ((event->modifiers() & Qt::ShiftModifier) && !(event->modifiers() & Qt::ControlModifier) && m_anchor >= 0) {
        makeCurrent(cell);
        selectCells(m_anchor, cell);
        viewport()->update();
        return;
    }
    unfold(cell, cell);
    const int row = m_cells[size_t(cell)].row;
    if (event->modifiers() & Qt::ControlModifier) {
        // Ctrl toggles the record; the only selected one stays. A record
        // taken out hands the current cell to its nearest selected
        // neighbour, after it in reading order, else before it.
        QList<int> rows = selection.Selection();
        // An added record also becomes the current one.
        if (!rows.contains(row)) {
            rows.append(row);
            selection.SetCurrentRow(row);
            selection.SetSelection(rows);
        } else if (rows.size() > 1) {
            rows.removeAll(row);
            const int neighbour = selectedNeighbour(cell, rows);
            // (No neighbour: what stays selected is a group's header row, which has no cell.)
            selection.SetCurrentRow(neighbour >= 0 ? m_cells[size_t(neighbour)].row : rows.first());
            // ensureVisible(-1) does nothing.
            ensureVisible(neighbour);
            selection.SetSelection(rows);
        } else {
            // The last selected record cannot be taken out; it only becomes current.
            selection.SetCurrentRow(row);
        }
    } else {
        // A plain click sets the anchor that Shift clicks, Shift keys and dragging extend from.
        m_anchor = cell;
        selection.SetCurrentRow(row);
        selection.SetSelection({row});
    }
    viewport()->update();
}

void TGridPicture::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging selects only while the left button is held and an anchor exists. Moves over empty
    // space are ignored.
    if (!(event->buttons() & Qt::LeftButton) || m_anchor < 0)
        return;
    const int cell = cellAt(event->position().toPoint());
    if (cell < 0)
        return;
    makeCurrent(cell);
    selectCells(m_anchor, cell);
}

void TGridPicture::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Only a double click on a cell emits the signal. The press handler has already handled the
    // first click.
    if (event->button() == Qt::LeftButton && cellAt(event->position().toPoint()) >= 0)
        Q_EMIT cellDoubleClicked();
}

void TGridPicture::keyPressEvent(QKeyEvent *event)
{
    const int count = int(m_cells.size());
    if (count == 0)
        return QAbstractScrollArea::keyPressEvent(event);
    // Without a current cell, moves are counted from cell 0.
    const int current = qMax(0, currentCell());
    // A page is the number of full cell rows in view, at least one, times the number of columns.
    const int perPage = qMax(1, viewport()->height() / cellHeight()) * m_columns;
    int target = -1;
    switch (event->key()) {
    case Qt::Key_Left:
        // Left and Right wrap across row ends because cells are numbered in reading order. Moves
        // that leave the range, such as Up on the first row or Left at cell 0, are dropped below.
        target = current - 1;
        break;
    case Qt::Key_Right:
        target = current + 1;
        break;
    case Qt::Key_Up:
        target = current - m_columns;
        break;
    case Qt::Key_Down:
        target = current + m_columns;
        break;
    case Qt::Key_PageUp:
        target = qMax(0, current - perPage);
        break;
    case Qt::Key_PageDown:
        target = qMin(count - 1, current + perPage);
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = count - 1;
        break;
    default: {
        // Letters seek as in the list.
        const QString text = event->text();
        // A single letter or digit goes to SeekLetter; every other key goes to the base class.
        if (text.size() == 1 && text.at(0).isLetterOrNumber()) {
            m_grid->SelectionModel().SeekLetter(text.at(0));
            return;
        }
        return QAbstractScrollArea::keyPressEvent(event);
    }
    }
    if (target < 0 || target >= count)
        return;
    if (event->modifiers() & Qt::ShiftModifier) {
        // With Shift, the current cell becomes the anchor if there is none. Without Shift, the
        // target becomes both the anchor and the only selected record.
        if (m_anchor < 0)
            m_anchor = current;
        makeCurrent(target);
        selectCells(m_anchor, target);
    } else {
        m_anchor = target;
        makeCurrent(target);
        m_grid->SelectionModel().SetSelection({m_cells[size_t(target)].row});
    }
}

bool TGridPicture::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int cell = cellAt(help->pos());
        // The tooltip is the record's hint. An empty hint hides any shown tip, and the event is
        // always consumed.
        const TGridRow *record = cell >= 0 ? m_cells[size_t(cell)].record : nullptr;
        const QString hint = record ? record->GetHint() : QString();
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, viewport());
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

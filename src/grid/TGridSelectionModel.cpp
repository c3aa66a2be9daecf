/*
 * Tracks which display rows of a grid are selected, which row is current and which row is at the
 * top of the view, and turns mouse, key, wheel and letter gestures into changes of them. The
 * selection is held twice: m_selection lists rows in the order they were selected, and m_selected
 * is a bitmap by row for quick lookup. setSelection is the one place that keeps the two in step.
 * Public setters clamp rows, change state, then announce through notifySelection. Private helpers
 * change state silently, so a gesture can announce once at its end. A Shift or keyboard range
 * stays a highlight between m_rangeAnchor and the current row until a key or mouse release turns
 * it into the selection.
 */
#include "TGridSelectionModel.h"

#include "core/TClock.h"
#include "grid/TGrid.h"
#include "grid/TGridRow.h"

#include <QSet>

namespace {
// Delay under which a second group toggle is ignored and typed letters join.
constexpr qint64 DebounceMs = 500;

// True for the eight keys that KeyDown moves the current row with and KeyUp ends a range on. Left
// and Right are included so they are consumed even though they move nothing.
bool isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        return false;
    }
}
} // namespace

void TGridSelectionModel::SetMultiSelect(bool value)
{
    m_multiSelect = value;
    // Only switching it off with rows selected clears them; selectionChanged is emitted directly,
    // so rowSelected does not fire.
    if (!value && !m_selection.isEmpty()) {
        setSelection({});
        Q_EMIT m_grid.selectionChanged();
    }
}

// ---------------------------------------------------------------- Selection

bool TGridSelectionModel::IsRowSelected(int row) const
{
    // A row past the bitmap's size cannot be selected, because setSelection grows the bitmap to
    // cover every selected row.
    return row >= 0 && size_t(row) < m_selected.size() && m_selected[size_t(row)];
}

bool TGridSelectionModel::IsRowHighlighted(int row) const
{
    // The live range counts before it is copied into the selection; for example, anchor 3 and
    // current 6 highlight rows 3 to 6.
    return IsRowSelected(row) || (m_rangeSelect && row >= RangeTop() && row <= RangeBottom());
}

void TGridSelectionModel::setSelection(QList<int> rows)
{
    // The old rows' bits are cleared before the new list replaces them. Rows outside the bitmap
    // are skipped, and negative rows wrap to huge sizes so they are skipped too. The bitmap grows
    // but never shrinks.
    for (int row : std::as_const(m_selection)) {
        if (size_t(row) < m_selected.size())
            m_selected[size_t(row)] = false;
    }
    m_selection = std::move(rows);
    for (int row : std::as_const(m_selection)) {
        // A negative row stays in the list but gets no bit, so IsRowSelected reports it
        // unselected.
        if (row < 0)
            continue;
        if (size_t(row) >= m_selected.size())
            m_selected.resize(size_t(row) + 1, false);
        m_selected[size_t(row)] = true;
    }
}

void TGridSelectionModel::selectRange(int from, int to)
{
    // The ends are ordered and clipped to 1..LastRow, so selectRange(7, 2) with LastRow 5 selects
    // 2, 3, 4, 5. An empty clip reserves 0 and empties the selection.
    const int top = qMax(1, qMin(from, to));
    const int bottom = qMin(m_grid.LastRow(), qMax(from, to));
    QList<int> rows;
    rows.reserve(qMax(0, bottom - top + 1));
    for (int row = top; row <= bottom; ++row)
        rows.append(row);
    setSelection(std::move(rows));
}

void TGridSelectionModel::notifySelection(bool fire)
{
    // selectionChanged always fires. The picture sync is skipped while the grid is updating, and
    // rowSelected fires only for single-row gestures, where callers pass true.
    Q_EMIT m_grid.selectionChanged();
    if (!m_grid.Updating())
        Q_EMIT m_grid.pictureSelectionSync();
    if (fire)
        Q_EMIT m_grid.rowSelected();
}

void TGridSelectionModel::SetRowSelected(int row, bool selected)
{
    // Does nothing, and emits nothing, when the row is already in the requested state. A newly
    // selected row goes last in selection order.
    if (selected == IsRowSelected(row))
        return;
    QList<int> rows = m_selection;
    if (selected)
        rows.append(row);
    else
        rows.removeOne(row);
    setSelection(std::move(rows));
    notifySelection(true);
}

void TGridSelectionModel::SetSelection(const QList<int> &rows)
{
    QList<int> kept;
    QSet<int> held;
    for (int row : rows) {
        // Keeps rows in 1..LastRow and drops repeats, keeping the first occurrence; for example,
        // {3, 0, 3, 9} with LastRow 5 keeps {3}.
        if (row >= 1 && row <= m_grid.LastRow() && !held.contains(row)) {
            held.insert(row);
            kept.append(row);
        }
    }
    setSelection(std::move(kept));
    notifySelection(true);
}

void TGridSelectionModel::SelectAll()
{
    // Selects in row order and fires no rowSelected, as with the other bulk changes.
    selectRange(1, m_grid.LastRow());
    notifySelection(false);
}

void TGridSelectionModel::UnselectAll()
{
    setSelection({});
    notifySelection(false);
}

void TGridSelectionModel::InvertSelection()
{
    const int last = m_grid.LastRow();
    QList<int> rows;
    // Rows outside 1..LastRow that were already selected are kept unchanged.
    for (int row : std::as_const(m_selection)) {
        if (row < 1 || row > last)
            rows.append(row);
    }
    // IsRowSelected still reads the old bitmap here, because setSelection runs only afterwards.
    // The newly selected rows are appended in row order.
    for (int row = 1; row <= last; ++row) {
        if (!IsRowSelected(row))
            rows.append(row);
    }
    setSelection(std::move(rows));
    // Moves the current row onto a selected row, so the current row does not stay on a row the
    // inversion unselected.
    GoToSelected();
    notifySelection(false);
}

void TGridSelectionModel::GoToSelected()
{
    int below = 0;
    int above = 0;
    // Picks the nearest selected row below the current one, or failing that the nearest above;
    // with current 5 and selection {2, 4, 8, 7}, row 7 is chosen. When no other row is selected,
    // nothing moves.
    for (int row : std::as_const(m_selection)) {
        if (row > m_currentRow && row <= m_grid.LastRow() && (below == 0 || row < below))
            below = row;
        if (row >= 1 && row < m_currentRow && row > above)
            above = row;
    }
    if (below > 0)
        SetCurrentRow(below);
    else if (above > 0)
        SetCurrentRow(above);
}

void TGridSelectionModel::ShowSelection()
{
    // Does nothing when any selected row is already in view. Otherwise it scrolls so the
    // lowest-numbered selected row becomes the last visible row; for example, first 30 with 20
    // visible rows gives top 11.
    if (m_selection.isEmpty())
        return;
    int first = 0;
    for (int row : std::as_const(m_selection)) {
        if (row >= m_topRow && row < m_topRow + m_visibleRows)
            return;
        if (row >= 1 && (first == 0 || row < first))
            first = row;
    }
    if (first > 0)
        SetTopRow(qMax(1, first + 1 - m_visibleRows));
}

void TGridSelectionModel::PreviousRecordRow()
{
    // Moves BrowseRow to the nearest earlier row that is not a group header. It stays put when
    // there is none, and it leaves the current row and the selection alone.
    for (int row = BrowseRow - 1; row >= 1; --row) {
        if (!m_grid.IsGroupRow(row)) {
            BrowseRow = row;
            return;
        }
    }
}

void TGridSelectionModel::NextRecordRow()
{
    for (int row = BrowseRow + 1; row <= m_grid.LastRow(); ++row) {
        if (!m_grid.IsGroupRow(row)) {
            BrowseRow = row;
            return;
        }
    }
}

int TGridSelectionModel::clampRow(int row) const
{
    return qBound(1, row, m_grid.LastRow());
}

void TGridSelectionModel::SetCurrentRow(int row)
{
    row = clampRow(row);
    // The range anchor resets even when the row is unchanged, so a later Shift range starts here.
    // currentRowChanged fires only on a real change.
    m_rangeAnchor = row;
    if (row != m_currentRow) {
        m_currentRow = row;
        Q_EMIT m_grid.currentRowChanged(row);
    }
    ensureVisible(row);
}

void TGridSelectionModel::moveCurrentRow(int row)
{
    // Unlike SetCurrentRow, this leaves m_rangeAnchor in place, so a range keeps its fixed end
    // while the current row moves.
    row = clampRow(row);
    if (row != m_currentRow) {
        m_currentRow = row;
        Q_EMIT m_grid.currentRowChanged(row);
    }
    ensureVisible(row);
}

void TGridSelectionModel::SetTopRow(int row)
{
    // The highest top row is the one that shows LastRow as the last visible row; for example,
    // LastRow 50 with 20 visible rows allows at most 31. When there are fewer rows than fit, the
    // top is 1.
    row = qBound(1, row, qMax(1, m_grid.LastRow() - m_visibleRows + 1));
    if (row != m_topRow) {
        m_topRow = row;
        Q_EMIT m_grid.topRowChanged(row);
    }
}

void TGridSelectionModel::SetVisibleRows(int rows)
{
    // At least 1, so paging and scrolling arithmetic always moves by at least one row.
    m_visibleRows = qMax(1, rows);
}

void TGridSelectionModel::ensureVisible(int row)
{
    // Scrolls the least distance. A row above the view becomes the top; a row below becomes the
    // last visible row, so row 25 with top 1 and 20 visible rows gives top 6.
    if (row < m_topRow)
        SetTopRow(row);
    else if (row >= m_topRow + m_visibleRows)
        SetTopRow(row - m_visibleRows + 1);
}

void TGridSelectionModel::placeRows(int current, int top)
{
    // Sets the fields directly, without clamping or signals.
    m_currentRow = current;
    m_rangeAnchor = current;
    m_topRow = top;
}

// ---------------------------------------------------------------- Gestures

void TGridSelectionModel::MouseDown(int row, Qt::KeyboardModifiers modifiers)
{
    // The header (row 0) and rows past the end are ignored.
    if (row < 1 || row > m_grid.LastRow())
        return;
    m_dragged = false;
    if (modifiers & Qt::ShiftModifier) {
        // The range runs from its anchor to the clicked row, which becomes
        // the current one: the details show the row the user went to.
        m_rangeSelect = true;
        moveCurrentRow(row);
        Q_EMIT m_grid.selectionChanged();
        return;
    }
    // A Ctrl click acts only on MouseUp.
    if (modifiers & Qt::ControlModifier)
        return;
    // m_anchor marks where a drag starts. A click on a row that is already selected keeps the
    // selection until MouseUp.
    m_anchor = row;
    SetCurrentRow(row);
    if (!IsRowSelected(row)) {
        setSelection({row});
        notifySelection(true);
    }
}

void TGridSelectionModel::MouseMove(int row)
{
    // Acts only after a press has set m_anchor. Moving back over the anchor before any drag is
    // ignored. Once dragging, the selection spans the anchor to the pointer, growing or shrinking.
    if (m_anchor < 1 || row < 1 || row > m_grid.LastRow())
        return;
    if (!m_dragged && row == m_anchor)
        return;
    m_dragged = true;
    selectRange(m_anchor, row);
    ensureVisible(row);
    Q_EMIT m_grid.selectionChanged();
}

void TGridSelectionModel::MouseUp(int row, Qt::KeyboardModifiers modifiers)
{
    // A release off the rows only ends the press, without changing the selection or emitting
    // anything.
    if (row < 1 || row > m_grid.LastRow()) {
        m_anchor = 0;
        m_dragged = false;
        return;
    }
    if (modifiers & Qt::ControlModifier) {
        if (!IsRowSelected(row)) {
            QList<int> rows = m_selection;
            rows.append(row);
            setSelection(std::move(rows));
            SetCurrentRow(row);
        } else if (m_selection.size() > 1) {
            QList<int> rows = m_selection;
            rows.removeOne(row);
            setSelection(std::move(rows));
            if (row == m_currentRow)
                GoToSelected();
        }
    } else if (modifiers & Qt::ShiftModifier) {
        // A Shift release turns the highlighted range into the selection, and range mode stays on.
        selectRange(RangeTop(), RangeBottom());
    } else if (m_dragged && m_anchor >= 1) {
        selectRange(m_anchor, row);
    } else {
        setSelection({row});
        SetCurrentRow(row);
    }
    // Any release without Shift ends range mode.
    if (!(modifiers & Qt::ShiftModifier))
        m_rangeSelect = false;
    m_anchor = 0;
    m_dragged = false;
    notifySelection(true);
}

bool TGridSelectionModel::KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // KeyDown consumes Shift, navigation keys and plain letters, and returns false for anything
    // else. Pressing Shift empties the selection, so only the range highlight shows until KeyUp.
    if (key == Qt::Key_Shift) {
        // A range already under way goes on from its anchor: Shift let go
        // and pressed again between two keys extends it further.
        if (!m_rangeSelect)
            m_rangeAnchor = m_currentRow;
        m_rangeSelect = true;
        setSelection({});
        Q_EMIT m_grid.selectionChanged();
        return true;
    }
    if (isNavigationKey(key)) {
        const bool extend = modifiers & Qt::ShiftModifier;
        if (extend)
            m_rangeSelect = true;
        const int from = m_currentRow;
        int target = from;
        switch (key) {
        case Qt::Key_Home:
            target = 1;
            break;
        case Qt::Key_End:
            target = m_grid.LastRow();
            break;
        case Qt::Key_PageUp:
            // Page moves go by one view height and are clamped afterwards; for example, PageUp
            // from row 5 with 20 visible rows gives -15, clamped to 1.
            target = from - m_visibleRows;
            break;
        case Qt::Key_PageDown:
            target = from + m_visibleRows;
            break;
        case Qt::Key_Up:
            target = from - 1;
            break;
        case Qt::Key_Down:
            target = from + 1;
            break;
        default:
            return true; // left and right: one row per line, nothing to move
        }
        target = clampRow(target);
        if (extend) {
            // The range is the selection at once, so that what is copied and
            // counted is what is highlighted.
            // The current row is the moving end of the range.
            selectRange(m_rangeAnchor, target);
            // Called after selectRange so the range's fixed end stays at m_rangeAnchor.
            moveCurrentRow(target);
            Q_EMIT m_grid.selectionChanged();
        } else {
            SetCurrentRow(target);
        }
        return true;
    }
    // Only letters without Ctrl, Alt or Meta seek; other modified letters return false.
    if (key >= Qt::Key_A && key <= Qt::Key_Z &&
        !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        SeekLetter(QChar(u'A' + (key - Qt::Key_A)));
        return true;
    }
    return false;
}

void TGridSelectionModel::KeyUp(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Shift) {
        // Releasing Shift when no key moved while it was held makes the range, often just the
        // current row, the selection.
        if (m_selection.isEmpty())
            selectRange(RangeTop(), RangeBottom());
    } else if (isNavigationKey(key) && !(modifiers & Qt::ShiftModifier)) {
        // A plain move left the anchor on the current row, so this selects that single row. After
        // a Shift move, the whole range becomes the selection.
        selectRange(RangeTop(), RangeBottom());
        m_rangeSelect = false;
        m_rangeAnchor = m_currentRow;
    }
    // Fires for every key released, including keys KeyDown did not use.
    notifySelection(true);
}

void TGridSelectionModel::Wheel(int steps)
{
    if (steps == 0)
        return;
    // SetCurrentRow clamps the row, so m_currentRow is read afterwards for the single selected
    // row.
    SetCurrentRow(m_currentRow + steps);
    m_rangeSelect = false;
    setSelection({m_currentRow});
    notifySelection(true);
}

bool TGridSelectionModel::SeekLetter(QChar letter)
{
    if (m_grid.Empty())
        return false;
    const qint64 now = appClock().tickMs();
    QString prefix;
    // The prefix holds at most two letters. "B" then "E" typed quickly seeks "BE", but a third
    // quick letter seeks only the last two, because m_lastLetter keeps one letter. The letter is
    // remembered even when nothing matches.
    if (!m_lastLetter.isNull() && now - m_lastSeek < DebounceMs)
        prefix += m_lastLetter;
    prefix += letter.toUpper();
    m_lastLetter = letter.toUpper();
    m_lastSeek = now;

    const TGridColumn *column = m_grid.IsGrouped() ? m_grid.GroupColumn() : m_grid.ColumnAt(0);
    if (!column)
        return false;
    const int index = column->valueIndex();
    for (size_t i = 0; i < m_grid.m_layout.size(); ++i) {
        const TGrid::DisplayRow &entry = m_grid.m_layout[i];
        // When grouped, only rows of a group that carry a record are searched; ungrouped, only
        // rows without a group. A display row is its layout index plus one.
        if (m_grid.IsGrouped() != (entry.Group != nullptr) || !entry.Record)
            continue;
        const TGridRow *row = entry.Record;
        if (index >= row->Values.size() || index >= row->Overrides.size())
            continue;
        // Letters never match the cut of a shortened value: the raw value
        // tells the same.
        if (row->cellText(index).startsWith(prefix, Qt::CaseInsensitive)) {
            // The found row becomes current and selected, as after a move
            // of the keyboard: the highlight, the details and the commands
            // stay on one record.
            const int found = int(i) + 1;
            // Sets the state as SetCurrentRow does, but scrolls the found row to the top instead
            // of moving the least distance.
            m_rangeSelect = false;
            m_rangeAnchor = found;
            if (found != m_currentRow) {
                m_currentRow = found;
                Q_EMIT m_grid.currentRowChanged(found);
            }
            SetTopRow(found);
            setSelection({found});
            notifySelection(true);
            return true;
        }
    }
    return false;
}

bool TGridSelectionModel::ToggleGroup(int row)
{
    TGridGroup *group = m_grid.GroupAt(row);
    // Only group header rows toggle, and never while the grid refreshes.
    if (!group || m_grid.m_refreshing)
        return false;
    const qint64 now = appClock().tickMs();
    // m_toggled is false until the first toggle, so the first toggle is never held back. Refused
    // toggles do not restart the delay.
    if (m_toggled && now - m_lastToggle < DebounceMs)
        return false;
    m_toggled = true;
    m_lastToggle = now;
    group->Expanded = !group->Expanded;
    m_grid.Refresh();
    return true;
}

// ---------------------------------------------------------------- Selected records

QList<TGridRow *> TGridSelectionModel::SelectedRecords() const
{
    QList<TGridRow *> records;
    QSet<const TGridRow *> held;
    // A record whose group and own row are both selected is returned once, at the earlier position
    // in selection order.
    for (int row : m_selection) {
        if (const TGridGroup *group = m_grid.GroupAt(row)) {
            m_grid.forEachGroupRecord(group, [&](TGridRow *record) {
                if (!held.contains(record)) {
                    held.insert(record);
                    records.append(record);
                }
            });
        } else if (TGridRow *record = m_grid.RecordAt(row); record && !held.contains(record)) {
            held.insert(record);
            records.append(record);
        }
    }
    return records;
}

QString TGridSelectionModel::SelectionText() const
{
    QString text;
    QSet<const TGridGroup *> copied;
    for (int row : m_selection) {
        if (const TGridGroup *group = m_grid.GroupAt(row)) {
            m_grid.forEachGroupRecord(group, [&](const TGridRow *record) { m_grid.appendRecordText(text, record); });
            copied.insert(group);
        } else if (const TGridRow *record = m_grid.RecordAt(row)) {
            // Only groups met earlier in selection order suppress a record's own row.
            if (!(m_grid.IsGrouped() && copied.contains(record->Group)))
                m_grid.appendRecordText(text, record);
        }
    }
    return text;
}

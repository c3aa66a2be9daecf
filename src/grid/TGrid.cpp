/*
 * Keeps a list's columns, rows and groups, and turns them into numbered display rows for a view.
 * Columns are owned, and rows are either the grid's own or a list set from outside. Groups are
 * keyed by the lowered text of the group column. Refresh lays out the visible columns, builds the
 * groups, sorts when the sort levels changed, and lays out header and record rows. It then moves
 * the current row and the selection back to the same records and group keys. Changes are bracketed
 * by layoutAboutToBeRebuilt and layoutRebuilt, and rows given with SetRows or AddRow appear only
 * after Refresh.
 */
#include "TGrid.h"

#include "core/TRatings.h"
#include "core/TUserInteraction.h"
#include "grid/TGridCompare.h"
#include "grid/TGridRow.h"

#include <QCollator>
#include <QLocale>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSet>

#include <algorithm>

TGrid::TGrid(const QString &name, QObject *parent)
    : QObject(parent)
{
    setObjectName(name);
}

TGrid::~TGrid()
{
    // Only the groups, the columns and the rows of m_ownRows are deleted; a row list set from
    // outside is left to whoever owns it.
    qDeleteAll(m_groups);
    qDeleteAll(m_ownRows);
    qDeleteAll(m_columns);
}

void TGrid::SetMaxSortIndex(int value)
{
    // For example, 0 becomes 1 and 7 becomes 4.
    m_maxSortIndex = qBound(1, value, 4);
}

void TGrid::SetRatingType(int value)
{
    m_ratingType = value;
}

void TGrid::SetGroupStyle(const TDisplayStyle &style)
{
    GroupStyle = style;
    Q_EMIT selectionChanged(); // repaint
}

// ---------------------------------------------------------------- Columns

TGridColumn *TGrid::AddColumn(const QString &name, TCompareKind kind, bool picture, const QString &caption,
                              bool visible)
{
    auto *column = new TGridColumn(name, kind, picture, caption, visible);
    // With N columns before the append, the new column gets order and data index N + 1, so it goes
    // last.
    column->Order = ColumnCount() + 1;
    column->DataIndex = ColumnCount() + 1;
    m_columns.append(column);
    Q_EMIT layoutAboutToBeRebuilt();
    sortColumns();
    layoutColumns();
    Q_EMIT layoutRebuilt();
    return column;
}

void TGrid::RenameColumn(int dataIndex, const QString &name, const QString &caption)
{
    TGridColumn *column = ColumnByDataIndex(dataIndex);
    if (!column)
        return;
    column->SetName(name);
    column->Caption = caption.isEmpty() ? name : caption;
    Q_EMIT layoutAboutToBeRebuilt();
    layoutColumns();
    Q_EMIT layoutRebuilt();
}

void TGrid::ClearColumns()
{
    Q_EMIT layoutAboutToBeRebuilt();
    // A borrowed row list is left as it is, but its rows still lose their groups in ClearGroups.
    if (m_rows == &m_ownRows)
        ClearRows();
    ClearGroups();
    m_groupColumn = nullptr;
    qDeleteAll(m_columns);
    m_columns.clear();
    m_gridColumns.clear();
    m_layout.clear();
    m_empty = true;
    m_shownCount = 0;
    Q_EMIT layoutRebuilt();
}

TGridColumn *TGrid::ColumnByPosition(int index) const
{
    // QList::value gives nullptr for an index out of range.
    return m_columns.value(index);
}

TGridColumn *TGrid::ColumnByDataIndex(int dataIndex) const
{
    for (TGridColumn *column : m_columns) {
        if (column->DataIndex == dataIndex)
            return column;
    }
    return nullptr;
}

TGridColumn *TGrid::ColumnAt(int gridColumn) const
{
    // gridColumn is a position among the laid-out columns, not in m_columns.
    if (gridColumn < 0 || gridColumn >= GridColumnCount())
        return nullptr;
    return m_gridColumns[size_t(gridColumn)];
}

int TGrid::DisplayedColumnCount() const
{
    return int(std::count_if(m_columns.cbegin(), m_columns.cend(),
                             [](const TGridColumn *c) { return c->Available && c->Visible; }));
}

int TGrid::PrintColumnCount() const
{
    return int(std::count_if(m_columns.cbegin(), m_columns.cend(), [this](const TGridColumn *c) {
        return c->Available && (CustomPrint ? c->Printable : c->Visible);
    }));
}

int TGrid::GridColumnWidth(int gridColumn) const
{
    // Position 0 of a grouped grid is the tree column, which has its own width.
    if (IsGrouped() && gridColumn == 0)
        return TreeColumnWidth;
    const TGridColumn *column = ColumnAt(gridColumn);
    return column ? column->Width : TGridColumn::DefaultWidth;
}

bool TGrid::HasSortColumn() const
{
    return std::any_of(m_columns.cbegin(), m_columns.cend(), [](const TGridColumn *c) { return c->Sort > 0; });
}

void TGrid::sortColumns()
{
    // A stable sort keeps the append order for columns with equal Order.
    std::stable_sort(m_columns.begin(), m_columns.end(),
                     [](const TGridColumn *a, const TGridColumn *b) { return a->Order < b->Order; });
}

void TGrid::layoutColumns()
{
    m_gridColumns.clear();
    for (TGridColumn *column : m_columns)
        column->GridPosition = -1;
    // When grouped, the group column is placed first as the tree column. Hidden, unavailable and
    // grouped columns keep GridPosition -1.
    if (m_groupColumn) {
        m_gridColumns.push_back(m_groupColumn);
        m_groupColumn->GridPosition = 0;
    }
    for (TGridColumn *column : m_columns) {
        if (column->Available && column->Visible && !column->Grouped) {
            column->GridPosition = int(m_gridColumns.size());
            m_gridColumns.push_back(column);
        }
    }
    // A grouped grid with no other column gets an empty slot at position 1, because group captions
    // are shown in column 1.
    if (m_groupColumn && m_gridColumns.size() < 2)
        m_gridColumns.push_back(nullptr);
}

bool TGrid::SortOnColumn(int gridColumn)
{
    // The tree column and fixed-sort columns never change the sort.
    if (m_updating || (IsGrouped() && gridColumn == 0))
        return false;
    TGridColumn *clicked = ColumnAt(gridColumn);
    if (!clicked || clicked->isFixedSort())
        return false;
    // Clicking the primary sort column only reverses its direction.
    if (clicked->Sort == 1) {
        clicked->Descending = !clicked->Descending;
    } else {
        // Example with a maximum of 2 levels, A at level 1, B at level 2, and a click on C: the
        // criteria become C, A, B. C takes level 1 and A level 2; B, already reset to 0, is
        // dropped and made ascending.
        QList<TGridColumn *> criteria;
        for (int k = 1; k <= m_maxSortIndex; ++k) {
            for (TGridColumn *column : std::as_const(m_columns)) {
                if (column->Sort == k && column != clicked) {
                    criteria.append(column);
                    break;
                }
            }
        }
        // All user sort levels are cleared before the criteria are numbered again; fixed sorts
        // keep theirs.
        for (TGridColumn *column : std::as_const(m_columns)) {
            if (column->Sort > 0 && !column->isFixedSort())
                column->Sort = 0;
        }
        criteria.prepend(clicked);
        for (qsizetype k = 0; k < criteria.size(); ++k) {
            if (k < m_maxSortIndex)
                criteria[k]->Sort = int(k) + 1;
            else
                criteria[k]->Descending = false; // dropped out
        }
        clicked->Descending = false;
    }
    Refresh();
    return true;
}

int TGrid::SortIndicatorColumn() const
{
    // Gives the grid position of the level-1 sort column, or -1 when that column is hidden or
    // there is none.
    for (int gridColumn = IsGrouped() ? 1 : 0; gridColumn < GridColumnCount(); ++gridColumn) {
        if (const TGridColumn *column = ColumnAt(gridColumn); column && column->Sort == 1)
            return gridColumn;
    }
    return -1;
}

bool TGrid::MoveColumn(int from, int to)
{
    if (m_updating || from == to || from < 0 || to < 0 || from >= GridColumnCount() || to >= GridColumnCount())
        return false;
    if (IsGrouped() && (from == 0 || to == 0))
        return false;
    TGridColumn *moved = m_gridColumns[size_t(from)];
    TGridColumn *target = m_gridColumns[size_t(to)];
    if (!moved || !target)
        return false;
    // Orders follow grid positions, so the columns between the two Orders shift by one. Example
    // with orders 1 to 5, moving order 2 onto order 4: the moved column takes 4, and orders 3 and
    // 4 become 2 and 3.
    const int a = moved->Order;
    const int b = target->Order;
    moved->Order = b;
    for (TGridColumn *column : m_columns) {
        if (column == moved)
            continue;
        if (from < to && column->Order >= a + 1 && column->Order <= b)
            --column->Order;
        else if (from > to && column->Order >= b && column->Order <= a - 1)
            ++column->Order;
    }
    sortColumns();
    Refresh();
    return true;
}

void TGrid::SetColumnWidth(int gridColumn, int width)
{
    if (IsGrouped() && gridColumn == 0)
        return;
    TGridColumn *column = ColumnAt(gridColumn);
    if (!column || column->Width == width)
        return;
    column->Width = width;
    // Only a signal is sent; the layout and rows stay as they are.
    Q_EMIT columnWidthsChanged();
}

// ---------------------------------------------------------------- Rows

void TGrid::fail(const QString &message)
{
    m_lastError = message;
    if (m_interaction)
        m_interaction->error(message);
}

// Every row needs exactly one value and one override per column; the first bad row fails the whole
// list.
bool TGrid::validateRows(const TGridRowList &rows)
{
    const int count = ColumnCount();
    for (const TGridRow *row : rows) {
        if (row->Values.size() != count || row->Overrides.size() != count) {
            fail(tr("%1 : Invalid amount of data : %2 columns required").arg(Name()).arg(count));
            return false;
        }
    }
    // Records which list, row count and column count were checked, so Refresh skips the check
    // while they stay the same.
    m_checked = {&rows, rows.size(), count};
    return true;
}

bool TGrid::SetRows(TGridRowList *rows)
{
    Q_ASSERT(rows);
    if (!validateRows(*rows))
        return false;
    // Leaving the grid's own rows for another list deletes them; passing m_ownRows itself keeps
    // them.
    if (m_rows == &m_ownRows && rows != &m_ownRows) {
        qDeleteAll(m_ownRows);
        m_ownRows.clear();
    }
    m_rows = rows;
    dropShownRows();
    m_groupRangesValid = false;
    m_groupsCurrent = false;
    // The back pointer lets PlaceRecords tell apart records that are not yet in the rows.
    for (TGridRow *row : *m_rows)
        row->Grid = this;
    // Existing groups are kept but flagged stale, so BuildGroups can delete those left without
    // rows.
    MarkGroupsStale();
    return true;
}

void TGrid::ClearRows()
{
    if (m_rows != &m_ownRows)
        return;
    Q_EMIT layoutAboutToBeRebuilt();
    m_layout.clear();
    qDeleteAll(m_groups);
    m_groups.clear();
    m_groupsByKey.clear();
    qDeleteAll(m_ownRows);
    m_ownRows.clear();
    m_empty = true;
    m_shownCount = 0;
    m_sortValid = false;
    m_groupRangesValid = false;
    m_groupsCurrent = false;
    Q_EMIT layoutRebuilt();
}

void TGrid::AddRow(TGridRow *row)
{
    // No check is made here; the changed row count makes the next Refresh validate the rows again.
    row->Grid = this;
    m_ownRows.append(row);
    m_sortValid = false;
    m_groupRangesValid = false;
    m_groupsCurrent = false;
}

// A filter's list of the visible rows. It is used only while m_rows and its size are those
// recorded here.
void TGrid::SetShownRows(TGridRowList shown)
{
    m_shownRows.rows = std::move(shown);
    m_shownRows.of = m_rows;
    m_shownRows.count = m_rows->size();
}

void TGrid::dropShownRows()
{
    m_shownRows.rows = {};
    m_shownRows.of = nullptr;
    m_shownRows.count = -1;
}

int TGrid::VisibleRecordCount() const
{
    return int(std::count_if(m_rows->cbegin(), m_rows->cend(), [](const TGridRow *r) { return r->Visible; }));
}

TGridRow *TGrid::RecordAt(int row) const
{
    // Display rows are numbered from 1, so m_layout is indexed with row - 1. A header row gives
    // null.
    if (row < 1 || row > DisplayRowCount())
        return nullptr;
    const DisplayRow &entry = m_layout[size_t(row - 1)];
    return entry.Group ? nullptr : entry.Record;
}

TGridGroup *TGrid::GroupAt(int row) const
{
    if (row < 1 || row > DisplayRowCount())
        return nullptr;
    return m_layout[size_t(row - 1)].Group;
}

int TGrid::DisplayRowOf(const TGridRow *record) const
{
    if (!record)
        return -1;
    for (size_t i = 0; i < m_layout.size(); ++i) {
        if (!m_layout[i].Group && m_layout[i].Record == record)
            return int(i) + 1;
    }
    return -1;
}

// Clears every pointer to the record in the layout and in the groups' first visible row; group
// captions then fall back to the key. The groups are rebuilt at the next refresh.
void TGrid::ForgetRecord(TGridRow *record)
{
    m_groupsCurrent = false;
    for (DisplayRow &entry : m_layout) {
        if (entry.Record == record)
            entry.Record = nullptr;
    }
    for (TGridGroup *group : std::as_const(m_groups)) {
        if (group->FirstVisible == record)
            group->FirstVisible = nullptr;
    }
}

void TGrid::AddGroupRecords(int row, TGridRowList &records) const
{
    const TGridGroup *group = GroupAt(row);
    if (!group)
        return;
    // Adds the visible records of the group at that display row, skipping records already in the
    // list.
    const QSet<const TGridRow *> held(records.cbegin(), records.cend());
    forEachGroupRecord(group, [&](TGridRow *record) {
        if (!held.contains(record))
            records.append(record);
    });
}

void TGrid::forEachGroupRecord(const TGridGroup *group, const std::function<void(TGridRow *)> &visit) const
{
    const TGridRowList &rows = *m_rows;
    // The group's row range is trusted only when it was computed for the current row count;
    // otherwise all rows are scanned. Each row's group is checked either way.
    const bool rangeValid = m_groupRangesValid && m_rangesCount == rows.size() && group->RowEnd <= rows.size();
    const qsizetype begin = rangeValid ? group->RowBegin : 0;
    const qsizetype end = rangeValid ? group->RowEnd : rows.size();
    for (qsizetype i = begin; i < end; ++i) {
        TGridRow *record = rows[i];
        if (record->Group == group && record->Visible)
            visit(record);
    }
}

// ---------------------------------------------------------------- Groups

void TGrid::Ungroup(bool refresh)
{
    if (m_groupColumn)
        m_groupColumn->Grouped = false;
    m_groupColumn = nullptr;
    ClearGroups();
    if (refresh)
        Refresh();
}

void TGrid::GroupOn(TGridColumn *column, bool refresh)
{
    // Grouping on a null column just ungroups.
    Ungroup(false);
    if (column) {
        for (TGridColumn *other : std::as_const(m_columns))
            other->Grouped = false;
        column->Grouped = true;
        m_groupColumn = column;
    }
    if (refresh)
        Refresh();
}

TGridGroup *TGrid::groupFor(const QString &key)
{
    // A reference into the hash, so a missing key creates its group once; the key is the lowered
    // value.
    TGridGroup *&group = m_groupsByKey[key];
    if (!group) {
        group = new TGridGroup;
        group->Key = key;
        group->CompareKind = m_groupColumn->CompareKind;
        m_groups.append(group);
    }
    return group;
}

void TGrid::BuildGroups()
{
    if (!m_groupColumn)
        return;
    const int index = m_groupColumn->valueIndex();
    // A row too short for the group column falls under the empty key.
    auto valueOf = [index](const TGridRow *row) {
        return index < row->Values.size() && index < row->Overrides.size() ? row->cellText(index) : QStringView();
    };

    if (m_groupsCurrent && !m_groups.isEmpty()) {
        // Only visibility changed since the groups were made: the rows keep
        // their groups; a row shown for the first time whose key has no
        // group yet gets one.
        const qsizetype before = m_groups.size();
        for (TGridRow *row : std::as_const(*m_rows)) {
            if (row->Visible && !row->Group)
                row->Group = groupFor(TGridCompare::Lowered(valueOf(row)));
        }
        // Hidden rows of those new keys join them (the other hidden rows
        // without a group have keys that still have none).
        if (m_groups.size() != before) {
            for (TGridRow *row : std::as_const(*m_rows)) {
                if (!row->Group)
                    row->Group = m_groupsByKey.value(TGridCompare::Lowered(valueOf(row)));
            }
        }
    } else if (m_groups.isEmpty()) {
        // Groups for the keys of the visible rows; the other rows join them
        // when their key has one.
        QHash<QStringView, TGridGroup *> byValue;
        for (TGridRow *row : std::as_const(*m_rows)) {
            row->Group = nullptr;
            if (!row->Visible)
                continue;
            const QStringView value = valueOf(row);
            TGridGroup *&group = byValue[value];
            if (!group)
                group = groupFor(TGridCompare::Lowered(value));
            row->Group = group;
        }
        for (TGridRow *row : std::as_const(*m_rows)) {
            if (row->Visible)
                continue;
            const QStringView value = valueOf(row);
            auto it = byValue.constFind(value);
            row->Group = it != byValue.cend() ? it.value() : m_groupsByKey.value(TGridCompare::Lowered(value));
        }
    } else {
        const bool anyStale = std::any_of(m_groups.cbegin(), m_groups.cend(), [](const TGridGroup *g) {
            return g->Stale;
        });
        const QSet<const TGridGroup *> known(m_groups.cbegin(), m_groups.cend());
        for (TGridRow *row : std::as_const(*m_rows)) {
            TGridGroup *group = row->Group;
            if (group && !known.contains(group))
                group = nullptr; // from a list of before: not ours any more
            const QStringView value = valueOf(row);
            if (!group || !TGridCompare::EqualsLowered(value, group->Key)) {
                const QString key = TGridCompare::Lowered(value);
                group = m_groupsByKey.value(key);
                // A visible row always gets a group, so that a row whose
                // key appears without the groups being stale (a filter
                // widened) is shown under a header like the others.
                if (!group && (anyStale || row->Visible))
                    group = groupFor(key);
            }
            row->Group = group;
        }
    }

    // Counts include hidden rows in TotalCount.
    for (TGridGroup *group : std::as_const(m_groups)) {
        group->TotalCount = 0;
        group->VisibleCount = 0;
    }
    for (const TGridRow *row : std::as_const(*m_rows)) {
        if (TGridGroup *group = row->Group) {
            ++group->TotalCount;
            if (row->Visible)
                ++group->VisibleCount;
        }
    }
    const bool anyStale = std::any_of(m_groups.cbegin(), m_groups.cend(), [](const TGridGroup *g) {
        return g->Stale;
    });
    // The walk runs backwards so that removeAt does not shift groups not yet visited. Stale groups
    // with no rows left are deleted; the others stay and are no longer stale.
    for (qsizetype i = m_groups.size() - 1; i >= 0; --i) {
        TGridGroup *group = m_groups[i];
        if (anyStale && group->Stale && group->TotalCount == 0) {
            m_groupsByKey.remove(group->Key);
            m_groups.removeAt(i);
            delete group;
            continue;
        }
        group->Stale = false;
        group->HasVisibleRows = group->VisibleCount > 0;
    }
    m_groupsCurrent = true;
}

void TGrid::MarkGroupsStale()
{
    for (TGridGroup *group : std::as_const(m_groups))
        group->Stale = true;
    // The sort is invalidated too, so the next Refresh sorts and regroups.
    m_sortValid = false;
    m_groupsCurrent = false;
}

void TGrid::ClearGroups()
{
    // Header entries lose their group pointer before the groups are deleted, so the layout holds
    // no dangling pointers until it is rebuilt.
    for (DisplayRow &entry : m_layout) {
        if (entry.Group)
            entry = DisplayRow{entry.Record, nullptr};
    }
    qDeleteAll(m_groups);
    m_groups.clear();
    m_groupsByKey.clear();
    m_groupsCurrent = false;
    for (TGridRow *row : std::as_const(*m_rows))
        row->Group = nullptr;
}

bool TGrid::AllCollapsed() const
{
    // An ungrouped grid counts as collapsed; groups with no visible rows are not considered.
    if (!IsGrouped())
        return true;
    return std::none_of(m_groups.cbegin(), m_groups.cend(), [](const TGridGroup *g) {
        return g->HasVisibleRows && g->Expanded;
    });
}

void TGrid::SetAllExpanded(bool expanded)
{
    if (!IsGrouped())
        return;
    for (TGridGroup *group : std::as_const(m_groups))
        group->Expanded = expanded;
}

void TGrid::ToggleAllGroups()
{
    if (!IsGrouped())
        return;
    // If every group is collapsed, all are expanded; otherwise all are collapsed.
    SetAllExpanded(AllCollapsed());
    Refresh();
}

// ---------------------------------------------------------------- Sorting

QList<TGridSorter::Level> TGrid::sortLevels() const
{
    QList<TGridSorter::Level> levels;
    // The group key comes first so that each group's rows end up together. Then come the fixed
    // sorts in order, then the user levels 1 to the maximum, each taken from the first column
    // holding it. Fixed sorts are never descending.
    if (m_groupColumn)
        levels.append({m_groupColumn->valueIndex(), m_groupColumn->CompareKind, true});
    auto add = [&](int sort) {
        for (const TGridColumn *column : m_columns) {
            if (column->Sort == sort && column->DataIndex >= 1) {
                levels.append({column->valueIndex(), column->CompareKind, false,
                               column->Descending && !column->isFixedSort()});
                return;
            }
        }
    };
    for (int k = 0; k < m_maxSortIndex; ++k)
        add(TGridColumn::FixedSortBase + k);
    for (int k = 1; k <= m_maxSortIndex; ++k)
        add(k);
    return levels;
}

QString TGrid::sortSignature() const
{
    // For example, rating type 0 and one ascending level on index 3 of kind 2 give "0 3:2-a". Any
    // change of levels or rating type changes the signature and forces a sort.
    QString signature = QString::number(m_ratingType);
    for (const TGridSorter::Level &level : sortLevels()) {
        signature += u' ' + QString::number(level.Index) + u':' + QString::number(int(level.Kind))
                     + (level.GroupKey ? u'g' : u'-') + (level.Descending ? u'd' : u'a');
    }
    return signature;
}

QLocale TGrid::CollationLocale()
{
    // Sorting always uses French collation, whatever the interface language.
    return QLocale(QLocale::French, QLocale::France);
}

void TGrid::SortRecords()
{
    const QList<TGridSorter::Level> levels = sortLevels();
    TGridSorter sorter(QCollator(CollationLocale()), m_ratingType);
    // The filter's shown list is dropped because the order of the rows changes.
    dropShownRows();
    sorter.Sort(*m_rows, levels);
    m_sortValid = true;
    m_groupRangesValid = false;
    m_sortSignature = sortSignature();
    m_sortedCount = m_rows->size();
}

bool TGrid::PlaceRecords(const TGridRowList &records)
{
    // Many records: one sort of everything costs less than placing each.
    dropShownRows();
    // Placing records one by one relies on the rows already being sorted by the current levels and
    // at the count they had when sorted. Otherwise, or beyond MaxPlacedRecords, a full refresh
    // sorts everything.
    const bool sorted = m_sortValid && m_sortSignature == sortSignature() && m_sortedCount == m_rows->size()
                        && records.size() <= MaxPlacedRecords;
    if (!sorted) {
        for (TGridRow *record : records) {
            if (record->Grid != this)
                m_rows->append(record); // not given to this grid yet
            record->Grid = this;
        }
        m_sortValid = false;
        return Refresh();
    }
    // Take the moving records out (one pass), then put each back by binary
    // search in the order of the sort.
    TGridRowList &rows = *m_rows;
    const QSet<const TGridRow *> moving(records.cbegin(), records.cend());
    // Records not given to this grid yet are not in the rows.
    rows.removeIf([&moving](const TGridRow *row) { return moving.contains(row); });
    const QList<TGridSorter::Level> levels = sortLevels();
    const TGridSorter sorter(QCollator(CollationLocale()), m_ratingType);
    for (TGridRow *record : records) {
        record->Grid = this;
        // lower_bound puts each record before the rows it compares equal to, and the rows stay
        // sorted after each insert.
        const auto at = std::lower_bound(rows.begin(), rows.end(), record, [&](const TGridRow *a, const TGridRow *b) {
            return sorter.CompareRows(a, b, levels) < 0;
        });
        rows.insert(at, record);
    }
    m_sortedCount = rows.size();
    m_groupRangesValid = false;
    // Their group keys may have changed too: the groups are made again.
    m_groupsCurrent = false;
    return Refresh();
}

// ---------------------------------------------------------------- Refresh

bool TGrid::Refresh()
{
    // A refresh started during a refresh does nothing and reports success.
    if (m_refreshing)
        return true;
    QScopedValueRollback refreshing(m_refreshing, true);
    // What a filter told of the rows serves this refresh only.
    const auto dropShown = qScopeGuard([this] { dropShownRows(); });
    const bool wasUpdating = m_updating;
    const bool checked = m_checked.rows == m_rows && m_checked.count == m_rows->size()
                         && m_checked.columns == ColumnCount();
    if (!checked && !validateRows(*m_rows))
        return false;
    m_updating = true;

    // The current row and selection are kept as records and group keys, because BuildGroups may
    // delete groups and the row numbers change.
    const TGridRow *rememberedRecord = RecordAt(m_selectionModel.CurrentRow());
    const TGridGroup *currentGroup = GroupAt(m_selectionModel.CurrentRow());
    const QString rememberedKey = currentGroup ? currentGroup->Key : QString();
    const bool rememberedIsGroup = currentGroup != nullptr;
    const int oldCurrent = m_selectionModel.CurrentRow();
    const int oldTop = m_selectionModel.TopRow();
    // The selection follows its records and groups to their new rows.
    struct Selected
    {
        const TGridRow *record = nullptr;
        QString groupKey;
        bool group = false;
    };
    std::vector<Selected> selected;
    const bool hadSelection = !m_selectionModel.Selection().isEmpty();
    selected.reserve(size_t(m_selectionModel.Selection().size()));
    for (int row : m_selectionModel.Selection()) {
        if (const TGridGroup *group = GroupAt(row))
            selected.push_back({nullptr, group->Key, true});
        else if (const TGridRow *record = RecordAt(row))
            selected.push_back({record, QString(), false});
    }

    Q_EMIT layoutAboutToBeRebuilt();
    layoutColumns();
    BuildGroups();
    // Sorting happens only when the levels, the row count or the sort validity changed.
    if (!m_sortValid || m_sortedCount != m_rows->size() || m_sortSignature != sortSignature())
        SortRecords();
    buildLayout();

    int current = -1;
    if (rememberedIsGroup) {
        if (const TGridGroup *group = m_groupsByKey.value(rememberedKey))
            current = group->HeaderRow > 0 ? group->HeaderRow : -1;
    } else if (rememberedRecord) {
        current = DisplayRowOf(rememberedRecord);
    }
    // When the remembered record or group is gone, the old row number is kept if it is still in
    // range, otherwise row 1.
    if (current < 1)
        current = oldCurrent < 1 || oldCurrent > LastRow() ? 1 : oldCurrent;
    m_selectionModel.placeRows(current, oldTop >= 1 && oldTop <= LastRow() ? oldTop : 1);
    bool selectionMoved = false;
    if (hadSelection) {
        // The rows of the selected records, in one walk of the layout that
        // looks each row up among the few selected records only.
        QHash<const TGridRow *, int> rowOf;
        for (const Selected &item : selected) {
            if (!item.group)
                rowOf.insert(item.record, 0);
        }
        qsizetype left = rowOf.size();
        for (size_t i = 0; i < m_layout.size() && left > 0; ++i) {
            if (m_layout[i].Group || !m_layout[i].Record)
                continue;
            const auto it = rowOf.find(m_layout[i].Record);
            if (it != rowOf.end() && it.value() == 0) {
                it.value() = int(i) + 1;
                --left;
            }
        }
        QList<int> rows;
        QSet<int> held;
        for (const Selected &item : selected) {
            int row = 0;
            if (item.group) {
                if (const TGridGroup *group = m_groupsByKey.value(item.groupKey))
                    row = group->HeaderRow;
            } else {
                row = rowOf.value(item.record, 0);
            }
            // Rows already taken are skipped, and the order of the old selection is kept.
            if (row > 0 && !held.contains(row)) {
                held.insert(row);
                rows.append(row);
            }
        }
        // Every selected record went: the record now under the current row
        // is the one highlighted.
        if (rows.isEmpty() && !m_empty)
            rows.append(current);
        selectionMoved = rows != m_selectionModel.Selection();
        if (selectionMoved)
            m_selectionModel.setSelection(std::move(rows));
    }
    // Selection is notified only after layoutRebuilt, so views already see the new rows.
    m_updating = wasUpdating;
    Q_EMIT layoutRebuilt();
    if (selectionMoved)
        m_selectionModel.notifySelection(false);
    Q_EMIT currentRowChanged(m_selectionModel.CurrentRow());
    Q_EMIT topRowChanged(m_selectionModel.TopRow());
    return true;
}

void TGrid::buildLayout()
{
    // Header rows and first visible rows are reset, because a group shown before may now be empty.
    for (TGridGroup *group : std::as_const(m_groups)) {
        group->FirstVisible = nullptr;
        group->HeaderRow = 0;
    }
    m_layout.clear();
    int visible = 0;
    // The visible rows as a filter has just listed them, while they still
    // stand for these rows in this order (a sort drops them).
    auto shownListed = [this] { return m_shownRows.of == m_rows && m_shownRows.count == m_rows->size(); };
    if (m_groupColumn) {
        // A group whose header was already placed means its rows are not together. The groups are
        // reset, the rows are sorted, and the layout is built once more. That sort drops the shown
        // list, so the second attempt walks m_rows.
        for (int attempt = 0; attempt < 2; ++attempt) {
            m_layout.clear();
            visible = 0;
            bool contiguous = true;
            const TGridGroup *previous = nullptr;
            for (TGridRow *row : std::as_const(shownListed() ? m_shownRows.rows : *m_rows)) {
                if (!row->Visible)
                    continue;
                ++visible;
                TGridGroup *group = row->Group;
                // A header goes before the first visible row of each run of a group and carries
                // that row.
                if (group && (visible == 1 || group != previous)) {
                    if (group->HeaderRow > 0)
                        contiguous = false; // the rows were changed without a new sort
                    group->FirstVisible = row;
                    group->HeaderRow = int(m_layout.size()) + 1;
                    m_layout.push_back({row, group});
                }
                previous = group;
                // A collapsed group shows only its header; rows without a group are always shown.
                if (!group || group->Expanded)
                    m_layout.push_back({row, nullptr});
            }
            if (contiguous)
                break;
            for (TGridGroup *group : std::as_const(m_groups)) {
                group->FirstVisible = nullptr;
                group->HeaderRow = 0;
            }
            SortRecords();
        }
        orderGroups();
    } else if (shownListed()) {
        m_layout.reserve(size_t(m_shownRows.rows.size()));
        for (TGridRow *row : std::as_const(m_shownRows.rows))
            m_layout.push_back({row, nullptr});
        visible = int(m_layout.size());
    } else {
        m_layout.reserve(size_t(m_rows->size()));
        // The rows lie all over memory: each is asked for a few rows ahead.
        const TGridRowList &rows = *m_rows;
        const qsizetype count = rows.size();
        for (qsizetype i = 0; i < count; ++i) {
            // Memory is prefetched 12 rows ahead of the visibility check.
            if (i + 12 < count)
                __builtin_prefetch(&rows[i + 12]->Visible);
            if (rows[i]->Visible)
                m_layout.push_back({rows[i], nullptr});
        }
        visible = int(m_layout.size());
    }
    m_empty = visible == 0;
    m_shownCount = visible;
}

void TGrid::orderGroups()
{
    // The groups in the order of their rows; groups left without rows last.
    QList<TGridGroup *> ordered;
    ordered.reserve(m_groups.size());
    QSet<const TGridGroup *> placed;
    TGridGroup *previous = nullptr;
    // Ranges are counted over all rows, hidden ones included. For example, groups A, A, B give A
    // rows 0 to 2 and B rows 2 to 3, with the end excluded.
    for (qsizetype i = 0; i < m_rows->size(); ++i) {
        TGridGroup *group = m_rows->at(i)->Group;
        if (group == previous) {
            if (group)
                group->RowEnd = i + 1;
            continue;
        }
        previous = group;
        if (group && !placed.contains(group)) {
            placed.insert(group);
            ordered.append(group);
            group->RowBegin = i;
            group->RowEnd = i + 1;
        }
    }
    QList<TGridGroup *> rest;
    for (TGridGroup *group : std::as_const(m_groups)) {
        if (!placed.contains(group)) {
            group->RowBegin = group->RowEnd = 0;
            rest.append(group);
        }
    }
    // Groups without rows go last, sorted by key, with an empty range.
    std::sort(rest.begin(), rest.end(), [](const TGridGroup *a, const TGridGroup *b) { return a->Key < b->Key; });
    m_groups = ordered + rest;
    m_groupRangesValid = true;
    m_rangesCount = m_rows->size();
}

// ---------------------------------------------------------------- Texts

QString TGrid::Shortened(QStringView value)
{
    // The value is cut at its first CR, then at its first LF, with "..." added. Both "ab\r\ncd"
    // and "ab\ncd" become "ab...".
    QString text;
    const qsizetype cr = value.indexOf(u'\r');
    if (cr >= 0) {
        text = value.left(cr) + QStringLiteral("...");
    } else {
        text = value.toString();
    }
    const qsizetype lf = text.indexOf(u'\n');
    if (lf >= 0)
        text = text.left(lf) + QStringLiteral("...");
    return text;
}

QString TGrid::cellValue(const TGridRow *row, const TGridColumn *column) const
{
    if (!row || !column)
        return {};
    const int index = column->valueIndex();
    // A column whose value index is beyond the row's data shows as empty.
    if (index < 0 || index >= row->Values.size() || index >= row->Overrides.size())
        return {};
    return Shortened(row->cellText(index));
}

QString TGrid::groupCaption(const TGridGroup &group) const
{
    // The caption uses the real text of the group's first visible row; the lowered key is used
    // only when there is none. With NumberInGroup the counts are added, for example " (3)" or,
    // when some rows are hidden, " (2/5)".
    QString text = group.FirstVisible ? cellValue(group.FirstVisible, m_groupColumn) : group.Key;
    if (m_groupColumn && m_groupColumn->CompareKind == ckYesNo) {
        if (text == u"1")
            text = tr("Oui");
        else if (text == u"0")
            text = tr("Non");
    } else if (m_groupColumn && m_groupColumn->CompareKind == ckRating) {
        text = ratingShown(text);
    }
    if (text.isEmpty())
        text = tr("<Vide>");
    if (NumberInGroup) {
        if (group.VisibleCount == group.TotalCount)
            text += QStringLiteral(" (%1)").arg(group.VisibleCount);
        else
            text += QStringLiteral(" (%1/%2)").arg(group.VisibleCount).arg(group.TotalCount);
    }
    return text;
}

QString TGrid::DisplayText(int row, int gridColumn) const
{
    if (row < 1 || row > DisplayRowCount() || gridColumn < 0 || gridColumn >= GridColumnCount())
        return {};
    const DisplayRow &entry = m_layout[size_t(row - 1)];
    if (entry.Group)
        return gridColumn == 1 ? groupCaption(*entry.Group) : QString();
    if (IsGrouped() && gridColumn == 0)
        return {};
    return RecordText(entry.Record, m_gridColumns[size_t(gridColumn)]);
}

QString TGrid::RecordText(const TGridRow *row, const TGridColumn *column) const
{
    QString text = cellValue(row, column);
    if (column && column->CompareKind == ckYesNo) {
        if (text == u"1")
            return tr("Oui");
        if (text == u"0")
            return tr("Non");
    }
    if (column && column->CompareKind == ckRating)
        return ratingShown(text);
    return text;
}

QString TGrid::ratingShown(const QString &stored) const
{
    // The words of the list are stored in French and shown in the interface
    // language; marks and free ratings are shown as they are.
    if (m_ratingType != 0)
        return stored;
    const int rank = ratingWordIndex(stored);
    return rank >= 0 ? ratingWords().at(rank) : stored;
}

QString TGrid::HeaderText(int gridColumn) const
{
    if (IsGrouped() && gridColumn == 0)
        return {};
    const TGridColumn *column = ColumnAt(gridColumn);
    return column ? column->Caption : QString();
}

// Each available, visible column is written in order, including the grouped column the grid does
// not show. Values are separated by tabs and the row ends with a CR.
void TGrid::appendRecordText(QString &text, const TGridRow *row) const
{
    bool first = true;
    for (const TGridColumn *column : m_columns) {
        if (!column->Available || !column->Visible)
            continue;
        if (!first)
            text += u'\t';
        first = false;
        text += cellValue(row, column);
    }
    text += u'\r';
}

#include "TGrid.h"

#include "core/TClock.h"
#include "core/TUserInteraction.h"
#include "grid/TGridCompare.h"
#include "grid/TGridRow.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>
#include <QScopedValueRollback>
#include <QSet>

#include <algorithm>

namespace {
// Delay under which a second group toggle is ignored and typed letters join.
constexpr qint64 DebounceMs = 500;

const char *const CriterionNames[] = {
    QT_TRANSLATE_NOOP("TGrid", "Premier critère"),
    QT_TRANSLATE_NOOP("TGrid", "Deuxième critère"),
    QT_TRANSLATE_NOOP("TGrid", "Troisième critère"),
    QT_TRANSLATE_NOOP("TGrid", "Quatrième critère"),
};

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

std::optional<int> settingInt(const TGridSettingsReader &read, const QString &key)
{
    const std::optional<QString> text = read(key);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int value = text->trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}
} // namespace

TGrid::TGrid(const QString &name, QObject *parent)
    : QObject(parent)
{
    setObjectName(name);
}

TGrid::~TGrid()
{
    qDeleteAll(m_groups);
    qDeleteAll(m_ownRows);
    qDeleteAll(m_columns);
}

void TGrid::SetMaxSortIndex(int value)
{
    m_maxSortIndex = qBound(1, value, 4);
}

void TGrid::SetMultiSelect(bool value)
{
    m_multiSelect = value;
    if (!value && !m_selection.isEmpty()) {
        setSelection({});
        Q_EMIT selectionChanged();
    }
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
    if (m_rows == &m_ownRows)
        ClearRows();
    ClearGroups();
    m_groupColumn = nullptr;
    qDeleteAll(m_columns);
    m_columns.clear();
    m_gridColumns.clear();
    m_layout.clear();
    m_empty = true;
    Q_EMIT layoutRebuilt();
}

TGridColumn *TGrid::ColumnByPosition(int index) const
{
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
    std::stable_sort(m_columns.begin(), m_columns.end(),
                     [](const TGridColumn *a, const TGridColumn *b) { return a->Order < b->Order; });
}

void TGrid::layoutColumns()
{
    m_gridColumns.clear();
    for (TGridColumn *column : m_columns)
        column->GridPosition = -1;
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
    if (m_groupColumn && m_gridColumns.size() < 2)
        m_gridColumns.push_back(nullptr);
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
    Q_EMIT columnWidthsChanged();
}

// ---------------------------------------------------------------- Rows

void TGrid::fail(const QString &message)
{
    m_lastError = message;
    if (m_interaction)
        m_interaction->error(message);
}

bool TGrid::validateRows(const TGridRowList &rows)
{
    const int count = ColumnCount();
    for (const TGridRow *row : rows) {
        if (row->Values.size() != count || row->Overrides.size() != count) {
            fail(tr("%1 : Invalid amount of data : %2 columns required").arg(Name()).arg(count));
            return false;
        }
    }
    return true;
}

bool TGrid::SetRows(TGridRowList *rows)
{
    Q_ASSERT(rows);
    if (!validateRows(*rows))
        return false;
    if (m_rows == &m_ownRows && rows != &m_ownRows) {
        qDeleteAll(m_ownRows);
        m_ownRows.clear();
    }
    m_rows = rows;
    m_groupRangesValid = false;
    for (TGridRow *row : *m_rows)
        row->Grid = this;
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
    m_sortValid = false;
    m_groupRangesValid = false;
    Q_EMIT layoutRebuilt();
}

void TGrid::AddRow(TGridRow *row)
{
    row->Grid = this;
    m_ownRows.append(row);
    m_sortValid = false;
    m_groupRangesValid = false;
}

int TGrid::VisibleRecordCount() const
{
    return int(std::count_if(m_rows->cbegin(), m_rows->cend(), [](const TGridRow *r) { return r->Visible; }));
}

TGridRow *TGrid::RecordAt(int row) const
{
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

void TGrid::ForgetRecord(TGridRow *record)
{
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
    const QSet<const TGridRow *> held(records.cbegin(), records.cend());
    forEachGroupRecord(group, [&](TGridRow *record) {
        if (!held.contains(record))
            records.append(record);
    });
}

TGridRowList TGrid::SelectedRecords() const
{
    TGridRowList records;
    QSet<const TGridRow *> held;
    for (int row : m_selection) {
        if (const TGridGroup *group = GroupAt(row)) {
            forEachGroupRecord(group, [&](TGridRow *record) {
                if (!held.contains(record)) {
                    held.insert(record);
                    records.append(record);
                }
            });
        } else if (TGridRow *record = RecordAt(row); record && !held.contains(record)) {
            held.insert(record);
            records.append(record);
        }
    }
    return records;
}

void TGrid::forEachGroupRecord(const TGridGroup *group, const std::function<void(TGridRow *)> &visit) const
{
    const TGridRowList &rows = *m_rows;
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
    auto valueOf = [index](const TGridRow *row) {
        return index < row->Values.size() && index < row->Overrides.size() ? row->cellText(index) : QStringView();
    };

    if (m_groups.isEmpty()) {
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
}

void TGrid::MarkGroupsStale()
{
    for (TGridGroup *group : std::as_const(m_groups))
        group->Stale = true;
    m_sortValid = false;
}

void TGrid::ClearGroups()
{
    for (DisplayRow &entry : m_layout) {
        if (entry.Group)
            entry = DisplayRow{entry.Record, nullptr};
    }
    qDeleteAll(m_groups);
    m_groups.clear();
    m_groupsByKey.clear();
    for (TGridRow *row : std::as_const(*m_rows))
        row->Group = nullptr;
}

bool TGrid::AllCollapsed() const
{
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

bool TGrid::ToggleGroup(int row)
{
    TGridGroup *group = GroupAt(row);
    if (!group || m_refreshing)
        return false;
    const qint64 now = appClock().tickMs();
    if (m_toggled && now - m_lastToggle < DebounceMs)
        return false;
    m_toggled = true;
    m_lastToggle = now;
    group->Expanded = !group->Expanded;
    Refresh();
    return true;
}

void TGrid::ToggleAllGroups()
{
    if (!IsGrouped())
        return;
    SetAllExpanded(AllCollapsed());
    Refresh();
}

// ---------------------------------------------------------------- Sorting

QList<TGridSorter::Level> TGrid::sortLevels() const
{
    QList<TGridSorter::Level> levels;
    if (m_groupColumn)
        levels.append({m_groupColumn->valueIndex(), m_groupColumn->CompareKind, true});
    auto add = [&](int sort) {
        for (const TGridColumn *column : m_columns) {
            if (column->Sort == sort && column->DataIndex >= 1) {
                levels.append({column->valueIndex(), column->CompareKind, false});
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
    QString signature = QString::number(m_ratingType);
    for (const TGridSorter::Level &level : sortLevels()) {
        signature += u' ' + QString::number(level.Index) + u':' + QString::number(int(level.Kind))
                     + (level.GroupKey ? u'g' : u'-');
    }
    return signature;
}

void TGrid::SortRecords()
{
    const QList<TGridSorter::Level> levels = sortLevels();
    TGridSorter sorter(QCollator(QLocale()), m_ratingType);
    sorter.Sort(*m_rows, levels);
    m_sortValid = true;
    m_groupRangesValid = false;
    m_sortSignature = sortSignature();
    m_sortedCount = m_rows->size();
}

// ---------------------------------------------------------------- Refresh

bool TGrid::Refresh()
{
    if (m_refreshing)
        return true;
    QScopedValueRollback refreshing(m_refreshing, true);
    const bool wasUpdating = m_updating;
    if (!validateRows(*m_rows))
        return false;
    m_updating = true;

    const TGridRow *rememberedRecord = RecordAt(m_currentRow);
    const TGridGroup *currentGroup = GroupAt(m_currentRow);
    const QString rememberedKey = currentGroup ? currentGroup->Key : QString();
    const bool rememberedIsGroup = currentGroup != nullptr;
    const int oldCurrent = m_currentRow;
    const int oldTop = m_topRow;

    Q_EMIT layoutAboutToBeRebuilt();
    layoutColumns();
    BuildGroups();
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
    if (current < 1)
        current = oldCurrent < 1 || oldCurrent > LastRow() ? 1 : oldCurrent;
    m_currentRow = current;
    m_rangeEnd = current;
    m_topRow = oldTop >= 1 && oldTop <= LastRow() ? oldTop : 1;
    m_updating = wasUpdating;
    Q_EMIT layoutRebuilt();
    Q_EMIT currentRowChanged(m_currentRow);
    Q_EMIT topRowChanged(m_topRow);
    return true;
}

void TGrid::buildLayout()
{
    for (TGridGroup *group : std::as_const(m_groups)) {
        group->FirstVisible = nullptr;
        group->HeaderRow = 0;
    }
    m_layout.clear();
    int visible = 0;
    if (m_groupColumn) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            m_layout.clear();
            visible = 0;
            bool contiguous = true;
            const TGridGroup *previous = nullptr;
            for (TGridRow *row : std::as_const(*m_rows)) {
                if (!row->Visible)
                    continue;
                ++visible;
                TGridGroup *group = row->Group;
                if (group && (visible == 1 || group != previous)) {
                    if (group->HeaderRow > 0)
                        contiguous = false; // the rows were changed without a new sort
                    group->FirstVisible = row;
                    group->HeaderRow = int(m_layout.size()) + 1;
                    m_layout.push_back({row, group});
                }
                previous = group;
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
    } else {
        m_layout.reserve(size_t(m_rows->size()));
        for (TGridRow *row : std::as_const(*m_rows)) {
            if (row->Visible)
                m_layout.push_back({row, nullptr});
        }
        visible = int(m_layout.size());
    }
    m_empty = visible == 0;
}

void TGrid::orderGroups()
{
    // The groups in the order of their rows; groups left without rows last.
    QList<TGridGroup *> ordered;
    ordered.reserve(m_groups.size());
    QSet<const TGridGroup *> placed;
    TGridGroup *previous = nullptr;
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
    std::sort(rest.begin(), rest.end(), [](const TGridGroup *a, const TGridGroup *b) { return a->Key < b->Key; });
    m_groups = ordered + rest;
    m_groupRangesValid = true;
    m_rangesCount = m_rows->size();
}

// ---------------------------------------------------------------- Texts

QString TGrid::Shortened(QStringView value)
{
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
    if (index < 0 || index >= row->Values.size() || index >= row->Overrides.size())
        return {};
    return Shortened(row->cellText(index));
}

QString TGrid::groupCaption(const TGridGroup &group) const
{
    QString text = group.FirstVisible ? cellValue(group.FirstVisible, m_groupColumn) : group.Key;
    if (m_groupColumn && m_groupColumn->CompareKind == ckYesNo) {
        if (text == u"1")
            text = tr("Oui");
        else if (text == u"0")
            text = tr("Non");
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
    const TGridColumn *column = m_gridColumns[size_t(gridColumn)];
    QString text = cellValue(entry.Record, column);
    if (column && column->CompareKind == ckYesNo) {
        if (text == u"1")
            return tr("Oui");
        if (text == u"0")
            return tr("Non");
    }
    return text;
}

QString TGrid::HeaderText(int gridColumn) const
{
    if (IsGrouped() && gridColumn == 0)
        return {};
    const TGridColumn *column = ColumnAt(gridColumn);
    return column ? column->Caption : QString();
}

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

QString TGrid::SelectionText() const
{
    QString text;
    QSet<const TGridGroup *> copied;
    for (int row : m_selection) {
        if (const TGridGroup *group = GroupAt(row)) {
            forEachGroupRecord(group, [&](const TGridRow *record) { appendRecordText(text, record); });
            copied.insert(group);
        } else if (const TGridRow *record = RecordAt(row)) {
            if (!(IsGrouped() && copied.contains(record->Group)))
                appendRecordText(text, record);
        }
    }
    return text;
}

// ---------------------------------------------------------------- Selection

bool TGrid::IsRowSelected(int row) const
{
    return row >= 0 && size_t(row) < m_selected.size() && m_selected[size_t(row)];
}

bool TGrid::IsRowHighlighted(int row) const
{
    return IsRowSelected(row) || (m_rangeSelect && row >= RangeTop() && row <= RangeBottom());
}

void TGrid::setSelection(QList<int> rows)
{
    for (int row : std::as_const(m_selection)) {
        if (size_t(row) < m_selected.size())
            m_selected[size_t(row)] = false;
    }
    m_selection = std::move(rows);
    for (int row : std::as_const(m_selection)) {
        if (row < 0)
            continue;
        if (size_t(row) >= m_selected.size())
            m_selected.resize(size_t(row) + 1, false);
        m_selected[size_t(row)] = true;
    }
}

void TGrid::selectRange(int from, int to)
{
    const int top = qMax(1, qMin(from, to));
    const int bottom = qMin(LastRow(), qMax(from, to));
    QList<int> rows;
    rows.reserve(qMax(0, bottom - top + 1));
    for (int row = top; row <= bottom; ++row)
        rows.append(row);
    setSelection(std::move(rows));
}

void TGrid::notifySelection(bool fire)
{
    Q_EMIT selectionChanged();
    if (!m_updating)
        Q_EMIT pictureSelectionSync();
    if (fire)
        Q_EMIT rowSelected();
}

void TGrid::SetRowSelected(int row, bool selected)
{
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

void TGrid::SelectAll()
{
    selectRange(1, LastRow());
    notifySelection(false);
}

void TGrid::UnselectAll()
{
    setSelection({});
    notifySelection(false);
}

void TGrid::InvertSelection()
{
    const int last = LastRow();
    QList<int> rows;
    for (int row : std::as_const(m_selection)) {
        if (row < 1 || row > last)
            rows.append(row);
    }
    for (int row = 1; row <= last; ++row) {
        if (!IsRowSelected(row))
            rows.append(row);
    }
    setSelection(std::move(rows));
    GoToSelected();
    notifySelection(false);
}

void TGrid::GoToSelected()
{
    int below = 0;
    int above = 0;
    for (int row : std::as_const(m_selection)) {
        if (row > m_currentRow && row <= LastRow() && (below == 0 || row < below))
            below = row;
        if (row >= 1 && row < m_currentRow && row > above)
            above = row;
    }
    if (below > 0)
        SetCurrentRow(below);
    else if (above > 0)
        SetCurrentRow(above);
}

void TGrid::ShowSelection()
{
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

void TGrid::PreviousRecordRow()
{
    for (int row = BrowseRow - 1; row >= 1; --row) {
        if (!IsGroupRow(row)) {
            BrowseRow = row;
            return;
        }
    }
}

void TGrid::NextRecordRow()
{
    for (int row = BrowseRow + 1; row <= LastRow(); ++row) {
        if (!IsGroupRow(row)) {
            BrowseRow = row;
            return;
        }
    }
}

int TGrid::clampRow(int row) const
{
    return qBound(1, row, LastRow());
}

void TGrid::SetCurrentRow(int row)
{
    row = clampRow(row);
    m_rangeEnd = row;
    if (row != m_currentRow) {
        m_currentRow = row;
        Q_EMIT currentRowChanged(row);
    }
    ensureVisible(row);
}

void TGrid::SetTopRow(int row)
{
    row = qBound(1, row, qMax(1, LastRow() - m_visibleRows + 1));
    if (row != m_topRow) {
        m_topRow = row;
        Q_EMIT topRowChanged(row);
    }
}

void TGrid::SetVisibleRows(int rows)
{
    m_visibleRows = qMax(1, rows);
}

void TGrid::ensureVisible(int row)
{
    if (row < m_topRow)
        SetTopRow(row);
    else if (row >= m_topRow + m_visibleRows)
        SetTopRow(row - m_visibleRows + 1);
}

void TGrid::MouseDown(int row, Qt::KeyboardModifiers modifiers)
{
    if (row < 1 || row > LastRow())
        return;
    m_dragged = false;
    if (modifiers & Qt::ShiftModifier) {
        m_rangeSelect = true;
        m_rangeEnd = row;
        ensureVisible(row);
        Q_EMIT selectionChanged();
        return;
    }
    if (modifiers & Qt::ControlModifier)
        return;
    m_anchor = row;
    SetCurrentRow(row);
    if (!IsRowSelected(row)) {
        setSelection({row});
        notifySelection(true);
    }
}

void TGrid::MouseMove(int row)
{
    if (m_anchor < 1 || row < 1 || row > LastRow())
        return;
    if (!m_dragged && row == m_anchor)
        return;
    m_dragged = true;
    selectRange(m_anchor, row);
    ensureVisible(row);
    Q_EMIT selectionChanged();
}

void TGrid::MouseUp(int row, Qt::KeyboardModifiers modifiers)
{
    if (row < 1 || row > LastRow()) {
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
        selectRange(RangeTop(), RangeBottom());
    } else if (m_dragged && m_anchor >= 1) {
        selectRange(m_anchor, row);
    } else {
        setSelection({row});
        SetCurrentRow(row);
    }
    if (!(modifiers & Qt::ShiftModifier))
        m_rangeSelect = false;
    m_anchor = 0;
    m_dragged = false;
    notifySelection(true);
}

bool TGrid::KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Shift) {
        m_rangeSelect = true;
        m_rangeEnd = m_currentRow;
        setSelection({});
        Q_EMIT selectionChanged();
        return true;
    }
    if (isNavigationKey(key)) {
        const bool extend = modifiers & Qt::ShiftModifier;
        if (extend)
            m_rangeSelect = true;
        const int from = extend ? m_rangeEnd : m_currentRow;
        int target = from;
        switch (key) {
        case Qt::Key_Home:
            target = 1;
            break;
        case Qt::Key_End:
            target = LastRow();
            break;
        case Qt::Key_PageUp:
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
            m_rangeEnd = target;
            ensureVisible(target);
            Q_EMIT selectionChanged();
        } else {
            SetCurrentRow(target);
        }
        return true;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z && !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        SeekLetter(QChar(u'A' + (key - Qt::Key_A)));
        return true;
    }
    return false;
}

void TGrid::KeyUp(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Shift) {
        if (m_selection.isEmpty())
            selectRange(RangeTop(), RangeBottom());
    } else if (isNavigationKey(key) && !(modifiers & Qt::ShiftModifier)) {
        selectRange(RangeTop(), RangeBottom());
        m_rangeSelect = false;
        m_rangeEnd = m_currentRow;
    }
    notifySelection(true);
}

void TGrid::Wheel(int steps)
{
    if (steps == 0)
        return;
    SetCurrentRow(m_currentRow + steps);
    m_rangeSelect = false;
    setSelection({m_currentRow});
    notifySelection(true);
}

bool TGrid::SeekLetter(QChar letter)
{
    if (m_empty)
        return false;
    const qint64 now = appClock().tickMs();
    QString prefix;
    if (!m_lastLetter.isNull() && now - m_lastSeek < DebounceMs)
        prefix += m_lastLetter;
    prefix += letter.toUpper();
    m_lastLetter = letter.toUpper();
    m_lastSeek = now;

    const TGridColumn *column = IsGrouped() ? m_groupColumn : ColumnAt(0);
    if (!column)
        return false;
    const int index = column->valueIndex();
    for (size_t i = 0; i < m_layout.size(); ++i) {
        const DisplayRow &entry = m_layout[i];
        if (IsGrouped() != (entry.Group != nullptr) || !entry.Record)
            continue;
        const TGridRow *row = entry.Record;
        if (index >= row->Values.size() || index >= row->Overrides.size())
            continue;
        // Letters never match the cut of a shortened value: the raw value
        // tells the same.
        if (row->cellText(index).startsWith(prefix, Qt::CaseInsensitive)) {
            const int found = int(i) + 1;
            m_rangeEnd = found;
            if (found != m_currentRow) {
                m_currentRow = found;
                Q_EMIT currentRowChanged(found);
            }
            SetTopRow(found);
            if (!m_updating)
                Q_EMIT pictureSelectionSync();
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- Chooser

bool TGrid::ChooserAvailable() const
{
    return CustomMode && (ColumnChoice || GroupChoice || SortChoice || PrintChoice) && ColumnCount() > 1;
}

QString TGrid::ChooserHint() const
{
    QStringList lines;
    if (ColumnChoice)
        lines << tr("Choix des colonnes à afficher");
    if (GroupChoice)
        lines << tr("Regroupement sur une colonne donnée");
    if (SortChoice)
        lines << tr("Choix des critères de tri");
    return lines.join(QStringLiteral("\r\n"));
}

QList<TGridColumn *> TGrid::availableByName() const
{
    QList<TGridColumn *> columns;
    for (TGridColumn *column : m_columns) {
        if (column->Available)
            columns.append(column);
    }
    const QCollator collator{QLocale()};
    std::stable_sort(columns.begin(), columns.end(), [&](const TGridColumn *a, const TGridColumn *b) {
        return collator.compare(a->Name, b->Name) < 0;
    });
    return columns;
}

TGridMenuItem TGrid::ChooserMenu() const
{
    const QList<TGridColumn *> columns = availableByName();
    const int visibleCount = DisplayedColumnCount();
    QList<TGridMenuItem> menus;

    auto item = [](const QString &text, TGridMenuItem::Command command, bool radio) {
        TGridMenuItem entry;
        entry.text = text;
        entry.command = command;
        entry.checkable = true;
        entry.radio = radio;
        return entry;
    };
    auto submenu = [](const QString &text) {
        TGridMenuItem entry;
        entry.type = TGridMenuItem::Submenu;
        entry.text = text;
        return entry;
    };

    if (ColumnChoice) {
        TGridMenuItem menu = submenu(tr("Colonnes"));
        for (const TGridColumn *column : columns) {
            TGridMenuItem entry = item(column->Name, TGridMenuItem::ToggleVisible, false);
            entry.dataIndex = column->DataIndex;
            entry.checked = column->Visible;
            entry.enabled = !(column == m_groupColumn) && !(column->Visible && visibleCount <= 1);
            menu.items.append(entry);
        }
        menus.append(menu);
    }
    if (GroupChoice) {
        TGridMenuItem menu = submenu(tr("Groupe"));
        TGridMenuItem none = item(tr("Pas de groupe"), TGridMenuItem::NoGroup, true);
        none.checked = !IsGrouped();
        menu.items << none << TGridMenuItem::separator();
        for (const TGridColumn *column : columns) {
            TGridMenuItem entry = item(column->Name, TGridMenuItem::GroupOn, true);
            entry.dataIndex = column->DataIndex;
            entry.enabled = column->Visible && visibleCount >= 2;
            entry.checked = entry.enabled && column == m_groupColumn;
            menu.items.append(entry);
        }
        menus.append(menu);
    }
    if (SortChoice) {
        TGridMenuItem menu = submenu(tr("Tri"));
        for (int k = 1; k <= m_maxSortIndex; ++k) {
            TGridMenuItem criterion = submenu(tr(CriterionNames[k - 1]));
            TGridMenuItem none = item(tr("Pas de tri"), TGridMenuItem::NoSort, true);
            none.criterion = k;
            none.checked = std::none_of(m_columns.cbegin(), m_columns.cend(),
                                        [k](const TGridColumn *c) { return c->Sort == k; });
            criterion.items << none << TGridMenuItem::separator();
            for (const TGridColumn *column : columns) {
                TGridMenuItem entry = item(column->Name, TGridMenuItem::SortOn, true);
                entry.criterion = k;
                entry.dataIndex = column->DataIndex;
                entry.enabled = column->Sort == 0 || column->Sort == k;
                entry.checked = entry.enabled && column->Sort == k;
                criterion.items.append(entry);
            }
            menu.items.append(criterion);
        }
        menus.append(menu);
    }
    if (PrintChoice) {
        TGridMenuItem menu = submenu(tr("Impression"));
        TGridMenuItem asGrid = item(tr("Comme la grille"), TGridMenuItem::PrintAsGrid, true);
        asGrid.checked = !CustomPrint;
        TGridMenuItem custom = item(tr("Personnalisée"), TGridMenuItem::PrintCustom, true);
        custom.checked = CustomPrint;
        menu.items << asGrid << custom << TGridMenuItem::separator();
        for (const TGridColumn *column : columns) {
            TGridMenuItem entry = item(column->Name, TGridMenuItem::TogglePrintable, false);
            entry.dataIndex = column->DataIndex;
            entry.checked = column->Printable;
            entry.enabled = CustomPrint;
            menu.items.append(entry);
        }
        menus.append(menu);
    }

    TGridMenuItem root = submenu(QString());
    root.items = menus.size() == 1 ? menus.first().items : menus;
    return root;
}

void TGrid::ApplyChoice(const TGridMenuItem &item)
{
    TGridColumn *column = ColumnByDataIndex(item.dataIndex);
    switch (item.command) {
    case TGridMenuItem::NoCommand:
        return;
    case TGridMenuItem::ToggleVisible:
        if (!column || column == m_groupColumn || (column->Visible && DisplayedColumnCount() <= 1))
            return;
        column->Visible = !column->Visible;
        break;
    case TGridMenuItem::NoGroup:
        Ungroup(false);
        break;
    case TGridMenuItem::GroupOn:
        if (!column)
            return;
        GroupOn(column, false);
        break;
    case TGridMenuItem::NoSort:
    case TGridMenuItem::SortOn:
        if (item.command == TGridMenuItem::SortOn && (!column || (column->Sort != 0 && column->Sort != item.criterion)))
            return;
        for (TGridColumn *other : std::as_const(m_columns)) {
            if (other->Sort == item.criterion)
                other->Sort = 0;
        }
        if (item.command == TGridMenuItem::SortOn)
            column->Sort = item.criterion;
        break;
    case TGridMenuItem::PrintAsGrid:
        CustomPrint = false;
        break;
    case TGridMenuItem::PrintCustom:
        CustomPrint = true;
        break;
    case TGridMenuItem::TogglePrintable:
        if (!column)
            return;
        column->Printable = !column->Printable;
        break;
    }
    Refresh();
    Q_EMIT pictureRefresh();
}

// ---------------------------------------------------------------- Settings

void TGrid::LoadSettings(const TGridSettingsReader &read)
{
    const QString prefix = SettingsPrefix();
    auto readBool = [&](const QString &key, bool current) {
        const std::optional<int> value = settingInt(read, key);
        return value ? *value != 0 : current;
    };
    TGridColumn *grouped = nullptr;
    for (TGridColumn *column : std::as_const(m_columns)) {
        const QString base = prefix + QString::number(column->DataIndex);
        column->Width = settingInt(read, base + QStringLiteral("Width")).value_or(column->Width);
        column->Order = settingInt(read, base + QStringLiteral("Order")).value_or(column->Order);
        column->Visible = readBool(base + QStringLiteral("Visible"), column->Visible);
        column->Grouped = readBool(base + QStringLiteral("Grouped"), column->Grouped);
        if (column->Sort < TGridColumn::FixedSortBase)
            column->Sort = settingInt(read, base + QStringLiteral("Sort")).value_or(column->Sort);
        column->Printable = readBool(base + QStringLiteral("Printable"), column->Printable);
        if (column->Grouped)
            grouped = column;
    }
    CustomPrint = readBool(prefix + QStringLiteral("CustomPrint"), CustomPrint);
    // One group column: the last one read.
    for (TGridColumn *column : std::as_const(m_columns))
        column->Grouped = column == grouped;
    if (grouped != m_groupColumn) {
        ClearGroups();
        m_groupColumn = grouped;
    }
    sortColumns();
    Refresh();
}

void TGrid::SaveSettings(const TGridSettingsWriter &write) const
{
    const QString prefix = SettingsPrefix();
    auto flag = [](bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); };
    for (const TGridColumn *column : m_columns) {
        const QString base = prefix + QString::number(column->DataIndex);
        write(base + QStringLiteral("Width"), QString::number(column->Width));
        write(base + QStringLiteral("Order"), QString::number(column->Order));
        write(base + QStringLiteral("Visible"), flag(column->Visible));
        write(base + QStringLiteral("Grouped"), flag(column->Grouped));
        write(base + QStringLiteral("Sort"), QString::number(column->Sort));
        write(base + QStringLiteral("Printable"), flag(column->Printable));
    }
    write(prefix + QStringLiteral("CustomPrint"), flag(CustomPrint));
}
